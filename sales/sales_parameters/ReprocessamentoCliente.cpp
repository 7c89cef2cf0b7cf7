/*
 * Builds the dialog in which a user picks one customer, or all with code 0, and starts a
 * reprocessing run on the server. The code reaches the edit by typing or through the search, and
 * both ways end in edtClienteMacExit, which refreshes the name beside it. A derived class adds its
 * own fields to campos(), prepares them in FormShow and, in B_OKClick, hands its query to executa,
 * which blocks until the server has answered.
 */
#include "sales/sales_parameters/ReprocessamentoCliente.h"

#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Progress.h"
#include "platform/ui/UiErrors.h"
#include "sales/sales_parameters/SubDialogos.h"
#include "sales/shell/NumEdit.h"
#include "sales/shell/RotinasXE.h"

#include <QScopeGuard>
#include <QVBoxLayout>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>

ReprocessamentoCliente::ReprocessamentoCliente(QWidget *parent) : TCF_Single_FormXE(parent)
{
    B_OK = new kv::SpeedButton(QStringLiteral("B_OK"), QStringLiteral("&Reprocessar"),
                               QStringLiteral("Fechar a janela"), ToolBar1);
    // The button goes in just before B_Sair; if B_Sair were not in the layout, indexOf would give
    // -1 and insertWidget would append it at the end.
    if (auto *bar = qobject_cast<QHBoxLayout *>(ToolBar1->layout()))
        bar->insertWidget(bar->indexOf(B_Sair), B_OK);

    campos_ = new QFormLayout();
    auto *linha = new QHBoxLayout();
    edtClienteMac = new kv::sales::TNumEdit(this);
    edtClienteMac->setObjectName(QStringLiteral("edtClienteMac"));
    edtClienteMac->setDecimals(0);
    edtClienteMac->setShowSeparator(false);
    edtClienteMac->setValue(0);
    btn_ClienteMac = new kv::SpeedButton(QStringLiteral("btn_ClienteMac"), QStringLiteral("..."), QString(), this);
    lblClienteMac = new QLabel(QStringLiteral("<Todos>"), this);
    lblClienteMac->setObjectName(QStringLiteral("lblClienteMac"));
    lblClienteMac->setTextFormat(Qt::PlainText);
    linha->addWidget(edtClienteMac);
    linha->addWidget(btn_ClienteMac);
    linha->addWidget(lblClienteMac, 1);
    body()->addLayout(campos_);
    // The customer row is added here, before a derived constructor runs, so rows that one appends
    // come below it.
    campos_->addRow(QStringLiteral("Cliente"), linha);

    pnlReprocesso = new kv::Panel(this, QStringLiteral("pnlReprocesso"));
    pnlReprocesso->setFrameShape(QFrame::Box);
    auto *aviso = new QHBoxLayout(pnlReprocesso);
    aviso->addWidget(new QLabel(QStringLiteral("Reprocessando, aguarde..."), pnlReprocesso), 0, Qt::AlignCenter);
    body()->addWidget(pnlReprocesso, 0, Qt::AlignCenter);
    pnlReprocesso->setVisible(false);
    body()->addStretch(1);

    connect(btn_ClienteMac, &QAbstractButton::clicked, this,
            [this] { kv::runGuarded([this] { btn_ClienteMacClick(); }); });
    connect(edtClienteMac, &QLineEdit::editingFinished, this,
            [this] { kv::runGuarded([this] { edtClienteMacExit(); }); });
    connect(B_OK, &QAbstractButton::clicked, this, [this] { kv::runGuarded([this] { B_OKClick(); }); });
}

QDateEdit *ReprocessamentoCliente::novaData(const QString &name)
{
    auto *d = new QDateEdit(this);
    d->setObjectName(name);
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    d->setCalendarPopup(true);
    return d;
}

// FormShow is called from here and not from the constructor, where a virtual call would not reach
// the derived class. It runs at each show event, so it must bear being repeated.
void ReprocessamentoCliente::showEvent(QShowEvent *event)
{
    TCF_Single_FormXE::showEvent(event);
    kv::runGuarded([this] { FormShow(); });
}

qint64 ReprocessamentoCliente::cliente() const
{
    return qint64(edtClienteMac->Value());
}

void ReprocessamentoCliente::btn_ClienteMacClick()
{
    const kv::Variant codigo = sales::subdialogos::pesquisa(
        QStringLiteral("SELECT CODIGO_CLIENTE \"Código\", RAZAO_SOCIAL \"Razão Social\", NOME_FANTAZIA \"Fantasia\" "
                       "FROM KARVO_FIN.CLIENTE ORDER BY CODIGO_CLIENTE"),
        1, 2, 3);
    // Leaving the search without a choice keeps the current customer and its label.
    if (codigo.isNullOrEmpty())
        return;
    edtClienteMac->setValue(codigo.toString().toDouble());
    // Setting the value from code does not emit editingFinished, so the name is refreshed by hand.
    edtClienteMacExit();
}

void ReprocessamentoCliente::edtClienteMacExit()
{
    const qint64 codigo = cliente();
    if (codigo == 0) {
        lblClienteMac->setText(QStringLiteral("<Todos>"));
        return;
    }
    const kv::Variant nome =
        RotinasXE::BuscaValor(QStringLiteral("KARVO_FIN.CLIENTE"), QStringLiteral("NOME_FANTAZIA"),
                              QStringLiteral("CODIGO_CLIENTE"), QString(), kv::Variant(double(codigo)));
    lblClienteMac->setText(nome.isNull() ? QString() : nome.toString());
}

QDate ReprocessamentoCliente::hojeNoServidor()
{
    return RotinasXE::DataHoraServidor().date();
}

void ReprocessamentoCliente::executa(kv::Query &block)
{
    // The panel stays up, painted, until the server is done.
    pnlReprocesso->setVisible(true);
    pnlReprocesso->raise();
    // execSQL holds this thread, so pending events are handled first; otherwise the panel would
    // not be painted before the wait.
    kv::processMessages();
    {
        // Leaving this block restores the cursor, then hides the panel, also when execSQL throws.
        // The exception then skips the success message below.
        const auto esconde = qScopeGuard([this] { pnlReprocesso->setVisible(false); });
        kv::WaitCursor wait;
        block.execSQL();
    }
    kv::dialogs().information(QStringLiteral("Reprocessamento concluído com sucesso!"));
}
