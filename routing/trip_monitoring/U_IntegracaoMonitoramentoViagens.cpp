/*
 * Drives the exchange of a load with a monitoring service from one form: reads the company's
 * parameters, authenticates, calls the service's HTTP resources, and shows and stores the outcome.
 * A button click enters executaAcao, which locks the form, runs the operation and turns whatever
 * it throws into a log line and a log row. Calls share one query, Q_ParametrosIntegracao, which
 * stands on the resource opened last, and the fields vStatusCode, vJsonEnvio and vIdentificador,
 * where a failing step leaves what that row will say. The form must have been shown before an
 * action runs, because FormShow opens Q_Parametros and sets vIdApi, and Autenticacao must come
 * before calls that rely on the form's credentials.
 */
#include "routing/trip_monitoring/U_IntegracaoMonitoramentoViagens.h"
#include "routing/trip_monitoring/MonitoramentoInterno.h"
#include "routing/trip_monitoring/Provedores.h"
#include "routing/trip_monitoring/RavexPedido.h"
#include "routing/trip_monitoring/RavexVeiculo.h"
#include "routing/trip_monitoring/RavexRetorno.h"
#include "routing/trip_monitoring/RavexViagemFaturada.h"
#include "routing/trip_monitoring/ViagemPathfind.h"
#include "routing/trip_monitoring/ViagemTrafegus.h"

#include "platform/core/Error.h"
#include "platform/core/Settings.h"
#include "platform/db/Query.h"
#include "platform/ui/Busy.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"
#include "routing/shell/Aplicacao.h"
#include "routing/shell/Rotinas.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QShortcut>
#include <QEventLoop>
#include <QHideEvent>
#include <QScopeGuard>
#include <QShowEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

// Points at the form built last, since the constructor overwrites it; a QPointer goes null by
// itself when that form is destroyed, so test it before use.
QPointer<TF_IntegracaoMonitoramentoViagens> F_IntegracaoMonitoramentoViagens;

namespace routing::monitoramento {

namespace {

const QString kFormatoDataHora = QStringLiteral("dd/MM/yyyy HH:mm:ss");

// Members whose values are credentials, in bodies and answers.
bool chaveCredencial(const std::string &chave)
{
    // The entries must stay in lower case: the key is folded before the lookup, so one written
    // with a capital here would not match.
    static const std::set<std::string> chaves = {
        "uuid", "password", "senha", "token", "access_token", "refresh_token", "id_token", "username", "client_secret"};
    std::string k;
    // The cast matters for keys with accented bytes: a negative char handed to tolower is
    // undefined behaviour. "Access_Token" becomes "access_token" and is found.
    for (char c : chave)
        k += char(std::tolower(static_cast<unsigned char>(c)));
    return chaves.count(k) > 0;
}

// Every credential member of the value, at any depth, masked. The walk keeps
// its own list of the arrays and objects still to visit.
void mascara(kv::Json &raiz)
{
    // The pointers stay good during the walk because values are only overwritten in place; no
    // member or element is added or removed. Keeping the list here instead of recursing also
    // spares the call stack on deeply nested answers.
    std::vector<kv::Json *> pendentes{&raiz};
    while (!pendentes.empty()) {
        // The reference is to the JSON value, not to the list's entry, so it outlives the pop_back
        // below.
        kv::Json &valor = *pendentes.back();
        pendentes.pop_back();
        if (valor.is_object()) {
            for (auto it = valor.begin(); it != valor.end(); ++it) {
                // A null credential stays null, which keeps "not sent" visible in the log. A
                // credential holding an object or array is replaced whole and not walked:
                // {"token":{"a":1}} becomes {"token":"****"}.
                if (chaveCredencial(it.key()) && !it.value().is_null())
                    it.value() = "****";
                else if (it.value().is_structured())
                    pendentes.push_back(&it.value());
            }
        } else if (valor.is_array()) {
            // Plain values in an array have no key to judge them by, so they stay as they are
            // here.
            for (auto &e : valor)
                if (e.is_structured())
                    pendentes.push_back(&e);
        }
    }
}

// Depth-first search of the key: objects in turn, arrays through their first
// element (which must be an object); a failure ends the whole search. The
// walk keeps its own list of the objects it is inside.
bool buscaCampoJson(const kv::Json &objeto, const QString &chave, QString &resultado)
{
    // Each entry is the next member to look at and the end of one open object; the last entry is
    // the innermost. Popping it resumes the outer object just after the member that led inside.
    std::vector<std::pair<kv::Json::const_iterator, kv::Json::const_iterator>> caminho;
    caminho.emplace_back(objeto.begin(), objeto.end());
    while (!caminho.empty()) {
        auto &[it, fim] = caminho.back();
        if (it == fim) {
            caminho.pop_back();
            continue;
        }
        // This refers into the document, not into the list, so it stays valid when the list grows
        // below.
        const kv::Json &v = it.value();
        const QString nome = kv::fromUtf8(it.key());
        ++it; // before the list grows, which moves its entries
        // Objects and arrays are entered before the name is compared, so a key whose value is one
        // of them is not a match itself, only a way further in.
        if (v.is_object()) {
            caminho.emplace_back(v.begin(), v.end());
        } else if (v.is_array()) {
            // An empty array, or one that starts with a plain value, ends the search even if the
            // key comes later: in {"a":[1],"id":5} a search for "id" stops at "a".
            if (v.empty() || !v.front().is_object())
                throw std::runtime_error("array");
            // Elements after the first are not looked at, so for a list of records the answer is
            // that of the first record.
            caminho.emplace_back(v.front().begin(), v.front().end());
        } else if (nome.trimmed().compare(chave, Qt::CaseInsensitive) == 0) {
            resultado = kv::scalarText(v);
            return true;
        }
    }
    return false;
}

} // namespace

// Maps an HTTP status to the text and the resolve flag of a log row; only 200 to 299 gives flag 0.
// 999 is no HTTP status but this form's own code for a refusal or an unusable answer. So 204 is
// concluded, 404 pending at the client, 503 pending at the server, and 0, when no call got
// through, takes the last case.
SituacaoLog situacaoPorStatus(int status)
{
    if (status >= 200 && status <= 299)
        return {QStringLiteral("Integração Concluida"), 0};
    if (status >= 300 && status <= 414)
        return {QStringLiteral("Integração Pendente (Cliente)"), 1};
    if (status >= 500 && status <= 511)
        return {QStringLiteral("Integração Pendente (Servidor)"), 1};
    if (status == 999)
        return {QStringLiteral("Integração Pendente (Falha)"), 1};
    return {QStringLiteral("ERRO DESCONHECIDO"), 1};
}

// Adds the word of the operation to the log's identifier: ("123", 1) gives "123 ALTERAÇÃO" and
// ("", 0) gives "INCLUSÃO" with no leading blank. A type outside 0 to 4 leaves the identifier
// unchanged.
QString identificadorComTipo(const QString &identificador, int tipo)
{
    // The position in this list is the meaning of tipo, so new words go at the end; a change of
    // order would relabel the rows.
    static const QStringList palavras = {QStringLiteral("INCLUSÃO"), QStringLiteral("ALTERAÇÃO"),
                                         QStringLiteral("CONSULTA"), QStringLiteral("EXCLUSÃO"),
                                         QStringLiteral("PATCH")};
    if (tipo < 0 || tipo >= palavras.size())
        return identificador;
    return identificador.isEmpty() ? palavras.at(tipo) : identificador + QLatin1Char(' ') + palavras.at(tipo);
}

// Finds a scalar member by name, in any letter case, down through nested objects:
// {"data":{"id":12}} asked for "ID" gives "12". The result is empty when the text is no JSON
// object, when the key is absent, when an array stopped the walk, and when the value itself is
// empty, so a caller cannot tell these apart.
QString camposJsonString(const QString &json, const QString &chave)
{
    const auto doc = kv::parseJson(json);
    if (!doc || !doc->is_object())
        return {};
    QString resultado;
    try {
        if (buscaCampoJson(*doc, chave, resultado))
            return resultado;
    } catch (const std::exception &) {
    }
    return {};
}

// A call counts as accepted only with status 200 exactly and a top-level "success" of true; 201
// with the same body is a negative answer. A "success" nested deeper is not seen.
bool respostaPositiva(int status, const QString &json)
{
    if (status != 200)
        return false;
    const auto doc = kv::parseJson(json);
    if (!doc || !doc->is_object())
        return false;
    // The first member with that name decides, whatever follows it. The structured test comes
    // first so that only plain values are turned into text and compared.
    for (auto it = doc->begin(); it != doc->end(); ++it)
        if (kv::fromUtf8(it.key()).trimmed().compare(QLatin1String("success"), Qt::CaseInsensitive) == 0)
            return !it.value().is_structured() && kv::scalarText(it.value()) == QLatin1String("true");
    return false;
}

// Prepares text for the log or the database in two passes: credential members are masked by name
// when the text is JSON, then redactSecrets runs over the result. Text that is not JSON still gets
// the second pass.
QString textoSeguro(const QString &texto)
{
    QString saida = texto;
    if (auto doc = kv::parseJson(texto)) {
        kv::Json copia = *doc;
        mascara(copia);
        // The JSON is written out again only when something was masked; otherwise the provider's
        // own spacing and layout reach the log as received.
        if (copia != *doc)
            saida = kv::jsonText(copia);
    }
    return kv::redactSecrets(saida);
}

} // namespace routing::monitoramento

