/*
 * Turns declarative tab descriptions into live form controls, child lists and event handlers, all
 * bound to one record dataset. A tab is first registered with the names it owns and is built when
 * one of those names is asked for or its page is requested, so the name lookups may create
 * widgets. Building goes from sections to fields and child lists, then wires lookups, searches and
 * switches, which find their controls by name. At run time the handlers go back to the stored
 * descriptions by name, write results through setColumn into the record, and stop an action by
 * raising. Names that cannot be resolved are mostly collected in a list instead of stopping the
 * build.
 */
#include "platform/ui/Descriptor.h"

#include "platform/core/Error.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/GridView.h"
#include "platform/ui/SearchKey.h"
#include "platform/ui/UiErrors.h"
#include "platform/ui/VerticalGrid.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace kv::desc {

namespace {

// Colours of an edit's background: window when enabled, button face or menu when not.
const QColor kWindow(255, 255, 255);
const QColor kButtonFace(240, 240, 240);
const QColor kMenu(240, 240, 240);

// A code made only of blanks counts as empty, so "   " takes the same path as Null in the lookups
// and switches.
bool emptyCode(const Variant &v)
{
    return v.isNullOrEmpty() || v.toString().trimmed().isEmpty();
}

} // namespace

// With no parent given the engine belongs to the form and is destroyed with it.
Engine::Engine(QWidget *form, Services services, QObject *parent)
    : QObject(parent ? parent : form), form_(form), services_(std::move(services))
{
    // This signal comes for focus changes in the whole application, which is why lookUpPending
    // first checks that the new focus widget lies inside this form.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) { lookUpPending(now); });
}

// Settles typed codes once the focus has moved on inside the form. It covers edits whose own exit
// handler has not run the lookup: runLookup takes a name off the pending set, so one already done
// is not repeated here.
void Engine::lookUpPending(QWidget *now)
{
    // A null widget means the application lost the focus, and a widget outside the form means a
    // dialog or another window; in both cases the codes stay pending.
    if (pendingLookups_.empty() || !now || !form_->isAncestorOf(now))
        return;
    // The loop runs over a copy because runLookup erases from pendingLookups_, which would
    // invalidate the iterator.
    const std::set<QString> pending = pendingLookups_;
    for (const QString &name : pending) {
        // A lookup can show a message and run handlers, so the edit is held by a guarded pointer
        // and tested again before it is used.
        QPointer<QWidget> edit = widget(name);
        if (!edit || edit == now || edit->hasFocus())
            continue;
        // The focus change is still under way here. A zero timer puts the focus back once it has
        // finished; setting it at once would start another change inside this one. The failed name
        // is already off the pending set, so returning to the edit does not repeat the lookup by
        // itself.
        if (!runGuarded([&] { runLookup(name); }) && edit)
            QTimer::singleShot(0, edit, [edit] {
                if (edit && edit->isVisible() && edit->isEnabled())
                    edit->setFocus(Qt::OtherFocusReason);
            });
    }
}

Engine::~Engine() = default;

// May be called before or after tabs are built. Existing grids and bound controls are switched to
// the new record here; controls built later pick up record_ in bindControl and buildSection.
void Engine::setRecord(Dataset *record, const QString &companyColumn)
{
    record_ = record;
    companyColumn_ = companyColumn;
    for (auto &grid : grids_)
        if (grid)
            grid->setDataset(record);
    for (auto &[control, column] : bindings_) {
        // The cast is needed because the list stores plain widgets, and it gives null for one that
        // has been destroyed or is not data-aware.
        if (auto *dc = dynamic_cast<DataControl *>(control.data()))
            dc->setDataSource(record, column);
    }
}

// Read from the current row at each call, so queries and new child rows follow the record. Null is
// answered when there is no open record or it lacks the company column.
Variant Engine::company() const
{
    if (!record_ || !record_->active())
        return Variant::null();
    const Field *f = record_->findField(companyColumn_);
    return f ? f->value() : Variant::null();
}

// Records an unresolved name once, however often it is asked for, and lets the caller carry on
// without that control.
void Engine::noteMissing(const QString &name)
{
    if (!missing_.contains(name))
        missing_ << name;
}

// Searches in three steps: the engine's own map, the same map after building the tab that owns the
// name, and last the form's object tree. The tree search is the costly one, so names known to the
// engine should be found before it.
QWidget *Engine::widget(const QString &name) const
{
    const auto own = [&]() -> QWidget * {
        const auto it = widgets_.find(name);
        // An entry can outlive its widget; a destroyed one counts as not found.
        return it != widgets_.end() && it->second ? it->second.data() : nullptr;
    };
    if (QWidget *w = own())
        return w;
    if (buildOwner(name))
        if (QWidget *w = own())
            return w;
    // The form's own controls, and those hand-written code made on a built tab.
    return name.isEmpty() ? nullptr : form_->findChild<QWidget *>(name);
}

// Finds, builds the owning tab if needed, then finds again; gridRow and lookup follow the same
// pattern. The second search is made only if buildOwner really built something.
Query *Engine::child(const QString &query) const
{
    auto it = children_.find(query);
    if (it == children_.end() && buildOwner(query))
        it = children_.find(query);
    return it == children_.end() ? nullptr : it->second.data();
}

VerticalGridRow *Engine::gridRow(const QString &name) const
{
    auto it = gridRows_.find(name);
    if (it == gridRows_.end() && buildOwner(name))
        it = gridRows_.find(name);
    // The row is a plain pointer into its grid, so the guarded grid pointer stored beside it
    // decides whether the row still exists.
    return it == gridRows_.end() || !it->second.first ? nullptr : it->second.second;
}

const Lookup *Engine::lookup(const QString &control) const
{
    auto it = lookups_.find(control);
    if (it == lookups_.end() && buildOwner(control))
        it = lookups_.find(control);
    return it == lookups_.end() ? nullptr : &it->second;
}

// --- tabs built when first needed ---------------------------------------------------

void Engine::addTab(QWidget *page, Tab tab)
{
    page->setObjectName(tab.name);
    widgets_[tab.name] = page;
    tabOrder_.push_back(page);
    // The first tab to claim a name keeps it, since emplace does not replace an existing entry.
    // Unnamed elements are skipped because nobody can ask for them.
    const auto owns = [&](const QString &name) {
        if (!name.isEmpty())
            owners_.emplace(name, page);
    };
    owns(tab.name);
    for (const Section &s : tab.sections)
        owns(s.name);
    for (const FieldRow &f : tab.fields) {
        owns(f.control);
        owns(f.button);
        // buildField names the description edit with the same prefix, so the two places must
        // change together.
        if (f.kind == FieldKind::Code && !f.description.isEmpty())
            owns(QStringLiteral("desc_") + f.description);
        // Kept apart from the tab so that fieldRow can describe a control without building
        // anything.
        fieldRows_[f.control] = f;
    }
    for (const QString &name : tab.handMade)
        owns(name);
    for (const ChildList &c : tab.children) {
        owns(c.query);
        owns(c.grid);
        owns(c.addButton);
        owns(c.removeButton);
        for (const ChildButton &b : c.buttons)
            owns(b.name);
        owns(c.menu);
    }
    for (const Lookup &l : tab.lookups)
        owns(l.control);
    for (const Search &x : tab.searches)
        owns(x.button);
    // The switch names are remembered per page, so applySwitches can refresh one tab without going
    // through the whole form.
    auto &switches = pageSwitches_[page];
    for (const Switch &x : tab.switches) {
        owns(x.box);
        switches.first.push_back(x.box);
    }
    for (const GridLookup &g : tab.gridLookups)
        owns(g.row);
    for (const GridSwitch &g : tab.gridSwitches) {
        owns(g.row);
        switches.second.push_back(g.row);
    }
    // Routines run before their tab is built: they ask for what they need.
    for (const Routine &r : tab.routines)
        routines_[r.name] = r.run;
    // Comes last because the move empties the tab that the loops above read.
    waiting_[page] = std::move(tab);
}

