#!/usr/bin/env bash
# The headless programs need no desktop: orbelune-autoplay and orbelune-pak link no SDL, Vorbis,
# Ogg, GL, EGL, Wayland, X11 or GTK library, so balance sweeps run on machines without them.
set -euo pipefail
GAME="$1"
status=0
for program in orbelune-autoplay orbelune-pak; do
  libraries=$(ldd "$GAME/$program")
  desktop=$(grep -iE 'sdl|vorbis|ogg|libgl|egl|wayland|x11|xcb|gtk|gdk|pulse|asound' <<< "$libraries" || true)
  if [ -n "$desktop" ]; then
    echo "$program links desktop libraries:"
    echo "$desktop"
    status=1
  fi
done
[ "$status" -eq 0 ] && echo "headless programs link no desktop library"
exit "$status"
