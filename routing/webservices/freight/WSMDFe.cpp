// Declarations of the freight platform's IMDFe service (WSMDFe): the interface with its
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

// Permitted texts of TipoModalMDFe, the one enumeration whose value list lives here rather than in
// the shared tables. The kTypes1 row of that name hangs this array on its last field, and
// kE_MDFeAquaviario2 reaches it only through the string "TipoModalMDFe". These are literal texts,
// spelled without accents ("Rodoviario", "Aquaviario"), so a changed letter still compiles but
// yields a different value.
constexpr const char* kV_TipoModalMDFe[] = {"Todos", "Rodoviario", "Aquaviario"};

// Both fields are text, which keeps leading zeros and punctuation in the identifiers. The type
// built from this table is CIOT2 in nsMDFe, a different namespace constant from the
// nsWebService_MDFe used by MDFe2 and MDFeManual2. It is reached from kE_MDFeManual2 through
// ArrayOfCIOT.
constexpr ElementDecl kE_CIOT2[] = {
    {"CNPJCPFResponsavel", "xs:string", fON},
    {"Numero", "xs:string", fON},
};
// Pairs an item array with a separate xs:int total, so the total is its own value and not derived
// from the array length. The fourth field, "MDFe", names the single item inside Itens; it equals
// the unsuffixed name of MDFe2, the item type that the ArrayOfMDFe row gives.
constexpr ElementDecl kE_PaginacaoOfMDFeUBGeyIFJ2[] = {
    {"Itens", "ArrayOfMDFe", fON, "MDFe"},
    {"NumeroTotalDeRegistro", "xs:int", fO},
};
// The lone element begins with a lowercase letter, unlike the element names in the other tables of
// this file. XML names are case-sensitive, so it must not be normalised to match its neighbours.
// The value is an xs:int wrapped in a type of its own, which SolicitarEmissaoMDFe returns through
// the Objeto field of its result.
constexpr ElementDecl kE_ProtocoloMDFeManual2[] = {
    {"protocoloMDFeManual", "xs:int", fO},
};
// Watch the mixed representations when reading or filling this record. DataAutorizacao is
// xs:dateTime with fO, while DataEmissao is xs:string with fON; Protocolo is an int, while
// ProtocoloAutorizacao is text; ChavesDeCTe is a list of strings, while ProtocolosDeCTe is a list
// of ints. PDF, XML and XMLAutorizacao are declared as xs:string, not as byte arrays.
// TransportadoraEmitente names Empresa3, the Empresa of nsVazorovizi_Pessoas, and not the Empresa2
// that kE_MDFeAquaviario2 uses under the same element name.
constexpr ElementDecl kE_MDFe2[] = {
    {"Chave", "xs:string", fON},
    {"ChavesDeCTe", "ArrayOfstring", fON, "string"},
    {"DataAutorizacao", "xs:dateTime", fO},
    {"DataEmissao", "xs:string", fON},
    {"Numero", "xs:int", fO},
    {"PDF", "xs:string", fON},
    {"Protocolo", "xs:int", fO},
    {"ProtocoloAutorizacao", "xs:string", fON},
    {"ProtocolosDeCTe", "ArrayOfint", fON, "int"},
    {"Serie", "xs:int", fO},
    {"StatusMDFe", "StatusMDFe", fO},
    {"TransportadoraEmitente", "Empresa3", fON},
    {"UFDestino", "xs:string", fON},
    {"UFOrigem", "xs:string", fON},
    {"XML", "xs:string", fON},
    {"XMLAutorizacao", "xs:string", fON},
};
// Result envelope for the four paged searches: BuscarMDFes, BuscarMDFesPorCarga,
// BuscarMDFesPorPeriodo and BuscarMDFesPorMDFeManual. Status and Mensagem sit beside the payload,
// and Objeto carries fON, so a reader should handle a reply whose page is not there. From here the
// path is Objeto, then Itens, then the individual MDFe2 records.
constexpr ElementDecl kE_RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2[] = {
    {"CodigoMensagem", "xs:int", fO},
    {"DataRetorno", "xs:string", fON},
    {"Mensagem", "xs:string", fON},
    {"Objeto", "PaginacaoOfMDFeUBGeyIFJ2", fON},
    {"Status", "xs:boolean", fO},
};
// The only envelope in this file whose Objeto is an enumeration value, which is why that row has
// fO where the other local envelopes have fON. Two status fields result: Status is the boolean of
// the envelope, Objeto is the StatusMDFe text. ConsultaStatusMDFePorChaveCTe is the operation that
// returns it.
constexpr ElementDecl kE_RetornoOfStatusMDFeCgwIm_SdB2[] = {
    {"CodigoMensagem", "xs:int", fO},
    {"DataRetorno", "xs:string", fON},
    {"Mensagem", "xs:string", fON},
    {"Objeto", "StatusMDFe", fO},
    {"Status", "xs:boolean", fO},
};
// Single-record counterpart of the paged envelope: Objeto is an MDFe2 directly, with no Itens
// level and no total. BuscarMDFePorProtocolo uses it, so code that handles the list replies cannot
// be reused here without removing one level of nesting.
constexpr ElementDecl kE_RetornoOfMDFeUBGeyIFJ2[] = {
    {"CodigoMensagem", "xs:int", fO},
    {"DataRetorno", "xs:string", fON},
    {"Mensagem", "xs:string", fON},
    {"Objeto", "MDFe2", fON},
    {"Status", "xs:boolean", fO},
};
// Wraps the ProtocoloMDFeManual2 record rather than a bare xs:int, so the number sits two levels
// down: Objeto, then protocoloMDFeManual. The surrounding fields repeat the other envelopes, but
// each envelope needs its own table because the type of Objeto is fixed per row.
constexpr ElementDecl kE_RetornoOfProtocoloMDFeManualUBGeyIFJ2[] = {
    {"CodigoMensagem", "xs:int", fO},
    {"DataRetorno", "xs:string", fON},
    {"Mensagem", "xs:string", fON},
    {"Objeto", "ProtocoloMDFeManual2", fON},
    {"Status", "xs:boolean", fO},
};
// Input record of EnviarMDFeAquaviario. Origem and Destino are Localidade2, ports are single
// Porto2 values, and terminals are lists whose items are named "TerminalPorto".
// TransportadoraEmitente is Empresa2 from nsObjetosDeValor, yet the nested MDFe element leads to
// an MDFe2 whose own TransportadoraEmitente is Empresa3 from nsVazorovizi_Pessoas. One message can
// thus hold both Empresa types, and swapping the suffixes would still compile. Only the
// enumeration and the two booleans have fO; the rest have fON.
constexpr ElementDecl kE_MDFeAquaviario2[] = {
    {"Destino", "Localidade2", fON},
    {"MDFe", "MDFe2", fON},
    {"Origem", "Localidade2", fON},
    {"PortoDesembarque", "Porto2", fON},
    {"PortoEmbarque", "Porto2", fON},
    {"TerminaisDestino", "ArrayOfTerminalPorto", fON, "TerminalPorto"},
    {"TerminaisOrigem", "ArrayOfTerminalPorto", fON, "TerminalPorto"},
    {"TipoModalMDFe", "TipoModalMDFe", fO},
    {"TransportadoraEmitente", "Empresa2", fON},
    {"UsarDadosCTe", "xs:boolean", fO},
    {"UsarSeguroCTe", "xs:boolean", fO},
    {"Viagem", "Viagem2", fON},
};
// Input record of SolicitarEmissaoMDFe. Drivers, CIOT entries and toll vouchers are lists, but
// Veiculo is a single Veiculo2. ProtocolosDasCargas is a list of xs:int whose item name is "int",
// the plain schema type name, whereas the record lists use the item type's name without its
// suffix, as in "CIOT" for CIOT2.
constexpr ElementDecl kE_MDFeManual2[] = {
    {"ListaCIOT", "ArrayOfCIOT", fON, "CIOT"},
    {"ListaValePedagio", "ArrayOfValePedagio", fON, "ValePedagio"},
    {"Motoristas", "ArrayOfMotorista", fON, "Motorista"},
    {"ProtocolosDasCargas", "ArrayOfint", fON, "int"},
    {"Veiculo", "Veiculo2", fON},
};

