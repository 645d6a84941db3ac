#!/usr/bin/env bash
# Installing: `cmake --install` into a scratch prefix puts the programs, the archive, the desktop
# entries with their icons and the AppStream file in place, and both validators accept them.
# --help and --version answer without a window or a log, an unknown option ends with code 2.
# Then the prefix is moved (the programs find their data from their own place) and, under Xvfb
# with HOME and XDG_DATA_HOME in the work folder: the installed game, run from an empty folder
# with --windowed, reads the archive of PREFIX/share/orbelune and writes its settings into
# ~/.config/orbelune (keeping full screen there) and its log and profile into
# $XDG_DATA_HOME/orbelune; the installed tool lists the archive's languages, saves Hungarian into
# that same settings file, and its Play starts the installed game, which reads it. Pictures of
# the installed game's title screen and of the tool's launcher are left in the work folder.
set -euo pipefail
GAME="$1"; BUILD="$2"; SRC="$3"
WORK="$BUILD/test-work/install"
rm -rf "$WORK"; mkdir -p "$WORK/run" "$WORK/home" "$WORK/empty"
export XDG_RUNTIME_DIR="$WORK/run" HOME="$WORK/home" XDG_DATA_HOME="$WORK/xdg-data"
unset XDG_CONFIG_HOME
unset SDL_VIDEODRIVER
fail() { echo "$*"; exit 1; }

cmake --install "$BUILD" --prefix "$WORK/prefix" > "$WORK/install.log"
P="$WORK/prefix"
for f in bin/orbelune bin/orbelune_config bin/orbelune-autoplay; do [ -x "$P/$f" ] || fail "$f is not installed"; done
cmp "$P/share/orbelune/orbelune.pak" "$GAME/orbelune.pak" || fail "the archive differs"
META="$P/share/metainfo/org.orbelune.orbelune.metainfo.xml"
appstreamcli validate --no-net "$META" || fail "the metainfo file is refused"
for entry in orbelune orbelune-config; do
  desktop="$P/share/applications/$entry.desktop"
  desktop-file-validate "$desktop" || fail "$entry.desktop is refused"
  exe=$(sed -n 's/^Exec=//p' "$desktop")
  [ -x "$P/bin/$exe" ] || fail "$entry.desktop starts $exe, which is not installed"
  icon=$(sed -n 's/^Icon=//p' "$desktop")
  for size in 16 24 32 48 64 128 256; do
    png="$P/share/icons/hicolor/${size}x${size}/apps/$icon.png"
    [ -s "$png" ] || fail "no $png"
    # The PNG header holds the width and the height as big-endian numbers at bytes 16 and 20.
    dims=$(od -An -tu1 -j16 -N8 "$png" | awk '{print $3*256+$4 "x" $7*256+$8}')
    [ "$dims" = "${size}x${size}" ] || fail "$png is $dims"
  done
done
grep -q "<launchable type=\"desktop-id\">orbelune.desktop</launchable>" "$META" || fail "no launchable"

# The command line, from an empty folder: nothing may be written anywhere.
cd "$WORK/empty"
"$P/bin/orbelune" --version > out.txt; grep -qx "Orbelune 1.03" out.txt || fail "--version: $(cat out.txt)"
"$P/bin/orbelune" --help > out.txt; grep -q -- "--windowed" out.txt || fail "--help: $(cat out.txt)"
"$P/bin/orbelune_config" --version > out.txt; grep -qx "Orbelune Config 1.02" out.txt || fail "tool --version"
"$P/bin/orbelune_config" -h > out.txt; grep -q "^Usage: orbelune_config" out.txt || fail "tool --help"
set +e; "$P/bin/orbelune" --windowd > out.txt 2> err.txt; CODE=$?; set -e
[ "$CODE" -eq 2 ] || fail "an unknown option ended with $CODE"
grep -q "^orbelune: unknown option '--windowd'" err.txt || fail "stderr: $(cat err.txt)"
[ ! -s out.txt ] || fail "an unknown option printed on stdout"
rm out.txt err.txt
for dir in "$WORK/empty" "$WORK/home"; do [ -z "$(ls -A "$dir")" ] || fail "the answers wrote into $dir"; done
[ ! -e "$XDG_DATA_HOME" ] || fail "the answers made the data folder"

# A moved prefix still finds its data.
mv "$WORK/prefix" "$WORK/moved"
P="$WORK/moved"

