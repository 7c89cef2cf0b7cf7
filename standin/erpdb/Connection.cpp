#include "standin/erpdb/Connection.h"

#include "platform/core/Settings.h"
#include "standin/erpdb/ErpDb.h"
#include "standin/erpdb/Formats.h"
#include "standin/erpdb/Passwords.h"
#include "standin/erpdb/PlSql.h"
#include "standin/erpdb/Routines.h"
#include "standin/erpdb/SizeChecks.h"
#include "standin/erpdb/SqlFunctions.h"
#include "standin/erpdb/Statement.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QResource>

#include <QDeadlineTimer>
#include <QMutex>
#include <QThread>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <utility>

static void initErpDbResources()
{
    Q_INIT_RESOURCE(erpdb);
}

namespace standin::erpdb {

namespace {
// How long a connection waits for what another program holds (the database file, its write lock): the
// setting "erpdb/lock_wait_ms", else ten seconds.
int lockWaitMs()
{
    bool ok = false;
    const int ms = kv::Settings::instance().value(QStringLiteral("erpdb/lock_wait_ms")).toInt(&ok);
    return ok && ms >= 0 ? ms : 10000;
}
} // namespace

// ---------------------------------------------------------------------------
// One program at a time works on a database file. SQLite's locks are POSIX
// record locks, and the kernel drops every one a process holds on a file as
// soon as any descriptor of that process on the file is closed: a file dialog
// that opens the database to look at it is enough. Another program could then
// take the database as its own alone (check-point it and remove the WAL the
// connections here still write to), and commits are lost. So a program holds a
// lock of another kind, which only the closing of its own descriptor drops
// (flock, owned by the open file description), on a file beside the database
// for as long as it has a connection open. The connections of one program
// share it: SQLite keeps their locks among themselves in memory.
class FileShare {
public:
    // The program's share of the database file, taken (waiting up to waitMs
    // for another program to let it go) or joined. Throws DbError.
    static std::shared_ptr<FileShare> join(const QString &file, int waitMs)
    {
        const QByteArray lockPath = QFile::encodeName(file + QStringLiteral("-lock"));
        const int fd = ::open(lockPath.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (fd < 0)
            throw DbError(QStringLiteral("ERPDB: cannot open the lock file %1-lock: %2")
                              .arg(file, QString::fromLocal8Bit(std::strerror(errno))));
        struct stat info {};
        if (::fstat(fd, &info) != 0) {
            ::close(fd);
            throw DbError(QStringLiteral("ERPDB: cannot read the lock file %1-lock").arg(file));
        }
        const Key key{quint64(info.st_dev), quint64(info.st_ino)};
        QMutexLocker guard(&registryMutex());
        auto &registry = shares();
        if (const std::shared_ptr<FileShare> held = registry.value(key).lock()) {
            ::close(fd); // the program's own descriptor holds the lock
            return held;
        }
        QDeadlineTimer deadline(waitMs);
        while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            if (errno != EWOULDBLOCK && errno != EINTR) {
                ::close(fd);
                throw DbError(QStringLiteral("ERPDB: cannot lock %1-lock: %2")
                                  .arg(file, QString::fromLocal8Bit(std::strerror(errno))));
            }
            if (deadline.hasExpired()) {
                ::close(fd);
                throw DbError(QStringLiteral("ERPDB: the database %1 is in use by another program").arg(file));
            }
            QThread::msleep(20);
        }
        auto share = std::shared_ptr<FileShare>(new FileShare(fd, file));
        registry.insert(key, share);
        return share;
    }
    ~FileShare()
    {
        sequences.reset(); // writes back before the lock goes
        ::close(fd_);
    }
    FileShare(const FileShare &) = delete;
    FileShare &operator=(const FileShare &) = delete;

    std::shared_ptr<SequenceStore> sequences;

    // The catalogue of the database's tables and views read last, while SQLite's schema version is still the one it
    // was read at (every change of the schema, by any connection or program, moves it on); null otherwise.
    std::shared_ptr<const ColumnCatalogue> catalogue(qint64 schemaVersion) const
    {
        QMutexLocker lock(&catalogueMutex_);
        return catalogue_ && schemaVersion == catalogueVersion_ ? catalogue_ : nullptr;
    }
    void keepCatalogue(qint64 schemaVersion, std::shared_ptr<const ColumnCatalogue> catalogue)
    {
        QMutexLocker lock(&catalogueMutex_);
        if (catalogue_ && schemaVersion < catalogueVersion_)
            return;
        catalogueVersion_ = schemaVersion;
        catalogue_ = std::move(catalogue);
    }

private:
    using Key = QPair<quint64, quint64>;
    FileShare(int fd, const QString &file);
    static QMutex &registryMutex()
    {
        static QMutex m;
        return m;
    }
    static QHash<Key, std::weak_ptr<FileShare>> &shares()
    {
        static QHash<Key, std::weak_ptr<FileShare>> s;
        return s;
    }
    int fd_;
    mutable QMutex catalogueMutex_;
    qint64 catalogueVersion_ = 0;
    std::shared_ptr<const ColumnCatalogue> catalogue_;
};

// Sequences are not transactional: a value drawn is never given again, not
// after a rollback nor after the program ends, even abruptly. They live in the
// database file (KV$SEQUENCES: NAME, VALUE, INCREMENT). The program that holds
// the file draws them in memory, shared by its connections, and keeps on disk a
// high-water mark a block of values ahead of the last one given: one write per
// block, not per value. A mark is written through a connection of its own,
// committed at once; when that cannot be (a connection of the program holds the
// write lock) it goes with the drawing connection's statement or transaction
// and is written again later, as a transaction rolled back takes it away. While
// that transaction holds the write lock, the mark is looked up in what the
// transaction sees (a statement's or a block's savepoint rolled back may have
// taken it away) and written again only when it is not there. When the program
// lets the file go, each sequence's last value is written back, so a program
// that ends cleanly leaves no gap. A private in-memory database keeps its
// sequences in memory only.
class SequenceStore {
public:
    static constexpr qint64 kBlock = 100;

    // The sequences of a private in-memory database.
    SequenceStore() = default;
    // The sequences of a database file.
    explicit SequenceStore(const QString &file) : file_(file) {}
    ~SequenceStore()
    {
        if (writer_) {
            try {
                writeBack();
            } catch (const DbError &) {
                // The marks on disk stay: values are skipped, never given again.
            }
            forget(writer_);
            sqlite3_close_v2(writer_);
        }
        for (auto it = prepared_.constBegin(); it != prepared_.constEnd(); ++it)
            it->finalize();
    }
    SequenceStore(const SequenceStore &) = delete;
    SequenceStore &operator=(const SequenceStore &) = delete;

    // Reads the sequences of the database (once per program). A private
    // in-memory database reads them only when it starts as a copy of a built
    // database (copied); otherwise its schema files made them.
    void load(sqlite3 *db, bool copied = false)
    {
        QMutexLocker lock(&mutex_);
        if (loaded_ || (file_.isEmpty() && !copied))
            return;
        seqs_.clear();
        Statement st(db, "SELECT NAME, VALUE, INCREMENT FROM KV$SEQUENCES");
        while (st.step())
            seqs_.insert(st.text(0), {st.integer(1), st.integer(2), st.integer(1)});
        loaded_ = true;
    }

    void create(sqlite3 *caller, const QString &name, qint64 start, qint64 increment)
    {
        QMutexLocker lock(&mutex_);
        if (seqs_.contains(name))
            throw DbError(ora(955, QStringLiteral("name is already used by an existing object")));
        const Seq s{start - increment, increment, start - increment};
        if (!file_.isEmpty() && storeMark(caller, name, s.mark, increment) != Stored::Durable)
            unsure_.insert(name);
        seqs_.insert(name, s);
    }
    void drop(sqlite3 *caller, const QString &name)
    {
        QMutexLocker lock(&mutex_);
        seqs_.remove(name);
        unsure_.remove(name);
        if (!file_.isEmpty() && storeDrop(caller, name) != Stored::Durable)
            dropped_.insert(name);
    }
    bool exists(const QString &name) const
    {
        QMutexLocker lock(&mutex_);
        return seqs_.contains(name);
    }
    QString resolve(const QString &bare) const
    {
        QMutexLocker lock(&mutex_);
        QString found;
        for (auto it = seqs_.constBegin(); it != seqs_.constEnd(); ++it) {
            const QString &n = it.key();
            if (n.section(QLatin1Char('.'), -1) == bare) {
                if (n == QStringLiteral("KARVO.") + bare)
                    return n;
                found = n;
            }
        }
        return found;
    }
    qint64 next(sqlite3 *caller, const QString &name)
    {
        QMutexLocker lock(&mutex_);
        auto it = seqs_.find(name);
        if (it == seqs_.end())
            throw DbError(ora(2289, QStringLiteral("sequence does not exist: %1").arg(name)));
        qint64 value = 0;
        if (__builtin_add_overflow(it->last, it->increment, &value))
            throw DbError(exceeded(name, it->increment));
        if (!file_.isEmpty()) {
            const bool beyondMark = it->increment > 0 ? value > it->mark : value < it->mark;
            if (beyondMark || (unsure_.contains(name) && !markHeld(caller, name, *it))) {
                // The mark a block ahead (within 64 bits), or the one that may not be on disk yet.
                qint64 mark = it->mark;
                if (beyondMark
                    && (__builtin_mul_overflow(it->increment, kBlock - 1, &mark)
                        || __builtin_add_overflow(value, mark, &mark)))
                    mark = it->increment > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
                const Stored s = storeMark(caller, name, mark, it->increment);
                if (s == Stored::Durable)
                    unsure_.remove(name);
                else
                    unsure_.insert(name);
                it->mark = mark;
            }
        }
        it->last = value;
        return value;
    }

