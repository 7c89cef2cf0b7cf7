#pragma once
// Descriptor engine for large record editors: a tab is described by tables
// (sections, fields, code lookups, search buttons, F3 keys, section switches,
// child lists) and one engine builds its controls, binds them to the record
// and runs the handlers every row of a table shares. What the tables cannot
// say is written by hand beside them, reaching the controls by name.
//
// The engine knows nothing of a product: the value lookup, the search dialog,
// the next id of a sequence and the write permission come from Services.

#include "platform/core/Variant.h"
#include "platform/db/Dataset.h"
#include "platform/ui/Dialogs.h"

#include <QKeySequence>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <map>
#include <set>
#include <vector>

class QWidget;
class QAbstractButton;
class QFormLayout;
class QScrollArea;

namespace kv {

class Dataset;
class Database;
class Query;
class DbEdit;
class VerticalGrid;
class VerticalGridRow;

namespace desc {

// --- tables ------------------------------------------------------------------

enum class SectionKind {
    Group,
    PageControl,
    Page,         // a page of a PageControl section
    VerticalGrid, // a vertical grid over the record: its fields become rows
    Category,     // a folding category of a VerticalGrid (or of another category)
};

// A container of a tab: a group box, a page control, or a page of one.
struct Section {
    QString name{};    // objectName
    QString caption{}; // group title or tab caption
    QString parent{};  // enclosing section; empty: the tab page
    SectionKind kind = SectionKind::Group;
};

enum class FieldKind {
    Edit,  // text edit bound to the column
    Code,  // code edit with a search button (also reached with F3) and its description beside it
    Check, // check box: values = {checked, unchecked}
    Radio, // radio group: items (captions) and values
    Memo,
    Hour,    // "HH:MM" edit
    Combo,   // lookup combo over a list (listQuery, listKey, listField)
    Unbound, // check box bound to no column (set by hand-written code)
    Label,   // a caption of its own (hand-written code may change it)
    Spin,    // whole number with up and down arrows
    Date,    // "dd/mm/yyyy" edit
    Number,  // number shown with a display format
};

// One control of a tab and the column it edits.
struct FieldRow {
    QString section{}; // where it stands; empty: the tab page
    QString caption{};
    QString column{};  // column of the record (empty for Unbound and Label)
    QString control{}; // objectName
    FieldKind kind = FieldKind::Edit;
    QString button{};        // Code: the search button's objectName
    QString description{};   // Code: the description column shown beside it
    QStringList items{};     // Radio: captions
    QList<Variant> values{}; // Radio: stored values; Check: {checked, unchecked}
    int columns = 1;         // Radio: columns
    QString listQuery{};
    QString listKey{};
    QString listField{}; // Combo
    QString hint{};
    // Code with a button: F3 in the edit clicks the button (false: the edit has
    // no key, e.g. a folder chooser's path).
    bool searchKey = true;
};

// What a code lookup does with an empty code.
enum class EmptyCode {
    Clear,  // clears the description columns and stops
    Keep,   // stops and leaves the descriptions as they are
    LookUp, // looks the empty code up (an empty description results)
};

enum class LookupCheck {
    Plain,     // no message: whatever was found is shown
    MustExist, // no row: message, code and descriptions cleared, abort
    Active,    // a row whose active test fails: message, code stays, abort
};

// One value read by a lookup: table.field where key = the code [and (extra)],
// written into the record's column `into`. "{empresa}" in the extra condition
// stands for the record's company.
struct LookupStep {
    QString table{};
    QString field{};
    QString key{};
    QString extra{};
    QString into{};
};

struct Lookup;
// The active test of an Active check: true when the code may stay.
using ActiveTest = std::function<bool(const Lookup &, const Variant &code)>;

// Code lookup on exit (and after a search): reads the code, fills the
// description columns.
struct Lookup {
    QString control{};      // the code edit
    QString column{};       // the code column
    bool readsText = false; // the code is the edit's text, not the column
    EmptyCode onEmpty = EmptyCode::Clear;
    std::vector<LookupStep> steps{};
    LookupCheck check = LookupCheck::Plain;
    QString message{}; // MustExist / Active
    MessageKind icon = MessageKind::Error;
    ActiveTest active{}; // Active
    // A lookup of its own: replaces the steps; runs with the code.
    std::function<void(const Variant &code)> custom{};
    // MustExist: the code stays (only the descriptions are cleared).
    bool keepsCode = false;
};

// Search button: the search dialog with the member's SELECT; a chosen value
// goes into the code column and the code's lookup runs.
struct Search {
    QString button{};
    QString control{}; // the code edit (takes the focus)
    QString column{};  // the code column
    QString sql{};
    // The SELECT holds a condition on the record's company: its number takes the
    // place of "{empresa}", or is appended when the text has none.
    bool appendCompany = false;
    int resultField = 1;
    int defaultField = 2;
    int defaultOperator = 1;
};

// F3 in an edit clicks the search button beside it. A Code row with a button
// has this key already; the table is for the other edits.
struct F3Key {
    QString control{};
    QString button{};
};

// Colour of a disabled dependent edit.
enum class OffColour { ButtonFace, Menu };

// Section switch: the dependents are enabled exactly when the box is checked.
struct Switch {
    QString box{};
    QStringList dependents{};
    OffColour offColour = OffColour::ButtonFace;
    bool inverted = false; // enabled exactly when the box is NOT checked
    // Members that also clear or default columns (runs on a click by the user only).
    std::function<void(bool checked)> onClick{};
    bool shows = false; // the dependents are shown (not enabled) exactly when it is checked
};

enum class ChildBinding {
    BeforeOpen,   // binds its company parameter itself at every open
    ShowSequence, // bound by the editor's show sequence
    Master,       // the rows of its master list's current row (see ChildList::master)
    None,         // no parameter: the rows of every company, opened by hand-written code
};

enum class ChildWrite {
    AtOnce,    // its buttons apply each change to the database at once
    OnSave,    // edited in place, posted and applied by the record's save
    AfterPost, // edited in place, applies its changes in its own after-post
    Direct,    // no cached changes: each post writes its row (handlers change it by hand)
    ReadOnly,  // only read: its buttons write through statements of their own
};

// How a column of a child list's grid shows its field.
enum class ChildColumnKind {
    Shown,  // read only
    Edited, // typed into in the grid
    Check,  // a check box storing 1 / 0, clicked in the grid
    Choice, // shows the item of its value; edited by choosing an item, which posts the row
};

struct ChildColumn {
    QString field{};
    QString caption{};
    ChildColumnKind kind = ChildColumnKind::Shown;
    QStringList items{};     // Choice: captions
    QList<Variant> values{}; // Choice: the values they stand for
    QString format{};        // display format of the field (set at every open)
    // Edited: the cell's input mask; the text is written as shown, a blank
    // left in the mask included, so the list's own rules decide on it.
    QString mask{};
};

// A button of a child list besides its add and remove buttons: its name,
// caption and hint, and what its click runs.
struct ChildButton {
    QString name{};
    QString caption{};
    QString hint{};
    std::function<void()> run{};
};

// An item of a child list's pop-up menu. It runs its handler, or clicks the
// button named (when that button is enabled); with neither it does nothing.
struct ChildMenuItem {
    QString name{};
    QString caption{};
    QKeySequence key{};
    std::function<void()> run{};
    QString button{};
    bool visible = true;
};

// A list of the company's rows in a table of its own, its grid with the
// buttons and the pop-up menu that act on it, and how its rows are added,
// deleted and written.
struct ChildList {
    QString query{};   // objectName of the query
    QStringList sql{}; // with the parameter :<companyParam>
    QString updateTable{};
    QString keyField{}; // id column, filled from the sequence
    QString sequence{};
    QString companyColumn = QStringLiteral("CODIGO_EMPRESA"); // column set to the record's company
    QString companyParam = QStringLiteral("CODIGO_EMPRESA");
    ChildBinding binding = ChildBinding::BeforeOpen;
    ChildWrite write = ChildWrite::AtOnce;
    std::vector<std::pair<QString, Variant>> defaults{}; // further new-row values
    QStringList displayOnly{};                           // columns of the SELECT that are not written
    std::function<void(Dataset &)> beforePost{};
    // A list of rows every company shares: an insert, edit or delete first
    // checks the write permission. A list of existing rows: it takes no new row.
    bool changesNeedWrite = false;
    bool noNewRows = false;
    // Runs once a new row has its defaults.
    std::function<void(Dataset &)> afterInsert{};
    // Runs once an after-post list has applied its changes.
    std::function<void(Dataset &)> afterWrite{};
    // Master-detail (binding Master): the list named is the master; its key
    // column is this list's parameter (-1 without a current row) and a new
    // row's column of that name. The detail is read again at each move of the
    // master, closed with it, and a new detail row first posts a master row
    // being inserted.
    QString master{};
    QString masterKey{};
    // Grid showing it (optional). A grid with no edited column is read only.
    QString section{};
    QString grid{};
    std::vector<ChildColumn> columns{};
    // The grid starts read only even with typed columns (hand-written code
    // opens it for a new row).
    bool gridReadOnly = false;
    // The grid stands in the row of the list named (side by side), not in a row of its own.
    QString beside{};
    // User list: add and remove buttons; the add SELECT offers the users.
    QString addButton{};
    QString removeButton{};
    QString addHint{};
    QString removeHint{};
    QString addCaption = QStringLiteral("+");
    QString removeCaption = QStringLiteral("-");
    QString addSql{}; // the company's number as in Search::appendCompany
    QString userColumn = QStringLiteral("USUARIO");
    // The add's search: which column of the SELECT is chosen and how it opens.
    int addResultField = 1;
    int addDefaultField = 1;
    int addDefaultOperator = 1;
    // Further columns of the new row, read by the chosen value (each step's
    // `into` is the list's column).
    std::vector<LookupStep> addFills{};
    // A value the list already has: this message, and nothing is added.
    QString addDuplicate{};
    // The remove's question; "Não" stops the action as refused (Abort) or just ends it.
    QString removeQuestion = QStringLiteral("Deseja excluir registro?");
    MessageKind removeIcon = MessageKind::Warning;
    bool removeNoAborts = true;
    // The list is read again after an add, after a remove.
    bool addReopens = true;
    bool removeReopens = true;
    // Lists whose buttons do more than a user list's: their own handlers.
    std::function<void()> onAdd{};
    std::function<void()> onRemove{};
    // Further buttons, after the add and remove ones: stacked beside the grid,
    // or in a row below it.
    std::vector<ChildButton> buttons{};
    bool buttonsBelow = false;
    // The grid's pop-up menu; its keys act in the grid.
    QString menu{};
    std::vector<ChildMenuItem> menuItems{};
};

// Grid-row lookup: a button row of a vertical grid (a Code field in a
// VerticalGrid section). The button's search writes the chosen code and its
// description; a value typed into the row is looked up by a query of its own.
struct GridLookup {
    QString row{};               // the grid row (its field's control name)
    QString codeColumn{};        // the record's code column
    QString descriptionColumn{}; // the record's description column
    // The button: the search dialog, then the description of the chosen code
    // (table.field where key = the code [and (extra)]; `into` is not used).
    QString sql{};
    int resultField = 1;
    int defaultField = 1;
    int defaultOperator = 2;
    LookupStep description{};
    // A typed value: a SELECT with one parameter (bound to the typed text)
    // answering the code and the description, in that order.
    QStringList typedSql{};
    QString message{}; // no row: this warning, code and description emptied
    // "N" while a typed value waits for its check, "S" once a check refused it;
    // typing sets "N" again. nullptr: a flag of the engine's own.
    QString *validated = nullptr;
};

// Grid-row switch: the dependent rows of a switch row of a vertical grid are
// editable exactly when its value is not 0, read-only (grey) when it is.
struct GridSwitch {
    QString row{};
    QStringList dependents{};
    // A change by the user, after the dependents' state is set (clears or
    // defaults columns).
    std::function<void(bool on)> onChange{};
};

// A routine of a tab that the editor's show sequence (or another tab) calls by
// name: what the tables cannot say.
struct Routine {
    QString name{};
    std::function<void()> run{};
};

// One tab: its page and its tables.
struct Tab {
    QString name{}; // objectName of the page
    QString caption{};
    std::vector<Section> sections{};
    std::vector<FieldRow> fields{};
    std::vector<Lookup> lookups{};
    std::vector<Search> searches{};
    std::vector<F3Key> f3;
    std::vector<Switch> switches{};
    std::vector<ChildList> children{};
    std::vector<Routine> routines{};
    // Hand-written controls the tables cannot say, made once the tables are built,
    // and the names they are made with (asking for one builds this tab alone).
    std::function<void(QWidget *page)> afterBuild{};
    QStringList handMade{};
    std::vector<GridLookup> gridLookups{};
    std::vector<GridSwitch> gridSwitches{};
};

// --- engine -------------------------------------------------------------------

struct Services {
    // One value: "SELECT field FROM table WHERE key = value [AND (extra)]";
    // Null when there is no row, "" for a Null column.
    std::function<Variant(const QString &table, const QString &field, const QString &key, const QString &extra,
                          const Variant &value)>
        lookup;
    // The search dialog: the chosen column, Null when cancelled.
    std::function<Variant(const QString &sql, int resultField, int defaultField, int defaultOperator)> search{};
    // Next value of a sequence.
    std::function<double(const QString &sequence)> nextId{};
    // Raises (after telling the user) when the editor may not write now.
    std::function<void()> requireWrite{};
    // Database of the child lists.
    std::function<Database *()> database{};
};

class Engine : public QObject {
public:
    Engine(QWidget *form, Services services, QObject *parent = nullptr);
    ~Engine() override;

