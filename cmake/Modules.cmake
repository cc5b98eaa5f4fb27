# Helpers for the kinds of binaries this project makes.

# An AutoCAD application module: a DLL named NAME.arx.
function(kerlo_add_arx name)
  add_library(${name} SHARED ${ARGN})
  set_target_properties(${name} PROPERTIES PREFIX "" SUFFIX ".arx")
endfunction()

# A plain DLL named exactly NAME.dll (no "lib" prefix).
function(kerlo_add_dll name)
  add_library(${name} SHARED ${ARGN})
  set_target_properties(${name} PROPERTIES PREFIX "")
endfunction()

# A GoogleTest program run under Wine; its cases are listed at test time.
# RESOURCE_LOCK <name>: its cases never run at the same time as other cases
# that take the same lock (for example a machine-wide COM server).
include(GoogleTest)
function(kerlo_add_gtest name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "RESOURCE_LOCK" "")
  add_executable(${name} ${arg_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE kerlo_testmain)
  set(lock)
  if(arg_RESOURCE_LOCK)
    set(lock RESOURCE_LOCK ${arg_RESOURCE_LOCK})
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 120
    NO_PRETTY_VALUES
    PROPERTIES TIMEOUT 300 ${lock}
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
endfunction()
