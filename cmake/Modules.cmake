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

# The helpers that a test folder's programs share: the .cpp files in DIR (new
# files are picked up at the next build), compiled once into the static library
# NAME that the programs link instead of compiling them again. The library
# carries DIR for the helpers' headers and what LINK names (libraries the
# helpers need). Helpers that are headers only make an interface library.
# Only the objects a program refers to join it, so a helper must not register
# anything (a TEST) on its own.
function(kerlo_add_test_support name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "DIR" "LINK")
  file(GLOB sources CONFIGURE_DEPENDS ${arg_DIR}/*.cpp)
  if(sources)
    add_library(${name} STATIC ${sources})
    set(scope PUBLIC)
  else()
    add_library(${name} INTERFACE)
    set(scope INTERFACE)
  endif()
  target_include_directories(${name} ${scope} ${arg_DIR})
  if(arg_LINK)
    target_link_libraries(${name} ${scope} ${arg_LINK})
  endif()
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
