/*
 * Builds the list form against a scripted database and replaces two shared hooks: the one that
 * creates the detail editor and the one that answers searches. An opening through the list then
 * runs synchronously: the editor is shown, act works on it, and it is hidden before the button's
 * handler returns. Searches take their results from answers and leave their SQL in searches. Both
 * hooks capture the fixture, so TearDown clears them before the list is deleted.
 */
#pragma once
// The sales-parameter editor opened on company 13's row from the list, with
// scripted searches: what the tabs' tests stand on.
#include "../shell/SalesFixture.h"

#include "platform/core/Error.h"
#include "platform/db/Query.h"
#include "platform/ui/DataControls.h"
#include "sales/sales_parameters/AbasParametrosVenda.h"
#include "sales/sales_parameters/U_ParametrosVenda.h"
#include "sales/sales_parameters/U_ParametrosVendaDetalhe.h"

#include <QSqlQuery>
#include <QTest>

#include <deque>

class EditorAbasFixture : public SalesFixture {
protected:
    static QString S(const char *s) { return QString::fromUtf8(s); }

    void SetUp() override
    {
        SalesFixture::SetUp();
        connect();
        script(S(R"(
            INSERT INTO KARVO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (12, 'Frigorífico Doze');
            INSERT INTO KARVO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (13, 'Frigorífico Treze');
            INSERT INTO KARVO_VEN.PARAMETROS (CODIGO_EMPRESA, PERCENTUAL_LIMITE_TROCA, IMPRIME_ETQ_CLIENTE_EXPEDICAO,
                                              HR_EXECUCAO_MAIOR_ACUMULO, CODIGO_BAIXA_CANCELAMENTO_NOTA,
                                              CODIGO_INSTRUCAO_CANCELAMENTO)
                 VALUES (13, 5, 'N', 0.5, 1, 1);
            INSERT INTO KARVO_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME) VALUES (1, 'Ana', 'ANA');
        )"));
        lista = new TF_ParametrosVenda;
        lista->btnLocalizaClick();
        TF_ParametrosVenda::criaDetalhe = [this](QWidget *owner) {
            auto *d = new TF_ParametrosVendaDetalhe(owner);
            d->showModal = [this](QDialog &dlg) {
                dlg.show();
                if (act)
                    act(static_cast<TF_ParametrosVendaDetalhe &>(dlg));
                // A save or a close inside act may already have hidden the dialog.
                if (dlg.isVisible())
                    dlg.hide();
                return 0;
            };
            return d;
        };
        sales::abas::pesquisa() = [this](const QString &sql, int, int, int) {
            searches << sql;
            // Answers are used up in order, one for each search; with none left the search yields
            // null.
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

    // Opens the editor on company 13's row (read again) and runs the steps while it is shown.
    void altera(std::function<void(TF_ParametrosVendaDetalhe &)> steps)
    {
        // Comes first so that what the test wrote straight to the database is what the editor
        // shows.
        lista->btnLocalizaClick();
        act = std::move(steps);
        ASSERT_TRUE(lista->MainTable->locate(S("CODIGO_EMPRESA"), kv::Variant(13)));
        lista->btnAlteraClick();
        // Emptied so that a later opening does not run these steps again.
        act = {};
    }

    QString valor(const QString &sql)
    {
        QSqlQuery q(admin);
        EXPECT_TRUE(q.exec(sql)) << sql.toStdString();
        return q.next() ? q.value(0).toString() : S("<none>");
    }

    // Types into a data edit and writes it into the row.
    static void digita(TF_ParametrosVendaDetalhe &f, const char *edit, const char *text)
    {
        auto *e = f.engine->find<kv::DbEdit>(S(edit));
        ASSERT_NE(e, nullptr) << edit;
        e->setFocus();
        e->selectAll();
        // Typing an empty text would send no key and leave the selected content in place, so
        // Delete clears it. A failed assertion leaves only this helper; the caller goes on.
        if (*text)
            QTest::keyClicks(e, S(text));
        else
            QTest::keyClick(e, Qt::Key_Delete);
        ASSERT_TRUE(e->updateRecord());
    }

    // Leaves an edit: its exit handler; true when it refused (the silent abort).
    static bool sai(TF_ParametrosVendaDetalhe &f, const char *edit)
    {
        try {
            // Only kv::Abort counts as a refusal; another exception passes through and fails the
            // test.
            f.engine->runLookup(S(edit));
        } catch (const kv::Abort &) {
            return true;
        }
        return false;
    }

    // The texts of the messages shown since the last clear.
    QStringList mensagens()
    {
        QStringList out;
        for (const auto &m : dialogs.messages())
            out << m.text;
        return out;
    }

    TF_ParametrosVenda *lista = nullptr;
    std::function<void(TF_ParametrosVendaDetalhe &)> act;
    std::deque<kv::Variant> answers;
    QStringList searches;
};
