/*
 * Shows a dataset in a table that can be sorted and filtered: DatasetModel turns records and
 * fields into rows and columns, GridFilterProxy orders and filters them, and GridView displays the
 * result through GridDelegate. Rows are numbered in two ways, by dataset and by view, and
 * datasetRow and viewRow convert between them. The current record travels both ways, with syncing_
 * stopping the echo. Changes in the model queue a column fit for the next event, and sizing_ tells
 * the grid's own resizes from the user's. DbGrid is a variant that selects cells and starts
 * unsorted.
 */
#include "platform/ui/GridView.h"

#include "platform/core/Error.h"
#include "platform/db/Field.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/UiErrors.h"

#include <QApplication>
#include <QHash>
#include <QHeaderView>
#include <QMenu>
#include <QScopedValueRollback>
#include <QResizeEvent>
#include <QShowEvent>
#include <QStyledItemDelegate>
#include <QTimer>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>

namespace kv {

// ---------------------------------------------------------------- DatasetModel

DatasetModel::DatasetModel(QObject *parent) : QAbstractTableModel(parent) {}

// The old connections go first, so the former dataset can no longer reset this model. The pointer
// is swapped inside the reset, so views drop their indexes before they read the new rows. Null is
// accepted and gives zero rows; the column list is kept.
void DatasetModel::setDataset(Dataset *dataset)
{
    for (auto &c : connections_)
        disconnect(c);
    connections_.clear();
    beginResetModel();
    dataset_ = dataset;
    connectDataset();
    endResetModel();
}

void DatasetModel::connectDataset()
{
    if (!dataset_)
        return;
    Dataset *ds = dataset_;
    connections_.push_back(connect(ds, &Dataset::reset, this, &DatasetModel::fullReset));
    // Inserted and removed rows are reported as a full reset, which costs the view its current
    // index; GridView restores it from the dataset's record number afterwards.
    connections_.push_back(connect(ds, &Dataset::rowInserted, this, &DatasetModel::fullReset));
    connections_.push_back(connect(ds, &Dataset::rowRemoved, this, &DatasetModel::fullReset));
    connections_.push_back(connect(ds, &Dataset::fieldChanged, this, &DatasetModel::fieldChanged));
    // One span from the first to the last column covers the whole row. Rows outside the current
    // count, or a model with no columns, have no valid index and are dropped.
    connections_.push_back(connect(ds, &Dataset::rowChanged, this, [this](int row) {
        if (row >= 0 && row < rowCount() && columnCount() > 0)
            emit dataChanged(index(row, 0), index(row, columnCount() - 1));
    }));
    connections_.push_back(connect(ds, &QObject::destroyed, this, &DatasetModel::fullReset));
}

// Nothing changes between begin and end: the pair just makes the proxy and the view discard their
// indexes and read the counts again.
void DatasetModel::fullReset()
{
    beginResetModel();
    endResetModel();
}

void DatasetModel::fieldChanged(int row, int field)
{
    if (row < 0 || row >= rowCount())
        return;
    // The loop goes on after a match, because several columns may show the same field.
    for (int c = 0; c < columnCount(); ++c)
        if (fieldIndex(c) == field)
            emit dataChanged(index(row, c), index(row, c));
}

// fieldCache_ needs no clearing here: fieldIndex rebuilds it when the count differs and checks
// each remembered index by name.
void DatasetModel::setColumns(std::vector<GridColumn> columns)
{
    beginResetModel();
    columns_ = std::move(columns);
    endResetModel();
}

// Columns are appended, so the numbers of existing ones stay valid, and the insert signal spares
// the view a full reset.
int DatasetModel::addColumn(const GridColumn &column)
{
    const int c = int(columns_.size());
    beginInsertColumns({}, c, c);
    columns_.push_back(column);
    endInsertColumns();
    return c;
}

// Case is ignored and the first match wins when two columns share a field; -1 means no column has
// it.
int DatasetModel::columnOf(const QString &fieldName) const
{
    for (size_t i = 0; i < columns_.size(); ++i)
        if (columns_[i].fieldName.compare(fieldName, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

// Gives -1 for a missing or closed dataset, a column out of range or an unknown field name. A
// result of 0 or more therefore also proves that dataset_ can be used, which callers rely on.
int DatasetModel::fieldIndex(int column) const
{
    if (!dataset_ || !dataset_->active() || column < 0 || column >= int(columns_.size()))
        return -1;
    // Remembered per column; checked by name since a reopen may change the fields.
    if (fieldCache_.size() != columns_.size())
        fieldCache_.assign(columns_.size(), -1);
    const QString &name = columns_[size_t(column)].fieldName;
    int &cached = fieldCache_[size_t(column)];
    // Say column 2 remembers field 5. If field 5 has another name after a reopen, the name test
    // fails and the field is looked up again. A miss is kept as -1, so the next call searches once
    // more.
    if (cached >= 0 && cached < dataset_->fieldCount()
        && dataset_->field(cached)->name().compare(name, Qt::CaseInsensitive) == 0)
        return cached;
    Field *f = dataset_->findField(name);
    cached = f ? f->index() : -1;
    return cached;
}

// Anything that can't be resolved reads as null, so sorting, filtering and viewValue may pass -1
// without checking first.
Variant DatasetModel::value(int row, int column) const
{
    const int fi = fieldIndex(column);
    if (fi < 0 || row < 0 || row >= rowCount())
        return Variant::null();
    return dataset_->valueAt(row, fi);
}

// Writes through the current record, so the order is fixed: move to the row, enter edit mode, then
// set the field. An unknown field throws before the dataset is touched.
void DatasetModel::setValue(int row, int column, const Variant &value, bool post)
{
    const int fi = fieldIndex(column);
    if (fi < 0)
        throw Error(QStringLiteral("Field '%1' not found")
                        .arg(column >= 0 && column < int(columns_.size()) ? columns_[size_t(column)].fieldName
                                                                          : QString::number(column)));
    // Skipped when the row is already current, so an edit in progress there simply continues.
    if (dataset_->recNo() != row)
        dataset_->moveTo(row);
    if (!dataset_->isEditing())
        dataset_->edit();
    dataset_->field(fi)->setValue(value);
    // A check box is posted at once even when post is false; other columns stay in edit mode until
    // something posts them.
    if (post || columns_[size_t(column)].checkBox)
        dataset_->post();
}

int DatasetModel::rowCount(const QModelIndex &parent) const
{
    // The table is flat, so a valid parent has no child rows.
    if (parent.isValid() || !dataset_ || !dataset_->active())
        return 0;
    return dataset_->recordCount();
}

int DatasetModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(columns_.size());
}

QVariant DatasetModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const GridColumn &col = columns_[size_t(index.column())];
    const int fi = fieldIndex(index.column());
    if (fi < 0)
        return {};
    const Variant v = dataset_->valueAt(index.row(), fi);
    switch (role) {
    case Qt::DisplayRole:
        if (col.checkBox)
            return {};
        // The column's own displayText takes precedence over the field's formatting.
        return col.displayText ? col.displayText(v) : dataset_->field(fi)->displayText(v);
    // A tooltip appears only where the column's text differs from the field's: a field text
    // "Annual report" shown as "Annual" gets the whole text, an unchanged one gets none.
    case Qt::ToolTipRole: {
        if (col.checkBox || !col.displayText)
            return {};
        const QString whole = dataset_->field(fi)->displayText(v);
        return whole != col.displayText(v) ? QVariant(whole) : QVariant();
    }
    // Columns without a check box are edited as strings, so the delegate opens a text editor for
    // numbers and dates too; null becomes an empty string.
    case Qt::EditRole: return col.checkBox ? v.toQVariant() : QVariant(v.isNullOrEmpty() ? QString() : v.toString());
    case Qt::CheckStateRole:
        // A value that doesn't match checkedValue shows as unchecked even if it isn't
        // uncheckedValue either; there is no third state.
        if (col.checkBox)
            return sameValue(v, col.checkedValue) ? Qt::Checked : Qt::Unchecked;
        return {};
    case Qt::TextAlignmentRole: {
        const FieldType t = dataset_->field(fi)->dataType();
        if (t == FieldType::Integer || t == FieldType::Int64 || t == FieldType::Float || t == FieldType::Currency)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        if (col.checkBox)
            return int(Qt::AlignCenter);
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    }
    default: return {};
    }
}

bool DatasetModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // The same flags that the view sees decide here, so a read-only grid, column, dataset or field
    // also refuses direct calls.
    if (!index.isValid() || !(flags(index) & (Qt::ItemIsEditable | Qt::ItemIsUserCheckable)))
        return false;
    const GridColumn &col = columns_[size_t(index.column())];
    Variant v;
    if (col.checkBox) {
        if (role != Qt::CheckStateRole)
            return false;
        v = Qt::CheckState(value.toInt()) == Qt::Checked ? col.checkedValue : col.uncheckedValue;
    } else if (role == Qt::EditRole) {
        // Clearing the text of a cell stores null, not an empty string.
        v = value.isNull() || value.toString().isEmpty() ? Variant::null() : Variant::fromQVariant(value);
    } else {
        return false;
    }
    const int row = index.row();
    const int column = index.column();
    return runGuarded([&] {
        // Check box values, nulls and values that aren't text are stored as they are. post is
        // false, so typed data stays pending in the record, while setValue still posts a check
        // box.
        if (col.checkBox || v.isNullOrEmpty() || !v.isText()) {
            setValue(row, column, v, false);
        } else {
            // Typed text goes through the field's own conversion.
            if (dataset_->recNo() != row)
                dataset_->moveTo(row);
            if (!dataset_->isEditing())
                dataset_->edit();
            dataset_->field(fieldIndex(column))->setAsString(v.toString());
        }
    });
}

QVariant DatasetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= int(columns_.size()))
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole)
        return columns_[size_t(section)].caption;
    // Other roles stay empty, which leaves font and alignment to the header's defaults.
    return {};
}

