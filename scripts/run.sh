#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program on the bundled sample.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "run.sh: no display found (DISPLAY is not set); start it in a desktop session or under xvfb-run." >&2
    exit 1
fi
# The Open dialog starts in the current folder, which holds the sample database.
cd build/sample
exec ../bin/vornel-invoicing "$@"