source "$SRC/tests/programs/x_server.bash"
TOOL_PID=""
GAME_PID=""
STOP_ON_EXIT=(TOOL_PID GAME_PID)
start_x_server "$WORK" "$SRC"

printf 'until scene 100\nexpect scene 100\nwait 150\nshot title.png\n' > "$WORK/title.txt"
"$P/bin/orbelune" --windowed --script "$WORK/title.txt" --shots "$WORK" > "$WORK/game.out" 2> "$WORK/game.err" \
  || fail "the installed game failed: $(cat "$WORK/game.err")"
CFG="$HOME/.config/orbelune/orbelune.cfg"
USERDIR="$XDG_DATA_HOME/orbelune"
[ -s "$CFG" ] || fail "no settings in ~/.config/orbelune"
grep -qx "fullscreen=1" "$CFG" || fail "--windowed changed the settings file"
[ -s "$USERDIR/orbelune.log" ] || fail "no log in \$XDG_DATA_HOME/orbelune"
[ -s "$USERDIR/profile.dat" ] || fail "no profile in \$XDG_DATA_HOME/orbelune"
[ -z "$(ls -A "$WORK/empty")" ] || fail "the game wrote into its working folder: $(ls -A "$WORK/empty")"
iconv -f CP1250 -t UTF-8 "$USERDIR/orbelune.log" > "$WORK/log.txt"
grep -q "'gfx\\\\kurzor.png' fájl beolvasása. \[#*\]$" "$WORK/log.txt" || fail "the archive was not read"
grep -q "Ablakos mód" "$WORK/log.txt" || fail "--windowed gave no window"

# The tool: Configure, the language list down from "english (default)" to "Magyar" (the archive's
# only other language), Save; then Play.
"$P/bin/orbelune_config" > "$WORK/tool.out" 2> "$WORK/tool.err" &
TOOL_PID=$!
TITLE='^Orbelune - Config v1\.02$'
LAUNCHER=$(find_window 20 "$TITLE")
[ -n "$LAUNCHER" ] || fail "no launcher: $(cat "$WORK/tool.err")"
sleep 0.5
"$WORK/x11_snapshot" "$LAUNCHER" "$WORK/launcher.png"  # left for a look: the installed picture
SETTINGS=$(open_tool_settings "$LAUNCHER" "$TITLE")
[ -n "$SETTINGS" ] || fail "Configure opened no settings dialog"
sleep 0.5
xdotool windowfocus --sync "$SETTINGS"
xdotool key --delay 150 Tab Tab Tab Tab Tab Tab Tab Tab Down Tab space
tool_saved() { grep -q "^// Orbelune - Config v1.02 config file" "$CFG" && grep -qx "lang=hun" "$CFG"; }
wait_until 20 tool_saved || fail "the tool saved no Hungarian into ~/.config/orbelune: $(cat "$CFG")"

click_tool_play "$LAUNCHER"
set +e; timeout 20 tail --pid="$TOOL_PID" -f /dev/null; wait "$TOOL_PID"; CODE=$?; set -e
TOOL_PID=""
[ "$CODE" -eq 0 ] || fail "tool exit code $CODE: $(cat "$WORK/tool.err")"
GAME_WINDOW=$(find_window 20 '^Orbelune v1\.03$')
[ -n "$GAME_WINDOW" ] || fail "Play started no game"
GAME_PID=$(xdotool getwindowpid "$GAME_WINDOW" 2> /dev/null || pgrep -nx orbelune)
hungarian_read() { iconv -f CP1250 -t UTF-8 "$USERDIR/orbelune.log" 2> /dev/null | grep "'lang\\\\lang_hun.txt' fájl" >/dev/null; }
wait_until 20 hungarian_read || fail "the game started by the tool did not read Hungarian"
"$WORK/x11_close" "$GAME_WINDOW"
set +e; timeout 20 tail --pid="$GAME_PID" -f /dev/null; set -e
GAME_PID=""
grep -q "^// Orbelune v1.03 config file" "$CFG" || fail "the game did not write the tool's settings file"
grep -qx "lang=hun" "$CFG" || fail "the game lost the tool's language"
[ -z "$(ls -A "$WORK/empty")" ] || fail "the tool or its game wrote into the working folder: $(ls -A "$WORK/empty")"
echo "install ok"