Qt::ItemFlags DatasetModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const GridColumn &col = columns_[size_t(index.column())];
    const int fi = fieldIndex(index.column());
    // fi >= 0 must stand before the dataset_ tests: it is false when there is no open dataset, and
    // the short circuit then avoids the dereference.
    const bool writable =
        !readOnly_ && !col.readOnly && fi >= 0 && !dataset_->readOnly() && !dataset_->field(fi)->readOnly();
    if (writable)
        f |= col.checkBox ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable;
    return f;
}

// ---------------------------------------------------------------- GridFilterProxy

GridFilterProxy::GridFilterProxy(QObject *parent) : QSortFilterProxyModel(parent)
{
    // Rows are sorted and filtered again when source data changes, so an edit can move its row or
    // make it vanish from the view.
    setDynamicSortFilter(true);
}

// A column has one filter at a time: a list replaces a test and the other way round. An empty list
// matches no text, so it hides every row; use clearColumnFilter to show them again.
void GridFilterProxy::setColumnFilter(int column, const QStringList &displayValues)
{
    tests_.erase(column);
    lists_[column] = displayValues;
    invalidateFilter();
}

void GridFilterProxy::setColumnFilter(int column, Predicate test)
{
    lists_.erase(column);
    tests_[column] = std::move(test);
    invalidateFilter();
}

