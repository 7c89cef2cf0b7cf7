// KARVO_VEN.PKG_ALCADA_LIMITE_CREDITO: the credit-analysis rules of a head
// company copied to its branches (KARVO_FIS.FILIAL): the branch's approval
// settings take the values given and its credit-limit users become the head
// company's. The approval tiers are shared by every company already.
#include "standin/erpdb/Routines.h"

namespace standin::erpdb {

// Registers one routine that reads the branches of a head company and, for each, updates its row
// in KARVO_VEN.PARAMETROS and then replaces its rows in KARVO_VEN.PERMISSAO_ANALISE_CREDITO. Three
// settings come from the arguments; a fourth and the users are read from the head company's own
// rows, which stay untouched. A company without branches changes nothing.
void registerAlcadaLimiteCreditoRoutines()
{
    registerRoutine(
        QStringLiteral("KARVO_VEN.PKG_ALCADA_LIMITE_CREDITO.COPIAR_REGRAS_ANALISE_CREDITO"),
        [](RoutineContext &ctx, const RoutineArgs &a) {
            const QVariant empresa = a.at(0, QStringLiteral("P_CODIGO_EMPRESA"));
            const QVariantMap valores{
                {QStringLiteral("ALCADA"), a.at(1, QStringLiteral("P_ALCADA_APROVAR_AVFINANCEIRA"))},
                {QStringLiteral("INATIVOS"), a.at(2, QStringLiteral("P_APROVAR_DESBLOQUEIO_INATIVOS"))},
                {QStringLiteral("INADIMPLENTE"), a.at(3, QStringLiteral("P_APROVAR_DESBLOQ_INADIMPLENTE"))},
            };
            // The head company may be listed as its own branch. It has to be left out, because the
            // delete below would otherwise remove the very users that are to be copied.
            const auto filiais =
                ctx.query(QStringLiteral("SELECT CODIGO_EMPRESA FROM KARVO_FIS.FILIAL WHERE CODIGO_EMPRESA_FILIAL = :E "
                                         "AND CODIGO_EMPRESA <> :E ORDER BY CODIGO_EMPRESA"),
                          {{QStringLiteral("E"), empresa}});
            for (const QVariantMap &filial : filiais) {
                const QVariant codigo = filial.value(QStringLiteral("CODIGO_EMPRESA"));
                // Each branch starts from a fresh copy of the shared values, and only F differs
                // from one branch to the next.
                QVariantMap binds = valores;
                binds[QStringLiteral("F")] = codigo;
                binds[QStringLiteral("E")] = empresa;
                // ATIVAR_CONTROLE_ANALI_CREDITO is no argument: the subquery takes it from the
                // head company's row, and it becomes null if that row is missing. A branch without
                // a parameter row is not given one, as this is only an update.
                ctx.execute(QStringLiteral("UPDATE KARVO_VEN.PARAMETROS SET ALCADA_APROVAR_AVFINANCEIRA = :ALCADA, "
                                           "APROVAR_DESBLOQUEIO_INATIVOS = :INATIVOS, "
                                           "APROVAR_DESBLOQ_INADIMPLENTE = :INADIMPLENTE, "
                                           "ATIVAR_CONTROLE_ANALI_CREDITO = (SELECT M.ATIVAR_CONTROLE_ANALI_CREDITO "
                                           "FROM KARVO_VEN.PARAMETROS M WHERE M.CODIGO_EMPRESA = :E) "
                                           "WHERE CODIGO_EMPRESA = :F"),
                            binds);
                // Deleting first drops users that the head company does not have and keeps a
                // repeated copy from doubling the rest.
                ctx.execute(QStringLiteral("DELETE FROM KARVO_VEN.PERMISSAO_ANALISE_CREDITO WHERE CODIGO_EMPRESA = :F"),
                            {{QStringLiteral("F"), codigo}});
                // Every copied row draws its own ID from the sequence. If the head company has no
                // users, the branch ends up with none.
                ctx.execute(
                    QStringLiteral("INSERT INTO KARVO_VEN.PERMISSAO_ANALISE_CREDITO (ID_PERMISSAO_CREDITO, "
                                   "CODIGO_EMPRESA, USUARIO, SOLICITAR_CREDITO, APROVAR_CREDITO) "
                                   "SELECT KARVO_VEN.SQ_PERMISSAO_ANALISE_CREDITO.NEXTVAL, :F, USUARIO, "
                                   "SOLICITAR_CREDITO, APROVAR_CREDITO FROM KARVO_VEN.PERMISSAO_ANALISE_CREDITO "
                                   "WHERE CODIGO_EMPRESA = :E"),
                    {{QStringLiteral("F"), codigo}, {QStringLiteral("E"), empresa}});
            }
            return QVariant();
        });
}

} // namespace standin::erpdb
