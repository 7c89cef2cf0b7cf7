// "&Processar Retorno" of the route form on a Pathfind route return of N
// orders in N / 20 routes (each with its route line, coordinates and a toll),
// against the same statements sent raw in the same run: the statements the
// import sent, with their values, from the stand-in's statement log, each text
// prepared once, in one transaction. The database is put back between runs.
// Each runs on a database in memory (/0) and in a file (/1, as the demo and a
// user run it). The import and the raw statements take turns run by run.
// Counters: "ratio", "thread_ratio", "wall_ratio" (bench::Comparacao: process
// CPU, pair by pair), "us_per_order" (elapsed) and "cpu_us_per_order" (the
// import's process CPU time), "statements"; memory, first and in a process of
// its own: "base_MiB" (resident before the import) and "peak_MiB" (its peak
// during the import, sampled).
#include "bench/support/BenchSupport.h"
#include "platform/ui/Dialogs.h"
#include "routing/route_planning/U_IntegracaoPedidosRoteirizacao.h"
#include "standin/erpdb/Builder.h"
#include "standin/erpdb/demo/DemoData.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSqlQuery>

#include <string>

#include <benchmark/benchmark.h>

namespace demo = standin::erpdb::demo;

namespace {

using bench::Clock;
constexpr int kPedidosPorRota = 20;

// Fixed-width line of a return file.
QByteArray linha(int tamanho, std::initializer_list<std::pair<int, QByteArray>> campos)
{
    QByteArray l(tamanho, ' ');
    for (const auto &[posicao, valor] : campos)
        l.replace(posicao - 1, valor.size(), valor);
    return l;
}

QByteArray placa(int rota)
{
    return QStringLiteral("BNC %1").arg(rota, 4, 10, QLatin1Char('0')).toLatin1();
}

// The demo database with n orders of the Pathfind company, a truck per route,
// the toll's expense type, trip category and the company's own supplier; the
// route form shown; the return file written.
class Retorno {
public:
    Retorno(int n, bench::Banco banco) : pedidos_(n, 1, banco)
    {
        standin::erpdb::Builder b(pedidos_.db());
        const int rotas = n / kPedidosPorRota;
        for (int r = 0; r < rotas; ++r)
            b.insert(QStringLiteral("KARVO_FRO.EQUIPAMENTO"), {{"CODIGO_EQUIPAMENTO", 1000 + r},
                                                               {"NUMERO_PLACA", placa(r)},
                                                               {"DESCRICAO", "TRUCK BAU REFRIGERADO"},
                                                               {"ATIVO_INATIVO", "A"},
                                                               {"CODIGO_PROPRIETARIO", 1}});
        b.insert(QStringLiteral("KARVO_FRO.TIPO_DESPESA"), {{"SEQUENCIAL_TIPO_DESPESA", 7},
                                                            {"DESCRICAO", "PEDAGIO"},
                                                            {"ID_GRUPO_DESPESA", 70},
                                                            {"NECESSITA_APROVACAO", 1}});
        b.insert(QStringLiteral("KARVO_FRO.CATEGORIA_VIAGEM"), {{"ID_CATEGORIA_VIAGEM", 5}, {"CODIGO", "ENT"}});
        pedidos_.exec(QStringLiteral("UPDATE KARVO_VEN.PARAMETROS SET ID_CATEGORIA_VIAGEM = 5,"
                                     " ID_TIPO_DESPESA_PEDAGIO = 7 WHERE CODIGO_EMPRESA = %1")
                          .arg(bench::PedidosDemo::empresa()));
        b.insert(QStringLiteral("KARVO_VEN.ENTIDADE"),
                 {{"ID_ENTIDADE", 900},
                  {"NOME", "PROPRIA"},
                  {"CPF_CNPJ", QStringLiteral("00.000.000/000%1-00").arg(bench::PedidosDemo::empresa())}});
        b.insert(QStringLiteral("KARVO_MAT.FORNECEDOR"), {{"CODIGO_FORNECEDOR", 77}, {"ID_ENTIDADE", 900}});

        // The return file: each route's header, its orders (loading positions
        // backwards) and its route line.
        QByteArray texto;
        for (int r = 0; r < rotas; ++r) {
            texto += linha(90, {{1, "HEADER"},
                                {8, placa(r)},
                                {25, QByteArray::number(kPedidosPorRota)},
                                {76, "187.4"},
                                {84, "23.5"}})
                     + "\r\n";
            for (int i = 0; i < kPedidosPorRota; ++i) {
                const int k = r * kPedidosPorRota + i;
                const int cliente = k % 2 ? demo::kClienteAtacado : demo::kClienteVarejo;
                texto += linha(90, {{8, placa(r)},
                                    {17, QByteArray::number(kPedidosPorRota - i)},
                                    {20, QByteArray::number(cliente)},
                                    {44, QByteArray::number(bench::PedidosDemo::primeiroPedido() + k)},
                                    {62, "-23.5489"},
                                    {73, "-46.6388"}})
                         + "\r\n";
            }
            texto += QByteArray("POLY \xB4") + "nvtnCnw~xGqAoBeCsD_@uAkBs@" + "\r\n";
        }
        arquivo_ = QDir(pedidos_.pasta()).filePath(QStringLiteral("RETORNO_PATHFIND.txt"));
        QFile f(arquivo_);
        if (!f.open(QIODevice::WriteOnly) || f.write(texto) != texto.size())
            std::abort();
        f.close();

        QSqlQuery q(pedidos_.db());
        bench::exige(q.exec(QStringLiteral("SELECT NVL(MAX(SEQUENCIAL_ROMANEIO), 0) FROM KARVO_VEN.ROMANEIO")), q);
        q.next();
        romaneios_ = q.value(0).toLongLong();
        bench::exige(
            q.exec(QStringLiteral("SELECT NVL(MAX(ID_RETORNO_ROTEIRIZADOR), 0) FROM KARVO_VEN.RETORNO_ROTEIRIZADOR")),
            q);
        q.next();
        retornos_ = q.value(0).toLongLong();

        form_.resize(1000, 700);
        form_.show();
        QApplication::processEvents();
    }