    // Writes again the marks that may not be on disk (a rollback took them away, or they could not be written):
    // at once when `caller` is outside a transaction, else with its transaction (unless its transaction holds
    // the mark already). Cheap when there are none.
    void settle(sqlite3 *caller)
    {
        QMutexLocker lock(&mutex_);
        if (file_.isEmpty() || (unsure_.isEmpty() && dropped_.isEmpty()))
            return;
        for (auto it = unsure_.begin(); it != unsure_.end();) {
            const auto seq = seqs_.constFind(*it);
            if (seq != seqs_.constEnd() && markHeld(caller, *it, *seq)) {
                ++it; // until its transaction ends
                continue;
            }
            const Stored s =
                seq == seqs_.constEnd() ? Stored::Durable : storeMark(caller, *it, seq->mark, seq->increment);
            it = s == Stored::Durable ? unsure_.erase(it) : std::next(it);
        }
        for (auto it = dropped_.begin(); it != dropped_.end();)
            it = storeDrop(caller, *it) == Stored::Durable ? dropped_.erase(it) : std::next(it);
    }

    // Finalizes the statements kept for a connection that closes.
    void forget(sqlite3 *db)
    {
        QMutexLocker lock(&mutex_);
        const auto it = prepared_.constFind(db);
        if (it == prepared_.constEnd())
            return;
        it->finalize();
        prepared_.erase(it);
    }

private:
    struct Seq {
        qint64 last = 0; // the last value given (start - increment before the first)
        qint64 increment = 1;
        qint64 mark = 0; // on disk: no value beyond it has been given
    };
    enum class Stored { Durable, WithTheCaller, Not };
    // A connection's statements of the marks, prepared once.
    struct Prepared {
        sqlite3_stmt *write = nullptr;
        sqlite3_stmt *read = nullptr;
        void finalize() const
        {
            sqlite3_finalize(write);
            sqlite3_finalize(read);
        }
    };
    static constexpr char kWriteMark[] =
        "INSERT OR REPLACE INTO KV$SEQUENCES(NAME, VALUE, INCREMENT) VALUES (?1, ?2, ?3)";
    static constexpr char kReadMark[] = "SELECT 1 FROM KV$SEQUENCES WHERE NAME = ?1 AND VALUE = ?2 AND INCREMENT = ?3";

    static QString exceeded(const QString &name, qint64 increment)
    {
        return ora(8004, QStringLiteral("sequence %1.NEXTVAL %2 and cannot be instantiated")
                             .arg(name, increment >= 0 ? QStringLiteral("exceeds MAXVALUE")
                                                       : QStringLiteral("goes below MINVALUE")));
    }
    sqlite3 *writer()
    {
        if (!writer_) {
            if (sqlite3_open_v2(QFile::encodeName(file_).constData(), &writer_, SQLITE_OPEN_READWRITE, nullptr)
                != SQLITE_OK) {
                sqlite3_close_v2(writer_);
                writer_ = nullptr;
                return nullptr;
            }
            sqlite3_extended_result_codes(writer_, 1);
        }
        return writer_;
    }
    // Binds the name and the two numbers (as far as the statement takes them) and steps once.
    static int step(sqlite3_stmt *st, const QString &name, qint64 a, qint64 b)
    {
        const QByteArray n = name.toUtf8();
        sqlite3_bind_text(st, 1, n.constData(), int(n.size()), SQLITE_TRANSIENT);
        if (sqlite3_bind_parameter_count(st) >= 2)
            sqlite3_bind_int64(st, 2, a);
        if (sqlite3_bind_parameter_count(st) >= 3)
            sqlite3_bind_int64(st, 3, b);
        return sqlite3_step(st);
    }
    static bool run(sqlite3 *db, const char *sql, const QString &name, qint64 a, qint64 b)
    {
        sqlite3_stmt *st = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) {
            sqlite3_finalize(st);
            return false;
        }
        const int rc = step(st, name, a, b);
        sqlite3_finalize(st);
        return rc == SQLITE_DONE;
    }
    // The connection's statement of the marks (`which`), prepared at its first use; null when it cannot be.
    sqlite3_stmt *prepared(sqlite3 *db, sqlite3_stmt *Prepared::*which, const char *sql)
    {
        sqlite3_stmt *&st = prepared_[db].*which;
        if (!st && sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &st, nullptr) != SQLITE_OK) {
            sqlite3_finalize(st);
            st = nullptr;
        }
        return st;
    }
    // Writes a sequence's mark on `db`, in its statement or transaction (at once outside one).
    bool writeMark(sqlite3 *db, const QString &name, qint64 mark, qint64 increment)
    {
        sqlite3_stmt *st = prepared(db, &Prepared::write, kWriteMark);
        if (!st)
            return false;
        const int rc = step(st, name, mark, increment);
        sqlite3_reset(st);
        sqlite3_clear_bindings(st);
        return rc == SQLITE_DONE;
    }
    // The caller's write transaction holds the sequence's mark: it wrote it (by a statement that was not
    // rolled back since), or the mark was on disk when it took the write lock. Its commit keeps it; its
    // rollback takes it away, and the mark is then written again.
    bool markHeld(sqlite3 *caller, const QString &name, const Seq &seq)
    {
        if (sqlite3_get_autocommit(caller) || sqlite3_txn_state(caller, "main") != SQLITE_TXN_WRITE)
            return false;
        sqlite3_stmt *st = prepared(caller, &Prepared::read, kReadMark);
        if (!st)
            return false;
        const int rc = step(st, name, seq.mark, seq.increment);
        sqlite3_reset(st);
        sqlite3_clear_bindings(st);
        return rc == SQLITE_ROW;
    }
    // Writes a row of KV$SEQUENCES without waiting (`write` on a connection): through the store's own
    // connection, committed at once, else with the caller's statement or transaction (when it holds the write
    // lock or may take it at once).
    template <typename Write> Stored store(sqlite3 *caller, Write write)
    {
        const bool callerTransaction = !sqlite3_get_autocommit(caller);
        const int state = sqlite3_txn_state(caller, "main");
        // A transaction that has read keeps its snapshot: a commit beside it would make its next write fail.
        if (!(callerTransaction && state != SQLITE_TXN_NONE)) {
            if (sqlite3 *w = writer()) {
                sqlite3_busy_timeout(w, 0);
                if (write(w))
                    return Stored::Durable;
            }
        }
        sqlite3_busy_timeout(caller, 0);
        const bool ok = write(caller);
        sqlite3_busy_timeout(caller, lockWaitMs());
        // Undone when the caller's statement or transaction is.
        return ok ? Stored::WithTheCaller : Stored::Not;
    }
    Stored storeMark(sqlite3 *caller, const QString &name, qint64 mark, qint64 increment)
    {
        return store(caller, [&](sqlite3 *db) { return writeMark(db, name, mark, increment); });
    }
    Stored storeDrop(sqlite3 *caller, const QString &name)
    {
        return store(caller,
                     [&](sqlite3 *db) { return run(db, "DELETE FROM KV$SEQUENCES WHERE NAME = ?1", name, 0, 0); });
    }
    // Each sequence's last value and every one dropped, as the program lets the file go.
    void writeBack()
    {
        sqlite3_busy_timeout(writer_, lockWaitMs());
        char *err = nullptr;
        if (sqlite3_exec(writer_, "BEGIN IMMEDIATE", nullptr, nullptr, &err) != SQLITE_OK) {
            sqlite3_free(err);
            throw DbError(QStringLiteral("ERPDB: sequences not written back"));
        }
        bool ok = true;
        for (const QString &name : std::as_const(dropped_))
            ok = ok && run(writer_, "DELETE FROM KV$SEQUENCES WHERE NAME = ?1", name, 0, 0);
        for (auto it = seqs_.constBegin(); it != seqs_.constEnd(); ++it)
            ok = ok && writeMark(writer_, it.key(), it->last, it->increment);
        sqlite3_exec(writer_, ok ? "COMMIT" : "ROLLBACK", nullptr, nullptr, nullptr);
    }

    QString file_;
    sqlite3 *writer_ = nullptr;
    bool loaded_ = false;
    QHash<QString, Seq> seqs_;
    QSet<QString> unsure_;  // marks that may not be on disk yet
    QSet<QString> dropped_; // drops that may not be on disk yet
    QHash<sqlite3 *, Prepared> prepared_;
    mutable QMutex mutex_;
};

FileShare::FileShare(int fd, const QString &file) : sequences(std::make_shared<SequenceStore>(file)), fd_(fd) {}
// ---------------------------------------------------------------------------

Binds Binds::fromMap(const QVariantMap &map)
{
    Binds b;
    QVariantMap upper;
    for (auto it = map.begin(); it != map.end(); ++it) {
        QString k = it.key().toUpper();
        if (k.startsWith(QLatin1Char(':')))
            k.remove(0, 1);
        upper.insert(k, it.value());
        b.forLog.push_back({k, it.value()});
    }
    b.get = [upper](const QString &name, int) -> std::optional<QVariant> {
        const auto it = upper.find(name.toUpper());
        if (it == upper.end())
            return std::nullopt;
        return *it;
    };
    return b;
}

QVariant normalizeBind(const QVariant &v)
{
    if (!v.isValid() || v.isNull())
        return QVariant();
    switch (v.metaType().id()) {
    case QMetaType::QString: return v.toString().isEmpty() ? QVariant() : v;
    case QMetaType::QDateTime: return toDays(v.toDateTime());
    case QMetaType::QDate: return toDays(v.toDate());
    case QMetaType::QTime: return v.toTime().msecsSinceStartOfDay() / 86400000.0;
    case QMetaType::Bool: return qint64(v.toBool() ? 1 : 0);
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Long:
    case QMetaType::LongLong: return v.toLongLong();
    case QMetaType::ULong:
    case QMetaType::ULongLong: return v.toLongLong();
    case QMetaType::Float:
    case QMetaType::Double: return v.toDouble();
    case QMetaType::QByteArray: return v.toByteArray().isEmpty() ? QVariant() : v;
    default: return v.toString().isEmpty() ? QVariant() : QVariant(v.toString());
    }
}

