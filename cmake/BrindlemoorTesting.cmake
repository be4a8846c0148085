# Test registration shared by every test folder.
enable_testing()
find_package(GTest REQUIRED)
include(GoogleTest)

# brindlemoor_test(NAME LABEL label SOURCES ... LIBRARIES ...)
# Builds one GoogleTest executable into build/tests and registers each of its
# tests with ctest under LABEL (unit or gui). Tests of the gui label share one X
# server, its keyboard focus and its clipboard, so they never run side by side.
function(brindlemoor_test name)
  cmake_parse_arguments(ARG "" "LABEL" "SOURCES;LIBRARIES" ${ARGN})
  if(NOT ARG_LABEL)
    set(ARG_LABEL unit)
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} GTest::gtest GTest::gmock GTest::gtest_main)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  set(properties LABELS ${ARG_LABEL})
  if(ARG_LABEL STREQUAL "gui")
    list(APPEND properties RUN_SERIAL TRUE)
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ${properties})
endfunction()