QWidget *Engine::pageOf(const QString &name) const
{
    const auto it = owners_.find(name);
    return it == owners_.end() ? nullptr : it->second;
}

// Answers true only when this call started a build, which tells the caller that a second search is
// worthwhile. An unknown name or a page already built gives false, so a failed search ends instead
// of repeating.
bool Engine::buildOwner(const QString &name) const
{
    QWidget *page = pageOf(name);
    if (!page || isBuilt(page))
        return false;
    // The lookups are const for their callers but may have to create the controls they return.
    const_cast<Engine *>(this)->ensureBuilt(page);
    return true;
}

// Safe to call repeatedly: a page that is not waiting is left alone. onBuilt runs after the whole
// tab is wired, so its handler can use the tab's controls by name.
void Engine::ensureBuilt(QWidget *page)
{
    const auto it = waiting_.find(page);
    if (it == waiting_.end())
        return;
    // Out of the waiting list first: what the build asks for never builds it again.
    const Tab tab = std::move(it->second);
    waiting_.erase(it);
    build(tab, page);
    if (onBuilt)
        onBuilt(page);
}

void Engine::buildAll()
{
    // Works on a copy, so the loop stays valid if building a tab changes the tab order.
    for (QWidget *page : std::vector<QWidget *>(tabOrder_))
        ensureBuilt(page);
}

const FieldRow *Engine::fieldRow(const QString &control) const
{
    const auto it = fieldRows_.find(control);
    return it == fieldRows_.end() ? nullptr : &it->second;
}

// Brings one page's dependents in line with its switches, check boxes first and grid rows second.
// A page with no registered entry is ignored.
void Engine::applySwitches(const QWidget *page)
{
    const auto it = pageSwitches_.find(page);
    if (it == pageSwitches_.end())
        return;
    for (const QString &box : it->second.first)
        applySwitch(box);
    for (const QString &row : it->second.second)
        applyGridSwitch(row);
}

// --- building ---------------------------------------------------------------------

QFormLayout *Engine::formOf(QWidget *container)
{
    auto it = forms_.find(container);
    if (it != forms_.end())
        return it->second;
    auto *form = new QFormLayout(container);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    forms_[container] = form;
    return form;
}

// An empty section means directly on the page. An unknown one raises instead of being noted as
// missing, since the controls would have no parent to go into.
QWidget *Engine::container(const QString &section, QWidget *page) const
{
    if (section.isEmpty())
        return page;
    QWidget *w = widget(section);
    if (!w)
        throw Error(QStringLiteral("Section '%1' not found").arg(section));
    return w;
}

QScrollArea *Engine::scrollArea(const QWidget *page) const
{
    const auto it = scrollAreas_.find(page);
    return it == scrollAreas_.end() ? nullptr : it->second.data();
}

QWidget *Engine::contents(const QWidget *page) const
{
    QScrollArea *area = scrollArea(page);
    return area ? area->widget() : nullptr;
}

// Puts a frameless scroll area over the whole page and returns the inner widget. The tab's
// controls must be children of that inner widget, not of the page, or they would not scroll.
QWidget *Engine::scrollingContents(QWidget *page)
{
    auto *outer = new QVBoxLayout(page);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *area = new QScrollArea(page);
    area->setObjectName(page->objectName() + QStringLiteral("_scroll"));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    auto *contents = new QWidget(area);
    contents->setObjectName(page->objectName() + QStringLiteral("_contents"));
    // Never shorter than the controls want: the area scrolls instead of squeezing them.
    contents->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    area->setWidget(contents);
    outer->addWidget(area);
    scrollAreas_[page] = area;
    return contents;
}

// Runs the build in dependency order: sections give the containers, fields and child lists fill
// them, and the wiring steps then find the finished controls by name. afterBuild comes once the
// wiring is done, so hand-written code can rely on it.
void Engine::build(const Tab &tab, QWidget *page)
{
    page->setObjectName(tab.name);
    widgets_[tab.name] = page;
    // A tab asked for while another is being built is built inside it.
    QWidget *const outer = page_;
    QWidget *const tabPage = page;
    // From here page is the scrolling contents, while tabPage keeps the real tab page, the key
    // under which the scroll area is stored.
    page = scrollingContents(page);
    page_ = page;
    for (const Section &s : tab.sections)
        buildSection(s, page);
    for (const FieldRow &f : tab.fields)
        buildField(f);
    for (const ChildList &c : tab.children)
        buildChild(c);
    for (const Lookup &l : tab.lookups)
        wireLookup(l);
    for (const Search &s : tab.searches)
        wireSearch(s);
    // A code edit's search button is also reached with F3.
    std::set<QString> withKey;
    for (const FieldRow &f : tab.fields) {
        // Rows of a vertical grid are left out because their button belongs to the row's own
        // editor and wireGridLookup handles it.
        if (f.kind != FieldKind::Code || f.button.isEmpty() || !f.searchKey || gridRows_.count(f.control))
            continue;
        wireF3({f.control, f.button});
        withKey.insert(f.control);
    }
    // An explicit F3 entry is skipped when the field's own button already took the key, so one
    // press does not start two searches.
    for (const F3Key &k : tab.f3)
        if (!withKey.count(k.control))
            wireF3(k);
    for (const Switch &s : tab.switches)
        wireSwitch(s);
    for (const GridLookup &g : tab.gridLookups)
        wireGridLookup(g);
    for (const GridSwitch &g : tab.gridSwitches)
        wireGridSwitch(g);
    for (const Routine &r : tab.routines)
        routines_[r.name] = r.run;
    if (tab.afterBuild)
        tab.afterBuild(page);
    page_ = outer;
    // Controls made on a page already shown are shown now, not once the events are processed.
    if (QScrollArea *area = scrollArea(tabPage); area && tabPage->isVisible())
        area->show();
}

