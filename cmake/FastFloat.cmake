# fast_float (Debian libfast-float-dev), header-only: the correctly rounded
# reading of an input box's digits, the same code on every target. Gives the
# target ambivolta_fast_float.
#
# Under emscripten the host's include folder must not reach em++, since it
# would bring glibc's headers with it: the headers are copied into a folder
# of their own, which holds fast_float alone.
find_package(FastFloat 3 CONFIG REQUIRED NO_CMAKE_FIND_ROOT_PATH)
add_library(ambivolta_fast_float INTERFACE)
if(EMSCRIPTEN)
  get_target_property(_fast_float_include FastFloat::fast_float INTERFACE_INCLUDE_DIRECTORIES)
  set(_fast_float_copy ${CMAKE_BINARY_DIR}/fast_float_include)
  file(COPY ${_fast_float_include}/fast_float DESTINATION ${_fast_float_copy})
  target_include_directories(ambivolta_fast_float SYSTEM INTERFACE ${_fast_float_copy})
else()
  target_link_libraries(ambivolta_fast_float INTERFACE FastFloat::fast_float)
endif()
