#!/usr/bin/env bash
# Installs the pinned independent reader used by the cross-check test.
# Does nothing when the pinned version is already installed.
set -euo pipefail
cd "$(dirname "$0")"
wanted=$(node -p 'require("./package.json").dependencies["mdb-reader"]')
installed=$(node -p 'require("./node_modules/mdb-reader/package.json").version' 2>/dev/null || true)
if [ "$wanted" = "$installed" ]; then
    exit 0
fi
npm ci --no-audit --no-fund --loglevel=error
