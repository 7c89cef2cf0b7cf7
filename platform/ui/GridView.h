#pragma once
// Grid views over a dataset: columns bound to fields (visible or hidden, with
// captions), a check-box column that posts at once, filtering and sorting by
// the user, a cell-colour hook, and walking the rows in the order the view
// shows them. DbGrid is the plain data grid whose selected column Enter moves.

#include "platform/core/Variant.h"
#include "platform/db/Dataset.h"
#include "platform/ui/FormKeys.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QFont>
#include <QPointer>
#include <QSortFilterProxyModel>
#include <QTableView>

#include <functional>
#include <map>
#include <set>
#include <vector>

namespace kv {

struct GridColumn {
    QString name; // object name of the column
    QString fieldName;
    QString caption;
    bool visible = true;
    bool checkBox = false; // shown as a check box
    Variant checkedValue = Variant(1);
    Variant uncheckedValue = Variant(0);
    bool readOnly = false;
    bool filterable = true;
    bool sortable = true;
    int width = 0; // pixels; 0: fitted
    // Text shown for a value (empty function: the field's display text); when
    // it differs from the whole value, the cell's tool tip gives the value.
    std::function<QString(const Variant &)> displayText;
};

// Table model over a dataset; one model column per grid column.
class DatasetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit DatasetModel(QObject *parent = nullptr);

    void setDataset(Dataset *dataset);
    Dataset *dataset() const { return dataset_; }

    void setColumns(std::vector<GridColumn> columns);
    const std::vector<GridColumn> &columns() const { return columns_; }
    GridColumn &column(int i) { return columns_.at(size_t(i)); }
    int addColumn(const GridColumn &column);
    int columnOf(const QString &fieldName) const; // -1 when absent
    // Field index in the dataset of a column (-1 when the dataset lacks it).
    int fieldIndex(int column) const;

    // Value of a cell (dataset row, model column).
    Variant value(int row, int column) const;
    // Sets a cell through the dataset: moves to the row, edits, sets, and
    // posts when asked (a check column always posts).
    void setValue(int row, int column, const Variant &value, bool post = false);

    bool isReadOnly() const { return readOnly_; }
    void setReadOnly(bool ro) { readOnly_ = ro; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // Role of the raw Variant of a cell (used by sorting and filtering).
    static constexpr int ValueRole = Qt::UserRole + 1;

private:
    void connectDataset();
    void fieldChanged(int row, int fieldIndex);
    void fullReset();

    QPointer<Dataset> dataset_;
    std::vector<GridColumn> columns_;
    std::vector<QMetaObject::Connection> connections_;
    mutable std::vector<int> fieldCache_;
    bool readOnly_ = false;
};

// Filter and sort of a grid: per column, the values the user lets through.
class GridFilterProxy : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit GridFilterProxy(QObject *parent = nullptr);
    using Predicate = std::function<bool(const Variant &)>;

    // Only rows whose display text of the column is one of these.
    void setColumnFilter(int column, const QStringList &displayValues);
    // Only rows whose value passes the test.
    void setColumnFilter(int column, Predicate test);
    void clearColumnFilter(int column);
    void clearFilter();
    bool isFiltered() const { return !lists_.empty() || !tests_.empty(); }
    bool isColumnFiltered(int column) const { return lists_.count(column) || tests_.count(column); }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    std::map<int, QStringList> lists_;
    std::map<int, Predicate> tests_;
};

// How a cell is drawn; the colour hook may change it.
struct CellStyle {
    QColor text;       // invalid: the grid's colour
    QColor background; // invalid: the grid's colour
    bool bold = false;
};
struct CellInfo {
    int row = -1;    // dataset row
    int column = -1; // model column
    bool selected = false;
    Variant value;
};

// What a grid shows, for a spreadsheet writer: visible columns in view order
// and the rows the view shows (after filter and sort), as typed values.
struct GridTable {
    struct Column {
        QString caption;
        QString fieldName;
        QString displayFormat; // the field's, or empty
        bool checkBox = false;
        int widthChars = 0;
    };
    std::vector<Column> columns;
    std::vector<std::vector<Variant>> rows;
};

class GridView : public QTableView {
    Q_OBJECT
public:
    explicit GridView(QWidget *parent = nullptr, const QString &name = {});

