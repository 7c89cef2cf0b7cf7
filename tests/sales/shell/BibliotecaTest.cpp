// Start-up, connection, company switch, the shared routines and the clock check.
#include "SalesFixture.h"

#include "platform/ui/PluginLife.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "sales/shell/C_PesquisaGlobalXE.h"
#include "sales/shell/RotinasXE.h"
#include "tests/support/QtPrint.h"

#include <QFile>
#include <QGuiApplication>
#include <QTimer>

#include <cfenv>
#include <cmath>
#include <stdexcept>

using namespace RotinasXE;

TEST_F(SalesFixture, ConnectionTextSetsTheSessionCompany)
{
    // The company is 0 when its line is missing or its value is not a number, and neither case
    // keeps the connection from opening. The last text shows that the line is found between
    // unrelated ones.
    const std::pair<const char *, int> cases[] = {
        {"DEFAULT COMPANY=12", 12},
        {"", 0},
        {"DEFAULT COMPANY=abc", 0},
        {"COLOR=blue\r\nDEFAULT COMPANY=7\r\nROLE=x", 7},
    };
    // The passes share one library and differ only in the text. The second expects 0 right after
    // the first set 12, so a company kept from the earlier connection would fail here.
    for (const auto &[extra, company] : cases) {
        connect(QString::fromUtf8(extra));
        EXPECT_TRUE(Global_Library->DBXConnection->connected()) << extra;
        EXPECT_EQ(RetornaEmpresa().toInt(), company) << extra;
    }
    // A company set by the host replaces the one from the connection text without a new
    // connection: 7 becomes 30.
    sales::SetEmpresa(30);
    EXPECT_EQ(RetornaEmpresa().toInt(), 30);
}

TEST_F(SalesFixture, PasswordMayHoldEqualsAndIsNeverShown)
{
    // The fixture's own text already holds a PASSWORD line, so this one comes second.
    connect(QStringLiteral("PASSWORD=s3=cr=t\r\nDEFAULT COMPANY=1"));
    // The first PASSWORD line of the text wins ("x"); a later one is ignored.
    EXPECT_EQ(Global_Library->DBXConnection->param(QStringLiteral("PASSWORD")), "x");
    // Here the text is built by hand with a single PASSWORD line, so the value under test does
    // reach the connection. Only the first equals sign divides name from value, which leaves
    // "a=b=c". The byte array has to stay alive during the call, because constData() points into
    // it.
    const QByteArray text = "DRIVER NAME=KVERPDB\nSERVER NAME=" + file.toUtf8() + "\nPASSWORD=a=b=c";
    sales::DBSyncXE(text.constData());
    EXPECT_EQ(Global_Library->DBXConnection->param(QStringLiteral("PASSWORD")), "a=b=c");
}

TEST_F(SalesFixture, ConnectFailureIsShownAndTheLibraryStays)
{
    // One case names a driver that does not exist. The other uses the fixture's normal text,
    // chosen by the null pointer, and fails later, while the session is being prepared.
    struct Case {
        const char *text;
        bool badRole;
    } cases[] = {
        {"DRIVER NAME=NO_SUCH_DRIVER\nSERVER NAME=x", false},
        {nullptr, true}, // the session preparation fails: the role is refused
    };
    for (const Case &c : cases) {
        dialogs.clear();
        // The settings object is shared, so the wrong role password stays in force after this
        // pass. A case added behind this one would run with it too.
        if (c.badRole)
            kv::Settings::instance().set(QString::fromLatin1(kv::setting::RolePassword),
                                         QStringLiteral("WRONGPASSWORD"));
        const QByteArray text = c.text ? QByteArray(c.text) : connectionText();
        bool returned = false;
        // runForHost() turns the exception into a message and a false result, so nothing is thrown
        // across to the host.
        EXPECT_NO_THROW(returned = sales::runForHost([&] { sales::DBSyncXE(text.constData()); }));
        EXPECT_FALSE(returned);
        ASSERT_EQ(dialogs.messages().size(), 1u);
        EXPECT_EQ(dialogs.messages()[0].messageKind, kv::MessageKind::Error);
        EXPECT_FALSE(dialogs.messages()[0].text.contains(QLatin1String("WRONGPASSWORD")));
        // A failed connection does not undo the start-up: the library stays initialised and only
        // its connection is closed.
        EXPECT_TRUE(sales::inicializada());
        EXPECT_FALSE(Global_Library->DBXConnection->connected());
    }
}

