#pragma once
// Tables of statements and the answers Oracle gives them: a value (as text)
// or an error, matched by the start of its text ("ORA-01722").
#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <gtest/gtest.h>

namespace erpdb_test {

struct Answer {
    const char *sql;
    const char *expected; // text of the first column of the first row; "<null>", "<no row>", or an error's start
};

// The first column of the first row as text, "<null>", "<no row>", or the error's text.
inline QString answerOf(const QSqlDatabase &db, const QString &sql)
{
    QSqlQuery q(db);
    if (!q.exec(sql))
        return q.lastError().databaseText();
    if (!q.isSelect())
        return QStringLiteral("<done>");
    if (!q.next())
        return QStringLiteral("<no row>");
    const QVariant v = q.value(0);
    if (v.isNull())
        return QStringLiteral("<null>");
    if (v.metaType() == QMetaType::fromType<QDateTime>())
        return v.toDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    return v.toString();
}

inline bool isErrorText(const QString &s)
{
    return s.startsWith(QLatin1String("ORA-")) || s.startsWith(QLatin1String("PLS-"))
           || s.startsWith(QLatin1String("ERPDB"));
}

// Every row of the table: an expected error must be the start of the error's text.
template <size_t N> void expectAnswers(const QSqlDatabase &db, const Answer (&cases)[N])
{
    for (const Answer &c : cases) {
        const QString expected = QString::fromUtf8(c.expected);
        const QString got = answerOf(db, QString::fromUtf8(c.sql));
        if (isErrorText(expected))
            EXPECT_TRUE(got.startsWith(expected))
                << c.sql << "\n  expected: " << c.expected << "\n  got: " << got.toStdString();
        else
            EXPECT_EQ(got.toStdString(), c.expected) << c.sql;
    }
}

} // namespace erpdb_test