    // The record every control binds to, and its company column.
    void setRecord(Dataset *record, const QString &companyColumn = QStringLiteral("CODIGO_EMPRESA"));
    Dataset *record() const { return record_; }
    Variant company() const;

    // Lists the controls of other tables may show (Combo fields), by name.
    void addList(const QString &name, Dataset *list) { lists_[name] = list; }

    // Builds the tab's controls on the page and wires every table. The
    // controls stand in a scrolling area that fills the page, so a tab taller
    // (or wider) than its window scrolls; the tab's afterBuild gets the area's
    // contents as its page.
    void build(const Tab &tab, QWidget *page);
    // The scrolling area of a page built by the engine, and its contents
    // (nullptr for any other widget).
    QScrollArea *scrollArea(const QWidget *page) const;
    QWidget *contents(const QWidget *page) const;

    // --- tabs built when first needed ------------------------------------------------
    // The tab's tables are kept and its controls built only when first needed:
    // ensureBuilt (its page is about to be seen), one of its own names asked
    // for through what hand-written code uses below (a control, section, list,
    // grid row, lookup, search or switch), or buildAll. Its routines can be run
    // before (a routine asking for its tab's controls builds it). After a late
    // build onBuilt runs with the page.
    void addTab(QWidget *page, Tab tab);
    bool isBuilt(const QWidget *page) const { return !waiting_.count(page); }
    // The page of the tab declaring the name (a control, section, list, routine,
    // a hand-made control ...); nullptr for a name no tab declares.
    QWidget *pageOf(const QString &name) const;
    void ensureBuilt(QWidget *page);
    void buildAll();
    std::function<void(QWidget *page)> onBuilt{};
    // The field row of a control, as its tab declares it (built or not).
    const FieldRow *fieldRow(const QString &control) const;
    // The section switches and then the grid-row switches of the page's tab, in
    // its order (what applyAllSwitches does, for one tab).
    void applySwitches(const QWidget *page);

