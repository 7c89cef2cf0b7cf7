/*
 * Builds and runs four modal search dialogs that show the rows of a SELECT in a grid and hand back
 * values from the row or rows chosen. Each Open call makes the query ready, runs exec() and reads
 * the result before closing the dataset, so values must be taken while Query is still open. Three
 * dialogs share one path: the caller's SELECT is wrapped as a subquery followed by two SQL comment
 * lines, and searches and header clicks rewrite the text around those lines and reopen. The fourth
 * keeps the caller's own text, sets its WordSearch parameter, and opens it when the dialog is
 * shown.
 */
#include "routing/shell/C_PesquisaGlobal.h"
#include "routing/shell/Rotinas.h"

#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "routing/shell/Aplicacao.h"

#include "platform/ui/Dialogs.h"
#include "platform/ui/GridView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

// QPointer turns null by itself when its dialog is destroyed, so a test for null tells whether the
// dialog has to be created.
QPointer<TF_PesquisaGlobal> F_PesquisaGlobal;
QPointer<TF_PesquisaGlobal2> F_PesquisaGlobal2;
QPointer<TF_PesquisaGlobal5> F_PesquisaGlobal5;
QPointer<TF_PesquisaGlobal5Report> F_PesquisaGlobal5Report;

// Builds the frame that derived constructors extend. They cast layout() to QVBoxLayout and insert
// their panels by position, so the layout type and the order, tool bar at 0 and grid at 1, must
// stay as they are.
PesquisaBase::PesquisaBase(const QString &name, QWidget *parent) : QDialog(parent)
{
    setObjectName(name);
    setWindowTitle(QStringLiteral("Pesquisa "));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *panel = new kv::Panel(this, QStringLiteral("Panel_ToolBar"));
    panel->setColor(Qt::white);
    auto *barLayout = new QVBoxLayout(panel);
    barLayout->setContentsMargins(0, 5, 0, 0);
    ToolBar1 = new kv::ToolBar(panel, QStringLiteral("ToolBar1"));
    barLayout->addWidget(ToolBar1);
    B_OK = ToolBar1->addButton(QStringLiteral("B_OK"), QStringLiteral("&OK"));
    B_Cancela = ToolBar1->addButton(QStringLiteral("B_Cancela"), QStringLiteral("&Cancela"));
    B_Tabela = ToolBar1->addButton(QStringLiteral("B_Tabela"), QStringLiteral("&Tabela"));
    B_Tabela->setVisible(false);
    layout->addWidget(panel);
    DBGrid1 = new kv::GridView(this, QStringLiteral("DBGrid1"));
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The grid's own sorting and filtering stay off because derived classes answer header clicks
    // by rewriting the ORDER BY and reopening the query.
    DBGrid1->setUserSorting(false);
    DBGrid1->setUserFiltering(false);
    layout->addWidget(DBGrid1, 1);
    Query = new kv::Query(routing::kDataBase, this);
    Query->setObjectName(QStringLiteral("Query"));
    DBGrid1->setDataset(Query);

    connect(B_OK, &QAbstractButton::clicked, this, &QDialog::accept);
    connect(B_Cancela, &QAbstractButton::clicked, this, &QDialog::reject);
    // The member is virtual, so a derived override, such as the one that marks the row first, is
    // what runs on a double click.
    routing::liga(DBGrid1, &QAbstractItemView::doubleClicked, this, &PesquisaBase::DBGrid3D1DblClick);
}

// Goes through the button instead of calling accept(), so a double click takes the same route as
// pressing OK.
void PesquisaBase::DBGrid3D1DblClick()
{
    B_OK->click();
}

// Needs an open query, since the columns are built from its current fields. A hidden ROWID keeps
// its place in the list, so column i of the grid is always field i of the query.
void PesquisaBase::mostraCampos(bool ocultaRowid)
{
    std::vector<kv::GridColumn> colunas;
    for (int i = 0; i < Query->fieldCount(); ++i) {
        kv::GridColumn c;
        c.fieldName = Query->field(i)->name();
        c.name = DBGrid1->objectName() + c.fieldName;
        c.caption = c.fieldName;
        c.visible = !(ocultaRowid && c.fieldName.compare(QStringLiteral("ROWID"), Qt::CaseInsensitive) == 0);
        colunas.push_back(c);
    }
    DBGrid1->datasetModel()->setColumns(colunas);
    // Visibility is applied to the view once the model has its new columns, because the indexes
    // refer to that new list.
    for (int i = 0; i < int(colunas.size()); ++i)
        DBGrid1->setColumnVisible(i, colunas[size_t(i)].visible);
}

