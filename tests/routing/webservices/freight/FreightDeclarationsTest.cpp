// The freight platform's four declaration units, checked through what they
// record with a SOAP runtime of the test's own: counts recomputed from the
// registry records, registration order, parameter records, enumerations and
// the ownership trees of their data objects.

#include "routing/webservices/freight/Freight.h"
#include "routing/webservices/WebServices.h"

#include "platform/soap/Registry.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace kv::soap;

namespace {

// The units that the tests below walk through, in the same order in which runtime() registers
// them.
const char *const kUnits[] = {"WSCargas", "WSNFe", "WSCTe", "WSMDFe"};

// Built on the first call and then shared by the tests of this file. It is deliberately held by a
// pointer that is not deleted, so references to its units and types stay valid until the process
// ends. Tests only read from it; one that needs other units builds its own runtime.
SoapRuntime &runtime()
{
    static SoapRuntime *rt = [] {
        auto *r = new SoapRuntime();
        registerUnit(WSCargasUnit(), *r);
        registerUnit(WSNFeUnit(), *r);
        registerUnit(WSCTeUnit(), *r);
        registerUnit(WSMDFeUnit(), *r);
        return r;
    }();
    return *rt;
}

// Throws the unit's name when it is not registered, which the test framework reports as a failure.
// Callers can therefore use the reference without a check.
const UnitInfo &unit(const char *name)
{
    const UnitInfo *u = runtime().unit(QString::fromUtf8(name));
    if (!u)
        throw std::runtime_error(name);
    return *u;
}

// Reads the remotable registry alone, so the result has classes, arrays, enumerations and item
// names but no interface or operation records.
std::vector<RegistryCall> typeCalls(const char *u)
{
    std::vector<RegistryCall> out;
    for (const auto &c : runtime().remotable().calls())
        if (c.unit == QLatin1String(u))
            out.push_back(c);
    return out;
}

// Turns a CLR namespace into the data contract namespace that this runtime's settings give it, so
// expectations follow the settings and hold no fixed address.
QString dataContract(const char *clr)
{
    return runtime().settings().resolve(NsRef{NsRole::DataContract, clr});
}

// A type of a unit by XML name and CLR namespace (complex type, array or enumeration).
const TypeInfo &typeOf(const char *u, const char *xmlName, const char *clr)
{
    // The XML name alone is not enough: Empresa exists in two CLR namespaces of one unit. Element
    // classes are passed over because they share both XML name and namespace with their complex
    // type, which would make the answer depend on the order of the types.
    const QString ns = dataContract(clr);
    for (const auto &t : unit(u).types)
        if (t->xmlName == QLatin1String(xmlName) && t->ns == ns && t->kind != TypeKind::ElementClass)
            return *t;
    throw std::runtime_error(std::string(u) + " has no " + xmlName);
}

} // namespace

TEST(FreightDeclarations, TypeRegistrationsPerUnit)
{
    // A class pair is a complex type and its element class, so it accounts for two registrations.
    // For WSCargas that is 89 arrays + 91 enumerations + 2 × 234 classes + 117 item names = 765.
    struct Row {
        const char *unit;
        int registrations, arrays, enumerations, classPairs, itemNames;
    };
    const Row rows[] = {
        {"WSCargas", 765, 89, 91, 234, 117},
        {"WSNFe", 286, 30, 50, 87, 32},
        {"WSCTe", 402, 49, 62, 119, 53},
        {"WSMDFe", 164, 17, 32, 47, 21},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.unit);
        const UnitInfo &u = unit(r.unit);
        int arrays = 0, enums = 0, classes = 0, elementClasses = 0, items = 0;
        const auto calls = typeCalls(r.unit);
        for (const auto &c : calls) {
            // An item name record has another layout: its argument 2 is the item name text, not a
            // type's internal name. It has to be set aside before the type lookup below.
            if (c.method == QLatin1String("RegisterExternalPropName")) {
                ++items;
                continue;
            }
            const TypeInfo *t = u.type(c.args[2]);
            ASSERT_NE(t, nullptr) << c.args[2].toStdString();
            if (t->kind == TypeKind::Array)
                ++arrays;
            if (t->kind == TypeKind::Enumeration)
                ++enums;
            if (t->kind == TypeKind::Complex)
                ++classes;
            if (t->kind == TypeKind::ElementClass)
                ++elementClasses;
            // The registry method must fit the kind of type: both sorts of class go through
            // RegisterXSClass, everything else through RegisterXSInfo.
            EXPECT_EQ(c.method, QLatin1String(t->kind == TypeKind::Complex || t->kind == TypeKind::ElementClass
                                                  ? "RegisterXSClass"
                                                  : "RegisterXSInfo"));
        }
        EXPECT_EQ(int(calls.size()), r.registrations);
        EXPECT_EQ(arrays, r.arrays);
        EXPECT_EQ(enums, r.enumerations);
        EXPECT_EQ(classes, r.classPairs);
        // Checked against the same number as the complex types, so a type that lost its element
        // class shows up as a difference between the two.
        EXPECT_EQ(elementClasses, r.classPairs);
        EXPECT_EQ(items, r.itemNames);
    }
}

