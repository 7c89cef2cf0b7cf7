#pragma once
// Shared database routines of the library. Each runs its own query on
// "Data_Base"; database errors reach the caller as kv::DbError unless said
// otherwise.
#include "platform/core/Error.h"
#include "platform/core/Variant.h"

#include <QDateTime>
#include <QLatin1StringView>
#include <QString>

#include <vector>

namespace routing {
// The connection every statement of the library runs on: the host's session.
inline constexpr QLatin1StringView kDataBase("Data_Base");
} // namespace routing

// The database server's date and time (SYSDATE).
QDateTime DataHoraServidor();
// Next value of a sequence. Any failure raises "Sequence X não existe!".
double ProximoSequencial(const QString &sequencia);
// The session's database user.
QString GetDbUser();
// The session user's numeric id.
int CodigoUsuarioBanco();
// Company name; "<Todas>" for a code not above 0; empty when not found.
QString RazaoSocialEmpresa(double empresa);
// One value: campo of tabela where chave = valor (bound as text) and, when
// given, the extra condition. Null when there is no row. Names must be plain
// identifiers (optionally schema-qualified).
kv::Variant BuscaValor(const QString &tabela, const QString &campo, const QString &chave, const QString &condicaoExtra,
                       const kv::Variant &valor);
// One column of the system configuration row; Null when the table is empty.
kv::Variant RetornaConfig(const QString &coluna);
// The session's current company.
kv::Variant RetornaEmpresa();
// Key lists of KARVO.CLAUSULA_IN.
void LimpaClausulaIn(int chave);
// Adds one key; the column follows the key's type (number, date, text); any
// other type raises "Tipo de dado inválido!".
void GravaClausulaIn(int chave, const kv::Variant &dado);
// The key list holding exactly these numbers: emptied and filled in one
// transaction (the session's own when one is open), each statement prepared
// once; the statements are those of LimpaClausulaIn and GravaClausulaIn.
void CarregaClausulaIn(int chave, const std::vector<double> &numeros);
// Every occurrence of procura replaced; inserted text is not searched again.
QString SubstituiTexto(const QString &texto, const QString &procura, const QString &troca);

namespace routing {
// A failure whose message is meant for the user, with the database's own text
// kept as technical detail.
class ErroComDetalhe : public kv::Error {
public:
    ErroComDetalhe(const QString &mensagem, const QString &detalhe) : kv::Error(mensagem), detalhe_(detalhe) {}
    const QString &detalhe() const { return detalhe_; }

private:
    QString detalhe_;
};
} // namespace routing

namespace kv {
class GridView;
}

// The save dialog of the grid export: the chosen file, or empty (cancelled,
// or an existing file the user would not replace).
QString EscolheArquivoExportacao();
// Asks for a file and exports every row of the grid as it shows them, in the
// format of the file's extension (.xlsx or .xls); any other extension raises
// "Extensão de arquivo não suportada!".
void ExportaGridExcel(kv::GridView *grid);
