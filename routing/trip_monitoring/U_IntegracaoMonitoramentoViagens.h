#pragma once
// "Integração Monitoramento de Viagens": the REST client of the trip-monitoring
// providers the company's parameter row chooses (LAYOUT_INTEGRACAO "P"
// Pathfind, "T" Trafegus, "X" Ravex). Every call names a resource of the
// provider's API row (KARVO_MAT.INTEGRACAO_API / INTEGRACAO_RECURSO),
// authenticates, sends a JSON body, tests the answer, and writes one row of
// karvo_mat.integracao_log; every step is also written, coloured, into the
// progress box.
//
// Secrets (the login password, the bearer token, the Ravex account) never
// reach the log table nor the progress box: every text written there is
// redacted first.
#include "platform/net/HttpClient.h"
#include "platform/net/Json.h"

#include <QColor>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QEventLoop;
class QGroupBox;
class QLabel;
class QPushButton;
class QTextEdit;

namespace kv {
class DbEdit;
class Panel;
class Query;
} // namespace kv

namespace routing::monitoramento {

// Situation and resolve flag of a log row from the HTTP status.
struct SituacaoLog {
    QString situacao;
    int resolve;
};
SituacaoLog situacaoPorStatus(int status);
// The identifier with the word of the kind (0 "INCLUSÃO" ... 4 "PATCH").
QString identificadorComTipo(const QString &identificador, int tipo);
// Value of the first pair with that key (trimmed, any case), depth first;
// empty when nothing matches or the text is not a JSON object.
QString camposJsonString(const QString &json, const QString &chave);
// The success test of an answer: status 200 and the answer's own "success"
// member (at its top level, name trimmed, any case) exactly "true". A
// "success" of a nested object says nothing about the call.
bool respostaPositiva(int status, const QString &json);
// The text with the values of credential members ("uuid", "password",
// "token", "access_token", "refresh_token" ...) replaced by "****" when it is
// JSON, and every registered secret replaced in any case.
QString textoSeguro(const QString &texto);

// Checks before the call: abort at the first failure, or run both and go on.
enum class Checagem { Aborta, Continua };
// A negative answer (status not 200 or "success" not "true").
enum class Negativa { Excecao, Falso, Mostra };
// A failure while calling or reading the answer.
enum class Excecao { Repassa, Falso };

// One call of a named resource: what its operation gives.
struct ChamadaRecurso {
    QString recurso;   // resource name (compared in upper case)
    QString progresso; // black line before the call; none when empty
    QString metodo = QStringLiteral("GET");
    QString sufixo; // appended to the resource's address
    // Placeholders of the address (":id_rota") and their values, percent-encoded.
    std::vector<std::pair<QString, QString>> marcadores;
    // Query parameters appended to the address, percent-encoded.
    std::vector<std::pair<QString, QString>> consulta;
    kv::Json corpo = kv::Json::object();
    // A body sent exactly as written (not empty: in place of corpo).
    QString corpoTexto;
    kv::HttpHeaders cabecalhos;     // extra headers
    QStringList cabecalhosPrivados; // of those, the ones that carry credentials
    Checagem checagem = Checagem::Aborta;
    Negativa negativa = Negativa::Excecao;
    bool negativaMarcaErro = false; // Negativa::Mostra also sets vErro
    // Negativa::Mostra: this notice (highlighted) in place of the answer in red.
    QString textoNegativa;
    Excecao excecao = Excecao::Repassa;
    bool excecaoMarcaErro = false; // Excecao::Falso also sets vErro
    QString campoId = QStringLiteral("data");
    // Stores the provider's id (one UPDATE); not called when empty.
    std::function<void(const QString &id)> gravaId;
    // What gravaId writes and the success log row are written together: both
    // or neither.
    bool idComLog = false;
    QString textoSucesso;          // green line on success
    QString identificador;         // of the success log row
    QString chave;                 // key of the success log row
    bool chaveId = false;          // the key is the id answered
    bool identificadorId = false;  // the identifier is the id answered
    QString identificadorPendente; // of a failure
    QString textoFalha;            // red line: textoFalha + answer + textoFechamento
    QString textoFechamento;
};

class Provedor;
// The providers' work, each behind a class the form owns.
class ViagemPathfind;
class ViagemTrafegus;
class RavexPedido;
class RavexVeiculo;
class RavexRetorno;
class RavexViagemFaturada;

// What a call gave.
struct RespostaRecurso {
    bool chamou = false; // an answer came
    int status = 0;
    QString texto;
    std::optional<kv::Json> json;
};

} // namespace routing::monitoramento

