/*
 * Runs the editor window for one company's row of sales parameters, on top of the base detail
 * form. The constructor makes the queries and empty pages and hands the engine a table per page,
 * from which a page's controls are built when it is first seen or needed. Showing the window
 * replays showSequence_: a step acts at once on a built page and otherwise waits in aoConstruir_
 * until abaConstruida() runs it. Saving therefore builds the remaining pages first, so that
 * waiting steps have acted before the row is checked and written. Values are read from the row
 * through num() and text(), while controls are reached by name through the engine.
 */
#include "sales/sales_parameters/U_ParametrosVendaDetalhe.h"

#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/UiErrors.h"
#include "platform/ui/VerticalGrid.h"
#include "sales/sales_parameters/AbasParametrosVenda.h"
#include "sales/sales_parameters/RegrasParametros.h"
#include "sales/sales_parameters/SubDialogosParametrosVenda.h"
#include "sales/sales_parameters/U_ParametrosVenda.h"
#include "sales/shell/Conversoes.h"
#include "sales/shell/RotinasXE.h"
#include "sales/shell/U_Global_Library.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

// A QPointer, so it turns null by itself when the window is destroyed. The constructor points it
// at the newest editor before the engine and the sub-dialogs are made.
QPointer<TF_ParametrosVendaDetalhe> F_ParametrosVendaDetalhe;
QString vJaValidado = QStringLiteral("N");
QString vUsuarioValidado = QStringLiteral("N");
QString vExcecoesExpedicao;

namespace {

using kv::S;

// The object name matters as much as the SQL: reopen() and preSaveChecks() find these queries with
// findChild by that name. The query is only prepared here; whoever needs its rows opens it.
kv::Query *novaQuery(QObject *owner, const char *name, const QStringList &sql)
{
    auto *q = new kv::Query(QString::fromLatin1(TGlobal_Library::DatabaseName), owner);
    q->setObjectName(QString::fromLatin1(name));
    q->setSql(sql);
    q->setReadOnly(true);
    return q;
}

} // namespace

// A function-local static, filled on the first call and shared by all editors. It is a vector so
// that FormCreate() makes the dialogs in list order, and it is returned by reference, so a change
// to it affects editors created afterwards.
std::vector<std::pair<QString, TF_ParametrosVendaDetalhe::SubDialogFactory>> &
TF_ParametrosVendaDetalhe::subDialogFactories()
{
    static std::vector<std::pair<QString, SubDialogFactory>> factories = sales::subdialogos::fabricasDoEditor();
    return factories;
}

// Kept apart from the list above because nothing here is created with the window: novoSubDialog()
// looks a factory up by name and calls it when a dialog is wanted.
std::map<QString, TF_ParametrosVendaDetalhe::SubDialogFactory> &TF_ParametrosVendaDetalhe::oneUseDialogFactories()
{
    static std::map<QString, SubDialogFactory> factories = sales::subdialogos::fabricasDeUmUso();
    return factories;
}

