#include "invoice/htmlinvoice.h"

#include "platform/error.h"
#include "platform/int16.h"
#include "platform/linereader.h"
#include "platform/replaceall.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <vector>

namespace invoice {

namespace {

const QString lineEnd = QStringLiteral("\r\n");

QString lineThree(const platform::Address &party)
{
    return party.line3Left + QStringLiteral(", ") + party.line3Right;
}

// The four parallel columns of the invoice's line items, one "<br>"-ended
// line per grid row.
struct ItemColumns
{
    QString services, hours, prices, totals;
};

ItemColumns itemColumns(const QList<platform::ReportRow> &rows)
{
    ItemColumns columns;
    // The grid's counters are 16-bit: a grid that outgrows them is an overflow,
    // not a silently shortened invoice.
    const qint16 rowCount = platform::toInt16(rows.size());
    for (qint16 position = 1; position <= rowCount; position = platform::add16(position, 1)) {
        const platform::ReportRow &row = rows[position - 1];
        const QString br = QStringLiteral("<br>");
        columns.services += QStringLiteral("&nbsp;") + row.service + br;
        columns.hours += row.hours + br;
        columns.prices += row.price + br;
        columns.totals += row.total + br;
    }
    return columns;
}

[[noreturn]] void invoiceTooLong()
{
    throw platform::Error(platform::ErrorNumber::OutOfStringSpace,
                          QStringLiteral("Out of string space: the filled invoice would pass %1 characters "
                                         "(%2 Mi), the most an invoice may hold")
                              .arg(MaxInvoiceCharacters)
                              .arg(MaxInvoiceCharacters / (1024 * 1024)));
}

// The fewest characters a template of `bytes` bytes can give: line ends never
// shrink, and a character takes at most 3 bytes of UTF-8 or 2 of UTF-16.
qint64 leastCharacters(qint64 bytes, platform::TextEncoding encoding)
{
    using platform::TextEncoding;
    switch (encoding) {
    case TextEncoding::Utf8:
    case TextEncoding::Utf8WithByteOrderMark:
        return (bytes - 3) / 3;
    case TextEncoding::Utf16LittleEndian:
    case TextEncoding::Utf16BigEndian:
        return (bytes - 2) / 2;
    case TextEncoding::Ascii:
    case TextEncoding::Windows1252:
        break;
    }
    return bytes;
}

} // namespace

QString invoiceDateText(const QDate &date, const QLocale &locale)
{
    // Most short formats write two digits of the year; an invoice wants all four.
    QString format = locale.dateFormat(QLocale::ShortFormat);
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return locale.toString(date, format);
}

void checkNotProgramFile(const QString &path, const QString &programFolder)
{
    const QString target = QFileInfo(path).canonicalFilePath();
    if (target.isEmpty())
        return;
    for (const QString &name : {QStringLiteral("invoice.htm"), QStringLiteral("xpn.onq")}) {
        if (target == QFileInfo(programFolder + QLatin1Char('/') + name).canonicalFilePath())
            throw platform::Error(
                platform::ErrorNumber::PathFileAccessError,
                QStringLiteral("'%1' is the program's %2; an invoice is never saved over it")
                    .arg(path, name == QLatin1String("xpn.onq") ? QStringLiteral("seller file")
                                                                : QStringLiteral("invoice template")));
    }
}

QString saveStartFolder(const QString &databasePath)
{
    return databasePath.isEmpty() ? QDir::homePath() : QFileInfo(databasePath).absolutePath();
}

QString proposedFileName(const QString &number, const QString &extension)
{
    // The box's text is the user's: a "/" in it would name a folder.
    QString name = number.trimmed();
    name.replace(u'/', u'-');
    return (name.isEmpty() ? QStringLiteral("invoice") : QStringLiteral("invoice-") + name) + u'.' +
           extension;
}

void askInvoiceFile(platform::CommonDialog &dialog, const QString &title, const QString &filter,
                    const QString &extension, const QString &number, const QString &startFolder)
{
    // The dialog keeps the last chosen file: its folder is where the next save starts.
    const QString lastFile = dialog.FileName;
    dialog.DialogTitle = title;
    dialog.InitDir = lastFile.isEmpty() ? startFolder : QFileInfo(lastFile).absolutePath();
    dialog.Filter = filter;
    dialog.Flags = platform::CommonDialog::OverwritePrompt;
    dialog.DefaultExt = extension;
    dialog.FileName = proposedFileName(number, extension);
    try {
        dialog.ShowSave();
    } catch (...) {
        dialog.FileName = lastFile;
        throw;
    }
}

FilledInvoice fillInvoiceTemplate(const InvoiceData &data, const QString &programFolder)
{
    FilledInvoice invoice;
    invoice.templatePath = programFolder + QStringLiteral("/invoice.htm");
    invoice.title = QStringLiteral("Invoice ") + data.number.trimmed();
    invoice.author = data.soldBy.line1;
    platform::LineReader templateFile(invoice.templatePath);
    invoice.encoding = templateFile.encoding();
    // A template too large is refused before it is read, one that grows past
    // the bound with its line ends as soon as it does.
    if (leastCharacters(templateFile.size(), invoice.encoding) > MaxInvoiceCharacters)
        invoiceTooLong();
    QString &text = invoice.text;
    // Room for the whole template at once, and for lines that end in LF alone.
    text.reserve(std::min(templateFile.size() + templateFile.size() / 8 + 2, qint64(MaxInvoiceCharacters)));
    while (!templateFile.atEnd()) {
        text += templateFile.readLine();
        text += lineEnd;
        if (text.size() > MaxInvoiceCharacters)
            invoiceTooLong();
    }

    // Each replacement searches the whole text, including what earlier ones
    // inserted, so this order is part of the result. Where the matches lie
    // gives the result's length before any of it is written.
    const auto replace = [&text](const QString &placeholder, const QString &value) {
        const std::vector<qsizetype> matches = platform::occurrences(text, placeholder);
        // In floating point: a product past 64 bits is still past the bound.
        if (double(text.size()) + double(matches.size()) * double(value.size() - placeholder.size()) >
            double(MaxInvoiceCharacters))
            invoiceTooLong();
        platform::replaceOccurrences(text, matches, placeholder.size(), value);
    };
    replace(QStringLiteral("(Number)"), data.number);
    replace(QStringLiteral("(SoldToAddress1)"), data.soldTo.line1);
    replace(QStringLiteral("(SoldToAddress2)"), data.soldTo.line2);
    replace(QStringLiteral("(SoldToAddress3)"), lineThree(data.soldTo));
    replace(QStringLiteral("(SoldToPhone)"), data.soldTo.phone);
    replace(QStringLiteral("(SoldByAddress1)"), data.soldBy.line1);
    replace(QStringLiteral("(SoldByAddress2)"), data.soldBy.line2);
    replace(QStringLiteral("(SoldByAddress3)"), lineThree(data.soldBy));
    replace(QStringLiteral("(SoldByPhone)"), data.soldBy.phone);

    const ItemColumns columns = itemColumns(data.rows);
    replace(QStringLiteral("(ServiceItems)"), columns.services);
    replace(QStringLiteral("(TimeSpent)"), columns.hours);
    replace(QStringLiteral("(Price)"), columns.prices);
    replace(QStringLiteral("(Total)"), columns.totals);
    replace(QStringLiteral("(TotalHours)"),
            platform::replaceAll(data.totalHoursLabel, QStringLiteral("Total Hours: "), QString()));
    replace(QStringLiteral("(GrandTotal)"),
            platform::replaceAll(data.totalLabel, QStringLiteral("Grand Total: "), QString()));
    // After the others, so that a template without it comes out as before.
    replace(QStringLiteral("(InvoiceDate)"), invoiceDateText(data.date));
    const InvoiceFacts &facts = data.facts;
    replace(QStringLiteral("(NetTotal)"), facts.netTotal);
    replace(QStringLiteral("(TaxRate)"), facts.taxRate);
    replace(QStringLiteral("(TaxTotal)"), facts.taxTotal);
    replace(QStringLiteral("(GrossTotal)"), facts.grossTotal);
    replace(QStringLiteral("(Currency)"), facts.currency);
    replace(QStringLiteral("(DueDate)"), facts.dueDate);
    replace(QStringLiteral("(PaymentTerms)"), facts.paymentTerms);
    replace(QStringLiteral("(SellerVatId)"), facts.sellerVatId);
    replace(QStringLiteral("(SellerTaxNumber)"), facts.sellerTaxNumber);
    replace(QStringLiteral("(SellerEmail)"), facts.sellerEmail);
    replace(QStringLiteral("(IBAN)"), facts.iban);
    replace(QStringLiteral("(BIC)"), facts.bic);
    replace(QStringLiteral("(Bank)"), facts.bank);
    replace(QStringLiteral("(TaxNote)"), facts.taxNote);
    replace(QStringLiteral("(PaymentQR)"), facts.paymentQr);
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

void generateHTMLInvoice(const InvoiceData &data, platform::CommonDialog &cdSaveInvoice,
                         const QString &programFolder, const QString &startFolder)
{
    FilledInvoice invoice = fillInvoiceTemplate(data, programFolder);

    askInvoiceFile(cdSaveInvoice, QStringLiteral("Save"), QStringLiteral("Invoice HTM file (*.htm)|*.htm|"),
                   QStringLiteral("htm"), data.number, startFolder);

    checkNotProgramFile(cdSaveInvoice.FileName, programFolder);
    saveInvoice(std::move(invoice), cdSaveInvoice.FileName);
}

} // namespace invoice
