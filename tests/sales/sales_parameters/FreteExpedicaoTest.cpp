// "Frete" and "Expedição": the freight codes and their descriptions, the
// entities that must be active, the credit expenses, the logistics e-mail
// text, the delivery fee, the CT-e group and issuer, the collection
// instruction; the shipping grid's dependent rows, its buttons and the texts
// of exceptions and workstations.
#include "AbasFixture.h"

#include <QAbstractButton>
#include <QLabel>

namespace {

class FreteTest : public AbasFixture {
protected:
    void SetUp() override
    {
        AbasFixture::SetUp();
        script(S(R"(
            INSERT INTO KARVO_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, NOME) VALUES (5352, 'Frete dentro');
            INSERT INTO KARVO_FRO.CATEGORIA_VIAGEM (ID_CATEGORIA_VIAGEM, CODIGO, DESCRICAO) VALUES (3, 'CV', 'Entrega');
            INSERT INTO KARVO_FRO.TIPO_DESPESA (SEQUENCIAL_TIPO_DESPESA, CODIGO_DESPESA, DESCRICAO, TIPO_DESPESA)
                 VALUES (41, '10', 'Descarga', 'C');
            INSERT INTO KARVO_FRO.TIPO_DESPESA (SEQUENCIAL_TIPO_DESPESA, CODIGO_DESPESA, DESCRICAO, TIPO_DESPESA)
                 VALUES (42, '20', 'Rastreador', 'D');
            INSERT INTO KARVO_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, ATIVO, TIPO_EMPENHO_FINANCEIRO)
                 VALUES (7, 'Fretes a pagar', 1, 1);
            INSERT INTO KARVO_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO) VALUES (4, 'CTRC');
            INSERT INTO KARVO_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, ATIVA) VALUES (8, 'Frete', 1);
            INSERT INTO KARVO_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, ATIVA) VALUES (9, 'Velha', 0);
            INSERT INTO KARVO_FIN.INDICE (CODIGO_INDICE, DESCRICAO) VALUES (1, 'Real');
            INSERT INTO KARVO_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO, ATIVO) VALUES (6, 'Logística', 1);
            INSERT INTO KARVO_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO) VALUES (3, 'Carteira');
            INSERT INTO KARVO_FIN.ESPECIE_TITULO (SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE, DESCRICAO)
                 VALUES (3, 'DM', 'Duplicata');
            INSERT INTO KARVO_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA) VALUES (501, 51, 'Viação Ativa', 1);
            INSERT INTO KARVO_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA) VALUES (502, 52, 'Viação Parada', 0);
            INSERT INTO KARVO_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA) VALUES (503, 53, 'Sem CT-e', 1);
            INSERT INTO KARVO_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, ID_ENTIDADE,
                                                  GERAR_CONHECIMENTO_TRANSPORTE) VALUES (1, 'Viação Ativa', 501, 1);
            INSERT INTO KARVO_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, ID_ENTIDADE,
                                                  GERAR_CONHECIMENTO_TRANSPORTE) VALUES (2, 'Viação Parada', 502, 1);
            INSERT INTO KARVO_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, ID_ENTIDADE,
                                                  GERAR_CONHECIMENTO_TRANSPORTE) VALUES (3, 'Sem CT-e', 503, 0);
            INSERT INTO KARVO_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, ID_ENTIDADE) VALUES (61, 'Viação Ativa', 501);
            INSERT INTO KARVO_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, ID_ENTIDADE) VALUES (62, 'Viação Parada', 502);
            INSERT INTO KARVO_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, RAZAO_SOCIAL, ID_ENTIDADE) VALUES (71, 'Agente Ativo', 501);
            INSERT INTO KARVO_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, RAZAO_SOCIAL, ID_ENTIDADE) VALUES (72, 'Agente Parado', 502);
            INSERT INTO KARVO.AUTO_TEXTO (ID_AUTO_TEXTO, NOME, ID_PROCESSO_NOTIFICACAO) VALUES (15, 'Frete fechado', 5);
            INSERT INTO KARVO.AUTO_TEXTO (ID_AUTO_TEXTO, NOME, ID_PROCESSO_NOTIFICACAO) VALUES (16, 'Outro processo', 7);
            INSERT INTO KARVO_FIN.INSTRUCAO_COBRANCA (CODIGO_INSTRUCAO_COBRANCA, DESCRICAO, CAMPO_MODIFICACAO)
                 VALUES (90, 'Protestar', 'D');
            INSERT INTO KARVO_FIN.INSTRUCAO_COBRANCA (CODIGO_INSTRUCAO_COBRANCA, DESCRICAO, CAMPO_MODIFICACAO)
                 VALUES (91, 'Baixar', 'V');
        )"));
    }
};