// The order of construction matters. The pages must exist before the engine gets their tables, the
// engine before the show sequence refers to it, and FormCreate() comes last because the sub-dialog
// factories receive this window and may use what is built above.
TF_ParametrosVendaDetalhe::TF_ParametrosVendaDetalhe(QWidget *parent) : TCF_DetailGridXE(parent)
{
    setObjectName(S("F_ParametrosVendaDetalhe"));
    setWindowTitle(S("Detalhes Parâmetros Módulo de Vendas"));
    resize(kTamanho);
    F_ParametrosVendaDetalhe = this;

    // Offers just the companies for which PERMISSAO_EMPRESA returns 1. The label puts the code in
    // front of the name; to_char with '09' pads to two digits and keeps a place for the sign, so
    // code 7 reads "( 07) NAME".
    Q_Empresa = novaQuery(this, "Q_Empresa",
                          {S("select codigo_empresa,"), S("       razao_social nome,"),
                           S("       '('||to_char(codigo_empresa,'09')||') '||razao_social razao_social"),
                           S("from KARVO_FIS.EMPRESA"), S("where KARVO.PERMISSAO_EMPRESA(CODIGO_EMPRESA) = 1"),
                           S("order by razao_social")});
    Q_PermissaoUsuario =
        novaQuery(this, "Q_PermissaoUsuario", {S("SELECT * FROM KARVO_RH.FUNCIONARIO WHERE USERNAME = USER")});
    // Opened by the show sequence once the row's company is known, because the parameter has no
    // value before that.
    Q_Parametros = novaQuery(this, "Q_Parametros",
                             {S("SELECT * FROM KARVO_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA")});
    Q_PermiteCamara = novaQuery(this, "Q_PermiteCamara",
                                {S("SELECT PERMITE_ENDERECAR_CAMARA FROM KARVO_PCP.PARAMETRO_BALANCA"),
                                 S("WHERE ESTACAO = :P_ESTACAO AND CODIGO_EMPRESA = :CODIGO_EMPRESA")});
    Q_ExcecoesExpedicao = novaQuery(this, "Q_ExcecoesExpedicao", {});
    // This query and Qr_ProdutoPredominante are open just while the "Faturamento" page is in
    // front; PageControl1Change() closes and opens them.
    Qr_TipoCarga = novaQuery(this, "Qr_TipoCarga", {S("SELECT * FROM karvo_fis.v_tipo_carga")});
    Qr_ProdutoPredominante =
        novaQuery(this, "Qr_ProdutoPredominante",
                  {S("SELECT codigo_produto \"Código\", descricao \"Descrição\", sequencial_produto"),
                   S("FROM karvo_ven.v_produto WHERE ativo = 'D'")});

    Panel4 = new kv::Panel(this, S("Panel4"));
    auto *top = new QHBoxLayout(Panel4);
    Label_Empresa = new QLabel(S("Empresa"), Panel4);
    DBLookupComboBox1 = new kv::DbLookupCombo(Panel4, S("DBLookupComboBox1"));
    // The combo shows RAZAO_SOCIAL, which in Q_Empresa is the composed label, and stores
    // CODIGO_EMPRESA.
    DBLookupComboBox1->setListSource(Q_Empresa, S("CODIGO_EMPRESA"), S("RAZAO_SOCIAL"));
    top->addWidget(Label_Empresa);
    top->addWidget(DBLookupComboBox1, 1);
    body()->addWidget(Panel4);
    connect(DBLookupComboBox1, &kv::DbLookupCombo::closeUp, this,
            [this] { kv::runGuarded([this] { DBLookupComboBox1CloseUp(); }); });
    // Leaving the combo copies the company as closing its list does, so a choice made by keyboard
    // without opening the list reaches the row too.
    DBLookupComboBox1->setOnExit([this] { DBLookupComboBox1CloseUp(); });

    PageControl1 = new kv::PageControl(this, S("PageControl1"));
    body()->addWidget(PageControl1, 1);
    // The order of these calls is the order of the tabs on screen. A page added here also needs an
    // entry in buildTabs(), or the engine has nothing to build on it.
    TabSheet2 = PageControl1->addPage(S("TabSheet2"), S("Parâmetros Gerais"));
    tabEstoqueCentralizado = PageControl1->addPage(S("tabEstoqueCentralizado"), S("Estoque"));
    TabSheet7 = PageControl1->addPage(S("TabSheet7"), S("Pedido"));
    TabSheet5 = PageControl1->addPage(S("TabSheet5"), S("Faturamento"));
    TabSheet6 = PageControl1->addPage(S("TabSheet6"), S("Frete"));
    TabSheetExp = PageControl1->addPage(S("TabSheetExp"), S("Expedição"));
    TabSheet15 = PageControl1->addPage(S("TabSheet15"), S("Recepção de Produtos"));
    TabSheet8 = PageControl1->addPage(S("TabSheet8"), S("ICMS"));
    TabSheet9 = PageControl1->addPage(S("TabSheet9"), S("Crédito e Cobrança"));
    TabSheet10 = PageControl1->addPage(S("TabSheet10"), S("Certificado Inspeção Sanitária"));
    TabSheet24 = PageControl1->addPage(S("TabSheet24"), S("Devolução Nota de Saída"));
    tabRoteirizacao = PageControl1->addPage(S("tabRoteirizacao"), S("Integração"));
    // Connected after the pages are added on purpose: inserting the first tab into a QTabWidget
    // already emits currentChanged, and the handler uses the engine, which is created further
    // down.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] {
        if (reemitindo_)
            return;
        QWidget *page = PageControl1->currentWidget();
        // Asked before ensureBuilt(), since afterwards the page counts as built and the first
        // visit could no longer be told from a later one.
        const bool nova = !engine->isBuilt(page);
        // The page is built before PageControl1Change() runs, because that method expands grid
        // rows and runs a routine belonging to the page.
        kv::runGuarded([this, page] {
            engine->ensureBuilt(page);
            PageControl1Change();
        });
        // What the tab built just now connected to the change of tab hears it too.
        if (nova) {
            // The repeated signal also comes back to this handler, where reemitindo_ makes it
            // return at once; without the flag the page change would be handled twice. The
            // rollback object clears the flag even if a slot throws. Slots connected before the
            // build hear the signal a second time.
            const QScopedValueRollback<bool> guarda(reemitindo_, true);
            emit PageControl1->currentChanged(PageControl1->currentIndex());
        }
    });

    // It stands behind the page control and searches as the warehouse button of "Parâmetros Gerais".
    SpeedButton23 = new kv::SpeedButton(S("SpeedButton23"), S("..."), QString(), this);
    SpeedButton23->hide();
    connect(SpeedButton23, &QAbstractButton::clicked, this,
            [this] { kv::runGuarded([this] { engine->runSearch(S("b_almoxarifado")); }); });

    engine = new kv::desc::Engine(this, sales::abas::servicos(*this), this);
    // Set before buildTabs(), so that no page can be built without abaConstruida() hearing of it.
    engine->onBuilt = [this](QWidget *page) { abaConstruida(page); };
    buildTabs();
    // Without the list form nothing is bound yet; FormShow() then binds the engine and the combo
    // to MainTable.
    if (F_ParametrosVenda) {
        engine->setRecord(F_ParametrosVenda->dsMainTable);
        DBLookupComboBox1->setDataSource(F_ParametrosVenda->dsMainTable, S("CODIGO_EMPRESA"));
    }
    // Stores the steps without running them; they read the row, which has to be current at each
    // show.
    buildShowSequence();

    // A failing step is reported and ends the sequence, as an error in a show handler does.
    // The toolbar's derived handlers.
    B_Novo->disconnect(this);
    // disconnect(this) drops every connection from the button to this window, including those the
    // base class made, so that one click does not run two handlers. It has to come before the
    // connects below, which it would remove as well.
    B_Grava->disconnect(this);
    connect(B_Novo, &QAbstractButton::clicked, this, [this] { kv::runGuarded([this] { B_NovoClick(); }); });
    connect(B_Grava, &QAbstractButton::clicked, this, [this] { kv::runGuarded([this] { B_GravaClick(); }); });
    OnShow = [this] { kv::runGuarded([this] { FormShow(); }); };
    OnActivate = [this] { FormActivate(); };
    OnClose = [this] { return FormClose(); };
    // "Sim" in the close question saves as "&Grava" does.
    saveOnClose = [this] { gravaComObservacao(); };
    // The observation query is looked up when the save happens, not now, so a list form that is
    // absent at that moment simply means there is nothing to post.
    beforeCommit = [this] {
        if (kv::Query *obs = observacao(); obs && obs->isEditing())
            obs->post();
    };
    FormCreate();
}

TF_ParametrosVendaDetalhe::~TF_ParametrosVendaDetalhe()
{
    FormDestroy();
}

// Sizes the window and moves it so that its frame lies inside the given screen area. It measures
// the controls of the pages, so the result depends on which pages have been built so far.
void TF_ParametrosVendaDetalhe::ajustaATela(const QRect &disponivel)
{
    // The frame the window manager draws around the window (none before the first show).
    const QRect moldura = frameGeometry();
    const QRect janela = geometry();
    // Thickness of the frame on each side: with the client area starting at x = 108 and the frame
    // at x = 100, the left border is 8.
    const QMargins bordas(janela.left() - moldura.left(), janela.top() - moldura.top(),
                          moldura.right() - janela.right(), moldura.bottom() - janela.bottom());
    // resize() and geometry() speak of the client area while the screen limit applies to the
    // frame, so the borders are taken off the limit first.
    const QRect area = disponivel.marginsRemoved(bordas);
    // Wider than kTamanho when a built tab's controls cannot be narrower and the screen has
    // room: then no tab scrolls sideways. What the window puts around a page's view is
    // measured on the page in view (a hidden page's view keeps a stale size), without the
    // scroll bar it shows now; every page gets room for one.
    QSize tamanho = kTamanho;
    QScrollArea *vista = engine->scrollArea(PageControl1->currentWidget());
    // Without a visible view there is nothing reliable to measure, and the size stays at kTamanho.
    if (vista && vista->isVisible()) {
        const QScrollBar *barraVista = vista->verticalScrollBar();
        // This moldura is a width, unlike the rectangle of the same name above. In a window 1000
        // wide with a viewport of 960 and a visible scroll bar of 15, it is 25; a page needing
        // 1100 with a bar of 15 then asks for 1100 + 25 + 15 = 1140.
        const int moldura = width() - vista->viewport()->width() - (barraVista->isVisible() ? barraVista->width() : 0);
        for (int i = 0; i < PageControl1->count(); ++i) {
            QScrollArea *rolagem = engine->scrollArea(PageControl1->widget(i));
            // A page without a scroll area or content yet has no minimum width to contribute.
            if (!rolagem || !rolagem->widget())
                continue;
            const int barra = rolagem->verticalScrollBar()->sizeHint().width();
            tamanho.setWidth(std::max(tamanho.width(), rolagem->widget()->minimumSizeHint().width() + moldura + barra));
        }
    }
    // The screen has the last word: a wanted width of 1140 in an area 1024 wide becomes 1024, and
    // the pages scroll sideways after all.
    resize(tamanho.boundedTo(area.size()));
    QRect g = geometry();
    // QRect::right() is left + width - 1, hence the + 1. In an area from 0 to 1023 a window 1000
    // wide can start at 24 at most, so a left edge of 200 becomes 24. The outer max comes last, so
    // if a minimum size keeps the window larger than the area, its top left corner still stays in
    // view.
    g.moveLeft(std::max(area.left(), std::min(g.left(), area.right() + 1 - g.width())));
    g.moveTop(std::max(area.top(), std::min(g.top(), area.bottom() + 1 - g.height())));
    // For a window, move() positions the frame, not the client area, so the borders are subtracted
    // again. Nothing is moved when the corner is already right.
    if (g.topLeft() != geometry().topLeft())
        move(g.topLeft() - QPoint(bordas.left(), bordas.top()));
}

