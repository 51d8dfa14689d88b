/*
 * Replaces substrings in two passes: the first collects the start of each match, the second moves
 * the characters inside the string's own buffer. Because the matches are known beforehand, the
 * final length is too, and each kept character moves at most once. The copying variant runs the
 * in-place one on its own string.
 */
#include "platform/replaceall.h"

#include <QStringMatcher>

#include <cstring>
#include <vector>

namespace platform {

QString replaceAll(const QString &text, const QString &find, const QString &replacement)
{
    QString result = text;
    replaceAllInPlace(result, find, replacement);
    return result;
}

void replaceAllInPlace(QString &text, QStringView find, QStringView replacement)
{
    replaceOccurrences(text, occurrences(text, find), find.size(), replacement);
}

std::vector<qsizetype> occurrences(QStringView text, QStringView find)
{
    std::vector<qsizetype> matches;
    if (find.isEmpty())
        return matches;
    const qsizetype findSize = find.size();
    const QStringMatcher matcher(find.data(), findSize, Qt::CaseSensitive);
    // Resuming behind the match keeps matches apart: "aa" in "aaa" is found at 0 only.
    for (qsizetype at = matcher.indexIn(text, 0); at >= 0; at = matcher.indexIn(text, at + findSize))
        matches.push_back(at);
    return matches;
}

// Relies on `matches` being ascending, without overlaps and inside `text`; nothing here checks it.
void replaceOccurrences(QString &text, const std::vector<qsizetype> &matches, qsizetype findSize,
                        QStringView replacement)
{
    if (matches.empty())
        return;
    const qsizetype replacementSize = replacement.size();

    const auto copy = [](QChar *to, const QChar *from, qsizetype count) {
        std::memmove(to, from, size_t(count) * sizeof(QChar));
    };
    const qsizetype oldSize = text.size();
    if (replacementSize <= findSize) {
        // Shrinks or keeps its length: moved forward, front to back.
        QChar *data = text.data();
        // "a--b--c" with "+" for "--": matches 1 and 4, "b" moves to 2, "c" to 4, and the length
        // becomes 5. `write` never passes `read`, so no unread character is overwritten.
        qsizetype read = matches.front();
        qsizetype write = read;
        for (const qsizetype at : matches) {
            copy(data + write, data + read, at - read);
            write += at - read;
            copy(data + write, replacement.data(), replacementSize);
            write += replacementSize;
            read = at + findSize;
        }
        copy(data + write, data + read, oldSize - read);
        text.truncate(write + oldSize - read);
        return;
    }
    // Grows: lengthened first, then moved backward, back to front.
    const qsizetype newSize = oldSize + qsizetype(matches.size()) * (replacementSize - findSize);
    text.resize(newSize);
    QChar *data = text.data();
    qsizetype read = oldSize;
    qsizetype write = newSize;
    // Going backward keeps unread text intact. "a-b" with "--" for "-" grows to 4: "b" moves to 3,
    // then "--" goes to 1.
    for (auto match = matches.rbegin(); match != matches.rend(); ++match) {
        const qsizetype tail = read - (*match + findSize);
        write -= tail;
        copy(data + write, data + *match + findSize, tail);
        write -= replacementSize;
        copy(data + write, replacement.data(), replacementSize);
        read = *match;
    }
}

} // namespace platform
