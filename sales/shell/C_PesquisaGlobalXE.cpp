/*
 * A modal lookup: Open wraps a SELECT in an outer query, shows its rows in a grid and returns one
 * field of the chosen row, or null. The state shared by its methods is the query text, where two
 * marker lines separate the SELECT, the WHERE part and the ORDER BY part. A search replaces the
 * WHERE part and a title click the ORDER BY part, and both then reopen the query. The search text
 * travels as a bound parameter, not as SQL. Keys, menu items and double clicks lead to the same
 * handlers as the buttons.
 */
#include "sales/shell/C_PesquisaGlobalXE.h"

#include "platform/core/Guard.h"
#include "platform/core/Settings.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/GridView.h"
#include "sales/shell/Biblioteca.h"
#include "platform/db/SqlText.h"
#include "sales/shell/U_Global_Library.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QVBoxLayout>

// These pointers turn null by themselves when the dialog they point to is destroyed.
QPointer<TF_PesquisaGlobalXE> F_PesquisaGlobalXE;
QPointer<TF_PesquisaGlobal7> F_PesquisaGlobal7;

namespace sales {

// Searches backwards because the dialog's markers come after the SELECT: if that text held the
// same words, the dialog's own line would still be found. In a freshly opened query the WHERE mark
// is at index 3, after the opening line, the SELECT and the closing bracket. Returns -1 when no
// line contains the text.
int lastLineContaining(const QStringList &lines, const QString &text)
{
    for (int i = int(lines.size()) - 1; i >= 0; --i) {
        if (lines.at(i).contains(text))
            return i;
    }
    return -1;
}

} // namespace sales

namespace {

// The marks are SQL comments, so they can stay in the text that is executed and still be found for
// the next edit.
constexpr QLatin1StringView kWhereMark("/* Clausula WHERE */");
constexpr QLatin1StringView kOrderMark("/* Clausula ORDER BY */");

QAction *menuItem(QMenu *menu, const QString &name, const QString &caption, const QKeySequence &key)
{
    QAction *a = menu->addAction(caption);
    a->setObjectName(name);
    // The keys are handled by the form; the menu only shows them.
    a->setShortcut(key);
    a->setShortcutContext(Qt::WidgetShortcut);
    kv::showReturnAsEnter(a);
    return a;
}

} // namespace

