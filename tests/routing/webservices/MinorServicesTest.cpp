// Registration records of the five small service units.
#include "platform/soap/Registry.h"
#include "routing/webservices/WebServices.h"

#include <gtest/gtest.h>

using namespace kv::soap;

namespace {

using Call = std::pair<const char *, QStringList>;

// Compares one unit's calls with the expected list by position, so a missing, extra or reordered
// call fails. A size mismatch returns from this helper only, which keeps expected[i] in range and
// still lets the calling test go on to its next unit.
void expectCalls(const SoapRuntime &rt, const char *unit, const std::vector<Call> &expected)
{
    const auto calls = rt.callsOf(QString::fromUtf8(unit));
    ASSERT_EQ(calls.size(), expected.size()) << unit;
    for (std::size_t i = 0; i < calls.size(); ++i) {
        // Adds the unit and call index to a failure, since the comparisons below would otherwise
        // show only the differing values.
        SCOPED_TRACE(std::string(unit) + " call " + std::to_string(i));
        EXPECT_EQ(calls[i].method, QString::fromUtf8(expected[i].first));
        EXPECT_EQ(calls[i].args, expected[i].second);
    }
}

// Gives each configurable namespace its own value, so a unit that picked up the wrong setting
// shows up in the expected records.
NamespaceSettings settings()
{
    NamespaceSettings s;
    s.dotNetService = QStringLiteral("http://svc.test/");
    s.pamCard = QStringLiteral("http://pamcard.test/ws");
    s.safeTrace = QStringLiteral("http://safetrace.test/");
    return s;
}

} // namespace

TEST(MinorServices, EachUnitRecordsExactlyItsSequence)
{
    // All five units share one runtime, so the checks below also show that callsOf separates one
    // unit's records from the others'.
    SoapRuntime rt(settings());
    for (const UnitDecl *u : {&WSIntegracaoSafeTraceUnit(), &InvoiceCareServices1Unit(), &WS_MDEUnit(),
                              &WS_PamCardUnit(), &U_AverbacaoSeguroATMUnit()})
        registerUnit(*u, rt);

    expectCalls(
        rt, "WSIntegracaoSafeTrace",
        {{"RegisterInterface",
          {"LeitorCarnesWS", "{A48CE8A4-A109-2C0F-7C19-6F8A7CD753CD}", "http://safetrace.test/", "UTF-8", "", ""}},
         {"RegisterDefaultSOAPAction", {"LeitorCarnesWS", ""}},
         {"RegisterInvokeOptions", {"LeitorCarnesWS", "ioDocument"}}});

    // The action is recorded with %operationName% still in it. The placeholder is filled in only
    // when an action is asked for, as the last check of this test shows.
    expectCalls(
        rt, "InvoiceCareServices1",
        {{"RegisterInterface",
          {"InvoiceCareServicesSoap", "{FD8528D2-28B5-6B58-DB7B-2B480F856475}", "http://svc.test/", "utf-8", "", ""}},
         {"RegisterDefaultSOAPAction", {"InvoiceCareServicesSoap", "http://svc.test/%operationName%"}},
         {"RegisterInvokeOptions", {"InvoiceCareServicesSoap", "ioDocument"}},
         {"RegisterXSInfo", {"ObterDadosNFeResult", "http://svc.test/", "ObterDadosNFeResult", ""}},
         {"RegisterXSInfo", {"ObterListagemNFeResult", "http://svc.test/", "ObterListagemNFeResult", ""}}});

    // The urn namespaces of this unit contain none of the values from settings(). No
    // RegisterInvokeOptions call is expected here, and adding one to the unit would fail the size
    // check.
    expectCalls(
        rt, "WS_MDE",
        {{"RegisterInterface", {"IVQT", "{6607CE3B-B9F4-6F4A-23F9-A2B5F01AC181}", "urn:U_VQT-IVQT", "utf-8", "", ""}},
         {"RegisterDefaultSOAPAction", {"IVQT", "urn:U_VQT-IVQT#%operationName%"}},
         {"RegisterXSClass", {"NFeStruct", "urn:U_VQT", "NFeStruct", "", "false", "default"}},
         {"RegisterXSInfo", {"NFeStructArray", "urn:U_VQT", "NFeStructArray", ""}}});

    const QString pc = QStringLiteral("http://pamcard.test/ws");
    // Position matters within the unit too: the external name for fields comes straight after the
    // class requestTO that it belongs to.
    expectCalls(rt, "WS_PamCard",
                {{"RegisterInterface", {"WSTransacional", "{A6A849BF-5D18-B19D-674A-39B261FB9539}", pc, "", "", ""}},
                 {"RegisterDefaultSOAPAction", {"WSTransacional", ""}},
                 {"RegisterInvokeOptions", {"WSTransacional", "ioDocument"}},
                 {"RegisterMethodInfo", {"WSTransacional", "execute", "", "[ReturnName=\"return\"]", "9"}},
                 {"RegisterParamInfo", {"WSTransacional", "execute", "arg0", "", "", "8"}},
                 {"RegisterParamInfo", {"WSTransacional", "execute", "return", "", "[ArrayItemName=\"fields\"]", "8"}},
                 {"RegisterXSInfo", {"responseTO", pc, "responseTO", ""}},
                 {"RegisterXSClass", {"requestTO", pc, "requestTO", "", "false", "default"}},
                 {"RegisterExternalPropName", {"requestTO", "fields", "[ArrayItemName=\"fields\"]"}},
                 {"RegisterXSClass", {"fieldTO", pc, "fieldTO", "", "false", "default"}}});

    expectCalls(
        rt, "U_AverbacaoSeguroATM",
        {{"RegisterInterface",
          {"ATMWebSvrPortType", "{7B838219-78E4-EEC2-9CDB-E58C0CBE8435}", "urn:ATMWebSvr", "ISO-8859-1", "", ""}},
         {"RegisterDefaultSOAPAction", {"ATMWebSvrPortType", "urn:ATMWebSvr#%operationName%"}}});

    // The lookup puts the operation name into the recorded template:
    // urn:U_VQT-IVQT#%operationName% with XmlArmazenado becomes urn:U_VQT-IVQT#XmlArmazenado.
    EXPECT_EQ(rt.invokable().soapAction(QStringLiteral("IVQT"), QStringLiteral("XmlArmazenado")),
              QStringLiteral("urn:U_VQT-IVQT#XmlArmazenado"));
}

