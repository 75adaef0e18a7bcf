#!/usr/bin/env bash
# The binary's command line from outside: exit status and the words a user
# sees for help, version, bad values, a missing home and non-script files.
# usage: command_line.sh HAULSTRIKE
set -uo pipefail
binary=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

# expect STATUS TEXT ARGS…: runs the binary, wants that exit status and TEXT
# somewhere in what it printed.
expect() {
  local status=$1 text=$2
  shift 2
  local output got
  output=$("$binary" "$@" 2>&1)
  got=$?
  if [ "$got" != "$status" ] || [[ "$output" != *"$text"* ]]; then
    echo "FAIL: haulstrike $* -> status $got (wanted $status), wanted \"$text\" in:"
    echo "$output" | head -5
    failures=$((failures + 1))
  fi
}

data=(--data-dir "$scratch/data")
expect 0 "haulstrike 1.0.0" --version
expect 0 "run-scenario" --help
expect 0 "run-scenario" help
expect 0 "Scenario files" help run-scenario
expect 0 "Scenario files" run-scenario --help
expect 0 "validate every scene" check-data --help
expect 0 "dump" prefs --help
expect 0 "dump" prefs help
expect 0 "dump" help prefs
expect 0 "--frames" play --help
expect 2 "not in {play,run-scenario,check-data,prefs,help}" help nosuch
expect 2 "--frame-time: expected seconds from 0.0001 to 1, got \"nan\"" --headless --frame-time nan
expect 2 "--frame-time: expected seconds from 0.0001 to 1, got \"inf\"" run-scenario x.scn --frame-time inf
expect 2 "--frames: expected a whole number of frames, 0 or more, got \"abc\"" --headless --frames abc
expect 2 "--frames: expected a whole number of frames, 0 or more, got \"-1\"" --headless --frames -1
for size in 960 960x 960x720a x720 319x720 960x239 7681x720 960x4321 -960x720; do
  expect 2 "--window: expected WIDTHxHEIGHT from 320x240 to 7680x4320, got \"$size\"" \
    run-scenario x.scn --windowed --window "$size"
done
expect 2 "--window: expected WIDTHxHEIGHT" --window 4x3
expect 2 "--window: expected WIDTHxHEIGHT" play --window 4x3
expect 2 "--window requires --windowed" run-scenario x.scn --window 960x720
expect 2 "--headless excludes --window" --headless --window 960x720
expect 0 "--window WIDTHxHEIGHT" run-scenario --help
expect 2 "the scenes are: splash, startMenu, shop" "${data[@]}" --headless --scene nosuch
expect 1 "/dev/null: not a regular file" run-scenario /dev/null
expect 1 "$scratch: not a regular file" run-scenario "$scratch"
: >"$scratch/empty.scn"
expect 1 "empty.scn: the script has no steps" run-scenario "$scratch/empty.scn"

# Bad data in the files every start reads: one line naming the file, exit 1.
root=$(cd "$(dirname "$0")/../.." && pwd)
cp -r "$root/assets" "$scratch/assets"
cp "$scratch/assets/ads.json" "$scratch/ads.json"
printf '{"fillRate": 9e999}' >"$scratch/assets/ads.json"
expect 1 "ads.json: malformed JSON: number overflow parsing '9e999'" --assets-dir "$scratch/assets" check-data
cp "$scratch/ads.json" "$scratch/assets/ads.json"
printf '{"scenes": []}' >"$scratch/assets/build.json"
expect 1 "build.json: /scenes: the build list names no scenes" --assets-dir "$scratch/assets" check-data
expect 1 "build.json: /scenes: the build list names no scenes" --assets-dir "$scratch/assets" \
  "${data[@]}" --headless --frames 1

# Without any place for saved settings only the commands that keep them fail.
run_nohome() { env -u HOME -u XDG_DATA_HOME -u HAULSTRIKE_DATA_DIR "$binary" "$@"; }
for args in "check-data" "prefs --help"; do
  # shellcheck disable=SC2086
  if ! run_nohome $args >/dev/null 2>&1; then
    echo "FAIL: haulstrike $args without HOME should succeed"
    failures=$((failures + 1))
  fi
done
output=$(run_nohome --headless --frames 1 2>&1)
if [ $? != 1 ] || [[ "$output" != *"no data directory: set HAULSTRIKE_DATA_DIR or HOME"* ]]; then
  echo "FAIL: play without HOME: $output"
  failures=$((failures + 1))
fi
output=$(run_nohome prefs dump 2>&1)
if [ $? != 1 ] || [[ "$output" != *"prefs: no data directory"* ]]; then
  echo "FAIL: prefs dump without HOME: $output"
  failures=$((failures + 1))
fi

# Without a display the windowed game says so and stops instead of running unseen.
output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$binary" "${data[@]}" --frames 1 2>&1)
if [ $? != 1 ] || { [[ "$output" != *"no display: set DISPLAY or WAYLAND_DISPLAY, or use --headless"* ]] &&
  [[ "$output" != *"this build has no desktop front end"* ]]; }; then
  echo "FAIL: windowed without a display: $output"
  failures=$((failures + 1))
fi

# Quiet by default: a headless run prints its own lines, not the info log.
output=$("$binary" "${data[@]}" --headless --frames 120 2>&1)
if [[ "$output" == *"[info]"* ]]; then
  echo "FAIL: the info log is printed without --log"
  failures=$((failures + 1))
fi
output=$("$binary" "${data[@]}" --headless --frames 120 --log 2>&1)
if [[ "$output" != *"[info]"* ]]; then
  echo "FAIL: --log prints no info lines"
  failures=$((failures + 1))
fi

[ "$failures" = 0 ] && echo "command line: all checks passed"
exit $((failures > 0))