namespace {

// Both marks are SQL comments, so the statement stays valid when nothing has been written after
// them. insereWhere and DBGrid1TitleClick find their places by these texts, and the WHERE mark
// must come before the ORDER BY mark.
constexpr QLatin1StringView kWhere("/* Clausula WHERE */");
constexpr QLatin1StringView kOrderBy("/* Clausula ORDER BY */");

// Makes a quoted SQL identifier, doubling any quote inside it: NOME becomes "NOME" and A"B becomes
// "A""B". Names with spaces or reserved words can therefore be used as columns.
QString aspas(const QString &nome)
{
    return QLatin1Char('"') + QString(nome).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

// Searches from the end because the caller's SELECT stands above the marks; if that SELECT holds
// the same comment text, the outer mark still wins. Returns -1 when no line contains it.
int ultimaLinha(const QStringList &linhas, const QString &marca)
{
    for (int i = int(linhas.size()) - 1; i >= 0; --i)
        if (linhas.at(i).contains(marca))
            return i;
    return -1;
}

} // namespace

// The order of operadores matters, because the default operator is given as a position in that
// list. referencia turns on three behaviours together: ROWID is hidden, the search button follows
// the text, and a search that finds a single row accepts the dialog.
PesquisaPalavra::PesquisaPalavra(const QString &name, const QStringList &operadores, bool referencia, QWidget *parent)
    : PesquisaBase(name, parent), referencia_(referencia)
{
    PanelPesquisa = new kv::Panel(this, QStringLiteral("PanelPesquisa"));
    auto *linha = new QHBoxLayout(PanelPesquisa);
    Word_Search = new QLineEdit(PanelPesquisa);
    Word_Search->setObjectName(QStringLiteral("Word_Search"));
    ComboBox1 = new QComboBox(PanelPesquisa);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox2 = new QComboBox(PanelPesquisa);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    ComboBox2->addItems(operadores);
    RadioMaiuscula = new QRadioButton(QStringLiteral("&Maiúsculas"), PanelPesquisa);
    RadioMaiuscula->setObjectName(QStringLiteral("RadioMaiuscula"));
    RadioMaiuscula->setChecked(true);
    RadioMinuscula = new QRadioButton(QStringLiteral("Mi&núsculas"), PanelPesquisa);
    RadioMinuscula->setObjectName(QStringLiteral("RadioMinuscula"));
    RadioIdentico = new QRadioButton(QStringLiteral("&Idêntico"), PanelPesquisa);
    RadioIdentico->setObjectName(QStringLiteral("RadioIdentico"));
    for (QWidget *w : std::initializer_list<QWidget *>{Word_Search, ComboBox1, ComboBox2, RadioMaiuscula,
                                                       RadioMinuscula, RadioIdentico})
        linha->addWidget(w);
    // Position 1 puts the panel between the tool bar and the grid.
    static_cast<QVBoxLayout *>(layout())->insertWidget(1, PanelPesquisa);

    const QString busca = referencia ? QStringLiteral("&Localizar") : QStringLiteral("&Pesquisar");
    B_Busca = ToolBar1->addButton(referencia ? QStringLiteral("B_Localiza") : QStringLiteral("B_Pesquisa"), busca,
                                  referencia ? QStringLiteral("Localiza um registro") : QString());
    routing::liga(B_Busca, &QAbstractButton::clicked, this, &PesquisaPalavra::B_BuscaClick);
    // Under the reference rules an empty search text disables the button. This reacts only to
    // changes, so abre sets the state again for text left from an earlier use.
    if (referencia)
        connect(Word_Search, &QLineEdit::textChanged, this,
                [this](const QString &t) { B_Busca->setEnabled(!t.isEmpty()); });

    PopupMenu1 = new kv::PopupMenu(this, QStringLiteral("PopupMenu1"));
    Pesquisar1 = PopupMenu1->addItem(QStringLiteral("Pesquisar1"), busca, QKeySequence(Qt::Key_F3),
                                     [this] { routing::guarded([this] { B_BuscaClick(); }); });
    // Enter: in the search text it searches (PopupMenu2's Localizar1), anywhere else it presses OK.
    PopupMenu1->addItem(QStringLiteral("OK1"), QStringLiteral("OK"), QKeySequence(Qt::Key_Return), [this] {
        // PopupMenu2 is created further down, which works because the lambda reads the member when
        // the key is pressed and not when the action is added.
        if (Word_Search->hasFocus())
            PopupMenu2->item(QStringLiteral("Localizar1"))->trigger();
        else
            B_OK->click();
    });
    PopupMenu1->addItem(QStringLiteral("Cancela1"), QStringLiteral("Cancela"), QKeySequence(Qt::Key_Escape),
                        [this] { B_Cancela->click(); });
    PopupMenu1->attachTo(this);
    // Enter in the search text searches, then the grid takes the focus.
    PopupMenu2 = new kv::PopupMenu(Word_Search, QStringLiteral("PopupMenu2"));
    QAction *localizar = PopupMenu2->addItem(QStringLiteral("Localizar1"), busca, QKeySequence(Qt::Key_Return), [this] {
        routing::guarded([this] { B_BuscaClick(); });
        // Under the reference rules the search may already have accepted the dialog, and then the
        // grid must not take the focus.
        if (isVisible())
            DBGrid1->setFocus();
    });
    // Limits this Return key to the moments when Word_Search itself has the focus; the form-wide
    // Return action above serves the other controls.
    localizar->setShortcutContext(Qt::WidgetShortcut);

    connect(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int c) { routing::guarded([this, c] { DBGrid1TitleClick(c); }); });
}

