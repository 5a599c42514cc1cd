# A Debian package of the installed layout: `cpack -G DEB` in the build folder, then
# `apt install ./lucenta-canada_*.deb`. The library dependencies are found by dpkg-shlibdeps from
# the built programs; the fonts the layout is measured for are a dependency of their own, Qt's own
# French texts and its Wayland platform plugin are recommended (the X11 one is part of Qt's GUI
# library). The build's hardening flags come from dpkg-buildflags (cmake/CommonConfig.cmake).
include(GNUInstallDirs)

# What Debian wants beside the programs: the copyright in machine-readable form, the changelog and a
# manual page for each program, all compressed as Debian compresses them (gzip -9n: no name, no time).
# Not for Windows, whose installer has none of them (and whose programs do not run at build time).
if(NOT WIN32)
find_program(LUCENTA_GZIP gzip)
find_program(LUCENTA_HELP2MAN help2man)
set(LUCENTA_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/lucenta-canada)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright DESTINATION ${LUCENTA_DOC_DIR})
if(LUCENTA_GZIP)
    set(LUCENTA_CHANGELOG_GZ ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
    add_custom_command(OUTPUT ${LUCENTA_CHANGELOG_GZ}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packaging
        COMMAND ${LUCENTA_GZIP} -9n -c ${PROJECT_SOURCE_DIR}/packaging/changelog > ${LUCENTA_CHANGELOG_GZ}
        DEPENDS ${PROJECT_SOURCE_DIR}/packaging/changelog
        COMMENT "Compressing the changelog" VERBATIM)
    set(LUCENTA_PACKAGING_OUTPUTS ${LUCENTA_CHANGELOG_GZ})
    install(FILES ${LUCENTA_CHANGELOG_GZ} DESTINATION ${LUCENTA_DOC_DIR})

    # The manual pages are made from the programs' own --help at build time, so they cannot fall
    # behind the options. The window program answers --help without a display.
    if(LUCENTA_HELP2MAN)
        set(LUCENTA_MAN_lucenta "statistics, tips and checks for Canadian Keno (window program)")
        set(LUCENTA_MAN_lucenta-cli "statistics, tips and checks for Canadian Keno (command line)")
        foreach(program lucenta lucenta-cli)
            set(page ${CMAKE_BINARY_DIR}/man/${program}.1)
            add_custom_command(OUTPUT ${page}.gz
                COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
                COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8 LUCENTA_SETTINGS=${CMAKE_BINARY_DIR}/man/none.conf
                        ${LUCENTA_HELP2MAN} --no-info --section=1 "--name=${LUCENTA_MAN_${program}}"
                        "--source=Lucenta Canada ${PROJECT_VERSION}" "--manual=Lucenta Canada" --version-string=${PROJECT_VERSION}
                        --output=${page} $<TARGET_FILE:${program}>
                COMMAND ${LUCENTA_GZIP} -9n -f ${page}
                DEPENDS ${program}
                COMMENT "Writing the manual page of ${program}" VERBATIM)
            list(APPEND LUCENTA_PACKAGING_OUTPUTS ${page}.gz)
            install(FILES ${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
        endforeach()
    else()
        message(WARNING "help2man not found (package help2man): the manual pages are not built")
    endif()
    add_custom_target(packaging_files ALL DEPENDS ${LUCENTA_PACKAGING_OUTPUTS})
else()
    message(WARNING "gzip not found: the changelog and the manual pages are not installed")
endif()
endif()

set(CPACK_PACKAGE_NAME lucenta-canada)
set(CPACK_PACKAGE_VENDOR Quandor)
set(CPACK_PACKAGE_CONTACT "Quandor <support@quandor-software.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "statistics, tips and checks for Canadian Keno lotteries")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Merged with what dpkg-shlibdeps finds.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2 | fonts-liberation")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, qt6-wayland")
# The extended description in lines of at most 80 columns; CPack puts the summary above it and
# indents it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Lucenta Canada keeps the draw history of Keno Atlantic and Ontario Daily
Keno, brings it up to date from a results web site, charts statistics over
a date window, generates tips from a weighted pool of numbers through a
chain of filters, checks and prices tips, saves and prints them, and
back-tests the generator over the history.

The package holds the window program (lucenta) and the command line
(lucenta-cli).")

if(WIN32)
    include(${CMAKE_CURRENT_LIST_DIR}/WindowsPackaging.cmake)
endif()

include(CPack)
