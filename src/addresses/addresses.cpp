#include "addresses.h"

#include "functions.h"
#include "int16.h"
#include "jobqueries.h"
#include "textfile.h"

namespace addresses {

namespace {

// Line 1, line 2, line 3 left and right, then the phone.
void clearBlock(platform::AddressBoxes &boxes)
{
    boxes.line1.setText(QString());
    boxes.line2.setText(QString());
    boxes.line3Left.setText(QString());
    boxes.line3Right.setText(QString());
    boxes.phone.setText(QString());
}

// The job file's lines that hold the customer, counted from 0.
constexpr qint16 CustomerLine1 = 118;
constexpr qint16 CustomerLine2 = 119;
constexpr qint16 CustomerLine3Left = 120;
constexpr qint16 CustomerLine3Right = 121;
constexpr qint16 CustomerPhone = 128;

} // namespace

void loadSellerAddress(platform::AddressBoxes soldBy)
{
    clearBlock(soldBy);

    platform::LineReader file(platform::programDirectory() + QStringLiteral("/xpn.onq"));
    // Counts from 1, and the phone is the seller file's second line.
    qint16 counter = 1;
    while (!file.atEnd()) {
        const QString line = file.readLine();
        switch (counter) {
        case 1:
            soldBy.line1.setText(line);
            break;
        case 2:
            soldBy.phone.setText(line);
            break;
        case 3:
            soldBy.line2.setText(line);
            break;
        case 4:
            soldBy.line3Left.setText(line);
            break;
        case 5:
            soldBy.line3Right.setText(line);
            break;
        default:
            break;
        }
        counter = platform::add16(counter, 1);
    }
}

void loadCustomerAddress(jobdb::Database &jobDatabase, const QString &invoiceText,
                         platform::AddressBoxes soldTo, std::shared_ptr<jobdb::Recordset> &jobRecordset)
{
    clearBlock(soldTo);

    jobRecordset = jobDatabase.OpenRecordset(jobdb::jobFileQuery, 2, 64, {jobdb::invoiceNumber(invoiceText)});
    if (jobRecordset->Eof())
        return;
    // Of several job files the last row names the one used.
    jobRecordset->MoveLast(0);
    if (!Functions::fileExists(jobdb::textOf(jobRecordset->Fields(QStringLiteral("Path")).Value)))
        return;

    platform::LineReader file(jobdb::textOf(jobRecordset->Fields(QStringLiteral("Path")).Value));
    qint16 counter = 0;
    while (!file.atEnd()) {
        const QString line = file.readLine();
        switch (counter) {
        case CustomerLine1:
            soldTo.line1.setText(line);
            break;
        case CustomerLine2:
            soldTo.line2.setText(line);
            break;
        case CustomerLine3Left:
            soldTo.line3Left.setText(line);
            break;
        case CustomerLine3Right:
            soldTo.line3Right.setText(line);
            break;
        case CustomerPhone:
            soldTo.phone.setText(line);
            break;
        default:
            break;
        }
        counter = platform::add16(counter, 1);
    }
}

} // namespace addresses