// The fitting is repeated on each show event, since the window may have changed screens in
// between, and precedes the base class's handling so that the latter meets the final size.
void TF_ParametrosVendaDetalhe::showEvent(QShowEvent *event)
{
    if (QScreen *tela = screen())
        ajustaATela(tela->availableGeometry());
    TCF_DetailGridXE::showEvent(event);
}

void TF_ParametrosVendaDetalhe::buildTabs()
{
    using namespace sales::abas;
    // Pairs each page with the function that describes it. The functions are called with this
    // editor, so everything they refer to must already exist when buildTabs() runs.
    const std::pair<QWidget *, kv::desc::Tab (*)(TF_ParametrosVendaDetalhe &)> tabs[] = {
        {TabSheet2, parametrosGerais},
        {tabEstoqueCentralizado, estoque},
        {TabSheet7, pedido},
        {TabSheet5, faturamento},
        {TabSheet6, frete},
        {TabSheetExp, expedicao},
        {TabSheet15, recepcao},
        {TabSheet8, icms},
        {TabSheet9, creditoCobranca},
        {TabSheet10, certificado},
        {TabSheet24, devolucao},
        {tabRoteirizacao, integracao},
    };
    // Each tab's tables are made now (its routines, lists and names known); its
    // controls are built when the tab is first seen or one of them asked for.
    for (const auto &[page, make] : tabs)
        engine->addTab(page, make(*this));
}

// The dialogs are created once and kept for the life of the window. A factory may return null, in
// which case its name stays unregistered and subDialog() answers null for it.
void TF_ParametrosVendaDetalhe::FormCreate()
{
    TCF_DetailGridXE::FormCreate();
    for (const auto &[name, make] : subDialogFactories()) {
        QDialog *d = make(this);
        if (d)
            subDialogs_[name] = d;
    }
}

void TF_ParametrosVendaDetalhe::FormDestroy()
{
    // A dialog may already be gone, so each pointer is tested. deleteLater() is harmless for
    // dialogs that are children of this window: when the parent deletes them first, Qt discards
    // the pending deletion.
    for (auto &entry : subDialogs_)
        if (entry.second)
            entry.second->deleteLater();
    subDialogs_.clear();
}

// Gives the shared dialog, still owned by this window. The name is first translated by
// nomeRegistrado(); the result is null for an unknown name and also for a dialog destroyed in the
// meantime, so callers must test it.
QDialog *TF_ParametrosVendaDetalhe::subDialog(const QString &name) const
{
    const auto it = subDialogs_.find(sales::subdialogos::nomeRegistrado(name));
    return it == subDialogs_.end() ? nullptr : it->second.data();
}

// Makes a new dialog on each call, with this window as owner unless another is given. It is not
// entered in subDialogs_, so FormDestroy() does not delete it and its lifetime is a matter for the
// caller and the owner.
QDialog *TF_ParametrosVendaDetalhe::novoSubDialog(const QString &name, QWidget *owner)
{
    const auto &factories = oneUseDialogFactories();
    const auto it = factories.find(sales::subdialogos::nomeRegistrado(name));
    return it == factories.end() ? nullptr : it->second(owner ? owner : this);
}

QDialog *TF_ParametrosVendaDetalhe::subDialogParaGravar(const QString &name)
{
    // Comes first, so that an exception from it keeps the dialog from being handed out at all.
    exigeGravacao();
    return subDialog(name);
}

// --- helpers ---------------------------------------------------------------------------

kv::Dataset &TF_ParametrosVendaDetalhe::row() const
{
    // Turns a missing record into a kv::Error that runGuarded() can report, instead of a null
    // dereference. num() and text() go through here and so throw in the same case.
    if (!MainTable)
        throw kv::Error(S("O editor não tem registro."));
    return *MainTable;
}

// An unknown column and a null both give 0, which is why the many tests of the form num(...) == 1
// treat an unset switch as off. Where null and 0 differ in meaning, this method cannot tell them
// apart.
double TF_ParametrosVendaDetalhe::num(const QString &column) const
{
    // The value itself: its text carries the session's decimal separator ("0,5").
    const kv::Field *f = row().findField(column);
    return f && !f->isNull() ? f->asFloat() : 0;
}

// An unknown column gives an empty string, so a test with isEmpty() also holds for a column the
// row does not have.
QString TF_ParametrosVendaDetalhe::text(const QString &column) const
{
    const kv::Field *f = row().findField(column);
    return f ? f->asString() : QString();
}

// Not the opposite of isEdit(): with no record, or with a row that is merely being viewed, both
// are false.
bool TF_ParametrosVendaDetalhe::isNew() const
{
    return MainTable && MainTable->state() == kv::DatasetState::Insert;
}

bool TF_ParametrosVendaDetalhe::isEdit() const
{
    return MainTable && MainTable->state() == kv::DatasetState::Edit;
}

// Names of grid rows are tried before names of widgets, so a row wins if both exist. An unknown
// name is noted by the engine instead of raising an error, which lets the rest of a show step go
// on.
void TF_ParametrosVendaDetalhe::enable(const QString &name, bool on)
{
    if (kv::VerticalGridRow *r = engine->gridRow(name))
        r->setEnabled(on);
    else if (QWidget *w = engine->widget(name))
        kv::desc::Engine::setEditEnabled(w, on);
    else
        engine->noteMissing(name);
}

void TF_ParametrosVendaDetalhe::setVisibleByName(const QString &name, bool on)
{
    if (kv::VerticalGridRow *r = engine->gridRow(name))
        r->setVisible(on);
    else if (QWidget *w = engine->widget(name))
        w->setVisible(on);
    else
        engine->noteMissing(name);
}

