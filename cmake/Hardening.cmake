# The hardening builds: the whole suite under AddressSanitizer and
# UndefinedBehaviorSanitizer (make sanitize), and the libFuzzer harnesses of
# tests/fuzz (make fuzz). Both want clang; each lives in a build folder of its
# own, never in the ordinary one.
option(SCRIVIX_SANITIZE "Build everything with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(SCRIVIX_FUZZ "Build the libFuzzer harnesses (clang); implies the sanitizers" OFF)

if(SCRIVIX_SANITIZE OR SCRIVIX_FUZZ)
    set(SCRIVIX_SANITIZER_FLAGS -fsanitize=address,undefined -fno-omit-frame-pointer)
    add_compile_options(${SCRIVIX_SANITIZER_FLAGS})
    add_link_options(-fsanitize=address,undefined)
endif()

if(SCRIVIX_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        message(FATAL_ERROR "SCRIVIX_FUZZ needs clang: configure with -DCMAKE_CXX_COMPILER=clang++")
    endif()
    # Coverage for the fuzzer in every library; the harnesses link libFuzzer's main.
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

