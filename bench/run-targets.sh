#!/usr/bin/env bash
# The job database targets side by side, in one run: a cold `list` and a cold
# `show` of one invoice (whole processes) against `mdb-export` of the same
# table, alternated, medians of RUNS runs and their ratios; the warm report;
# `export --all` in invoices per second; peak memory against the file size.
# Usage: bench/run-targets.sh [BUILD_DIR] [RUNS]   (after scripts/build.sh test)
set -euo pipefail
build=$(cd "${1:-$(dirname "$0")/../build}" && pwd)
runs=${2:-7}
bin="$build/bin"
database="$build/bench/jobs-200k.mdb"
mkdir -p "$build/bench"
[ -f "$database" ] || "$bin/vornel-benchdb" "$database" >/dev/null
command -v mdb-export >/dev/null || { echo "mdb-export not found (mdbtools)" >&2; exit 1; }
export LC_ALL=C.UTF-8
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
invoice=$("$bin/vornel-invoicing" list "$database" | sed -n '2000p')

# LABEL COMMAND... : microseconds of one run, output discarded: the wall time, and
# on a second line the CPU time of the process and the children it waited for
# (steadier than the wall time on a busy machine).
seconds() {
    local label=$1 start end
    shift
    start=$(date +%s%N)
    /usr/bin/time -f "%U %S" -o "$work/cpu" "$@" >/dev/null
    end=$(date +%s%N)
    echo $(((end - start) / 1000)) >>"$work/$label"
    awk '{ printf "%d\n", ($1 + $2) * 1e6 }' "$work/cpu" >>"$work/$label-cpu"
}
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

for _ in $(seq "$runs"); do
    seconds export mdb-export "$database" Vornel
    seconds list "$bin/vornel-invoicing" list "$database"
    seconds show "$bin/vornel-invoicing" show "$database" "$invoice"
done
export_us=$(median <"$work/export"); list_us=$(median <"$work/list"); show_us=$(median <"$work/show")
size=$(stat -c %s "$database")
echo "database: $size bytes, 200,000 rows; medians of $runs alternated runs"
awk -v e="$export_us" -v l="$list_us" -v s="$show_us" 'BEGIN {
    printf "mdb-export Vornel:        %7.1f ms\n", e / 1000
    printf "vornel-invoicing list:    %7.1f ms  = %.2fx mdb-export (target 0.25x)\n", l / 1000, l / e
    printf "vornel-invoicing show:    %7.1f ms  = %.2fx mdb-export (target 0.30x)\n", s / 1000, s / e }'
export_cpu=$(median <"$work/export-cpu"); list_cpu=$(median <"$work/list-cpu"); show_cpu=$(median <"$work/show-cpu")
awk -v e="$export_cpu" -v l="$list_cpu" -v s="$show_cpu" 'BEGIN {
    printf "CPU time: mdb-export %.1f ms, list %.1f ms = %.2fx, show %.1f ms = %.2fx\n", e / 1000, l / 1000, l / e, s / 1000, s / e }'

for command in list show; do
    if [ "$command" = list ]; then args=(list "$database"); else args=(show "$database" "$invoice"); fi
    /usr/bin/time -f "%M" -o "$work/rss" "$bin/vornel-invoicing" "${args[@]}" >/dev/null
    awk -v k="$(cat "$work/rss")" -v f="$size" -v c="$command" \
        'BEGIN { printf "peak memory of %s:      %6.1f MiB = %.2fx the file (target 1.5x)\n", c, k / 1024, k * 1024 / f }'
done

"$bin/report_bench" "$database" | sed 's/^/report_bench: /'

rm -rf "$work/out"
start=$(date +%s%N)
/usr/bin/time -f "%M" -o "$work/rss" "$bin/vornel-invoicing" export "$database" --all -d "$work/out" >/dev/null 2>&1
end=$(date +%s%N)
written=$(find "$work/out" -name 'invoice-*' | wc -l)
awk -v s="$start" -v e="$end" -v n="$written" -v k="$(cat "$work/rss")" -v f="$size" 'BEGIN {
    t = (e - s) / 1e9
    printf "export --all: %d invoices in %.2f s = %.0f invoices/s (target 1,000), peak memory %.1f MiB = %.2fx the file\n",
        n, t, n / t, k / 1024, k * 1024 / f }'