// A dialog service that cannot show anything (no display, a broken style).
class FailingDialogs : public kv::ScriptedDialogs {
public:
    // Throws instead of recording the request, so reporting an error becomes an error of its own.
    kv::DialogResult message(const kv::MessageRequest &) override { throw std::runtime_error("no display"); }
};

TEST_F(SalesFixture, AnExportWhoseDialogServiceThrowsReturnsNormally)
{
    // Declared before the scope, so the scope ends first and the service outlives its use.
    FailingDialogs failing;
    kv::DialogsScope scope(failing);
    // Starts as true, so the false expected below can only come from the call.
    bool returned = true;
    // Two failures follow each other here: the unknown driver raises an error, and the attempt to
    // show it throws "no display". The call must still come back with false.
    EXPECT_NO_THROW(returned = sales::runForHost([] { sales::DBSyncXE("DRIVER NAME=NO_SUCH_DRIVER"); }));
    EXPECT_FALSE(returned);
    EXPECT_TRUE(sales::inicializada());
}

TEST_F(SalesFixture, BuscaValorTellsNoRowFromANullColumn)
{
    connect();
    // Entity 1 exists but has no name, entity 2 is inactive and has an apostrophe in its name, and
    // 99, used below, does not exist.
    script(QStringLiteral("INSERT INTO KARVO_VEN.ENTIDADE (ID_ENTIDADE, NOME, ATIVA) VALUES (1, NULL, 1);"
                          "INSERT INTO KARVO_VEN.ENTIDADE (ID_ENTIDADE, NOME, ATIVA) VALUES (2, 'D''Avila', 0);"));
    // Fixes the table, the column to return and the key column, so the checks vary only the key
    // and the extra condition.
    const auto busca = [](const kv::Variant &id, const QString &extra = {}) {
        return BuscaValor(QStringLiteral("KARVO_VEN.ENTIDADE"), QStringLiteral("NOME"), QStringLiteral("ID_ENTIDADE"),
                          extra, id);
    };
    // A missing row gives a null Variant. A row whose column is NULL gives a Variant that is not
    // null and reads as "", so a caller can tell the two apart with isNull() but not by comparing
    // the text.
    EXPECT_TRUE(busca(99).isNull());
    const kv::Variant nullColumn = busca(1);
    EXPECT_FALSE(nullColumn.isNullOrEmpty());
    EXPECT_EQ(nullColumn.toString(), "");
    EXPECT_EQ(busca(2).toString(), "D'Avila");
    // The key may come as text or as a number; both find the same row.
    EXPECT_EQ(busca(QStringLiteral("2")).toString(), "D'Avila");
    // The extra condition narrows the search: row 2 exists, but its ATIVA is 0, so the result is
    // the same as for a missing row.
    EXPECT_TRUE(busca(2, QStringLiteral("ATIVA = 1")).isNull());
    // An extra condition that carries a second statement raises an error instead of returning a
    // value.
    EXPECT_THROW(busca(2, QStringLiteral("1=1; DROP TABLE X")), kv::Error);

    EXPECT_EQ(EntidadeAtiva(1), 1);
    EXPECT_EQ(EntidadeAtiva(2), 0);
    // An entity that does not exist counts as inactive, so 0 alone does not prove that there is a
    // row.
    EXPECT_EQ(EntidadeAtiva(99), 0);
    EXPECT_EQ(LayoutAtivo(99), 0);
    EXPECT_EQ(GetDbUser(), "KARVO");
    EXPECT_EQ(RetornaConfig(QStringLiteral("NOME_SISTEMA")).toString(), "KARVO");
    EXPECT_THROW(ProximoSequencial(QStringLiteral("KARVO.SEM_SEQUENCIA")), kv::Error);
    try {
        // The name is trimmed before it goes into the message: the spaces passed here are absent
        // from the expected text.
        ProximoSequencial(QStringLiteral(" KARVO.SEM_SEQUENCIA "));
    } catch (const kv::Error &e) {
        EXPECT_EQ(e.message(), "Sequence KARVO.SEM_SEQUENCIA não existe!");
    }
}

