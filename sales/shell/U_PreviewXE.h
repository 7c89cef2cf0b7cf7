#pragma once
// The report preview: the pages of a report with page navigation, zoom and
// a page-number field; it prints the report as shown.
#include <QDialog>
#include <QPointer>

#include <functional>
#include <memory>

class QAction;
class QComboBox;
class QGraphicsView;
class QLabel;
class QPrintPreviewWidget;
class QPrinter;
class QScrollBar;
class Relatorio;

namespace kv {
class PopupMenu;
class SpeedButton;
class ToolBar;
namespace sales {
class TNumEdit;
}
} // namespace kv

class TCF_PreviewXE : public QDialog {
    Q_OBJECT
public:
    explicit TCF_PreviewXE(QWidget *parent = nullptr);
    ~TCF_PreviewXE() override;

    kv::ToolBar *ToolBar1 = nullptr;
    kv::SpeedButton *B_Sair = nullptr;
    kv::SpeedButton *B_Imprime = nullptr;
    kv::SpeedButton *SpeedButton3 = nullptr; // first page
    kv::SpeedButton *SpeedButton4 = nullptr; // previous page
    kv::SpeedButton *SpeedButton5 = nullptr; // next page
    kv::SpeedButton *SpeedButton6 = nullptr; // last page
    kv::sales::TNumEdit *NumEdit1 = nullptr;
    QComboBox *AdrockComboBox1 = nullptr;
    QPrintPreviewWidget *ppViewer1 = nullptr;
    QLabel *L_Status = nullptr;
    kv::PopupMenu *PopupMenu1 = nullptr;
    QAction *Imprime1 = nullptr;
    QAction *Irparapgina1 = nullptr;
    QAction *Zoom1 = nullptr;
    QAction *Sair1 = nullptr;

    // The report's pages were produced.
    bool Executed = false;

    // Binds the report to the viewer and shows the preview modally.
    void Execute(Relatorio *relatorio);
    // Binds the report to the viewer (Execute's first step).
    void vincula(Relatorio *relatorio);

    // Chooses the printer before a print; false cancels it. By default the
    // print dialog asks the user.
    std::function<bool(QPrinter *)> escolheImpressora;

    // The page in view (from 1) and the number of pages.
    int paginaAtual() const;
    int totalPaginas() const;
    // The viewer's scroll bars.
    QScrollBar *barraVertical() const;
    QScrollBar *barraHorizontal() const;

    void FormShow();
    void NumEdit1Enter();
    void NumEdit1Exit();
    // The viewer's keys typed in the page field; true when the key was one of them.
    bool NumEdit1KeyDown(int key, Qt::KeyboardModifiers modifiers);
    void AdrockComboBox1Change();
    void ppViewer1PageChange();
    void ppViewer1StatusChange();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void SpeedButton6Click();
    void B_ImprimeClick();
    void B_SairClick();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void vaiParaPagina(int pagina);
    // The page's place in the viewer's scroll range (top and bottom).
    QRectF areaDaPagina(int pagina) const;
    QGraphicsView *vista() const;
    bool noTopo() const;
    bool noFim() const;
    void mostraTopo(int pagina);
    void mostraFim(int pagina);

    std::unique_ptr<QPrinter> printer_;
    Relatorio *relatorio_ = nullptr;
};

extern QPointer<TCF_PreviewXE> CF_PreviewXE;