// Just labels and buttons have a caption here; a widget of another kind is noted as missing even
// though it exists.
void TF_ParametrosVendaDetalhe::setCaptionByName(const QString &name, const QString &caption)
{
    QWidget *w = engine->widget(name);
    if (auto *l = qobject_cast<QLabel *>(w))
        l->setText(caption);
    else if (auto *b = qobject_cast<QAbstractButton *>(w))
        b->setText(caption);
    else
        engine->noteMissing(name);
}

void TF_ParametrosVendaDetalhe::showChecked(const QString &name, bool on)
{
    if (auto *b = qobject_cast<QAbstractButton *>(engine->widget(name))) {
        // setChecked() would emit toggled and set off whatever is connected to it. The box is
        // meant to mirror the row here, not to act as if the user had clicked it, so a caller must
        // refresh dependent controls itself.
        const QSignalBlocker block(b);
        b->setChecked(on);
    } else {
        engine->noteMissing(name);
    }
}

// A control that is not found is noted and counts as unchecked.
bool TF_ParametrosVendaDetalhe::isChecked(const QString &name) const
{
    auto *b = qobject_cast<QAbstractButton *>(engine->widget(name));
    if (!b)
        engine->noteMissing(name);
    return b && b->isChecked();
}

// Rereads a list by name. Those the engine knows as children are bound again before opening, so
// they follow the current row; for a query that just belongs to this window, such as
// Q_PermissaoUsuario, closing and opening is enough.
void TF_ParametrosVendaDetalhe::reopen(const QString &query)
{
    if (engine->child(query)) {
        engine->bindAndOpen(query);
        return;
    }
    if (auto *q = findChild<kv::Query *>(query)) {
        q->close();
        q->open();
        return;
    }
    engine->noteMissing(query);
}

// Pages are matched by their visible caption, letter for letter, so changing a caption in a tab's
// description means changing it in the callers too. A page control or caption not found is noted
// as, for instance, "PageControl4/Geral".
void TF_ParametrosVendaDetalhe::mostraPagina(const QString &pageControl, const QString &caption)
{
    auto *pc = engine->find<kv::PageControl>(pageControl);
    for (int i = 0; pc && i < pc->count(); ++i) {
        if (pc->tabText(i) == caption) {
            pc->setCurrentIndex(i);
            return;
        }
    }
    engine->noteMissing(pageControl + QLatin1Char('/') + caption);
}

// The query belongs to this window and is also registered with the engine under the same name, so
// both ways of looking it up lead to one object.
kv::Query *TF_ParametrosVendaDetalhe::novaLista(const char *name, const QStringList &sql)
{
    kv::Query *q = novaQuery(this, name, sql);
    engine->addList(QString::fromUtf8(name), q);
    return q;
}

void TF_ParametrosVendaDetalhe::activateTab(QWidget *page)
{
    PageControl1->setActivePage(page);
}

// The query belongs to the list form, not to this editor, and the result is null without that
// form; callers have to test it.
kv::Query *TF_ParametrosVendaDetalhe::observacao() const
{
    return F_ParametrosVenda ? F_ParametrosVenda->Q_ObservacaoBloqueioDevolucao : nullptr;
}

// --- show sequence -------------------------------------------------------------------------

std::vector<std::pair<const char *, QWidget *>> TF_ParametrosVendaDetalhe::listasDaAbertura() const
{
    // Child lists reopened by the show sequence, in its order, with their tabs.
    return {
        {"Q_AnaliseCredito", TabSheet9},          {"Q_PermissoesControleVida", TabSheet15},
        {"Q_Permissao_Agente", TabSheet2},        {"Q_Certificado_Inspecao", TabSheet10},
        {"Q_NFE_Contingencia", TabSheet5},        {"Q_Autorizacao_Download_XML", TabSheet5},
        {"QParametroUsuarioCobranca", TabSheet9}, {"Q_ExcecaoPorAgenteVendas", TabSheet7},
    };
}

void TF_ParametrosVendaDetalhe::FormShow()
{
    // Every control stands on the list form's row.
    if (MainTable && engine->record() != MainTable)
        engine->setRecord(MainTable);
    // Bound again just when the table has changed, which covers an editor built before the list
    // form had a row.
    if (DBLookupComboBox1->link().dataset() != MainTable)
        DBLookupComboBox1->setDataSource(MainTable, S("CODIGO_EMPRESA"));
    // The tab in view is built now; a tab built later gets what the sequence
    // sets on it when it is built.
    engine->ensureBuilt(PageControl1->currentWidget());
    // Steps still waiting from an earlier show may hold values of the previous row, so they are
    // dropped before this show queues its own.
    aoConstruir_.clear();
    // Must be set before the steps run: a step can cause a page to be built, and abaConstruida()
    // does nothing for the page while this is false.
    exibido_ = true;
    for (const ShowStep &step : showSequence_)
        step.run();
}

// Asking the engine for a control can build its page, so show steps pass through here to leave
// unseen pages unbuilt. A waiting closure runs long after its step has ended: it must capture
// local variables by value. What it reads with num() is the row at build time, while a captured
// value is the one from the show.
void TF_ParametrosVendaDetalhe::naAba(QWidget *page, std::function<void()> run)
{
    if (engine->isBuilt(page))
        run();
    else
        aoConstruir_[page].push_back(std::move(run));
}

void TF_ParametrosVendaDetalhe::abaConstruida(QWidget *page)
{
    // Before the first show there is no sequence to catch up with: FormShow() builds the page in
    // view and then runs the steps on it directly.
    if (!exibido_)
        return;
    // What the shown row sets on the page: its switches, then the steps of the
    // show sequence that wait for it, in their order.
    engine->applySwitches(page);
    // The list is taken out of the map and its entry erased before anything runs, so each step
    // runs once and no change a step makes to aoConstruir_ can touch the vector being walked.
    const std::vector<std::function<void()>> passos = std::move(aoConstruir_[page]);
    aoConstruir_.erase(page);
    for (const auto &passo : passos)
        passo();
    // The window keeps the size it opened with: a page built later scrolls in it.
}

// Each page built here goes through abaConstruida(), so once the window has been shown this also
// carries out the steps that were waiting.
void TF_ParametrosVendaDetalhe::constroiTodas()
{
    engine->buildAll();
}

