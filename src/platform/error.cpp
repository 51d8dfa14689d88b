/*
 * Builds the numbered failures that the platform code throws and turns any exception in flight
 * into one. A number gets its text from a single table, a path can be added on the way up, and
 * foreign exceptions are mapped to a number at the guard.
 */
#include "platform/error.h"

#include <new>

namespace platform {

// m_what is built from the member because the parameter has been moved from by then, so
// m_description must stay declared before m_what. Error 6 gives "6: Overflow".
Error::Error(int number, QString description)
    : m_number(number), m_description(std::move(description)),
      m_what(QByteArray::number(number) + ": " + m_description.toUtf8())
{
}

QString runtimeErrorDescription(int number)
{
    switch (number) {
    case ErrorNumber::InvalidProcedureCall:
        return QStringLiteral("Invalid procedure call or argument");
    case ErrorNumber::Overflow:
        return QStringLiteral("Overflow");
    case ErrorNumber::OutOfMemory:
        return QStringLiteral("Out of memory");
    case ErrorNumber::InternalError:
        return QStringLiteral("Internal error");
    case ErrorNumber::TypeMismatch:
        return QStringLiteral("Type mismatch");
    case ErrorNumber::OutOfStringSpace:
        return QStringLiteral("Out of string space");
    case ErrorNumber::BadFileNameOrNumber:
        return QStringLiteral("Bad file name or number");
    case ErrorNumber::FileNotFound:
        return QStringLiteral("File not found");
    case ErrorNumber::DiskFull:
        return QStringLiteral("Disk full");
    case ErrorNumber::InputPastEndOfFile:
        return QStringLiteral("Input past end of file");
    case ErrorNumber::PermissionDenied:
        return QStringLiteral("Permission denied");
    case ErrorNumber::PathFileAccessError:
        return QStringLiteral("Path/File access error");
    case ErrorNumber::PathNotFound:
        return QStringLiteral("Path not found");
    case ErrorNumber::InvalidUseOfNull:
        return QStringLiteral("Invalid use of Null");
    case ErrorNumber::InvalidPropertyValue:
        return QStringLiteral("Invalid property value");
    case ErrorNumber::CancelSelected:
        return QStringLiteral("Cancel was selected.");
    // Numbers without a case, such as 482 or 3021, end here; a more specific text has to be passed
    // to Error directly.
    default:
        return QStringLiteral("Application-defined or object-defined error");
    }
}

Error runtimeError(int number)
{
    return Error(number, runtimeErrorDescription(number));
}

Error namingPath(const Error &error, const QString &path)
{
    // Both values go in through one arg call, so a "%1" inside a path stays as it is.
    return Error(error.number(), QStringLiteral("%1: '%2'").arg(error.description(), path));
}

Error errorFromCurrentException()
{
    try {
        // Rethrows the exception being handled to sort it by type; with none in flight this would
        // end the program.
        throw;
    } catch (const Error &error) {
        return error;
    } catch (const std::bad_alloc &) {
        return runtimeError(ErrorNumber::OutOfMemory);
    } catch (...) {
        return runtimeError(ErrorNumber::InternalError);
    }
}

} // namespace platform
