#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace platform {

// What a common dialog asks its backend to show.
struct FileDialogRequest
{
    bool save = false;
    QString title;
    QStringList nameFilters; // Qt form: "Vornel Database (*.mdb)"
    int filterIndex = 0;     // the one of nameFilters offered first
    QString initialDirectory;
    QString fileName;
    bool confirmOverwrite = false;
    QString defaultSuffix; // added to a chosen name without an extension
    bool folder = false;   // asks for an existing folder instead of a file
};

// What the user chose: the file, and the name filter it was chosen under
// (an index into the request's nameFilters), which may say how to write it.
struct FileDialogAnswer
{
    QString path;
    int filterIndex = 0;
};

// Shows the real dialog, or a scripted stand-in in tests. nullopt is cancel.
class FileDialogBackend
{
public:
    virtual ~FileDialogBackend() = default;
    virtual std::optional<FileDialogAnswer> run(const FileDialogRequest &request) = 0;
};

// The open/save dialog with the members the commands set before showing it.
class CommonDialog
{
public:
    static constexpr int OverwritePrompt = 2;

    explicit CommonDialog(FileDialogBackend &backend) : m_backend(backend) {}

    QString DialogTitle;
    QString Filter; // "description|pattern|description|pattern"
    int Flags = 0;
    QString InitDir;
    QString FileName; // kept from one use to the next
    // Without the dot; added to a chosen name that has no extension, unless
    // the chosen filter names another.
    QString DefaultExt;
    // The filter offered first and, once shown, the one chosen; 1 is the
    // Filter's first pair. Kept from one use to the next.
    int FilterIndex = 1;
    bool CancelError = false;

    // Cancel with CancelError on raises 32755 "Cancel was selected.".
    void ShowOpen();
    void ShowSave();

    // "A (*.a)|*.a|B|*.b|" -> {"A (*.a) (*.a)", "B (*.b)"}: each pair becomes a Qt
    // name filter, its description kept whole and its patterns in parentheses.
    static QStringList qtNameFilters(const QString &filter);

    // The extension the Filter's pair `index` (1 is the first) names by its
    // first pattern: "pdf" for "*.pdf"; empty for "*", "*.*" or a pair not there.
    static QString filterExtension(const QString &filter, int index);

private:
    void show(bool save);
    FileDialogBackend &m_backend;
};

} // namespace platform
