#include "platform/commondialog.h"

#include "platform/error.h"

#include <QFileInfo>
#include <algorithm>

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

QString CommonDialog::filterExtension(const QString &filter, int index)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    const qsizetype at = 2 * qsizetype(index - 1) + 1;
    if (index < 1 || at >= parts.size())
        return {};
    const QString first = parts.at(at).section(QLatin1Char(';'), 0, 0).trimmed();
    if (!first.startsWith(QLatin1String("*.")))
        return {};
    const QString extension = first.mid(2);
    const bool plain = !extension.isEmpty() && !extension.contains(QLatin1Char('*')) &&
                       !extension.contains(QLatin1Char('?')) && !extension.contains(QLatin1Char('['));
    return plain ? extension : QString();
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
    request.filterIndex = std::clamp(FilterIndex - 1, 0, std::max(int(request.nameFilters.size()) - 1, 0));

    const std::optional<FileDialogAnswer> chosen = m_backend.run(request);
    if (chosen) {
        FileName = chosen->path;
        FilterIndex = chosen->filterIndex + 1;
        // A name typed without an extension gets the chosen filter's, which
        // may not be the one first offered.
        if (!DefaultExt.isEmpty() && !FileName.isEmpty() && QFileInfo(FileName).suffix().isEmpty()) {
            const QString chosenExtension = filterExtension(Filter, FilterIndex);
            FileName += QLatin1Char('.') + (chosenExtension.isEmpty() ? DefaultExt : chosenExtension);
        }
        return;
    }
    if (CancelError)
        throw runtimeError(ErrorNumber::CancelSelected);
    FileName.clear();
}

} // namespace platform
