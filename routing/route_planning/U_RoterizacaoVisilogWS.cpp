/*
 * Describes Visilog's routes service to the SOAP runtime and provides the client that calls it.
 * The constant tables build up from parameters to operations, interface and unit, which the
 * register function hands to the registry. Separately, GetVisiLog_Rotas_PRO_WSSoap settles the
 * endpoint from its argument or the deployment setting and returns a VisiLogSoap, whose operations
 * all go through chama.
 */
#include "routing/route_planning/U_RoterizacaoVisilogWS.h"

#include "platform/core/Error.h"
#include "platform/core/Settings.h"
#include "platform/net/SoapClient.h"
#include "platform/soap/Registration.h"
#include "platform/soap/Registry.h"

#include <QUrl>

namespace {

using namespace kv::soap;

// These names are repeated as plain strings in the VisiLogSoap methods, and the compiler does not
// compare the two. A renamed, added or reordered parameter must be changed in both places.
constexpr ParamDecl kGetRotasParams[] = {
    {"SeacAut", "xs:string"}, {"Lote", "xs:string"}, {"status", "xs:string"},
    {"codRota", "xs:string"}, {"date", "xs:string"},
};
constexpr ParamDecl kDeletePedidosLoteParams[] = {
    {"SeacAut", "xs:string"},
    {"Lote", "xs:string"},
    {"Justificativa", "xs:string"},
};
constexpr ParamDecl kGetRotasPerParams[] = {
    {"SeacAut", "xs:string"}, {"Lote", "xs:string"},  {"status", "xs:string"},
    {"codRota", "xs:string"}, {"dateI", "xs:string"}, {"dateF", "xs:string"},
};

constexpr OperationDecl kOps[] = {
    {"getRotas", kGetRotasParams, "xs:string"},
    {"deletePedidosLote", kDeletePedidosLoteParams, "xs:string"},
    {"getRotasPer", kGetRotasPerParams, "xs:string"},
};

constexpr InterfaceDecl kInterfaces[] = {
    {"VisiLog_Rotas_PRO_WSSoap",
     "{9077118E-58D1-808B-0617-66BCB229FBDB}",
     {NsRole::DotNetService},
     "utf-8",
     true,
     "%operationName%",
     true,
     false,
     kOps},
};

constexpr UnitDecl kUnit{"U_RoterizacaoVisilogWS", kInterfaces};

// Starts with a slash, so the server address it is appended to must not end with one.
const QString kCaminho = QStringLiteral("/Visilog_Rotas_PR_G/Service/VisiLog_Rotas_PRO_WS.asmx");

// Holds nothing but the endpoint fixed at construction. Each override just pairs its arguments
// with their element names, in the order of the tables above.
class VisiLogSoap : public VisiLog_Rotas_PRO_WSSoap {
public:
    explicit VisiLogSoap(QString endpoint) : endpoint_(std::move(endpoint)) {}

    QString getRotas(const QString &SeacAut, const QString &Lote, const QString &status, const QString &codRota,
                     const QString &date) override
    {
        return chama(QStringLiteral("getRotas"), {{QStringLiteral("SeacAut"), SeacAut},
                                                  {QStringLiteral("Lote"), Lote},
                                                  {QStringLiteral("status"), status},
                                                  {QStringLiteral("codRota"), codRota},
                                                  {QStringLiteral("date"), date}});
    }
    QString deletePedidosLote(const QString &SeacAut, const QString &Lote, const QString &Justificativa) override
    {
        return chama(QStringLiteral("deletePedidosLote"), {{QStringLiteral("SeacAut"), SeacAut},
                                                           {QStringLiteral("Lote"), Lote},
                                                           {QStringLiteral("Justificativa"), Justificativa}});
    }
    QString getRotasPer(const QString &SeacAut, const QString &Lote, const QString &status, const QString &codRota,
                        const QString &dateI, const QString &dateF) override
    {
        return chama(QStringLiteral("getRotasPer"), {{QStringLiteral("SeacAut"), SeacAut},
                                                     {QStringLiteral("Lote"), Lote},
                                                     {QStringLiteral("status"), status},
                                                     {QStringLiteral("codRota"), codRota},
                                                     {QStringLiteral("dateI"), dateI},
                                                     {QStringLiteral("dateF"), dateF}});
    }

private:
    // Builds a fresh call and HTTP client each time, so no connection state is carried from one
    // operation to the next by this class. The namespace is read from the runtime's settings on
    // each call.
    QString chama(const QString &operacao, std::vector<kv::SoapParam> params)
    {
        const QString ns = kv::soap::SoapRuntime::global().settings().dotNetService;
        kv::SoapCall call;
        call.endpoint = endpoint_;
        call.ns = ns;
        call.operation = operacao;
        // No separator is added: a namespace "urn:x/" gives "urn:x/getRotas", so the setting must
        // bring its own final slash.
        call.soapAction = ns + operacao;
        call.style = kv::SoapStyle::DocumentLiteral;
        call.params = std::move(params);
        return kv::callSoap(kv::HttpClient(), call).resultText();
    }

    QString endpoint_;
};

} // namespace

// Only a path that is empty or "/" counts as a bare server address; a value with another path is
// returned as it stands, apart from trimmed spaces. The setting needs its scheme, since QUrl reads
// a lone host name as a path and the service path would then not be added.
QString EnderecoVisiLog_Rotas_PRO_WS()
{
    const QString valor = kv::Settings::instance().value(QString::fromLatin1(kv::setting::VisilogUrl)).trimmed();
    if (valor.isEmpty())
        return QString();
    const QUrl url(valor);
    if (url.path().isEmpty() || url.path() == QLatin1String("/")) {
        QString servidor = valor;
        while (servidor.endsWith(QLatin1Char('/')))
            servidor.chop(1);
        return servidor + kCaminho;
    }
    return valor;
}

// A non-empty Addr wins over the setting, and the caller owns the returned object. The "?wsdl"
// ending is cut, in upper or lower case, only when UseWSDL is true: "x.asmx?WSDL" then becomes
// "x.asmx", while with false it is used unchanged.
std::unique_ptr<VisiLog_Rotas_PRO_WSSoap> GetVisiLog_Rotas_PRO_WSSoap(bool UseWSDL, const QString &Addr)
{
    QString endereco = Addr;
    if (endereco.isEmpty()) {
        endereco = EnderecoVisiLog_Rotas_PRO_WS();
        if (UseWSDL && !endereco.isEmpty())
            endereco += QStringLiteral("?wsdl");
    }
    // The WSDL names the ".asmx" address itself as the service's endpoint.
    if (UseWSDL && endereco.endsWith(QLatin1String("?wsdl"), Qt::CaseInsensitive))
        endereco.chop(5);
    // Tested after the cut, so an Addr of just "?wsdl" raises as well, and no client is made
    // without an endpoint.
    if (endereco.isEmpty())
        throw kv::Error(QStringLiteral("Endereço do serviço de rotas Visilog não configurado."));
    return std::make_unique<VisiLogSoap>(endereco);
}

// Passes on only the descriptive tables; chama builds its calls without reading them.
void RegisterU_RoterizacaoVisilogWS()
{
    kv::soap::registerUnit(kUnit);
}
