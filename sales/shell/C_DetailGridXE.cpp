/*
 * Base dialog for editing one record of a dataset with cached updates. NovoRegistro,
 * AlteraRegistro and ConsultaRegistro read the user's rights, set MainTable and podeGravar_ and
 * run the form modally; ExcluiRegistro works without showing it. Saving goes through Grava, which
 * applies the cache in one transaction and clears it only after the commit. When the update right
 * is missing, FormActivate records and disables the controls, and restoreSavedObjects puts them
 * back. Closing passes through reject, which asks OnClose first.
 */
#include "sales/shell/C_DetailGridXE.h"

#include "platform/core/Guard.h"
#include "platform/core/Settings.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/GridView.h"
#include "sales/shell/RotinasXE.h"
#include "sales/shell/Biblioteca.h"
#include "platform/db/SqlText.h"
#include "sales/shell/U_Global_Library.h"

#include <QApplication>
#include <QCloseEvent>
#include <QScopeGuard>

namespace {

const char *kSemDireitoInserir = "Usuário sem permissão para incluir registros.";
const char *kSemDireitoAlterar = "Usuário sem permissão para alterar registros.";
const char *kSemDireitoExcluir = "Usuário sem permissão para excluir registros.";

// Exact class names compared by the read-only pass.
const char *kSpeedButtonClass = "kv::SpeedButton";
const char *kMenuItemClass = "QAction";
const char *kDataGridClass = "kv::DbGrid";

} // namespace

TCF_DetailGridXE::TCF_DetailGridXE(QWidget *parent) : TCF_Global_FormXE(parent)
{
    setWindowTitle(QStringLiteral("CF_DetailGridXE"));
    setWindowFlags(windowFlags() | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint);
    formKeys()->setMemoKeepsEnter(true);

    B_Novo = ToolBar1->addButton(QStringLiteral("B_Novo"), QStringLiteral("&Novo"),
                                 QStringLiteral("Gravar e inserir um registro"));
    B_Grava = ToolBar1->addButton(QStringLiteral("B_Grava"), QStringLiteral("&Grava"),
                                  QStringLiteral("Gravar e fechar a tela"));
    Divider = ToolBar1->addSeparator();
    B_Sair = ToolBar1->addButton(QStringLiteral("B_Sair"), QStringLiteral("&Sair"), QStringLiteral("Fechar a janela"));
    // Saving can throw, so both handlers run inside guarded, which shows the error instead of
    // letting it escape into Qt's event loop.
    connect(B_Novo, &QAbstractButton::clicked, this, [this] { guarded([this] { B_NovoClick(); }); });
    connect(B_Grava, &QAbstractButton::clicked, this, [this] { guarded([this] { B_GravaClick(); }); });
    connect(B_Sair, &QAbstractButton::clicked, this, &TCF_DetailGridXE::B_SairClick);

    // No item carries a handler: their keys do nothing.
    Detail_PopupMenu = new kv::PopupMenu(this, QStringLiteral("Detail_PopupMenu"));
    Novo1 = Detail_PopupMenu->addItem(QStringLiteral("Novo1"), QStringLiteral("&Novo"), QKeySequence(Qt::Key_Insert));
    Grava1 = Detail_PopupMenu->addItem(QStringLiteral("Grava1"), QStringLiteral("&Grava"),
                                       QKeySequence(Qt::CTRL | Qt::Key_S));
    N1 = Detail_PopupMenu->addSeparatorItem(QStringLiteral("N1"));
    Sair1 = Detail_PopupMenu->addItem(QStringLiteral("Sair1"), QStringLiteral("&Sair"),
                                      QKeySequence(Qt::CTRL | Qt::Key_F4));
    Detail_PopupMenu->attachTo(this);
    Child_PopupMenu = new kv::PopupMenu(this, QStringLiteral("Child_PopupMenu"));
    Adiciona1 = Child_PopupMenu->addItem(QStringLiteral("Adiciona1"), QStringLiteral("&Adiciona"));
    Modifica1 = Child_PopupMenu->addItem(QStringLiteral("Modifica1"), QStringLiteral("&Modifica"));
    Exclui1 = Child_PopupMenu->addItem(QStringLiteral("Exclui1"), QStringLiteral("&Exclui"));
    Adiciona1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Insert));
    Modifica1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Return));
    Exclui1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
    // With the widget context, a shortcut fires only while a widget holding the action has the
    // focus, not throughout the form.
    for (QAction *a : {Adiciona1, Modifica1, Exclui1})
        a->setShortcutContext(Qt::WidgetShortcut);

    // Slot 0 is reserved for the form itself and its OnShow; saved controls start at 1.
    SavedObjects.resize(1);
}

