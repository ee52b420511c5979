#!/usr/bin/env bash
# The Windows deliverable under wine, held against the native build: the same
# console text (but for the path delimiter and the executable's folder), the
# same exit status, byte-identical generated files, and the Windows forms of
# a project path (backslashes, blanks, non-ASCII letters, drive letters,
# ".\").
#
#   tests/windows/smoke.sh NATIVE_EXE WINDOWS_EXE
#
# Each executable is copied with the quorvel_sample folder beside it into a
# temporary folder, so the checks also show that quorvel.exe needs nothing
# but its template. QUORVEL_RUNNER (default: cmake/wine-run.sh) starts the
# Windows program. A check in which the program's standard error held "wine
# client error" (wine could not start it) prints "[   WINE   ] CHECK: ...".
set -uo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
repo="$(cd "$here/../.." && pwd)"
native_exe="$(realpath "$1")"
windows_exe="$(realpath "$2")"
runner="${QUORVEL_RUNNER:-$repo/cmake/wine-run.sh}"

root="$(mktemp -d "${TMPDIR:-/tmp}/quorvel-windows.XXXXXX")"
root="$(realpath "$root")"
keep=0
[ -n "${QUORVEL_SMOKE_KEEP:-}" ] && keep=1
trap '[ "$keep" = 1 ] && echo "kept: $root" || rm -rf "$root"' EXIT

passed=0
failed=0
current=""
case_failed=0

# A check passes when nothing in it called fail.
finish_check() {
  [ -n "$current" ] || return 0
  if [ "$case_failed" = 1 ]; then failed=$((failed + 1)); else passed=$((passed + 1)); fi
}
check() {
  finish_check
  current="$1"
  case_failed=0
}
fail() {
  echo "FAIL [$current] $*"
  case_failed=1
  keep=1
}

# Shows the first differing line of two files, CR and LF made visible.
first_difference() {
  local line
  line="$(cmp "$1" "$2" 2>&1 | head -1)"
  echo "    $line"
  local n
  n="$(diff <(sed 's/\r/\\r/g' "$1") <(sed 's/\r/\\r/g' "$2") | head -4)"
  echo "$n" | sed 's/^/    /'
}

same_file() {  # what, expected, actual
  if cmp -s "$2" "$3"; then return 0; fi
  fail "$1 differs"
  first_difference "$2" "$3"
  return 1
}

same_tree() {  # what, expected folder, actual folder
  local out
  if out="$(diff -r "$2" "$3" 2>&1)"; then return 0; fi
  fail "$1: files differ"
  echo "$out" | head -6 | sed 's/^/    /'
  return 1
}

# Installs a tool with its template into FOLDER.
install_tool() {  # exe, folder
  mkdir -p "$2"
  cp "$1" "$2/"
  cp -r "$(dirname "$1")/quorvel_sample" "$2/quorvel_sample"
}

install_tool "$native_exe" "$root/native"
install_tool "$windows_exe" "$root/win"
native="$root/native/$(basename "$native_exe")"
windows="$root/win/$(basename "$windows_exe")"
win_app='Z:'"${root//\//\\}"'\win\'  # the tool's folder as Windows shows it
native_app="$root/native/"

# Runs a tool in CWD; sets out (file) and status.
run_native() {  # cwd, out file, words...
  local cwd="$1" file="$2"
  shift 2
  (cd "$cwd" && "$native" "$@" >"$file" 2>"$file.err" </dev/null)
  status=$?
}
run_windows() {
  local cwd="$1" file="$2"
  shift 2
  (cd "$cwd" && "$runner" "$windows" "$@" >"$file" 2>"$file.err")
  status=$?
  # Wine's own failure to start the program, told apart for run.sh.
  local wine_error
  wine_error="$(grep -m1 -o 'wine client error.*' "$file.err" | tr -d '\r')" &&
    echo "[   WINE   ] $current: $wine_error"
  return 0
}

