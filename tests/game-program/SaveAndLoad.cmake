# Saving in a slot and loading that slot gives back the same state; a missing,
# short or damaged save is reported in the game and a new game begins.
include(${CMAKE_CURRENT_LIST_DIR}/GameRun.cmake)
file(REMOVE_RECURSE ${SAVE_DIR})
file(MAKE_DIRECTORY ${SAVE_DIR})
read_keys(${KEYS_FILE} keys)

# Play a little, save in slot 2, and stop at the next walking step.
game_run(played "${keys}" "-newgame" 3)
expect_in_dump("${played}" "gWait$: \"walk\"" "gLastSlot: 2(%)")
state_lines("${played}" saved_state)
if(NOT EXISTS ${SAVE_DIR}/save2.sav)
  message(FATAL_ERROR "Saving in slot 2 wrote no save2.sav")
endif()

# Load slot 2: after the welcome box the state is the one that was saved.
game_run(loaded "Enter" "2" 3)
state_lines("${loaded}" loaded_state)
if(NOT loaded_state STREQUAL saved_state)
  message(FATAL_ERROR "Loaded state differs from the saved one:\n${loaded_state}\n---\n${saved_state}")
endif()
expect_in_dump("${loaded}" "gWait$: \"walk\"" "gLastSlot: 2(%)")

# A damaged save: one byte of the state changed, the check value left alone.
file(READ ${SAVE_DIR}/save2.sav save HEX)
string(SUBSTRING "${save}" 0 20 head)
string(SUBSTRING "${save}" 22 -1 tail)
# CMake writes text only: printf turns the hex pairs back into bytes.
function(write_hex path hex)
  string(LENGTH "${hex}" length)
  set(bytes "")
  math(EXPR last "${length} - 2")
  foreach(offset RANGE 0 ${last} 2)
    string(SUBSTRING "${hex}" ${offset} 2 pair)
    string(APPEND bytes "\\x${pair}")
  endforeach()
  file(REMOVE ${path})
  execute_process(COMMAND printf "${bytes}" OUTPUT_FILE ${path})
endfunction()

set(damaged "${head}7f${tail}")
string(SUBSTRING "${save}" 0 40 short)
foreach(case damaged short missing)
  file(REMOVE ${SAVE_DIR}/save1.sav)
  if(case STREQUAL "damaged")
    write_hex(${SAVE_DIR}/save1.sav "${damaged}")
  elseif(case STREQUAL "short")
    write_hex(${SAVE_DIR}/save1.sav "${short}")
  endif()
  # The program stops at the message box; its first line is in wl$(0).
  game_run(refused "" "1" 3)
  string(FIND "${refused}" "missing, too short or" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "No damaged-save message for the ${case} save:\n${refused}")
  endif()
  expect_in_dump("${refused}" "gWait$: \"text\"" "gLastSlot: -1(%)" "st(4): 1(%)" "st(18): 0(%)")
endforeach()
