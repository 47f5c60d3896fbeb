# velmora --version and --help answer on the terminal and exit 0 without a display: the X11 platform is asked for
# and no display is given, so a window would make the program fail. An option the game does not know, or any
# other argument, exits 2.
#   cmake -DGAME=<velmora> -DVERSION=<x.y.z> -P CheckCommandLine.cmake
set(ENV{QT_QPA_PLATFORM} xcb)
unset(ENV{DISPLAY})
unset(ENV{WAYLAND_DISPLAY})

function(run_game expected_code expected_output)
  execute_process(COMMAND ${GAME} ${ARGN} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err
                  TIMEOUT 30)
  if(NOT code STREQUAL expected_code)
    message(FATAL_ERROR "velmora ${ARGN}: exit ${code}, expected ${expected_code}\n${out}${err}")
  endif()
  if(NOT out MATCHES "${expected_output}")
    message(FATAL_ERROR "velmora ${ARGN} printed:\n${out}${err}\nexpected to match: ${expected_output}")
  endif()
endfunction()

# The help must not say this (an English help that calls the interface Japanese, Japanese help left in English).
function(refute_help unexpected_output)
  execute_process(COMMAND ${GAME} ${ARGN} --help RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err
                  TIMEOUT 30)
  if(out MATCHES "${unexpected_output}")
    message(FATAL_ERROR "velmora ${ARGN} --help printed:\n${out}${err}\nwhich should not match: ${unexpected_output}")
  endif()
endfunction()

string(REPLACE "." "\\." version_pattern "${VERSION}")
run_game(0 "^velmora ${version_pattern}\n$" --version)
run_game(0 "^velmora ${version_pattern}\n$" -v)
run_game(0 "--help" --help)
run_game(0 "--version" -h)
run_game(0 "Usage: " --language en --help)
# The toolkit's own options are left to it.
run_game(0 "^velmora ${version_pattern}\n$" -platform offscreen -reverse --version)
run_game(2 "^$" --no-such-option)
run_game(2 "^$" Save.Oxil)

# The language: the desktop's (LANGUAGE first), overridden by --language for the run; the help is written in it.
set(ENV{LANGUAGE} ja)
run_game(0 "ビル経営ゲーム" --help)
run_game(0 "in Japanese or English" --language en --help)
run_game(0 "in Japanese or English" --help --language=en)
set(ENV{LANGUAGE} en)
run_game(0 "in Japanese or English" --help)
run_game(0 "ビル経営ゲーム" --language ja --help)
run_game(2 "^$" --language fr)
# What the game is now: its windows, its help, its settings file and where it lives, in either language.
run_game(0 "F1.*WindowPlaces.*XDG_CONFIG_HOME.*XDG_DATA_HOME.*--language" --language en --help)
run_game(0 "F1.*WindowPlaces.*XDG_CONFIG_HOME.*XDG_DATA_HOME.*--language" --language ja --help)
refute_help("Japanese user interface|Displays help" --language en)
# In Japanese, none of the game's own texts is left in English (the parser's "Usage:" is Qt's, Japanese only
# where Qt's translation is installed).
refute_help("Displays this help|Displays the version|The language of this run|in Japanese or English" --language ja)
# A desktop in a language the game does not speak, or the C locale, gets English; Japanese only when asked for.
unset(ENV{LANGUAGE})
foreach(locale de_DE.UTF-8 fr_FR.UTF-8 C C.UTF-8 POSIX)
  set(ENV{LANG} ${locale})
  run_game(0 "in Japanese or English" --help)
endforeach()
set(ENV{LANG} ja_JP.UTF-8)
run_game(0 "ビル経営ゲーム" --help)
set(ENV{LC_ALL} C)
run_game(0 "in Japanese or English" --help)
unset(ENV{LC_ALL})
set(ENV{LANGUAGE} fr:ja:en)
run_game(0 "ビル経営ゲーム" --help)
run_game(2 "^$" --language)
