#!/usr/bin/env bash
# Times `vornel-invoicing export --all` on the 200,000-row benchmark database:
# invoices per second and the peak memory of the program and its reader.
# Usage: bench/run-export.sh [BUILD_DIR]   (after scripts/build.sh test)
set -euo pipefail
build=$(cd "${1:-$(dirname "$0")/../build}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/bin/vornel-benchdb" "$work/bench.mdb" >/dev/null
echo "database: $(stat -c %s "$work/bench.mdb") bytes"
export LC_ALL=en_US.UTF-8
count=$("$build/bin/vornel-invoicing" list "$work/bench.mdb" | wc -l)
for run in 1 2 3; do
    rm -rf "$work/out"
    start=$(date +%s.%N)
    /usr/bin/time -f "%M" -o "$work/rss" "$build/bin/vornel-invoicing" export "$work/bench.mdb" --all -d "$work/out" >/dev/null
    end=$(date +%s.%N)
    written=$(find "$work/out" -name 'invoice-*.htm' | wc -l)
    awk -v s="$start" -v e="$end" -v n="$written" -v total="$count" -v rss="$(cat "$work/rss")" \
        'BEGIN { t = e - s; printf "run: %d of %d invoices in %.2f s = %.0f invoices/s, peak RSS %.1f MiB\n", n, total, t, n / t, rss / 1024 }'
done
