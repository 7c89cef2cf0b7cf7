/*
 * Turns Oracle SQL into text that SQLite runs, by sending a token list through a fixed chain of
 * passes that each hand back a changed list. The name pass comes first, so the later ones meet
 * mapped tables as single quoted names and routines as KV_ calls. A per-statement view of the
 * catalog, built from those mapped names, lets the type-aware passes tell numbers, texts and dates
 * apart. Arithmetic operators stay in place until types and headings have been read from them. DDL
 * takes a shorter way: names, then parentheses round defaults. Constructs a pass recognises but
 * cannot translate are thrown as DbError.
 */
#include "standin/erpdb/Rewriter.h"

#include "standin/erpdb/DbError.h"
#include "standin/erpdb/Routines.h"

#include <QSet>
#include <QVarLengthArray>

#include <algorithm>
#include <functional>
#include <cmath>

namespace standin::erpdb {

namespace {

// Builds the error and leaves the throw to the caller, so that control flow stays visible where a
// construct is refused.
DbError unsupported(const QString &what)
{
    return DbError(QStringLiteral("ERPDB: unsupported Oracle construct: %1").arg(what));
}

Token word(const QString &s)
{
    return Token{Token::Word, s};
}
Token op(const QString &s)
{
    return Token{Token::Op, s};
}
Token space()
{
    return Token{Token::Space, QStringLiteral(" ")};
}
// Takes raw text and makes a literal of it, doubling inner quotes: O'Neil becomes 'O''Neil'. The
// token's text includes its outer quotes, as the comparisons with '' elsewhere in these passes
// expect.
Token str(const QString &s)
{
    QString q = s;
    q.replace(QLatin1Char('\''), QLatin1String("''"));
    return Token{Token::String, QLatin1Char('\'') + q + QLatin1Char('\'')};
}
// The text goes between the quotes as it stands, dots included, so KARVO.T_X becomes one
// identifier rather than schema and table. StatementCatalog later finds the statement's tables by
// that dot inside a quoted token.
Token quoted(const QString &s)
{
    return Token{Token::QuotedIdent, QLatin1Char('"') + s + QLatin1Char('"')};
}
// An unquoted Oracle name; quoted when it holds characters SQLite does not take unquoted.
Token name(const QString &s)
{
    return (s.contains(QLatin1Char('$')) || s.contains(QLatin1Char('#'))) ? quoted(s) : word(s);
}

// Folds a name as Oracle does: nome gives NOME, while a quoted "Nome" gives Nome with its case
// kept. The quotes are cut by position, so a quoted token must carry both of them.
QString unquote(const Token &t)
{
    if (t.type == Token::QuotedIdent)
        return t.text.mid(1, t.text.size() - 2);
    return t.text.toUpper();
}

// Dictionary names a statement may use without a schema; passNames reads them from the table of
// the same name under SYS, so DBA_USERS becomes "SYS.DBA_USERS". Entries are upper case because
// the names looked up have been folded already.
const QSet<QString> &synonyms()
{
    static const QSet<QString> s = {QStringLiteral("DBA_JOBS"), QStringLiteral("DBA_USERS"),
                                    QStringLiteral("ALL_USERS"), QStringLiteral("USER_JOBS"),
                                    QStringLiteral("DBA_ROLE_PRIVS")};
    return s;
}

// Oracle's SQL functions the stand-in answers (its own and SQLite's of the same meaning).
bool isOracleFunction(const QString &upper)
{
    // Consulted when passNames runs with strictCalls. A function that is neither here, nor a
    // routine, nor covered by the keyword and position tests is refused with ORA-00904, so support
    // for a new function also needs an entry in this list.
    static const QSet<QString> names = {QStringLiteral("NVL"),
                                        QStringLiteral("NVL2"),
                                        QStringLiteral("DECODE"),
                                        QStringLiteral("TRUNC"),
                                        QStringLiteral("ROUND"),
                                        QStringLiteral("TO_CHAR"),
                                        QStringLiteral("TO_DATE"),
                                        QStringLiteral("TO_NUMBER"),
                                        QStringLiteral("SUBSTR"),
                                        QStringLiteral("INSTR"),
                                        QStringLiteral("LPAD"),
                                        QStringLiteral("RPAD"),
                                        QStringLiteral("REPLACE"),
                                        QStringLiteral("TRANSLATE"),
                                        QStringLiteral("UPPER"),
                                        QStringLiteral("LOWER"),
                                        QStringLiteral("LENGTH"),
                                        QStringLiteral("TRIM"),
                                        QStringLiteral("LTRIM"),
                                        QStringLiteral("RTRIM"),
                                        QStringLiteral("ADD_MONTHS"),
                                        QStringLiteral("LAST_DAY"),
                                        QStringLiteral("MONTHS_BETWEEN"),
                                        QStringLiteral("GREATEST"),
                                        QStringLiteral("LEAST"),
                                        QStringLiteral("SYS_CONTEXT"),
                                        QStringLiteral("MOD"),
                                        QStringLiteral("FLOOR"),
                                        QStringLiteral("CEIL"),
                                        QStringLiteral("SIGN"),
                                        QStringLiteral("POWER"),
                                        QStringLiteral("CHR"),
                                        QStringLiteral("INITCAP"),
                                        QStringLiteral("CONCAT"),
                                        QStringLiteral("COUNT"),
                                        QStringLiteral("SUM"),
                                        QStringLiteral("AVG"),
                                        QStringLiteral("MIN"),
                                        QStringLiteral("MAX"),
                                        QStringLiteral("ABS"),
                                        QStringLiteral("COALESCE"),
                                        QStringLiteral("NULLIF"),
                                        QStringLiteral("CAST"),
                                        QStringLiteral("ROW_NUMBER"),
                                        QStringLiteral("RANK"),
                                        QStringLiteral("DENSE_RANK"),
                                        QStringLiteral("OVER"),
                                        QStringLiteral("LISTAGG")};
    return names.contains(upper);
}

// Words after which "name (" is a table, a column list or a type, not a call.
bool namesBeforeParenthesis(const Token &t)
{
    // In INSERT INTO T (A, B) the word before T is INTO, so T followed by a parenthesis is a table
    // with its columns and the strict call test lets it pass.
    static const QSet<QString> words = {QStringLiteral("INTO"), QStringLiteral("TABLE"), QStringLiteral("UPDATE"),
                                        QStringLiteral("FROM"), QStringLiteral("JOIN"),  QStringLiteral("REFERENCES"),
                                        QStringLiteral("ON"),   QStringLiteral("KEY"),   QStringLiteral("VIEW"),
                                        QStringLiteral("AS"),   QStringLiteral("WITH"),  QStringLiteral("INDEX")};
    return t.type == Token::Word && words.contains(t.text.toUpper());
}

// Keywords that may stand before a parenthesis.
bool keywordBeforeParenthesis(const QString &upper)
{
    // A IN (1, 2) has the same shape as a call of a function IN. Without this list strict mode
    // would refuse such statements as unknown functions.
    static const QSet<QString> words = {
        QStringLiteral("IN"),      QStringLiteral("EXISTS"),    QStringLiteral("VALUES"), QStringLiteral("AS"),
        QStringLiteral("ON"),      QStringLiteral("AND"),       QStringLiteral("OR"),     QStringLiteral("NOT"),
        QStringLiteral("FROM"),    QStringLiteral("JOIN"),      QStringLiteral("SELECT"), QStringLiteral("WHERE"),
        QStringLiteral("THEN"),    QStringLiteral("ELSE"),      QStringLiteral("WHEN"),   QStringLiteral("CASE"),
        QStringLiteral("BETWEEN"), QStringLiteral("LIKE"),      QStringLiteral("IS"),     QStringLiteral("DISTINCT"),
        QStringLiteral("ALL"),     QStringLiteral("ANY"),       QStringLiteral("SOME"),   QStringLiteral("UNION"),
        QStringLiteral("MINUS"),   QStringLiteral("INTERSECT"), QStringLiteral("EXCEPT"), QStringLiteral("BY"),
        QStringLiteral("HAVING"),  QStringLiteral("SET"),       QStringLiteral("USING"),  QStringLiteral("RETURN"),
        QStringLiteral("END"),     QStringLiteral("INTO"),      QStringLiteral("ESCAPE"), QStringLiteral("PARTITION"),
        QStringLiteral("VIEW"),    QStringLiteral("WITH"),      QStringLiteral("TABLE")};
    return words.contains(upper);
}

// TABLE(schema.package.function) in a FROM list, starting at the word TABLE:
// the rows of an ERP table function, which the stand-in keeps in its table
// schema.package$function. The index of its closing parenthesis; -1 when it is not one.
int tableFunction(const Tokens &in, int i, const Catalog &catalog, Tokens &out)
{
    // The word TABLE has this meaning just after FROM, JOIN or a comma and before a parenthesis.
    // Elsewhere, as in CREATE TABLE, -1 sends it back to passNames as an ordinary word. Past this
    // test a wrong shape is an error and no longer a -1.
    const int prev = prevSolid(in, i);
    const int open = nextSolid(in, i);
    if (prev < 0 || open < 0 || !in.at(open).isOp("(")
        || !(in.at(prev).isWord("FROM") || in.at(prev).isWord("JOIN") || in.at(prev).isOp(",")))
        return -1;
    QStringList names;
    // Collects the dotted name by stepping two tokens at a time; for TABLE(KARVO.PKG.F) names ends
    // as KARVO, PKG, F and j rests on F. A blank beside a dot ends the walk, and the size test
    // below then refuses the name.
    int j = nextSolid(in, open);
    while (j >= 0 && in.at(j).type == Token::Word) {
        names << in.at(j).text.toUpper();
        if (j + 2 < int(in.size()) && in.at(j + 1).isOp(".") && in.at(j + 2).type == Token::Word)
            j += 2;
        else
            break;
    }
    // Holds whatever follows the name at first. For F() it is the inner opening parenthesis, and
    // the block below moves it past the empty pair to TABLE's own closing one; an argument inside
    // the pair makes it -1.
    int close = j >= 0 ? nextSolid(in, j) : -1;
    // The function's empty argument list.
    if (close >= 0 && in.at(close).isOp("(")) {
        const int after = nextSolid(in, close);
        close = after >= 0 && in.at(after).isOp(")") ? nextSolid(in, after) : -1;
    }
    const QString function = names.join(QLatin1Char('.'));
    if (names.size() != 3 || !isErpSchema(names.first()) || close < 0 || !in.at(close).isOp(")"))
        throw unsupported(QStringLiteral("TABLE(...) other than of an ERP package's function without arguments"));
    // KARVO.PKG.F is read from the table KARVO.PKG$F. A table without columns in the catalog
    // counts as one that does not exist.
    const QString rows = names.at(0) + QLatin1Char('.') + names.at(1) + QLatin1Char('$') + names.at(2);
    if (catalog.tableColumns(rows).isEmpty())
        throw unsupported(QStringLiteral("TABLE(%1): the stand-in has no such table function").arg(function));
    // One identifier stands for the whole construct. The caller continues after the returned
    // parenthesis, so an alias that follows is copied by the normal path.
    out.push_back(quoted(rows));
    return close;
}

// Pass 1: names, pseudo-columns, routines, sequences and plain Oracle-only syntax.
// With strictCalls, a call of a function Oracle does not have is refused (ORA-00904).
Tokens passNames(const Tokens &in, const Catalog &catalog, bool strictCalls = false)
{
    // One scan from left to right: a token is copied, replaced or refused, and the helpers below
    // move i over what they have used up. Routine and sequence names are tried before table names,
    // because a dotted name alone does not show which of these it is.
    Tokens out;
    out.reserve(in.size());
    // Sequences whose NEXTVAL the statement takes; CURRVAL references (where in `out`, which sequence).
    QSet<QString> nextvals;
    // Positions in the output rather than names are kept, because whether a CURRVAL must change is
    // known after the whole statement has been read. The output only grows at its end, so the
    // positions stay valid.
    QVector<QPair<int, QString>> currvals;
    int seqRefs = 0;
    const int n = int(in.size());
    for (int i = 0; i < n; ++i) {
        const Token &t = in.at(i);
        // Oracle's empty text is NULL, while SQLite keeps the two apart. NVL(A, '') therefore
        // leaves as NVL(A, NULL).
        if (t.type == Token::String && t.text == QLatin1String("''")) {
            out.push_back(word(QStringLiteral("NULL")));
            continue;
        }
        // Looks for the three tokens of (+), with or without blanks between them, before the
        // parenthesis is copied like other operators.
        if (t.isOp("(")) {
            const int a = nextSolid(in, i);
            const int b = a >= 0 ? nextSolid(in, a) : -1;
            if (a >= 0 && b >= 0 && in.at(a).isOp("+") && in.at(b).isOp(")"))
                throw unsupported(QStringLiteral("outer join operator (+); write an ANSI join"));
        }
        if (t.isOp("=>"))
            throw unsupported(QStringLiteral("named arguments (=>) in a SQL expression"));
        // Blanks, literals, binds and operators are copied unchanged, so the spacing of the
        // statement survives this pass.
        if (t.type != Token::Word && t.type != Token::QuotedIdent) {
            out.push_back(t);
            continue;
        }
        if (t.isWord("TABLE")) {
            if (const int close = tableFunction(in, i, catalog, out); close >= 0) {
                i = close;
                continue;
            }
        }
        // A dotted chain: a.b.c (no blanks inside); most are one or two names.
        QVarLengthArray<int, 4> parts{i};
        int j = i;
        // parts holds the token index of each name: A.B.C starting at index 10 gives 10, 12 and
        // 14. A blank beside a dot ends the chain, and the next name is then met as a word of its
        // own with a dot before it.
        while (j + 2 < n && in.at(j + 1).isOp(".")
               && (in.at(j + 2).type == Token::Word || in.at(j + 2).type == Token::QuotedIdent)) {
            j += 2;
            parts.push_back(j);
        }
        QVarLengthArray<QString, 4> names;
        for (int p : parts)
            names.push_back(unquote(in.at(p)));
        const QString first = names.first();
        // KARVO.PKG.F(1, 2) becomes KV_CALL('KARVO.PKG.F',1, 2). With arguments only the opening
        // is written and i rests on the original parenthesis, so the main loop rewrites the
        // arguments in turn and copies the closing one. With empty parentheses, or none at all,
        // the call is closed here and i skips whatever there was.
        auto emitCall = [&](const QString &routine, int lastPart) {
            const int next = nextSolid(in, lastPart);
            out.push_back(word(QStringLiteral("KV_CALL")));
            out.push_back(op(QStringLiteral("(")));
            out.push_back(str(routine));
            if (next >= 0 && in.at(next).isOp("(")) {
                const int after = nextSolid(in, next);
                if (after >= 0 && in.at(after).isOp(")")) {
                    out.push_back(op(QStringLiteral(")")));
                    i = after;
                } else {
                    out.push_back(op(QStringLiteral(",")));
                    i = next;
                }
            } else {
                out.push_back(op(QStringLiteral(")")));
                i = lastPart;
            }
        };
        // Each reference is numbered: a row takes one value of a sequence however often it names it.
        auto emitSeq = [&](const QString &seq, const QString &which, int lastPart) {
            // A reference becomes KV_NEXTVAL('SEQ',1), the number counting through the statement.
            // For CURRVAL the output size is recorded before the word is appended, which makes it
            // the index of that word; the order of these two steps matters to the correction after
            // the loop.
            const bool next = which == QLatin1String("NEXTVAL");
            if (next)
                nextvals.insert(seq);
            else
                currvals.push_back({int(out.size()), seq});
            out.push_back(word(next ? QStringLiteral("KV_NEXTVAL") : QStringLiteral("KV_CURRVAL")));
            out.push_back(op(QStringLiteral("(")));
            out.push_back(str(seq));
            out.push_back(op(QStringLiteral(",")));
            out.push_back(Token{Token::Number, QString::number(++seqRefs)});
            out.push_back(op(QStringLiteral(")")));
            i = lastPart;
        };
        // A name whose first part is quoted skips the schema, sequence, routine and pseudo-column
        // tests below and is copied as written.
        const bool firstQuoted = in.at(i).type == Token::QuotedIdent;
        // Names that start with an ERP schema. The longest reading comes first: package routine,
        // then sequence value, then two-part routine, and what is left is taken for a table, with
        // a column perhaps. Testing two parts first could take the front of a longer routine name
        // for the call.
        if (!firstQuoted && parts.size() >= 2 && isErpSchema(first)) {
            const QString q2 = names.at(0) + QLatin1Char('.') + names.at(1);
            if (parts.size() >= 3) {
                const QString q3 = q2 + QLatin1Char('.') + names.at(2);
                if (hasRoutine(q3)) {
                    emitCall(q3, parts.at(2));
                    continue;
                }
                // With a schema in front nothing has to be looked up by bare name: either the
                // catalog knows exactly this sequence or the statement fails as in Oracle with
                // ORA-02289.
                if ((names.at(2) == QLatin1String("NEXTVAL") || names.at(2) == QLatin1String("CURRVAL"))) {
                    if (!catalog.isSequence(q2))
                        throw DbError(ora(2289, QStringLiteral("sequence does not exist: %1").arg(q2)));
                    emitSeq(q2, names.at(2), parts.at(2));
                    continue;
                }
            }
            if (hasRoutine(q2)) {
                emitCall(q2, parts.at(1));
                continue;
            }
            if (parts.size() >= 3 && hasRoutine(q2 + QLatin1Char('.') + names.at(2))) {
                emitCall(q2 + QLatin1Char('.') + names.at(2), parts.at(2));
                continue;
            }
            // Schema and table melt into one quoted name, since that is what the SQLite table is
            // called: KARVO.T_X.NOME becomes "KARVO.T_X".NOME. SYS.DUAL is the exception and
            // becomes the plain word DUAL. Later parts keep their own quotes or get them when they
            // hold $ or #.
            out.push_back(q2 == QLatin1String("SYS.DUAL") ? word(QStringLiteral("DUAL")) : quoted(q2));
            for (int k = 2; k < parts.size(); ++k) {
                out.push_back(op(QStringLiteral(".")));
                out.push_back(in.at(parts.at(k)).type == Token::QuotedIdent ? in.at(parts.at(k)) : name(names.at(k)));
            }
            i = parts.last();
            continue;
        }
        // A sequence named without its schema: the catalog gives back its full name, or an empty
        // string when it finds none.
        if (!firstQuoted && parts.size() == 2
            && (names.at(1) == QLatin1String("NEXTVAL") || names.at(1) == QLatin1String("CURRVAL"))) {
            const QString seq = catalog.resolveSequence(first);
            if (seq.isEmpty())
                throw DbError(ora(2289, QStringLiteral("sequence does not exist: %1").arg(first)));
            emitSeq(seq, names.at(1), parts.at(1));
            continue;
        }
        // A package call without its schema, such as PKG.F. An alias with a column has the same
        // form, so nothing changes unless a routine of exactly that name exists.
        if (!firstQuoted && parts.size() >= 2) {
            const QString q2 = names.at(0) + QLatin1Char('.') + names.at(1);
            if (parts.size() >= 3 && hasRoutine(q2 + QLatin1Char('.') + names.at(2))) {
                emitCall(q2 + QLatin1Char('.') + names.at(2), parts.at(2));
                continue;
            }
            if (hasRoutine(q2)) {
                emitCall(q2, parts.at(1));
                continue;
            }
        }
        // Single words. Dotted chains do not get here, so afterDot concerns a dot with a blank
        // after it, as in T. USER, where USER is a column and must not become a function.
        if (parts.size() == 1 && !firstQuoted) {
            const int prev = prevSolid(in, i);
            const int next = nextSolid(in, i);
            const bool call = next >= 0 && in.at(next).isOp("(");
            const bool afterDot = prev >= 0 && in.at(prev).isOp(".");
            // Pseudo-columns and synonyms are recognised by standing alone. A dot before the word
            // or a parenthesis after it gives the word another meaning.
            if (!afterDot && !call) {
                if (first == QLatin1String("SYSDATE") || first == QLatin1String("CURRENT_DATE")) {
                    out << word(QStringLiteral("KV_SYSDATE")) << op(QStringLiteral("(")) << op(QStringLiteral(")"));
                    continue;
                }
                if (first == QLatin1String("USER")) {
                    out << word(QStringLiteral("KV_USER")) << op(QStringLiteral("(")) << op(QStringLiteral(")"));
                    continue;
                }
                if (first == QLatin1String("UID")) {
                    out << word(QStringLiteral("KV_UID")) << op(QStringLiteral("(")) << op(QStringLiteral(")"));
                    continue;
                }
                // The new name holds a dot, which also makes StatementCatalog count the view among
                // the statement's tables.
                if (synonyms().contains(first)) {
                    out.push_back(quoted(QStringLiteral("SYS.") + first));
                    continue;
                }
            }
            if (first == QLatin1String("CONNECT") || first == QLatin1String("PRIOR") || first == QLatin1String("MERGE"))
                throw unsupported(first);
            if (first == QLatin1String("RETURNING"))
                throw unsupported(QStringLiteral("RETURNING ... INTO"));
            // SQLite writes the same set operation as EXCEPT.
            if (first == QLatin1String("MINUS")) {
                out.push_back(word(QStringLiteral("EXCEPT")));
                continue;
            }
            if (first == QLatin1String("FOR") && next >= 0 && in.at(next).isWord("UPDATE"))
                throw unsupported(QStringLiteral("SELECT ... FOR UPDATE"));
            // Oracle allows DELETE T, SQLite needs DELETE FROM T. Just the missing word is added
            // here, and the table follows through the loop.
            if (first == QLatin1String("DELETE") && next >= 0 && !in.at(next).isWord("FROM")) {
                out << word(QStringLiteral("DELETE")) << space() << word(QStringLiteral("FROM"));
                continue;
            }
            // Without a dot a routine must have parentheses to count as a call, so a column that
            // shares its name is left alone. A dotted routine name is a call even without them.
            if (!afterDot && call && hasRoutine(first)) {
                emitCall(first, i);
                continue;
            }
            // GROUP in WITHIN GROUP (ORDER BY ...) stands before a parenthesis without being a
            // call, and it is not in the keyword list, so it is let through by the word before it.
            const bool withinGroup = first == QLatin1String("GROUP") && prev >= 0 && in.at(prev).isWord("WITHIN");
            // With strictCalls, FOO(1) is refused when none of the tests accounts for FOO.
            // rewriteDdl leaves the flag off, and there a column type such as VARCHAR2(30) would
            // look just like an unknown call.
            if (strictCalls && !afterDot && call && !isOracleFunction(first) && !keywordBeforeParenthesis(first)
                && !withinGroup && !(prev >= 0 && namesBeforeParenthesis(in.at(prev))))
                throw DbError(ora(904, QStringLiteral("\"%1\": invalid identifier").arg(first)));
        }
        // Whatever had no special meaning is written back part by part. Unquoted words leave in
        // upper case, because names holds folded text, and columnOf relies on that when it asks
        // the catalog without folding again.
        for (int k = 0; k < parts.size(); ++k) {
            if (k > 0)
                out.push_back(op(QStringLiteral(".")));
            const Token &pt = in.at(parts.at(k));
            out.push_back(pt.type == Token::QuotedIdent ? pt : name(names.at(k)));
        }
        i = parts.last();
    }
    // CURRVAL in a row that takes NEXTVAL of the same sequence is that row's NEXTVAL, wherever it stands.
    for (const auto &c : std::as_const(currvals))
        if (nextvals.contains(c.second))
            out[c.first].text = QStringLiteral("KV_NEXTVAL");
    return out;
}

// Splits the arguments of a call whose "(" is at `open` (indices into t); returns [from, to) pairs.
QVector<QPair<int, int>> splitArgs(const Tokens &t, int open, int close)
{
    // Counts parentheses so that commas inside nested calls do not split. With F, (, A, comma, B,
    // ) at 0 to 5, open is 1 and close is 5, and the result is [2, 3) and [4, 5). Empty
    // parentheses give no range. The ranges keep their blanks. The token at open is not looked at,
    // so passListagg can give the index of BY instead.
    QVector<QPair<int, int>> args;
    int depth = 0;
    int start = open + 1;
    for (int k = open + 1; k < close; ++k) {
        if (t.at(k).isOp("("))
            ++depth;
        else if (t.at(k).isOp(")"))
            --depth;
        else if (depth == 0 && t.at(k).isOp(",")) {
            args.push_back({start, k});
            start = k + 1;
        }
    }
    if (close > open + 1)
        args.push_back({start, close});
    return args;
}

// Blanks are dropped, so callers may treat index k + 1 as the next meaningful token. isDateExpr
// and exprClass depend on lists of this kind.
Tokens slice(const Tokens &t, int from, int to)
{
    return solid(t.mid(from, to - from));
}

// Tokens put in before the token at `at` (at the end when it is the list's size).
struct Insertion {
    // Counts in the list before anything is put in. Several insertions can therefore be gathered
    // from one unchanged list without shifting each other.
    int at;
    Tokens tokens;
};

// `t` with the insertions made, given by place from the first (those at one place go in the order given); `t`
// itself when there are none.
Tokens withInsertions(Tokens t, const QVector<Insertion> &insertions)
{
    // The insertions must be sorted by place. One whose place lies behind the running index never
    // matches, and it would hold up those after it, so they would be lost.
    if (insertions.isEmpty())
        return t;
    qsizetype added = 0;
    for (const Insertion &i : insertions)
        added += i.tokens.size();
    Tokens out;
    out.reserve(t.size() + added);
    qsizetype next = 0;
    // Runs one step past the last token, which is where insertions at the end of the list are
    // made.
    for (int k = 0; k <= t.size(); ++k) {
        for (; next < insertions.size() && insertions.at(next).at == k; ++next)
            out += insertions.at(next).tokens;
        if (k < t.size())
            out << t.at(k);
    }
    return out;
}

// Words that end an operand or stand before one, and so are neither a column nor the name of a
// call. In A IN (1, 2) this keeps IN from being read as the function of the parenthesis. END is
// among them although it closes a CASE value, so callers that want it as an operand test for it
// separately.
bool isKeywordBoundary(const Token &t)
{
    static const QSet<QString> kw = {
        QStringLiteral("SELECT"),   QStringLiteral("FROM"),   QStringLiteral("WHERE"),     QStringLiteral("AND"),
        QStringLiteral("OR"),       QStringLiteral("NOT"),    QStringLiteral("THEN"),      QStringLiteral("ELSE"),
        QStringLiteral("WHEN"),     QStringLiteral("END"),    QStringLiteral("AS"),        QStringLiteral("ON"),
        QStringLiteral("IS"),       QStringLiteral("IN"),     QStringLiteral("LIKE"),      QStringLiteral("BETWEEN"),
        QStringLiteral("ORDER"),    QStringLiteral("GROUP"),  QStringLiteral("BY"),        QStringLiteral("HAVING"),
        QStringLiteral("UNION"),    QStringLiteral("CASE"),   QStringLiteral("SET"),       QStringLiteral("VALUES"),
        QStringLiteral("INTO"),     QStringLiteral("ASC"),    QStringLiteral("DESC"),      QStringLiteral("NULLS"),
        QStringLiteral("DISTINCT"), QStringLiteral("EXCEPT"), QStringLiteral("INTERSECT"), QStringLiteral("ALL"),
        QStringLiteral("JOIN"),     QStringLiteral("LEFT"),   QStringLiteral("INNER"),     QStringLiteral("ESCAPE")};
    return t.type == Token::Word && kw.contains(t.text.toUpper());
}

// Span [from, to] (inclusive) of the primary ending at `end`.
int primaryStart(const Tokens &t, int end)
{
    // Walks left from the operand's last token. A closing parenthesis leads to its opening one and
    // then to the function name before it, if there is one, and END leads to its CASE. For A +
    // PKG.F(X), starting at the parenthesis, the result is the index of PKG.
    int k = end;
    const Token &e = t.at(k);
    if (e.isOp(")")) {
        int depth = 0;
        for (; k >= 0; --k) {
            if (t.at(k).isOp(")"))
                ++depth;
            else if (t.at(k).isOp("(") && --depth == 0)
                break;
        }
        // The name before the parenthesis belongs to the operand unless it is a keyword: F (X)
        // starts at F, but in THEN (X) the operand starts at the parenthesis.
        const int p = prevSolid(t, k);
        if (p >= 0 && (t.at(p).type == Token::Word || t.at(p).type == Token::QuotedIdent)
            && !isKeywordBoundary(t.at(p)))
            k = p;
        else
            return k;
    } else if (e.isWord("END")) {
        // Counts nested CASE expressions, so an inner CASE ... END does not end the search too
        // early.
        int depth = 0;
        for (; k >= 0; --k) {
            if (t.at(k).isWord("END"))
                ++depth;
            else if (t.at(k).isWord("CASE") && --depth == 0)
                return k;
        }
        throw DbError(QStringLiteral("ERPDB: CASE without END"));
    }
    // Dotted chain leftwards.
    while (k >= 2 && t.at(k - 1).isOp(".")
           && (t.at(k - 2).type == Token::Word || t.at(k - 2).type == Token::QuotedIdent))
        k -= 2;
    return k;
}

int primaryEnd(const Tokens &t, int start)
{
    // The counterpart of primaryStart, walking right. A leading sign belongs to the operand, so in
    // A || -1 the right side is -1. Where a parenthesis is not closed the result of matchParen is
    // handed on, and the callers treat a negative value as an error or as no operand.
    int k = start;
    if (t.at(k).isOp("-") || t.at(k).isOp("+"))
        k = nextSolid(t, k);
    if (k < 0)
        throw DbError(QStringLiteral("ERPDB: expression expected after ||"));
    if (t.at(k).isOp("("))
        return matchParen(t, k);
    if (t.at(k).isWord("CASE")) {
        int depth = 0;
        for (int m = k; m < t.size(); ++m) {
            if (t.at(m).isWord("CASE"))
                ++depth;
            else if (t.at(m).isWord("END") && --depth == 0)
                return m;
        }
        throw DbError(QStringLiteral("ERPDB: CASE without END"));
    }
    // Steps over a dotted name first and looks for a parenthesis after it, so PKG.F(X) ends at the
    // closing parenthesis and T.NOME at NOME.
    while (k + 2 < t.size() && t.at(k + 1).isOp(".")
           && (t.at(k + 2).type == Token::Word || t.at(k + 2).type == Token::QuotedIdent))
        k += 2;
    const int next = nextSolid(t, k);
    if ((t.at(k).type == Token::Word || t.at(k).type == Token::QuotedIdent) && next >= 0 && t.at(next).isOp("("))
        return matchParen(t, next);
    return k;
}

// The parentheses of a call whose name is at k: false when no "(" follows it.
bool callAt(const Tokens &t, int k, int &open, int &close)
{
    // Both positions are given back through the references, and open is overwritten even when the
    // answer is false. After true the closing parenthesis is known to exist, since an unbalanced
    // call throws.
    open = nextSolid(t, k);
    if (open < 0 || !t.at(open).isOp("("))
        return false;
    close = matchParen(t, open);
    if (close < 0)
        throw DbError(QStringLiteral("ERPDB: unbalanced parentheses"));
    return true;
}

// LISTAGG(value [, separator]) [WITHIN GROUP (ORDER BY key [ASC|DESC] [NULLS FIRST|LAST], ...)]
// -> KV_LISTAGG(value, separator, key, order, ...), order 1 for DESC plus 2 for
// NULLs first (Oracle's default: NULLs last ascending, first descending).
Tokens passListagg(Tokens t)
{
    // The new call starts at the same index as the old word and has another name, so the loop goes
    // on behind it without handling it twice. Blanks aside, LISTAGG(NOME, ';') WITHIN GROUP (ORDER
    // BY ID DESC) becomes KV_LISTAGG(NOME, ';', (ID), 3).
    for (int k = 0; k < t.size(); ++k) {
        if (!t.at(k).isWord("LISTAGG"))
            continue;
        int open = -1, close = -1;
        if (!callAt(t, k, open, close))
            continue;
        const int first = nextSolid(t, open);
        if (first >= 0 && (t.at(first).isWord("DISTINCT") || t.at(first).isWord("ALL")))
            throw unsupported(QStringLiteral("LISTAGG(DISTINCT ...)"));
        const auto args = splitArgs(t, open, close);
        if (args.isEmpty() || args.size() > 2)
            throw DbError(ora(909, QStringLiteral("invalid number of arguments")));
        // ON OVERFLOW has no comma before it, so it turns up inside the last argument and must be
        // looked for there.
        for (int x = args.last().first; x < args.last().second; ++x)
            if (t.at(x).isWord("ON") && nextSolid(t, x) >= 0 && t.at(nextSolid(t, x)).isWord("OVERFLOW"))
                throw unsupported(QStringLiteral("LISTAGG ... ON OVERFLOW"));
        // The separator's place is always filled, with NULL when the statement gives none, because
        // the sort keys after it are found by position.
        Tokens repl;
        repl << word(QStringLiteral("KV_LISTAGG")) << op(QStringLiteral("("));
        repl += t.mid(args.at(0).first, args.at(0).second - args.at(0).first);
        repl << op(QStringLiteral(","));
        if (args.size() == 2)
            repl += t.mid(args.at(1).first, args.at(1).second - args.at(1).first);
        else
            repl << word(QStringLiteral("NULL"));
        // The last token that the new call replaces: the call's own parenthesis, or that of WITHIN
        // GROUP when the clause is present.
        int end = close;
        const int within = nextSolid(t, close);
        if (within >= 0 && t.at(within).isWord("WITHIN")) {
            const int group = nextSolid(t, within);
            const int gOpen = group >= 0 ? nextSolid(t, group) : -1;
            if (group < 0 || !t.at(group).isWord("GROUP") || gOpen < 0 || !t.at(gOpen).isOp("("))
                throw DbError(ora(906, QStringLiteral("missing left parenthesis")));
            const int gClose = matchParen(t, gOpen);
            if (gClose < 0)
                throw DbError(QStringLiteral("ERPDB: unbalanced parentheses"));
            const int order = nextSolid(t, gOpen);
            const int by = order >= 0 ? nextSolid(t, order) : -1;
            if (order < 0 || !t.at(order).isWord("ORDER") || by < 0 || !t.at(by).isWord("BY"))
                throw DbError(ora(924, QStringLiteral("missing BY keyword")));
            // The keys: split at the commas of depth 0 between BY and the closing parenthesis.
            const auto keys = splitArgs(t, by, gClose);
            for (const auto &key : keys) {
                // The key is worked on from its end: NULLS FIRST or LAST comes off first, then the
                // direction, and the rest is the expression. The other order would not find DESC
                // in ID DESC NULLS LAST.
                Tokens expr = t.mid(key.first, key.second - key.first);
                int flags = 0;
                bool nullsSet = false;
                // Trailing words: [ASC|DESC] [NULLS FIRST|LAST].
                auto last = [&expr]() { return prevSolid(expr, int(expr.size())); };
                int l = last();
                if (l >= 1 && (expr.at(l).isWord("FIRST") || expr.at(l).isWord("LAST"))) {
                    const int n = prevSolid(expr, l);
                    if (n < 0 || !expr.at(n).isWord("NULLS"))
                        throw unsupported(QStringLiteral("LISTAGG ordering"));
                    nullsSet = true;
                    if (expr.at(l).isWord("FIRST"))
                        flags |= 2;
                    expr = expr.mid(0, n);
                    l = last();
                }
                // Plain DESC gives 1 + 2 = 3, since Oracle puts NULLs first there. DESC NULLS LAST
                // gives 1, ASC NULLS FIRST gives 2 and a bare key gives 0.
                if (l >= 0 && (expr.at(l).isWord("ASC") || expr.at(l).isWord("DESC"))) {
                    if (expr.at(l).isWord("DESC")) {
                        flags |= 1;
                        if (!nullsSet)
                            flags |= 2;
                    }
                    expr = expr.mid(0, l);
                }
                if (solid(expr).isEmpty())
                    throw DbError(ora(936, QStringLiteral("missing expression")));
                // Expression and order number go in as a pair, and the parentheses keep the
                // expression together as a single operand for the passes that follow.
                repl << op(QStringLiteral(",")) << op(QStringLiteral("(")) << expr << op(QStringLiteral(")"))
                     << op(QStringLiteral(",")) << Token{Token::Number, QString::number(flags)};
            }
            end = gClose;
        }
        const int over = nextSolid(t, end);
        if (over >= 0 && t.at(over).isWord("OVER"))
            throw unsupported(QStringLiteral("LISTAGG ... OVER (...)"));
        repl << op(QStringLiteral(")"));
        t = t.mid(0, k) + repl + t.mid(end + 1);
    }
    return t;
}

// Oracle's || treats NULL as an empty text: a || b || c -> KV_CONCAT(a, b, c).
Tokens passConcat(Tokens t)
{
    // Nothing before the last chain replaced holds a || any more.
    int scanFrom = 0;
    // Each round turns one chain, the leftmost, into a call. Operands may hold chains of their
    // own: A || (B || C) first gives KV_CONCAT(A,(B || C)), and the next round, which starts at
    // the new call, finds the inner one.
    for (;;) {
        int at = -1;
        for (int k = scanFrom; k < t.size(); ++k)
            if (t.at(k).isOp("||")) {
                at = k;
                break;
            }
        if (at < 0)
            return t;
        const int leftEnd = prevSolid(t, at);
        if (leftEnd < 0)
            throw DbError(QStringLiteral("ERPDB: expression expected before ||"));
        // || has the precedence of + and -, left to right: the left operand
        // takes in products, sums and a sign; the right one only products.
        auto isArith = [](const Token &x) { return x.isOp("*") || x.isOp("/") || x.isOp("+") || x.isOp("-"); };
        // Tells a binary operator from a sign: in A - B a value ends before the minus, in (-B it
        // does not. END counts although it is a keyword, because a CASE expression ends with it.
        auto endsPrimary = [](const Token &x) {
            return ((x.type == Token::Word && !isKeywordBoundary(x)) || x.isWord("END")) || x.type == Token::QuotedIdent
                   || x.type == Token::String || x.type == Token::Number || x.type == Token::Param || x.isOp(")");
        };
        // Extends the left operand over arithmetic. In 1 + 2 || 'x' it starts at 2, passes the
        // plus and ends up at 1, which gives KV_CONCAT(1 + 2,'x').
        int leftStart = primaryStart(t, leftEnd);
        for (;;) {
            const int p = prevSolid(t, leftStart);
            if (p < 0 || !isArith(t.at(p)))
                break;
            const int q = prevSolid(t, p);
            if (q >= 0 && endsPrimary(t.at(q))) {
                leftStart = primaryStart(t, q);
                continue;
            }
            if (t.at(p).isOp("-") || t.at(p).isOp("+"))
                leftStart = p; // a sign
            break;
        }
        QVector<QPair<int, int>> operands{{leftStart, leftEnd}};
        int k = at;
        int chainEnd = leftEnd;
        // Collects the whole chain into one flat argument list, so A || B || C is one call with
        // three arguments and not two nested ones.
        while (k >= 0 && k < t.size() && t.at(k).isOp("||")) {
            const int s = nextSolid(t, k);
            if (s < 0)
                throw DbError(QStringLiteral("ERPDB: expression expected after ||"));
            int e = primaryEnd(t, s);
            if (e < 0)
                throw DbError(QStringLiteral("ERPDB: unbalanced parentheses"));
            // Products bind tighter than || and go with the right operand, sums do not: 'x' || 2 *
            // 3 joins the product, while 'x' || 1 + 2 gives KV_CONCAT('x',1) + 2.
            for (int n = nextSolid(t, e); n >= 0 && (t.at(n).isOp("*") || t.at(n).isOp("/")); n = nextSolid(t, e)) {
                const int s2 = nextSolid(t, n);
                if (s2 < 0)
                    throw DbError(QStringLiteral("ERPDB: expression expected"));
                e = primaryEnd(t, s2);
                if (e < 0)
                    throw DbError(QStringLiteral("ERPDB: unbalanced parentheses"));
            }
            operands.push_back({s, e});
            chainEnd = e;
            k = nextSolid(t, e);
        }
        Tokens repl;
        repl << word(QStringLiteral("KV_CONCAT")) << op(QStringLiteral("("));
        for (int o = 0; o < operands.size(); ++o) {
            if (o)
                repl << op(QStringLiteral(","));
            repl += t.mid(operands.at(o).first, operands.at(o).second - operands.at(o).first + 1);
        }
        repl << op(QStringLiteral(")"));
        t = t.mid(0, leftStart) + repl + t.mid(chainEnd + 1);
        scanFrom = leftStart;
    }
}

// SQLite takes at most 127 arguments in a call; Oracle's || and DECODE (up to 255) take more. A chain of || longer than
// that concatenates parts of it; a DECODE with more pairs goes on in a DECODE of the rest, which it gives as its
// default.
Tokens passWideCalls(Tokens t)
{
    // Runs after passConcat, because it looks for the calls that pass creates. The limit of 100
    // keeps the parts it builds below what SQLite accepts.
    constexpr int kMaxArgs = 100;
    for (int k = 0; k < t.size(); ++k) {
        const bool concat = t.at(k).isWord("KV_CONCAT");
        if (!concat && !t.at(k).isWord("DECODE"))
            continue;
        const int open = nextSolid(t, k);
        if (open < 0 || !t.at(open).isOp("("))
            continue;
        const int close = matchParen(t, open);
        if (close < 0)
            continue;
        QVector<Tokens> args;
        int from = open + 1;
        // The closing parenthesis takes part in the loop as the end of the last argument, which is
        // why it is kept from lowering the depth.
        for (int i = open + 1, depth = 0; i <= close; ++i) {
            if (t.at(i).isOp("("))
                ++depth;
            else if (t.at(i).isOp(")") && i < close)
                --depth;
            else if (i == close || (depth == 0 && t.at(i).isOp(","))) {
                args.push_back(t.mid(from, i - from));
                from = i + 1;
            }
        }
        // Oracle's own limit: the expression, the searches, the results and the default, 255 in all.
        if (!concat && args.size() > 255)
            throw DbError(ora(939, QStringLiteral("too many arguments for function")));
        if (args.size() <= kMaxArgs)
            continue;
        const auto call = [](const QString &name, const QVector<Tokens> &list) {
            Tokens out{word(name), op(QStringLiteral("("))};
            for (int i = 0; i < list.size(); ++i) {
                if (i)
                    out << op(QStringLiteral(","));
                out += list.at(i);
            }
            out << op(QStringLiteral(")"));
            return out;
        };
        Tokens repl;
        if (concat) {
            QVector<Tokens> parts;
            // 250 operands become three calls of 100, 100 and 50 inside an outer call of three.
            // The scan goes on into the new text, where the inner calls are short enough to be
            // left alone.
            for (int i = 0; i < args.size(); i += kMaxArgs)
                parts.push_back(call(QStringLiteral("KV_CONCAT"), args.mid(i, kMaxArgs)));
            repl = call(QStringLiteral("KV_CONCAT"), parts);
        } else {
            // DECODE(e, s1, r1, ..., sn, rn [, default]) from the last pairs back.
            const Tokens &e = args.first();
            // What follows the expression comes in twos, so an odd remainder means a default. With
            // 150 arguments, 149 remain: 74 pairs and one default.
            const int pairs = int(args.size() - 1) / 2;
            const bool hasDefault = (args.size() - 1) % 2 == 1;
            QVector<Tokens> rest;
            if (hasDefault)
                rest.push_back(args.last());
            // Two places are kept free, for the expression and for the default that carries the
            // rest, which leaves (100 - 2) / 2 = 49 pairs to a call.
            constexpr int kPairs = (kMaxArgs - 2) / 2;
            // Built from the back, because an inner DECODE must exist before it can be the default
            // of the one in front. For 74 pairs first starts at (73 / 49) * 49 = 49: pairs 49 to
            // 73 with the default form the inner call of 52 arguments, and pairs 0 to 48 with that
            // call form the outer one of exactly 100. The expression is written again in each
            // call.
            for (int first = ((pairs - 1) / kPairs) * kPairs; first >= 0; first -= kPairs) {
                QVector<Tokens> list{e};
                for (int p = first; p < qMin(pairs, first + kPairs); ++p)
                    list << args.at(1 + 2 * p) << args.at(2 + 2 * p);
                list += rest;
                rest = {call(QStringLiteral("DECODE"), list)};
            }
            repl = rest.first();
        }
        t = t.mid(0, k) + repl + t.mid(close + 1);
    }
    return t;
}

// TRUNC / ROUND / TO_CHAR of a DATE expression get their date forms.
Tokens passDateFunctions(Tokens t, const Catalog &catalog)
{
    // Only the function's name changes and the arguments stay where they are, so positions remain
    // valid during the loop. Outer calls are renamed before inner ones, which works because
    // isDateExpr knows TRUNC and ROUND under their Oracle names as well as their date forms.
    for (int k = 0; k < t.size(); ++k) {
        const Token &w = t.at(k);
        if (w.type != Token::Word)
            continue;
        const bool trunc = w.isWord("TRUNC"), round = w.isWord("ROUND"), toChar = w.isWord("TO_CHAR");
        if (!trunc && !round && !toChar)
            continue;
        int open = -1, close = -1;
        if (!callAt(t, k, open, close))
            continue;
        const auto args = splitArgs(t, open, close);
        // TO_CHAR(date, format) goes by the value's type too: 'D' is the day of the week, not a decimal point.
        if (args.size() != 1 && !(toChar && args.size() == 2))
            continue;
        // A date is judged from the first argument: TRUNC(KV_SYSDATE()) becomes
        // KV_TRUNC_DATE(KV_SYSDATE()), while TRUNC of an expression not known to be a date keeps
        // its name and is a numeric call.
        if (isDateExpr(slice(t, args.at(0).first, args.at(0).second), catalog))
            t[k].text = trunc   ? QStringLiteral("KV_TRUNC_DATE")
                        : round ? QStringLiteral("KV_ROUND_DATE")
                                : QStringLiteral("KV_TO_CHAR_DATE");
    }
    return t;
}

// NUMBER is decimal: a + b, a - b, a * b and a / b are KV_ADD(a, b), KV_SUB, KV_MUL and KV_DIV (which refuses a
// zero divisor), as Oracle groups them: products first, then sums, each left to right; a sign binds tighter.
Tokens passArithmetic(Tokens t)
{
    // A token that ends an operand, so that an operator after it is binary.
    auto endsOperand = [](const Token &x) {
        return (x.type == Token::Word && (!isKeywordBoundary(x) || x.isWord("END"))) || x.type == Token::QuotedIdent
               || x.type == Token::String || x.type == Token::Number || x.type == Token::Param || x.isOp(")");
    };
    // A plus or minus is a sign when nothing that ends a value stands before it, as at the start,
    // after a parenthesis or after another operator. A negative index answers false, so the result
    // of prevSolid can be given directly.
    auto isSign = [&](int k) {
        if (k < 0 || !(t.at(k).isOp("-") || t.at(k).isOp("+")))
            return false;
        const int p = prevSolid(t, k);
        return p < 0 || !endsOperand(t.at(p));
    };
    // The first level is finished for the whole statement before the second begins. In A + B * C
    // the product becomes KV_MUL(B, C), and the plus then finds that call as a finished operand:
    // KV_ADD(A, KV_MUL(B, C)).
    const struct {
        const char *a, *b;
    } levels[] = {{"*", "/"}, {"+", "-"}};
    for (const auto &level : levels) {
        int from = 0;
        for (;;) {
            int at = -1;
            // Taking the leftmost operator first groups to the left: A - B - C becomes KV_SUB(A,
            // B) - C and then KV_SUB(KV_SUB(A, B), C).
            for (int k = from; k < t.size(); ++k)
                if ((t.at(k).isOp(level.a) || t.at(k).isOp(level.b)) && !isSign(k)) {
                    // The star of COUNT(*), T.* or SELECT * has no value before it and so is not
                    // taken for a multiplication.
                    const int p = prevSolid(t, k);
                    if (p >= 0 && endsOperand(t.at(p))) {
                        at = k;
                        break;
                    }
                }
            if (at < 0)
                break;
            const int leftEnd = prevSolid(t, at);
            int leftStart = primaryStart(t, leftEnd);
            // An analytic call: ROW_NUMBER() OVER (...) is one operand.
            if (t.at(leftStart).isWord("OVER") && prevSolid(t, leftStart) >= 0)
                leftStart = primaryStart(t, prevSolid(t, leftStart));
            // A sign before the left operand belongs to it (-a + b is (-a) + b).
            while (isSign(prevSolid(t, leftStart)))
                leftStart = prevSolid(t, leftStart);
            // The right operand is one primary with its sign. Under the sums a product has already
            // become a call, so nothing that binds tighter is left behind it.
            const int s = nextSolid(t, at);
            if (s < 0)
                throw DbError(ora(936, QStringLiteral("missing expression")));
            int e = primaryEnd(t, s);
            if (e < 0)
                throw DbError(QStringLiteral("ERPDB: unbalanced parentheses"));
            // An analytic call on the right ends at the parenthesis after OVER, not at that of the
            // function itself.
            if (const int over = nextSolid(t, e); over >= 0 && t.at(over).isWord("OVER")) {
                const int open = nextSolid(t, over);
                e = open >= 0 && t.at(open).isOp("(") ? matchParen(t, open) : -1;
                if (e < 0)
                    throw DbError(ora(906, QStringLiteral("missing left parenthesis")));
            }
            const QString o = t.at(at).text;
            const QString fn = o == QLatin1String("*")   ? QStringLiteral("KV_MUL")
                               : o == QLatin1String("/") ? QStringLiteral("KV_DIV")
                               : o == QLatin1String("+") ? QStringLiteral("KV_ADD")
                                                         : QStringLiteral("KV_SUB");
            Tokens repl;
            repl << word(fn) << op(QStringLiteral("("));
            repl += t.mid(leftStart, leftEnd - leftStart + 1);
            repl << op(QStringLiteral(",")) << space();
            repl += t.mid(s, e - s + 1);
            repl << op(QStringLiteral(")"));
            t = t.mid(0, leftStart) + repl + t.mid(e + 1);
            // Starts again at the new call, not behind it, because its operands may hold
            // parentheses with further operators of this level.
            from = leftStart;
        }
    }
    return t;
}

// Oracle sorts NULL as the largest value: ASC -> NULLS LAST, DESC -> NULLS FIRST.
Tokens passNullOrder(Tokens t)
{
    // The state of one level of parentheses. An ORDER BY inside OVER (...) or a subquery has its
    // own items, which must not mix with those of the query around it.
    struct Level {
        bool inOrder = false;
        bool sawNulls = false;
        bool desc = false;
        int lastSolid = -1; // the last solid token of the ORDER BY item so far
    };
    // Each NULLS FIRST / LAST goes before the token at `at` (after those put there earlier, in the order found).
    struct Insert {
        int at;
        bool desc;
    };
    QVector<Insert> inserts;
    QVector<Level> stack{Level{}};
    // Ends an item of an ORDER BY and notes where its NULLS word goes, right behind its last solid
    // token. An item that states NULLS itself, or one without tokens, gets nothing. The fields are
    // cleared for the next item, while inOrder stays as it is.
    auto finish = [&](Level &l) {
        if (l.inOrder && !l.sawNulls && l.lastSolid >= 0)
            inserts.push_back({l.lastSolid + 1, l.desc});
        l.sawNulls = l.desc = false;
        l.lastSolid = -1;
    };
    for (int k = 0; k < t.size(); ++k) {
        const Token &tok = t.at(k);
        Level &cur = stack.last();
        if (tok.isOp("(")) {
            // Must come before the push: the vector may move its elements then, and cur would
            // refer to memory no longer in use.
            if (cur.inOrder)
                cur.lastSolid = k;
            stack.push_back(Level{});
            continue;
        }
        if (tok.isOp(")")) {
            finish(stack.last());
            // The bottom level stays even with one closing parenthesis too many, so stack.last()
            // has something to refer to.
            if (stack.size() > 1)
                stack.pop_back();
            // For the level outside, the whole parenthesis is part of its item, so NULLS is put
            // after it and not inside.
            if (stack.last().inOrder)
                stack.last().lastSolid = k;
            continue;
        }
        if (tok.isWord("ORDER")) {
            const int nx = nextSolid(t, k);
            if (nx >= 0 && t.at(nx).isWord("BY")) {
                // Moves over BY, which would otherwise be taken for the first token of the first
                // item.
                k = nx;
                cur.inOrder = true;
                cur.sawNulls = cur.desc = false;
                cur.lastSolid = -1;
                continue;
            }
        }
        if (cur.inOrder) {
            if (tok.isOp(",")) {
                finish(cur);
                continue;
            }
            // Ends the ordering, so that NULLS LAST is put before LIMIT, where SQLite's grammar
            // wants it.
            if (tok.isWord("LIMIT") || tok.isOp(";")) {
                finish(cur);
                cur.inOrder = false;
                continue;
            }
            if (tok.isWord("NULLS"))
                cur.sawNulls = true;
            if (tok.isWord("DESC"))
                cur.desc = true;
            if (tok.isWord("ASC"))
                cur.desc = false;
            if (!tok.isBlank())
                cur.lastSolid = k;
            continue;
        }
    }
    // An ORDER BY at the end of the statement meets no closing token, so its last item is ended
    // here.
    finish(stack.first());
    if (inserts.isEmpty())
        return t;
    // By place; at one place, the one found later first.
    QVector<int> order(inserts.size());
    // Indexes are sorted instead of the entries themselves, because the rule for equal places
    // needs to know in which order they were found.
    for (int i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return inserts.at(a).at != inserts.at(b).at ? inserts.at(a).at < inserts.at(b).at : a > b;
    });
    QVector<Insertion> nulls;
    nulls.reserve(order.size());
    for (const int i : std::as_const(order))
        nulls.push_back(
            {inserts.at(i).at,
             {space(), word(inserts.at(i).desc ? QStringLiteral("NULLS FIRST") : QStringLiteral("NULLS LAST"))}});
    return withInsertions(std::move(t), nulls);
}

// The positions refer to the very list given to selectItems and are stale once a pass has changed
// that list; rewrite therefore asks for the items again after its passes.
struct SelectItem {
    int from = 0, to = 0; // token range in the statement, [from, to)
    bool hasAlias = false;
    // A bare or dotted name, or a star, without an alias. Such an item needs no added heading.
    bool plainColumn = false;
    int exprEnd = 0; // end of the expression (without the alias)
};

// Items of the select list of the statement's first SELECT; empty when it is not a query.
QVector<SelectItem> selectItems(const Tokens &t)
{
    // Splits at the commas of depth 0 and stops at FROM or INTO: SELECT A, F(B, C) FROM T gives
    // two items, since the comma in the call lies at depth 1. Statements that do not begin with
    // SELECT give an empty list, which callers read as not a query.
    QVector<SelectItem> items;
    const int first = nextSolid(t, -1);
    if (first < 0 || !t.at(first).isWord("SELECT"))
        return items;
    int k = nextSolid(t, first);
    while (k >= 0 && (t.at(k).isWord("DISTINCT") || t.at(k).isWord("ALL") || t.at(k).isWord("UNIQUE")))
        k = nextSolid(t, k);
    if (k < 0)
        return items;
    int depth = 0;
    int start = k;
    int end = -1;
    for (int m = k; m < t.size(); ++m) {
        const Token &tok = t.at(m);
        if (tok.isOp("("))
            ++depth;
        else if (tok.isOp(")"))
            --depth;
        else if (depth == 0 && (tok.isOp(",") || tok.isWord("FROM") || tok.isWord("INTO"))) {
            items.push_back({start, m});
            if (!tok.isOp(",")) {
                end = m;
                break;
            }
            start = m + 1;
        }
    }
    // A select list without a FROM ends with the statement, and what follows the last comma still
    // is an item.
    if (end < 0 && start < t.size())
        items.push_back({start, int(t.size())});
    for (SelectItem &it : items) {
        // The item's solid tokens: how many, the last two, and whether they make a dotted name.
        int solidCount = 0, lastAt = -1, beforeAt = -1;
        bool plain = true;
        for (int m = it.from; m < it.to && m < t.size(); ++m) {
            const Token &x = t.at(m);
            if (x.isBlank())
                continue;
            // Names and dots must alternate, starting with a name: T.NOME and T.* pass, A + B does
            // not. A plain item thus has an odd number of solid tokens, which is checked below.
            const bool expectName = solidCount % 2 == 0;
            if (expectName ? !(x.type == Token::Word || x.type == Token::QuotedIdent || x.isOp("*")) : !x.isOp("."))
                plain = false;
            beforeAt = lastAt;
            lastAt = m;
            ++solidCount;
        }
        it.exprEnd = it.to;
        if (solidCount == 0)
            continue;
        const Token &last = t.at(lastAt);
        // An alias is a last word that cannot continue the expression. NOME N has one, because a
        // name stands before N. T.NOME and A + B have none, because a dot or an operator does.
        if (solidCount >= 2 && (last.type == Token::Word || last.type == Token::QuotedIdent)
            && !isKeywordBoundary(last)) {
            const Token &before = t.at(beforeAt);
            // "expr AS x", "expr x", "f(...) x" and "CASE ... END x".
            if (before.isWord("AS")
                || (!before.isOp(".") && !before.isOp("(") && !before.isOp(",") && before.type != Token::Op
                    && !isKeywordBoundary(before))
                || before.isOp(")") || before.isWord("END")) {
                it.hasAlias = true;
                // Finds the alias from the right and moves one word further left when AS stands
                // before it, so that exprEnd leaves both out. In F(X) AS Y it is the index of AS.
                int k2 = it.to - 1;
                while (t.at(k2).isBlank())
                    --k2;
                int aliasStart = k2;
                int p = prevSolid(t, aliasStart);
                if (p >= 0 && t.at(p).isWord("AS"))
                    aliasStart = p;
                it.exprEnd = aliasStart;
            }
        }
        if (!it.hasAlias)
            it.plainColumn = plain && solidCount % 2 == 1;
    }
    return items;
}

// An expression's text for comparing GROUP BY expressions: solid tokens, words in upper case, without the
// table or alias before a column.
QString groupingText(const Tokens &t, int from, int to)
{
    // C.Nome and NOME both give NOME with a blank after it, since a name followed by a dot is
    // skipped. The blank keeps tokens apart, so two names side by side do not compare equal to one
    // long name. Quoted names keep their quotes and compare equal to quoted ones alone.
    QString out;
    for (int k = from; k < to; ++k) {
        const Token &x = t.at(k);
        if (x.isBlank())
            continue;
        if ((x.type == Token::Word || x.type == Token::QuotedIdent)) {
            const int n = nextSolid(t, k);
            if (n >= 0 && n < to && t.at(n).isOp(".")) {
                k = n;
                continue;
            }
        }
        out += (x.type == Token::Word ? x.text.toUpper() : x.text) + QLatin1Char(' ');
    }
    return out;
}

// LISTAGG is known by its new name here, because passListagg has already run when the grouping is
// checked. The argument must be in upper case.
bool isAggregate(const QString &upper)
{
    return upper == QLatin1String("COUNT") || upper == QLatin1String("SUM") || upper == QLatin1String("AVG")
           || upper == QLatin1String("MIN") || upper == QLatin1String("MAX") || upper == QLatin1String("KV_LISTAGG");
}

// Words of an expression that are no column.
bool expressionKeyword(const Token &x)
{
    // Without this list the NULL in NVL(SUM(A), NULL) would count as a column that is not grouped.
    // ROWNUM is in it because the check comes before passRownum replaces that word.
    for (const char *w :
         {"CASE", "WHEN",    "THEN", "ELSE",     "END",    "AND",    "OR",    "NOT", "IS",  "NULL", "IN",
          "LIKE", "BETWEEN", "AS",   "DISTINCT", "ESCAPE", "ROWNUM", "LEVEL", "ALL", "ANY", "SOME", "EXISTS"})
        if (x.isWord(w))
            return true;
    return false;
}

// A query that groups (GROUP BY, or an aggregate in its select list) selects only what it groups by, aggregates
// and constants: ORA-00937 without GROUP BY, ORA-00979 with it. A column is found grouped when a GROUP BY
// expression is it or holds it as a whole (with or without its table's name); HAVING and ORDER BY are not looked at.
void checkGrouping(const Tokens &t)
{
    // Tests each SELECT as a query block of its own. Subqueries are reached by this same loop
    // later, so the check of an outer block may step over them.
    for (int p = 0; p < t.size(); ++p) {
        if (!t.at(p).isWord("SELECT"))
            continue;
        // The query block: up to its closing parenthesis or a set operator.
        int end = int(t.size()), groupAt = -1, groupEnd = -1;
        bool window = false;
        // The depth starts at zero inside the block, so it falls below zero exactly at the
        // parenthesis that closes a subquery.
        for (int k = p + 1, depth = 0; k < t.size(); ++k) {
            const Token &x = t.at(k);
            if (x.isOp("(")) {
                ++depth;
            } else if (x.isOp(")")) {
                if (--depth < 0) {
                    end = k;
                    break;
                }
            } else if (x.isWord("OVER")) {
                window = true;
            } else if (depth == 0) {
                if (x.isWord("UNION") || x.isWord("INTERSECT") || x.isWord("MINUS")) {
                    end = k;
                    break;
                }
                if (x.isWord("GROUP") && nextSolid(t, k) >= 0 && t.at(nextSolid(t, k)).isWord("BY"))
                    groupAt = nextSolid(t, k) + 1;
                else if (groupAt >= 0 && groupEnd < 0 && (x.isWord("HAVING") || x.isWord("ORDER")))
                    groupEnd = k;
            }
        }
        // An aggregate with OVER does not group the rows. A block that holds OVER anywhere,
        // subqueries included, is left unchecked rather than judged wrongly.
        if (window)
            continue;
        if (groupAt >= 0 && groupEnd < 0)
            groupEnd = end;
        // From here two counts are in use: the select items are positions in block, the GROUP BY
        // bounds are positions in the whole statement.
        const Tokens block = t.mid(p, end - p);
        const QVector<SelectItem> items = selectItems(block);
        // Aggregates of the select list (not of a subquery in it).
        bool aggregates = false;
        for (const SelectItem &it : items)
            for (int k = it.from; k < it.exprEnd && !aggregates; ++k) {
                // A subquery in the select list is jumped over, since its aggregates group its own
                // rows. A parenthesis without its partner gives a negative index, and the test
                // below then leaves the loop.
                if (block.at(k).isOp("(") && nextSolid(block, k) >= 0 && block.at(nextSolid(block, k)).isWord("SELECT"))
                    k = matchParen(block, k);
                else if (block.at(k).type == Token::Word && isAggregate(block.at(k).text.toUpper())
                         && nextSolid(block, k) >= 0 && block.at(nextSolid(block, k)).isOp("("))
                    aggregates = true;
                if (k < 0)
                    break;
            }
        if (!aggregates && groupAt < 0)
            continue;
        QSet<QString> groups;
        if (groupAt >= 0) {
            int start = groupAt;
            // Runs up to groupEnd itself, where the last expression ends. groupEnd can be the size
            // of the list, so the comparisons with it come before the token is read.
            for (int k = groupAt, depth = 0; k <= groupEnd; ++k) {
                if (k < groupEnd && t.at(k).isOp("("))
                    ++depth;
                else if (k < groupEnd && t.at(k).isOp(")"))
                    --depth;
                else if (k == groupEnd || (depth == 0 && t.at(k).isOp(","))) {
                    groups.insert(groupingText(t, start, k));
                    start = k + 1;
                }
            }
        }
        const DbError refused = groupAt >= 0 ? DbError(ora(979, QStringLiteral("not a GROUP BY expression")))
                                             : DbError(ora(937, QStringLiteral("not a single-group group function")));
        // Every column outside aggregates, subqueries and grouped expressions.
        std::function<void(int, int)> scan = [&](int from, int to) {
            // Walks a select expression and throws at the first column not grouped. With GROUP BY
            // NOME, UPPER(NOME) passes: the call as a whole is not grouped, so its argument is
            // scanned, and NOME is. With GROUP BY UPPER(NOME) the whole call is found at once, but
            // NOME alone is refused.
            for (int k = from; k < to; ++k) {
                const Token &x = block.at(k);
                if (x.isBlank() || x.type == Token::String || x.type == Token::Number || x.type == Token::Param)
                    continue;
                const int n = nextSolid(block, k);
                if (x.isOp("(")) {
                    const int close = matchParen(block, k);
                    if (close < 0)
                        return;
                    // The text is compared with its parentheses, as it stands in the GROUP BY
                    // clause. When that fails the content is examined by itself.
                    if (!(n >= 0 && block.at(n).isWord("SELECT"))
                        && !groups.contains(groupingText(block, k, close + 1)))
                        scan(k + 1, close);
                    k = close;
                    continue;
                }
                if (x.type != Token::Word && x.type != Token::QuotedIdent)
                    continue;
                if (n >= 0 && n < to && block.at(n).isOp("(")) {
                    const int close = matchParen(block, n);
                    if (close < 0)
                        return;
                    // The arguments of an aggregate may be ungrouped columns, so they are not
                    // scanned. Other calls are, unless the call as a whole is grouped.
                    if (!isAggregate(x.text.toUpper()) && !groups.contains(groupingText(block, k, close + 1)))
                        scan(n + 1, close);
                    k = close;
                    continue;
                }
                if (x.type == Token::Word && expressionKeyword(x))
                    continue;
                // A column, maybe named with its table: a.b.c
                int last = k;
                // Takes in the rest of a dotted name, so that T.NOME is tested once as a column
                // and T is not mistaken for one.
                while (nextSolid(block, last) >= 0 && nextSolid(block, last) < to
                       && block.at(nextSolid(block, last)).isOp(".")) {
                    const int after = nextSolid(block, nextSolid(block, last));
                    if (after < 0 || after >= to)
                        break;
                    last = after;
                }
                if (!groups.contains(groupingText(block, k, last + 1)))
                    throw refused;
                k = last;
            }
        };
        for (const SelectItem &it : items) {
            if (groups.contains(groupingText(block, it.from, it.exprEnd)))
                continue;
            // A leading star stands for columns that cannot all be shown to be grouped, so it is
            // refused. COUNT(*) begins with its function name and is not affected.
            const int first = nextSolid(block, it.from - 1);
            if (first >= 0 && block.at(first).isOp("*"))
                throw refused;
            scan(it.from, it.exprEnd);
        }
    }
}

// Oracle names a column without alias by its expression, blanks removed and letters in upper case:
// nvl( a, 'x y' ) gives NVL(A,'x y'), with the literal untouched. Double quotes are dropped, as
// the caller puts the heading between double quotes itself.
QString oracleHeading(const Tokens &t, int from, int to)
{
    QString s;
    for (int k = from; k < to; ++k) {
        const Token &tok = t.at(k);
        if (tok.isBlank())
            continue;
        s += (tok.type == Token::String || tok.type == Token::QuotedIdent) ? tok.text : tok.text.toUpper();
    }
    s.replace(QLatin1Char('"'), QString());
    return s;
}

// ROWNUM where it translates exactly, in a query or in any subquery of it:
// - "WHERE [... AND] ROWNUM <op> n [AND ...]" of a query block without ORDER BY, GROUP BY, DISTINCT or UNION of its
//   own: a LIMIT of that block (<=, < and = counted; > and >= let every row through or none);
// - ROWNUM in the select list: the row's number, ROW_NUMBER() OVER ().
Tokens passRownum(Tokens t)
{
    // Each round removes one ROWNUM, so the loop ends. Positions are worked out anew every time,
    // because the list has changed.
    for (;;) {
        int at = -1;
        for (int k = 0; k < t.size() && at < 0; ++k)
            if (t.at(k).isWord("ROWNUM"))
                at = k;
        if (at < 0)
            return t;
        // The level of parentheses ROWNUM stands in: [levelStart, levelEnd).
        int levelStart = 0, levelEnd = int(t.size());
        // Going left, the first opening parenthesis without a partner is the start of the level.
        // The depth is compared before it is lowered, so in a pair that lies wholly to the left
        // the opening one brings the count back to zero and does not stop the search.
        for (int k = at - 1, depth = 0; k >= 0; --k) {
            if (t.at(k).isOp(")"))
                ++depth;
            else if (t.at(k).isOp("(") && depth-- == 0) {
                levelStart = k + 1;
                break;
            }
        }
        for (int k = at + 1, depth = 0; k < t.size(); ++k) {
            if (t.at(k).isOp("("))
                ++depth;
            else if (t.at(k).isOp(")") && depth-- == 0) {
                levelEnd = k;
                break;
            }
        }
        // The clauses of that level (not those of its subqueries).
        int select = -1, from = -1, where = -1;
        bool ordered = false, orInWhere = false, limited = false;
        for (int k = levelStart, depth = 0; k < levelEnd; ++k) {
            const Token &x = t.at(k);
            if (x.isOp("("))
                ++depth;
            else if (x.isOp(")"))
                --depth;
            if (depth != 0 || x.type != Token::Word)
                continue;
            if (x.isWord("UNION") || x.isWord("INTERSECT") || x.isWord("MINUS"))
                throw unsupported(QStringLiteral("ROWNUM together with UNION"));
            // The last SELECT before ROWNUM at this level owns it, and the first FROM after that
            // SELECT ends its list. Whether ROWNUM stands before or behind that FROM decides
            // between a row number and a limit.
            if (x.isWord("SELECT") && k < at)
                select = k;
            else if (x.isWord("FROM") && select >= 0 && from < select)
                from = k;
            else if (x.isWord("WHERE") && k < at)
                where = k;
            else if (x.isWord("ORDER") || x.isWord("GROUP") || x.isWord("DISTINCT") || x.isWord("UNIQUE")
                     || x.isWord("HAVING") || x.isWord("CONNECT"))
                ordered = true;
            else if (x.isWord("OR") && where >= 0 && k > where)
                orInWhere = true;
            else if (x.isWord("LIMIT"))
                limited = true;
        }
        if (select < 0)
            throw unsupported(QStringLiteral("ROWNUM outside a query"));
        // The replacement holds no ROWNUM, so a second one in the WHERE clause of the same query
        // is handled in a later round.
        if (from < 0 || at < from) {
            // The row's number in the select list.
            // In parentheses: an operand of || or an arithmetic expression as a whole.
            const Tokens number{op(QStringLiteral("(")),
                                word(QStringLiteral("ROW_NUMBER")),
                                op(QStringLiteral("(")),
                                op(QStringLiteral(")")),
                                space(),
                                word(QStringLiteral("OVER")),
                                space(),
                                op(QStringLiteral("(")),
                                op(QStringLiteral(")")),
                                op(QStringLiteral(")"))};
            t = t.mid(0, at) + number + t.mid(at + 1);
            continue;
        }
        // An aggregate counts the rows ROWNUM lets through: a LIMIT would cut its one result row instead.
        for (int k = select + 1, depth = 0; k < from && !ordered; ++k) {
            const Token &x = t.at(k);
            depth += x.isOp("(") ? 1 : x.isOp(")") ? -1 : 0;
            const int next = nextSolid(t, k);
            if (depth == 0 && next >= 0 && t.at(next).isOp("(")
                && (x.isWord("COUNT") || x.isWord("SUM") || x.isWord("MAX") || x.isWord("MIN") || x.isWord("AVG")
                    || x.isWord("KV_LISTAGG")))
                ordered = true;
        }
        if (ordered)
            throw unsupported(
                QStringLiteral("ROWNUM together with ORDER BY, GROUP BY, DISTINCT, UNION or an aggregate"));
        // The LIMIT an earlier round added is found here, so two ROWNUM conditions in one query
        // block are refused instead of giving two LIMIT clauses.
        if (limited)
            throw unsupported(QStringLiteral("ROWNUM used more than once"));
        const int prev = prevSolid(t, at);
        const int opAt = nextSolid(t, at);
        int valAt = opAt >= 0 ? nextSolid(t, opAt) : -1;
        // A negative literal: its sign, then the number.
        const bool negative = valAt >= 0 && t.at(valAt).isOp("-") && nextSolid(t, valAt) >= 0
                              && t.at(nextSolid(t, valAt)).type == Token::Number;
        if (negative)
            valAt = nextSolid(t, valAt);
        // Accepts just one form: WHERE or AND, then ROWNUM, an operator and a single number or
        // bind inside the same level. The turned form 5 >= ROWNUM fails because an operator stands
        // before ROWNUM.
        if (where < 0 || orInWhere || prev < 0 || opAt < 0 || valAt < 0 || valAt >= levelEnd
            || !(t.at(prev).isWord("WHERE") || t.at(prev).isWord("AND"))
            || !(t.at(valAt).type == Token::Number || t.at(valAt).type == Token::Param))
            throw unsupported(QStringLiteral("ROWNUM outside \"WHERE ... ROWNUM <= n\""));
        // The rows ROWNUM <= v, < v or = v lets through, or with > v and >= v all (-1) or none: a literal is counted
        // here, a bind when the statement runs.
        Tokens limit;
        const QString o = t.at(opAt).text;
        const Token &v = t.at(valAt);
        // The numbers are also the second argument of KV_ROWNUM_LIMIT, so changing them here means
        // changing that function too.
        const int mode = o == QLatin1String("<=")   ? 0
                         : o == QLatin1String("<")  ? 1
                         : o == QLatin1String("=")  ? 2
                         : o == QLatin1String(">")  ? 3
                         : o == QLatin1String(">=") ? 4
                                                    : -1;
        if (mode < 0)
            throw unsupported(QStringLiteral("ROWNUM %1 %2").arg(o, v.text));
        if (v.type == Token::Number) {
            // ROWNUM <= 2.5 gives 2 rows, < 3 gives ceil(3) - 1 = 2 and < 2.5 also 2. ROWNUM = 1
            // gives one row and = 2 none, since a row can be second only after a first was let
            // through. For the same reason > 0 and >= 1 let everything through, while > 1 and >= 2
            // give nothing.
            const double n = negative ? -v.text.toDouble() : v.text.toDouble();
            const double rows = mode == 0   ? std::floor(n)
                                : mode == 1 ? std::ceil(n) - 1
                                : mode == 2 ? (n == 1 ? 1 : 0)
                                : mode == 3 ? (n < 1 ? -1 : 0)
                                            : (n <= 1 ? -1 : 0);
            // A negative count means no row for the first three operators and no limit for the
            // other two, hence the test of the mode. < 0 counts to -1 and is raised to 0, because
            // SQLite takes a negative LIMIT for none at all. The upper bound keeps the conversion
            // to a 64-bit integer in range.
            if (mode < 3 || rows >= 0)
                limit << Token{Token::Number, QString::number(qint64(qBound(0.0, rows, 9e15)))};
        } else {
            limit << word(QStringLiteral("KV_ROWNUM_LIMIT")) << op(QStringLiteral("(")) << v << op(QStringLiteral(","))
                  << Token{Token::Number, QString::number(mode)} << op(QStringLiteral(")"));
        }
        const int after = nextSolid(t, valAt);
        // Removes the condition with one neighbour. WHERE A = 1 AND ROWNUM <= 5 loses the AND
        // before it, WHERE ROWNUM <= 5 AND A = 1 the one after it, and a lone condition takes
        // WHERE along.
        int cutFrom = at, cutTo = valAt + 1;
        if (t.at(prev).isWord("AND"))
            cutFrom = prev;
        else if (after >= 0 && after < levelEnd && t.at(after).isWord("AND"))
            cutTo = after + 1;
        else
            cutFrom = prev; // the WHERE goes too
        t = t.mid(0, cutFrom) + t.mid(cutTo);
        // The end of the level has moved left by the number of tokens cut. In a subquery it is the
        // closing parenthesis, so the LIMIT lands inside.
        int end = levelEnd - (cutTo - cutFrom);
        if (end == t.size()) // the statement's end: before its ";"
            while (end > 0 && (t.at(end - 1).isBlank() || t.at(end - 1).isOp(";")))
                --end;
        // Everything passes, as with ROWNUM > 0, and removing the condition was enough.
        if (limit.isEmpty())
            continue;
        Tokens clause{space(), word(QStringLiteral("LIMIT")), space()};
        clause += limit;
        clause << space();
        t = t.mid(0, end) + clause + t.mid(end);
    }
}

} // namespace

