#!/usr/bin/env bash
# Builds a project file (the example app, or a fixture project) with the
# built tool in a scratch folder and runs the Dart checks on the generated
# project. The project must build clean: every page written, and no
# component turned into an error comment.
# Usage: run-example-check.sh [--without type,...] <quorvel executable> <project file>
# --without names the component types that the tool's feature set does not
# have (the macOS set: nav,grid,column): their "not compatiable" comments are
# expected, any other error comment still fails.
set -euo pipefail
expected=()
if [ "${1:-}" = "--without" ]; then
  IFS=',' read -r -a types <<< "$2"
  for type in "${types[@]}"; do expected+=(-e "/** error: $type not compatiable  **/"); done
  shift 2
fi
tool="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
project="$2"
checker="$(cd "$(dirname "$0")/../../tools/dartcheck" && pwd)/check.mjs"
template="$(dirname "$tool")/quorvel_sample"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# The tool writes src/ beside the project file: work on a copy so that the
# source tree stays untouched.
cp "$project" "$work/"
name="$(basename "$project")"

status=0
(cd "$work" && "$tool" -b "$work/$name") || status=$?
if [ "$status" -ne 0 ]; then
  echo "quorvel exited with status $status"
fi
if [ ! -d "$work/src/lib" ]; then
  echo "no generated project in $work/src"
  exit 1
fi

checks=0
# Every page of the project must have its file, and no component of it may
# have become an error comment.
while IFS= read -r page; do
  file="$work/src/lib/pages/$page.dart"
  if [ ! -f "$file" ]; then
    echo "page not generated: lib/pages/$page.dart"
    checks=1
    continue
  fi
  errors="$(grep -n -F '/** error: ' "$file" || true)"
  if [ -n "$errors" ] && [ ${#expected[@]} -gt 0 ]; then
    errors="$(grep -v -F "${expected[@]}" <<< "$errors" || true)"
  fi
  if [ -n "$errors" ]; then
    sed "s|^|lib/pages/$page.dart:|" <<< "$errors"
    checks=1
  fi
done < <(node -e 'for (const p of JSON.parse(require("fs").readFileSync(process.argv[1], "utf8")).pages) console.log(p.name)' "$project")
node "$checker" parse "$work/src" || checks=1
node "$checker" bangs "$work/src" || checks=1
node "$checker" members --template "$template" "$work/src" || checks=1
[ "$status" -eq 0 ] && [ "$checks" -eq 0 ]
