#pragma once

#include "platform/currenterror.h"

#include <QString>

namespace platform {

// The icon part of a message-box style.
namespace MessageBoxStyle {
constexpr int Critical = 16;
constexpr int Question = 32;
constexpr int Exclamation = 48;
constexpr int Information = 64;
constexpr int IconMask = 0x70;
} // namespace MessageBoxStyle

// Shows a modal message box; tests substitute one that records what it was asked.
class MessageBoxPresenter
{
public:
    virtual ~MessageBoxPresenter() = default;
    virtual void showMessage(const QString &prompt, const QString &title, int style) = 0;
};

// The prompt of the error box: "N: D".
QString errorPrompt(int errNumber, const QString &errDescription);

// The error box: silent while no error is current, otherwise "N: D" of the
// current error titled "Error" with the warning icon. Changes nothing.
void createError(const CurrentError &current, MessageBoxPresenter &box);

} // namespace platform
