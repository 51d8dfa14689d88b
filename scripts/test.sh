#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash tests/crosscheck/install.sh
# The test preset: tests and benchmarks too, and warnings fail the build, so
# none slips in unnoticed.
bash scripts/build.sh test
ctest --preset test -j"$(nproc)"
