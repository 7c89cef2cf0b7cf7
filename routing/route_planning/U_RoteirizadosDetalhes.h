#pragma once
// The loads and orders of one route return.
#include "routing/shell/C_Form5.h"

#include <QPointer>

class QLabel;

namespace kv {
class Dataset;
class GridView;
class Query;
} // namespace kv

class TF_RoteirizadosDetalhes : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_RoteirizadosDetalhes(QWidget *parent = nullptr);

    // The route returns; the current row is the one shown (set by the caller).
    kv::Dataset *dsrRetorno = nullptr;
    QLabel *lblRetorno;
    kv::Query *qryRomaneios;
    kv::Query *qryPedidos;
    kv::GridView *cxGridRomaneios;
    kv::GridView *cxGridPedidos;

    // Opens the loads and orders of the current route return.
    void FormShow();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void abre(kv::Query *query);
    void filtraPedidos();
};

extern QPointer<TF_RoteirizadosDetalhes> F_RoteirizadosDetalhes;
