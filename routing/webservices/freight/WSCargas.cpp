// Declarations of the freight platform's ICargas service (WSCargas): the interface with its
// operations and every type the service exchanges, in registration order.
// Generated data: plain constant tables read by the SOAP declaration engine;
// the tables of types other freight units carry too are in FreightShared.cpp.

#include "routing/webservices/freight/Freight.h"
#include "routing/webservices/freight/FreightShared.h"

#include "platform/soap/Registration.h"

namespace {

namespace shared = routing::freight;
using kv::soap::ElementDecl;
using kv::soap::InterfaceDecl;
using kv::soap::NsRef;
using kv::soap::NsRole;
using kv::soap::OperationDecl;
using kv::soap::ParamDecl;
using kv::soap::ParamMode;
using kv::soap::TypeDecl;
using kv::soap::TypeKind;

// With neither bit set the XML Schema defaults apply: the element has to be present and has to
// carry a value. The numbers and dates of the Booking tables use it, as does the forma parameter
// of AverbarCarga; a sender with nothing to say there still has to send something.
constexpr std::uint16_t fNone = kv::soap::xfNone;
// The element may be left out, but when present it must hold a value, because nil is not allowed.
// Numbers, booleans and enumerations normally get this flag. A reader should keep "absent" apart
// from zero or false, since a missing ValorFrete is not the same message as a ValorFrete of 0.
constexpr std::uint16_t fO = kv::soap::xfOptional;
// The element must be present, yet may be marked nil. The strings and structures of the Booking
// tables use it, and so does nearly every string, list or structure passed as a parameter, where
// the position in the call has to be filled even when there is no value.
constexpr std::uint16_t fN = kv::soap::xfNillable;
// Both bits together give a field three forms: left out, sent as nil, or sent with a value. For a
// string an empty text is yet another case, because it counts as a value. It is the usual flag for
// strings, lists and structures, and on a number, boolean or enumeration it marks one that can be
// null.
constexpr std::uint16_t fON = kv::soap::xfOptional | kv::soap::xfNillable;

// The text is the dotted contract namespace and not a full URI; the role beside it says how it is
// to be read. A type is identified by namespace and XML name together: Observacao here
// (Observacao3) and Observacao in nsVazorovizi_CTe (Observacao2) are two types, so swapping the
// constants changes which one is meant.
constexpr NsRef nsCTe{NsRole::DataContract, "Dominio.ObjetosDeValor.CTe"};
// Holds part of the enumerations, with the rest in nsVazorovizi_Enumeradores. The two are not
// interchangeable: TipoPagamento and TipoTomador live here, TipoModal and TipoPedido live there,
// and a type put under the wrong constant no longer matches what the service declares.
constexpr NsRef nsDominio_Enumeradores{NsRole::DataContract, "Dominio.Enumeradores"};
// Used by a single type, the enumeration OrgaoEmissorRG. The singular spelling is part of the
// namespace text and must not be aligned with the two plural ones.
constexpr NsRef nsEnumerador{NsRole::DataContract, "Dominio.ObjetosDeValor.Enumerador"};
// Parent namespace with types of its own: Empresa2, Filial2, Motorista2, Localidade2 and Cliente2.
// Deeper namespaces have another Empresa, Filial and Motorista, registered as Empresa3, Filial3
// and Motorista3, so the number in a field's type name decides which family it belongs to.
constexpr NsRef nsObjetosDeValor{NsRole::DataContract, "Dominio.ObjetosDeValor"};
// Holds the result envelopes (RetornoOf...) and the pages (PaginacaoOf...). Every row of
// kOperations names it as the namespace of its result, so it stands for the envelope's namespace,
// while the object inside the envelope usually comes from another one.
constexpr NsRef nsVUZ_WebService{NsRole::DataContract, "VUZ.WebService"};
// CTe2 and the structures it is built from are registered here. The CTe that travels in
// CargaDocumentos2 is CTe3 from nsWebService_CTe, with other fields and other field types,
// although both are called CTe in XML.
constexpr NsRef nsVazorovizi_CTe{NsRole::DataContract, "Dominio.ObjetosDeValor.Vazorovizi.CTe"};
// Shared ground for ports, voyages, containers, drivers and vehicle models. Its rows come in two
// runs in the type tables, with the Documentos types between them, so a search for one of its
// types has to cover both runs.
constexpr NsRef nsVazorovizi_Carga{NsRole::DataContract, "Dominio.ObjetosDeValor.Vazorovizi.Carga"};
// Exists for one structure and its list, BlocoCarregamento3 and ArrayOfBlocoCarregamento2. The
// parent namespace has its own BlocoCarregamento with different fields, registered as
// BlocoCarregamento2.
constexpr NsRef nsVazorovizi_Carga_MontagemCarga{NsRole::DataContract, "Dominio.ObjetosDeValor.Vazorovizi.Carga.MontagemCarga"};
// Its CentroResultado is CentroResultado3, which CTe3 uses three times. The one in
// nsVazorovizi_Financeiro is CentroResultado2 and belongs to Veiculo2.
constexpr NsRef nsVazorovizi_ConfiguracaoContabil{NsRole::DataContract, "Dominio.ObjetosDeValor.Vazorovizi.ConfiguracaoContabil"};
// Its Protocolos is Protocolos2, a lone xs:long, and serves the documentation operations. The load
// operations use Protocolos3 from nsWebService_Carga.
constexpr NsRef nsVazorovizi_Documentos{NsRole::DataContract, "Dominio.ObjetosDeValor.Vazorovizi.Documentos"};
constexpr NsRef nsVazorovizi_Enumeradores{NsRole::DataContract, "Dominio.ObjetosDeValor.Vazorovizi.Enumeradores"};
// Home of Filial3, the branch type that most structures here refer to. DocumentoTransporte2 is the
// exception and takes Filial2 from nsObjetosDeValor.
constexpr NsRef nsVazorovizi_Filial{NsRole::DataContract, "Dominio.ObjetosDeValor.Vazorovizi.Filial"};
constexpr NsRef nsVazorovizi_Financeiro{NsRole::DataContract, "Dominio.ObjetosDeValor.Vazorovizi.Financeiro"};
// Besides naming the freight types, it is the namespace of the valorFrete parameter of
// AtualizarValorFrete, so a change here touches an operation signature as well as the types.
constexpr NsRef nsVazorovizi_Frete{NsRole::DataContract, "Dominio.ObjetosDeValor.Vazorovizi.Frete"};
constexpr NsRef nsVazorovizi_Frota{NsRole::DataContract, "Dominio.ObjetosDeValor.Vazorovizi.Frota"};
constexpr NsRef nsVazorovizi_ICMS{NsRole::DataContract, "Dominio.ObjetosDeValor.Vazorovizi.ICMS"};
constexpr NsRef nsVazorovizi_ISS{NsRole::DataContract, "Dominio.ObjetosDeValor.Vazorovizi.ISS"};
constexpr NsRef nsVazorovizi_Localidade{NsRole::DataContract, "Dominio.ObjetosDeValor.Vazorovizi.Localidade"};
constexpr NsRef nsVazorovizi_Logistica{NsRole::DataContract, "Dominio.ObjetosDeValor.Vazorovizi.Logistica"};
constexpr NsRef nsVazorovizi_NFe{NsRole::DataContract, "Dominio.ObjetosDeValor.Vazorovizi.NFe"};
// No type called Pedido is registered under this namespace. It has products, channels, deposits
// and cost apportionment, while the various Pedido structures sit in nsWebService_Carga and the
// namespaces below it.
constexpr NsRef nsVazorovizi_Pedido{NsRole::DataContract, "Dominio.ObjetosDeValor.Vazorovizi.Pedido"};
constexpr NsRef nsVazorovizi_Pessoas{NsRole::DataContract, "Dominio.ObjetosDeValor.Vazorovizi.Pessoas"};
constexpr NsRef nsVazorovizi_Produtos{NsRole::DataContract, "Dominio.ObjetosDeValor.Vazorovizi.Produtos"};
constexpr NsRef nsVazorovizi_Usuarios{NsRole::DataContract, "Dominio.ObjetosDeValor.Vazorovizi.Usuarios"};
// Holds small structures such as MesoRegiao2 and TipoDT2. The namespaces that extend this text
// with a further part are independent of it: nothing is inherited, and each type names exactly one
// of them.
constexpr NsRef nsWebService{NsRole::DataContract, "Dominio.ObjetosDeValor.WebService"};
constexpr NsRef nsWebService_CTe{NsRole::DataContract, "Dominio.ObjetosDeValor.WebService.CTe"};
// Most parameters and many results use this namespace. Its Protocolos3, Pedido2, Carga2 and
// NotaFiscal5 share their XML names with types in other namespaces, so it is the first thing to
// check when a lookup by XML name finds the wrong structure.
constexpr NsRef nsWebService_Carga{NsRole::DataContract, "Dominio.ObjetosDeValor.WebService.Carga"};
// Separate from its parent even though both concern loads: Agrupador2, PedidoAgrupamento2 and
// Roteirizacao2 are found here, and the Agrupador parameter has to carry this namespace and not
// nsWebService_Carga.
constexpr NsRef nsWebService_Carga_Agrupamento{NsRole::DataContract, "Dominio.ObjetosDeValor.WebService.Carga.Agrupamento"};
// The summary versions of Carga and Pedido (Carga3 and Pedido7) belong here.
// BuscarResumoCargaPorCodigosIntegracao returns them, while the fuller Carga2 and Pedido2 stay in
// nsWebService_Carga.
constexpr NsRef nsWebService_Carga_Resumo{NsRole::DataContract, "Dominio.ObjetosDeValor.WebService.Carga.Resumo"};
// Its CargaCancelamento is CargaCancelamento3, returned in lists to carriers. CargaCancelamento2
// from nsWebService_Carga is the answer to a query about one load.
constexpr NsRef nsWebService_CargaCancelamento{NsRole::DataContract, "Dominio.ObjetosDeValor.WebService.CargaCancelamento"};
// Here even Carregamento, Pedido and Produto are separate, much shorter types (Carregamento3,
// Pedido5, Produto3), used by GerarEncaixeRetira alone.
constexpr NsRef nsWebService_Carregamento_EncaixeRetira{NsRole::DataContract, "Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira"};
constexpr NsRef nsWebService_GestaoPatio{NsRole::DataContract, "Dominio.ObjetosDeValor.WebService.GestaoPatio"};
constexpr NsRef nsWebService_Pedido{NsRole::DataContract, "Dominio.ObjetosDeValor.WebService.Pedido"};
// DocumentoTransporte2 and its reduced Motorista5 and Veiculo3 are declared here, but the orders
// inside it come from nsWebService_Rest_Ondrava, so one message mixes both namespaces.
constexpr NsRef nsWebService_Rest{NsRole::DataContract, "Dominio.ObjetosDeValor.WebService.Rest"};
constexpr NsRef nsWebService_Rest_Ondrava{NsRole::DataContract, "Dominio.ObjetosDeValor.WebService.Rest.Ondrava"};
// The text is null because the role alone fixes the namespace: .NET has one standard namespace for
// arrays of built-in types. Only ArrayOfstring, ArrayOfint and ArrayOfanyType use it; lists of the
// service's own types take the namespace of their items.
constexpr NsRef nsArrays{NsRole::SerializationArrays, nullptr};

// The only value table declared here for a type in nsDominio_Enumeradores; the ones that follow
// belong to nsVazorovizi_Enumeradores. The strings are the exact texts that travel in the XML and
// are matched letter for letter, so changing the spelling or case of one changes the contract.
constexpr const char* kV_TipoRateioProdutos[] = {"Nenhum", "Peso", "Valor"};
// NaoDefinido is a value of its own, and the field in CargaIntegracao2 may also be absent or nil.
// A reader that wants to know whether packing was stated has to treat all three forms as "not
// stated".
constexpr const char* kV_AcondicionamentoCarga[] = {"NaoDefinido", "Paletizado", "Estivado", "Pendurado", "Granel", "Outros"};
// The week begins with Domingo, and the names carry no accents (Terca, Sabado). The values are
// used in list form, through ArrayOfDiaSemana, for the days in DiasRestricaoEntrega.
constexpr const char* kV_DiaSemana[] = {"Domingo", "Segunda", "Terca", "Quarta", "Quinta", "Sexta", "Sabado"};
// Has no neutral value, so a sender that does not know the answer can only leave FretePrepaid out
// of DadosTransporteMaritimo2, where it is optional but not nillable. Compare
// kV_PagamentoMaritimo, which adds NaoDefinido.
constexpr const char* kV_FretePrepaid[] = {"Collect", "Prepaid", "PrepaidAbroad"};
// The field of this type in CargaIntegracao2 is optional but cannot be nil, so "not stated"
// arrives either as NaoInformado or as a missing element.
constexpr const char* kV_IndicativoColetaEntrega[] = {"NaoInformado", "Coleta", "Entrega"};
// The same three payment values as kV_FretePrepaid with NaoDefinido in front. They are still two
// types: a value read from one field has to be mapped by name, not by position, since Collect is
// first in one table and second in the other.
constexpr const char* kV_PagamentoMaritimo[] = {"NaoDefinido", "Collect", "Prepaid", "PrepaidAbroad"};
// Four outcomes of an order change, two of them still waiting for somebody's approval. A caller
// that polls through ConsultarAlteracoesPedidosFinalizadas finds the value in Situacao, next to
// MotivoRejeicao.
constexpr const char* kV_SituacaoAlteracaoPedido[] = {"AguardandoAprovacao", "AguardandoAprovacaoTransportador", "Aprovada", "Reprovada"};
// Used by Situacao in EnvioCancelamentoCarga2. The cancellation details in CargaCancelamento2 use
// another enumeration, RetornoSolicitacaoCancelamento, so the two status fields cannot be compared
// directly.
constexpr const char* kV_SituacaoCancelamentoCarga[] = {"AgConfirmacao", "EmCancelamento", "Cancelada", "RejeicaoCancelamento", "Anulada", "Reprovada", "AgCancelamentoMDFe", "AgCancelamentoAverbacaoMDFe", "AgCancelamentoCTe", "AgCancelamentoAverbacaoCTe", "AgIntegracao", "FinalizandoCancelamento", "AgAprovacaoSolicitacao", "SolicitacaoReprovada"};
// One list serves three places: the status answer in CargaSituacao2, SituacaoCarga in
// CargaIntegracao2 and the state at the time of cancelling in EnvioCancelamentoCarga2. A value
// added here becomes acceptable in all three at once. Spellings such as PendeciaDocumentos are the
// transmitted text and have to stay.
constexpr const char* kV_SituacaoCarga[] = {"NaLogistica", "Nova", "CalculoFrete", "AgTransportador", "AgNFe", "PendeciaDocumentos", "AgImpressaoDocumentos", "ProntoTransporte", "EmTransporte", "LiberadoPagamento", "Encerrada", "Cancelada", "AgIntegracao", "EmTransbordo", "Anulada", "Todas", "PermiteCTeManual"};
// Tells why a route has or lacks a freight value. It is carried by the element situacao of
// FreteRota2, which starts with a small letter, unlike the Situacao elements elsewhere.
constexpr const char* kV_SituacaoRetornoFreteRota[] = {"Todos", "FreteValido", "TabelaNaoEncontrada", "NaoEncontrouTipoCarga", "NaoEncontrouModeloVeicularCarga", "MaisQueUmaTabelaParaRota"};
constexpr const char* kV_SituacaoTrackingDocumentacao[] = {"Todos", "SemRegistros", "TodosRegistros"};
// The field StatusEXP in CargaIntegracao2 is nillable, so an unset status can come as nil, as a
// missing element or as NaoDefinido.
constexpr const char* kV_StatusEXP[] = {"NaoDefinido", "AguardandoDistrib", "PEGerado", "EXPCancelada", "PEParcialGerado", "EXPEXPParcialDistrib", "Distrib", "PVGerado"};
constexpr const char* kV_StatusPedidoVazorovizi[] = {"Todos", "NaoDefinido", "Aberto", "BloqueadoPorRegra", "BloqueadoPorVerba", "AguardandoSalesForce", "Liberado", "Encerrado"};
// Belongs to Cliente2, which has fields for each shape: Raio together with Latitude and Longitude,
// and a free text Area. The declaration does not link the shape to the fields, so code that fills
// a customer has to keep them in step itself.
constexpr const char* kV_TipoArea[] = {"Raio", "Poligono", "Ponto"};
// TipoCalculoCargaFracionada is nillable in CargaIntegracao2, which keeps a null apart from the
// explicit choice Nenhum.
constexpr const char* kV_TipoCalculoCargaFracionada[] = {"Nenhum", "Tonelada", "MetroCubito"};
// Says whether an EnvioCancelamentoCarga2 message cancels or annuls. There is no neutral value and
// the field Tipo is merely optional, so leaving it out leaves the choice to the receiver.
constexpr const char* kV_TipoCancelamentoCarga[] = {"Cancelamento", "Anulacao"};
// Classifies a Funcionario2. The same structure is used for manager, supervisor and seller in
// CargaIntegracao2, and nothing here ties the value to the field it arrives in.
constexpr const char* kV_TipoComercial[] = {"NaoComercial", "Vendedor", "Gerente", "Supervisor", "GerenteNacional", "GerenteRede", "GerenteArea", "Promotor", "SupervisorDanone"};
// Used in Documentacao2 beside the boolean CargaIMO. They are separate fields, and a sender has to
// set both consistently.
constexpr const char* kV_TipoIMO[] = {"Todos", "ApenasIMO", "TodosDocumentos"};
// A closed list: an integrator whose name is not here cannot be expressed, and a schema-checking
// reader rejects an unknown one. The field that uses it is called TipoIntegradora, in
// ValePedagio2. NaoInformada and NaoPossuiIntegracao are two distinct answers. New names have to
// match the service's own list to the letter.
constexpr const char* kV_TipoIntegracao[] = {"NaoInformada", "NaoPossuiIntegracao", "Avior", "FTP", "Email", "Avon", "Natura", "OpenTech", "AngelLira", "SemParar", "BrasilRisk", "Buonny", "NOX", "Carrefour", "GoldenService", "GPA", "CIOT", "BuonnyRNTRC", "Ortec", "APIGoogle", "VededUzoruzoradCIOT", "Magalog", "MundialRisk", "DiariaMotoristaProprio", "Piracanjuba", "OnixSat", "Trafegus", "Marfrig", "Minerva", "Sascar", "Logiun", "InteliPost", "GPAMDFe", "Target", "Raster", "GPAEscrituracaoCTe", "VededUzoruzorad", "MagalogMDFe", "Omnilink", "Autotrac", "OndravaFourKites", "Digibee", "Sighra", "Telerisco", "Krona", "CargoX", "BrasilRiskGestao", "PH", "Infolog", "Ravex", "SmartTracking", "MagalogEscrituracao", "Riachuelo", "Boticario", "MercadoLivre", "Repom", "MixTelematics", "SaintGobain", "Toledo", "A52", "Intercement", "Adagio", "PagBem", "Trizy", "ANTT", "Qbit", "AX", "Sefaz", "Positron", "Ultragaz", "GVSAT", "Kaboo", "SAD", "Correios", "SystemSat", "Getrak", "Michelin", "KuehneNagel", "Dansales", "DBTrans", "Emillenium", "DTe", "MicDta", "VTEX", "TelhaNorte", "Vtrack", "QualP", "CadastrosMulti", "Totvs", "Gadle", "Cobasi", "A2", "Pamcard", "Onetrust", "MarfrigOrdemEmbarque", "InforDoc", "Sintegra", "Isis", "Magalu", "GSW", "DPA", "DPACiot", "CTASmart", "Havan", "Frota162", "Dexco", "Spytruck", "Intercab", "Link", "RastreamentoCSX", "Traffilog", "Protheus", "Ondrava", "NSTech", "Simonetti", "Marisa", "Deca"};
// TipoPedido is nillable in CargaIntegracao2 although the list has no neutral value, so null is
// the way to say that no kind was chosen.
constexpr const char* kV_TipoPedido[] = {"Entrega", "Coleta", "Reentrega"};
// Both the list and its nillable field can express "unknown", by NaoDefinido or by null.
constexpr const char* kV_TipoProbe[] = {"NaoDefinido", "Probe", "Termografo"};
// The doubled Tipo in the type name is part of the contract; the element that uses the type is
// called TipoSubarea, in SubareaCliente2.
constexpr const char* kV_TipoTipoSubareaCliente[] = {"Portaria", "Patio", "Estacionamento", "Balanca", "Carregamento", "Descarregamento"};
constexpr const char* kV_TipoTrackingDocumentacao[] = {"Todos", "Cabotagem", "Feeder"};
// Travels in CargaRotaFrete2 beside the polyline and tells where the route ends. The field is
// nillable, so a route may be sent without any statement about its last point.
constexpr const char* kV_TipoUltimoPontoRoteirizacao[] = {"Todos", "Retornando", "AteOrigem", "PontoMaisDistante"};
// An ordinary list despite its name, which does not hint at its contents: Stage2 uses it for
// TipoPercurso. The structure TipoPercurso2, found in Pedido3 under the same element name, is
// something else.
constexpr const char* kV_Vazio[] = {"Todos", "Ida", "Volta"};

// A row gives the element name, its type, its presence flags and, for lists, the XML name of one
// item. A type starting with xs: is a built-in; any other is a name registered in the type tables,
// not an XML name. Rows are positional, so a value put in the wrong slot may still compile.
constexpr ElementDecl kE_InformacoesAdicionais2[] = {
    {"GlobalStatus", "xs:string", fON},
};
// The same two rows as kE_UnidadeNegocio2, but each table feeds its own type. A field added here
// reaches TipoDT2 and nothing else.
constexpr ElementDecl kE_TipoDT2[] = {
    {"CodigoIntegracao", "xs:string", fON},
    {"Descricao", "xs:string", fON},
};
// CodigoIntegracao is text, so a code such as 007 keeps its leading zeros. That holds for the
// other code and description pairs built this way.
constexpr ElementDecl kE_UnidadeNegocio2[] = {
    {"CodigoIntegracao", "xs:string", fON},
    {"Descricao", "xs:string", fON},
};
// The key here is the numeric Codigo, where the neighbouring pairs use a textual CodigoIntegracao.
// Being optional without nil, it is left out when unknown.
constexpr ElementDecl kE_TipoPercurso2[] = {
    {"Codigo", "xs:int", fO},
    {"Descricao", "xs:string", fON},
};
// Rows are in ordinal order, in which capitals sort before small letters; that is why
// rotaSemFrete, situacao and tabelas come last. Data contracts order members this way by default,
// so a new field goes to its sorted place, not to the end. The two xs:anyType elements have no
// fixed shape, and a reader must inspect what arrives before using it.
constexpr ElementDecl kE_FreteRota2[] = {
    {"Codigo", "xs:string", fON},
    {"DescricaoDestinos", "xs:string", fON},
    {"Destino", "xs:string", fON},
    {"ModeloVeicularCarga", "xs:string", fON},
    {"Origem", "xs:string", fON},
    {"Tabela", "xs:string", fON},
    {"TipoCarga", "xs:string", fON},
    {"ValorFrete", "xs:decimal", fO},
    {"ValorFreteAPagar", "xs:decimal", fO},
    {"ValorFreteLeilao", "xs:decimal", fO},
    {"ValorFreteOperador", "xs:decimal", fO},
    {"ValorFreteTabelaFrete", "xs:decimal", fO},
    {"ValorPedagio", "xs:decimal", fO},
    {"rotaSemFrete", "xs:anyType", fON},
    {"situacao", "SituacaoRetornoFreteRota", fO},
    {"tabelas", "xs:anyType", fON},
};
// CodigoIntegradao is spelled this way on the wire, here and in JustificativaCancelamento2.
// EnvioCancelamentoCarga2 has a field of each type, so the two look-alike structures can occur in
// one message.
constexpr ElementDecl kE_Justificativa2[] = {
    {"Codigo", "xs:int", fO},
    {"CodigoIntegradao", "xs:string", fON},
    {"Descricao", "xs:string", fON},
};
// Small branch record used by DocumentoTransporte2. Elsewhere a field called Filial means Filial3,
// so code written for one cannot be handed the other.
constexpr ElementDecl kE_Filial2[] = {
    {"CNPJ", "xs:string", fON},
    {"Codigo", "xs:int", fO},
    {"NomeFantasia", "xs:string", fON},
    {"RazaoSocial", "xs:string", fON},
};
// Codigo is xs:double, matching CodigoCliente in SubareaCliente2. A double holds whole numbers
// exactly up to 9007199254740992, so codes of fifteen digits or fewer survive, but printing one in
// scientific notation would spoil it as a key. Localidade is a plain number here, while other
// structures use Localidade for a full Localidade2. Stage2 uses this type for its two parties;
// most other messages use Pessoa2.
constexpr ElementDecl kE_Cliente2[] = {
    {"Area", "xs:string", fON},
    {"Bairro", "xs:string", fON},
    {"CEP", "xs:string", fON},
    {"CPFCNPJ", "xs:string", fON},
    {"Cidade", "xs:string", fON},
    {"Cidades", "ArrayOfanyType", fON, "anyType"},
    {"ClassificacaoPessoaCor", "xs:string", fON},
    {"Codigo", "xs:double", fO},
    {"CodigoAtividade", "xs:int", fO},
    {"CodigoIntegracao", "xs:string", fON},
    {"CodigoPais", "xs:int", fO},
    {"Complemento", "xs:string", fON},
    {"DataCadastro", "xs:string", fON},
    {"DescricaoAtividade", "xs:string", fON},
    {"DescricaoPais", "xs:string", fON},
    {"Emails", "xs:string", fON},
    {"EmailsContador", "xs:string", fON},
    {"EmailsContato", "xs:string", fON},
    {"EmailsTransportador", "xs:string", fON},
    {"Endereco", "xs:string", fON},
    {"Exportacao", "xs:boolean", fO},
    {"IM", "xs:string", fON},
    {"InscricaoSuframa", "xs:string", fON},
    {"Latitude", "xs:double", fO},
    {"Localidade", "xs:int", fO},
    {"Longitude", "xs:double", fO},
    {"Nome", "xs:string", fON},
    {"NomeFantasia", "xs:string", fON},
    {"Numero", "xs:string", fON},
    {"NumeroDocumentoExportacao", "xs:string", fON},
    {"PontoTransbordo", "xs:boolean", fO},
    {"RGIE", "xs:string", fON},
    {"Raio", "xs:int", fO},
    {"RazaoSocial", "xs:string", fON},
    {"SalvarEndereco", "xs:boolean", fO},
    {"SiglaPais", "xs:string", fON},
    {"StatusEmails", "xs:boolean", fO},
    {"StatusEmailsContador", "xs:boolean", fO},
    {"StatusEmailsContato", "xs:boolean", fO},
    {"StatusEmailsTransportador", "xs:boolean", fO},
    {"Subareas", "ArrayOfSubareaCliente", fON, "SubareaCliente"},
    {"Telefone1", "xs:string", fON},
    {"Telefone2", "xs:string", fON},
    {"Tipo", "xs:string", fON},
    {"TipoArea", "TipoArea", fO},
    {"UF", "xs:string", fON},
};
// The access hours are strings, so the declaration enforces no time format and reader and writer
// have to agree on one. Situacao is text too, not one of the registered enumerations.
constexpr ElementDecl kE_PerfilAcesso2[] = {
    {"CodigoIntegracao", "xs:string", fON},
    {"Descricao", "xs:string", fON},
    {"HorarioFinalAcesso", "xs:string", fON},
    {"HorarioInicioAcesso", "xs:string", fON},
    {"Protocolo", "xs:int", fO},
    {"Situacao", "xs:string", fON},
};
// Vehicles nest: Reboques is a list of this same type, so code that walks or copies one has to
// recurse, and must not build a trailer that contains its own tractor. Drivers come through
// ArrayOfMotorista2, whose items are Motorista3. PossuiTagValePedagio and TipoTagValePedagio can
// be null, unlike PossuiRastreador, so "unknown" must not be collapsed into false.
constexpr ElementDecl kE_Veiculo2[] = {
    {"Anexos", "ArrayOfAnexo", fON, "Anexo"},
    {"AnoFabricacao", "xs:int", fO},
    {"AnoModelo", "xs:int", fO},
    {"Ativo", "xs:boolean", fO},
    {"CapacidadeKG", "xs:int", fO},
    {"CapacidadeM3", "xs:int", fO},
    {"CapacidadeMaximaTanque", "xs:decimal", fO},
    {"CentroResultado", "CentroResultado2", fON},
    {"Codigo", "xs:int", fO},
    {"Cor", "xs:string", fON},
    {"DataAquisicao", "xs:string", fON},
    {"DataRetiradaCtrn", "xs:string", fON},
    {"DataSuspensaoFim", "xs:string", fON},
    {"DataSuspensaoInicio", "xs:string", fON},
    {"DataValidadeGR", "xs:string", fON},
    {"DescricaoMarcaVeiculo", "xs:string", fON},
    {"DescricaoModeloVeiculo", "xs:string", fON},
    {"Equipamentos", "ArrayOfEquipamento", fON, "Equipamento"},
    {"GrupoPessoaSegmento", "GrupoPessoa2", fON},
    {"KilometragemAtual", "xs:int", fO},
    {"MaxGross", "xs:int", fO},
    {"Modelo", "Modelo2", fON},
    {"ModeloVeicular", "ModeloVeicular2", fON},
    {"MotivoBloqueio", "xs:string", fON},
    {"Motoristas", "ArrayOfMotorista2", fON, "Motorista"},
    {"NumeroCartaoValePedagio", "xs:string", fON},
    {"NumeroChassi", "xs:string", fON},
    {"NumeroContainer", "xs:string", fON},
    {"NumeroEquipamentoRastreador", "xs:string", fON},
    {"NumeroFrota", "xs:string", fON},
    {"NumeroMotor", "xs:string", fON},
    {"OrdemReboque", "xs:int", fO},
    {"Placa", "xs:string", fON},
    {"PossuiRastreador", "xs:boolean", fO},
    {"PossuiTagValePedagio", "xs:boolean", fON},
    {"Proprietario", "Proprietario2", fON},
    {"RNTC", "xs:string", fON},
    {"Reboques", "ArrayOfVeiculo", fON, "Veiculo"},
    {"Renavam", "xs:string", fON},
    {"SegmentoVeiculo", "SegmentoVeiculo2", fON},
    {"Tara", "xs:int", fO},
    {"TaraContainer", "xs:int", fO},
    {"TecnologiaRastreador", "TecnologiaRastreador2", fON},
    {"TipoCarroceria", "TipoCarroceria", fO},
    {"TipoComunicacaoRastreador", "TipoComunicacaoRastreador2", fON},
    {"TipoPropriedadeVeiculo", "TipoPropriedadeVeiculo", fO},
    {"TipoRodado", "TipoRodado", fO},
    {"TipoTagValePedagio", "ModoCompraValePedagioTarget", fON},
    {"TipoVeiculo", "TipoVeiculo", fO},
    {"Transportador", "Empresa3", fON},
    {"UF", "xs:string", fON},
    {"ValorContainerAverbacao", "xs:decimal", fO},
    {"XCampo", "xs:string", fON},
    {"XTexto", "xs:string", fON},
};
// Protocolo is xs:long here and in Protocolos2, wider than the xs:int used for loads and orders.
// Keeping it in a 32-bit variable loses values above 2147483647. The operator of the load and the
// operator of the tracking are separate: the first has CPF, name and e-mail, the second an e-mail
// only.
constexpr ElementDecl kE_Documentacao2[] = {
    {"CPFOperadorCarga", "xs:string", fON},
    {"CargaIMO", "xs:boolean", fO},
    {"DataGeracao", "xs:string", fON},
    {"EmailOperadorCarga", "xs:string", fON},
    {"EmailOperadorTrakingDocumentacao", "xs:string", fON},
    {"NomeOperadorCarga", "xs:string", fON},
    {"PortoDestino", "Porto2", fON},
    {"PortoOrigem", "Porto2", fON},
    {"Protocolo", "xs:long", fO},
    {"SituacaoTrackingDocumentacao", "SituacaoTrackingDocumentacao", fO},
    {"TipoIMO", "TipoIMO", fO},
    {"TipoTrackingDocumentacao", "TipoTrackingDocumentacao", fO},
    {"Viagem", "Viagem2", fON},
};
// The key for documentation: BuscarDocumentacao takes one of these, and the pending-documentation
// page is a list of them. A load is identified by Protocolos3 instead, although both are named
// Protocolos in XML.
constexpr ElementDecl kE_Protocolos2[] = {
    {"Protocolo", "xs:long", fO},
};
// One load number stands for the group and a list of plain numbers for its members. In the list
// each item is an element called int, which is why the fourth column says int. For example, load
// 90 grouping 11 and 12 has 90 in the first field and two int items.
constexpr ElementDecl kE_AgrupamentoCarga2[] = {
    {"ProtocoloCargaAgrupadora", "xs:int", fO},
    {"ProtocoloCargasAgrupadas", "ArrayOfint", fON, "int"},
};
// Code and description only. The block with a position, used when loading is planned per order, is
// BlocoCarregamento3.
constexpr ElementDecl kE_BlocoCarregamento2[] = {
    {"CodigoIntegracao", "xs:string", fON},
    {"Descricao", "xs:string", fON},
};
// Has room for one driver and one trailer (Reboque1), while DadosTransporte2 takes a list of
// drivers and two trailers; converting from that shape loses the surplus. ProtocolosPedidos lists
// plain order numbers and BlocosPedidosCarregamento adds the blocks per order, so an order may be
// named in both. ProtocoloPreCarga is text, the other protocol fields are numbers.
constexpr ElementDecl kE_Carregamento2[] = {
    {"BlocosPedidosCarregamento", "ArrayOfBlocosPedidosCarregamento", fON, "BlocosPedidosCarregamento"},
    {"CodigoIntegracaoFilial", "xs:string", fON},
    {"CodigoIntegracaoTipoCarga", "xs:string", fON},
    {"CodigoIntegracaoTipoOperacao", "xs:string", fON},
    {"CodigoModeloVeicular", "xs:string", fON},
    {"Motorista", "Motorista3", fON},
    {"NumeroCarregamento", "xs:string", fON},
    {"Observacao", "xs:string", fON},
    {"ProtocoloCarregamento", "xs:int", fO},
    {"ProtocoloIntegracaoCarga", "xs:int", fO},
    {"ProtocoloPreCarga", "xs:string", fON},
    {"ProtocolosPedidos", "ArrayOfint", fON, "int"},
    {"Reboque1", "Veiculo2", fON},
    {"Veiculo", "Veiculo2", fON},
};
// The answer of BuscarPreCarga. It names the pre-load by NumeroPreCarga, a text, and has no
// numeric protocol, so a caller has to remember which number it asked for.
constexpr ElementDecl kE_CarregamentoPreCarga2[] = {
    {"Motoristas", "ArrayOfMotorista2", fON, "Motorista"},
    {"NumeroPreCarga", "xs:string", fON},
    {"Transportador", "Empresa3", fON},
    {"Veiculo", "Veiculo2", fON},
};
// One leg of a distribution: operation, carrier and vehicle. CargaIntegracao2 holds a list of
// these in Distribuicoes, apart from its own main carrier in TransportadoraEmitente and its own
// Veiculo.
constexpr ElementDecl kE_Distribuicao2[] = {
    {"TipoOperacao", "TipoOperacao2", fON},
    {"TransportadorDistribuidor", "Empresa3", fON},
    {"Veiculo", "Veiculo2", fON},
};
// A lone text code, wrapped in a structure. The wrapping is part of the XML, so the code sits one
// level deeper than a plain string field would.
constexpr ElementDecl kE_Doca2[] = {
    {"CodigoIntegracao", "xs:string", fON},
};
// EDI carries the exchange file as one string, and ProtocoloCarga links it to its load. As XML
// text it has to have characters such as & and < escaped, and line ends may be normalised by an
// XML parser, which matters for line-based content.
constexpr ElementDecl kE_EDINotfis2[] = {
    {"DataCriacaoEDI", "xs:string", fON},
    {"EDI", "xs:string", fON},
    {"ProtocoloCarga", "xs:int", fO},
};
// Used by EmpresaResponsavel in CargaIntegracao2. Pedido2 has a field with that very name, but
// there its type is Empresa2, so the two cannot be copied into each other.
constexpr ElementDecl kE_EmpresaResponsavel2[] = {
    {"CodigoIntegracao", "xs:string", fON},
    {"Descricao", "xs:string", fON},
};
// Identifies a range by code and description only. The limits themselves appear nowhere in this
// structure; they are given as faixaInicial and faixaFinal to CriarFaixaTemperatura and
// AtualizarFaixaTemperatura. A load therefore has to refer to a range by its code.
constexpr ElementDecl kE_FaixaTemperatura2[] = {
    {"CodigoIntegracao", "xs:string", fON},
    {"Descricao", "xs:string", fON},
};
// Approvers are a list and the operator is a single pair of fields, so several approvals can be
// recorded for one negotiation but only one person who negotiated. No amount is included; that
// stays in the freight fields of the surrounding message.
constexpr ElementDecl kE_FreteNegociado2[] = {
    {"Aprovadores", "ArrayOfFreteNegociadoAprovador", fON, "FreteNegociadoAprovador"},
    {"CPFOperador", "xs:string", fON},
    {"NomeOperador", "xs:string", fON},
};
// The person is identified by CPF as text, which keeps leading zeros that a number would drop.
constexpr ElementDecl kE_FreteNegociadoAprovador2[] = {
    {"CPF", "xs:string", fON},
    {"Nome", "xs:string", fON},
};
// Has both CNPJ and CPF as optional texts, and the declaration does not demand either.
// CargaIntegracao2 uses it for FuncionarioGerente, FuncionarioSupervisor and FuncionarioVendedor,
// while its separate Vendedor field is only a string.
constexpr ElementDecl kE_Funcionario2[] = {
    {"CNPJ", "xs:string", fON},
    {"CPF", "xs:string", fON},
    {"CodigoIntegracao", "xs:string", fON},
    {"Email", "xs:string", fON},
    {"Login", "xs:string", fON},
    {"Nome", "xs:string", fON},
    {"PerfilAcesso", "PerfilAcesso2", fON},
    {"RG", "xs:string", fON},
    {"Telefone", "xs:string", fON},
    {"TipoComercial", "TipoComercial", fO},
};
// One generic pair stands behind five fields of CargaIntegracao2: DetalheEntrega, HorarioEntrega,
// PeriodoEntrega, ProcessamentoEspecial and ZonaTransporte. A change made for one of them changes
// the other four as well.
constexpr ElementDecl kE_TipoDetalhe2[] = {
    {"CodigoIntegracao", "xs:string", fON},
    {"Descricao", "xs:string", fON},
};
// Registered as BlocoCarregamento3, yet written as BlocoCarregamento in the XML. Its list is
// ArrayOfBlocoCarregamento2: the number on a list counts lists of that name and need not equal the
// number on its item.
constexpr ElementDecl kE_BlocoCarregamento3[] = {
    {"Bloco", "xs:string", fON},
    {"Codigo", "xs:int", fO},
};
// FronteiraOutroLado is another border post of the same type. XML written this way is a tree
// without back references, so if A names B as its other side, B has to leave its own field empty;
// otherwise writing A, B, A would never end.
constexpr ElementDecl kE_Fronteira2[] = {
    {"CodigoFronteiraVazorovizi", "xs:string", fON},
    {"CodigoIntegracao", "xs:string", fON},
    {"Descricao", "xs:string", fON},
    {"FronteiraOutroLado", "Fronteira2", fON},
    {"Localidade", "Localidade2", fON},
};
// A part of a customer's site, held in the Subareas list of Cliente2. CodigoCliente repeats the
// owner's code as a double, the same type as Codigo there, so an area can still be traced once
// taken out of the list.
constexpr ElementDecl kE_SubareaCliente2[] = {
    {"Area", "xs:string", fON},
    {"Codigo", "xs:int", fO},
    {"CodigoCliente", "xs:double", fO},
    {"Descricao", "xs:string", fON},
    {"TipoSubarea", "TipoTipoSubareaCliente", fO},
};
// Ties one order number to its loading blocks. The blocks are BlocoCarregamento3 items, and each
// one is named plain BlocoCarregamento in the XML, as the fourth column states.
constexpr ElementDecl kE_BlocosPedidosCarregamento2[] = {
    {"BlocosCarregamento", "ArrayOfBlocoCarregamento2", fON, "BlocoCarregamento"},
    {"ProtocoloPedido", "xs:int", fO},
};
// Same rows as kE_CanalVenda2, and both channels appear together in CargaIntegracao2 and Stage2.
// Because the shapes are equal, exchanging the two by mistake gives a message that still looks
// well formed.
constexpr ElementDecl kE_CanalEntrega2[] = {
    {"CodigoIntegracao", "xs:string", fON},
    {"Descricao", "xs:string", fON},
    {"Filial", "Filial3", fON},
};
// Filial makes the channel specific to a branch, so equal codes at two branches need not mean the
// same channel. The branch is the fuller Filial3, not Filial2.
constexpr ElementDecl kE_CanalVenda2[] = {
    {"CodigoIntegracao", "xs:string", fON},
    {"Descricao", "xs:string", fON},
    {"Filial", "Filial3", fON},
};
// Unlike the channels it has no branch field, so any branch has to be taken from the message
// around it.
constexpr ElementDecl kE_Deposito2[] = {
    {"CodigoIntegracao", "xs:string", fON},
    {"Descricao", "xs:string", fON},
};
// NivelPrioridade is a bare number; whether a small or a large one comes first is not expressed
// here. Roteiriza is optional without nil, so a missing element has to be given a meaning by the
// reader.
constexpr ElementDecl kE_LinhaSeparacao2[] = {
    {"CodigoIntegracao", "xs:string", fON},
    {"Descricao", "xs:string", fON},
    {"Filial", "Filial3", fON},
    {"NivelPrioridade", "xs:int", fO},
    {"Roteiriza", "xs:boolean", fO},
};
// Money is xs:decimal, which is exact in base ten. Putting it through a binary float brings
// rounding: 0.1 has no exact double form, and sums over many products drift by cents. Freight, tax
// and toll shares are separate fields, and further parts are listed in ListaRateioComponentes.
constexpr ElementDecl kE_RateioFreteProduto2[] = {
    {"ChaveNFe", "xs:string", fON},
    {"CodigoProduto", "xs:string", fON},
    {"DescricaoProduto", "xs:string", fON},
    {"ListaRateioComponentes", "ArrayOfRateioFreteProdutoComponentes", fON, "RateioFreteProdutoComponentes"},
    {"NumeroCarga", "xs:string", fON},
    {"NumeroPedido", "xs:string", fON},
    {"ValorRateado", "xs:decimal", fO},
    {"ValorRateadoFreteLiquido", "xs:decimal", fO},
    {"ValorRateadoICMS", "xs:decimal", fO},
    {"ValorRateadoValePedagio", "xs:decimal", fO},
};
// ValorRateadoComponete is the name on the wire, so correcting its spelling would make the amount
// disappear for the other side. One row is one component's share of a single product.
constexpr ElementDecl kE_RateioFreteProdutoComponentes2[] = {
    {"CodigoIntegracaoComponente", "xs:string", fON},
    {"DescricaoComponente", "xs:string", fON},
    {"ValorRateadoComponete", "xs:decimal", fO},
};
// ProtocoloIntegracaoPedido says which order is changed, but it carries the same optional flag as
// the data, so the schema does not insist on it and the caller has to take care to fill it. The
// result is not returned by AlterarPedido itself, which answers with a boolean; it is read later
// as RetornoAlteracaoPedido2.
constexpr ElementDecl kE_AlteracaoPedido2[] = {
    {"Companhia", "xs:string", fON},
    {"DataPrevisaoEntrega", "xs:string", fON},
    {"Destinatario", "Pessoa2", fON},
    {"ETA", "xs:string", fON},
    {"Navio", "xs:string", fON},
    {"Ordem", "xs:string", fON},
    {"PesoBrutoTotal", "xs:decimal", fO},
    {"PortoChegada", "xs:string", fON},
    {"PortoSaida", "xs:string", fON},
    {"ProtocoloIntegracaoPedido", "xs:int", fO},
    {"Recebedor", "Pessoa2", fON},
    {"Remetente", "Pessoa2", fON},
    {"Reserva", "xs:string", fON},
    {"Resumo", "xs:string", fON},
    {"Temperatura", "xs:string", fON},
    {"TipoEmbarque", "xs:string", fON},
    {"Vendedor", "xs:string", fON},
};
// Brings the decision on an order change back to its sender, linked by the same
// ProtocoloIntegracaoPedido as in AlteracaoPedido2. After reading it, the numbers are given to
// ConfirmarConsultaAlteracoesPedidosFinalizadas.
constexpr ElementDecl kE_RetornoAlteracaoPedido2[] = {
    {"MotivoRejeicao", "xs:string", fON},
    {"ProtocoloIntegracaoPedido", "xs:int", fO},
    {"Situacao", "SituacaoAlteracaoPedido", fO},
};
// Close to LinhaSeparacao2 but without Roteiriza. The branch field matters because the code is
// stated per Filial3.
constexpr ElementDecl kE_EnderecoProduto2[] = {
    {"CodigoIntegracao", "xs:string", fON},
    {"Descricao", "xs:string", fON},
    {"Filial", "Filial3", fON},
    {"NivelPrioridade", "xs:int", fO},
};
// Registered as CTe2. Each kind of transport has its own structure (ModalAereo to ModalRodoviario)
// and TipoModal tells which one applies; the schema does not exclude the others. Dates are real
// xs:dateTime values, whereas CTe3 sends them as text. NFEs holds NFe2 items and NotasFiscais
// holds NotaFiscal3 items, two lists with different contents.
constexpr ElementDecl kE_CTe2[] = {
    {"CFOP", "xs:int", fO},
    {"CTeAnulacao", "CTeAnulacao2", fON},
    {"CTeComplementar", "CTeComplementar2", fON},
    {"CTeSubstituicao", "CTeSubstituicao2", fON},
    {"Chave", "xs:string", fON},
    {"ChaveCTEReferenciado", "xs:string", fON},
    {"ChaveCTeComplementado", "xs:string", fON},
    {"Codigo", "xs:int", fO},
    {"CodigoDuplicado", "xs:int", fO},
    {"Containers", "ArrayOfModalAquaviarioContainer", fON, "ModalAquaviarioContainer"},
    {"DataCancelamento", "xs:dateTime", fON},
    {"DataEmissao", "xs:dateTime", fO},
    {"Destinatario", "Pessoa2", fON},
    {"DetalhesRetira", "xs:string", fON},
    {"DocumentosAnteriores", "ArrayOfDocumentoAnterior", fON, "DocumentoAnterior"},
    {"DocumentosAnterioresDePapel", "ArrayOfDocumentoAnteriorPapel", fON, "DocumentoAnteriorPapel"},
    {"Duplicata", "Duplicata2", fON},
    {"Emitente", "Empresa3", fON},
    {"Expedidor", "Pessoa2", fON},
    {"IndicadorGlobalizado", "OpcaoSimNao", fO},
    {"IndicadorIETomador", "IndicadorIE", fON},
    {"InformacaoAdicionalContribuinte", "xs:string", fON},
    {"InformacaoAdicionalFisco", "xs:string", fON},
    {"InformacaoCarga", "InformacaoCarga2", fON},
    {"InformacaoModal", "InformacaoModal2", fON},
    {"LocalidadeFimPrestacao", "Localidade2", fON},
    {"LocalidadeInicioPrestacao", "Localidade2", fON},
    {"MensagemRetornoSefaz", "xs:string", fON},
    {"ModalAereo", "ModalAereo2", fON},
    {"ModalAquaviario", "ModalAquaviario2", fON},
    {"ModalDutoviario", "ModalDutoviario2", fON},
    {"ModalFerroviario", "ModalFerroviario2", fON},
    {"ModalMultimodal", "ModalMultimodal2", fON},
    {"ModalRodoviario", "ModalRodoviario2", fON},
    {"NFEs", "ArrayOfNFe", fON, "NFe"},
    {"NaturezaOP", "xs:string", fON},
    {"NotasFiscais", "ArrayOfNotaFiscal2", fON, "NotaFiscal"},
    {"Numero", "xs:int", fO},
    {"NumeroPedido", "xs:string", fON},
    {"NumeroRomaneio", "xs:string", fON},
    {"NumeroViagem", "xs:string", fON},
    {"ObservacoesContribuinte", "ArrayOfObservacao", fON, "Observacao"},
    {"ObservacoesFisco", "ArrayOfObservacao", fON, "Observacao"},
    {"ObservacoesGeral", "Observacao2", fON},
    {"OutrosDocumentos", "ArrayOfOutroDocumento", fON, "OutroDocumento"},
    {"PesoTotal", "xs:decimal", fO},
    {"ProdutosPerigosos", "ArrayOfProdutoPerigoso", fON, "ProdutoPerigoso"},
    {"Protocolo", "xs:string", fON},
    {"ProtocoloCancelamentoInutilizacao", "xs:string", fON},
    {"QuantidadesCarga", "ArrayOfQuantidadeCarga", fON, "QuantidadeCarga"},
    {"Recebedor", "Pessoa2", fON},
    {"Remetente", "Pessoa2", fON},
    {"Retira", "xs:boolean", fO},
    {"Seguros", "ArrayOfSeguro", fON, "Seguro"},
    {"Serie", "xs:string", fON},
    {"SituacaoCTeSefaz", "SituacaoCTeSefaz", fO},
    {"TipoAmbiente", "TipoAmbiente", fO},
    {"TipoCTE", "TipoCTE", fO},
    {"TipoImpressao", "TipoImpressao", fO},
    {"TipoModal", "TipoModal", fO},
    {"TipoPagamento", "TipoPagamento", fO},
    {"TipoServico", "TipoServico", fO},
    {"TipoTomador", "TipoTomador", fO},
    {"Tomador", "Pessoa2", fON},
    {"ValorFrete", "FreteValor2", fON},
    {"Versao", "xs:string", fON},
    {"Xml", "xs:string", fON},
};
// CFOP is text here but a number in CTe2 and CTe3, so a comparison needs a conversion. Volumes is
// a decimal rather than an integer, so a count such as 2.5 is valid and must not be truncated on
// reading.
constexpr ElementDecl kE_NFe2[] = {
    {"CFOP", "xs:string", fON},
    {"Chave", "xs:string", fON},
    {"DataEmissao", "xs:dateTime", fO},
    {"NCMPredominante", "xs:string", fON},
    {"Numero", "xs:int", fO},
    {"NumeroControleCliente", "xs:string", fON},
    {"NumeroPedido", "xs:string", fON},
    {"NumeroReferenciaEDI", "xs:string", fON},
    {"NumeroRomaneio", "xs:string", fON},
    {"PINSuframa", "xs:string", fON},
    {"Peso", "xs:decimal", fO},
    {"PesoCubado", "xs:decimal", fO},
    {"Protocolo", "xs:string", fON},
    {"Transportador", "Empresa3", fON},
    {"Valor", "xs:decimal", fO},
    {"Volumes", "xs:decimal", fO},
};
// The fuller variant, sent in CargaDocumentos2. Against CTe2, every date is a string, Serie and
// Protocolo are numbers instead of text, and ObservacoesContribuinte uses Observacao3 items
// instead of Observacao2. PDF, PDFBoleto and the XML fields are plain strings, so a single
// document can be large and a list of them larger still. Names such as InticativoRetencaoIss are
// wire names.
constexpr ElementDecl kE_CTe3[] = {
    {"Afretamento", "xs:boolean", fO},
    {"AliquotaCofins", "xs:decimal", fO},
    {"AliquotaISS", "xs:decimal", fO},
    {"AliquotaIcmsDestinatario", "xs:decimal", fO},
    {"AliquotaIcmsPobreza", "xs:decimal", fO},
    {"AliquotaIcmsRemetente", "xs:decimal", fO},
    {"AliquotaPis", "xs:decimal", fO},
    {"CFOP", "xs:int", fO},
    {"CTeFaturadoExclusivamente", "xs:boolean", fO},
    {"CentroResultado", "CentroResultado3", fON},
    {"CentroResultadoDestinatario", "CentroResultado3", fON},
    {"CentroResultadoEscrituracao", "CentroResultado3", fON},
    {"Chave", "xs:string", fON},
    {"ChaveCTeVinculado", "xs:string", fON},
    {"Containeres", "ArrayOfContainer", fON, "Container"},
    {"ContasContabeis", "ArrayOfContaContabil", fON, "ContaContabil"},
    {"DataAnulacao", "xs:string", fON},
    {"DataAutorizacao", "xs:string", fON},
    {"DataCancelamento", "xs:string", fON},
    {"DataColeta", "xs:string", fON},
    {"DataETA", "xs:string", fON},
    {"DataEmbarque", "xs:string", fON},
    {"DataEmissao", "xs:string", fON},
    {"DataEmissaoBoleto", "xs:string", fON},
    {"DataEmissaoFatura", "xs:string", fON},
    {"DataEmissaoMDFeVinculado", "xs:string", fON},
    {"DataEntrega", "xs:string", fON},
    {"DataPreviaVencimento", "xs:string", fON},
    {"DataPrevisaoEntrega", "xs:string", fON},
    {"Destinatario", "Pessoa2", fON},
    {"DocumentoGlobalizado", "xs:boolean", fO},
    {"Documentos", "ArrayOfDocumentosCTe", fON, "DocumentosCTe"},
    {"DocumentosAnterior", "ArrayOfCTeAnterior", fON, "CTeAnterior"},
    {"Expedidor", "Pessoa2", fON},
    {"FlagDebitoIcms", "xs:boolean", fO},
    {"FlagDebitoPisCofins", "xs:boolean", fO},
    {"FlagIsendoContribuicoes", "xs:boolean", fO},
    {"FlagIsentoIcms", "xs:boolean", fO},
    {"FlagIsentoPisCofins", "xs:boolean", fO},
    {"InticativoRetencaoIss", "xs:boolean", fO},
    {"ItemServico", "xs:string", fON},
    {"LocalidadeFimPrestacao", "Localidade2", fON},
    {"LocalidadeInicioPrestacao", "Localidade2", fON},
    {"Lotacao", "xs:boolean", fO},
    {"MensagemRetornoSefaz", "xs:string", fON},
    {"Modelo", "xs:string", fON},
    {"MotivoCancelamento", "xs:string", fON},
    {"Motoristas", "ArrayOfMotorista2", fON, "Motorista"},
    {"MunicipioColeta", "xs:string", fON},
    {"MunicipioEntrega", "xs:string", fON},
    {"MunicipioRemetente", "xs:string", fON},
    {"NaturezaOperacao", "xs:string", fON},
    {"NaturezaServico", "xs:string", fON},
    {"Numero", "xs:int", fO},
    {"NumeroBoleto", "xs:string", fON},
    {"NumeroCEFEEDER", "xs:string", fON},
    {"NumeroCEMercante", "xs:string", fON},
    {"NumeroCTeAnulacao", "xs:string", fON},
    {"NumeroCTeComplementar", "xs:string", fON},
    {"NumeroCTeDuplicado", "xs:string", fON},
    {"NumeroCTeOriginal", "xs:string", fON},
    {"NumeroCTeSubstituto", "xs:string", fON},
    {"NumeroCarga", "xs:string", fON},
    {"NumeroControle", "xs:string", fON},
    {"NumeroControleCTeAnulacao", "xs:string", fON},
    {"NumeroControleCTeComplementar", "xs:string", fON},
    {"NumeroControleCTeDuplicado", "xs:string", fON},
    {"NumeroControleCTeOriginal", "xs:string", fON},
    {"NumeroControleCTeSubstituto", "xs:string", fON},
    {"NumeroMDFeVinculado", "xs:string", fON},
    {"NumeroManifesto", "xs:string", fON},
    {"NumeroManifestoFEEDER", "xs:string", fON},
    {"NumeroManifestoTransbordo", "xs:string", fON},
    {"NumeroNFSePrefeitura", "xs:string", fON},
    {"NumeroProtocoloANTAQ", "xs:string", fON},
    {"NumeroTitulo", "xs:int", fO},
    {"ObservacoesContribuinte", "ArrayOfObservacao2", fON, "Observacao"},
    {"OcorreuSinistroAvaria", "xs:boolean", fO},
    {"PDF", "xs:string", fON},
    {"PDFBoleto", "xs:string", fON},
    {"PercentualIcmsDestinatario", "xs:decimal", fO},
    {"PercentualIcmsRemetente", "xs:decimal", fO},
    {"Peso", "xs:decimal", fO},
    {"PesoCubado", "xs:decimal", fO},
    {"PesoFaturado", "xs:decimal", fO},
    {"PossuiCTeComplementar", "xs:boolean", fO},
    {"PrazoPgtoCliente", "xs:string", fON},
    {"PrazoPgtoSacado", "xs:string", fON},
    {"ProdutoPredominante", "xs:string", fON},
    {"Protocolo", "xs:int", fO},
    {"ProtocoloAutorizacao", "xs:string", fON},
    {"ProtocoloCancelamentoInutilizacao", "xs:string", fON},
    {"ProtocoloCarga", "xs:int", fO},
    {"ProtocolosDePedidos", "ArrayOfint", fON, "int"},
    {"Recebedor", "Pessoa2", fON},
    {"Remetente", "Pessoa2", fON},
    {"SFCSacado", "xs:string", fON},
    {"Serie", "xs:int", fO},
    {"SituacaoCTeSefaz", "SituacaoCTeSefaz", fO},
    {"StatusMDFeVinculado", "StatusMDFe", fO},
    {"TipoCTE", "TipoCTE", fO},
    {"TipoDocumentoFiscal", "xs:string", fON},
    {"TipoIcms", "xs:string", fON},
    {"TipoModal", "TipoModal", fO},
    {"TipoOperacao", "TipoOperacao2", fON},
    {"TipoServico", "TipoServico", fO},
    {"TipoTomador", "TipoTomador", fO},
    {"Tomador", "Pessoa2", fON},
    {"TransportadoraEmitente", "Empresa3", fON},
    {"ValorBaseIcms", "xs:decimal", fO},
    {"ValorBaseIcmsDestinatario", "xs:decimal", fO},
    {"ValorBaseIcmsPobreza", "xs:decimal", fO},
    {"ValorBaseIcmsRemetente", "xs:decimal", fO},
    {"ValorFrete", "FreteValor2", fON},
    {"ValorIcmsDestinatario", "xs:decimal", fO},
    {"ValorIcmsPobreza", "xs:decimal", fO},
    {"ValorIcmsReduzido", "xs:decimal", fO},
    {"ValorIcmsRemetente", "xs:decimal", fO},
    {"ValorIss", "xs:decimal", fO},
    {"ValorReducao", "xs:decimal", fO},
    {"ValorTaxaFeeder", "xs:decimal", fO},
    {"ValorTotalMercadoria", "xs:decimal", fO},
    {"Veiculo", "Veiculo2", fON},
    {"VersaoCTE", "xs:string", fON},
    {"XML", "xs:string", fON},
    {"XMLAutorizacao", "xs:string", fON},
    {"XMLCancelamento", "xs:string", fON},
};
// Search key of BuscarCargaPorCodigosIntegracao and BuscarResumoCargaPorCodigosIntegracao. All
// three parts may be absent or nil, so even an empty key is well formed; the caller has to fill at
// least what it wants to search by.
constexpr ElementDecl kE_CodigosIntegracao2[] = {
    {"CodigoIntegracaoFilial", "xs:string", fON},
    {"NumeroCarga", "xs:string", fON},
    {"NumeroPedidoVazorovizi", "xs:string", fON},
};
// The order as it appears in Carga2, in CargaIntegracaoCompleta2 and in the separation call.
// EmpresaResponsavel and TransportadoraEmitente are Empresa2, but TransportadoraEmitentePedido is
// Empresa3. ValorFreteCalculado is a boolean despite its name, the amount being in the ValorFrete
// structure. Products appear twice, as CargaPedidoProduto items in Produtos and as Produto2 items
// in ProdutosPedido. ExecaoCap can be null, unlike most booleans here.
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
    {"NotasFiscais", "ArrayOfNotaFiscal3", fON, "NotaFiscal"},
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
// Origem and Destino are plain texts for the load as a whole. The addresses are one level down, in
// each Pedido2, where fields with these names are Endereco2 structures. Pedidos is ArrayOfPedido,
// the list without a number, whose items are Pedido2.
constexpr ElementDecl kE_Carga2[] = {
    {"CargaDePreCarga", "xs:boolean", fO},
    {"DataCriacaoCarga", "xs:string", fON},
    {"DataPrevisaoEntrega", "xs:string", fON},
    {"Destino", "xs:string", fON},
    {"FilialOrigem", "xs:string", fON},
    {"Motoristas", "ArrayOfMotorista2", fON, "Motorista"},
    {"NumeroCarga", "xs:string", fON},
    {"Origem", "xs:string", fON},
    {"Pedidos", "ArrayOfPedido", fON, "Pedido"},
    {"Protocolo", "xs:int", fO},
    {"TipoCarga", "TipoCargaVazorovizi2", fON},
    {"Transportador", "Empresa3", fON},
    {"Veiculo", "Veiculo2", fON},
};
// A load with all its orders in one message, the input of AdicionarCargaCompleta.
// FecharCargaAutomaticamente can be null here, while in CargaIntegracao2 it cannot, so mapping
// between the two has to decide what null becomes.
constexpr ElementDecl kE_CargaIntegracaoCompleta2[] = {
    {"DataCriacaoCarga", "xs:string", fON},
    {"FecharCargaAutomaticamente", "xs:boolean", fON},
    {"Filial", "Filial3", fON},
    {"NumeroCarga", "xs:string", fON},
    {"NumeroPreCarga", "xs:string", fON},
    {"Pedidos", "ArrayOfPedido", fON, "Pedido"},
};
// Pairs the numeric protocol and the visible number of a load with its state. BuscarSituacaoCarga
// returns a list of these, so a single request may produce several states, and Mensagem belongs to
// the entry, not to the call.
constexpr ElementDecl kE_CargaSituacao2[] = {
    {"Mensagem", "xs:string", fON},
    {"NumeroCarga", "xs:string", fON},
    {"ProtocoloCarga", "xs:int", fO},
    {"SituacaoCarga", "SituacaoCarga", fO},
};
// A grouped load that has not been confirmed yet, with its member loads below it. Once processed,
// the numbers go back as a plain list to ConfirmarIntegracaoCargasAgrupadas.
constexpr ElementDecl kE_CargaAgrupadaAguardandoIntegracao2[] = {
    {"CargasFilhas", "ArrayOfCargaFilhaAguardandoIntegracao", fON, "CargaFilhaAguardandoIntegracao"},
    {"ProtocoloCarga", "xs:int", fO},
};
// Wraps a single number in a structure, while AgrupamentoCarga2 lists its members as bare int
// items. The same information therefore needs two different readers.
constexpr ElementDecl kE_CargaFilhaAguardandoIntegracao2[] = {
    {"ProtocoloCarga", "xs:int", fO},
};
// Details of one load's cancellation, returned by the two ConsultarDetalhesCancelamento
// operations. SituacaoCancelamento is a RetornoSolicitacaoCancelamento value and the date is text.
// The list for carriers uses CargaCancelamento3, which has a real date and numeric protocols.
constexpr ElementDecl kE_CargaCancelamento2[] = {
    {"DataCancelamento", "xs:string", fON},
    {"MotivoCancelamento", "xs:string", fON},
    {"MotivoRejeicaoCancelamento", "xs:string", fON},
    {"SituacaoCancelamento", "RetornoSolicitacaoCancelamento", fO},
    {"UsuarioERP", "xs:string", fON},
    {"UsuarioDevaduvazevir", "xs:string", fON},
};
// Conhecimentos goes through ArrayOfCTe2 and so carries CTe3 items, not CTe2: the number belongs
// to the list's registered name. ValorFrete is a decimal total here, whereas in orders and
// documents that name stands for a FreteValor2 structure.
constexpr ElementDecl kE_CargaDocumentos2[] = {
    {"Conhecimentos", "ArrayOfCTe2", fON, "CTe"},
    {"PesoBruto", "xs:decimal", fO},
    {"PesoLiquido", "xs:decimal", fO},
    {"ProtocoloCarga", "xs:int", fO},
    {"ValorFrete", "xs:decimal", fO},
    {"ValorFreteAPagar", "xs:decimal", fO},
    {"ValorFreteVazorovizi", "xs:decimal", fO},
    {"ValorFreteLiquido", "xs:decimal", fO},
    {"ValorICMS", "xs:decimal", fO},
};
// Asks for a freight estimate of an existing load. ProtocoloTipoOperacao is text although it is
// called a protocol, while ProtocoloCarga beside it is a number.
constexpr ElementDecl kE_CargaPreCalculoFrete2[] = {
    {"DadosPedidos", "ArrayOfCargaPreCalculoFreteDadosPedido", fON, "CargaPreCalculoFreteDadosPedido"},
    {"ProtocoloCarga", "xs:int", fO},
    {"ProtocoloTipoOperacao", "xs:string", fON},
};
// The weight counted for one order in the estimate. Weights sit per order, so a load with orders
// of 300 and 200 has two entries and no total field to keep in step.
constexpr ElementDecl kE_CargaPreCalculoFreteDadosPedido2[] = {
    {"PesoCargaPedido", "xs:decimal", fO},
    {"ProtocoloPedido", "xs:int", fO},
};
// The travelled path comes as one encoded text, and the duration as whole minutes, so an hour and
// a half is 90 and seconds cannot be expressed. The table does not name the encoding of the path.
constexpr ElementDecl kE_CargaRotaFrete2[] = {
    {"Polilinha", "xs:string", fON},
    {"ProtocoloCarga", "xs:int", fO},
    {"TempoViagemMinutos", "xs:int", fO},
    {"TipoUltimoPontoRoteirizacao", "TipoUltimoPontoRoteirizacao", fON},
};
// Two numbered trailer fields, a tractor in Veiculo and a list of drivers. Veiculo2 has its own
// Reboques list as well, so trailers can be expressed in two places, and the sender should not
// leave the two contradicting each other.
constexpr ElementDecl kE_DadosTransporte2[] = {
    {"Motoristas", "ArrayOfMotorista2", fON, "Motorista"},
    {"NumeroCarga", "xs:string", fON},
    {"ProtocoloCarga", "xs:int", fO},
    {"Reboque1", "Veiculo2", fON},
    {"Reboque2", "Veiculo2", fON},
    {"Transportador", "Empresa3", fON},
    {"Veiculo", "Veiculo2", fON},
};
// Changes just the two dates of one order, both as text, without sending the whole order again.
// Since each date may be absent or nil, a caller that wants to change a single date should know
// which form the service takes as "leave as it is".
constexpr ElementDecl kE_AjusteDatasPedido2[] = {
    {"DataPrevisaoEntrega", "xs:string", fON},
    {"DataValidade", "xs:string", fON},
    {"ProtocoloPedido", "xs:int", fO},
};
// Names the load by ProtocoloCarga although AtualizarRolagemCarga also takes a separate protocolo
// parameter, so the caller has to keep the two in agreement. The seals are called Lacre1 to Lacre3
// here and NumeroLacre1 to NumeroLacre3 in the order structures.
constexpr ElementDecl kE_CargaAtualizacaoRolagem2[] = {
    {"Container", "Container2", fON},
    {"Lacre1", "xs:string", fON},
    {"Lacre2", "xs:string", fON},
    {"Lacre3", "xs:string", fON},
    {"NumeroCarga", "xs:string", fON},
    {"PortoDestino", "Porto2", fON},
    {"PortoOrigem", "Porto2", fON},
    {"ProtocoloCarga", "xs:int", fO},
    {"TerminalPortoDestino", "TerminalPorto2", fON},
    {"TerminalPortoOrigem", "TerminalPorto2", fON},
    {"Transbordo", "ArrayOfTransbordo", fON, "Transbordo"},
    {"Viagem", "Viagem2", fON},
};
// Refers to the container by integration code alone and has no load number, so this message by
// itself does not say which load is involved.
constexpr ElementDecl kE_EmbarqueContainer2[] = {
    {"CodigoIntegracaoContainer", "xs:string", fON},
    {"DataEmbarque", "xs:string", fON},
    {"Descricao", "xs:string", fON},
};
// Links a postal label and its PLP to an order through the order's textual number, not its
// protocol. AtualizarPLPeObejtoPostalCorreios takes a list of these, so many orders can be updated
// in one call.
constexpr ElementDecl kE_PostagemCorreios2[] = {
    {"NumeroEtiqueta", "xs:string", fON},
    {"NumeroPedidoVazorovizi", "xs:string", fON},
    {"PLP", "xs:string", fON},
};
// ValorTotalValePedagio is sent separately from the Valor of each toll plaza, and the schema does
// not make them add up: plazas of 10.50 and 8.00 should come with a total of 18.50, but that is
// for the sender to see to. The same type is input of IntegrarValePedagioCarga and item of the
// page from BuscarDetalhesValePedagio.
constexpr ElementDecl kE_ValePedagio2[] = {
    {"CompraComEixosSuspensos", "xs:boolean", fO},
    {"NumeroValePedagio", "xs:string", fON},
    {"Observacao", "xs:string", fON},
    {"PracasValePedagio", "ArrayOfPracaValePedagio", fON, "PracaValePedagio"},
    {"ProtocoloCarga", "xs:int", fO},
    {"QuantidadeEixos", "xs:int", fO},
    {"TipoIntegradora", "TipoIntegracao", fO},
    {"ValorTotalValePedagio", "xs:decimal", fO},
};
// One toll plaza with its own price. Codes for the plaza and for its operator are numbers and may
// be missing, in which case only the names identify it.
constexpr ElementDecl kE_PracaValePedagio2[] = {
    {"CodigoPraca", "xs:int", fO},
    {"ConcessionariaCodigo", "xs:int", fO},
    {"ConcessionariaNome", "xs:string", fON},
    {"NomePraca", "xs:string", fON},
    {"NomeRodovia", "xs:string", fON},
    {"Valor", "xs:decimal", fO},
};
// Rows here follow the flow of the message, not the alphabet, and none is optional. Strings and
// structures must be present but may be nil; numbers must carry a value. Keep the order as it is:
// sorting this table like its neighbours would change the sequence of elements in the XML.
constexpr ElementDecl kE_Booking2[] = {
    {"ProtocolReferenceIntegration", "xs:string", fN},
    {"ClientReference", "xs:string", fN},
    {"Reference", "xs:string", fN},
    {"ModeOfTransport", "xs:int", fNone},
    {"TypeOfTransport", "xs:int", fNone},
    {"Status", "BookingStatus2", fN},
    {"Portage", "BookingPortage2", fN},
    {"Container", "BookingContainer2", fN},
};
// Sea and air have separate status structures, and both elements must be present. A shipment by
// sea therefore sends StatusAir as nil instead of leaving it out.
constexpr ElementDecl kE_BookingStatus2[] = {
    {"ShipmentStatus", "xs:int", fNone},
    {"StatusMaritme", "BookingStatusMaritme2", fN},
    {"StatusAir", "BookingStatusAir2", fN},
};
// UTCTimeDifference is a text beside the date, so the moment is complete only when both are read.
// Converting StatusDateTime alone can be hours off: 10:00 with a difference of -3 is 13:00 in UTC.
constexpr ElementDecl kE_BookingStatusMaritme2[] = {
    {"StatusCode", "xs:string", fN},
    {"StatusDateTime", "xs:dateTime", fNone},
    {"UTCTimeDifference", "xs:string", fN},
    {"StatusLocation", "xs:string", fN},
    {"StatusRemarks", "xs:string", fN},
};
// Matches the maritime status except that it has no StatusRemarks. Code shared between the two
// must not expect that last element here.
constexpr ElementDecl kE_BookingStatusAir2[] = {
    {"StatusCode", "xs:string", fN},
    {"StatusDateTime", "xs:dateTime", fNone},
    {"UTCTimeDifference", "xs:string", fN},
    {"StatusLocation", "xs:string", fN},
};
// Three blocks, each of which has to be present but may be nil. Code that walks into Freight or
// CargoDetails should test for nil first.
constexpr ElementDecl kE_BookingPortage2[] = {
    {"Freight", "BookingPortageFreight2", fN},
    {"RoutingInformation", "BookingPortageRoutingInformation2", fN},
    {"CargoDetails", "BookingPortageCargoDetails2", fN},
};
// Each date in this table is required and not nillable. An event that has not happened yet
// therefore still needs some value, and a reader should be ready for a filler date such as the
// .NET default 0001-01-01. BookingNumber is a number here, while the Portuguese structures hold
// NumeroBooking as text.
constexpr ElementDecl kE_BookingPortageFreight2[] = {
    {"BookingDate", "xs:dateTime", fNone},
    {"BookingNumber", "xs:int", fNone},
    {"Despachante", "xs:string", fN},
    {"PortOfLoading", "xs:string", fN},
    {"PortOfLoadingETS", "xs:dateTime", fNone},
    {"PortOfDischargeETA", "xs:dateTime", fNone},
    {"RevisionOfDeparture", "xs:dateTime", fNone},
    {"Departure", "xs:dateTime", fNone},
    {"RevisionArrival", "xs:dateTime", fNone},
    {"FinalArrival", "xs:dateTime", fNone},
    {"GateOutDestination", "xs:dateTime", fNone},
    {"ShippingLineSCACCode", "xs:string", fN},
    {"OceanBLNo", "xs:string", fN},
    {"VoyageNo", "xs:string", fN},
    {"VesselName", "xs:string", fN},
    {"ShipmentMovement", "xs:int", fNone},
    {"CargoDeadline", "xs:dateTime", fNone},
    {"DraftDeadline", "xs:dateTime", fNone},
};
// The same names change type against kE_BookingPortageFreight2: PortOfLoading is a date here and a
// place there, VoyageNo a number here and a text there. Places are in PortOfoadingLocation and
// PortOfDischargLocation, spelled exactly so on the wire. It is a single structure, so one route
// leg fits, not a list.
constexpr ElementDecl kE_BookingPortageRoutingInformation2[] = {
    {"RoutingCode", "xs:int", fNone},
    {"VoyageNo", "xs:int", fNone},
    {"VesselName", "xs:string", fN},
    {"PortOfoadingLocation", "xs:string", fN},
    {"PortOfLoading", "xs:dateTime", fNone},
    {"PortOfDischargLocation", "xs:string", fN},
    {"PortOfDischarge", "xs:dateTime", fNone},
};
// One required number inside its own structure. A package count of zero has to be sent as 0, since
// the element can be neither omitted nor nil.
constexpr ElementDecl kE_BookingPortageCargoDetails2[] = {
    {"TotalNumberOfPackages", "xs:int", fNone},
};
// Holds one ContainerDetails element, not a list, so a booking message describes at most one
// container.
constexpr ElementDecl kE_BookingContainer2[] = {
    {"ContainerDetails", "BookingContainerDetails2", fN},
};
// Gate dates are required while the texts may be nil. As in the freight block, a container still
// on its way has to carry some date in EmptyGateInDestination.
constexpr ElementDecl kE_BookingContainerDetails2[] = {
    {"EmptyGate", "xs:dateTime", fNone},
    {"TerminalName", "xs:string", fN},
    {"ContainerAtCY", "xs:dateTime", fNone},
    {"ContainerNumber", "xs:string", fN},
    {"SealNumber", "xs:string", fN},
    {"EmptyGateInDestination", "xs:dateTime", fNone},
};
// Looks like the result envelopes but is an input: CallbackIntegracaoBooking receives it. In place
// of DataRetorno and Objeto it has ProtocoloReferencia, a text that links the answer to the
// earlier booking. Status says whether that booking succeeded, not whether the callback did.
constexpr ElementDecl kE_RetornoBooking2[] = {
    {"CodigoMensagem", "xs:int", fO},
    {"Mensagem", "xs:string", fON},
    {"ProtocoloReferencia", "xs:string", fON},
    {"Status", "xs:boolean", fO},
};
// Two views of one trip: Pedidos says what is carried, Roteirizacao in which sequence stops are
// made. They refer to orders and recipients separately, and no declared key joins them. TipoViagem
// is free text, not an enumeration.
constexpr ElementDecl kE_Agrupador2[] = {
    {"CodigoAgrupador", "xs:string", fON},
    {"DataPrevisaoInicioViagem", "xs:string", fON},
    {"Pedidos", "ArrayOfPedidoAgrupamento", fON, "PedidoAgrupamento"},
    {"Roteirizacao", "ArrayOfRoteirizacao", fON, "Roteirizacao"},
    {"TipoViagem", "xs:string", fON},
    {"Transportadora", "Empresa3", fON},
    {"Veiculo", "Veiculo2", fON},
};
// The list element is called NotasFiscal here, without the e found in other structures, and holds
// NotaFiscal2 items. IDIntegracao is a number, so a textual identifier does not fit.
constexpr ElementDecl kE_PedidoAgrupamento2[] = {
    {"DataCarregamento", "xs:string", fON},
    {"DataPrevisaoEntrega", "xs:string", fON},
    {"Expedidor", "Pessoa2", fON},
    {"IDIntegracao", "xs:int", fO},
    {"NotasFiscal", "ArrayOfNotaFiscal", fON, "NotaFiscal"},
    {"NumeroCarga", "xs:string", fON},
    {"NumeroPedido", "xs:string", fON},
    {"PedidoDeEncaixe", "xs:boolean", fO},
    {"Recebedor", "Pessoa2", fON},
    {"Reentrega", "xs:boolean", fO},
};
// One stop of the route. Sequencia gives its place explicitly, so the order should be taken from
// it and not from the position in the list. Unloading time is in whole minutes: a stay of an hour
// and a quarter is 75.
constexpr ElementDecl kE_Roteirizacao2[] = {
    {"DataInicioDescarregamento", "xs:string", fON},
    {"DataPrevisaoChegada", "xs:string", fON},
    {"Destinatario", "Pessoa2", fON},
    {"IdEntrega", "xs:string", fON},
    {"JanelaDeRecebimento", "xs:string", fON},
    {"Sequencia", "xs:int", fO},
    {"TempoDescarregamentoMinutos", "xs:int", fO},
};
// Pedido is a list in spite of its singular name, and its items are Pedido3. Drivers and vehicle
// are the short versions Motorista5 and Veiculo3, and the branch is Filial2, so helpers written
// for CargaIntegracao2 do not fit here even where the field names agree. Lacres is an open list of
// texts and not three numbered fields.
constexpr ElementDecl kE_DocumentoTransporte2[] = {
    {"DataCriacaoCarga", "xs:string", fON},
    {"DataInicioCarregamento", "xs:string", fON},
    {"DataTerminoCarregamento", "xs:string", fON},
    {"DocumentoGlobalizado", "xs:boolean", fO},
    {"ExternalID1", "xs:string", fON},
    {"ExternalID2", "xs:string", fON},
    {"Filial", "Filial2", fON},
    {"InformacoesAdicionais", "InformacoesAdicionais2", fON},
    {"Lacres", "ArrayOfstring", fON, "string"},
    {"Motoristas", "ArrayOfMotorista3", fON, "Motorista"},
    {"NumeroCarga", "xs:string", fON},
    {"Pedido", "ArrayOfPedido2", fON, "Pedido"},
    {"TipoCargaVazorovizi", "TipoCargaVazorovizi2", fON},
    {"TipoDT", "TipoDT2", fON},
    {"TipoOperacao", "TipoOperacao2", fON},
    {"TransportadoraEmitente", "Empresa3", fON},
    {"UnidadeNegocio", "UnidadeNegocio2", fON},
    {"Veiculo", "Veiculo3", fON},
};
// Just enough to recognise a driver. It is reached through ArrayOfMotorista3, and both show the
// plain names Motorista and ArrayOfMotorista in the XML.
constexpr ElementDecl kE_Motorista5[] = {
    {"CPF", "xs:string", fON},
    {"Nome", "xs:string", fON},
};
// Plate and trailers only. Reboques leads back to this same type through ArrayOfVeiculo2, so
// trailers nest as in Veiculo2 and code that reads them has to recurse.
constexpr ElementDecl kE_Veiculo3[] = {
    {"Placa", "xs:string", fON},
    {"Reboques", "ArrayOfVeiculo2", fON, "Veiculo"},
};
// The protocol is text here, while Pedido2 and CargaIntegracao2 have it as a number. A conversion
// has to deal with text that is not numeric.
constexpr ElementDecl kE_Pedido3[] = {
    {"ProtocoloPedido", "xs:string", fON},
    {"Stage", "ArrayOfStage", fON, "Stage"},
    {"TipoPercurso", "TipoPercurso2", fON},
};
// Expedidor and Recebedor are Cliente2, not the Pessoa2 used by most orders. TipoPercurso is an
// enumeration value of type Vazio, though Pedido3, one level up, uses the same element name for a
// structure. NaoPossuiValePedagio is phrased in the negative: false means that there is a toll
// voucher.
constexpr ElementDecl kE_Stage2[] = {
    {"Agrupamento", "xs:string", fON},
    {"CanalEntrega", "CanalEntrega2", fON},
    {"CanalVenda", "CanalVenda2", fON},
    {"Distancia", "xs:decimal", fO},
    {"Expedidor", "Cliente2", fON},
    {"ModeloVeicular", "ModeloVeicular2", fON},
    {"NaoPossuiValePedagio", "xs:boolean", fO},
    {"NumeroStage", "xs:string", fON},
    {"NumeroVeiculo", "xs:int", fO},
    {"OrdemEntrega", "xs:int", fO},
    {"Recebedor", "Cliente2", fON},
    {"RelevanciaCusto", "xs:boolean", fO},
    {"TipoModal", "TipoModal", fO},
    {"TipoPercurso", "Vazio", fO},
};
// Input of GerarEncaixeRetira. It has one driver and full vehicle and carrier structures, but its
// orders are the short Pedido5, with ids and products only. It shares nothing but the XML name
// with Carregamento2.
constexpr ElementDecl kE_Carregamento3[] = {
    {"DataHoraEncaixe", "xs:string", fON},
    {"Filial", "Filial3", fON},
    {"ModeloVeicular", "ModeloVeicular2", fON},
    {"Motorista", "Motorista3", fON},
    {"Pedidos", "ArrayOfPedido3", fON, "Pedido"},
    {"TipoCarga", "TipoCargaVazorovizi2", fON},
    {"TipoOperacao", "TipoOperacao2", fON},
    {"Transportador", "Empresa3", fON},
    {"Veiculo", "Veiculo2", fON},
};
// CodigoIntegracao is a number here, whereas it is text almost everywhere else. Products come
// through ArrayOfProduto2, whose items are Produto3.
constexpr ElementDecl kE_Pedido5[] = {
    {"CodigoIntegracao", "xs:int", fO},
    {"IdLote", "xs:int", fO},
    {"IdProposta", "xs:int", fO},
    {"Produtos", "ArrayOfProduto2", fON, "Produto"},
};
// Quantity and weight are both decimals, so part quantities are allowed. The declaration names no
// unit for either.
constexpr ElementDecl kE_Produto3[] = {
    {"CodigoIntegracao", "xs:string", fON},
    {"Peso", "xs:decimal", fO},
    {"Quantidade", "xs:decimal", fO},
};
// Entry of the list from BuscarCargasCanceladasPorTransportador. ProtocoloCancelamento and
// ProtocoloCarga are different numbers, one for the cancellation and one for the load, and passing
// the wrong one on would point at another record.
constexpr ElementDecl kE_CargaCancelamento3[] = {
    {"DataCancelamento", "xs:dateTime", fON},
    {"MotivoCancelamento", "xs:string", fON},
    {"PossuiDocumentoCancelado", "xs:boolean", fO},
    {"ProtocoloCancelamento", "xs:int", fO},
    {"ProtocoloCarga", "xs:int", fO},
};
// Outcome of cancelling the insurance entry of a document, tied to it by ChaveCTe. Status and Tipo
// use enumerations from nsDominio_Enumeradores, while CodigoRetorno and MensagemRetorno keep the
// other party's own answer as text.
constexpr ElementDecl kE_EnvioCancelamentoAverbacaoCTe2[] = {
    {"ChaveCTe", "xs:string", fON},
    {"CodigoIntegracao", "xs:int", fO},
    {"CodigoRetorno", "xs:string", fON},
    {"DataRetorno", "xs:dateTime", fON},
    {"MensagemRetorno", "xs:string", fON},
    {"Protocolo", "xs:string", fON},
    {"Status", "StatusAverbacaoCTe", fO},
    {"Tipo", "TipoAverbacaoCTe", fO},
};
// Reports a cancellation decided elsewhere, with per-document results in CTes and AverbacaoCTes.
// The booleans are optional but not nillable, so leaving out DuplicarCarga or
// LiberarPedidosParaMontagemCarga hands the choice to the receiver; state them when they matter.
// SituacaoCargaNoCancelamento is the load's own state, Situacao the state of the cancellation.
constexpr ElementDecl kE_EnvioCancelamentoCarga2[] = {
    {"AverbacaoCTes", "ArrayOfEnvioCancelamentoAverbacaoCTe", fON, "EnvioCancelamentoAverbacaoCTe"},
    {"CTes", "ArrayOfEnvioCancelamentoCTe", fON, "EnvioCancelamentoCTe"},
    {"CancelarDocumentosEmitidosNoVazorovizi", "xs:boolean", fO},
    {"DataCancelamento", "xs:dateTime", fON},
    {"DuplicarCarga", "xs:boolean", fO},
    {"EnviouAverbacoesCTesParaCancelamento", "xs:boolean", fO},
    {"Justificativa", "Justificativa2", fON},
    {"JustificativaCancelamento", "JustificativaCancelamento2", fON},
    {"LiberarPedidosParaMontagemCarga", "xs:boolean", fO},
    {"MotivoCancelamento", "xs:string", fON},
    {"OperadorResponsavel", "xs:string", fON},
    {"ProtocoloCarga", "xs:int", fO},
    {"Situacao", "SituacaoCancelamentoCarga", fO},
    {"SituacaoCargaNoCancelamento", "SituacaoCarga", fO},
    {"Tipo", "TipoCancelamentoCarga", fO},
    {"Usuario", "xs:string", fON},
};
// Cancelado is a string, not a boolean, so the texts expected in it have to be agreed outside this
// declaration. Three dates are kept apart: annulment, cancellation and the reply from the tax
// authority.
constexpr ElementDecl kE_EnvioCancelamentoCTe2[] = {
    {"Cancelado", "xs:string", fON},
    {"ChaveCTe", "xs:string", fON},
    {"DataAnulacao", "xs:dateTime", fON},
    {"DataCancelamento", "xs:dateTime", fON},
    {"DataRetornoSefaz", "xs:dateTime", fON},
    {"MensagemRetornoSefaz", "xs:string", fON},
    {"ObservacaoCancelamento", "xs:string", fON},
    {"ProtocoloCancelamentoInutilizacao", "xs:string", fON},
    {"Status", "xs:string", fON},
};
// Field for field the same as Justificativa2, but in another namespace. That makes it a different
// type in the XML even though the contents look equal.
constexpr ElementDecl kE_JustificativaCancelamento2[] = {
    {"Codigo", "xs:int", fO},
    {"CodigoIntegradao", "xs:string", fON},
    {"Descricao", "xs:string", fON},
};
// Compact view of a load with its documents below each order. Situacao is text here, where
// CargaSituacao2 uses the SituacaoCarga enumeration, so the two cannot be compared without a
// mapping.
constexpr ElementDecl kE_Carga3[] = {
    {"NumeroCarga", "xs:string", fON},
    {"Pedidos", "ArrayOfPedido4", fON, "Pedido"},
    {"Protocolo", "xs:int", fO},
    {"Situacao", "xs:string", fON},
};
// Result for one document. CodigoMensagem is text in this table, but a number in the result
// envelopes. Status is text as well, not the boolean that the envelopes carry.
constexpr ElementDecl kE_Documento2[] = {
    {"ChaveCTe", "xs:string", fON},
    {"CodigoMensagem", "xs:string", fON},
    {"Mensagem", "xs:string", fON},
    {"Status", "xs:string", fON},
};
// CTe and NFSe are two lists of the same Documento2 items. An entry does not say which kind it is,
// so the distinction is lost if the lists are merged before use.
constexpr ElementDecl kE_Pedido7[] = {
    {"CTe", "ArrayOfDocumento", fON, "Documento"},
    {"NFSe", "ArrayOfDocumento", fON, "Documento"},
    {"NumeroPedidoVazorovizi", "xs:string", fON},
    {"Protocolo", "xs:int", fO},
};
// Date and time are two separate strings. They must be joined before comparing or sorting stages,
// and neither format is fixed by the schema.
constexpr ElementDecl kE_AtualizacaoStatusEtapa2[] = {
    {"Data", "xs:string", fON},
    {"Hora", "xs:string", fON},
    {"Status", "xs:string", fON},
};
// One order together with the data of its load. AdicionarCarga, AtualizarCarga, AdicionarPedido
// and AtualizarPedido take it, and BuscarCarga returns a list of it. Almost nothing is enforced by
// the schema, so a forgotten field passes silently. Names that mislead: ValorFrete is a structure,
// ValorFreteCalculado a boolean, and TipoServico and TipoSeguro are texts although enumerations
// with those names exist. Seals can be given in Lacres or in NumeroLacre1 to 3. ProtocoloCotacao
// is xs:long, other protocols are xs:int.
constexpr ElementDecl kE_CargaIntegracao2[] = {
    {"AcondicionamentoCarga", "AcondicionamentoCarga", fON},
    {"Adicional1", "xs:string", fON},
    {"Adicional2", "xs:string", fON},
    {"Adicional3", "xs:string", fON},
    {"Adicional4", "xs:string", fON},
    {"Adicional5", "xs:string", fON},
    {"Adicional6", "xs:string", fON},
    {"Adicional7", "xs:string", fON},
    {"AntecipacaoICMS", "xs:boolean", fO},
    {"Averbacao", "Averbacao2", fON},
    {"BlocosCarregamento", "ArrayOfBlocoCarregamento", fON, "BlocoCarregamento"},
    {"CFOP", "xs:int", fO},
    {"CNPJsDestinatariosNaoAutorizados", "ArrayOfstring", fON, "string"},
    {"CTes", "ArrayOfCTe", fON, "CTe"},
    {"CanalEntrega", "CanalEntrega2", fON},
    {"CanalVenda", "CanalVenda2", fON},
    {"CargaDePreCarga", "xs:boolean", fO},
    {"CargaPaletizada", "xs:boolean", fO},
    {"CargaRefrigeradaPrecisaEnergia", "xs:boolean", fO},
    {"CentroCusto", "CentroCusto2", fON},
    {"ChavesCTes", "ArrayOfstring", fON, "string"},
    {"ClienteAdicional", "Pessoa2", fON},
    {"ClienteDonoContainer", "Pessoa2", fON},
    {"ClientePropostaComercial", "Pessoa2", fON},
    {"ClusterRota", "xs:string", fON},
    {"CodigoAgrupamento", "xs:string", fON},
    {"CodigoAgrupamentoCarregamento", "xs:string", fON},
    {"CodigoBooking", "xs:int", fO},
    {"CodigoIntegracaoRota", "xs:string", fON},
    {"CodigoOrdemServico", "xs:int", fO},
    {"CodigoPedidoCliente", "xs:string", fON},
    {"Companhia", "xs:string", fON},
    {"CondicaoExpedicao", "xs:string", fON},
    {"Container", "Container2", fON},
    {"ContainerADefinir", "xs:boolean", fO},
    {"ContemCargaPerigosa", "xs:boolean", fO},
    {"ContemCargaRefrigerada", "xs:boolean", fO},
    {"CubagemTotal", "xs:decimal", fO},
    {"DadosTransporteMaritimo", "DadosTransporteMaritimo2", fON},
    {"DataAgendamento", "xs:string", fON},
    {"DataAnulacaoCarga", "xs:string", fON},
    {"DataCancelamentoCarga", "xs:string", fON},
    {"DataColeta", "xs:string", fON},
    {"DataCriacaoCarga", "xs:string", fON},
    {"DataCriacaoRemessa", "xs:string", fON},
    {"DataCriacaoVenda", "xs:string", fON},
    {"DataEstufagem", "xs:string", fON},
    {"DataFinalAcerto", "xs:string", fON},
    {"DataFinalCarregamento", "xs:string", fON},
    {"DataInclusaoBooking", "xs:string", fON},
    {"DataInclusaoPCP", "xs:string", fON},
    {"DataInicialAcerto", "xs:string", fON},
    {"DataInicioCarregamento", "xs:string", fON},
    {"DataInicioViagem", "xs:string", fON},
    {"DataPrevisaoChegadaDestinatario", "xs:string", fON},
    {"DataPrevisaoEntrega", "xs:string", fON},
    {"DataPrevisaoInicioViagem", "xs:string", fON},
    {"DataSeparacaoMercadoria", "xs:string", fON},
    {"DataTerminoCarregamento", "xs:string", fON},
    {"DataUltimaLiberacao", "xs:string", fON},
    {"DataValidade", "xs:string", fON},
    {"DeliveryTerm", "xs:string", fON},
    {"Deposito", "Deposito2", fON},
    {"DescricaoCarrierNavioViagem", "xs:string", fON},
    {"DescricaoRota", "xs:string", fON},
    {"DescricaoTipoPropostaFeeder", "xs:string", fON},
    {"Despachante", "Despachante2", fON},
    {"Destinatario", "Pessoa2", fON},
    {"Destino", "Endereco2", fON},
    {"DetalheEntrega", "TipoDetalhe2", fON},
    {"DiasItinerario", "xs:int", fO},
    {"DiasRestricaoEntrega", "ArrayOfDiaSemana", fON, "DiaSemana"},
    {"DiasUteisPrazoTransportador", "xs:int", fO},
    {"Distancia", "xs:decimal", fO},
    {"Distribuicoes", "ArrayOfDistribuicao", fON, "Distribuicao"},
    {"Doca", "Doca2", fON},
    {"ETA", "xs:string", fON},
    {"ETS", "xs:string", fON},
    {"Vazorovizi", "Pessoa2", fON},
    {"Embarque", "xs:string", fON},
    {"EmpresaResponsavel", "EmpresaResponsavel2", fON},
    {"EntregaAgendada", "xs:boolean", fO},
    {"Especie", "Especie2", fON},
    {"ExecaoCab", "xs:boolean", fON},
    {"Expedidor", "Pessoa2", fON},
    {"FaixaTemperatura", "FaixaTemperatura2", fON},
    {"FecharCargaAutomaticamente", "xs:boolean", fO},
    {"Filial", "Filial3", fON},
    {"FilialVenda", "Filial3", fON},
    {"FormaAverbacaoCTE", "FormaAverbacaoCTE", fON},
    {"FreeDeten", "xs:int", fO},
    {"FreteNegociado", "FreteNegociado2", fON},
    {"FreteRota", "FreteRota2", fON},
    {"Fronteira", "Fronteira2", fON},
    {"FuncionarioGerente", "Funcionario2", fON},
    {"FuncionarioSupervisor", "Funcionario2", fON},
    {"FuncionarioVendedor", "Funcionario2", fON},
    {"GrupoFreteMaterial", "xs:string", fON},
    {"HoraPrevisaoEntrega", "xs:string", fON},
    {"HorarioEntrega", "TipoDetalhe2", fON},
    {"IDLoteTrizy", "xs:int", fO},
    {"IDPropostaTrizy", "xs:int", fO},
    {"IMOClasse", "xs:string", fON},
    {"IMOSequencia", "xs:string", fON},
    {"IMOUnidade", "xs:string", fON},
    {"IdAutorizacao", "xs:string", fON},
    {"IdentificacaoAdicional", "xs:string", fON},
    {"ImpressoraNumero", "xs:string", fON},
    {"InLand", "InLand2", fON},
    {"IndicadorPOF", "xs:string", fON},
    {"IndicativoColetaEntrega", "IndicativoColetaEntrega", fO},
    {"KMAsfaltoAteDestino", "xs:decimal", fO},
    {"KMChaoAteDestino", "xs:decimal", fO},
    {"Lacres", "ArrayOfstring", fON, "string"},
    {"MasterBL", "xs:string", fON},
    {"ModeloVeicular", "ModeloVeicular2", fON},
    {"Motoristas", "ArrayOfMotorista2", fON, "Motorista"},
    {"NaoAtualizarDadosDoPedido", "xs:boolean", fO},
    {"NaoGlobalizarPedido", "xs:boolean", fO},
    {"Navio", "xs:string", fON},
    {"NavioViagem", "NavioViagem2", fON},
    {"NecessarioAjudante", "xs:boolean", fO},
    {"NecessitaAverbacao", "xs:boolean", fO},
    {"NotasFiscais", "ArrayOfNotaFiscal", fON, "NotaFiscal"},
    {"NumeroAcerto", "xs:int", fO},
    {"NumeroAutorizacaoColetaEntrega", "xs:string", fON},
    {"NumeroBL", "xs:string", fON},
    {"NumeroBooking", "xs:string", fON},
    {"NumeroCE", "xs:string", fON},
    {"NumeroCIOT", "xs:string", fON},
    {"NumeroCarga", "xs:string", fON},
    {"NumeroCombis", "xs:decimal", fO},
    {"NumeroCombisPagas", "xs:decimal", fO},
    {"NumeroControlePedido", "xs:string", fON},
    {"NumeroDIEmbarque", "xs:string", fON},
    {"NumeroEXP", "xs:string", fON},
    {"NumeroEntregasFinais", "xs:int", fO},
    {"NumeroLacre1", "xs:string", fON},
    {"NumeroLacre2", "xs:string", fON},
    {"NumeroLacre3", "xs:string", fON},
    {"NumeroOSMae", "xs:string", fON},
    {"NumeroOrdem", "xs:string", fON},
    {"NumeroOrdemServico", "xs:string", fON},
    {"NumeroPager", "xs:string", fON},
    {"NumeroPaletes", "xs:int", fO},
    {"NumeroPaletesFracionado", "xs:decimal", fO},
    {"NumeroPaletesPagos", "xs:decimal", fO},
    {"NumeroPedidoCliente", "xs:string", fON},
    {"NumeroPedidoDevolucao", "xs:string", fON},
    {"NumeroPedidoVazorovizi", "xs:string", fON},
    {"NumeroPedidoICT", "xs:string", fON},
    {"NumeroPedidoProvisorio", "xs:string", fON},
    {"NumeroPedidoTrocaNota", "xs:string", fON},
    {"NumeroPreCarga", "xs:string", fON},
    {"NumeroRastreioCorreios", "xs:string", fON},
    {"NumeroSemiPaletes", "xs:decimal", fO},
    {"NumeroSemiPaletesPagos", "xs:decimal", fO},
    {"Observacao", "xs:string", fON},
    {"ObservacaoCTe", "xs:string", fON},
    {"ObservacaoInterna", "xs:string", fON},
    {"ObservacaoLocalEntrega", "xs:string", fON},
    {"ObservacaoProposta", "xs:string", fON},
    {"ObservacaoTransportador", "xs:string", fON},
    {"Onda", "xs:string", fON},
    {"OperadorCargaCPF", "xs:string", fON},
    {"OperadorCargaEmail", "xs:string", fON},
    {"OperadorCargaNome", "xs:string", fON},
    {"Ordem", "xs:string", fON},
    {"OrdemColeta", "xs:int", fO},
    {"OrdemColetaProgramada", "xs:int", fO},
    {"OrdemEntrega", "xs:int", fO},
    {"Origem", "Endereco2", fON},
    {"PagamentoMaritimo", "PagamentoMaritimo", fON},
    {"ParametroIdentificacaoCliente", "xs:string", fON},
    {"PedidoDeDevolucao", "xs:boolean", fO},
    {"PedidoDeSVMTerceiro", "xs:boolean", fO},
    {"PedidoPallet", "xs:boolean", fO},
    {"PedidoTrocaNota", "xs:boolean", fO},
    {"PercentualADValorem", "xs:decimal", fO},
    {"PeriodoEntrega", "TipoDetalhe2", fON},
    {"PermiteQuebraPedidoMultiplosCarregamentos", "xs:boolean", fO},
    {"PesoBruto", "xs:decimal", fO},
    {"PesoLiquido", "xs:decimal", fO},
    {"PesoTotalPaletes", "xs:decimal", fO},
    {"PontoPartida", "Pessoa2", fON},
    {"PortoChegada", "xs:string", fON},
    {"PortoDestino", "Porto2", fON},
    {"PortoOrigem", "Porto2", fON},
    {"PortoSaida", "xs:string", fON},
    {"PortoViagemDestino", "PortoViagem2", fON},
    {"PortoViagemOrigem", "PortoViagem2", fON},
    {"PossuiGenset", "xs:boolean", fO},
    {"PossuiPendenciaRoteirizacao", "xs:boolean", fO},
    {"PrevisaoEntregaTransportador", "xs:string", fON},
    {"ProcessamentoEspecial", "TipoDetalhe2", fON},
    {"ProdutoPredominante", "Produto2", fON},
    {"ProdutoVolumoso", "xs:boolean", fO},
    {"Produtos", "ArrayOfProduto", fON, "Produto"},
    {"PropostaComercial", "PropostaComercial2", fON},
    {"ProtocoloCarga", "xs:int", fO},
    {"ProtocoloCotacao", "xs:long", fO},
    {"ProtocoloPedido", "xs:int", fO},
    {"ProvedorOS", "Pessoa2", fON},
    {"QuantidadeConhecimentosTaxaDocumentacao", "xs:int", fO},
    {"QuantidadeContainerBooking", "xs:int", fO},
    {"QuantidadeTipoContainerReserva", "xs:int", fO},
    {"QuantidadeVolumes", "xs:int", fO},
    {"RealizarCobrancaTaxaDocumentacao", "xs:boolean", fO},
    {"Recebedor", "Pessoa2", fON},
    {"RefEXPTransferencia", "xs:string", fON},
    {"RegiaoDestino", "Regiao2", fON},
    {"Remetente", "Pessoa2", fON},
    {"Reserva", "xs:string", fON},
    {"RestricaoEntrega", "xs:string", fON},
    {"Resumo", "xs:string", fON},
    {"RotaVazorovizi", "xs:string", fON},
    {"SenhaAgendamentoEntrega", "xs:string", fON},
    {"SituacaoCarga", "SituacaoCarga", fO},
    {"StatusEXP", "StatusEXP", fON},
    {"StatusPedidoVazorovizi", "StatusPedidoVazorovizi", fON},
    {"TaraContainer", "xs:int", fO},
    {"Temperatura", "xs:string", fON},
    {"TemperaturaObservacao", "xs:string", fON},
    {"TerminalPortoDestino", "TerminalPorto2", fON},
    {"TerminalPortoOrigem", "TerminalPorto2", fON},
    {"TipoCalculoCargaFracionada", "TipoCalculoCargaFracionada", fON},
    {"TipoCargaVazorovizi", "TipoCargaVazorovizi2", fON},
    {"TipoContainerReserva", "TipoContainer2", fON},
    {"TipoDocumentoAverbacao", "TipoDocumentoAverbacao", fON},
    {"TipoEmbarque", "xs:string", fON},
    {"TipoOperacao", "TipoOperacao2", fON},
    {"TipoPagamento", "TipoPagamento", fO},
    {"TipoPedido", "TipoPedido", fON},
    {"TipoProbe", "TipoProbe", fON},
    {"TipoPropostaFeeder", "TipoPropostaFeeder", fON},
    {"TipoRateioProdutos", "TipoRateioProdutos", fO},
    {"TipoSeguro", "xs:string", fON},
    {"TipoServico", "xs:string", fON},
    {"TipoServicoCarga", "TipoServicoCarga", fON},
    {"TipoTomador", "TipoTomador", fO},
    {"Tomador", "Pessoa2", fON},
    {"Transbordo", "ArrayOfTransbordo", fON, "Transbordo"},
    {"TransportadoraEmitente", "Empresa3", fON},
    {"UsarOutroEnderecoDestino", "xs:boolean", fO},
    {"UsarOutroEnderecoOrigem", "xs:boolean", fO},
    {"UsuarioCriacaoRemessa", "xs:string", fON},
    {"UtilizarTipoTomadorInformado", "xs:boolean", fO},
    {"ValidarNumeroContainer", "xs:boolean", fO},
    {"ValorCusteioSVM", "xs:decimal", fO},
    {"ValorCustoFrete", "xs:decimal", fO},
    {"ValorDescarga", "xs:decimal", fO},
    {"ValorFrete", "FreteValor2", fON},
    {"ValorFreteCalculado", "xs:boolean", fO},
    {"ValorFreteCobradoCliente", "xs:decimal", fO},
    {"ValorFreteFilialEmissora", "FreteValor2", fON},
    {"ValorFreteInformativo", "xs:decimal", fO},
    {"ValorPedagio", "xs:decimal", fO},
    {"ValorTaxaDocumento", "xs:decimal", fO},
    {"ValorTaxaFeeder", "xs:decimal", fO},
    {"ValorTotalPaletes", "xs:decimal", fO},
    {"ValorTotalPedido", "xs:decimal", fO},
    {"Veiculo", "Veiculo2", fON},
    {"VeiculoDaNota", "Veiculo2", fON},
    {"Vendedor", "xs:string", fON},
    {"ViaTransporte", "ViaTransporte2", fON},
    {"Viagem", "Viagem2", fON},
    {"ViagemJaFoiFinalizada", "xs:boolean", fO},
    {"ViagemLongoCurso", "Viagem2", fON},
    {"ZonaTransporte", "TipoDetalhe2", fON},
};
// All dates and even Halal are text, and so is MetragemCarga, so this block checks nothing by
// itself. Only FretePrepaid is an enumeration, and it cannot be nil. NumeroBL and other sea data
// also have fields in the surrounding CargaIntegracao2; both places can be filled and may
// disagree.
constexpr ElementDecl kE_DadosTransporteMaritimo2[] = {
    {"CodigoContratoFOB", "xs:string", fON},
    {"CodigoIdentificacaoCarga", "xs:string", fON},
    {"CodigoNCM", "xs:string", fON},
    {"CodigoPortoCarregamentoTransbordo", "xs:string", fON},
    {"CodigoPortoDestinoTransbordo", "xs:string", fON},
    {"CodigoRota", "xs:string", fON},
    {"CodigoViagem", "xs:string", fON},
    {"DataBooking", "xs:string", fON},
    {"DataDepositoContainer", "xs:string", fON},
    {"DataETADestino", "xs:string", fON},
    {"DataETADestinoFinal", "xs:string", fON},
    {"DataETASegundaOrigem", "xs:string", fON},
    {"DataETASegundoDestino", "xs:string", fON},
    {"DataETATransbordo", "xs:string", fON},
    {"DataETSTransbordo", "xs:string", fON},
    {"DataRetiradaContainerDestino", "xs:string", fON},
    {"DescricaoIdentificacaoCarga", "xs:string", fON},
    {"DescricaoPortoCarregamentoTransbordo", "xs:string", fON},
    {"DescricaoPortoDestinoTransbordo", "xs:string", fON},
    {"FretePrepaid", "FretePrepaid", fO},
    {"Halal", "xs:string", fON},
    {"Incoterm", "xs:string", fON},
    {"MensagemTransbordo", "xs:string", fON},
    {"MetragemCarga", "xs:string", fON},
    {"NomeNavioTransbordo", "xs:string", fON},
    {"NumeroBL", "xs:string", fON},
    {"NumeroViagem", "xs:string", fON},
    {"NumeroViagemTransbordo", "xs:string", fON},
    {"SegundaDataDeadLineCarga", "xs:string", fON},
    {"SegundaDataDeadLineDraf", "xs:string", fON},
    {"TipoEnvio", "xs:string", fON},
    {"Transbordo", "xs:string", fON},
};
// DataDeadLCarga and DataDeadLine are two different deadlines whose names are easily confused.
// Codigo is text, unlike the numeric CodigoBooking in the parent structure.
constexpr ElementDecl kE_NavioViagem2[] = {
    {"Codigo", "xs:string", fON},
    {"DataDeadLCarga", "xs:string", fON},
    {"DataDeadLine", "xs:string", fON},
    {"Nome", "xs:string", fON},
};
// A port written out as texts. CargaIntegracao2 describes ports in three ways: this type in
// PortoViagemOrigem and PortoViagemDestino, Porto2 in PortoOrigem and PortoDestino, and bare
// strings in PortoSaida and PortoChegada.
constexpr ElementDecl kE_PortoViagem2[] = {
    {"Codigo", "xs:string", fON},
    {"Descricao", "xs:string", fON},
    {"Pais", "xs:string", fON},
    {"SiglaPais", "xs:string", fON},
};
// Codigo is a text, as in the three pairs after it. These pairs use Codigo as the element name
// where most others use CodigoIntegracao, so one reader cannot serve both sets.
constexpr ElementDecl kE_InLand2[] = {
    {"Codigo", "xs:string", fON},
    {"Descricao", "xs:string", fON},
};
constexpr ElementDecl kE_ViaTransporte2[] = {
    {"Codigo", "xs:string", fON},
    {"Descricao", "xs:string", fON},
};
constexpr ElementDecl kE_Especie2[] = {
    {"Codigo", "xs:string", fON},
    {"Descricao", "xs:string", fON},
};
constexpr ElementDecl kE_Despachante2[] = {
    {"Codigo", "xs:string", fON},
    {"Descricao", "xs:string", fON},
};
// The envelope pattern repeated below: a message code and text, a date, the payload in Objeto and
// the outcome in Status. Callers should test Status before touching Objeto, which may be absent or
// nil. In the type name the final 2 is the local suffix; the text before it belongs to the XML
// name and must be kept as it is.
constexpr ElementDecl kE_RetornoOfAgrupamentoCargaYCIsJlsP2[] = {
    {"CodigoMensagem", "xs:int", fO},
    {"DataRetorno", "xs:string", fON},
    {"Mensagem", "xs:string", fON},
    {"Objeto", "AgrupamentoCarga2", fON},
    {"Status", "xs:boolean", fO},
};
// The payload is a list, so the item name is given in the fourth column. An empty list and a nil
// Objeto are different in XML, but a caller will normally treat both as nothing pending.
constexpr ElementDecl kE_RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl2[] = {
    {"CodigoMensagem", "xs:int", fO},
    {"DataRetorno", "xs:string", fON},
    {"Mensagem", "xs:string", fON},
    {"Objeto", "ArrayOfCargaAgrupadaAguardandoIntegracao", fON, "CargaAgrupadaAguardandoIntegracao"},
    {"Status", "xs:boolean", fO},
};
// The list items are CargaCancelamento3. RetornoOfCargaCancelamentoVQbIXuKl2 carries the other
// type, CargaCancelamento2, so the middle of the envelope name has to be read with care to tell
// them apart.
constexpr ElementDecl kE_RetornoOfArrayOfCargaCancelamentog6I2ue_Sm2[] = {
    {"CodigoMensagem", "xs:int", fO},
    {"DataRetorno", "xs:string", fON},
    {"Mensagem", "xs:string", fON},
    {"Objeto", "ArrayOfCargaCancelamento", fON, "CargaCancelamento"},
    {"Status", "xs:boolean", fO},
};
// Shared by BuscarCarga and BuscarCargaPorCodigosIntegracao. Each entry is one CargaIntegracao2,
// which has room for a single order, so a load with several orders can arrive as several entries
// with the same ProtocoloCarga.
constexpr ElementDecl kE_RetornoOfArrayOfCargaIntegracaoVQbIXuKl2[] = {
    {"CodigoMensagem", "xs:int", fO},
    {"DataRetorno", "xs:string", fON},
    {"Mensagem", "xs:string", fON},
    {"Objeto", "ArrayOfCargaIntegracao", fON, "CargaIntegracao"},
    {"Status", "xs:boolean", fO},
};
// Status here is the success of the query, while the state of a load is SituacaoCarga inside each
// entry. A call can succeed and still report a cancelled load.
constexpr ElementDecl kE_RetornoOfArrayOfCargaSituacaoVQbIXuKl2[] = {
    {"CodigoMensagem", "xs:int", fO},
    {"DataRetorno", "xs:string", fON},
    {"Mensagem", "xs:string", fON},
    {"Objeto", "ArrayOfCargaSituacao", fON, "CargaSituacao"},
    {"Status", "xs:boolean", fO},
};
// Answers the carrier queries and BuscarCargaPedidoDestinado with a full list and no total count.
// Unlike the paged results there is no parameter to limit its size.
constexpr ElementDecl kE_RetornoOfArrayOfCargaVQbIXuKl2[] = {
    {"CodigoMensagem", "xs:int", fO},
    {"DataRetorno", "xs:string", fON},
    {"Mensagem", "xs:string", fON},
    {"Objeto", "ArrayOfCarga", fON, "Carga"},
    {"Status", "xs:boolean", fO},
};
// The registered name ends in 52, of which only the 2 is the added suffix: the XML name ends in 5.
// Trimming both digits would break the match with the service.
constexpr ElementDecl kE_RetornoOfArrayOfDocumentacaooGuvdyq52[] = {
    {"CodigoMensagem", "xs:int", fO},
    {"DataRetorno", "xs:string", fON},
    {"Mensagem", "xs:string", fON},
    {"Objeto", "ArrayOfDocumentacao", fON, "Documentacao"},
    {"Status", "xs:boolean", fO},
};
// Every entry contains a whole EDI text, so the answer to a single call can be large, and the
// operation that returns it has no limit parameter.
constexpr ElementDecl kE_RetornoOfArrayOfEDINotfisYCIsJlsP2[] = {
    {"CodigoMensagem", "xs:int", fO},
    {"DataRetorno", "xs:string", fON},
    {"Mensagem", "xs:string", fON},
    {"Objeto", "ArrayOfEDINotfis", fON, "EDINotfis"},
    {"Status", "xs:boolean", fO},
};
// ArrayOfProtocolos2 is the list of Protocolos3, the load key. GerarEncaixeRetira returns it, so
// one request may create more than one pair of protocols.
constexpr ElementDecl kE_RetornoOfArrayOfProtocolosVQbIXuKl2[] = {
    {"CodigoMensagem", "xs:int", fO},
    {"DataRetorno", "xs:string", fON},
    {"Mensagem", "xs:string", fON},
    {"Objeto", "ArrayOfProtocolos2", fON, "Protocolos"},
    {"Status", "xs:boolean", fO},
};
// The XML name ends in 84 and the registered name adds a 2. The list has one entry per product
// share, so amounts for an order have to be added up by the caller.
constexpr ElementDecl kE_RetornoOfArrayOfRateioFreteProdutoknUzgH842[] = {
    {"CodigoMensagem", "xs:int", fO},
    {"DataRetorno", "xs:string", fON},
    {"Mensagem", "xs:string", fON},
    {"Objeto", "ArrayOfRateioFreteProduto", fON, "RateioFreteProduto"},
    {"Status", "xs:boolean", fO},
};
// The payload is a list of built-in strings, whose items are elements called string in the arrays
// namespace. BuscarListaReciboValePedagio returns several receipts this way, while
// BuscarReciboValePedagio returns a single text.
constexpr ElementDecl kE_RetornoOfArrayOfstringuHEDJ7Dj2[] = {
    {"CodigoMensagem", "xs:int", fO},
    {"DataRetorno", "xs:string", fON},
    {"Mensagem", "xs:string", fON},
    {"Objeto", "ArrayOfstring", fON, "string"},
    {"Status", "xs:boolean", fO},
};
// A single CargaCancelamento2 and no list, so Objeto has no item name. Both detail queries, for
// the load and for its documents, share this envelope, and the result itself does not tell which
// one was asked.
constexpr ElementDecl kE_RetornoOfCargaCancelamentoVQbIXuKl2[] = {
    {"CodigoMensagem", "xs:int", fO},
    {"DataRetorno", "xs:string", fON},
    {"Mensagem", "xs:string", fON},
    {"Objeto", "CargaCancelamento2", fON},
    {"Status", "xs:boolean", fO},
};
// Objeto is the summary Carga3. The neighbouring RetornoOfCargaVQbIXuKl2 has the larger Carga2;
// their names differ just in the trailing characters, so check that part when choosing one.
constexpr ElementDecl kE_RetornoOfCargapqvO6z3K2[] = {
    {"CodigoMensagem", "xs:int", fO},
    {"DataRetorno", "xs:string", fON},
    {"Mensagem", "xs:string", fON},
    {"Objeto", "Carga3", fON},
    {"Status", "xs:boolean", fO},
};
// The single-load counterpart of RetornoOfArrayOfCargaVQbIXuKl2, used by
// BuscarCargaPorTransportador. The Carga2 inside is the same type, so one reader can serve both.
constexpr ElementDecl kE_RetornoOfCargaVQbIXuKl2[] = {
    {"CodigoMensagem", "xs:int", fO},
    {"DataRetorno", "xs:string", fON},
    {"Mensagem", "xs:string", fON},
    {"Objeto", "Carga2", fON},
    {"Status", "xs:boolean", fO},
};
// A pre-load that does not exist can be reported by Status and Mensagem with Objeto left out, so
// do not take the presence of an envelope as proof of a payload.
constexpr ElementDecl kE_RetornoOfCarregamentoPreCargaYCIsJlsP2[] = {
    {"CodigoMensagem", "xs:int", fO},
    {"DataRetorno", "xs:string", fON},
    {"Mensagem", "xs:string", fON},
    {"Objeto", "CarregamentoPreCarga2", fON},
    {"Status", "xs:boolean", fO},
};
// Three levels: envelope, page, list. The loads are at Objeto, then Itens, and each of the two
// steps may be nil. The name joins the page's own name with a further suffix before the local 2.
constexpr ElementDecl kE_RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU2[] = {
    {"CodigoMensagem", "xs:int", fO},
    {"DataRetorno", "xs:string", fON},
    {"Mensagem", "xs:string", fON},
    {"Objeto", "PaginacaoOfCarregamentoYCIsJlsP2", fON},
    {"Status", "xs:boolean", fO},
};
// Reference data in pages, fetched with inicio and limite. It is worth reading to the end before
// mapping codes, since a code not found may simply be on a later page.
constexpr ElementDecl kE_RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU2[] = {
    {"CodigoMensagem", "xs:int", fO},
    {"DataRetorno", "xs:string", fON},
    {"Mensagem", "xs:string", fON},
    {"Objeto", "PaginacaoOfModeloVeicularYCIsJlsP2", fON},
    {"Status", "xs:boolean", fO},
};
// Its pages hold Protocolos2, the documentation key. The similarly named envelope with VQbIXuKl in
// place of oGuvdyq5 holds load keys, and mixing them up would send a documentation number to a
// load operation.
constexpr ElementDecl kE_RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU2[] = {
    {"CodigoMensagem", "xs:int", fO},
    {"DataRetorno", "xs:string", fON},
    {"Mensagem", "xs:string", fON},
    {"Objeto", "PaginacaoOfProtocolosoGuvdyq52", fON},
    {"Status", "xs:boolean", fO},
};
// Delivers decided order changes page by page. The order numbers inside are what the confirmation
// call needs, so they should be collected before the page is dropped.
constexpr ElementDecl kE_RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU2[] = {
    {"CodigoMensagem", "xs:int", fO},
    {"DataRetorno", "xs:string", fON},
    {"Mensagem", "xs:string", fON},
    {"Objeto", "PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H2", fON},
    {"Status", "xs:boolean", fO},
};
// Objeto refers to the page by its registered name, with the 2. Writing the XML name there would
// point to the ElementClass of the page instead of the structure.
constexpr ElementDecl kE_RetornoOfPaginacaoOfTipoCargaVazoroviziYCIsJlsP51p1vPsU2[] = {
    {"CodigoMensagem", "xs:int", fO},
    {"DataRetorno", "xs:string", fON},
    {"Mensagem", "xs:string", fON},
    {"Objeto", "PaginacaoOfTipoCargaVazoroviziYCIsJlsP2", fON},
    {"Status", "xs:boolean", fO},
};
// BuscaTiposDeOperacao returns this; that operation starts with Busca and not Buscar, unlike the
// other readers, which matters when names are searched or generated.
constexpr ElementDecl kE_RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU2[] = {
    {"CodigoMensagem", "xs:int", fO},
    {"DataRetorno", "xs:string", fON},
    {"Mensagem", "xs:string", fON},
    {"Objeto", "PaginacaoOfTipoOperacaoYCIsJlsP2", fON},
    {"Status", "xs:boolean", fO},
};
// Paged although BuscarDetalhesValePedagio has no inicio or limite, so the caller cannot ask for a
// further page and can only compare NumeroTotalDeRegistro with the items received.
constexpr ElementDecl kE_RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU2[] = {
    {"CodigoMensagem", "xs:int", fO},
    {"DataRetorno", "xs:string", fON},
    {"Mensagem", "xs:string", fON},
    {"Objeto", "PaginacaoOfValePedagioVQbIXuKl2", fON},
    {"Status", "xs:boolean", fO},
};
// Gives back the protocols after AdicionarCarga and AdicionarPedido, and for a load looked up by
// number. They are the key for most later calls, so a client should store them before doing
// anything else.
constexpr ElementDecl kE_RetornoOfProtocolosVQbIXuKl2[] = {
    {"CodigoMensagem", "xs:int", fO},
    {"DataRetorno", "xs:string", fON},
    {"Mensagem", "xs:string", fON},
    {"Objeto", "Protocolos3", fON},
    {"Status", "xs:boolean", fO},
};
// A page is its entries plus NumeroTotalDeRegistro, the count over all pages. With a total of 120
// and 50 entries per page the client needs three calls, the last bringing 20. Do not use the total
// as the length of Itens, which may also be nil.
constexpr ElementDecl kE_PaginacaoOfCarregamentoYCIsJlsP2[] = {
    {"Itens", "ArrayOfCarregamento", fON, "Carregamento"},
    {"NumeroTotalDeRegistro", "xs:int", fO},
};
// The items are ModeloVeicular2, the same type AtualizarModeloVeicularCarga accepts, so a model
// read from a page can be passed on without conversion.
constexpr ElementDecl kE_PaginacaoOfModeloVeicularYCIsJlsP2[] = {
    {"Itens", "ArrayOfModeloVeicular", fON, "ModeloVeicular"},
    {"NumeroTotalDeRegistro", "xs:int", fO},
};
// Itens uses ArrayOfProtocolos, the list without a number, which holds Protocolos2. The next table
// uses ArrayOfProtocolos2 and so holds Protocolos3. Both show up as ArrayOfProtocolos in the XML,
// and only the namespace separates them.
constexpr ElementDecl kE_PaginacaoOfProtocolosoGuvdyq52[] = {
    {"Itens", "ArrayOfProtocolos", fON, "Protocolos"},
    {"NumeroTotalDeRegistro", "xs:int", fO},
};
// Entries are Protocolos3, the type that BuscarCarga and ConfirmarIntegracaoCarga take, so each
// can be used directly as the key for reading a load and then for confirming it.
constexpr ElementDecl kE_PaginacaoOfProtocolosVQbIXuKl2[] = {
    {"Itens", "ArrayOfProtocolos2", fON, "Protocolos"},
    {"NumeroTotalDeRegistro", "xs:int", fO},
};
// Confirming entries may remove them from the pending set. A client that confirms while it walks
// through the pages should not assume that the total stays the same between calls.
constexpr ElementDecl kE_PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H2[] = {
    {"Itens", "ArrayOfRetornoAlteracaoPedido", fON, "RetornoAlteracaoPedido"},
    {"NumeroTotalDeRegistro", "xs:int", fO},
};
// The entries are TipoCargaVazorovizi2, which loads use for their kind of cargo, so a page can
// serve as the source for filling that field.
constexpr ElementDecl kE_PaginacaoOfTipoCargaVazoroviziYCIsJlsP2[] = {
    {"Itens", "ArrayOfTipoCargaVazorovizi", fON, "TipoCargaVazorovizi"},
    {"NumeroTotalDeRegistro", "xs:int", fO},
};
// Entries are TipoOperacao2 structures. Loads embed the same structure, whereas
// BuscarCargasPendentesIntegracao filters by a textual operation code only.
constexpr ElementDecl kE_PaginacaoOfTipoOperacaoYCIsJlsP2[] = {
    {"Itens", "ArrayOfTipoOperacao", fON, "TipoOperacao"},
    {"NumeroTotalDeRegistro", "xs:int", fO},
};
// Each item is a complete ValePedagio2 with its plazas. The total counts vouchers, not plazas.
constexpr ElementDecl kE_PaginacaoOfValePedagioVQbIXuKl2[] = {
    {"Itens", "ArrayOfValePedagio", fON, "ValePedagio"},
    {"NumeroTotalDeRegistro", "xs:int", fO},
};

// A structure has two rows: Complex with the suffixed name, its XML name and its fields, and
// ElementClass with the plain name pointing back to it. A null XML name means that it equals the
// registered name. Enumerations pass {} for the fields so that the values land in the next slot.
// Fields refer to the suffixed name. UnidadeMedida2 is an enumeration that takes the suffix
// because UnidadeMedida3 claims the plain name.
constexpr TypeDecl kTypes1[] = {
    {TypeKind::Array, "ArrayOfstring", nullptr, nsArrays, "xs:string"},
    {TypeKind::Array, "ArrayOfint", nullptr, nsArrays, "xs:int"},
    {TypeKind::Array, "ArrayOfanyType", nullptr, nsArrays, "xs:anyType"},
    {TypeKind::Complex, "MesoRegiao2", "MesoRegiao", nsWebService, nullptr, shared::kE_WebService_MesoRegiao},
    {TypeKind::ElementClass, "MesoRegiao", nullptr, nsWebService, "MesoRegiao2"},
    {TypeKind::Complex, "InformacoesAdicionais2", "InformacoesAdicionais", nsWebService, nullptr, kE_InformacoesAdicionais2},
    {TypeKind::ElementClass, "InformacoesAdicionais", nullptr, nsWebService, "InformacoesAdicionais2"},
    {TypeKind::Complex, "TipoDT2", "TipoDT", nsWebService, nullptr, kE_TipoDT2},
    {TypeKind::ElementClass, "TipoDT", nullptr, nsWebService, "TipoDT2"},
    {TypeKind::Complex, "UnidadeNegocio2", "UnidadeNegocio", nsWebService, nullptr, kE_UnidadeNegocio2},
    {TypeKind::ElementClass, "UnidadeNegocio", nullptr, nsWebService, "UnidadeNegocio2"},
    {TypeKind::Complex, "TipoPercurso2", "TipoPercurso", nsWebService, nullptr, kE_TipoPercurso2},
    {TypeKind::ElementClass, "TipoPercurso", nullptr, nsWebService, "TipoPercurso2"},
    {TypeKind::Enumeration, "FormaAverbacaoCTE", nullptr, nsDominio_Enumeradores, nullptr, {}, shared::kV_Dominio_Enumeradores_FormaAverbacaoCTE},
    {TypeKind::Enumeration, "OpcaoSimNao", nullptr, nsDominio_Enumeradores, nullptr, {}, shared::kV_Dominio_Enumeradores_OpcaoSimNao},
    {TypeKind::Enumeration, "StatusAverbacaoCTe", nullptr, nsDominio_Enumeradores, nullptr, {}, shared::kV_Dominio_Enumeradores_StatusAverbacaoCTe},
    {TypeKind::Enumeration, "StatusMDFe", nullptr, nsDominio_Enumeradores, nullptr, {}, shared::kV_Dominio_Enumeradores_StatusMDFe},
    {TypeKind::Enumeration, "TipoAmbiente", nullptr, nsDominio_Enumeradores, nullptr, {}, shared::kV_Dominio_Enumeradores_TipoAmbiente},
    {TypeKind::Enumeration, "TipoAverbacaoCTe", nullptr, nsDominio_Enumeradores, nullptr, {}, shared::kV_Dominio_Enumeradores_TipoAverbacaoCTe},
    {TypeKind::Enumeration, "TipoCTE", nullptr, nsDominio_Enumeradores, nullptr, {}, shared::kV_Dominio_Enumeradores_TipoCTE},
    {TypeKind::Enumeration, "TipoDocumentoAnulacao", nullptr, nsDominio_Enumeradores, nullptr, {}, shared::kV_Dominio_Enumeradores_TipoDocumentoAnulacao},
    {TypeKind::Enumeration, "TipoDocumentoAverbacao", nullptr, nsDominio_Enumeradores, nullptr, {}, shared::kV_Dominio_Enumeradores_TipoDocumentoAverbacao},
    {TypeKind::Enumeration, "TipoDocumentoCTe", nullptr, nsDominio_Enumeradores, nullptr, {}, shared::kV_Dominio_Enumeradores_TipoDocumentoCTe},
    {TypeKind::Enumeration, "TipoImpressao", nullptr, nsDominio_Enumeradores, nullptr, {}, shared::kV_Dominio_Enumeradores_TipoImpressao},
    {TypeKind::Enumeration, "TipoPagamento", nullptr, nsDominio_Enumeradores, nullptr, {}, shared::kV_Dominio_Enumeradores_TipoPagamento},
    {TypeKind::Enumeration, "TipoPessoa", nullptr, nsDominio_Enumeradores, nullptr, {}, shared::kV_Dominio_Enumeradores_TipoPessoa},
    {TypeKind::Enumeration, "TipoPropostaFeeder", nullptr, nsDominio_Enumeradores, nullptr, {}, shared::kV_Dominio_Enumeradores_TipoPropostaFeeder},
    {TypeKind::Enumeration, "TipoProprietarioVeiculo", nullptr, nsDominio_Enumeradores, nullptr, {}, shared::kV_Dominio_Enumeradores_TipoProprietarioVeiculo},
    {TypeKind::Enumeration, "TipoRateioProdutos", nullptr, nsDominio_Enumeradores, nullptr, {}, kV_TipoRateioProdutos},
    {TypeKind::Enumeration, "TipoSeguro", nullptr, nsDominio_Enumeradores, nullptr, {}, shared::kV_Dominio_Enumeradores_TipoSeguro},
    {TypeKind::Enumeration, "TipoServico", nullptr, nsDominio_Enumeradores, nullptr, {}, shared::kV_Dominio_Enumeradores_TipoServico},
    {TypeKind::Enumeration, "TipoTomador", nullptr, nsDominio_Enumeradores, nullptr, {}, shared::kV_Dominio_Enumeradores_TipoTomador},
    {TypeKind::Enumeration, "UnidadeMedida2", "UnidadeMedida", nsDominio_Enumeradores, nullptr, {}, shared::kV_Dominio_Enumeradores_UnidadeMedida},
    {TypeKind::Enumeration, "AcondicionamentoCarga", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_AcondicionamentoCarga},
    {TypeKind::Enumeration, "ClassificacaoNFe", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_ClassificacaoNFe},
    {TypeKind::Enumeration, "DiaSemana", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_DiaSemana},
    {TypeKind::Enumeration, "DirecaoViagemMultimodal", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_DirecaoViagemMultimodal},
    {TypeKind::Enumeration, "Escolaridade", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_Escolaridade},
    {TypeKind::Enumeration, "EstadoCivil", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_EstadoCivil},
    {TypeKind::Enumeration, "FerroviaResponsavel", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_FerroviaResponsavel},
    {TypeKind::Enumeration, "FretePrepaid", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_FretePrepaid},
    {TypeKind::Enumeration, "IndicadorIE", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_IndicadorIE},
    {TypeKind::Enumeration, "IndicativoColetaEntrega", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_IndicativoColetaEntrega},
    {TypeKind::Enumeration, "InformacaoManuseio", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_InformacaoManuseio},
    {TypeKind::Enumeration, "ModalidadePagamentoFrete", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_ModalidadePagamentoFrete},
    {TypeKind::Enumeration, "ModalPropostaMultimodal", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_ModalPropostaMultimodal},
    {TypeKind::Enumeration, "ModeloNotaFiscal", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_ModeloNotaFiscal},
    {TypeKind::Enumeration, "ModoCompraValePedagioTarget", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_ModoCompraValePedagioTarget},
    {TypeKind::Enumeration, "PagamentoMaritimo", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_PagamentoMaritimo},
    {TypeKind::Enumeration, "ParametroRateioFormula", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_ParametroRateioFormula},
    {TypeKind::Enumeration, "RegimeTributario", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_RegimeTributario},
    {TypeKind::Enumeration, "RetornoSolicitacaoCancelamento", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_RetornoSolicitacaoCancelamento},
    {TypeKind::Enumeration, "SituacaoAlteracaoPedido", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_SituacaoAlteracaoPedido},
    {TypeKind::Enumeration, "SituacaoCancelamentoCarga", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_SituacaoCancelamentoCarga},
    {TypeKind::Enumeration, "SituacaoCanhoto", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_SituacaoCanhoto},
    {TypeKind::Enumeration, "SituacaoCarga", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_SituacaoCarga},
    {TypeKind::Enumeration, "SituacaoCTeSefaz", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_SituacaoCTeSefaz},
    {TypeKind::Enumeration, "SituacaoDigitalizacaoCanhoto", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_SituacaoDigitalizacaoCanhoto},
    {TypeKind::Enumeration, "SituacaoFilial", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_SituacaoFilial},
    {TypeKind::Enumeration, "SituacaoNFeSefaz", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_SituacaoNFeSefaz},
    {TypeKind::Enumeration, "SituacaoRetornoFreteRota", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_SituacaoRetornoFreteRota},
    {TypeKind::Enumeration, "SituacaoTrackingDocumentacao", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_SituacaoTrackingDocumentacao},
    {TypeKind::Enumeration, "StatusEXP", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_StatusEXP},
    {TypeKind::Enumeration, "StatusPedidoVazorovizi", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_StatusPedidoVazorovizi},
    {TypeKind::Enumeration, "TipoArea", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_TipoArea},
    {TypeKind::Enumeration, "TipoCalculoCargaFracionada", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_TipoCalculoCargaFracionada},
    {TypeKind::Enumeration, "TipoCancelamentoCarga", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_TipoCancelamentoCarga},
    {TypeKind::Enumeration, "TipoCanhoto", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_TipoCanhoto},
    {TypeKind::Enumeration, "TipoCarroceria", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_TipoCarroceria},
    {TypeKind::Enumeration, "TipoCobrancaMultimodal", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_TipoCobrancaMultimodal},
    {TypeKind::Enumeration, "TipoComercial", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_TipoComercial},
    {TypeKind::Enumeration, "TipoComponenteFrete", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_TipoComponenteFrete},
    {TypeKind::Enumeration, "TipoContaBanco", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_TipoContaBanco},
    {TypeKind::Enumeration, "TipoEmbarcacao", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_TipoEmbarcacao},
    {TypeKind::Enumeration, "TipoEmissaoCTeDocumentos", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_TipoEmissaoCTeDocumentos},
    {TypeKind::Enumeration, "TipoFavorecidoCIOT", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_TipoFavorecidoCIOT},
    {TypeKind::Enumeration, "TipoFilial", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_TipoFilial},
    {TypeKind::Enumeration, "TipoIMO", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_TipoIMO},
    {TypeKind::Enumeration, "TipoInclusaoPedagioBaseCalculoICMS", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_TipoInclusaoPedagioBaseCalculoICMS},
    {TypeKind::Enumeration, "TipoIntegracao", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_TipoIntegracao},
    {TypeKind::Enumeration, "TipoModal", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_TipoModal},
    {TypeKind::Enumeration, "TipoModeloVeicularCarga", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_TipoModeloVeicularCarga},
    {TypeKind::Enumeration, "TipoMotorista", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_TipoMotorista},
    {TypeKind::Enumeration, "TipoOperacaoNotaFiscal", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_TipoOperacaoNotaFiscal},
    {TypeKind::Enumeration, "TipoOutroDocumento", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_TipoOutroDocumento},
    {TypeKind::Enumeration, "TipoPagamentoCIOT", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_TipoPagamentoCIOT},
    {TypeKind::Enumeration, "TipoParentesco", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_TipoParentesco},
    {TypeKind::Enumeration, "TipoPedido", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_TipoPedido},
    {TypeKind::Enumeration, "TipoProbe", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_TipoProbe},
    {TypeKind::Enumeration, "TipoPropostaMultimodal", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_TipoPropostaMultimodal},
    {TypeKind::Enumeration, "TipoPropriedadeContainer", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_TipoPropriedadeContainer},
    {TypeKind::Enumeration, "TipoPropriedadeVeiculo", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_TipoPropriedadeVeiculo},
    {TypeKind::Enumeration, "TipoRodado", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_TipoRodado},
};
// The groups split the list by position, not by topic: the enumerations run on from the previous
// group, and the last row here has its partner at the start of the next. When the plain name is
// taken the partner gets a number too, so Empresa3 goes with Empresa4 and Filial3 with Filial4.
// ArrayOfMotorista lists Motorista2; the list most loads use is ArrayOfMotorista2.
constexpr TypeDecl kTypes2[] = {
    {TypeKind::Enumeration, "TipoServicoCarga", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_TipoServicoCarga},
    {TypeKind::Enumeration, "TipoServicoMultimodal", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_TipoServicoMultimodal},
    {TypeKind::Enumeration, "TipoTipoSubareaCliente", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_TipoTipoSubareaCliente},
    {TypeKind::Enumeration, "TipoTrackingDocumentacao", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_TipoTrackingDocumentacao},
    {TypeKind::Enumeration, "TipoTrafego", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_TipoTrafego},
    {TypeKind::Enumeration, "TipoUltimoPontoRoteirizacao", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_TipoUltimoPontoRoteirizacao},
    {TypeKind::Enumeration, "TipoVeiculo", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_TipoVeiculo},
    {TypeKind::Enumeration, "UnidadeDeMedidaCTeAereo", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_UnidadeDeMedidaCTeAereo},
    {TypeKind::Enumeration, "UsoMaterial", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_UsoMaterial},
    {TypeKind::Enumeration, "Vazio", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_Vazio},
    {TypeKind::Enumeration, "OrgaoEmissorRG", nullptr, nsEnumerador, nullptr, {}, shared::kV_Enumerador_OrgaoEmissorRG},
    {TypeKind::Array, "ArrayOfDiaSemana", nullptr, nsVazorovizi_Enumeradores, "DiaSemana"},
    {TypeKind::Complex, "Componente2", "Componente", nsVazorovizi_Frete, nullptr, shared::kE_Vazorovizi_Frete_Componente},
    {TypeKind::ElementClass, "Componente", nullptr, nsVazorovizi_Frete, "Componente2"},
    {TypeKind::Complex, "ComponenteAdicional2", "ComponenteAdicional", nsVazorovizi_Frete, nullptr, shared::kE_Vazorovizi_Frete_ComponenteAdicional},
    {TypeKind::ElementClass, "ComponenteAdicional", nullptr, nsVazorovizi_Frete, "ComponenteAdicional2"},
    {TypeKind::Complex, "FreteRota2", "FreteRota", nsVazorovizi_Frete, nullptr, kE_FreteRota2},
    {TypeKind::ElementClass, "FreteRota", nullptr, nsVazorovizi_Frete, "FreteRota2"},
    {TypeKind::Complex, "FreteValor2", "FreteValor", nsVazorovizi_Frete, nullptr, shared::kE_Vazorovizi_Frete_FreteValor},
    {TypeKind::ElementClass, "FreteValor", nullptr, nsVazorovizi_Frete, "FreteValor2"},
    {TypeKind::Array, "ArrayOfComponenteAdicional", nullptr, nsVazorovizi_Frete, "ComponenteAdicional2"},
    {TypeKind::Complex, "ICMS2", "ICMS", nsVazorovizi_ICMS, nullptr, shared::kE_Vazorovizi_ICMS_ICMS},
    {TypeKind::ElementClass, "ICMS", nullptr, nsVazorovizi_ICMS, "ICMS2"},
    {TypeKind::Complex, "ISS2", "ISS", nsVazorovizi_ISS, nullptr, shared::kE_Vazorovizi_ISS_ISS},
    {TypeKind::ElementClass, "ISS", nullptr, nsVazorovizi_ISS, "ISS2"},
    {TypeKind::Complex, "CentroResultado2", "CentroResultado", nsVazorovizi_Financeiro, nullptr, shared::kE_Vazorovizi_Financeiro_CentroResultado},
    {TypeKind::ElementClass, "CentroResultado", nullptr, nsVazorovizi_Financeiro, "CentroResultado2"},
    {TypeKind::Complex, "Justificativa2", "Justificativa", nsVazorovizi_Financeiro, nullptr, kE_Justificativa2},
    {TypeKind::ElementClass, "Justificativa", nullptr, nsVazorovizi_Financeiro, "Justificativa2"},
    {TypeKind::Complex, "PlanoDeConta2", "PlanoDeConta", nsVazorovizi_Financeiro, nullptr, shared::kE_Vazorovizi_Financeiro_PlanoDeConta},
    {TypeKind::ElementClass, "PlanoDeConta", nullptr, nsVazorovizi_Financeiro, "PlanoDeConta2"},
    {TypeKind::Complex, "Empresa2", "Empresa", nsObjetosDeValor, nullptr, shared::kE_ObjetosDeValor_Empresa},
    {TypeKind::ElementClass, "Empresa", nullptr, nsObjetosDeValor, "Empresa2"},
    {TypeKind::Complex, "Filial2", "Filial", nsObjetosDeValor, nullptr, kE_Filial2},
    {TypeKind::ElementClass, "Filial", nullptr, nsObjetosDeValor, "Filial2"},
    {TypeKind::Complex, "Motorista2", "Motorista", nsObjetosDeValor, nullptr, shared::kE_ObjetosDeValor_Motorista},
    {TypeKind::ElementClass, "Motorista", nullptr, nsObjetosDeValor, "Motorista2"},
    {TypeKind::Array, "ArrayOfMotorista", nullptr, nsObjetosDeValor, "Motorista2"},
    {TypeKind::Complex, "Localidade2", "Localidade", nsObjetosDeValor, nullptr, shared::kE_ObjetosDeValor_Localidade},
    {TypeKind::ElementClass, "Localidade", nullptr, nsObjetosDeValor, "Localidade2"},
    {TypeKind::Complex, "Cliente2", "Cliente", nsObjetosDeValor, nullptr, kE_Cliente2},
    {TypeKind::ElementClass, "Cliente", nullptr, nsObjetosDeValor, "Cliente2"},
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
    {TypeKind::Array, "ArrayOfDadosBancarios", nullptr, nsVazorovizi_Pessoas, "DadosBancarios2"},
    {TypeKind::Complex, "Endereco2", "Endereco", nsVazorovizi_Localidade, nullptr, shared::kE_Vazorovizi_Localidade_Endereco},
    {TypeKind::ElementClass, "Endereco", nullptr, nsVazorovizi_Localidade, "Endereco2"},
    {TypeKind::Complex, "EnderecoDadosComplementares2", "EnderecoDadosComplementares", nsVazorovizi_Localidade, nullptr, shared::kE_Vazorovizi_Localidade_EnderecoDadosComplementares},
    {TypeKind::ElementClass, "EnderecoDadosComplementares", nullptr, nsVazorovizi_Localidade, "EnderecoDadosComplementares2"},
    {TypeKind::Complex, "Pais2", "Pais", nsVazorovizi_Localidade, nullptr, shared::kE_Vazorovizi_Localidade_Pais},
    {TypeKind::ElementClass, "Pais", nullptr, nsVazorovizi_Localidade, "Pais2"},
    {TypeKind::Complex, "Regiao2", "Regiao", nsVazorovizi_Localidade, nullptr, shared::kE_Vazorovizi_Localidade_Regiao},
    {TypeKind::ElementClass, "Regiao", nullptr, nsVazorovizi_Localidade, "Regiao2"},
    {TypeKind::Complex, "Filial3", "Filial", nsVazorovizi_Filial, nullptr, shared::kE_Vazorovizi_Filial_Filial},
    {TypeKind::ElementClass, "Filial4", "Filial", nsVazorovizi_Filial, "Filial3"},
    {TypeKind::Complex, "PerfilAcesso2", "PerfilAcesso", nsVazorovizi_Usuarios, nullptr, kE_PerfilAcesso2},
    {TypeKind::ElementClass, "PerfilAcesso", nullptr, nsVazorovizi_Usuarios, "PerfilAcesso2"},
    {TypeKind::Complex, "Veiculo2", "Veiculo", nsVazorovizi_Frota, nullptr, kE_Veiculo2},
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
};
// Opens with the ElementClass of Schedule2, whose structure closes the previous group, so the
// groups have to be registered together. List rows name the structure they contain, and the
// numbers need not agree: ArrayOfMotorista2 contains Motorista3 and ArrayOfBlocoCarregamento2
// contains BlocoCarregamento3. To add a type, add its structure row, its ElementClass row and, if
// it is repeated anywhere, a list row.
constexpr TypeDecl kTypes3[] = {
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
    {TypeKind::Complex, "Documentacao2", "Documentacao", nsVazorovizi_Documentos, nullptr, kE_Documentacao2},
    {TypeKind::ElementClass, "Documentacao", nullptr, nsVazorovizi_Documentos, "Documentacao2"},
    {TypeKind::Complex, "Protocolos2", "Protocolos", nsVazorovizi_Documentos, nullptr, kE_Protocolos2},
    {TypeKind::ElementClass, "Protocolos", nullptr, nsVazorovizi_Documentos, "Protocolos2"},
    {TypeKind::Array, "ArrayOfDocumentacao", nullptr, nsVazorovizi_Documentos, "Documentacao2"},
    {TypeKind::Array, "ArrayOfProtocolos", nullptr, nsVazorovizi_Documentos, "Protocolos2"},
    {TypeKind::Complex, "AgrupamentoCarga2", "AgrupamentoCarga", nsVazorovizi_Carga, nullptr, kE_AgrupamentoCarga2},
    {TypeKind::ElementClass, "AgrupamentoCarga", nullptr, nsVazorovizi_Carga, "AgrupamentoCarga2"},
    {TypeKind::Complex, "Anexo2", "Anexo", nsVazorovizi_Carga, nullptr, shared::kE_Vazorovizi_Carga_Anexo},
    {TypeKind::ElementClass, "Anexo", nullptr, nsVazorovizi_Carga, "Anexo2"},
    {TypeKind::Complex, "Averbacao2", "Averbacao", nsVazorovizi_Carga, nullptr, shared::kE_Vazorovizi_Carga_Averbacao},
    {TypeKind::ElementClass, "Averbacao", nullptr, nsVazorovizi_Carga, "Averbacao2"},
    {TypeKind::Complex, "BlocoCarregamento2", "BlocoCarregamento", nsVazorovizi_Carga, nullptr, kE_BlocoCarregamento2},
    {TypeKind::ElementClass, "BlocoCarregamento", nullptr, nsVazorovizi_Carga, "BlocoCarregamento2"},
    {TypeKind::Complex, "CargaPedidoProduto2", "CargaPedidoProduto", nsVazorovizi_Carga, nullptr, shared::kE_Vazorovizi_Carga_CargaPedidoProduto},
    {TypeKind::ElementClass, "CargaPedidoProduto", nullptr, nsVazorovizi_Carga, "CargaPedidoProduto2"},
    {TypeKind::Complex, "Carregamento2", "Carregamento", nsVazorovizi_Carga, nullptr, kE_Carregamento2},
    {TypeKind::ElementClass, "Carregamento", nullptr, nsVazorovizi_Carga, "Carregamento2"},
    {TypeKind::Complex, "CarregamentoPreCarga2", "CarregamentoPreCarga", nsVazorovizi_Carga, nullptr, kE_CarregamentoPreCarga2},
    {TypeKind::ElementClass, "CarregamentoPreCarga", nullptr, nsVazorovizi_Carga, "CarregamentoPreCarga2"},
    {TypeKind::Complex, "CentroCusto2", "CentroCusto", nsVazorovizi_Carga, nullptr, shared::kE_Vazorovizi_Carga_CentroCusto},
    {TypeKind::ElementClass, "CentroCusto", nullptr, nsVazorovizi_Carga, "CentroCusto2"},
    {TypeKind::Complex, "Distribuicao2", "Distribuicao", nsVazorovizi_Carga, nullptr, kE_Distribuicao2},
    {TypeKind::ElementClass, "Distribuicao", nullptr, nsVazorovizi_Carga, "Distribuicao2"},
    {TypeKind::Complex, "DivisaoCapacidadeModeloVeicular2", "DivisaoCapacidadeModeloVeicular", nsVazorovizi_Carga, nullptr, shared::kE_Vazorovizi_Carga_DivisaoCapacidadeModeloVeicular},
    {TypeKind::ElementClass, "DivisaoCapacidadeModeloVeicular", nullptr, nsVazorovizi_Carga, "DivisaoCapacidadeModeloVeicular2"},
    {TypeKind::Complex, "Doca2", "Doca", nsVazorovizi_Carga, nullptr, kE_Doca2},
    {TypeKind::ElementClass, "Doca", nullptr, nsVazorovizi_Carga, "Doca2"},
    {TypeKind::Complex, "EDINotfis2", "EDINotfis", nsVazorovizi_Carga, nullptr, kE_EDINotfis2},
    {TypeKind::ElementClass, "EDINotfis", nullptr, nsVazorovizi_Carga, "EDINotfis2"},
    {TypeKind::Complex, "EmpresaResponsavel2", "EmpresaResponsavel", nsVazorovizi_Carga, nullptr, kE_EmpresaResponsavel2},
    {TypeKind::ElementClass, "EmpresaResponsavel", nullptr, nsVazorovizi_Carga, "EmpresaResponsavel2"},
    {TypeKind::Complex, "FaixaTemperatura2", "FaixaTemperatura", nsVazorovizi_Carga, nullptr, kE_FaixaTemperatura2},
    {TypeKind::ElementClass, "FaixaTemperatura", nullptr, nsVazorovizi_Carga, "FaixaTemperatura2"},
    {TypeKind::Complex, "FreteNegociado2", "FreteNegociado", nsVazorovizi_Carga, nullptr, kE_FreteNegociado2},
    {TypeKind::ElementClass, "FreteNegociado", nullptr, nsVazorovizi_Carga, "FreteNegociado2"},
    {TypeKind::Complex, "FreteNegociadoAprovador2", "FreteNegociadoAprovador", nsVazorovizi_Carga, nullptr, kE_FreteNegociadoAprovador2},
    {TypeKind::ElementClass, "FreteNegociadoAprovador", nullptr, nsVazorovizi_Carga, "FreteNegociadoAprovador2"},
    {TypeKind::Complex, "Funcionario2", "Funcionario", nsVazorovizi_Carga, nullptr, kE_Funcionario2},
    {TypeKind::ElementClass, "Funcionario", nullptr, nsVazorovizi_Carga, "Funcionario2"},
    {TypeKind::Complex, "ModeloVeicular2", "ModeloVeicular", nsVazorovizi_Carga, nullptr, shared::kE_Vazorovizi_Carga_ModeloVeicular},
    {TypeKind::ElementClass, "ModeloVeicular", nullptr, nsVazorovizi_Carga, "ModeloVeicular2"},
    {TypeKind::Complex, "Motorista3", "Motorista", nsVazorovizi_Carga, nullptr, shared::kE_Vazorovizi_Carga_Motorista},
    {TypeKind::ElementClass, "Motorista4", "Motorista", nsVazorovizi_Carga, "Motorista3"},
    {TypeKind::Complex, "MotoristaContato2", "MotoristaContato", nsVazorovizi_Carga, nullptr, shared::kE_Vazorovizi_Carga_MotoristaContato},
    {TypeKind::ElementClass, "MotoristaContato", nullptr, nsVazorovizi_Carga, "MotoristaContato2"},
    {TypeKind::Complex, "PropostaComercial2", "PropostaComercial", nsVazorovizi_Carga, nullptr, shared::kE_Vazorovizi_Carga_PropostaComercial},
    {TypeKind::ElementClass, "PropostaComercial", nullptr, nsVazorovizi_Carga, "PropostaComercial2"},
    {TypeKind::Complex, "TipoCargaVazorovizi2", "TipoCargaVazorovizi", nsVazorovizi_Carga, nullptr, shared::kE_Vazorovizi_Carga_TipoCargaVazorovizi},
    {TypeKind::ElementClass, "TipoCargaVazorovizi", nullptr, nsVazorovizi_Carga, "TipoCargaVazorovizi2"},
    {TypeKind::Complex, "TipoDetalhe2", "TipoDetalhe", nsVazorovizi_Carga, nullptr, kE_TipoDetalhe2},
    {TypeKind::ElementClass, "TipoDetalhe", nullptr, nsVazorovizi_Carga, "TipoDetalhe2"},
    {TypeKind::Complex, "TipoOperacao2", "TipoOperacao", nsVazorovizi_Carga, nullptr, shared::kE_Vazorovizi_Carga_TipoOperacao},
    {TypeKind::ElementClass, "TipoOperacao", nullptr, nsVazorovizi_Carga, "TipoOperacao2"},
    {TypeKind::Complex, "UnidadeDeMedida2", "UnidadeDeMedida", nsVazorovizi_Carga, nullptr, shared::kE_Vazorovizi_Carga_UnidadeDeMedida},
    {TypeKind::ElementClass, "UnidadeDeMedida", nullptr, nsVazorovizi_Carga, "UnidadeDeMedida2"},
    {TypeKind::Array, "ArrayOfAnexo", nullptr, nsVazorovizi_Carga, "Anexo2"},
    {TypeKind::Array, "ArrayOfBlocoCarregamento", nullptr, nsVazorovizi_Carga, "BlocoCarregamento2"},
    {TypeKind::Array, "ArrayOfCargaPedidoProduto", nullptr, nsVazorovizi_Carga, "CargaPedidoProduto2"},
    {TypeKind::Array, "ArrayOfCarregamento", nullptr, nsVazorovizi_Carga, "Carregamento2"},
    {TypeKind::Array, "ArrayOfDistribuicao", nullptr, nsVazorovizi_Carga, "Distribuicao2"},
    {TypeKind::Array, "ArrayOfDivisaoCapacidadeModeloVeicular", nullptr, nsVazorovizi_Carga, "DivisaoCapacidadeModeloVeicular2"},
    {TypeKind::Array, "ArrayOfEDINotfis", nullptr, nsVazorovizi_Carga, "EDINotfis2"},
    {TypeKind::Array, "ArrayOfFreteNegociadoAprovador", nullptr, nsVazorovizi_Carga, "FreteNegociadoAprovador2"},
    {TypeKind::Array, "ArrayOfModeloVeicular", nullptr, nsVazorovizi_Carga, "ModeloVeicular2"},
    {TypeKind::Array, "ArrayOfMotorista2", "ArrayOfMotorista", nsVazorovizi_Carga, "Motorista3"},
    {TypeKind::Array, "ArrayOfMotoristaContato", nullptr, nsVazorovizi_Carga, "MotoristaContato2"},
    {TypeKind::Array, "ArrayOfTipoCargaVazorovizi", nullptr, nsVazorovizi_Carga, "TipoCargaVazorovizi2"},
    {TypeKind::Array, "ArrayOfTipoOperacao", nullptr, nsVazorovizi_Carga, "TipoOperacao2"},
    {TypeKind::Complex, "BlocoCarregamento3", "BlocoCarregamento", nsVazorovizi_Carga_MontagemCarga, nullptr, kE_BlocoCarregamento3},
    {TypeKind::ElementClass, "BlocoCarregamento4", "BlocoCarregamento", nsVazorovizi_Carga_MontagemCarga, "BlocoCarregamento3"},
    {TypeKind::Array, "ArrayOfBlocoCarregamento2", "ArrayOfBlocoCarregamento", nsVazorovizi_Carga_MontagemCarga, "BlocoCarregamento3"},
    {TypeKind::Complex, "Fronteira2", "Fronteira", nsVazorovizi_Logistica, nullptr, kE_Fronteira2},
    {TypeKind::ElementClass, "Fronteira", nullptr, nsVazorovizi_Logistica, "Fronteira2"},
    {TypeKind::Complex, "SubareaCliente2", "SubareaCliente", nsVazorovizi_Logistica, nullptr, kE_SubareaCliente2},
    {TypeKind::ElementClass, "SubareaCliente", nullptr, nsVazorovizi_Logistica, "SubareaCliente2"},
    {TypeKind::Array, "ArrayOfSubareaCliente", nullptr, nsVazorovizi_Logistica, "SubareaCliente2"},
    {TypeKind::Complex, "BlocosPedidosCarregamento2", "BlocosPedidosCarregamento", nsVazorovizi_Pedido, nullptr, kE_BlocosPedidosCarregamento2},
    {TypeKind::ElementClass, "BlocosPedidosCarregamento", nullptr, nsVazorovizi_Pedido, "BlocosPedidosCarregamento2"},
    {TypeKind::Complex, "CanalEntrega2", "CanalEntrega", nsVazorovizi_Pedido, nullptr, kE_CanalEntrega2},
    {TypeKind::ElementClass, "CanalEntrega", nullptr, nsVazorovizi_Pedido, "CanalEntrega2"},
};
// Most CTe and NFe building blocks take their fields from the shared tables, so editing such a
// table changes other services as well; those without the shared:: prefix, such as kE_CTe2, are
// local to this unit. NotaFiscal2 is registered here and ArrayOfNotaFiscal lists it. NotaFiscal3
// and NotaFiscal5 follow in the next group with lists of their own.
constexpr TypeDecl kTypes4[] = {
    {TypeKind::Complex, "CanalVenda2", "CanalVenda", nsVazorovizi_Pedido, nullptr, kE_CanalVenda2},
    {TypeKind::ElementClass, "CanalVenda", nullptr, nsVazorovizi_Pedido, "CanalVenda2"},
    {TypeKind::Complex, "Deposito2", "Deposito", nsVazorovizi_Pedido, nullptr, kE_Deposito2},
    {TypeKind::ElementClass, "Deposito", nullptr, nsVazorovizi_Pedido, "Deposito2"},
    {TypeKind::Complex, "FinalidadeProduto2", "FinalidadeProduto", nsVazorovizi_Pedido, nullptr, shared::kE_Vazorovizi_Pedido_FinalidadeProduto},
    {TypeKind::ElementClass, "FinalidadeProduto", nullptr, nsVazorovizi_Pedido, "FinalidadeProduto2"},
    {TypeKind::Complex, "LinhaSeparacao2", "LinhaSeparacao", nsVazorovizi_Pedido, nullptr, kE_LinhaSeparacao2},
    {TypeKind::ElementClass, "LinhaSeparacao", nullptr, nsVazorovizi_Pedido, "LinhaSeparacao2"},
    {TypeKind::Complex, "MarcaProduto2", "MarcaProduto", nsVazorovizi_Pedido, nullptr, shared::kE_Vazorovizi_Pedido_MarcaProduto},
    {TypeKind::ElementClass, "MarcaProduto", nullptr, nsVazorovizi_Pedido, "MarcaProduto2"},
    {TypeKind::Complex, "Produto2", "Produto", nsVazorovizi_Pedido, nullptr, shared::kE_Vazorovizi_Pedido_Produto},
    {TypeKind::ElementClass, "Produto", nullptr, nsVazorovizi_Pedido, "Produto2"},
    {TypeKind::Complex, "ProdutoDivisaoCapacidade2", "ProdutoDivisaoCapacidade", nsVazorovizi_Pedido, nullptr, shared::kE_Vazorovizi_Pedido_ProdutoDivisaoCapacidade},
    {TypeKind::ElementClass, "ProdutoDivisaoCapacidade", nullptr, nsVazorovizi_Pedido, "ProdutoDivisaoCapacidade2"},
    {TypeKind::Complex, "RateioFreteProduto2", "RateioFreteProduto", nsVazorovizi_Pedido, nullptr, kE_RateioFreteProduto2},
    {TypeKind::ElementClass, "RateioFreteProduto", nullptr, nsVazorovizi_Pedido, "RateioFreteProduto2"},
    {TypeKind::Complex, "RateioFreteProdutoComponentes2", "RateioFreteProdutoComponentes", nsVazorovizi_Pedido, nullptr, kE_RateioFreteProdutoComponentes2},
    {TypeKind::ElementClass, "RateioFreteProdutoComponentes", nullptr, nsVazorovizi_Pedido, "RateioFreteProdutoComponentes2"},
    {TypeKind::Complex, "TipoEmbalagem2", "TipoEmbalagem", nsVazorovizi_Pedido, nullptr, shared::kE_Vazorovizi_Pedido_TipoEmbalagem},
    {TypeKind::ElementClass, "TipoEmbalagem", nullptr, nsVazorovizi_Pedido, "TipoEmbalagem2"},
    {TypeKind::Array, "ArrayOfBlocosPedidosCarregamento", nullptr, nsVazorovizi_Pedido, "BlocosPedidosCarregamento2"},
    {TypeKind::Array, "ArrayOfProduto", nullptr, nsVazorovizi_Pedido, "Produto2"},
    {TypeKind::Array, "ArrayOfProdutoDivisaoCapacidade", nullptr, nsVazorovizi_Pedido, "ProdutoDivisaoCapacidade2"},
    {TypeKind::Array, "ArrayOfRateioFreteProduto", nullptr, nsVazorovizi_Pedido, "RateioFreteProduto2"},
    {TypeKind::Array, "ArrayOfRateioFreteProdutoComponentes", nullptr, nsVazorovizi_Pedido, "RateioFreteProdutoComponentes2"},
    {TypeKind::Complex, "AlteracaoPedido2", "AlteracaoPedido", nsWebService_Pedido, nullptr, kE_AlteracaoPedido2},
    {TypeKind::ElementClass, "AlteracaoPedido", nullptr, nsWebService_Pedido, "AlteracaoPedido2"},
    {TypeKind::Complex, "Filiais2", "Filiais", nsWebService_Pedido, nullptr, shared::kE_WebService_Pedido_Filiais},
    {TypeKind::ElementClass, "Filiais", nullptr, nsWebService_Pedido, "Filiais2"},
    {TypeKind::Complex, "Organizacao2", "Organizacao", nsWebService_Pedido, nullptr, shared::kE_WebService_Pedido_Organizacao},
    {TypeKind::ElementClass, "Organizacao", nullptr, nsWebService_Pedido, "Organizacao2"},
    {TypeKind::Complex, "RetornoAlteracaoPedido2", "RetornoAlteracaoPedido", nsWebService_Pedido, nullptr, kE_RetornoAlteracaoPedido2},
    {TypeKind::ElementClass, "RetornoAlteracaoPedido", nullptr, nsWebService_Pedido, "RetornoAlteracaoPedido2"},
    {TypeKind::Array, "ArrayOfFiliais", nullptr, nsWebService_Pedido, "Filiais2"},
    {TypeKind::Array, "ArrayOfOrganizacao", nullptr, nsWebService_Pedido, "Organizacao2"},
    {TypeKind::Array, "ArrayOfRetornoAlteracaoPedido", nullptr, nsWebService_Pedido, "RetornoAlteracaoPedido2"},
    {TypeKind::Complex, "EnderecoProduto2", "EnderecoProduto", nsVazorovizi_Produtos, nullptr, kE_EnderecoProduto2},
    {TypeKind::ElementClass, "EnderecoProduto", nullptr, nsVazorovizi_Produtos, "EnderecoProduto2"},
    {TypeKind::Complex, "Canhoto2", "Canhoto", nsVazorovizi_NFe, nullptr, shared::kE_Vazorovizi_NFe_Canhoto},
    {TypeKind::ElementClass, "Canhoto", nullptr, nsVazorovizi_NFe, "Canhoto2"},
    {TypeKind::Complex, "Lote2", "Lote", nsVazorovizi_NFe, nullptr, shared::kE_Vazorovizi_NFe_Lote},
    {TypeKind::ElementClass, "Lote", nullptr, nsVazorovizi_NFe, "Lote2"},
    {TypeKind::Complex, "NotaFiscal2", "NotaFiscal", nsVazorovizi_NFe, nullptr, shared::kE_Vazorovizi_NFe_NotaFiscal},
    {TypeKind::ElementClass, "NotaFiscal", nullptr, nsVazorovizi_NFe, "NotaFiscal2"},
    {TypeKind::Complex, "NotaFiscalContabilizacao2", "NotaFiscalContabilizacao", nsVazorovizi_NFe, nullptr, shared::kE_Vazorovizi_NFe_NotaFiscalContabilizacao},
    {TypeKind::ElementClass, "NotaFiscalContabilizacao", nullptr, nsVazorovizi_NFe, "NotaFiscalContabilizacao2"},
    {TypeKind::Complex, "Volume2", "Volume", nsVazorovizi_NFe, nullptr, shared::kE_Vazorovizi_NFe_Volume},
    {TypeKind::ElementClass, "Volume", nullptr, nsVazorovizi_NFe, "Volume2"},
    {TypeKind::Array, "ArrayOfLote", nullptr, nsVazorovizi_NFe, "Lote2"},
    {TypeKind::Array, "ArrayOfNotaFiscal", nullptr, nsVazorovizi_NFe, "NotaFiscal2"},
    {TypeKind::Array, "ArrayOfVolume", nullptr, nsVazorovizi_NFe, "Volume2"},
    {TypeKind::Complex, "InformacaoModal2", "InformacaoModal", nsVazorovizi_CTe, nullptr, shared::kE_Vazorovizi_CTe_InformacaoModal},
    {TypeKind::ElementClass, "InformacaoModal", nullptr, nsVazorovizi_CTe, "InformacaoModal2"},
    {TypeKind::Complex, "ModalAereo2", "ModalAereo", nsVazorovizi_CTe, nullptr, shared::kE_Vazorovizi_CTe_ModalAereo},
    {TypeKind::ElementClass, "ModalAereo", nullptr, nsVazorovizi_CTe, "ModalAereo2"},
    {TypeKind::Complex, "ModalAereoManuseio2", "ModalAereoManuseio", nsVazorovizi_CTe, nullptr, shared::kE_Vazorovizi_CTe_ModalAereoManuseio},
    {TypeKind::ElementClass, "ModalAereoManuseio", nullptr, nsVazorovizi_CTe, "ModalAereoManuseio2"},
    {TypeKind::Complex, "ModalAquaviario2", "ModalAquaviario", nsVazorovizi_CTe, nullptr, shared::kE_Vazorovizi_CTe_ModalAquaviario},
    {TypeKind::ElementClass, "ModalAquaviario", nullptr, nsVazorovizi_CTe, "ModalAquaviario2"},
    {TypeKind::Complex, "ModalAquaviarioBalsa2", "ModalAquaviarioBalsa", nsVazorovizi_CTe, nullptr, shared::kE_Vazorovizi_CTe_ModalAquaviarioBalsa},
    {TypeKind::ElementClass, "ModalAquaviarioBalsa", nullptr, nsVazorovizi_CTe, "ModalAquaviarioBalsa2"},
    {TypeKind::Complex, "ModalAquaviarioContainer2", "ModalAquaviarioContainer", nsVazorovizi_CTe, nullptr, shared::kE_Vazorovizi_CTe_ModalAquaviarioContainer},
    {TypeKind::ElementClass, "ModalAquaviarioContainer", nullptr, nsVazorovizi_CTe, "ModalAquaviarioContainer2"},
    {TypeKind::Complex, "ModalAquaviarioContainerDocumento2", "ModalAquaviarioContainerDocumento", nsVazorovizi_CTe, nullptr, shared::kE_Vazorovizi_CTe_ModalAquaviarioContainerDocumento},
    {TypeKind::ElementClass, "ModalAquaviarioContainerDocumento", nullptr, nsVazorovizi_CTe, "ModalAquaviarioContainerDocumento2"},
    {TypeKind::Complex, "ModalDutoviario2", "ModalDutoviario", nsVazorovizi_CTe, nullptr, shared::kE_Vazorovizi_CTe_ModalDutoviario},
    {TypeKind::ElementClass, "ModalDutoviario", nullptr, nsVazorovizi_CTe, "ModalDutoviario2"},
    {TypeKind::Complex, "ModalFerroviario2", "ModalFerroviario", nsVazorovizi_CTe, nullptr, shared::kE_Vazorovizi_CTe_ModalFerroviario},
    {TypeKind::ElementClass, "ModalFerroviario", nullptr, nsVazorovizi_CTe, "ModalFerroviario2"},
    {TypeKind::Complex, "ModalFerroviarioFerrovia2", "ModalFerroviarioFerrovia", nsVazorovizi_CTe, nullptr, shared::kE_Vazorovizi_CTe_ModalFerroviarioFerrovia},
    {TypeKind::ElementClass, "ModalFerroviarioFerrovia", nullptr, nsVazorovizi_CTe, "ModalFerroviarioFerrovia2"},
    {TypeKind::Complex, "ModalMultimodal2", "ModalMultimodal", nsVazorovizi_CTe, nullptr, shared::kE_Vazorovizi_CTe_ModalMultimodal},
    {TypeKind::ElementClass, "ModalMultimodal", nullptr, nsVazorovizi_CTe, "ModalMultimodal2"},
    {TypeKind::Complex, "ModalMultimodalContainer2", "ModalMultimodalContainer", nsVazorovizi_CTe, nullptr, shared::kE_Vazorovizi_CTe_ModalMultimodalContainer},
    {TypeKind::ElementClass, "ModalMultimodalContainer", nullptr, nsVazorovizi_CTe, "ModalMultimodalContainer2"},
    {TypeKind::Complex, "ModalMultimodalContainerDocumento2", "ModalMultimodalContainerDocumento", nsVazorovizi_CTe, nullptr, shared::kE_Vazorovizi_CTe_ModalMultimodalContainerDocumento},
    {TypeKind::ElementClass, "ModalMultimodalContainerDocumento", nullptr, nsVazorovizi_CTe, "ModalMultimodalContainerDocumento2"},
    {TypeKind::Complex, "ModalRodoviario2", "ModalRodoviario", nsVazorovizi_CTe, nullptr, shared::kE_Vazorovizi_CTe_ModalRodoviario},
    {TypeKind::ElementClass, "ModalRodoviario", nullptr, nsVazorovizi_CTe, "ModalRodoviario2"},
    {TypeKind::Array, "ArrayOfModalAereoManuseio", nullptr, nsVazorovizi_CTe, "ModalAereoManuseio2"},
    {TypeKind::Array, "ArrayOfModalAquaviarioBalsa", nullptr, nsVazorovizi_CTe, "ModalAquaviarioBalsa2"},
    {TypeKind::Array, "ArrayOfModalAquaviarioContainer", nullptr, nsVazorovizi_CTe, "ModalAquaviarioContainer2"},
    {TypeKind::Array, "ArrayOfModalAquaviarioContainerDocumento", nullptr, nsVazorovizi_CTe, "ModalAquaviarioContainerDocumento2"},
    {TypeKind::Array, "ArrayOfModalFerroviarioFerrovia", nullptr, nsVazorovizi_CTe, "ModalFerroviarioFerrovia2"},
    {TypeKind::Array, "ArrayOfModalMultimodalContainer", nullptr, nsVazorovizi_CTe, "ModalMultimodalContainer2"},
    {TypeKind::Array, "ArrayOfModalMultimodalContainerDocumento", nullptr, nsVazorovizi_CTe, "ModalMultimodalContainerDocumento2"},
    {TypeKind::Complex, "CTe2", "CTe", nsVazorovizi_CTe, nullptr, kE_CTe2},
    {TypeKind::ElementClass, "CTe", nullptr, nsVazorovizi_CTe, "CTe2"},
    {TypeKind::Complex, "CTeAnulacao2", "CTeAnulacao", nsVazorovizi_CTe, nullptr, shared::kE_Vazorovizi_CTe_CTeAnulacao},
    {TypeKind::ElementClass, "CTeAnulacao", nullptr, nsVazorovizi_CTe, "CTeAnulacao2"},
    {TypeKind::Complex, "CTeComplementar2", "CTeComplementar", nsVazorovizi_CTe, nullptr, shared::kE_Vazorovizi_CTe_CTeComplementar},
    {TypeKind::ElementClass, "CTeComplementar", nullptr, nsVazorovizi_CTe, "CTeComplementar2"},
};
// Types that repeat an XML name gather here: NotaFiscal3 and 5, Observacao3, CentroResultado3,
// CTe3 and Protocolos3. Their lists count separately, so ArrayOfNotaFiscal3 holds NotaFiscal5.
// ArrayOfCTe2 names CTe3 a few rows before CTe3 is declared. References are plain text and may
// point forward, so a misspelled one is not caught by the compiler.
constexpr TypeDecl kTypes5[] = {
    {TypeKind::Complex, "CTeSubstituicao2", "CTeSubstituicao", nsVazorovizi_CTe, nullptr, shared::kE_Vazorovizi_CTe_CTeSubstituicao},
    {TypeKind::ElementClass, "CTeSubstituicao", nullptr, nsVazorovizi_CTe, "CTeSubstituicao2"},
    {TypeKind::Complex, "InformacaoCarga2", "InformacaoCarga", nsVazorovizi_CTe, nullptr, shared::kE_Vazorovizi_CTe_InformacaoCarga},
    {TypeKind::ElementClass, "InformacaoCarga", nullptr, nsVazorovizi_CTe, "InformacaoCarga2"},
    {TypeKind::Complex, "QuantidadeCarga2", "QuantidadeCarga", nsVazorovizi_CTe, nullptr, shared::kE_Vazorovizi_CTe_QuantidadeCarga},
    {TypeKind::ElementClass, "QuantidadeCarga", nullptr, nsVazorovizi_CTe, "QuantidadeCarga2"},
    {TypeKind::Complex, "UnidadeMedida3", "UnidadeMedida", nsVazorovizi_CTe, nullptr, shared::kE_Vazorovizi_CTe_UnidadeMedida},
    {TypeKind::ElementClass, "UnidadeMedida", nullptr, nsVazorovizi_CTe, "UnidadeMedida3"},
    {TypeKind::Complex, "ProdutoPerigoso2", "ProdutoPerigoso", nsVazorovizi_CTe, nullptr, shared::kE_Vazorovizi_CTe_ProdutoPerigoso},
    {TypeKind::ElementClass, "ProdutoPerigoso", nullptr, nsVazorovizi_CTe, "ProdutoPerigoso2"},
    {TypeKind::Complex, "NFe2", "NFe", nsVazorovizi_CTe, nullptr, kE_NFe2},
    {TypeKind::ElementClass, "NFe", nullptr, nsVazorovizi_CTe, "NFe2"},
    {TypeKind::Complex, "NotaFiscal3", "NotaFiscal", nsVazorovizi_CTe, nullptr, shared::kE_Vazorovizi_CTe_NotaFiscal},
    {TypeKind::ElementClass, "NotaFiscal4", "NotaFiscal", nsVazorovizi_CTe, "NotaFiscal3"},
    {TypeKind::Complex, "OutroDocumento2", "OutroDocumento", nsVazorovizi_CTe, nullptr, shared::kE_Vazorovizi_CTe_OutroDocumento},
    {TypeKind::ElementClass, "OutroDocumento", nullptr, nsVazorovizi_CTe, "OutroDocumento2"},
    {TypeKind::Complex, "DocumentoAnterior2", "DocumentoAnterior", nsVazorovizi_CTe, nullptr, shared::kE_Vazorovizi_CTe_DocumentoAnterior},
    {TypeKind::ElementClass, "DocumentoAnterior", nullptr, nsVazorovizi_CTe, "DocumentoAnterior2"},
    {TypeKind::Complex, "DocumentoAnteriorPapel2", "DocumentoAnteriorPapel", nsVazorovizi_CTe, nullptr, shared::kE_Vazorovizi_CTe_DocumentoAnteriorPapel},
    {TypeKind::ElementClass, "DocumentoAnteriorPapel", nullptr, nsVazorovizi_CTe, "DocumentoAnteriorPapel2"},
    {TypeKind::Complex, "Duplicata2", "Duplicata", nsVazorovizi_CTe, nullptr, shared::kE_Vazorovizi_CTe_Duplicata},
    {TypeKind::ElementClass, "Duplicata", nullptr, nsVazorovizi_CTe, "Duplicata2"},
    {TypeKind::Complex, "Observacao2", "Observacao", nsVazorovizi_CTe, nullptr, shared::kE_Vazorovizi_CTe_Observacao},
    {TypeKind::ElementClass, "Observacao", nullptr, nsVazorovizi_CTe, "Observacao2"},
    {TypeKind::Complex, "Seguro2", "Seguro", nsVazorovizi_CTe, nullptr, shared::kE_Vazorovizi_CTe_Seguro},
    {TypeKind::ElementClass, "Seguro", nullptr, nsVazorovizi_CTe, "Seguro2"},
    {TypeKind::Array, "ArrayOfCTe", nullptr, nsVazorovizi_CTe, "CTe2"},
    {TypeKind::Array, "ArrayOfDocumentoAnterior", nullptr, nsVazorovizi_CTe, "DocumentoAnterior2"},
    {TypeKind::Array, "ArrayOfDocumentoAnteriorPapel", nullptr, nsVazorovizi_CTe, "DocumentoAnteriorPapel2"},
    {TypeKind::Array, "ArrayOfNFe", nullptr, nsVazorovizi_CTe, "NFe2"},
    {TypeKind::Array, "ArrayOfNotaFiscal2", "ArrayOfNotaFiscal", nsVazorovizi_CTe, "NotaFiscal3"},
    {TypeKind::Array, "ArrayOfObservacao", nullptr, nsVazorovizi_CTe, "Observacao2"},
    {TypeKind::Array, "ArrayOfOutroDocumento", nullptr, nsVazorovizi_CTe, "OutroDocumento2"},
    {TypeKind::Array, "ArrayOfProdutoPerigoso", nullptr, nsVazorovizi_CTe, "ProdutoPerigoso2"},
    {TypeKind::Array, "ArrayOfQuantidadeCarga", nullptr, nsVazorovizi_CTe, "QuantidadeCarga2"},
    {TypeKind::Array, "ArrayOfSeguro", nullptr, nsVazorovizi_CTe, "Seguro2"},
    {TypeKind::Complex, "Observacao3", "Observacao", nsCTe, nullptr, shared::kE_CTe_Observacao},
    {TypeKind::ElementClass, "Observacao4", "Observacao", nsCTe, "Observacao3"},
    {TypeKind::Array, "ArrayOfObservacao2", "ArrayOfObservacao", nsCTe, "Observacao3"},
    {TypeKind::Complex, "ContaContabil2", "ContaContabil", nsVazorovizi_ConfiguracaoContabil, nullptr, shared::kE_Vazorovizi_ConfiguracaoContabil_ContaContabil},
    {TypeKind::ElementClass, "ContaContabil", nullptr, nsVazorovizi_ConfiguracaoContabil, "ContaContabil2"},
    {TypeKind::Complex, "CentroResultado3", "CentroResultado", nsVazorovizi_ConfiguracaoContabil, nullptr, shared::kE_Vazorovizi_ConfiguracaoContabil_CentroResultado},
    {TypeKind::ElementClass, "CentroResultado4", "CentroResultado", nsVazorovizi_ConfiguracaoContabil, "CentroResultado3"},
    {TypeKind::Array, "ArrayOfContaContabil", nullptr, nsVazorovizi_ConfiguracaoContabil, "ContaContabil2"},
    {TypeKind::Array, "ArrayOfCTe2", "ArrayOfCTe", nsWebService_CTe, "CTe3"},
    {TypeKind::Array, "ArrayOfCTeAnterior", nullptr, nsWebService_CTe, "CTeAnterior2"},
    {TypeKind::Array, "ArrayOfCTeAnteriorNota", nullptr, nsWebService_CTe, "CTeAnteriorNota2"},
    {TypeKind::Array, "ArrayOfDocumentosCTe", nullptr, nsWebService_CTe, "DocumentosCTe2"},
    {TypeKind::Complex, "CTe3", "CTe", nsWebService_CTe, nullptr, kE_CTe3},
    {TypeKind::ElementClass, "CTe4", "CTe", nsWebService_CTe, "CTe3"},
    {TypeKind::Complex, "CTeAnterior2", "CTeAnterior", nsWebService_CTe, nullptr, shared::kE_WebService_CTe_CTeAnterior},
    {TypeKind::ElementClass, "CTeAnterior", nullptr, nsWebService_CTe, "CTeAnterior2"},
    {TypeKind::Complex, "CTeAnteriorNota2", "CTeAnteriorNota", nsWebService_CTe, nullptr, shared::kE_WebService_CTe_CTeAnteriorNota},
    {TypeKind::ElementClass, "CTeAnteriorNota", nullptr, nsWebService_CTe, "CTeAnteriorNota2"},
    {TypeKind::Complex, "DocumentosCTe2", "DocumentosCTe", nsWebService_CTe, nullptr, shared::kE_WebService_CTe_DocumentosCTe},
    {TypeKind::ElementClass, "DocumentosCTe", nullptr, nsWebService_CTe, "DocumentosCTe2"},
    {TypeKind::Complex, "Protocolos3", "Protocolos", nsWebService_Carga, nullptr, shared::kE_WebService_Carga_Protocolos},
    {TypeKind::ElementClass, "Protocolos4", "Protocolos", nsWebService_Carga, "Protocolos3"},
    {TypeKind::Array, "ArrayOfProtocolos2", "ArrayOfProtocolos", nsWebService_Carga, "Protocolos3"},
    {TypeKind::Complex, "CodigosIntegracao2", "CodigosIntegracao", nsWebService_Carga, nullptr, kE_CodigosIntegracao2},
    {TypeKind::ElementClass, "CodigosIntegracao", nullptr, nsWebService_Carga, "CodigosIntegracao2"},
    {TypeKind::Complex, "Pedido2", "Pedido", nsWebService_Carga, nullptr, kE_Pedido2},
    {TypeKind::ElementClass, "Pedido", nullptr, nsWebService_Carga, "Pedido2"},
    {TypeKind::Array, "ArrayOfPedido", nullptr, nsWebService_Carga, "Pedido2"},
    {TypeKind::Complex, "NotaFiscal5", "NotaFiscal", nsWebService_Carga, nullptr, shared::kE_WebService_Carga_NotaFiscal},
    {TypeKind::ElementClass, "NotaFiscal6", "NotaFiscal", nsWebService_Carga, "NotaFiscal5"},
    {TypeKind::Array, "ArrayOfNotaFiscal3", "ArrayOfNotaFiscal", nsWebService_Carga, "NotaFiscal5"},
    {TypeKind::Complex, "Carga2", "Carga", nsWebService_Carga, nullptr, kE_Carga2},
    {TypeKind::ElementClass, "Carga", nullptr, nsWebService_Carga, "Carga2"},
    {TypeKind::Array, "ArrayOfCarga", nullptr, nsWebService_Carga, "Carga2"},
    {TypeKind::Complex, "CargaIntegracaoCompleta2", "CargaIntegracaoCompleta", nsWebService_Carga, nullptr, kE_CargaIntegracaoCompleta2},
    {TypeKind::ElementClass, "CargaIntegracaoCompleta", nullptr, nsWebService_Carga, "CargaIntegracaoCompleta2"},
    {TypeKind::Complex, "CargaSituacao2", "CargaSituacao", nsWebService_Carga, nullptr, kE_CargaSituacao2},
    {TypeKind::ElementClass, "CargaSituacao", nullptr, nsWebService_Carga, "CargaSituacao2"},
    {TypeKind::Array, "ArrayOfCargaSituacao", nullptr, nsWebService_Carga, "CargaSituacao2"},
    {TypeKind::Complex, "CargaAgrupadaAguardandoIntegracao2", "CargaAgrupadaAguardandoIntegracao", nsWebService_Carga, nullptr, kE_CargaAgrupadaAguardandoIntegracao2},
    {TypeKind::ElementClass, "CargaAgrupadaAguardandoIntegracao", nullptr, nsWebService_Carga, "CargaAgrupadaAguardandoIntegracao2"},
    {TypeKind::Array, "ArrayOfCargaAgrupadaAguardandoIntegracao", nullptr, nsWebService_Carga, "CargaAgrupadaAguardandoIntegracao2"},
    {TypeKind::Complex, "CargaFilhaAguardandoIntegracao2", "CargaFilhaAguardandoIntegracao", nsWebService_Carga, nullptr, kE_CargaFilhaAguardandoIntegracao2},
    {TypeKind::ElementClass, "CargaFilhaAguardandoIntegracao", nullptr, nsWebService_Carga, "CargaFilhaAguardandoIntegracao2"},
    {TypeKind::Array, "ArrayOfCargaFilhaAguardandoIntegracao", nullptr, nsWebService_Carga, "CargaFilhaAguardandoIntegracao2"},
    {TypeKind::Complex, "CargaCancelamento2", "CargaCancelamento", nsWebService_Carga, nullptr, kE_CargaCancelamento2},
    {TypeKind::ElementClass, "CargaCancelamento", nullptr, nsWebService_Carga, "CargaCancelamento2"},
    {TypeKind::Complex, "CargaDocumentos2", "CargaDocumentos", nsWebService_Carga, nullptr, kE_CargaDocumentos2},
    {TypeKind::ElementClass, "CargaDocumentos", nullptr, nsWebService_Carga, "CargaDocumentos2"},
    {TypeKind::Complex, "CargaPreCalculoFrete2", "CargaPreCalculoFrete", nsWebService_Carga, nullptr, kE_CargaPreCalculoFrete2},
    {TypeKind::ElementClass, "CargaPreCalculoFrete", nullptr, nsWebService_Carga, "CargaPreCalculoFrete2"},
    {TypeKind::Complex, "CargaPreCalculoFreteDadosPedido2", "CargaPreCalculoFreteDadosPedido", nsWebService_Carga, nullptr, kE_CargaPreCalculoFreteDadosPedido2},
    {TypeKind::ElementClass, "CargaPreCalculoFreteDadosPedido", nullptr, nsWebService_Carga, "CargaPreCalculoFreteDadosPedido2"},
    {TypeKind::Array, "ArrayOfCargaPreCalculoFreteDadosPedido", nullptr, nsWebService_Carga, "CargaPreCalculoFreteDadosPedido2"},
    {TypeKind::Complex, "CargaRotaFrete2", "CargaRotaFrete", nsWebService_Carga, nullptr, kE_CargaRotaFrete2},
    {TypeKind::ElementClass, "CargaRotaFrete", nullptr, nsWebService_Carga, "CargaRotaFrete2"},
    {TypeKind::Complex, "DadosTransporte2", "DadosTransporte", nsWebService_Carga, nullptr, kE_DadosTransporte2},
};
// Several namespaces each bring a Pedido of their own. The pairs are ArrayOfPedido2 with Pedido3,
// ArrayOfPedido3 with Pedido5 and ArrayOfPedido4 with Pedido7, while the first ArrayOfPedido holds
// Pedido2. The ElementClass rows take the even numbers in between, so a field typed Pedido4 would
// refer to an element class and not to a structure.
constexpr TypeDecl kTypes6[] = {
    {TypeKind::ElementClass, "DadosTransporte", nullptr, nsWebService_Carga, "DadosTransporte2"},
    {TypeKind::Complex, "AjusteDatasPedido2", "AjusteDatasPedido", nsWebService_Carga, nullptr, kE_AjusteDatasPedido2},
    {TypeKind::ElementClass, "AjusteDatasPedido", nullptr, nsWebService_Carga, "AjusteDatasPedido2"},
    {TypeKind::Complex, "CargaAtualizacaoRolagem2", "CargaAtualizacaoRolagem", nsWebService_Carga, nullptr, kE_CargaAtualizacaoRolagem2},
    {TypeKind::ElementClass, "CargaAtualizacaoRolagem", nullptr, nsWebService_Carga, "CargaAtualizacaoRolagem2"},
    {TypeKind::Complex, "EmbarqueContainer2", "EmbarqueContainer", nsWebService_Carga, nullptr, kE_EmbarqueContainer2},
    {TypeKind::ElementClass, "EmbarqueContainer", nullptr, nsWebService_Carga, "EmbarqueContainer2"},
    {TypeKind::Complex, "PostagemCorreios2", "PostagemCorreios", nsWebService_Carga, nullptr, kE_PostagemCorreios2},
    {TypeKind::ElementClass, "PostagemCorreios", nullptr, nsWebService_Carga, "PostagemCorreios2"},
    {TypeKind::Array, "ArrayOfPostagemCorreios", nullptr, nsWebService_Carga, "PostagemCorreios2"},
    {TypeKind::Complex, "ValePedagio2", "ValePedagio", nsWebService_Carga, nullptr, kE_ValePedagio2},
    {TypeKind::ElementClass, "ValePedagio", nullptr, nsWebService_Carga, "ValePedagio2"},
    {TypeKind::Array, "ArrayOfValePedagio", nullptr, nsWebService_Carga, "ValePedagio2"},
    {TypeKind::Complex, "PracaValePedagio2", "PracaValePedagio", nsWebService_Carga, nullptr, kE_PracaValePedagio2},
    {TypeKind::ElementClass, "PracaValePedagio", nullptr, nsWebService_Carga, "PracaValePedagio2"},
    {TypeKind::Array, "ArrayOfPracaValePedagio", nullptr, nsWebService_Carga, "PracaValePedagio2"},
    {TypeKind::Complex, "Booking2", "Booking", nsWebService_Carga, nullptr, kE_Booking2},
    {TypeKind::ElementClass, "Booking", nullptr, nsWebService_Carga, "Booking2"},
    {TypeKind::Complex, "BookingStatus2", "BookingStatus", nsWebService_Carga, nullptr, kE_BookingStatus2},
    {TypeKind::ElementClass, "BookingStatus", nullptr, nsWebService_Carga, "BookingStatus2"},
    {TypeKind::Complex, "BookingStatusMaritme2", "BookingStatusMaritme", nsWebService_Carga, nullptr, kE_BookingStatusMaritme2},
    {TypeKind::ElementClass, "BookingStatusMaritme", nullptr, nsWebService_Carga, "BookingStatusMaritme2"},
    {TypeKind::Complex, "BookingStatusAir2", "BookingStatusAir", nsWebService_Carga, nullptr, kE_BookingStatusAir2},
    {TypeKind::ElementClass, "BookingStatusAir", nullptr, nsWebService_Carga, "BookingStatusAir2"},
    {TypeKind::Complex, "BookingPortage2", "BookingPortage", nsWebService_Carga, nullptr, kE_BookingPortage2},
    {TypeKind::ElementClass, "BookingPortage", nullptr, nsWebService_Carga, "BookingPortage2"},
    {TypeKind::Complex, "BookingPortageFreight2", "BookingPortageFreight", nsWebService_Carga, nullptr, kE_BookingPortageFreight2},
    {TypeKind::ElementClass, "BookingPortageFreight", nullptr, nsWebService_Carga, "BookingPortageFreight2"},
    {TypeKind::Complex, "BookingPortageRoutingInformation2", "BookingPortageRoutingInformation", nsWebService_Carga, nullptr, kE_BookingPortageRoutingInformation2},
    {TypeKind::ElementClass, "BookingPortageRoutingInformation", nullptr, nsWebService_Carga, "BookingPortageRoutingInformation2"},
    {TypeKind::Complex, "BookingPortageCargoDetails2", "BookingPortageCargoDetails", nsWebService_Carga, nullptr, kE_BookingPortageCargoDetails2},
    {TypeKind::ElementClass, "BookingPortageCargoDetails", nullptr, nsWebService_Carga, "BookingPortageCargoDetails2"},
    {TypeKind::Complex, "BookingContainer2", "BookingContainer", nsWebService_Carga, nullptr, kE_BookingContainer2},
    {TypeKind::ElementClass, "BookingContainer", nullptr, nsWebService_Carga, "BookingContainer2"},
    {TypeKind::Complex, "BookingContainerDetails2", "BookingContainerDetails", nsWebService_Carga, nullptr, kE_BookingContainerDetails2},
    {TypeKind::ElementClass, "BookingContainerDetails", nullptr, nsWebService_Carga, "BookingContainerDetails2"},
    {TypeKind::Complex, "RetornoBooking2", "RetornoBooking", nsWebService_Carga, nullptr, kE_RetornoBooking2},
    {TypeKind::ElementClass, "RetornoBooking", nullptr, nsWebService_Carga, "RetornoBooking2"},
    {TypeKind::Complex, "Agrupador2", "Agrupador", nsWebService_Carga_Agrupamento, nullptr, kE_Agrupador2},
    {TypeKind::ElementClass, "Agrupador", nullptr, nsWebService_Carga_Agrupamento, "Agrupador2"},
    {TypeKind::Array, "ArrayOfPedidoAgrupamento", nullptr, nsWebService_Carga_Agrupamento, "PedidoAgrupamento2"},
    {TypeKind::Array, "ArrayOfRoteirizacao", nullptr, nsWebService_Carga_Agrupamento, "Roteirizacao2"},
    {TypeKind::Complex, "PedidoAgrupamento2", "PedidoAgrupamento", nsWebService_Carga_Agrupamento, nullptr, kE_PedidoAgrupamento2},
    {TypeKind::ElementClass, "PedidoAgrupamento", nullptr, nsWebService_Carga_Agrupamento, "PedidoAgrupamento2"},
    {TypeKind::Complex, "Roteirizacao2", "Roteirizacao", nsWebService_Carga_Agrupamento, nullptr, kE_Roteirizacao2},
    {TypeKind::ElementClass, "Roteirizacao", nullptr, nsWebService_Carga_Agrupamento, "Roteirizacao2"},
    {TypeKind::Array, "ArrayOfMotorista3", "ArrayOfMotorista", nsWebService_Rest, "Motorista5"},
    {TypeKind::Array, "ArrayOfVeiculo2", "ArrayOfVeiculo", nsWebService_Rest, "Veiculo3"},
    {TypeKind::Complex, "DocumentoTransporte2", "DocumentoTransporte", nsWebService_Rest, nullptr, kE_DocumentoTransporte2},
    {TypeKind::ElementClass, "DocumentoTransporte", nullptr, nsWebService_Rest, "DocumentoTransporte2"},
    {TypeKind::Complex, "Motorista5", "Motorista", nsWebService_Rest, nullptr, kE_Motorista5},
    {TypeKind::ElementClass, "Motorista6", "Motorista", nsWebService_Rest, "Motorista5"},
    {TypeKind::Complex, "Veiculo3", "Veiculo", nsWebService_Rest, nullptr, kE_Veiculo3},
    {TypeKind::ElementClass, "Veiculo4", "Veiculo", nsWebService_Rest, "Veiculo3"},
    {TypeKind::Array, "ArrayOfPedido2", "ArrayOfPedido", nsWebService_Rest_Ondrava, "Pedido3"},
    {TypeKind::Array, "ArrayOfStage", nullptr, nsWebService_Rest_Ondrava, "Stage2"},
    {TypeKind::Complex, "Pedido3", "Pedido", nsWebService_Rest_Ondrava, nullptr, kE_Pedido3},
    {TypeKind::ElementClass, "Pedido4", "Pedido", nsWebService_Rest_Ondrava, "Pedido3"},
    {TypeKind::Complex, "Stage2", "Stage", nsWebService_Rest_Ondrava, nullptr, kE_Stage2},
    {TypeKind::ElementClass, "Stage", nullptr, nsWebService_Rest_Ondrava, "Stage2"},
    {TypeKind::Array, "ArrayOfPedido3", "ArrayOfPedido", nsWebService_Carregamento_EncaixeRetira, "Pedido5"},
    {TypeKind::Array, "ArrayOfProduto2", "ArrayOfProduto", nsWebService_Carregamento_EncaixeRetira, "Produto3"},
    {TypeKind::Complex, "Carregamento3", "Carregamento", nsWebService_Carregamento_EncaixeRetira, nullptr, kE_Carregamento3},
    {TypeKind::ElementClass, "Carregamento4", "Carregamento", nsWebService_Carregamento_EncaixeRetira, "Carregamento3"},
    {TypeKind::Complex, "Pedido5", "Pedido", nsWebService_Carregamento_EncaixeRetira, nullptr, kE_Pedido5},
    {TypeKind::ElementClass, "Pedido6", "Pedido", nsWebService_Carregamento_EncaixeRetira, "Pedido5"},
    {TypeKind::Complex, "Produto3", "Produto", nsWebService_Carregamento_EncaixeRetira, nullptr, kE_Produto3},
    {TypeKind::ElementClass, "Produto4", "Produto", nsWebService_Carregamento_EncaixeRetira, "Produto3"},
    {TypeKind::Array, "ArrayOfCargaCancelamento", nullptr, nsWebService_CargaCancelamento, "CargaCancelamento3"},
    {TypeKind::Array, "ArrayOfEnvioCancelamentoAverbacaoCTe", nullptr, nsWebService_CargaCancelamento, "EnvioCancelamentoAverbacaoCTe2"},
    {TypeKind::Array, "ArrayOfEnvioCancelamentoCTe", nullptr, nsWebService_CargaCancelamento, "EnvioCancelamentoCTe2"},
    {TypeKind::Complex, "CargaCancelamento3", "CargaCancelamento", nsWebService_CargaCancelamento, nullptr, kE_CargaCancelamento3},
    {TypeKind::ElementClass, "CargaCancelamento4", "CargaCancelamento", nsWebService_CargaCancelamento, "CargaCancelamento3"},
    {TypeKind::Complex, "EnvioCancelamentoAverbacaoCTe2", "EnvioCancelamentoAverbacaoCTe", nsWebService_CargaCancelamento, nullptr, kE_EnvioCancelamentoAverbacaoCTe2},
    {TypeKind::ElementClass, "EnvioCancelamentoAverbacaoCTe", nullptr, nsWebService_CargaCancelamento, "EnvioCancelamentoAverbacaoCTe2"},
    {TypeKind::Complex, "EnvioCancelamentoCarga2", "EnvioCancelamentoCarga", nsWebService_CargaCancelamento, nullptr, kE_EnvioCancelamentoCarga2},
    {TypeKind::ElementClass, "EnvioCancelamentoCarga", nullptr, nsWebService_CargaCancelamento, "EnvioCancelamentoCarga2"},
    {TypeKind::Complex, "EnvioCancelamentoCTe2", "EnvioCancelamentoCTe", nsWebService_CargaCancelamento, nullptr, kE_EnvioCancelamentoCTe2},
    {TypeKind::ElementClass, "EnvioCancelamentoCTe", nullptr, nsWebService_CargaCancelamento, "EnvioCancelamentoCTe2"},
    {TypeKind::Complex, "JustificativaCancelamento2", "JustificativaCancelamento", nsWebService_CargaCancelamento, nullptr, kE_JustificativaCancelamento2},
    {TypeKind::ElementClass, "JustificativaCancelamento", nullptr, nsWebService_CargaCancelamento, "JustificativaCancelamento2"},
    {TypeKind::Array, "ArrayOfDocumento", nullptr, nsWebService_Carga_Resumo, "Documento2"},
    {TypeKind::Array, "ArrayOfPedido4", "ArrayOfPedido", nsWebService_Carga_Resumo, "Pedido7"},
    {TypeKind::Complex, "Carga3", "Carga", nsWebService_Carga_Resumo, nullptr, kE_Carga3},
    {TypeKind::ElementClass, "Carga4", "Carga", nsWebService_Carga_Resumo, "Carga3"},
    {TypeKind::Complex, "Documento2", "Documento", nsWebService_Carga_Resumo, nullptr, kE_Documento2},
    {TypeKind::ElementClass, "Documento", nullptr, nsWebService_Carga_Resumo, "Documento2"},
    {TypeKind::Complex, "Pedido7", "Pedido", nsWebService_Carga_Resumo, nullptr, kE_Pedido7},
    {TypeKind::ElementClass, "Pedido8", "Pedido", nsWebService_Carga_Resumo, "Pedido7"},
    {TypeKind::Array, "ArrayOfAtualizacaoStatusEtapa", nullptr, nsWebService_GestaoPatio, "AtualizacaoStatusEtapa2"},
    {TypeKind::Complex, "AtualizacaoStatusEtapa2", "AtualizacaoStatusEtapa", nsWebService_GestaoPatio, nullptr, kE_AtualizacaoStatusEtapa2},
    {TypeKind::ElementClass, "AtualizacaoStatusEtapa", nullptr, nsWebService_GestaoPatio, "AtualizacaoStatusEtapa2"},
};
// Ends the list with CargaIntegracao2, the envelopes and the pages, which build on types from the
// earlier groups. An envelope needs three things to agree: the registered name used in
// kOperations, the XML name without the final 2, and the field table. Those with a shared:: table
// have their fields defined once for several services.
constexpr TypeDecl kTypes7[] = {
    {TypeKind::Complex, "CargaIntegracao2", "CargaIntegracao", nsWebService_Carga, nullptr, kE_CargaIntegracao2},
    {TypeKind::ElementClass, "CargaIntegracao", nullptr, nsWebService_Carga, "CargaIntegracao2"},
    {TypeKind::Array, "ArrayOfCargaIntegracao", nullptr, nsWebService_Carga, "CargaIntegracao2"},
    {TypeKind::Complex, "DadosTransporteMaritimo2", "DadosTransporteMaritimo", nsWebService_Carga, nullptr, kE_DadosTransporteMaritimo2},
    {TypeKind::ElementClass, "DadosTransporteMaritimo", nullptr, nsWebService_Carga, "DadosTransporteMaritimo2"},
    {TypeKind::Complex, "NavioViagem2", "NavioViagem", nsWebService_Carga, nullptr, kE_NavioViagem2},
    {TypeKind::ElementClass, "NavioViagem", nullptr, nsWebService_Carga, "NavioViagem2"},
    {TypeKind::Complex, "PortoViagem2", "PortoViagem", nsWebService_Carga, nullptr, kE_PortoViagem2},
    {TypeKind::ElementClass, "PortoViagem", nullptr, nsWebService_Carga, "PortoViagem2"},
    {TypeKind::Complex, "InLand2", "InLand", nsWebService_Carga, nullptr, kE_InLand2},
    {TypeKind::ElementClass, "InLand", nullptr, nsWebService_Carga, "InLand2"},
    {TypeKind::Complex, "ViaTransporte2", "ViaTransporte", nsWebService_Carga, nullptr, kE_ViaTransporte2},
    {TypeKind::ElementClass, "ViaTransporte", nullptr, nsWebService_Carga, "ViaTransporte2"},
    {TypeKind::Complex, "Especie2", "Especie", nsWebService_Carga, nullptr, kE_Especie2},
    {TypeKind::ElementClass, "Especie", nullptr, nsWebService_Carga, "Especie2"},
    {TypeKind::Complex, "Despachante2", "Despachante", nsWebService_Carga, nullptr, kE_Despachante2},
    {TypeKind::ElementClass, "Despachante", nullptr, nsWebService_Carga, "Despachante2"},
    {TypeKind::Complex, "RetornoOfAgrupamentoCargaYCIsJlsP2", "RetornoOfAgrupamentoCargaYCIsJlsP", nsVUZ_WebService, nullptr, kE_RetornoOfAgrupamentoCargaYCIsJlsP2},
    {TypeKind::ElementClass, "RetornoOfAgrupamentoCargaYCIsJlsP", nullptr, nsVUZ_WebService, "RetornoOfAgrupamentoCargaYCIsJlsP2"},
    {TypeKind::Complex, "RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl2", "RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl", nsVUZ_WebService, nullptr, kE_RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl2},
    {TypeKind::ElementClass, "RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl", nullptr, nsVUZ_WebService, "RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl2"},
    {TypeKind::Complex, "RetornoOfArrayOfCargaCancelamentog6I2ue_Sm2", "RetornoOfArrayOfCargaCancelamentog6I2ue_Sm", nsVUZ_WebService, nullptr, kE_RetornoOfArrayOfCargaCancelamentog6I2ue_Sm2},
    {TypeKind::ElementClass, "RetornoOfArrayOfCargaCancelamentog6I2ue_Sm", nullptr, nsVUZ_WebService, "RetornoOfArrayOfCargaCancelamentog6I2ue_Sm2"},
    {TypeKind::Complex, "RetornoOfArrayOfCargaIntegracaoVQbIXuKl2", "RetornoOfArrayOfCargaIntegracaoVQbIXuKl", nsVUZ_WebService, nullptr, kE_RetornoOfArrayOfCargaIntegracaoVQbIXuKl2},
    {TypeKind::ElementClass, "RetornoOfArrayOfCargaIntegracaoVQbIXuKl", nullptr, nsVUZ_WebService, "RetornoOfArrayOfCargaIntegracaoVQbIXuKl2"},
    {TypeKind::Complex, "RetornoOfArrayOfCargaSituacaoVQbIXuKl2", "RetornoOfArrayOfCargaSituacaoVQbIXuKl", nsVUZ_WebService, nullptr, kE_RetornoOfArrayOfCargaSituacaoVQbIXuKl2},
    {TypeKind::ElementClass, "RetornoOfArrayOfCargaSituacaoVQbIXuKl", nullptr, nsVUZ_WebService, "RetornoOfArrayOfCargaSituacaoVQbIXuKl2"},
    {TypeKind::Complex, "RetornoOfArrayOfCargaVQbIXuKl2", "RetornoOfArrayOfCargaVQbIXuKl", nsVUZ_WebService, nullptr, kE_RetornoOfArrayOfCargaVQbIXuKl2},
    {TypeKind::ElementClass, "RetornoOfArrayOfCargaVQbIXuKl", nullptr, nsVUZ_WebService, "RetornoOfArrayOfCargaVQbIXuKl2"},
    {TypeKind::Complex, "RetornoOfArrayOfDocumentacaooGuvdyq52", "RetornoOfArrayOfDocumentacaooGuvdyq5", nsVUZ_WebService, nullptr, kE_RetornoOfArrayOfDocumentacaooGuvdyq52},
    {TypeKind::ElementClass, "RetornoOfArrayOfDocumentacaooGuvdyq5", nullptr, nsVUZ_WebService, "RetornoOfArrayOfDocumentacaooGuvdyq52"},
    {TypeKind::Complex, "RetornoOfArrayOfEDINotfisYCIsJlsP2", "RetornoOfArrayOfEDINotfisYCIsJlsP", nsVUZ_WebService, nullptr, kE_RetornoOfArrayOfEDINotfisYCIsJlsP2},
    {TypeKind::ElementClass, "RetornoOfArrayOfEDINotfisYCIsJlsP", nullptr, nsVUZ_WebService, "RetornoOfArrayOfEDINotfisYCIsJlsP2"},
    {TypeKind::Complex, "RetornoOfArrayOfProtocolosVQbIXuKl2", "RetornoOfArrayOfProtocolosVQbIXuKl", nsVUZ_WebService, nullptr, kE_RetornoOfArrayOfProtocolosVQbIXuKl2},
    {TypeKind::ElementClass, "RetornoOfArrayOfProtocolosVQbIXuKl", nullptr, nsVUZ_WebService, "RetornoOfArrayOfProtocolosVQbIXuKl2"},
    {TypeKind::Complex, "RetornoOfArrayOfRateioFreteProdutoknUzgH842", "RetornoOfArrayOfRateioFreteProdutoknUzgH84", nsVUZ_WebService, nullptr, kE_RetornoOfArrayOfRateioFreteProdutoknUzgH842},
    {TypeKind::ElementClass, "RetornoOfArrayOfRateioFreteProdutoknUzgH84", nullptr, nsVUZ_WebService, "RetornoOfArrayOfRateioFreteProdutoknUzgH842"},
    {TypeKind::Complex, "RetornoOfArrayOfstringuHEDJ7Dj2", "RetornoOfArrayOfstringuHEDJ7Dj", nsVUZ_WebService, nullptr, kE_RetornoOfArrayOfstringuHEDJ7Dj2},
    {TypeKind::ElementClass, "RetornoOfArrayOfstringuHEDJ7Dj", nullptr, nsVUZ_WebService, "RetornoOfArrayOfstringuHEDJ7Dj2"},
    {TypeKind::Complex, "RetornoOfboolean2", "RetornoOfboolean", nsVUZ_WebService, nullptr, shared::kE_VUZ_WebService_RetornoOfboolean},
    {TypeKind::ElementClass, "RetornoOfboolean", nullptr, nsVUZ_WebService, "RetornoOfboolean2"},
    {TypeKind::Complex, "RetornoOfCargaCancelamentoVQbIXuKl2", "RetornoOfCargaCancelamentoVQbIXuKl", nsVUZ_WebService, nullptr, kE_RetornoOfCargaCancelamentoVQbIXuKl2},
    {TypeKind::ElementClass, "RetornoOfCargaCancelamentoVQbIXuKl", nullptr, nsVUZ_WebService, "RetornoOfCargaCancelamentoVQbIXuKl2"},
    {TypeKind::Complex, "RetornoOfCargapqvO6z3K2", "RetornoOfCargapqvO6z3K", nsVUZ_WebService, nullptr, kE_RetornoOfCargapqvO6z3K2},
    {TypeKind::ElementClass, "RetornoOfCargapqvO6z3K", nullptr, nsVUZ_WebService, "RetornoOfCargapqvO6z3K2"},
    {TypeKind::Complex, "RetornoOfCargaVQbIXuKl2", "RetornoOfCargaVQbIXuKl", nsVUZ_WebService, nullptr, kE_RetornoOfCargaVQbIXuKl2},
    {TypeKind::ElementClass, "RetornoOfCargaVQbIXuKl", nullptr, nsVUZ_WebService, "RetornoOfCargaVQbIXuKl2"},
    {TypeKind::Complex, "RetornoOfCarregamentoPreCargaYCIsJlsP2", "RetornoOfCarregamentoPreCargaYCIsJlsP", nsVUZ_WebService, nullptr, kE_RetornoOfCarregamentoPreCargaYCIsJlsP2},
    {TypeKind::ElementClass, "RetornoOfCarregamentoPreCargaYCIsJlsP", nullptr, nsVUZ_WebService, "RetornoOfCarregamentoPreCargaYCIsJlsP2"},
    {TypeKind::Complex, "RetornoOfint2", "RetornoOfint", nsVUZ_WebService, nullptr, shared::kE_VUZ_WebService_RetornoOfint},
    {TypeKind::ElementClass, "RetornoOfint", nullptr, nsVUZ_WebService, "RetornoOfint2"},
    {TypeKind::Complex, "RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU2", "RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU", nsVUZ_WebService, nullptr, kE_RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU2},
    {TypeKind::ElementClass, "RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU", nullptr, nsVUZ_WebService, "RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU2"},
    {TypeKind::Complex, "RetornoOfPaginacaoOfint51p1vPsU2", "RetornoOfPaginacaoOfint51p1vPsU", nsVUZ_WebService, nullptr, shared::kE_VUZ_WebService_RetornoOfPaginacaoOfint51p1vPsU},
    {TypeKind::ElementClass, "RetornoOfPaginacaoOfint51p1vPsU", nullptr, nsVUZ_WebService, "RetornoOfPaginacaoOfint51p1vPsU2"},
    {TypeKind::Complex, "RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU2", "RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU", nsVUZ_WebService, nullptr, kE_RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU2},
    {TypeKind::ElementClass, "RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU", nullptr, nsVUZ_WebService, "RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU2"},
    {TypeKind::Complex, "RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU2", "RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU", nsVUZ_WebService, nullptr, kE_RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU2},
    {TypeKind::ElementClass, "RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU", nullptr, nsVUZ_WebService, "RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU2"},
    {TypeKind::Complex, "RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2", "RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU", nsVUZ_WebService, nullptr, shared::kE_VUZ_WebService_RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU},
    {TypeKind::ElementClass, "RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU", nullptr, nsVUZ_WebService, "RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2"},
    {TypeKind::Complex, "RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU2", "RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU", nsVUZ_WebService, nullptr, kE_RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU2},
    {TypeKind::ElementClass, "RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU", nullptr, nsVUZ_WebService, "RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU2"},
    {TypeKind::Complex, "RetornoOfPaginacaoOfTipoCargaVazoroviziYCIsJlsP51p1vPsU2", "RetornoOfPaginacaoOfTipoCargaVazoroviziYCIsJlsP51p1vPsU", nsVUZ_WebService, nullptr, kE_RetornoOfPaginacaoOfTipoCargaVazoroviziYCIsJlsP51p1vPsU2},
    {TypeKind::ElementClass, "RetornoOfPaginacaoOfTipoCargaVazoroviziYCIsJlsP51p1vPsU", nullptr, nsVUZ_WebService, "RetornoOfPaginacaoOfTipoCargaVazoroviziYCIsJlsP51p1vPsU2"},
    {TypeKind::Complex, "RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU2", "RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU", nsVUZ_WebService, nullptr, kE_RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU2},
    {TypeKind::ElementClass, "RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU", nullptr, nsVUZ_WebService, "RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU2"},
    {TypeKind::Complex, "RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU2", "RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU", nsVUZ_WebService, nullptr, kE_RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU2},
    {TypeKind::ElementClass, "RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU", nullptr, nsVUZ_WebService, "RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU2"},
    {TypeKind::Complex, "RetornoOfProtocolosVQbIXuKl2", "RetornoOfProtocolosVQbIXuKl", nsVUZ_WebService, nullptr, kE_RetornoOfProtocolosVQbIXuKl2},
    {TypeKind::ElementClass, "RetornoOfProtocolosVQbIXuKl", nullptr, nsVUZ_WebService, "RetornoOfProtocolosVQbIXuKl2"},
    {TypeKind::Complex, "RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2", "RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX", nsVUZ_WebService, nullptr, shared::kE_VUZ_WebService_RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX},
    {TypeKind::ElementClass, "RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX", nullptr, nsVUZ_WebService, "RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2"},
    {TypeKind::Complex, "RetornoOfstring2", "RetornoOfstring", nsVUZ_WebService, nullptr, shared::kE_VUZ_WebService_RetornoOfstring},
    {TypeKind::ElementClass, "RetornoOfstring", nullptr, nsVUZ_WebService, "RetornoOfstring2"},
    {TypeKind::Complex, "PaginacaoOfCarregamentoYCIsJlsP2", "PaginacaoOfCarregamentoYCIsJlsP", nsVUZ_WebService, nullptr, kE_PaginacaoOfCarregamentoYCIsJlsP2},
    {TypeKind::ElementClass, "PaginacaoOfCarregamentoYCIsJlsP", nullptr, nsVUZ_WebService, "PaginacaoOfCarregamentoYCIsJlsP2"},
    {TypeKind::Complex, "PaginacaoOfint2", "PaginacaoOfint", nsVUZ_WebService, nullptr, shared::kE_VUZ_WebService_PaginacaoOfint},
    {TypeKind::ElementClass, "PaginacaoOfint", nullptr, nsVUZ_WebService, "PaginacaoOfint2"},
    {TypeKind::Complex, "PaginacaoOfModeloVeicularYCIsJlsP2", "PaginacaoOfModeloVeicularYCIsJlsP", nsVUZ_WebService, nullptr, kE_PaginacaoOfModeloVeicularYCIsJlsP2},
    {TypeKind::ElementClass, "PaginacaoOfModeloVeicularYCIsJlsP", nullptr, nsVUZ_WebService, "PaginacaoOfModeloVeicularYCIsJlsP2"},
    {TypeKind::Complex, "PaginacaoOfProtocolosoGuvdyq52", "PaginacaoOfProtocolosoGuvdyq5", nsVUZ_WebService, nullptr, kE_PaginacaoOfProtocolosoGuvdyq52},
    {TypeKind::ElementClass, "PaginacaoOfProtocolosoGuvdyq5", nullptr, nsVUZ_WebService, "PaginacaoOfProtocolosoGuvdyq52"},
    {TypeKind::Complex, "PaginacaoOfProtocolosVQbIXuKl2", "PaginacaoOfProtocolosVQbIXuKl", nsVUZ_WebService, nullptr, kE_PaginacaoOfProtocolosVQbIXuKl2},
    {TypeKind::ElementClass, "PaginacaoOfProtocolosVQbIXuKl", nullptr, nsVUZ_WebService, "PaginacaoOfProtocolosVQbIXuKl2"},
    {TypeKind::Complex, "PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H2", "PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H", nsVUZ_WebService, nullptr, kE_PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H2},
    {TypeKind::ElementClass, "PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H", nullptr, nsVUZ_WebService, "PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H2"},
    {TypeKind::Complex, "PaginacaoOfTipoCargaVazoroviziYCIsJlsP2", "PaginacaoOfTipoCargaVazoroviziYCIsJlsP", nsVUZ_WebService, nullptr, kE_PaginacaoOfTipoCargaVazoroviziYCIsJlsP2},
    {TypeKind::ElementClass, "PaginacaoOfTipoCargaVazoroviziYCIsJlsP", nullptr, nsVUZ_WebService, "PaginacaoOfTipoCargaVazoroviziYCIsJlsP2"},
    {TypeKind::Complex, "PaginacaoOfTipoOperacaoYCIsJlsP2", "PaginacaoOfTipoOperacaoYCIsJlsP", nsVUZ_WebService, nullptr, kE_PaginacaoOfTipoOperacaoYCIsJlsP2},
    {TypeKind::ElementClass, "PaginacaoOfTipoOperacaoYCIsJlsP", nullptr, nsVUZ_WebService, "PaginacaoOfTipoOperacaoYCIsJlsP2"},
    {TypeKind::Complex, "PaginacaoOfValePedagioVQbIXuKl2", "PaginacaoOfValePedagioVQbIXuKl", nsVUZ_WebService, nullptr, kE_PaginacaoOfValePedagioVQbIXuKl2},
    {TypeKind::ElementClass, "PaginacaoOfValePedagioVQbIXuKl", nullptr, nsVUZ_WebService, "PaginacaoOfValePedagioVQbIXuKl2"},
};

// Joins the groups in registration order. Each entry is a view of a static array, not a copy, so
// the arrays must outlive it, which they do as namespace constants. A new group has no effect
// until it is listed here, and its absence shows up only when a name fails to resolve.
constexpr std::span<const TypeDecl> kTypeGroups[] = {kTypes1, kTypes2, kTypes3, kTypes4, kTypes5, kTypes6, kTypes7};

// Parameter rows are positional: name, registered type, direction, a switch, flags, namespace and,
// for lists, the item name. A structure needs the namespace of its own type, here the
// EncaixeRetira one, because Carregamento exists in nsVazorovizi_Carga as well.
constexpr ParamDecl kP_GerarEncaixeRetira[] = {
    {"carregamentoIntegracao", "Carregamento3", ParamMode::In, true, fN, nsWebService_Carregamento_EncaixeRetira},
};
// A list parameter gives the item name as its last value. Leaving it out would still compile, but
// the items' element name would no longer be stated. Many postings can go in one call, yet the
// answer is a single envelope for all of them.
constexpr ParamDecl kP_AtualizarPLPeObejtoPostalCorreios[] = {
    {"postagensCorreios", "ArrayOfPostagemCorreios", ParamMode::In, true, fN, nsWebService_Carga, "PostagemCorreios"},
};
// The structure behind this parameter has required fields, unlike most others, so an incomplete
// booking fails the schema instead of arriving with gaps.
constexpr ParamDecl kP_RecebimentoBooking[] = {
    {"booking", "Booking2", ParamMode::In, true, fN, nsWebService_Carga},
};
// The answer is a boolean envelope and not the estimate, so the calculated freight has to be
// obtained some other way than from this call's result.
constexpr ParamDecl kP_SolicitarPreCalculoCarga[] = {
    {"cargaIntegracaoPreCalculo", "CargaPreCalculoFrete2", ParamMode::In, true, fN, nsWebService_Carga},
};
// The load number is inside the structure, not a separate parameter. Forgetting to fill
// ProtocoloCarga there leaves the route without a load, and the schema does not object.
constexpr ParamDecl kP_InformarRotaCarga[] = {
    {"rotaFrete", "CargaRotaFrete2", ParamMode::In, true, fN, nsWebService_Carga},
};
// One voucher per call. A load with vouchers from two providers needs two calls, each with the
// load number inside the structure.
constexpr ParamDecl kP_IntegrarValePedagioCarga[] = {
    {"integracaoValePedagio", "ValePedagio2", ParamMode::In, true, fN, nsWebService_Carga},
};
// Drivers, carrier and vehicle go together in one structure; the parameter may be nil as a whole,
// and each part may be as well.
constexpr ParamDecl kP_InformarDadosTransporteCarga[] = {
    {"dadosTransporte", "DadosTransporte2", ParamMode::In, true, fN, nsWebService_Carga},
};
// The container is named by integration code inside the structure, and the answer is again only
// the envelope with a boolean payload.
constexpr ParamDecl kP_InformarEmbarqueContainer[] = {
    {"embarqueContainer", "EmbarqueContainer2", ParamMode::In, true, fN, nsWebService_Carga},
};
// Uses Carregamento2 and therefore nsVazorovizi_Carga. Type and namespace have to be changed
// together: naming Carregamento3 here with this namespace would describe a type that does not
// exist.
constexpr ParamDecl kP_GerarCarregamento[] = {
    {"carregamento", "Carregamento2", ParamMode::In, true, fN, nsVazorovizi_Carga},
};
// One order per call. The caller learns from the envelope whether the change was taken, so a batch
// of orders means as many calls and as many results to check.
constexpr ParamDecl kP_AjustarDatasPedido[] = {
    {"ajusteDatasPedido", "AjusteDatasPedido2", ParamMode::In, true, fN, nsWebService_Carga},
};
// The direction is reversed in meaning: the other system calls in to report how it handled a
// booking. Two results are in play, the Status inside retornoBooking and the Status of the
// envelope that answers this call.
constexpr ParamDecl kP_CallbackIntegracaoBooking[] = {
    {"retornoBooking", "RetornoBooking2", ParamMode::In, true, fN, nsWebService_Carga},
};
// Takes the compact REST-style document. The result envelope is RetornoOfint2, so the call answers
// with a number where most submitting calls answer with a boolean.
constexpr ParamDecl kP_SalvarDocumentoTransporte[] = {
    {"documentoTransporte", "DocumentoTransporte2", ParamMode::In, true, fN, nsWebService_Rest},
};
// One call creates a load with many orders, in contrast to AdicionarCarga, which carries one order
// per CargaIntegracao2. The result is a single number, not the Protocolos3 that AdicionarCarga
// gives back.
constexpr ParamDecl kP_AdicionarCargaCompleta[] = {
    {"cargaIntegracaoCompleta", "CargaIntegracaoCompleta2", ParamMode::In, true, fN, nsWebService_Carga},
};
// The message reports a cancellation with all its document results. To ask for one instead, use
// the SolicitarCancelamento operations, which take a load or order number and a reason.
constexpr ParamDecl kP_EnviarCancelamentoCarga[] = {
    {"envioCancelamentoCarga", "EnvioCancelamentoCarga2", ParamMode::In, true, fN, nsWebService_CargaCancelamento},
};
// Sends CTe3 documents for a load. With the XML and PDF texts included the request can be big, so
// message size limits on both sides matter here.
constexpr ParamDecl kP_EnviarCargaDocumentos[] = {
    {"cargaDocumentos", "CargaDocumentos2", ParamMode::In, true, fN, nsWebService_Carga},
};
// Several operations call their argument protocolo, with three different types: Protocolos3 for
// loads as here, Protocolos2 in BuscarDocumentacao, and a bare xs:int in others. The name alone
// never tells which to send.
constexpr ParamDecl kP_ConfirmarFrete[] = {
    {"protocolo", "Protocolos3", ParamMode::In, true, fN, nsWebService_Carga},
};
// The short row form, name and type alone, leaves the remaining columns at their defaults and is
// used for built-in numbers and booleans. Percentage and confirmation are separate arguments, so
// 100 percent does not by itself confirm the separation.
constexpr ParamDecl kP_InformarSeparacaoMercadoria[] = {
    {"protocolo", "xs:int"},
    {"percentualSeparacao", "xs:int"},
    {"separacaoMercadoriaConfirmada", "xs:boolean"},
};
// The voyage structure travels in nsVazorovizi_Carga. Direction is not a separate argument,
// despite the operation's name; whatever is to be said about it has to be inside viagem.
constexpr ParamDecl kP_SalvarNavioViagemDirecao[] = {
    {"viagem", "Viagem2", ParamMode::In, true, fN, nsVazorovizi_Carga},
};
// A built-in string that may be nil needs the long form to carry its flag. The empty NsRef{} fits
// because a built-in type has no contract namespace to name. The new quantity replaces the former
// one by name, so it should be sent as the full number and not as a difference.
constexpr ParamDecl kP_AlterarQuantidadeContainerBooking[] = {
    {"novaQuantidade", "xs:int"},
    {"numeroBooking", "xs:string", ParamMode::In, true, fN, NsRef{}},
};
// The V2 call adds one filter to a query that otherwise has no arguments. The boolean may be null,
// hence the long row form, and it is phrased in the negative: true leaves complementary loads out.
constexpr ParamDecl kP_BuscarCargasPorTransportadorV2[] = {
    {"naoRetornarCargasComplementares", "xs:boolean", ParamMode::In, true, fN, NsRef{}},
};
// A bare number identifies the load here, whereas ConfirmarIntegracaoCarga takes a Protocolos3.
// The two confirmations are separate operations, so confirming one says nothing about the other.
constexpr ParamDecl kP_ConfirmarIntegracaoCargaTransportador[] = {
    {"protocolo", "xs:int"},
};
// ObservacaoEncerramento begins with a capital while its neighbour does not. XML names are
// case-sensitive, so the mixed spelling must be copied exactly.
constexpr ParamDecl kP_EncerrarCarga[] = {
    {"protocoloIntegracaoCarga", "xs:int"},
    {"ObservacaoEncerramento", "xs:string", ParamMode::In, true, fN, NsRef{}},
};
// inicio and limite ask for one slice of a longer list; the page returned brings the total. Both
// are plain numbers that cannot be nil, so there is no "give me all" form other than a suitable
// number.
constexpr ParamDecl kP_BuscaTiposDeOperacao[] = {
    {"inicio", "xs:int"},
    {"limite", "xs:int"},
};
// To read the whole list, repeat the call with a growing inicio until the entries received reach
// NumeroTotalDeRegistro. An empty page should also end the loop, because the total can shrink in
// between.
constexpr ParamDecl kP_BuscarModelosVeiculares[] = {
    {"inicio", "xs:int"},
    {"limite", "xs:int"},
};
constexpr ParamDecl kP_BuscarTiposDeCargaVazorovizi[] = {
    {"inicio", "xs:int"},
    {"limite", "xs:int"},
};
// Turns the visible load number into its protocols, which the other operations need. The word
// Ativa in the name suggests that a cancelled load is not to be expected here, so a failed lookup
// is no proof that the number was never used.
constexpr ParamDecl kP_ConsultarCargaAtivaPorNumero[] = {
    {"numeroCarga", "xs:string", ParamMode::In, true, fN, NsRef{}},
};
// Load and order are two bare numbers after the data, not one Protocolos3. dadosIntegracao has
// protocol fields of its own, so the target is stated twice and both should agree.
constexpr ParamDecl kP_AtualizarPedido[] = {
    {"dadosIntegracao", "CargaIntegracao2", ParamMode::In, true, fN, nsWebService_Carga},
    {"protocoloCarga", "xs:int"},
    {"protocoloPedido", "xs:int"},
};
// One structure per call, with room for one order. Further orders of the same load go through
// AdicionarPedido, using the protocols that this call returns.
constexpr ParamDecl kP_AdicionarCarga[] = {
    {"cargaIntegracao", "CargaIntegracao2", ParamMode::In, true, fN, nsWebService_Carga},
};
// The parameter name Agrupador has a capital letter, and its namespace is the Agrupamento one.
// Existing loads are joined by AgruparCargas instead, which takes just their numbers.
constexpr ParamDecl kP_AdicionarAgrupamentoDeCargas[] = {
    {"Agrupador", "Agrupador2", ParamMode::In, true, fN, nsWebService_Carga_Agrupamento},
};
// ArrayOfint belongs to the standard arrays namespace, so nsArrays is used and each item is an
// element called int. The single number in the result stands for the group as a whole.
constexpr ParamDecl kP_AgruparCargas[] = {
    {"ProtocoloCargas", "ArrayOfint", ParamMode::In, true, fN, nsArrays, "int"},
};
// The data come first and the protocol second. AdicionarPedido has the same two arguments the
// other way round, so a call written by analogy can end up with them swapped.
constexpr ParamDecl kP_AtualizarCarga[] = {
    {"cargaIntegracao", "CargaIntegracao2", ParamMode::In, true, fN, nsWebService_Carga},
    {"protocolo", "Protocolos3", ParamMode::In, true, fN, nsWebService_Carga},
};
// The amount is a FreteValor2 structure in its own namespace, not a decimal. The two arguments
// therefore carry different namespaces, one for each row.
constexpr ParamDecl kP_AtualizarValorFrete[] = {
    {"protocolo", "Protocolos3", ParamMode::In, true, fN, nsWebService_Carga},
    {"valorFrete", "FreteValor2", ParamMode::In, true, fN, nsVazorovizi_Frete},
};
// The stages are given as a list, each with date and time as text. The pre-load is still addressed
// through a Protocolos3, the same key type as for a load.
constexpr ParamDecl kP_AtualizarStatusPreCarga[] = {
    {"protocolo", "Protocolos3", ParamMode::In, true, fN, nsWebService_Carga},
    {"etapas", "ArrayOfAtualizacaoStatusEtapa", ParamMode::In, true, fN, nsWebService_GestaoPatio, "AtualizacaoStatusEtapa"},
};
// The load is identified both inside the structure and by the protocolo argument. Fill them from
// the same source so that they cannot diverge.
constexpr ParamDecl kP_AtualizarRolagemCarga[] = {
    {"cargaAtualizacaoRolagem", "CargaAtualizacaoRolagem2", ParamMode::In, true, fN, nsWebService_Carga},
    {"protocolo", "Protocolos3", ParamMode::In, true, fN, nsWebService_Carga},
};
// The result is a list of CargaIntegracao2 even though one key is given, because a load is
// returned order by order.
constexpr ParamDecl kP_BuscarCarga[] = {
    {"protocolo", "Protocolos3", ParamMode::In, true, fN, nsWebService_Carga},
};
// Confirms many grouped loads at once, with their numbers taken from
// BuscarCargasAgrupadasAguardandoIntegracao. The answer is one boolean envelope, so it does not
// say which number failed.
constexpr ParamDecl kP_ConfirmarIntegracaoCargasAgrupadas[] = {
    {"ListaProtocoloCarga", "ArrayOfint", ParamMode::In, true, fN, nsArrays, "int"},
};
// Returns states only, which makes it much lighter than BuscarCarga for polling. The key type is
// the same, so one stored Protocolos3 serves both.
constexpr ParamDecl kP_BuscarSituacaoCarga[] = {
    {"protocolo", "Protocolos3", ParamMode::In, true, fN, nsWebService_Carga},
};
// Here protocolo is Protocolos2 from the Documentos namespace, holding an xs:long. A load key has
// the same parameter name but would be the wrong type.
constexpr ParamDecl kP_BuscarDocumentacao[] = {
    {"protocolo", "Protocolos2", ParamMode::In, true, fN, nsVazorovizi_Documentos},
};
// Yields pages of Protocolos2 keys, which are then passed one at a time to BuscarDocumentacao. The
// page itself contains no documents.
constexpr ParamDecl kP_BuscarDocumentacoesPendentesIntegracao[] = {
    {"inicio", "xs:int"},
    {"limite", "xs:int"},
};
// Two optional filters follow the paging numbers, both nillable, so nil leaves a filter unset. An
// empty string is not nil and might be taken as a code to match. Keep the filters constant while
// paging, otherwise the pages belong to different lists.
constexpr ParamDecl kP_BuscarCargasPendentesIntegracao[] = {
    {"inicio", "xs:int"},
    {"limite", "xs:int"},
    {"codigoIntegracaoTipoOperacao", "xs:string", ParamMode::In, true, fN, NsRef{}},
    {"codigoIntegracaoFilial", "xs:string", ParamMode::In, true, fN, NsRef{}},
};
// Has the paging of BuscarCargasPendentesIntegracao without its filters, and the same page type,
// so one reading loop can serve both queries.
constexpr ParamDecl kP_BuscarCargasRedespachoPendenteIntegracao[] = {
    {"inicio", "xs:int"},
    {"limite", "xs:int"},
};
// The protocol names the load to extend and the structure describes the new order. The result is
// again a Protocolos3, which should be kept because it identifies the added order.
constexpr ParamDecl kP_AdicionarPedido[] = {
    {"protocolo", "Protocolos3", ParamMode::In, true, fN, nsWebService_Carga},
    {"cargaIntegracao", "CargaIntegracao2", ParamMode::In, true, fN, nsWebService_Carga},
};
// Both arguments have the same type, so swapping them gives a valid call in the wrong direction:
// the first is the load the order leaves, the second the one it joins.
constexpr ParamDecl kP_TransferirPedidoEntreCargas[] = {
    {"protocoloOriginal", "Protocolos3", ParamMode::In, true, fN, nsWebService_Carga},
    {"protocoloFinal", "Protocolos3", ParamMode::In, true, fN, nsWebService_Carga},
};
// Load and order are named together by a single Protocolos3. A key that names only part of what is
// meant should not be sent to a removing operation.
constexpr ParamDecl kP_RemoverPedido[] = {
    {"protocolo", "Protocolos3", ParamMode::In, true, fN, nsWebService_Carga},
};
// Acknowledges a load obtained from the pending list. Confirm it only after the data are stored
// locally, since a confirmed load can no longer be expected in that list.
constexpr ParamDecl kP_ConfirmarIntegracaoCarga[] = {
    {"protocolo", "Protocolos3", ParamMode::In, true, fN, nsWebService_Carga},
};
// Takes the number as a plain integer, as the other operations with protocoloIntegracaoCarga do.
// Closing is a separate step from adding orders unless FecharCargaAutomaticamente was set in the
// data.
constexpr ParamDecl kP_FecharCarga[] = {
    {"protocoloIntegracaoCarga", "xs:int"},
};
// The target can be given as a load number, a booking or a service order, each also as number or
// text. The numeric ones cannot be nil, so an unused one still needs a filler value. forma is the
// one parameter here that is an enumeration: it has no flags and needs its namespace.
// numeroOrgemServico is spelled so on the wire.
constexpr ParamDecl kP_AverbarCarga[] = {
    {"protocoloIntegracaoCarga", "xs:int"},
    {"codigoBooking", "xs:int"},
    {"numeroBooking", "xs:string", ParamMode::In, true, fN, NsRef{}},
    {"codigoOrdemServico", "xs:int"},
    {"numeroOrgemServico", "xs:string", ParamMode::In, true, fN, NsRef{}},
    {"forma", "FormaAverbacaoCTE", ParamMode::In, true, fNone, nsDominio_Enumeradores},
    {"novoValorMercadoria", "xs:decimal"},
};
// The first five arguments are those of AverbarCarga in the same order, so the rule for addressing
// the target is shared. A change to one should be weighed against the other two operations that
// repeat these rows.
constexpr ParamDecl kP_BloquearCancelamentoCarga[] = {
    {"protocoloIntegracaoCarga", "xs:int"},
    {"codigoBooking", "xs:int"},
    {"numeroBooking", "xs:string", ParamMode::In, true, fN, NsRef{}},
    {"codigoOrdemServico", "xs:int"},
    {"numeroOrgemServico", "xs:string", ParamMode::In, true, fN, NsRef{}},
};
// Adds chaveCTe to the five common arguments, so a single document can be pointed at within the
// load. SinitroAvaria is the registered spelling of the operation.
constexpr ParamDecl kP_InformarSinitroAvariaCarga[] = {
    {"protocoloIntegracaoCarga", "xs:int"},
    {"codigoBooking", "xs:int"},
    {"numeroBooking", "xs:string", ParamMode::In, true, fN, NsRef{}},
    {"codigoOrdemServico", "xs:int"},
    {"numeroOrgemServico", "xs:string", ParamMode::In, true, fN, NsRef{}},
    {"chaveCTe", "xs:string", ParamMode::In, true, fN, NsRef{}},
};
// Lists cancellations the client still has to acknowledge. The result is a page of plain numbers,
// each of which goes to ConfirmarRecebimentoCancelamentoCarga.
constexpr ParamDecl kP_BuscarCargasAguardandoConfirmacaoCancelamento[] = {
    {"inicio", "xs:int"},
    {"limite", "xs:int"},
};
// Acknowledges having seen the cancellation and takes the load number, not a cancellation number.
// It does not request a cancellation; that is SolicitarCancelamentoDaCarga.
constexpr ParamDecl kP_ConfirmarRecebimentoCancelamentoCarga[] = {
    {"protocoloIntegracaoCarga", "xs:int"},
};
// Returns a RetornoSolicitacaoCancelamento value in its envelope, not a boolean, because a request
// can be accepted without being finished. The final state is read afterwards through
// ConsultarDetalhesCancelamentoDaCarga.
constexpr ParamDecl kP_SolicitarCancelamentoDaCarga[] = {
    {"protocoloIntegracaoCarga", "xs:int"},
    {"motivoDoCancelamento", "xs:string", ParamMode::In, true, fN, NsRef{}},
    {"usuarioERPSolicitouCancelamento", "xs:string", ParamMode::In, true, fN, NsRef{}},
};
// The same three arguments as the cancellation of the whole load, so choosing the wrong operation
// produces no type error. This one concerns the documents of the load, and its progress has a
// query of its own.
constexpr ParamDecl kP_SolicitarCancelamentoDosDocumentosDaCarga[] = {
    {"protocoloIntegracaoCarga", "xs:int"},
    {"motivoDoCancelamento", "xs:string", ParamMode::In, true, fN, NsRef{}},
    {"usuarioERPSolicitouCancelamento", "xs:string", ParamMode::In, true, fN, NsRef{}},
};
// Here the number is that of an order, not of a load. Both are xs:int, so a load number put in by
// mistake would be accepted as a value. No user name is passed, unlike in the two load requests.
constexpr ParamDecl kP_SolicitarCancelamentoDoPedido[] = {
    {"protocoloIntegracaoPedido", "xs:int"},
    {"motivoDoCancelamento", "xs:string", ParamMode::In, true, fN, NsRef{}},
};
// Follow-up to SolicitarCancelamentoDaCarga with the same load number. It can be called repeatedly
// while the cancellation is still in progress.
constexpr ParamDecl kP_ConsultarDetalhesCancelamentoDaCarga[] = {
    {"protocoloIntegracaoCarga", "xs:int"},
};
// Counterpart for cancelled documents. The result type equals that of the query for the load, so
// the caller has to remember which of the two it asked.
constexpr ParamDecl kP_ConsultarDetalhesCancelamentoDocumentosDaCarga[] = {
    {"protocoloIntegracaoCarga", "xs:int"},
};
// Gives the freight shares per product for what the key names. Amounts come back as decimals split
// into freight, tax and toll.
constexpr ParamDecl kP_ConsultarRateioFreteProdutos[] = {
    {"protocolo", "Protocolos3", ParamMode::In, true, fN, nsWebService_Carga},
};
// For clients that know their own codes but not the protocols. Several loads can match, which is
// why the answer is a list.
constexpr ParamDecl kP_BuscarCargaPorCodigosIntegracao[] = {
    {"codigosIntegracao", "CodigosIntegracao2", ParamMode::In, true, fN, nsWebService_Carga},
};
// The same key as the previous query, but the answer is one summary, Carga3, not a list of full
// structures. Prefer it when only the documents and states per order are needed.
constexpr ParamDecl kP_BuscarResumoCargaPorCodigosIntegracao[] = {
    {"codigosIntegracao", "CodigosIntegracao2", ParamMode::In, true, fN, nsWebService_Carga},
};
// Covers loadings that are still being assembled. It shares its page type with
// BuscarCarregamentosPendentesIntegracao but has a confirmation operation of its own, so entries
// of the two must not be mixed.
constexpr ParamDecl kP_BuscarCarregamentoEmMontagemPendenteIntegracao[] = {
    {"inicio", "xs:int"},
    {"limite", "xs:int"},
};
// For finished loadings. Entries carry ProtocoloCarregamento, and ConfirmarIntegracaoCarregamento
// takes a plain number, so that field and not ProtocoloIntegracaoCarga is the natural one to pass.
constexpr ParamDecl kP_BuscarCarregamentosPendentesIntegracao[] = {
    {"inicio", "xs:int"},
    {"limite", "xs:int"},
};
// A number here, while Carregamento2 holds ProtocoloPreCarga as text. The text has to be converted
// before use, and one that is empty or not numeric has to be dealt with first.
constexpr ParamDecl kP_BuscarPreCarga[] = {
    {"protocoloPreCarga", "xs:int"},
};
// One number per call, so a page of fifty loadings takes fifty confirmations, and a failure in
// between leaves the rest pending for the next run.
constexpr ParamDecl kP_ConfirmarIntegracaoCarregamento[] = {
    {"protocolo", "xs:int"},
};
// Looks exactly like the previous confirmation but belongs to loadings in assembly. The number
// must come from BuscarCarregamentoEmMontagemPendenteIntegracao.
constexpr ParamDecl kP_ConfirmarIntegracaoCarregamentoEmMontagem[] = {
    {"protocolo", "xs:int"},
};
// The list type is ArrayOfProtocolos2 and its items are Protocolos3, shown as Protocolos in the
// XML. Numbers alone are not enough here, unlike in AgruparCargas.
constexpr ParamDecl kP_VincularCargas[] = {
    {"protocolos", "ArrayOfProtocolos2", ParamMode::In, true, fN, nsWebService_Carga, "Protocolos"},
};
// Paired with LiberarCargaFilaCarregamento, which takes the same number. A client that blocks a
// load should make sure that the release is called on every path, including after an error.
constexpr ParamDecl kP_BloquearCargaFilaCarregamento[] = {
    {"protocolo", "xs:int"},
};
// Undoes BloquearCargaFilaCarregamento for the same load. It has no further argument, so there is
// no way to say who placed the block.
constexpr ParamDecl kP_LiberarCargaFilaCarregamento[] = {
    {"protocolo", "xs:int"},
};
// Only the load number is given, without a reason or user, so any record of why the release was
// made has to be kept by the caller.
constexpr ParamDecl kP_LiberarEmissaoSemNFe[] = {
    {"protocoloIntegracaoCarga", "xs:int"},
};
// emails is one string and not a list, so several addresses need a separator that both sides know.
// A nil is allowed, and then no address is given by the caller.
constexpr ParamDecl kP_SolicitarEnvioEmailDocumentosDaCarga[] = {
    {"protocoloIntegracaoCarga", "xs:int"},
    {"emails", "xs:string", ParamMode::In, true, fN, NsRef{}},
};
// Takes a bare number named protocolo, where ConfirmarFrete uses a Protocolos3 under the same
// name.
constexpr ParamDecl kP_ConfirmarImpressaoCarga[] = {
    {"protocolo", "xs:int"},
};
// Closes the cycle begun with BuscarCargasComCanhotosDigitalizados, whose page contains plain
// numbers that fit this argument directly.
constexpr ParamDecl kP_ConfirmarIntegracaoCargaComCanhotosDigitalizados[] = {
    {"protocolo", "xs:int"},
};
// The number to change is text and the load is addressed by its protocol. The protocol is the
// stable key: after this call a lookup by the former number may fail, while one by protocol keeps
// working.
constexpr ParamDecl kP_AlterarNumeroCarga[] = {
    {"protocoloCarga", "xs:int"},
    {"numeroCarga", "xs:string", ParamMode::In, true, fN, NsRef{}},
};
// Same arguments as AlterarNumeroCarga with a different effect, as the name speaks of removing the
// other numbers. numeroCarga is therefore best read as the one to keep, and calling the wrong
// operation of the two gives no type error.
constexpr ParamDecl kP_RemoverOutrosNumerosCarga[] = {
    {"protocoloCarga", "xs:int"},
    {"numeroCarga", "xs:string", ParamMode::In, true, fN, NsRef{}},
};
// Takes an order number and answers with a boolean envelope, so it returns no load data. For the
// contents of the load use BuscarCarga.
constexpr ParamDecl kP_ConsultarCargaPedido[] = {
    {"protocoloPedido", "xs:int"},
};
// dataHora is text that may be nil, so its format has to be agreed with the service. IniciarViagem
// does a similar thing but addresses the trip by the key of a document.
constexpr ParamDecl kP_InformarInicioViagemCarga[] = {
    {"protocoloCarga", "xs:int"},
    {"dataHora", "xs:string", ParamMode::In, true, fN, NsRef{}},
};
// Follows BuscarCargasCanceladasPorTransportador. Its entries contain both a cancellation and a
// load protocol, both integers, and this argument is named only protocolo, so check which one is
// expected before changing the caller.
constexpr ParamDecl kP_ConfirmarIntegracaoCancelamentoTransportador[] = {
    {"protocolo", "xs:int"},
};
// The answer is a string envelope, so the logbook comes as text inside Objeto and has to be
// interpreted by the caller.
constexpr ParamDecl kP_BuscarDiarioBordo[] = {
    {"protocoloCarga", "xs:int"},
};
// The boolean in the answer concerns the acceptance of the request. Whether the change was
// approved is learned later through ConsultarAlteracoesPedidosFinalizadas.
constexpr ParamDecl kP_AlterarPedido[] = {
    {"alteracaoPedido", "AlteracaoPedido2", ParamMode::In, true, fN, nsWebService_Pedido},
};
// Data first, key second, as in AtualizarCarga. The two arguments have different namespaces, since
// the model comes from Vazorovizi.Carga and the key from WebService.Carga.
constexpr ParamDecl kP_AtualizarModeloVeicularCarga[] = {
    {"modeloVeicular", "ModeloVeicular2", ParamMode::In, true, fN, nsVazorovizi_Carga},
    {"protocolo", "Protocolos3", ParamMode::In, true, fN, nsWebService_Carga},
};
// Returns one receipt as a string. If a load can have several, BuscarListaReciboValePedagio is the
// one that returns them all.
constexpr ParamDecl kP_BuscarReciboValePedagio[] = {
    {"protocoloCarga", "xs:int"},
};
// Same argument as BuscarReciboValePedagio, but the envelope holds a list of strings. Code moving
// from one to the other has to handle an empty list as well as a nil one.
constexpr ParamDecl kP_BuscarListaReciboValePedagio[] = {
    {"protocoloCarga", "xs:int"},
};
// The document arrives as text in a string envelope, addressed by the load number alone.
constexpr ParamDecl kP_BuscarDocumentoCIOT[] = {
    {"protocoloCarga", "xs:int"},
};
// First half of a two-step exchange: read finished changes here, then send their order numbers to
// ConfirmarConsultaAlteracoesPedidosFinalizadas. Without the second step the same entries can be
// expected again.
constexpr ParamDecl kP_ConsultarAlteracoesPedidosFinalizadas[] = {
    {"inicio", "xs:int"},
    {"limite", "xs:int"},
};
// The result is a page of plain load numbers. Each one has to be confirmed by its own call to
// ConfirmarIntegracaoCargaComCanhotosDigitalizados.
constexpr ParamDecl kP_BuscarCargasComCanhotosDigitalizados[] = {
    {"inicio", "xs:int"},
    {"limite", "xs:int"},
};
// Both limits are plain decimals that cannot be nil, so a new range needs a lower and an upper
// bound. Negative values are valid decimals, for example -18 to -12, and the schema does not check
// that the first is the smaller.
constexpr ParamDecl kP_CriarFaixaTemperatura[] = {
    {"codigoIntegracao", "xs:string", ParamMode::In, true, fN, NsRef{}},
    {"descricao", "xs:string", ParamMode::In, true, fN, NsRef{}},
    {"faixaInicial", "xs:decimal"},
    {"faixaFinal", "xs:decimal"},
};
// Unlike in CriarFaixaTemperatura, the limits may be nil here, which is why their rows use the
// long form. That allows an update of the description alone, while 0 remains a real temperature
// and not a sign for "unchanged".
constexpr ParamDecl kP_AtualizarFaixaTemperatura[] = {
    {"codigoIntegracao", "xs:string", ParamMode::In, true, fN, NsRef{}},
    {"descricao", "xs:string", ParamMode::In, true, fN, NsRef{}},
    {"faixaInicial", "xs:decimal", ParamMode::In, true, fN, NsRef{}},
    {"faixaFinal", "xs:decimal", ParamMode::In, true, fN, NsRef{}},
};
// One starting moment as text and no end or limit, so the answer covers all that follows it. A
// client polling regularly should remember the last moment it covered.
constexpr ParamDecl kP_BuscarEDINotfisCargas[] = {
    {"dataHoraInicio", "xs:string", ParamMode::In, true, fN, NsRef{}},
};
// Given a load number, it returns the group's number with those of its members. Being a single
// structure, it can express one group only.
constexpr ParamDecl kP_BuscarAgrupamentoCarga[] = {
    {"protocoloCarga", "xs:int"},
};
// The numbers are order protocols and not load protocols, unlike the list given to AgruparCargas.
// Both are ArrayOfint, so the difference is in the meaning alone.
constexpr ParamDecl kP_ConfirmarConsultaAlteracoesPedidosFinalizadas[] = {
    {"protocolosIntegracaoPedido", "ArrayOfint", ParamMode::In, true, fN, nsArrays, "int"},
};
// Has no paging arguments although its result is a page; the load number is the only selection.
constexpr ParamDecl kP_BuscarDetalhesValePedagio[] = {
    {"protocoloCarga", "xs:int"},
};
// Belongs with BuscarCargaPedidoDestinado, which takes no arguments and returns loads. Confirm
// each load by its number after storing it.
constexpr ParamDecl kP_ConfirmarIntegracaoCargaPedidoDestinado[] = {
    {"protocolo", "xs:int"},
};
// Whole Pedido2 structures are sent, not just their numbers, through ArrayOfPedido. The list
// without a number is the one that contains Pedido2.
constexpr ParamDecl kP_DisponibilizarCargaPedidosDestinadoParaSeparacao[] = {
    {"pedidos", "ArrayOfPedido", ParamMode::In, true, fN, nsWebService_Carga, "Pedido"},
};
// Single-load version of the carrier queries, using a plain number. The Carga2 in its envelope is
// the type that the list queries return, so results can be merged.
constexpr ParamDecl kP_BuscarCargaPorTransportador[] = {
    {"protocoloCarga", "xs:int"},
};
// Uses Produto2 from nsVazorovizi_Pedido. The shorter Produto3 of the EncaixeRetira namespace is
// also called Produto in XML, but it does not fit here.
constexpr ParamDecl kP_SalvarProduto[] = {
    {"produto", "Produto2", ParamMode::In, true, fN, nsVazorovizi_Pedido},
};
// The trip is addressed by a document key instead of a load number, and the date is text. Every
// argument can be nil, so the schema lets a call without a key through, and the caller has to
// check for it first.
constexpr ParamDecl kP_IniciarViagem[] = {
    {"chaveCTe", "xs:string", ParamMode::In, true, fN, NsRef{}},
    {"dataInicioViagem", "xs:string", ParamMode::In, true, fN, NsRef{}},
    {"nomeEmpurrador", "xs:string", ParamMode::In, true, fN, NsRef{}},
};
// Uses the same document key as IniciarViagem, so start and end can be matched through it. The
// date is called dataFinalViagem here, not a variation of dataInicioViagem.
constexpr ParamDecl kP_FinalizarViagem[] = {
    {"chaveCTe", "xs:string", ParamMode::In, true, fN, NsRef{}},
    {"dataFinalViagem", "xs:string", ParamMode::In, true, fN, NsRef{}},
};
// Changes the expected delivery for what belongs to one document. AjustarDatasPedido does this by
// order number, so the choice depends on which key the caller holds.
constexpr ParamDecl kP_AtualizarPrevisaoEntrega[] = {
    {"chaveCTe", "xs:string", ParamMode::In, true, fN, NsRef{}},
    {"dataPrevisaoEntrega", "xs:string", ParamMode::In, true, fN, NsRef{}},
};

// Each row joins an operation to its parameter table, the registered name of its result envelope
// and the result element, which is the operation name plus Result. Parameterless operations, such
// as BuscarCargasPorTransportador, pass {} to keep the later columns in place. Results are
// optional and nillable, so even the envelope can be missing and must be tested before its Status.
// The link is by position and text: a row with a neighbour's parameter table would still compile.
constexpr OperationDecl kOperations[] = {
    {"GerarEncaixeRetira", kP_GerarEncaixeRetira, "RetornoOfArrayOfProtocolosVQbIXuKl2", "GerarEncaixeRetiraResult", fON, fN, nsVUZ_WebService},
    {"AtualizarPLPeObejtoPostalCorreios", kP_AtualizarPLPeObejtoPostalCorreios, "RetornoOfboolean2", "AtualizarPLPeObejtoPostalCorreiosResult", fON, fN, nsVUZ_WebService},
    {"RecebimentoBooking", kP_RecebimentoBooking, "RetornoOfboolean2", "RecebimentoBookingResult", fON, fN, nsVUZ_WebService},
    {"SolicitarPreCalculoCarga", kP_SolicitarPreCalculoCarga, "RetornoOfboolean2", "SolicitarPreCalculoCargaResult", fON, fN, nsVUZ_WebService},
    {"InformarRotaCarga", kP_InformarRotaCarga, "RetornoOfboolean2", "InformarRotaCargaResult", fON, fN, nsVUZ_WebService},
    {"IntegrarValePedagioCarga", kP_IntegrarValePedagioCarga, "RetornoOfboolean2", "IntegrarValePedagioCargaResult", fON, fN, nsVUZ_WebService},
    {"InformarDadosTransporteCarga", kP_InformarDadosTransporteCarga, "RetornoOfboolean2", "InformarDadosTransporteCargaResult", fON, fN, nsVUZ_WebService},
    {"InformarEmbarqueContainer", kP_InformarEmbarqueContainer, "RetornoOfboolean2", "InformarEmbarqueContainerResult", fON, fN, nsVUZ_WebService},
    {"GerarCarregamento", kP_GerarCarregamento, "RetornoOfint2", "GerarCarregamentoResult", fON, fN, nsVUZ_WebService},
    {"AjustarDatasPedido", kP_AjustarDatasPedido, "RetornoOfboolean2", "AjustarDatasPedidoResult", fON, fN, nsVUZ_WebService},
    {"CallbackIntegracaoBooking", kP_CallbackIntegracaoBooking, "RetornoOfboolean2", "CallbackIntegracaoBookingResult", fON, fN, nsVUZ_WebService},
    {"SalvarDocumentoTransporte", kP_SalvarDocumentoTransporte, "RetornoOfint2", "SalvarDocumentoTransporteResult", fON, fN, nsVUZ_WebService},
    {"AdicionarCargaCompleta", kP_AdicionarCargaCompleta, "RetornoOfint2", "AdicionarCargaCompletaResult", fON, fN, nsVUZ_WebService},
    {"EnviarCancelamentoCarga", kP_EnviarCancelamentoCarga, "RetornoOfboolean2", "EnviarCancelamentoCargaResult", fON, fN, nsVUZ_WebService},
    {"EnviarCargaDocumentos", kP_EnviarCargaDocumentos, "RetornoOfboolean2", "EnviarCargaDocumentosResult", fON, fN, nsVUZ_WebService},
    {"ConfirmarFrete", kP_ConfirmarFrete, "RetornoOfboolean2", "ConfirmarFreteResult", fON, fN, nsVUZ_WebService},
    {"InformarSeparacaoMercadoria", kP_InformarSeparacaoMercadoria, "RetornoOfboolean2", "InformarSeparacaoMercadoriaResult", fON, fN, nsVUZ_WebService},
    {"SalvarNavioViagemDirecao", kP_SalvarNavioViagemDirecao, "RetornoOfboolean2", "SalvarNavioViagemDirecaoResult", fON, fN, nsVUZ_WebService},
    {"AlterarQuantidadeContainerBooking", kP_AlterarQuantidadeContainerBooking, "RetornoOfboolean2", "AlterarQuantidadeContainerBookingResult", fON, fN, nsVUZ_WebService},
    {"BuscarCargasPorTransportador", {}, "RetornoOfArrayOfCargaVQbIXuKl2", "BuscarCargasPorTransportadorResult", fON, fN, nsVUZ_WebService},
    {"BuscarCargasPorTransportadorV2", kP_BuscarCargasPorTransportadorV2, "RetornoOfArrayOfCargaVQbIXuKl2", "BuscarCargasPorTransportadorV2Result", fON, fN, nsVUZ_WebService},
    {"ConfirmarIntegracaoCargaTransportador", kP_ConfirmarIntegracaoCargaTransportador, "RetornoOfstring2", "ConfirmarIntegracaoCargaTransportadorResult", fON, fN, nsVUZ_WebService},
    {"EncerrarCarga", kP_EncerrarCarga, "RetornoOfboolean2", "EncerrarCargaResult", fON, fN, nsVUZ_WebService},
    {"BuscaTiposDeOperacao", kP_BuscaTiposDeOperacao, "RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU2", "BuscaTiposDeOperacaoResult", fON, fN, nsVUZ_WebService},
    {"BuscarModelosVeiculares", kP_BuscarModelosVeiculares, "RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU2", "BuscarModelosVeicularesResult", fON, fN, nsVUZ_WebService},
    {"BuscarTiposDeCargaVazorovizi", kP_BuscarTiposDeCargaVazorovizi, "RetornoOfPaginacaoOfTipoCargaVazoroviziYCIsJlsP51p1vPsU2", "BuscarTiposDeCargaVazoroviziResult", fON, fN, nsVUZ_WebService},
    {"ConsultarCargaAtivaPorNumero", kP_ConsultarCargaAtivaPorNumero, "RetornoOfProtocolosVQbIXuKl2", "ConsultarCargaAtivaPorNumeroResult", fON, fN, nsVUZ_WebService},
    {"AtualizarPedido", kP_AtualizarPedido, "RetornoOfboolean2", "AtualizarPedidoResult", fON, fN, nsVUZ_WebService},
    {"AdicionarCarga", kP_AdicionarCarga, "RetornoOfProtocolosVQbIXuKl2", "AdicionarCargaResult", fON, fN, nsVUZ_WebService},
    {"AdicionarAgrupamentoDeCargas", kP_AdicionarAgrupamentoDeCargas, "RetornoOfint2", "AdicionarAgrupamentoDeCargasResult", fON, fN, nsVUZ_WebService},
    {"AgruparCargas", kP_AgruparCargas, "RetornoOfint2", "AgruparCargasResult", fON, fN, nsVUZ_WebService},
    {"AtualizarCarga", kP_AtualizarCarga, "RetornoOfboolean2", "AtualizarCargaResult", fON, fN, nsVUZ_WebService},
    {"AtualizarValorFrete", kP_AtualizarValorFrete, "RetornoOfboolean2", "AtualizarValorFreteResult", fON, fN, nsVUZ_WebService},
    {"AtualizarStatusPreCarga", kP_AtualizarStatusPreCarga, "RetornoOfboolean2", "AtualizarStatusPreCargaResult", fON, fN, nsVUZ_WebService},
    {"AtualizarRolagemCarga", kP_AtualizarRolagemCarga, "RetornoOfboolean2", "AtualizarRolagemCargaResult", fON, fN, nsVUZ_WebService},
    {"BuscarCarga", kP_BuscarCarga, "RetornoOfArrayOfCargaIntegracaoVQbIXuKl2", "BuscarCargaResult", fON, fN, nsVUZ_WebService},
    {"BuscarCargasAgrupadasAguardandoIntegracao", {}, "RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl2", "BuscarCargasAgrupadasAguardandoIntegracaoResult", fON, fN, nsVUZ_WebService},
    {"ConfirmarIntegracaoCargasAgrupadas", kP_ConfirmarIntegracaoCargasAgrupadas, "RetornoOfboolean2", "ConfirmarIntegracaoCargasAgrupadasResult", fON, fN, nsVUZ_WebService},
    {"BuscarSituacaoCarga", kP_BuscarSituacaoCarga, "RetornoOfArrayOfCargaSituacaoVQbIXuKl2", "BuscarSituacaoCargaResult", fON, fN, nsVUZ_WebService},
    {"BuscarDocumentacao", kP_BuscarDocumentacao, "RetornoOfArrayOfDocumentacaooGuvdyq52", "BuscarDocumentacaoResult", fON, fN, nsVUZ_WebService},
    {"BuscarDocumentacoesPendentesIntegracao", kP_BuscarDocumentacoesPendentesIntegracao, "RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU2", "BuscarDocumentacoesPendentesIntegracaoResult", fON, fN, nsVUZ_WebService},
    {"BuscarCargasPendentesIntegracao", kP_BuscarCargasPendentesIntegracao, "RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2", "BuscarCargasPendentesIntegracaoResult", fON, fN, nsVUZ_WebService},
    {"BuscarCargasRedespachoPendenteIntegracao", kP_BuscarCargasRedespachoPendenteIntegracao, "RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2", "BuscarCargasRedespachoPendenteIntegracaoResult", fON, fN, nsVUZ_WebService},
    {"AdicionarPedido", kP_AdicionarPedido, "RetornoOfProtocolosVQbIXuKl2", "AdicionarPedidoResult", fON, fN, nsVUZ_WebService},
    {"TransferirPedidoEntreCargas", kP_TransferirPedidoEntreCargas, "RetornoOfboolean2", "TransferirPedidoEntreCargasResult", fON, fN, nsVUZ_WebService},
    {"RemoverPedido", kP_RemoverPedido, "RetornoOfboolean2", "RemoverPedidoResult", fON, fN, nsVUZ_WebService},
    {"ConfirmarIntegracaoCarga", kP_ConfirmarIntegracaoCarga, "RetornoOfboolean2", "ConfirmarIntegracaoCargaResult", fON, fN, nsVUZ_WebService},
    {"FecharCarga", kP_FecharCarga, "RetornoOfboolean2", "FecharCargaResult", fON, fN, nsVUZ_WebService},
    {"AverbarCarga", kP_AverbarCarga, "RetornoOfboolean2", "AverbarCargaResult", fON, fN, nsVUZ_WebService},
    {"BloquearCancelamentoCarga", kP_BloquearCancelamentoCarga, "RetornoOfboolean2", "BloquearCancelamentoCargaResult", fON, fN, nsVUZ_WebService},
    {"InformarSinitroAvariaCarga", kP_InformarSinitroAvariaCarga, "RetornoOfboolean2", "InformarSinitroAvariaCargaResult", fON, fN, nsVUZ_WebService},
    {"BuscarCargasAguardandoConfirmacaoCancelamento", kP_BuscarCargasAguardandoConfirmacaoCancelamento, "RetornoOfPaginacaoOfint51p1vPsU2", "BuscarCargasAguardandoConfirmacaoCancelamentoResult", fON, fN, nsVUZ_WebService},
    {"ConfirmarRecebimentoCancelamentoCarga", kP_ConfirmarRecebimentoCancelamentoCarga, "RetornoOfboolean2", "ConfirmarRecebimentoCancelamentoCargaResult", fON, fN, nsVUZ_WebService},
    {"SolicitarCancelamentoDaCarga", kP_SolicitarCancelamentoDaCarga, "RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2", "SolicitarCancelamentoDaCargaResult", fON, fN, nsVUZ_WebService},
    {"SolicitarCancelamentoDosDocumentosDaCarga", kP_SolicitarCancelamentoDosDocumentosDaCarga, "RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2", "SolicitarCancelamentoDosDocumentosDaCargaResult", fON, fN, nsVUZ_WebService},
    {"SolicitarCancelamentoDoPedido", kP_SolicitarCancelamentoDoPedido, "RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2", "SolicitarCancelamentoDoPedidoResult", fON, fN, nsVUZ_WebService},
    {"ConsultarDetalhesCancelamentoDaCarga", kP_ConsultarDetalhesCancelamentoDaCarga, "RetornoOfCargaCancelamentoVQbIXuKl2", "ConsultarDetalhesCancelamentoDaCargaResult", fON, fN, nsVUZ_WebService},
    {"ConsultarDetalhesCancelamentoDocumentosDaCarga", kP_ConsultarDetalhesCancelamentoDocumentosDaCarga, "RetornoOfCargaCancelamentoVQbIXuKl2", "ConsultarDetalhesCancelamentoDocumentosDaCargaResult", fON, fN, nsVUZ_WebService},
    {"ConsultarRateioFreteProdutos", kP_ConsultarRateioFreteProdutos, "RetornoOfArrayOfRateioFreteProdutoknUzgH842", "ConsultarRateioFreteProdutosResult", fON, fN, nsVUZ_WebService},
    {"BuscarCargaPorCodigosIntegracao", kP_BuscarCargaPorCodigosIntegracao, "RetornoOfArrayOfCargaIntegracaoVQbIXuKl2", "BuscarCargaPorCodigosIntegracaoResult", fON, fN, nsVUZ_WebService},
    {"BuscarResumoCargaPorCodigosIntegracao", kP_BuscarResumoCargaPorCodigosIntegracao, "RetornoOfCargapqvO6z3K2", "BuscarResumoCargaPorCodigosIntegracaoResult", fON, fN, nsVUZ_WebService},
    {"BuscarCarregamentoEmMontagemPendenteIntegracao", kP_BuscarCarregamentoEmMontagemPendenteIntegracao, "RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU2", "BuscarCarregamentoEmMontagemPendenteIntegracaoResult", fON, fN, nsVUZ_WebService},
    {"BuscarCarregamentosPendentesIntegracao", kP_BuscarCarregamentosPendentesIntegracao, "RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU2", "BuscarCarregamentosPendentesIntegracaoResult", fON, fN, nsVUZ_WebService},
    {"BuscarPreCarga", kP_BuscarPreCarga, "RetornoOfCarregamentoPreCargaYCIsJlsP2", "BuscarPreCargaResult", fON, fN, nsVUZ_WebService},
    {"ConfirmarIntegracaoCarregamento", kP_ConfirmarIntegracaoCarregamento, "RetornoOfboolean2", "ConfirmarIntegracaoCarregamentoResult", fON, fN, nsVUZ_WebService},
    {"ConfirmarIntegracaoCarregamentoEmMontagem", kP_ConfirmarIntegracaoCarregamentoEmMontagem, "RetornoOfboolean2", "ConfirmarIntegracaoCarregamentoEmMontagemResult", fON, fN, nsVUZ_WebService},
    {"VincularCargas", kP_VincularCargas, "RetornoOfboolean2", "VincularCargasResult", fON, fN, nsVUZ_WebService},
    {"BloquearCargaFilaCarregamento", kP_BloquearCargaFilaCarregamento, "RetornoOfboolean2", "BloquearCargaFilaCarregamentoResult", fON, fN, nsVUZ_WebService},
    {"LiberarCargaFilaCarregamento", kP_LiberarCargaFilaCarregamento, "RetornoOfboolean2", "LiberarCargaFilaCarregamentoResult", fON, fN, nsVUZ_WebService},
    {"LiberarEmissaoSemNFe", kP_LiberarEmissaoSemNFe, "RetornoOfboolean2", "LiberarEmissaoSemNFeResult", fON, fN, nsVUZ_WebService},
    {"SolicitarEnvioEmailDocumentosDaCarga", kP_SolicitarEnvioEmailDocumentosDaCarga, "RetornoOfboolean2", "SolicitarEnvioEmailDocumentosDaCargaResult", fON, fN, nsVUZ_WebService},
    {"ConfirmarImpressaoCarga", kP_ConfirmarImpressaoCarga, "RetornoOfboolean2", "ConfirmarImpressaoCargaResult", fON, fN, nsVUZ_WebService},
    {"ConfirmarIntegracaoCargaComCanhotosDigitalizados", kP_ConfirmarIntegracaoCargaComCanhotosDigitalizados, "RetornoOfboolean2", "ConfirmarIntegracaoCargaComCanhotosDigitalizadosResult", fON, fN, nsVUZ_WebService},
    {"AlterarNumeroCarga", kP_AlterarNumeroCarga, "RetornoOfboolean2", "AlterarNumeroCargaResult", fON, fN, nsVUZ_WebService},
    {"RemoverOutrosNumerosCarga", kP_RemoverOutrosNumerosCarga, "RetornoOfboolean2", "RemoverOutrosNumerosCargaResult", fON, fN, nsVUZ_WebService},
    {"ConsultarCargaPedido", kP_ConsultarCargaPedido, "RetornoOfboolean2", "ConsultarCargaPedidoResult", fON, fN, nsVUZ_WebService},
    {"InformarInicioViagemCarga", kP_InformarInicioViagemCarga, "RetornoOfboolean2", "InformarInicioViagemCargaResult", fON, fN, nsVUZ_WebService},
    {"BuscarCargasCanceladasPorTransportador", {}, "RetornoOfArrayOfCargaCancelamentog6I2ue_Sm2", "BuscarCargasCanceladasPorTransportadorResult", fON, fN, nsVUZ_WebService},
    {"ConfirmarIntegracaoCancelamentoTransportador", kP_ConfirmarIntegracaoCancelamentoTransportador, "RetornoOfstring2", "ConfirmarIntegracaoCancelamentoTransportadorResult", fON, fN, nsVUZ_WebService},
    {"BuscarDiarioBordo", kP_BuscarDiarioBordo, "RetornoOfstring2", "BuscarDiarioBordoResult", fON, fN, nsVUZ_WebService},
    {"AlterarPedido", kP_AlterarPedido, "RetornoOfboolean2", "AlterarPedidoResult", fON, fN, nsVUZ_WebService},
    {"AtualizarModeloVeicularCarga", kP_AtualizarModeloVeicularCarga, "RetornoOfboolean2", "AtualizarModeloVeicularCargaResult", fON, fN, nsVUZ_WebService},
    {"BuscarReciboValePedagio", kP_BuscarReciboValePedagio, "RetornoOfstring2", "BuscarReciboValePedagioResult", fON, fN, nsVUZ_WebService},
    {"BuscarListaReciboValePedagio", kP_BuscarListaReciboValePedagio, "RetornoOfArrayOfstringuHEDJ7Dj2", "BuscarListaReciboValePedagioResult", fON, fN, nsVUZ_WebService},
    {"BuscarDocumentoCIOT", kP_BuscarDocumentoCIOT, "RetornoOfstring2", "BuscarDocumentoCIOTResult", fON, fN, nsVUZ_WebService},
    {"ConsultarAlteracoesPedidosFinalizadas", kP_ConsultarAlteracoesPedidosFinalizadas, "RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU2", "ConsultarAlteracoesPedidosFinalizadasResult", fON, fN, nsVUZ_WebService},
    {"BuscarCargasComCanhotosDigitalizados", kP_BuscarCargasComCanhotosDigitalizados, "RetornoOfPaginacaoOfint51p1vPsU2", "BuscarCargasComCanhotosDigitalizadosResult", fON, fN, nsVUZ_WebService},
    {"CriarFaixaTemperatura", kP_CriarFaixaTemperatura, "RetornoOfboolean2", "CriarFaixaTemperaturaResult", fON, fN, nsVUZ_WebService},
    {"AtualizarFaixaTemperatura", kP_AtualizarFaixaTemperatura, "RetornoOfboolean2", "AtualizarFaixaTemperaturaResult", fON, fN, nsVUZ_WebService},
    {"BuscarEDINotfisCargas", kP_BuscarEDINotfisCargas, "RetornoOfArrayOfEDINotfisYCIsJlsP2", "BuscarEDINotfisCargasResult", fON, fN, nsVUZ_WebService},
    {"BuscarAgrupamentoCarga", kP_BuscarAgrupamentoCarga, "RetornoOfAgrupamentoCargaYCIsJlsP2", "BuscarAgrupamentoCargaResult", fON, fN, nsVUZ_WebService},
    {"ConfirmarConsultaAlteracoesPedidosFinalizadas", kP_ConfirmarConsultaAlteracoesPedidosFinalizadas, "RetornoOfboolean2", "ConfirmarConsultaAlteracoesPedidosFinalizadasResult", fON, fN, nsVUZ_WebService},
    {"BuscarCargaPedidoDestinado", {}, "RetornoOfArrayOfCargaVQbIXuKl2", "BuscarCargaPedidoDestinadoResult", fON, fN, nsVUZ_WebService},
    {"BuscarDetalhesValePedagio", kP_BuscarDetalhesValePedagio, "RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU2", "BuscarDetalhesValePedagioResult", fON, fN, nsVUZ_WebService},
    {"ConfirmarIntegracaoCargaPedidoDestinado", kP_ConfirmarIntegracaoCargaPedidoDestinado, "RetornoOfboolean2", "ConfirmarIntegracaoCargaPedidoDestinadoResult", fON, fN, nsVUZ_WebService},
    {"DisponibilizarCargaPedidosDestinadoParaSeparacao", kP_DisponibilizarCargaPedidosDestinadoParaSeparacao, "RetornoOfboolean2", "DisponibilizarCargaPedidosDestinadoParaSeparacaoResult", fON, fN, nsVUZ_WebService},
    {"BuscarCargaPorTransportador", kP_BuscarCargaPorTransportador, "RetornoOfCargaVQbIXuKl2", "BuscarCargaPorTransportadorResult", fON, fN, nsVUZ_WebService},
    {"SalvarProduto", kP_SalvarProduto, "RetornoOfboolean2", "SalvarProdutoResult", fON, fN, nsVUZ_WebService},
    {"IniciarViagem", kP_IniciarViagem, "RetornoOfboolean2", "IniciarViagemResult", fON, fN, nsVUZ_WebService},
    {"FinalizarViagem", kP_FinalizarViagem, "RetornoOfboolean2", "FinalizarViagemResult", fON, fN, nsVUZ_WebService},
    {"AtualizarPrevisaoEntrega", kP_AtualizarPrevisaoEntrega, "RetornoOfboolean2", "AtualizarPrevisaoEntregaResult", fON, fN, nsVUZ_WebService},
};

// The pattern builds the SOAP action by replacing %operationName%, so AdicionarCarga is sent as
// ICargas/AdicionarCarga. Renaming an operation therefore changes its action as well. The
// identifier in braces belongs to this interface and must not be reused when the block is copied
// for another service. The namespace reference has no text because its role alone determines it.
constexpr InterfaceDecl kInterfaces[] = {
    {"ICargas", "{84AE44A1-D31A-3469-0250-07F89224BC94}", NsRef{NsRole::DotNetService, nullptr}, "utf-8", true, "ICargas/%operationName%", true, true, kOperations},
};

// Ties the interface and the type groups together under the unit's name. It holds views and
// pointers into the tables above, never copies, so it is tiny and costs nothing at start-up. Being
// constexpr, it is ready before any dynamic initialisation runs, and registration from another
// static initialiser finds it complete.
constexpr kv::soap::UnitDecl kUnit{"WSCargas", kInterfaces, kTypeGroups};

} // namespace

// Gives access to the declarations without registering them, for example to inspect or compare
// them. The unnamed namespace hides the tables from other files, so this reference is the way to
// reach them.
const kv::soap::UnitDecl& WSCargasUnit()
{
    // The object has static lifetime, so the reference stays valid for the whole run and the
    // caller must neither free nor alter it. Calling it repeatedly gives the same object.
    return kUnit;
}

// Has to run before the first use of ICargas through the engine, because nothing here registers
// itself. It keeps no flag of its own, so every call goes on to registerUnit.
void RegisterWSCargas()
{
    // Passes the same object that WSCargasUnit returns. All names used by the operations and
    // fields are text up to this point, so errors in them surface at registration or on first use,
    // never while compiling.
    kv::soap::registerUnit(kUnit);
}
