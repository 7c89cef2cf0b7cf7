#pragma once
// The record editor and its protocol: a list (or a parent editor) creates it,
// calls NovoRegistro, AlteraRegistro, ExcluiRegistro or ConsultaRegistro, then
// releases it. Saves run inside a transaction through cached updates; the
// user's rights come from the database; without the update right the editor
// shows the record but refuses every write.
#include "sales/shell/C_Global_FormXE.h"

#include <QPointer>

#include <functional>
#include <vector>

class QAction;
namespace kv {
class PopupMenu;
class Query;
class SpeedButton;
} // namespace kv

// One control parked by the read-only pass.
struct TSavedObject {
    QPointer<QObject> SavedObject;
    QString SavedClass;
    bool Enabled = true;
    bool ReadOnly = false;
    std::function<void()> OnShow;
};
using TSavedObjects = std::vector<TSavedObject>;

class TCF_DetailGridXE : public TCF_Global_FormXE {
    Q_OBJECT
public:
    explicit TCF_DetailGridXE(QWidget *parent = nullptr);

    kv::SpeedButton *B_Novo = nullptr;
    kv::SpeedButton *B_Grava = nullptr;
    QFrame *Divider = nullptr;
    kv::SpeedButton *B_Sair = nullptr;
    kv::PopupMenu *Detail_PopupMenu = nullptr;
    QAction *Novo1 = nullptr;
    QAction *Grava1 = nullptr;
    QAction *N1 = nullptr;
    QAction *Sair1 = nullptr;
    kv::PopupMenu *Child_PopupMenu = nullptr;
    QAction *Adiciona1 = nullptr;
    QAction *Modifica1 = nullptr;
    QAction *Exclui1 = nullptr;

    // The record being edited; set by every protocol operation.
    kv::Query *MainTable = nullptr;
    QPointer<QWidget> FirstTabField;
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
    bool SaveObjectsNow = false;
    TSavedObjects SavedObjects; // entry 0: the form's show handler
    int SavedObjectsCount = 0;

    // Form events; the base binds none of them, a descendant binds what it uses.
    std::function<void()> OnShow;
    std::function<void()> OnActivate;
    // Runs when the editor is about to close; false keeps it open.
    std::function<bool()> OnClose;
    // "Yes" of the unsaved-changes question saves with this instead of Grava.
    std::function<void()> saveOnClose;
    // Runs inside Grava's transaction once the record is applied, before the
    // commit: writes that belong to the same save.
    std::function<void()> beforeCommit;

    // --- protocol -----------------------------------------------------------
    void NovoRegistro(kv::Query *dataset);
    void AlteraRegistro(kv::Query *dataset);
    void ExcluiRegistro(kv::Query *dataset, bool Pergunta, int Retorno);
    void ConsultaRegistro(kv::Query *dataset);

    void Grava();
    void Novo();
    void Altera();
    void Cancela();
    void ExecutaOnExit();
    // Reads NO_Insert, NO_Update and NO_Delete for the session's user.
    void LeDireitos();

    // The editor was opened so that the user may write (a new record, or an
    // existing one with the update right). Every write path checks it.
    bool podeGravar() const { return podeGravar_; }
    // Raises (and tells the user) when the editor may not write.
    void exigeGravacao();

    void B_NovoClick();
    void B_GravaClick();
    void B_SairClick();
    void Novo1Click();
    void Grava1Click();
    void Sair1Click();

    void FormCreate();
    void FormShow();
    void FormActivate();
    // The unsaved-changes guard: false keeps the editor open.
    bool FormClose();

    // Sorts the grid's query by the column's field.
    static void CliqueTitulo(kv::Query *query, const QString &fieldName);

    // Shows the editor modally (tests may replace how).
    std::function<int(QDialog &)> showModal;

    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void restoreSavedObjects();
    int runModal();
    // Runs a user action; a failure is shown and the editor stays as it is.
    void guarded(const std::function<void()> &action);
    bool podeGravar_ = false;
};