TEST_F(SalesFixture, CategoriaAtivaTellsTheUser)
{
    connect();
    script(
        QStringLiteral("INSERT INTO KARVO_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, ATIVA) VALUES (1, 1);"
                       "INSERT INTO KARVO_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, ATIVA) VALUES (2, 0);"));
    // Code 0 is accepted silently although the table has no such row. Code 3 has no row either,
    // but is refused, with a different text from the one for the disabled category 2. A null
    // message means that no dialog may appear.
    struct Case {
        double code;
        bool active;
        const char *message;
    } cases[] = {
        {0, true, nullptr},
        {1, true, nullptr},
        {2, false, "Atenção! Esta categoria está desativada!"},
        {3, false, "Categoria não cadastrada!"},
    };
    for (const Case &c : cases) {
        dialogs.clear();
        EXPECT_EQ(CategoriaAtiva(c.code), c.active) << c.code;
        if (c.message) {
            ASSERT_EQ(dialogs.messages().size(), 1u);
            EXPECT_EQ(dialogs.messages()[0].text, QString::fromUtf8(c.message));
            EXPECT_EQ(dialogs.messages()[0].title, "Atenção");
        } else {
            EXPECT_TRUE(dialogs.messages().empty());
        }
    }
}

TEST_F(SalesFixture, RegistroAlteradoComparesWithTheEditStart)
{
    kv::Dataset d;
    // A missing dataset counts as unchanged, so callers need not test the pointer first.
    EXPECT_FALSE(RegistroAlterado(nullptr));
    d.addField(QStringLiteral("A"), kv::FieldType::Integer);
    d.addField(QStringLiteral("B"), kv::FieldType::String, 10);
    d.setCachedUpdates(true);
    EXPECT_FALSE(RegistroAlterado(&d)); // closed
    d.open();
    EXPECT_FALSE(RegistroAlterado(&d)); // no record
    d.append();
    EXPECT_FALSE(RegistroAlterado(&d)); // inserting, every field Null
    d[QStringLiteral("B")].setAsString(QStringLiteral("x"));
    EXPECT_TRUE(RegistroAlterado(&d));
    // Posting ends the edit, so there is no longer a pending change to report, although the row
    // now differs from the empty one it began as.
    d.post();
    EXPECT_FALSE(RegistroAlterado(&d)); // browsing
    d.edit();
    EXPECT_FALSE(RegistroAlterado(&d));
    // Field A was Null when edit() began, so 5 is a difference, and clearing it brings the
    // starting value back. The routine compares values: a field that was touched and then restored
    // does not count as changed.
    d[QStringLiteral("A")].setAsInteger(5);
    EXPECT_TRUE(RegistroAlterado(&d));
    d[QStringLiteral("A")].clear();
    EXPECT_FALSE(RegistroAlterado(&d));
}

TEST_F(SalesFixture, ModalFormWaitsForAClockWithinThreeHours)
{
    connect();
    const QDateTime local(QDate(2024, 5, 20), QTime(9, 0));
    // The workstation clock is fixed, so the gap to the server is exactly the offset of each case.
    kv::Clock::workstation().set(local);
    struct Case {
        // The limit itself is allowed: 10800 seconds pass, while 10801 are refused whether the
        // server is ahead or behind.
        qint64 offset;
        bool shown;
    } cases[] = {{3 * 3600, true}, {3 * 3600 + 1, false}, {-3 * 3600 - 1, false}};
    for (const Case &c : cases) {
        dialogs.clear();
        standin::erpdb::setServerTime(Global_Library->DBXConnection->connection(), local.addSecs(c.offset));
        bool shown = false;
        // QPointer becomes null when the dialog is destroyed, which lets the test see that the
        // form is gone without touching freed memory.
        QPointer<QDialog> form;
        // The factory refers to locals of this pass, so each pass installs its own before the
        // call.
        sales::setParametrosVendaFactory([&] {
            auto *d = new QDialog();
            form = d;
            // The timer fires once the dialog's modal loop runs, notes that the form is visible
            // and closes it; without it the call would wait for a user. With the dialog as context
            // object, the timer does nothing if the dialog is deleted first.
            QTimer::singleShot(0, d, [&shown, d] {
                shown = d->isVisible();
                d->accept();
            });
            return d;
        });
        // The result is true even when the clock is refused: the user gets a warning, but the call
        // has not failed.
        EXPECT_TRUE(sales::runForHost([] { sales::Ex_F_ParametrosVenda(0x01); }));
        EXPECT_EQ(shown, c.shown) << c.offset;
        EXPECT_TRUE(form.isNull()) << "the modal form is freed";
        EXPECT_EQ(sales::formParametrosVenda(), nullptr);
        if (!c.shown) {
            ASSERT_EQ(dialogs.messages().size(), 1u);
            EXPECT_EQ(dialogs.messages()[0].text, "Data/hora do servidor é muito diferente do computador local.");
            EXPECT_EQ(dialogs.messages()[0].messageKind, kv::MessageKind::Warning);
        }
    }
    // Low byte 0: not modal, the form lives on.
    sales::setParametrosVendaFactory([] { return new QDialog(); });
    // The value 0x100 is 256, not zero as a whole, but its low byte is 0, so a test of the full
    // value would take it for modal. The server time of the last pass has not been put back, and
    // the form opens all the same.
    EXPECT_TRUE(sales::runForHost([] { sales::Ex_F_ParametrosVenda(0x100); }));
    ASSERT_NE(sales::formParametrosVenda(), nullptr);
    EXPECT_TRUE(sales::formParametrosVenda()->isVisible());

    // The shell makes no editor of its own: without the form the exports
    // register, the call fails and shows why.
    sales::setParametrosVendaFactory(nullptr);
    dialogs.clear();
    EXPECT_FALSE(sales::runForHost([] { sales::Ex_F_ParametrosVenda(0x100); }));
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].messageKind, kv::MessageKind::Error);
}

