#!/bin/sh
# Runs the job database benchmark on the 200,000-row database, writing the
# database first when it is missing.
# Usage: bench/run-jobdb.sh [BUILD_DIR] [INVOICES]
set -eu
build=${1:-build}
invoices=${2:-40}
bin="$build/bin"
for tool in jobdb_bench vornel-mdb-reader vornel-benchdb; do
    if [ ! -x "$bin/$tool" ]; then
        echo "missing $bin/$tool: build with the benchmarks (bash scripts/build.sh test, or -DVORNEL_BUILD_BENCHMARKS=ON)" >&2
        exit 1
    fi
done
command -v mdb-export >/dev/null || { echo "mdb-export not found (mdbtools)" >&2; exit 1; }
database="$build/bench/jobs-200k.mdb"
mkdir -p "$build/bench"
if [ ! -f "$database" ]; then
    "$bin/vornel-benchdb" "$database"
fi
"$bin/jobdb_bench" "$database" "$invoices"
