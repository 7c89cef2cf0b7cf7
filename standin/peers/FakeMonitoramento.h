#pragma once
// Loopback fakes of the trip-monitoring REST providers (Pathfind, Trafegus,
// Ravex) on the fake server.
//
// Each checks the credentials of every request before its script answers:
// - Pathfind: POST on the login path with the JSON {"operationCode",
//   "userCode", "uuid"} answers {"token": ...}; every other request needs
//   "Authorization: Bearer <a token it issued or accepts>".
// - Ravex: POST on the token path with the form fields "password", "username"
//   and "grant_type=password" answers {"access_token": ...}; then Bearer.
// - Trafegus: every request needs HTTP Basic with the API's user and password
//   and the header "X-App-Trafegus" with the application code.
// A request that fails the check gets 401 with {"success":false,...}. The rest
// is answered from the script (per method and path pattern, a queue then a
// standing answer), else 404. Every request is recorded.
#include "standin/peers/FakeServer.h"

#include <deque>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace standin::peers {

class FakeMonitoramento {
public:
    enum class Provedor { Pathfind, Trafegus, Ravex };

    explicit FakeMonitoramento(Provedor provedor);

    Provedor provedor() const { return provedor_; }
    FakeServer &server() { return server_; }
    int port() const { return server_.port(); }
    std::string url(const std::string &path = {}) const { return server_.url(path); }

    // Credentials it accepts (user and password: Trafegus Basic, Pathfind
    // userCode and uuid, Ravex username and password).
    void credenciais(const std::string &usuario, const std::string &senha);
    void codigoOperacao(const std::string &codigo);  // Pathfind operationCode
    void codigoAplicacao(const std::string &codigo); // Trafegus X-App-Trafegus
    void aceitaToken(const std::string &token);      // a token issued earlier
    // Path of the login / token request ("/login" Pathfind, "/token" Ravex).
    void caminhoLogin(const std::string &path);
    // The next login answers, in place of the checked one.
    void scriptLogin(Answer answer);

    void script(const std::string &method, const std::string &pathPattern, Answer answer);
    void always(const std::string &method, const std::string &pathPattern, Answer answer);
    // Ravex sends: each request gets a new id, counting up from the first:
    // {"success":true,"data":<id>} (after the scripted answers, before the
    // standing one).
    void idsNovos(const std::string &method, const std::string &pathPattern, long long primeiro);

    std::vector<Request> requests() const { return server_.requests(); }
    std::size_t requestCount() const { return server_.requestCount(); }
    Request lastRequest() const { return server_.lastRequest(); }
    void clearRequests() { server_.clearRequests(); }
    // Tokens issued so far, oldest first.
    std::vector<std::string> tokensEmitidos() const;
    // Requests refused by the credential check.
    std::size_t recusados() const;

private:
    struct Rota {
        std::string method, pattern;
        std::deque<Answer> fila;
        bool temFixa = false;
        Answer fixa;
        bool contaIds = false;
        long long proximoId = 0;
    };
    Rota &rota(const std::string &method, const std::string &pathPattern); // lock held
    Answer responde(const Request &request);
    Answer login(const Request &request);
    bool autorizado(const Request &request) const;

    Provedor provedor_;
    mutable std::mutex mutex_;
    std::string usuario_ = "usuario", senha_ = "senha", operacao_ = "OP", aplicacao_ = "001";
    std::string caminhoLogin_;
    std::deque<Answer> filaLogin_;
    std::set<std::string> tokens_;
    std::vector<std::string> emitidos_;
    std::vector<Rota> rotas_;
    std::size_t recusados_ = 0;
    FakeServer server_;
};

// "user:password" of a request's Basic Authorization header; empty without one.
std::string credenciaisBasic(const Request &request);

} // namespace standin::peers
