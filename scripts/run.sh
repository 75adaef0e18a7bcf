#!/usr/bin/env bash
# Starts the game windowed when a display is there, else the headless demo.
set -euo pipefail
binary=$1
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$binary" play
fi
echo "run: no display found, starting the headless demo"
exec "$binary" play --headless --demo
