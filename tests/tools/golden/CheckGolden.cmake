# Guards that the game's figures do not drift unnoticed: a change to a rule, the rounding, the random draws
# or the save layout shows up as a diff against the files under expected/.
#
# It makes the golden game, plays it forward with velmora-sim, dumps the result with velmora-save and
# compares the month lines, the event messages and the dump with the expected files.
#
# Run as: cmake -DMAKE_GAME=... -DSIM=... -DSAVE_TOOL=... -DSEED=... -DWEEKS=... -DWORK_DIR=... -DEXPECTED_DIR=...
#         -P CheckGolden.cmake
# With the environment variable VELMORA_UPDATE_GOLDEN=1 it writes the new results into EXPECTED_DIR instead
# of comparing; do that only when a change to the figures is meant, and commit the files with that change.

foreach(required MAKE_GAME SIM SAVE_TOOL SEED WEEKS WORK_DIR EXPECTED_DIR)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "CheckGolden.cmake needs -D${required}=...")
  endif()
endforeach()

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
set(save "${WORK_DIR}/Save.Oxil")

# Runs one step; a non-zero exit or anything unexpected on stderr stops the check with what it said.
function(run_step name)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code STREQUAL "0")
    message(FATAL_ERROR "${name} failed (${code}):\n${out}${err}")
  endif()
  set(${name}_out "${out}" PARENT_SCOPE)
  set(${name}_err "${err}" PARENT_SCOPE)
endfunction()

run_step(make "${MAKE_GAME}" "${SEED}" "${save}")
if(NOT make_err STREQUAL "")
  message(FATAL_ERROR "make_golden_game said:\n${make_err}")
endif()
# The sim prints each settled month on stdout and each event message on stderr.
run_step(sim "${SIM}" --seed "${SEED}" --weeks "${WEEKS}" "${save}")
run_step(dump "${SAVE_TOOL}" dump "${save}")

file(WRITE "${WORK_DIR}/months.csv" "${sim_out}")
file(WRITE "${WORK_DIR}/events.txt" "${sim_err}")
file(WRITE "${WORK_DIR}/final.json" "${dump_out}")
set(results months.csv events.txt final.json)

if("$ENV{VELMORA_UPDATE_GOLDEN}" STREQUAL "1")
  foreach(result IN LISTS results)
    file(COPY_FILE "${WORK_DIR}/${result}" "${EXPECTED_DIR}/${result}")
  endforeach()
  message(STATUS "Golden files written to ${EXPECTED_DIR}: review the diff before committing it.")
  return()
endif()

find_program(DIFF_PROGRAM diff)
set(mismatched "")
foreach(result IN LISTS results)
  set(expected "${EXPECTED_DIR}/${result}")
  set(actual "${WORK_DIR}/${result}")
  if(NOT EXISTS "${expected}")
    list(APPEND mismatched "${result} (no expected file)")
    continue()
  endif()
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${expected}" "${actual}" RESULT_VARIABLE differs)
  if(differs)
    list(APPEND mismatched "${result}")
    if(DIFF_PROGRAM)
      execute_process(
        COMMAND "${DIFF_PROGRAM}" -u --label "expected/${result}" --label "now/${result}" "${expected}" "${actual}"
        OUTPUT_VARIABLE shown)
    else()
      file(READ "${actual}" shown)
      set(shown "(no diff program; the new ${result} reads:)\n${shown}")
    endif()
    message("---- ${result} differs from the expected file ----\n${shown}")
  endif()
endforeach()

if(mismatched)
  string(JOIN ", " listed ${mismatched})
  message(FATAL_ERROR
    "The golden game's figures changed: ${listed}.\n"
    "If the change is meant, rerun with VELMORA_UPDATE_GOLDEN=1 (for example\n"
    "  VELMORA_UPDATE_GOLDEN=1 ctest --test-dir <build> -R golden)\n"
    "and commit the files under tests/golden/expected/ with the change. This run is kept in ${WORK_DIR}.")
endif()
