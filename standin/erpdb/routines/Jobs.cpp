// Server jobs: SYS.DBMS_JOB over the SYS.DBA_JOBS table (jobs are stored,
// never run), and the ERP packages that schedule the sales module's automatic
// processes through it: KARVO.PKG_NOTIFICACAO (every process but the largest
// exposure, and the next free job number) and the exposure job of
// KARVO_FIN.PKG_CLIENTE_ACUMULO_DEBITO. The routines the jobs run are
// declared here too, so that they exist for the dictionary; they do nothing.
#include "standin/erpdb/DbError.h"
#include "standin/erpdb/Lexer.h"
#include "standin/erpdb/Routines.h"

namespace standin::erpdb {

namespace {

qlonglong numero(const QVariant &v)
{
    if (v.isNull() || !v.isValid())
        throw DbError(QStringLiteral("ORA-06550: wrong number or types of arguments: a job number is required"));
    return qlonglong(v.toDouble());
}

bool existe(RoutineContext &ctx, qlonglong job)
{
    return !ctx.query(QStringLiteral("SELECT JOB FROM SYS.DBA_JOBS WHERE JOB = :J"), {{QStringLiteral("J"), job}})
                .isEmpty();
}

// What a job runs: a PL/SQL block or statements calling routines the database has (the routines of the stand-in
// or those the dictionary lists). Oracle compiles it when the job is submitted: a name that is no routine is
// refused then. Only plain calls are looked at (BEGIN ... END, COMMIT, NULL around them).
bool existeRotina(RoutineContext &ctx, const QString &nome)
{
    if (findRoutine(nome))
        return true;
    const QStringList p = nome.split(QLatin1Char('.'));
    if (p.size() != 3)
        return false;
    return !ctx.query(QStringLiteral("SELECT 1 FROM SYS.ALL_PROCEDURES WHERE OWNER = :O AND OBJECT_NAME = :P AND "
                                     "PROCEDURE_NAME = :R"),
                      {{QStringLiteral("O"), p.at(0)}, {QStringLiteral("P"), p.at(1)}, {QStringLiteral("R"), p.at(2)}})
                .isEmpty();
}

void confereWhat(RoutineContext &ctx, const QVariant &what)
{
    const Tokens s = solid(tokenize(what.toString()));
    if (s.isEmpty())
        throw DbError(QStringLiteral("ORA-06550: line 1, column 93: PLS-00103: nothing for the job to run"));
    int depth = 0;
    bool inicio = true;
    for (int k = 0; k < s.size(); ++k) {
        const Token &t = s.at(k);
        if (t.isOp("("))
            ++depth;
        else if (t.isOp(")"))
            --depth;
        if (depth == 0 && t.isOp(";")) {
            inicio = true;
            continue;
        }
        if (!inicio)
            continue;
        inicio = false;
        if (t.isWord("BEGIN")) {
            inicio = true;
            continue;
        }
        if (t.isWord("END") || t.isWord("COMMIT") || t.isWord("ROLLBACK") || t.isWord("NULL"))
            continue;
        if (t.type != Token::Word || t.isWord("DECLARE") || t.isWord("IF") || t.isWord("FOR") || t.isWord("WHILE")
            || t.isWord("LOOP") || t.isWord("EXCEPTION"))
            return; // not a plain list of calls: taken as it stands
        QString nome = t.text.toUpper();
        while (k + 2 < s.size() && s.at(k + 1).isOp(".") && s.at(k + 2).type == Token::Word) {
            nome += QLatin1Char('.') + s.at(k + 2).text.toUpper();
            k += 2;
        }
        if (k + 1 < s.size() && s.at(k + 1).isOp(":="))
            continue; // an assignment
        if (!existeRotina(ctx, nome))
            throw DbError(
                QStringLiteral("ORA-06550: line 1, column 93: PLS-00201: identifier '%1' must be declared").arg(nome));
    }
}

// DBMS_JOB.ISUBMIT: the job with that number; the interval must be a date
// expression that the database can evaluate.
void submete(RoutineContext &ctx, qlonglong job, const QVariant &what, const QVariant &proxima,
             const QVariant &intervalo)
{
    if (existe(ctx, job))
        throw DbError(QStringLiteral("ORA-00001: unique constraint (SYS.I_JOB_JOB) violated"));
    confereWhat(ctx, what);
    const QString texto = intervalo.toString().trimmed();
    if (!texto.isEmpty()) {
        QVector<QVariantMap> linhas;
        try {
            linhas = ctx.query(QStringLiteral("SELECT ") + texto + QStringLiteral(" PROXIMA FROM DUAL"));
        } catch (const DbError &) {
            throw DbError(QStringLiteral("ORA-23420: interval must evaluate to a time in the future"));
        }
        if (linhas.isEmpty() || linhas.first().size() != 1)
            throw DbError(QStringLiteral("ORA-23420: interval must evaluate to a time in the future"));
    }
    ctx.execute(QStringLiteral("INSERT INTO SYS.DBA_JOBS (JOB, LOG_USER, PRIV_USER, SCHEMA_USER, NEXT_DATE, "
                               "INTERVAL, WHAT, BROKEN, FAILURES) VALUES (:J, :U, :U, :U, :N, :I, :W, 'N', 0)"),
                {{QStringLiteral("J"), job},
                 {QStringLiteral("U"), ctx.user()},
                 {QStringLiteral("N"), proxima},
                 {QStringLiteral("I"), texto.isEmpty() ? QVariant(QStringLiteral("null")) : QVariant(texto)},
                 {QStringLiteral("W"), what}});
}

void remove(RoutineContext &ctx, qlonglong job)
{
    if (!existe(ctx, job))
        throw DbError(QStringLiteral("ORA-23421: job number %1 is not a job in the job queue").arg(job));
    ctx.execute(QStringLiteral("DELETE FROM SYS.DBA_JOBS WHERE JOB = :J"), {{QStringLiteral("J"), job}});
}

QVariant nenhum(RoutineContext &, const RoutineArgs &)
{
    return QVariant();
}

} // namespace

void registerJobRoutines()
{
    // DBMS_JOB is a public synonym: named with or without SYS.
    const Routine isubmit = [](RoutineContext &ctx, const RoutineArgs &a) {
        submete(ctx, numero(a.at(0, QStringLiteral("JOB"))), a.at(1, QStringLiteral("WHAT")),
                a.at(2, QStringLiteral("NEXT_DATE")), a.at(3, QStringLiteral("INTERVAL")));
        return QVariant();
    };
    const Routine removeJob = [](RoutineContext &ctx, const RoutineArgs &a) {
        remove(ctx, numero(a.at(0, QStringLiteral("JOB"))));
        return QVariant();
    };
    for (const QString &schema : {QStringLiteral("SYS."), QString()}) {
        registerRoutine(schema + QStringLiteral("DBMS_JOB.ISUBMIT"), isubmit);
        registerRoutine(schema + QStringLiteral("DBMS_JOB.REMOVE"), removeJob);
    }

    // (job, p_nextDate, p_interval, p_what)
    const Routine cria = [](RoutineContext &ctx, const RoutineArgs &a) {
        submete(ctx, numero(a.at(0, QStringLiteral("JOB"))), a.at(3, QStringLiteral("P_WHAT")),
                a.at(1, QStringLiteral("P_NEXTDATE")), a.at(2, QStringLiteral("P_INTERVAL")));
        return QVariant();
    };
    const Routine apaga = [](RoutineContext &ctx, const RoutineArgs &a) {
        remove(ctx, numero(a.at(0, QStringLiteral("JOB"))));
        return QVariant();
    };
    registerRoutine(QStringLiteral("KARVO.PKG_NOTIFICACAO.CRIAR_JOB_NOTIFICACAO"), cria);
    registerRoutine(QStringLiteral("KARVO.PKG_NOTIFICACAO.DROP_JOB_NOTIFICACAO"), apaga);
    registerRoutine(QStringLiteral("KARVO_FIN.PKG_CLIENTE_ACUMULO_DEBITO.CRIAR_JOB_MAIOR_EXPOSICAO"), cria);
    registerRoutine(QStringLiteral("KARVO_FIN.PKG_CLIENTE_ACUMULO_DEBITO.DROP_JOB_MAIOR_EXPOSICAO"), apaga);

    // What the jobs run (on the server, never here).
    for (const char *rotina :
         {"KARVO.PKG_NOTIFICACAO.NOTIFICA_TITULOS_VENCENDO_DIA", "KARVO_VEN.PKG_PEDIDO.CANCELAR_PEDIDOS_PENDENTES",
          "KARVO_FIN.PKG_HISTORICO_PONTUAL_CLIENTE.GERAR_PONTUALIDADE_CLIENTE",
          "KARVO_FIN.PKG_CLIENTE.BLOQUEIO_INATIVIDADE", "KARVO_FIN.PKG_CLIENTE.BLOQUEIO_INADIMPLENCIA"})
        registerRoutine(QString::fromLatin1(rotina), nenhum);
}

} // namespace standin::erpdb
