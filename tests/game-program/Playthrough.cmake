# From a new game to the ending with a fixed seed and the recorded keys: the
# program must end by itself (status 0) with the king beaten.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/GameRun.cmake)
file(REMOVE_RECURSE ${SAVE_DIR})
file(MAKE_DIRECTORY ${SAVE_DIR})
read_keys(${KEYS_FILE} keys)
game_run(dump "${keys}" "-newgame" 0)
expect_in_dump("${dump}"
  "gWon: 1(%)"
  "gQuit: 1(%)"
  "st(18): 2(%)"    # the Warden's Sigil
  "st(19): 1(%)"    # the barrow door opened
  "st(24): 1(%)")   # the Barrow King beaten
