#pragma once

#include "platform/error.h"

#include <utility>

// Runs `call` and gives the number of the platform::Error it threw, 0 when it threw none.
template <typename Call> int errorOf(Call &&call)
{
    try {
        std::forward<Call>(call)();
    } catch (const platform::Error &error) {
        return error.number();
    }
    return 0;
}