    // --- what hand-written code uses ---------------------------------------------
    QWidget *widget(const QString &name) const; // nullptr when the form has none
    template <class T> T *find(const QString &name) const { return qobject_cast<T *>(widget(name)); }
    Query *child(const QString &query) const;
    const Lookup *lookup(const QString &control) const;
    // A row of a vertical grid (fields and categories in a VerticalGrid section).
    VerticalGridRow *gridRow(const QString &name) const;
    bool hasSwitch(const QString &box) const { return switchOf(box) != nullptr; }

    // A routine registered by a tab; false (and noted as missing) when no tab has it.
    bool runRoutine(const QString &name);
    bool hasRoutine(const QString &name) const { return routines_.count(name) != 0; }

    // Code lookup on exit: the lookup of the code edit (raises Abort when it
    // refuses).
    void runLookup(const QString &control);
    // The code edits typed into whose lookup has not run since (the focus never
    // left them): each writes its text and runs its lookup now, as leaving it
    // would; the first refusal raises Abort (its message shown, the focus back
    // on its edit). A save or a close runs it before writing.
    void runPendingLookups();
    // Search button: the button's click.
    void runSearch(const QString &button);
    // Section switch: sets the dependents from the box's state (no click side
    // effects).
    void applySwitch(const QString &box);
    // Every section switch, then every grid-row switch, each in the order the
    // tabs declare them (a switch nested in another's section comes after it):
    // what a shown row needs before the hand-written steps refine it. Only the
    // tabs built so far: a tab built later applies its own (applySwitches).
    void applyAllSwitches();
    // The boxes of the section switches and the rows of the grid-row switches,
    // in that order (of the tabs built so far).
    const std::vector<QString> &switchOrder() const { return switchOrder_; }
    const std::vector<QString> &gridSwitchOrder() const { return gridSwitchOrder_; }
    const Switch *switchOf(const QString &box) const;
    const GridSwitch *gridSwitchOf(const QString &row) const;
    // Grid-row lookup: the row's button; the check of the value typed
    // into the row (true when accepted; a refusal shows the message and empties
    // the code and the description).
    void runGridSearch(const QString &row);
    bool checkGridValue(const QString &row);
    // Grid-row switch: sets the dependent rows from the switch row's value (no change
    // side effects); true when the switch is on.
    bool applyGridSwitch(const QString &row);
    // Child list bound by the show sequence: sets the company and opens.
    void bindAndOpen(const QString &query);
    // Closes and reopens every child list (each bound to the record's company).
    void reopenChildren();
    // The add and remove of a child list. The add: the value chosen in the
    // list's search goes into a new row, posted (and applied by a list written
    // at once). The remove: the current row, after the list's question, is
    // deleted and applied (a row still being inserted is only dropped); true
    // when a row was deleted. Each checks the write permission, and reads the
    // list again when it says so.
    void addChosen(const QString &query);
    bool removeCurrent(const QString &query);
    // The menu actions of a list edited in place: a new row (the list opened
    // first when it is not), the current row put into edit.
    void appendRow(const QString &query);
    void editRow(const QString &query);
    // Posts (and applies) the lists edited in place that the record's save writes.
    void postOnSaveChildren();

