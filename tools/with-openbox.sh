#!/usr/bin/env bash
# Runs a command under the openbox window manager on the X display it is given (xvfb-run gives one), so that
# windows get frames, are placed and stacked as on a desktop: tools/with-openbox.sh <command> [arguments]
# The command starts once openbox manages the screen; its exit status is the script's.
set -uo pipefail
ready=$(mktemp -u)
openbox --sm-disable --startup "touch $ready" >/dev/null 2>&1 &
wm=$!
trap 'kill "$wm" 2>/dev/null; rm -f "$ready"' EXIT
for _ in $(seq 200); do
  [ -e "$ready" ] && break
  sleep 0.05
done
if [ ! -e "$ready" ]; then
  echo "openbox did not start" >&2
  exit 1
fi
"$@"
