#pragma once
// Rows held in memory with a cursor, the states browse / edit / insert, events,
// and a change log for cached updates. A Query fills it from the database and
// writes the changes back; a plain Dataset can be filled by hand.
//
// Events are plain handlers (std::function) set by the owner form. Any handler
// may throw kv::Abort (the silent abort) or any kv::Error to stop the operation:
// the dataset stays as it was before the operation and the exception goes on
// to the caller.
//
// Views observe the Qt signals.
#include "platform/core/Error.h"
#include "platform/core/Variant.h"
#include "platform/db/Field.h"

#include <QHash>
#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace kv {

// A field name as a key of the fields' index: compared and hashed without
// regard to case (as QString::toCaseFolded sees it), with no folded copy made.
struct FieldKey {
    QString name;
    friend bool operator==(const FieldKey &a, const FieldKey &b)
    {
        return a.name.compare(b.name, Qt::CaseInsensitive) == 0;
    }
};
size_t qHash(const FieldKey &key, size_t seed = 0) noexcept;

enum class DatasetState { Inactive, Browse, Edit, Insert };
enum class UpdateStatus { Unmodified, Modified, Inserted, Deleted };

struct LocateOptions {
    bool caseInsensitive = false;
    bool partialKey = false; // text values match by prefix
};

class Dataset : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<void(Dataset &)>;
    enum class WriteKind { Insert, Modify, Delete };

    explicit Dataset(QObject *parent = nullptr);
    ~Dataset() override;

    // --- events ------------------------------------------------------------
    Handler beforeOpen, afterOpen, beforeClose, afterClose;
    Handler beforeInsert, onNewRecord, afterInsert;
    Handler beforeEdit, afterEdit;
    Handler beforePost, afterPost;
    Handler beforeCancel, afterCancel;
    Handler beforeDelete, afterDelete;
    Handler beforeScroll, afterScroll;

    // --- open / close ---------------------------------------------------------
    void open();
    void close();
    // Lets go of what the dataset keeps on its connection (a prepared
    // statement); the connection is about to close.
    virtual void releaseStatement() {}
    bool active() const { return state_ != DatasetState::Inactive; }
    void setActive(bool a) { a ? open() : close(); }
    DatasetState state() const { return state_; }
    bool isEditing() const { return state_ == DatasetState::Edit || state_ == DatasetState::Insert; }

    // A dataset without a source: define its fields, then open() gives an
    // empty set to fill with append/post.
    void addField(const QString &name, FieldType type, int size = 0);

    // --- fields ---------------------------------------------------------------
    int fieldCount() const { return int(fields_.size()); }
    Field *field(int i) const { return fields_.at(size_t(i)).get(); }
    Field *findField(const QString &name) const;   // case-insensitive; nullptr when absent
    Field *fieldByName(const QString &name) const; // raises Error "Field 'X' not found"
    Field &operator[](const QString &name) const { return *fieldByName(name); }
    QStringList fieldNames() const;

    // --- cursor -----------------------------------------------------------------
    int recordCount() const { return int(rows_.size()); }
    bool isEmpty() const { return rows_.empty(); }
    int recNo() const { return cur_; } // 0-based current row, -1 when empty
    bool eof() const { return eof_; }
    bool bof() const { return bof_; }
    void first();
    void last();
    void next();
    void moveTo(int row); // posts a pending edit first, as every move does
    // Finds the first row whose fields (names separated by ';') hold the
    // values; moves there and answers true, or leaves the cursor and answers false.
    bool locate(const QString &fieldNames, const QList<Variant> &values, LocateOptions opt = {});
    bool locate(const QString &fieldName, const Variant &value, LocateOptions opt = {});

    // Random access for views: value of a field in any row.
    Variant valueAt(int row, int fieldIndex) const;

    // --- editing ----------------------------------------------------------------
    void insert(); // new row before the current one
    void append(); // new row at the end
    void edit();   // on an empty dataset: append
    void post();
    void cancel();
    void deleteRecord();
    // Posts a pending edit (or cancels an unmodified insert): the implicit step
    // before every move.
    void checkBrowseMode();
    bool modified() const { return modified_; }

    bool readOnly() const { return readOnly_; }
    void setReadOnly(bool r) { readOnly_ = r; }
    // Post refuses a row whose required fields are Null (on by default).
    bool checkRequired() const { return checkRequired_; }
    void setCheckRequired(bool c) { checkRequired_ = c; }

    // --- cached updates ---------------------------------------------------------
    bool cachedUpdates() const { return cachedUpdates_; }
    void setCachedUpdates(bool c); // only while closed
    bool updatesPending() const;
    UpdateStatus updateStatus() const; // of the current row
    // Writes the pending changes, in the order they were made. Answers the number
    // of rows that failed; those stay pending, with their messages in
    // applyErrors(). With maxErrors >= 0 it stops once more rows than that failed.
    int applyUpdates(int maxErrors = -1);
    const QStringList &applyErrors() const { return applyErrors_; }
    // Clears the change log: the rows as they are become the rows as loaded.
    void commitUpdates();
    // Puts every row back as loaded (inserted rows go, deleted rows come back).
    void cancelUpdates();

    // Views: suppress the signals while walking rows; enableControls() emits reset().
    void disableControls();
    void enableControls();
    bool controlsDisabled() const { return disabled_ > 0; }

