// The Ravex unit: its three bindings and its types, recomputed from the records.
#include "platform/soap/Registry.h"
#include "routing/webservices/WebServices.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace kv::soap;

namespace {

// Each test gets a fresh fixture and with it a runtime that holds this one unit, so the call lists
// begin at the unit's first record and no registration carries over to the next test.
struct Ravex : ::testing::Test {
    SoapRuntime rt;
    const UnitInfo *unit = nullptr;
    void SetUp() override
    {
        // The host has to be in place before registerUnit runs, because the records made there
        // already carry the full address that ns() expects.
        NamespaceSettings s;
        s.ravexHost = QStringLiteral("http://ravex.test");
        rt.setSettings(s);
        registerUnit(WSIntegracaoRavexUnit(), rt);
        unit = rt.unit(QStringLiteral("WSIntegracaoRavex"));
    }
    // Looks a type up by its internal name, so "ReturnDataset2" reaches the second class
    // registered for the XML name ReturnDataset. The result is dereferenced at once, so the name
    // must be one the unit registers.
    const TypeInfo &type(const char *n) const { return *unit->type(QString::fromUtf8(n)); }
    // Copies the unit's records of one registry method and keeps them in the order they were
    // registered.
    std::vector<RegistryCall> calls(const char *method) const
    {
        std::vector<RegistryCall> out;
        for (auto &c : rt.callsOf(QStringLiteral("WSIntegracaoRavex")))
            if (c.method == QLatin1String(method))
                out.push_back(c);
        return out;
    }
    static QString ns() { return QStringLiteral("http://ravex.test/sivirafull/Service.asmx"); }
};

// Filled by the probe destructors in the order they run. It outlives the single test, so a test
// clears it before it frees anything it wants to compare.
std::vector<std::string> gFreed;

struct Probe : DataObject {
    Probe(const TypeInfo &t, std::string tag) : DataObject(t), tag(std::move(tag)) {}
    // The override relies on the base destructor being virtual: an owner holds the probe only as a
    // DataObject, and its delete still has to arrive here.
    ~Probe() override { gFreed.push_back(tag); }
    std::string tag;
};
// Dates and decimals are leaves that an object owns through single members, so they get probes of
// their own beside the one for objects.
struct ProbeDate : TXSDateTime {
    explicit ProbeDate(std::string t) : tag(std::move(t)) {}
    ~ProbeDate() override { gFreed.push_back(tag); }
    std::string tag;
};
struct ProbeDecimal : TXSDecimal {
    explicit ProbeDecimal(std::string t) : tag(std::move(t)) {}
    ~ProbeDecimal() override { gFreed.push_back(tag); }
    std::string tag;
};

} // namespace

TEST_F(Ravex, ThreeInterfacesRegisterBeforeAnyTypeWithTheirActionsAndOptions)
{
    const auto all = rt.callsOf(QStringLiteral("WSIntegracaoRavex"));
    // The exact start of the record list as pairs of method and arguments. The SOAP binding has
    // three records, the two HTTP bindings two each: they have no invoke options and an empty
    // default action.
    const std::vector<std::pair<QString, QStringList>> head = {
        {"RegisterInterface",
         {"SiviraFullWebServiceSoap", "{E24CA0A5-92F0-51BF-1AA6-0E95E3A55D99}", ns(), "utf-8", "", ""}},
        {"RegisterDefaultSOAPAction", {"SiviraFullWebServiceSoap", ns() + "/%operationName%"}},
        {"RegisterInvokeOptions", {"SiviraFullWebServiceSoap", "ioDocument"}},
        {"RegisterInterface",
         {"SiviraFullWebServiceHttpGet", "{B967EE7D-5068-8102-A688-E873E4CF59D9}", ns(), "utf-8", "", ""}},
        {"RegisterDefaultSOAPAction", {"SiviraFullWebServiceHttpGet", ""}},
        {"RegisterInterface",
         {"SiviraFullWebServiceHttpPost", "{6C49A10C-1583-6431-6EDC-3E776CC236E0}", ns(), "utf-8", "", ""}},
        {"RegisterDefaultSOAPAction", {"SiviraFullWebServiceHttpPost", ""}},
    };
    // Stops the test before the loop could index past the end. The strict comparison also demands
    // at least one type record after the seven interface records.
    ASSERT_GT(all.size(), head.size());
    for (std::size_t i = 0; i < head.size(); ++i) {
        EXPECT_EQ(all[i].method, head[i].first) << i;
        EXPECT_EQ(all[i].args, head[i].second) << i;
    }
    // Then types only: no operation details.
    for (std::size_t i = head.size(); i < all.size(); ++i)
        EXPECT_TRUE(all[i].method.startsWith(QLatin1String("RegisterXS"))
                    || all[i].method == QLatin1String("RegisterExternalPropName"))
            << all[i].method.toStdString();
    EXPECT_EQ(rt.invokable().soapAction(QStringLiteral("SiviraFullWebServiceSoap"), QStringLiteral("Autenticar")),
              ns() + QStringLiteral("/Autenticar"));
}

