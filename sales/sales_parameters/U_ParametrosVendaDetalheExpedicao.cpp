// "Expedição": the shipping settings in one vertical grid. A few rows switch
// their sub-rows between editable and read-only; three rows with a button open
// the per-company lists of shipping (products excepted from the weight
// confirmation, workstations allowed for boxes and for bone-in meat), whose
// summaries the rows show.
#include "platform/core/Text.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/UiErrors.h"
#include "platform/ui/VerticalGrid.h"
#include "sales/sales_parameters/AbasParametrosVenda.h"
#include "sales/sales_parameters/SubDialogosParametrosVenda.h"
#include "sales/sales_parameters/U_ParametrosVendaDetalhe.h"
#include "sales/sales_parameters/U_ParametrosVendaDetalheEstacoesTrabalhoExpedicao.h"
#include "sales/sales_parameters/U_ParametrosVendaDetalheExcecoes.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QToolButton>

namespace sales::abas {

namespace {

using kv::S;

// Names of the grid's rows: the grid's name and the column.
QString linha(const char *column)
{
    // A column TIPO_EXPEDICAO gives the row name cxDBVerticalGrid1TIPO_EXPEDICAO. The engine looks
    // rows up by this full name, so fields, switches and handlers must all build it here.
    return S("cxDBVerticalGrid1") + S(column);
}

// The workstations allowed for boxes (or bone-in meat), their aliases in order
// and whole (an alias holding a comma stays one), ";" between them.
QString sqlEstacoes(const char *permite)
{
    // The flag column is put in through %1 because a bind parameter can carry a value but not a
    // column name; the callers pass only the literals permite_caixaria and permite_carne_com_osso.
    // The company stays a bound parameter. Aliases "A,1" and "B2" come back as "A,1;B2".
    return S("SELECT LISTAGG(pb.nome_alias, ';') WITHIN GROUP (ORDER BY pb.nome_alias) estacoes_trabalho "
             "FROM karvo_ven.parametros_estacao_expedicao pe "
             "JOIN karvo_pcp.parametro_balanca pb ON pb.id_parametro_balanca = pe.id_parametro_balanca "
             "WHERE pb.codigo_empresa = :CODIGO_EMPRESA AND pe.%1 = 1")
        .arg(S(permite));
}

} // namespace

// The grid's handlers, kept with the editor they act on.
struct Expedicao {
    // Held by reference, so this object must not be used after the editor is gone; expedicao ties
    // its deletion to the engine's destruction.
    TF_ParametrosVendaDetalhe &f;

    // The switch rows of the grid, by row name.
    QStringList chaves;

    kv::desc::Engine &e() const { return *f.engine; }
    kv::VerticalGridRow *row(const QString &name) const
    {
        // Returns null for a row the grid does not have, after noting its name with the engine.
        // Callers therefore test the result and go on with the other rows instead of failing on a
        // misspelt name.
        kv::VerticalGridRow *r = e().gridRow(name);
        if (!r)
            e().noteMissing(name);
        return r;
    }
    // A plain literal selects this overload and gets the grid's prefix, while a QString is taken
    // as the whole name. The VG_ rows are created without the prefix, so they must be asked for as
    // row(S("VG_EXCECOES")); row("VG_EXCECOES") would look for cxDBVerticalGrid1VG_EXCECOES.
    kv::VerticalGridRow *row(const char *column) const { return row(linha(column)); }

    void botao(const QString &name, bool on)
    {
        // The name is used whole, without the prefix. A missing row, or one that has no button
        // editor, is passed over.
        if (kv::VerticalGridRow *r = row(name); r && r->buttonEdit())
            r->buttonEdit()->setButtonEnabled(on);
    }

    // Every switch from the row's values, clearing nothing (the opening and "&Novo").
    void HabilitaDesabilitaSubNiveisExpedicao()
    {
        // chaves is filled by the chave helper in expedicao as it describes each switch, so a
        // switch added there is applied here without a second list to keep in step.
        for (const QString &c : chaves)
            e().applyGridSwitch(c);
        // The exceptions row depends on its switch through its button and not through being
        // editable, so it is not among the grid switches and is set by hand. The same test is
        // repeated in the change handler and in excecoes; change them together.
        botao(S("VG_EXCECOES"), f.num(S("CONFIRMA_PESO_EXPEDICAO_TENDAL")) == 1);
    }

    // --- value changes of the rows --------------------------------------------------------
    void tipoExpedicao()
    {
        // "L" is the reader and "B" the scale, as in the options of TIPO_EXPEDICAO. With the
        // reader, the traceability label row is hidden and its value set to 0, so a hidden row
        // does not keep a 1 from before. Going back to "B" shows the row again but does not
        // restore the old value.
        const bool leitor = f.text(S("TIPO_EXPEDICAO")) == S("L");
        if (kv::VerticalGridRow *r = row("UTILIZA_ETIQUETA_RAST"))
            r->setVisible(!leitor);
        if (leitor)
            poe(f, "UTILIZA_ETIQUETA_RAST", kv::Variant(0));
    }