// Rows are positional: kind, registered name, a second name or nullptr, namespace, base or item
// type, elements, values. A Complex row registers the suffixed name and gives the bare one second,
// as in MDFe2 and MDFe; an ElementClass row then registers the bare name on top of it. Since the
// bare Empresa is taken by nsObjetosDeValor, the pair for nsVazorovizi_Pessoas becomes Empresa3
// and Empresa4, both with "Empresa" second. Links are strings, so rows may point forward: the
// first row names ValePedagio2, which comes much later. The compiler checks the kE_ and kV_
// identifiers but none of the quoted names.
constexpr TypeDecl kTypes1[] = {
    {TypeKind::Array, "ArrayOfValePedagio", nullptr, nsMDFe, "ValePedagio2"},
    {TypeKind::Array, "ArrayOfVeiculo", nullptr, nsVazorovizi_Frota, "Veiculo2"},
    {TypeKind::Array, "ArrayOfEquipamento", nullptr, nsVazorovizi_Frota, "Equipamento2"},
    {TypeKind::Array, "ArrayOfCIOT", nullptr, nsMDFe, "CIOT2"},
    {TypeKind::Array, "ArrayOfMDFe", nullptr, nsWebService_MDFe, "MDFe2"},
    {TypeKind::Enumeration, "TipoInclusaoPedagioBaseCalculoICMS", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_TipoInclusaoPedagioBaseCalculoICMS},
    {TypeKind::Enumeration, "TipoModalMDFe", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_TipoModalMDFe},
    {TypeKind::Enumeration, "DirecaoViagemMultimodal", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_DirecaoViagemMultimodal},
    {TypeKind::Enumeration, "TipoEmbarcacao", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_TipoEmbarcacao},
    {TypeKind::Enumeration, "ModoCompraValePedagioTarget", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_ModoCompraValePedagioTarget},
    {TypeKind::Enumeration, "TipoVeiculo", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_TipoVeiculo},
    {TypeKind::Enumeration, "TipoMotorista", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_TipoMotorista},
    {TypeKind::Enumeration, "TipoCarroceria", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_TipoCarroceria},
    {TypeKind::Enumeration, "TipoRodado", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_TipoRodado},
    {TypeKind::Enumeration, "TipoPropriedadeVeiculo", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_TipoPropriedadeVeiculo},
    {TypeKind::Enumeration, "TipoProprietarioVeiculo", nullptr, nsDominio_Enumeradores, nullptr, {}, shared::kV_Dominio_Enumeradores_TipoProprietarioVeiculo},
    {TypeKind::Enumeration, "StatusMDFe", nullptr, nsDominio_Enumeradores, nullptr, {}, shared::kV_Dominio_Enumeradores_StatusMDFe},
    {TypeKind::Enumeration, "UnidadeMedida", nullptr, nsDominio_Enumeradores, nullptr, {}, shared::kV_Dominio_Enumeradores_UnidadeMedida},
    {TypeKind::Enumeration, "TipoCompraValePedagio", nullptr, nsDominio_Enumeradores, nullptr, {}, shared::kV_Dominio_Enumeradores_TipoCompraValePedagio},
    {TypeKind::Enumeration, "TipoPessoa", nullptr, nsDominio_Enumeradores, nullptr, {}, shared::kV_Dominio_Enumeradores_TipoPessoa},
    {TypeKind::Enumeration, "TipoModeloVeicularCarga", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_TipoModeloVeicularCarga},
    {TypeKind::Enumeration, "TipoDocumentoRetorno", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_TipoDocumentoRetorno},
    {TypeKind::Enumeration, "ModalPropostaMultimodal", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_ModalPropostaMultimodal},
    {TypeKind::Enumeration, "TipoPropostaMultimodal", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_TipoPropostaMultimodal},
    {TypeKind::Enumeration, "TipoCobrancaMultimodal", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_TipoCobrancaMultimodal},
    {TypeKind::Array, "ArrayOfstring", nullptr, nsArrays, "xs:string"},
    {TypeKind::Complex, "TipoComunicacaoRastreador2", "TipoComunicacaoRastreador", nsVazorovizi_Frota, nullptr, shared::kE_Vazorovizi_Frota_TipoComunicacaoRastreador},
    {TypeKind::ElementClass, "TipoComunicacaoRastreador", nullptr, nsVazorovizi_Frota, "TipoComunicacaoRastreador2"},
    {TypeKind::Complex, "CIOT2", "CIOT", nsMDFe, nullptr, kE_CIOT2},
    {TypeKind::ElementClass, "CIOT", nullptr, nsMDFe, "CIOT2"},
    {TypeKind::Complex, "Banco2", "Banco", nsVazorovizi_Pessoas, nullptr, shared::kE_Vazorovizi_Pessoas_Banco},
    {TypeKind::ElementClass, "Banco", nullptr, nsVazorovizi_Pessoas, "Banco2"},
    {TypeKind::Complex, "Proprietario2", "Proprietario", nsVazorovizi_Frota, nullptr, shared::kE_Vazorovizi_Frota_Proprietario},
    {TypeKind::ElementClass, "Proprietario", nullptr, nsVazorovizi_Frota, "Proprietario2"},
    {TypeKind::Array, "ArrayOfint", nullptr, nsArrays, "xs:int"},
    {TypeKind::Complex, "Regiao2", "Regiao", nsVazorovizi_Localidade, nullptr, shared::kE_Vazorovizi_Localidade_Regiao},
    {TypeKind::Complex, "Pais2", "Pais", nsVazorovizi_Localidade, nullptr, shared::kE_Vazorovizi_Localidade_Pais},
    {TypeKind::Complex, "SegmentoVeiculo2", "SegmentoVeiculo", nsVazorovizi_Frota, nullptr, shared::kE_Vazorovizi_Frota_SegmentoVeiculo},
    {TypeKind::ElementClass, "SegmentoVeiculo", nullptr, nsVazorovizi_Frota, "SegmentoVeiculo2"},
    {TypeKind::Complex, "TecnologiaRastreador2", "TecnologiaRastreador", nsVazorovizi_Frota, nullptr, shared::kE_Vazorovizi_Frota_TecnologiaRastreador},
    {TypeKind::ElementClass, "TecnologiaRastreador", nullptr, nsVazorovizi_Frota, "TecnologiaRastreador2"},
    {TypeKind::Complex, "PaginacaoOfMDFeUBGeyIFJ2", "PaginacaoOfMDFeUBGeyIFJ", nsVUZ_WebService, nullptr, kE_PaginacaoOfMDFeUBGeyIFJ2},
    {TypeKind::ElementClass, "PaginacaoOfMDFeUBGeyIFJ", nullptr, nsVUZ_WebService, "PaginacaoOfMDFeUBGeyIFJ2"},
    {TypeKind::Complex, "ProtocoloMDFeManual2", "ProtocoloMDFeManual", nsWebService_MDFe, nullptr, kE_ProtocoloMDFeManual2},
    {TypeKind::ElementClass, "ProtocoloMDFeManual", nullptr, nsWebService_MDFe, "ProtocoloMDFeManual2"},
    {TypeKind::Complex, "CentroResultado2", "CentroResultado", nsVazorovizi_Financeiro, nullptr, shared::kE_Vazorovizi_Financeiro_CentroResultado},
    {TypeKind::ElementClass, "CentroResultado", nullptr, nsVazorovizi_Financeiro, "CentroResultado2"},
    {TypeKind::Complex, "ValePedagio2", "ValePedagio", nsMDFe, nullptr, shared::kE_MDFe_ValePedagio},
    {TypeKind::ElementClass, "ValePedagio", nullptr, nsMDFe, "ValePedagio2"},
    {TypeKind::Array, "StreamBody", nullptr, nsMessage, "xs:unsignedByte"},
    {TypeKind::Complex, "MDFe2", "MDFe", nsWebService_MDFe, nullptr, kE_MDFe2},
    {TypeKind::ElementClass, "MDFe", nullptr, nsWebService_MDFe, "MDFe2"},
    {TypeKind::Complex, "Empresa2", "Empresa", nsObjetosDeValor, nullptr, shared::kE_ObjetosDeValor_Empresa},
    {TypeKind::Complex, "Localidade2", "Localidade", nsObjetosDeValor, nullptr, shared::kE_ObjetosDeValor_Localidade},
    {TypeKind::ElementClass, "Localidade", nullptr, nsObjetosDeValor, "Localidade2"},
    {TypeKind::Complex, "Equipamento2", "Equipamento", nsVazorovizi_Frota, nullptr, shared::kE_Vazorovizi_Frota_Equipamento},
    {TypeKind::ElementClass, "Equipamento", nullptr, nsVazorovizi_Frota, "Equipamento2"},
    {TypeKind::Complex, "Marca2", "Marca", nsVazorovizi_Frota, nullptr, shared::kE_Vazorovizi_Frota_Marca},
    {TypeKind::ElementClass, "Marca", nullptr, nsVazorovizi_Frota, "Marca2"},
    {TypeKind::Complex, "RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2", "RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU", nsVUZ_WebService, nullptr, kE_RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2},
    {TypeKind::ElementClass, "RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU", nullptr, nsVUZ_WebService, "RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2"},
    {TypeKind::Complex, "RetornoOfStatusMDFeCgwIm_SdB2", "RetornoOfStatusMDFeCgwIm_SdB", nsVUZ_WebService, nullptr, kE_RetornoOfStatusMDFeCgwIm_SdB2},
    {TypeKind::ElementClass, "RetornoOfStatusMDFeCgwIm_SdB", nullptr, nsVUZ_WebService, "RetornoOfStatusMDFeCgwIm_SdB2"},
    {TypeKind::Complex, "RetornoOfboolean2", "RetornoOfboolean", nsVUZ_WebService, nullptr, shared::kE_VUZ_WebService_RetornoOfboolean},
    {TypeKind::ElementClass, "RetornoOfboolean", nullptr, nsVUZ_WebService, "RetornoOfboolean2"},
    {TypeKind::Complex, "RetornoOfstring2", "RetornoOfstring", nsVUZ_WebService, nullptr, shared::kE_VUZ_WebService_RetornoOfstring},
    {TypeKind::ElementClass, "RetornoOfstring", nullptr, nsVUZ_WebService, "RetornoOfstring2"},
    {TypeKind::Complex, "RetornoOfMDFeUBGeyIFJ2", "RetornoOfMDFeUBGeyIFJ", nsVUZ_WebService, nullptr, kE_RetornoOfMDFeUBGeyIFJ2},
    {TypeKind::ElementClass, "RetornoOfMDFeUBGeyIFJ", nullptr, nsVUZ_WebService, "RetornoOfMDFeUBGeyIFJ2"},
    {TypeKind::Complex, "RetornoOfProtocoloMDFeManualUBGeyIFJ2", "RetornoOfProtocoloMDFeManualUBGeyIFJ", nsVUZ_WebService, nullptr, kE_RetornoOfProtocoloMDFeManualUBGeyIFJ2},
    {TypeKind::ElementClass, "RetornoOfProtocoloMDFeManualUBGeyIFJ", nullptr, nsVUZ_WebService, "RetornoOfProtocoloMDFeManualUBGeyIFJ2"},
    {TypeKind::Complex, "Certificado2", "Certificado", nsVazorovizi_Pessoas, nullptr, shared::kE_Vazorovizi_Pessoas_Certificado},
    {TypeKind::ElementClass, "Certificado", nullptr, nsVazorovizi_Pessoas, "Certificado2"},
    {TypeKind::Complex, "Modelo2", "Modelo", nsVazorovizi_Frota, nullptr, shared::kE_Vazorovizi_Frota_Modelo},
    {TypeKind::ElementClass, "Modelo", nullptr, nsVazorovizi_Frota, "Modelo2"},
    {TypeKind::Enumeration, "TipoContaBanco", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_TipoContaBanco},
    {TypeKind::Enumeration, "TipoPagamentoCIOT", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_TipoPagamentoCIOT},
    {TypeKind::Enumeration, "Escolaridade", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_Escolaridade},
    {TypeKind::Enumeration, "TipoParentesco", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_TipoParentesco},
    {TypeKind::Enumeration, "EstadoCivil", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_EstadoCivil},
    {TypeKind::Enumeration, "TipoFavorecidoCIOT", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_TipoFavorecidoCIOT},
    {TypeKind::Enumeration, "IndicadorIE", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_IndicadorIE},
    {TypeKind::Enumeration, "TipoServicoMultimodal", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_TipoServicoMultimodal},
    {TypeKind::Enumeration, "ParametroRateioFormula", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_ParametroRateioFormula},
    {TypeKind::Enumeration, "TipoEmissaoCTeDocumentos", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_TipoEmissaoCTeDocumentos},
    {TypeKind::Enumeration, "RegimeTributario", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_RegimeTributario},
    {TypeKind::ElementClass, "Empresa", nullptr, nsObjetosDeValor, "Empresa2"},
    {TypeKind::Complex, "Pessoa2", "Pessoa", nsVazorovizi_Pessoas, nullptr, shared::kE_Vazorovizi_Pessoas_Pessoa},
    {TypeKind::ElementClass, "Pessoa", nullptr, nsVazorovizi_Pessoas, "Pessoa2"},
    {TypeKind::Complex, "Navio2", "Navio", nsVazorovizi_Carga, nullptr, shared::kE_Vazorovizi_Carga_Navio},
    {TypeKind::Complex, "Schedule2", "Schedule", nsVazorovizi_Carga, nullptr, shared::kE_Vazorovizi_Carga_Schedule},
    {TypeKind::ElementClass, "Schedule", nullptr, nsVazorovizi_Carga, "Schedule2"},
    {TypeKind::Array, "ArrayOfSchedule", nullptr, nsVazorovizi_Carga, "Schedule2"},
    {TypeKind::Complex, "Viagem2", "Viagem", nsVazorovizi_Carga, nullptr, shared::kE_Vazorovizi_Carga_Viagem},
    {TypeKind::Complex, "TerminalPorto2", "TerminalPorto", nsVazorovizi_Carga, nullptr, shared::kE_Vazorovizi_Carga_TerminalPorto},
    {TypeKind::Array, "ArrayOfAnexo", nullptr, nsVazorovizi_Carga, "Anexo2"},
    {TypeKind::Complex, "MotoristaContato2", "MotoristaContato", nsVazorovizi_Carga, nullptr, shared::kE_Vazorovizi_Carga_MotoristaContato},
    {TypeKind::Complex, "Anexo2", "Anexo", nsVazorovizi_Carga, nullptr, shared::kE_Vazorovizi_Carga_Anexo},
    {TypeKind::Array, "ArrayOfTerminalPorto", nullptr, nsVazorovizi_Carga, "TerminalPorto2"},
    {TypeKind::Complex, "MDFeAquaviario2", "MDFeAquaviario", nsWebService_MDFe, nullptr, kE_MDFeAquaviario2},
    {TypeKind::ElementClass, "MDFeAquaviario", nullptr, nsWebService_MDFe, "MDFeAquaviario2"},
    {TypeKind::Complex, "Porto2", "Porto", nsVazorovizi_Carga, nullptr, shared::kE_Vazorovizi_Carga_Porto},
    {TypeKind::ElementClass, "Porto", nullptr, nsVazorovizi_Carga, "Porto2"},
    {TypeKind::ElementClass, "Anexo", nullptr, nsVazorovizi_Carga, "Anexo2"},
    {TypeKind::ElementClass, "TerminalPorto", nullptr, nsVazorovizi_Carga, "TerminalPorto2"},
    {TypeKind::ElementClass, "Navio", nullptr, nsVazorovizi_Carga, "Navio2"},
    {TypeKind::ElementClass, "Viagem", nullptr, nsVazorovizi_Carga, "Viagem2"},
    {TypeKind::ElementClass, "MotoristaContato", nullptr, nsVazorovizi_Carga, "MotoristaContato2"},
    {TypeKind::Complex, "MesoRegiao2", "MesoRegiao", nsWebService, nullptr, shared::kE_WebService_MesoRegiao},
    {TypeKind::ElementClass, "MesoRegiao", nullptr, nsWebService, "MesoRegiao2"},
    {TypeKind::Enumeration, "OrgaoEmissorRG", nullptr, nsEnumerador, nullptr, {}, shared::kV_Enumerador_OrgaoEmissorRG},
    {TypeKind::Array, "ArrayOfModeloVeicular", nullptr, nsVazorovizi_Carga, "ModeloVeicular2"},
    {TypeKind::Complex, "EnderecoDadosComplementares2", "EnderecoDadosComplementares", nsVazorovizi_Localidade, nullptr, shared::kE_Vazorovizi_Localidade_EnderecoDadosComplementares},
    {TypeKind::ElementClass, "EnderecoDadosComplementares", nullptr, nsVazorovizi_Localidade, "EnderecoDadosComplementares2"},
    {TypeKind::Complex, "Endereco2", "Endereco", nsVazorovizi_Localidade, nullptr, shared::kE_Vazorovizi_Localidade_Endereco},
    {TypeKind::ElementClass, "Endereco", nullptr, nsVazorovizi_Localidade, "Endereco2"},
    {TypeKind::ElementClass, "Regiao", nullptr, nsVazorovizi_Localidade, "Regiao2"},
    {TypeKind::ElementClass, "Pais", nullptr, nsVazorovizi_Localidade, "Pais2"},
    {TypeKind::Complex, "DadosBancarios2", "DadosBancarios", nsVazorovizi_Pessoas, nullptr, shared::kE_Vazorovizi_Pessoas_DadosBancarios},
    {TypeKind::ElementClass, "DadosBancarios", nullptr, nsVazorovizi_Pessoas, "DadosBancarios2"},
    {TypeKind::Array, "ArrayOfMotoristaContato", nullptr, nsVazorovizi_Carga, "MotoristaContato2"},
    {TypeKind::Complex, "Empresa3", "Empresa", nsVazorovizi_Pessoas, nullptr, shared::kE_Vazorovizi_Pessoas_Empresa},
    {TypeKind::ElementClass, "Empresa4", "Empresa", nsVazorovizi_Pessoas, "Empresa3"},
    {TypeKind::Array, "ArrayOfDadosBancarios", nullptr, nsVazorovizi_Pessoas, "DadosBancarios2"},
    {TypeKind::Complex, "Motorista2", "Motorista", nsVazorovizi_Carga, nullptr, shared::kE_Vazorovizi_Carga_Motorista},
    {TypeKind::ElementClass, "Motorista", nullptr, nsVazorovizi_Carga, "Motorista2"},
    {TypeKind::Array, "ArrayOfMotorista", nullptr, nsVazorovizi_Carga, "Motorista2"},
    {TypeKind::Complex, "MDFeManual2", "MDFeManual", nsWebService_MDFe, nullptr, kE_MDFeManual2},
    {TypeKind::ElementClass, "MDFeManual", nullptr, nsWebService_MDFe, "MDFeManual2"},
    {TypeKind::Complex, "Veiculo2", "Veiculo", nsVazorovizi_Frota, nullptr, shared::kE_Vazorovizi_Frota_Veiculo},
    {TypeKind::ElementClass, "Veiculo", nullptr, nsVazorovizi_Frota, "Veiculo2"},
    {TypeKind::Complex, "DivisaoCapacidadeModeloVeicular2", "DivisaoCapacidadeModeloVeicular", nsVazorovizi_Carga, nullptr, shared::kE_Vazorovizi_Carga_DivisaoCapacidadeModeloVeicular},
    {TypeKind::ElementClass, "DivisaoCapacidadeModeloVeicular", nullptr, nsVazorovizi_Carga, "DivisaoCapacidadeModeloVeicular2"},
    {TypeKind::Array, "ArrayOfDivisaoCapacidadeModeloVeicular", nullptr, nsVazorovizi_Carga, "DivisaoCapacidadeModeloVeicular2"},
    {TypeKind::Complex, "ModeloVeicular2", "ModeloVeicular", nsVazorovizi_Carga, nullptr, shared::kE_Vazorovizi_Carga_ModeloVeicular},
    {TypeKind::ElementClass, "ModeloVeicular", nullptr, nsVazorovizi_Carga, "ModeloVeicular2"},
    {TypeKind::Complex, "UnidadeDeMedida2", "UnidadeDeMedida", nsVazorovizi_Carga, nullptr, shared::kE_Vazorovizi_Carga_UnidadeDeMedida_2},
    {TypeKind::ElementClass, "UnidadeDeMedida", nullptr, nsVazorovizi_Carga, "UnidadeDeMedida2"},
    {TypeKind::Complex, "TipoOperacao2", "TipoOperacao", nsVazorovizi_Carga, nullptr, shared::kE_Vazorovizi_Carga_TipoOperacao},
    {TypeKind::ElementClass, "TipoOperacao", nullptr, nsVazorovizi_Carga, "TipoOperacao2"},
    {TypeKind::Array, "ArrayOfTipoOperacao", nullptr, nsVazorovizi_Carga, "TipoOperacao2"},
    {TypeKind::Complex, "GrupoPessoa2", "GrupoPessoa", nsVazorovizi_Pessoas, nullptr, shared::kE_Vazorovizi_Pessoas_GrupoPessoa},
    {TypeKind::ElementClass, "GrupoPessoa", nullptr, nsVazorovizi_Pessoas, "GrupoPessoa2"},
};

