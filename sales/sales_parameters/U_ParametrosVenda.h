#pragma once
// The sales-parameter list: one row of KARVO_VEN.PARAMETROS per company the
// session may see. It owns MainTable, the row the detail editor edits through
// dsMainTable; the row's events hold the new-row defaults, the save rules and
// the write of the DANFE additional data.
#include "sales/shell/C_DetailGridXE.h"
#include "sales/sales_parameters/RegrasParametros.h"
#include "sales/shell/C_EntryGridXE.h"

#include <QPointer>

#include <functional>

class QFrame;
namespace kv {
class GridView;
class Query;
} // namespace kv

class TF_ParametrosVenda : public TCF_EntryGridXE {
    Q_OBJECT
public:
    explicit TF_ParametrosVenda(QWidget *parent = nullptr);
    ~TF_ParametrosVenda() override;

    QFrame *cxGridParametros = nullptr;
    kv::GridView *cxGridParametrosDBTV = nullptr;

    // The data source of MainTable: the list and every control of the detail
    // editor bind to it.
    kv::Query *dsMainTable = nullptr;
    // The automatic label block's observation on returns (uncached view of the
    // same row; opened and saved by the detail editor).
    kv::Query *Q_ObservacaoBloqueioDevolucao = nullptr;
    kv::Query *DS_ObservacaoBloqueioDevolucao = nullptr;
    // Other companies' job hours per process, and the copies of a process's
    // job hour and number to the other companies.
    kv::Query *Q_ValidaJob = nullptr;
    kv::Query *Q_AtualizaParametrosNotificacao = nullptr;
    kv::Query *Q_AtualizaParametrosCancelamento = nullptr;
    kv::Query *Q_AtualizaParametroPontualidade = nullptr;
    kv::Query *Q_AtualizaParametroInatividade = nullptr;
    kv::Query *Q_AtualizaParametroInadimplencia = nullptr;
    kv::Query *Q_AtualizaParametroMaiorAcumulo = nullptr;

    void FormShow();
    void btnLocalizaClick();
    void btnNovoClick();
    void btnAlteraClick();
    void btnExcluiClick();
    void B_NovoClick();
    void B_ExcluiClick();
    void cxGridParametrosDBTVDblClick();

    void MainTableAfterInsert();
    void MainTableBeforePost();
    void MainTableAfterOpen();
    void MainTableAfterPost();
    void Q_ObservacaoBloqueioDevolucaoBeforeOpen();

    // True when the system's billing calculation is "METODO_M".
    bool Fn_CalculoFaturamentoMetodoM();

    // The columns the query adds to the base row (never saved).
    static const QStringList &colunasExibicao();

    // Builds the detail editor (owner: the list form for new rows and
    // deletions, none for alterations). The editor's unit sets it.
    static std::function<TCF_DetailGridXE *(QWidget *owner)> criaDetalhe;
    // The detail editor while a protocol call runs.
    TCF_DetailGridXE *detalhe() const { return detalhe_; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    // Runs a user action; a failure is shown and the list stays as it is.
    void executa(const std::function<void()> &acao);
    TCF_DetailGridXE *novoDetalhe(QWidget *owner);
    void liberaDetalhe();
    QString textoDadosAdicionais() const;
    // What the save rules reach of the open detail editor.
    sales::parametros::Editor editorDasRegras() const;
    QPointer<TCF_DetailGridXE> detalhe_;
};

// The list form while it exists.
extern QPointer<TF_ParametrosVenda> F_ParametrosVenda;
