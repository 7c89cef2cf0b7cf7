// What the editor saves is what the administrator chose: every option of every
// radio group of every tab is saved and read back as it was clicked, and a save
// after showing any one tab writes back every other column as it was read.
#include "tests/sales/sales_parameters/AbasFixture.h"

#include <QRadioButton>
#include <QSqlRecord>

#include <map>

namespace {

// A radio group of the editor: the column it writes, its tab, its options.
struct Grupo {
    QString coluna;
    QString controle;
    int aba = -1;
    int opcoes = 0;
};

class IdaEVoltaTest : public AbasFixture {
protected:
    void SetUp() override
    {
        AbasFixture::SetUp();
        // What some options need to be saved: the billing method that lets the
        // exit hour be typed, the label of the client label's printing, the
        // reception fields the "Obrigatório" options make required.
        script(S(R"(
            UPDATE KARVO.CONFIG_KARVO SET CALCULO_FATURAMENTO = 'METODO_M';
            INSERT INTO KARVO_VEN.LAYOUT_EXP (ID_LAYOUT_EXP, DESCRICAO, ATIVO) VALUES (1, 'Etiqueta Cliente', 1);
            UPDATE KARVO_VEN.PARAMETROS SET LAYOUT_ETQ_CLIENTE_EXPEDICAO = 1, UTILIZA_NUMERO_LOTE_RECEPCAO = 1,
                                            UTILIZA_DATA_VALIDADE_RECEPCAO = 1
             WHERE CODIGO_EMPRESA = 13;
        )"));
    }

    // The column of company 13's row as the parameter list reads it.
    kv::Variant lido(const QString &coluna)
    {
        lista->btnLocalizaClick();
        EXPECT_TRUE(lista->MainTable->locate(S("CODIGO_EMPRESA"), kv::Variant(13)));
        return (*lista->MainTable)[coluna].value();
    }

    // The radio groups of every tab (those of the vertical grids included).
    std::vector<Grupo> grupos()
    {
        std::vector<Grupo> out;
        altera([&](TF_ParametrosVendaDetalhe &f) {
            f.constroiTodas();
            for (int i = 0; i < f.PageControl1->count(); ++i)
                for (auto *r : f.PageControl1->widget(i)->findChildren<kv::DbRadioGroup *>())
                    if (r->link().isBound())
                        out.push_back({r->link().fieldName(), r->objectName(), i, r->count()});
            f.row().cancel();
        });
        return out;
    }

    // Every column of company 13's row, as the database holds it.
    std::map<QString, QString> linha()
    {
        QSqlQuery q(admin);
        EXPECT_TRUE(q.exec(S("SELECT * FROM KARVO_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 13")));
        std::map<QString, QString> out;
        if (!q.next())
            return out;
        const QSqlRecord r = q.record();
        for (int i = 0; i < r.count(); ++i) {
            const QVariant v = q.value(i);
            out[r.fieldName(i)] = v.isNull() ? S("<null>")
                                  : v.typeId() == QMetaType::QDateTime
                                      ? v.toDateTime().toString(S("dd/MM/yyyy HH:mm:ss.zzz"))
                                      : v.toString();
        }
        return out;
    }

    // Opens the editor, shows each tab in turn (one per open) and saves: the
    // columns that changed against the row read before, "tab: COLUMN before -> after".
    QStringList mudancasAoGravarCadaAba()
    {
        QStringList mudancas;
        for (int aba = 0; aba < 12; ++aba) {
            const std::map<QString, QString> antes = linha();
            QString nome;
            dialogs.clear();
            altera([&](TF_ParametrosVendaDetalhe &f) {
                f.PageControl1->setCurrentIndex(aba);
                nome = f.PageControl1->tabText(aba);
                clica(f, "B_Grava");
            });
            EXPECT_TRUE(mensagens().isEmpty())
                << nome.toStdString() << ": " << mensagens().join(S(" | ")).toStdString();
            const std::map<QString, QString> depois = linha();
            EXPECT_EQ(depois.size(), antes.size());
            for (const auto &[coluna, valor] : antes)
                if (depois.count(coluna) && depois.at(coluna) != valor)
                    mudancas << nome + S(": ") + coluna + S(" ") + valor + S(" -> ") + depois.at(coluna);
        }
        return mudancas;
    }

    static kv::DbRadioGroup *grupo(TF_ParametrosVendaDetalhe &f, const QString &coluna)
    {
        for (auto *r : f.findChildren<kv::DbRadioGroup *>())
            if (r->link().fieldName() == coluna)
                return r;
        return nullptr;
    }
};

// Only what the save rules write changes, once: empty counters and hours become
// 0 and whether the company has agents' permissions is noted.
TEST_F(IdaEVoltaTest, SavingAfterShowingAnyTabWritesBackAPlainRowAsItWasRead)
{
    const QStringList mudancas = mudancasAoGravarCadaAba();
    EXPECT_EQ(mudancas.join(S("\n")).toStdString(), S("Parâmetros Gerais: HORA_BLOQUEIO_INATIVIDADE <null> -> 0\n"
                                                      "Parâmetros Gerais: LIMITE_QUEBRA_PESO <null> -> 0\n"
                                                      "Parâmetros Gerais: VALIDA_LINHA_PROD_PEDIDO_WEB <null> -> 0\n"
                                                      "Parâmetros Gerais: VISUALIZAR_TIPO_AGENTE <null> -> 0")
                                                        .toStdString());
}

// Fractions, hours that are not whole minutes, dates with a time of day,
// leading zeros and trailing blanks come back as they were.
TEST_F(IdaEVoltaTest, SavingAfterShowingAnyTabWritesBackEveryValueAsItWasRead)
{
    script(S(R"(
        UPDATE KARVO_VEN.PARAMETROS SET
            PERCENTUAL_LIMITE_TROCA = 2.375, PERCENTUAL_FRETE_PEDIDO = 1.125, PESO_MEDIO_GANCHO = 12.3456,
            TEMPERATURA_MINIMA = -1.5, VALOR_MINIMO_BOLETO = 10.005, TAXA_ADICIONAL = 0.333,
            PESO_MINIMO_EXPEDICAO = 60.25, LIMITE_QUEBRA_PESO = 0.0125,
            HR_EXECUCAO_JOB_CANCEL_PEDIDO = 0.2504, HORA_NOTIFICACAO_LEMBRETE_TIT = 0.3337,
            HR_EXECUCAO_MAIOR_ACUMULO = 0.50031, HORA_BLOQUEIO_INATIVIDADE = 0.8751,
            HR_EXECUCAO_JOB_PONTUALIDADE = 0.10001, HORA_BLOQUEIO_INADIMPLENCIA = 0.7,
            DATA_INICIO_CONTROLE_FAT = TO_DATE('05/03/2024 10:17:33', 'DD/MM/YYYY HH24:MI:SS'),
            CONTA_CORRENTE_FLEX_INICIO = TO_DATE('29/02/2024 23:59:59', 'DD/MM/YYYY HH24:MI:SS'),
            HORA_INICIO_FATURAMENTO = TO_DATE('30/12/1899 07:45:10', 'DD/MM/YYYY HH24:MI:SS'),
            CONTA_CORRENTE_FLEX_UTILIZA = 1,
            SERIE_NOTA_FRETE = '007', SERIE_MATERIA_PRIMA = '01 ', ESPECIE_MATERIA_PRIMA = 'NF  ',
            PREFIXO_DOCUMENTO_FUNDEINFRA = '0042', DADOS_ADICIONAIS_DANFE = 'Obs:  texto  ',
            VALIDA_LINHA_PROD_PEDIDO_WEB = 0, VISUALIZAR_TIPO_AGENTE = 0
         WHERE CODIGO_EMPRESA = 13;
    )"));
    const QStringList mudancas = mudancasAoGravarCadaAba();
    EXPECT_TRUE(mudancas.isEmpty()) << mudancas.join(S("\n")).toStdString();
}

TEST_F(IdaEVoltaTest, EveryOptionOfEveryRadioGroupIsSavedAndReadBackAsClicked)
{
    const std::vector<Grupo> todos = grupos();
    // The twelve tabs hold dozens of them; "Pedido" and "Integração" among them.
    ASSERT_GT(todos.size(), 30u);
    QStringList colunas;
    for (const Grupo &g : todos)
        colunas << g.coluna;
    EXPECT_TRUE(colunas.contains(S("MODELO_IMPRESSAO_PEDIDO")));
    EXPECT_TRUE(colunas.contains(S("INTEGRACAO_CLIENTE_JCOM")));
    // The one option that asks before it is taken (answered Yes).
    const QString emissorKarvo =
        S("Uma vez escolhido Emissor Karvo, não será possível voltar para Emissor Sefaz.\nDeseja Continuar?");
    for (const Grupo &g : todos) {
        for (int opcao = 0; opcao < g.opcoes; ++opcao) {
            SCOPED_TRACE((g.coluna + S(" (") + g.controle + S(") option ") + QString::number(opcao)).toStdString());
            dialogs.clear();
            kv::Variant escolhido;
            altera([&](TF_ParametrosVendaDetalhe &f) {
                f.PageControl1->setCurrentIndex(g.aba);
                kv::DbRadioGroup *r = grupo(f, g.coluna);
                ASSERT_NE(r, nullptr);
                // A group its switch keeps off is switched on as the administrator would.
                r->setEnabled(true);
                for (QWidget *p = r->parentWidget(); p && p != &f; p = p->parentWidget())
                    p->setEnabled(true);
                auto botoes = r->findChildren<QRadioButton *>();
                ASSERT_EQ(int(botoes.size()), g.opcoes);
                botoes[opcao]->click();
                escolhido = r->value();
                clica(f, "B_Grava");
            });
            const bool pergunta = g.coluna == S("TIPO_EMISSOR") && opcao == 0;
            EXPECT_EQ(mensagens().join(S(" | ")).toStdString(), pergunta ? emissorKarvo.toStdString() : "");
            ASSERT_FALSE(escolhido.isNullOrEmpty());
            const kv::Variant volta = lido(g.coluna);
            if (escolhido.isNumeric() && volta.isNumeric())
                EXPECT_EQ(volta.toDouble(), escolhido.toDouble());
            else
                EXPECT_EQ(volta.toString(), escolhido.toString());
        }
    }
}

} // namespace
