#pragma once
// "&Gerar" of the route form: the ticked orders of the pending (or sent) list
// go to the company's route planner as files, and each order sent gets its
// integration record; for Ravex the focused pending order goes through the
// trip-monitoring form. Before a generation from the pending list, the SEFAZ
// check of the ticked orders' customers.
#include <QString>

#include <optional>
#include <vector>

class QWidget;
struct TClienteRastreador;

namespace kv {
class GridView;
class Query;
} // namespace kv

namespace routing {
struct PedidoIntegracao;
template <typename T> class ListaRegistros;
} // namespace routing

namespace routing::roteirizacao {

struct ContextoRota;
class ListasPedidos;

class GeracaoRemessa {
public:
    // The queries of the outgoing files and of the integration records,
    // components of the form; the order lists give the ticked rows.
    GeracaoRemessa(const ContextoRota &contexto, ListasPedidos &listas);
    GeracaoRemessa(const GeracaoRemessa &) = delete;
    GeracaoRemessa &operator=(const GeracaoRemessa &) = delete;

    kv::Query *remessaCliente() const { return remessaCliente_; }
    kv::Query *remessaPedido() const { return remessaPedido_; }
    kv::Query *remessaProduto() const { return remessaProduto_; }
    kv::Query *remessaItensPedido() const { return remessaItensPedido_; }
    kv::Query *atualizaPedido() const { return atualizaPedido_; }
    kv::Query *verificaCliente() const { return verificaCliente_; }
    kv::Query *atualizaCliente() const { return atualizaCliente_; }

    // The SEFAZ check of the customers of the ticked pending orders; kv::Abort
    // when the operator cancelled it.
    void consultaClientesSefaz();
    // The files of the ticked pending orders, after the question.
    void geraPendentes();
    // The files of the ticked sent orders again, after the question; false
    // when the user declined.
    bool geraEnviados();
    // Layout 4: the focused pending order through the trip-monitoring form.
    void enviaPedidosRavex();

    // Key list 1 filled with the orders; their number.
    int carregaPedidosSelecionados(const std::vector<PedidoIntegracao> &pedidos);
    // The integration records of the orders and of the Visilog customers,
    // each under the name of the file that carried them.
    void atualizaPedidoIntegracao(const std::vector<PedidoIntegracao> &pedidos, const QString &nomeArquivo);
    void atualizaClienteIntegracao(const ListaRegistros<TClienteRastreador> &clientes, const QString &nomeArquivo);

private:
    void geraRemessa(kv::GridView *view, bool reenvio);
    // SITUACAO_INTEGRACAO of the customer's Visilog record; nothing when there is none.
    std::optional<QString> situacaoClienteIntegrado(const QString &cliente);

    const ContextoRota &c_;
    ListasPedidos &listas_;
    kv::Query *remessaCliente_ = nullptr;
    kv::Query *remessaPedido_ = nullptr;
    kv::Query *remessaProduto_ = nullptr;
    kv::Query *remessaItensPedido_ = nullptr;
    kv::Query *atualizaPedido_ = nullptr;
    kv::Query *verificaCliente_ = nullptr;
    kv::Query *atualizaCliente_ = nullptr;
};

} // namespace routing::roteirizacao
