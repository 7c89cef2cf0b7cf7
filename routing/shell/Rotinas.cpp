/*
 * Runs short Oracle statements on the connection named by kDataBase: server clock, sequences,
 * session user, single-value lookups and the key lists of KARVO.CLAUSULA_IN. Table, column and
 * sequence names cannot be bound as parameters, so they are joined to the SQL text after
 * exigeIdentificador has accepted them; the values compared or stored are bound. The key-list
 * functions share limpa and textoGrava, which keeps their statements identical.
 */
#include "routing/shell/Rotinas.h"

#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/SqlText.h"
#include "platform/db/Transaction.h"

namespace {

using routing::kDataBase;

void exigeIdentificador(const QString &nome)
{
    // Plain words, at most schema.object: the names the routines take.
    if (!kv::isQualifiedName(nome, 2))
        throw kv::Error(QStringLiteral("Nome inválido: \"%1\"").arg(nome));
}

} // namespace

QDateTime DataHoraServidor()
{
    // Oracle folds an unquoted alias to upper case; the quotes keep it as "Data", the spelling
    // asked for below.
    const auto q = kv::prepared(kDataBase, {QStringLiteral("SELECT SYSDATE \"Data\" FROM DUAL")});
    q->open();
    return q->fieldByName(QStringLiteral("Data"))->asDateTime();
}

double ProximoSequencial(const QString &sequencia)
{
    const QString nome = sequencia.trimmed();
    try {
        // The check sits inside the try so that a malformed name also reaches the caller as
        // ErroComDetalhe.
        exigeIdentificador(nome);
        const auto q = kv::prepared(
            kDataBase, {QStringLiteral("SELECT ") + nome + QStringLiteral(".NEXTVAL SEQUENCIAL FROM DUAL")});
        // NEXTVAL advances the sequence for good: a rollback does not give the number back, so
        // gaps are to be expected.
        q->open();
        return q->fieldByName(QStringLiteral("SEQUENCIAL"))->asFloat();
    } catch (const std::exception &e) {
        // The user sees the sequence's name; the database's text stays as the
        // technical detail after it.
        throw routing::ErroComDetalhe(QStringLiteral("Sequence ") + nome + QStringLiteral(" não existe!"),
                                      QString::fromUtf8(e.what()));
    }
}

QString GetDbUser()
{
    // USER is a reserved word in Oracle and can serve as an alias only in quotes.
    const auto q = kv::prepared(kDataBase, {QStringLiteral("SELECT USER \"USER\" FROM DUAL")});
    q->open();
    return q->fieldByName(QStringLiteral("USER"))->asString();
}

int CodigoUsuarioBanco()
{
    const auto q = kv::prepared(kDataBase, {QStringLiteral("SELECT UID \"CODIGO_USER\" FROM DUAL")});
    q->open();
    return q->fieldByName(QStringLiteral("CODIGO_USER"))->asInteger();
}

QString RazaoSocialEmpresa(double empresa)
{
    if (empresa <= 0)
        return QStringLiteral("<Todas>");
    kv::Query q(kDataBase);
    q.sql() =
        QStringList{QStringLiteral("select RAZAO_SOCIAL NOME from KARVO_FIS.EMPRESA WHERE Codigo_Empresa=:empresa")};
    q.paramByName(QStringLiteral("empresa")).setAsFloat(empresa);
    q.open();
    if (q.isEmpty())
        return QString();
    return q.fieldByName(QStringLiteral("NOME"))->asString();
}

kv::Variant BuscaValor(const QString &tabela, const QString &campo, const QString &chave, const QString &condicaoExtra,
                       const kv::Variant &valor)
{
    exigeIdentificador(tabela);
    exigeIdentificador(campo);
    exigeIdentificador(chave);
    kv::Query q(kDataBase);
    q.sql() << QStringLiteral("SELECT ") + campo + QStringLiteral(" FROM ") + tabela + QStringLiteral(" WHERE ") + chave
                   + QStringLiteral(" = :1");
    // The parentheses keep an OR inside the extra condition. Without them "A = 1 OR B = 2" would
    // also return rows whose key does not match.
    if (!condicaoExtra.isEmpty())
        q.sql() << QStringLiteral("AND (") + condicaoExtra + QStringLiteral(")");
    q.paramByName(QStringLiteral("1")).setAsString(valor.toString());
    q.open();
    if (q.isEmpty() || q.fieldCount() == 0)
        return kv::Variant::null();
    // There is no ORDER BY, so when several rows match, the value comes from whichever row the
    // database returns first.
    return q.field(0)->value();
}

kv::Variant RetornaConfig(const QString &coluna)
{
    exigeIdentificador(coluna);
    const auto q =
        kv::prepared(kDataBase, {QStringLiteral("SELECT ") + coluna + QStringLiteral(" FROM KARVO.CONFIG_KARVO")});
    q->open();
    if (q->isEmpty())
        return kv::Variant::null();
    // The result column carries only the last part of a qualified name: "CONFIG_KARVO.UF" is read
    // back as "UF". A plain name has no dot, gives -1 and is used whole.
    const int ponto = coluna.lastIndexOf(QLatin1Char('.'));
    return q->fieldByName(ponto >= 0 ? coluna.mid(ponto + 1) : coluna)->value();
}