TEST_F(SalesFixture, StartUpSetsTheShortDateFormat)
{
    // The fixture has already started the library, so it is ended here to go through start-up
    // again. The other format is set in between, so the expected one can only come from
    // InicializaBiblioteca().
    sales::LibExit();
    kv::formatSettings().shortDateFormat = QStringLiteral("yyyy-mm-dd");
    sales::InicializaBiblioteca();
    EXPECT_EQ(kv::formatSettings().shortDateFormat, QStringLiteral("dd/mm/yyyy"));
}

TEST_F(SalesFixture, LibExitFreesInReverseOrderOnce)
{
    ASSERT_NE(Global_Library, nullptr);
    std::vector<QString> freed;
    // A braced list is evaluated from left to right, so F_PesquisaGlobal7 is made before
    // F_PesquisaGlobalXE, and both after Global_Library. The names are copied now, because
    // destroyed() is emitted while the object is already being torn down.
    for (QObject *o : std::initializer_list<QObject *>{Global_Library, kv::makeOnce(F_PesquisaGlobal7),
                                                       kv::makeOnce(F_PesquisaGlobalXE)})
        QObject::connect(o, &QObject::destroyed, [&freed, name = o->objectName()] { freed.push_back(name); });
    sales::LibExit();
    EXPECT_EQ(freed, (std::vector<QString>{"F_PesquisaGlobalXE", "F_PesquisaGlobal7", "Global_Library"}));
    EXPECT_EQ(Global_Library, nullptr);
    EXPECT_TRUE(F_PesquisaGlobalXE.isNull());
    EXPECT_TRUE(F_PesquisaGlobal7.isNull());
    // A second exit finds nothing left to free, so the list keeps its three names.
    sales::LibExit();
    EXPECT_EQ(freed.size(), 3u);
}

TEST_F(SalesFixture, SearchFormsAreMadeOnFirstUse)
{
    // Start-up makes no search form; the first use makes one, the next ones reuse it.
    EXPECT_TRUE(F_PesquisaGlobalXE.isNull());
    EXPECT_TRUE(F_PesquisaGlobal7.isNull());
    TF_PesquisaGlobalXE *made = kv::makeOnce(F_PesquisaGlobalXE);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->objectName(), "F_PesquisaGlobalXE");
    EXPECT_EQ(kv::makeOnce(F_PesquisaGlobalXE), made);
    // The two search forms are independent: making one leaves the other unmade.
    EXPECT_TRUE(F_PesquisaGlobal7.isNull());
    // A session that never searched leaves nothing to free.
    sales::LibExit();
    EXPECT_TRUE(F_PesquisaGlobalXE.isNull());
    // A new start-up after the exit does not bring back the form that the earlier session had
    // made.
    sales::InicializaBiblioteca();
    EXPECT_TRUE(F_PesquisaGlobalXE.isNull());
    sales::LibExit();
    EXPECT_TRUE(F_PesquisaGlobal7.isNull());
}

