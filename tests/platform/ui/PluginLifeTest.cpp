/*
 * Checks how a plug-in wraps its exported calls: run starts the library, does the work and turns a
 * failure into false, while exit and the destructor run the closing hooks. Calls records the hooks
 * in order, so the life cycle tests compare one list with the expected sequence. The later tests
 * cover the three-hour clock limit, the modal form that depends on it, the form factory and the F3
 * search key. The clock, the settings and the trap mask are shared state, so a test must not leave
 * its changes behind.
 */
#include "platform/ui/PluginLife.h"

#include "platform/core/DateTime.h"
#include "platform/core/Error.h"
#include "platform/core/Guard.h"
#include "platform/core/Settings.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/SearchKey.h"

#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <memory>
#include <vector>

namespace {

// The hooks capture this, so a Calls object must stay in place and outlive each PluginLife built
// from it.
struct Calls {
    std::vector<QString> seen;
    std::vector<QString> reported;
    kv::PluginLife::Hooks hooks()
    {
        return {[this] { seen.push_back(QStringLiteral("start")); }, [this] { seen.push_back(QStringLiteral("stop")); },
                [this] { seen.push_back(QStringLiteral("unload")); },
                [this](const std::exception_ptr &e) { reported.push_back(kv::exceptionText(e)); }};
    }
};

} // namespace

TEST(PluginLife, TheFirstExportMasksFloatingPointTrapsAndEveryExportStartsTheLibraryFirst)
{
    const int before = fegetexcept();
    // With this trap on, 1.0 / 0.0 would raise SIGFPE instead of giving infinity, so the division
    // below only gets through if run has masked it.
    feenableexcept(FE_DIVBYZERO);
    Calls calls;
    {
        kv::PluginLife life(calls.hooks());
        EXPECT_NE(fegetexcept() & FE_DIVBYZERO, 0) << "making the life cycle runs nothing";
        EXPECT_TRUE(calls.seen.empty());
        bool infinite = false;
        EXPECT_TRUE(life.run([&] {
            calls.seen.push_back(QStringLiteral("work"));
            // volatile keeps the compiler from working out the division beforehand; it has to
            // happen at run time, under the mask in force.
            volatile double zero = 0.0;
            infinite = std::isinf(1.0 / zero);
        }));
        EXPECT_TRUE(infinite);
        EXPECT_EQ(fegetexcept() & FE_DIVBYZERO, 0);
        EXPECT_TRUE(life.run([&] { calls.seen.push_back(QStringLiteral("work")); }));
        EXPECT_TRUE(life.exit());
        EXPECT_EQ(calls.seen, (std::vector<QString>{"start", "work", "start", "work", "stop"}));
        calls.seen.clear();
    }
    // The unload runs its own hook, once.
    EXPECT_EQ(calls.seen, (std::vector<QString>{"unload"}));
    // feenableexcept only adds traps, so all of them are cleared before the saved set is put back.
    fedisableexcept(FE_ALL_EXCEPT);
    feenableexcept(before);
}

TEST(PluginLife, AFailureStopsAtTheBoundaryAndGoesToTheLibrarysReport)
{
    Calls calls;
    kv::PluginLife::Hooks hooks = calls.hooks();
    hooks.unload = {}; // the unload is LibExit's work
    {
        kv::PluginLife life(hooks);
        EXPECT_FALSE(life.run([] { throw kv::Error(QStringLiteral("Pedido bloqueado")); }));
        EXPECT_FALSE(life.run([] { kv::abort(); })); // the silent abort is not reported
        EXPECT_EQ(calls.reported, (std::vector<QString>{"Pedido bloqueado"}));
        calls.seen.clear();
    }
    // exit was not called here: with no unload hook, the destructor runs stop instead.
    EXPECT_EQ(calls.seen, (std::vector<QString>{"stop"}));

    // Nothing escapes an unload that fails, and the settings go with it.
    kv::Settings::instance().set(QStringLiteral("ravex/user"), QStringLiteral("operador"));
    {
        // The destructor runs a stop hook that throws, with no report hook to take the failure; an
        // exception leaving a destructor would terminate the program.
        kv::PluginLife life({{}, [] { throw kv::Error(QStringLiteral("falhou")); }, {}, {}});
    }
    EXPECT_FALSE(kv::Settings::instance().contains(QStringLiteral("ravex/user")));
}

