// Data objects and registries of the SOAP runtime, on a small unit of its own.
#include "platform/soap/Registry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace kv::soap;

namespace {

// The types share this literal namespace, so the registration test can expect "urn:teste" for each
// of them.
constexpr NsRef kNs{NsRole::Literal, "urn:teste"};

constexpr ElementDecl kItem[] = {
    {"Nome", "xs:string", xfOptional},
};
// Covers the kinds of member the runtime handles: dates, decimals, single objects, object and
// simple arrays, an XML document, an enumeration and plain values. Data, Valor, Doc and Numero
// lack xfOptional and are therefore required. The order matters, as the tests check it both in the
// XML and when members are freed.
constexpr ElementDecl kHolder[] = {
    {"Data", "xs:dateTime"},
    {"Itens", "ArrayOfItem", xfOptional, "Item"},
    {"Filho", "Item", xfOptional | xfNillable},
    {"Valor", "xs:decimal", xfNillable},
    {"Outros", "ArrayOfItem", xfOptional},
    {"Doc", "xml:document", xfReference},
    {"Codigos", "ArrayOfint", xfOptional, "int"},
    {"Qtd", "xs:int", xfOptional},
    {"Ativo", "xs:boolean", xfOptional},
    {"Texto", "xs:string", xfOptional},
    {"Situacao", "Situacao", xfOptional},
    {"Numero", "xs:int"},
};
// Values are stored as positions in this list, so 1 is written as "Sucesso".
constexpr const char *kSituacao[] = {"Pendente", "Sucesso"};

// Holder2 is the internal name of the type called Holder in the XML, while the element class
// Holder points back to Holder2. The registration test expects its type calls in the order of this
// table.
constexpr TypeDecl kTypes[] = {
    {TypeKind::Complex, "Item", nullptr, kNs, nullptr, kItem},
    {TypeKind::Array, "ArrayOfItem", nullptr, kNs, "Item"},
    {TypeKind::Array, "ArrayOfint", nullptr, kNs, "xs:int"},
    {TypeKind::Enumeration, "Situacao", nullptr, kNs, nullptr, {}, kSituacao},
    {TypeKind::Complex, "Holder2", "Holder", kNs, nullptr, kHolder},
    {TypeKind::ElementClass, "Holder", nullptr, kNs, "Holder2"},
};
constexpr std::span<const TypeDecl> kGroups[] = {kTypes};

// Login and Qtd carry no namespace, item name or flags, and the registration test expects no
// parameter call for them; Holder and Itens get one each.
constexpr ParamDecl kParams[] = {
    {"Login", "xs:string"},
    {"Holder", "Holder2", ParamMode::In, true, xfNillable, kNs},
    {"Itens", "ArrayOfItem", ParamMode::In, true, xfNillable, kNs, "Item"},
    {"Qtd", "xs:int"},
};
// Enviar sets every return option, while Registrar has only a name, so both the full and the empty
// form of a method call are covered.
constexpr OperationDecl kOps[] = {
    {.name = "Enviar",
     .params = kParams,
     .result = "Holder2",
     .returnName = "EnviarResult",
     .returnFlags = xfOptional | xfNillable,
     .returnParamFlags = xfNillable,
     .returnNs = {NsRole::DotNetService}},
    {.name = "Registrar"},
};
// IServico fills in every setting and IOutro leaves them empty or false, which shows what is
// recorded, or left out, in either case.
constexpr InterfaceDecl kInterfaces[] = {
    {"IServico",
     "{00000000-0000-0000-0000-000000000001}",
     {NsRole::DotNetService},
     "utf-8",
     true,
     "IServico/%operationName%",
     true,
     true,
     kOps},
    {"IOutro", "{00000000-0000-0000-0000-000000000002}", kNs, "", false, "", false, false, {}},
};
constexpr UnitDecl kUnit{"UnidadeTeste", kInterfaces, kGroups};

// Each test gets its own runtime with kUnit freshly registered, so registrations do not carry over
// from one test to the next.
struct SoapUnitTest : ::testing::Test {
    SoapRuntime rt;
    void SetUp() override { registerUnit(kUnit, rt); }
    // The result of the lookup is dereferenced at once, so the name must be one of kTypes.
    const TypeInfo &type(const char *n) { return *rt.unit("UnidadeTeste")->type(QString::fromUtf8(n)); }
};

// Objects that note their destruction, and whether their holder's slot was
// already cleared when they went.
std::vector<std::string> gLog;

// A DataObject that logs its tag when destroyed. Given an owner, a member and, for arrays, an
// index, it also looks up its own slot in the owner. That needs the owner's fields to be readable
// still, so such a probe must not outlive its owner.
struct ProbeItem : DataObject {
    ProbeItem(const TypeInfo &t, std::string tag, const DataObject *owner = nullptr, std::string member = {},
              int index = -1)
        : DataObject(t), tag(std::move(tag)), owner(owner), member(std::move(member)), index(index)
    {}
    ~ProbeItem() override
    {
        std::string slot;
        // Without an owner there is no slot to look at, and the tag alone is logged.
        if (owner) {
            const Value &v = owner->field(member);
            // The owner must have set the slot to null before deleting the object. If not, the log
            // gets "Itens[0] (slot still set)" in place of "Itens[0]" and the comparison with the
            // expected list fails.
            bool cleared = index >= 0 ? std::get<ObjectArray>(v)[std::size_t(index)] == nullptr
                                      : std::get<DataObject *>(v) == nullptr;
            slot = cleared ? "" : " (slot still set)";
        }
        gLog.push_back(tag + slot);
    }
    std::string tag;
    const DataObject *owner;
    std::string member;
    int index;
};
// Logs its tag only. It knows no owner, so it shows the order of destruction but not whether the
// slot was cleared.
struct ProbeDate : TXSDateTime {
    explicit ProbeDate(std::string t) : tag(std::move(t)) {}
    ~ProbeDate() override { gLog.push_back(tag); }
    std::string tag;
};
struct ProbeDecimal : TXSDecimal {
    explicit ProbeDecimal(std::string t) : tag(std::move(t)) {}
    ~ProbeDecimal() override { gLog.push_back(tag); }
    std::string tag;
};

} // namespace

