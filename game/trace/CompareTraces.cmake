# cmake -DTRACE=lexova-trace -DFIXTURES=dir -DPROGRAM=dir -DOUT=dir -P CompareTraces.cmake: for
# each game, compares byte for byte with its fixtures the seeded game's trace and the checksums of
# its stage updates played on the stage core with PROGRAM's pictures; what differs is kept in OUT.
foreach(game trekkan dabbit)
  foreach(kind trace frames)
    if(kind STREQUAL "frames")
      set(arguments --frames ${PROGRAM})
    else()
      set(arguments "")
    endif()
    execute_process(COMMAND ${TRACE} ${game} ${arguments} OUTPUT_VARIABLE actual
                    RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
      message(FATAL_ERROR "lexova-trace ${game} ${arguments} failed (${result}): ${actual}")
    endif()
    set(fixture ${FIXTURES}/${game}-seeded.${kind})
    file(READ ${fixture} expected)
    if(NOT actual STREQUAL expected)
      file(WRITE ${OUT}/${game}-seeded.${kind} "${actual}")
      message(FATAL_ERROR "The ${game} ${kind} differ from ${fixture}; "
                          "this build's are in ${OUT}/${game}-seeded.${kind}")
    endif()
    string(LENGTH "${actual}" bytes)
    message(STATUS "${game} ${kind}: as the fixture (${bytes} bytes)")
  endforeach()
endforeach()
