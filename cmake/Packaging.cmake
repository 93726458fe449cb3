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
# The lesson, with its own desktop entry (lezione/qt).
if(TARGET ambivolta-metodi)
  install(TARGETS ambivolta-metodi RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

# The desktop entry and the metainfo as installed: with the translations of
# every catalogue (translations/) added at build time, when the Qt window is
# built and with it the catalogues; as committed otherwise.
set(_desktop_file ${_desktop_dir}/${AMBIVOLTA_APP_ID}.desktop)
set(_metainfo_file ${_desktop_dir}/${AMBIVOLTA_APP_ID}.metainfo.xml)
set(_metodi_file ${_desktop_dir}/it.ambivolta.metodi.desktop)
if(TARGET ambivolta_window)
  find_package(Qt6 6.4 REQUIRED COMPONENTS Core)
  add_executable(traduci_voci ${_desktop_dir}/traduci_voci.cpp)
  target_link_libraries(traduci_voci PRIVATE Qt6::Core ambivolta_warnings)
  get_property(_qm GLOBAL PROPERTY AMBIVOLTA_QM)
  set(_uscite "")
  foreach(_tipo desktop metainfo metodi)
    set(_sorgente ${_${_tipo}_file})
    get_filename_component(_nome ${_sorgente} NAME)
    set(_uscita ${PROJECT_BINARY_DIR}/desktop/${_nome})
    set(_formato ${_tipo})
    if(_tipo STREQUAL metodi)
      set(_formato desktop)
    endif()
    add_custom_command(OUTPUT ${_uscita}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/desktop
      COMMAND traduci_voci ${_formato} ${_sorgente} ${_uscita} ${_qm}
      DEPENDS traduci_voci ${_sorgente} ${_qm}
      COMMENT "Translating ${_nome}"
      VERBATIM)
    set(_${_tipo}_file ${_uscita})
    list(APPEND _uscite ${_uscita})
  endforeach()
  add_custom_target(ambivolta_voci_tradotte ALL DEPENDS ${_uscite})
  add_dependencies(ambivolta_voci_tradotte ambivolta_window_lrelease)
endif()

# Desktop integration after freedesktop.org: menu entry, hicolor icons, metainfo.
if(UNIX AND NOT APPLE)
  install(FILES ${_desktop_file}
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${_metainfo_file}
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  if(TARGET ambivolta-metodi)
    install(FILES ${_metodi_file}
      DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  endif()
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

  # The manual pages (English, and Italian under it/) and the changelog, as
  # Debian keeps them: gzip at its highest level, without name or time, so
  # that the same sources give the same bytes. The package's version has no
  # Debian revision, so the changelog is changelog.gz.
  find_program(AMBIVOLTA_GZIP gzip REQUIRED)
  set(_man_dir ${PROJECT_SOURCE_DIR}/assets/man)
  set(_compressi "")
  macro(_ambivolta_gzip sorgente uscita)
    get_filename_component(_cartella ${uscita} DIRECTORY)
    add_custom_command(OUTPUT ${uscita}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${_cartella}
      COMMAND ${AMBIVOLTA_GZIP} -9nc ${sorgente} > ${uscita}
      DEPENDS ${sorgente}
      COMMENT "Compressing ${uscita}")
    list(APPEND _compressi ${uscita})
  endmacro()
  foreach(_pagina ambivolta ambivolta-verifica ambivolta-metodi)
    foreach(_lingua en it)
      if(_lingua STREQUAL en)
        set(_sorgente ${_man_dir}/${_pagina}.1)
        set(_dove ${CMAKE_INSTALL_MANDIR}/man1)
      else()
        set(_sorgente ${_man_dir}/${_lingua}/${_pagina}.1)
        set(_dove ${CMAKE_INSTALL_MANDIR}/${_lingua}/man1)
      endif()
      set(_uscita ${PROJECT_BINARY_DIR}/man/${_lingua}/${_pagina}.1.gz)
      _ambivolta_gzip(${_sorgente} ${_uscita})
      # A program's page comes with the program.
      if(TARGET ${_pagina})
        install(FILES ${_uscita} DESTINATION ${_dove})
      endif()
    endforeach()
  endforeach()
  _ambivolta_gzip(${PROJECT_SOURCE_DIR}/assets/debian/changelog ${PROJECT_BINARY_DIR}/doc/changelog.gz)
  install(FILES ${PROJECT_BINARY_DIR}/doc/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/ambivolta)
  add_custom_target(ambivolta_man ALL DEPENDS ${_compressi})
  # What lintian is to let pass, and why (see the file and Lintian.cmake).
  include(${CMAKE_CURRENT_LIST_DIR}/Lintian.cmake)
  if(AMBIVOLTA_LINTIAN_OVERRIDES)
    install(FILES ${PROJECT_SOURCE_DIR}/assets/debian/lintian-overrides
      DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME ambivolta)
  endif()
endif()

set(AMBIVOLTA_MAINTAINER "Ambivolta maintainers <ambivolta@example.org>"
  CACHE STRING "Maintainer of the packages, as \"Name <e-mail>\"")

set(CPACK_PACKAGE_NAME ambivolta)
set(CPACK_PACKAGE_VENDOR Ambivolta)
set(CPACK_PACKAGE_CONTACT "${AMBIVOLTA_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "two real voltage generators in parallel on a load")
set(CPACK_PACKAGE_DESCRIPTION
"Ambivolta is a teaching aid for direct-current circuits, in Italian, with
translations into other languages.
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
  # Qt's own texts (the context menus of the boxes) in the window's language.
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
  set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
else()
  set(CPACK_GENERATOR ZIP)
endif()

include(CPack)