TEST_F(SoapUnitTest, OptionalElementsAreWrittenOnlyOnceTheirSetterRan)
{
    auto o = createObject(type("Holder2"));
    // Fields written directly do not make an optional element specified.
    o->setField("Qtd", std::int32_t(7));
    o->setField("Texto", QStringLiteral("x"));
    // Taken before any setter has run: Qtd and Texto already hold values here but must not appear.
    const QString before = objectToXml(*o, QStringLiteral("Holder"));
    EXPECT_FALSE(before.contains(QLatin1String("<Qtd>")));
    EXPECT_FALSE(before.contains(QLatin1String("<Texto>")));
    // Required elements are always written, null ones too (nil where nillable).
    EXPECT_TRUE(before.contains(QLatin1String("<Data></Data>")) || before.contains(QLatin1String("<Data/>")));
    // Valor is nillable and therefore carries xsi:nil, while Data is not and is written as an
    // empty element.
    EXPECT_TRUE(before.contains(QLatin1String("<Valor xsi:nil=\"true\"/>")));
    EXPECT_TRUE(before.contains(QLatin1String("<Numero>0</Numero>")));
    EXPECT_TRUE(before.contains(QLatin1String("<Doc/>")) || before.contains(QLatin1String("<Doc></Doc>")));

    struct Case {
        const char *element;
        Value value;
        const char *written;
    };
    // Mostly zero, false, null or empty values, which could be mistaken for unset ones. Once the
    // setter has run each must be written, a null object as xsi:nil and an empty array as an empty
    // element.
    const Case cases[] = {
        {"Qtd", std::int32_t(0), "<Qtd>0</Qtd>"},
        {"Ativo", false, "<Ativo>false</Ativo>"},
        {"Texto", QString(), "<Texto></Texto>"},
        {"Filho", static_cast<DataObject *>(nullptr), "<Filho xsi:nil=\"true\"/>"},
        {"Situacao", std::uint8_t(1), "<Situacao>Sucesso</Situacao>"},
        {"Codigos", SimpleArray{3, 4}, "<Codigos><int>3</int><int>4</int></Codigos>"},
        {"Itens", ObjectArray{}, "<Itens></Itens>"},
    };
    // All cases work on the same object, so each element must still be unspecified when its turn
    // comes, whatever was set before it.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.element);
        EXPECT_FALSE(o->specified(c.element));
        // The setter hands back objects it displaces. No member held one before, so the result is
        // empty.
        EXPECT_TRUE(o->set(c.element, c.value).empty());
        EXPECT_TRUE(o->specified(c.element));
        const QString xml = objectToXml(*o, QStringLiteral("Holder"));
        // An empty array may be written in either form, <Itens></Itens> or <Itens/>; the other
        // cases must match exactly.
        EXPECT_TRUE(xml.contains(QLatin1String(c.written))
                    || (QString::fromUtf8(c.written).endsWith(QLatin1String("></Itens>"))
                        && xml.contains(QLatin1String("<Itens/>"))))
            << xml.toStdString();
    }
    // Declaration order holds on the wire.
    const QString xml = objectToXml(*o, QStringLiteral("Holder"));
    // Itens was the last to be set, yet it has to come before Ativo and the others in the XML;
    // only the order in kHolder counts. These two checks compare it with Data, and Ativo with
    // Numero.
    EXPECT_LT(xml.indexOf(QLatin1String("<Data")), xml.indexOf(QLatin1String("<Itens")));
    EXPECT_LT(xml.indexOf(QLatin1String("<Ativo")), xml.indexOf(QLatin1String("<Numero")));
}

