#!/usr/bin/env bash
# Reads a 200 MB job file (2,000,000 lines), a job file with one 64 MB line and
# a 50 MB template with a million placeholders, each in a fresh process, and
# prints the time and the peak memory against the file size. The files are
# generated here and removed afterwards.
# Usage: bench/run-textfiles.sh [BUILD_DIR]   (after scripts/build.sh test)
set -euo pipefail
build=$(cd "${1:-$(dirname "$0")/../build}" && pwd)
[ -x "$build/bin/textfile_bench" ] || {
    echo "missing $build/bin/textfile_bench: build with the benchmarks (bash scripts/build.sh test, or -DVORNEL_BUILD_BENCHMARKS=ON)" >&2
    exit 1
}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/bin/textfile_bench" generate "$work"
"$build/bin/textfile_bench" jobfile "$work/lines-200mb.job"
"$build/bin/textfile_bench" jobfile "$work/longline-64mb.job"
"$build/bin/textfile_bench" template "$work/template-50mb.htm"
