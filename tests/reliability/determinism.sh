#!/usr/bin/env bash
# Determinism: the bot's campaign run twice headless with the same seed, each
# on a fresh store in the same place, must print the same lines (the log
# included) and leave the same saved settings behind.
# usage: determinism.sh HAULSTRIKE [FRAMES] [SEED]
set -uo pipefail
binary=$1
frames=${2:-20000}
seed=${3:-7}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# run N: one campaign on a fresh store at $scratch/data; keeps what it printed
# (without the line of real-time speed) and the store's dump as run N.
run() {
  rm -rf "$scratch/data"
  "$binary" --data-dir "$scratch/data" --headless --autoplay --frames "$frames" --seed "$seed" \
    --log 2>&1 | grep -v ' s of game time in .* real time' >"$scratch/output$1"
  "$binary" --data-dir "$scratch/data" prefs dump >"$scratch/store$1" 2>&1
}

run 1
run 2
status=0
for part in output store; do
  if ! cmp -s "$scratch/${part}1" "$scratch/${part}2"; then
    echo "determinism: the two runs differ in their $part:"
    diff "$scratch/${part}1" "$scratch/${part}2" | head -10
    status=1
  fi
done
if [ $status = 0 ]; then
  echo "determinism: 2 runs of $frames frames with seed $seed: identical output" \
    "($(wc -l <"$scratch/output1") lines) and store ($(wc -l <"$scratch/store1") keys)"
fi
exit $status
