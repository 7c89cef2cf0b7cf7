/*
 * Binds edit widgets to the fields of a dataset. A DataLink sits between the two: it listens to
 * the dataset and calls loadFromField() to show a value and storeToField() to write one. A change
 * by the user first passes beginChange(), which puts the dataset into edit state and marks the
 * link modified; updateRecord() then writes it, at once for check boxes, radio groups and lookups,
 * otherwise when the focus leaves or the dataset asks for it. The flags changing_ and loading_
 * stop a write from triggering a load and a load from passing for user input.
 */
#include "platform/ui/DataControls.h"

#include "platform/core/DateTime.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/db/Dataset.h"
#include "platform/db/Field.h"
#include "platform/ui/UiErrors.h"

#include <QApplication>
#include <QButtonGroup>
#include <QKeyEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QRadioButton>
#include <QTimer>
#include <QValidator>

#include <cmath>

namespace kv {

bool isLeavingFocus(Qt::FocusReason reason)
{
    // A pop-up of the control or another window taking over is not leaving.
    return reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason;
}

// Does what leaving the control would do, for actions that don't move the focus, such as a click
// on a SpeedButton. False means the write or the exit handler failed and the caller should not go
// on; with the focus outside the form there is nothing to complete.
bool completeFocusedEdit(QWidget *form)
{
    QWidget *focus = QApplication::focusWidget();
    if (!form || !focus || !(focus == form || form->isAncestorOf(focus)))
        return true;
    // The focus can be in an inner widget, such as a radio button of a DbRadioGroup, so the
    // nearest DataControl above it is looked for. The form itself is not tested.
    for (QWidget *w = focus; w && w != form; w = w->parentWidget())
        if (auto *dc = dynamic_cast<DataControl *>(w))
            return dc->link().exit();
    return true;
}

// Compares loosely, so that a field matches a key or check value of another type: integer 1 equals
// float 1.0, and "s" equals "S".
bool sameValue(const Variant &a, const Variant &b)
{
    // An empty value matches only another empty one; past this point neither side is empty.
    if (a.isNullOrEmpty() || b.isNullOrEmpty())
        return a.isNullOrEmpty() && b.isNullOrEmpty();
    if (a.isNumeric() && b.isNumeric())
        return a.toDouble() == b.toDouble();
    // One boolean side is enough to compare as booleans. A value that can't be converted counts as
    // different instead of raising an error.
    if (a.type() == VarType::Boolean || b.type() == VarType::Boolean) {
        try {
            return a.toBool() == b.toBool();
        } catch (const Error &) {
            return false;
        }
    }
    return a.toString().compare(b.toString(), Qt::CaseInsensitive) == 0;
}

// ---------------------------------------------------------------- DataLink

DataLink::DataLink(QWidget *control, std::function<void()> load, std::function<void()> store,
                   std::function<void()> stateChanged)
    : QObject(control), control_(control), load_(std::move(load)), store_(std::move(store)),
      stateChanged_(std::move(stateChanged))
{}

// Can be called again to bind elsewhere. The old connections go first, or the former dataset would
// keep reloading this control; text not yet written is dropped by the reload().
void DataLink::setDataSource(Dataset *dataset, const QString &fieldName)
{
    for (auto &c : connections_)
        disconnect(c);
    connections_.clear();
    dataset_ = dataset;
    fieldName_ = fieldName;
    connectDataset();
    reload();
}

// Events about the whole dataset reload the control, while row and field events do so only when
// they concern the current row. A dataset class without an updateRecord() signal can be bound too;
// it just isn't able to ask for pending text.
void DataLink::connectDataset()
{
    if (!dataset_)
        return;
    Dataset *ds = dataset_;
    // While the link itself edits or writes, the dataset's signals come back here; reloading then
    // would overwrite what the user has typed.
    auto full = [this] {
        if (!changing_)
            reload();
    };
    connections_.push_back(connect(ds, &Dataset::reset, this, full));
    connections_.push_back(connect(ds, &Dataset::currentChanged, this, full));
    connections_.push_back(connect(ds, &Dataset::stateChanged, this, full));
    connections_.push_back(connect(ds, &Dataset::rowChanged, this, [this](int row) {
        if (!changing_ && dataset_ && row == dataset_->recNo())
            reload();
    }));
    connections_.push_back(connect(ds, &Dataset::fieldChanged, this, &DataLink::onFieldChanged));
    connections_.push_back(connect(ds, &Dataset::rowInserted, this, full));
    connections_.push_back(connect(ds, &Dataset::rowRemoved, this, full));
    connections_.push_back(connect(ds, &QObject::destroyed, this, [this] { reload(); }));
    // The dataset asks its controls to write what is still being typed before a post.
    if (ds->metaObject()->indexOfSignal("updateRecord()") >= 0)
        connections_.push_back(connect(ds, SIGNAL(updateRecord()), this, SLOT(flush())));
}

void DataLink::onFieldChanged(int row, int fieldIndex)
{
    if (changing_ || !dataset_ || row != dataset_->recNo())
        return;
    Field *f = field();
    if (f && f->index() == fieldIndex)
        reload();
}

// Looked up at each call, so no field pointer is kept across a close and reopen of the dataset.
// Null when there is no dataset, no field name, a closed dataset or an unknown field, so callers
// must test it.
Field *DataLink::field() const
{
    if (!dataset_ || fieldName_.isEmpty() || !dataset_->active())
        return nullptr;
    return dataset_->findField(fieldName_);
}

bool DataLink::canModify() const
{
    Field *f = field();
    return f && !dataset_->readOnly() && !f->readOnly();
}

// To be called when the user starts to change the control. False means the change was refused and
// the field's value is already shown again, so the caller only has to stop.
bool DataLink::beginChange()
{
    // Without a binding there is no dataset to put into edit state; the change is just noted.
    if (!isBound()) {
        modified_ = true;
        return true;
    }
    if (!canModify()) {
        reload();
        return false;
    }
    if (!dataset_->isEditing()) {
        // Signals sent during edit() would otherwise reload the control and lose the first
        // character typed.
        changing_ = true;
        const bool ok = runGuarded([this] { dataset_->edit(); });
        changing_ = false;
        // The state is checked as well as the result, since edit() may return without an error and
        // still not be editing.
        if (!ok || !dataset_->isEditing()) {
            reload();
            return false;
        }
    }
    modified_ = true;
    return true;
}

// Writes the control's pending value to the field, then validates. Nothing pending counts as
// success. A failure in store_() leaves the text and the modified flag for the user to correct; a
// failure in onValidate puts the old value back into the field and shows it.
bool DataLink::updateRecord()
{
    if (!modified_ || !isBound())
        return true;
    if (!field())
        return true;
    changing_ = true;
    Variant old;
    bool stored = false;
    const bool ok = runGuarded([&] {
        if (!dataset_->isEditing())
            dataset_->edit();
        // Taken before the write, because a failing onValidate needs it for the way back.
        old = field()->value();
        store_();
        // Separates the two failures: still false if the text could not be converted, true if only
        // the validation objected.
        stored = true;
        if (onValidate)
            onValidate();
    });
    if (!ok && stored)
        runGuarded([&] { field()->setValue(old); });
    // Cleared before reload() and onChange, so that changes the handler makes to the dataset reach
    // this control again.
    changing_ = false;
    if (ok || stored) {
        modified_ = false;
        reload();
    }
    // The value is already in the field here, so an error in the handler does not alter the
    // result.
    if (ok && onChange)
        runGuarded(onChange);
    return ok;
}

// Leaving takes two steps: the pending value is written, then onExit may object by throwing. If
// either fails, the focus is called back and false is returned.
bool DataLink::exit()
{
    if (!updateRecord()) {
        refocusLater();
        return false;
    }
    if (onExit) {
        try {
            onExit();
        } catch (...) {
            reportCurrentException();
            refocusLater();
            return false;
        }
    }
    return true;
}

// The focus is still on its way to the next widget when exit() runs from a focus-out event, so the
// call back waits for the event loop. By then the control may have been hidden, disabled or
// deleted, hence the checks.
void DataLink::refocusLater()
{
    QPointer<QWidget> w = control_;
    QTimer::singleShot(0, control_, [w] {
        if (w && w->isVisible() && w->isEnabled())
            w->setFocus(Qt::OtherFocusReason);
    });
}

// Gives up what is typed but not written. The state callback runs before the load, so read-only
// follows the dataset even in a control without a binding, where the load does nothing.
void DataLink::reload()
{
    modified_ = false;
    if (stateChanged_)
        stateChanged_();
    if (load_)
        load_();
}

// ---------------------------------------------------------------- DataControl

namespace {

// Reports the changes of a widget's readOnly property.
class ReadOnlyWatch : public QObject {
public:
    // Being a child of the widget, the watch is deleted along with it.
    ReadOnlyWatch(QWidget *widget, std::function<void()> changed) : QObject(widget), changed_(std::move(changed))
    {
        widget->installEventFilter(this);
    }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::ReadOnlyChange)
            changed_();
        // The event is only observed; returning true would keep it from the widget.
        return false;
    }

private:
    std::function<void()> changed_;
};

} // namespace

