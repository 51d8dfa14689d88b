/*
 * Measures a process tree from one pass over /proc. treeMemory() first maps each parent to its
 * children, then walks down from the root and reads the memory lines of every process it reaches.
 * Processes may end meanwhile: an unreadable file comes back empty and counts as zero, so a root
 * that is gone gives zeros, not an error.
 */
#include "pdf/processtree.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QList>

#include <algorithm>

namespace pdf {

namespace {

QByteArray readProcFile(qint64 pid, const char *name)
{
    QFile file(QStringLiteral("/proc/%1/%2").arg(pid).arg(QLatin1String(name)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A "Name:   1234 kB" line of /proc/PID/status, in bytes.
quint64 statusBytes(const QByteArray &status, const QByteArray &name)
{
    // The newline before the name and the colon after it make the whole field name match. For
    // "VmData:  1234 kB" the value starts 8 characters after that newline, and 1234 becomes
    // 1263616 bytes. A missing field gives 0.
    const qsizetype at = status.indexOf("\n" + name + ":");
    if (at < 0)
        return 0;
    const qsizetype end = status.indexOf('\n', at + 1);
    const QByteArray value = status.mid(at + name.size() + 2, end - at - name.size() - 2).trimmed();
    return value.split(' ').value(0).toULongLong() * 1024;
}

} // namespace

TreeMemory treeMemory(qint64 root)
{
    // Every process's parent: "pid (name) state ppid ...", the name possibly
    // holding spaces and parentheses, so read from its last ")".
    QHash<qint64, QList<qint64>> children;
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool isNumber = false;
        const qint64 pid = entry.toLongLong(&isNumber);
        if (!isNumber)
            continue;
        const QByteArray stat = readProcFile(pid, "stat");
        const qsizetype close = stat.lastIndexOf(')');
        if (close < 0)
            continue;
        // Skipping ") " leaves the state in field 0 and the parent's number in field 1.
        const QList<QByteArray> fields = stat.mid(close + 2).split(' ');
        if (fields.size() > 1)
            children[fields[1].toLongLong()].append(pid);
    }
    TreeMemory memory;
    QList<qint64> tree{root};
    // The list grows while it is walked, so it is indexed anew each turn; iterators would not
    // survive the appending.
    for (qsizetype next = 0; next < tree.size(); ++next) {
        const QByteArray status = readProcFile(tree[next], "status");
        memory.bytes += statusBytes(status, "RssAnon") + statusBytes(status, "RssShmem");
        memory.largestDataBytes = std::max(memory.largestDataBytes, statusBytes(status, "VmData"));
        tree += children.value(tree[next]);
    }
    return memory;
}

} // namespace pdf
