#include "routing/shell/C_Form5.h"

#include "platform/ui/Controls.h"
#include "platform/ui/Progress.h"
#include "routing/shell/Aplicacao.h"
#include "platform/ui/FormKeys.h"

#include <QApplication>

namespace {

// Bold navy caption, drawn as a style sheet of the same colour and weight
// would draw it (the outline takes the application's window colour, not the
// white panel's), without a style sheet of its own: Qt would parse it and put
// a style-sheet style on the button at the making of every form.
void captionNavyBold(QAbstractButton *button)
{
    const QPalette app = QApplication::palette(button);
    QPalette p = app;
    for (QPalette::ColorRole role : {QPalette::ButtonText, QPalette::WindowText, QPalette::Text})
        p.setColor(role, QColor(0x00, 0x00, 0x80));
    p.setColor(QPalette::Window, app.color(QPalette::Window));
    button->setPalette(p);
    QFont bold;
    bold.setBold(true); // size and family still follow the form
    button->setFont(bold);
}

} // namespace

TF_Single_Form5::TF_Single_Form5(QWidget *parent) : TF_Global_Form5(parent)
{
    setObjectName(QStringLiteral("F_Single_Form5"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    setSizeGripEnabled(true);
    QPalette p = palette();
    p.setColor(QPalette::WindowText, Qt::black);
    setPalette(p);

    B_Sair = ToolBar1->addButton(QStringLiteral("B_Sair"), QStringLiteral("&Sair"), QStringLiteral("Fechar a tela"));
    captionNavyBold(B_Sair);
    routing::liga(B_Sair, &QAbstractButton::clicked, this, &TF_Single_Form5::B_SairClick);

    PopupMenu3 = new kv::PopupMenu(this, QStringLiteral("PopupMenu3"));
    Sair1 = PopupMenu3->addItem(QStringLiteral("Sair1"), QStringLiteral("&Sair"), QKeySequence(Qt::Key_Escape),
                                [this] { routing::guarded([this] { Sair1Click(); }); });
    PopupMenu3->attachTo(this);

    new kv::FormKeys(this);
    FormCreate();
}

void TF_Single_Form5::FormCreate()
{
    kv::processMessages();
}

void TF_Single_Form5::B_SairClick()
{
    close();
}

void TF_Single_Form5::Sair1Click()
{
    B_Sair->click();
}
