// The library's registration of all ten units: order, once per load, and the
// element counts over every declared data class.
#include "platform/soap/Registry.h"
#include "routing/webservices/WebServices.h"

#include <gtest/gtest.h>

using namespace kv::soap;

// Both halves use the global runtime. Calls are folded into runs by unit, so the check covers unit
// order and contiguity, and a second registration must then leave the call count as it was.
TEST(WebServiceDeclarations, UnitsRegisterInLoadOrderOncePerLoad)
{
    RegisterWebServiceDeclarations();
    // Plain auto makes this a copy, so its size stays fixed while the second registration below
    // runs.
    const auto first = SoapRuntime::global().allCalls();
    QStringList order;
    // A name is added only when it differs from the last one. Calls from units A, A, B, A would
    // give A, B, A, so a split run fails the comparison as well as a wrong order.
    for (const auto &c : first)
        if (order.isEmpty() || order.back() != c.unit)
            order << c.unit;
    const QStringList expected = {"WSIntegracaoRavex",
                                  "WSIntegracaoSafeTrace",
                                  "WSCargas",
                                  "WSNFe",
                                  "WSCTe",
                                  "WSMDFe",
                                  "InvoiceCareServices1",
                                  "WS_MDE",
                                  "WS_PamCard",
                                  "U_AverbacaoSeguroATM"};
    EXPECT_EQ(order, expected); // each unit's calls in one run, in this order

    RegisterWebServiceDeclarations();
    EXPECT_EQ(SoapRuntime::global().allCalls().size(), first.size());
}

TEST(WebServiceDeclarations, SetterAndRequiredElementCountsOverAllDataClasses)
{
    // A local runtime starts without the global one's records, so the totals don't depend on which
    // tests ran before.
    SoapRuntime rt;
    for (const UnitDecl *u : WebServiceUnits())
        registerUnit(*u, rt);
    // Counted over the data classes each unit registers (element classes have no members).
    int optional = 0, requiredEmpty = 0, requiredNillable = 0, requiredReference = 0, other = 0;
    for (const auto &c : rt.remotable().calls()) {
        if (c.method != QLatin1String("RegisterXSClass"))
            continue;
        // The record carries only strings, so the third argument is used with the unit name to
        // look up the type behind it.
        const TypeInfo *t = rt.remotable().entry(c.unit, c.args[2])->type;
        if (t->kind != TypeKind::Complex)
            continue;
        for (const auto &e : t->elements) {
            // The order of tests matters: an optional element counts here whatever other flags it
            // has. The later branches compare the whole flag value, so a required element that is
            // both nillable and a reference falls into other.
            if (e.optional())
                ++optional;
            else if (e.flags == 0)
                ++requiredEmpty;
            else if (e.flags == xfNillable)
                ++requiredNillable;
            else if (e.flags == xfReference)
                ++requiredReference;
            else
                ++other;
        }
    }
    // The five totals add up to 4982 elements. With other at zero, a required element has either
    // no flag or exactly one of xfNillable and xfReference.
    EXPECT_EQ(optional, 4766);
    EXPECT_EQ(requiredEmpty, 132);
    EXPECT_EQ(requiredNillable, 82);
    EXPECT_EQ(requiredReference, 2);
    EXPECT_EQ(other, 0);
}
