/*
 * Holds one error's number and description, always replaced or reset as a pair.
 */
#include "platform/currenterror.h"

namespace platform {

void CurrentError::clear()
{
    m_number = 0;
    m_description.clear();
}

// Overwrites the earlier error without keeping it.
void CurrentError::set(const Error &error)
{
    m_number = error.number();
    m_description = error.description();
}

} // namespace platform
