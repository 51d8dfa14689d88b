#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

namespace platform {

// The places where a file named by a Windows path may lie on this machine,
// searched in this order after the path as it stands.
struct WindowsPathPlaces
{
    // Wine keeps a link per drive letter (and unc/SERVER/SHARE) in its dosdevices folder.
    QString wineDosDevices;
    // WSL mounts drive X: at <wslDrives>/x.
    QString wslDrives;
    // Folders the user named, then the job database's own folder.
    QStringList folders;

    // Wine's prefix from WINEPREFIX (else ~/.wine), WSL's /mnt, then
    // `jobFolders` and the folder of `databasePath`.
    static WindowsPathPlaces forDatabase(const QString &databasePath, const QStringList &jobFolders);
};

// A drive letter and ":", a leading "\\" or any backslash: a path that a
// Windows program wrote.
bool isWindowsPath(const QString &path);

// Finds the file a Windows path names: under Wine's and WSL's drives with
// the whole path, then in each folder with the path's trailing components,
// longest first. A component matches exactly where such a name exists, else
// regardless of letter case (Unicode case folding; of several, the first in
// byte order). Each folder is listed at most once in the finder's life, so
// one finder serves one command and the next command sees a changed folder.
class WindowsPathFinder
{
public:
    // Bounds on hostile values: longer paths, deeper paths and the entries of
    // a folder past its first MaxFolderEntries are not searched.
    static constexpr qsizetype MaxPathLength = 32767; // the longest path Windows itself takes
    static constexpr qsizetype MaxComponents = 255;
    static constexpr qsizetype MaxFolderEntries = 250000;

    explicit WindowsPathFinder(WindowsPathPlaces places) : m_places(std::move(places)) {}

    // The local path of an existing regular file for `windowsPath`, or empty
    // text when there is none or the path is no Windows path.
    QString find(const QString &windowsPath);

    // Where find() looks for `windowsPath`, in its order: the folders that the
    // path or its trailing parts are followed from. None for no Windows path.
    QStringList placesFor(const QString &windowsPath) const;

private:
    // The first entry in byte order for each case-folded name of a folder.
    struct Entry
    {
        QByteArray rawName;
        QString name;
    };
    using Listing = QHash<QString, Entry>;

    const Listing &listing(const QString &folder);
    // The name in `folder` that stands for `name`, or empty text.
    QString matchEntry(const QString &folder, const QString &name);
    // `root` followed by components[first...]; a regular file's path or empty text.
    QString follow(const QString &root, const QStringList &components, qsizetype first);

    WindowsPathPlaces m_places;
    QHash<QString, Listing> m_listings;
};

} // namespace platform