void GridFilterProxy::clearColumnFilter(int column)
{
    lists_.erase(column);
    tests_.erase(column);
    invalidateFilter();
}

void GridFilterProxy::clearFilter()
{
    lists_.clear();
    tests_.clear();
    invalidateFilter();
}

// A row must pass the filters of all columns. Lists compare the displayed text, while tests get
// the typed value. With the list "Paid" on one column and a test for amounts above 100 on another,
// a paid row of 80 is rejected by the test.
bool GridFilterProxy::filterAcceptsRow(int sourceRow, const QModelIndex &) const
{
    auto *m = qobject_cast<DatasetModel *>(sourceModel());
    if (!m)
        return true;
    for (const auto &[column, values] : lists_)
        if (!values.contains(m->data(m->index(sourceRow, column), Qt::DisplayRole).toString()))
            return false;
    for (const auto &[column, test] : tests_)
        if (!test(m->value(sourceRow, column)))
            return false;
    return true;
}

bool GridFilterProxy::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    auto *m = qobject_cast<DatasetModel *>(sourceModel());
    if (!m)
        return QSortFilterProxyModel::lessThan(left, right);
    const Variant a = m->value(left.row(), left.column());
    const Variant b = m->value(right.row(), right.column());
    // Empty values sort before all others in ascending order. Two empty ones are equal, so the
    // result is false both ways, as a consistent sort order requires.
    if (a.isNullOrEmpty() || b.isNullOrEmpty())
        return a.isNullOrEmpty() && !b.isNullOrEmpty();
    // Typed comparison puts 9 before 10, where text would put "10" first. If a conversion throws,
    // or the two types differ, the values are compared as text below.
    try {
        if (a.isDate() && b.isDate())
            return a.toDateValue() < b.toDateValue();
        if (a.isNumeric() && b.isNumeric())
            return a.toDouble() < b.toDouble();
    } catch (const Error &) {
    }
    return a.toString().compare(b.toString(), Qt::CaseInsensitive) < 0;
}

// ---------------------------------------------------------------- delegate

namespace {

// Applies the grid's onCustomDrawCell styling to each cell, and during a fit answers size requests
// from a cache.
class GridDelegate : public QStyledItemDelegate {
public:
    GridDelegate(GridView *view) : QStyledItemDelegate(view), view_(view) {}

