// Start-up of the host with the routing plug-in, a process started per run:
// from starting the host (erp_host routing on a demo database) to the route
// form shown, against a process that shows an empty Qt window (this program
// with --janela-vazia), both on the offscreen platform. Each shows its window,
// writes "Shown: <name>" once what the showing queued has run, and closes it.
// Counters: "ratio" (the host's time over the empty window's), "host_ms" and
// "empty_ms" (means per run).
#include "bench/support/BenchSupport.h"
#include "standin/erpdb/ErpDb.h"
#include "standin/erpdb/demo/DemoData.h"
#include "standin/host/Host.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <cstring>

namespace demo = standin::erpdb::demo;

namespace {

using bench::Clock;
const char kJanelaVazia[] = "--janela-vazia";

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

void BM_InicioRoteirizacao(benchmark::State &state)
{
    // The demo database the host opens, on the Pathfind company.
    QTemporaryDir pasta;
    const QString banco = QDir(pasta.path()).filePath(QStringLiteral("erp.db"));
    {
        QSqlDatabase db = standin::erpdb::open(QStringLiteral("bench-inicio"), banco);
        demo::build(db, QDate::currentDate(), pasta.path());
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench-inicio"));
    const QString dir = QCoreApplication::applicationDirPath();
    const QStringList host{QDir(dir).filePath(QStringLiteral("../erp_host")),
                           QStringLiteral("routing"),
                           QStringLiteral("--database"),
                           banco,
                           QStringLiteral("--company"),
                           QString::number(demo::kEmpresaPathfind),
                           QStringLiteral("--until-shown")};
    const QStringList vazia{QCoreApplication::applicationFilePath(), QString::fromLatin1(kJanelaVazia)};

    Clock::duration tHost{}, tVazia{};
    int n = 0;
    for (auto _ : state) {
        QString nomeHost, nomeVazia;
        // Alternating which goes first, so neither always finds the caches warm.
        std::optional<Clock::duration> a, b;
        if (n % 2) {
            a = ateMostrar(host, nomeHost);
            b = ateMostrar(vazia, nomeVazia);
        } else {
            b = ateMostrar(vazia, nomeVazia);
            a = ateMostrar(host, nomeHost);
        }
        if (!a || !b || nomeHost != QLatin1String("F_IntegracaoPedidosRoteirizacao")) {
            state.SkipWithError("the host did not show the route form");
            return;
        }
        tHost += *a;
        tVazia += *b;
        ++n;
    }
    const auto ms = [n](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count() / n; };
    state.counters["host_ms"] = ms(tHost);
    state.counters["empty_ms"] = ms(tVazia);
    state.counters["ratio"] = bench::ratio(tHost, tVazia);
}

BENCHMARK(BM_InicioRoteirizacao)->Iterations(6)->Unit(benchmark::kMillisecond);

// An empty window shown, then closed as the host's form is.
int janelaVazia(int argc, char **argv)
{
    QApplication app(argc, argv);
    standin::host::closeWhenShown(QString());
    QWidget janela;
    janela.setObjectName(QStringLiteral("JanelaVazia"));
    janela.resize(800, 600);
    janela.show();
    return app.exec();
}

} // namespace

int main(int argc, char **argv)
{
    return bench::run(
        argc, argv,
        [](int argc, char **argv) -> std::optional<int> {
            for (int i = 1; i < argc; ++i)
                if (std::strcmp(argv[i], kJanelaVazia) == 0)
                    return janelaVazia(argc, argv);
            return std::nullopt;
        },
        3);
}
