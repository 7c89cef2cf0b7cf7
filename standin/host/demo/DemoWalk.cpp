// The demo: creates the demo ERP database (the companies of every route
// planner with their customers, products and orders) and, for machines
// without a display, walks the route form of the routing plug-in linked into
// this process, called in the host's order (hand-over rows, DBSync, the form
// shown modeless, LibExit): the Pathfind company's form, "&Localizar", select
// all, the chosen orders into key list 1 and the Pathfind customer, product
// and order files written through the writers with the form's queries.
//   erp_demo --walk [--database FILE] [--out DIR]
// With --prepare it only creates the database (the windowed demo then runs
// erp_host on it). Either way an existing database file is created anew, so
// the orders lie in the form's default period.
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/GridView.h"
#include "routing/route_planning/ArquivoRemessa.h"
#include "routing/route_planning/U_ExportacaoPathFindClientes.h"
#include "routing/route_planning/U_ExportacaoPathFindPedidos.h"
#include "routing/route_planning/U_ExportacaoPathFindProdutos.h"
#include "routing/route_planning/U_IntegracaoPedidosRoteirizacao.h"
#include "routing/shell/Biblioteca.h"
#include "routing/shell/Rotinas.h"
#include "standin/erpdb/demo/DemoData.h"
#include "standin/host/Host.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <QTextStream>

#include <stdexcept>

namespace demo = standin::erpdb::demo;

