/*
 * Plays the host's part in a plug-in run: it prepares the settings, opens the database session,
 * hands the session's data over and calls the exports in order. The routing plug-in gets its data
 * as rows in KARVO.KARVO_SESSION plus a connection name, the sales plug-in as one block of text.
 * Settings travel through the KARVO_SETTINGS environment variable, so they must be in place before
 * a plug-in reads them. Failed steps are reported as std::runtime_error. A separate event filter
 * can announce and close the first window shown.
 */
#include "standin/host/Host.h"

#include "standin/erpdb/Builder.h"
#include "standin/erpdb/ErpDb.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <stdexcept>

namespace standin::host {

namespace {

// Turns the false that QSqlQuery returns on failure into an exception carrying the driver's text,
// so callers need no check of their own.
void exec(QSqlQuery &q)
{
    if (!q.exec())
        throw std::runtime_error(q.lastError().text().toStdString());
}

// Watches the application's events for the first showing of a window.
class ShownWatcher : public QObject {
public:
    ShownWatcher(const QString &objectName, QObject *parent) : QObject(parent), name_(objectName) {}

protected:
    // Returns false on every path, so the event still reaches its receiver.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Installed on the application, the filter sees the events of other objects too; the
        // widget test is what makes the cast below valid.
        if (event->type() != QEvent::Show || !watched->isWidgetType())
            return false;
        auto *w = static_cast<QWidget *>(watched);
        if (!w->isWindow() || (!name_.isEmpty() && w->objectName() != name_))
            return false;
        // Removed before the timer is set, so a second window shown meanwhile is neither reported
        // nor closed.
        qApp->removeEventFilter(this);
        // Runs once the showing (and what the window does on it) is over.
        QTimer::singleShot(0, this, [w = QPointer<QWidget>(w)] {
            // The window may be deleted between its show event and this call; the QPointer is null
            // then.
            if (!w)
                return;
            std::printf("Shown: %s\n", qPrintable(w->objectName()));
            // Standard output is usually buffered when it goes to a pipe; the flush lets a reader
            // timing the start see the line at once.
            std::fflush(stdout);
            w->close();
        });
        return false;
    }

private:
    QString name_;
};

} // namespace

QString prepareSettings(const QString &folder, const QByteArray &extra)
{
    // A variable naming a missing file counts as unset. When the file exists it is returned
    // untouched and `extra` is not used.
    const QString existing = qEnvironmentVariable("KARVO_SETTINGS");
    if (!existing.isEmpty() && QFile::exists(existing))
        return existing;
    const QString file = QDir(folder).filePath(QStringLiteral("karvo.ini"));
    QFile f(file);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error("cannot write the settings file");
    // `extra` follows directly, so any of its lines before a section header of its own belong to
    // [database].
    f.write("[database]\nrole_password=" + erpdb::rolePassword().toUtf8() + "\n");
    f.write(extra);
    f.close();
    // The file holds a password, hence access for the owner only.
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    qputenv("KARVO_SETTINGS", QFile::encodeName(file));
    return file;
}

QSqlDatabase openSession(const QString &connectionName, const Session &session)
{
    erpdb::registerDriver();
    QSqlDatabase db = erpdb::open(connectionName, session.databaseFile, session.user);
    QSqlQuery q(db);
    q.prepare(QStringLiteral("BEGIN KARVO.PKG_KARVO.SET_EMPRESA(:empresa); END;"));
    q.bindValue(QStringLiteral(":empresa"), session.company);
    exec(q);
    return db;
}

HandOver handOverOf(const Session &session)
{
    // The order matters: writeHandOver numbers the rows by position, so "USER NAME" becomes
    // "*BDE*USER NAME" with N_VALUE 2.
    return {
        {QStringLiteral("SERVER NAME"), session.databaseFile},
        {QStringLiteral("USER NAME"), session.user},
        {QStringLiteral("PASSWORD"), session.password},
        {QStringLiteral("LANGUAGE"), QString::number(session.language)},
        {QStringLiteral("DEFAULT COMPANY"), QString::number(session.company)},
    };
}

