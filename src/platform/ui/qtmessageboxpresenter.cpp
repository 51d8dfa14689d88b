/*
 * Puts a message or a question to the user in a modal QMessageBox and waits for the reply. Both
 * methods take the icon from the style's icon bits through iconOf and show the prompt as plain
 * text; askChoice also turns the clicked button back into its place in the caller's list.
 */
#include "platform/ui/qtmessageboxpresenter.h"

#include <QMessageBox>
#include <QPushButton>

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

int QtMessageBoxPresenter::askChoice(const QString &prompt, const QString &title, int style,
                                     const QStringList &buttons)
{
    QMessageBox box(iconOf(style), title, prompt, QMessageBox::NoButton, m_parent);
    box.setObjectName(QStringLiteral("questionBox"));
    box.setTextFormat(Qt::PlainText);
    // Holds the buttons in the caller's order, so that a position here is the index to return.
    QList<QPushButton *> pressed;
    for (qsizetype i = 0; i < buttons.size(); ++i)
        pressed << box.addButton(buttons.at(i),
                                 i + 1 < buttons.size() ? QMessageBox::AcceptRole : QMessageBox::RejectRole);
    // Enter takes the first button; Escape and closing the window count as the last, the one with
    // the reject role.
    if (!pressed.isEmpty()) {
        box.setDefaultButton(pressed.first());
        box.setEscapeButton(pressed.last());
    }
    box.exec();
    // A click on the second of three gives 1; a button that is not in the list gives the last
    // index, 2.
    const qsizetype index = pressed.indexOf(qobject_cast<QPushButton *>(box.clickedButton()));
    return int(index >= 0 ? index : buttons.size() - 1);
}

} // namespace platform
