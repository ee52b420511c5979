# The template version check catches what it is for. Run as a test:
#   cmake -DCHECK=<template_version.cmake> -DTEMPLATE=<quorvel_sample>
#         -DSCRATCH=<folder> -P template_version_selftest.cmake
# Each case changes a scratch copy of the template, runs the check on it
# and expects it to pass or to fail with its message; a failure's line,
# written as the message says, makes the check pass again. The copy's record
# comes from the check itself, so a check that hashes the wrong thing still
# meets the cases (the template's own record is the other test's).

set(copy "${SCRATCH}/quorvel_sample")
set(record "${SCRATCH}/template.digest")

# Runs the check on the copy; sets status and text (its standard error).
function(check)
  execute_process(
    COMMAND "${CMAKE_COMMAND}" "-DTEMPLATE=${copy}" "-DRECORD=${record}"
            "-DSOURCE_DIR=${SCRATCH}" -P "${CHECK}"
    RESULT_VARIABLE status OUTPUT_VARIABLE text ERROR_VARIABLE text)
  set(status "${status}" PARENT_SCOPE)
  set(text "${text}" PARENT_SCOPE)
endfunction()

function(expect_pass case)
  check()
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${case}: the check fails (${status}):\n${text}")
  endif()
endfunction()

# Expects a failure whose text holds every given phrase, then writes the
# line it gives into the record and its version into the copy, as the
# message asks, and expects the check to pass.
function(expect_fail case)
  check()
  if(status EQUAL 0)
    message(FATAL_ERROR "${case}: the check passes")
  endif()
  foreach(phrase IN LISTS ARGN)
    string(FIND "${text}" "${phrase}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${case}: no \"${phrase}\" in the message:\n${text}")
    endif()
  endforeach()
  if(NOT text MATCHES "\n([^ \n]+) ([0-9a-f]+)\n")
    message(FATAL_ERROR "${case}: the message gives no line to record:\n${text}")
  endif()
  file(WRITE "${copy}/version" "${CMAKE_MATCH_1}\n")
  file(WRITE "${record}" "${CMAKE_MATCH_1} ${CMAKE_MATCH_2}\n")
  expect_pass("${case}, with the line recorded")
  if(NOT quiet)
    message(STATUS "${case}: fails, as it must")
  endif()
endfunction()

# A copy of the template with a record that holds no line yet: the check
# fails and gives the line, which is written.
function(fresh_copy)
  file(REMOVE_RECURSE "${SCRATCH}")
  file(MAKE_DIRECTORY "${SCRATCH}")
  file(COPY "${TEMPLATE}/" DESTINATION "${copy}")
  file(WRITE "${record}" "# no line yet\n")
  set(quiet TRUE)
  expect_fail("a record with no line" "template.digest must hold one line")
endfunction()

file(READ "${TEMPLATE}/version" version)
string(STRIP "${version}" version)
set(raise "Raise the version in quorvel_sample/version" "template.digest")
set(rerecord "quorvel_sample/version says" "template.digest records ${version}")

fresh_copy()
expect_pass("the template as it is")

# A record checked out with CR LF line ends reads alike.
file(READ "${record}" text)
string(REPLACE "\n" "\r\n" text "${text}")
file(WRITE "${record}" "${text}")
expect_pass("the record with CR LF")

fresh_copy()
file(APPEND "${copy}/lib/app.dart" " ")
expect_fail("one byte added to a file" ${raise})

fresh_copy()
file(RENAME "${copy}/lib/app.dart" "${copy}/lib/app2.dart")
expect_fail("a file renamed" ${raise})

fresh_copy()
file(WRITE "${copy}/lib/.hidden" "")
expect_fail("a hidden empty file added" ${raise})

fresh_copy()
file(WRITE "${copy}/version" "${version}.9\n")
expect_fail("the version raised alone" ${rerecord})

fresh_copy()
file(WRITE "${copy}/version" "${version}.9\n")
file(APPEND "${copy}/lib/app.dart" " ")
expect_fail("the version raised and a file changed, the record not" ${rerecord})

# A template with no file but its version (a wrong path) never passes,
# even with a record of that.
file(REMOVE_RECURSE "${copy}")
file(MAKE_DIRECTORY "${copy}")
file(WRITE "${copy}/version" "${version}\n")
string(SHA256 nothing "")
file(WRITE "${record}" "${version} ${nothing}\n")
check()
if(status EQUAL 0)
  message(FATAL_ERROR "an empty template: the check passes")
endif()

file(REMOVE_RECURSE "${SCRATCH}")
