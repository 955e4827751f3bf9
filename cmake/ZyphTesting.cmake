# Test helpers shared by every folder.
#
# zyph_test, and its two short forms zyph_unit_test and zyph_host_test: GoogleTest programs run
# by CTest. They do nothing when ZYPH_BUILD_TESTS is off.

set(ZYPH_SANDBOX "${CMAKE_SOURCE_DIR}/tests/sandbox/run" CACHE INTERNAL "host sandbox runner")

# zyph_test(TIER NAME SOURCES... LIBS...): the program NAME built from SOURCES, and its test in
# TIER: "unit", run directly; or "host", run inside the sandbox and skipped where it cannot be
# made (the program itself refuses to run anywhere else).
function(zyph_test tier name)
  if(NOT ZYPH_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  if(tier STREQUAL "unit")
    target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main Threads::Threads)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES LABELS unit)
  elseif(tier STREQUAL "host")
    target_link_libraries(${name} PRIVATE ${T_LIBS} zyph-testing-host-main GTest::gtest
                          Threads::Threads)
    add_test(NAME ${name} COMMAND ${ZYPH_SANDBOX} $<TARGET_FILE:${name}>)
    set_tests_properties(${name} PROPERTIES LABELS host SKIP_RETURN_CODE 77)
  else()
    message(FATAL_ERROR "zyph_test: unknown tier ${tier}")
  endif()
  # Tests that read the sample appliance or other files of the tree find them here.
  target_compile_definitions(${name} PRIVATE ZYPH_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
endfunction()

function(zyph_unit_test name)
  zyph_test(unit ${name} ${ARGN})
endfunction()

function(zyph_host_test name)
  zyph_test(host ${name} ${ARGN})
endfunction()
