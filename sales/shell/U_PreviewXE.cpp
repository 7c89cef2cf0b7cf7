/*
 * Shows a report in a modal preview window and prints it from there. Execute binds the report
 * through vincula and opens the dialog; the viewer then asks for pages through paintRequested,
 * which the report paints on the shared printer_. Buttons, the page field and its keys move the
 * view by setting the viewer's page and scroll bar, then refresh the field and the status line
 * from the viewer, which stays the one source of the current page. The report is held as a plain
 * pointer and must outlive its use here.
 */
#include "sales/shell/U_PreviewXE.h"

#include "platform/core/Guard.h"
#include "platform/ui/Controls.h"
#include "sales/shell/Biblioteca.h"
#include "sales/shell/NumEdit.h"
#include "sales/shell/Relatorio.h"

#include <QComboBox>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScrollBar>
#include <QStatusBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

// Turns null by itself when the dialog it points to is destroyed. The constructor does not assign
// it.
QPointer<TCF_PreviewXE> CF_PreviewXE;

namespace {

// Room left above a page shown from its top (and below one shown to its end).
constexpr int kMargem = 10;
// Steps of the scroll bar a Page Up or Page Down moves within a page.
constexpr int kPassosPagina = 10;

// Runs a handler and hands its errors to sales::showException, because an exception must not
// travel out through Qt's event dispatch.
template <typename Fn> void protegido(Fn &&fn)
{
    kv::guard(std::forward<Fn>(fn), sales::showException);
}

} // namespace