class TF_IntegracaoMonitoramentoViagens : public QWidget {
    Q_OBJECT
    // The providers' operations use the form's call frame, data sets and log.
    friend class routing::monitoramento::ViagemPathfind;
    friend class routing::monitoramento::ViagemTrafegus;
    friend class routing::monitoramento::RavexPedido;
    friend class routing::monitoramento::RavexVeiculo;
    friend class routing::monitoramento::RavexRetorno;
    friend class routing::monitoramento::RavexViagemFaturada;

public:
    explicit TF_IntegracaoMonitoramentoViagens(QWidget *parent = nullptr);
    ~TF_IntegracaoMonitoramentoViagens() override;

    // Components.
    QWidget *pnlGeral;
    kv::Panel *pnlRomaneio;
    QLabel *lblRomaneio, *lblTransportador, *lblPlaca;
    kv::DbEdit *dbRomaneio, *dbCodTransportador, *dbTransportador, *dbPlaca;
    QWidget *pnlProgresso;
    QGroupBox *gbProgresso;
    QTextEdit *memoRetorno;
    kv::Panel *pnlOperacoes;
    QLabel *lblOperacoes;
    QPushButton *btn_Envia, *btnCorrige, *btnCancela;
    QPushButton *btnEnviaCarga, *btnProcessaRetorno, *btnCancelaRota, *btnEnviaPedidos, *Button1;

    // Data sets of the frame.
    kv::Query *Q_Parametros;
    kv::Query *Q_ParametrosIntegracao;
    kv::Query *Q_ValidaToken;
    kv::Query *Q_ValidaStatusRomaneio;
    kv::Query *Q_ValidaRotaIdRomaneio;
    kv::Query *Q_ValidaRotaMonitoramentoPOI;
    kv::Query *Q_Romaneio;
    kv::Query *Q_Pedido;
    kv::Query *Q_ValidaClienteRavex;
    kv::Query *Q_ViagemFaturada;
    kv::Query *Q_Entregas;
    kv::Query *Q_NotasFiscais;
    kv::Query *Q_ItensNotasFiscais;
    // The Ravex order send and vehicle send.
    kv::Query *Q_Peso;
    kv::Query *Q_ItemPedido;
    kv::Query *Q_PedidoIntegracao;
    kv::Query *Q_TipoVeiculo;
    kv::Query *Q_Veiculo;
    // The load's trip at Trafegus.
    kv::Query *Q_BuscaAjudanteRomaneio;
    kv::Query *Q_InserirViagemTrafegus;
    kv::Query *Q_VeiculoTrafegus;
    kv::Query *Q_MotoristaTrafegus;
    kv::Query *Q_OrigemEmpresaTrafegus;
    kv::Query *Q_LocalEntregaTrafegus;
    kv::Query *Q_ClienteUltimaEntregaTrafegus;
    kv::Query *Q_ConhecimentosTrafegus;
    kv::Query *Q_ConhecimentoUltimaEntregaTrafegus;
    kv::Query *Q_NFeConhecimentosTrafegus;

    // Fields.
    int vCodigoEmpresa = 0;
    int vIdApi = 0;
    int vStatusCode = 0;
    double vSequencialRomaneio = 0;
    double vCodigoCliente = 0, vSequencialTipoCliente = 0, vSequencialPedido = 0, vSequencialProduto = 0,
           vSequencialItemPedido = 0;
    double vidRetornoRoteirizador = 0;
    double vSequencialNota = 0, vSequencialItemNota = 0;
    // The vehicle of the vehicle send (the caller sets it, as it sets the order
    // of the order send).
    double vCodigoEquipamento = 0;
    QString accessToken;
    QString actionButton;
    QString vJsonEnvio;
    QString vJsonRetorno;
    QString vIdentificador;
    QString vIdRota;
    QString vForm;
    bool vExisteTransportadora = false;
    bool vErro = false;

    // Timeout of every call (the whole call, redirects included).
    int timeoutMs() const { return timeoutMs_; }
    void setTimeoutMs(int ms) { timeoutMs_ = ms; }

    void FormShow();
    bool ValidaParametrizacao(double AIdAPI, const QString &AIntegracao);
    bool Autenticacao(double AIdAPI, const QString &ARecurso);
    void gravaLogIntegracao(const QString &recurso, int tipo, const QString &identificador, const QString &recebido,
                            const QString &enviado, const QString &chave, int status, double api);
    void exibirLog(const QString &texto, const QColor &cor);
    // The secondary log window: its rich edit, when some window holds one
    // (none of this library's forms makes it). exibirLog mirrors each line
    // there while that window is visible.
    QPointer<QTextEdit> memoLogSecundario;
    void exibirLogSecundario(const QString &texto, const QColor &cor);
    QString getCamposJsonString(const QString &json, const QString &value);
    double Sequence(const QString &ANome_Sequence);
    void openQuerys(const QString &vProcesso);

