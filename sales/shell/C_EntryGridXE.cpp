/*
 * Builds a list window from a tool bar, a main query, a company query and a popup menu whose
 * actions mirror several buttons. The main query's open, post and delete events all lead to
 * HabilitaBotoes, which sets the buttons from the row count and the not* flags, then copies the
 * result to the menu actions. Changing a flag alone refreshes nothing: call HabilitaBotoes
 * afterwards or let one of these events do it. The constructor opens neither query.
 */
#include "sales/shell/C_EntryGridXE.h"

#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "sales/shell/U_Global_Library.h"

#include <QPushButton>

TCF_EntryGridXE::TCF_EntryGridXE(QWidget *parent) : TCF_Global_FormXE(parent)
{
    btnNovo = ToolBar1->addButton(QStringLiteral("btnNovo"), QStringLiteral("&Novo"),
                                  QStringLiteral("Cria um novo registro"));
    btnAltera = ToolBar1->addButton(QStringLiteral("btnAltera"), QStringLiteral("&Altera"),
                                    QStringLiteral("Altera o registro corrente"));
    btnExclui = ToolBar1->addButton(QStringLiteral("btnExclui"), QStringLiteral("&Exclui"),
                                    QStringLiteral("Exclui o registro corrente"));
    ToolBar1->addSeparator();
    btnLocaliza = ToolBar1->addButton(QStringLiteral("btnLocaliza"), QStringLiteral("&Localiza"),
                                      QStringLiteral("Localiza um registro"));
    btnPesquisa = ToolBar1->addButton(QStringLiteral("btnPesquisa"), QStringLiteral("&Pesquisa"));
    btnPesquisa->setVisible(false);
    btnFiltro =
        ToolBar1->addButton(QStringLiteral("btnFiltro"), QStringLiteral("&Filtro"), QStringLiteral("Filtra os dados"));
    btnImprime = ToolBar1->addButton(QStringLiteral("btnImprime"), QStringLiteral("&Imprime"),
                                     QStringLiteral("Imprime relatório de conferência"));
    ToolBar1->addSeparator();
    btnSair =
        ToolBar1->addButton(QStringLiteral("btnSair"), QStringLiteral("&Sair"), QStringLiteral("Fechar a janela"));
    connect(btnSair, &QAbstractButton::clicked, this, &TCF_EntryGridXE::btnSairClick);
    ToolBar1->addStretch();
    cxButton1 = new QPushButton(ToolBar1);
    cxButton1->setObjectName(QStringLiteral("cxButton1"));
    ToolBar1->addWidget(cxButton1);
    cxButton1->setVisible(false);

    const QString db = QString::fromLatin1(TGlobal_Library::DatabaseName);
    MainTable = new kv::Query(db, this);
    MainTable->setObjectName(QStringLiteral("MainTable"));
    // These handlers are set before the first open, so even that open brings the buttons in line.
    // The dataset argument is ignored because the handlers work on MainTable itself.
    MainTable->afterOpen = [this](kv::Dataset &) { MainTableAfterOpen(); };
    MainTable->afterPost = [this](kv::Dataset &) { MainTableAfterPost(); };
    MainTable->afterDelete = [this](kv::Dataset &) { MainTableAfterDelete(); };

    qryEmpresa = new kv::Query(db, this);
    qryEmpresa->setObjectName(QStringLiteral("qryEmpresa"));
    // The database filters the rows: a company is listed only when permissao_empresa returns 1 for
    // its code. razao_social is returned as a label that joins code and name, so code 7 gives "7 -
    // " plus the name, while desc_empresa_faturamento carries the name alone.
    qryEmpresa->sql() << QStringLiteral("select codigo_empresa,") << QStringLiteral("       uf,")
                      << QStringLiteral("       codigo_empresa || ' - ' || razao_social razao_social,")
                      << QStringLiteral("       razao_social desc_empresa_faturamento,")
                      << QStringLiteral("       nome_fantasia") << QStringLiteral("from karvo_fis.empresa")
                      << QStringLiteral("where karvo.permissao_empresa(codigo_empresa) = 1")
                      << QStringLiteral("order by razao_social");

    // Not attached to the form: its keys do nothing.
    Main_PopupMenu = new kv::PopupMenu(this, QStringLiteral("Main_PopupMenu"));
    Novo1 = Main_PopupMenu->addItem(QStringLiteral("Novo1"), QStringLiteral("&Novo"));
    Altera1 = Main_PopupMenu->addItem(QStringLiteral("Altera1"), QStringLiteral("&Altera"));
    Exclui1 = Main_PopupMenu->addItem(QStringLiteral("Exclui1"), QStringLiteral("&Exclui"));
    Localizar = Main_PopupMenu->addItem(QStringLiteral("Localizar"), QStringLiteral("Localizar"));
    LimparFiltro = Main_PopupMenu->addItem(QStringLiteral("LimparFiltro"), QStringLiteral("Limpar Filtro"));
    Imprime1 = Main_PopupMenu->addItem(QStringLiteral("Imprime1"), QStringLiteral("&Imprime"));
    Sair1 = Main_PopupMenu->addItem(QStringLiteral("Sair1"), QStringLiteral("&Sair"));
    const std::pair<QAction *, QKeySequence> keys[] = {
        {Novo1, QKeySequence(Qt::Key_Insert)},
        {Altera1, QKeySequence(Qt::ALT | Qt::Key_Return)},
        {Exclui1, QKeySequence(Qt::CTRL | Qt::Key_Delete)},
        {Localizar, QKeySequence(Qt::Key_F9)},
        {LimparFiltro, QKeySequence(Qt::Key_F10)},
        {Imprime1, QKeySequence(Qt::CTRL | Qt::Key_P)},
        {Sair1, QKeySequence(Qt::CTRL | Qt::Key_F4)},
    };
    for (const auto &[action, key] : keys) {
        action->setShortcut(key);
        // With this context a key fires only while a widget that holds the action has the focus.
        // The default window context could let it fire from anywhere in the window.
        action->setShortcutContext(Qt::WidgetShortcut);
    }
    // Has to come after the menu is built, because FormCreate dereferences Localizar and
    // LimparFiltro.
    FormCreate();
}

