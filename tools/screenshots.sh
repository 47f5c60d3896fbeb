#!/usr/bin/env bash
# Plays a game through every window of the game under a virtual X server and saves a PNG of each on the way.
#   tools/screenshots.sh <build folder> <output folder>     (./dev screenshots runs it on build/default)
set -euo pipefail
build=${1:-build/default}
out=${2:-build/screenshots}
driver="$build/tools/screenshots/velmora-screenshots"
if [ ! -x "$driver" ]; then
  echo "missing $driver: build the project first" >&2
  exit 1
fi
mkdir -p "$out"
rm -f "$out"/*.png
QT_QPA_PLATFORM=xcb xvfb-run --auto-servernum --server-args="-screen 0 1024x700x24" "$driver" "$out"
echo "Screenshots written to $out:"
ls "$out"/*.png
