# Installs the build into a fresh folder with `cmake --install`, checks that every file is where it belongs, and
# runs the validators a desktop and a software centre apply: desktop-file-validate and appstreamcli.
#   cmake -DBUILD_DIR=<build> -DWORK_DIR=<scratch> -DAPP_ID=<id> -DVERSION=<x.y.z> -P CheckInstalledTree.cmake
include(${CMAKE_CURRENT_LIST_DIR}/InstalledFiles.cmake)

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE out TIMEOUT 300)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "failed (exit ${code}): ${ARGN}\n${out}")
  endif()
endfunction()

file(REMOVE_RECURSE ${WORK_DIR})
set(prefix ${WORK_DIR}/prefix)
run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})
check_installed_files(${prefix})

run(desktop-file-validate ${prefix}/share/applications/${APP_ID}.desktop)
run(appstreamcli validate --no-net --explain ${prefix}/share/metainfo/${APP_ID}.metainfo.xml)

# The newest release the software centre announces is the version that was built.
file(READ ${prefix}/share/metainfo/${APP_ID}.metainfo.xml metainfo)
if(NOT metainfo MATCHES "<releases>[ \n]*<release version=\"([^\"]*)\"")
  message(FATAL_ERROR "the metainfo file lists no release")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
  message(FATAL_ERROR "the newest release in the metainfo file is ${CMAKE_MATCH_1}, the build is ${VERSION}")
endif()
file(REMOVE_RECURSE ${WORK_DIR})
