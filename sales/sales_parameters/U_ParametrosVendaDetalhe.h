#pragma once
// The record editor of one company's sales-parameter row. Every control of
// every tab binds to the list form's row (F_ParametrosVenda->dsMainTable);
// the tabs are descriptor tables read by one engine (AbasParametrosVenda.h),
// with the routines the tables cannot say registered by name.
#include "platform/ui/Descriptor.h"
#include "sales/shell/C_DetailGridXE.h"

#include <QPointer>
#include <QRect>
#include <QSize>

#include <functional>
#include <map>
#include <vector>

class QAbstractButton;
class QLabel;
namespace kv {
class DbLookupCombo;
class PageControl;
class Panel;
class Query;
class Dataset;
class VerticalGrid;
} // namespace kv

class TF_ParametrosVendaDetalhe : public TCF_DetailGridXE {
    Q_OBJECT
public:
    explicit TF_ParametrosVendaDetalhe(QWidget *parent = nullptr);
    ~TF_ParametrosVendaDetalhe() override;

    // --- components -----------------------------------------------------------
    kv::Panel *Panel4 = nullptr;
    QLabel *Label_Empresa = nullptr;
    kv::DbLookupCombo *DBLookupComboBox1 = nullptr;
    kv::PageControl *PageControl1 = nullptr;
    QWidget *TabSheet2 = nullptr;              // "Parâmetros Gerais"
    QWidget *tabEstoqueCentralizado = nullptr; // "Estoque"
    QWidget *TabSheet7 = nullptr;              // "Pedido"
    QWidget *TabSheet5 = nullptr;              // "Faturamento"
    QWidget *TabSheet6 = nullptr;              // "Frete"
    QWidget *TabSheetExp = nullptr;            // "Expedição"
    QWidget *TabSheet15 = nullptr;             // "Recepção de Produtos"
    QWidget *TabSheet8 = nullptr;              // "ICMS"
    QWidget *TabSheet9 = nullptr;              // "Crédito e Cobrança"
    QWidget *TabSheet10 = nullptr;             // "Certificado Inspeção Sanitária"
    QWidget *TabSheet24 = nullptr;             // "Devolução Nota de Saída"
    QWidget *tabRoteirizacao = nullptr;        // "Integração"
    // Behind the page control: the default sales warehouse's second search button.
    QAbstractButton *SpeedButton23 = nullptr;

    kv::Query *Q_Empresa = nullptr;
    kv::Query *Q_PermissaoUsuario = nullptr;
    kv::Query *Q_Parametros = nullptr;
    kv::Query *Q_PermiteCamara = nullptr;
    kv::Query *Q_ExcecoesExpedicao = nullptr;
    // Lists of the billing grid, open only while "Faturamento" is shown.
    kv::Query *Qr_TipoCarga = nullptr;
    kv::Query *Qr_ProdutoPredominante = nullptr;

    // The engine holding every tab's tables.
    kv::desc::Engine *engine = nullptr;

    // --- kept for the editor's life ------------------------------------------------
    bool vValidaObjetoCustoDaContaContabil = false;
    int plano_contas_unificado = 0;
    int permite_enderecar_camara = 0;
    QString nomeTerminal;

    // --- events ---------------------------------------------------------------------
    void FormCreate();
    void FormShow();
    // The close guard (the client-label check belongs to the save: "Sim" in the
    // guard's question saves as "&Grava" does); false keeps the editor open.
    bool FormClose();
    void FormDestroy();
    void B_NovoClick();
    void B_GravaClick();
    void PageControl1Change();
    void DBLookupComboBox1CloseUp();
    void HabilitaCodigosCancelamento();

    // The show sequence: what showing the row does, step by step in order.
    struct ShowStep {
        std::function<void()> run;
    };
    const std::vector<ShowStep> &showSequence() const { return showSequence_; }

    // Sub-dialogs owned by the editor, created in this order at create time by
    // the factories their units register (name = the dialog's global name; the
    // class name finds the same dialog). SubDialogosParametrosVenda.h lists them.
    using SubDialogFactory = std::function<QDialog *(QWidget *owner)>;
    static std::vector<std::pair<QString, SubDialogFactory>> &subDialogFactories();
    QDialog *subDialog(const QString &name) const;
    // The sub-dialog for a change that is written at once: refused (with the
    // message) while the editor may not write.
    QDialog *subDialogParaGravar(const QString &name);
    // Sub-dialogs created for one use: a new one (owner: the editor unless
    // given), released by the caller; nullptr for an unknown name.
    static std::map<QString, SubDialogFactory> &oneUseDialogFactories();
    QDialog *novoSubDialog(const QString &name, QWidget *owner = nullptr);

    // --- for the tabs' routines --------------------------------------------------------
    // The row: the list form's MainTable record.
    kv::Dataset &row() const;
    // A column read as a number (empty reads 0), as the comparisons with 1 do.
    double num(const QString &column) const;
    QString text(const QString &column) const;
    bool isNew() const;
    bool isEdit() const;
    // Enables (or not) a control by name; missing controls are noted.
    void enable(const QString &name, bool on);
    void setVisibleByName(const QString &name, bool on);
    void setCaptionByName(const QString &name, const QString &caption);
    // Sets what a check box shows (writes nothing into the row).
    void showChecked(const QString &name, bool on);
    bool isChecked(const QString &name) const;
    // Closes and opens a child list (each bound to the row's company).
    void reopen(const QString &query);
    // Shows the page of that caption in a page control of a tab.
    void mostraPagina(const QString &pageControl, const QString &caption);
    // A read-only list of the editor (combo lists of the tabs), registered with the engine.
    kv::Query *novaLista(const char *name, const QStringList &sql);
    // Activates a tab page by its objectName (building it when it is not yet).
    void activateTab(QWidget *page);
    // Builds every tab not built yet (each is built when first seen or asked for).
    void constroiTodas();

    // The client-label message of the save and the close.
    static QString mensagemEtiquetaCliente();

    // Size the editor opens with when the screen has room for it: as wide as
    // the widest tab needs, so that no tab built later scrolls sideways.
    static constexpr QSize kTamanho{1060, 680};
    // Fits the window (its frame included) into the screen's free area:
    // kTamanho, or wider when a built tab's controls need it, never larger than
    // the area, and moved into it; the tab pages scroll what does not fit. The
    // window is fitted when it is shown, to the screen it is on, and keeps that
    // geometry while it is open (tabs built later, saves and closes leave it).
    void ajustaATela(const QRect &disponivel);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildShowSequence();
    void buildTabs();
    // Save steps before the base save; false: refused (message shown).
    bool preSaveChecks();
    bool etiquetaClienteSemLayout() const;
    void mostraEtiquetaCliente();
    // Saves the row (child lists, observation in the row's transaction).
    void gravaComObservacao();
    void fechaListas();
    kv::Query *observacao() const;

    // The show sequence's steps for a tab wait until it is built: run now when
    // it is, else kept for abaConstruida.
    void naAba(QWidget *page, std::function<void()> run);
    void abaConstruida(QWidget *page);
    std::vector<std::pair<const char *, QWidget *>> listasDaAbertura() const;

    std::vector<ShowStep> showSequence_;
    bool exibido_ = false;
    bool reemitindo_ = false;
    std::map<QWidget *, std::vector<std::function<void()>>> aoConstruir_;
    std::map<QString, QPointer<QDialog>> subDialogs_;
};

extern QPointer<TF_ParametrosVendaDetalhe> F_ParametrosVendaDetalhe;

// Unit-level values, one per library.
extern QString vJaValidado;
extern QString vUsuarioValidado;
extern QString vExcecoesExpedicao;
