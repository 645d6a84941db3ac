#!/usr/bin/env bash
# orbelune-datagen: a second run gives byte-identical files to the build's data tree, and a
# text source with a character Windows-1250 lacks fails the run, naming the file and line.
set -euo pipefail
GAME="$1"; BUILD="$2"; SRC="$3"
GEN="$GAME/orbelune-datagen"
WORK="$BUILD/test-work/datagen_tree"
rm -rf "$WORK"; mkdir -p "$WORK"
cd "$WORK"

# A stale file in the generator's folders is removed by a full run.
mkdir -p again/gfx
printf 'old' > again/gfx/stale.png
"$GEN" --assets "$SRC/assets" again > /dev/null
diff -r "$BUILD/data" again
echo "second run identical"

mkdir -p bad/lang bad/text
printf 'ok=1\nprice=5 \xe2\x82\xa9\n' > bad/lang/lang_x.txt   # the won sign, U+20A9
set +e
"$GEN" --assets bad --only "text files" out > log.txt 2>&1
code=$?
set -e
if [ "$code" -ne 1 ]; then echo "expected exit 1, got $code"; cat log.txt; exit 1; fi
grep -q "bad/lang/lang_x.txt:2: character U+20A9" log.txt || { cat log.txt; exit 1; }
[ ! -e out/lang/lang_x.txt ] || { echo "a failed run wrote its output"; exit 1; }

# A good source converts.
mkdir -p good/lang
printf 'name=T\xc3\xbck\xc3\xb6r\n' > good/lang/lang_x.txt
"$GEN" --assets good --only "text files" out2 > /dev/null
printf 'name=T\xfck\xf6r\n' | cmp - out2/lang/lang_x.txt
# The contact sheet: one PNG of every picture generated; bad arguments exit 2.
"$GEN" --assets "$SRC/assets" --only cursor --contact-sheet sheet.png > /dev/null
[ "$(head -c 8 sheet.png | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ] || { echo "no PNG sheet"; exit 1; }
set +e
"$GEN" --bogus out3 > /dev/null 2>&1; code=$?
set -e
[ "$code" -eq 2 ] || { echo "expected exit 2 for a bad option, got $code"; exit 1; }
# The sound sheet and the sounds to listen to: one PNG, and a wave file of every sound made.
"$GEN" --assets "$SRC/assets" --only "sounds interface" --sound-sheet sounds.png --listen wavs > /dev/null
[ "$(head -c 8 sounds.png | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ] || { echo "no PNG sound sheet"; exit 1; }
[ "$(head -c 4 wavs/sfx/click_button.wav)" = "RIFF" ] || { echo "no wave file"; exit 1; }
[ "$(ls wavs/sfx | wc -l)" -eq 7 ] || { echo "not every sound as a wave file"; ls wavs/sfx; exit 1; }
echo "datagen tree ok"
