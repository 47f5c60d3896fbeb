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

string(REPLACE "." "\\." version_pattern "${VERSION}")
run_game(0 "^velmora ${version_pattern}\n$" --version)
run_game(0 "^velmora ${version_pattern}\n$" -v)
run_game(0 "--help" --help)
run_game(0 "--version" -h)
run_game(0 "Usage: " --help)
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
run_game(2 "^$" --language)
