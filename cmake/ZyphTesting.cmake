# Test helpers shared by every folder.
#
# zyph_unit_test(NAME SOURCES... LIBS...): a GoogleTest program run directly by CTest.
# zyph_host_test(NAME SOURCES... LIBS...): a GoogleTest program run inside the host sandbox,
#   labelled "host"; it reports SKIP when the sandbox cannot be made, and refuses to run
#   anywhere but inside it.
# Both do nothing when ZYPH_BUILD_TESTS is off.

set(ZYPH_SANDBOX "${CMAKE_SOURCE_DIR}/tests/sandbox/run" CACHE INTERNAL "host sandbox runner")

function(zyph_unit_test name)
  if(NOT ZYPH_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main Threads::Threads)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES LABELS unit)
endfunction()

function(zyph_host_test name)
  if(NOT ZYPH_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} zyph-testing-host-main GTest::gtest Threads::Threads)
  add_test(NAME ${name} COMMAND ${ZYPH_SANDBOX} $<TARGET_FILE:${name}>)
  set_tests_properties(${name} PROPERTIES LABELS host SKIP_RETURN_CODE 77)
endfunction()
