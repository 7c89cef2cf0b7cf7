/*
 * Checks the data-bound edits, check box, radio group and lookup combo against small datasets held
 * in memory. makeRows() supplies two rows, and Form hosts the control beside a plain edit and
 * records the dialogs that would otherwise appear. The usual path is to bind the control, show the
 * form, focus the control, type, and then call leave(), because the edits write to their field
 * when they lose the focus. The tests then compare the field, the text shown and the recorded
 * messages. The check box, radio group and combo write as soon as a choice is made, so their tests
 * need no leave().
 */
#include "platform/core/Error.h"
#include "platform/db/Dataset.h"
#include "platform/db/Field.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormKeys.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QRadioButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace kv;

namespace {

// A dataset of two rows filled by hand.
std::unique_ptr<Dataset> makeRows()
{
    auto ds = std::make_unique<Dataset>();
    ds->addField(QStringLiteral("NOME"), FieldType::String, 40);
    ds->addField(QStringLiteral("QTDE"), FieldType::Integer);
    ds->addField(QStringLiteral("FLAG"), FieldType::String, 1);
    ds->addField(QStringLiteral("ATIVO"), FieldType::Integer);
    ds->addField(QStringLiteral("HORA"), FieldType::String, 5);
    ds->addField(QStringLiteral("HORA_DT"), FieldType::DateTime);
    ds->addField(QStringLiteral("DATA"), FieldType::DateTime);
    ds->addField(QStringLiteral("VALOR"), FieldType::Float);
    ds->setCachedUpdates(true); // rows stay in memory
    ds->open();
    // Only NOME gets a value; the other fields stay Null in both rows, and several tests rely on
    // that starting state.
    for (const char *name : {"primeiro", "segundo"}) {
        ds->append();
        (*ds)[QStringLiteral("NOME")].setAsString(QString::fromUtf8(name));
        ds->post();
    }
    // Appending left the cursor on the last row. Tests expect to start on "primeiro" and reach
    // "segundo" with next().
    ds->first();
    return ds;
}

// A form holding the control under test and a plain edit to move the focus to.
struct Form {
    QWidget w;
    // Initialised from w, so w must be declared before it. The window owns this edit.
    QLineEdit *other = new QLineEdit(&w);
    ScriptedDialogs dialogs;
    // Declared after dialogs, so it is built from a live object and destroyed before it. While it
    // exists, messages raised by the controls land in dialogs for the tests to read.
    DialogsScope scope{dialogs};

