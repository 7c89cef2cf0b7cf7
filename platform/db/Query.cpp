/*
 * Runs a statement on a database connection, loads its rows into the dataset and writes changed
 * rows back. Opening, walking and executing go through runStatement, which keeps one prepared
 * statement and binds its placeholders again at each run; write-backs prepare a statement of their
 * own through run(). The field flags set from the result's record and the key fields decide what
 * generated statements write and how they find the row. A query registers with its database after
 * its fields are made, and leaves it before moving to another or being destroyed.
 */
#include "platform/db/Query.h"

#include "platform/core/Settings.h"
#include "platform/db/SqlText.h"
#include "platform/db/Transaction.h"

#include <QScopeGuard>
#include <QSqlError>
#include <QSqlField>
#include <QSqlRecord>
#include <QSqlResult>

#include <exception>
#include <optional>

namespace kv {

namespace {
// Prefers the database's own message and falls back to Qt's text when that is blank; both pass
// through redactSecrets before they reach an error.
QString errorText(const QSqlError &e)
{
    const QString db = e.databaseText().trimmed();
    return redactSecrets(db.isEmpty() ? e.text().trimmed() : db);
}

FieldType fieldTypeOf(QMetaType::Type t)
{
    switch (t) {
    case QMetaType::Bool: return FieldType::Boolean;
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::UChar:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UInt: return FieldType::Integer;
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong: return FieldType::Int64;
    case QMetaType::Double:
    case QMetaType::Float: return FieldType::Float;
    case QMetaType::QDateTime:
    case QMetaType::QDate:
    case QMetaType::QTime: return FieldType::DateTime;
    case QMetaType::QByteArray: return FieldType::Blob;
    case QMetaType::QString: return FieldType::String;
    default: return FieldType::Unknown;
    }
}

// A null that still carries the column's type, so the driver learns what kind of null it binds. An
// Unknown field gives an invalid QVariant.
QVariant typedNull(FieldType t)
{
    switch (t) {
    case FieldType::String: return QVariant(QMetaType(QMetaType::QString));
    case FieldType::Integer: return QVariant(QMetaType(QMetaType::Int));
    case FieldType::Int64: return QVariant(QMetaType(QMetaType::LongLong));
    case FieldType::Float:
    case FieldType::Currency: return QVariant(QMetaType(QMetaType::Double));
    case FieldType::Boolean: return QVariant(QMetaType(QMetaType::Bool));
    case FieldType::DateTime: return QVariant(QMetaType(QMetaType::QDateTime));
    case FieldType::Blob: return QVariant(QMetaType(QMetaType::QByteArray));
    case FieldType::Unknown: break;
    }
    return QVariant();
}

// Quotes a name that is not a plain identifier, doubling the quotes inside it: a"b becomes "a""b".
QString columnName(const QString &name)
{
    if (isPlainIdentifier(name))
        return name;
    return u'"' + QString(name).replace(u'"', QLatin1String("\"\"")) + u'"';
}
} // namespace

Query::Query(QObject *parent) : Dataset(parent) {}

Query::Query(const QString &databaseName, QObject *parent) : Dataset(parent), databaseName_(databaseName) {}

Query::~Query()
{
    // registeredWith_ is a QPointer, so it is null here when the database was destroyed before the
    // query.
    if (registeredWith_)
        registeredWith_->unregisterDataset(this);
    releaseStatement();
}

void Query::releaseStatement()
{
    // statementDriver_ may keep its old value, because runStatement tests statement_ before it
    // compares drivers.
    statement_.reset();
    statementText_.clear();
    statementPlaceholders_.clear();
    statementConnection_.clear();
}

// The reference is to the statement kept in statement_: it ends with the next releaseStatement()
// or a run that prepares anew. Callers finish it once they have read what they need.
QSqlQuery &Query::runStatement(const DirectRows::Sink &sink, bool *direct)
{
    // Called for its effect: it brings params_ in line with the current text before the
    // placeholders are looked up below.
    params();
    const QString text = sqlText();
    const QSqlDatabase connection = database()->connection();
    // A prepared statement belongs to the driver it was made on, so text, driver and connection
    // name must all match. The QPointer turns null when that driver is destroyed, which keeps a
    // new driver at the same address from passing for the old one.
    const bool reuse = statement_ && statementText_ == text && statementDriver_
                       && statementDriver_ == connection.driver() && statementConnection_ == connection.connectionName()
                       && connection.isOpen();
    if (!reuse) {
        releaseStatement();
        auto statement = std::make_unique<QSqlQuery>(connection);
        // Rows are read once from first to last, so the result need not cache them for going back.
        statement->setForwardOnly(true);
        if (!statement->prepare(text))
            throw DbError(errorText(statement->lastError()));
        // The members are set after prepare() succeeded; a failed prepare leaves no statement to
        // reuse.
        statement_ = std::move(statement);
        statementText_ = text;
        statementPlaceholders_ = parsePlaceholders(text);
        statementConnection_ = connection.connectionName();
        statementDriver_ = connection.driver();
    }
    QSqlQuery &q = *statement_;
    // Closes what an earlier run may have left open before new values are bound.
    q.finish();
    // Spellings are bound one by one while the lookup ignores case, so ":Empresa" and ":EMPRESA"
    // both receive the value of the same parameter.
    for (const QString &placeholder : std::as_const(statementPlaceholders_)) {
        const Param *p = params_.find(placeholder.mid(1));
        if (!p || !p->bound())
            throw Error(QStringLiteral("No value for parameter '%1'").arg(placeholder.mid(1)));
        q.bindValue(placeholder, p->toQVariant());
    }
    // A result that hands its rows over as they are read takes the sink for this run only.
    auto *rows = sink ? dynamic_cast<DirectRows *>(const_cast<QSqlResult *>(q.result())) : nullptr;
    if (direct)
        *direct = rows != nullptr;
    if (rows)
        rows->setRowSink(sink);
    bool ok = false;
    {
        // Takes the sink away even when exec() throws: it captures locals of the caller by
        // reference and must not outlive this run.
        const auto soltaSink = qScopeGuard([rows] {
            if (rows)
                rows->setRowSink({});
        });
        ok = q.exec();
    }
    if (!ok) {
        // The text is copied first, since releasing the statement destroys q. The next run then
        // prepares from scratch.
        const QString error = errorText(q.lastError());
        releaseStatement();
        throw DbError(error);
    }
    return q;
}

void Query::setDatabaseName(const QString &name)
{
    // Closing comes before the switch, so no rows of the former database stay loaded under the new
    // name.
    if (active())
        close();
    if (registeredWith_)
        registeredWith_->unregisterDataset(this);
    databaseName_ = name;
    database_ = nullptr;
}

void Query::setDatabase(Database *db)
{
    if (active())
        close();
    if (registeredWith_)
        registeredWith_->unregisterDataset(this);
    database_ = db;
    // The name is kept beside the pointer: should the Database object go away, database_ turns
    // null and database() looks it up by name.
    if (db)
        databaseName_ = db->databaseName();
}

Database *Query::database() const
{
    if (database_)
        return database_;
    return Database::byName(databaseName_);
}

void Query::setSql(const QString &text)
{
    sql_ = text.split(u'\n');
    // Splitting at line feeds leaves the carriage return of Windows line ends: "a\r\nb" gives
    // "a\r" and "b", and the first loses its last character here.
    for (QString &l : sql_)
        if (l.endsWith(u'\r'))
            l.chop(1);
}

QString Query::sqlText() const
{
    // The copy kept shares the lines' data until they change (any change makes
    // them a list of their own): lists sharing their data compare equal at once.
    if (sqlTextOf_ != sql_)
        sqlText_ = sql_.join(QLatin1Char('\n'));
    sqlTextOf_ = sql_;
    return sqlText_;
}

Params &Query::params()
{
    const QString text = sqlText();
    // An empty list is scanned again even for unchanged text, so one cleared through the returned
    // reference fills up again. Parameters whose names survive a change of text keep their values.
    if (text != paramsFor_ || (params_.count() == 0 && !text.isEmpty())) {
        params_.assignNames(parseParamNames(text));
        paramsFor_ = text;
    }
    return params_;
}

// Runs write-back statements apart from the one kept by runStatement. valueOf gets the name
// without its colon, once for each distinct spelling, and may raise to stop the write before it is
// executed.
QSqlQuery Query::run(const QString &text, const std::function<QVariant(const QString &)> &valueOf, bool forwardOnly)
{
    Database *db = database();
    QSqlQuery q(db->connection());
    q.setForwardOnly(forwardOnly);
    if (!q.prepare(text))
        throw DbError(errorText(q.lastError()));
    for (const QString &placeholder : parsePlaceholders(text))
        q.bindValue(placeholder, valueOf(placeholder.mid(1)));
    if (!q.exec())
        throw DbError(errorText(q.lastError()));
    return q;
}

void Query::openData()
{
    Database *db = database();
    // Rows a driver hands over while it reads them are kept as they come, as
    // wide as the record the fields are made of next.
    size_t width = 0;
    bool ragged = false;
    bool direct = false;
    QSqlQuery &q = runStatement(
        [this, &width, &ragged](Variant *row, size_t count) {
            // The first row sets the width that later rows are compared with; the record is not
            // known yet while the driver is handing rows over.
            if (recordCount() == 0)
                width = count;
            ragged = ragged || count != width;
            appendLoadedRow(row, count);
        },
        &direct);
    if (!q.isSelect()) {
        q.finish();
        throw DbError(QStringLiteral("The statement gives no rows"));
    }
    const QSqlRecord rec = q.record();
    // Rows handed over directly are already in the dataset at this point, so their width can be
    // checked against the record only now. With no rows width is still 0, hence the test of
    // recordCount().
    makeFields(rec);
    const int n = rec.count();
    if (direct && recordCount() > 0 && (ragged || width != size_t(n)))
        throw DbError(QStringLiteral("The driver gave rows of another width than its record"));
    // Runs when the driver's result took no sink; otherwise exec() has already delivered the rows.
    while (!direct && q.next()) {
        std::vector<Variant> values;
        values.reserve(size_t(n));
        for (int i = 0; i < n; ++i)
            values.push_back(Variant::fromQVariant(q.value(i)));
        appendLoadedRow(std::move(values));
    }
    // The rows are in memory: the statement stays prepared, its cursor closed.
    q.finish();
    registerWithDatabase(db);
}

// Collects the description of the columns first, passes it to reuseFields as a whole, then sets
// the flags on the resulting fields by position.
void Query::makeFields(const QSqlRecord &rec)
{
    const int columns = rec.count();
    QStringList names;
    std::vector<FieldType> types;
    std::vector<int> sizes;
    std::vector<bool> required;
    names.reserve(columns);
    types.reserve(size_t(columns));
    sizes.reserve(size_t(columns));
    required.reserve(size_t(columns));
    for (int i = 0; i < columns; ++i) {
        const QSqlField column = rec.field(i);
        names << column.name();
        types.push_back(fieldTypeOf(QMetaType::Type(column.metaType().id())));
        // A driver reports an unknown length as a negative number, which becomes 0.
        sizes.push_back(qMax(0, column.length()));
        required.push_back(column.requiredStatus() == QSqlField::Required);
    }
    reuseFields(names, types, sizes);
    const QStringList keys = keyFields_.split(u';', Qt::SkipEmptyParts);
    for (int i = 0; i < fieldCount(); ++i) {
        Field *f = field(i);
        // Columns filled by explicit insert statements (SYSDATE, sequences) are
        // not required in memory.
        f->setRequired(!explicit_ && required[size_t(i)]);
        // With keys "ID; LINE" and columns ID, LINE and QTY, the first two get all three flags and
        // QTY just InUpdate, so a generated WHERE tests ID and LINE. Without keys the old value of
        // every column is tested, and a row changed meanwhile by someone else is no longer found.
        bool isKey = false;
        for (const QString &k : keys)
            if (k.trimmed().compare(f->name(), Qt::CaseInsensitive) == 0)
                isKey = true;
        if (keys.isEmpty())
            f->setProviderFlags(ProviderFlags(ProviderFlag::InUpdate) | ProviderFlag::InWhere);
        else if (isKey)
            f->setProviderFlags(ProviderFlags(ProviderFlag::InUpdate) | ProviderFlag::InWhere | ProviderFlag::InKey);
        else
            f->setProviderFlags(ProviderFlag::InUpdate);
    }
}

void Query::registerWithDatabase(Database *db)
{
    // A query belongs to one database at a time, so it leaves the former one before joining db.
    if (registeredWith_ && registeredWith_ != db)
        registeredWith_->unregisterDataset(this);
    db->registerDataset(this);
    registeredWith_ = db;
}

void Query::walk(const std::function<void(int rows)> &inicio, const std::function<void()> &porLinha)
{
    close();
    Database *db = database();
    // Closes the dataset on every way out, including errors from either run or from the callbacks.
    const auto fecha = qScopeGuard([this] { close(); });
    // First run: the rows counted, the columns' types learnt from all of them.
    int rows = 0;
    bool direct = false;
    {
        // The sink ignores the values and just counts; without a direct result the loop below does
        // the counting.
        QSqlQuery &q = runStatement([&rows](Variant *, size_t) { ++rows; }, &direct);
        if (!q.isSelect()) {
            q.finish();
            throw DbError(QStringLiteral("The statement gives no rows"));
        }
        while (!direct && q.next())
            ++rows;
        // Comes after the last row has been read, because the types depend on all of them.
        makeFields(q.record());
        q.finish();
    }
    registerWithDatabase(db);
    inicio(rows);
    // Second run: each row as it is read. What porLinha raises stops the rows and goes on after the run.
    const size_t width = size_t(fieldCount());
    // Holds the first error raised for a row. It is caught inside linha so that it does not unwind
    // through the driver's exec(), which calls linha when rows are handed over directly.
    std::exception_ptr erro;
    const auto linha = [&](Variant *values, size_t count) {
        // A direct result may go on delivering rows after an error; they are dropped here.
        if (erro)
            return;
        try {
            if (count != width)
                throw DbError(QStringLiteral("The driver gave rows of another width than its record"));
            holdOnlyRow(values, count);
            porLinha();
        } catch (...) {
            erro = std::current_exception();
        }
    };
    // Uses the statement prepared for the first run again while text and connection are unchanged,
    // with the parameters bound anew.
    QSqlQuery &q = runStatement(linha, &direct);
    // One buffer serves the rows read through next(); each slot is written again before linha gets
    // it.
    std::vector<Variant> values(width);
    while (!direct && !erro && q.next()) {
        for (size_t i = 0; i < width; ++i)
            values[i] = Variant::fromQVariant(q.value(int(i)));
        linha(values.data(), values.size());
    }
    // The cursor is closed before the stored error is thrown on.
    q.finish();
    if (erro)
        std::rethrow_exception(erro);
}

void Query::execSQL()
{
    QSqlQuery &q = runStatement();
    // Read before finish() ends the result; -1 means the driver cannot tell.
    rowsAffected_ = q.numRowsAffected();
    q.finish();
}

quint64 Query::currentTransactionSerial() const
{
    Database *db = database_ ? database_.data() : Database::find(databaseName_);
    // Answers 0 when no database is found under the name.
    return db ? db->transactionSerial() : 0;
}

namespace {
// The first word of the statement itself: past blanks, comments ("/* */" and
// "--" to the end of the line) and opening parentheses.
QString leadingKeyword(const QString &text)
{
    // For "-- note", a line feed and "(update t" this gives "UPDATE". A comment that is not closed
    // gives an empty word, and so does text that begins with another sign.
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n) {
        const QChar c = text.at(i);
        if (c.isSpace() || c == u'(') {
            ++i;
        } else if (c == u'/' && i + 1 < n && text.at(i + 1) == u'*') {
            const qsizetype end = text.indexOf(QLatin1String("*/"), i + 2);
            if (end < 0)
                return {};
            i = end + 2;
        } else if (c == u'-' && i + 1 < n && text.at(i + 1) == u'-') {
            const qsizetype end = text.indexOf(u'\n', i + 2);
            if (end < 0)
                return {};
            i = end + 1;
        } else {
            break;
        }
    }
    qsizetype j = i;
    while (j < n && (text.at(j).isLetterOrNumber() || text.at(j) == u'_'))
        ++j;
    return text.mid(i, j - i).toUpper();
}

// A plain UPDATE or DELETE (not a block, whose count says nothing).
bool isPlainUpdateOrDelete(const QString &text)
{
    // A statement starting with BEGIN or WITH answers false, so writeRow does not check its row
    // count.
    const QString word = leadingKeyword(text);
    return word == QLatin1String("UPDATE") || word == QLatin1String("DELETE");
}
} // namespace