void TCF_DetailGridXE::guarded(const std::function<void()> &action)
{
    kv::guard(action, sales::showException);
}

// A right is denied only by the value 1; a null becomes 0 and allows. With NO_UPDATE 1, for
// example, NO_Update is true and AlteraRegistro opens the record locked.
void TCF_DetailGridXE::LeDireitos()
{
    kv::Query q;
    q.setDatabase(&sales::dbxConnection());
    q.sql() << QStringLiteral("SELECT NVL(karvo.pkg_karvo.get_NO_INSERT,0) NO_INSERT, "
                              "NVL(karvo.pkg_karvo.get_NO_UPDATE,0) NO_UPDATE, "
                              "NVL(karvo.pkg_karvo.get_NO_DELETE,0) NO_DELETE from DUAL");
    q.open();
    const auto denied = [&q](const char *name) {
        const kv::Field *f = q.fieldByName(QString::fromLatin1(name));
        return !f->isNull() && f->asFloat() == 1;
    };
    NO_Insert = denied("NO_INSERT");
    NO_Update = denied("NO_UPDATE");
    NO_Delete = denied("NO_DELETE");
}

// The warning is shown here and the silent Abort then stops the caller, so the user sees one
// message.
void TCF_DetailGridXE::exigeGravacao()
{
    if (podeGravar_)
        return;
    kv::dialogs().warning(QString::fromUtf8(kSemDireitoAlterar));
    throw kv::Abort();
}

// A showModal hook, when set, takes the place of exec() and supplies the result.
int TCF_DetailGridXE::runModal()
{
    return showModal ? showModal(*this) : exec();
}

// Undoes FormActivate: OnShow returns to the form, grids get back their read-only state, and
// buttons and menu items their enabled state.
void TCF_DetailGridXE::restoreSavedObjects()
{
    if (!SavedObjects.empty() && SavedObjects[0].OnShow)
        OnShow = std::move(SavedObjects[0].OnShow);
    for (size_t i = 1; i < SavedObjects.size(); ++i) {
        TSavedObject &s = SavedObjects[i];
        // The object may have been destroyed since it was recorded.
        if (!s.SavedObject)
            continue;
        if (s.SavedClass == QLatin1String(kDataGridClass)) {
            if (auto *grid = qobject_cast<kv::DbGrid *>(s.SavedObject.data()))
                grid->setReadOnly(s.ReadOnly);
        } else if (auto *action = qobject_cast<QAction *>(s.SavedObject.data())) {
            action->setEnabled(s.Enabled);
        } else if (auto *widget = qobject_cast<QWidget *>(s.SavedObject.data())) {
            widget->setEnabled(s.Enabled);
        }
    }
    // Back to the single blank slot, so a second call finds nothing to restore.
    SavedObjects.assign(1, TSavedObject{});
    SavedObjectsCount = 0;
}

void TCF_DetailGridXE::NovoRegistro(kv::Query *dataset)
{
    MainTable = dataset;
    LeDireitos();
    if (NO_Insert) {
        kv::dialogs().warning(QString::fromUtf8(kSemDireitoInserir));
        return;
    }
    // An earlier locked opening may have left the controls disabled, and a new record needs them.
    restoreSavedObjects();
    SaveObjectsNow = false;
    // The insert right is enough to save a new record, even for a user who may not alter existing
    // ones.
    podeGravar_ = true;
    Novo();
    runModal();
    // A record still in edit after the window closes is abandoned, so the caller does not get the
    // dataset back in mid-edit.
    if (MainTable && MainTable->isEditing())
        MainTable->cancel();
}