// Runs one complete use of the dialog: wrap the SELECT, open it, set up the panel, wait for the
// user, read the value. resultField, defaultField and defaultOperator all count from 1. Returns
// null when the user cancels, when there are no rows, or when resultField is outside the fields.
kv::Variant PesquisaPalavra::abre(const QString &sql, int resultField, int defaultField, int defaultOperator,
                                  pgStyle style, const QString &orderField)
{
    Query->close();
    // Wrapping the SELECT as a subquery lets the outer WHERE and ORDER BY use its result column
    // names, computed ones included, without parsing the caller's SQL. The marks land at list
    // positions 3 and 4, and an optional ORDER BY follows the second.
    QStringList linhas{QStringLiteral("SELECT * FROM ("), sql, QStringLiteral(")"), kWhere, kOrderBy};
    if (!orderField.trimmed().isEmpty())
        linhas << QStringLiteral("ORDER BY ") + aspas(orderField.trimmed());
    Query->sql() = linhas;
    // Must come before the combo box is filled, because the field names are known only once the
    // query is open.
    reabre();
    const bool palavra = style == pgWordSearch;
    B_Busca->setVisible(palavra);
    PanelPesquisa->setVisible(palavra);
    Pesquisar1->setEnabled(palavra);
    // showEvent reads this tag to decide where the focus goes, so it has to be set before exec().
    setProperty("tag", palavra ? 1 : 0);
    if (palavra) {
        ComboBox1->clear();
        ComboBox1->addItems(Query->fieldNames());
        // The selection is made while ROWID is still listed, since defaultField counts it. With
        // ROWID, COD, NOME and defaultField 3, NOME is selected at index 2 and stays selected at
        // index 1 once ROWID is removed. A defaultField of 0 gives index -1, no column, which
        // insereWhere handles.
        ComboBox1->setCurrentIndex(defaultField - 1);
        if (referencia_) {
            const int rowid = ComboBox1->findText(QStringLiteral("ROWID"), Qt::MatchFixedString);
            if (rowid >= 0)
                ComboBox1->removeItem(rowid);
        }
        ComboBox2->setCurrentIndex(defaultOperator - 1);
        if (referencia_)
            B_Busca->setEnabled(!Word_Search->text().isEmpty());
    }
    kv::Variant resultado = kv::Variant::null();
    // The value is read before Query is closed below, while the grid's current row is still the
    // dataset's current record.
    if (exec() == QDialog::Accepted && Query->active() && !Query->isEmpty() && resultField >= 1
        && resultField <= Query->fieldCount())
        resultado = Query->field(resultField - 1)->value();
    Query->close();
    return resultado;
}

// The search text is selected whole so that typing replaces what was left from the previous use.
// Without the search panel the grid gets the focus, so the arrow keys work at once.
void PesquisaPalavra::showEvent(QShowEvent *event)
{
    PesquisaBase::showEvent(event);
    if (property("tag").toInt() == 1 && Word_Search->isEnabled()) {
        Word_Search->setFocus();
        Word_Search->selectAll();
    } else {
        DBGrid1->setFocus();
    }
}

// Runs the current SQL text again and rebuilds the columns. It is virtual so that searches and
// header sorts in a derived dialog lay out the grid in that dialog's own way.
void PesquisaPalavra::reabre()
{
    kv::WaitCursor espera;
    Query->close();
    Query->open();
    mostraCampos(referencia_);
}

// Returns false and leaves the text untouched when a mark is missing or they are out of order;
// order < where also covers an ORDER BY mark that was not found. On success there is always
// exactly one WHERE line after the mark, and whatever follows the ORDER BY mark is kept.
bool PesquisaPalavra::insereWhere()
{
    QStringList &linhas = Query->sql();
    const int where = ultimaLinha(linhas, kWhere);
    const int order = ultimaLinha(linhas, kOrderBy);
    if (where < 0 || order < where)
        return false;
    // The same index is removed each time because the list closes up. With the marks at 3 and 5,
    // two removals take out the old mark and its condition, and the ORDER BY mark slides to 3; the
    // two inserts below push it back to 5.
    for (int i = where; i < order; ++i)
        linhas.removeAt(where);
    linhas.insert(where, kWhere);
    if (ComboBox1->currentText().isEmpty()) { // no column to search in
        // A condition that is always true keeps a WHERE in the statement, so an AND line can still
        // be added after it. No PESQUISA parameter is used on this path.
        linhas.insert(where + 1, QStringLiteral("WHERE 1 = 1"));
        return true;
    }
    const QString coluna = aspas(ComboBox1->currentText());
    QString texto = Word_Search->text().trimmed();
    QString expressao;
    // Column and text are converted to the same case, which makes the comparison ignore case. With
    // the third radio button both are left as they are and case counts.
    if (RadioMaiuscula->isChecked()) {
        expressao = QStringLiteral("Upper(") + coluna + QLatin1Char(')');
        texto = texto.toUpper();
    } else if (RadioMinuscula->isChecked()) {
        expressao = QStringLiteral("Lower(") + coluna + QLatin1Char(')');
        texto = texto.toLower();
    } else {
        expressao = coluna;
    }
    const QString operador = ComboBox2->currentText();
    QString comparacao;
    // These words must match the entries the constructors pass for ComboBox2; any other entry is
    // written into the SQL as the operator itself. With NOME, "silva", upper case and Iniciado,
    // the line is WHERE Upper("NOME") LIKE :PESQUISA with the value SILVA%. An empty text leaves
    // only % signs, which match every value that is not NULL.
    if (operador == QLatin1String("Iniciado")) {
        comparacao = QStringLiteral("LIKE :PESQUISA");
        texto += QLatin1Char('%');
    } else if (operador == QLatin1String("Finalizado")) {
        comparacao = QStringLiteral("LIKE :PESQUISA");
        texto.prepend(QLatin1Char('%'));
    } else if (operador == QLatin1String("Contendo")) {
        comparacao = QStringLiteral("LIKE :PESQUISA");
        texto = QLatin1Char('%') + texto + QLatin1Char('%');
    } else {
        comparacao = operador + QStringLiteral(" :PESQUISA");
    }
    linhas.insert(where + 1, QStringLiteral("WHERE ") + expressao + QLatin1Char(' ') + comparacao);
    // Only the column and the operator enter the SQL text. What the user typed travels as a
    // parameter, so quotes in it need no escaping.
    Query->paramByName(QStringLiteral("PESQUISA")).setAsString(texto);
    return true;
}

