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
    };

    void showMessage(const QString &prompt, const QString &title, int style) override
    {
        messages.append({prompt, title, style});
    }

    QList<Message> messages;
};