// The name must come in upper case; unlike isErpSchema, this does not fold it.
bool dictionaryView(const QString &upperName)
{
    return synonyms().contains(upperName);
}

// Decides in passNames whether the first part of a dotted name is a schema, to be joined with the
// table, or something else such as an alias or a package. The case of the argument does not
// matter.
bool isErpSchema(const QString &w)
{
    static const QSet<QString> schemas = {
        QStringLiteral("KARVO"),     QStringLiteral("KARVO_GER"), QStringLiteral("KARVO_VEN"),
        QStringLiteral("KARVO_MAT"), QStringLiteral("KARVO_FIN"), QStringLiteral("KARVO_FRO"),
        QStringLiteral("KARVO_NFE"), QStringLiteral("KARVO_FIS"), QStringLiteral("KARVO_RH"),
        QStringLiteral("KARVO_PCP"), QStringLiteral("SYS")};
    return schemas.contains(w.toUpper());
}

// Runs the name pass alone and without the strict test, so a function it does not know is passed
// on instead of refused.
Tokens mapNames(const Tokens &tokens, const Catalog &catalog)
{
    return passNames(tokens, catalog);
}

bool isDateExpr(const Tokens &sIn, const Catalog &catalog)
{
    // Decides from the form of the expression and from the catalog, calling itself for its parts.
    // The tokens must come without blanks, because neighbours are read at k - 1 and k + 1. When
    // nothing shows a date the answer is false, so false also covers unknown.
    Tokens s = sIn;
    // Takes off parentheses that enclose the whole expression. (A) + (B) begins and ends with
    // parentheses too, but the first closes before the end, so it is kept.
    while (s.size() >= 2 && s.first().isOp("(") && matchParen(s, 0) == s.size() - 1)
        s = s.mid(1, s.size() - 2);
    if (s.isEmpty())
        return false;
    if (s.first().isWord("SELECT")) { // a scalar subquery: its first item
        const QVector<SelectItem> items = selectItems(s);
        return !items.isEmpty() && isDateExpr(slice(s, items.first().from, items.first().exprEnd), catalog);
    }
    // Terms of + and - at depth 0.
    QVector<QPair<QString, Tokens>> terms;
    // Splits into terms with their signs. CASE ... END counts as nesting like parentheses do. A
    // plus or minus splits when a value stands before it, so in A * -B the minus stays in its
    // term.
    int depth = 0, start = 0;
    QString sign = QStringLiteral("+");
    for (int k = 0; k < s.size(); ++k) {
        const Token &tok = s.at(k);
        if (tok.isOp("(") || tok.isWord("CASE"))
            ++depth;
        else if (tok.isOp(")") || tok.isWord("END"))
            --depth;
        else if (depth == 0 && k > start && (tok.isOp("+") || tok.isOp("-"))
                 && (s.at(k - 1).type != Token::Op || s.at(k - 1).isOp(")"))) {
            terms.push_back({sign, s.mid(start, k - start)});
            sign = tok.text;
            start = k + 1;
        }
    }
    terms.push_back({sign, s.mid(start)});
    // A sum is a date when exactly one term is a date and that term is not subtracted. SYSDATE - 1
    // and 1 + SYSDATE are dates; SYSDATE - D with a date column D has two and is a number of days.
    if (terms.size() > 1) {
        int dates = 0;
        bool ok = true;
        for (int k = 0; k < terms.size(); ++k)
            if (isDateExpr(terms.at(k).second, catalog)) {
                ++dates;
                if (k > 0 && terms.at(k).first == QLatin1String("-"))
                    ok = false;
            }
        return dates == 1 && ok;
    }
    // A product, quotient or comparison is not a date.
    {
        // After the split by terms, an operator still found at depth 0 is a product, a quotient, a
        // comparison or a ||, and none of these gives a date. A dot and a sign at the very front
        // are allowed.
        int d = 0;
        for (int k = 0; k < s.size(); ++k) {
            const Token &tok = s.at(k);
            if (tok.isOp("(") || tok.isWord("CASE"))
                ++d;
            else if (tok.isOp(")") || tok.isWord("END"))
                --d;
            else if (d == 0 && tok.type == Token::Op && !tok.isOp(".") && !(k == 0 && (tok.isOp("+") || tok.isOp("-"))))
                return false;
        }
    }
    const Token &f = s.first();
    // The first result stands for the whole CASE. It ends at the WHEN, ELSE or END of the same
    // level, which the counter d tells from those of a CASE nested inside it.
    if (f.isWord("CASE")) {
        for (int k = 1; k < s.size(); ++k)
            if (s.at(k).isWord("THEN")) {
                int d = 0;
                int m = k + 1;
                for (; m < s.size(); ++m) {
                    if (s.at(m).isWord("CASE") || s.at(m).isOp("("))
                        ++d;
                    else if (s.at(m).isWord("END") || s.at(m).isOp(")")) {
                        if (d == 0)
                            break;
                        --d;
                    } else if (d == 0 && (s.at(m).isWord("WHEN") || s.at(m).isWord("ELSE")))
                        break;
                }
                return isDateExpr(s.mid(k + 1, m - k - 1), catalog);
            }
        return false;
    }
    // Holds when the first call spans the whole expression, that is when its parenthesis closes at
    // the last token.
    if (f.type == Token::Word && s.size() >= 3 && s.at(1).isOp("(") && matchParen(s, 1) == s.size() - 1) {
        const QString name = f.text.toUpper();
        QVector<Tokens> args;
        for (const auto &a : splitArgs(s, 1, int(s.size()) - 1))
            args.push_back(s.mid(a.first, a.second - a.first));
        static const QSet<QString> dateFns = {QStringLiteral("KV_SYSDATE"),    QStringLiteral("TO_DATE"),
                                              QStringLiteral("ADD_MONTHS"),    QStringLiteral("LAST_DAY"),
                                              QStringLiteral("NEXT_DAY"),      QStringLiteral("KV_TRUNC_DATE"),
                                              QStringLiteral("KV_ROUND_DATE"), QStringLiteral("KV_TEXT_TO_DATE")};
        if (dateFns.contains(name))
            return true;
        // A second argument that is a text literal is a date format, so TRUNC(X, 'MM') is a date
        // whatever X looks like. In TRUNC(X, 2) the first argument decides.
        if ((name == QLatin1String("TRUNC") || name == QLatin1String("ROUND")) && !args.isEmpty())
            return args.size() == 2 ? (args.at(1).size() == 1 && args.at(1).first().type == Token::String)
                                          || isDateExpr(args.at(0), catalog)
                                    : isDateExpr(args.at(0), catalog);
        static const QSet<QString> firstArg = {QStringLiteral("NVL"),      QStringLiteral("COALESCE"),
                                               QStringLiteral("GREATEST"), QStringLiteral("LEAST"),
                                               QStringLiteral("MAX"),      QStringLiteral("MIN")};
        if (firstArg.contains(name) && !args.isEmpty()) {
            // A bind or NULL says nothing of the type: the next argument does (NVL(:D, SYSDATE)).
            for (const Tokens &a : args) {
                const Tokens sa = solid(a);
                if (sa.size() == 1 && (sa.first().type == Token::Param || sa.first().isWord("NULL")))
                    continue;
                return isDateExpr(a, catalog);
            }
            return false;
        }
        // NVL2 gives its second or third argument and never its first, so the second is judged. In
        // DECODE the first result is the third argument.
        if (name == QLatin1String("NVL2") && args.size() >= 2)
            return isDateExpr(args.at(1), catalog);
        if (name == QLatin1String("DECODE") && args.size() >= 3)
            return isDateExpr(args.at(2), catalog);
        return false;
    }
    // Column reference.
    bool chain = true;
    for (int k = 0; k < s.size(); ++k)
        if (k % 2 == 0 ? !(s.at(k).type == Token::Word || s.at(k).type == Token::QuotedIdent) : !s.at(k).isOp("."))
            chain = false;
    if (chain && s.size() % 2 == 1)
        return catalog.isDateColumn(unquote(s.last()));
    return false;
}

