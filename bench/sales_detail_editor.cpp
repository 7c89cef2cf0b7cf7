// Opening the sales-parameter editor on a full parameter row as the user does:
// from the click on "&Altera" of the list to the editor shown and painted (the
// form, the show sequence with its queries, the tab in view). The first open
// of the process (nothing of the editor made before) is timed on its own; the
// opens after it are timed against the same statements run raw on the
// stand-in in the same run.
//
// The statements of one opening are taken from the stand-in's statement log
// and replayed with their bound values through QSqlQuery, each text prepared once.
#include "bench/support/BenchSupport.h"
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

#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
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
    std::chrono::steady_clock::time_point mostrado{};
    double primeira = 0; // ms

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
        standin::erpdb::runScript(admin,
                                  S("INSERT INTO KARVO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (12, 'Doze');"
                                    "INSERT INTO KARVO_VEN.PARAMETROS (CODIGO_EMPRESA) VALUES (12);"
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
            d->showModal = [this](QDialog &dlg) {
                dlg.show();
                dlg.repaint();
                mostrado = Clock::now();
                dlg.hide();
                return 0;
            };
            return d;
        };

        // The process's first open, before anything else made an editor.
        primeira = abreFecha();
        // The statements of one opening, for the raw run.
        statements.grava(sales::dbxConnection().connection(), [this] { abreFecha(); });
    }

    ~Env() { TF_ParametrosVenda::criaDetalhe = {}; }

    using Clock = std::chrono::steady_clock;

    // One click on "&Altera" on the list's current row until the editor is shown
    // (milliseconds), then its closing.
    double abreFecha()
    {
        const auto t0 = Clock::now();
        lista->btnAlteraClick();
        return std::chrono::duration<double, std::milli>(mostrado - t0).count();
    }

    void raw() { statements.repete(sales::dbxConnection().connection(), false); }
};

Env &env()
{
    static Env e;
    return e;
}

double medianMs(const std::function<double()> &fn, int runs)
{
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i)
        ms.push_back(fn());
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

double tempoMs(const std::function<void()> &fn)
{
    const auto t0 = std::chrono::steady_clock::now();
    fn();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

void BM_AbreFechaEditor(benchmark::State &state)
{
    Env &e = env();
    for (auto _ : state)
        e.abreFecha();
    const double editor = medianMs([&] { return e.abreFecha(); }, 15);
    const double raw = medianMs([&] { return tempoMs([&] { e.raw(); }); }, 15);
    // Click to shown: the process's first open, and the median of the later ones.
    state.counters["first_open_ms"] = e.primeira;
    state.counters["median_ms"] = editor;
    state.counters["raw_median_ms"] = raw;
    state.counters["ratio"] = raw > 0 ? editor / raw : 0;
    state.counters["statements"] = double(e.statements.comandos());
}
BENCHMARK(BM_AbreFechaEditor)->Unit(benchmark::kMillisecond)->Iterations(10);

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
