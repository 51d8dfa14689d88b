#!/usr/bin/env python3
"""Compares the job database reader with reference dumps.

usage: compare-dumps.py DUMPER FOLDER

FOLDER holds database files, each with FILE.summary.json (its tables) and one
FILE.TABLE.tsv per table, made by an independent Jet library. DUMPER is
vornel-mdb-dump. Prints each table that reads differently, then a count.
Doubles compare as doubles, singles after rounding to 32 bits, decimals as
decimals; columns whose values the dumps leave out are skipped."""
import decimal
import json
import pathlib
import struct
import subprocess
import sys

SKIPPED = {"COMPLEX_TYPE", "UNSUPPORTED_FIXEDLEN", "UNSUPPORTED_VARLEN"}


def same(kind, ours, theirs):
    if ours == theirs:
        return True
    if ours == "\\N" or theirs == "\\N":
        return False
    try:
        if kind == "DOUBLE":
            return float(ours) == float(theirs)
        if kind == "FLOAT":
            single = lambda text: struct.unpack("f", struct.pack("f", float(text)))[0]
            return single(ours) == single(theirs)
        if kind in ("NUMERIC", "MONEY"):
            return decimal.Decimal(ours) == decimal.Decimal(theirs)
    except (ValueError, decimal.InvalidOperation, OverflowError):
        return False
    return False


def compare(dumper, database, table, expected_path):
    run = subprocess.run([dumper, str(database), table], capture_output=True, timeout=120)
    if run.returncode != 0:
        return "fails: " + run.stderr.decode(errors="replace").strip()
    ours = run.stdout.decode("utf-8", errors="replace").split("\n")
    theirs = expected_path.read_text(encoding="utf-8").split("\n")
    if ours[:1] != theirs[:1]:
        return "columns differ: %r / %r" % (ours[:1], theirs[:1])
    kinds = theirs[1].split("\t")
    if ours[1] != theirs[1]:
        return "types differ: %s / %s" % (ours[1], theirs[1])
    if len(ours) != len(theirs):
        return "%d rows, expected %d" % (len(ours) - 3, len(theirs) - 3)
    for number, (mine, other) in enumerate(zip(ours[2:], theirs[2:]), start=1):
        a, b = mine.split("\t"), other.split("\t")
        for kind, x, y, name in zip(kinds, a, b, theirs[0].split("\t")):
            if kind not in SKIPPED and not same(kind, x, y):
                return "row %d, column %s: %r, expected %r" % (number, name, x[:80], y[:80])
    return None


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    dumper, folder = sys.argv[1], pathlib.Path(sys.argv[2])
    matched = total = 0
    for summary_path in sorted(folder.rglob("*.summary.json")):
        summary = json.loads(summary_path.read_text(encoding="utf-8"))
        database = summary_path.parent / summary["file"]
        for table in summary["tables"]:
            total += 1
            problem = compare(dumper, database, table["name"], summary_path.parent / table["tsv"])
            if problem:
                print("%s %s: %s" % (database.relative_to(folder), table["name"], problem))
            else:
                matched += 1
    print("%d of %d tables match" % (matched, total))
    return 0 if matched == total else 1


if __name__ == "__main__":
    sys.exit(main())
