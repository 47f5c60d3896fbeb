#!/usr/bin/env bash
# Plays a game with the keyboard alone, through the X server's own key events, on the display it is given
# (xvfb-run with tools/with-openbox.sh): the menu bar by F10, a new game, the first company placed and opened,
# a second company founded, placed and opened, a construction started, and a save; then reads the save file.
#   KeyboardWalk.sh <velmora program> <velmora-save program> [installed]
# With "installed" the program runs as an installed copy does, from a folder it may write (as root may write
# /usr/games) but without the file that asks for saves beside it: the save must go to the data folder and nothing
# may be written beside the program.
# A failed step leaves keyboard-walk-failure.png (the screen, where ImageMagick is installed) in the working folder.
set -uo pipefail
program=$1
save_tool=$2
installed=${3:-}
work=$(mktemp -d)
game=0
trap '[ "$game" -ne 0 ] && kill "$game" 2>/dev/null; rm -rf "$work"' EXIT

fail() {
  echo "keyboard walk: $*" >&2
  import -window root keyboard-walk-failure.png 2>/dev/null
  exit 1
}

# Waits until a window whose title matches the pattern is on the screen.
await() {
  timeout 20 xdotool search --sync --onlyvisible --name "$1" >/dev/null || fail "no window \"$1\""
  sleep 0.3
}

# Waits until no window whose title matches the pattern is on the screen.
await_gone() {
  for _ in $(seq 100); do
    xdotool search --onlyvisible --name "$1" >/dev/null || return 0
    sleep 0.1
  done
  fail "the window \"$1\" stayed open"
}

# True while the active window is a message box: its title is the program's name, set only as the window
# manager's name (so xdotool search does not see it).
message_active() {
  [ "$(xdotool getactivewindow getwindowname 2>/dev/null)" = Velmora ]
}

# Answers the message box that opens with a key.
answer() {
  for _ in $(seq 200); do
    message_active && break
    sleep 0.1
  done
  message_active || fail "no message box"
  keys "$1"
  for _ in $(seq 100); do
    message_active || return 0
    sleep 0.1
  done
  fail "the message box stayed open"
}

keys() {
  xdotool key --delay 150 "$@"
  sleep 0.3
}

# The game saves beside the program where a file there asks for it, as in the build folder: a copy in a folder of
# its own keeps the build's folder clean.
mkdir "$work/games" "$work/home"
cp "$program" "$work/games/velmora"
if [ -n "$installed" ]; then
  saved="$work/home/.local/share/Velmora/Save.Oxil"
else
  : >"$work/games/SavesBesideProgram"
  saved="$work/games/Save.Oxil"
fi
touch "$work/started"
HOME="$work/home" XDG_DATA_HOME= "$work/games/velmora" &
game=$!
await '^Velmora'

# ファイル by F10, then 新しく始める by its access key; the names, and Enter for 新しく始める！.
keys F10 n
await 'ビルの名前と会社名'
xdotool type --delay 50 Tower
keys Tab
xdotool type --delay 50 Acme
keys Return
await 'テナントを置くことが出来ます'

# The first placement says it cannot be closed (a message box, titled with the program's name); then a room on
# floor 2 and one on floor 3, and 配置完了.
keys Escape
answer Return
keys space Prior space shift+Tab space
await '企業作成完了'
keys Return
await_gone '企業作成完了'

# Paused, so that no event of the weeks comes between the keys.
xdotool search --onlyvisible --name '一時停止中' >/dev/null || keys ctrl+p
await '一時停止中'

# The building window has the keyboard: 会社参入 is the fifth stop after the floor.
keys Tab Tab Tab Tab Tab space
await '^企業作成$'
keys space Return
await 'テナントを置くことが出来ます'
# It opens on the floor the building window showed, where the first company may be: one floor up is free.
keys Prior space shift+Tab shift+Tab space
await '企業作成完了'
keys Return
await_gone '企業作成完了'

# Back on 会社参入: ビルの工事 is the stop before it; Enter starts the construction.
keys shift+Tab space
await '階数を増やす工事'
keys Return
await_gone '階数を増やす工事'

# Saved by Ctrl+S ("保存しますか？" answered by Enter), then quit by Ctrl+Q ("終了しますか？" likewise).
keys ctrl+s
answer Return
[ -f "$saved" ] || fail "nothing was saved in $saved"
keys ctrl+q
answer Return
for _ in $(seq 100); do
  kill -0 "$game" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$game" 2>/dev/null && fail "the game did not quit"
game=0

dump=$("$save_tool" dump "$saved") || fail "the save does not load"
if [ -n "$installed" ]; then
  written=$(find "$work/games" -newer "$work/started" ! -path "$work/games")
  [ -z "$written" ] || fail "an installed copy wrote beside itself: $written"
fi
open=$(grep -c '"Status": 2' <<<"$dump")
[ "$open" -eq 2 ] || fail "$open companies open in the save, not 2"
grep -q '"UnderConstruction": -1' <<<"$dump" || fail "no construction in the save"
echo "keyboard walk: two companies open, a construction under way, saved"
