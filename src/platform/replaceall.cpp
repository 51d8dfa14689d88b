#include "replaceall.h"

namespace platform {

QString replaceAll(const QString &text, const QString &find, const QString &replacement)
{
    // QString::replace would insert the replacement between every character.
    if (find.isEmpty())
        return text;
    QString result = text;
    result.replace(find, replacement, Qt::CaseSensitive);
    return result;
}

} // namespace platform