void TCF_DetailGridXE::AlteraRegistro(kv::Query *dataset)
{
    MainTable = dataset;
    LeDireitos();
    // A previous locked opening may have parked OnShow in slot 0; it is taken back so that it runs
    // for this record too.
    if (!OnShow && !SavedObjects.empty() && SavedObjects[0].OnShow)
        OnShow = std::move(SavedObjects[0].OnShow);
    // Without the update right the record still opens: FormActivate locks the controls and
    // podeGravar_ refuses any save.
    SaveObjectsNow = NO_Update;
    podeGravar_ = !NO_Update;
    Altera();
    runModal();
    if (MainTable && MainTable->isEditing())
        MainTable->cancel();
}

void TCF_DetailGridXE::ExcluiRegistro(kv::Query *dataset, bool Pergunta, int Retorno)
{
    LeDireitos();
    if (NO_Delete) {
        kv::dialogs().warning(QString::fromUtf8(kSemDireitoExcluir));
        return;
    }
    // When no question is asked, the Retorno passed by the caller is the answer, and only Yes
    // deletes.
    if (Pergunta)
        Retorno = int(kv::dialogs().yesNo(QStringLiteral("Deseja excluir registro?")) ? kv::DialogResult::Yes
                                                                                      : kv::DialogResult::No);
    if (Retorno != int(kv::DialogResult::Yes))
        return;
    MainTable = dataset;
    // A failure rolls back first (the transaction ends before this guard),
    // then cancels the cached delete.
    auto cancela = qScopeGuard([this] { Cancela(); });
    // A transaction the caller has open is the caller's to end.
    kv::Transaction transacao(MainTable->database());
    // With cached updates the deletion reaches the database only through applyUpdates, whose
    // result is the number of rows that failed.
    MainTable->deleteRecord();
    const int failed = MainTable->applyUpdates(-1);
    if (failed > 0)
        throw kv::Error(MainTable->applyErrors().join(QLatin1Char('\n')));
    transacao.commit();
    cancela.dismiss();
    // The cache is cleared only after the commit; before it, a failure still needs the cached
    // delete so that Cancela can undo it.
    MainTable->commitUpdates();
}

void TCF_DetailGridXE::ConsultaRegistro(kv::Query *dataset)
{
    MainTable = dataset;
    // Save and new are off; the close guard may still save what was typed,
    // when the user has the update right.
    LeDireitos();
    podeGravar_ = !NO_Update;
    // The earlier states are remembered because a button may already have been disabled, and must
    // then stay so afterwards.
    const bool grava = B_Grava->isEnabled(), novo = B_Novo->isEnabled();
    const bool grava1 = Grava1->isEnabled(), novo1 = Novo1->isEnabled();
    B_Grava->setEnabled(false);
    B_Novo->setEnabled(false);
    Grava1->setEnabled(false);
    Novo1->setEnabled(false);
    runModal();
    B_Grava->setEnabled(grava);
    B_Novo->setEnabled(novo);
    Grava1->setEnabled(grava1);
    Novo1->setEnabled(novo1);
}

// The order matters: post moves the typed values to the cache, applyUpdates sends them,
// beforeCommit adds its work, and commit makes it all permanent.
void TCF_DetailGridXE::Grava()
{
    exigeGravacao();
    // A failure rolls back first (the transaction ends before this guard),
    // then puts the record back in edit.
    auto voltaAEditar = qScopeGuard([this] {
        if (MainTable->active() && !MainTable->isEditing())
            MainTable->edit();
    });
    // A transaction the caller has open is the caller's to end.
    kv::Transaction transacao(MainTable->database());
    if (MainTable->isEditing())
        MainTable->post();
    // Rows that failed to apply fail the save.
    const int failed = MainTable->applyUpdates(-1);
    if (failed > 0)
        throw kv::Error(MainTable->applyErrors().join(QLatin1Char('\n')));
    // The hook runs inside the transaction, so an exception from it rolls back the record as well
    // and returns it to edit.
    if (beforeCommit)
        beforeCommit();
    transacao.commit();
    voltaAEditar.dismiss();
    MainTable->commitUpdates();
}

