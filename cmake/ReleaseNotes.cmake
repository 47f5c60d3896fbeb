# NEWS holds one entry per version, newest first: a heading "Velmora <version> (<YYYY-MM-DD HH:MM:SS +ZZZZ>)"
# and its changes as "  * " items. The newest entry must be the version being built; its date dates the manual
# pages (VELMORA_RELEASE_DATE), and the package's changelog.gz is written from the whole file.
set(VELMORA_NEWS ${PROJECT_SOURCE_DIR}/NEWS)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${VELMORA_NEWS})
file(READ ${VELMORA_NEWS} news)
if(NOT news MATCHES "^Velmora ([^ \n]+) \\(([0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]) [0-9:]+ [-+][0-9]+\\)\n")
  message(FATAL_ERROR "NEWS must begin with a heading such as: Velmora 1.2.3 (2026-12-31 12:00:00 +0000)")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "the newest entry of NEWS is for ${CMAKE_MATCH_1}, the project is ${PROJECT_VERSION}")
endif()
set(VELMORA_RELEASE_DATE ${CMAKE_MATCH_2})
