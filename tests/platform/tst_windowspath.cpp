/*
 * Builds a real folder tree in a temporary directory and checks which of its files a Windows-style
 * path leads to. initTestCase() lays the tree out once. The data-driven tests pair a Windows path
 * with the file expected in it, and below() turns what was found back into a path relative to the
 * tree, so both sides compare as plain text. The searching tests make their own finders, because a
 * finder keeps its folder listings for life. The later tests cover the environment, the places
 * told to the user, the listing cache and inputs far beyond normal size.
 */
#include "platform/windowspath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <fcntl.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Creates missing parent folders first, since open() does not make them. An existing file is
// truncated, and a short write counts as failure: "job\r\n" is 5 bytes.
bool makeFile(const QString &path)
{
    if (!QDir().mkpath(QFileInfo(path).path()))
        return false;
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write("job\r\n") == 5;
}

// The target is stored as given and need not exist. A relative one is resolved from the link's own
// folder, not from the current directory.
bool makeLink(const QString &target, const QString &link)
{
    return QDir().mkpath(QFileInfo(link).path()) && QFile::link(target, link);
}

// Restores an environment variable when the test ends.
auto keptVariable(const char *name)
{
    // qgetenv() gives an empty value both for an unset variable and for one set to nothing, so
    // whether it was set is recorded apart.
    const bool wasSet = qEnvironmentVariableIsSet(name);
    const QByteArray value = qgetenv(name);
    // Captures by copy, because the locals are gone when the guard runs. For the name only the
    // pointer is copied, so it must outlive the guard, as a string literal does. The caller has to
    // keep the returned guard in a variable; a discarded one would restore at once.
    return qScopeGuard([=] {
        if (wasSet)
            qputenv(name, value);
        else
            qunsetenv(name);
    });
}

} // namespace

// A real folder tree: Wine's dosdevices with a drive and a share, a WSL-style
// drive folder, two job folders the user named and the database's folder.
class tst_WindowsPath : public QObject
{
    Q_OBJECT

    QTemporaryDir m_root;

    // Joins text only, so it also serves for files and links that do not exist yet.
    QString path(const QString &relative) const { return QDir(m_root.path()).filePath(relative); }

    // The order of the three folders is part of what is tested: both.job lies in jobsA and jobsB,
    // and the one in jobsA has to win.
    platform::WindowsPathPlaces places() const
    {
        return {path(QStringLiteral("wine/dosdevices")),
                path(QStringLiteral("mnt")),
                {path(QStringLiteral("jobsA")), path(QStringLiteral("jobsB")), path(QStringLiteral("db"))}};
    }

    // The file `found` names, as a path below the tree, or empty text.
    QString below(const QString &found) const
    {
        // "Nothing found" stays empty text, which is what the rows without a match expect.
        if (found.isEmpty())
            return found;
        // Both sides are made canonical. That resolves the Wine links, so a file found through
        // wine/dosdevices/c: reads as cdrive/..., and it keeps the result free of leading ".."
        // when the temporary directory itself lies behind a link.
        return QDir(QFileInfo(m_root.path()).canonicalFilePath())
            .relativeFilePath(QFileInfo(found).canonicalFilePath());
    }

private slots:
    // Runs once before the tests; if a check here fails, Qt Test runs none of them. The tree is
    // shared, so a test that adds a file to it must remove it again.
    void initTestCase()
    {
        QVERIFY(m_root.isValid());
        // Several files exist to compete with each other: drives.job under Wine and WSL, both.job
        // and short.job in two job folders, and three spellings of job.txt, which need a file
        // system that tells letter case apart. secret.job lies directly above the search folders,
        // where a ".." that climbed would reach it.
        for (const char *file :
             {"cdrive/Users/Pat/Documents/Vornel/Jobs/Harper Kitchen.job", "share/Jobs/castillo.job",
              "mnt/d/Work/lindqvist.job", "jobsA/Vornel/Data/Jobs/deep.job", "jobsA/both.job",
              "jobsB/both.job", "jobsB/onlyB.job", "jobsA/short.job", "jobsB/Long/short.job",
              "cdrive/Both/drives.job", "mnt/c/Both/drives.job", "db/Jobs/okafor.job",
              "db/CaseDir/Sub/File.Job", "db/multi/JOB.txt", "db/multi/Job.txt", "db/multi/job.txt",
              "db/Éclair.job", "secret.job", "cache/a.job"})
            QVERIFY2(makeFile(path(QString::fromUtf8(file))), file);
        // A folder with the name of a job file: the path exists, but must not count as a file.
        QVERIFY(QDir().mkpath(path(QStringLiteral("db/Jobs/adir.job"))));
        // One relative and one absolute link. From wine/dosdevices, "../../cdrive" leads back to
        // the tree's top. The share's link is lower case, while the tests ask for OFFICE-PC and
        // Vornel.
        QVERIFY(makeLink(QStringLiteral("../../cdrive"), path(QStringLiteral("wine/dosdevices/c:"))));
        QVERIFY(makeLink(path(QStringLiteral("share")),
                         path(QStringLiteral("wine/dosdevices/unc/office-pc/vornel"))));
    }