void Engine::buildSection(const Section &s, QWidget *page)
{
    // A category is a row inside a vertical grid, not a widget. It goes into gridRows_ and returns
    // before the widget and layout steps below.
    if (s.kind == SectionKind::Category) {
        const auto [grid, parentRow] = gridPlace(s.parent);
        if (!grid)
            throw Error(QStringLiteral("Category '%1' needs a vertical grid").arg(s.name));
        gridRows_[s.name] = {grid, grid->addCategory(s.name, s.caption, parentRow)};
        return;
    }
    QWidget *parent = container(s.parent, page);
    QWidget *w = nullptr;
    switch (s.kind) {
    case SectionKind::Group: {
        auto *box = new QGroupBox(s.caption, parent);
        w = box;
        break;
    }
    case SectionKind::PageControl: w = new PageControl(parent, s.name); break;
    case SectionKind::VerticalGrid: {
        auto *grid = new VerticalGrid(parent, s.name);
        // Without a record yet, the grid waits in grids_ until setRecord gives it one.
        if (record_)
            grid->setDataset(record_);
        grids_.push_back(grid);
        w = grid;
        break;
    }
    case SectionKind::Category: return;
    case SectionKind::Page: {
        auto *pc = qobject_cast<PageControl *>(parent);
        if (!pc)
            throw Error(QStringLiteral("Page '%1' needs a page control").arg(s.name));
        w = pc->addPage(s.name, s.caption);
        break;
    }
    }
    w->setObjectName(s.name);
    widgets_[s.name] = w;
    // A page is placed by its page control, so adding it to a form layout as well would take it
    // out of there.
    if (s.kind != SectionKind::Page)
        formOf(parent)->addRow(w);
}

// The pair is stored even while there is no record, so that setRecord can bind the control later
// or move it to another dataset.
void Engine::bindControl(QWidget *control, const QString &column)
{
    bindings_.emplace_back(control, column);
    if (auto *dc = dynamic_cast<DataControl *>(control); dc && record_)
        dc->setDataSource(record_, column);
}

// A vertical grid section by its name, or the grid and category (or row) made
// under that name before; no grid otherwise. A name the engine made in a grid
// is not searched for among all the form's widgets (every row of a category
// would walk the whole form).
std::pair<VerticalGrid *, VerticalGridRow *> Engine::gridPlace(const QString &name) const
{
    const auto made = gridRows_.find(name);
    const auto own = widgets_.find(name);
    QWidget *w = own != widgets_.end() && own->second ? own->second.data() : nullptr;
    // The full search may build a tab and walk the form, so it is used only when neither map knows
    // the name.
    if (!w && made == gridRows_.end())
        w = widget(name);
    if (auto *grid = qobject_cast<VerticalGrid *>(w))
        return {grid, nullptr};
    if (made != gridRows_.end())
        return {made->second.first, made->second.second};
    return {nullptr, nullptr};
}

// Answers false when the field's section is not in a vertical grid, and buildField then makes an
// ordinary control. Kinds without a case of their own become text rows.
bool Engine::buildGridRow(const FieldRow &f)
{
    const auto [grid, category] = gridPlace(f.section);
    if (!grid)
        return false;
    RowEditor kind = RowEditor::Text;
    switch (f.kind) {
    case FieldKind::Check: kind = RowEditor::Switch; break;
    case FieldKind::Radio: kind = RowEditor::Radio; break;
    case FieldKind::Hour: kind = RowEditor::Time; break;
    case FieldKind::Combo: kind = RowEditor::List; break;
    case FieldKind::Code: kind = RowEditor::Button; break;
    case FieldKind::Spin: kind = RowEditor::Spin; break;
    case FieldKind::Date: kind = RowEditor::Date; break;
    case FieldKind::Number: kind = RowEditor::Currency; break;
    default: break;
    }
    VerticalGridRow *row = grid->addRow(f.control, f.caption, f.column, kind, category);
    if (f.kind == FieldKind::Radio)
        row->setItems(f.items, f.values);
    // The first value stands for checked and the second for unchecked. Any other number of values
    // falls back to 1 and 0, as for the check boxes in buildField.
    if (f.kind == FieldKind::Check)
        row->setValues(f.values.size() == 2 ? f.values.at(0) : Variant(1),
                       f.values.size() == 2 ? f.values.at(1) : Variant(0));
    if (f.kind == FieldKind::Combo) {
        const auto it = lists_.find(f.listQuery);
        if (it != lists_.end() && it->second)
            row->setListSource(it->second, f.listKey, f.listField);
        else
            noteMissing(f.listQuery);
    }
    gridRows_[f.control] = {grid, row};
    // Registering the row's editor under the field's name lets widget() answer it just as for a
    // control outside a grid.
    if (row->editor())
        widgets_[f.control] = row->editor();
    return true;
}

// Tries the vertical grid first and otherwise adds a control to the section's form layout.
// Whatever the kind, the main control ends up in widgets_ under the field's name, which the wiring
// steps depend on.
void Engine::buildField(const FieldRow &f)
{
    if (buildGridRow(f))
        return;
    QWidget *parent = container(f.section, page_);
    QFormLayout *form = formOf(parent);
    QWidget *control = nullptr;
    // A captioned control bound to the column.
    const auto captioned = [&](QWidget *w) {
        bindControl(w, f.column);
        form->addRow(f.caption, w);
        return w;
    };
    switch (f.kind) {
    case FieldKind::Edit: control = captioned(new DbEdit(parent, f.control)); break;
    case FieldKind::Hour: control = captioned(new DbHourEdit(parent, f.control)); break;
    case FieldKind::Code: {
        // A code field is a small row of up to three parts: the code edit, an optional search
        // button and an optional description. The code edit is what the field's name refers to.
        auto *row = new QWidget(parent);
        auto *h = new QHBoxLayout(row);
        h->setContentsMargins(0, 0, 0, 0);
        auto *e = new DbEdit(row, f.control);
        bindControl(e, f.column);
        h->addWidget(e);
        if (!f.button.isEmpty()) {
            auto *b = new SpeedButton(f.button, QStringLiteral("..."), QString(), row);
            b->setFixedWidth(26);
            widgets_[f.button] = b;
            h->addWidget(b);
        }
        if (!f.description.isEmpty()) {
            auto *d = new DbEdit(row, QStringLiteral("desc_") + f.description);
            // The description shows another column of the same record, which a lookup fills. It
            // takes no typing and no focus, so tabbing goes past it, and its stretch gives it most
            // of the spare width.
            d->setReadOnly(true);
            d->setFocusPolicy(Qt::NoFocus);
            bindControl(d, f.description);
            h->addWidget(d, 3);
        }
        form->addRow(f.caption, row);
        control = e;
        break;
    }
    case FieldKind::Check:
    // An unbound box looks and behaves like a check field but is not tied to a column, so clicking
    // it leaves the record unchanged.
    case FieldKind::Unbound: {
        auto *c = new DbCheckBox(parent, f.control, f.caption);
        if (f.values.size() == 2)
            c->setValues(f.values.at(0), f.values.at(1));
        else
            c->setValues(Variant(1), Variant(0));
        if (f.kind == FieldKind::Check)
            bindControl(c, f.column);
        form->addRow(c);
        control = c;
        break;
    }
    case FieldKind::Radio: {
        auto *r = new DbRadioGroup(parent, f.control, f.caption);
        r->setItems(f.items, f.values);
        r->setColumns(f.columns);
        bindControl(r, f.column);
        form->addRow(r);
        control = r;
        break;
    }
    case FieldKind::Memo: control = captioned(new DbMemo(parent, f.control)); break;
    case FieldKind::Spin: control = captioned(new DbSpinEdit(parent, f.control)); break;
    case FieldKind::Date: control = captioned(new DbDateEdit(parent, f.control)); break;
    case FieldKind::Number: control = captioned(new DbCurrencyEdit(parent, f.control)); break;
    case FieldKind::Combo: {
        auto *c = new DbLookupCombo(parent, f.control);
        const auto it = lists_.find(f.listQuery);
        // Lists are found by query name. A missing one is noted and the combo is still built and
        // bound, but without a list to choose from.
        if (it != lists_.end() && it->second)
            c->setListSource(it->second, f.listKey, f.listField);
        else
            noteMissing(f.listQuery);
        control = captioned(c);
        break;
    }
    case FieldKind::Label: {
        auto *l = new QLabel(f.caption, parent);
        l->setObjectName(f.control);
        form->addRow(l);
        control = l;
        break;
    }
    }
    if (!f.hint.isEmpty())
        control->setToolTip(f.hint);
    widgets_[f.control] = control;
}

