/*
 * Runs one anonymous PL/SQL block on a SQLite-backed connection: the text is tokenized, Parser
 * turns it into a tree of Stmt nodes, and Runner walks that tree. Expressions stay as tokens until
 * they are needed, when Runner swaps variables for binds and has the connection execute them as
 * SQL, so SQL and PL/SQL share one evaluator. Errors travel as DbError, and handlers recognise
 * them by the ORA number at the start of the message. Runner keeps variables in a stack of scopes
 * and guards the work with a savepoint, which must be set before the block runs and released or
 * undone afterwards.
 */
#include "standin/erpdb/PlSql.h"

#include "standin/erpdb/Routines.h"

#include <QElapsedTimer>

#include <sqlite3.h>
#include <QSet>

#include <cmath>
#include <memory>

namespace standin::erpdb {

namespace {

DbError plsError(const QString &text)
{
    return DbError(QStringLiteral("PLS-00103: %1").arg(text));
}

// Declared ahead because a statement holds lists of statements: the shared_ptr lets Stmts be named
// while Stmt is still incomplete.
struct Stmt;
using Stmts = QVector<std::shared_ptr<Stmt>>;

// One WHEN ... THEN part. Several names joined by OR share the body, and a block tries its
// handlers in written order, so the first match wins.
struct Handler {
    QStringList names; // upper-case exception names
    Stmts body;
};

// One declared name of a block. The default values mean "no limit": a maxLength or precision of -1
// leaves an assigned value unchecked for size.
struct Decl {
    QString name;
    // Empty when there is no initial value; the variable then starts as NULL.
    Tokens init;
    int maxLength = -1;    // VARCHAR2(n) / CHAR(n)
    bool isNumber = false; // NUMBER, INTEGER ...: a text assigned converts or fails
    int precision = -1;    // NUMBER(p, s): rounded to s places, ORA-06502 beyond p digits
    int scale = 0;
    bool isException = false;
};

// An exception declared in a block, raised by name.
class UserException : public DbError {
public:
    explicit UserException(const QString &name)
        : DbError(ora(6510, QStringLiteral("PL/SQL: unhandled user-defined exception (%1)").arg(name))), name_(name)
    {}
    const QString &name() const { return name_; }

private:
    // Upper-case, like the names in Handler, because a block compares the two directly. The
    // message holds only the general ORA-06510 text, so the name has to travel separately.
    QString name_;
};

// One node of the parsed block. A single struct serves all kinds, so which fields are filled
// depends on kind; the others stay empty.
struct Stmt {
    enum Kind {
        Null,
        Commit,
        Rollback,
        If,
        ForQuery,
        ForRange,
        Block,
        Assign,
        AssignBind,
        Call,
        Sql,
        SelectInto,
        Raise,
        Return,
        While
    };
    Kind kind = Null;
    Tokens expr;                            // SQL text, assigned expression, loop query
    QString name;                           // target, loop variable, routine
    QVector<QPair<Tokens, Stmts>> branches; // IF: condition (empty for ELSE) and body
    Stmts body;
    // Bounds of a numeric FOR loop, kept as expressions and evaluated once when the loop starts.
    Tokens lo, hi;
    bool reverse = false;
    QVector<QPair<QString, Tokens>> args; // call arguments (name empty when positional)
    // Targets of SELECT INTO in select-list order. A bind keeps its leading colon and its case, a
    // variable is upper-case; the colon is what tells them apart at run time.
    QStringList into;
    QVector<Decl> decls;
    QVector<Handler> handlers;
};

// Recursive-descent parser over the token list. The methods share one convention: the index i is
// passed by reference and is left on the next token to be read, past blanks once a full statement
// has been consumed.
class Parser {
public:
    explicit Parser(const Tokens &all)
    {
        checkNesting(all);
        // With comments dropped here, the lookahead further on has only blanks to step over. The
        // list is not changed again, so references into it stay valid while parsing.
        for (const Token &t : all)
            if (t.type != Token::Comment)
                t_.push_back(t);
    }

    // Parses exactly one block. After its closing semicolon only the end of the text or the "/"
    // that SQL*Plus uses to run a block is accepted, so a second block is refused rather than
    // silently ignored.
    std::shared_ptr<Stmt> parseTop()
    {
        int i = skip(0);
        auto b = parseBlock(i);
        i = skip(i);
        if (i < t_.size() && !(t_.at(i).isOp("/")))
            throw plsError(QStringLiteral("text after the end of the block: %1").arg(joinTokens(t_, i).trimmed()));
        return b;
    }

private:
    int skip(int i) const
    {
        while (i < t_.size() && t_.at(i).isBlank())
            ++i;
        return i;
    }
    const Token &at(int i) const
    {
        // Reading past the end yields an empty blank token, which matches no word or operator.
        // Lookahead such as at(k + 1) therefore needs no bounds check, and a cut-off block ends in
        // a "found" error instead of an invalid access.
        static const Token end{Token::Space, QString()};
        return i < t_.size() ? t_.at(i) : end;
    }
    // Checks for the keyword and moves past it and the blanks that follow, so calls can be
    // chained, as in END, IF and ";".
    void expectWord(int &i, const char *w)
    {
        i = skip(i);
        if (!at(i).isWord(w))
            throw plsError(QStringLiteral("expected %1 but found \"%2\"").arg(QLatin1String(w), at(i).text));
        i = skip(i + 1);
    }
    void expectOp(int &i, const char *o)
    {
        i = skip(i);
        if (!at(i).isOp(o))
            throw plsError(QStringLiteral("expected \"%1\" but found \"%2\"").arg(QLatin1String(o), at(i).text));
        i = skip(i + 1);
    }
    // Tokens up to (not including) the first depth-0 token matching `stop`; i moves to that token.
    template <typename F> Tokens until(int &i, F stop)
    {
        // Only a stop token outside parentheses and CASE expressions counts. In IF CASE WHEN a
        // THEN 1 END = 1 THEN, the first THEN is at depth 1 and is passed over; the second, at
        // depth 0, ends the condition.
        int depth = 0;
        const int start = i;
        for (; i < t_.size(); ++i) {
            const Token &t = t_.at(i);
            // Tested before the depth is changed, so a closing parenthesis can itself be the stop
            // token, as it is for the query of a FOR loop.
            if (depth == 0 && stop(t))
                return t_.mid(start, i - start);
            // CASE opens a level that its END closes. An END at depth 0 belongs to a surrounding
            // block and must not push the depth below zero.
            if (t.isOp("(") || t.isWord("CASE"))
                ++depth;
            else if (t.isOp(")") || (t.isWord("END") && depth > 0))
                --depth;
        }
        throw plsError(QStringLiteral("unexpected end of the block"));
    }
    // Returns the tokens before the semicolon and consumes the semicolon itself, leaving i at the
    // start of the next statement.
    Tokens untilSemicolon(int &i)
    {
        Tokens e = until(i, [](const Token &t) { return t.isOp(";"); });
        i = skip(i + 1);
        return e;
    }

