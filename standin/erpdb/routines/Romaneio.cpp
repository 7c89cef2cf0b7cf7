// KARVO_VEN.PKG_ROMANEIO: what the route imports and their undo rely on.
#include "standin/erpdb/Routines.h"

namespace standin::erpdb {

// Each routine is a lambda registered under its full database name, and that text is the key it is
// known by. A routine reads its single argument through position 0 together with the parameter's
// name, and runs its statements through the context it is given.
void registerRomaneioRoutines()
{
    // Description of a vehicle (fleet equipment): plate and description.
    registerRoutine(QStringLiteral("KARVO_FRO.DESCRICAO_EQUIPAMENTO"), [](RoutineContext &ctx, const RoutineArgs &a) {
        const auto rows = ctx.query(QStringLiteral("SELECT NUMERO_PLACA, DESCRICAO FROM KARVO_FRO.EQUIPAMENTO "
                                                   "WHERE CODIGO_EQUIPAMENTO = :CODIGO"),
                                    {{QStringLiteral("CODIGO"), a.at(0, QStringLiteral("P_CODIGO_EQUIPAMENTO"))}});
        // An unknown code, and a null one too (a comparison with NULL matches no row), gives a
        // null result instead of a lone " - ".
        if (rows.isEmpty())
            return QVariant();
        const QVariantMap &r = rows.front();
        // A null plate or description becomes empty text while the separator stays: no plate and
        // the description "Baú" give " - Baú".
        return QVariant(r.value(QStringLiteral("NUMERO_PLACA")).toString() + QStringLiteral(" - ")
                        + r.value(QStringLiteral("DESCRICAO")).toString());
    });

    // Loading order of a load's orders renumbered 1..n, following the
    // positions the route return gave them.
    registerRoutine(QStringLiteral("KARVO_VEN.PKG_ROMANEIO.AJUSTA_SEQUENCIA_PEDIDOS"), [](RoutineContext &ctx,
                                                                                          const RoutineArgs &a) {
        const QVariant romaneio = a.at(0, QStringLiteral("P_SEQUENCIAL_ROMANEIO"));
        // The LEFT JOIN keeps orders that have no row in the route return, so they are numbered
        // too. The order's own number breaks ties, which makes the result repeatable.
        const auto rows = ctx.query(
            QStringLiteral(
                "SELECT P.SEQUENCIAL_PEDIDO FROM KARVO_VEN.PEDIDO P "
                "LEFT JOIN KARVO_VEN.RETORNO_ROTEIRIZADOR_PEDIDO R ON R.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO "
                "WHERE P.SEQUENCIAL_ROMANEIO = :ROMANEIO ORDER BY R.ORDEM_CARREGAMENTO, P.SEQUENCIAL_PEDIDO"),
            {{QStringLiteral("ROMANEIO"), romaneio}});
        // Gaps and repeats in the returned positions disappear: order 7 at position 10 and orders
        // 5 and 9 both at 20 become 7 = 1, 5 = 2, 9 = 3. The sort never reads
        // PEDIDO.ORDEM_CARREGAMENTO, so a second run on the same data writes the same numbers.
        int ordem = 0;
        for (const QVariantMap &r : rows)
            ctx.execute(
                QStringLiteral(
                    "UPDATE KARVO_VEN.PEDIDO SET ORDEM_CARREGAMENTO = :ORDEM WHERE SEQUENCIAL_PEDIDO = :PEDIDO"),
                {{QStringLiteral("ORDEM"), ++ordem},
                 {QStringLiteral("PEDIDO"), r.value(QStringLiteral("SEQUENCIAL_PEDIDO"))}});
        return QVariant();
    });

    // Undoes an imported route: the orders leave their loads, the loads and
    // their trip expenses go, then the route return. A route with a shipped
    // load is refused: the route return stays and says why.
    registerRoutine(QStringLiteral("KARVO_VEN.PKG_ROMANEIO.DESFAZER_ROTEIRIZADOS"), [](RoutineContext &ctx,
                                                                                       const RoutineArgs &a) {
        const QVariantMap id{{QStringLiteral("ID"), a.at(0, QStringLiteral("P_ID_RETORNO_ROTEIRIZADOR"))}};
        // Used twice: inside the shipped check and on its own to list the loads. It finds them
        // through the load each order is in now, so it gives the right answer only while the
        // orders still carry their load number.
        const QString cargas =
            QStringLiteral("SELECT DISTINCT P.SEQUENCIAL_ROMANEIO FROM KARVO_VEN.RETORNO_ROTEIRIZADOR_PEDIDO R "
                           "JOIN KARVO_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = R.SEQUENCIAL_PEDIDO "
                           "WHERE R.ID_RETORNO_ROTEIRIZADOR = :ID AND P.SEQUENCIAL_ROMANEIO IS NOT NULL");
        // Checked before the first DELETE, so a refusal leaves orders, loads and expenses as they
        // were. The sort puts the lowest shipped load first, and that is the one the message
        // names.
        const auto expedidos = ctx.query(QStringLiteral("SELECT SEQUENCIAL_ROMANEIO FROM KARVO_VEN.ROMANEIO "
                                                        "WHERE EXPEDIDO = 1 AND SEQUENCIAL_ROMANEIO IN (")
                                             + cargas + QStringLiteral(") ORDER BY 1"),
                                         id);
        if (!expedidos.isEmpty()) {
            // With loads 12 and 15 shipped the text is "Romaneio 12 já expedido."; the others are
            // not listed.
            ctx.execute(QStringLiteral("UPDATE KARVO_VEN.RETORNO_ROTEIRIZADOR SET INCONSISTENCIAS = :MOTIVO "
                                       "WHERE ID_RETORNO_ROTEIRIZADOR = :ID"),
                        {{QStringLiteral("ID"), id.value(QStringLiteral("ID"))},
                         {QStringLiteral("MOTIVO"),
                          QStringLiteral("Romaneio %1 já expedido.")
                              .arg(expedidos.first().value(QStringLiteral("SEQUENCIAL_ROMANEIO")).toLongLong())}});
            return QVariant();
        }
        // Read in full before the loop, because the loop clears the very column this query joins
        // on.
        const auto loads = ctx.query(cargas, id);
        for (const QVariantMap &l : loads) {
            const QVariantMap r{{QStringLiteral("R"), l.value(QStringLiteral("SEQUENCIAL_ROMANEIO"))}};
            // Expense items go before their headers: the subselect reaches them through
            // LANCAMENTO_DESPESA and would find none once those rows are gone.
            ctx.execute(
                QStringLiteral(
                    "DELETE FROM KARVO_FRO.ITEM_LANCAMENTO_DESPESA WHERE SEQUENCIAL_CONTROLE IN "
                    "(SELECT SEQUENCIAL_CONTROLE FROM KARVO_FRO.LANCAMENTO_DESPESA WHERE SEQUENCIAL_ROMANEIO = :R)"),
                r);
            ctx.execute(QStringLiteral("DELETE FROM KARVO_FRO.LANCAMENTO_DESPESA WHERE SEQUENCIAL_ROMANEIO = :R"), r);
            // Frees every order of the load, also one that was not in this route return, so that
            // no order points at the load deleted next.
            ctx.execute(QStringLiteral(
                            "UPDATE KARVO_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = NULL, USUARIO_INCLUSAO_ROMANEIO = NULL, "
                            "DATA_INCLUSAO_ROMANEIO = NULL, ORDEM_CARREGAMENTO = NULL WHERE SEQUENCIAL_ROMANEIO = :R"),
                        r);
            ctx.execute(QStringLiteral("DELETE FROM KARVO_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = :R"), r);
        }
        // The order rows go before the route return they belong to, and after the loads, which
        // were found through them.
        ctx.execute(
            QStringLiteral("DELETE FROM KARVO_VEN.RETORNO_ROTEIRIZADOR_PEDIDO WHERE ID_RETORNO_ROTEIRIZADOR = :ID"),
            id);
        ctx.execute(QStringLiteral("DELETE FROM KARVO_VEN.RETORNO_ROTEIRIZADOR WHERE ID_RETORNO_ROTEIRIZADOR = :ID"),
                    id);
        // The result is null after a refusal as well; a caller tells the two apart by whether the
        // route return still exists.
        return QVariant();
    });
}

} // namespace standin::erpdb
