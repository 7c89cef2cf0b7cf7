// KARVO_FIS.PKG_CONTA_CONTABIL: the chart of accounts. POSSUI_FILHOS answers 1
// when some account names the given one as its parent, else 0.
#include "standin/erpdb/Routines.h"

namespace standin::erpdb {

void registerContaContabilRoutines()
{
    registerRoutine(QStringLiteral("KARVO_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS"),
                    [](RoutineContext &ctx, const RoutineArgs &a) {
                        const QVariant conta = a.at(0, QStringLiteral("P_CODIGO_CONTA_CONTABIL"));
                        if (conta.isNull())
                            return QVariant(0);
                        const auto rows = ctx.query(QStringLiteral("SELECT COUNT(*) N FROM KARVO_FIS.CONTA_CONTABIL "
                                                                   "WHERE CODIGO_CONTA_PAI = :C"),
                                                    {{QStringLiteral("C"), conta.toDouble()}});
                        const bool filhos = !rows.isEmpty() && rows.front().value(QStringLiteral("N")).toInt() > 0;
                        return QVariant(filhos ? 1 : 0);
                    });
}

} // namespace standin::erpdb
