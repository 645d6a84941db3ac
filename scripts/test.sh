#!/usr/bin/env bash
# Builds Orbelune with its tests and runs the whole test suite; ends with CTest's summary.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
build_orbelune -DORBELUNE_TESTS=ON
cd "$BUILD"
ctest --output-on-failure --parallel "$(nproc)" --timeout 900
