/*
 * Holds a table of rows in memory with a cursor, an edit cycle and two ways of writing: each post
 * or delete goes out at once, or changes are cached until applyUpdates. A row keeps one set of
 * current values plus short lists of old cells, from which its loaded state, its database state
 * and its state before a transaction are rebuilt. Opening calls openData, which fills rows through
 * appendLoadedRow; writing goes through applyRow to the virtual writeRow. Moves first settle an
 * edit in progress through checkBrowseMode. The database object reports commits and rollbacks by
 * serial, so that rows can forget or recover their earlier state.
 */
#include "platform/db/Dataset.h"

#include <QScopeGuard>

#include <algorithm>
#include <utility>

namespace kv {

// Names that differ only in case must give the same hash for a case-insensitive look-up to find
// them: "Id" and "ID" both fold to "id" before mixing.
size_t qHash(const FieldKey &key, size_t seed) noexcept
{
    // Each code point as QString::toCaseFolded folds it; ASCII (every name in
    // practice) without a table look-up.
    size_t h = seed;
    const QChar *c = key.name.constData();
    const QChar *const end = c + key.name.size();
    for (; c != end; ++c) {
        char32_t u = c->unicode();
        if (u < 0x80) {
            if (u >= 'A' && u <= 'Z')
                u += 'a' - 'A';
        } else if (c->isHighSurrogate() && c + 1 != end && (c + 1)->isLowSurrogate()) {
            // A surrogate pair is folded as one code point, and the extra increment steps over its
            // second half.
            u = QChar::toCaseFolded(QChar::surrogateToUcs4(*c, *(c + 1)));
            ++c;
        } else {
            u = QChar::toCaseFolded(u);
        }
        h ^= size_t(u) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    }
    return h;
}

namespace {

// The values of a row: in a block of loaded rows, or its own (a row inserted).
class Cells {
public:
    Cells() = default;
    Cells(Variant *data, size_t n) : data_(data), n_(n) {}
    Cells(const Cells &) = delete;
    Cells &operator=(const Cells &) = delete;
    // Moving a vector hands over its buffer, so data_ stays valid for owned values as well as for
    // a view. The source is left empty.
    Cells(Cells &&o) noexcept : data_(o.data_), n_(o.n_), own_(std::move(o.own_))
    {
        o.data_ = nullptr;
        o.n_ = 0;
    }
    Cells &operator=(Cells &&o) noexcept
    {
        own_ = std::move(o.own_);
        data_ = std::exchange(o.data_, nullptr);
        n_ = std::exchange(o.n_, 0);
        return *this;
    }

    // The pointer is taken after the move, from the vector now held here.
    void own(std::vector<Variant> values)
    {
        own_ = std::move(values);
        data_ = own_.data();
        n_ = own_.size();
    }

    size_t size() const { return n_; }
    Variant &operator[](size_t i) { return data_[i]; }
    const Variant &operator[](size_t i) const { return data_[i]; }
    const Variant &at(size_t i) const
    {
        if (i >= n_)
            throw Error(QStringLiteral("Field index %1 out of range").arg(i));
        return data_[i];
    }
    const Variant *begin() const { return data_; }
    const Variant *end() const { return data_ + n_; }
    std::vector<Variant> toVector() const { return std::vector<Variant>(begin(), end()); }
    bool operator==(const std::vector<Variant> &o) const { return std::equal(begin(), end(), o.begin(), o.end()); }

private:
    Variant *data_ = nullptr;
    size_t n_ = 0;
    std::vector<Variant> own_;
};

// Another state of a row, kept as the cells where it differs from the row's
// values: the value each changed cell had in that state. A row keeps one
// copy of its values; its other states cost only the cells changed since.
class OldCells {
public:
    bool empty() const { return cells_.empty(); }
    void clear() { cells_.clear(); }

    // The cell's value in this state is `old` unless it had changed before.
    void remember(size_t i, const Variant &old)
    {
        for (const auto &c : cells_)
            if (c.first == i)
                return;
        cells_.emplace_back(i, old);
    }

    // True also when a cell was changed and then set back: its entry is still there, but equals
    // the current value again.
    bool sameAs(const Cells &values) const
    {
        return std::all_of(cells_.begin(), cells_.end(),
                           [&values](const auto &c) { return values[c.first] == c.second; });
    }