    void setDataset(Dataset *dataset);
    Dataset *dataset() const { return model_->dataset(); }
    DatasetModel *datasetModel() const { return model_; }
    GridFilterProxy *filterProxy() const { return proxy_; }

    // Columns (model column index answered). Hidden columns are kept for reading.
    int addColumn(const QString &fieldName, const QString &caption, bool visible = true, const QString &name = {});
    int addCheckColumn(const QString &fieldName, const QString &caption, const Variant &checked = Variant(1),
                       const Variant &unchecked = Variant(0), const QString &name = {});
    // Every field of the dataset without a column gets a hidden one (after each open).
    void setHiddenColumnsForOtherFields(bool on);
    int columnOf(const QString &fieldName) const { return model_->columnOf(fieldName); }
    GridColumn &column(int column) { return model_->column(column); }
    void setColumnVisible(int column, bool visible);
    bool isColumnVisible(int column) const;
    // Visible model columns in the order shown.
    std::vector<int> visibleColumns() const;

    // Sorting and filtering by the user (header click, header menu of values).
    void setUserSorting(bool on);
    void setUserFiltering(bool on) { userFiltering_ = on; }
    void sortByColumn(int column, Qt::SortOrder order) { QTableView::sortByColumn(column, order); }
    void clearSort();

    // Rows in view order: the dataset rows the view shows, after filter and sort.
    std::vector<int> viewRows() const;
    int viewRowCount() const;
    int datasetRow(int viewRow) const;
    int viewRow(int datasetRow) const; // -1 when filtered out
    // Focuses a row of the view (the dataset moves to it).
    void focusViewRow(int viewRow);
    // Sets a column of a row of the view through the view's editing; posts when
    // asked (a check column always posts).
    void setViewValue(int viewRow, const QString &fieldName, const Variant &value, bool post = true);
    Variant viewValue(int viewRow, const QString &fieldName) const;
    // Calls fn for each row the view shows, in view order, with the row focused.
    void forEachViewRow(const std::function<void(int viewRow)> &fn);

    // The cell-colour hook.
    std::function<void(const CellInfo &, CellStyle &)> onCustomDrawCell;
    // What the view shows, for a spreadsheet.
    GridTable table() const;

    void setReadOnly(bool ro);
    bool isReadOnly() const { return model_->isReadOnly(); }

    // Fits the visible columns to their caption and the first rows the view
    // shows, each at most kMaxFitChars average characters wide (or its caption);
    // runs whenever the dataset is opened or reloaded, and again, at the next
    // event or before the grid is next shown, whenever the first rows it shows
    // change (rows added, a filter, a column shown, a new font). Columns the
    // user has resized, or given a width of their own, keep their width.
    void fitColumns();
    // A fit asked for and not run yet.
    bool isFitPending() const { return fitPending_; }
    bool isColumnUserSized(int column) const { return userSized_.count(column) > 0; }
    static constexpr int kFitRows = 64; // more than a screen shows
    static constexpr int kMaxFitChars = 40;

protected:
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    // While columns are being added the header and scroll bars are laid out
    // once, when the view next lays out its items (at the next event, at
    // show, or when asked for a position), not once per column.
    void updateGeometries() override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // Fits at the next event (once however many changes come before it).
    void scheduleFit();
    void syncFromDataset();
    void headerMenu(const QPoint &pos);
    void applyColumnVisibility(int first = 0, int last = -1);
    int insertColumn(const GridColumn &column);

    DatasetModel *model_;
    GridFilterProxy *proxy_;
    bool autoHidden_ = false;
    bool userFiltering_ = true;
    bool syncing_ = false;
    bool sizing_ = false; // widths set by the view itself, not by the user
    bool addingColumn_ = false;
    bool fitPending_ = false;
    std::set<int> userSized_;
};

// The plain data grid: Enter moves its selected column to the right, from the
// last visible column back to the first.
class DbGrid : public GridView, public EnterMovesColumn {
    Q_OBJECT
public:
    explicit DbGrid(QWidget *parent = nullptr, const QString &name = {});
    int selectedColumn() const; // model column, -1 when none
    void setSelectedColumn(int column);
    void moveColumnOnEnter() override;
};

} // namespace kv