    // Reads [DECLARE ...] BEGIN ... [EXCEPTION ...] END [label]; for the outer block and nested
    // ones alike. Nested blocks come here through parseStatement, which counts the depth.
    std::shared_ptr<Stmt> parseBlock(int &i)
    {
        auto b = std::make_shared<Stmt>();
        b->kind = Stmt::Block;
        i = skip(i);
        if (at(i).isWord("DECLARE")) {
            i = skip(i + 1);
            while (i < t_.size() && !at(i).isWord("BEGIN")) {
                Decl d;
                d.name = at(i).text.toUpper();
                if (at(i).type != Token::Word)
                    throw plsError(QStringLiteral("declaration expected, found \"%1\"").arg(at(i).text));
                // Refused while parsing, so a block that uses one of these fails before any of its
                // statements has run. Both word orders are tested: CURSOR as the first word and
                // CURSOR after a name.
                if (at(skip(i + 1)).isWord("CURSOR") || d.name == QLatin1String("CURSOR")
                    || d.name == QLatin1String("TYPE") || d.name == QLatin1String("PROCEDURE")
                    || d.name == QLatin1String("FUNCTION"))
                    throw DbError(QStringLiteral("ERPDB: unsupported PL/SQL construct: %1 declarations").arg(d.name));
                ++i;
                Tokens rest = untilSemicolon(i);
                // type [NOT NULL] [:= expr | DEFAULT expr]
                for (int k = 0; k < rest.size(); ++k)
                    if (rest.at(k).isOp(":=") || rest.at(k).isWord("DEFAULT")) {
                        // Everything after the operator is the initial value. Stopping at the
                        // first match keeps a later := or DEFAULT inside that expression.
                        d.init = rest.mid(k + 1);
                        break;
                    }
                // Without blanks the type can be read by position. The initial value is still in
                // this list, but the checks below look only at the front.
                const Tokens type = solid(rest);
                d.isException = !type.isEmpty() && type.first().isWord("EXCEPTION");
                // VARCHAR2(30) gives the four tokens VARCHAR2, (, 30 and ), so the length is at
                // index 2. Without a length, maxLength stays -1 and text is stored unchecked.
                if (type.size() >= 4
                    && (type.first().isWord("VARCHAR2") || type.first().isWord("VARCHAR")
                        || type.first().isWord("CHAR"))
                    && type.at(1).isOp("(") && type.at(2).type == Token::Number)
                    d.maxLength = type.at(2).text.toInt();
                static const QStringList numberTypes = {
                    QStringLiteral("NUMBER"),      QStringLiteral("INTEGER"),        QStringLiteral("INT"),
                    QStringLiteral("PLS_INTEGER"), QStringLiteral("BINARY_INTEGER"), QStringLiteral("NUMERIC"),
                    QStringLiteral("DECIMAL"),     QStringLiteral("FLOAT"),          QStringLiteral("SIMPLE_INTEGER")};
                d.isNumber = !type.isEmpty() && type.first().type == Token::Word
                             && numberTypes.contains(type.first().text.toUpper());
                // NUMBER(5,2) gives six tokens, hence precision 5 and scale 2. NUMBER(5) has four,
                // so the scale stays 0 and values are rounded to whole numbers; a plain NUMBER
                // keeps precision -1 and is not rounded.
                if (d.isNumber && type.size() >= 4 && type.at(1).isOp("(") && type.at(2).type == Token::Number) {
                    d.precision = type.at(2).text.toInt();
                    if (type.size() >= 6 && type.at(3).isOp(",") && type.at(4).type == Token::Number)
                        d.scale = type.at(4).text.toInt();
                }
                b->decls.push_back(d);
            }
        }
        expectWord(i, "BEGIN");
        // EXCEPTION ends the body just as END does; which of the two it was is decided by looking
        // at the token left at i.
        b->body = parseStatements(i, {QStringLiteral("END"), QStringLiteral("EXCEPTION")});
        if (at(i).isWord("EXCEPTION")) {
            i = skip(i + 1);
            while (at(i).isWord("WHEN")) {
                i = skip(i + 1);
                Handler h;
                // Collects WHEN A OR B THEN into one handler with both names.
                for (;;) {
                    h.names << at(i).text.toUpper();
                    i = skip(i + 1);
                    if (at(i).isWord("OR")) {
                        i = skip(i + 1);
                        continue;
                    }
                    break;
                }
                expectWord(i, "THEN");
                h.body = parseStatements(i, {QStringLiteral("END"), QStringLiteral("WHEN")});
                b->handlers.push_back(h);
            }
        }
        expectWord(i, "END");
        if (at(i).type == Token::Word)
            i = skip(i + 1); // label
        expectOp(i, ";");
        return b;
    }

    // Reads statements until one of the terminator words stands where a statement would begin, and
    // leaves i on that word for the caller to consume. An END inside an expression is not mistaken
    // for a terminator, because the statement's own parser has already taken it.
    Stmts parseStatements(int &i, const QStringList &terminators)
    {
        Stmts out;
        for (;;) {
            i = skip(i);
            if (i >= t_.size())
                throw plsError(QStringLiteral("unexpected end of the block"));
            const QString w = at(i).type == Token::Word ? at(i).text.toUpper() : QString();
            if (!w.isEmpty() && terminators.contains(w))
                return out;
            out.push_back(parseStatement(i));
        }
    }

