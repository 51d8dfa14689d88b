#!/usr/bin/env bash
# Start-up check: `vornel-invoicing list` on the sample database and the
# window's start-up (bench/startup_bench.cpp, offscreen), median of 20 runs
# each, and whether the program links any of WebEngine (it must not: the PDF
# renderer is a program of its own).
# Usage: bench/run-startup.sh [BUILD_DIR]   (after scripts/build.sh test)
set -euo pipefail
build=$(cd "${1:-$(dirname "$0")/../build}" && pwd)
[ -x "$build/bin/startup_bench" ] || {
    echo "missing $build/bin/startup_bench: build with the benchmarks (bash scripts/build.sh test, or -DVORNEL_BUILD_BENCHMARKS=ON)" >&2
    exit 1
}
runs=20
median_ms() { # command...
    # A run that fails would time nothing.
    "$@" >/dev/null 2>&1 || { echo "failed: $*" >&2; exit 1; }
    local times=()
    for _ in $(seq "$runs"); do
        local start end
        start=$(date +%s%N)
        "$@" >/dev/null 2>&1
        end=$(date +%s%N)
        times+=($(((end - start) / 1000)))
    done
    printf '%s\n' "${times[@]}" | sort -n | awk '{ a[NR] = $1 } END { printf "%.1f ms (min %.1f, max %.1f)", a[int((NR + 1) / 2)] / 1000, a[1] / 1000, a[NR] / 1000 }'
}
echo "list:           $(median_ms "$build/bin/vornel-invoicing" list "$build/sample/jobs.mdb")"
echo "window start:   $(QT_QPA_PLATFORM=offscreen median_ms "$build/bin/startup_bench")"
echo "WebEngine/Pdf libraries linked by vornel-invoicing: $(ldd "$build/bin/vornel-invoicing" | grep -c -E 'WebEngine|Qt6Pdf' || true)"
