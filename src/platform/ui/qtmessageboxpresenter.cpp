#include "platform/ui/qtmessageboxpresenter.h"

#include <QMessageBox>

namespace platform {

namespace {

QMessageBox::Icon iconOf(int style)
{
    switch (style & MessageBoxStyle::IconMask) {
    case MessageBoxStyle::Critical:
        return QMessageBox::Critical;
    case MessageBoxStyle::Question:
        return QMessageBox::Question;
    case MessageBoxStyle::Exclamation:
        return QMessageBox::Warning;
    case MessageBoxStyle::Information:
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