TEST_F(SalesFixture, MessageBoxesCarryTheLibrarysTitle)
{
    // Every box of the library without a title of its own, and none after the library exits.
    kv::dialogs().information(QStringLiteral("Primeira"));
    kv::dialogs().warning(QStringLiteral("Segunda"), QStringLiteral("Título próprio"));
    // The third box comes after the exit, so the library's title no longer applies and the
    // application's display name takes its place.
    sales::LibExit();
    kv::dialogs().information(QStringLiteral("Terceira"));
    ASSERT_EQ(dialogs.messages().size(), 3u);
    EXPECT_EQ(dialogs.messages()[0].shownTitle, "Parâmetros Módulo de Vendas");
    EXPECT_EQ(dialogs.messages()[1].shownTitle, "Título próprio");
    EXPECT_EQ(dialogs.messages()[2].shownTitle, QGuiApplication::applicationDisplayName());
    // Guards the check above: if the application itself bore the library's title, that check would
    // pass without proving that the title was removed.
    EXPECT_NE(dialogs.messages()[2].shownTitle, "Parâmetros Módulo de Vendas");
}

TEST(SalesLibrary, FloatingPointDivisionByZeroGivesInfinity)
{
    // glibc starts with every trap off: turn one on, so masking has work to do.
    const int before = fegetexcept();
    feenableexcept(FE_DIVBYZERO);
    ASSERT_NE(fegetexcept() & FE_DIVBYZERO, 0);
    // If the trap stayed on, the division below would raise SIGFPE and end the whole test program.
    kv::maskFloatingPointExceptions();
    EXPECT_EQ(fegetexcept() & FE_DIVBYZERO, 0);
    // The volatile operand keeps the compiler from working out the quotient in advance, so the
    // division really runs.
    volatile double zero = 0.0;
    EXPECT_TRUE(std::isinf(1.0 / zero));
    // The trap settings outlive the test. feenableexcept() only adds traps, so all are cleared
    // first and then those found at the start are turned on again.
    fedisableexcept(FE_ALL_EXCEPT);
    feenableexcept(before);
}

