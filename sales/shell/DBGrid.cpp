/*
 * Shows a dataset in a table view and keeps the view's current cell and the dataset's cursor on
 * the same record. The model takes its row and column counts from the dataset, renews them on the
 * dataset's signals and fetches cell texts on demand. The cursor link runs both ways: followCursor
 * moves the cell, and a change of the current cell calls moveTo, with m_syncing keeping the first
 * from triggering the second. Columns and fields share one index, which the visibility and
 * title-click methods rely on.
 */
#include "sales/shell/DBGrid.h"

#include <QHeaderView>
#include <QMouseEvent>

namespace sales {

DatasetModel::DatasetModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

void DatasetModel::setDataset(kv::Dataset *dataset)
{
    // Drops every connection from the old dataset to this model, the lambdas included, since they
    // were connected with this as context.
    if (m_dataset)
        disconnect(m_dataset, nullptr, this, nullptr);
    m_dataset = dataset;
    if (dataset) {
        connect(dataset, &kv::Dataset::reset, this, &DatasetModel::refresh);
        connect(dataset, &kv::Dataset::rowInserted, this, &DatasetModel::refresh);
        connect(dataset, &kv::Dataset::rowRemoved, this, &DatasetModel::refresh);
        connect(dataset, &kv::Dataset::stateChanged, this, &DatasetModel::refresh);
        connect(dataset, &kv::Dataset::rowChanged, this, [this](int row) {
            emit dataChanged(index(row, 0), index(row, m_columns - 1));
        });
        connect(dataset, &kv::Dataset::fieldChanged, this, [this](int row, int column) {
            emit dataChanged(index(row, column), index(row, column));
        });
    }
    // Runs for a null dataset too, which empties the table.
    refresh();
}

void DatasetModel::refresh()
{
    const int rows = m_dataset && m_dataset->active() ? m_dataset->recordCount() : 0;
    const int columns = m_dataset && m_dataset->active() ? m_dataset->fieldCount() : 0;
    // With an unchanged shape the cells are only repainted, because a model reset would drop the
    // view's current cell and selection. For 10 rows and 4 columns the range is (0, 0) to (9, 3).
    if (rows == m_rows && columns == m_columns) {
        if (rows > 0 && columns > 0)
            emit dataChanged(index(0, 0), index(rows - 1, columns - 1));
        return;
    }
    // The counts may change only between these two calls, or the view would work with stale
    // indexes.
    beginResetModel();
    m_rows = rows;
    m_columns = columns;
    endResetModel();
}

int DatasetModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

int DatasetModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_columns;
}

QVariant DatasetModel::data(const QModelIndex &index, int role) const
{
    // Checked against the dataset itself, as m_rows and m_columns lag behind it until refresh has
    // run.
    if (!m_dataset || role != Qt::DisplayRole || index.row() >= m_dataset->recordCount()
        || index.column() >= m_dataset->fieldCount())
        return {};
    const kv::Field *f = m_dataset->field(index.column());
    return f->displayText(m_dataset->valueAt(index.row(), index.column()));
}

QVariant DatasetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || !m_dataset || section >= m_dataset->fieldCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    return m_dataset->field(section)->displayLabel();
}

DBGrid::DBGrid(QWidget *parent, const QString &name)
    : QTableView(parent)
    , m_model(new DatasetModel(this))
{
    setObjectName(name);
    // Must come before the connection to selectionModel() below, since setModel installs a new
    // selection model.
    setModel(m_model);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(false);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int section) {
        if (kv::Field *f = columnField(section))
            emit titleClicked(f);
    });
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex &current) {
        kv::Dataset *d = dataset();
        // Leaves the dataset alone when followCursor made the change or only the column changed,
        // as the row then equals recNo.
        if (m_syncing || !d || !current.isValid() || !d->active() || current.row() == d->recNo())
            return;
        d->moveTo(current.row());
    });
}

void DBGrid::setDataset(kv::Dataset *dataset)
{
    if (kv::Dataset *old = m_model->dataset())
        disconnect(old, nullptr, this, nullptr);
    // The model connects to the dataset before the grid does, so on a reset it has its new counts
    // when followCursor asks for an index.
    m_model->setDataset(dataset);
    if (dataset) {
        connect(dataset, &kv::Dataset::currentChanged, this, &DBGrid::followCursor);
        connect(dataset, &kv::Dataset::reset, this, &DBGrid::followCursor);
    }
    followCursor();
}

void DBGrid::followCursor()
{
    kv::Dataset *d = dataset();
    if (!d || !d->active() || d->recNo() < 0)
        return;
    m_syncing = true;
    int column = currentIndex().isValid() ? currentIndex().column() : 0;
    // Keeps the current column, or the next visible one to its right: with columns 0 and 1 hidden
    // and no current cell, column 2 is taken. With none left it falls back to column 0.
    while (column < m_model->columnCount() && isColumnHidden(column))
        ++column;
    setCurrentIndex(m_model->index(d->recNo(), column < m_model->columnCount() ? column : 0));
    m_syncing = false;
}

void DBGrid::setReadOnly(bool readOnly)
{
    m_readOnly = readOnly;
}

kv::Field *DBGrid::columnField(int column) const
{
    kv::Dataset *d = dataset();
    return d && column >= 0 && column < d->fieldCount() ? d->field(column) : nullptr;
}

void DBGrid::setFieldVisible(const QString &fieldName, bool visible)
{
    kv::Dataset *d = dataset();
    if (!d)
        return;
    if (kv::Field *f = d->findField(fieldName))
        setColumnHidden(f->index(), !visible);
}

bool DBGrid::isFieldVisible(const QString &fieldName) const
{
    kv::Dataset *d = dataset();
    kv::Field *f = d ? d->findField(fieldName) : nullptr;
    // An unknown field or a missing dataset counts as not visible.
    return f && !isColumnHidden(f->index());
}

void DBGrid::moveColumnOnEnter()
{
    const int columns = m_model->columnCount();
    if (columns == 0)
        return;
    const QModelIndex cur = currentIndex();
    // Starting from -1 makes the first step land on column 0 when there is no current cell.
    int column = cur.isValid() ? cur.column() : -1;
    for (int step = 0; step < columns; ++step) {
        // With 4 columns and column 3 hidden, Enter in column 2 passes 3 and wraps to 0. The loop
        // takes at most one full round, so it ends even when all are hidden.
        column = (column + 1) % columns;
        if (!isColumnHidden(column))
            break;
    }
    setCurrentIndex(m_model->index(cur.isValid() ? cur.row() : 0, column));
}

void DBGrid::mouseDoubleClickEvent(QMouseEvent *event)
{
    QTableView::mouseDoubleClickEvent(event);
    emit gridDoubleClicked();
}

} // namespace sales
