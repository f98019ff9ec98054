# cmake -DTRACE=lexova-trace -DFIXTURES=dir -DOUT=dir -P CompareTraces.cmake: runs the trace of
# each game and compares it byte for byte with its fixture; a trace that differs is kept in OUT.
foreach(game trekkan dabbit)
  execute_process(COMMAND ${TRACE} ${game} OUTPUT_VARIABLE actual RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "lexova-trace ${game} failed: ${result}")
  endif()
  file(READ ${FIXTURES}/${game}-seeded.trace expected)
  if(NOT actual STREQUAL expected)
    file(WRITE ${OUT}/${game}-seeded.trace "${actual}")
    message(FATAL_ERROR "The ${game} trace differs from ${FIXTURES}/${game}-seeded.trace; "
                        "this build's trace is ${OUT}/${game}-seeded.trace")
  endif()
  string(LENGTH "${actual}" bytes)
  message(STATUS "${game}: the trace matches its fixture (${bytes} bytes)")
endforeach()
