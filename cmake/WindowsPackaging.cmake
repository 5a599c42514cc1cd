# The Windows installer and the portable copy: `cpack` in a Windows build folder (cross-built with the
# MinGW-w64 toolchain of Qt) makes LucentaCanada-<version>-win64.exe with NSIS and a zip of the same
# files. Everything sits in one folder: the programs, the network module, the shipped files, the Qt
# libraries and plugins the programs load, and the MinGW runtime. Nothing is written outside it but
# the Start-menu entry; the uninstaller removes what was installed and never the player's data
# folder (AppData).

# The Qt libraries the programs and the network module load, found where the imported targets are.
foreach(module Core Gui Widgets Charts Concurrent Network OpenGL OpenGLWidgets)
    install(FILES $<TARGET_FILE:Qt6::${module}> DESTINATION .)
endforeach()
# Plugins: the Windows platform, its native style, the image formats of the icons, and TLS through
# the system (Schannel) for the results site.
set(LUCENTA_QT_PLUGIN_DIR ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_PLUGINS})
install(FILES ${LUCENTA_QT_PLUGIN_DIR}/platforms/qwindows.dll DESTINATION platforms)
install(FILES ${LUCENTA_QT_PLUGIN_DIR}/styles/qwindowsvistastyle.dll DESTINATION styles)
install(FILES ${LUCENTA_QT_PLUGIN_DIR}/imageformats/qgif.dll ${LUCENTA_QT_PLUGIN_DIR}/imageformats/qico.dll
              ${LUCENTA_QT_PLUGIN_DIR}/imageformats/qjpeg.dll DESTINATION imageformats)
install(FILES ${LUCENTA_QT_PLUGIN_DIR}/tls/qschannelbackend.dll ${LUCENTA_QT_PLUGIN_DIR}/tls/qcertonlybackend.dll
        DESTINATION tls)
# Qt's own French texts (standard buttons) from the host's Qt of the same version, when it has them.
find_file(LUCENTA_QTBASE_FR qtbase_fr.qm PATHS /usr/share/qt6/translations NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(LUCENTA_QTBASE_FR)
    install(FILES ${LUCENTA_QTBASE_FR} DESTINATION translations)
endif()
# Qt looks for its plugins and translations relative to the program, not to where Qt was built.
file(WRITE ${CMAKE_BINARY_DIR}/qt.conf "[Paths]\nPrefix = .\nPlugins = .\nTranslations = translations\n")
install(FILES ${CMAKE_BINARY_DIR}/qt.conf DESTINATION .)

# The MinGW runtime the compiler links every program against.
foreach(dll libgcc_s_seh-1.dll libstdc++-6.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
        message(FATAL_ERROR "The MinGW runtime ${dll} was not found beside ${CMAKE_CXX_COMPILER}")
    endif()
    install(FILES ${path} DESTINATION .)
endforeach()

set(CPACK_GENERATOR NSIS ZIP)
set(CPACK_PACKAGE_FILE_NAME LucentaCanada-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY "Lucenta Canada")
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY "Lucenta Canada")
set(CPACK_PACKAGE_EXECUTABLES lucenta "Lucenta Canada")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX "")

# A 64-bit installer, like the programs it installs (NSIS builds 32-bit ones unless told).
set(CPACK_NSIS_DEFINES "Target amd64-unicode")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_NSIS_PACKAGE_NAME "Lucenta Canada")
set(CPACK_NSIS_DISPLAY_NAME "Lucenta Canada ${PROJECT_VERSION}")
set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/data/icons/lucenta-canada.ico)
set(CPACK_NSIS_MUI_UNIICON ${PROJECT_SOURCE_DIR}/data/icons/lucenta-canada.ico)
set(CPACK_NSIS_INSTALLED_ICON_NAME lucenta.exe)
set(CPACK_NSIS_URL_INFO_ABOUT ${CPACK_PACKAGE_HOMEPAGE_URL})
set(CPACK_NSIS_CONTACT ${CPACK_PACKAGE_CONTACT})
# The uninstaller deletes the files it installed and the Start-menu entry; the installation folder
# goes only when nothing else is left in it, so a player's files placed there survive too.

# The portable copy: the same files and the marker that keeps the data beside the program, which
# the zip alone gets (WindowsCPackOptions.cmake is read by cpack for each generator).
set(LUCENTA_PORTABLE_MARKER lucenta-portable)
file(WRITE ${CMAKE_BINARY_DIR}/portable/${LUCENTA_PORTABLE_MARKER}
     "This file makes Lucenta Canada keep its data (draws, tips, settings) in this folder.\r\n"
     "Delete it to keep the data in your user folder (AppData) instead.\r\n")
set(LUCENTA_PORTABLE_FILES_DIR ${CMAKE_BINARY_DIR}/portable)
configure_file(${CMAKE_CURRENT_LIST_DIR}/WindowsCPackOptions.cmake.in
               ${CMAKE_BINARY_DIR}/WindowsCPackOptions.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_BINARY_DIR}/WindowsCPackOptions.cmake)