TEST_F(FreteTest, CodesFillTheirDescriptionsAndEmptyCodesKeepOrClearThem)
{
    struct Caso {
        const char *edit, *coluna, *codigo, *descricao, *esperado;
    };
    const Caso casos[] = {
        {"edtCfopFreteDe", "CFOP_FRETE_DE", "5352", "DESC_NATUREZA_DE", "Frete dentro"},
        {"edtCfopNotaFreteFe", "CFOP_NOTA_FRETE_FE", "5352", "DESC_NATUREZA_FE_N", "Frete dentro"},
        // An emptied nature leaves the old name on screen.
        {"edtCfopFreteFe", "CFOP_FRETE_FE", "", "DESC_NATUREZA_FE", "antes"},
        {"edtCategoriaViagem", "CODIGO_CATEGORIA_VIAGEM", "CV", "DESC_CATEGORIA_VIAGEM", "Entrega"},
        {"edtCategoriaViagem", "CODIGO_CATEGORIA_VIAGEM", "", "DESC_CATEGORIA_VIAGEM", ""},
        {"edtDespesaMonitoramento", "CODIGO_DESPESA", "20", "DESCRICAO_DESPESA", "Rastreador"},
        {"edtEmpenhoFrete", "EMPENHO_FRETE", "7", "DESC_EMPENHO_FRETE", "Fretes a pagar"},
        {"edtEmpenhoReceberFe", "EMPENHO_RECEBER_FE_FRETE", "", "DESC_EMPENHO_REC_FE_FRETE", "antes"},
        {"edtEmpresaLocal", "CODIGO_EMPRESA_LOCAL", "12", "EMPRESA_LOCAL", "Frigorífico Doze"},
        {"edtEmpresaLocal", "CODIGO_EMPRESA_LOCAL", "", "EMPRESA_LOCAL", "A Empresa Local será a mesma do título"},
        {"edtEmpresaLocalReceber", "CODIGO_EMPRESA_LOCAL_RECEBER", "", "EMPRESA_LOCAL_RECEBER",
         "A Empresa Local será a mesma do título"},
        {"edtCategoriaFreteTransferencia", "CATEGORIA_FRETE_TRANSFERENCIA", "4", "DESC_CATEGORIA_FRETE_TRANSF", "CTRC"},
        {"edtMoedaTituloFrete", "CODIGO_INDICE_TITULO_FRETE", "1", "DESC_INDICE_TITULO_FRETE", "Real"},
        {"edtObjetoCustoReceber", "OBJETO_CUSTO_RECEBER_FRETE", "6", "DESC_OBJETO_CUSTO_REC_FRETE", "Logística"},
        // The same code, each species its own description.
        {"edtEspecieCobrancaFrete", "ESPECIE_COBRANCA_FRETE", "3", "DESC_ESPECIE_COBRANCA_FRETE", "Carteira"},
        {"edtEspecieTituloFrete", "SEQUENCIAL_ESPECIE_TIT_FRETE", "3", "DESC_ESPECIE_COB_TIT_FRETE", "Duplicata"},
        {"DBEdit58", "CATEGORIA_FRETE_SAIDA", "8", "DESC_CATEGORIA_FRETE_SAIDA", "Frete"},
        {"DBEdit58", "CATEGORIA_FRETE_SAIDA", "9", "DESC_CATEGORIA_FRETE_SAIDA", ""},
    };
    altera([&](TF_ParametrosVendaDetalhe &f) {
        for (const Caso &c : casos) {
            SCOPED_TRACE(std::string(c.edit) + " = '" + c.codigo + "'");
            poe(f, c.descricao, kv::Variant("antes"));
            poe(f, c.coluna, *c.codigo ? kv::Variant(c.codigo) : kv::Variant::null());
            EXPECT_TRUE(sai(f, c.edit));
            EXPECT_EQ(f.text(S(c.descricao)), S(c.esperado));
        }
        EXPECT_EQ(f.text(S("SEQUENCIAL_TIPO_DESPESA")), S("42"));
        EXPECT_EQ(textos(), QStringList{});
    });
}