// With no rows nothing happens: the dialog stays open on an empty grid and the user can change the
// text. Callers must expect that the dialog may have been accepted when this returns.
void PesquisaPalavra::depoisDaBusca()
{
    if (referencia_ && Query->recordCount() == 1)
        B_OK->click();
    else if (Query->recordCount() > 1)
        Query->first();
}

// A sort chosen earlier survives the search, because insereWhere changes only what stands before
// the ORDER BY mark.
void PesquisaPalavra::B_BuscaClick()
{
    if (!insereWhere())
        return;
    reabre();
    depoisDaBusca();
}

// Replaces everything from the ORDER BY mark to the end, so one sort column is active at a time
// and the search condition above stays. No direction is written, so repeated clicks give the same
// order.
void PesquisaPalavra::DBGrid1TitleClick(int column)
{
    if (column < 0 || column >= DBGrid1->datasetModel()->columnCount())
        return;
    QStringList &linhas = Query->sql();
    const int order = ultimaLinha(linhas, kOrderBy);
    if (order < 0)
        return;
    while (linhas.size() > order)
        linhas.removeLast();
    linhas << kOrderBy << QStringLiteral("ORDER BY ") + aspas(DBGrid1->column(column).fieldName);
    reabre();
}

// QDialog treats closing a visible dialog as a rejection, so the caller of Open gets the same
// result as with Cancela.
void PesquisaPalavra::B_SairClick()
{
    close();
}

void PesquisaPalavra::B_SairClick2()
{
    close();
}

// defaultOperator is a position in this list, whose order differs from that of the other
// word-search dialogs: 1 means Contendo here and Iniciado there.
TF_PesquisaGlobal2::TF_PesquisaGlobal2(QWidget *parent)
    : PesquisaPalavra(QStringLiteral("F_PesquisaGlobal2"),
                      {QStringLiteral("Contendo"), QStringLiteral("Iniciado"), QStringLiteral("Finalizado"),
                       QStringLiteral("="), QStringLiteral("<"), QStringLiteral("<="), QStringLiteral(">"),
                       QStringLiteral(">="), QStringLiteral("<>")},
                      false, parent)
{}

kv::Variant TF_PesquisaGlobal2::Open(const QString &sql, int resultField, int defaultField, int defaultOperator,
                                     pgStyle style)
{
    // No sort column is passed, so the statement has no outer ORDER BY until the user clicks a
    // header.
    return abre(sql, resultField, defaultField, defaultOperator, style, QString());
}

// The value true selects the reference rules. In this order a defaultOperator of 3 means Contendo.
TF_PesquisaGlobal5::TF_PesquisaGlobal5(QWidget *parent)
    : PesquisaPalavra(QStringLiteral("F_PesquisaGlobal5"),
                      {QStringLiteral("Iniciado"), QStringLiteral("Finalizado"), QStringLiteral("Contendo"),
                       QStringLiteral("="), QStringLiteral("<"), QStringLiteral("<="), QStringLiteral(">"),
                       QStringLiteral(">="), QStringLiteral("<>")},
                      true, parent)
{}

kv::Variant TF_PesquisaGlobal5::Open(const QString &sql, int resultField, int defaultField, int defaultOperator,
                                     pgStyle style, const QString &orderField)
{
    return abre(sql, resultField, defaultField, defaultOperator, style, orderField);
}

// --- TF_PesquisaGlobal -------------------------------------------------------

TF_PesquisaGlobal::TF_PesquisaGlobal(QWidget *parent) : PesquisaBase(QStringLiteral("F_PesquisaGlobal"), parent)
{
    PanelPesquisa = new kv::Panel(this, QStringLiteral("PanelPesquisa"));
    auto *linha = new QHBoxLayout(PanelPesquisa);
    Word_Search = new QLineEdit(PanelPesquisa);
    Word_Search->setObjectName(QStringLiteral("Word_Search"));
    RadioButton1 = new QRadioButton(QStringLiteral("Conteúdo"), PanelPesquisa);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton1->setToolTip(QStringLiteral("Considera o conteúdo do campo para executar a pesquisa"));
    // One button is checked from the start, so defineParametro gives the "contains" pattern unless
    // the user picks another.
    RadioButton1->setChecked(true);
    RadioButton2 = new QRadioButton(QStringLiteral("Iniciado por"), PanelPesquisa);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    RadioButton2->setToolTip(QStringLiteral("Considera o início do campo para executar a pesquisa"));
    RadioButton3 = new QRadioButton(QStringLiteral("Finalizado por"), PanelPesquisa);
    RadioButton3->setObjectName(QStringLiteral("RadioButton3"));
    RadioButton3->setToolTip(QStringLiteral("Considera o final do campo para executar a pesquisa"));
    for (QWidget *w : std::initializer_list<QWidget *>{Word_Search, RadioButton1, RadioButton2, RadioButton3})
        linha->addWidget(w);
    static_cast<QVBoxLayout *>(layout())->insertWidget(1, PanelPesquisa);

    B_Pesquisa = ToolBar1->addButton(QStringLiteral("B_Pesquisa"), QStringLiteral("&Pesquisar"));
    routing::liga(B_Pesquisa, &QAbstractButton::clicked, this, &TF_PesquisaGlobal::B_PesquisaClick);
    PopupMenu1 = new kv::PopupMenu(this, QStringLiteral("PopupMenu1"));
    Pesquisar1 =
        PopupMenu1->addItem(QStringLiteral("Pesquisar1"), QStringLiteral("&Pesquisar"), QKeySequence(Qt::Key_F3),
                            [this] { routing::guarded([this] { B_PesquisaClick(); }); });
    PopupMenu1->attachTo(this);
    // Enter in the search text searches, then the grid takes the focus.
    auto *enter = new QAction(Word_Search);
    enter->setShortcut(QKeySequence(Qt::Key_Return));
    enter->setShortcutContext(Qt::WidgetShortcut);
    Word_Search->addAction(enter);
    connect(enter, &QAction::triggered, this, [this] {
        routing::guarded([this] { B_PesquisaClick(); });
        if (isVisible())
            DBGrid1->setFocus();
    });
    connect(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int c) { routing::guarded([this, c] { OrdenaPorColuna(c); }); });
}

