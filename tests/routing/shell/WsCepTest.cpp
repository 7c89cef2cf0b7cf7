// The address service's declaration: what it records with the SOAP runtime,
// and its registration while the library starts.
#include "ShellFixture.h"
#include "platform/soap/DataObject.h"
#include "platform/soap/Registry.h"
#include "routing/shell/WS_CEP.h"

#include <gtest/gtest.h>

using namespace kv::soap;

TEST(WsCep, DeclarationRecordsTheInterfaceItsActionAndTypes)
{
    SoapRuntime rt;
    registerUnit(WS_CEPUnit(), rt);
    const auto calls = rt.callsOf(QStringLiteral("WS_CEP"));
    const std::vector<std::pair<QString, QStringList>> expected = {
        {QStringLiteral("RegisterInterface"),
         {QStringLiteral("IVQTCep"), rt.unit(QStringLiteral("WS_CEP"))->interfaces.at(0).guid,
          QStringLiteral("urn:U_VQT-IVQTCep"), QStringLiteral("utf-8"), QString(), QString()}},
        {QStringLiteral("RegisterDefaultSOAPAction"),
         {QStringLiteral("IVQTCep"), QStringLiteral("urn:U_VQT-IVQTCep#%operationName%")}},
        {QStringLiteral("RegisterXSClass"),
         {QStringLiteral("CepStruct"), QStringLiteral("urn:ActionWebService"), QStringLiteral("CepStruct"), QString(),
          QStringLiteral("false"), QStringLiteral("default")}},
        {QStringLiteral("RegisterXSInfo"),
         {QStringLiteral("CepStructArray"), QStringLiteral("urn:ActionWebService"), QStringLiteral("CepStructArray"),
          QString()}},
    };
    ASSERT_EQ(calls.size(), expected.size());
    for (std::size_t i = 0; i < calls.size(); ++i) {
        EXPECT_EQ(calls[i].method, expected[i].first) << i;
        EXPECT_EQ(calls[i].args, expected[i].second) << i;
    }
    EXPECT_EQ(rt.invokable().soapAction(QStringLiteral("IVQTCep"), QStringLiteral("ConsultaCep")),
              QStringLiteral("urn:U_VQT-IVQTCep#ConsultaCep"));

    // The inherited application-server operations first, then the service's own.
    const InterfaceInfo &intf = *rt.unit(QStringLiteral("WS_CEP"))->interface(QStringLiteral("IVQTCep"));
    QStringList nomes;
    for (const OperationInfo &op : intf.operations)
        nomes << op.name;
    EXPECT_EQ(nomes, QStringList({"AS_ApplyUpdates", "AS_GetRecords", "AS_DataRequest", "AS_GetProviderNames",
                                  "AS_GetParams", "AS_RowRequest", "AS_Execute", "ConsultaCep", "ConsultaEndereco"}));
    const OperationInfo &endereco = *intf.operation(QStringLiteral("ConsultaEndereco"));
    QStringList parametros;
    for (const ParamInfo &p : endereco.params)
        parametros << p.name + QLatin1Char(':') + p.typeRef;
    EXPECT_EQ(parametros, QStringList({"pHashAut:xs:string", "endereco:xs:string", "bairro:xs:string",
                                       "nome_munic:xs:string", "uf:xs:string", "limit:xs:int", "pInfo:xs:string"}));
    EXPECT_EQ(endereco.resultRef, QStringLiteral("CepStructArray"));
    QStringList membros;
    for (const auto &e : rt.unit(QStringLiteral("WS_CEP"))->type(QStringLiteral("CepStruct"))->elements)
        membros << e.name;
    EXPECT_EQ(membros, QStringList({"cod_munic", "cep", "endereco", "uf", "nome_munic", "bairro"}));
}

TEST_F(ShellDb, AddressServiceIsRegisteredWhenTheLibraryStarts)
{
    const SoapRuntime &rt = SoapRuntime::global();
    ASSERT_NE(rt.unit(QStringLiteral("WS_CEP")), nullptr);
    EXPECT_NE(rt.invokable().entry(QStringLiteral("IVQTCep")), nullptr);
    const auto antes = rt.callsOf(QStringLiteral("WS_CEP")).size();
    RegisterWS_CEP(); // once per load
    EXPECT_EQ(rt.callsOf(QStringLiteral("WS_CEP")).size(), antes);
}