TEST_F(FreteTest, SuppliersAgentAndIssuerMustBeActiveEntities)
{
    const QString fornecedor =
        S("Atenção! Esse Fornecedor do Frete encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ");
    const QString titulo =
        S("Atenção! Esse Fornecedor Nota/Título encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ");
    const QString agente =
        S("Atenção! Esse Agente (Guia Frete) encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ");
    const QString emitente =
        S("Atenção! Esse Emitente (Guia Frete) encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ");
    struct Caso {
        const char *edit, *coluna, *codigo, *descricao;
        bool sai;
        const char *esperado;
        QString mensagem;
    };
    const Caso casos[] = {
        {"edtFornecedorFrete", "FORNECEDOR_FRETE", "61", "DESC_FORNECEDOR_FRETE", true, "Viação Ativa", {}},
        {"edtFornecedorFrete", "FORNECEDOR_FRETE", "62", "DESC_FORNECEDOR_FRETE", false, "Viação Parada", fornecedor},
        {"edtFornecedorTituloFrete", "FORNECEDOR_TITULO_FRETE", "62", "DESC_FORNECEDOR_TITULO_FRETE", false,
         "Viação Parada", titulo},
        {"edtFornecedorImportFrete", "FORNECEDOR_IMPORT_FRETE", "99", "DESC_FORNECEDOR_IMPORT_FRETE", true, "", {}},
        {"edtAgenteReceberFrete",
         "CODIGO_AGENTE_RECEBER_FRETE",
         "71",
         "NOME_AGENTE_RECEBER_FRETE",
         true,
         "Agente Ativo",
         {}},
        {"edtAgenteReceberFrete", "CODIGO_AGENTE_RECEBER_FRETE", "72", "NOME_AGENTE_RECEBER_FRETE", false,
         "Agente Parado", agente},
        {"edtEmitente", "CODIGO_EMITENTE", "51", "RAZAO_EMITENTE", true, "Viação Ativa", {}},
        {"edtEmitente", "CODIGO_EMITENTE", "52", "RAZAO_EMITENTE", false, "Viação Parada", emitente},
        // Not a carrier issuing CT-e: told, and the exit goes on.
        {"edtEmitente", "CODIGO_EMITENTE", "53", "RAZAO_EMITENTE", true, "",
         S("ATENÇÃO! Emitente não localizado, por favor verifique!")},
    };
    altera([&](TF_ParametrosVendaDetalhe &f) {
        for (const Caso &c : casos) {
            SCOPED_TRACE(std::string(c.edit) + " = " + c.codigo);
            poe(f, c.coluna, kv::Variant(c.codigo));
            EXPECT_EQ(sai(f, c.edit), c.sai);
            EXPECT_EQ(f.text(S(c.coluna)), S(c.codigo)); // the code stays
            EXPECT_EQ(f.text(S(c.descricao)), S(c.esperado));
            EXPECT_EQ(textos(), c.mensagem.isEmpty() ? QStringList{} : QStringList{c.mensagem});
        }
    });
}