TCF_PreviewXE::TCF_PreviewXE(QWidget *parent)
    : QDialog(parent), printer_(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    setObjectName(QStringLiteral("CF_PreviewXE"));
    setWindowTitle(QStringLiteral("Visualização"));
    setWindowState(windowState() | Qt::WindowMaximized);
    resize(900, 700);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    ToolBar1 = new kv::ToolBar(this);
    B_Sair = ToolBar1->addButton(QStringLiteral("B_Sair"), QStringLiteral("&Sair"), QStringLiteral("Fechar a janela"));
    B_Imprime = ToolBar1->addButton(QStringLiteral("B_Imprime"), QStringLiteral("&Imprime"),
                                    QStringLiteral("Imprimir o relatório"));
    ToolBar1->addSeparator(QStringLiteral("ToolButton1"));
    SpeedButton3 =
        ToolBar1->addButton(QStringLiteral("SpeedButton3"), QStringLiteral("|<"), QStringLiteral("Primeira página"));
    SpeedButton4 =
        ToolBar1->addButton(QStringLiteral("SpeedButton4"), QStringLiteral("<"), QStringLiteral("Página anterior"));
    SpeedButton5 =
        ToolBar1->addButton(QStringLiteral("SpeedButton5"), QStringLiteral(">"), QStringLiteral("Próxima página"));
    SpeedButton6 =
        ToolBar1->addButton(QStringLiteral("SpeedButton6"), QStringLiteral(">|"), QStringLiteral("Última página"));
    auto *lPaginacao = new QLabel(QStringLiteral("Paginação"), this);
    ToolBar1->addWidget(lPaginacao);
    NumEdit1 = new kv::sales::TNumEdit(this);
    NumEdit1->setObjectName(QStringLiteral("NumEdit1"));
    NumEdit1->setToolTip(QStringLiteral("Ir para a página ..."));
    NumEdit1->setAlignmentProperty(Qt::AlignHCenter);
    NumEdit1->setDecimals(0);
    NumEdit1->setShowSeparator(true);
    NumEdit1->setValue(1);
    NumEdit1->setFixedWidth(60);
    // The filter sees the field's keys before the field does, which lets Page Up, Home or the
    // arrows scroll the pages while the focus stays here.
    NumEdit1->installEventFilter(this);
    ToolBar1->addWidget(NumEdit1);
    auto *lZoom = new QLabel(QStringLiteral("Zoom"), this);
    ToolBar1->addWidget(lZoom);
    AdrockComboBox1 = new QComboBox(this);
    AdrockComboBox1->setObjectName(QStringLiteral("AdrockComboBox1"));
    AdrockComboBox1->setToolTip(QStringLiteral("Zoom"));
    AdrockComboBox1->addItems({QStringLiteral("Largura da Página"), QStringLiteral("Página Inteira"),
                               QStringLiteral("Tamanho Normal"), QStringLiteral("10%"), QStringLiteral("25%"),
                               QStringLiteral("50%"), QStringLiteral("75%"), QStringLiteral("100%"),
                               QStringLiteral("150%")});
    ToolBar1->addWidget(AdrockComboBox1);
    ToolBar1->addStretch();
    layout->addWidget(ToolBar1);

    // The viewer works on printer_ itself, so page size and orientation set on it by the report or
    // the print dialog apply to preview and printout alike.
    ppViewer1 = new QPrintPreviewWidget(printer_.get(), this);
    ppViewer1->setObjectName(QStringLiteral("ppViewer1"));
    ppViewer1->setViewMode(QPrintPreviewWidget::SinglePageView);
    ppViewer1->setZoomMode(QPrintPreviewWidget::FitToWidth);
    layout->addWidget(ppViewer1, 1);

    auto *status = new QStatusBar(this);
    L_Status = new QLabel(status);
    L_Status->setObjectName(QStringLiteral("L_Status"));
    status->addWidget(L_Status, 1);
    layout->addWidget(status);

    // The print and exit entries click the toolbar buttons instead of calling the handlers, so
    // they take the same guarded path. The other two just move the focus.
    PopupMenu1 = new kv::PopupMenu(this, QStringLiteral("PopupMenu1"));
    Imprime1 = PopupMenu1->addItem(QStringLiteral("Imprime1"), QStringLiteral("Imprime"),
                                   QKeySequence(Qt::CTRL | Qt::Key_P), [this] { B_Imprime->click(); });
    Irparapgina1 = PopupMenu1->addItem(QStringLiteral("Irparapgina1"), QStringLiteral("Ir para página ..."),
                                       QKeySequence(Qt::CTRL | Qt::Key_G), [this] { NumEdit1->setFocus(); });
    Zoom1 = PopupMenu1->addItem(QStringLiteral("Zoom1"), QStringLiteral("Zoom"), QKeySequence(Qt::CTRL | Qt::Key_Z),
                                [this] { AdrockComboBox1->setFocus(); });
    Sair1 = PopupMenu1->addItem(QStringLiteral("Sair1"), QStringLiteral("Sair"), QKeySequence(Qt::Key_Escape),
                                [this] { B_Sair->click(); });
    PopupMenu1->attachTo(this);

    // Serves both drawing the preview and printing, since the viewer emits this signal for each.
    // With no report bound nothing is painted.
    connect(ppViewer1, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter *printer) {
        if (relatorio_)
            relatorio_->print(printer);
    });
    // The page count can change whenever the preview is rebuilt, so the field and the status line
    // are refreshed here as well.
    connect(ppViewer1, &QPrintPreviewWidget::previewChanged, this, [this] {
        ppViewer1PageChange();
        ppViewer1StatusChange();
    });
    connect(B_Sair, &QAbstractButton::clicked, this, [this] { protegido([this] { B_SairClick(); }); });
    connect(B_Imprime, &QAbstractButton::clicked, this, [this] { protegido([this] { B_ImprimeClick(); }); });
    connect(SpeedButton3, &QAbstractButton::clicked, this, [this] { protegido([this] { SpeedButton3Click(); }); });
    connect(SpeedButton4, &QAbstractButton::clicked, this, [this] { protegido([this] { SpeedButton4Click(); }); });
    connect(SpeedButton5, &QAbstractButton::clicked, this, [this] { protegido([this] { SpeedButton5Click(); }); });
    connect(SpeedButton6, &QAbstractButton::clicked, this, [this] { protegido([this] { SpeedButton6Click(); }); });
    // The activated signal comes from a user's choice, not from setCurrentIndex, so FormShow can
    // reset the list without running this handler.
    connect(AdrockComboBox1, &QComboBox::activated, this, [this] { protegido([this] { AdrockComboBox1Change(); }); });

    // Held in a replaceable function, so a caller can choose the printer without showing a dialog.
    escolheImpressora = [this](QPrinter *printer) {
        QPrintDialog dialogo(printer, this);
        return dialogo.exec() == QDialog::Accepted;
    };
}

