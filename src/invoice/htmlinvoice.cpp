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

FilledInvoice fillInvoiceTemplate(platform::InvoiceForm &form, const QString &programFolder)
{
    FilledInvoice invoice;
    invoice.templatePath = programFolder + QStringLiteral("/invoice.htm");
    platform::LineReader templateFile(invoice.templatePath);
    invoice.encoding = templateFile.encoding();
    QString &text = invoice.text;
    // Room for the whole template at once, and for lines that end in LF alone.
    text.reserve(templateFile.size() + templateFile.size() / 8 + 2);
    while (!templateFile.atEnd()) {
        text += templateFile.readLine();
        text += lineEnd;
    }

    // Each replacement searches the whole text, including what earlier ones
    // inserted, so this order is part of the result.
    const auto replace = [&text](const QString &placeholder, const QString &value) {
        platform::replaceAllInPlace(text, placeholder, value);
    };
    replace(QStringLiteral("(Number)"), form.cboInvoices.text());
    replace(QStringLiteral("(SoldToAddress1)"), form.soldTo.line1.text());
    replace(QStringLiteral("(SoldToAddress2)"), form.soldTo.line2.text());
    replace(QStringLiteral("(SoldToAddress3)"), lineThree(form.soldTo));
    replace(QStringLiteral("(SoldToPhone)"), form.soldTo.phone.text());
    replace(QStringLiteral("(SoldByAddress1)"), form.soldBy.line1.text());
    replace(QStringLiteral("(SoldByAddress2)"), form.soldBy.line2.text());
    replace(QStringLiteral("(SoldByAddress3)"), lineThree(form.soldBy));
    replace(QStringLiteral("(SoldByPhone)"), form.soldBy.phone.text());

    const ItemColumns columns = itemColumns(form.lvReport);
    replace(QStringLiteral("(ServiceItems)"), columns.services);
    replace(QStringLiteral("(TimeSpent)"), columns.hours);
    replace(QStringLiteral("(Price)"), columns.prices);
    replace(QStringLiteral("(Total)"), columns.totals);
    replace(QStringLiteral("(TotalHours)"),
            platform::replaceAll(form.lblTotalHours.text(), QStringLiteral("Total Hours: "), QString()));
    replace(QStringLiteral("(GrandTotal)"),
            platform::replaceAll(form.lblTotal.text(), QStringLiteral("Grand Total: "), QString()));
    return invoice;
}

void saveInvoice(FilledInvoice invoice, const QString &path, platform::FileSync sync)
{
    invoice.text += lineEnd;
    platform::writeTextFile(path, invoice.text, invoice.encoding, sync);
}

void printInvoice(FilledInvoice invoice)
{
    invoice.text += lineEnd;
    platform::writeStandardOutput(invoice.text, invoice.encoding);
}

void generateHTMLInvoice(platform::InvoiceForm &form, platform::CommonDialog &cdSaveInvoice,
                         const QString &programFolder)
{
    FilledInvoice invoice = fillInvoiceTemplate(form, programFolder);

    cdSaveInvoice.DialogTitle = QStringLiteral("Save");
    cdSaveInvoice.InitDir = programFolder;
    cdSaveInvoice.Filter = QStringLiteral("Invoice HTM file (*.htm)|*.htm|");
    cdSaveInvoice.Flags = platform::CommonDialog::OverwritePrompt;
    cdSaveInvoice.ShowSave();

    saveInvoice(std::move(invoice), cdSaveInvoice.FileName);
}

} // namespace invoice