// Each control's constructor calls this before it uses link_. DataLink's constructor runs none of
// the callbacks, so the first load comes with a later reload().
void DataControl::initLink(QWidget *self)
{
    link_ = new DataLink(
        self,
        [this] {
            if (link_ && !link_->isBound())
                return; // a plain control keeps its own value
            // Setting a value makes some widgets send the same signal as typing does, such as
            // textChanged of the memo; their handlers test this flag.
            loading_ = true;
            loadFromField();
            loading_ = false;
        },
        [this] { storeToField(); }, [this] { refreshReadOnly(); });
    // Qt's own readOnly changed by someone else than refreshReadOnly(): that
    // is the control's flag now.
    new ReadOnlyWatch(self, [this, self] {
        if (applyingReadOnly_)
            return;
        userReadOnly_ = self->property("readOnly").toBool();
        refreshReadOnly();
    });
}

// Stores only the caller's wish. What the widget gets also depends on the field, through
// editable(), so a dataset that turns writable does not undo the wish.
void DataControl::setReadOnly(bool ro)
{
    userReadOnly_ = ro;
    refreshReadOnly();
}

void DataControl::refreshReadOnly()
{
    // The former value is restored rather than false, so a nested call leaves the outer call's
    // guard standing.
    const bool applying = applyingReadOnly_;
    applyingReadOnly_ = true;
    applyReadOnly();
    applyingReadOnly_ = applying;
}

