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
    // `filter` is the index of the name filter chosen; -1 keeps the one offered first.
    void choose(const QString &path, int filter = -1) { answers.append(Answer{path, filter}); }
    void cancel() { answers.append(std::nullopt); }

    std::optional<platform::FileDialogAnswer> run(const platform::FileDialogRequest &request) override
    {
        requests.append(request);
        if (answers.isEmpty()) {
            // The failure is recorded above; the throw ends the command that asked.
            QTest::qFail("ScriptedDialog: the dialog was shown with no answer queued", __FILE__, __LINE__);
            throw std::logic_error("ScriptedDialog: no answer queued");
        }
        const std::optional<Answer> answer = answers.takeFirst();
        if (!answer)
            return std::nullopt;
        return platform::FileDialogAnswer{answer->path,
                                          answer->filter < 0 ? request.filterIndex : answer->filter};
    }

    struct Answer
    {
        QString path;
        int filter = -1;
    };
    QList<std::optional<Answer>> answers;
    QList<platform::FileDialogRequest> requests;
};