TEST_F(FreteTest, ExpensesMustBeOfCreditAndTheEmailTextOfLogistics)
{
    struct Caso {
        const char *edit, *coluna, *codigo, *descricao, *id;
        bool sai;
        const char *esperado, *idEsperado, *mensagem;
    };
    const Caso casos[] = {
        {"edtDespesaDescarga", "CODIGO_DESPESA_DESCARGA", "10", "DESCRICAO_DESPESA_DESCARGA",
         "SEQUENCIAL_TIPO_DESPESA_DESCAR", true, "Descarga", "41", nullptr},
        {"edtDespesaDescarga", "CODIGO_DESPESA_DESCARGA", "20", "DESCRICAO_DESPESA_DESCARGA",
         "SEQUENCIAL_TIPO_DESPESA_DESCAR", false, "", "",
         "Tipo Despesa inválido. Só é permitido informar um Tipo Despesa de Crédito."},
        {"edtDespesaDescarga", "CODIGO_DESPESA_DESCARGA", "", "DESCRICAO_DESPESA_DESCARGA",
         "SEQUENCIAL_TIPO_DESPESA_DESCAR", true, "", "", nullptr},
        {"edtDespesaTaxaEntrega", "CODIGO_DESPESA_TAXA_ENTREGA", "10", "DESCRICAO_DESPESA_TAXA_ENTREGA",
         "DESPESA_TAXA_ENTREGA", true, "Descarga", "41", nullptr},
        {"edtDespesaTaxaEntrega", "CODIGO_DESPESA_TAXA_ENTREGA", "77", "DESCRICAO_DESPESA_TAXA_ENTREGA",
         "DESPESA_TAXA_ENTREGA", false, "", "", "Tipo Despesa Taxa Entrega inválido ou não cadastrado."},
        {"edtAutoTextoEmail", "ID_AUTO_TEXTO_LOGISTICA", "15", "DESC_AUTO_TEXTO_EMAIL", nullptr, true, "Frete fechado",
         nullptr, nullptr},
        {"edtAutoTextoEmail", "ID_AUTO_TEXTO_LOGISTICA", "16", "DESC_AUTO_TEXTO_EMAIL", nullptr, false, "", nullptr,
         "ATENÇÃO! O Auto-Texto E-mail informado para o Fechamento de Frete de Vendas não é do Tipo Logística."},
        {"edtAutoTextoEmail", "ID_AUTO_TEXTO_LOGISTICA", "99", "DESC_AUTO_TEXTO_EMAIL", nullptr, false, "", nullptr,
         "ATENÇÃO! O Auto-Texto E-mail informado para o Fechamento de Frete de Vendas não cadastrado."},
        {"edtAutoTextoEmail", "ID_AUTO_TEXTO_LOGISTICA", "0", "DESC_AUTO_TEXTO_EMAIL", nullptr, true, "", nullptr,
         nullptr},
    };
    script(S("UPDATE KARVO_VEN.PARAMETROS SET TAXA_ENTREGA_SETOR = 1 WHERE CODIGO_EMPRESA = 13"));
    altera([&](TF_ParametrosVendaDetalhe &f) {
        for (const Caso &c : casos) {
            SCOPED_TRACE(std::string(c.edit) + " = '" + c.codigo + "'");
            poe(f, c.descricao, kv::Variant("antes"));
            if (c.id)
                poe(f, c.id, kv::Variant(5));
            poe(f, c.coluna, *c.codigo ? kv::Variant(c.codigo) : kv::Variant::null());
            EXPECT_EQ(sai(f, c.edit), c.sai);
            EXPECT_EQ(f.text(S(c.descricao)), S(c.esperado));
            if (c.id)
                EXPECT_EQ(f.text(S(c.id)), S(c.idEsperado));
            EXPECT_EQ(textos(), c.mensagem ? QStringList{S(c.mensagem)} : QStringList{});
        }
    });
}

TEST_F(FreteTest, DeliveryFeeOffClearsTheExpenseOnlyWhileEditing)
{
    script(S("UPDATE KARVO_VEN.PARAMETROS SET TAXA_ENTREGA_SETOR = 1, "
             "DESPESA_TAXA_ENTREGA = 41 WHERE CODIGO_EMPRESA = 13"));
    altera([&](TF_ParametrosVendaDetalhe &f) {
        auto *despesa = f.engine->find<kv::DbEdit>(S("edtDespesaTaxaEntrega"));
        auto *botao = f.engine->find<QAbstractButton>(S("btnDespesaTaxaEntrega"));
        ASSERT_TRUE(despesa && botao);
        EXPECT_FALSE(despesa->isReadOnly());
        EXPECT_TRUE(botao->isEnabled());
        f.engine->find<QAbstractButton>(S("ckbCalcularTaxaEntregaSetor"))->click();
        EXPECT_EQ(f.text(S("TAXA_ENTREGA_SETOR")), S("0"));
        EXPECT_TRUE(despesa->isReadOnly());
        EXPECT_FALSE(botao->isEnabled());
        for (const char *c : {"CODIGO_DESPESA_TAXA_ENTREGA", "DESPESA_TAXA_ENTREGA", "DESCRICAO_DESPESA_TAXA_ENTREGA"})
            EXPECT_EQ(f.text(S(c)), QString()) << c;
        f.engine->find<QAbstractButton>(S("ckbCalcularTaxaEntregaSetor"))->click();
        EXPECT_FALSE(despesa->isReadOnly());
        EXPECT_TRUE(botao->isEnabled());
    });
    // Browsing, the switch only locks the edit.
    script(S("UPDATE KARVO_VEN.PARAMETROS SET TAXA_ENTREGA_SETOR = 0 WHERE CODIGO_EMPRESA = 13"));
    altera([&](TF_ParametrosVendaDetalhe &f) {
        f.row().cancel();
        f.engine->runRoutine(S("HabilitaDespesaTaxaEntrega"));
        EXPECT_TRUE(f.engine->find<kv::DbEdit>(S("edtDespesaTaxaEntrega"))->isReadOnly());
        EXPECT_FALSE(f.engine->widget(S("btnDespesaTaxaEntrega"))->isEnabled());
        EXPECT_EQ(f.text(S("CODIGO_DESPESA_TAXA_ENTREGA")), S("10"));
        EXPECT_EQ(f.text(S("DESPESA_TAXA_ENTREGA")), S("41"));
    });
}

