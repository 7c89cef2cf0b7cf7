#pragma once
// What the two reprocessing dialogs of the customers' credit figures share:
// the customer (0 = all) with its search and name, the "&Reprocessar" button
// and the panel shown while the server works.
#include "sales/shell/C_Single_FormXE.h"

#include <QDate>

class QDateEdit;
class QFormLayout;
class QLabel;
namespace kv::sales {
class TNumEdit;
}
namespace kv {
class Panel;
class Query;
class SpeedButton;
} // namespace kv

class ReprocessamentoCliente : public TCF_Single_FormXE {
    Q_OBJECT
public:
    explicit ReprocessamentoCliente(QWidget *parent = nullptr);

    kv::sales::TNumEdit *edtClienteMac = nullptr;
    kv::SpeedButton *btn_ClienteMac = nullptr;
    QLabel *lblClienteMac = nullptr;
    kv::SpeedButton *B_OK = nullptr;
    kv::Panel *pnlReprocesso = nullptr;

    // The customer's search; the chosen code runs the exit handler.
    void btn_ClienteMacClick();
    // The customer's trade name, or "<Todos>" for 0.
    void edtClienteMacExit();
    qint64 cliente() const;

    // The server's date (the checks compare with it).
    static QDate hojeNoServidor();

protected:
    void showEvent(QShowEvent *event) override;
    virtual void FormShow() = 0;
    virtual void B_OKClick() = 0;
    QDateEdit *novaData(const QString &name);
    QFormLayout *campos() const { return campos_; }
    // Runs the block (it commits) with the panel shown, then reports the success.
    void executa(kv::Query &block);

private:
    QFormLayout *campos_ = nullptr;
};
