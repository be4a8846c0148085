cmake_minimum_required(VERSION 3.25)
# Runs every case of a cases file through qbrun and checks that each stops with exit
# status 2 and the run-time error line it names.
#   cmake -DQBRUN=... -DCASES=errors.cases -DDATA_DIR=... -DWORK_DIR=... -P RunErrorCases.cmake
# QBRUN is the command that runs qbrun: in a cross build, the emulator comes first.

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
file(STRINGS ${CASES} lines)

set(case_count 0)
set(failures "")
set(current "")

function(run_case index header source)
  string(REGEX REPLACE "^=== ([0-9]+) ([0-9]+) (.*)$" "\\1;\\2;\\3" parts "${header}")
  list(GET parts 0 line)
  list(GET parts 1 char)
  list(GET parts 2 message)
  set(program ${WORK_DIR}/case${index}.bas)
  file(WRITE ${program} "${source}")
  file(MAKE_DIRECTORY ${WORK_DIR}/save${index})
  execute_process(COMMAND ${QBRUN} --data-dir ${DATA_DIR} --save-dir ${WORK_DIR}/save${index} ${program}
    RESULT_VARIABLE status OUTPUT_VARIABLE stdout ERROR_VARIABLE stderr)
  string(REGEX REPLACE "\n$" "" stderr "${stderr}")
  string(REGEX REPLACE "^.*\n" "" last "${stderr}")
  set(expected "Run-time error on line ${line} char ${char}: ${message}")
  if(NOT status EQUAL 2 OR NOT last STREQUAL expected)
    set(failures "${failures}case ${index} (${program}): status ${status}, '${last}', expected '${expected}'\n"
      PARENT_SCOPE)
  endif()
endfunction()

set(header "")
set(source "")
foreach(line IN LISTS lines)
  if(line MATCHES "^#")
    continue()
  elseif(line MATCHES "^=== ")
    if(NOT header STREQUAL "")
      math(EXPR case_count "${case_count} + 1")
      run_case(${case_count} "${header}" "${source}")
    endif()
    set(header "${line}")
    set(source "")
  else()
    string(APPEND source "${line}\n")
  endif()
endforeach()
math(EXPR case_count "${case_count} + 1")
run_case(${case_count} "${header}" "${source}")

if(NOT failures STREQUAL "")
  message(FATAL_ERROR "${failures}")
endif()
message(STATUS "${case_count} error cases passed")
