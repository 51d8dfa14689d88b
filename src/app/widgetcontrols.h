#pragma once

#include "platform/invoicevalues.h"

#include <QComboBox>

class QKeyEvent;
class QFocusEvent;
class QLineEdit;
class QTreeWidget;

// The invoice drop-down: an editable box whose Click is a pick from its list,
// by mouse or arrow keys, from the completions it offers while one types, or
// Enter on a text that is one of its entries. Typing alone and leaving the box
// pick nothing, even when the typed text matches an entry.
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

// Shows `text` in a box as a freshly filled box does: a long line from its start.
void showText(QLineEdit &box, const QString &text);

// Replaces the entries of the invoice box and empties its edit field; filling
// the list is no pick.
void replaceInvoiceList(QComboBox &combo, const QStringList &entries);

// A grid row; each column takes its alignment from its header.
void addReportRow(QTreeWidget &grid, const platform::ReportRow &row);

// The grid's rows as they show.
QList<platform::ReportRow> reportRows(const QTreeWidget &grid);
