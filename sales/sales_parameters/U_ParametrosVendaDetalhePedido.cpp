// "Pedido": how sales orders are entered and kept: order-entry options, web
// orders, price tables (with the duplicate-number check), product cost, SINTEGRA,
// automatic cancellation with its agent exceptions, delivery dates per weekday,
// campaign notifications, order-entry hours, price-release notification and the
// users who may change the shipping form.
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/GridView.h"
#include "platform/ui/UiErrors.h"
#include "sales/sales_parameters/AbasParametrosVenda.h"
#include "sales/sales_parameters/SubDialogosParametrosVenda.h"
#include "sales/sales_parameters/U_ParametrosVendaDetalhe.h"
#include "sales/shell/C_DetailGridXE.h"
#include "sales/shell/Conversoes.h"
#include "sales/shell/RotinasXE.h"

#include <QAbstractButton>
#include <QFormLayout>
#include <QGroupBox>
#include <QTabBar>
#include <QTime>

namespace sales::abas {

namespace {

using kv::S;

// Builds a query on the shared sales connection with its SQL set but not opened or executed. The
// caller owns the raw pointer; the callers here put it in a unique_ptr at once, so the query is
// released on an early return or an exception too.
kv::Query *consulta(const QStringList &sql)
{
    auto *q = new kv::Query;
    q->setDatabase(&sales::dbxConnection());
    q->setSql(sql);
    return q;
}

const QString kHoraInvalida = QStringLiteral("Atenção! Hora Inválida. Por favor verifique.");

// --- automatic cancellation ---------------------------------------------------------------

// The agents whose orders are cancelled after days of their own: the
// representatives not yet listed for the company; the days are typed in the grid.
ChildList cancelamentoExcecaoAgente()
{
    ChildList c;
    c.query = S("Q_ExcecaoPorAgenteVendas");
    // The LEFT JOIN keeps an exception in the grid even when its representative is not found; the
    // name is then empty, where an inner join would hide the row.
    c.sql = {S("SELECT E.*, R.NOME_FANTASIA FROM karvo_ven.parametros_excecao_agente_can E"),
             S("LEFT JOIN karvo_fin.representante R ON R.CODIGO_REPRESENTANTE = E.CODIGO_REPRESENTANTE"),
             S("WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA ORDER BY E.CODIGO_REPRESENTANTE")};
    c.updateTable = S("karvo_ven.parametros_excecao_agente_can");
    c.keyField = S("ID_PARAMETROS_EXCECAO_AGT_CAN");
    c.sequence = S("KARVO_VEN.SQ_PARAMETROS_EXCECAO_AGT_CAN");
    c.binding = ChildBinding::ShowSequence;
    c.write = ChildWrite::AfterPost;
    // A new exception starts with 0 days, so the column has a value before the user types one in
    // the grid.
    c.defaults = {{S("DIAS_CANCELAMENTO"), kv::Variant(0)}};
    // NOME_FANTASIA comes from the joined representante table and is not a column of the exception
    // row, so it is marked as display only.
    c.displayOnly = {S("NOME_FANTASIA")};
    c.section = S("gbxExcecaoAgente");
    c.grid = S("grdExcecaoAgente");
    c.columns = {{S("CODIGO_REPRESENTANTE"), S("Código")},
                 {S("NOME_FANTASIA"), S("Razão Social")},
                 {S("DIAS_CANCELAMENTO"), S("Dias Cancelamento"), ChildColumnKind::Edited}};
    c.addButton = S("btnAdicionarExcecaoAgente");
    c.removeButton = S("btnExcluirExcecaoAgente");
    // The NOT EXISTS leaves out representatives already listed for the company, so the search does
    // not offer the same one twice. The inner join to v_entidade also drops representatives that
    // have no entity there.
    c.addSql = S("SELECT r.codigo_representante \"Código\", r.nome_fantasia \"Nome\" "
                 "FROM KARVO_FIN.representante r JOIN KARVO_VEN.v_entidade e ON e.id_entidade = r.id_entidade "
                 "WHERE NOT EXISTS (SELECT 1 FROM karvo_ven.parametros_excecao_agente_can x "
                 "WHERE x.codigo_representante = r.codigo_representante AND x.codigo_empresa = {empresa}) "
                 "ORDER BY r.codigo_representante");
    c.addDefaultField = 2;
    c.userColumn = S("CODIGO_REPRESENTANTE");
    c.addFills = {busca("KARVO_FIN.REPRESENTANTE", "NOME_FANTASIA", "CODIGO_REPRESENTANTE", "NOME_FANTASIA")};
    c.addReopens = false;
    c.removeIcon = kv::MessageKind::Confirmation;
    c.removeReopens = false;
    return c;
}

// The mask of the hours typed on this tab.
const QString kMascaraHora = QStringLiteral("90:00;_");

// An hour typed: exactly "HH:MM", hours up to 23 and minutes up to 59; a
// blank left in the mask or any other text is refused, never read as midnight.
void validaHora(const QString &texto)
{
    // The parser's own verdict is not enough: the text must also have five characters with the
    // colon in third place. "07:30" passes, while "7:30" is refused for its length even if the
    // parser could read it.
    bool valida = false;
    RotinasXE::HoraParaFracaoDia(texto, &valida);
    if (!valida || texto.size() != 5 || texto.at(2) != QLatin1Char(':')) {
        // The message is shown here and then kv::Abort is thrown, so a caller needs no message of
        // its own; whatever follows the call runs only with a valid hour.
        kv::dialogs().warning(kHoraInvalida);
        throw kv::Abort();
    }
}

// Nothing typed: only the mask's blanks and separator (or nothing at all).
bool semHora(const QString &texto)
{
    // Works on a copy, so the caller's text is untouched. "__:__" is reduced to nothing and counts
    // as empty, "1_:__" leaves "1" and counts as typed, and "00:00" leaves "0000", so a typed
    // midnight is not mistaken for an empty edit.
    return QString(texto).remove(QLatin1Char('_')).remove(QLatin1Char(':')).trimmed().isEmpty();
}

// The masked edit's text as shown (its blanks included); empty when nothing was typed.
QString horaDigitada(const QLineEdit &e)
{
    // displayText keeps the mask's blank characters, while QLineEdit::text would drop them. With
    // it a half-typed "1_:30" reaches validaHora as five characters with a blank inside, instead
    // of being shortened to "1:30".
    const QString t = e.displayText();
    return semHora(t) ? QString() : t;
}

// Wires the hour edit of the automatic cancellation. The edit is bound to the text column
// DESC_HR_EXECUCAO_CANCEL_PED, while the hour itself is held in HR_EXECUCAO_JOB_CANCEL_PEDIDO as a
// fraction of a day; the exit handler carries the typed text over to that second column. It needs
// the edit to exist, so it is called from afterBuild.
void horaCancelamento(TF_ParametrosVendaDetalhe &f)
{
    auto *e = f.engine->find<kv::DbEdit>(S("edtHorarioCancelamentoPedido"));
    if (!e)
        return;
    e->setInputMask(kMascaraHora);
    // The same test hangs on the data link and on the exit handler, so a bad hour is also refused
    // when the link validates its value without going through the exit code. An empty edit passes,
    // because the hour is optional at this point.
    e->link().onValidate = [e] {
        const QString t = horaDigitada(*e);
        if (!t.isEmpty())
            validaHora(t);
    };
    // The form is captured by reference and the edit by pointer, so the form has to live at least
    // as long as the edit that holds this handler.
    e->setOnExit([&f, e] {
        const QString t = horaDigitada(*e);
        if (t.isEmpty())
            return;
        validaHora(t);
        e->setText(t);
        const double fracao = RotinasXE::HoraParaFracaoDia(t);
        // The fraction is written only when the column is null or differs from what was typed:
        // 06:00 is 0.25, and if 0.25 is already there the row is left alone. Without this test,
        // merely tabbing through the edit would put the row into edit state and make it look
        // changed.
        kv::Dataset &row = f.row();
        if (row[S("HR_EXECUCAO_JOB_CANCEL_PEDIDO")].isNull()
            || row[S("HR_EXECUCAO_JOB_CANCEL_PEDIDO")].asFloat() != fracao) {
            if (!row.isEditing())
                row.edit();
            row[S("HR_EXECUCAO_JOB_CANCEL_PEDIDO")].setValue(kv::Variant(fracao));
        }
    });
}

// --- delivery dates ---------------------------------------------------------------------------

struct DataEntrega {
    // Held by reference. The struct itself is kept alive by the shared_ptr copies in the tab's
    // lambdas, but that does not extend the life of the form, which must outlast them.
    TF_ParametrosVendaDetalhe &f;
    // The tabs' INDICE -> SEQUENCIAL and DESCRICAO.
    std::vector<std::pair<double, QString>> abas;

