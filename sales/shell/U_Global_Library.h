#pragma once
// The connection holder of the sales library: DBXConnection, on which every
// query of the library runs, and the session preparation after each connect.
#include "platform/db/Database.h"

#include <QObject>
#include <QString>

class TGlobal_Library : public QObject {
    Q_OBJECT
public:
    explicit TGlobal_Library(QObject *parent = nullptr);
    ~TGlobal_Library() override;

    // Database name of DBXConnection: queries of the library name it.
    static constexpr const char *DatabaseName = "DBXConnection";

    kv::Database *DBXConnection = nullptr;
    // Second connection; no operation connects it.
    kv::Database *SQLconectionThreads = nullptr;
    // Offline point-of-sale mode; nothing sets it.
    bool ePDVOFFLine = false;

    // After every connect of DBXConnection: enables the application role,
    // sets the national-language parameters and the session's company from
    // the parameter "DEFAULT COMPANY" (0 when missing or not a number).
    void DBXConnectionAfterConnect(kv::Database &db);
    // The same three statements on the second connection (bound to nothing).
    void SQLconectionThreadsAfterConnect();
    // Prepares the parameters of the second connection from DBXConnection's.
    void SQLconectionThreadsBeforeConnect();

    // Makes the company the session's current one.
    void SetEmpresa(double empresa);

    // Appends one entry to the day's log file under logFolder().
    void SaveLog(const QString &mensagem, const QString &nome);
    // Folder of SaveLog: "LogPDV" beside the host executable unless set.
    QString logFolder() const;
    void setLogFolder(const QString &folder) { logFolder_ = folder; }

private:
    void prepareSession(kv::Database &db);
    QString logFolder_;
};

extern TGlobal_Library *Global_Library;

namespace sales {
// "BEGIN KARVO.PKG_KARVO.SET_EMPRESA(:empresa); END;" on the database, with
// the company bound as a float.
void setSessionCompany(kv::Database &db, double empresa);
} // namespace sales