namespace {

QString redactStatement(const QString &sql)
{
    // Most statements name no password: the expression is not even made for them.
    if (!sql.contains(QLatin1String("IDENTIFIED"), Qt::CaseInsensitive))
        return sql;
    static const QRegularExpression role(QStringLiteral("(IDENTIFIED\\s+BY\\s+)(\"[^\"]*\"|\\S+)"),
                                         QRegularExpression::CaseInsensitiveOption);
    QString s = sql;
    s.replace(role, QStringLiteral("\\1***"));
    return s;
}

bool secretName(const QString &name)
{
    const QString n = name.toUpper();
    for (const char *w : {"PASS", "SENHA", "TOKEN", "SECRET", "PWD", "CHAVE_API", "API_KEY"})
        if (n.contains(QLatin1String(w)))
            return true;
    return false;
}

QString logValue(const QVariant &v)
{
    if (!v.isValid() || v.isNull())
        return QStringLiteral("NULL");
    switch (v.metaType().id()) {
    case QMetaType::QString: return QLatin1Char('\'') + v.toString() + QLatin1Char('\'');
    case QMetaType::QDateTime: return v.toDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    case QMetaType::QDate: return v.toDate().toString(QStringLiteral("yyyy-MM-dd"));
    case QMetaType::QByteArray: return QStringLiteral("<%1 bytes>").arg(v.toByteArray().size());
    default: return v.toString();
    }
}

QString firstWords(const Tokens &tokens, int count)
{
    QStringList w;
    for (int i = 0; i < tokens.size() && w.size() < count; ++i)
        if (!tokens.at(i).isBlank())
            w << tokens.at(i).text.toUpper();
    return w.join(QLatin1Char(' '));
}

} // namespace

ColumnKind columnKind(const QString &declared, bool isDate)
{
    if (isDate)
        return ColumnKind::Date;
    const QString d = declared.trimmed().toUpper();
    if (d.startsWith(QLatin1String("INT")))
        return ColumnKind::Integer;
    if (d.startsWith(QLatin1String("NUMBER"))) {
        // NUMBER(p) and NUMBER(p, 0) hold whole numbers.
        const int comma = d.indexOf(QLatin1Char(','));
        if (d.startsWith(QLatin1String("NUMBER("))
            && (comma < 0 || d.mid(comma + 1).remove(QLatin1Char(')')).trimmed() == QLatin1String("0")))
            return ColumnKind::Integer;
        return ColumnKind::Decimal;
    }
    for (const char *real : {"FLOAT", "REAL", "DOUBLE", "DECIMAL", "NUMERIC"})
        if (d.startsWith(QLatin1String(real)))
            return ColumnKind::Decimal;
    if (d.contains(QLatin1String("BLOB")) || d.contains(QLatin1String("RAW")))
        return ColumnKind::Bytes;
    if (d.contains(QLatin1String("CHAR")) || d.contains(QLatin1String("CLOB")) || d.contains(QLatin1String("TEXT")))
        return ColumnKind::Text;
    return ColumnKind::Other;
}

namespace {

// A REAL read from an integer column that holds a whole number reads as that integer.
bool readsAsWhole(double v, ColumnKind kind)
{
    return kind == ColumnKind::Integer && v == std::floor(v) && std::fabs(v) < 9.2e18;
}

QVariant readValue(sqlite3_stmt *st, int col, ColumnKind kind)
{
    switch (sqlite3_column_type(st, col)) {
    case SQLITE_NULL:
        switch (kind) {
        case ColumnKind::Date: return QVariant(QMetaType::fromType<QDateTime>());
        case ColumnKind::Integer: return QVariant(QMetaType::fromType<qlonglong>());
        case ColumnKind::Decimal: return QVariant(QMetaType::fromType<double>());
        case ColumnKind::Bytes: return QVariant(QMetaType::fromType<QByteArray>());
        default: return QVariant(QMetaType::fromType<QString>());
        }
    case SQLITE_INTEGER:
        if (kind == ColumnKind::Date)
            return fromDays(double(sqlite3_column_int64(st, col)));
        if (kind == ColumnKind::Decimal)
            return double(sqlite3_column_int64(st, col));
        return qlonglong(sqlite3_column_int64(st, col));
    case SQLITE_FLOAT: {
        const double v = sqlite3_column_double(st, col);
        if (kind == ColumnKind::Date)
            return fromDays(v);
        if (readsAsWhole(v, kind))
            return qlonglong(v);
        // NUMBER is decimal: a sum or product reads as the decimal it stands for, not its binary noise.
        return withoutBinaryNoise(v);
    }
    case SQLITE_BLOB: {
        const void *p = sqlite3_column_blob(st, col);
        return QByteArray(static_cast<const char *>(p), sqlite3_column_bytes(st, col));
    }
    default: {
        const QString s = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, col)),
                                            sqlite3_column_bytes(st, col));
        return s;
    }
    }
}

// A whole number as a Variant: Integer when it fits in 32 bits.
kv::Variant wholeVariant(qint64 n)
{
    if (n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max())
        return kv::Variant(int(n));
    return kv::Variant(n);
}

// What kv::Variant::fromQVariant makes of readValue(st, col, kind), without
// the QVariant; `type` is the value's sqlite3_column_type.
kv::Variant readVariant(sqlite3_stmt *st, int col, int type, ColumnKind kind)
{
    switch (type) {
    case SQLITE_NULL: return kv::Variant::null();
    case SQLITE_INTEGER: {
        const qint64 n = sqlite3_column_int64(st, col);
        if (kind == ColumnKind::Date)
            return kv::Variant::fromDateTime(fromDays(double(n)));
        if (kind == ColumnKind::Decimal)
            return kv::Variant(double(n));
        return wholeVariant(n);
    }
    case SQLITE_FLOAT: {
        const double v = sqlite3_column_double(st, col);
        if (kind == ColumnKind::Date)
            return kv::Variant::fromDateTime(fromDays(v));
        if (readsAsWhole(v, kind))
            return wholeVariant(qint64(v));
        return kv::Variant(withoutBinaryNoise(v));
    }
    case SQLITE_TEXT:
        return kv::Variant(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, col)),
                                             sqlite3_column_bytes(st, col)));
    default: return kv::Variant::fromQVariant(readValue(st, col, kind));
    }
}

// readValue(st, col, kind) is a double (a null one included); `type` is the value's sqlite3_column_type.
bool readsAsDouble(sqlite3_stmt *st, int col, int type, ColumnKind kind)
{
    switch (type) {
    case SQLITE_NULL:
    case SQLITE_INTEGER: return kind == ColumnKind::Decimal;
    case SQLITE_FLOAT: {
        if (kind == ColumnKind::Date)
            return false;
        const double v = sqlite3_column_double(st, col);
        return !readsAsWhole(v, kind);
    }
    default: return false;
    }
}

void bindValue(sqlite3_stmt *st, int i, const QVariant &raw)
{
    const QVariant v = normalizeBind(raw);
    if (!v.isValid()) {
        sqlite3_bind_null(st, i);
        return;
    }
    switch (v.metaType().id()) {
    case QMetaType::LongLong: sqlite3_bind_int64(st, i, v.toLongLong()); break;
    case QMetaType::Double: sqlite3_bind_double(st, i, v.toDouble()); break;
    case QMetaType::QByteArray: {
        const QByteArray b = v.toByteArray();
        sqlite3_bind_blob(st, i, b.constData(), int(b.size()), SQLITE_TRANSIENT);
        break;
    }
    default: {
        const QByteArray u = v.toString().toUtf8();
        sqlite3_bind_text(st, i, u.constData(), int(u.size()), SQLITE_TRANSIENT);
    }
    }
}

// The bind of that name holds a date.
bool isDateBind(const Binds &binds, const QString &name)
{
    if (name.isEmpty() || !binds.get)
        return false;
    const std::optional<QVariant> v = binds.get(name, -1);
    const int type = v ? v->typeId() : QMetaType::UnknownType;
    return type == QMetaType::QDateTime || type == QMetaType::QDate;
}

QString translateSqliteError(sqlite3 *db)
{
    const QString msg = QString::fromUtf8(sqlite3_errmsg(db));
    const int ext = sqlite3_extended_errcode(db);
    if (ext == SQLITE_CONSTRAINT_UNIQUE || ext == SQLITE_CONSTRAINT_PRIMARYKEY)
        return ora(1, QStringLiteral("unique constraint violated (%1)").arg(msg));
    if (ext == SQLITE_CONSTRAINT_NOTNULL)
        return ora(1400, QStringLiteral("cannot insert NULL (%1)").arg(msg));
    if (msg.startsWith(QLatin1String("no such table")))
        return ora(942, QStringLiteral("table or view does not exist (%1)").arg(msg));
    if (msg.startsWith(QLatin1String("no such column")))
        return ora(904, QStringLiteral("invalid identifier (%1)").arg(msg));
    if (msg.startsWith(QLatin1String("ORA-")))
        return msg;
    return QStringLiteral("ERPDB: %1").arg(msg);
}

} // namespace

