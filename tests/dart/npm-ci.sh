#!/usr/bin/env bash
# Installs the Dart checker's node packages from its lock file when they are
# missing or the lock file has changed since the last install.
set -euo pipefail
dir="$(cd "$(dirname "$0")/../../tools/dartcheck" && pwd)"
stamp="$dir/node_modules/.installed-lock.json"
if [ -f "$stamp" ] && cmp -s "$stamp" "$dir/package-lock.json"; then
  exit 0
fi
command -v npm >/dev/null 2>&1 || { echo "npm not found: run scripts/deps.sh test" >&2; exit 1; }
(cd "$dir" && npm ci --no-audit --no-fund)
cp "$dir/package-lock.json" "$stamp"