TF_PesquisaGlobalXE::TF_PesquisaGlobalXE(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("F_PesquisaGlobalXE"));
    setWindowTitle(QStringLiteral("Pesquisa "));
    resize(640, 420);

    auto *q = new kv::Query(QString::fromLatin1(TGlobal_Library::DatabaseName), this);
    q->setObjectName(QStringLiteral("query"));
    q->setReadOnly(true);
    q->afterOpen = [this](kv::Dataset &) { cdsMainAfterOpen(); };
    // Both members point to the same object: query is used to edit the SQL and cdsMain to read the
    // rows.
    query = q;
    cdsMain = q;

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    ToolBar2 = new kv::ToolBar(this, QStringLiteral("ToolBar2"));
    B_OK = ToolBar2->addButton(QStringLiteral("B_OK"), QStringLiteral("&OK"));
    B_Cancela = ToolBar2->addButton(QStringLiteral("B_Cancela"), QStringLiteral("&Cancela"));
    ToolBar2->addSeparator();
    B_Localiza = ToolBar2->addButton(QStringLiteral("B_Localiza"), QStringLiteral("&Localizar"),
                                     QStringLiteral("Localiza um registro"));
    B_Localiza->setEnabled(false);
    B_Tabela = ToolBar2->addButton(QStringLiteral("B_Tabela"), QStringLiteral("&Tabela"));
    B_Tabela->setVisible(false);
    layout->addWidget(ToolBar2);

    Panel1 = new kv::Panel(this, QStringLiteral("Panel1"));
    auto *search = new QHBoxLayout(Panel1);
    Word_Search = new QLineEdit(Panel1);
    Word_Search->setObjectName(QStringLiteral("Word_Search"));
    ComboBox1 = new QComboBox(Panel1);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    // Each search lists other columns: the list is as wide as its longest name.
    ComboBox1->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    ComboBox2 = new QComboBox(Panel1);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    // Position and wording both matter here. Open selects an entry by its 1-based position, so
    // DefaultOperator 3 means "Contendo", and Predicado compares the text. A new or renamed entry
    // has to be matched in Predicado, and a moved one in the callers' numbers.
    ComboBox2->addItems({QStringLiteral("Iniciado"), QStringLiteral("Finalizado"), QStringLiteral("Contendo"),
                         QStringLiteral("="), QStringLiteral("<"), QStringLiteral("<="), QStringLiteral(">"),
                         QStringLiteral(">="), QStringLiteral("<>")});
    RadioMaiuscula = new QRadioButton(QStringLiteral("&Maiúsculas"), Panel1);
    RadioMaiuscula->setObjectName(QStringLiteral("RadioMaiuscula"));
    // The three radio buttons share a parent, so Qt keeps them mutually exclusive and this one is
    // the initial choice.
    RadioMaiuscula->setChecked(true);
    RadioMinuscula = new QRadioButton(QStringLiteral("Mi&núsculas"), Panel1);
    RadioMinuscula->setObjectName(QStringLiteral("RadioMinuscula"));
    RadioIdentico = new QRadioButton(QStringLiteral("&Idêntico"), Panel1);
    RadioIdentico->setObjectName(QStringLiteral("RadioIdentico"));
    search->addWidget(Word_Search, 1);
    search->addWidget(ComboBox1);
    search->addWidget(ComboBox2);
    search->addWidget(RadioMaiuscula);
    search->addWidget(RadioMinuscula);
    search->addWidget(RadioIdentico);
    layout->addWidget(Panel1);

    DBGrid1 = new kv::DbGrid(this, QStringLiteral("DBGrid1"));
    DBGrid1->setReadOnly(true);
    DBGrid1->setUserFiltering(false);
    DBGrid1->setDataset(cdsMain);
    layout->addWidget(DBGrid1, 1);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Pesquisar1 = menuItem(PopupMenu1, QStringLiteral("Pesquisar1"), QStringLiteral("&Localizar"), Qt::Key_F3);
    OK1 = menuItem(PopupMenu1, QStringLiteral("OK1"), QStringLiteral("OK"), Qt::Key_Return);
    Cancela1 = menuItem(PopupMenu1, QStringLiteral("Cancela1"), QStringLiteral("Cancela"), Qt::Key_Escape);
    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    Localizar1 = menuItem(PopupMenu2, QStringLiteral("Localizar1"), QStringLiteral("Localizar"), Qt::Key_Return);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &p) { PopupMenu1->popup(mapToGlobal(p)); });
    DBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    // A scroll area reports this position in viewport coordinates, so mapping from the grid itself
    // would shift the menu by the header and frame.
    connect(DBGrid1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &p) { PopupMenu1->popup(DBGrid1->viewport()->mapToGlobal(p)); });
    Word_Search->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Word_Search, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &p) { PopupMenu2->popup(Word_Search->mapToGlobal(p)); });

    connect(B_OK, &QAbstractButton::clicked, this, &TF_PesquisaGlobalXE::B_OKClick);
    connect(B_Cancela, &QAbstractButton::clicked, this, &TF_PesquisaGlobalXE::B_CancelaClick);
    connect(B_Localiza, &QAbstractButton::clicked, this, [this] { guarded([this] { B_LocalizaClick(); }); });
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, &TF_PesquisaGlobalXE::DBGrid1DblClick);
    connect(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
        // The header reports a grid column, which has to be translated to a field index; a
        // negative index means no field and the click is ignored.
        const int field = DBGrid1->datasetModel()->fieldIndex(column);
        if (field >= 0)
            guarded([this, field] { DBGrid1TitleClick(cdsMain->field(field)); });
    });
    connect(Pesquisar1, &QAction::triggered, this, &TF_PesquisaGlobalXE::Pesquisar1Click);
    connect(OK1, &QAction::triggered, this, &TF_PesquisaGlobalXE::OK1Click);
    connect(Cancela1, &QAction::triggered, this, &TF_PesquisaGlobalXE::Cancela1Click);
    connect(Localizar1, &QAction::triggered, this, &TF_PesquisaGlobalXE::Localizar1Click);
    connect(Word_Search, &QLineEdit::textChanged, this, &TF_PesquisaGlobalXE::Word_SearchChange);
    // The filter sees Enter before the line edit does. Without it the key would travel up to the
    // form, which treats Enter as OK.
    Word_Search->installEventFilter(this);
}

TF_PesquisaGlobalXE::~TF_PesquisaGlobalXE() = default;

