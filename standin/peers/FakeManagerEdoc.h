#pragma once
// Loopback fake of the electronic-document manager's registration query
// (GET /ManagerAPIWeb/nfe/conscad?grupo=..&cnpj=..&CNPJConsCad=..&UF=..).
//
// Answers are scripted per queried CNPJ (compared by its digits): one
// registration (cStat 111), several (112), any other status, the manager's
// exception text, an HTTP error, a hang, or a raw body. A CNPJ without a script
// gets cStat 259 (not a taxpayer in the state). Every request is recorded with
// its query, headers and Basic credentials.
#include "standin/peers/FakeServer.h"

#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace standin::peers {

// One registration block (infCad) of an answer.
struct CadastroSefaz {
    std::string ie;
    std::string cnpj;
    std::string uf = "SP";
    std::string cSit = "1";
    std::string xNome;
    std::string xFant;
    std::string xRegApur = "NORMAL - REGIME PERIÓDICO DE APURAÇÃO";
    std::string cnae = "4639701";
    bool ender = true; // with the address block
    std::string xLgr;
    std::string nro;
    std::string xCpl;
    std::string xBairro;
    std::string cMun;
    std::string xMun;
    std::string cep;
};

class FakeManagerEdoc {
public:
    FakeManagerEdoc();

    FakeServer &server() { return server_; }
    std::string host() const { return "127.0.0.1"; }
    int port() const { return server_.port(); }

    // Scripts (the last one given for a CNPJ holds).
    void registro(const std::string &cnpj, const CadastroSefaz &cadastro);             // 111
    void registros(const std::string &cnpj, const std::vector<CadastroSefaz> &blocos); // 112
    void situacao(const std::string &cnpj, const std::string &cStat, const std::string &xMotivo);
    // The manager's failure text ("EspdManNFeException|...") with status 200.
    void excecao(const std::string &cnpj, const std::string &texto);
    void statusHttp(const std::string &cnpj, int status, const std::string &body = {});
    // Answers (a 111 answer) only after delayMs.
    void atraso(const std::string &cnpj, int delayMs, const CadastroSefaz &cadastro);
    void corpo(const std::string &cnpj, const std::string &body);

    // Answer texts as the manager writes them.
    static std::string xmlRegistro(const std::string &ufConsulta, const CadastroSefaz &cadastro);
    static std::string xmlRegistros(const std::string &ufConsulta, const std::vector<CadastroSefaz> &blocos);
    static std::string xmlSituacao(const std::string &ufConsulta, const std::string &cStat, const std::string &xMotivo);

    std::vector<Request> requests() const { return server_.requests(); }
    std::size_t requestCount() const { return server_.requestCount(); }
    Request lastRequest() const { return server_.lastRequest(); }
    void clearRequests() { server_.clearRequests(); }
    // "user:password" of a request's Basic Authorization header; empty without one.
    static std::string basicCredentials(const Request &request);

private:
    Answer answerFor(const Request &request);

    mutable std::mutex mutex_;
    std::map<std::string, Answer> scripts_; // by CNPJ digits; body "{UF}" is the query's state
    FakeServer server_;
};

} // namespace standin::peers
