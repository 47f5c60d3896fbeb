# The Debian package of the game, made in any configured build folder with `cpack -G DEB` (./dev package).
# It holds what `cmake --install` installs, under /usr: the game in /usr/games, the tools in /usr/bin. Its
# dependencies are the libraries the programs link (found by dpkg-shlibdeps) plus the Japanese font the windows
# ask for. Qt's Japanese translations are only recommended: without them the game runs as well, and only the
# standard buttons of its message boxes (Yes, No, Cancel) stay English. The description's lines stay under 80
# columns, as Debian asks.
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
# strip keeps the compiler's name and version (.comment) and the old-style notes (.note); Debian's packages leave
# them out, as nothing reads them. This runs after every program is installed and stripped.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    foreach(program ${VELMORA_GAMES_DIR}/velmora ${CMAKE_INSTALL_BINDIR}/velmora-save ${CMAKE_INSTALL_BINDIR}/velmora-sim)
      execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment --remove-section=.note
                              \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/\${program}\" COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
  endif()")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
string(REGEX REPLACE "/+$" "" CPACK_DEBIAN_PACKAGE_HOMEPAGE "${VELMORA_PUBLIC_ADDRESS}")
include(CPack)
