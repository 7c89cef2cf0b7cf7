#pragma once
// The server jobs of the sales module's seven automatic processes, kept in
// step with the parameter row when it is saved: the hour typed as "HH:MM"
// becomes the stored hour, the jobs are created, re-created or dropped
// through the ERP's job packages, the job numbers are stored in the row and a
// shared job's hour and number are copied to the other companies that run it.
// Runs inside the save's transaction: a later refusal undoes it all.
#include "sales/sales_parameters/RegrasParametros.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace kv {
class Dataset;
}

namespace sales::parametros {

// The titles-due notification and the order cancellation (before the Safe
// Trace rules).
void jobsNotificacaoECancelamento(kv::Dataset &linha);
// Punctuality, inactivity, arrears, largest accumulation and largest exposure.
void jobsDemaisProcessos(kv::Dataset &linha);

// The other companies' hours of a process (:CODIGO_EMPRESA, :TIPO).
QStringList sqlValidaJob();
// The copy of a process's hour (and job number) to the other companies that
// run it (processes 1 to 6).
QStringList sqlCopiaJob(int processo);

// What a process's job runs. The arrears routine must already be a checked
// qualified name.
QString corpoJob(int processo, qint64 empresa, const QString &rotina = QString());
// The job's interval: tomorrow at the hour, the hour written with a point
// whatever the workstation's locale.
QString textoIntervalo(double hora);
// The first run: the server's date of tomorrow at the hour.
QDateTime proximaExecucao(const QDateTime &servidor, double hora);

} // namespace sales::parametros
