/*
 * Callers ask for boxes, file names and wait cursors through one current service, which is either
 * one set by the program or a Qt implementation made on first use. The short calls for a message
 * or question fill in a request and hand it to the service's message step. The calls for a file
 * hand over the request, then complete the returned name from the chosen filter and, when saving,
 * ask about replacing a file. The Qt service shows real windows, while the scripted one takes its
 * answers from queues and records each request. The current service and the title source are
 * globals of this code, so a change to either affects all later boxes.
 */
#include "platform/ui/Dialogs.h"

#include "platform/core/Secrets.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFontMetrics>
#include <QGridLayout>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QGuiApplication>
#include <QMessageBox>
#include <QSpacerItem>

#include <algorithm>

namespace kv {

namespace {

// Not owned: whoever sets a service keeps it alive while it is current. Null selects the Qt
// service.
Dialogs *g_service = nullptr;
// Called anew for each box without a title of its own, so the title can follow the program's
// state.
std::function<QString()> g_title;

QtDialogs &qtDialogs()
{
    static QtDialogs instance;
    return instance;
}

// Extension of a concrete pattern such as "*.XLSX" (empty for "*.*" or "*").
QString concreteExtension(const QString &pattern)
{
    // "*.XLSX" gives "XLSX" and "*.tar.gz" gives "tar.gz", while "*.x?s" gives nothing, because a
    // wildcard left in the extension names no single one.
    const QString p = pattern.trimmed();
    if (!p.startsWith(QLatin1String("*.")))
        return {};
    const QString ext = p.mid(2);
    if (ext.isEmpty() || ext.contains(QLatin1Char('*')) || ext.contains(QLatin1Char('?')))
        return {};
    return ext;
}

// The name as the dialog returns it: without extension it takes the
// extension of the chosen filter when that names one, else the default one.
QString completeName(const QString &fileName, const FileRequest &request, int filterIndex)
{
    // An empty name means the dialog was cancelled. It must stay empty, or the callers would take
    // a bare extension for a chosen file.
    if (fileName.isEmpty())
        return fileName;
    const auto filters = parseFileFilter(request.filter);
    QString ext;
    if (filterIndex >= 1 && filterIndex <= int(filters.size()) && !filters[filterIndex - 1].patterns.isEmpty())
        ext = concreteExtension(filters[filterIndex - 1].patterns.first());
    // A filter's pattern may be written in capitals ("*.XLSX"); the name takes it in small letters.
    return applyDefaultExtension(fileName, ext.isEmpty() ? request.defaultExt : ext.toLower());
}

} // namespace

void setMessageTitle(const QString &title)
{
    // An empty title removes the source altogether, so boxes fall back to the application's
    // display name.
    g_title = title.isEmpty() ? std::function<QString()>() : [title] { return title; };
}

void setMessageTitle(std::function<QString()> source)
{
    g_title = std::move(source);
}

// The box's own title comes first, then a non-empty answer of the title source, then the
// application's display name.
QString messageTitle(const QString &requested)
{
    if (!requested.isEmpty())
        return requested;
    if (g_title) {
        const QString title = g_title();
        if (!title.isEmpty())
            return title;
    }
    return QGuiApplication::applicationDisplayName();
}

std::vector<FileFilter> parseFileFilter(const QString &pipeFilter)
{
    std::vector<FileFilter> out;
    const QStringList parts = pipeFilter.split(QLatin1Char('|'));
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        FileFilter f;
        f.description = parts[i];
        for (const QString &p : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts))
            f.patterns << p.trimmed();
        out.push_back(f);
    }
    return out;
}

QString toQtFilter(const std::vector<FileFilter> &filters)
{
    QStringList items;
    for (const FileFilter &f : filters) {
        // Match both cases of each pattern: the host's dialogs ignore case.
        QStringList pats;
        // File names can be case-sensitive on the platform, so "*.Xls" becomes "*.Xls *.xls
        // *.XLS". The checks for duplicates keep "*.*" from being listed three times.
        for (const QString &p : f.patterns) {
            if (!pats.contains(p))
                pats << p;
            if (!pats.contains(p.toLower()))
                pats << p.toLower();
            if (!pats.contains(p.toUpper()))
                pats << p.toUpper();
        }
        items << QStringLiteral("%1 (%2)").arg(f.description, pats.join(QLatin1Char(' ')));
    }
    return items.join(QStringLiteral(";;"));
}

