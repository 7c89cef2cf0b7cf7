// Ravex trip-monitoring service: the SOAP binding and the HTTP-GET and
// HTTP-POST bindings, with the service's own types (one namespace).
#include "routing/webservices/WebServices.h"

#include "platform/soap/Registration.h"

namespace {

using namespace kv::soap;

// Every row of kTypes and every row of kInterfaces carries this one reference, so changing it
// moves the types and all three bindings together. It holds a role, not a namespace URI, and no
// URI is spelled out in these tables.
constexpr NsRef kNs{NsRole::Ravex};

// ---- types

constexpr ElementDecl ksgrRetornaReservasClienteResult[] = {
    {"sgrRetornaReservasCliente", "sgrRetornaReservasCliente", xfOptional},
};
// The single member refers to a schema document instead of declaring fields, so rows inside the
// dataset have no compile-time layout here. Two rows of kTypes, ReturnDataset and ReturnDataset2,
// point at this table, so an edit changes the results of both adding and editing.
constexpr ElementDecl kReturnDataset[] = {
    {"schema", "xml:document", xfReference},
};
// Middle step of the reservation reply: sgrRetornaReservasClienteResult2 holds
// sgrRetornaReservasCliente, whose Table member is an ArrayOfTable1 with one Table1 entry per row.
// The fourth value names the array's item and has to agree with the element type in the
// ArrayOfTable1 row of kTypes.
constexpr ElementDecl ksgrRetornaReservasCliente[] = {
    {"Table", "ArrayOfTable1", xfOptional, "Table1"},
};
// Returned by both sgrImportarProgramacao and sgrAdicionarProgramacao. ReturnID has no flag, so it
// is expected in each reply, while the text and the dataset may be absent and must be tested
// before use.
constexpr ElementDecl ksgrAdicionarProgramacaoResult[] = {
    {"ReturnID", "xs:int"},
    {"ReturnDescription", "xs:string", xfOptional},
    {"ReturnDataset", "ReturnDataset", xfOptional},
};
// General acknowledgement, returned by 15 of the 27 SOAP operations, so a change here reaches
// nearly all the Importar calls as well as Autenticar and the cancellations. Only Id is unflagged;
// a reader cannot count on Mensagem or Identificador being there.
constexpr ElementDecl kRetorno[] = {
    {"Id", "xs:int"},
    {"Mensagem", "xs:string", xfOptional},
    {"Identificador", "xs:string", xfOptional},
};
// One reservation row. The strings are all optional, while the four xs:dateTime members carry no
// flag, so this layout gives them no way to say that a date is unknown. The control numbers carry
// the suffixes 1, 2, 3, 4 and 6, so code that walks them has to list the names instead of counting
// up.
constexpr ElementDecl kTable1[] = {
    {"CDMONIT", "xs:string", xfOptional},
    {"CDPROGRAMACAO", "xs:string", xfOptional},
    {"NRPLACA", "xs:string", xfOptional},
    {"CARRETA1", "xs:string", xfOptional},
    {"NRCPFMOT", "xs:string", xfOptional},
    {"DSMOT", "xs:string", xfOptional},
    {"FLSITUACAO", "xs:string", xfOptional},
    {"DSFLSITUACAO", "xs:string", xfOptional},
    {"CDCIDORIG", "xs:string", xfOptional},
    {"DSNOMECIDORIG", "xs:string", xfOptional},
    {"CDCIDDEST", "xs:string", xfOptional},
    {"DSNOMECIDDEST", "xs:string", xfOptional},
    {"NRCONTROLEPROGRAMACAO1", "xs:string", xfOptional},
    {"NRCONTROLEPROGRAMACAO2", "xs:string", xfOptional},
    {"NRCONTROLEPROGRAMACAO3", "xs:string", xfOptional},
    {"NRCONTROLEPROGRAMACAO4", "xs:string", xfOptional},
    {"NRCONTROLEPROGRAMACAO6", "xs:string", xfOptional},
    {"DTINCL", "xs:dateTime"},
    {"CARACTERISTICAVEICULO", "xs:string", xfOptional},
    {"DSNOMEDESTINATARIO", "xs:string", xfOptional},
    {"DTPREVORIG", "xs:dateTime"},
    {"DTPREVCHEGADA", "xs:dateTime"},
    {"DTULTPOS", "xs:dateTime"},
    {"PROGRAMADORINCLUSAO", "xs:string", xfOptional},
};
// Cancelling answers with Codigo and Mensagem, whereas adding and editing answer with ReturnID and
// ReturnDescription, and Retorno uses Id. Code that handles results generically has to map these
// names itself.
constexpr ElementDecl ksgrCancelaProgramacaoResult[] = {
    {"Codigo", "xs:int"},
    {"Mensagem", "xs:string", xfOptional},
};
// Same member names as the result of adding, but the dataset is typed ReturnDataset2. That name
// exists only on this side: its row in kTypes gives ReturnDataset as the service's name, and the
// layout is shared.
constexpr ElementDecl ksgrEditarProgramacaoResult[] = {
    {"ReturnID", "xs:int"},
    {"ReturnDescription", "xs:string", xfOptional},
    {"ReturnDataset", "ReturnDataset2", xfOptional},
};
// Input for importing, adding and editing a schedule, so the three operations change together.
// vlPeso is the only member that can be sent as nil; the three dates are unflagged and therefore
// need a value even when only one of them matters to the caller.
constexpr ElementDecl kprogramacao[] = {
    {"nrProgramacao", "xs:string", xfOptional},
    {"cdProduto", "xs:string", xfOptional},
    {"vlPeso", "xs:decimal", xfNillable},
    {"cdTipoCarga", "xs:string", xfOptional},
    {"nrCGCCPFLocalCarregamento", "xs:string", xfOptional},
    {"dtPrevIniCarreg", "xs:dateTime"},
    {"dtPrevFimCarreg", "xs:dateTime"},
    {"dtConfirmacao", "xs:dateTime"},
    {"destinatarios", "ArrayOfDestinatarioProgramacao", xfOptional, "DestinatarioProgramacao"},
};
// Item of the destinatarios array in programacao. As in the parent, the date is unflagged and the
// decimal is nillable, so an unknown quantity can be sent as nil but an unknown arrival date
// cannot.
constexpr ElementDecl kDestinatarioProgramacao[] = {
    {"nrCGCCPFLocalDescarga", "xs:string", xfOptional},
    {"dsCliDestino", "xs:string", xfOptional},
    {"cdCidDestino", "xs:string", xfOptional},
    {"dtPrevChegada", "xs:dateTime"},
    {"cdProdutoDestinatario", "xs:string", xfOptional},
    {"vlProdutoDestinatario", "xs:decimal", xfNillable},
    {"nrControleProgramacao1", "xs:string", xfOptional},
    {"Observacao", "xs:string", xfOptional},
    {"flTrocaNota", "xs:string", xfOptional},
};
// Root of the deepest tree in the unit: Viagem holds Entregas, each Entrega holds NotasFiscais,
// and each NotaFiscal holds Itens. ImportarViagem and ImportarViagemFaturada both take this type,
// so a member added for one is also sent by the other. Across the element tables, xfOptional goes
// with strings and nested types, and xfNillable goes with numbers and dates; an unflagged value
// such as ViagemPrioritaria or QtdCaixas is always part of the message, even when it is zero.
constexpr ElementDecl kViagem[] = {
    {"Identificador", "xs:string", xfOptional},
    {"EstimativaInicio", "xs:dateTime"},
    {"EstimativaFim", "xs:dateTime"},
    {"IdCliente", "xs:int", xfNillable},
    {"IdVazorovizi", "xs:int", xfNillable},
    {"IdUnidade", "xs:int", xfNillable},
    {"CNPJUnidade", "xs:string", xfOptional},
    {"IdCooperativa", "xs:int", xfNillable},
    {"IdTransportadora", "xs:int", xfNillable},
    {"CodigoOrigem", "xs:string", xfOptional},
    {"Origem", "xs:string", xfOptional},
    {"CodigoDestino", "xs:string", xfOptional},
    {"Destino", "xs:string", xfOptional},
    {"TemperaturaMinima", "xs:int", xfNillable},
    {"TemperaturaMaxima", "xs:int", xfNillable},
    {"Produto", "xs:string", xfOptional},
    {"Observacoes", "xs:string", xfOptional},
    {"Motorista", "xs:string", xfOptional},
    {"Placa", "xs:string", xfOptional},
    {"FoneMotorista", "xs:string", xfOptional},
    {"Tipo", "xs:string", xfOptional},
    {"Peso", "xs:decimal", xfNillable},
    {"Valor", "xs:decimal", xfNillable},
    {"Cubagem", "xs:decimal", xfNillable},
    {"ViagemPrioritaria", "xs:int"},
    {"Entregas", "ArrayOfEntrega", xfOptional},
    {"NumeroOrdemCarregamento", "xs:string", xfOptional},
    {"QtdCaixas", "xs:int"},
    {"PossuiOrdemEspecial", "xs:boolean"},
    {"InicioCarregamento", "xs:dateTime", xfNillable},
    {"FimCarregamento", "xs:dateTime", xfNillable},
    {"InicioPreFrio", "xs:dateTime", xfNillable},
};
// Reason, sector and area appear here and again in each ItemAnomalia, so a reader has to decide
// which level it reports. Numeric ids are unflagged while the matching texts are optional: IdSetor
// can arrive without Setor. SerieNF is text here, unlike the integer Serie of NotaFiscal and
// NotaEntregue.
constexpr ElementDecl kAnomalia[] = {
    {"TipoRetorno", "xs:int"},
    {"SenhaControle", "xs:string", xfOptional},
    {"CodigoMotivo", "xs:string", xfOptional},
    {"Motivo", "xs:string", xfOptional},
    {"IdSetor", "xs:int"},
    {"Setor", "xs:string", xfOptional},
    {"IdArea", "xs:int"},
    {"Area", "xs:string", xfOptional},
    {"Observacao", "xs:string", xfOptional},
    {"IdUsuario", "xs:int"},
    {"IdOperador", "xs:int"},
    {"LoginUsuario", "xs:string", xfOptional},
    {"Operador", "xs:string", xfOptional},
    {"NumeroViagem", "xs:string", xfOptional},
    {"CNPJUnidade", "xs:string", xfOptional},
    {"NumeroNF", "xs:string", xfOptional},
    {"SerieNF", "xs:string", xfOptional},
    {"Placa", "xs:string", xfOptional},
    {"IdViagem", "xs:int"},
    {"DevolucaoContabil", "xs:boolean"},
    {"ItensDevolvidos", "ArrayOfItemAnomalia", xfOptional, "ItemAnomalia"},
};
// All three members are unflagged, so a point without coordinates cannot be expressed and should
// be left out of the array. Entrega differs: its Latitude and Longitude are nillable.
constexpr ElementDecl kCoordenadaRoteiro[] = {
    {"Latitude", "xs:decimal"},
    {"Longitude", "xs:decimal"},
    {"Orderm", "xs:int"},
};
// Rows are packed three to a line and read left to right, so a new member goes after Motivo or at
// its exact place in that order. The six decimals have no flag, which means a reader cannot tell
// an indicator of zero from one that was never computed.
constexpr ElementDecl kIndicadores[] = {
    {"TripId", "xs:int"},        {"EfetividadeNF", "xs:decimal"},        {"Devolucao", "xs:decimal"},
    {"Reentrega", "xs:decimal"}, {"ViagensAprovadasFrio", "xs:decimal"}, {"Homologacao", "xs:decimal"},
    {"Largada", "xs:decimal"},   {"Motivo", "xs:string", xfOptional},
};
// Wraps the list of points sent by ImportarRoteiroViagem. Coordenadas is optional as a whole, so a
// route without points is valid by this declaration, although each point that is present must be
// complete.
constexpr ElementDecl kRoteiroViagem[] = {
    {"Identificador", "xs:string", xfOptional},
    {"Placa", "xs:string", xfOptional},
    {"Coordenadas", "ArrayOfCoordenadaRoteiro", xfOptional, "CoordenadaRoteiro"},
    {"Observacoes", "xs:string", xfOptional},
};
// Separate from Viagem despite the overlap: Entregas leads to EntregaPlanejada, not Entrega, and
// the totals are plain decimals where Viagem has nillable Peso, Valor and Cubagem. Copying a
// Viagem into this type therefore needs a number in place of each nil. The owner ids remain
// nillable, and DataConfirmacao can be nil for a plan that has no confirmation date.
constexpr ElementDecl kViagemPlanejada[] = {
    {"Id", "xs:int"},
    {"Identificador", "xs:string", xfOptional},
    {"DataCriacao", "xs:dateTime"},
    {"DataEstimada", "xs:dateTime"},
    {"CodigoRota", "xs:string", xfOptional},
    {"IdVeiculo", "xs:int"},
    {"PesoTotal", "xs:decimal"},
    {"PesoLiquidoTotal", "xs:decimal"},
    {"CubagemTotal", "xs:decimal"},
    {"ValorTotal", "xs:decimal"},
    {"QtdCaixas", "xs:int"},
    {"QtdEntregas", "xs:int"},
    {"DataConfirmacao", "xs:dateTime", xfNillable},
    {"Observacoes", "xs:string", xfOptional},
    {"IdVazorovizi", "xs:int", xfNillable},
    {"IdUnidade", "xs:int", xfNillable},
    {"IdCooperativa", "xs:int", xfNillable},
    {"IdTransportadora", "xs:int", xfNillable},
    {"Status", "xs:int"},
    {"Placa", "xs:string", xfOptional},
    {"CNPJUnidade", "xs:string", xfOptional},
    {"OrdemEmbarque", "xs:string", xfOptional},
    {"Doca", "xs:string", xfOptional},
    {"Entregas", "ArrayOfEntregaPlanejada", xfOptional, "EntregaPlanejada"},
};
// Leaf of the planned tree: it carries totals per stop and no invoice list, so invoice detail from
// an Entrega has no place here. Sequencia is xs:int, wider than the xs:short used by Entrega.
constexpr ElementDecl kEntregaPlanejada[] = {
    {"Id", "xs:int"},
    {"DataCriacao", "xs:dateTime"},
    {"CodigoCliente", "xs:string", xfOptional},
    {"IdReferencia", "xs:int"},
    {"PesoTotal", "xs:decimal"},
    {"PesoLiquidoTotal", "xs:decimal"},
    {"CubagemTotal", "xs:decimal"},
    {"ValorTotal", "xs:decimal"},
    {"QtdCaixas", "xs:int"},
    {"Sequencia", "xs:int"},
    {"Observacoes", "xs:string", xfOptional},
    {"Status", "xs:int"},
    {"EstimativaInicio", "xs:dateTime"},
    {"EstimativaFim", "xs:dateTime"},
};
// Shared by RetornarStatusVeiculo and ConsultarPlacaDisponivel. The state comes both as optional
// text and as the unflagged integer CodigoStatus, so the integer is the member to branch on when
// the text is absent.
constexpr ElementDecl kStatusVeiculo[] = {
    {"Placa", "xs:string", xfOptional},
    {"Status", "xs:string", xfOptional},
    {"CodigoStatus", "xs:int"},
};
// Close to ItemDevolucao but not interchangeable: this one adds reason, sector and area, and lacks
// ValorDevolvido and CubagemDevolida. Quantities are nillable, so test for nil before summing
// them.
constexpr ElementDecl kItemAnomalia[] = {
    {"Codigo", "xs:string", xfOptional},
    {"QtdeDevolvida", "xs:decimal", xfNillable},
    {"PesoBrutoDevolvido", "xs:decimal", xfNillable},
    {"PesoLiquidoDevolvido", "xs:decimal", xfNillable},
    {"NFDevolucao", "xs:string", xfOptional},
    {"SerieNFDevolucao", "xs:string", xfOptional},
    {"CodigoMotivo", "xs:string", xfOptional},
    {"Motivo", "xs:string", xfOptional},
    {"IdSetor", "xs:int"},
    {"Setor", "xs:string", xfOptional},
    {"IdArea", "xs:int"},
    {"Area", "xs:string", xfOptional},
};
// Serie is an unflagged integer here, a nillable integer in NotaFiscal and text (SerieNF) in
// Anomalia. Matching one invoice across the three needs a conversion and a rule for nil.
constexpr ElementDecl kNotaEntregue[] = {
    {"Identificador", "xs:string", xfOptional},
    {"IdViagem", "xs:int"},
    {"Placa", "xs:string", xfOptional},
    {"NotaFiscal", "xs:string", xfOptional},
    {"Serie", "xs:int"},
    {"InicioEntrega", "xs:dateTime"},
    {"ConclusaoEntrega", "xs:dateTime"},
    {"EntregaManual", "xs:boolean"},
    {"IdOperador", "xs:int"},
    {"Operador", "xs:string", xfOptional},
};
// One layout for four imports: seller, manager, supervisor and promoter. Nothing in the record
// says which role the person has; only the operation called decides it, so a record passed to the
// wrong one still fits the type.
constexpr ElementDecl kPessoa[] = {
    {"Cargo", "xs:string", xfOptional}, {"Celular", "xs:string", xfOptional}, {"Codigo", "xs:string", xfOptional},
    {"Email", "xs:string", xfOptional}, {"Fone", "xs:string", xfOptional},    {"Nome", "xs:string", xfOptional},
};
// All five dates are nillable, so an open end date or an unknown licence date can be sent as nil.
// Ativo and TempoServico are unflagged and are always sent; a false or zero left by default is
// therefore a real statement about the driver.
constexpr ElementDecl kMotorista[] = {
    {"Apelido", "xs:string", xfOptional},
    {"Nome", "xs:string", xfOptional},
    {"Endereco", "xs:string", xfOptional},
    {"Complemento", "xs:string", xfOptional},
    {"Cep", "xs:string", xfOptional},
    {"Cidade", "xs:string", xfOptional},
    {"Estado", "xs:string", xfOptional},
    {"RG", "xs:string", xfOptional},
    {"CPF", "xs:string", xfOptional},
    {"CNH", "xs:string", xfOptional},
    {"Categoria", "xs:string", xfOptional},
    {"TelefoneCasa", "xs:string", xfOptional},
    {"Celular", "xs:string", xfOptional},
    {"Email", "xs:string", xfOptional},
    {"DataAdmissao", "xs:dateTime", xfNillable},
    {"DataDemissao", "xs:dateTime", xfNillable},
    {"Ativo", "xs:boolean"},
    {"LicencaMotoristaVencimento", "xs:dateTime", xfNillable},
    {"DataLicenca", "xs:dateTime", xfNillable},
    {"NomePai", "xs:string", xfOptional},
    {"NomeMae", "xs:string", xfOptional},
    {"TempoServico", "xs:int"},
    {"DataValidadeCNH", "xs:dateTime", xfNillable},
    {"TelefoneTrabalho", "xs:string", xfOptional},
};
constexpr ElementDecl kItem[] = {
    {"Sequencia", "xs:unsignedByte"},
    {"Codigo", "xs:string", xfOptional},
    {"Descricao", "xs:string", xfOptional},
    {"Unidade", "xs:string", xfOptional},
    {"Quantidade", "xs:decimal"},
    {"ValorUnitario", "xs:decimal"},
    {"PesoUnitario", "xs:decimal"},
    {"PesoTotalBruto", "xs:decimal"},
    {"PesoTotalLiquido", "xs:decimal"},
    {"PesoLiquidoUnitario", "xs:decimal"},
    {"CubagemUnitaria", "xs:decimal"},
    {"Lote", "xs:string", xfOptional},
    {"ValidoAte", "xs:dateTime", xfNillable},
    {"FabricadoEm", "xs:dateTime", xfNillable},
    {"DiasValidade", "xs:int"},
};
// Coordinates and measures may be nil, but both estimated times must be filled. The four
// receiving-window limits are strings, so neither their format nor the order of start and end is
// checked by the type; the caller has to supply them in the form the service accepts.
constexpr ElementDecl kEntrega[] = {
    {"Sequencia", "xs:short"},
    {"Codigo", "xs:string", xfOptional},
    {"Referencia", "xs:string", xfOptional},
    {"Latitude", "xs:decimal", xfNillable},
    {"Longitude", "xs:decimal", xfNillable},
    {"EstimativaInicio", "xs:dateTime"},
    {"EstimativaFim", "xs:dateTime"},
    {"Peso", "xs:decimal", xfNillable},
    {"Cubagem", "xs:decimal", xfNillable},
    {"Valor", "xs:decimal", xfNillable},
    {"Endereco", "xs:string", xfOptional},
    {"Bairro", "xs:string", xfOptional},
    {"Cidade", "xs:string", xfOptional},
    {"TipoCliente", "xs:string", xfOptional},
    {"NotasFiscais", "ArrayOfNotaFiscal", xfOptional},
    {"QtdCaixas", "xs:int"},
    {"TempoEntrega", "xs:int", xfNillable},
    {"IniRecebManha", "xs:string", xfOptional},
    {"FimRecebManha", "xs:string", xfOptional},
    {"IniRecebTarde", "xs:string", xfOptional},
    {"FimRecebTarde", "xs:string", xfOptional},
};
// Contact details for seller, supervisor, promoter and manager are flattened into the invoice, so
// they are repeated on every invoice instead of being looked up through Pessoa. The supervisor has
// a code but no Id member, so the four groups cannot be filled by one uniform routine.
// NumeroPedido is a nillable integer while Numero and NumeroOrdem are text: an order number with
// letters or leading zeros survives only in the text members.
constexpr ElementDecl kNotaFiscal[] = {
    {"Sequencia", "xs:short"},
    {"Numero", "xs:string", xfOptional},
    {"Serie", "xs:int", xfNillable},
    {"TipoOperacao", "xs:string", xfOptional},
    {"Referencia", "xs:string", xfOptional},
    {"EstimativaInicio", "xs:dateTime"},
    {"EstimativaFim", "xs:dateTime"},
    {"Peso", "xs:decimal", xfNillable},
    {"PesoLiquido", "xs:decimal", xfNillable},
    {"Cubagem", "xs:decimal", xfNillable},
    {"Valor", "xs:decimal", xfNillable},
    {"Observacoes", "xs:string", xfOptional},
    {"CodigoVendedor", "xs:string", xfOptional},
    {"CodigoPromotor", "xs:string", xfOptional},
    {"CodigoSupervisor", "xs:string", xfOptional},
    {"CodigoGerente", "xs:string", xfOptional},
    {"IdVendedor", "xs:string", xfOptional},
    {"NomeVendedor", "xs:string", xfOptional},
    {"FoneVendedor", "xs:string", xfOptional},
    {"EmailVendedor", "xs:string", xfOptional},
    {"NomeSupervisor", "xs:string", xfOptional},
    {"FoneSupervisor", "xs:string", xfOptional},
    {"EmailSupervisor", "xs:string", xfOptional},
    {"IdPromotor", "xs:string", xfOptional},
    {"NomePromotor", "xs:string", xfOptional},
    {"FonePromotor", "xs:string", xfOptional},
    {"EmailPromotor", "xs:string", xfOptional},
    {"IdGerente", "xs:string", xfOptional},
    {"NomeGerente", "xs:string", xfOptional},
    {"FoneGerente", "xs:string", xfOptional},
    {"EmailGerente", "xs:string", xfOptional},
    {"Itens", "ArrayOfItem", xfOptional},
    {"DivisaoEmpresarial", "xs:int", xfNillable},
    {"NumeroOrdem", "xs:string", xfOptional},
    {"QtdCaixas", "xs:int"},
    {"OrdemEspecial", "xs:boolean"},
    {"NumeroPedido", "xs:int", xfNillable},
};
// A narrower relative of Anomalia: it keeps the reason and the trip and invoice keys but has no
// sector, area, user or operator. Its ItensDevolvidos has the same name as in Anomalia but a
// different item type, so the two lists need separate handling.
constexpr ElementDecl kRetornoDevolucao[] = {
    {"TipoRetorno", "xs:int"},
    {"SenhaControle", "xs:string", xfOptional},
    {"CodigoMotivo", "xs:string", xfOptional},
    {"Motivo", "xs:string", xfOptional},
    {"NumeroViagem", "xs:string", xfOptional},
    {"CNPJUnidade", "xs:string", xfOptional},
    {"NumeroNF", "xs:string", xfOptional},
    {"Placa", "xs:string", xfOptional},
    {"IdViagem", "xs:int"},
    {"ItensDevolvidos", "ArrayOfItemDevolucao", xfOptional, "ItemDevolucao"},
};
// Carries the returned value and volume that ItemAnomalia lacks. All five measures are nillable,
// so nil means not stated and should be kept apart from a returned quantity of zero.
constexpr ElementDecl kItemDevolucao[] = {
    {"Codigo", "xs:string", xfOptional},
    {"QtdeDevolvida", "xs:decimal", xfNillable},
    {"ValorDevolvido", "xs:decimal", xfNillable},
    {"PesoBrutoDevolvido", "xs:decimal", xfNillable},
    {"PesoLiquidoDevolvido", "xs:decimal", xfNillable},
    {"CubagemDevolida", "xs:decimal", xfNillable},
    {"NFDevolucao", "xs:string", xfOptional},
    {"SerieNFDevolucao", "xs:string", xfOptional},
};
// Latitude and Longitude are unflagged, so a customer without a known position still sends
// numbers, and 0, 0 is a valid point on the map. Entrega can send nil for the same two members.
constexpr ElementDecl kCliente[] = {
    {"Latitude", "xs:decimal"},          {"Longitude", "xs:decimal"},           {"Nome", "xs:string", xfOptional},
    {"Cidade", "xs:string", xfOptional}, {"Codigo", "xs:string", xfOptional},   {"Endereco", "xs:string", xfOptional},
    {"Email", "xs:string", xfOptional},  {"Telefone", "xs:string", xfOptional}, {"Cep", "xs:string", xfOptional},
    {"Bairro", "xs:string", xfOptional},
};
// Unidade and Cooperativa are the only members without a flag: both booleans go out with each
// carrier, and leaving them at false says the carrier is neither. The remaining members are
// optional strings.
constexpr ElementDecl kTransportadora[] = {
    {"Nome", "xs:string", xfOptional},
    {"NomeFantasia", "xs:string", xfOptional},
    {"CNPJ", "xs:string", xfOptional},
    {"Endereco", "xs:string", xfOptional},
    {"Complemento", "xs:string", xfOptional},
    {"CEP", "xs:string", xfOptional},
    {"Cidade", "xs:string", xfOptional},
    {"Estado", "xs:string", xfOptional},
    {"Fone", "xs:string", xfOptional},
    {"Fax", "xs:string", xfOptional},
    {"Celular", "xs:string", xfOptional},
    {"Fone2", "xs:string", xfOptional},
    {"Email", "xs:string", xfOptional},
    {"Skype", "xs:string", xfOptional},
    {"Email2", "xs:string", xfOptional},
    {"EmailsPanico", "xs:string", xfOptional},
    {"Observacoes", "xs:string", xfOptional},
    {"Website", "xs:string", xfOptional},
    {"Unidade", "xs:boolean"},
    {"Cooperativa", "xs:boolean"},
};
// Weight, volume and value may be nil here, while the corresponding Item members are plain
// decimals, so filling an Item from a Produto needs a fallback for nil. Status is an unflagged
// integer and is always sent.
constexpr ElementDecl kProduto[] = {
    {"Codigo", "xs:string", xfOptional},
    {"Descricao", "xs:string", xfOptional},
    {"Peso", "xs:decimal", xfNillable},
    {"Cubagem", "xs:decimal", xfNillable},
    {"Valor", "xs:decimal", xfNillable},
    {"Unidade", "xs:string", xfOptional},
    {"Status", "xs:int"},
};

// Links type names to layouts. The second value is the name used by the other tables and the
// third, when present, is the service's own name: Retorno2 goes out as Retorno. The plain Retorno
// is an ElementClass row that names Retorno2 as its base, so both share one layout. Arrays come as
// pairs too, such as ArrayOfAnomalia2 and ArrayOfAnomalia, each with Anomalia as its item. Array
// and ElementClass rows give no element table. Names are strings, so the compiler does not notice
// when a reference matches no row.
constexpr TypeDecl kTypes[] = {
    {TypeKind::Complex, "sgrRetornaReservasClienteResult2", "sgrRetornaReservasClienteResult", kNs, nullptr,
     ksgrRetornaReservasClienteResult},
    {TypeKind::Complex, "ReturnDataset", nullptr, kNs, nullptr, kReturnDataset},
    {TypeKind::Complex, "ReturnDataset2", "ReturnDataset", kNs, nullptr, kReturnDataset},
    {TypeKind::Array, "ArrayOfEntrega", nullptr, kNs, "Entrega"},
    {TypeKind::Array, "ArrayOfTable1", nullptr, kNs, "Table1"},
    {TypeKind::Complex, "sgrRetornaReservasCliente", nullptr, kNs, nullptr, ksgrRetornaReservasCliente},
    {TypeKind::ElementClass, "sgrRetornaReservasClienteResult", nullptr, kNs, "sgrRetornaReservasClienteResult2"},
    {TypeKind::Array, "ArrayOfDestinatarioProgramacao", nullptr, kNs, "DestinatarioProgramacao"},
    {TypeKind::Complex, "sgrAdicionarProgramacaoResult", nullptr, kNs, nullptr, ksgrAdicionarProgramacaoResult},
    {TypeKind::Complex, "Retorno2", "Retorno", kNs, nullptr, kRetorno},
    {TypeKind::ElementClass, "Retorno", nullptr, kNs, "Retorno2"},
    {TypeKind::Complex, "Table1", nullptr, kNs, nullptr, kTable1},
    {TypeKind::Complex, "sgrCancelaProgramacaoResult2", "sgrCancelaProgramacaoResult", kNs, nullptr,
     ksgrCancelaProgramacaoResult},
    {TypeKind::ElementClass, "sgrCancelaProgramacaoResult", nullptr, kNs, "sgrCancelaProgramacaoResult2"},
    {TypeKind::Complex, "sgrEditarProgramacaoResult", nullptr, kNs, nullptr, ksgrEditarProgramacaoResult},
    {TypeKind::Complex, "programacao", nullptr, kNs, nullptr, kprogramacao},
    {TypeKind::Complex, "DestinatarioProgramacao", nullptr, kNs, nullptr, kDestinatarioProgramacao},
    {TypeKind::Complex, "Viagem", nullptr, kNs, nullptr, kViagem},
    {TypeKind::Array, "ArrayOfAnomalia2", "ArrayOfAnomalia", kNs, "Anomalia"},
    {TypeKind::Array, "ArrayOfAnomalia", nullptr, kNs, "Anomalia"},
    {TypeKind::Array, "ArrayOfItemAnomalia", nullptr, kNs, "ItemAnomalia"},
    {TypeKind::Complex, "Anomalia", nullptr, kNs, nullptr, kAnomalia},
    {TypeKind::Complex, "CoordenadaRoteiro", nullptr, kNs, nullptr, kCoordenadaRoteiro},
    {TypeKind::Complex, "Indicadores", nullptr, kNs, nullptr, kIndicadores},
    {TypeKind::Array, "ArrayOfCoordenadaRoteiro", nullptr, kNs, "CoordenadaRoteiro"},
    {TypeKind::Complex, "RoteiroViagem", nullptr, kNs, nullptr, kRoteiroViagem},
    {TypeKind::Array, "ArrayOfEntregaPlanejada", nullptr, kNs, "EntregaPlanejada"},
    {TypeKind::Complex, "ViagemPlanejada", nullptr, kNs, nullptr, kViagemPlanejada},
    {TypeKind::Complex, "EntregaPlanejada", nullptr, kNs, nullptr, kEntregaPlanejada},
    {TypeKind::Complex, "StatusVeiculo2", "StatusVeiculo", kNs, nullptr, kStatusVeiculo},
    {TypeKind::ElementClass, "StatusVeiculo", nullptr, kNs, "StatusVeiculo2"},
    {TypeKind::Complex, "ItemAnomalia", nullptr, kNs, nullptr, kItemAnomalia},
    {TypeKind::Array, "ArrayOfNotaEntregue2", "ArrayOfNotaEntregue", kNs, "NotaEntregue"},
    {TypeKind::Array, "ArrayOfNotaEntregue", nullptr, kNs, "NotaEntregue"},
    {TypeKind::Complex, "NotaEntregue", nullptr, kNs, nullptr, kNotaEntregue},
    {TypeKind::Array, "ArrayOfIndicadores", nullptr, kNs, "Indicadores"},
    {TypeKind::Complex, "Pessoa", nullptr, kNs, nullptr, kPessoa},
    {TypeKind::Complex, "Motorista", nullptr, kNs, nullptr, kMotorista},
    {TypeKind::Complex, "Item", nullptr, kNs, nullptr, kItem},
    {TypeKind::Array, "ArrayOfNotaFiscal", nullptr, kNs, "NotaFiscal"},
    {TypeKind::Complex, "Entrega", nullptr, kNs, nullptr, kEntrega},
    {TypeKind::Array, "ArrayOfItem", nullptr, kNs, "Item"},
    {TypeKind::Complex, "NotaFiscal", nullptr, kNs, nullptr, kNotaFiscal},
    {TypeKind::Array, "ArrayOfItemDevolucao", nullptr, kNs, "ItemDevolucao"},
    {TypeKind::Complex, "RetornoDevolucao", nullptr, kNs, nullptr, kRetornoDevolucao},
    {TypeKind::Complex, "ItemDevolucao", nullptr, kNs, nullptr, kItemDevolucao},
    {TypeKind::Array, "ArrayOfRetornoDevolucao2", "ArrayOfRetornoDevolucao", kNs, "RetornoDevolucao"},
    {TypeKind::Array, "ArrayOfRetornoDevolucao", nullptr, kNs, "RetornoDevolucao"},
    {TypeKind::Complex, "Cliente", nullptr, kNs, nullptr, kCliente},
    {TypeKind::Complex, "Transportadora", nullptr, kNs, nullptr, kTransportadora},
    {TypeKind::Complex, "Produto", nullptr, kNs, nullptr, kProduto},
};

// The unit takes a list of type groups, and this service has just one. The span takes its length
// from kTypes, so a new type row needs no count to be updated.
constexpr std::span<const TypeDecl> kTypeGroups[] = {kTypes};

// ---- operations (every parameter a read-only input)

constexpr ParamDecl kSoap_sgrImportarProgramacao[] = {
    {"Login", "xs:string"},  {"Senha", "xs:string"},         {"CNPJUnidade", "xs:string"},
    {"IdUnidade", "xs:int"}, {"programacao", "programacao"},
};
// Same five parameters as sgrImportarProgramacao, kept in a table of its own so that each
// operation can change alone. Any change meant for both has to be made twice.
constexpr ParamDecl kSoap_sgrAdicionarProgramacao[] = {
    {"Login", "xs:string"},  {"Senha", "xs:string"},         {"CNPJUnidade", "xs:string"},
    {"IdUnidade", "xs:int"}, {"programacao", "programacao"},
};
// The schedule is identified by cdProgramacao as text, and the unit by both CNPJUnidade and
// IdUnidade. The HTTP table for this operation has the same names in the same order but passes
// IdUnidade as a string.
constexpr ParamDecl kSoap_sgrCancelaProgramacao[] = {
    {"Login", "xs:string"},
    {"Senha", "xs:string"},
    {"CNPJUnidade", "xs:string"},
    {"IdUnidade", "xs:int"},
    {"cdProgramacao", "xs:string"},
    {"cdMotivoCancelaProg", "xs:string"},
    {"dsDetalhamentoCancela", "xs:string"},
    {"dsEmail", "xs:string"},
};
// Editing sends the whole programacao again; there is no separate key parameter, so the schedule
// can be identified only by what the record itself holds, such as nrProgramacao.
constexpr ParamDecl kSoap_sgrEditarProgramacao[] = {
    {"Login", "xs:string"},  {"Senha", "xs:string"},         {"CNPJUnidade", "xs:string"},
    {"IdUnidade", "xs:int"}, {"programacao", "programacao"},
};
// The period is passed as two real xs:dateTime values here, while the HTTP bindings take the same
// two parameters as text.
constexpr ParamDecl kSoap_sgrRetornaReservasCliente[] = {
    {"Login", "xs:string"},  {"Senha", "xs:string"},       {"CNPJUnidade", "xs:string"},
    {"IdUnidade", "xs:int"}, {"dtInicial", "xs:dateTime"}, {"dtFinal", "xs:dateTime"},
};
// Every parameter table, SOAP and HTTP alike, begins with Login and Senha, so each call carries
// its own credentials instead of depending on an earlier Autenticar.
constexpr ParamDecl kSoap_Autenticar[] = {
    {"Login", "xs:string"},
    {"Senha", "xs:string"},
};
constexpr ParamDecl kSoap_ImportarViagem[] = {
    {"Login", "xs:string"},
    {"Senha", "xs:string"},
    {"Viagem", "Viagem"},
};
// The first string is the parameter name the service sees and the second is the type looked up in
// kTypes. They differ here because Vendedor is only a role; the same holds for Gerente, Supervisor
// and Promotor below.
constexpr ParamDecl kSoap_ImportarVendedor[] = {
    {"Login", "xs:string"},
    {"Senha", "xs:string"},
    {"Vendedor", "Pessoa"},
};
constexpr ParamDecl kSoap_ImportarGerente[] = {
    {"Login", "xs:string"},
    {"Senha", "xs:string"},
    {"Gerente", "Pessoa"},
};
constexpr ParamDecl kSoap_ImportarSupervisor[] = {
    {"Login", "xs:string"},
    {"Senha", "xs:string"},
    {"Supervisor", "Pessoa"},
};
constexpr ParamDecl kSoap_ImportarPromotor[] = {
    {"Login", "xs:string"},
    {"Senha", "xs:string"},
    {"Promotor", "Pessoa"},
};
constexpr ParamDecl kSoap_ImportarMotorista[] = {
    {"Login", "xs:string"},
    {"Senha", "xs:string"},
    {"Motorista", "Motorista"},
};
// The operation has no return type in either operation list, so a caller gets no Retorno to
// inspect and learns of trouble only through a failed call.
constexpr ParamDecl kSoap_GravarLog[] = {
    {"Login", "xs:string"},
    {"Senha", "xs:string"},
    {"Texto", "xs:string"},
    {"Arquivo", "xs:string"},
};
constexpr ParamDecl kSoap_ImportarCliente[] = {
    {"Login", "xs:string"},
    {"Senha", "xs:string"},
    {"Cliente", "Cliente"},
};
constexpr ParamDecl kSoap_ImportarTransportadora[] = {
    {"Login", "xs:string"},
    {"Senha", "xs:string"},
    {"Transportadora", "Transportadora"},
};
constexpr ParamDecl kSoap_ImportarProduto[] = {
    {"Login", "xs:string"},
    {"Senha", "xs:string"},
    {"Produto", "Produto"},
};
// Same six parameters as RetornarAnomalias, but the reply is a list of RetornoDevolucao. The
// window is a number of hours, not a pair of dates as in ConsultaIndicadores.
constexpr ParamDecl kSoap_RetornarViagemDevolucao[] = {
    {"Login", "xs:string"},
    {"Senha", "xs:string"},
    {"CNPJEmissor", "xs:string"},
    {"viagemFechadas", "xs:boolean"},
    {"viagensCanceladas", "xs:boolean"},
    {"periodoHoras", "xs:int"},
};
// Anomalia is plain text in this call, although kTypes also has a complex type of that name;
// putting the type name here would change the message. The trip can be given by IdViagem and by
// Identificador, and both are declared.
constexpr ParamDecl kSoap_CancelarViagem[] = {
    {"Login", "xs:string"},         {"Senha", "xs:string"}, {"IdViagem", "xs:int"},
    {"Identificador", "xs:string"}, {"Cnpj", "xs:string"},  {"Anomalia", "xs:string"},
};
// The one operation with only simple parameters that is offered over SOAP alone. TipoRetorno is
// text here, while the member of that name in Anomalia and RetornoDevolucao is an integer, so the
// values cannot be passed from one to the other unconverted.
constexpr ParamDecl kSoap_ConsultaIndicadores[] = {
    {"Login", "xs:string"},
    {"Senha", "xs:string"},
    {"IdUnidade", "xs:int"},
    {"TipoRetorno", "xs:string"},
    {"CNPJTransportadora", "xs:string"},
    {"InicioPeriodo", "xs:dateTime"},
    {"FimPeriodo", "xs:dateTime"},
};
constexpr ParamDecl kSoap_ImportarRoteiroViagem[] = {
    {"Login", "xs:string"},
    {"Senha", "xs:string"},
    {"Roteiro", "RoteiroViagem"},
};
constexpr ParamDecl kSoap_RetornarAnomalias[] = {
    {"Login", "xs:string"},
    {"Senha", "xs:string"},
    {"CNPJEmissor", "xs:string"},
    {"viagemFechadas", "xs:boolean"},
    {"viagensCanceladas", "xs:boolean"},
    {"periodoHoras", "xs:int"},
};
// Unlike the two other period queries, this one has no viagensCanceladas parameter, so a parameter
// list copied from them would not match.
constexpr ParamDecl kSoap_RetornarNFsEntregues[] = {
    {"Login", "xs:string"},           {"Senha", "xs:string"},     {"CNPJEmissor", "xs:string"},
    {"viagemFechadas", "xs:boolean"}, {"periodoHoras", "xs:int"},
};
constexpr ParamDecl kSoap_RetornarStatusVeiculo[] = {
    {"Login", "xs:string"},
    {"Senha", "xs:string"},
    {"Placa", "xs:string"},
};
constexpr ParamDecl kSoap_ConsultarPlacaDisponivel[] = {
    {"Login", "xs:string"},
    {"Senha", "xs:string"},
    {"Placa", "xs:string"},
};
// Takes the same Viagem type as ImportarViagem; the service can tell an invoiced trip from an
// ordinary one only by the operation name.
constexpr ParamDecl kSoap_ImportarViagemFaturada[] = {
    {"Login", "xs:string"},
    {"Senha", "xs:string"},
    {"Viagem", "Viagem"},
};
constexpr ParamDecl kSoap_ImportarViagemPlanejada[] = {
    {"Login", "xs:string"},
    {"Senha", "xs:string"},
    {"ViagemPlanejada", "ViagemPlanejada"},
};
// Has no Cnpj parameter, unlike CancelarViagem, so the two cancellations cannot share an argument
// list. Anomalia is again plain text.
constexpr ParamDecl kSoap_CancelarViagemPlanejada[] = {
    {"Login", "xs:string"},         {"Senha", "xs:string"},    {"IdViagem", "xs:int"},
    {"Identificador", "xs:string"}, {"Anomalia", "xs:string"},
};
// Each row joins the name called, its parameter table and its result type; nullptr means there is
// no result. Where a type has a row ending in 2, the SOAP side returns that one, so Autenticar
// gives Retorno2 here and Retorno over HTTP. Swapping the names would tie an operation to the
// other binding's declaration.
constexpr OperationDecl kSoapOps[] = {
    {"sgrImportarProgramacao", kSoap_sgrImportarProgramacao, "sgrAdicionarProgramacaoResult"},
    {"sgrAdicionarProgramacao", kSoap_sgrAdicionarProgramacao, "sgrAdicionarProgramacaoResult"},
    {"sgrCancelaProgramacao", kSoap_sgrCancelaProgramacao, "sgrCancelaProgramacaoResult2"},
    {"sgrEditarProgramacao", kSoap_sgrEditarProgramacao, "sgrEditarProgramacaoResult"},
    {"sgrRetornaReservasCliente", kSoap_sgrRetornaReservasCliente, "sgrRetornaReservasClienteResult2"},
    {"Autenticar", kSoap_Autenticar, "Retorno2"},
    {"ImportarViagem", kSoap_ImportarViagem, "Retorno2"},
    {"ImportarVendedor", kSoap_ImportarVendedor, "Retorno2"},
    {"ImportarGerente", kSoap_ImportarGerente, "Retorno2"},
    {"ImportarSupervisor", kSoap_ImportarSupervisor, "Retorno2"},
    {"ImportarPromotor", kSoap_ImportarPromotor, "Retorno2"},
    {"ImportarMotorista", kSoap_ImportarMotorista, "Retorno2"},
    {"GravarLog", kSoap_GravarLog, nullptr},
    {"ImportarCliente", kSoap_ImportarCliente, "Retorno2"},
    {"ImportarTransportadora", kSoap_ImportarTransportadora, "Retorno2"},
    {"ImportarProduto", kSoap_ImportarProduto, "Retorno2"},
    {"RetornarViagemDevolucao", kSoap_RetornarViagemDevolucao, "ArrayOfRetornoDevolucao2"},
    {"CancelarViagem", kSoap_CancelarViagem, "Retorno2"},
    {"ConsultaIndicadores", kSoap_ConsultaIndicadores, "ArrayOfIndicadores"},
    {"ImportarRoteiroViagem", kSoap_ImportarRoteiroViagem, "Retorno2"},
    {"RetornarAnomalias", kSoap_RetornarAnomalias, "ArrayOfAnomalia2"},
    {"RetornarNFsEntregues", kSoap_RetornarNFsEntregues, "ArrayOfNotaEntregue2"},
    {"RetornarStatusVeiculo", kSoap_RetornarStatusVeiculo, "StatusVeiculo2"},
    {"ConsultarPlacaDisponivel", kSoap_ConsultarPlacaDisponivel, "StatusVeiculo2"},
    {"ImportarViagemFaturada", kSoap_ImportarViagemFaturada, "Retorno2"},
    {"ImportarViagemPlanejada", kSoap_ImportarViagemPlanejada, "Retorno2"},
    {"CancelarViagemPlanejada", kSoap_CancelarViagemPlanejada, "Retorno2"},
};

// The HTTP tables declare every parameter as xs:string because GET queries and form posts carry
// text. An IdUnidade of 12 is therefore passed as the text "12", and the caller must format
// numbers, booleans and dates before the call.
constexpr ParamDecl kHttp_sgrCancelaProgramacao[] = {
    {"Login", "xs:string"},
    {"Senha", "xs:string"},
    {"CNPJUnidade", "xs:string"},
    {"IdUnidade", "xs:string"},
    {"cdProgramacao", "xs:string"},
    {"cdMotivoCancelaProg", "xs:string"},
    {"dsDetalhamentoCancela", "xs:string"},
    {"dsEmail", "xs:string"},
};
// Both dates are text here, so the caller chooses their format, and a wrong one is not caught by
// the parameter type.
constexpr ParamDecl kHttp_sgrRetornaReservasCliente[] = {
    {"Login", "xs:string"},     {"Senha", "xs:string"},     {"CNPJUnidade", "xs:string"},
    {"IdUnidade", "xs:string"}, {"dtInicial", "xs:string"}, {"dtFinal", "xs:string"},
};
constexpr ParamDecl kHttp_Autenticar[] = {
    {"Login", "xs:string"},
    {"Senha", "xs:string"},
};
constexpr ParamDecl kHttp_GravarLog[] = {
    {"Login", "xs:string"},
    {"Senha", "xs:string"},
    {"Texto", "xs:string"},
    {"Arquivo", "xs:string"},
};
// The two switches and the hour count, typed as boolean and integer over SOAP, are text here. A
// caller moving between bindings has to convert three of the six arguments.
constexpr ParamDecl kHttp_RetornarViagemDevolucao[] = {
    {"Login", "xs:string"},
    {"Senha", "xs:string"},
    {"CNPJEmissor", "xs:string"},
    {"viagemFechadas", "xs:string"},
    {"viagensCanceladas", "xs:string"},
    {"periodoHoras", "xs:string"},
};
constexpr ParamDecl kHttp_CancelarViagem[] = {
    {"Login", "xs:string"},         {"Senha", "xs:string"}, {"IdViagem", "xs:string"},
    {"Identificador", "xs:string"}, {"Cnpj", "xs:string"},  {"Anomalia", "xs:string"},
};
constexpr ParamDecl kHttp_RetornarAnomalias[] = {
    {"Login", "xs:string"},
    {"Senha", "xs:string"},
    {"CNPJEmissor", "xs:string"},
    {"viagemFechadas", "xs:string"},
    {"viagensCanceladas", "xs:string"},
    {"periodoHoras", "xs:string"},
};
constexpr ParamDecl kHttp_RetornarNFsEntregues[] = {
    {"Login", "xs:string"},          {"Senha", "xs:string"},        {"CNPJEmissor", "xs:string"},
    {"viagemFechadas", "xs:string"}, {"periodoHoras", "xs:string"},
};
constexpr ParamDecl kHttp_RetornarStatusVeiculo[] = {
    {"Login", "xs:string"},
    {"Senha", "xs:string"},
    {"Placa", "xs:string"},
};
constexpr ParamDecl kHttp_ConsultarPlacaDisponivel[] = {
    {"Login", "xs:string"},
    {"Senha", "xs:string"},
    {"Placa", "xs:string"},
};
constexpr ParamDecl kHttp_CancelarViagemPlanejada[] = {
    {"Login", "xs:string"},         {"Senha", "xs:string"},    {"IdViagem", "xs:string"},
    {"Identificador", "xs:string"}, {"Anomalia", "xs:string"},
};
// Holds 11 of the 27 SOAP operations. Those that take a structured record, such as Viagem or
// Pessoa, are absent because a flat list of text values cannot hold a nested tree;
// ConsultaIndicadores is also SOAP only. Results use the names without the suffix 2, which for
// Retorno and StatusVeiculo are the ElementClass rows.
constexpr OperationDecl kHttpOps[] = {
    {"sgrCancelaProgramacao", kHttp_sgrCancelaProgramacao, "sgrCancelaProgramacaoResult"},
    {"sgrRetornaReservasCliente", kHttp_sgrRetornaReservasCliente, "sgrRetornaReservasClienteResult"},
    {"Autenticar", kHttp_Autenticar, "Retorno"},
    {"GravarLog", kHttp_GravarLog, nullptr},
    {"RetornarViagemDevolucao", kHttp_RetornarViagemDevolucao, "ArrayOfRetornoDevolucao"},
    {"CancelarViagem", kHttp_CancelarViagem, "Retorno"},
    {"RetornarAnomalias", kHttp_RetornarAnomalias, "ArrayOfAnomalia"},
    {"RetornarNFsEntregues", kHttp_RetornarNFsEntregues, "ArrayOfNotaEntregue"},
    {"RetornarStatusVeiculo", kHttp_RetornarStatusVeiculo, "StatusVeiculo"},
    {"ConsultarPlacaDisponivel", kHttp_ConsultarPlacaDisponivel, "StatusVeiculo"},
    {"CancelarViagemPlanejada", kHttp_CancelarViagemPlanejada, "Retorno"},
};

// Each binding has its own name and identifier, and the identifiers must stay distinct so that the
// three can be told apart. Only the SOAP row has an action pattern, with %operationName% standing
// for the operation called. GET and POST share kHttpOps, so an HTTP operation cannot be added to
// one without the other.
constexpr InterfaceDecl kInterfaces[] = {
    {"SiviraFullWebServiceSoap", "{E24CA0A5-92F0-51BF-1AA6-0E95E3A55D99}", kNs, "utf-8", true, "/%operationName%", true,
     false, kSoapOps},
    {"SiviraFullWebServiceHttpGet", "{B967EE7D-5068-8102-A688-E873E4CF59D9}", kNs, "utf-8", false, "", false, false,
     kHttpOps},
    {"SiviraFullWebServiceHttpPost", "{6C49A10C-1583-6431-6EDC-3E776CC236E0}", kNs, "utf-8", false, "", false, false,
     kHttpOps},
};

// Top of the chain: interfaces lead to operations, operations to parameters and result names, and
// type groups to layouts. All of it is constexpr data at namespace scope, so it is ready before
// any code runs and lasts for the whole program, and references into it do not dangle.
constexpr UnitDecl kUnit{"WSIntegracaoRavex", kInterfaces, kTypeGroups};

} // namespace

// Gives access to the declarations without registering them. The tables have internal linkage, so
// this reference is how other code can read them; it is const and the caller does not own it.
const kv::soap::UnitDecl &WSIntegracaoRavexUnit()
{
    return kUnit;
}

// Hands the whole unit to the SOAP registry in one step, types and interfaces together. Nothing
// here runs it at load time, so it has to be called before code that depends on the registry looks
// up this service.
void RegisterWSIntegracaoRavex()
{
    kv::soap::registerUnit(kUnit);
}
