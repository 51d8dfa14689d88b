#!/usr/bin/env bash
# Builds one of the reader's fuzz targets with clang's libFuzzer and runs it
# for a bounded time on a seed corpus of files our writer makes.
# usage: run-fuzz.sh BUILD_DIR SECONDS [rows|file]
#   rows: the page walk and the row decoding on a file image (fuzz_rows.cpp)
#   file: the reader's whole path on a whole file, libmdb included (fuzz_file.cpp)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source_dir="$(cd "$here/../../.." && pwd)"
build="$(cd "$1" && pwd)"
seconds="$2"
target="${3:-rows}"
work="$build/fuzz"
corpus="$work/corpus-$target"
mkdir -p "$corpus" "$work/findings"

reader="$source_dir/src/jobdb/reader"
flags=(-std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined
       -I"$source_dir/src")
case "$target" in
rows)
    clang++ "${flags[@]}" "$here/fuzz_rows.cpp" "$reader/jetpages.cpp" "$reader/rowdecoder.cpp" \
        "$reader/jetvalues.cpp" -o "$work/fuzz_rows"
    ;;
file)
    # shellcheck disable=SC2046
    clang++ "${flags[@]}" $(pkg-config --cflags libmdb) "$here/fuzz_file.cpp" "$reader/framewriter.cpp" \
        "$reader/jetfile.cpp" "$reader/jetpages.cpp" "$reader/jetvalues.cpp" "$reader/rowdecoder.cpp" \
        "$reader/tablereader.cpp" $(pkg-config --libs libmdb) -o "$work/fuzz_file"
    ;;
*)
    echo "run-fuzz.sh: unknown target $target (rows or file)" >&2
    exit 2
    ;;
esac

# Seeds: every format the writer knows, with long values, moved and deleted rows.
for seed in "$here"/seeds/*.txt; do
    name="$(basename "$seed" .txt)"
    [ -f "$corpus/$name.mdb" ] || "$build/bin/vornel-mdbwriter" "$seed" "$corpus/$name.mdb"
done
# Inputs that once failed stay in the corpus.
cp "$here"/findings/* "$corpus/" 2>/dev/null || true

options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=262144
         -artifact_prefix="$work/findings/$target-" -print_final_stats=1)
if [ "$target" = file ]; then
    # libmdb prints its complaints about a damaged file; the tokens
    # help the mutations reach the catalog's properties and long values.
    options+=(-close_fd_mask=3 -dict="$here/fuzz_file.dict")
fi
"$work/fuzz_$target" "${options[@]}" "$corpus"
