#pragma once
// The parameter list's query and the two column lists of its row: the base
// columns of KARVO_VEN.PARAMETROS (saved) and the columns the query adds
// (descriptions, codes, job dates and hour texts; never saved).
#include <QStringList>

namespace sales::parametros {

const QStringList &sqlLista();
const QStringList &colunasBase();
const QStringList &colunasExibicao();

} // namespace sales::parametros