    // One call of a named resource (the sequence every provider operation
    // follows). True means go on.
    bool chamaRecurso(double AIdAPI, const routing::monitoramento::ChamadaRecurso &chamada,
                      routing::monitoramento::RespostaRecurso *resposta = nullptr);

    // The layout letter of the parameter row.
    QString layoutIntegracao() const;

    // Pathfind trip of the load.
    bool ConfirmarCarregamento(double AIdAPI, const QString &ARecurso);
    bool LiberarViagem(double AIdAPI, const QString &ARecurso);
    bool ConsultarLiberacaoViagem(double AIdAPI, const QString &ARecurso);
    bool ReverterLiberacaoViagem(double AIdAPI, const QString &ARecurso);

    // Trafegus: vehicle, driver, driver's assistant and carrier, then the trip.
    bool BuscarVeiculoTrafegus(double AIdAPI, const QString &ARecurso);
    bool EnviarVeiculoTrafegus(double AIdAPI, const QString &ARecurso);
    bool AtualizarVeiculo(double AIdAPI, const QString &ARecurso);
    bool BuscarMotorista(double AIdAPI, const QString &ARecurso);
    bool EnviarMotorista(double AIdAPI, const QString &ARecurso);
    bool AtualizarMotorista(double AIdAPI, const QString &ARecurso);
    bool BuscarAjudante(double AIdAPI, const QString &ARecurso);
    bool EnviarAjudante(double AIdAPI, const QString &ARecurso);
    bool AtualizarAjudante(double AIdAPI, const QString &ARecurso);
    bool BuscarTransportador(double AIdAPI, const QString &ARecurso);
    bool EnviarTransportador(double AIdAPI, const QString &ARecurso);
    bool InserirViagem(double AIdAPI, const QString &ARecurso);
    bool AtualizarViagem(double AIdAPI, const QString &ARecurso);
    bool CancelarViagem(double AIdAPI, const QString &ARecurso);
    // The trip document of the load (indented JSON), as InserirViagem sends it.
    QString documentoViagemTrafegus();

    // Ravex master data and the order.
    bool enviarGrupoReferencia(double AIdAPI, const QString &ARecurso);
    bool enviarPontoReferencia(double AIdAPI, const QString &ARecurso);
    bool alterarPontoReferencia(double AIdAPI, const QString &ARecurso);
    bool enviarProdutos(double AIdAPI, const QString &ARecurso);
    bool enviarPedido(double AIdAPI, const QString &ARecurso);
    bool enviarItensPedido(double AIdAPI, const QString &ARecurso);
    // Ravex vehicle type, carrier and vehicle.
    bool enviarTipoVeiculo(double AIdAPI, const QString &ARecurso);
    bool localizarTransportadora(double AIdAPI, const QString &ARecurso);
    bool enviarVeiculoRavex(double AIdAPI, const QString &ARecurso);
    bool alterarVeiculoRavex(double AIdAPI, const QString &ARecurso);
    // Ravex routes of the period, each a route return with its load.
    bool obterRotas(double AIdAPI, const QString &ARecurso);
    bool obterItensRota(double AIdAPI, const QString &ARecurso, const QString &APlaca, double idRetornoRoterizador);

    // Ravex invoiced trip of the load.
    bool localizarViagemFaturadaIdentificador(double AIdAPI, const QString &ARecurso);
    bool enviarViagemFaturada(double AIdAPI, const QString &ARecurso);
    bool localizarEntrega(double AIdAPI, const QString &ARecurso);
    bool enviarEntrega(double AIdAPI, const QString &ARecurso);
    bool enviarNotasFiscais(double AIdAPI, const QString &ARecurso);
    bool enviarItensNotasFiscais(double AIdAPI, const QString &ARecurso);
    bool cancelarViagemFaturada(double AIdAPI, const QString &ARecurso);
    // Ravex route cancel, then the cancel of its orders.
    bool cancelarRota(double AIdAPI, const QString &ARecurso);
    bool cancelarPedido(double AIdAPI, const QString &ARecurso);

    // Action buttons.
    void btnEnviaPedidosClick();
    void btnEnviaCargaClick();
    void btnProcessaRetornoClick();
    void btnCancelaRotaClick();
    void btn_EnviaClick();
    void btnCorrigeClick();
    void btnCancelaClick();

