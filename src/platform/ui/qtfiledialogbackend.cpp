#include "platform/ui/qtfiledialogbackend.h"

#include <QFileDialog>

namespace platform {

std::optional<QString> QtFileDialogBackend::run(const FileDialogRequest &request)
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
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty())
        return std::nullopt;
    return files.first();
}

} // namespace platform
