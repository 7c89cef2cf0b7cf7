/*
 * Keeps database jobs in step with a parameter row through two entry points, each wrapping the
 * dataset in LinhaParametros and handing it to the routine for the kind of process. Column names,
 * messages and letters come from one table, so the SQL builders and the job steps share the same
 * description of a process. A step first checks the typed values, then compares hours, and only
 * then drops, creates or copies jobs. The exception is process 7, which drops its job first. A
 * refusal shows its message and throws kv::Abort, so later steps do not run.
 */
#include "sales/sales_parameters/JobsParametros.h"

#include "platform/core/Error.h"
#include "platform/db/Dataset.h"
#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"
#include "sales/sales_parameters/LinhaParametros.h"
#include "sales/shell/Conversoes.h"
#include "sales/shell/RotinasXE.h"
#include "sales/shell/U_Global_Library.h"

#include <QRegularExpression>

#include <cmath>
#include <memory>
#include <optional>

namespace sales::parametros {

namespace {

// Message texts carry accents and must be read as UTF-8; column and package names are plain ASCII
// and go through fromLatin1 elsewhere.
QString u(const char *texto)
{
    return QString::fromUtf8(texto);
}

// The job of the titles-due notification always has this number.
constexpr double kJobNotificacao = 200001;

// Null pointers carry meaning here: without a job column the number is neither bound nor stored,
// and without a letter the process must not be passed to outrasEmpresas.
struct Processo {
    int numero;
    const char *ligado;  // on-flag column
    const char *hora;    // hour column
    const char *texto;   // hour text column (what the user typed)
    const char *job;     // job-number column (nullptr: the notification's fixed number)
    const char *tipo;    // the process's letter in the other companies' hours
    const char *semHora; // the hour is missing or not an hour
    const char *cauda;   // tail of the question before moving a shared job
};

// Follows the other company's hour text in the question asked by compartilhado; process 2 brings
// its own wording.
const char kCauda[] = "  , deseja realmente alterar o horário do JOB?";

// The order is part of the contract: process n stands at index n - 1, and sqlCopiaJob and the
// callers below index by position.
const Processo kProcessos[] = {
    {1, "NOTIFICAR_TITULO_VENCENDO", "HORA_NOTIFICACAO_LEMBRETE_TIT", "DESC_HORA_NOTIF_LEMBRETE_TIT", nullptr, "N",
     "É necessário informar o horário da notificação! Verifique a Aba Lembrete Vencimento.", kCauda},
    {2, "CANCELAR_AUT_PEDIDOS", "HR_EXECUCAO_JOB_CANCEL_PEDIDO", "DESC_HR_EXECUCAO_CANCEL_PED",
     "NUMERO_JOB_CANCEL_PEDIDO", "P",
     "É necessário informar o horário para o cancelamento dos pedidos! Verifique a Aba Pedido.",
     "  , desejá realmente alterar o horário do JOB?"},
    {3, "ATIVA_POLITICA_PONTUALIDADE", "HR_EXECUCAO_JOB_PONTUALIDADE", "DESC_HR_EXECUCAO_PONTUALIDADE",
     "NUMERO_JOB_PONTUALIDADE", "T",
     "É necessário informar o horário para o JOB de Pontualidade! Verifique a Bloqueio / Desbloqueio.", kCauda},
    {4, "PROCESSA_BLOQUEIO_INATIVIDADE", "HORA_BLOQUEIO_INATIVIDADE", "DESC_HR_EXECUCAO_INATIVIDADE",
     "NUMERO_JOB_INATIVIDADE", "I",
     "É necessário informar o horário para o JOB de Inatividade! Verifique a Bloqueio / Desbloqueio.", kCauda},
    {5, "PROCESSA_BLOQUEIO_AUTOMATICO", "HORA_BLOQUEIO_INADIMPLENCIA", "DESC_HR_EXECUCAO_INADIMPLE",
     "NUMERO_JOB_INADIMPLENCIA", "D",
     "É necessário informar o horário para o JOB de Inadimplência! Verifique a Bloqueio / Desbloqueio.", kCauda},
    {6, "PROCESSA_MAIOR_ACUMULO", "HR_EXECUCAO_MAIOR_ACUMULO", "DESC_HR_EXECUCAO_MAC", "NUMERO_JOB_MAIOR_ACUMULO", "M",
     "É necessário informar o horário para o JOB de Maior Acúmulo! Verifique na aba \"Maior Acúmulo (CISP) / Maior "
     "Exposição Cliente\".",
     kCauda},
    {7, "PROCESSA_MAIOR_EXPOSICAO", "HR_EXECUCAO_MAIOR_EXPOSICAO", "DESC_HR_EXECUCAO_MEC", "NUMERO_JOB_MAIOR_EXPOSICAO",
     nullptr,
     "É necessário informar o horário para o JOB de Maior Exposição Cliente! Verifique na aba \"Maior Acúmulo "
     "(CISP) / Maior Exposição Cliente\".",
     kCauda},
};

// Four decimals of a day are steps of 8.64 seconds, so two hours a minute apart (about 0.0007)
// stay different while a stored 0.3472 equals a typed 08:20 (0.34722...).
double arredonda(double v)
{
    return std::round(v * 10000.0) / 10000.0;
}

// The caller owns the prepared query, binds its parameters and then opens or executes it.
std::unique_ptr<kv::Query> consulta(const QStringList &sql)
{
    return kv::prepared(QString::fromLatin1(TGlobal_Library::DatabaseName), sql);
}

using Linha = LinhaParametros;

// Never returns, so callers can go on after it as if the refused condition were false.
[[noreturn]] void recusa(const QString &texto)
{
    kv::dialogs().warning(texto);
    throw kv::Abort();
}

// The hour typed for a process that is on, into its hour column. An empty
// text or one that is no hour is refused: it would silently move the job to
// midnight.
double horaDoTexto(const Linha &l, const Processo &p)
{
    const QString texto = l.campo(p.texto).asString().trimmed();
    bool ok = false;
    // Empty text skips the conversion and leaves ok false, so it ends in the same refusal as text
    // that cannot be converted.
    const double h = texto.isEmpty() ? 0 : RotinasXE::HoraParaFracaoDia(texto, &ok);
    if (!ok)
        recusa(u(p.semHora));
    // Process 1 compares exactly because notificacao later looks for any change in the column. The
    // others ignore differences beyond four decimals and leave the stored value alone, though the
    // unrounded hour is still returned.
    if (p.numero == 1 ? l.num(p.hora) != h : arredonda(h) != arredonda(l.num(p.hora)))
        l.campo(p.hora).setValue(kv::Variant(h));
    return h;
}

bool existeJob(double numero)
{
    auto q = consulta({u("SELECT JOB FROM DBA_JOBS WHERE JOB = :JOB")});
    q->paramByName(u("JOB")).setAsFloat(numero);
    q->open();
    return !q->isEmpty();
}

// The job a shared process runs under, as some company's row names it.
std::optional<double> jobCompartilhado(const Processo &p)
{
    // The join with the job queue leaves out numbers whose job no longer exists. No company is
    // filtered, so this row's stored number counts too, and the lowest job wins when the rows name
    // several. Needs a process with a job column.
    auto q = consulta({u("SELECT J.JOB FROM DBA_JOBS J, KARVO_VEN.PARAMETROS P"),
                       u(" WHERE J.JOB = P.") + QString::fromLatin1(p.job), u(" ORDER BY J.JOB")});
    q->open();
    if (q->isEmpty())
        return std::nullopt;
    return q->field(0)->asFloat();
}

// The next job number: one above the largest in the job queue (1 when the queue is empty).
double novoNumero()
{
    auto q = consulta({u("SELECT MAX(JOB) MAIOR_JOB FROM DBA_JOBS")});
    q->open();
    // MAX over an empty queue still gives one row, holding null, so the null test is what makes
    // the first number 1. With 200001 as the largest, the result is 200002.
    const kv::Field *maior = q->isEmpty() ? nullptr : q->field(0);
    return (maior && !maior->isNull() ? maior->asFloat() : 0) + 1;
}

// The other companies' hours of the process; each row: hour, hour text.
struct OutraEmpresa {
    double hora;
    QString texto;
};

// One row for each other company that has the process on, so an empty result means nobody else
// needs the job. The text column has the same name for every process because the first SELECT of
// the union names the result.
std::vector<OutraEmpresa> outrasEmpresas(const Linha &l, const Processo &p)
{
    auto q = consulta(sqlValidaJob());
    q->paramByName(u("CODIGO_EMPRESA")).setAsFloat(l.empresa());
    q->paramByName(u("TIPO")).setAsString(QString::fromLatin1(p.tipo));
    q->open();
    std::vector<OutraEmpresa> out;
    for (q->first(); !q->eof(); q->next())
        out.push_back({(*q)[u("HORARIO_JOB")].asFloat(), (*q)[u("DESC_HR_EXECUCAO_CANCEL_PED")].asString()});
    return out;
}

// The first run and the repeat interval come from the same hour, and the first run counts from the
// server's clock, not the workstation's.
void cria(const Processo &p, double numero, double hora, const QString &corpo)
{
    const char *pacote = p.numero == 7 ? "KARVO_FIN.PKG_CLIENTE_ACUMULO_DEBITO.CRIAR_JOB_MAIOR_EXPOSICAO"
                                       : "KARVO.PKG_NOTIFICACAO.CRIAR_JOB_NOTIFICACAO";
    auto q = consulta({u("  BEGIN"),
                       u("     ") + QString::fromLatin1(pacote) + u("(:job , :p_nextDate, :p_interval , :p_what); "),
                       u("  END;")});
    q->paramByName(u("job")).setAsFloat(numero);
    q->paramByName(u("p_nextDate")).setAsDateTime(proximaExecucao(RotinasXE::DataHoraServidor(), hora));
    q->paramByName(u("p_interval")).setAsString(textoIntervalo(hora));
    q->paramByName(u("p_what")).setAsString(corpo);
    q->execSQL();
}

void apaga(const Processo &p, double numero)
{
    // Must choose by the same test as cria, so that a job is dropped by the package that created
    // it.
    const char *pacote = p.numero == 7 ? "KARVO_FIN.PKG_CLIENTE_ACUMULO_DEBITO.DROP_JOB_MAIOR_EXPOSICAO"
                                       : "KARVO.PKG_NOTIFICACAO.DROP_JOB_NOTIFICACAO";
    auto q = consulta({u("BEGIN"), u("  ") + QString::fromLatin1(pacote) + u("(:JOB); "), u("END;")});
    q->paramByName(u("JOB")).setAsFloat(numero);
    q->execSQL();
}

void copia(const Linha &l, const Processo &p, double hora, double numero)
{
    auto q = consulta(sqlCopiaJob(p.numero));
    q->paramByName(u("codigo_empresa")).setAsFloat(l.empresa());
    q->paramByName(u("hora")).setAsFloat(hora);
    // The number parameter exists in the SQL only when the process has a job column; sqlCopiaJob
    // makes the same test.
    if (p.job)
        q->paramByName(u("numero_job")).setAsFloat(numero);
    q->execSQL();
}

// The arrears routine: a qualified name (schema.procedure or
// schema.package.procedure) of a procedure the dictionary lists, in upper case.
QString rotinaInadimplencia(const Linha &l)
{
    // The pattern covers the whole text because the name is later written straight into the job's
    // PL/SQL, where no parameter can stand for it.
    static const QRegularExpression nome(
        QStringLiteral("^([A-Za-z][A-Za-z0-9_$#]*)\\.([A-Za-z][A-Za-z0-9_$#]*)(?:\\.([A-Za-z][A-Za-z0-9_$#]*))?$"));
    const QString texto = l.campo("ROTINA_BLOQUEIO_INADIMPLENCIA").asString().trimmed();
    const QRegularExpressionMatch m = nome.match(texto);
    const QString recusada = u("A Rotina Bloqueio Inadimplência informada não é uma rotina do banco de dados. Informe "
                               "o nome da rotina (esquema.pacote.rotina). Verifique a Bloqueio / Desbloqueio.");
    if (!m.hasMatch())
        recusa(recusada);
    // Three parts such as karvo_fin.pkg.rot look for procedure ROT in package PKG of owner
    // KARVO_FIN; two parts look for an object with no procedure name. The names are bound in upper
    // case, as the dictionary keeps unquoted names.
    const bool pacote = m.hasCaptured(3);
    auto q = consulta({u("SELECT OWNER FROM SYS.ALL_PROCEDURES WHERE OWNER = :DONO AND OBJECT_NAME = :OBJETO"),
                       pacote ? u("   AND PROCEDURE_NAME = :ROTINA") : u("   AND PROCEDURE_NAME IS NULL")});
    q->paramByName(u("DONO")).setAsString(m.captured(1).toUpper());
    q->paramByName(u("OBJETO")).setAsString(m.captured(2).toUpper());
    if (pacote)
        q->paramByName(u("ROTINA")).setAsString(m.captured(3).toUpper());
    q->open();
    if (q->isEmpty())
        recusa(recusada);
    return texto.toUpper();
}

// One job with a fixed number serves every company, so a new hour replaces it for all, and
// switching off drops it only when no other company has the notification on.
void notificacao(const Linha &l)
{
    const Processo &p = kProcessos[0];
    const bool ligado = l.num(p.ligado) == 1;
    if (ligado) {
        if (l.num("ID_AUTO_TEXTO") == 0)
            recusa(u("É Necessário Informar o Auto Texto! Verifique a Aba Lembrete Vencimento."));
        // A valid text may still give 0, which horaDoTexto accepts; this process refuses it.
        if (horaDoTexto(l, p) == 0)
            recusa(u(p.semHora));
    }
    const double hora = l.num(p.hora);
    bool existe = existeJob(kJobNotificacao);
    if (ligado) {
        // A new hour moves the one job of every company that uses it.
        if (existe && (l.novo() || l.campo(p.hora).value() != l.campo(p.hora).oldValue())) {
            // The number passed is ignored, as this process has no job column; the fixed number
            // stays valid for the other companies.
            copia(l, p, hora, 0);
            apaga(p, kJobNotificacao);
            // Leads into the creation below, which also covers a job that was not there at all.
            // With the hour unchanged and the job present, nothing is touched.
            existe = false;
        }
        if (!existe)
            cria(p, kJobNotificacao, hora, corpoJob(1, qint64(l.empresa())));
        return;
    }
    if (existe && outrasEmpresas(l, p).empty())
        apaga(p, kJobNotificacao);
}

// Processes 2 to 6: one job shared by every company that runs the process.
void compartilhado(const Linha &l, const Processo &p)
{
    const bool ligado = l.num(p.ligado) == 1;
    // When the process is off, the stored hour is kept and the typed text is not checked.
    double hora = l.num(p.hora);
    QString rotina;
    if (ligado) {
        hora = horaDoTexto(l, p);
        // Only process 2 refuses midnight here; processes 3 to 6 accept an hour of 0.
        if (p.numero == 2 && hora == 0)
            recusa(u(p.semHora));
        if (p.numero == 5)
            rotina = rotinaInadimplencia(l);
    }
    const bool emEdicao = !l.novo();
    // The hour before the edit, or 0 for a new row or one that had no hour.
    double antiga = emEdicao && !l.campo(p.hora).oldValue().isNullOrEmpty() ? l.campo(p.hora).oldValue().toDouble() : 0;
    // Read before copia runs, since that overwrites the very hours compared here.
    const std::vector<OutraEmpresa> outras = outrasEmpresas(l, p);
    bool moveOutras = false;
    // The first row speaks for all, as copia gives the others one hour. If they run at 0.25 and
    // 0.5 is typed, the user is asked, and a "no" aborts the save before any job is changed.
    if (ligado && !outras.empty() && outras.front().hora != hora) {
        if (!kv::dialogs().yesNo(u("Atenção! Já existe um outro JOB cadastrado no horário: ") + outras.front().texto
                                 + u(p.cauda)))
            throw kv::Abort();
        antiga = 0;
        // Needed besides the zeroed old hour: when the move is to midnight, both hours are 0 and
        // would look unchanged.
        moveOutras = true;
    }
    kv::Field &job = l.campo(p.job);
    if (!ligado) {
        // The job stays while another company runs the process.
        if (job.asFloat() != 0 && outras.empty() && existeJob(job.asFloat()))
            apaga(p, job.asFloat());
        // Cleared even when the job stays for others, so that this row no longer names it.
        job.clear();
        return;
    }
    const std::optional<double> atual = jobCompartilhado(p);
    const bool mudou = l.novo() || moveOutras || arredonda(antiga) != arredonda(hora);
    // A company whose hour did not change takes the number of the running job instead of creating
    // a second one.
    if (atual && !mudou) {
        job.setValue(kv::Variant(*atual));
        return;
    }
    if (atual)
        apaga(p, *atual);
    // Taken after the drop; the re-created job gets a fresh number, unlike process 1.
    const double numero = novoNumero();
    cria(p, numero, hora, corpoJob(p.numero, qint64(l.empresa()), rotina));
    // copia leaves this company out, so its own number has to be set in the row here.
    job.setValue(kv::Variant(numero));
    // Every company that runs the process follows the new job.
    copia(l, p, hora, numero);
}

// Process 7: each company's own job, rebuilt at every save while it is on.
void maiorExposicao(const Linha &l)
{
    const Processo &p = kProcessos[6];
    kv::Field &job = l.campo(p.job);
    const bool temJob = !job.isNull() && job.asFloat() != 0;
    // Dropped before the switch is looked at, so both the off path and the rebuild start without
    // the old job.
    if (temJob && existeJob(job.asFloat()))
        apaga(p, job.asFloat());
    if (l.num(p.ligado) != 1) {
        job.clear();
        l.campo("DESC_PROXIMA_EXEC_MEC").clear();
        return;
    }
    const double hora = horaDoTexto(l, p);
    // A number already in the row is used again, even if its job had vanished from the queue; only
    // a row without one takes a new number.
    const double numero = temJob ? job.asFloat() : novoNumero();
    cria(p, numero, hora, corpoJob(7, qint64(l.empresa())));
    job.setValue(kv::Variant(numero));
    l.campo("DESC_PROXIMA_EXEC_MEC")
        .setValue(kv::Variant::fromDateTime(proximaExecucao(RotinasXE::DataHoraServidor(), hora)));
}

} // namespace

QStringList sqlValidaJob()
{
    struct Ramo {
        const char *ligado;
        const char *hora;
        const char *tipo;
    };
    // These columns and letters repeat those of kProcessos, so a change to one must be made in
    // both. Process 7 has no branch because its job is not shared.
    static const Ramo ramos[] = {
        {"CANCELAR_AUT_PEDIDOS", "HR_EXECUCAO_JOB_CANCEL_PEDIDO", "P"},
        {"ATIVA_POLITICA_PONTUALIDADE", "HR_EXECUCAO_JOB_PONTUALIDADE", "T"},
        {"PROCESSA_BLOQUEIO_INATIVIDADE", "HORA_BLOQUEIO_INATIVIDADE", "I"},
        {"PROCESSA_BLOQUEIO_AUTOMATICO", "HORA_BLOQUEIO_INADIMPLENCIA", "D"},
        {"PROCESSA_MAIOR_ACUMULO", "HR_EXECUCAO_MAIOR_ACUMULO", "M"},
    };
    // The notification's branch returns a constant 1 and no text: its rows only show that another
    // company uses it.
    QStringList sql{u("SELECT 1 HORARIO_JOB, NULL DESC_HR_EXECUCAO_CANCEL_PED FROM KARVO_VEN.PARAMETROS"),
                    u(" WHERE CODIGO_EMPRESA <> :CODIGO_EMPRESA AND NOTIFICAR_TITULO_VENCENDO = 1 AND :TIPO = 'N'")};
    // :TIPO switches the branches: with 'T' only the punctuality branch can return rows, and the
    // rest of the union stays empty.
    for (const Ramo &r : ramos) {
        const QString hora = QString::fromLatin1(r.hora);
        sql << u("UNION ALL")
            << u("SELECT ") + hora + u(" HORARIO_JOB, SUBSTR(KARVO.CONVERTE_NUMERO_EM_HORAS(") + hora
                   + u("), 1, 10) DESC_HR_EXECUCAO_CANCEL_PED FROM KARVO_VEN.PARAMETROS")
            << u(" WHERE CODIGO_EMPRESA <> :CODIGO_EMPRESA AND ") + QString::fromLatin1(r.ligado)
                   + u(" = 1 AND :TIPO = '") + QString::fromLatin1(r.tipo) + u("'");
    }
    return sql;
}

QStringList sqlCopiaJob(int processo)
{
    // processo counts from 1, so 2 reads index 1.
    const Processo &p = kProcessos[processo - 1];
    QString sets = QString::fromLatin1(p.hora) + u(" = :hora");
    if (p.job)
        sets += u(", ") + QString::fromLatin1(p.job) + u(" = :numero_job");
    return {u("BEGIN"), u("  UPDATE KARVO_VEN.PARAMETROS SET ") + sets,
            u("   WHERE CODIGO_EMPRESA <> :codigo_empresa AND ") + QString::fromLatin1(p.ligado) + u(" = 1;"),
            u("END;")};
}

QString corpoJob(int processo, qint64 empresa, const QString &rotina)
{
    // Processes 3 to 6 set the company first, using the one whose save created the job; the other
    // bodies ignore the company argument.
    const QString inicio = u(" begin      karvo.pkg_karvo.Set_Empresa(") + QString::number(empresa) + u(" ) ;  ");
    const QString fim = u("    COMMIT;       ") + u(" end;             ");
    switch (processo) {
    case 1:
        return u(
            " begin      KARVO.PKG_NOTIFICACAO.NOTIFICA_TITULOS_VENCENDO_DIA;     COMMIT;        end;             ");
    case 2:
        return u(" begin      KARVO_VEN.PKG_PEDIDO.CANCELAR_PEDIDOS_PENDENTES;     COMMIT;        end;             ");
    case 3: return inicio + u("    karvo_fin.pkg_historico_pontual_cliente.gerar_pontualidade_cliente; ") + fim;
    case 4: return inicio + u("    karvo_fin.pkg_cliente.bloqueio_inatividade; ") + fim;
    // The semicolon is added here, so rotina must be the bare name.
    case 5: return inicio + rotina + u(";") + fim;
    case 6:
        return inicio + u("    KARVO_FIN.PKG_CLIENTE_ACUMULO_DEBITO.CALCULA_ACUMULO_CLIENTE(0, SYSDATE-1, SYSDATE-1); ")
               + fim;
    default:
        return u(" begin        karvo_fin.pkg_cliente_acumulo_debito.calcula_maior_exposicao(p_cliente => 0, "
                 "p_data_base => TRUNC(SYSDATE));    COMMIT;  end;      ");
    }
}

QString textoIntervalo(double hora)
{
    // trunc drops the time of day, so a late run does not push the next one later. An hour of 0.5
    // gives "trunc(SYSDATE) + 1 +  0.5", noon of the next day.
    return u("trunc(SYSDATE) + 1 +  ") + QString::number(hora, 'g', 15);
}

QDateTime proximaExecucao(const QDateTime &servidor, double hora)
{
    // Rounding to whole seconds absorbs the fraction's error: 08:20 is 0.347222..., which times
    // 86400 gives 30000 seconds after midnight.
    return QDateTime(servidor.date().addDays(1), QTime(0, 0)).addSecs(qRound64(hora * 86400.0));
}

void jobsNotificacaoECancelamento(kv::Dataset &linha)
{
    const Linha l(linha);
    notificacao(l);
    compartilhado(l, kProcessos[1]);
}

void jobsDemaisProcessos(kv::Dataset &linha)
{
    const Linha l(linha);
    // Indexes 2 to 5 are processes 3 to 6; process 7 follows apart because each company has its
    // own job.
    for (int i = 2; i <= 5; ++i)
        compartilhado(l, kProcessos[i]);
    maiorExposicao(l);
}

} // namespace sales::parametros
