# Makes the Debian package as `./dev package` does (cpack -G DEB), but into a scratch folder, unpacks it with
# dpkg-deb -x, checks its files and dependencies and runs the unpacked velmora --version.
#   cmake -DBUILD_DIR=<build> -DWORK_DIR=<scratch> -DAPP_ID=<id> -DVERSION=<x.y.z> -P CheckDebianPackage.cmake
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

run(dpkg-deb -f ${packages} Package Version Depends)
if(NOT output MATCHES "Package: velmora\n" OR NOT output MATCHES "Version: ${VERSION}\n")
  message(FATAL_ERROR "the package is not velmora ${VERSION}:\n${output}")
endif()
# The libraries come from dpkg-shlibdeps; the font and Qt's translations are named by the build.
foreach(dependency libc6 libstdc\\+\\+6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6charts6 fonts-ipafont-gothic
                   qt6-translations-l10n)
  if(NOT output MATCHES "Depends: ([^\n]*, )?${dependency}[ ,\n]")
    message(FATAL_ERROR "the package does not depend on ${dependency}:\n${output}")
  endif()
endforeach()

run(dpkg-deb -x ${packages} ${WORK_DIR}/root)
check_installed_files(${WORK_DIR}/root/usr)
file(REMOVE_RECURSE ${WORK_DIR})