void Engine::wireLookup(const Lookup &l)
{
    lookups_[l.control] = l;
    auto *dc = dynamic_cast<DataControl *>(widget(l.control));
    if (!dc) {
        noteMissing(l.control);
        return;
    }
    const QString name = l.control;
    // The handler holds the name and not the description, so runLookup reads the stored entry when
    // it runs. As an exit handler it runs after the text was written to the field, and an error
    // raised in it keeps the focus in the control.
    dc->setOnExit([this, name] { runLookup(name); });
    if (auto *edit = qobject_cast<QLineEdit *>(widget(l.control)))
        connect(edit, &QLineEdit::textEdited, this, [this, name] { pendingLookups_.insert(name); });
}

void Engine::wireSearch(const Search &s)
{
    searches_[s.button] = s;
    auto *b = qobject_cast<QAbstractButton *>(widget(s.button));
    if (!b) {
        noteMissing(s.button);
        return;
    }
    const QString name = s.button;
    connect(b, &QAbstractButton::clicked, this, [this, name] { runGuarded([&] { runSearch(name); }); });
}

void Engine::wireF3(const F3Key &k)
{
    QWidget *edit = widget(k.control);
    if (!edit) {
        noteMissing(k.control);
        return;
    }
    const QString button = k.button;
    // The button is looked up at the key press, so it may be created after the edit, even on a tab
    // built later.
    searchOnF3(edit, [this, button] { return qobject_cast<QAbstractButton *>(widget(button)); });
}

void Engine::wireSwitch(const Switch &s)
{
    // Wiring the same box again replaces its description but keeps its first place in the order
    // used by applyAllSwitches.
    if (!switches_.count(s.box))
        switchOrder_.push_back(s.box);
    switches_[s.box] = s;
    auto *b = qobject_cast<QAbstractButton *>(widget(s.box));
    if (!b) {
        noteMissing(s.box);
        return;
    }
    const QString name = s.box;
    // clicked is not sent when code sets the box, so loading a record needs applySwitches or
    // applyAllSwitches. On a click the dependents are updated first, and onClick then sees them in
    // their new state.
    connect(b, &QAbstractButton::clicked, this, [this, name, b] {
        runGuarded([&] {
            applySwitch(name);
            const Switch &sw = switches_.at(name);
            if (sw.onClick)
                sw.onClick(b->isChecked());
        });
    });
}

// Lets the user either search for a code with the row's button or type a value that is checked
// when it is written. The two ways meet in the code and description columns of the record.
void Engine::wireGridLookup(const GridLookup &g)
{
    gridLookups_[g.row] = g;
    VerticalGridRow *row = gridRow(g.row);
    ButtonEdit *button = row ? row->buttonEdit() : nullptr;
    if (!button) {
        noteMissing(g.row);
        return;
    }
    const QString name = g.row;
    // The value is typed into the row: typing asks for a new check.
    button->edit()->setReadOnly(false);
    // "N" marks a typed value that still has to be checked; checkGridValue lets any other flag
    // through without a query.
    connect(button->edit(), &QLineEdit::textEdited, this, [this, name] { gridFlag(name) = QStringLiteral("N"); });
    row->onButtonClick = [this, name](VerticalGridRow &) { runGridSearch(name); };
    DataLink &link = row->control()->link();
    // The row may already have a validation handler, so it is kept and run first; if it raises,
    // the check below is not reached.
    auto previous = link.onValidate;
    QPointer<QWidget> editor = button->edit();
    link.onValidate = [this, name, previous, editor] {
        if (previous)
            previous();
        // A refused value does not raise, because raising in onValidate would put the old value
        // back after checkGridValue has cleared the columns. The focus is returned by a zero timer
        // instead, once the current change of focus is over.
        if (!checkGridValue(name))
            QTimer::singleShot(0, editor, [editor] {
                if (editor && editor->isVisible() && editor->isEnabled())
                    editor->setFocus(Qt::OtherFocusReason);
            });
    };
}

void Engine::wireGridSwitch(const GridSwitch &g)
{
    if (!gridSwitches_.count(g.row))
        gridSwitchOrder_.push_back(g.row);
    gridSwitches_[g.row] = g;
    VerticalGridRow *row = gridRow(g.row);
    if (!row) {
        noteMissing(g.row);
        return;
    }
    const QString name = g.row;
    auto previous = row->onChange;
    row->onChange = [this, name, previous](VerticalGridRow &r) {
        if (previous)
            previous(r);
        // The dependents are switched before the description's own handler runs, so it can rely on
        // their new state. An earlier onChange of the row runs before both.
        const bool on = applyGridSwitch(name);
        const GridSwitch &sw = gridSwitches_.at(name);
        if (sw.onChange)
            sw.onChange(on);
    };
}