// Blocks until the dialog closes. ResultField, DefaultField and DefaultOperator count from 1, so
// ResultField 1 reads field 0. The result is null when the user cancels, when there is no row, or
// when ResultField lies outside the fields of the result.
kv::Variant TF_PesquisaGlobalXE::Open(const QString &SQL, int ResultField, int DefaultField, int DefaultOperator,
                                      pgStyle Style, const QString &OrderField)
{
    cdsMain->close();
    QStringList &sql = query->sql();
    sql.clear();
    // Wrapping the SELECT lets a search filter on its output columns without parsing it, even when
    // it has its own WHERE or GROUP BY. The text passed in must therefore be valid as a subquery.
    // Both marks are written from the start, so later edits know where each part begins.
    sql << QStringLiteral("SELECT * FROM (") << SQL << QStringLiteral(")") << kWhereMark << kOrderMark;
    // The initial order goes behind the ORDER BY mark, where a title click will find and replace
    // it.
    if (!OrderField.trimmed().isEmpty())
        sql << QStringLiteral("ORDER BY ") + kv::quoteName(OrderField.trimmed());
    cdsMain->open();

    if (Style == pgWordSearch) {
        B_Localiza->setVisible(true);
        Panel1->setVisible(true);
        Pesquisar1->setEnabled(true);
        ComboBox1->clear();
        // The column names come from the open query, so the list can be filled only after the open
        // above.
        ComboBox1->addItems(cdsMain->fieldNames());
        // Selected before ROWID is removed, so DefaultField counts ROWID too. With ROWID, CODIGO
        // and NOME, a value of 2 selects CODIGO, which stays selected when the entry before it
        // goes.
        ComboBox1->setCurrentIndex(DefaultField - 1);
        // Walks backwards so that removing an entry does not shift those still to be checked.
        for (int i = ComboBox1->count() - 1; i >= 0; --i) {
            if (ComboBox1->itemText(i).toUpper() == QLatin1String("ROWID"))
                ComboBox1->removeItem(i);
        }
        ComboBox2->setCurrentIndex(DefaultOperator - 1);
        // FormShow reads this tag to choose the control that gets the focus, so it must be set
        // before exec.
        tag = 1;
    } else {
        B_Localiza->setVisible(false);
        Panel1->setVisible(false);
        Pesquisar1->setEnabled(false);
        tag = 0;
    }

    kv::Variant result = kv::Variant::null();
    // The value is read from the current row while the query is still open; the close comes only
    // afterwards.
    if (exec() == QDialog::Accepted && cdsMain->active() && !cdsMain->isEmpty() && ResultField >= 1
        && ResultField <= cdsMain->fieldCount())
        result = cdsMain->field(ResultField - 1)->value();
    cdsMain->close();
    return result;
}

// Returns the comparison text and, as a side effect, leaves the matching value in searchValue_,
// which the caller must bind afterwards. "Contendo" with " ab " stores "%ab%" and returns LIKE
// with the parameter's name; "Iniciado" stores "ab%" and "Finalizado" "%ab".
QString TF_PesquisaGlobalXE::Predicado(const QString &operador, const QString &valor)
{
    const QString v = valor.trimmed();
    QString comparison, bound;
    if (operador == QLatin1String("Iniciado")) {
        comparison = QStringLiteral("LIKE");
        bound = v + QLatin1Char('%');
    } else if (operador == QLatin1String("Finalizado")) {
        comparison = QStringLiteral("LIKE");
        bound = QLatin1Char('%') + v;
    } else if (operador == QLatin1String("Contendo")) {
        comparison = QStringLiteral("LIKE");
        bound = QLatin1Char('%') + v + QLatin1Char('%');
    } else {
        static const QStringList known{QStringLiteral("="), QStringLiteral("<"),  QStringLiteral("<="),
                                       QStringLiteral(">"), QStringLiteral(">="), QStringLiteral("<>")};
        // Only a listed operator is copied into the SQL; other text falls back to equality.
        comparison = known.contains(operador) ? operador : QStringLiteral("=");
        bound = v;
    }
    searchValue_ = bound;
    return comparison + QStringLiteral(" :") + QString::fromLatin1(SearchParam);
}

void TF_PesquisaGlobalXE::reopen()
{
    // The edited SQL takes effect on a new open, which also rebuilds the grid columns through the
    // afterOpen handler.
    cdsMain->close();
    cdsMain->open();
}

void TF_PesquisaGlobalXE::guarded(const std::function<void()> &action)
{
    kv::guard(action, sales::showException);
}

void TF_PesquisaGlobalXE::B_OKClick()
{
    accept();
}

void TF_PesquisaGlobalXE::B_CancelaClick()
{
    reject();
}

void TF_PesquisaGlobalXE::DBGrid1DblClick()
{
    // Clicks the button instead of calling its handler, so a disabled OK button also blocks this
    // route.
    B_OK->click();
}

void TF_PesquisaGlobalXE::OK1Click()
{
    B_OK->click();
}

void TF_PesquisaGlobalXE::Cancela1Click()
{
    B_Cancela->click();
}

void TF_PesquisaGlobalXE::Pesquisar1Click()
{
    // The key runs the search even while the button is disabled (empty text).
    guarded([this] { B_LocalizaClick(); });
}

void TF_PesquisaGlobalXE::Localizar1Click()
{
    guarded([this] { B_LocalizaClick(); });
    // A search with exactly one hit has already accepted and hidden the dialog by now, so the
    // focus moves to the grid only if it is still on screen.
    if (isVisible() && DBGrid1->isVisible())
        DBGrid1->setFocus();
}

void TF_PesquisaGlobalXE::Word_SearchChange()
{
    B_Localiza->setEnabled(!Word_Search->text().isEmpty());
}