namespace {
// The catalog as one statement sees it: a column is a date when it is one in
// a table the statement names (a same-named column elsewhere does not count).
class StatementCatalog : public Catalog {
public:
    // Needs the tokens as passNames leaves them: tables are recognised as quoted names with a dot,
    // a form they do not have before. The base catalog is held by reference and must outlive this
    // object.
    StatementCatalog(const Catalog &base, const Tokens &mapped) : base_(base)
    {
        for (const Token &t : mapped)
            if (t.type == Token::QuotedIdent && t.text.contains(QLatin1Char('.'))) {
                // Each table once, in the order first named (a statement may name one many times).
                const QString table = t.text.mid(1, t.text.size() - 2);
                if (!tables_.contains(table))
                    tables_ << table;
            }
    }
    bool isSequence(const QString &qualified) const override { return base_.isSequence(qualified); }
    QString resolveSequence(const QString &bare) const override { return base_.resolveSequence(bare); }
    bool isDateColumn(const QString &column) const override
    {
        // A date item of a subquery, unless a table named here has a column of that name that is not a date; another
        // item of a subquery named so is not one.
        if (subqueryDates_.contains(column)) {
            for (const QString &table : tables_)
                if (base_.columnIsDate(table, column) == 0)
                    return false;
            return true;
        }
        // The base is asked first, so a name it does not report as a date needs no search through
        // the tables.
        if (subqueryOthers_.contains(column) || !base_.isDateColumn(column))
            return false;
        // One named table where the column is a date is enough for true. If the column was found,
        // but nowhere as a date, the answer is false. If none of the tables has it, the base's yes
        // stands.
        bool known = false;
        for (const QString &table : tables_) {
            const int kind = base_.columnIsDate(table, column);
            if (kind > 0)
                return true;
            known = known || kind == 0;
        }
        return !known; // a column of no table named here (a subquery's alias): by its name
    }
    int columnIsDate(const QString &table, const QString &column) const override
    {
        return base_.columnIsDate(table, column);
    }
    ColumnClass columnClass(const QString &table, const QString &column) const override
    {
        return base_.columnClass(table, column);
    }
    QStringList tableColumns(const QString &table) const override { return base_.tableColumns(table); }
    // The class of a column of the first table named here that has it; None for a subquery's alias.
    ColumnClass statementColumn(const QString &column) const
    {
        // Tables are asked in the order they were first named, so with two tables sharing a column
        // name the earlier one decides, even when the statement means the other.
        for (const QString &table : tables_)
            if (const ColumnClass c = base_.columnClass(table, column); c != ColumnClass::None)
                return c;
        return ColumnClass::None;
    }