namespace {

const QString kConexao = QStringLiteral("HostSession");

QTextStream &out()
{
    static QTextStream s(stdout);
    return s;
}

// Message boxes of a walk nobody watches: printed and answered Yes / Ok.
class PrintedDialogs : public kv::ScriptedDialogs {
public:
    kv::DialogResult message(const kv::MessageRequest &request) override
    {
        out() << "  [mensagem] " << QString(request.text).replace(QLatin1Char('\r'), QLatin1Char(' ')) << Qt::endl;
        const bool question = request.buttons == kv::MessageButtons::YesNo || request.buttons == kv::MessageButtons::YesNoCancel;
        return question ? kv::DialogResult::Yes : kv::DialogResult::Ok;
    }
};

// A new demo database in databaseFile, its output folder outputFolder; the
// session's company is the Pathfind one. The connection stays open.
QSqlDatabase criaBanco(const QString &databaseFile, const QString &outputFolder, standin::host::Session &session)
{
    // The file with the stand-in's side files (sequences, journal).
    for (const char *sufixo : {"", ".seq", "-journal", "-wal", "-shm"}) {
        const QString arquivo = databaseFile + QLatin1String(sufixo);
        if (QFile::exists(arquivo) && !QFile::remove(arquivo))
            throw std::runtime_error("cannot replace " + arquivo.toStdString());
    }
    QDir().mkpath(QFileInfo(databaseFile).absolutePath());
    session.databaseFile = databaseFile;
    session.company = demo::kEmpresaPathfind;
    QSqlDatabase db = standin::host::openSession(kConexao, session);
    demo::build(db, QDate::currentDate(), outputFolder);
    out() << "Banco de demonstração criado: " << databaseFile << Qt::endl;
    return db;
}

int prepare(const QString &databaseFile, const QString &outputFolder)
{
    standin::host::Session session;
    criaBanco(databaseFile, outputFolder, session);
    out() << "Empresa Pathfind: " << demo::kEmpresaPathfind << "; arquivos de remessa em " << outputFolder << Qt::endl;
    return 0;
}

QString valor(const kv::GridView *view, int linha, const char *campo)
{
    return view->viewValue(linha, QString::fromLatin1(campo)).toString();
}

// The walk over the form the plug-in shows.
int percorre(TF_IntegracaoPedidosRoteirizacao &form)
{
    out() << "Empresas:" << Qt::endl;
    for (form.Q_Empresa->first(); !form.Q_Empresa->eof(); form.Q_Empresa->next())
        out() << "  " << form.Q_Empresa->fieldByName(QStringLiteral("RAZAO_SOCIAL"))->asString().trimmed() << Qt::endl;
    const int empresa = form.cmbEmpresa->keyValue().toInt();
    out() << "Formulário \"" << form.windowTitle() << "\", empresa " << empresa << ", layout " << form.layoutExportacao()
          << ", período " << form.edtDataInicial->date().toString(QStringLiteral("dd/MM/yyyy")) << " a "
          << form.edtDataFinal->date().toString(QStringLiteral("dd/MM/yyyy")) << Qt::endl;
    if (form.layoutExportacao() != 3) {
        out() << "A empresa da sessão não é a empresa Pathfind." << Qt::endl;
        return 1;
    }

    form.B_Localizar->click();
    out() << "Localizar: " << form.Q_Pedidos->recordCount() << " pedido(s) pendente(s)" << Qt::endl;

    form.b_SelecionarTodos->click();
    kv::GridView *view = form.cxGridPendentesDBTV;
    LimpaClausulaIn(1);
    int selecionados = 0;
    for (int linha : view->viewRows()) {
        if (view->viewValue(linha, QStringLiteral("SELECIONADO")).toInt() != 1)
            continue;
        out() << "  [x] pedido " << valor(view, linha, "SEQUENCIAL_PEDIDO") << "  " << valor(view, linha, "RAZAO_SOCIAL")
              << Qt::endl;
        GravaClausulaIn(1, view->viewValue(linha, QStringLiteral("SEQUENCIAL_PEDIDO")));
        ++selecionados;
    }
    out() << "Selecionados: " << selecionados << " pedido(s)" << Qt::endl;
    if (selecionados == 0)
        return 1;

    const QString pasta = form.Q_Parametros->fieldByName(QStringLiteral("CAMINHO_GRAVACAO_ARQUIVO_EXP"))->asString();
    const QDir dir(routing::pastaLocal(pasta));
    const QStringList antes = dir.entryList(QDir::Files);
    out() << "Gerando os arquivos Pathfind em " << pasta << Qt::endl;
    const auto progresso = routing::ProgressoRemessa::daTela(&form);
    QString nomeClientes, nomePedidos;
    try {
        GeraRemessaClientesPathFind(pasta, empresa, *form.qryRemessaCliente, nomeClientes, progresso);
        GeraRemessaProdutosPathFind(pasta, empresa, 0, *form.qryRemessaProduto, progresso);
        GeraRemessaPedidosPathFind(pasta, empresa, *form.qryRemessaPedido, nomePedidos, *form.qryRemessaItensPedido,
                                   progresso);
    } catch (const routing::RemessaNaoGerada &) {
        out() << "A geração parou (a mensagem acima diz por quê)." << Qt::endl;
        return 1;
    }
    out() << "Arquivos gravados:" << Qt::endl;
    const QSet<QString> jaExistiam(antes.begin(), antes.end());
    for (const QFileInfo &f : dir.entryInfoList(QDir::Files, QDir::Name))
        if (!jaExistiam.contains(f.fileName()))
            out() << "  " << f.absoluteFilePath() << "  (" << f.size() << " bytes)" << Qt::endl;
    return 0;
}

int walk(const QString &databaseFile, const QString &outputFolder)
{
    PrintedDialogs dialogs;
    kv::DialogsScope scope(dialogs);
    QTemporaryDir settings;
    standin::host::prepareSettings(settings.path());
    standin::host::Session session;
    QSqlDatabase db = criaBanco(databaseFile, outputFolder, session);

    // The host's calls, with the plug-in's code linked in.
    standin::host::writeHandOver(db, standin::host::handOverOf(session));
    int resultado = 1;
    const bool ok = routing::paraOHost([&] {
        routing::InicializaBiblioteca();
        routing::DBSync(kConexao.toUtf8().constData());
        routing::defineFabricaIntegracao([] { return new TF_IntegracaoPedidosRoteirizacao(); });
        routing::Ex_F_IntegracaoPedidosRoteirizacao(0); // modeless: the walk drives it
        auto *form = qobject_cast<TF_IntegracaoPedidosRoteirizacao *>(routing::formularioIntegracao());
        if (!form)
            throw std::runtime_error("the route form did not open");
        QApplication::processEvents();
        resultado = percorre(*form);
    });
    routing::paraOHost([] { routing::LibExit(); });
    return ok ? resultado : 1;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QStringList args = app.arguments();
    args.removeFirst();
    QString databaseFile = QDir::current().filePath(QStringLiteral("demo-erp.db"));
    QString outputFolder = QDir::current().filePath(QStringLiteral("demo-rotas"));
    bool onlyPrepare = false;
    for (int i = 0; i < args.size(); ++i) {
        const QString &a = args.at(i);
        if (a == QLatin1String("--database") && i + 1 < args.size())
            databaseFile = QFileInfo(args.at(++i)).absoluteFilePath();
        else if (a == QLatin1String("--out") && i + 1 < args.size())
            outputFolder = QFileInfo(args.at(++i)).absoluteFilePath();
        else if (a == QLatin1String("--prepare"))
            onlyPrepare = true;
        else if (a != QLatin1String("--walk")) {
            out() << "usage: erp_demo --walk|--prepare [--database FILE] [--out DIR]" << Qt::endl;
            return 2;
        }
    }
    try {
        return onlyPrepare ? prepare(databaseFile, outputFolder) : walk(databaseFile, outputFolder);
    } catch (const std::exception &e) {
        out() << "Falha da demonstração: " << e.what() << Qt::endl;
        return 1;
    }
}
