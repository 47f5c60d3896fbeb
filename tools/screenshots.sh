#!/usr/bin/env bash
# Plays a game through every window of the game under a virtual X server of 1280 x 1024 with a window manager
# (openbox) and saves a PNG of each on the way, in Japanese (into ja/) and in English (into en/), each once at the
# normal size and once more at a scale factor of 2, as on a high-DPI screen (into ja/scale-2/, en/scale-2/), and once
# more at the normal size under a dark desktop palette (into ja/dark/, en/dark/), where every text must still read.
#   tools/screenshots.sh <build folder> <output folder>     (./dev screenshots runs it on build/default)
set -euo pipefail
build=${1:-build/default}
out=${2:-build/screenshots}
driver="$build/tools/screenshots/velmora-screenshots"
if [ ! -x "$driver" ]; then
  echo "missing $driver: build the project first" >&2
  exit 1
fi
with_openbox="$(dirname "$0")/with-openbox.sh"
for language in ja en; do
  folder="$out/$language"
  mkdir -p "$folder" "$folder/scale-2" "$folder/dark"
  rm -f "$folder"/*.png "$folder"/scale-2/*.png "$folder"/dark/*.png
  QT_QPA_PLATFORM=xcb xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24" \
    "$with_openbox" "$driver" "$folder" --language "$language"
  # Twice the pixels on a screen twice as large, so the windows stand as they do at the normal size.
  QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=2 xvfb-run --auto-servernum --server-args="-screen 0 2560x2048x24" \
    "$with_openbox" "$driver" "$folder/scale-2" --language "$language"
  QT_QPA_PLATFORM=xcb xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24" \
    "$with_openbox" "$driver" "$folder/dark" --language "$language" --palette dark
done
echo "Screenshots written to $out/ja and $out/en (and scale-2/ and dark/ in each):"
ls "$out"/ja/*.png "$out"/en/*.png