TEST_F(SoapUnitTest, RequiredElementsHaveNoSetterAndWrongKindsAreRefused)
{
    auto o = createObject(type("Holder2"));
    // Required members are filled with setField(); set() and specified() exist for optional ones
    // only and throw for the rest.
    EXPECT_THROW(o->set("Numero", std::int32_t(1)), std::logic_error);
    EXPECT_THROW(o->specified("Numero"), std::logic_error);
    // Qtd is an xs:int, so a text is refused even when it looks like a number.
    EXPECT_THROW(o->set("Qtd", QStringLiteral("1")), std::logic_error);
    EXPECT_THROW(o->set("Nada", std::int32_t(1)), std::logic_error);
    auto other = createObject(type("Holder2"));
    // The refused object stays with its unique_ptr, which frees it at the end of the test.
    EXPECT_THROW(o->set("Filho", other.get()), std::logic_error); // a Holder is no Item
    // written() answers for both sorts: true for a required member, and for an optional one false
    // until its setter has run.
    EXPECT_TRUE(o->written("Numero"));
    EXPECT_FALSE(o->written("Qtd"));
}

TEST_F(SoapUnitTest, DestructionFreesArraysItemByItemThenSingleObjectsInDeclarationOrder)
{
    gLog.clear();
    {
        // Created with plain new because the probes need the owner's address, and deleted by hand
        // so that the log can be read afterwards.
        auto *o = new DataObject(type("Holder2"));
        o->setField("Data", new ProbeDate("Data"));
        // The null in the middle must be passed over without stopping the loop: the log goes from
        // Itens[0] to Itens[2].
        o->set("Itens", ObjectArray{new ProbeItem(type("Item"), "Itens[0]", o, "Itens", 0), nullptr,
                                    new ProbeItem(type("Item"), "Itens[2]", o, "Itens", 2)});
        o->set("Filho", new ProbeItem(type("Item"), "Filho", o, "Filho"));
        o->setField("Valor", new ProbeDecimal("Valor"));
        o->set("Outros", ObjectArray{new ProbeItem(type("Item"), "Outros[0]", o, "Outros", 0)});
        o->set("Codigos", SimpleArray{1, 2, 3});
        delete o;
    }
    // Both arrays come first, Itens and then Outros, although Data is declared ahead of them; the
    // single objects follow in declaration order. Codigos holds plain numbers and logs nothing.
    // The bare tags of the items also show that their slots were null when they were destroyed.
    const std::vector<std::string> expected = {"Itens[0]", "Itens[2]", "Outros[0]", "Data", "Filho", "Valor"};
    EXPECT_EQ(gLog, expected);

    // Unset members, empty arrays: nothing to free.
    gLog.clear();
    delete new DataObject(type("Holder2"));
    EXPECT_TRUE(gLog.empty());
}

