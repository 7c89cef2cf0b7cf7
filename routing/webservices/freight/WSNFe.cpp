// Declarations of the freight platform's INFe service (WSNFe): the interface with its
// operations and every type the service exchanges, in registration order.
// Generated data: plain constant tables read by the SOAP declaration engine;
// the tables of types other freight units carry too are in FreightShared.cpp.

#include "routing/webservices/freight/Freight.h"
#include "routing/webservices/freight/FreightDecl.h"
#include "routing/webservices/freight/FreightShared.h"

#include "platform/soap/Registration.h"

namespace {

namespace shared = routing::freight;
using namespace routing::freight::decl;

// Texts for the Status field of kE_NotaFiscalChave2. The type is spelled StatusNfe, with a small
// "fe", in the kTypes1 row and in that element row alike; writing it StatusNFe in one place would
// break the match without a compile error.
constexpr const char* kV_StatusNfe[] = {"Autorizado", "Cancelado"};
// Two records share this list: kE_NotaFiscalChave2 and kE_TokenNF2 both have a
// TipoNotaFiscalIntegrada element of this type. A value added here is therefore offered to
// VincularNotaFiscal as well as to the operations that take TokenNF2.
constexpr const char* kV_TipoNotaFiscalIntegrada[] = {"Faturamento", "RemessaPallet"};

// Roteiriza is the one element that separates this record from kE_EnderecoProduto2. The two also
// register under different namespaces, nsVazorovizi_Pedido for this one and nsVazorovizi_Produtos
// for the other, so they cannot stand in for each other even where their fields agree.
constexpr ElementDecl kE_LinhaSeparacao2[] = {
    {"CodigoIntegracao", "xs:string", fON},
    {"Descricao", "xs:string", fON},
    {"Filial", "Filial2", fON},
    {"NivelPrioridade", "xs:int", fO},
    {"Roteiriza", "xs:boolean", fO},
};
// Filial is a whole Filial2 record rather than a code, while CodigoIntegracao is the text code of
// the entry itself. Only the number has fO; the texts and the nested record have fON, the split
// that most tables in this unit follow between plain values and everything else.
constexpr ElementDecl kE_EnderecoProduto2[] = {
    {"CodigoIntegracao", "xs:string", fON},
    {"Descricao", "xs:string", fON},
    {"Filial", "Filial2", fON},
    {"NivelPrioridade", "xs:int", fO},
};
// Item of the page that BuscarCanhotosAvulsos returns. The document travels inside the record as
// an xs:string named PDF, so a large page carries the content of each item along with its data.
// DataEmissao is text too and needs parsing by the reader.
constexpr ElementDecl kE_CanhotoAvulso2[] = {
    {"DataEmissao", "xs:string", fON},
    {"Destinatario", "Pessoa2", fON},
    {"Numero", "xs:int", fO},
    {"PDF", "xs:string", fON},
    {"SituacaoCanhoto", "SituacaoCanhoto", fO},
};
// Content and file extension only: nothing here says which invoice the image belongs to, so the
// caller must keep the protocol or key it asked with. BuscarCanhoto and BuscarCanhotoPorChaveNFe
// both return this record, while the list search returns the fuller Canhoto2 from the shared
// tables.
constexpr ElementDecl kE_CanhotoNotaFiscal2[] = {
    {"Arquivo", "xs:string", fON},
    {"Extensao", "xs:string", fON},
};
// Link record for VincularNotaFiscal, which sends a list of these. An invoice is identified by its
// key alone, with no number, series or issuer, so the key text must be complete. Status and
// TipoNotaFiscalIntegrada use the two value lists defined at the top of this unit.
constexpr ElementDecl kE_NotaFiscalChave2[] = {
    {"ChaveNFe", "xs:string", fON},
    {"NumeroFatura", "xs:string", fON},
    {"Status", "StatusNfe", fO},
    {"TipoNotaFiscalIntegrada", "TipoNotaFiscalIntegrada", fO},
};
// Refers to an invoice by a text token instead of carrying its content. AverbacaoNF belongs to
// this one invoice, whereas IntegrarNotasFiscaisComAverbacaoeValePedagio also has an Averbacao
// parameter beside the whole list; both are Averbacao2, so take care which level is being filled.
constexpr ElementDecl kE_TokenNF2[] = {
    {"AverbacaoNF", "Averbacao2", fON},
    {"TipoNotaFiscalIntegrada", "TipoNotaFiscalIntegrada", fO},
    {"Token", "xs:string", fON},
};
// Compact item for BuscarNotasPorNumeroCarga, with parties given as integration codes instead of
// full Pessoa2 records. Serie is text here, while serieNota in kP_EnviarImagemCanhoto is an
// xs:int, so a value such as "001" loses its zeros when carried from one to the other. The record
// registers under nsWebService_NFe, not under nsVazorovizi_NFe like the other invoice types in
// this file.
constexpr ElementDecl kE_DadosNotaFiscal2[] = {
    {"Chave", "xs:string", fON},
    {"CodigoIntegracaoDestinatario", "xs:string", fON},
    {"CodigoIntegracaoEmitente", "xs:string", fON},
    {"Numero", "xs:int", fO},
    {"NumeroCarga", "xs:string", fON},
    {"Serie", "xs:string", fON},
};
// Several element names do not reveal their type. TipoRateio is a TipoEmissaoCTeDocumentos,
// TipoContainerReserva is a TipoContainer2, and TransportadoraEmitente is Empresa2 while
// TransportadoraEmitentePedido is Empresa3. NotasFiscais uses ArrayOfNotaFiscal2, whose items are
// NotaFiscal3 of nsWebService_Carga, not the NotaFiscal2 found elsewhere. Booleans and
// enumerations have fO apart from ExecaoCap and TipoServicoCarga, which have fON, so do not level
// the flags by type. Dates such as DataPrevisaoEntrega are plain text.
constexpr ElementDecl kE_Pedido2[] = {
    {"CNPJsDestinatariosNaoAutorizados", "ArrayOfstring", fON, "string"},
    {"CargaRefrigeradaPrecisaEnergia", "xs:boolean", fO},
    {"CentroCusto", "CentroCusto2", fON},
    {"CodigoBooking", "xs:int", fO},
    {"CodigoOrdemServico", "xs:int", fO},
    {"Container", "Container2", fON},
    {"ContainerADefinir", "xs:boolean", fO},
    {"ContemCargaPerigosa", "xs:boolean", fO},
    {"ContemCargaRefrigerada", "xs:boolean", fO},
    {"CubagemTotal", "xs:decimal", fO},
    {"DataFinalCarregamento", "xs:string", fON},
    {"DataInicioCarregamento", "xs:string", fON},
    {"DataPrevisaoEntrega", "xs:string", fON},
    {"DescricaoCarrierNavioViagem", "xs:string", fON},
    {"DescricaoTipoPropostaFeeder", "xs:string", fON},
    {"Destinatario", "Pessoa2", fON},
    {"Destino", "Endereco2", fON},
    {"Vazorovizi", "Pessoa2", fON},
    {"EmpresaResponsavel", "Empresa2", fON},
    {"ExecaoCap", "xs:boolean", fON},
    {"Expedidor", "Pessoa2", fON},
    {"FormaAverbacaoCTE", "FormaAverbacaoCTE", fO},
    {"NecessitaAverbacao", "xs:boolean", fO},
    {"NotasFiscais", "ArrayOfNotaFiscal2", fON, "NotaFiscal"},
    {"NumeroBL", "xs:string", fON},
    {"NumeroBooking", "xs:string", fON},
    {"NumeroLacre1", "xs:string", fON},
    {"NumeroLacre2", "xs:string", fON},
    {"NumeroLacre3", "xs:string", fON},
    {"NumeroOrdemServico", "xs:string", fON},
    {"NumeroPedido", "xs:string", fON},
    {"NumeroPedidoVazorovizi", "xs:string", fON},
    {"Observacao", "xs:string", fON},
    {"ObservacaoLocalEntrega", "xs:string", fON},
    {"ObservacaoProposta", "xs:string", fON},
    {"Ordem", "xs:string", fON},
    {"Origem", "Endereco2", fON},
    {"PalletAgrupamento", "xs:string", fON},
    {"PedidoCancelado", "xs:boolean", fO},
    {"PercentualADValorem", "xs:decimal", fO},
    {"PesoBruto", "xs:decimal", fO},
    {"PortoDestino", "Porto2", fON},
    {"PortoOrigem", "Porto2", fON},
    {"PossuiCTe", "xs:boolean", fO},
    {"PossuiNFS", "xs:boolean", fO},
    {"PossuiNFSManual", "xs:boolean", fO},
    {"Produtos", "ArrayOfCargaPedidoProduto", fON, "CargaPedidoProduto"},
    {"ProdutosPedido", "ArrayOfProduto", fON, "Produto"},
    {"PropostaComercial", "PropostaComercial2", fON},
    {"Protocolo", "xs:int", fO},
    {"ProvedorOS", "Pessoa2", fON},
    {"QuantidadeConhecimentosTaxaDocumentacao", "xs:int", fO},
    {"QuantidadeContainerBooking", "xs:int", fO},
    {"QuantidadeTipoContainerReserva", "xs:int", fO},
    {"QuantidadeVolumes", "xs:int", fO},
    {"RealizarCobrancaTaxaDocumentacao", "xs:boolean", fO},
    {"Recebedor", "Pessoa2", fON},
    {"Remetente", "Pessoa2", fON},
    {"TaraContainer", "xs:int", fO},
    {"Temperatura", "xs:string", fON},
    {"TemperaturaObservacao", "xs:string", fON},
    {"TerminalPortoDestino", "TerminalPorto2", fON},
    {"TerminalPortoOrigem", "TerminalPorto2", fON},
    {"TipoCargaVazorovizi", "TipoCargaVazorovizi2", fON},
    {"TipoContainerReserva", "TipoContainer2", fON},
    {"TipoDocumentoAverbacao", "TipoDocumentoAverbacao", fO},
    {"TipoOperacao", "TipoOperacao2", fON},
    {"TipoPagamento", "TipoPagamento", fO},
    {"TipoPropostaFeeder", "TipoPropostaFeeder", fO},
    {"TipoRateio", "TipoEmissaoCTeDocumentos", fO},
    {"TipoServicoCarga", "TipoServicoCarga", fON},
    {"TipoTomador", "TipoTomador", fO},
    {"Tomador", "Pessoa2", fON},
    {"Transbordo", "ArrayOfTransbordo", fON, "Transbordo"},
    {"TransportadoraEmitente", "Empresa2", fON},
    {"TransportadoraEmitentePedido", "Empresa3", fON},
    {"UsarOutroEnderecoDestino", "xs:boolean", fO},
    {"UsarOutroEnderecoOrigem", "xs:boolean", fO},
    {"ValidarNumeroContainer", "xs:boolean", fO},
    {"ValorDescarga", "xs:decimal", fO},
    {"ValorFrete", "FreteValor2", fON},
    {"ValorFreteCalculado", "xs:boolean", fO},
    {"ValorPedagio", "xs:decimal", fO},
    {"ValorTaxaDocumento", "xs:decimal", fO},
    {"ValorTotalPaletes", "xs:decimal", fO},
    {"Viagem", "Viagem2", fON},
    {"ViagemJaFoiFinalizada", "xs:boolean", fO},
    {"ViagemLongoCurso", "Viagem2", fON},
};
// Envelope for the single-image lookups. Objeto is the record itself, so Arquivo lies two levels
// below the result. Check Status first: Objeto has fON, and a reply need not contain an image to
// fit this declaration.
constexpr ElementDecl kE_RetornoOfCanhotoNotaFiscal6G1AQy_Sx2[] = {
    {"CodigoMensagem", "xs:int", fO},
    {"DataRetorno", "xs:string", fON},
    {"Mensagem", "xs:string", fON},
    {"Objeto", "CanhotoNotaFiscal2", fON},
    {"Status", "xs:boolean", fO},
};
// Used by BuscarCanhotosNotasFiscaisDigitalizados alone. The differing parts of these long type
// names are easy to misread: this one wraps PaginacaoOfCanhoto, the next wraps
// PaginacaoOfCanhotoAvulso, and only the quoted type of Objeto tells the two tables apart.
constexpr ElementDecl kE_RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU2[] = {
    {"CodigoMensagem", "xs:int", fO},
    {"DataRetorno", "xs:string", fON},
    {"Mensagem", "xs:string", fON},
    {"Objeto", "PaginacaoOfCanhoto6G1AQy_Sx2", fON},
    {"Status", "xs:boolean", fO},
};
// Carries the page of loose receipts. It must stay separate from the Canhoto envelope although the
// other four rows match, because Objeto names a page whose items are CanhotoAvulso2, which has its
// own Destinatario and PDF fields.
constexpr ElementDecl kE_RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU2[] = {
    {"CodigoMensagem", "xs:int", fO},
    {"DataRetorno", "xs:string", fON},
    {"Mensagem", "xs:string", fON},
    {"Objeto", "PaginacaoOfCanhotoAvulso6G1AQy_Sx2", fON},
    {"Status", "xs:boolean", fO},
};
// Envelope around the compact DadosNotaFiscal2 page, returned by BuscarNotasPorNumeroCarga. The
// inner suffix here is gj5B5PAD, where the receipt and invoice pages have 6G1AQy_Sx; these letters
// are part of the type name and must be copied exactly.
constexpr ElementDecl kE_RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU2[] = {
    {"CodigoMensagem", "xs:int", fO},
    {"DataRetorno", "xs:string", fON},
    {"Mensagem", "xs:string", fON},
    {"Objeto", "PaginacaoOfDadosNotaFiscalgj5B5PAD2", fON},
    {"Status", "xs:boolean", fO},
};
// Shared by two searches, BuscarNotasFiscaisVinculadas and
// BuscarNotasFiscaisComRecebimentoConfirmadoNoDestinatario, so a change to it affects both
// replies. Its items are NotaFiscal2 from nsVazorovizi_NFe, not the NotaFiscal3 that orders
// contain.
constexpr ElementDecl kE_RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU2[] = {
    {"CodigoMensagem", "xs:int", fO},
    {"DataRetorno", "xs:string", fON},
    {"Mensagem", "xs:string", fON},
    {"Objeto", "PaginacaoOfNotaFiscal6G1AQy_Sx2", fON},
    {"Status", "xs:boolean", fO},
};
// The item name "Canhoto" must go with ArrayOfCanhoto, whose kTypes3 row gives Canhoto2 as item
// type. Three spellings are thus in play for one thing: the array type, the registered item type
// with its suffix, and the bare item name.
constexpr ElementDecl kE_PaginacaoOfCanhoto6G1AQy_Sx2[] = {
    {"Itens", "ArrayOfCanhoto", fON, "Canhoto"},
    {"NumeroTotalDeRegistro", "xs:int", fO},
};
// Differs from the Canhoto page only in its array and item names. The total is an xs:int with fO,
// so code that loops over pages should cope with a reply that leaves it out.
constexpr ElementDecl kE_PaginacaoOfCanhotoAvulso6G1AQy_Sx2[] = {
    {"Itens", "ArrayOfCanhotoAvulso", fON, "CanhotoAvulso"},
    {"NumeroTotalDeRegistro", "xs:int", fO},
};
// Items come from ArrayOfDadosNotaFiscal under nsWebService_NFe. The page type itself is
// registered under nsVUZ_WebService, so the wrapper and its content are in different namespaces;
// this holds for the other pages in this unit too.
constexpr ElementDecl kE_PaginacaoOfDadosNotaFiscalgj5B5PAD2[] = {
    {"Itens", "ArrayOfDadosNotaFiscal", fON, "DadosNotaFiscal"},
    {"NumeroTotalDeRegistro", "xs:int", fO},
};
// Uses ArrayOfNotaFiscal without a suffix, the array of nsVazorovizi_NFe. The similar
// ArrayOfNotaFiscal2 has the same second name and the same item name, "NotaFiscal", but holds
// NotaFiscal3 records, so adding the suffix here would change the item type while still looking
// right.
constexpr ElementDecl kE_PaginacaoOfNotaFiscal6G1AQy_Sx2[] = {
    {"Itens", "ArrayOfNotaFiscal", fON, "NotaFiscal"},
    {"NumeroTotalDeRegistro", "xs:int", fO},
};
// This page table is local, but the envelope around it comes from the shared tables, unlike the
// other four pages, whose envelopes are defined above. Someone changing the reply of
// BuscarCargasAguardandoNotasFiscais therefore has to look in two source files.
constexpr ElementDecl kE_PaginacaoOfProtocolosVQbIXuKl2[] = {
    {"Itens", "ArrayOfProtocolos", fON, "Protocolos"},
    {"NumeroTotalDeRegistro", "xs:int", fO},
};

// First of three type tables. After two arrays and MesoRegiao, the enumerations stand in one run,
// followed by record types grouped by namespace. An enumeration row leaves its element field as {}
// and puts the value list last, while a Complex row fills the element field and stops there. Two
// enumerations use local lists, StatusNfe and TipoNotaFiscalIntegrada; the others point into
// shared. Empresa3 and Empresa4 both give "Empresa" as second name, since the plain name already
// belongs to the type of nsObjetosDeValor.
constexpr TypeDecl kTypes1[] = {
    {TypeKind::Array, "ArrayOfstring", nullptr, nsArrays, "xs:string"},
    {TypeKind::Array, "StreamBody", nullptr, nsMessage, "xs:unsignedByte"},
    {TypeKind::Complex, "MesoRegiao2", "MesoRegiao", nsWebService, nullptr, shared::kE_WebService_MesoRegiao},
    {TypeKind::ElementClass, "MesoRegiao", nullptr, nsWebService, "MesoRegiao2"},
    {TypeKind::Enumeration, "FormaAverbacaoCTE", nullptr, nsDominio_Enumeradores, nullptr, {}, shared::kV_Dominio_Enumeradores_FormaAverbacaoCTE},
    {TypeKind::Enumeration, "TipoCompraValePedagio", nullptr, nsDominio_Enumeradores, nullptr, {}, shared::kV_Dominio_Enumeradores_TipoCompraValePedagio},
    {TypeKind::Enumeration, "TipoDocumentoAverbacao", nullptr, nsDominio_Enumeradores, nullptr, {}, shared::kV_Dominio_Enumeradores_TipoDocumentoAverbacao},
    {TypeKind::Enumeration, "TipoPagamento", nullptr, nsDominio_Enumeradores, nullptr, {}, shared::kV_Dominio_Enumeradores_TipoPagamento},
    {TypeKind::Enumeration, "TipoPessoa", nullptr, nsDominio_Enumeradores, nullptr, {}, shared::kV_Dominio_Enumeradores_TipoPessoa},
    {TypeKind::Enumeration, "TipoPropostaFeeder", nullptr, nsDominio_Enumeradores, nullptr, {}, shared::kV_Dominio_Enumeradores_TipoPropostaFeeder},
    {TypeKind::Enumeration, "TipoProprietarioVeiculo", nullptr, nsDominio_Enumeradores, nullptr, {}, shared::kV_Dominio_Enumeradores_TipoProprietarioVeiculo},
    {TypeKind::Enumeration, "TipoTomador", nullptr, nsDominio_Enumeradores, nullptr, {}, shared::kV_Dominio_Enumeradores_TipoTomador},
    {TypeKind::Enumeration, "UnidadeMedida", nullptr, nsDominio_Enumeradores, nullptr, {}, shared::kV_Dominio_Enumeradores_UnidadeMedida},
    {TypeKind::Enumeration, "ClassificacaoNFe", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_ClassificacaoNFe},
    {TypeKind::Enumeration, "DirecaoViagemMultimodal", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_DirecaoViagemMultimodal},
    {TypeKind::Enumeration, "Escolaridade", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_Escolaridade},
    {TypeKind::Enumeration, "EstadoCivil", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_EstadoCivil},
    {TypeKind::Enumeration, "IndicadorIE", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_IndicadorIE},
    {TypeKind::Enumeration, "ModalidadePagamentoFrete", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_ModalidadePagamentoFrete},
    {TypeKind::Enumeration, "ModalPropostaMultimodal", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_ModalPropostaMultimodal},
    {TypeKind::Enumeration, "ModoCompraValePedagioTarget", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_ModoCompraValePedagioTarget},
    {TypeKind::Enumeration, "ParametroRateioFormula", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_ParametroRateioFormula},
    {TypeKind::Enumeration, "RegimeTributario", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_RegimeTributario},
    {TypeKind::Enumeration, "RetornoSolicitacaoCancelamento", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_RetornoSolicitacaoCancelamento},
    {TypeKind::Enumeration, "SituacaoCanhoto", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_SituacaoCanhoto},
    {TypeKind::Enumeration, "SituacaoDigitalizacaoCanhoto", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_SituacaoDigitalizacaoCanhoto},
    {TypeKind::Enumeration, "SituacaoFilial", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_SituacaoFilial},
    {TypeKind::Enumeration, "SituacaoNFeSefaz", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_SituacaoNFeSefaz},
    {TypeKind::Enumeration, "StatusNfe", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_StatusNfe},
    {TypeKind::Enumeration, "TipoCanhoto", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_TipoCanhoto},
    {TypeKind::Enumeration, "TipoCarroceria", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_TipoCarroceria},
    {TypeKind::Enumeration, "TipoCobrancaMultimodal", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_TipoCobrancaMultimodal},
    {TypeKind::Enumeration, "TipoComponenteFrete", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_TipoComponenteFrete},
    {TypeKind::Enumeration, "TipoContaBanco", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_TipoContaBanco},
    {TypeKind::Enumeration, "TipoEmbarcacao", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_TipoEmbarcacao},
    {TypeKind::Enumeration, "TipoEmissaoCTeDocumentos", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_TipoEmissaoCTeDocumentos},
    {TypeKind::Enumeration, "TipoFavorecidoCIOT", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_TipoFavorecidoCIOT},
    {TypeKind::Enumeration, "TipoFilial", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_TipoFilial},
    {TypeKind::Enumeration, "TipoInclusaoPedagioBaseCalculoICMS", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_TipoInclusaoPedagioBaseCalculoICMS},
    {TypeKind::Enumeration, "TipoModeloVeicularCarga", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_TipoModeloVeicularCarga},
    {TypeKind::Enumeration, "TipoMotorista", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_TipoMotorista},
    {TypeKind::Enumeration, "TipoNotaFiscalIntegrada", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_TipoNotaFiscalIntegrada},
    {TypeKind::Enumeration, "TipoOperacaoNotaFiscal", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_TipoOperacaoNotaFiscal},
    {TypeKind::Enumeration, "TipoPagamentoCIOT", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_TipoPagamentoCIOT},
    {TypeKind::Enumeration, "TipoParentesco", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_TipoParentesco},
    {TypeKind::Enumeration, "TipoPropostaMultimodal", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_TipoPropostaMultimodal},
    {TypeKind::Enumeration, "TipoPropriedadeContainer", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_TipoPropriedadeContainer},
    {TypeKind::Enumeration, "TipoPropriedadeVeiculo", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_TipoPropriedadeVeiculo},
    {TypeKind::Enumeration, "TipoRodado", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_TipoRodado},
    {TypeKind::Enumeration, "TipoServicoCarga", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_TipoServicoCarga},
    {TypeKind::Enumeration, "TipoServicoMultimodal", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_TipoServicoMultimodal},
    {TypeKind::Enumeration, "TipoVeiculo", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_TipoVeiculo},
    {TypeKind::Enumeration, "UsoMaterial", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_UsoMaterial},
    {TypeKind::Enumeration, "OrgaoEmissorRG", nullptr, nsEnumerador, nullptr, {}, shared::kV_Enumerador_OrgaoEmissorRG},
    {TypeKind::Complex, "Componente2", "Componente", nsVazorovizi_Frete, nullptr, shared::kE_Vazorovizi_Frete_Componente},
    {TypeKind::ElementClass, "Componente", nullptr, nsVazorovizi_Frete, "Componente2"},
    {TypeKind::Complex, "ComponenteAdicional2", "ComponenteAdicional", nsVazorovizi_Frete, nullptr, shared::kE_Vazorovizi_Frete_ComponenteAdicional},
    {TypeKind::ElementClass, "ComponenteAdicional", nullptr, nsVazorovizi_Frete, "ComponenteAdicional2"},
    {TypeKind::Complex, "FreteValor2", "FreteValor", nsVazorovizi_Frete, nullptr, shared::kE_Vazorovizi_Frete_FreteValor},
    {TypeKind::ElementClass, "FreteValor", nullptr, nsVazorovizi_Frete, "FreteValor2"},
    {TypeKind::Array, "ArrayOfComponenteAdicional", nullptr, nsVazorovizi_Frete, "ComponenteAdicional2"},
    {TypeKind::Complex, "ICMS2", "ICMS", nsVazorovizi_ICMS, nullptr, shared::kE_Vazorovizi_ICMS_ICMS},
    {TypeKind::ElementClass, "ICMS", nullptr, nsVazorovizi_ICMS, "ICMS2"},
    {TypeKind::Complex, "ISS2", "ISS", nsVazorovizi_ISS, nullptr, shared::kE_Vazorovizi_ISS_ISS},
    {TypeKind::ElementClass, "ISS", nullptr, nsVazorovizi_ISS, "ISS2"},
    {TypeKind::Complex, "CentroResultado2", "CentroResultado", nsVazorovizi_Financeiro, nullptr, shared::kE_Vazorovizi_Financeiro_CentroResultado},
    {TypeKind::ElementClass, "CentroResultado", nullptr, nsVazorovizi_Financeiro, "CentroResultado2"},
    {TypeKind::Complex, "PlanoDeConta2", "PlanoDeConta", nsVazorovizi_Financeiro, nullptr, shared::kE_Vazorovizi_Financeiro_PlanoDeConta},
    {TypeKind::ElementClass, "PlanoDeConta", nullptr, nsVazorovizi_Financeiro, "PlanoDeConta2"},
    {TypeKind::Complex, "Localidade2", "Localidade", nsObjetosDeValor, nullptr, shared::kE_ObjetosDeValor_Localidade},
    {TypeKind::ElementClass, "Localidade", nullptr, nsObjetosDeValor, "Localidade2"},
    {TypeKind::Complex, "Empresa2", "Empresa", nsObjetosDeValor, nullptr, shared::kE_ObjetosDeValor_Empresa},
    {TypeKind::ElementClass, "Empresa", nullptr, nsObjetosDeValor, "Empresa2"},
    {TypeKind::Complex, "Pessoa2", "Pessoa", nsVazorovizi_Pessoas, nullptr, shared::kE_Vazorovizi_Pessoas_Pessoa},
    {TypeKind::ElementClass, "Pessoa", nullptr, nsVazorovizi_Pessoas, "Pessoa2"},
    {TypeKind::Complex, "Empresa3", "Empresa", nsVazorovizi_Pessoas, nullptr, shared::kE_Vazorovizi_Pessoas_Empresa},
    {TypeKind::ElementClass, "Empresa4", "Empresa", nsVazorovizi_Pessoas, "Empresa3"},
    {TypeKind::Complex, "DadosBancarios2", "DadosBancarios", nsVazorovizi_Pessoas, nullptr, shared::kE_Vazorovizi_Pessoas_DadosBancarios},
    {TypeKind::ElementClass, "DadosBancarios", nullptr, nsVazorovizi_Pessoas, "DadosBancarios2"},
    {TypeKind::Complex, "Banco2", "Banco", nsVazorovizi_Pessoas, nullptr, shared::kE_Vazorovizi_Pessoas_Banco},
    {TypeKind::ElementClass, "Banco", nullptr, nsVazorovizi_Pessoas, "Banco2"},
    {TypeKind::Complex, "Certificado2", "Certificado", nsVazorovizi_Pessoas, nullptr, shared::kE_Vazorovizi_Pessoas_Certificado},
    {TypeKind::ElementClass, "Certificado", nullptr, nsVazorovizi_Pessoas, "Certificado2"},
    {TypeKind::Complex, "GrupoPessoa2", "GrupoPessoa", nsVazorovizi_Pessoas, nullptr, shared::kE_Vazorovizi_Pessoas_GrupoPessoa},
    {TypeKind::ElementClass, "GrupoPessoa", nullptr, nsVazorovizi_Pessoas, "GrupoPessoa2"},
};
// Continues straight on from kTypes1: its first row is an array of DadosBancarios2, whose own row
// is in the previous table. The cut between tables follows no boundary of meaning.
// UnidadeDeMedida2 takes the shared table whose name ends in _2, a departure from the usual naming
// pattern that is easily lost when editing by analogy. Each Complex row here is followed at once
// by its ElementClass row, except the last, MarcaProduto2, whose partner opens kTypes3.
constexpr TypeDecl kTypes2[] = {
    {TypeKind::Array, "ArrayOfDadosBancarios", nullptr, nsVazorovizi_Pessoas, "DadosBancarios2"},
    {TypeKind::Complex, "Endereco2", "Endereco", nsVazorovizi_Localidade, nullptr, shared::kE_Vazorovizi_Localidade_Endereco},
    {TypeKind::ElementClass, "Endereco", nullptr, nsVazorovizi_Localidade, "Endereco2"},
    {TypeKind::Complex, "EnderecoDadosComplementares2", "EnderecoDadosComplementares", nsVazorovizi_Localidade, nullptr, shared::kE_Vazorovizi_Localidade_EnderecoDadosComplementares},
    {TypeKind::ElementClass, "EnderecoDadosComplementares", nullptr, nsVazorovizi_Localidade, "EnderecoDadosComplementares2"},
    {TypeKind::Complex, "Pais2", "Pais", nsVazorovizi_Localidade, nullptr, shared::kE_Vazorovizi_Localidade_Pais},
    {TypeKind::ElementClass, "Pais", nullptr, nsVazorovizi_Localidade, "Pais2"},
    {TypeKind::Complex, "Regiao2", "Regiao", nsVazorovizi_Localidade, nullptr, shared::kE_Vazorovizi_Localidade_Regiao},
    {TypeKind::ElementClass, "Regiao", nullptr, nsVazorovizi_Localidade, "Regiao2"},
    {TypeKind::Complex, "Filial2", "Filial", nsVazorovizi_Filial, nullptr, shared::kE_Vazorovizi_Filial_Filial},
    {TypeKind::ElementClass, "Filial", nullptr, nsVazorovizi_Filial, "Filial2"},
    {TypeKind::Complex, "Veiculo2", "Veiculo", nsVazorovizi_Frota, nullptr, shared::kE_Vazorovizi_Frota_Veiculo},
    {TypeKind::ElementClass, "Veiculo", nullptr, nsVazorovizi_Frota, "Veiculo2"},
    {TypeKind::Complex, "Proprietario2", "Proprietario", nsVazorovizi_Frota, nullptr, shared::kE_Vazorovizi_Frota_Proprietario},
    {TypeKind::ElementClass, "Proprietario", nullptr, nsVazorovizi_Frota, "Proprietario2"},
    {TypeKind::Complex, "Modelo2", "Modelo", nsVazorovizi_Frota, nullptr, shared::kE_Vazorovizi_Frota_Modelo},
    {TypeKind::ElementClass, "Modelo", nullptr, nsVazorovizi_Frota, "Modelo2"},
    {TypeKind::Complex, "Marca2", "Marca", nsVazorovizi_Frota, nullptr, shared::kE_Vazorovizi_Frota_Marca},
    {TypeKind::ElementClass, "Marca", nullptr, nsVazorovizi_Frota, "Marca2"},
    {TypeKind::Complex, "Equipamento2", "Equipamento", nsVazorovizi_Frota, nullptr, shared::kE_Vazorovizi_Frota_Equipamento},
    {TypeKind::ElementClass, "Equipamento", nullptr, nsVazorovizi_Frota, "Equipamento2"},
    {TypeKind::Complex, "SegmentoVeiculo2", "SegmentoVeiculo", nsVazorovizi_Frota, nullptr, shared::kE_Vazorovizi_Frota_SegmentoVeiculo},
    {TypeKind::ElementClass, "SegmentoVeiculo", nullptr, nsVazorovizi_Frota, "SegmentoVeiculo2"},
    {TypeKind::Complex, "TecnologiaRastreador2", "TecnologiaRastreador", nsVazorovizi_Frota, nullptr, shared::kE_Vazorovizi_Frota_TecnologiaRastreador},
    {TypeKind::ElementClass, "TecnologiaRastreador", nullptr, nsVazorovizi_Frota, "TecnologiaRastreador2"},
    {TypeKind::Complex, "TipoComunicacaoRastreador2", "TipoComunicacaoRastreador", nsVazorovizi_Frota, nullptr, shared::kE_Vazorovizi_Frota_TipoComunicacaoRastreador},
    {TypeKind::ElementClass, "TipoComunicacaoRastreador", nullptr, nsVazorovizi_Frota, "TipoComunicacaoRastreador2"},
    {TypeKind::Array, "ArrayOfEquipamento", nullptr, nsVazorovizi_Frota, "Equipamento2"},
    {TypeKind::Array, "ArrayOfVeiculo", nullptr, nsVazorovizi_Frota, "Veiculo2"},
    {TypeKind::Complex, "Container2", "Container", nsVazorovizi_Carga, nullptr, shared::kE_Vazorovizi_Carga_Container},
    {TypeKind::ElementClass, "Container", nullptr, nsVazorovizi_Carga, "Container2"},
    {TypeKind::Complex, "Navio2", "Navio", nsVazorovizi_Carga, nullptr, shared::kE_Vazorovizi_Carga_Navio},
    {TypeKind::ElementClass, "Navio", nullptr, nsVazorovizi_Carga, "Navio2"},
    {TypeKind::Complex, "Porto2", "Porto", nsVazorovizi_Carga, nullptr, shared::kE_Vazorovizi_Carga_Porto},
    {TypeKind::ElementClass, "Porto", nullptr, nsVazorovizi_Carga, "Porto2"},
    {TypeKind::Complex, "Schedule2", "Schedule", nsVazorovizi_Carga, nullptr, shared::kE_Vazorovizi_Carga_Schedule},
    {TypeKind::ElementClass, "Schedule", nullptr, nsVazorovizi_Carga, "Schedule2"},
    {TypeKind::Complex, "TerminalPorto2", "TerminalPorto", nsVazorovizi_Carga, nullptr, shared::kE_Vazorovizi_Carga_TerminalPorto},
    {TypeKind::ElementClass, "TerminalPorto", nullptr, nsVazorovizi_Carga, "TerminalPorto2"},
    {TypeKind::Complex, "TipoContainer2", "TipoContainer", nsVazorovizi_Carga, nullptr, shared::kE_Vazorovizi_Carga_TipoContainer},
    {TypeKind::ElementClass, "TipoContainer", nullptr, nsVazorovizi_Carga, "TipoContainer2"},
    {TypeKind::Complex, "Transbordo2", "Transbordo", nsVazorovizi_Carga, nullptr, shared::kE_Vazorovizi_Carga_Transbordo},
    {TypeKind::ElementClass, "Transbordo", nullptr, nsVazorovizi_Carga, "Transbordo2"},
    {TypeKind::Complex, "Viagem2", "Viagem", nsVazorovizi_Carga, nullptr, shared::kE_Vazorovizi_Carga_Viagem},
    {TypeKind::ElementClass, "Viagem", nullptr, nsVazorovizi_Carga, "Viagem2"},
    {TypeKind::Array, "ArrayOfContainer", nullptr, nsVazorovizi_Carga, "Container2"},
    {TypeKind::Array, "ArrayOfSchedule", nullptr, nsVazorovizi_Carga, "Schedule2"},
    {TypeKind::Array, "ArrayOfTransbordo", nullptr, nsVazorovizi_Carga, "Transbordo2"},
    {TypeKind::Complex, "Anexo2", "Anexo", nsVazorovizi_Carga, nullptr, shared::kE_Vazorovizi_Carga_Anexo},
    {TypeKind::ElementClass, "Anexo", nullptr, nsVazorovizi_Carga, "Anexo2"},
    {TypeKind::Complex, "Averbacao2", "Averbacao", nsVazorovizi_Carga, nullptr, shared::kE_Vazorovizi_Carga_Averbacao},
    {TypeKind::ElementClass, "Averbacao", nullptr, nsVazorovizi_Carga, "Averbacao2"},
    {TypeKind::Complex, "CargaPedidoProduto2", "CargaPedidoProduto", nsVazorovizi_Carga, nullptr, shared::kE_Vazorovizi_Carga_CargaPedidoProduto},
    {TypeKind::ElementClass, "CargaPedidoProduto", nullptr, nsVazorovizi_Carga, "CargaPedidoProduto2"},
    {TypeKind::Complex, "CentroCusto2", "CentroCusto", nsVazorovizi_Carga, nullptr, shared::kE_Vazorovizi_Carga_CentroCusto},
    {TypeKind::ElementClass, "CentroCusto", nullptr, nsVazorovizi_Carga, "CentroCusto2"},
    {TypeKind::Complex, "DivisaoCapacidadeModeloVeicular2", "DivisaoCapacidadeModeloVeicular", nsVazorovizi_Carga, nullptr, shared::kE_Vazorovizi_Carga_DivisaoCapacidadeModeloVeicular},
    {TypeKind::ElementClass, "DivisaoCapacidadeModeloVeicular", nullptr, nsVazorovizi_Carga, "DivisaoCapacidadeModeloVeicular2"},
    {TypeKind::Complex, "ModeloVeicular2", "ModeloVeicular", nsVazorovizi_Carga, nullptr, shared::kE_Vazorovizi_Carga_ModeloVeicular},
    {TypeKind::ElementClass, "ModeloVeicular", nullptr, nsVazorovizi_Carga, "ModeloVeicular2"},
    {TypeKind::Complex, "Motorista2", "Motorista", nsVazorovizi_Carga, nullptr, shared::kE_Vazorovizi_Carga_Motorista},
    {TypeKind::ElementClass, "Motorista", nullptr, nsVazorovizi_Carga, "Motorista2"},
    {TypeKind::Complex, "MotoristaContato2", "MotoristaContato", nsVazorovizi_Carga, nullptr, shared::kE_Vazorovizi_Carga_MotoristaContato},
    {TypeKind::ElementClass, "MotoristaContato", nullptr, nsVazorovizi_Carga, "MotoristaContato2"},
    {TypeKind::Complex, "PropostaComercial2", "PropostaComercial", nsVazorovizi_Carga, nullptr, shared::kE_Vazorovizi_Carga_PropostaComercial},
    {TypeKind::ElementClass, "PropostaComercial", nullptr, nsVazorovizi_Carga, "PropostaComercial2"},
    {TypeKind::Complex, "TipoCargaVazorovizi2", "TipoCargaVazorovizi", nsVazorovizi_Carga, nullptr, shared::kE_Vazorovizi_Carga_TipoCargaVazorovizi},
    {TypeKind::ElementClass, "TipoCargaVazorovizi", nullptr, nsVazorovizi_Carga, "TipoCargaVazorovizi2"},
    {TypeKind::Complex, "TipoOperacao2", "TipoOperacao", nsVazorovizi_Carga, nullptr, shared::kE_Vazorovizi_Carga_TipoOperacao},
    {TypeKind::ElementClass, "TipoOperacao", nullptr, nsVazorovizi_Carga, "TipoOperacao2"},
    {TypeKind::Complex, "UnidadeDeMedida2", "UnidadeDeMedida", nsVazorovizi_Carga, nullptr, shared::kE_Vazorovizi_Carga_UnidadeDeMedida_2},
    {TypeKind::ElementClass, "UnidadeDeMedida", nullptr, nsVazorovizi_Carga, "UnidadeDeMedida2"},
    {TypeKind::Array, "ArrayOfAnexo", nullptr, nsVazorovizi_Carga, "Anexo2"},
    {TypeKind::Array, "ArrayOfCargaPedidoProduto", nullptr, nsVazorovizi_Carga, "CargaPedidoProduto2"},
    {TypeKind::Array, "ArrayOfDivisaoCapacidadeModeloVeicular", nullptr, nsVazorovizi_Carga, "DivisaoCapacidadeModeloVeicular2"},
    {TypeKind::Array, "ArrayOfModeloVeicular", nullptr, nsVazorovizi_Carga, "ModeloVeicular2"},
    {TypeKind::Array, "ArrayOfMotorista", nullptr, nsVazorovizi_Carga, "Motorista2"},
    {TypeKind::Array, "ArrayOfMotoristaContato", nullptr, nsVazorovizi_Carga, "MotoristaContato2"},
    {TypeKind::Array, "ArrayOfTipoOperacao", nullptr, nsVazorovizi_Carga, "TipoOperacao2"},
    {TypeKind::Complex, "FinalidadeProduto2", "FinalidadeProduto", nsVazorovizi_Pedido, nullptr, shared::kE_Vazorovizi_Pedido_FinalidadeProduto},
    {TypeKind::ElementClass, "FinalidadeProduto", nullptr, nsVazorovizi_Pedido, "FinalidadeProduto2"},
    {TypeKind::Complex, "LinhaSeparacao2", "LinhaSeparacao", nsVazorovizi_Pedido, nullptr, kE_LinhaSeparacao2},
    {TypeKind::ElementClass, "LinhaSeparacao", nullptr, nsVazorovizi_Pedido, "LinhaSeparacao2"},
    {TypeKind::Complex, "MarcaProduto2", "MarcaProduto", nsVazorovizi_Pedido, nullptr, shared::kE_Vazorovizi_Pedido_MarcaProduto},
};
// Opens with the ElementClass for MarcaProduto2, which closes kTypes2, so dropping or reordering a
// table would part the pair. Two invoice families live here. NotaFiscal2, NotaFiscal and
// ArrayOfNotaFiscal belong to nsVazorovizi_NFe; NotaFiscal3, NotaFiscal4 and ArrayOfNotaFiscal2
// belong to nsWebService_Carga and repeat the bare names in their second field. Registered names
// must be unique, but the second names may repeat because the namespace tells them apart.
constexpr TypeDecl kTypes3[] = {
    {TypeKind::ElementClass, "MarcaProduto", nullptr, nsVazorovizi_Pedido, "MarcaProduto2"},
    {TypeKind::Complex, "Produto2", "Produto", nsVazorovizi_Pedido, nullptr, shared::kE_Vazorovizi_Pedido_Produto},
    {TypeKind::ElementClass, "Produto", nullptr, nsVazorovizi_Pedido, "Produto2"},
    {TypeKind::Complex, "ProdutoDivisaoCapacidade2", "ProdutoDivisaoCapacidade", nsVazorovizi_Pedido, nullptr, shared::kE_Vazorovizi_Pedido_ProdutoDivisaoCapacidade},
    {TypeKind::ElementClass, "ProdutoDivisaoCapacidade", nullptr, nsVazorovizi_Pedido, "ProdutoDivisaoCapacidade2"},
    {TypeKind::Complex, "TipoEmbalagem2", "TipoEmbalagem", nsVazorovizi_Pedido, nullptr, shared::kE_Vazorovizi_Pedido_TipoEmbalagem},
    {TypeKind::ElementClass, "TipoEmbalagem", nullptr, nsVazorovizi_Pedido, "TipoEmbalagem2"},
    {TypeKind::Array, "ArrayOfProduto", nullptr, nsVazorovizi_Pedido, "Produto2"},
    {TypeKind::Array, "ArrayOfProdutoDivisaoCapacidade", nullptr, nsVazorovizi_Pedido, "ProdutoDivisaoCapacidade2"},
    {TypeKind::Complex, "Filiais2", "Filiais", nsWebService_Pedido, nullptr, shared::kE_WebService_Pedido_Filiais},
    {TypeKind::ElementClass, "Filiais", nullptr, nsWebService_Pedido, "Filiais2"},
    {TypeKind::Complex, "Organizacao2", "Organizacao", nsWebService_Pedido, nullptr, shared::kE_WebService_Pedido_Organizacao},
    {TypeKind::ElementClass, "Organizacao", nullptr, nsWebService_Pedido, "Organizacao2"},
    {TypeKind::Array, "ArrayOfFiliais", nullptr, nsWebService_Pedido, "Filiais2"},
    {TypeKind::Array, "ArrayOfOrganizacao", nullptr, nsWebService_Pedido, "Organizacao2"},
    {TypeKind::Complex, "EnderecoProduto2", "EnderecoProduto", nsVazorovizi_Produtos, nullptr, kE_EnderecoProduto2},
    {TypeKind::ElementClass, "EnderecoProduto", nullptr, nsVazorovizi_Produtos, "EnderecoProduto2"},
    {TypeKind::Complex, "Canhoto2", "Canhoto", nsVazorovizi_NFe, nullptr, shared::kE_Vazorovizi_NFe_Canhoto},
    {TypeKind::ElementClass, "Canhoto", nullptr, nsVazorovizi_NFe, "Canhoto2"},
    {TypeKind::Complex, "CanhotoAvulso2", "CanhotoAvulso", nsVazorovizi_NFe, nullptr, kE_CanhotoAvulso2},
    {TypeKind::ElementClass, "CanhotoAvulso", nullptr, nsVazorovizi_NFe, "CanhotoAvulso2"},
    {TypeKind::Complex, "CanhotoNotaFiscal2", "CanhotoNotaFiscal", nsVazorovizi_NFe, nullptr, kE_CanhotoNotaFiscal2},
    {TypeKind::ElementClass, "CanhotoNotaFiscal", nullptr, nsVazorovizi_NFe, "CanhotoNotaFiscal2"},
    {TypeKind::Complex, "Lote2", "Lote", nsVazorovizi_NFe, nullptr, shared::kE_Vazorovizi_NFe_Lote},
    {TypeKind::ElementClass, "Lote", nullptr, nsVazorovizi_NFe, "Lote2"},
    {TypeKind::Complex, "NotaFiscal2", "NotaFiscal", nsVazorovizi_NFe, nullptr, shared::kE_Vazorovizi_NFe_NotaFiscal},
    {TypeKind::ElementClass, "NotaFiscal", nullptr, nsVazorovizi_NFe, "NotaFiscal2"},
    {TypeKind::Complex, "NotaFiscalChave2", "NotaFiscalChave", nsVazorovizi_NFe, nullptr, kE_NotaFiscalChave2},
    {TypeKind::ElementClass, "NotaFiscalChave", nullptr, nsVazorovizi_NFe, "NotaFiscalChave2"},
    {TypeKind::Complex, "NotaFiscalContabilizacao2", "NotaFiscalContabilizacao", nsVazorovizi_NFe, nullptr, shared::kE_Vazorovizi_NFe_NotaFiscalContabilizacao},
    {TypeKind::ElementClass, "NotaFiscalContabilizacao", nullptr, nsVazorovizi_NFe, "NotaFiscalContabilizacao2"},
    {TypeKind::Complex, "TokenNF2", "TokenNF", nsVazorovizi_NFe, nullptr, kE_TokenNF2},
    {TypeKind::ElementClass, "TokenNF", nullptr, nsVazorovizi_NFe, "TokenNF2"},
    {TypeKind::Complex, "Volume2", "Volume", nsVazorovizi_NFe, nullptr, shared::kE_Vazorovizi_NFe_Volume},
    {TypeKind::ElementClass, "Volume", nullptr, nsVazorovizi_NFe, "Volume2"},
    {TypeKind::Array, "ArrayOfCanhoto", nullptr, nsVazorovizi_NFe, "Canhoto2"},
    {TypeKind::Array, "ArrayOfCanhotoAvulso", nullptr, nsVazorovizi_NFe, "CanhotoAvulso2"},
    {TypeKind::Array, "ArrayOfLote", nullptr, nsVazorovizi_NFe, "Lote2"},
    {TypeKind::Array, "ArrayOfNotaFiscal", nullptr, nsVazorovizi_NFe, "NotaFiscal2"},
    {TypeKind::Array, "ArrayOfNotaFiscalChave", nullptr, nsVazorovizi_NFe, "NotaFiscalChave2"},
    {TypeKind::Array, "ArrayOfTokenNF", nullptr, nsVazorovizi_NFe, "TokenNF2"},
    {TypeKind::Array, "ArrayOfVolume", nullptr, nsVazorovizi_NFe, "Volume2"},
    {TypeKind::Complex, "DadosNotaFiscal2", "DadosNotaFiscal", nsWebService_NFe, nullptr, kE_DadosNotaFiscal2},
    {TypeKind::ElementClass, "DadosNotaFiscal", nullptr, nsWebService_NFe, "DadosNotaFiscal2"},
    {TypeKind::Array, "ArrayOfDadosNotaFiscal", nullptr, nsWebService_NFe, "DadosNotaFiscal2"},
    {TypeKind::Complex, "Protocolos2", "Protocolos", nsWebService_Carga, nullptr, shared::kE_WebService_Carga_Protocolos},
    {TypeKind::ElementClass, "Protocolos", nullptr, nsWebService_Carga, "Protocolos2"},
    {TypeKind::Array, "ArrayOfProtocolos", nullptr, nsWebService_Carga, "Protocolos2"},
    {TypeKind::Complex, "Pedido2", "Pedido", nsWebService_Carga, nullptr, kE_Pedido2},
    {TypeKind::ElementClass, "Pedido", nullptr, nsWebService_Carga, "Pedido2"},
    {TypeKind::Complex, "NotaFiscal3", "NotaFiscal", nsWebService_Carga, nullptr, shared::kE_WebService_Carga_NotaFiscal},
    {TypeKind::ElementClass, "NotaFiscal4", "NotaFiscal", nsWebService_Carga, "NotaFiscal3"},
    {TypeKind::Array, "ArrayOfNotaFiscal2", "ArrayOfNotaFiscal", nsWebService_Carga, "NotaFiscal3"},
    {TypeKind::Complex, "ValePedagio2", "ValePedagio", nsMDFe, nullptr, shared::kE_MDFe_ValePedagio},
    {TypeKind::ElementClass, "ValePedagio", nullptr, nsMDFe, "ValePedagio2"},
    {TypeKind::Complex, "RetornoOfboolean2", "RetornoOfboolean", nsVUZ_WebService, nullptr, shared::kE_VUZ_WebService_RetornoOfboolean},
    {TypeKind::ElementClass, "RetornoOfboolean", nullptr, nsVUZ_WebService, "RetornoOfboolean2"},
    {TypeKind::Complex, "RetornoOfCanhotoNotaFiscal6G1AQy_Sx2", "RetornoOfCanhotoNotaFiscal6G1AQy_Sx", nsVUZ_WebService, nullptr, kE_RetornoOfCanhotoNotaFiscal6G1AQy_Sx2},
    {TypeKind::ElementClass, "RetornoOfCanhotoNotaFiscal6G1AQy_Sx", nullptr, nsVUZ_WebService, "RetornoOfCanhotoNotaFiscal6G1AQy_Sx2"},
    {TypeKind::Complex, "RetornoOfint2", "RetornoOfint", nsVUZ_WebService, nullptr, shared::kE_VUZ_WebService_RetornoOfint},
    {TypeKind::ElementClass, "RetornoOfint", nullptr, nsVUZ_WebService, "RetornoOfint2"},
    {TypeKind::Complex, "RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU2", "RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU", nsVUZ_WebService, nullptr, kE_RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU2},
    {TypeKind::ElementClass, "RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU", nullptr, nsVUZ_WebService, "RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU2"},
    {TypeKind::Complex, "RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU2", "RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU", nsVUZ_WebService, nullptr, kE_RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU2},
    {TypeKind::ElementClass, "RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU", nullptr, nsVUZ_WebService, "RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU2"},
    {TypeKind::Complex, "RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU2", "RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU", nsVUZ_WebService, nullptr, kE_RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU2},
    {TypeKind::ElementClass, "RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU", nullptr, nsVUZ_WebService, "RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU2"},
    {TypeKind::Complex, "RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU2", "RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU", nsVUZ_WebService, nullptr, kE_RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU2},
    {TypeKind::ElementClass, "RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU", nullptr, nsVUZ_WebService, "RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU2"},
    {TypeKind::Complex, "RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2", "RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU", nsVUZ_WebService, nullptr, shared::kE_VUZ_WebService_RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU},
    {TypeKind::ElementClass, "RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU", nullptr, nsVUZ_WebService, "RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2"},
    {TypeKind::Complex, "RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2", "RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX", nsVUZ_WebService, nullptr, shared::kE_VUZ_WebService_RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX},
    {TypeKind::ElementClass, "RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX", nullptr, nsVUZ_WebService, "RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2"},
    {TypeKind::Complex, "RetornoOfstring2", "RetornoOfstring", nsVUZ_WebService, nullptr, shared::kE_VUZ_WebService_RetornoOfstring},
    {TypeKind::ElementClass, "RetornoOfstring", nullptr, nsVUZ_WebService, "RetornoOfstring2"},
    {TypeKind::Complex, "PaginacaoOfCanhoto6G1AQy_Sx2", "PaginacaoOfCanhoto6G1AQy_Sx", nsVUZ_WebService, nullptr, kE_PaginacaoOfCanhoto6G1AQy_Sx2},
    {TypeKind::ElementClass, "PaginacaoOfCanhoto6G1AQy_Sx", nullptr, nsVUZ_WebService, "PaginacaoOfCanhoto6G1AQy_Sx2"},
    {TypeKind::Complex, "PaginacaoOfCanhotoAvulso6G1AQy_Sx2", "PaginacaoOfCanhotoAvulso6G1AQy_Sx", nsVUZ_WebService, nullptr, kE_PaginacaoOfCanhotoAvulso6G1AQy_Sx2},
    {TypeKind::ElementClass, "PaginacaoOfCanhotoAvulso6G1AQy_Sx", nullptr, nsVUZ_WebService, "PaginacaoOfCanhotoAvulso6G1AQy_Sx2"},
    {TypeKind::Complex, "PaginacaoOfDadosNotaFiscalgj5B5PAD2", "PaginacaoOfDadosNotaFiscalgj5B5PAD", nsVUZ_WebService, nullptr, kE_PaginacaoOfDadosNotaFiscalgj5B5PAD2},
    {TypeKind::ElementClass, "PaginacaoOfDadosNotaFiscalgj5B5PAD", nullptr, nsVUZ_WebService, "PaginacaoOfDadosNotaFiscalgj5B5PAD2"},
    {TypeKind::Complex, "PaginacaoOfNotaFiscal6G1AQy_Sx2", "PaginacaoOfNotaFiscal6G1AQy_Sx", nsVUZ_WebService, nullptr, kE_PaginacaoOfNotaFiscal6G1AQy_Sx2},
    {TypeKind::ElementClass, "PaginacaoOfNotaFiscal6G1AQy_Sx", nullptr, nsVUZ_WebService, "PaginacaoOfNotaFiscal6G1AQy_Sx2"},
    {TypeKind::Complex, "PaginacaoOfProtocolosVQbIXuKl2", "PaginacaoOfProtocolosVQbIXuKl", nsVUZ_WebService, nullptr, kE_PaginacaoOfProtocolosVQbIXuKl2},
    {TypeKind::ElementClass, "PaginacaoOfProtocolosVQbIXuKl", nullptr, nsVUZ_WebService, "PaginacaoOfProtocolosVQbIXuKl2"},
};

// Listing order matters, as it keeps the three tables in registration order and joins the
// MarcaProduto pair across its boundary. Each span has its own length, so tables of different
// sizes fit in one array. A table left out here would still compile, yet none of its types would
// reach the unit.
constexpr std::span<const TypeDecl> kTypeGroups[] = {kTypes1, kTypes2, kTypes3};

// Two numeric protocols and a text key stand side by side with no mark of which are alternatives;
// the int rows use default flags, while the key has fN. A caller without a key can send a null,
// but the ints have no such form declared here.
constexpr ParamDecl kP_BuscarNotasFiscaisVinculadas[] = {
    {"protocoloCarga", "xs:int"},
    {"protocoloPedido", "xs:int"},
    {"chaveCTe", "xs:string", ParamMode::In, true, fN, NsRef{}},
    {"inicio", "xs:int"},
    {"limite", "xs:int"},
};
// Image bytes travel alone in this call, with no user, receipt or invoice beside them. Those
// details go to EnviarImagemCanhoto, which takes a text token; this operation's RetornoOfstring2
// reply is text as well.
constexpr ParamDecl kP_EnviarStreamImagemCanhoto[] = {
    {"imagem", "StreamBody", ParamMode::In, true, fNone, nsMessage},
};
// A reduced version of the image submission: user and token only, with no receipt number or
// invoice key. tokenImagem has the same name and type as in kP_EnviarImagemCanhoto, although it
// stands second here and fifth there.
constexpr ParamDecl kP_EnviarImagemCanhotoLeituraOCR[] = {
    {"usuario", "xs:int"},
    {"tokenImagem", "xs:string", ParamMode::In, true, fN, NsRef{}},
};
// Coordinates are text, so the declaration settles neither decimal separator nor precision. The
// delivery date is an xs:dateTime with fN and an empty NsRef, unlike dataEvento in the MDFe unit,
// which uses default flags: this one may be sent as null. Invoice key, number, series and issuer
// are all present next to the canhoto number, but the int ones have default flags, so an unused
// number still needs some value, whereas an unused text can be null.
constexpr ParamDecl kP_EnviarImagemCanhoto[] = {
    {"latitude", "xs:string", ParamMode::In, true, fN, NsRef{}},
    {"longitude", "xs:string", ParamMode::In, true, fN, NsRef{}},
    {"usuario", "xs:int"},
    {"canhoto", "xs:int"},
    {"tokenImagem", "xs:string", ParamMode::In, true, fN, NsRef{}},
    {"dataEntregaNotaCliente", "xs:dateTime", ParamMode::In, true, fN, NsRef{}},
    {"chaveNFe", "xs:string", ParamMode::In, true, fN, NsRef{}},
    {"numeroNota", "xs:int"},
    {"serieNota", "xs:int"},
    {"cnpjCpfEmissor", "xs:string", ParamMode::In, true, fN, NsRef{}},
};
// Paging values come first and the filter last, the reverse of the other searches here that take
// both. Code that fills arguments by position must follow this order. The result is a page of
// Protocolos2, which is the very type ConfirmarRecebimentoCargaAguardandoNotasFiscais takes.
constexpr ParamDecl kP_BuscarCargasAguardandoNotasFiscais[] = {
    {"inicio", "xs:int"},
    {"limite", "xs:int"},
    {"codigoTipoOperacao", "xs:string", ParamMode::In, true, fN, NsRef{}},
};
// Takes a full Protocolos2 record, so an item from the page returned by
// BuscarCargasAguardandoNotasFiscais already has the right type to be passed back. The namespace
// must be nsWebService_Carga, where kTypes3 registers that record.
constexpr ParamDecl kP_ConfirmarRecebimentoCargaAguardandoNotasFiscais[] = {
    {"protocolo", "Protocolos2", ParamMode::In, true, fN, nsWebService_Carga},
};
// Same form as the other stream uploads in this unit: a single StreamBody row with fNone. The
// parameter name differs, arquivo here and imagem for pictures, and must be kept, since it is part
// of the message declaration.
constexpr ParamDecl kP_EnviarArquivoXMLNFe[] = {
    {"arquivo", "StreamBody", ParamMode::In, true, fNone, nsMessage},
};
// Array parameters need a seventh field that names the item, here "TokenNF"; leaving it out still
// compiles, because the field has a default. The second name starts with a capital while protocolo
// does not, and XML names are case-sensitive, so keep both as written.
constexpr ParamDecl kP_IntegrarNotasFiscais[] = {
    {"protocolo", "Protocolos2", ParamMode::In, true, fN, nsWebService_Carga},
    {"TokensXMLNotasFiscais", "ArrayOfTokenNF", ParamMode::In, true, fN, nsVazorovizi_NFe, "TokenNF"},
};
// Starts with the same two rows as kP_IntegrarNotasFiscais and adds two records, each with its own
// namespace: nsVazorovizi_Carga for Averbacao2 and nsMDFe for ValePedagio2. One call can therefore
// draw on four namespaces, and each must match the one in the type's registration row. Both
// additions have fN, so either can be declared null.
constexpr ParamDecl kP_IntegrarNotasFiscaisComAverbacaoeValePedagio[] = {
    {"protocolo", "Protocolos2", ParamMode::In, true, fN, nsWebService_Carga},
    {"TokensXMLNotasFiscais", "ArrayOfTokenNF", ParamMode::In, true, fN, nsVazorovizi_NFe, "TokenNF"},
    {"Averbacao", "Averbacao2", ParamMode::In, true, fN, nsVazorovizi_Carga},
    {"ValePedagio", "ValePedagio2", ParamMode::In, true, fN, nsMDFe},
};
// One token and no Protocolos2, so this call does not say which load the invoice belongs to. It is
// also the only operation in the unit that answers with RetornoOfint2, where its list counterparts
// return a boolean, so the caller gets a number to keep.
constexpr ParamDecl kP_IntegrarNotaFiscal[] = {
    {"tokenXML", "TokenNF2", ParamMode::In, true, fN, nsVazorovizi_NFe},
};
// Identifies the invoice by an xs:int with default flags. The type fits the number in the reply of
// IntegrarNotaFiscal, but no declaration ties the two together.
constexpr ParamDecl kP_InformarCancelamentoNotaFiscal[] = {
    {"protocoloNFe", "xs:int"},
};
// The order is sent as a complete Pedido2 record instead of a protocol, which makes this the way
// into the large table above. Both names are capitalised, and the first is also the bare name of
// its type; the type field still needs the suffixed Pedido2.
constexpr ParamDecl kP_IntegrarNotaFiscalPorPedido[] = {
    {"Pedido", "Pedido2", ParamMode::In, true, fN, nsWebService_Carga},
    {"TokenXMLNotaFiscal", "TokenNF2", ParamMode::In, true, fN, nsVazorovizi_NFe},
};
// A plain number stands for the load here, while IntegrarNotasFiscais and its relatives take the
// Protocolos2 record. The two forms are not interchangeable, even though both are called a
// protocol.
constexpr ParamDecl kP_SolicitarNotasFiscais[] = {
    {"protocoloCarga", "xs:int"},
};
// Loose receipts are looked up by load, with the paging pair last. The load number is named
// protocoloIntegracaoCarga here but protocoloCarga in kP_BuscarNotasFiscaisVinculadas, so names
// cannot be copied from one search to another.
constexpr ParamDecl kP_BuscarCanhotosAvulsos[] = {
    {"protocoloIntegracaoCarga", "xs:int"},
    {"inicio", "xs:int"},
    {"limite", "xs:int"},
};
// Paging is the only input, with no filter by load or date. The items are full NotaFiscal2
// records, and ConfirmarRecebimentoNotaFiscalComRecebimentoConfirmadoNoDestinatario takes one
// number at a time, so a page of 20 invoices needs 20 confirming calls.
constexpr ParamDecl kP_BuscarNotasFiscaisComRecebimentoConfirmadoNoDestinatario[] = {
    {"inicio", "xs:int"},
    {"limite", "xs:int"},
};
// Has the same single row as kP_InformarCancelamentoNotaFiscal, yet the operations differ greatly
// in effect. Both tables have the same type, so swapping them would not be noticed by the compiler
// and, today, would not change the message either.
constexpr ParamDecl kP_ConfirmarRecebimentoNotaFiscalComRecebimentoConfirmadoNoDestinatario[] = {
    {"protocoloNFe", "xs:int"},
};
// Combines the Protocolos2 record with the invoice key as text. Use this form when only the key is
// known; kP_ExcluirNotaFiscal covers the case where the invoice number in the platform is known.
constexpr ParamDecl kP_ExcluirNotaFiscalPorChave[] = {
    {"protocolo", "Protocolos2", ParamMode::In, true, fN, nsWebService_Carga},
    {"chaveNFe", "xs:string", ParamMode::In, true, fN, NsRef{}},
};
// The second value is protocoloNotaFiscal, while other tables call their invoice number
// protocoloNFe. Being an int with default flags, it cannot be declared null the way the text key
// of the sibling operation can.
constexpr ParamDecl kP_ExcluirNotaFiscal[] = {
    {"protocolo", "Protocolos2", ParamMode::In, true, fN, nsWebService_Carga},
    {"protocoloNotaFiscal", "xs:int"},
};
// The type is NotaFiscal3, the invoice record of nsWebService_Carga, and not NotaFiscal2. An
// invoice taken from a search page is a NotaFiscal2, so it cannot be handed to this operation
// without converting it first.
constexpr ParamDecl kP_RemoverNotaFiscal[] = {
    {"notaFiscal", "NotaFiscal3", ParamMode::In, true, fN, nsWebService_Carga},
};
// Here the invoices are full NotaFiscal2 records in ArrayOfNotaFiscal, tied to a control number
// sent as text. The item name "NotaFiscal" is also used for the other invoice array, so the type
// name and nsVazorovizi_NFe are what tell them apart.
constexpr ParamDecl kP_InformarNotasFiscaisPorNumeroControle[] = {
    {"notasFiscais", "ArrayOfNotaFiscal", ParamMode::In, true, fN, nsVazorovizi_NFe, "NotaFiscal"},
    {"NumeroControle", "xs:string", ParamMode::In, true, fN, NsRef{}},
};
// A list of invoices and nothing else: no load, order or control number goes with it, so each
// record has to identify itself. The row equals the first one of
// kP_InformarNotasFiscaisPorNumeroControle.
constexpr ParamDecl kP_InformarDadosContabeisNotaFiscal[] = {
    {"notasFiscais", "ArrayOfNotaFiscal", ParamMode::In, true, fN, nsVazorovizi_NFe, "NotaFiscal"},
};
// Sends whole invoice records for a load, where IntegrarNotasFiscais sends tokens for it. Both
// start with the same Protocolos2 row and answer with a boolean envelope, so the difference lies
// only in the second parameter.
constexpr ParamDecl kP_IntegrarDadosNotasFiscais[] = {
    {"protocolo", "Protocolos2", ParamMode::In, true, fN, nsWebService_Carga},
    {"notasFiscais", "ArrayOfNotaFiscal", ParamMode::In, true, fN, nsVazorovizi_NFe, "NotaFiscal"},
};
// Byte for byte the same shape as kP_EnviarStreamImagemCanhoto, parameter name included. The
// operation name alone decides what kind of picture is meant, so it is the first thing to check
// when uploads end up in the wrong place.
constexpr ParamDecl kP_EnviarStreamImagemOcorrencia[] = {
    {"imagem", "StreamBody", ParamMode::In, true, fNone, nsMessage},
};
// Takes the receipt as one Canhoto2 record, the item type that
// BuscarCanhotosNotasFiscaisDigitalizados returns, so the same record form serves both directions.
// The other receipt submissions use separate values and a token instead.
constexpr ParamDecl kP_EnviarDigitalizacaoCanhoto[] = {
    {"canhotoIntegracao", "Canhoto2", ParamMode::In, true, fN, nsVazorovizi_NFe},
};
// Follows the two-step form of the receipt images: the bytes go through
// EnviarStreamImagemOcorrencia, and this call has only numbers and a text token. Both ints have
// default flags; only the token has fN.
constexpr ParamDecl kP_EnviarImagemOcorrencia[] = {
    {"usuario", "xs:int"},
    {"ocorrencia", "xs:int"},
    {"tokenImagem", "xs:string", ParamMode::In, true, fN, NsRef{}},
};
// There is no filter, so the caller controls only position and size. Each item is confirmed
// separately through ConfirmarIntegracaoDigitalizacaoCanhotoNotasFiscais, which takes a single
// number.
constexpr ParamDecl kP_BuscarCanhotosNotasFiscaisDigitalizados[] = {
    {"inicio", "xs:int"},
    {"limite", "xs:int"},
};
// The name protocolo means an xs:int here, but a Protocolos2 record in operations such as
// ExcluirNotaFiscal and a text in the MDFe unit. Look at the type field and not at the name when
// reusing code between calls.
constexpr ParamDecl kP_ConfirmarIntegracaoDigitalizacaoCanhotoNotasFiscais[] = {
    {"protocolo", "xs:int"},
};
// A number in, one CanhotoNotaFiscal2 out. Again protocolo is an int and not the Protocolos2
// record, and no paging is needed because the result holds a single image.
constexpr ParamDecl kP_BuscarCanhoto[] = {
    {"protocolo", "xs:int"},
};
// Alternative lookup by invoice key with the same reply type as BuscarCanhoto, so one reader can
// serve both. The key row has fN, which the numeric variant lacks.
constexpr ParamDecl kP_BuscarCanhotoPorChaveNFe[] = {
    {"chaveNFe", "xs:string", ParamMode::In, true, fN, NsRef{}},
};
// The reply carries neither a boolean nor a page but its own envelope for
// RetornoSolicitacaoCancelamento, an enumeration registered in kTypes1. A caller must therefore
// read a value from that list and not merely test for true or false.
constexpr ParamDecl kP_SolicitarCancelamentoDoPedido[] = {
    {"protocoloIntegracaoPedido", "xs:int"},
    {"motivoDoCancelamento", "xs:string", ParamMode::In, true, fN, NsRef{}},
};
// Here taraContainer is an xs:decimal, while TaraContainer in kE_Pedido2 is an xs:int, so a value
// of 2200.5 fits this call but would have to be rounded for an order. Both lists are ArrayOfstring
// from nsArrays with the item name "string", which leaves only their parameter names to tell seals
// from keys; exchanging them would still be a valid message.
constexpr ParamDecl kP_EnvioNFeColeta[] = {
    {"numeroOS", "xs:string", ParamMode::In, true, fN, NsRef{}},
    {"numeroContainer", "xs:string", ParamMode::In, true, fN, NsRef{}},
    {"taraContainer", "xs:decimal"},
    {"listaLacres", "ArrayOfstring", ParamMode::In, true, fN, nsArrays, "string"},
    {"listaChaves", "ArrayOfstring", ParamMode::In, true, fN, nsArrays, "string"},
};
// All six inputs have fN, so any filter may be null, and the declaration does not say which are
// required. The result is a page type with a total, yet there is no inicio or limite here, unlike
// in the other paged searches, so the caller cannot choose a slice. numerosCarga is a list, which
// lets one call cover several loads, and the date bounds are text.
constexpr ParamDecl kP_BuscarNotasPorNumeroCarga[] = {
    {"numerosCarga", "ArrayOfstring", ParamMode::In, true, fN, nsArrays, "string"},
    {"dataCriacaoCargaInicial", "xs:string", ParamMode::In, true, fN, NsRef{}},
    {"dataCriacaoCargaFinal", "xs:string", ParamMode::In, true, fN, NsRef{}},
    {"codigoIntegracaoFilial", "xs:string", ParamMode::In, true, fN, NsRef{}},
    {"destinatario", "xs:string", ParamMode::In, true, fN, NsRef{}},
    {"codigoTipoOperacao", "xs:string", ParamMode::In, true, fN, NsRef{}},
};
// Repeats the signature of EnviarArquivoXMLNFe, parameter name and string reply included. The two
// remain separate operations with separate actions, so code for one works for the other only after
// the operation name is changed.
constexpr ParamDecl kP_EnviarXMLNotaFiscal[] = {
    {"arquivo", "StreamBody", ParamMode::In, true, fNone, nsMessage},
};
// Links invoices to a load by key records, so no content or token is sent. Each item is a
// NotaFiscalChave2, which also has a status and a type; the item name in the last field omits the
// suffix.
constexpr ParamDecl kP_VincularNotaFiscal[] = {
    {"protocolo", "Protocolos2", ParamMode::In, true, fN, nsWebService_Carga},
    {"listaNotasFiscaisChaves", "ArrayOfNotaFiscalChave", ParamMode::In, true, fN, nsVazorovizi_NFe, "NotaFiscalChave"},
};

// Result types fall into clear groups. The four stream uploads return RetornoOfstring2, the Buscar
// operations return pages or a receipt image, IntegrarNotaFiscal returns RetornoOfint2 and the
// order cancellation has its own envelope; the rest return RetornoOfboolean2. An example row:
// BuscarCanhoto joins kP_BuscarCanhoto to RetornoOfCanhotoNotaFiscal6G1AQy_Sx2 and names the
// return value BuscarCanhotoResult. When adding an operation, define its kP_ table above, add any
// new result type to a kTypes table, and keep the "Result" ending.
constexpr OperationDecl kOperations[] = {
    {"BuscarNotasFiscaisVinculadas", kP_BuscarNotasFiscaisVinculadas, "RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU2", "BuscarNotasFiscaisVinculadasResult", fON, fN, nsVUZ_WebService},
    {"EnviarStreamImagemCanhoto", kP_EnviarStreamImagemCanhoto, "RetornoOfstring2", "EnviarStreamImagemCanhotoResult", fON, fN, nsVUZ_WebService},
    {"EnviarImagemCanhotoLeituraOCR", kP_EnviarImagemCanhotoLeituraOCR, "RetornoOfboolean2", "EnviarImagemCanhotoLeituraOCRResult", fON, fN, nsVUZ_WebService},
    {"EnviarImagemCanhoto", kP_EnviarImagemCanhoto, "RetornoOfboolean2", "EnviarImagemCanhotoResult", fON, fN, nsVUZ_WebService},
    {"BuscarCargasAguardandoNotasFiscais", kP_BuscarCargasAguardandoNotasFiscais, "RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2", "BuscarCargasAguardandoNotasFiscaisResult", fON, fN, nsVUZ_WebService},
    {"ConfirmarRecebimentoCargaAguardandoNotasFiscais", kP_ConfirmarRecebimentoCargaAguardandoNotasFiscais, "RetornoOfboolean2", "ConfirmarRecebimentoCargaAguardandoNotasFiscaisResult", fON, fN, nsVUZ_WebService},
    {"EnviarArquivoXMLNFe", kP_EnviarArquivoXMLNFe, "RetornoOfstring2", "EnviarArquivoXMLNFeResult", fON, fN, nsVUZ_WebService},
    {"IntegrarNotasFiscais", kP_IntegrarNotasFiscais, "RetornoOfboolean2", "IntegrarNotasFiscaisResult", fON, fN, nsVUZ_WebService},
    {"IntegrarNotasFiscaisComAverbacaoeValePedagio", kP_IntegrarNotasFiscaisComAverbacaoeValePedagio, "RetornoOfboolean2", "IntegrarNotasFiscaisComAverbacaoeValePedagioResult", fON, fN, nsVUZ_WebService},
    {"IntegrarNotaFiscal", kP_IntegrarNotaFiscal, "RetornoOfint2", "IntegrarNotaFiscalResult", fON, fN, nsVUZ_WebService},
    {"InformarCancelamentoNotaFiscal", kP_InformarCancelamentoNotaFiscal, "RetornoOfboolean2", "InformarCancelamentoNotaFiscalResult", fON, fN, nsVUZ_WebService},
    {"IntegrarNotaFiscalPorPedido", kP_IntegrarNotaFiscalPorPedido, "RetornoOfboolean2", "IntegrarNotaFiscalPorPedidoResult", fON, fN, nsVUZ_WebService},
    {"SolicitarNotasFiscais", kP_SolicitarNotasFiscais, "RetornoOfboolean2", "SolicitarNotasFiscaisResult", fON, fN, nsVUZ_WebService},
    {"BuscarCanhotosAvulsos", kP_BuscarCanhotosAvulsos, "RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU2", "BuscarCanhotosAvulsosResult", fON, fN, nsVUZ_WebService},
    {"BuscarNotasFiscaisComRecebimentoConfirmadoNoDestinatario", kP_BuscarNotasFiscaisComRecebimentoConfirmadoNoDestinatario, "RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU2", "BuscarNotasFiscaisComRecebimentoConfirmadoNoDestinatarioResult", fON, fN, nsVUZ_WebService},
    {"ConfirmarRecebimentoNotaFiscalComRecebimentoConfirmadoNoDestinatario", kP_ConfirmarRecebimentoNotaFiscalComRecebimentoConfirmadoNoDestinatario, "RetornoOfboolean2", "ConfirmarRecebimentoNotaFiscalComRecebimentoConfirmadoNoDestinatarioResult", fON, fN, nsVUZ_WebService},
    {"ExcluirNotaFiscalPorChave", kP_ExcluirNotaFiscalPorChave, "RetornoOfboolean2", "ExcluirNotaFiscalPorChaveResult", fON, fN, nsVUZ_WebService},
    {"ExcluirNotaFiscal", kP_ExcluirNotaFiscal, "RetornoOfboolean2", "ExcluirNotaFiscalResult", fON, fN, nsVUZ_WebService},
    {"RemoverNotaFiscal", kP_RemoverNotaFiscal, "RetornoOfboolean2", "RemoverNotaFiscalResult", fON, fN, nsVUZ_WebService},
    {"InformarNotasFiscaisPorNumeroControle", kP_InformarNotasFiscaisPorNumeroControle, "RetornoOfboolean2", "InformarNotasFiscaisPorNumeroControleResult", fON, fN, nsVUZ_WebService},
    {"InformarDadosContabeisNotaFiscal", kP_InformarDadosContabeisNotaFiscal, "RetornoOfboolean2", "InformarDadosContabeisNotaFiscalResult", fON, fN, nsVUZ_WebService},
    {"IntegrarDadosNotasFiscais", kP_IntegrarDadosNotasFiscais, "RetornoOfboolean2", "IntegrarDadosNotasFiscaisResult", fON, fN, nsVUZ_WebService},
    {"EnviarStreamImagemOcorrencia", kP_EnviarStreamImagemOcorrencia, "RetornoOfstring2", "EnviarStreamImagemOcorrenciaResult", fON, fN, nsVUZ_WebService},
    {"EnviarDigitalizacaoCanhoto", kP_EnviarDigitalizacaoCanhoto, "RetornoOfboolean2", "EnviarDigitalizacaoCanhotoResult", fON, fN, nsVUZ_WebService},
    {"EnviarImagemOcorrencia", kP_EnviarImagemOcorrencia, "RetornoOfboolean2", "EnviarImagemOcorrenciaResult", fON, fN, nsVUZ_WebService},
    {"BuscarCanhotosNotasFiscaisDigitalizados", kP_BuscarCanhotosNotasFiscaisDigitalizados, "RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU2", "BuscarCanhotosNotasFiscaisDigitalizadosResult", fON, fN, nsVUZ_WebService},
    {"ConfirmarIntegracaoDigitalizacaoCanhotoNotasFiscais", kP_ConfirmarIntegracaoDigitalizacaoCanhotoNotasFiscais, "RetornoOfboolean2", "ConfirmarIntegracaoDigitalizacaoCanhotoNotasFiscaisResult", fON, fN, nsVUZ_WebService},
    {"BuscarCanhoto", kP_BuscarCanhoto, "RetornoOfCanhotoNotaFiscal6G1AQy_Sx2", "BuscarCanhotoResult", fON, fN, nsVUZ_WebService},
    {"BuscarCanhotoPorChaveNFe", kP_BuscarCanhotoPorChaveNFe, "RetornoOfCanhotoNotaFiscal6G1AQy_Sx2", "BuscarCanhotoPorChaveNFeResult", fON, fN, nsVUZ_WebService},
    {"SolicitarCancelamentoDoPedido", kP_SolicitarCancelamentoDoPedido, "RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2", "SolicitarCancelamentoDoPedidoResult", fON, fN, nsVUZ_WebService},
    {"EnvioNFeColeta", kP_EnvioNFeColeta, "RetornoOfboolean2", "EnvioNFeColetaResult", fON, fN, nsVUZ_WebService},
    {"BuscarNotasPorNumeroCarga", kP_BuscarNotasPorNumeroCarga, "RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU2", "BuscarNotasPorNumeroCargaResult", fON, fN, nsVUZ_WebService},
    {"EnviarXMLNotaFiscal", kP_EnviarXMLNotaFiscal, "RetornoOfstring2", "EnviarXMLNotaFiscalResult", fON, fN, nsVUZ_WebService},
    {"VincularNotaFiscal", kP_VincularNotaFiscal, "RetornoOfboolean2", "VincularNotaFiscalResult", fON, fN, nsVUZ_WebService},
};

// The GUID and the INFe prefix of the action template are what set this row apart from the IMDFe
// one; encoding, namespace role and the boolean fields are the same. An operation called
// IntegrarNotaFiscal gets the action INFe/IntegrarNotaFiscal. Copying this row for a new service
// without a new GUID would give two interfaces the same identity.
constexpr InterfaceDecl kInterfaces[] = {
    {"INFe", "{962A44B6-80C1-3A54-84D7-09A893F36BCC}", NsRef{NsRole::DotNetService, nullptr}, "utf-8", true, "INFe/%operationName%", true, true, kOperations},
};

// Collects the single interface and the three type groups under the unit name WSNFe. The group
// list is passed as a whole, so types added to any listed table arrive here without a change to
// this line. The object is immutable, which lets several threads read it without locking.
constexpr kv::soap::UnitDecl kUnit{"WSNFe", kInterfaces, kTypeGroups};

} // namespace

// Offers the tables to code that wants to read them, such as a check that every quoted type name
// has a row, without registering the unit. It has no side effects and may be called as often as
// needed.
const kv::soap::UnitDecl& WSNFeUnit()
{
    // No copy is made: each call returns the same address, and the nested spans stay valid because
    // all the arrays behind them have static storage too.
    return kUnit;
}

// Independent of RegisterWSMDFe: neither function calls the other, and each unit carries its own
// rows even for types that both use, such as Pessoa2 and Veiculo2. A program that needs both
// services has to call both.
void RegisterWSNFe()
{
    // Hands over the complete unit in one call, so operations and types are never offered to the
    // engine separately. This function adds no check or state of its own, and whatever
    // registerUnit does on failure passes straight to the caller.
    kv::soap::registerUnit(kUnit);
}
