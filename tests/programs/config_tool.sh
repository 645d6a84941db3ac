#!/usr/bin/env bash
# The configuration tool under Xvfb (1024x768x24), driven with the mouse and keys: the launcher
# appears, a second copy exits at once, Configure opens the settings dialog, the resolution, the
# music volume and the language are changed and saved into orbelune.cfg in the tool's form, and
# Play starts the game, which reads the chosen settings, while the tool ends. Pictures of both
# windows are left in the work folder (launcher.png, settings.png) for a look.
set -euo pipefail
GAME="$1"; BUILD="$2"; SRC="$3"
WORK="$BUILD/test-work/config_tool"
rm -rf "$WORK"; mkdir -p "$WORK/game/lang" "$WORK/second" "$WORK/run"
export XDG_RUNTIME_DIR="$WORK/run"
unset SDL_VIDEODRIVER

source "$SRC/tests/programs/x_server.bash"
TOOL_PID=""
GAME_PID=""
STOP_ON_EXIT=(TOOL_PID GAME_PID)
start_x_server "$WORK" "$SRC"

# The game folder: the archive (with English and Hungarian) and a loose German file.
cd "$WORK/game"
ln -s "$GAME/orbelune.pak" orbelune.pak
printf 'langname=Deutsch\r\n' > lang/lang_deu.txt
"$GAME/orbelune_config" > tool.out 2> tool.err &
TOOL_PID=$!
TITLE='^Orbelune - Config v1\.02$'
LAUNCHER=$(find_window 20 "$TITLE")
[ -n "$LAUNCHER" ] || { echo "no launcher"; cat tool.err; exit 1; }
sleep 0.5
"$WORK/x11_snapshot" "$LAUNCHER" "$WORK/launcher.png"

cd "$WORK/second"
timeout 5 "$GAME/orbelune_config" || { echo "the second copy did not exit at once with 0"; exit 1; }
[ "$(xdotool search --onlyvisible --name "$TITLE" | wc -l)" -eq 1 ] || { echo "two launchers"; exit 1; }
kill -0 "$TOOL_PID"   # the first copy is undisturbed

SETTINGS=$(open_tool_settings "$LAUNCHER" "$TITLE")
[ -n "$SETTINGS" ] || { echo "Configure opened no settings dialog"; exit 1; }
sleep 0.5
"$WORK/x11_snapshot" "$SETTINGS" "$WORK/settings.png"

# Keys, in the dialog's focus order: the resolution list (focused on opening) one up, from
# 1024x768 to 800x600; six steps on to the music slider, five steps right (to 55); two steps on to the
# language list, one down from "english (default)" to "Magyar"; one step on to Save.
xdotool windowfocus --sync "$SETTINGS"
xdotool key --delay 150 Up Tab Tab Tab Tab Tab Tab Right Right Right Right Right Tab Tab Down Tab space
dialog_closed() { ! xdotool search --onlyvisible --name "$TITLE" | grep -q "^$SETTINGS$"; }
wait_until 20 test -s "$WORK/game/orbelune.cfg" || { echo "Save wrote no file"; exit 1; }
wait_until 20 dialog_closed || { echo "Save left the dialog open"; exit 1; }

cd "$WORK/game"
expected=$(printf '%s\n' \
  "// Orbelune - Config v1.02 config file" "" \
  "resolution=800x600" \
  "fullscreen=1" \
  $'vsync=0\t\t\t\t// Wait for Vertical synchronization. (Only in FullScreen mode.)' \
  $'refreshrate=auto\t\t// RefreshRate in Hz (auto = autodetect). (Only in FullScreen mode.)' \
  $'format=32\t\t\t// 16 or 32 bit. (Only in FullScreen mode.)' \
  $'widescreencorrection=0\t\t// For 16:9 monitors. (auto = autodetect) (Only in FullScreen mode.)' "" \
  $'musicvolume=55\t\t\t// 0..100' \
  $'soundvolume=50\t\t\t// 0..100' "" \
  "lang=hun")
[ "$(cat orbelune.cfg)" = "$expected" ] || { echo "orbelune.cfg differs:"; diff <(echo "$expected") orbelune.cfg; exit 1; }

# The tool said nothing on stderr so far (the game it starts writes there too, so check now).
[ ! -s tool.err ] || { echo "the tool wrote to stderr:"; cat tool.err; exit 1; }

# Play: the game starts with the chosen settings, the tool ends.
click_tool_play "$LAUNCHER"
set +e; timeout 20 tail --pid="$TOOL_PID" -f /dev/null; wait "$TOOL_PID"; CODE=$?; set -e
TOOL_PID=""
[ "$CODE" -eq 0 ] || { echo "tool exit code $CODE"; cat tool.err; exit 1; }
GAME_WINDOW=$(find_window 20 '^Orbelune v1\.03$')
[ -n "$GAME_WINDOW" ] || { echo "Play started no game"; exit 1; }
GAME_PID=$(xdotool getwindowpid "$GAME_WINDOW" 2> /dev/null || pgrep -nx orbelune)
mode_logged() { iconv -f CP1250 -t UTF-8 orbelune.log 2> /dev/null | grep "Beállítandó felbontás" >/dev/null; }
wait_until 20 mode_logged || true
iconv -f CP1250 -t UTF-8 orbelune.log | grep "\] Beállítandó felbontás: Felbontás: 800x600@" >/dev/null \
  || { echo "the game did not take the chosen mode"; iconv -f CP1250 -t UTF-8 orbelune.log; exit 1; }
"$WORK/x11_close" "$GAME_WINDOW"
set +e; timeout 20 tail --pid="$GAME_PID" -f /dev/null; set -e
GAME_PID=""
grep -q "^lang=hun$" orbelune.cfg
grep -q "^musicvolume=55" orbelune.cfg
echo "config tool ok"
