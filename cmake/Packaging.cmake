# The Debian package of the game, made in any configured build folder with `cpack -G DEB` (./dev package).
# It holds what `cmake --install` installs, under /usr: the game in /usr/games, the tools in /usr/bin. Its
# dependencies are the libraries the programs link (found by dpkg-shlibdeps) plus the Japanese font the windows
# ask for and Qt's Japanese translations. The description's lines stay under 80 columns, as Debian asks.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velmora)
set(CPACK_PACKAGE_VENDOR "The Velmora developers")
set(CPACK_PACKAGE_CONTACT "${VELMORA_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${VELMORA_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "building-management game in Japanese and English")
set(CPACK_PACKAGE_DESCRIPTION
    "Velmora is a single-player building-management game. Found restaurants,
hotels and offices, place them in your building floor by floor, raise it and
keep the funds above zero at every fiscal-year end for a hundred years.

The package also holds velmora-save and velmora-sim, which check, print and
play saved games.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic, qt6-translations-l10n")
string(REGEX REPLACE "/+$" "" CPACK_DEBIAN_PACKAGE_HOMEPAGE "${VELMORA_PUBLIC_ADDRESS}")
include(CPack)