    void etiquetaRastreabilidade()
    {
        // The sex check compares the product with the traceability label, so its row is shown only
        // while that label is in use. Turning the label off also writes 0 to the check, for the
        // same reason as in tipoExpedicao: no active setting stays behind in a hidden row.
        const bool on = f.num(S("UTILIZA_ETIQUETA_RAST")) == 1;
        if (kv::VerticalGridRow *r = row("VALIDAR_SEXO_PRODUTO_EXPEDICAO"))
            r->setVisible(on);
        if (!on)
            poe(f, "VALIDAR_SEXO_PRODUTO_EXPEDICAO", kv::Variant(0));
    }

    // Every scale but "Líder" prints the label by itself.
    void etiquetaAutomatica()
    {
        // "T" gives 1 and "L" gives 0; a value that is neither, an empty one included, also gives
        // 1. The result replaces whatever the user had chosen in IMPRESSAO_ETIQUETA_AUTOMATICO,
        // which can still be altered afterwards until the next change of a row that calls this.
        poe(f, "IMPRESSAO_ETIQUETA_AUTOMATICO", kv::Variant(f.text(S("TIPO_BALANCA_EXPEDICAO")) != S("L") ? 1 : 0));
    }

    // --- the rows without a column ------------------------------------------------------------
    QString estacoes(const char *permite) const
    {
        // The query has one column, so the first entry of the returned row is the list itself.
        // LISTAGG without GROUP BY yields a row even when no workstation matches, with a null
        // list; the test for an empty result covers the case where no row is returned.
        const auto r =
            primeiraLinha(sqlEstacoes(permite), {{S("CODIGO_EMPRESA"), kv::Variant(f.num(S("CODIGO_EMPRESA")))}});
        return r.empty() ? QString() : r.begin()->second.toString();
    }

    // The summaries the rows show, read when the tab is shown and after their dialogs.
    void mostraExcecoes()
    {
        // Only copies the text held in vExcecoesExpedicao into the row and runs no query; excecoes
        // renews that text before calling this. mostraEstacoes differs in that it queries on each
        // call.
        if (kv::VerticalGridRow *r = row(S("VG_EXCECOES")))
            r->setText(vExcecoesExpedicao);
    }
    void mostraEstacoes(bool caixaria)
    {
        // One flag picks both the row and the permission column, so the two must stay paired: true
        // is boxes, false is bone-in meat.
        if (kv::VerticalGridRow *r =
                row(S(caixaria ? "VG_ESTACOES_TRABALHO_CAIXARIA" : "VG_ESTACOES_TRABALHO_CARNE_OSSO")))
            r->setText(estacoes(caixaria ? "permite_caixaria" : "permite_carne_com_osso"));
    }
    void mostraTextos()
    {
        // Both station queries take the company from the current row, so nothing is read while the
        // table is absent or closed.
        if (!f.MainTable || !f.MainTable->active())
            return;
        mostraExcecoes();
        mostraEstacoes(true);
        mostraEstacoes(false);
    }

    void excecoes()
    {
        // Tested again although the button is disabled in this state, so the list cannot be opened
        // with the confirmation off by another way of calling.
        if (f.num(S("CONFIRMA_PESO_EXPEDICAO_TENDAL")) != 1)
            return;
        f.exigeGravacao();
        const auto empresa = qint64(f.num(S("CODIGO_EMPRESA")));
        // The key kExcecoes must stand for a TF_ParametrosVendaDetalheExcecoes: the static_cast
        // does not check it, and another dialog under that key would be undefined behaviour. The
        // company is captured by value and handed to the dialog, which does its own reading.
        sales::subdialogos::usaUmaVez(f, S(sales::subdialogos::kExcecoes), [empresa](QDialog &d) {
            static_cast<TF_ParametrosVendaDetalheExcecoes &>(d).abre(empresa);
        });
        // The dialog writes its additions and removals at once, so the summary is read again
        // whatever way it was closed. The query is closed before the parameter changes and opened
        // after, which makes it run for this company instead of keeping the earlier result.
        kv::Query *q = f.Q_ExcecoesExpedicao;
        q->close();
        q->paramByName(S("CODIGO_EMPRESA")).setAsInteger(int(empresa));
        q->open();
        // As an aggregate without GROUP BY, the query gives one row even for a company with no
        // excepted products, so removing the last product still reaches the assignment and
        // replaces the old text.
        if (!q->isEmpty())
            vExcecoesExpedicao = (*q)[S("excecoes")].asString();
        mostraExcecoes();
    }