// Members are destroyed before QObject deletes the child widgets, so without the explicit delete
// printer_ would be gone while the viewer still refers to it.
TCF_PreviewXE::~TCF_PreviewXE()
{
    // The viewer goes before the printer it paints on.
    delete ppViewer1;
}

// The printer is set up before any page is drawn, because the preview lays out its pages from the
// printer's settings. A null report leaves the printer and its document name as they were.
void TCF_PreviewXE::vincula(Relatorio *relatorio)
{
    relatorio_ = relatorio;
    if (relatorio_) {
        relatorio_->preparePrinter(printer_.get());
        printer_->setDocName(relatorio_->titulo());
    }
    // Makes the next entry into the page field check again that pages exist.
    Executed = false;
    // A hidden viewer is not redrawn here; NumEdit1Enter builds the pages later if there are still
    // none.
    if (ppViewer1->isVisible())
        ppViewer1->updatePreview();
}

void TCF_PreviewXE::Execute(Relatorio *relatorio)
{
    vincula(relatorio);
    exec();
}

void TCF_PreviewXE::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    protegido([this] { FormShow(); });
}

void TCF_PreviewXE::FormShow()
{
    Executed = false;
    AdrockComboBox1->setCurrentIndex(0);
    // Called directly because resetting the list above does not trigger the zoom handler. Each
    // show thus starts at page width, whatever zoom was used before.
    ppViewer1->fitToWidth();
}

