#pragma once
// A plain data grid over a dataset: one column per field, the current row
// following the dataset's cursor, title clicks and double clicks as signals.
// Read-only is its own state, set by the forms.
#include "platform/db/Dataset.h"
#include "platform/ui/FormKeys.h"

#include <QAbstractTableModel>
#include <QPointer>
#include <QTableView>

namespace sales {

class DatasetModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit DatasetModel(QObject *parent = nullptr);
    void setDataset(kv::Dataset *dataset);
    kv::Dataset *dataset() const { return m_dataset; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    void refresh();
    QPointer<kv::Dataset> m_dataset;
    int m_rows = 0, m_columns = 0;
};

class DBGrid : public QTableView, public kv::EnterMovesColumn
{
    Q_OBJECT
public:
    explicit DBGrid(QWidget *parent = nullptr, const QString &name = {});

    void setDataset(kv::Dataset *dataset);
    kv::Dataset *dataset() const { return m_model->dataset(); }

    bool isReadOnly() const { return m_readOnly; }
    void setReadOnly(bool readOnly);

    // Field of a grid column (nullptr when out of range).
    kv::Field *columnField(int column) const;
    // Shows or hides the column of the field.
    void setFieldVisible(const QString &fieldName, bool visible);
    bool isFieldVisible(const QString &fieldName) const;

    // Moves the selected column one to the right, from the last visible back
    // to the first (Enter in the grid).
    void moveColumnOnEnter() override;

signals:
    void titleClicked(kv::Field *field);
    void gridDoubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void followCursor();
    DatasetModel *m_model;
    bool m_readOnly = false;
    bool m_syncing = false;
};

} // namespace sales