using namespace routing::monitoramento;

using namespace routing::monitoramento::interno;

// The helpers receive the form while it is still being built, before its queries and controls
// exist, so their constructors may keep the reference but must not use the form through it.
TF_IntegracaoMonitoramentoViagens::TF_IntegracaoMonitoramentoViagens(QWidget *parent)
    : QWidget(parent, Qt::Window), pathfind_(std::make_unique<ViagemPathfind>(*this)),
      trafegus_(std::make_unique<ViagemTrafegus>(*this)), ravexPedido_(std::make_unique<RavexPedido>(*this)),
      ravexVeiculo_(std::make_unique<RavexVeiculo>(*this)), ravexRetorno_(std::make_unique<RavexRetorno>(*this)),
      ravexViagemFaturada_(std::make_unique<RavexViagemFaturada>(*this))
{
    setObjectName(QStringLiteral("F_IntegracaoMonitoramentoViagens"));
    setWindowTitle(QStringLiteral("Integração Monitoramento de Viagens"));
    // The queries come first because the edits made in criaComponentes are bound to Q_Romaneio.
    criaQueries();
    criaComponentes();
    // Escape closes the form (its log read); not while an action runs.
    auto *sair = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    sair->setObjectName(QStringLiteral("Sair"));
    connect(sair, &QShortcut::activated, this, &QWidget::close);
    F_IntegracaoMonitoramentoViagens = this;
}

// Defined here rather than inline because the unique_ptr members need the complete helper types to
// delete them, and this is where those headers are included.
TF_IntegracaoMonitoramentoViagens::~TF_IntegracaoMonitoramentoViagens() = default;

// The form is the query's parent and frees it. Only the text is set here: whoever opens the query
// must fill its parameters first, and close it before running it with new ones.
kv::Query *TF_IntegracaoMonitoramentoViagens::criaQuery(const char *nome, const QStringList &sql)
{
    auto *q = new kv::Query(routing::kDataBase, this);
    q->setObjectName(QString::fromLatin1(nome));
    q->setSql(sql);
    return q;
}

void TF_IntegracaoMonitoramentoViagens::criaQueries()
{
    Q_Parametros = criaQuery(
        "Q_Parametros",
        {QStringLiteral("SELECT layout_integracao, id_api_carga_pathfind, id_api_carga_trafegus,"),
         QStringLiteral("       codigo_pgr_padrao, id_api_ravex, id_empresa_ravex, id_vazorovizi_ravex"),
         QStringLiteral("  FROM KARVO_VEN.PARAMETROS"), QStringLiteral(" WHERE codigo_empresa = :codigo_empresa")});
    // "recurso" is the API's base address joined with the resource's own part, the start of every
    // address built by enderecoChamada. The resource name comes back in upper case, which is what
    // checaRecurso compares with.
    Q_ParametrosIntegracao = criaQuery(
        "Q_ParametrosIntegracao",
        {QStringLiteral("SELECT a.id_integracao_api, a.nome integracao, TRIM(a.dominio) operador, a.usuario, a.senha,"),
         QStringLiteral("       TRIM(a.token) token, UPPER(r.nome_recurso) nome_recurso,"),
         QStringLiteral("       a.url || r.stored_procedure recurso, r.id_integracao_recurso,"),
         QStringLiteral("       TO_CHAR(TO_DATE(r.ponteiro_integracao, 'dd/mm/yyyy hh24:mi:ss'), 'dd/mm/yyyy "
                        "hh24:mi:ss') dataInicial"),
         QStringLiteral("  FROM KARVO_MAT.INTEGRACAO_API a"),
         QStringLiteral("  JOIN KARVO_MAT.INTEGRACAO_RECURSO r ON r.id_integracao_api = a.id_integracao_api"),
         QStringLiteral(" WHERE a.id_integracao_api = :id_integracao_api"),
         QStringLiteral("   AND UPPER(r.nome_recurso) = UPPER(:nome_recurso)")});
    // A token is held valid for 120 of the day's 1440 minutes, two hours, after the resource's
    // last-call time: with a pointer of 10:00:00, validade_token is 12:00:00 on the same day.
    Q_ValidaToken = criaQuery(
        "Q_ValidaToken",
        {QStringLiteral(
             "SELECT a.nome integracao, r.nome_recurso, TRIM(a.token) token, r.ponteiro_integracao ponteiro,"),
         QStringLiteral("       TO_CHAR(TO_DATE(r.ponteiro_integracao, 'dd/mm/yyyy hh24:mi:ss') + 120 / 1440,"),
         QStringLiteral("               'dd/mm/yyyy hh24:mi:ss') validade_token, r.frequencia"),
         QStringLiteral("  FROM KARVO_MAT.INTEGRACAO_API a"),
         QStringLiteral("  JOIN KARVO_MAT.INTEGRACAO_RECURSO r ON r.id_integracao_api = a.id_integracao_api"),
         QStringLiteral(" WHERE a.id_integracao_api = :id_integracao_api"),
         QStringLiteral("   AND UPPER(r.nome_recurso) = UPPER(:nome_recurso)")});
    Q_ValidaStatusRomaneio = criaQuery(
        "Q_ValidaStatusRomaneio",
        {QStringLiteral("SELECT NVL(status_monitoramento, 0) status_monitoramento"),
         QStringLiteral("  FROM KARVO_VEN.ROMANEIO"),
         QStringLiteral(" WHERE codigo_empresa = :codigo_empresa AND sequencial_romaneio = :sequencial_romaneio")});
    // Lists the orders that lack a route id, so a row here means a refusal; the next query works
    // the other way round and refuses when it is empty.
    Q_ValidaRotaIdRomaneio = criaQuery(
        "Q_ValidaRotaIdRomaneio",
        {QStringLiteral("SELECT rota_monitoramento_id, sequencial_pedido"), QStringLiteral("  FROM KARVO_VEN.PEDIDO"),
         QStringLiteral(" WHERE codigo_empresa = :codigo_empresa AND sequencial_romaneio = :sequencial_romaneio"),
         QStringLiteral("   AND rota_monitoramento_id IS NULL")});
    Q_ValidaRotaMonitoramentoPOI = criaQuery(
        "Q_ValidaRotaMonitoramentoPOI",
        {QStringLiteral("SELECT DISTINCT rota_monitoramento_poi, rota_monitoramento_id"),
         QStringLiteral("  FROM KARVO_VEN.PEDIDO"),
         QStringLiteral(" WHERE codigo_empresa = :codigo_empresa AND sequencial_romaneio = :sequencial_romaneio"),
         QStringLiteral("   AND rota_monitoramento_poi IS NOT NULL")});
    // One row per order of the load, the lowest order first. The driver is an outer join, so a
    // load without one still shows, while a load without orders or without a known vehicle gives
    // no row. The NVL turns a missing route id into 0; rota_monitoramento_pendente keeps the
    // difference, being 1 only for a null. Order 123 comes out as fifteen characters,
    // "000000000000123".
    Q_Romaneio = criaQuery(
        "Q_Romaneio",
        {QStringLiteral("SELECT NVL(r.id_viagem_trafegus, 0) id_viagem_trafegus,"),
         QStringLiteral("       NVL(p.rota_monitoramento_id, 0) rota_monitoramento_id,"),
         QStringLiteral("       LPAD(TO_CHAR(p.sequencial_pedido), 15, '0') sequencial_pedido,"),
         QStringLiteral("       NVL(r.status_monitoramento, 0) status_monitoramento, r.sequencial_romaneio,"),
         QStringLiteral("       DECODE(p.rota_monitoramento_id, NULL, 1, 0) rota_monitoramento_pendente,"),
         QStringLiteral("       r.codigo_veiculo, r.codigo_motorista, REPLACE(v.numero_placa, ' ', '') placa_veiculo,"),
         QStringLiteral(
             "       DECODE(v.tipo_rodado, '00', 1, '03', 2, '01', 3, '04', 5, '05', 6, '02', 7) tipo_rodado,"),
         QStringLiteral("       m.cpf_cnpj cpf_cnpj_motorista, m.nome, m.id_entidade id_entidade_motorista,"),
         QStringLiteral("       f.id_motorista_trafegus, r.polyline_roteirizador"),
         QStringLiteral("  FROM KARVO_VEN.ROMANEIO r"),
         QStringLiteral("  JOIN KARVO_VEN.PEDIDO p ON p.codigo_empresa = r.codigo_empresa"),
         QStringLiteral("                        AND p.sequencial_romaneio = r.sequencial_romaneio"),
         QStringLiteral("  JOIN KARVO_FRO.EQUIPAMENTO v ON v.codigo_equipamento = r.codigo_veiculo"),
         QStringLiteral("  LEFT JOIN KARVO_VEN.ENTIDADE m ON m.codigo_entidade = r.codigo_motorista"),
         QStringLiteral("  LEFT JOIN KARVO_RH.FUNCIONARIO f ON f.id_entidade = m.id_entidade"),
         QStringLiteral(" WHERE r.codigo_empresa = :codigo_empresa AND r.sequencial_romaneio = :sequencial_romaneio"),
         QStringLiteral(" ORDER BY p.sequencial_pedido")});
    criaQueriesTrafegus();
    criaQueriesRavex();
    criaQueriesViagemFaturada();
}