// Creates the query of a child list and hangs the list's rules on its events, so they hold whether
// a row is changed through the grid, a button or other code. The query belongs to the form and can
// outlive the engine.
void Engine::buildChild(const ChildList &c)
{
    childDescs_[c.query] = c;
    // Keeps the order of declaration. Since a master is declared before its detail, loops over
    // this list handle the master first.
    childOrder_.push_back(c.query);
    auto *q = new Query(form_);
    q->setObjectName(c.query);
    if (services_.database)
        q->setDatabase(services_.database());
    q->setSql(c.sql);
    // Cached rows wait in the query until applyChild writes them. Direct lists have no such step,
    // and read-only ones have nothing to write.
    q->setCachedUpdates(c.write != ChildWrite::Direct && c.write != ChildWrite::ReadOnly);
    q->setReadOnly(c.write == ChildWrite::ReadOnly);
    q->setCheckRequired(false);
    q->setUpdateTable(c.updateTable);
    q->setKeyFields(c.keyField);
    children_[c.query] = q;

    // The handlers below capture copies because c belongs to the tab, which is destroyed as soon
    // as ensureBuilt returns.
    const QStringList displayOnly = c.displayOnly;
    std::vector<std::pair<QString, QString>> formats;
    for (const ChildColumn &col : c.columns)
        if (!col.format.isEmpty())
            formats.emplace_back(col.field, col.format);
    // Attached to the open event so that the settings are made again each time the query is
    // reopened.
    q->afterOpen = [displayOnly, formats](Dataset &ds) {
        for (const QString &name : displayOnly) {
            if (Field *f = ds.findField(name)) {
                f->setProviderFlags({});
                f->setRequired(false);
            }
        }
        for (const auto &[name, format] : formats)
            ds[name].setDisplayFormat(format);
    };
    if (c.binding == ChildBinding::BeforeOpen) {
        const QString param = c.companyParam;
        // Filled in at each open, so a reopen after the record moved reads the rows of the new
        // company.
        q->beforeOpen = [this, param](Dataset &ds) {
            static_cast<Query &>(ds).paramByName(param).setAsFloat(company().toDouble());
        };
    }
    // The master is declared before its detail, in the same tab.
    const auto masterIt = c.binding == ChildBinding::Master ? children_.find(c.master) : children_.end();
    Query *master = masterIt != children_.end() ? masterIt->second.data() : nullptr;
    if (c.binding == ChildBinding::Master && !master)
        noteMissing(c.master);
    if (master) {
        const QString masterKey = c.masterKey;
        QPointer<Query> detail = q;
        // The parameter has the same name as the master's key column. A closed or empty master, or
        // one whose key is Null, passes -1 so that the parameter still has a value.
        q->beforeOpen = [master, masterKey](Dataset &ds) {
            const Field *id = master->active() && !master->isEmpty() ? master->findField(masterKey) : nullptr;
            static_cast<Query &>(ds).paramByName(masterKey).setAsFloat(id && !id->isNull() ? id->asFloat() : -1);
        };
        // A new master row is posted before a detail row is added under it, so the detail does not
        // refer to a row that is still being typed.
        q->beforeInsert = [master](Dataset &) {
            if (master->state() == DatasetState::Insert)
                master->post();
        };
        master->afterClose = [detail](Dataset &) {
            if (detail)
                detail->close();
        };
        // Moving in the master reloads the detail for the new row. While the master's controls are
        // disabled, as in a loop over its rows, the reload is skipped. The engine is held by a
        // guarded pointer because the queries belong to the form.
        master->afterScroll = [self = QPointer<Engine>(this), detail, name = c.query](Dataset &ds) {
            if (self && detail && !ds.controlsDisabled())
                self->bindAndOpen(name);
        };
    }
    // Child-row defaults: id from the sequence, the master's key, the record's
    // company, the member's own.
    const QString key = c.keyField, sequence = c.sequence, companyColumn = c.companyColumn;
    const QString masterKey = master ? c.masterKey : QString();
    const auto defaults = c.defaults;
    const auto afterInsert = c.afterInsert;
    // The order matters: sequence key, master's key, company, then the fixed defaults, so a
    // default can replace an earlier value. The list's own handler comes last and sees the filled
    // row.
    q->afterInsert = [this, key, sequence, companyColumn, defaults, master, masterKey, afterInsert](Dataset &ds) {
        if (!key.isEmpty() && !sequence.isEmpty())
            ds[key].setValue(Variant(services_.nextId(sequence)));
        if (master)
            ds[masterKey].setValue((*master)[masterKey].value());
        if (!companyColumn.isEmpty())
            ds[companyColumn].setValue(company());
        for (const auto &[column, value] : defaults)
            ds[column].setValue(value);
        if (afterInsert)
            afterInsert(ds);
    };
    if (c.beforePost)
        q->beforePost = c.beforePost;
    if (c.changesNeedWrite) {
        const auto check = [this](Dataset &) {
            if (services_.requireWrite)
                services_.requireWrite();
        };
        q->beforeInsert = q->beforeEdit = q->beforeDelete = check;
    }
    // Assigned after the other beforeInsert handlers and so replaces them. Raising Abort refuses
    // the new row silently, including one the grid would add by itself.
    if (c.noNewRows)
        q->beforeInsert = [](Dataset &) { throw Abort(); };
    if (c.write == ChildWrite::AfterPost) {
        const auto afterWrite = c.afterWrite;
        // The posted row goes to the database at once, so there is nothing left for the save to
        // apply. afterWrite runs only if that succeeded, since applyChild raises on an error.
        q->afterPost = [this, afterWrite](Dataset &ds) {
            if (services_.requireWrite)
                services_.requireWrite();
            applyChild(static_cast<Query &>(ds));
            if (afterWrite)
                afterWrite(ds);
        };
    }
    if (!c.grid.isEmpty())
        buildChildGrid(c, q);
}

namespace {

// A Choice column: the cell shows the item of its value; the editor is the
// list of items, and choosing one writes its value and posts the row.
class ChoiceDelegate : public QStyledItemDelegate {
public:
    ChoiceDelegate(QObject *parent, Dataset *dataset, QStringList items, QList<Variant> values)
        : QStyledItemDelegate(parent), dataset_(dataset), items_(std::move(items)), values_(std::move(values))
    {}

    // Values are compared as text and paired with the items by position, up to the shorter list.
    // With items Yes and No for values 1 and 0, a cell holding 1 shows Yes, and one holding 2
    // shows 2.
    QString displayText(const QVariant &value, const QLocale &) const override
    {
        const QString v = value.toString();
        for (qsizetype i = 0; i < values_.size() && i < items_.size(); ++i)
            if (values_.at(i).toString() == v)
                return items_.at(i);
        return v;
    }

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        auto *c = new QComboBox(parent);
        for (qsizetype i = 0; i < values_.size() && i < items_.size(); ++i)
            c->addItem(items_.at(i), values_.at(i).toQVariant());
        // activated comes only from a choice by the user, not from setEditorData. The order is
        // needed: commitData writes the value through setModelData, closeEditor ends the editing,
        // and the row is posted afterwards with the new value in it.
        connect(c, &QComboBox::activated, this, [this, c] {
            // createEditor is const, but sending the delegate's signals is not.
            auto *self = const_cast<ChoiceDelegate *>(this);
            emit self->commitData(c);
            emit self->closeEditor(c);
            runGuarded([this] {
                if (dataset_ && dataset_->isEditing())
                    dataset_->post();
            });
        });
        return c;
    }

    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        auto *c = static_cast<QComboBox *>(editor);
        // findData gives -1 for a value that is not in the list, and the maximum turns that into
        // 0, so the editor then stands on the first item.
        c->setCurrentIndex(std::max(0, c->findData(index.data(Qt::EditRole).toString())));
    }

    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override
    {
        // Stores the item's value, not the caption the user sees.
        model->setData(index, static_cast<QComboBox *>(editor)->currentData(), Qt::EditRole);
    }

private:
    QPointer<Dataset> dataset_;
    QStringList items_;
    QList<Variant> values_;
};

// An Edited column with an input mask: its editor takes the mask, and the
// cell gets the text as the editor shows it (blanks left in the mask included).
class MaskDelegate : public QStyledItemDelegate {
public:
    MaskDelegate(QObject *parent, QString mask) : QStyledItemDelegate(parent), mask_(std::move(mask)) {}

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        auto *e = new QLineEdit(parent);
        e->setInputMask(mask_);
        return e;
    }

    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        static_cast<QLineEdit *>(editor)->setText(index.data(Qt::EditRole).toString());
    }

    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override
    {
        // With a mask, text() drops the blanks while displayText() keeps them. For the mask 99:99
        // with only 8 typed, text() gives "8:" and this gives the 8 followed by a blank, the colon
        // and two more blanks.
        model->setData(index, static_cast<QLineEdit *>(editor)->displayText(), Qt::EditRole);
    }

private:
    QString mask_;
};

} // namespace

