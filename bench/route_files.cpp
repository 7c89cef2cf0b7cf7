// The Pathfind order file of N orders (five items each) written by its writer
// through the route form's progress panel, against the same work done raw in
// the same run: the same translated statements on the stand-in's own SQLite
// handle, prepared once, plus the same bytes written with the same fsync and
// publication. A second benchmark runs the writer with and without the panel.
// Counters: "ratio" (writer over raw, or with the panel over without).
#include "platform/core/PublishedFile.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Progress.h"
#include "routing/route_planning/ArquivoRemessa.h"
#include "routing/route_planning/ConsultasRemessa.h"
#include "routing/route_planning/U_ExportacaoPathFindPedidos.h"
#include "standin/erpdb/Builder.h"
#include "standin/erpdb/Connection.h"
#include "standin/erpdb/ErpDb.h"
#include "standin/erpdb/Rewriter.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <memory>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kItens = 5;

// A stand-in database of one company with n chosen orders of five items.
class Pedidos {
public:
    explicit Pedidos(int n) : conexao_(QStringLiteral("bench-%1").arg(n))
    {
        db_ = standin::erpdb::open(conexao_, QStringLiteral(":memory:"));
        standin::erpdb::setServerTime(db_, QDateTime(QDate(2024, 3, 5), QTime(10, 30)));
        standin::erpdb::Builder b(db_);
        b.insert("KARVO_FIS.EMPRESA", {{"CODIGO_EMPRESA", 1}, {"RAZAO_SOCIAL", "Frigorífico Modelo"}});
        b.insert("KARVO_FIN.CLIENTE",
                 {{"CODIGO_CLIENTE", 10}, {"RAZAO_SOCIAL", "Açougue São João"}, {"UF", "SP"}, {"SITUACAO", "A"}});
        b.insert("KARVO_FIN.REPRESENTANTE", {{"CODIGO_REPRESENTANTE", 12}, {"RAZAO_SOCIAL", "DISTRIBUIÇÃO José"}});
        for (int p = 1; p <= kItens; ++p)
            b.insert("KARVO_VEN.PRODUTO", {{"CODIGO_PRODUTO", p},
                                           {"DESCRICAO", QStringLiteral("Produto %1").arg(p)},
                                           {"PESO_LIQUIDO", 0.5 * p},
                                           {"PESO_BRUTO", 0.55 * p},
                                           {"QUANTIDADE_CAIXA", 12},
                                           {"SITUACAO", 0}});
        QSqlDatabase(db_).transaction();
        for (int seq = 1; seq <= n; ++seq) {
            b.insert("KARVO_VEN.PEDIDO", {{"SEQUENCIAL_PEDIDO", seq},
                                          {"NUMERO_PEDIDO", seq + 5000},
                                          {"CODIGO_EMPRESA", 1},
                                          {"CODIGO_CLIENTE", 10},
                                          {"CODIGO_REPRESENTANTE", 12},
                                          {"SITUACAO", "F"},
                                          {"DATA_EMISSAO", QDateTime(QDate(2024, 3, 1), QTime())}});
            for (int item = 1; item <= kItens; ++item)
                b.insert("KARVO_VEN.ITEM_PEDIDO", {{"SEQUENCIAL_PEDIDO", seq},
                                                   {"SEQUENCIAL_ITEM", item},
                                                   {"CODIGO_PRODUTO", item},
                                                   {"TIPO_UNIDADE_MEDIDA", "K"},
                                                   {"QUANTIDADE", 2.5 * item},
                                                   {"VALOR_UNITARIO", 10.0 + item}});
            b.insert("KARVO.CLAUSULA_IN", {{"CHAVE", 1}, {"NUMERO", seq}});
        }
        QSqlDatabase(db_).commit();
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
    QString gera(const QString &pasta, const routing::ProgressoRemessa &progresso)
    {
        QString nome;
        GeraRemessaPedidosPathFind(pasta, 1, *pedido_, nome, *itens_, progresso);
        return QDir(pasta).filePath(nome.section(QLatin1Char('/'), -1));
    }

    // The writer's two statements as the stand-in translates them, run on its
    // SQLite handle: prepared once, the order list read, then each order's items.
    // Answers the values read (so none of it is optimised away).
    double consultasDiretas()
    {
        if (!diretas_[0]) {
            standin::erpdb::Connection *c = standin::erpdb::connectionOf(db_);
            const QString sqls[2] = {pedido_->sqlText(), itens_->sqlText()};
            for (int i = 0; i < 2; ++i) {
                const QByteArray sql = standin::erpdb::rewrite(sqls[i], *c).sql.toUtf8();
                if (sqlite3_prepare_v2(c->handle(), sql.constData(), int(sql.size()), &diretas_[i], nullptr)
                    != SQLITE_OK)
                    std::abort();
            }
        }
        sqlite3_stmt *pedidos = diretas_[0], *itens = diretas_[1];
        double soma = 0;
        sqlite3_reset(pedidos);
        sqlite3_bind_int(pedidos, sqlite3_bind_parameter_index(pedidos, ":CODIGO_EMPRESA"), 1);
        const int colsPedido = sqlite3_column_count(pedidos);
        std::vector<qint64> sequenciais;
        const int colSeq = [&] {
            for (int i = 0; i < colsPedido; ++i)
                if (qstrcmp(sqlite3_column_name(pedidos, i), "SEQUENCIAL_PEDIDO") == 0)
                    return i;
            std::abort();
        }();
        while (sqlite3_step(pedidos) == SQLITE_ROW) {
            for (int i = 0; i < colsPedido; ++i)
                soma += double(sqlite3_column_bytes(pedidos, i)) + sqlite3_column_double(pedidos, i);
            sequenciais.push_back(sqlite3_column_int64(pedidos, colSeq));
        }
        const int colsItem = sqlite3_column_count(itens);
        for (qint64 seq : sequenciais) {
            sqlite3_reset(itens);
            sqlite3_bind_int(itens, sqlite3_bind_parameter_index(itens, ":CODIGO_EMPRESA"), 1);
            sqlite3_bind_int64(itens, sqlite3_bind_parameter_index(itens, ":SEQUENCIAL_PEDIDO"), seq);
            while (sqlite3_step(itens) == SQLITE_ROW)
                for (int i = 0; i < colsItem; ++i)
                    soma += double(sqlite3_column_bytes(itens, i)) + sqlite3_column_double(itens, i);
        }
        return soma;
    }

    void fechaDiretas()
    {
        for (sqlite3_stmt *&s : diretas_) {
            sqlite3_finalize(s);
            s = nullptr;
        }
    }

private:
    QString conexao_;
    QSqlDatabase db_;
    std::unique_ptr<kv::Database> database_;
    std::unique_ptr<kv::Query> pedido_;
    std::unique_ptr<kv::Query> itens_;
    sqlite3_stmt *diretas_[2] = {nullptr, nullptr};
};

// The same bytes published as the writers publish: a hidden file written and
// synced, then given its name.
void publicaBruto(const QString &pasta, const QByteArray &bytes)
{
    kv::PublishedFile f(pasta, QStringLiteral("bruto"), QStringLiteral("bruto.txt"));
    f.write(bytes);
    f.publishNew([&](int n) { return QDir(pasta).filePath(QStringLiteral("bruto_%1.txt").arg(n)); }, 10);
}

void limpa(const QString &pasta)
{
    QDir d(pasta);
    for (const QString &f : d.entryList(QDir::Files | QDir::Hidden))
        d.remove(f);
}

// The route form's progress parts: a window with the panel, shown.
struct Tela {
    QWidget form;
    kv::ProgressPanel *painel = new kv::ProgressPanel(&form);
    Tela()
    {
        auto *l = new QVBoxLayout(&form);
        l->addWidget(painel);
        form.resize(800, 600);
        form.show();
        QApplication::processEvents();
    }
    routing::ProgressoRemessa progresso() { return {&form, painel, painel->bar(), painel->label()}; }
};

void BM_PathfindOrderFile(benchmark::State &state)
{
    const int n = int(state.range(0));
    kv::ScriptedDialogs dialogs;
    kv::DialogsScope scope(dialogs);
    QTemporaryDir pasta;
    Pedidos pedidos(n);
    Tela tela;

    // The bytes the writer gives.
    const QString primeiro = pedidos.gera(pasta.path(), tela.progresso());
    QFile f(primeiro);
    if (!f.open(QIODevice::ReadOnly)) {
        state.SkipWithError("the writer wrote no file");
        return;
    }
    const QByteArray bytes = f.readAll();
    f.close();
    limpa(pasta.path());

    Clock::duration escritor{}, direto{};
    double soma = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        pedidos.gera(pasta.path(), tela.progresso());
        const auto t1 = Clock::now();
        soma += pedidos.consultasDiretas();
        publicaBruto(pasta.path(), bytes);
        const auto t2 = Clock::now();
        state.PauseTiming();
        limpa(pasta.path()); // the next run takes the same names
        dialogs.clear();
        escritor += t1 - t0;
        direto += t2 - t1;
        state.ResumeTiming();
    }
    pedidos.fechaDiretas();
    benchmark::DoNotOptimize(soma);
    state.counters["bytes"] = double(bytes.size());
    state.counters["us_per_order"] =
        benchmark::Counter(double(std::chrono::duration_cast<std::chrono::microseconds>(escritor).count()) / n,
                           benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = direto.count() > 0 ? double(escritor.count()) / double(direto.count()) : 0.0;
}

void BM_PathfindOrderFileProgressPanel(benchmark::State &state)
{
    const int n = int(state.range(0));
    kv::ScriptedDialogs dialogs;
    kv::DialogsScope scope(dialogs);
    QTemporaryDir pasta;
    Pedidos pedidos(n);
    Tela tela;

    Clock::duration com{}, sem{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        pedidos.gera(pasta.path(), tela.progresso());
        const auto t1 = Clock::now();
        pedidos.gera(pasta.path(), routing::ProgressoRemessa{});
        const auto t2 = Clock::now();
        state.PauseTiming();
        limpa(pasta.path());
        dialogs.clear();
        com += t1 - t0;
        sem += t2 - t1;
        state.ResumeTiming();
    }
    state.counters["ratio"] = sem.count() > 0 ? double(com.count()) / double(sem.count()) : 0.0;
}

BENCHMARK(BM_PathfindOrderFile)->Arg(1000)->Arg(10000)->Iterations(2)->Repetitions(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PathfindOrderFileProgressPanel)->Arg(10000)->Iterations(2)->Repetitions(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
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