void TCF_DetailGridXE::Novo()
{
    // B_NovoClick comes here without passing NovoRegistro, so the right is tested again. By then
    // the current record is saved; Abort merely prevents the next one from starting.
    if (NO_Insert) {
        kv::dialogs().warning(QString::fromUtf8(kSemDireitoInserir));
        throw kv::Abort();
    }
    MainTable->insert();
}

void TCF_DetailGridXE::Altera()
{
    MainTable->edit();
}

void TCF_DetailGridXE::Cancela()
{
    if (MainTable)
        MainTable->cancelUpdates();
}

// A toolbar button or shortcut may act without moving the focus, leaving typed text outside the
// record. This forces the exit before a save.
void TCF_DetailGridXE::ExecutaOnExit()
{
    // The application's focus may be in another window or nowhere; the form's own last focused
    // widget is then used.
    QWidget *focused = QApplication::focusWidget();
    if (!focused || focused->window() != this)
        focused = focusWidget();
    if (!focused)
        return;
    // The focus is often in an inner child of a data control, so the search climbs through the
    // parents up to the form.
    for (QWidget *w = focused; w && w != this; w = w->parentWidget()) {
        if (auto *control = dynamic_cast<kv::DataControl *>(w)) {
            // The control writes what is being typed and its exit handler runs
            // once, as leaving it would; it keeps the focus. A failure was
            // already shown to the user and stops the save.
            if (!control->link().exit())
                throw kv::Abort();
            return;
        }
    }
    // Any other control runs its own exit through the focus change.
    QPointer<QWidget> guard(focused);
    // The exit code may delete, disable or hide the widget, hence the checks before the focus is
    // given back.
    focused->clearFocus();
    if (guard && guard->isEnabled() && guard->isVisible())
        guard->setFocus();
}

void TCF_DetailGridXE::B_NovoClick()
{
    // Tested before the exit code runs, so a refused save does not first write to the record.
    exigeGravacao();
    ExecutaOnExit();
    Grava();
    Novo();
    // Prepares the form for the new record as it was prepared on first showing.
    if (OnShow)
        OnShow();
}

void TCF_DetailGridXE::B_GravaClick()
{
    exigeGravacao();
    ExecutaOnExit();
    Grava();
    // Reached only when Grava did not throw, so a failed save leaves the window open.
    close();
}

void TCF_DetailGridXE::B_SairClick()
{
    close();
}

void TCF_DetailGridXE::Novo1Click()
{
    // click() does nothing on a disabled button, so the menu obeys the same locks as the toolbar.
    B_Novo->click();
}

void TCF_DetailGridXE::Grava1Click()
{
    B_Grava->click();
}

void TCF_DetailGridXE::Sair1Click()
{
    B_Sair->click();
}

void TCF_DetailGridXE::FormCreate()
{
    FirstTabField = focusWidget();
}

void TCF_DetailGridXE::FormShow()
{
    if (FirstTabField && FirstTabField->isEnabled() && FirstTabField->isVisible())
        FirstTabField->setFocus();
}