// The caller's SELECT must have a parameter called WordSearch. The value is always upper case, so
// that SELECT has to compare it with an upper-cased column to find mixed-case data. For "ana" the
// three buttons give %ANA%, ANA% and %ANA; an empty text gives a pattern made only of % signs.
void TF_PesquisaGlobal::defineParametro()
{
    const QString texto = Word_Search->text().trimmed().toUpper();
    QString valor;
    if (RadioButton2->isChecked())
        valor = texto + QLatin1Char('%');
    else if (RadioButton3->isChecked())
        valor = QLatin1Char('%') + texto;
    else
        valor = QLatin1Char('%') + texto + QLatin1Char('%');
    Query->paramByName(QStringLiteral("WordSearch")).setAsString(valor);
}

void TF_PesquisaGlobal::reabre()
{
    kv::WaitCursor espera;
    Query->close();
    Query->open();
    mostraCampos(false);
}

// The first opening of the query happens here and not in Open: exec() shows the dialog, and
// showing it runs this. WordSearch and the SQL must therefore be set before Open is called.
void TF_PesquisaGlobal::showEvent(QShowEvent *event)
{
    PesquisaBase::showEvent(event);
    Pesquisar1->setEnabled(WordSearch);
    Word_Search->clear();
    PanelPesquisa->setVisible(WordSearch);
    B_Pesquisa->setVisible(WordSearch);
    if (WordSearch) {
        Word_Search->setFocus();
        // The text was cleared above and the parameter must have a value before reabre, so the
        // first result is not narrowed by an earlier search. Without WordSearch the parameter is
        // never touched, and the SELECT may do without it.
        defineParametro();
    } else {
        DBGrid1->setFocus();
    }
    reabre();
}

void TF_PesquisaGlobal::B_PesquisaClick()
{
    defineParametro();
    reabre();
}

// Results is emptied first, so after a cancel it does not hold the row of an earlier use. The
// whole row is copied before the query closes, which lets GetResults answer afterwards. A
// ResultField out of range gives null although Results is filled.
kv::Variant TF_PesquisaGlobal::Open()
{
    Results.clear();
    kv::Variant resultado = kv::Variant::null();
    if (exec() == QDialog::Accepted && Query->active() && !Query->isEmpty()) {
        for (int i = 0; i < Query->fieldCount(); ++i)
            Results.append(Query->field(i)->value());
        if (ResultField >= 1 && ResultField <= Results.size())
            resultado = Results.at(ResultField - 1);
    }
    Query->close();
    return resultado;
}

// Gives null for 0, for an index past the last column, and for every index after a cancelled
// dialog.
kv::Variant TF_PesquisaGlobal::GetResults(int i) const
{
    return i >= 1 && i <= Results.size() ? Results.at(i - 1) : kv::Variant::null();
}

