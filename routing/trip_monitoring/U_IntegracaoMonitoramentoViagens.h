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
#include <optional>
#include <utility>
#include <vector>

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
    kv::HttpHeaders cabecalhos;     // extra headers
    QStringList cabecalhosPrivados; // of those, the ones that carry credentials
    Checagem checagem = Checagem::Aborta;
    Negativa negativa = Negativa::Excecao;
    bool negativaMarcaErro = false; // Negativa::Mostra also sets vErro
    Excecao excecao = Excecao::Repassa;
    QString campoId = QStringLiteral("data");
    // Stores the provider's id (one UPDATE); not called when empty.
    std::function<void(const QString &id)> gravaId;
    QString textoSucesso;          // green line on success
    QString identificador;         // of the success log row
    QString chave;                 // key of the success log row
    QString identificadorPendente; // of a failure
    QString textoFalha;            // red line: textoFalha + answer + textoFechamento
    QString textoFechamento;
};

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

    // Fields.
    int vCodigoEmpresa = 0;
    int vIdApi = 0;
    int vStatusCode = 0;
    double vSequencialRomaneio = 0;
    double vCodigoCliente = 0, vSequencialTipoCliente = 0, vSequencialPedido = 0, vSequencialProduto = 0,
           vSequencialItemPedido = 0;
    double vidRetornoRoteirizador = 0;
    double vSequencialNota = 0, vSequencialItemNota = 0;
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
    int timeoutMs() const { return m_timeoutMs; }
    void setTimeoutMs(int ms) { m_timeoutMs = ms; }

    void FormShow();
    bool ValidaParametrizacao(double AIdAPI, const QString &AIntegracao);
    bool Autenticacao(double AIdAPI, const QString &ARecurso);
    void gravaLogIntegracao(const QString &recurso, int tipo, const QString &identificador, const QString &recebido,
                            const QString &enviado, const QString &chave, int status, double api);
    void exibirLog(const QString &texto, const QColor &cor);
    QString getCamposJsonString(const QString &json, const QString &value);
    double Sequence(const QString &ANome_Sequence);
    void openQuerys(const QString &vProcesso);

    // One call of a named resource (the sequence every provider operation
    // follows). True means go on.
    bool chamaRecurso(double AIdAPI, const routing::monitoramento::ChamadaRecurso &chamada,
                      routing::monitoramento::RespostaRecurso *resposta = nullptr);

    // The layout letter of the parameter row.
    QString layoutIntegracao() const;

    // Action buttons.
    void btnEnviaPedidosClick();
    void btnEnviaCargaClick();
    void btnProcessaRetornoClick();
    void btnCancelaRotaClick();
    void btn_EnviaClick();
    void btnCorrigeClick();
    void btnCancelaClick();

protected:
    // The operations of the actions.
    virtual void OperacaoEnviaPedido();
    virtual void OperacaoEnviaCarga();
    virtual void OperacaoRoteirizadorRetorno();
    virtual void OperacaoRoteirizadorCancelaRotas();
    virtual void OperacaoEnvia();
    virtual void OperacaoResolve();
    virtual void OperacaoCancela();

    void showEvent(QShowEvent *event) override;

private:
    void criaComponentes();
    void criaQueries();
    // The action frame around one operation.
    void executaAcao(const QString &acao, bool ravex, void (TF_IntegracaoMonitoramentoViagens::*operacao)());
    void operacaoIndisponivel();
    void abreParametrosIntegracao(double api, const QString &recurso);
    // Checks of the credentials and the resource row; false when one failed.
    bool checaRecurso(double api, const QString &recurso, bool ambas);
    void recusa(const QString &identificador, const QString &mensagem);
    void gravaLog(const QString &recurso, int tipo, const QString &identificador, const QString &recebido,
                  const QString &enviado, const QString &chave, int status, double api, bool movePonteiro);
    QString agora() const;
    kv::HttpResponse envia(kv::HttpRequest request) const;

    kv::HttpAuth m_autenticacao;
    int m_timeoutMs = 30000;
};

extern QPointer<TF_IntegracaoMonitoramentoViagens> F_IntegracaoMonitoramentoViagens;