    // Sets the enabled state and the colour of an edit as the switches do.
    static void setEditEnabled(QWidget *w, bool enabled, OffColour off = OffColour::ButtonFace);

    // Names asked for that the form does not have (for the show sequence's checks).
    const QStringList &missing() const { return missing_; }
    void noteMissing(const QString &name);

private:
    // Builds the waiting tab declaring the name; false when there is none.
    bool buildOwner(const QString &name) const;
    // The scrolling area of a new page and the widget its controls go in.
    QWidget *scrollingContents(QWidget *page);
    void buildSection(const Section &s, QWidget *page);
    void buildField(const FieldRow &f);
    bool buildGridRow(const FieldRow &f);
    std::pair<VerticalGrid *, VerticalGridRow *> gridPlace(const QString &name) const;
    void bindControl(QWidget *control, const QString &column);
    void wireLookup(const Lookup &l);
    // The focus moved within the form: a code typed into an edit that the
    // focus had already left (it never saw the focus leave) is looked up now.
    void lookUpPending(QWidget *now);
    void wireSearch(const Search &s);
    void wireF3(const F3Key &k);
    void wireSwitch(const Switch &s);
    void wireGridLookup(const GridLookup &g);
    void wireGridSwitch(const GridSwitch &g);
    // The check flag of a grid-row lookup: its own, or the engine's.
    QString &gridFlag(const QString &row);
    void buildChild(const ChildList &c);
    void buildChildGrid(const ChildList &c, Query *q);
    QWidget *container(const QString &section, QWidget *page) const;
    QFormLayout *formOf(QWidget *container);
    QString withCompany(const QString &sql) const;
    void setColumn(const QString &column, const Variant &value);
    void applyChild(Query &q);