// Rewrites the WHERE part of the query, runs it and accepts a single hit at once. The ORDER BY
// part is left as it is, so the chosen sorting survives a new search.
void TF_PesquisaGlobalXE::B_LocalizaClick()
{
    kv::WaitCursor wait;
    QStringList &sql = query->sql();
    const int where = sales::lastLineContaining(sql, kWhereMark);
    int order = sales::lastLineContaining(sql, kOrderMark);
    if (where >= 0 && order > where) {
        sql.erase(sql.begin() + where, sql.begin() + order);
        order = where;
    }
    // Without an ORDER BY mark the clause is added at the end.
    if (order < 0)
        order = int(sql.size());

    const QString column = kv::quoteName(ComboBox1->currentText());
    QString expression, value;
    // The column and the typed text are converted to the same case, so the first two choices
    // ignore case; the third compares both as they stand.
    if (RadioMaiuscula->isChecked()) {
        expression = QStringLiteral("Upper(") + column + QLatin1Char(')');
        value = Word_Search->text().toUpper();
    } else if (RadioMinuscula->isChecked()) {
        expression = QStringLiteral("Lower(") + column + QLatin1Char(')');
        value = Word_Search->text().toLower();
    } else {
        expression = column;
        value = Word_Search->text();
    }
    sql.insert(order, kWhereMark);
    sql.insert(order + 1,
               QStringLiteral("WHERE ") + expression + QLatin1Char(' ') + Predicado(ComboBox2->currentText(), value));
    // Must follow the Predicado call above, which is what fills searchValue_.
    query->paramByName(QString::fromLatin1(SearchParam)).setAsString(searchValue_);
    reopen();
    // One hit closes the dialog as if OK had been pressed. Several hits leave it open on the first
    // row, and no hit leaves it open with an empty grid.
    if (cdsMain->recordCount() == 1)
        B_OK->click();
    else if (cdsMain->recordCount() > 1)
        cdsMain->first();
}

void TF_PesquisaGlobalXE::DBGrid1TitleClick(kv::Field *column)
{
    if (!column)
        return;
    kv::WaitCursor wait;
    const QString name = column->name();
    QStringList &sql = query->sql();
    const int order = sales::lastLineContaining(sql, kOrderMark);
    // The ORDER BY part is the last one, so everything from its mark to the end can go while the
    // WHERE part before it stays. Clicking the same title again gives the same ascending order.
    if (order >= 0)
        sql.erase(sql.begin() + order, sql.end());
    sql << kOrderMark << QStringLiteral("ORDER BY ") + kv::quoteName(name);
    reopen();
}

void TF_PesquisaGlobalXE::FormShow()
{
    // The search text is kept between calls, so it is selected and typing replaces it. Without the
    // search panel the focus goes straight to the grid.
    if (tag == 1) {
        Word_Search->setFocus();
        Word_Search->selectAll();
    } else {
        DBGrid1->setFocus();
    }
}

// Runs on each open, because every SELECT brings its own fields and the previous columns may not
// match them.
void TF_PesquisaGlobalXE::cdsMainAfterOpen()
{
    // One column per field of the result; ROWID stays hidden.
    std::vector<kv::GridColumn> columns;
    for (int i = 0; i < cdsMain->fieldCount(); ++i) {
        const kv::Field *f = cdsMain->field(i);
        kv::GridColumn c;
        c.name = DBGrid1->objectName() + f->name();
        c.fieldName = f->name();
        c.caption = f->displayLabel();
        // ROWID still gets a column and is only hidden, so its value stays available as a field of
        // the row.
        c.visible = f->name().toUpper() != QLatin1String("ROWID");
        columns.push_back(c);
    }
    DBGrid1->datasetModel()->setColumns(std::move(columns));
}

void TF_PesquisaGlobalXE::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormShow();
}

// Takes Enter and Escape before QDialog applies its own handling, so both go through the OK and
// cancel buttons. F3 is consumed even when searching is off.
void TF_PesquisaGlobalXE::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: OK1Click(); return;
    case Qt::Key_Escape: Cancela1Click(); return;
    case Qt::Key_F3:
        if (Pesquisar1->isEnabled())
            Pesquisar1Click();
        return;
    default: QDialog::keyPressEvent(event);
    }
}

bool TF_PesquisaGlobalXE::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Word_Search && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            Localizar1Click();
            // Returning true stops the key here; otherwise the search would be followed by an OK
            // from the form's key handler.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

TF_PesquisaGlobal7::TF_PesquisaGlobal7(QWidget *parent) : TF_PesquisaGlobalXE(parent)
{
    // Runs after the base constructor and replaces the object name set there; the rest of the
    // behaviour is inherited.
    setObjectName(QStringLiteral("F_PesquisaGlobal7"));
}
