#pragma once
// A demo ERP database in memory attached as "Data_Base", scripted dialogs,
// and the reads the route-return tests share.
#include "tests/support/DemoErpFixture.h"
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

class RetornoFixture : public DemoErpFixture {
public:
    void SetUp() override
    {
        DemoErpFixture::SetUp();
        exec(QStringLiteral("UPDATE KARVO_VEN.PARAMETROS SET ID_TIPO_DESPESA_PEDAGIO = NULL"));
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
        const QString caminho = QDir(saida_.path()).filePath(nome);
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
};

// A refused or failed file, one row of a table of cases (arquivo, resultado,
// mensagem, aviso, recusas): the import's result and last message, the
// warning shown before it when the case names one, nothing of the file left
// behind, and for a refusal the orders listed with their reasons.
template <typename Teste, typename Caso> void esperaRecusa(Teste &t, const Caso &c)
{
    const QString antes = t.estado();
    EXPECT_EQ(t.importa(c.arquivo), c.resultado);
    EXPECT_EQ(t.ultimaMensagem(), c.mensagem);
    if (!c.aviso.isEmpty()) {
        const auto &mensagens = t.dialogs_.messages();
        ASSERT_GE(mensagens.size(), 2u);
        EXPECT_EQ(mensagens.at(mensagens.size() - 2).text, c.aviso);
    }
    EXPECT_EQ(t.estado(), antes);
    EXPECT_FALSE(t.database_->inTransaction());
    if (c.resultado == 0) {
        EXPECT_EQ(t.recusas(), c.recusas);
    }
}

// Texts in the failure messages.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}
