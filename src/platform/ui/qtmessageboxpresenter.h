#pragma once

#include "platform/errorbox.h"

class QWidget;

namespace platform {

// The error box shown as a modal QMessageBox over `parent`.
class QtMessageBoxPresenter : public MessageBoxPresenter
{
public:
    explicit QtMessageBoxPresenter(QWidget *parent = nullptr) : m_parent(parent) {}
    void setParent(QWidget *parent) { m_parent = parent; }

    void showMessage(const QString &prompt, const QString &title, int style) override;
    int askChoice(const QString &prompt, const QString &title, int style,
                  const QStringList &buttons) override;

private:
    QWidget *m_parent;
};

} // namespace platform
