# The files an installation of the game must hold, relative to its prefix, and their checks; shared by the
# installed-tree and the Debian package tests. APP_ID names the desktop files and icons.
set(installed_files
  games/velmora
  bin/velmora-save
  bin/velmora-sim
  share/velmora/Help.html
  share/velmora/Help.en.html
  share/man/man6/velmora.6.gz
  share/man/man1/velmora-save.1.gz
  share/man/man1/velmora-sim.1.gz
  share/doc/velmora/copyright
  share/doc/velmora/changelog.gz
  share/locale/en/LC_MESSAGES/velmora.mo
  share/applications/${APP_ID}.desktop
  share/metainfo/${APP_ID}.metainfo.xml
  share/icons/hicolor/48x48/apps/${APP_ID}.png
  share/icons/hicolor/128x128/apps/${APP_ID}.png
  share/icons/hicolor/256x256/apps/${APP_ID}.png
  share/icons/hicolor/scalable/apps/${APP_ID}.svg)

# Fails unless every file is in place under prefix, the help pages are not beside the programs and the game not
# among the tools, each PNG icon is as large as its folder says, and each program answers as it should.
function(check_installed_files prefix)
  foreach(file IN LISTS installed_files)
    if(NOT EXISTS ${prefix}/${file})
      message(FATAL_ERROR "missing from the installation: ${file}")
    endif()
  endforeach()
  foreach(misplaced bin/Help.html bin/Help.en.html games/Help.html games/Help.en.html bin/velmora)
    if(EXISTS ${prefix}/${misplaced})
      message(FATAL_ERROR "installed in the wrong place: ${misplaced}")
    endif()
  endforeach()
  foreach(size 48 128 256)
    # A PNG's width and height are the two 4-byte numbers at byte 16 of its header.
    file(READ ${prefix}/share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png header OFFSET 16 LIMIT 8 HEX)
    math(EXPR expected "${size}" OUTPUT_FORMAT HEXADECIMAL)
    string(SUBSTRING "${expected}" 2 -1 digits)
    string(LENGTH "${digits}" length)
    math(EXPR padding "8 - ${length}")
    string(REPEAT "0" ${padding} zeros)
    if(NOT header STREQUAL "${zeros}${digits}${zeros}${digits}")
      message(FATAL_ERROR "the ${size}x${size} icon is not ${size} pixels square: ${header}")
    endif()
  endforeach()

  set(ENV{QT_QPA_PLATFORM} xcb)
  unset(ENV{DISPLAY})
  execute_process(COMMAND ${prefix}/games/velmora --version RESULT_VARIABLE code OUTPUT_VARIABLE out
                  ERROR_VARIABLE err TIMEOUT 30)
  if(NOT code EQUAL 0 OR NOT out STREQUAL "velmora ${VERSION}\n")
    message(FATAL_ERROR "the installed velmora --version: exit ${code}\n${out}${err}")
  endif()
  # The installed programs find the installed catalogue, and not the build tree's.
  set(ENV{LANGUAGE} en)
  execute_process(COMMAND ${prefix}/bin/velmora-save check ${prefix}/no-such-save RESULT_VARIABLE code
                  ERROR_VARIABLE err TIMEOUT 30)
  if(NOT code EQUAL 1 OR NOT err STREQUAL "There is no save file\n")
    message(FATAL_ERROR "the installed velmora-save in English: exit ${code}\n${err}")
  endif()
  execute_process(COMMAND ${prefix}/games/velmora --help RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err
                  TIMEOUT 30)
  if(NOT code EQUAL 0 OR NOT out MATCHES "in Japanese or English")
    message(FATAL_ERROR "the installed velmora --help in English: exit ${code}\n${out}${err}")
  endif()
  # The C locale, a server's or a bare container's, speaks English.
  unset(ENV{LANGUAGE})
  set(ENV{LC_ALL} C)
  foreach(tool velmora-save velmora-sim)
    execute_process(COMMAND ${prefix}/bin/${tool} --help RESULT_VARIABLE code OUTPUT_VARIABLE out
                    ERROR_VARIABLE err TIMEOUT 30)
    if(NOT code EQUAL 0 OR NOT out MATCHES "^usage: ${tool}")
      message(FATAL_ERROR "the installed ${tool} --help: exit ${code}\n${out}${err}")
    endif()
  endforeach()
  unset(ENV{LC_ALL})
endfunction()

# Fails unless man shows each installed manual page, and groff formats it, without a single warning (the checks
# lintian runs, with groff's every warning on).
function(check_manual_pages prefix)
  set(ENV{LC_ALL} C.UTF-8)
  set(ENV{MANWIDTH} 80)
  foreach(page IN LISTS installed_files)
    if(NOT page MATCHES "^share/man/")
      continue()
    endif()
    execute_process(COMMAND man --warnings -E UTF-8 -l -Tutf8 -Z ${prefix}/${page} RESULT_VARIABLE code
                    OUTPUT_QUIET ERROR_VARIABLE err TIMEOUT 30)
    if(NOT code EQUAL 0 OR NOT err STREQUAL "")
      message(FATAL_ERROR "man -l ${page}: exit ${code}\n${err}")
    endif()
    execute_process(COMMAND gzip -dc ${prefix}/${page} COMMAND groff -ww -man -z RESULTS_VARIABLE codes
                    ERROR_VARIABLE err TIMEOUT 30)
    if(NOT codes STREQUAL "0;0" OR NOT err STREQUAL "")
      message(FATAL_ERROR "groff -ww -man ${page}: exit ${codes}\n${err}")
    endif()
  endforeach()
  unset(ENV{LC_ALL})
  unset(ENV{MANWIDTH})
endfunction()
