#!/usr/bin/env bash
# Takes the screenshots of every screen (docs/screenshots/*.png) by running the
# scripts of tests/screenshots/ in a window, under a virtual display when there is none.
#   scripts/screenshots.sh [BINARY] [SCRIPT…]
set -euo pipefail
cd "$(dirname "$0")/.."
binary=${1:-build/debug/haulstrike}
shift || true
scripts=("$@")
if [ ${#scripts[@]} -eq 0 ]; then scripts=(tests/screenshots/*.scn); fi
mkdir -p docs/screenshots
run=("$binary" run-scenario --windowed "${scripts[@]}")
if [ -n "${DISPLAY:-}" ]; then
  "${run[@]}"
else
  xvfb-run -a -s "-screen 0 1280x720x24" "${run[@]}"
fi
