#pragma once
// "Consulta Cliente Sefaz": before the route files are written, checks at
// SEFAZ the customers of the ticked pending orders whose category asks for it
// (Q_Pedidos of the route form, through F_IntegracaoPedidosRoteirizacao),
// records the outcome on each order (SITUACAO_SINTEGRA) and on the customer
// (occurrence, block history), unticks the orders of customers that are not
// enabled and lists one result row per checked order.
//
// Use from the route form (the check may show its own modal window):
//     TF_ConsultaClienteSefazMultiSelecao::executa(this);
// or, step by step:
//     F_ConsultaClienteSefazMultiSelecao = new TF_ConsultaClienteSefazMultiSelecao(this);
//     F_ConsultaClienteSefazMultiSelecao->gerenciaConsultaClienteSefaz();
//     delete F_ConsultaClienteSefazMultiSelecao; // a QPointer: null once a shown form has closed
// A shown form frees itself when it is closed; nothing of it outlives the run.
#include "platform/ui/Progress.h"
#include "routing/shell/C_Form5.h"

#include <QHash>
#include <QPointer>

class QFrame;
class QLabel;
class QProgressBar;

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

    // Creates the form with the owner, runs the check and frees the form.
    static void executa(QWidget *owner);

    QFrame *pnlTop;
    QLabel *lblConsultandoPedido;
    QProgressBar *barraProgressoConsulta;
    QFrame *cxGridConsultaFrame;
    kv::GridView *cxGridConsulta;
    // Result rows: PEDIDO, CLIENTE, SITUACAO, BLOQUEADO, COR.
    kv::Dataset *memPedidos;

    // The current order's customer was found not enabled.
    bool bloqueado = false;

    // Shows the form modally (the check runs as it opens) when some ticked
    // order asks for the check; otherwise shows nothing.
    void gerenciaConsultaClienteSefaz();
    bool existePedidoParaConsulta();
    void consultarDadosSefaz();

    void gravaOcorrenciaCliente(const QString &cnpj, const QString &historico, const QString &tipoConsulta,
                                const QString &resposta, double cliente);
    void gravaHistoricoBloqueio(double cliente);
    void atualizaSituacaoSintegra(const QString &situacao, double pedido);
    void adicionaResultadoConsulta(const QString &cliente, const QString &situacao, double pedido,
                                   const QString &bloqueadoTexto, const QString &cor);
    void limpaConsulta();
    // Release of orders without the check (re-login of a user allowed to).
    bool validarPedidosSemConsulta();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void FormCreate();
    void FormShow();
    kv::Query *pedidos() const;
    void mostraProgresso(bool agora);
    struct Resposta {
        int resultado;
        QString xml;
    };
    // Answers of this run by CNPJ and state: the second order of a customer
    // asks no second time.
    QHash<QString, Resposta> respostas_;
    kv::ProgressPace pace_;
    int posicao_ = 0;
    QString texto_;
};

extern QPointer<TF_ConsultaClienteSefazMultiSelecao> F_ConsultaClienteSefazMultiSelecao;
