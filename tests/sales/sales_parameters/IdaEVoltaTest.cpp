// What the editor saves is what the administrator chose: every option of every
// radio group of every tab is saved and read back as it was clicked.
#include "tests/sales/sales_parameters/AbasFixture.h"

#include <QRadioButton>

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

    static kv::DbRadioGroup *grupo(TF_ParametrosVendaDetalhe &f, const QString &coluna)
    {
        for (auto *r : f.findChildren<kv::DbRadioGroup *>())
            if (r->link().fieldName() == coluna)
                return r;
        return nullptr;
    }
};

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
