cmake_minimum_required(VERSION 3.25)
# The command-line conventions of one of our programs:
#   cmake -DPROGRAM=path -DNAME=qbrun -DVERSION=1.0.0 [-DREADME=README.md] -P CommandLine.cmake
# --help prints the usage to standard output and exits 0 (and, with README, the README
# shows it word for word); --version prints "NAME (Brindlemoor) VERSION"; an unknown
# option fails with status 64, a line that says so and then the synopsis on standard error.

set(failures "")

execute_process(COMMAND ${PROGRAM} --help RESULT_VARIABLE status OUTPUT_VARIABLE help ERROR_VARIABLE stderr)
if(NOT status EQUAL 0 OR NOT help MATCHES "^usage: ${NAME} .*--help.*--version" OR NOT stderr STREQUAL "")
  string(APPEND failures "--help: status ${status}, output:\n${help}\nstandard error:\n${stderr}\n")
endif()
# The synopsis: the first line and the indented lines that go on with it.
string(REGEX MATCH "^usage: [^\n]*(\n [^\n]*)*" synopsis "${help}")
if(README)
  file(READ ${README} readme)
  string(FIND "${readme}" "${help}" at)
  if(at EQUAL -1)
    string(APPEND failures "${README} does not show what --help prints:\n${help}\n")
  endif()
endif()

execute_process(COMMAND ${PROGRAM} --version RESULT_VARIABLE status OUTPUT_VARIABLE version)
if(NOT status EQUAL 0 OR NOT version STREQUAL "${NAME} (Brindlemoor) ${VERSION}\n")
  string(APPEND failures "--version: status ${status}, output '${version}'\n")
endif()

execute_process(COMMAND ${PROGRAM} --no-such-option RESULT_VARIABLE status OUTPUT_VARIABLE stdout
  ERROR_VARIABLE stderr)
string(LENGTH "${stderr}" stderr_length)
string(LENGTH "${synopsis}\n" synopsis_length)
string(FIND "${stderr}" "\n${synopsis}\n" at REVERSE)
math(EXPR expected_at "${stderr_length} - ${synopsis_length} - 1")
if(NOT status EQUAL 64 OR NOT at EQUAL expected_at OR NOT stdout STREQUAL "")
  string(APPEND failures "an unknown option: status ${status}, standard error:\n${stderr}\n")
endif()

if(NOT failures STREQUAL "")
  message(FATAL_ERROR "${NAME}\n${failures}")
endif()
