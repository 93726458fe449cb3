# Installation and packaging of Ambivolta: the program, its desktop entry,
# icons and AppStream metainfo, and a Debian package built by CPack.
#
# Included at the end of the top-level CMakeLists.txt, after window/, so that
# the program target, when it is built at all, already exists here.

include(GNUInstallDirs)

set(AMBIVOLTA_APP_ID it.ambivolta.ambivolta)
set(AMBIVOLTA_ICON_SIZES 16 32 48 64 128 256)
set(_desktop_dir ${PROJECT_SOURCE_DIR}/assets/desktop)

if(TARGET ambivolta)
  install(TARGETS ambivolta
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
    BUNDLE DESTINATION .)
endif()
# The test maker, beside it (verifica/qt).
if(TARGET ambivolta-verifica)
  install(TARGETS ambivolta-verifica RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

# Desktop integration after freedesktop.org: menu entry, hicolor icons, metainfo.
if(UNIX AND NOT APPLE)
  install(FILES ${_desktop_dir}/${AMBIVOLTA_APP_ID}.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${_desktop_dir}/${AMBIVOLTA_APP_ID}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(FILES ${_desktop_dir}/ambivolta.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  # The licence, where Debian looks for it.
  install(FILES ${PROJECT_SOURCE_DIR}/LICENSE
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/ambivolta RENAME copyright)
  foreach(size IN LISTS AMBIVOLTA_ICON_SIZES)
    install(FILES ${_desktop_dir}/ambivolta-${size}.png
      DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
      RENAME ambivolta.png)
  endforeach()
endif()

set(AMBIVOLTA_MAINTAINER "Ambivolta maintainers <ambivolta@example.org>"
  CACHE STRING "Maintainer of the packages, as \"Name <e-mail>\"")

set(CPACK_PACKAGE_NAME ambivolta)
set(CPACK_PACKAGE_VENDOR Ambivolta)
set(CPACK_PACKAGE_CONTACT "${AMBIVOLTA_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "two real voltage generators in parallel on a load")
set(CPACK_PACKAGE_DESCRIPTION
"Ambivolta is a teaching aid for direct-current circuits, with Italian texts.
Its window draws two real voltage generators, each an electromotive force
(E1, E2) behind an internal resistance (R1, R2), connected in parallel and
feeding a load resistor R3. The user changes the five parameters with step
buttons or by typing, and reads the load voltage E3 and the branch currents
I1, I2 and I3, solved by Thévenin's theorem in seven steps.
Its second program, ambivolta-verifica, makes a written test on the same
circuit in several variants, with a worked key, as a PDF.")
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE
  GROUP_READ GROUP_EXECUTE
  WORLD_READ WORLD_EXECUTE)
set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git" "/build[^/]*/" "/out/" "/node_modules/")

if(UNIX AND NOT APPLE)
  set(CPACK_GENERATOR DEB)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SECTION education)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  # dpkg-shlibdeps finds the Qt, C++ and C libraries of the program.
  # Fonts: the "Arial" face of the schematic resolves to Liberation Sans.
  # Bt and Tx use the toolkit's default face, fontconfig's sans-serif, which
  # fontconfig itself takes from fonts-dejavu-core, the first of the fonts
  # its configuration depends on. With fonts-liberation2 installed, apt takes
  # that dependency as met and no DejaVu comes in; sans-serif then falls to
  # Liberation Mono, monospaced and wide. So DejaVu is named here too.
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, fonts-dejavu-core")
  set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
else()
  set(CPACK_GENERATOR ZIP)
endif()

include(CPack)