void Query::writeRow(WriteKind kind, const std::vector<Variant> &values, const std::vector<Variant> &oldValues)
{
    const QStringList &lines = kind == WriteKind::Insert   ? insertSql_
                               : kind == WriteKind::Modify ? modifySql_
                                                           : deleteSql_;
    // An explicit query whose lines for this kind are blank returns quietly, without a statement
    // and without an error.
    const QString explicitText = explicit_ ? lines.join(QLatin1Char('\n')) : QString();
    if (explicit_ && explicitText.trimmed().isEmpty())
        return;
    // An update or delete must change exactly one row. Outside an open
    // transaction the row is written in one of its own, so a statement that
    // changed none or several is undone before the failure is reported; inside
    // one the caller's rollback undoes it.
    const bool counted = kind != WriteKind::Insert && (!explicit_ || isPlainUpdateOrDelete(explicitText));
    Database *db = database();
    // Stays empty for writes that are not counted. When an exception leaves this method, the
    // transaction is destroyed without a commit.
    std::optional<Transaction> transaction;
    if (counted && db)
        transaction.emplace(*db);
    const int n = explicit_ ? writeExplicit(explicitText, values, oldValues) : writeGenerated(kind, values, oldValues);
    // A negative count means the driver does not know, and the write is accepted. 0 and, say, 3
    // both raise, each with its own message.
    if (counted && n >= 0 && n != 1) {
        const QString table = updateTable_.isEmpty() ? QString() : QStringLiteral(" (table %1)").arg(updateTable_);
        if (n == 0)
            throw DbError(QStringLiteral("Record not found or changed by another user%1").arg(table));
        throw DbError(QStringLiteral("%1 records matched instead of one%2").arg(n).arg(table));
    }
    // Reached after the count was accepted, so a wrong number of rows is not committed here.
    if (transaction)
        transaction->commit();
}

