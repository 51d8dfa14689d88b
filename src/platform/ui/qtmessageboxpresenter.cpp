#include "qtmessageboxpresenter.h"

#include <QMessageBox>

namespace platform {

namespace {

// The icon part of a message-box style (the values 16, 32, 48 and 64).
QMessageBox::Icon iconOf(int style)
{
    switch (style & 0x70) {
    case 16:
        return QMessageBox::Critical;
    case 32:
        return QMessageBox::Question;
    case MessageBoxExclamation:
        return QMessageBox::Warning;
    case 64:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

} // namespace

void QtMessageBoxPresenter::showMessage(const QString &prompt, const QString &title, int style)
{
    QMessageBox box(iconOf(style), title, prompt, QMessageBox::Ok, m_parent);
    box.setObjectName(QStringLiteral("errorBox"));
    // A path or query in the description is text, never markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace platform