void TCF_EntryGridXE::HabilitaBotoes()
{
    btnNovo->setEnabled(!notInsert);
    // A closed query counts as empty, and the active test comes first so that the row count is
    // asked only of an open one.
    const bool hasRows = MainTable->active() && MainTable->recordCount() > 0;
    if (hasRows) {
        // isVisibleTo tells whether the button would show once the form is shown. isVisible would
        // be false before that, and an open made early would leave the buttons unset. A button
        // hidden on purpose keeps its enabled state.
        if (btnAltera->isVisibleTo(this))
            btnAltera->setEnabled(!notUpdate);
        if (btnImprime->isVisibleTo(this))
            btnImprime->setEnabled(true);
        if (btnExclui->isVisibleTo(this))
            btnExclui->setEnabled(!notDelete);
    } else {
        if (btnAltera->isVisibleTo(this))
            btnAltera->setEnabled(false);
        if (btnImprime->isVisibleTo(this))
            btnImprime->setEnabled(false);
        if (btnExclui->isVisibleTo(this))
            btnExclui->setEnabled(false);
    }
    // Runs last, since the actions copy what was just decided. With five rows and notDelete set,
    // btnExclui and Exclui1 are both off; with no rows, Novo1 still follows notInsert alone.
    Novo1->setEnabled(btnNovo->isEnabled());
    Altera1->setEnabled(btnAltera->isEnabled());
    Exclui1->setEnabled(btnExclui->isEnabled());
    Imprime1->setEnabled(btnImprime->isEnabled());
}

void TCF_EntryGridXE::MainTableAfterOpen()
{
    HabilitaBotoes();
}

void TCF_EntryGridXE::MainTableAfterPost()
{
    // The first record posted to an empty list takes the count from 0 to 1, which is when alter,
    // delete and print become available.
    HabilitaBotoes();
}

void TCF_EntryGridXE::MainTableAfterDelete()
{
    // Deleting the last row takes the count to 0 and turns those buttons off again.
    HabilitaBotoes();
}

void TCF_EntryGridXE::FormCreate()
{
    Localizar->setVisible(false);
    LimparFiltro->setVisible(false);
}

void TCF_EntryGridXE::btnSairClick()
{
    close();
}