TEST(FreightDeclarations, ElementClassesAndInternalNames)
{
    // Totals over the four units; the pairs add up as 234 + 87 + 119 + 47 = 487.
    int pairs = 0, numberedElementClasses = 0;
    std::map<QString, int> numberedPerUnit;
    for (const char *name : kUnits) {
        SCOPED_TRACE(name);
        // Internal names have to be unique within a unit only, so the set starts empty for each
        // one. The same name may well return in another unit.
        std::set<QString> internalNames;
        // Holds the complex types met so far in this unit, so that an element class can be checked
        // to come after the type it is based on.
        std::map<const TypeInfo *, std::size_t> classAt;
        const auto calls = typeCalls(name);
        // The complex type that item names may currently refer to. Registering any other kind of
        // type sets it back to null, so an item name that strays behind an array or an element
        // class fails the test.
        const TypeInfo *lastClass = nullptr;
        for (std::size_t i = 0; i < calls.size(); ++i) {
            const auto &c = calls[i];
            if (c.method == QLatin1String("RegisterExternalPropName")) {
                // item names follow their complex type directly, and are made on it
                ASSERT_NE(lastClass, nullptr);
                // The owner is given by its internal name, which may be a numbered one, and not by
                // its XML name.
                EXPECT_EQ(c.args[0], lastClass->name);
                EXPECT_EQ(lastClass->kind, TypeKind::Complex);
                continue;
            }
            const TypeInfo *t = unit(name).type(c.args[2]);
            // insert() reports false in second when the name was already there, which means two
            // types of the unit claim one internal name.
            EXPECT_TRUE(internalNames.insert(c.args[2]).second) << c.args[2].toStdString();
            // the XML name travels as external name wherever the internal name differs
            const QString xml = c.args[3].isEmpty() ? c.args[2] : c.args[3];
            EXPECT_EQ(xml, t->xmlName);
            // An external name equal to the internal one is never written out; the argument is
            // left empty instead. Readers of the records can thus take an empty argument to mean
            // that the XML name is the internal name.
            EXPECT_NE(c.args[2], c.args[3]);
            lastClass = t->kind == TypeKind::Complex ? t : nullptr;
            if (t->kind == TypeKind::Complex) {
                classAt[t] = i;
                EXPECT_EQ(c.args[4], QLatin1String("false")); // not scalar
            }
            if (t->kind == TypeKind::ElementClass) {
                ++pairs;
                ASSERT_TRUE(classAt.count(t->base)) << "element class before its type: " << xml.toStdString();
                EXPECT_EQ(t->ns, t->base->ns);
                EXPECT_EQ(t->xmlName, t->base->xmlName);
                // The internal name departs from the XML name when another type of the unit
                // already holds the bare name.
                if (c.args[2] != t->xmlName) {
                    ++numberedElementClasses;
                    ++numberedPerUnit[QString::fromUtf8(name)];
                }
            }
        }
    }
    EXPECT_EQ(pairs, 487);
    EXPECT_EQ(numberedElementClasses, 27);
    // Empresa (ObjetosDeValor) against Empresa (Vazorovizi.Pessoas) in the loads and NF-e units
    EXPECT_GT(numberedPerUnit[QStringLiteral("WSCargas")], 0);
    EXPECT_GT(numberedPerUnit[QStringLiteral("WSNFe")], 0);
}

