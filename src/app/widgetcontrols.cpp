#include "widgetcontrols.h"

#include <QKeyEvent>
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

void showText(QLineEdit &box, const QString &text)
{
    box.setText(text);
    box.setCursorPosition(0);
}

void replaceInvoiceList(QComboBox &combo, const QStringList &entries)
{
    const QSignalBlocker blocker(combo);
    combo.clear();
    combo.addItems(entries);
    // The first entry must not become the edit text.
    combo.setCurrentIndex(-1);
    combo.setEditText(QString());
}

void addReportRow(QTreeWidget &grid, const platform::ReportRow &row)
{
    auto *item = new QTreeWidgetItem(&grid, {row.service, row.hours, row.price, row.total});
    for (int column = 0; column < grid.columnCount(); ++column)
        item->setTextAlignment(column, Qt::Alignment(grid.headerItem()->textAlignment(column)));
}

QList<platform::ReportRow> reportRows(const QTreeWidget &grid)
{
    QList<platform::ReportRow> rows;
    for (int i = 0; i < grid.topLevelItemCount(); ++i) {
        const QTreeWidgetItem *item = grid.topLevelItem(i);
        rows.append({item->text(0), item->text(1), item->text(2), item->text(3)});
    }
    return rows;
}
