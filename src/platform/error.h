#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

namespace platform {

// Error numbers of the runtime that the commands report.
namespace ErrorNumber {
constexpr int InvalidProcedureCall = 5;
constexpr int Overflow = 6;
constexpr int OutOfMemory = 7;
constexpr int InternalError = 51;
constexpr int TypeMismatch = 13;
// A text past its bound: the filled invoice.
constexpr int OutOfStringSpace = 14;
constexpr int BadFileNameOrNumber = 52;
constexpr int FileNotFound = 53;
constexpr int FileAlreadyExists = 58;
constexpr int DiskFull = 61;
constexpr int InputPastEndOfFile = 62;
constexpr int PermissionDenied = 70;
constexpr int PathFileAccessError = 75;
constexpr int PathNotFound = 76;
constexpr int InvalidUseOfNull = 94;
// A setting or a customer row that cannot be used as written; the
// description names the setting (or the line) and the file or option.
constexpr int InvalidPropertyValue = 380;
// The PDF renderer could not be started, stopped, hung, or refused the
// invoice (a page past the bounds, a page that did not load).
constexpr int RenderFailed = 482;
constexpr int CancelSelected = 32755;

// The job database's.
constexpr int NoCurrentRecord = 3021;      // "No current record."
constexpr int DatabaseNotFound = 3024;     // "Could not find file '<path>'."
constexpr int DatabaseInUse = 3045;        // "Could not use '<path>'; file already in use.": it kept changing
constexpr int DamagedDatabase = 3049;      // pages damaged or missing
constexpr int CannotOpen = 3051;           // no permission, a directory, locked
constexpr int TooFewParameters = 3061;     // "Too few parameters. Expected 1."
constexpr int SyntaxError = 3075;          // a query SQLite cannot run for another reason
constexpr int TableNotFound = 3078;        // no table Vornel
constexpr int InvalidOperation = 3219;     // a statement that would change the table
constexpr int ItemNotFound = 3265;         // "Item not found in this collection."
constexpr int UnrecognizedDatabase = 3343; // not a database, or the reader failed on it
constexpr int ObjectClosed = 3420;         // a database or recordset used after Close
} // namespace ErrorNumber

// The one failure type of the program: a number and a description, carried from
// the layer that failed up to the guard of the command that was running.
class Error : public std::exception
{
public:
    Error(int number, QString description);

    int number() const { return m_number; }
    const QString &description() const { return m_description; }
    const char *what() const noexcept override { return m_what.constData(); }

private:
    int m_number;
    QString m_description;
    QByteArray m_what;
};

// The usual description of a runtime error number ("Overflow" for 6, ...).
QString runtimeErrorDescription(int number);

// A runtime error with its usual description.
Error runtimeError(int number);

// `error` with the file it is about named after its description
// ("Path not found: '/x/y.htm'"), so that the user knows which file failed.
Error namingPath(const Error &error, const QString &path);

// Called inside a catch block: the exception being handled as an Error. Ours
// stays as it is, running out of memory is 7, any other failure 51.
Error errorFromCurrentException();

} // namespace platform
