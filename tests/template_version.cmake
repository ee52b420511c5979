# The template's version follows its files. A build keeps a src folder whose
# version equals the template's, so a template whose files change while its
# version stays makes every existing src keep the old files. Run as a test:
#   cmake -DTEMPLATE=<quorvel_sample> -DRECORD=<tests/template.digest>
#         [-DSOURCE_DIR=<tree>] -P template_version.cmake
# RECORD holds one line, "<version> <digest>": the template's version and a
# SHA-256 digest of every other file below the template (each relative path
# with the SHA-256 of its bytes, in byte order of the paths, so the digest is
# the same on any machine). The test fails when the files changed and the
# version did not, and when the version changed and the record did not; each
# message gives the line to record. SOURCE_DIR only shortens the names shown.

function(shown path out)
  set(name "${path}")
  if(DEFINED SOURCE_DIR)
    file(RELATIVE_PATH rel "${SOURCE_DIR}" "${path}")
    if(NOT rel MATCHES "^\\.\\./")
      set(name "${rel}")
    endif()
  endif()
  set(${out} "${name}" PARENT_SCOPE)
endfunction()

# Prints the text as it is (no ";" in it: the parts are joined as a list)
# and fails.
function(fail)
  string(JOIN "" text ${ARGV})
  message(NOTICE "${text}")
  message(FATAL_ERROR "the template's version does not follow its files")
endfunction()

foreach(input TEMPLATE RECORD)
  if(NOT DEFINED ${input})
    message(FATAL_ERROR "-D${input}=<path> is missing")
  endif()
endforeach()
shown("${TEMPLATE}/version" version_file)
shown("${RECORD}" record_file)

if(NOT EXISTS "${TEMPLATE}/version")
  fail("${version_file} is missing")
endif()
file(READ "${TEMPLATE}/version" version)
string(STRIP "${version}" version)
if(version STREQUAL "" OR version MATCHES "[ \t\r\n;]")
  fail("${version_file} must hold one version with no blank in it, not \"${version}\"")
endif()

# The digest: one "<path>\n<sha256 of the bytes>\n" per file, hashed whole.
file(GLOB_RECURSE files RELATIVE "${TEMPLATE}" LIST_DIRECTORIES false "${TEMPLATE}/*")
list(REMOVE_ITEM files version)
if(files STREQUAL "")
  fail("the template ${TEMPLATE} holds no file but its version")
endif()
list(SORT files)
set(manifest "")
foreach(file IN LISTS files)
  file(SHA256 "${TEMPLATE}/${file}" hash)
  string(APPEND manifest "${file}\n${hash}\n")
endforeach()
string(SHA256 digest "${manifest}")

# The record: comment lines start with "#"; a CR LF checkout is read alike.
set(recorded_version "")
set(recorded_digest "")
set(records 0)
if(EXISTS "${RECORD}")
  file(STRINGS "${RECORD}" lines)
  foreach(line IN LISTS lines)
    string(STRIP "${line}" line)
    if(line STREQUAL "" OR line MATCHES "^#")
      continue()
    endif()
    math(EXPR records "${records} + 1")
    if(line MATCHES "^([^ ]+) +([0-9a-f]+)$")
      set(recorded_version "${CMAKE_MATCH_1}")
      set(recorded_digest "${CMAKE_MATCH_2}")
    endif()
  endforeach()
endif()
if(NOT records EQUAL 1 OR recorded_digest STREQUAL "")
  fail("${record_file} must hold one line \"<version> <digest>\". "
       "For the template as it is now that line is:\n"
       "${version} ${digest}")
endif()

if(NOT version STREQUAL recorded_version)
  fail("${version_file} says ${version} but ${record_file} records "
       "${recorded_version}.\n"
       "Record the new version with the digest of the template's files: "
       "replace the line in ${record_file} with\n"
       "${version} ${digest}")
endif()

if(NOT digest STREQUAL recorded_digest)
  # The next version, by raising the last number: a suggestion only, any
  # version that differs makes the build refresh every src.
  if(version MATCHES "^(.*[^0-9])?([0-9]+)$")
    math(EXPR last "${CMAKE_MATCH_2} + 1")
    set(next "${CMAKE_MATCH_1}${last}")
  else()
    set(next "${version}.1")
  endif()
  fail("The template's files changed but its version did not: every existing "
       "src that holds version ${version} would be kept with the old files.\n"
       "Raise the version in ${version_file} (for example to ${next}) and "
       "replace the line in ${record_file} with\n"
       "${next} ${digest}\n"
       "(with another version, put it in place of ${next}, the digest stays).")
endif()
