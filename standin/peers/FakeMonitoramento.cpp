/*
 * Puts a credential check and its own route list behind a single catch-all responder on the fake
 * server. A request is first tried as a login, then checked for credentials, and only then matched
 * against the scripted routes. Logins add to the token set that later Bearer checks read.
 * Scripting methods and the responder share one mutex; the private helpers rely on their caller
 * holding it.
 */
#include "standin/peers/FakeMonitoramento.h"

#include <QByteArray>

#include <httplib.h>
#include <nlohmann/json.hpp>

namespace standin::peers {

namespace {

Answer naoAutorizado(const char *motivo)
{
    // The ordered variant keeps "success" ahead of "message" in the text; plain json would sort
    // the keys.
    nlohmann::ordered_json j = {{"success", false}, {"message", motivo}};
    return Answer::json(j.dump(), 401);
}

// Returns the first field with this name. Splitting comes before decoding, so an escaped separator
// stays in its value: "username=a%26b&password=x" gives "a&b" for username. A missing field and an
// empty one both give an empty string.
std::string campoFormulario(const std::string &corpo, const std::string &nome)
{
    std::size_t inicio = 0;
    while (inicio <= corpo.size()) {
        std::size_t fim = corpo.find('&', inicio);
        if (fim == std::string::npos)
            fim = corpo.size();
        const std::string parte = corpo.substr(inicio, fim - inicio);
        const std::size_t igual = parte.find('=');
        if (igual != std::string::npos && httplib::detail::decode_url(parte.substr(0, igual), true) == nome)
            return httplib::detail::decode_url(parte.substr(igual + 1), true);
        // After the last field this is one past the body's size, which ends the loop.
        inicio = fim + 1;
    }
    return {};
}

} // namespace

std::string credenciaisBasic(const Request &request)
{
    const std::string h = request.header("Authorization");
    if (h.rfind("Basic ", 0) != 0)
        return {};
    return QByteArray::fromBase64(QByteArray::fromStdString(h.substr(6))).toStdString();
}

FakeMonitoramento::FakeMonitoramento(Provedor provedor) : provedor_(provedor)
{
    // Trafegus also gets "/login" here, but responde() does not consult the path for that
    // provider.
    caminhoLogin_ = provedor == Provedor::Ravex ? "/token" : "/login";
    // This is the server's first route and matches everything, so routes with other patterns added
    // directly through server() are not reached. Script through this class instead.
    server_.respond("*", "*", [this](const Request &r) { return responde(r); });
}

void FakeMonitoramento::credenciais(const std::string &usuario, const std::string &senha)
{
    std::lock_guard lock(mutex_);
    usuario_ = usuario;
    senha_ = senha;
}

void FakeMonitoramento::codigoOperacao(const std::string &codigo)
{
    std::lock_guard lock(mutex_);
    operacao_ = codigo;
}

void FakeMonitoramento::codigoAplicacao(const std::string &codigo)
{
    std::lock_guard lock(mutex_);
    aplicacao_ = codigo;
}

void FakeMonitoramento::aceitaToken(const std::string &token)
{
    std::lock_guard lock(mutex_);
    // Accepted from now on, but not listed by tokensEmitidos(), which holds only tokens made by
    // login().
    tokens_.insert(token);
}

void FakeMonitoramento::caminhoLogin(const std::string &path)
{
    std::lock_guard lock(mutex_);
    caminhoLogin_ = path;
}

void FakeMonitoramento::scriptLogin(Answer answer)
{
    std::lock_guard lock(mutex_);
    filaLogin_.push_back(std::move(answer));
}

FakeMonitoramento::Rota &FakeMonitoramento::rota(const std::string &method, const std::string &pathPattern)
{
    for (auto &r : rotas_)
        if (r.method == method && r.pattern == pathPattern)
            return r;
    rotas_.push_back({method, pathPattern, {}, false, {}, false, 0});
    return rotas_.back();
}

void FakeMonitoramento::script(const std::string &method, const std::string &pathPattern, Answer answer)
{
    std::lock_guard lock(mutex_);
    rota(method, pathPattern).fila.push_back(std::move(answer));
}

void FakeMonitoramento::always(const std::string &method, const std::string &pathPattern, Answer answer)
{
    std::lock_guard lock(mutex_);
    Rota &r = rota(method, pathPattern);
    r.temFixa = true;
    r.fixa = std::move(answer);
}

void FakeMonitoramento::idsNovos(const std::string &method, const std::string &pathPattern, long long primeiro)
{
    std::lock_guard lock(mutex_);
    Rota &r = rota(method, pathPattern);
    r.contaIds = true;
    // Calling this again for the same route restarts its count at the new value.
    r.proximoId = primeiro;
}

std::vector<std::string> FakeMonitoramento::tokensEmitidos() const
{
    std::lock_guard lock(mutex_);
    return emitidos_;
}

std::size_t FakeMonitoramento::recusados() const
{
    std::lock_guard lock(mutex_);
    return recusados_;
}

Answer FakeMonitoramento::login(const Request &r)
{
    // Called with the lock held.
    if (!filaLogin_.empty()) {
        // A scripted login skips the credential check and registers no token. If its body hands
        // one out, aceitaToken() must be given the same token before Bearer requests with it pass.
        Answer a = std::move(filaLogin_.front());
        filaLogin_.pop_front();
        return a;
    }
    bool ok = false;
    if (provedor_ == Provedor::Ravex) {
        ok = campoFormulario(r.body, "grant_type") == "password" && campoFormulario(r.body, "username") == usuario_
             && campoFormulario(r.body, "password") == senha_;
    } else {
        // With exceptions turned off, malformed JSON yields a discarded value that is not an
        // object, so it counts as refused credentials.
        const auto j = nlohmann::json::parse(r.body, nullptr, false);
        ok = j.is_object() && j.value("operationCode", std::string()) == operacao_
             && j.value("userCode", std::string()) == usuario_ && j.value("uuid", std::string()) == senha_;
    }
    if (!ok) {
        ++recusados_;
        return naoAutorizado("invalid credentials");
    }
    // The number comes from the tokens issued so far, a list that only grows, so it does not
    // repeat within one fake. The second Ravex token on port 50123 is "rvx-2-50123".
    const std::string token = (provedor_ == Provedor::Ravex ? "rvx-" : "pfd-") + std::to_string(emitidos_.size() + 1)
                              + "-" + std::to_string(server_.port());
    tokens_.insert(token);
    emitidos_.push_back(token);
    nlohmann::ordered_json j;
    // The lifetime is only announced: tokens_ is never pruned, so a token keeps working as long as
    // the fake lives.
    if (provedor_ == Provedor::Ravex)
        j = {{"access_token", token}, {"token_type", "bearer"}, {"expires_in", 7200}};
    else
        j = {{"token", token}};
    return Answer::json(j.dump());
}

bool FakeMonitoramento::autorizado(const Request &r) const
{
    if (provedor_ == Provedor::Trafegus)
        return credenciaisBasic(r) == usuario_ + ":" + senha_ && r.header("X-App-Trafegus") == aplicacao_;
    const std::string h = r.header("Authorization");
    return h.rfind("Bearer ", 0) == 0 && tokens_.count(h.substr(7)) > 0;
}

Answer FakeMonitoramento::responde(const Request &r)
{
    std::lock_guard lock(mutex_);
    // Must come before the credential check, since a client logging in has no token yet.
    if (provedor_ != Provedor::Trafegus && r.method == "POST" && r.path == caminhoLogin_)
        return login(r);
    if (!autorizado(r)) {
        ++recusados_;
        return naoAutorizado("unauthorized");
    }
    // Routes are tried in creation order. One that matches but has nothing left to give is passed
    // over, and a later match may still answer.
    for (auto &rota : rotas_) {
        if (rota.method != "*" && rota.method != r.method)
            continue;
        if (!matchPattern(rota.pattern, r.path))
            continue;
        if (!rota.fila.empty()) {
            Answer a = std::move(rota.fila.front());
            rota.fila.pop_front();
            return a;
        }
        // Counting never runs out, so a standing answer on the same route is not reached. Starting
        // from 100, the first request gets 100 and the next 101.
        if (rota.contaIds)
            return Answer::json(R"({"success":true,"data":)" + std::to_string(rota.proximoId++) + "}");
        if (rota.temFixa)
            return rota.fixa;
    }
    return Answer::text("no scripted answer", 404);
}

} // namespace standin::peers
