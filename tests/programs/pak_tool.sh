#!/usr/bin/env bash
# orbelune-pak: build, list and extract give back the same bytes and backslash names;
# broken archives are refused with exit code 2.
set -euo pipefail
GAME="$1"; BUILD="$2"
PAK="$GAME/orbelune-pak"
WORK="$BUILD/test-work/pak_tool"
rm -rf "$WORK"; mkdir -p "$WORK/src/gfx/planets" "$WORK/src/text"
cd "$WORK"
printf 'hello\n' > src/text/a.txt
head -c 100000 /dev/urandom > src/gfx/planets/big.png
: > src/gfx/empty.bin
printf 'top' > src/top.cfg

"$PAK" build src out.pak
"$PAK" list out.pak > list.txt
cat > want.txt <<'LIST'
gfx\empty.bin 0
gfx\planets\big.png 100000
text\a.txt 6
top.cfg 3
LIST
diff want.txt list.txt
"$PAK" extract out.pak back
diff -r src back

# The same folder gives the same archive bytes.
"$PAK" build src again.pak
cmp out.pak again.pak

expect_exit() {
  local want=$1; shift
  set +e; "$@" > /dev/null 2> err.txt; local got=$?; set -e
  if [ "$got" -ne "$want" ]; then echo "expected exit $want, got $got: $*"; cat err.txt; exit 1; fi
}
head -c 20 out.pak > truncated.pak
expect_exit 2 "$PAK" list truncated.pak
grep -q "truncated or malformed" err.txt
printf 'NOPE' > magic.pak
expect_exit 2 "$PAK" list magic.pak
: > empty.pak
expect_exit 2 "$PAK" extract empty.pak x
expect_exit 2 "$PAK" list missing.pak
expect_exit 2 "$PAK" frobnicate

# Entry names that would write outside the target folder are refused before anything is written:
# the name "ab\cd.txt" of a one-file archive is patched (names are stored scrambled).
mkdir -p one/ab && printf 'evil' > one/ab/cd.txt
"$PAK" build one one.pak
for bad in '..\cd.txt' '\b\cd.txt' 'a:\cd.txt'; do
  BAD="$bad" perl -0777 -pe '
    for my $k (0 .. 255) {
      my ($from, $to) = map { join "", map { chr(ord($_) ^ $k) } split //, $_ } ("ab\\cd.txt", $ENV{BAD});
      last if s/\Q$from\E/$to/;
    }' one.pak > bad.pak
  ! cmp -s one.pak bad.pak || { echo "could not patch the name to $bad"; exit 1; }
  rm -rf inside; mkdir inside
  expect_exit 2 "$PAK" extract bad.pak inside/x
  grep -q "refusing entry name" err.txt
  [ ! -e cd.txt ] && [ ! -e inside/cd.txt ] && [ ! -e inside/x/cd.txt ] || { echo "extracted $bad"; exit 1; }
done
echo "pak tool ok"
