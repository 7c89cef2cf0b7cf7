/*
 * Splits SQL text into tokens and offers the helpers for walking over them. tokenize keeps blanks
 * and comments as tokens and leaves quotes in the texts, so joining the full list gives the
 * statement back character for character. Other code can therefore change single tokens and
 * rebuild the rest unchanged, using nextSolid, prevSolid and matchParen to step over what does not
 * matter. checkNesting tests a finished token list for balance and depth, and solid makes a copy
 * without the blanks.
 */
#include "standin/erpdb/Lexer.h"

#include "standin/erpdb/DbError.h"

#include <QHash>

#include <array>

namespace standin::erpdb {

namespace {
bool isWordStart(QChar c)
{
    return c.isLetter() || c == QLatin1Char('_');
}
// Digits, $ and # may continue a word but not begin one. Parameter names use this test for their
// first character too, so :1 is a parameter.
bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$') || c == QLatin1Char('#');
}
} // namespace

Tokens tokenize(const QString &sql)
{
    Tokens out;
    const int n = sql.size();
    // About one token (a word or the blank after it) in four characters.
    out.reserve(n / 4 + 8);
    int i = 0;
    // A statement's texts repeat (its blanks, an alias after its column, a table's alias before each column): a
    // text met again not long before is that text again, not a copy. Less memory to touch for a long statement.
    std::array<QString, 256> recent;
    // The hash picks one of 256 slots, and a different text in the slot is simply replaced, so a
    // collision costs a copy and nothing else. The token shares the QString's data with the slot.
    auto push = [&](Token::Type type, int from, int to) {
        const QStringView text = QStringView(sql).mid(from, to - from);
        QString &seen = recent[qHash(text) & 255];
        if (seen != text)
            seen = text.toString();
        out.push_back(Token{type, seen});
    };
    while (i < n) {
        const QChar c = sql.at(i);
        const int start = i;
        if (c.isSpace()) {
            while (i < n && sql.at(i).isSpace())
                ++i;
            push(Token::Space, start, i);
        } else if (c == QLatin1Char('-') && i + 1 < n && sql.at(i + 1) == QLatin1Char('-')) {
            // The line break is not part of the comment; it becomes a Space token, so a rebuilt
            // statement still ends the comment there.
            while (i < n && sql.at(i) != QLatin1Char('\n'))
                ++i;
            push(Token::Comment, start, i);
        } else if (c == QLatin1Char('/') && i + 1 < n && sql.at(i + 1) == QLatin1Char('*')) {
            const int end = sql.indexOf(QLatin1String("*/"), i + 2);
            if (end < 0)
                throw DbError(ora(1742, QStringLiteral("comment not terminated properly")));
            i = end + 2;
            push(Token::Comment, start, i);
        } else if (c == QLatin1Char('\'')) {
            ++i;
            for (;;) {
                if (i >= n)
                    throw DbError(ora(1756, QStringLiteral("quoted string not properly terminated")));
                if (sql.at(i) == QLatin1Char('\'')) {
                    // Two quotes in a row stand for one inside the literal, so 'it''s' is a single
                    // token. Its text keeps the outer quotes and the doubling.
                    if (i + 1 < n && sql.at(i + 1) == QLatin1Char('\'')) {
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                ++i;
            }
            push(Token::String, start, i);
        } else if (c == QLatin1Char('"')) {
            const int end = sql.indexOf(QLatin1Char('"'), i + 1);
            if (end < 0)
                throw DbError(ora(1740, QStringLiteral("missing double quote in identifier")));
            i = end + 1;
            push(Token::QuotedIdent, start, i);
        } else if (c.isDigit() || (c == QLatin1Char('.') && i + 1 < n && sql.at(i + 1).isDigit())) {
            while (i < n && sql.at(i).isDigit())
                ++i;
            // A point followed by another is left alone, so '1..10' gives the number 1, the
            // operator .. and the number 10.
            if (i < n && sql.at(i) == QLatin1Char('.') && !(i + 1 < n && sql.at(i + 1) == QLatin1Char('.'))) {
                ++i;
                while (i < n && sql.at(i).isDigit())
                    ++i;
            }
            if (i < n && (sql.at(i) == QLatin1Char('e') || sql.at(i) == QLatin1Char('E'))) {
                int j = i + 1;
                if (j < n && (sql.at(j) == QLatin1Char('+') || sql.at(j) == QLatin1Char('-')))
                    ++j;
                // The e belongs to the number only when digits follow: '1e5' is one token, while
                // '1em' is the number 1 and the word em.
                if (j < n && sql.at(j).isDigit()) {
                    i = j;
                    while (i < n && sql.at(i).isDigit())
                        ++i;
                }
            }
            push(Token::Number, start, i);
        } else if (isWordStart(c)) {
            while (i < n && isWordChar(sql.at(i)))
                ++i;
            push(Token::Word, start, i);
        } else if (c == QLatin1Char(':') && i + 1 < n && isWordChar(sql.at(i + 1))) {
            ++i;
            while (i < n && isWordChar(sql.at(i)))
                ++i;
            push(Token::Param, start, i);
        } else {
            // Pairs are tried before single characters; otherwise <= would fall apart into < and
            // =.
            static const char *const two[] = {"||", "<=", ">=", "<>", "!=", "^=", ":=", "=>", ".."};
            if (i + 1 < n) {
                const QStringView pair = QStringView(sql).mid(i, 2);
                bool paired = false;
                for (const char *t : two)
                    paired = paired || pair == QLatin1String(t);
                if (paired) {
                    push(Token::Op, i, i + 2);
                    i += 2;
                    continue;
                }
            }
            // Any other character becomes an operator of its own, so the loop moves on whatever it
            // meets, and no character is lost or rejected here.
            push(Token::Op, i, i + 1);
            ++i;
        }
    }
    return out;
}

// to is exclusive, and a negative or too large value means the end of the list. The lengths are
// added up first so that the text is allocated once.
QString joinTokens(const Tokens &tokens, int from, int to)
{
    if (to < 0 || to > tokens.size())
        to = tokens.size();
    QString s;
    qsizetype size = 0;
    for (int i = from; i < to; ++i)
        size += tokens.at(i).text.size();
    if (size > 0)
        s.reserve(size);
    for (int i = from; i < to; ++i)
        s += tokens.at(i).text;
    return s;
}

// The search starts after i, so -1 finds the first solid token. In the same way prevSolid finds
// the last one when given the size of the list.
int nextSolid(const Tokens &t, int i)
{
    for (int j = i + 1; j < t.size(); ++j)
        if (!t.at(j).isBlank())
            return j;
    return -1;
}

int prevSolid(const Tokens &t, int i)
{
    for (int j = i - 1; j >= 0; --j)
        if (!t.at(j).isBlank())
            return j;
    return -1;
}

// open must be the index of a "(" token, which brings the depth to 1. Parentheses in literals and
// comments do not count, since they lie inside other tokens.
int matchParen(const Tokens &t, int open)
{
    int depth = 0;
    for (int j = open; j < t.size(); ++j) {
        if (t.at(j).isOp("("))
            ++depth;
        else if (t.at(j).isOp(")") && --depth == 0)
            return j;
    }
    return -1;
}

// One stack holds both kinds of level, and parens counts the parentheses on it. Its greatest size
// is the nesting depth, tested at each token so that a statement too deep stops early.
void checkNesting(const Tokens &t)
{
    int parens = 0, depth = 0;
    QVector<bool> isCase; // the open levels, true for CASE
    for (const Token &tok : t) {
        if (tok.type == Token::Op && tok.text == QLatin1String("(")) {
            ++parens;
            isCase.push_back(false);
        } else if (tok.type == Token::Op && tok.text == QLatin1String(")")) {
            if (parens == 0)
                throw DbError(ora(933, QStringLiteral("SQL command not properly ended: unmatched \")\"")));
            // In '(CASE WHEN a THEN 1)' the open CASE lies above the parenthesis and has to go
            // first. parens is above zero here, so the loop is sure to stop at a parenthesis.
            while (!isCase.isEmpty() && isCase.last())
                isCase.pop_back(); // a CASE left open inside parentheses is the parser's to report
            isCase.pop_back();
            --parens;
        } else if (tok.type == Token::Word && tok.text.compare(QLatin1String("CASE"), Qt::CaseInsensitive) == 0) {
            // END closes a level only when the innermost one is a CASE, so the END of a PL/SQL
            // block leaves the stack alone.
            isCase.push_back(true);
        } else if (tok.type == Token::Word && tok.text.compare(QLatin1String("END"), Qt::CaseInsensitive) == 0
                   && !isCase.isEmpty() && isCase.last()) {
            isCase.pop_back();
        }
        depth = qMax(depth, int(isCase.size()));
        if (depth > kMaxNesting)
            throw DbError(QStringLiteral("ERPDB: statement nested deeper than %1 levels").arg(kMaxNesting));
    }
    if (parens > 0)
        throw DbError(ora(907, QStringLiteral("missing right parenthesis")));
}

// Indexes into the result do not fit the original list once a blank has been dropped.
Tokens solid(const Tokens &t)
{
    Tokens out;
    out.reserve(t.size());
    for (const Token &tok : t)
        if (!tok.isBlank())
            out.push_back(tok);
    return out;
}

} // namespace standin::erpdb