void TF_IntegracaoMonitoramentoViagens::criaComponentes()
{
    resize(809, 468);
    QFont fonte(QStringLiteral("Tahoma"));
    setFont(fonte);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    auto *raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    pnlGeral = new QWidget(this);
    pnlGeral->setObjectName(QStringLiteral("pnlGeral"));
    raiz->addWidget(pnlGeral);
    auto *geral = new QVBoxLayout(pnlGeral);
    geral->setContentsMargins(0, 0, 0, 0);

    pnlRomaneio = new kv::Panel(pnlGeral, QStringLiteral("pnlRomaneio"));
    pnlRomaneio->setColor(Qt::white);
    pnlRomaneio->setFixedHeight(87);
    auto *grade = new QGridLayout(pnlRomaneio);
    // Makes a read-only field bound to a column of Q_Romaneio; it has nothing to show until
    // FormShow opens that query.
    auto dado = [this](const char *nome, const char *campo) {
        auto *e = new kv::DbEdit(pnlRomaneio, QString::fromLatin1(nome));
        e->setReadOnly(true);
        e->setFrame(false);
        e->setStyleSheet(QStringLiteral("color: navy; font-weight: bold; background: white;"));
        e->setDataSource(Q_Romaneio, QString::fromLatin1(campo));
        return e;
    };
    lblRomaneio = new QLabel(QStringLiteral("Romaneio:"), pnlRomaneio);
    lblTransportador = new QLabel(QStringLiteral("Transportador:"), pnlRomaneio);
    lblPlaca = new QLabel(QStringLiteral("Placa:"), pnlRomaneio);
    dbRomaneio = dado("dbRomaneio", "sequencial_romaneio");
    dbCodTransportador = dado("dbCodTransportador", "id_entidade_motorista");
    dbTransportador = dado("dbTransportador", "nome");
    dbPlaca = dado("dbPlaca", "placa_veiculo");
    grade->addWidget(lblRomaneio, 0, 0);
    grade->addWidget(dbRomaneio, 0, 1);
    grade->addWidget(lblTransportador, 1, 0);
    grade->addWidget(dbCodTransportador, 1, 1);
    grade->addWidget(dbTransportador, 1, 2);
    grade->addWidget(lblPlaca, 2, 0);
    grade->addWidget(dbPlaca, 2, 1);
    geral->addWidget(pnlRomaneio);

    pnlProgresso = new QWidget(pnlGeral);
    pnlProgresso->setObjectName(QStringLiteral("pnlProgresso"));
    auto *progresso = new QVBoxLayout(pnlProgresso);
    gbProgresso = new QGroupBox(QStringLiteral(" Progresso "), pnlProgresso);
    gbProgresso->setObjectName(QStringLiteral("gbProgresso"));
    auto *caixa = new QVBoxLayout(gbProgresso);
    memoRetorno = new QTextEdit(gbProgresso);
    memoRetorno->setObjectName(QStringLiteral("memoRetorno"));
    memoRetorno->setReadOnly(true);
    memoRetorno->setFrameShape(QFrame::NoFrame);
    memoRetorno->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    caixa->addWidget(memoRetorno);
    progresso->addWidget(gbProgresso);
    // The stretch gives the log the height left over when the window grows; the load panel above
    // is fixed at 87 pixels.
    geral->addWidget(pnlProgresso, 1);

    pnlOperacoes = new kv::Panel(pnlGeral, QStringLiteral("pnlOperacoes"));
    pnlOperacoes->setColor(Qt::white);
    auto *ops = new QHBoxLayout(pnlOperacoes);
    lblOperacoes = new QLabel(QStringLiteral("Operações"), pnlOperacoes);
    ops->addWidget(lblOperacoes);
    // Makes one button of the lower panel. A null action leaves it without a click handler, and
    // the last argument is its starting visibility: the four actions meant for the Ravex layout
    // start hidden.
    auto botao = [this, ops](const char *nome, const char *legenda, void (TF_IntegracaoMonitoramentoViagens::*acao)(),
                             bool visivel) {
        auto *b = new QPushButton(QString::fromUtf8(legenda), pnlOperacoes);
        b->setObjectName(QString::fromLatin1(nome));
        b->setVisible(visivel);
        if (acao)
            routing::liga(b, &QPushButton::clicked, this, acao);
        ops->addWidget(b);
        return b;
    };
    btn_Envia = botao("btn_Envia", "Envia", &TF_IntegracaoMonitoramentoViagens::btn_EnviaClick, true);
    btnCorrige = botao("btnCorrige", "Resolve", &TF_IntegracaoMonitoramentoViagens::btnCorrigeClick, true);
    btnCancela = botao("btnCancela", "Cancela", &TF_IntegracaoMonitoramentoViagens::btnCancelaClick, true);
    btnEnviaCarga =
        botao("btnEnviaCarga", "Envia Carga", &TF_IntegracaoMonitoramentoViagens::btnEnviaCargaClick, false);
    btnProcessaRetorno = botao("btnProcessaRetorno", "Processa Retorno",
                               &TF_IntegracaoMonitoramentoViagens::btnProcessaRetornoClick, false);
    btnCancelaRota =
        botao("btnCancelaRota", "Cancelar Rotas", &TF_IntegracaoMonitoramentoViagens::btnCancelaRotaClick, false);
    btnEnviaPedidos =
        botao("btnEnviaPedidos", "Envia Pedidos", &TF_IntegracaoMonitoramentoViagens::btnEnviaPedidosClick, false);
    Button1 = botao("Button1", "Button1", nullptr, false);
    ops->addStretch(1);
    geral->addWidget(pnlOperacoes);
}

// The company's provider as one letter: "P" for Pathfind, "T" for Trafegus, "X" for Ravex. It is
// empty while Q_Parametros is closed or has no row, so callers can compare it without testing the
// query, but an action run before FormShow sees no layout at all.
QString TF_IntegracaoMonitoramentoViagens::layoutIntegracao() const
{
    if (!Q_Parametros->active() || Q_Parametros->isEmpty())
        return {};
    return texto(Q_Parametros, "layout_integracao");
}

