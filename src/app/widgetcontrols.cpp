#include "app/widgetcontrols.h"

#include <QCompleter>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QTreeWidget>

InvoiceComboBox::InvoiceComboBox(QWidget *parent) : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    // Entries that begin with what was typed, offered in a list; only picking one runs anything.
    auto *completions = new QCompleter(model(), this);
    completions->setCompletionMode(QCompleter::PopupCompletion);
    completions->setCaseSensitivity(Qt::CaseInsensitive);
    setCompleter(completions);
    connect(this, &QComboBox::activated, this, [this] {
        // QComboBox also activates an entry whose text was typed once editing ends.
        if (!m_finishingEdit)
            emit Click();
    });
}

void InvoiceComboBox::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    {
        QScopedValueRollback<bool> finishing(m_finishingEdit, m_finishingEdit || enter);
        QComboBox::keyPressEvent(event);
    }
    // Enter on the number of an invoice picks it, as choosing it from the list does.
    if (enter && findText(currentText(), Qt::MatchExactly) >= 0)
        emit Click();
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
