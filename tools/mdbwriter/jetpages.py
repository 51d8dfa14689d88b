#!/usr/bin/env python3
"""Shows how a Jet 3 / Jet 4 / ACE file stores a table's rows, for checking
what vornel-mdbwriter writes against files Access made.

    jetpages.py FILE [TABLE...]       every user table, or the ones named

For each table: its definition (column numbers, fixed offsets, variable
indexes), every row slot of its data pages with the slot's flags, and the live
rows in physical order: data pages by ascending page number, slots 0, 1, 2...,
a moved row (0x4000 pointer) read through its pointer at the pointer's place,
deleted (0xC000) and moved-data-only (0x8000) slots skipped. It also names the
0x8000 slots no pointer leads to and checks the stored row count.
"""
import struct
import sys

OFFSET_MASK = 0x1FFF


def rc4(key, data):
    state = list(range(256))
    j = 0
    for i in range(256):
        j = (j + state[i] + key[i % len(key)]) & 0xFF
        state[i], state[j] = state[j], state[i]
    out = bytearray()
    i = j = 0
    for byte in data:
        i = (i + 1) & 0xFF
        j = (j + state[i]) & 0xFF
        state[i], state[j] = state[j], state[i]
        out.append(byte ^ state[(state[i] + state[j]) & 0xFF])
    return bytes(out)


class Format:
    def __init__(self, version):
        self.version = version
        self.jet3 = version == 0
        if self.jet3:
            self.page_size = 2048
            self.row_count = 8
            self.tdef = dict(rows=12, auto=16, type=20, max_cols=21, var_cols=23, cols=25, idx=27,
                             real_idx=31, usage=35, free=39, cols_start=43, ridx_size=8, col_size=18)
            self.col = dict(num=1, var=3, rownum=5, flags=13, fixed=14, length=16, prec=11, scale=12)
        else:
            self.page_size = 4096
            self.row_count = 12
            self.tdef = dict(rows=16, auto=20, type=40, max_cols=41, var_cols=43, cols=45, idx=47,
                             real_idx=51, usage=55, free=59, cols_start=63, ridx_size=12, col_size=25)
            self.col = dict(num=5, var=7, rownum=9, flags=15, fixed=21, length=23, prec=11, scale=12)


class Column:
    pass


class Table:
    pass


def u16(data, at):
    return struct.unpack_from("<H", data, at)[0]


def u32(data, at):
    return struct.unpack_from("<I", data, at)[0]


