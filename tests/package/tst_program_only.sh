#!/usr/bin/env bash
# Configures the program alone, as a packager would (no tests, no sample), with
# Qt Test put out of reach: that must work, and must leave out every test, tool
# and benchmark. The same with the tests on must fail, which shows that Qt Test
# really was out of reach.
# usage: tst_program_only.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
no_qt_test=(-G "Unix Makefiles" -DCMAKE_DISABLE_FIND_PACKAGE_Qt6Test=ON)

cmake -S "$source_dir" -B "$work/program" -DBUILD_TESTING=OFF -DVORNEL_BUILD_SAMPLE=OFF "${no_qt_test[@]}" \
    >"$work/program.log" 2>&1 || {
    cat "$work/program.log"
    fail "the program alone does not configure without Qt Test"
}
targets="$(cmake --build "$work/program" --target help | sed -n 's/^\.\.\. //p')"
for wanted in vornel-invoicing vornel-mdb-reader vornel-pdf-renderer; do
    grep -qx "$wanted" <<<"$targets" || fail "$wanted is not built"
done
for unwanted in tst_platform jetwriter vornel-mdbwriter vornel-benchdb vornel-mdb-dump \
    vornel-mdb-reader-faults report_bench vornel-sample; do
    if grep -qx "$unwanted" <<<"$targets"; then
        fail "$unwanted is built without the tests"
    fi
done
[ -f "$work/program/CPackConfig.cmake" ] || fail "no package configuration"

if cmake -S "$source_dir" -B "$work/tests" -DBUILD_TESTING=ON "${no_qt_test[@]}" >"$work/tests.log" 2>&1; then
    fail "the tests configured with Qt Test out of reach: the check above proves nothing"
fi
grep -q "Qt6Test" "$work/tests.log" || fail "the tests failed to configure for another reason: $(tail -5 "$work/tests.log")"
echo "the program configures without Qt Test; $(wc -l <<<"$targets") targets"
