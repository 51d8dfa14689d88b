#include "platform/commondialog.h"

#include "platform/error.h"

#include <QFileInfo>

namespace platform {

QStringList CommonDialog::qtNameFilters(const QString &filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    // A trailing "|" leaves an empty last entry, and a description without a
    // pattern has nothing to filter by: both are left out.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString &description = parts.at(i);
        const QString &pattern = parts.at(i + 1);
        if (description.isEmpty() && pattern.isEmpty())
            continue;
        // Qt separates the patterns of one filter by blanks, the dialog by ";";
        // "*.*" means every file here, also one without an extension.
        QStringList patterns = pattern.split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString &each : patterns) {
            if (each == QLatin1String("*.*"))
                each = QStringLiteral("*");
        }
        // The dialog hides the trailing "(patterns)", so the user reads the description as written.
        const QString label = description.isEmpty() ? pattern : description;
        filters.append(label + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')'));
    }
    return filters;
}

void CommonDialog::ShowOpen()
{
    show(false);
}

void CommonDialog::ShowSave()
{
    show(true);
}

void CommonDialog::show(bool save)
{
    FileDialogRequest request;
    request.save = save;
    request.title = DialogTitle;
    request.nameFilters = qtNameFilters(Filter);
    request.initialDirectory = InitDir;
    request.fileName = FileName;
    request.confirmOverwrite = (Flags & OverwritePrompt) != 0;
    request.defaultSuffix = DefaultExt;

    const std::optional<QString> chosen = m_backend.run(request);
    if (chosen) {
        FileName = *chosen;
        if (!DefaultExt.isEmpty() && !FileName.isEmpty() && QFileInfo(FileName).suffix().isEmpty())
            FileName += QLatin1Char('.') + DefaultExt;
        return;
    }
    if (CancelError)
        throw runtimeError(ErrorNumber::CancelSelected);
    FileName.clear();
}

} // namespace platform