// One group holds this unit's types, but the unit takes a list of groups, so the single table is
// still wrapped. The span takes its length from the array, which means a row added to kTypes1
// needs no count updated here; a new table, however, is seen only once it is listed.
constexpr std::span<const TypeDecl> kTypeGroups[] = {kTypes1};

// Short rows such as {"inicio", "xs:int"} leave the remaining fields at their defaults, while the
// enumeration row spells them out because it must reach the last one, its namespace. That row uses
// fNone and nsVazorovizi_Enumeradores, the same namespace under which kTypes1 registers
// TipoDocumentoRetorno; the two have to agree.
constexpr ParamDecl kP_BuscarMDFes[] = {
    {"protocoloIntegracaoCarga", "xs:int"},
    {"tipoDocumentoRetorno", "TipoDocumentoRetorno", ParamMode::In, true, fNone, nsVazorovizi_Enumeradores},
    {"inicio", "xs:int"},
    {"limite", "xs:int"},
};
// Same four rows as kP_BuscarMDFes, kept as a table of its own because every operation row points
// to its own parameter list. A change meant for both searches has to be made twice, and a change
// meant for one cannot leak into the other.
constexpr ParamDecl kP_BuscarMDFesPorCarga[] = {
    {"protocoloIntegracaoCarga", "xs:int"},
    {"tipoDocumentoRetorno", "TipoDocumentoRetorno", ParamMode::In, true, fNone, nsVazorovizi_Enumeradores},
    {"inicio", "xs:int"},
    {"limite", "xs:int"},
};
// The period bounds are xs:string, not xs:dateTime, so the declaration neither fixes nor checks a
// date format; the caller must supply the text the service expects. Both bounds carry fN and an
// empty NsRef, and they come before the document type and paging values, which moves inicio to
// fourth place here against third in kP_BuscarMDFes.
constexpr ParamDecl kP_BuscarMDFesPorPeriodo[] = {
    {"dataInicial", "xs:string", ParamMode::In, true, fN, NsRef{}},
    {"dataFinal", "xs:string", ParamMode::In, true, fN, NsRef{}},
    {"tipoDocumentoRetorno", "TipoDocumentoRetorno", ParamMode::In, true, fNone, nsVazorovizi_Enumeradores},
    {"inicio", "xs:int"},
    {"limite", "xs:int"},
};
// No inicio or limite here, in keeping with a result of one MDFe2 and not a page. The protocol
// number is an xs:int, the same type as the Protocolo field of kE_MDFe2.
constexpr ParamDecl kP_BuscarMDFePorProtocolo[] = {
    {"protocoloMDFe", "xs:int"},
    {"tipoDocumentoRetorno", "TipoDocumentoRetorno", ParamMode::In, true, fNone, nsVazorovizi_Enumeradores},
};
// The key is text rather than a number: the access key of a Brazilian CT-e has 44 digits, far more
// than any built-in integer type can hold. The reply is the boolean envelope RetornoOfboolean2, so
// its payload is a yes or no and no MDFe record comes back.
constexpr ParamDecl kP_SolicitarEncerramentoMDFePorChaveCTe[] = {
    {"chaveCTe", "xs:string", ParamMode::In, true, fN, NsRef{}},
};
// The stream is the only parameter, with nsMessage as its namespace and fNone as its flag.
// StreamBody is registered in kTypes1 as an Array of xs:unsignedByte, yet this row gives no item
// name, unlike the array elements in the tables above. The operation answers with
// RetornoOfstring2, so text comes back and not a record.
constexpr ParamDecl kP_EnviarArquivoXMLMDFe[] = {
    {"arquivo", "StreamBody", ParamMode::In, true, fNone, nsMessage},
};
// Identical in shape to the parameter of SolicitarEncerramentoMDFePorChaveCTe, but this operation
// answers with a StatusMDFe value instead of a boolean. Pairing either table with the other
// operation's row would compile, since the lists have the same type, so the names are the only
// guard.
constexpr ParamDecl kP_ConsultaStatusMDFePorChaveCTe[] = {
    {"chaveCTe", "xs:string", ParamMode::In, true, fN, NsRef{}},
};
// The type field must be the registered name MDFeManual2, with its suffix, because that row
// carries the element table; plain MDFeManual is the ElementClass row built on it. The flag is fN
// here, where a record nested as an element would have fON.
constexpr ParamDecl kP_SolicitarEmissaoMDFe[] = {
    {"mdfeManual", "MDFeManual2", ParamMode::In, true, fN, nsWebService_MDFe},
};
// Its first value has the same xs:int type as the number SolicitarEmissaoMDFe returns in
// ProtocoloMDFeManual2, though under a different name. Names have to be kept exactly as they are,
// because the two are matched by the reader and not by any link between the tables.
constexpr ParamDecl kP_BuscarMDFesPorMDFeManual[] = {
    {"protocoloIntegracaoMDFeManual", "xs:int"},
    {"tipoDocumentoRetorno", "TipoDocumentoRetorno", ParamMode::In, true, fNone, nsVazorovizi_Enumeradores},
    {"inicio", "xs:int"},
    {"limite", "xs:int"},
};
// One record carries the whole request, so new input belongs in kE_MDFeAquaviario2 and not in this
// table. Adding a row here would change the operation's signature instead of the message type.
constexpr ParamDecl kP_EnviarMDFeAquaviario[] = {
    {"mdfeAquaviario", "MDFeAquaviario2", ParamMode::In, true, fN, nsWebService_MDFe},
};
// Here protocolo is text, unlike the xs:int protocoloMDFe of BuscarMDFePorProtocolo, so the two
// should not share a variable type. The event date is a real xs:dateTime in short form, with
// default flags, while the four text values have fN. statusMDFe takes its namespace from
// nsDominio_Enumeradores, where kTypes1 registers StatusMDFe, and not from
// nsVazorovizi_Enumeradores like the document type of the searches.
constexpr ParamDecl kP_AtualizarSituacaoMDFeAquaviario[] = {
    {"chaveMDFe", "xs:string", ParamMode::In, true, fN, NsRef{}},
    {"statusMDFe", "StatusMDFe", ParamMode::In, true, fNone, nsDominio_Enumeradores},
    {"protocolo", "xs:string", ParamMode::In, true, fN, NsRef{}},
    {"dataEvento", "xs:dateTime"},
    {"mensagemRetornoSefaz", "xs:string", ParamMode::In, true, fN, NsRef{}},
    {"motivo", "xs:string", ParamMode::In, true, fN, NsRef{}},
};

