# The header-only libraries of the model, from Debian, the same code on every
# target:
#   ambivolta_fast_float  fast_float (libfast-float-dev): the correctly
#                         rounded reading of an input box's digits;
#   ambivolta_fmt         {fmt} (libfmt-dev), header-only: the correctly
#                         rounded fifteen digits of the explanations, where
#                         emscripten's C++ library has no floating-point
#                         std::to_chars.
#
# Natively through the packages' CMake targets. Under emscripten the host's
# include folder must not reach em++, since it would bring glibc's headers
# with it: each library's headers are copied into a folder of their own.

# ambivolta_intestazioni(NAME HEADER NATIVE_TARGET [DEFINITIONS...])
function(ambivolta_intestazioni nome intestazione nativo)
  add_library(${nome} INTERFACE)
  if(EMSCRIPTEN)
    # The host's include folders, where Debian's packages put their headers
    # (emscripten's platform file leaves none to search).
    find_path(AMBIVOLTA_${nome}_DIR ${intestazione} PATHS /usr/local/include /usr/include
              REQUIRED NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
    get_filename_component(cartella ${intestazione} DIRECTORY)
    set(copia ${CMAKE_BINARY_DIR}/intestazioni/${nome})
    file(COPY ${AMBIVOLTA_${nome}_DIR}/${cartella} DESTINATION ${copia})
    target_include_directories(${nome} SYSTEM INTERFACE ${copia})
    target_compile_definitions(${nome} INTERFACE ${ARGN})
  else()
    target_link_libraries(${nome} INTERFACE ${nativo})
  endif()
endfunction()

# ambivolta_trova(PACKAGE MINIMUM): the package's CMake config, of version
# MINIMUM or later. The version is checked here, not by the package's own
# version file: fast_float's accepts only the major version it is (3.9 on
# Debian 12, 8.0 on Debian 13), and would turn every later one away.
macro(ambivolta_trova pacchetto minimo)
  find_package(${pacchetto} CONFIG REQUIRED)
  if(NOT DEFINED ${pacchetto}_VERSION OR ${pacchetto}_VERSION VERSION_LESS ${minimo})
    message(FATAL_ERROR "${pacchetto} ${minimo} or later is needed; found "
      "'${${pacchetto}_VERSION}' in ${${pacchetto}_DIR}")
  endif()
endmacro()

if(NOT EMSCRIPTEN)
  ambivolta_trova(FastFloat 3)
  ambivolta_trova(fmt 9)
endif()
ambivolta_intestazioni(ambivolta_fast_float fast_float/fast_float.h FastFloat::fast_float)
ambivolta_intestazioni(ambivolta_fmt fmt/format.h fmt::fmt-header-only FMT_HEADER_ONLY=1)
# No thousands separator from the locale: keeps std::locale out of the module.
target_compile_definitions(ambivolta_fmt INTERFACE FMT_STATIC_THOUSANDS_SEPARATOR=1)