// Looks at the interface descriptions reached through the runtime's units, which hold operation
// and parameter details that most of the recorded calls leave out.
TEST(MinorServices, InterfaceMetadataKeepsOperationsParametersAndPassingModes)
{
    SoapRuntime rt(settings());
    for (const UnitDecl *u : {&WSIntegracaoSafeTraceUnit(), &InvoiceCareServices1Unit(), &WS_MDEUnit(),
                              &WS_PamCardUnit(), &U_AverbacaoSeguroATMUnit()})
        registerUnit(*u, rt);

    struct Case {
        const char *unit;
        const char *intf;
        int operations;
    };
    for (const Case &c :
         {Case{"WSIntegracaoSafeTrace", "LeitorCarnesWS", 1},
          Case{"InvoiceCareServices1", "InvoiceCareServicesSoap", 2}, Case{"WS_MDE", "IVQT", 9},
          Case{"WS_PamCard", "WSTransacional", 1}, Case{"U_AverbacaoSeguroATM", "ATMWebSvrPortType", 7}}) {
        const InterfaceInfo *i = rt.unit(QString::fromUtf8(c.unit))->interface(QString::fromUtf8(c.intf));
        // Stops the test on a null interface, because the next line dereferences the pointer.
        ASSERT_TRUE(i) << c.intf;
        EXPECT_EQ(int(i->operations.size()), c.operations) << c.intf;
    }

    const InterfaceInfo &ivqt = *rt.unit(QStringLiteral("WS_MDE"))->interface(QStringLiteral("IVQT"));
    // XmlArmazenado answers one unsigned byte, not a byte sequence.
    EXPECT_EQ(ivqt.operation(QStringLiteral("XmlArmazenado"))->resultRef, QStringLiteral("xs:unsignedByte"));
    // An operation without a result must not be reported as a function.
    EXPECT_FALSE(ivqt.operation(QStringLiteral("AS_Execute"))->isFunction());
    const OperationInfo &apply = *ivqt.operation(QStringLiteral("AS_ApplyUpdates"));
    // AS_ApplyUpdates covers four passing modes in one signature, so a mix-up such as Var for Out
    // is caught at the parameter concerned.
    const std::vector<std::pair<const char *, ParamMode>> modes = {{"ProviderName", ParamMode::In},
                                                                   {"Delta", ParamMode::ConstRef},
                                                                   {"MaxErrors", ParamMode::In},
                                                                   {"OwnerData", ParamMode::Var},
                                                                   {"ErrorCount", ParamMode::Out}};
    // Must be an ASSERT: the loop indexes both lists up to modes.size(), and a shorter parameter
    // list would be read past its end.
    ASSERT_EQ(apply.params.size(), modes.size());
    for (std::size_t k = 0; k < modes.size(); ++k) {
        EXPECT_EQ(apply.params[k].name, QString::fromUtf8(modes[k].first));
        EXPECT_EQ(apply.params[k].mode, modes[k].second) << modes[k].first;
    }
    const InterfaceInfo &atm =
        *rt.unit(QStringLiteral("U_AverbacaoSeguroATM"))->interface(QStringLiteral("ATMWebSvrPortType"));
    const OperationInfo &averba = *atm.operation(QStringLiteral("averbaATM"));
    // The count together with the first and last names pins both ends of this long list without
    // spelling out the names between. The ASSERT also ensures front() and back() are not called on
    // an empty list.
    ASSERT_EQ(averba.params.size(), 49u);
    EXPECT_EQ(averba.params.front().name, QStringLiteral("usuario"));
    EXPECT_EQ(averba.params.back().name, QStringLiteral("TipoDeViagem"));
}

