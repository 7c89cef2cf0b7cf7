// The demo's scripted walk, for machines without a display: it opens the
// host's session on the demo ERP database, searches the pending orders of the
// Pathfind company, selects them all and writes the Pathfind route files,
// printing what it does and where the files are.
//   erp_demo --walk [--database FILE] [--out DIR]
// With --prepare it only creates the demo database (for the windowed demo,
// where erp_host shows the route form on it).
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"
#include "routing/route_planning/ArquivoRemessa.h"
#include "routing/route_planning/ConsultasRemessa.h"
#include "routing/route_planning/U_ExportacaoPathFindClientes.h"
#include "routing/route_planning/U_ExportacaoPathFindPedidos.h"
#include "routing/route_planning/U_ExportacaoPathFindProdutos.h"
#include "routing/shell/Rotinas.h"
#include "standin/host/Host.h"
#include "standin/host/demo/DemoData.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>

#include <memory>

namespace {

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

int prepare(const QString &databaseFile, const QString &outputFolder)
{
    standin::host::Session session;
    session.databaseFile = databaseFile;
    session.company = standin::host::kDemoPathfindCompany;
    QSqlDatabase db = standin::host::openSession(QStringLiteral("HostSession"), session);
    const bool novo = standin::host::fillDemoPathfind(db, outputFolder);
    out() << "Banco de demonstração: " << databaseFile << (novo ? " (criado)" : " (reaproveitado)") << Qt::endl;
    out() << "Empresa Pathfind: " << standin::host::kDemoPathfindCompany << ", arquivos em " << outputFolder << Qt::endl;
    return 0;
}

int walk(const QString &databaseFile, const QString &outputFolder)
{
    standin::host::Session session;
    session.databaseFile = databaseFile;
    session.company = standin::host::kDemoPathfindCompany;
    QSqlDatabase db = standin::host::openSession(QStringLiteral("HostSession"), session);
    const bool novo = standin::host::fillDemoPathfind(db, outputFolder);
    out() << "Banco de demonstração: " << databaseFile << (novo ? " (criado)" : " (reaproveitado)") << Qt::endl;

    kv::Database database(QStringLiteral("Data_Base"));
    database.attach(db.connectionName());
    PrintedDialogs dialogs;
    kv::DialogsScope scope(dialogs);
    const int empresa = standin::host::kDemoPathfindCompany;

    kv::Query parametros(QStringLiteral("Data_Base"));
    parametros.setSql(QStringLiteral("SELECT LAYOUT_EXPORTACAO_DADOS, CAMINHO_GRAVACAO_ARQUIVO_EXP FROM KARVO_VEN.PARAMETROS "
                                     "WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"));
    parametros.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsInteger(empresa);
    parametros.open();
    const QString pasta = parametros.fieldByName(QStringLiteral("CAMINHO_GRAVACAO_ARQUIVO_EXP"))->asString();
    out() << "Empresa " << empresa << " (" << RazaoSocialEmpresa(empresa) << "), layout "
          << parametros.fieldByName(QStringLiteral("LAYOUT_EXPORTACAO_DADOS"))->asInteger() << " (Pathfind)" << Qt::endl;

    // Localizar: the closed orders of the company not sent yet.
    kv::Query pendentes(QStringLiteral("Data_Base"));
    pendentes.setSql(QStringLiteral(
        "SELECT P.SEQUENCIAL_PEDIDO, C.RAZAO_SOCIAL FROM KARVO_VEN.PEDIDO P\n"
        "JOIN KARVO_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NVL(P.CODIGO_CLIENTE_REMESSA, P.CODIGO_CLIENTE)\n"
        "WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA AND P.FECHADO = 1 AND NVL(P.SITUACAO, ' ') <> 'C'\n"
        "  AND NOT EXISTS (SELECT 1 FROM KARVO_VEN.PEDIDO_INTEGRACAO I WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO)\n"
        "ORDER BY P.SEQUENCIAL_PEDIDO"));
    pendentes.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsInteger(empresa);
    pendentes.open();
    out() << "Localizar: " << pendentes.recordCount() << " pedido(s) pendente(s)" << Qt::endl;

    // Select all: every order into key list 1.
    LimpaClausulaIn(1);
    for (pendentes.first(); !pendentes.eof(); pendentes.next()) {
        out() << "  [x] pedido " << pendentes.fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->asString() << "  "
              << pendentes.fieldByName(QStringLiteral("RAZAO_SOCIAL"))->asString() << Qt::endl;
        GravaClausulaIn(1, kv::Variant(pendentes.fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->asInteger()));
    }

    out() << "Gerar: arquivos Pathfind em " << pasta << Qt::endl;
    std::unique_ptr<kv::Query> clientes(routing::criaConsulta(routing::ConsultaRemessa::RemessaCliente, nullptr));
    std::unique_ptr<kv::Query> produtos(routing::criaConsulta(routing::ConsultaRemessa::RemessaProduto, nullptr));
    std::unique_ptr<kv::Query> pedidos(routing::criaConsulta(routing::ConsultaRemessa::RemessaPedido, nullptr));
    std::unique_ptr<kv::Query> itens(routing::criaConsulta(routing::ConsultaRemessa::RemessaItensPedido, nullptr));
    QString nomeClientes, nomePedidos;
    const QDateTime inicio = QDateTime::currentDateTime().addSecs(-1);
    try {
        GeraRemessaClientesPathFind(pasta, empresa, *clientes, nomeClientes);
        GeraRemessaProdutosPathFind(pasta, empresa, 0, *produtos);
        GeraRemessaPedidosPathFind(pasta, empresa, *pedidos, nomePedidos, *itens);
    } catch (const routing::RemessaNaoGerada &) {
        out() << "A geração parou (a mensagem acima diz por quê)." << Qt::endl;
        return 1;
    }
    out() << "Arquivos gravados:" << Qt::endl;
    const QDir dir(routing::pastaLocal(pasta));
    for (const QFileInfo &f : dir.entryInfoList({QStringLiteral("REMESSA_*.txt")}, QDir::Files, QDir::Time | QDir::Reversed))
        if (f.lastModified() >= inicio)
            out() << "  " << f.absoluteFilePath() << "  (" << f.size() << " bytes)" << Qt::endl;
    out() << "Arquivo de pedidos registrado como: " << nomePedidos << Qt::endl;
    return 0;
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
