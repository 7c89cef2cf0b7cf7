// "&Localizar" of the route form on its three order lists (pending,
// inconsistent, sent), the form shown, over N closed orders of five items of
// one company: against the same statements run raw in the same run, as the
// database stand-in translates them, prepared once on its SQLite handle, every
// column of every row read. Of the N orders a tenth are blocked at SEFAZ and a
// tenth already sent, so each list has rows to load.
// Counters: "ratio" and "wall_ratio" (bench::Comparacao: the form's best CPU
// time over the raw one's, the elapsed totals' ratio), "rows" (of the three lists), the resident memory
// with the lists closed ("base_MiB") and its peak during the form's search
// ("peak_MiB") and during the raw one ("raw_peak_MiB").
#include "bench/support/BenchSupport.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"
#include "routing/route_planning/U_IntegracaoPedidosRoteirizacao.h"

#include <QApplication>

#include <array>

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
        form_.resize(1000, 700);
        form_.show();
        QApplication::processEvents();
        for (Lista l : {Lista::Pendentes, Lista::Inconsistentes, Lista::Enviados})
            diretos_.push_back(std::make_unique<bench::Direto>(
                pedidos_.db(), TF_IntegracaoPedidosRoteirizacao::sqlPedidos(l).join(QLatin1Char('\n'))));
        retorno_ = std::make_unique<bench::Direto>(pedidos_.db(), form_.qryRetorno->sqlText());
    }

    // The three lists closed: what the form holds before a search.
    void fecha()
    {
        for (kv::Query *q : listas())
            q->close();
        form_.qryRetorno->close();
        QApplication::processEvents();
    }

    // "&Localizar" on each list's tab; the rows listed.
    int localiza()
    {
        int linhas = 0;
        const QWidget *abas[] = {form_.tabPedidoPendente, form_.tabPedidosInconsistente, form_.tabPedidoEnviado};
        for (int i = 0; i < 3; ++i) {
            form_.pgPedidos->setActivePage(const_cast<QWidget *>(abas[i]));
            form_.B_LocalizarClick();
            linhas += listas()[size_t(i)]->recordCount();
        }
        return linhas;
    }

    // The same statements, raw: each list, then the route returns (as each search does).
    int direto()
    {
        const QDateTime de = form_.edtDataInicial->date().startOfDay();
        const QDateTime ate = form_.edtDataFinal->date().startOfDay();
        const qint64 empresa = bench::PedidosDemo::empresa();
        int linhas = 0;
        for (auto &d : diretos_) {
            d->bind("CODIGO_EMPRESA", empresa).bindData("DATA_INICIAL", de).bindData("DATA_FINAL", ate);
            linhas += d->executa();
            retorno_->bind("codigo_empresa", empresa).bindData("data_inicial", de).bindData("data_final", ate);
            retorno_->executa();
        }
        return linhas;
    }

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
        return {form_.Q_Pedidos, form_.Q_PedidosInconsistente, form_.Q_PedidosEnviados};
    }

    bench::PedidosDemo pedidos_;
    TF_IntegracaoPedidosRoteirizacao form_;
    std::vector<std::unique_ptr<bench::Direto>> diretos_;
    std::unique_ptr<bench::Direto> retorno_;
};

void BM_LocalizarPedidos(benchmark::State &state)
{
    const int n = int(state.range(0));
    kv::ScriptedDialogs dialogs;
    kv::DialogsScope scope(dialogs);
    Busca busca(n);

    bench::Comparacao comparacao;
    double base = 0, pico = 0, picoDireto = 0;
    int linhas = 0;
    for (auto _ : state) {
        state.PauseTiming();
        busca.fecha();
        bench::reiniciaPico();
        base = std::max(base, bench::memoriaMiB());
        state.ResumeTiming();
        const bench::Cronometro form;
        linhas = busca.localiza();
        const bench::Tempo tempoForm = form.fim();
        state.PauseTiming();
        pico = std::max(pico, bench::picoMiB());
        busca.fecha();
        bench::reiniciaPico();
        const bench::Cronometro raw;
        const int diretas = busca.direto();
        const bench::Tempo tempoRaw = raw.fim();
        picoDireto = std::max(picoDireto, bench::picoMiB());
        if (diretas != linhas || !dialogs.messages().empty()) {
            state.SkipWithError("the form did not list what the statements give");
            return;
        }
        comparacao.adiciona(tempoForm, tempoRaw);
        state.ResumeTiming();
    }
    benchmark::DoNotOptimize(busca.soma());
    state.counters["rows"] = linhas;
    comparacao.publica(state);
    state.counters["base_MiB"] = base;
    state.counters["peak_MiB"] = pico;
    state.counters["raw_peak_MiB"] = picoDireto;
}

BENCHMARK(BM_LocalizarPedidos)->Arg(1000)->Arg(10000)->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return bench::run(argc, argv, {}, 3);
}