    QWidget *form_;
    QWidget *page_ = nullptr; // the page being built
    Services services_;
    std::vector<std::pair<QPointer<QWidget>, QString>> bindings_{};
    QPointer<Dataset> record_;
    QString companyColumn_ = QStringLiteral("CODIGO_EMPRESA");
    std::map<QString, QPointer<QWidget>> widgets_;
    std::map<QString, Lookup> lookups_;
    // Code edits typed into whose lookup has not run since.
    std::set<QString> pendingLookups_{};
    std::map<QString, Search> searches_;
    std::map<QString, Switch> switches_;
    std::vector<QString> switchOrder_{};
    std::vector<QString> gridSwitchOrder_{};
    std::map<QString, GridLookup> gridLookups_;
    std::map<QString, QString> gridFlags_; // flags of grid lookups without one of their own
    std::map<QString, GridSwitch> gridSwitches_;
    std::map<QString, ChildList> childDescs_;
    std::map<QString, QPointer<Query>> children_;
    std::vector<QString> childOrder_{};
    // The row each child list's grid stands in (by list).
    std::map<QString, QPointer<QWidget>> childRows_{};
    std::map<QString, QPointer<Dataset>> lists_;
    std::vector<QPointer<VerticalGrid>> grids_{};
    // Category and field rows: the grid and the row.
    std::map<QString, std::pair<QPointer<VerticalGrid>, VerticalGridRow *>> gridRows_;
    std::map<QString, std::function<void()>> routines_;
    std::map<QWidget *, QFormLayout *> forms_;
    std::map<const QWidget *, QPointer<QScrollArea>> scrollAreas_;
    QStringList missing_{};
    // Tabs not built yet, by page, and every tab's names (built or not).
    std::map<const QWidget *, Tab> waiting_{};
    std::vector<QWidget *> tabOrder_{};
    std::map<QString, QWidget *> owners_{};
    std::map<QString, FieldRow> fieldRows_{};
    // Per page: its section switches and its grid-row switches.
    std::map<const QWidget *, std::pair<std::vector<QString>, std::vector<QString>>> pageSwitches_{};
};

} // namespace desc
} // namespace kv
