// "Carga Inicial" of the route form: the master data a route planner needs
// before the first orders, sent as files (Pathfind, Roadnet) or, for Ravex,
// through the trip-monitoring form. Products go by the (family, group) pairs
// the user ticked, vehicles by code, customers by the customer period.
#include "routing/route_planning/CargaInicial.h"

#include "platform/core/Cleanup.h"
#include "platform/core/Error.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/GridView.h"
#include "platform/ui/Progress.h"
#include "routing/route_planning/ArquivoRemessa.h"
#include "routing/route_planning/ArquivoRoteirizador.h"
#include "routing/route_planning/ConsultasRemessa.h"
#include "routing/route_planning/ContextoRota.h"
#include "routing/route_planning/MontagemRota.h"
#include "routing/route_planning/U_ExportacaoPathFindClientes.h"
#include "routing/route_planning/U_ExportacaoPathFindProdutos.h"
#include "routing/route_planning/U_ExportacaoPathFindVeiculos.h"
#include "routing/route_planning/U_ExportacaoRoadnetClientes.h"
#include "routing/route_planning/U_ExportacaoRoadnetProdutos.h"
#include "routing/trip_monitoring/U_IntegracaoMonitoramentoViagens.h"
#include "routing/shell/Aplicacao.h"
#include "routing/shell/Rotinas.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QScopeGuard>

#include <algorithm>