    std::shared_ptr<Stmt> parseStatement(int &i)
    {
        // Counts the recursion and takes it back on every way out, including the many early
        // returns. The limit turns very deep nesting into a normal error before it can exhaust the
        // call stack, and it bounds Runner too, which recurses along the same tree.
        struct Nesting {
            int &depth;
            explicit Nesting(int &d) : depth(d)
            {
                if (++depth > kMaxNesting)
                    throw plsError(QStringLiteral("blocks nested deeper than %1 levels").arg(kMaxNesting));
            }
            ~Nesting() { --depth; }
        } nesting(depth_);
        auto s = std::make_shared<Stmt>();
        const Token &t = at(i);
        // The token after the first word, skipping blanks; several forms below need it to tell
        // statements apart.
        const int next = skip(i + 1);
        if (t.isWord("NULL") && at(next).isOp(";")) {
            s->kind = Stmt::Null;
            i = skip(next + 1);
            return s;
        }
        if (t.isWord("COMMIT") || t.isWord("ROLLBACK")) {
            s->kind = t.isWord("COMMIT") ? Stmt::Commit : Stmt::Rollback;
            i = next;
            // Words between COMMIT or ROLLBACK and the semicolon, such as WORK, are read and
            // dropped.
            untilSemicolon(i);
            return s;
        }
        if (t.isWord("BEGIN") || t.isWord("DECLARE"))
            return parseBlock(i);
        if (t.isWord("IF")) {
            s->kind = Stmt::If;
            i = next;
            for (;;) {
                // Each turn reads one condition and its body. ELSIF goes round again, while ELSE
                // adds a last branch with an empty condition, which Runner takes as true.
                Tokens cond = until(i, [](const Token &x) { return x.isWord("THEN"); });
                i = skip(i + 1);
                Stmts body =
                    parseStatements(i, {QStringLiteral("ELSIF"), QStringLiteral("ELSE"), QStringLiteral("END")});
                s->branches.push_back({cond, body});
                if (at(i).isWord("ELSIF")) {
                    i = skip(i + 1);
                    continue;
                }
                if (at(i).isWord("ELSE")) {
                    i = skip(i + 1);
                    s->branches.push_back({Tokens{}, parseStatements(i, {QStringLiteral("END")})});
                }
                break;
            }
            expectWord(i, "END");
            expectWord(i, "IF");
            expectOp(i, ";");
            return s;
        }
        if (t.isWord("FOR") || t.isWord("WHILE")) {
            if (t.isWord("WHILE")) {
                s->kind = Stmt::While;
                i = next;
                s->expr = until(i, [](const Token &x) { return x.isWord("LOOP"); });
            } else {
                s->name = at(next).text.toUpper();
                i = skip(next + 1);
                expectWord(i, "IN");
                // A parenthesis right after IN selects the query loop; anything else is read as a
                // numeric range lo..hi.
                if (at(i).isOp("(")) {
                    s->kind = Stmt::ForQuery;
                    i = skip(i + 1);
                    s->expr = until(i, [](const Token &x) { return x.isOp(")"); });
                    i = skip(i + 1);
                } else {
                    s->kind = Stmt::ForRange;
                    if (at(i).isWord("REVERSE")) {
                        s->reverse = true;
                        i = skip(i + 1);
                    }
                    s->lo = until(i, [](const Token &x) { return x.isOp(".."); });
                    i = skip(i + 1);
                    s->hi = until(i, [](const Token &x) { return x.isWord("LOOP"); });
                }
            }
            expectWord(i, "LOOP");
            s->body = parseStatements(i, {QStringLiteral("END")});
            expectWord(i, "END");
            expectWord(i, "LOOP");
            expectOp(i, ";");
            return s;
        }
        if (t.isWord("RAISE")) {
            s->kind = Stmt::Raise;
            i = next;
            Tokens e = untilSemicolon(i);
            s->name = joinTokens(e).trimmed().toUpper();
            return s;
        }
        if (t.isWord("RETURN")) {
            s->kind = Stmt::Return;
            i = next;
            untilSemicolon(i);
            return s;
        }
        // These are refused at the start of a statement only; a CASE expression inside an
        // assignment or condition is still accepted. The check is made while parsing, so nothing
        // of the block has run yet.
        if (t.isWord("LOOP") || t.isWord("EXIT") || t.isWord("GOTO") || t.isWord("CASE") || t.isWord("OPEN")
            || t.isWord("FETCH") || t.isWord("CLOSE") || t.isWord("MERGE") || (t.isWord("EXECUTE")))
            throw DbError(QStringLiteral("ERPDB: unsupported PL/SQL construct: %1").arg(t.text.toUpper()));
        if (t.isWord("SELECT") || t.isWord("WITH")) {
            Tokens q = untilSemicolon(i);
            // SELECT list INTO a, b FROM ...
            int intoAt = -1, fromAt = -1, depth = 0;
            for (int k = 0; k < q.size(); ++k) {
                if (q.at(k).isOp("("))
                    ++depth;
                else if (q.at(k).isOp(")"))
                    --depth;
                else if (depth == 0 && q.at(k).isWord("INTO") && intoAt < 0)
                    intoAt = k;
                else if (depth == 0 && q.at(k).isWord("FROM") && intoAt >= 0 && fromAt < 0)
                    fromAt = k;
            }
            if (intoAt < 0 || fromAt < 0)
                throw plsError(QStringLiteral("SELECT without INTO in a block"));
            s->kind = Stmt::SelectInto;
            for (const Token &x : solid(q.mid(intoAt + 1, fromAt - intoAt - 1)))
                if (!x.isOp(","))
                    s->into << (x.type == Token::Param ? x.text : x.text.toUpper());
            // Cuts the INTO part out so that plain SQL remains: SELECT A INTO X FROM T becomes
            // SELECT A FROM T. The added blank keeps the two halves from running together.
            s->expr = q.mid(0, intoAt) + Tokens{Token{Token::Space, QStringLiteral(" ")}} + q.mid(fromAt);
            return s;
        }
        if (t.isWord("INSERT") || t.isWord("UPDATE") || t.isWord("DELETE")) {
            s->kind = Stmt::Sql;
            s->expr = untilSemicolon(i);
            return s;
        }
        // Assignment or call: a dotted name first.
        if (t.type == Token::Param && at(next).isOp(":=")) {
            s->kind = Stmt::AssignBind;
            // The colon is removed here because the setter takes the bare bind name.
            s->name = t.text.mid(1);
            i = skip(next + 1);
            s->expr = untilSemicolon(i);
            return s;
        }
        if (t.type != Token::Word && t.type != Token::QuotedIdent)
            throw plsError(QStringLiteral("unexpected \"%1\"").arg(t.text));
        QString name = t.text.toUpper();
        // Collects names such as PKG.PROC into one upper-case string. i itself stays on the first
        // word until it is known whether an assignment or a call follows.
        int k = i + 1;
        while (at(k).isOp(".") && (at(k + 1).type == Token::Word || at(k + 1).type == Token::QuotedIdent)) {
            name += QLatin1Char('.') + at(k + 1).text.toUpper();
            k += 2;
        }
        k = skip(k);
        if (at(k).isOp(":=")) {
            s->kind = Stmt::Assign;
            s->name = name;
            i = skip(k + 1);
            s->expr = untilSemicolon(i);
            return s;
        }
        s->kind = Stmt::Call;
        s->name = name;
        i = k;
        if (at(i).isOp("(")) {
            const int close = matchParen(t_, i);
            if (close < 0)
                throw plsError(QStringLiteral("unbalanced parentheses"));
            // Splits the arguments at commas outside inner parentheses; the closing one ends the
            // last argument. F(1, G(2, 3)) gives two, "1" and "G(2, 3)", since the comma in G is
            // at depth 1.
            int depth = 0, start = i + 1;
            for (int m = i + 1; m <= close; ++m) {
                const Token &x = t_.at(m);
                if (x.isOp("("))
                    ++depth;
                else if (x.isOp(")") && m != close)
                    --depth;
                else if ((depth == 0 && x.isOp(",")) || m == close) {
                    Tokens arg = t_.mid(start, m - start);
                    QString argName;
                    const Tokens sa = solid(arg);
                    // Named notation, NAME => value: the name is kept apart and the tokens up to
                    // and including the arrow are cut away.
                    if (sa.size() >= 2 && sa.at(1).isOp("=>")) {
                        argName = sa.at(0).text.toUpper();
                        int cut = 0;
                        while (!arg.at(cut).isOp("=>"))
                            ++cut;
                        arg = arg.mid(cut + 1);
                    }
                    // Skips blank pieces, so F() is a call with no arguments.
                    if (!solid(arg).isEmpty())
                        s->args.push_back({argName, arg});
                    start = m + 1;
                }
            }
            i = skip(close + 1);
        }
        expectOp(i, ";");
        return s;
    }

