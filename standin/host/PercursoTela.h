#pragma once
// A window walked as an operator with a small screen walks it: every page of
// its tab widget (and every page of the tab widgets on those pages) is shown,
// every control on it is scrolled into view by the scrolling areas that hold
// it and must then lie inside the window; the page's last control (the one
// lowest down) is scrolled into view last. Controls inside another control
// (the editors of a grid, a combo's edit) move with that control.
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QTabWidget;
class QWidget;

namespace standin::host {

struct PaginaPercorrida {
    QString caminho;           // "Pedido / Horário Digitação"
    int controles = 0;         // visible controls checked
    QString ultimo;            // objectName (or class) of the last control
    bool ultimoDentro = false; // the last control lay inside the window once scrolled to
};

struct Percurso {
    std::vector<PaginaPercorrida> paginas;
    // "page: control (x,y wxh)" of each control that stayed outside the window.
    QStringList fora;
};

// Walks the pages of `abas`; after each page of `abas` itself is walked, its
// last control is in view and `aoMostrar(indice, legenda)` runs (to grab it).
Percurso percorreAbas(QTabWidget *abas, const std::function<void(int, const QString &)> &aoMostrar = {});

// The control lowest down on the page as it is shown now (nullptr: none).
QWidget *ultimoControle(QWidget *pagina);
// Scrolls the control into view; true when it then lies inside its window.
bool trazParaDentro(QWidget *controle);

// The window lies inside the area (its frame included).
bool janelaDentro(const QWidget *janela, const QRect &area);

} // namespace standin::host
