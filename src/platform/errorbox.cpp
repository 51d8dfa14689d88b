/*
 * Shows the shared current error through the presenter. Under runGuarded it has to be called from
 * the check, because the error is cleared right afterwards.
 */
#include "platform/errorbox.h"

namespace platform {

QString errorPrompt(int errNumber, const QString &errDescription)
{
    return QString::number(errNumber) + QStringLiteral(": ") + errDescription;
}

void createError(const CurrentError &current, MessageBoxPresenter &box)
{
    if (current.number() == 0)
        return;
    box.showMessage(errorPrompt(current.number(), current.description()), QStringLiteral("Error"),
                    MessageBoxStyle::Exclamation);
}

} // namespace platform
