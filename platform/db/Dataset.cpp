#include "platform/db/Dataset.h"

#include <algorithm>
#include <utility>

namespace kv {

namespace {

// The values of a row: in a block of loaded rows, or its own (a row inserted).
class Cells {
public:
    Cells() = default;
    Cells(Variant *data, size_t n) : m_data(data), m_n(n) {}
    Cells(const Cells &) = delete;
    Cells &operator=(const Cells &) = delete;
    Cells(Cells &&o) noexcept : m_data(o.m_data), m_n(o.m_n), m_own(std::move(o.m_own))
    {
        o.m_data = nullptr;
        o.m_n = 0;
    }
    Cells &operator=(Cells &&o) noexcept
    {
        m_own = std::move(o.m_own);
        m_data = std::exchange(o.m_data, nullptr);
        m_n = std::exchange(o.m_n, 0);
        return *this;
    }

    void own(std::vector<Variant> values)
    {
        m_own = std::move(values);
        m_data = m_own.data();
        m_n = m_own.size();
    }

    size_t size() const { return m_n; }
    Variant &operator[](size_t i) { return m_data[i]; }
    const Variant &operator[](size_t i) const { return m_data[i]; }
    const Variant &at(size_t i) const
    {
        if (i >= m_n)
            throw Error(QStringLiteral("Field index %1 out of range").arg(i));
        return m_data[i];
    }
    const Variant *begin() const { return m_data; }
    const Variant *end() const { return m_data + m_n; }
    std::vector<Variant> toVector() const { return std::vector<Variant>(begin(), end()); }
    bool operator==(const std::vector<Variant> &o) const { return std::equal(begin(), end(), o.begin(), o.end()); }

private:
    Variant *m_data = nullptr;
    size_t m_n = 0;
    std::vector<Variant> m_own;
};

// Another state of a row, kept as the cells where it differs from the row's
// values: the value each changed cell had in that state. A row keeps one
// copy of its values; its other states cost only the cells changed since.
class OldCells {
public:
    bool empty() const { return m_cells.empty(); }
    void clear() { m_cells.clear(); }

    // The cell's value in this state is `old` unless it had changed before.
    void remember(size_t i, const Variant &old)
    {
        for (const auto &c : m_cells)
            if (c.first == i)
                return;
        m_cells.emplace_back(i, old);
    }

    bool sameAs(const Cells &values) const
    {
        return std::all_of(m_cells.begin(), m_cells.end(),
                           [&values](const auto &c) { return values[c.first] == c.second; });
    }

    std::vector<Variant> full(const Cells &values) const
    {
        std::vector<Variant> out = values.toVector();
        for (const auto &[i, v] : m_cells)
            out[i] = v;
        return out;
    }

    const std::vector<std::pair<size_t, Variant>> &cells() const { return m_cells; }

private:
    std::vector<std::pair<size_t, Variant>> m_cells;
};

bool identical(const Variant &a, const Variant &b)
{
    return a == b && a.type() == b.type();
}

} // namespace

struct Dataset::Row {
    Cells values;
    OldCells loaded;          // as loaded or at the last commitUpdates
    bool loadedExists = true; // false: inserted since
    OldCells db;              // as the database holds it
    bool inDb = true;
    bool deleted = false;
    bool pending = false; // changes not yet written
    quint64 seq = 0;      // order of the first change
    int deletedAt = 0;    // position when deleted
    // State before the first write inside a transaction, for a rollback.
    quint64 txn = 0;
    bool txnInDb = false;
    OldCells txnDb;
    bool txnPending = false;

    // Every change of a cell goes through here: the other states keep its old value.
    void set(size_t i, const Variant &v)
    {
        if (identical(values[i], v))
            return;
        loaded.remember(i, values[i]);
        db.remember(i, values[i]);
        if (txn != 0)
            txnDb.remember(i, values[i]);
        values[i] = v;
    }
    void assign(const std::vector<Variant> &to)
    {
        for (size_t i = 0; i < values.size() && i < to.size(); ++i)
            set(i, to[i]);
    }
    // The values become those of another state of the row.
    void restore(const OldCells &state)
    {
        const auto cells = state.cells();
        for (const auto &[i, v] : cells)
            set(i, v);
    }
};

// Rows as loaded, side by side: rows and their values in two vectors that
// never grow past what they reserved (the rows point into them). The first
// blocks of a dataset are small (most results are), the later ones hold
// kRows rows. A row handed out shares the block's ownership.
struct Dataset::Block {
    static constexpr size_t kRows = 256;
    std::vector<Variant> cells;
    std::vector<Row> rows;