// Lays out a list as one row of the form: the grid, then a column of buttons, with an optional
// button row below. Lists that stand beside each other share that row.
void Engine::buildChildGrid(const ChildList &c, Query *q)
{
    QWidget *parent = container(c.section, page_);
    auto *grid = new GridView(parent, c.grid);
    const bool edited = std::any_of(c.columns.begin(), c.columns.end(),
                                    [](const ChildColumn &col) { return col.kind != ChildColumnKind::Shown; });
    // The grid accepts input only if some column is more than display and the list does not forbid
    // it. In such a grid the plain columns are then locked one by one.
    grid->setReadOnly(!edited || c.gridReadOnly);
    grid->setUserFiltering(false);
    for (const ChildColumn &col : c.columns) {
        const int i = col.kind == ChildColumnKind::Check ? grid->addCheckColumn(col.field, col.caption)
                                                         : grid->addColumn(col.field, col.caption);
        if (edited && col.kind == ChildColumnKind::Shown)
            grid->column(i).readOnly = true;
        if (col.kind == ChildColumnKind::Choice)
            grid->setItemDelegateForColumn(i, new ChoiceDelegate(grid, q, col.items, col.values));
        if (col.kind == ChildColumnKind::Edited && !col.mask.isEmpty())
            grid->setItemDelegateForColumn(i, new MaskDelegate(grid, col.mask));
    }
    grid->setDataset(q);
    widgets_[c.grid] = grid;

    // The grid's row of the section, or the row of the grid it stands beside.
    const auto besideRow = c.beside.isEmpty() ? childRows_.end() : childRows_.find(c.beside);
    QWidget *row = besideRow != childRows_.end() ? besideRow->second.data() : nullptr;
    const bool ownRow = !row;
    if (ownRow) {
        row = new QWidget(parent);
        auto *h = new QHBoxLayout(row);
        h->setContentsMargins(0, 0, 0, 0);
    }
    // A shared row is stored under this query too, so a third list can stand beside either of the
    // two.
    childRows_[c.query] = row;
    auto *h = static_cast<QHBoxLayout *>(row->layout());
    h->addWidget(grid, 1);

    const QString name = c.query;
    // Makes a button, registers it by name and runs its action guarded, so an error or Abort
    // raised in the action does not escape into Qt's event loop.
    const auto button = [this](const QString &buttonName, const QString &caption, const QString &hint, QWidget *owner,
                               std::function<void()> run) {
        auto *b = new SpeedButton(buttonName, caption, hint, owner);
        widgets_[buttonName] = b;
        connect(b, &QAbstractButton::clicked, this, [run = std::move(run)] { runGuarded(run); });
        return b;
    };
    std::vector<SpeedButton *> beside, below;
    if (!c.addButton.isEmpty()) {
        // A handler from the description replaces the standard action completely, including its
        // write check and its search; the remove button works the same way.
        const auto onAdd = c.onAdd;
        beside.push_back(button(c.addButton, c.addCaption, c.addHint, row, [this, name, onAdd] {
            if (onAdd)
                onAdd();
            else
                addChosen(name);
        }));
    }
    if (!c.removeButton.isEmpty()) {
        const auto onRemove = c.onRemove;
        beside.push_back(button(c.removeButton, c.removeCaption, c.removeHint, row, [this, name, onRemove] {
            if (onRemove)
                onRemove();
            else
                removeCurrent(name);
        }));
    }
    QWidget *belowRow = nullptr;
    if (c.buttonsBelow && !c.buttons.empty()) {
        belowRow = new QWidget(parent);
        auto *b = new QHBoxLayout(belowRow);
        b->setContentsMargins(0, 0, 0, 0);
    }
    for (const ChildButton &x : c.buttons)
        (belowRow ? below : beside).push_back(button(x.name, x.caption, x.hint, belowRow ? belowRow : row, x.run));
    if (!beside.empty()) {
        auto *stack = new QVBoxLayout;
        for (SpeedButton *b : beside)
            stack->addWidget(b);
        stack->addStretch();
        h->addLayout(stack);
    }
    // A shared row is already in the layout of the form it was made for and must not be added
    // again.
    if (ownRow)
        formOf(parent)->addRow(row);
    if (belowRow) {
        auto *b = static_cast<QHBoxLayout *>(belowRow->layout());
        for (SpeedButton *x : below)
            b->addWidget(x);
        b->addStretch();
        formOf(parent)->addRow(belowRow);
    }

    if (!c.menu.isEmpty()) {
        auto *menu = new PopupMenu(grid, c.menu);
        for (const ChildMenuItem &item : c.menuItems) {
            // An item's own action wins over its button. With only a button given, the item clicks
            // it by name when chosen, and with neither it does nothing.
            std::function<void()> run;
            if (item.run)
                run = [run = item.run] { runGuarded(run); };
            else if (!item.button.isEmpty())
                run = [this, target = item.button] { clickButton(form_, target); };
            QAction *a = menu->addItem(item.name, item.caption, item.key, run);
            if (!item.visible)
                a->setVisible(false);
        }
        menu->attachTo(grid);
        // Limits the shortcuts to the focused grid and its children. With Qt's default window-wide
        // context, two grids using the same key would make it ambiguous and neither action would
        // run.
        for (QAction *a : menu->actions())
            a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    }
}

// --- handlers ------------------------------------------------------------------------

void Engine::setColumn(const QString &column, const Variant &value)
{
    if (!record_)
        throw Error(QStringLiteral("No record"));
    if (!record_->isEditing())
        record_->edit();
    Field *f = record_->fieldByName(column);
    if (value.isNullOrEmpty())
        f->clear();
    else
        f->setValue(value);
}

// Puts the company number in place of each mark, or at the end when there is no mark, so such a
// statement must end where the number belongs. For company 7, "... where id = " becomes "... where
// id = 7". The number is written without decimals.
QString Engine::withCompany(const QString &sql) const
{
    const QString number = QString::number(company().toDouble(), 'f', 0);
    const QString mark = QStringLiteral("{empresa}");
    if (sql.contains(mark))
        return QString(sql).replace(mark, number);
    return sql + number;
}

bool Engine::runRoutine(const QString &name)
{
    const auto it = routines_.find(name);
    if (it == routines_.end()) {
        noteMissing(name);
        return false;
    }
    // Routines are registered by addTab, so one may run while its tab is still waiting; the
    // controls it asks for are then built.
    it->second();
    return true;
}