    // While the columns are fitted: the size of each text in each face, so a
    // text repeated down a column is laid out once.
    bool fitting = false;
    // Mutable because sizeHint is const. fitColumns empties it after each column it measures.
    mutable QHash<QString, QSize> widths;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        if (!fitting)
            return QStyledItemDelegate::sizeHint(option, index);
        // A size given by the model wins over measuring, as in the base class.
        const QVariant given = index.data(Qt::SizeHintRole);
        if (given.isValid())
            return qvariant_cast<QSize>(given);
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        // The key joins what can change the size within a column. Bold text "Total" with features
        // 8 and check state 0 gives "8|0|bn|Total". The text comes last, so a bar inside it can't
        // be taken for a separator.
        const QString key = QString::number(int(opt.features)) + QLatin1Char('|') + QString::number(opt.checkState)
                            + QLatin1Char('|') + (opt.font.bold() ? QLatin1Char('b') : QLatin1Char('n'))
                            + (opt.font.italic() ? QLatin1Char('i') : QLatin1Char('n')) + QLatin1Char('|') + opt.text;
        const auto found = widths.constFind(key);
        if (found != widths.constEnd())
            return *found;
        const QWidget *widget = option.widget;
        const QStyle *style = widget ? widget->style() : QApplication::style();
        const QSize size = style->sizeFromContents(QStyle::CT_ItemViewItem, &opt, QSize(), widget);
        widths.insert(key, size);
        return size;
    }

protected:
    // Used for both painting and measuring, so a cell drawn bold is also measured bold.
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        if (!view_->onCustomDrawCell)
            return;
        CellInfo info;
        // The index belongs to the proxy; the callback gets the dataset row, which sorting and
        // filtering don't change.
        info.row = view_->datasetRow(index.row());
        info.column = index.column();
        info.selected = option->state & QStyle::State_Selected;
        info.value = view_->datasetModel()->value(info.row, info.column);
        CellStyle style;
        view_->onCustomDrawCell(info, style);
        // Both palette roles are set so that the colour also holds while the row is selected.
        if (style.text.isValid()) {
            option->palette.setColor(QPalette::Text, style.text);
            option->palette.setColor(QPalette::HighlightedText, style.text);
        }
        if (style.background.isValid())
            option->backgroundBrush = style.background;
        if (style.bold)
            option->font.setBold(true);
    }

private:
    GridView *view_;
};

} // namespace

// ---------------------------------------------------------------- GridView

namespace {

// Fits a grid again (at the next event) when its width changes: the room a
// cut text may take is the grid's.
class FitOnResize : public QObject {
public:
    // Watches the viewport, since its width is the room fitColumns shares out. The view is the
    // parent and deletes this object.
    explicit FitOnResize(GridView *view) : QObject(view), view_(view) { view->viewport()->installEventFilter(this); }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Resize) {
            auto *resize = static_cast<QResizeEvent *>(event);
            // Height changes don't affect the fit, and pending_ merges a burst of resizes into one
            // fit.
            if (resize->size().width() != resize->oldSize().width() && !pending_) {
                pending_ = true;
                QTimer::singleShot(0, this, [this] {
                    pending_ = false;
                    view_->fitColumns();
                });
            }
        }
        // The event is only observed; the viewport must still handle it.
        return false;
    }

private:
    GridView *view_;
    bool pending_ = false;
};

} // namespace

GridView::GridView(QWidget *parent, const QString &name)
    : QTableView(parent), model_(new DatasetModel(this)), proxy_(new GridFilterProxy(this))
{
    setObjectName(name);
    proxy_->setSourceModel(model_);
    setModel(proxy_);
    setItemDelegate(new GridDelegate(this));
    // Owned by the grid through its parent, so no pointer is kept.
    new FitOnResize(this);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(horizontalHeader(), &QWidget::customContextMenuRequested, this, &GridView::headerMenu);
    // Connected after setModel, so it runs once the view has handled the reset itself. The columns
    // may be different now, so visibility and fixed widths are applied again before the current
    // cell is restored.
    connect(proxy_, &QAbstractItemModel::modelReset, this, [this] {
        applyColumnVisibility();
        syncFromDataset();
    });
    connect(proxy_, &QAbstractItemModel::layoutChanged, this, &GridView::syncFromDataset);
    // Rows that arrive after the open (a list filled row by row, a filter that
    // lets other rows through) are fitted too.
    connect(proxy_, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex &, int first, int) {
        // Only the first kFitRows view rows are measured, so rows further down can't change a
        // width.
        if (first < kFitRows)
            scheduleFit();
    });
    connect(proxy_, &QAbstractItemModel::rowsRemoved, this, [this](const QModelIndex &, int first, int) {
        if (first < kFitRows)
            scheduleFit();
    });
    connect(proxy_, &QAbstractItemModel::layoutChanged, this, &GridView::scheduleFit);
    connect(proxy_, &QAbstractItemModel::modelReset, this, &GridView::scheduleFit);
    connect(proxy_, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex &topLeft) {
        if (topLeft.row() < kFitRows)
            scheduleFit();
    });
    connect(proxy_, &QAbstractItemModel::columnsInserted, this,
            [this](const QModelIndex &, int first, int last) { applyColumnVisibility(first, last); });
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int logical, int, int size) {
        // A resize while sizing_ is off counts as the user's, and fitColumns then leaves that
        // column alone. Hiding a column reports size 0 and must not count.
        if (!sizing_ && size > 0)
            userSized_.insert(logical);
    });
    setUserSorting(true);
}

