#pragma once

#include <QByteArray>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryFile>

// Reading PDFs back with poppler's tools, as a reader of the file would.
inline QString runPdfTool(const QString &tool, const QStringList &arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return QStringLiteral("<%1 failed: %2>")
            .arg(tool, QString::fromLocal8Bit(process.readAllStandardError()));
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of the file in reading order.
inline QString pdfText(const QString &path)
{
    return runPdfTool(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
}

// One line of pdfinfo, "Pages" or "Page size", without its name.
inline QString pdfInfo(const QString &path, const QString &field)
{
    const QString info = runPdfTool(QStringLiteral("pdfinfo"), {path});
    const QRegularExpression line(QStringLiteral("^") + QRegularExpression::escape(field) +
                                      QStringLiteral(":\\s*(.*)$"),
                                  QRegularExpression::MultilineOption);
    return line.match(info).captured(1).trimmed();
}

// "WIDTHxHEIGHT" of every picture in the PDF, as pdfimages lists them.
inline QStringList imageSizes(const QString &path)
{
    QStringList sizes;
    const QStringList lines = runPdfTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path})
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                                  .mid(2);
    for (const QString &line : lines) {
        // Pictures, not the masks of their transparency.
        const QStringList fields = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (fields.size() > 4 && fields[2] == QLatin1String("image"))
            sizes << fields[3] + QLatin1Char('x') + fields[4];
    }
    return sizes;
}

// The same for PDF bytes not yet in a file.
class PdfBytesFile
{
public:
    explicit PdfBytesFile(const QByteArray &bytes)
    {
        m_file.setFileTemplate(QDir::temp().filePath(QStringLiteral("vornel-test-XXXXXX.pdf")));
        if (m_file.open()) {
            m_file.write(bytes);
            m_file.flush();
        }
    }
    QString path() const { return m_file.fileName(); }

private:
    QTemporaryFile m_file;
};
