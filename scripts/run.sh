#!/usr/bin/env bash
# Starts the game windowed when a display is there; without one the bot plays
# the whole campaign headless and prints it level by level.
set -euo pipefail
binary=$1
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$binary" play
fi
echo "run: no display found, the bot plays the campaign headless (docs/autoplay.md)"
exec "$binary" play --headless --autoplay
