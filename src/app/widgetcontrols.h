#pragma once

#include "controls.h"

#include <QComboBox>

class QKeyEvent;
class QFocusEvent;
class QLabel;
class QLineEdit;
class QTreeWidget;

// The invoice drop-down: an editable box whose Click is a pick from its list,
// by mouse or arrow keys. Typing, Enter and leaving the box pick nothing, even
// when the typed text matches an entry.
class InvoiceComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit InvoiceComboBox(QWidget *parent = nullptr);

signals:
    void Click();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    bool m_finishingEdit = false;
};

// The window's widgets seen through the interfaces the commands use.
class LineEditControl : public platform::TextControl
{
public:
    explicit LineEditControl(QLineEdit &edit) : m_edit(edit) {}
    QString text() const override;
    void setText(const QString &text) override;

private:
    QLineEdit &m_edit;
};

class LabelControl : public platform::TextControl
{
public:
    explicit LabelControl(QLabel &label) : m_label(label) {}
    QString text() const override;
    void setText(const QString &text) override;

private:
    QLabel &m_label;
};

class ComboBoxControl : public platform::ComboControl
{
public:
    explicit ComboBoxControl(QComboBox &combo) : m_combo(combo) {}
    QString text() const override;
    void setText(const QString &text) override;
    void clear() override;
    void addItem(const QString &entry) override;
    int count() const override;
    QString itemText(int index) const override;

private:
    QComboBox &m_combo;
};

// Rows take each column's alignment from its header.
class TreeWidgetRows : public platform::ReportRows
{
public:
    explicit TreeWidgetRows(QTreeWidget &tree) : m_tree(tree) {}
    void clear() override;
    void addRow(const QStringList &cells) override;
    int rowCount() const override;
    QStringList row(int index) const override;

private:
    QTreeWidget &m_tree;
};
