#!/usr/bin/env bash
# Takes the screenshots of every screen (docs/screenshots/*.png) by running the
# scripts of tests/screenshots/ in a window, under a virtual display when there is none.
# Scripts named *_4x3.scn run in a 960x720 window, the others in the default 1280x720.
#   scripts/screenshots.sh [BINARY] [SCRIPT…]
set -euo pipefail
cd "$(dirname "$0")/.."
binary=${1:-build/debug/haulstrike}
shift || true
scripts=("$@")
if [ ${#scripts[@]} -eq 0 ]; then scripts=(tests/screenshots/*.scn); fi
wide=() square=()
for script in "${scripts[@]}"; do
  if [[ "$script" == *_4x3.scn ]]; then square+=("$script"); else wide+=("$script"); fi
done
mkdir -p docs/screenshots

# run WIDTHxHEIGHT SCRIPT…: the scripts in one window of that size.
run() {
  local size=$1
  shift
  [ $# -gt 0 ] || return 0
  local command=("$binary" run-scenario --windowed --window "$size" "$@")
  if [ -n "${DISPLAY:-}" ]; then
    "${command[@]}"
  else
    # A screen big enough for every window shape the scripts ask for.
    xvfb-run -a -s "-screen 0 1280x1024x24" "${command[@]}"
  fi
}
run 1280x720 "${wide[@]+"${wide[@]}"}"
run 960x720 "${square[@]+"${square[@]}"}"
