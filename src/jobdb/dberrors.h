#pragma once

#include "platform/error.h"

#include <QString>

// The engine's failures, each with its number and a description naming the
// file or object concerned.
namespace jobdb::errors {

platform::Error fileNotFound(const QString &path);
platform::Error cannotOpen(const QString &path, const QString &reason);
platform::Error unrecognizedDatabase(const QString &path, const QString &reason);
platform::Error damagedDatabase(const QString &path, const QString &reason);
platform::Error changedWhileRead(const QString &path);
platform::Error tableNotFound(const QString &table);
platform::Error tooFewParameters(int expected);
platform::Error syntaxError(const QString &sql, const QString &detail);
platform::Error invalidOperation(const QString &sql);
platform::Error noCurrentRecord();
platform::Error itemNotFound();
platform::Error objectClosed();

} // namespace jobdb::errors
