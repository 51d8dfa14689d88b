/*
 * Checks how a seller file in the program folder fills the five address boxes, and what is left in
 * them when the file is missing, too long or no regular file. The tests share one temporary
 * program folder and put their own xpn.onq in it, so each must first replace or remove what the
 * one before left there. Every load starts from an address that was filled beforehand, which makes
 * a box that was not cleared visible.
 */
#include "addresses/addresses.h"
#include "platform/error.h"
#include "support/addressfiles.h"
#include "support/errorof.h"
#include "support/jobfile.h"
#include "support/specialfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class tst_Addresses : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void sellerFile_data();
    void sellerFile();
    void sellerFileMissing();
    void sellerFileNotRegular_data();
    void sellerFileNotRegular();

private:
    QTemporaryDir m_programDir;
};

void tst_Addresses::initTestCase()
{
    QVERIFY(m_programDir.isValid());
}

void tst_Addresses::sellerFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("boxes"); // line 1, line 2, line 3 left, line 3 right, phone
    QTest::addColumn<int>("error");

    const QStringList five = {QStringLiteral("Acme Ltd"), QStringLiteral("1 High St"),
                              QStringLiteral("Leeds"), QStringLiteral("LS1 4AB"),
                              QStringLiteral("0113 496 0000")};
    QTest::addRow("five lines, CR LF")
        << QByteArray("Acme Ltd\r\n0113 496 0000\r\n1 High St\r\nLeeds\r\nLS1 4AB\r\n") << five << 0;
    QTest::addRow("five lines, LF") << QByteArray("Acme Ltd\n0113 496 0000\n1 High St\nLeeds\nLS1 4AB\n")
                                    << five << 0;
    QTest::addRow("no end marker on the last line")
        << QByteArray("Acme Ltd\r\n0113 496 0000\r\n1 High St\r\nLeeds\r\nLS1 4AB") << five << 0;
    QTest::addRow("three lines") << QByteArray("Acme Ltd\r\n0113 496 0000\r\n1 High St\r\n")
                                 << QStringList{QStringLiteral("Acme Ltd"), QStringLiteral("1 High St"),
                                                QString(), QString(), QStringLiteral("0113 496 0000")}
                                 << 0;
    // Lines past the fifth fill nothing and are no error.
    QTest::addRow("seven lines") << QByteArray(
                                        "Acme Ltd\r\n0113 496 0000\r\n1 High St\r\nLeeds\r\nLS1 4AB\r\n"
                                        "extra six\r\nextra seven\r\n")
                                 << five << 0;
    QTest::addRow("empty file") << QByteArray()
                                << QStringList{QString(), QString(), QString(), QString(), QString()} << 0;
    QTest::addRow("spaces kept") << QByteArray(
                                        "  Acme Ltd \r\n 0113 \r\n\t1 High St\r\n Leeds\r\nLS1 4AB  \r\n")
                                 << QStringList{QStringLiteral("  Acme Ltd "), QStringLiteral("\t1 High St"),
                                                QStringLiteral(" Leeds"), QStringLiteral("LS1 4AB  "),
                                                QStringLiteral(" 0113 ")}
                                 << 0;
    QTest::addRow("blank second line") << QByteArray("Acme Ltd\r\n\r\n1 High St\r\n")
                                       << QStringList{QStringLiteral("Acme Ltd"), QStringLiteral("1 High St"),
                                                      QString(), QString(), QString()}
                                       << 0;
    QTest::addRow("Windows-1252") << QByteArray("M\xfcller & S\xf6hne\r\n\x80 0113\r\n")
                                  << QStringList{QStringLiteral("Müller & Söhne"), QString(), QString(),
                                                 QString(), QStringLiteral("€ 0113")}
                                  << 0;
    // The same letter as in the row above, in two bytes. Read as Windows-1252 they would give two
    // characters, so the encoding has to be told from the content.
    QTest::addRow("UTF-8") << QByteArray("M\xc3\xbcller\r\n")
                           << QStringList{QStringLiteral("Müller"), QString(), QString(), QString(),
                                          QString()}
                           << 0;
    const QByteArray sellerText("M\xfcller\r\n0113\r\n1 High St\r\n");
    const QStringList sellerBoxes{QStringLiteral("Müller"), QStringLiteral("1 High St"), QString(), QString(),
                                  QStringLiteral("0113")};
    QTest::addRow("UTF-16 LE") << utf16(sellerText, false) << sellerBoxes << 0;
    QTest::addRow("UTF-16 BE") << utf16(sellerText, true) << sellerBoxes << 0;

    // The counter starts at 1 and cannot pass 32767.
    QStringList filled;
    // The numbers of the file lines in box order: 1 is the name, 3 to 5 the address, 2 the phone.
    for (int n : {1, 3, 4, 5, 2})
        filled << QStringLiteral("job line %1").arg(n);
    QTest::addRow("32766 lines") << jobLines(32766) << filled << 0;
    // From 1, 32766 lines take the counter to 32767, its highest value; one more line overflows.
    // The first five lines were already stored by then, so the boxes are expected filled in spite
    // of the error.
    QTest::addRow("32767 lines overflow")
        << jobLines(32767) << filled << int(platform::ErrorNumber::Overflow);
}

