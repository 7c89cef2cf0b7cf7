#pragma once
// Data-aware controls: each shows one field of a dataset's current row,
// follows the cursor and the state, puts the dataset into edit when the user
// changes it and writes its value into the field when it loses the focus
// (check boxes, radio groups and lookup combos write at once). Without a
// dataset they work as plain controls. Each has an exit handler (onExit) that
// runs after the write when the control loses the focus; a handler that
// raises kv::Abort (silently) or any error (reported) keeps the focus in the control.

#include "platform/core/Variant.h"
#include "platform/db/Dataset.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSpinBox>

#include <functional>
#include <vector>

class QButtonGroup;
class QGridLayout;

namespace kv {

// The tie between a control and its field.
class DataLink : public QObject {
    Q_OBJECT
public:
    // load: field -> control; store: control -> field (may raise).
    DataLink(QWidget *control, std::function<void()> load, std::function<void()> store,
             std::function<void()> stateChanged = {});

    void setDataSource(Dataset *dataset, const QString &fieldName);
    Dataset *dataset() const { return dataset_; }
    const QString &fieldName() const { return fieldName_; }
    // The field when the dataset is open and has it, else nullptr.
    Field *field() const;
    bool isBound() const { return dataset_ != nullptr && !fieldName_.isEmpty(); }
    // The field can be changed: open, neither dataset nor field read-only.
    bool canModify() const;

    // The user changed the control: puts the dataset into edit. False when that
    // is not possible (the control then shows the field again).
    bool beginChange();
    bool isModified() const { return modified_; }
    void setModified(bool m) { modified_ = m; }

    // Writes a pending change into the field; false when it failed (reported).
    bool updateRecord();
    // Leaving the control: write, then the exit handler; on failure the focus
    // comes back to the control and false is answered.
    bool exit();
    // Shows the field again and forgets a pending change.
    void reload();

    std::function<void()> onExit;
    // Runs after a write, with the field holding the new value; raising puts
    // the old value back (and keeps the focus in the control).
    std::function<void()> onValidate;
    // Runs after a successful write.
    std::function<void()> onChange;

public slots:
    // The dataset is about to post: write what is still being typed.
    void flush() { updateRecord(); }

private:
    void connectDataset();
    void onFieldChanged(int row, int fieldIndex);
    void refocusLater();

    QWidget *control_;
    std::function<void()> load_, store_, stateChanged_;
    QPointer<Dataset> dataset_;
    QString fieldName_;
    std::vector<QMetaObject::Connection> connections_;
    bool modified_ = false;
    bool changing_ = false;
};

// Base of the controls: the link and the control's own read-only flag.
class DataControl {
public:
    virtual ~DataControl() = default;
    DataLink &link() { return *link_; }
    const DataLink &link() const { return *link_; }
    void setDataSource(Dataset *dataset, const QString &fieldName) { link_->setDataSource(dataset, fieldName); }
    void setOnExit(std::function<void()> handler) { link_->onExit = std::move(handler); }
    Field *field() const { return link_->field(); }
    // Writes a pending change now (false when it failed).
    bool updateRecord() { return link_->updateRecord(); }

    // The control's own read-only flag, on top of what the dataset and the
    // field allow. For a control whose Qt base has a readOnly of its own
    // (line edit, memo, spin box), setting that one (through a base pointer
    // or the property) sets this flag too, so nothing bypasses it.
    void setReadOnly(bool ro);
    bool isReadOnly() const { return userReadOnly_; }

protected:
    void initLink(QWidget *self);
    virtual void loadFromField() = 0;
    virtual void storeToField() = 0;
    // Shows the control as editable() says; called through refreshReadOnly().
    virtual void applyReadOnly() = 0;
    void refreshReadOnly();
    // The control accepts input (its own flag and the link's).
    bool editable() const;
    bool userReadOnly_ = false;
    bool applyingReadOnly_ = false;
    bool loading_ = false;
    DataLink *link_ = nullptr;
};

// Reports whether a focus-out should count as leaving the control.
bool isLeavingFocus(Qt::FocusReason reason);

// Completes what is being typed in the form's focused control, as leaving it
// would: a data-aware control writes into its field and its exit handler runs;
// the control keeps the focus. False when the write or the handler failed
// (already reported).
bool completeFocusedEdit(QWidget *form);

enum class CharCase { Normal, Upper, Lower };

class DbEdit : public QLineEdit, public DataControl {
    Q_OBJECT
public:
    explicit DbEdit(QWidget *parent = nullptr, const QString &name = {});

