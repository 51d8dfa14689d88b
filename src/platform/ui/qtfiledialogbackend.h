#pragma once

#include "platform/commondialog.h"

class QWidget;

namespace platform {

// The common dialog shown as a modal QFileDialog over `parent`.
class QtFileDialogBackend : public FileDialogBackend
{
public:
    explicit QtFileDialogBackend(QWidget *parent = nullptr) : m_parent(parent) {}
    void setParent(QWidget *parent) { m_parent = parent; }

    std::optional<FileDialogAnswer> run(const FileDialogRequest &request) override;

private:
    QWidget *m_parent;
};

} // namespace platform