// Reads the code, fetches the values that depend on it and applies the description's check. It can
// raise Abort, which as an exit handler keeps the focus in the edit.
void Engine::runLookup(const QString &control)
{
    // Called for its side effect: it builds the owning tab, which fills lookups_. A control
    // without a lookup makes the at() below raise.
    lookup(control);
    // Taken off the list before any work, so a lookup that fails is not started again by the next
    // focus change. Typing puts it back.
    pendingLookups_.erase(control);
    const Lookup &l = lookups_.at(control);
    Variant code;
    if (l.readsText) {
        auto *e = qobject_cast<QLineEdit *>(widget(l.control));
        code = e ? Variant(e->text()) : Variant::null();
    } else {
        code = record_->fieldByName(l.column)->value();
    }
    // An empty code has three outcomes: LookUp goes on as if it were filled, Clear empties the
    // columns the steps would fill, and otherwise the record stays as it is. None of the checks
    // below apply to the last two.
    if (emptyCode(code) && l.onEmpty != EmptyCode::LookUp) {
        if (l.onEmpty == EmptyCode::Clear)
            for (const LookupStep &s : l.steps)
                setColumn(s.into, Variant::null());
        return;
    }
    // A custom lookup takes over everything after the empty test, so the steps and the check are
    // not used.
    if (l.custom) {
        l.custom(code);
        return;
    }
    // The result of the first step decides whether the code exists; later steps may find nothing
    // without being refused.
    Variant first = Variant::null();
    for (size_t i = 0; i < l.steps.size(); ++i) {
        const LookupStep &s = l.steps[i];
        // An extra condition may name the record's company ("{empresa}").
        const QString extra = s.extra.contains(QStringLiteral("{empresa}")) ? withCompany(s.extra) : s.extra;
        const Variant v = services_.lookup(s.table, s.field, s.key, extra, code);
        setColumn(s.into, v);
        if (i == 0)
            first = v;
    }
    switch (l.check) {
    case LookupCheck::Plain: break;
    case LookupCheck::MustExist:
        if (first.isNullOrEmpty()) {
            dialogs().message({l.icon, QString(), l.message});
            // The code is cleared unless the description keeps it for correction. The dependent
            // columns are cleared either way, so the old description does not stay beside a
            // refused code.
            if (!l.keepsCode)
                setColumn(l.column, Variant::null());
            for (const LookupStep &s : l.steps)
                setColumn(s.into, Variant::null());
            throw Abort();
        }
        break;
    case LookupCheck::Active:
        // Asks only about a code that was found: an unknown one passes here without a message. A
        // refusal leaves the code and the fetched values in the record.
        if (!first.isNullOrEmpty() && l.active && !l.active(l, code)) {
            dialogs().message({l.icon, QString(), l.message});
            throw Abort();
        }
        break;
    }
}

void Engine::runPendingLookups()
{
    // One after the other: the first refusal stops the rest. The edit holding
    // the form's focus is left to its own exit (the save runs it).
    const std::set<QString> pending = pendingLookups_;
    QWidget *focused = form_->focusWidget();
    for (const QString &name : pending) {
        // An earlier lookup in this loop may already have settled this one.
        if (!pendingLookups_.count(name))
            continue;
        QWidget *edit = widget(name);
        // The test also covers a compound control, where the focus sits on a child of the edit.
        if (edit && focused && (edit == focused || edit->isAncestorOf(focused)))
            continue;
        if (auto *dc = dynamic_cast<DataControl *>(edit)) {
            // Writes the typed text, then its exit handler (the lookup).
            const bool accepted = dc->link().exit();
            // Removed whatever the outcome, since exit() need not have reached the lookup. A
            // refusal was already reported there, so Abort only has to stop the caller.
            pendingLookups_.erase(name);
            if (!accepted)
                throw Abort();
        } else {
            runLookup(name);
        }
    }
}

// Runs the search dialog behind a button, stores the chosen code and then runs the control's
// lookup, so the description is filled as if the code had been typed. A cancelled search changes
// nothing.
void Engine::runSearch(const QString &button)
{
    if (!searches_.count(button))
        buildOwner(button);
    const Search &s = searches_.at(button);
    // The focus goes to the edit before the search opens, so the user is back on the code
    // afterwards. Hidden or disabled edits cannot take it.
    if (QWidget *edit = widget(s.control); edit && edit->isEnabled() && edit->isVisible())
        edit->setFocus(Qt::OtherFocusReason);
    const QString sql = s.appendCompany ? withCompany(s.sql) : s.sql;
    const Variant result = services_.search(sql, s.resultField, s.defaultField, s.defaultOperator);
    if (result.isNullOrEmpty())
        return;
    setColumn(s.column, result);
    if (lookups_.count(s.control))
        runLookup(s.control);
}

// The flag lives in a variable of the caller when the description supplies one, so hand-written
// code can read and set it; otherwise the engine keeps one per row. A reference is returned
// because the handlers also write through it.
QString &Engine::gridFlag(const QString &row)
{
    const GridLookup &g = gridLookups_.at(row);
    return g.validated ? *g.validated : gridFlags_[row];
}

void Engine::runGridSearch(const QString &row)
{
    const GridLookup &g = gridLookups_.at(row);
    const Variant code = services_.search(g.sql, g.resultField, g.defaultField, g.defaultOperator);
    if (code.isNullOrEmpty())
        return;
    setColumn(g.codeColumn, code);
    const LookupStep &d = g.description;
    setColumn(g.descriptionColumn, services_.lookup(d.table, d.field, d.key, d.extra, code));
}

// Resolves the typed text into a code and a description. False means that the value was refused,
// reported and cleared, and that the caller should bring the focus back. Nothing is checked while
// the record is not being edited.
bool Engine::checkGridValue(const QString &row)
{
    const GridLookup &g = gridLookups_.at(row);
    QString &flag = gridFlag(row);
    VerticalGridRow *r = gridRow(row);
    if (!r || !record_ || !record_->isEditing() || flag != QLatin1String("N"))
        return true;
    const Variant typed = record_->fieldByName(r->fieldName())->value();
    if (emptyCode(typed)) {
        setColumn(g.codeColumn, Variant::null());
        setColumn(g.descriptionColumn, Variant::null());
        return true;
    }
    Query q;
    if (services_.database)
        q.setDatabase(services_.database());
    q.setSql(g.typedSql);
    q.setReadOnly(true);
    // The statement must take the typed text as its one parameter and return the code in the first
    // column and the description in the second; the reads below go by position.
    if (q.params().count() != 1)
        throw Error(QStringLiteral("The check of '%1' needs one parameter").arg(row));
    q.params().at(0).setAsString(typed.toString());
    q.open();
    if (q.isEmpty()) {
        dialogs().message({MessageKind::Warning, QString(), g.message});
        flag = QStringLiteral("S");
        setColumn(g.codeColumn, Variant::null());
        setColumn(g.descriptionColumn, Variant::null());
        return false;
    }
    const Variant code = q.field(0)->value(), description = q.field(1)->value();
    q.close();
    setColumn(g.codeColumn, code);
    setColumn(g.descriptionColumn, description);
    return true;
}

// Sets the dependents' read-only state from the field's value and answers whether the switch is
// on. It reads the record and not the editor, so it also works when the record is loaded by code.
bool Engine::applyGridSwitch(const QString &row)
{
    if (!gridSwitches_.count(row))
        buildOwner(row);
    const auto it = gridSwitches_.find(row);
    VerticalGridRow *r = gridRow(row);
    if (it == gridSwitches_.end() || !r) {
        noteMissing(row);
        return false;
    }
    const Field *f = record_ && record_->active() ? record_->findField(r->fieldName()) : nullptr;
    const Variant v = f ? f->value() : Variant::null();
    // A value of 1 is on; 0, Null, blanks or a closed record are off.
    const bool on = !emptyCode(v) && v.toDouble() != 0;
    for (const QString &name : it->second.dependents) {
        VerticalGridRow *d = gridRow(name);
        if (!d) {
            noteMissing(name);
            continue;
        }
        d->setReadOnly(!on);
        // An editable row's caption stands on light grey.
        d->item()->setBackground(0, on ? QBrush(QColor(206, 206, 206)) : QBrush());
    }
    return on;
}

