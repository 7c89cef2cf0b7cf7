// Start-up of the host with each plug-in, a process started per run: from
// starting the host (erp_host routing|sales on a demo database) to the
// plug-in's form shown, against the least Qt program that shows a main window
// (bench_janela_minima: Qt Widgets only, an empty QMainWindow), both on the
// offscreen platform, alternating. Each shows its window, writes
// "Shown: <name>" once what the showing queued has run, and closes it.
// Counters: "ratio" (the host's mean time over the minimal window's), "host_ms"
// and "minimal_ms" (means per run).
#include "bench/support/BenchSupport.h"
#include "standin/erpdb/ErpDb.h"
#include "standin/erpdb/demo/DemoData.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>

#include <benchmark/benchmark.h>

namespace demo = standin::erpdb::demo;

namespace {

using bench::Clock;

// The time from starting the program to its "Shown: " line; the name it gave.
std::optional<Clock::duration> ateMostrar(const QStringList &comando, QString &nome)
{
    QProcess p;
    p.setStandardErrorFile(QProcess::nullDevice());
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
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return std::nullopt;
    return tempo;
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

    Clock::duration tHost{}, tMinima{};
    int n = 0;
    for (auto _ : state) {
        QString nomeHost, nomeMinima;
        // Alternating which goes first, so neither always finds the caches warm.
        std::optional<Clock::duration> a, b;
        if (n % 2) {
            a = ateMostrar(host, nomeHost);
            b = ateMostrar(minima, nomeMinima);
        } else {
            b = ateMostrar(minima, nomeMinima);
            a = ateMostrar(host, nomeHost);
        }
        if (!a || !b || nomeHost != forma || nomeMinima != QLatin1String("JanelaMinima")) {
            state.SkipWithError(qPrintable(
                QStringLiteral("the host showed \"%1\", the minimal program \"%2\"").arg(nomeHost, nomeMinima)));
            return;
        }
        tHost += *a;
        tMinima += *b;
        ++n;
    }
    const auto ms = [n](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count() / n; };
    state.counters["host_ms"] = ms(tHost);
    state.counters["minimal_ms"] = ms(tMinima);
    state.counters["ratio"] = bench::ratio(tHost, tMinima);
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
