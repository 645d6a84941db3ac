#!/usr/bin/env bash
# The Debian package: CPack's DEB generator packs the build's install rules into
# orbelune_VERSION_amd64.deb (section games, the version the game prints and dist/changelog
# begins with, dependencies found by dpkg-shlibdeps) holding the programs, the archive, the
# desktop entries, the icons, the AppStream file, the manual pages, the copyright file and the
# changelog; lintian finds no error and no warning in it. Unpacked with dpkg-deb -x into a
# scratch root: orbelune-autoplay, run from an empty folder, finds the packed archive by itself
# and plays the game the build's tool plays; the game started as its desktop entry says, in a
# window under Xvfb, shows its title screen from the packed archive and writes only into the
# per-user folders. The title picture is left in the work folder.
set -euo pipefail
GAME="$1"; BUILD="$2"; SRC="$3"
WORK="$BUILD/test-work/deb_package"
rm -rf "$WORK"; mkdir -p "$WORK/run" "$WORK/home" "$WORK/empty"
export XDG_RUNTIME_DIR="$WORK/run" HOME="$WORK/home" XDG_DATA_HOME="$WORK/xdg-data"
unset XDG_CONFIG_HOME SDL_VIDEODRIVER
fail() { echo "FAIL: $*" >&2; exit 1; }
for tool in cpack dpkg-deb dpkg-shlibdeps lintian appstreamcli; do
  command -v $tool > /dev/null || fail "$tool is missing (run scripts/setup.sh)"
done

cpack --config "$BUILD/CPackConfig.cmake" -G DEB -B "$WORK/pkg" > "$WORK/cpack.log" || fail "cpack: $(cat "$WORK/cpack.log")"
VERSION=$("$GAME/orbelune" --version | sed -n 's/^Orbelune //p')
DEB="$WORK/pkg/orbelune_${VERSION}_amd64.deb"
[ -f "$DEB" ] || fail "no $DEB: $(ls "$WORK/pkg")"
[ "$(dpkg-parsechangelog -l "$SRC/dist/changelog" -S Version)" = "$VERSION" ] || fail "dist/changelog does not begin with $VERSION"

field() { dpkg-deb -f "$DEB" "$1"; }
[ "$(field Package)" = orbelune ] || fail "package name $(field Package)"
[ "$(field Version)" = "$VERSION" ] || fail "version $(field Version), the game says $VERSION"
[ "$(field Section)" = games ] || fail "section $(field Section)"
DEPENDS=$(field Depends)
for library in libsdl2-2.0-0 libsdl2-image-2.0-0 libvorbisfile3 libgtk-3-0 libc6; do
  grep -q "\b$library\b" <<< "$DEPENDS" || fail "no dependency on $library: $DEPENDS"
done

dpkg-deb -c "$DEB" | awk '{print $6}' | sed 's|^\./|/|' > "$WORK/contents.txt"
for file in /usr/bin/orbelune /usr/bin/orbelune_config /usr/bin/orbelune-autoplay \
            /usr/share/orbelune/orbelune.pak \
            /usr/share/applications/orbelune.desktop /usr/share/applications/orbelune-config.desktop \
            /usr/share/icons/hicolor/256x256/apps/orbelune.png /usr/share/icons/hicolor/16x16/apps/orbelune-config.png \
            /usr/share/metainfo/org.orbelune.orbelune.metainfo.xml \
            /usr/share/man/man6/orbelune.6.gz /usr/share/man/man6/orbelune_config.6.gz \
            /usr/share/man/man6/orbelune-autoplay.6.gz \
            /usr/share/doc/orbelune/copyright /usr/share/doc/orbelune/changelog.gz; do
  grep -qx "$file" "$WORK/contents.txt" || fail "$file is not in the package"
done

# Errors and warnings both fail: a warning that has to stay gets an override with its reason.
lintian --fail-on error,warning "$DEB" > "$WORK/lintian.txt" 2> "$WORK/lintian.err" \
  || fail "lintian: $(cat "$WORK/lintian.txt" "$WORK/lintian.err")"

ROOT="$WORK/root"
dpkg-deb -x "$DEB" "$ROOT"
cmp "$ROOT/usr/share/orbelune/orbelune.pak" "$GAME/orbelune.pak" || fail "the packed archive differs"
AS_VALIDATE_NONET=1 appstreamcli validate --pedantic "$ROOT/usr/share/metainfo/org.orbelune.orbelune.metainfo.xml" \
  > "$WORK/appstream.txt" || fail "appstreamcli: $(cat "$WORK/appstream.txt")"
"$ROOT/usr/bin/orbelune_config" --version | grep -qx "Orbelune Config [0-9.]*" || fail "the packed tool's --version"

# The packed autoplay tool from an empty folder, without --data, against the build's own.
untimed() { sed -E 's/"wall_us":[0-9]+,"ai_us":[0-9]+,//'; }
ARGS=(--players 3 --size small --seed 11 --max-turns 40)
(cd "$WORK/empty" && "$ROOT/usr/bin/orbelune-autoplay" "${ARGS[@]}") > "$WORK/packed.json" \
  || fail "the packed orbelune-autoplay ended with $?"
"$GAME/orbelune-autoplay" "${ARGS[@]}" > "$WORK/built.json"
[ "$(untimed < "$WORK/packed.json")" = "$(untimed < "$WORK/built.json")" ] \
  || fail "the packed tool played another game: $(cat "$WORK/packed.json")"

# The desktop entry's command, found through PATH in the unpacked root, in a window this time.
source "$SRC/tests/programs/x_server.bash"
start_x_server "$WORK" "$SRC"
EXEC=$(sed -n 's/^Exec=//p' "$ROOT/usr/share/applications/orbelune.desktop")
[ "$EXEC" = orbelune ] || fail "the desktop entry starts '$EXEC'"
printf 'until scene 100\nexpect scene 100\nwait 100\nshot title.png\n' > "$WORK/title.txt"
(cd "$WORK/empty" && PATH="$ROOT/usr/bin:$PATH" $EXEC --windowed --script "$WORK/title.txt" --shots "$WORK") \
  > "$WORK/game.out" 2> "$WORK/game.err" || fail "the packed game failed: $(cat "$WORK/game.err")"
[ -s "$WORK/title.png" ] || fail "no title picture"
LOG="$XDG_DATA_HOME/orbelune/orbelune.log"
[ -s "$LOG" ] || fail "no log in \$XDG_DATA_HOME/orbelune"
iconv -f CP1250 -t UTF-8 "$LOG" > "$WORK/log.txt"
grep -q "'gfx\\\\kurzor.png' fájl beolvasása. \[#*\]$" "$WORK/log.txt" || fail "the archive was not read"
[ -s "$HOME/.config/orbelune/orbelune.cfg" ] || fail "no settings in ~/.config/orbelune"
[ -z "$(ls -A "$WORK/empty")" ] || fail "the packed programs wrote into the working folder: $(ls -A "$WORK/empty")"
echo "deb_package ok: $(du -k "$DEB" | cut -f1) KiB"
