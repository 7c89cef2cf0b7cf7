// Opening the sales-parameter editor on a full parameter row as the user does:
// from the click on "&Altera" of the list to the editor shown and painted (the
// form, the show sequence with its queries, the tab in view). The first open
// of the process (nothing of the editor made before) is timed on its own; the
// opens after it are timed against the same statements run raw on the
// stand-in in the same run, the two taking turns: "ratio", "thread_ratio",
// "wall_ratio" (bench::Comparacao: process CPU, pair by pair).
//
// The statements of one opening are taken from the stand-in's statement log
// and replayed with their bound values through QSqlQuery, each text prepared once.
#include "bench/support/BenchSupport.h"
#include "platform/core/Error.h"
#include "platform/core/Settings.h"
#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"
#include "sales/sales_parameters/ParametrosSql.h"
#include "sales/sales_parameters/U_ParametrosVenda.h"
#include "sales/sales_parameters/U_ParametrosVendaDetalhe.h"
#include "sales/shell/Biblioteca.h"
#include "sales/shell/RotinasXE.h"
#include "sales/shell/U_Global_Library.h"
#include "standin/erpdb/ErpDb.h"

#include <QRegularExpression>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <vector>

namespace {

QString S(const char *s)
{
    return QString::fromUtf8(s);
}

struct Env {
    QTemporaryDir dir;
    QSqlDatabase admin;
    kv::ScriptedDialogs dialogs;
    std::unique_ptr<kv::DialogsScope> scope;
    TF_ParametrosVenda *lista = nullptr;
    bench::Gravacao statements;
    std::optional<bench::Tempo> mostrado; // from the click
    std::optional<bench::Cronometro> clique;
    double primeira = 0; // ms, elapsed
    // What is done in the editor once it is shown (nothing: it is closed).
    std::function<void(TF_ParametrosVendaDetalhe &)> naTela;

    Env()
    {
        standin::erpdb::registerDriver();
        const QString file = dir.filePath(S("erp.db"));
        admin = standin::erpdb::open(S("bench_admin"), file);
        kv::Settings::instance().set(QString::fromLatin1(kv::setting::RolePassword), standin::erpdb::rolePassword());
        QStringList fill;
        for (const auto &c : sales::parametros::colunas())
            if (c.salva() && c.nome != S("CODIGO_EMPRESA"))
                fill << c.nome + S(" = 1");
        standin::erpdb::runScript(
            admin, S("INSERT INTO KARVO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (12, 'Doze');"
                     "INSERT INTO KARVO_VEN.PARAMETROS (CODIGO_EMPRESA) VALUES (12);"
                     "INSERT INTO KARVO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (13, 'Treze');"
                     "INSERT INTO KARVO_VEN.PARAMETROS (CODIGO_EMPRESA, CODIGO_BAIXA_CANCELAMENTO_NOTA,"
                     " CODIGO_INSTRUCAO_CANCELAMENTO, IMPRIME_ETQ_CLIENTE_EXPEDICAO) VALUES (13, 1, 1, 'N');"
                     "UPDATE KARVO_VEN.PARAMETROS SET ")
                       + fill.join(S(", ")) + S(" WHERE CODIGO_EMPRESA = 12;"));
        scope = std::make_unique<kv::DialogsScope>(dialogs);
        sales::InicializaBiblioteca();
        const QByteArray text = (S("DRIVER NAME=KVERPDB\r\nSERVER NAME=") + file
                                 + S("\r\nUSER NAME=KARVO\r\nPASSWORD=x\r\nDEFAULT COMPANY=12"))
                                    .toUtf8();
        sales::runForHost([&] { sales::DBSyncXE(text.constData()); });
        lista = new TF_ParametrosVenda;
        lista->btnLocalizaClick();
        lista->MainTable->first();
        TF_ParametrosVenda::criaDetalhe = [this](QWidget *owner) {
            auto *d = new TF_ParametrosVendaDetalhe(owner);
            d->showModal = [this, d](QDialog &dlg) {
                dlg.show();
                dlg.repaint();
                if (clique)
                    mostrado = clique->fim();
                if (naTela)
                    naTela(*d);
                dlg.hide();
                return 0;
            };
            return d;
        };

        // The process's first open, before anything else made an editor.
        primeira = std::chrono::duration<double, std::milli>(abreFecha().parede).count();
        // The statements of one opening, for the raw run.
        statements.grava(sales::dbxConnection().connection(), [this] { abreFecha(); });
    }

    ~Env() { TF_ParametrosVenda::criaDetalhe = {}; }

    // One click on "&Altera" on the list's current row until the editor is shown
    // (the time to it), then its closing.
    bench::Tempo abreFecha()
    {
        mostrado.reset();
        clique.emplace();
        lista->btnAlteraClick();
        clique.reset();
        if (!mostrado)
            std::abort();
        return *mostrado;
    }