// Takes the SQL apart as text, since this dialog has no marks to go by, and rebuilds it with a new
// ORDER BY. Repeated clicks on NOME give "NOME" ASC, then DESC, then ASC again, because only the
// ASC comment left by the previous click turns the order round.
void TF_PesquisaGlobal::OrdenaPorColuna(int column)
{
    if (column < 0 || column >= DBGrid1->datasetModel()->columnCount())
        return;
    const QString coluna = aspas(DBGrid1->column(column).fieldName);
    // This is a copy, needed to bring back the working statement if the rewritten one fails.
    const QStringList antigo = Query->sql();
    const QString texto = antigo.join(QLatin1Char('\n'));
    // The first WHERE and ORDER BY of the text, as whole words.
    static const QRegularExpression reWhere(QStringLiteral("\\bwhere\\b"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression reOrder(QStringLiteral("\\border\\s+by\\b"),
                                            QRegularExpression::CaseInsensitiveOption);
    // ORDER BY is located first so that WHERE is looked for only in front of it. From: select *
    // from T where A = 1 order by B, the parts are "select * from T", "A = 1" and "B". Without an
    // ORDER BY the condition runs to the end of the text.
    const QRegularExpressionMatch mOrder = reOrder.match(texto);
    const int fimCondicao = mOrder.hasMatch() ? int(mOrder.capturedStart()) : int(texto.size());
    const QRegularExpressionMatch mWhere = reWhere.match(texto.left(fimCondicao));
    const QString antes = mWhere.hasMatch() ? texto.left(mWhere.capturedStart()) : texto.left(fimCondicao);
    const QString condicao =
        mWhere.hasMatch() ? texto.mid(mWhere.capturedEnd(), fimCondicao - mWhere.capturedEnd()).trimmed() : QString();
    const QString ordemAntiga = mOrder.hasMatch() ? texto.mid(mOrder.capturedEnd()).trimmed() : QString();

    QString novo = antes.trimmed();
    if (!condicao.isEmpty())
        novo += QStringLiteral(" where ") + condicao;
    if (ordemAntiga != coluna) {
        if (ordemAntiga.contains(coluna + QStringLiteral(" ASC /* ORDER ASC */")))
            novo += QStringLiteral(" order by ") + coluna + QStringLiteral(" DESC /* ORDER DESC */");
        else
            novo += QStringLiteral(" order by ") + coluna + QStringLiteral(" ASC /* ORDER ASC */");
    }
    // The parameters stay as they are.
    const kv::Variant palavra = Query->params().find(QStringLiteral("WordSearch"))
                                    ? Query->paramByName(QStringLiteral("WordSearch")).value()
                                    : kv::Variant::null();
    // The value was saved before the text is replaced and is written back after each replacement,
    // the one in the error path included. When there was no such parameter, or it was null,
    // nothing is asked of the query.
    auto restauraParametro = [&] {
        if (!palavra.isNull())
            Query->paramByName(QStringLiteral("WordSearch")).setAsString(palavra.toString());
    };
    kv::WaitCursor espera;
    try {
        Query->close();
        Query->setSql(novo);
        restauraParametro();
        Query->open();
        mostraCampos(false);
    } catch (const std::exception &) {
        // A failed rewrite leaves the user with the previous statement and its rows. An exception
        // from this second open is not caught here and passes to the routing::guarded call around
        // the header click.
        kv::dialogs().error(QStringLiteral("Erro no filtro!"));
        Query->close();
        Query->sql() = antigo;
        restauraParametro();
        Query->open();
        mostraCampos(false);
    }
}

// --- TF_PesquisaGlobal5Report ------------------------------------------------

TF_PesquisaGlobal5Report::TF_PesquisaGlobal5Report(QWidget *parent)
    : PesquisaPalavra(QStringLiteral("F_PesquisaGlobal5Report"),
                      {QStringLiteral("Iniciado"), QStringLiteral("Finalizado"), QStringLiteral("Contendo"),
                       QStringLiteral("="), QStringLiteral("<"), QStringLiteral("<="), QStringLiteral(">"),
                       QStringLiteral(">="), QStringLiteral("<>")},
                      true, parent)
{
    // SEL is edited and posted in the result rows by marcaTodos and by the double click. Those
    // marks serve only as a selection: Open reads them from the dataset and closes it without
    // applying updates.
    Query->setCachedUpdates(true);
    pnlMultiplasSelecao = new kv::Panel(this, QStringLiteral("pnlMultiplasSelecao"));
    auto *multi = new QHBoxLayout(pnlMultiplasSelecao);
    b_SelecionarTodos = new QPushButton(QStringLiteral("Selecionar Todos"), pnlMultiplasSelecao);
    b_DesmarcarTodos = new QPushButton(QStringLiteral("Desmarcar Todos"), pnlMultiplasSelecao);
    b_InverterSelecao = new QPushButton(QStringLiteral("Inverter Seleção"), pnlMultiplasSelecao);
    b_SelecionarTodos->setObjectName(QStringLiteral("b_SelecionarTodos"));
    b_DesmarcarTodos->setObjectName(QStringLiteral("b_DesmarcarTodos"));
    b_InverterSelecao->setObjectName(QStringLiteral("b_InverterSelecao"));
    multi->addWidget(b_SelecionarTodos);
    multi->addWidget(b_DesmarcarTodos);
    multi->addWidget(b_InverterSelecao);
    connect(b_SelecionarTodos, &QPushButton::clicked, this, [this] { routing::guarded([this] { marcaTodos(1); }); });
    connect(b_DesmarcarTodos, &QPushButton::clicked, this, [this] { routing::guarded([this] { marcaTodos(0); }); });
    connect(b_InverterSelecao, &QPushButton::clicked, this, [this] { routing::guarded([this] { marcaTodos(-1); }); });
    // Both extra panels start hidden; Open shows them for each use according to the parameters and
    // the fields found.
    pnlMultiplasSelecao->setVisible(false);

    pnlAtivo = new kv::Panel(this, QStringLiteral("pnlAtivo"));
    auto *ativo = new QHBoxLayout(pnlAtivo);
    chkAtivos = new QCheckBox(QStringLiteral("Ativos"), pnlAtivo);
    chkAtivos->setObjectName(QStringLiteral("chkAtivos"));
    chkInativos = new QCheckBox(QStringLiteral("Inativos"), pnlAtivo);
    chkInativos->setObjectName(QStringLiteral("chkInativos"));
    ativo->addWidget(chkAtivos);
    ativo->addWidget(chkInativos);
    pnlAtivo->setVisible(false);
    auto *caixa = static_cast<QVBoxLayout *>(layout());
    // The base constructors left the tool bar at 0, the search panel at 1 and the grid at 2, so
    // these two go in above the grid and push it to 4.
    caixa->insertWidget(2, pnlMultiplasSelecao);
    caixa->insertWidget(3, pnlAtivo);
    // clicked is sent only for a user's click, so the setChecked calls in showEvent do not start a
    // search of their own.
    for (QCheckBox *c : {chkAtivos, chkInativos})
        connect(c, &QCheckBox::clicked, this, [this] { routing::guarded([this] { B_BuscaClick(); }); });

    // Selected cells return early, so the highlight colours win over the status colour. Otherwise
    // a row whose active column is anything but "1" is written in red. The value is read by row
    // number, so painting does not need to move the current record, and the range test keeps rows
    // outside the dataset from being read.
    DBGrid1->onCustomDrawCell = [this](const kv::CellInfo &cell, kv::CellStyle &style) {
        if (cell.selected) {
            style.text = Qt::white;
            style.background = QColor(10, 36, 106);
            return;
        }
        if (pnlAtivo->isVisible() && Query->active() && cell.row >= 0 && cell.row < Query->recordCount()) {
            const kv::Field *f = Query->findField(parametrosPesquisa.nomeCampoAtivo);
            if (f) {
                const QString valor = Query->valueAt(cell.row, f->index()).toString();
                style.text = valor == QLatin1String("1") ? QColor(Qt::black) : QColor(Qt::red);
            }
        }
    };
    LimpaParametros();
}

// Puts back the defaults of the structure: first field as result, second as search column, third
// operator (Contendo in this dialog's list), word search, single selection.
void TF_PesquisaGlobal5Report::LimpaParametros()
{
    parametrosPesquisa = TParametrosPesquisa{};
}

// Starts again from the caller's SELECT, so earlier conditions and any header sort are gone
// afterwards. The two marks are what insereWhere needs to find its place.
void TF_PesquisaGlobal5Report::montaSql()
{
    Query->close();
    Query->sql() = QStringList{QStringLiteral("SELECT T.*  FROM ("), parametrosPesquisa.Sql, QStringLiteral(") T "),
                               kWhere, kOrderBy};
}

// Opens the SELECT without a filter. Open relies on this to learn the field names before it
// chooses the active column and fills the combo box.
void TF_PesquisaGlobal5Report::MontaConsulta()
{
    montaSql();
    Query->open();
    ligaColunas();
}

// The SEL column is always number 0, hidden when not in use, so data columns start at 1. At most
// ten follow, skipping SEL, ROWID and the active column. For SEL, COD, NOME, ATIVO with ATIVO as
// active column, the grid gets SEL, COD and NOME, the last two named grdColuna1 and grdColuna2.
void TF_PesquisaGlobal5Report::ligaColunas()
{
    const bool multipla = parametrosPesquisa.utilizaMultiplasSelecao;
    std::vector<kv::GridColumn> colunas;
    kv::GridColumn sel;
    sel.name = QStringLiteral("grdColunSelecionado");
    sel.fieldName = QStringLiteral("SEL");
    sel.caption = QString();
    sel.checkBox = true;
    sel.checkedValue = kv::Variant(QStringLiteral("1"));
    sel.uncheckedValue = kv::Variant(QStringLiteral("0"));
    sel.visible = multipla && Query->findField(QStringLiteral("SEL"));
    colunas.push_back(sel);
    int dados = 0;
    for (int i = 0; i < Query->fieldCount() && dados < 10; ++i) {
        const QString nome = Query->field(i)->name();
        if (nome.compare(QStringLiteral("SEL"), Qt::CaseInsensitive) == 0
            || nome.compare(parametrosPesquisa.nomeCampoAtivo, Qt::CaseInsensitive) == 0
            || nome.compare(QStringLiteral("ROWID"), Qt::CaseInsensitive) == 0)
            continue;
        kv::GridColumn c;
        c.name = QStringLiteral("grdColuna%1").arg(++dados);
        c.fieldName = nome;
        c.caption = nome;
        c.readOnly = true;
        colunas.push_back(c);
    }
    DBGrid1->datasetModel()->setColumns(colunas);
    for (int i = 0; i < int(colunas.size()); ++i)
        DBGrid1->setColumnVisible(i, colunas[size_t(i)].visible);
    // Up to three data columns share the grid's width; with more, each is sized to its contents.
    DBGrid1->horizontalHeader()->setSectionResizeMode(dados > 3 ? QHeaderView::ResizeToContents : QHeaderView::Stretch);
}

// Replaces the inherited version so that a header sort, which is base-class code, also rebuilds
// the grid with the SEL column.
void TF_PesquisaGlobal5Report::reabre()
{
    kv::WaitCursor espera;
    Query->close();
    Query->open();
    ligaColunas();
}

// Does nothing when the query is closed or has no SEL field. Any modo other than 1 or 0 flips: a
// row with "1" becomes "0", and every other value becomes "1".
void TF_PesquisaGlobal5Report::marcaTodos(int modo)
{
    if (!Query->active() || !Query->findField(QStringLiteral("SEL")))
        return;
    // Attached controls are held back during the walk, since each row becomes the current one in
    // turn. The earlier position is restored before they are enabled again.
    Query->disableControls();
    const int atual = Query->recNo();
    for (Query->first(); !Query->eof(); Query->next()) {
        kv::Field *sel = Query->fieldByName(QStringLiteral("SEL"));
        const QString valor = modo == 1                               ? QStringLiteral("1")
                              : modo == 0                             ? QStringLiteral("0")
                              : sel->asString() == QLatin1String("1") ? QStringLiteral("0")
                                                                      : QStringLiteral("1");
        Query->edit();
        sel->setAsString(valor);
        Query->post();
    }
    if (atual >= 0)
        Query->moveTo(atual);
    Query->enableControls();
}

// parametrosPesquisa must be filled before every call, because it is reset at the end. nullopt
// means cancelled, while an empty list means accepted with nothing to return, for example several
// rows and none marked.
std::optional<QStringList> TF_PesquisaGlobal5Report::Open()
{
    const bool multipla = parametrosPesquisa.utilizaMultiplasSelecao;
    pnlMultiplasSelecao->setVisible(multipla);
    // The text of an earlier use would filter (or close) this one at once.
    Word_Search->clear();
    MontaConsulta();
    // The active flag: a column named ATIVO when the caller named none.
    if (parametrosPesquisa.nomeCampoAtivo.isEmpty() && Query->findField(QStringLiteral("ATIVO")))
        parametrosPesquisa.nomeCampoAtivo = QStringLiteral("ATIVO");
    else if (!parametrosPesquisa.nomeCampoAtivo.isEmpty() && !Query->findField(parametrosPesquisa.nomeCampoAtivo))
        parametrosPesquisa.nomeCampoAtivo.clear(); // only a column of the result filters
    pnlAtivo->setVisible(!parametrosPesquisa.nomeCampoAtivo.isEmpty());
    // The columns were already built by MontaConsulta, but the active column is settled only now,
    // and it has to be left out of the grid.
    ligaColunas();

    const bool palavra = parametrosPesquisa.Style == pgWordSearch;
    B_Busca->setVisible(palavra);
    PanelPesquisa->setVisible(palavra);
    Pesquisar1->setEnabled(palavra);
    setProperty("tag", palavra ? 1 : 0);
    // Cleared in both styles. Without the search panel the empty list makes the first search use
    // the always-true condition instead of a column left from an earlier use.
    ComboBox1->clear();
    if (palavra) {
        QStringList nomes;
        for (const QString &n : Query->fieldNames())
            if (n.compare(QStringLiteral("SEL"), Qt::CaseInsensitive) != 0 || !multipla)
                nomes << n;
        ComboBox1->addItems(nomes);
        // With multiple selection SEL is not listed, so DefaultField counts after it. For SEL,
        // ROWID, COD, NOME and DefaultField 2 the list is ROWID, COD, NOME, and COD is selected;
        // it stays selected when ROWID is removed.
        ComboBox1->setCurrentIndex(parametrosPesquisa.DefaultField.toInt() - 1);
        const int rowid = ComboBox1->findText(QStringLiteral("ROWID"), Qt::MatchFixedString);
        if (rowid >= 0)
            ComboBox1->removeItem(rowid);
        ComboBox2->setCurrentIndex(parametrosPesquisa.DefaultOperator.toInt() - 1);
    }

    std::optional<QStringList> resultado;
    if (exec() == QDialog::Accepted && Query->active()) {
        QStringList lista;
        // Single selection counts from 1 over all fields, hence field(campo - 1). With multiple
        // selection SEL is expected as field 0, so the same number is used directly: 1 is the
        // first field after SEL.
        const int campo = parametrosPesquisa.ResultField.toInt();
        if (!multipla) {
            if (!Query->isEmpty() && campo >= 1 && campo <= Query->fieldCount())
                lista << Query->field(campo - 1)->asString();
        } else if (campo >= 0 && campo < Query->fieldCount()) { // counted after SEL
            // A single row is returned whether or not it is marked, so the user need not tick the
            // only choice.
            if (Query->recordCount() == 1) {
                Query->first();
                lista << Query->field(campo)->asString();
            } else {
                for (Query->first(); !Query->eof(); Query->next())
                    if (Query->fieldByName(QStringLiteral("SEL"))->asString() == QLatin1String("1"))
                        lista << Query->field(campo)->asString();
            }
        }
        resultado = lista;
    }
    Query->close();
    // Comes last because the search, the drawing of cells and the reading of the result all use
    // the parameters while the dialog is open.
    LimpaParametros();
    return resultado;
}

// The boxes are set before the delayed search runs, so each use starts with active rows only when
// an active column exists.
void TF_PesquisaGlobal5Report::showEvent(QShowEvent *event)
{
    PesquisaPalavra::showEvent(event);
    chkAtivos->setChecked(true);
    chkInativos->setChecked(false);
    // Once shown: a search that finds one row may close the dialog.
    QTimer::singleShot(0, this, [this] { routing::guarded([this] { B_BuscaClick(); }); });
}

// Overrides the inherited search because the statement is rebuilt from the caller's SELECT each
// time, which also drops a header sort.
void TF_PesquisaGlobal5Report::B_BuscaClick()
{
    // isHidden reports whether the panel itself was hidden, whatever the state of the dialog
    // around it; isVisible would also depend on the dialog being shown.
    const bool filtraAtivo = !pnlAtivo->isHidden();
    if (filtraAtivo && !chkAtivos->isChecked() && !chkInativos->isChecked()) {
        kv::dialogs().information(QStringLiteral("Informe uma das situações, \"Ativo\" ou \"Inativo\" !"));
        // Leaves before the query is touched, so the rows of the previous search remain in the
        // grid.
        return;
    }
    montaSql();
    if (!insereWhere())
        return;
    // The situation goes with the search line, before the ORDER BY place, so
    // a sort keeps it.
    if (filtraAtivo && chkAtivos->isChecked() != chkInativos->isChecked()) {
        QStringList &linhas = Query->sql();
        // insereWhere has always left a WHERE line, so the AND is valid. With the mark at 5 the
        // new line takes 5 and the mark moves to 6. When both boxes are checked no line is needed,
        // as both situations are wanted.
        linhas.insert(ultimaLinha(linhas, kOrderBy),
                      QStringLiteral(" AND ") + parametrosPesquisa.nomeCampoAtivo
                          + (chkAtivos->isChecked() ? QStringLiteral(" = 1 ") : QStringLiteral(" = 0 ")));
    }
    reabre();
    depoisDaBusca();
}

// Marks the row before OK because Open, when there are several rows, collects only those whose SEL
// is "1". Rows marked earlier stay marked and are returned with it.
void TF_PesquisaGlobal5Report::DBGrid3D1DblClick()
{
    if (parametrosPesquisa.utilizaMultiplasSelecao && Query->active() && !Query->isEmpty()
        && Query->findField(QStringLiteral("SEL"))) {
        Query->edit();
        Query->fieldByName(QStringLiteral("SEL"))->setAsString(QStringLiteral("1"));
        Query->post();
    }
    B_OK->click();
}
