#pragma once
// Base of every form of the sales editor: the white tool-bar panel and the
// Enter key (moves to the next control; in a data grid it moves the column).
#include "platform/db/Field.h"

#include <QDialog>
#include <QStringList>

class QFrame;
class QVBoxLayout;

namespace kv {
class Dataset;
class FormKeys;
class Panel;
class ToolBar;
} // namespace kv

class TCF_Global_FormXE : public QDialog {
    Q_OBJECT
public:
    explicit TCF_Global_FormXE(QWidget *parent = nullptr);

    // Each named field gets exactly these provider flags and is no longer required.
    static void SetFlagField(kv::Dataset *dataset, const QStringList &fields, kv::ProviderFlags flags);
    // The named fields get update, where and key; every other field loses where.
    static void SetFlagKey(kv::Dataset *dataset, const QStringList &keys);

    kv::Panel *Panel_ToolBar = nullptr;
    kv::Panel *Panel_TopToolBar = nullptr;
    kv::ToolBar *ToolBar1 = nullptr;
    QFrame *Template_Separator1 = nullptr;
    kv::Panel *Panel_Separator_1 = nullptr;
    QFrame *Bevel_Panel = nullptr;

    // Where descendants put their controls, below the tool bar.
    QVBoxLayout *body() const { return body_; }
    kv::FormKeys *formKeys() const { return keys_; }

protected:
    // Escape does not close these forms (a dialog would reject on it).
    void keyPressEvent(QKeyEvent *event) override;

private:
    QVBoxLayout *body_ = nullptr;
    kv::FormKeys *keys_ = nullptr;
};
