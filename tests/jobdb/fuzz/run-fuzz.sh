#!/usr/bin/env bash
# Builds the reader's fuzz target with clang's libFuzzer and runs it for a
# bounded time on a seed corpus of files our writer makes.
# usage: run-fuzz.sh BUILD_DIR SECONDS
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source_dir="$(cd "$here/../../.." && pwd)"
build="$(cd "$1" && pwd)"
seconds="$2"
work="$build/fuzz"
mkdir -p "$work/corpus" "$work/findings"

reader="$source_dir/src/jobdb/reader"
clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
    -I"$reader" -I"$source_dir/src/jobdb" \
    "$here/fuzz_rows.cpp" "$reader/jetpages.cpp" "$reader/rowdecoder.cpp" "$reader/jetvalues.cpp" \
    -o "$work/fuzz_rows"

# Seeds: every format the writer knows, with long values, moved and deleted rows.
for seed in "$here"/seeds/*.txt; do
    name="$(basename "$seed" .txt)"
    [ -f "$work/corpus/$name.mdb" ] || "$build/bin/vornel-mdbwriter" "$seed" "$work/corpus/$name.mdb"
done
# Inputs that once failed stay in the corpus.
cp "$here"/findings/* "$work/corpus/" 2>/dev/null || true

"$work/fuzz_rows" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=262144 \
    -artifact_prefix="$work/findings/" -print_final_stats=1 "$work/corpus"
