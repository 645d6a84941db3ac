#!/usr/bin/env bash
# The manual pages in dist/man: mandoc's lint and groff's warnings find nothing in them, each has
# the sections a player looks for, and every option a program's --help prints is in its page's
# OPTIONS section, so that the help and the page cannot drift apart.
set -euo pipefail
GAME="$1"; SRC="$3"
fail() { echo "FAIL: $*" >&2; exit 1; }
command -v mandoc > /dev/null || fail "mandoc is missing (run scripts/setup.sh)"

for program in orbelune orbelune_config orbelune-autoplay; do
  page="$SRC/dist/man/$program.6"
  [ -f "$page" ] || fail "no page $page"
  lint=$(mandoc -T lint "$page" 2>&1) || fail "mandoc -T lint $program.6: $lint"
  [ -z "$lint" ] || fail "mandoc -T lint $program.6: $lint"
  warnings=$(groff -man -ww -z "$page" 2>&1) || fail "groff $program.6: $warnings"
  [ -z "$warnings" ] || fail "groff $program.6: $warnings"

  # The page as text (mandoc breaks no word), its OPTIONS section alone.
  text=$(mandoc -T ascii -O width=200 "$page" | col -b)
  for section in NAME SYNOPSIS DESCRIPTION OPTIONS FILES ENVIRONMENT "EXIT STATUS" EXAMPLES "SEE ALSO"; do
    grep -qx "$section" <<< "$text" || fail "$program.6 has no $section section"
  done
  options=$(sed -n '/^OPTIONS$/,/^[A-Z]/p' <<< "$text")
  help=$("$GAME/$program" --help) || fail "$program --help exit $?"
  listed=$(grep -oE '(^|[][ |,])--?[a-zA-Z][-a-zA-Z]*' <<< "$help" | sed -E 's/^[][ |,]//' | sort -u)
  [ -n "$listed" ] || fail "$program --help names no option"
  for option in $listed; do
    grep -qE "^ +(.*, )?$option( |,|$)" <<< "$options" || fail "$program.6 does not describe $option"
  done
done
echo "man_pages ok"
