#pragma once
// A demo ERP database in memory attached as "Data_Base", scripted dialogs,
// and the reads the route-return tests share.
#include "platform/db/Database.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/GridView.h"
#include "standin/erpdb/Builder.h"
#include "standin/erpdb/ErpDb.h"
#include "standin/erpdb/demo/DemoData.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>

#include <gtest/gtest.h>

#include <memory>

class RetornoFixture : public ::testing::Test {
public:
    void SetUp() override
    {
        ASSERT_TRUE(pasta_.isValid());
        conexao_ = QStringLiteral("retorno-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
        db_ = standin::erpdb::open(conexao_, QStringLiteral(":memory:"));
        standin::erpdb::setServerTime(db_, QDateTime(QDate(2024, 3, 15), QTime(10, 30)));
        standin::erpdb::demo::build(db_, QDate(2024, 3, 15), pasta_.path());
        database_ = std::make_unique<kv::Database>(QStringLiteral("Data_Base"));
        database_->attach(conexao_);
        scope_ = std::make_unique<kv::DialogsScope>(dialogs_);
        exec(QStringLiteral("UPDATE KARVO_VEN.PARAMETROS SET ID_TIPO_DESPESA_PEDAGIO = NULL"));
    }
    void TearDown() override
    {
        if (HasFailure())
            for (const auto &m : dialogs_.messages())
                std::fprintf(stderr, "message box: %s\n", m.text.toUtf8().constData());
        liberaForms();
        scope_.reset();
        database_.reset();
        db_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(conexao_);
    }
    // The forms a test made go before the database.
    virtual void liberaForms() {}

    void exec(const QString &sql) { standin::erpdb::Builder(db_).exec(sql); }
    QString valor(const QString &sql) const
    {
        QSqlQuery q(db_);
        EXPECT_TRUE(q.exec(sql)) << sql.toStdString();
        return q.next() ? q.value(0).toString() : QStringLiteral("<none>");
    }
    // Every row's first column, joined by ",".
    QString valores(const QString &sql) const
    {
        QSqlQuery q(db_);
        EXPECT_TRUE(q.exec(sql)) << sql.toStdString();
        QStringList r;
        while (q.next())
            r << q.value(0).toString();
        return r.join(QLatin1Char(','));
    }
    int conta(const char *tabela) const
    {
        return valor(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(tabela)).toInt();
    }
    // Everything an import writes, as one text (to compare before and after).
    QString estado() const
    {
        QString s;
        for (const char *t : {"KARVO_VEN.RETORNO_ROTEIRIZADOR", "KARVO_VEN.ROMANEIO",
                              "KARVO_VEN.RETORNO_ROTEIRIZADOR_PEDIDO", "KARVO_VEN.RETORNO_ROTEIRIZADOR_INCONSIS"})
            s += QString::number(conta(t)) + QLatin1Char(' ');
        s += valores(QStringLiteral("SELECT SEQUENCIAL_PEDIDO || ':' || SEQUENCIAL_ROMANEIO || ':' || "
                                    "ORDEM_CARREGAMENTO FROM KARVO_VEN.PEDIDO ORDER BY SEQUENCIAL_PEDIDO"));
        return s;
    }
    QString grava(const QByteArray &conteudo, const QString &nome = QStringLiteral("retorno.txt"))
    {
        const QString caminho = QDir(pasta_.path()).filePath(nome);
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(conteudo);
        return caminho;
    }
    // The rows of an importer's grid as "order|reason".
    static QStringList linhas(kv::GridView *g)
    {
        QStringList r;
        for (int i = 0; i < g->viewRowCount(); ++i)
            r << g->viewValue(i, QStringLiteral("SEQUENCIAL_PEDIDO")).toString() + QLatin1Char('|')
                     + g->viewValue(i, QStringLiteral("DESCRICAO_INCONSISTENCIA")).toString();
        return r;
    }
    QString ultimaMensagem() const { return dialogs_.messages().empty() ? QString() : dialogs_.messages().back().text; }

    QTemporaryDir pasta_;
    QString conexao_;
    QSqlDatabase db_;
    std::unique_ptr<kv::Database> database_;
    kv::ScriptedDialogs dialogs_;
    std::unique_ptr<kv::DialogsScope> scope_;
};

// Texts in the failure messages.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}