void GridView::setDataset(Dataset *dataset)
{
    // Only the dataset's connections to this view are cut; the model drops its own in setDataset.
    if (Dataset *old = model_->dataset())
        disconnect(old, nullptr, this, nullptr);
    // The model connects to the dataset before the view does, so on a reset its rows are already
    // renewed when the handlers below run.
    model_->setDataset(dataset);
    if (dataset) {
        connect(dataset, &Dataset::currentChanged, this, &GridView::syncFromDataset);
        // Fields without a column get a hidden one each time the dataset resets. Connected before
        // the fit below, so the fit sees the complete column list.
        connect(dataset, &Dataset::reset, this, [this] {
            if (!autoHidden_ || !model_->dataset() || !model_->dataset()->active())
                return;
            Dataset *ds = model_->dataset();
            for (int i = 0; i < ds->fieldCount(); ++i)
                if (model_->columnOf(ds->field(i)->name()) < 0)
                    addColumn(ds->field(i)->name(), ds->field(i)->displayLabel(), false);
        });
        connect(dataset, &Dataset::reset, this, [this] {
            // Fits at once; this also clears fitPending_, so the fit queued by the model reset
            // finds nothing left to do.
            if (model_->dataset() && model_->dataset()->active())
                fitColumns();
        });
    }
    syncFromDataset();
}

// Merges requests: a hundred calls within one event lead to a single fit. The timer tests
// fitPending_ again because a direct fitColumns may have run in the meantime.
void GridView::scheduleFit()
{
    if (fitPending_)
        return;
    fitPending_ = true;
    QTimer::singleShot(0, this, [this] {
        if (fitPending_)
            fitColumns();
    });
}

void GridView::showEvent(QShowEvent *event)
{
    // A waiting fit is done before the grid appears, so the columns don't visibly jump after the
    // first paint.
    if (fitPending_)
        fitColumns();
    QTableView::showEvent(event);
}

void GridView::changeEvent(QEvent *event)
{
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        scheduleFit();
}

// Works in two passes. The first gives each automatic column the width of its caption or contents,
// with contents capped; the second hands the room left in the viewport to columns whose texts were
// cut. Hidden columns, fixed widths and columns sized by the user are left alone.
void GridView::fitColumns()
{
    fitPending_ = false;
    // Marks the resizes below as the grid's own, or each fitted column would be recorded in
    // userSized_ and never fitted again.
    const QScopedValueRollback<bool> own(sizing_, true);
    const int cap = fontMetrics().averageCharWidth() * kMaxFitChars;
    // Texts cut at the cap may take the room the grid has left: measured up to it.
    const int room = viewport()->width();
    // Never below the cap, so a grid that is still very narrow gets its normal widths.
    const int limit = std::max(cap, room);
    std::vector<std::pair<int, int>> cut; // column, width its texts want
    const int rows = std::min(proxy_->rowCount(), kFitRows);
    // The same text in the same face is as wide in every row: measured once.
    auto *delegate = dynamic_cast<GridDelegate *>(itemDelegate());
    GridDelegate unused(this);
    // With a foreign delegate the spare object takes the fitting flag and the cache calls, so the
    // code below needs no separate branch.
    GridDelegate &sizes = delegate ? *delegate : unused;
    const QScopedValueRollback<bool> measuring(sizes.fitting, true);
    for (int c = 0; c < model_->columnCount(); ++c) {
        const GridColumn &col = model_->columns()[size_t(c)];
        if (!col.visible || col.width > 0 || userSized_.count(c))
            continue;
        const int caption = horizontalHeader()->sectionSizeHint(c);
        int contents = 0;
        // With the grid's own delegate, a text the column showed in a row above in the same face is as wide
        // again: it is not measured twice.
        const bool byText = !col.checkBox && delegate && !itemDelegateForColumn(c);
        std::set<std::pair<QString, int>> measured;
        // A small ring of recent values, tested first because a hit saves fetching and formatting
        // the text.
        std::array<std::pair<Variant, bool>, 4> lastValues;
        size_t lastCount = 0;
        // Stops once the contents reach the limit, as no column is given more than that for its
        // texts.
        for (int r = 0; r < rows && contents + 2 < limit; ++r) {
            const QModelIndex index = proxy_->index(r, c);
            if (col.checkBox && contents > 0)
                break; // every check box is as wide
            if (byText) {
                const int row = datasetRow(r);
                const Variant value = model_->value(row, c);
                CellStyle style;
                // The callback is asked for the face only: bold changes a text's width, colours
                // don't.
                if (onCustomDrawCell) {
                    CellInfo info;
                    info.row = row;
                    info.column = c;
                    info.value = value;
                    onCustomDrawCell(info, style);
                }
                // The value of one of the rows just above, in the same face, shows the same text.
                const auto sameValue = [&](const std::pair<Variant, bool> &e) {
                    // Type and sign are compared too, since equal values can print differently:
                    // 0.0 equals -0.0 but may show a minus sign.
                    return e.second == style.bold && e.first.type() == value.type() && e.first == value
                           && (!e.first.isNumeric()
                               || std::signbit(e.first.toDouble()) == std::signbit(value.toDouble()));
                };
                // The smaller of count and size keeps slots that aren't filled yet out of the
                // search.
                if (std::any_of(lastValues.begin(), lastValues.begin() + std::min(lastCount, lastValues.size()),
                                sameValue))
                    continue;
                // The fifth value has lastCount 4, and 4 % 4 is 0, so it overwrites the oldest
                // slot.
                lastValues[lastCount++ % lastValues.size()] = {value, style.bold};
                const QVariant shown = proxy_->data(index, Qt::DisplayRole);
                // Packs bold, valid and null into bits: a bold, filled text gives 3, an invalid
                // value gives 4. Invalid and empty values both turn into an empty string but may
                // be laid out differently, so they are kept apart.
                const int face = (style.bold ? 1 : 0) | (shown.isValid() ? 2 : 0) | (shown.isNull() ? 4 : 0);
                if (!measured.emplace(shown.toString(), face).second)
                    continue;
            }
            contents = std::max(contents, sizeHintForIndex(index).width());
        }
        // Keeps the cache from growing over the whole grid and from outliving this fit.
        sizes.widths.clear();
        // The cap limits contents, never the caption. With a cap of 300 and contents of 400, a
        // caption of 120 gives 300 and marks the column as cut, while a caption of 350 gives 350.
        const int width = std::max(caption, std::min(contents + 2, cap));
        setColumnWidth(c, width);
        if (contents + 2 > width)
            cut.emplace_back(c, std::min(contents + 2, limit));
    }
    // Texts cut at the cap take the room left in the grid (left to right), never
    // more: no column is pushed out of sight for them.
    int spare = room;
    // Every shown column counts here, also those with a fixed or user-set width.
    for (int c = 0; c < model_->columnCount(); ++c)
        if (!isColumnHidden(c))
            spare -= columnWidth(c);
    // In a viewport of 800, columns of 300 and 100 leave 400 spare. If the first wants 500 it
    // takes 200 and 200 remain for the next cut column. When nothing is spare, the rest stay cut.
    for (const auto &[c, want] : cut) {
        if (spare <= 0)
            break;
        const int extra = std::min(want - columnWidth(c), spare);
        setColumnWidth(c, columnWidth(c) + extra);
        spare -= extra;
    }
}

