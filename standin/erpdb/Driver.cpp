/*
 * Connects Qt's SQL classes to a Connection: the driver opens and closes it, and its results run
 * statements on it. prepare() only stores the text; exec() passes the connection callbacks for the
 * bound values, receives a result set and settles the column types. Fetching then moves an index
 * over rows held in memory. The driver lists its live results so that closing can empty them
 * before the connection goes. When opening, running a statement or handling a transaction, a
 * DbError becomes a QSqlError and a false return.
 */
#include "standin/erpdb/Driver.h"

#include <QSqlError>
#include <QSqlField>
#include <QSqlRecord>

namespace standin::erpdb {

namespace {
// The kinds in the switch decide alone. For the others the order counts: a declared column follows
// its sample, then the Integer and Decimal kinds give qlonglong and double, and the rest goes by
// the sample or falls back to QString.
QMetaType fieldType(const QString &decl, ColumnKind kind, const QVariant &sample)
{
    switch (kind) {
    case ColumnKind::Date: return QMetaType::fromType<QDateTime>();
    case ColumnKind::Text: return QMetaType::fromType<QString>();
    case ColumnKind::Bytes: return QMetaType::fromType<QByteArray>();
    default: break;
    }
    if (!decl.isEmpty() && sample.isValid())
        return sample.metaType();
    if (kind == ColumnKind::Integer)
        return QMetaType::fromType<qlonglong>();
    if (kind == ColumnKind::Decimal)
        return QMetaType::fromType<double>();
    return sample.isValid() ? sample.metaType() : QMetaType::fromType<QString>();
}

// The Qt type of each result column, from its kind and its values: an
// expression has no declared type, so its column is a decimal one when any
// row holds a decimal, whatever the first row holds.
QVector<QMetaType> fieldTypes(const ResultSet &rs)
{
    // Rows handed to a sink left samples enough to decide the same types.
    const QVector<QVector<QVariant>> &rows = rs.rows.isEmpty() ? rs.typeSamples : rs.rows;
    QVector<QMetaType> types;
    for (int c = 0; c < rs.names.size(); ++c) {
        QVariant sample;
        for (const auto &row : rows)
            if (!row.at(c).isNull()) {
                sample = row.at(c);
                break;
            }
        // When the column holds nothing but nulls, the null of the first row still helps if it has
        // a type, since such a QVariant is valid.
        if (!sample.isValid() && !rows.isEmpty())
            sample = rows.first().at(c);
        // With rows 1 and 2.5 the sample is first a LongLong; the later double replaces it by an
        // empty variant of type double, of which only the type is used.
        if (rs.declTypes.at(c).isEmpty() && sample.typeId() == QMetaType::LongLong)
            for (const auto &row : rows)
                if (row.at(c).typeId() == QMetaType::Double) {
                    sample = QVariant(QMetaType::fromType<double>());
                    break;
                }
        types << fieldType(rs.declTypes.at(c), rs.kinds.at(c), sample);
    }
    return types;
}
} // namespace

ErpDriver::ErpDriver(QObject *parent) : QSqlDriver(parent) {}

// Results that outlive the driver are emptied here, while results_ and connection_ still exist.
ErpDriver::~ErpDriver()
{
    close();
}

// QuerySize can be offered because size() counts rows held in memory. Features not listed,
// LastInsertId among them, are refused.
bool ErpDriver::hasFeature(DriverFeature f) const
{
    switch (f) {
    case Transactions:
    case PreparedQueries:
    case NamedPlaceholders:
    case PositionalPlaceholders:
    case QuerySize:
    case BLOB:
    case Unicode: return true;
    default: return false;
    }
}

// Host and port are ignored. A KV_USER or USER option overrides the user argument, the last one
// winning: "USER=A;KV_USER=B" logs on as B. An empty database name means an in-memory database.
// Since close() runs first and a throwing constructor assigns nothing, connection_ stays null
// after a failure.
bool ErpDriver::open(const QString &db, const QString &user, const QString &password, const QString &, int,
                     const QString &connOpts)
{
    close();
    QString sessionUser = user;
    for (const QString &opt : connOpts.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString key = opt.section(QLatin1Char('='), 0, 0).trimmed().toUpper();
        if (key == QLatin1String("KV_USER") || key == QLatin1String("USER"))
            sessionUser = opt.section(QLatin1Char('='), 1).trimmed();
    }
    if (sessionUser.isEmpty())
        sessionUser = QStringLiteral("KARVO");
    try {
        connection_ =
            std::make_unique<Connection>(db.isEmpty() ? QStringLiteral(":memory:") : db, sessionUser, password);
    } catch (const DbError &e) {
        setLastError(QSqlError(QString(), e.message(), QSqlError::ConnectionError));
        setOpenError(true);
        return false;
    }
    setOpen(true);
    setOpenError(false);
    return true;
}

// The results drop their rows and active state first, then the connection is destroyed. They are
// emptied, not deleted, because their creators still hold them.
void ErpDriver::close()
{
    for (ErpResult *r : std::as_const(results_))
        r->release();
    results_.clear();
    connection_.reset();
    if (isOpen())
        setOpen(false);
}

// The caller owns the new result, as a rule a QSqlQuery; the driver keeps just the bare pointer
// that the result's constructor attaches.
QSqlResult *ErpDriver::createResult() const
{
    return new ErpResult(this);
}

void ErpDriver::attach(ErpResult *r) const
{
    results_.append(r);
}
void ErpDriver::detach(ErpResult *r) const
{
    results_.removeAll(r);
}

// Without a connection this returns false and sets no error; a DbError is kept as the driver's
// last error. Commit and rollback follow the same pattern.
bool ErpDriver::beginTransaction()
{
    if (!connection_)
        return false;
    try {
        connection_->begin();
        return true;
    } catch (const DbError &e) {
        setLastError(QSqlError(QString(), e.message(), QSqlError::TransactionError));
        return false;
    }
}

bool ErpDriver::commitTransaction()
{
    if (!connection_)
        return false;
    try {
        connection_->commit();
        return true;
    } catch (const DbError &e) {
        setLastError(QSqlError(QString(), e.message(), QSqlError::TransactionError));
        return false;
    }
}

bool ErpDriver::rollbackTransaction()
{
    if (!connection_)
        return false;
    try {
        connection_->rollback();
        return true;
    } catch (const DbError &e) {
        setLastError(QSqlError(QString(), e.message(), QSqlError::TransactionError));
        return false;
    }
}

// System tables give an empty list; for other types the connection's list is returned unfiltered.
QStringList ErpDriver::tables(QSql::TableType type) const
{
    if (!connection_ || type == QSql::SystemTables)
        return {};
    return connection_->tables();
}

QSqlRecord ErpDriver::record(const QString &tableName) const
{
    QSqlRecord rec;
    if (!connection_)
        return rec;
    // Names fold as in Oracle: orders becomes ORDERS, while a quoted "Orders" loses its quotes and
    // keeps its case.
    QString t = tableName;
    if (t.startsWith(QLatin1Char('"')))
        t = t.mid(1, t.size() - 2);
    else
        t = t.toUpper();
    for (const auto &c : connection_->columns(t)) {
        const bool isDate = c.second.startsWith(QLatin1String("DATE"), Qt::CaseInsensitive);
        // There is no row to sample, so the invalid QVariant makes fieldType() rely on the kind
        // alone.
        rec.append(QSqlField(c.first, fieldType(c.second, columnKind(c.second, isDate), QVariant()), t));
    }
    return rec;
}

QString ErpDriver::escapeIdentifier(const QString &identifier, IdentifierType) const
{
    if (identifier.startsWith(QLatin1Char('"')))
        return identifier;
    return identifier; // Oracle names are sent as written; the rewriter maps them
}

ErpResult::ErpResult(const ErpDriver *driver) : QSqlResult(driver)
{
    driver->attach(this);
}

// A result may outlive its driver; Qt then reports none and there is no list to leave.
ErpResult::~ErpResult()
{
    if (auto d = qobject_cast<const ErpDriver *>(driver()))
        d->detach(this);
}

// Called when the driver closes. sql_ is kept, so the statement can run again after a reopen.
void ErpResult::release()
{
    rs_ = ResultSet{};
    types_.clear();
    setActive(false);
    setAt(QSql::BeforeFirstRow);
}

// Looked up for each run instead of stored, because closing and reopening the driver replaces the
// connection under a living result.
Connection *ErpResult::connection() const
{
    auto d = qobject_cast<const ErpDriver *>(driver());
    return d ? d->connection() : nullptr;
}

bool ErpResult::reset(const QString &query)
{
    if (!prepare(query))
        return false;
    return exec();
}

// Nothing is parsed or sent here, so a faulty statement prepares well and fails in exec().
bool ErpResult::prepare(const QString &query)
{
    sql_ = query;
    rs_ = ResultSet{};
    types_.clear();
    setActive(false);
    setAt(QSql::BeforeFirstRow);
    return true;
}

// The state of the previous run is cleared before anything can fail, so a failed run leaves an
// inactive result without old rows.
bool ErpResult::exec()
{
    rs_ = ResultSet{};
    types_.clear();
    released_ = 0;
    setActive(false);
    setAt(QSql::BeforeFirstRow);
    Connection *c = connection();
    if (!c) {
        setLastError(QSqlError(QStringLiteral("ERPDB: connection is closed"), QString(), QSqlError::ConnectionError));
        return false;
    }
    Binds b;
    // Values by placeholder name (as written, then in any case), else by position.
    b.get = [this](const QString &name, int index) -> std::optional<QVariant> {
        // The connection asks for names without the colon that Qt's list of bound values has.
        const QString withColon = QLatin1Char(':') + name;
        const int count = boundValueCount();
        for (int i = 0; i < count; ++i)
            if (boundValueName(i) == withColon)
                return boundValue(i);
        // The exact spelling was tried first, so that :a and :A bound separately keep their own
        // values.
        for (int i = 0; i < count; ++i)
            if (boundValueName(i).compare(withColon, Qt::CaseInsensitive) == 0)
                return boundValue(i);
        // Position counts only under positional binding; with named binding an unknown name must
        // yield nothing rather than a neighbour's value.
        if (index >= 0 && index < count && bindingSyntax() == QSqlResult::PositionalBinding)
            return boundValue(index);
        return std::nullopt;
    };
    // Lets a statement hand a value back to the first placeholder of that name, keeping its
    // parameter type; a name that matches none is ignored.
    b.set = [this](const QString &name, const QVariant &value) {
        const int count = boundValueCount();
        for (int i = 0; i < count; ++i)
            if (boundValueName(i).compare(QLatin1Char(':') + name, Qt::CaseInsensitive) == 0) {
                bindValue(i, value, bindValueType(i));
                return;
            }
    };
    for (int i = 0; i < boundValueCount(); ++i) {
        QString n = boundValueName(i);
        if (n.startsWith(QLatin1Char(':')))
            n.remove(0, 1);
        // A placeholder used twice is logged once, with its first value. The comparison respects
        // case, so :a and :A are both listed.
        bool dup = false;
        for (const auto &e : b.forLog)
            dup = dup || e.first == n;
        if (!dup)
            b.forLog.push_back({n, boundValue(i)});
    }
    try {
        rs_ = c->execute(sql_, b, true, sink_ ? &sink_ : nullptr);
    } catch (const DbError &e) {
        setLastError(QSqlError(QString(), e.message(), QSqlError::StatementError));
        return false;
    }
    // This must come before the sink loop, which empties the rows that the types are read from.
    if (rs_.isSelect)
        types_ = fieldTypes(rs_);
    if (sink_) {
        // Rows the connection kept (a statement it does not hand over as it reads) go to the sink all the same.
        std::vector<kv::Variant> values;
        for (QVector<QVariant> &row : rs_.rows) {
            values.resize(size_t(row.size()));
            for (qsizetype c = 0; c < row.size(); ++c)
                values[size_t(c)] = kv::Variant::fromQVariant(row.at(c));
            // The original row is freed before the sink gets the converted values, so the result
            // does not build up twice in memory.
            row = QVector<QVariant>();
            sink_(values.data(), values.size());
        }
        // After a run with a sink, size() of a query is therefore 0 and fetch() finds no row.
        rs_.rows.clear();
    }
    setSelect(rs_.isSelect);
    setActive(true);
    return true;
}

// A position before the first row or a field out of range gives an invalid QVariant, which
// isNull() reports as null.
QVariant ErpResult::data(int field)
{
    const int row = at();
    if (row < 0 || row >= rs_.rows.size() || field < 0 || field >= rs_.rows.at(row).size())
        return QVariant();
    return rs_.rows.at(row).at(field);
}

bool ErpResult::isNull(int field)
{
    const QVariant v = data(field);
    return !v.isValid() || v.isNull();
}

// An index out of range returns false and leaves the position alone. In forward-only mode,
// fetching row 3 empties rows 0 to 2 but keeps their places, so indexes and size() stay right.
bool ErpResult::fetch(int i)
{
    if (!isActive() || !isSelect() || i < 0 || i >= rs_.rows.size())
        return false;
    // A forward-only reader never comes back: the rows it has passed are
    // freed, so a list loading into its own rows does not hold the result twice.
    if (isForwardOnly())
        for (; released_ < i; ++released_)
            rs_.rows[released_] = QVector<QVariant>();
    setAt(i);
    return true;
}

bool ErpResult::fetchFirst()
{
    return fetch(0);
}

// An empty result asks for row -1, which fetch() refuses.
bool ErpResult::fetchLast()
{
    return fetch(int(rs_.rows.size()) - 1);
}

int ErpResult::size()
{
    return isSelect() ? int(rs_.rows.size()) : -1;
}

int ErpResult::numRowsAffected()
{
    return rs_.isSelect ? 0 : rs_.changes;
}

// Columns are described only for an active query; other statements give an empty record.
QSqlRecord ErpResult::record() const
{
    QSqlRecord rec;
    if (!isActive() || !rs_.isSelect)
        return rec;
    for (int c = 0; c < rs_.names.size() && c < types_.size(); ++c)
        rec.append(QSqlField(rs_.names.at(c), types_.at(c)));
    return rec;
}

} // namespace standin::erpdb
