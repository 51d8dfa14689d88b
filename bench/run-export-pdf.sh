#!/usr/bin/env bash
# Times `vornel-invoicing export --all --pdf` on the 200,000-row benchmark
# database: invoices per second over the whole run and after the first PDF
# (the first waits for Chromium to start), and the peak memory of the program
# with its renderer and Chromium's processes together (sum of their PSS,
# sampled every 0.2 s).
# Usage: bench/run-export-pdf.sh [BUILD_DIR]   (after scripts/build.sh)
set -euo pipefail
build=$(cd "${1:-$(dirname "$0")/../build}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/bin/vornel-benchdb" "$work/bench.mdb" >/dev/null
export LC_ALL=en_US.UTF-8
count=$("$build/bin/vornel-invoicing" list "$work/bench.mdb" | wc -l)

tree_pss_kib() { # pid: PSS of the process and all its descendants
    local pids=("$1") all=() total=0
    while [ ${#pids[@]} -gt 0 ]; do
        all+=("${pids[@]}")
        local next=()
        for p in "${pids[@]}"; do
            next+=($(cat /proc/"$p"/task/*/children 2>/dev/null || true))
        done
        pids=("${next[@]}")
    done
    for p in "${all[@]}"; do
        total=$((total + $(awk '/^Pss:/ { print $2 }' /proc/"$p"/smaps_rollup 2>/dev/null || echo 0)))
    done
    echo "$total"
}

start=$(date +%s.%N)
"$build/bin/vornel-invoicing" export "$work/bench.mdb" --all -d "$work/out" --pdf >/dev/null 2>"$work/err" &
pid=$!
first="" peak=0
while kill -0 "$pid" 2>/dev/null; do
    if [ -z "$first" ] && [ -n "$(ls -A "$work/out" 2>/dev/null | grep -m1 '\.pdf$')" ]; then
        first=$(date +%s.%N)
    fi
    pss=$(tree_pss_kib "$pid")
    [ "$pss" -gt "$peak" ] && peak=$pss
    sleep 0.2
done
wait "$pid" || true
end=$(date +%s.%N)
written=$(find "$work/out" -name 'invoice-*.pdf' | wc -l)
tail -n 1 "$work/err"
awk -v s="$start" -v f="${first:-$start}" -v e="$end" -v n="$written" -v total="$count" -v pss="$peak" 'BEGIN {
    printf "%d of %d invoices in %.1f s = %.1f invoices/s; first PDF after %.2f s, then %.1f invoices/s\n",
        n, total, e - s, n / (e - s), f - s, (n - 1) / (e - f)
    printf "peak memory, program + renderer + Chromium (PSS): %.0f MiB\n", pss / 1024 }'