namespace routing::roteirizacao {

namespace {

// Builds and drives the tab that sends products, vehicles and customers to the company's route
// planner. Controls are made on first use by aba(), and the product and vehicle lists open when
// their page is shown. Ticks live in the SELECIONADO column of the open lists. Before a load they
// are copied into the shared key lists (2 for vehicles, 3 and 4 for products), so these must be
// filled right before the file is made. Customers have no ticks: the two dates on the page are
// bound to their query. The layout in the context chooses the visible pages and the routine that
// sends the data.
const QString kSelecionado = QStringLiteral("SELECIONADO");

// Looks at the current row, so the caller must have moved to it. Null or empty counts as not
// ticked, and the comparison is by number, so a column delivered as 1 or 1.0 gives the same
// answer.
bool marcado(const kv::Dataset &d)
{
    const kv::Variant v = d.fieldByName(kSelecionado)->value();
    return !v.isNullOrEmpty() && v.toDouble() == 1;
}

// Puts the current row of a list back where it was when the guard ends, also
// after a failure.
auto restauraLinha(kv::Query *lista)
{
    // -1 stands for a list that was closed at the start; the guard then leaves the row alone.
    const int linha = lista->active() ? lista->recNo() : -1;
    return qScopeGuard([lista, linha] {
        // The list may have been closed or read again meanwhile, so the old position is checked
        // against the rows there are now. Row 7 remembered from ten rows is not restored if the
        // list came back with five.
        if (linha >= 0 && lista->active() && linha < lista->recordCount())
            lista->moveTo(linha);
    });
}

// The text of a product pair in key list 3, as the product file's query
// compares it.
QString chavePar(qint64 familia, qint64 grupo)
{
    // Family 10 with group 3 gives "10;3". The separator keeps family 1, group 23 apart from
    // family 12, group 3. The text has to stay the same as the one the query builds, or no product
    // matches.
    return QString::number(familia) + QLatin1Char(';') + QString::number(grupo);
}

// The bar over a list the load sends: "Gerar Carga" and the buttons that tick its rows, named after the list
// (btnCarga<lista>, btnSelecionarTodos<lista>, btnDesmarcarTodos<lista>, btnInverterSelecao<lista>).
void barraDaLista(QWidget *pagina, QVBoxLayout *layout, const QString &lista, kv::SpeedButton *&carga,
                  kv::SpeedButton *&selecionar, kv::SpeedButton *&desmarcar, kv::SpeedButton *&inverter)
{
    // The buttons are handed back through the references, which the callers point at fields of
    // aba_. With "Produtos" as the list, the first one is named btnCargaProdutos. Nothing is
    // connected here; that is left to the function given to defineAba.
    auto *barra = new QHBoxLayout;
    carga = botao(pagina, barra, QStringLiteral("btnCarga") + lista, QStringLiteral("Gerar Carga"));
    selecionar = botao(pagina, barra, QStringLiteral("btnSelecionarTodos") + lista, QStringLiteral("Selecionar Todos"));
    desmarcar = botao(pagina, barra, QStringLiteral("btnDesmarcarTodos") + lista, QStringLiteral("Desmarcar Todos"));
    inverter = botao(pagina, barra, QStringLiteral("btnInverterSelecao") + lista, QStringLiteral("Inverter Seleção"));
    barra->addStretch(1);
    layout->addLayout(barra);
}

} // namespace

// SELECIONADO is a constant 0, so each opening of the list starts with nothing ticked and a
// reopening loses the ticks. The inner join leaves out a group whose family does not exist.
// CODIGO_GRUPO and CODIGO_FAMILIA together identify a row for the selection code.
QStringList CargaInicial::sqlListaProdutos()
{
    return {
        QStringLiteral("SELECT G.CODIGO_GRUPO,"),
        QStringLiteral("       G.NOME GRUPO,"),
        QStringLiteral("       F.CODIGO_FAMILIA,"),
        QStringLiteral("       F.NOME FAMILIA,"),
        QStringLiteral("       0 SELECIONADO"),
        QStringLiteral("  FROM KARVO_MAT.GRUPO G"),
        QStringLiteral("  JOIN KARVO_MAT.FAMILIA F ON F.CODIGO_FAMILIA = G.CODIGO_FAMILIA"),
        QStringLiteral(" WHERE G.ATIVO = 1"),
        QStringLiteral(" ORDER BY F.CODIGO_FAMILIA, G.CODIGO_GRUPO"),
    };
}

// The left joins keep a vehicle that has no model, owner or denomination, with those columns null.
// The alias CODIGO is the name by which the selection, key list 2 and the Ravex sending find the
// vehicle. SELECIONADO starts at 0 here too.
QStringList CargaInicial::sqlListaVeiculos()
{
    return {
        QStringLiteral("SELECT E.CODIGO_EQUIPAMENTO CODIGO,"),
        QStringLiteral("       E.NUMERO_PLACA,"),
        QStringLiteral("       E.UF_PLACA,"),
        QStringLiteral("       MO.DESCRICAO MODELO,"),
        QStringLiteral("       PR.DESCRICAO PROPRIETARIO,"),
        QStringLiteral("       DE.DESCRICAO DENOMINACAO,"),
        QStringLiteral("       E.ID_INTEGRACAO_RAVEX,"),
        QStringLiteral("       0 SELECIONADO"),
        QStringLiteral("  FROM KARVO_FRO.EQUIPAMENTO E"),
        QStringLiteral("  LEFT JOIN KARVO_FRO.MODELO MO ON MO.CODIGO_MODELO = E.CODIGO_MODELO"),
        QStringLiteral("  LEFT JOIN KARVO_FRO.PROPRIETARIO PR ON PR.CODIGO_PROPRIETARIO = E.CODIGO_PROPRIETARIO"),
        QStringLiteral("  LEFT JOIN KARVO_FRO.DENOMINACAO DE ON DE.CODIGO_DENOMINACAO = E.CODIGO_DENOMINACAO"),
        QStringLiteral(" WHERE E.CODIGO_EQUIPAMENTO IS NOT NULL"),
        QStringLiteral("   AND E.ATIVO_INATIVO = 'A'"),
        QStringLiteral(" ORDER BY E.CODIGO_EQUIPAMENTO"),
    };
}

// Statements are set but nothing is opened, so creating the object reads no list. The context is
// kept as a reference and must outlive this object. The later methods read the layout, company and
// folder from it at the moment of use.
CargaInicial::CargaInicial(const ContextoRota &contexto) : c_(contexto)
{
    produtos_ = novaQuery(c_.form, QStringLiteral("qryProdutos"), true);
    produtos_->sql() = sqlListaProdutos();
    veiculos_ = novaQuery(c_.form, QStringLiteral("qryVeiculos"), true);
    veiculos_->sql() = sqlListaVeiculos();
    remessaVeiculo_ = criaConsulta(ConsultaRemessa::RemessaVeiculo, c_.form);
    cargaProduto_ = criaConsulta(ConsultaRemessa::CargaInicialProduto, c_.form);
    clientes_ = criaConsulta(ConsultaRemessa::CargaInicialCliente, c_.form);
}

// Initial loads: products, vehicles and customers.
void CargaInicial::defineAba(QWidget *pagina, std::function<void(const AbaCarga &)> liga)
{
    // Has to come before the first call of aba(), which builds its layout on this page. A function
    // given after the controls are made is stored but no longer called.
    pagina_ = pagina;
    liga_ = std::move(liga);
}

const CargaInicial::AbaCarga &CargaInicial::aba()
{
    // The returned reference is to a member, so it stays good for the life of this object and
    // shows the controls as they are.
    if (criada_)
        return aba_;
    // Set before the first control exists. A handler that calls aba() while the tab is being built
    // then gets the controls made so far instead of starting a second build. aplicaLayout below
    // also depends on it, as it does nothing while this is false.
    criada_ = true;
    auto *l = new QVBoxLayout(pagina_);
    aba_.paginas = new kv::PageControl(pagina_, QStringLiteral("pgCargaInicial"));
    l->addWidget(aba_.paginas);
    aba_.produtos = aba_.paginas->addPage(QStringLiteral("tbProdutos"), QStringLiteral("Produtos"));
    aba_.veiculos = aba_.paginas->addPage(QStringLiteral("tbVeiculos"), QStringLiteral("Veículos"));
    aba_.clientes = aba_.paginas->addPage(QStringLiteral("tbCargaClientes"), QStringLiteral("Clientes"));
    criaAbaProdutos();
    criaAbaVeiculos();
    criaAbaClientes();
    if (liga_)
        liga_(aba_);
    // An invalid start date means no period has been given yet, and the date controls keep what
    // they have. The controls are already connected here, so setting the dates can reach the
    // form's handlers.
    if (inicioClientes_.isValid()) {
        aba_.inicioClientes->setDate(inicioClientes_);
        aba_.fimClientes->setDate(fimClientes_);
    }
    // Comes after all three pages are built, because it uses the vehicle grid and its load button.
    aplicaLayout();
    // Made on a tab already on screen: shown with it.
    aba_.paginas->show();
    return aba_;
}

// Needs aba_.produtos and leaves the list closed; abreListaDaPagina opens it later.
void CargaInicial::criaAbaProdutos()
{
    QFrame *frame = nullptr;
    auto *lprod = new QVBoxLayout(aba_.produtos);
    barraDaLista(aba_.produtos, lprod, QStringLiteral("Produtos"), aba_.cargaProdutos, aba_.selecionarProdutos,
                 aba_.desmarcarProdutos, aba_.inverterProdutos);
    aba_.gradeProdutos = novoGrid(aba_.produtos, lprod, QStringLiteral("cxGridCargaProduto"),
                                  QStringLiteral("cxGridCargaProdutoDBTV"), &frame);
    aba_.gradeProdutos->setDataset(produtos_);
    aba_.gradeProdutos->addCheckColumn(QStringLiteral("SELECIONADO"), QString());
    aba_.gradeProdutos->addColumn(QStringLiteral("FAMILIA"), QStringLiteral("Família"));
    aba_.gradeProdutos->addColumn(QStringLiteral("GRUPO"), QStringLiteral("Grupo"));
    aba_.gradeProdutos->addColumn(QStringLiteral("CODIGO_GRUPO"), QStringLiteral("CODIGO_GRUPO"), false);
    aba_.gradeProdutos->addColumn(QStringLiteral("CODIGO_FAMILIA"), QStringLiteral("CODIGO_FAMILIA"), false);
    // The user can sort the grid, so the order on screen may differ from the order of the dataset.
    // That is why alteraSelecaoDataset asks the view for its rows instead of counting through the
    // list.
    aba_.gradeProdutos->setUserSorting(true);
}

void CargaInicial::criaAbaVeiculos()
{
    QFrame *frame = nullptr;
    auto *lvei = new QVBoxLayout(aba_.veiculos);
    barraDaLista(aba_.veiculos, lvei, QStringLiteral("Veiculos"), aba_.cargaVeiculos, aba_.selecionarVeiculos,
                 aba_.desmarcarVeiculos, aba_.inverterVeiculos);
    aba_.gradeVeiculos = novoGrid(aba_.veiculos, lvei, QStringLiteral("cxGridCargaVeiculo"),
                                  QStringLiteral("cxGridCargaVeiculoDBTV"), &frame);
    aba_.gradeVeiculos->setDataset(veiculos_);
    aba_.gradeVeiculos->addCheckColumn(QStringLiteral("SELECIONADO"), QString());
    aba_.gradeVeiculos->addColumn(QStringLiteral("CODIGO"), QStringLiteral("Código"));
    // aplicaLayout finds this column by its field name and sets its visibility for the layout, so
    // a rename here has to be made there too.
    aba_.gradeVeiculos->addColumn(QStringLiteral("ID_INTEGRACAO_RAVEX"), QStringLiteral("ID Ravex"), false);
    aba_.gradeVeiculos->addColumn(QStringLiteral("DENOMINACAO"), QStringLiteral("Descrição"));
    aba_.gradeVeiculos->addColumn(QStringLiteral("NUMERO_PLACA"), QStringLiteral("Placa"));
    aba_.gradeVeiculos->addColumn(QStringLiteral("UF_PLACA"), QStringLiteral("UF"));
    aba_.gradeVeiculos->addColumn(QStringLiteral("MODELO"), QStringLiteral("Modelo"));
    aba_.gradeVeiculos->addColumn(QStringLiteral("PROPRIETARIO"), QStringLiteral("Proprietário"));
    aba_.gradeVeiculos->setUserSorting(true);
}

// This page has no tick column and no selection buttons: the load takes the customers of the
// period, not chosen rows.
void CargaInicial::criaAbaClientes()
{
    QFrame *frame = nullptr;
    auto *lcli = new QVBoxLayout(aba_.clientes);
    auto *barCli = new QHBoxLayout;
    aba_.cargaClientes = botao(aba_.clientes, barCli, QStringLiteral("SpeedButton2"), QStringLiteral("Gerar Carga"));
    barCli->addWidget(new QLabel(QStringLiteral("Clientes com Fatramento entre"), aba_.clientes));
    aba_.inicioClientes = new kv::DbDateEdit(aba_.clientes, QStringLiteral("cxDtInicialCargaDados"));
    barCli->addWidget(aba_.inicioClientes);
    barCli->addWidget(new QLabel(QStringLiteral("e"), aba_.clientes));
    aba_.fimClientes = new kv::DbDateEdit(aba_.clientes, QStringLiteral("cxDtFinalCargaDados"));
    larguraDeData(aba_.inicioClientes);
    larguraDeData(aba_.fimClientes);
    barCli->addWidget(aba_.fimClientes);
    barCli->addStretch(1);
    lcli->addLayout(barCli);
    aba_.gradeClientes = novoGrid(aba_.clientes, lcli, QStringLiteral("cxGridCargaCliente"),
                                  QStringLiteral("cxGridCargaClienteDBTV"), &frame);
    // The grid shows the same query that cargaClientes hands to the file routines. Running a load
    // therefore disturbs this list, and cargaClientes fills it again at the end.
    aba_.gradeClientes->setDataset(clientes_);
    aba_.gradeClientes->addColumn(QStringLiteral("CODIGO_CLIENTE"), QStringLiteral("Código"));
    aba_.gradeClientes->addColumn(QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("Razão Social"));
    aba_.gradeClientes->addColumn(QStringLiteral("ENDERECO"), QStringLiteral("Endereço"));
    aba_.gradeClientes->addColumn(QStringLiteral("CEP"), QStringLiteral("CEP"));
    aba_.gradeClientes->addColumn(QStringLiteral("MUNICIPIO"), QStringLiteral("Cidade"));
    aba_.gradeClientes->addColumn(QStringLiteral("ESTADO"), QStringLiteral("UF"));
    aba_.gradeClientes->setUserSorting(true);
    aba_.gradeClientes->setReadOnly(true);
}

// The dates are kept in either case: before the tab is made, aba() applies them, and afterwards
// they go straight to the controls. What the user types later is not copied back, so the queries
// read the controls and not these members.
void CargaInicial::definePeriodoClientes(const QDate &inicio, const QDate &fim)
{
    inicioClientes_ = inicio;
    fimClientes_ = fim;
    if (criada_) {
        aba_.inicioClientes->setDate(inicioClientes_);
        aba_.fimClientes->setDate(fimClientes_);
    }
}

// Ravex leaves the vehicle page alone, Roadnet leaves products and customers, and any other layout
// shows all three. Calling it before the tab exists loses nothing, since aba() calls it once the
// controls are made.
void CargaInicial::aplicaLayout()
{
    if (!criada_)
        return;
    const LayoutRoteirizador layout = c_.layoutExportacao();
    // Ravex: orders and vehicles are sent one by one; no product or customer load.
    const bool ravex = layout == LayoutRoteirizador::Ravex;
    aba_.paginas->setPageVisible(aba_.produtos, !ravex);
    aba_.paginas->setPageVisible(aba_.clientes, !ravex);
    // Roadnet takes no vehicle load (hidden again on entering the tab).
    aba_.paginas->setPageVisible(aba_.veiculos, layout != LayoutRoteirizador::Roadnet);
    // The column is looked up by name, so adding or moving columns in criaAbaVeiculos does not
    // break this.
    const int idRavex = aba_.gradeVeiculos->columnOf(QStringLiteral("ID_INTEGRACAO_RAVEX"));
    aba_.gradeVeiculos->setColumnVisible(idRavex, ravex);
    aba_.cargaVeiculos->setText(ravex ? QStringLiteral("Enviar") : QStringLiteral("Gerar Carga"));
}

void CargaInicial::entra()
{
    // The first entry builds the tab here, with the pages already set for the layout.
    const AbaCarga &a = aba();
    if (c_.layoutExportacao() == LayoutRoteirizador::Roadnet) {
        // Roadnet takes products and customers; its vehicles come from elsewhere.
        a.paginas->setPageVisible(a.clientes, true);
        a.paginas->setPageVisible(a.produtos, true);
        a.paginas->setPageVisible(a.veiculos, false);
    }
    // Runs after the pages are shown or hidden, because hiding a page can change which one is
    // active, and the list to open depends on that.
    abreListaDaPagina();
}

// A list that is already open is left as it is; opening it again would read SELECIONADO as 0 and
// drop the user's ticks. The customer page has no branch, as its list waits for localizaClientes.
void CargaInicial::abreListaDaPagina()
{
    const AbaCarga &a = aba();
    QWidget *pagina = a.paginas->activePage();
    if (pagina == a.produtos && !produtos_->active())
        produtos_->open();
    else if (pagina == a.veiculos && !veiculos_->active())
        veiculos_->open();
}

// Expects valor from 0 to 2 and tipo 1 or 2, with a dataset that has the key columns of that kind.
// Rows the view does not show keep their tick. The current row moves with each row found and is
// not put back.
void CargaInicial::alteraSelecaoDataset(kv::GridView *view, int valor, int tipo, kv::Query *dataset)
{
    static const QString textos[] = {QStringLiteral("Desmarcando registros..."),
                                     QStringLiteral("Selecionando registros..."),
                                     QStringLiteral("Invertendo seleção de registros...")};
    if (!dataset->active())
        return;
    // Tells the error branch whether disableControls still has to be undone, so that the two calls
    // stay paired.
    bool desligado = false;
    try {
        c_.pnlProgressBar->start(0, textos[std::clamp(valor, 0, 2)]);
        if (QWidget *ativo = c_.form->focusWidget())
            ativo->clearFocus();
        // The rows the view shows, in view order, read before the list stops
        // telling its views.
        const std::vector<int> linhas = view->viewRows();
        // Column positions are looked up once, outside the loop. The kind not in use gets -1, and
        // its column is not read.
        const int colGrupo = tipo == 1 ? dataset->fieldByName(QStringLiteral("CODIGO_GRUPO"))->index() : -1;
        const int colFamilia = tipo == 1 ? dataset->fieldByName(QStringLiteral("CODIGO_FAMILIA"))->index() : -1;
        const int colCodigo = tipo == 2 ? dataset->fieldByName(QStringLiteral("CODIGO"))->index() : -1;
        dataset->disableControls();
        desligado = true;
        // The first row makes no step, so the maximum is one less than the number of rows: five
        // rows give a maximum of 4 and four steps.
        c_.pnlProgressBar->setMaximum(int(linhas.size()) - 1);
        for (std::size_t i = 0; i < linhas.size(); ++i) {
            const int linha = linhas[i];
            bool achou = false;
            if (tipo == 1) {
                // The keys are read by row number, without moving the current row; locate then
                // makes that row current for the edit. A product needs both codes, while a vehicle
                // is found by CODIGO alone.
                const kv::Variant grupo(dataset->valueAt(linha, colGrupo).toString().toInt());
                const kv::Variant familia(dataset->valueAt(linha, colFamilia).toString().toInt());
                achou = dataset->locate(QStringLiteral("CODIGO_GRUPO;CODIGO_FAMILIA"), {grupo, familia});
            } else {
                achou = dataset->locate(QStringLiteral("CODIGO"), dataset->valueAt(linha, colCodigo));
            }
            if (achou) {
                dataset->edit();
                kv::Field *f = dataset->fieldByName(kSelecionado);
                // 0 and 1 are written as they are. With 2 the row's own tick is turned round: 1
                // becomes 0, while 0 or null becomes 1.
                f->setValue(kv::Variant(valor == 2 ? (marcado(*dataset) ? 0 : 1) : valor));
                dataset->post();
            }
            if (i > 0)
                c_.pnlProgressBar->step();
        }
        dataset->enableControls();
        desligado = false;
        c_.cxLblProgressBar->clear();
        c_.pnlProgressBar->finish();
    } catch (const kv::Error &e) {
        // A failure between edit and post leaves the row open for editing. It is cancelled before
        // the controls are told again, so the views do not meet a half-changed row.
        if (dataset->state() == kv::DatasetState::Edit || dataset->state() == kv::DatasetState::Insert)
            dataset->cancel();
        if (desligado)
            dataset->enableControls();
        c_.cxLblProgressBar->clear();
        c_.pnlProgressBar->hide();
        kv::dialogs().error(QStringLiteral("Ocorreu o seguinte erro: ") + e.message());
    }
}

// Walks the whole list and leaves the current row at the end, so the caller restores it with
// restauraLinha. Ticking (10, 1) and (20, 2) puts 10, 20, "10;1" and "20;2" in list 3, puts 1 and
// 2 in list 4, and returns 2.
int CargaInicial::carregaProdutosSelecionados(kv::Query *query)
{
    // Cleared before the early return too, so keys of an earlier load do not remain when the list
    // is closed or empty.
    LimpaClausulaIn(3);
    LimpaClausulaIn(4);
    if (!query->active() || query->isEmpty())
        return 0;
    // Families in list 3 and groups in list 4, and each ticked row as its own
    // pair, so a family ticked with one group and another family with
    // another group never send the crossed combinations.
    int marcados = 0;
    for (int linha = 0, n = query->recordCount(); linha < n; ++linha) {
        query->moveTo(linha);
        if (!marcado(*query))
            continue;
        const qint64 familia = query->fieldByName(QStringLiteral("CODIGO_FAMILIA"))->asInteger();
        const qint64 grupo = query->fieldByName(QStringLiteral("CODIGO_GRUPO"))->asInteger();
        GravaClausulaIn(3, kv::Variant(double(familia)));
        GravaClausulaIn(4, kv::Variant(double(grupo)));
        GravaClausulaIn(3, kv::Variant(chavePar(familia, grupo)));
        // Counts rows, not distinct families: family 10 ticked with groups 1 and 2 gives 2.
        ++marcados;
    }
    return marcados;
}

// Works as the product version does, with a single code per row. It clears list 2 first, returns 0
// for a closed or empty list and moves the current row.
int CargaInicial::carregaVeiculosSelecionados()
{
    LimpaClausulaIn(2);
    if (!veiculos_->active() || veiculos_->isEmpty())
        return 0;
    int marcados = 0;
    for (int linha = 0, n = veiculos_->recordCount(); linha < n; ++linha) {
        veiculos_->moveTo(linha);
        if (!marcado(*veiculos_))
            continue;
        GravaClausulaIn(2, kv::Variant(double(veiculos_->fieldByName(QStringLiteral("CODIGO"))->asInteger())));
        ++marcados;
    }
    return marcados;
}

QString CargaInicial::pastaExportacao()
{
    const QString pasta = c_.pastaGravacao();
    // A folder of blanks counts as none. Trimming serves this test alone; the folder is returned
    // as it was configured.
    if (pasta.trimmed().isEmpty()) {
        c_.pnlProgressBar->hide();
        kv::dialogs().error(routing::mensagemSemPastaExportacao());
        // The user has already seen the message, so callers catch kv::Abort quietly and stop
        // before any file is made.
        throw kv::Abort();
    }
    return pasta;
}

void CargaInicial::cargaProdutos()
{
    if (!kv::dialogs().yesNo(QStringLiteral("Deseja gerar a carga inicial dos produtos selecionados?"), c_.titulo()))
        return;
    // Declared outside the try block, so the row is put back on each way out: nothing ticked, a
    // stop through kv::Abort, or a finished load.
    const auto restaura = restauraLinha(produtos_);
    try {
        c_.pnlProgressBar->start(0, QString());
        c_.cxLblProgressBar->clear();
        // Fills the key lists as well as counting, so it has to run before the file routine. With
        // nothing ticked the load ends here, before the folder is asked for.
        if (carregaProdutosSelecionados(produtos_) < 1) {
            kv::dialogs().error(QStringLiteral(
                "OPERAÇÃO NÃO PERMITIDA! É necessário selecionar ao menos um registro. Por favor verifique."));
            c_.pnlProgressBar->hide();
            return;
        }
        const QString pasta = pastaExportacao();
        const int empresa = c_.empresaDaLista();
        const auto progresso = c_.progresso();
        // The choice is Roadnet or everything else. Ravex has no branch because aplicaLayout hides
        // the product page for it.
        if (c_.layoutExportacao() == LayoutRoteirizador::Roadnet)
            GeraRemessaProdutosRoadnet(pasta, empresa, 1, *cargaProduto_, progresso);
        else
            GeraRemessaProdutosPathFind(pasta, empresa, 1, *cargaProduto_, progresso);
    } catch (const kv::Abort &) {
        // The step that stopped has said why.
        c_.pnlProgressBar->hide();
    }
}

// Follows the same steps as cargaProdutos, but the layouts part after the tick check. Ravex needs
// no output folder and leaves before one is asked for. Roadnet has no branch, since its vehicle
// page is hidden.
void CargaInicial::cargaVeiculos()
{
    if (!kv::dialogs().yesNo(QStringLiteral("Deseja gerar a carga inicial dos veículos selecionados?"), c_.titulo()))
        return;
    const auto restaura = restauraLinha(veiculos_);
    try {
        c_.pnlProgressBar->start(0, QString());
        c_.cxLblProgressBar->clear();
        if (carregaVeiculosSelecionados() < 1) {
            kv::dialogs().error(QStringLiteral(
                "OPERAÇÃO NÃO PERMITIDA! É necessário selecionar ao menos um veículo. Por favor verifique."));
            c_.pnlProgressBar->hide();
            return;
        }
        if (c_.layoutExportacao() == LayoutRoteirizador::Ravex) {
            enviaVeiculosRavex();
            return;
        }
        GeraRemessaVeiculosPathFind(pastaExportacao(), *remessaVeiculo_, c_.progresso());
    } catch (const kv::Abort &) {
        c_.pnlProgressBar->hide();
    }
}

void CargaInicial::enviaVeiculosRavex()
{
    c_.pnlProgressBar->hide();
    const int empresa = c_.empresa();
    // Each ticked vehicle is its own action: one that fails does not stop the
    // next. The list is read again afterwards, also after a failure.
    kv::thenAlways(
        [this, empresa] {
            routing::monitoramento::executaAcaoRavex(c_.form, empresa, [this](TF_IntegracaoMonitoramentoViagens &f) {
                // Starts from the first row because carregaVeiculosSelecionados has left the list
                // at its end; going on from there would miss ticked vehicles.
                for (veiculos_->first(); !veiculos_->eof(); veiculos_->next())
                    if (veiculos_->fieldByName(QStringLiteral("SELECIONADO"))->asInteger() == 1) {
                        // The vehicle is set on the form before its button code runs, once for
                        // each ticked row.
                        f.vCodigoEquipamento = veiculos_->fieldByName(QStringLiteral("CODIGO"))->asFloat();
                        f.btnEnviaCargaClick();
                    }
            });
        },
        [this] {
            // Reading the list again brings the Ravex ids as they are stored now and clears the
            // ticks, so a second press does not send the same vehicles unless they are ticked
            // again.
            veiculos_->close();
            veiculos_->open();
        });
}

// Closes the query before changing its parameters and leaves it closed, so rows of the old period
// cannot be taken for the new one. localizaClientes opens it itself; cargaClientes passes it on to
// the file routine. The dates come through aba(), which makes the tab if it does not exist yet.
void CargaInicial::vinculaPeriodoClientes()
{
    clientes_->close();
    clientes_->paramByName(QStringLiteral("CODIGO_EMPRESA"))
        .setValue(c_.Q_Empresa->fieldByName(QStringLiteral("CODIGO_EMPRESA"))->value());
    // The customer period as it stands (not cut to the day).
    clientes_->paramByName(QStringLiteral("DATA_FATURAMENTO_INICIAL"))
        .setAsDateTime(aba().inicioClientes->date().startOfDay());
    clientes_->paramByName(QStringLiteral("DATA_FATURAMENTO_FINAL"))
        .setAsDateTime(aba().fimClientes->date().startOfDay());
}

void CargaInicial::localizaClientes()
{
    vinculaPeriodoClientes();
    clientes_->open();
}

void CargaInicial::cargaClientes()
{
    try {
        // Asked for first: without a folder, the load stops before the query is touched.
        const QString pasta = pastaExportacao();
        const int empresa = c_.empresaDaLista();
        // The file takes the customers of the period on screen now, whatever
        // the last search left in the list.
        vinculaPeriodoClientes();
        QString nome;
        const auto progresso = c_.progresso();
        if (c_.layoutExportacao() == LayoutRoteirizador::Roadnet)
            GeraRemessaClientesRoadnet(pasta, empresa, *clientes_, nome, progresso);
        else
            GeraRemessaClientesPathFind(pasta, empresa, *clientes_, nome, progresso);
        c_.pnlProgressBar->hide();
    } catch (const kv::Abort &) {
        c_.pnlProgressBar->hide();
    }
    // Also reached after kv::Abort, so the grid ends up showing the period on screen whether or
    // not a file was made. Any other error leaves the method before this line.
    localizaClientes();
}

} // namespace routing::roteirizacao
