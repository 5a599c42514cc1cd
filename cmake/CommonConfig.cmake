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
