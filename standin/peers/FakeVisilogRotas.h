#pragma once
// Loopback fake of Visilog's routes service (SOAP document/literal, ASMX, at
// /Visilog_Rotas_PR_G/Service/VisiLog_Rotas_PRO_WS.asmx): getRotasPer answers
// the scripted result text when the authentication text (SeacAut) names the
// account, location, user and password it was given, and a SOAP fault
// otherwise. Every call is recorded with its operation and arguments.
#include "standin/peers/FakeServer.h"

#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace standin::peers {

struct ChamadaVisilog {
    std::string operacao;
    std::map<std::string, std::string> argumentos; // by name
    std::string soapAction;
};

class FakeVisilogRotas {
public:
    FakeVisilogRotas();

    // "http://127.0.0.1:<port>": the server; the service lies at its path.
    std::string servidor() const { return server_.url(); }
    std::string endpoint() const { return server_.url(kCaminho); }

    // The account it accepts: AUT_CONTA (a JSON number), AUT_LOCAL, AUT_USUARIO
    // and AUT_SENHA (JSON strings). Without one it accepts any.
    void conta(long long conta, const std::string &local, const std::string &usuario, const std::string &senha);
    // getRotasPer's result, as the service writes it.
    void rotas(const std::string &resultado);
    // Every call answers a SOAP fault with this text (empty: no fault).
    void falha(const std::string &texto);

    std::vector<ChamadaVisilog> chamadas() const;

    static constexpr const char *kCaminho = "/Visilog_Rotas_PR_G/Service/VisiLog_Rotas_PRO_WS.asmx";

private:
    Answer answerFor(const Request &request);
    bool autenticado(const std::string &seacAut) const;

    mutable std::mutex mutex_;
    bool temConta_ = false;
    long long conta_ = 0;
    std::string local_, usuario_, senha_;
    std::string rotas_ = "[]";
    std::string falha_;
    std::vector<ChamadaVisilog> chamadas_;
    FakeServer server_;
};

} // namespace standin::peers