TEST_F(SalesFixture, SaveLogWritesEntriesWithoutSecrets)
{
    // The fixed clock makes both the stamp and the file name predictable: 2 January 2024 gives
    // Notificacoes_240102.txt.
    kv::Clock::workstation().set(QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5)));
    // The test does not create this two-level folder itself, yet expects the log file inside it.
    Global_Library->setLogFolder(dir.filePath(QStringLiteral("LogPDV/sub")));
    // The value has to be registered before an entry containing it is written, or it would reach
    // the file in clear.
    kv::registerSecret(QStringLiteral("topsecret99"));
    Global_Library->SaveLog(QStringLiteral("INICIO"), QString());
    Global_Library->SaveLog(QStringLiteral("senha topsecret99"), QString());
    Global_Library->SaveLog(QStringLiteral("FIM"), QString());
    QFile f(dir.filePath(QStringLiteral("LogPDV/sub/Notificacoes_240102.txt")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // INICIO and FIM are written without a stamp, and FIM is followed by an empty line. The entry
    // between them gets date and time, and its secret becomes asterisks.
    EXPECT_EQ(QString::fromLatin1(f.readAll()), "INICIO\r\n02/01/2024 03:04:05 - senha ****\r\nFIM\r\n\r\n");
}

// A failed connection is one message in Portuguese, with the database's own
// text as its technical detail and no secret; the host's next calls stop
// without a further word, and a good connection afterwards works.
TEST_F(SalesFixture, FailedConnectionIsOneMessageAndTheNextCallsStaySilent)
{
    // Gives the user a known password, so that the first case is refused for its password and the
    // last connection of the test can succeed.
    standin::erpdb::setUserPassword(admin, QStringLiteral("KARVO"), QStringLiteral("Certa-2024"));
    struct Case {
        const char *name;
        QString text;
        QString detail;
    };
    // In the second case the password is also part of the server path. It must be masked there as
    // well, because the database's own text may repeat the path it could not open.
    const Case cases[] = {
        {"wrong password",
         QStringLiteral("DRIVER NAME=KVERPDB\r\nSERVER NAME=") + file
             + QStringLiteral("\r\nUSER NAME=KARVO\r\nPASSWORD=Errada-31\r\nDEFAULT COMPANY=1"),
         QStringLiteral("ORA-01017")},
        {"no such server",
         QStringLiteral("DRIVER NAME=KVERPDB\r\nSERVER NAME=") + dir.filePath(QStringLiteral("Errada-31/x/erp.db"))
             + QStringLiteral("\r\nUSER NAME=KARVO\r\nPASSWORD=Errada-31"),
         QStringLiteral("cannot open")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.clear();
        const QByteArray text = c.text.toUtf8();
        EXPECT_FALSE(sales::runForHost([&] { sales::DBSyncXE(text.constData()); }));
        // These two calls fail for want of a connection, but the user has already been told why,
        // so the count below stays at one message for three failed calls.
        EXPECT_FALSE(sales::runForHost([] { sales::SetEmpresa(7); }));
        EXPECT_FALSE(sales::runForHost([] { sales::Ex_F_ParametrosVenda(1); }));
        ASSERT_EQ(dialogs.messages().size(), 1u);
        const auto m = dialogs.messages()[0];
        EXPECT_EQ(m.messageKind, kv::MessageKind::Error);
        EXPECT_EQ(m.title, QStringLiteral("Parâmetros Módulo de Vendas"));
        EXPECT_TRUE(
            m.text.startsWith(QStringLiteral("Não foi possível conectar ao banco de dados.\n\nDetalhe técnico:\n")))
            << m.text.toStdString();
        EXPECT_TRUE(m.text.contains(c.detail)) << m.text.toStdString();
        EXPECT_FALSE(m.text.contains(QStringLiteral("Errada-31"))) << m.text.toStdString();
        // The message must give the cause of the failure, not the later complaint that there is no
        // connection.
        EXPECT_FALSE(m.text.contains(QStringLiteral("not connected"))) << m.text.toStdString();
        EXPECT_FALSE(Global_Library->DBXConnection->connected());
    }
    // Never connected at all: the calls say so in Portuguese.
    sales::LibExit();
    sales::InicializaBiblioteca();
    dialogs.clear();
    EXPECT_FALSE(sales::runForHost([] { sales::SetEmpresa(7); }));
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].text, QStringLiteral("O módulo não está conectado ao banco de dados."));

    dialogs.clear();
    const QByteArray right = (QStringLiteral("DRIVER NAME=KVERPDB\r\nSERVER NAME=") + file
                              + QStringLiteral("\r\nUSER NAME=KARVO\r\nPASSWORD=Certa-2024\r\nDEFAULT COMPANY=5"))
                                 .toUtf8();
    EXPECT_TRUE(sales::runForHost([&] { sales::DBSyncXE(right.constData()); }));
    // The text set company 5, and this call replaces it with 7. It succeeds again because the good
    // connection ends the state in which calls were stopped.
    EXPECT_TRUE(sales::runForHost([] { sales::SetEmpresa(7); }));
    EXPECT_EQ(RetornaEmpresa().toInt(), 7);
    EXPECT_TRUE(dialogs.messages().empty());
}

// Whatever a call of the host raises is shown without the secrets it carries.
TEST_F(SalesFixture, FailuresOfTheHostsCallsShowNoSecret)
{
    connect(QStringLiteral("PASSWORD=s3=cr=t\r\nDEFAULT COMPANY=1"));
    const QByteArray text = "DRIVER NAME=KVERPDB\nSERVER NAME=" + file.toUtf8() + "\nPASSWORD=Conexao-Pw-5";
    // Connects again with another password, so the one to be masked below is that of the latest
    // connection text.
    ASSERT_TRUE(sales::runForHost([&] { sales::DBSyncXE(text.constData()); }));
    // Carries two kinds of secret: the password, known from the connection text, and a token that
    // no line here registers and that stands behind access_token in the address. The id parameter
    // after it must survive.
    const QString carrying = QStringLiteral("ORA-01017 Conexao-Pw-5 em https://h/api?access_token=Tok-9&id=2");
    // One failure is the platform's own error type and the other a plain standard exception; both
    // must be masked in the same way.
    const std::function<void()> failures[] = {
        [&] { throw kv::DbError(carrying); },
        [&] { throw std::runtime_error(carrying.toStdString()); },
    };
    for (const auto &failure : failures) {
        dialogs.clear();
        EXPECT_FALSE(sales::runForHost(failure));
        ASSERT_EQ(dialogs.messages().size(), 1u);
        EXPECT_EQ(dialogs.messages()[0].text, QStringLiteral("ORA-01017 **** em https://h/api?access_token=****&id=2"));
    }
}