// Reads the parameters again at each show that the program asks for, so vCodigoEmpresa,
// vSequencialRomaneio and vForm have to be set before show().
void TF_IntegracaoMonitoramentoViagens::FormShow()
{
    Q_Parametros->close();
    Q_Parametros->paramByName(QStringLiteral("codigo_empresa")).setAsInteger(vCodigoEmpresa);
    Q_Parametros->open();
    const QString layout = layoutIntegracao();
    // Without a parameter row the API id becomes 0 instead of a read from an empty query.
    auto id = [this](const char *campo) {
        return Q_Parametros->isEmpty() ? 0 : Q_Parametros->fieldByName(QString::fromLatin1(campo))->asInteger();
    };
    if (layout == QLatin1String("P"))
        vIdApi = id("id_api_carga_pathfind");
    else if (layout == QLatin1String("T"))
        vIdApi = id("id_api_carga_trafegus");
    else if (layout == QLatin1String("X"))
        vIdApi = id("id_api_ravex");

    // Ravex needs the load's header only when opened from invoicing; in its other uses Q_Romaneio
    // stays closed and the panel's fields stay blank.
    if (layout != QLatin1String("X") || vForm == QLatin1String("Faturamento")) {
        Q_Romaneio->close();
        Q_Romaneio->paramByName(QStringLiteral("codigo_empresa")).setAsInteger(vCodigoEmpresa);
        Q_Romaneio->paramByName(QStringLiteral("sequencial_romaneio")).setAsFloat(vSequencialRomaneio);
        Q_Romaneio->open();
        // Pathfind shows the driver's code where the other layouts keep the entity id bound in
        // criaComponentes.
        if (layout == QLatin1String("P")) {
            dbCodTransportador->setDataSource(Q_Romaneio, QStringLiteral("codigo_motorista"));
            dbTransportador->setDataSource(Q_Romaneio, QStringLiteral("nome"));
        }
        if (layout == QLatin1String("T")) {
            abreCarga(Q_BuscaAjudanteRomaneio);
            abreCarga(Q_InserirViagemTrafegus);
        }
    }
}

void TF_IntegracaoMonitoramentoViagens::showEvent(QShowEvent *event)
{
    // Opens centred on the screen (of its owner when it has one), once: a
    // place the user gave it stays when it is shown again for its log.
    if (!centrada_) {
        centrada_ = true;
        // The owner's top window decides the screen, so on a desk with several monitors the form
        // opens beside the window that called it; without an owner it is the form's own screen,
        // then the primary one.
        QScreen *tela = parentWidget() ? parentWidget()->window()->screen() : screen();
        if (!tela)
            tela = QGuiApplication::primaryScreen();
        if (tela) {
            QRect r = frameGeometry();
            r.moveCenter(tela->availableGeometry().center());
            move(r.topLeft());
        }
    }
    QWidget::showEvent(event);
    // Spontaneous events come from the window system, as when a minimised window is restored;
    // leaving them out keeps the queries from being reopened under a form already in use.
    if (!event->spontaneous())
        routing::guarded([this] { FormShow(); });
}

// Records a refusal made before any request. The status 999 makes the log row "Falha", and the
// cleared body keeps the previous call's JSON out of it. It does not throw: the caller has to stop
// by itself.
void TF_IntegracaoMonitoramentoViagens::recusa(const QString &identificador, const QString &mensagem)
{
    vStatusCode = 999;
    vJsonEnvio.clear();
    vIdentificador = identificador;
    exibirLog(mensagem, Qt::red);
    vErro = true;
}

// Decides whether the pressed action fits the parameters and the load's stored status. AIntegracao
// is the layout letter. Most checks do not return at once, so one call can show several messages;
// vIdentificador then keeps the last. Going by the messages, status 0 is not sent; for "T", 1 is
// scheduled, 2 sent and 3 cancelled; for "P", 2 is being released and 3 is released.
bool TF_IntegracaoMonitoramentoViagens::ValidaParametrizacao(double, const QString &AIntegracao)
{
    const QString m1 = QStringLiteral(
        "Atenção, API para comunicação com sistema de monitoramento não parametrizada. Verifique nos Parâmetros "
        "Comerciais, aba Sistema Monitoramento");
    const QString api1 = QStringLiteral("API não encontrada");
    bool resultado = true;
    auto recusaAqui = [&](const QString &identificador, const QString &mensagem) {
        recusa(identificador, mensagem);
        resultado = false;
    };

    // The status is read afresh for each action rather than taken from Q_Romaneio, which was
    // opened at show time and may be behind. No row counts as status 0, like a null.
    Q_ValidaStatusRomaneio->close();
    Q_ValidaStatusRomaneio->paramByName(QStringLiteral("codigo_empresa")).setAsInteger(vCodigoEmpresa);
    Q_ValidaStatusRomaneio->paramByName(QStringLiteral("sequencial_romaneio")).setAsFloat(vSequencialRomaneio);
    Q_ValidaStatusRomaneio->open();
    const int s = Q_ValidaStatusRomaneio->isEmpty()
                      ? 0
                      : Q_ValidaStatusRomaneio->fieldByName(QStringLiteral("status_monitoramento"))->asInteger();
    const QString romaneio = QString::number(qint64(vSequencialRomaneio));

    // For Pathfind a cancel needs status 3, the released trip; for Trafegus the same 3 means
    // already cancelled, so there it refuses the cancel.
    if (AIntegracao == QLatin1String("P")) {
        if (nulo(Q_Parametros, "id_api_carga_pathfind"))
            recusaAqui(api1, m1);
        else if (s != 3 && actionButton == QLatin1String("Cancela"))
            recusaAqui(QStringLiteral("Viagem não liberada"), QStringLiteral("Atenção viagem não liberada!"));
    } else if (AIntegracao == QLatin1String("T")) {
        if (nulo(Q_Parametros, "id_api_carga_trafegus"))
            recusaAqui(api1, m1);
        else if (nulo(Q_Parametros, "codigo_pgr_padrao"))
            recusaAqui(QStringLiteral("Código PGR Padrão não encontrada"),
                       QStringLiteral("Atenção, Código PGR Padrão para comunicação com sistema de monitoramento não "
                                      "parametrizada. Verifique nos Parâmetros Comerciais, aba Sistema Monitoramento"));
        // These two tests are not joined to the parameter checks above, so a status message can
        // follow a missing-parameter one.
        if (s == 1 && actionButton == QLatin1String("Envia"))
            recusaAqui(romaneio, QStringLiteral("Atenção Viagem Agendada, utilize a opção resolve!"));
        if (s == 3 && actionButton == QLatin1String("Cancela"))
            recusaAqui(romaneio, QStringLiteral("Atenção, Viagem Cancelada"));
    } else if (AIntegracao == QLatin1String("X")) {
        if (nulo(Q_Parametros, "id_api_ravex"))
            recusaAqui(api1, m1);
    }

    // Ravex is not held to the load's status. For the others, status 0 refuses Resolve and lets
    // Envia through; status 2 refuses Envia and lets Resolve through; status 3 refuses both.
    if (AIntegracao != QLatin1String("X")) {
        const bool envia = actionButton == QLatin1String("Envia");
        const bool resolve = actionButton == QLatin1String("Resolve");
        if (s == 0 && resolve)
            recusaAqui(romaneio, QStringLiteral("Atenção, viagem não enviada, utilize o botão Envia"));
        if (s == 3 && (envia || resolve)) {
            if (AIntegracao == QLatin1String("P"))
                recusaAqui(romaneio, QStringLiteral("Viagem Liberada"));
            else if (AIntegracao == QLatin1String("T"))
                recusaAqui(romaneio, QStringLiteral("Atenção Viagem Cancelada"));
        }
        if (s == 2 && envia) {
            if (AIntegracao == QLatin1String("P"))
                recusaAqui(romaneio, QStringLiteral("Viagem em Liberação, utilize a opção Resolve"));
            else if (AIntegracao == QLatin1String("T"))
                recusaAqui(romaneio, QStringLiteral("Atenção Viagem Enviada!"));
        }
    }

    if (AIntegracao == QLatin1String("P")) {
        // Both queries take the same keys and are closed here, so neither can show the rows of an
        // earlier load; the second is opened only if nothing has been refused so far.
        for (kv::Query *q : {Q_ValidaRotaIdRomaneio, Q_ValidaRotaMonitoramentoPOI}) {
            q->close();
            q->paramByName(QStringLiteral("codigo_empresa")).setAsInteger(vCodigoEmpresa);
            q->paramByName(QStringLiteral("sequencial_romaneio")).setAsFloat(vSequencialRomaneio);
        }
        Q_ValidaRotaIdRomaneio->open();
        // Every row is an order without a route id, but the message names only the first one;
        // others may surface at the next try.
        if (!Q_ValidaRotaIdRomaneio->isEmpty())
            recusaAqui(QStringLiteral("Pedido sem id de monitoramento"),
                       QStringLiteral("Atenção, pedido ") + texto(Q_ValidaRotaIdRomaneio, "sequencial_pedido")
                           + QStringLiteral(" não possui id de monitoramento informado "));
        // The flag also carries refusals from the checks above, so any of them ends the method
        // here.
        if (!resultado)
            return false;
        Q_ValidaRotaMonitoramentoPOI->open();
        if (Q_ValidaRotaMonitoramentoPOI->isEmpty()) {
            // No order of the load has a point of interest: the message names
            // the load's first order.
            QString pedido;
            // Going through a number drops the padding that Q_Romaneio puts on the order:
            // "000000000000123" is shown as 123.
            if (Q_Romaneio->active() && !Q_Romaneio->isEmpty())
                pedido =
                    QString::number(Q_Romaneio->fieldByName(QStringLiteral("sequencial_pedido"))->asFloat(), 'f', 0);
            recusaAqui(QStringLiteral("Pedido sem poi de monitoramento"),
                       QStringLiteral("Atenção, pedido ") + pedido
                           + QStringLiteral(" não possui poi de monitoramento informado "));
        }
    }
    return resultado;
}

