// The registration query against the fake document manager: parameters, the
// request's address, headers and credentials, the answer's fields, the
// several-registration rules, failures, and the one-day cache.
#include "routing/shell/U_SEFAZ.h"
#include "tests/routing/shell/SefazFixture.h"

#include <QLabel>
#include <QRadioButton>

#include <mutex>

using standin::peers::CadastroSefaz;
using standin::peers::FakeManagerEdoc;

namespace {

// The formatted spelling of the digits 12345678000190 under which the tests register their
// answers; the query has to find them from either form.
const QString kCnpj = QStringLiteral("12.345.678/0001-90");

// Builds one registration block for the fake. The state registration and cSit are parameters
// because they decide which block is chosen and what the verdict is; the tests change other
// fields, such as ender, uf or xMun, on the copy they get.
CadastroSefaz cadastro(const std::string &ie, const std::string &cSit)
{
    CadastroSefaz c;
    c.ie = ie;
    c.cnpj = "12345678000190";
    c.cSit = cSit;
    c.xNome = "ATACADO BOM PRECO & CIA LTDA";
    c.xFant = "BOM PRECO";
    c.xLgr = "AV DAS NACOES";
    c.nro = "1500";
    c.xCpl = "SALA 2";
    c.xBairro = "CENTRO";
    c.cMun = "3550308";
    c.xMun = "SAO PAULO";
    c.cep = "01310100";
    return c;
}

// Messages of the process while it lives (from its start: an earlier case's are not kept).
class Mensagens {
public:
    Mensagens()
    {
        {
            // The lock is released before the handler is installed. The mutex is not recursive, so
            // a message logged by this thread while it held the lock would block in guarda.
            std::lock_guard lock(mutex());
            lista().clear();
        }
        anterior_ = qInstallMessageHandler(&Mensagens::guarda);
    }
    // Puts back the handler found at construction, so objects of this class have to end in the
    // reverse order of their creation.
    ~Mensagens() { qInstallMessageHandler(anterior_); }
    // Returns a copy made under the lock, so the caller can go through it while other threads
    // still log.
    static QStringList todas()
    {
        std::lock_guard lock(mutex());
        return lista();
    }

private:
    // Static because Qt takes a plain function pointer, which is also why the list is static. Qt
    // may call it from any thread, hence the lock. Messages are collected and not passed on to the
    // previous handler.
    static void guarda(QtMsgType, const QMessageLogContext &, const QString &texto)
    {
        std::lock_guard lock(mutex());
        lista() << texto;
    }
    // Made at first use. The list has no protection of its own: callers hold mutex() while they
    // use the reference.
    static QStringList &lista()
    {
        static QStringList l;
        return l;
    }
    static std::mutex &mutex()
    {
        static std::mutex m;
        return m;
    }
    QtMessageHandler anterior_;
};

class ConsultaCadastro : public SefazDb {
protected:
    // Returns the verdict code; the details of the answer are left in sefaz_.XMLCadastro and the
    // labels. Within one test the same sefaz_ serves every call, so a later query overwrites what
    // an earlier one left.
    int consulta(const QString &cnpj = kCnpj, const QString &uf = QStringLiteral("SP"))
    {
        return sefaz_.ConsultaCNPJ(kEmpresa, cnpj, uf);
    }
    TF_SEFAZ sefaz_;
};

TEST_F(ConsultaCadastro, WithoutNfeParametersNothingIsAskedAndTheReasonIsGiven)
{
    exec(QStringLiteral("DELETE FROM KARVO_NFE.PARAMETROS"));
    EXPECT_EQ(consulta(), sefaz::kNaoConsultado);
    EXPECT_EQ(sefaz_.XMLCadastro.MotivoRetorno, QStringLiteral("Parametros NFE não configurado para a empresa"));
    EXPECT_TRUE(sefaz_.XMLCadastro.SituacaoRetorno.isEmpty());
    // Together with the code this shows that the query stops before the network, not that a
    // request failed.
    EXPECT_EQ(fake_.requestCount(), 0u);
}

TEST_F(ConsultaCadastro, RequestCarriesEncodedQueryHeadersAndPreemptiveBasicAuthentication)
{
    // The group holds a blank, '&' and '='. Put into the address without encoding it would add a
    // second UF, which is why UF is counted below as well as read.
    parametros(QStringLiteral("127.0.0.1"), QString::number(fake_.port()), QStringLiteral("G 1&UF=RJ"));
    fake_.registro("12345678000190", cadastro("111222333", "1"));
    Mensagens mensagens;
    // The CNPJ carries "&x=y" for the same purpose: it has to arrive whole in CNPJConsCad, with no
    // parameter x of its own.
    ASSERT_EQ(consulta(QStringLiteral("12345678000190&x=y"), QStringLiteral("SP")), sefaz::kHabilitado);

    ASSERT_EQ(fake_.requestCount(), 1u);
    const auto r = fake_.lastRequest();
    EXPECT_EQ(r.path, "/ManagerAPIWeb/nfe/conscad");
    EXPECT_EQ(r.param("grupo"), "G 1&UF=RJ");
    EXPECT_EQ(r.param("cnpj"), "00.000.000/0003-00");
    EXPECT_EQ(r.param("CNPJConsCad"), "12345678000190&x=y");
    EXPECT_EQ(r.paramCount("UF"), 1u);
    EXPECT_EQ(r.param("UF"), "SP");
    EXPECT_EQ(r.paramCount("x"), 0u);
    EXPECT_EQ(r.header("encode"), "true");
    EXPECT_EQ(r.header("cnpj"), "00.000.000/0003-00");
    // Headers carry the plain value; percent-encoding belongs to the address alone.
    EXPECT_EQ(r.header("grupo"), "G 1&UF=RJ");
    // With a request count of 1, the credentials were already in the first request and did not
    // wait for a 401 challenge.
    EXPECT_EQ(FakeManagerEdoc::basicCredentials(r), "edoc:S3nhaDoEdoc!");

    // Plain http with credentials: a warning without the secret.
    const QStringList log = mensagens.todas();
    EXPECT_TRUE(log.filter(QStringLiteral("sem TLS")).size() == 1) << log.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(log.filter(QStringLiteral("S3nhaDoEdoc")).isEmpty());
}

TEST_F(ConsultaCadastro, HeaderValueWithLineBreakIsRefusedBeforeAnyRequest)
{
    // The CR LF would end the grupo header and start another one, so the query has to give up with
    // a reason and send nothing.
    parametros(QStringLiteral("127.0.0.1"), QString::number(fake_.port()), QStringLiteral("G1\r\nX-Injetado: 1"));
    EXPECT_EQ(consulta(), sefaz::kNaoConsultado);
    EXPECT_EQ(fake_.requestCount(), 0u);
    EXPECT_FALSE(sefaz_.XMLCadastro.MotivoRetorno.isEmpty());
}

TEST_F(ConsultaCadastro, AddressShapes)
{
    EXPECT_EQ(TF_SEFAZ::EnderecoBase(QStringLiteral("edoc.local"), QStringLiteral("8080")),
              QStringLiteral("http://edoc.local:8080"));
    // The scheme test trims, the address keeps the blank.
    EXPECT_EQ(TF_SEFAZ::EnderecoBase(QStringLiteral(" edoc.local"), QStringLiteral("8080")),
              QStringLiteral("http:// edoc.local:8080"));
    EXPECT_EQ(TF_SEFAZ::EnderecoBase(QStringLiteral("https://edoc.local"), QStringLiteral("443")),
              QStringLiteral("https://edoc.local:443"));
    EXPECT_EQ(TF_SEFAZ::EnderecoBase(QStringLiteral(" http://edoc.local"), QStringLiteral("80")),
              QStringLiteral(" http://edoc.local:80"));
    // The '/' of the CNPJ becomes %2F, while digits and dots pass unchanged.
    EXPECT_EQ(TF_SEFAZ::EnderecoConsulta(QStringLiteral("http://h:1"), QStringLiteral("G"), QStringLiteral("00.000/1"),
                                         QStringLiteral("123"), QStringLiteral("SP")),
              QStringLiteral("http://h:1/ManagerAPIWeb/nfe/conscad?grupo=G&cnpj=00.000%2F1&CNPJConsCad=123&UF=SP"));
}

TEST_F(ConsultaCadastro, SingleRegistrationBySituation)
{
    fake_.registro("12345678000190", cadastro("111222333", "1"));
    ASSERT_EQ(consulta(), sefaz::kHabilitado);
    // A reference to the member, not a copy: the queries at the end of this test change what it
    // shows, so these checks come before them.
    const TXMLCadastro &c = sefaz_.XMLCadastro;
    EXPECT_EQ(c.SituacaoRetorno, QStringLiteral("111"));
    EXPECT_EQ(c.MotivoRetorno, QStringLiteral("Consulta cadastro com uma ocorrência"));
    EXPECT_EQ(c.SituacaoCadastro, QStringLiteral("1"));
    EXPECT_EQ(c.Nome, QStringLiteral("ATACADO BOM PRECO & CIA LTDA")); // "&amp;" decoded
    EXPECT_EQ(c.Fantasia, QStringLiteral("BOM PRECO"));
    EXPECT_EQ(c.IE, QStringLiteral("111222333"));
    // Street and complement are joined by a comma; the number is kept in its own field and joins
    // them only in the label, where district and city-state follow.
    EXPECT_EQ(c.Endereco, QStringLiteral("AV DAS NACOES, SALA 2"));
    EXPECT_EQ(c.Numero, QStringLiteral("1500"));
    EXPECT_EQ(c.Cidade, QStringLiteral("SAO PAULO"));
    // The manager sends eight digits, 01310100, and the hyphen is put in before the last three.
    EXPECT_EQ(c.CEP, QStringLiteral("01310-100"));
    EXPECT_EQ(c.UF, QStringLiteral("SP"));
    EXPECT_EQ(c.CNAE, QStringLiteral("4639701"));
    EXPECT_EQ(c.RegimeApuracao, QStringLiteral("NORMAL - REGIME PERIÓDICO DE APURAÇÃO"));
    EXPECT_TRUE(c.XML.contains(QLatin1String("<cStat>111</cStat>")));
    EXPECT_EQ(sefaz_.R_endereco1->text(), QStringLiteral("AV DAS NACOES, SALA 2 1500 CENTRO SAO PAULO-SP"));

    // Other CNPJs are used here because the first answer is now cached and would be given again.
    // cSit "0" means not enabled; a status such as 259 means no registration at all.
    fake_.registro("98765432000110", cadastro("999", "0"));
    EXPECT_EQ(consulta(QStringLiteral("98.765.432/0001-10")), sefaz::kNaoHabilitado);
    fake_.situacao("55666777000188", "259", "Rejeicao: CNPJ da consulta nao cadastrado como contribuinte na UF");
    EXPECT_EQ(consulta(QStringLiteral("55.666.777/0001-88")), sefaz::kSemCadastro);
    EXPECT_EQ(sefaz_.XMLCadastro.SituacaoRetorno, QStringLiteral("259"));
}

TEST_F(ConsultaCadastro, CityByIbgeCodeWhenTheAnswerHasNoName)
{
    standin::erpdb::Builder(db_).insert(
        QStringLiteral("KARVO_FIN.CIDADE"),
        {{"CODIGO_CIDADE", 1}, {"DESCRICAO", "CAMPINAS"}, {"CODIGO_MUNICIPIO_IBGE", "3509502"}, {"UF", "SP"}});
    // The same municipality code under another state: the state of the query has to take part in
    // the search, or this name could come back.
    standin::erpdb::Builder(db_).insert(
        QStringLiteral("KARVO_FIN.CIDADE"),
        {{"CODIGO_CIDADE", 2}, {"DESCRICAO", "OUTRA UF"}, {"CODIGO_MUNICIPIO_IBGE", "3509502"}, {"UF", "MG"}});
    CadastroSefaz c = cadastro("1", "1");
    c.cMun = "3509502";
    // Both a hyphen and an empty name count as no name and lead to the lookup by code.
    for (const std::string municipio : {"-", ""}) {
        c.xMun = municipio;
        fake_.registro("12345678000190", c);
        // Without this the second pass would be answered from the cache and would not test its own
        // value.
        exec(QStringLiteral("DELETE FROM KARVO.CACHE_CADASTRO"));
        ASSERT_EQ(consulta(), sefaz::kHabilitado);
        EXPECT_EQ(sefaz_.XMLCadastro.Cidade, QStringLiteral("CAMPINAS")) << municipio;
    }
}

// One answer with several blocks and what has to come out of it: resultado is 0 when the chosen
// block is enabled and 1 when it is not.
struct CasoVarios {
    const char *nome;
    std::vector<CadastroSefaz> blocos;
    int resultado;
    const char *ie; // of the block whose data stays
};

TEST_F(ConsultaCadastro, SeveralRegistrationsTheCustomersOwnWins)
{
    // The customer of this CNPJ has the state registration 111.222.333.
    exec(QStringLiteral("UPDATE KARVO_FIN.CLIENTE SET INSCRICAO_ESTADUAL = '111.222.333' WHERE CODIGO_CLIENTE = 101"));
    CadastroSefaz semEndereco = cadastro("444", "0");
    semEndereco.ender = false;
    // The case without an address has to stay last, because the checks after the loop read what it
    // left in sefaz_.
    const CasoVarios casos[] = {
        {"own block enabled after another", {cadastro("999", "0"), cadastro("111222333", "1")}, 0, "111222333"},
        // An enabled block of another registration does not hide the customer's own.
        {"own block not enabled after an enabled one",
         {cadastro("999", "1"), cadastro("111222333", "0")},
         1,
         "111222333"},
        {"no own block: the first enabled",
         {cadastro("777", "0"), cadastro("888", "1"), cadastro("999", "0")},
         0,
         "888"},
        {"no own block, none enabled: the last", {cadastro("777", "0"), cadastro("999", "0")}, 1, "999"},
        {"chosen block without address", {cadastro("777", "0"), semEndereco}, 1, "444"},
    };
    for (const CasoVarios &caso : casos) {
        exec(QStringLiteral("DELETE FROM KARVO.CACHE_CADASTRO"));
        fake_.registros("12345678000190", caso.blocos);
        EXPECT_EQ(consulta(), caso.resultado) << caso.nome;
        EXPECT_EQ(sefaz_.XMLCadastro.IE, QString::fromLatin1(caso.ie)) << caso.nome;
        EXPECT_EQ(sefaz_.XMLCadastro.SituacaoRetorno, QStringLiteral("112"));
    }
    // The block without an address keeps the address of the block before it.
    EXPECT_EQ(sefaz_.XMLCadastro.Endereco, QStringLiteral("AV DAS NACOES, SALA 2"));
    EXPECT_EQ(sefaz_.XMLCadastro.CEP, QStringLiteral("01310-100"));

    // The earlier cases left answers for this CNPJ in the cache; removing them makes the query
    // read the blocks set here.
    exec(QStringLiteral("DELETE FROM KARVO.CACHE_CADASTRO"));
    fake_.registros("12345678000190", {cadastro("999", "0"), cadastro("111222333", "1")});
    ASSERT_EQ(consulta(), sefaz::kHabilitado);
    EXPECT_EQ(sefaz_.XMLCadastro.CEP, QStringLiteral("01310-100"));
    EXPECT_EQ(sefaz_.XMLCadastro.Nome, QStringLiteral("ATACADO BOM PRECO & CIA LTDA"));
}

TEST_F(ConsultaCadastro, LabelsAreWrittenOnlyFromABlockWithAnAddress)
{
    exec(QStringLiteral("UPDATE KARVO_FIN.CLIENTE SET INSCRICAO_ESTADUAL = '111.222.333' WHERE CODIGO_CLIENTE = 101"));
    // Same registration as the customer's, so this block is chosen, but its state MG differs from
    // the SP of the block before it. That tells apart the fields taken from the chosen block and
    // those kept from the other.
    CadastroSefaz proprio = cadastro("111222333", "1");
    proprio.ender = false;
    proprio.uf = "MG";
    CadastroSefaz outro = cadastro("999", "0");
    outro.xLgr = "RUA DO OUTRO";
    outro.nro = "7";
    // Without a complement the address is the street alone, with no comma after it.
    outro.xCpl.clear();

    // The customer's own block has no address: the labels keep the address of the block before it.
    fake_.registros("12345678000190", {outro, proprio});
    ASSERT_EQ(consulta(), sefaz::kHabilitado);
    EXPECT_EQ(sefaz_.XMLCadastro.IE, QStringLiteral("111222333"));
    EXPECT_EQ(sefaz_.XMLCadastro.UF, QStringLiteral("MG"));
    EXPECT_EQ(sefaz_.XMLCadastro.Endereco, QStringLiteral("RUA DO OUTRO"));
    // The label still ends in SP although the UF field is MG: it was written from the block that
    // had the address.
    EXPECT_EQ(sefaz_.R_endereco1->text(), QStringLiteral("RUA DO OUTRO 7 CENTRO SAO PAULO-SP"));
    EXPECT_EQ(sefaz_.L_cep->text(), QStringLiteral("01310-100"));

    // The only block has no address: no label is written, none keeps an earlier query's.
    exec(QStringLiteral("DELETE FROM KARVO.CACHE_CADASTRO"));
    fake_.registros("12345678000190", {proprio});
    ASSERT_EQ(consulta(), sefaz::kHabilitado);
    // The previous query filled these labels, so empty texts show that a query clears them at its
    // start.
    EXPECT_EQ(sefaz_.R_endereco1->text(), QString());
    EXPECT_EQ(sefaz_.L_cep->text(), QString());
    EXPECT_EQ(sefaz_.L_nome->text(), QString());
    EXPECT_TRUE(sefaz_.XMLCadastro.CEP.isEmpty());
}

TEST_F(ConsultaCadastro, ARegistrationStatusWithoutItsSituationIsNoVerdictAndNotCached)
{
    CadastroSefaz semSituacao = cadastro("111222333", "");
    std::string semCsit = FakeManagerEdoc::xmlRegistro("SP", semSituacao);
    // Removes the first element of that name with its content. The closing tag is three characters
    // longer than the name, so for cSit the cut runs 7 characters past the start of "</cSit>".
    // Without a complete pair the text comes back unchanged.
    const auto tira = [](std::string xml, const std::string &tag) {
        const auto de = xml.find("<" + tag + ">");
        const auto ate = xml.find("</" + tag + ">");
        if (de != std::string::npos && ate != std::string::npos)
            xml.erase(de, ate + tag.size() + 3 - de);
        return xml;
    };
    struct Caso {
        const char *nome;
        std::string corpo;
    };
    // In the last case tira takes the cSit out of the first block, and the second was built with
    // an empty one, so neither block has a situation to read.
    const Caso casos[] = {
        {"111 without a block", FakeManagerEdoc::xmlSituacao("SP", "111", "Consulta cadastro com uma ocorrência")},
        {"111 without cSit", tira(semCsit, "cSit")},
        {"112 without blocks",
         FakeManagerEdoc::xmlSituacao("SP", "112", "Consulta cadastro com mais de uma ocorrência")},
        {"112 with a block without cSit",
         tira(FakeManagerEdoc::xmlRegistros("SP", {cadastro("999", "0"), semSituacao}), "cSit")},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        exec(QStringLiteral("DELETE FROM KARVO.CACHE_CADASTRO"));
        fake_.corpo("12345678000190", caso.corpo);
        fake_.clearRequests();
        EXPECT_EQ(consulta(), sefaz::kNaoConsultado);
        EXPECT_EQ(consulta(), sefaz::kNaoConsultado);
        // Two equal queries made two requests, so the first answer was not kept.
        EXPECT_EQ(fake_.requestCount(), 2u);
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM KARVO.CACHE_CADASTRO")).toInt(), 0);

        // Such an answer cached earlier is not taken either.
        standin::erpdb::Builder(db_).insert(
            QStringLiteral("KARVO.CACHE_CADASTRO"),
            {{"CNPJ", kCnpj}, {"UF", "SP"}, {"XML", QString::fromStdString(caso.corpo)}});
        // The fake now gives a valid answer with another verdict. kNaoHabilitado and a third
        // request together show that the cached row was passed over.
        fake_.registro("12345678000190", cadastro("111222333", "0"));
        EXPECT_EQ(consulta(), sefaz::kNaoHabilitado);
        EXPECT_EQ(fake_.requestCount(), 3u);
    }
}

// Status codes are read as XML readers read a number, without the blanks
// around them; any other text in them gives no verdict and is not cached.
// Words in the data (a name holding "EXCEPTION") are data.
TEST_F(ConsultaCadastro, StatusesAreReadWithoutTheirBlanksAndOtherTextGivesNoVerdict)
{
    // Replaces the first cStat of a ready answer. It takes the three characters after the seven of
    // "<cStat>", so the answer passed in must hold a three-digit status.
    const auto status = [](std::string xml, const std::string &cStat) {
        const std::string de = "<cStat>" + xml.substr(xml.find("<cStat>") + 7, 3) + "</cStat>";
        return xml.replace(xml.find(de), de.size(), "<cStat>" + cStat + "</cStat>");
    };
    const std::string um = FakeManagerEdoc::xmlRegistro("SP", cadastro("1", "1"));
    const std::string zero = FakeManagerEdoc::xmlRegistro("SP", cadastro("1", "0"));
    CadastroSefaz excecao = cadastro("1", "1");
    excecao.xNome = "EXCEPTION COMERCIO & CIA";
    excecao.xFant = "EspdManNFeException";
    struct Caso {
        const char *nome;
        std::string corpo;
        int resultado;
    };
    const Caso casos[] = {
        {"cStat with blanks", status(um, " 111 "), sefaz::kHabilitado},
        {"cStat with line breaks and tabs", status(zero, "\r\n111\t"), sefaz::kNaoHabilitado},
        {"cSit with blanks", FakeManagerEdoc::xmlRegistro("SP", cadastro("1", " 1 ")), sefaz::kHabilitado},
        {"several, cSit with blanks",
         FakeManagerEdoc::xmlRegistros("SP", {cadastro("7", " 0 "), cadastro("8", "\n1\n"), cadastro("9", "0")}),
         sefaz::kHabilitado},
        {"other status with blanks", FakeManagerEdoc::xmlSituacao("SP", " 259 ", "Rejeição"), sefaz::kSemCadastro},
        {"blank inside cStat", status(um, "1 11"), sefaz::kNaoConsultado},
        {"no-break space before cStat", status(um, "\u00a0111"), sefaz::kNaoConsultado},
        {"letters in another status", FakeManagerEdoc::xmlSituacao("SP", "259x", "Rejeição"), sefaz::kNaoConsultado},
        {"cSit not a number", FakeManagerEdoc::xmlRegistro("SP", cadastro("1", "1.")), sefaz::kNaoConsultado},
        {"several, a cSit not a number", FakeManagerEdoc::xmlRegistros("SP", {cadastro("7", "1"), cadastro("8", "O")}),
         sefaz::kNaoConsultado},
        {"the manager's exception named in the data", FakeManagerEdoc::xmlRegistro("SP", excecao), sefaz::kHabilitado},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        exec(QStringLiteral("DELETE FROM KARVO.CACHE_CADASTRO"));
        fake_.corpo("12345678000190", caso.corpo);
        EXPECT_EQ(consulta(), caso.resultado) << sefaz_.XMLCadastro.MotivoRetorno.toStdString();
        // An answer of no registration is a verdict too and is cached like the others; only "not
        // consulted" leaves no row.
        const bool veredito = caso.resultado != sefaz::kNaoConsultado;
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM KARVO.CACHE_CADASTRO")).toInt(), veredito ? 1 : 0);
        // The cached answer reads as the fresh one did.
        if (veredito) {
            fake_.clearRequests();
            EXPECT_EQ(consulta(), caso.resultado);
            EXPECT_EQ(fake_.requestCount(), 0u);
        }
    }
    // Reads what the last case left, so the case with the exception's name has to stay at the end
    // of the list.
    EXPECT_EQ(sefaz_.XMLCadastro.Nome, QStringLiteral("EXCEPTION COMERCIO & CIA"));
    EXPECT_EQ(sefaz_.XMLCadastro.SituacaoCadastro, QStringLiteral("1"));
}

TEST_F(ConsultaCadastro, ManyRegistrationBlocksAreReadInOnePass)
{
    // Blocks as the manager writes them, with text between them and a stray closing tag.
    QString xml = QStringLiteral("<retConsCad><infCons><cStat>112</cStat></infCad>");
    const int kBlocos = 20000;
    for (int i = 0; i < kBlocos; ++i)
        xml += QStringLiteral("<infCad><IE>%1</IE><cSit>0</cSit></infCad>\n").arg(i);
    xml += QStringLiteral("</infCons></retConsCad>");
    // Each block comes back with its own tags; the line feeds between blocks belong to none, and
    // the closing tag before the first opening is skipped.
    const QStringList blocos = TF_SEFAZ::BlocosCadastro(xml);
    ASSERT_EQ(blocos.size(), kBlocos);
    EXPECT_EQ(blocos.front(), QStringLiteral("<infCad><IE>0</IE><cSit>0</cSit></infCad>"));
    EXPECT_EQ(blocos.back(), QStringLiteral("<infCad><IE>%1</IE><cSit>0</cSit></infCad>").arg(kBlocos - 1));

    struct Caso {
        const char *texto;
        QStringList blocos;
    };
    // An opening without its closing yields no block.
    const Caso casos[] = {
        {"", {}},
        {"<infCad>a", {}},
        {"</infCad></infCad><infCad>a</infCad>", {QStringLiteral("<infCad>a</infCad>")}},
        // From the first opening to the first closing after it.
        {"<infCad>a<infCad>b</infCad>c</infCad>", {QStringLiteral("<infCad>a<infCad>b</infCad>")}},
        {"<infCad>a</infCad><infCad>b</infCad>",
         {QStringLiteral("<infCad>a</infCad>"), QStringLiteral("<infCad>b</infCad>")}},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(TF_SEFAZ::BlocosCadastro(QString::fromLatin1(c.texto)), c.blocos) << c.texto;

    // A big answer whose customer's block is the last.
    exec(QStringLiteral("UPDATE KARVO_FIN.CLIENTE SET INSCRICAO_ESTADUAL = '111.222.333' WHERE CODIGO_CLIENTE = 101"));
    // 3000 blocks of another registration, none enabled, stand before the customer's own, so the
    // right result needs the search to reach the very last one.
    std::vector<CadastroSefaz> varios(3000, cadastro("999", "0"));
    varios.push_back(cadastro("111222333", "1"));
    fake_.registros("12345678000190", varios);
    ASSERT_EQ(consulta(), sefaz::kHabilitado);
    EXPECT_EQ(sefaz_.XMLCadastro.IE, QStringLiteral("111222333"));
}

TEST_F(ConsultaCadastro, FailuresAreNotConsultedAndNeverCached)
{
    // Each script replaces the fake's behaviour for the same CNPJ. That works without clearing the
    // cache because no failure leaves a row, which the loop checks each time.
    struct Caso {
        const char *nome;
        std::function<void()> script;
        const char *motivo; // part of MotivoRetorno
    };
    const std::string cnpj = "12345678000190";
    // In the manager's message the part up to '|' is dropped, and so are the ';' and the word
    // "Exception". The blanks on both sides of that word stay, hence the two blanks in the
    // expected text.
    const Caso casos[] = {
        {"manager exception", [&] { fake_.excecao(cnpj, "EspdManNFeException|Falha ao consultar; Exception na UF"); },
         "Falha ao consultar  na UF"},
        {"401", [&] { fake_.statusHttp(cnpj, 401, "nao autorizado"); }, "HTTP 401"},
        {"500", [&] { fake_.statusHttp(cnpj, 500, "erro interno"); }, "HTTP 500"},
        {"no status", [&] { fake_.corpo(cnpj, "<html>manutencao</html>"); }, "sem situação"},
        {"timeout", [&] { fake_.atraso(cnpj, 60000, cadastro("1", "1")); }, ""},
    };
    for (const Caso &caso : casos) {
        caso.script();
        // Only the timeout case gives up early; the others have all the time a loaded machine needs.
        const bool espera = std::string(caso.nome) == "timeout";
        sefaz_.tempoLimiteLeituraMs = espera ? 300 : 60000;
        // The delayed answer is a valid registration: "not consulted" shows the
        // reader gave up before it came, whatever the machine's speed.
        EXPECT_EQ(consulta(), sefaz::kNaoConsultado) << caso.nome;
        EXPECT_TRUE(sefaz_.XMLCadastro.SituacaoRetorno.isEmpty()) << caso.nome;
        EXPECT_TRUE(sefaz_.XMLCadastro.MotivoRetorno.contains(QString::fromUtf8(caso.motivo)))
            << caso.nome << ": " << sefaz_.XMLCadastro.MotivoRetorno.toStdString();
        EXPECT_FALSE(sefaz_.XMLCadastro.MotivoRetorno.contains(QLatin1String("S3nhaDoEdoc")));
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM KARVO.CACHE_CADASTRO")).toInt(), 0) << caso.nome;
    }
    // A refused connection.
    fake_.server().stop();
    EXPECT_EQ(consulta(), sefaz::kNaoConsultado);
    EXPECT_FALSE(sefaz_.XMLCadastro.MotivoRetorno.isEmpty());
}

TEST_F(ConsultaCadastro, AnswerKeptForADay)
{
    fake_.registro("12345678000190", cadastro("1", "0"));
    ASSERT_EQ(consulta(), sefaz::kNaoHabilitado);
    ASSERT_EQ(consulta(), sefaz::kNaoHabilitado);
    EXPECT_EQ(fake_.requestCount(), 1u);
    // The second query was answered from the cache, so the fields are filled from the stored text
    // as well.
    EXPECT_EQ(sefaz_.XMLCadastro.SituacaoRetorno, QStringLiteral("111"));
    // Another state is another answer.
    consulta(kCnpj, QStringLiteral("MG"));
    EXPECT_EQ(fake_.requestCount(), 2u);

    // Older than a day: asked again, and the row replaced.
    exec(QStringLiteral("UPDATE KARVO.CACHE_CADASTRO SET DATA = SYSDATE - 1.5 WHERE UF = 'SP'"));
    consulta();
    EXPECT_EQ(fake_.requestCount(), 3u);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM KARVO.CACHE_CADASTRO WHERE UF = 'SP'")).toInt(), 1);

    // A cached text without a status is not an answer.
    exec(QStringLiteral("UPDATE KARVO.CACHE_CADASTRO SET XML = '<retConsCad/>'"));
    consulta();
    EXPECT_EQ(fake_.requestCount(), 4u);

    // Rows two days old go at the next write.
    exec(QStringLiteral("UPDATE KARVO.CACHE_CADASTRO SET DATA = SYSDATE - 3 WHERE UF = 'MG'"));
    // A query for another CNPJ and state, so the old MG row disappears because of its age and not
    // because it is replaced.
    consulta(QStringLiteral("98.765.432/0001-10"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM KARVO.CACHE_CADASTRO WHERE UF = 'MG'")).toInt(), 0);
}

TEST_F(ConsultaCadastro, OnlyAnswersOfAtMost4000CharactersAreCached)
{
    for (const int tamanho : {4000, 4001}) {
        exec(QStringLiteral("DELETE FROM KARVO.CACHE_CADASTRO"));
        CadastroSefaz c = cadastro("1", "1");
        c.xRegApur = "NORMAL";
        std::string corpo = FakeManagerEdoc::xmlRegistro("SP", c);
        // Characters, not bytes, count.
        const qsizetype caracteres = QString::fromStdString(corpo).size();
        // Guards the subtraction below: a negative length turned into size_t would become a huge
        // one.
        ASSERT_LT(caracteres, 3900);
        // The filler makes up the exact length: "<obs>" and "</obs>" take 11 characters, so with a
        // body of 1500 and a target of 4000 it is 2489 times 'x'.
        corpo.insert(corpo.find("</infCons>"),
                     "<obs>" + std::string(size_t(tamanho - caracteres - 11), 'x') + "</obs>");
        ASSERT_EQ(QString::fromStdString(corpo).size(), tamanho);
        fake_.corpo("12345678000190", corpo);
        fake_.clearRequests();
        EXPECT_EQ(consulta(), sefaz::kHabilitado) << tamanho;
        EXPECT_EQ(consulta(), sefaz::kHabilitado) << tamanho;
        // At 4000 the second query comes from the cache, which leaves one request; at 4001 both
        // queries reach the fake.
        EXPECT_EQ(fake_.requestCount(), tamanho == 4000 ? 1u : 2u) << tamanho;
    }
}

TEST_F(ConsultaCadastro, ValueOfTagAndEntities)
{
    // The first element of the name wins, names are case-sensitive, and an element without its
    // closing tag gives an empty result.
    EXPECT_EQ(TF_SEFAZ::GetValueTag(QStringLiteral("a"), QStringLiteral("<a>1</a><a>2</a>")), QStringLiteral("1"));
    EXPECT_EQ(TF_SEFAZ::GetValueTag(QStringLiteral("a"), QStringLiteral("<A>1</A>")), QString());
    EXPECT_EQ(TF_SEFAZ::GetValueTag(QStringLiteral("a"), QStringLiteral("<a>1")), QString());
    // Named, decimal and hexadecimal references are decoded; an unknown name and a lone '&' stay
    // as they are.
    EXPECT_EQ(TF_SEFAZ::DecodificaEntidades(QStringLiteral("A &amp; B &lt;C&gt; &#233;&#xE7;&atilde; &bogus; &")),
              QStringLiteral("A & B <C> éçã &bogus; &"));
    // A reference ends within a few characters; a text of many '&' and few ';' is read in one pass.
    EXPECT_EQ(TF_SEFAZ::DecodificaEntidades(QStringLiteral("&#x10FFFF;&#1114111; &0123456789ab; &amp")),
              QString::fromUcs4(U"\U0010FFFF\U0010FFFF &0123456789ab; &amp"));
    // Every '&' of the run might begin a reference, so a search for ';' from each one would cross
    // the rest of the text each time. The last one is completed by "amp;" and gives one more '&',
    // hence 400001, and the second ';' remains.
    const QString muitos = QString(400000, u'&') + QStringLiteral("&amp;;");
    EXPECT_EQ(TF_SEFAZ::DecodificaEntidades(muitos), QString(400001, u'&') + u';');
}

} // namespace
