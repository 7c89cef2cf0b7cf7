/*
 * Drives a vertical grid, whose rows are fields and whose second column holds the editors, with
 * simulated clicks and keys, and reads the result back from the dataset. Shipping builds one
 * record, the rows bound to it and a plain line edit beside the grid. An edited value reaches its
 * field when the focus leaves the editor, so the tests type and then focus that line edit. Error
 * boxes are captured by scripted dialogs instead of blocking the run. The last test needs no data
 * and measures the caption column on a grid of its own.
 */
#include "platform/core/Error.h"
#include "platform/db/Dataset.h"
#include "platform/db/Field.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/VerticalGrid.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace kv;

namespace {

// Members are destroyed in reverse order, which matters here: the form takes the grid and its
// editors with it while the dataset still exists, and the scope ends before the dialogs it refers
// to. grid and other are children of form and must not be deleted separately.
struct Shipping {
    Dataset ds;
    QWidget form;
    VerticalGrid *grid = new VerticalGrid(&form, QStringLiteral("cxDBVerticalGrid1"));
    QLineEdit *other = new QLineEdit(&form);
    ScriptedDialogs dialogs;
    DialogsScope scope{dialogs};
    VerticalGridRow *tipo, *rast, *limite, *dias, *excecoes, *email;

    Shipping()
    {
        for (const char *f :
             {"TIPO_EXPEDICAO", "UTILIZA_ETIQUETA_RAST", "TRAVA_DATA_VALIDADE_EXPEDICAO", "EMAIL_DEST_TARA_LOGISTICA"})
            ds.addField(QString::fromUtf8(f), FieldType::String, 60);
        ds.addField(QStringLiteral("LIMITE_DIAS_ENTREGA"), FieldType::Integer);
        ds.setCachedUpdates(true);
        ds.open();
        // The record is made in memory. The day limit and the e-mail are left unset, and later
        // tests count on the limit starting as null; post leaves the dataset in Browse, which the
        // read-only test also checks.
        ds.append();
        ds[QStringLiteral("TIPO_EXPEDICAO")].setAsString(QStringLiteral("L"));
        ds[QStringLiteral("UTILIZA_ETIQUETA_RAST")].setAsString(QStringLiteral("0"));
        ds.post();

        VerticalGridRow *cat =
            grid->addCategory(QStringLiteral("cxDBVerticalGrid1CategoryRow1"), QStringLiteral("Tipo Expedição"));
        tipo = grid->addRow(QStringLiteral("cxDBVerticalGrid1TIPO_EXPEDICAO"), QStringLiteral("Tipo Expedição"),
                            QStringLiteral("TIPO_EXPEDICAO"), RowEditor::Radio, cat);
        // Captions and stored values are paired by position: "Leitor" stores "L" and "Balança"
        // stores "B", so the record's "L" selects index 0.
        tipo->setItems({QStringLiteral("Leitor"), QStringLiteral("Balança")}, {Variant("L"), Variant("B")});
        rast = grid->addRow(QStringLiteral("cxDBVerticalGrid1UTILIZA_ETIQUETA_RAST"),
                            QStringLiteral("Utiliza Etiqueta Rastreabilidade"), QStringLiteral("UTILIZA_ETIQUETA_RAST"),
                            RowEditor::Switch, cat);
        VerticalGridRow *outros =
            grid->addCategory(QStringLiteral("cxDBVerticalGrid1CategoryRow2"), QStringLiteral("Outros"));
        limite = grid->addRow(QStringLiteral("cxDBVerticalGrid1TRAVA"), QStringLiteral("Bloqueia"),
                              QStringLiteral("TRAVA_DATA_VALIDADE_EXPEDICAO"), RowEditor::Switch, outros);
        // The parent is the switch row, not a category: rows can nest under rows.
        dias = grid->addRow(QStringLiteral("cxDBVerticalGrid1LIMITE_DIAS_ENTREGA"),
                            QStringLiteral("A partir de quantos dias:  "), QStringLiteral("LIMITE_DIAS_ENTREGA"),
                            RowEditor::Spin, limite);
        email = grid->addRow(QStringLiteral("cxDBVerticalGrid1EMAIL"), QStringLiteral("Destinatário"),
                             QStringLiteral("EMAIL_DEST_TARA_LOGISTICA"), RowEditor::Text, outros);
        // With an empty field name the row is bound to nothing; its text comes from setText.
        excecoes = grid->addRow(QStringLiteral("VG_EXCECOES"), QStringLiteral("Exceções"), QString(), RowEditor::Button,
                                outros);
        grid->setDataset(&ds);
        new QVBoxLayout(&form);
        form.layout()->addWidget(grid);
        form.layout()->addWidget(other);
        form.resize(700, 500);
        form.show();
        form.activateWindow();
        // Widgets only get the keyboard focus in an active window, and the tests rely on focus
        // moves to write values, so the window has to be active first.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
    }
};

} // namespace