    Tokens t_;
    int depth_ = 0;
};

// Thrown to leave the block from any depth of loops and nested blocks. It is not a DbError, so no
// handler, not even WHEN OTHERS, can catch it.
struct Return {};

// Executes a parsed block on one connection. It keeps references to the connection and the binds,
// so both must outlive it, and it serves a single run: the step count and the clock start with the
// object.
class Runner {
    // The declared size of a variable: VARCHAR2(length), or a NUMBER(precision, scale) (precision -1: none).
    struct Size {
        int length = -1;
        bool number = false;
        int precision = -1;
        int scale = 0;
    };

public:
    Runner(Connection &c, const Binds &binds) : c_(c), binds_(binds) { clock_.start(); }

    // Runs a block in a scope of its own. Declarations are evaluated outside the try, so an error
    // in an initial value goes to the enclosing block and not to this block's handlers, as in
    // Oracle. A handled error keeps the changes made before it; only an error that leaves the
    // outermost block undoes them.
    void runBlock(const Stmt &b)
    {
        scopes_.push_back({});
        lengths_.push_back({});
        // Removes the scope on each way out: normal end, error or RETURN. Inner scopes are unwound
        // the same way, so in the catch part below the last scope is again this block's own.
        struct Pop {
            QVector<QHash<QString, QVariant>> &s;
            QVector<QHash<QString, Size>> &l;
            ~Pop()
            {
                s.pop_back();
                l.pop_back();
            }
        } pop{scopes_, lengths_};
        for (const Decl &d : b.decls) {
            if (d.isException) {
                exceptions_.insert(d.name);
                continue;
            }
            if (d.maxLength >= 0)
                lengths_.last().insert(d.name, Size{d.maxLength, false, -1, 0});
            else if (d.isNumber)
                lengths_.last().insert(d.name, Size{-1, true, d.precision, d.scale});
            // The name is entered before its value is computed because assign looks it up. The
            // size is already recorded too, so an initial value that does not fit fails like any
            // later assignment.
            scopes_.last().insert(d.name, QVariant());
            if (!d.init.isEmpty())
                assign(d.name, eval(d.init));
        }
        try {
            run(b.body);
        } catch (const DbError &e) {
            const auto *user = dynamic_cast<const UserException *>(&e);
            // A user-defined exception is matched by its name, any other error by its message. The
            // handler runs inside the catch, so an error raised in it leaves this block and can be
            // handled only further out.
            for (const Handler &h : b.handlers)
                if (user ? (h.names.contains(user->name()) || h.names.contains(QStringLiteral("OTHERS")))
                         : matches(h, e.message())) {
                    // Oracle's SQLCODE: +100 for no data found, +1 for a user-defined exception.
                    scopes_.last().insert(QStringLiteral("SQLERRM"),
                                          user ? QStringLiteral("User-Defined Exception") : e.message());
                    scopes_.last().insert(QStringLiteral("SQLCODE"), user ? 1 : errorCode(e.message()));
                    lastError_ = e.message();
                    run(h.body);
                    return;
                }
            throw;
        }
    }

