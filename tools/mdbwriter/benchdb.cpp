// vornel-benchdb OUT.mdb [ROWS]
// Writes the benchmark job database: table Vornel with ROWS rows (200,000 by
// default) over 4,000 invoices of 3 to 12 services each. The same arguments
// always give the same file: the generator draws from std::mt19937, whose
// output the standard fixes, and maps draws to ranges itself.
#include "mdbwriter/jetwriter.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Invoices store indexes into this list, so adding, removing or reordering names changes the
// database that the same arguments give. It must hold at least 12 names, as an invoice can need 12
// different ones.
constexpr std::array<const char *, 40> ServiceNames = {
    "Site survey",     "Wiring",          "Consulting",       "Repairs",          "Training",
    "Travel",          "Setup",           "Installation",     "Maintenance",      "Inspection",
    "Cabling",         "Network setup",   "Server migration", "Backup check",     "Data recovery",
    "Printer service", "Firewall review", "Software update",  "Hardware upgrade", "Lighting",
    "Socket fitting",  "Fuse board",      "Emergency call",   "Testing",          "Certification",
    "Design",          "Planning",        "Project meeting",  "Documentation",    "Site cleanup",
    "Alarm service",   "CCTV setup",      "Door entry",       "Heating controls", "Solar check",
    "Battery swap",    "Phone system",    "Wi-Fi survey",     "Remote support",   "Quote visit"};

constexpr std::array<const char *, 16> CustomerNames = {
    "Harbour Cafe",    "Atlas Joinery", "Old Mill Pub",     "Lime Street Gym", "Crown Books",   "Café Nørd",
    "Riverside Hotel", "Bluebell Farm", "Northgate Dental", "Kiln Pottery",    "Maple Nursery", "Quay Garage",
    "Orchard School",  "Beacon Print",  "Foundry Studio",   "Willow Vets"};

// Each call advances the one engine, so adding, dropping or reordering calls changes the values
// drawn after it. The standard leaves the algorithm of std::uniform_int_distribution open, so
// using that here could give different files with different libraries. The n passed to below must
// not be zero.
class Draw
{
public:
    explicit Draw(std::uint32_t seed) : engine(seed) {}
    // A number from 0 to n - 1; the small bias of % is of no matter here.
    std::uint32_t below(std::uint32_t n) { return static_cast<std::uint32_t>(engine() % n); }

private:
    std::mt19937 engine;
};

// Turns quarter hours into decimal hours without a trailing zero: 1 gives "0.25", 6 gives "1.5"
// and 32 gives "8".
std::string hoursText(std::uint32_t quarters)
{
    std::string text = std::to_string(quarters / 4);
    static constexpr std::array<const char *, 4> fractions = {"", ".25", ".5", ".75"};
    return text + fractions[quarters % 4];
}

// Starts in January 2023 and takes off whole months until the day fits the current one. Offset 424
// starts as day 425, leaves 60 after 2023 and 29 after January, and so gives 2024-02-29. The
// offset must not be negative.
std::string dateText(int dayOffset, int hour, int minute)
{
    // Days from 2023-01-01 on, every invoice a day apart at most.
    static constexpr std::array<int, 12> monthDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int year = 2023;
    int month = 0;
    int day = 1 + dayOffset;
    while (true) {
        const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
        const int length = monthDays[month] + (month == 1 && leap ? 1 : 0);
        if (day <= length)
            break;
        day -= length;
        if (++month == 12) {
            month = 0;
            ++year;
        }
    }
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", year, month + 1, day, hour, minute);
    return text;
}

// Must not be a multiple of the prime 7919, or the row loop would no longer reach every invoice.
constexpr std::uint32_t InvoiceCount = 4000;

struct Invoice
{
    // Indexes into ServiceNames, without repeats.
    std::vector<std::uint32_t> services;
    std::uint32_t customer = 0;
    // Also the position of the next service to bill while it is below the number of services.
    std::size_t rowsWritten = 0;
};

// Each invoice bills 3 to 12 different services to one customer.
std::vector<Invoice> drawInvoices(Draw &draw)
{
    std::vector<Invoice> invoices(InvoiceCount);
    for (Invoice &invoice : invoices) {
        // The draw is 0 to 9, which makes 3 to 12.
        const std::uint32_t serviceCount = 3 + draw.below(10);
        // A service already on the invoice is drawn again, so the number of draws varies from
        // invoice to invoice.
        while (invoice.services.size() < serviceCount) {
            const std::uint32_t service = draw.below(ServiceNames.size());
            if (std::find(invoice.services.begin(), invoice.services.end(), service) ==
                invoice.services.end())
                invoice.services.push_back(service);
        }
        invoice.customer = draw.below(CustomerNames.size());
    }
    return invoices;
}