TEST(FreightDeclarations, EnumerationsAndTheirValues)
{
    // Keyed by namespace and XML name, since enumerations of one name occur in different
    // namespaces. Units that use the same enumeration each register a copy, and these copies meet
    // here under one key.
    std::map<std::pair<QString, QString>, std::vector<QString>> distinct;
    int registrations = 0;
    for (const char *name : kUnits)
        for (const auto &t : unit(name).types) {
            if (t->kind != TypeKind::Enumeration)
                continue;
            ++registrations;
            std::vector<QString> values;
            for (const char *v : t->decl->values)
                values.push_back(QString::fromUtf8(v));
            // emplace() leaves an existing entry alone, so the first copy stays the reference and
            // each later one is compared with it, order of values included.
            auto [it, fresh] = distinct.emplace(std::make_pair(t->ns, t->xmlName), values);
            if (!fresh) {
                EXPECT_EQ(it->second, values) << "copies differ: " << t->xmlName.toStdString();
            }
        }
    // The sum of the units' enumerations, 91 + 50 + 62 + 32. Only 105 of them are distinct, so 130
    // registrations repeat one from an earlier unit.
    EXPECT_EQ(registrations, 235);
    EXPECT_EQ(distinct.size(), 105u);
    std::size_t values = 0;
    for (const auto &[k, v] : distinct)
        values += v.size();
    // Sums the distinct enumerations, so the values of one that several units share count once.
    EXPECT_EQ(values, 739u);

    // The ordinal is the position in the declared list, counted from 0. A value inserted or
    // dropped before it shifts the text found there.
    struct Case {
        const char *unit;
        const char *enumeration;
        const char *clr;
        int ordinal;
        const char *value;
    };
    const Case cases[] = {
        {"WSCargas", "TipoIntegracao", "Dominio.ObjetosDeValor.Vazorovizi.Enumeradores", 0, "NaoInformada"},
        {"WSCargas", "TipoIntegracao", "Dominio.ObjetosDeValor.Vazorovizi.Enumeradores", 116, "Deca"},
        {"WSMDFe", "TipoContaBanco", "Dominio.ObjetosDeValor.Vazorovizi.Enumeradores", 2, "Poupan\u00e7a"},
        {"WSNFe", "TipoEmbarcacao", "Dominio.ObjetosDeValor.Vazorovizi.Enumeradores", 50, "Lan\u00e7amentoDeLinhas"},
        {"WSCTe", "TipoPagamento", "Dominio.Enumeradores", 1, "A_Pagar"},
        {"WSNFe", "ModalidadePagamentoFrete", "Dominio.ObjetosDeValor.Vazorovizi.Enumeradores", 1, "A_Pagar"},
        {"WSMDFe", "ParametroRateioFormula", "Dominio.ObjetosDeValor.Vazorovizi.Enumeradores", 0, "todos"},
        {"WSCargas", "TipoComponenteFrete", "Dominio.ObjetosDeValor.Vazorovizi.Enumeradores", 0, "TODOS"},
        {"WSCTe", "TipoCTE", "Dominio.Enumeradores", 0, "Todos"},
        {"WSMDFe", "OrgaoEmissorRG", "Dominio.ObjetosDeValor.Enumerador", 16, "SEJUSP"},
        {"WSCargas", "UnidadeMedida", "Dominio.Enumeradores", 6, "M3_ST"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.enumeration);
        const TypeInfo &t = typeOf(c.unit, c.enumeration, c.clr);
        ASSERT_EQ(t.kind, TypeKind::Enumeration);
        ASSERT_LT(std::size_t(c.ordinal), t.decl->values.size());
        EXPECT_STREQ(t.decl->values[std::size_t(c.ordinal)], c.value);
    }
    // Together with the case for ordinal 116 this pins Deca as the last value, so an addition at
    // the end is noticed too.
    EXPECT_EQ(
        typeOf("WSCargas", "TipoIntegracao", "Dominio.ObjetosDeValor.Vazorovizi.Enumeradores").decl->values.size(),
        117u);

    // UnidadeMedida is numbered where the element class of UnidadeMedida (Vazorovizi.CTe) holds the name;
    // elements typed by either keep their own type
    struct Named {
        const char *unit;
        bool numbered;
    };
    for (const Named n :
         {Named{"WSCargas", true}, Named{"WSCTe", true}, Named{"WSNFe", false}, Named{"WSMDFe", false}}) {
        const TypeInfo &e = typeOf(n.unit, "UnidadeMedida", "Dominio.Enumeradores");
        EXPECT_EQ(e.name != e.xmlName, n.numbered) << n.unit;
    }
    // This type has one element of each kind: Unidade is typed by the enumeration and
    // UnidadeMedida by the class of the same XML name. Comparing addresses shows that neither was
    // bound to the other's type.
    const TypeInfo &qc = typeOf("WSCTe", "QuantidadeCarga", "Dominio.ObjetosDeValor.Vazorovizi.CTe");
    ASSERT_NE(qc.element("Unidade"), nullptr);
    EXPECT_EQ(qc.element("Unidade")->type, &typeOf("WSCTe", "UnidadeMedida", "Dominio.Enumeradores"));
    EXPECT_EQ(qc.element("Unidade")->kind, MemberKind::Enumeration);
    ASSERT_NE(qc.element("UnidadeMedida"), nullptr);
    EXPECT_EQ(qc.element("UnidadeMedida")->type,
              &typeOf("WSCTe", "UnidadeMedida", "Dominio.ObjetosDeValor.Vazorovizi.CTe"));
    EXPECT_EQ(qc.element("UnidadeMedida")->kind, MemberKind::Object);
}

TEST(FreightDeclarations, OptionalAndRequiredElements)
{
    int optional = 0;
    // Groups the required elements by their complete flag value, so an unexpected combination
    // appears as a key of its own and breaks the comparison at the end.
    std::map<int, int> requiredByFlags;
    std::map<QString, int> optionalPerUnit;
    for (const char *name : kUnits)
        for (const auto &t : unit(name).types) {
            if (t->kind != TypeKind::Complex)
                continue;
            for (const ElementInfo &e : t->elements) {
                if (e.optional()) {
                    ++optional;
                    ++optionalPerUnit[QString::fromUtf8(name)];
                } else {
                    ++requiredByFlags[e.flags];
                    // Required elements may come from the loads unit alone; in the other three
                    // units each element of a complex type is optional.
                    EXPECT_STREQ(name, "WSCargas");
                }
            }
        }
    // The four unit counts below add up to this: 2147 + 904 + 1058 + 453.
    EXPECT_EQ(optional, 4562);
    EXPECT_EQ(optionalPerUnit[QStringLiteral("WSCargas")], 2147);
    EXPECT_EQ(optionalPerUnit[QStringLiteral("WSNFe")], 904);
    EXPECT_EQ(optionalPerUnit[QStringLiteral("WSCTe")], 1058);
    EXPECT_EQ(optionalPerUnit[QStringLiteral("WSMDFe")], 453);
    // the booking types: every element required, texts and objects nillable
    EXPECT_EQ(requiredByFlags, (std::map<int, int>{{0, 25}, {xfNillable, 31}}));
}

TEST(FreightDeclarations, SettersAndRequiredElementsOfTheWholeLibrary)
{
    // the freight units beside the library's other declaration units, in load order
    SoapRuntime rt;
    // Registers everything in a runtime local to this test. The shared one has to stay limited to
    // the four freight units, or its counts and sequences would no longer hold. All units are
    // registered before the first is counted.
    for (const UnitDecl *u : WebServiceUnits())
        registerUnit(*u, rt);
    int optional = 0;
    std::map<int, int> requiredByFlags;
    for (const UnitDecl *u : WebServiceUnits())
        for (const auto &t : rt.unit(QString::fromUtf8(u->name))->types) {
            if (t->kind != TypeKind::Complex)
                continue;
            for (const ElementInfo &e : t->elements)
                e.optional() ? void(++optional) : void(++requiredByFlags[e.flags]);
        }
    // 204 more than the 4562 of the freight units, which is what the remaining units contribute.
    EXPECT_EQ(optional, 4766);
    // Taking off the freight units' 25 and 31 leaves 107 plain and 51 nillable required elements
    // for the other units, along with the two references.
    EXPECT_EQ(requiredByFlags, (std::map<int, int>{{0, 132}, {xfNillable, 82}, {xfReference, 2}}));
}