TEST_F(Ravex, OperationCountsAndHttpBindingsTakeOnlyText)
{
    // Looked up with at(), which throws for a name that is not listed, so a fourth interface would
    // fail the test as well.
    const std::map<QString, int> expected = {
        {"SiviraFullWebServiceSoap", 27}, {"SiviraFullWebServiceHttpGet", 11}, {"SiviraFullWebServiceHttpPost", 11}};
    for (const auto &c : calls("RegisterInterface")) {
        const InterfaceInfo *i = rt.invokable().entry(c.args[0])->info;
        EXPECT_EQ(int(i->operations.size()), expected.at(c.args[0]));
    }
    const InterfaceInfo &soap = *unit->interface(QStringLiteral("SiviraFullWebServiceSoap"));
    for (const char *binding : {"SiviraFullWebServiceHttpGet", "SiviraFullWebServiceHttpPost"}) {
        const InterfaceInfo &http = *unit->interface(QString::fromUtf8(binding));
        for (const OperationInfo &op : http.operations) {
            SCOPED_TRACE(op.name.toStdString());
            const OperationInfo *s = soap.operation(op.name);
            ASSERT_TRUE(s); // a subset of the SOAP binding
            EXPECT_GE(op.params.size(), 2u);
            EXPECT_EQ(op.params[0].name, QStringLiteral("Login"));
            EXPECT_EQ(op.params[1].name, QStringLiteral("Senha"));
            // Both lists are indexed with the same k below, so unequal lengths have to end the
            // test here.
            ASSERT_EQ(op.params.size(), s->params.size());
            for (std::size_t k = 0; k < op.params.size(); ++k) {
                EXPECT_EQ(op.params[k].typeRef, QStringLiteral("xs:string"));
                EXPECT_EQ(op.params[k].name, s->params[k].name);
            }
            // Same XML result; the HTTP bindings use the element class or the bare-named array.
            if (op.result) {
                EXPECT_EQ(op.result->xmlName, s->result->xmlName);
                // For an array, the HTTP and SOAP bindings must point at two different type
                // records with one XML name. For other kinds the records differ exactly when the
                // HTTP side uses an element class; otherwise both bindings share one record.
                if (op.result->kind == TypeKind::Array)
                    EXPECT_NE(op.result, s->result);
                else
                    EXPECT_EQ(op.result->kind == TypeKind::ElementClass, s->result != op.result);
            }
        }
    }
    EXPECT_EQ(soap.operation(QStringLiteral("Autenticar"))->result->kind, TypeKind::Complex);
    EXPECT_FALSE(soap.operation(QStringLiteral("GravarLog"))->isFunction());
}

