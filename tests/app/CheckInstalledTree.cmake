# Installs the build into a fresh folder with `cmake --install`, checks that every file is where it belongs, and
# runs the validators a desktop and a software centre apply: desktop-file-validate and appstreamcli. The AppStream
# data is validated both with and without a public address: the build's, and written once more the other way.
#   cmake -DBUILD_DIR=<build> -DWORK_DIR=<scratch> -DAPP_ID=<id> -DVERSION=<x.y.z> -DPUBLIC_ADDRESS=<address|empty>
#         -DMETAINFO_TEMPLATE=<file.xml.in> -DWRITE_METAINFO=<WriteMetainfo.cmake> -P CheckInstalledTree.cmake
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
set(metainfo_file ${prefix}/share/metainfo/${APP_ID}.metainfo.xml)
run(appstreamcli validate --no-net --explain ${metainfo_file})

# The address (none, or an example one when the build has none) names the homepage and every screenshot, or the
# file names no address at all.
function(check_public_address file address)
  file(READ ${file} text)
  if(address)
    string(REGEX MATCHALL "<image type=\"source\">[^<]*" images "${text}")
    list(LENGTH images count)
    if(count EQUAL 0 OR NOT text MATCHES "<url type=\"homepage\">${address}</url>")
      message(FATAL_ERROR "${file} does not name ${address} as its homepage and its screenshots' place")
    endif()
    foreach(image IN LISTS images)
      if(NOT image MATCHES "^<image type=\"source\">${address}/screenshots/[a-z-]+\\.png$")
        message(FATAL_ERROR "${file}: a screenshot elsewhere than ${address}/screenshots/: ${image}")
      endif()
    endforeach()
  elseif(text MATCHES "<screenshots>|<url|https?:|@")
    message(FATAL_ERROR "${file} names an address while the build has none")
  endif()
endfunction()
string(REGEX REPLACE "/+$" "" build_address "${PUBLIC_ADDRESS}")
check_public_address(${metainfo_file} "${build_address}")
if(build_address)
  set(other_address "")
else()
  set(other_address https://example.org/velmora)
endif()
# Given with a trailing slash, which the build drops.
set(other_file ${WORK_DIR}/other/${APP_ID}.metainfo.xml)
file(MAKE_DIRECTORY ${WORK_DIR}/other)
run(${CMAKE_COMMAND} -DTEMPLATE=${METAINFO_TEMPLATE} -DOUTPUT=${other_file} -DADDRESS=${other_address}/
    -P ${WRITE_METAINFO})
run(appstreamcli validate --no-net --explain ${other_file})
check_public_address(${other_file} "${other_address}")

# The newest release the software centre announces is the version that was built.
file(READ ${metainfo_file} metainfo)
if(NOT metainfo MATCHES "<releases>[ \n]*<release version=\"([^\"]*)\"")
  message(FATAL_ERROR "the metainfo file lists no release")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
  message(FATAL_ERROR "the newest release in the metainfo file is ${CMAKE_MATCH_1}, the build is ${VERSION}")
endif()
file(REMOVE_RECURSE ${WORK_DIR})