TEST(PluginLife, ClocksDivergeBeyondThreeHours)
{
    const QDateTime local(QDate(2024, 5, 20), QTime(9, 0, 0, 250));
    // The limit itself still passes: 3 h is 10,800,000 ms, so 12:00:00.250 against 09:00:00.250 is
    // accepted and 12:00:00.251 is not. The same holds backwards.
    const struct {
        qint64 ms;
        bool diverge;
    } cases[] = {{0, false},
                 {3 * 3600 * 1000LL, false},
                 {-3 * 3600 * 1000LL, false},
                 {3 * 3600 * 1000LL + 1, true},
                 {-3 * 3600 * 1000LL - 1, true}};
    for (const auto &c : cases)
        EXPECT_EQ(kv::clocksDiverge(local.addMSecs(c.ms), local), c.diverge) << c.ms;
}

TEST(PluginLife, AModalFormIsShownAfterTheClockCheckAndFreedEitherWay)
{
    kv::ScriptedDialogs dialogs;
    kv::DialogsScope scope(dialogs);
    const QDateTime local(QDate(2024, 5, 20), QTime(9, 0));
    kv::Clock::workstation().set(local);
    for (const qint64 offset : {3 * 3600LL, 3 * 3600LL + 1}) {
        dialogs.clear();
        // QPointer turns null when the dialog is deleted, which is how the test sees that the form
        // was freed.
        QPointer<QDialog> form = new QDialog;
        bool shown = false;
        // The zero timer fires inside the modal loop, where accept ends it; without that the call
        // would block. With form as its context, the timer is dropped when the dialog is deleted
        // unshown, as at 12:00:01.
        QTimer::singleShot(0, form, [&] {
            shown = form->isVisible();
            form->accept();
        });
        kv::showExportedForm(form, true, [&] { return local.addSecs(offset); });
        EXPECT_TRUE(form.isNull()) << offset;
        EXPECT_EQ(shown, offset == 3 * 3600LL) << offset;
        EXPECT_EQ(dialogs.messages().size(), offset == 3 * 3600LL ? 0u : 1u);
    }
    EXPECT_EQ(dialogs.messages().back().text, "Data/hora do servidor é muito diferente do computador local.");
    EXPECT_EQ(dialogs.messages().back().messageKind, kv::MessageKind::Warning);

    // A server clock that cannot be read: the form is not kept, the failure goes on.
    QPointer<QDialog> form = new QDialog;
    EXPECT_THROW(kv::showExportedForm(form, true, []() -> QDateTime { throw kv::Error(QStringLiteral("sem banco")); }),
                 kv::Error);
    EXPECT_TRUE(form.isNull());

    // Not modal: shown at once and left to its owner.
    const std::unique_ptr<QDialog> modeless(new QDialog);
    // The clock function throws, so a normal return shows that a modeless form does not read the
    // server clock.
    kv::showExportedForm(modeless.get(), false, []() -> QDateTime { throw kv::Error(QStringLiteral("não lido")); });
    EXPECT_TRUE(modeless->isVisible());
    kv::Clock::workstation().reset();
}

TEST(PluginLife, TheExportedFormComesFromTheRegisteredFactory)
{
    kv::ExportedForm exported;
    EXPECT_EQ(exported.make(), nullptr);
    auto *fallback = exported.make([] { return new QDialog; });
    EXPECT_EQ(exported.current(), fallback);
    delete fallback;
    EXPECT_EQ(exported.current(), nullptr);
    QDialog *made = nullptr;
    exported.setFactory([&] { return made = new QDialog; });
    EXPECT_EQ(exported.make([] { return new QDialog; }), made);
    EXPECT_EQ(exported.current(), made);
    delete made;
}

TEST(SearchKey, F3ClicksTheEnabledSearchButtonAndTheKeyGoesOn)
{
    QWidget form;
    auto *edit = new QLineEdit(&form);
    auto *button = new QPushButton(&form);
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
    kv::searchOnF3(edit, button);
    QTest::keyClick(edit, Qt::Key_F3);
    EXPECT_EQ(clicks, 1);
    button->setEnabled(false);
    QTest::keyClick(edit, Qt::Key_F3);
    EXPECT_EQ(clicks, 1);
    QTest::keyClick(edit, Qt::Key_A);
    EXPECT_EQ(edit->text(), QStringLiteral("a"));
}
