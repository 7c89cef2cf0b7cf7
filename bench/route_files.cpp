// The Pathfind order file of N orders (two items each) written through its
// writer on the ERP database stand-in, against writing the same bytes raw.
// The counter "ratio" is the writer's time over the raw write's.
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"
#include "routing/route_planning/ConsultasRemessa.h"
#include "routing/route_planning/U_ExportacaoPathFindPedidos.h"
#include "standin/erpdb/Builder.h"
#include "standin/erpdb/ErpDb.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

using Clock = std::chrono::steady_clock;

// A stand-in database of one company with n chosen orders.
class Pedidos {
public:
    explicit Pedidos(int n)
        : conexao_(QStringLiteral("bench-%1").arg(n))
    {
        db_ = standin::erpdb::open(conexao_, QStringLiteral(":memory:"));
        standin::erpdb::setServerTime(db_, QDateTime(QDate(2024, 3, 5), QTime(10, 30)));
        standin::erpdb::Builder b(db_);
        b.insert("KARVO_FIS.EMPRESA", {{"CODIGO_EMPRESA", 1}, {"RAZAO_SOCIAL", "Frigorífico Modelo"}});
        b.insert("KARVO_FIN.CLIENTE", {{"CODIGO_CLIENTE", 10}, {"RAZAO_SOCIAL", "Açougue São João"}, {"UF", "SP"},
                                       {"SITUACAO", "A"}});
        b.insert("KARVO_FIN.REPRESENTANTE", {{"CODIGO_REPRESENTANTE", 12}, {"RAZAO_SOCIAL", "DISTRIBUIÇÃO José"}});
        b.insert("KARVO_VEN.PRODUTO", {{"CODIGO_PRODUTO", 1}, {"DESCRICAO", "Picanha"}, {"PESO_LIQUIDO", 1},
                                       {"PESO_BRUTO", 1.2}, {"QUANTIDADE_CAIXA", 12}, {"SITUACAO", 0}});
        b.insert("KARVO_VEN.PRODUTO", {{"CODIGO_PRODUTO", 2}, {"DESCRICAO", "Linguiça"}, {"PESO_LIQUIDO", 0.5},
                                       {"PESO_BRUTO", 0.55}, {"QUANTIDADE_CAIXA", 20}, {"SITUACAO", 0}});
        for (int seq = 1; seq <= n; ++seq) {
            b.insert("KARVO_VEN.PEDIDO", {{"SEQUENCIAL_PEDIDO", seq}, {"NUMERO_PEDIDO", seq + 5000},
                                          {"CODIGO_EMPRESA", 1}, {"CODIGO_CLIENTE", 10}, {"CODIGO_REPRESENTANTE", 12},
                                          {"SITUACAO", "F"}, {"DATA_EMISSAO", QDateTime(QDate(2024, 3, 1), QTime())}});
            b.insert("KARVO_VEN.ITEM_PEDIDO", {{"SEQUENCIAL_PEDIDO", seq}, {"SEQUENCIAL_ITEM", 1}, {"CODIGO_PRODUTO", 1},
                                               {"TIPO_UNIDADE_MEDIDA", "K"}, {"QUANTIDADE", 12.5},
                                               {"VALOR_UNITARIO", 50}});
            b.insert("KARVO_VEN.ITEM_PEDIDO", {{"SEQUENCIAL_PEDIDO", seq}, {"SEQUENCIAL_ITEM", 2}, {"CODIGO_PRODUTO", 2},
                                               {"TIPO_UNIDADE_MEDIDA", "U"}, {"QUANTIDADE", 10},
                                               {"VALOR_UNITARIO", 8.35}});
            b.insert("KARVO.CLAUSULA_IN", {{"CHAVE", 1}, {"NUMERO", seq}});
        }
        database_ = std::make_unique<kv::Database>(QStringLiteral("Data_Base"));
        database_->attach(conexao_);
        pedido_.reset(routing::criaConsulta(routing::ConsultaRemessa::RemessaPedido, nullptr));
        itens_.reset(routing::criaConsulta(routing::ConsultaRemessa::RemessaItensPedido, nullptr));
    }

    ~Pedidos()
    {
        pedido_.reset();
        itens_.reset();
        database_.reset();
        db_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(conexao_);
    }

    // Writes the file into pasta; its local path.
    QString gera(const QString &pasta)
    {
        QString nome;
        GeraRemessaPedidosPathFind(pasta, 1, *pedido_, nome, *itens_);
        return QDir(pasta).filePath(nome.section(QLatin1Char('/'), -1));
    }

private:
    QString conexao_;
    QSqlDatabase db_;
    std::unique_ptr<kv::Database> database_;
    std::unique_ptr<kv::Query> pedido_;
    std::unique_ptr<kv::Query> itens_;
};

void escreveBruto(const QString &caminho, const QByteArray &bytes)
{
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        std::abort();
    f.close();
}

void BM_PathfindOrderFile(benchmark::State &state)
{
    const int n = int(state.range(0));
    kv::ScriptedDialogs dialogs;
    kv::DialogsScope scope(dialogs);
    QTemporaryDir pasta;
    Pedidos pedidos(n);

    // The bytes the writer gives, written raw in the same folder.
    const QString primeiro = pedidos.gera(pasta.path());
    QFile f(primeiro);
    if (!f.open(QIODevice::ReadOnly)) {
        state.SkipWithError("the writer wrote no file");
        return;
    }
    const QByteArray bytes = f.readAll();
    f.close();
    QFile::remove(primeiro);
    const QString bruto = pasta.filePath(QStringLiteral("bruto.txt"));

    Clock::duration escritor{}, direto{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        const QString gerado = pedidos.gera(pasta.path());
        const auto t1 = Clock::now();
        state.PauseTiming();
        QFile::remove(gerado); // the next run takes the same name
        dialogs.clear();
        const auto t2 = Clock::now();
        escreveBruto(bruto, bytes);
        const auto t3 = Clock::now();
        QFile::remove(bruto);
        escritor += t1 - t0;
        direto += t3 - t2;
        state.ResumeTiming();
    }
    state.counters["bytes"] = double(bytes.size());
    state.counters["ratio"] = direto.count() > 0 ? double(escritor.count()) / double(direto.count()) : 0.0;
}

BENCHMARK(BM_PathfindOrderFile)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    standin::erpdb::registerDriver();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
