#include "widgetcontrols.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QTreeWidget>

InvoiceComboBox::InvoiceComboBox(QWidget *parent) : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    // Completion would pick an entry while the user types.
    setCompleter(nullptr);
    connect(this, &QComboBox::activated, this, [this] {
        // QComboBox also activates an entry whose text was typed once editing ends.
        if (!m_finishingEdit)
            emit Click();
    });
}

void InvoiceComboBox::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    QScopedValueRollback<bool> finishing(m_finishingEdit, m_finishingEdit || enter);
    QComboBox::keyPressEvent(event);
}

void InvoiceComboBox::focusOutEvent(QFocusEvent *event)
{
    QScopedValueRollback<bool> finishing(m_finishingEdit, true);
    QComboBox::focusOutEvent(event);
}

QString LineEditControl::text() const
{
    return m_edit.text();
}

void LineEditControl::setText(const QString &text)
{
    m_edit.setText(text);
    // Show a long line from its start, as a freshly filled box does.
    m_edit.setCursorPosition(0);
}

QString LabelControl::text() const
{
    return m_label.text();
}

void LabelControl::setText(const QString &text)
{
    m_label.setText(text);
}

QString ComboBoxControl::text() const
{
    return m_combo.currentText();
}

void ComboBoxControl::setText(const QString &text)
{
    m_combo.setEditText(text);
}

void ComboBoxControl::clear()
{
    const QSignalBlocker blocker(m_combo);
    m_combo.clear();
    m_combo.clearEditText();
}

void ComboBoxControl::addItem(const QString &entry)
{
    // Filling the list is no pick, and the first entry must not become the edit text.
    const QSignalBlocker blocker(m_combo);
    const QString editText = m_combo.currentText();
    const int current = m_combo.currentIndex();
    m_combo.addItem(entry);
    if (current < 0) {
        m_combo.setCurrentIndex(-1);
        m_combo.setEditText(editText);
    }
}

int ComboBoxControl::count() const
{
    return m_combo.count();
}

QString ComboBoxControl::itemText(int index) const
{
    return m_combo.itemText(index);
}

void TreeWidgetRows::clear()
{
    m_tree.clear();
}

void TreeWidgetRows::addRow(const QStringList &cells)
{
    auto *item = new QTreeWidgetItem(&m_tree, cells);
    for (int column = 0; column < m_tree.columnCount(); ++column)
        item->setTextAlignment(column, Qt::Alignment(m_tree.headerItem()->textAlignment(column)));
}

int TreeWidgetRows::rowCount() const
{
    return m_tree.topLevelItemCount();
}

QStringList TreeWidgetRows::row(int index) const
{
    QStringList cells;
    const QTreeWidgetItem *item = m_tree.topLevelItem(index);
    if (!item)
        return cells;
    for (int column = 0; column < m_tree.columnCount(); ++column)
        cells.append(item->text(column));
    return cells;
}