TEST_F(SoapUnitTest, ElementClassBehavesAsItsComplexType)
{
    gLog.clear();
    auto o = createObject(type("Holder"));
    ASSERT_TRUE(o);
    // Creating the element class gives an object whose class is Holder2, so it has that type's
    // members and setters.
    EXPECT_EQ(&o->dataClass(), &type("Holder2"));
    o->set("Qtd", std::int32_t(5));
    EXPECT_TRUE(o->specified("Qtd"));
    // No owner is passed, so the probe logs its plain tag.
    o->set("Filho", new ProbeItem(type("Item"), "Filho"));
    o.reset();
    EXPECT_EQ(gLog, std::vector<std::string>{"Filho"});
    // Enumerations, arrays and named text are no data classes.
    EXPECT_FALSE(createObject(type("Situacao")));
    EXPECT_FALSE(createObject(type("ArrayOfItem")));
}

TEST_F(SoapUnitTest, XmlDocumentLivesWhileAnotherHolderKeepsIt)
{
    auto doc = std::make_shared<XmlDocument>();
    doc->dom().setContent(QStringLiteral("<xs:schema xmlns:xs=\"x\"><a>1</a></xs:schema>"));
    // A weak pointer observes the document without keeping it alive.
    std::weak_ptr<XmlDocument> watch = doc;
    auto o = createObject(type("Holder2"));
    // The object shares ownership with doc, so the document is freed only when both have let go of
    // it.
    o->setField("Doc", doc);
    EXPECT_TRUE(objectToXml(*o, QStringLiteral("Holder")).contains(QLatin1String("<a>1</a>")));
    o.reset();
    EXPECT_FALSE(watch.expired()); // still ours
    doc.reset();
    EXPECT_TRUE(watch.expired());

    auto only = createObject(type("Holder2"));
    // The document is passed as a temporary, which leaves the object as its only holder;
    // destroying the object must then free it.
    only->setField("Doc", std::make_shared<XmlDocument>());
    watch = std::get<IXMLDocument>(only->field("Doc"));
    only.reset();
    EXPECT_TRUE(watch.expired());
}

TEST_F(SoapUnitTest, ReplacingAnObjectMemberHandsThePreviousOneBack)
{
    gLog.clear();
    auto o = createObject(type("Holder2"));
    auto *first = new ProbeItem(type("Item"), "first");
    auto *second = new ProbeItem(type("Item"), "second");
    EXPECT_TRUE(o->set("Filho", first).empty());
    // The displaced object is kept in r. Had the result been ignored, the returned owner would
    // have freed it at once.
    Released r = o->set("Filho", second);
    EXPECT_TRUE(gLog.empty());                    // nothing freed by the setter
    EXPECT_EQ(r.object.get(), first);             // the caller owns it now
    // Handing the current object back as released would give it two owners and lead to a double
    // delete, so the result must be empty.
    EXPECT_TRUE(o->set("Filho", second).empty()); // same object again: no second owner
    // Clearing the result destroys what it owns, which is the first point where "first" may be
    // logged.
    r = {};
    EXPECT_EQ(gLog, std::vector<std::string>{"first"});

    // Arrays: items the new array no longer holds come back.
    auto *a = new ProbeItem(type("Item"), "a");
    auto *b = new ProbeItem(type("Item"), "b");
    o->set("Itens", ObjectArray{a, b});
    // b is in both arrays and stays with the object; only a has lost its place and comes back.
    Released items = o->set("Itens", ObjectArray{b});
    ASSERT_EQ(items.items.size(), 1u);
    EXPECT_EQ(items.items[0].get(), a);
    gLog.clear();
    o.reset();
    // b goes before second because array items are freed before single objects.
    EXPECT_EQ(gLog, (std::vector<std::string>{"b", "second"}));
}