    // Hands ownership of the control to the window and returns it with its own type, so a test can
    // create, place and keep it in one statement. The plain edit is laid out after the control.
    template <class C> C *add(C *control)
    {
        control->setParent(&w);
        if (!w.layout())
            new QVBoxLayout(&w);
        w.layout()->addWidget(control);
        w.layout()->addWidget(other);
        return control;
    }
    void show()
    {
        w.show();
        w.activateWindow();
        // Focus changes and key clicks need an active window. A failed assertion here returns from
        // show() only, not from the calling test.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    }
    // Taking the focus away is what makes a bound edit write its text and run its exit handler.
    void leave() { other->setFocus(); }
};

// A dataset that asks its controls for the text being typed before it posts.
class FlushingDataset : public Dataset {
    Q_OBJECT
public:
    // The signal goes out first so that a connected control can write its pending text while the
    // dataset is still in edit or insert; post() then stores the row with that text.
    void postAfterFlush()
    {
        emit updateRecord();
        post();
    }
signals:
    void updateRecord();
};

} // namespace

TEST(DbEdit, WritesItsTextIntoTheFieldOnLeavingAndFollowsTheCursor)
{
    auto ds = makeRows();
    Form f;
    auto *e = f.add(new DbEdit(nullptr, QStringLiteral("edtNome")));
    e->setDataSource(ds.get(), QStringLiteral("NOME"));
    f.show();
    EXPECT_EQ(e->text(), QStringLiteral("primeiro"));

    e->setFocus();
    // Selects the old text so that typing replaces it instead of adding to it.
    e->selectAll();
    QTest::keyClicks(e, QStringLiteral("novo"));
    EXPECT_EQ(ds->state(), DatasetState::Edit); // typing puts the dataset into edit
    // Until the focus leaves, the typed text lives only in the control and the field keeps its old
    // value.
    EXPECT_EQ((*ds)[QStringLiteral("NOME")].asString(), QStringLiteral("primeiro"));
    f.leave();
    EXPECT_EQ((*ds)[QStringLiteral("NOME")].asString(), QStringLiteral("novo"));

    ds->post();
    ds->next();
    EXPECT_EQ(e->text(), QStringLiteral("segundo"));
    // A value set by code shows at once.
    ds->edit();
    (*ds)[QStringLiteral("NOME")].setAsString(QStringLiteral("por código"));
    EXPECT_EQ(e->text(), QStringLiteral("por código"));
    ds->cancel();
    // cancel() drops the change made by code, and the control must follow the field back to the
    // stored text.
    EXPECT_EQ(e->text(), QStringLiteral("segundo"));
}

TEST(DbEdit, ReadOnlyControlOrDatasetTakesNoInput)
{
    // One pass makes the control read-only, the other the dataset; the outcome must be the same.
    for (bool datasetReadOnly : {false, true}) {
        SCOPED_TRACE(datasetReadOnly);
        auto ds = makeRows();
        Form f;
        auto *e = f.add(new DbEdit);
        e->setDataSource(ds.get(), QStringLiteral("NOME"));
        if (datasetReadOnly)
            ds->setReadOnly(true);
        else
            e->setReadOnly(true);
        // Binds again now that the flag is set, so the control meets the read-only state at
        // binding time in either pass.
        e->setDataSource(ds.get(), QStringLiteral("NOME"));
        f.show();
        e->setFocus();
        QTest::keyClicks(e, QStringLiteral("x"));
        f.leave();
        // Still in Browse: the key neither started an edit nor left anything to write on leaving.
        EXPECT_EQ(ds->state(), DatasetState::Browse);
        EXPECT_EQ((*ds)[QStringLiteral("NOME")].asString(), QStringLiteral("primeiro"));
        EXPECT_EQ(e->text(), QStringLiteral("primeiro"));
    }
}

TEST(DataControls, QtsOwnReadOnlyIsTheControlsFlag)
{
    // Set through a Qt base pointer or the property, the flag survives the
    // dataset's state changes (which show the control as the field allows).
    const std::function<QWidget *()> makers[] = {[] { return new DbEdit; }, [] { return new DbMemo; },
                                                 [] { return new DbSpinEdit; }};
    for (const auto &make : makers) {
        for (bool viaProperty : {false, true}) {
            auto ds = makeRows();
            Form f;
            QWidget *w = f.add(make());
            SCOPED_TRACE(std::string(w->metaObject()->className()) + (viaProperty ? " property" : " base"));
            // DataControl is not a base of QWidget, so reaching it from a plain widget pointer
            // takes a run-time cast across the class hierarchy.
            auto *control = dynamic_cast<DataControl *>(w);
            control->setDataSource(ds.get(), QStringLiteral("QTDE"));
            // Qt's setReadOnly is not virtual, so a call through the Qt base class bypasses any
            // function of the same name in the control. Both this route and the property must
            // still reach the control's own flag.
            if (viaProperty)
                w->setProperty("readOnly", true);
            else if (auto *line = qobject_cast<QLineEdit *>(w))
                line->setReadOnly(true);
            else if (auto *memo = qobject_cast<QPlainTextEdit *>(w))
                memo->setReadOnly(true);
            else
                qobject_cast<QAbstractSpinBox *>(w)->setReadOnly(true);
            EXPECT_TRUE(control->isReadOnly());
            // Goes from Browse to Edit and back, so the control refreshes twice. A flag kept only
            // in the Qt widget could be overwritten here, because the field itself allows input.
            ds->edit();
            ds->cancel();
            EXPECT_TRUE(w->property("readOnly").toBool());
            // Checks the other direction: clearing the control's flag must clear Qt's property
            // too.
            control->setReadOnly(false);
            EXPECT_FALSE(w->property("readOnly").toBool());
        }
    }
}

TEST(DataControls, TypedTextIsFilteredAndStoredAsTheFieldExpects)
{
    // Text shown and text stored are separate columns because they can differ: the currency edit
    // shows "1.234,50" while the field's text is "1234,5".
    struct Case {
        const char *control;
        const char *field;
        const char *typed;
        const char *shown; // text after leaving
        QString stored;    // field's text after leaving
    } cases[] = {
        {"upper", "NOME", "abc", "ABC", QStringLiteral("ABC")},
        {"lower", "NOME", "SeNhA", "senha", QStringLiteral("senha")},
        {"digits", "NOME", "a1-b2 3", "123", QStringLiteral("123")},
        {"maxlen", "NOME", "abcdef", "abcd", QStringLiteral("abcd")},
        {"hour", "HORA", "0830", "08:30", QStringLiteral("08:30")},
        {"currency", "VALOR", "1234,5", "1.234,50", QStringLiteral("1234,5")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.control);
        auto ds = makeRows();
        Form f;
        const QString kind = QString::fromUtf8(c.control);
        DbEdit *e = kind == QLatin1String("hour")       ? new DbHourEdit
                    : kind == QLatin1String("currency") ? static_cast<DbEdit *>(new DbCurrencyEdit)
                                                        : new DbEdit;
        if (kind == QLatin1String("upper"))
            e->setCharCase(CharCase::Upper);
        if (kind == QLatin1String("lower"))
            e->setCharCase(CharCase::Lower);
        if (kind == QLatin1String("digits"))
            e->setDigitsOnly(true);
        // With a limit of 4, the last two characters of "abcdef" are refused while typing.
        if (kind == QLatin1String("maxlen"))
            e->setMaxLength(4);
        f.add(e);
        e->setDataSource(ds.get(), QString::fromUtf8(c.field));
        f.show();
        e->setFocus();
        e->selectAll();
        // Moving the cursor drops the selection made above, so the digits fill the hour from its
        // first position: "0830" becomes 08:30 without typing the colon.
        if (kind == QLatin1String("hour"))
            e->setCursorPosition(0);
        QTest::keyClicks(e, QString::fromUtf8(c.typed));
        f.leave();
        EXPECT_EQ(e->text(), QString::fromUtf8(c.shown));
        EXPECT_EQ((*ds)[QString::fromUtf8(c.field)].asString(), c.stored);
        // Filtering is silent: unwanted characters are dropped and no message is raised.
        EXPECT_TRUE(f.dialogs.records().empty());
    }
}

TEST(DbHourEdit, DateTimeFieldGetsTheTimeOfDayAndEmptyGivesNull)
{
    auto ds = makeRows();
    Form f;
    auto *h = f.add(new DbHourEdit);
    h->setDataSource(ds.get(), QStringLiteral("HORA_DT"));
    f.show();
    h->setFocus();
    h->setCursorPosition(0);
    QTest::keyClicks(h, QStringLiteral("2315"));
    f.leave();
    // Compares only the time, so the test makes no demand on the date stored with it.
    EXPECT_EQ((*ds)[QStringLiteral("HORA_DT")].asDateTime().time(), QTime(23, 15));
    // 23 * 60 + 15 = 1395 minutes since midnight.
    EXPECT_EQ(h->minutes(), 23 * 60 + 15);

    h->setFocus();
    h->selectAll();
    // Deletes the whole selection. An emptied hour must be stored as Null, which is distinct from
    // midnight.
    QTest::keyClick(h, Qt::Key_Delete);
    f.leave();
    EXPECT_TRUE((*ds)[QStringLiteral("HORA_DT")].isNull());
}

TEST(DbHourEdit, NumberFieldGetsTheFractionOfADayAndShowsItAsAnHour)
{
    auto ds = makeRows();
    Form f;
    auto *h = f.add(new DbHourEdit);
    h->setDataSource(ds.get(), QStringLiteral("VALOR"));
    f.show();
    h->setFocus();
    h->setCursorPosition(0);
    QTest::keyClicks(h, QStringLiteral("0800"));
    f.leave();
    EXPECT_TRUE(f.dialogs.records().empty());
    // Eight hours of twenty-four is 8 / 24, about 0.3333, while the control goes on showing 08:00.
    EXPECT_DOUBLE_EQ((*ds)[QStringLiteral("VALOR")].asFloat(), 8 / 24.0);
    EXPECT_EQ(h->text(), QStringLiteral("08:00"));

    // A stored fraction shows as its hour; 23:59 does not round over to the next day.
    (*ds)[QStringLiteral("VALOR")].setValue(Variant(17 / 24.0 + 30 / 1440.0));
    // 17:30 is 1050 of 1440 minutes, about 0.7292. The dataset is still in edit after the typing,
    // so the field can be set directly.
    EXPECT_EQ(h->text(), QStringLiteral("17:30"));
    (*ds)[QStringLiteral("VALOR")].setValue(Variant(23 / 24.0 + 59 / 1440.0));
    // 1439 / 1440 is about 0.9993 and has no exact binary form, so simply cutting off the fraction
    // of a minute could show 23:58.
    EXPECT_EQ(h->text(), QStringLiteral("23:59"));
}

TEST(DataControls, InvalidValueIsReportedAndTheFocusComesBack)
{
    // Each input can be typed but not stored: an hour past 23 with minutes past 59, a day February
    // lacks, and a letter in a number. The message quotes the text as the control shows it,
    // separators included.
    struct Case {
        const char *kind;
        const char *typed;
        const char *message;
    } cases[] = {
        {"hour", "2561", "'25:61' não é um horário válido"},
        {"date", "31022025", "'31/02/2025' não é uma data válida"},
        {"number", "12x", "'12x' não é um valor válido"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind);
        auto ds = makeRows();
        Form f;
        const QString kind = QString::fromUtf8(c.kind);
        const bool hour = kind == QLatin1String("hour"), number = kind == QLatin1String("number");
        DbEdit *e = hour ? static_cast<DbEdit *>(new DbHourEdit) : number ? new DbEdit : new DbDateEdit;
        f.add(e);
        const QString column = hour     ? QStringLiteral("HORA")
                               : number ? QStringLiteral("VALOR")
                                        : QStringLiteral("DATA");
        e->setDataSource(ds.get(), column);
        f.show();
        e->setFocus();
        // Starts at the first position, so that the digits of an hour or date fall into place from
        // the left.
        e->setCursorPosition(0);
        QTest::keyClicks(e, QString::fromUtf8(c.typed));
        f.leave();
        // Exactly one message: returning the focus to the control must not report the same value
        // again.
        ASSERT_EQ(f.dialogs.messages().size(), 1u);
        EXPECT_EQ(f.dialogs.messages()[0].messageKind, MessageKind::Error);
        EXPECT_EQ(f.dialogs.messages()[0].text, QString::fromUtf8(c.message));
        EXPECT_TRUE((*ds)[column].isNull());
        // The focus may come back only once events are processed, so the test waits instead of
        // checking at once.
        EXPECT_TRUE(QTest::qWaitFor([&] { return e->hasFocus(); }));
    }
}

TEST(DbDateEdit, StoresTheDateAndWorksUnbound)
{
    auto ds = makeRows();
    Form f;
    auto *d = f.add(new DbDateEdit);
    d->setDataSource(ds.get(), QStringLiteral("DATA"));
    f.show();
    d->setFocus();
    d->setCursorPosition(0);
    QTest::keyClicks(d, QStringLiteral("31122025"));
    f.leave();
    // A date without a time is stored as midnight of that day.
    EXPECT_EQ((*ds)[QStringLiteral("DATA")].asDateTime(), QDateTime(QDate(2025, 12, 31), QTime(0, 0)));

    DbDateEdit plain;
    plain.setDate(QDate(2026, 1, 2));
    // A day and month that differ show the order: 2 January 2026 reads 02/01/2026.
    EXPECT_EQ(plain.text(), QStringLiteral("02/01/2026"));
    EXPECT_EQ(plain.date(), QDate(2026, 1, 2));
}

TEST(DbCheckBox, StoresItsConfiguredValuesAtOnce)
{
    // Covers a numeric pair and two text pairs. shownChecked is the text put in the field later to
    // check the box, and its lower-case "s" has to match the configured "S".
    struct Case {
        const char *field;
        Variant checked, unchecked;
        QString shownChecked;
    } cases[] = {
        {"ATIVO", Variant(1), Variant(0), QStringLiteral("1")},
        {"FLAG", Variant("S"), Variant("N"), QStringLiteral("s")}, // compared ignoring case
        {"FLAG", Variant("T"), Variant("F"), QStringLiteral("T")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.checked.toString().toStdString());
        auto ds = makeRows();
        Form f;
        auto *cb = f.add(new DbCheckBox(nullptr, QStringLiteral("DBCheckBox1"), QStringLiteral("Ativo")));
        cb->setValues(c.checked, c.unchecked);
        cb->setDataSource(ds.get(), QString::fromUtf8(c.field));
        f.show();
        // This reference is kept across post() and next(); it reads and writes whichever row is
        // current.
        Field &field = (*ds)[QString::fromUtf8(c.field)];
        EXPECT_FALSE(cb->isChecked()); // Null: unchecked

        // Aims near the left edge, at the box itself, because the layout may stretch the widget
        // well beyond its caption.
        const QPoint box(6, cb->height() / 2);
        QTest::mouseClick(cb, Qt::LeftButton, {}, box);
        EXPECT_TRUE(cb->isChecked());
        // The field already holds the value although the focus has not moved.
        EXPECT_EQ(field.asString(), c.checked.toString());
        QTest::mouseClick(cb, Qt::LeftButton, {}, box);
        EXPECT_EQ(field.asString(), c.unchecked.toString());
        ds->post();

        // Loading: the checked value (any case) checks it; any other value does not.
        ds->next();
        ds->edit();
        field.setAsString(c.shownChecked);
        EXPECT_TRUE(cb->isChecked());
        // "7" is neither the checked nor the unchecked value, and must count as unchecked.
        field.setAsString(QStringLiteral("7"));
        EXPECT_FALSE(cb->isChecked());
        ds->cancel();
    }
}

TEST(DbRadioGroup, StoresTheValueOfTheChosenItem)
{
    auto ds = makeRows();
    Form f;
    auto *rg = f.add(new DbRadioGroup(nullptr, QStringLiteral("rdgTipo"), QStringLiteral("Tipo")));
    // Captions and values pair up by position: choosing "Entrega", item 2, stores "T".
    rg->setItems({QStringLiteral("Faturamento"), QStringLiteral("Emissão"), QStringLiteral("Entrega")},
                 {Variant("F"), Variant("E"), Variant("T")});
    rg->setColumns(3);
    rg->setDataSource(ds.get(), QStringLiteral("FLAG"));
    int clicked = -1;
    QObject::connect(rg, &DbRadioGroup::itemClicked, [&](int i) { clicked = i; });
    f.show();
    // The field is still Null and matches no item, which gives index -1.
    EXPECT_EQ(rg->itemIndex(), -1);
    QTest::mouseClick(rg->findChildren<QRadioButton *>()[2], Qt::LeftButton);
    EXPECT_EQ(clicked, 2);
    EXPECT_EQ((*ds)[QStringLiteral("FLAG")].asString(), QStringLiteral("T"));
    (*ds)[QStringLiteral("FLAG")].setAsString(QStringLiteral("E"));
    EXPECT_EQ(rg->itemIndex(), 1);
    (*ds)[QStringLiteral("FLAG")].setAsString(QStringLiteral("X"));
    // A value outside the list clears the choice instead of leaving the previous button marked.
    EXPECT_EQ(rg->itemIndex(), -1);
}

TEST(DbLookupCombo, ChoosingWritesTheKeyMovesTheListAndClosesUp)
{
    // Declared before the form and both combos, so the list outlives the controls that use it.
    Dataset empresas;
    empresas.addField(QStringLiteral("CODIGO_EMPRESA"), FieldType::Integer);
    empresas.addField(QStringLiteral("RAZAO_SOCIAL"), FieldType::String, 60);
    empresas.setCachedUpdates(true);
    empresas.open();
    for (auto [code, name] : {std::pair{1, " 01 - Matriz"}, std::pair{7, " 07 - Filial"}}) {
        empresas.append();
        empresas[QStringLiteral("CODIGO_EMPRESA")].setAsInteger(code);
        empresas[QStringLiteral("RAZAO_SOCIAL")].setAsString(QString::fromUtf8(name));
        empresas.post();
    }
    empresas.first();
    auto ds = makeRows();
    Form f;
    auto *combo = f.add(new DbLookupCombo(nullptr, QStringLiteral("cmbEmpresa")));
    combo->setListSource(&empresas, QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("RAZAO_SOCIAL"));
    combo->setDataSource(ds.get(), QStringLiteral("QTDE"));
    int closeUps = 0;
    QObject::connect(combo, &DbLookupCombo::closeUp, [&] { ++closeUps; });
    f.show();
    ASSERT_EQ(combo->count(), 2);
    EXPECT_TRUE(combo->keyValue().isNullOrEmpty());

    // Takes a position in the list, not a key: item 1 is the row whose key is 7.
    combo->choose(1);
    EXPECT_EQ((*ds)[QStringLiteral("QTDE")].asInteger(), 7);
    // Choosing also moves the list dataset's own cursor to the second row, numbered 1 because
    // recNo() counts from zero.
    EXPECT_EQ(empresas.recNo(), 1);
    EXPECT_EQ(combo->listText(), QStringLiteral(" 07 - Filial"));
    EXPECT_EQ(closeUps, 1);

    // Unbound: only the key and the list's cursor.
    DbLookupCombo plain;
    plain.setListSource(&empresas, QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("RAZAO_SOCIAL"));
    // Takes a key, unlike choose(): 1 selects " 01 - Matriz", the first item.
    plain.setKeyValue(Variant(1));
    EXPECT_EQ(plain.listText(), QStringLiteral(" 01 - Matriz"));
    plain.choose(1);
    EXPECT_EQ(plain.keyValue().toInt(), 7);
}

TEST(DataControls, ExitHandlerRunsAfterTheWriteAndAnAbortKeepsTheFocus)
{
    auto ds = makeRows();
    Form f;
    auto *e = f.add(new DbEdit);
    e->setDataSource(ds.get(), QStringLiteral("QTDE"));
    QString seen;
    // Reads the field, not the edit, so seeing the typed value proves that the write came before
    // the handler.
    e->setOnExit([&] {
        seen = (*ds)[QStringLiteral("QTDE")].asString();
        if (seen == QLatin1String("0"))
            kv::abort();
    });
    f.show();
    e->setFocus();
    QTest::keyClicks(e, QStringLiteral("0"));
    f.leave();
    EXPECT_EQ(seen, QStringLiteral("0"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return e->hasFocus(); }));
    EXPECT_TRUE(f.dialogs.records().empty()); // the abort is silent

