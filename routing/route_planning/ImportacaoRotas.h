#pragma once
// What every route importer shares: the route-return record, the loads, the
// order links, the checks of an order, the vehicle of a plate, the refused
// orders, the toll expense, and one transaction around all of it. The
// importer reads its planner's answer and calls these steps; the import
// commits only when nothing was refused.
#include "platform/core/Variant.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QString>

#include <optional>
#include <vector>

namespace kv {
class ProgressPanel;
}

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
};

// Reads a number written with "." as decimal separator, whatever the locale;
// raises kv::ConvertError naming the value and the line.
double numeroDoArquivo(const QString &texto, int linha);

class ImportacaoRotas {
public:
    // freteePadrao: the parameter row's FRETE_PADRAO ("0" when empty).
    ImportacaoRotas(int empresa, const QString &fretePadrao, double idTipoDespesaPedagio);
    ~ImportacaoRotas(); // rolls back what was not finished

    // Clears the key lists, starts the transaction (unless one is active) and
    // records the route return of that file name; its id.
    double inicia(const QString &nomeArquivo);
    // A new load for the route; its vehicle looked up once (a refusal row
    // "Veículo não cadastrado." when the plate is unknown), its toll posted.
    double novaRota(const DadosRota &rota);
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
    // commits. With refusals: rolls everything back. True when committed.
    bool conclui(const QByteArray &arquivo);
    // Rolls back (failure path).
    void desfaz();

    // Shown while lines are read (optional).
    void setProgresso(kv::ProgressPanel *painel) { progresso_ = painel; }
    kv::ProgressPanel *progresso() const { return progresso_; }

    // Active vehicle of a plate (dashes and blanks alike); 0 when none.
    static int codigoVeiculo(const QString &placa);

private:
    void lancaDespesaPedagio(const DadosRota &rota);
    void atualizaCoordenadas(const DadosPedidoRota &pedido, double localEntrega);
    int atualizarCoordenadas();

    int empresa_;
    QString fretePadrao_;
    double idTipoDespesaPedagio_;
    bool transacaoPropria_ = false;
    bool emAndamento_ = false;
    double idRetorno_ = 0;
    double romaneio_ = 0;
    int veiculo_ = 0;
    int recusas_ = 0;
    std::optional<int> atualizarCoordenadas_;
    std::vector<Inconsistencia> inconsistencias_;
    QString usuario_;
    kv::ProgressPanel *progresso_ = nullptr;
};

} // namespace routing