void writeHandOver(const QSqlDatabase &db, const HandOver &params)
{
    // Written past the statement log: a row may carry the password. One
    // transaction: every row or none, and one write to the disk.
    QSqlDatabase conn = db;
    // `conn` is a second handle on the same connection, needed because the parameter is const; the
    // transaction covers what the Builder below inserts.
    if (!conn.transaction())
        throw std::runtime_error(conn.lastError().text().toStdString());
    try {
        erpdb::Builder rows(conn);
        int n = 0;
        for (const auto &p : params)
            rows.exec(
                QStringLiteral("INSERT INTO KARVO.KARVO_SESSION (NAME, C_VALUE, N_VALUE) VALUES (:NAME, :C_VALUE, "
                               ":N_VALUE)"),
                {{QStringLiteral("NAME"), QString(QStringLiteral("*BDE*") + p.first)},
                 {QStringLiteral("C_VALUE"), p.second},
                 {QStringLiteral("N_VALUE"), ++n}});
    } catch (...) {
        conn.rollback();
        throw;
    }
    if (!conn.commit()) {
        // Read before the rollback, which may replace the connection's last error.
        const QString error = conn.lastError().text();
        conn.rollback();
        throw std::runtime_error(error.toStdString());
    }
}

QByteArray salesConnectionText(const Session &session)
{
    // The five values go into one arg() call, which fills the places in a single pass: a "%1"
    // inside a password stays as it is.
    const QString text =
        QStringLiteral("DRIVER NAME=%1\r\nSERVER NAME=%2\r\nUSER NAME=%3\r\nPASSWORD=%4\r\nDEFAULT COMPANY=%5\r\n")
            .arg(QString::fromLatin1(erpdb::kDriverName), session.databaseFile, session.user, session.password,
                 QString::number(session.company));
    return text.toLocal8Bit();
}

void runRouting(const Plugin &plugin, const QSqlDatabase &db, const Session &session, std::intptr_t flags,
                const std::function<void()> &whileShown)
{
    // The exports are looked up before anything is written, so a library lacking one leaves the
    // session table untouched.
    auto dbSync = plugin.function<DBSyncFn>("DBSync");
    auto form = plugin.function<ExFormFn>("Ex_F_IntegracaoPedidosRoteirizacao");
    auto libExit = plugin.function<LibExitFn>("LibExit");
    if (!dbSync || !form || !libExit)
        throw std::runtime_error("the routing plug-in lacks an export");
    writeHandOver(db, handOverOf(session));
    // Kept in a local because DBSync receives only its address, passed as an integer; the bytes
    // stay valid until this function returns.
    const QByteArray name = db.connectionName().toUtf8(); // NUL-terminated
    dbSync(0, reinterpret_cast<std::intptr_t>(name.constData()), 0);
    form(0, flags);
    if (whileShown)
        whileShown();
    libExit();
}

void runSales(const Plugin &plugin, const Session &session, std::intptr_t flags,
              const std::function<void()> &whileShown)
{
    auto dbSync = plugin.function<DBSyncXEFn>("DBSyncXE");
    auto setEmpresa = plugin.function<SetEmpresaFn>("SetEmpresa");
    auto form = plugin.function<ExFormFn>("Ex_F_ParametrosVenda");
    auto libExit = plugin.function<LibExitFn>("LibExit");
    if (!dbSync || !setEmpresa || !form || !libExit)
        throw std::runtime_error("the sales plug-in lacks an export");
    const QByteArray text = salesConnectionText(session);
    dbSync(0, 0, text.constData());
    setEmpresa(session.company);
    form(0, flags);
    if (whileShown)
        whileShown();
    libExit();
}

void closeWhenShown(const QString &objectName)
{
    // Needs an existing QApplication, which becomes the watcher's owner, and must be called before
    // the window is shown.
    qApp->installEventFilter(new ShownWatcher(objectName, qApp));
}

} // namespace standin::host
