#!/usr/bin/env bash
# export --all of 4,000 invoices whose job files are named by Windows paths
# that need the case-insensitive search (C:\VORNEL\JOBS\JOB-N.JOB for
# jobs/job-N.job beside the database, in a folder of 4,000 job files), side by
# side with the same export where the paths are the exact Linux paths.
# Prints the median wall time of each and their ratio (Windows / Linux).
# Usage: bench/run-jobpaths.sh [BUILD_DIR] [RUNS]   (after scripts/build.sh test)
set -euo pipefail
build=$(cd "${1:-$(dirname "$0")/../build}" && pwd)
runs=${2:-5}
invoices=4000
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LC_ALL=C.UTF-8

# One job file, 130 lines, customer on line 119 and phone on line 129.
awk 'BEGIN { for (n = 1; n <= 130; n++) printf "%s\r\n", (n == 119 ? "Customer" : n == 129 ? "555-0100" : "job line " n) }' \
    > "$work/job.template"

for kind in linux windows; do
    mkdir -p "$work/$kind/jobs"
    for ((i = 1; i <= invoices; i++)); do
        cp "$work/job.template" "$work/$kind/jobs/job-$i.job"
    done
    awk -v kind="$kind" -v dir="$work/$kind" -v n="$invoices" 'BEGIN {
        print "@format V2000"; print "@table Vornel"
        print "ID:AUTONUMBER:PK\tInvoiceID:LONG\tService1:TEXT(255)\tTimeSpent:TEXT(50)\tPrice:TEXT(50)\tPath:TEXT(255)"
        id = 0
        for (i = 1; i <= n; i++) {
            path = kind == "linux" ? dir "/jobs/job-" i ".job" : "C:\\\\VORNEL\\\\JOBS\\\\JOB-" i ".JOB"
            for (s = 1; s <= 3; s++)
                printf "%d\t%d\tService %d\t1.5\t40\t%s\n", ++id, 1000 + i, s, path
        }
    }' > "$work/$kind.txt"
    "$build/bin/vornel-mdbwriter" "$work/$kind.txt" "$work/$kind/jobs.mdb" >/dev/null
done

# Both databases fill every Sold To block before anything is timed.
for kind in linux windows; do
    "$build/bin/vornel-invoicing" export "$work/$kind/jobs.mdb" 1001 -o - | grep -q "Customer" ||
        { echo "$kind: the job file was not found" >&2; exit 1; }
done

time_export() { # kind -> seconds
    rm -rf "$work/out"
    local start end
    start=$(date +%s.%N)
    "$build/bin/vornel-invoicing" export "$work/$1/jobs.mdb" --all -d "$work/out" 2>/dev/null
    end=$(date +%s.%N)
    [ "$(grep -l "Customer" "$work/out"/invoice-*.htm | wc -l)" -eq "$invoices" ] ||
        { echo "$1: not every invoice has its customer" >&2; exit 1; }
    awk -v s="$start" -v e="$end" 'BEGIN { printf "%.3f\n", e - s }'
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }

: > "$work/linux.times"
: > "$work/windows.times"
time_export linux >/dev/null # warm-up
for ((r = 1; r <= runs; r++)); do
    time_export linux >> "$work/linux.times"
    time_export windows >> "$work/windows.times"
done
linux=$(median < "$work/linux.times")
windows=$(median < "$work/windows.times")
echo "export --all, $invoices invoices, median of $runs runs:"
echo "  exact Linux paths:               $linux s"
echo "  Windows paths, case-insensitive: $windows s"
awk -v w="$windows" -v l="$linux" 'BEGIN { printf "  ratio Windows / Linux: %.3f\n", w / l }'
