// Opening the sales-parameter editor on a full parameter row (the form with
// every tab, the whole show sequence with its queries) and closing it, against
// the same statements run raw on the stand-in in the same run.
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

    Env()
    {
        standin::erpdb::registerDriver();
        const QString file = dir.filePath(S("erp.db"));
        admin = standin::erpdb::open(S("bench_admin"), file);
        kv::Settings::instance().set(QString::fromLatin1(kv::setting::RolePassword), standin::erpdb::rolePassword());
        QStringList fill;
        for (const QString &c : sales::parametros::colunasBase())
            if (c != S("CODIGO_EMPRESA"))
                fill << c + S(" = 1");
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

        // The statements of one opening, for the raw run.
        statements.grava(sales::dbxConnection().connection(), [this] { abreFecha(); });
    }

    // One opening and closing of the editor on the list's current row.
    void abreFecha()
    {
        auto *d = new TF_ParametrosVendaDetalhe(lista);
        d->MainTable = lista->MainTable;
        lista->MainTable->edit();
        d->FormShow();
        d->FormClose();
        lista->MainTable->cancel();
        delete d;
    }

    void raw() { statements.repete(sales::dbxConnection().connection(), false); }
};

Env &env()
{
    static Env e;
    return e;
}

double medianMs(const std::function<void()> &fn, int runs)
{
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        fn();
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

void BM_AbreFechaEditor(benchmark::State &state)
{
    Env &e = env();
    for (auto _ : state)
        e.abreFecha();
    const double editor = medianMs([&] { e.abreFecha(); }, 15);
    const double raw = medianMs([&] { e.raw(); }, 15);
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
