/*
 * Keeps five global lists that tie dataset columns to API fields. criaCamposJSON fills them from
 * literal tables through two builders, listaDeColunas for rows that carry a column and an API
 * name, and listaDeCampos for fields known by the API name alone. liberaCamposJSON destroys them
 * and resets the pointers, after which they can be built again. Nothing here locks, so building,
 * reading and freeing must not overlap between threads.
 */
#include "routing/shell/UDeDadosParaJSON.h"

namespace routing {

// These pointers own their lists. Pointers or references to entries, or to the objects inside
// them, must not be kept past liberaCamposJSON.
ListaCamposJSON *CamposTitulo = nullptr;
ListaCamposJSON *CamposImpressao = nullptr;
ListaCamposJSON *CamposCedente = nullptr;
ListaCamposJSON *CamposConta = nullptr;
ListaCamposJSON *CamposConvenio = nullptr;

namespace {

using T = TJSONTipoCampo;

// One row of the literal tables below. A row that leaves out tipo gets tpString, so only the other
// kinds are written out.
struct Campo {
    const char *coluna; // empty: no dataset column
    const char *api;
    T tipo = T::tpString;
};

// Entries that pair a dataset column with an API field: the text is the
// column (the API field when both are the same name, empty without column).
ListaCamposJSON *listaDeColunas(std::initializer_list<Campo> campos)
{
    // The caller takes ownership of the returned list; here it goes into one of the globals, and
    // libera deletes it.
    auto *lista = new ListaCamposJSON;
    for (const Campo &c : campos) {
        const QString coluna = QString::fromLatin1(c.coluna);
        const QString api = QString::fromLatin1(c.api);
        // For LOCAL_PAGAMENTO the entry's text is "LOCAL_PAGAMENTO" and its object holds both that
        // column and "TituloLocalPagamento". The unique_ptr makes entries movable but not
        // copyable, so a whole list cannot be copied either.
        lista->push_back({coluna == api ? api : coluna, std::make_unique<TDeDadosParaJSON>(coluna, c.tipo, api)});
    }
    return lista;
}

// Entries named by the API field only: the object carries empty names.
ListaCamposJSON *listaDeCampos(std::initializer_list<Campo> campos)
{
    auto *lista = new ListaCamposJSON;
    // The row's coluna is not read here. "ContaAgencia" becomes the entry's text while the object
    // carries only the kind, so the field's name must be taken from texto and not from
    // NomeColunaAPI().
    for (const Campo &c : campos)
        lista->push_back(
            {QString::fromLatin1(c.api), std::make_unique<TDeDadosParaJSON>(QString(), c.tipo, QString())});
    return lista;
}

// Taking the pointer by reference sets the global itself to null, not a copy of it. Deleting the
// vector also destroys the object each entry owns, and since deleting null does nothing in C++, a
// second call has no effect.
void libera(ListaCamposJSON *&lista)
{
    delete lista;
    lista = nullptr;
}

} // namespace

void criaCamposJSON()
{
    // CamposTitulo is the first list to be set and stands for all five: while it is not null, a
    // repeated call changes nothing.
    if (CamposTitulo)
        return;
    // Each row gives the dataset column, the API field and, if not text, the kind. The rows keep
    // this order in the list. VALOR is the only money entry; dates such as DATA_VENCIMENTO name no
    // kind and so are tpString. The names are plain strings, so the compiler will not notice a
    // misspelt one.
    CamposTitulo = listaDeColunas({
        {"LOCAL_PAGAMENTO", "TituloLocalPagamento"},
        {"CONTA_CORRENTE_DEFAULT", "CedenteContaNumero"},
        {"DIGITO_CONTA_CORRENTE_DEFAULT", "CedenteContaNumeroDV"},
        {"ID_ESPECIE_COBRANCA", "CedenteConvenioNumero"},
        {"CODIGO_BANCO", "CedenteContaCodigoBanco"},
        {"CNPJ_CLIENTE", "SacadoCPFCNPJ"},
        {"EMAIL_FINANCEIRO", "SacadoEmail"},
        {"ENDERECO_NUMERO_PLUGBOLETO", "SacadoEnderecoNumero"},
        {"BAIRRO", "SacadoEnderecoBairro"},
        {"CEP", "SacadoEnderecoCep"},
        {"CIDADE", "SacadoEnderecoCidade"},
        {"COMPLEMENTO_CEDENTE", "SacadoEnderecoComplemento"},
        {"ENDERECO", "SacadoEnderecoLogradouro"},
        {"SacadoEnderecoPais", "SacadoEnderecoPais"},
        {"UF", "SacadoEnderecoUf"},
        {"NOME_CLIENTE", "SacadoNome"},
        {"SacadoTelefone", "SacadoTelefone"},
        {"SacadoCelular", "SacadoCelular"},
        {"DATA_EMISSAO", "TituloDataEmissao"},
        {"DATA_VENCIMENTO", "TituloDataVencimento"},
        {"NUMERO_TITULO_BANCO", "TituloNossoNumero"},
        {"NUMERO_TITULO", "TituloNumeroDocumento"},
        {"VALOR", "TituloValor", T::tpMoney},
        {"ACEITE_COBRANCA", "TituloAceite"},
        {"TituloDocEspecie", "TituloDocEspecie"},
        {"", "TituloCodDesconto"},
        {"DATA_DESCONTO", "TituloDataDesconto"},
        {"DESCONTO", "TituloValorDescontoTaxa"},
        {"", "TituloCodDesconto2"},
        {"", "TituloDataDesconto2"},
        {"", "TituloValorDescontoTaxa2"},
        {"", "TituloCodigoJuros"},
        {"", "TituloDataJuros"},
        {"", "TituloValorJuros"},
        {"TituloCodigoMulta", "TituloCodigoMulta"},
        {"TituloDataMulta", "TituloDataMulta"},
        {"MULTA", "TituloValorMultaTaxa"},
        {"TituloCodProtesto", "TituloCodProtesto"},
        {"DIAS_PROTESTO", "TituloPrazoProtesto"},
        {"", "TituloCodBaixaDevolucao"},
        {"", "TituloPrazoBaixa"},
        {"", "TituloSacadorAvalista"},
        {"", "TituloSacadorAvalistaEndereco"},
        {"", "TituloSacadorAvalistaCidade"},
        {"", "TituloSacadorAvalistaCEP"},
        {"", "TituloSacadorAvalistaUF"},
        {"", "TituloInscricaoSacadorAvalista"},
        {"", "TituloEmissaoBoleto"},
        {"", "TituloCategoria"},
        {"", "TituloPostagemBoleto"},
        {"", "TituloCodEmissaoBloqueto"},
        {"", "TituloOutrosAcrescimos"},
        {"", "TituloInformacoesAdicionais"},
        {"", "TituloInstrucoes"},
        {"", "TituloParcela"},
        {"", "TituloVariacaoCarteira"},
        {"", "TituloCodigoReferencia"},
        {"", "TituloTipoCobranca"},
    });
    // Built by listaDeColunas as well, so the entry is found under the column's name,
    // TIPO_IMPRESSAO_PLUGBOLETO, and not under "TipoImpressao".
    CamposImpressao = listaDeColunas({{"TIPO_IMPRESSAO_PLUGBOLETO", "TipoImpressao", T::tpInteger}});
    // From here on the lists come from listaDeCampos, so the second string of each row is the
    // entry's text, as with "CedenteEmail".
    CamposCedente = listaDeCampos({
        {"", "CedenteRazaoSocial"},
        {"", "CedenteNomeFantasia"},
        {"", "CedenteCPFCNPJ"},
        {"", "CedenteEnderecoLogradouro"},
        {"", "CedenteEnderecoNumero"},
        {"", "CedenteEnderecoComplemento"},
        {"", "CedenteEnderecoBairro"},
        {"", "CedenteEnderecoCEP"},
        {"", "CedenteEnderecoCidadeIBGE"},
        {"", "CedenteTelefone"},
        {"", "CedenteEmail"},
    });
    // Only the two rows marked tpBoolean differ from text; account and branch numbers such as
    // ContaNumero are tpString too.
    CamposConta = listaDeCampos({
        {"", "ContaCodigoBanco"},
        {"", "ContaAgencia"},
        {"", "ContaAgenciaDV"},
        {"", "ContaNumero"},
        {"", "ContaNumeroDV"},
        {"", "ContaTipo"},
        {"", "ContaCodigoBeneficiario"},
        {"", "ContaCodigoEmpresa"},
        {"", "ContaValidacaoAtiva", T::tpBoolean},
        {"", "ContaImpressaoAtualizada", T::tpBoolean},
    });
    // The names are data and are stored letter for letter: changing the spelling of
    // ConvenioDensidaDeRemessa would change the entry's text and break a lookup by it. Conta and
    // that field are integers, three fields are Boolean and the rest are text.
    CamposConvenio = listaDeCampos({
        {"", "ConvenioNumero"},
        {"", "ConvenioDescricao"},
        {"", "ConvenioCarteira"},
        {"", "ConvenioEspecie"},
        {"", "ConvenioPadraoCNAB"},
        {"", "ConvenioReiniciarDiariamente", T::tpBoolean},
        {"", "ConvenioNumeroRemessa"},
        {"", "ConvenioUtilizaVan", T::tpBoolean},
        {"", "Conta", T::tpInteger},
        {"", "ConvenioDensidaDeRemessa", T::tpInteger},
        {"", "ConvenioApiId"},
        {"", "ConvenioApiKey"},
        {"", "ConvenioApiSecret"},
        {"", "ConvenioEstacao"},
        {"", "ConvenioNossoNumeroBanco", T::tpBoolean},
    });
}

// The lists do not refer to one another, so the order of these calls is free. Resetting
// CamposTitulo is what lets criaCamposJSON build again; a list added there needs its own libera
// call here.
void liberaCamposJSON()
{
    libera(CamposTitulo);
    libera(CamposImpressao);
    libera(CamposCedente);
    libera(CamposConta);
    libera(CamposConvenio);
}

} // namespace routing
