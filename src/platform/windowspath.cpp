/*
 * Turns a path in Windows notation into the local path of an existing file. The text is parsed
 * into a drive, a share or neither, plus plain components, which are then followed from one root
 * after another until a regular file turns up. Each step down prefers the exact name and falls
 * back on a case-folded folder listing, which the finder caches for its lifetime. placesFor
 * applies the same checks and parsing to name those roots without touching the file system, so its
 * order has to stay in step with find.
 */
#include "platform/windowspath.h"

#include "platform/fileerror.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <dirent.h>
#include <memory>
#include <sys/stat.h>

namespace platform {

namespace {

bool isDriveLetter(QChar c)
{
    return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
           (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
}

bool hasDrive(const QString &path)
{
    return path.size() >= 2 && isDriveLetter(path[0]) && path[1] == QLatin1Char(':');
}

// A Windows path taken apart: the drive or the share, and the components
// below it with ".", ".." and empty ones dropped.
struct WindowsPath
{
    QChar drive;    // a lower-case letter, or null
    QString server; // with share: a UNC path
    QString share;
    bool relative = false; // neither a drive, a share nor a leading backslash
    QStringList components;
};

// "C:\Jobs\..\x.job" gives drive "c" and the components "Jobs" and "x.job": ".." is dropped, not
// resolved, so no component leads back above the root it is followed from.
WindowsPath parse(QString path)
{
    path.replace(QLatin1Char('/'), QLatin1Char('\\'));
    // The long-path and device forms name the same files.
    if (path.startsWith(QLatin1String("\\\\?\\UNC\\"), Qt::CaseInsensitive))
        path = QLatin1String("\\\\") + path.mid(8);
    else if (path.startsWith(QLatin1String("\\\\?\\")) || path.startsWith(QLatin1String("\\\\.\\")))
        path = path.mid(4);

    WindowsPath parsed;
    QStringList parts = path.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    if (path.startsWith(QLatin1String("\\\\"))) {
        // A server without a share leaves the result without components, which the callers turn
        // down.
        if (parts.size() < 2)
            return parsed;
        parsed.server = parts.takeFirst();
        parsed.share = parts.takeFirst();
    } else if (hasDrive(path)) {
        parsed.drive = path[0].toLower();
        // "C:Jobs\x.job" names a folder on drive C: as well.
        QString &first = parts.first();
        // In "C:\Jobs" the first part is just "C:" and becomes empty here; the loop below drops
        // it.
        first = first.mid(2);
    } else {
        // "\Jobs\x.job" is neither relative nor on a drive, which leaves only the configured
        // folders to search.
        parsed.relative = !path.startsWith(QLatin1Char('\\'));
    }
    for (const QString &part : std::as_const(parts)) {
        if (!part.isEmpty() && part != QLatin1String(".") && part != QLatin1String(".."))
            parsed.components.append(part);
    }
    return parsed;
}

bool exists(const QString &path)
{
    // stat follows symbolic links, so a link whose target is gone does not count as existing.
    struct stat status;
    return ::stat(QFile::encodeName(path).constData(), &status) == 0;
}

QString joined(const QString &folder, const QString &name)
{
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

} // namespace

WindowsPathPlaces WindowsPathPlaces::forDatabase(const QString &databasePath, const QStringList &jobFolders)
{
    WindowsPathPlaces places;
    QString prefix = qEnvironmentVariable("WINEPREFIX");
    if (prefix.isEmpty())
        prefix = QDir::homePath() + QStringLiteral("/.wine");
    places.wineDosDevices = prefix + QStringLiteral("/dosdevices");
    places.wslDrives = QStringLiteral("/mnt");
    places.folders = jobFolders;
    if (!databasePath.isEmpty())
        places.folders.append(QFileInfo(databasePath).absolutePath());
    return places;
}

// "C:x.job" passes by its drive and "Jobs\x.job" by its backslash; "Jobs/x.job" does not.
bool isWindowsPath(const QString &path)
{
    return hasDrive(path) || path.contains(QLatin1Char('\\'));
}

// The reference points into m_listings, and a later insertion may invalidate it, so use it before
// listing another folder.
const WindowsPathFinder::Listing &WindowsPathFinder::listing(const QString &folder)
{
    auto found = m_listings.constFind(folder);
    if (found != m_listings.constEnd())
        return *found;
    Listing entries;
    // A folder that cannot be opened gives an empty listing, which is cached like the others. The
    // pointer closes the folder on the early break too.
    std::unique_ptr<DIR, int (*)(DIR *)> dir(::opendir(QFile::encodeName(folder).constData()), ::closedir);
    if (dir) {
        qsizetype read = 0;
        while (const dirent *entry = ::readdir(dir.get())) {
            if (++read > MaxFolderEntries)
                break;
            const QByteArray rawName(entry->d_name);
            if (rawName == "." || rawName == "..")
                continue;
            const QString name = QFile::decodeName(rawName);
            Entry &kept = entries[name.toCaseFolded()];
            // readdir promises no order; keeping the smallest bytes makes the choice repeatable:
            // of "X.job" and "x.job", "X.job" stays.
            if (kept.rawName.isEmpty() || rawName < kept.rawName)
                kept = Entry{rawName, name};
        }
    }
    return *m_listings.insert(folder, std::move(entries));
}

QString WindowsPathFinder::matchEntry(const QString &folder, const QString &name)
{
    // Tried first, so that an exact name wins over its case variants and needs no listing.
    if (exists(joined(folder, name)))
        return name;
    return listing(folder).value(name.toCaseFolded()).name;
}

// Takes one match per component and never goes back to try another spelling of a folder already
// passed.
QString WindowsPathFinder::follow(const QString &root, const QStringList &components, qsizetype first)
{
    // An empty root means an earlier lookup failed; joining to it would start the search at "/".
    if (root.isEmpty())
        return {};
    QString path = root;
    for (qsizetype i = first; i < components.size(); ++i) {
        const QString name = matchEntry(path, components[i]);
        if (name.isEmpty())
            return {};
        path = joined(path, name);
    }
    return isRegularFile(path) ? path : QString();
}

QString WindowsPathFinder::find(const QString &windowsPath)
{
    // A NUL would cut the name short on its way to the file system.
    if (windowsPath.size() > MaxPathLength || !isWindowsPath(windowsPath) || windowsPath.contains(QChar()))
        return {};
    const WindowsPath path = parse(windowsPath);
    // "C:\" alone has no components and so names no file.
    if (path.components.isEmpty() || path.components.size() > MaxComponents)
        return {};
    const QStringList &components = path.components;

    QString found;
    if (path.relative)
        found = follow(QDir::currentPath(), components, 0);
    // For "C:\Jobs\x.job" this tries "c:/Jobs/x.job" under Wine's folder, then "c/Jobs/x.job"
    // under the WSL one.
    if (found.isEmpty() && !path.drive.isNull()) {
        const QString driveName = path.drive + QStringLiteral(":");
        if (!m_places.wineDosDevices.isEmpty()) {
            const QString drive = matchEntry(m_places.wineDosDevices, driveName);
            if (!drive.isEmpty())
                found = follow(joined(m_places.wineDosDevices, drive), components, 0);
        }
        if (found.isEmpty() && !m_places.wslDrives.isEmpty())
            found = follow(joined(m_places.wslDrives, path.drive), components, 0);
    }
    if (found.isEmpty() && !path.share.isEmpty() && !m_places.wineDosDevices.isEmpty()) {
        // Matched part by part, since the server and share may be spelled in another case on disk.
        // A part without a match empties the root, and follow then finds nothing.
        const QStringList shareRoot{QStringLiteral("unc"), path.server, path.share};
        QString share = m_places.wineDosDevices;
        for (const QString &part : shareRoot) {
            const QString name = matchEntry(share, part);
            share = name.isEmpty() ? QString() : joined(share, name);
            if (share.isEmpty())
                break;
        }
        found = follow(share, components, 0);
    }
    // Every tail is tried in one folder before the next folder: "Jobs/old/x.job", "old/x.job",
    // then "x.job". An earlier hit skips the search.
    for (const QString &folder : std::as_const(m_places.folders)) {
        for (qsizetype first = 0; found.isEmpty() && first < components.size(); ++first)
            found = follow(folder, components, first);
        if (!found.isEmpty())
            break;
    }
    return found;
}

// Lists drive and share roots as the path spells them, apart from the lower-case drive letter,
// whether or not they exist.
QStringList WindowsPathFinder::placesFor(const QString &windowsPath) const
{
    if (windowsPath.size() > MaxPathLength || !isWindowsPath(windowsPath) || windowsPath.contains(QChar()))
        return {};
    const WindowsPath path = parse(windowsPath);
    if (path.components.isEmpty() || path.components.size() > MaxComponents)
        return {};
    QStringList places;
    if (path.relative)
        places.append(QDir::currentPath());
    if (!path.drive.isNull()) {
        if (!m_places.wineDosDevices.isEmpty())
            places.append(joined(m_places.wineDosDevices, path.drive + QStringLiteral(":")));
        if (!m_places.wslDrives.isEmpty())
            places.append(joined(m_places.wslDrives, path.drive));
    }
    if (!path.share.isEmpty() && !m_places.wineDosDevices.isEmpty())
        places.append(
            joined(m_places.wineDosDevices, QStringLiteral("unc/%1/%2").arg(path.server, path.share)));
    places.append(m_places.folders);
    return places;
}

} // namespace platform
