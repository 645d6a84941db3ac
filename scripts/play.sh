#!/usr/bin/env bash
# Builds Orbelune and starts the game from its game folder (build/game).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
build_orbelune
cd "$BUILD/game"
exec ./orbelune
