# AMBIVOLTA_SANITIZE=ON builds the whole tree, tests and libraries alike,
# under AddressSanitizer (LeakSanitizer with it) and
# UndefinedBehaviorSanitizer, float-cast-overflow included. Any report stops
# the program, so the test that made it fails. The sanitizers preset builds
# every test so with g++; the fuzz preset builds the libFuzzer targets so
# with clang++. It follows AMBIVOLTA_FUZZ when first configured.

option(AMBIVOLTA_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer"
       ${AMBIVOLTA_FUZZ})

if(AMBIVOLTA_SANITIZE)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    message(FATAL_ERROR "AMBIVOLTA_SANITIZE needs g++ or clang++")
  endif()
  set(AMBIVOLTA_SANITIZER_FLAGS
    -fsanitize=address,undefined -fsanitize=float-cast-overflow
    -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_options(${AMBIVOLTA_SANITIZER_FLAGS})
  add_link_options(${AMBIVOLTA_SANITIZER_FLAGS})
  list(JOIN AMBIVOLTA_SANITIZER_FLAGS " " shown)
  message(STATUS "Sanitizers: ${shown}")
endif()
