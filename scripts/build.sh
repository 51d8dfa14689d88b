#!/usr/bin/env bash
# Configures and builds with a preset of CMakePresets.json: `default` (the
# program and its sample, in build/) unless one is named. Further arguments go
# to the configure step (e.g. -DVORNEL_BUILD_BENCHMARKS=ON) and stay in the
# build folder's cache.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-default}
shift $(($# > 0 ? 1 : 0))
cmake --preset "$preset" "$@" >/dev/null
cmake --build --preset "$preset" -j"$(nproc)"
