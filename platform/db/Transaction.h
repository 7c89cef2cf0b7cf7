#pragma once
// One unit of work on a database. When the session already has a transaction
// open, the scope joins it and leaves its end to whoever opened it; otherwise
// it starts one and owns it. An owned transaction is committed by commit() and
// rolled back by rollback() or, when neither was called, by the destructor
// (an exception leaving the scope undoes the work). A joined scope never
// commits nor rolls back the transaction it joined.
#include <QtGlobal>

namespace kv {

class Database;

class Transaction {
public:
    explicit Transaction(Database &db);
    explicit Transaction(Database *db) : Transaction(*db) {}
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    // Whether this scope started the transaction (false when it joined one).
    bool owns() const { return serial_ != 0; }
    // Commits an owned transaction that is still open; nothing when joined.
    void commit();
    // Rolls back an owned transaction that is still open; nothing when joined.
    void rollback();

private:
    // The owned transaction is still the one the session has open.
    bool open() const;

    Database &db_;
    quint64 serial_ = 0; // the owned transaction; 0 when joined
    bool ended_ = false; // committed or rolled back here
};

} // namespace kv
