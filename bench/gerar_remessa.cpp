// "&Gerar" of the route form on the Pathfind layout for N pending orders of
// three items each, all ticked: key list, customer, product and order files,
// the integration records and the search of the lists afterwards; against the
// same statements run raw on the same connection (every row read) plus
// writing the same bytes. Counters: "ratio" (form's time over the raw time)
// and "us_per_order"; the complexity fit over N shows how the time grows.
#include "platform/core/Settings.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/GridView.h"
#include "routing/route_planning/ConsultasRemessa.h"
#include "routing/route_planning/U_IntegracaoPedidosRoteirizacao.h"
#include "standin/erpdb/Builder.h"
#include "standin/erpdb/ErpDb.h"
#include "standin/erpdb/demo/DemoData.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace demo = standin::erpdb::demo;

namespace {

using Clock = std::chrono::steady_clock;
const QDate kHoje(2024, 3, 15);
constexpr int kEmpresa = demo::kEmpresaPathfind;

void exige(bool ok, QSqlQuery &q)
{
    if (!ok) {
        std::fprintf(stderr, "%s\n", q.lastError().text().toUtf8().constData());
        std::abort();
    }
}

// Reads every column of every row.
qint64 leTudo(QSqlQuery &q)
{
    qint64 soma = 0;
    const int colunas = q.record().count();
    while (q.next())
        for (int c = 0; c < colunas; ++c)
            soma += q.value(c).toString().size();
    return soma;
}

// The demo database with n more pending orders of the Pathfind company.
class Cenario {
public:
    explicit Cenario(int n) : conexao_(QStringLiteral("bench-gerar-%1").arg(n))
    {
        db_ = standin::erpdb::open(conexao_, QStringLiteral(":memory:"));
        standin::erpdb::setServerTime(db_, QDateTime(kHoje, QTime(10, 30)));
        demo::build(db_, kHoje, pasta_.path());
        standin::erpdb::Builder b(db_);
        // The demo's own pending orders are left out: only the n of the run count.
        b.exec(QStringLiteral("DELETE FROM KARVO_VEN.PEDIDO WHERE CODIGO_EMPRESA = %1").arg(kEmpresa));
        const QDateTime dia = kHoje.addDays(-2).startOfDay();
        for (int i = 1; i <= n; ++i) {
            const int numero = 100000 + i;
            b.insert(QStringLiteral("KARVO_VEN.PEDIDO"),
                     {{"SEQUENCIAL_PEDIDO", numero},
                      {"NUMERO_PEDIDO", numero},
                      {"CODIGO_EMPRESA", kEmpresa},
                      {"CODIGO_CLIENTE", i % 2 ? demo::kClienteAtacado : demo::kClienteVarejo},
                      {"CODIGO_REPRESENTANTE", 1 + i % 2},
                      {"SEQUENCIAL_CATEGORIA_PEDIDO", 2},
                      {"FECHADO", 1},
                      {"SITUACAO", demo::kSituacaoRoteirizar},
                      {"DATA_EMISSAO", dia},
                      {"DATA_FATURAMENTO", dia},
                      {"DATA_ENTREGA", dia}});
            for (int item = 1; item <= 3; ++item)
                b.insert(QStringLiteral("KARVO_VEN.ITEM_PEDIDO"), {{"SEQUENCIAL_PEDIDO", numero},
                                                                   {"SEQUENCIAL_ITEM", item},
                                                                   {"CODIGO_PRODUTO", item},
                                                                   {"QUANTIDADE", 2 + item},
                                                                   {"EXPEDIDO", 0},
                                                                   {"TIPO_UNIDADE_MEDIDA", item == 3 ? "K" : "U"},
                                                                   {"VALOR_UNITARIO", 10.5 * item}});
        }
        b.exec(QStringLiteral("BEGIN KARVO.PKG_KARVO.SET_EMPRESA(%1); END;").arg(kEmpresa));
        database_ = std::make_unique<kv::Database>(QStringLiteral("Data_Base"));
        database_->attach(conexao_);
        form_ = std::make_unique<TF_IntegracaoPedidosRoteirizacao>();
        form_->FormShow();
    }

    ~Cenario()
    {
        form_.reset();
        database_.reset();
        db_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(conexao_);
    }

    // Orders back to pending, no file left, every order listed and ticked.
    void prepara(kv::ScriptedDialogs &dialogs)
    {
        standin::erpdb::Builder(db_).exec(QStringLiteral("DELETE FROM KARVO_VEN.PEDIDO_INTEGRACAO"));
        for (const QString &f : QDir(pasta_.path()).entryList(QDir::Files))
            QFile::remove(QDir(pasta_.path()).filePath(f));
        form_->B_LocalizarClick();
        form_->b_SelecionarTodosClick();
        dialogs.clear();
        dialogs.answer(kv::DialogResult::Yes);
    }

    void gera() { form_->B_GerarClick(); }

    // The bytes the generation wrote, file by file.
    std::vector<QByteArray> bytes() const
    {
        std::vector<QByteArray> r;
        for (const QString &nome : QDir(pasta_.path()).entryList(QDir::Files, QDir::Name)) {
            QFile f(QDir(pasta_.path()).filePath(nome));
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
            QFile f(QDir(pasta_.path()).filePath(QStringLiteral("bruto-%1.txt").arg(i)));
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
        standin::erpdb::Builder(db_).exec(QStringLiteral("DELETE FROM KARVO_VEN.PEDIDO_INTEGRACAO"));
    }

private:
    QTemporaryDir pasta_;
    QString conexao_;
    QSqlDatabase db_;
    std::unique_ptr<kv::Database> database_;
    std::unique_ptr<TF_IntegracaoPedidosRoteirizacao> form_;
};

void BM_GerarPathfind(benchmark::State &state)
{
    const int n = int(state.range(0));
    kv::ScriptedDialogs dialogs;
    kv::DialogsScope scope(dialogs);
    Cenario cenario(n);

    Clock::duration form{}, raw{};
    for (auto _ : state) {
        state.PauseTiming();
        cenario.prepara(dialogs);
        if (cenario.pedidos() != n) {
            state.SkipWithError("the pending list does not hold every order");
            return;
        }
        state.ResumeTiming();
        const auto t0 = Clock::now();
        cenario.gera();
        const auto t1 = Clock::now();
        state.PauseTiming();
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
    state.counters["ratio"] = raw.count() > 0 ? double(form.count()) / double(raw.count()) : 0.0;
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