    // Finds the bar by object name at each call instead of keeping a pointer. The bar is created
    // in afterBuild, later than this struct, so the result can be null before that.
    QTabBar *tabControl() const { return f.engine->find<QTabBar>(S("tabControlDataEntrega")); }
    kv::Query *grade() const { return f.engine->child(S("Q_TabelaHorariosDataEntrega")); }
    // Only "R" means exceptions by sales region; every other value, an empty one included, is
    // treated as exceptions by product line.
    bool porRegiao() const { return f.text(S("TIPO_VALIDACAO_DATA_ENTREGA")) == S("R"); }

    // The kind of exception can be changed only while the bar holds a single tab, the general one.
    // Exceptions already stored belong to the current kind, and excluiExcecao picks the column to
    // delete by from that kind, so switching it with exceptions present would make the tabs and
    // the deletes disagree. Call it after anything that changes the number of tabs.
    void habilitaTipo()
    {
        QTabBar *tabs = tabControl();
        f.enable(S("rdgTipoValidacaoData"), tabs && tabs->count() == 1);
    }

    // Loads the weekday grid for the selected tab. The tab's number goes into the line or the
    // region parameter according to the kind of exception, and the other parameter is 0. With
    // region 12 selected, the line is 0 and the region 12; on the general tab both are 0, which
    // selects the general rows.
    void mudaAba()
    {
        QTabBar *tabs = tabControl();
        const int i = tabs ? tabs->currentIndex() : -1;
        // Position i in abas describes tab i of the bar. No selected tab, or an index beyond the
        // vector, falls back to 0, meaning the general rows.
        const double seq = i >= 0 && size_t(i) < abas.size() ? abas[size_t(i)].first : 0;
        kv::Query *q = grade();
        // The query is closed before its parameters change and opened again after, so that the
        // grid is fetched anew for the chosen tab.
        q->close();
        q->paramByName(S("CODIGO_EMPRESA")).setAsFloat(f.num(S("CODIGO_EMPRESA")));
        q->paramByName(S("SEQUENCIAL_LINHA")).setAsFloat(porRegiao() ? 0 : seq);
        q->paramByName(S("SEQUENCIAL_REGIAO_VENDA")).setAsFloat(porRegiao() ? seq : 0);
        q->open();
        f.enable(S("btnAdicionaExcecaoDataEntrega"), true);
        // The general tab carries 0 and cannot be removed as an exception, so the remove button is
        // off there.
        f.enable(S("btnExcluiExcecaoDataEntrega"), seq > 0);
    }

    // Rebuilds the tabs from the database and selects the one whose number is given; 0, or a
    // number that is not found, selects the general tab. Regions and lines appear only if the
    // company has rows for them in PARAMETROS_DT_ENTREGA_PED. It ends by loading the grid, so
    // callers need not call mudaAba themselves.
    void montaAbas(double sequencial)
    {
        std::unique_ptr<kv::Query> q(consulta(
            {S("SELECT 0 INDICE, 0 SEQUENCIAL, 'Geral' DESCRICAO FROM DUAL"), S("UNION ALL"),
             S("SELECT ROW_NUMBER() OVER (ORDER BY RV.NOME) INDICE, RV.SEQUENCIAL_REGIAO_VENDA, RV.NOME"),
             S("FROM KARVO_FIN.REGIAO_VENDA RV WHERE EXISTS (SELECT 1 FROM KARVO_VEN.PARAMETROS_DT_ENTREGA_PED D"),
             S("  WHERE D.SEQUENCIAL_REGIAO_VENDA = RV.SEQUENCIAL_REGIAO_VENDA AND D.CODIGO_EMPRESA = "
               ":CODIGO_EMPRESA)"),
             S("UNION ALL"),
             S("SELECT ROW_NUMBER() OVER (ORDER BY L.DESCRICAO) INDICE, L.SEQUENCIAL_LINHA, L.DESCRICAO"),
             S("FROM KARVO_VEN.LINHA L WHERE EXISTS (SELECT 1 FROM KARVO_VEN.PARAMETROS_DT_ENTREGA_PED D"),
             S("  WHERE D.SEQUENCIAL_LINHA = L.SEQUENCIAL_LINHA AND D.CODIGO_EMPRESA = :CODIGO_EMPRESA)"),
             S("ORDER BY 1")}));
        q->paramByName(S("CODIGO_EMPRESA")).setAsFloat(f.num(S("CODIGO_EMPRESA")));
        q->open();
        QTabBar *tabs = tabControl();
        // Removing, inserting and selecting tabs emit currentChanged, and each signal would run
        // mudaAba while abas is only partly filled. Signals stay blocked to the end of the method,
        // and the grid is loaded once by the explicit call below.
        const QSignalBlocker block(tabs);
        while (tabs->count() > 0)
            tabs->removeTab(0);
        abas.clear();
        int escolhida = 0;
        for (; !q->eof(); q->next()) {
            // Regions and lines are numbered separately, each from 1, so an index can repeat or
            // lie past the end. Capping it at the present tab count keeps the insert position
            // valid for both the bar and the vector: with one tab present, index 3 becomes 1.
            const int indice = std::min(int((*q)[S("INDICE")].asFloat()), tabs->count());
            const double seq = (*q)[S("SEQUENCIAL")].asFloat();
            tabs->insertTab(indice, (*q)[S("DESCRICAO")].asString());
            // Inserted at the same position as the tab, even when that pushes earlier entries
            // along, because the rest of the struct relies on bar and vector having the same
            // order.
            abas.insert(abas.begin() + indice, {seq, (*q)[S("DESCRICAO")].asString()});
        }
        for (size_t i = 0; i < abas.size(); ++i)
            if (abas[i].first == sequencial)
                escolhida = int(i);
        // Selected while signals are still blocked, so this line alone loads nothing; the grid
        // follows through the call to mudaAba.
        tabs->setCurrentIndex(escolhida);
        mudaAba();
        tabs->update();
    }

    // Brings the delivery-date page in line with the flag in the form's row. Switched off, it
    // closes the grid and empties both the bar and abas; switched on, it rebuilds the tabs on the
    // general one. It changes nothing in the database.
    void habilita()
    {
        const bool on = f.num(S("VALIDAR_DATA_ENTREGA_PEDIDO")) == 1;
        for (const char *name : {"btnAdicionaExcecaoDataEntrega", "btnExcluiExcecaoDataEntrega"})
            f.enable(S(name), on);
        if (QTabBar *tabs = tabControl())
            tabs->setEnabled(on);
        if (!on) {
            grade()->close();
            if (QTabBar *tabs = tabControl()) {
                // Without the block, removing the tabs one by one would emit currentChanged, and
                // mudaAba would reopen the query just closed and enable the buttons again.
                const QSignalBlocker block(tabs);
                while (tabs->count() > 0)
                    tabs->removeTab(0);
            }
            abas.clear();
            return;
        }
        // Has to come after the buttons are enabled above: it ends in mudaAba, which turns the
        // remove button off again for the general tab.
        montaAbas(0);
    }

