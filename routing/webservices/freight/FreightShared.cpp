// Element and value tables shared by the freight units (see FreightShared.h).
// Generated data.

#include "routing/webservices/freight/FreightShared.h"
#include "routing/webservices/freight/FreightDecl.h"

namespace routing::freight {

using namespace decl;

// A constexpr object at namespace scope has internal linkage unless an earlier declaration says
// extern. Sharing these tables between units therefore takes an extern declaration that is in view
// before the definition and agrees with it on the element type; without it the units fail to link.
// The second const fixes the pointers as well as the characters they point to.
constexpr const char *const kV_Dominio_Enumeradores_FormaAverbacaoCTE[] = {"Definitiva", "Provisoria"};
constexpr const char *const kV_Dominio_Enumeradores_OpcaoSimNao[] = {"Nao", "Sim", "Todos"};
constexpr const char *const kV_Dominio_Enumeradores_StatusAverbacaoCTe[] = {
    "Pendente", "Sucesso", "Cancelado", "Enviado", "AgEmissao", "AgCancelamento", "Rejeicao", "Todos"};
// Thirteen names, at indexes 0 to 12. Wherever a value is taken by position, the order is part of
// the data: Encerrado is at 6, and a name inserted ahead of it would push it to 7 and shift the
// ones after it. New names are least disruptive at the end.
constexpr const char *const kV_Dominio_Enumeradores_StatusMDFe[] = {"Todos",
                                                                    "EmDigitacao",
                                                                    "Pendente",
                                                                    "Enviado",
                                                                    "Autorizado",
                                                                    "EmEncerramento",
                                                                    "Encerrado",
                                                                    "EmCancelamento",
                                                                    "Cancelado",
                                                                    "Rejeicao",
                                                                    "EmitidoContingencia",
                                                                    "AguardandoCompraValePedagio",
                                                                    "EventoInclusaoMotoristaEnviado"};
constexpr const char *const kV_Dominio_Enumeradores_TipoAmbiente[] = {"Nenhum", "Producao", "Homologacao"};
constexpr const char *const kV_Dominio_Enumeradores_TipoAverbacaoCTe[] = {"Autorizacao", "Cancelamento"};
// ValePedagio.TipoCompra is the nillable element of this type. "Nenhum" is a real value there, so
// it is not the same statement as a nil or missing element.
constexpr const char *const kV_Dominio_Enumeradores_TipoCompraValePedagio[] = {"Nenhum", "Cartao", "Tag", "Cupom"};
constexpr const char *const kV_Dominio_Enumeradores_TipoCTE[] = {"Todos", "Normal", "Complemento", "Anulacao",
                                                                 "Substituto"};
// Close to TipoDocumentoCTe two lines below, but not interchangeable with it: index 1 is CTe here
// and NF there, and the third names differ as well. Only NFe, at index 0, is common to both.
constexpr const char *const kV_Dominio_Enumeradores_TipoDocumentoAnulacao[] = {"NFe", "CTe", "CTouNF"};
constexpr const char *const kV_Dominio_Enumeradores_TipoDocumentoAverbacao[] = {"Conhecimento", "OrdemServico"};
// Used by the document entries of the waterway and multimodal containers, which hold a key, a
// number and a series side by side and use this value to tell the kind of document.
constexpr const char *const kV_Dominio_Enumeradores_TipoDocumentoCTe[] = {"NFe", "NF", "Outros"};
constexpr const char *const kV_Dominio_Enumeradores_TipoImpressao[] = {"Retrato", "Paisagem"};
constexpr const char *const kV_Dominio_Enumeradores_TipoPagamento[] = {"Pago", "A_Pagar", "Outros"};
constexpr const char *const kV_Dominio_Enumeradores_TipoPessoa[] = {"Fisica", "Juridica"};
constexpr const char *const kV_Dominio_Enumeradores_TipoPropostaFeeder[] = {"Mercosul", "Alianca", "HSBR", "Outros"};
// The element that carries this type is called TipoTACVeiculo, in the Proprietario table.
// Searching for the type name alone will not find the element name, since the two are separate
// strings in the row.
constexpr const char *const kV_Dominio_Enumeradores_TipoProprietarioVeiculo[] = {"TACAgregado", "TACIndependente",
                                                                                 "Outros"};
// There is no neutral entry, and Seguro.ResponsavelSeguro is optional but not nillable. Leaving
// the element out is thus the one way to state no responsible party.
constexpr const char *const kV_Dominio_Enumeradores_TipoSeguro[] = {"Remetente",    "Expedidor",    "Recebedor",
                                                                    "Destinatario", "Emitente_CTE", "Tomador_Servico"};
constexpr const char *const kV_Dominio_Enumeradores_TipoServico[] = {"Normal",
                                                                     "SubContratacao",
                                                                     "Redespacho",
                                                                     "RedIntermediario",
                                                                     "ServVinculadoMultimodal",
                                                                     "TransporteDePessoas",
                                                                     "TransporteDeValores",
                                                                     "ExcessoDeBagagem"};
// Shares several party names with TipoSeguro above, but at other positions because NaoInformado
// comes first: Remetente is 1 here and 0 there, Destinatario 4 here and 3 there. Convert between
// the two by text, not by index.
constexpr const char *const kV_Dominio_Enumeradores_TipoTomador[] = {
    "NaoInformado", "Remetente", "Expedidor", "Recebedor", "Destinatario", "Intermediario", "Outros"};
// M3 is also the beginning of M3_ST, so compare whole strings; a prefix test would take M3_ST, at
// index 6, for M3, at index 0.
constexpr const char *const kV_Dominio_Enumeradores_UnidadeMedida[] = {"M3", "KG", "TON", "UN", "LT", "MMBTU", "M3_ST"};
constexpr const char *const kV_Vazorovizi_Enumeradores_ClassificacaoNFe[] = {
    "Todos",          "SemClassificacao", "Revenda", "NaoRevenda", "NFEletronicos",
    "GrandesVolumes", "MateriaPrima",     "Retira",  "VM"};
// Viagem.Direcao uses this closed list, while the element of the same name in ModalAquaviario is a
// free xs:string. A value valid there need not be one of these five.
constexpr const char *const kV_Vazorovizi_Enumeradores_DirecaoViagemMultimodal[] = {"Todos", "Norte", "Sul", "Leste",
                                                                                    "Oeste"};
constexpr const char *const kV_Vazorovizi_Enumeradores_Escolaridade[] = {
    "SemInstrucaoFormal", "EnsinoFundamental", "EnsinoMedio", "EnsinoSuperior",
    "PosGraduacao",       "Mestrado",          "Doutorado"};
// Index 0 is Outros, an actual answer and not an "unset" marker. If a zero-initialised number were
// mapped by position, a driver without data would be reported as Outros; Motorista.EstadoCivil is
// nillable so that the absence can be stated instead.
constexpr const char *const kV_Vazorovizi_Enumeradores_EstadoCivil[] = {"Outros",     "Solteiro",   "Casado",
                                                                        "Divorciado", "Desquitado", "Viuvo"};
// ModalFerroviario uses this type twice, for FerroviaEmitente and ResponsavelFaturamento. The list
// has no neutral entry, so both elements are nillable to allow for an unknown railway.
constexpr const char *const kV_Vazorovizi_Enumeradores_FerroviaResponsavel[] = {"FerroviaOrigem", "FerroviaDestino"};
// Again no entry for "not informed". Pessoa.IndicadorIE is optional and nillable, which is how
// missing information is expressed; choosing ContribuinteICMS because it is first would state
// something definite.
constexpr const char *const kV_Vazorovizi_Enumeradores_IndicadorIE[] = {"ContribuinteICMS", "ContribuinteIsento",
                                                                        "NaoContribuinte"};
// The number in the name cannot be computed from the position throughout. Im01 to Im15 sit at
// indexes 0 to 14, so index plus one works for them, but the last entry, at index 15, is Im99 and
// not Im16.
constexpr const char *const kV_Vazorovizi_Enumeradores_InformacaoManuseio[] = {
    "Im01", "Im02", "Im03", "Im04", "Im05", "Im06", "Im07", "Im08",
    "Im09", "Im10", "Im11", "Im12", "Im13", "Im14", "Im15", "Im99"};
// The first three names equal those of TipoPagamento, at the same positions; NaoDefinido, at index
// 3, exists only here. Going from this type to the other therefore needs a decision for
// NaoDefinido.
constexpr const char *const kV_Vazorovizi_Enumeradores_ModalidadePagamentoFrete[] = {"Pago", "A_Pagar", "Outros",
                                                                                     "NaoDefinido"};
// PortoPorta and PortaPorto differ by the order of their halves, port to door against door to
// port, and are easy to swap when edited. TipoOperacao carries the value as an optional,
// non-nillable element.
constexpr const char *const kV_Vazorovizi_Enumeradores_ModalPropostaMultimodal[] = {
    "Nenhum", "PortoPorta", "PortaPorto", "PortaPorta", "PortoPorto"};
constexpr const char *const kV_Vazorovizi_Enumeradores_ModeloNotaFiscal[] = {"NFModelo01Avulsa", "Produtor"};
// Used by Veiculo.TipoTagValePedagio, whose name differs from that of the type. That element is
// nillable, and the list has no entry for a vehicle without any such means of payment.
constexpr const char *const kV_Vazorovizi_Enumeradores_ModoCompraValePedagioTarget[] = {
    "CartaoTarget", "PedagioTagViaFacil", "PedagioTagVeloe", "PedagioTagMoveMais"};
constexpr const char *const kV_Vazorovizi_Enumeradores_ParametroRateioFormula[] = {
    "todos",       "peso",        "distancia",   "porNotaFiscal",         "ValorMercadoria",
    "porCTe",      "porValorCTe", "MetroCubico", "porFracionadaTonelada", "porFracionadaMetroCubico",
    "PesoLiquido", "Volume"};
// Both Pessoa and Empresa use it as optional but not nillable. An unknown tax regime is thus
// either left out or sent as NaoInformado; a nil element is not allowed by the flags.
constexpr const char *const kV_Vazorovizi_Enumeradores_RegimeTributario[] = {"NaoInformado", "SimplesNacional",
                                                                             "LucroReal", "LucroPresumido"};
// This enumeration is itself the payload of an answer: the RetornoOfRetornoSolicitacaoCancelamento
// envelope at the end of the tables has it as Objeto. EmCancelamento and AguardandoAprovacao are
// outcomes of their own, so an answer other than Cancelada does not by itself mean a refusal.
constexpr const char *const kV_Vazorovizi_Enumeradores_RetornoSolicitacaoCancelamento[] = {
    "Cancelada", "EmCancelamento", "CancelamentoRejeitado", "AguardandoAprovacao"};
// Canhoto carries this state next to SituacaoDigitalizacaoCanhoto. The two are separate elements:
// one follows the slip itself, the other its scanned image, and neither can be derived from the
// other. Their cancelled entries also differ in spelling, Cancelado here and Cancelada there.
constexpr const char *const kV_Vazorovizi_Enumeradores_SituacaoCanhoto[] = {
    "Todas",          "Pendente",        "Justificado", "RecebidoFisicamente", "Extraviado", "EntregueMotorista",
    "EnviadoCliente", "RecebidoCliente", "Cancelado"};
// Eighteen texts, several of which extend another: Anulado and AnuladoGerencialmente,
// AguardandoAssinatura and its two longer forms. Match on the full string; a prefix test would
// merge states that the list keeps apart.
constexpr const char *const kV_Vazorovizi_Enumeradores_SituacaoCTeSefaz[] = {"Autorizada",
                                                                             "Cancelada",
                                                                             "Denegada",
                                                                             "Rejeitada",
                                                                             "Pendente",
                                                                             "Enviada",
                                                                             "Inutilizada",
                                                                             "EmDigitacao",
                                                                             "EmCancelamento",
                                                                             "EmInutilizacao",
                                                                             "Anulado",
                                                                             "AguardandoAssinatura",
                                                                             "AguardandoAssinaturaCancelamento",
                                                                             "AguardandoAssinaturaInutilizacao",
                                                                             "AguardandoEmissaoEmail",
                                                                             "AguardandoNFSe",
                                                                             "ContingenciaFSDA",
                                                                             "AnuladoGerencialmente"};
constexpr const char *const kV_Vazorovizi_Enumeradores_SituacaoDigitalizacaoCanhoto[] = {
    "Todas", "PendenteDigitalizacao", "AgAprovocao", "Digitalizado", "DigitalizacaoRejeitada", "Cancelada"};
constexpr const char *const kV_Vazorovizi_Enumeradores_SituacaoFilial[] = {
    "SemSitaucao",          "RecibidoDeMRDR",   "RequisitoDeCompra", "PrecoPadraoEstimado",    "ProntoTodosUsuarios",
    "IntencaoDescontinuar", "EmDescontinuacao", "Descontinuado",     "DesativadoCriadoComErro"};
// These three names are also the first three of SituacaoCTeSefaz, in the same order. The reverse
// does not hold: a CT-e state from Rejeitada onwards has no counterpart here, so the longer list
// cannot stand in for this one.
constexpr const char *const kV_Vazorovizi_Enumeradores_SituacaoNFeSefaz[] = {"Autorizada", "Cancelada", "Denegada"};
constexpr const char *const kV_Vazorovizi_Enumeradores_TipoCanhoto[] = {"Todos", "NFe", "Avulso", "CTeSubcontratacao",
                                                                        "CTe"};
constexpr const char *const kV_Vazorovizi_Enumeradores_TipoCarroceria[] = {
    "NaoAplicavel", "Aberta", "FechadaBau", "Graneleira", "PortaContainer", "Utilitario", "Sider", "Todos"};
constexpr const char *const kV_Vazorovizi_Enumeradores_TipoCobrancaMultimodal[] = {
    "Nenhum", "BLLongoCurso", "NotaFiscalServico", "CTeRodoviario", "CTeMultimodal", "CTEAquaviario"};
constexpr const char *const kV_Vazorovizi_Enumeradores_TipoComponenteFrete[] = {
    "TODOS",  "ICMS",    "PEDAGIO",          "DESCARGA", "FRETE",     "ADVALOREM",    "ISS",
    "OUTROS", "ValorKM", "ValorKMExcedente", "CLIENTE",  "PISCONFIS", "INCONSISTENTE"};
// "Poupança" holds a non-ASCII letter. Its bytes in the program depend on the encoding in which
// the compiler reads and stores the text, so the file's encoding must not change when it is edited
// or converted.
constexpr const char *const kV_Vazorovizi_Enumeradores_TipoContaBanco[] = {"Nenhum", "Corrente", "Poupança", "Salario"};
constexpr const char *const kV_Vazorovizi_Enumeradores_TipoDocumentoRetorno[] = {"Nenhum", "PDF", "XML", "Todos"};
// Outros is in the middle, at index 38, with Balsa and others after it, so the last entry is not
// the fallback; Nenhum, at index 0, is the entry for no type. "LançamentoDeLinhas" contains a
// non-ASCII letter, which makes this table depend on the file's encoding too.
constexpr const char *const kV_Vazorovizi_Enumeradores_TipoEmbarcacao[] = {"Nenhum",
                                                                           "Alvarenga",
                                                                           "Barcaca",
                                                                           "BarcacaPropulsada",
                                                                           "Cargueiro",
                                                                           "CatamaraMisto",
                                                                           "CatamaraPassageiros",
                                                                           "ChataCargueira",
                                                                           "ChataGraneleira",
                                                                           "ChataMista",
                                                                           "ChataTanque",
                                                                           "Empurrador",
                                                                           "Estimulacao",
                                                                           "FerryBoat",
                                                                           "Flotel",
                                                                           "Flutuante",
                                                                           "CabreaGuindaste",
                                                                           "LanchaMista",
                                                                           "LanchaPassageiros",
                                                                           "LanchaPratico",
                                                                           "ManuseioDeEspias",
                                                                           "Pesquisa",
                                                                           "Rebocador",
                                                                           "Suprimento",
                                                                           "Transbordador",
                                                                           "CargaPesada",
                                                                           "Frigorifico",
                                                                           "Glp",
                                                                           "Graneleiro",
                                                                           "MineroPetroleiro",
                                                                           "MultiProposito",
                                                                           "NavioCisterna",
                                                                           "Passageiros",
                                                                           "Petroleiro",
                                                                           "PortaConteiner",
                                                                           "TanqueQuimico",
                                                                           "RoRo",
                                                                           "Draga",
                                                                           "Outros",
                                                                           "Balsa",
                                                                           "Dsv",
                                                                           "Swath",
                                                                           "Rov",
                                                                           "Ahts",
                                                                           "Ut4000",
                                                                           "Ut750",
                                                                           "Rsv",
                                                                           "TanqueGlp",
                                                                           "PatrolVessel",
                                                                           "TanqueGnl",
                                                                           "LançamentoDeLinhas",
                                                                           "BarcoAMotor",
                                                                           "BalsaMotorizada",
                                                                           "Mpsv",
                                                                           "Pesqueiro",
                                                                           "Psv"};
// The third text, EmitePorNotaFiscalAgrupada, is the beginning of the last one, which adds
// EntrePedidos. The grouping rule meant is decided by the whole string. Pessoa uses the type for
// TipoEmissaoCTeDocumentosExclusivo.
constexpr const char *const kV_Vazorovizi_Enumeradores_TipoEmissaoCTeDocumentos[] = {
    "NaoInformado",
    "EmitePorPedidoAgrupado",
    "EmitePorNotaFiscalAgrupada",
    "EmitePorNotaFiscalIndividual",
    "EmitePorPedidoIndividual",
    "EmitePorNotaFiscalAgrupadaEntrePedidos"};
constexpr const char *const kV_Vazorovizi_Enumeradores_TipoFavorecidoCIOT[] = {"Transportador", "Motorista"};
constexpr const char *const kV_Vazorovizi_Enumeradores_TipoFilial[] = {"Filial", "Matriz", "Agencia"};
// A three-way setting and not a yes/no flag: UsarPadrao, at index 0, defers to a default, while
// the other two force the result. Empresa holds it as an optional element, so omission is a fourth
// case that is not the same as sending UsarPadrao.
constexpr const char *const kV_Vazorovizi_Enumeradores_TipoInclusaoPedagioBaseCalculoICMS[] = {
    "UsarPadrao", "SempreIncluir", "NuncaIncluir"};
constexpr const char *const kV_Vazorovizi_Enumeradores_TipoModal[] = {
    "Todos", "Rodoviario", "Aereo", "Aquaviario", "Ferroviario", "Dutoviario", "Multimodal"};
constexpr const char *const kV_Vazorovizi_Enumeradores_TipoModeloVeicularCarga[] = {"SemModeloVeicular", "Todos",
                                                                                    "Geral", "Reboque", "Tracao"};
// The element of this type is tipoMotorista, with a small t, in the Motorista table. XML names are
// case-sensitive, so the element and its type are two different spellings.
constexpr const char *const kV_Vazorovizi_Enumeradores_TipoMotorista[] = {"Todos", "Proprio", "Terceiro"};
constexpr const char *const kV_Vazorovizi_Enumeradores_TipoOperacaoNotaFiscal[] = {"Entrada", "Saida"};
constexpr const char *const kV_Vazorovizi_Enumeradores_TipoOutroDocumento[] = {"Declaracao", "Dutoviario", "Outros"};
// SemPgto states that there is no payment. Pessoa.TipoPagamentoCIOT is nillable as well, so "no
// payment" and "not stated" can be told apart and should be kept apart.
constexpr const char *const kV_Vazorovizi_Enumeradores_TipoPagamentoCIOT[] = {"SemPgto", "Cartao", "Deposito",
                                                                              "Transferencia"};
constexpr const char *const kV_Vazorovizi_Enumeradores_TipoParentesco[] = {
    "Nenhum",   "Outro",  "Pai",     "Mae",   "Filhos",  "Irmao",   "Avo",    "Neto",         "Tio",
    "Sobrinho", "Bisavo", "Bisneto", "Primo", "Trisavo", "Trineto", "TioAvo", "SobrinhoNeto", "Esposo"};
constexpr const char *const kV_Vazorovizi_Enumeradores_TipoPropostaMultimodal[] = {
    "Nenhum",           "CargaFechada",    "CargaFracionada",         "Feeder", "VAS", "TakePayFeeder",
    "TAkePayCabotagem", "NoShowCabotagem", "FaturamentoContabilidade"};
// Proprio is at index 1 here but at index 0 in TipoPropriedadeVeiculo on the next line, which has
// no Nenhum. An index taken from one list gives a wrong owner in the other.
constexpr const char *const kV_Vazorovizi_Enumeradores_TipoPropriedadeContainer[] = {"Nenhum", "Proprio", "Soc"};
constexpr const char *const kV_Vazorovizi_Enumeradores_TipoPropriedadeVeiculo[] = {"Proprio", "Terceiros"};
constexpr const char *const kV_Vazorovizi_Enumeradores_TipoRodado[] = {
    "NaoAplicavel", "Truck", "Toco", "CavaloMecanico", "VAN", "Utilitario", "Outros"};
constexpr const char *const kV_Vazorovizi_Enumeradores_TipoServicoCarga[] = {
    "Normal",      "SubContratada", "NormalESubContratada", "Redespacho", "RedespachoIntermediario", "SVMProprio",
    "SVMTerceiro", "Feeder",        "NaoInformado"};
// Overlaps with TipoServicoCarga just above, yet names and places differ: Redespacho is at 6 here
// and at 3 there, and Subcontratacao stands against SubContratada. A conversion needs an explicit
// table of pairs.
constexpr const char *const kV_Vazorovizi_Enumeradores_TipoServicoMultimodal[] = {"Nenhum",
                                                                                  "Normal",
                                                                                  "Subcontratacao",
                                                                                  "RedespachoIntermediario",
                                                                                  "VinculadoMultimodalTerceiro",
                                                                                  "VinculadoMultimodalProprio",
                                                                                  "Redespacho"};
constexpr const char *const kV_Vazorovizi_Enumeradores_TipoTrafego[] = {"Proprio", "Mutuo", "Rodoferroviario",
                                                                        "Rodoviario"};
constexpr const char *const kV_Vazorovizi_Enumeradores_TipoVeiculo[] = {"Tracao", "Reboque"};
// A unit list of its own for ProdutoPerigoso.UnidadeDeMedida. It writes Quilograma and Litros
// where the general UnidadeMedida list has KG and LT, so the texts of one list are not valid in
// the other.
constexpr const char *const kV_Vazorovizi_Enumeradores_UnidadeDeMedidaCTeAereo[] = {"Quilograma", "QuilogramaBruto",
                                                                                    "Litros", "TI", "Unidades"};
constexpr const char *const kV_Vazorovizi_Enumeradores_UsoMaterial[] = {"Revenda", "ContinuacaoProcessamento",
                                                                        "Consumo", "Imobilizado"};
// Seventeen abbreviations, read row by row. SJ is the beginning of SJS, which comes just before
// it, so a prefix search would stop at the wrong entry; compare the full text.
constexpr const char *const kV_Enumerador_OrgaoEmissorRG[] = {"Nenhum", "SSP", "CNH",  "MMA",  "DIC",   "POF",
                                                              "IFP",    "POM", "IPF",  "SES",  "MAE",   "MEX",
                                                              "SJS",    "SJ",  "SPTC", "SECC", "SEJUSP"};

// A row gives the element name, its type name and its flags. In this and the tables that follow,
// rows stand in ordinal name order, where capitals sort before small letters. .NET data contracts
// expect members in that order by default, and a reader of that kind can skip a misplaced element
// without an error, so a new row has to be inserted at its sorted place and not appended.
constexpr kv::soap::ElementDecl kE_WebService_MesoRegiao[] = {
    {"CodigoIntegracao", "xs:string", fON},
    {"Descricao", "xs:string", fON},
};
// Shows the ordinal order at work: InscricaoEstadual comes before Inscricao_ST because a capital E
// sorts below the underscore. The certificate and ANTT dates are xs:string, so their format is not
// checked by the type. OptanteSimplesNacional is nillable, unlike the three StatusEmail booleans,
// and can therefore be unknown as well as true or false.
constexpr kv::soap::ElementDecl kE_ObjetosDeValor_Empresa[] = {
    {"ANTT", "xs:string", fON},
    {"Bairro", "xs:string", fON},
    {"CEP", "xs:string", fON},
    {"CNAE", "xs:string", fON},
    {"CNPJ", "xs:string", fON},
    {"CodigoIBGECidade", "xs:int", fO},
    {"CodigoIntegracao", "xs:string", fON},
    {"Complemento", "xs:string", fON},
    {"Contato", "xs:string", fON},
    {"DataEmissaoANTT", "xs:string", fON},
    {"DataFinalCertificado", "xs:string", fON},
    {"DataInicialCertificado", "xs:string", fON},
    {"DataValidadeANTT", "xs:string", fON},
    {"Email", "xs:string", fON},
    {"EmailAdministrativo", "xs:string", fON},
    {"EmailContador", "xs:string", fON},
    {"Endereco", "xs:string", fON},
    {"Fax", "xs:string", fON},
    {"InscricaoEstadual", "xs:string", fON},
    {"Inscricao_ST", "xs:string", fON},
    {"NomeContador", "xs:string", fON},
    {"NomeFantasia", "xs:string", fON},
    {"Numero", "xs:string", fON},
    {"OptanteSimplesNacional", "xs:boolean", fON},
    {"RazaoSocial", "xs:string", fON},
    {"Responsavel", "xs:string", fON},
    {"SenhaCertificado", "xs:string", fON},
    {"SerieCertificado", "xs:string", fON},
    {"Status", "xs:string", fON},
    {"StatusEmail", "xs:boolean", fO},
    {"StatusEmailAdministrativo", "xs:boolean", fO},
    {"StatusEmailContador", "xs:boolean", fO},
    {"Suframa", "xs:string", fON},
    {"Telefone", "xs:string", fON},
    {"TelefoneContador", "xs:string", fON},
    {"TelefoneContato", "xs:string", fON},
    {"TipoInclusaoPedagioBaseCalculoICMS", "TipoInclusaoPedagioBaseCalculoICMS", fO},
};
// A short driver record of five elements. It shares its last name with Vazorovizi_Carga_Motorista,
// which has thirty, but belongs to another namespace; the two are different types and one cannot
// be sent where the other is expected.
constexpr kv::soap::ElementDecl kE_ObjetosDeValor_Motorista[] = {
    {"Ativo", "xs:boolean", fO},   {"CPF", "xs:string", fON},  {"Codigo", "xs:int", fO},
    {"Excluir", "xs:boolean", fO}, {"Nome", "xs:string", fON},
};
// Pais and Regiao are nested records, named by the strings "Pais2" and "Regiao2". The digit is
// part of the type name. As these are plain strings, the compiler does not notice a misspelling or
// a renamed type, so search for the text when renaming.
constexpr kv::soap::ElementDecl kE_ObjetosDeValor_Localidade[] = {
    {"Atualizar", "xs:boolean", fO},
    {"Codigo", "xs:int", fO},
    {"CodigoDocumento", "xs:string", fON},
    {"CodigoIntegracao", "xs:string", fON},
    {"Descricao", "xs:string", fON},
    {"IBGE", "xs:int", fO},
    {"Pais", "Pais2", fON},
    {"Regiao", "Regiao2", fON},
    {"SiglaUF", "xs:string", fON},
};
// The person type is recursive: DadosBancarios has an account holder, PortadorConta, which is
// again a Pessoa2. Code that walks types by following names must remember those already visited,
// or it will not end. The booleans come in two kinds: ExigeAgendamento and GerarCIOT may be nil,
// whereas Cliente and Fornecedor may only be left out.
constexpr kv::soap::ElementDecl kE_Vazorovizi_Pessoas_Pessoa[] = {
    {"AdicionarComoOutroEndereco", "xs:boolean", fO},
    {"AtualizarEnderecoPessoa", "xs:boolean", fO},
    {"CNAE", "xs:string", fON},
    {"CPFCNPJ", "xs:string", fON},
    {"Cliente", "xs:boolean", fO},
    {"ClienteExterior", "xs:boolean", fO},
    {"Codigo", "xs:string", fON},
    {"CodigoAtividade", "xs:int", fO},
    {"CodigoCategoria", "xs:string", fON},
    {"CodigoDocumento", "xs:string", fON},
    {"CodigoDocumentoFornecedor", "xs:string", fON},
    {"CodigoIntegracao", "xs:string", fON},
    {"DadosBancarios", "DadosBancarios2", fON},
    {"Email", "xs:string", fON},
    {"EmailFatura", "xs:string", fON},
    {"Endereco", "Endereco2", fON},
    {"ExigeAgendamento", "xs:boolean", fON},
    {"ExigirNumeroControleCliente", "xs:boolean", fO},
    {"ExigirNumeroNumeroReferenciaCliente", "xs:boolean", fO},
    {"Fornecedor", "xs:boolean", fO},
    {"GerarCIOT", "xs:boolean", fON},
    {"GrupoPessoa", "GrupoPessoa2", fON},
    {"IM", "xs:string", fON},
    {"InativarCliente", "xs:boolean", fO},
    {"IndicadorIE", "IndicadorIE", fON},
    {"MesoRegiao", "MesoRegiao2", fON},
    {"NaoEObrigatorioInformarNfeNaColeta", "xs:boolean", fON},
    {"NaoEnviarParaDocsys", "xs:boolean", fO},
    {"NaoExigePreenchimentoDeChecklistEntrega", "xs:boolean", fON},
    {"NomeFantasia", "xs:string", fON},
    {"NumeroCUITRUIT", "xs:string", fON},
    {"NumeroCartaoCIOT", "xs:string", fON},
    {"Observacao", "xs:string", fON},
    {"ParametroRateioFormulaExclusivo", "ParametroRateioFormula", fO},
    {"RGIE", "xs:string", fON},
    {"RNTRC", "xs:string", fON},
    {"RaioEmMetros", "xs:int", fO},
    {"RazaoSocial", "xs:string", fON},
    {"RegimeTributario", "RegimeTributario", fO},
    {"TipoEmissaoCTeDocumentosExclusivo", "TipoEmissaoCTeDocumentos", fO},
    {"TipoFavorecidoCIOT", "TipoFavorecidoCIOT", fON},
    {"TipoPagamentoCIOT", "TipoPagamentoCIOT", fON},
    {"TipoPessoa", "TipoPessoa", fO},
};
// Differs from ObjetosDeValor_Empresa in its element names as well as its namespace: the state
// registration is IE here and InscricaoEstadual there. Address and certificate are nested records
// here, while the other table spreads them over flat elements, so fields cannot be copied by name
// alone.
constexpr kv::soap::ElementDecl kE_Vazorovizi_Pessoas_Empresa[] = {
    {"Atividade", "xs:int", fO},
    {"Ativo", "xs:boolean", fON},
    {"CNPJ", "xs:string", fON},
    {"Certificado", "Certificado2", fON},
    {"CodigoDocumento", "xs:string", fON},
    {"CodigoIntegracao", "xs:string", fON},
    {"DadosBancarios", "DadosBancarios2", fON},
    {"Emails", "xs:string", fON},
    {"EmissaoDocumentosForaDoSistema", "xs:boolean", fO},
    {"Endereco", "Endereco2", fON},
    {"IE", "xs:string", fON},
    {"InscricaoMunicipal", "xs:string", fON},
    {"InscricaoST", "xs:string", fON},
    {"LiberacaoParaPagamentoAutomatico", "xs:boolean", fO},
    {"NomeFantasia", "xs:string", fON},
    {"RNTRC", "xs:string", fON},
    {"RazaoSocial", "xs:string", fON},
    {"RegimeTributario", "RegimeTributario", fO},
    {"SimplesNacional", "xs:boolean", fO},
};
// The rows are laid out three to a line and read from left to right, Agencia, Banco, DigitoAgencia
// and so on. Branch, digit and account number are strings, so leading zeros survive: "0012" stays
// "0012", while a number would become 12.
constexpr kv::soap::ElementDecl kE_Vazorovizi_Pessoas_DadosBancarios[] = {
    {"Agencia", "xs:string", fON},     {"Banco", "Banco2", fON},          {"DigitoAgencia", "xs:string", fON},
    {"NumeroConta", "xs:string", fON}, {"PortadorConta", "Pessoa2", fON}, {"TipoContaBanco", "TipoContaBanco", fO},
};
constexpr kv::soap::ElementDecl kE_Vazorovizi_Pessoas_Banco[] = {
    {"CodigoBanco", "xs:string", fON},
    {"NomeBanco", "xs:string", fON},
};
// DataFim precedes DataInicio because of the name order, so do not read the pair as start and end.
// Both are xs:dateTime and not nillable: an unknown date has to be left out and cannot be sent
// empty.
constexpr kv::soap::ElementDecl kE_Vazorovizi_Pessoas_Certificado[] = {
    {"CertificadoAtivo", "xs:boolean", fO},
    {"DataFim", "xs:dateTime", fO},
    {"DataInicio", "xs:dateTime", fO},
};
// The fourth string names the repeating item inside an array element. ModelosVeiculares is thus
// one wrapper element that holds zero or more ModeloVeicular elements. A missing wrapper and a
// wrapper without items are different messages.
constexpr kv::soap::ElementDecl kE_Vazorovizi_Pessoas_GrupoPessoa[] = {
    {"CodigoIntegracao", "xs:string", fON},
    {"Descricao", "xs:string", fON},
    {"ModelosVeiculares", "ArrayOfModeloVeicular", fON, "ModeloVeicular"},
    {"TiposOperacaoes", "ArrayOfTipoOperacao", fON, "TipoOperacao"},
};
// The city is a nested Localidade2, which has its own SiglaUF, country and region, while this
// record also has a UF string. Nothing in the table keeps the two state codes equal. Latitude and
// Longitude are strings as well, so the type does not check range or decimal separator.
constexpr kv::soap::ElementDecl kE_Vazorovizi_Localidade_Endereco[] = {
    {"Bairro", "xs:string", fON},
    {"CEP", "xs:string", fON},
    {"CEPSemFormato", "xs:string", fON},
    {"Cidade", "Localidade2", fON},
    {"CodigoIntegracao", "xs:string", fON},
    {"CodigoTelefonicoPais", "xs:string", fON},
    {"Complemento", "xs:string", fON},
    {"DDDTelefone", "xs:string", fON},
    {"DadosComplementares", "EnderecoDadosComplementares2", fON},
    {"EnderecoConcatenado", "xs:string", fON},
    {"InscricaoEstadual", "xs:string", fON},
    {"Latitude", "xs:string", fON},
    {"Logradouro", "xs:string", fON},
    {"Longitude", "xs:string", fON},
    {"Numero", "xs:string", fON},
    {"Telefone", "xs:string", fON},
    {"Telefone2", "xs:string", fON},
    {"UF", "xs:string", fON},
};
constexpr kv::soap::ElementDecl kE_Vazorovizi_Localidade_EnderecoDadosComplementares[] = {
    {"Bairro", "xs:string", fON},
    {"Complemento", "xs:string", fON},
    {"Endereco", "xs:string", fON},
    {"NumeroLote", "xs:string", fON},
};
constexpr kv::soap::ElementDecl kE_Vazorovizi_Localidade_Pais[] = {
    {"CodigoPais", "xs:int", fO},
    {"NomePais", "xs:string", fON},
    {"SiglaPais", "xs:string", fON},
};
// IBGELocalidadePolo is an int without the nillable flag. When the code is unknown the element
// should be absent; a zero would be sent as an actual number.
constexpr kv::soap::ElementDecl kE_Vazorovizi_Localidade_Regiao[] = {
    {"CodigoIntegracao", "xs:string", fON},
    {"CodigoIntegracaoLocalidadePolo", "xs:string", fON},
    {"Descricao", "xs:string", fON},
    {"IBGELocalidadePolo", "xs:int", fO},
};
// Laid out two to a line, so the order runs across and then down: Ativo, CNPJ, CodigoAtividade,
// CodigoIntegracao. Keep to that reading when inserting a row, or the sorted order is lost.
constexpr kv::soap::ElementDecl kE_Vazorovizi_Filial_Filial[] = {
    {"Ativo", "xs:boolean", fO},       {"CNPJ", "xs:string", fON},
    {"CodigoAtividade", "xs:int", fO}, {"CodigoIntegracao", "xs:string", fON},
    {"Descricao", "xs:string", fON},   {"Endereco", "Endereco2", fON},
    {"TipoFilial", "TipoFilial", fO},
};
// WSNFe, WSMDFe
constexpr kv::soap::ElementDecl kE_Vazorovizi_Frota_Veiculo[] = {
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
    {"Motoristas", "ArrayOfMotorista", fON, "Motorista"},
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
// WSCargas, WSNFe, WSMDFe
constexpr kv::soap::ElementDecl kE_Vazorovizi_Frota_Proprietario[] = {
    {"CIOT", "xs:string", fON},
    {"FornecedorValePedagio", "Pessoa2", fON},
    {"NumeroCompraValePedagio", "xs:string", fON},
    {"ResponsavelValePedagio", "Pessoa2", fON},
    {"TipoTACVeiculo", "TipoProprietarioVeiculo", fO},
    {"TransportadorTerceiro", "Empresa3", fON},
    {"ValorValePedagio", "xs:decimal", fO},
};
// Vehicle data nests by name: Veiculo has a Modelo2, which has a Marca2, and the brand in turn has
// its own TipoVeiculo. That value is separate from the TipoVeiculo of the vehicle itself, and the
// tables do not tie them together.
constexpr kv::soap::ElementDecl kE_Vazorovizi_Frota_Modelo[] = {
    {"Ativo", "xs:boolean", fO},        {"CodigoFIPE", "xs:string", fON}, {"CodigoIntegracao", "xs:string", fON},
    {"Descricao", "xs:string", fON},    {"Marca", "Marca2", fON},         {"NumeroEixos", "xs:int", fO},
    {"PossuiArla32", "xs:boolean", fO},
};
constexpr kv::soap::ElementDecl kE_Vazorovizi_Frota_Marca[] = {
    {"Ativo", "xs:boolean", fO},
    {"CodigoIntegracao", "xs:string", fON},
    {"Descricao", "xs:string", fON},
    {"TipoVeiculo", "TipoVeiculo", fO},
};
// Marca, Modelo and Segmento are plain strings here, in contrast to Veiculo, where brand, model
// and segment are nested records. Hodometro, Horimetro and CapacidadeTanque are decimals and may
// have fractions, whereas KilometragemAtual of the vehicle is an int.
constexpr kv::soap::ElementDecl kE_Vazorovizi_Frota_Equipamento[] = {
    {"AnoFabricacao", "xs:int", fO},
    {"AnoModelo", "xs:int", fO},
    {"Ativo", "xs:boolean", fO},
    {"CapacidadeTanque", "xs:decimal", fO},
    {"CentroResultado", "CentroResultado2", fON},
    {"Chassi", "xs:string", fON},
    {"Codigo", "xs:int", fO},
    {"Cor", "xs:string", fON},
    {"DataAquisicao", "xs:string", fON},
    {"Descricao", "xs:string", fON},
    {"Hodometro", "xs:decimal", fO},
    {"Horimetro", "xs:decimal", fO},
    {"Marca", "xs:string", fON},
    {"Modelo", "xs:string", fON},
    {"Numero", "xs:string", fON},
    {"Renavan", "xs:string", fON},
    {"Segmento", "xs:string", fON},
};
constexpr kv::soap::ElementDecl kE_Vazorovizi_Frota_SegmentoVeiculo[] = {
    {"Codigo", "xs:int", fO},
    {"Descricao", "xs:string", fON},
};
// Two codes of different kinds: CodigoIntegracao is a nillable string, CodigoInterno an int that
// may be absent but not nil. They are not alternatives for the same slot.
constexpr kv::soap::ElementDecl kE_Vazorovizi_Frota_TecnologiaRastreador[] = {
    {"CodigoIntegracao", "xs:string", fON},
    {"CodigoInterno", "xs:int", fO},
    {"Descricao", "xs:string", fON},
};
constexpr kv::soap::ElementDecl kE_Vazorovizi_Frota_TipoComunicacaoRastreador[] = {
    {"CodigoIntegracao", "xs:string", fON},
    {"Descricao", "xs:string", fON},
};
constexpr kv::soap::ElementDecl kE_Vazorovizi_Frete_Componente[] = {
    {"CodigoIntegracao", "xs:string", fON},
    {"Descricao", "xs:string", fON},
    {"TipoComponenteFrete", "TipoComponenteFrete", fO},
};
// Wraps a Componente2, which says what the charge is, and adds the amount and two switches for
// this use of it. The switches are independent: one concerns the total receivable and the other
// the ICMS base, so setting one leaves the other unaffected. Being optional, either may also be
// missing, which is not the same on the wire as false.
constexpr kv::soap::ElementDecl kE_Vazorovizi_Frete_ComponenteAdicional[] = {
    {"Componente", "Componente2", fON},
    {"DescontarValorTotalAReceber", "xs:boolean", fO},
    {"IncluirBaseCalculoICMS", "xs:boolean", fO},
    {"ValorComponente", "xs:decimal", fO},
};
// The totals are elements in their own right next to the list of extra components and the two tax
// records. The table states no relation between them, so a change to a component does not update
// ValorTotalAReceber by itself; whoever fills the record must keep the sums consistent.
constexpr kv::soap::ElementDecl kE_Vazorovizi_Frete_FreteValor[] = {
    {"ComponentesAdicionais", "ArrayOfComponenteAdicional", fON, "ComponenteAdicional"},
    {"FreteFilialEmissora", "xs:decimal", fO},
    {"FreteProprio", "xs:decimal", fO},
    {"ICMS", "ICMS2", fON},
    {"ISS", "ISS2", fON},
    {"ValorAReceberSemImpostoIncluso", "xs:decimal", fO},
    {"ValorPrestacaoServico", "xs:decimal", fO},
    {"ValorTotalAReceber", "xs:decimal", fO},
};
// The amounts are xs:decimal, an exact decimal type. Held in binary floating point they can drift:
// 0.1 plus 0.2 as double gives 0.30000000000000004. IncluirICMSBC is a switch, while
// PercentualInclusaoBC next to the other decimals is a figure, so both have to be set to agree.
constexpr kv::soap::ElementDecl kE_Vazorovizi_ICMS_ICMS[] = {
    {"Aliquota", "xs:decimal", fO},
    {"CST", "xs:string", fON},
    {"ExibirNaDacte", "xs:boolean", fO},
    {"IncluirICMSBC", "xs:boolean", fO},
    {"ObservacaoCTe", "xs:string", fON},
    {"PercentualInclusaoBC", "xs:decimal", fO},
    {"PercentualReducaoBC", "xs:decimal", fO},
    {"SimplesNacional", "xs:boolean", fO},
    {"ValorBaseCalculoICMS", "xs:decimal", fO},
    {"ValorCreditoPresumido", "xs:decimal", fO},
    {"ValorICMS", "xs:decimal", fO},
    {"ValorTotalTributos", "xs:decimal", fO},
};
// Six elements in two columns, read across. The base, the tax and the withheld amount are three
// separate decimals, and the rates Aliquota and PercentualRetencao belong to different results.
constexpr kv::soap::ElementDecl kE_Vazorovizi_ISS_ISS[] = {
    {"Aliquota", "xs:decimal", fO},           {"IncluirISSBaseCalculo", "xs:boolean", fO},
    {"PercentualRetencao", "xs:decimal", fO}, {"ValorBaseCalculoISS", "xs:decimal", fO},
    {"ValorISS", "xs:decimal", fO},           {"ValorRetencaoISS", "xs:decimal", fO},
};
constexpr kv::soap::ElementDecl kE_Vazorovizi_Financeiro_CentroResultado[] = {
    {"Codigo", "xs:int", fO},
    {"Descricao", "xs:string", fON},
};
constexpr kv::soap::ElementDecl kE_Vazorovizi_Financeiro_PlanoDeConta[] = {
    {"Codigo", "xs:int", fO},
    {"CodigoIntegracao", "xs:string", fON},
    {"Descricao", "xs:string", fON},
    {"Plano", "xs:string", fON},
};
// PlanoContaCredito and PlanoContaDebito have the same type, PlanoDeConta2. An exchange of the two
// would still be well formed, so neither the compiler nor the schema would report it.
constexpr kv::soap::ElementDecl kE_Vazorovizi_Pedido_FinalidadeProduto[] = {
    {"CodigoIntegracao", "xs:string", fON},
    {"Descricao", "xs:string", fON},
    {"PlanoContaCredito", "PlanoDeConta2", fON},
    {"PlanoContaDebito", "PlanoDeConta2", fON},
};
constexpr kv::soap::ElementDecl kE_Vazorovizi_Pedido_MarcaProduto[] = {
    {"CodigoIntegracao", "xs:string", fON},
    {"Descricao", "xs:string", fON},
};
// The quantities differ in type: QuantidadeCaixa and QuantidadePorCaixa are int, Quantidade and
// QuantidadePallet decimal. Half a pallet, 0.5, can be sent, but half a box cannot. CodigocEAN
// follows CodigoProduto, though c precedes P in the alphabet, because small letters sort after
// capitals. Height, width and length each exist with and without CM, as independent elements.
constexpr kv::soap::ElementDecl kE_Vazorovizi_Pedido_Produto[] = {
    {"Altura", "xs:decimal", fO},
    {"AlturaCM", "xs:decimal", fO},
    {"Atualizar", "xs:boolean", fO},
    {"CSTICMS", "xs:string", fON},
    {"Camada", "xs:decimal", fO},
    {"Canal", "xs:string", fON},
    {"CanalDistribuicao", "xs:string", fON},
    {"ClasseLogistica", "xs:string", fON},
    {"Codigo", "xs:int", fO},
    {"CodigoDocumentacao", "xs:string", fON},
    {"CodigoEAN", "xs:string", fON},
    {"CodigoGrupoProduto", "xs:string", fON},
    {"CodigoNCM", "xs:string", fON},
    {"CodigoNFCI", "xs:string", fON},
    {"CodigoOrganizacao", "xs:string", fON},
    {"CodigoProduto", "xs:string", fON},
    {"CodigocEAN", "xs:string", fON},
    {"Comprimento", "xs:decimal", fO},
    {"ComprimentoCM", "xs:decimal", fO},
    {"DescricaoGrupoProduto", "xs:string", fON},
    {"DescricaoProduto", "xs:string", fON},
    {"EnderecoProduto", "EnderecoProduto2", fON},
    {"Filiais", "ArrayOfFiliais", fON, "Filiais"},
    {"FinalidadeProduto", "FinalidadeProduto2", fON},
    {"IdDemanda", "xs:string", fON},
    {"Imuno", "xs:int", fON},
    {"InativarCadastro", "xs:boolean", fO},
    {"Largura", "xs:decimal", fO},
    {"LarguraCM", "xs:decimal", fO},
    {"Lastro", "xs:decimal", fO},
    {"LinhaSeparacao", "LinhaSeparacao2", fON},
    {"MarcaProduto", "MarcaProduto2", fON},
    {"MetroCubito", "xs:decimal", fO},
    {"Observacao", "xs:string", fON},
    {"ObservacaoCarga", "xs:string", fON},
    {"Organizacao", "ArrayOfOrganizacao", fON, "Organizacao"},
    {"OrigemMercadoria", "xs:string", fON},
    {"PalletFechado", "xs:boolean", fO},
    {"PesoLiquidoUnitario", "xs:decimal", fO},
    {"PesoTotalEmbalagem", "xs:decimal", fO},
    {"PesoUnitario", "xs:decimal", fO},
    {"ProdutoDivisoesCapacidade", "ArrayOfProdutoDivisaoCapacidade", fON, "ProdutoDivisaoCapacidade"},
    {"ProdutoLotes", "ArrayOfLote", fON, "Lote"},
    {"QtdPalet", "xs:decimal", fO},
    {"Quantidade", "xs:decimal", fO},
    {"QuantidadeCaixa", "xs:int", fO},
    {"QuantidadeCaixaPorPallet", "xs:int", fO},
    {"QuantidadeCaixasVazias", "xs:int", fO},
    {"QuantidadeCaixasVaziasPlanejadas", "xs:int", fO},
    {"QuantidadeEmbalagem", "xs:decimal", fO},
    {"QuantidadePallet", "xs:decimal", fO},
    {"QuantidadePlanejada", "xs:decimal", fO},
    {"QuantidadePorCaixa", "xs:int", fO},
    {"Setor", "xs:string", fON},
    {"SetorLogistica", "xs:string", fON},
    {"SiglaModalidade", "xs:string", fON},
    {"SiglaUnidade", "xs:string", fON},
    {"TemperaturaTransporte", "xs:string", fON},
    {"TipoEmbalagem", "TipoEmbalagem2", fON},
    {"UnidadeMedida", "xs:string", fON},
    {"ValorDesconto", "xs:decimal", fO},
    {"ValorTotal", "xs:decimal", fO},
    {"ValorUnitario", "xs:decimal", fO},
};
// Coluna and Piso are nillable ints, so a division without a column or floor can say so. Zero
// would be an actual number there. The two quantities are decimals without the nillable flag and
// can only be omitted.
constexpr kv::soap::ElementDecl kE_Vazorovizi_Pedido_ProdutoDivisaoCapacidade[] = {
    {"Capacidade", "xs:decimal", fO},
    {"Coluna", "xs:int", fON},
    {"Descricao", "xs:string", fON},
    {"Piso", "xs:int", fON},
    {"Quantidade", "xs:decimal", fO},
    {"QuantidadePlanejada", "xs:decimal", fO},
    {"UnidadeDeMedida", "UnidadeDeMedida2", fON},
};
constexpr kv::soap::ElementDecl kE_Vazorovizi_Pedido_TipoEmbalagem[] = {
    {"CodigoIntegracao", "xs:string", fON},
    {"Descricao", "xs:string", fON},
};
// Situacao refers to the enumeration SituacaoFilial, so the element and type names differ; for
// UsoMaterial they coincide. Both are optional but not nillable, and neither list has a first
// entry that is plainly "unknown" for the two alike.
constexpr kv::soap::ElementDecl kE_WebService_Pedido_Filiais[] = {
    {"CodigoIntegracao", "xs:string", fON},
    {"NCM", "xs:string", fON},
    {"Situacao", "SituacaoFilial", fO},
    {"UsoMaterial", "UsoMaterial", fO},
};
constexpr kv::soap::ElementDecl kE_WebService_Pedido_Organizacao[] = {
    {"Canal", "xs:string", fON},
    {"CodigoIntegracao", "xs:string", fON},
    {"DescricaoHierarquia", "xs:string", fON},
    {"Hierarquia", "xs:string", fON},
    {"Nivel", "xs:string", fON},
    {"Setor", "xs:string", fON},
};
// ImagemCanhotoBase64 is declared xs:string and not xs:base64Binary, so as far as the type goes it
// is ordinary text, and the encoding has to be done before the value is set. Base64 turns 3 bytes
// into 4 characters: an image of 300,000 bytes takes 400,000 characters in the message.
constexpr kv::soap::ElementDecl kE_Vazorovizi_NFe_Canhoto[] = {
    {"ChaveAcesso", "xs:string", fON},
    {"DataEntregaNota", "xs:string", fON},
    {"DataEnvioCanhoto", "xs:string", fON},
    {"ImagemCanhotoBase64", "xs:string", fON},
    {"Latitude", "xs:string", fON},
    {"Longitude", "xs:string", fON},
    {"NomeImagemCanhoto", "xs:string", fON},
    {"Observacao", "xs:string", fON},
    {"Protocolo", "xs:int", fO},
    {"SituacaoCanhoto", "SituacaoCanhoto", fO},
    {"SituacaoDigitalizacaoCanhoto", "SituacaoDigitalizacaoCanhoto", fO},
    {"TipoCanhoto", "TipoCanhoto", fO},
};
// The dates are xs:dateTime, which requires a time part, while NotaFiscal and Motorista hold their
// dates as strings. A date text taken from those records therefore has to be converted before it
// fits here.
constexpr kv::soap::ElementDecl kE_Vazorovizi_NFe_Lote[] = {
    {"DataFabricacao", "xs:dateTime", fO},
    {"DataValidade", "xs:dateTime", fO},
    {"NumeroLote", "xs:string", fON},
    {"QuantidadeLote", "xs:decimal", fO},
};
// Numero is an int, so a number written "000123" arrives as 123; Serie is a string and keeps its
// zeros. The parties are all Pessoa2 records distinguished by element name alone, so a mix-up of
// Emitente and Expedidor stays valid XML. Dates are strings here. Volumes is a list of records,
// while VolumesTotal is a separate decimal that nothing in the table ties to the list.
constexpr kv::soap::ElementDecl kE_Vazorovizi_NFe_NotaFiscal[] = {
    {"AliquotaICMS", "xs:decimal", fO},
    {"BaseCalculoICMS", "xs:decimal", fO},
    {"BaseCalculoST", "xs:decimal", fO},
    {"CFOPPredominante", "xs:string", fON},
    {"Canhoto", "Canhoto2", fON},
    {"Chave", "xs:string", fON},
    {"ChaveCTe", "xs:string", fON},
    {"ClassificacaoNFe", "ClassificacaoNFe", fON},
    {"CodigoIntegracaoCliente", "xs:string", fON},
    {"CodigoProduto", "xs:string", fON},
    {"Contabilizacao", "NotaFiscalContabilizacao2", fON},
    {"Containeres", "ArrayOfContainer", fON, "Container"},
    {"Cubagem", "xs:decimal", fO},
    {"DataEmissao", "xs:string", fON},
    {"DataEmissaoDT", "xs:string", fON},
    {"DataHoraCriacaoEmbrcador", "xs:string", fON},
    {"DataPrevisao", "xs:string", fON},
    {"DescricaoMercadoria", "xs:string", fON},
    {"Destinatario", "Pessoa2", fON},
    {"DocumentoRecebidoViaNOTFIS", "xs:boolean", fO},
    {"Emitente", "Pessoa2", fON},
    {"Expedidor", "Pessoa2", fON},
    {"GrauRisco", "xs:string", fON},
    {"IBGEInicioPrestacao", "xs:string", fON},
    {"InformacoesComplementares", "xs:string", fON},
    {"KMRota", "xs:decimal", fO},
    {"MasterBL", "xs:string", fON},
    {"MetroCubico", "xs:decimal", fO},
    {"ModalidadeFrete", "ModalidadePagamentoFrete", fO},
    {"Modelo", "xs:string", fON},
    {"ModeloVeicular", "xs:string", fON},
    {"NCMPredominante", "xs:string", fON},
    {"NaturezaOP", "xs:string", fON},
    {"Numero", "xs:int", fO},
    {"NumeroCanhoto", "xs:string", fON},
    {"NumeroCarregamento", "xs:string", fON},
    {"NumeroControleCliente", "xs:string", fON},
    {"NumeroDT", "xs:string", fON},
    {"NumeroDocumentoVazorovizi", "xs:string", fON},
    {"NumeroOutroDocumento", "xs:string", fON},
    {"NumeroPedido", "xs:string", fON},
    {"NumeroReferenciaEDI", "xs:string", fON},
    {"NumeroRomaneio", "xs:string", fON},
    {"NumeroSolicitacao", "xs:string", fON},
    {"NumeroTransporte", "xs:string", fON},
    {"ObsPlaca", "xs:string", fON},
    {"ObsTransporte", "xs:string", fON},
    {"Observacao", "xs:string", fON},
    {"PINSuframa", "xs:string", fON},
    {"PesoAferido", "xs:decimal", fO},
    {"PesoBruto", "xs:decimal", fO},
    {"PesoLiquido", "xs:decimal", fO},
    {"PesoMiligrama", "xs:string", fON},
    {"Produtos", "ArrayOfProduto", fON, "Produto"},
    {"Protocolo", "xs:int", fO},
    {"QuantidadePallets", "xs:decimal", fO},
    {"Recebedor", "Pessoa2", fON},
    {"Rota", "xs:string", fON},
    {"Serie", "xs:string", fON},
    {"SituacaoNFeSefaz", "SituacaoNFeSefaz", fO},
    {"SubRota", "xs:string", fON},
    {"TipoCarga", "TipoCargaVazorovizi2", fON},
    {"TipoDeCarga", "xs:string", fON},
    {"TipoDocumento", "xs:string", fON},
    {"TipoOperacao", "xs:string", fON},
    {"TipoOperacaoNotaFiscal", "TipoOperacaoNotaFiscal", fO},
    {"Tomador", "Pessoa2", fON},
    {"Transportador", "Empresa3", fON},
    {"Ultimos7DigitosNumeroPedido", "xs:string", fON},
    {"Valor", "xs:decimal", fO},
    {"ValorCOFINS", "xs:decimal", fO},
    {"ValorComponenteAdValorem", "xs:decimal", fO},
    {"ValorComponenteAdicionalEntrega", "xs:decimal", fO},
    {"ValorComponenteDescarga", "xs:decimal", fO},
    {"ValorComponenteFreteCrossDocking", "xs:decimal", fO},
    {"ValorComponentePedagio", "xs:decimal", fO},
    {"ValorDesconto", "xs:decimal", fO},
    {"ValorFrete", "xs:decimal", fO},
    {"ValorFreteLiquido", "xs:decimal", fO},
    {"ValorICMS", "xs:decimal", fO},
    {"ValorIPI", "xs:decimal", fO},
    {"ValorImpostoImportacao", "xs:decimal", fO},
    {"ValorOutros", "xs:decimal", fO},
    {"ValorPIS", "xs:decimal", fO},
    {"ValorST", "xs:decimal", fO},
    {"ValorSeguro", "xs:decimal", fO},
    {"ValorTotalProdutos", "xs:decimal", fO},
    {"Veiculo", "Veiculo2", fON},
    {"Volumes", "ArrayOfVolume", fON, "Volume"},
    {"VolumesTotal", "xs:decimal", fO},
};
// A bookkeeping record with string dates and mixed identifiers: CodigoEmpresa and
// NumeroRecebimento are ints, while OrdemVenda and CodigoTransacaoRecebimento are strings. Only
// the string ones can be nil.
constexpr kv::soap::ElementDecl kE_Vazorovizi_NFe_NotaFiscalContabilizacao[] = {
    {"CFOPEntrada", "xs:string", fON},
    {"CalcularPisCofins", "xs:boolean", fO},
    {"CodigoEmpresa", "xs:int", fO},
    {"CodigoTransacaoRecebimento", "xs:string", fON},
    {"CodigoUnicoNF", "xs:string", fON},
    {"ContaTransacao", "xs:string", fON},
    {"DataContabilizacao", "xs:string", fON},
    {"DataOrdemVenda", "xs:string", fON},
    {"DataRecebimentoFisico", "xs:string", fON},
    {"Especie", "xs:string", fON},
    {"EstruturaVenda", "xs:string", fON},
    {"ItemFrete", "xs:string", fON},
    {"NomeEmpresa", "xs:string", fON},
    {"NumeroRecebimento", "xs:int", fO},
    {"OrdemVenda", "xs:string", fON},
    {"ReversaoRecebimento", "xs:boolean", fO},
    {"TransacaoRecebimento", "xs:string", fON},
    {"UC", "xs:string", fON},
};
// Quantidade is an int, the two weights are decimals. This is the item of NotaFiscal.Volumes; the
// Volumes element of WebService_Carga_NotaFiscal is a mere int and does not take these records.
constexpr kv::soap::ElementDecl kE_Vazorovizi_NFe_Volume[] = {
    {"Especie", "xs:string", fON},     {"MarcaVolume", "xs:string", fON}, {"Numeracao", "xs:string", fON},
    {"NumeroLacre", "xs:string", fON}, {"PesoBruto", "xs:decimal", fO},   {"PesoLiquido", "xs:decimal", fO},
    {"Quantidade", "xs:int", fO},
};
// Arquivo is xs:string. XML text cannot hold arbitrary bytes, since a NUL and most control
// characters are forbidden, so binary content has to be in some text form before it is placed
// here.
constexpr kv::soap::ElementDecl kE_Vazorovizi_Carga_Anexo[] = {
    {"Arquivo", "xs:string", fON},
    {"Extensao", "xs:string", fON},
    {"Nome", "xs:string", fON},
};
// The CNPJ values are strings for good reason: fourteen digits exceed the largest xs:int,
// 2147483647, and a leading zero would vanish in any numeric type.
constexpr kv::soap::ElementDecl kE_Vazorovizi_Carga_Averbacao[] = {
    {"CNPJResponsavel", "xs:string", fON}, {"CNPJSeguradora", "xs:string", fON},  {"NomeSeguradora", "xs:string", fON},
    {"NumeroApolice", "xs:string", fON},   {"NumeroAverbacao", "xs:string", fON},
};
// Produto is a plain string here and not a nested Produto2 as in other records, so the full
// product data does not travel with the line. Quantidade and QuantidadePlanejada are independent
// decimals.
constexpr kv::soap::ElementDecl kE_Vazorovizi_Carga_CargaPedidoProduto[] = {
    {"NumeroLotePedidoProdutoLote", "xs:string", fON},
    {"PesoTotalEmbalagem", "xs:decimal", fO},
    {"PesoUnitario", "xs:decimal", fO},
    {"Produto", "xs:string", fON},
    {"Quantidade", "xs:decimal", fO},
    {"QuantidadePlanejada", "xs:decimal", fO},
    {"Valor", "xs:decimal", fO},
    {"ValorUnitario", "xs:decimal", fO},
};
constexpr kv::soap::ElementDecl kE_Vazorovizi_Carga_CentroCusto[] = {
    {"CodigoIntegracao", "xs:string", fON},
    {"Descricao", "xs:string", fON},
};
// Describes a compartment of a vehicle model and looks much like ProdutoDivisaoCapacidade, but has
// a Codigo and no quantities. The unit of Capacidade is given by the nested UnidadeDeMedida2;
// without it the figure has no stated unit.
constexpr kv::soap::ElementDecl kE_Vazorovizi_Carga_DivisaoCapacidadeModeloVeicular[] = {
    {"Capacidade", "xs:decimal", fO}, {"Codigo", "xs:int", fO}, {"Coluna", "xs:int", fON},
    {"Descricao", "xs:string", fON},  {"Piso", "xs:int", fON},  {"UnidadeDeMedida", "UnidadeDeMedida2", fON},
};
// DivisaoCapacidade is an array whose items are called DivisaoCapacidadeModeloVeicular, the name
// in the fourth string. CodigoIntegracao is a string and CodigoInterno an int, so the codes cannot
// be swapped.
constexpr kv::soap::ElementDecl kE_Vazorovizi_Carga_ModeloVeicular[] = {
    {"CodigoAgrupamentoCarga", "xs:string", fON},
    {"CodigoIntegracao", "xs:string", fON},
    {"CodigoInterno", "xs:int", fO},
    {"Descricao", "xs:string", fON},
    {"DivisaoCapacidade", "ArrayOfDivisaoCapacidadeModeloVeicular", fON, "DivisaoCapacidadeModeloVeicular"},
    {"QuantidadeExtraExcedenteTolerado", "xs:decimal", fO},
    {"TipoModeloVeicular", "TipoModeloVeicularCarga", fO},
};
// WSCargas, WSNFe, WSMDFe
constexpr kv::soap::ElementDecl kE_Vazorovizi_Carga_Motorista[] = {
    {"Ativo", "xs:boolean", fON},
    {"CPF", "xs:string", fON},
    {"CategoriaCNH", "xs:string", fON},
    {"Codigo", "xs:int", fO},
    {"CodigoIntegracao", "xs:string", fON},
    {"DadosBancarios", "DadosBancarios2", fON},
    {"DataAdmissao", "xs:string", fON},
    {"DataEmissaoRG", "xs:string", fON},
    {"DataHabilitacao", "xs:string", fON},
    {"DataNascimento", "xs:string", fON},
    {"DataSuspensaoFim", "xs:string", fON},
    {"DataSuspensaoInicio", "xs:string", fON},
    {"DataValidadeGR", "xs:string", fON},
    {"DataVencimentoHabilitacao", "xs:string", fON},
    {"Email", "xs:string", fON},
    {"Endereco", "Endereco2", fON},
    {"Escolaridade", "Escolaridade", fON},
    {"EstadoCivil", "EstadoCivil", fON},
    {"EstadoRG", "xs:string", fON},
    {"ListaContatos", "ArrayOfMotoristaContato", fON, "MotoristaContato"},
    {"ListaDadosBancarios", "ArrayOfDadosBancarios", fON, "DadosBancarios"},
    {"MotivoBloqueio", "xs:string", fON},
    {"Nome", "xs:string", fON},
    {"NumeroCartao", "xs:string", fON},
    {"NumeroHabilitacao", "xs:string", fON},
    {"NumeroPISPASEP", "xs:string", fON},
    {"OrgaoEmissorRG", "OrgaoEmissorRG", fON},
    {"RG", "xs:string", fON},
    {"Transportador", "Empresa3", fON},
    {"tipoMotorista", "TipoMotorista", fO},
};
// The driver's contacts: Motorista.ListaContatos repeats this record. TipoParentesco is optional
// and its list begins with Nenhum, so "no relation" can be stated outright and differs from an
// element left out.
constexpr kv::soap::ElementDecl kE_Vazorovizi_Carga_MotoristaContato[] = {
    {"CPF", "xs:string", fON},  {"DataNascimento", "xs:string", fON}, {"Email", "xs:string", fON},
    {"Nome", "xs:string", fON}, {"Telefone", "xs:string", fON},       {"TipoParentesco", "TipoParentesco", fO},
};
// CodigoIntegracao is an int here, although it is a string in most of the records around. A code
// with letters or leading zeros, such as "A01" or "007", cannot be carried unchanged by this
// record.
constexpr kv::soap::ElementDecl kE_Vazorovizi_Carga_PropostaComercial[] = {
    {"CodigoIntegracao", "xs:int", fO},
    {"Descricao", "xs:string", fON},
};
// The list of CNPJs uses ArrayOfstring, whose items are called "string". This is the general array
// of the .NET serialization arrays and not a type of the freight platform, so it belongs to a
// different namespace than the record around it. NotaFiscal refers to this record through its
// TipoCarga element.
constexpr kv::soap::ElementDecl kE_Vazorovizi_Carga_TipoCargaVazorovizi[] = {
    {"CNPJsDoTipoCargaNoVazorovizi", "ArrayOfstring", fON, "string"},
    {"ClasseONU", "xs:string", fON},
    {"CodigoIntegracao", "xs:string", fON},
    {"CodigoPSNONU", "xs:string", fON},
    {"Descricao", "xs:string", fON},
    {"ObservacaoONU", "xs:string", fON},
    {"SequenciaONU", "xs:string", fON},
};
// The four multimodal elements are optional and not nillable, and their value lists all start with
// Nenhum. "Does not apply" can thus be sent as Nenhum or by leaving the element out, but never as
// nil. The two CNPJ lists have the same type and are told apart by element name only: one is for
// the operation, the other for recipients not authorised.
constexpr kv::soap::ElementDecl kE_Vazorovizi_Carga_TipoOperacao[] = {
    {"Atualizar", "xs:boolean", fO},
    {"BloquearEmissaoDeEntidadeSemCadastro", "xs:boolean", fO},
    {"BloquearEmissaoDosDestinatario", "xs:boolean", fO},
    {"CNPJsDaOperacao", "ArrayOfstring", fON, "string"},
    {"CNPJsDestinatariosNaoAutorizados", "ArrayOfstring", fON, "string"},
    {"CodigoIntegracao", "xs:string", fON},
    {"Descricao", "xs:string", fON},
    {"ModalPropostaMultimodal", "ModalPropostaMultimodal", fO},
    {"TipoCobrancaMultimodal", "TipoCobrancaMultimodal", fO},
    {"TipoPropostaMultimodal", "TipoPropostaMultimodal", fO},
    {"TipoServicoMultimodal", "TipoServicoMultimodal", fO},
};
// WSCargas, WSCTe
constexpr kv::soap::ElementDecl kE_Vazorovizi_Carga_UnidadeDeMedida[] = {
    {"Codigo", "xs:int", fO},
    {"Descricao", "xs:string", fON},
    {"UnidadeMedida", "UnidadeMedida2", fO},
};
// WSNFe, WSMDFe
constexpr kv::soap::ElementDecl kE_Vazorovizi_Carga_UnidadeDeMedida_2[] = {
    {"Codigo", "xs:int", fO},
    {"Descricao", "xs:string", fON},
    {"UnidadeMedida", "UnidadeMedida", fO},
};
constexpr kv::soap::ElementDecl kE_Vazorovizi_CTe_CTeAnulacao[] = {
    {"ChaveCTeAnulado", "xs:string", fON},
    {"DataAnulacao", "xs:dateTime", fO},
};
constexpr kv::soap::ElementDecl kE_Vazorovizi_CTe_CTeComplementar[] = {
    {"ChaveCTeComplementado", "xs:string", fON},
};
// Emitente is an xs:double. A double holds whole numbers exactly up to 9007199254740992, which
// covers fourteen digits, but it keeps no leading zeros, so text built from it must be padded
// again if a fixed width is wanted. The key elements are strings, and Tipo takes its values from
// TipoDocumentoAnulacao.
constexpr kv::soap::ElementDecl kE_Vazorovizi_CTe_CTeSubstituicao[] = {
    {"Chave", "xs:string", fON},
    {"ChaveCTeSubstituido", "xs:string", fON},
    {"ContribuinteICMS", "OpcaoSimNao", fO},
    {"DataEmissao", "xs:dateTime", fO},
    {"Emitente", "xs:double", fO},
    {"ModeloDocumentoFiscal", "xs:int", fO},
    {"Numero", "xs:string", fON},
    {"Serie", "xs:string", fON},
    {"Subserie", "xs:string", fON},
    {"Tipo", "TipoDocumentoAnulacao", fO},
    {"Valor", "xs:decimal", fO},
};
// Container is free text here, while the containers of the waterway and multimodal records refer
// to one by an int. ValorTotalCarga and ValorCargaAverbacao are separate amounts; one is not
// filled from the other by anything in the table.
constexpr kv::soap::ElementDecl kE_Vazorovizi_CTe_InformacaoCarga[] = {
    {"CaracteristicaServico", "xs:string", fON},
    {"CaracteristicaTransporte", "xs:string", fON},
    {"Container", "xs:string", fON},
    {"DataEntregaContainer", "xs:dateTime", fO},
    {"NumeroLacreContainer", "xs:string", fON},
    {"OutrasCaracteristicas", "xs:string", fON},
    {"ProdutoPredominante", "xs:string", fON},
    {"ValorCargaAverbacao", "xs:decimal", fO},
    {"ValorTotalCarga", "xs:decimal", fO},
};
// Two elements with similar names and different types. Unidade is a UnidadeMedida2, optional only;
// UnidadeMedida is a UnidadeMedida3, which may be nil. The digits tell the types apart, so
// dropping or changing one would point the element at another type.
constexpr kv::soap::ElementDecl kE_Vazorovizi_CTe_QuantidadeCarga[] = {
    {"Medida", "xs:string", fON},
    {"Quantidade", "xs:decimal", fO},
    {"Unidade", "UnidadeMedida2", fO},
    {"UnidadeMedida", "UnidadeMedida3", fON},
};
constexpr kv::soap::ElementDecl kE_Vazorovizi_CTe_UnidadeMedida[] = {
    {"Codigo", "xs:int", fO},
    {"Descricao", "xs:string", fON},
};
// Quantidade is a string and QuantidadeTotal a nillable decimal, so only the second can be used in
// a calculation without parsing. UnidadeDeMedida uses the air-cargo unit list and not the general
// one.
constexpr kv::soap::ElementDecl kE_Vazorovizi_CTe_ProdutoPerigoso[] = {
    {"ClasseRisco", "xs:string", fON},      {"Grupo", "xs:string", fON},
    {"NomeApropriado", "xs:string", fON},   {"NumeroONU", "xs:int", fO},
    {"PontoFulgor", "xs:string", fON},      {"Quantidade", "xs:string", fON},
    {"QuantidadeTotal", "xs:decimal", fON}, {"UnidadeDeMedida", "UnidadeDeMedidaCTeAereo", fON},
    {"Volumes", "xs:string", fON},
};
// One of three NotaFiscal tables, each in its own namespace. Here Numero is a string and
// DataEmissao an xs:dateTime; in the NFe table the number is an int and the date a string. Values
// therefore need conversion in both directions when a note moves between the two.
constexpr kv::soap::ElementDecl kE_Vazorovizi_CTe_NotaFiscal[] = {
    {"BaseCalculoICMS", "xs:decimal", fO},
    {"BaseCalculoICMSST", "xs:decimal", fO},
    {"CFOP", "xs:string", fON},
    {"DataEmissao", "xs:dateTime", fO},
    {"ModeloNotaFiscal", "ModeloNotaFiscal", fO},
    {"NCMPredominante", "xs:string", fON},
    {"Numero", "xs:string", fON},
    {"NumeroControleCliente", "xs:string", fON},
    {"NumeroReferenciaEDI", "xs:string", fON},
    {"PIN", "xs:string", fON},
    {"PINSuframa", "xs:string", fON},
    {"Peso", "xs:decimal", fO},
    {"Serie", "xs:string", fON},
    {"Valor", "xs:decimal", fO},
    {"ValorICMS", "xs:decimal", fO},
    {"ValorICMSST", "xs:decimal", fO},
    {"ValorProdutos", "xs:decimal", fO},
};
// For documents that are neither of the note kinds: it has a Descricao and a Tipo from
// TipoOutroDocumento, whose last entry is Outros. It has no access key, so the number, as text, is
// the main identification.
constexpr kv::soap::ElementDecl kE_Vazorovizi_CTe_OutroDocumento[] = {
    {"CFOP", "xs:string", fON},
    {"DataEmissao", "xs:dateTime", fO},
    {"Descricao", "xs:string", fON},
    {"NCMPredominante", "xs:string", fON},
    {"Numero", "xs:string", fON},
    {"NumeroControleCliente", "xs:string", fON},
    {"NumeroReferenciaEDI", "xs:string", fON},
    {"PINSuframa", "xs:string", fON},
    {"Peso", "xs:decimal", fO},
    {"Tipo", "TipoOutroDocumento", fO},
    {"Valor", "xs:decimal", fO},
};
// Identifies an earlier document by its access key and issuer. The paper variant below has no key
// and uses number, series, issue date and a document kind instead, so an earlier document belongs
// in one or the other depending on whether it has a key.
constexpr kv::soap::ElementDecl kE_Vazorovizi_CTe_DocumentoAnterior[] = {
    {"ChaveAcesso", "xs:string", fON},
    {"Emitente", "Pessoa2", fON},
};
constexpr kv::soap::ElementDecl kE_Vazorovizi_CTe_DocumentoAnteriorPapel[] = {
    {"DataEmissao", "xs:dateTime", fO},
    {"Emitente", "Pessoa2", fON},
    {"Numero", "xs:string", fON},
    {"Serie", "xs:string", fON},
    {"TipoDocumentoTransportaAnteriorPapel", "xs:string", fON},
};
// Parcela is an int without the nillable flag, and so are date and amount: an instalment with an
// unknown part has to omit that element.
constexpr kv::soap::ElementDecl kE_Vazorovizi_CTe_Duplicata[] = {
    {"DataDuplicata", "xs:dateTime", fO},
    {"Parcela", "xs:int", fO},
    {"ValorDuplicata", "xs:decimal", fO},
};
constexpr kv::soap::ElementDecl kE_Vazorovizi_CTe_Observacao[] = {
    {"Campo", "xs:string", fON},
    {"Texto", "xs:string", fON},
};
// ResponsavelSeguro is typed TipoSeguro. The row layout runs across three columns, Apolice,
// Averbacao, CNPJSeguradora, then the second line.
constexpr kv::soap::ElementDecl kE_Vazorovizi_CTe_Seguro[] = {
    {"Apolice", "xs:string", fON},           {"Averbacao", "xs:string", fON},  {"CNPJSeguradora", "xs:string", fON},
    {"ResponsavelSeguro", "TipoSeguro", fO}, {"Seguradora", "xs:string", fON}, {"Valor", "xs:decimal", fO},
};
// Not the same shape as Vazorovizi_CTe_Observacao, in spite of the shared last name: that one
// pairs Campo with Texto, this one Identificador with Descricao. In the sorted order the label
// comes first there and second here, so copying row by row would cross the values.
constexpr kv::soap::ElementDecl kE_CTe_Observacao[] = {
    {"Descricao", "xs:string", fON},
    {"Identificador", "xs:string", fON},
};
constexpr kv::soap::ElementDecl kE_Vazorovizi_ConfiguracaoContabil_ContaContabil[] = {
    {"CodigoIntegracao", "xs:string", fON},
};
// A cost centre with an amount, identified by a string code. The Financeiro table called
// CentroResultado has an int Codigo and a Descricao instead, so the two cannot replace each other.
constexpr kv::soap::ElementDecl kE_Vazorovizi_ConfiguracaoContabil_CentroResultado[] = {
    {"CodigoIntegracao", "xs:string", fON},
    {"Valor", "xs:decimal", fO},
};
// The two protocolo elements begin with a small p and therefore sort after Remetente. They are
// ints that can be omitted but not nil, and load and order have one each, so a caller that knows
// just one of them should leave the other out and not send a made-up value.
constexpr kv::soap::ElementDecl kE_WebService_Carga_Protocolos[] = {
    {"Destinatario", "Pessoa2", fON},           {"ParametroIdentificacaoCliente", "xs:string", fON},
    {"RastreamentoPedido", "xs:string", fON},   {"Remetente", "Pessoa2", fON},
    {"protocoloIntegracaoCarga", "xs:int", fO}, {"protocoloIntegracaoPedido", "xs:int", fO},
};
// Volumes is a plain int count here, while the NFe table has a list of volume records under the
// same name. PossuiCTe, PossuiNFS and PossuiNFSManual are independent booleans, and more than one
// could be true as far as the type is concerned.
constexpr kv::soap::ElementDecl kE_WebService_Carga_NotaFiscal[] = {
    {"Chave", "xs:string", fON},
    {"DataEmissao", "xs:dateTime", fO},
    {"Destinatario", "Pessoa2", fON},
    {"Emitente", "Pessoa2", fON},
    {"Numero", "xs:int", fO},
    {"Peso", "xs:decimal", fO},
    {"PossuiCTe", "xs:boolean", fO},
    {"PossuiNFS", "xs:boolean", fO},
    {"PossuiNFSManual", "xs:boolean", fO},
    {"Produtos", "ArrayOfProduto", fON, "Produto"},
    {"Serie", "xs:string", fON},
    {"TipoOperacaoNotaFiscal", "TipoOperacaoNotaFiscal", fO},
    {"Valor", "xs:decimal", fO},
    {"ValorFrete", "xs:decimal", fO},
    {"Volumes", "xs:int", fO},
};
// Notas is a list of CTeAnteriorNota records. PesoTotal, ValorMercadoria and ValorTotal are given
// on the CT-e as a whole, and the note record below has no weight or value, so the totals cannot
// be recomputed from the list.
constexpr kv::soap::ElementDecl kE_WebService_CTe_CTeAnterior[] = {
    {"CNPJCPF", "xs:string", fON},
    {"ChaveCTe", "xs:string", fON},
    {"DataHoraEmissao", "xs:string", fON},
    {"IERG", "xs:string", fON},
    {"Notas", "ArrayOfCTeAnteriorNota", fON, "CTeAnteriorNota"},
    {"Numero", "xs:int", fO},
    {"PesoTotal", "xs:decimal", fO},
    {"Serie", "xs:string", fON},
    {"TipoDocumento", "xs:string", fON},
    {"ValorMercadoria", "xs:decimal", fO},
    {"ValorTotal", "xs:decimal", fO},
};
constexpr kv::soap::ElementDecl kE_WebService_CTe_CTeAnteriorNota[] = {
    {"ChaveNFe", "xs:string", fON}, {"CodigoProduto", "xs:string", fON}, {"NCMPredominante", "xs:string", fON},
    {"Numero", "xs:string", fON},   {"PINSuframa", "xs:string", fON},    {"ReferenciaEDI", "xs:string", fON},
    {"Serie", "xs:string", fON},
};
// XML is a string element that can hold a whole document as text. Its markup has to be escaped
// when written and restored when read; inserted raw, it would become part of the surrounding
// message.
constexpr kv::soap::ElementDecl kE_WebService_CTe_DocumentosCTe[] = {
    {"ChaveNFe", "xs:string", fON},
    {"CodigoProduto", "xs:string", fON},
    {"Descricao", "xs:string", fON},
    {"NCMPredominante", "xs:string", fON},
    {"Numero", "xs:string", fON},
    {"NumeroCanhoto", "xs:string", fON},
    {"NumeroControleCliente", "xs:string", fON},
    {"NumeroReferenciaEDI", "xs:string", fON},
    {"PINSuframa", "xs:string", fON},
    {"Serie", "xs:string", fON},
    {"XML", "xs:string", fON},
};
// TipoCompra is nillable and typed TipoCompraValePedagio. QuantidadeEixos and ValorValePedagio can
// only be left out, so a toll voucher of unknown value has no amount element and does not show
// zero.
constexpr kv::soap::ElementDecl kE_MDFe_ValePedagio[] = {
    {"CNPJFornecedor", "xs:string", fON},
    {"CNPJResponsavel", "xs:string", fON},
    {"CodigoAgendamentoPorto", "xs:string", fON},
    {"NumeroComprovante", "xs:string", fON},
    {"QuantidadeEixos", "xs:int", fO},
    {"TipoCompra", "TipoCompraValePedagio", fON},
    {"ValorValePedagio", "xs:decimal", fO},
};
// Tara is an int here but a decimal in TipoContainer, so copying the tare of the type to the
// container loses a fraction: 2200.5 has no exact int form. The three seals are separate elements
// and not a list, which limits a container to three.
constexpr kv::soap::ElementDecl kE_Vazorovizi_Carga_Container[] = {
    {"Atualizar", "xs:boolean", fO},
    {"Codigo", "xs:int", fO},
    {"CodigoIntegracao", "xs:int", fO},
    {"DencidadeProduto", "xs:decimal", fO},
    {"Descricao", "xs:string", fON},
    {"InativarCadastro", "xs:boolean", fO},
    {"Lacre1", "xs:string", fON},
    {"Lacre2", "xs:string", fON},
    {"Lacre3", "xs:string", fON},
    {"Numero", "xs:string", fON},
    {"PesoLiquido", "xs:decimal", fO},
    {"Tara", "xs:int", fO},
    {"TipoContainer", "TipoContainer2", fON},
    {"TipoPropriedade", "TipoPropriedadeContainer", fO},
    {"Volume", "xs:decimal", fO},
};
// CodigoIMO sorts before CodigoIRIN and both before CodigoIntegracao, since M, R and then the
// small n follow one another in ordinal order. CodigoIntegracao is an int, the other ship codes
// are strings. TipoEmbarcacao has Nenhum as its entry for an unspecified type.
constexpr kv::soap::ElementDecl kE_Vazorovizi_Carga_Navio[] = {
    {"Atualizar", "xs:boolean", fO},          {"Codigo", "xs:int", fO},        {"CodigoDocumento", "xs:string", fON},
    {"CodigoEmbarcacao", "xs:string", fON},   {"CodigoIMO", "xs:string", fON}, {"CodigoIRIN", "xs:string", fON},
    {"CodigoIntegracao", "xs:int", fO},       {"Descricao", "xs:string", fON}, {"InativarCadastro", "xs:boolean", fO},
    {"TipoEmbarcacao", "TipoEmbarcacao", fO},
};
// WSCargas, WSNFe, WSMDFe
constexpr kv::soap::ElementDecl kE_Vazorovizi_Carga_Porto[] = {
    {"AtivarDespachanteComoConsignatario", "xs:boolean", fO},
    {"Atualizar", "xs:boolean", fO},
    {"Codigo", "xs:int", fO},
    {"CodigoDocumento", "xs:string", fON},
    {"CodigoIATA", "xs:string", fON},
    {"CodigoIntegracao", "xs:int", fO},
    {"CodigoMercante", "xs:string", fON},
    {"Descricao", "xs:string", fON},
    {"DiasAntesDoPodParaEnvioDaDocumentacao", "xs:int", fON},
    {"Empresa", "Empresa3", fON},
    {"InativarCadastro", "xs:boolean", fO},
    {"Localidade", "Endereco2", fON},
    {"QuantidadeHorasFaturamentoAutomatico", "xs:int", fO},
};
// A port call with its dates as strings and two flags that say whether arrival and departure are
// confirmed. The flags are separate from the dates, so a date can be present and still
// unconfirmed. Port and terminal are both given, although the terminal record has a Porto of its
// own.
constexpr kv::soap::ElementDecl kE_Vazorovizi_Carga_Schedule[] = {
    {"Atualizar", "xs:boolean", fO},
    {"DataDeadLine", "xs:string", fON},
    {"DataPrevisaoChegadaNavio", "xs:string", fON},
    {"DataPrevisaoSaidaNavio", "xs:string", fON},
    {"ETAConfirmado", "xs:boolean", fO},
    {"ETSConfirmado", "xs:boolean", fO},
    {"InativarCadastro", "xs:boolean", fO},
    {"PortoAtracacao", "Porto2", fON},
    {"TerminalAtracacao", "TerminalPorto2", fON},
};
// Contains a nested Porto2, which in turn has a company and an address. Sending a terminal may
// thus bring a good deal of other data with it. Terminal is a Pessoa2, the party behind the
// terminal, and not another terminal record.
constexpr kv::soap::ElementDecl kE_Vazorovizi_Carga_TerminalPorto[] = {
    {"Atualizar", "xs:boolean", fO},
    {"Codigo", "xs:int", fO},
    {"CodigoDocumento", "xs:string", fON},
    {"CodigoIntegracao", "xs:int", fO},
    {"CodigoMercante", "xs:string", fON},
    {"CodigoObservacaoContribuinte", "xs:string", fON},
    {"CodigoTerminal", "xs:string", fON},
    {"Descricao", "xs:string", fON},
    {"InativarCadastro", "xs:boolean", fO},
    {"Porto", "Porto2", fON},
    {"QuantidadeDiasEnvioDocumentacao", "xs:int", fO},
    {"Terminal", "Pessoa2", fON},
};
// Weights, volume and value are decimals, whereas FFE and TEU are strings and have to be parsed
// before any counting. Atualizar and InativarCadastro are separate switches, and the table does
// not prevent both from being true.
constexpr kv::soap::ElementDecl kE_Vazorovizi_Carga_TipoContainer[] = {
    {"Atualizar", "xs:boolean", fO},
    {"Codigo", "xs:int", fO},
    {"CodigoDocumento", "xs:string", fON},
    {"CodigoIntegracao", "xs:int", fO},
    {"Descricao", "xs:string", fON},
    {"FFE", "xs:string", fON},
    {"InativarCadastro", "xs:boolean", fO},
    {"MetrosCubicos", "xs:decimal", fO},
    {"PesoLiquido", "xs:decimal", fO},
    {"PesoMaximo", "xs:decimal", fO},
    {"TEU", "xs:string", fON},
    {"Tara", "xs:decimal", fO},
    {"Valor", "xs:decimal", fO},
};
// Sequencia gives the place of a transshipment explicitly, so rely on it and not on the position
// in a list. The ship can occur twice, directly as Navio and again inside Viagem, and nothing here
// makes them agree.
constexpr kv::soap::ElementDecl kE_Vazorovizi_Carga_Transbordo[] = {
    {"CodigoIntegracao", "xs:int", fO},
    {"Navio", "Navio2", fON},
    {"Porto", "Porto2", fON},
    {"Sequencia", "xs:int", fO},
    {"Terminal", "TerminalPorto2", fON},
    {"Viagem", "Viagem2", fON},
};
// Carries the port-call fields of Schedule, such as deadline, expected dates, confirmations, port
// and terminal, and also a list of Schedule records. The fields on the voyage and those in the
// list are independent, so a change in one place has to be made in the other by whoever fills the
// record.
constexpr kv::soap::ElementDecl kE_Vazorovizi_Carga_Viagem[] = {
    {"Atualizar", "xs:boolean", fO},
    {"Codigo", "xs:int", fO},
    {"CodigoIntegracao", "xs:int", fO},
    {"DataDeadLine", "xs:string", fON},
    {"DataPrevisaoChegadaNavio", "xs:string", fON},
    {"DataPrevisaoSaidaNavio", "xs:string", fON},
    {"Descricao", "xs:string", fON},
    {"Direcao", "DirecaoViagemMultimodal", fO},
    {"ETAConfirmado", "xs:boolean", fO},
    {"ETSConfirmado", "xs:boolean", fO},
    {"InativarCadastro", "xs:boolean", fO},
    {"Navio", "Navio2", fON},
    {"NumeroViagem", "xs:int", fO},
    {"PortoAtracacao", "Porto2", fON},
    {"Schedules", "ArrayOfSchedule", fON, "Schedule"},
    {"TerminalAtracacao", "TerminalPorto2", fON},
};
// The five ports of passage appear in alphabetical order of their number words: Cinco, Dois,
// Quatro, Tres, Um, that is 5, 2, 4, 3, 1. Reading the rows as a route would give the wrong
// sequence. A port exists both as an int and as a documentation code in text, and an absent int
// element, not a nil one, marks a passage not used.
constexpr kv::soap::ElementDecl kE_Vazorovizi_CTe_InformacaoModal[] = {
    {"CodigoDocumentacaoPortoDestino", "xs:string", fON},
    {"CodigoDocumentacaoPortoOrigem", "xs:string", fON},
    {"CodigoDocumentacaoPortoPassagemCinco", "xs:string", fON},
    {"CodigoDocumentacaoPortoPassagemDois", "xs:string", fON},
    {"CodigoDocumentacaoPortoPassagemQuatro", "xs:string", fON},
    {"CodigoDocumentacaoPortoPassagemTres", "xs:string", fON},
    {"CodigoDocumentacaoPortoPassagemUm", "xs:string", fON},
    {"CodigoDocumentacaoTerminalDestino", "xs:string", fON},
    {"CodigoDocumentacaoTerminalOrigem", "xs:string", fON},
    {"DescricaoCarrier", "xs:string", fON},
    {"DescricaoViagem", "xs:string", fON},
    {"NumeroBooking", "xs:string", fON},
    {"NumeroControle", "xs:string", fON},
    {"OcorreuSinistroAvaria", "xs:boolean", fO},
    {"PortoDestino", "xs:int", fO},
    {"PortoOrigem", "xs:int", fO},
    {"PortoPassagemCinco", "xs:int", fO},
    {"PortoPassagemDois", "xs:int", fO},
    {"PortoPassagemQuatro", "xs:int", fO},
    {"PortoPassagemTres", "xs:int", fO},
    {"PortoPassagemUm", "xs:int", fO},
    {"TerminalDestino", "xs:int", fO},
    {"TerminalOrigem", "xs:int", fO},
    {"TipoPropostaFeeder", "TipoPropostaFeeder", fO},
    {"Viagem", "xs:int", fO},
};
// The two waybill numbers are xs:long because an xs:int ends at 2147483647 and an eleven-digit
// number would overflow it. They must be held in 64 bits in the program too. Both may be nil, and
// so may ValorTarifa, while DataPrevistaEntrega can only be omitted.
constexpr kv::soap::ElementDecl kE_Vazorovizi_CTe_ModalAereo[] = {
    {"ClasseTarifa", "xs:string", fON},
    {"CodigoTarifa", "xs:string", fON},
    {"DataPrevistaEntrega", "xs:dateTime", fO},
    {"Dimensao", "xs:string", fON},
    {"Manuseios", "ArrayOfModalAereoManuseio", fON, "ModalAereoManuseio"},
    {"NumeroMinuta", "xs:long", fON},
    {"NumeroOperacionalConhecimentoAereo", "xs:long", fON},
    {"ValorTarifa", "xs:decimal", fON},
};
// A record with a single element, so a list of handling codes is a list of records that each hold
// one code, and not a list of bare texts.
constexpr kv::soap::ElementDecl kE_Vazorovizi_CTe_ModalAereoManuseio[] = {
    {"InformacaoManuseio", "InformacaoManuseio", fO},
};
// Navio is an int reference here and not a nested Navio2, so the ship has to be known to the
// service already. The two AFRMM amounts are nillable, which separates "not stated" from an amount
// of zero.
constexpr kv::soap::ElementDecl kE_Vazorovizi_CTe_ModalAquaviario[] = {
    {"Balsas", "ArrayOfModalAquaviarioBalsa", fON, "ModalAquaviarioBalsa"},
    {"Direcao", "xs:string", fON},
    {"Navio", "xs:int", fO},
    {"NumeroViagem", "xs:string", fON},
    {"ValorAdicionalAfrmm", "xs:decimal", fON},
    {"ValorPrestacaoAfrmm", "xs:decimal", fON},
};
constexpr kv::soap::ElementDecl kE_Vazorovizi_CTe_ModalAquaviarioBalsa[] = {
    {"Balsa", "xs:string", fON},
};
// Has both an int Container and a text NumeroContainer, two ways to name the container, and
// neither is required by its flags. Each container has its own list of documents.
constexpr kv::soap::ElementDecl kE_Vazorovizi_CTe_ModalAquaviarioContainer[] = {
    {"Container", "xs:int", fO},
    {"Documentos", "ArrayOfModalAquaviarioContainerDocumento", fON, "ModalAquaviarioContainerDocumento"},
    {"Lacre1", "xs:string", fON},
    {"Lacre2", "xs:string", fON},
    {"Lacre3", "xs:string", fON},
    {"NumeroContainer", "xs:string", fON},
};
// Element for element the same as ModalMultimodalContainerDocumento further down, but declared
// under another type name. A change to the shape has to be checked against both tables.
constexpr kv::soap::ElementDecl kE_Vazorovizi_CTe_ModalAquaviarioContainerDocumento[] = {
    {"Chave", "xs:string", fON},
    {"Numero", "xs:string", fON},
    {"Serie", "xs:string", fON},
    {"TipoDocumento", "TipoDocumentoCTe", fO},
    {"UnidadeMedidaRateada", "xs:decimal", fO},
};
// End comes before start because of the name order. In contrast to the certificate dates these are
// nillable, so an open period can be sent with a nil end.
constexpr kv::soap::ElementDecl kE_Vazorovizi_CTe_ModalDutoviario[] = {
    {"DataFimPrestacaoServico", "xs:dateTime", fON},
    {"DataInicioPrestacaoServico", "xs:dateTime", fON},
    {"ValorTarifa", "xs:decimal", fON},
};
// FerroviaEmitente and ResponsavelFaturamento take the same two-valued type but answer different
// questions, so one must not be inferred from the other. ValorFrete is not nillable, and
// TipoTrafego has no neutral entry, so an unknown traffic type can only be left out.
constexpr kv::soap::ElementDecl kE_Vazorovizi_CTe_ModalFerroviario[] = {
    {"ChaveCTeFerroviaOrigem", "xs:string", fON},
    {"FerroviaEmitente", "FerroviaResponsavel", fON},
    {"Ferrovias", "ArrayOfModalFerroviarioFerrovia", fON, "ModalFerroviarioFerrovia"},
    {"NumeroFluxoFerroviario", "xs:string", fON},
    {"ResponsavelFaturamento", "FerroviaResponsavel", fON},
    {"TipoTrafego", "TipoTrafego", fO},
    {"ValorFrete", "xs:decimal", fO},
};
// The railway is identified by an xs:double. Format it without exponent or fraction when it is
// shown or compared as text, or a long number may come out in scientific notation.
constexpr kv::soap::ElementDecl kE_Vazorovizi_CTe_ModalFerroviarioFerrovia[] = {
    {"Ferrovia", "xs:double", fO},
};
constexpr kv::soap::ElementDecl kE_Vazorovizi_CTe_ModalMultimodal[] = {
    {"Containers", "ArrayOfModalMultimodalContainer", fON, "ModalMultimodalContainer"},
    {"IndicadorNegociavel", "OpcaoSimNao", fON},
    {"NumeroCOTM", "xs:string", fON},
};
// Like the waterway container but without NumeroContainer, so here the int Container is the one
// element that names it.
constexpr kv::soap::ElementDecl kE_Vazorovizi_CTe_ModalMultimodalContainer[] = {
    {"Container", "xs:int", fO},
    {"Documentos", "ArrayOfModalMultimodalContainerDocumento", fON, "ModalMultimodalContainerDocumento"},
    {"Lacre1", "xs:string", fON},
    {"Lacre2", "xs:string", fON},
    {"Lacre3", "xs:string", fON},
};
constexpr kv::soap::ElementDecl kE_Vazorovizi_CTe_ModalMultimodalContainerDocumento[] = {
    {"Chave", "xs:string", fON},
    {"Numero", "xs:string", fON},
    {"Serie", "xs:string", fON},
    {"TipoDocumento", "TipoDocumentoCTe", fO},
    {"UnidadeMedidaRateada", "xs:decimal", fO},
};
// Motoristas and Veiculos refer to the bare item names Motorista and Veiculo, which other tables
// use as well for larger records. Which table applies depends on the namespace in which the unit
// declares the array, not on the name in this row. DataEntrega is a string.
constexpr kv::soap::ElementDecl kE_Vazorovizi_CTe_ModalRodoviario[] = {
    {"CIOT", "xs:string", fON},    {"DataEntrega", "xs:string", fON},
    {"Lotacao", "xs:boolean", fO}, {"Motoristas", "ArrayOfMotorista", fON, "Motorista"},
    {"RNTRC", "xs:string", fON},   {"Veiculos", "ArrayOfVeiculo", fON, "Veiculo"},
};
// The five answer envelopes that follow this one repeat its shape: message code, date, message,
// Objeto and Status, with Objeto alone changing type. Here both Objeto and Status are booleans, so
// take care which is read: the first is the payload of the answer, the second belongs to the
// envelope. Objeto cannot be nil, just absent.
constexpr kv::soap::ElementDecl kE_VUZ_WebService_RetornoOfboolean[] = {
    {"CodigoMensagem", "xs:int", fO}, {"DataRetorno", "xs:string", fON}, {"Mensagem", "xs:string", fON},
    {"Objeto", "xs:boolean", fO},     {"Status", "xs:boolean", fO},
};
// Objeto is an int without the nillable flag. An answer without a payload leaves it out, and code
// that fills a plain int with 0 in that case can no longer tell it from a returned zero.
constexpr kv::soap::ElementDecl kE_VUZ_WebService_RetornoOfint[] = {
    {"CodigoMensagem", "xs:int", fO}, {"DataRetorno", "xs:string", fON}, {"Mensagem", "xs:string", fON},
    {"Objeto", "xs:int", fO},         {"Status", "xs:boolean", fO},
};
// Objeto is a nested page and may be nil or absent, so it has to be tested before its Itens are
// read.
constexpr kv::soap::ElementDecl kE_VUZ_WebService_RetornoOfPaginacaoOfint51p1vPsU[] = {
    {"CodigoMensagem", "xs:int", fO},   {"DataRetorno", "xs:string", fON}, {"Mensagem", "xs:string", fON},
    {"Objeto", "PaginacaoOfint2", fON}, {"Status", "xs:boolean", fO},
};
constexpr kv::soap::ElementDecl kE_VUZ_WebService_RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU[] = {
    {"CodigoMensagem", "xs:int", fO}, {"DataRetorno", "xs:string", fON},
    {"Mensagem", "xs:string", fON},   {"Objeto", "PaginacaoOfProtocolosVQbIXuKl2", fON},
    {"Status", "xs:boolean", fO},
};
// Objeto is the bare enumeration RetornoSolicitacaoCancelamento and not a record. It is optional
// but not nillable, unlike the paged answers, where Objeto may be nil.
constexpr kv::soap::ElementDecl kE_VUZ_WebService_RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX[] = {
    {"CodigoMensagem", "xs:int", fO}, {"DataRetorno", "xs:string", fON},
    {"Mensagem", "xs:string", fON},   {"Objeto", "RetornoSolicitacaoCancelamento", fO},
    {"Status", "xs:boolean", fO},
};
// Objeto is a string and may be missing, nil or empty, three cases that differ on the wire
// although a program that stores them all as an empty string cannot separate them.
constexpr kv::soap::ElementDecl kE_VUZ_WebService_RetornoOfstring[] = {
    {"CodigoMensagem", "xs:int", fO}, {"DataRetorno", "xs:string", fON}, {"Mensagem", "xs:string", fON},
    {"Objeto", "xs:string", fON},     {"Status", "xs:boolean", fO},
};
// Itens wraps elements called "int". NumeroTotalDeRegistro is a count of its own and not derived
// from the list, so a reader should not assume that it equals the number of items received, and a
// nil Itens can still come with a total.
constexpr kv::soap::ElementDecl kE_VUZ_WebService_PaginacaoOfint[] = {
    {"Itens", "ArrayOfint", fON, "int"},
    {"NumeroTotalDeRegistro", "xs:int", fO},
};

} // namespace routing::freight
