# The compiler warnings of the project's own code: one interface target,
# ambivolta_warnings, that every target of the project links PRIVATE.
#
# One set for g++ and clang++ (-Wuseless-cast exists in g++ only). Qt's
# headers come in through Qt's imported targets, as system headers, so they
# are not checked; what moc writes is compiled with its target and builds
# clean under the same set. With AMBIVOLTA_WERROR=ON, as in CI, any warning
# stops the build.

option(AMBIVOLTA_WERROR "Treat compiler warnings as errors (CI turns it on)" OFF)
# CMake's own switch: -Werror or /WX for every target created from here on.
set(CMAKE_COMPILE_WARNING_AS_ERROR ${AMBIVOLTA_WERROR})

add_library(ambivolta_warnings INTERFACE)
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  target_compile_options(ambivolta_warnings INTERFACE
    -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion
    -Wold-style-cast -Wnull-dereference -Wdouble-promotion -Wimplicit-fallthrough
    -Wnon-virtual-dtor -Woverloaded-virtual
    $<$<CXX_COMPILER_ID:GNU>:-Wuseless-cast>)
  # g++ under the sanitizers finds uninitialised members that are not there
  # (inside libstdc++'s std::regex, for one); its manual warns of the false
  # positives. The ordinary g++ build keeps the warning.
  if(AMBIVOLTA_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(ambivolta_warnings INTERFACE -Wno-maybe-uninitialized)
  endif()
elseif(MSVC)
  target_compile_options(ambivolta_warnings INTERFACE /W4)
endif()

# ambivolta_check_warnings(): at the end of the top-level CMakeLists.txt,
# names every target that compiles code and does not link
# ambivolta_warnings; with AMBIVOLTA_WERROR=ON the configuration fails.
function(ambivolta_check_warnings)
  set(dirs ${PROJECT_SOURCE_DIR})
  set(missing)
  while(dirs)
    list(POP_FRONT dirs dir)
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    list(APPEND dirs ${subdirs})
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(type ${target} TYPE)
      if(type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
        get_target_property(libs ${target} LINK_LIBRARIES)
        if(NOT "ambivolta_warnings" IN_LIST libs)
          list(APPEND missing ${target})
        endif()
      endif()
    endforeach()
  endwhile()
  if(missing)
    list(JOIN missing ", " missing)
    if(AMBIVOLTA_WERROR)
      set(mode SEND_ERROR)
    else()
      set(mode WARNING)
    endif()
    message(${mode} "Targets without the project's warnings (link ambivolta_warnings): ${missing}")
  endif()
endfunction()
