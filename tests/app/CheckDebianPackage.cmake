# Makes the Debian package as `./dev package` does (cpack -G DEB), but into a scratch folder, and installs it into a
# throw-away root as dpkg would: the package has no maintainer scripts, so unpacking it (dpkg-deb -x) is the whole
# installation. Checks its fields, dependencies and files there, that its programs are built hardened as Debian
# builds them, the menu entry's program and icon, the manual pages, and runs the game from <root>/usr/games. With
# LINTIAN=ON, lintian (pedantic) must find nothing that is not overridden with its reason.
#   cmake -DBUILD_DIR=<build> -DWORK_DIR=<scratch> -DAPP_ID=<id> -DVERSION=<x.y.z> -DMAINTAINER=<Name <address>>
#         [-DLINTIAN=ON] -P CheckDebianPackage.cmake
include(${CMAKE_CURRENT_LIST_DIR}/InstalledFiles.cmake)

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 600)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "failed (exit ${code}): ${ARGN}\n${out}${err}")
  endif()
  set(output "${out}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${WORK_DIR})
run(cpack -G DEB --config ${BUILD_DIR}/CPackConfig.cmake -B ${WORK_DIR})
file(GLOB packages ${WORK_DIR}/*.deb)
list(LENGTH packages count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one .deb in ${WORK_DIR}, found: ${packages}")
endif()

run(dpkg-deb -f ${packages} Package Version Section Maintainer Depends Recommends)
if(NOT output MATCHES "Package: velmora\n" OR NOT output MATCHES "Version: ${VERSION}\n"
   OR NOT output MATCHES "Section: games\n")
  message(FATAL_ERROR "the package is not velmora ${VERSION} in the games section:\n${output}")
endif()
string(FIND "${output}" "Maintainer: ${MAINTAINER}\n" at)
if(at LESS 0)
  message(FATAL_ERROR "the package's maintainer is not ${MAINTAINER}:\n${output}")
endif()
# The libraries come from dpkg-shlibdeps; the font is named by the build. Qt's translations are only recommended:
# the game runs without them.
foreach(dependency libc6 libstdc\\+\\+6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6charts6 fonts-ipafont-gothic)
  if(NOT output MATCHES "\nDepends: ([^\n]*, )?${dependency}[ ,\n]")
    message(FATAL_ERROR "the package does not depend on ${dependency}:\n${output}")
  endif()
endforeach()
if(output MATCHES "\nDepends: [^\n]*qt6-translations-l10n"
   OR NOT output MATCHES "\nRecommends: ([^\n]*, )?qt6-translations-l10n[ ,\n]")
  message(FATAL_ERROR "the package should recommend qt6-translations-l10n, not depend on it:\n${output}")
endif()

# Nothing for dpkg to run at installation: only the control file and the checksums.
run(dpkg-deb --control ${packages} ${WORK_DIR}/control)
file(GLOB members RELATIVE ${WORK_DIR}/control ${WORK_DIR}/control/*)
list(SORT members)
if(NOT members STREQUAL "control;md5sums")
  message(FATAL_ERROR "the package's control part holds more than its control file and checksums: ${members}")
endif()

if(LINTIAN)
  # What Debian's archive checks, and the pedantic checks besides: any tag at all fails, unless the package's
  # overrides accept it with a reason (an override no longer needed is itself a tag).
  execute_process(COMMAND lintian --pedantic --display-info --fail-on error,warning,info,pedantic ${packages}
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 600)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "lintian (exit ${code}):\n${out}${err}")
  endif()
  message(STATUS "lintian:\n${out}${err}")
endif()

set(root ${WORK_DIR}/root)
run(dpkg-deb -x ${packages} ${root})
check_installed_files(${root}/usr)

# Each program is built hardened, as Debian builds its packages: position-independent, its relocations bound at
# start and then read-only (BIND_NOW), with fortified C library calls and the stack protector; and stripped of the
# compiler's name and version (.comment). A fortified call is a __*_chk function where the buffer's size is known
# when compiled, or the checked open (__open_2) that the fortified headers put in place of an open() whose flags
# are not. A build without those flags (the sanitizer build) is checked for the stripped section only.
foreach(program games/velmora bin/velmora-save bin/velmora-sim)
  run(readelf --wide --section-headers ${root}/usr/${program})
  if(output MATCHES " \\.comment ")
    message(FATAL_ERROR "${program} keeps its .comment section:\n${output}")
  endif()
  if(NOT HARDENED)
    continue()
  endif()
  run(readelf --wide --dynamic ${root}/usr/${program})
  if(NOT output MATCHES "\\(FLAGS\\)[^\n]*BIND_NOW" OR NOT output MATCHES "\\(FLAGS_1\\)[^\n]* NOW"
     OR NOT output MATCHES "\\(FLAGS_1\\)[^\n]* PIE")
    message(FATAL_ERROR "${program} is not a position-independent program bound at start:\n${output}")
  endif()
  run(readelf --wide --program-headers ${root}/usr/${program})
  if(NOT output MATCHES "GNU_RELRO")
    message(FATAL_ERROR "${program} has no read-only relocation segment:\n${output}")
  endif()
  run(readelf --wide --dyn-syms ${root}/usr/${program})
  if(NOT output MATCHES " (__[a-z_]+_chk|__open(at)?(64)?_2)(@|\n)" OR NOT output MATCHES " __stack_chk_fail(@|\n)")
    message(FATAL_ERROR "${program} calls no fortified function or lacks the stack protector:\n${output}")
  endif()
endforeach()
check_manual_pages(${root}/usr)

# The menu entry starts a program of the package and shows an icon of it.
file(STRINGS ${root}/usr/share/applications/${APP_ID}.desktop exec REGEX "^Exec=")
file(STRINGS ${root}/usr/share/applications/${APP_ID}.desktop icon REGEX "^Icon=")
string(REGEX REPLACE "^Exec=([^ ]*).*" "\\1" program "${exec}")
string(REGEX REPLACE "^Icon=" "" icon "${icon}")
if(NOT EXISTS ${root}/usr/games/${program})
  message(FATAL_ERROR "the menu entry starts ${program}, which is not in /usr/games")
endif()
file(GLOB icons ${root}/usr/share/icons/hicolor/*/apps/${icon}.png ${root}/usr/share/icons/hicolor/*/apps/${icon}.svg)
list(LENGTH icons count)
if(count LESS 4)
  message(FATAL_ERROR "the menu entry's icon ${icon} is not installed in every size: ${icons}")
endif()
file(REMOVE_RECURSE ${WORK_DIR})