    // Shown modally until the user closes it (the log of an operation).
    void mostraModal();

protected:
    // The operations of the actions.
    void OperacaoEnviaPedido();
    void OperacaoEnviaCarga();
    void OperacaoRoteirizadorRetorno();
    void OperacaoRoteirizadorCancelaRotas();
    void OperacaoRoteirizadorCancelaPedidos();
    virtual void OperacaoEnvia();
    void OperacaoResolve();
    void OperacaoCancela();
    // The invoiced trip of the load at Ravex: trip, deliveries, invoices, items.
    void enviaViagemFaturadaRavex(double AIdAPI);

    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void criaComponentes();
    void criaQueries();
    void criaQueriesTrafegus();
    void criaQueriesRavex();
    void criaQueriesViagemFaturada();
    // One data set of the form on "Data_Base", named as its member.
    kv::Query *criaQuery(const char *nome, const QStringList &sql);
    // The action frame around one operation.
    void executaAcao(const QString &acao, bool ravex, void (TF_IntegracaoMonitoramentoViagens::*operacao)());
    void abreParametrosIntegracao(double api, const QString &recurso);
    // Checks of the credentials and the resource row; false when one failed.
    bool checaRecurso(double api, const QString &recurso, bool ambas);
    void recusa(const QString &identificador, const QString &mensagem);
    void gravaLog(const QString &recurso, int tipo, const QString &identificador, const QString &recebido,
                  const QString &enviado, const QString &chave, int status, double api, bool movePonteiro);
    QString agora() const;
    kv::HttpResponse envia(kv::HttpRequest request) const;
    // The address of the resource last opened, with the call's suffix,
    // placeholders and query.
    QString enderecoChamada(const routing::monitoramento::ChamadaRecurso &c) const;
    // The body text of a call.
    static QString corpoChamada(const routing::monitoramento::ChamadaRecurso &c);
    // Sends the call; r gets the answer. Throws when no answer came or the
    // status is 500 or more.
    void executaChamada(const routing::monitoramento::ChamadaRecurso &c, const QString &endereco,
                        const QString &enviado, routing::monitoramento::RespostaRecurso &r) const;
    // A call whose answer the operation judges itself: the progress line, the
    // resource row and its checks (abort at the first failure), the call.
    // Throws like executaChamada; *endereco and *enviado get what was sent.
    void chamaSemTeste(double api, const routing::monitoramento::ChamadaRecurso &c,
                       routing::monitoramento::RespostaRecurso &r, QString *endereco, QString *enviado);
    // The status a failed step leaves: the answer's, 999 for a 2xx answer
    // that did not pass, 0 without answer.
    static int statusFalha(const routing::monitoramento::RespostaRecurso &r);
    // Runs the writes in one transaction (unless one is already open): all or
    // none.
    void emTransacao(const std::function<void()> &escritas);
    // Moves the load's monitoring state (and the Trafegus trip code when
    // given) together with its log row: both or neither.
    void gravaEstadoComLog(int estado, const QString *idViagem, const std::function<void()> &log);
    void abreCarga(kv::Query *q);
    // The checks of the parameter row and the authentication every action
    // starts with; false stops the action (the checks wrote why).
    bool iniciaOperacao();
    // The load's monitoring state as the checks read it (0 without a row).
    int estadoMonitoramento() const;
    QString romaneioTexto() const;

    // A failed action leaves the last-call time of its resource alone (the
    // route period moves only with a complete import).
    bool falhaMovePonteiro_ = true;

    QEventLoop *lacoModal_ = nullptr;
    // Centred at its first showing.
    bool centrada_ = false;

    // What differs between the providers when authenticating (chosen by the
    // layout at each authentication).
    std::unique_ptr<routing::monitoramento::Provedor> provedor_;
    std::unique_ptr<routing::monitoramento::ViagemPathfind> pathfind_;
    std::unique_ptr<routing::monitoramento::ViagemTrafegus> trafegus_;
    std::unique_ptr<routing::monitoramento::RavexPedido> ravexPedido_;
    std::unique_ptr<routing::monitoramento::RavexVeiculo> ravexVeiculo_;
    std::unique_ptr<routing::monitoramento::RavexRetorno> ravexRetorno_;
    std::unique_ptr<routing::monitoramento::RavexViagemFaturada> ravexViagemFaturada_;
    kv::HttpAuth autenticacao_;
    int timeoutMs_ = 30000;
};

extern QPointer<TF_IntegracaoMonitoramentoViagens> F_IntegracaoMonitoramentoViagens;

namespace routing::monitoramento {

// One Ravex action of the route form: the monitoring form is created (owner:
// the route form) for the company, its per-load panels hidden; it is shown,
// the action runs, and it is shown modally for its log and released, also
// when the action fails.
void executaAcaoRavex(QWidget *dono, int empresa, const std::function<void(TF_IntegracaoMonitoramentoViagens &)> &acao);

} // namespace routing::monitoramento
