// Routines of the KARVO schemas that every plug-in relies on: the session's
// company and NLS settings, the user's rights, company permission, digits of a
// text, error message translation, the accounting inconsistencies and the
// layout of a tax number.
#include "standin/erpdb/Connection.h"
#include "standin/erpdb/Routines.h"

#include <QRegularExpression>

namespace standin::erpdb {

namespace {

// Registers routines that work either on the session held by the context (company, number and date
// format, user) or on KARVO tables queried with that user's name. The company set by SET_EMPRESA
// is what GET_EMPRESA later returns, and the accounting routines share a temporary table that one
// records and empties and the other just empties. The remaining routines convert a single value,
// and a null argument gives them a null result.
QVariant asCompany(const QVariant &v)
{
    if (!v.isValid() || v.isNull())
        return QVariant();
    const double d = v.toDouble();
    // A whole number is kept as an integer, so 3.0 becomes 3, while 1.5 stays a double.
    if (d == double(qint64(d)))
        return qlonglong(d);
    return d;
}

// The column name is put into the SQL text because a bind variable cannot stand for a column;
// callers must therefore pass fixed names, as the three registrations below do. A user without a
// row gets null.
QVariant userRight(RoutineContext &ctx, const char *column)
{
    const auto rows =
        ctx.query(QStringLiteral("SELECT %1 FROM KARVO.USUARIO WHERE USUARIO = :USUARIO").arg(QLatin1String(column)),
                  {{QStringLiteral("USUARIO"), ctx.user()}});
    return rows.isEmpty() ? QVariant() : rows.first().value(QLatin1String(column));
}

// Tries three answers in order: the text stored for the code, the application's own message, and
// finally the raw text unchanged.
QString translateError(RoutineContext &ctx, const QString &raw)
{
    static const QRegularExpression code(QStringLiteral("ORA-(\\d{5})"));
    // Only the first code in the text counts; those of later lines in an error stack are not
    // looked up.
    const QRegularExpressionMatch m = code.match(raw);
    if (!m.hasMatch())
        return raw;
    const QString ora = m.captured(0);
    const auto rows = ctx.query(QStringLiteral("SELECT MENSAGEM FROM KARVO.MENSAGEM_ERRO WHERE CODIGO = :CODIGO"),
                                {{QStringLiteral("CODIGO"), ora}});
    // A row with an empty message is treated like a missing one, so the search goes on.
    if (!rows.isEmpty() && !rows.first().value(QStringLiteral("MENSAGEM")).toString().isEmpty())
        return rows.first().value(QStringLiteral("MENSAGEM")).toString();
    const int number = m.captured(1).toInt();
    // Oracle leaves the numbers 20000 to 20999 to errors raised by applications.
    if (number >= 20000 && number <= 20999) {
        // The application's own message: the text after "ORA-2xxxx: " up to the next error line.
        QString text = raw.mid(m.capturedEnd(0));
        if (text.startsWith(QLatin1Char(':')))
            text.remove(0, 1);
        const int next = text.indexOf(QRegularExpression(QStringLiteral("\\n?ORA-\\d{5}")));
        if (next >= 0)
            text = text.left(next);
        return text.trimmed();
    }
    return raw;
}

} // namespace

void registerKarvoRoutines()
{
    registerRoutine(QStringLiteral("KARVO.PKG_KARVO.SET_EMPRESA"), [](RoutineContext &ctx, const RoutineArgs &a) {
        ctx.setCompany(asCompany(a.at(0, QStringLiteral("P_EMPRESA"))));
        return QVariant();
    });
    registerRoutine(QStringLiteral("KARVO.PKG_KARVO.GET_EMPRESA"),
                    [](RoutineContext &ctx, const RoutineArgs &) { return ctx.company(); });
    registerRoutine(QStringLiteral("KARVO.SET_NLS_PARAMETERS"), [](RoutineContext &ctx, const RoutineArgs &) {
        // This is a reference, so the assignments change the context's settings and not a copy.
        Nls &nls = ctx.nls();
        nls.dateFormat = QStringLiteral("DD/MM/YYYY");
        nls.decimal = QLatin1Char(',');
        nls.group = QLatin1Char('.');
        return QVariant();
    });
    registerRoutine(QStringLiteral("KARVO.PKG_KARVO.GET_NO_INSERT"),
                    [](RoutineContext &ctx, const RoutineArgs &) { return userRight(ctx, "NO_INSERT"); });
    registerRoutine(QStringLiteral("KARVO.PKG_KARVO.GET_NO_UPDATE"),
                    [](RoutineContext &ctx, const RoutineArgs &) { return userRight(ctx, "NO_UPDATE"); });
    registerRoutine(QStringLiteral("KARVO.PKG_KARVO.GET_NO_DELETE"),
                    [](RoutineContext &ctx, const RoutineArgs &) { return userRight(ctx, "NO_DELETE"); });
    // 1 when the session's user may work for the company: a row in
    // KARVO.USUARIO_EMPRESA, or no row at all for the user (unrestricted).
    // The view KARVO.EMPRESAS_PERMITIDAS lists the companies for which it answers 1.
    registerRoutine(QStringLiteral("KARVO.PERMISSAO_EMPRESA"), [](RoutineContext &ctx, const RoutineArgs &a) {
        const QVariant company = a.at(0, QStringLiteral("P_EMPRESA"));
        // Without a company the answer is 0, even for an unrestricted user.
        if (company.isNull())
            return QVariant(qlonglong(0));
        // An aggregate without GROUP BY always yields one row, so first() is valid below. For a
        // user without rows the SUM is null and reads as 0, but the total of 0 already grants
        // access. A user with rows for companies 1 and 2 who asks for 3 gets total 2, allowed 0
        // and the answer 0.
        const auto rows =
            ctx.query(QStringLiteral(
                          "SELECT COUNT(*) TOTAL, SUM(CASE WHEN CODIGO_EMPRESA = :EMPRESA THEN 1 ELSE 0 END) PERMITIDA "
                          "FROM KARVO.USUARIO_EMPRESA WHERE USUARIO = :USUARIO"),
                      {{QStringLiteral("EMPRESA"), company}, {QStringLiteral("USUARIO"), ctx.user()}});
        const qlonglong total = rows.first().value(QStringLiteral("TOTAL")).toLongLong();
        const qlonglong allowed = rows.first().value(QStringLiteral("PERMITIDA")).toLongLong();
        return QVariant(qlonglong(total == 0 || allowed > 0 ? 1 : 0));
    });
    // A fraction of a day as "HH:MM" (hours past 23 keep counting).
    registerRoutine(QStringLiteral("KARVO.CONVERTE_NUMERO_EM_HORAS"), [](RoutineContext &, const RoutineArgs &a) {
        const QVariant v = a.at(0);
        if (v.isNull())
            return QVariant();
        // Rounding to whole minutes comes before the split, so the minutes part never shows 60.
        // 1.5 days are 2160 minutes, which gives "36:00".
        const qlonglong minutes = qRound64(v.toDouble() * 1440.0);
        return QVariant(QStringLiteral("%1:%2")
                            .arg(minutes / 60, 2, 10, QLatin1Char('0'))
                            .arg(minutes % 60, 2, 10, QLatin1Char('0')));
    });
    registerRoutine(QStringLiteral("KARVO.SO_NUMERO"), [](RoutineContext &, const RoutineArgs &a) {
        const QVariant v = a.at(0);
        if (v.isNull())
            return QVariant();
        QString digits;
        for (QChar c : v.toString())
            if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
                digits += c;
        // A text without digits gives null, in line with Oracle, where an empty string is null.
        return digits.isEmpty() ? QVariant() : QVariant(digits);
    });
    registerRoutine(QStringLiteral("KARVO.PKG_ERRO.MENSAGEM_ERRO"), [](RoutineContext &ctx, const RoutineArgs &a) {
        const QVariant v = a.at(0);
        if (v.isNull())
            return QVariant();
        return QVariant(translateError(ctx, v.toString()));
    });
    // The failed accounting run leaves its inconsistencies in the session table
    // KARVO_FIS.INCONSISTENCIA_CONTABIL_TMP; grava_inconsistencia records them.
    registerRoutine(QStringLiteral("KARVO_FIS.PKG_INCONSISTENCIA_CONTABIL.GRAVA_INCONSISTENCIA"),
                    [](RoutineContext &ctx, const RoutineArgs &) {
                        ctx.execute(
                            QStringLiteral("INSERT INTO KARVO_FIS.INCONSISTENCIA_CONTABILIZACAO "
                                           "(CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, DOCUMENTO, DESCRICAO_ERRO) "
                                           "SELECT CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, DOCUMENTO, DESCRICAO_ERRO "
                                           "FROM KARVO_FIS.INCONSISTENCIA_CONTABIL_TMP"));
                        // Emptied only after the copy; rows left here would be recorded a second
                        // time by the next call.
                        ctx.execute(QStringLiteral("DELETE FROM KARVO_FIS.INCONSISTENCIA_CONTABIL_TMP"));
                        return QVariant();
                    });
    registerRoutine(QStringLiteral("KARVO_FIS.PKG_INCONSISTENCIA_CONTABIL.ZERA_INCONSISTENCIA"),
                    [](RoutineContext &ctx, const RoutineArgs &) {
                        // Discards the pending rows without recording them.
                        ctx.execute(QStringLiteral("DELETE FROM KARVO_FIS.INCONSISTENCIA_CONTABIL_TMP"));
                        return QVariant();
                    });
    registerRoutine(QStringLiteral("KARVO_VEN.PKG_ENTIDADE.TELEFONE_ENTIDADE"), [](RoutineContext &ctx,
                                                                                   const RoutineArgs &a) {
        const QVariant id = a.at(0, QStringLiteral("P_ID_ENTIDADE"));
        if (id.isNull())
            return QVariant();
        const auto rows = ctx.query(QStringLiteral("SELECT TELEFONE FROM KARVO_VEN.ENTIDADE WHERE ID_ENTIDADE = :ID"),
                                    {{QStringLiteral("ID"), id}});
        return rows.isEmpty() ? QVariant() : rows.first().value(QStringLiteral("TELEFONE"));
    });
    // A tax number's digits in the usual layout: "000.000.000-00" (CPF), "00.000.000/0000-00" (CNPJ);
    // a text of another length comes back as it is.
    const auto formata = [](const QString &mask) {
        // The mask is captured by value because the registered routine outlives this function.
        return [mask](RoutineContext &, const RoutineArgs &a) {
            const QVariant v = a.at(0);
            if (v.isNull())
                return QVariant();
            QString digits;
            for (QChar c : v.toString())
                if (c.isDigit())
                    digits += c;
            // The zeros of the mask give the required length, 11 for CPF and 14 for CNPJ. On a
            // mismatch the original value is returned, with its punctuation.
            if (digits.size() != mask.count(QLatin1Char('0')))
                return v;
            QString out;
            int next = 0;
            // Each zero takes the next digit and other characters are copied, so 12345678000190
            // becomes "12.345.678/0001-90". The length check above keeps next within the digits.
            for (QChar m : mask)
                out += m == QLatin1Char('0') ? digits.at(next++) : m;
            return QVariant(out);
        };
    };
    registerRoutine(QStringLiteral("KARVO.FORMATA_CPF"), formata(QStringLiteral("000.000.000-00")));
    registerRoutine(QStringLiteral("KARVO.FORMATA_CNPJ"), formata(QStringLiteral("00.000.000/0000-00")));
}

} // namespace standin::erpdb