int GridView::addColumn(const QString &fieldName, const QString &caption, bool visible, const QString &name)
{
    GridColumn c;
    // Without a name the column is called after the grid and field: grid "grid" and field "Code"
    // give "gridCode".
    c.name = name.isEmpty() ? objectName() + fieldName : name;
    c.fieldName = fieldName;
    c.caption = caption;
    c.visible = visible;
    return insertColumn(c);
}

int GridView::addCheckColumn(const QString &fieldName, const QString &caption, const Variant &checked,
                             const Variant &unchecked, const QString &name)
{
    GridColumn c;
    c.name = name.isEmpty() ? objectName() + fieldName : name;
    c.fieldName = fieldName;
    c.caption = caption;
    c.checkBox = true;
    c.checkedValue = checked;
    c.uncheckedValue = unchecked;
    // Check box cells have no display text, so the header menu would offer just one blank value.
    c.filterable = false;
    return insertColumn(c);
}

int GridView::insertColumn(const GridColumn &column)
{
    // Set while the insert signals reach the view, so that updateGeometries puts off its work.
    const QScopedValueRollback<bool> adding(addingColumn_, true);
    return model_->addColumn(column);
}

void GridView::updateGeometries()
{
    if (addingColumn_) {
        // Measuring every caption again for each column added made a grid of
        // n columns cost n^2 caption layouts.
        scheduleDelayedItemsLayout();
        return;
    }
    QTableView::updateGeometries();
}

// Acts at once on an open dataset; later openings are handled by the reset handler in setDataset.
// Switching it off keeps the hidden columns already added.
void GridView::setHiddenColumnsForOtherFields(bool on)
{
    autoHidden_ = on;
    Dataset *ds = model_->dataset();
    if (on && ds && ds->active())
        for (int i = 0; i < ds->fieldCount(); ++i)
            if (model_->columnOf(ds->field(i)->name()) < 0)
                addColumn(ds->field(i)->name(), ds->field(i)->displayLabel(), false);
}

void GridView::setColumnVisible(int column, bool visible)
{
    if (column < 0 || column >= model_->columnCount())
        return;
    // Hiding and showing resize the section, which must not be taken for a user's choice.
    const QScopedValueRollback<bool> own(sizing_, true);
    // Read before the flag changes. Only a newly shown column needs a fit, because fits skip
    // hidden ones.
    const bool shown = visible && !model_->column(column).visible;
    model_->column(column).visible = visible;
    setColumnHidden(column, !visible);
    if (shown)
        scheduleFit();
}

bool GridView::isColumnVisible(int column) const
{
    return column >= 0 && column < model_->columnCount() && model_->columns()[size_t(column)].visible;
}

