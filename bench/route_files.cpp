// The Pathfind order file of N orders (five items each) written by its writer
// through the route form's progress panel, against the same work done raw in
// the same run: the same translated statements on the stand-in's own SQLite
// handle, prepared once, plus the same bytes written with the same fsync and
// publication (the raw side checks it read every order and published the same
// bytes). A second benchmark runs the writer with and without the progress
// panel of the real route form, shown with its order lists loaded.
// The two sides take turns run by run. Counters: "ratio", "thread_ratio" and
// "wall_ratio" (bench::Comparacao: the writer over the raw work, or with the
// panel over without, pair by pair, on process CPU, the benchmark thread's CPU
// and elapsed time), "us_per_order" (the writer's elapsed time).
#include "bench/support/BenchSupport.h"
#include "platform/core/PublishedFile.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Progress.h"
#include "routing/route_planning/ArquivoRemessa.h"
#include "routing/route_planning/ConsultasRemessa.h"
#include "routing/route_planning/U_ExportacaoPathFindPedidos.h"
#include "routing/route_planning/U_IntegracaoPedidosRoteirizacao.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <memory>

namespace {

// The demo database with n closed orders of five items, all chosen (key list 1).
class Pedidos {
public:
    explicit Pedidos(int n) : pedidos_(n, 5)
    {
        pedidos_.exec(QStringLiteral("INSERT INTO KARVO.CLAUSULA_IN (CHAVE, NUMERO)"
                                     " SELECT 1, SEQUENCIAL_PEDIDO FROM KARVO_VEN.PEDIDO WHERE CODIGO_EMPRESA = %1")
                          .arg(bench::PedidosDemo::empresa()));
        pedido_.reset(routing::criaConsulta(routing::ConsultaRemessa::RemessaPedido, nullptr));
        itens_.reset(routing::criaConsulta(routing::ConsultaRemessa::RemessaItensPedido, nullptr));
    }

    ~Pedidos()
    {
        pedido_.reset();
        itens_.reset();
    }

    // Writes the file into pasta; its local path.
    QString gera(const QString &pasta, const routing::ProgressoRemessa &progresso)
    {
        QString nome;
        GeraRemessaPedidosPathFind(pasta, bench::PedidosDemo::empresa(), *pedido_, nome, *itens_, progresso);
        return QDir(pasta).filePath(nome.section(QLatin1Char('/'), -1));
    }

    // The writer's two statements as the stand-in translates them, run on its
    // SQLite handle: prepared once, the order list read, then each order's items.
    // Answers the orders read.
    int consultasDiretas()
    {
        if (!diretoPedidos_) {
            diretoPedidos_ = std::make_unique<bench::Direto>(pedidos_.db(), pedido_->sqlText());
            diretoItens_ = std::make_unique<bench::Direto>(pedidos_.db(), itens_->sqlText());
        }
        const qint64 empresa = bench::PedidosDemo::empresa();
        std::vector<qint64> sequenciais;
        const int colSeq = diretoPedidos_->coluna("SEQUENCIAL_PEDIDO");
        diretoPedidos_->bind("CODIGO_EMPRESA", empresa).executa([&](sqlite3_stmt *s) {
            sequenciais.push_back(sqlite3_column_int64(s, colSeq));
        });
        for (qint64 seq : sequenciais)
            diretoItens_->bind("CODIGO_EMPRESA", empresa).bind("SEQUENCIAL_PEDIDO", seq).executa();
        return int(sequenciais.size());
    }

