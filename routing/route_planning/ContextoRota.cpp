/*
 * Turns the controls and queries shared by the parts of the route form into plain values: layout,
 * company, folder, period and title. Nothing is cached, so a result follows what is on screen at
 * the moment of the call. The form must have set the pointers a method uses before calling it.
 */
#include "routing/route_planning/ContextoRota.h"

#include "platform/db/Query.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"
#include "routing/route_planning/ArquivoRemessa.h"

#include <QDate>
#include <QWidget>

namespace routing::roteirizacao {

LayoutRoteirizador ContextoRota::layoutExportacao() const
{
    if (!Q_Parametros->active() || Q_Parametros->isEmpty())
        return LayoutRoteirizador::Nenhum;
    const int codigo = Q_Parametros->fieldByName(QStringLiteral("LAYOUT_EXPORTACAO_DADOS"))->asInteger();
    // The range is checked before the cast, so callers never get a value outside the enum: 4 gives
    // Ravex, 0 or 6 gives Nenhum.
    return codigo >= 1 && codigo <= 5 ? LayoutRoteirizador(codigo) : LayoutRoteirizador::Nenhum;
}

int ContextoRota::empresa() const
{
    const kv::Variant chave = cmbEmpresa->keyValue();
    return chave.isNullOrEmpty() ? 0 : chave.toInt();
}

int ContextoRota::empresaDaLista() const
{
    return Q_Empresa->fieldByName(QStringLiteral("CODIGO_EMPRESA"))->asInteger();
}

QString ContextoRota::pastaGravacao() const
{
    return Q_Parametros->active() && !Q_Parametros->isEmpty()
               ? Q_Parametros->fieldByName(QStringLiteral("CAMINHO_GRAVACAO_ARQUIVO_EXP"))->asString()
               : QString();
}

void ContextoRota::ligaEmpresaPeriodo(kv::Query &query) const
{
    kv::Param &empresa = query.paramByName(QStringLiteral("CODIGO_EMPRESA"));
    const kv::Variant chave = cmbEmpresa->keyValue();
    if (chave.isNullOrEmpty()) {
        // Without a company the parameter is sent as null, but still typed as a number.
        empresa.setDataType(kv::ParamType::Float);
        empresa.clear();
    } else {
        empresa.setAsFloat(chave.toDouble());
    }
    query.paramByName(QStringLiteral("DATA_INICIAL")).setAsDate(edtDataInicial->date());
    query.paramByName(QStringLiteral("DATA_FINAL")).setAsDate(edtDataFinal->date());
}

ProgressoRemessa ContextoRota::progresso() const
{
    return ProgressoRemessa::daTela(form);
}

QString ContextoRota::titulo() const
{
    return form->windowTitle();
}

bool periodoValido(const kv::DbDateEdit *inicial, const kv::DbDateEdit *final)
{
    const QDate de = inicial->date();
    const QDate ate = final->date();
    // Equal dates pass, so a period of one day is valid.
    if (de.isValid() && ate.isValid() && de <= ate)
        return true;
    kv::dialogs().warning(QStringLiteral("Período inválido."));
    return false;
}

} // namespace routing::roteirizacao
