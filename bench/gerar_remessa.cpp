// "&Gerar" of the route form on the Pathfind layout for N pending orders of
// three items each, all ticked: key list, customer, product and order files,
// the integration records and the search of the lists afterwards; against the
// least raw work that gives the same result: the plain reads as the stand-in
// translates them, prepared once on its SQLite handle (every column of every
// row read as its type gives), the writes and the sequence through the
// stand-in (only it checks column sizes and has sequences), each text prepared
// once, in one transaction per step, the same bytes
// published as the product publishes them (hidden file, fsync, rename). The
// raw side checks it read the same orders and items and wrote the same bytes.
// Each runs on a database in memory (/0) and in a file (/1, as the demo and a
// user run it). The two sides take turns run by run. Counters: "ratio",
// "thread_ratio", "wall_ratio" (bench::Comparacao: process CPU, pair by pair),
// "us_per_order" (elapsed) and "cpu_us_per_order"; the complexity fit over N
// shows how the time grows. Memory, first and in a process of its own (sampled,
// nothing trimmed): "form_MiB" (resident with the pending list loaded),
// "peak_MiB" (the peak from "Selecionar Todos" to the end of "&Gerar") and
// "memory_ratio" (the peak over the form alone).
#include "bench/support/BenchSupport.h"
#include "platform/core/PublishedFile.h"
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
#include <sqlite3.h>

#include <algorithm>
#include <string>
#include <memory>