class JetFile:
    def __init__(self, path):
        with open(path, "rb") as f:
            self.data = f.read()
        self.fmt = Format(self.data[0x14])
        self.header = rc4(bytes([0xC7, 0xDA, 0x39, 0x6B]),
                          self.data[0x18:0x18 + (126 if self.fmt.jet3 else 128)])

    def page(self, number):
        size = self.fmt.page_size
        if (number + 1) * size > len(self.data):
            raise ValueError("page %d is beyond the file" % number)
        return self.data[number * size:(number + 1) * size]

    def page_count(self):
        return len(self.data) // self.fmt.page_size

    # Slots of a data page: (offset word, start, end).
    def slots(self, page):
        count = u16(page, self.fmt.row_count)
        result = []
        for slot in range(count):
            word = u16(page, self.fmt.row_count + 2 + 2 * slot)
            end = self.fmt.page_size if slot == 0 else u16(page, self.fmt.row_count + 2 * slot) & OFFSET_MASK
            result.append((word, word & OFFSET_MASK, end))
        return result

    def definition(self, number):
        # A definition may continue on further pages (each with an 8-byte header).
        page = self.page(number)
        if page[0] != 0x02:
            raise ValueError("page %d is not a table definition" % number)
        data = bytearray(page)
        next_page = u32(page, 4)
        while next_page:
            more = self.page(next_page)
            data += more[8:]
            next_page = u32(more, 4)
        return bytes(data)

    def read_table(self, number, name):
        fmt = self.fmt
        t = fmt.tdef
        c = fmt.col
        d = self.definition(number)
        table = Table()
        table.name = name
        table.page = number
        table.stored_rows = u32(d, t["rows"])
        table.next_auto = u32(d, t["auto"])
        table.type = d[t["type"]]
        table.max_cols = u16(d, t["max_cols"])
        table.var_cols = u16(d, t["var_cols"])
        table.num_cols = u16(d, t["cols"])
        table.real_idx = u32(d, t["real_idx"])
        table.usage = u32(d, t["usage"])
        at = t["cols_start"] + table.real_idx * t["ridx_size"]
        columns = []
        for _ in range(table.num_cols):
            e = d[at:at + t["col_size"]]
            col = Column()
            col.type = e[0]
            col.num = u16(e, c["num"])
            col.var = u16(e, c["var"])
            col.rownum = u16(e, c["rownum"])
            col.flags = e[c["flags"]]
            col.fixed = bool(col.flags & 0x01)
            col.fixed_offset = u16(e, c["fixed"])
            col.length = u16(e, c["length"])
            col.prec = e[c["prec"]]
            col.scale = e[c["scale"]]
            col.entry = e
            columns.append(col)
            at += t["col_size"]
        for col in columns:
            if fmt.jet3:
                size = d[at]
                col.name = d[at + 1:at + 1 + size].decode("cp1252", "replace")
                at += 1 + size
            else:
                size = u16(d, at)
                col.name = d[at + 2:at + 2 + size].decode("utf-16-le", "replace")
                at += 2 + size
        table.columns = sorted(columns, key=lambda col: col.num)
        return table

    def data_pages(self, table_page):
        return [n for n in range(self.page_count())
                if self.page(n)[0] == 0x01 and self.page(n)[4:8] == struct.pack("<I", table_page)]

    def usage_map_pages(self, table):
        pointer = table.usage
        page = self.page(pointer >> 8)
        slots = self.slots(page)
        row = pointer & 0xFF
        word, start, end = slots[row]
        data = page[start:end]
        pages = []
        if data[0] == 0:
            first = u32(data, 1)
            for i, byte in enumerate(data[5:]):
                for bit in range(8):
                    if byte & (1 << bit):
                        pages.append(first + 8 * i + bit)
        else:
            for index in range((len(data) - 1) // 4):
                bitmap_page = u32(data, 1 + 4 * index)
                if not bitmap_page:
                    continue
                bitmap = self.page(bitmap_page)
                for i, byte in enumerate(bitmap[4:]):
                    for bit in range(8):
                        if byte & (1 << bit):
                            pages.append(index * (self.fmt.page_size - 4) * 8 + 8 * i + bit)
        return pages

    # ---- values -------------------------------------------------------
    def text(self, raw):
        if self.fmt.jet3:
            return raw.decode("cp1252", "replace")
        if raw[:2] == b"\xff\xfe":
            out = []
            compressed = True
            i = 2
            while i < len(raw):
                if raw[i] == 0:
                    compressed = not compressed
                    i += 1
                    continue
                if compressed:
                    out.append(chr(raw[i]))
                    i += 1
                else:
                    out.append(raw[i:i + 2].decode("utf-16-le", "replace"))
                    i += 2
            return "".join(out)
        return raw.decode("utf-16-le", "replace")

    def long_value(self, field):
        length = u32(field, 0) & 0x3FFFFFFF
        kind = field[3] & 0xC0
        if kind == 0x80:
            return field[12:12 + length]
        pointer = u32(field, 4)
        out = bytearray()
        while pointer and len(out) < length:
            page = self.page(pointer >> 8)
            word, start, end = self.slots(page)[pointer & 0xFF]
            if kind == 0x40:
                return page[start:end][:length]
            out += page[start + 4:end]
            pointer = u32(page, start)
        return bytes(out[:length])

    def value(self, col, raw, present):
        t = col.type
        if t == 0x01:
            return "1" if present else "0"
        if not present:
            return "\\N"
        if t == 0x02:
            return str(raw[0])
        if t == 0x03:
            return str(struct.unpack("<h", raw[:2])[0])
        if t == 0x04:
            return str(struct.unpack("<i", raw[:4])[0])
        if t == 0x05:
            v = struct.unpack("<q", raw[:8])[0]
            sign = "-" if v < 0 else ""
            v = abs(v)
            return "%s%d.%04d" % (sign, v // 10000, v % 10000)
        if t == 0x06:
            return repr(struct.unpack("<f", raw[:4])[0])
        if t == 0x07:
            return repr(struct.unpack("<d", raw[:8])[0])
        if t == 0x08:
            return "date(%r)" % struct.unpack("<d", raw[:8])[0]
        if t == 0x0A:
            return escape(self.text(raw))
        if t == 0x0C:
            return escape(self.text(self.long_value(raw)))
        if t == 0x10:
            negative = raw[0] & 0x80
            words = struct.unpack_from("<4I", raw, 1)
            magnitude = (words[0] << 96) | (words[1] << 64) | (words[2] << 32) | words[3]
            digits = str(magnitude).rjust(col.scale + 1, "0")
            text = digits if col.scale == 0 else digits[:-col.scale] + "." + digits[-col.scale:]
            return ("-" if negative else "") + text
        return raw.hex()

    # Splits a row into {column number: (present, raw bytes)}; also returns
    # how many columns the row stores.
    def crack(self, table, row):
        jet3 = self.fmt.jet3
        count_size = 1 if jet3 else 2
        stored_cols = row[0] if jet3 else u16(row, 0)
        mask_size = (stored_cols + 7) // 8
        mask = row[len(row) - mask_size:]
        end = len(row) - mask_size
        offsets = []
        if table.var_cols > 0:
            if jet3:
                var_count = row[end - 1]
                row_len = len(row)
                jumps = (row_len - 1) // 256
                col_ptr = end - 1 - jumps - 1
                if (col_ptr - var_count) // 256 < jumps:
                    jumps -= 1
                used = 0
                for i in range(var_count + 1):
                    while used < jumps and i == row[end - 2 - used]:
                        used += 1
                    offsets.append(row[col_ptr - i] + 256 * used)
            else:
                var_count = u16(row, end - 2)
                for i in range(var_count + 1):
                    offsets.append(u16(row, end - 4 - 2 * i))
        else:
            var_count = 0
        cells = {}
        for col in table.columns:
            present = bool(mask[col.num // 8] & (1 << (col.num % 8))) if col.num // 8 < len(mask) else False
            if col.type == 0x01:
                cells[col.num] = (present, b"")
            elif col.fixed:
                start = count_size + col.fixed_offset
                cells[col.num] = (present, row[start:start + col.length])
            elif col.var < var_count:
                cells[col.num] = (present, row[offsets[col.var]:offsets[col.var + 1]])
            else:
                cells[col.num] = (False, b"")
        return stored_cols, var_count, cells


def escape(text):
    return text.replace("\\", "\\\\").replace("\t", "\\t").replace("\n", "\\n").replace("\r", "\\r")


def flag_name(word):
    flags = word & 0xC000
    return {0: "plain", 0x4000: "pointer", 0x8000: "moved-data", 0xC000: "deleted"}[flags]


def catalog_tables(jet):
    catalog = jet.read_table(2, "MSysObjects")
    by_name = {col.name: col for col in catalog.columns}
    tables = []
    for page_number in jet.data_pages(2):
        page = jet.page(page_number)
        for word, start, end in jet.slots(page):
            if word & 0xC000:
                continue
            _, _, cells = jet.crack(catalog, page[start:end])

            def get(name):
                present, raw = cells[by_name[name].num]
                return jet.value(by_name[name], raw, present)

            if get("Type") == "1" and not (int(get("Flags")) & 0x80000002):
                tables.append((get("Name"), int(get("Id")) & 0x00FFFFFF))
    return tables


def show_table(jet, name, tdef_page):
    table = jet.read_table(tdef_page, name)
    print("table %s: definition page %d, %d columns (max %d, %d variable), stored rows %d, last autonumber %d"
          % (name, tdef_page, table.num_cols, table.max_cols, table.var_cols, table.stored_rows, table.next_auto))
    for col in table.columns:
        print("  column %-12s type 0x%02x num %d var %d fixed %-5s offset %d length %d flags 0x%02x prec %d scale %d"
              % (col.name, col.type, col.num, col.var, col.fixed, col.fixed_offset, col.length, col.flags,
                 col.prec, col.scale))
    pages = jet.data_pages(tdef_page)
    mapped = jet.usage_map_pages(table)
    if sorted(mapped) != pages:
        print("  ! usage map lists pages %s, owned data pages are %s" % (mapped, pages))
    counts = {"plain": 0, "pointer": 0, "moved-data": 0, "deleted": 0}
    targets = set()
    live = []
    for number in pages:
        page = jet.page(number)
        free = u16(page, 2)
        print("  page %d: %d slots, free space %d" % (number, u16(page, jet.fmt.row_count), free))
        for slot, (word, start, end) in enumerate(jet.slots(page)):
            kind = flag_name(word)
            counts[kind] += 1
            note = ""
            if kind in ("pointer", "deleted") and end - start >= 4:
                row, target = page[start], u32(page, start) >> 8
                note = " (first 4 bytes as a pointer: row %d page %d)" % (row, target)
            print("    slot %3d word 0x%04x %-10s bytes %4d..%4d%s" % (slot, word, kind, start, end, note))
            if kind == "plain":
                live.append(((number, slot), page[start:end]))
            elif kind == "pointer":
                row, target = page[start], u32(page, start) >> 8
                try:
                    target_page = jet.page(target)
                    slots = jet.slots(target_page)
                    if row >= len(slots) or target_page[0] != 1:
                        raise ValueError("no row %d on page %d" % (row, target))
                    tword, tstart, tend = slots[row]
                    targets.add((target, row))
                    if tword & 0xC000 != 0x8000:
                        print("      ! pointer target slot is %s, not moved-data" % flag_name(tword))
                    live.append(((number, slot, target, row), target_page[tstart:tend]))
                except ValueError as error:
                    print("      ! broken pointer: %s" % error)
    for number in pages:
        page = jet.page(number)
        for slot, (word, start, end) in enumerate(jet.slots(page)):
            if word & 0xC000 == 0x8000 and (number, slot) not in targets:
                _, _, cells = jet.crack(table, page[start:end])
                values = [jet.value(col, cells[col.num][1], cells[col.num][0]) for col in table.columns]
                print("  orphan moved-data slot: page %d slot %d (not a row of the table): %s"
                      % (number, slot, "\t".join(values)))
    print("  slots: %d plain / %d pointer / %d moved-data / %d deleted"
          % (counts["plain"], counts["pointer"], counts["moved-data"], counts["deleted"]))
    if table.stored_rows != len(live):
        print("  ! stored row count %d, live rows %d" % (table.stored_rows, len(live)))
    print("  live rows in physical order: %d" % len(live))
    names = [col.name for col in table.columns]
    print("    " + "\t".join(names))
    for where, raw in live:
        stored_cols, var_count, cells = jet.crack(table, raw)
        values = [jet.value(col, cells[col.num][1], cells[col.num][0]) for col in table.columns]
        extra = ""
        if stored_cols != table.num_cols:
            extra = "  [row stores %d columns, %d variable]" % (stored_cols, var_count)
        place = "p%d s%d" % where[:2] + (" -> p%d s%d" % where[2:] if len(where) == 4 else "")
        print("    %s\t[%s]%s" % ("\t".join(values), place, extra))


def main():
    if len(sys.argv) < 2:
        print(__doc__.strip().splitlines()[2].strip(), file=sys.stderr)
        return 2
    jet = JetFile(sys.argv[1])
    version = jet.data[0x14:0x18].hex(" ")
    engine = jet.data[4:19].decode("latin-1")
    print("file %s: engine %r, bytes at 0x14: %s, page size %d, %d pages, code page %d, sort order 0x%x"
          % (sys.argv[1], engine, version, jet.fmt.page_size, jet.page_count(), u16(jet.header, 0x3C - 0x18),
             u16(jet.header, (0x3A if jet.fmt.jet3 else 0x6E) - 0x18)))
    wanted = sys.argv[2:]
    for name, page in catalog_tables(jet):
        if not wanted or name in wanted:
            show_table(jet, name, page)
    return 0


if __name__ == "__main__":
    sys.exit(main())
