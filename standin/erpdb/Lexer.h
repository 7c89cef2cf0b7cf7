#pragma once
// Tokens of the Oracle SQL and PL/SQL text the stand-in understands.
#include <QString>
#include <QVector>

namespace standin::erpdb {

struct Token {
    enum Type { Space, Comment, Word, QuotedIdent, String, Number, Param, Op };
    Type type = Space;
    QString text;

    bool isWord(const char *upper) const
    {
        // Texts of other lengths never compare equal, not even ignoring case.
        const QLatin1String w(upper);
        return type == Word && text.size() == w.size() && text.compare(w, Qt::CaseInsensitive) == 0;
    }
    bool isOp(const char *op) const { return type == Op && text == QLatin1String(op); }
    bool isBlank() const { return type == Space || type == Comment; }
    QString upper() const { return text.toUpper(); }
};

} // namespace standin::erpdb

// A token moves as its bytes (a QString does): a growing list of them is moved,
// not copied one by one.
Q_DECLARE_TYPEINFO(standin::erpdb::Token, Q_RELOCATABLE_TYPE);

namespace standin::erpdb {

using Tokens = QVector<Token>;

// Splits the text into tokens; throws DbError on an unterminated literal or comment.
Tokens tokenize(const QString &sql);
QString joinTokens(const Tokens &tokens, int from = 0, int to = -1);
// Index of the next / previous non-blank token, or -1.
int nextSolid(const Tokens &t, int i);
int prevSolid(const Tokens &t, int i);
// Index of the parenthesis that closes the one at `open`, or -1.
int matchParen(const Tokens &t, int open);
// Deepest nesting of parentheses and CASE ... END a statement may have
// (SQLite's own parser stops not far beyond).
inline constexpr int kMaxNesting = 50;
// Throws DbError on an unbalanced parenthesis (ORA-00907 / ORA-00933) or a
// nesting deeper than kMaxNesting, so that the passes over a statement stay bounded.
void checkNesting(const Tokens &t);
// The tokens without blanks and comments.
Tokens solid(const Tokens &t);

} // namespace standin::erpdb
