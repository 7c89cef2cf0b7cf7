/*
 * Shows an exception to the user in a frameless modal dialog. Translate builds a display text and
 * a technical text, then picks a path by looking for CTB_ONLINE in the first. The ordinary path
 * asks the database for a friendlier message, and the accounting path opens a list of
 * inconsistencies and falls back to the ordinary one when that list is empty. If either path
 * throws, Translate shows the original text without using the database. The technical text waits
 * in sMensagemTecnica until the user copies it.
 */
#include "routing/shell/U_Erro.h"

#include "platform/core/Cleanup.h"
#include "platform/core/Secrets.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "routing/shell/Aplicacao.h"
#include "routing/shell/Rotinas.h"
#include "routing/shell/U_ProcessarContabilizacaoInconsistencia.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QStyle>
#include <QVBoxLayout>

QPointer<TF_Erro> F_Erro;

TF_Erro::TF_Erro(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("F_Erro"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(479, 208);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 0, 479, 208);
    Image2 = new QLabel(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(16, 16, 32, 32);
    Image2->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(32, 32));

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setGeometry(64, 16, 399, 140);
    QPalette memoPal = Memo1->palette();
    memoPal.setColor(QPalette::Text, QColor(0, 0, 128));
    memoPal.setColor(QPalette::Base, Qt::white);
    Memo1->setPalette(memoPal);

    SpeedButton1 = new kv::SpeedButton(QStringLiteral("SpeedButton1"), QStringLiteral("&OK"), QString(), this);
    SpeedButton1->setGeometry(390, 168, 73, 26);
    routing::liga(SpeedButton1, &QAbstractButton::clicked, this, &TF_Erro::SpeedButton1Click);

    PopupMenu1 = new kv::PopupMenu(Memo1, QStringLiteral("PopupMenu1"));
    // The actions run under routing::guarded like the button's slot, so Fechar and OK share both
    // the handler and its error handling.
    Copiarinformaestcnicas1 =
        PopupMenu1->addItem(QStringLiteral("Copiarinformaestcnicas1"), QStringLiteral("Copiar informações técnicas"),
                            QKeySequence(), [this] { routing::guarded([this] { Copiarinformaestcnicas1Click(); }); });
    Fechar1 = PopupMenu1->addItem(QStringLiteral("Fechar1"), QStringLiteral("Fechar"), QKeySequence(Qt::Key_Return),
                                  [this] { routing::guarded([this] { SpeedButton1Click(); }); });
    // The memo's menu replaces its own; Enter closes the dialog from anywhere in it.
    Memo1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Memo1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { PopupMenu1->popup(Memo1->viewport()->mapToGlobal(pos)); });
    // The action was made for the memo's menu. The window-wide context together with addAction on
    // the dialog lets Return close it when the focus is on another control.
    Fechar1->setShortcutContext(Qt::WindowShortcut);
    addAction(Fechar1);
    // Qt reports the keypad's Enter as Key_Enter and the main one as Key_Return, so a second
    // action forwards the keypad key to Fechar1.
    auto *enter = new QAction(this);
    enter->setShortcut(QKeySequence(Qt::Key_Enter));
    connect(enter, &QAction::triggered, Fechar1, &QAction::trigger);
    addAction(enter);
}

void TF_Erro::SpeedButton1Click()
{
    done(QDialog::Accepted);
}

void TF_Erro::Copiarinformaestcnicas1Click()
{
    QString text = QStringLiteral("****** Mensagem Exibida ******\n");
    const QStringList lines = Memo1->toPlainText().split(QLatin1Char('\n'));
    for (const QString &line : lines)
        text += line + QLatin1Char('\n');
    text += QLatin1Char('\n');
    text += QStringLiteral("****** Mensagem Técnica ******\n");
    text += sMensagemTecnica + QLatin1Char('\n');
    // The joined text goes through redactSecrets as a whole, so both the displayed part and the
    // technical part are covered before they reach the clipboard.
    kv::dialogs().setClipboardText(kv::redactSecrets(text));
}

