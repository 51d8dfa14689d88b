#pragma once

#include "platform/currenterror.h"

#include <QString>
#include <QStringList>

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
    // Shows `prompt` with a button for each of `buttons` and returns the index
    // of the one pressed; Escape and closing the box press the last. One that
    // cannot ask shows the prompt and answers the last.
    virtual int askChoice(const QString &prompt, const QString &title, int style, const QStringList &buttons)
    {
        showMessage(prompt, title, style);
        return int(buttons.size()) - 1;
    }
};

// The prompt of the error box: "N: D".
QString errorPrompt(int errNumber, const QString &errDescription);

// The error box: silent while no error is current, otherwise "N: D" of the
// current error titled "Error" with the warning icon. Changes nothing.
void createError(const CurrentError &current, MessageBoxPresenter &box);

} // namespace platform