// The steps run in list order and later ones rely on earlier ones: the general switches come first
// and the special cases correct them. A new step belongs after the one whose result it changes.
void TF_ParametrosVendaDetalhe::buildShowSequence()
{
    auto &e = *engine;
    // Captures the engine object itself and not something local to this function, so the copies
    // held by the steps remain valid after it returns.
    auto routine = [&e](const char *name) { e.runRoutine(S(name)); };
    // What a step sets on a tab not built yet waits for it (naAba).
    auto aba = [this](QWidget *page, std::function<void()> run) { naAba(page, std::move(run)); };
    showSequence_ = {
        {[this, routine, aba] {
            // The observation is read again at every show, so the editor does not start from rows
            // fetched for an earlier one.
            if (kv::Query *obs = observacao()) {
                obs->close();
                obs->open();
            }
            aba(TabSheet9, [this] { mostraPagina(S("pgCreditoCobranca"), S("Bloqueio / Desbloqueio Cliente")); });
            reopen(S("Q_PermissaoUsuario"));
            // It remembers the row's values (no control).
            routine("LembraTiposPreCadastro");
        }},
        {[this, aba] {
            aba(TabSheet9, [this] {
                // These boxes are set by hand from the row: 1 ticks them, while 0 or null leaves
                // them clear.
                showChecked(S("chkAtivarAcumulo"), num(S("PROCESSA_MAIOR_ACUMULO")) == 1);
                showChecked(S("chkAtivarBloqueioPorInadimplencia"), num(S("PROCESSA_BLOQUEIO_AUTOMATICO")) == 1);
                showChecked(S("chkAtivarBloqueioInatividade"), num(S("PROCESSA_BLOQUEIO_INATIVIDADE")) == 1);
            });
            aba(TabSheet7, [this] {
                // Puts the box to the right of its caption.
                if (QWidget *w = engine->widget(S("ckbValidarDataEntregaPedido")))
                    w->setLayoutDirection(Qt::RightToLeft);
            });
            // Every switch follows the shown row; the steps below refine what they handle by hand.
            // (A tab built later applies its own when it is built.)
            engine->applyAllSwitches();
        }},
        {[this, routine, aba] {
            aba(TabSheet5, [this, routine] {
                routine("VerificaTipoNF");
                enable(S("GroupBox17"), isChecked(S("DBCheckBox47")));
            });
            aba(TabSheet6, [this] { enable(S("GroupBox25"), isChecked(S("DBCheckBox57"))); });
        }},
        {[this] {
            activateTab(TabSheet2);
            if (isNew()) {
                FirstTabField = DBLookupComboBox1;
                // The company can be chosen just for a new row. In an existing one it is the key
                // by which Q_Parametros and Q_PermiteCamara are read.
                DBLookupComboBox1->setEnabled(true);
                // The session's company, unless it already has its row: then the user chooses.
                const kv::Variant empresa = RotinasXE::RetornaEmpresa();
                if (RotinasXE::BuscaValor(S("KARVO_VEN.PARAMETROS"), S("CODIGO_EMPRESA"), S("CODIGO_EMPRESA"),
                                          QString(), empresa)
                        .isNull())
                    row()[S("CODIGO_EMPRESA")].setValue(empresa);
                // Into the row as their controls would (their tabs may not be built yet).
                if (const kv::desc::FieldRow *c = engine->fieldRow(S("chkTabelaPrecoDescentralizada")))
                    sales::abas::poe(*this, c->column, c->values.size() == 2 ? c->values.at(0) : kv::Variant(1));
                // When the engine has no such field the column is left alone; otherwise a new row
                // starts with layout 1.
                if (const kv::desc::FieldRow *c = engine->fieldRow(S("cbxLayoutIntegracao")))
                    sales::abas::poe(*this, c->column, kv::Variant(1));
            } else {
                FirstTabField = engine->widget(S("DBEdit4")); // "Parâmetros Gerais", in view
                DBLookupComboBox1->setEnabled(false);
            }
        }},
        {[this, aba] {
            aba(TabSheet6, [this] { mostraPagina(S("PageControl2"), S("Entradas - CTRC")); });
            aba(TabSheetExp, [this] {
                setVisibleByName(S("cxDBVerticalGrid1UTILIZA_ETIQUETA_RAST"), text(S("TIPO_EXPEDICAO")) == S("B"));
            });
            vJaValidado = S("N");
        }},
        {[this] { TCF_DetailGridXE::FormShow(); }},
        {[this, aba] {
            reopen(S("Q_Empresa"));
            aba(tabRoteirizacao, [this] { reopen(S("Q_LayoutIntegracao")); });
            // The name is copied into the closure because the loop variable is gone by the time an
            // unbuilt page runs it; the pointer itself leads to a string literal, which lives as
            // long as the program.
            for (const auto &[name, page] : listasDaAbertura())
                aba(page, [this, name = name] { reopen(S(name)); });
            aba(TabSheetExp, [this] {
                reopen(S("Q_LayoutEtiqueta"));
                reopen(S("Q_LayoutEtiquetaClienteOsso"));
            });
            Q_Parametros->close();
            // A new row without a company sends 0 here, since num() turns null into 0.
            Q_Parametros->paramByName(S("CODIGO_EMPRESA")).setAsFloat(num(S("CODIGO_EMPRESA")));
            Q_Parametros->open();
        }},
        {[this, routine, aba] {
            aba(TabSheet9, [this] {
                const bool outros = num(S("BO_PERMITE_OUTROS_EXCLUIR")) == 1;
                enable(S("btn_Add_Usuario"), outros);
                enable(S("btn_Del_Usuario"), outros);
                showChecked(S("DBCheckBox4"), num(S("BLOQUEIO_CLIENTE_ALTERA")) == 1);
            });
            aba(TabSheet24, [this] { engine->applySwitch(S("DBCheckBox16")); });
            aba(TabSheet5, [routine] { routine("HabilitaContaEspecPadrao"); });
        }},
        {[this, routine, aba] {
            bool ok = false;
            // Text that is empty or not a number counts as 0. The checks below ask for exactly 1
            // while the captions ask for anything but 0, so a setting of 2 would show "Conta
            // Contábil" without running the account checks.
            plano_contas_unificado = RotinasXE::RetornaConfig(S("plano_contas_unificado")).toString().toInt(&ok);
            if (!ok)
                plano_contas_unificado = 0;
            if (isEdit() && plano_contas_unificado == 1)
                aba(TabSheet8, [routine] {
                    routine("verifica_conta_contabil");
                    routine("verifica_conta_contabil_st_antecipado");
                });
            const bool conta = plano_contas_unificado != 0;
            aba(TabSheet6, [this, conta] {
                setCaptionByName(S("Label35"), conta ? S("Conta Contábil") : S("Empenho"));
                setCaptionByName(S("Label65"),
                                 conta ? S("Conta Contábil Dentro do Estado") : S("Empenho Dentro do Estado"));
                setCaptionByName(S("Label66"),
                                 conta ? S("Conta Contábil Fora do Estado") : S("Empenho Fora do Estado"));
            });
            aba(TabSheet8,
                [this, conta] { setCaptionByName(S("Label18"), conta ? S("Conta Contábil") : S("Empenho")); });
        }},
        {[this, aba] {
            const bool st = RotinasXE::RetornaConfig(S("utiliza_icms_st_antecipado")).toString() == S("1");
            aba(TabSheet8, [this, st] { setVisibleByName(S("GroupBox20"), st); });
        }},
        {[this, routine, aba] {
            aba(TabSheet5, [this] { engine->applySwitch(S("DBCheckBox37")); });
            aba(TabSheet15, [routine] {
                routine("HabilitaPalletRecepcao");
                routine("HabilitaAlmoxarifadoPadraoRecepcao");
            });
        }},
        {[this, aba] {
            aba(TabSheet5, [this] {
                // A value of 1 switches the group off; other values leave it as the earlier steps
                // set it.
                if (num(S("IDENTIFICACAO_AMBIENTE_NFE")) == 1)
                    enable(S("cxDBRadioGroup1"), false);
                if (num(S("TIPO_EMISSOR")) == 1)
                    enable(S("cxDBRadioGroup4"), false);
            });
            aba(TabSheet9, [this] {
                setVisibleByName(S("DBChkValidarExistenciaTitulosVencidos"), num(S("DESBLOQUEIO_REDE")) == 1);
            });
        }},
        {[this, aba] {
            aba(TabSheet5, [this] {
                mostraPagina(S("PageControl4"), S("Espécie / Série Notas Fiscais"));
                mostraPagina(S("PageControl5"), S("Geral"));
            });
        }},
        {[this, aba] {
            aba(TabSheet5, [this] {
                // Both conditions are needed: with the column at 1 but DBCheckBox63 clear, all the
                // controls below are off.
                const bool on = num(S("GERA_ESTOQUE_IMPORTACAO_NOTA")) == 1 && isChecked(S("DBCheckBox63"));
                // The two edits are handled apart from the other controls because they take the
                // menu colour when off, which enable() has no way to pass on.
                for (const char *name : {"DBEdit93", "DBEdit94"})
                    if (QWidget *w = engine->widget(S(name)))
                        kv::desc::Engine::setEditEnabled(w, on, kv::desc::OffColour::Menu);
                for (const char *name : {"SpeedButton42", "SpeedButton43", "pnlEtqOV", "cxGrid1"})
                    enable(S(name), on);
            });
        }},
        {[this, routine, aba] {
            aba(TabSheet24, [this] { HabilitaCodigosCancelamento(); });
            aba(TabSheet8, [this] {
                setVisibleByName(S("Label106"), isChecked(S("DBCheckBox68")));
                setVisibleByName(S("DBEdit98"), isChecked(S("DBCheckBox68")));
            });
            aba(TabSheet15, [routine] { routine("chbFormaDevolucaoClick"); });
            aba(TabSheet8, [this] {
                // DBcheckIncluiICMSAntecipado has to be enabled as well as ticked: when it is
                // ticked but disabled, DBCheckBox68 stays off.
                QWidget *icms = engine->widget(S("DBcheckIncluiICMSAntecipado"));
                enable(S("DBCheckBox68"), icms && icms->isEnabled() && isChecked(S("DBcheckIncluiICMSAntecipado")));
            });
        }},
        {[this, routine, aba] {
            if (isEdit())
                aba(TabSheet5, [routine] { routine("habilitaQuantidadeDiasPendentes"); });
        }},
        {[this, routine, aba] {
            aba(tabRoteirizacao, [routine] { routine("cbxLayoutIntegracaoCloseUp"); });
            // Taken at the time of the show and copied into the closure, so a page built later
            // still follows the state the row was opened in.
            const bool edit = isEdit();
            aba(TabSheet5, [routine, edit] {
                routine("chkRetencaoICMSFreteClick");
                if (edit)
                    routine("HabilitaCotaFaturamentoDias");
            });
        }},
        {[this, routine, aba] {
            aba(tabRoteirizacao, [this] {
                reopen(S("Q_TipoMonitoramento"));
                reopen(S("Q_LayoutIntegracaoMonitoramento"));
            });
            aba(TabSheet9, [routine] { routine("HabilitaJobNotificacao"); });
            aba(TabSheet5, [this] {
                for (const char *name : {"Q_ModalidadePadrao", "Q_ModalidadeFrete"})
                    reopen(S(name));
            });
            aba(TabSheet2, [this] {
                for (const char *name : {"Q_CancelamentoRomaneio", "Q_RemocaoPedido"})
                    reopen(S(name));
            });
        }},
        {[this, routine, aba] {
            aba(TabSheet7, [this, routine] {
                engine->applySwitch(S("chkCancelarAutPedidos"));
                routine("HabilitaValidacaoDataEntrega");
                mostraPagina(S("pgPedidos"), S("Pedido WEB"));
            });
            aba(tabRoteirizacao, [routine] { routine("HabilitaIntegracaoSafeTrace"); });
            aba(TabSheet9, [routine] { routine("HabilitaPontualidade"); });
            aba(TabSheet6, [routine] { routine("HabilitaDespesaTaxaEntrega"); });
        }},
        {[this, aba] {
            aba(TabSheet2, [this] {
                if (auto *pc = engine->find<kv::PageControl>(S("PGC_Bottom"))) {
                    pc->setCurrentIndex(0);
                    // Rounds up: a height of 401 gives 201, and each group then asks for at least
                    // 161. In a very low page control, say 60, half - 40 would be -10, which the
                    // max turns into 0.
                    const int half = (pc->height() + 1) / 2;
                    for (const char *name : {"GBX_CancelRomaneio", "GBX_RemocaoPedidos"})
                        if (QWidget *g = engine->widget(S(name)))
                            g->setMinimumHeight(std::max(0, half - 40));
                }
            });
        }},
        {[this, routine, aba] {
            aba(TabSheet7, [this, routine] {
                routine("HabilitaHorarioPedidos");
                reopen(S("Q_ExcecoesUsuarioPedidos"));
                reopen(S("Q_ExcecoesUsuarioDataEntrega"));
                routine("HabilitaAutoTextoLiberacaoPreco");
            });
        }},
        {[this, aba] {
            aba(TabSheet5, [this] {
                const bool on = isChecked(S("cxRetornoAutomatico"));
                enable(S("edtDestinoRecep"), on);
                enable(S("btnDestino"), on);
            });
        }},
        {[this] {
            nomeTerminal = RotinasXE::NomeEstacaoCliente();
            Q_PermiteCamara->close();
            Q_PermiteCamara->paramByName(S("P_ESTACAO")).setAsString(nomeTerminal);
            Q_PermiteCamara->paramByName(S("CODIGO_EMPRESA")).setAsFloat(num(S("CODIGO_EMPRESA")));
            Q_PermiteCamara->open();
            // No row for this station and company means 0; otherwise the first and only selected
            // column is taken.
            permite_enderecar_camara = Q_PermiteCamara->isEmpty() ? 0 : Q_PermiteCamara->field(0)->asInteger();
        }},
        {[this, aba] {
            aba(TabSheet5, [this] { showChecked(S("cxRetornoAutomatico"), num(S("REALIZA_RECEPCAO_AUTO")) == 1); });
        }},
        {[this, routine, aba] {
            aba(TabSheet7, [this, routine] {
                routine("HabilitaTipoValidacaoData");
                routine("HabilitaUsuariosFormaExpedicao");
                reopen(S("Q_UsuarioFormaExpedicao"));
            });
            aba(TabSheet5, [routine] { routine("HabilitaDataInicioControleFat"); });
            aba(TabSheetExp, [routine] { routine("HabilitaDesabilitaSubNiveisExpedicao"); });
            aba(TabSheet15, [routine] { routine("HabilitaBloqueioDevolucao"); });
        }},
        {[this, aba] {
            aba(TabSheetExp, [this] {
                for (const char *name : {"Q_AutoTexto", "Q_TipoMovimentacao", "Q_Camaras", "Q_Layout"})
                    reopen(S(name));
            });
            // The query is created without SQL, and opening it then would make no sense, so the
            // block is skipped until a statement has been set. Without a result row
            // vExcecoesExpedicao keeps the text it had.
            if (!Q_ExcecoesExpedicao->sql().isEmpty()) {
                Q_ExcecoesExpedicao->close();
                Q_ExcecoesExpedicao->paramByName(S("CODIGO_EMPRESA")).setAsInteger(int(num(S("CODIGO_EMPRESA"))));
                Q_ExcecoesExpedicao->open();
                if (!Q_ExcecoesExpedicao->isEmpty())
                    vExcecoesExpedicao = (*Q_ExcecoesExpedicao)[S("excecoes")].asString();
            }
        }},
        {[this, routine, aba] {
            aba(tabRoteirizacao, [routine] { routine("HabilitaIntegracaoMultiCTe"); });
            aba(TabSheetExp, [this] {
                // Not every grid row has a button editor, so both the row and its editor are
                // tested; when either is absent the step passes over it silently.
                if (auto *r = engine->gridRow(S("VG_EXCECOES")); r && r->buttonEdit())
                    r->buttonEdit()->setButtonEnabled(num(S("CONFIRMA_PESO_EXPEDICAO_TENDAL")) == 1);
                for (const char *name : {"VG_ESTACOES_TRABALHO_CAIXARIA", "VG_ESTACOES_TRABALHO_CARNE_OSSO"})
                    if (auto *r = engine->gridRow(S(name)); r && r->buttonEdit())
                        r->buttonEdit()->setButtonEnabled(num(S("PERMISSAO_ESTACAO_EXPEDICAO")) == 1);
            });
        }},
        {[this, aba] {
            aba(TabSheet9, [this] {
                showChecked(S("chkAtivarBloqueioPorInadimplencia"), num(S("PROCESSA_BLOQUEIO_AUTOMATICO")) == 1);
                showChecked(S("chkAtivarBloqueioInatividade"), num(S("PROCESSA_BLOQUEIO_INATIVIDADE")) == 1);
                // Run explicitly because showChecked() blocks the signals through which a change
                // to the boxes could have triggered it.
                engine->runRoutine(S("HabilitaBloqueios"));
            });
        }},
        {[this] {
            // Starting values for a new row alone; an existing row keeps what was saved. They go
            // straight into the row, so they are there even if the pages that show them are never
            // opened.
            if (!isNew())
                return;
            row()[S("PREFIXO_DOCUMENTO_FUNDEINFRA")].setValue(kv::Variant(S("FUNDEINFRA / ")));
            row()[S("DIAS_VENCIMENTO_FUNDEINFRA")].setValue(kv::Variant(20));
            row()[S("VENCIMENTO_PROX_MES_FUNDEINFRA")].setValue(kv::Variant(1));
            row()[S("RECOLHIMENTO_FUNDEINFRA")].setValue(kv::Variant(S("A")));
        }},
        {[this] { vValidaObjetoCustoDaContaContabil = true; }},
    };
}