bool DataControl::editable() const
{
    if (userReadOnly_)
        return false;
    return !link_->isBound() || link_->canModify();
}

// ---------------------------------------------------------------- DbEdit

namespace {

// Corrects the input instead of rejecting it: validate() rewrites the text in place and accepts
// it, so pasted text is cleaned the same way as typed text.
class EditValidator : public QValidator {
public:
    EditValidator(CharCase c, bool digits, QObject *parent) : QValidator(parent), case_(c), digits_(digits) {}
    State validate(QString &input, int &pos) const override
    {
        if (case_ == CharCase::Upper)
            input = input.toUpper();
        else if (case_ == CharCase::Lower)
            input = input.toLower();
        if (digits_) {
            // Other characters are dropped as they come in.
            QString kept;
            // The cursor moves back by one for each character dropped before it: "12a4" with the
            // cursor at 3 becomes "124" with the cursor at 2.
            int newPos = pos;
            for (int i = 0; i < input.size(); ++i) {
                const QChar ch = input[i];
                if (ch >= QLatin1Char('0') && ch <= QLatin1Char('9'))
                    kept += ch;
                else if (i < pos)
                    --newPos;
            }
            input = kept;
            pos = std::max(0, newPos);
        }
        return Acceptable;
    }

private:
    CharCase case_;
    bool digits_;
};

} // namespace

DbEdit::DbEdit(QWidget *parent, const QString &name) : QLineEdit(parent)
{
    setObjectName(name);
    initLink(this);
    // textEdited comes from the user's input and not from setText(), so loading needs no guard
    // here. After a refusal beginChange() has already restored the text.
    connect(this, &QLineEdit::textEdited, this, [this] {
        if (!link_->beginChange())
            return;
    });
}

// QLineEdit does not delete a validator when it gets another, so the old one is deleted here.
void DbEdit::updateValidator()
{
    delete validator();
    if (charCase_ != CharCase::Normal || digitsOnly_)
        setValidator(new EditValidator(charCase_, digitsOnly_, this));
    else
        setValidator(nullptr);
}

void DbEdit::setCharCase(CharCase c)
{
    charCase_ = c;
    updateValidator();
}

void DbEdit::setDigitsOnly(bool on)
{
    digitsOnly_ = on;
    updateValidator();
}

// A null character turns the hiding off. The style sheet wants the character's code, 42 for '*',
// and replaces the edit's whole style sheet in both cases.
void DbEdit::setPasswordChar(QChar c)
{
    if (c.isNull()) {
        setEchoMode(QLineEdit::Normal);
        setStyleSheet(QString());
        return;
    }
    setEchoMode(QLineEdit::Password);
    setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: %1 }").arg(c.unicode()));
}