namespace {

using bench::Clock;
using bench::exige;
const QDate kHoje = bench::PedidosDemo::hoje();
const int kEmpresa = bench::PedidosDemo::empresa();

// The demo database with n more pending orders of the Pathfind company.
class Cenario {
public:
    Cenario(int n, bench::Banco banco) : pedidos_(n, 3, banco), db_(pedidos_.db())
    {
        saida_ = QDir(pedidos_.pasta()).filePath(QStringLiteral("saida"));
        QDir().mkpath(saida_);
        pedidos_.exec(
            QStringLiteral(
                "UPDATE KARVO_VEN.PARAMETROS SET CAMINHO_GRAVACAO_ARQUIVO_EXP = '%1' WHERE CODIGO_EMPRESA = %2")
                .arg(saida_)
                .arg(kEmpresa));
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
        limpaSaida();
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

    void limpaSaida()
    {
        const QDir pasta(saida_);
        for (const QString &f : pasta.entryList(QDir::Files | QDir::Hidden))
            QFile::remove(pasta.filePath(f));
    }

    // The files the generation wrote, by name.
    std::vector<std::pair<QString, QByteArray>> arquivos() const
    {
        std::vector<std::pair<QString, QByteArray>> r;
        const QDir pasta(saida_);
        for (const QString &nome : pasta.entryList(QDir::Files, QDir::Name)) {
            QFile f(pasta.filePath(nome));
            if (f.open(QIODevice::ReadOnly))
                r.emplace_back(nome, f.readAll());
        }
        return r;
    }

    int pedidos() const { return form_->Q_Pedidos->recordCount(); }
    // The order numbers listed (what the form ticks), read before the raw run.
    std::vector<qint64> numeros() const
    {
        std::vector<qint64> r;
        kv::Query &q = *form_->Q_Pedidos;
        const int campo = q.fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->index();
        for (int i = 0; i < q.recordCount(); ++i)
            r.push_back(q.valueAt(i, campo).toInt64());
        return r;
    }
    int gravados() const
    {
        QSqlQuery q(db_);
        q.exec(QStringLiteral("SELECT COUNT(*) FROM KARVO_VEN.PEDIDO_INTEGRACAO"));
        return q.next() ? q.value(0).toInt() : -1;
    }

    // What the raw run read: orders and their items.
    struct Lido {
        int pedidos = 0;
        int itens = 0;
    };

    // The same result raw: the key list, the files' statements, the same
    // bytes published, the records, the lists searched again.
    Lido bruto(const std::vector<qint64> &numeros, const std::vector<std::pair<QString, QByteArray>> &arquivos)
    {
        using routing::ConsultaRemessa;
        prepara_();
        Lido lido;
        // Key list 1, in one transaction.
        db_.transaction();
        exige(limpaChave_->exec(), *limpaChave_);
        for (qint64 n : numeros) {
            chave_->bindValue(QStringLiteral(":N"), n);
            exige(chave_->exec(), *chave_);
        }
        db_.commit();
        // The files' statements, each row read once.
        cliente_->bind("CODIGO_EMPRESA", qint64(kEmpresa)).executa();
        produto_->bind("CODIGO_EMPRESA", qint64(kEmpresa)).executa();
        std::vector<qint64> doArquivo;
        const int coluna = pedido_->coluna("SEQUENCIAL_PEDIDO");
        lido.pedidos = pedido_->bind("CODIGO_EMPRESA", qint64(kEmpresa)).executa([&](sqlite3_stmt *s) {
            doArquivo.push_back(sqlite3_column_int64(s, coluna));
        });
        for (qint64 n : doArquivo)
            lido.itens += itens_->bind("CODIGO_EMPRESA", qint64(kEmpresa)).bind("SEQUENCIAL_PEDIDO", n).executa();
        // The bytes, published as the writers publish.
        for (const auto &[nome, bytes] : arquivos) {
            kv::PublishedFile f(saida_, QStringLiteral("bruto"), nome);
            f.write(bytes);
            f.publishNew([&](int i) { return QDir(saida_).filePath(QStringLiteral("bruto-%1-%2").arg(i).arg(nome)); },
                         10);
        }
        // The records, in one transaction: a new record per order (none had one).
        db_.transaction();
        const QString nomeArquivo = QDir(saida_).filePath(arquivos.empty() ? QString() : arquivos.back().first);
        for (qint64 n : doArquivo) {
            bench::exige(seq_->exec() && seq_->next(), *seq_);
            const QVariant id = seq_->value(0);
            seq_->finish();
            const std::pair<QString, QVariant> valores[] = {
                {QStringLiteral(":SITUACAO_PEDIDO"), QStringLiteral("A")},
                {QStringLiteral(":SITUACAO_INTEGRACAO"), QStringLiteral("E")},
                {QStringLiteral(":NOME_ARQUIVO"), nomeArquivo},
                {QStringLiteral(":SEQUENCIAL_PEDIDO"), n}};
            for (const auto &[nome, valor] : valores)
                atualiza_->bindValue(nome, valor);
            exige(atualiza_->exec(), *atualiza_);
            if (atualiza_->numRowsAffected() == 0) {
                insere_->bindValue(QStringLiteral(":ID_PEDIDO_INTEGRACAO"), id);
                for (const auto &[nome, valor] : valores)
                    insere_->bindValue(nome, valor);
                exige(insere_->exec(), *insere_);
            }
        }
        db_.commit();
        // The pending list searched again, and the route returns.
        const QDateTime de = kHoje.addDays(-30).startOfDay(), ate = kHoje.startOfDay();
        pendentes_->bind("CODIGO_EMPRESA", qint64(kEmpresa)).bindData("DATA_INICIAL", de).bindData("DATA_FINAL", ate);
        pendentes_->executa();
        retorno_->bind("codigo_empresa", qint64(kEmpresa)).bindData("data_inicial", de).bindData("data_final", ate);
        retorno_->executa();
        return lido;
    }

    double soma() const { return pedido_ ? pedido_->soma() + itens_->soma() + pendentes_->soma() : 0; }

private:
    void prepara_()
    {
        if (chave_)
            return;
        using routing::ConsultaRemessa;
        const auto direto = [this](const QString &sql) { return std::make_unique<bench::Direto>(db_, sql); };
        const auto texto = [](ConsultaRemessa c) { return routing::sqlConsulta(c).join(QLatin1Char('\n')); };
        // Writes go through the stand-in (it alone checks what a column takes), each prepared once.
        const auto escrita = [this](const QString &sql) {
            auto q = std::make_unique<QSqlQuery>(db_);
            exige(q->prepare(sql), *q);
            return q;
        };
        limpaChave_ = escrita(QStringLiteral("DELETE KARVO.CLAUSULA_IN WHERE CHAVE = 1"));
        chave_ = escrita(QStringLiteral("INSERT INTO KARVO.CLAUSULA_IN (CHAVE, NUMERO) VALUES (1, :N)"));
        cliente_ = direto(texto(ConsultaRemessa::RemessaCliente));
        produto_ = direto(texto(ConsultaRemessa::RemessaProduto));
        pedido_ = direto(texto(ConsultaRemessa::RemessaPedido));
        itens_ = direto(texto(ConsultaRemessa::RemessaItensPedido));
        atualiza_ = escrita(QStringLiteral("UPDATE KARVO_VEN.PEDIDO_INTEGRACAO SET SITUACAO_PEDIDO = :SITUACAO_PEDIDO,"
                                           " SITUACAO_INTEGRACAO = :SITUACAO_INTEGRACAO, NOME_ARQUIVO = :NOME_ARQUIVO"
                                           " WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"));
        insere_ = escrita(QStringLiteral("INSERT INTO KARVO_VEN.PEDIDO_INTEGRACAO"
                                         " (ID_PEDIDO_INTEGRACAO, SEQUENCIAL_PEDIDO, SITUACAO_PEDIDO,"
                                         "  SITUACAO_INTEGRACAO, NOME_ARQUIVO)"
                                         " VALUES (:ID_PEDIDO_INTEGRACAO, :SEQUENCIAL_PEDIDO, :SITUACAO_PEDIDO,"
                                         "         :SITUACAO_INTEGRACAO, :NOME_ARQUIVO)"));
        pendentes_ = direto(
            TF_IntegracaoPedidosRoteirizacao::sqlPedidos(TF_IntegracaoPedidosRoteirizacao::ListaPedidos::Pendentes)
                .join(QLatin1Char('\n')));
        retorno_ = direto(form_->qryRetorno->sqlText());
        seq_ = std::make_unique<QSqlQuery>(db_);
        seq_->setForwardOnly(true);
        exige(seq_->prepare(QStringLiteral("SELECT KARVO_VEN.SQ_PEDIDO_INTEGRACAO.NEXTVAL FROM DUAL")), *seq_);
    }

    bench::PedidosDemo pedidos_;
    QSqlDatabase &db_;
    QString saida_;
    std::unique_ptr<TF_IntegracaoPedidosRoteirizacao> form_;
    std::unique_ptr<bench::Direto> cliente_, produto_, pedido_, itens_, pendentes_, retorno_;
    std::unique_ptr<QSqlQuery> limpaChave_, chave_, atualiza_, insere_, seq_;
};

// Memory, in a process of its own before anything else: the form with its
// pending list loaded, then its peak from "Selecionar Todos" to the end of
// "&Gerar". Arguments: the orders, and 1 for a database file.
bench::Valores memoria(const std::vector<std::string> &args)
{
    const int n = std::stoi(args.at(0));
    const auto banco = args.at(1) == "1" ? bench::Banco::Arquivo : bench::Banco::Memoria;
    kv::ScriptedDialogs dialogs;
    kv::DialogsScope scope(dialogs);
    Cenario cenario(n, banco);
    cenario.localiza();
    const double form = bench::memoriaMiB();
    double pico = 0;
    {
        bench::PicoMemoria medida;
        cenario.seleciona(dialogs);
        cenario.gera();
        pico = medida.fim();
    }
    if (cenario.gravados() != n)
        return {};
    return {{"form_MiB", form}, {"peak_MiB", pico}, {"memory_ratio", form > 0 ? pico / form : 0.0}};
}
const bool memoriaRegistrada = bench::registraMedida("gerar", memoria);

void BM_GerarPathfind(benchmark::State &state)
{
    const int n = int(state.range(0));
    if (!bench::publicaAParte(state, "gerar", {std::to_string(n), std::to_string(state.range(1))}))
        return;
    const auto banco = state.range(1) ? bench::Banco::Arquivo : bench::Banco::Memoria;
    kv::ScriptedDialogs dialogs;
    kv::DialogsScope scope(dialogs);
    Cenario cenario(n, banco);

    // What the raw runs must give: one generation's orders and bytes.
    cenario.prepara(dialogs);
    if (cenario.pedidos() != n) {
        state.SkipWithError("the pending list does not hold every order");
        return;
    }
    const std::vector<qint64> numeros = cenario.numeros();
    cenario.gera();
    const auto arquivos = cenario.arquivos();
    if (cenario.gravados() != n || arquivos.empty()) {
        state.SkipWithError("not every order was recorded");
        return;
    }

    bench::Comparacao comparacao;
    int vez = 0;
    for (auto _ : state) {
        state.PauseTiming();
        bench::Tempo tForm, tRaw;
        bool certo = true;
        bench::alterna(
            vez++,
            [&] {
                cenario.prepara(dialogs);
                certo = certo && cenario.pedidos() == n;
                const bench::Cronometro t;
                cenario.gera();
                tForm = t.fim();
                certo = certo && cenario.gravados() == n && cenario.arquivos() == arquivos;
            },
            [&] {
                cenario.localiza(); // records and files gone: the raw run makes them again
                const bench::Cronometro t;
                const Cenario::Lido lido = cenario.bruto(numeros, arquivos);
                tRaw = t.fim();
                const auto brutos = cenario.arquivos();
                bool mesmos = brutos.size() == arquivos.size();
                for (size_t i = 0; mesmos && i < brutos.size(); ++i)
                    mesmos = brutos[i].second == arquivos[i].second;
                certo = certo && lido.pedidos == n && lido.itens == 3 * n && cenario.gravados() == n && mesmos;
            });
        if (!certo) {
            state.SkipWithError("the form and the raw run did not read, record and write the same");
            return;
        }
        comparacao.adiciona(tForm, tRaw);
        state.ResumeTiming();
    }
    benchmark::DoNotOptimize(cenario.soma());
    state.SetComplexityN(n);
    comparacao.publica(state);
    state.counters["us_per_order"] =
        double(std::chrono::duration_cast<std::chrono::microseconds>(comparacao.trabalhoTotal()).count())
        / double(state.iterations()) / n;
    state.counters["cpu_us_per_order"] =
        double(std::chrono::duration_cast<std::chrono::microseconds>(comparacao.trabalhoCpu()).count())
        / double(state.iterations()) / n;
}

BENCHMARK(BM_GerarPathfind)
    ->ArgNames({"orders", "file"})
    ->Args({1000, 0})
    ->Args({10000, 0})
    ->Args({30000, 0})
    ->Args({1000, 1})
    ->Args({10000, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2)
    ->Complexity(benchmark::oN);

} // namespace

int main(int argc, char **argv)
{
    return bench::run(argc, argv);
}