// Moves the shared query to another resource. Whatever is still needed from the previous one, its
// id for instance, must be copied before this runs.
void TF_IntegracaoMonitoramentoViagens::abreParametrosIntegracao(double api, const QString &recurso)
{
    Q_ParametrosIntegracao->close();
    Q_ParametrosIntegracao->paramByName(QStringLiteral("id_integracao_api")).setAsFloat(api);
    Q_ParametrosIntegracao->paramByName(QStringLiteral("nome_recurso")).setAsString(recurso);
    Q_ParametrosIntegracao->open();
}

// Checks the resource just opened by abreParametrosIntegracao, which must run first. With ambas
// true both problems are reported in one go; with false the first one ends the check.
bool TF_IntegracaoMonitoramentoViagens::checaRecurso(double api, const QString &recurso, bool ambas)
{
    bool ok = true;
    if (nulo(Q_ParametrosIntegracao, "usuario") || nulo(Q_ParametrosIntegracao, "senha")) {
        recusa(QStringLiteral("Autenticação Pendente"),
               QStringLiteral("Atenção, recurso login não parametrizado no Console de Integração"));
        ok = false;
        if (!ambas)
            return false;
    }
    const QString nome = Q_ParametrosIntegracao->isEmpty() ? QString() : texto(Q_ParametrosIntegracao, "nome_recurso");
    // The query returns the name in upper case, so the wanted name is raised too. A resource
    // without a row gives an empty name and is refused here.
    if (nome != recurso.toUpper()) {
        recusa(QStringLiteral("Recurso Pendente"),
               QStringLiteral("Atenção, recurso ") + recurso + QStringLiteral(" não parametrizado na API ")
                   + QString::number(qint64(api)) + QStringLiteral(", verifique no console de Integração."));
        ok = false;
    }
    return ok;
}

// Takes the request by value because it fills in timeout, redirects, credentials and the Accept
// header without touching the caller's copy.
kv::HttpResponse TF_IntegracaoMonitoramentoViagens::envia(kv::HttpRequest request) const
{
    request.timeoutMs = timeoutMs_;
    request.followRedirects = true;
    // A request that brings its own scheme keeps it; only one without any gets the credentials
    // left by Autenticacao.
    if (request.auth.scheme == kv::HttpAuth::Scheme::None)
        request.auth = autenticacao_;
    request.headers.emplace_back(QStringLiteral("Accept"), QStringLiteral("application/json"));
    return kv::HttpClient().send(request);
}

// Sets up the credentials used by later calls. Providers without tokens take them straight from
// the parameter row; the others reuse the stored token while it is inside its two hours, or else
// ask for a new one and store it. False means that a check or the token request failed, with the
// reason already in the log.
bool TF_IntegracaoMonitoramentoViagens::Autenticacao(double AIdAPI, const QString &ARecurso)
{
    bool resultado = true;
    abreParametrosIntegracao(AIdAPI, ARecurso);
    if (!checaRecurso(AIdAPI, ARecurso, true))
        resultado = false;

    provedor_ = provedorDoLayout(layoutIntegracao());
    if (!provedor_->usaToken()) {
        autenticacao_ = provedor_->credenciais(Q_ParametrosIntegracao);
        kv::registerSecret(autenticacao_.password);
        return resultado;
    }
    // The password is registered before the token request is built, so that the redaction knows it
    // when that request and its answer are logged.
    if (!Q_ParametrosIntegracao->isEmpty())
        kv::registerSecret(texto(Q_ParametrosIntegracao, "senha"));

    Q_ValidaToken->close();
    Q_ValidaToken->paramByName(QStringLiteral("id_integracao_api")).setAsFloat(AIdAPI);
    Q_ValidaToken->paramByName(QStringLiteral("nome_recurso")).setAsString(ARecurso);
    Q_ValidaToken->open();
    bool reusa = false;
    if (!nulo(Q_ValidaToken, "token") && !nulo(Q_ValidaToken, "validade_token")) {
        const QDateTime validade =
            QDateTime::fromString(texto(Q_ValidaToken, "validade_token"), QStringLiteral("dd/MM/yyyy HH:mm:ss"));
        // The server's clock is used because the last-call time was written from it too; the
        // workstation's clock could be off by enough to misjudge the window. The limit itself
        // still counts as valid.
        if (validade.isValid() && DataHoraServidor() <= validade) {
            accessToken = texto(Q_ValidaToken, "token");
            kv::registerSecret(accessToken);
            reusa = true;
        }
    }

    if (!reusa) {
        kv::HttpResponse resposta;
        // Lets the handler below tell the failures apart: no answer leaves status 0, a refusal
        // such as 401 keeps its own status, and a good status without a usable token becomes 999.
        bool respondeu = false;
        QString enviado;
        try {
            kv::HttpRequest pedido;
            pedido.method = QStringLiteral("POST");
            pedido.url = Q_ParametrosIntegracao->isEmpty() ? QString() : texto(Q_ParametrosIntegracao, "recurso");
            pedido.auth = {}; // the token request carries no earlier credential
            provedor_->pedidoToken(Q_ParametrosIntegracao, pedido, enviado);
            // The token request goes out without the frame's authenticator.
            pedido.timeoutMs = timeoutMs_;
            pedido.headers.emplace_back(QStringLiteral("Accept"), QStringLiteral("application/json"));
            resposta = kv::HttpClient().send(pedido);
            respondeu = true;
            const auto json = kv::parseJson(resposta.body);
            const char *membro = provedor_->membroToken();
            // The order of the tests counts: contains has to succeed before the const [] is used,
            // since that form requires the key to exist.
            if (!json || !json->is_object() || !json->contains(membro) || !(*json)[membro].is_string())
                throw FalhaChamada(QStringLiteral("Resposta sem token"));
            const QString novo = kv::fromUtf8((*json)[membro].get<std::string>()).trimmed();
            // The HTTP status is tested as well, so a token-like member inside an error answer is
            // not taken for a token; nor is one that is blank after trimming.
            if (!resposta.isSuccess() || novo.isEmpty())
                throw FalhaChamada(QStringLiteral("Resposta sem token"));
            // Registered before the answer is logged further down, because that answer contains
            // it.
            kv::registerSecret(novo);
            accessToken = novo;
            // The token is stored on the API's row, not on the resource's, so all resources of the
            // API read the same one.
            kv::Query up(routing::kDataBase);
            up.setSql(QStringList{QStringLiteral("UPDATE KARVO_MAT.INTEGRACAO_API SET token = :token"),
                                  QStringLiteral(" WHERE id_integracao_api = :id_integracao_api")});
            up.paramByName(QStringLiteral("token")).setAsString(novo);
            up.paramByName(QStringLiteral("id_integracao_api"))
                .setAsFloat(Q_ParametrosIntegracao->fieldByName(QStringLiteral("id_integracao_api"))->asFloat());
            // This has to run before the log row is written: gravaLog reopens
            // Q_ParametrosIntegracao, from which the id above was read.
            up.execSQL();
            gravaLogIntegracao(QStringLiteral("Authenticate"), 0, QStringLiteral("Atualização Token"), resposta.text(),
                               enviado, QString::number(qint64(vSequencialRomaneio)), resposta.status, AIdAPI);
        } catch (const std::exception &) {
            // A failed request keeps the window of the last good token: the
            // log row does not move the resource's last-call time.
            vStatusCode = respondeu && !resposta.isSuccess() ? resposta.status : (respondeu ? 999 : 0);
            vJsonEnvio = textoSeguro(enviado);
            vIdentificador = QStringLiteral("Validação Token Pendente");
            exibirLog(QStringLiteral("Erro ao executar ") + textoSeguro(resposta.text()), Qt::red);
            resultado = false;
            vErro = true;
            // The log row can fail as well, for example when the database is what went wrong; that
            // error is only shown, so that the caller still gets its false.
            try {
                gravaLog(QStringLiteral("Authenticate"), 0, QStringLiteral("Atualização Token Falha"), resposta.text(),
                         enviado, QString::number(qint64(vSequencialRomaneio)), 999, AIdAPI, false);
            } catch (const std::exception &e) {
                exibirLog(kv::redactSecrets(QString::fromUtf8(e.what())), Qt::red);
            }
            return resultado;
        }
    }
    // Reached with a reused token as well as with a new one; envia adds it to requests that carry
    // no scheme of their own.
    autenticacao_ = kv::HttpAuth::bearer(accessToken);
    return resultado;
}

