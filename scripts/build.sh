#!/usr/bin/env bash
# Configures and builds into build/ (Release with debug info); arguments go
# to the configure step (e.g. -DVORNEL_WERROR=ON) and stay in build/'s cache.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build build -j"$(nproc)"