    double soma() const { return diretoPedidos_ ? diretoPedidos_->soma() + diretoItens_->soma() : 0; }

private:
    bench::PedidosDemo pedidos_;
    std::unique_ptr<kv::Query> pedido_;
    std::unique_ptr<kv::Query> itens_;
    std::unique_ptr<bench::Direto> diretoPedidos_, diretoItens_;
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

// The route form, shown, its three order lists searched (the rows a paced
// repaint of it draws), and its progress panel.
struct Tela {
    std::unique_ptr<TF_IntegracaoPedidosRoteirizacao> form = std::make_unique<TF_IntegracaoPedidosRoteirizacao>();
    Tela()
    {
        form->resize(1000, 700);
        form->show();
        QApplication::processEvents();
        for (QWidget *aba : {form->tabPedidoPendente, form->tabPedidosInconsistente, form->tabPedidoEnviado}) {
            form->pgPedidos->setActivePage(aba);
            form->B_LocalizarClick();
        }
        form->pgPedidos->setActivePage(form->tabPedidoPendente);
        QApplication::processEvents();
    }
    ~Tela() { form.reset(); }
    int linhas() const { return form->Q_Pedidos->recordCount(); }
    routing::ProgressoRemessa progresso()
    {
        return {form.get(), form->pnlProgressBar, form->cxProgressBar, form->cxLblProgressBar};
    }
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

    bench::Comparacao comparacao;
    int vez = 0;
    for (auto _ : state) {
        bench::Tempo tEscritor, tDireto;
        int lidos = 0;
        bench::alterna(
            vez++,
            [&] {
                const bench::Cronometro t;
                pedidos.gera(pasta.path(), tela.progresso());
                tEscritor = t.fim();
            },
            [&] {
                const bench::Cronometro t;
                lidos = pedidos.consultasDiretas();
                publicaBruto(pasta.path(), bytes);
                tDireto = t.fim();
            });
        state.PauseTiming();
        // Both sides did the same work: every order read, the same bytes published.
        const QStringList brutos = QDir(pasta.path()).entryList({QStringLiteral("bruto*")}, QDir::Files);
        QFile publicado(QDir(pasta.path()).filePath(brutos.value(0)));
        if (lidos != n || brutos.size() != 1 || !publicado.open(QIODevice::ReadOnly) || publicado.readAll() != bytes) {
            state.SkipWithError("the raw side did not read every order or publish the same bytes");
            return;
        }
        limpa(pasta.path()); // the next run takes the same names
        dialogs.clear();
        comparacao.adiciona(tEscritor, tDireto);
        state.ResumeTiming();
    }
    benchmark::DoNotOptimize(pedidos.soma());
    state.counters["bytes"] = double(bytes.size());
    state.counters["us_per_order"] = benchmark::Counter(
        double(std::chrono::duration_cast<std::chrono::microseconds>(comparacao.trabalhoTotal()).count()) / n,
        benchmark::Counter::kAvgIterations);
    comparacao.publica(state);
}

void BM_PathfindOrderFileProgressPanel(benchmark::State &state)
{
    const int n = int(state.range(0));
    kv::ScriptedDialogs dialogs;
    kv::DialogsScope scope(dialogs);
    QTemporaryDir pasta;
    Pedidos pedidos(n);
    Tela tela;
    if (tela.linhas() != n) {
        state.SkipWithError("the route form did not list the orders");
        return;
    }

    bench::Comparacao comparacao;
    int vez = 0;
    for (auto _ : state) {
        bench::Tempo tCom, tSem;
        bench::alterna(
            vez++,
            [&] {
                const bench::Cronometro t;
                pedidos.gera(pasta.path(), tela.progresso());
                tCom = t.fim();
                limpa(pasta.path());
            },
            [&] {
                const bench::Cronometro t;
                pedidos.gera(pasta.path(), routing::ProgressoRemessa{});
                tSem = t.fim();
                limpa(pasta.path());
            });
        state.PauseTiming();
        limpa(pasta.path());
        dialogs.clear();
        comparacao.adiciona(tCom, tSem);
        state.ResumeTiming();
    }
    comparacao.publica(state);
}

BENCHMARK(BM_PathfindOrderFile)->Arg(1000)->Arg(10000)->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PathfindOrderFileProgressPanel)->Arg(10000)->Iterations(2)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return bench::run(argc, argv, {}, 3);
}
