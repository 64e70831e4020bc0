# Writes one ctest entry for each test of a GoogleTest binary, run after the binary is
# built (cmake -P):
#
#   -D BINARY=path   the test binary
#   -D PREFIX=name   the entries' prefix: PREFIX:Suite.Test
#   -D WORKDIR=path  the folder each entry runs in
#   -D COSTS=path    the entries' costs: lines "SECONDS NAME", # comments
#   -D TIMEOUT=s     each entry's timeout
#   -D OUT=path      the ctest file written
#
# ctest starts the costliest entries first, so that a long one does not start last and
# hold the whole run up; an entry the costs file does not name costs a second.
cmake_minimum_required(VERSION 3.20)

foreach(var BINARY PREFIX WORKDIR COSTS TIMEOUT OUT)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "test_entries.cmake: ${var} is not set")
  endif()
endforeach()

set(ENV{ASAN_OPTIONS} "detect_leaks=0")
execute_process(COMMAND "${BINARY}" --gtest_list_tests
                OUTPUT_VARIABLE listed ERROR_VARIABLE errors RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${BINARY} --gtest_list_tests failed (${status}): ${errors}")
endif()

include(${CMAKE_CURRENT_LIST_DIR}/entry_costs.cmake)
tarvex_read_entry_costs("${COSTS}")

string(REPLACE "\n" ";" lines "${listed}")
set(text "# Written by tools/cmake/test_entries.cmake from ${BINARY} --gtest_list_tests.\n")
set(suite "")
set(count 0)
foreach(line IN LISTS lines)
  if(line MATCHES "^([A-Za-z0-9_/]+)\\.$")
    set(suite "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^  ([A-Za-z0-9_/]+)" AND NOT suite STREQUAL "")
    set(test "${suite}.${CMAKE_MATCH_1}")
    set(entry "${PREFIX}:${test}")
    tarvex_entry_cost("${entry}" cost)
    if(NOT cost)
      set(cost 1)
    endif()
    string(APPEND text
      "add_test([=[${entry}]=] [=[${BINARY}]=] [=[--gtest_filter=${test}]=])\n"
      "set_tests_properties([=[${entry}]=] PROPERTIES WORKING_DIRECTORY [=[${WORKDIR}]=]"
      " TIMEOUT ${TIMEOUT} COST ${cost})\n")
    math(EXPR count "${count} + 1")
  endif()
endforeach()
if(count EQUAL 0)
  message(FATAL_ERROR "${BINARY} lists no tests")
endif()
file(WRITE "${OUT}.new" "${text}")
file(RENAME "${OUT}.new" "${OUT}")
