#!/usr/bin/env bash
# export --all of the 4,000-invoice benchmark database as e-invoices (CII
# XRechnung, UBL Peppol) side by side with the HTML export, all with the same
# invoice settings and customers, so every invoice is a valid e-invoice.
# Prints the median wall time of each and the ratio XML / HTML.
# Usage: bench/run-export-xml.sh [BUILD_DIR] [RUNS]   (after scripts/build.sh test)
set -euo pipefail
build=$(cd "${1:-$(dirname "$0")/../build}" && pwd)
runs=${2:-3}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LC_ALL=C.UTF-8
# The user's own settings stay out of it.
export XDG_CONFIG_HOME="$work/config"

# The benchmark database with its job files' paths leading into $work/jobs
# (it names /tmp/vornel-bench/jobs/job-N.txt, which nothing writes): the same
# rows in the same order, written again; the work dates are left out.
"$build/bin/vornel-benchdb" "$work/original.mdb" >/dev/null
"$build/bin/vornel-mdb-dump" "$work/original.mdb" Vornel | awk -v jobs="$work/jobs" -F '\t' '
    BEGIN { OFS = "\t"; print "@format V2000"; print "@table Vornel"
            print "ID:AUTONUMBER:PK\tInvoiceID:LONG\tService1:TEXT(255)\tTimeSpent:TEXT(50)\tPrice:TEXT(50)\tPath:TEXT(255)\tCustomer:TEXT(255)" }
    NR > 2 { sub(/.*\//, jobs "/", $6); print $1, $2, $3, $4, $5, $6, $7 }' > "$work/bench.txt"
"$build/bin/vornel-mdbwriter" "$work/bench.txt" "$work/bench.mdb" >/dev/null
mkdir -p "$work/jobs"
awk 'BEGIN { for (n = 1; n <= 130; n++) printf "%s\r\n", (n == 119 ? "Harbour Cafe GmbH" : n == 120 ? "Hafenstrasse 3" : n == 121 ? "20457 Hamburg" : n == 129 ? "040 555 0100" : "job line " n) }' \
    > "$work/job.template"
for ((i = 1001; i <= 5000; i++)); do cp "$work/job.template" "$work/jobs/job-$i.txt"; done

program="$work/program"
mkdir -p "$program"
cp "$build/bin/vornel-invoicing" "$build/bin/vornel-mdb-reader" "$build/bin/invoice.htm" "$program/"
printf 'Vornel Beratung GmbH\r\n+49 30 1234567\r\nHauptstrasse 5\r\n10115 Berlin\r\n\r\n' > "$program/xpn.onq"
cat > "$program/invoice.ini" <<'INI'
[Seller]
VatId=DE123456789
Email=rechnung@vornel.example
Country=DE
Contact=Anna Vornel
[Payment]
IBAN=DE89370400440532013000
BIC=COBADEFFXXX
DueDays=14
[Invoice]
Currency=EUR
TaxRate=19
INI
printf 'Name,Country,VatId,Email,BuyerReference\r\nHarbour Cafe GmbH,DE,DE987654321,einkauf@harbour.example,04011000-12345-67\r\n' \
    > "$program/customers.csv"

count=$("$program/vornel-invoicing" list "$work/bench.mdb" | wc -l)
# Every invoice must be written in each format, or the times compare nothing.
time_export() { # name, extension, options...
    local name=$1 extension=$2
    shift 2
    for ((run = 1; run <= runs; run++)); do
        rm -rf "$work/out"
        local start end
        start=$(date +%s.%N)
        "$program/vornel-invoicing" export "$work/bench.mdb" --all -d "$work/out" "$@" \
            >/dev/null 2>"$work/err" || { echo "$name failed:" >&2; tail -3 "$work/err" >&2; exit 1; }
        end=$(date +%s.%N)
        written=$(find "$work/out" -name "invoice-*.$extension" | wc -l)
        [ "$written" -eq "$count" ] || { echo "$name wrote $written of $count" >&2; exit 1; }
        echo "$end - $start" | bc
    done | sort -n | awk -v name="$name" -v n="$count" '{ t[NR] = $1 } END { m = t[int((NR + 1) / 2)]; printf "%s %.3f\n", name, m; printf "%-24s %d invoices, median %.2f s = %.0f invoices/s\n", name, n, m, n / m > "/dev/stderr" }'
}
{
    time_export html htm --html
    time_export cii-xrechnung xml --format cii --profile xrechnung
    time_export ubl-peppol xml --format ubl --profile peppol
} > "$work/times"
awk '{ t[$1] = $2 } END {
    printf "ratio CII XRechnung / HTML: %.2f\n", t["cii-xrechnung"] / t["html"]
    printf "ratio UBL Peppol / HTML:    %.2f\n", t["ubl-peppol"] / t["html"] }' "$work/times"
