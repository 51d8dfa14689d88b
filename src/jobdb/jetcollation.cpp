#include "jobdb/jetcollation.h"

#include <QString>

namespace jobdb {

namespace {

unsigned char asciiFolded(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c + ('a' - 'A')) : c;
}

int compareFolded(const char *left, int leftLength, const char *right, int rightLength)
{
    const QString a = QString::fromUtf8(left, leftLength).toCaseFolded();
    const QString b = QString::fromUtf8(right, rightLength).toCaseFolded();
    const int order = QString::compare(a, b, Qt::CaseSensitive);
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

int collate(void *, int leftLength, const void *left, int rightLength, const void *right)
{
    return compareJetText(static_cast<const char *>(left), leftLength, static_cast<const char *>(right),
                          rightLength);
}

} // namespace

int compareJetText(const char *left, int leftLength, const char *right, int rightLength)
{
    const auto *a = reinterpret_cast<const unsigned char *>(left);
    const auto *b = reinterpret_cast<const unsigned char *>(right);
    const int common = leftLength < rightLength ? leftLength : rightLength;
    for (int i = 0; i < common; ++i) {
        // Past the ASCII prefix a letter may fold to another length or even to
        // ASCII (KELVIN SIGN to k), so the rest is folded whole.
        if ((a[i] | b[i]) & 0x80)
            return compareFolded(left + i, leftLength - i, right + i, rightLength - i);
        const unsigned char x = asciiFolded(a[i]);
        const unsigned char y = asciiFolded(b[i]);
        if (x != y)
            return x < y ? -1 : 1;
    }
    if (leftLength == rightLength)
        return 0;
    // The longer text's rest may still fold to nothing shorter, but it cannot
    // fold to nothing at all, so it orders after.
    return leftLength < rightLength ? -1 : 1;
}

void registerJetCollation(sqlite3 *connection)
{
    sqlite3_create_collation_v2(connection, JetTextCollation, SQLITE_UTF8, nullptr, collate, nullptr);
}

} // namespace jobdb