void Engine::setEditEnabled(QWidget *w, bool enabled, OffColour off)
{
    w->setEnabled(enabled);
    // Only text edits are recoloured; other widgets keep the look their style gives them when
    // disabled.
    if (qobject_cast<QLineEdit *>(w) || qobject_cast<QPlainTextEdit *>(w)) {
        QPalette p = w->palette();
        const QColor c = enabled ? kWindow : (off == OffColour::Menu ? kMenu : kButtonFace);
        // Qt paints from a different colour group when a widget is disabled or its window is
        // inactive, so the background is set in all three.
        for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            p.setColor(group, QPalette::Base, c);
        w->setPalette(p);
    }
}

void Engine::applySwitch(const QString &box)
{
    if (!switches_.count(box))
        buildOwner(box);
    const auto it = switches_.find(box);
    if (it == switches_.end()) {
        noteMissing(box);
        return;
    }
    const Switch &s = it->second;
    auto *b = qobject_cast<QAbstractButton *>(widget(s.box));
    if (!b)
        return;
    // The box is on when its state differs from the inverted flag: checked and not inverted is on,
    // checked and inverted is off, unchecked and inverted is on.
    const bool on = b->isChecked() != s.inverted;
    for (const QString &name : s.dependents) {
        // A switch either shows and hides its dependents or enables and disables them, according
        // to its description.
        if (QWidget *w = widget(name); w && s.shows)
            w->setVisible(on);
        else if (w)
            setEditEnabled(w, on, s.offColour);
        else
            noteMissing(name);
    }
}

// Covers the tabs built so far, since boxes and rows enter these lists when they are wired.
// Waiting tabs are not built just to refresh them.
void Engine::applyAllSwitches()
{
    for (const QString &box : switchOrder_)
        applySwitch(box);
    for (const QString &row : gridSwitchOrder_)
        applyGridSwitch(row);
}

const Switch *Engine::switchOf(const QString &box) const
{
    if (!switches_.count(box))
        buildOwner(box);
    const auto it = switches_.find(box);
    return it == switches_.end() ? nullptr : &it->second;
}

const GridSwitch *Engine::gridSwitchOf(const QString &row) const
{
    if (!gridSwitches_.count(row))
        buildOwner(row);
    const auto it = gridSwitches_.find(row);
    return it == gridSwitches_.end() ? nullptr : &it->second;
}

// Closes and reads the list again, so it is used both for the first opening and for a refresh.
// Closing a master also closes its detail through afterClose.
void Engine::bindAndOpen(const QString &query)
{
    Query *q = child(query);
    if (!q) {
        noteMissing(query);
        return;
    }
    const ChildList &c = childDescs_.at(query);
    q->close();
    // This kind of list gets its company here, while a BeforeOpen list sets it in its own event
    // and so also follows when opened by other code.
    if (c.binding == ChildBinding::ShowSequence)
        q->paramByName(c.companyParam).setAsFloat(company().toDouble());
    // A detail is read while its master is open.
    if (c.binding == ChildBinding::Master) {
        const Query *master = child(c.master);
        // The detail was closed above and stays closed until its master is open.
        if (!master || !master->active())
            return;
    }
    q->open();
}

void Engine::reopenChildren()
{
    for (const QString &name : childOrder_)
        bindAndOpen(name);
}

// Writes the cached rows and raises with the collected errors, one per line, if any failed.
// commitUpdates is then not reached, so the changes are not marked as written.
void Engine::applyChild(Query &q)
{
    if (q.applyUpdates(-1) > 0)
        throw Error(q.applyErrors().join(QLatin1Char('\n')));
    q.commitUpdates();
}

// Adds a row from a search: checks the right to write, lets the user choose, refuses a duplicate
// if the list has a message for it, then fills and posts the row. Checking first spares the user a
// choice that cannot be stored.
void Engine::addChosen(const QString &query)
{
    if (services_.requireWrite)
        services_.requireWrite();
    const ChildList &c = childDescs_.at(query);
    Query *q = child(query);
    const Variant chosen =
        services_.search(withCompany(c.addSql), c.addResultField, c.addDefaultField, c.addDefaultOperator);
    if (chosen.isNullOrEmpty())
        return;
    // The list must be open before locate can look for the chosen value among its rows.
    if (!q->active())
        bindAndOpen(query);
    if (!c.addDuplicate.isEmpty() && q->locate(c.userColumn, chosen)) {
        dialogs().plain(c.addDuplicate);
        return;
    }
    q->append();
    (*q)[c.userColumn].setValue(chosen);
    for (const LookupStep &step : c.addFills)
        (*q)[step.into].setValue(services_.lookup(step.table, step.field, step.key, step.extra, chosen));
    q->post();
    // Only an AtOnce list is applied here. An OnSave list keeps the row cached for
    // postOnSaveChildren, and an AfterPost list wrote it during post.
    if (c.write == ChildWrite::AtOnce)
        applyChild(*q);
    if (c.addReopens)
        bindAndOpen(query);
}

// Answers true only after the deletion was applied. False covers a closed or empty list, a row
// without a key, a refusal by the user and a new row that was merely cancelled.
bool Engine::removeCurrent(const QString &query)
{
    const ChildList &c = childDescs_.at(query);
    Query *q = child(query);
    const Field *key = c.keyField.isEmpty() ? nullptr : q->findField(c.keyField);
    if (!q->active() || q->isEmpty() || (key && key->isNull()))
        return false;
    if (services_.requireWrite)
        services_.requireWrite();
    if (!dialogs().yesNo(c.removeQuestion, QString(), c.removeIcon)) {
        // Abort also stops whatever called this method, while a plain false lets the caller go on.
        if (c.removeNoAborts)
            throw Abort();
        return false;
    }
    // A row still being inserted is not in the database, so dropping the edit is enough and there
    // is nothing to apply.
    if (q->state() == DatasetState::Insert) {
        q->cancel();
        return false;
    }
    q->deleteRecord();
    applyChild(*q);
    if (c.removeReopens)
        bindAndOpen(query);
    return true;
}

// Starts an empty row for the user to fill in, opening the list first if needed. It is not posted
// here; afterInsert has already set its keys and defaults.
void Engine::appendRow(const QString &query)
{
    if (services_.requireWrite)
        services_.requireWrite();
    Query *q = child(query);
    if (!q->active())
        bindAndOpen(query);
    q->append();
}

void Engine::editRow(const QString &query)
{
    if (services_.requireWrite)
        services_.requireWrite();
    Query *q = child(query);
    if (q->active() && !q->isEmpty())
        q->edit();
}

// Called for a save: posts the rows still being edited, in the order of declaration, so a master
// goes before its detail. Lists that write at once, directly or not at all are left out.
void Engine::postOnSaveChildren()
{
    for (const QString &name : childOrder_) {
        const ChildList &c = childDescs_.at(name);
        Query *q = child(name);
        if (!q || !q->active() || !q->isEditing() || c.write == ChildWrite::AtOnce || c.write == ChildWrite::Direct
            || c.write == ChildWrite::ReadOnly)
            continue;
        if (services_.requireWrite)
            services_.requireWrite();
        q->post(); // an after-post list applies by itself
        // An OnSave list is written here because posting only moves its row into the cache.
        if (c.write == ChildWrite::OnSave)
            applyChild(*q);
    }
}

} // namespace kv::desc