void GridView::applyColumnVisibility(int first, int last)
{
    const QScopedValueRollback<bool> own(sizing_, true);
    // A negative last means up to the end, and other values are inclusive: 3 and 3 treat column 3
    // alone.
    const int end = last < 0 ? model_->columnCount() : std::min(last + 1, model_->columnCount());
    for (int c = std::max(first, 0); c < end; ++c) {
        const GridColumn &col = model_->columns()[size_t(c)];
        setColumnHidden(c, !col.visible);
        // Width 0 means automatic and is left to fitColumns.
        if (col.width > 0)
            setColumnWidth(c, col.width);
    }
}

// Follows the order on screen but returns model column numbers: with header order 2, 0, 1 and
// column 0 hidden, the result is 2, 1.
std::vector<int> GridView::visibleColumns() const
{
    std::vector<int> out;
    const QHeaderView *h = horizontalHeader();
    for (int visual = 0; visual < h->count(); ++visual) {
        const int logical = h->logicalIndex(visual);
        if (logical >= 0 && isColumnVisible(logical))
            out.push_back(logical);
    }
    return out;
}

void GridView::setUserSorting(bool on)
{
    setSortingEnabled(on);
    // Enabling sorting makes Qt sort by the header's current indicator at once; clearing it brings
    // back the dataset's order.
    if (on)
        clearSort();
}

void GridView::clearSort()
{
    horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    // Column -1 makes the proxy return to source order; the indicator alone would only remove the
    // arrow.
    proxy_->sort(-1);
}

std::vector<int> GridView::viewRows() const
{
    std::vector<int> out;
    const int n = proxy_->rowCount();
    out.reserve(size_t(n));
    for (int r = 0; r < n; ++r)
        out.push_back(datasetRow(r));
    return out;
}

int GridView::viewRowCount() const
{
    return proxy_->rowCount();
}

// Gives -1 outside the view. Column 0 serves for the mapping, since any cell of a row leads to the
// same source row.
int GridView::datasetRow(int viewRow) const
{
    if (viewRow < 0 || viewRow >= proxy_->rowCount())
        return -1;
    return proxy_->mapToSource(proxy_->index(viewRow, 0)).row();
}

// Gives -1 for a row outside the dataset and for one the filter hides, whose mapped index is
// invalid. At least one column is needed to build an index.
int GridView::viewRow(int datasetRow) const
{
    if (datasetRow < 0 || datasetRow >= model_->rowCount() || model_->columnCount() == 0)
        return -1;
    return proxy_->mapFromSource(model_->index(datasetRow, 0)).row();
}

void GridView::focusViewRow(int viewRow)
{
    const int row = datasetRow(viewRow);
    if (row < 0 || !dataset())
        return;
    // Moves the dataset rather than the selection, which follows through currentChanged and
    // syncFromDataset.
    dataset()->moveTo(row);
}

void GridView::setViewValue(int viewRow, const QString &fieldName, const Variant &value, bool post)
{
    const int row = datasetRow(viewRow);
    const int column = columnOf(fieldName);
    // A row outside the view is ignored before the field is checked, so an unknown field throws
    // only for an existing row.
    if (row < 0)
        return;
    if (column < 0)
        throw Error(QStringLiteral("Field '%1' not found").arg(fieldName));
    model_->setValue(row, column, value, post);
}

Variant GridView::viewValue(int viewRow, const QString &fieldName) const
{
    return model_->value(datasetRow(viewRow), columnOf(fieldName));
}

void GridView::forEachViewRow(const std::function<void(int viewRow)> &fn)
{
    // The order is taken once: changes made on the way may re-sort the view.
    const std::vector<int> rows = viewRows();
    // The saved numbers are dataset rows, so fn must not insert or delete records. With rows 4, 1,
    // 3, if handling 4 makes the filter hide 1, viewRow gives -1 for it and fn goes on with 3. The
    // dataset stands on the record before fn is called.
    for (size_t i = 0; i < rows.size(); ++i) {
        if (dataset())
            dataset()->moveTo(rows[i]);
        const int now = viewRow(rows[i]);
        if (now >= 0)
            fn(now);
    }
}

// Copies what the view shows, in its row and column order, with typed values rather than display
// texts. A column whose field isn't found keeps an empty format and null values.
GridTable GridView::table() const
{
    GridTable t;
    const std::vector<int> cols = visibleColumns();
    const QFontMetrics fm(font());
    // At least 1, as it divides the column widths below: 140 pixels at 7 per character give 20.
    const int charWidth = std::max(1, fm.averageCharWidth());
    Dataset *ds = dataset();
    for (int c : cols) {
        const GridColumn &col = model_->columns()[size_t(c)];
        GridTable::Column tc;
        tc.caption = col.caption;
        tc.fieldName = col.fieldName;
        const int fi = model_->fieldIndex(c);
        if (fi >= 0)
            tc.displayFormat = ds->field(fi)->displayFormat();
        tc.checkBox = col.checkBox;
        tc.widthChars = columnWidth(c) / charWidth;
        t.columns.push_back(tc);
    }
    for (int row : viewRows()) {
        std::vector<Variant> values;
        values.reserve(cols.size());
        for (int c : cols)
            values.push_back(model_->value(row, c));
        t.rows.push_back(std::move(values));
    }
    return t;
}