    e->selectAll();
    QTest::keyClicks(e, QStringLiteral("12"));
    f.leave();
    EXPECT_EQ(seen, QStringLiteral("12"));
    // Lets any pending return of the focus happen first; otherwise the check below could pass too
    // early.
    QCoreApplication::processEvents();
    EXPECT_TRUE(f.other->hasFocus());
}

TEST(DataControls, EnterInABoundEditWritesAndMovesOn)
{
    auto ds = makeRows();
    Form f;
    auto *e = f.add(new DbEdit);
    e->setDataSource(ds.get(), QStringLiteral("NOME"));
    // Handles Enter for the whole window, so the key moves the focus on and the edit writes as it
    // would on any other exit.
    FormKeys keys(&f.w);
    f.show();
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, QStringLiteral("enter"));
    QTest::keyClick(e, Qt::Key_Return);
    EXPECT_TRUE(f.other->hasFocus());
    EXPECT_EQ((*ds)[QStringLiteral("NOME")].asString(), QStringLiteral("enter"));
}

TEST(DataControls, CompletingTheFocusedEditWritesRunsTheExitAndKeepsTheFocus)
{
    auto ds = makeRows();
    Form f;
    auto *e = f.add(new DbEdit);
    e->setDataSource(ds.get(), QStringLiteral("QTDE"));
    int exits = 0;
    e->setOnExit([&] {
        ++exits;
        if ((*ds)[QStringLiteral("QTDE")].asInteger() < 0)
            throw Error(QStringLiteral("Quantidade inválida"));
    });
    f.show();
    e->setFocus();
    QTest::keyClicks(e, QStringLiteral("5"));
    // Performs the write and the exit handler without moving the focus, as needed when a command
    // runs while the user is still in the edit.
    EXPECT_TRUE(completeFocusedEdit(&f.w));
    EXPECT_EQ((*ds)[QStringLiteral("QTDE")].asInteger(), 5);
    EXPECT_EQ(exits, 1);
    EXPECT_TRUE(e->hasFocus());

    e->selectAll();
    QTest::keyClicks(e, QStringLiteral("-1"));
    // Here -1 is a valid integer, but the exit handler throws. The error must appear as one
    // message and a false result, not escape to the caller.
    EXPECT_FALSE(completeFocusedEdit(&f.w));
    EXPECT_EQ(f.dialogs.messages().size(), 1u);
    // A plain control in focus: nothing to complete.
    f.other->setFocus();
    EXPECT_TRUE(completeFocusedEdit(&f.w));
}

TEST(DbEdit, TextBeingTypedIsWrittenWhenTheDatasetAsksBeforePosting)
{
    FlushingDataset ds;
    ds.addField(QStringLiteral("NOME"), FieldType::String, 40);
    ds.setCachedUpdates(true);
    ds.open();
    Form f;
    auto *e = f.add(new DbEdit);
    e->setDataSource(&ds, QStringLiteral("NOME"));
    f.show();
    e->setFocus();
    QTest::keyClicks(e, QStringLiteral("digitando"));
    EXPECT_EQ(ds.state(), DatasetState::Insert); // an empty dataset appends
    // The focus has not left the edit, so updateRecord is the only thing that can bring
    // "digitando" into the field before the post.
    ds.postAfterFlush();
    EXPECT_EQ(ds.state(), DatasetState::Browse);
    EXPECT_EQ(ds[QStringLiteral("NOME")].asString(), QStringLiteral("digitando"));
    EXPECT_TRUE(e->hasFocus());
}

#include "DataControlsTest.moc"