TEST_F(Ravex, TypeCountsElementRowsAndItemNames)
{
    int complex = 0, elementClasses = 0, arrays = 0, rows = 0;
    std::set<QString> xmlComplex;
    for (const auto &c : calls("RegisterXSClass")) {
        // Argument 2 is the internal name and the key of the remotable registry. Argument 3 is the
        // external name, which stays empty when the two are the same.
        const TypeInfo *t = rt.remotable().entry(c.unit, c.args[2])->type;
        EXPECT_EQ(c.args[1], ns());
        if (t->kind == TypeKind::ElementClass) {
            ++elementClasses;
            EXPECT_EQ(c.args[3], QString()); // element classes keep the bare name
        } else if (xmlComplex.insert(t->xmlName).second) {
            ++complex;
            rows += int(t->elements.size());
        }
    }
    std::set<QString> xmlArrays;
    for (const auto &c : calls("RegisterXSInfo")) {
        ++arrays;
        // Reduces each array to its XML name: ArrayOfAnomalia2 carries the external name
        // ArrayOfAnomalia and falls together with the plain one. The 16 registrations shrink to 13
        // names this way.
        xmlArrays.insert(c.args[3].isEmpty() ? c.args[2] : c.args[3]);
    }
    EXPECT_EQ(complex, 30);
    EXPECT_EQ(elementClasses, 4);
    EXPECT_EQ(int(xmlArrays.size()), 13);
    EXPECT_EQ(arrays, 16); // three arrays twice under one XML name
    EXPECT_EQ(rows, 345);

    // Keyed by type and member, so the comparison with the expected map ignores registration order
    // but fails on a missing, extra or changed item name.
    std::map<QString, QString> items;
    for (const auto &c : calls("RegisterExternalPropName"))
        items[c.args[0] + "." + c.args[1]] = c.args[2];
    const std::map<QString, QString> expected = {
        {"sgrRetornaReservasCliente.Table", "[ArrayItemName=\"Table1\"]"},
        {"programacao.destinatarios", "[ArrayItemName=\"DestinatarioProgramacao\"]"},
        {"Anomalia.ItensDevolvidos", "[ArrayItemName=\"ItemAnomalia\"]"},
        {"RoteiroViagem.Coordenadas", "[ArrayItemName=\"CoordenadaRoteiro\"]"},
        {"ViagemPlanejada.Entregas", "[ArrayItemName=\"EntregaPlanejada\"]"},
        {"RetornoDevolucao.ItensDevolvidos", "[ArrayItemName=\"ItemDevolucao\"]"},
    };
    EXPECT_EQ(items, expected);

    // Types registered twice under one XML name: the second under a numbered internal name.
    for (const char *n :
         {"ReturnDataset2", "ArrayOfAnomalia2", "ArrayOfNotaEntregue2", "ArrayOfRetornoDevolucao2", "Retorno2",
          "StatusVeiculo2", "sgrCancelaProgramacaoResult2", "sgrRetornaReservasClienteResult2"}) {
        const auto *e = rt.remotable().entry(QStringLiteral("WSIntegracaoRavex"), QString::fromUtf8(n));
        ASSERT_TRUE(e) << n;
        // An external name is present here, so none of these eight entries can be an element
        // class, which was found above to have none. The number goes to the array or complex type.
        EXPECT_EQ(e->externalName + "2", QString::fromUtf8(n));
    }
}