TEST(FreightDeclarations, InterfacesAndOperationRecords)
{
    // The parameter count leaves out the return records, which are counted separately and must
    // equal the number of operations.
    struct Row {
        const char *unit;
        const char *intf;
        const char *guid;
        int operations, paramRecords;
        const char *first;
        const char *last;
    };
    const Row rows[] = {
        {"WSCargas", "ICargas", "{84AE44A1-D31A-3469-0250-07F89224BC94}", 101, 86, "GerarEncaixeRetira",
         "AtualizarPrevisaoEntrega"},
        {"WSNFe", "INFe", "{962A44B6-80C1-3A54-84D7-09A893F36BCC}", 34, 48, "BuscarNotasFiscaisVinculadas",
         "VincularNotaFiscal"},
        {"WSCTe", "ICTe", "{34419398-8DEB-8BCA-3692-08ABF2F5E622}", 42, 68, "BuscarAverbacaoCTes", "EnviarCTe"},
        {"WSMDFe", "IMDFe", "{5C66A51F-2581-396D-29FE-2EF0CA825275}", 11, 17, "BuscarMDFes",
         "AtualizarSituacaoMDFeAquaviario"},
    };
    const QString vuz = QStringLiteral("[Namespace=\"%1\"]").arg(dataContract("VUZ.WebService"));
    for (const Row &r : rows) {
        SCOPED_TRACE(r.unit);
        std::vector<RegistryCall> calls;
        for (const auto &c : runtime().invokable().calls())
            if (c.unit == QLatin1String(r.unit))
                calls.push_back(c);
        // The next lines index the first three records directly, so fewer than three must end the
        // test here.
        ASSERT_GE(calls.size(), 3u);
        const QString target = runtime().settings().dotNetService;
        EXPECT_EQ(calls[0].args, (QStringList{r.intf, r.guid, target, "utf-8", "", ""}));
        // The interface name is joined straight onto the service namespace, with a slash only
        // before the operation. For IMDFe the default action thus ends in IMDFe/BuscarMDFes once
        // the first operation is filled in.
        EXPECT_EQ(calls[1].args, (QStringList{r.intf, target + r.intf + "/%operationName%"}));
        EXPECT_EQ(calls[2].args, (QStringList{r.intf, "ioDocument"}));
        EXPECT_EQ(runtime().invokable().soapAction(r.intf, r.first), target + r.intf + "/" + r.first);

        int methods = 0, params = 0, returns = 0;
        // The operation whose records are being read. It changes at each method record, and the
        // parameter records up to the next one must name it.
        QString current;
        // Starts after the three interface records checked above; from here on only method and
        // parameter records may follow.
        for (std::size_t i = 3; i < calls.size(); ++i) {
            const auto &c = calls[i];
            if (c.method == QLatin1String("RegisterMethodInfo")) {
                current = c.args[1];
                if (methods == 0) {
                    EXPECT_EQ(current, QLatin1String(r.first));
                }
                ++methods;
                EXPECT_EQ(c.args[3], "[ReturnName=\"" + current + "Result\"]");
                EXPECT_EQ(c.args[4], QLatin1String("5"));
                continue;
            }
            ASSERT_EQ(c.method, QLatin1String("RegisterParamInfo"));
            EXPECT_EQ(c.args[1], current);
            // The return element is recorded like a parameter and told apart by its name alone,
            // the operation's name followed by Result.
            if (c.args[2] == current + "Result") {
                ++returns;
                EXPECT_EQ(c.args[4], vuz);
                EXPECT_EQ(c.args[5], QLatin1String("4"));
                // the return element closes its operation's records
                if (i + 1 < calls.size()) {
                    EXPECT_EQ(calls[i + 1].method, QLatin1String("RegisterMethodInfo"));
                }
            } else {
                ++params;
            }
        }
        // After the loop this still holds the last method record's operation, so first and last
        // name together fix both ends of the list.
        EXPECT_EQ(current, QLatin1String(r.last));
        EXPECT_EQ(methods, r.operations);
        EXPECT_EQ(returns, r.operations);
        // For WSMDFe the parts make 3 interface records + 11 methods + 11 returns + 17 parameters
        // = 42, which is why its first type is call 43 in the sequence test.
        EXPECT_EQ(params, r.paramRecords);
        // The interface metadata is counted as well, since it is kept apart from the recorded
        // calls and could differ from them.
        const InterfaceInfo *intf = unit(r.unit).interface(r.intf);
        ASSERT_NE(intf, nullptr);
        EXPECT_EQ(int(intf->operations.size()), r.operations);
    }
}

