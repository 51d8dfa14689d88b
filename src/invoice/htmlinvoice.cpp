#include "htmlinvoice.h"

#include "int16.h"
#include "replaceall.h"

namespace invoice {

namespace {

const QString lineEnd = QStringLiteral("\r\n");

QString lineThree(const platform::AddressBoxes &party)
{
    return party.line3Left.text() + QStringLiteral(", ") + party.line3Right.text();
}

// The four parallel columns of the invoice's line items, one "<br>"-ended
// line per grid row.
struct ItemColumns
{
    QString services, hours, prices, totals;
};

ItemColumns itemColumns(const platform::ReportRows &lvReport)
{
    ItemColumns columns;
    // The grid's counters are 16-bit: a grid that outgrows them is an overflow,
    // not a silently shortened invoice.
    const qint16 rowCount = platform::toInt16(lvReport.rowCount());
    for (qint16 position = 1; position <= rowCount; position = platform::add16(position, 1)) {
        const QStringList cells = lvReport.row(position - 1);
        const QString br = QStringLiteral("<br>");
        columns.services += QStringLiteral("&nbsp;") + cells.value(0) + br;
        columns.hours += cells.value(1) + br;
        columns.prices += cells.value(2) + br;
        columns.totals += cells.value(3) + br;
    }
    return columns;
}

} // namespace

FilledInvoice fillInvoiceTemplate(platform::InvoiceForm &form)
{
    using platform::replaceAll;

    platform::LineReader templateFile(platform::programDirectory() + QStringLiteral("/invoice.htm"));
    FilledInvoice invoice;
    invoice.encoding = templateFile.encoding();
    QString &text = invoice.text;
    while (!templateFile.atEnd())
        text += templateFile.readLine() + lineEnd;

    // Each replacement searches the whole text, including what earlier ones
    // inserted, so this order is part of the result.
    text = replaceAll(text, QStringLiteral("(Number)"), form.cboInvoices.text());
    text = replaceAll(text, QStringLiteral("(SoldToAddress1)"), form.soldTo.line1.text());
    text = replaceAll(text, QStringLiteral("(SoldToAddress2)"), form.soldTo.line2.text());
    text = replaceAll(text, QStringLiteral("(SoldToAddress3)"), lineThree(form.soldTo));
    text = replaceAll(text, QStringLiteral("(SoldToPhone)"), form.soldTo.phone.text());
    text = replaceAll(text, QStringLiteral("(SoldByAddress1)"), form.soldBy.line1.text());
    text = replaceAll(text, QStringLiteral("(SoldByAddress2)"), form.soldBy.line2.text());
    text = replaceAll(text, QStringLiteral("(SoldByAddress3)"), lineThree(form.soldBy));
    text = replaceAll(text, QStringLiteral("(SoldByPhone)"), form.soldBy.phone.text());

    const ItemColumns columns = itemColumns(form.lvReport);
    text = replaceAll(text, QStringLiteral("(ServiceItems)"), columns.services);
    text = replaceAll(text, QStringLiteral("(TimeSpent)"), columns.hours);
    text = replaceAll(text, QStringLiteral("(Price)"), columns.prices);
    text = replaceAll(text, QStringLiteral("(Total)"), columns.totals);
    text = replaceAll(text, QStringLiteral("(TotalHours)"),
                      replaceAll(form.lblTotalHours.text(), QStringLiteral("Total Hours: "), QString()));
    text = replaceAll(text, QStringLiteral("(GrandTotal)"),
                      replaceAll(form.lblTotal.text(), QStringLiteral("Grand Total: "), QString()));
    return invoice;
}

void saveInvoice(const FilledInvoice &invoice, const QString &path)
{
    platform::writeTextFile(path, invoice.text + lineEnd, invoice.encoding);
}

void generateHTMLInvoice(platform::InvoiceForm &form, platform::CommonDialog &cdSaveInvoice)
{
    const FilledInvoice invoice = fillInvoiceTemplate(form);

    cdSaveInvoice.DialogTitle = QStringLiteral("Save");
    cdSaveInvoice.InitDir = platform::programDirectory();
    cdSaveInvoice.Filter = QStringLiteral("Invoice HTM file (*.htm)|*.htm|");
    cdSaveInvoice.Flags = platform::CommonDialog::OverwritePrompt;
    cdSaveInvoice.ShowSave();

    saveInvoice(invoice, cdSaveInvoice.FileName);
}

} // namespace invoice
