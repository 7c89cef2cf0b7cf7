/*
 * Scripts answers to a taxpayer registration query and serves them over a loopback server. The
 * scripting methods build an answer and store it in a map keyed by the digits of a CNPJ; the one
 * GET route looks it up when a request arrives. Stored bodies carry "{UF}" where the state
 * belongs, and it is filled in per request from the query. Scripting runs on the caller's thread
 * and lookup on the server's, so the map is touched only with the mutex held.
 */
#include "standin/peers/FakeManagerEdoc.h"

#include "standin/peers/XmlText.h"

namespace standin::peers {

namespace {

const char kPath[] = "/ManagerAPIWeb/nfe/conscad";

// Both the scripting methods and the lookup pass through this, so "12.345.678/0001-90" and
// "12345678000190" reach the same script. Text without digits gives the empty key.
std::string digits(const std::string &s)
{
    std::string out;
    for (char c : s)
        if (c >= '0' && c <= '9')
            out += c;
    return out;
}

std::string tag(const char *name, const std::string &value)
{
    return std::string("<") + name + ">" + escapeXml(value) + "</" + name + ">";
}

std::string infCad(const CadastroSefaz &c)
{
    // xFant and xCpl are left out when empty; the other variable elements are written even with an
    // empty value.
    std::string s = "<infCad>" + tag("IE", c.ie) + tag("CNPJ", c.cnpj) + tag("UF", c.uf) + tag("cSit", c.cSit)
                    + "<indCredNFe>1</indCredNFe><indCredCTe>4</indCredCTe>" + tag("xNome", c.xNome);
    if (!c.xFant.empty())
        s += tag("xFant", c.xFant);
    s += tag("xRegApur", c.xRegApur) + tag("CNAE", c.cnae) + "<dIniAtiv>2001-05-10</dIniAtiv>";
    if (c.ender) {
        s += "<ender>" + tag("xLgr", c.xLgr) + tag("nro", c.nro);
        if (!c.xCpl.empty())
            s += tag("xCpl", c.xCpl);
        s += tag("xBairro", c.xBairro) + tag("cMun", c.cMun) + tag("xMun", c.xMun) + tag("CEP", c.cep) + "</ender>";
    }
    return s + "</infCad>";
}

// Leaves infCons and retConsCad open: each caller appends its infCad blocks, if it has some, and
// then kRodape to close both.
std::string cabecalho(const std::string &uf, const std::string &cStat, const std::string &xMotivo)
{
    return "<retConsCad versao=\"2.00\" xmlns=\"http://www.portalfiscal.inf.br/nfe\"><infCons>"
           "<verAplic>FAKE-1.0</verAplic>"
           + tag("cStat", cStat) + tag("xMotivo", xMotivo) + tag("UF", uf)
           + "<dhCons>2024-03-15T10:30:00-03:00</dhCons>";
}

const char kRodape[] = "</infCons></retConsCad>";

// "{UF}" in a scripted body stands for the state the request asks for.
std::string withUf(std::string body, const std::string &uf)
{
    const std::string mark = "{UF}";
    // The search resumes after the inserted text, so a state value that itself contained "{UF}"
    // would not be expanded again and the loop ends.
    for (std::size_t p = body.find(mark); p != std::string::npos; p = body.find(mark, p + uf.size()))
        body.replace(p, mark.size(), uf);
    return body;
}

// Gives -1 for characters outside the base64 alphabet, "=" padding included; the decoder skips
// those.
int base64Value(char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

} // namespace

FakeManagerEdoc::FakeManagerEdoc()
{
    // The lookup happens at request time, so scripts added after construction count. The callback
    // uses the map and mutex; server_ is declared after them and therefore destroyed first, which
    // joins its thread while they still exist.
    server_.respond("GET", kPath, [this](const Request &r) { return answerFor(r); });
}

std::string FakeManagerEdoc::xmlRegistro(const std::string &ufConsulta, const CadastroSefaz &cadastro)
{
    return cabecalho(ufConsulta, "111", "Consulta cadastro com uma ocorrência") + infCad(cadastro) + kRodape;
}

std::string FakeManagerEdoc::xmlRegistros(const std::string &ufConsulta, const std::vector<CadastroSefaz> &blocos)
{
    std::string s = cabecalho(ufConsulta, "112", "Consulta cadastro com mais de uma ocorrência");
    for (const auto &b : blocos)
        s += infCad(b);
    return s + kRodape;
}

std::string FakeManagerEdoc::xmlSituacao(const std::string &ufConsulta, const std::string &cStat,
                                         const std::string &xMotivo)
{
    return cabecalho(ufConsulta, cStat, xMotivo) + kRodape;
}

void FakeManagerEdoc::registro(const std::string &cnpj, const CadastroSefaz &cadastro)
{
    std::lock_guard lock(mutex_);
    scripts_[digits(cnpj)] = Answer::xml(xmlRegistro("{UF}", cadastro));
}

void FakeManagerEdoc::registros(const std::string &cnpj, const std::vector<CadastroSefaz> &blocos)
{
    std::lock_guard lock(mutex_);
    scripts_[digits(cnpj)] = Answer::xml(xmlRegistros("{UF}", blocos));
}

void FakeManagerEdoc::situacao(const std::string &cnpj, const std::string &cStat, const std::string &xMotivo)
{
    std::lock_guard lock(mutex_);
    scripts_[digits(cnpj)] = Answer::xml(xmlSituacao("{UF}", cStat, xMotivo));
}

void FakeManagerEdoc::excecao(const std::string &cnpj, const std::string &texto)
{
    std::lock_guard lock(mutex_);
    scripts_[digits(cnpj)] = Answer::text(texto, 200);
}

void FakeManagerEdoc::statusHttp(const std::string &cnpj, int status, const std::string &body)
{
    std::lock_guard lock(mutex_);
    scripts_[digits(cnpj)] = Answer::text(body, status);
}

void FakeManagerEdoc::atraso(const std::string &cnpj, int delayMs, const CadastroSefaz &cadastro)
{
    Answer a = Answer::xml(xmlRegistro("{UF}", cadastro));
    // Only recorded here: the server waits after answerFor has returned, so the mutex is not held
    // during the delay.
    a.delayMs = delayMs;
    std::lock_guard lock(mutex_);
    scripts_[digits(cnpj)] = a;
}

void FakeManagerEdoc::corpo(const std::string &cnpj, const std::string &body)
{
    std::lock_guard lock(mutex_);
    // Even a raw body passes through withUf when served, so a literal "{UF}" in it is replaced.
    scripts_[digits(cnpj)] = Answer::xml(body);
}

Answer FakeManagerEdoc::answerFor(const Request &request)
{
    const std::string uf = request.param("UF");
    Answer a;
    {
        std::lock_guard lock(mutex_);
        const auto it = scripts_.find(digits(request.param("CNPJConsCad")));
        if (it == scripts_.end())
            return Answer::xml(
                xmlSituacao(uf, "259", "Rejeição: CNPJ da consulta não cadastrado como contribuinte na UF"));
        // Copied, so the stored script keeps its "{UF}" marks for a later query with another
        // state.
        a = it->second;
    }
    a.body = withUf(std::move(a.body), uf);
    return a;
}

std::string FakeManagerEdoc::basicCredentials(const Request &request)
{
    const std::string h = request.header("Authorization");
    if (h.rfind("Basic ", 0) != 0)
        return {};
    std::string out;
    int bits = 0;
    unsigned buffer = 0;
    for (char c : h.substr(6)) {
        const int v = base64Value(c);
        if (v < 0)
            continue;
        // Each character adds 6 bits and a byte leaves once 8 are waiting. For "QTo=": Q (16) and
        // T (19) make 12 bits, giving 65 'A' with 4 left; o (40) makes 10, giving 58 ':' with 2
        // left, which are dropped. Old bits that overflow the buffer have already been written
        // out.
        buffer = (buffer << 6) | unsigned(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out += char((buffer >> bits) & 0xFF);
        }
    }
    return out;
}

} // namespace standin::peers
