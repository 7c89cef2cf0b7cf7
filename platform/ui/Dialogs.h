#pragma once
// One service for every message box, file and folder dialog, the clipboard and
// the wait cursor. Forms never open a QMessageBox or QFileDialog themselves:
// they ask dialogs(), which is the real Qt implementation in the program and a
// scripted one in tests.

#include <QString>
#include <QStringList>
#include <QVariant>

#include <deque>
#include <functional>
#include <memory>
#include <vector>

class QWidget;

namespace kv {

// Message box icon / kind.
enum class MessageKind { Plain, Information, Warning, Error, Confirmation };

// Button sets of a message box.
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };

// Modal results; the numbers are the host's (Yes = 6, No = 7).
enum class DialogResult { None = 0, Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

struct MessageRequest {
    MessageKind kind = MessageKind::Plain;
    QString title; // empty: the plug-in's title (messageTitle)
    QString text;
    MessageButtons buttons = MessageButtons::Ok;
    DialogResult defaultButton = DialogResult::None; // None: the first button
};

// One entry of a file-dialog filter: "Excel XLSX (*.xlsx)" with patterns {"*.XLSX"}.
struct FileFilter {
    QString description;
    QStringList patterns;
};

// Title of the boxes that name none. Each plug-in sets it once when it
// starts, as a text or as a function (a title that follows its main form);
// until then the boxes carry the program's name.
void setMessageTitle(const QString &title);
void setMessageTitle(std::function<QString()> source);
// The title a box shows: its own when it names one, else the plug-in's.
QString messageTitle(const QString &requested = {});

// Parses a filter in the "description|pattern|description|pattern" form
// (patterns separated by ';').
std::vector<FileFilter> parseFileFilter(const QString &pipeFilter);
// The same filters in Qt's "description (patterns);;..." form.
QString toQtFilter(const std::vector<FileFilter> &filters);

struct FileRequest {
    QString title;
    QString filter;      // "description|pattern|..." form
    int filterIndex = 1; // 1-based, as the host's dialogs count
    QString defaultExt;  // without the dot; added to a name typed without extension
    QString initialDir;
    QString fileName;             // proposed name
    bool overwritePrompt = false; // save: ask before replacing an existing file
    QString overwriteText;        // question asked; empty: a standard text
    bool mustExist = false;       // open: the file must exist
};

// What a file dialog answered (before the service adds the default extension).
struct FileAnswer {
    QString fileName; // empty: cancelled
    int filterIndex = 1;
};

// Adds ".ext" to a name whose last path element has no extension.
QString applyDefaultExtension(const QString &fileName, const QString &defaultExt);

class Dialogs {
public:
    virtual ~Dialogs();

    // Message boxes.
    virtual DialogResult message(const MessageRequest &request) = 0;
    void plain(const QString &text, const QString &title = {});
    void information(const QString &text, const QString &title = {});
    void warning(const QString &text, const QString &title = {});
    void error(const QString &text, const QString &title = {});
    // Yes/No question: true for Yes.
    bool yesNo(const QString &text, const QString &title = {}, MessageKind kind = MessageKind::Confirmation,
               DialogResult defaultButton = DialogResult::Yes);
    DialogResult yesNoCancel(const QString &text, const QString &title = {},
                             MessageKind kind = MessageKind::Confirmation);

    // File and folder choice. An empty result means cancelled. Save adds the
    // default extension and asks the overwrite question when configured
    // (No gives an empty name).
    QString openFile(const FileRequest &request, int *chosenFilter = nullptr);
    QString saveFile(const FileRequest &request, int *chosenFilter = nullptr);
    virtual QString chooseFolder(const QString &title, const QString &initialDir) = 0;

    virtual void setClipboardText(const QString &text) = 0;
    virtual QString clipboardText() = 0;

    // Wait cursor, nested; use WaitCursor.
    virtual void beginWait() = 0;
    virtual void endWait() = 0;