void TCF_DetailGridXE::FormActivate()
{
    // Activation can happen many times. The flag lets the pass run once per opening; a second pass
    // would record the disabled states as the originals.
    if (!SaveObjectsNow)
        return;
    raise();
    SavedObjects.assign(1, TSavedObject{});
    SavedObjects[0].SavedObject = this;
    // OnShow is parked so that it does not run again while the form is locked. A moved-from
    // function has no guaranteed state, so it is then emptied explicitly.
    SavedObjects[0].OnShow = std::move(OnShow);
    OnShow = nullptr;
    SavedObjectsCount = 1;
    const QList<QObject *> owned = findChildren<QObject *>();
    for (QObject *o : owned) {
        const QString cls = QString::fromLatin1(o->metaObject()->className());
        TSavedObject saved;
        saved.SavedObject = o;
        saved.SavedClass = cls;
        // B_Sair stays enabled so the user can leave. The exact class name is what makes the
        // static casts in these branches valid.
        if (cls == QLatin1String(kSpeedButtonClass) && o->objectName() != QLatin1String("B_Sair")) {
            auto *w = static_cast<QWidget *>(o);
            saved.Enabled = w->isEnabled();
            w->setEnabled(false);
        } else if (cls == QLatin1String(kMenuItemClass) && o->objectName() != QLatin1String("Sair1")) {
            auto *a = static_cast<QAction *>(o);
            // Separators are QActions too, but there is nothing to lock in them.
            if (a->isSeparator())
                continue;
            saved.Enabled = a->isEnabled();
            a->setEnabled(false);
        } else if (cls == QLatin1String(kDataGridClass)) {
            auto *g = static_cast<kv::DbGrid *>(o);
            saved.ReadOnly = g->isReadOnly();
            g->setReadOnly(true);
        } else {
            continue;
        }
        SavedObjects.push_back(saved);
        ++SavedObjectsCount;
    }
    SaveObjectsNow = false;
}

bool TCF_DetailGridXE::FormClose()
{
    // Without a dataset or the update right there is nothing to offer to save, so the window
    // closes without a question.
    if (!MainTable || NO_Update)
        return true;
    // Text still being typed must reach the record first, or the test for changes would miss it.
    if (MainTable->isEditing())
        ExecutaOnExit();
    if (MainTable->cachedUpdates() && (MainTable->updatesPending() || RotinasXE::RegistroAlterado(MainTable))) {
        switch (kv::dialogs().yesNoCancel(QStringLiteral("Dados alterados. Deseja gravar o registro?"))) {
        case kv::DialogResult::Yes:
            // A saveOnClose hook replaces Grava entirely. If either throws, true is not returned
            // and the close does not go through.
            if (saveOnClose)
                saveOnClose();
            else
                Grava();
            return true;
        case kv::DialogResult::No: Cancela(); return true;
        // Cancel, or any other answer, keeps the window open with the data untouched.
        default: return false;
        }
    }
    return true;
}

void TCF_DetailGridXE::reject()
{
    bool mayClose = true;
    // If OnClose throws, the error is shown and the window stays, so unsaved values are not lost.
    if (OnClose && !kv::guard([&] { mayClose = OnClose(); }, sales::showException))
        mayClose = false;
    if (mayClose)
        TCF_Global_FormXE::reject();
}

void TCF_DetailGridXE::showEvent(QShowEvent *event)
{
    TCF_Global_FormXE::showEvent(event);
    // OnShow runs before OnActivate, so the form is prepared before any activation work.
    if (OnShow)
        OnShow();
    if (OnActivate)
        OnActivate();
}

void TCF_DetailGridXE::changeEvent(QEvent *event)
{
    TCF_Global_FormXE::changeEvent(event);
    // The event arrives both on gaining and on losing activation; isActiveWindow keeps only the
    // gain.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && OnActivate)
        OnActivate();
}

void TCF_DetailGridXE::CliqueTitulo(kv::Query *query, const QString &fieldName)
{
    if (!query)
        return;
    kv::WaitCursor wait;
    QStringList &sql = query->sql();
    const QString mark = QStringLiteral("/* Clausula ORDER BY */");
    int found = -1;
    for (int i = int(sql.size()) - 1; i > 0; --i) {
        if (sql.at(i).contains(mark)) {
            found = i;
            break;
        }
    }
    if (found > 0)
        sql.erase(sql.begin() + found, sql.end());
    else
        sql << QStringLiteral("/* Clausula WHERE */");
    sql << mark << QStringLiteral("ORDER BY ") + kv::quoteName(fieldName);
    // The changed text takes effect only when the query is opened again.
    query->close();
    query->open();
}
