/*
 * Builds a two-column property sheet: captions on the left, an optional data-bound editor on the
 * right, grouped under categories. addRow() creates the tree item and its row object, has
 * makeEditor() build and wire the control, then binds it to the current dataset; setDataset()
 * rebinds rows that already exist. The grid owns the rows, while hooks and connections refer to
 * them by plain pointers, so a row must stay at a fixed address. Enabling and read-only flags are
 * kept in the row, and applyLook() carries them to the editor.
 */
#include "platform/ui/VerticalGrid.h"

#include "platform/ui/UiErrors.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QStyle>
#include <QToolButton>

namespace kv {

// ---------------------------------------------------------------- ButtonEdit

ButtonEdit::ButtonEdit(QWidget *parent, const QString &buttonCaption)
    : QWidget(parent), edit_(new DbEdit(this)), button_(new QToolButton(this))
{
    auto *l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(1);
    l->addWidget(edit_, 1);
    l->addWidget(button_);
    // The value is meant to change through the button, not by typing; applyLook() therefore locks
    // the button rather than this edit.
    edit_->setReadOnly(true);
    button_->setText(buttonCaption);
    button_->setFocusPolicy(Qt::NoFocus);
    // Focus given to the whole control lands in the edit, as the button takes none.
    setFocusProxy(edit_);
    connect(button_, &QToolButton::clicked, this, &ButtonEdit::buttonClicked);
}

void ButtonEdit::setText(const QString &text)
{
    edit_->setText(text);
    // Setting the text puts the cursor at its end; moving it back keeps the start of a long text
    // in view.
    edit_->setCursorPosition(0);
}

QString ButtonEdit::text() const
{
    return edit_->text();
}

void ButtonEdit::setButtonEnabled(bool on)
{
    button_->setEnabled(on);
}

// ---------------------------------------------------------------- VerticalGridRow

QString VerticalGridRow::caption() const
{
    return item_->text(0);
}

void VerticalGridRow::setCaption(const QString &caption)
{
    item_->setText(0, caption);
    if (grid_)
        grid_->fitLabelColumn();
}

void VerticalGridRow::setVisible(bool visible)
{
    item_->setHidden(!visible);
}

bool VerticalGridRow::isVisible() const
{
    return !item_->isHidden();
}

void VerticalGridRow::setEnabled(bool enabled)
{
    enabled_ = enabled;
    applyLook();
}

void VerticalGridRow::setReadOnly(bool readOnly)
{
    readOnly_ = readOnly;
    applyLook();
}

void VerticalGridRow::setExpanded(bool expanded)
{
    item_->setExpanded(expanded);
}

bool VerticalGridRow::isExpanded() const
{
    return item_->isExpanded();
}

void VerticalGridRow::applyLook()
{
    // Two separate flags, so lifting one does not lift the other: a read-only row that is enabled
    // again still counts as locked.
    const bool locked = readOnly_ || !enabled_;
    item_->setForeground(0, locked ? QBrush(VerticalGrid::lockedColor()) : QBrush());
    if (!editor_)
        return;
    editor_->setEnabled(enabled_);
    if (auto *data = dynamic_cast<DataControl *>(editor_))
        data->setReadOnly(readOnly_);
    else if (auto *b = qobject_cast<ButtonEdit *>(editor_))
        b->setButtonEnabled(!readOnly_ && enabled_);
    QPalette p = editor_->palette();
    // Line edits draw with Text and check boxes with WindowText, so both roles are set.
    p.setColor(QPalette::Text, locked ? VerticalGrid::lockedColor() : QColor(Qt::black));
    p.setColor(QPalette::WindowText, locked ? VerticalGrid::lockedColor() : QColor(Qt::black));
    editor_->setPalette(p);
}

void VerticalGridRow::setItems(const QStringList &captions, const QList<Variant> &values)
{
    if (auto *r = qobject_cast<DbRadioGroup *>(editor_)) {
        r->setItems(captions, values);
        r->setColumns(int(captions.size()));
    }
}

void VerticalGridRow::setListSource(Dataset *list, const QString &keyField, const QString &listField)
{
    if (auto *l = qobject_cast<DbLookupCombo *>(editor_))
        l->setListSource(list, keyField, listField);
}

void VerticalGridRow::setValues(const Variant &checked, const Variant &unchecked)
{
    if (auto *c = qobject_cast<DbCheckBox *>(editor_))
        c->setValues(checked, unchecked);
}

void VerticalGridRow::setText(const QString &text)
{
    if (auto *b = qobject_cast<ButtonEdit *>(editor_))
        b->setText(text);
    else if (auto *e = qobject_cast<DbEdit *>(editor_))
        e->setText(text);
}

// ---------------------------------------------------------------- VerticalGrid

VerticalGrid::VerticalGrid(QWidget *parent, const QString &name) : QTreeWidget(parent)
{
    setObjectName(name);
    setColumnCount(2);
    header()->hide();
    header()->setStretchLastSection(true);
    setColumnWidth(0, 0);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFocusPolicy(Qt::NoFocus); // the editors take the focus
}

VerticalGrid::~VerticalGrid()
{
    // The editors go first: their hooks point to the rows.
    for (auto &r : rows_) {
        // Left to the base class, they would be deleted only after rows_ had been destroyed.
        delete r->editor_;
        r->editor_ = nullptr;
        r->control_ = nullptr;
    }
}

void VerticalGrid::setDataset(Dataset *dataset)
{
    dataset_ = dataset;
    for (auto &r : rows_)
        if (r->control_ && !r->fieldName_.isEmpty())
            r->control_->setDataSource(dataset, r->fieldName_);
}

VerticalGridRow *VerticalGrid::addCategory(const QString &name, const QString &caption, VerticalGridRow *parent)
{
    auto row = std::make_unique<VerticalGridRow>();
    row->grid_ = this;
    row->parent_ = parent;
    row->name_ = name;
    row->category_ = true;
    row->item_ = parent ? new QTreeWidgetItem(parent->item_) : new QTreeWidgetItem(this);
    row->item_->setText(0, caption);
    // Spanning and expansion are kept by the view, so they take effect because the item is already
    // in the tree.
    row->item_->setFirstColumnSpanned(true);
    QFont f = row->item_->font(0);
    f.setBold(true);
    row->item_->setFont(0, f);
    row->item_->setExpanded(true);
    rows_.push_back(std::move(row));
    return rows_.back().get();
}

QWidget *VerticalGrid::makeEditor(VerticalGridRow &row)
{
    QWidget *w = nullptr;
    DataControl *c = nullptr;
    switch (row.kind_) {
    case RowEditor::None: return nullptr;
    case RowEditor::Text: {
        auto *e = new DbEdit;
        w = e;
        c = e;
        break;
    }
    case RowEditor::Check: {
        auto *e = new DbCheckBox;
        w = e;
        c = e;
        break;
    }
    case RowEditor::Switch: {
        auto *e = new DbCheckBox;
        // A switch uses the strings 1 and 0, unlike a Check row, which keeps DbCheckBox's own
        // values until setValues() is called.
        e->setValues(Variant("1"), Variant("0"));
        auto caption = [e] { e->setText(e->isChecked() ? QStringLiteral("Sim") : QStringLiteral("Não")); };
        connect(e, &QCheckBox::toggled, e, caption);
        // The toggled signal fires just on a change, so the first caption is set by hand.
        caption();
        w = e;
        c = e;
        break;
    }
    case RowEditor::Radio: {
        auto *e = new DbRadioGroup;
        e->setFlat(true);
        w = e;
        c = e;
        break;
    }
    case RowEditor::Spin: {
        auto *e = new DbSpinEdit;
        w = e;
        c = e;
        break;
    }
    case RowEditor::Date: {
        auto *e = new DbDateEdit;
        w = e;
        c = e;
        break;
    }
    case RowEditor::Time: {
        auto *e = new DbHourEdit;
        w = e;
        c = e;
        break;
    }
    case RowEditor::Currency: {
        auto *e = new DbCurrencyEdit;
        w = e;
        c = e;
        break;
    }
    case RowEditor::List: {
        auto *e = new DbLookupCombo;
        w = e;
        c = e;
        break;
    }
    case RowEditor::Button: {
        auto *e = new ButtonEdit;
        w = e;
        // The inner edit is what binds to the dataset and carries the hooks; the wrapper is what
        // sits in the cell.
        c = e->edit();
        VerticalGridRow *r = &row;
        connect(e, &ButtonEdit::buttonClicked, this, [r] {
            // Looked up at each click, so the handler may be set after the row is added;
            // runGuarded reports an exception here instead of letting it cross Qt's signal
            // delivery.
            if (r->onButtonClick)
                runGuarded([r] { r->onButtonClick(*r); });
        });
        break;
    }
    }
    w->setObjectName(row.name_ + QStringLiteral("Editor"));
    row.control_ = c;
    VerticalGridRow *r = &row;
    // Validation goes to one hook of the grid, changes to a hook of each row; both are read when
    // they fire, so they may be assigned later.
    c->link().onValidate = [this, r] {
        if (onValidate)
            onValidate(*r);
    };
    c->link().onChange = [r] {
        if (r->onChange)
            r->onChange(*r);
    };
    return w;
}

VerticalGridRow *VerticalGrid::addRow(const QString &name, const QString &caption, const QString &fieldName,
                                      RowEditor kind, VerticalGridRow *parent)
{
    auto row = std::make_unique<VerticalGridRow>();
    row->grid_ = this;
    row->parent_ = parent;
    row->name_ = name;
    row->fieldName_ = fieldName;
    row->kind_ = kind;
    row->item_ = parent ? new QTreeWidgetItem(parent->item_) : new QTreeWidgetItem(this);
    row->item_->setText(0, caption);
    VerticalGridRow *r = row.get();
    // The vector holds pointers, so r stays valid when later rows make it grow; the hooks and
    // connections made below keep it.
    rows_.push_back(std::move(row));
    // This can widen the column but not narrow it; fitLabelColumn() does both.
    if (const int width = labelWidth(*r); width > columnWidth(0))
        setColumnWidth(0, width);
    r->editor_ = makeEditor(*r);
    if (r->editor_) {
        setItemWidget(r->item_, 1, r->editor_);
        // Focus in an editor makes its row the focused one.
        connect(qApp, &QApplication::focusChanged, r->editor_, [this, r](QWidget *, QWidget *now) {
            // Focus may sit in a child, such as the edit inside a ButtonEdit; when now is null no
            // widget has the focus, and the current row stays.
            if (now && (now == r->editor_ || r->editor_->isAncestorOf(now)))
                setCurrentItem(r->item_);
        });
        if (dataset_ && !fieldName.isEmpty())
            r->control_->setDataSource(dataset_, fieldName);
    }
    return r;
}

int VerticalGrid::labelWidth(const VerticalGridRow &row) const
{
    // Categories span both columns: their captions need no room here.
    if (row.category_)
        return 0;
    int depth = 0;
    for (const QTreeWidgetItem *p = row.item_->parent(); p; p = p->parent())
        ++depth;
    // Each level costs one indentation, plus one when the root is decorated. With an indentation
    // of 20, a row under one category then takes 40; a caption 100 wide and a focus margin of 2
    // add 100 and 2 * 3 + 8 = 14, so 154 in all.
    const int branches = indentation() * (depth + (rootIsDecorated() ? 1 : 0));
    const QFontMetrics metrics(row.item_->font(0));
    // The cell's own margins on both sides, and a little air before the editor.
    const int margins = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) + 8;
    return branches + metrics.horizontalAdvance(row.item_->text(0)) + margins;
}

