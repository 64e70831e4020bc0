# The test entries' costs (tests/entry_costs.txt: lines "SECONDS NAME", # comments), read by
# the test tree and by test_entries.cmake alike.
#
#   tarvex_read_entry_costs(FILE)         reads them
#   tarvex_entry_cost(NAME OUT)           OUT: NAME's cost, empty when the file does not name it
macro(tarvex_read_entry_costs file)
  file(STRINGS "${file}" _cost_lines REGEX "^[0-9]")
  foreach(_line IN LISTS _cost_lines)
    if(_line MATCHES "^([0-9.]+)[ \t]+(.+)$")
      string(MAKE_C_IDENTIFIER "${CMAKE_MATCH_2}" _key)
      set(_entry_cost_${_key} "${CMAKE_MATCH_1}")
    endif()
  endforeach()
endmacro()

macro(tarvex_entry_cost name out)
  string(MAKE_C_IDENTIFIER "${name}" _key)
  set(${out} "")
  if(DEFINED _entry_cost_${_key})
    set(${out} "${_entry_cost_${_key}}")
  endif()
endmacro()