    // The seven general rows of the company, once.
    void insereGeral()
    {
        // The rows and the box's flag are written in one transaction.
        kv::Transaction transacao(sales::dbxConnection());
        // General rows are those with neither a region nor a line. Counting them first means that
        // ticking the box again does not insert a second set.
        std::unique_ptr<kv::Query> existe(
            consulta({S("SELECT COUNT(*) QTDE FROM KARVO_VEN.PARAMETROS_DT_ENTREGA_PED"),
                      S("WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA AND SEQUENCIAL_REGIAO_VENDA IS NULL"),
                      S("AND SEQUENCIAL_LINHA IS NULL")}));
        existe->paramByName(S("CODIGO_EMPRESA")).setAsFloat(f.num(S("CODIGO_EMPRESA")));
        existe->open();
        // A COUNT without GROUP BY returns one row even when nothing matches, so the value can be
        // read without testing for the end of the query.
        if ((*existe)[S("QTDE")].asFloat() == 0) {
            std::unique_ptr<kv::Query> ins(consulta(
                {S("INSERT INTO KARVO_VEN.PARAMETROS_DT_ENTREGA_PED (ID_PARAMETROS_DT_ENTREGA_PED, "
                   "CODIGO_EMPRESA,"),
                 S("  DIA_SEMANA, ATE_HORARIO, APOS_HORARIO, ATE_NUMERO_DIAS, APOS_NUMERO_DIAS)"),
                 S("VALUES (KARVO_VEN.SQ_PARAMETROS_DT_ENTREGA_PED.NEXTVAL, :CODIGO_EMPRESA, :DIA, :HORA, :HORA,"),
                 S("  :ATE, :APOS)")}));
            // Days run from 1, Sunday, to 7, Saturday, the numbering that the grid's DECODE turns
            // into weekday names.
            for (int dia = 1; dia <= 7; ++dia) {
                const bool sabado = dia == 7;
                ins->paramByName(S("CODIGO_EMPRESA")).setAsFloat(f.num(S("CODIGO_EMPRESA")));
                ins->paramByName(S("DIA")).setAsInteger(dia);
                // Hours are fractions of a day: 17.0 / 24 is 17:00, about 0.7083, and 11.0 / 24 is
                // 11:00. HORA is used twice in the INSERT, so the "until" and "after" hours start
                // out equal.
                ins->paramByName(S("HORA")).setAsFloat(sabado ? 11.0 / 24 : 17.0 / 24);
                // Up to the hour, delivery is 1 day on, or 2 for Saturday; after it, one day more,
                // so 2 or 3. This is the same step of one day that beforePost applies when the
                // user edits a row.
                ins->paramByName(S("ATE")).setAsInteger(sabado ? 2 : 1);
                ins->paramByName(S("APOS")).setAsInteger(sabado ? 3 : 2);
                ins->execSQL();
            }
        }
        // The flag is set even when the general rows were already there, and before the commit, so
        // rows and flag become visible together.
        marcaFlag(1);
        transacao.commit();
    }

    // Writes the flag straight to the PARAMETROS table instead of through the form's row, so that
    // it belongs to the transaction its caller has opened. Both callers commit only after this
    // call.
    void marcaFlag(int valor)
    {
        std::unique_ptr<kv::Query> upd(
            consulta({S("UPDATE KARVO_VEN.PARAMETROS SET VALIDAR_DATA_ENTREGA_PEDIDO = :VALOR"),
                      S("WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA")}));
        upd->paramByName(S("VALOR")).setAsInteger(valor);
        upd->paramByName(S("CODIGO_EMPRESA")).setAsFloat(f.num(S("CODIGO_EMPRESA")));
        upd->execSQL();
    }

    // Reacts to the activation box. Ticking it creates the general rows if needed and shows them;
    // clearing it while the grid has rows asks first and then deletes the company's whole setup;
    // clearing it with no rows just empties the page. In each of these cases the kind of exception
    // is enabled or disabled again at the end.
    void ativarClick(bool marcado)
    {
        // Changes of the box while the form is not visible are ignored, so that they neither write
        // to the database nor bring up the question.
        if (!f.isVisible())
            return;
        if (marcado) {
            f.exigeGravacao();
            insereGeral();
            habilita();
        } else if (grade()->active() && !grade()->isEmpty()) {
            if (kv::dialogs().yesNo(S("Atenção! Está operação irá excluir toda a parametrização de Data Entrega. "
                                      "Deseja continuar?"),
                                    QString(), kv::MessageKind::Warning)) {
                f.exigeGravacao();
                std::unique_ptr<kv::Query> del(consulta(
                    {S("DELETE FROM KARVO_VEN.PARAMETROS_DT_ENTREGA_PED WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA")}));
                // The DELETE has no filter but the company, so the general rows go together with
                // the exceptions of every region and line, not just those of the tab on screen.
                del->paramByName(S("CODIGO_EMPRESA")).setAsFloat(f.num(S("CODIGO_EMPRESA")));
                // The rows and the flag go in one transaction: if they were committed apart, a
                // failure between them could leave the check switched on with no hours behind it.
                // The page is refreshed only after the commit.
                kv::Transaction transacao(sales::dbxConnection());
                del->execSQL();
                marcaFlag(0);
                transacao.commit();
                habilita();
            } else {
                // Only this box is put back: the row's other changes stay.
                kv::Dataset &row = f.row();
                if (!row.isEditing())
                    row.edit();
                row[S("VALIDAR_DATA_ENTREGA_PEDIDO")].setValue(kv::Variant(1));
            }
        } else {
            habilita();
        }
        // The paths above may have rebuilt or emptied the tabs, and the kind of exception depends
        // on their count, so it is set last.
        habilitaTipo();
    }

    // Adds an exception for a line or a region picked by the user, starting from the general rows,
    // and then shows its tab. The kind chosen in the radio group decides which search is offered.
    // Leaving the search without a choice ends the method before anything is inserted.
    void adicionaExcecao()
    {
        f.exigeGravacao();
        kv::Dataset &row = f.row();
        // What the user has entered so far is posted into the row before the kind of exception is
        // read below. The row then goes back to edit state, so that the user's editing carries on
        // as before.
        if (row.isEditing()) {
            row.post();
            row.edit();
        }
        // Converted to an integer because it is written into the SQL text: a double given to
        // QString::arg may come out in exponent notation, for example 1.5e+06.
        const qint64 empresa = qint64(f.num(S("CODIGO_EMPRESA")));
        // One of the two stays 0 in every path; the INSERT and the choice of tab at the end both
        // rely on that.
        double linha = 0, regiao = 0;
        if (!porRegiao()) {
            // Offers the lines that have no exception yet for this company. The search gives back
            // CODIGO_LINHA, but exceptions are stored by SEQUENCIAL_LINHA, so the code is
            // translated by BuscaValor further down.
            const kv::Variant codigo = abrePesquisa(
                QStringLiteral("SELECT L.CODIGO_LINHA \"Código\", L.DESCRICAO \"Descrição\" FROM KARVO_VEN.LINHA L "
                               "WHERE NOT EXISTS (SELECT 1 FROM KARVO_VEN.PARAMETROS_DT_ENTREGA_PED D "
                               "WHERE D.SEQUENCIAL_LINHA = L.SEQUENCIAL_LINHA AND D.CODIGO_EMPRESA = %1) "
                               "ORDER BY L.DESCRICAO")
                    .arg(empresa),
                1, 2, 2);
            if (codigo.isNullOrEmpty())
                return;
            linha =
                RotinasXE::BuscaValor(S("KARVO_VEN.LINHA"), S("SEQUENCIAL_LINHA"), S("CODIGO_LINHA"), QString(), codigo)
                    .toDouble();
        } else {
            // Unlike the line search, this one returns the sequence number that is stored, so no
            // translation follows. It is also limited to the company's own regions; %1 occurs
            // twice and a single arg call fills both places.
            const kv::Variant seq = abrePesquisa(
                QStringLiteral(
                    "SELECT RV.SEQUENCIAL_REGIAO_VENDA \"Código\", RV.NOME \"Descrição\" "
                    "FROM KARVO_FIN.REGIAO_VENDA RV WHERE RV.CODIGO_EMPRESA = %1 "
                    "AND NOT EXISTS (SELECT 1 FROM KARVO_VEN.PARAMETROS_DT_ENTREGA_PED D "
                    "WHERE D.SEQUENCIAL_REGIAO_VENDA = RV.SEQUENCIAL_REGIAO_VENDA AND D.CODIGO_EMPRESA = %1) "
                    "ORDER BY RV.NOME")
                    .arg(empresa),
                1, 2, 2);
            if (seq.isNullOrEmpty())
                return;
            regiao = seq.toDouble();
        }
        // The general rows copied for the line or the region (0 stands for empty).
        std::unique_ptr<kv::Query> ins(consulta(
            {S("INSERT INTO KARVO_VEN.PARAMETROS_DT_ENTREGA_PED (ID_PARAMETROS_DT_ENTREGA_PED, CODIGO_EMPRESA,"),
             S("  DIA_SEMANA, ATE_HORARIO, APOS_HORARIO, ATE_NUMERO_DIAS, APOS_NUMERO_DIAS, SEQUENCIAL_REGIAO_VENDA,"),
             S("  SEQUENCIAL_LINHA)"),
             S("SELECT KARVO_VEN.SQ_PARAMETROS_DT_ENTREGA_PED.NEXTVAL, CODIGO_EMPRESA, DIA_SEMANA, ATE_HORARIO,"),
             S("  APOS_HORARIO, ATE_NUMERO_DIAS, APOS_NUMERO_DIAS, DECODE(:REGIAO, 0, NULL, :REGIAO),"),
             S("  DECODE(:LINHA, 0, NULL, :LINHA)"),
             S("FROM KARVO_VEN.PARAMETROS_DT_ENTREGA_PED WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"),
             S("AND SEQUENCIAL_REGIAO_VENDA IS NULL AND SEQUENCIAL_LINHA IS NULL ORDER BY DIA_SEMANA")}));
        // For region 12 the values are REGIAO 12 and LINHA 0, which the DECODEs turn into 12 and
        // NULL. That is the form the region part of the grid's query looks for; a 0 stored in
        // place of the NULL would match none of its three parts.
        ins->paramByName(S("REGIAO")).setAsFloat(regiao);
        ins->paramByName(S("LINHA")).setAsFloat(linha);
        ins->paramByName(S("CODIGO_EMPRESA")).setAsFloat(double(empresa));
        ins->execSQL();
        // Whichever number is above 0 is the exception just added, so its tab is selected after
        // the rebuild.
        montaAbas(regiao > 0 ? regiao : linha);
        habilitaTipo();
    }

