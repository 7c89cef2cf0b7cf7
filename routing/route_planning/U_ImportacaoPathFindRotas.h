#pragma once
// Import of a Pathfind route return file: every route becomes a load with its
// orders, in one transaction; the orders it refuses are listed in the form.
#include "routing/route_planning/FormImportacaoRotas.h"

#include <QPointer>

class TF_ImportacaoPathFindRotas : public FormImportacaoRotas {
    Q_OBJECT
public:
    explicit TF_ImportacaoPathFindRotas(QWidget *parent = nullptr);
    ~TF_ImportacaoPathFindRotas() override;

    // The new route return's id; 0 when orders were refused (listed in the
    // form); -1 when the import failed (the error was shown).
    double processaRetorno(const QString &caminho, int codigo_empresa);
    // The same for the wide layout (route monitoring by Pathfind).
    double processaRetorno14_6(const QString &caminho, int codigo_empresa);

private:
    double importa(const QString &caminho, int empresa, bool largo);
};

extern QPointer<TF_ImportacaoPathFindRotas> F_ImportacaoPathFindRotas;