void DbEdit::applyReadOnly()
{
    QLineEdit::setReadOnly(!editable());
}

void DbEdit::focusInEvent(QFocusEvent *e)
{
    QLineEdit::focusInEvent(e);
    // Reloads to swap the display text for the plain one to edit. After a failed write the link is
    // still modified, and the rejected text stays for correction.
    if (!link_->isModified())
        link_->reload();
}

void DbEdit::focusOutEvent(QFocusEvent *e)
{
    QLineEdit::focusOutEvent(e);
    if (!isLeavingFocus(e->reason()))
        return;
    // The widget has already lost the focus here, so the reload below picks displayText(). When
    // exit() could not convert the text, the link stays modified and the reload is skipped.
    link_->exit();
    // Back to the display text.
    if (link_->isBound() && !link_->isModified())
        link_->reload();
}

void DbEdit::keyPressEvent(QKeyEvent *e)
{
    // Escape while typing shows the field again.
    if (e->key() == Qt::Key_Escape && link_->isModified() && link_->isBound()) {
        link_->reload();
        // Accepted, so that a surrounding dialog does not take this Escape as its own cancel key.
        // With nothing typed, Escape goes to the base class.
        e->accept();
        return;
    }
    QLineEdit::keyPressEvent(e);
}

void DbEdit::loadFromField()
{
    Field *f = field();
    if (!f) {
        setText(QString());
        return;
    }
    setText(hasFocus() ? f->asString() : f->displayText());
}

void DbEdit::storeToField()
{
    Field *f = field();
    if (!f)
        return;
    // An emptied edit makes the field null instead of storing an empty string.
    if (text().isEmpty()) {
        f->clear();
        return;
    }
    try {
        f->setAsString(text());
    } catch (const ConvertError &) {
        // The user reads what went wrong in the system's language.
        throw ConvertError(QStringLiteral("'%1' não é um valor válido").arg(text()));
    }
}

// ---------------------------------------------------------------- DbHourEdit

namespace {

bool isNumericField(const Field &f)
{
    switch (f.dataType()) {
    case FieldType::Integer:
    case FieldType::Int64:
    case FieldType::Float:
    case FieldType::Currency: return true;
    default: return false;
    }
}

} // namespace

DbHourEdit::DbHourEdit(QWidget *parent, const QString &name) : DbEdit(parent, name)
{
    setInputMask(QStringLiteral("99:99;_"));
}

// The mask's colon stays in text() even when nothing is typed, so a lone ":" counts as empty.
QString DbHourEdit::hourText() const
{
    const QString t = text();
    return t == QLatin1String(":") ? QString() : t;
}

// Minutes since midnight: "08:30" gives 510. Empty, incomplete or impossible times such as "24:00"
// give -1, so both parts need their two digits.
int DbHourEdit::minutes() const
{
    const QStringList parts = hourText().split(QLatin1Char(':'));
    if (parts.size() != 2 || parts[0].size() != 2 || parts[1].size() != 2)
        return -1;
    bool okh = false, okm = false;
    const int h = parts[0].toInt(&okh), m = parts[1].toInt(&okm);
    if (!okh || !okm || h > 23 || m > 59)
        return -1;
    return h * 60 + m;
}

// A negative number empties the edit, matching the -1 of minutes(). Hours wrap after a day: 1500
// shows as 01:00.
void DbHourEdit::setMinutes(int minutes)
{
    if (minutes < 0)
        setText(QString());
    else
        setText(QStringLiteral("%1:%2")
                    .arg(minutes / 60 % 24, 2, 10, QLatin1Char('0'))
                    .arg(minutes % 60, 2, 10, QLatin1Char('0')));
}

void DbHourEdit::loadFromField()
{
    Field *f = field();
    if (!f || f->isNull()) {
        setText(QString());
        return;
    }
    if (f->dataType() == FieldType::DateTime) {
        const QTime t = f->asDateTime().time();
        setMinutes(t.hour() * 60 + t.minute());
    } else if (isNumericField(*f)) {
        // The fraction of a day, to the nearest minute.
        const double day = f->asFloat();
        // floor() takes away the whole days, for negative values too. 08:30 is 510 of 1440
        // minutes; 23:59:45 rounds up to 1440, which the modulo turns into 00:00.
        setMinutes(int(std::lround((day - std::floor(day)) * 1440.0)) % 1440);
    } else {
        setText(f->asString());
    }
}

