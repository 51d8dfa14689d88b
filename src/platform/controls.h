#pragma once

#include <QString>
#include <QStringList>

// The window's controls as the logic sees them. The window adapts its widgets
// to these; tests and the command line use the in-memory versions below.
namespace platform {

class TextControl
{
public:
    virtual ~TextControl() = default;
    virtual QString text() const = 0;
    virtual void setText(const QString &text) = 0;
};

// A drop-down list with an edit field; entries keep their insertion order.
class ComboControl : public TextControl
{
public:
    virtual void clear() = 0; // all entries and the edit text
    virtual void addItem(const QString &entry) = 0;
    virtual int count() const = 0;
    virtual QString itemText(int index) const = 0;
};

// A report-style list: each row is its text and sub-items 1 to 3.
class ReportRows
{
public:
    virtual ~ReportRows() = default;
    virtual void clear() = 0;
    virtual void addRow(const QStringList &cells) = 0;
    virtual int rowCount() const = 0;
    virtual QStringList row(int index) const = 0; // 0-based
};

// One party's block of five boxes.
struct AddressBoxes
{
    TextControl &line1;
    TextControl &line2;
    TextControl &line3Left;
    TextControl &line3Right;
    TextControl &phone;
};

class MemoryText : public TextControl
{
public:
    QString text() const override { return m_text; }
    void setText(const QString &text) override { m_text = text; }

private:
    QString m_text;
};

class MemoryCombo : public ComboControl
{
public:
    QString text() const override { return m_text; }
    void setText(const QString &text) override { m_text = text; }
    void clear() override
    {
        m_items.clear();
        m_text.clear();
    }
    void addItem(const QString &entry) override { m_items.append(entry); }
    int count() const override { return int(m_items.size()); }
    QString itemText(int index) const override { return m_items.value(index); }

private:
    QStringList m_items;
    QString m_text;
};

class MemoryRows : public ReportRows
{
public:
    void clear() override { m_rows.clear(); }
    void addRow(const QStringList &cells) override { m_rows.append(cells); }
    int rowCount() const override { return int(m_rows.size()); }
    QStringList row(int index) const override { return m_rows.value(index); }

private:
    QList<QStringList> m_rows;
};

// Five in-memory boxes, for the command line and tests.
struct MemoryAddress
{
    MemoryText line1, line2, line3Left, line3Right, phone;
    AddressBoxes boxes() { return {line1, line2, line3Left, line3Right, phone}; }
};

// The controls the invoice commands read and write, as one form.
struct InvoiceForm
{
    ComboControl &cboInvoices;
    AddressBoxes soldTo; // txtSoldTo1, txtSoldTo2, txtSoldTo3, txtSoldTo4, txtSoldToPhone
    AddressBoxes soldBy; // txtSoldBy1, txtSoldBy2, txtSoldBy3, txtSoldBy4, txtSoldByPhone
    ReportRows &lvReport;
    TextControl &lblTotal;
    TextControl &lblTotalHours;
};

// The whole form in memory: the command line runs the window's commands on it.
struct MemoryInvoiceForm
{
    MemoryCombo cboInvoices;
    MemoryAddress soldTo, soldBy;
    MemoryRows lvReport;
    MemoryText lblTotal, lblTotalHours;
    InvoiceForm form()
    {
        return {cboInvoices, soldTo.boxes(), soldBy.boxes(), lvReport, lblTotal, lblTotalHours};
    }
};

} // namespace platform
