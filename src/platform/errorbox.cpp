#include "errorbox.h"

namespace platform {

QString errorPrompt(int errNumber, const QString &errDescription)
{
    return QString::number(errNumber) + QStringLiteral(": ") + errDescription;
}

void createError(const CurrentError &current, MessageBoxPresenter &box, int errNumber,
                 const QString &errDescription)
{
    // The box answers to the current error, not to what the caller passed.
    if (current.number() == 0)
        return;
    box.showMessage(errorPrompt(errNumber, errDescription), QStringLiteral("Error"), MessageBoxExclamation);
}

} // namespace platform
