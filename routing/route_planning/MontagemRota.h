#pragma once
// How the parts of the route form build their components: a query on
// "Data_Base" named as its component, a framed grid, a button in a bar, a date
// field's width, and a page made the first time it shows.
#include <QString>

#include <functional>

class QFrame;
class QHBoxLayout;
class QLineEdit;
class QObject;
class QVBoxLayout;
class QWidget;

namespace kv {
class GridView;
class Query;
class SpeedButton;
} // namespace kv

namespace routing::roteirizacao {

kv::Query *novaQuery(QObject *owner, const QString &name, bool cached = false);

// A grid inside a frame of the grid's name (the frame is what a spreadsheet
// copy or a print names, the view is what shows the rows).
kv::GridView *novoGrid(QWidget *page, QVBoxLayout *layout, const QString &gridName, const QString &viewName,
                       QFrame **frame);

kv::SpeedButton *botao(QWidget *parent, QHBoxLayout *layout, const QString &name, const QString &caption,
                       const QString &hint = {});

// A date field never narrower than a whole date, whatever the window's size.
void larguraDeData(QLineEdit *edit);

// Runs `cria` (through the library's guard) the first time the page shows.
void criaAoMostrar(QWidget *pagina, std::function<void()> cria);

// The controls just made on a page already on screen are shown with it.
void mostraNaPagina(QWidget *pagina);

} // namespace routing::roteirizacao
