# Separate debug information, the way Debian's debug-symbol packages hold it: the debug sections
# of a binary go to lib/debug/.build-id/xx/yyyy.debug (named after its GNU build ID, where gdb
# looks first), and the installed binary is stripped and points to that file by a debug link.
#
# Used at build time (`cmake -DBINARY=file -DDEBUG_DIR=dir -P DebugInfo.cmake` writes the debug
# file of one binary) and at install time (include it and call lexova_strip_binary on the
# installed copy).

find_program(LEXOVA_READELF readelf REQUIRED)
find_program(LEXOVA_OBJCOPY objcopy REQUIRED)
find_program(LEXOVA_STRIP strip REQUIRED)

function(lexova_run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result ERROR_VARIABLE error)
  if(NOT result EQUAL 0)
    list(JOIN ARGN " " command)
    message(FATAL_ERROR "${command}: ${error}")
  endif()
endfunction()

# out: the path of the binary's debug file below debug_dir, from its build ID.
function(lexova_debug_file_of binary debug_dir out)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C ${LEXOVA_READELF} -n ${binary}
                  OUTPUT_VARIABLE notes RESULT_VARIABLE result)
  if(NOT result EQUAL 0 OR NOT notes MATCHES "Build ID: ([0-9a-f][0-9a-f])([0-9a-f]+)")
    message(FATAL_ERROR "${binary} has no GNU build ID, so no debug file can be found for it")
  endif()
  set(${out} ${debug_dir}/.build-id/${CMAKE_MATCH_1}/${CMAKE_MATCH_2}.debug PARENT_SCOPE)
endfunction()

function(lexova_write_debug_file binary debug_dir)
  lexova_debug_file_of(${binary} ${debug_dir} debug_file)
  get_filename_component(folder ${debug_file} DIRECTORY)
  file(MAKE_DIRECTORY ${folder})
  lexova_run(${LEXOVA_OBJCOPY} --only-keep-debug --compress-debug-sections ${binary} ${debug_file})
  file(CHMOD ${debug_file} PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
endfunction()

# Strips an installed binary (the symbol table too: a shared object keeps only what linking
# needs) and links it to the debug file that lexova_write_debug_file made from the same build.
function(lexova_strip_binary binary debug_dir)
  lexova_debug_file_of(${binary} ${debug_dir} debug_file)
  if(NOT EXISTS ${debug_file})
    message(FATAL_ERROR "${binary}: no debug file ${debug_file}; build the project first")
  endif()
  lexova_run(${LEXOVA_STRIP} --remove-section=.comment --remove-section=.note --strip-unneeded
             ${binary})
  lexova_run(${LEXOVA_OBJCOPY} --add-gnu-debuglink=${debug_file} ${binary})
endfunction()

if(CMAKE_SCRIPT_MODE_FILE AND BINARY)
  lexova_write_debug_file(${BINARY} ${DEBUG_DIR})
endif()