    // The select items of the statement's subqueries that are DATEs, by the name an outer query reads them by
    // (its alias, or a column's own name), the innermost subqueries first: they may read those inside them.
    void learnSubqueries(const Tokens &t)
    {
        // A subquery's parentheses and how deep it lies. The depth is there for sorting, so that a
        // query reading an inner alias finds it already learned.
        struct Range {
            int open, close, depth;
        };
        QVector<Range> ranges;
        for (int k = 0, depth = 0; k < t.size(); ++k) {
            if (t.at(k).isOp("(")) {
                const int n = nextSolid(t, k);
                if (n >= 0 && t.at(n).isWord("SELECT")) {
                    const int close = matchParen(t, k);
                    if (close > k)
                        ranges.push_back({k, close, depth});
                }
                ++depth;
            } else if (t.at(k).isOp(")")) {
                --depth;
            }
        }
        // Inner subqueries first; those of equal depth keep their order in the text.
        std::stable_sort(ranges.begin(), ranges.end(),
                         [](const Range &a, const Range &b) { return a.depth > b.depth; });
        for (const Range &r : std::as_const(ranges)) {
            const Tokens sub = t.mid(r.open + 1, r.close - r.open - 1);
            for (const SelectItem &it : selectItems(sub)) {
                const Tokens whole = slice(sub, it.from, it.to);
                // Skips items an outer query cannot read by name: expressions without an alias,
                // and stars.
                if ((!it.hasAlias && !it.plainColumn) || whole.isEmpty() || whole.last().isOp("*"))
                    continue;
                // Asks this same object, so what was learned from deeper subqueries counts at
                // once. In SELECT D2 FROM (SELECT D1 D2 FROM ...) the outer D2 is a date when D1
                // is.
                if (isDateExpr(slice(sub, it.from, it.exprEnd), *this))
                    subqueryDates_.insert(unquote(whole.last()));
                else if (it.hasAlias)
                    subqueryOthers_.insert(unquote(whole.last()));
            }
        }
    }

private:
    const Catalog &base_;
    QStringList tables_;
    QSet<QString> subqueryDates_;
    QSet<QString> subqueryOthers_; // named so, and not a date
};

// A table or a subquery in a query's FROM clause, and the alias it has there.
struct Source {
    QString table;             // "KARVO.T_X"; empty for a subquery
    int open = -1, close = -1; // the subquery's parentheses
    QString alias;
};

// After a table these words start a join and cannot be its alias; in T LEFT JOIN U the word LEFT
// must not be taken as another name of T.
bool isJoinWord(const Token &x)
{
    for (const char *w : {"JOIN", "INNER", "LEFT", "RIGHT", "FULL", "OUTER", "CROSS", "NATURAL", "ON", "USING"})
        if (x.isWord(w))
            return true;
    return false;
}

// The sources of the FROM clause of a query whose select items are `items`, in their order.
QVector<Source> fromSources(const Tokens &q, const QVector<SelectItem> &items)
{
    QVector<Source> out;
    // The last select item ends where FROM stands. Without a FROM there are no sources.
    if (items.isEmpty() || items.last().to >= q.size() || !q.at(items.last().to).isWord("FROM"))
        return out;
    bool expectSource = true;
    for (int k = nextSolid(q, items.last().to); k >= 0; k = nextSolid(q, k)) {
        const Token &x = q.at(k);
        if (x.isOp(")") || x.isOp(";"))
            break;
        bool end = false;
        for (const char *w : {"WHERE", "GROUP", "ORDER", "HAVING", "UNION", "MINUS", "INTERSECT", "CONNECT", "START"})
            end = end || x.isWord(w);
        if (end)
            break;
        // Behind a source everything is skipped until a comma or JOIN announces the next, join
        // conditions included. Parentheses are jumped over whole, so a comma inside F(A, B) does
        // not announce a table.
        if (!expectSource) {
            if (x.isOp(",") || x.isWord("JOIN"))
                expectSource = true;
            else if (x.isOp("(") && (k = matchParen(q, k)) < 0)
                break;
            continue;
        }
        Source s;
        if (x.isOp("(")) {
            s.open = k;
            s.close = k = matchParen(q, k);
            if (k < 0)
                break;
        } else if (x.type == Token::Word || x.type == Token::QuotedIdent) {
            s.table = unquote(x);
        } else {
            break;
        }
        // The word after a table or subquery is its alias unless it is a keyword or part of a
        // join. k moves onto it so that the loop goes on behind it.
        const int n = nextSolid(q, k);
        if (n >= 0 && (q.at(n).type == Token::Word || q.at(n).type == Token::QuotedIdent) && !isKeywordBoundary(q.at(n))
            && !isJoinWord(q.at(n))) {
            s.alias = unquote(q.at(n));
            k = n;
        }
        out.push_back(s);
        expectSource = false;
    }
    return out;
}

// Per result column of a select item of the query (`items` its items, `expr` the item's solid tokens without its
// alias): true when it is a DATE. "*" and "X.*" stand for the columns of their sources: a table's (their declared
// types decide) and a subquery's items. Empty when unknown.
QVector<bool> itemDates(const Tokens &q, const QVector<SelectItem> &items, const Tokens &expr,
                        const StatementCatalog &catalog)
{
    // A star is recognised by its exact form, one token or three. Anything else is one result
    // column, and the answer has one entry.
    const bool all = expr.size() == 1 && expr.first().isOp("*");
    const bool ofOne = expr.size() == 3 && expr.at(1).isOp(".") && expr.at(2).isOp("*");
    if (!all && !ofOne)
        return {isDateExpr(expr, catalog)};
    const QString of = ofOne ? unquote(expr.first()) : QString();
    QVector<bool> out;
    for (const Source &s : fromSources(q, items)) {
        // X.* means the source with alias X, with the full name X, or with X as the part after the
        // schema: T_X fits KARVO.T_X.
        if (ofOne && s.alias != of && s.table != of && !s.table.endsWith(QLatin1Char('.') + of))
            continue;
        if (s.table.isEmpty()) {
            const Tokens sub = q.mid(s.open + 1, s.close - s.open - 1);
            const QVector<SelectItem> subItems = selectItems(sub);
            for (int i = 0; i < subItems.size(); ++i) {
                // Calls itself because a subquery may select a star too. One part of unknown width
                // makes the whole answer unknown, since the columns after it could no longer be
                // placed.
                const QVector<bool> d =
                    itemDates(sub, subItems, slice(sub, subItems.at(i).from, subItems.at(i).exprEnd), catalog);
                if (d.isEmpty())
                    return {};
                out += d;
            }
        } else {
            const qsizetype columns = catalog.tableColumns(s.table).size();
            if (columns == 0)
                return {};
            out += QVector<bool>(columns, false);
        }
    }
    return out;
}

bool isComparison(const Token &x)
{
    return x.isOp("=") || x.isOp("<>") || x.isOp("!=") || x.isOp("^=") || x.isOp("<") || x.isOp(">") || x.isOp("<=")
           || x.isOp(">=");
}

// The class of a column reference ("C.NOME", NOME) in the statement's tables; None for anything else.
ColumnClass columnOf(const Tokens &t, int from, int to, const StatementCatalog &catalog)
{
    // Positions count from the start of the reference, names at even and dots at odd places, and
    // the bound to is inclusive. The name goes to the catalog as it stands, which works because
    // passNames has put unquoted words in upper case. A quoted part gives None.
    for (int k = from; k <= to; ++k)
        if ((k - from) % 2 == 0 ? t.at(k).type != Token::Word : !t.at(k).isOp("."))
            return ColumnClass::None;
    if ((to - from) % 2 != 0)
        return ColumnClass::None;
    return catalog.statementColumn(t.at(to).text);
}

// Looks at the one token and not at a parenthesis after it, so the caller must know that an
// operand starts there.
bool isTextCall(const Tokens &t, int from)
{
    static const QSet<QString> text = {QStringLiteral("SUBSTR"),
                                       QStringLiteral("UPPER"),
                                       QStringLiteral("LOWER"),
                                       QStringLiteral("TRIM"),
                                       QStringLiteral("LTRIM"),
                                       QStringLiteral("RTRIM"),
                                       QStringLiteral("LPAD"),
                                       QStringLiteral("RPAD"),
                                       QStringLiteral("REPLACE"),
                                       QStringLiteral("TRANSLATE"),
                                       QStringLiteral("KV_CONCAT"),
                                       QStringLiteral("TO_CHAR"),
                                       QStringLiteral("KV_TO_CHAR_DATE"),
                                       QStringLiteral("INITCAP"),
                                       QStringLiteral("CHR")};
    return t.at(from).type == Token::Word && text.contains(t.at(from).text.toUpper());
}

// Oracle compares a number with a text as numbers. SQLite compares a value of no type (an expression, a
// subquery's column) with a bind as it stands, and a text column with a number as texts: such comparisons go
// through KV_CMP(a, b) <op> 0, which converts the text with the session's decimal character. A column of a
// table compared with a bind keeps SQLite's comparison (and its index).
Tokens passComparisons(Tokens t, const StatementCatalog &catalog)
{
    // The assignments of an UPDATE's SET are no comparisons.
    const int first = nextSolid(t, -1);
    const bool update = first >= 0 && t.at(first).isWord("UPDATE");
    int depth = 0;
    bool inSet = false;
    // Depth and inSet are kept up to date before the comparison is looked at. Within SET only an
    // equals sign at depth 0 assigns; one inside a subquery there compares.
    for (int k = 0; k < t.size(); ++k) {
        if (t.at(k).isOp("("))
            ++depth;
        else if (t.at(k).isOp(")"))
            --depth;
        else if (update && depth == 0 && t.at(k).isWord("SET"))
            inSet = true;
        else if (depth == 0 && t.at(k).isWord("WHERE"))
            inSet = false;
        if (!isComparison(t.at(k)) || (inSet && depth == 0))
            continue;
        const int le = prevSolid(t, k), rs = nextSolid(t, k);
        if (le < 0 || rs < 0)
            continue;
        // One side must be a single bind or number, otherwise the comparison is left as it is. A
        // bind that passConversions has wrapped is a call by now and no longer a single token.
        const bool leftSingle = t.at(le).type == Token::Param || t.at(le).type == Token::Number;
        const bool rightSingle = t.at(rs).type == Token::Param || t.at(rs).type == Token::Number;
        if (!leftSingle && !rightSingle)
            continue;
        int ls = le, re = rs;
        if (!leftSingle) {
            ls = primaryStart(t, le);
            if (t.at(ls).isWord("OVER") && prevSolid(t, ls) >= 0)
                ls = primaryStart(t, prevSolid(t, ls));
        } else if (!rightSingle) {
            re = primaryEnd(t, rs);
            if (re < 0)
                continue;
        }
        // The other side: [os, oe]; the single token at `single`.
        const bool singleRight = rightSingle && !(leftSingle && t.at(le).type == Token::Param);
        const int single = singleRight ? rs : le;
        const int os = singleRight ? ls : rs, oe = singleRight ? le : re;
        if (os < 0 || oe < os)
            continue;
        const Token &other = t.at(os);
        if (other.type == Token::String || (os == oe && other.type == Token::Number)
            || (t.at(single).type == Token::Number && os == oe && other.type == Token::Param))
            continue;
        const ColumnClass column = columnOf(t, os, oe, catalog);
        bool wrap;
        // A bind is wrapped against anything whose declared type is unknown: KV_CALL('P') = :B
        // becomes KV_CMP(KV_CALL('P'), :B) = 0. A number is wrapped against a text column, a text
        // function or a single quoted name.
        if (t.at(single).type == Token::Param)
            wrap = column == ColumnClass::None && other.type != Token::Param;
        else
            wrap = column == ColumnClass::Text
                   || (column == ColumnClass::None
                       && (isTextCall(t, os) || (os == oe && other.type == Token::QuotedIdent)));
        if (!wrap)
            continue;
        // Both operands keep their sides and the operator is kept too, now comparing with 0, so <
        // stays < and need not be turned round.
        const int from = qMin(ls, rs), to = qMax(le, re);
        Tokens repl;
        repl << word(QStringLiteral("KV_CMP")) << op(QStringLiteral("("));
        repl += t.mid(ls, le - ls + 1);
        repl << op(QStringLiteral(",")) << space();
        repl += t.mid(rs, re - rs + 1);
        repl << op(QStringLiteral(")")) << space() << t.at(k) << space() << Token{Token::Number, QStringLiteral("0")};
        t = t.mid(0, from) + repl + t.mid(to + 1);
        // Moves to the last token of the new text, since the operator copied into it would
        // otherwise be found and wrapped again. The new text is balanced, so depth stays right.
        k = from + int(repl.size()) - 1;
    }
    return t;
}

bool isArithmeticOp(const Token &x)
{
    return x.isOp("+") || x.isOp("-") || x.isOp("*") || x.isOp("/");
}

// A declared type that is neither number, text nor date is reported as unknown, so that it starts
// no conversion and no type error.
ColumnClass classOfColumn(const QString &column, const StatementCatalog &catalog)
{
    const ColumnClass c = catalog.statementColumn(column);
    return c == ColumnClass::Other ? ColumnClass::None : c;
}

// The results (THEN and ELSE) of the CASE at `at`, as [from, to) ranges.
QVector<QPair<int, int>> caseBranches(const Tokens &t, int at)
{
    // For CASE WHEN A THEN 1 ELSE 2 END the ranges are those of 1 and 2. Depth 1 is the CASE asked
    // for, and anything deeper belongs to its parts.
    QVector<QPair<int, int>> branches;
    int depth = 0, start = -1;
    for (int k = at; k < t.size(); ++k) {
        const Token &x = t.at(k);
        const bool opens = x.isOp("(") || x.isWord("CASE"), closes = x.isOp(")") || x.isWord("END");
        // A running branch is closed before a new one is opened, because ELSE does both: it ends
        // the THEN before it and starts its own result.
        if (depth == 1 && (x.isWord("WHEN") || x.isWord("ELSE") || x.isWord("END")) && start >= 0) {
            branches.push_back({start, k});
            start = -1;
        }
        if (depth == 1 && (x.isWord("THEN") || x.isWord("ELSE")))
            start = k + 1;
        // The depth changes after the tests, so the END of this CASE is still seen at depth 1 and
        // closes the last branch.
        depth += opens ? 1 : closes ? -1 : 0;
        if (depth == 0)
            break;
    }
    return branches;
}

// The type of an expression (its solid tokens) as far as the statement shows it: Number, Text or Date; None when it
// does not (a bind, NULL, a routine's result, a name of no table the statement names).
ColumnClass exprClass(const Tokens &sIn, const StatementCatalog &catalog)
{
    // Like isDateExpr it goes by form and calls itself for parts, but it has a separate answer for
    // unknown. Callers skip None, so an undecided type leads neither to a conversion nor to an
    // error.
    Tokens s = sIn;
    while (s.size() >= 2 && s.first().isOp("(") && matchParen(s, 0) == s.size() - 1)
        s = s.mid(1, s.size() - 2);
    if (s.isEmpty())
        return ColumnClass::None;
    if (s.size() == 1) {
        const Token &x = s.first();
        if (x.type == Token::Number)
            return ColumnClass::Number;
        if (x.type == Token::String)
            return ColumnClass::Text;
        if ((x.type == Token::Word && !x.isWord("NULL")) || x.type == Token::QuotedIdent)
            return isDateExpr(s, catalog) ? ColumnClass::Date : classOfColumn(unquote(x), catalog);
        return ColumnClass::None;
    }
    if (s.first().isWord("SELECT")) {
        const QVector<SelectItem> items = selectItems(s);
        return items.isEmpty() ? ColumnClass::None
                               : exprClass(slice(s, items.first().from, items.first().exprEnd), catalog);
    }
    // Must precede the search for operators: SYSDATE + 1 holds a plus and would pass for a number.
    // The difference of two dates is no date and goes on to become a number.
    if (isDateExpr(s, catalog))
        return ColumnClass::Date;
    bool arith = false, concat = false;
    // Looks at depth 0 only. A comparison or logical word there makes the tokens a condition,
    // which has no type as a value in Oracle.
    for (int k = 0, depth = 0; k < s.size(); ++k) {
        const Token &x = s.at(k);
        if (x.isOp("(") || x.isWord("CASE"))
            ++depth;
        else if (x.isOp(")") || x.isWord("END"))
            --depth;
        else if (depth > 0)
            continue;
        else if (x.isOp("||"))
            concat = true;
        else if (isArithmeticOp(x))
            arith = arith || (k > 0 && (s.at(k - 1).type != Token::Op || s.at(k - 1).isOp(")")));
        else if (isComparison(x) || x.isOp(",") || x.isWord("AND") || x.isWord("OR") || x.isWord("IS")
                 || x.isWord("LIKE") || x.isWord("IN") || x.isWord("BETWEEN") || x.isWord("NOT"))
            return ColumnClass::None;
    }
    if (concat)
        return ColumnClass::Text;
    // A sign in front does not count as a binary operator above, so -A is recognised here.
    if (arith || s.first().isOp("-") || s.first().isOp("+"))
        return ColumnClass::Number;
    // The first of several expressions whose type shows.
    auto firstKnown = [&](const QVector<Tokens> &options) {
        for (const Tokens &o : options)
            if (const ColumnClass c = exprClass(o, catalog); c != ColumnClass::None)
                return c;
        return ColumnClass::None;
    };
    if (s.first().isWord("CASE")) {
        QVector<Tokens> branches;
        for (const auto &b : caseBranches(s, 0))
            branches.push_back(s.mid(b.first, b.second - b.first));
        return firstKnown(branches);
    }
    // A call, or an analytic one: f(...) OVER (...).
    int callEnd = int(s.size()) - 1;
    // For SUM(A) OVER (...) the call proper ends before OVER. callEnd is moved to that
    // parenthesis, so the function name is judged as in a plain call.
    if (s.last().isOp(")")) {
        int open = callEnd, depth = 0;
        for (; open >= 0; --open)
            if (s.at(open).isOp(")"))
                ++depth;
            else if (s.at(open).isOp("(") && --depth == 0)
                break;
        if (open > 0 && s.at(open - 1).isWord("OVER"))
            callEnd = open - 2;
    }
    if (s.first().type == Token::Word && s.size() >= 3 && s.at(1).isOp("(") && callEnd > 1
        && matchParen(s, 1) == callEnd) {
        static const QSet<QString> numbers = {QStringLiteral("TO_NUMBER"),
                                              QStringLiteral("LENGTH"),
                                              QStringLiteral("INSTR"),
                                              QStringLiteral("FLOOR"),
                                              QStringLiteral("CEIL"),
                                              QStringLiteral("ABS"),
                                              QStringLiteral("MOD"),
                                              QStringLiteral("SIGN"),
                                              QStringLiteral("POWER"),
                                              QStringLiteral("COUNT"),
                                              QStringLiteral("SUM"),
                                              QStringLiteral("AVG"),
                                              QStringLiteral("ROW_NUMBER"),
                                              QStringLiteral("RANK"),
                                              QStringLiteral("DENSE_RANK"),
                                              QStringLiteral("MONTHS_BETWEEN"),
                                              QStringLiteral("KV_ADD"),
                                              QStringLiteral("KV_SUB"),
                                              QStringLiteral("KV_MUL"),
                                              QStringLiteral("KV_DIV"),
                                              QStringLiteral("KV_CAST_NUMBER"),
                                              QStringLiteral("KV_NEXTVAL"),
                                              QStringLiteral("KV_CURRVAL"),
                                              QStringLiteral("KV_UID")};
        // Besides the text functions a comparison knows.
        static const QSet<QString> texts = {QStringLiteral("CONCAT"),     QStringLiteral("LISTAGG"),
                                            QStringLiteral("KV_LISTAGG"), QStringLiteral("SYS_CONTEXT"),
                                            QStringLiteral("KV_USER"),    QStringLiteral("KV_CAST_TEXT")};
        const QString fn = s.first().text.toUpper();
        if (numbers.contains(fn))
            return ColumnClass::Number;
        if (texts.contains(fn) || isTextCall(s, 0))
            return ColumnClass::Text;
        QVector<Tokens> args;
        for (const auto &a : splitArgs(s, 1, callEnd))
            args.push_back(s.mid(a.first, a.second - a.first));
        if (args.isEmpty())
            return ColumnClass::None;
        // Dates have been ruled out further up, so a known argument means a numeric TRUNC or
        // ROUND. An unknown one, such as a bind, might still be a date and gives None.
        if (fn == QLatin1String("TRUNC") || fn == QLatin1String("ROUND")) {
            const ColumnClass c = exprClass(args.first(), catalog);
            return c == ColumnClass::Number || c == ColumnClass::Text ? ColumnClass::Number : ColumnClass::None;
        }
        static const QSet<QString> alike = {
            QStringLiteral("NVL"), QStringLiteral("COALESCE"), QStringLiteral("GREATEST"), QStringLiteral("LEAST"),
            QStringLiteral("MAX"), QStringLiteral("MIN"),      QStringLiteral("NULLIF")};
        if (alike.contains(fn))
            return firstKnown(args);
        if (fn == QLatin1String("NVL2"))
            return firstKnown(args.mid(1));
        if (fn == QLatin1String("DECODE")) {
            // Results stand at 2, 4 and so on, and an even number of arguments has a default at
            // the end. DECODE(E, 1, A, B) has four: A at index 2, and B as the default.
            QVector<Tokens> results;
            for (int i = 2; i < args.size(); i += 2)
                results.push_back(args.at(i));
            if (args.size() > 3 && args.size() % 2 == 0)
                results.push_back(args.last());
            return firstKnown(results);
        }
        return ColumnClass::None;
    }
    // A column named with its table or alias.
    for (int k = 0; k < s.size(); ++k)
        if (k % 2 == 0 ? !(s.at(k).type == Token::Word || s.at(k).type == Token::QuotedIdent) : !s.at(k).isOp("."))
            return ColumnClass::None;
    return s.size() % 2 == 1 ? classOfColumn(unquote(s.last()), catalog) : ColumnClass::None;
}

// Names for error messages. What is neither number nor date is reported as CHAR.
QString className(ColumnClass c)
{
    return c == ColumnClass::Number ? QStringLiteral("NUMBER")
           : c == ColumnClass::Date ? QStringLiteral("DATE")
                                    : QStringLiteral("CHAR");
}

DbError inconsistentTypes(ColumnClass expected, ColumnClass got)
{
    return DbError(ora(
        932, QStringLiteral("inconsistent datatypes: expected %1 got %2").arg(className(expected), className(got))));
}

// CAST(x AS type): NUMBER[(p[, s])] rounds to s places (ORA-01438 beyond p digits), VARCHAR2(n) cuts a text to n
// characters (a number that does not fit is ORA-25137), DATE reads a text in the session's date format.
Tokens passCast(Tokens t, const StatementCatalog &catalog)
{
    // Goes from right to left, so that an inner CAST is translated before the one around it and
    // the outer sees the type it gives. What lies left of k keeps its place.
    for (int k = int(t.size()) - 1; k >= 0; --k) {
        if (!t.at(k).isWord("CAST"))
            continue;
        int open = -1, close = -1;
        if (!callAt(t, k, open, close))
            continue;
        int as = -1;
        // The AS wanted is the one at depth 0. An alias inside a subquery lies deeper and is
        // passed over.
        for (int m = open + 1, depth = 0; m < close && as < 0; ++m) {
            if (t.at(m).isOp("(") || t.at(m).isWord("CASE"))
                ++depth;
            else if (t.at(m).isOp(")") || t.at(m).isWord("END"))
                --depth;
            else if (depth == 0 && t.at(m).isWord("AS"))
                as = m;
        }
        if (as < 0)
            throw DbError(ora(905, QStringLiteral("missing keyword")));
        const Tokens value = t.mid(open + 1, as - open - 1);
        const Tokens type = slice(t, as + 1, close);
        if (type.isEmpty() || type.first().type != Token::Word)
            throw DbError(ora(902, QStringLiteral("invalid datatype")));
        // The type's sizes: (n), (p, s), (n CHAR) or (n BYTE).
        QVector<int> sizes;
        if (type.size() > 1) {
            if (!type.at(1).isOp("(") || !type.last().isOp(")"))
                throw unsupported(QStringLiteral("CAST AS %1").arg(joinTokens(type)));
            for (int m = 2; m < type.size() - 1; ++m) {
                const Token &x = type.at(m);
                if (x.type == Token::Number)
                    sizes << x.text.toInt();
                else if (!x.isOp(",") && !x.isWord("CHAR") && !x.isWord("BYTE"))
                    throw unsupported(QStringLiteral("CAST AS %1").arg(joinTokens(type)));
            }
        }
        const ColumnClass c = exprClass(solid(value), catalog);
        const QString name = type.first().text.toUpper();
        Tokens repl;
        auto call = [&](const QString &fn, const Tokens &arg, const QVector<int> &extra) {
            repl << word(fn) << op(QStringLiteral("(")) << arg;
            for (int x : extra)
                repl << op(QStringLiteral(",")) << Token{Token::Number, QString::number(x)};
            repl << op(QStringLiteral(")"));
        };
        if (name == QLatin1String("NUMBER") || name == QLatin1String("NUMERIC") || name == QLatin1String("DECIMAL")
            || name == QLatin1String("INTEGER") || name == QLatin1String("INT") || name == QLatin1String("SMALLINT")
            || name == QLatin1String("FLOAT")) {
            if (c == ColumnClass::Date)
                throw inconsistentTypes(ColumnClass::Number, c);
            const bool integer = name.startsWith(QLatin1String("INT")) || name == QLatin1String("SMALLINT");
            // -1 means not limited. NUMBER gives -1 and -1, NUMBER(10) gives 10 and 0, NUMBER(10,
            // 2) gives 10 and 2, and INTEGER gives 38 and 0.
            const int precision = integer ? 38 : name == QLatin1String("FLOAT") ? -1 : sizes.value(0, -1);
            const int scale = integer ? 0 : name == QLatin1String("FLOAT") || precision < 0 ? -1 : sizes.value(1, 0);
            call(QStringLiteral("KV_CAST_NUMBER"), value, {precision, scale});
        } else if (name == QLatin1String("VARCHAR2") || name == QLatin1String("VARCHAR")
                   || name == QLatin1String("NVARCHAR2")) {
            if (sizes.size() != 1)
                throw DbError(ora(906, QStringLiteral("missing left parenthesis")));
            Tokens arg = value;
            // A date is written out in the session's format before it is cut, so the length
            // applies to the text Oracle would show.
            if (c == ColumnClass::Date)
                arg = Tokens{word(QStringLiteral("KV_TO_CHAR_DATE")), op(QStringLiteral("("))} + value
                      + Tokens{op(QStringLiteral(")"))};
            call(QStringLiteral("KV_CAST_TEXT"), arg, {sizes.first()});
        } else if (name == QLatin1String("DATE") && sizes.isEmpty()) {
            if (c == ColumnClass::Number)
                throw inconsistentTypes(ColumnClass::Date, c);
            // Nothing to convert, but the parentheses stay so that the value remains one operand
            // in what surrounds it.
            if (c == ColumnClass::Date)
                repl << op(QStringLiteral("(")) << value << op(QStringLiteral(")"));
            else
                call(QStringLiteral("KV_TEXT_TO_DATE"), value, {});
        } else {
            // Fixed-length CHAR would need Oracle's blank-padded comparisons, which the stand-in does not carry.
            throw unsupported(QStringLiteral("CAST AS %1").arg(joinTokens(type)));
        }
        t = t.mid(0, k) + repl + t.mid(close + 1);
    }
    return t;
}

// The queries a set operator (UNION, INTERSECT, MINUS) joins give the same type in each column (ORA-01790).
void checkSetOperations(const Tokens &t, const StatementCatalog &catalog)
{
    // The first SELECT of each open parenthesis (the statement's own at the bottom).
    QVector<int> firstSelect{-1};
    // Each later query is compared with the first of its level, so three joined queries are all
    // measured by the same one. An item of unknown type agrees with everything.
    for (int k = 0; k < t.size(); ++k) {
        const Token &x = t.at(k);
        if (x.isOp("(")) {
            firstSelect.push_back(-1);
        } else if (x.isOp(")")) {
            if (firstSelect.size() > 1)
                firstSelect.pop_back();
        } else if (x.isWord("SELECT")) {
            if (firstSelect.last() < 0)
                firstSelect.last() = k;
        } else if ((x.isWord("UNION") || x.isWord("INTERSECT") || x.isWord("MINUS")) && firstSelect.last() >= 0) {
            int next = nextSolid(t, k);
            if (next >= 0 && t.at(next).isWord("ALL"))
                next = nextSolid(t, next);
            if (next < 0 || !t.at(next).isWord("SELECT"))
                continue;
            // Both lists run on to the end of the statement. That does no harm, because
            // selectItems stops at the FROM of the query it starts with.
            const Tokens a = t.mid(firstSelect.last()), b = t.mid(next);
            const QVector<SelectItem> ia = selectItems(a), ib = selectItems(b);
            // Goes as far as the shorter list; a different number of columns is not reported here.
            for (int i = 0; i < ia.size() && i < ib.size(); ++i) {
                const ColumnClass ca = exprClass(slice(a, ia.at(i).from, ia.at(i).exprEnd), catalog);
                const ColumnClass cb = exprClass(slice(b, ib.at(i).from, ib.at(i).exprEnd), catalog);
                if (ca != ColumnClass::None && cb != ColumnClass::None && ca != cb)
                    throw DbError(ora(1790, QStringLiteral("expression must have same datatype as corresponding "
                                                           "expression")));
            }
        }
    }
}

// Oracle converts where types meet. A text (a literal, a bind, a text column or expression, a subquery's column)
// compared with a NUMBER, or computed with one, is read with the session's numeric characters (TO_NUMBER:
// ORA-01722 when it is no number); compared with a DATE, in the session's date format. IN and BETWEEN convert as =
// does. A NUMBER or a DATE used as text (LIKE, ||, the text functions) is written as TO_CHAR writes it, with the
// session's characters and date format. A NUMBER compared with a DATE is ORA-00932.
Tokens passConversions(Tokens t, const StatementCatalog &catalog)
{
    checkSetOperations(t, catalog);
    QVector<Insertion> wraps;
    QSet<int> wrapped; // first tokens of the operands wrapped already
    auto wrap = [&](int from, int to, const QString &fn) {
        // Keyed by the first token, so an operand gets one conversion and the first request wins.
        // B in A = B AND B = C could be asked for twice only through its own separate tokens.
        if (from < 0 || to < from || wrapped.contains(from))
            return;
        wrapped.insert(from);
        // Nothing is changed during the walk. The wraps are gathered as insertions and made at the
        // end, so positions and types refer to the same list throughout.
        wraps.push_back({from, {word(fn), op(QStringLiteral("("))}});
        wraps.push_back({to + 1, {op(QStringLiteral(")"))}});
    };
    auto classOf = [&](int from, int to) { return exprClass(slice(t, from, to + 1), catalog); };
    auto tighter = [](const Token &x) { return isArithmeticOp(x) || x.isOp("||"); };
    // The operand ending before token k, or starting after it, when nothing binds tighter beside it.
    auto operandBefore = [&](int k, int &from, int &to) {
        // Answers false when arithmetic or || stands beside the operand. In A + B = '1' the side
        // is more than one primary, and wrapping B alone would change the meaning.
        to = prevSolid(t, k);
        if (to < 0 || (t.at(to).type == Token::Op && !t.at(to).isOp(")")))
            return false;
        from = primaryStart(t, to);
        const int p = from >= 0 ? prevSolid(t, from) : -1;
        return from >= 0 && (p < 0 || !tighter(t.at(p)));
    };
    auto operandAfter = [&](int k, int &from, int &to) {
        // A minus is accepted as the start, because primaryEnd takes a sign along with its
        // operand.
        from = nextSolid(t, k);
        if (from < 0 || (t.at(from).type == Token::Op && !t.at(from).isOp("(") && !t.at(from).isOp("-")))
            return false;
        to = primaryEnd(t, from);
        const int n = to >= 0 ? nextSolid(t, to) : -1;
        return to >= from && (n < 0 || !tighter(t.at(n)));
    };
    // The operand [from, to] of type c made the type `target` where Oracle converts it.
    auto convert = [&](ColumnClass target, int from, int to, ColumnClass c) {
        // A bare bind counts as text although its class is None, since its value may be one. Other
        // expressions of unknown type stay untouched.
        const bool text = c == ColumnClass::Text || (from == to && t.at(from).type == Token::Param);
        if (!text)
            return;
        if (target == ColumnClass::Number)
            wrap(from, to, QStringLiteral("TO_NUMBER"));
        else if (target == ColumnClass::Date)
            wrap(from, to, QStringLiteral("KV_TEXT_TO_DATE"));
    };
    auto meet = [&](int ls, int le, ColumnClass cl, int rs, int re, ColumnClass cr) {
        // With VALOR a number, VALOR = '1,5' leaves as VALOR = TO_NUMBER('1,5'). Both directions
        // are tried, and at most one applies, because a side converts only when it is text or a
        // bind and the other is a number or date.
        if ((cl == ColumnClass::Number && cr == ColumnClass::Date)
            || (cl == ColumnClass::Date && cr == ColumnClass::Number))
            throw inconsistentTypes(cl, cr);
        convert(cl, rs, re, cr);
        convert(cr, ls, le, cl);
    };
    // Used as text.
    auto asText = [&](int from, int to, ColumnClass c) {
        if (c == ColumnClass::Number)
            wrap(from, to, QStringLiteral("TO_CHAR"));
        else if (c == ColumnClass::Date)
            wrap(from, to, QStringLiteral("KV_TO_CHAR_DATE"));
    };
    // Which arguments of the text functions are texts.
    static const QHash<QString, QVector<int>> textArgs = {
        {QStringLiteral("LENGTH"), {0}},          {QStringLiteral("SUBSTR"), {0}},
        {QStringLiteral("UPPER"), {0}},           {QStringLiteral("LOWER"), {0}},
        {QStringLiteral("INITCAP"), {0}},         {QStringLiteral("TRIM"), {0}},
        {QStringLiteral("LTRIM"), {0, 1}},        {QStringLiteral("RTRIM"), {0, 1}},
        {QStringLiteral("LPAD"), {0, 2}},         {QStringLiteral("RPAD"), {0, 2}},
        {QStringLiteral("INSTR"), {0, 1}},        {QStringLiteral("REPLACE"), {0, 1, 2}},
        {QStringLiteral("TRANSLATE"), {0, 1, 2}}, {QStringLiteral("CONCAT"), {0, 1}}};
    // An UPDATE's SET assigns: only its values convert, to their columns' types.
    const int first = nextSolid(t, -1);
    const bool update = first >= 0 && t.at(first).isWord("UPDATE");
    bool inSet = false;
    int depth = 0;
    for (int k = 0; k < t.size(); ++k) {
        const Token &x = t.at(k);
        if (x.isOp("("))
            ++depth;
        else if (x.isOp(")"))
            --depth;
        else if (update && depth == 0 && x.isWord("SET"))
            inSet = true;
        else if (depth == 0 && x.isWord("WHERE"))
            inSet = false;
        int ls = -1, le = -1, rs = -1, re = -1;
        if (x.type == Token::String && x.text != QLatin1String("''")) {
            // Beside + - * /: a number ('1,5' + 1 with the session's decimal comma).
            const int p = prevSolid(t, k), n = nextSolid(t, k);
            if ((p >= 0 && isArithmeticOp(t.at(p))) || (n >= 0 && isArithmeticOp(t.at(n))))
                wrap(k, k, QStringLiteral("TO_NUMBER"));
        } else if (isComparison(x)) {
            // The right side is settled first because an assignment in SET needs it as well, while
            // the left side of an assignment is a target and must not be wrapped.
            if (!operandAfter(k, rs, re))
                continue;
            if (inSet && depth == 0) {
                const int c = prevSolid(t, k);
                if (c >= 0 && (t.at(c).type == Token::Word || t.at(c).type == Token::QuotedIdent)) {
                    const ColumnClass target = classOfColumn(unquote(t.at(c)), catalog);
                    const ColumnClass value = classOf(rs, re);
                    if ((target == ColumnClass::Number && value == ColumnClass::Date)
                        || (target == ColumnClass::Date && value == ColumnClass::Number))
                        throw inconsistentTypes(target, value);
                    convert(target, rs, re, value);
                }
                continue;
            }
            if (operandBefore(k, ls, le))
                meet(ls, le, classOf(ls, le), rs, re, classOf(rs, re));
        } else if (x.isWord("IN") || x.isWord("BETWEEN") || x.isWord("LIKE")) {
            const int p = prevSolid(t, k);
            // In A NOT IN (...) the operand ends before NOT, so the search starts from there.
            if (!operandBefore(p >= 0 && t.at(p).isWord("NOT") ? p : k, ls, le))
                continue;
            const ColumnClass cl = classOf(ls, le);
            if (x.isWord("LIKE")) {
                asText(ls, le, cl);
                if (operandAfter(k, rs, re))
                    asText(rs, re, classOf(rs, re));
                continue;
            }
            if (x.isWord("BETWEEN")) {
                // Finds the AND that belongs to this BETWEEN. CASE is counted as nesting, because
                // its conditions may contain an AND of their own.
                int andAt = -1;
                for (int m = k + 1, d = 0; m < t.size() && andAt < 0; ++m) {
                    if (t.at(m).isOp("(") || t.at(m).isWord("CASE"))
                        ++d;
                    else if (t.at(m).isOp(")") || t.at(m).isWord("END"))
                        --d;
                    else if (d == 0 && t.at(m).isWord("AND"))
                        andAt = m;
                }
                const int as = nextSolid(t, k), ae = andAt >= 0 ? prevSolid(t, andAt) : -1;
                if (as < 0 || ae < as || !operandAfter(andAt, rs, re))
                    continue;
                const ColumnClass ca = classOf(as, ae), cb = classOf(rs, re);
                // The tested value meets both bounds. If both ask for it to be converted it is
                // still wrapped once.
                meet(ls, le, cl, as, ae, ca);
                meet(ls, le, cl, rs, re, cb);
                continue;
            }
            const int open = nextSolid(t, k);
            if (open < 0 || !t.at(open).isOp("("))
                continue;
            const int close = matchParen(t, open);
            const int inner = nextSolid(t, open);
            if (close < 0 || inner < 0)
                continue;
            if (t.at(inner).isWord("SELECT")) {
                // The subquery's first column.
                const Tokens sub = t.mid(open + 1, close - open - 1);
                const QVector<SelectItem> items = selectItems(sub);
                if (items.size() != 1)
                    continue;
                // The item's positions count from the token after the parenthesis, and nextSolid
                // looks behind the index given. With open at 10 and an item from 2, the search
                // starts at 13, which is 11 + 2.
                const int from = nextSolid(t, open + items.first().from);
                const int to = prevSolid(t, open + 1 + items.first().exprEnd);
                if (from >= 0 && to >= from)
                    meet(ls, le, cl, from, to, classOf(from, to));
                continue;
            }
            // Every element of the list meets the left side separately, so in ID IN ('1', 2) with
            // ID a number just '1' is wrapped.
            for (const auto &a : splitArgs(t, open, close)) {
                const int from = nextSolid(t, a.first - 1), to = prevSolid(t, a.second);
                if (from >= 0 && to >= from)
                    meet(ls, le, cl, from, to, classOf(from, to));
            }
        } else if (x.isOp("||")) {
            const int to = prevSolid(t, k), from = nextSolid(t, k);
            if (to >= 0 && (t.at(to).type != Token::Op || t.at(to).isOp(")"))) {
                const int start = primaryStart(t, to);
                // Dates are written out here while the operand still can be recognised as one;
                // passConcat later replaces the operator itself.
                if (classOf(start, to) == ColumnClass::Date)
                    asText(start, to, ColumnClass::Date);
            }
            if (from >= 0 && (t.at(from).type != Token::Op || t.at(from).isOp("("))) {
                const int end = primaryEnd(t, from);
                if (end >= from && classOf(from, end) == ColumnClass::Date)
                    asText(from, end, ColumnClass::Date);
            }
        } else if (isArithmeticOp(x)) {
            // A DATE takes only a number added or subtracted; two DATEs only subtract.
            const int to = prevSolid(t, k), from = nextSolid(t, k);
            if (to < 0 || from < 0 || (t.at(to).type == Token::Op && !t.at(to).isOp(")"))
                || (t.at(from).type == Token::Op && !t.at(from).isOp("(")))
                continue;
            const int end = primaryEnd(t, from);
            if (end < from)
                continue;
            // The two primaries beside the operator are judged. A date minus a date and a date
            // plus or minus a number go through without an error.
            const ColumnClass cl = classOf(primaryStart(t, to), to), cr = classOf(from, end);
            if (x.isOp("+") && cl == ColumnClass::Date && cr == ColumnClass::Date)
                throw DbError(ora(975, QStringLiteral("date + date not allowed")));
            if ((x.isOp("*") || x.isOp("/")) && (cl == ColumnClass::Date || cr == ColumnClass::Date))
                throw inconsistentTypes(ColumnClass::Number, ColumnClass::Date);
        } else if (x.isWord("CASE")) {
            // Every result of a CASE has one type.
            ColumnClass first = ColumnClass::None;
            // Results of unknown type are passed over, and the first known one sets what the
            // others must match.
            for (const auto &b : caseBranches(t, k)) {
                const int from = nextSolid(t, b.first - 1), to = prevSolid(t, b.second);
                const ColumnClass c = from >= 0 && to >= from ? classOf(from, to) : ColumnClass::None;
                if (first == ColumnClass::None)
                    first = c;
                else if (c != ColumnClass::None && c != first)
                    throw inconsistentTypes(first, c);
            }
        } else if (x.type == Token::Word) {
            int open = -1, close = -1;
            const QString fn = x.text.toUpper();
            if (fn == QLatin1String("DECODE")) {
                // A DECODE whose first result is NULL answers text.
                if (!callAt(t, k, open, close))
                    continue;
                const auto args = splitArgs(t, open, close);
                if (args.size() < 3)
                    continue;
                const Tokens result = slice(t, args.at(2).first, args.at(2).second);
                if (result.size() != 1 || !result.first().isWord("NULL"))
                    continue;
                // Looks for the type of the other results to choose how to write them. DECODE(A,
                // 1, NULL, 2, SYSDATE) has a date at index 4, so the whole call goes into
                // KV_TO_CHAR_DATE; with numbers or nothing known it goes into TO_CHAR.
                ColumnClass others = ColumnClass::None;
                for (int i = 4; i < args.size() && others == ColumnClass::None; i += 2)
                    others = classOf(nextSolid(t, args.at(i).first - 1), prevSolid(t, args.at(i).second));
                if (args.size() > 4 && args.size() % 2 == 0 && others == ColumnClass::None)
                    others = classOf(nextSolid(t, args.last().first - 1), prevSolid(t, args.last().second));
                wrap(k, close,
                     others == ColumnClass::Date ? QStringLiteral("KV_TO_CHAR_DATE") : QStringLiteral("TO_CHAR"));
                continue;
            }
            if (fn == QLatin1String("NVL") || fn == QLatin1String("NVL2") || fn == QLatin1String("COALESCE")
                || fn == QLatin1String("TO_CHAR")) {
                if (!callAt(t, k, open, close))
                    continue;
                // Three lists side by side, one entry for each argument. An empty argument gets
                // the class None and so takes no part.
                QVector<int> from, to;
                QVector<ColumnClass> classes;
                for (const auto &a : splitArgs(t, open, close)) {
                    from << nextSolid(t, a.first - 1);
                    to << prevSolid(t, a.second);
                    classes << (from.last() >= 0 && to.last() >= from.last() ? classOf(from.last(), to.last())
                                                                             : ColumnClass::None);
                }
                if (fn == QLatin1String("TO_CHAR")) {
                    // A number's format has no date elements.
                    if (classes.size() == 2 && classes.first() == ColumnClass::Number && from.at(1) == to.at(1)
                        && t.at(from.at(1)).type == Token::String && isDateFormat(t.at(from.at(1)).text))
                        throw DbError(ora(1481, QStringLiteral("invalid number format model")));
                    continue;
                }
                // NVL converts its second argument to the first's type, NVL2 its third to the second's; a NUMBER
                // and a DATE do not convert, and COALESCE converts nothing.
                const int target = fn == QLatin1String("NVL2") ? 1 : 0;
                for (int i = target + 1; i < classes.size(); ++i) {
                    const ColumnClass want = classes.at(target), got = classes.at(i);
                    // A bind has no known class, so it is neither converted nor refused here.
                    if (want == ColumnClass::None || got == ColumnClass::None || want == got)
                        continue;
                    if (fn == QLatin1String("COALESCE") || (want != ColumnClass::Text && got != ColumnClass::Text))
                        throw inconsistentTypes(want, got);
                    if (want == ColumnClass::Text)
                        asText(from.at(i), to.at(i), got);
                    else
                        convert(want, from.at(i), to.at(i), got);
                }
                continue;
            }
            const auto args = textArgs.constFind(fn);
            if (args == textArgs.constEnd() || !callAt(t, k, open, close))
                continue;
            const auto spans = splitArgs(t, open, close);
            // Just dates are written out for these arguments. Argument positions the call does not
            // have are skipped, as with LTRIM given a single argument.
            for (int i : *args) {
                if (i >= spans.size())
                    continue;
                const int from = nextSolid(t, spans.at(i).first - 1), to = prevSolid(t, spans.at(i).second);
                if (from >= 0 && to >= from && classOf(from, to) == ColumnClass::Date)
                    asText(from, to, ColumnClass::Date);
            }
        }
    }
    if (wraps.isEmpty())
        return t;
    // By place; at one place the closing parentheses before the opening ones.
    std::stable_sort(wraps.begin(), wraps.end(), [](const Insertion &a, const Insertion &b) {
        // The two kinds differ in length: a closing insertion is one token, an opening one is a
        // name and a parenthesis. Where one operand ends as another begins, the first must be
        // closed before the next is opened.
        const bool ca = a.tokens.size() == 1, cb = b.tokens.size() == 1;
        return a.at != b.at ? a.at < b.at : ca && !cb;
    });
    return withInsertions(std::move(t), wraps);
}

// A text written to a NUMBER column converts with the session's decimal character ('abc' is ORA-01722): a text
// literal or a bind given to such a column in INSERT ... (columns) VALUES (...) or UPDATE ... SET is TO_NUMBER'd.
Tokens passNumberTargets(Tokens t, const Catalog &catalog)
{
    // The first four solid tokens (a statement of fewer is neither).
    int firstAt[4];
    // Also makes sure that the nextSolid calls below find a table name, since a shorter list has
    // been returned unchanged.
    for (int i = 0, at = -1; i < 4; ++i) {
        at = nextSolid(t, at);
        if (at < 0)
            return t;
        firstAt[i] = at;
    }
    const bool insert = t.at(firstAt[0]).isWord("INSERT") && t.at(firstAt[1]).isWord("INTO");
    const bool update = t.at(firstAt[0]).isWord("UPDATE");
    if (!insert && !update)
        return t;
    // The second solid token is the table of an UPDATE; for an INSERT it is INTO, and the table
    // comes one further.
    int k = nextSolid(t, nextSolid(t, -1));
    if (insert)
        k = nextSolid(t, k);
    if (k < 0)
        return t;
    const QString table = unquote(t.at(k));
    QVector<int> targets; // token indices of values to convert
    auto isValue = [&](int v) { return v >= 0 && (t.at(v).type == Token::String || t.at(v).type == Token::Param); };
    auto numberColumn = [&](const Token &c) { return catalog.columnClass(table, unquote(c)) == ColumnClass::Number; };
    if (insert) {
        // INSERT INTO table VALUES (...) / SELECT ... gives every column in the table's order.
        int open = nextSolid(t, k);
        // Without a column list open is set to the table's own index as a mark. close gets the
        // same value, so the search for VALUES or SELECT starts right after the table in both
        // forms.
        const bool allColumns = open >= 0 && (t.at(open).isWord("VALUES") || t.at(open).isWord("SELECT"));
        if (allColumns)
            open = k;
        else if (open < 0 || !t.at(open).isOp("("))
            return t;
        const int close = allColumns ? k : matchParen(t, open);
        const int values = close >= 0 ? nextSolid(t, close) : -1;
        const bool select = values >= 0 && t.at(values).isWord("SELECT");
        const int vOpen = values >= 0 && t.at(values).isWord("VALUES") ? nextSolid(t, values) : -1;
        if (!select && (vOpen < 0 || !t.at(vOpen).isOp("(")))
            return t;
        const int vClose = select ? -1 : matchParen(t, vOpen);
        if (!select && vClose < 0)
            return t;
        QStringList cols;
        if (open == k)
            cols = catalog.tableColumns(table);
        else
            for (const auto &c : splitArgs(t, open, close)) {
                const Tokens col = slice(t, c.first, c.second);
                // A column entry that is not a single name is kept as an empty string, so that
                // columns and values still pair up by position.
                cols << (col.size() == 1 ? unquote(col.first()) : QString());
            }
        QVector<QPair<int, int>> vals;
        if (select) {
            // The items of the query's (first) SELECT.
            for (const SelectItem &it : selectItems(t.mid(values)))
                vals.push_back({values + it.from, values + it.exprEnd});
        } else {
            vals = splitArgs(t, vOpen, vClose);
        }
        // Pairs columns and values up to the shorter list. A value of more than one token is an
        // expression and is left as it is.
        for (int c = 0; c < cols.size() && c < vals.size(); ++c) {
            const Tokens val = slice(t, vals.at(c).first, vals.at(c).second);
            if (!cols.at(c).isEmpty() && val.size() == 1
                && catalog.columnClass(table, cols.at(c)) == ColumnClass::Number)
                targets << nextSolid(t, vals.at(c).first - 1);
        }
    } else {
        int depth = 0;
        bool inSet = false;
        for (int i = k; i < t.size(); ++i) {
            const Token &x = t.at(i);
            if (x.isOp("("))
                ++depth;
            else if (x.isOp(")"))
                --depth;
            else if (depth == 0 && x.isWord("SET"))
                inSet = true;
            else if (depth == 0 && x.isWord("WHERE"))
                break;
            else if (inSet && depth == 0 && x.isOp("=")) {
                // The value must be the whole right side, hence the test of what follows it.
                // Values passConversions has already wrapped begin with a function name and are
                // not taken again.
                const int c = prevSolid(t, i), v = nextSolid(t, i);
                const int after = v >= 0 ? nextSolid(t, v) : -1;
                if (c >= 0 && isValue(v)
                    && (after < 0 || t.at(after).isOp(",") || t.at(after).isWord("WHERE") || t.at(after).isOp(";"))
                    && numberColumn(t.at(c)))
                    targets << v;
            }
        }
    }
    // From the last to the first, so that the tokens added for one value do not move those still
    // waiting.
    for (int n = int(targets.size()) - 1; n >= 0; --n) {
        const int v = targets.at(n);
        // INSERT notes any single token, so columns and plain numbers are sorted out here.
        if (!isValue(v))
            continue;
        const Token value = t.at(v);
        t.remove(v);
        // All go in at the same index, which is why the order is backwards: the parenthesis that
        // closes comes first, and TO_NUMBER, put in last, stands in front.
        t.insert(v, op(QStringLiteral(")")));
        t.insert(v, value);
        t.insert(v, op(QStringLiteral("(")));
        t.insert(v, word(QStringLiteral("TO_NUMBER")));
    }
    return t;
}
} // namespace