TEST_F(FreteTest, CteGroupFollowsItsBoxAndTheChartOfAccountsRenamesTheCommitments)
{
    struct Caso {
        const char *plano;
        const char *rotulos[3];
    };
    const Caso casos[] = {
        {"NULL", {"Empenho", "Empenho Dentro do Estado", "Empenho Fora do Estado"}},
        {"1", {"Conta Contábil", "Conta Contábil Dentro do Estado", "Conta Contábil Fora do Estado"}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.plano);
        script(S("UPDATE KARVO.CONFIG_KARVO SET PLANO_CONTAS_UNIFICADO = ") + S(c.plano));
        altera([&](TF_ParametrosVendaDetalhe &f) {
            const char *const nomes[] = {"Label35", "Label65", "Label66"};
            for (int i = 0; i < 3; ++i) {
                auto *l = f.findChild<QLabel *>(S(nomes[i]));
                ASSERT_NE(l, nullptr) << nomes[i];
                EXPECT_EQ(l->text(), S(c.rotulos[i]));
            }
            auto *cte = f.engine->find<QAbstractButton>(S("DBCheckBox57"));
            QWidget *grupo = f.engine->widget(S("GroupBox25"));
            EXPECT_FALSE(grupo->isEnabled());
            cte->click();
            EXPECT_EQ(f.text(S("UTILIZA_CTE")), S("1"));
            EXPECT_TRUE(grupo->isEnabled());
            cte->click();
            EXPECT_FALSE(grupo->isEnabled());
        });
    }
}

TEST_F(FreteTest, CollectionInstructionAndSearches)
{
    struct Caso {
        const char *texto, *esperado, *mensagem;
    };
    const Caso casos[] = {
        {"90", "Protestar", nullptr},
        {"91", "", "Instrução de Cobrança inválida ou não cadastrada."}, // not a "D" instruction
        {"", "antes", nullptr},                                          // an empty edit is not looked up
    };
    answers = {kv::Variant(12), kv::Variant(90)};
    altera([&](TF_ParametrosVendaDetalhe &f) {
        for (const Caso &c : casos) {
            SCOPED_TRACE(c.texto);
            poe(f, "DESC_INSTRUCAO_COBRANCA", kv::Variant("antes"));
            digita(f, "edtInstrucaoCobranca", c.texto);
            EXPECT_TRUE(sai(f, "edtInstrucaoCobranca")); // the exit goes on
            EXPECT_EQ(f.text(S("DESC_INSTRUCAO_COBRANCA")), S(c.esperado));
            EXPECT_EQ(textos(), c.mensagem ? QStringList{S(c.mensagem)} : QStringList{});
        }
        // A search writes the code and its description.
        f.engine->find<QAbstractButton>(S("btnEmpresaLocalReceber"))->click();
        EXPECT_EQ(f.text(S("CODIGO_EMPRESA_LOCAL_RECEBER")), S("12"));
        EXPECT_EQ(f.text(S("EMPRESA_LOCAL_RECEBER")), S("Frigorífico Doze"));
        poe(f, "DESC_INSTRUCAO_COBRANCA", kv::Variant::null());
        f.engine->find<QAbstractButton>(S("btnInstrucaoCobranca"))->click();
        EXPECT_EQ(f.text(S("CODIGO_INSTRUCAO_COBRANCA")), S("90"));
        EXPECT_EQ(f.text(S("DESC_INSTRUCAO_COBRANCA")), S("Protestar"));
        ASSERT_EQ(pesquisas.size(), 2);
        EXPECT_TRUE(pesquisas.at(0).startsWith(S("/*PRG#4512*/ SELECT codigo_empresa")));
        EXPECT_TRUE(pesquisas.at(1).contains(S("campo_modificacao = 'D' AND atualiza_titulo = 1")));
    });
}

} // namespace
