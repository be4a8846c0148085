# From a new game to the ending with a fixed seed and the recorded keys: the
# program must come to its last screen (where it waits until the player leaves
# for the title menu) with the king beaten.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/GameRun.cmake)
file(REMOVE_RECURSE ${SAVE_DIR})
file(MAKE_DIRECTORY ${SAVE_DIR})
read_keys(${KEYS_FILE} keys)
game_run(dump "${keys}" "-newgame" 3)
expect_in_dump("${dump}"
  "gWon: 1(%)"
  "gWait$: \"end\""
  "st(18): 2(%)"    # the Warden's Sigil
  "st(19): 1(%)"    # the barrow door opened
  "st(24): 1(%)")   # the Barrow King beaten
