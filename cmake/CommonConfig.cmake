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

# Debian's hardening (stack protector, fortified libc calls, read-only relocations bound at load
# time), taken from dpkg-buildflags wherever it exists, so that the Debian package is built the way
# the distribution builds its own. DEB_BUILD_MAINT_OPTIONS chooses as usual (default: every
# hardening feature). The optimisation and debug levels stay those of the build type, and the
# sanitizer build goes without (the fortified calls hide errors from it).
# A cross build for Windows goes without: the flags are those of Debian's own compiler and linker.
find_program(LUCENTA_DPKG_BUILDFLAGS dpkg-buildflags)
if(LUCENTA_DPKG_BUILDFLAGS AND NOT LUCENTA_SANITIZE AND NOT WIN32)
    set(LUCENTA_HARDENING_DEFAULT ON)
else()
    set(LUCENTA_HARDENING_DEFAULT OFF)
endif()
option(LUCENTA_DPKG_BUILDFLAGS_HARDENING "Compile and link with the hardening flags of dpkg-buildflags"
       ${LUCENTA_HARDENING_DEFAULT})
if(LUCENTA_DPKG_BUILDFLAGS_HARDENING)
    if(NOT LUCENTA_DPKG_BUILDFLAGS)
        message(FATAL_ERROR "LUCENTA_DPKG_BUILDFLAGS_HARDENING needs dpkg-buildflags (package dpkg-dev)")
    endif()
    if(DEFINED ENV{DEB_BUILD_MAINT_OPTIONS})
        set(LUCENTA_MAINT_OPTIONS "$ENV{DEB_BUILD_MAINT_OPTIONS}")
    else()
        set(LUCENTA_MAINT_OPTIONS "hardening=+all")
    endif()
    foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
        execute_process(
            COMMAND ${CMAKE_COMMAND} -E env "DEB_BUILD_MAINT_OPTIONS=${LUCENTA_MAINT_OPTIONS}"
                    ${LUCENTA_DPKG_BUILDFLAGS} --get ${kind}
            OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
        separate_arguments(flags UNIX_COMMAND "${flags}")
        # The build type keeps its own optimisation and debug information; the file prefix map
        # of dpkg-buildflags names the folder it was asked from, not this source tree.
        list(FILTER flags EXCLUDE REGEX "^(-O.*|-g.*|-ffile-prefix-map=.*|-fdebug-prefix-map=.*)$")
        set(LUCENTA_DPKG_${kind} ${flags})
    endforeach()
    add_compile_options(${LUCENTA_DPKG_CPPFLAGS} ${LUCENTA_DPKG_CXXFLAGS})
    add_link_options(${LUCENTA_DPKG_LDFLAGS})
    message(STATUS "Hardening from dpkg-buildflags: ${LUCENTA_DPKG_CPPFLAGS} ${LUCENTA_DPKG_CXXFLAGS} ${LUCENTA_DPKG_LDFLAGS}")
endif()