// Builds the address in a fixed order: resource, suffix, markers, query. The suffix is joined
// before the markers are replaced, so it may contain markers too, and the query comes last so that
// its text is not searched for them.
QString TF_IntegracaoMonitoramentoViagens::enderecoChamada(const ChamadaRecurso &c) const
{
    QString endereco = Q_ParametrosIntegracao->isEmpty() ? QString() : texto(Q_ParametrosIntegracao, "recurso");
    endereco += c.sufixo;
    // Every occurrence of the marker is replaced. The value is encoded first, since a raw blank or
    // slash would break or lengthen the path.
    for (const auto &[marcador, valor] : c.marcadores)
        endereco.replace(marcador, kv::percentEncode(valor));
    if (!c.consulta.empty())
        endereco = kv::appendQuery(endereco, c.consulta);
    return endereco;
}

// Ready-made text wins over the JSON body. A GET without such text sends an empty object, whatever
// c.corpo holds.
QString TF_IntegracaoMonitoramentoViagens::corpoChamada(const ChamadaRecurso &c)
{
    if (!c.corpoTexto.isEmpty())
        return c.corpoTexto;
    return kv::jsonText(c.metodo == QLatin1String("GET") ? kv::Json::object() : c.corpo);
}

// Sends the request and fills r, which the caller also reads after an exception; that is why r is
// an output and not a return value.
void TF_IntegracaoMonitoramentoViagens::executaChamada(const ChamadaRecurso &c, const QString &endereco,
                                                       const QString &enviado, RespostaRecurso &r) const
{
    kv::HttpRequest pedido;
    pedido.method = c.metodo;
    pedido.url = endereco;
    pedido.headers = c.cabecalhos;
    pedido.privateHeaders = c.cabecalhosPrivados;
    pedido.body = enviado.toUtf8();
    pedido.contentType = QStringLiteral("application/json");
    const kv::HttpResponse resposta = envia(pedido);
    // Set only once the send has returned. If the send throws, it stays false and statusFalha
    // reports 0.
    r.chamou = true;
    r.status = resposta.status;
    r.texto = resposta.text();
    r.json = kv::parseJson(resposta.body);
    // Thrown after r is filled, so the handler can still show the server's text. A 4xx does not
    // throw: it goes on as an ordinary negative answer.
    if (r.status >= 500)
        throw FalhaChamada(QStringLiteral("Erro do servidor"));
}

// The call without any judgement of the answer: the caller reads r and decides. Exceptions pass
// through to it. The address and the body are handed out before the send, so the caller can log
// them even when it fails; both pointers must be valid.
void TF_IntegracaoMonitoramentoViagens::chamaSemTeste(double api, const ChamadaRecurso &c, RespostaRecurso &r,
                                                      QString *endereco, QString *enviado)
{
    r = {};
    if (!c.progresso.isEmpty())
        exibirLog(c.progresso, Qt::black);
    abreParametrosIntegracao(api, c.recurso);
    // The reason has already been shown by checaRecurso, so the abort carries no text.
    if (!checaRecurso(api, c.recurso, false))
        throw kv::Abort();
    *endereco = enderecoChamada(c);
    *enviado = corpoChamada(c);
    executaChamada(c, *endereco, *enviado, r);
}

// The status to log for a failed call. A 2xx is turned into 999, because situacaoPorStatus would
// file the row as concluded: 200 with a refusal gives 999, 503 stays 503, and no call gives 0.
int TF_IntegracaoMonitoramentoViagens::statusFalha(const RespostaRecurso &r)
{
    if (!r.chamou)
        return 0;
    return r.status >= 200 && r.status <= 299 ? 999 : r.status;
}

// The common frame of a call, steered by the fields of c: check the resource, send, judge the
// answer, then store the id and write the log row, or take the route chosen for a refusal or a
// failure. True means accepted, or refused under Negativa::Mostra, provided that the resource
// check passed.
bool TF_IntegracaoMonitoramentoViagens::chamaRecurso(double AIdAPI, const ChamadaRecurso &c, RespostaRecurso *saida)
{
    RespostaRecurso local;
    // Callers that do not need the answer may pass null; the rest of the method then works on the
    // local one.
    RespostaRecurso &r = saida ? *saida : local;
    r = {};
    if (!c.progresso.isEmpty())
        exibirLog(c.progresso, Qt::black);
    abreParametrosIntegracao(AIdAPI, c.recurso);
    bool resultado = true;
    // Under Aborta the first missing setting ends the whole action. Otherwise all problems are
    // shown and the call is still made, but the result is false even if the provider accepts it.
    if (c.checagem == Checagem::Aborta) {
        if (!checaRecurso(AIdAPI, c.recurso, false))
            throw kv::Abort();
    } else if (!checaRecurso(AIdAPI, c.recurso, true)) {
        resultado = false;
    }

    // Built outside the try on purpose of scope: the handler needs the body for its log fields,
    // and an error while building goes up unchanged instead of being reported as a failed call.
    const QString endereco = enderecoChamada(c);
    const QString enviado = corpoChamada(c);
    try {
        executaChamada(c, endereco, enviado, r);

        if (respostaPositiva(r.status, r.texto)) {
            vStatusCode = r.status;
            const QString id = camposJsonString(r.texto, c.campoId);
            // Writes the row of an accepted call. The returned id can stand in for the identifier,
            // the key or both, for resources whose own number is known only after the answer. It
            // also moves the resource's last-call time.
            const auto log = [&] {
                gravaLogIntegracao(c.recurso, 0, c.identificadorId ? id : c.identificador, r.texto, enviado,
                                   c.chaveId ? id : c.chave, vStatusCode, AIdAPI);
            };
            if (c.idComLog) {
                // The id and its log row are written in one transaction, so that a failed row does
                // not leave the id stored alone. The success text comes after it, once both are
                // done.
                emTransacao([&] {
                    if (c.gravaId)
                        c.gravaId(id);
                    log();
                });
                if (!c.textoSucesso.isEmpty())
                    exibirLog(c.textoSucesso, Qt::darkGreen);
                return resultado;
            }
            // Without the joint transaction the id is stored first and the row written last; an
            // exception from either lands in the handler below and makes the call a failure.
            if (c.gravaId)
                c.gravaId(id);
            if (!c.textoSucesso.isEmpty())
                exibirLog(c.textoSucesso, Qt::darkGreen);
            log();
            return resultado;
        }
        // The routes for an answer without success. Excecao is thrown inside the try, so it gets
        // the failure treatment below. Falso leaves quietly, with nothing shown or logged here.
        // Mostra shows a text and returns the result of the resource check, so the caller may go
        // on.
        switch (c.negativa) {
        case Negativa::Excecao: throw FalhaChamada(QStringLiteral("Resposta negativa"));
        case Negativa::Falso: return false;
        case Negativa::Mostra:
            if (c.textoNegativa.isEmpty())
                exibirLog(r.texto, Qt::red);
            else
                exibirLog(c.textoNegativa, destaque());
            if (c.negativaMarcaErro)
                vErro = true;
            return resultado;
        }
        return resultado;
    } catch (const std::exception &) {
        // A failure after a good answer (the id not stored, say) is no success.
        vStatusCode = statusFalha(r);
        vJsonEnvio = enviado;
        vIdentificador = c.identificadorPendente;
        exibirLog(c.textoFalha + textoSeguro(r.texto) + c.textoFechamento, Qt::red);
        // Falso lets the caller carry on with its next item; otherwise the abort ends the action,
        // and executaAcao writes the log row from the three fields set above.
        if (c.excecao == Excecao::Falso) {
            if (c.excecaoMarcaErro)
                vErro = true;
            return false;
        }
        throw kv::Abort();
    }
}