# Console texts made comparable: the tool's folder becomes <app>, and the
# Windows text's path lines get "/" for "\".
sed_escape() { printf '%s' "$1" | sed 's/[][\\.*^$|&/]/\\&/g'; }
comparable_windows() {  # file
  sed -e "s|$(sed_escape "$win_app")|<app>\\\\|g" \
      -e '/^ - [A-Za-z ]*\(path\|Error\):/s|\\|/|g' "$1"
}
comparable_native() {  # file, native project folder, project folder as shown by Windows
  local shown="${3//"$win_app"/<app>\\}"
  shown="${shown//\\//}"
  sed -e "s|$(sed_escape "$native_app")|<app>/|g" -e "s|$(sed_escape "$2")|$(sed_escape "$shown")|g" "$1"
}

no_doubled_cr() {  # file
  if grep -q $'\r\r' "$1"; then fail "CR CR in the console text (stdout not binary)"; fi
}

# --- usage text and version --------------------------------------------------
check help
run_windows "$root" "$root/help.txt" -h
printf '%s\r\n' "help:" "   -v,  --version (show version)" "     exmp:    ./quorvel.exe -v" \
  "   -b, --build  [qvl-file]  (build source)" "     exmp:    ./quorvel.exe -b input.qvl" \
  >"$root/help.expected"
if [ "$status" != 0 ]; then fail "exit status $status"; fi
same_file "usage text" "$root/help.expected" "$root/help.txt"

check version
run_windows "$root" "$root/version.txt" --version
printf '1.0.0-beta\r\n' >"$root/version.expected"
if [ "$status" != 0 ]; then fail "exit status $status"; fi
same_file "version line" "$root/version.expected" "$root/version.txt"

check banner_and_bad_option
for words in "" "-x" "--build=app.qvl" "-b"; do
  # shellcheck disable=SC2086
  run_native "$root" "$root/n.txt" $words
  nstatus=$status
  # shellcheck disable=SC2086
  run_windows "$root" "$root/w.txt" $words
  if [ "$status" != "$nstatus" ]; then fail "'$words': exit status $status, native $nstatus"; fi
  same_file "'$words': console text" "$root/n.txt" "$root/w.txt"
done

# --- builds ------------------------------------------------------------------
# Builds PROJECT (a fixture file) natively from a bare folder path, then
# through quorvel.exe as WORD from CWD; the generated trees must match and the
# console text must match once the paths are written the same way.
reference() {  # fixture -> sets ref (the native src folder), ref_out, ref_status
  local fixture="$1" name
  name="$(basename "$fixture" .qvl)"
  ref="$root/ref-$name/src"
  ref_out="$root/ref-$name.txt"
  if [ ! -d "$root/ref-$name" ]; then
    mkdir -p "$root/ref-$name"
    cp "$fixture" "$root/ref-$name/"
    run_native "$root/ref-$name" "$ref_out" -b "$root/ref-$name/$name.qvl"
    echo "$status" >"$root/ref-$name.status"
  fi
  ref_status="$(cat "$root/ref-$name.status")"
}

# The four folder lines end in the delimiter (a drive-relative project path
# ends in its ":") and no path line holds a "/".
expect_paths_windows() {  # console file
  local bad
  bad="$(tr -d '\r' <"$1" | grep -E '^ - (Application|Project|Project source|Project build) path:' |
    grep -vE '[\\:]$' || true)"
  bad+="$(tr -d '\r' <"$1" | grep -E '^ - [A-Za-z ]*path:' | grep '/' || true)"
  if [ -n "$bad" ]; then
    fail "path lines not in Windows form:"
    echo "$bad" | sed 's/^/    /'
    return 1
  fi
}

# Builds the fixture through quorvel.exe with WORD as the project path, from
# CWD (below the temporary root), and holds it against the native build.
build_case() {  # title, fixture, cwd, word, project folder as shown, src folder
  local title="$1" fixture="$2" cwd="$root/$3" word="$4" shown="$5" src="$6"
  check "$title"
  reference "$fixture"
  run_windows "$cwd" "$root/$title.txt" -b "$word"
  if [ "$status" != "$ref_status" ]; then fail "exit status $status, native $ref_status"; fi
  no_doubled_cr "$root/$title.txt"
  expect_paths_windows "$root/$title.txt"
  if ! tr -d '\r' <"$root/$title.txt" | grep -qxF " - Project path:$shown"; then
    fail "no line ' - Project path:$shown'"
  fi
  comparable_native "$ref_out" "$(dirname "$ref")/" "$shown" >"$root/$title.native"
  comparable_windows "$root/$title.txt" >"$root/$title.comparable"
  same_file "console text (paths written the native way)" "$root/$title.native" \
    "$root/$title.comparable"
  if [ ! -d "$src" ]; then
    fail "no source folder at $src"
  else
    same_tree "generated project" "$ref" "$src"
  fi
}

