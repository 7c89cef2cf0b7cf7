/*
 * Supplies the authentication details that differ from one monitoring provider to the next.
 * provedorDoLayout picks the class; the caller then either takes Basic credentials from the API
 * row or has pedidoToken fill the body and content type of a token request.
 */
#include "routing/trip_monitoring/Provedores.h"

#include "platform/core/Secrets.h"
#include "platform/core/Settings.h"
#include "platform/net/Json.h"
#include "routing/trip_monitoring/MonitoramentoInterno.h"

namespace routing::monitoramento {

using interno::texto;

kv::HttpAuth Provedor::credenciais(kv::Query *parametros) const
{
    // Without an API row there are no fields to read, so the credentials are an empty user and
    // password.
    return parametros->isEmpty() ? kv::HttpAuth::basic(QString(), QString())
                                 : kv::HttpAuth::basic(texto(parametros, "usuario"), texto(parametros, "senha"));
}

// Leaves the request and `enviado` untouched, which suits Trafegus, the provider that uses no
// token.
void Provedor::pedidoToken(kv::Query *, kv::HttpRequest &, QString &) const {}

void ProvedorPathfind::pedidoToken(kv::Query *parametros, kv::HttpRequest &pedido, QString &enviado) const
{
    kv::JsonObjectWriter corpo;
    corpo.add(QStringLiteral("operationCode"), texto(parametros, "operador"))
        .add(QStringLiteral("userCode"), texto(parametros, "usuario"))
        .add(QStringLiteral("uuid"), texto(parametros, "senha"));
    pedido.body = corpo.bytes();
    pedido.contentType = QStringLiteral("application/json");
    enviado = corpo.text();
}

void ProvedorRavex::pedidoToken(kv::Query *, kv::HttpRequest &pedido, QString &enviado) const
{
    auto &cfg = kv::Settings::instance();
    const QString usuario = cfg.value(QString::fromLatin1(kv::setting::RavexUser));
    const QString senha = cfg.secret(QString::fromLatin1(kv::setting::RavexPassword));
    // The account comes from the settings rather than the API row, and its user name is registered
    // as a secret as well.
    kv::registerSecret(usuario);
    pedido.body = kv::buildQuery({{QStringLiteral("password"), senha},
                                  {QStringLiteral("username"), usuario},
                                  {QStringLiteral("grant_type"), QStringLiteral("password")}})
                      .toUtf8();
    pedido.contentType = QStringLiteral("application/x-www-form-urlencoded");
    // The log row gets an empty object in place of the form body, which holds the account's
    // password.
    enviado = QStringLiteral("{}");
}

std::unique_ptr<Provedor> provedorDoLayout(const QString &layout)
{
    // The comparison is exact: "p", "X " or an empty layout all end at Trafegus, so the result is
    // never null.
    if (layout == QLatin1String("P"))
        return std::make_unique<ProvedorPathfind>();
    if (layout == QLatin1String("X"))
        return std::make_unique<ProvedorRavex>();
    return std::make_unique<ProvedorTrafegus>();
}

} // namespace routing::monitoramento
