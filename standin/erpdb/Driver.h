/*
 * Declares the two classes through which Qt reaches the database: a driver that owns one
 * connection at a time, and results that borrow it. A result registers with its driver when built
 * and leaves when destroyed, which lets close() reach the live ones. Rows are normally buffered in
 * rs_ and served from there, unless a sink takes them.
 */
#pragma once
// Qt SQL driver and result of the stand-in.
#include "standin/erpdb/Connection.h"

#include <QSqlDriver>
#include <QSqlResult>

#include <memory>

namespace standin::erpdb {

class ErpResult;

class ErpDriver : public QSqlDriver {
    Q_OBJECT
public:
    explicit ErpDriver(QObject *parent = nullptr);
    ~ErpDriver() override;

    bool hasFeature(DriverFeature f) const override;
    bool open(const QString &db, const QString &user, const QString &password, const QString &host, int port,
              const QString &connOpts) override;
    void close() override;
    QSqlResult *createResult() const override;
    bool beginTransaction() override;
    bool commitTransaction() override;
    bool rollbackTransaction() override;
    QStringList tables(QSql::TableType type) const override;
    QSqlRecord record(const QString &tableName) const override;
    QString escapeIdentifier(const QString &identifier, IdentifierType type) const override;

    // Null while the driver is closed. The driver keeps ownership, so the pointer must not be used
    // after close().
    Connection *connection() const { return connection_.get(); }
    void attach(ErpResult *r) const;
    void detach(ErpResult *r) const;

private:
    std::unique_ptr<Connection> connection_;
    // Not owned. Mutable because results attach and detach through a const driver, as
    // createResult() is const.
    mutable QList<ErpResult *> results_;
};

class ErpResult : public QSqlResult, public kv::DirectRows {
public:
    explicit ErpResult(const ErpDriver *driver);
    ~ErpResult() override;
    void release();
    // Takes effect at the next exec() and stays for later runs; an empty sink brings buffering
    // back.
    void setRowSink(Sink sink) override { sink_ = std::move(sink); }

protected:
    QVariant data(int field) override;
    bool isNull(int field) override;
    bool reset(const QString &query) override;
    bool prepare(const QString &query) override;
    bool exec() override;
    bool fetch(int i) override;
    bool fetchFirst() override;
    bool fetchLast() override;
    int size() override;
    int numRowsAffected() override;
    QSqlRecord record() const override;
    QVariant lastInsertId() const override { return QVariant(); }

private:
    Connection *connection() const;
    ResultSet rs_;
    QVector<QMetaType> types_; // of the columns, decided when the statement ran
    int released_ = 0;         // rows before this one are freed (forward-only reading)
    Sink sink_;                // takes the rows of a run instead of rs_
    QString sql_;
};

} // namespace standin::erpdb
