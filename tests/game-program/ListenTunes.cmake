# Game.Tunes: the driver ListenTunes.bas followed by the "tunes" section of the game
# program (from its divider to the next one or the end), run through qbrun with the
# sound recorded. So the procedures that play the game's tunes are the game's own, and
# a malformed tune stops the run with its error.
#
# Reads QBRUN, DATA_DIR (the game's data, RPG.BAS and tunes.txt), DRIVER, PROGRAM (the
# program put together) and WAVE (the recording) from the command line.
cmake_minimum_required(VERSION 3.25)
set(divider "' ---------------------------------------------------------------- ")
file(READ ${DATA_DIR}/RPG.BAS game)
string(FIND "${game}" "\n${divider}tunes\n" start)
if(start EQUAL -1)
  message(FATAL_ERROR "RPG.BAS has no tunes section")
endif()
math(EXPR start "${start} + 1")
string(SUBSTRING "${game}" ${start} -1 tunes)
string(LENGTH "${divider}" skip)
string(SUBSTRING "${tunes}" ${skip} -1 after_divider)
string(FIND "${after_divider}" "\n${divider}" next)
if(NOT next EQUAL -1)
  math(EXPR length "${skip} + ${next} + 1")
  string(SUBSTRING "${tunes}" 0 ${length} tunes)
endif()
file(READ ${DRIVER} driver)
file(WRITE ${PROGRAM} "${driver}\n${tunes}")
execute_process(COMMAND ${QBRUN} --data-dir ${DATA_DIR} --audio ${WAVE} ${PROGRAM} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "qbrun exited with ${status} on ${PROGRAM}")
endif()
