#include "routing/shell/C_PesquisaGlobal.h"

#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "routing/shell/Aplicacao.h"

#include "platform/ui/Dialogs.h"
#include "platform/ui/GridView.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

QPointer<TF_PesquisaGlobal> F_PesquisaGlobal;
QPointer<TF_PesquisaGlobal2> F_PesquisaGlobal2;
QPointer<TF_PesquisaGlobal5> F_PesquisaGlobal5;
QPointer<TF_PesquisaGlobal5Report> F_PesquisaGlobal5Report;

PesquisaBase::PesquisaBase(const QString &name, QWidget *parent)
    : QDialog(parent)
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
    DBGrid1->setUserSorting(false);
    DBGrid1->setUserFiltering(false);
    layout->addWidget(DBGrid1, 1);
    Query = new kv::Query(QStringLiteral("Data_Base"), this);
    Query->setObjectName(QStringLiteral("Query"));
    DBGrid1->setDataset(Query);

    connect(B_OK, &QAbstractButton::clicked, this, &QDialog::accept);
    connect(B_Cancela, &QAbstractButton::clicked, this, &QDialog::reject);
    routing::liga(DBGrid1, &QAbstractItemView::doubleClicked, this, &PesquisaBase::DBGrid3D1DblClick);
}

void PesquisaBase::DBGrid3D1DblClick()
{
    B_OK->click();
}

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
    for (int i = 0; i < int(colunas.size()); ++i)
        DBGrid1->setColumnVisible(i, colunas[size_t(i)].visible);
}

namespace {

constexpr QLatin1StringView kWhere("/* Clausula WHERE */");
constexpr QLatin1StringView kOrderBy("/* Clausula ORDER BY */");

QString aspas(const QString &nome)
{
    return QLatin1Char('"') + QString(nome).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

int ultimaLinha(const QStringList &linhas, const QString &marca)
{
    for (int i = int(linhas.size()) - 1; i >= 0; --i)
        if (linhas.at(i).contains(marca))
            return i;
    return -1;
}

} // namespace

PesquisaPalavra::PesquisaPalavra(const QString &name, const QStringList &operadores, bool referencia, QWidget *parent)
    : PesquisaBase(name, parent)
    , referencia_(referencia)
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
    for (QWidget *w : std::initializer_list<QWidget *>{Word_Search, ComboBox1, ComboBox2, RadioMaiuscula, RadioMinuscula,
                                                       RadioIdentico})
        linha->addWidget(w);
    static_cast<QVBoxLayout *>(layout())->insertWidget(1, PanelPesquisa);

    const QString busca = referencia ? QStringLiteral("&Localizar") : QStringLiteral("&Pesquisar");
    B_Busca = ToolBar1->addButton(referencia ? QStringLiteral("B_Localiza") : QStringLiteral("B_Pesquisa"), busca,
                                  referencia ? QStringLiteral("Localiza um registro") : QString());
    routing::liga(B_Busca, &QAbstractButton::clicked, this, &PesquisaPalavra::B_BuscaClick);
    if (referencia)
        connect(Word_Search, &QLineEdit::textChanged, this,
                [this](const QString &t) { B_Busca->setEnabled(!t.isEmpty()); });

    PopupMenu1 = new kv::PopupMenu(this, QStringLiteral("PopupMenu1"));
    Pesquisar1 = PopupMenu1->addItem(QStringLiteral("Pesquisar1"), busca, QKeySequence(Qt::Key_F3),
                                     [this] { routing::guarded([this] { B_BuscaClick(); }); });
    // Enter: in the search text it searches (PopupMenu2's Localizar1), anywhere else it presses OK.
    PopupMenu1->addItem(QStringLiteral("OK1"), QStringLiteral("OK"), QKeySequence(Qt::Key_Return), [this] {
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
        if (isVisible())
            DBGrid1->setFocus();
    });
    localizar->setShortcutContext(Qt::WidgetShortcut);

