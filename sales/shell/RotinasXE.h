#pragma once
// Shared routines of the sales library. Each runs its own query on
// Global_Library->DBXConnection; database errors reach the caller as
// kv::Error unless said otherwise.
#include "platform/core/Variant.h"
#include "sales/shell/Conversoes.h"

#include <QDateTime>
#include <QString>

namespace kv {
class Dataset;
class Database;
} // namespace kv

namespace RotinasXE {

// "SELECT field FROM table WHERE keyColumn = :1" [+ "AND (extra)"], the value
// bound with its own type. The first column of the first row as text (a Null
// column gives ""), or Null when there is no row.
kv::Variant BuscaValor(const QString &tabela, const QString &campo, const QString &chave, const QString &condicao,
                       const kv::Variant &valor);
// Next value of the sequence; any failure raises "Sequence X não existe!".
double ProximoSequencial(const QString &sequencia);
// SYSDATE of the server.
QDateTime DataHoraServidor();
// USER of the session.
QString GetDbUser();
// The session's current company (an integer).
kv::Variant RetornaEmpresa();
// One column of KARVO.CONFIG_KARVO with its own type, Null when the table is empty.
kv::Variant RetornaConfig(const QString &coluna);
// An order category is active; 0 is active without a query. Tells the user
// when the category does not exist or is disabled.
bool CategoriaAtiva(double codigo);
// The entity's "ativa" column; 0 when there is no such entity.
int EntidadeAtiva(double id);
// The export layout's "ativo" column; 0 when there is no such layout.
double LayoutAtivo(double id);
// The current record of the dataset differs from what it was when the edit
// started (an insert: any field not Null).
bool RegistroAlterado(const kv::Dataset *dataset);

} // namespace RotinasXE

namespace sales {
// DBXConnection of the holder; raises when there is none.
kv::Database &dbxConnection();
} // namespace sales
