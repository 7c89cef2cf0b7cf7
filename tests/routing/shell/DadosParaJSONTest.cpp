// The field maps of the boleto registration API.
#include "routing/shell/UDeDadosParaJSON.h"

#include <gtest/gtest.h>

using routing::TJSONTipoCampo;

namespace {

// Checks the sizes of the field lists, a sample of their entries and their release. The lists are
// global pointers shared by the tests, so this guard creates them in its constructor and frees
// them in its destructor, even when an assertion leaves the test early. A test must keep a Listas
// alive for as long as it reads the lists.
struct Listas {
    Listas() { routing::criaCamposJSON(); }
    ~Listas() { routing::liberaCamposJSON(); }
};

} // namespace

TEST(DadosParaJSON, SizesAndFreedAtUnload)
{
    {
        // The inner block ends the guard's life, so that the null checks after it see the pointers
        // as the release left them.
        Listas listas;
        ASSERT_NE(routing::CamposTitulo, nullptr);
        EXPECT_EQ(routing::CamposTitulo->size(), 58u);
        EXPECT_EQ(routing::CamposImpressao->size(), 1u);
        EXPECT_EQ(routing::CamposCedente->size(), 11u);
        EXPECT_EQ(routing::CamposConta->size(), 10u);
        EXPECT_EQ(routing::CamposConvenio->size(), 15u);
    }
    EXPECT_EQ(routing::CamposTitulo, nullptr);
    EXPECT_EQ(routing::CamposConvenio, nullptr);
}

TEST(DadosParaJSON, EntryTextsAndObjects)
{
    Listas listas;
    struct Caso {
        routing::ListaCamposJSON *lista;
        int indice;
        const char *texto, *coluna, *api;
        TJSONTipoCampo tipo;
    };
    // The table copies the list pointers, so it must be built after the guard has created the
    // lists. Some rows take the last entry of a list, such as index 57 of the 58 in CamposTitulo,
    // so a lost or shifted entry shows up.
    const Caso casos[] = {
        {routing::CamposTitulo, 0, "LOCAL_PAGAMENTO", "LOCAL_PAGAMENTO", "TituloLocalPagamento",
         TJSONTipoCampo::tpString},
        {routing::CamposTitulo, 13, "SacadoEnderecoPais", "SacadoEnderecoPais", "SacadoEnderecoPais",
         TJSONTipoCampo::tpString},
        {routing::CamposTitulo, 22, "VALOR", "VALOR", "TituloValor", TJSONTipoCampo::tpMoney},
        {routing::CamposTitulo, 25, "", "", "TituloCodDesconto", TJSONTipoCampo::tpString},
        {routing::CamposTitulo, 57, "", "", "TituloTipoCobranca", TJSONTipoCampo::tpString},
        {routing::CamposImpressao, 0, "TIPO_IMPRESSAO_PLUGBOLETO", "TIPO_IMPRESSAO_PLUGBOLETO", "TipoImpressao",
         TJSONTipoCampo::tpInteger},
        {routing::CamposCedente, 8, "CedenteEnderecoCidadeIBGE", "", "", TJSONTipoCampo::tpString},
        {routing::CamposConta, 9, "ContaImpressaoAtualizada", "", "", TJSONTipoCampo::tpBoolean},
        {routing::CamposConvenio, 8, "Conta", "", "", TJSONTipoCampo::tpInteger},
        {routing::CamposConvenio, 14, "ConvenioNossoNumeroBanco", "", "", TJSONTipoCampo::tpBoolean},
    };
    for (const Caso &c : casos) {
        const auto &e = c.lista->at(c.indice);
        // Both names go into the failure text because either can be empty: row 25 has just an API
        // name, row 8 of CamposCedente just a text.
        EXPECT_EQ(e.texto, QString::fromLatin1(c.texto)) << c.texto << c.api;
        EXPECT_EQ(e.objeto->NomeColunaDataSet(), QString::fromLatin1(c.coluna)) << c.texto << c.api;
        EXPECT_EQ(e.objeto->NomeColunaAPI(), QString::fromLatin1(c.api)) << c.texto << c.api;
        EXPECT_EQ(e.objeto->TipoDoCampoJSON(), c.tipo) << c.texto << c.api;
    }
}