    // Existence test used by the overwrite question (tests may replace it).
    virtual bool fileExists(const QString &fileName);

protected:
    virtual FileAnswer askOpenFile(const FileRequest &request) = 0;
    virtual FileAnswer askSaveFile(const FileRequest &request) = 0;
};

// The service in use. Defaults to the Qt implementation.
Dialogs &dialogs();
// Replaces the service (nullptr: back to the Qt implementation). Not owned.
void setDialogs(Dialogs *service);

// Sets a service for a scope and puts the previous one back.
class DialogsScope {
public:
    explicit DialogsScope(Dialogs &service);
    ~DialogsScope();
    DialogsScope(const DialogsScope &) = delete;
    DialogsScope &operator=(const DialogsScope &) = delete;

private:
    Dialogs *previous_;
};

// Hourglass for the life of the object.
class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

// Real dialogs (QMessageBox, QFileDialog, QClipboard, override cursor).
class QtDialogs : public Dialogs {
public:
    // Parent of the dialogs; nullptr: the active window.
    void setParentWidget(QWidget *parent) { parent_ = parent; }

    DialogResult message(const MessageRequest &request) override;
    // Room a title bar takes beside its title: the window's icon and its buttons.
    static constexpr int kTitleBarRoom = 140;
    QString chooseFolder(const QString &title, const QString &initialDir) override;
    void setClipboardText(const QString &text) override;
    QString clipboardText() override;
    void beginWait() override;
    void endWait() override;

protected:
    FileAnswer askOpenFile(const FileRequest &request) override;
    FileAnswer askSaveFile(const FileRequest &request) override;

private:
    QWidget *parentWidget() const;
    QWidget *parent_ = nullptr;
};

// Test implementation: records every request and answers from a script.
class ScriptedDialogs : public Dialogs {
public:
    enum class Kind { Message, OpenFile, SaveFile, Folder };

    struct Record {
        Kind kind = Kind::Message;
        MessageKind messageKind = MessageKind::Plain;
        MessageButtons buttons = MessageButtons::Ok;
        QString title;                            // as requested
        QString shownTitle;                       // as the box shows it (messageTitle)
        QString text;                             // message text
        FileRequest file;                         // file requests
        DialogResult result = DialogResult::None; // what was answered
        QString answer;                           // file / folder answered
        bool scripted = false;                    // false: no scripted answer was left
    };

    // Answers, consumed in order by the requests of the matching family.
    void answer(DialogResult result) { results_.push_back(result); }
    // File name for the next open/save dialog (empty: cancel), with the filter index chosen.
    void answerFile(const QString &fileName, int filterIndex = 0) { files_.push_back({fileName, filterIndex}); }
    void answerFolder(const QString &folder) { folders_.push_back(folder); }

    const std::vector<Record> &records() const { return records_; }
    // Message records only.
    std::vector<Record> messages() const;
    const Record *last() const { return records_.empty() ? nullptr : &records_.back(); }
    void clear();
    // Scripted answers not used yet.
    std::size_t pendingAnswers() const { return results_.size() + files_.size() + folders_.size(); }
    // Requests that found no scripted answer (they got the safe answer:
    // Ok for a plain box, No / Cancel for a question, cancel for a dialog).
    int unanswered() const { return unanswered_; }

    int waitDepth() const { return waitDepth_; }
    int waitCount() const { return waitCount_; }

    // Files that count as existing for the overwrite question; when not set
    // the real file system answers.
    void setExistingFiles(const QStringList &files)
    {
        existing_ = files;
        useExisting_ = true;
    }

    DialogResult message(const MessageRequest &request) override;
    QString chooseFolder(const QString &title, const QString &initialDir) override;
    void setClipboardText(const QString &text) override { clipboard_ = text; }
    QString clipboardText() override { return clipboard_; }
    void beginWait() override
    {
        ++waitDepth_;
        ++waitCount_;
    }
    void endWait() override
    {
        if (waitDepth_ > 0)
            --waitDepth_;
    }
    bool fileExists(const QString &fileName) override;

protected:
    FileAnswer askOpenFile(const FileRequest &request) override;
    FileAnswer askSaveFile(const FileRequest &request) override;

private:
    FileAnswer askFile(Kind kind, const FileRequest &request);

    std::vector<Record> records_;
    std::deque<DialogResult> results_;
    std::deque<FileAnswer> files_;
    std::deque<QString> folders_;
    QString clipboard_;
    QStringList existing_;
    bool useExisting_ = false;
    int unanswered_ = 0;
    int waitDepth_ = 0;
    int waitCount_ = 0;
};

} // namespace kv