    // The block's savepoint: taken at its start and again after each COMMIT or ROLLBACK.
    void mark()
    {
        // COMMIT and ROLLBACK end the transaction together with its savepoints, so a new one must
        // be set after each.
        c_.nativeExec(QStringLiteral("SAVEPOINT KV$BLOCK"));
        marks_ = 1;
    }
    void undo()
    {
        // A non-zero autocommit state means no transaction is open, for instance because SQLite
        // has already rolled it back; the savepoint is then gone and naming it would fail.
        if (marks_ == 0 || sqlite3_get_autocommit(c_.handle()))
            return;
        // ROLLBACK TO undoes the changes but leaves the savepoint in place, so it needs a RELEASE
        // as well. An error here is swallowed so that the caller can pass on the original one.
        try {
            c_.nativeExec(QStringLiteral("ROLLBACK TO KV$BLOCK"));
            c_.nativeExec(QStringLiteral("RELEASE KV$BLOCK"));
        } catch (const DbError &) {
        }
        marks_ = 0;
    }
    void release()
    {
        if (marks_ == 0 || sqlite3_get_autocommit(c_.handle()))
            return;
        // Drops the savepoint and keeps the changes as part of the surrounding transaction. If
        // SQLite opened the transaction with this savepoint, releasing it commits.
        c_.nativeExec(QStringLiteral("RELEASE KV$BLOCK"));
        marks_ = 0;
    }

private:
    // Derives SQLCODE from the five digits after "ORA-": ORA-06502 gives -6502 and ORA-00001 gives
    // -1. Messages without an ORA number, such as the PLS ones, give -20000.
    static qint64 errorCode(const QString &m)
    {
        if (m.startsWith(QLatin1String("ORA-01403")))
            return 100;
        if (m.startsWith(QLatin1String("ORA-")))
            return -m.mid(4, 5).toLongLong();
        return -20000;
    }
    // The predefined exception names are tied to ORA numbers through the start of the message, so
    // changing the wording of those prefixes would stop the handlers from matching.
    static bool matches(const Handler &h, const QString &m)
    {
        for (const QString &n : h.names) {
            if (n == QLatin1String("OTHERS"))
                return true;
            if (n == QLatin1String("NO_DATA_FOUND") && m.startsWith(QLatin1String("ORA-01403")))
                return true;
            if (n == QLatin1String("TOO_MANY_ROWS") && m.startsWith(QLatin1String("ORA-01422")))
                return true;
            if (n == QLatin1String("DUP_VAL_ON_INDEX") && m.startsWith(QLatin1String("ORA-00001")))
                return true;
            if (n == QLatin1String("ZERO_DIVIDE") && m.startsWith(QLatin1String("ORA-01476")))
                return true;
            if (n == QLatin1String("INVALID_NUMBER") && m.startsWith(QLatin1String("ORA-01722")))
                return true;
            if (n == QLatin1String("VALUE_ERROR") && m.startsWith(QLatin1String("ORA-06502")))
                return true;
        }
        return false;
    }

    // Searches from the innermost scope outwards, so an inner declaration hides an outer one of
    // the same name. The pointer goes into the hash and must not be kept across a change of
    // scopes. Null means the name is not declared.
    QVariant *findVar(const QString &name)
    {
        for (int k = int(scopes_.size()) - 1; k >= 0; --k) {
            auto it = scopes_[k].find(name);
            if (it != scopes_[k].end())
                return &*it;
        }
        return nullptr;
    }

    // Columns of the tables and views a SQL statement names (SCHEMA.TABLE, a dictionary view named alone as
    // DBA_JOBS, a table without schema): in SQL, a column wins over a same-named variable.
    QSet<QString> columnsOf(const Tokens &in) const
    {
        QSet<QString> columns;
        const auto add = [&](const QString &table) {
            for (const auto &c : c_.columns(table))
                columns.insert(c.first.toUpper());
        };
        const Tokens s = solid(in);
        for (int k = 0; k < s.size(); ++k) {
            // A word after a dot is the second part of a name already looked at, so it cannot
            // start a table name.
            if (s.at(k).type != Token::Word || (k > 0 && s.at(k - 1).isOp(".")))
                continue;
            const QString w = s.at(k).text.toUpper();
            // SCHEMA.TABLE is recognised anywhere in the statement. A name alone counts only after
            // FROM, JOIN, UPDATE, INTO or a comma, the last being needed for the second table in
            // FROM A, B.
            if (k + 2 < s.size() && isErpSchema(w) && s.at(k + 1).isOp(".") && s.at(k + 2).type == Token::Word) {
                add(w + QLatin1Char('.') + s.at(k + 2).text.toUpper());
            } else if (k > 0 && (k + 1 >= s.size() || !s.at(k + 1).isOp("."))
                       && (s.at(k - 1).isWord("FROM") || s.at(k - 1).isWord("JOIN") || s.at(k - 1).isWord("UPDATE")
                           || s.at(k - 1).isWord("INTO") || s.at(k - 1).isOp(","))) {
                if (dictionaryView(w))
                    add(QStringLiteral("SYS.") + w);
                else
                    add(w);
            }
        }
        return columns;
    }

