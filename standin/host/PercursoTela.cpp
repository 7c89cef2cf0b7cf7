/*
 * Walks the pages of a tab widget and checks that each visible control can be scrolled into its
 * window. percorreAbas shows a page, percorrePagina collects and tests its controls, then calls
 * itself for tab widgets found on that page, adding to one shared Percurso. Positions are measured
 * on the live widgets, so a page must be current and its pending events processed before it is
 * measured. Tabs are put back as they were found, while scroll positions stay where the walk left
 * them.
 */
#include "standin/host/PercursoTela.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>

namespace standin::host {

namespace {

// An empty label does not count as a control. A QTabWidget is not listed although its tab bar is,
// so the search goes on into its pages.
bool ehControle(const QWidget *w)
{
    if (const auto *rotulo = qobject_cast<const QLabel *>(w))
        return !rotulo->text().isEmpty();
    return qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QLineEdit *>(w)
           || qobject_cast<const QComboBox *>(w) || qobject_cast<const QAbstractSpinBox *>(w)
           || qobject_cast<const QTextEdit *>(w) || qobject_cast<const QPlainTextEdit *>(w)
           || qobject_cast<const QAbstractItemView *>(w) || qobject_cast<const QTabBar *>(w);
}

// The visible controls under `raiz`, not looking into a control.
void controlesDe(QWidget *raiz, std::vector<QWidget *> &saida)
{
    for (QWidget *w : raiz->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        // Visibility is asked relative to the window, so it holds even if the window itself is not
        // shown. The pages of a tab widget that are not current are hidden and drop out here.
        if (w->isWindow() || !w->isVisibleTo(raiz->window()))
            continue;
        // A control with no room at all shows nothing (an empty tab bar).
        if (ehControle(w) && w->size().isEmpty())
            continue;
        if (ehControle(w))
            saida.push_back(w);
        else
            controlesDe(w, saida);
    }
}

// The tab widgets under `raiz` that no other tab widget under it holds.
void abasDe(QWidget *raiz, std::vector<QTabWidget *> &saida)
{
    // Stops at the first tab widget on each branch; those nested deeper are found when
    // percorrePagina walks the page that holds them.
    for (QWidget *w : raiz->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (w->isWindow() || !w->isVisibleTo(raiz->window()) || ehControle(w))
            continue;
        if (auto *abas = qobject_cast<QTabWidget *>(w))
            saida.push_back(abas);
        else
            abasDe(w, saida);
    }
}

QString nomeDe(const QWidget *w)
{
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

QString descreve(const QWidget *w)
{
    // The position is relative to the window at its current scroll state, for example "edNome
    // (10,20 80x24)".
    const QPoint p = w->mapTo(w->window(), QPoint(0, 0));
    return QStringLiteral("%1 (%2,%3 %4x%5)").arg(nomeDe(w)).arg(p.x()).arg(p.y()).arg(w->width()).arg(w->height());
}

// Scrolls the bar so that [inicio, fim] shows in a view of that length: a
// stretch longer than the view shows its start.
void mostraTrecho(QScrollBar *barra, int inicio, int fim, int vista)
{
    // In a view of 100 with the bar at 0, a stretch from 120 to 149 ends past the view, so the bar
    // goes to 149 - 100 + 1 = 50 and 50..149 shows. A stretch already in view moves nothing.
    if (fim - inicio + 1 > vista || inicio < barra->value())
        barra->setValue(inicio);
    else if (fim >= barra->value() + vista)
        barra->setValue(fim - vista + 1);
}

void percorrePagina(QWidget *pagina, const QString &caminho, Percurso &percurso)
{
    std::vector<QWidget *> controles;
    controlesDe(pagina, controles);
    PaginaPercorrida visita;
    visita.caminho = caminho;
    // Includes the controls on the current page of a nested tab widget, which are counted again
    // when that page is walked under its own path.
    visita.controles = int(controles.size());
    for (QWidget *c : controles)
        if (!trazParaDentro(c))
            percurso.fora << caminho + QStringLiteral(": ") + descreve(c);
    // Scrolled to again because the loop above may have left the areas elsewhere. On a page with
    // no controls `ultimo` stays empty and `ultimoDentro` false, so read them together with
    // `controles`.
    if (QWidget *ultimo = ultimoControle(pagina)) {
        visita.ultimo = nomeDe(ultimo);
        visita.ultimoDentro = trazParaDentro(ultimo);
    }
    percurso.paginas.push_back(visita);
    std::vector<QTabWidget *> abas;
    abasDe(pagina, abas);
    for (QTabWidget *a : abas) {
        const int atual = a->currentIndex();
        for (int i = 0; i < a->count(); ++i) {
            if (!a->isTabVisible(i))
                continue;
            a->setCurrentIndex(i);
            // Lets the layout of the newly shown page settle before its controls are measured.
            QApplication::processEvents();
            // The "&" marks a shortcut key and is dropped: "&Itens" under "Pedido" gives "Pedido /
            // Itens".
            percorrePagina(a->widget(i), caminho + QStringLiteral(" / ") + a->tabText(i).remove(QLatin1Char('&')),
                           percurso);
        }
        a->setCurrentIndex(atual);
        QApplication::processEvents();
    }
}

} // namespace

QWidget *ultimoControle(QWidget *pagina)
{
    std::vector<QWidget *> controles;
    controlesDe(pagina, controles);
    QWidget *ultimo = nullptr;
    QRect maisBaixo;
    for (QWidget *c : controles) {
        // Mapped to the page so that controls in different containers compare. With equal bottoms
        // the one reaching further right wins: right edges 100 and 200 pick the second. On a full
        // tie the first found stays.
        const QRect r(c->mapTo(pagina, QPoint(0, 0)), c->size());
        if (!ultimo || r.bottom() > maisBaixo.bottom()
            || (r.bottom() == maisBaixo.bottom() && r.right() > maisBaixo.right())) {
            ultimo = c;
            maisBaixo = r;
        }
    }
    return ultimo;
}

bool trazParaDentro(QWidget *controle)
{
    // The whole control, not only where an edit's cursor stands (what the area's own ensure shows).
    for (QWidget *w = controle->parentWidget(); w && !w->isWindow(); w = w->parentWidget()) {
        // Goes from the innermost area outwards, and only through areas whose content holds the
        // control. Each position is taken inside that area's content, so an outer area already
        // sees the effect of the inner scrolling.
        auto *area = qobject_cast<QScrollArea *>(w);
        if (!area || !area->widget() || !area->widget()->isAncestorOf(controle))
            continue;
        const QRect r(controle->mapTo(area->widget(), QPoint(0, 0)), controle->size());
        mostraTrecho(area->horizontalScrollBar(), r.left(), r.right(), area->viewport()->width());
        mostraTrecho(area->verticalScrollBar(), r.top(), r.bottom(), area->viewport()->height());
    }
    QWidget *janela = controle->window();
    // Measured only after the scrolling, since that moves the control within the window.
    QRect r(controle->mapTo(janela, QPoint(0, 0)), controle->size());
    // What every holder of the control shows of it: a holder clips what lies outside it.
    QRect visivel = janela->rect();
    for (QWidget *w = controle->parentWidget(); w && w != janela; w = w->parentWidget())
        visivel &= QRect(w->mapTo(janela, QPoint(0, 0)), w->size());
    // A control larger than the view it stands in shows its start.
    r.setWidth(std::min(r.width(), visivel.width()));
    // A control 500 high in a view of 300 is cut to 300, so it passes when its top edge is in
    // place. If the holders leave no common area, the size falls to zero or less and the result is
    // false.
    r.setHeight(std::min(r.height(), visivel.height()));
    return !r.isEmpty() && visivel.contains(r);
}

bool janelaDentro(const QWidget *janela, const QRect &area)
{
    return area.contains(janela->frameGeometry()) && area.contains(janela->geometry());
}

Percurso percorreAbas(QTabWidget *abas, const std::function<void(int, const QString &)> &aoMostrar)
{
    Percurso percurso;
    // Remembered so the widget can be given back on the page it was showing.
    const int inicial = abas->currentIndex();
    for (int i = 0; i < abas->count(); ++i) {
        if (!abas->isTabVisible(i))
            continue;
        abas->setCurrentIndex(i);
        QApplication::processEvents();
        const QString legenda = abas->tabText(i).remove(QLatin1Char('&'));
        percorrePagina(abas->widget(i), legenda, percurso);
        // The page as it opens, its last control in view.
        if (QWidget *ultimo = ultimoControle(abas->widget(i)))
            trazParaDentro(ultimo);
        QApplication::processEvents();
        // The index is that of the tab widget, so hidden tabs leave gaps in the numbers the
        // callback receives.
        if (aoMostrar)
            aoMostrar(i, legenda);
    }
    abas->setCurrentIndex(inicial);
    QApplication::processEvents();
    return percurso;
}

} // namespace standin::host