    // "&Processar Retorno" on the file; false unless the import reported success.
    bool importa(kv::ScriptedDialogs &dialogs)
    {
        dialogs.clear();
        dialogs.answer(kv::DialogResult::Yes);
        dialogs.answerFile(arquivo_);
        form_.B_ProcessarRetornoClick();
        return dialogs.last() && dialogs.last()->text == QLatin1String("Arquivo importado com sucesso!");
    }

    QSqlDatabase &db() { return pedidos_.db(); }

    // The orders linked to a load by the route returns.
    int vinculados()
    {
        QSqlQuery q(pedidos_.db());
        bench::exige(q.exec(QStringLiteral("SELECT COUNT(*) FROM KARVO_VEN.RETORNO_ROTEIRIZADOR_PEDIDO R"
                                           "  JOIN KARVO_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = R.SEQUENCIAL_PEDIDO"
                                           " WHERE P.SEQUENCIAL_ROMANEIO IS NOT NULL")),
                     q);
        return q.next() ? q.value(0).toInt() : -1;
    }

    // The database as before the import.
    void desfaz()
    {
        const QString r = QString::number(romaneios_), id = QString::number(retornos_);
        for (const QString &sql :
             {QStringLiteral("DELETE FROM KARVO_FRO.ITEM_LANCAMENTO_DESPESA WHERE SEQUENCIAL_CONTROLE IN"
                             " (SELECT SEQUENCIAL_CONTROLE FROM KARVO_FRO.LANCAMENTO_DESPESA"
                             "   WHERE SEQUENCIAL_ROMANEIO > %1)")
                  .arg(r),
              QStringLiteral("DELETE FROM KARVO_FRO.LANCAMENTO_DESPESA WHERE SEQUENCIAL_ROMANEIO > %1").arg(r),
              QStringLiteral("DELETE FROM KARVO_VEN.RETORNO_ROTEIRIZADOR_PEDIDO WHERE ID_RETORNO_ROTEIRIZADOR > %1")
                  .arg(id),
              QStringLiteral("DELETE FROM KARVO_VEN.RETORNO_ROTEIRIZADOR WHERE ID_RETORNO_ROTEIRIZADOR > %1").arg(id),
              QStringLiteral("UPDATE KARVO_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = NULL, USUARIO_INCLUSAO_ROMANEIO = NULL,"
                             " DATA_INCLUSAO_ROMANEIO = NULL, ORDEM_CARREGAMENTO = NULL WHERE SEQUENCIAL_ROMANEIO > %1")
                  .arg(r),
              QStringLiteral("DELETE FROM KARVO_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO > %1").arg(r)})
            pedidos_.exec(sql);
    }

private:
    bench::PedidosDemo pedidos_;
    TF_IntegracaoPedidosRoteirizacao form_;
    QString arquivo_;
    qint64 romaneios_ = 0;
    qint64 retornos_ = 0;
};

// Memory, in a process of its own before anything else: the import's peak
// (sampled) over the process as it stands before it. Arguments: the orders,
// and 1 for a database file.
bench::Valores memoria(const std::vector<std::string> &args)
{
    const int n = std::stoi(args.at(0));
    kv::ScriptedDialogs dialogs;
    kv::DialogsScope scope(dialogs);
    Retorno retorno(n, args.at(1) == "1" ? bench::Banco::Arquivo : bench::Banco::Memoria);
    const double base = bench::memoriaMiB();
    bench::PicoMemoria medida;
    const bool ok = retorno.importa(dialogs);
    const double pico = medida.fim();
    if (!ok || retorno.vinculados() != n)
        return {};
    return {{"base_MiB", base}, {"peak_MiB", pico}};
}
const bool memoriaRegistrada = bench::registraMedida("importa", memoria);

void BM_ImportaRetornoPathfind(benchmark::State &state)
{
    const int n = int(state.range(0));
    if (!bench::publicaAParte(state, "importa", {std::to_string(n), std::to_string(state.range(1))}))
        return;
    const auto banco = state.range(1) ? bench::Banco::Arquivo : bench::Banco::Memoria;
    kv::ScriptedDialogs dialogs;
    kv::DialogsScope scope(dialogs);
    Retorno retorno(n, banco);

    bool ok = false;
    // The statements of one import, for the raw runs.
    bench::Gravacao gravacao;
    gravacao.grava(retorno.db(), [&] { ok = retorno.importa(dialogs); });
    if (!ok || retorno.vinculados() != n) {
        state.SkipWithError("the import did not link every order");
        return;
    }
    retorno.desfaz();

    bench::Comparacao comparacao;
    int vez = 0;
    for (auto _ : state) {
        state.PauseTiming();
        bench::Tempo tempoForm, tempoRaw;
        int vinculados = 0, diretos = 0;
        bench::alterna(
            vez++,
            [&] {
                const bench::Cronometro form;
                ok = retorno.importa(dialogs);
                tempoForm = form.fim();
                vinculados = retorno.vinculados();
                retorno.desfaz();
            },
            [&] {
                const bench::Cronometro raw;
                gravacao.repete(retorno.db(), true);
                tempoRaw = raw.fim();
                diretos = retorno.vinculados();
                retorno.desfaz();
            });
        if (!ok || vinculados != n || diretos != n) {
            state.SkipWithError("an import did not link every order");
            return;
        }
        comparacao.adiciona(tempoForm, tempoRaw);
        state.ResumeTiming();
    }
    state.counters["statements"] = double(gravacao.comandos());
    state.counters["us_per_order"] =
        double(std::chrono::duration_cast<std::chrono::microseconds>(comparacao.trabalhoTotal()).count())
        / double(state.iterations()) / n;
    state.counters["cpu_us_per_order"] =
        double(std::chrono::duration_cast<std::chrono::microseconds>(comparacao.trabalhoCpu()).count())
        / double(state.iterations()) / n;
    comparacao.publica(state);
}

BENCHMARK(BM_ImportaRetornoPathfind)
    ->ArgNames({"orders", "file"})
    ->Args({1000, 0})
    ->Args({10000, 0})
    ->Args({30000, 0})
    ->Args({1000, 1})
    ->Args({10000, 1})
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return bench::run(argc, argv, {}, 3);
}