void GridView::setReadOnly(bool ro)
{
    // The model refuses writes and check box clicks, while the triggers keep editors from opening;
    // both are switched together.
    model_->setReadOnly(ro);
    setEditTriggers(ro ? QAbstractItemView::NoEditTriggers
                       : QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                             | QAbstractItemView::AnyKeyPressed);
}

void GridView::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTableView::currentChanged(current, previous);
    // syncing_ is on when the selection is merely following the dataset, which must not be moved
    // again.
    if (syncing_ || !current.isValid() || !dataset() || !dataset()->active())
        return;
    const int row = datasetRow(current.row());
    if (row < 0 || row == dataset()->recNo())
        return;
    // moveTo signals the new record back to syncFromDataset, which has to ignore it here.
    syncing_ = true;
    runGuarded([&] { dataset()->moveTo(row); });
    // Must be off before the check below, or syncFromDataset would return without putting the
    // selection back on the dataset's record.
    syncing_ = false;
    if (dataset()->recNo() != row)
        syncFromDataset(); // the move was refused
}

void GridView::syncFromDataset()
{
    if (syncing_ || !dataset() || !dataset()->active())
        return;
    const int vr = viewRow(dataset()->recNo());
    // When a filter hides the current record, the selection stays where it is and the dataset
    // doesn't move.
    if (vr < 0)
        return;
    syncing_ = true;
    int column = currentIndex().isValid() ? currentIndex().column() : -1;
    // The user's column is kept across record moves; the first visible one is used only if there
    // is none or it is hidden.
    if (column < 0 || !isColumnVisible(column)) {
        const auto vis = visibleColumns();
        column = vis.empty() ? 0 : vis.front();
    }
    setCurrentIndex(proxy_->index(vr, column));
    syncing_ = false;
}

void GridView::headerMenu(const QPoint &pos)
{
    const int column = horizontalHeader()->logicalIndexAt(pos);
    if (!userFiltering_ || column < 0 || !model_->columns()[size_t(column)].filterable)
        return;
    std::set<QString> values;
    // Values come from the model, not the proxy, so those hidden by a present filter are still
    // offered. The set removes duplicates and sorts them.
    for (int r = 0; r < model_->rowCount(); ++r)
        values.insert(model_->data(model_->index(r, column), Qt::DisplayRole).toString());
    QMenu menu(this);
    QAction *all = menu.addAction(QStringLiteral("(Todos)"));
    menu.addSeparator();
    std::vector<QAction *> items;
    for (const QString &v : values) {
        QAction *a = menu.addAction(v.isEmpty() ? QStringLiteral("(Vazios)") : v);
        a->setCheckable(true);
        // The data keeps the real text, because an empty value shows a label that no cell
        // contains.
        a->setData(v);
        items.push_back(a);
    }
    QAction *chosen = menu.exec(horizontalHeader()->mapToGlobal(pos));
    if (!chosen)
        return;
    if (chosen == all) {
        // Lifts this column's filter only; filters on other columns stay.
        proxy_->clearColumnFilter(column);
        return;
    }
    proxy_->setColumnFilter(column, QStringList{chosen->data().toString()});
}

// ---------------------------------------------------------------- DbGrid

DbGrid::DbGrid(QWidget *parent, const QString &name) : GridView(parent, name)
{
    // Selecting single cells lets the current column be tracked, and without sorting the rows keep
    // the dataset's order.
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setUserSorting(false);
}

int DbGrid::selectedColumn() const
{
    return currentIndex().isValid() ? currentIndex().column() : -1;
}

void DbGrid::setSelectedColumn(int column)
{
    // Keeps the current row, else takes the dataset's record, else row 0, so a column can be
    // selected before any cell is current.
    int row = currentIndex().isValid() ? currentIndex().row() : (dataset() ? viewRow(dataset()->recNo()) : -1);
    if (row < 0)
        row = 0;
    setCurrentIndex(model()->index(row, column));
}

void DbGrid::moveColumnOnEnter()
{
    const std::vector<int> cols = visibleColumns();
    if (cols.empty())
        return;
    const auto it = std::find(cols.begin(), cols.end(), selectedColumn());
    // Wraps around: with visible columns 0, 2, 5, Enter goes from 2 to 5 and from 5 to 0. A hidden
    // or missing selection starts at the first. The row doesn't change.
    const int next = (it == cols.end() || std::next(it) == cols.end()) ? cols.front() : *std::next(it);
    setSelectedColumn(next);
}

} // namespace kv