    bool fits(size_t n) const { return rows.size() < rows.capacity() && cells.capacity() - cells.size() >= n; }
    void clear()
    {
        rows.clear();
        cells.clear();
    }
};

Dataset::Dataset(QObject *parent) : QObject(parent) {}

Dataset::~Dataset() = default;

// --- notifications -----------------------------------------------------------------

#define KV_NOTIFY(call)                                                                                                \
    do {                                                                                                               \
        if (m_disabled == 0)                                                                                           \
            emit call;                                                                                                 \
    } while (0)

static void fire(const Dataset::Handler &h, Dataset &d)
{
    if (h)
        h(d);
}

void Dataset::setState(DatasetState s)
{
    if (m_state == s)
        return;
    m_state = s;
    KV_NOTIFY(stateChanged(s));
}

void Dataset::disableControls()
{
    ++m_disabled;
}

void Dataset::enableControls()
{
    if (m_disabled > 0 && --m_disabled == 0) {
        emit reset();
        emit currentChanged(m_cur);
    }
}

// --- open / close ----------------------------------------------------------------

void Dataset::open()
{
    if (active())
        return;
    fire(beforeOpen, *this);
    dropRows();
    m_applyErrors.clear();
    try {
        openData();
    } catch (...) {
        dropRows();
        throw;
    }
    m_cur = m_rows.empty() ? -1 : 0;
    m_bof = true;
    m_eof = m_rows.empty();
    m_modified = false;
    m_changeSeq = 0;
    setState(DatasetState::Browse);
    KV_NOTIFY(reset());
    KV_NOTIFY(currentChanged(m_cur));
    fire(afterOpen, *this);
    fire(afterScroll, *this);
}

void Dataset::close()
{
    if (!active())
        return;
    fire(beforeClose, *this);
    dropRows();
    m_editStart.clear();
    m_cur = -1;
    m_bof = m_eof = true;
    m_modified = false;
    setState(DatasetState::Inactive);
    KV_NOTIFY(reset());
    fire(afterClose, *this);
}

// Every row goes; the blocks no row is kept from are emptied for the next rows.
void Dataset::dropRows()
{
    m_rows.clear();
    m_deleted.clear();
    m_deletedInTxn.clear();
    for (auto &b : m_blocks)
        if (b.use_count() == 1)
            b->clear();
    m_blocksUsed = 0;
}

void Dataset::openData() {}

void Dataset::writeRow(WriteKind, const std::vector<Variant> &, const std::vector<Variant> &)
{
    throw Error(QStringLiteral("This dataset cannot write to a database"));
}

void Dataset::addField(const QString &name, FieldType type, int size)
{
    if (active())
        throw Error(QStringLiteral("Cannot add a field to an open dataset"));
    createField(name, type, size);
}

void Dataset::clearFields()
{
    m_fields.clear();
    m_fieldIndex.clear();
}

Field *Dataset::createField(const QString &name, FieldType type, int size)
{
    if (findField(name))
        throw Error(QStringLiteral("Duplicate field name '%1'").arg(name));
    m_fieldIndex.insert(name.toCaseFolded(), int(m_fields.size()));
    m_fields.push_back(std::make_unique<Field>(this, int(m_fields.size()), name, type));
    m_fields.back()->setSize(size);
    return m_fields.back().get();
}

void Dataset::reuseFields(const QStringList &names, const std::vector<FieldType> &types, const std::vector<int> &sizes)
{
    std::vector<std::unique_ptr<Field>> next;
    next.reserve(size_t(names.size()));
    for (int i = 0; i < names.size(); ++i) {
        std::unique_ptr<Field> f;
        const auto old = m_fieldIndex.constFind(names[i].toCaseFolded());
        if (old != m_fieldIndex.constEnd()) {
            f = std::move(m_fields[size_t(*old)]);
            if (!f) // a name the result repeats: the next old field of that name, if any
                for (auto &other : m_fields)
                    if (other && other->name().compare(names[i], Qt::CaseInsensitive) == 0) {
                        f = std::move(other);
                        break;
                    }
        }
        if (f) {
            f->m_index = i;
            f->m_name = names[i];
            f->setDataType(types[size_t(i)]);
        } else {
            f = std::make_unique<Field>(this, i, names[i], types[size_t(i)]);
        }
        f->setSize(sizes[size_t(i)]);
        next.push_back(std::move(f));
    }
    m_fields = std::move(next);
    indexFields();
}

void Dataset::indexFields()
{
    m_fieldIndex.clear();
    m_fieldIndex.reserve(qsizetype(m_fields.size()));
    // The first of a repeated name is the one found, as a scan from the front would.
    for (size_t i = m_fields.size(); i-- > 0;)
        m_fieldIndex.insert(m_fields[i]->name().toCaseFolded(), int(i));
}

void Dataset::appendLoadedRow(std::vector<Variant> values)
{
    values.resize(m_fields.size(), Variant::null());
    appendLoadedRow(values.data(), values.size());
}

void Dataset::appendLoadedRow(Variant *values, size_t count)
{
    Block *block = m_blocksUsed > 0 ? m_blocks[m_blocksUsed - 1].get() : nullptr;
    if (!block || !block->fits(count)) {
        // The next block free of rows (a row kept elsewhere keeps its block as it is).
        while (m_blocksUsed < m_blocks.size() && m_blocks[m_blocksUsed].use_count() != 1)
            ++m_blocksUsed;
        if (m_blocksUsed == m_blocks.size())
            m_blocks.push_back(std::make_shared<Block>());
        const size_t rows = std::min(Block::kRows, size_t(8) << std::min<size_t>(m_blocksUsed, 5));
        block = m_blocks[m_blocksUsed++].get();
        block->clear();
        block->rows.reserve(rows);
        block->cells.reserve(block->rows.capacity() * std::max<size_t>(count, 1));
    }
    Variant *at = block->cells.data() + block->cells.size();
    for (size_t i = 0; i < count; ++i)
        block->cells.push_back(std::move(values[i]));
    block->rows.emplace_back().values = Cells(at, count);
    m_rows.emplace_back(m_blocks[m_blocksUsed - 1], &block->rows.back());
}

// --- fields ----------------------------------------------------------------------

Field *Dataset::findField(const QString &name) const
{
    const auto it = m_fieldIndex.constFind(name.toCaseFolded());
    return it == m_fieldIndex.constEnd() ? nullptr : m_fields[size_t(*it)].get();
}

Field *Dataset::fieldByName(const QString &name) const
{
    if (Field *f = findField(name))
        return f;
    throw Error(QStringLiteral("Field '%1' not found").arg(name));
}

QStringList Dataset::fieldNames() const
{
    QStringList out;
    for (const auto &f : m_fields)
        out << f->name();
    return out;
}

Variant Dataset::currentValue(int fieldIndex) const
{
    if (m_cur < 0 || m_cur >= int(m_rows.size()))
        return Variant::null();
    return m_rows[size_t(m_cur)]->values.at(size_t(fieldIndex));
}

Variant Dataset::editStartValue(int fieldIndex) const
{
    if (isEditing() && size_t(fieldIndex) < m_editStart.size())
        return m_editStart[size_t(fieldIndex)];
    return currentValue(fieldIndex);
}

void Dataset::setCurrentValue(int fieldIndex, const Variant &v)
{
    if (!isEditing())
        throw Error(QStringLiteral("Dataset not in edit or insert mode"));
    Row &row = *m_rows[size_t(m_cur)];
    const Variant &slot = row.values.at(size_t(fieldIndex));
    const bool changed = slot != v || slot.type() != v.type();
    row.set(size_t(fieldIndex), v);
    m_modified = true;
    if (changed)
        KV_NOTIFY(fieldChanged(m_cur, fieldIndex));
}

Variant Dataset::valueAt(int row, int fieldIndex) const
{
    if (row < 0 || row >= int(m_rows.size()) || fieldIndex < 0 || fieldIndex >= int(m_fields.size()))
        return Variant::null();
    return m_rows[size_t(row)]->values[size_t(fieldIndex)];
}

// --- cursor ------------------------------------------------------------------------

void Dataset::requireBrowsable() const
{
    if (!active())
        throw Error(QStringLiteral("Cannot perform this operation on a closed dataset"));
}

void Dataset::moveCursor(int row, bool atEnd)
{
    const int old = m_cur;
    const int n = int(m_rows.size());
    if (n == 0) {
        m_cur = -1;
        m_bof = m_eof = true;
        return;
    }
    row = std::clamp(row, 0, n - 1);
    if (row != old)
        fire(beforeScroll, *this);
    m_cur = row;
    m_bof = false;
    m_eof = false;
    (void)atEnd;
    if (row != old) {
        KV_NOTIFY(currentChanged(m_cur));
        fire(afterScroll, *this);
    }
}

void Dataset::first()
{
    requireBrowsable();
    checkBrowseMode();
    moveCursor(0, false);
    m_bof = true;
    m_eof = m_rows.empty();
}

void Dataset::last()
{
    requireBrowsable();
    checkBrowseMode();
    moveCursor(int(m_rows.size()) - 1, true);
    m_eof = true;
    m_bof = m_rows.empty();
}

void Dataset::next()
{
    requireBrowsable();
    checkBrowseMode();
    if (m_cur + 1 < int(m_rows.size())) {
        moveCursor(m_cur + 1, false);
    } else {
        m_eof = true;
    }
}

void Dataset::prior()
{
    requireBrowsable();
    checkBrowseMode();
    if (m_cur > 0) {
        moveCursor(m_cur - 1, false);
    } else {
        m_bof = true;
    }
}

void Dataset::moveBy(int distance)
{
    requireBrowsable();
    checkBrowseMode();
    const int target = m_cur + distance;
    if (target >= int(m_rows.size())) {
        moveCursor(target, true);
        m_eof = true;
    } else if (target < 0) {
        moveCursor(0, false);
        m_bof = true;
    } else {
        moveCursor(target, false);
    }
}

void Dataset::moveTo(int row)
{
    requireBrowsable();
    checkBrowseMode();
    if (row < 0 || row >= int(m_rows.size()))
        return;
    moveCursor(row, false);
}

static bool matches(const Variant &have, const Variant &want, LocateOptions opt)
{
    if (want.isNullOrEmpty())
        return have.isNullOrEmpty();
    if (have.isNullOrEmpty())
        return false;
    if (want.isText() || have.isText()) {
        const QString h = have.toString();
        const QString w = want.toString();
        const Qt::CaseSensitivity cs = opt.caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive;
        return opt.partialKey ? h.startsWith(w, cs) : h.compare(w, cs) == 0;
    }
    return have == want;
}

bool Dataset::locate(const QString &names, const QList<Variant> &values, LocateOptions opt)
{
    requireBrowsable();
    checkBrowseMode();
    const QStringList list = names.split(u';', Qt::SkipEmptyParts);
    if (list.size() != values.size())
        throw Error(QStringLiteral("Locate: %1 fields and %2 values").arg(list.size()).arg(values.size()));
    std::vector<int> idx;
    for (const QString &n : list)
        idx.push_back(fieldByName(n.trimmed())->index());
    for (int r = 0; r < int(m_rows.size()); ++r) {
        bool ok = true;
        for (size_t k = 0; k < idx.size() && ok; ++k)
            ok = matches(m_rows[size_t(r)]->values[size_t(idx[k])], values[int(k)], opt);
        if (ok) {
            moveCursor(r, false);
            return true;
        }
    }
    return false;
}

bool Dataset::locate(const QString &fieldName, const Variant &value, LocateOptions opt)
{
    return locate(fieldName, QList<Variant>{value}, opt);
}

// --- editing -----------------------------------------------------------------------

void Dataset::requireWritable() const
{
    requireBrowsable();
    if (m_readOnly)
        throw Error(QStringLiteral("Cannot modify a read-only dataset"));
}

void Dataset::checkBrowseMode()
{
    if (m_state == DatasetState::Edit || m_state == DatasetState::Insert) {
        emit updateRecord();
        if (m_modified)
            post();
        else
            cancel();
    }
}

void Dataset::insert()
{
    doInsert(false);
}

void Dataset::append()
{
    doInsert(true);
}

void Dataset::doInsert(bool atEnd)
{
    requireWritable();
    checkBrowseMode();
    fire(beforeInsert, *this);
    if (!m_rows.empty())
        fire(beforeScroll, *this);
    auto row = std::make_shared<Row>();
    row->values.own(std::vector<Variant>(m_fields.size(), Variant::null()));
    row->loadedExists = false;
    row->inDb = false;
    const int pos = atEnd || m_cur < 0 ? int(m_rows.size()) : m_cur;
    m_rows.insert(m_rows.begin() + pos, row);
    const int oldCur = m_cur;
    m_cur = pos;
    m_editStart = row->values.toVector();
    m_modified = false;
    setState(DatasetState::Insert);
    KV_NOTIFY(rowInserted(pos));
    KV_NOTIFY(currentChanged(pos));
    try {
        fire(onNewRecord, *this);
    } catch (...) {
        m_rows.erase(m_rows.begin() + pos);
        m_cur = m_rows.empty() ? -1 : std::clamp(oldCur, 0, int(m_rows.size()) - 1);
        setState(DatasetState::Browse);
        KV_NOTIFY(rowRemoved(pos));
        KV_NOTIFY(currentChanged(m_cur));
        throw;
    }
    m_modified = false;
    m_bof = m_eof = false;
    fire(afterInsert, *this);
    fire(afterScroll, *this);
}

void Dataset::edit()
{
    requireWritable();
    if (isEditing())
        return;
    if (m_rows.empty()) {
        append();
        return;
    }
    fire(beforeEdit, *this);
    m_editStart = m_rows[size_t(m_cur)]->values.toVector();
    m_modified = false;
    setState(DatasetState::Edit);
    fire(afterEdit, *this);
}

void Dataset::post()
{
    requireBrowsable();
    if (!isEditing())
        return;
    emit updateRecord();
    fire(beforePost, *this);
    const RowPtr row = m_rows[size_t(m_cur)];
    if (m_checkRequired) {
        for (const auto &f : m_fields)
            if (f->required() && row->values[size_t(f->index())].isNullOrEmpty())
                throw Error(QStringLiteral("Field '%1' must have a value").arg(f->displayLabel()));
    }
    const bool changed = m_state == DatasetState::Insert || !(row->values == m_editStart);
    if (changed) {
        if (m_cachedUpdates)
            markChanged(row);
        else
            writeNow(row, false);
    }
    m_editStart.clear();
    m_modified = false;
    setState(DatasetState::Browse);
    KV_NOTIFY(rowChanged(m_cur));
    fire(afterPost, *this);
}

void Dataset::cancel()
{
    if (!isEditing())
        return;
    fire(beforeCancel, *this);
    const RowPtr row = m_rows[size_t(m_cur)];
    if (m_state == DatasetState::Insert) {
        const int pos = m_cur;
        m_rows.erase(m_rows.begin() + pos);
        m_cur = m_rows.empty() ? -1 : std::min(pos, int(m_rows.size()) - 1);
        m_eof = m_rows.empty();
        m_bof = m_rows.empty();
        m_editStart.clear();
        m_modified = false;
        setState(DatasetState::Browse);
        KV_NOTIFY(rowRemoved(pos));
        KV_NOTIFY(currentChanged(m_cur));
        fire(afterCancel, *this);
        fire(afterScroll, *this);
        return;
    }
    row->assign(m_editStart);
    m_editStart.clear();
    m_modified = false;
    setState(DatasetState::Browse);
    KV_NOTIFY(rowChanged(m_cur));
    fire(afterCancel, *this);
}

void Dataset::deleteRecord()
{
    requireWritable();
    if (m_state == DatasetState::Insert) {
        cancel();
        return;
    }
    if (m_rows.empty())
        throw Error(QStringLiteral("Cannot perform this operation on an empty dataset"));
    if (m_state == DatasetState::Edit)
        cancel();
    fire(beforeDelete, *this);
    const int pos = m_cur;
    const RowPtr row = m_rows[size_t(pos)];
    if (m_cachedUpdates) {
        row->deleted = true;
        row->deletedAt = pos;
        if (row->inDb || row->loadedExists) {
            markChanged(row);
            row->pending = row->inDb;
            m_deleted.push_back(row);
        }
    } else {
        writeNow(row, true);
        // Deleted inside an open transaction: it comes back if that rolls back.
        if (row->txn != 0) {
            row->deletedAt = pos;
            m_deletedInTxn.push_back(row);
        }
    }
    m_rows.erase(m_rows.begin() + pos);
    m_cur = m_rows.empty() ? -1 : std::min(pos, int(m_rows.size()) - 1);
    m_eof = m_rows.empty() || pos >= int(m_rows.size());
    m_bof = m_rows.empty();
    KV_NOTIFY(rowRemoved(pos));
    KV_NOTIFY(currentChanged(m_cur));
    fire(afterDelete, *this);
    fire(afterScroll, *this);
}

// --- writing -----------------------------------------------------------------------

void Dataset::markChanged(const RowPtr &row)
{
    row->pending = true;
    if (row->seq == 0)
        row->seq = ++m_changeSeq;
}

void Dataset::applyRow(const RowPtr &row, bool deleting)
{
    WriteKind kind;
    if (deleting) {
        if (!row->inDb) {
            row->pending = false;
            return;
        }
        kind = WriteKind::Delete;
    } else if (!row->inDb) {
        kind = WriteKind::Insert;
    } else {
        if (row->db.sameAs(row->values)) {
            row->pending = false;
            return;
        }
        kind = WriteKind::Modify;
    }
    const quint64 serial = currentTransactionSerial();
    const bool firstInTxn = serial != 0 && row->txn != serial;
    const std::vector<Variant> values = row->values.toVector();
    writeRow(kind, values, row->db.empty() ? values : row->db.full(row->values));
    if (firstInTxn) {
        row->txn = serial;
        row->txnInDb = row->inDb;
        row->txnDb = row->db;
        row->txnPending = true;
    }
    row->inDb = !deleting;
    row->db.clear();
    row->pending = false;
}

void Dataset::writeNow(const RowPtr &row, bool deleting)
{
    applyRow(row, deleting);
    row->loaded.clear();
    row->loadedExists = !deleting;
    row->seq = 0;
}

bool Dataset::updatesPending() const
{
    if (!m_deleted.empty())
        return true;
    return std::any_of(m_rows.begin(), m_rows.end(),
                       [](const RowPtr &r) { return r->pending || !r->loadedExists || !r->loaded.sameAs(r->values); });
}

UpdateStatus Dataset::updateStatus() const
{
    if (m_cur < 0)
        return UpdateStatus::Unmodified;
    const RowPtr &r = m_rows[size_t(m_cur)];
    if (!r->loadedExists)
        return UpdateStatus::Inserted;
    if (!r->loaded.sameAs(r->values))
        return UpdateStatus::Modified;
    return UpdateStatus::Unmodified;
}

void Dataset::setCachedUpdates(bool c)
{
    if (active() && c != m_cachedUpdates)
        throw Error(QStringLiteral("Cannot change cached updates of an open dataset"));
    m_cachedUpdates = c;
}

int Dataset::applyUpdates(int maxErrors)
{
    requireBrowsable();
    checkBrowseMode();
    m_applyErrors.clear();
    std::vector<std::pair<RowPtr, bool>> work;
    for (const RowPtr &r : m_rows)
        if (r->pending)
            work.emplace_back(r, false);
    for (const RowPtr &r : m_deleted)
        if (r->pending)
            work.emplace_back(r, true);
    std::stable_sort(work.begin(), work.end(),
                     [](const auto &a, const auto &b) { return a.first->seq < b.first->seq; });
    int errors = 0;
    for (const auto &[row, deleting] : work) {
        try {
            applyRow(row, deleting);
        } catch (const Abort &) {
            throw;
        } catch (const std::exception &e) {
            ++errors;
            const auto *ke = dynamic_cast<const Error *>(&e);
            m_applyErrors << (ke ? ke->message() : QString::fromUtf8(e.what()));
            if (maxErrors >= 0 && errors > maxErrors)
                break;
        }
    }
    return errors;
}

void Dataset::commitUpdates()
{
    checkBrowseMode();
    for (const RowPtr &r : m_rows) {
        r->loaded.clear();
        r->loadedExists = true;
        r->pending = false;
        r->seq = 0;
    }
    m_deleted.clear();
    m_changeSeq = 0;
}

void Dataset::cancelUpdates()
{
    if (!active())
        return;
    if (isEditing())
        cancel();
    std::vector<RowPtr> kept;
    for (const RowPtr &r : m_rows) {
        if (!r->loadedExists)
            continue;
        r->restore(r->loaded);
        kept.push_back(r);
    }
    // Deleted rows come back where they stood, earliest deletion last.
    for (auto it = m_deleted.rbegin(); it != m_deleted.rend(); ++it) {
        const RowPtr &r = *it;
        if (!r->loadedExists)
            continue;
        r->deleted = false;
        r->restore(r->loaded);
        const int at = std::clamp(r->deletedAt, 0, int(kept.size()));
        kept.insert(kept.begin() + at, r);
    }
    for (const RowPtr &r : kept) {
        r->pending = false;
        r->seq = 0;
    }
    m_rows = std::move(kept);
    m_deleted.clear();
    m_changeSeq = 0;
    m_cur = m_rows.empty() ? -1 : std::clamp(m_cur, 0, int(m_rows.size()) - 1);
    m_bof = m_cur <= 0;
    m_eof = m_rows.empty();
    KV_NOTIFY(reset());
    KV_NOTIFY(currentChanged(m_cur));
    fire(afterScroll, *this);
}

void Dataset::transactionRolledBack(quint64 serial)
{
    if (!active())
        return;
    if (!m_cachedUpdates) {
        restoreWrittenAtOnce(serial);
        return;
    }
    auto restore = [serial](const RowPtr &r) {
        if (r->txn != serial)
            return;
        r->inDb = r->txnInDb;
        r->db = r->txnDb;
        r->txn = 0;
        r->pending = r->deleted ? r->inDb : (!r->inDb || !r->db.sameAs(r->values));
    };
    for (const RowPtr &r : m_rows)
        restore(r);
    for (const RowPtr &r : m_deleted)
        restore(r);
}

// Rows written at once inside a transaction that rolled back show what the
// database holds again: rows inserted in it go, changed rows get their values
// back, deleted rows return where they stood.
void Dataset::restoreWrittenAtOnce(quint64 serial)
{
    const RowPtr current = m_cur >= 0 ? m_rows[size_t(m_cur)] : RowPtr();
    bool changed = false;
    auto putBack = [](const RowPtr &r) {
        r->restore(r->txnDb);
        r->loaded.clear();
        r->db.clear();
        r->txnDb.clear();
        r->inDb = true;
        r->loadedExists = true;
        r->deleted = false;
        r->pending = false;
        r->txn = 0;
    };
    for (auto it = m_rows.begin(); it != m_rows.end();) {
        const RowPtr r = *it;
        if (r->txn != serial) {
            ++it;
            continue;
        }
        changed = true;
        if (!r->txnInDb) {
            it = m_rows.erase(it);
            continue;
        }
        const bool editingThis = r == current && m_state == DatasetState::Edit;
        const std::vector<Variant> typed = r->values.toVector();
        putBack(r);
        if (editingThis) {
            // The edit goes on from the database's values.
            m_editStart = r->values.toVector();
            r->assign(typed);
        }
        ++it;
    }
    for (auto it = m_deletedInTxn.rbegin(); it != m_deletedInTxn.rend(); ++it) {
        const RowPtr &r = *it;
        if (r->txn != serial || !r->txnInDb)
            continue;
        changed = true;
        putBack(r);
        const int at = std::clamp(r->deletedAt, 0, int(m_rows.size()));
        m_rows.insert(m_rows.begin() + at, r);
    }
    m_deletedInTxn.erase(std::remove_if(m_deletedInTxn.begin(), m_deletedInTxn.end(),
                                        [serial](const RowPtr &r) { return r->txn == serial || r->txn == 0; }),
                         m_deletedInTxn.end());
    if (!changed)
        return;
    const auto found = std::find(m_rows.begin(), m_rows.end(), current);
    m_cur = m_rows.empty()          ? -1
            : found != m_rows.end() ? int(found - m_rows.begin())
                                    : std::clamp(m_cur, 0, int(m_rows.size()) - 1);
    m_bof = m_cur <= 0;
    m_eof = m_rows.empty();
    KV_NOTIFY(reset());
    KV_NOTIFY(currentChanged(m_cur));
}

void Dataset::transactionCommitted(quint64 serial)
{
    m_deletedInTxn.erase(std::remove_if(m_deletedInTxn.begin(), m_deletedInTxn.end(),
                                        [serial](const RowPtr &r) { return r->txn == serial; }),
                         m_deletedInTxn.end());
    for (const RowPtr &r : m_rows)
        if (r->txn == serial) {
            r->txn = 0;
            r->txnDb.clear();
        }
    for (const RowPtr &r : m_deleted)
        if (r->txn == serial) {
            r->txn = 0;
            r->txnDb.clear();
        }
}

} // namespace kv
