# The start-up bench's hook: asked by VELMORA_QUIT_AFTER_FIRST_PAINT, the program (the game, or a floor window it
# is set against) ends by itself once its first window has painted, with exit code 0 and its peak memory
# written. A program that waited instead would hold the bench until its timeout.
# cmake -DPROGRAM=... -P CheckQuitAfterFirstPaint.cmake
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env VELMORA_QUIT_AFTER_FIRST_PAINT=1 QT_QPA_PLATFORM=offscreen ${PROGRAM}
  TIMEOUT 30
  RESULT_VARIABLE code
  OUTPUT_VARIABLE output
  ERROR_VARIABLE errors)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} did not end by itself after its first paint (${code}):\n${output}${errors}")
endif()
if(NOT output MATCHES "VmHWM:[ \t]+[0-9]+ kB")
  message(FATAL_ERROR "${PROGRAM} ended without writing its peak memory:\n${output}")
endif()
