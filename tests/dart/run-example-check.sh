#!/usr/bin/env bash
# Builds the example app with the built tool in a scratch folder and runs
# the Dart checks on the generated project.
# Usage: run-example-check.sh <quorvel executable> <example project file>
set -euo pipefail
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
# Every page of the project must have its file.
while IFS= read -r page; do
  if [ ! -f "$work/src/lib/pages/$page.dart" ]; then
    echo "page not generated: lib/pages/$page.dart"
    checks=1
  fi
done < <(node -e 'for (const p of JSON.parse(require("fs").readFileSync(process.argv[1], "utf8")).pages) console.log(p.name)' "$project")
node "$checker" parse "$work/src" || checks=1
node "$checker" bangs "$work/src" || checks=1
node "$checker" members --template "$template" "$work/src" || checks=1
[ "$status" -eq 0 ] && [ "$checks" -eq 0 ]