    void setCharCase(CharCase c);
    CharCase charCase() const { return charCase_; }
    // Password character: the text shows as that character repeated.
    void setPasswordChar(QChar c);
    // Only the digits 0-9 can be typed.
    void setDigitsOnly(bool on);
    bool digitsOnly() const { return digitsOnly_; }
    // The data read-only flag of the base (Qt's own flag is the same one).
    using DataControl::isReadOnly;
    using DataControl::setReadOnly;

protected:
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void loadFromField() override;
    void storeToField() override;
    void applyReadOnly() override;

private:
    void updateValidator();
    CharCase charCase_ = CharCase::Normal;
    bool digitsOnly_ = false;
};

// Hour edit with the mask "HH:MM". A date-time field gets the time of day on
// day zero, a number field the fraction of a day (hours/24 + minutes/1440), a
// text field the text "HH:MM"; an empty edit writes Null.
class DbHourEdit : public DbEdit {
    Q_OBJECT
public:
    explicit DbHourEdit(QWidget *parent = nullptr, const QString &name = {});
    // "HH:MM", or empty when nothing was typed.
    QString hourText() const;
    // Minutes since midnight; -1 when empty or not a valid hour.
    int minutes() const;
    void setMinutes(int minutes);

protected:
    void loadFromField() override;
    void storeToField() override;
};

// Date edit with the mask "dd/mm/yyyy"; empty writes Null.
class DbDateEdit : public DbEdit {
    Q_OBJECT
public:
    explicit DbDateEdit(QWidget *parent = nullptr, const QString &name = {});
    // The date typed (invalid when empty or not a date).
    QDate date() const;
    void setDate(const QDate &date);

protected:
    void loadFromField() override;
    void storeToField() override;
};

// Number edit with a display format; shows the plain number while focused.
class DbCurrencyEdit : public DbEdit {
    Q_OBJECT
public:
    explicit DbCurrencyEdit(QWidget *parent = nullptr, const QString &name = {});
    void setDisplayFormat(const QString &format)
    {
        format_ = format;
        loadFromField();
    }
    const QString &displayFormat() const { return format_; }
    // Null when empty.
    Variant value() const;
    void setValue(const Variant &value);

protected:
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
    void loadFromField() override;
    void storeToField() override;

private:
    void show(const Variant &v, bool focused);
    QString format_ = QStringLiteral(",0.00");
    Variant unbound_;
};

// Check box storing configured values for checked and unchecked (1/0,
// "S"/"N" ...). A field holding neither shows unchecked.
class DbCheckBox : public QCheckBox, public DataControl {
    Q_OBJECT
public:
    explicit DbCheckBox(QWidget *parent = nullptr, const QString &name = {}, const QString &caption = {});
    void setValues(const Variant &checked, const Variant &unchecked);
    const Variant &valueChecked() const { return checked_; }
    const Variant &valueUnchecked() const { return unchecked_; }

protected:
    void focusOutEvent(QFocusEvent *e) override;
    void loadFromField() override;
    void storeToField() override;
    void applyReadOnly() override;
    void nextCheckState() override;

private:
    Variant checked_ = Variant(true);
    Variant unchecked_ = Variant(false);
};

// Radio group: items with stored values (the captions when no values are
// given), laid out in columns.
class DbRadioGroup : public QGroupBox, public DataControl {
    Q_OBJECT
public:
    explicit DbRadioGroup(QWidget *parent = nullptr, const QString &name = {}, const QString &caption = {});
    void setItems(const QStringList &captions, const QList<Variant> &values = {});
    void setColumns(int columns);
    int columns() const { return columns_; }
    int count() const { return int(captions_.size()); }
    // -1: none.
    int itemIndex() const;
    void setItemIndex(int index);
    Variant value() const; // of the chosen item; Null when none

signals:
    // The user chose an item (after it was written).
    void itemClicked(int index);

protected:
    void loadFromField() override;
    void storeToField() override;
    void applyReadOnly() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void rebuild();
    void userClicked(int index);
    QStringList captions_;
    QList<Variant> values_;
    int columns_ = 1;
    QButtonGroup *group_;
    QGridLayout *grid_;
};

class DbMemo : public QPlainTextEdit, public DataControl {
    Q_OBJECT
public:
    explicit DbMemo(QWidget *parent = nullptr, const QString &name = {});
    // The data read-only flag of the base (Qt's own flag is the same one).
    using DataControl::isReadOnly;
    using DataControl::setReadOnly;
    QString text() const { return toPlainText(); }

protected:
    void focusOutEvent(QFocusEvent *e) override;
    void loadFromField() override;
    void storeToField() override;
    void applyReadOnly() override;
};

// Lookup combo: lists the rows of a second dataset (list field shown, key
// field stored) and writes the key into its own field. Choosing a row also
// moves the list dataset to it.
class DbLookupCombo : public QComboBox, public DataControl {
    Q_OBJECT
public:
    explicit DbLookupCombo(QWidget *parent = nullptr, const QString &name = {});
    void setListSource(Dataset *list, const QString &keyField, const QString &listField);
    Dataset *listSource() const { return list_; }

    Variant keyValue() const; // Null when nothing is chosen
    void setKeyValue(const Variant &key);
    QString listText() const { return currentText(); }
    // What a user's choice does: select, move the list, write, closeUp.
    void choose(int index);

signals:
    // The list closed (after a choice was written).
    void closeUp();

protected:
    void focusOutEvent(QFocusEvent *e) override;
    void loadFromField() override;
    void storeToField() override;
    void applyReadOnly() override;

private:
    void fill();
    QPointer<Dataset> list_;
    QString keyField_, listField_;
    std::vector<Variant> keys_;
    Variant unbound_;
    std::vector<QMetaObject::Connection> listConnections_;
};

class DbSpinEdit : public QSpinBox, public DataControl {
    Q_OBJECT
public:
    explicit DbSpinEdit(QWidget *parent = nullptr, const QString &name = {});
    // The data read-only flag of the base (Qt's own flag is the same one).
    using DataControl::isReadOnly;
    using DataControl::setReadOnly;

protected:
    void focusOutEvent(QFocusEvent *e) override;
    void loadFromField() override;
    void storeToField() override;
    void applyReadOnly() override;
};

// Compares a field's value with a configured value as the controls do: text,
// ignoring case.
bool sameValue(const Variant &a, const Variant &b);

} // namespace kv
