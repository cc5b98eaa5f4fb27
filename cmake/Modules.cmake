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
include(GoogleTest)
function(kerlo_add_gtest name)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE kerlo_testmain)
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 120
    NO_PRETTY_VALUES
    PROPERTIES TIMEOUT 300
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
endfunction()
