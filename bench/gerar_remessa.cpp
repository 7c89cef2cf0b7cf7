// "&Gerar" of the route form on the Pathfind layout for N pending orders of
// three items each, all ticked: key list, customer, product and order files,
// the integration records and the search of the lists afterwards; against the
// same statements run raw on the same connection (every row read) plus
// writing the same bytes. Counters: "ratio" (form's time over the raw time)
// and "us_per_order"; the complexity fit over N shows how the time grows.
// Memory: "form_MiB" (resident with the pending list loaded), "peak_MiB" (its
// peak from "Selecionar Todos" to the end of "&Gerar") and "memory_ratio"
// (the peak over the form alone).
#include "bench/support/BenchSupport.h"
#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"
#include "routing/route_planning/ConsultasRemessa.h"
#include "routing/route_planning/U_IntegracaoPedidosRoteirizacao.h"

#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

namespace {

using bench::Clock;
using bench::exige;
using bench::leTudo;
const QDate kHoje = bench::PedidosDemo::hoje();
const int kEmpresa = bench::PedidosDemo::empresa();

// The demo database with n more pending orders of the Pathfind company.
class Cenario {
public:
    explicit Cenario(int n) : pedidos_(n, 3), db_(pedidos_.db())
    {
        form_ = std::make_unique<TF_IntegracaoPedidosRoteirizacao>();
        form_->FormShow();
    }

    ~Cenario() { form_.reset(); }

    // Orders back to pending, no file left, every order listed and ticked.
    void prepara(kv::ScriptedDialogs &dialogs)
    {
        localiza();
        seleciona(dialogs);
    }
    // Orders back to pending, no file left, every order listed.
    void localiza()
    {
        pedidos_.exec(QStringLiteral("DELETE FROM KARVO_VEN.PEDIDO_INTEGRACAO"));
        const QDir pasta(pedidos_.pasta());
        for (const QString &f : pasta.entryList(QDir::Files))
            QFile::remove(pasta.filePath(f));
        form_->B_LocalizarClick();
    }
    // "Selecionar Todos", and "&Gerar"'s question answered.
    void seleciona(kv::ScriptedDialogs &dialogs)
    {
        form_->b_SelecionarTodosClick();
        dialogs.clear();
        dialogs.answer(kv::DialogResult::Yes);
    }

    void gera() { form_->B_GerarClick(); }

    // The bytes the generation wrote, file by file.
    std::vector<QByteArray> bytes() const
    {
        std::vector<QByteArray> r;
        const QDir pasta(pedidos_.pasta());
        for (const QString &nome : pasta.entryList(QDir::Files, QDir::Name)) {
            QFile f(pasta.filePath(nome));
            if (f.open(QIODevice::ReadOnly))
                r.push_back(f.readAll());
        }
        return r;
    }

    int pedidos() const { return form_->Q_Pedidos->recordCount(); }
    int gravados() const
    {
        QSqlQuery q(db_);
        q.exec(QStringLiteral("SELECT COUNT(*) FROM KARVO_VEN.PEDIDO_INTEGRACAO"));
        return q.next() ? q.value(0).toInt() : -1;
    }

