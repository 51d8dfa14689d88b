#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash tests/crosscheck/install.sh
# Warnings fail the build here, so none slips in unnoticed.
bash scripts/build.sh -DVORNEL_WERROR=ON
cd build
ctest --output-on-failure -j"$(nproc)"
