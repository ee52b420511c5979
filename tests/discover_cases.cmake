# quorvel_discover_tests(TARGET): registers the GoogleTest tests of TARGET
# with CTest one by one, listed afresh at every ctest run. Some suites take
# their cases from data folders (one folder per case); listing at test time
# makes a folder added or removed show in the next run, without a rebuild or
# a new configure.
include(GoogleTest)

function(quorvel_discover_tests target)
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
  # PRE_TEST keeps the list it made and makes it again only when the
  # executable is newer; new data makes no new executable. So the include
  # file it added is replaced by one that drops the kept list first (the
  # test case_tables_follow_folders fails if the names below stop holding).
  get_property(includes DIRECTORY PROPERTY TEST_INCLUDE_FILES)
  list(POP_BACK includes listing)
  string(REGEX REPLACE "_include\\.cmake$" "" base "${listing}")
  if(base STREQUAL listing)
    message(FATAL_ERROR "gtest_discover_tests names its files otherwise: ${listing}")
  endif()
  set(fresh "${CMAKE_CURRENT_BINARY_DIR}/${target}_fresh_list.cmake")
  file(WRITE "${fresh}"
    "file(REMOVE [==[${base}_tests.cmake]==]"
    " [==[${base}_tests-\${CTEST_CONFIGURATION_TYPE}.cmake]==])\n"
    "include([==[${listing}]==])\n")
  set_property(DIRECTORY PROPERTY TEST_INCLUDE_FILES ${includes} "${fresh}")
endfunction()