// The server's time in the text form that the queries read back with 'dd/mm/yyyy hh24:mi:ss' and
// Autenticacao parses. A change of format here has to be made in those places too. In Qt's pattern
// MM is the month and mm the minutes.
QString TF_IntegracaoMonitoramentoViagens::agora() const
{
    return DataHoraServidor().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
}

void TF_IntegracaoMonitoramentoViagens::gravaLogIntegracao(const QString &recurso, int tipo,
                                                           const QString &identificador, const QString &recebido,
                                                           const QString &enviado, const QString &chave, int status,
                                                           double api)
{
    gravaLog(recurso, tipo, identificador, recebido, enviado, chave, status, api, true);
}

// Writes one row to the log and, if asked, moves the resource's last-call time. As a side effect
// Q_ParametrosIntegracao is left on the resource logged, not on the one the caller had open.
void TF_IntegracaoMonitoramentoViagens::gravaLog(const QString &recurso, int tipo, const QString &identificador,
                                                 const QString &recebido, const QString &enviado, const QString &chave,
                                                 int status, double api, bool movePonteiro)
{
    const QString ident = identificadorComTipo(identificador, tipo);
    const SituacaoLog sit = situacaoPorStatus(status);
    abreParametrosIntegracao(api, recurso);
    // The row needs the resource's id, so a call to an unconfigured resource leaves no row and
    // raises no error.
    if (Q_ParametrosIntegracao->isEmpty())
        return;
    const double idRecurso = Q_ParametrosIntegracao->fieldByName(QStringLiteral("id_integracao_recurso"))->asFloat();
    // Taken once, so that the row and the pointer carry the same second.
    const QString quando = agora();
    const QString retorno = textoSeguro(recebido);

    kv::Query ins(routing::kDataBase);
    ins.setSql(QStringList{
        QStringLiteral(
            "INSERT INTO karvo_mat.integracao_log (id_integracao_log, id_integracao_recurso, timestamp_log,"),
        QStringLiteral(
            "       identificador, chave, situacao, json_envio, json_retorno, mensagem_retorno, resolve_integracao)"),
        QStringLiteral("VALUES (:id_integracao_log, :id_integracao_recurso, :timestamp_log, :identificador, :chave,"),
        QStringLiteral("        :situacao, :json_envio, :json_retorno, :mensagem_retorno, :resolve_integracao)")});
    ins.paramByName(QStringLiteral("id_integracao_log"))
        .setAsFloat(Sequence(QStringLiteral("karvo_mat.sq_integracao_log")));
    ins.paramByName(QStringLiteral("id_integracao_recurso")).setAsFloat(idRecurso);
    ins.paramByName(QStringLiteral("timestamp_log")).setAsString(quando);
    ins.paramByName(QStringLiteral("identificador")).setAsString(kv::redactSecrets(ident));
    ins.paramByName(QStringLiteral("chave")).setAsString(kv::redactSecrets(chave));
    ins.paramByName(QStringLiteral("situacao")).setAsString(sit.situacao);
    ins.paramByName(QStringLiteral("json_envio")).setAsString(textoSeguro(enviado));
    ins.paramByName(QStringLiteral("json_retorno")).setAsString(retorno);
    ins.paramByName(QStringLiteral("mensagem_retorno")).setAsString(retorno);
    ins.paramByName(QStringLiteral("resolve_integracao")).setAsInteger(sit.resolve);
    ins.execSQL();

    // A failed call may leave the pointer alone. The token window counts from it: with a pointer
    // of 10:00 and a failure at 11:30, the token still ends at 12:00, whereas moving the pointer
    // would stretch it to 13:30.
    if (!movePonteiro)
        return;
    kv::Query up(routing::kDataBase);
    up.setSql(QStringList{QStringLiteral("UPDATE karvo_mat.integracao_recurso SET ponteiro_integracao = :ponteiro"),
                          QStringLiteral(" WHERE id_integracao_recurso = :id_integracao_recurso")});
    up.paramByName(QStringLiteral("ponteiro")).setAsString(quando);
    up.paramByName(QStringLiteral("id_integracao_recurso")).setAsFloat(idRecurso);
    up.execSQL();
}

namespace {

// One coloured line (bold unless black) at the end of a log.
void acrescentaLinha(QTextEdit *memo, const QString &textoLinha, const QColor &cor)
{
    QTextCharFormat formato;
    formato.setForeground(cor);
    formato.setFontWeight(cor == QColor(Qt::black) ? QFont::Normal : QFont::Bold);
    QTextCursor cursor(memo->document());
    cursor.movePosition(QTextCursor::End);
    // The test avoids a blank first line. The line break inserted after the text below starts a
    // further block, which is what leaves an empty line between entries.
    if (!memo->document()->isEmpty())
        cursor.insertBlock();
    // Every line passes through the masking here, so callers can hand over a provider's answer as
    // it came.
    cursor.insertText(textoSeguro(textoLinha) + QLatin1Char('\n'), formato);
    memo->setTextCursor(cursor);
    memo->ensureCursorVisible();
}

} // namespace

void TF_IntegracaoMonitoramentoViagens::exibirLog(const QString &textoLinha, const QColor &cor)
{
    acrescentaLinha(memoRetorno, textoLinha, cor);
    // The second log is written only while its window is on screen; the form's own log gets the
    // line in any case.
    if (memoLogSecundario && memoLogSecundario->window()->isVisible())
        exibirLogSecundario(textoLinha, cor);
    // Lets the line be painted before the next blocking request. It also delivers waiting input,
    // which is why executaAcao locks the form against a second click.
    QCoreApplication::processEvents();
}

void TF_IntegracaoMonitoramentoViagens::exibirLogSecundario(const QString &textoLinha, const QColor &cor)
{
    if (!memoLogSecundario)
        return;
    acrescentaLinha(memoLogSecundario, textoLinha, cor);
    if (memoLogSecundario->isVisible() && memoLogSecundario->isEnabled()
        && memoLogSecundario->focusPolicy() != Qt::NoFocus)
        memoLogSecundario->setFocus();
    const kv::Variant pais = RetornaConfig(QStringLiteral("CODIGO_PAIS_EMPRESA"));
    if (!pais.isNullOrEmpty() && pais.toDouble() == 5860 && !textoLinha.isEmpty())
        kv::dialogs().warning(
            QStringLiteral("Ocorreu um erro ao tentar executar o processo solicitado. Segue abaixo o erro retornado.")
            + QLatin1Char('\n') + textoSeguro(textoLinha));
    QCoreApplication::processEvents();
}

QString TF_IntegracaoMonitoramentoViagens::getCamposJsonString(const QString &json, const QString &value)
{
    return camposJsonString(json, value);
}

double TF_IntegracaoMonitoramentoViagens::Sequence(const QString &ANome_Sequence)
{
    return ProximoSequencial(ANome_Sequence);
}