signals:
    // Before a post (and before the implicit post of a move): bound controls
    // write the text still being typed into their field.
    void updateRecord();
    void stateChanged(kv::DatasetState state);
    void currentChanged(int row);               // cursor moved
    void fieldChanged(int row, int fieldIndex); // a value of a row changed
    void rowChanged(int row);                   // several values of a row changed
    void rowInserted(int row);
    void rowRemoved(int row);
    void reset(); // opened, closed, reloaded

protected:
    struct Row;
    using RowPtr = std::shared_ptr<Row>;
    struct Block;

    // A source fills fields and rows on open (default: the fields given by
    // addField, no rows).
    virtual void openData();
    // Writes one change to the database. Raises on failure.
    virtual void writeRow(WriteKind kind, const std::vector<Variant> &values, const std::vector<Variant> &oldValues);
    // A write was made inside a transaction of this serial (0: none); used to
    // put the row back into the log when the transaction rolls back.
    virtual quint64 currentTransactionSerial() const { return 0; }

    // For sources.
    Field *createField(const QString &name, FieldType type, int size = 0);
    // A row as loaded, padded with Null to the fields.
    void appendLoadedRow(std::vector<Variant> values);
    // A row as loaded: its `count` values, moved from, kept as they are (a
    // source handing over rows before it sets the fields gives as many values
    // as it will have fields).
    void appendLoadedRow(Variant *values, size_t count);
    // A source that hands its rows over one at a time: the rows held go, and
    // the dataset is open on this row alone, current (no events).
    void holdOnlyRow(Variant *values, size_t count);
    // Sets the field list to these columns, keeping the Field objects (and
    // their display settings) of names that stay.
    void reuseFields(const QStringList &names, const std::vector<FieldType> &types, const std::vector<int> &sizes);

public:
    // Called by the Database when a transaction rolls back: rows written in it
    // become pending again.
    void transactionRolledBack(quint64 serial);
    void transactionCommitted(quint64 serial);

private:
    friend class Field;
    Variant currentValue(int fieldIndex) const;
    Variant editStartValue(int fieldIndex) const;
    void setCurrentValue(int fieldIndex, const Variant &v);

    void setState(DatasetState s);
    void moveCursor(int row, bool atEnd);
    void doInsert(bool atEnd);
    void writeNow(const RowPtr &row, bool deleting);
    void restoreWrittenAtOnce(quint64 serial);
    void applyRow(const RowPtr &row, bool deleting);
    void requireBrowsable() const;
    void requireWritable() const;
    void markChanged(const RowPtr &row);

    void indexFields();
    void dropRows();

    std::vector<std::unique_ptr<Field>> fields_;
    QHash<FieldKey, int> fieldIndex_; // name -> position in fields_
    std::vector<RowPtr> rows_;
    // Loaded rows live in blocks of a few hundred, their values side by side;
    // the blocks keep their capacity from one opening to the next.
    std::vector<std::shared_ptr<Block>> blocks_;
    size_t blocksUsed_ = 0;
    std::vector<RowPtr> deleted_;      // deleted rows still to be written / restorable
    std::vector<RowPtr> deletedInTxn_; // written at once inside an open transaction
    std::vector<Variant> editStart_;   // values at the start of edit / insert
    DatasetState state_ = DatasetState::Inactive;
    int cur_ = -1;
    bool eof_ = true;
    bool bof_ = true;
    bool modified_ = false;
    bool readOnly_ = false;
    bool checkRequired_ = true;
    bool cachedUpdates_ = false;
    int disabled_ = 0;
    QStringList applyErrors_;
    quint64 changeSeq_ = 0;
};

} // namespace kv