Rewritten rewrite(const QString &oracleSql, const Catalog &catalog)
{
    return rewrite(tokenize(oracleSql), catalog);
}

Rewritten rewrite(const Tokens &original, const Catalog &baseCatalog)
{
    // Stands before the passes because several of their helpers call themselves once for each
    // level of nesting.
    checkNesting(original);
    // A text literal of SQL holds at most 4000 bytes.
    for (const Token &tok : original)
        if (tok.type == Token::String && tok.text.size() > 1002
            && tok.text.mid(1, tok.text.size() - 2).replace(QLatin1String("''"), QLatin1String("'")).toUtf8().size()
                   > 4000)
            throw DbError(ora(1704, QStringLiteral("string literal too long")));
    // Oracle's headings of the select items without alias.
    const QVector<SelectItem> origItems = selectItems(original);
    // Strict here, so an unknown function fails as it would in Oracle instead of with SQLite's
    // message.
    Tokens t = passNames(original, baseCatalog, true);
    t = passListagg(std::move(t));
    // After passListagg, so that LISTAGG counts as an aggregate under its new name.
    checkGrouping(t);
    // Takes the tokens after the name pass, where the tables can be recognised. Later passes add
    // no tables, so it stays valid for the rest of the statement.
    StatementCatalog catalog(baseCatalog, t);
    t = passCast(std::move(t), catalog);
    // Follows passCast, so that a subquery item CAST to DATE is already in a form isDateExpr
    // knows.
    catalog.learnSubqueries(t);
    t = passRownum(std::move(t));
    // Has to see || as an operator, so it runs before passConcat turns the chains into calls.
    t = passConversions(std::move(t), catalog);
    t = passDateFunctions(std::move(t), catalog);
    t = passConcat(std::move(t));
    t = passWideCalls(std::move(t));
    t = passNullOrder(std::move(t));
    Rewritten r;
    // The passes have moved the tokens, so the items are read again. They are matched with the
    // original ones by number, and if the counts differ neither types nor headings are recorded.
    const QVector<SelectItem> items = selectItems(t);
    if (!items.isEmpty() && items.size() == origItems.size()) {
        // Oracle's heading of each item without alias that is not a plain column: before which token it goes.
        QVector<Insertion> headings;
        int headingAt = 0; // where the last heading goes: the blanks before it are not the next item's
        for (int k = 0; k < items.size(); ++k) {
            const SelectItem &it = items.at(k);
            const Tokens expr = slice(t, it.from, it.exprEnd);
            const QVector<bool> dates = itemDates(t, items, expr, catalog);
            // One entry for each result column, and a star may bring many. When the width is
            // unknown a single false stands for the item.
            r.dateColumns += dates.isEmpty() ? QVector<bool>{false} : dates;
            // TRUNC(:D) / ROUND(:D): a date when the bind is one.
            const bool bindCall = expr.size() == 4 && (expr.at(0).isWord("TRUNC") || expr.at(0).isWord("ROUND"))
                                  && expr.at(1).isOp("(") && expr.at(2).type == Token::Param && expr.at(3).isOp(")");
            // Keeps the bind's name without its leading colon, or an empty string when the item
            // has no such form.
            r.dateBinds.push_back(bindCall ? expr.at(2).text.mid(1) : QString());
            // A star has added several types but one name so far. Filling up keeps both lists the
            // same length, so that one index serves both.
            while (r.dateBinds.size() < r.dateColumns.size())
                r.dateBinds.push_back(QString());
            if (!it.hasAlias && !it.plainColumn) {
                const SelectItem &o = origItems.at(k);
                // After the item's last solid token.
                int e = it.to;
                while (e > headingAt && t.at(e - 1).isBlank())
                    --e;
                // Taken from the original tokens, because t already holds the translated calls.
                // For select nvl(a, 0) from t the item gets AS "NVL(A,0)".
                headings.push_back(
                    {e, {space(), word(QStringLiteral("AS")), space(), quoted(oracleHeading(original, o.from, o.to))}});
                headingAt = e;
            }
        }
        t = withInsertions(std::move(t), headings);
    }
    // After the select items' types and headings are read from the operators.
    t = passArithmetic(std::move(t));
    // Needs the arithmetic as calls: in A + 1 = :B the operand before the equals sign would
    // otherwise be just 1, whereas KV_ADD(A, 1) is found as a whole.
    t = passComparisons(std::move(t), catalog);
    t = passNumberTargets(std::move(t), catalog);
    // A trailing ";" is not part of a statement.
    int end = int(t.size());
    // Takes off blanks and semicolons in whatever order they end the statement.
    while (end > 0 && (t.at(end - 1).isBlank() || t.at(end - 1).isOp(";")))
        --end;
    r.sql = joinTokens(t, 0, end);
    return r;
}