    // The same statements run raw, then the same bytes written.
    void bruto(const std::vector<QByteArray> &arquivos)
    {
        using routing::ConsultaRemessa;
        QSqlQuery q(db_);
        // Key list 1.
        exige(q.exec(QStringLiteral("DELETE KARVO.CLAUSULA_IN WHERE CHAVE = 1")), q);
        QSqlQuery chave(db_);
        exige(chave.prepare(QStringLiteral("INSERT INTO KARVO.CLAUSULA_IN (CHAVE, NUMERO) VALUES (1, :N)")), chave);
        QSqlQuery lista(db_);
        exige(lista.exec(QStringLiteral("SELECT SEQUENCIAL_PEDIDO FROM KARVO_VEN.PEDIDO WHERE CODIGO_EMPRESA = %1")
                             .arg(kEmpresa)),
              lista);
        std::vector<double> numeros;
        while (lista.next())
            numeros.push_back(lista.value(0).toDouble());
        for (double n : numeros) {
            chave.bindValue(QStringLiteral(":N"), n);
            exige(chave.exec(), chave);
        }
        // The files' queries.
        for (ConsultaRemessa c : {ConsultaRemessa::RemessaCliente, ConsultaRemessa::RemessaProduto}) {
            QSqlQuery s(db_);
            exige(s.prepare(routing::sqlConsulta(c).join(QLatin1Char('\n'))), s);
            s.bindValue(QStringLiteral(":CODIGO_EMPRESA"), kEmpresa);
            exige(s.exec(), s);
            benchmark::DoNotOptimize(leTudo(s));
        }
        QSqlQuery pedido(db_);
        exige(pedido.prepare(routing::sqlConsulta(ConsultaRemessa::RemessaPedido).join(QLatin1Char('\n'))), pedido);
        pedido.bindValue(QStringLiteral(":CODIGO_EMPRESA"), kEmpresa);
        exige(pedido.exec(), pedido);
        QSqlQuery itens(db_);
        exige(itens.prepare(routing::sqlConsulta(ConsultaRemessa::RemessaItensPedido).join(QLatin1Char('\n'))), itens);
        const int colunasPedido = pedido.record().count();
        while (pedido.next()) {
            for (int c = 0; c < colunasPedido; ++c)
                benchmark::DoNotOptimize(pedido.value(c).toString());
            itens.bindValue(QStringLiteral(":CODIGO_EMPRESA"), kEmpresa);
            itens.bindValue(QStringLiteral(":SEQUENCIAL_PEDIDO"), pedido.value(QStringLiteral("SEQUENCIAL_PEDIDO")));
            exige(itens.exec(), itens);
            benchmark::DoNotOptimize(leTudo(itens));
        }
        // The bytes.
        for (size_t i = 0; i < arquivos.size(); ++i) {
            QFile f(QDir(pedidos_.pasta()).filePath(QStringLiteral("bruto-%1.txt").arg(i)));
            if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(arquivos[i]) != arquivos[i].size())
                std::abort();
        }
        // The records, in one transaction.
        db_.transaction();
        QSqlQuery seq(db_);
        exige(seq.prepare(QStringLiteral("SELECT KARVO_VEN.SQ_PEDIDO_INTEGRACAO.NEXTVAL FROM DUAL")), seq);
        QSqlQuery bloco(db_);
        exige(bloco.prepare(form_->Q_AtualizaPedidoIntegracao->sqlText()), bloco);
        for (double n : numeros) {
            exige(seq.exec() && seq.next(), seq);
            bloco.bindValue(QStringLiteral(":ID_PEDIDO_INTEGRACAO"), seq.value(0));
            bloco.bindValue(QStringLiteral(":SEQUENCIAL_PEDIDO"), n);
            bloco.bindValue(QStringLiteral(":SITUACAO_PEDIDO"), QStringLiteral("A"));
            bloco.bindValue(QStringLiteral(":SITUACAO_INTEGRACAO"), QStringLiteral("E"));
            bloco.bindValue(QStringLiteral(":NOME_ARQUIVO"), QStringLiteral("REMESSA_PEDIDO-15-03-2024.txt"));
            exige(bloco.exec(), bloco);
        }
        db_.commit();
        // The pending list searched again.
        QSqlQuery pendentes(db_);
        exige(pendentes.prepare(TF_IntegracaoPedidosRoteirizacao::sqlPedidos(
                                    TF_IntegracaoPedidosRoteirizacao::ListaPedidos::Pendentes)
                                    .join(QLatin1Char('\n'))),
              pendentes);
        pendentes.bindValue(QStringLiteral(":CODIGO_EMPRESA"), kEmpresa);
        pendentes.bindValue(QStringLiteral(":DATA_INICIAL"), kHoje.addDays(-30).startOfDay());
        pendentes.bindValue(QStringLiteral(":DATA_FINAL"), kHoje.startOfDay());
        exige(pendentes.exec(), pendentes);
        benchmark::DoNotOptimize(leTudo(pendentes));
        pedidos_.exec(QStringLiteral("DELETE FROM KARVO_VEN.PEDIDO_INTEGRACAO"));
    }

private:
    bench::PedidosDemo pedidos_;
    QSqlDatabase &db_;
    std::unique_ptr<TF_IntegracaoPedidosRoteirizacao> form_;
};

void BM_GerarPathfind(benchmark::State &state)
{
    const int n = int(state.range(0));
    kv::ScriptedDialogs dialogs;
    kv::DialogsScope scope(dialogs);
    Cenario cenario(n);

    Clock::duration form{}, raw{};
    double memoriaForm = 0, pico = 0;
    for (auto _ : state) {
        state.PauseTiming();
        cenario.localiza();
        bench::reiniciaPico();
        memoriaForm = std::max(memoriaForm, bench::memoriaMiB());
        cenario.seleciona(dialogs);
        if (cenario.pedidos() != n) {
            state.SkipWithError("the pending list does not hold every order");
            return;
        }
        state.ResumeTiming();
        const auto t0 = Clock::now();
        cenario.gera();
        const auto t1 = Clock::now();
        state.PauseTiming();
        pico = std::max(pico, bench::picoMiB());
        if (cenario.gravados() != n) {
            state.SkipWithError("not every order was recorded");
            return;
        }
        const std::vector<QByteArray> arquivos = cenario.bytes();
        cenario.prepara(dialogs);
        const auto t2 = Clock::now();
        cenario.bruto(arquivos);
        const auto t3 = Clock::now();
        form += t1 - t0;
        raw += t3 - t2;
        state.ResumeTiming();
    }
    state.SetComplexityN(n);
    state.counters["ratio"] = bench::ratio(form, raw);
    state.counters["form_MiB"] = memoriaForm;
    state.counters["peak_MiB"] = pico;
    state.counters["memory_ratio"] = memoriaForm > 0 ? pico / memoriaForm : 0.0;
    state.counters["us_per_order"] =
        double(std::chrono::duration_cast<std::chrono::microseconds>(form).count()) / double(state.iterations()) / n;
}

BENCHMARK(BM_GerarPathfind)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2)
    ->Complexity(benchmark::oN);

} // namespace

int main(int argc, char **argv)
{
    return bench::run(argc, argv);
}