void DbHourEdit::storeToField()
{
    Field *f = field();
    if (!f)
        return;
    if (hourText().isEmpty()) {
        f->clear();
        return;
    }
    // 08:30 gives 510, written to a date field as 510 / 1440 with no whole days. For a numeric
    // field the integer division splits it into 8 hours and 30 minutes, stored as 8/24 + 30/1440.
    const int m = minutes();
    if (m < 0)
        throw ConvertError(QStringLiteral("'%1' não é um horário válido").arg(text()));
    if (f->dataType() == FieldType::DateTime)
        f->setValue(Variant::fromDate(m / 1440.0));
    else if (isNumericField(*f))
        f->setValue(Variant(m / 60 / 24.0 + m % 60 / 24.0 / 60.0)); // hours/24 + minutes/1440
    else
        f->setAsString(hourText());
}

// ---------------------------------------------------------------- DbDateEdit

DbDateEdit::DbDateEdit(QWidget *parent, const QString &name) : DbEdit(parent, name)
{
    setInputMask(QStringLiteral("99/99/9999;_"));
}

// An empty, incomplete or impossible entry gives an invalid QDate, which callers have to test.
QDate DbDateEdit::date() const
{
    QDateTime dt;
    if (!tryStrToDateTime(text(), dt, formatSettings()))
        return {};
    return dt.date();
}

void DbDateEdit::setDate(const QDate &date)
{
    setText(date.isValid() ? dateToStr(date) : QString());
}

void DbDateEdit::loadFromField()
{
    Field *f = field();
    if (!f || f->isNull())
        setText(QString());
    else
        setDate(f->asDateTime().date());
}

void DbDateEdit::storeToField()
{
    Field *f = field();
    if (!f)
        return;
    // With nothing typed the mask still leaves its slashes. Stripping them tells an empty date,
    // which clears the field, from a wrong one, which is an error.
    QString digits = text();
    digits.remove(QLatin1Char('/')).remove(QLatin1Char(' '));
    if (digits.isEmpty()) {
        f->clear();
        return;
    }
    const QDate d = date();
    if (!d.isValid())
        throw ConvertError(QStringLiteral("'%1' não é uma data válida").arg(text()));
    f->setValue(Variant::fromDate(d));
}

// ---------------------------------------------------------------- DbCurrencyEdit

DbCurrencyEdit::DbCurrencyEdit(QWidget *parent, const QString &name) : DbEdit(parent, name)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Without a field the number is kept in unbound_ as the user types. Emptied text makes it
    // null, and text that doesn't read as a number, perhaps half typed, leaves the last good
    // value.
    connect(this, &QLineEdit::textEdited, this, [this] {
        if (!link_->isBound()) {
            double v = 0;
            unbound_ = text().isEmpty()                             ? Variant::null()
                       : tryStrToFloat(text(), v, formatSettings()) ? Variant(v)
                                                                    : unbound_;
        }
    });
}

// With the focus the plain number is shown for editing, without it the number in format_. Both
// come from the value and not from the text, so formatting never has to be parsed back.
void DbCurrencyEdit::show(const Variant &v, bool focused)
{
    if (v.isNullOrEmpty())
        setText(QString());
    else if (focused)
        setText(floatToStr(v.toDouble()));
    else
        setText(formatFloat(format_, v.toDouble()));
}

// For a bound edit this is the field's value, so text still being typed is not in it until the
// link has written it.
Variant DbCurrencyEdit::value() const
{
    if (Field *f = field())
        return f->value();
    return unbound_;
}

// Sets the value kept without a binding and the text shown; a bound field is not written.
void DbCurrencyEdit::setValue(const Variant &value)
{
    unbound_ = value;
    show(value, hasFocus());
}

void DbCurrencyEdit::focusInEvent(QFocusEvent *e)
{
    // The base class reloads through the link, which does nothing without a binding, so that case
    // is shown separately.
    DbEdit::focusInEvent(e);
    if (!link_->isBound())
        show(unbound_, true);
}

void DbCurrencyEdit::focusOutEvent(QFocusEvent *e)
{
    DbEdit::focusOutEvent(e);
    if (!link_->isBound() && isLeavingFocus(e->reason()))
        show(unbound_, false);
}

void DbCurrencyEdit::loadFromField()
{
    Field *f = field();
    show(f ? f->value() : Variant::null(), hasFocus());
}