Connection::Connection(const QString &file, const QString &user, const QString &password)
{
    initErpDbResources();
    session_.user = user.toUpper();
    const bool memory = file.isEmpty() || file == QLatin1String(":memory:");
    const QByteArray path = memory ? QByteArray(":memory:") : QFile::encodeName(file);
    if (memory) {
        sequences_ = std::make_shared<SequenceStore>();
    } else {
        share_ = FileShare::join(file, lockWaitMs());
        sequences_ = share_->sequences;
    }
    // A connection serves the one thread that opened it (as every Qt SQL
    // connection does): SQLite need not lock around each call.
    if (sqlite3_open_v2(path.constData(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr)
        != SQLITE_OK) {
        const QString msg = db_ ? QString::fromUtf8(sqlite3_errmsg(db_)) : QStringLiteral("out of memory");
        if (db_)
            sqlite3_close_v2(db_);
        db_ = nullptr;
        throw DbError(QStringLiteral("ERPDB: cannot open %1: %2").arg(file, msg));
    }
    sqlite3_busy_timeout(db_, lockWaitMs());
    sqlite3_extended_result_codes(db_, 1);
    // Size of the statement log: a deployment setting, else the last 1000 statements.
    bool limitOk = false;
    const int limit = kv::Settings::instance().value(QStringLiteral("erpdb/statement_log_size")).toInt(&limitOk);
    if (limitOk)
        setLogLimit(limit);
    registerSqlFunctions(db_, this);
    sizeChecks_ = std::make_unique<SizeChecks>(db_, session_.user);
    try {
        const bool copied = memory && copyTemplate();
        nativeExec(QStringLiteral("PRAGMA case_sensitive_like = ON"));
        setupSchema();
        sequences_->load(db_, copied);
        createTempTables();
        refreshDateColumns();
        statementNow_ = clockNow();
        const ResultSet rs = execute(QStringLiteral("SELECT USER#, PASSWORD FROM SYS.USER$ WHERE NAME = :N"),
                                     Binds::fromMap({{QStringLiteral("N"), session_.user}}), false);
        if (!rs.rows.isEmpty()) {
            session_.userId = rs.rows.first().at(0).toLongLong();
            // A user without a stored password logs on with any password.
            const QString verifier = rs.rows.first().at(1).toString();
            if (!verifier.isEmpty() && !passwordMatches(verifier, password))
                throw DbError(ora(1017, QStringLiteral("invalid username/password; logon denied")));
        }
    } catch (...) {
        dropStatements();
        sizeChecks_.reset();
        sequences_->forget(db_);
        sqlite3_close_v2(db_);
        db_ = nullptr;
        throw;
    }
}

// A new private in-memory database starts as a copy of the database file that
// KV_ERPDB_TEMPLATE names, when it is set: a database the stand-in built and
// left untouched (the tests' build makes one), so the schema files are not
// run again for every database. setupSchema() then finds every file recorded
// and writes nothing; a template of other schema files is refused there.
bool Connection::copyTemplate()
{
    const QString name = qEnvironmentVariable(kTemplateVariable);
    if (name.isEmpty())
        return false;
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        throw DbError(QStringLiteral("ERPDB: cannot read the template database %1").arg(name));
    const QByteArray image = file.readAll();
    auto *data = static_cast<unsigned char *>(sqlite3_malloc64(sqlite3_uint64(image.size())));
    if (!data)
        throw DbError(QStringLiteral("ERPDB: out of memory copying %1").arg(name));
    std::memcpy(data, image.constData(), size_t(image.size()));
    // SQLite frees the copy when the connection closes (or at once on failure).
    if (sqlite3_deserialize(db_, "main", data, image.size(), image.size(),
                            SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_RESIZEABLE)
        != SQLITE_OK)
        throw DbError(QStringLiteral("ERPDB: the template database %1 cannot be read: %2")
                          .arg(name, QString::fromUtf8(sqlite3_errmsg(db_))));
    return true;
}

Connection::~Connection()
{
    dropStatements();
    sizeChecks_.reset();
    if (sequences_ && db_)
        sequences_->forget(db_);
    if (db_)
        sqlite3_close_v2(db_);
    // The last connection of the program writes the sequences back, then lets the file go.
    sequences_.reset();
    share_.reset();
}

sqlite3_stmt *Connection::takeStatement(const QString &sql)
{
    return statements_.take(sql);
}

void Connection::returnStatement(const QString &sql, sqlite3_stmt *st)
{
    if (!st)
        return;
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    constexpr int kMaxStatements = 128;
    if (statements_.size() >= kMaxStatements || statements_.contains(sql))
        sqlite3_finalize(st);
    else
        statements_.insert(sql, st);
}

void Connection::dropStatements()
{
    for (sqlite3_stmt *st : std::as_const(statements_))
        sqlite3_finalize(st);
    statements_.clear();
}

void Connection::nativeExec(const QString &sql)
{
    const auto fail = [this](sqlite3_stmt *st) {
        const QString msg = QString::fromUtf8(sqlite3_errmsg(db_));
        sqlite3_finalize(st);
        throw DbError(msg.startsWith(QLatin1String("ORA-")) ? msg : QStringLiteral("ERPDB: %1").arg(msg));
    };
    const QByteArray utf8 = sql.toUtf8();
    // SQLite reads a statement up to a NUL character: the rest would never be read (nor its end reached).
    if (utf8.contains('\0'))
        throw DbError(ora(911, QStringLiteral("invalid character")));
    const char *at = utf8.constData();
    const char *const end = at + utf8.size();
    while (at < end) {
        sqlite3_stmt *st = nullptr;
        const char *tail = nullptr;
        if (sizeChecks_->prepare(at, int(end - at), &st, &tail) != SQLITE_OK)
            fail(st);
        if (st) {
            for (;;) {
                const int rc = sqlite3_step(st);
                if (rc == SQLITE_ROW)
                    continue;
                if (rc == SQLITE_DONE)
                    break;
                if (rc != SQLITE_AUTH || !sizeChecks_->takeRefusal())
                    fail(st);
                // Prepared again after a schema change: through the size checks this time.
                sqlite3_finalize(std::exchange(st, nullptr));
                if (sizeChecks_->prepare(at, int(end - at), &st, &tail) != SQLITE_OK || !st)
                    fail(st);
            }
            sqlite3_finalize(st);
        }
        at = tail && tail > at ? tail : end;
    }
}

double Connection::clockNow() const
{
    if (session_.fixedNow)
        return toDays(*session_.fixedNow);
    return toDays(QDateTime::currentDateTime().addMSecs(session_.clockOffsetMs));
}

// A row of KV$SCHEMA beside the schema files': the database stores no size checks.
constexpr char kSizeChecksRow[] = "KV$SIZE$CHECKS";
// A row of KV$SCHEMA: the sequences are in the database (earlier versions kept them in a file beside it).
constexpr char kSequencesRow[] = "KV$SEQUENCES";
// A row of KV$SCHEMA: the routines SYS.ALL_PROCEDURES lists, by a hash of their names.
constexpr char kRoutinesRow[] = "KV$ROUTINES";

// The hash of the names of the stand-in's routines.
QByteArray routinesHash()
{
    static const QByteArray hash =
        QCryptographicHash::hash(routineNames().join(QLatin1Char('\n')).toUtf8(), QCryptographicHash::Md5).toHex();
    return hash;
}

// SYS.ALL_PROCEDURES lists every routine of the stand-in as Oracle lists its own: a packaged one under its
// package (and the package itself with no PROCEDURE_NAME), a standalone one with no PROCEDURE_NAME.
void listRoutines(sqlite3 *db)
{
    auto add = [&](const QString &owner, const QString &object, const QString &procedure, const QString &type) {
        Statement st(db, "INSERT INTO \"SYS.ALL_PROCEDURES\" (OWNER, OBJECT_NAME, PROCEDURE_NAME, OBJECT_TYPE) "
                         "SELECT ?1, ?2, ?3, ?4 WHERE NOT EXISTS (SELECT 1 FROM \"SYS.ALL_PROCEDURES\" WHERE "
                         "OWNER = ?1 AND OBJECT_NAME = ?2 AND PROCEDURE_NAME IS ?3)");
        st.bind(1, owner).bind(2, object).bind(4, type);
        if (!procedure.isEmpty())
            st.bind(3, procedure);
        st.run();
    };
    for (const QString &name : routineNames()) {
        const QStringList p = name.split(QLatin1Char('.'));
        if (p.size() == 3) {
            add(p.at(0), p.at(1), QString(), QStringLiteral("PACKAGE"));
            add(p.at(0), p.at(1), p.at(2), QStringLiteral("PACKAGE"));
        } else if (p.size() == 2) {
            add(p.at(0), p.at(1), QString(), QStringLiteral("PROCEDURE"));
        }
    }
}

// The sequences of a database set up by an earlier version, from the file beside it.
void Connection::importSequenceFile()
{
    const QString side = QString::fromUtf8(sqlite3_db_filename(db_, "main")) + QStringLiteral(".seq");
    if (!QFile::exists(side))
        return;
    sqlite3 *old = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(side).constData(), &old, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close_v2(old);
        throw DbError(QStringLiteral("ERPDB: cannot read the sequence file %1").arg(side));
    }
    try {
        Statement rows(old, "SELECT NAME, VALUE, INCREMENT FROM SEQ");
        while (rows.step())
            Statement(db_, "INSERT OR REPLACE INTO KV$SEQUENCES(NAME, VALUE, INCREMENT) VALUES (?1, ?2, ?3)")
                .bind(1, rows.text(0))
                .bind(2, rows.integer(1))
                .bind(3, rows.integer(2))
                .run();
    } catch (...) {
        sqlite3_close_v2(old);
        throw;
    }
    sqlite3_close_v2(old);
}

namespace {

struct SchemaFile {
    QString name;
    QByteArray hash; // SHA-1 of its text, in hex
};

QString schemaPath(const QString &name)
{
    return QStringLiteral(":/erpdb/schema/") + name;
}

QByteArray readSchemaFile(const QString &name)
{
    // The resource's bytes as they are built in (no file to open and read).
    const QResource in(schemaPath(name));
    if (!in.isValid())
        throw DbError(QStringLiteral("ERPDB: cannot read schema file %1").arg(name));
    return in.uncompressedData();
}

// The schema files built into the program, in name order, with their digests: read once per program (every
// connection compares them with the ones its database recorded); their texts are read again only to run them.
const QVector<SchemaFile> &schemaFiles()
{
    static const QVector<SchemaFile> files = [] {
        QVector<SchemaFile> out;
        QDirIterator it(QStringLiteral(":/erpdb/schema"), QDir::Files);
        while (it.hasNext()) {
            const QString name = it.next().section(QLatin1Char('/'), -1);
            if (name.endsWith(QLatin1String(".sql")))
                out.push_back({name, {}});
        }
        std::sort(out.begin(), out.end(), [](const SchemaFile &a, const SchemaFile &b) { return a.name < b.name; });
        for (SchemaFile &f : out)
            f.hash = QCryptographicHash::hash(readSchemaFile(f.name), QCryptographicHash::Sha1).toHex();
        return out;
    }();
    return files;
}

} // namespace