    // Replaces variables, record fields and SQL%ROWCOUNT with binds.
    Tokens substitute(const Tokens &in, QVariantMap &locals)
    {
        const QSet<QString> columns = columnsOf(in);
        Tokens out;
        for (int i = 0; i < in.size(); ++i) {
            const Token &t = in.at(i);
            if (t.type != Token::Word) {
                out << t;
                continue;
            }
            // A word after a dot is a column or a part of a longer name, even if a variable is
            // called the same.
            const int prev = prevSolid(in, i);
            if (prev >= 0 && in.at(prev).isOp(".")) {
                out << t;
                continue;
            }
            const QString up = t.text.toUpper();
            // Tested before the variables because it spans three tokens, SQL, % and ROWCOUNT, all
            // replaced by one bind.
            if (up == QLatin1String("SQL") && i + 2 < in.size() && in.at(i + 1).isOp("%")
                && in.at(i + 2).isWord("ROWCOUNT")) {
                const QString p = QStringLiteral("KVV%1").arg(locals.size());
                locals.insert(p, c_.session().rowCount);
                out << Token{Token::Param, QLatin1Char(':') + p};
                i += 2;
                continue;
            }
            QVariant *v = findVar(up);
            // A loop record wins even over a column of the same name, because R.FIELD has to be
            // resolved here; for plain variables the column wins.
            const bool record = v && v->metaType().id() == QMetaType::QVariantMap;
            if (!v || (!record && columns.contains(up))) {
                out << t;
                continue;
            }
            QVariant value = *v;
            if (value.metaType().id() == QMetaType::QVariantMap) {
                if (!(i + 2 < in.size() && in.at(i + 1).isOp(".")
                      && (in.at(i + 2).type == Token::Word || in.at(i + 2).type == Token::QuotedIdent)))
                    throw DbError(
                        QStringLiteral("ERPDB: unsupported PL/SQL construct: record %1 used as a whole").arg(up));
                // An unquoted field name is folded to upper case, a quoted one loses its quotes
                // and keeps its case. The result must match a column name of the loop's query
                // exactly.
                const QString field = in.at(i + 2).type == Token::QuotedIdent
                                          ? in.at(i + 2).text.mid(1, in.at(i + 2).text.size() - 2)
                                          : in.at(i + 2).text.toUpper();
                const QVariantMap rec = value.toMap();
                if (!rec.contains(field))
                    throw DbError(QStringLiteral("PLS-00302: component '%1' must be declared").arg(field));
                value = rec.value(field);
                i += 2;
            }
            // Each use gets its own bind, numbered by how many exist already. With a variable X
            // and a loop record R, X + R.QTY becomes :KVV0 + :KVV1. Passing values as binds means
            // that quotes in a text need no escaping.
            const QString p = QStringLiteral("KVV%1").arg(locals.size());
            locals.insert(p, value);
            out << Token{Token::Param, QLatin1Char(':') + p};
        }
        return out;
    }

    // Looks a name up among the substituted variables first and then among the caller's binds, so
    // a statement can use both. The lambda holds copies and does not depend on this object's later
    // state.
    Binds bindsWith(const QVariantMap &locals) const
    {
        Binds b;
        const Binds outer = binds_;
        b.get = [locals, outer](const QString &name, int index) -> std::optional<QVariant> {
            const auto it = locals.find(name.toUpper());
            if (it != locals.end())
                return *it;
            return outer.get ? outer.get(name, index) : std::nullopt;
        };
        return b;
    }

    // The one path by which expressions, queries and changes reach the database: variables become
    // binds, then the joined text is executed.
    ResultSet sql(const Tokens &tokens)
    {
        QVariantMap locals;
        const Tokens t = substitute(tokens, locals);
        return c_.execute(joinTokens(t), bindsWith(locals), false);
    }

    // Wraps the expression in a query: 1 + 2 is run as SELECT 1 + 2 FROM DUAL, and the first
    // column of the first row is the value.
    QVariant eval(const Tokens &expr)
    {
        Tokens q{Token{Token::Word, QStringLiteral("SELECT")}, Token{Token::Space, QStringLiteral(" ")}};
        q += expr;
        q << Token{Token::Space, QStringLiteral(" ")} << Token{Token::Word, QStringLiteral("FROM")}
          << Token{Token::Space, QStringLiteral(" ")} << Token{Token::Word, QStringLiteral("DUAL")};
        const ResultSet rs = sql(q);
        return rs.rows.isEmpty() ? QVariant() : rs.rows.first().first();
    }

    // Turns a condition into a number so that eval can return it. A condition that is NULL falls
    // to ELSE and gives 0, so it counts as false, as PL/SQL requires for IF and WHILE.
    bool cond(const Tokens &expr)
    {
        Tokens c{Token{Token::Word, QStringLiteral("CASE WHEN (")}};
        c += expr;
        c << Token{Token::Word, QStringLiteral(") THEN 1 ELSE 0 END")};
        return eval(c).toLongLong() == 1;
    }

    void assign(const QString &name, const QVariant &value)
    {
        QVariant *v = findVar(name);
        if (!v)
            throw DbError(QStringLiteral("PLS-00201: identifier '%1' must be declared").arg(name));
        // Looks for a declared size, innermost first. Names without one, such as dates, take the
        // value unchanged.
        for (int k = int(lengths_.size()) - 1; k >= 0; --k) {
            const auto it = lengths_.at(k).constFind(name);
            if (it == lengths_.at(k).constEnd())
                continue;
            if (it->number) {
                *v = sizedNumber(numberValue(value), *it);
                return;
            }
            // A text variable holds a date or a number as TO_CHAR writes it.
            const QVariant text = textValue(value);
            if (!text.isNull() && text.toString().size() > it->length)
                throw DbError(
                    ora(6502, QStringLiteral("PL/SQL: numeric or value error: character string buffer too small")));
            *v = text;
            return;
        }
        *v = value;
    }

    // A number assigned to a NUMBER(p, s) variable: rounded to s places, refused beyond p digits.
    static QVariant sizedNumber(const QVariant &value, const Size &size)
    {
        // NULL and dates pass through, and so does every value when the variable has no declared
        // precision.
        if (size.precision < 0 || value.isNull() || value.typeId() == QMetaType::QDateTime)
            return value;
        const double d = roundDecimal(value.toDouble(), size.scale, false);
        // NUMBER(p,s) leaves p - s digits before the decimal point. For NUMBER(5,2) the limit is
        // 10^3 = 1000, so 123.4 is stored and 1234.5 is refused. The test uses the rounded value,
        // since rounding can add a digit.
        if (std::fabs(d) >= std::pow(10.0, size.precision - size.scale))
            throw DbError(ora(6502, QStringLiteral("PL/SQL: numeric or value error: number precision too large")));
        // An integer has no decimals to round, so it is returned as it came; going through double
        // would lose digits above 2^53.
        if (value.typeId() == QMetaType::LongLong && size.scale >= 0)
            return value;
        // Whole results are stored as integers, so 5.0 reads back as 5. The bound 9e15 lies just
        // under 2^53, up to which a double holds each integer exactly.
        if (d == std::floor(d) && std::fabs(d) < 9e15)
            return qlonglong(d);
        return d;
    }

