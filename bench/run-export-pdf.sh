#!/usr/bin/env bash
# Times `vornel-invoicing export --all --pdf` on the 200,000-row benchmark
# database: invoices per second over the whole run and after the first PDF
# (the first waits for Chromium to start), and the peak memory of the program
# with its renderer and Chromium's processes together (sum of their PSS).
# Usage: bench/run-export-pdf.sh [BUILD_DIR]   (after scripts/build.sh test)
set -euo pipefail
build=$(cd "${1:-$(dirname "$0")/../build}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/bin/vornel-benchdb" "$work/bench.mdb" >/dev/null
export LC_ALL=en_US.UTF-8
count=$("$build/bin/vornel-invoicing" list "$work/bench.mdb" | wc -l)

# PSS of the process and all its descendants, in KiB: two small processes a
# sample, once a second, so that the sampling hardly slows the run it measures.
tree_pss_kib() {
    local pids
    pids=$(ps -e -o pid=,ppid= | awk -v root="$1" '
        { parent[$1] = $2 }
        END { for (p in parent) { q = p; while (q in parent && q != root && q > 1) q = parent[q]; if (q == root) print p } }')
    [ -n "$pids" ] || { echo 0; return; }
    awk '/^Pss:/ { total += $2 } END { print total + 0 }' $(printf '/proc/%s/smaps_rollup ' $pids) 2>/dev/null || echo 0
}

start=$(date +%s.%N)
"$build/bin/vornel-invoicing" export "$work/bench.mdb" --all -d "$work/out" --pdf >/dev/null 2>"$work/err" &
pid=$!
peak=0
while kill -0 "$pid" 2>/dev/null; do
    pss=$(tree_pss_kib "$pid")
    [ "$pss" -gt "$peak" ] && peak=$pss
    sleep 1
done
wait "$pid" || true
end=$(date +%s.%N)
tail -n 1 "$work/err"
# The files' own times: the first PDF waits for Chromium to start, the rest show the pace.
find "$work/out" -name 'invoice-*.pdf' -printf '%T@\n' | sort -n | awk -v s="$start" -v e="$end" -v total="$count" -v pss="$peak" '
    NR == 1 { first = $1 } { last = $1; n = NR }
    END {
        printf "%d of %d invoices in %.1f s = %.1f invoices/s; first PDF after %.2f s, then %.1f invoices/s\n",
            n, total, e - s, n / (e - s), first - s, (n - 1) / (last - first)
        printf "peak memory, program + renderer + Chromium (PSS, sampled each second): %.0f MiB\n", pss / 1024 }'
