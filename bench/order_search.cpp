// "&Localizar" of the route form on its three order lists (pending,
// inconsistent, sent), the form shown, over N closed orders of five items of
// one company: against the same statements run raw in the same run, as the
// database stand-in translates them, prepared once on its SQLite handle, every
// column of every row read. Of the N orders a tenth are blocked at SEFAZ and a
// tenth already sent, so each list has rows to load.
// Each timed run is the first search of a form just made and shown (cold: its
// lists never held rows), the heap as the runs before left it (nothing
// trimmed); then a second search on the same form (warm). The form and the raw
// statements take turns run by run.
// Counters: "ratio", "thread_ratio", "wall_ratio" (bench::Comparacao: the cold
// search over the raw statements, process CPU, pair by pair), "warm_ratio" and
// "warm_thread_ratio", "rows" (of the three lists) and "text_bytes" (the bytes
// of their texts, the same on both sides). Memory, first and in processes of
// their own: the resident memory of a form with the lists closed
// ("base_MiB"), its peak during its first search ("peak_MiB"), and the peak
// during the raw statements ("raw_peak_MiB").
#include "bench/support/BenchSupport.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"
#include "routing/route_planning/U_IntegracaoPedidosRoteirizacao.h"

#include <QApplication>

#include <array>
#include <string>

#include <benchmark/benchmark.h>

namespace {

using bench::Clock;
using Lista = TF_IntegracaoPedidosRoteirizacao::ListaPedidos;

// The demo database with n orders, a tenth blocked at SEFAZ and a tenth sent,
// and the route form shown on the Pathfind company.
class Busca {
public:
    explicit Busca(int n) : pedidos_(n, 5)
    {
        const int primeiro = bench::PedidosDemo::primeiroPedido();
        pedidos_.exec(QStringLiteral("UPDATE KARVO_VEN.PEDIDO SET SITUACAO_SINTEGRA = 'B'"
                                     " WHERE MOD(SEQUENCIAL_PEDIDO - %1, 10) = 1")
                          .arg(primeiro));
        pedidos_.exec(QStringLiteral("INSERT INTO KARVO_VEN.PEDIDO_INTEGRACAO"
                                     " (ID_PEDIDO_INTEGRACAO, SEQUENCIAL_PEDIDO, SITUACAO_PEDIDO,"
                                     "  SITUACAO_INTEGRACAO, NOME_ARQUIVO)"
                                     " SELECT SEQUENCIAL_PEDIDO, SEQUENCIAL_PEDIDO, 'A', 'E',"
                                     "        'REMESSA_PEDIDO-13-03-2024.txt'"
                                     "   FROM KARVO_VEN.PEDIDO"
                                     "  WHERE CODIGO_EMPRESA = %1 AND MOD(SEQUENCIAL_PEDIDO - %2, 10) = 0")
                          .arg(bench::PedidosDemo::empresa())
                          .arg(primeiro));
        novoForm();
        for (Lista l : {Lista::Pendentes, Lista::Inconsistentes, Lista::Enviados})
            diretos_.push_back(std::make_unique<bench::Direto>(
                pedidos_.db(), TF_IntegracaoPedidosRoteirizacao::sqlPedidos(l).join(QLatin1Char('\n'))));
        retorno_ = std::make_unique<bench::Direto>(pedidos_.db(), form_->qryRetorno->sqlText());
    }

    // A new route form, shown: its lists have never held rows.
    void novoForm()
    {
        form_.reset();
        QApplication::processEvents();
        form_ = std::make_unique<TF_IntegracaoPedidosRoteirizacao>();
        form_->resize(1000, 700);
        form_->show();
        QApplication::processEvents();
    }

    // "&Localizar" on each list's tab; the rows listed.
    int localiza()
    {
        int linhas = 0;
        const QWidget *abas[] = {form_->tabPedidoPendente, form_->tabPedidosInconsistente, form_->tabPedidoEnviado};
        for (int i = 0; i < 3; ++i) {
            form_->pgPedidos->setActivePage(const_cast<QWidget *>(abas[i]));
            form_->B_LocalizarClick();
            linhas += listas()[size_t(i)]->recordCount();
        }
        return linhas;
    }

    // The bytes of the texts of the three lists (UTF-8), as the raw side counts them.
    qint64 bytesForm()
    {
        qint64 total = 0;
        for (kv::Query *q : listas())
            for (int r = 0; r < q->recordCount(); ++r)
                for (int c = 0; c < q->fieldCount(); ++c) {
                    const kv::Variant v = q->valueAt(r, c);
                    if (v.isText())
                        total += v.toString().toUtf8().size();
                }
        return total;
    }

