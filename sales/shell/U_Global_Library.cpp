/*
 * Holds the two database connections of the sales library, prepares their sessions and writes the
 * day's log. The constructor ties prepareSession to DBXConnection through afterConnect, so a
 * reconnect repeats the role, language and company statements. SQLconectionThreads gets no such
 * hook: SQLconectionThreadsBeforeConnect has to run before it connects and
 * SQLconectionThreadsAfterConnect afterwards. The flag ePDVOFFLine affects both steps: it selects
 * another account for the second connection and skips the session statements.
 */
#include "sales/shell/U_Global_Library.h"

#include "platform/core/Cp1252.h"
#include "platform/core/DateTime.h"
#include "platform/core/Settings.h"
#include "platform/db/Query.h"
#include "sales/shell/ConnectionText.h"
#include "platform/db/SqlText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

// The constructor leaves this null, and sales::dbxConnection() raises until it is assigned.
TGlobal_Library *Global_Library = nullptr;

namespace sales {

void setSessionCompany(kv::Database &db, double empresa)
{
    kv::Query q;
    q.setDatabase(&db);
    q.sql() << QStringLiteral("BEGIN KARVO.PKG_KARVO.SET_EMPRESA(:empresa); END;");
    q.paramByName(QStringLiteral("empresa")).setAsFloat(empresa);
    q.execSQL();
}

} // namespace sales

TGlobal_Library::TGlobal_Library(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("Global_Library"));
    DBXConnection = new kv::Database(QString::fromLatin1(DatabaseName), this);
    DBXConnection->setObjectName(QStringLiteral("DBXConnection"));
    // The lambda captures this, so the connection must not outlive the holder; being its child
    // object, it does not.
    DBXConnection->afterConnect = [this](kv::Database &db) { DBXConnectionAfterConnect(db); };
    SQLconectionThreads = new kv::Database(QStringLiteral("SQLconectionThreads"), this);
    SQLconectionThreads->setObjectName(QStringLiteral("SQLconectionThreads"));
    SQLconectionThreads->disconnect();
}

TGlobal_Library::~TGlobal_Library()
{
    // Freeing the holder closes its connections.
    SQLconectionThreads->disconnect();
    DBXConnection->disconnect();
}

void TGlobal_Library::prepareSession(kv::Database &db)
{
    if (ePDVOFFLine)
        return;
    // The role password goes into the statement text (SET ROLE takes no bind):
    // it must be a plain word.
    const QString rolePassword = kv::Settings::instance().secret(QString::fromLatin1(kv::setting::RolePassword));
    // Checked before the first statement, so a missing or malformed password raises while the
    // session is still unchanged.
    if (!kv::isPlainIdentifier(rolePassword))
        throw kv::Error(QStringLiteral("A senha do papel do banco de dados não está configurada na instalação."));
    {
        // The block destroys this query before the next statement is run on the same connection.
        kv::Query q;
        q.setDatabase(&db);
        q.sql() << QStringLiteral("SET ROLE KARVO_USER IDENTIFIED BY ") + rolePassword;
        q.execSQL();
    }
    {
        kv::Query q;
        q.setDatabase(&db);
        q.sql() << QStringLiteral("BEGIN KARVO.SET_NLS_PARAMETERS; END;");
        q.execSQL();
    }
    // The company comes from the connection parameter on each connect, so after a reconnect it is
    // the default one, not the last one given to SetEmpresa.
    sales::setSessionCompany(db, sales::companyFromText(db.param(QString::fromLatin1(sales::kDefaultCompany))));
}

void TGlobal_Library::DBXConnectionAfterConnect(kv::Database &db)
{
    prepareSession(db);
}

void TGlobal_Library::SQLconectionThreadsAfterConnect()
{
    prepareSession(*SQLconectionThreads);
}

void TGlobal_Library::SQLconectionThreadsBeforeConnect()
{
    kv::Database &threads = *SQLconectionThreads;
    if (!ePDVOFFLine) {
        // Takes over the whole parameter list, so this has to run again if the main connection's
        // parameters change before the second one connects.
        threads.params() = DBXConnection->params();
        threads.setDriverName(DBXConnection->driverName());
    } else {
        // The offline point-of-sale account comes from the deployment settings.
        const kv::Settings &settings = kv::Settings::instance();
        threads.params().clear();
        threads.setParam(QStringLiteral("DriverName"), QStringLiteral("Oracle (Core Lab)"));
        threads.setParam(QStringLiteral("ConnectionName"), QStringLiteral("Oracle (Core Lab)"));
        threads.setParam(QStringLiteral("LibraryName"), QStringLiteral("dbexpoda.dll"));
        threads.setParam(QStringLiteral("GetDriverFunc"), QStringLiteral("getSQLDriverORA"));
        // Server and default company still follow DBXConnection; the driver entries and the
        // account are what differ offline.
        threads.setParam(QStringLiteral("DATABASE"), DBXConnection->param(QString::fromLatin1(sales::kServerName)));
        threads.setParam(QStringLiteral("USER_NAME"),
                         settings.value(QStringLiteral("database/pdv_user"), QStringLiteral("KARVO$PDV")));
        threads.setParam(QStringLiteral("PASSWORD"), settings.secret(QString::fromLatin1(kv::setting::PdvPassword)));
        threads.setParam(QString::fromLatin1(sales::kDefaultCompany),
                         DBXConnection->param(QString::fromLatin1(sales::kDefaultCompany)));
    }
    // Set last because both branches replace the whole parameter list and would drop it.
    threads.setParam(QStringLiteral("EnableBCD"), QStringLiteral("False"));
}

void TGlobal_Library::SetEmpresa(double empresa)
{
    sales::setSessionCompany(*DBXConnection, empresa);
}

QString TGlobal_Library::logFolder() const
{
    if (!logFolder_.isEmpty())
        return logFolder_;
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("LogPDV"));
}

void TGlobal_Library::SaveLog(const QString &mensagem, const QString &nome)
{
    const QString folder = logFolder();
    // A folder that cannot be made skips the entry silently, whereas a file that cannot be opened
    // or fully written raises.
    if (!QDir().mkpath(folder))
        return;
    // One clock reading serves both the file name and the time stamp, so an entry near midnight
    // lands in the file of its own day.
    const QDateTime now = kv::Clock::workstation().now();
    const QString day = now.toString(QStringLiteral("yyMMdd"));
    // A given name replaces the whole prefix and must bring its own separator: "Vendas_" with day
    // 240305 gives Vendas_240305.txt.
    const QString file = (nome.isEmpty() ? QStringLiteral("Notificacoes_") : nome) + day + QStringLiteral(".txt");
    const QString text = kv::redactSecrets(mensagem);
    QString entry;
    // Marker entries carry no time stamp, and FIM adds a blank line to part one run from the next.
    // The test is case-sensitive, and INICIO wins when a text holds both words.
    if (text.contains(QLatin1String("INICIO")))
        entry = text + QStringLiteral("\r\n");
    else if (text.contains(QLatin1String("FIM")))
        entry = text + QStringLiteral("\r\n\r\n");
    else
        entry =
            now.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) + QStringLiteral(" - ") + text + QStringLiteral("\r\n");
    QFile f(QDir(folder).filePath(file));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append))
        throw kv::Error(QStringLiteral("Cannot open the log file %1: %2").arg(f.fileName(), f.errorString()));
    const QByteArray bytes = kv::cp1252::encode(entry);
    if (f.write(bytes) != bytes.size())
        throw kv::Error(QStringLiteral("Cannot write the log file %1: %2").arg(f.fileName(), f.errorString()));
}
