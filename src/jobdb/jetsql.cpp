/*
 * Looks at a query's text just closely enough to give it an order or to count its unknown names.
 * Both public functions split the text with tokens() and then judge single tokens and their
 * neighbours; there is no real parser and no syntax check. Malformed text therefore raises no
 * error here but yields whatever tokens it can.
 */
#include "jobdb/jetsql.h"

#include <QSet>

namespace jobdb::jetsql {

namespace {

// A string literal or number becomes a token with empty text. It has to stay in the list, because
// the callers look at a token's direct neighbours.
struct Token
{
    QString text;
    bool name = false; // an identifier or a [bracketed name]
    bool bracketed = false;
};

// Words, bracketed names and single symbols; string literals are skipped.
QList<Token> tokens(const QString &sql)
{
    QList<Token> result;
    const qsizetype n = sql.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = sql.at(i);
        if (c.isSpace()) {
            ++i;
        } else if (c == u'\'' || c == u'"') {
            ++i;
            while (i < n) {
                if (sql.at(i) == c) {
                    // A doubled quote is part of the literal: 'O''Brien' is one token, not two. A
                    // literal that is never closed runs to the end of the text.
                    if (i + 1 < n && sql.at(i + 1) == c) {
                        i += 2;
                        continue;
                    }
                    break;
                }
                ++i;
            }
            ++i;
            result.append({QString(), false, false});
        } else if (c == u'[') {
            // Without a closing bracket the name takes the rest of the text.
            const qsizetype end = sql.indexOf(u']', i + 1);
            const qsizetype stop = end < 0 ? n : end;
            result.append({sql.mid(i + 1, stop - i - 1), true, true});
            i = stop + 1;
        } else if (c.isLetter() || c == u'_') {
            const qsizetype start = i;
            while (i < n && (sql.at(i).isLetterOrNumber() || sql.at(i) == u'_'))
                ++i;
            result.append({sql.mid(start, i - start), true, false});
        } else if (c.isDigit()) {
            // Letters are taken along with the digits, so that the "e5" of 1e5 does not turn up as
            // a name.
            while (i < n && (sql.at(i).isLetterOrNumber() || sql.at(i) == u'.'))
                ++i;
            result.append({QString(), false, false});
        } else {
            result.append({QString(c), false, false});
            ++i;
        }
    }
    return result;
}

bool isWord(const Token &token, const char *word)
{
    // A bracketed name is never a keyword: [Order] is a column even when BY follows it.
    return token.name && !token.bracketed &&
           token.text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

} // namespace

QString withDistinctOrder(const QString &sql, int columnCount)
{
    const QList<Token> all = tokens(sql);
    if (all.size() < 2 || !isWord(all[0], "SELECT") ||
        !(isWord(all[1], "DISTINCT") || isWord(all[1], "DISTINCTROW")) || columnCount <= 0)
        return sql;
    // An ORDER BY at any depth counts, one in a subquery included.
    for (qsizetype i = 0; i + 1 < all.size(); ++i) {
        if (isWord(all[i], "ORDER") && isWord(all[i + 1], "BY"))
            return sql;
    }
    QString ordered = sql.trimmed();
    // A closing semicolon would cut off what is appended. With two columns, "SELECT DISTINCT a, b
    // FROM t;" becomes "SELECT DISTINCT a, b FROM t ORDER BY 1, 2".
    while (ordered.endsWith(u';'))
        ordered = ordered.chopped(1).trimmed();
    ordered += QStringLiteral(" ORDER BY ");
    for (int column = 1; column <= columnCount; ++column) {
        if (column > 1)
            ordered += QStringLiteral(", ");
        ordered += QString::number(column);
    }
    return ordered;
}

int unknownNameCount(const QString &sql, const QStringList &columns, const QString &table)
{
    static const QSet<QString> keywords = {
        QStringLiteral("select"), QStringLiteral("distinct"), QStringLiteral("distinctrow"),
        QStringLiteral("all"),    QStringLiteral("from"),     QStringLiteral("where"),
        QStringLiteral("and"),    QStringLiteral("or"),       QStringLiteral("not"),
        QStringLiteral("order"),  QStringLiteral("by"),       QStringLiteral("asc"),
        QStringLiteral("desc"),   QStringLiteral("is"),       QStringLiteral("null"),
        QStringLiteral("like"),   QStringLiteral("in"),       QStringLiteral("between"),
        QStringLiteral("as"),     QStringLiteral("group"),    QStringLiteral("having"),
        QStringLiteral("top"),    QStringLiteral("true"),     QStringLiteral("false"),
        QStringLiteral("join"),   QStringLiteral("inner"),    QStringLiteral("left"),
        QStringLiteral("right"),  QStringLiteral("outer"),    QStringLiteral("on"),
        QStringLiteral("union"),  QStringLiteral("mod")};
    QSet<QString> known;
    for (const QString &column : columns)
        known.insert(column.toCaseFolded());
    known.insert(table.toCaseFolded());

    const QList<Token> all = tokens(sql);
    // A set of folded names, so a name used twice or in another letter case counts once: with Foo,
    // foo and Bar all unknown, the result is 2.
    QSet<QString> unknown;
    for (qsizetype i = 0; i < all.size(); ++i) {
        const Token &token = all[i];
        if (!token.name)
            continue;
        const QString folded = token.text.toCaseFolded();
        const bool alias = i > 0 && isWord(all[i - 1], "AS");
        // Only an unbracketed name directly before an opening parenthesis is taken for a function.
        const bool function = !token.bracketed && i + 1 < all.size() && all[i + 1].text == u"(";
        const bool keyword = !token.bracketed && keywords.contains(folded);
        if (!alias && !function && !keyword && !known.contains(folded))
            unknown.insert(folded);
    }
    return unknown.isEmpty() ? 1 : int(unknown.size());
}

} // namespace jobdb::jetsql