// Joins each operation name to its parameter table, its result type and the name of its return
// value. The fourth field is always the operation name plus "Result": BuscarMDFes gives
// BuscarMDFesResult. Result types are quoted names with their suffix, so they must match a Complex
// row in kTypes1, and a misspelling passes the compiler. Every reply is one of the RetornoOf
// envelopes, which keeps checks of Status and Mensagem uniform across calls. This array has to
// stand after the kP_ tables, since C++ needs them declared before use.
constexpr OperationDecl kOperations[] = {
    {"BuscarMDFes", kP_BuscarMDFes, "RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2", "BuscarMDFesResult", fON, fN, nsVUZ_WebService},
    {"BuscarMDFesPorCarga", kP_BuscarMDFesPorCarga, "RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2", "BuscarMDFesPorCargaResult", fON, fN, nsVUZ_WebService},
    {"BuscarMDFesPorPeriodo", kP_BuscarMDFesPorPeriodo, "RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2", "BuscarMDFesPorPeriodoResult", fON, fN, nsVUZ_WebService},
    {"BuscarMDFePorProtocolo", kP_BuscarMDFePorProtocolo, "RetornoOfMDFeUBGeyIFJ2", "BuscarMDFePorProtocoloResult", fON, fN, nsVUZ_WebService},
    {"SolicitarEncerramentoMDFePorChaveCTe", kP_SolicitarEncerramentoMDFePorChaveCTe, "RetornoOfboolean2", "SolicitarEncerramentoMDFePorChaveCTeResult", fON, fN, nsVUZ_WebService},
    {"EnviarArquivoXMLMDFe", kP_EnviarArquivoXMLMDFe, "RetornoOfstring2", "EnviarArquivoXMLMDFeResult", fON, fN, nsVUZ_WebService},
    {"ConsultaStatusMDFePorChaveCTe", kP_ConsultaStatusMDFePorChaveCTe, "RetornoOfStatusMDFeCgwIm_SdB2", "ConsultaStatusMDFePorChaveCTeResult", fON, fN, nsVUZ_WebService},
    {"SolicitarEmissaoMDFe", kP_SolicitarEmissaoMDFe, "RetornoOfProtocoloMDFeManualUBGeyIFJ2", "SolicitarEmissaoMDFeResult", fON, fN, nsVUZ_WebService},
    {"BuscarMDFesPorMDFeManual", kP_BuscarMDFesPorMDFeManual, "RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2", "BuscarMDFesPorMDFeManualResult", fON, fN, nsVUZ_WebService},
    {"EnviarMDFeAquaviario", kP_EnviarMDFeAquaviario, "RetornoOfboolean2", "EnviarMDFeAquaviarioResult", fON, fN, nsVUZ_WebService},
    {"AtualizarSituacaoMDFeAquaviario", kP_AtualizarSituacaoMDFeAquaviario, "RetornoOfboolean2", "AtualizarSituacaoMDFeAquaviarioResult", fON, fN, nsVUZ_WebService},
};

