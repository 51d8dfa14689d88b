#pragma once

#include "platform/commondialog.h"

#include <QList>
#include <QTest>
#include <optional>
#include <stdexcept>

// A file dialog that answers from a queue: a path is a choice, nullopt a
// cancel. Every request is kept so tests can check what the dialog was told.
class ScriptedDialog : public platform::FileDialogBackend
{
public:
    void choose(const QString &path) { answers.append(path); }
    void cancel() { answers.append(std::nullopt); }

    std::optional<QString> run(const platform::FileDialogRequest &request) override
    {
        requests.append(request);
        if (answers.isEmpty()) {
            // The failure is recorded above; the throw ends the command that asked.
            QTest::qFail("ScriptedDialog: the dialog was shown with no answer queued", __FILE__, __LINE__);
            throw std::logic_error("ScriptedDialog: no answer queued");
        }
        return answers.takeFirst();
    }

    QList<std::optional<QString>> answers;
    QList<platform::FileDialogRequest> requests;
};
