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
    int filterIndex = 0;
    QString initialDirectory;
    QString fileName;
    bool confirmOverwrite = false;
    QString defaultSuffix; // added to a chosen name without an extension
    bool folder = false;   // asks for an existing folder instead of a file
};

// Shows the real dialog, or a scripted stand-in in tests. nullopt is cancel.
class FileDialogBackend
{
public:
    virtual ~FileDialogBackend() = default;
    virtual std::optional<QString> run(const FileDialogRequest &request) = 0;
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
    QString FileName;   // kept from one use to the next
    QString DefaultExt; // without the dot; added to a chosen name that has no extension
    bool CancelError = false;

    // Cancel with CancelError on raises 32755 "Cancel was selected.".
    void ShowOpen();
    void ShowSave();

    // "A (*.a)|*.a|B|*.b|" -> {"A (*.a) (*.a)", "B (*.b)"}: each pair becomes a Qt
    // name filter, its description kept whole and its patterns in parentheses.
    static QStringList qtNameFilters(const QString &filter);

private:
    void show(bool save);
    FileDialogBackend &m_backend;
};

} // namespace platform
