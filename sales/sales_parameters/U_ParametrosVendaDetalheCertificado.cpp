// "Certificado Inspeção Sanitária": the printing parameters of the sanitary
// inspection certificate and the company's certificate observations, each
// added, changed and deleted through the observation dialog.
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/GridView.h"
#include "platform/ui/UiErrors.h"
#include "sales/sales_parameters/AbasParametrosVenda.h"
#include "sales/sales_parameters/SubDialogosParametrosVenda.h"
#include "sales/sales_parameters/U_ParametrosVendaDetalhe.h"
#include "sales/shell/C_DetailGridXE.h"

#include <QHeaderView>

namespace sales::abas {

namespace {

using kv::S;

kv::Query *observacoes(TF_ParametrosVendaDetalhe &f)
{
    return f.engine->child(S("Q_Certificado_Inspecao"));
}

// The observation dialog, for a change it writes at once.
TCF_DetailGridXE &dialogo(TF_ParametrosVendaDetalhe &f)
{
    auto *d = qobject_cast<TCF_DetailGridXE *>(f.subDialogParaGravar(S(sales::subdialogos::kCertificadoInspecao)));
    if (!d)
        throw kv::Error(S("Formulário %1 não registrado.").arg(S(sales::subdialogos::kCertificadoInspecao)));
    return *d;
}

void adiciona(TF_ParametrosVendaDetalhe &f)
{
    f.exigeGravacao();
    gravaSeNova(f); // its observations need the company
    kv::Query *q = observacoes(f);
    if (!q->active())
        f.reopen(q->objectName());
    dialogo(f).NovoRegistro(q);
}

void modifica(TF_ParametrosVendaDetalhe &f)
{
    kv::Query *q = observacoes(f);
    if (!q->active() || q->isEmpty())
        return;
    dialogo(f).AlteraRegistro(q);
}

void exclui(TF_ParametrosVendaDetalhe &f)
{
    kv::Query *q = observacoes(f);
    if (!q->active() || q->isEmpty())
        return;
    dialogo(f).ExcluiRegistro(q, true, 0);
}

// The company's certificate observations: added, changed and deleted through
// the observation dialog, by the buttons below the grid or its menu (which
// clicks them); a double click changes one.
ChildList listaObservacoes(TF_ParametrosVendaDetalhe &f)
{
    ChildList c;
    c.query = S("Q_Certificado_Inspecao");
    // The whole body is read: the dialog edits it, and a shortened one would be saved shortened.
    c.sql = {S("/*PRG#4512*/"),
             S("SELECT O.ID_PARAMETROS_OBS_CERTIFICADO, O.CODIGO_EMPRESA, O.OBSERVACAO_GERAL, O.OBSERVACAO_CORPO"),
             S("FROM KARVO_VEN.PARAMETROS_OBS_CERTIFICADO O"), S("WHERE O.CODIGO_EMPRESA = :CODIGO_EMPRESA")};
    c.updateTable = S("KARVO_VEN.PARAMETROS_OBS_CERTIFICADO");
    c.keyField = S("ID_PARAMETROS_OBS_CERTIFICADO");
    c.sequence = S("KARVO_VEN.SQ_PARAMETROS_OBS_CERTIFICADO");
    c.section = S("gbxObservacoesCertificado");
    c.grid = S("DBGrid3");
    c.columns = {{S("ID_PARAMETROS_OBS_CERTIFICADO"), S("Código")},
                 {S("OBSERVACAO_GERAL"), S("Observação Geral")},
                 {S("OBSERVACAO_CORPO"), S("Observação Corpo")}};
    c.buttons = {{S("b_AdicionaObs"), S("Adiciona"), QString(), [&f] { adiciona(f); }},
                 {S("b_ModificaObs"), S("Modifica"), QString(), [&f] { modifica(f); }},
                 {S("b_ExcluiObs"), S("Exclui"), QString(), [&f] { exclui(f); }}};
    c.buttonsBelow = true;
    c.menu = S("PopupMenu4");
    c.menuItems = {
        {.name = S("MenuItem1"), .caption = S("Ad&iciona"), .key = Qt::Key_Insert, .button = S("b_AdicionaObs")},
        {.name = S("MenuItem2"), .caption = S("Modi&fica"), .key = Qt::Key_Return, .button = S("b_ModificaObs")},
        {.name = S("MenuItem3"),
         .caption = S("Excl&ui"),
         .key = QKeySequence(Qt::CTRL | Qt::Key_Delete),
         .button = S("b_ExcluiObs")},
    };
    return c;
}

} // namespace

Tab certificado(TF_ParametrosVendaDetalhe &f)
{
    Tab t;
    t.name = S("TabSheet10");
    t.caption = S("Certificado Inspeção Sanitária");
    t.sections = {
        grupo("gbxParametrosImpressao", "Parâmetros de Impressão"),
        grupo("gbxObservacoesCertificado", "Observações"),
    };
    t.fields = {
        edit("gbxParametrosImpressao", "Série Certificado", "SERIE_CERTIFICADO", "edtSerieCertificado"),
    };
    t.children = {listaObservacoes(f)};
    t.afterBuild = [&f](QWidget *) {
        auto *grid = f.engine->find<kv::GridView>(S("DBGrid3"));
        if (!grid) {
            f.engine->noteMissing(S("DBGrid3"));
            return;
        }
        QObject::connect(grid, &QAbstractItemView::doubleClicked, grid,
                         [&f] { kv::runGuarded([&f] { modifica(f); }); });
        // A title click sorts the observations by that column.
        grid->setUserSorting(false);
        grid->horizontalHeader()->setSectionsClickable(true);
        QObject::connect(grid->horizontalHeader(), &QHeaderView::sectionClicked, grid, [&f, grid](int column) {
            kv::runGuarded([&] { TCF_DetailGridXE::CliqueTitulo(observacoes(f), grid->column(column).fieldName); });
        });
    };
    return comCamposDaTabela(std::move(t));
}

} // namespace sales::abas