    // The same statements, raw: each list, then the route returns (as each search does).
    int direto()
    {
        const QDateTime de = form_->edtDataInicial->date().startOfDay();
        const QDateTime ate = form_->edtDataFinal->date().startOfDay();
        const qint64 empresa = bench::PedidosDemo::empresa();
        int linhas = 0;
        bytesDireto_ = 0;
        for (auto &d : diretos_) {
            d->bind("CODIGO_EMPRESA", empresa).bindData("DATA_INICIAL", de).bindData("DATA_FINAL", ate);
            linhas += d->executa();
            bytesDireto_ += d->bytesTexto();
            retorno_->bind("codigo_empresa", empresa).bindData("data_inicial", de).bindData("data_final", ate);
            retorno_->executa();
        }
        return linhas;
    }
    qint64 bytesDireto() const { return bytesDireto_; }

    double soma() const
    {
        double s = retorno_->soma();
        for (const auto &d : diretos_)
            s += d->soma();
        return s;
    }

private:
    std::array<kv::Query *, 3> listas()
    {
        return {form_->Q_Pedidos, form_->Q_PedidosInconsistente, form_->Q_PedidosEnviados};
    }

    bench::PedidosDemo pedidos_;
    std::unique_ptr<TF_IntegracaoPedidosRoteirizacao> form_;
    std::vector<std::unique_ptr<bench::Direto>> diretos_;
    std::unique_ptr<bench::Direto> retorno_;
    qint64 bytesDireto_ = 0;
};

// Memory, in a process of its own before anything else: a new form with its
// lists closed, then the peak of its first search ("form") or of the raw
// statements ("raw"). Arguments: the orders, the side.
bench::Valores memoria(const std::vector<std::string> &args)
{
    const int n = std::stoi(args.at(0));
    const bool form = args.at(1) == "form";
    kv::ScriptedDialogs dialogs;
    kv::DialogsScope scope(dialogs);
    Busca busca(n);
    busca.novoForm();
    const double base = bench::memoriaMiB();
    bench::PicoMemoria pico;
    const int linhas = form ? busca.localiza() : busca.direto();
    const double maximo = pico.fim();
    if (linhas == 0 || !dialogs.messages().empty())
        return {};
    if (form)
        return {{"base_MiB", base}, {"peak_MiB", maximo}};
    return {{"raw_peak_MiB", maximo}};
}
const bool memoriaRegistrada = bench::registraMedida("busca", memoria);

void BM_LocalizarPedidos(benchmark::State &state)
{
    const int n = int(state.range(0));
    if (!bench::publicaAParte(state, "busca", {std::to_string(n), "form"})
        || !bench::publicaAParte(state, "busca", {std::to_string(n), "raw"}))
        return;
    kv::ScriptedDialogs dialogs;
    kv::DialogsScope scope(dialogs);
    Busca busca(n);

    bench::Comparacao fria, quente;
    int linhas = 0;
    qint64 bytes = 0;
    int vez = 0;
    for (auto _ : state) {
        state.PauseTiming();
        bench::Tempo tForm, tRaw, tForm2, tRaw2;
        int diretas = 0;
        // Cold: the first search of a form just made.
        bench::alterna(
            vez,
            [&] {
                busca.novoForm();
                const bench::Cronometro t;
                linhas = busca.localiza();
                tForm = t.fim();
                bytes = busca.bytesForm();
            },
            [&] {
                const bench::Cronometro t;
                diretas = busca.direto();
                tRaw = t.fim();
            });
        if (diretas != linhas || busca.bytesDireto() != bytes || !dialogs.messages().empty()) {
            state.SkipWithError("the form did not list what the statements give");
            return;
        }
        fria.adiciona(tForm, tRaw);
        // Warm: the same form searching again (its lists' room is there from the first time).
        bench::alterna(
            vez++,
            [&] {
                const bench::Cronometro t;
                busca.localiza();
                tForm2 = t.fim();
            },
            [&] {
                const bench::Cronometro t;
                busca.direto();
                tRaw2 = t.fim();
            });
        quente.adiciona(tForm2, tRaw2);
        state.ResumeTiming();
    }
    benchmark::DoNotOptimize(busca.soma());
    state.counters["rows"] = linhas;
    state.counters["text_bytes"] = double(bytes);
    fria.publica(state);
    state.counters["warm_ratio"] = quente.razaoCpu();
    state.counters["warm_thread_ratio"] = quente.razaoThread();
}

BENCHMARK(BM_LocalizarPedidos)->Arg(1000)->Arg(10000)->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return bench::run(argc, argv, {}, 3);
}