void DbCurrencyEdit::storeToField()
{
    Field *f = field();
    if (!f)
        return;
    if (text().trimmed().isEmpty()) {
        f->clear();
        return;
    }
    double v = 0;
    if (!tryStrToFloat(text().trimmed(), v, formatSettings()))
        throw ConvertError(QStringLiteral("'%1' não é um valor válido").arg(text()));
    f->setAsFloat(v);
}

// ---------------------------------------------------------------- DbCheckBox

DbCheckBox::DbCheckBox(QWidget *parent, const QString &name, const QString &caption) : QCheckBox(caption, parent)
{
    setObjectName(name);
    initLink(this);
}

void DbCheckBox::setValues(const Variant &checked, const Variant &unchecked)
{
    checked_ = checked;
    unchecked_ = unchecked;
    // The tick depends on checked_, so it is worked out again from the field.
    link_->reload();
}

// A check box has no read-only mode of its own, so the mouse is made to pass through it. The space
// bar still arrives and is stopped in nextCheckState().
void DbCheckBox::applyReadOnly()
{
    setAttribute(Qt::WA_TransparentForMouseEvents, !editable());
}

// Qt calls this for a click or the space bar but not for setChecked(), so a load doesn't come
// through here. The dataset must be editing before the tick changes; the value is then written at
// once.
void DbCheckBox::nextCheckState()
{
    if (!editable() || !link_->beginChange())
        return;
    QCheckBox::nextCheckState();
    link_->updateRecord();
}

void DbCheckBox::focusOutEvent(QFocusEvent *e)
{
    QCheckBox::focusOutEvent(e);
    if (isLeavingFocus(e->reason()))
        link_->exit();
}

void DbCheckBox::loadFromField()
{
    Field *f = field();
    // Any value other than checked_ shows as not ticked, including null and values that match
    // neither setting.
    setChecked(f && sameValue(f->value(), checked_));
}

void DbCheckBox::storeToField()
{
    if (Field *f = field())
        f->setValue(isChecked() ? checked_ : unchecked_);
}

// ---------------------------------------------------------------- DbRadioGroup

DbRadioGroup::DbRadioGroup(QWidget *parent, const QString &name, const QString &caption)
    : QGroupBox(caption, parent), group_(new QButtonGroup(this)), grid_(new QGridLayout(this))
{
    setObjectName(name);
    group_->setExclusive(true);
    initLink(this);
}

// The list of values may be shorter than the captions: an item without a value stands for its
// caption, both in value() and when loading.
void DbRadioGroup::setItems(const QStringList &captions, const QList<Variant> &values)
{
    captions_ = captions;
    values_ = values;
    rebuild();
}

void DbRadioGroup::setColumns(int columns)
{
    // At least one, because rebuild() divides by the number of columns.
    columns_ = std::max(1, columns);
    rebuild();
}

void DbRadioGroup::rebuild()
{
    // buttons() returns a list of its own, so taking buttons out of the group inside the loop is
    // fine.
    for (QAbstractButton *b : group_->buttons()) {
        group_->removeButton(b);
        delete b;
    }
    const int n = int(captions_.size());
    // Rounded up: 5 items in 2 columns make 3 rows, with items 0 to 2 in the first column and 3
    // and 4 in the second.
    const int rows = (n + columns_ - 1) / columns_;
    for (int i = 0; i < n; ++i) {
        auto *b = new QRadioButton(captions_[i], this);
        // The buttons get the focus and the keys, not the group box, so the group sees them
        // through eventFilter().
        b->installEventFilter(this);
        group_->addButton(b, i);
        // Filled column by column.
        grid_->addWidget(b, rows ? i % rows : 0, rows ? i / rows : 0);
        connect(b, &QAbstractButton::clicked, this, [this, i] { userClicked(i); });
    }
    // The new buttons start unchecked and open to the mouse, so both the selection and the
    // read-only state are applied again.
    link_->reload();
    refreshReadOnly();
}

int DbRadioGroup::itemIndex() const
{
    return group_->checkedId();
}

void DbRadioGroup::setItemIndex(int index)
{
    if (index < 0 || index >= count()) {
        // An exclusive group refuses to uncheck its checked button, so the rule is lifted while no
        // item is to be selected.
        group_->setExclusive(false);
        for (QAbstractButton *b : group_->buttons())
            b->setChecked(false);
        group_->setExclusive(true);
        return;
    }
    group_->button(index)->setChecked(true);
}

Variant DbRadioGroup::value() const
{
    const int i = itemIndex();
    if (i < 0)
        return Variant::null();
    return i < values_.size() ? values_[i] : Variant(captions_[i]);
}

