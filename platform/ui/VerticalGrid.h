#pragma once
// Vertical grid: one row per field of a dataset's current record, grouped
// under category rows that fold. Each editor row holds a data-aware control
// (text, check/switch, radio, spin, date, time, number, list, button); rows
// can be hidden, disabled or read-only (shown grey).

#include "platform/ui/DataControls.h"

#include <QTreeWidget>

#include <functional>
#include <memory>
#include <vector>

class QToolButton;

namespace kv {

// Read-only text with a button beside it.
class ButtonEdit : public QWidget {
    Q_OBJECT
public:
    explicit ButtonEdit(QWidget *parent = nullptr, const QString &buttonCaption = QStringLiteral("..."));
    DbEdit *edit() const { return edit_; }
    QToolButton *button() const { return button_; }
    void setText(const QString &text);
    QString text() const;
    void setButtonEnabled(bool on);

signals:
    void buttonClicked();

private:
    DbEdit *edit_;
    QToolButton *button_;
};

enum class RowEditor { None, Text, Check, Switch, Radio, Spin, Date, Time, Currency, List, Button };

class VerticalGrid;

class VerticalGridRow {
public:
    const QString &name() const { return name_; }
    const QString &fieldName() const { return fieldName_; }
    RowEditor kind() const { return kind_; }
    bool isCategory() const { return category_; }
    QTreeWidgetItem *item() const { return item_; }
    VerticalGridRow *parent() const { return parent_; }

    QString caption() const;
    void setCaption(const QString &caption);

    // The editor widget (nullptr for categories); control() its data link side.
    QWidget *editor() const { return editor_; }
    DataControl *control() const { return control_; }
    template <class T> T *editorAs() const { return qobject_cast<T *>(editor_); }
    ButtonEdit *buttonEdit() const { return qobject_cast<ButtonEdit *>(editor_); }

    void setVisible(bool visible);
    bool isVisible() const;
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    // A read-only row shows grey and takes no input.
    void setReadOnly(bool readOnly);
    bool isReadOnly() const { return readOnly_; }
    void setExpanded(bool expanded);
    bool isExpanded() const;

    // Radio items (values stored) and columns; list source of a list row.
    void setItems(const QStringList &captions, const QList<Variant> &values = {});
    void setListSource(Dataset *list, const QString &keyField, const QString &listField);
    // Switch / check values.
    void setValues(const Variant &checked, const Variant &unchecked);
    // Text of a row without a field (button rows).
    void setText(const QString &text);

    // Hooks: the value was written into the field (after validation); the
    // button of a button row was clicked.
    std::function<void(VerticalGridRow &)> onChange;
    std::function<void(VerticalGridRow &)> onButtonClick;

private:
    friend class VerticalGrid;
    void applyLook();

    VerticalGrid *grid_ = nullptr;
    VerticalGridRow *parent_ = nullptr;
    QTreeWidgetItem *item_ = nullptr;
    QWidget *editor_ = nullptr;
    DataControl *control_ = nullptr;
    QString name_, fieldName_;
    RowEditor kind_ = RowEditor::None;
    bool category_ = false;
    bool enabled_ = true;
    bool readOnly_ = false;
};

class VerticalGrid : public QTreeWidget {
    Q_OBJECT
public:
    explicit VerticalGrid(QWidget *parent = nullptr, const QString &name = {});
    ~VerticalGrid() override;

    void setDataset(Dataset *dataset);
    Dataset *dataset() const { return dataset_; }

    // A category row (under another category when parent is given).
    VerticalGridRow *addCategory(const QString &name, const QString &caption, VerticalGridRow *parent = nullptr);
    // An editor row bound to a field (empty field: a row of its own text).
    VerticalGridRow *addRow(const QString &name, const QString &caption, const QString &fieldName, RowEditor kind,
                            VerticalGridRow *parent = nullptr);
    VerticalGridRow *row(const QString &name) const;
    VerticalGridRow *rowOfField(const QString &fieldName) const;
    const std::vector<std::unique_ptr<VerticalGridRow>> &rows() const { return rows_; }

    // Called with a row and the field holding the new value; raising refuses
    // it (the old value comes back).
    std::function<void(VerticalGridRow &)> onValidate;

    VerticalGridRow *focusedRow() const;
    // Focuses the row (its editor takes the focus when it can).
    void setFocusedRow(VerticalGridRow *row);

    void expandAllCategories() { expandAll(); }
    void collapseAllCategories() { collapseAll(); }

    // Text colour of locked rows.
    static QColor lockedColor() { return QColor(128, 128, 128); }

    // The caption column is as wide as its longest caption (at its depth, in
    // its font), hidden or folded rows included, so no caption is cut; the
    // editors take the rest. Rows added and captions changed keep it so.
    int labelColumnWidth() const;
    void fitLabelColumn();

protected:
    void changeEvent(QEvent *event) override;

private:
    friend class VerticalGridRow;
    QWidget *makeEditor(VerticalGridRow &row);
    // The width the row's caption needs in the caption column.
    int labelWidth(const VerticalGridRow &row) const;
    QPointer<Dataset> dataset_;
    std::vector<std::unique_ptr<VerticalGridRow>> rows_;
};

} // namespace kv
