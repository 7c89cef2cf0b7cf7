#pragma once
// OK/Cancel dialog base with the Enter rule of the working forms.
#include <QDialog>

namespace kv {
class Panel;
class SpeedButton;
class ToolBar;
} // namespace kv

class QVBoxLayout;

class TFilter : public QDialog {
    Q_OBJECT
public:
    explicit TFilter(QWidget *parent = nullptr);

    kv::Panel *Panel_ToolBar;
    kv::ToolBar *ToolBar1;
    kv::SpeedButton *B_OK;
    kv::SpeedButton *B_Cancela;

    // Both close the dialog (no distinct modal result).
    virtual void B_OKClick();
    virtual void B_CancelaClick();

    QWidget *clientArea() const { return clientArea_; }

private:
    QWidget *clientArea_;
};