TEST_F(SoapUnitTest, RemotablesJoinAndLeaveTheThreadsDataContext)
{
    // Created before the context exists, so the context must not know it.
    std::unique_ptr<DataObject> outside = createObject(type("Item"));
    TDataContext ctx;
    auto inside = createObject(type("Item"));
    // Constructed directly and not through createObject(): joining the context happens for any
    // remotable built while the context is active.
    auto *date = new TXSDateTime;
    EXPECT_FALSE(ctx.holds(outside.get()));
    EXPECT_TRUE(ctx.holds(inside.get()));
    EXPECT_TRUE(ctx.holds(date));
    // Objects deleted by hand have to leave the context, or it would keep pointers to freed
    // memory. The size of 0 below shows that both are gone.
    delete date;
    inside.reset();
    EXPECT_EQ(ctx.size(), 0u);
}

TEST_F(SoapUnitTest, RegistrationRecordsEveryCallInOrderOncePerLoad)
{
    const QString svc = rt.settings().dotNetService;
    const QString ns = QStringLiteral("urn:teste");
    // Both interfaces come first, then the methods with their parameters, then the types in table
    // order. The last argument of the method and parameter calls is the flags as a number: 4 where
    // only xfNillable is set, 5 for Enviar, which has xfOptional too. Only members with an item
    // name, Itens and Codigos, get a RegisterExternalPropName call, and it follows their class.
    const std::vector<std::pair<QString, QStringList>> expected = {
        {"RegisterInterface", {"IServico", "{00000000-0000-0000-0000-000000000001}", svc, "utf-8", "", ""}},
        {"RegisterDefaultSOAPAction", {"IServico", svc + "IServico/%operationName%"}},
        {"RegisterInvokeOptions", {"IServico", "ioDocument"}},
        {"RegisterInterface", {"IOutro", "{00000000-0000-0000-0000-000000000002}", ns, "", "", ""}},
        {"RegisterDefaultSOAPAction", {"IOutro", ""}},
        {"RegisterMethodInfo", {"IServico", "Enviar", "", "[ReturnName=\"EnviarResult\"]", "5"}},
        {"RegisterParamInfo", {"IServico", "Enviar", "Holder", "", "[Namespace=\"urn:teste\"]", "4"}},
        {"RegisterParamInfo",
         {"IServico", "Enviar", "Itens", "", "[Namespace=\"urn:teste\", ArrayItemName=\"Item\"]", "4"}},
        {"RegisterParamInfo", {"IServico", "Enviar", "EnviarResult", "", "[Namespace=\"" + svc + "\"]", "4"}},
        {"RegisterMethodInfo", {"IServico", "Registrar", "", "", "0"}},
        {"RegisterXSClass", {"Item", ns, "Item", "", "false", "default"}},
        {"RegisterXSInfo", {"ArrayOfItem", ns, "ArrayOfItem", ""}},
        {"RegisterXSInfo", {"ArrayOfint", ns, "ArrayOfint", ""}},
        {"RegisterXSInfo", {"Situacao", ns, "Situacao", ""}},
        {"RegisterXSClass", {"Holder2", ns, "Holder2", "Holder", "false", "default"}},
        {"RegisterExternalPropName", {"Holder2", "Itens", "[ArrayItemName=\"Item\"]"}},
        {"RegisterExternalPropName", {"Holder2", "Codigos", "[ArrayItemName=\"int\"]"}},
        {"RegisterXSClass", {"Holder", ns, "Holder", "", "false", "default"}},
    };
    auto calls = rt.callsOf(QStringLiteral("UnidadeTeste"));
    // An ASSERT, because the loop below indexes expected by the position in calls.
    ASSERT_EQ(calls.size(), expected.size());
    for (std::size_t i = 0; i < calls.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(calls[i].method, expected[i].first);
        EXPECT_EQ(calls[i].args, expected[i].second);
    }
    // The recorded template keeps its placeholder. It is filled in on lookup, so
    // "IServico/%operationName%" becomes "IServico/Enviar" after the service namespace.
    EXPECT_EQ(rt.invokable().soapAction(QStringLiteral("IServico"), QStringLiteral("Enviar")),
              svc + QStringLiteral("IServico/Enviar"));
    // An interface with an empty template gives an empty action, not the operation name alone.
    EXPECT_EQ(rt.invokable().soapAction(QStringLiteral("IOutro"), QStringLiteral("Enviar")), QString());

    // Registering the same unit a second time must add no calls.
    registerUnit(kUnit, rt);
    EXPECT_EQ(rt.allCalls().size(), expected.size());
}