TEST(FreightDeclarations, ParameterRecordCases)
{
    // Gives an operation's parameter records in order, without the leading interface and operation
    // names. What remains are four arguments: the parameter's name, an argument that is empty in
    // these cases, the attribute text and the flags.
    auto recordsOf = [](const char *intf, const char *op) {
        std::vector<QStringList> out;
        for (const auto &c : runtime().invokable().calls())
            if (c.method == QLatin1String("RegisterParamInfo") && c.args[0] == QLatin1String(intf)
                && c.args[1] == QLatin1String(op))
                out.push_back(c.args.mid(2));
        return out;
    };
    const QString vuz = QStringLiteral("[Namespace=\"%1\"]").arg(dataContract("VUZ.WebService"));
    const QString enums = QStringLiteral("[Namespace=\"%1\"]").arg(dataContract("Dominio.Enumeradores"));
    // The message namespace belongs to no CLR namespace, hence the null pointer in the reference.
    // The array namespace below is asked for in the same way.
    const QString message =
        QStringLiteral("[Namespace=\"%1\"]").arg(runtime().settings().resolve(NsRef{NsRole::Message, nullptr}));
    const QString arrays = runtime().settings().resolve(NsRef{NsRole::SerializationArrays, nullptr});

    // The records are the operation's complete list. A parameter that needs no record must
    // therefore be absent, and an extra record fails just as a missing one does.
    struct Case {
        const char *intf;
        const char *op;
        std::vector<QStringList> records;
    };
    // The cases show how the attribute text and flags vary: plain texts have no attributes and
    // flag 4, enumerations name their namespace with flag 0, and arrays add the item name to the
    // namespace.
    const Case cases[] = {
        // seven parameters, three records: the ints and the decimal have none
        {"ICargas",
         "AverbarCarga",
         {{"numeroBooking", "", "", "4"},
          {"numeroOrgemServico", "", "", "4"},
          {"forma", "", enums, "0"},
          {"AverbarCargaResult", "", vuz, "4"}}},
        {"ICargas",
         "CriarFaixaTemperatura",
         {{"codigoIntegracao", "", "", "4"},
          {"descricao", "", "", "4"},
          {"CriarFaixaTemperaturaResult", "", vuz, "4"}}},
        {"ICargas",
         "AtualizarFaixaTemperatura",
         {{"codigoIntegracao", "", "", "4"},
          {"descricao", "", "", "4"},
          {"faixaInicial", "", "", "4"},
          {"faixaFinal", "", "", "4"},
          {"AtualizarFaixaTemperaturaResult", "", vuz, "4"}}},
        {"ICargas", "BuscarCargasPorTransportador", {{"BuscarCargasPorTransportadorResult", "", vuz, "4"}}},
        {"ICargas",
         "AgruparCargas",
         {{"ProtocoloCargas", "", "[Namespace=\"" + arrays + "\", ArrayItemName=\"int\"]", "4"},
          {"AgruparCargasResult", "", vuz, "4"}}},
        // the byte stream: message namespace, no flags
        {"INFe",
         "EnviarStreamImagemCanhoto",
         {{"imagem", "", message, "0"}, {"EnviarStreamImagemCanhotoResult", "", vuz, "4"}}},
        {"ICTe", "EnviarArquivoXMLCTe", {{"arquivo", "", message, "0"}, {"EnviarArquivoXMLCTeResult", "", vuz, "4"}}},
        {"IMDFe",
         "EnviarArquivoXMLMDFe",
         {{"arquivo", "", message, "0"}, {"EnviarArquivoXMLMDFeResult", "", vuz, "4"}}},
        {"INFe",
         "IntegrarNotasFiscais",
         {{"protocolo", "",
           QStringLiteral("[Namespace=\"%1\"]").arg(dataContract("Dominio.ObjetosDeValor.WebService.Carga")), "4"},
          {"TokensXMLNotasFiscais", "",
           QStringLiteral("[Namespace=\"%1\", ArrayItemName=\"TokenNF\"]")
               .arg(dataContract("Dominio.ObjetosDeValor.Vazorovizi.NFe")),
           "4"},
          {"IntegrarNotasFiscaisResult", "", vuz, "4"}}},
        {"INFe",
         "EnviarImagemCanhoto",
         {{"latitude", "", "", "4"},
          {"longitude", "", "", "4"},
          {"tokenImagem", "", "", "4"},
          {"dataEntregaNotaCliente", "", "", "4"},
          {"chaveNFe", "", "", "4"},
          {"cnpjCpfEmissor", "", "", "4"},
          {"EnviarImagemCanhotoResult", "", vuz, "4"}}},
        {"IMDFe",
         "AtualizarSituacaoMDFeAquaviario",
         {{"chaveMDFe", "", "", "4"},
          {"statusMDFe", "", enums, "0"},
          {"protocolo", "", "", "4"},
          {"mensagemRetornoSefaz", "", "", "4"},
          {"motivo", "", "", "4"},
          {"AtualizarSituacaoMDFeAquaviarioResult", "", vuz, "4"}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.op);
        EXPECT_EQ(recordsOf(c.intf, c.op), c.records);
    }

    // the metadata keeps every parameter, registered or not, with its type
    const InterfaceInfo *cargas = unit("WSCargas").interface(QStringLiteral("ICargas"));
    const OperationInfo *averbar = cargas->operation(QStringLiteral("AverbarCarga"));
    ASSERT_NE(averbar, nullptr);
    QStringList names, types;
    for (const ParamInfo &p : averbar->params) {
        names << p.name;
        // A parameter of a built-in type has no type record, and its reference text is used
        // instead. So codigoBooking gives xs:int, while forma gives the XML name of its
        // enumeration.
        types << (p.type ? p.type->xmlName : p.typeRef);
    }
    EXPECT_EQ(names, (QStringList{"protocoloIntegracaoCarga", "codigoBooking", "numeroBooking", "codigoOrdemServico",
                                  "numeroOrgemServico", "forma", "novoValorMercadoria"}));
    EXPECT_EQ(types,
              (QStringList{"xs:int", "xs:int", "xs:string", "xs:int", "xs:string", "FormaAverbacaoCTE", "xs:decimal"}));
    ASSERT_NE(averbar->result, nullptr);
    EXPECT_EQ(averbar->result->xmlName, QLatin1String("RetornoOfboolean"));
    EXPECT_EQ(averbar->result->kind, TypeKind::Complex);
}

TEST(FreightDeclarations, MdfeRegistrationSequence)
{
    std::vector<RegistryCall> calls = runtime().callsOf(QStringLiteral("WSMDFe"));
    // 42 interface records and 164 type records. The fixed indexes further down depend on this
    // number, so a different count ends the test at once.
    ASSERT_EQ(calls.size(), 206u);
    // call number (from 1), method, name (interface/operation/parameter or XML name, or the member of an item name)
    struct Row {
        int call;
        const char *method;
        const char *name;
    };
    // Samples of the sequence, chosen across its whole length, so a record that moves also shifts
    // the samples after it. Item names come directly behind their complex type: GrupoPessoa at 203
    // is the complex type because 204 and 205 name its items, and 206 is a separate registration
    // under the same XML name.
    const Row rows[] = {
        {1, "RegisterInterface", "IMDFe"},
        {2, "RegisterDefaultSOAPAction", "IMDFe"},
        {3, "RegisterInvokeOptions", "IMDFe"},
        {4, "RegisterMethodInfo", "BuscarMDFes"},
        {5, "RegisterParamInfo", "tipoDocumentoRetorno"},
        {6, "RegisterParamInfo", "BuscarMDFesResult"},
        {42, "RegisterParamInfo", "AtualizarSituacaoMDFeAquaviarioResult"},
        {43, "RegisterXSInfo", "ArrayOfValePedagio"},
        {47, "RegisterXSInfo", "ArrayOfMDFe"},
        {48, "RegisterXSInfo", "TipoInclusaoPedagioBaseCalculoICMS"},
        {67, "RegisterXSInfo", "TipoCobrancaMultimodal"},
        {68, "RegisterXSInfo", "ArrayOfstring"},
        {69, "RegisterXSClass", "TipoComunicacaoRastreador"},
        {77, "RegisterXSInfo", "ArrayOfint"},
        {78, "RegisterXSClass", "Regiao"},
        {79, "RegisterXSClass", "Pais"},
        {84, "RegisterXSClass", "PaginacaoOfMDFeUBGeyIFJ"},
        {85, "RegisterExternalPropName", "Itens"},
        {93, "RegisterXSInfo", "StreamBody"},
        {94, "RegisterXSClass", "MDFe"},
        {95, "RegisterExternalPropName", "ChavesDeCTe"},
        {96, "RegisterExternalPropName", "ProtocolosDeCTe"},
        {97, "RegisterXSClass", "MDFe"},
        {98, "RegisterXSClass", "Empresa"},
        {105, "RegisterXSClass", "RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU"},
        {121, "RegisterXSInfo", "TipoContaBanco"},
        {131, "RegisterXSInfo", "RegimeTributario"},
        {132, "RegisterXSClass", "Empresa"},
        {139, "RegisterXSClass", "Viagem"},
        {140, "RegisterExternalPropName", "Schedules"},
        {147, "RegisterExternalPropName", "TerminaisDestino"},
        {148, "RegisterExternalPropName", "TerminaisOrigem"},
        {152, "RegisterXSClass", "Anexo"},
        {159, "RegisterXSInfo", "OrgaoEmissorRG"},
        {165, "RegisterXSClass", "Regiao"},
        {166, "RegisterXSClass", "Pais"},
        {170, "RegisterXSClass", "Empresa"},
        {182, "RegisterExternalPropName", "ProtocolosDasCargas"},
        {188, "RegisterExternalPropName", "Reboques"},
        {202, "RegisterXSInfo", "ArrayOfTipoOperacao"},
        {203, "RegisterXSClass", "GrupoPessoa"},
        {204, "RegisterExternalPropName", "ModelosVeiculares"},
        {205, "RegisterExternalPropName", "TiposOperacaoes"},
        {206, "RegisterXSClass", "GrupoPessoa"},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.call);
        // Rows count calls from 1, the vector from 0.
        const RegistryCall &c = calls[std::size_t(r.call - 1)];
        EXPECT_EQ(c.method, QLatin1String(r.method));
        QString name;
        // The position of the telling name depends on the method: argument 0 for interface
        // records, 1 for operations and item name members, 2 for parameters. Types give their
        // external name, or the internal one if that is empty, so numbered types appear under
        // their XML name.
        if (c.method == QLatin1String("RegisterInterface") || c.method == QLatin1String("RegisterDefaultSOAPAction")
            || c.method == QLatin1String("RegisterInvokeOptions"))
            name = c.args[0];
        else if (c.method == QLatin1String("RegisterMethodInfo"))
            name = c.args[1];
        else if (c.method == QLatin1String("RegisterParamInfo")
                 || c.method == QLatin1String("RegisterExternalPropName"))
            name = c.method == QLatin1String("RegisterParamInfo") ? c.args[2] : c.args[1];
        else
            name = c.args[3].isEmpty() ? c.args[2] : c.args[3];
        EXPECT_EQ(name, QLatin1String(r.name));
    }
    // the two Empresa classes of call 98 and 132 are the root namespace's, 170 the parties'
    const auto nsOf = [&](int call) { return calls[std::size_t(call - 1)].args[1]; };
    // The rows above compare names only, which cannot separate types that share one. The
    // namespace, argument 1 of a type record, tells the Empresa classes apart.
    EXPECT_EQ(nsOf(98), dataContract("Dominio.ObjetosDeValor"));
    EXPECT_EQ(nsOf(132), dataContract("Dominio.ObjetosDeValor"));
    EXPECT_EQ(nsOf(170), dataContract("Dominio.ObjetosDeValor.Vazorovizi.Pessoas"));
    EXPECT_EQ(nsOf(93), runtime().settings().resolve(NsRef{NsRole::Message, nullptr}));
    EXPECT_EQ(nsOf(68), runtime().settings().resolve(NsRef{NsRole::SerializationArrays, nullptr}));
    // Index 187 is call 188, the item name of Reboques. The row above checked only the member,
    // this checks the text registered for it.
    EXPECT_EQ(calls[187].args[2], QLatin1String("[ArrayItemName=\"Veiculo\"]"));
}