    // A value assigned to a text variable: a date in the session's date format, a number with its decimal character.
    QVariant textValue(const QVariant &value) const
    {
        const Nls &nls = c_.session().nls;
        switch (value.typeId()) {
        case QMetaType::QDateTime: return formatDate(toDays(value.toDateTime()), nls.dateFormat);
        case QMetaType::LongLong:
        case QMetaType::Int: return QString::number(value.toLongLong());
        case QMetaType::Double: return numberText(value.toDouble(), nls);
        default: return value;
        }
    }

    // A value assigned to a NUMBER variable: a text converts with the session's decimal character.
    QVariant numberValue(const QVariant &value) const
    {
        // Only text needs converting; numbers, NULL and dates are left as they are.
        if (value.isNull() || value.typeId() != QMetaType::QString)
            return value;
        try {
            const double n = parseNumber(value.toString(), c_.session().nls);
            if (n == std::floor(n) && std::fabs(n) < 9e15)
                return qlonglong(n);
            return n;
        } catch (const DbError &) {
            // The parser's own error is replaced by ORA-06502, which is what WHEN VALUE_ERROR
            // looks for.
            throw DbError(
                ora(6502, QStringLiteral("PL/SQL: numeric or value error: character to number conversion error")));
        }
    }

    void run(const Stmts &stmts)
    {
        for (const auto &s : stmts) {
            step();
            runOne(*s);
        }
    }

    // A bound of a numeric FOR loop: rounded as Oracle does, NULL refused.
    static qint64 bound(const QVariant &v)
    {
        if (v.isNull())
            throw DbError(ora(6502, QStringLiteral("PL/SQL: numeric or value error: NULL loop bound")));
        if (v.typeId() == QMetaType::LongLong)
            return v.toLongLong();
        // Rounds halves away from zero, so a bound of 2.5 counts as 3. Integers were returned
        // above without passing through double.
        const double d = std::round(v.toDouble());
        // Written as a negated range test so that NaN fails as well. The limit stays a little
        // inside the 64-bit range, beyond which the cast would be undefined.
        if (!(d > -9.2e18 && d < 9.2e18))
            throw DbError(ora(1426, QStringLiteral("numeric overflow")));
        return qint64(d);
    }

    // Every statement and loop turn counts against the block's budget of
    // steps and time, so a runaway loop ends with a clear error.
    void step()
    {
        // The count and the clock are not reset when the error is thrown. A WHEN OTHERS handler
        // may catch it, but the next statement fails again, so a block cannot outlive its budget
        // that way. The time is looked at only between steps; a single long SQL statement is not
        // interrupted here.
        const Session &session = c_.session();
        if (++steps_ > session.plsqlStepBudget)
            throw DbError(
                QStringLiteral("ERPDB: PL/SQL block stopped after %1 steps (the block's budget; an endless loop?)")
                    .arg(session.plsqlStepBudget));
        if (clock_.elapsed() > session.plsqlTimeBudgetMs)
            throw DbError(
                QStringLiteral("ERPDB: PL/SQL block stopped after %1 ms (the block's budget; an endless loop?)")
                    .arg(session.plsqlTimeBudgetMs));
    }

