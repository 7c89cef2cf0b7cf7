#pragma once
// What every route importer shares: the route-return record, the loads, the
// order links, the checks of an order, the vehicle of a plate, the refused
// orders, the toll expense, and one transaction around all of it. The
// importer reads its planner's answer and calls these steps; the import
// commits only when nothing was refused.
#include "platform/core/Error.h"
#include "platform/core/Variant.h"

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QHash>
#include <QString>

#include <initializer_list>
#include <map>
#include <memory>
#include <utility>

#include <optional>
#include <vector>

namespace kv {
class ProgressPanel;
class Query;
class Transaction;
} // namespace kv

namespace routing {

// Result of an import: the new route return's id, or one of these.
inline constexpr double kRetornoRecusado = 0;
inline constexpr double kRetornoFalhou = -1;

// A refused order (order 0: a refusal of the whole route).
struct Inconsistencia {
    double id = 0;
    double romaneio = 0;
    double pedido = 0;
    QString descricao;
    double empresa = 0;
    QDateTime data;
    QString placa;
};

// A route as the planner gave it.
struct DadosRota {
    QString placa;
    double distancia = 0;
    double pedagio = 0;
    int entregas = 0;
};

// Where the planners' imports differ.
// How a plate is compared with the fleet's NUMERO_PLACA.
enum class RegraPlaca {
    // Trimmed, every "-" a blank ("ABC-1234" is "ABC 1234", not "ABC1234").
    TracoComoBranco,
    // Without dashes and blanks ("ABC-1234" is "ABC 1234" and "ABC1234").
    SemTracoNemBranco,
};

struct RegrasImportacao {
    // Load columns.
    QString tipoTransporte = QStringLiteral("PR");
    QString frete = QStringLiteral("E"); // empty: none
    // The load also carries the route's plate and the carrier of the vehicle's owner.
    bool placaETransportadora = false;
    // The order's own ORDEM_CARREGAMENTO is written with its load.
    bool ordemNoPedido = false;
    // The orders of a route whose plate is not registered are refused (and
    // the "Veículo não cadastrado." row counts as a refusal).
    bool exigeVeiculo = true;
    // Refused orders are written to KARVO_VEN.RETORNO_ROTEIRIZADOR_INCONSIS
    // and the accepted routes are committed all the same.
    bool confirmaComRecusas = false;
    // The answer is stored in ARQUIVO and the new loads' orders renumbered.
    bool guardaArquivoEAjustaOrdem = true;
    // The vehicle of a route's plate.
    RegraPlaca regraPlaca = RegraPlaca::TracoComoBranco;

    // Pathfind files.
    static RegrasImportacao pathfind() { return {}; }
    // Roadnet files.
    static RegrasImportacao roadnet()
    {
        RegrasImportacao r;
        r.ordemNoPedido = true;
        r.regraPlaca = RegraPlaca::SemTracoNemBranco;
        return r;
    }
    // Visilog routes service.
    static RegrasImportacao visilog()
    {
        RegrasImportacao r;
        r.tipoTransporte = QStringLiteral("TE");
        r.frete.clear();
        r.placaETransportadora = true;
        r.ordemNoPedido = true;
        r.exigeVeiculo = false;
        r.confirmaComRecusas = true;
        r.guardaArquivoEAjustaOrdem = false;
        r.regraPlaca = RegraPlaca::SemTracoNemBranco;
        return r;
    }
};

// An order line of a route.
struct DadosPedidoRota {
    double pedido = 0;
    QString placa;    // the plate on the order's own line
    int ordem = 0;    // loading position
    QString cliente;  // customer code as written
    QString latitude; // as written; empty when none
    QString longitude;
    // Route monitoring (wide layout only).
    std::optional<QString> rotaId;
    QString rotaCodigo;
    QString rotaPoi;
    // Visilog's route number.
    std::optional<QString> codigoRotaVisilog;
};

// Largest magnitude a column of each kind holds: NUMBER(5) (loading positions,
// deliveries), NUMBER(10) (orders, customers) and a plain NUMBER (distances,
// tolls).
inline constexpr double kLimiteNumber5 = 99999;
inline constexpr double kLimiteNumber10 = 9999999999.0;
inline constexpr double kLimiteNumber = 9.99e125;

// Reads a number written with "." as decimal separator, whatever the locale
// (empty reads as 0); raises kv::ConvertError naming the value and the line
// when it is no finite number or its magnitude exceeds the limit.
double numeroDoArquivo(const QString &texto, int linha, double limite = kLimiteNumber);
// The same, a whole number: the value within the limit, its fraction dropped.
int inteiroDoArquivo(const QString &texto, int linha, double limite = kLimiteNumber5);

// A return file refused by its first lines (empty, another encoding, not a
// return file): the check's reason, shown before the import's failure.
class ArquivoRecusado : public kv::Error {
public:
    using kv::Error::Error;
};

// A route return file read as a stream, one line at a time, in the Windows-1252
// code page; a line ends with LF (a CR before it is dropped). A CR anywhere
// else, files above kTamanhoMaximo and lines above kLinhaMaxima are refused
// with a message naming the line.
class ArquivoRetorno {
public:
    static constexpr qint64 kTamanhoMaximo = 20 * 1024 * 1024;
    static constexpr qint64 kLinhaMaxima = 1024 * 1024;