    // Rebuilds the whole state by laying the remembered cells over a copy of the current values.
    std::vector<Variant> full(const Cells &values) const
    {
        std::vector<Variant> out = values.toVector();
        for (const auto &[i, v] : cells_)
            out[i] = v;
        return out;
    }

    const std::vector<std::pair<size_t, Variant>> &cells() const { return cells_; }

private:
    std::vector<std::pair<size_t, Variant>> cells_;
};

// Stricter than ==, which compares numbers by value: a cell that goes from Integer 2 to Double 2
// is still a change to be stored.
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
        // The state passed in may be one of the lists that set() hands the old values to, so the
        // loop walks a copy.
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

    // Both vectors must have room left. Growing either would move its elements and leave the
    // pointers held by rows dangling.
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
        if (disabled_ == 0)                                                                                            \
            emit call;                                                                                                 \
    } while (0)

// Handlers run even while controls are disabled; disableControls silences the signals sent through
// KV_NOTIFY, not these.
static void fire(const Dataset::Handler &h, Dataset &d)
{
    if (h)
        h(d);
}

void Dataset::setState(DatasetState s)
{
    if (state_ == s)
        return;
    state_ = s;
    KV_NOTIFY(stateChanged(s));
}

void Dataset::disableControls()
{
    ++disabled_;
}

// Calls nest, and the one that brings the count back to 0 makes up for the muted signals with a
// full reset. An extra call at 0 does nothing.
void Dataset::enableControls()
{
    if (disabled_ > 0 && --disabled_ == 0) {
        emit reset();
        emit currentChanged(cur_);
    }
}

// --- open / close ----------------------------------------------------------------

void Dataset::open()
{
    if (active())
        return;
    fire(beforeOpen, *this);
    dropRows();
    applyErrors_.clear();
    {
        // A failed read leaves no half-read rows behind.
        auto descarta = qScopeGuard([this] { dropRows(); });
        openData();
        descarta.dismiss();
    }
    // An empty result has cursor -1 and both ends true; otherwise the cursor starts on row 0 with
    // only bof_ set.
    cur_ = rows_.empty() ? -1 : 0;
    bof_ = true;
    eof_ = rows_.empty();
    modified_ = false;
    changeSeq_ = 0;
    setState(DatasetState::Browse);
    KV_NOTIFY(reset());
    KV_NOTIFY(currentChanged(cur_));
    fire(afterOpen, *this);
    fire(afterScroll, *this);
}

void Dataset::close()
{
    if (!active())
        return;
    // An edit in progress is discarded, not posted. Whoever wants it kept must post before
    // closing.
    fire(beforeClose, *this);
    dropRows();
    editStart_.clear();
    cur_ = -1;
    bof_ = eof_ = true;
    modified_ = false;
    setState(DatasetState::Inactive);
    KV_NOTIFY(reset());
    fire(afterClose, *this);
}

// Every row goes; the blocks no row is kept from are emptied for the next rows.
void Dataset::dropRows()
{
    // The row lists go first, since each entry shares ownership of its block. A count of 1
    // afterwards means that blocks_ is the sole holder. Clearing keeps the reserved memory, so the
    // next open can fill the same blocks.
    rows_.clear();
    deleted_.clear();
    deletedInTxn_.clear();
    for (auto &b : blocks_)
        if (b.use_count() == 1)
            b->clear();
    blocksUsed_ = 0;
}

// A dataset that does not override this opens with no rows, using the fields added beforehand.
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

Field *Dataset::createField(const QString &name, FieldType type, int size)
{
    // The index is case-insensitive, so "Id" is refused when "ID" exists.
    if (findField(name))
        throw Error(QStringLiteral("Duplicate field name '%1'").arg(name));
    fieldIndex_.insert(FieldKey{name}, int(fields_.size()));
    fields_.push_back(std::make_unique<Field>(this, int(fields_.size()), name, type));
    fields_.back()->setSize(size);
    return fields_.back().get();
}

// Rebuilds the field list for a new result while keeping the Field objects whose names recur, so
// pointers to them stay good. From A, B to B, C: B keeps its object and moves from index 1 to 0, C
// is created, and A is destroyed. types and sizes must have an entry for each name.
void Dataset::reuseFields(const QStringList &names, const std::vector<FieldType> &types, const std::vector<int> &sizes)
{
    std::vector<std::unique_ptr<Field>> next;
    next.reserve(size_t(names.size()));
    for (int i = 0; i < names.size(); ++i) {
        std::unique_ptr<Field> f;
        const auto old = fieldIndex_.constFind(FieldKey{names[i]});
        if (old != fieldIndex_.constEnd()) {
            // Moving out leaves a null slot in the old list, which is how a second use of the same
            // name is noticed below.
            f = std::move(fields_[size_t(*old)]);
            if (!f) // a name the result repeats: the next old field of that name, if any
                for (auto &other : fields_)
                    if (other && other->name().compare(names[i], Qt::CaseInsensitive) == 0) {
                        f = std::move(other);
                        break;
                    }
        }
        if (f) {
            f->index_ = i;
            f->name_ = names[i];
            f->setDataType(types[size_t(i)]);
        } else {
            f = std::make_unique<Field>(this, i, names[i], types[size_t(i)]);
        }
        f->setSize(sizes[size_t(i)]);
        next.push_back(std::move(f));
    }
    fields_ = std::move(next);
    indexFields();
}

void Dataset::indexFields()
{
    fieldIndex_.clear();
    fieldIndex_.reserve(qsizetype(fields_.size()));
    // The first of a repeated name is the one found, as a scan from the front would.
    for (size_t i = fields_.size(); i-- > 0;)
        fieldIndex_.insert(FieldKey{fields_[i]->name()}, int(i));
}

// A short row is filled up with Null and a long one cut, so each row has one value per field.
void Dataset::appendLoadedRow(std::vector<Variant> values)
{
    values.resize(fields_.size(), Variant::null());
    appendLoadedRow(values.data(), values.size());
}

// Moves the values into the current block and adds a row that points at them. The caller's array
// is left with moved-out values.
void Dataset::appendLoadedRow(Variant *values, size_t count)
{
    Block *block = blocksUsed_ > 0 ? blocks_[blocksUsed_ - 1].get() : nullptr;
    if (!block || !block->fits(count)) {
        // The next block free of rows (a row kept elsewhere keeps its block as it is).
        while (blocksUsed_ < blocks_.size() && blocks_[blocksUsed_].use_count() != 1)
            ++blocksUsed_;
        if (blocksUsed_ == blocks_.size())
            blocks_.push_back(std::make_shared<Block>());
        // With all blocks free the sizes run 8, 16, 32, 64, 128, 256 and then stay at 256. A small
        // result thus costs little, and a large one needs few allocations.
        const size_t rows = std::min(Block::kRows, size_t(8) << std::min<size_t>(blocksUsed_, 5));
        block = blocks_[blocksUsed_++].get();
        block->clear();
        block->rows.reserve(rows);
        // Uses the capacity actually obtained, which in a reused block may exceed the request, so
        // that cells do not run out before rows.
        block->cells.reserve(block->rows.capacity() * std::max<size_t>(count, 1));
    }
    // The address is taken before the values are added, so it is where this row's first cell will
    // land. It stays valid because the reserve above rules out reallocation.
    Variant *at = block->cells.data() + block->cells.size();
    for (size_t i = 0; i < count; ++i)
        block->cells.push_back(std::move(values[i]));
    block->rows.emplace_back().values = Cells(at, count);
    // This shared pointer refers to the row but counts as an owner of the block, so a row still
    // held elsewhere keeps its values alive after dropRows.
    rows_.emplace_back(blocks_[blocksUsed_ - 1], &block->rows.back());
}

// Puts the dataset on a single row without handlers or signals: the state is assigned directly
// instead of through setState. Dropping the old row first lets its block be filled again if nobody
// else holds it.
void Dataset::holdOnlyRow(Variant *values, size_t count)
{
    dropRows();
    appendLoadedRow(values, count);
    cur_ = 0;
    bof_ = eof_ = false;
    state_ = DatasetState::Browse;
}

// --- fields ----------------------------------------------------------------------

Field *Dataset::findField(const QString &name) const
{
    const auto it = fieldIndex_.constFind(FieldKey{name});
    return it == fieldIndex_.constEnd() ? nullptr : fields_[size_t(*it)].get();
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
    for (const auto &f : fields_)
        out << f->name();
    return out;
}

Variant Dataset::currentValue(int fieldIndex) const
{
    // No current row reads as Null, but a field index out of range raises Error through at(), even
    // a negative one, which becomes a huge unsigned number.
    if (cur_ < 0 || cur_ >= int(rows_.size()))
        return Variant::null();
    return rows_[size_t(cur_)]->values.at(size_t(fieldIndex));
}

// Gives the value the field had when the edit began; outside an edit that is simply the current
// value.
Variant Dataset::editStartValue(int fieldIndex) const
{
    if (isEditing() && size_t(fieldIndex) < editStart_.size())
        return editStart_[size_t(fieldIndex)];
    return currentValue(fieldIndex);
}

void Dataset::setCurrentValue(int fieldIndex, const Variant &v)
{
    if (!isEditing())
        throw Error(QStringLiteral("Dataset not in edit or insert mode"));
    Row &row = *rows_[size_t(cur_)];
    const Variant &slot = row.values.at(size_t(fieldIndex));
    // Compared before set(), because slot refers to the cell itself and would show the new value
    // afterwards.
    const bool changed = slot != v || slot.type() != v.type();
    row.set(size_t(fieldIndex), v);
    // Set even when the value is the same: an assignment counts as touching the record, so
    // checkBrowseMode will post instead of cancel.
    modified_ = true;
    if (changed)
        KV_NOTIFY(fieldChanged(cur_, fieldIndex));
}

// Unlike currentValue, a bad row or field index gives Null instead of an error.
Variant Dataset::valueAt(int row, int fieldIndex) const
{
    if (row < 0 || row >= int(rows_.size()) || fieldIndex < 0 || fieldIndex >= int(fields_.size()))
        return Variant::null();
    return rows_[size_t(row)]->values[size_t(fieldIndex)];
}

// --- cursor ------------------------------------------------------------------------

void Dataset::requireBrowsable() const
{
    if (!active())
        throw Error(QStringLiteral("Cannot perform this operation on a closed dataset"));
}

// The target is clamped to the existing rows, and scroll handlers and the signal occur only if the
// row really changes. Both end flags are cleared here, so first() and last() must set theirs after
// the call.
void Dataset::moveCursor(int row, bool atEnd)
{
    const int old = cur_;
    const int n = int(rows_.size());
    if (n == 0) {
        cur_ = -1;
        bof_ = eof_ = true;
        return;
    }
    row = std::clamp(row, 0, n - 1);
    if (row != old)
        fire(beforeScroll, *this);
    cur_ = row;
    bof_ = false;
    eof_ = false;
    (void)atEnd;
    if (row != old) {
        KV_NOTIFY(currentChanged(cur_));
        fire(afterScroll, *this);
    }
}

void Dataset::first()
{
    requireBrowsable();
    checkBrowseMode();
    moveCursor(0, false);
    bof_ = true;
    eof_ = rows_.empty();
}

void Dataset::last()
{
    requireBrowsable();
    checkBrowseMode();
    moveCursor(int(rows_.size()) - 1, true);
    eof_ = true;
    bof_ = rows_.empty();
}

void Dataset::next()
{
    requireBrowsable();
    checkBrowseMode();
    if (cur_ + 1 < int(rows_.size())) {
        moveCursor(cur_ + 1, false);
    } else {
        // At the last row the cursor stays put and only the flag changes. With 3 rows, the call
        // made on row 2 leaves cur_ at 2 and sets eof_, which ends a loop that reads until eof.
        eof_ = true;
    }
}

void Dataset::moveTo(int row)
{
    requireBrowsable();
    checkBrowseMode();
    // A row out of range is ignored, though an edit in progress has already been posted or
    // cancelled by then.
    if (row < 0 || row >= int(rows_.size()))
        return;
    moveCursor(row, false);
}

// Null and Empty match each other and nothing else. When either side is text both are compared as
// text, so a partial key "12" finds the integer 123. Two non-text values compare by value, and the
// options have no effect on them.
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
    // Names are resolved once before the scan, so an unknown field raises even when there are no
    // rows.
    std::vector<int> idx;
    for (const QString &n : list)
        idx.push_back(fieldByName(n.trimmed())->index());
    // The scan starts at the top, not at the cursor, and stops at the first match. Without a match
    // the cursor does not move.
    for (int r = 0; r < int(rows_.size()); ++r) {
        bool ok = true;
        for (size_t k = 0; k < idx.size() && ok; ++k)
            ok = matches(rows_[size_t(r)]->values[size_t(idx[k])], values[int(k)], opt);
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
    if (readOnly_)
        throw Error(QStringLiteral("Cannot modify a read-only dataset"));
}

// Settles an edit before the cursor moves or the rows change. The signal comes first so that
// listeners can still store a value, which sets modified_. An untouched edit is then cancelled,
// which for an insert removes the new row.
void Dataset::checkBrowseMode()
{
    if (state_ == DatasetState::Edit || state_ == DatasetState::Insert) {
        emit updateRecord();
        if (modified_)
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
    if (!rows_.empty())
        fire(beforeScroll, *this);
    auto row = std::make_shared<Row>();
    row->values.own(std::vector<Variant>(fields_.size(), Variant::null()));
    row->loadedExists = false;
    row->inDb = false;
    // insert() takes the cursor's place and pushes that row down: at row 2 of 5 the new row is 2
    // and the old one becomes 3. append(), or a missing current row, uses the end.
    const int pos = atEnd || cur_ < 0 ? int(rows_.size()) : cur_;
    rows_.insert(rows_.begin() + pos, row);
    const int oldCur = cur_;
    cur_ = pos;
    editStart_ = row->values.toVector();
    modified_ = false;
    setState(DatasetState::Insert);
    KV_NOTIFY(rowInserted(pos));
    KV_NOTIFY(currentChanged(pos));
    // A new-record handler that fails takes the row back out. Not a scope
    // guard: the views hear of it, and what they run may throw in turn, which
    // must replace the handler's error, not end the program mid-unwind.
    try {
        fire(onNewRecord, *this);
    } catch (...) {
        rows_.erase(rows_.begin() + pos);
        cur_ = rows_.empty() ? -1 : std::clamp(oldCur, 0, int(rows_.size()) - 1);
        setState(DatasetState::Browse);
        KV_NOTIFY(rowRemoved(pos));
        KV_NOTIFY(currentChanged(cur_));
        throw;
    }
    // Values filled in by the new-record handler do not count as changes, so a new row left with
    // just its defaults disappears at the next move.
    modified_ = false;
    bof_ = eof_ = false;
    fire(afterInsert, *this);
    fire(afterScroll, *this);
}

void Dataset::edit()
{
    requireWritable();
    if (isEditing())
        return;
    // Editing an empty dataset starts a new row instead of failing.
    if (rows_.empty()) {
        append();
        return;
    }
    fire(beforeEdit, *this);
    editStart_ = rows_[size_t(cur_)]->values.toVector();
    modified_ = false;
    setState(DatasetState::Edit);
    fire(afterEdit, *this);
}

// An exception from a handler, the required-field check or the write leaves the dataset in edit or
// insert state with the values still in place, so the user can correct them and post again.
void Dataset::post()
{
    requireBrowsable();
    if (!isEditing())
        return;
    emit updateRecord();
    fire(beforePost, *this);
    // Holding a shared pointer keeps the row alive whatever happens to the list during the write.
    const RowPtr row = rows_[size_t(cur_)];
    if (checkRequired_) {
        for (const auto &f : fields_)
            if (f->required() && row->values[size_t(f->index())].isNullOrEmpty())
                throw Error(QStringLiteral("Field '%1' must have a value").arg(f->displayLabel()));
    }
    // A new row is written even with nothing filled in; an edited one only if some value differs
    // from the start. Typing 7 over 5 and then 5 again writes nothing.
    const bool changed = state_ == DatasetState::Insert || !(row->values == editStart_);
    if (changed) {
        if (cachedUpdates_)
            markChanged(row);
        else
            writeNow(row, false);
    }
    editStart_.clear();
    modified_ = false;
    setState(DatasetState::Browse);
    KV_NOTIFY(rowChanged(cur_));
    fire(afterPost, *this);
}

void Dataset::cancel()
{
    if (!isEditing())
        return;
    fire(beforeCancel, *this);
    const RowPtr row = rows_[size_t(cur_)];
    if (state_ == DatasetState::Insert) {
        const int pos = cur_;
        rows_.erase(rows_.begin() + pos);
        // The cursor stays at the same position or falls back to the last row: cancelling an
        // append at 5 leaves 5 rows and the cursor on 4.
        cur_ = rows_.empty() ? -1 : std::min(pos, int(rows_.size()) - 1);
        eof_ = rows_.empty();
        bof_ = rows_.empty();
        editStart_.clear();
        modified_ = false;
        setState(DatasetState::Browse);
        KV_NOTIFY(rowRemoved(pos));
        KV_NOTIFY(currentChanged(cur_));
        fire(afterCancel, *this);
        fire(afterScroll, *this);
        return;
    }
    // Goes through Row::set cell by cell, so the lists of old values remain consistent with the
    // restored ones.
    row->assign(editStart_);
    editStart_.clear();
    modified_ = false;
    setState(DatasetState::Browse);
    KV_NOTIFY(rowChanged(cur_));
    fire(afterCancel, *this);
}

void Dataset::deleteRecord()
{
    requireWritable();
    if (state_ == DatasetState::Insert) {
        cancel();
        return;
    }
    if (rows_.empty())
        throw Error(QStringLiteral("Cannot perform this operation on an empty dataset"));
    // The half-made edit is undone first, so the write that follows sees the values from before
    // it.
    if (state_ == DatasetState::Edit)
        cancel();
    fire(beforeDelete, *this);
    const int pos = cur_;
    const RowPtr row = rows_[size_t(pos)];
    if (cachedUpdates_) {
        row->deleted = true;
        row->deletedAt = pos;
        // A row inserted since loading and not yet in the database has nothing to delete or
        // restore, so it is simply dropped from the list.
        if (row->inDb || row->loadedExists) {
            markChanged(row);
            // markChanged has just set the flag; it is narrowed because a row that the database
            // does not hold needs no DELETE.
            row->pending = row->inDb;
            deleted_.push_back(row);
        }
    } else {
        // If the database refuses, the exception leaves before the row is taken out, and the list
        // still shows it.
        writeNow(row, true);
        // Deleted inside an open transaction: it comes back if that rolls back.
        if (row->txn != 0) {
            row->deletedAt = pos;
            deletedInTxn_.push_back(row);
        }
    }
    rows_.erase(rows_.begin() + pos);
    cur_ = rows_.empty() ? -1 : std::min(pos, int(rows_.size()) - 1);
    // pos is compared with the size after removal. Deleting row 2 of 3 leaves size 2, so the
    // cursor goes to 1 and eof_ is set, which lets a loop that deletes until eof end.
    eof_ = rows_.empty() || pos >= int(rows_.size());
    bof_ = rows_.empty();
    KV_NOTIFY(rowRemoved(pos));
    KV_NOTIFY(currentChanged(cur_));
    fire(afterDelete, *this);
    fire(afterScroll, *this);
}

// --- writing -----------------------------------------------------------------------

void Dataset::markChanged(const RowPtr &row)
{
    row->pending = true;
    // The number stays that of the first change, so later edits do not move a row back in the
    // writing order. 0 means not yet numbered.
    if (row->seq == 0)
        row->seq = ++changeSeq_;
}

// Picks the kind of write from what the database holds, not from what was loaded, and updates the
// row's records only after writeRow returns. If that raises, the row is as before and stays
// pending.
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
        // A row edited back to the database's values needs no UPDATE; clearing the flag is enough.
        if (row->db.sameAs(row->values)) {
            row->pending = false;
            return;
        }
        kind = WriteKind::Modify;
    }
    const quint64 serial = currentTransactionSerial();
    const bool firstInTxn = serial != 0 && row->txn != serial;
    const std::vector<Variant> values = row->values.toVector();
    // The third argument is the row as the database has it, from which writeRow can tell what
    // changed. With no remembered cells it equals the current values.
    writeRow(kind, values, row->db.empty() ? values : row->db.full(row->values));
    // Only the first write in a transaction takes the snapshot, and it must come before db is
    // cleared. If 10 becomes 20 and is written, then 30 and is written, txnDb still holds 10 for a
    // rollback.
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

// An immediate write leaves nothing to apply or cancel later, so the written state also becomes
// the loaded state.
void Dataset::writeNow(const RowPtr &row, bool deleting)
{
    applyRow(row, deleting);
    row->loaded.clear();
    row->loadedExists = !deleting;
    row->seq = 0;
}

// Compares with the loaded state as well as the pending flag, so this remains true after
// applyUpdates until commitUpdates runs. Deleted rows count for as long as they are kept.
bool Dataset::updatesPending() const
{
    if (!deleted_.empty())
        return true;
    return std::any_of(rows_.begin(), rows_.end(),
                       [](const RowPtr &r) { return r->pending || !r->loadedExists || !r->loaded.sameAs(r->values); });
}

UpdateStatus Dataset::updateStatus() const
{
    if (cur_ < 0)
        return UpdateStatus::Unmodified;
    const RowPtr &r = rows_[size_t(cur_)];
    if (!r->loadedExists)
        return UpdateStatus::Inserted;
    if (!r->loaded.sameAs(r->values))
        return UpdateStatus::Modified;
    return UpdateStatus::Unmodified;
}

void Dataset::setCachedUpdates(bool c)
{
    if (active() && c != cachedUpdates_)
        throw Error(QStringLiteral("Cannot change cached updates of an open dataset"));
    cachedUpdates_ = c;
}

// Writes pending rows and returns the number of failures, whose texts are in applyErrors_. It does
// not touch the loaded state, so cancelUpdates can still go back until commitUpdates is called.
int Dataset::applyUpdates(int maxErrors)
{
    requireBrowsable();
    checkBrowseMode();
    applyErrors_.clear();
    std::vector<std::pair<RowPtr, bool>> work;
    for (const RowPtr &r : rows_)
        if (r->pending)
            work.emplace_back(r, false);
    for (const RowPtr &r : deleted_)
        if (r->pending)
            work.emplace_back(r, true);
    // Inserts, changes and deletions are mixed in the order in which the user first made them, for
    // example a parent row before the child rows that refer to it.
    std::stable_sort(work.begin(), work.end(),
                     [](const auto &a, const auto &b) { return a.first->seq < b.first->seq; });
    int errors = 0;
    for (const auto &[row, deleting] : work) {
        try {
            applyRow(row, deleting);
        } catch (const std::exception &e) {
            ++errors;
            const auto *ke = dynamic_cast<const Error *>(&e);
            applyErrors_ << (ke ? ke->message() : QString::fromUtf8(e.what()));
            // With maxErrors 0 the first failure stops the run, with 2 the third does, and a
            // negative limit tries all rows. Those that failed or were not reached stay pending.
            if (maxErrors >= 0 && errors > maxErrors)
                break;
        }
    }
    return errors;
}

// Makes the current values the new loaded state and drops the deleted rows. Call it once
// applyUpdates has returned 0, because it clears the pending mark of rows whose write failed too.
void Dataset::commitUpdates()
{
    checkBrowseMode();
    for (const RowPtr &r : rows_) {
        r->loaded.clear();
        r->loadedExists = true;
        r->pending = false;
        r->seq = 0;
    }
    deleted_.clear();
    changeSeq_ = 0;
}

// Returns to the rows as loaded or last committed: inserted rows go, changed cells get their
// loaded values and deleted rows come back. The result is built in a separate list that then
// replaces rows_.
void Dataset::cancelUpdates()
{
    if (!active())
        return;
    if (isEditing())
        cancel();
    std::vector<RowPtr> kept;
    for (const RowPtr &r : rows_) {
        if (!r->loadedExists)
            continue;
        r->restore(r->loaded);
        kept.push_back(r);
    }
    // Deleted rows come back where they stood, earliest deletion last.
    for (auto it = deleted_.rbegin(); it != deleted_.rend(); ++it) {
        const RowPtr &r = *it;
        if (!r->loadedExists)
            continue;
        r->deleted = false;
        r->restore(r->loaded);
        // Undoing deletions in reverse makes each stored position right again. From A, B, C,
        // deleting A and then B stores 0 twice; B returns at 0, then A at 0, giving A, B, C. The
        // clamp covers positions beyond a list that has become shorter.
        const int at = std::clamp(r->deletedAt, 0, int(kept.size()));
        kept.insert(kept.begin() + at, r);
    }
    for (const RowPtr &r : kept) {
        r->pending = false;
        r->seq = 0;
    }
    rows_ = std::move(kept);
    deleted_.clear();
    changeSeq_ = 0;
    cur_ = rows_.empty() ? -1 : std::clamp(cur_, 0, int(rows_.size()) - 1);
    bof_ = cur_ <= 0;
    eof_ = rows_.empty();
    KV_NOTIFY(reset());
    KV_NOTIFY(currentChanged(cur_));
    fire(afterScroll, *this);
}

// With cached updates the user's values stay on screen and only the record of what the database
// holds goes back, so the next applyUpdates writes the same work again.
void Dataset::transactionRolledBack(quint64 serial)
{
    if (!active())
        return;
    if (!cachedUpdates_) {
        restoreWrittenAtOnce(serial);
        return;
    }
    auto restore = [serial](const RowPtr &r) {
        if (r->txn != serial)
            return;
        r->inDb = r->txnInDb;
        r->db = r->txnDb;
        r->txn = 0;
        // A deleted row needs writing if the database has it again; another needs it if it is
        // absent there or differs. An insert that was rolled back has inDb false and so becomes
        // pending once more.
        r->pending = r->deleted ? r->inDb : (!r->inDb || !r->db.sameAs(r->values));
    };
    for (const RowPtr &r : rows_)
        restore(r);
    for (const RowPtr &r : deleted_)
        restore(r);
}

// Rows written at once inside a transaction that rolled back show what the
// database holds again: rows inserted in it go, changed rows get their values
// back, deleted rows return where they stood.
void Dataset::restoreWrittenAtOnce(quint64 serial)
{
    // Held by pointer, not position, so the cursor can find its row after others are removed or
    // put back.
    const RowPtr current = cur_ >= 0 ? rows_[size_t(cur_)] : RowPtr();
    bool changed = false;
    auto putBack = [](const RowPtr &r) {
        // The restore must precede the clearing of txnDb, which is its source. inDb can be set to
        // true because both callers pass only rows that were in the database before the
        // transaction.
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
    for (auto it = rows_.begin(); it != rows_.end();) {
        const RowPtr r = *it;
        if (r->txn != serial) {
            ++it;
            continue;
        }
        changed = true;
        if (!r->txnInDb) {
            it = rows_.erase(it);
            continue;
        }
        const bool editingThis = r == current && state_ == DatasetState::Edit;
        // putBack overwrites the cells, so what the user has typed so far is saved first and laid
        // over again below. A later cancel then returns to the database's values, and a post
        // compares against them.
        const std::vector<Variant> typed = r->values.toVector();
        putBack(r);
        if (editingThis) {
            // The edit goes on from the database's values.
            editStart_ = r->values.toVector();
            r->assign(typed);
        }
        ++it;
    }
    for (auto it = deletedInTxn_.rbegin(); it != deletedInTxn_.rend(); ++it) {
        const RowPtr &r = *it;
        // A row both inserted and deleted within the transaction did not exist before it, so it
        // stays out.
        if (r->txn != serial || !r->txnInDb)
            continue;
        changed = true;
        putBack(r);
        const int at = std::clamp(r->deletedAt, 0, int(rows_.size()));
        rows_.insert(rows_.begin() + at, r);
    }
    // putBack has set txn to 0 on the rows just returned; the others of this serial are finished
    // with as well.
    deletedInTxn_.erase(std::remove_if(deletedInTxn_.begin(), deletedInTxn_.end(),
                                       [serial](const RowPtr &r) { return r->txn == serial || r->txn == 0; }),
                        deletedInTxn_.end());
    if (!changed)
        return;
    const auto found = std::find(rows_.begin(), rows_.end(), current);
    // The cursor follows its row to the new position; if that row is gone it keeps the old
    // position, limited to the rows left.
    cur_ = rows_.empty()          ? -1
           : found != rows_.end() ? int(found - rows_.begin())
                                  : std::clamp(cur_, 0, int(rows_.size()) - 1);
    bof_ = cur_ <= 0;
    eof_ = rows_.empty();
    KV_NOTIFY(reset());
    KV_NOTIFY(currentChanged(cur_));
}

// After a commit there is nothing to go back to: snapshots of this serial are dropped, and so are
// the rows kept in case their deletion was undone. Resetting txn also stops Row::set from
// recording further old values in txnDb.
void Dataset::transactionCommitted(quint64 serial)
{
    deletedInTxn_.erase(std::remove_if(deletedInTxn_.begin(), deletedInTxn_.end(),
                                       [serial](const RowPtr &r) { return r->txn == serial; }),
                        deletedInTxn_.end());
    for (const RowPtr &r : rows_)
        if (r->txn == serial) {
            r->txn = 0;
            r->txnDb.clear();
        }
    for (const RowPtr &r : deleted_)
        if (r->txn == serial) {
            r->txn = 0;
            r->txnDb.clear();
        }
}

} // namespace kv