QString applyDefaultExtension(const QString &fileName, const QString &defaultExt)
{
    if (fileName.isEmpty() || defaultExt.isEmpty())
        return fileName;
    // Only the last part of the path is searched for a dot, so a folder's dot does not count:
    // "/v1.2/rel" with "txt" becomes "/v1.2/rel.txt". A name with any dot of its own, such as
    // "rel.2", is left as it is.
    const QString base = QFileInfo(fileName).fileName();
    if (base.contains(QLatin1Char('.')))
        return fileName;
    QString ext = defaultExt;
    // The extension may be given as "txt" or ".txt"; both give a single dot.
    if (ext.startsWith(QLatin1Char('.')))
        ext.remove(0, 1);
    return fileName + QLatin1Char('.') + ext;
}

// ---------------------------------------------------------------- Dialogs

Dialogs::~Dialogs() = default;

void Dialogs::plain(const QString &text, const QString &title)
{
    message({MessageKind::Plain, title, text, MessageButtons::Ok, DialogResult::None});
}

void Dialogs::information(const QString &text, const QString &title)
{
    message({MessageKind::Information, title, text, MessageButtons::Ok, DialogResult::None});
}

void Dialogs::warning(const QString &text, const QString &title)
{
    message({MessageKind::Warning, title, text, MessageButtons::Ok, DialogResult::None});
}

void Dialogs::error(const QString &text, const QString &title)
{
    message({MessageKind::Error, title, text, MessageButtons::Ok, DialogResult::None});
}

bool Dialogs::yesNo(const QString &text, const QString &title, MessageKind kind, DialogResult defaultButton)
{
    // Any answer but Yes counts as false, including the No that QtDialogs returns for a closed
    // box.
    return message({kind, title, text, MessageButtons::YesNo, defaultButton}) == DialogResult::Yes;
}

DialogResult Dialogs::yesNoCancel(const QString &text, const QString &title, MessageKind kind)
{
    return message({kind, title, text, MessageButtons::YesNoCancel, DialogResult::Yes});
}

QString Dialogs::openFile(const FileRequest &request, int *chosenFilter)
{
    const FileAnswer a = askOpenFile(request);
    // Written on a cancel too, so the caller must tell a cancel by the empty name and not by the
    // filter.
    if (chosenFilter)
        *chosenFilter = a.filterIndex;
    return completeName(a.fileName, request, a.filterIndex);
}

QString Dialogs::saveFile(const FileRequest &request, int *chosenFilter)
{
    const FileAnswer a = askSaveFile(request);
    if (chosenFilter)
        *chosenFilter = a.filterIndex;
    const QString name = completeName(a.fileName, request, a.filterIndex);
    if (name.isEmpty())
        return name;
    // The test runs on the completed name, since that is the file to be written: "rel" typed in
    // the dialog may stand for an existing "rel.xlsx". A refusal returns the same empty name as a
    // cancel and does not open the dialog again.
    if (request.overwritePrompt && fileExists(name)) {
        const QString text = request.overwriteText.isEmpty() ? QStringLiteral("Arquivo já existe. Deseja substituí-lo?")
                                                             : request.overwriteText;
        if (!yesNo(text, request.title, MessageKind::Confirmation))
            return {};
    }
    return name;
}

bool Dialogs::fileExists(const QString &fileName)
{
    return QFileInfo::exists(fileName);
}

Dialogs &dialogs()
{
    return g_service ? *g_service : static_cast<Dialogs &>(qtDialogs());
}

void setDialogs(Dialogs *service)
{
    // Null brings the Qt service back.
    g_service = service;
}

