#!/usr/bin/env bash
# Runs a command on a Wayland display of its own: weston's headless compositor, a 1280x1024 screen drawn in memory,
# on a socket of its own in a private runtime folder, so that nothing of the desktop it is run from is touched.
#   tools/with-weston.sh [--quiet-stderr] <command> [arguments]
# The command starts once the compositor's socket is there; its exit status is the script's. With --quiet-stderr
# anything the command writes on standard error is shown and fails the run. Without weston the script exits 77,
# the status a test registers as skipped.
set -uo pipefail
quiet_stderr=false
if [ "${1:-}" = --quiet-stderr ]; then
  quiet_stderr=true
  shift
fi
if ! command -v weston >/dev/null; then
  echo "weston is not installed: nothing runs on Wayland" >&2
  exit 77
fi
runtime=$(mktemp -d)
chmod 700 "$runtime"
socket=velmora-test
# --debug offers the screenshooter to clients (weston-screenshooter); pixman draws the screen it takes.
XDG_RUNTIME_DIR=$runtime weston --no-config --backend=headless-backend.so --use-pixman --width=1280 --height=1024 \
  --socket="$socket" --idle-time=0 --debug >"$runtime/weston.log" 2>&1 &
compositor=$!
trap 'kill "$compositor" 2>/dev/null; wait "$compositor" 2>/dev/null; rm -rf "$runtime"' EXIT
for _ in $(seq 200); do
  [ -S "$runtime/$socket" ] && break
  sleep 0.05
done
if [ ! -S "$runtime/$socket" ]; then
  echo "weston did not start:" >&2
  cat "$runtime/weston.log" >&2
  exit 1
fi
export XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=$socket
unset DISPLAY
if ! $quiet_stderr; then
  "$@"
  exit
fi
"$@" 2>"$runtime/stderr"
status=$?
if [ -s "$runtime/stderr" ]; then
  echo "the command wrote on standard error:" >&2
  cat "$runtime/stderr" >&2
  [ "$status" -eq 0 ] && status=1
fi
exit "$status"