TEST(VerticalGrid, RowsEditTheirFieldsAndTheChangeHookSeesTheNewValue)
{
    Shipping s;
    auto *radio = s.tipo->editorAs<DbRadioGroup>();
    ASSERT_NE(radio, nullptr);
    EXPECT_EQ(radio->itemIndex(), 0);
    auto *sw = s.rast->editorAs<DbCheckBox>();
    EXPECT_EQ(sw->text(), QStringLiteral("Não"));

    // Changing the type shows the tracking-label row only for "B".
    s.tipo->onChange = [&](VerticalGridRow &r) {
        // The hook reads the dataset, not the editor, so this works only because the field already
        // holds the new value when onChange runs.
        s.rast->setVisible(s.ds[r.fieldName()].asString() == QLatin1String("B"));
    };
    // The click is aimed near the left edge, at the round mark. A radio button stretched wider
    // than its caption may ignore a click in its centre.
    QTest::mouseClick(radio->findChildren<QRadioButton *>()[1], Qt::LeftButton, {}, QPoint(6, 6));
    EXPECT_EQ(s.ds[QStringLiteral("TIPO_EXPEDICAO")].asString(), QStringLiteral("B"));
    EXPECT_TRUE(s.rast->isVisible());
    QTest::mouseClick(radio->findChildren<QRadioButton *>()[0], Qt::LeftButton, {}, QPoint(6, 6));
    EXPECT_FALSE(s.rast->isVisible());

    sw->click();
    EXPECT_EQ(s.ds[QStringLiteral("UTILIZA_ETIQUETA_RAST")].asString(), QStringLiteral("1"));
    EXPECT_EQ(sw->text(), QStringLiteral("Sim"));

    auto *mail = s.email->editorAs<DbEdit>();
    s.grid->setFocusedRow(s.email);
    EXPECT_EQ(s.grid->focusedRow(), s.email);
    EXPECT_TRUE(QTest::qWaitFor([&] { return mail->hasFocus(); }));
    QTest::keyClicks(mail, QStringLiteral("log@x.com"));
    // Taking the focus away is what writes the typed text to the field.
    s.other->setFocus();
    EXPECT_EQ(s.ds[QStringLiteral("EMAIL_DEST_TARA_LOGISTICA")].asString(), QStringLiteral("log@x.com"));
}

TEST(VerticalGrid, ValidateHookRefusesAValueAndTheOldOneComesBack)
{
    Shipping s;
    s.grid->onValidate = [&](VerticalGridRow &r) {
        // The hook sees the candidate value through the field itself: 45 is over 30 and throws,
        // and the field goes back to null; 12 passes and stays. The grid turns the exception into
        // a message box, so it does not reach the test.
        if (r.fieldName() == QLatin1String("LIMITE_DIAS_ENTREGA") && s.ds[r.fieldName()].asInteger() > 30)
            throw Error(QStringLiteral("No máximo 30 dias"));
    };
    auto *spin = s.dias->editorAs<DbSpinEdit>();
    s.grid->setFocusedRow(s.dias);
    EXPECT_TRUE(QTest::qWaitFor([&] { return spin->hasFocus(); }));
    spin->selectAll();
    QTest::keyClicks(spin, QStringLiteral("45"));
    s.other->setFocus();
    ASSERT_EQ(s.dialogs.messages().size(), 1u);
    EXPECT_EQ(s.dialogs.messages()[0].text, QStringLiteral("No máximo 30 dias"));
    EXPECT_TRUE(s.ds[QStringLiteral("LIMITE_DIAS_ENTREGA")].isNull());
    // A refused value also brings the focus back to its editor. The text is then selected again so
    // that "12" replaces what is there instead of being added to it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return spin->hasFocus(); }));
    spin->selectAll();
    QTest::keyClicks(spin, QStringLiteral("12"));
    s.other->setFocus();
    EXPECT_EQ(s.ds[QStringLiteral("LIMITE_DIAS_ENTREGA")].asInteger(), 12);
}