bool TCF_PreviewXE::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == NumEdit1) {
        switch (event->type()) {
        case QEvent::FocusIn: protegido([this] { NumEdit1Enter(); }); break;
        case QEvent::FocusOut: protegido([this] { NumEdit1Exit(); }); break;
        case QEvent::KeyPress: {
            auto *k = static_cast<QKeyEvent *>(event);
            // Enter applies the typed page and is swallowed, so QDialog does not take it as a
            // press of a default button.
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                protegido([this] { NumEdit1Exit(); });
                return true;
            }
            // Stays false if the handler raises, in which case the key goes on to the field as
            // usual.
            bool tratada = false;
            protegido([&] { tratada = NumEdit1KeyDown(k->key(), k->modifiers()); });
            if (tratada)
                return true;
            break;
        }
        default: break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

int TCF_PreviewXE::paginaAtual() const
{
    return ppViewer1->currentPage();
}

int TCF_PreviewXE::totalPaginas() const
{
    return ppViewer1->pageCount();
}

// QPrintPreviewWidget does not expose its graphics view, so it is looked up among the children.
// Callers must be ready for null.
QGraphicsView *TCF_PreviewXE::vista() const
{
    return ppViewer1->findChild<QGraphicsView *>();
}

QScrollBar *TCF_PreviewXE::barraVertical() const
{
    QGraphicsView *v = vista();
    return v ? v->verticalScrollBar() : nullptr;
}

QScrollBar *TCF_PreviewXE::barraHorizontal() const
{
    QGraphicsView *v = vista();
    return v ? v->horizontalScrollBar() : nullptr;
}

// Converts a page's top and bottom to scroll bar values by adding the current value to their place
// in the viewport. With the bar at 500, a top seen at -120 and a bottom at 900 give 380 and 1400,
// and these stay the same wherever the view is scrolled. An unknown page gives a null rectangle.
// The left edge and width remain in scene units.
QRectF TCF_PreviewXE::areaDaPagina(int pagina) const
{
    QGraphicsView *v = vista();
    if (!v || !v->scene())
        return {};
    // The viewer's scene holds one item per page, one under the other.
    std::vector<QRectF> paginas;
    // Items with a parent are parts of a page; counting them would shift the page numbers.
    for (const QGraphicsItem *item : v->scene()->items())
        if (!item->parentItem())
            paginas.push_back(item->sceneBoundingRect());
    // The scene lists items in stacking order, so sorting by top edge is what makes index 0 page
    // 1.
    std::sort(paginas.begin(), paginas.end(), [](const QRectF &a, const QRectF &b) { return a.top() < b.top(); });
    if (pagina < 1 || pagina > int(paginas.size()))
        return {};
    const QRectF &r = paginas[size_t(pagina - 1)];
    // In the scroll bar's units: its value puts that point at the top of the view.
    const double base = v->verticalScrollBar()->value();
    const double topo = base + v->mapFromScene(QPointF(r.left(), r.top())).y();
    const double fim = base + v->mapFromScene(QPointF(r.left(), r.bottom())).y();
    return QRectF(r.left(), topo, r.width(), fim - topo);
}

bool TCF_PreviewXE::noTopo() const
{
    QScrollBar *b = barraVertical();
    if (!b || b->value() <= b->minimum())
        return true;
    const QRectF r = areaDaPagina(paginaAtual());
    // A page that cannot be located counts as being at its top, so Page Up can still leave it.
    return r.isNull() || b->value() <= r.top();
}

bool TCF_PreviewXE::noFim() const
{
    QScrollBar *b = barraVertical();
    if (!b || b->value() >= b->maximum())
        return true;
    const QRectF r = areaDaPagina(paginaAtual());
    // Compares the lower edge of the view with the page's end. With the bar at 500, a viewport 700
    // high and a page ending at 1400, 1200 is short of the end; at 710 the sum is 1410 and the
    // test holds.
    return r.isNull() || b->value() + vista()->viewport()->height() >= r.bottom();
}

void TCF_PreviewXE::mostraTopo(int pagina)
{
    ppViewer1->setCurrentPage(pagina);
    const QRectF r = areaDaPagina(pagina);
    // Scrolls explicitly because choosing the page alone need not bring its top into view, for
    // instance when it is already current. A top at 380 gives 370, which noTopo accepts; on the
    // first page the bar limits the value to its minimum.
    if (QScrollBar *b = barraVertical(); b && !r.isNull())
        b->setValue(int(std::floor(r.top())) - kMargem);
}

void TCF_PreviewXE::mostraFim(int pagina)
{
    ppViewer1->setCurrentPage(pagina);
    const QRectF r = areaDaPagina(pagina);
    // Puts the page's end kMargem above the lower edge: an end at 1400 in a viewport 700 high
    // gives 1400 - 700 + 10 = 710, a position noFim accepts.
    if (QScrollBar *b = barraVertical(); b && !r.isNull())
        b->setValue(int(std::ceil(r.bottom())) - vista()->viewport()->height() + kMargem);
}

void TCF_PreviewXE::vaiParaPagina(int pagina)
{
    // Leaves early without pages, since std::clamp requires its lower limit not to exceed the
    // upper one.
    const int total = totalPaginas();
    if (total < 1)
        return;
    // Out-of-range requests are pulled in, so the previous and next buttons need no checks: with
    // 12 pages, 0 becomes 1 and 99 becomes 12. The refresh below then writes the page actually
    // reached into the field.
    mostraTopo(std::clamp(pagina, 1, total));
    ppViewer1PageChange();
    ppViewer1StatusChange();
}

void TCF_PreviewXE::NumEdit1Enter()
{
    if (Executed)
        return;
    // Builds the pages on the first entry if the viewer has none yet, so that a typed number has a
    // range to be checked against. Executed keeps later entries from repeating the test.
    if (ppViewer1->pageCount() == 0)
        ppViewer1->updatePreview();
    Executed = true;
}

void TCF_PreviewXE::NumEdit1Exit()
{
    // Runs on Enter and also when the field loses focus, so a number typed and then left takes
    // effect too.
    vaiParaPagina(int(std::lround(NumEdit1->Value())));
}

// Handles keys as scrolling commands and returns true to keep them from the field; digits and
// other keys return false and are edited normally. Without scroll bars every key goes to the
// field.
bool TCF_PreviewXE::NumEdit1KeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    QScrollBar *v = barraVertical();
    QScrollBar *h = barraHorizontal();
    if (!v || !h)
        return false;
    const bool ctrl = modifiers & Qt::ControlModifier;
    const int pagina = paginaAtual();
    switch (key) {
    case Qt::Key_PageUp:
        // Within a page the view moves ten single steps, 200 units if a step is 20. Once at the
        // top, the next press shows the end of the previous page, so reading backwards is
        // continuous.
        if (noTopo() && pagina > 1)
            mostraFim(pagina - 1);
        else
            v->setValue(v->value() - kPassosPagina * v->singleStep());
        break;
    case Qt::Key_PageDown:
        // Mirrors Page Up: the next page is shown from its top only after the current one has been
        // seen to its end. On the last page the bar just stops at its maximum.
        if (noFim() && pagina < totalPaginas())
            mostraTopo(pagina + 1);
        else
            v->setValue(v->value() + kPassosPagina * v->singleStep());
        break;
    case Qt::Key_End:
        // Ctrl+End goes to the top of the last page, while End alone goes to the bottom of the
        // current one.
        if (ctrl)
            mostraTopo(totalPaginas());
        else
            mostraFim(pagina);
        break;
    case Qt::Key_Home:
        if (ctrl)
            mostraTopo(1);
        else
            mostraTopo(pagina);
        break;
    case Qt::Key_Up: v->triggerAction(QAbstractSlider::SliderSingleStepSub); break;
    case Qt::Key_Down: v->triggerAction(QAbstractSlider::SliderSingleStepAdd); break;
    case Qt::Key_Left: h->triggerAction(QAbstractSlider::SliderSingleStepSub); break;
    case Qt::Key_Right: h->triggerAction(QAbstractSlider::SliderSingleStepAdd); break;
    default: return false;
    }
    // Scrolling may have crossed into another page, so the field and status line are refreshed
    // after each handled key.
    ppViewer1PageChange();
    ppViewer1StatusChange();
    return true;
}

