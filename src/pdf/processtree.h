#pragma once

#include <QtGlobal>

namespace pdf {

// What a process and all its descendants hold in memory, read from /proc:
// anonymous and shared memory (what RLIMIT_DATA leaves out: Chromium keeps
// decoded pictures in shared memory) of each, added up, and the largest
// private data of any one of them.
struct TreeMemory
{
    quint64 bytes = 0;
    quint64 largestDataBytes = 0;
};

TreeMemory treeMemory(qint64 root);

} // namespace pdf