void Connection::setupSchema()
{
    auto hasMarker = [&]() { return Statement(db_, "SELECT 1 FROM sqlite_master WHERE name = 'KV$SCHEMA'").step(); };
    const QVector<SchemaFile> &files = schemaFiles();
    auto recorded = [&]() {
        QHash<QString, QByteArray> r;
        Statement st(db_, "SELECT FILE, HASH FROM KV$SCHEMA");
        while (st.step())
            r.insert(st.text(0), st.text(1).toLatin1());
        return r;
    };
    if (hasMarker()) {
        const auto done = recorded();
        bool missing = false;
        for (const SchemaFile &f : files) {
            if (!done.contains(f.name))
                missing = true;
            else if (done.value(f.name) != f.hash)
                throw DbError(
                    QStringLiteral(
                        "ERPDB: schema file %1 changed since this database was built; remove the database file")
                        .arg(f.name));
        }
        if (!missing && done.contains(QLatin1String(kSizeChecksRow)) && done.contains(QLatin1String(kSequencesRow))
            && done.value(QLatin1String(kRoutinesRow)) == routinesHash())
            return; // set up: no write
    } else if (sqlite3_db_filename(db_, "main") && *sqlite3_db_filename(db_, "main")) {
        nativeExec(QStringLiteral("PRAGMA journal_mode = WAL"));
    }
    nativeExec(QStringLiteral("BEGIN IMMEDIATE"));
    try {
        nativeExec(QStringLiteral("CREATE TABLE IF NOT EXISTS KV$SCHEMA (FILE TEXT PRIMARY KEY, HASH TEXT)"));
        nativeExec(QStringLiteral("CREATE TABLE IF NOT EXISTS KV$TEMP_TABLES (NAME TEXT PRIMARY KEY, SQL TEXT)"));
        const auto done = recorded();
        nativeExec(QStringLiteral(
            "CREATE TABLE IF NOT EXISTS KV$SEQUENCES (NAME TEXT PRIMARY KEY, VALUE INTEGER NOT NULL, INCREMENT "
            "INTEGER NOT NULL)"));
        if (!done.isEmpty() && !done.contains(QLatin1String(kSequencesRow)))
            importSequenceFile();
        sizeChecks_->setEnabled(false);
        for (const SchemaFile &f : files) {
            if (done.contains(f.name))
                continue;
            try {
                runScript(QString::fromUtf8(readSchemaFile(f.name)));
            } catch (const DbError &e) {
                throw DbError(QStringLiteral("ERPDB: schema file %1: %2").arg(f.name, e.message()));
            }
            Statement(db_, "INSERT INTO KV$SCHEMA(FILE, HASH) VALUES (?1, ?2)")
                .bind(1, f.name)
                .bind(2, QString::fromLatin1(f.hash))
                .run();
        }
        if (done.value(QLatin1String(kRoutinesRow)) != routinesHash()) {
            listRoutines(db_);
            Statement(db_, "INSERT OR REPLACE INTO KV$SCHEMA(FILE, HASH) VALUES (?1, ?2)")
                .bind(1, QString::fromLatin1(kRoutinesRow))
                .bind(2, QString::fromLatin1(routinesHash()))
                .run();
        }
        sizeChecks_->setEnabled(true);
        if (!done.contains(QLatin1String(kSequencesRow)))
            Statement(db_, "INSERT INTO KV$SCHEMA(FILE, HASH) VALUES (?1, 'in the database')")
                .bind(1, QString::fromLatin1(kSequencesRow))
                .run();
        // Size checks stored by earlier versions: dropped once (each connection makes its own now).
        if (!done.contains(QLatin1String(kSizeChecksRow))) {
            SizeChecks::dropStoredTriggers(db_);
            Statement(db_, "INSERT INTO KV$SCHEMA(FILE, HASH) VALUES (?1, 'per connection')")
                .bind(1, QString::fromLatin1(kSizeChecksRow))
                .run();
        }
        nativeExec(QStringLiteral("COMMIT"));
    } catch (...) {
        sizeChecks_->setEnabled(true);
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Connection::createTempTables()
{
    // In one transaction: SQLite begins and ends one, not one per statement. A failure closes the connection.
    nativeExec(QStringLiteral("BEGIN"));
    QVector<QPair<QString, QString>> defs;
    {
        Statement st(db_, "SELECT NAME, SQL FROM KV$TEMP_TABLES ORDER BY rowid");
        while (st.step())
            defs.push_back({st.text(0), st.text(1)});
    }
    for (const auto &d : defs) {
        QString sql = d.second;
        if (sql.startsWith(QLatin1String("CREATE TEMP TABLE ")))
            sql.insert(18, QLatin1String("IF NOT EXISTS "));
        nativeExec(sql);
        addColumnTriggers(d.first, true);
    }
    nativeExec(QStringLiteral("COMMIT"));
}

void Connection::addColumnTriggers(const QString &table, bool temp)
{
    QStringList dates;
    for (const auto &c : columns(table))
        if (c.second.toUpper().startsWith(QLatin1String("DATE"))
            || c.second.toUpper().startsWith(QLatin1String("TIMESTAMP")))
            dates << c.first;
    const QString q = QLatin1Char('"') + table + QLatin1Char('"');
    for (const char *kind : {"INS", "UPD"}) {
        const QString name = QStringLiteral("\"KV$DATE$%1$%2\"").arg(QLatin1String(kind), table);
        nativeExec(QStringLiteral("DROP TRIGGER IF EXISTS %1").arg(name));
        if (dates.isEmpty())
            continue;
        QStringList when, sets, cols;
        for (const QString &c : dates) {
            const QString qc = QLatin1Char('"') + c + QLatin1Char('"');
            when << QStringLiteral("typeof(NEW.%1) = 'text'").arg(qc);
            sets << QStringLiteral("%1 = CASE WHEN typeof(%1) = 'text' THEN KV_TEXT_TO_DATE(%1) ELSE %1 END").arg(qc);
            cols << qc;
        }
        const QString event = QLatin1String(kind) == QLatin1String("INS")
                                  ? QStringLiteral("INSERT")
                                  : QStringLiteral("UPDATE OF %1").arg(cols.join(QLatin1String(", ")));
        nativeExec(QStringLiteral("CREATE %1TRIGGER %2 AFTER %3 ON %4 FOR EACH ROW WHEN %5 BEGIN UPDATE %4 SET %6 "
                                  "WHERE rowid = NEW.rowid; END")
                       .arg(temp ? QStringLiteral("TEMP ") : QString(), name, event, q,
                            when.join(QLatin1String(" OR ")), sets.join(QLatin1String(", "))));
    }
}

QVector<QPair<QString, QString>> Connection::columns(const QString &table) const
{
    QVector<QPair<QString, QString>> out;
    QString quoted = table;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    // A view over a table of a schema file not loaded yet has no columns so far.
    sqlite3_stmt *probe = nullptr;
    const QByteArray sql = QStringLiteral("PRAGMA table_info(\"%1\")").arg(quoted).toUtf8();
    const bool known = sqlite3_prepare_v2(db_, sql.constData(), -1, &probe, nullptr) == SQLITE_OK;
    sqlite3_finalize(probe);
    if (!known)
        return out;
    Statement st(db_, sql.constData());
    while (st.step())
        out.push_back({st.text(1), st.text(2)});
    return out;
}

QStringList Connection::tables() const
{
    QStringList out;
    Statement st(db_, "SELECT name FROM sqlite_master WHERE type IN ('table','view') AND name NOT LIKE 'KV$%' "
                      "UNION SELECT name FROM sqlite_temp_master WHERE type = 'table' ORDER BY 1");
    while (st.step())
        out << st.text(0);
    return out;
}

namespace {

// Puts the columns of tables in a catalogue, each table's after those it holds already.
class CatalogueReader {
public:
    explicit CatalogueReader(ColumnCatalogue &into) : into_(into) {}
    void add(const QString &table, const QString &column, QByteArrayView type)
    {
        const QString upper = column.toUpper();
        const char c = typeClass(type);
        into_.classes[table].insert(upper, c);
        into_.order[table] << upper;
        if (c == char(ColumnClass::Date))
            into_.dateColumns.insert(upper);
    }
    // The rows (table, column, declared type) of a statement.
    void read(sqlite3 *db, const char *sql)
    {
        Statement st(db, sql);
        // The rows of a table come together: its name is made once, its columns put in at once.
        QByteArray lastTable;
        QString table;
        QHash<QString, char> classes;
        QStringList order;
        bool first = true;
        while (st.step()) {
            const QByteArrayView name = st.utf8(0);
            if (first || name != lastTable) {
                if (!first)
                    putTable(table, classes, order);
                first = false;
                lastTable = name.toByteArray();
                table = QString::fromUtf8(name);
            }
            const QString upper = QString::fromUtf8(st.utf8(1)).toUpper();
            const char c = typeClass(st.utf8(2));
            classes.insert(upper, c);
            order << upper;
            if (c == char(ColumnClass::Date))
                into_.dateColumns.insert(upper);
        }
        if (!first)
            putTable(table, classes, order);
    }

private:
    // A table's columns after those it holds already; `classes` and `order` are left empty.
    void putTable(const QString &table, QHash<QString, char> &classes, QStringList &order)
    {
        QHash<QString, char> &heldClasses = into_.classes[table];
        QStringList &heldOrder = into_.order[table];
        if (heldClasses.isEmpty() && heldOrder.isEmpty()) {
            heldClasses = std::exchange(classes, {});
            heldOrder = std::exchange(order, {});
            return;
        }
        for (auto it = classes.cbegin(); it != classes.cend(); ++it)
            heldClasses.insert(it.key(), it.value());
        heldOrder += order;
        classes.clear();
        order.clear();
    }
    // The class of a declared type, decided once per type.
    char typeClass(QByteArrayView type)
    {
        const auto known = classes_.constFind(QByteArray::fromRawData(type.data(), type.size()));
        if (known != classes_.constEnd())
            return *known;
        const QString declared = QString::fromUtf8(type);
        const bool date = declared.startsWith(QLatin1String("DATE"), Qt::CaseInsensitive);
        const ColumnKind kind = columnKind(declared, date);
        const ColumnClass c = date                                                         ? ColumnClass::Date
                              : kind == ColumnKind::Integer || kind == ColumnKind::Decimal ? ColumnClass::Number
                              : kind == ColumnKind::Text                                   ? ColumnClass::Text
                                                                                           : ColumnClass::Other;
        classes_.insert(type.toByteArray(), char(c));
        return char(c);
    }
    ColumnCatalogue &into_;
    QHash<QByteArray, char> classes_;
};

constexpr char kDatabaseColumns[] =
    "SELECT m.name, p.name, p.type FROM sqlite_master m, pragma_table_info(m.name, 'main') p "
    "WHERE m.type IN ('table', 'view') AND m.name NOT LIKE 'KV$%'";
constexpr char kSessionColumns[] = "SELECT m.name, p.name, p.type FROM sqlite_temp_master m, "
                                   "pragma_table_info(m.name, 'temp') p WHERE m.type = 'table'";

qint64 schemaVersion(sqlite3 *db)
{
    Statement st(db, "PRAGMA schema_version");
    return st.step() ? st.integer(0) : -1;
}

} // namespace

void Connection::refreshDateColumns()
{
    catalogue_ = ColumnCatalogue();
    // The columns of the database's tables and views are the same for every connection of the program while the
    // schema is at one version: read once and kept with the program's share of the file. Not inside a transaction
    // (its changes of the schema are its own until it commits, and may be rolled back), and not when a session
    // table hides a table of the database by its name (the catalogue then reads the session table's columns for it).
    if (share_ && sqlite3_get_autocommit(db_)) {
        try {
            ColumnCatalogue session;
            CatalogueReader(session).read(db_, kSessionColumns);
            const qint64 version = schemaVersion(db_);
            std::shared_ptr<const ColumnCatalogue> database = share_->catalogue(version);
            if (!database) {
                auto read = std::make_shared<ColumnCatalogue>();
                CatalogueReader(*read).read(db_, kDatabaseColumns);
                database = std::move(read);
                if (schemaVersion(db_) == version)
                    share_->keepCatalogue(version, database);
            }
            bool hides = false;
            for (auto it = session.order.keyBegin(); it != session.order.keyEnd() && !hides; ++it)
                hides = database->order.contains(*it);
            if (!hides) {
                catalogue_ = *database;
                for (auto it = session.order.cbegin(); it != session.order.cend(); ++it) {
                    catalogue_.order.insert(it.key(), it.value());
                    catalogue_.classes.insert(it.key(), session.classes.value(it.key()));
                }
                for (const QString &column : std::as_const(session.dateColumns))
                    if (!catalogue_.dateColumns.contains(column))
                        catalogue_.dateColumns.insert(column);
                return;
            }
        } catch (const DbError &) {
            catalogue_ = ColumnCatalogue();
        }
    }
    // Every table's columns in one statement (the temporary tables last); a view over a table not there yet
    // fails it, and then the tables are read one by one.
    try {
        CatalogueReader(catalogue_)
            .read(db_, "SELECT m.name, p.name, p.type FROM sqlite_master m, pragma_table_info(m.name) p "
                       "WHERE m.type IN ('table', 'view') AND m.name NOT LIKE 'KV$%' "
                       "UNION ALL SELECT m.name, p.name, p.type FROM sqlite_temp_master m, "
                       "pragma_table_info(m.name, 'temp') p WHERE m.type = 'table'");
        return;
    } catch (const DbError &) {
        catalogue_ = ColumnCatalogue();
    }
    CatalogueReader reader(catalogue_);
    for (const QString &t : tables())
        for (const auto &c : columns(t))
            reader.add(t, c.first, c.second.toUtf8());
}

bool Connection::isSequence(const QString &qualified) const
{
    return sequences_->exists(qualified.toUpper());
}
QString Connection::resolveSequence(const QString &bare) const
{
    return sequences_->resolve(bare.toUpper());
}
bool Connection::isDateColumn(const QString &column) const
{
    return catalogue_.dateColumns.contains(column.toUpper());
}

int Connection::columnIsDate(const QString &table, const QString &column) const
{
    const auto t = catalogue_.classes.constFind(table);
    if (t == catalogue_.classes.constEnd())
        return -1;
    const auto c = t->constFind(column.toUpper());
    return c == t->constEnd() ? -1 : (*c == char(ColumnClass::Date) ? 1 : 0);
}

ColumnClass Connection::columnClass(const QString &table, const QString &column) const
{
    const auto t = catalogue_.classes.constFind(table);
    if (t == catalogue_.classes.constEnd())
        return ColumnClass::None;
    const auto c = t->constFind(column.toUpper());
    return c == t->constEnd() ? ColumnClass::None : ColumnClass(*c);
}

qint64 Connection::nextVal(const QString &sequence)
{
    const qint64 v = sequences_->next(db_, sequence.toUpper());
    session_.currval.insert(sequence.toUpper(), double(v));
    return v;
}

qint64 Connection::nextValOfRow(const QString &sequence, int reference)
{
    if (rowValues_.isEmpty())
        return nextVal(sequence);
    RowValue &row = rowValues_.last()[sequence.toUpper()];
    if (row.references.isEmpty() || row.references.contains(reference)) {
        row.value = nextVal(sequence);
        row.references = {reference};
    } else {
        row.references.insert(reference);
        session_.currval.insert(sequence.toUpper(), double(row.value));
    }
    return row.value;
}

qint64 Connection::currVal(const QString &sequence)
{
    const auto it = session_.currval.constFind(sequence.toUpper());
    if (it == session_.currval.constEnd())
        throw DbError(
            ora(8002, QStringLiteral("sequence %1.CURRVAL is not yet defined in this session").arg(sequence)));
    return qint64(*it);
}

void Connection::begin()
{
    if (sqlite3_get_autocommit(db_))
        nativeExec(QStringLiteral("BEGIN"));
    inTransaction_ = true;
}

void Connection::commit()
{
    if (!sqlite3_get_autocommit(db_))
        nativeExec(QStringLiteral("COMMIT"));
    inTransaction_ = false;
    sequences_->settle(db_);
}

void Connection::rollback()
{
    if (!sqlite3_get_autocommit(db_))
        nativeExec(QStringLiteral("ROLLBACK"));
    inTransaction_ = false;
    // The sequences' marks written with the transaction went with it: values drawn are not given again.
    sequences_->settle(db_);
}

void Connection::logStatement(const QString &sql, const Binds &binds)
{
    QString entry = redactStatement(sql);
    QStringList values;
    for (const auto &b : binds.forLog)
        values << QStringLiteral(":%1=%2").arg(b.first,
                                               secretName(b.first) ? QStringLiteral("***") : logValue(b.second));
    if (!values.isEmpty())
        entry += QStringLiteral(" -- ") + values.join(QLatin1String(", "));
    logBytes_ += qint64(entry.size()) * qint64(sizeof(QChar));
    log_ << entry;
    trimLog();
}

void Connection::setLogLimit(int limit)
{
    logLimit_ = qMax(0, limit);
    logByteLimit_ = std::numeric_limits<qint64>::max();
    trimLog();
}

void Connection::trimLog()
{
    while (log_.size() > logLimit_ || (log_.size() > 1 && logBytes_ > logByteLimit_)) {
        logBytes_ -= qint64(log_.first().size()) * qint64(sizeof(QChar));
        log_.removeFirst();
    }
}

ResultSet Connection::execute(const QString &sql, const Binds &binds, bool logIt, const kv::DirectRows::Sink *sink)
{
    // After a statement sent by the program (which may have rolled back what it wrote), the sequences' marks are
    // on disk again.
    struct Depth {
        Connection &c;
        explicit Depth(Connection &x) : c(x) { ++c.depth_; }
        ~Depth()
        {
            if (--c.depth_ == 0 && c.sequences_) {
                try {
                    c.sequences_->settle(c.db_);
                } catch (const DbError &) {
                    // Written again after the next statement.
                }
            }
        }
    } depth(*this);
    if (depth_ == 1) {
        statementNow_ = clockNow();
        if (logIt)
            logStatement(sql, binds);
    }
    if (sql.contains(QChar(0)))
        throw DbError(ora(911, QStringLiteral("invalid character")));
    if (const std::shared_ptr<const Rewritten> cached = rewritten_.value(sql))
        return runNative(cached->sql, binds, cached->dateColumns, sink, &cached->dateBinds);
    // Tokens read once: for the statement's first words and its translation.
    const Tokens tokens = tokenize(sql);
    const QString head = firstWords(tokens, 3);
    // SQLite's own statements are not Oracle's: some would act on the whole program (a heap limit), on files
    // (ATTACH, VACUUM INTO) or on the dictionary (REPLACE INTO DUAL).
    for (const char *own : {"PRAGMA", "ATTACH", "DETACH", "VACUUM", "REINDEX", "ANALYZE", "RELEASE", "EXPLAIN",
                            "REPLACE", "INSERT OR", "WITH RECURSIVE"})
        if (head == QLatin1String(own) || head.startsWith(QLatin1String(own) + QLatin1Char(' ')))
            throw DbError(ora(900, QStringLiteral("invalid SQL statement")));
    if (head.startsWith(QLatin1String("SET ROLE"))) {
        setRole(sql);
        return {};
    }
    if (head.startsWith(QLatin1String("BEGIN")) || head.startsWith(QLatin1String("DECLARE")))
        return runPlSql(*this, sql, binds);
    if (head == QLatin1String("COMMIT") || head == QLatin1String("COMMIT WORK") || head == QLatin1String("ROLLBACK")
        || head == QLatin1String("ROLLBACK WORK")) {
        const bool isCommit = head.startsWith(QLatin1String("COMMIT"));
        if (!sqlite3_get_autocommit(db_))
            nativeExec(isCommit ? QStringLiteral("COMMIT") : QStringLiteral("ROLLBACK"));
        if (inTransaction_)
            nativeExec(QStringLiteral("BEGIN"));
        return {};
    }
    if (head.startsWith(QLatin1String("CREATE")) || head.startsWith(QLatin1String("DROP"))
        || head.startsWith(QLatin1String("ALTER")) || head.startsWith(QLatin1String("COMMENT")))
        return runDdl(sql);
    const auto r = std::make_shared<const Rewritten>(rewrite(tokens, *this));
    if (rewritten_.size() > 2000)
        rewritten_.clear();
    rewritten_.insert(sql, r);
    return runNative(r->sql, binds, r->dateColumns, sink, &r->dateBinds);
}

ResultSet Connection::runNative(const QString &sql, const Binds &binds, const QVector<bool> &dateHints,
                                const kv::DirectRows::Sink *sink, const QVector<QString> *dateBinds)
{
    const auto prepare = [&]() -> sqlite3_stmt * {
        sqlite3_stmt *fresh = nullptr;
        const QByteArray utf8 = sql.toUtf8();
        const char *tail = nullptr;
        if (sizeChecks_->prepare(utf8.constData(), int(utf8.size()), &fresh, &tail) != SQLITE_OK)
            throw DbError(translateSqliteError(db_) + QStringLiteral(" [") + sql + QLatin1Char(']'));
        if (fresh && tail && QString::fromUtf8(tail).trimmed().size() > 0) {
            sqlite3_finalize(fresh);
            throw DbError(ora(911, QStringLiteral("invalid character: one statement at a time")));
        }
        return fresh;
    };
    sqlite3_stmt *st = takeStatement(sql);
    if (!st && !(st = prepare()))
        return {};
    // The rows of this run take their own sequence values.
    rowValues_.push_back({});
    struct RowScope {
        QVector<QHash<QString, RowValue>> &frames;
        ~RowScope() { frames.pop_back(); }
    } rowScope{rowValues_};
    // Back to the cache when done, whatever happens.
    struct Lease {
        Connection *c;
        const QString &sql;
        sqlite3_stmt *s;
        ~Lease() { c->returnStatement(sql, s); }
    } lease{this, sql, st};
    const auto bindAll = [&](sqlite3_stmt *target) {
        const int params = sqlite3_bind_parameter_count(target);
        for (int i = 1; i <= params; ++i) {
            const char *pn = sqlite3_bind_parameter_name(target, i);
            QString name = pn ? QString::fromUtf8(pn) : QString();
            if (name.startsWith(QLatin1Char(':')) || name.startsWith(QLatin1Char('?'))
                || name.startsWith(QLatin1Char('@')))
                name.remove(0, 1);
            std::optional<QVariant> v = binds.get ? binds.get(name, i - 1) : std::nullopt;
            if (!v)
                throw DbError(ora(1008, QStringLiteral("not all variables bound (%1)").arg(name)));
            bindValue(target, i, *v);
        }
    };
    bindAll(st);
    ResultSet rs;
    const int cols = sqlite3_column_count(st);
    rs.isSelect = cols > 0;
    for (int c = 0; c < cols; ++c) {
        rs.names << QString::fromUtf8(sqlite3_column_name(st, c));
        const char *decl = sqlite3_column_decltype(st, c);
        const QString d = decl ? QString::fromUtf8(decl) : QString();
        rs.declTypes << d;
        // A column's declared type decides; only an expression (no declared type) takes the rewriter's hint.
        rs.dates << (d.startsWith(QLatin1String("DATE"), Qt::CaseInsensitive)
                     || d.startsWith(QLatin1String("TIMESTAMP"), Qt::CaseInsensitive)
                     || (d.isEmpty() && c < dateHints.size() && dateHints.at(c))
                     || (d.isEmpty() && dateBinds && isDateBind(binds, dateBinds->value(c))));
        rs.kinds << columnKind(d, rs.dates.last());
    }
    if (sink && rs.isSelect) {
        streamRows(st, rs, *sink);
        return rs;
    }
    // The values of a list's column repeat (the customer, the city, the
    // date): a value the same as the row before's is that value again, not
    // converted anew (a date conversion asks the time zone) nor held twice.
    struct Last {
        int type = SQLITE_NULL;
        double number = 0;
        QByteArray text;
        QVariant value;
    };
    QVector<Last> last(cols);
    for (;;) {
        const int rc = sqlite3_step(st);
        if (rc == SQLITE_ROW) {
            QVector<QVariant> row(cols);
            for (int c = 0; c < cols; ++c) {
                const ColumnKind kind = rs.kinds.at(c);
                const int type = sqlite3_column_type(st, c);
                Last &l = last[c];
                if (type == SQLITE_TEXT) {
                    const char *text = reinterpret_cast<const char *>(sqlite3_column_text(st, c));
                    const int size = sqlite3_column_bytes(st, c);
                    if (l.type != SQLITE_TEXT || l.text.size() != size
                        || std::memcmp(l.text.constData(), text, size_t(size)) != 0) {
                        l.text.resize(size); // keeps its buffer
                        std::memcpy(l.text.data(), text, size_t(size));
                        l.value = QString::fromUtf8(text, size);
                    }
                } else if (kind == ColumnKind::Date && (type == SQLITE_INTEGER || type == SQLITE_FLOAT)) {
                    const double days = sqlite3_column_double(st, c);
                    if (l.type != type || l.number != days) {
                        l.value = readValue(st, c, kind);
                        l.number = days;
                    }
                } else {
                    l.value = readValue(st, c, kind);
                }
                l.type = type;
                row[c] = l.value;
            }
            rs.rows.push_back(std::move(row));
        } else if (rc == SQLITE_DONE) {
            break;
        } else if (rc == SQLITE_AUTH && sizeChecks_->takeRefusal()) {
            // Prepared again by SQLite after a schema change, it writes to a table: through the size checks
            // this time (nothing of it ran).
            sqlite3_finalize(std::exchange(lease.s, nullptr));
            lease.s = st = prepare();
            bindAll(st);
        } else {
            throw DbError(translateSqliteError(db_));
        }
    }
    if (!rs.isSelect) {
        rs.changes = sqlite3_changes(db_);
        session_.rowCount = rs.changes;
    }
    return rs;
}

namespace {

// The values a list hands over repeat down its columns, not only from one row
// to the next (the customer, the city, the date of orders of a few customers
// taken in turn): a value met lately in the same column is the Variant made of
// it then, not converted anew (a date asks the time zone, a decimal is printed
// to lose its binary noise) nor held twice. The slots are shared by every
// column, in sets of four found by the column and the value's bytes; a value
// new to its set takes the slot used longest ago.
class RecentValues {
public:
    explicit RecentValues(int columns) : lastSlot_(size_t(columns), 0) {}

    // The value of column c as readVariant(st, c, type, kind) makes it, of a value
    // of SQLite type `type` (TEXT, FLOAT, or INTEGER in a date column).
    const kv::Variant &value(sqlite3_stmt *st, int c, int type, ColumnKind kind)
    {
        const char *bytes = nullptr;
        int size = 0;
        quint64 bits = 0;
        if (type == SQLITE_TEXT) {
            bytes = reinterpret_cast<const char *>(sqlite3_column_text(st, c));
            size = sqlite3_column_bytes(st, c);
        } else if (type == SQLITE_FLOAT) {
            const double v = sqlite3_column_double(st, c);
            std::memcpy(&bits, &v, sizeof bits);
        } else {
            bits = quint64(sqlite3_column_int64(st, c));
        }
        ++clock_;
        // The column's value of the row before first, then the set its bytes hash to.
        Slot *slot = &slots_[lastSlot_[size_t(c)]];
        if (!slot->holds(c, type, bits, bytes, size)) {
            const size_t h = type == SQLITE_TEXT ? qHash(QByteArrayView(bytes, size), size_t(c))
                                                 : qHash(bits, size_t(c) * 0x9e3779b97f4a7c15ULL + size_t(type));
            const size_t set = (h & (kSets - 1)) * kWays;
            size_t at = set;
            for (size_t w = set; w < set + kWays; ++w) {
                if (slots_[w].holds(c, type, bits, bytes, size)) {
                    at = w;
                    break;
                }
                if (slots_[w].used < slots_[at].used)
                    at = w;
            }
            slot = &slots_[at];
            lastSlot_[size_t(c)] = at;
            if (!slot->holds(c, type, bits, bytes, size)) {
                slot->column = c;
                slot->type = type;
                slot->bits = bits;
                if (type == SQLITE_TEXT) {
                    slot->bytes.resize(size); // keeps its buffer
                    std::memcpy(slot->bytes.data(), bytes, size_t(size));
                    slot->value = kv::Variant(QString::fromUtf8(bytes, size));
                } else {
                    slot->value = readVariant(st, c, type, kind);
                }
            }
        }
        slot->used = clock_;
        return slot->value;
    }

private:
    static constexpr size_t kWays = 4;
    static constexpr size_t kSets = 128;
    struct Slot {
        int column = -1;
        int type = SQLITE_NULL;
        quint64 bits = 0; // a number's bytes
        quint64 used = 0; // when last given
        QByteArray bytes; // a text's bytes
        kv::Variant value;
        bool holds(int c, int t, quint64 b, const char *text, int size) const
        {
            if (column != c || type != t)
                return false;
            if (t != SQLITE_TEXT)
                return bits == b;
            return bytes.size() == size && std::memcmp(bytes.constData(), text, size_t(size)) == 0;
        }
    };
    std::array<Slot, kSets * kWays> slots_;
    std::vector<size_t> lastSlot_;
    quint64 clock_ = 0;
};

} // namespace

void Connection::streamRows(sqlite3_stmt *st, ResultSet &rs, const kv::DirectRows::Sink &sink)
{
    const int cols = int(rs.names.size());
    // Made with the second row: a statement of one row has nothing to repeat.
    std::unique_ptr<RecentValues> recent;
    // The columns' types as the rows would give them: the first row, each
    // column's first value that is not NULL, and a double where any row reads as one.
    QVector<QVariant> firstValues(cols), doubles(cols);
    std::vector<char> seen(size_t(cols), 0), sawDouble(size_t(cols), 0);
    int unseen = cols; // columns with no value that is not NULL yet
    int noDouble = cols;
    bool first = true;
    // One buffer for every row: the sink moves the values out of it.
    std::vector<kv::Variant> row(static_cast<size_t>(cols));
    for (;;) {
        const int rc = sqlite3_step(st);
        if (rc == SQLITE_DONE)
            break;
        if (rc != SQLITE_ROW)
            throw DbError(translateSqliteError(db_));
        if (first) {
            QVector<QVariant> sample(cols);
            for (int c = 0; c < cols; ++c)
                sample[c] = readValue(st, c, rs.kinds.at(c));
            rs.typeSamples.push_back(std::move(sample));
            first = false;
        } else if (!recent) {
            recent = std::make_unique<RecentValues>(cols);
        }
        for (int c = 0; c < cols; ++c) {
            kv::Variant &cell = row[size_t(c)];
            const ColumnKind kind = rs.kinds.at(c);
            const int type = sqlite3_column_type(st, c);
            if (unseen > 0 && type != SQLITE_NULL && !seen[size_t(c)]) {
                firstValues[c] = readValue(st, c, kind);
                seen[size_t(c)] = 1;
                --unseen;
            }
            if (noDouble > 0 && !sawDouble[size_t(c)] && readsAsDouble(st, c, type, kind)) {
                doubles[c] = QVariant(QMetaType::fromType<double>());
                sawDouble[size_t(c)] = 1;
                --noDouble;
            }
            switch (type) {
            case SQLITE_NULL: cell = kv::Variant::null(); break;
            case SQLITE_INTEGER:
                if (kind != ColumnKind::Date) {
                    cell = readVariant(st, c, type, kind);
                    break;
                }
                [[fallthrough]];
            case SQLITE_FLOAT:
            case SQLITE_TEXT:
                if (recent)
                    cell = recent->value(st, c, type, kind);
                else
                    cell = readVariant(st, c, type, kind);
                break;
            default: cell = readVariant(st, c, type, kind); break;
            }
        }
        sink(row.data(), row.size());
    }
    if (!first) {
        rs.typeSamples.push_back(std::move(firstValues));
        rs.typeSamples.push_back(std::move(doubles));
    }
}

// The words of a DDL statement: solid tokens, upper-case words and SCHEMA.NAME objects.
struct Connection::Ddl {
    Tokens all;
    Tokens s;
    explicit Ddl(const QString &sql) : all(tokenize(sql)), s(solid(all)) {}
    QString w(int i) const { return i < s.size() ? s.at(i).text.toUpper() : QString(); }
    // SCHEMA.NAME or NAME at solid index i.
    QString objectName(int i) const
    {
        if (i + 2 < s.size() && s.at(i + 1).isOp("."))
            return w(i) + QLatin1Char('.') + w(i + 2);
        return w(i);
    }
    // Index into `all` of the solid token at index i (all.size() when there is none).
    int allIndex(int i) const
    {
        int seen = 0;
        for (int k = 0; k < all.size(); ++k)
            if (!all.at(k).isBlank() && seen++ == i)
                return k;
        return int(all.size());
    }
};

ResultSet Connection::runDdl(const QString &sql)
{
    rewritten_.clear();
    dropStatements();
    // The tables' columns may change (even when the statement fails halfway).
    struct Forget {
        SizeChecks &checks;
        ~Forget() { checks.forget(); }
    } forget{*sizeChecks_};
    const Ddl d(sql);
    if (d.w(0) == QLatin1String("COMMENT"))
        return {};
    if (d.w(0) == QLatin1String("CREATE") && d.w(1) == QLatin1String("SEQUENCE"))
        createSequence(d);
    else if (d.w(0) == QLatin1String("DROP") && d.w(1) == QLatin1String("SEQUENCE"))
        sequences_->drop(db_, d.objectName(2));
    else if (d.w(0) == QLatin1String("CREATE") && d.w(1) == QLatin1String("GLOBAL")
             && d.w(2) == QLatin1String("TEMPORARY"))
        createSessionTable(d);
    else if (d.w(0) == QLatin1String("CREATE")
             && (d.w(1) == QLatin1String("VIEW") || (d.w(1) == QLatin1String("OR") && d.w(3) == QLatin1String("VIEW"))))
        createView(d);
    else if (d.w(0) == QLatin1String("ALTER") && d.w(1) == QLatin1String("TABLE"))
        alterTable(d);
    else
        createOrDrop(sql, d);
    return {};
}

void Connection::createSequence(const Ddl &d)
{
    const QString name = d.objectName(2);
    const Tokens &s = d.s;
    // A number after START WITH / INCREMENT BY, with its sign.
    auto num = [&](int k) {
        bool neg = false;
        if (k < s.size() && s.at(k).isOp("-")) {
            neg = true;
            ++k;
        }
        bool ok = false;
        const qint64 v = k < s.size() && s.at(k).type == Token::Number ? s.at(k).text.toLongLong(&ok) : 0;
        if (!ok)
            throw DbError(ora(1722, QStringLiteral("invalid number in CREATE SEQUENCE: %1").arg(s.value(k).text)));
        return neg ? -v : v;
    };
    qint64 start = 1, inc = 1;
    for (int i = 3; i < s.size(); ++i) {
        if (d.w(i) == QLatin1String("START") && d.w(i + 1) == QLatin1String("WITH"))
            start = num(i + 2);
        if (d.w(i) == QLatin1String("INCREMENT") && d.w(i + 1) == QLatin1String("BY"))
            inc = num(i + 2);
    }
    qint64 before = 0;
    if (inc == 0 || __builtin_sub_overflow(start, inc, &before))
        throw DbError(ora(4002, QStringLiteral("INCREMENT must be a nonzero integer that fits before START WITH")));
    sequences_->create(db_, name, start, inc);
}

void Connection::createSessionTable(const Ddl &d)
{
    const QString name = d.objectName(4);
    const Tokens &all = d.all;
    // CREATE TEMP TABLE "NAME" (...) without the ON COMMIT clause.
    int onAt = -1;
    for (int i = 0; i < all.size(); ++i)
        if (all.at(i).isWord("ON") && nextSolid(all, i) >= 0 && all.at(nextSolid(all, i)).isWord("COMMIT"))
            onAt = i;
    if (onAt >= 0) {
        const QString rest = joinTokens(all, onAt).toUpper().simplified();
        if (!rest.startsWith(QLatin1String("ON COMMIT PRESERVE ROWS")))
            throw DbError(QStringLiteral("ERPDB: unsupported Oracle construct: %1").arg(rest));
    }
    int tableAt = -1;
    for (int i = 0; i < all.size() && tableAt < 0; ++i)
        if (all.at(i).isWord("TABLE"))
            tableAt = i;
    const QString body = QStringLiteral("CREATE TEMP TABLE ") + joinTokens(all, tableAt + 1, onAt < 0 ? -1 : onAt);
    const QString native = rewriteDdl(body, *this);
    nativeExec(native);
    addColumnTriggers(name, true);
    Statement(db_, "INSERT OR REPLACE INTO KV$TEMP_TABLES(NAME, SQL) VALUES (?1, ?2)")
        .bind(1, name)
        .bind(2, native)
        .run();
    refreshDateColumns();
}

void Connection::createView(const Ddl &d)
{
    if (d.w(1) == QLatin1String("VIEW")) {
        nativeExec(rewrite(joinTokens(d.all), *this).sql);
        return;
    }
    // CREATE OR REPLACE VIEW: drop, then CREATE VIEW.
    nativeExec(QStringLiteral("DROP VIEW IF EXISTS \"%1\"").arg(d.objectName(4)));
    const int replaceAt = d.allIndex(2);
    nativeExec(rewrite(QStringLiteral("CREATE ") + joinTokens(d.all, replaceAt + 1), *this).sql);
}

void Connection::alterTable(const Ddl &d)
{
    const QString name = d.objectName(2);
    const Tokens &all = d.all;
    const int addAt = d.s.size() > 3 && d.s.at(3).isOp(".") ? 5 : 3;
    if (d.w(addAt) != QLatin1String("ADD"))
        throw DbError(QStringLiteral("ERPDB: unsupported Oracle construct: ALTER TABLE ... %1").arg(d.w(addAt)));
    if (Statement(db_, "SELECT 1 FROM sqlite_temp_master WHERE name = ?1").bind(1, name).step())
        throw DbError(
            QStringLiteral("ERPDB: ALTER of a session table; change its CREATE GLOBAL TEMPORARY TABLE instead"));
    // ADD (col type, col type) or ADD col type.
    int from = nextSolid(all, d.allIndex(addAt));
    if (from < 0 || all.at(from).isOp(";"))
        throw DbError(ora(904, QStringLiteral("invalid identifier: nothing to add after ADD")));
    int to = int(all.size());
    if (all.at(from).isOp("(")) {
        to = matchParen(all, from);
        if (to < 0)
            throw DbError(ora(907, QStringLiteral("missing right parenthesis")));
        ++from;
    }
    QStringList defs;
    int depth = 0, start = from;
    for (int i = from; i < to; ++i) {
        if (all.at(i).isOp("("))
            ++depth;
        else if (all.at(i).isOp(")"))
            --depth;
        else if (depth == 0 && all.at(i).isOp(",")) {
            defs << joinTokens(all, start, i);
            start = i + 1;
        }
    }
    defs << joinTokens(all, start, to);
    for (const QString &def : std::as_const(defs)) {
        QString column = def.trimmed();
        if (column.endsWith(QLatin1Char(';')))
            column.chop(1);
        if (!column.isEmpty())
            nativeExec(rewriteDdl(QStringLiteral("ALTER TABLE \"%1\" ADD COLUMN %2").arg(name, column), *this));
    }
    addColumnTriggers(name, false);
    refreshDateColumns();
}

void Connection::createOrDrop(const QString &sql, const Ddl &d)
{
    nativeExec(rewriteDdl(sql, *this));
    if (d.w(0) == QLatin1String("CREATE") && d.w(1) == QLatin1String("TABLE"))
        addColumnTriggers(d.objectName(2), false);
    refreshDateColumns();
}

void Connection::setRole(const QString &sql)
{
    const Tokens s = solid(tokenize(sql));
    // SET ROLE <role> [IDENTIFIED BY <password>]
    const QString role = s.size() > 2 ? s.at(2).text.toUpper() : QString();
    if (role == QLatin1String("NONE")) {
        session_.roles.clear();
        return;
    }
    QString password;
    bool hasPassword = false;
    if (s.size() > 5 && s.at(3).isWord("IDENTIFIED") && s.at(4).isWord("BY")) {
        hasPassword = true;
        password = s.at(5).text;
        if (s.at(5).type == Token::QuotedIdent)
            password = password.mid(1, password.size() - 2);
    }
    if (role != QLatin1String("KARVO_USER"))
        throw DbError(ora(1919, QStringLiteral("role '%1' does not exist").arg(role)));
    if (!hasPassword || password != rolePassword())
        throw DbError(ora(1979, QStringLiteral("missing or invalid password for role '%1'").arg(role)));
    session_.roles.insert(role);
}

void Connection::runScript(const QString &text)
{
    const Tokens t = tokenize(text);
    int start = 0;
    int depth = 0;
    for (int i = 0; i <= t.size(); ++i) {
        if (i < t.size()) {
            if (t.at(i).isOp("("))
                ++depth;
            else if (t.at(i).isOp(")"))
                --depth;
            if (!(depth == 0 && t.at(i).isOp(";")))
                continue;
        }
        const QString stmt = joinTokens(t, start, i);
        start = i + 1;
        if (solid(tokenize(stmt)).isEmpty())
            continue;
        execute(stmt, Binds{}, false);
    }
}

} // namespace standin::erpdb
