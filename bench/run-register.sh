#!/usr/bin/env bash
# Times `vornel-invoicing register` over every invoice of the 200,000-row
# benchmark database (4,000 invoices) with a tax rate, due days and a currency
# set: median wall time of RUNS runs, records written, peak memory.
# Usage: bench/run-register.sh [BUILD_DIR] [RUNS]   (after scripts/build.sh test)
set -euo pipefail
build=$(cd "${1:-$(dirname "$0")/../build}" && pwd)
runs=${2:-5}
bin="$build/bin"
database="$build/bench/jobs-200k.mdb"
mkdir -p "$build/bench"
[ -f "$database" ] || "$bin/vornel-benchdb" "$database" >/dev/null
export LC_ALL=C.UTF-8
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# No user settings: the options alone decide.
export XDG_CONFIG_HOME="$work/config"
options=(--tax-rate 19 --due-days 30 --currency EUR --date 2026-01-31)

# A first run reads the file into the page cache; the medians are warm.
"$bin/vornel-invoicing" register "$database" "${options[@]}" -o "$work/register.csv" 2>/dev/null
for _ in $(seq "$runs"); do
    start=$(date +%s%N)
    # The benchmark database's job files exist nowhere: their warnings are not timed output.
    /usr/bin/time -f "%M %U %S" -o "$work/rss" "$bin/vornel-invoicing" register "$database" "${options[@]}" \
        -o "$work/register.csv" --force 2>/dev/null
    end=$(date +%s%N)
    echo $(((end - start) / 1000000)) >>"$work/ms"
    # CPU time of the program and the reader it waited for: steadier than the wall time on a busy machine.
    awk '{ print $1 >> "'"$work/rss-all"'"; printf "%d\n", ($2 + $3) * 1000 >> "'"$work/cpu"'" }' "$work/rss"
done
records=$(($(wc -l <"$work/register.csv") - 1))
median() { sort -n "$1" | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
peak_kib=$(sort -n "$work/rss-all" | tail -1)
echo "register: $records records in $(median "$work/ms") ms wall (median of $runs; $(sort -n "$work/ms" | tr '\n' ' ')ms)," \
    "$(median "$work/cpu") ms CPU, peak RSS $((peak_kib / 1024)) MiB"
