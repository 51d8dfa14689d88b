#include "addresses/addresses.h"

#include "Functions/functions.h"
#include "platform/int16.h"
#include "platform/linereader.h"

namespace addresses {

namespace {

// The line counter's value at which a line fills each box.
struct BoxLines
{
    qint16 line1, line2, line3Left, line3Right, phone;
};

// The seller file counts from 1, and its phone is the second line.
constexpr qint16 SellerFirstLine = 1;
constexpr BoxLines SellerLines{1, 3, 4, 5, 2};

// The job file counts from 0; the customer stands far down in it.
constexpr qint16 JobFileFirstLine = 0;
constexpr BoxLines CustomerLines{118, 119, 120, 121, 128};

// The field that the line at `counter` fills, or none.
QString *fieldFor(qint16 counter, const BoxLines &lines, platform::Address &boxes)
{
    if (counter == lines.line1)
        return &boxes.line1;
    if (counter == lines.line2)
        return &boxes.line2;
    if (counter == lines.line3Left)
        return &boxes.line3Left;
    if (counter == lines.line3Right)
        return &boxes.line3Right;
    if (counter == lines.phone)
        return &boxes.phone;
    return nullptr;
}

// Reads the whole file, also past the last line that fills a box; the 16-bit
// counter fails with 6 once it would pass 32,767. A line that fills no box is
// passed over without being kept.
void fillFromFile(const QString &path, qint16 firstLine, const BoxLines &lines, platform::Address &boxes)
{
    platform::LineReader file(path);
    qint16 counter = firstLine;
    while (!file.atEnd()) {
        if (QString *field = fieldFor(counter, lines, boxes))
            *field = file.readLine();
        else
            file.skipLine();
        counter = platform::add16(counter, 1);
    }
}

} // namespace

void loadSellerAddress(platform::Address &soldBy, const QString &programFolder)
{
    soldBy = platform::Address();
    fillFromFile(programFolder + QStringLiteral("/xpn.onq"), SellerFirstLine, SellerLines, soldBy);
}

bool readCustomerAddress(const QString &path, platform::WindowsPathFinder &jobFiles,
                         platform::Address &soldTo)
{
    // The path as it stands wins; a path from the Windows machine is mapped only when it names nothing here.
    // The finder answers with a regular file or nothing.
    const QString jobFile = Functions::fileExists(path) ? path : jobFiles.find(path);
    if (jobFile.isEmpty())
        return false;
    fillFromFile(jobFile, JobFileFirstLine, CustomerLines, soldTo);
    return true;
}

} // namespace addresses