namespace {

QString textoTecnico(const std::exception &e)
{
    QString text = routing::exceptionText(e);
    // The pointer form of dynamic_cast gives null for other exception types, so those keep just
    // their message. A non-empty detail follows on a new line.
    if (const auto *d = dynamic_cast<const routing::ErroComDetalhe *>(&e); d && !d->detalhe().isEmpty())
        text += QLatin1Char('\n') + d->detalhe();
    return kv::redactSecrets(text);
}

} // namespace

void TF_Erro::Translate(const std::exception &e)
{
    // Redacted before it is shown, kept for the copy or bound to the
    // translation call.
    const QString texto = routing::exceptionText(e);
    const QString tecnica = textoTecnico(e);
    try {
        if (texto.contains(QStringLiteral("CTB_ONLINE"), Qt::CaseSensitive))
            contabilizacaoOnline(texto, tecnica);
        else
            mostraMensagem(texto, tecnica);
    } catch (...) {
        // A failure of the handler itself: the original message, as it stands.
        try {
            // Uses only values already in memory, since the database may be what failed. A second
            // failure is swallowed by the inner catch.
            sMensagemTecnica = tecnica;
            Memo1->setPlainText(texto);
            if (!isVisible())
                exec();
        } catch (...) {
        }
    }
}

void TF_Erro::mostraMensagem(const QString &texto, const QString &tecnica)
{
    sMensagemTecnica = tecnica;
    QString mensagem;
    {
        // The inner scope destroys the query before exec starts, so it is not held while the user
        // reads the message.
        kv::Query q(routing::kDataBase, this);
        q.sql() = QStringList{QStringLiteral("select karvo.pkg_erro.mensagem_erro(:1) mensagem from dual")};
        q.paramByName(QStringLiteral("1")).setAsString(texto);
        q.open();
        mensagem = q.fieldByName(QStringLiteral("mensagem"))->asString();
    }
    Memo1->setPlainText(kv::redactSecrets(mensagem));
    // exec blocks until the dialog closes. If another error arrives while it is open, only the
    // text is replaced and no second modal loop is started.
    if (!isVisible())
        exec();
}

void TF_Erro::contabilizacaoOnline(const QString &texto, const QString &tecnica)
{
    bool mostrou = false;
    QPointer<TF_ProcessarContabilizacaoInconsistencia> dialogo;
    // Always, also when the accounting run failed: release the dialog and
    // clear what the run recorded (a write, so it runs after the work).
    kv::thenAlways(
        [&] {
            // grava_inconsistencia must run before Q_Inconsistencia is opened, so that the list
            // reads what the call left behind. The close before the open forces a fresh read if
            // the query was already open.
            kv::Query grava(routing::kDataBase);
            grava.sql() = QStringList{QStringLiteral("BEGIN"),
                                      QStringLiteral("  KARVO_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;"),
                                      QStringLiteral("END;")};
            grava.execSQL();
            dialogo = new TF_ProcessarContabilizacaoInconsistencia();
            F_ProcessarContabilizacaoInconsistencia = dialogo;
            dialogo->Q_Inconsistencia->close();
            dialogo->Q_Inconsistencia->open();
            // With no rows the dialog is not shown and mostrou stays false, which sends the error
            // to mostraMensagem below.
            if (!dialogo->Q_Inconsistencia->isEmpty()) {
                dialogo->exec();
                mostrou = true;
            }
        },
        [&] {
            // The pointer is null if the work failed before the dialog was made, or if the dialog
            // has already been destroyed. deleteLater leaves the deletion to the event loop.
            if (dialogo)
                dialogo->deleteLater();
            kv::Query zera(routing::kDataBase);
            zera.sql() = QStringList{
                QStringLiteral("BEGIN"), QStringLiteral("  KARVO_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;"),
                QStringLiteral("  DELETE KARVO_FIS.INCONSISTENCIA_CONTABILIZACAO;"), QStringLiteral("END;")};
            zera.execSQL();
        });
    // Nothing recorded: the operation still failed, so the user is told.
    if (!mostrou)
        mostraMensagem(texto, tecnica);
}
