#pragma once
// Import of the routes answered by Visilog's routes service (a JSON list of
// routes, each with its plate and orders): every route with a plate becomes a
// load with its accepted orders. The accepted routes are committed even when
// other orders are refused; the refusals are stored and listed in the form.
#include "routing/route_planning/FormImportacaoRotas.h"

#include <QPointer>

class TF_ImportacaoVisilogRotas : public FormImportacaoRotas {
    Q_OBJECT
public:
    explicit TF_ImportacaoVisilogRotas(QWidget *parent = nullptr);
    ~TF_ImportacaoVisilogRotas() override;

    // The new route return's id; 0 when orders were refused (listed in the
    // form); -1 when the answer could not be imported (the error was shown).
    // The company is the route form's.
    double processaRetorno(const QString &arquivoJSon);
    double processaRetorno(const QString &arquivoJSon, int codigo_empresa);
};

extern QPointer<TF_ImportacaoVisilogRotas> F_ImportacaoVisilogRotas;
