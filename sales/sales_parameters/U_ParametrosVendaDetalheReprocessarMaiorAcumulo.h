#pragma once
#include <QPointer>
// Reprocesses the customers' largest accumulation over a past period.
#include "sales/sales_parameters/ReprocessamentoCliente.h"

class TF_ParametrosVendaDetalheReprocessarMaiorAcumulo : public ReprocessamentoCliente {
    Q_OBJECT
public:
    explicit TF_ParametrosVendaDetalheReprocessarMaiorAcumulo(QWidget *parent = nullptr);
    ~TF_ParametrosVendaDetalheReprocessarMaiorAcumulo() override;

    QDateEdit *edtDataInicial = nullptr;
    QDateEdit *edtDataFinal = nullptr;

    // The proposed period: a past working day chosen by the weekday of the server's date.
    static QDate inicioProposto(const QDate &hoje);

    void FormShow() override;
    void B_OKClick() override;
};

extern QPointer<TF_ParametrosVendaDetalheReprocessarMaiorAcumulo> F_ParametrosVendaDetalheReprocessarMaiorAcumulo;
