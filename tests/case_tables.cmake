# The case tables follow their folders. Run as a test:
#   cmake -DUNIT_TESTS=<unit_tests> -DCLI_TESTS=<cli_tests> -DSOURCE_DIR=<tree>
#         -DSCRATCH=<folder> -DGENERATOR=<generator> -DMAKE_PROGRAM=<program>
#         -P case_tables.cmake
# 1. A scratch project registers unit_tests as the build does, its golden
#    cases read from a scratch folder holding one case. ctest lists that
#    case; a second case folder copied in is listed and run by the next
#    ctest, with no configure or build between.
# 2. The golden cases and the page cases fail when their folder is empty or
#    missing, instead of passing with no case run.

function(must_run what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${what} failed (${status}):\n${out}")
  endif()
  set(out "${out}" PARENT_SCOPE)
endfunction()

function(must_fail what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(status EQUAL 0)
    message(FATAL_ERROR "${what} passed:\n${out}")
  endif()
  message(STATUS "${what} fails, as it must")
endfunction()

set(cases "${SCRATCH}/emit")
set(project "${SCRATCH}/project")
set(build "${SCRATCH}/build")
file(REMOVE_RECURSE "${SCRATCH}")
file(MAKE_DIRECTORY "${cases}" "${project}")
file(COPY "${SOURCE_DIR}/tests/unit/data/emit/text" DESTINATION "${cases}")
file(WRITE "${project}/CMakeLists.txt" "
cmake_minimum_required(VERSION 3.20)
project(case_tables NONE)
enable_testing()
include([==[${SOURCE_DIR}/tests/discover_cases.cmake]==])
add_executable(unit_tests IMPORTED)
set_target_properties(unit_tests PROPERTIES IMPORTED_LOCATION [==[${UNIT_TESTS}]==])
quorvel_discover_tests(unit_tests)
")
must_run("configuring the scratch project"
  "${CMAKE_COMMAND}" -S "${project}" -B "${build}" -G "${GENERATOR}"
  "-DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM}")

set(ctest "${CMAKE_COMMAND}" -E env "QUORVEL_EMIT_CASES=${cases}" "${CMAKE_CTEST_COMMAND}"
    --test-dir "${build}")
set(golden "EmitterGolden.MatchesGoldenTexts/")

# 1. The list follows the folder.
must_run("listing the tests" ${ctest} -N)
if(NOT out MATCHES "${golden}text[ \n]")
  message(FATAL_ERROR "the case in the folder is not listed:\n${out}")
endif()
if(out MATCHES "${golden}added[ \n]")
  message(FATAL_ERROR "a case not yet in the folder is listed:\n${out}")
endif()
file(COPY "${cases}/text/" DESTINATION "${cases}/added")
must_run("listing the tests again" ${ctest} -N)
if(NOT out MATCHES "${golden}added[ \n]")
  message(FATAL_ERROR "a case folder added after the first run is not listed:\n${out}")
endif()
must_run("running the added case" ${ctest} -R "${golden}added( |$)" --no-tests=error)
message(STATUS "a case folder added is listed and run by the next ctest")

# 2. No case is a failure.
file(REMOVE_RECURSE "${cases}")
file(MAKE_DIRECTORY "${cases}")
foreach(folder "${cases}" "${SCRATCH}/no_such_folder")
  must_fail("the golden cases of ${folder}"
    "${CMAKE_COMMAND}" -E env "QUORVEL_EMIT_CASES=${folder}"
    "${UNIT_TESTS}" "--gtest_filter=EmitterGolden*:GoogleTestVerification.*")
  if(CLI_TESTS)
    must_fail("the page cases of ${folder}"
      "${CMAKE_COMMAND}" -E env "QUORVEL_PAGE_CASES=${folder}"
      "${CLI_TESTS}" "--gtest_filter=PageCase*:GoogleTestVerification.*")
  endif()
endforeach()