    void estacoesTrabalho(int caixaria)
    {
        // As in excecoes, the switch is tested here and not left to the state of the button alone.
        // The parameter caixaria is 1 for boxes and 0 for bone-in meat.
        if (f.num(S("PERMISSAO_ESTACAO_EXPEDICAO")) != 1)
            return;
        f.exigeGravacao();
        // The dialog lists what is saved: the row is saved first (with its rules) and edited on.
        if (editando(f)) {
            // The order matters: the exit rules run first so that what they set or refuse is part
            // of the save, then the row is written, then edit mode is entered again so the user
            // can carry on. An exception in either of the first two leaves this method before the
            // dialog opens. A row that is not being edited skips all of this.
            f.ExecutaOnExit();
            f.Grava();
            f.row().edit();
        }
        const auto empresa = qint64(f.num(S("CODIGO_EMPRESA")));
        sales::subdialogos::usaUmaVez(
            f, S(sales::subdialogos::kEstacoesTrabalhoExpedicao), [caixaria, empresa](QDialog &d) {
                // The kind and the company are set as fields in the preparation step, before the
                // dialog is used. As with the exceptions, the cast relies on the key standing for
                // this very class.
                auto &e = static_cast<TF_ParametrosVendaDetalheEstacoesTrabalhoExpedicao &>(d);
                e.v_caixaria = caixaria;
                e.empresa = empresa;
            });
        // Only the row whose list was opened is read again; the other kind was not touched by this
        // dialog.
        mostraEstacoes(caixaria == 1);
    }

    void expande(bool on)
    {
        // Without the grid nothing happens, so the buttons and the named routine may call this at
        // any time.
        if (auto *grid = e().find<kv::VerticalGrid>(S("cxDBVerticalGrid1")))
            on ? grid->expandAllCategories() : grid->collapseAllCategories();
    }