// Follows one request through unset, set to empty, set to three items and destroyed, checking the
// XML or the ownership at each stage.
TEST(MinorServices, PamCardRequestWritesFieldsOnlyOnceSetAndFreesThemInOrder)
{
    SoapRuntime rt(settings());
    registerUnit(WS_PamCardUnit(), rt);
    const UnitInfo &u = *rt.unit(QStringLiteral("WS_PamCard"));

    auto req = createObject(*u.type(QStringLiteral("requestTO")));
    EXPECT_FALSE(objectToXml(*req, QStringLiteral("arg0")).contains(QLatin1String("fields")));
    // Setting an empty array still marks the member as specified, yet no element is written: the
    // array has no element of its own, only one per item, so zero items give zero elements.
    req->set("fields", ObjectArray{});
    EXPECT_TRUE(req->specified("fields"));
    EXPECT_FALSE(objectToXml(*req, QStringLiteral("arg0")).contains(QLatin1String("<fields")));

    // Static because a local class cannot use an automatic variable of the enclosing function, and
    // the destructor of Field has to write here.
    static std::vector<QString> freed;
    freed.clear(); // a run of the cases again starts with none freed
    struct Field : DataObject {
        Field(const TypeInfo &t, const QString &key) : DataObject(t) { set("key", key); }
        // The key can still be read at this point, because a derived destructor's body runs before
        // the DataObject base is destroyed.
        ~Field() override { freed.push_back(get<QString>("key")); }
    };
    const TypeInfo &fieldTO = *u.type(QStringLiteral("fieldTO"));
    // The request takes ownership of these raw pointers, so the test must not delete them itself.
    // This call also replaces the empty array set earlier.
    req->set("fields", ObjectArray{new Field(fieldTO, QStringLiteral("a")), new Field(fieldTO, QStringLiteral("b")),
                                   new Field(fieldTO, QStringLiteral("c"))});
    // The unbounded member is a run of repeated "fields" elements.
    const QString xml = objectToXml(*req, QStringLiteral("arg0"));
    // Only opening tags match this text, so three items count as 3 and not 6.
    EXPECT_EQ(xml.count(QLatin1String("<fields>")), 3);
    // Only key was set on each item, and the exact match shows that nothing else of fieldTO is
    // written inside the element.
    EXPECT_TRUE(xml.contains(QLatin1String("<fields><key>a</key></fields>")));
    req.reset();
    // Comparing the whole list checks order and count together: a leaked item would leave it
    // short, and an item freed out of turn would change the sequence.
    EXPECT_EQ(freed, (std::vector<QString>{"a", "b", "c"}));
}

// Contrasts with requestTO, whose unset member is left out: here a newly created object writes its
// elements with default values.
TEST(MinorServices, NFeStructAlwaysWritesAllFourteenElements)
{
    SoapRuntime rt(settings());
    registerUnit(WS_MDEUnit(), rt);
    auto nfe = createObject(*rt.unit(QStringLiteral("WS_MDE"))->type(QStringLiteral("NFeStruct")));
    // Since set() throws for this class, the object keeps its initial values and the XML below
    // shows defaults only.
    EXPECT_THROW(nfe->set("chave", QStringLiteral("x")), std::logic_error); // no setters
    const QString xml = objectToXml(*nfe, QStringLiteral("NFeStruct"));
    int written = 0;
    for (const auto &e : nfe->dataClass().elements) {
        // The default text depends on the kind: an Int element named n must appear as <n>0</n>,
        // one of another kind as <n></n>.
        const bool numeric = e.kind == MemberKind::Int;
        const QString want =
            numeric ? QStringLiteral("<%1>0</%1>").arg(e.name) : QStringLiteral("<%1></%1>").arg(e.name);
        EXPECT_TRUE(xml.contains(want)) << xml.toStdString();
        ++written;
    }
    // Guards the loop itself, which would pass without checking anything if the class had an empty
    // element list.
    EXPECT_EQ(written, 14);
}