// Opens each code for typing just while it is empty, together with its search button. An edit
// holding "12" is locked along with its button; an empty one unlocks both. The decision rests on
// the edit's text, so the page must be built and bound to the row first. When an edit is missing,
// its button is left as it was.
void TF_ParametrosVendaDetalhe::HabilitaCodigosCancelamento()
{
    const std::pair<const char *, const char *> codes[] = {
        {"DBEdit95", "SpeedButton44"}, {"DBEdit96", "b_OcorrenciaPagar"}, {"DBEdit97", "b_EspeciedebitoComissao"}};
    for (const auto &[editName, buttonName] : codes) {
        auto *edit = engine->find<QLineEdit>(S(editName));
        if (!edit) {
            engine->noteMissing(S(editName));
            continue;
        }
        const bool open = edit->text().isEmpty();
        kv::desc::Engine::setEditEnabled(edit, open);
        enable(S(buttonName), open);
    }
}

// --- toolbar, tabs, picker -------------------------------------------------------------------

void TF_ParametrosVendaDetalhe::B_NovoClick()
{
    exigeGravacao();
    // The calls after the base handler reach into the cancellation and "Expedição" pages. Building
    // everything now also uses up the waiting steps, which would otherwise run later against the
    // new row.
    constroiTodas();
    // Codes typed but not yet looked up are settled while the old row is still current.
    engine->runPendingLookups();
    TCF_DetailGridXE::B_NovoClick();
    HabilitaCodigosCancelamento();
    engine->runRoutine(S("HabilitaDesabilitaSubNiveisExpedicao"));
    // Comes after the base handler so that it is written to the row that handler leaves current.
    row()[S("RECOLHIMENTO_FUNDEINFRA")].setValue(kv::Variant(S("A")));
}

