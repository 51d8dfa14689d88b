#pragma once

#include "currenterror.h"

#include <QString>

namespace platform {

constexpr int MessageBoxExclamation = 48;

// Shows a modal message box; tests substitute one that records what it was asked.
class MessageBoxPresenter
{
public:
    virtual ~MessageBoxPresenter() = default;
    virtual void showMessage(const QString &prompt, const QString &title, int style) = 0;
};

// The prompt of the error box: "N: D".
QString errorPrompt(int errNumber, const QString &errDescription);

// The error box: silent while no error is current, otherwise "N: D" titled
// "Error" with the warning icon. Changes nothing.
void createError(const CurrentError &current, MessageBoxPresenter &box, int errNumber,
                 const QString &errDescription);

} // namespace platform
