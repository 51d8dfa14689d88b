#pragma once

#include "platform/printdialog.h"

class QWidget;

namespace platform {

// The print dialog shown as a modal QPrintDialog over `parent`.
class QtPrintDialogBackend : public PrintDialogBackend
{
public:
    explicit QtPrintDialogBackend(QWidget *parent = nullptr) : m_parent(parent) {}

    bool run(QPrinter &printer) override;

private:
    QWidget *m_parent;
};

} // namespace platform
