/*
 * Builds the queries, grids and buttons shared by the parts of the route form, and delays the
 * making of a page until it is shown. criaAoMostrar puts a one-time event filter on the page; the
 * function it runs adds the controls and ends with mostraNaPagina, because Qt does not show
 * children added to a visible parent.
 */
#include "routing/route_planning/MontagemRota.h"
#include "routing/shell/Rotinas.h"

#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/GridView.h"
#include "routing/shell/Aplicacao.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QVBoxLayout>

namespace routing::roteirizacao {

namespace {

using routing::kDataBase;

// Runs `cria` when the page it watches first shows, then leaves.
class FeitaAoMostrar : public QObject {
public:
    FeitaAoMostrar(QWidget *pagina, std::function<void()> cria) : QObject(pagina), cria_(std::move(cria)) {}

protected:
    bool eventFilter(QObject *obj, QEvent *event) override
    {
        if (event->type() == QEvent::Show && obj == parent()) {
            // Removed before cria_ runs, so a further Show event during the building cannot start
            // it again. deleteLater is used because this object is still executing.
            obj->removeEventFilter(this);
            deleteLater();
            cria_();
        }
        // The event is not consumed, so the page still handles its own Show.
        return false;
    }

private:
    std::function<void()> cria_;
};

} // namespace

kv::Query *novaQuery(QObject *owner, const QString &name, bool cached)
{
    auto *q = new kv::Query(kDataBase, owner);
    q->setObjectName(name);
    if (cached)
        q->setCachedUpdates(true);
    return q;
}

kv::GridView *novoGrid(QWidget *page, QVBoxLayout *layout, const QString &gridName, const QString &viewName,
                       QFrame **frame)
{
    *frame = new QFrame(page);
    (*frame)->setObjectName(gridName);
    auto *l = new QVBoxLayout(*frame);
    l->setContentsMargins(0, 0, 0, 0);
    auto *view = new kv::GridView(*frame, viewName);
    l->addWidget(view);
    layout->addWidget(*frame, 1);
    return view;
}

kv::SpeedButton *botao(QWidget *parent, QHBoxLayout *layout, const QString &name, const QString &caption,
                       const QString &hint)
{
    auto *b = new kv::SpeedButton(name, caption, hint, parent);
    layout->addWidget(b);
    return b;
}

void larguraDeData(QLineEdit *edit)
{
    QStyleOptionFrame opt;
    opt.initFrom(edit);
    const QSize texto(edit->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")),
                      edit->fontMetrics().height());
    const int largura = edit->style()->sizeFromContents(QStyle::CT_LineEdit, &opt, texto, edit).width();
    edit->setMinimumWidth(largura);
    // Half as wide again at most: a minimum of 80 pixels gives a maximum of 120.
    edit->setMaximumWidth(largura * 3 / 2);
}

void criaAoMostrar(QWidget *pagina, std::function<void()> cria)
{
    // The guard is here because the function runs inside Qt's event delivery, which exceptions
    // must not cross.
    pagina->installEventFilter(
        new FeitaAoMostrar(pagina, [cria = std::move(cria)] { routing::guarded([&] { cria(); }); }));
}

void mostraNaPagina(QWidget *pagina)
{
    if (!pagina->isVisible())
        return;
    // Widgets already shown or hidden by explicit call keep their state; showing a direct child
    // brings its own children along.
    for (QWidget *w : pagina->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (!w->isWindow() && !w->testAttribute(Qt::WA_WState_ExplicitShowHide))
            w->show();
}

} // namespace routing::roteirizacao
