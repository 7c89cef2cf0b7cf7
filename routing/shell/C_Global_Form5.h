#pragma once
// Layout base of the library's forms: a white tool-bar panel across the top.
#include <QDialog>

class QFrame;
class QVBoxLayout;

namespace kv {
class Panel;
class ToolBar;
} // namespace kv

class TF_Global_Form5 : public QDialog {
    Q_OBJECT
public:
    explicit TF_Global_Form5(QWidget *parent = nullptr);

    kv::Panel *Panel_ToolBar;
    kv::Panel *Panel_TopToolBar;
    kv::ToolBar *ToolBar1;
    QFrame *Panel_Separator_1;
    QFrame *Bevel_Panel;

    // The area below the tool bar where descendants put their controls.
    QWidget *clientArea() const { return clientArea_; }
    QVBoxLayout *clientLayout() const { return clientLayout_; }

private:
    QWidget *clientArea_;
    QVBoxLayout *clientLayout_;
};