// Binds the operation list to the interface name and its GUID. The %operationName% placeholder
// stands for the name of the operation called, so BuscarMDFes gives the action IMDFe/BuscarMDFes;
// renaming an operation therefore changes its action as well. The namespace is given by role with
// a null text, so no literal is fixed in this row. The bare true values are positional, so a field
// added in the middle of InterfaceDecl would shift their meaning.
constexpr InterfaceDecl kInterfaces[] = {
    {"IMDFe", "{5C66A51F-2581-396D-29FE-2EF0CA825275}", NsRef{NsRole::DotNetService, nullptr}, "utf-8", true, "IMDFe/%operationName%", true, true, kOperations},
};

// Root of the table graph: from here the engine can reach the interface, its operations, their
// parameters and the types. It must come last, after the arrays it refers to. The unnamed
// namespace keeps kUnit, kTypes1 and kOperations private to this source file, which matters
// because WSNFe.cpp defines the same names; merging both into one translation unit would make them
// clash.
constexpr kv::soap::UnitDecl kUnit{"WSMDFe", kInterfaces, kTypeGroups};

} // namespace

// Gives read access to the declarations without registering anything, so a caller can inspect the
// unit and leave the engine untouched. It is defined outside the unnamed namespace so that other
// source files can link to it.
const kv::soap::UnitDecl& WSMDFeUnit()
{
    // Returning a reference is sound because kUnit has static storage and lives until the program
    // ends. Being constexpr, it is also initialised before any dynamic initialisation, so early
    // callers see the full tables.
    return kUnit;
}

// Registration happens only when this function is called; no static object in this file triggers
// it. The call therefore has to come before code that relies on the engine knowing the IMDFe
// interface.
void RegisterWSMDFe()
{
    // Passes the same object that WSMDFeUnit() returns. Its static lifetime means the engine may
    // keep pointers or spans into the tables without outliving them.
    kv::soap::registerUnit(kUnit);
}