namespace {

// Data objects and decimals that note when they are freed.
std::vector<QString> *gFreed = nullptr;

// Writes its tag through gFreed without a check, so a test must point gFreed at a living vector
// before the first of these objects is destroyed.
class Traced : public DataObject {
public:
    Traced(const TypeInfo &t, QString tag) : DataObject(t), tag_(std::move(tag)) {}
    ~Traced() override { gFreed->push_back(tag_); }

private:
    QString tag_;
};

// The same for decimals, which an object owns through a single member and frees after its arrays.
class TracedDecimal : public TXSDecimal {
public:
    explicit TracedDecimal(QString tag) : tag_(std::move(tag)) {}
    ~TracedDecimal() override { gFreed->push_back(tag_); }

private:
    QString tag_;
};

// The parameter type turns a pointer to a Traced into a plain DataObject pointer before the Value
// is made, so the value holds the base type whichever class was created.
Value obj(DataObject *o)
{
    return Value(o);
}

} // namespace

TEST(FreightDeclarations, VehicleWithTrailersIsFreedDepthFirst)
{
    // Declared before the context and the objects, so the vector is still there when the last
    // destructor writes to it.
    std::vector<QString> freed;
    gFreed = &freed;
    const char *frota = "Dominio.ObjetosDeValor.Vazorovizi.Frota";
    // Trucks and trailers have the same type, which contains itself through Reboques. That allows
    // the trailer with a dolly of its own and makes the tree three vehicles deep.
    const TypeInfo &veiculo = typeOf("WSMDFe", "Veiculo", frota);
    const TypeInfo &modelo = typeOf("WSMDFe", "Modelo", frota);
    const TypeInfo &marca = typeOf("WSMDFe", "Marca", frota);
    const TypeInfo &anexo = typeOf("WSMDFe", "Anexo", "Dominio.ObjetosDeValor.Vazorovizi.Carga");

    TDataContext context;
    {
        auto *truck = new Traced(veiculo, "truck");
        auto *trailer1 = new Traced(veiculo, "trailer1");
        auto *trailer2 = new Traced(veiculo, "trailer2");
        auto *dolly = new Traced(veiculo, "trailer1.dolly");
        trailer1->set("Reboques", ObjectArray{dolly});
        // The cast to the base pointer does for decimals what obj() does for objects.
        trailer1->set("ValorContainerAverbacao", Value(static_cast<TXSDecimal *>(new TracedDecimal("trailer1.valor"))));
        auto *m = new Traced(modelo, "modelo");
        m->set("Marca", obj(new Traced(marca, "marca")));
        truck->set("Modelo", obj(m));
        truck->set("CapacidadeMaximaTanque", Value(static_cast<TXSDecimal *>(new TracedDecimal("tanque"))));
        // The null in the middle is an allowed array entry. Freeing has to step over it and still
        // reach trailer2.
        truck->set("Reboques", ObjectArray{trailer1, nullptr, trailer2});
        truck->set("Anexos", ObjectArray{new Traced(anexo, "anexo")});
        EXPECT_TRUE(truck->specified("Reboques"));
        EXPECT_FALSE(truck->specified("Placa"));
        // Seven data objects (truck, two trailers, dolly, modelo, marca, anexo) and two decimals.
        // The null entry is not counted.
        EXPECT_EQ(context.size(), 9u);
        // Deletes through the base pointer, the way an owner would, so the whole tree has to go by
        // virtual destructors.
        delete static_cast<DataObject *>(truck);
    }
    // arrays in element order (Anexos before Reboques), each trailer with its own tree,
    // then single members in element order (CapacidadeMaximaTanque before Modelo)
    EXPECT_EQ(freed, (std::vector<QString>{"truck", "anexo", "trailer1", "trailer1.dolly", "trailer1.valor", "trailer2",
                                           "tanque", "modelo", "marca"}));
    // The context counted nine while the tree was alive and must be back at zero, so neither an
    // array entry nor a single member was left behind.
    EXPECT_EQ(context.size(), 0u);
    // The vector ends with this test, so the global pointer must not go on pointing to it.
    gFreed = nullptr;
}