    connect(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int c) { routing::guarded([this, c] { DBGrid1TitleClick(c); }); });
}

kv::Variant PesquisaPalavra::abre(const QString &sql, int resultField, int defaultField, int defaultOperator,
                                  pgStyle style, const QString &orderField)
{
    Query->close();
    QStringList linhas{QStringLiteral("SELECT * FROM ("), sql, QStringLiteral(")"), kWhere, kOrderBy};
    if (!orderField.trimmed().isEmpty())
        linhas << QStringLiteral("ORDER BY ") + aspas(orderField.trimmed());
    Query->sql() = linhas;
    reabre();
    const bool palavra = style == pgWordSearch;
    B_Busca->setVisible(palavra);
    PanelPesquisa->setVisible(palavra);
    Pesquisar1->setEnabled(palavra);
    setProperty("tag", palavra ? 1 : 0);
    if (palavra) {
        ComboBox1->clear();
        ComboBox1->addItems(Query->fieldNames());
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
    if (exec() == QDialog::Accepted && Query->active() && !Query->isEmpty() && resultField >= 1
        && resultField <= Query->fieldCount())
        resultado = Query->field(resultField - 1)->value();
    Query->close();
    return resultado;
}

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

void PesquisaPalavra::reabre()
{
    kv::WaitCursor espera;
    Query->close();
    Query->open();
    mostraCampos(referencia_);
}

void PesquisaPalavra::B_BuscaClick()
{
    QStringList &linhas = Query->sql();
    const int where = ultimaLinha(linhas, kWhere);
    const int order = ultimaLinha(linhas, kOrderBy);
    if (where < 0 || order < where)
        return;
    for (int i = where; i < order; ++i)
        linhas.removeAt(where);
    const QString coluna = aspas(ComboBox1->currentText());
    QString texto = Word_Search->text().trimmed();
    QString expressao;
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
    linhas.insert(where, kWhere);
    linhas.insert(where + 1, QStringLiteral("WHERE ") + expressao + QLatin1Char(' ') + comparacao);
    Query->paramByName(QStringLiteral("PESQUISA")).setAsString(texto);
    reabre();
    if (referencia_ && Query->recordCount() == 1)
        B_OK->click();
    else if (Query->recordCount() > 1)
        Query->first();
}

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

void PesquisaPalavra::B_SairClick()
{
    close();
}

void PesquisaPalavra::B_SairClick2()
{
    close();
}

TF_PesquisaGlobal2::TF_PesquisaGlobal2(QWidget *parent)
    : PesquisaPalavra(QStringLiteral("F_PesquisaGlobal2"),
                      {QStringLiteral("Contendo"), QStringLiteral("Iniciado"), QStringLiteral("Finalizado"),
                       QStringLiteral("="), QStringLiteral("<"), QStringLiteral("<="), QStringLiteral(">"),
                       QStringLiteral(">="), QStringLiteral("<>")},
                      false, parent)
{
}

kv::Variant TF_PesquisaGlobal2::Open(const QString &sql, int resultField, int defaultField, int defaultOperator,
                                     pgStyle style)
{
    return abre(sql, resultField, defaultField, defaultOperator, style, QString());
}

TF_PesquisaGlobal5::TF_PesquisaGlobal5(QWidget *parent)
    : PesquisaPalavra(QStringLiteral("F_PesquisaGlobal5"),
                      {QStringLiteral("Iniciado"), QStringLiteral("Finalizado"), QStringLiteral("Contendo"),
                       QStringLiteral("="), QStringLiteral("<"), QStringLiteral("<="), QStringLiteral(">"),
                       QStringLiteral(">="), QStringLiteral("<>")},
                      true, parent)
{
}

kv::Variant TF_PesquisaGlobal5::Open(const QString &sql, int resultField, int defaultField, int defaultOperator,
                                     pgStyle style, const QString &orderField)
{
    return abre(sql, resultField, defaultField, defaultOperator, style, orderField);
}