namespace {
// The first two entries share the internal name Item, and one of them must be refused. Item2
// repeats Item only as its XML name, which is allowed.
constexpr TypeDecl kDup[] = {
    {TypeKind::Complex, "Item", nullptr, kNs, nullptr, kItem},
    {TypeKind::Array, "Item", nullptr, kNs, "xs:int"},
    {TypeKind::Array, "Item2", "Item", kNs, "xs:int"},
};
constexpr std::span<const TypeDecl> kDupGroups[] = {kDup};
constexpr UnitDecl kDupUnit{"Duplicada", {}, kDupGroups};

// Names a type that is neither built in nor declared in the unit.
constexpr ElementDecl kBadEls[] = {{"X", "Inexistente"}};
constexpr TypeDecl kBad[] = {{TypeKind::Complex, "Ruim", nullptr, kNs, nullptr, kBadEls}};
constexpr std::span<const TypeDecl> kBadGroups[] = {kBad};
constexpr UnitDecl kBadUnit{"Ruim", {}, kBadGroups};
} // namespace

TEST(SoapRegistry, RefusesADuplicateInternalNameWithinAUnitAndUnknownTypes)
{
    SoapRuntime rt;
    registerUnit(kDupUnit, rt);
    const auto calls = rt.callsOf(QStringLiteral("Duplicada"));
    // Three types are declared but two calls are recorded: the clash is dropped without an
    // exception and registration goes on to Item2.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].args[2], QStringLiteral("Item"));
    EXPECT_EQ(calls[1].args[2], QStringLiteral("Item2"));
    // Another unit may use the same internal name.
    SoapRuntime other;
    registerUnit(kUnit, other);
    EXPECT_EQ(other.remotable().entry(QStringLiteral("UnidadeTeste"), QStringLiteral("Item"))->xmlName(),
              QStringLiteral("Item"));

    // An unknown element type throws, unlike the duplicate name above.
    EXPECT_THROW(registerUnit(kBadUnit, rt), std::logic_error);
}

TEST(SoapRegistry, ResolvesNamespacesFromTheDeploymentSettings)
{
    NamespaceSettings s;
    // The service address is used exactly as given, so it brings its own closing slash. The hosts
    // below come without one, and resolve() adds the path, slash included.
    s.dotNetService = QStringLiteral("http://svc.example/");
    s.dataContractHost = QStringLiteral("http://dc.example");
    s.microsoftSchemasHost = QStringLiteral("http://ms.example");
    s.ravexHost = QStringLiteral("https://ravex.example");
    // The data contract case shows how the parts join: the host, then "/2004/07/", then the name
    // held in the reference. A literal is returned unchanged and None gives an empty text.
    const std::pair<NsRef, const char *> cases[] = {
        {{NsRole::None}, ""},
        {{NsRole::Literal, "urn:U_VQT"}, "urn:U_VQT"},
        {{NsRole::DotNetService}, "http://svc.example/"},
        {{NsRole::DataContract, "Dominio.Enumeradores"}, "http://dc.example/2004/07/Dominio.Enumeradores"},
        {{NsRole::SerializationArrays}, "http://ms.example/2003/10/Serialization/Arrays"},
        {{NsRole::Message}, "http://ms.example/Message"},
        {{NsRole::Ravex}, "https://ravex.example/sivirafull/Service.asmx"},
    };
    for (const auto &[ref, want] : cases)
        EXPECT_EQ(s.resolve(ref), QString::fromUtf8(want));
}