QString TF_ParametrosVendaDetalhe::mensagemEtiquetaCliente()
{
    return S("O parâmetro \"Forma Impressão\" do Grupo \"Imprimir Etiqueta de Identificação do Cliente a cada caixa "
             "Expedida\" \rfoi marcado como Imprime Por Produto ou Por Usuário, mas não foi informado o layout da "
             "etiqueta. Por favor verifique!");
}

// Any mode other than "N", an empty one included, requires a layout.
bool TF_ParametrosVendaDetalhe::etiquetaClienteSemLayout() const
{
    return text(S("IMPRIME_ETQ_CLIENTE_EXPEDICAO")) != S("N") && text(S("LAYOUT_ETQ_CLIENTE_EXPEDICAO")).isEmpty();
}

void TF_ParametrosVendaDetalhe::mostraEtiquetaCliente()
{
    kv::dialogs().warning(mensagemEtiquetaCliente());
    activateTab(TabSheetExp);
    auto *grid = engine->find<kv::VerticalGrid>(S("cxDBVerticalGrid1"));
    // Runs after the page has been brought to the front, because a grid on a hidden page is not
    // visible and would be skipped.
    if (grid && grid->isEnabled() && grid->isVisible())
        grid->setFocusedRow(grid->rowOfField(S("LAYOUT_ETQ_CLIENTE_EXPEDICAO")));
}

