#pragma once
// Loopback fake of the maker's address service (SOAP rpc/encoded, interface
// IVQTCep at /soap/IVQTCep): ConsultaCep answers the addresses scripted for
// the CEP asked (none when unscripted), ConsultaEndereco the scripted search
// result. Every call is recorded with its operation and arguments; a fault can
// be scripted for every call.
#include "standin/peers/FakeServer.h"

#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace standin::peers {

struct EnderecoCep {
    std::string cod_munic;
    std::string cep; // eight digits
    std::string endereco;
    std::string uf;
    std::string nome_munic;
    std::string bairro;
};

struct ChamadaCep {
    std::string operacao;
    std::map<std::string, std::string> argumentos; // by name
    std::string soapAction;
};

class FakeCepService {
public:
    FakeCepService();

    // The SOAP endpoint ("http://127.0.0.1:<port>/soap/IVQTCep").
    std::string endpoint() const { return server_.url("/soap/IVQTCep"); }

    void cep(const std::string &cep, const std::vector<EnderecoCep> &enderecos);
    void pesquisa(const std::vector<EnderecoCep> &enderecos);
    // Every call answers a SOAP fault with this text (empty: no fault).
    void falha(const std::string &texto);

    std::vector<ChamadaCep> chamadas() const;

private:
    Answer answerFor(const Request &request);

    mutable std::mutex mutex_;
    std::map<std::string, std::vector<EnderecoCep>> ceps_;
    std::vector<EnderecoCep> pesquisa_;
    std::string falha_;
    std::vector<ChamadaCep> chamadas_;
    FakeServer server_;
};

} // namespace standin::peers