void tst_Addresses::sellerFile()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, boxes);
    QFETCH(int, error);

    writeBytes(QDir(m_programDir.path()).filePath(QStringLiteral("xpn.onq")), content);
    platform::Address soldBy;
    prefill(soldBy);
    QCOMPARE(errorOf([&] { addresses::loadSellerAddress(soldBy, m_programDir.path()); }), error);
    QCOMPARE(texts(soldBy), boxes);
}

void tst_Addresses::sellerFileMissing()
{
    // Makes the test independent of sellerFile, which leaves its last file in the shared folder.
    QFile::remove(QDir(m_programDir.path()).filePath(QStringLiteral("xpn.onq")));
    platform::Address soldBy;
    prefill(soldBy);
    QCOMPARE(errorOf([&] { addresses::loadSellerAddress(soldBy, m_programDir.path()); }),
             int(platform::ErrorNumber::FileNotFound));
    // Cleared before the file was opened.
    QCOMPARE(texts(soldBy), QStringList(5));
}

// A seller file that cannot be read as a file fails at once, not after a wait
// for a writer or a read without end.
void tst_Addresses::sellerFileNotRegular_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addRow("FIFO") << QStringLiteral("fifo");
    QTest::addRow("link to an endless device") << QStringLiteral("device");
    QTest::addRow("folder") << QStringLiteral("folder");
}

void tst_Addresses::sellerFileNotRegular()
{
    QFETCH(QString, kind);
    const QString seller = QDir(m_programDir.path()).filePath(QStringLiteral("xpn.onq"));
    // The name must be free, as neither a FIFO, a link nor a folder can be made over an existing
    // file.
    QFile::remove(seller);
    if (kind == QLatin1String("fifo"))
        QVERIFY(makeFifo(seller));
    else if (kind == QLatin1String("device"))
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), seller));
    else
        QVERIFY(QDir().mkdir(seller));
    platform::Address soldBy;
    prefill(soldBy);
    // The error is kept and the path cleaned up before any comparison, because a failed QCOMPARE
    // leaves the function at once and would leave the FIFO, link or folder to the next row.
    // QFile::remove does not delete folders, hence the two ways.
    const int error = errorOf([&] { addresses::loadSellerAddress(soldBy, m_programDir.path()); });
    if (kind == QLatin1String("folder"))
        QDir().rmdir(seller);
    else
        QFile::remove(seller);
    QCOMPARE(error, int(platform::ErrorNumber::PathFileAccessError));
    QCOMPARE(texts(soldBy), QStringList(5));
}

QTEST_GUILESS_MAIN(tst_Addresses)
#include "tst_addresses.moc"
