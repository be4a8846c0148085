# game_run(): runs the game program once through qbrun and returns its variable
# dump. Used by the scripts of this folder under `cmake -P`.
#
#   game_run(DUMP_VARIABLE KEYS COMMAND_LINE EXPECTED_STATUS)
#
# Reads QBRUN, DATA_DIR, SAVE_DIR and SEED from the caller. A wrong exit status
# fails the test with qbrun's own last words.
function(game_run dump_variable keys command_line expected_status)
  set(arguments --seed ${SEED} --data-dir ${DATA_DIR} --save-dir ${SAVE_DIR} --dump-variables)
  if(NOT keys STREQUAL "")
    list(APPEND arguments --keys ${keys})
  endif()
  if(NOT command_line STREQUAL "")
    list(APPEND arguments --command-line ${command_line})
  endif()
  execute_process(COMMAND ${QBRUN} ${arguments} ${DATA_DIR}/RPG.BAS
    RESULT_VARIABLE status OUTPUT_VARIABLE dump ERROR_VARIABLE errors)
  if(NOT status STREQUAL expected_status)
    message(FATAL_ERROR "qbrun exited with ${status}, expected ${expected_status}:\n${errors}")
  endif()
  set(${dump_variable} "${dump}" PARENT_SCOPE)
endfunction()

# expect_in_dump(DUMP LINE...): each LINE must be a whole line of the dump.
function(expect_in_dump dump)
  foreach(line ${ARGN})
    string(FIND "\n${dump}" "\n${line}\n" found)
    if(found EQUAL -1)
      # The whole dump is long; show the game's own state.
      string(REGEX MATCHALL "(g[A-Z][A-Za-z]*\\$?|st\\([0-9]+\\)): [^\n]*" state "${dump}")
      string(REPLACE ";" "\n" state "${state}")
      message(FATAL_ERROR "Expected the line\n  ${line}\nin the variable dump, whose game state is:\n${state}")
    endif()
  endforeach()
endfunction()

# state_lines(DUMP OUT): the lines of st(), the game's whole saved state.
function(state_lines dump out)
  string(REGEX MATCHALL "st\\([0-9]+\\): [^\n]*" lines "${dump}")
  set(${out} "${lines}" PARENT_SCOPE)
endfunction()

function(read_keys file out)
  file(READ ${file} keys)
  string(STRIP "${keys}" keys)
  set(${out} "${keys}" PARENT_SCOPE)
endfunction()
