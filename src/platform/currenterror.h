#pragma once

#include "platform/error.h"

#include <QString>

namespace platform {

// The error that all commands share: number 0 means none.
class CurrentError
{
public:
    int number() const { return m_number; }
    const QString &description() const { return m_description; }

    void clear();
    void set(const Error &error);

private:
    int m_number = 0;
    QString m_description;
};

// Runs one command under its guard: the current error is cleared, a failure in
// body skips the rest of it and becomes the current error, then check runs (on
// the normal path too). A failure the check has dealt with is cleared again, so
// a command that called this one never sees it.
template <class Body, class Check> void runGuarded(CurrentError &err, Body &&body, Check &&check)
{
    err.clear();
    try {
        body();
    } catch (...) {
        // Any failure, also a fault of our own, ends in the error box, never in a dead window.
        err.set(errorFromCurrentException());
    }
    check();
    if (err.number() != 0)
        err.clear();
}

} // namespace platform