namespace {
struct Generated {
    QString sql;
    // Keyed by the placeholder's name without the colon, which is how run() asks for values.
    QHash<QString, QVariant> binds;
    // Set when an update has no changed column, so there is no statement to run.
    bool nothing = false;
};

QVariant bindValueOf(const Field *f, const Variant &v)
{
    return v.isNullOrEmpty() ? typedNull(f->dataType()) : v.toQVariant();
}

// Builds the statement for one row; values and oldValues are indexed by field position. With ID 7
// as key at 0 and QTY going from 5 to 6 at 2, an update reads "UPDATE T SET QTY = :V2 WHERE ID =
// :W0" with V2 = 6 and W0 = 7. The letters V and W keep the new and old value of one column apart.
Generated generate(const Query &q, Dataset::WriteKind kind, const std::vector<Variant> &values,
                   const std::vector<Variant> &oldValues)
{
    Generated g;
    const QString table = q.updateTable();
    if (table.trimmed().isEmpty())
        throw Error(QStringLiteral("No update table for this query"));
    auto where = [&]() {
        QStringList parts;
        for (int i = 0; i < q.fieldCount(); ++i) {
            const Field *f = q.field(i);
            if (!f->providerFlags().testFlag(ProviderFlag::InWhere))
                continue;
            const Variant &old = oldValues[size_t(i)];
            // In SQL "= NULL" matches no row, so a column loaded as null needs IS NULL and takes
            // no bind.
            if (old.isNullOrEmpty()) {
                parts << columnName(f->name()) + QStringLiteral(" IS NULL");
            } else {
                const QString p = QStringLiteral("W%1").arg(i);
                parts << columnName(f->name()) + QStringLiteral(" = :") + p;
                g.binds.insert(p, bindValueOf(f, old));
            }
        }
        // Raises instead of leaving WHERE without a condition.
        if (parts.isEmpty())
            throw Error(QStringLiteral("No fields to find the row of table %1").arg(table));
        return parts.join(QLatin1String(" AND "));
    };
    switch (kind) {
    case Dataset::WriteKind::Insert: {
        QStringList cols, vals;
        for (int i = 0; i < q.fieldCount(); ++i) {
            const Field *f = q.field(i);
            // Null columns are left out of the insert, which lets defaults of the table apply to
            // them.
            if (!f->providerFlags().testFlag(ProviderFlag::InUpdate) || values[size_t(i)].isNullOrEmpty())
                continue;
            const QString p = QStringLiteral("V%1").arg(i);
            cols << columnName(f->name());
            vals << u':' + p;
            g.binds.insert(p, bindValueOf(f, values[size_t(i)]));
        }
        if (cols.isEmpty())
            throw Error(QStringLiteral("No fields to insert into table %1").arg(table));
        g.sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                    .arg(table, cols.join(QLatin1String(", ")), vals.join(QLatin1String(", ")));
        break;
    }
    case Dataset::WriteKind::Modify: {
        QStringList sets;
        for (int i = 0; i < q.fieldCount(); ++i) {
            const Field *f = q.field(i);
            if (!f->providerFlags().testFlag(ProviderFlag::InUpdate))
                continue;
            const Variant &nv = values[size_t(i)];
            const Variant &ov = oldValues[size_t(i)];
            // Equal values of different types still count as a change, unless both are numeric: a
            // float that compares equal to the loaded integer writes nothing.
            if (nv == ov && nv.type() == ov.type())
                continue;
            if (nv == ov && nv.isNumeric() && ov.isNumeric())
                continue;
            const QString p = QStringLiteral("V%1").arg(i);
            sets << columnName(f->name()) + QStringLiteral(" = :") + p;
            g.binds.insert(p, bindValueOf(f, nv));
        }
        // Returns before where() is called, so an unchanged row does not raise for lack of fields
        // to find it.
        if (sets.isEmpty()) {
            g.nothing = true;
            return g;
        }
        // where() also adds its W binds to g. The one arg() call fills all three places at once,
        // so a "%1" inside a quoted column name is not replaced again.
        g.sql = QStringLiteral("UPDATE %1 SET %2 WHERE %3").arg(table, sets.join(QLatin1String(", ")), where());
        break;
    }
    case Dataset::WriteKind::Delete: g.sql = QStringLiteral("DELETE FROM %1 WHERE %2").arg(table, where()); break;
    }
    return g;
}
} // namespace