    void runOne(const Stmt &s)
    {
        switch (s.kind) {
        case Stmt::Null: return;
        case Stmt::Commit:
            c_.execute(QStringLiteral("COMMIT"), Binds{}, false);
            mark();
            return;
        case Stmt::Rollback:
            c_.execute(QStringLiteral("ROLLBACK"), Binds{}, false);
            mark();
            return;
        case Stmt::Block: runBlock(s); return;
        case Stmt::If:
            // The first branch that holds is run and the rest are not evaluated. With no match and
            // no ELSE, nothing happens.
            for (const auto &br : s.branches)
                if (br.first.isEmpty() || cond(br.first)) {
                    run(br.second);
                    return;
                }
            return;
        case Stmt::While:
            while (cond(s.expr)) {
                // Counts the turn itself in addition to the statements in it, so a loop with an
                // empty body still uses up its budget.
                step();
                run(s.body);
            }
            return;
        case Stmt::ForQuery: {
            // The whole result is fetched before the first turn, so changes the body makes to the
            // same table do not affect which rows are visited.
            const ResultSet rs = sql(s.expr);
            scopes_.push_back({});
            struct Pop {
                QVector<QHash<QString, QVariant>> &s;
                ~Pop() { s.pop_back(); }
            } pop{scopes_};
            for (const auto &row : rs.rows) {
                QVariantMap rec;
                for (int c = 0; c < rs.names.size(); ++c)
                    rec.insert(rs.names.at(c), row.at(c));
                // Replaces the record of the previous turn. The fields are the query's column
                // names, and substitute resolves NAME.FIELD against them.
                scopes_.last().insert(s.name, rec);
                run(s.body);
            }
            return;
        }
        case Stmt::ForRange: {
            // Both bounds are fixed before the first turn. When lo is above hi the loop does not
            // run, with REVERSE too: REVERSE 1..3 gives 3, 2, 1, but REVERSE 3..1 gives nothing.
            const qint64 lo = bound(eval(s.lo)), hi = bound(eval(s.hi));
            if (lo > hi)
                return;
            scopes_.push_back({});
            struct Pop {
                QVector<QHash<QString, QVariant>> &s;
                ~Pop() { s.pop_back(); }
            } pop{scopes_};
            // Counted from one end to the other without computing hi - lo, which may not fit in 64 bits.
            for (qint64 k = s.reverse ? hi : lo;; s.reverse ? --k : ++k) {
                step();
                // The variable is set afresh from the counter on each turn, so an assignment to it
                // in the body cannot change the number of turns.
                scopes_.last().insert(s.name, k);
                run(s.body);
                // Tested after the body and before the counter moves, so a loop ending at the
                // largest 64-bit value stops without overflowing.
                if (k == (s.reverse ? lo : hi))
                    break;
            }
            return;
        }
        case Stmt::Assign: assign(s.name, eval(s.expr)); return;
        case Stmt::AssignBind:
            if (!binds_.set)
                throw DbError(ora(6502, QStringLiteral("bind variable :%1 is not an OUT parameter").arg(s.name)));
            binds_.set(s.name, eval(s.expr));
            return;
        case Stmt::Sql: sql(s.expr); return;
        case Stmt::SelectInto: {
            const ResultSet rs = sql(s.expr);
            // SQL%ROWCOUNT: the rows fetched, 1 when there were more.
            c_.session().rowCount = qMin<qint64>(rs.rows.size(), 1);
            // The row count is already set at this point, so a handler for either error can read
            // SQL%ROWCOUNT: 0 for no row, 1 for too many.
            if (rs.rows.isEmpty())
                throw DbError(ora(1403, QStringLiteral("no data found")));
            if (rs.rows.size() > 1)
                throw DbError(ora(1422, QStringLiteral("exact fetch returns more than requested number of rows")));
            if (rs.names.size() != s.into.size())
                throw DbError(
                    QStringLiteral("PLS-00394: wrong number of values in the INTO list of a FETCH statement"));
            for (int k = 0; k < s.into.size(); ++k) {
                if (s.into.at(k).startsWith(QLatin1Char(':'))) {
                    if (binds_.set)
                        binds_.set(s.into.at(k).mid(1), rs.rows.first().at(k));
                } else
                    assign(s.into.at(k), rs.rows.first().at(k));
            }
            return;
        }
        case Stmt::Raise:
            // RAISE without a name repeats the message of the error handled last, so an outer
            // handler can match it by its ORA number.
            if (s.name.isEmpty()) {
                if (lastError_.isEmpty())
                    throw DbError(ora(6510, QStringLiteral("PL/SQL: unhandled user-defined exception")));
                throw DbError(lastError_);
            }
            // Predefined names are raised with the message prefix that matches tests for, so RAISE
            // NO_DATA_FOUND and an empty SELECT INTO reach the same handler. They are tested
            // before the declared names.
            if (s.name == QLatin1String("NO_DATA_FOUND"))
                throw DbError(ora(1403, QStringLiteral("no data found")));
            if (s.name == QLatin1String("TOO_MANY_ROWS"))
                throw DbError(ora(1422, QStringLiteral("exact fetch returns more than requested number of rows")));
            if (s.name == QLatin1String("ZERO_DIVIDE"))
                throw DbError(ora(1476, QStringLiteral("divisor is equal to zero")));
            if (s.name == QLatin1String("INVALID_NUMBER"))
                throw DbError(ora(1722, QStringLiteral("invalid number")));
            if (s.name == QLatin1String("VALUE_ERROR"))
                throw DbError(ora(6502, QStringLiteral("PL/SQL: numeric or value error")));
            if (s.name == QLatin1String("DUP_VAL_ON_INDEX"))
                throw DbError(ora(1, QStringLiteral("unique constraint violated")));
            if (!exceptions_.contains(s.name))
                throw DbError(QStringLiteral("PLS-00201: identifier '%1' must be declared").arg(s.name));
            throw UserException(s.name);
        case Stmt::Return: throw Return{};
        case Stmt::Call: call(s); return;
        }
    }

    void call(const Stmt &s)
    {
        // Arguments are evaluated from left to right before the routine is looked up, so an error
        // in an argument comes before one about an unknown name.
        RoutineArgs a;
        for (const auto &arg : s.args) {
            const QVariant v = eval(arg.second);
            if (arg.first.isEmpty())
                a.positional << v;
            else
                a.named.push_back({arg.first, v});
        }
        if (s.name == QLatin1String("RAISE_APPLICATION_ERROR")) {
            const qint64 code = a.at(0).toLongLong();
            // Only the numbers Oracle leaves to applications (-20000 to -20999).
            if (code > -20000 || code < -20999)
                throw DbError(
                    ora(21000, QStringLiteral("error number argument to raise_application_error of %1 is out of range")
                                   .arg(code)));
            // The sign is turned because ora takes a positive number: a code of -20001 becomes
            // error 20001 with the given text.
            throw DbError(ora(int(-code), a.at(1).toString()));
        }
        // The arguments have been evaluated, so errors in them still show, but the text is
        // discarded.
        if (s.name == QLatin1String("DBMS_OUTPUT.PUT_LINE"))
            return;
        Routine r = findRoutine(s.name);
        if (!r)
            throw DbError(QStringLiteral("PLS-00201: identifier '%1' must be declared").arg(s.name));
        RoutineContext ctx(c_);
        r(ctx, a);
    }

    Connection &c_;
    const Binds &binds_;
    // Variables by upper-case name, innermost scope last. Blocks and FOR loops each add one and
    // remove it through a destructor.
    QVector<QHash<QString, QVariant>> scopes_;
    QVector<QHash<QString, Size>> lengths_; // by scope
    QSet<QString> exceptions_;              // declared exception names
    // Message of the error most recently passed to a handler, kept for a RAISE without a name.
    QString lastError_;
    // Counted over the whole run, nested blocks and handlers included.
    qint64 steps_ = 0;
    QElapsedTimer clock_;
    // 1 while the savepoint is set and 0 otherwise, so undo and release do nothing when there is
    // none.
    int marks_ = 0;
};

} // namespace

ResultSet runPlSql(Connection &connection, const QString &block, const Binds &binds)
{
    // The whole block is parsed before the savepoint is set, so a syntax error changes nothing in
    // the database.
    Parser parser(tokenize(block));
    const auto top = parser.parseTop();
    Runner runner(connection, binds);
    // The block is one statement: an exception it does not handle undoes
    // what it changed since it began (or since its last COMMIT or ROLLBACK).
    runner.mark();
    // RETURN counts as a normal end and keeps the changes. Anything else that gets out is undone
    // and passed on unchanged, whatever its type.
    try {
        runner.runBlock(*top);
    } catch (const Return &) {
    } catch (...) {
        runner.undo();
        throw;
    }
    runner.release();
    // A block yields no rows; its results reach the caller through the bind setter.
    return {};
}

} // namespace standin::erpdb