// Stops at the first failed rule, after telling the user, and returns false. It reads controls as
// well as the row, so all pages must be built and pending lookups done beforehand, as
// gravaComObservacao() sees to.
bool TF_ParametrosVendaDetalhe::preSaveChecks()
{
    auto refuse = [](const QString &message, QWidget *focus = nullptr) {
        kv::dialogs().warning(message);
        sales::parametros::levaAoControle(focus);
        return false;
    };
    // A null category reads as 0 and is refused too. Focus goes to the first one lacking: with
    // categories 5 and 0 it is the complementary field, with 0 and 0 the main one.
    if (isChecked(S("ckbAtivarIntegracaoMultiCTe"))
        && (num(S("MULTICTE_CATEGORIA")) <= 0 || num(S("MULTICTE_COMP_CATEGORIA")) <= 0))
        return refuse(S("Ao marcar o parâmetro \"Ativar Integração Multi CTe\" é obrigatório informar os campos "
                        "\"Categoria CTe\" e \"Categoria CTe Complementar\"."),
                      engine->widget(num(S("MULTICTE_CATEGORIA")) <= 0 ? S("dbeCategoriaCTe")
                                                                       : S("dbeCategoriaCTeComplementar")));
    // Just kv::Abort counts as a refusal here; any other exception from the routine passes on to
    // the caller.
    if (engine->hasRoutine(S("VerificaContasFundeinfraMultiCTe"))) {
        // The account checks of Fundeinfra and Multi CT-e raise Abort after their message.
        try {
            engine->runRoutine(S("VerificaContasFundeinfraMultiCTe"));
        } catch (const kv::Abort &) {
            return false;
        }
    }
    // The largest accumulation's hour is asked only while its process is on.
    if (auto *hora = engine->find<QLineEdit>(S("edtHrExec"));
        hora && num(S("PROCESSA_MAIOR_ACUMULO")) == 1 && QString(hora->text()).remove(u':').trimmed().isEmpty()) {
        // An hour left blank may still hold its separator: "  :  " is empty once the colon and the
        // spaces are removed, whereas "08:30" leaves "0830".
        kv::dialogs().warning(S("Informe uma hora no campo \"Horário Execução\" do Maior Acúmulo (CISP), aba "
                                "\"Crédito e Cobrança\" / \"Maior Acúmulo (CISP) / Maior Exposição Cliente\"."));
        sales::parametros::levaAoControle(hora);
        return false;
    }
    // Posts an edit still open in this list. The checks that follow can still refuse the save, and
    // in that case the list stays posted.
    if (auto *q = findChild<kv::Query *>(S("Q_GeraSaidaEstoque")); q && q->isEditing())
        q->post();
    if (etiquetaClienteSemLayout()) {
        mostraEtiquetaCliente();
        return false;
    }
    if (num(S("UTILIZA_AREA_SEPARACAO")) == 1 && text(S("ID_CAMARA_SEPARACAO")).isEmpty()) {
        kv::dialogs().warning(S("Ao marcar o parâmetro \"Utiliza Área de Separação\" é obrigatório informar o campo "
                                "\"Câmara\"."));
        activateTab(TabSheetExp);
        return false;
    }
    return true;
}

// The one path for saving, shared by the save button and the "Sim" of the close question. The
// order is fixed: finish the pages and lookups, check, post the child lists, run the exit
// handlers, then write the row.
void TF_ParametrosVendaDetalhe::gravaComObservacao()
{
    exigeGravacao();
    // What is saved is what every tab's show steps leave in the row.
    constroiTodas();
    // A code typed into an edit the focus never left is looked up as leaving it would.
    engine->runPendingLookups();
    // The user has already seen the reason, so the exception carries no message; it ends the save
    // before any child list below is posted.
    if (!preSaveChecks())
        throw kv::Abort();
    engine->postOnSaveChildren();
    ExecutaOnExit();
    // The observation is written by beforeCommit, in the row's transaction; a
    // failed save leaves it in edit as the row is.
    kv::Query *obs = observacao();
    // Whether the observation was in edit is recorded now, before Grava() lets beforeCommit post
    // it. If Grava() throws, the guard puts the query back into edit, provided it is still open
    // and not already editing.
    auto voltaAEditar = qScopeGuard([obs, obsEditando = obs && obs->isEditing()] {
        if (obsEditando && obs->active() && !obs->isEditing())
            obs->edit();
    });
    Grava();
    // Reached just when Grava() returned normally; after a successful save the observation stays
    // posted.
    voltaAEditar.dismiss();
}

void TF_ParametrosVendaDetalhe::B_GravaClick()
{
    gravaComObservacao();
    // Not reached when saving throws, so a refused or failed save leaves the window open with its
    // data.
    close();
}

void TF_ParametrosVendaDetalhe::fechaListas()
{
    // While the page is unbuilt the show sequence has not opened its list, so there is nothing to
    // close. Open edits are cancelled first and thereby discarded.
    if (kv::Query *q = engine->isBuilt(TabSheet9) ? engine->child(S("Q_AnaliseCredito")) : nullptr) {
        if (q->isEditing())
            q->cancel();
        q->close();
    }
    if (kv::Query *obs = observacao()) {
        if (obs->isEditing())
            obs->cancel();
        obs->close();
    }
}

// Returning false keeps the window open. The pages are completed first just when the row is in
// edit and updates are allowed; otherwise there are no changes to ask about and the work is saved.
bool TF_ParametrosVendaDetalhe::FormClose()
{
    if (MainTable && !NO_Update && MainTable->isEditing()) {
        // Whether anything changed is asked of the row every tab's show steps leave.
        constroiTodas();
        engine->runPendingLookups();
    }
    if (!TCF_DetailGridXE::FormClose())
        return false;
    // Comes after the base class has agreed to close, so a user who answers by staying keeps the
    // lists and any observation being typed.
    fechaListas();
    return true;
}

void TF_ParametrosVendaDetalhe::PageControl1Change()
{
    // Both are closed at every change of page and opened again for "Faturamento" alone, so each
    // visit reads fresh rows and no other page keeps them open.
    Qr_TipoCarga->close();
    Qr_ProdutoPredominante->close();
    QWidget *page = PageControl1->activePage();
    if (page == TabSheet5) {
        Qr_TipoCarga->open();
        Qr_ProdutoPredominante->open();
        for (const char *name : {"DBVerticalGrid_FaturamentoCategoryRow1", "DBVerticalGrid_FaturamentoCategoryRow2"})
            if (kv::VerticalGridRow *r = engine->gridRow(S(name)))
                r->setExpanded(true);
    } else if (page == TabSheetExp) {
        engine->runRoutine(S("btnExpandirExpedicaoClick"));
    }
}

// Copies the chosen company into the row. The code comes from the current record of Q_Empresa, so
// that query must be open and not empty; a row that is not being edited is left untouched, which
// makes it possible to call this on merely leaving the combo.
void TF_ParametrosVendaDetalhe::DBLookupComboBox1CloseUp()
{
    if (!MainTable || !Q_Empresa->active() || Q_Empresa->isEmpty() || !MainTable->isEditing())
        return;
    row()[S("CODIGO_EMPRESA")].setValue((*Q_Empresa)[S("CODIGO_EMPRESA")].value());
}