// Draws all the invoices first, whatever the row count, then the rows in order from the same
// engine. A smaller database therefore holds the same rows as the start of a larger one.
jetwriter::Description benchDescription(std::size_t rowCount)
{
    constexpr int firstInvoice = 1001;
    Draw draw(20240501);
    std::vector<Invoice> invoices = drawInvoices(draw);

    jetwriter::Table table;
    table.name = "Vornel";
    using jetwriter::ColumnType;
    // The cells of a row are appended below in this order, so a change here needs the same change
    // there.
    table.columns = {{"ID", ColumnType::AutoNumber, 0},   {"InvoiceID", ColumnType::Long, 0},
                     {"Service1", ColumnType::Text, 255}, {"TimeSpent", ColumnType::Text, 50},
                     {"Price", ColumnType::Text, 50},     {"Path", ColumnType::Text, 255},
                     {"Customer", ColumnType::Text, 100}, {"WorkDate", ColumnType::DateTime, 0}};
    table.rows.reserve(rowCount);
    // Invoices take turns, so the rows of one invoice lie all over the table
    // as they do when work on several jobs goes on at once.
    for (std::size_t i = 0; i < rowCount; ++i) {
        // As 7919 and 4000 share no factor, each run of 4000 rows visits every invoice once. Rows
        // 0, 1 and 2 go to indexes 0, 3919 and 3838.
        const std::uint32_t invoiceIndex = static_cast<std::uint32_t>((i * 7919) % InvoiceCount);
        Invoice &invoice = invoices[invoiceIndex];
        const int invoiceNumber = firstInvoice + static_cast<int>(invoiceIndex);
        // Each service of the invoice comes once before any comes again at random.
        const std::size_t serviceCount = invoice.services.size();
        // Only the random branch draws a number; the first pass through the services leaves the
        // engine alone.
        const std::uint32_t service =
            invoice.services[invoice.rowsWritten < serviceCount
                                 ? invoice.rowsWritten
                                 : draw.below(static_cast<std::uint32_t>(serviceCount))];
        ++invoice.rowsWritten;
        // The number of full passes over the invoices, which equals the rows this invoice had
        // before the current one.
        const std::size_t round = i / InvoiceCount;
        std::vector<jetwriter::Cell> row;
        row.reserve(table.columns.size());
        row.emplace_back(std::to_string(i + 1));
        row.emplace_back(std::to_string(invoiceNumber));
        row.emplace_back(ServiceNames[service]);
        // From 1 to 32 quarters, so "0.25" to "8" hours. Hours, price and minutes are drawn in
        // separate statements, which fixes the order of the draws.
        row.emplace_back(hoursText(1 + draw.below(32)));
        // Whole prices from 35 to 120.
        row.emplace_back(std::to_string(35 + draw.below(86)));
        row.emplace_back("/tmp/vornel-bench/jobs/job-" + std::to_string(invoiceNumber) + ".txt");
        row.emplace_back(CustomerNames[invoice.customer]);
        // Four neighbouring invoices share a first day, and each round moves on by a day, starting
        // over after 30. Index 4 in round 31 has offset 1 + 1, which is 2023-01-03, and hour 8 +
        // 4, which is 12. Hours run from 8 to 16 and minutes are full quarters.
        row.emplace_back(dateText(static_cast<int>(invoiceIndex / 4 + round % 30),
                                  8 + static_cast<int>(round % 9), static_cast<int>(draw.below(4)) * 15));
        table.rows.push_back(std::move(row));
    }
    jetwriter::Description description;
    description.tables.push_back(std::move(table));
    return description;
}

constexpr const char *Usage = "usage: vornel-benchdb OUT.mdb [ROWS]\n"
                              "Writes the benchmark job database with ROWS rows (200000 by default).\n";

} // namespace

// Returns 0 on success or after help, 1 when the database cannot be built or written, and 2 for
// wrong arguments.
int main(int argc, char **argv)
{
    // An option must never become the name of the file written.
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help" || argument == "-h") {
            std::cout << Usage;
            return 0;
        }
        // A lone "-" passes as a file name. A negative ROWS is caught here too and gets the usage
        // text.
        if (argument.starts_with("-") && argument.size() > 1) {
            std::cerr << Usage;
            return 2;
        }
    }
    if (argc < 2 || argc > 3) {
        std::cerr << Usage;
        return 2;
    }
    std::size_t rowCount = 200000;
    if (argc == 3) {
        const std::string_view text = argv[2];
        // Parsing stops at the first character that is no digit, so the test of end is what
        // refuses "100x". A number too large for the type comes back as an error.
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), rowCount);
        if (error != std::errc() || end != text.data() + text.size() || rowCount == 0 ||
            rowCount > 10000000) {
            std::cerr << "vornel-benchdb: ROWS must be a whole number from 1 to 10000000\n";
            return 2;
        }
    }
    try {
        jetwriter::writeDatabase(benchDescription(rowCount), argv[1]);
    } catch (const std::exception &error) {
        std::cerr << "vornel-benchdb: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