// The former service is remembered before it is replaced, so scopes can nest. They must end in the
// reverse order of their start, or an older service would be put back too early.
DialogsScope::DialogsScope(Dialogs &service) : previous_(g_service)
{
    g_service = &service;
}

DialogsScope::~DialogsScope()
{
    g_service = previous_;
}

WaitCursor::WaitCursor()
{
    // The service is looked up again when the wait ends and is not remembered here, so the same
    // one must be current at both ends for its calls to pair up.
    dialogs().beginWait();
}

WaitCursor::~WaitCursor()
{
    dialogs().endWait();
}

// ---------------------------------------------------------------- QtDialogs

QWidget *QtDialogs::parentWidget() const
{
    // Without a parent set, the box belongs to the window active at the moment of the call, which
    // may be none.
    return parent_ ? parent_ : QApplication::activeWindow();
}

DialogResult QtDialogs::message(const MessageRequest &request)
{
    QMessageBox box(parentWidget());
    box.setWindowTitle(messageTitle(request.title));
    // The last line of defence: no box of the program shows a registered secret.
    box.setText(redactSecrets(request.text));
    switch (request.kind) {
    case MessageKind::Plain: box.setIcon(QMessageBox::NoIcon); break;
    case MessageKind::Information: box.setIcon(QMessageBox::Information); break;
    case MessageKind::Warning: box.setIcon(QMessageBox::Warning); break;
    case MessageKind::Error: box.setIcon(QMessageBox::Critical); break;
    case MessageKind::Confirmation: box.setIcon(QMessageBox::Question); break;
    }
    struct Btn {
        QMessageBox::StandardButton qt;
        DialogResult result;
    };
    // The order matters: the first button is the default when the request names none, or names one
    // the box does not have.
    std::vector<Btn> buttons;
    switch (request.buttons) {
    case MessageButtons::Ok: buttons = {{QMessageBox::Ok, DialogResult::Ok}}; break;
    case MessageButtons::OkCancel:
        buttons = {{QMessageBox::Ok, DialogResult::Ok}, {QMessageBox::Cancel, DialogResult::Cancel}};
        break;
    case MessageButtons::YesNo:
        buttons = {{QMessageBox::Yes, DialogResult::Yes}, {QMessageBox::No, DialogResult::No}};
        break;
    case MessageButtons::YesNoCancel:
        buttons = {{QMessageBox::Yes, DialogResult::Yes},
                   {QMessageBox::No, DialogResult::No},
                   {QMessageBox::Cancel, DialogResult::Cancel}};
        break;
    }
    QMessageBox::StandardButtons set;
    for (const Btn &b : buttons)
        set |= b.qt;
    box.setStandardButtons(set);
    box.setDefaultButton(buttons.front().qt);
    for (const Btn &b : buttons)
        if (b.result == request.defaultButton)
            box.setDefaultButton(b.qt);
    // The title bar shows the whole title beside the window's icon and buttons.
    if (auto *grid = qobject_cast<QGridLayout *>(box.layout())) {
        const int title =
            QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(box.windowTitle());
        grid->addItem(new QSpacerItem(title + kTitleBarRoom, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
    // Keep the arrow while a box is up inside a wait.
    const bool waiting = QApplication::overrideCursor() != nullptr;
    // Override cursors form a stack, so the arrow is pushed over the wait cursor and popped after
    // the box, which brings the wait cursor back. Without a wait nothing is pushed, and so nothing
    // may be popped.
    if (waiting)
        QApplication::setOverrideCursor(Qt::ArrowCursor);
    const int answer = box.exec();
    if (waiting)
        QApplication::restoreOverrideCursor();
    for (const Btn &b : buttons)
        if (b.qt == answer)
            return b.result;
    // Closed by the window's close box.
    return request.buttons == MessageButtons::Ok      ? DialogResult::Ok
           : request.buttons == MessageButtons::YesNo ? DialogResult::No
                                                      : DialogResult::Cancel;
}

namespace {

// Qt's list of files writes its dates in the locale the system had when the
// program started; the dialog shows them in the program's own (pt_BR).
class DatasNoLocalDoPrograma : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    static constexpr int kColunaData = 3; // the file list's "modified" column

    QVariant data(const QModelIndex &index, int role) const override
    {
        // Only the displayed text of the date column is replaced; other roles and columns pass
        // through unchanged. The index belongs to this proxy and must be mapped before the file
        // model can use it.
        if (role == Qt::DisplayRole && index.column() == kColunaData)
            if (auto *arquivos = qobject_cast<QFileSystemModel *>(sourceModel())) {
                const QDateTime quando = arquivos->lastModified(mapToSource(index));
                return quando.isValid() ? QLocale().toString(quando, QLocale::ShortFormat) : QString();
            }
        return QIdentityProxyModel::data(index, role);
    }
};

} // namespace

static FileAnswer runFileDialog(QWidget *parent, const FileRequest &request, QFileDialog::AcceptMode mode)
{
    QFileDialog dlg(parent, request.title);
    // Qt's own dialog, whose list shows its dates in the program's locale.
    dlg.setOption(QFileDialog::DontUseNativeDialog, true);
    // Only Qt's own dialog uses a proxy model, so this depends on the option above. The dialog is
    // the proxy's parent and deletes it.
    dlg.setProxyModel(new DatasNoLocalDoPrograma(&dlg));
    dlg.setAcceptMode(mode);
    // Dialogs::saveFile asks about replacing a file once the name is complete; Qt's question would
    // come before that and make a second one.
    dlg.setOption(QFileDialog::DontConfirmOverwrite, true);
    const auto filters = parseFileFilter(request.filter);
    QStringList qtFilters;
    if (!filters.empty()) {
        qtFilters = toQtFilter(filters).split(QStringLiteral(";;"));
        dlg.setNameFilters(qtFilters);
        // The requested index counts from 1 and the list from 0. With three filters, a request of
        // 0 selects the first and 7 the last, so the access stays in range.
        const int idx = std::clamp(request.filterIndex, 1, int(qtFilters.size())) - 1;
        dlg.selectNameFilter(qtFilters[idx]);
    }
    if (mode == QFileDialog::AcceptOpen)
        dlg.setFileMode(request.mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // The folder is set before the file name, so that a name without a path is taken within it.
    if (!request.initialDir.isEmpty())
        dlg.setDirectory(request.initialDir);
    if (!request.fileName.isEmpty())
        dlg.selectFile(request.fileName);
    // A cancel answers with an empty name and the requested filter, leaving the filter index as
    // the caller gave it.
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return {QString(), request.filterIndex};
    FileAnswer a;
    a.fileName = dlg.selectedFiles().first();
    // A selected filter not found in the list gives -1 + 1 = 0, which the next test turns back
    // into the requested index.
    a.filterIndex = qtFilters.isEmpty() ? request.filterIndex : int(qtFilters.indexOf(dlg.selectedNameFilter())) + 1;
    if (a.filterIndex < 1)
        a.filterIndex = request.filterIndex;
    return a;
}

FileAnswer QtDialogs::askOpenFile(const FileRequest &request)
{
    return runFileDialog(parentWidget(), request, QFileDialog::AcceptOpen);
}

FileAnswer QtDialogs::askSaveFile(const FileRequest &request)
{
    return runFileDialog(parentWidget(), request, QFileDialog::AcceptSave);
}

QString QtDialogs::chooseFolder(const QString &title, const QString &initialDir)
{
    QFileDialog dlg(parentWidget(), title, initialDir);
    dlg.setOption(QFileDialog::DontUseNativeDialog, true);
    dlg.setProxyModel(new DatasNoLocalDoPrograma(&dlg));
    dlg.setFileMode(QFileDialog::Directory);
    dlg.setOption(QFileDialog::ShowDirsOnly, true);
    // A cancel gives an empty path.
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return {};
    return dlg.selectedFiles().first();
}

void QtDialogs::setClipboardText(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
}

QString QtDialogs::clipboardText()
{
    return QGuiApplication::clipboard()->text();
}

void QtDialogs::beginWait()
{
    // Each call pushes one cursor, so waits can nest, and each needs its own endWait to pop it.
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void QtDialogs::endWait()
{
    QApplication::restoreOverrideCursor();
}

// ---------------------------------------------------------------- ScriptedDialogs

std::vector<ScriptedDialogs::Record> ScriptedDialogs::messages() const
{
    // Copies of the message records in the order they were asked; file and folder requests are
    // left out.
    std::vector<Record> out;
    for (const Record &r : records_)
        if (r.kind == Kind::Message)
            out.push_back(r);
    return out;
}

void ScriptedDialogs::clear()
{
    // Drops the records and the answers still queued. The set of existing files and the switch
    // that uses it are kept.
    records_.clear();
    results_.clear();
    files_.clear();
    folders_.clear();
    unanswered_ = 0;
}

DialogResult ScriptedDialogs::message(const MessageRequest &request)
{
    Record r;
    r.kind = Kind::Message;
    r.messageKind = request.kind;
    r.buttons = request.buttons;
    r.title = request.title;
    // Both titles are recorded: the one asked for, and the one a user would see after the
    // fallbacks.
    r.shownTitle = messageTitle(request.title);
    r.text = request.text;
    if (request.buttons == MessageButtons::Ok) {
        // A box with one button needs no answer and takes none from the script.
        r.result = DialogResult::Ok;
        r.scripted = true;
    } else if (!results_.empty()) {
        r.result = results_.front();
        results_.pop_front();
        r.scripted = true;
    } else {
        // With the script used up, the answer is the refusing one, and the count lets a caller
        // find out that a question had no answer prepared.
        r.result = request.buttons == MessageButtons::YesNo ? DialogResult::No : DialogResult::Cancel;
        ++unanswered_;
    }
    records_.push_back(r);
    return r.result;
}

FileAnswer ScriptedDialogs::askFile(Kind kind, const FileRequest &request)
{
    Record r;
    r.kind = kind;
    r.title = request.title;
    r.file = request;
    // The answer before the script is read: cancelled, with the requested filter.
    FileAnswer a{QString(), request.filterIndex};
    if (!files_.empty()) {
        a = files_.front();
        files_.pop_front();
        // A scripted answer may leave the filter at 0 to mean the requested one.
        if (a.filterIndex <= 0)
            a.filterIndex = request.filterIndex;
        r.scripted = true;
    } else {
        ++unanswered_;
    }
    r.answer = a.fileName;
    // A scripted empty name plays a cancel: it uses up its place in the queue and does not count
    // as unanswered.
    r.result = a.fileName.isEmpty() ? DialogResult::Cancel : DialogResult::Ok;
    records_.push_back(r);
    return a;
}

FileAnswer ScriptedDialogs::askOpenFile(const FileRequest &request)
{
    return askFile(Kind::OpenFile, request);
}

FileAnswer ScriptedDialogs::askSaveFile(const FileRequest &request)
{
    return askFile(Kind::SaveFile, request);
}

QString ScriptedDialogs::chooseFolder(const QString &title, const QString &initialDir)
{
    Record r;
    r.kind = Kind::Folder;
    r.title = title;
    r.file.initialDir = initialDir;
    // An empty path in the queue plays a cancel, as with files.
    if (!folders_.empty()) {
        r.answer = folders_.front();
        folders_.pop_front();
        r.scripted = true;
    } else {
        ++unanswered_;
    }
    r.result = r.answer.isEmpty() ? DialogResult::Cancel : DialogResult::Ok;
    records_.push_back(r);
    return r.answer;
}

bool ScriptedDialogs::fileExists(const QString &fileName)
{
    // Once the set of existing files is in use, it alone decides and the disk is not read, so the
    // question about replacing a file can be provoked without creating one. Names must match the
    // completed name exactly, extension included.
    return useExisting_ ? existing_.contains(fileName) : Dialogs::fileExists(fileName);
}

} // namespace kv