TEST(FreightDeclarations, LoadOrderInvoiceTree)
{
    std::vector<QString> freed;
    gFreed = &freed;
    const char *carga = "Dominio.ObjetosDeValor.WebService.Carga";
    // All three types are looked up in the same CLR namespace, since a match on the XML name alone
    // could pick a type of another namespace.
    const TypeInfo &load = typeOf("WSCargas", "Carga", carga);
    const TypeInfo &order = typeOf("WSCargas", "Pedido", carga);
    const TypeInfo &invoice = typeOf("WSCargas", "NotaFiscal", carga);
    // a load's orders are the WebService.Carga orders, whose invoices are that namespace's too
    ASSERT_EQ(load.element("Pedidos")->type->base, &order);
    ASSERT_EQ(order.element("NotasFiscais")->type->base, &invoice);
    EXPECT_EQ(load.element("Pedidos")->itemName, QLatin1String("Pedido"));
    EXPECT_EQ(order.element("NotasFiscais")->itemName, QLatin1String("NotaFiscal"));

    TDataContext context;
    {
        auto *root = new Traced(load, "carga");
        auto *p1 = new Traced(order, "pedido1");
        auto *p2 = new Traced(order, "pedido2");
        p1->set("NotasFiscais", ObjectArray{new Traced(invoice, "nf1a"), new Traced(invoice, "nf1b")});
        // An empty list is set on purpose: it has nothing to free, so pedido2 must appear once
        // with no entry after it.
        p2->set("NotasFiscais", ObjectArray{});
        root->set("Pedidos", ObjectArray{p1, p2});
        // The setter for Pedidos has run and the one for NumeroCarga has not, so only the first
        // optional element would be written.
        EXPECT_TRUE(root->written("Pedidos"));
        EXPECT_FALSE(root->written("NumeroCarga"));
        delete static_cast<DataObject *>(root);
    }
    EXPECT_EQ(freed, (std::vector<QString>{"carga", "pedido1", "nf1a", "nf1b", "pedido2"}));
    EXPECT_EQ(context.size(), 0u);
    gFreed = nullptr;
}

