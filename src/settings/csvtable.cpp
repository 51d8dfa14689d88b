/*
 * Turns comma-separated text into records, and a record back into a line. parseCsv walks the text
 * once with an index and a line counter, both shared with its line-end helper; the counter
 * supplies the line numbers of records and of syntax errors. csvLine goes the other way, one
 * record a call, and its lines can be strung together into a text for parseCsv.
 */
#include "settings/csvtable.h"

#include "platform/error.h"

namespace settings {

namespace {

platform::Error syntaxError(const QString &origin, int line, const QString &reason)
{
    return platform::Error(platform::ErrorNumber::InvalidPropertyValue,
                           QStringLiteral("%1, line %2: %3").arg(origin).arg(line).arg(reason));
}

bool isLineEnd(QChar c)
{
    return c == QLatin1Char('\n') || c == QLatin1Char('\r');
}

} // namespace

QList<CsvRecord> parseCsv(QStringView text, const QString &origin)
{
    QList<CsvRecord> records;
    int line = 1;
    qsizetype i = 0;
    const qsizetype n = text.size();
    // One pass over the text; a line break counts once whether CR LF, LF or CR.
    auto skipLineEnd = [&] {
        if (text[i] == QLatin1Char('\r') && i + 1 < n && text[i + 1] == QLatin1Char('\n'))
            ++i;
        ++i;
        ++line;
    };
    while (i < n) {
        if (isLineEnd(text[i])) {
            skipLineEnd();
            continue;
        }
        CsvRecord record;
        record.line = line;
        // One field a turn. A comma leads to another turn even at the end of the text, so `a,`
        // gives two fields, the second empty.
        for (;;) {
            QString field;
            if (i < n && text[i] == QLatin1Char('"')) {
                // Kept for the error below: at the end of the text `line` may be far past the
                // opening quote.
                const int opened = line;
                ++i;
                for (;;) {
                    if (i >= n)
                        throw syntaxError(origin, opened, QStringLiteral("a quoted field is not closed"));
                    if (text[i] == QLatin1Char('"')) {
                        // The pair is tested before the single quote, which would end the field:
                        // `"a""b"` yields `a"b`.
                        if (i + 1 < n && text[i + 1] == QLatin1Char('"')) {
                            field += QLatin1Char('"');
                            i += 2;
                            continue;
                        }
                        ++i;
                        break;
                    }
                    // Taken as a pair so that it counts as one line; both characters stay in the
                    // field.
                    if (text[i] == QLatin1Char('\r') && i + 1 < n && text[i + 1] == QLatin1Char('\n')) {
                        field += QStringLiteral("\r\n");
                        i += 2;
                        ++line;
                        continue;
                    }
                    if (isLineEnd(text[i]))
                        ++line;
                    field += text[i++];
                }
                if (i < n && text[i] != QLatin1Char(',') && !isLineEnd(text[i]))
                    throw syntaxError(origin, line,
                                      QStringLiteral("text after the closing quote of a field"));
            } else {
                const qsizetype start = i;
                while (i < n && text[i] != QLatin1Char(',') && !isLineEnd(text[i]))
                    ++i;
                field = text.sliced(start, i - start).toString();
            }
            record.fields.append(field);
            if (i < n && text[i] == QLatin1Char(',')) {
                ++i;
                continue;
            }
            break;
        }
        records.append(record);
        // The field loop stops at a line end or at the end of the text, so a character left here
        // is a line end.
        if (i < n)
            skipLineEnd();
    }
    return records;
}

QString csvLine(const QStringList &fields)
{
    QStringList quoted;
    for (const QString &field : fields) {
        if (field.contains(QLatin1Char(',')) || field.contains(QLatin1Char('"')) ||
            field.contains(QLatin1Char('\n')) || field.contains(QLatin1Char('\r'))) {
            // Quotes are doubled before the outer pair is added, or that pair would be doubled
            // too: `say "hi"` becomes `"say ""hi"""`.
            QString doubled = field;
            doubled.replace(QLatin1Char('"'), QStringLiteral("\"\""));
            quoted.append(QLatin1Char('"') + doubled + QLatin1Char('"'));
        } else {
            quoted.append(field);
        }
    }
    return quoted.join(QLatin1Char(',')) + QStringLiteral("\r\n");
}

} // namespace settings