QString rewriteDdl(const QString &oracleSql, const Catalog &catalog)
{
    // Uses the name pass without the strict test and none of the passes for queries, so types,
    // headings and conversions play no part.
    const Tokens original = tokenize(oracleSql);
    checkNesting(original);
    Tokens t = passNames(original, catalog);
    // DEFAULT <expression> needs parentheses unless it is a literal.
    Tokens out;
    for (int k = 0; k < t.size(); ++k) {
        out << t.at(k);
        if (!t.at(k).isWord("DEFAULT"))
            continue;
        // The expression begins here. The blanks between DEFAULT and its value are not copied; one
        // space is written in their place.
        int s = nextSolid(t, k);
        if (s < 0)
            break;
        int depth = 0;
        // Starts on the first token of the value, so DEFAULT NULL keeps its NULL although that
        // word also ends an expression in the test below.
        int e = s;
        for (int m = s; m < t.size(); ++m) {
            const Token &x = t.at(m);
            if (x.isOp("("))
                ++depth;
            else if (x.isOp(")")) {
                // A closing parenthesis without a partner is that of the table's column list, and
                // so ends the expression too.
                if (depth == 0)
                    break;
                --depth;
            } else if (depth == 0
                       && (x.isOp(",") || x.isWord("NOT") || x.isWord("NULL") || x.isWord("CONSTRAINT")
                           || x.isWord("PRIMARY") || x.isWord("UNIQUE") || x.isWord("CHECK") || x.isWord("REFERENCES")))
                break;
            if (!x.isBlank())
                e = m;
        }
        const Tokens expr = slice(t, s, e + 1);
        const bool literal = expr.size() == 1
                             && (expr.first().type == Token::String || expr.first().type == Token::Number
                                 || expr.first().isWord("NULL"));
        // SQLite takes a signed number as a default without parentheses, so -1 is left bare
        // although it is two tokens.
        const bool negative = expr.size() == 2 && expr.first().isOp("-") && expr.last().type == Token::Number;
        out << space();
        // DEFAULT SYSDATE NOT NULL arrives as DEFAULT KV_SYSDATE() NOT NULL and leaves as DEFAULT
        // (KV_SYSDATE()) NOT NULL; the expression ended at NOT.
        if (!literal && !negative)
            out << op(QStringLiteral("("));
        out += t.mid(s, e + 1 - s);
        if (!literal && !negative)
            out << op(QStringLiteral(")"));
        // The value has been copied already, so the loop goes on behind it.
        k = e;
    }
    int end = int(out.size());
    while (end > 0 && (out.at(end - 1).isBlank() || out.at(end - 1).isOp(";")))
        --end;
    return joinTokens(out, 0, end);
}

} // namespace standin::erpdb
