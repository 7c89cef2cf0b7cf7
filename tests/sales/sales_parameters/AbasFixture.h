#pragma once
// The sales-parameter editor opened from the list on company 13's row, with
// the search dialog answered from a list and the database read back.
#include "../shell/SalesFixture.h"

#include "platform/db/Query.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataControls.h"
#include "sales/sales_parameters/AbasParametrosVenda.h"
#include "sales/sales_parameters/U_ParametrosVenda.h"
#include "sales/sales_parameters/U_ParametrosVendaDetalhe.h"
#include "tests/sales/sales_parameters/EditorComAcao.h"

#include <QAbstractButton>
#include <QSqlQuery>
#include <QTest>

#include <deque>
#include <functional>

using kv::S;

class AbasFixture : public SalesFixture {
protected:
    void SetUp() override
    {
        SalesFixture::SetUp();
        connect();
        script(S(R"(
            INSERT INTO KARVO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (12, 'Frigorífico Doze');
            INSERT INTO KARVO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (13, 'Frigorífico Treze');
            INSERT INTO KARVO_VEN.PARAMETROS (CODIGO_EMPRESA, PERCENTUAL_LIMITE_TROCA, IMPRIME_ETQ_CLIENTE_EXPEDICAO,
                                              HR_EXECUCAO_MAIOR_ACUMULO, CODIGO_BAIXA_CANCELAMENTO_NOTA,
                                              CODIGO_INSTRUCAO_CANCELAMENTO, LAYOUT_EXPORTACAO_DADOS)
                 VALUES (13, 5, 'N', 0.5, 1, 1, 1);
            INSERT INTO KARVO_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME) VALUES (1, 'Ana', 'ANA');
        )"));
        lista = new TF_ParametrosVenda;
        lista->btnLocalizaClick();
        TF_ParametrosVenda::criaDetalhe = editorComAcao(act);
        sales::abas::pesquisa() = [this](const QString &sql, int, int, int) {
            pesquisas << sql;
            kv::Variant v = answers.empty() ? kv::Variant::null() : answers.front();
            if (!answers.empty())
                answers.pop_front();
            return v;
        };
    }

    void TearDown() override
    {
        sales::abas::pesquisa() = {};
        TF_ParametrosVenda::criaDetalhe = {};
        delete lista;
        SalesFixture::TearDown();
    }

    // Opens the editor on company 13's row and runs the steps while it is shown.
    void altera(std::function<void(TF_ParametrosVendaDetalhe &)> steps)
    {
        lista->btnLocalizaClick();
        act = std::move(steps);
        ASSERT_TRUE(lista->MainTable->locate(S("CODIGO_EMPRESA"), kv::Variant(13)));
        lista->btnAlteraClick();
        act = {};
    }

    QString valor(const QString &sql)
    {
        QSqlQuery q(admin);
        EXPECT_TRUE(q.exec(sql)) << sql.toStdString();
        return q.next() ? q.value(0).toString() : S("<none>");
    }

    // Writes a column of the row as a control bound to it does.
    static void poe(TF_ParametrosVendaDetalhe &f, const char *column, const kv::Variant &value)
    {
        if (!f.row().isEditing())
            f.row().edit();
        if (value.isNullOrEmpty())
            f.row()[S(column)].clear();
        else
            f.row()[S(column)].setValue(value);
    }

    // Types into a data edit and writes it into the row.
    static void digita(TF_ParametrosVendaDetalhe &f, const char *edit, const char *text)
    {
        auto *e = f.engine->find<kv::DbEdit>(S(edit));
        ASSERT_NE(e, nullptr) << edit;
        e->setFocus();
        e->selectAll();
        if (*text)
            QTest::keyClicks(e, S(text));
        else
            QTest::keyClick(e, Qt::Key_Delete);
        ASSERT_TRUE(e->updateRecord());
    }

    // Leaves a code edit: its exit check; true when it let the focus go.
    static bool sai(TF_ParametrosVendaDetalhe &f, const char *edit)
    {
        try {
            f.engine->runLookup(S(edit));
        } catch (const kv::Abort &) {
            return false;
        }
        return true;
    }

    static bool habilitado(TF_ParametrosVendaDetalhe &f, const char *name)
    {
        QWidget *w = f.engine->widget(S(name));
        EXPECT_NE(w, nullptr) << name;
        return w && w->isEnabled();
    }

    static void clica(TF_ParametrosVendaDetalhe &f, const char *button)
    {
        auto *b = f.engine->find<QAbstractButton>(S(button));
        ASSERT_NE(b, nullptr) << button;
        b->click();
    }

    // The first column of every row, joined by ",".
    QString linhas(const QString &sql)
    {
        QSqlQuery q(admin);
        EXPECT_TRUE(q.exec(sql)) << sql.toStdString();
        QStringList out;
        while (q.next())
            out << q.value(0).toString();
        return out.join(QLatin1Char(','));
    }

    static bool visivel(TF_ParametrosVendaDetalhe &f, const char *name)
    {
        QWidget *w = f.engine->widget(S(name));
        EXPECT_NE(w, nullptr) << name;
        return w && !w->isHidden();
    }

    // The texts of the messages shown since the last clear.
    QStringList mensagens()
    {
        QStringList out;
        for (const auto &m : dialogs.messages())
            out << m.text;
        return out;
    }

    QStringList textos()
    {
        QStringList t;
        for (const auto &m : dialogs.messages())
            t << m.text;
        dialogs.clear();
        return t;
    }

    TF_ParametrosVenda *lista = nullptr;
    AcaoNoEditor act;
    std::deque<kv::Variant> answers;
    QStringList pesquisas;
};