TEST(VerticalGrid, ReadOnlyRowsAreGreyAndTakeNoInputAndButtonsReport)
{
    Shipping s;
    s.dias->setReadOnly(true);
    s.limite->setEnabled(false);
    EXPECT_EQ(s.dias->item()->foreground(0).color(), VerticalGrid::lockedColor());
    EXPECT_FALSE(s.limite->editor()->isEnabled());
    auto *spin = s.dias->editorAs<DbSpinEdit>();
    s.grid->setFocusedRow(s.dias);
    QTest::keyClicks(spin, QStringLiteral("9"));
    s.other->setFocus();
    // Null alone would not be enough: the Browse state shows that the key did not even put the
    // record into edit.
    EXPECT_TRUE(s.ds[QStringLiteral("LIMITE_DIAS_ENTREGA")].isNull());
    EXPECT_EQ(s.ds.state(), DatasetState::Browse);

    int clicks = 0;
    s.excecoes->setText(QStringLiteral("10-Costela;20-Picanha"));
    s.excecoes->onButtonClick = [&](VerticalGridRow &) { ++clicks; };
    s.excecoes->buttonEdit()->button()->click();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(s.excecoes->buttonEdit()->text(), QStringLiteral("10-Costela;20-Picanha"));
    s.excecoes->buttonEdit()->setButtonEnabled(false);
    // click on a disabled button does nothing, so the count stays at 1.
    s.excecoes->buttonEdit()->button()->click();
    EXPECT_EQ(clicks, 1);

    s.grid->collapseAllCategories();
    EXPECT_FALSE(s.grid->row(QStringLiteral("cxDBVerticalGrid1CategoryRow2"))->isExpanded());
    s.grid->setFocusedRow(s.email); // opens its category
    EXPECT_TRUE(s.grid->row(QStringLiteral("cxDBVerticalGrid1CategoryRow2"))->isExpanded());
}

TEST(VerticalGrid, CaptionColumnIsAsWideAsTheLongestCaptionAtItsDepthFoldedOrHidden)
{
    QWidget form;
    auto *grid = new VerticalGrid(&form, QStringLiteral("cxDBVerticalGrid1"));
    VerticalGridRow *cat = grid->addCategory(QStringLiteral("cat1"), QStringLiteral("Faturamento"));
    VerticalGridRow *sub = grid->addCategory(QStringLiteral("cat2"), QStringLiteral("Nota Fiscal"), cat);
    grid->addRow(QStringLiteral("curta"), QStringLiteral("Série"), QString(), RowEditor::Text, cat);
    const QString longa = QStringLiteral("Imprimir Etiqueta de Identificação do Cliente a cada caixa Expedida");
    VerticalGridRow *funda = grid->addRow(QStringLiteral("longa"), longa, QString(), RowEditor::Text, sub);
    // The longest caption is both folded away and hidden, yet it must still count; a width taken
    // from the shown rows only would be too small here.
    sub->setExpanded(false);
    funda->setVisible(false);
    new QVBoxLayout(&form);
    form.layout()->addWidget(grid);
    form.resize(1000, 500);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

    // Two levels in: the caption, its two indentations (and the root's branch sign), no cut.
    const QFontMetrics fm(funda->item()->font(0));
    const int needed = fm.horizontalAdvance(longa) + 3 * grid->indentation();
    EXPECT_GE(grid->columnWidth(0), needed);
    // The 40 pixels are slack for margins. With a caption of 400 and an indentation of 20, needed
    // is 460 and the column may measure 460 to 500.
    EXPECT_LE(grid->columnWidth(0), needed + 40);
    EXPECT_EQ(grid->columnWidth(0), grid->labelColumnWidth());
    // The editors take the rest.
    EXPECT_GE(grid->columnWidth(1), grid->viewport()->width() - grid->columnWidth(0) - 2);

    // A caption made longer widens the column; a shorter one narrows it again.
    const QString maisLonga = longa + QStringLiteral(" por Produto ou por Usuário");
    funda->setCaption(maisLonga);
    EXPECT_GE(grid->columnWidth(0), fm.horizontalAdvance(maisLonga) + 3 * grid->indentation());
    funda->setCaption(QStringLiteral("Curta"));
    // The width is worked out anew from the captions that remain, not kept at the largest seen so
    // far.
    EXPECT_LT(grid->columnWidth(0), fm.horizontalAdvance(longa));
}