    explicit ArquivoRetorno(const QString &caminho);
    ~ArquivoRetorno();

    // Opens the file; raises kv::Error when it cannot be read or is too big.
    void abre();
    qint64 tamanho() const { return tamanho_; }
    // The next line, without its end; false at the end of the file. Raises
    // kv::Error on a read error, a line too long or a file grown too big.
    bool proxima(QString &linha);
    // Number of the last line read (from 1).
    int numeroLinha() const { return numero_; }
    qint64 lidos() const { return conteudo_.size(); }
    // The bytes read so far: the whole file once proxima answered false.
    const QByteArray &conteudo() const { return conteudo_; }
    // The file starts with a Unicode byte-order mark: the reason it is not in
    // the expected encoding; empty otherwise.
    QString codificacaoInesperada() const;

private:
    QString caminho_;
    std::unique_ptr<QFile> arquivo_;
    qint64 tamanho_ = 0;
    int numero_ = 0;
    QByteArray conteudo_;
    QByteArray leitura_;
};

class ImportacaoRotas {
public:
    // fretePadrao: the parameter row's FRETE_PADRAO (written as given).
    ImportacaoRotas(int empresa, const QString &fretePadrao, double idTipoDespesaPedagio,
                    RegrasImportacao regras = RegrasImportacao::pathfind());
    ~ImportacaoRotas(); // rolls back what was not finished

    // Clears the key lists, starts the transaction (unless one is active) and
    // records the route return of that file name; its id.
    double inicia(const QString &nomeArquivo);
    // A new load for the route; its vehicle looked up once (a refusal row
    // "Veículo não cadastrado." when the plate is unknown), its toll posted.
    double novaRota(const DadosRota &rota);
    // A route refused as a whole: it takes a load number, creates no load and
    // leaves a refusal row (order 0) of that number.
    void recusaRota(const QString &motivo, const QString &placa);
    // Orders linked to the current load so far.
    int pedidosDaRota() const { return pedidosDaRota_; }
    // Deletes the current load again (a route none of whose orders was linked).
    void descartaRota();
    // Stores the route line on the current load.
    void gravaPolyline(const QString &polyline);
    // Checks the order and links it to the current load; false when refused.
    bool vinculaPedido(const DadosPedidoRota &pedido);
    // Refusal row of the current load (or of no load when none yet).
    void recusa(double pedido, const QString &motivo, const QString &placa);

    int recusas() const { return recusas_; }
    const std::vector<Inconsistencia> &inconsistencias() const { return inconsistencias_; }
    double idRetorno() const { return idRetorno_; }
    double romaneioAtual() const { return romaneio_; }
    int veiculoAtual() const { return veiculo_; }

    // Without refusals: stores the file, renumbers the new loads' orders and
    // commits. With refusals: rolls everything back, unless the rules commit
    // the accepted routes anyway. True when nothing was refused.
    bool conclui(const QByteArray &arquivo = QByteArray());
    // Rolls back the import's own transaction (failure path).
    void desfaz();

    // Shown while lines are read (optional).
    void setProgresso(kv::ProgressPanel *painel) { progresso_ = painel; }
    kv::ProgressPanel *progresso() const { return progresso_; }

    // Active vehicle of a plate by the import's rule (the lowest code when
    // several match); 0 when none. The fleet is read once per import.
    int veiculoDaPlaca(const QString &placa);
    // The same, reading the fleet for this plate alone.
    static int codigoVeiculo(const QString &placa, RegraPlaca regra = RegraPlaca::TracoComoBranco);
    // A plate as it is compared.
    static QString placaNormalizada(const QString &placa, RegraPlaca regra);

private:
    using Valores = std::initializer_list<std::pair<const char *, kv::Variant>>; // as kv::Query::Binds
    // The statement of a text, prepared once for the whole import.
    kv::Query &comando(const QString &sql, Valores valores);
    void executa(const QString &sql, Valores valores);
    // The first row's first column; Null when there is no row.
    kv::Variant consulta(const QString &sql, Valores valores);

    void lancaDespesaPedagio(const DadosRota &rota);
    // The refusal row without counting it as a refusal of the import.
    void registraInconsistencia(double pedido, const QString &motivo, const QString &placa);
    void gravaInconsistencia(const Inconsistencia &i);
    kv::Variant transportadoraDoVeiculo(int veiculo);
    int atualizarCoordenadas();

    int empresa_;
    QString fretePadrao_;
    double idTipoDespesaPedagio_;
    RegrasImportacao regras_;
    int pedidosDaRota_ = 0;
    // From inicia to conclui or desfaz (the session's own when one was open).
    std::unique_ptr<kv::Transaction> transacao_;
    double idRetorno_ = 0;
    double romaneio_ = 0;
    int veiculo_ = 0;
    int recusas_ = 0;
    std::optional<int> atualizarCoordenadas_;
    std::map<QString, std::unique_ptr<kv::Query>> comandos_;
    // Active vehicles by compared plate (read at the first route).
    std::optional<QHash<QString, int>> frota_;
    std::vector<Inconsistencia> inconsistencias_;
    QString usuario_;
    kv::ProgressPanel *progresso_ = nullptr;
};

} // namespace routing
