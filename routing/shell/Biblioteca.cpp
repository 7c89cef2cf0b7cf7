#include "routing/shell/Biblioteca.h"
#include "routing/webservices/WebServices.h"
#include "routing/shell/UDeDadosParaJSON.h"

#include "platform/core/DateTime.h"
#include "platform/core/Error.h"
#include "platform/core/QtTranslation.h"
#include "platform/core/Format.h"
#include "platform/core/Secrets.h"
#include "platform/core/Settings.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/soap/Registry.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormGlobal.h"
#include "platform/ui/PluginLife.h"
#include "routing/shell/Aplicacao.h"
#include "routing/shell/C_Form5.h"
#include "routing/shell/C_PesquisaGlobal.h"
#include "routing/shell/Localizacao.h"
#include "routing/shell/Rotinas.h"
#include "routing/shell/U_DataModule_Library.h"
#include "routing/shell/U_Erro.h"
#include "routing/shell/WS_CEP.h"

#include <QPointer>

namespace routing {

namespace {

kv::ExportedForm F_IntegracaoPedidosRoteirizacao;

// Stands for the route-integration form until it is part of the library.
QDialog *formularioProvisorio()
{
    auto *form = new TF_Single_Form5();
    form->setObjectName(QStringLiteral("F_IntegracaoPedidosRoteirizacao"));
    form->setWindowTitle(QStringLiteral("Integração de Pedidos - Roteirização"));
    form->resize(640, 400);
    return form;
}

} // namespace

bool inicializada()
{
    return DataModule_Library != nullptr;
}

void InicializaBiblioteca(const QString &hostFolder)
{
    if (inicializada())
        return;
    // The deployment secrets are known before anything can fail and show them.
    kv::registerDeploymentSecrets();
    // The service declarations are registered when the services are first
    // reached (most sessions never call one), the address service's last.
    kv::soap::SoapRuntime::registerOnFirstUse([] {
        RegisterWebServiceDeclarations();
        RegisterWS_CEP();
    });
    // The database registry is set up before the application object, so it
    // is still there when the application object goes at unload.
    kv::Database::find(routing::kDataBase);
    Aplicacao &app = Aplicacao::instance();
    // The search forms and the exception form are made when first used.
    criaCamposJSON();
    DataModule_Library = new TDataModule_Library(&app, hostFolder);
    kv::formatSettings().shortDateFormat = QStringLiteral("dd/mm/yyyy");
    kv::loadQtTranslation();
    // A box that names no title carries the route form's caption, or the library's.
    kv::setMessageTitle([] {
        const QDialog *form = F_IntegracaoPedidosRoteirizacao.current();
        return form ? form->windowTitle() : QStringLiteral("Integração Roteirização");
    });
}

void DBSync(const char *connectionName)
{
    if (!inicializada())
        InicializaBiblioteca();
    Aplicacao::instance().setOnException([](const std::exception &e) { kv::makeOnce(F_Erro)->Translate(e); });
    if (!connectionName || !*connectionName)
        throw kv::Error(QStringLiteral("Conexão do sistema não informada."));
    const QString conexao = QString::fromUtf8(connectionName);

    kv::Database &db = *DataModule_Library->Database1;
    db.closeDatasets();
    db.disconnect();
    db.attach(conexao);

    // The hand-over rows of the host's session: the password they carry is
    // registered the moment it is read, so no later failure can show it.
    QStringList parametros;
    {
        kv::Query q(routing::kDataBase);
        q.sql() =
            QStringList{QStringLiteral("select * from karvo.karvo_session where name like '*BDE*%' order by n_value")};
        q.open();
        for (q.first(); !q.eof(); q.next()) {
            parametros << q.fieldByName(QStringLiteral("name"))->asString().remove(QStringLiteral("*BDE*"))
                              + QLatin1Char('=') + q.fieldByName(QStringLiteral("c_value"))->asString();
            kv::registerSecretParams({parametros.last()});
        }
        q.close();
        q.sql() = QStringList{QStringLiteral("delete karvo.karvo_session where name like '*BDE*%'")};
        q.execSQL();
    }

    db.detach();
    db.params() = parametros;
    db.attach(conexao);

    bool ok = false;
    const int idioma = db.param(QStringLiteral("LANGUAGE")).toInt(&ok);
    DataModule_Library->siLangDispatcher_Main->setActiveLanguage(ok ? idioma : 1);
}

bool relogioDivergente(double servidor, double local)
{
    return kv::clocksDiverge(kv::fromDateValue(servidor), kv::fromDateValue(local));
}

void ExibeFormulario(QDialog *form, bool modal)
{
    if (!modal)
        Aplicacao::instance().own(form);
    kv::showExportedForm(form, modal, [] { return DataHoraServidor(); });
}

void Ex_F_IntegracaoPedidosRoteirizacao(std::intptr_t flags)
{
    if (!inicializada())
        InicializaBiblioteca();
    QDialog *form = F_IntegracaoPedidosRoteirizacao.make(formularioProvisorio);
    ExibeFormulario(form, (flags & 0xFF) != 0);
}

QDialog *formularioIntegracao()
{
    return F_IntegracaoPedidosRoteirizacao.current();
}

void defineFabricaIntegracao(std::function<QDialog *()> fabrica)
{
    F_IntegracaoPedidosRoteirizacao.setFactory(std::move(fabrica));
}

void DescarregaBiblioteca()
{
    LibExit();
    Aplicacao::libera();
}

void LibExit()
{
    Aplicacao &app = Aplicacao::instance();
    app.setOnException({});
    // Forms still open go first: none may outlive what it uses.
    app.freeOwnedForms();
    kv::release(F_PesquisaGlobal);
    kv::release(F_PesquisaGlobal2);
    kv::release(F_PesquisaGlobal5);
    kv::release(F_PesquisaGlobal5Report);
    kv::release(F_Erro);
    liberaCamposJSON();
    kv::release(DataModule_Library);
    kv::setMessageTitle(QString());
}

bool paraOHost(const std::function<void()> &chamada) noexcept
{
    return guarded(chamada);
}

} // namespace routing
