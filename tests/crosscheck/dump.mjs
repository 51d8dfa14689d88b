// Prints every user table of a Jet file as read by mdb-reader, as JSON:
// {"tables": [{"name", "rowCount", "columns": [{"name", "type", "size", "autoLong"}], "rows": [[...]]}]}
// Dates come out as ISO texts in UTC, currency as decimal texts, Null as null.
import MDBReader from "mdb-reader";
import { readFileSync } from "node:fs";

const reader = new MDBReader(readFileSync(process.argv[2]));
const tables = reader.getTableNames().map((name) => {
    const table = reader.getTable(name);
    const columns = table.getColumns();
    return {
        name,
        rowCount: table.rowCount,
        columns: columns.map((c) => ({ name: c.name, type: c.type, size: c.size, autoLong: c.autoLong })),
        rows: table.getData().map((row) => columns.map((c) => row[c.name])),
    };
});
process.stdout.write(JSON.stringify({ tables }));
