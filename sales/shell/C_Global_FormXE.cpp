/*
 * Base dialog that stacks a tool-bar panel over an empty body layout, makes Enter move between
 * controls and swallows a plain Escape. Its two static helpers set provider flags on a dataset's
 * fields; they do nothing for a null dataset and need the fields to exist already.
 */
#include "sales/shell/C_Global_FormXE.h"

#include "platform/db/Dataset.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FormKeys.h"

#include <QKeyEvent>
#include <QVBoxLayout>

TCF_Global_FormXE::TCF_Global_FormXE(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("<Inserir um Título>"));
    // Starts from the current flags so that the dialog's other window flags survive; only the
    // fixed-size hint is added and the help button removed.
    setWindowFlags((windowFlags() | Qt::MSWindowsFixedSizeDialogHint) & ~Qt::WindowContextHelpButtonHint);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    Panel_ToolBar = new kv::Panel(this, QStringLiteral("Panel_ToolBar"));
    Panel_ToolBar->setColor(Qt::white);
    auto *bar = new QVBoxLayout(Panel_ToolBar);
    bar->setContentsMargins(0, 0, 0, 0);
    Panel_TopToolBar = new kv::Panel(Panel_ToolBar, QStringLiteral("Panel_TopToolBar"));
    bar->addWidget(Panel_TopToolBar);
    ToolBar1 = new kv::ToolBar(Panel_ToolBar, QStringLiteral("ToolBar1"));
    Template_Separator1 = ToolBar1->addSeparator(QStringLiteral("Template_Separator1"));
    Panel_Separator_1 = new kv::Panel(ToolBar1, QStringLiteral("Panel_Separator_1"));
    ToolBar1->addWidget(Panel_Separator_1);
    bar->addWidget(ToolBar1);
    Bevel_Panel = new QFrame(Panel_ToolBar);
    Bevel_Panel->setObjectName(QStringLiteral("Bevel_Panel"));
    Bevel_Panel->setFrameShape(QFrame::HLine);
    bar->addWidget(Bevel_Panel);
    layout->addWidget(Panel_ToolBar);
    body_ = new QVBoxLayout();
    // The outer layout takes ownership of body_, and stretch 1 gives it the height the tool bar
    // leaves free.
    layout->addLayout(body_, 1);

    // Key preview: Enter moves on, memos included; grids move their column.
    keys_ = new kv::FormKeys(this);
    keys_->setEnterAsTab(true);
    keys_->setMemoKeepsEnter(false);
}

void TCF_Global_FormXE::SetFlagField(kv::Dataset *dataset, const QStringList &fields, kv::ProviderFlags flags)
{
    if (!dataset)
        return;
    for (const QString &name : fields) {
        kv::Field *f = dataset->fieldByName(name);
        // Replaces the field's flags rather than adding to them, so a caller passes the complete
        // set.
        f->setProviderFlags(flags);
        f->setRequired(false);
    }
}

void TCF_Global_FormXE::SetFlagKey(kv::Dataset *dataset, const QStringList &keys)
{
    if (!dataset)
        return;
    // Visits every field, not just the keys, so a where flag left by an earlier call is cleared.
    // With fields ID and NOME and the key "id", ID gets update, where and key, while NOME loses
    // where and keeps its other flags.
    for (int i = 0; i < dataset->fieldCount(); ++i) {
        kv::Field *f = dataset->field(i);
        bool isKey = false;
        for (const QString &k : keys)
            isKey = isKey || f->name().compare(k, Qt::CaseInsensitive) == 0;
        if (isKey)
            f->setProviderFlags(kv::ProviderFlags(kv::ProviderFlag::InUpdate) | kv::ProviderFlag::InWhere
                                | kv::ProviderFlag::InKey);
        else
            f->setProviderFlags(f->providerFlags() & ~kv::ProviderFlags(kv::ProviderFlag::InWhere));
    }
    for (const QString &k : keys)
        dataset->fieldByName(k); // an unknown key name raises
}

void TCF_Global_FormXE::keyPressEvent(QKeyEvent *event)
{
    // Escape with a modifier is passed on to QDialog like other keys.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
