# A Debian package of the installed layout: `cpack -G DEB` in the build folder, then
# `apt install ./lucenta-canada_*.deb`. The library dependencies are found by dpkg-shlibdeps from
# the built programs; the Qt platform plugins (needed to open a window at all on some desktops)
# and Qt's own translations are recommended.
set(CPACK_PACKAGE_NAME lucenta-canada)
set(CPACK_PACKAGE_VENDOR Quandor)
set(CPACK_PACKAGE_CONTACT "Quandor <support@quandor-software.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Statistics, tips and checks for Keno Atlantic and Ontario Daily Keno")
set(CPACK_PACKAGE_DESCRIPTION
    "Lucenta Canada keeps the draw history of the two Canadian Keno lotteries, brings it up to date
from a results web site, charts statistics over a date window, generates tips from a weighted
pool through a chain of filters, checks and prices tips, saves and prints them, and back-tests
the generator over the history. Both a window program (lucenta) and a command line (lucenta-cli).")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://www.quandor-software.example/lucenta-canada/")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-qpa-plugins, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION_SUMMARY}\n${CPACK_PACKAGE_DESCRIPTION}")

if(WIN32)
    include(${CMAKE_CURRENT_LIST_DIR}/WindowsPackaging.cmake)
endif()

include(CPack)
