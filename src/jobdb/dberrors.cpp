/*
 * Builds the errors that the database code throws, pairing each error number with an English
 * sentence. The functions return the error and throw nothing themselves, so the caller writes the
 * throw and the compiler sees that control ends there. They hold no state and can be called in any
 * order.
 */
#include "jobdb/dberrors.h"

#include "jobdb/dao.h"

namespace jobdb::errors {

platform::Error fileNotFound(const QString &path)
{
    // DatabaseFile also comes here for an empty path, which then shows as a pair of quotes with
    // nothing between.
    return platform::Error(platform::ErrorNumber::DatabaseNotFound,
                           QStringLiteral("Could not find file '%1'.").arg(path));
}

// The reason is a fragment: the template supplies the colon before it and the full stop after it,
// so it should bring neither.
platform::Error cannotOpen(const QString &path, const QString &reason)
{
    // One arg call with both texts fills the places in a single pass, so a path that contains "%2"
    // is left as it is.
    return platform::Error(platform::ErrorNumber::CannotOpen,
                           QStringLiteral("Cannot open the file '%1': %2.").arg(path, reason));
}

platform::Error unrecognizedDatabase(const QString &path, const QString &reason)
{
    return platform::Error(platform::ErrorNumber::UnrecognizedDatabase,
                           QStringLiteral("Unrecognized database format '%1': %2.").arg(path, reason));
}

// For a file whose header passed but whose table list or rows could not be read whole;
// unrecognizedDatabase is for one that does not look like a database at all.
platform::Error damagedDatabase(const QString &path, const QString &reason)
{
    return platform::Error(platform::ErrorNumber::DamagedDatabase,
                           QStringLiteral("The database '%1' is damaged: %2.").arg(path, reason));
}

// Another program writes the file (a copy under way, the time tracker saving):
// what was read may be half old, half new, which says nothing of the file.
platform::Error changedWhileRead(const QString &path)
{
    return platform::Error(platform::ErrorNumber::DatabaseInUse,
                           QStringLiteral("Could not use '%1': the database changed while it was being read, "
                                          "another program is writing it. Try again when it is done.")
                               .arg(path));
}

platform::Error tableNotFound(const QString &table)
{
    return platform::Error(platform::ErrorNumber::TableNotFound,
                           QStringLiteral("The database has no table or query named '%1'.").arg(table));
}

platform::Error tooFewParameters(int expected)
{
    return platform::Error(platform::ErrorNumber::TooFewParameters,
                           QStringLiteral("Too few parameters. Expected %1.").arg(expected));
}

platform::Error syntaxError(const QString &sql, const QString &detail)
{
    // The single pass matters here too: a query may well hold a LIKE pattern with percent signs.
    return platform::Error(platform::ErrorNumber::SyntaxError,
                           QStringLiteral("Syntax error in query '%1' (%2).").arg(sql, detail));
}

platform::Error invalidOperation(const QString &sql)
{
    return platform::Error(platform::ErrorNumber::InvalidOperation,
                           QStringLiteral("Invalid operation: the job table is read only ('%1').").arg(sql));
}

platform::Error noCurrentRecord()
{
    return platform::Error(platform::ErrorNumber::NoCurrentRecord, QStringLiteral("No current record."));
}

platform::Error itemNotFound()
{
    return platform::Error(platform::ErrorNumber::ItemNotFound,
                           QStringLiteral("Item not found in this collection."));
}

platform::Error objectClosed()
{
    return platform::Error(platform::ErrorNumber::ObjectClosed,
                           QStringLiteral("Object invalid or no longer set."));
}

} // namespace jobdb::errors