int VerticalGrid::labelColumnWidth() const
{
    int width = 0;
    // Hidden rows count too, so showing one later needs no new fit.
    for (const auto &r : rows_)
        width = std::max(width, labelWidth(*r));
    return width;
}

void VerticalGrid::fitLabelColumn()
{
    setColumnWidth(0, labelColumnWidth());
}

void VerticalGrid::changeEvent(QEvent *event)
{
    QTreeWidget::changeEvent(event);
    // Both can alter the font metrics or margins that labelWidth() measures.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        fitLabelColumn();
}

VerticalGridRow *VerticalGrid::row(const QString &name) const
{
    for (const auto &r : rows_)
        if (r->name_ == name)
            return r.get();
    return nullptr;
}

VerticalGridRow *VerticalGrid::rowOfField(const QString &fieldName) const
{
    // Categories have an empty field name and are skipped; an empty argument finds the first
    // ordinary row without a field.
    for (const auto &r : rows_)
        if (!r->category_ && r->fieldName_.compare(fieldName, Qt::CaseInsensitive) == 0)
            return r.get();
    return nullptr;
}

VerticalGridRow *VerticalGrid::focusedRow() const
{
    QTreeWidgetItem *cur = currentItem();
    for (const auto &r : rows_)
        if (r->item_ == cur)
            return r.get();
    return nullptr;
}

void VerticalGrid::setFocusedRow(VerticalGridRow *row)
{
    if (!row)
        return;
    // Opened before the visibility test below: an editor under a collapsed parent is not visible
    // and would not get the focus.
    for (VerticalGridRow *p = row->parent_; p; p = p->parent_)
        p->item_->setExpanded(true);
    setCurrentItem(row->item_);
    scrollToItem(row->item_);
    if (row->editor_ && row->editor_->isEnabled() && row->editor_->isVisible())
        row->editor_->setFocus(Qt::OtherFocusReason);
}

} // namespace kv