void DbRadioGroup::applyReadOnly()
{
    for (QAbstractButton *b : group_->buttons())
        b->setAttribute(Qt::WA_TransparentForMouseEvents, !editable());
}

bool DbRadioGroup::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut) {
        // Leaving the group, not moving between its buttons.
        auto *fe = static_cast<QFocusEvent *>(event);
        // Qt has already set the new focus widget when the old one gets its FocusOut. If it lies
        // inside the group, the user is only moving between the buttons.
        QWidget *next = QApplication::focusWidget();
        if (isLeavingFocus(fe->reason()) && !(next && isAncestorOf(next)))
            link_->exit();
    }
    // Applying read-only stops just the mouse. These keys would check a button or move the choice,
    // so they are swallowed; Tab still passes.
    if (event->type() == QEvent::KeyPress && !editable()) {
        auto *ke = static_cast<QKeyEvent *>(event);
        if (ke->key() == Qt::Key_Space || ke->key() == Qt::Key_Up || ke->key() == Qt::Key_Down
            || ke->key() == Qt::Key_Left || ke->key() == Qt::Key_Right)
            return true;
    }
    return QGroupBox::eventFilter(watched, event);
}

// Qt has checked the button before this runs, so a refused change must be undone by a reload.
// itemClicked is sent only after the write went through, and a handler then finds the new value in
// the field.
void DbRadioGroup::userClicked(int index)
{
    if (loading_)
        return;
    if (!link_->beginChange()) {
        link_->reload();
        return;
    }
    setItemIndex(index);
    if (link_->updateRecord())
        emit itemClicked(index);
}

// The first matching item wins. Numbers are compared as numbers, everything else as exact text, so
// unlike in sameValue() case matters here. A null field, or a value not in the list, leaves no
// item selected.
void DbRadioGroup::loadFromField()
{
    Field *f = field();
    int found = -1;
    if (f && !f->isNull()) {
        const Variant v = f->value();
        for (int i = 0; i < count() && found < 0; ++i) {
            const Variant item = i < values_.size() ? values_[i] : Variant(captions_[i]);
            if (item.isNumeric() && v.isNumeric() ? item.toDouble() == v.toDouble() : item.toString() == v.toString())
                found = i;
        }
    }
    setItemIndex(found);
}

void DbRadioGroup::storeToField()
{
    if (Field *f = field())
        f->setValue(value());
}

// ---------------------------------------------------------------- DbMemo

DbMemo::DbMemo(QWidget *parent, const QString &name) : QPlainTextEdit(parent)
{
    setObjectName(name);
    initLink(this);
    // textChanged also comes from setPlainText(), so loads are filtered out. Once the link is
    // modified, further typing needs no new beginChange().
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (!loading_ && !link_->isModified())
            link_->beginChange();
    });
}

void DbMemo::applyReadOnly()
{
    QPlainTextEdit::setReadOnly(!editable());
}

void DbMemo::focusOutEvent(QFocusEvent *e)
{
    QPlainTextEdit::focusOutEvent(e);
    if (isLeavingFocus(e->reason()))
        link_->exit();
}

void DbMemo::loadFromField()
{
    Field *f = field();
    setPlainText(f ? f->asString() : QString());
}

void DbMemo::storeToField()
{
    Field *f = field();
    if (!f)
        return;
    if (toPlainText().isEmpty())
        f->clear();
    else
        f->setAsString(toPlainText());
}

// ---------------------------------------------------------------- DbLookupCombo

DbLookupCombo::DbLookupCombo(QWidget *parent, const QString &name) : QComboBox(parent)
{
    setObjectName(name);
    setEditable(false);
    initLink(this);
    // activated comes only from a choice by the user, not from setCurrentIndex().
    connect(this, qOverload<int>(&QComboBox::activated), this, [this](int index) {
        if (!loading_)
            choose(index);
    });
}

// The list dataset supplies the entries and is separate from the one holding the edited field. Its
// changes refill the combo, but moving its current row does not.
void DbLookupCombo::setListSource(Dataset *list, const QString &keyField, const QString &listField)
{
    for (auto &c : listConnections_)
        disconnect(c);
    listConnections_.clear();
    list_ = list;
    keyField_ = keyField;
    listField_ = listField;
    if (list) {
        auto refill = [this] { fill(); };
        listConnections_.push_back(connect(list, &Dataset::reset, this, refill));
        listConnections_.push_back(connect(list, &Dataset::rowInserted, this, refill));
        listConnections_.push_back(connect(list, &Dataset::rowRemoved, this, refill));
        listConnections_.push_back(connect(list, &Dataset::rowChanged, this, refill));
        listConnections_.push_back(connect(list, &Dataset::fieldChanged, this, refill));
    }
    fill();
}

