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

#include <QAbstractButton>
#include <QFormLayout>
#include <QHBoxLayout>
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

ChildList listaObservacoes()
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
    t.children = {listaObservacoes()};
    t.handMade = {"b_AdicionaObs", "b_ModificaObs", "b_ExcluiObs"};
    t.afterBuild = [&f](QWidget *) {
        QWidget *grupo = f.engine->widget(S("gbxObservacoesCertificado"));
        auto *botoes = new QWidget(grupo);
        auto *h = new QHBoxLayout(botoes);
        h->setContentsMargins(0, 0, 0, 0);
        const std::pair<const char *, const char *> nomes[] = {
            {"b_AdicionaObs", "Adiciona"}, {"b_ModificaObs", "Modifica"}, {"b_ExcluiObs", "Exclui"}};
        for (const auto &[nome, caption] : nomes)
            h->addWidget(new kv::SpeedButton(S(nome), S(caption), QString(), botoes));
        h->addStretch();
        if (auto *form = qobject_cast<QFormLayout *>(grupo->layout()))
            form->addRow(botoes);
        aoClicar(f, "b_AdicionaObs", [&f] { adiciona(f); });
        aoClicar(f, "b_ModificaObs", [&f] { modifica(f); });
        aoClicar(f, "b_ExcluiObs", [&f] { exclui(f); });

        auto *grid = f.engine->find<kv::GridView>(S("DBGrid3"));
        if (!grid) {
            f.engine->noteMissing(S("DBGrid3"));
            return;
        }
        // The grid's menu clicks the buttons (when they are enabled); its keys act in the grid.
        auto *menu = new kv::PopupMenu(&f, S("PopupMenu4"));
        const std::tuple<const char *, const char *, QKeySequence, const char *> itens[] = {
            {"MenuItem1", "Ad&iciona", QKeySequence(Qt::Key_Insert), "b_AdicionaObs"},
            {"MenuItem2", "Modi&fica", QKeySequence(Qt::Key_Return), "b_ModificaObs"},
            {"MenuItem3", "Excl&ui", QKeySequence(Qt::CTRL | Qt::Key_Delete), "b_ExcluiObs"},
        };
        for (const auto &[nome, caption, tecla, botao] : itens)
            menu->addItem(S(nome), S(caption), tecla, [&f, botao] { kv::clickButton(&f, S(botao)); });
        menu->attachTo(grid);
        for (QAction *a : menu->actions())
            a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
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