    // Removes the exception of the selected tab, with all its weekday rows, after asking. It then
    // returns to the general tab and re-evaluates the kind of exception, which becomes free to
    // change once the last exception is gone.
    void excluiExcecao()
    {
        QTabBar *tabs = tabControl();
        const int i = tabs ? tabs->currentIndex() : -1;
        if (i < 0 || size_t(i) >= abas.size())
            return;
        if (!kv::dialogs().yesNo(
                QStringLiteral("Deseja excluir a Exceção por Região Venda (%1)?").arg(abas[size_t(i)].second)))
            return;
        // The general tab has number 0. Its rows are the pattern copied for new exceptions and are
        // not deleted here; they go only when the whole check is switched off.
        if (abas[size_t(i)].first <= 0)
            return;
        f.exigeGravacao();
        std::unique_ptr<kv::Query> del(consulta(
            {porRegiao() ? S("DELETE FROM KARVO_VEN.PARAMETROS_DT_ENTREGA_PED WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA "
                             "AND SEQUENCIAL_REGIAO_VENDA = :SEQ")
                         : S("DELETE FROM KARVO_VEN.PARAMETROS_DT_ENTREGA_PED WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA "
                             "AND SEQUENCIAL_LINHA = :SEQ")}));
        del->paramByName(S("CODIGO_EMPRESA")).setAsFloat(f.num(S("CODIGO_EMPRESA")));
        // The number is read before montaAbas, which clears abas and fills it again.
        del->paramByName(S("SEQ")).setAsFloat(abas[size_t(i)].first);
        del->execSQL();
        montaAbas(0);
        habilitaTipo();
    }
};

// Describes the weekday grid of the delivery dates. What it shows depends on the two parameters
// set by mudaAba, and adding and removing are handed to the shared DataEntrega, because they act
// on a whole set of weekday rows instead of on the current one.
ChildList horariosDataEntrega(const std::shared_ptr<DataEntrega> &d)
{
    ChildList c;
    c.query = S("Q_TabelaHorariosDataEntrega");
    // The parts of a UNION must have matching columns, so the list is written once and used in all
    // three. The stored fractions are also turned into "HH:MM" texts here, which are what the grid
    // shows.
    const char *colunas =
        "SELECT D.*, DECODE(D.DIA_SEMANA, 1, 'Domingo', 2, 'Segunda-Feira', 3, 'Terça-Feira', 4, 'Quarta-Feira', "
        "5, 'Quinta-Feira', 6, 'Sexta-Feira', 7, 'Sábado') DESCRICAO_SEMANA, "
        "SUBSTR(KARVO.CONVERTE_NUMERO_EM_HORAS(D.ATE_HORARIO), 1, 5) DESC_ATE_HORARIO, "
        "SUBSTR(KARVO.CONVERTE_NUMERO_EM_HORAS(D.APOS_HORARIO), 1, 5) DESC_APOS_HORARIO";
    // The three parts exclude one another. Both parameters at 0 give the general rows, a region
    // number gives the rows of that region, a line number those of that line. An unused 0 matches
    // nothing in the other parts, because rows without a region or line hold NULL there, not 0.
    c.sql = {S(colunas),
             S("FROM KARVO_VEN.PARAMETROS_DT_ENTREGA_PED D"),
             S("WHERE D.CODIGO_EMPRESA = :CODIGO_EMPRESA AND :SEQUENCIAL_LINHA = 0 AND :SEQUENCIAL_REGIAO_VENDA = 0"),
             S("AND D.SEQUENCIAL_REGIAO_VENDA IS NULL AND D.SEQUENCIAL_LINHA IS NULL"),
             S("UNION ALL"),
             S(colunas),
             S("FROM KARVO_VEN.PARAMETROS_DT_ENTREGA_PED D"),
             S("JOIN KARVO_FIN.REGIAO_VENDA R ON R.SEQUENCIAL_REGIAO_VENDA = D.SEQUENCIAL_REGIAO_VENDA"),
             S("WHERE D.CODIGO_EMPRESA = :CODIGO_EMPRESA AND D.SEQUENCIAL_REGIAO_VENDA = :SEQUENCIAL_REGIAO_VENDA"),
             S("AND D.SEQUENCIAL_LINHA IS NULL"),
             S("UNION ALL"),
             S(colunas),
             S("FROM KARVO_VEN.PARAMETROS_DT_ENTREGA_PED D"),
             S("JOIN KARVO_VEN.LINHA L ON L.SEQUENCIAL_LINHA = D.SEQUENCIAL_LINHA"),
             S("WHERE D.CODIGO_EMPRESA = :CODIGO_EMPRESA AND D.SEQUENCIAL_LINHA = :SEQUENCIAL_LINHA"),
             S("AND D.SEQUENCIAL_REGIAO_VENDA IS NULL"),
             S("ORDER BY 3")};
    c.updateTable = S("KARVO_VEN.PARAMETROS_DT_ENTREGA_PED");
    c.keyField = S("ID_PARAMETROS_DT_ENTREGA_PED");
    c.binding = ChildBinding::ShowSequence;
    c.write = ChildWrite::AfterPost;
    // These texts are calculated by the SELECT. DESC_ATE_HORARIO can nevertheless be typed in the
    // grid; beforePost turns it back into the fraction that is stored.
    c.displayOnly = {S("DESC_ATE_HORARIO"), S("DESC_APOS_HORARIO"), S("DESCRICAO_SEMANA")};
    c.section = S("tsValidarDataEntrega");
    c.grid = S("grdDataEntrega");
    // Only "Até Horário" and its days are typed; the weekday is the row's and
    // the "after" columns follow from the "until" ones.
    c.columns = {{S("DESCRICAO_SEMANA"), S("Dia Semana")},
                 {S("DESC_ATE_HORARIO"), S("Até Horário"), ChildColumnKind::Edited, {}, {}, {}, kMascaraHora},
                 {S("ATE_NUMERO_DIAS"), S("Dias"), ChildColumnKind::Edited},
                 {S("DESC_APOS_HORARIO"), S("Após Horário")},
                 {S("APOS_NUMERO_DIAS"), S("Dias")}};
    c.addButton = S("btnAdicionaExcecaoDataEntrega");
    c.removeButton = S("btnExcluiExcecaoDataEntrega");
    c.addCaption = S("A&diciona Exceções");
    c.removeCaption = S("E&xclui Exceção");
    // The lambdas copy the shared_ptr, so the tab state stays alive for as long as the grid's
    // buttons can be used.
    c.onAdd = [d] { d->adicionaExcecao(); };
    c.onRemove = [d] { d->excluiExcecao(); };
    // The "until" hour decides both hours; the days after it are one more.
    c.beforePost = [](kv::Dataset &ds) {
        QString ate = ds[S("DESC_ATE_HORARIO")].asString();
        // Nothing typed is 00:00.
        if (semHora(ate))
            ate.clear();
        // A bad hour throws here, before any of the fields below is changed.
        if (!ate.isEmpty())
            validaHora(ate);
        // With "17:00" typed and 1 day, both hours become 17/24, about 0.7083, and the days after
        // the hour become 2. With nothing typed both hours become 0.
        const double fracao = ate.isEmpty() ? 0 : RotinasXE::HoraParaFracaoDia(ate);
        ds[S("ATE_HORARIO")].setValue(kv::Variant(fracao));
        ds[S("APOS_HORARIO")].setValue(kv::Variant(fracao));
        // The text for the second hour was calculated when the query was opened and does not
        // follow the fraction by itself, so it is set here to let the grid show the new hour
        // without reopening.
        ds[S("DESC_APOS_HORARIO")].setValue(kv::Variant(ate));
        ds[S("APOS_NUMERO_DIAS")].setValue(kv::Variant(ds[S("ATE_NUMERO_DIAS")].asFloat() + 1));
    };
    return c;
}

// --- user lists -------------------------------------------------------------------------------

// The remove of a user list written at once: asked, and "Não" only ends it.
void removeSemAbortar(ChildList &c)
{
    c.removeQuestion = S("Deseja excluir o registro?");
    c.removeIcon = kv::MessageKind::Confirmation;
    c.removeNoAborts = false;
}

// The users exempt from the delivery-date check. The list starts from the common user list, and
// the settings made after that call take the place of whatever the helper put in the same members,
// so they have to come after it.
ChildList excecoesDataEntrega()
{
    ChildList c =
        listaUsuarios("Q_ExcecoesUsuarioDataEntrega", "KARVO_VEN.USUARIO_EXCECAO_DT_ENTREGA",
                      "ID_USUARIO_EXCECAO_DT_ENTREGA", "KARVO_VEN.SQ_USUARIO_EXCECAO_DT_ENTREGA",
                      "tsExcecoesDataEntrega", "grdExcecoesDataEntrega", "SpeedButton45", "SpeedButton46", "UE");
    c.sql = {
        S("SELECT T.ID_USUARIO_EXCECAO_DT_ENTREGA, T.CODIGO_EMPRESA, T.USUARIO"),
        S("FROM KARVO_VEN.USUARIO_EXCECAO_DT_ENTREGA T WHERE T.CODIGO_EMPRESA = :CODIGO_EMPRESA ORDER BY T.USUARIO")};
    c.addHint = S("Inclui Exceção");
    c.removeHint = S("Exclui Exceção");
    removeSemAbortar(c);
    c.removeReopens = false;
    return c;
}

// The users who may change the shipping form. It starts from the common user list but has its own
// add and remove, because both must run HabilitaUsuariosFormaExpedicao afterwards: the remove
// button depends on whether the list has rows.
ChildList usuariosFormaExpedicao(TF_ParametrosVendaDetalhe &f)
{
    ChildList c =
        listaUsuarios("Q_UsuarioFormaExpedicao", "KARVO_VEN.USUARIO_FORMA_EXPEDICAO", "ID_USUARIO_FORMA_EXPEDICAO",
                      "KARVO_VEN.SQ_USUARIO_FORMA_EXPEDICAO", "gbxUsuariosFormaExpedicao", "grdUsuarioFormaExpedicao",
                      "btn_AdicionarUsuarioExpedicao", "btn_ExcluirUsuarioExpedicao", "UF");
    c.binding = ChildBinding::BeforeOpen;
    // The add runs in a transaction of its own; a failure is reported and undone.
    c.onAdd = [&f] {
        f.exigeGravacao();
        kv::Query *q = f.engine->child(S("Q_UsuarioFormaExpedicao"));
        kv::Transaction transacao(sales::dbxConnection());
        try {
            // Offers employees with a user name who are not yet on the company's list. TRIM of a
            // blank name is NULL in Oracle, so names made of spaces are left out as well.
            const kv::Variant user = abrePesquisa(
                QStringLiteral(
                    "SELECT F.USERNAME \"Usuário\" FROM KARVO_RH.FUNCIONARIO F "
                    "WHERE TRIM(F.USERNAME) IS NOT NULL AND NOT EXISTS (SELECT 1 FROM "
                    "KARVO_VEN.USUARIO_FORMA_EXPEDICAO U WHERE U.USUARIO = F.USERNAME AND U.CODIGO_EMPRESA = %1) "
                    "ORDER BY F.USERNAME")
                    .arg(qint64(f.num(S("CODIGO_EMPRESA")))),
                1, 1, 1);
            if (user.isNullOrEmpty())
                return;
            // append needs an open dataset, so the list is opened first if it is closed.
            if (!q->active())
                f.reopen(q->objectName());
            q->append();
            (*q)[S("USUARIO")].setValue(user);
            q->post();
            // The post above only queues the row; applyUpdates sends it to the database. The
            // argument -1 sets no limit on errors, and the result is their count. A failed row is
            // reported that way and not as an exception, so it is turned into one to reach the
            // catch below.
            if (q->applyUpdates(-1) > 0)
                throw kv::Error(q->applyErrors().join(QLatin1Char('\n')));
            // The queued change is dropped from the cache only after it has been applied without
            // errors; the transaction is committed next.
            q->commitUpdates();
            transacao.commit();
        } catch (...) {
            // The order matters: first the database is rolled back, then the queued row is
            // discarded, and then the list is read again. Without the cancel, the rejected row
            // would still be pending and could be sent again with the next add.
            transacao.rollback();
            q->cancelUpdates();
            f.reopen(q->objectName());
            throw; // reported, not swallowed
        }
        f.reopen(q->objectName());
        // With a first user on the list the remove button has to become available, which applying
        // the switch alone would not decide.
        f.engine->runRoutine(S("HabilitaUsuariosFormaExpedicao"));
    };
    removeSemAbortar(c);
    c.onRemove = [&f] {
        // The routine runs only when removeCurrent reports success; after the last user is removed
        // it turns the remove button off.
        if (f.engine->removeCurrent(S("Q_UsuarioFormaExpedicao")))
            f.engine->runRoutine(S("HabilitaUsuariosFormaExpedicao"));
    };
    return c;
}

// The users with order-entry hours of their own. Rows are not typed in the grid: adding, altering
// and removing go through a dialog, and the hours entered there are checked by beforePost.
ChildList excecoesHorario(TF_ParametrosVendaDetalhe &f)
{
    ChildList c;
    c.query = S("Q_ExcecoesUsuarioPedidos");
    // The hours are fetched twice: as dates, which beforePost compares, and as "HH24:MI" texts,
    // which the grid shows.
    c.sql = {S("SELECT U.ID_USUARIO_EXCECAO_HORARIO, U.CODIGO_EMPRESA, U.USUARIO, U.HORARIO_INICIAL, U.HORARIO_FINAL,"),
             S("       TO_CHAR(U.HORARIO_INICIAL, 'HH24:MI') DESC_HORARIO_INICIAL,"),
             S("       TO_CHAR(U.HORARIO_FINAL, 'HH24:MI') DESC_HORARIO_FINAL"),
             S("FROM KARVO_VEN.USUARIO_EXCECAO_HORARIO U WHERE U.CODIGO_EMPRESA = :CODIGO_EMPRESA ORDER BY U.USUARIO")};
    c.updateTable = S("KARVO_VEN.USUARIO_EXCECAO_HORARIO");
    c.keyField = S("ID_USUARIO_EXCECAO_HORARIO");
    c.sequence = S("KARVO_VEN.SQ_USUARIO_EXCECAO_HORARIO");
    c.displayOnly = {S("DESC_HORARIO_INICIAL"), S("DESC_HORARIO_FINAL")};
    c.section = S("gbxExcecoesHorario");
    c.grid = S("grdExcecoesHorario");
    c.columns = {{S("USUARIO"), S("Usuário")},
                 {S("DESC_HORARIO_INICIAL"), S("Hora Inicial")},
                 {S("DESC_HORARIO_FINAL"), S("Hora Final")}};
    c.addButton = S("btnIncluiExcecaoHorario");
    c.removeButton = S("btnExcluiExcecaoHorario");
    c.addHint = S("Inclui Exceção");
    c.removeHint = S("Exclui Exceção");
    // Through the exceptions dialog, which writes through the record-editor protocol.
    const auto usa = [&f](const std::function<void(TCF_DetailGridXE &, kv::Query *)> &acao) {
        kv::Query *q = f.engine->child(S("Q_ExcecoesUsuarioPedidos"));
        // The cast is not checked at run time, so the dialog registered under kExcecoesHorario
        // must really be a TCF_DetailGridXE.
        sales::subdialogos::usaUmaVez(f, S(sales::subdialogos::kExcecoesHorario),
                                      [&](QDialog &d) { acao(static_cast<TCF_DetailGridXE &>(d), q); });
        // The hour texts are calculated by the SELECT, so the query has to be read again to show
        // what the dialog changed.
        f.reopen(q->objectName());
    };
    c.onAdd = [&f, usa] {
        f.exigeGravacao();
        gravaSeNova(f);
        usa([](TCF_DetailGridXE &d, kv::Query *q) { d.NovoRegistro(q); });
    };
    c.onRemove = [&f, usa] {
        f.exigeGravacao();
        usa([](TCF_DetailGridXE &d, kv::Query *q) { d.ExcluiRegistro(q, true, 0); });
    };
    // Before an exception is posted, while the hour rule is active.
    c.beforePost = [&f](kv::Dataset &ds) {
        // While the hour rule is switched off, an exception may be stored with its hours missing
        // or in any order.
        if (f.num(S("ATIVA_HORARIO_PEDIDOS")) != 1)
            return;
        // Shows the text as an error or a warning and then always throws. The checks below can
        // therefore build on one another: once both null tests are passed, the two times can be
        // read.
        const auto recusa = [](const char *texto, bool erro) {
            if (erro)
                kv::dialogs().error(S(texto));
            else
                kv::dialogs().warning(S(texto));
            throw kv::Abort();
        };
        if (ds[S("HORARIO_INICIAL")].isNull())
            recusa("Foi ativado a regra de horário para digitação de pedidos, e o Horário Inicial não foi configurado, "
                   "por favor verifique!",
                   false);
        if (ds[S("HORARIO_FINAL")].isNull())
            recusa("Foi ativado a regra de horário para digitação de pedidos, e o Horário Final não foi configurado, "
                   "por favor verifique!",
                   false);
        // Only the time of day is compared; the date part of the columns is dropped, so two values
        // stored on different days still compare by their hours.
        const QTime ini = ds[S("HORARIO_INICIAL")].asDateTime().time(),
                    fim = ds[S("HORARIO_FINAL")].asDateTime().time();
        // The period must lie within one day: 08:00 to 18:00 passes, while 22:00 to 06:00 is
        // refused because the start is later than the end.
        if (ini > fim)
            recusa("Hora inicial não pode ser maior que hora final. Por favor verifique!", true);
        if (ini == fim)
            recusa("Horário Inicial e Horário Final não podem ser iguais. Por favor verifique!", true);
    };
    return c;
}

} // namespace

// Tells whether price tables share a number under the given setting of the company filter, and
// shows the list if they do. It only reports: both callers throw kv::Abort when it returns true.
// The setting is a parameter so that a value just clicked can be tested as well as the one in the
// row.
bool existeInconsistenciaNumeroTabela(TF_ParametrosVendaDetalhe &f, int descentralizada, double empresa)
{
    // With no edit in progress the setting is not being changed, so nothing is checked and no
    // message appears.
    if (!f.row().isEditing())
        return false;
    // The count runs over tables with the same number. With the filter on, only the given
    // company's tables take part; otherwise the DECODE compares the company with itself and all
    // companies are included. Number 5 used once in company 1 and once in company 2 is therefore a
    // conflict with the filter off, but not with it on.
    std::unique_ptr<kv::Query> q(consulta(
        {S("SELECT X.CODIGO_EMPRESA, X.TABELA FROM ("),
         S("  SELECT tb.codigo_empresa, tb.numero_tabela||' - '||tb.descricao tabela,"),
         S("         COUNT(*) OVER (PARTITION BY tb.numero_tabela) qtde"), S("  FROM KARVO_VEN.tabela_preco tb"),
         S("  WHERE tb.codigo_empresa = DECODE(:descentralizada, 1, :codigo_empresa, tb.codigo_empresa)) X"),
         S("WHERE X.QTDE > 1 ORDER BY X.TABELA")}));
    q->paramByName(S("descentralizada")).setAsInteger(descentralizada);
    q->paramByName(S("codigo_empresa")).setAsFloat(empresa);
    q->open();
    if (q->isEmpty())
        return false;
    QString texto = S("As Tabelas à seguir estão com número idênticos:");
    // Every table in conflict gets its own line, so a number used twice produces two lines and the
    // user sees which tables to renumber.
    for (; !q->eof(); q->next())
        texto += S("\n-> ") + (*q)[S("TABELA")].asString();
    texto += S("\n\n");
    texto += descentralizada == 1
                 ? S("Você não pode ter \"Tabelas de Preço\" com mesmo número na mesma Empresa marcando a opção "
                     "\"Filtrar Tabela de Preço por Empresa\".")
                 : S("Você não pode ter \"Tabelas de Preço\" com mesmo número desmarcando a opção \"Filtrar Tabela de "
                     "Preço por Empresa\".");
    kv::dialogs().message({kv::MessageKind::Warning, S(".:: Advertência ::."), texto});
    return true;
}

// Assembles the description of the orders tab: sections, fields, lookups, searches, switches,
// child lists and named routines, plus a step run after the widgets exist. These parts refer to
// one another by control name, so a name changed in one place has to be changed in all the others.
Tab pedido(TF_ParametrosVendaDetalhe &f)
{
    // One state object serves the activation switch, the weekday grid, two routines and the tab
    // bar. They share it because they work on the same list of tabs; separate copies would drift
    // apart.
    auto dataEntrega = std::make_shared<DataEntrega>(DataEntrega{f, {}});
    Tab t;
    t.name = S("TabSheet7");
    t.caption = S("Pedido");
    // The last argument names the parent, and each parent is listed before the sections placed in
    // it. The child lists find their place by these names too; the agent exceptions, for example,
    // ask for gbxExcecaoAgente.
    t.sections = {
        grupo("Panel5", ""),
        paginas("pgPedidos"),
        pagina("tsPedidoWeb", "Pedido WEB", "pgPedidos"),
        pagina("tsTabelaPreco", "Tabela de Preço", "pgPedidos"),
        paginas("pgTabelaPreco", "tsTabelaPreco"),
        pagina("tsTabelaPrecoGeral", "Geral", "pgTabelaPreco"),
        grupo("gbxTabelaPreco", "", "tsTabelaPrecoGeral"),
        pagina("tsTabelaFilha", "Atualização Tabela Filha", "pgTabelaPreco"),
        grupo("gbxPropagar",
              "Propagar a atualização dos campos selecionados abaixo nas tabelas filhas:", "tsTabelaFilha"),
        pagina("tsCustoProduto", "Custo Produto", "pgPedidos"),
        pagina("tsSintegra", "Sintegra", "pgPedidos"),
        pagina("tsCancelamentoPedido", "Cancelamento Pedido", "pgPedidos"),
        grupo("gbxExcecaoAgente", "Exceção por Agente de Venda", "tsCancelamentoPedido"),
        pagina("tsDataEntrega", "Data Entrega", "pgPedidos"),
        paginas("pgDataEntrega", "tsDataEntrega"),
        pagina("tsValidarDataEntrega", "Validar Data Entrega no Pedido", "pgDataEntrega"),
        pagina("tsExcecoesDataEntrega", "Exceções", "pgDataEntrega"),
        grupo("gbxDiasMaximoEntrega", "", "tsDataEntrega"),
        pagina("tsCampanhaVenda", "Campanha Venda", "pgPedidos"),
        pagina("tsHorarioDigitacao", "Horário Digitação", "pgPedidos"),
        grupo("gbxExcecoesHorario", "Exceções", "tsHorarioDigitacao"),
        pagina("tsFechamentoPedido", "Fechamento Pedido", "pgPedidos"),
        pagina("tsFormaExpedicao", "Forma Expedição", "pgPedidos"),
        grupo("gbxUsuariosFormaExpedicao", "Usuários permitidos", "tsFormaExpedicao"),
    };
    // The values of the radio group stand in the same order as its captions: "R" for region, "L"
    // for line. porRegiao compares with "R", so the two must be kept in step.
    t.fields = {
        caixa("Panel5", "Informar Percentual Frete no Pedido", "PERCENTUAL_FRETE_PEDIDO", "chkPercentualFretePedido"),
        caixa("Panel5", "Validar Tipo Frete ao Gerar Romaneio", "VALIDAR_TIPO_FRETE_ROMANEIO", "chkTipoFreteRomaneio"),
        rotulo("Panel5", "Espécie Cobrança Padrão", "Lbl_EspecieCobranca"),
        codigoDaTabela("Panel5", "", "ID_ESPECIE_COBRANCA_PADRAO", "edt_EspecieCobranca", "B_EspecieCobranca"),

        caixa("gbxTabelaPreco", "Filtrar Tabelas de Preço por Empresa", "TABELA_PRECO_DESCENTRALIZADA",
              "chkTabelaPrecoDescentralizada"),

        codigoDaTabela("tsCustoProduto", "Índice Taxa Financeira", "CODIGO_INDICE_TAXA_CUSTO", "DBEdit20",
                       "b_indice_taxa"),
        edit("tsCancelamentoPedido", "Horário da Execução", "DESC_HR_EXECUCAO_CANCEL_PED",
             "edtHorarioCancelamentoPedido"),

        caixa("tsValidarDataEntrega", "Ativar", "VALIDAR_DATA_ENTREGA_PEDIDO", "ckbValidarDataEntregaPedido"),
        radio("tsValidarDataEntrega", "Forma de Exceção", "TIPO_VALIDACAO_DATA_ENTREGA", "rdgTipoValidacaoData",
              {S("Região de Venda"), S("Linha de Produto")}, {kv::Variant("R"), kv::Variant("L")}, 2),

        codigoDaTabela("tsCampanhaVenda", "API SMS", "ID_API_INTEGRACAO_SMS", "edtAPIIntegracaoSMS",
                       "btnAPIIntegracaoSMS"),
        codigoDaTabela("tsCampanhaVenda", "Auto Texto SMS", "ID_AUTO_TEXTO_SMS", "edtAutoTextoSMS", "btnAutoTextoSMS"),
        codigoDaTabela("tsCampanhaVenda", "API Encurtador de Link", "ID_API_INTEGRACAO_LINK_CURTO",
                       "edtAPIIntegracaoLinkCurto", "btnAPIIntegracaoLinkCurto"),
        codigoDaTabela("tsCampanhaVenda", "Auto Texto E-mail", "ID_AUTO_TEXTO_EMAIL_CAMPANHA",
                       "edtAutoTextoEmailCampanhaVenda", "btnAutoTextoEmailCampanhaVenda"),

        caixa("tsHorarioDigitacao", "Ativar regra de horário para Digitação de Pedidos", "ATIVA_HORARIO_PEDIDOS",
              "dbchkAtivaHorario"),

        caixa("tsFechamentoPedido", "Utiliza notificação de Agente de Vendas na Liberação de Preço Pedido",
              "UTILIZA_NOTIFICACAO_LIB_PRECO", "ckbUtilizaNotificacaoLiberacaoPreco"),
        codigoDaTabela("tsFechamentoPedido", "Auto Texto E-mail", "ID_AUTO_TEXTO_LIBERACAO_PRECO",
                       "edtAutoTextoLiberacaoPreco", "btnAutoTextoLiberacaoPreco"),
    };
    // Makes the lookup shared by the campaign and price-release codes: it finds the typed code in
    // a table, fills the description column named by "into", and warns with the given message if
    // there is no such record. "extra" adds a further condition and is empty for the API codes.
    const auto naoLocalizado = [](const char *control, const char *column, const char *table, const char *field,
                                  const char *key, const char *into, const char *message, const char *extra = "") {
        return Lookup{.control = S(control),
                      .column = S(column),
                      .readsText = true,
                      .steps = {busca(table, field, key, into, extra)},
                      .check = LookupCheck::MustExist,
                      .message = S(message),
                      .icon = kv::MessageKind::Warning,
                      .keepsCode = true};
    };
    // The lookups of the automatic texts carry the same ID_PROCESSO_NOTIFICACAO condition as their
    // search below. A code typed by hand is thus held to the same set the search offers, and one
    // from another process counts as not found.
    t.lookups = {
        daTabela("edt_EspecieCobranca", EmptyCode::Keep),
        daTabela("DBEdit20", EmptyCode::Keep),
        naoLocalizado("edtAPIIntegracaoSMS", "ID_API_INTEGRACAO_SMS", "KARVO_MAT.INTEGRACAO_API", "NOME",
                      "ID_INTEGRACAO_API", "NOME_API_INTEGRACAO_SMS", "API SMS não localizada. Por favor verifique."),
        naoLocalizado("edtAPIIntegracaoLinkCurto", "ID_API_INTEGRACAO_LINK_CURTO", "KARVO_MAT.INTEGRACAO_API", "NOME",
                      "ID_INTEGRACAO_API", "NOME_API_INTEGRACAO_LINK_CURTO",
                      "API Encurtador de Link não localizada. Por favor verifique."),
        naoLocalizado("edtAutoTextoSMS", "ID_AUTO_TEXTO_SMS", "KARVO.AUTO_TEXTO", "NOME", "ID_AUTO_TEXTO",
                      "NOME_AUTO_TEXTO_SMS", "Auto Texto não localizado. Por favor verifique.",
                      "ID_PROCESSO_NOTIFICACAO = 7"),
        naoLocalizado("edtAutoTextoEmailCampanhaVenda", "ID_AUTO_TEXTO_EMAIL_CAMPANHA", "KARVO.AUTO_TEXTO", "NOME",
                      "ID_AUTO_TEXTO", "NOME_AUTO_TEXTO_EMAIL_CAMPANHA",
                      "Auto Texto não localizado. Por favor verifique.", "ID_PROCESSO_NOTIFICACAO = 7"),
        naoLocalizado("edtAutoTextoLiberacaoPreco", "ID_AUTO_TEXTO_LIBERACAO_PRECO", "KARVO.AUTO_TEXTO", "NOME",
                      "ID_AUTO_TEXTO", "DESC_AUTO_TEXTO_LIB_PRECO", "Auto Texto não localizado. Por favor verifique.",
                      "ID_PROCESSO_NOTIFICACAO = 7"),
    };
    const char *apis = "SELECT I.ID_INTEGRACAO_API \"Código\", I.NOME \"Descrição\" FROM KARVO_MAT.INTEGRACAO_API I "
                       "ORDER BY I.NOME";
    // Shared by the three searches for automatic texts. If the condition changes here, the
    // matching one in the lookups has to change too, or the search would offer codes that the edit
    // then refuses.
    const char *autoTextos = "SELECT AT.ID_AUTO_TEXTO \"Código\", AT.NOME \"Nome\" FROM KARVO.AUTO_TEXTO AT "
                             "WHERE AT.ID_PROCESSO_NOTIFICACAO = 7 ORDER BY AT.NOME";
    t.searches = {
        {"B_EspecieCobranca", "edt_EspecieCobranca", "ID_ESPECIE_COBRANCA_PADRAO",
         "SELECT ID_ESPECIE_COBRANCA \"Espécie Cobrança\", descricao \"Descrição\" FROM KARVO_FIN.ESPECIE_COBRANCA",
         false, 1, 1, 2},
        {"b_indice_taxa", "DBEdit20", "CODIGO_INDICE_TAXA_CUSTO",
         "SELECT codigo_indice \"Código\", descricao \"Descrição\" FROM KARVO_FIN.indice", false, 1, 1, 2},
        {"btnAPIIntegracaoSMS", "edtAPIIntegracaoSMS", "ID_API_INTEGRACAO_SMS", apis, false, 1, 1, 2},
        {"btnAPIIntegracaoLinkCurto", "edtAPIIntegracaoLinkCurto", "ID_API_INTEGRACAO_LINK_CURTO", apis, false, 1, 1,
         2},
        {"btnAutoTextoSMS", "edtAutoTextoSMS", "ID_AUTO_TEXTO_SMS", autoTextos, false, 1, 1, 2},
        {"btnAutoTextoEmailCampanhaVenda", "edtAutoTextoEmailCampanhaVenda", "ID_AUTO_TEXTO_EMAIL_CAMPANHA", autoTextos,
         false, 1, 1, 2},
        {"btnAutoTextoLiberacaoPreco", "edtAutoTextoLiberacaoPreco", "ID_AUTO_TEXTO_LIBERACAO_PRECO", autoTextos, false,
         1, 1, 2},
    };
    Switch liberacao{"ckbUtilizaNotificacaoLiberacaoPreco",
                     {"edtAutoTextoLiberacaoPreco", "btnAutoTextoLiberacaoPreco"}};
    liberacao.onClick = [&f](bool marcado) {
        // Runs on when the box is cleared during an edit. Fields can be written only in edit
        // state, so a change of the box outside an edit must not touch the row.
        if (marcado || !f.row().isEditing())
            return;
        // The code and its description are cleared together; the edit is disabled once the box is
        // off, and a text left behind could no longer be removed by the user.
        f.row()[S("ID_AUTO_TEXTO_LIBERACAO_PRECO")].clear();
        f.row()[S("DESC_AUTO_TEXTO_LIB_PRECO")].clear();
    };
    // Has no controls to enable by itself: DataEntrega decides that, since the buttons also depend
    // on the selected tab.
    Switch ativar{"ckbValidarDataEntregaPedido", {}};
    ativar.onClick = [dataEntrega](bool marcado) { dataEntrega->ativarClick(marcado); };
    Switch filtro{"chkTabelaPrecoDescentralizada", {}};
    filtro.onClick = [&f](bool marcado) {
        QWidget *box = f.engine->widget(S("chkTabelaPrecoDescentralizada"));
        // The check runs only while the box has the focus, so a change made by the program does
        // not bring up the message. The clicked state is passed on instead of the value in the
        // row, and the throw ends the click when numbers conflict.
        if (box && box->hasFocus() && existeInconsistenciaNumeroTabela(f, marcado ? 1 : 0, f.num(S("CODIGO_EMPRESA"))))
            throw kv::Abort();
    };
    // Ties each box to the controls it governs. The three switches prepared above go in as copies,
    // so their click handlers must be assigned before this list is built.
    t.switches = {
        {"chkEspecieCobranca", {"edt_EspecieCobranca", "B_EspecieCobranca", "Lbl_EspecieCobranca"}},
        {"chkCancelarAutPedidos",
         {"edtHorarioCancelamentoPedido", "edtDiasCancelamentoPedido", "gbxExcecaoAgente", "btnAdicionarExcecaoAgente",
          "btnExcluirExcecaoAgente"}},
        {"dbchkAtivaHorario",
         {"edtHoraInicialPedidos", "edtHoraFinalPedidos", "btnIncluiExcecaoHorario", "btnExcluiExcecaoHorario",
          "btnAlteraExcecaoHorario", "grdExcecoesHorario"}},
        liberacao,
        {"ckbContaCorrenteFlexUtiliza", {"edtContaCorrenteFlexInicio"}},
        {"dbchk_bloqueia_formaexpedicao",
         {"btn_AdicionarUsuarioExpedicao", "btn_ExcluirUsuarioExpedicao", "grdUsuarioFormaExpedicao"}},
        ativar,
        filtro,
    };
    // The delivery-date grid gets the shared state, while the hour and shipping lists get the
    // form, because their handlers work on its row and its engine.
    t.children = {cancelamentoExcecaoAgente(), horariosDataEntrega(dataEntrega), excecoesDataEntrega(),
                  excecoesHorario(f), usuariosFormaExpedicao(f)};
    t.routines = {
        {S("HabilitaHorarioPedidos"), [&f] { f.engine->applySwitch(S("dbchkAtivaHorario")); }},
        {S("HabilitaAutoTextoLiberacaoPreco"),
         [&f] { f.engine->applySwitch(S("ckbUtilizaNotificacaoLiberacaoPreco")); }},
        {S("HabilitaUsuariosFormaExpedicao"),
         [&f] {
             // The switch sets the list's controls from the box alone; afterwards the remove
             // button is narrowed to a list that is open and has rows. In the opposite order the
             // switch could turn the button on again for an empty list.
             f.engine->applySwitch(S("dbchk_bloqueia_formaexpedicao"));
             kv::Query *q = f.engine->child(S("Q_UsuarioFormaExpedicao"));
             f.enable(S("btn_ExcluirUsuarioExpedicao"),
                      q && q->active() && !q->isEmpty() && f.isChecked(S("dbchk_bloqueia_formaexpedicao")));
         }},
        {S("HabilitaValidacaoDataEntrega"), [dataEntrega] { dataEntrega->habilita(); }},
        {S("HabilitaTipoValidacaoData"), [dataEntrega] { dataEntrega->habilitaTipo(); }},
        {S("chkEspecieCobrancaClick"), [&f] { f.engine->applySwitch(S("chkEspecieCobranca")); }},
        {S("ckbContaCorrenteFlexUtilizaClick"), [&f] { f.engine->applySwitch(S("ckbContaCorrenteFlexUtiliza")); }},
        // The save refuses the row while price tables with the same number conflict.
        {S("ExisteInconsistenciaNumeroTabela"),
         [&f] {
             // Uses the value in the row, unlike the click handler. Anything but 1, an empty
             // column included, counts as the filter being off, so the numbers are then compared
             // across all companies.
             if (existeInconsistenciaNumeroTabela(f, f.num(S("TABELA_PRECO_DESCENTRALIZADA")) == 1 ? 1 : 0,
                                                  f.num(S("CODIGO_EMPRESA"))))
                 throw kv::Abort();
         }},
    };
    // These two controls are not built from the field list; afterBuild creates them under exactly
    // these names.
    t.handMade = {"btnAlteraExcecaoHorario", "tabControlDataEntrega"};
    // Runs once the widgets exist and adds what the lists above do not describe: the hour
    // handlers, the bar of delivery-date tabs and the button that alters an hour exception. The
    // new widgets get a page or group as parent, which owns and deletes them.
    t.afterBuild = [&f, dataEntrega](QWidget *) {
        horaCancelamento(f);
        // The delivery-date tabs over the weekday grid.
        QWidget *page = f.engine->widget(S("tsValidarDataEntrega"));
        auto *tabs = new QTabBar(page);
        // DataEntrega finds the bar by this name; without it tabControl would return null and the
        // tabs would never be filled.
        tabs->setObjectName(S("tabControlDataEntrega"));
        tabs->setDrawBase(false);
        // Rows count from 0, so the bar becomes the third row of the page's form.
        if (auto *form = qobject_cast<QFormLayout *>(page->layout()))
            form->insertRow(2, tabs);
        // This reacts to the user changing tabs, since the rebuilding code blocks the signal and
        // loads the grid itself. runGuarded is there because exceptions must not pass through Qt's
        // signal delivery. With the bar as context, the connection ends when the bar is destroyed.
        QObject::connect(tabs, &QTabBar::currentChanged, tabs,
                         [dataEntrega] { kv::runGuarded([&] { dataEntrega->mudaAba(); }); });
        // The exception buttons show their captions alone.
        for (const char *botao : {"btnAdicionaExcecaoDataEntrega", "btnExcluiExcecaoDataEntrega"})
            if (auto *b = f.engine->find<kv::SpeedButton>(S(botao)))
                b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        // The hour exceptions are altered in their dialog.
        auto *altera = new kv::SpeedButton(S("btnAlteraExcecaoHorario"), S("..."), S("Altera Item"),
                                           f.engine->widget(S("gbxExcecoesHorario")));
        if (auto *form = qobject_cast<QFormLayout *>(f.engine->widget(S("gbxExcecoesHorario"))->layout()))
            form->addRow(altera);
        QObject::connect(altera, &QAbstractButton::clicked, altera, [&f] {
            kv::runGuarded([&] {
                f.exigeGravacao();
                kv::Query *q = f.engine->child(S("Q_ExcecoesUsuarioPedidos"));
                // The same dialog that adds and removes exceptions, here called to alter the
                // current one; beforePost is set on the same list. As with the other two actions,
                // the query is read again afterwards to refresh the hour texts.
                sales::subdialogos::usaUmaVez(f, S(sales::subdialogos::kExcecoesHorario), [&](QDialog &d) {
                    static_cast<TCF_DetailGridXE &>(d).AlteraRegistro(q);
                });
                f.reopen(q->objectName());
            });
        });
    };
    // The finished description is moved out, so whatever belongs to the tab has to be set before
    // this line.
    return comCamposDaTabela(std::move(t));
}

} // namespace sales::abas