// Opens the data that a Ravex process works on. Under another layout, or with an unknown process
// name, it does nothing and says nothing, and the queries keep whatever they held.
void TF_IntegracaoMonitoramentoViagens::openQuerys(const QString &vProcesso)
{
    if (layoutIntegracao() != QLatin1String("X"))
        return;
    // The order is opened first because its client code is the parameter of the client query;
    // vCodigoCliente and vSequencialTipoCliente are then copied from that second query.
    if (vProcesso == QLatin1String("EnviaPedidoRavex")) {
        Q_Pedido->close();
        Q_Pedido->paramByName(QStringLiteral("codigo_empresa")).setAsInteger(vCodigoEmpresa);
        Q_Pedido->paramByName(QStringLiteral("sequencial_pedido")).setAsFloat(vSequencialPedido);
        Q_Pedido->open();
        Q_ValidaClienteRavex->close();
        Q_ValidaClienteRavex->paramByName(QStringLiteral("codigo_cliente"))
            .setAsInteger(Q_Pedido->fieldByName(QStringLiteral("CODIGO_CLIENTE"))->asInteger());
        Q_ValidaClienteRavex->open();
        vCodigoCliente = Q_ValidaClienteRavex->fieldByName(QStringLiteral("codigo_cliente"))->asFloat();
        vSequencialTipoCliente =
            Q_ValidaClienteRavex->fieldByName(QStringLiteral("sequencial_tipo_cliente"))->asFloat();
    } else if (vProcesso == QLatin1String("MonitoramentoRavex")) {
        // Trip, deliveries and invoices are reopened together with the same keys, so that the
        // three describe the same load.
        for (kv::Query *q : {Q_ViagemFaturada, Q_Entregas, Q_NotasFiscais}) {
            q->close();
            q->paramByName(QStringLiteral("sequencial_romaneio")).setAsFloat(vSequencialRomaneio);
            q->paramByName(QStringLiteral("codigo_empresa")).setAsInteger(vCodigoEmpresa);
            q->open();
        }
    }
}

void TF_IntegracaoMonitoramentoViagens::executaAcao(const QString &acao, bool ravex,
                                                    void (TF_IntegracaoMonitoramentoViagens::*operacao)())
{
    // One action at a time: meanwhile the form takes no other input and
    // refuses its close; the log keeps showing each step.
    if (kv::BusyScope::isBusy(this))
        return;
    // Holds the form locked until the method returns, by whichever path; the progress panel is the
    // exception, so the log can still be scrolled.
    const kv::BusyScope emExecucao(this, {pnlProgresso});
    // ValidaParametrizacao compares this text exactly with "Envia", "Resolve" and "Cancela";
    // another spelling would skip its status checks.
    actionButton = acao;
    // Back to the default for each action, so that a value left by an earlier one does not decide
    // whether this failure moves the pointer.
    falhaMovePonteiro_ = true;
    vJsonEnvio.clear();
    vJsonRetorno.clear();
    vIdentificador.clear();
    if (ravex && layoutIntegracao() != QLatin1String("X")) {
        // The route form drives these actions for the Ravex layout only.
        exibirLog(QStringLiteral("Atenção, o sistema de monitoramento da empresa não é Ravex (LAYOUT_INTEGRACAO \"")
                      + layoutIntegracao()
                      + QStringLiteral("\"). Verifique nos Parâmetros Comerciais, aba Sistema Monitoramento"),
                  Qt::red);
        vErro = true;
        return;
    }
    // A failure's text (none for the silent abort) goes to the log and to the
    // resource's log row.
    const auto falhou = [this](const QString &erro) {
        // An abort arrives with empty text, since its reason was shown where it was raised; it
        // adds no line here but still gets its row.
        vJsonRetorno = erro;
        if (!vJsonRetorno.isEmpty())
            exibirLog(vJsonRetorno, Qt::black);
        // An error while writing the row is shown and dropped: thrown from here it would leave the
        // handler of the first failure.
        try {
            // The row goes to the resource last opened, when it exists.
            if (!Q_ParametrosIntegracao->active() || Q_ParametrosIntegracao->isEmpty())
                return;
            // The row is made of what the failing step left behind: its identifier, its body and
            // its status, together with the load's number as key.
            gravaLog(texto(Q_ParametrosIntegracao, "nome_recurso"), 0, vIdentificador, vJsonRetorno, vJsonEnvio,
                     QString::number(qint64(vSequencialRomaneio)), vStatusCode, vIdApi, falhaMovePonteiro_);
        } catch (const std::exception &e2) {
            exibirLog(kv::redactSecrets(QString::fromUtf8(e2.what())), Qt::red);
        }
    };
    try {
        (this->*operacao)();
    } catch (const kv::Abort &) {
        falhou(QString());
    } catch (const std::exception &e) {
        falhou(kv::redactSecrets(QString::fromUtf8(e.what())));
    }
}

// Shows the form and waits until it is hidden again, so the call returns only when the user has
// closed the log.
void TF_IntegracaoMonitoramentoViagens::mostraModal()
{
    QEventLoop laco;
    QPointer<TF_IntegracaoMonitoramentoViagens> eu(this);
    const Qt::WindowModality antes = windowModality();
    // The form's modality and its loop are put back on every path (unless
    // the form itself went while it was shown).
    const auto restaura = qScopeGuard([this, eu, antes] {
        if (!eu)
            return;
        lacoModal_ = nullptr;
        setWindowModality(antes);
    });
    // Qt applies a new modality only at the next show, so a visible form has to be hidden first.
    // This happens before lacoModal_ is set, or hideEvent would act on a loop that has not
    // started.
    hide();
    setWindowModality(Qt::ApplicationModal);
    lacoModal_ = &laco;
    // Runs FormShow once more and so reads the parameters again; the position stays, because the
    // form is centred only once.
    show();
    laco.exec();
}

void TF_IntegracaoMonitoramentoViagens::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // Closing with Escape or the window's button hides the form, and this is what ends the wait in
    // mostraModal.
    if (lacoModal_)
        lacoModal_->quit();
}

// This handler and the next three pass true, so under a layout other than "X" they are refused
// before any operation starts.
void TF_IntegracaoMonitoramentoViagens::btnEnviaPedidosClick()
{
    executaAcao(QStringLiteral("Envia Pedido"), true, &TF_IntegracaoMonitoramentoViagens::OperacaoEnviaPedido);
}
void TF_IntegracaoMonitoramentoViagens::btnEnviaCargaClick()
{
    executaAcao(QStringLiteral("Envia Carga"), true, &TF_IntegracaoMonitoramentoViagens::OperacaoEnviaCarga);
}
void TF_IntegracaoMonitoramentoViagens::btnProcessaRetornoClick()
{
    executaAcao(QStringLiteral("Processa Retorno"), true,
                &TF_IntegracaoMonitoramentoViagens::OperacaoRoteirizadorRetorno);
}
// The action's text is "Cancela Rota", not "Cancela", so it does not meet the cancel rules of
// ValidaParametrizacao.
void TF_IntegracaoMonitoramentoViagens::btnCancelaRotaClick()
{
    executaAcao(QStringLiteral("Cancela Rota"), true,
                &TF_IntegracaoMonitoramentoViagens::OperacaoRoteirizadorCancelaRotas);
}
void TF_IntegracaoMonitoramentoViagens::btn_EnviaClick()
{
    executaAcao(QStringLiteral("Envia"), false, &TF_IntegracaoMonitoramentoViagens::OperacaoEnvia);
}
void TF_IntegracaoMonitoramentoViagens::btnCorrigeClick()
{
    executaAcao(QStringLiteral("Resolve"), false, &TF_IntegracaoMonitoramentoViagens::OperacaoResolve);
}
void TF_IntegracaoMonitoramentoViagens::btnCancelaClick()
{
    executaAcao(QStringLiteral("Cancela"), false, &TF_IntegracaoMonitoramentoViagens::OperacaoCancela);
}

// Runs one Ravex action without the user pressing a button: builds a form that shows only its log,
// runs acao on it, then keeps the log open until it is closed. The call blocks until then.
void routing::monitoramento::executaAcaoRavex(QWidget *dono, int empresa,
                                              const std::function<void(TF_IntegracaoMonitoramentoViagens &)> &acao)
{
    QPointer<TF_IntegracaoMonitoramentoViagens> form = new TF_IntegracaoMonitoramentoViagens(dono);
    // Frees the form on every way out, an exception from acao included. The QPointer is read at
    // that moment, so a form already destroyed gives null, and deleting null does nothing.
    const auto libera = qScopeGuard([&form] { delete form.data(); });
    // Must come before show(), which triggers FormShow and with it the read of this company's
    // parameters that acao depends on.
    form->vCodigoEmpresa = empresa;
    form->pnlRomaneio->hide();
    form->pnlOperacoes->hide();
    form->show();
    acao(*form);
    // The log handles waiting events while acao runs, so the owner, and this form with it, may
    // have been destroyed in the meantime.
    if (!form)
        return;
    form->hide();
    form->mostraModal();
}
