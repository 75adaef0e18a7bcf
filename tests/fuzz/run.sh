#!/usr/bin/env bash
# Runs each fuzz target for SECONDS seconds, seeded with the shipped scenes,
# data assets, ad settings, scenario scripts and the inputs that once found a
# fault (tests/fuzz/regressions/); the corpus each run grows is
# kept under BUILD/corpus for the next. Prints one line of figures per
# target; exits 1 when a target found a fault (its input is in BUILD/artifacts).
# usage: run.sh BUILD SECONDS
set -uo pipefail
build=$1
seconds=$2
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
mkdir -p "$build/artifacts"

# seed TARGET SELECTOR FILES…: copies FILES into the target's seed directory,
# each behind the one byte that picks its loader (none when SELECTOR is empty).
seed() {
  local target=$1 selector=$2
  shift 2
  mkdir -p "$build/seeds/$target"
  for file in "$@"; do
    [ -f "$file" ] || continue
    local name
    name=$(echo "$file" | tr '/' '_')
    { printf "$selector"; cat "$file"; } >"$build/seeds/$target/$name"
  done
}

rm -rf "$build/seeds"
shopt -s nullglob globstar
seed data_loader '\000' "$root"/assets/scenes/*.json "$root"/tests/scenarios/**/*.json
seed data_loader '\001' "$root"/assets/data/**/*.json
seed data_loader '\002' "$root"/assets/ads.json
seed data_loader '\003' "$root"/assets/scenes/*.json "$root"/tests/scenarios/**/*.json
seed scenario_parser '' "$root"/tests/scenarios/**/*.scn
# Inputs that once found a fault, replayed first on every run.
seed data_loader '' "$here"/regressions/data_loader/*
seed scenario_parser '' "$here"/regressions/scenario_parser/*

status=0
for target in data_loader scenario_parser; do
  dict=$here/json.dict
  [ "$target" = scenario_parser ] && dict=$here/scenario.dict
  mkdir -p "$build/corpus/$target"
  log=$build/fuzz_$target.log
  "$build/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -dict="$dict" -print_final_stats=1 -artifact_prefix="$build/artifacts/$target-" \
    "$build/corpus/$target" "$build/seeds/$target" >"$log" 2>&1
  result=$?
  runs=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$log" | grep -o '[0-9]*$')
  corpus=$(ls "$build/corpus/$target" | wc -l)
  if [ $result = 0 ]; then
    echo "fuzz: $target: ${runs:-0} inputs in $seconds s, corpus of $corpus, no fault"
  else
    echo "fuzz: $target: FAULT after ${runs:-?} inputs; see $log and $build/artifacts/"
    grep -E "ERROR|SUMMARY|==[0-9]+==" "$log" | head -5
    status=1
  fi
done
exit $status
