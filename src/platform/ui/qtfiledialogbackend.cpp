#include "platform/ui/qtfiledialogbackend.h"

#include <QFileDialog>
#include <QRegularExpression>

namespace platform {

namespace {

// Which of `filters` the dialog has chosen. With the filters' details hidden
// the dialog names it without its trailing "(patterns)".
int chosenFilter(const QFileDialog &dialog, const QStringList &filters)
{
    static const QRegularExpression details(QStringLiteral("\\s*\\([^()]*\\)$"));
    const QString chosen = dialog.selectedNameFilter();
    for (qsizetype i = 0; i < filters.size(); ++i) {
        if (filters.at(i) == chosen || QString(filters.at(i)).remove(details) == chosen)
            return int(i);
    }
    return 0;
}

// "pdf" for a filter whose first pattern is "*.pdf"; else empty.
QString filterSuffix(const QString &filter)
{
    static const QRegularExpression firstPattern(QStringLiteral("\\(\\*\\.([^ ()*?\\[]+)[^()]*\\)$"));
    return firstPattern.match(filter).captured(1);
}

} // namespace

std::optional<FileDialogAnswer> QtFileDialogBackend::run(const FileDialogRequest &request)
{
    QFileDialog dialog(m_parent, request.title, request.initialDirectory);
    dialog.setObjectName(request.folder ? QStringLiteral("cdFolder")
                         : request.save ? QStringLiteral("cdSave")
                                        : QStringLiteral("cdOpen"));
    dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    if (request.folder) {
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly);
    } else {
        // A typed name that does not exist is passed on: the command that opens it reports that.
        dialog.setFileMode(QFileDialog::AnyFile);
    }
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
    if (!request.nameFilters.isEmpty()) {
        dialog.setNameFilters(request.nameFilters);
        dialog.selectNameFilter(request.nameFilters.value(request.filterIndex, request.nameFilters.first()));
    }
    // The dialog adds it before asking about an existing file, so the question is about the right one.
    dialog.setDefaultSuffix(request.defaultSuffix);
    // Another filter may write another kind of file: a name typed without an extension gets its extension.
    if (!request.defaultSuffix.isEmpty())
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, &request] {
            const QString suffix =
                filterSuffix(request.nameFilters.value(chosenFilter(dialog, request.nameFilters)));
            dialog.setDefaultSuffix(suffix.isEmpty() ? request.defaultSuffix : suffix);
        });
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty())
        return std::nullopt;
    return FileDialogAnswer{files.first(), chosenFilter(dialog, request.nameFilters)};
}

} // namespace platform
