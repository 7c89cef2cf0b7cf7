#pragma once
// What differs between the trip-monitoring providers when the monitoring form
// authenticates. Trafegus takes the API row's user and password as Basic
// credentials with each call. Pathfind and Ravex give a token that the form
// keeps on the API row and sends as Bearer: Pathfind for the row's operator,
// user and uuid (JSON), Ravex for the deployment's account (a password grant).
#include "platform/net/HttpClient.h"

#include <QString>

#include <memory>

namespace kv {
class Query;
} // namespace kv

namespace routing::monitoramento {

class Provedor {
public:
    virtual ~Provedor() = default;
    // False: no token, the Basic credentials of the API row go with each call.
    virtual bool usaToken() const { return true; }
    // The Basic credentials of the API row (parametros: KARVO_MAT.INTEGRACAO_API).
    virtual kv::HttpAuth credenciais(kv::Query *parametros) const;
    // The token request's body and content type; `enviado` gets what the log
    // row shows as sent.
    virtual void pedidoToken(kv::Query *parametros, kv::HttpRequest &pedido, QString &enviado) const;
    // The member of the answer that holds the token.
    virtual const char *membroToken() const { return "token"; }
};

class ProvedorTrafegus : public Provedor {
public:
    bool usaToken() const override { return false; }
};

class ProvedorPathfind : public Provedor {
public:
    void pedidoToken(kv::Query *parametros, kv::HttpRequest &pedido, QString &enviado) const override;
};

class ProvedorRavex : public Provedor {
public:
    void pedidoToken(kv::Query *parametros, kv::HttpRequest &pedido, QString &enviado) const override;
    const char *membroToken() const override { return "access_token"; }
};

// The provider of a layout letter: "P" Pathfind, "X" Ravex, any other Trafegus.
std::unique_ptr<Provedor> provedorDoLayout(const QString &layout);

} // namespace routing::monitoramento
