// KARVO_FIN.PKG_CLIENTE_ACUMULO_DEBITO: the reprocessing of the customers'
// largest accumulation (a period) and largest exposure (a base date). The
// stand-in records one result row per customer reprocessed; customer 0 means
// every customer.
#include "standin/erpdb/Routines.h"

namespace standin::erpdb {

namespace {

// Turns the customer argument into a list of codes read from KARVO_FIN.CLIENTE and inserts one row
// for each code found. Both registered routines take this path; the type text, "MAC" or "MEC",
// tells their rows apart, and the dates that a kind does not use go in as null. No amount is
// calculated and no earlier row is removed, so running a routine again inserts again.
QVector<QVariantMap> clientes(RoutineContext &ctx, const QVariant &cliente)
{
    // A null customer counts as 0 and so selects everyone too. A fraction is cut off: 101.9 looks
    // up customer 101.
    const qlonglong codigo = cliente.isNull() ? 0 : qlonglong(cliente.toDouble());
    if (codigo == 0)
        return ctx.query(QStringLiteral("SELECT CODIGO_CLIENTE FROM KARVO_FIN.CLIENTE ORDER BY CODIGO_CLIENTE"));
    // An unknown code gives an empty list, so the caller's loop writes nothing and the routine
    // still ends without an error.
    return ctx.query(QStringLiteral("SELECT CODIGO_CLIENTE FROM KARVO_FIN.CLIENTE WHERE CODIGO_CLIENTE = :C"),
                     {{QStringLiteral("C"), codigo}});
}

void grava(RoutineContext &ctx, const QVariantMap &cliente, const char *tipo, const QVariant &inicio,
           const QVariant &fim, const QVariant &base)
{
    ctx.execute(QStringLiteral("INSERT INTO KARVO_FIN.CLIENTE_ACUMULO_DEBITO "
                               "(CODIGO_CLIENTE, TIPO, DATA_INICIO, DATA_FIM, DATA_BASE, DATA_PROCESSAMENTO) "
                               "VALUES (:C, :T, :I, :F, :B, SYSDATE)"),
                {{QStringLiteral("C"), cliente.value(QStringLiteral("CODIGO_CLIENTE"))},
                 {QStringLiteral("T"), QString::fromLatin1(tipo)},
                 {QStringLiteral("I"), inicio},
                 {QStringLiteral("F"), fim},
                 {QStringLiteral("B"), base}});
}

} // namespace

void registerAcumuloDebitoRoutines()
{
    registerRoutine(QStringLiteral("KARVO_FIN.PKG_CLIENTE_ACUMULO_DEBITO.CALCULA_ACUMULO_CLIENTE"),
                    [](RoutineContext &ctx, const RoutineArgs &a) {
                        const QVariant inicio = a.at(1, QStringLiteral("P_DATA_INICIO"));
                        const QVariant fim = a.at(2, QStringLiteral("P_DATA_FIM"));
                        // The customer list is complete before the first insert, so the inserts
                        // cannot affect which customers are processed.
                        for (const QVariantMap &c : clientes(ctx, a.at(0, QStringLiteral("P_CODIGO_CLIENTE"))))
                            grava(ctx, c, "MAC", inicio, fim, QVariant());
                        return QVariant();
                    });
    registerRoutine(QStringLiteral("KARVO_FIN.PKG_CLIENTE_ACUMULO_DEBITO.CALCULA_MAIOR_EXPOSICAO"),
                    [](RoutineContext &ctx, const RoutineArgs &a) {
                        const QVariant base = a.at(1, QStringLiteral("P_DATA_BASE"));
                        for (const QVariantMap &c : clientes(ctx, a.at(0, QStringLiteral("P_CODIGO_CLIENTE"))))
                            grava(ctx, c, "MEC", QVariant(), QVariant(), base);
                        return QVariant();
                    });
}

} // namespace standin::erpdb