void TCF_PreviewXE::AdrockComboBox1Change()
{
    // The choice is recognised by its text, so the labels here must match those added in the
    // constructor. A percentage loses its sign and is divided by 100: "75%" gives 0.75.
    const QString zoom = AdrockComboBox1->currentText();
    if (zoom == QStringLiteral("Largura da Página"))
        ppViewer1->fitToWidth();
    else if (zoom == QStringLiteral("Página Inteira"))
        ppViewer1->fitInView();
    else if (zoom == QLatin1String("Tamanho Normal"))
        ppViewer1->setZoomFactor(1.0);
    else if (zoom.endsWith(u'%'))
        ppViewer1->setZoomFactor(zoom.chopped(1).toDouble() / 100.0);
    // Returns the focus to the page field, where the scrolling keys are handled.
    NumEdit1->setFocus();
}

void TCF_PreviewXE::ppViewer1PageChange()
{
    NumEdit1->setValue(paginaAtual());
}

void TCF_PreviewXE::ppViewer1StatusChange()
{
    L_Status->setText(QStringLiteral("Página %1 de %2").arg(paginaAtual()).arg(totalPaginas()));
}

void TCF_PreviewXE::SpeedButton3Click()
{
    vaiParaPagina(1);
}

void TCF_PreviewXE::SpeedButton4Click()
{
    vaiParaPagina(paginaAtual() - 1);
}

void TCF_PreviewXE::SpeedButton5Click()
{
    vaiParaPagina(paginaAtual() + 1);
}

void TCF_PreviewXE::SpeedButton6Click()
{
    vaiParaPagina(totalPaginas());
}

void TCF_PreviewXE::B_ImprimeClick()
{
    // The chooser works on printer_ itself, so its choices reach the print below. A missing
    // report, an empty chooser or a refusal ends the action before anything is printed.
    if (!relatorio_ || !escolheImpressora || !escolheImpressora(printer_.get()))
        return;
    // Makes the viewer emit paintRequested again, so the report is painted anew on the chosen
    // printer.
    ppViewer1->print();
}

void TCF_PreviewXE::B_SairClick()
{
    close();
}