QString Query::generatedSql(WriteKind kind, const std::vector<Variant> &values,
                            const std::vector<Variant> &oldValues) const
{
    // The text keeps its placeholders, without the values; it is empty for an update that changes
    // nothing.
    return generate(*this, kind, values, oldValues).sql;
}

int Query::writeGenerated(WriteKind kind, const std::vector<Variant> &values, const std::vector<Variant> &oldValues)
{
    const Generated g = generate(*this, kind, values, oldValues);
    // Reports one row so that writeRow takes the unchanged row as written.
    if (g.nothing)
        return 1;
    QSqlQuery q = run(
        g.sql, [&](const QString &name) { return g.binds.value(name); }, true);
    return q.numRowsAffected();
}

int Query::writeExplicit(const QString &text, const std::vector<Variant> &values, const std::vector<Variant> &oldValues)
{
    QSqlQuery q = run(
        text,
        [&](const QString &name) -> QVariant {
            // Three sources in order: the loaded value for an OLD_ name, the new value of a
            // column, then a bound parameter. ":OLD_ID" takes the loaded ID when there is such a
            // column; otherwise the whole name goes through the next two steps. A column therefore
            // hides a parameter of the same name.
            if (name.startsWith(QLatin1String("OLD_"), Qt::CaseInsensitive))
                if (const Field *f = findField(name.mid(4)))
                    return bindValueOf(f, oldValues[size_t(f->index())]);
            if (const Field *f = findField(name))
                return bindValueOf(f, values[size_t(f->index())]);
            if (const Param *p = params_.find(name); p && p->bound())
                return p->toQVariant();
            throw Error(QStringLiteral("No value for parameter '%1'").arg(name));
        },
        true);
    return q.numRowsAffected();
}

void Query::bind(Binds values)
{
    // The statement must be set first, since a name it does not contain raises an error.
    // setValue() keeps a type declared earlier.
    for (const auto &[name, value] : values)
        paramByName(QLatin1String(name)).setValue(value);
}

std::unique_ptr<Query> prepared(const QString &databaseName, const QStringList &sql)
{
    auto q = std::make_unique<Query>(databaseName);
    q->setSql(sql);
    return q;
}

std::unique_ptr<Query> prepared(Database &db, const QStringList &sql)
{
    auto q = std::make_unique<Query>();
    // The query holds a QPointer to db and does not own it.
    q->setDatabase(&db);
    q->setSql(sql);
    return q;
}

void execute(const QString &databaseName, const QString &sql, Query::Binds values)
{
    Query q(databaseName);
    q.setSql(sql);
    // Follows setSql() because the names are looked up in that text; the local query and its
    // prepared statement end with this call.
    q.bind(values);
    q.execSQL();
}

} // namespace kv