TEST(FreightDeclarations, EnvelopesAndElementClasses)
{
    const char *vuz = "VUZ.WebService";
    // One row per sort of payload. An empty item name means that Objeto is not an array with named
    // items.
    struct Case {
        const char *unit;
        const char *envelope;
        std::uint16_t objetoFlags;
        const char *objetoItem;
    };
    // A boolean payload is optional only, while texts, arrays and pages are nillable too. The
    // flags are compared exactly, so a nillable bit on the boolean would fail.
    const Case cases[] = {
        {"WSCargas", "RetornoOfboolean", xfOptional, ""},
        {"WSMDFe", "RetornoOfStatusMDFeCgwIm_SdB", xfOptional, ""},
        {"WSNFe", "RetornoOfstring", xfOptional | xfNillable, ""},
        {"WSCargas", "RetornoOfArrayOfstringuHEDJ7Dj", xfOptional | xfNillable, "string"},
        {"WSCTe", "RetornoOfArrayOfSituacaoCTepIzbOyUQ", xfOptional | xfNillable, "SituacaoCTe"},
        {"WSCTe", "RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU", xfOptional | xfNillable, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.envelope);
        const TypeInfo &t = typeOf(c.unit, c.envelope, vuz);
        QStringList names;
        for (const auto &e : t.elements)
            names << e.name;
        // The five elements and their order are the same for each envelope; only the flags, type
        // and item name of Objeto depend on the payload.
        EXPECT_EQ(names, (QStringList{"CodigoMensagem", "DataRetorno", "Mensagem", "Objeto", "Status"}));
        EXPECT_EQ(t.element("Objeto")->flags, c.objetoFlags);
        EXPECT_EQ(t.element("Objeto")->itemName, QLatin1String(c.objetoItem));
    }
    // a page envelope frees its items through the envelope that holds it
    const TypeInfo &page = typeOf("WSMDFe", "PaginacaoOfMDFeUBGeyIFJ", vuz);
    EXPECT_EQ(page.element("Itens")->itemName, QLatin1String("MDFe"));

    // an element class behaves as its complex type
    const TypeInfo &localidade = typeOf("WSNFe", "Localidade", "Dominio.ObjetosDeValor");
    // typeOf() passes over element classes, so this one is found through its base pointer.
    const TypeInfo *elementClass = nullptr;
    for (const auto &t : unit("WSNFe").types)
        if (t->kind == TypeKind::ElementClass && t->base == &localidade)
            elementClass = t.get();
    ASSERT_NE(elementClass, nullptr);
    // In this unit the element class holds the bare name Localidade, so its internal name and XML
    // name are the same.
    EXPECT_EQ(elementClass->name, QLatin1String("Localidade"));
    TDataContext context;
    {
        auto o = createObject(*elementClass);
        ASSERT_TRUE(o);
        // Zero equals the default of an integer, yet the element must count as written below
        // because its setter ran. Descricao, never set, must not.
        o->set("Codigo", std::int32_t(0));
        // release() gives up the test's ownership, and from then on the outer object has to free
        // the Pais.
        o->set("Pais",
               obj(createObject(typeOf("WSNFe", "Pais", "Dominio.ObjetosDeValor.Vazorovizi.Localidade")).release()));
        EXPECT_TRUE(o->written("Codigo"));
        EXPECT_FALSE(o->written("Descricao"));
        // The Localidade object and the Pais inside it; the integer is a plain value and is not
        // counted. Both are gone when o leaves the block.
        EXPECT_EQ(context.size(), 2u);
    }
    EXPECT_EQ(context.size(), 0u);
}
