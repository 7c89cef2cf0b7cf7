/*
 * Declares a dialog that adds a single date edit to the customer reprocessing base: FormShow gives
 * it a starting date, and B_OKClick checks that date and runs the calculation.
 */
#pragma once
#include <QPointer>
// Reprocesses the customers' largest exposure up to a base date.
#include "sales/sales_parameters/ReprocessamentoCliente.h"

class TF_ParametrosVendaDetalheReprocessarMaiorExposicao : public ReprocessamentoCliente {
    Q_OBJECT
public:
    explicit TF_ParametrosVendaDetalheReprocessarMaiorExposicao(QWidget *parent = nullptr);
    ~TF_ParametrosVendaDetalheReprocessarMaiorExposicao() override;

    QDateEdit *edtDataBase = nullptr;

    void FormShow() override;
    void B_OKClick() override;
};

extern QPointer<TF_ParametrosVendaDetalheReprocessarMaiorExposicao> F_ParametrosVendaDetalheReprocessarMaiorExposicao;
