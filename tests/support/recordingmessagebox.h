#pragma once

#include "platform/errorbox.h"

#include <QList>

// A message box that records what it was asked to show instead of showing it.
class RecordingMessageBox : public platform::MessageBoxPresenter
{
public:
    struct Message
    {
        QString prompt;
        QString title;
        int style = 0;
        QStringList buttons; // of a question; empty for a message
    };

    void showMessage(const QString &prompt, const QString &title, int style) override
    {
        messages.append({prompt, title, style, {}});
    }

    // Answers with the next queued choice, else the last button (as Escape does).
    int askChoice(const QString &prompt, const QString &title, int style, const QStringList &buttons) override
    {
        messages.append({prompt, title, style, buttons});
        return choices.isEmpty() ? int(buttons.size()) - 1 : choices.takeFirst();
    }

    QList<Message> messages;
    QList<int> choices;
};
