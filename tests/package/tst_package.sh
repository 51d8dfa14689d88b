#!/usr/bin/env bash
# Builds the Debian package from a built tree and checks it the way a user's
# machine gets it: unpacked into a temporary root (never installed), its file
# list and control fields, the validators Debian and the desktops use, and
# the unpacked program run on the sample database.
# usage: tst_package.sh BUILD_DIR SOURCE_DIR VERSION
set -euo pipefail
build="$(cd "$1" && pwd)"
source_dir="$(cd "$2" && pwd)"
version="$3"
here="$source_dir/tests/package"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export LC_ALL=C.UTF-8

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# cpack runs the install rules into a staging folder of its own under $work.
if ! (cd "$build" && cpack -G DEB -B "$work/out") >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log" >&2
    echo "FAIL: cpack" >&2
    exit 1
fi
deb="$work/out/vornel-invoicing_${version}_$(dpkg --print-architecture).deb"
if [ ! -f "$deb" ]; then
    echo "FAIL: no $(basename "$deb") among: $(ls "$work/out")" >&2
    exit 1
fi
echo "built $(basename "$deb") ($(stat -c %s "$deb") bytes)"

root="$work/root"
dpkg-deb -x "$deb" "$root"

# Exactly the expected files and links, nothing of the build tree.
(cd "$root" && find . ! -type d \( -type l -printf '%p -> %l\n' -o -printf '%p\n' \) | LC_ALL=C sort) >"$work/files"
diff -u "$here/files.txt" "$work/files" >&2 || fail "file list differs from tests/package/files.txt (- expected, + packaged)"
if grep -rlF "$build" "$root" >"$work/buildpaths"; then
    fail "files naming the build folder $build: $(tr '\n' ' ' <"$work/buildpaths")"
fi
if dpkg-deb -c "$deb" | awk '$2 != "root/root"' | grep .; then
    fail "entries not owned by root"
fi
for program in vornel-invoicing vornel-mdb-reader; do
    [ "$(stat -c %a "$root/usr/lib/vornel-invoicing/$program")" = 755 ] || fail "$program is not mode 755"
done
for sample in xpn.onq invoice.htm invoice.ini; do
    cmp -s "$source_dir/examples/$sample" "$root/etc/vornel-invoicing/$sample" ||
        fail "/etc/vornel-invoicing/$sample is not the sample from examples/"
done

# Control fields.
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = vornel-invoicing ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version), project version $version"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture: $(field Architecture)"
[ "$(field Section)" = utils ] || fail "Section: $(field Section)"
[ "$(field Priority)" = optional ] || fail "Priority: $(field Priority)"
[[ "$(field Maintainer)" =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]] || fail "Maintainer: $(field Maintainer)"
description="$(field Description)"
[ -n "$(head -n 1 <<<"$description")" ] || fail "no short description"
[ "$(wc -l <<<"$description")" -ge 4 ] || fail "long description shorter than three lines"
depends="$(dpkg-deb -I "$deb" | sed -n 's/^ Depends: //p')"
echo "Depends: $depends"
depends_names="$(tr ',|' '\n\n' <<<"$depends" | sed 's/^ *//; s/[ (].*//')"
for library in libqt6core6 libqt6gui6 libqt6widgets6 libmdb3 qt6-qpa-plugins libqt6webenginecore6 libqt6webenginecore6-bin libc6 libstdc++6; do
    grep -qxF "$library" <<<"$depends_names" || fail "Depends lacks $library"
done
expected_conffiles="$(printf '/etc/vornel-invoicing/%s\n' invoice.htm invoice.ini xpn.onq)"
[ "$(dpkg-deb -I "$deb" conffiles | LC_ALL=C sort)" = "$expected_conffiles" ] ||
    fail "conffiles: $(dpkg-deb -I "$deb" conffiles | tr '\n' ' ')"

# The version stands in three more places; each must name this release.
zcat "$root/usr/share/doc/vornel-invoicing/changelog.gz" >"$work/changelog"
[ "$(dpkg-parsechangelog -l "$work/changelog" -S Version)" = "$version" ] ||
    fail "packaging/debian/changelog does not start with $version"
metainfo="$root/usr/share/metainfo/com.vornel.Invoicing.metainfo.xml"
[ "$(grep -o '<release version="[^"]*"' "$metainfo" | head -n 1)" = "<release version=\"$version\"" ] ||
    fail "the newest release of the AppStream metadata is not $version"
zgrep -q "^\.TH .* \"vornel\\\\-invoicing $version\"" "$root/usr/share/man/man1/vornel-invoicing.1.gz" ||
    fail "the manual page does not name version $version"

# The validators.
desktop-file-validate "$root/usr/share/applications/com.vornel.Invoicing.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"
man_warnings="$(MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z \
    "$root/usr/share/man/man1/vornel-invoicing.1.gz" 2>&1 >/dev/null)"
[ -z "$man_warnings" ] || fail "man reports: $man_warnings"
# Lintian unpacks and runs every check on the package: bounded, since a slow
# machine must not hold the test run for ever.
status=0
timeout 300 lintian --fail-on error --display-level '>=warning' "$deb" >"$work/lintian" 2>&1 || status=$?
cat "$work/lintian"
[ "$status" -eq 0 ] || fail "lintian (status $status; 124 is a timeout)"

# The unpacked program, through the link on the PATH, from a folder of its
# own: it finds its reader beside its real file.
program="$root/usr/bin/vornel-invoicing"
[ "$(cd "$work" && "$program" --version)" = "vornel-invoicing $version" ] || fail "--version"
sample="$build/sample/jobs.mdb"
expected_list="$("$build/bin/vornel-invoicing" list "$sample")"
if listed="$(cd "$work" && "$program" list "$sample")"; then
    [ -n "$listed" ] && [ "$listed" = "$expected_list" ] ||
        fail "list on the sample printed '$listed', the build's program '$expected_list'"
else
    fail "list on the sample failed"
fi

if [ "$failures" -gt 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "package checks passed"
