#pragma once
// The ERP database stand-in: a Qt SQL driver on SQLite that speaks the Oracle
// subset of the plug-ins. Register it from the host or the test process (never
// from a library that is unloaded: Qt keeps the creator).
//
// - Schemas: one Oracle-style DDL file per ERP schema under schema/, listed in
//   erpdb.qrc and loaded in name order when a database is new (a changed file
//   makes an existing database file refuse to open: remove it).
//   CREATE GLOBAL TEMPORARY TABLE ... ON COMMIT PRESERVE ROWS makes a table
//   private to each connection (KARVO.CLAUSULA_IN).
// - Routines (ERP packages and functions): Routines.h, one file per area under routines/.
// - Test rows: Builder.h.
// - Dates are REAL days since 1899-12-30 (the day is floor(value)); DATE
//   columns and DATE expressions come back as QDateTime.
// - Connection options: "KV_USER=<name>" (or the user name) is the session user.
// - Logon: a user with a stored password (setUserPassword) must give it, as
//   typed, or open() fails with "ORA-01017: invalid username/password; logon
//   denied"; other users log on with any password.
//
// Role password of "SET ROLE KARVO_USER IDENTIFIED BY ...": the environment
// variable KV_ERPDB_ROLE_PASSWORD, else the demo/test value kDemoRolePassword.
#include <QDateTime>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace standin::erpdb {

inline constexpr char kDriverName[] = "KVERPDB";
// Role password of the demo and test databases (a deployment overrides it).
inline constexpr char kDemoRolePassword[] = "KVDEMO0ROLE0PASSWORD000000001";
inline constexpr char kRolePasswordVariable[] = "KV_ERPDB_ROLE_PASSWORD";
// Tests: a database file the stand-in built (and nothing wrote to since) that
// every new in-memory database starts as a copy of, instead of running the
// schema files again. Built with buildTemplate(); unset, nothing changes.
inline constexpr char kTemplateVariable[] = "KV_ERPDB_TEMPLATE";

void registerDriver(); // idempotent; QSqlDatabase::registerSqlDriver(kDriverName, ...)

// Opens a connection named connectionName on the database file (":memory:" =
// a fresh private in-memory database), as session user `user`; creates the ERP
// schemas when the database is new (no write when it is already set up).
// Throws std::runtime_error with the driver's text on failure.
QSqlDatabase open(const QString &connectionName, const QString &file, const QString &user = QStringLiteral("KARVO"),
                  const QString &password = QString());

// Builds the database file a test run names in KV_ERPDB_TEMPLATE: the schemas
// only, in one self-contained file (no journal beside it), written under a
// temporary name and renamed into place. Throws std::runtime_error on failure.
void buildTemplate(const QString &file);

// Stores the logon password of `user` (only its salted verifier; the user is
// created when missing). An empty password removes the check. Not logged.
void setUserPassword(const QSqlDatabase &db, const QString &user, const QString &password);

// The last statements sent on a connection (text with binds, passwords/tokens
// redacted), for tests: a ring of the last 1000, or of the deployment setting
// "erpdb/statement_log_size"; a test that reads more sets its own limit.
QStringList statementLog(const QSqlDatabase &db);
void clearStatementLog(const QSqlDatabase &db);
void setStatementLogLimit(const QSqlDatabase &db, int limit);

// The role password in force (environment, else the demo value).
QString rolePassword();

// Session state of a connection, for tests and the host stand-in.
QVariant currentCompany(const QSqlDatabase &db);
// SYSDATE of the connection: a fixed server time, or the local clock moved by an offset.
void setServerTime(const QSqlDatabase &db, const QDateTime &fixed);
void setServerClockOffset(const QSqlDatabase &db, qint64 milliseconds);
// Runs a script of Oracle statements separated by ";" (not logged).
void runScript(const QSqlDatabase &db, const QString &script);

class Connection;
// The stand-in's connection behind a QSqlDatabase of this driver, or nullptr.
Connection *connectionOf(const QSqlDatabase &db);

} // namespace standin::erpdb
