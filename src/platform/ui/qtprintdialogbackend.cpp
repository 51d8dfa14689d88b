/*
 * Lets the user adjust the caller's printer in a modal QPrintDialog; true means accepted.
 */
#include "platform/ui/qtprintdialogbackend.h"

#include <QPrintDialog>

namespace platform {

bool QtPrintDialogBackend::run(QPrinter &printer)
{
    QPrintDialog dialog(&printer, m_parent);
    dialog.setObjectName(QStringLiteral("cdPrint"));
    return dialog.exec() == QDialog::Accepted;
}

} // namespace platform
