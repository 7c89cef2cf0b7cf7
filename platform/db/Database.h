#pragma once
// A named database of the plug-in ("Data_Base") over a Qt SQL connection.
// It either attaches to a connection already open (the host's session, by its
// Qt connection name) or connects through its own parameter list. Every query
// names its database; names match without regard to case.
#include "platform/core/Error.h"

#include <QObject>
#include <QSqlDatabase>
#include <QStringList>

#include <functional>
#include <vector>

namespace kv {

class Dataset;

// A database error, with the database's own text.
class DbError : public Error {
public:
    using Error::Error;
};

class Database : public QObject {
    Q_OBJECT
public:
    explicit Database(const QString &databaseName = QStringLiteral("Data_Base"), QObject *parent = nullptr);
    ~Database() override;

    // The database of that name in this plug-in (case-insensitive; the latest
    // created when there are several), or nullptr.
    static Database *find(const QString &databaseName);
    // Same, raising Error "Database 'X' not found" when there is none.
    static Database *byName(const QString &databaseName);

    const QString &databaseName() const { return name_; }

    // --- attach to an open connection ------------------------------------------
    // Uses the Qt connection of that name, which must be open. Fires no
    // after-connect hook.
    void attach(const QString &connectionName);
    void detach();

    // --- own connection ---------------------------------------------------------
    // Parameter list "NAME=VALUE" (names case-insensitive), for example
    // "SERVER NAME", "USER NAME", "PASSWORD", "DEFAULT COMPANY".
    QStringList &params() { return params_; }
    QString param(const QString &name) const;
    void setParam(const QString &name, const QString &value);
    // Qt driver of the own connection (default "QOCI").
    void setDriverName(const QString &driver) { driver_ = driver; }
    const QString &driverName() const { return driver_; }
    // Runs after every connect through the parameters.
    std::function<void(Database &)> afterConnect;
    // Opens a connection of its own from the parameters: "SERVER NAME" (or
    // "DATABASE NAME") is the database, "USER NAME" and "PASSWORD" the login.
    void connect();
    void disconnect(); // closes its datasets; closes an own connection

    bool connected() const;
    QSqlDatabase connection() const; // raises Error when not connected
    const QString &connectionName() const { return connection_; }

    // --- transactions -----------------------------------------------------------
    void startTransaction();
    void commit();
    void rollback();
    bool inTransaction() const;
    quint64 transactionSerial() const; // 0 outside a transaction

    // --- datasets ---------------------------------------------------------------
    void registerDataset(Dataset *d);
    void unregisterDataset(Dataset *d);
    void closeDatasets();

private:
    QString name_;
    QString connection_;
    bool own_ = false;
    QString driver_ = QStringLiteral("QOCI");
    QStringList params_;
    std::vector<Dataset *> datasets_;
};

} // namespace kv