    void raw() { statements.repete(sales::dbxConnection().connection(), false); }
};

Env &env()
{
    static Env e;
    return e;
}

void BM_AbreFechaEditor(benchmark::State &state)
{
    Env &e = env();
    for (auto _ : state)
        e.abreFecha();
    // The open and the raw statements take turns, each open with its neighbouring raw run.
    bench::Comparacao comparacao;
    std::vector<double> ms;
    for (int vez = 0; vez < 16; ++vez) {
        bench::Tempo editor, raw;
        bench::alterna(
            vez, [&] { editor = e.abreFecha(); },
            [&] {
                const bench::Cronometro t;
                e.raw();
                raw = t.fim();
            });
        comparacao.adiciona(editor, raw);
        ms.push_back(std::chrono::duration<double, std::milli>(editor.parede).count());
    }
    // Click to shown: the process's first open, and the median of the later ones.
    state.counters["first_open_ms"] = e.primeira;
    state.counters["median_ms"] = bench::mediana(ms);
    state.counters["statements"] = double(e.statements.comandos());
    comparacao.publica(state);
}
BENCHMARK(BM_AbreFechaEditor)->Unit(benchmark::kMillisecond)->Iterations(10);

// The plain flags of the row (saved columns that start no job, no hour and no
// code to look up), the first `n` of them.
QStringList flags(int n)
{
    static const QRegularExpression sim(
        S("^(UTILIZA|PERMITE|EXIBE|EXIGE|VALIDA|CONTROLA|GERA|ATUALIZA|CONSIDERA|OBRIGA|BLOQUEIA|MOSTRA|CALCULA|ALTERA|"
          "INFORMA|VERIFICA|USA|SOLICITA|LIBERA|DESCONTA|AGRUPA)_"));
    static const QRegularExpression evitar(
        S("JOB|HR_|HORA|NOTIF|CANCEL|BLOQUEIO|ROTINA|CODIGO|ID_|ETQ|ETIQUETA|IMPR|LAYOUT|SERIE|CAMINHO|SENHA|TIPO"
          "|FORMA|DIAS|DATA|PERC|VALOR|QTD|PRAZO|LIMITE|LOTE|VALIDADE|REMESSA|ARMAZ|ALMOX|IMPORTACAO|AREA"));
    QStringList r;
    for (const auto &c : sales::parametros::colunas())
        if (c.salva() && r.size() < n && sim.match(c.nome).hasMatch() && !evitar.match(c.nome).hasMatch())
            r << c.nome;
    return r;
}

// "&Grava" of the editor after `n` fields changed (each run flips them between
// 0 and 1), from the click until the row is written and the editor closed,
// against the statements of one save replayed raw in one transaction, the two
// taking turns, on the row a company starts with. The job question does not
// come up: the fields changed start no job. Counters: "ratio", "thread_ratio", "wall_ratio" (bench::Comparacao),
// "save_ms" (the median elapsed time of a save), "save_cpu_ms" (its median
// process CPU time), "statements".
void BM_GravaEditor(benchmark::State &state)
{
    Env &e = env();
    const QStringList campos = flags(int(state.range(0)));
    if (campos.size() != state.range(0)) {
        state.SkipWithError("not enough plain flags in the row");
        return;
    }
    int valor = 0;
    std::optional<bench::Tempo> gravacao;
    bench::Gravacao statements;
    bool gravando = false; // the save's statements recorded for the raw runs
    e.naTela = [&](TF_ParametrosVendaDetalhe &d) {
        valor = 1 - valor;
        for (const QString &c : campos)
            d.row()[c].setValue(kv::Variant(valor));
        e.dialogs.clear();
        const auto clique = [&] {
            try {
                const bench::Cronometro t;
                d.B_GravaClick();
                gravacao = t.fim();
            } catch (const kv::Abort &) {
                d.close(); // refused: its message is in dialogs
            }
        };
        if (gravando)
            statements.grava(sales::dbxConnection().connection(), clique);
        else
            clique();
    };
    // Company 13's row: what a company starts with, which every save rule lets through.
    const auto grava = [&] {
        gravacao.reset();
        if (!e.lista->MainTable->locate(S("CODIGO_EMPRESA"), kv::Variant(13)))
            return false;
        e.abreFecha();
        if (!gravacao || !e.dialogs.messages().empty())
            return false;
        QSqlQuery q(e.admin);
        q.exec(S("SELECT ") + campos.first() + S(" FROM KARVO_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 13"));
        return q.next() && q.value(0).toInt() == valor;
    };
    grava(); // the first save of the process, untimed
    gravando = true;
    const bool ok = grava();
    gravando = false;
    if (!ok) {
        QStringList textos;
        for (const auto &m : e.dialogs.messages())
            textos << m.text;
        state.SkipWithError(qPrintable(S("the save failed: ") + textos.join(S(" / "))));
        e.naTela = {};
        return;
    }
    bench::Comparacao comparacao;
    std::vector<double> ms, cpuMs;
    int vez = 0;
    for (auto _ : state) {
        bench::Tempo tRaw;
        bool certo = true;
        bench::alterna(
            vez++, [&] { certo = grava(); },
            [&] {
                const bench::Cronometro t;
                statements.repete(sales::dbxConnection().connection(), true);
                tRaw = t.fim();
            });
        if (!certo) {
            QStringList textos;
            for (const auto &m : e.dialogs.messages())
                textos << m.text;
            state.SkipWithError(
                qPrintable(S("a save failed: ") + textos.join(S(" / ")) + S(" ") + campos.join(S(","))));
            break;
        }
        comparacao.adiciona(*gravacao, tRaw);
        ms.push_back(std::chrono::duration<double, std::milli>(gravacao->parede).count());
        cpuMs.push_back(std::chrono::duration<double, std::milli>(gravacao->cpu).count());
    }
    e.naTela = {};
    e.lista->MainTable->locate(S("CODIGO_EMPRESA"), kv::Variant(12));
    comparacao.publica(state);
    state.counters["save_ms"] = bench::mediana(ms);
    state.counters["save_cpu_ms"] = bench::mediana(cpuMs);
    state.counters["statements"] = double(statements.comandos());
}
BENCHMARK(BM_GravaEditor)->Arg(1)->Arg(30)->Unit(benchmark::kMillisecond)->Iterations(12);

void BM_MesmasConsultasCruas(benchmark::State &state)
{
    Env &e = env();
    for (auto _ : state)
        e.raw();
}
BENCHMARK(BM_MesmasConsultasCruas)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char **argv)
{
    return bench::run(argc, argv);
}
