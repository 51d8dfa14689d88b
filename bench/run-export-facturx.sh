#!/usr/bin/env bash
# What the hybrid PDF (--facturx: PDF/A-3 with the invoice's CII XML inside)
# adds to a single PDF export, whole process: the sample's first invoice
# exported with --pdf, then the same with --facturx, alternated, with the
# example e-invoice settings. Prints the median wall time of each (of RUNS)
# and the difference.
# Usage: bench/run-export-facturx.sh [BUILD_DIR] [RUNS]   (after scripts/build.sh test)
set -euo pipefail
build=$(cd "${1:-$(dirname "$0")/../build}" && pwd)
runs=${2:-5}
program="$build/bin/vornel-invoicing"
database="$build/sample/jobs.mdb"
settings="$build/sample/e-invoice/invoice.ini"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LC_ALL=C.UTF-8
# The user's own settings stay out of it.
export XDG_CONFIG_HOME="$work/config"
invoice=$("$program" list "$database" | head -n 1)

export_ms() {
    local start end
    start=$(date +%s%N)
    "$program" export "$database" "$invoice" -o "$work/x.pdf" --pdf --force --settings "$settings" "$@"
    end=$(date +%s%N)
    echo $(((end - start) / 1000000))
}

# One of each first, so that both timed series find the program, the renderer
# and Chromium in the page cache.
export_ms >/dev/null
export_ms --facturx >/dev/null
for _ in $(seq "$runs"); do
    export_ms >>"$work/pdf"
    export_ms --facturx >>"$work/facturx"
done
median() { sort -n "$1" | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
pdf=$(median "$work/pdf")
facturx=$(median "$work/facturx")
echo "invoice $invoice, median of $runs, whole process:"
echo "  --pdf:           $pdf ms ($(sort -n "$work/pdf" | tr '\n' ' ')ms)"
echo "  --pdf --facturx: $facturx ms ($(sort -n "$work/facturx" | tr '\n' ' ')ms)"
echo "  the hybrid adds $((facturx - pdf)) ms"