TEST_F(Ravex, RequiredElementsAreAlwaysWrittenOthersOnlyOnceSet)
{
    struct Case {
        const char *type;
        std::vector<const char *> required;
    };
    // The names stand in element order, because the list of written elements is gathered in that
    // order and compared as a whole.
    const Case cases[] = {
        {"Table1", {"DTINCL", "DTPREVORIG", "DTPREVCHEGADA", "DTULTPOS"}},
        {"Viagem",
         {"EstimativaInicio", "EstimativaFim", "IdCliente", "IdVazorovizi", "IdUnidade", "IdCooperativa",
          "IdTransportadora", "TemperaturaMinima", "TemperaturaMaxima", "Peso", "Valor", "Cubagem", "ViagemPrioritaria",
          "QtdCaixas", "PossuiOrdemEspecial", "InicioCarregamento", "FimCarregamento", "InicioPreFrio"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.type);
        // No setter has run on this object yet, so whatever written() reports now comes from the
        // type's declaration alone.
        auto o = createObject(type(c.type));
        std::vector<std::string> written;
        for (const auto &e : o->dataClass().elements)
            if (o->written(e.name.toStdString()))
                written.push_back(e.name.toStdString());
        EXPECT_EQ(written, std::vector<std::string>(c.required.begin(), c.required.end()));
        const QString xml = objectToXml(*o, QString::fromUtf8(c.type));
        for (const char *r : c.required)
            EXPECT_TRUE(xml.contains(QLatin1Char('<') + QLatin1String(r))) << r;
        // Every other element becomes written once its setter ran.
        for (const auto &e : o->dataClass().elements) {
            if (!e.optional())
                continue;
            // The text was produced before any setter in this loop ran, so it still shows the
            // untouched object. The closing bracket keeps a name from matching the start of a
            // longer one.
            EXPECT_FALSE(xml.contains(QLatin1Char('<') + e.name + QLatin1Char('>')));
            // Sets the element to the value it already has. The value stays the same, so it must
            // be the setter call itself that makes written() true.
            o->set(e.name.toStdString(), o->field(e.name.toStdString()));
        }
        for (const auto &e : o->dataClass().elements)
            EXPECT_TRUE(o->written(e.name.toStdString())) << e.name.toStdString();
    }
    // With the 18 required names listed above, this leaves 14 elements that start out unwritten.
    EXPECT_EQ(type("Viagem").elements.size(), 32u);
}

TEST_F(Ravex, DestroyingATripFreesItsWholeTreeFirstToLast)
{
    gFreed.clear();
    auto viagem = createObject(type("Viagem"));
    viagem->setField("EstimativaInicio", new ProbeDate("Viagem.EstimativaInicio"));
    viagem->setField("Peso", new ProbeDecimal("Viagem.Peso"));
    // Two deliveries with two invoices each, and two items and one date per invoice, make 18
    // probes. The trip's own date and decimal bring the list to 20; the trip itself is a plain
    // object and leaves no tag.
    ObjectArray entregas;
    for (int e = 0; e < 2; ++e) {
        auto *entrega = new Probe(type("Entrega"), "Entrega" + std::to_string(e));
        ObjectArray notas;
        for (int n = 0; n < 2; ++n) {
            const std::string tag = "NF" + std::to_string(e) + std::to_string(n);
            auto *nota = new Probe(type("NotaFiscal"), tag);
            nota->set("Itens",
                      ObjectArray{new Probe(type("Item"), tag + ".Item0"), new Probe(type("Item"), tag + ".Item1")});
            nota->setField("EstimativaInicio", new ProbeDate(tag + ".EstimativaInicio"));
            notas.push_back(nota);
        }
        entrega->set("NotasFiscais", notas);
        entregas.push_back(entrega);
    }
    // The deliveries are assigned after the trip's date and decimal but are expected to be freed
    // before them, so the order of freeing does not follow the order of assignment.
    viagem->set("Entregas", entregas);
    viagem.reset();

    // An object's own members go after its destructor body ran, so each
    // object is noted before what it owns.
    const std::vector<std::string> expected = {
        "Entrega0",
        "NF00",
        "NF00.Item0",
        "NF00.Item1",
        "NF00.EstimativaInicio",
        "NF01",
        "NF01.Item0",
        "NF01.Item1",
        "NF01.EstimativaInicio",
        "Entrega1",
        "NF10",
        "NF10.Item0",
        "NF10.Item1",
        "NF10.EstimativaInicio",
        "NF11",
        "NF11.Item0",
        "NF11.Item1",
        "NF11.EstimativaInicio",
        "Viagem.EstimativaInicio",
        "Viagem.Peso",
    };
    EXPECT_EQ(gFreed, expected);
}

TEST_F(Ravex, ReturnDatasetDropsItsDocumentAndOwnsNothingElse)
{
    for (const char *n : {"ReturnDataset", "ReturnDataset2"}) {
        auto doc = std::make_shared<XmlDocument>();
        // Watches the document without keeping it alive, so expired() turns true only when the
        // last shared owner is gone.
        std::weak_ptr<XmlDocument> watch = doc;
        auto ds = createObject(type(n));
        ASSERT_EQ(ds->dataClass().elements.size(), 1u);
        // The whole flag value is compared, so the element must be a reference and nothing else,
        // neither optional nor nillable.
        EXPECT_EQ(ds->dataClass().elements[0].flags, xfReference);
        ds->setField("schema", doc);
        // The object goes first, while doc still holds a share. Once doc is reset as well, an
        // expired watch proves that the object had given up its own share; in the reverse order
        // the first check would show nothing.
        ds.reset();
        EXPECT_FALSE(watch.expired()) << n;
        doc.reset();
        EXPECT_TRUE(watch.expired()) << n;
    }
    // Each result type holds its own ReturnDataset class.
    EXPECT_EQ(type("sgrAdicionarProgramacaoResult").element("ReturnDataset")->type, &type("ReturnDataset"));
    // Types are compared by address, so two classes with the same XML name and the same single
    // element cannot be taken for each other.
    EXPECT_EQ(type("sgrEditarProgramacaoResult").element("ReturnDataset")->type, &type("ReturnDataset2"));
}

TEST_F(Ravex, ReturnItemsArraysFreeTheirItems)
{
    for (const auto &[holder, item] : {std::pair{"Anomalia", "ItemAnomalia"}, {"RetornoDevolucao", "ItemDevolucao"}}) {
        // Cleared in each round, since the comparison below is with the full list of one holder.
        gFreed.clear();
        auto o = createObject(type(holder));
        o->set("ItensDevolvidos", ObjectArray{new Probe(type(item), "1"), new Probe(type(item), "2")});
        o.reset();
        EXPECT_EQ(gFreed, (std::vector<std::string>{"1", "2"})) << holder;
    }
}
