// Start-up of the host with each plug-in, a process started per run: from
// starting the host (erp_host routing|sales on a demo database) to the
// plug-in's form shown, against two yardsticks on the offscreen platform:
// bench_janela_dados (Qt Widgets and Qt SQL only: opens the same database file,
// reads a few orders into a grid and shows it) and bench_janela_minima (Qt
// Widgets only, an empty QMainWindow). Each writes "Shown: <name>" once what
// the showing queued has run, and closes its window. Counters: "ratio",
// "wall_ratio" (bench::Comparacao, pair by pair against the data window: each
// process's CPU time from start to end, all threads; the elapsed time to
// "Shown"), "minimal_ratio" and "minimal_wall_ratio" (the same against the
// empty window), "host_ms", "data_window_ms", "minimal_ms" (medians of the
// elapsed time to "Shown").
#include "bench/support/BenchSupport.h"
#include "standin/erpdb/ErpDb.h"
#include "standin/erpdb/demo/DemoData.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <vector>

namespace demo = standin::erpdb::demo;

namespace {

using bench::Clock;

// The CPU time of the children ended and waited for so far (all their threads).
bench::CpuClock::duration cpuFilhos()
{
    rusage r{};
    getrusage(RUSAGE_CHILDREN, &r);
    const auto us = [](const timeval &t) {
        return std::chrono::seconds(t.tv_sec) + std::chrono::microseconds(t.tv_usec);
    };
    return us(r.ru_utime) + us(r.ru_stime);
}

// A run of the program: the time from its start to its "Shown: " line
// (`parede`) and its CPU time from start to end (`cpu`); the name it gave.
std::optional<bench::Tempo> ateMostrar(const QStringList &comando, QString &nome)
{
    QProcess p;
    p.setStandardErrorFile(QProcess::nullDevice());
    const auto cpu0 = cpuFilhos();
    const auto t0 = Clock::now();
    p.start(comando.first(), comando.mid(1));
    QByteArray saida;
    std::optional<Clock::duration> tempo;
    while (!tempo && p.waitForReadyRead(60000)) {
        saida += p.readAllStandardOutput();
        const qsizetype i = saida.indexOf("Shown: ");
        const qsizetype fim = i < 0 ? -1 : saida.indexOf('\n', i);
        if (fim >= 0) {
            tempo = Clock::now() - t0;
            nome = QString::fromUtf8(saida.mid(i + 7, fim - i - 7)).trimmed();
        }
    }
    if (!tempo || !p.waitForFinished(60000) || p.exitCode() != 0)
        return std::nullopt;
    bench::Tempo t;
    t.parede = *tempo;
    t.cpu = cpuFilhos() - cpu0;
    return t;
}

// The host on a demo database of its own, showing `plugin`'s form (named `forma`).
void inicio(benchmark::State &state, const QString &plugin, const QString &forma)
{
    QTemporaryDir pasta;
    const QString banco = QDir(pasta.path()).filePath(QStringLiteral("erp.db"));
    {
        QSqlDatabase db = standin::erpdb::open(QStringLiteral("bench-inicio"), banco);
        demo::build(db, QDate::currentDate(), pasta.path());
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench-inicio"));
    const QDir dir(QCoreApplication::applicationDirPath());
    const QStringList host{dir.filePath(QStringLiteral("../erp_host")),
                           plugin,
                           QStringLiteral("--database"),
                           banco,
                           QStringLiteral("--company"),
                           QString::number(demo::kEmpresaPathfind),
                           QStringLiteral("--until-shown")};
    const QStringList minima{dir.filePath(QStringLiteral("bench_janela_minima"))};
    const QStringList dados{dir.filePath(QStringLiteral("bench_janela_dados")), banco,
                            QString::number(demo::kEmpresaPathfind)};

    // The host against each yardstick, pair by pair; the host next to the data
    // window in every run, the order turned run by run.
    bench::Comparacao contraDados, contraMinima;
    std::vector<double> msHost, msDados, msMinima;
    int vez = 0;
    for (auto _ : state) {
        QString nomeHost, nomeDados, nomeMinima;
        std::optional<bench::Tempo> h, d, m;
        const auto host_ = [&] { h = ateMostrar(host, nomeHost); };
        const auto dados_ = [&] { d = ateMostrar(dados, nomeDados); };
        if (vez % 2) {
            bench::alterna(vez, host_, dados_);
            m = ateMostrar(minima, nomeMinima);
        } else {
            m = ateMostrar(minima, nomeMinima);
            bench::alterna(vez, host_, dados_);
        }
        ++vez;
        if (!h || !d || !m || nomeHost != forma || nomeDados != QLatin1String("JanelaDados")
            || nomeMinima != QLatin1String("JanelaMinima")) {
            state.SkipWithError(qPrintable(QStringLiteral("the host showed \"%1\", the yardsticks \"%2\", \"%3\"")
                                               .arg(nomeHost, nomeDados, nomeMinima)));
            return;
        }
        contraDados.adiciona(*h, *d);
        contraMinima.adiciona(*h, *m);
        const auto ms = [](const bench::Tempo &t) {
            return std::chrono::duration<double, std::milli>(t.parede).count();
        };
        msHost.push_back(ms(*h));
        msDados.push_back(ms(*d));
        msMinima.push_back(ms(*m));
    }
    contraDados.publica(state);
    state.counters["minimal_ratio"] = contraMinima.razaoCpu();
    state.counters["minimal_wall_ratio"] = contraMinima.razaoParede();
    state.counters["host_ms"] = bench::mediana(msHost);
    state.counters["data_window_ms"] = bench::mediana(msDados);
    state.counters["minimal_ms"] = bench::mediana(msMinima);
}

void BM_InicioRoteirizacao(benchmark::State &state)
{
    inicio(state, QStringLiteral("routing"), QStringLiteral("F_IntegracaoPedidosRoteirizacao"));
}

void BM_InicioParamVendas(benchmark::State &state)
{
    inicio(state, QStringLiteral("sales"), QStringLiteral("F_ParametrosVenda"));
}

BENCHMARK(BM_InicioRoteirizacao)->Iterations(6)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InicioParamVendas)->Iterations(6)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return bench::run(argc, argv, {}, 3);
}
