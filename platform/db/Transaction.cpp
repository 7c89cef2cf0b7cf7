#include "platform/db/Transaction.h"

#include "platform/db/Database.h"

namespace kv {

Transaction::Transaction(Database &db) : db_(db)
{
    if (db_.inTransaction())
        return;
    db_.startTransaction();
    serial_ = db_.transactionSerial();
}

Transaction::~Transaction()
{
    try {
        rollback();
    } catch (...) {
        // Nothing may leave a destructor; the database reported its error to
        // the code that failed first.
    }
}

bool Transaction::open() const
{
    return serial_ != 0 && !ended_ && db_.connected() && db_.transactionSerial() == serial_;
}

void Transaction::commit()
{
    // A commit that fails leaves the transaction to the rollback of the
    // destructor.
    if (open())
        db_.commit();
    ended_ = true;
}

void Transaction::rollback()
{
    const bool mine = open();
    ended_ = true;
    if (mine)
        db_.rollback();
}

} // namespace kv
