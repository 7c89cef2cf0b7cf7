#pragma once
// Import of a Roadnet route return file (";"-separated, one line per order,
// the lines of a route one after the other): every route becomes a load with
// its orders, in one transaction; the orders it refuses are listed in the form.
#include "routing/route_planning/FormImportacaoRotas.h"

#include <QPointer>

class TF_ImportacaoRoadnetRotas : public FormImportacaoRotas {
    Q_OBJECT
public:
    explicit TF_ImportacaoRoadnetRotas(QWidget *parent = nullptr);
    ~TF_ImportacaoRoadnetRotas() override;

    // The new route return's id; 0 when orders were refused (listed in the
    // form); -1 when the import failed (the error was shown).
    double processaRetorno(const QString &caminho, int codigo_empresa);
};

extern QPointer<TF_ImportacaoRoadnetRotas> F_ImportacaoRoadnetRotas;