kv::Variant RetornaEmpresa()
{
    const auto q = kv::prepared(kDataBase, {QStringLiteral("select KARVO.PKG_KARVO.Get_Empresa EMPRESA from dual")});
    q->open();
    const kv::Variant v = q->fieldByName(QStringLiteral("EMPRESA"))->value();
    // A missing company is passed on as it came, so the caller can tell it from a numeric code.
    if (v.isNullOrEmpty())
        return v;
    return kv::Variant(v.toInt());
}

namespace {

// Replaces whatever SQL the query held and does not commit by itself, which lets CarregaClausulaIn
// make the delete part of its own transaction.
void limpa(kv::Query &q, int chave)
{
    q.sql() = QStringList{QStringLiteral("DELETE KARVO.CLAUSULA_IN WHERE CHAVE = :Chave")};
    q.paramByName(QStringLiteral("Chave")).setAsInteger(chave);
    q.execSQL();
}

enum class Coluna { Numero, Data, Caracter };

// The key's column follows its type.
QString textoGrava(Coluna coluna)
{
    // The parameters are called CHAVE and DADOS in all three variants, so callers bind them the
    // same way whichever column is chosen.
    QString sql = QStringLiteral("INSERT INTO KARVO.CLAUSULA_IN ( CHAVE , ");
    switch (coluna) {
    case Coluna::Numero: sql += QStringLiteral("NUMERO ) "); break;
    case Coluna::Data: sql += QStringLiteral("DATA )"); break;
    case Coluna::Caracter: sql += QStringLiteral("CARACTER ) "); break;
    }
    return sql + QStringLiteral("VALUES ( :CHAVE , :DADOS )");
}

} // namespace

void LimpaClausulaIn(int chave)
{
    kv::Query q(kDataBase);
    limpa(q, chave);
}

void CarregaClausulaIn(int chave, const std::vector<double> &numeros)
{
    // The delete and the inserts belong together, and commit() is reached only when every
    // statement has run without throwing. An empty vector simply leaves the list cleared.
    kv::Transaction transacao(kv::Database::byName(QString(kDataBase)));
    {
        // The delete has its own query so that the one below keeps a single SQL text through the
        // whole loop.
        kv::Query q(kDataBase);
        limpa(q, chave);
    }
    kv::Query q(kDataBase);
    q.sql() = QStringList{textoGrava(Coluna::Numero)};
    // Each pass changes only the parameters and executes again. Duplicates are not filtered: {7,
    // 7} runs the insert twice.
    for (const double numero : numeros) {
        q.paramByName(QStringLiteral("CHAVE")).setAsInteger(chave);
        q.paramByName(QStringLiteral("DADOS")).setAsFloat(numero);
        q.execSQL();
    }
    transacao.commit();
}

// Adds to whatever the key already holds. For a fresh list, call LimpaClausulaIn first.
void GravaClausulaIn(int chave, const kv::Variant &dado)
{
    Coluna coluna;
    // The column is settled before any query is built, so a refused type, such as Boolean,
    // executes nothing. The variant's type counts, not its content: the integer 42 goes to NUMERO,
    // the text "42" to CARACTER.
    switch (dado.type()) {
    case kv::VarType::SmallInt:
    case kv::VarType::Integer:
    case kv::VarType::Single:
    case kv::VarType::Double:
    case kv::VarType::Currency:
    case kv::VarType::Byte: coluna = Coluna::Numero; break;
    case kv::VarType::Date: coluna = Coluna::Data; break;
    case kv::VarType::String:
    case kv::VarType::UString: coluna = Coluna::Caracter; break;
    default: throw kv::Error(QStringLiteral("Tipo de dado inválido!"));
    }
    kv::Query q(kDataBase);
    q.sql() = QStringList{textoGrava(coluna)};
    q.paramByName(QStringLiteral("CHAVE")).setAsInteger(chave);
    // The key keeps its own type, so no session format can change it.
    kv::Param &dados = q.paramByName(QStringLiteral("DADOS"));
    switch (coluna) {
    case Coluna::Numero: dados.setAsFloat(dado.toDouble()); break;
    case Coluna::Data: dados.setAsDateTime(dado.toDateTime()); break;
    case Coluna::Caracter: dados.setAsString(dado.toString()); break;
    }
    q.execSQL();
}

QString SubstituiTexto(const QString &texto, const QString &procura, const QString &troca)
{
    // An empty search text would match at every position without moving pos forward, and the loop
    // would not end.
    if (procura.isEmpty())
        return texto;
    QString out;
    qsizetype pos = 0;
    for (;;) {
        const qsizetype at = texto.indexOf(procura, pos, Qt::CaseSensitive);
        if (at < 0)
            break;
        out += QStringView(texto).mid(pos, at - pos);
        out += troca;
        // The search resumes after the match in the source text, not in out. Replacing "aa" by "b"
        // in "aaa" matches at 0, resumes at 2, finds nothing more and appends the last "a", giving
        // "ba".
        pos = at + procura.size();
    }
    out += QStringView(texto).mid(pos);
    return out;
}