    void isWindowsPath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("windows");
        QTest::addRow("drive") << QStringLiteral("C:\\Jobs\\a.job") << true;
        QTest::addRow("drive, forward slashes") << QStringLiteral("c:/Jobs/a.job") << true;
        QTest::addRow("share") << QStringLiteral("\\\\PC\\Share\\a.job") << true;
        QTest::addRow("relative") << QStringLiteral("Jobs\\a.job") << true;
        QTest::addRow("Linux absolute") << QStringLiteral("/home/pat/a.job") << false;
        QTest::addRow("Linux relative") << QStringLiteral("Jobs/a.job") << false;
        // The colon marks a drive only as the second character. Here it is the third and there is
        // no backslash, so the path counts as a Linux one.
        QTest::addRow("colon later") << QStringLiteral("ab:c/d") << false;
    }

    // The fetched variable `path` hides the member function path() in this test.
    void isWindowsPath()
    {
        QFETCH(QString, path);
        QFETCH(bool, windows);
        QCOMPARE(platform::isWindowsPath(path), windows);
    }

    void find_data()
    {
        QTest::addColumn<QString>("windowsPath");
        QTest::addColumn<QString>("expected"); // below the tree; empty: nothing found

        const QString harper = QStringLiteral("cdrive/Users/Pat/Documents/Vornel/Jobs/Harper Kitchen.job");
        QTest::addRow("drive under Wine")
            << QStringLiteral("C:\\Users\\Pat\\Documents\\Vornel\\Jobs\\Harper Kitchen.job") << harper;
        QTest::addRow("drive, letter case and forward slashes")
            << QStringLiteral("c:/users/PAT/documents/vornel/JOBS/harper kitchen.JOB") << harper;
        QTest::addRow("long-path form")
            << QStringLiteral("\\\\?\\C:\\Users\\Pat\\Documents\\Vornel\\Jobs\\Harper Kitchen.job") << harper;
        // The host and share names lead to the link unc/office-pc/vornel, which ends in share;
        // Jobs\castillo.job is then looked up below it.
        QTest::addRow("share under Wine") << QStringLiteral("\\\\OFFICE-PC\\Vornel\\Jobs\\castillo.job")
                                          << QStringLiteral("share/Jobs/castillo.job");
        // Wine has no d: link in this tree, so the WSL folder mnt/d answers. The file's name also
        // differs in its first letter's case.
        QTest::addRow("WSL drive") << QStringLiteral("D:\\Work\\Lindqvist.job")
                                   << QStringLiteral("mnt/d/Work/lindqvist.job");
        QTest::addRow("Wine before WSL")
            << QStringLiteral("C:\\Both\\drives.job") << QStringLiteral("cdrive/Both/drives.job");
        QTest::addRow("job folder, whole path") << QStringLiteral("E:\\Vornel\\Data\\Jobs\\deep.job")
                                                << QStringLiteral("jobsA/Vornel/Data/Jobs/deep.job");
        // jobsA has no Old folder. With that leading component dropped, Vornel\Data\Jobs\deep.job
        // is left, and that exists in jobsA.
        QTest::addRow("job folder, trailing components")
            << QStringLiteral("E:\\Old\\Vornel\\Data\\Jobs\\deep.job")
            << QStringLiteral("jobsA/Vornel/Data/Jobs/deep.job");
        // No folder is called Somewhere, so the bare file name is what matches. jobsA and jobsB
        // both hold it, and the order of the folders decides.
        QTest::addRow("first job folder wins")
            << QStringLiteral("X:\\Somewhere\\both.job") << QStringLiteral("jobsA/both.job");
        // Each folder with every trailing path before the next folder.
        QTest::addRow("first job folder's short match before the second's long one")
            << QStringLiteral("X:\\Long\\short.job") << QStringLiteral("jobsA/short.job");
        QTest::addRow("second job folder")
            << QStringLiteral("X:\\onlyB.job") << QStringLiteral("jobsB/onlyB.job");
        // C: leads to cdrive, which has no Vornel folder at its top. The search goes on to the job
        // folders, and in db the path without Vornel matches.
        QTest::addRow("database folder, drive mapped but no such file")
            << QStringLiteral("C:\\Vornel\\Jobs\\okafor.job") << QStringLiteral("db/Jobs/okafor.job");
        QTest::addRow("relative") << QStringLiteral("Jobs\\okafor.job")
                                  << QStringLiteral("db/Jobs/okafor.job");
        QTest::addRow("rooted without drive")
            << QStringLiteral("\\Vornel\\Jobs\\OKAFOR.JOB") << QStringLiteral("db/Jobs/okafor.job");
        QTest::addRow("unknown share, database folder")
            << QStringLiteral("\\\\NAS\\Vornel\\Jobs\\okafor.job") << QStringLiteral("db/Jobs/okafor.job");
        QTest::addRow("letter case in folders and file")
            << QStringLiteral("C:\\x\\casedir\\SUB\\file.JOB") << QStringLiteral("db/CaseDir/Sub/File.Job");
        // jOb.txt equals none of the three names exactly. In byte order capitals come before small
        // letters, so JOB.txt precedes Job.txt and job.txt.
        QTest::addRow("several case matches: first in byte order")
            << QStringLiteral("C:\\multi\\jOb.txt") << QStringLiteral("db/multi/JOB.txt");
        QTest::addRow("exact name before case matches")
            << QStringLiteral("C:\\multi\\job.txt") << QStringLiteral("db/multi/job.txt");
        QTest::addRow("Unicode case folding")
            << QStringLiteral("C:\\ÉCLAIR.JOB") << QStringLiteral("db/Éclair.job");
        // Joined to a job folder, the trailing part ..\secret.job would name the real file one
        // level up. The result must be empty although that file exists.
        QTest::addRow("dot-dot never climbs")
            << QStringLiteral("C:\\Jobs\\..\\..\\..\\secret.job") << QString();
        QTest::addRow("relative dot-dot never climbs") << QStringLiteral("..\\..\\secret.job") << QString();
        QTest::addRow("a folder is no file") << QStringLiteral("C:\\Jobs\\adir.job") << QString();
        QTest::addRow("nothing found") << QStringLiteral("C:\\Vornel\\Jobs\\missing.job") << QString();
        QTest::addRow("share without a file") << QStringLiteral("\\\\OFFICE-PC\\Vornel") << QString();
        // db/Jobs/okafor.job exists, but without a drive or a backslash the text is no Windows
        // path and nothing is searched.
        QTest::addRow("no Windows path") << QStringLiteral("Jobs/okafor.job") << QString();
        // QChar() is the NUL character. C file functions stop reading there, so a path handed on
        // as it is would name the existing okafor.job.
        QTest::addRow("NUL in the path")
            << QStringLiteral("C:\\Jobs\\okafor.job") + QChar() + QStringLiteral("x") << QString();
    }

    // A new finder for every row, so no listing read for one row can help the next.
    void find()
    {
        QFETCH(QString, windowsPath);
        QFETCH(QString, expected);
        platform::WindowsPathFinder finder(places());
        QCOMPARE(below(finder.find(windowsPath)), expected);
    }

    // Wine's prefix is WINEPREFIX, else ~/.wine.
    void winePrefixFromTheEnvironment_data()
    {
        QTest::addColumn<bool>("prefixSet");
        QTest::addRow("WINEPREFIX") << true;
        QTest::addRow("~/.wine") << false;
    }

    // HOME points to a new empty folder in both rows, so the user's real ~/.wine cannot supply the
    // answer. Without WINEPREFIX the test builds a prefix there with a c: link to the shared
    // cdrive; with it, the tree's own wine folder is the prefix.
    void winePrefixFromTheEnvironment()
    {
        QFETCH(bool, prefixSet);
        // The guards must be taken before the variables are changed below. They restore them also
        // when a check returns early.
        const auto keepPrefix = keptVariable("WINEPREFIX");
        const auto keepHome = keptVariable("HOME");
        QTemporaryDir home;
        QVERIFY(home.isValid());
        const QString prefix =
            prefixSet ? path(QStringLiteral("wine")) : home.path() + QStringLiteral("/.wine");
        if (prefixSet)
            qputenv("WINEPREFIX", QFile::encodeName(prefix));
        else
            qunsetenv("WINEPREFIX");
        qputenv("HOME", QFile::encodeName(home.path()));
        if (!prefixSet)
            QVERIFY(makeLink(path(QStringLiteral("cdrive")), prefix + QStringLiteral("/dosdevices/c:")));

        // No database and no job folders are given, so finding the file is left to the drive link
        // of the prefix.
        platform::WindowsPathFinder finder(platform::WindowsPathPlaces::forDatabase(QString(), {}));
        QCOMPARE(
            below(finder.find(QStringLiteral("C:\\Users\\Pat\\Documents\\Vornel\\Jobs\\Harper Kitchen.job"))),
            QStringLiteral("cdrive/Users/Pat/Documents/Vornel/Jobs/Harper Kitchen.job"));
    }

    // The user's folders keep their order and the folder holding the database file is added after
    // them, so a file in a folder the user named wins over one beside the database.
    void databaseFolderComesLast()
    {
        const QStringList folders{path(QStringLiteral("jobsB"))};
        const platform::WindowsPathPlaces forDatabase =
            platform::WindowsPathPlaces::forDatabase(path(QStringLiteral("db/jobs.mdb")), folders);
        QCOMPARE(forDatabase.folders,
                 QStringList({path(QStringLiteral("jobsB")), path(QStringLiteral("db"))}));
        QCOMPARE(forDatabase.wslDrives, QStringLiteral("/mnt"));
    }

    // Where a file found nowhere was looked for, in the order find() looks:
    // what the user is told.
    void placesFor_data()
    {
        QTest::addColumn<QString>("windowsPath");
        QTest::addColumn<QStringList>("places"); // @: the test's tree
        const QStringList folders{u"@/jobsA"_s, u"@/jobsB"_s, u"@/db"_s};
        // The drive letter is lower-cased and gives a Wine place, then a WSL place, before the job
        // folders.
        QTest::addRow("drive") << u"C:\\Vornel\\x.job"_s
                               << QStringList{u"@/wine/dosdevices/c:"_s, u"@/mnt/c"_s} + folders;
        // Host and share are listed as typed, though the link on disk is lower case. A share has
        // no WSL place.
        QTest::addRow("share") << u"\\\\OFFICE-PC\\Vornel\\x.job"_s
                               << QStringList{u"@/wine/dosdevices/unc/OFFICE-PC/Vornel"_s} + folders;
        QTest::addRow("rooted, no drive") << u"\\Vornel\\x.job"_s << folders;
        // A relative path is also looked for from the current directory, which comes first.
        QTest::addRow("relative") << u"Jobs\\x.job"_s << QStringList{u"(current)"_s} + folders;
        QTest::addRow("no Windows path") << u"/home/ann/x.job"_s << QStringList();
    }

    // The placeholders are filled in here for the tree and the current directory. The fetched list
    // `places` hides the member function, hence this->places().
    void placesFor()
    {
        QFETCH(QString, windowsPath);
        QFETCH(QStringList, places);
        places.replaceInStrings(u"@"_s, m_root.path());
        places.replaceInStrings(u"(current)"_s, QDir::currentPath());
        QCOMPARE(platform::WindowsPathFinder(this->places()).placesFor(windowsPath), places);
    }

    // A folder is listed once for the finder's life; a new finder sees it changed.
    void listingReadOncePerFinder()
    {
        // The tree's top is the one job folder; the empty Wine and WSL places leave nothing else
        // to answer.
        platform::WindowsPathFinder cacheFinder({QString(), QString(), {path(QStringLiteral("."))}});
        // A.JOB is no exact name, so the finder has to list the cache folder, and it keeps that
        // listing.
        QCOMPARE(below(cacheFinder.find(QStringLiteral("C:\\cache\\A.JOB"))), QStringLiteral("cache/a.job"));
        QVERIFY(makeFile(path(QStringLiteral("cache/b.job"))));
        // Takes b.job out of the shared tree again, even if a comparison below fails and returns.
        const auto removeB = qScopeGuard([&] { QFile::remove(path(QStringLiteral("cache/b.job"))); });
        // b.job exists by now, but the kept listing is older, so a name in other letter case is
        // not found.
        QCOMPARE(below(cacheFinder.find(QStringLiteral("C:\\cache\\B.JOB"))), QString());
        // The exact name needs no listing.
        QCOMPARE(below(cacheFinder.find(QStringLiteral("C:\\cache\\b.job"))), QStringLiteral("cache/b.job"));
        platform::WindowsPathFinder nextCommand({QString(), QString(), {path(QStringLiteral("."))}});
        QCOMPARE(below(nextCommand.find(QStringLiteral("C:\\cache\\B.JOB"))), QStringLiteral("cache/b.job"));
    }

    // Hostile values get an answer, not a hang: the bounds in the finder hold them.
    void hostileValues()
    {
        // A folder of its own keeps the link loops and the many files out of the shared tree.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString root = dir.path();
        QVERIFY(makeFile(root + QStringLiteral("/x.job")));
        QVERIFY(QFile::link(QStringLiteral("."), root + QStringLiteral("/a"))); // a loop through "."
        QVERIFY(QFile::link(QStringLiteral("b"), root + QStringLiteral("/b"))); // a link to itself
        QVERIFY(QDir().mkpath(root + QStringLiteral("/big")));
        // The numbers run from 0 to 99999, so f099999.job is the last file and f100000.job does
        // not exist.
        constexpr int bigFolderEntries = 100000;
        for (int i = 0; i < bigFolderEntries; ++i) {
            // The number is padded to six digits: 42 gives f000042.job.
            const QByteArray name =
                QFile::encodeName(root) + "/big/f" + QByteArray::number(i).rightJustified(6, '0') + ".job";
            // Each descriptor is closed before the next file is made; 100000 open ones would
            // exceed the usual limit of a process.
            const int fd = ::open(name.constData(), O_CREAT | O_WRONLY, 0644);
            QVERIFY(fd >= 0);
            ::close(fd);
        }
        platform::WindowsPathFinder finder({QString(), QString(), {root}});

        // Within the length bound a long path is searched; past it, it is not.
        const QString longFolder = QStringLiteral("C:\\") + QString(30000, QLatin1Char('a'));
        // The path has 3 + 30000 + 6 = 30009 characters. No folder can have so long a name, but
        // the trailing x.job matches in the root.
        QCOMPARE(QFileInfo(finder.find(longFolder + QStringLiteral("\\x.job"))).fileName(),
                 QStringLiteral("x.job"));
        // With 33009 characters nothing is searched, although the same x.job is there.
        QCOMPARE(finder.find(longFolder + QString(3000, QLatin1Char('a')) + QStringLiteral("\\x.job")),
                 QString());
        // These 5001 components take 10008 characters, well within the length accepted above, so
        // the empty result shows that the number of components is bounded too.
        QString deep = QStringLiteral("C:");
        for (int i = 0; i < 5000; ++i)
            deep += QStringLiteral("\\a");
        QCOMPARE(finder.find(deep + QStringLiteral("\\x.job")), QString());

        // Within the bounds, the loops end where the kernel stops following
        // links, and the shorter trailing paths find the file.
        QString loop = QStringLiteral("C:");
        for (int i = 0; i < 200; ++i)
            loop += QStringLiteral("\\a");
        QCOMPARE(QFileInfo(finder.find(loop + QStringLiteral("\\X.JOB"))).fileName(),
                 QStringLiteral("x.job"));
        // b cannot be followed, so the paths through it fail and the bare X.job is left, which
        // matches x.job without regard to case.
        QCOMPARE(QFileInfo(finder.find(QStringLiteral("C:\\b\\b\\X.job"))).fileName(),
                 QStringLiteral("x.job"));
        QCOMPARE(finder.find(QStringLiteral("C:\\b\\b\\y.job")), QString());

        // Folder and file both differ in letter case, so the match has to come out of the listing
        // of 100000 entries.
        QCOMPARE(QFileInfo(finder.find(QStringLiteral("C:\\BIG\\F099999.JOB"))).fileName(),
                 QStringLiteral("f099999.job"));
        QCOMPARE(finder.find(QStringLiteral("C:\\BIG\\F100000.JOB")), QString());
    }
};

// Runs the tests without a GUI, so no display is needed. The .moc include has to follow the class,
// because a Q_OBJECT class declared in a source file gets its generated code that way.
QTEST_GUILESS_MAIN(tst_WindowsPath)
#include "tst_windowspath.moc"