tiny="$here/fixtures/tiny.qvl"

# A relative path with backslashes and a blank in a folder name.
mkdir -p "$root/work/proj dir"
cp "$tiny" "$root/work/proj dir/"
build_case relative_backslash_path "$tiny" work 'proj dir\tiny.qvl' 'proj dir\' \
  "$root/work/proj dir/src"

# The second build finds the copy up to date.
check second_build_up_to_date
run_windows "$root/work" "$root/again.txt" -b 'proj dir\tiny.qvl'
if ! tr -d '\r' <"$root/again.txt" | grep -q '^ - Source is up-to-date...(v'; then
  fail "no up-to-date line"
  first_difference "$root/relative_backslash_path.txt" "$root/again.txt"
fi

# Non-ASCII letters in the folders of the project path.
mkdir -p "$root/work/prøjekt 日本/ünter"
cp "$tiny" "$root/work/prøjekt 日本/ünter/"
build_case non_ascii_path "$tiny" work 'prøjekt 日本\ünter\tiny.qvl' 'prøjekt 日本\ünter\' \
  "$root/work/prøjekt 日本/ünter/src"

# An absolute path with its drive letter.
mkdir -p "$root/abs"
cp "$tiny" "$root/abs/"
abs_win='Z:'"${root//\//\\}"'\abs\'
build_case drive_absolute_path "$tiny" work "${abs_win}tiny.qvl" "$abs_win" "$root/abs/src"

# A drive's ":" ends the folder part: "Z:tiny.qvl" is tiny.qvl in the current
# folder of drive Z:, and its source folder is "Z:src\" there.
mkdir -p "$root/drive"
cp "$tiny" "$root/drive/"
build_case drive_relative_path "$tiny" drive 'Z:tiny.qvl' 'Z:' "$root/drive/src"

# ".\" stands for the tool's own folder: the source folder is made beside it.
mkdir -p "$root/dot"
cp "$tiny" "$root/dot/"
build_case dot_backslash_path "$tiny" dot '.\tiny.qvl' "$win_app" "$root/win/src"
rm -rf "$root/win/src"

# Components nested as deep as the JSON reader allows: no stack overflow.
deep="$root/deep.qvl"
{
  printf '{ "project" : { "name" : "deep", "appColor" : "Colors.teal", "version" : "1",'
  printf ' "bgColor" : "Colors.white", "textColor" : "Colors.black", "country" : "US",'
  printf ' "lang" : "en", "isDark" : false, "isRTL" : false, "mainPage" : 0 },'
  printf ' "pages" : [ { "name" : "home", "safeArea" : false, "scrollable" : false,'
  printf ' "padding" : "0", "align" : "center", "children" : { "visual" : [ '
  for i in $(seq 500); do
    printf '{ "type" : "container", "name" : "c%d", "hide" : false, "borderRadius" : "0",' "$i"
    printf ' "border" : "1", "bgColor" : "Colors.white", "borderColor" : "Colors.grey",'
    printf ' "padding" : "0", "width" : "1", "height" : "1", "margin" : "0", "child" : '
  done
  printf '{ "type" : "text", "name" : "t", "text" : "x" }'
  for i in $(seq 500); do printf ' }'; done
  printf ' ] } } ] }\n'
} >"$deep"
mkdir -p "$root/deepw"
cp "$deep" "$root/deepw/"
build_case deep_nesting "$deep" deepw 'deep.qvl' "$win_app" "$root/win/src"
rm -rf "$root/win/src"

# Every example project of the repository, built both ways.
for example in "$repo"/examples/*/*.qvl; do
  [ -f "$example" ] || continue
  name="$(basename "$example" .qvl)"
  mkdir -p "$root/ex-$name"
  cp "$example" "$root/ex-$name/"
  build_case "example_$name" "$example" "ex-$name" "$name.qvl" "$win_app" "$root/win/src"
  rm -rf "$root/win/src"
done

finish_check
echo "windows: $passed passed, $failed failed"
[ "$failed" = 0 ]
