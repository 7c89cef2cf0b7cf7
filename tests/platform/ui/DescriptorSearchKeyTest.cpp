// The search key of the descriptor engine: a code edit with a search button
// reaches it with F3 without a row of its own in the F3 table.
#include "platform/core/Text.h"
#include "platform/ui/Descriptor.h"

#include <QTest>
#include <QToolButton>
#include <QWidget>

#include <gtest/gtest.h>

using namespace kv;
using namespace kv::desc;
using kv::S;

namespace {

FieldRow codeRow(const char *control, const char *button)
{
    return {.caption = S(control),
            .column = S(control),
            .control = S(control),
            .kind = FieldKind::Code,
            .button = S(button)};
}

Search searchOf(const char *button, const char *control)
{
    return {S(button), S(control), S(control), S("SELECT 1 FROM ") + S(control)};
}

} // namespace

TEST(DescriptorSearchKey, CodeRowImpliesF3)
{
    QWidget form;
    QStringList searches;
    Services services;
    services.search = [&](const QString &sql, int, int, int) {
        searches << sql;
        return Variant::null();
    };
    Engine engine(&form, services);
    Tab t;
    t.name = S("tab");
    FieldRow noKey = codeRow("edtPasta", "btnPasta");
    noKey.searchKey = false;
    t.fields = {codeRow("edtTransp", "btnTransp"),
                codeRow("edtAlmox", "btnAlmox"),
                noKey,
                {.caption = S("Memo"), .column = S("MEMO"), .control = S("mmMemo"), .kind = FieldKind::Memo},
                codeRow("edtSemBusca", "")};
    t.searches = {searchOf("btnTransp", "edtTransp"), searchOf("btnAlmox", "edtAlmox"),
                  searchOf("btnPasta", "edtPasta")};
    // A memo is no code edit: its key is declared. A code edit declared again keeps one key.
    auto *memoButton = new QToolButton(&form);
    memoButton->setObjectName(S("btnMemo"));
    int memoClicks = 0;
    QObject::connect(memoButton, &QToolButton::clicked, [&] { ++memoClicks; });
    t.f3 = {{S("mmMemo"), S("btnMemo")}, {S("edtAlmox"), S("btnAlmox")}};
    QWidget page(&form);
    engine.build(t, &page);
    EXPECT_TRUE(engine.missing().isEmpty()) << engine.missing().join(S(",")).toStdString();

    struct Case {
        const char *edit;
        Qt::Key key;
        QStringList searches;
        int memoClicks;
    };
    const Case cases[] = {
        {"edtTransp", Qt::Key_F3, {S("SELECT 1 FROM edtTransp")}, 0},
        {"edtAlmox", Qt::Key_F3, {S("SELECT 1 FROM edtAlmox")}, 0}, // once, not twice
        {"edtTransp", Qt::Key_F4, {}, 0},
        {"edtPasta", Qt::Key_F3, {}, 0}, // the row says it has no key
        {"edtSemBusca", Qt::Key_F3, {}, 0},
        {"mmMemo", Qt::Key_F3, {}, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.edit);
        searches.clear();
        memoClicks = 0;
        QWidget *edit = engine.widget(S(c.edit));
        ASSERT_NE(edit, nullptr);
        QTest::keyClick(edit, c.key);
        EXPECT_EQ(searches, c.searches);
        EXPECT_EQ(memoClicks, c.memoClicks);
    }
}
