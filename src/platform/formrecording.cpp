/*
 * Lets a command work on an in-memory form while its changes are queued for the real one. Each
 * control is seeded from the source, then applies a setter call to its own memory, so later reads
 * see it, and appends a closure to the one list that all controls share. The closures name their
 * control through the form passed to them, which is how replay can aim them at another form.
 * Nothing here locks the list, so the command must have finished before replay runs.
 */
#include "formrecording.h"

namespace platform {

class FormRecording::Text : public MemoryText
{
public:
    using Select = TextControl &(*)(InvoiceForm &);
    // The selector takes a non-const form, hence the view. The base setText is called by name so
    // that seeding the copy is not recorded as a change.
    Text(std::vector<Change> &changes, Select select, const InvoiceForm &source)
        : m_changes(changes), m_select(select)
    {
        InvoiceForm view = source; // its members are references: a view, not a copy
        MemoryText::setText(select(view).text());
    }

    void setText(const QString &text) override
    {
        MemoryText::setText(text);
        // The selector is copied into the closure; using m_select directly would capture this and
        // tie the change to the control's lifetime.
        m_changes.push_back([select = m_select, text](InvoiceForm &form) { select(form).setText(text); });
    }

private:
    std::vector<Change> &m_changes;
    Select m_select;
};

class FormRecording::Combo : public MemoryCombo
{
public:
    Combo(std::vector<Change> &changes, const ComboControl &source) : m_changes(changes)
    {
        // Calls to the plain addItem would reach the override below even from the constructor, and
        // replay would then add the source's entries a second time.
        for (int index = 0; index < source.count(); ++index)
            MemoryCombo::addItem(source.itemText(index));
        MemoryCombo::setText(source.text());
    }

    void setText(const QString &text) override
    {
        MemoryCombo::setText(text);
        m_changes.push_back([text](InvoiceForm &form) { form.cboInvoices.setText(text); });
    }
    void clear() override
    {
        MemoryCombo::clear();
        m_changes.push_back([](InvoiceForm &form) { form.cboInvoices.clear(); });
    }
    void addItem(const QString &entry) override
    {
        MemoryCombo::addItem(entry);
        m_changes.push_back([entry](InvoiceForm &form) { form.cboInvoices.addItem(entry); });
    }

private:
    std::vector<Change> &m_changes;
};

class FormRecording::Rows : public MemoryRows
{
public:
    Rows(std::vector<Change> &changes, const ReportRows &source) : m_changes(changes)
    {
        // Seeded through the base for the same reason: a source with 3 rows starts with 3 rows
        // here and an empty change list.
        for (int index = 0; index < source.rowCount(); ++index)
            MemoryRows::addRow(source.row(index));
    }

    void clear() override
    {
        MemoryRows::clear();
        m_changes.push_back([](InvoiceForm &form) { form.lvReport.clear(); });
    }
    void addRow(const QStringList &cells) override
    {
        MemoryRows::addRow(cells);
        m_changes.push_back([cells](InvoiceForm &form) { form.lvReport.addRow(cells); });
    }

private:
    std::vector<Change> &m_changes;
};

// Owns the recording controls. Each lambda must pick the field that form() binds the same member
// to, such as soldTo3 with line3Left; a mismatch still compiles, but reads come from one field and
// replay writes to another.
struct FormRecording::Controls
{
    Controls(std::vector<Change> &changes, const InvoiceForm &source)
        : cboInvoices(changes, source.cboInvoices),
          soldTo1(
              changes, [](InvoiceForm &f) -> TextControl & { return f.soldTo.line1; }, source),
          soldTo2(
              changes, [](InvoiceForm &f) -> TextControl & { return f.soldTo.line2; }, source),
          soldTo3(
              changes, [](InvoiceForm &f) -> TextControl & { return f.soldTo.line3Left; }, source),
          soldTo4(
              changes, [](InvoiceForm &f) -> TextControl & { return f.soldTo.line3Right; }, source),
          soldToPhone(
              changes, [](InvoiceForm &f) -> TextControl & { return f.soldTo.phone; }, source),
          soldBy1(
              changes, [](InvoiceForm &f) -> TextControl & { return f.soldBy.line1; }, source),
          soldBy2(
              changes, [](InvoiceForm &f) -> TextControl & { return f.soldBy.line2; }, source),
          soldBy3(
              changes, [](InvoiceForm &f) -> TextControl & { return f.soldBy.line3Left; }, source),
          soldBy4(
              changes, [](InvoiceForm &f) -> TextControl & { return f.soldBy.line3Right; }, source),
          soldByPhone(
              changes, [](InvoiceForm &f) -> TextControl & { return f.soldBy.phone; }, source),
          lvReport(changes, source.lvReport),
          lblTotal(
              changes, [](InvoiceForm &f) -> TextControl & { return f.lblTotal; }, source),
          lblTotalHours(
              changes, [](InvoiceForm &f) -> TextControl & { return f.lblTotalHours; }, source)
    {
    }

    Combo cboInvoices;
    Text soldTo1, soldTo2, soldTo3, soldTo4, soldToPhone;
    Text soldBy1, soldBy2, soldBy3, soldBy4, soldByPhone;
    Rows lvReport;
    Text lblTotal, lblTotalHours;
};

// The controls keep a reference to m_changes, so it must stay declared before m_controls: built
// first, destroyed last.
FormRecording::FormRecording(const InvoiceForm &source)
    : m_controls(std::make_unique<Controls>(m_changes, source))
{
}

// Defined here because unique_ptr needs the complete Controls to delete it.
FormRecording::~FormRecording() = default;

// The result only refers to the controls held here, so it must not outlive this object. A second
// call gives the same controls, with the changes made so far.
InvoiceForm FormRecording::form()
{
    Controls &c = *m_controls;
    return {c.cboInvoices,
            {c.soldTo1, c.soldTo2, c.soldTo3, c.soldTo4, c.soldToPhone},
            {c.soldBy1, c.soldBy2, c.soldBy3, c.soldBy4, c.soldByPhone},
            c.lvReport,
            c.lblTotal,
            c.lblTotalHours};
}

// The list is kept, so a second replay repeats every call, and rows added without a recorded clear
// would appear twice.
void FormRecording::replay(InvoiceForm &target) const
{
    for (const Change &change : m_changes)
        change(target);
}

} // namespace platform
