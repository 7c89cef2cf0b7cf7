/*
 * Checks a user name and password by opening a second, short-lived connection to the server the
 * library is already using. B_OKClick makes the attempt, reads the user's name and number from the
 * new session and disconnects again; the library's own session is not changed. The outcome stays
 * in Conectou, Current_User and Codigo_User for the caller, who must test Conectou first. Leaving
 * the password field with text in it also submits the login, through the event filter.
 */
#include "routing/shell/U_ExpedicaoLogin.h"

#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "routing/shell/Aplicacao.h"
#include "routing/shell/Rotinas.h"

#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QStyle>
#include <QVBoxLayout>

QPointer<TF_ExpedicaoLogin> F_ExpedicaoLogin;

TF_ExpedicaoLogin::TF_ExpedicaoLogin(QWidget *parent) : TFilter(parent)
{
    setObjectName(QStringLiteral("F_ExpedicaoLogin"));
    setWindowTitle(QStringLiteral("Login"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint);

    auto *layout = new QVBoxLayout(clientArea());
    auto *topo = new QHBoxLayout;
    Image1 = new QLabel(clientArea());
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(style()->standardIcon(QStyle::SP_DialogApplyButton).pixmap(32, 32));
    Label3 = new QLabel(QStringLiteral("Digite o nome do usuário e a senha"), clientArea());
    Label3->setObjectName(QStringLiteral("Label3"));
    topo->addWidget(Image1);
    topo->addWidget(Label3, 1);
    layout->addLayout(topo);

    auto *form = new QFormLayout;
    Usuario = new QLineEdit(clientArea());
    Usuario->setObjectName(QStringLiteral("Usuario"));
    Label1 = new QLabel(QStringLiteral("&Usuário"), clientArea());
    Label1->setBuddy(Usuario);
    Senha = new QLineEdit(clientArea());
    Senha->setObjectName(QStringLiteral("Senha"));
    Senha->setEchoMode(QLineEdit::Password);
    Label2 = new QLabel(QStringLiteral("&Senha"), clientArea());
    Label2->setBuddy(Senha);
    form->addRow(Label1, Usuario);
    form->addRow(Label2, Senha);
    layout->addLayout(form);

    // Upper-case input for the user name.
    connect(Usuario, &QLineEdit::textEdited, this, [this](const QString &t) {
        // setText puts the cursor at the end, so its position is saved and restored to let the
        // user edit in the middle of the name. It does not emit textEdited, so the handler does
        // not run again.
        const int pos = Usuario->cursorPosition();
        Usuario->setText(t.toUpper());
        Usuario->setCursorPosition(pos);
    });
    // QLineEdit has no signal that tells why the focus left, so both fields are watched through
    // eventFilter.
    Usuario->installEventFilter(this);
    Senha->installEventFilter(this);

    Database_Login = new kv::Database(QStringLiteral("Database_Login"), this);
    Database_Login->setObjectName(QStringLiteral("Database_Login"));
}

void TF_ExpedicaoLogin::showEvent(QShowEvent *event)
{
    TFilter::showEvent(event);
    routing::guarded([this] { FormShow(); });
}

void TF_ExpedicaoLogin::FormShow()
{
    // Reset at each show, so a dialog closed without a login reports false even if an earlier one
    // succeeded.
    Conectou = false;
    Senha->setFocus();
    Usuario->setText(GetDbUser());
}

bool TF_ExpedicaoLogin::eventFilter(QObject *watched, QEvent *event)
{
    // Leaving a field for another control of the dialog (not for another window).
    if (event->type() == QEvent::FocusOut && static_cast<QFocusEvent *>(event)->reason() != Qt::ActiveWindowFocusReason
        && static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason) {
        // Without the reason test above, switching to another program or opening a context menu
        // would submit the password. The visibility test does the same for the focus loss when the
        // dialog closes. The event is still passed on, so the fields handle it normally.
        if (watched == Usuario)
            routing::guarded([this] { UsuarioExit(); });
        else if (watched == Senha && isVisible())
            routing::guarded([this] { SenhaExit(); });
    }
    return TFilter::eventFilter(watched, event);
}

void TF_ExpedicaoLogin::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        // Escape goes through the cancel button, so both follow one path, and the base class does
        // not see the key.
        B_Cancela->click();
        return;
    }
    TFilter::keyPressEvent(event);
}

void TF_ExpedicaoLogin::UsuarioExit()
{
    // Covers text set by code, such as the name from GetDbUser, which the textEdited handler does
    // not see.
    Usuario->setText(Usuario->text().toUpper());
}

void TF_ExpedicaoLogin::SenhaExit()
{
    // An empty password is not submitted, so the user can move back to the name field without an
    // error message.
    if (!Senha->text().isEmpty())
        B_OK->click();
}

void TF_ExpedicaoLogin::BitBtn21Click()
{
    close();
}

void TF_ExpedicaoLogin::B_OKClick()
{
    // Drops any earlier login session first, so that connected() below speaks for this attempt
    // alone.
    Database_Login->disconnect();
    // Same server and driver as the library's session, with the account typed.
    kv::Database *principal = kv::Database::byName(routing::kDataBase);
    const QSqlDatabase sessao = principal->connection();
    Database_Login->setDriverName(sessao.driverName());
    Database_Login->setParam(QStringLiteral("SERVER NAME"), sessao.databaseName());
    Database_Login->setParam(QStringLiteral("USER NAME"), Usuario->text());
    Database_Login->setParam(QStringLiteral("PASSWORD"), Senha->text()); // as typed
    QString falhaConexao;
    bool senhaRecusada = false;
    try {
        Database_Login->connect();
    } catch (const std::exception &e) {
        // The text is kept rather than shown at once, because it decides the message below.
        // "ORA-01017" marks a refused password, while "ORA-12541: TNS:no listener" matches none of
        // the three tests and is shown as it is.
        falhaConexao = routing::exceptionText(e);
        // Oracle's "invalid username/password" is the password's fault;
        // anything else is a failure of the connection itself.
        senhaRecusada = falhaConexao.contains(QStringLiteral("ORA-01017"))
                        || falhaConexao.contains(QStringLiteral("password"), Qt::CaseInsensitive)
                        || falhaConexao.contains(QStringLiteral("senha"), Qt::CaseInsensitive);
    }
    if (Database_Login->connected()) {
        Conectou = true;
        {
            // Declared before the query, so it is destroyed after it: the query goes first, then
            // the connection closes, also when reading throws.
            const auto desconecta = qScopeGuard([this] { Database_Login->disconnect(); });
            // The user of the connection that was checked.
            kv::Query q(QStringLiteral("Database_Login"));
            q.sql() = QStringList{QStringLiteral("SELECT USER \"USER\", UID \"CODIGO_USER\" FROM DUAL")};
            q.open();
            // Taken from the server, so it is the account name as Oracle holds it rather than the
            // text typed.
            Current_User = q.fieldByName(QStringLiteral("USER"))->asString();
            Codigo_User = q.fieldByName(QStringLiteral("CODIGO_USER"))->asInteger();
        }
        close();
        return;
    }
    Conectou = false;
    Current_User.clear();
    // A connection that neither opened nor threw leaves the text empty and gets the same message
    // as a refused password.
    if (!falhaConexao.isEmpty() && !senhaRecusada)
        kv::dialogs().error(falhaConexao);
    else
        kv::dialogs().error(QStringLiteral("Senha e usuário não combinam !"));
    Senha->setFocus();
}