    void afterBuild(QWidget *page)
    {
        // Each entry pairs a column with what must follow when its row changes. The array is local
        // to afterBuild, so the loop below stores copies of the handlers in the rows; references
        // to these entries would dangle once this method returns. The lambdas hold this, which
        // lives as long as the engine.
        const std::pair<const char *, std::function<void()>> mudancas[] = {
            {"TIPO_EXPEDICAO", [this] { tipoExpedicao(); }},
            {"UTILIZA_ETIQUETA_RAST", [this] { etiquetaRastreabilidade(); }},
            {"TIPO_BALANCA_EXPEDICAO", [this] { etiquetaAutomatica(); }},
            {"FECHAMENTO_EXPEDICAO", [this] { etiquetaAutomatica(); }},
            {"CONFIRMA_PESO_EXPEDICAO_TENDAL",
             [this] { botao(S("VG_EXCECOES"), f.num(S("CONFIRMA_PESO_EXPEDICAO_TENDAL")) == 1); }},
            {"PERMISSAO_ESTACAO_EXPEDICAO",
             [this] {
                 // One switch governs both station lists, so the two buttons always change
                 // together here. The buttons only guard the entry; the lists already saved are
                 // not altered by turning the permission off.
                 const bool on = f.num(S("PERMISSAO_ESTACAO_EXPEDICAO")) == 1;
                 botao(S("VG_ESTACOES_TRABALHO_CAIXARIA"), on);
                 botao(S("VG_ESTACOES_TRABALHO_CARNE_OSSO"), on);
             }},
        };
        for (const auto &[column, handler] : mudancas)
            if (kv::VerticalGridRow *r = row(column))
                r->onChange = [handler](kv::VerticalGridRow &) { handler(); };
        // Rows that only show a summary, each with the button of its list.
        const std::tuple<const char *, const char *, std::function<void()>> botoes[] = {
            {"VG_EXCECOES", "Incluir exeções", [this] { excecoes(); }},
            {"VG_ESTACOES_TRABALHO_CAIXARIA", "Incluir Estações de Trabalho", [this] { estacoesTrabalho(1); }},
            {"VG_ESTACOES_TRABALHO_CARNE_OSSO", "Incluir Estações de Trabalho", [this] { estacoesTrabalho(0); }},
        };
        for (const auto &[name, hint, handler] : botoes) {
            kv::VerticalGridRow *r = row(S(name));
            // A row that is missing or has no button is left out, and the remaining rows still get
            // their handlers.
            if (!r || !r->buttonEdit())
                continue;
            // The text of these rows is a summary built from other tables and has no column to be
            // saved in, so typing is blocked and changes go through the button's dialog.
            r->setReadOnly(true);
            r->buttonEdit()->button()->setToolTip(S(hint));
            r->onButtonClick = [handler](kv::VerticalGridRow &) { handler(); };
        }
        // Below the grid: expand and collapse every category.
        auto *panel = new QWidget(page);
        panel->setObjectName(S("pnlBottom"));
        auto *h = new QHBoxLayout(panel);
        h->setContentsMargins(0, 0, 0, 0);
        auto *expandir = new kv::SpeedButton(S("b_Expandir"), S("+"), S("Expandir Ítens"), panel);
        auto *retrair = new kv::SpeedButton(S("b_Retrair"), S("-"), S("Retrair Ítens"), panel);
        h->addWidget(expandir);
        h->addWidget(retrair);
        h->addStretch();
        // The page is expected to have a form layout. With another kind the panel remains a child
        // of the page but is not placed in any layout.
        if (auto *form = qobject_cast<QFormLayout *>(page->layout()))
            form->addRow(panel);
        // The buttons are found by object name, so these strings must match the names given to the
        // SpeedButtons above and those in handMade.
        aoClicar(f, "b_Expandir", [this] { expande(true); });
        aoClicar(f, "b_Retrair", [this] { expande(false); });
        // The summaries are read when the tab is shown, not each time the grid paints.
        QObject::connect(f.PageControl1, &QTabWidget::currentChanged, f.engine, [this] {
            // The signal comes for every tab, hence the test. The engine is the context object, so
            // the connection ends with it, at the same time as this object is deleted. runGuarded
            // keeps a failing query from throwing out of a Qt signal handler.
            if (f.PageControl1->currentWidget() == f.TabSheetExp)
                kv::runGuarded([this] { mostraTextos(); });
        });
    }
};

Tab expedicao(TF_ParametrosVendaDetalhe &f)
{
    // Each list used by a lookup row must name its columns "Código" and "Descrição", because
    // Linha::lista asks for exactly those two; further columns, such as "Assunto", are allowed.
    // The lists are created before the fields that refer to them by name.
    f.novaLista("Q_LayoutEtiqueta", {S("/*PRG#4512*/ SELECT ID_LAYOUT_EXP \"Código\", DESCRICAO \"Descrição\""),
                                     S("FROM KARVO_VEN.LAYOUT_EXP WHERE ATIVO = 1")});
    f.novaLista("Q_LayoutEtiquetaClienteOsso",
                {S("/*PRG#4512*/ SELECT ID_LAYOUT_EXP \"Código\", DESCRICAO \"Descrição\""),
                 S("FROM KARVO_VEN.LAYOUT_EXP WHERE ATIVO = 1")});
    // Unlike the two label lists above, this one also requires novo_layout = 1. It serves three
    // rows: the cart, the customer and the vehicle label.
    f.novaLista("Q_Layout", {S("SELECT descricao \"Descrição\", id_layout_exp \"Código\" FROM karvo_ven.layout_exp"),
                             S("WHERE ativo = 1 AND novo_layout = 1")});
    f.novaLista("Q_AutoTexto", {S("SELECT ATXT.ID_AUTO_TEXTO \"Código\", ATXT.NOME \"Descrição\", ATXT.ASSUNTO "
                                  "\"Assunto\" FROM KARVO.AUTO_TEXTO ATXT"),
                                S("WHERE ATXT.ID_PROCESSO_NOTIFICACAO = 5 ORDER BY ATXT.ID_AUTO_TEXTO ASC")});
    // Used by both storage movement rows, entry and return, so both offer the movements with
    // operation 'E'.
    f.novaLista("Q_TipoMovimentacao",
                {S("SELECT t.codigo_tipo_movimentacao \"Código\", t.descricao \"Descrição\", t.operacao "
                   "\"Operação\""),
                 S("FROM karvo_mat.tipo_movimentacao t WHERE t.operacao = 'E' ORDER BY t.descricao")});
    f.novaLista("Q_Camaras", {S("SELECT descricao \"Descrição\", id_camara \"Código\" FROM KARVO_MAT.CAMARA"),
                              S("WHERE ativo = 1")});
    // The excepted products of the company, each "code-description", whole, ";" between them.
    f.Q_ExcecoesExpedicao->setSql(
        {S("SELECT LISTAGG(pr.codigo_produto || '-' || pr.descricao, ';') WITHIN GROUP (ORDER BY pr.codigo_produto)"),
         S("       excecoes"), S("FROM karvo_ven.parametro_expedicao_tendal pet"),
         S("JOIN karvo_ven.produto pr ON pr.sequencial_produto = pet.sequencial_produto"),
         S("WHERE pet.codigo_empresa = :CODIGO_EMPRESA")});

    // On the heap because the lambdas put in the tab and in the grid's rows keep using it long
    // after this function returns. The engine's destruction deletes it, so those lambdas must not
    // be called later than that.
    auto *a = new Expedicao{f, {}};
    QObject::connect(f.engine, &QObject::destroyed, [a] { delete a; });
    Tab t;
    t.name = S("TabSheetExp");
    t.caption = S("Expedição");
    const char *const g = "cxDBVerticalGrid1";
    // The last argument is the parent: the grid itself for a top category, another category for a
    // nested one. E-mail, for instance, lies under Controle Logística and holds Divergência de
    // Tara and Capacidade Excedida. Parents are listed before their children.
    t.sections = {
        grade(g),
        categoria("cxDBVerticalGrid1CategoryTipo", "Tipo Expedição", g),
        categoria("cxDBVerticalGrid1CategoryBalanca", "Tipo Balança", g),
        categoria("cxDBVerticalGrid1CategoryFechamento", "Execução Fechamento", g),
        categoria("cxDBVerticalGrid1CategoryOutros", "Outros", g),
        categoria("cxDBVerticalGrid1CategoryPeso", "Peso", g),
        categoria("cxDBVerticalGrid1CategoryEtiquetaCliente",
                  "Imprimir Etiqueta de Identificação do Cliente a cada caixa Expedida", g),
        categoria("cxDBVerticalGrid1CategoryLogistica", "Controle Logística", g),
        categoria("cxDBVerticalGrid1CategoryEmail", "E-mail", "cxDBVerticalGrid1CategoryLogistica"),
        categoria("cxDBVerticalGrid1CategoryDivergenciaTara", "Divergência de Tara", "cxDBVerticalGrid1CategoryEmail"),
        categoria("cxDBVerticalGrid1CategoryCapacidadeExcedida", "Capacidade Excedida",
                  "cxDBVerticalGrid1CategoryEmail"),
        categoria("cxDBVerticalGrid1CategoryFifo", "Controle FIFO/ FEFO", "cxDBVerticalGrid1CategoryLogistica"),
        categoria("cxDBVerticalGrid1CategoryArmazenagem", "Armazenagem Terceiros", g),
        categoria("cxDBVerticalGrid1CategoryBalancao", "Controle Balanção", g),
        categoria("cxDBVerticalGrid1CategoryCarregamento", "Balanção X Carregamento",
                  "cxDBVerticalGrid1CategoryBalancao"),
        categoria("cxDBVerticalGrid1CategoryDiversos", "Diversos", "cxDBVerticalGrid1CategoryBalancao"),
        categoria("cxDBVerticalGrid1CategoryTendal", "Expedição Tendal", g),
        categoria("cxDBVerticalGrid1CategorySeparacao", "Separação", g),
        categoria("cxDBVerticalGrid1CategoryOrdemSeparacao", "Ordem Separação ", "cxDBVerticalGrid1CategorySeparacao"),
        categoria("cxDBVerticalGrid1CategoryEmbarque", "Embarque", "cxDBVerticalGrid1CategorySeparacao"),
        categoria("cxDBVerticalGrid1CategoryEstacao", "Permissão por Estação de Trabalho", g),
    };
    // Short forms of the grid's rows: the row is named after its column.
    struct Linha {
        static FieldRow chave(const char *section, const char *caption, const char *column)
        {
            // The UTF-8 bytes are a temporary that lives until the end of this return statement,
            // so the pointer is good for the call itself and must not be kept in a variable. The
            // other short forms work the same way.
            return caixa(section, caption, column, linha(column).toUtf8().constData());
        }
        static FieldRow opcoes(const char *section, const char *caption, const char *column, const QStringList &items,
                               const QList<kv::Variant> &values)
        {
            // Items and values are matched by position: in TIPO_EXPEDICAO the first item, Leitor,
            // stores "L" and the second, Balança, stores "B". Reordering one list without the
            // other changes what is saved.
            return radio(section, caption, column, linha(column).toUtf8().constData(), items, values);
        }
        static FieldRow texto(const char *section, const char *caption, const char *column)
        {
            return edit(section, caption, column, linha(column).toUtf8().constData());
        }
        static FieldRow numero(const char *section, const char *caption, const char *column)
        {
            FieldRow r = edit(section, caption, column, linha(column).toUtf8().constData());
            // Starts as a plain edit row and only changes the kind, so captions, column and row
            // name follow the same rule as in texto.
            r.kind = FieldKind::Number;
            return r;
        }
        static FieldRow inteiro(const char *section, const char *caption, const char *column)
        {
            FieldRow r = edit(section, caption, column, linha(column).toUtf8().constData());
            r.kind = FieldKind::Spin;
            return r;
        }
        static FieldRow lista(const char *section, const char *caption, const char *column, const char *list)
        {
            // The qualified name is needed, since inside this struct a bare lista would find this
            // method and not the function of the namespace.
            return sales::abas::lista(section, caption, column, linha(column).toUtf8().constData(), list, "Código",
                                      "Descrição");
        }
        static FieldRow semColuna(const char *section, const char *caption, const char *name)
        {
            // The column is left empty and the name is used as given, without the grid's prefix.
            // This is why the VG_ rows are looked up by their whole name elsewhere.
            return codigo(section, caption, "", name, "", "");
        }
    };
    // Gives the full name of a row so that it can serve as the section of other rows, which places
    // them beneath it as sub-rows.
    const auto sub = [](const char *column) { return linha(column).toUtf8(); };
    // These arrays own the bytes that constData points to in the field list below, so they are
    // kept as named variables. Storing only the pointer taken from sub(...) would leave it
    // dangling at the end of its declaration.
    const QByteArray travaData = sub("TRAVA_DATA_VALIDADE_EXPEDICAO"),
                     layoutOsso = sub("UTILIZA_LAYOUT_CARNE_OSSO_EXP"), remessa = sub("UTILIZA_REMESSA_ARMAZENAGEM"),
                     tendal = sub("CONFIRMA_PESO_EXPEDICAO_TENDAL"), area = sub("UTILIZA_AREA_SEPARACAO"),
                     lote = sub("TIPO_TAMANHO_ETIQUETA_LOTE"), carrinho = sub("TIPO_TAMANHO_CARRINHO"),
                     veiculo = sub("UTILIZA_ETIQUETA_VEICULO");
    const char *const tipo = "cxDBVerticalGrid1CategoryTipo", *const outros = "cxDBVerticalGrid1CategoryOutros",
                      *const peso = "cxDBVerticalGrid1CategoryPeso",
                      *const cliente = "cxDBVerticalGrid1CategoryEtiquetaCliente",
                      *const ordem = "cxDBVerticalGrid1CategoryOrdemSeparacao",
                      *const carregamento = "cxDBVerticalGrid1CategoryCarregamento",
                      *const diversos = "cxDBVerticalGrid1CategoryDiversos";
    // Numbers, in the order "Único" then "A Cada". As 0 counts as off for a grid switch, "Único"
    // makes the quantity row below read-only and "A Cada" makes it editable.
    // FORMA_CONFERENCIA_EMBARQUE stores the texts "0" and "1" and so has its own list.
    const QList<kv::Variant> zeroUm = {kv::Variant(0), kv::Variant(1)};
    // The first argument decides where a row hangs: a category name puts it directly there, and
    // one of the byte arrays above puts it under a switch row. LIMITE_DIAS_ENTREGA, for example,
    // lies under TRAVA_DATA_VALIDADE_EXPEDICAO. Sub-rows governed by a switch must also be listed
    // in gridSwitches, since their position alone does not make them read-only.
    t.fields = {
        Linha::opcoes(tipo, "Tipo Expedição", "TIPO_EXPEDICAO", {S("Leitor"), S("Balança")},
                      {kv::Variant("L"), kv::Variant("B")}),
        Linha::chave(tipo, "Utiliza Etiqueta Rastreabilidade", "UTILIZA_ETIQUETA_RAST"),
        Linha::opcoes("cxDBVerticalGrid1CategoryBalanca", "Tipo Balança", "TIPO_BALANCA_EXPEDICAO",
                      {S("Líder"), S("Toledo")}, {kv::Variant("L"), kv::Variant("T")}),
        Linha::opcoes("cxDBVerticalGrid1CategoryFechamento", "Execução Fechamento", "FECHAMENTO_EXPEDICAO",
                      {S("Expedição"), S("Faturamento")}, {kv::Variant("E"), kv::Variant("F")}),
        Linha::chave("cxDBVerticalGrid1CategoryFechamento", "Utiliza Controle de Certificado", "UTILIZA_CONTROLE_CSN"),
        Linha::chave(outros, "Imprime Etiqueta Automático", "IMPRESSAO_ETIQUETA_AUTOMATICO"),
        Linha::chave(outros, "Exibe Opção \"Não Aceita o Produto e Encerra\", nas Mensagens de Peso fora do limite",
                     "EXIBE_OPCAO_NAO_ACEITA_ENCERRA"),
        Linha::chave(outros, "Imprime o Peso Bruto no Romaneio de Expedição", "IMPRIME_PESO_BRUTO_ROMANEIO"),
        Linha::chave(outros, "Solicita Placa do Caminhão na Expedição", "SOLICITA_PLACA_EXPEDICAO"),
        Linha::chave(outros, "Bloqueia Expedição de Produtos com Data Validade inferior ao prazo de entrega",
                     "TRAVA_DATA_VALIDADE_EXPEDICAO"),
        Linha::inteiro(travaData.constData(), "A partir de quantos dias:  ", "LIMITE_DIAS_ENTREGA"),
        Linha::chave(outros, "Expede Produto de Terceiro", "EXPEDE_PRODUTO_TERCEIRO"),
        Linha::chave(outros, "Validar Data Produção", "UTILIZA_DATA_PRODUCAO_RECEPCAO"),
        Linha::chave(outros, "Desabilitar Estabilização Balança na Pesagem  Manual", "DESAB_ESTABILIZACAO_PESAGEM"),
        Linha::chave(outros, "Imprimir Data de Abate na Expedição", "IMPRIMIR_DATA_ABATE_ETIQUETA"),
        Linha::chave(outros, "Validar Sexo do Produto com Etiqueta da Rastreabilidade",
                     "VALIDAR_SEXO_PRODUTO_EXPEDICAO"),
        Linha::chave(outros, "Informar Data Abate na Expedição por Balança", "SOLICITA_DATA_ABATE"),
        Linha::chave(outros, "Manter Marcado \"F4 - Leitura Etiqueta\" na Expedição após cada Pesagem",
                     "MANTER_MARCADO_F4_EXPEDICAO"),
        Linha::chave(outros, "Imprimir os Itens da Composição no Relatório de Conferência Expedição",
                     "EXIBE_PROD_EXPEDICAO"),
        Linha::chave(outros, "Imprimir itens \"Pai\" da composição no Mapa Entrega/Comprovante Entrega",
                     "EXIBE_PROD_PAI_COMPOSICAO"),
        Linha::chave(outros, "Revalidar Valor Pedido Mínimo no Encerramento da Expedição",
                     "REVALIDAR_VALOR_PEDIDO_MIN_EXP"),
        Linha::chave(outros, "Ativar o processo simplificado de expedição manual no faturamento",
                     "EXPEDICAO_MANUAL_SIMPLIFICADA"),
        Linha::numero(peso, "Mínimo (%)", "PESO_MINIMO_EXPEDICAO"),
        Linha::numero(peso, "Máximo (%)", "PESO_MAXIMO_EXPEDICAO"),
        Linha::numero(peso, "Limite (%)", "PESO_LIMITE_EXPEDICAO"),
        Linha::opcoes(cliente, "Forma de Impressão", "IMPRIME_ETQ_CLIENTE_EXPEDICAO",
                      {S("Não Imprime"), S("Conforme Cadastro do Produto"), S("Conforme Opção do Usuário (Manual)")},
                      {kv::Variant("N"), kv::Variant("P"), kv::Variant("U")}),
        Linha::lista(cliente, "Layout Etiqueta", "LAYOUT_ETQ_CLIENTE_EXPEDICAO", "Q_LayoutEtiqueta"),
        Linha::chave(cliente, "Utiliza Layout Específico para Carne com Osso", "UTILIZA_LAYOUT_CARNE_OSSO_EXP"),
        Linha::lista(layoutOsso.constData(), "Layout Etiqueta", "LAYOUT_CLIENTE_CARNE_OSSO",
                     "Q_LayoutEtiquetaClienteOsso"),
        Linha::lista("cxDBVerticalGrid1CategoryDivergenciaTara", "Auto Texto", "ID_AUTO_TEXTO_TARA_LOGISTICA",
                     "Q_AutoTexto"),
        Linha::texto("cxDBVerticalGrid1CategoryDivergenciaTara", "Destinatário", "EMAIL_DEST_TARA_LOGISTICA"),
        Linha::lista("cxDBVerticalGrid1CategoryCapacidadeExcedida", "Auto Texto", "ID_AUTO_TEXTO_EXPED_LOGISTICA",
                     "Q_AutoTexto"),
        Linha::texto("cxDBVerticalGrid1CategoryCapacidadeExcedida", "Destinatário", "EMAIL_DEST_EXPED_LOGISTICA"),
        Linha::numero("cxDBVerticalGrid1CategoryFifo", "Quantidade dias Alerta", "DIAS_ALERTA_PEPS"),
        Linha::numero("cxDBVerticalGrid1CategoryFifo", "Quantidade dias Bloqueio", "DIAS_BLOQUEIO_PEPS"),
        Linha::chave("cxDBVerticalGrid1CategoryFifo", "Considerar caixas de devoluções no controle",
                     "INCLUIR_DEVOLUCAO_PEPS"),
        Linha::lista("cxDBVerticalGrid1CategoryArmazenagem", "Mov. Entrada Estoque Armazem", "TIPO_MOV_ARMAZENAGEM",
                     "Q_TipoMovimentacao"),
        Linha::chave("cxDBVerticalGrid1CategoryArmazenagem", "Remessa Armazenagem Central Logística",
                     "UTILIZA_REMESSA_ARMAZENAGEM"),
        Linha::texto(remessa.constData(), "Diretório Padrão Troca Arquivos", "DIRETORIO_ARQUIVO_ARMAZENAGEM"),
        Linha::lista(remessa.constData(), "Mov. Devolução Estoque Armazenagem", "TIPO_MOV_DEV_ARMAZEM",
                     "Q_TipoMovimentacao"),
        Linha::numero(carregamento, "Limite Peso Menor (Kg)", "PESO_MINIMO_BALANCAO"),
        Linha::numero(carregamento, "Limite Peso Maior (Kg)", "PESO_MAXIMO_BALANCAO"),
        Linha::numero(carregamento, "Limite Tara Maior (Kg)", "TARA_MAXIMA_BALANCAO"),
        Linha::numero(carregamento, "Limite Tara Menor (Kg)", "TARA_MINIMA_BALANCAO"),
        Linha::numero(carregamento, "Peso Médio Pallet (Kg)", "PESO_MEDIO_PALLET"),
        Linha::numero(carregamento, "Peso Médio Gancho (Kg)", "PESO_MEDIO_GANCHO"),
        Linha::numero(diversos, "Tolerância Tara (%)", "PERCENTUAL_TOLERANCIA_TARA"),
        Linha::numero(diversos, "Tolerância Carga sobre Capacidade (%)", "PERCENTUAL_TOLERANCIA_CARGA"),
        Linha::chave(diversos, "Permite Selecionar a Pesagem em mais de um Romaneio", "PERMITE_PESAGEM_MULT_ROMANEIO"),
        Linha::chave("cxDBVerticalGrid1CategoryTendal", "Utilizar Confirmação de Peso na Expedição de Tendal",
                     "CONFIRMA_PESO_EXPEDICAO_TENDAL"),
        Linha::semColuna(tendal.constData(), "Exceções", "VG_EXCECOES"),
        Linha::chave(ordem, "Utiliza Área de Separação", "UTILIZA_AREA_SEPARACAO"),
        Linha::lista(area.constData(), "Câmara", "ID_CAMARA_SEPARACAO", "Q_Camaras"),
        Linha::chave(ordem, "Dividir Processo de Separação (Peso Fixo e Variável)", "DIVIDIR_PROCESSO_SEPARACAO"),
        Linha::chave(ordem, "Dividir processo por Grupo de Separação", "DIVIDIR_SEPARACAO_POR_GRUPO"),
        Linha::lista(ordem, "Layout Etiqueta Carrinho", "ID_LAYOUT_ETQ_CARRINHO", "Q_Layout"),
        Linha::lista(ordem, "Layout Etiqueta Cliente", "ID_LAYOUT_ETQ_CLIENTE", "Q_Layout"),
        Linha::opcoes(ordem, "Tamanho Carrinho (Peso Fixo)", "TIPO_TAMANHO_ETIQUETA_LOTE", {S("Único"), S("A Cada")},
                      zeroUm),
        Linha::inteiro(lote.constData(), "Quantidade (Ítens)", "QUANTIDADE_ITENS_ETQ_LOTE"),
        Linha::opcoes(ordem, "Separação de Produtos por Lote", "SEPARACAO_PRODUTOS_POR_LOTE",
                      {S("Somente codbar EAN"), S("Codbar EAN ou Manual"), S("Somente Manual")},
                      {kv::Variant(0), kv::Variant(1), kv::Variant(2)}),
        Linha::opcoes(ordem, "Tamanho Carrinho (Peso Variável)", "TIPO_TAMANHO_CARRINHO", {S("Único"), S("A Cada")},
                      zeroUm),
        Linha::inteiro(carrinho.constData(), "Quantidade (Ítens)", "QUANTIDADE_ITENS_CARRINHO"),
        Linha::chave("cxDBVerticalGrid1CategoryEmbarque", "Utiliza etiqueta de Identificação do Veículo",
                     "UTILIZA_ETIQUETA_VEICULO"),
        Linha::lista(veiculo.constData(), "Layout Etiqueta", "ID_LAYOUT_ETQ_CAMINHAO", "Q_Layout"),
        Linha::opcoes("cxDBVerticalGrid1CategoryEmbarque", "Forma Conferência", "FORMA_CONFERENCIA_EMBARQUE",
                      {S("Contagem"), S("Leitura de Etiquetas")}, {kv::Variant("0"), kv::Variant("1")}),
        Linha::chave("cxDBVerticalGrid1CategoryEstacao", "Utiliza Permissão por Estação de Trabalho",
                     "PERMISSAO_ESTACAO_EXPEDICAO"),
        Linha::semColuna("cxDBVerticalGrid1CategoryEstacao", "Estações de Trabalho Caixaria",
                         "VG_ESTACOES_TRABALHO_CAIXARIA"),
        Linha::semColuna("cxDBVerticalGrid1CategoryEstacao", "Estações de Trabalho Carne com Osso",
                         "VG_ESTACOES_TRABALHO_CARNE_OSSO"),
    };
    // Switch rows: their sub-rows editable exactly when the value is not 0; turned off while editing, the
    // columns they leave are cleared.
    const auto chave = [a, &f](const char *column, std::initializer_list<const char *> dependents,
                               std::vector<const char *> limpa) {
        // The dependents are given as columns and turned into row names here, while limpa stays a
        // list of columns, because clearing acts on the data and not on the grid.
        QStringList linhas;
        for (const char *d : dependents)
            linhas << linha(d);
        // Remembers the switch for HabilitaDesabilitaSubNiveisExpedicao. Building a switch with
        // chaveDeGrade directly would leave it out of that routine.
        a->chaves << linha(column);
        return chaveDeGrade(f, linha(column), linhas, std::move(limpa));
    };
    // The second list holds the rows to enable, the third the columns to clear, and they need not
    // agree. Turning UTILIZA_REMESSA_ARMAZENAGEM off makes two rows read-only but clears only the
    // directory, and TRAVA_DATA_VALIDADE_EXPEDICAO keeps its number of days.
    t.gridSwitches = {
        chave("TRAVA_DATA_VALIDADE_EXPEDICAO", {"LIMITE_DIAS_ENTREGA"}, {}),
        chave("UTILIZA_REMESSA_ARMAZENAGEM", {"DIRETORIO_ARQUIVO_ARMAZENAGEM", "TIPO_MOV_DEV_ARMAZEM"},
              {"DIRETORIO_ARQUIVO_ARMAZENAGEM"}),
        chave("UTILIZA_AREA_SEPARACAO", {"ID_CAMARA_SEPARACAO"}, {"ID_CAMARA_SEPARACAO"}),
        chave("TIPO_TAMANHO_ETIQUETA_LOTE", {"QUANTIDADE_ITENS_ETQ_LOTE"}, {"QUANTIDADE_ITENS_ETQ_LOTE"}),
        chave("TIPO_TAMANHO_CARRINHO", {"QUANTIDADE_ITENS_CARRINHO"}, {"QUANTIDADE_ITENS_CARRINHO"}),
        chave("UTILIZA_ETIQUETA_VEICULO", {"ID_LAYOUT_ETQ_CAMINHAO"}, {"ID_LAYOUT_ETQ_CAMINHAO"}),
    };
    // Entry points found by name, so the strings are part of the contract with their callers. They
    // capture the pointer a and share its lifetime.
    t.routines = {
        {S("HabilitaDesabilitaSubNiveisExpedicao"), [a] { a->HabilitaDesabilitaSubNiveisExpedicao(); }},
        {S("btnExpandirExpedicaoClick"), [a] { a->expande(true); }},
        {S("MostraTextosExpedicao"), [a] { a->mostraTextos(); }},
    };
    // Names of the controls that afterBuild creates itself, which have no entry among the fields.
    // A control added there by hand belongs in this list too.
    t.handMade = {"pnlBottom", "b_Expandir", "b_Retrair"};
    t.afterBuild = [a](QWidget *page) { a->afterBuild(page); };
    // The tab is moved away here, so sections, fields, switches and routines must all be filled in
    // before this line.
    return comCamposDaTabela(std::move(t));
}

} // namespace sales::abas
