# One place for the language level, warnings and Qt defines that every target shares.
add_library(lucenta_common_config INTERFACE)
target_compile_features(lucenta_common_config INTERFACE cxx_std_20)
target_compile_definitions(lucenta_common_config INTERFACE
    QT_NO_CAST_FROM_ASCII
    QT_NO_CAST_TO_ASCII
    QT_NO_URL_CAST_FROM_STRING
    QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
    QT_USE_QSTRINGBUILDER)
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    target_compile_options(lucenta_common_config INTERFACE
        -Wall -Wextra -Wpedantic -Wold-style-cast -Wnon-virtual-dtor -Woverloaded-virtual)
endif()

# A build that stops at the first memory error or undefined behaviour, for running the tests and
# fuzzing damaged input: cmake -S . -B build-asan -G Ninja -DLUCENTA_SANITIZE=ON
option(LUCENTA_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(LUCENTA_SANITIZE)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
        message(FATAL_ERROR "LUCENTA_SANITIZE needs GCC or Clang")
    endif()
    set(LUCENTA_SANITIZER_FLAGS
        -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_compile_options(lucenta_common_config INTERFACE ${LUCENTA_SANITIZER_FLAGS})
    target_link_options(lucenta_common_config INTERFACE ${LUCENTA_SANITIZER_FLAGS})
endif()

# The popcount instruction everywhere (x86-64 processors since about 2008 have it). Off by default,
# so that the programs run on any x86-64; the hot scans (the history tests, the tip search) choose a
# version built for the instruction at load time either way.
option(LUCENTA_POPCNT "Build for processors with the popcount instruction (x86-64)" OFF)
if(LUCENTA_POPCNT AND CMAKE_SYSTEM_PROCESSOR MATCHES "x86_64|AMD64" AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    target_compile_options(lucenta_common_config INTERFACE -mpopcnt)
endif()
