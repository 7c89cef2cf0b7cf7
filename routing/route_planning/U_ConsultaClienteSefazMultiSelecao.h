#pragma once
// "Consulta Cliente Sefaz": before the route files are written, checks at
// SEFAZ the customers of the ticked pending orders whose category asks for it
// (the pending list the caller gives; without one, Q_Pedidos of the route
// form, through F_IntegracaoPedidosRoteirizacao),
// records the outcome on each order (SITUACAO_SINTEGRA) and on the customer
// (occurrence, block history), unticks the orders of customers that are not
// enabled and lists one result row per checked order.
//
// The window shows before the first order is checked, with the order, its
// place in the run and its customer; it is modal while the check runs, so the
// route form takes no input, and the operator may cancel ("Cancelar", "Sair",
// Escape or closing the window): the run stops after the order under way,
// whose records are complete, and the generation is abandoned.
//
// Use from the route form:
//     if (!TF_ConsultaClienteSefazMultiSelecao::executa(this, Q_Pedidos))
//         ... cancelled: generate nothing
// or, step by step:
//     F_ConsultaClienteSefazMultiSelecao = new TF_ConsultaClienteSefazMultiSelecao(this);
//     F_ConsultaClienteSefazMultiSelecao->gerenciaConsultaClienteSefaz();
//     delete F_ConsultaClienteSefazMultiSelecao; // a QPointer: null once a shown form has closed
// A shown form frees itself when it is closed; nothing of it outlives the run.
#include "platform/ui/Progress.h"
#include "routing/shell/C_Form5.h"

#include <QPointer>

class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;

namespace kv {
class Dataset;
class GridView;
class Query;
} // namespace kv

class TF_ConsultaClienteSefazMultiSelecao : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_ConsultaClienteSefazMultiSelecao(QWidget *parent = nullptr);
    ~TF_ConsultaClienteSefazMultiSelecao() override;

    // Creates the form with the owner, runs the check on the pending orders
    // given (the route form's when none is) and frees the form; false when
    // the operator cancelled the check.
    static bool executa(QWidget *owner, kv::Query *pedidos = nullptr);
    // The pending orders the check works on (the route form's when none is given).
    void definePedidos(kv::Query *pedidos) { pedidos_ = pedidos; }

    QFrame *pnlTop;
    QLabel *lblConsultandoPedido;
    QProgressBar *barraProgressoConsulta;
    // Stops the check after the order under way (shown while it runs).
    QPushButton *btnCancelar;
    QFrame *cxGridConsultaFrame;
    kv::GridView *cxGridConsulta;
    // Result rows: PEDIDO, CLIENTE, SITUACAO, BLOQUEADO, COR.
    kv::Dataset *memPedidos;

    // The current order's customer was found not enabled.
    bool bloqueado = false;

    // When some ticked order asks for the check: shows the form modally, runs
    // the check in it and, unless cancelled, keeps it open for the results
    // until the operator closes it. Otherwise shows nothing.
    void gerenciaConsultaClienteSefaz();
    bool existePedidoParaConsulta();
    void consultarDadosSefaz();
    // The check is running.
    bool emConsulta() const { return emConsulta_; }
    // The operator asked the running check to stop.
    bool cancelado() const { return cancelado_; }
    // Asks the running check to stop after the order under way.
    void cancelaConsulta();
    void B_SairClick() override;

    void gravaOcorrenciaCliente(const QString &cnpj, const QString &historico, const QString &tipoConsulta,
                                const QString &resposta, double cliente);
    void gravaHistoricoBloqueio(double cliente);
    void atualizaSituacaoSintegra(const QString &situacao, double pedido);
    void adicionaResultadoConsulta(const QString &cliente, const QString &situacao, double pedido,
                                   const QString &bloqueadoTexto, const QString &cor);
    void limpaConsulta();
    // Release of orders without the check (re-login of a user allowed to).
    bool validarPedidosSemConsulta();

    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void FormCreate();
    kv::Query *pedidos() const;
    void mostraProgresso(bool agora);
    kv::ProgressPace pace_;
    int posicao_ = 0;
    QString texto_;
    bool emConsulta_ = false;
    bool cancelado_ = false;
    kv::Query *pedidos_ = nullptr;
};

extern QPointer<TF_ConsultaClienteSefazMultiSelecao> F_ConsultaClienteSefazMultiSelecao;