// keys_ runs parallel to the items: entry i holds the key of item i, and choose() and keyValue()
// rely on that. A missing or closed list, or an unknown field name, leaves both empty.
void DbLookupCombo::fill()
{
    // Read before clear(), which loses the selection; a combo without a binding gets its key back
    // from this.
    const Variant current = keyValue();
    loading_ = true;
    clear();
    keys_.clear();
    if (list_ && list_->active()) {
        Field *k = list_->findField(keyField_);
        Field *t = list_->findField(listField_);
        if (k && t) {
            for (int r = 0; r < list_->recordCount(); ++r) {
                keys_.push_back(list_->valueAt(r, k->index()));
                addItem(t->displayText(list_->valueAt(r, t->index())));
            }
        }
    }
    loading_ = false;
    if (link_->isBound())
        link_->reload();
    else
        setKeyValue(current);
}

Variant DbLookupCombo::keyValue() const
{
    const int i = currentIndex();
    if (i >= 0 && i < int(keys_.size()))
        return keys_[size_t(i)];
    return link_->isBound() ? Variant::null() : unbound_;
}

// A key not in the list selects nothing, but unbound_ remembers it, so without a binding it is
// found again once the list contains it.
void DbLookupCombo::setKeyValue(const Variant &key)
{
    unbound_ = key;
    int found = -1;
    for (int i = 0; i < int(keys_.size()) && found < 0; ++i)
        if (sameValue(keys_[size_t(i)], key))
            found = i;
    // Saved because this also runs inside a load, where the flag must stay set afterwards.
    const bool was = loading_;
    loading_ = true;
    setCurrentIndex(found);
    loading_ = was;
}

void DbLookupCombo::choose(int index)
{
    if (index < 0 || index >= int(keys_.size()))
        return;
    if (link_->isBound() && (!editable() || !link_->beginChange())) {
        link_->reload();
        return;
    }
    setKeyValue(keys_[size_t(index)]);
    // The list moves to the chosen row before the field is written, so the onValidate and onChange
    // handlers run by updateRecord() can read the other columns of that row.
    if (list_ && list_->active()) {
        const Variant key = keys_[size_t(index)];
        runGuarded([&] { list_->locate(keyField_, key); });
    }
    // closeUp is not sent when the write failed, so its receivers can count on the field holding
    // the choice.
    if (link_->isBound() && !link_->updateRecord())
        return;
    emit closeUp();
}

void DbLookupCombo::applyReadOnly()
{
    setAttribute(Qt::WA_TransparentForMouseEvents, !editable());
}

void DbLookupCombo::focusOutEvent(QFocusEvent *e)
{
    QComboBox::focusOutEvent(e);
    if (isLeavingFocus(e->reason()))
        link_->exit();
}

void DbLookupCombo::loadFromField()
{
    Field *f = field();
    setKeyValue(f ? f->value() : Variant::null());
}

void DbLookupCombo::storeToField()
{
    if (Field *f = field())
        f->setValue(keyValue());
}

// ---------------------------------------------------------------- DbSpinEdit

DbSpinEdit::DbSpinEdit(QWidget *parent, const QString &name) : QSpinBox(parent)
{
    setObjectName(name);
    setRange(0, 999999999);
    initLink(this);
    // valueChanged is also sent when a load sets the number, hence the loading_ test.
    connect(this, qOverload<int>(&QSpinBox::valueChanged), this, [this] {
        if (!loading_ && !link_->isModified())
            link_->beginChange();
    });
}

void DbSpinEdit::applyReadOnly()
{
    QSpinBox::setReadOnly(!editable());
}

void DbSpinEdit::focusOutEvent(QFocusEvent *e)
{
    QSpinBox::focusOutEvent(e);
    if (isLeavingFocus(e->reason()))
        link_->exit();
}

void DbSpinEdit::loadFromField()
{
    Field *f = field();
    // QSpinBox limits the number to its range, so a negative field shows as 0. That alone does not
    // change the field, as the link isn't marked modified during a load.
    setValue(f ? f->asInteger() : minimum());
}

void DbSpinEdit::storeToField()
{
    if (Field *f = field())
        f->setAsInteger(value());
}

} // namespace kv
