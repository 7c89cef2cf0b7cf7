// Declarations of the freight platform's ICTe service (WSCTe): the interface with its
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

// Flag set for a value that must be present and must not be nil. In this unit it appears on
// parameters alone: the TipoDocumentoRetorno enumeration and the StreamBody upload. The member
// tables below use fO or fON instead.
constexpr std::uint16_t fNone = kv::soap::xfNone;
// Omittable but not nillable, the form for plain numbers, booleans and most enumerations. Such a
// member has no way to say null: when it is left out, a .NET data contract receiver sees the
// default of the type, such as 0 or false. Code that cares about the difference has to test for
// presence before it reads a zero as real data.
constexpr std::uint16_t fO = kv::soap::xfOptional;
// Nillable but not omittable: the element has to be written, with a nil marker when there is no
// value. String, array and record parameters use it, so a null argument still takes its place in
// the request.
constexpr std::uint16_t fN = kv::soap::xfNillable;
// Both bits together, so three states can reach the wire: absent, present but nil, and present
// with a value. Strings, records and arrays in the member tables carry it, and so do the few
// numbers, dates and enumerations that can be null. Motorista3.Ativo is fON, for example, while
// Veiculo2.Ativo is fO and cannot be nil.
constexpr std::uint16_t fON = kv::soap::xfOptional | kv::soap::xfNillable;

// Holds just the Observacao3 family, which the CTe3 record uses. It is easily confused with
// nsVazorovizi_CTe, which has an Observacao of its own: the XML name is the same in both, so only
// the namespace tells a reader which record it has met.
constexpr NsRef nsCTe{NsRole::DataContract, "Dominio.ObjetosDeValor.CTe"};
// One of three enumeration namespaces in this unit. An enumeration declared under the wrong one
// still compiles, because the link is nothing but this text, yet it no longer names the same XML
// type. StatusCCe lives here, for instance, while SituacaoFatura lives in
// nsVazorovizi_Enumeradores.
constexpr NsRef nsDominio_Enumeradores{NsRole::DataContract, "Dominio.Enumeradores"};
// Used for a single enumeration, OrgaoEmissorRG. The text ends in the singular Enumerador, unlike
// the other two enumeration namespaces.
constexpr NsRef nsEnumerador{NsRole::DataContract, "Dominio.ObjetosDeValor.Enumerador"};
// The parent namespace in its own right, not a prefix applied to the longer ones: each NsRef
// spells out its whole text. Localidade2 and Motorista2 belong here, although
// nsVazorovizi_Localidade and nsVazorovizi_Carga look like the natural homes for them.
constexpr NsRef nsObjetosDeValor{NsRole::DataContract, "Dominio.ObjetosDeValor"};
// Serves two purposes: it is the namespace of the Retorno and Paginacao wrappers, and each
// operation row repeats it for its result. Changing it would therefore touch every reply of the
// service at once.
constexpr NsRef nsVUZ_WebService{NsRole::DataContract, "VUZ.WebService"};
// Home of the CTe2 record and the records it is built from. The CTe3 record has the same XML name,
// CTe, but sits in nsWebService_CTe, so the two must not trade namespaces.
constexpr NsRef nsVazorovizi_CTe{NsRole::DataContract, "Dominio.ObjetosDeValor.Vazorovizi.CTe"};
// Besides ports, ships and containers this holds Motorista3 and ModeloVeicular2, which the vehicle
// record in nsVazorovizi_Frota refers to. Follow the type table, not the subject of a record, to
// find its namespace.
constexpr NsRef nsVazorovizi_Carga{NsRole::DataContract, "Dominio.ObjetosDeValor.Vazorovizi.Carga"};
// Holds CentroResultado3, whose XML name CentroResultado is also that of CentroResultado2 in
// nsVazorovizi_Financeiro. CTe3 uses the one from here and Veiculo2 uses the other.
constexpr NsRef nsVazorovizi_ConfiguracaoContabil{NsRole::DataContract, "Dominio.ObjetosDeValor.Vazorovizi.ConfiguracaoContabil"};
constexpr NsRef nsVazorovizi_Enumeradores{NsRole::DataContract, "Dominio.ObjetosDeValor.Vazorovizi.Enumeradores"};
constexpr NsRef nsVazorovizi_Escrituracao{NsRole::DataContract, "Dominio.ObjetosDeValor.Vazorovizi.Escrituracao"};
// Holds CentroResultado2, the variant used by Veiculo2. The similarly named record for accounts is
// in nsVazorovizi_ConfiguracaoContabil.
constexpr NsRef nsVazorovizi_Financeiro{NsRole::DataContract, "Dominio.ObjetosDeValor.Vazorovizi.Financeiro"};
constexpr NsRef nsVazorovizi_Frete{NsRole::DataContract, "Dominio.ObjetosDeValor.Vazorovizi.Frete"};
constexpr NsRef nsVazorovizi_Frota{NsRole::DataContract, "Dominio.ObjetosDeValor.Vazorovizi.Frota"};
constexpr NsRef nsVazorovizi_ICMS{NsRole::DataContract, "Dominio.ObjetosDeValor.Vazorovizi.ICMS"};
constexpr NsRef nsVazorovizi_ISS{NsRole::DataContract, "Dominio.ObjetosDeValor.Vazorovizi.ISS"};
// Covers addresses, countries and regions. Localidade2 is not among them, since it is declared
// under nsObjetosDeValor, and MesoRegiao2 is under nsWebService.
constexpr NsRef nsVazorovizi_Localidade{NsRole::DataContract, "Dominio.ObjetosDeValor.Vazorovizi.Localidade"};
constexpr NsRef nsVazorovizi_Pessoas{NsRole::DataContract, "Dominio.ObjetosDeValor.Vazorovizi.Pessoas"};
// Used for MesoRegiao2 alone. The records for the service's own requests and replies sit one level
// deeper, in the CTe, Carga and Ocorrencia namespaces that follow.
constexpr NsRef nsWebService{NsRole::DataContract, "Dominio.ObjetosDeValor.WebService"};
// Home of CTe3 and of the records made for this service's operations, such as CCe2, Titulo2 and
// FaturasCTe2. Parameters that pass one of those records have to name this same namespace in their
// own row.
constexpr NsRef nsWebService_CTe{NsRole::DataContract, "Dominio.ObjetosDeValor.WebService.CTe"};
// Holds the Protocolos2 record, which several operations take as their first argument, so it is
// needed both in the type table and in the parameter rows.
constexpr NsRef nsWebService_Carga{NsRole::DataContract, "Dominio.ObjetosDeValor.WebService.Carga"};
constexpr NsRef nsWebService_Ocorrencia{NsRole::DataContract, "Dominio.ObjetosDeValor.WebService.Ocorrencia"};
// Carries no text because the role alone identifies the namespace. It is used for StreamBody, the
// raw upload type, both where the type is declared and where EnviarArquivoXMLCTe takes it as a
// parameter.
constexpr NsRef nsMessage{NsRole::Message, nullptr};
// Arrays of simple values belong to the shared serialization namespace and not to one of the
// service's own, so again the role is enough and the text is null. ArrayOfstring and ArrayOfint
// use it.
constexpr NsRef nsArrays{NsRole::SerializationArrays, nullptr};

// Values for DadosAverbacao2.SeguradoraAverbacao, whose type is IntegradoraAverbacao in spite of
// the field's name. This list and kV_SeguradoraAverbacao differ only in their third entry, so
// using one for the other would work for five of the six values and fail on the remaining one.
constexpr const char* kV_IntegradoraAverbacao[] = {"NaoDefinido", "ATM", "Quorum", "PortoSeguro", "ELT", "Senig"};
// Values of CCe2.Status. A data contract enumeration travels as the text of its member, so each
// string has to match the service letter for letter, capitals included.
constexpr const char* kV_StatusCCe[] = {"EmDigitacao", "Pendente", "Enviado", "Autorizado", "Rejeicao"};
// Type of the value described by a CampoCCe2 row. The value itself is sent in ValorAlterado as a
// string whichever entry is chosen, so this tells the receiver how to read that string.
constexpr const char* kV_TipoCampoCCe[] = {"Texto", "Inteiro", "Decimal", "Selecao", "Data"};
// Values of ApoliceSeguro2.Responsavel. The member is fO, so a policy cannot send nil here: it
// names one of the two or leaves the element out.
constexpr const char* kV_ResponsavelSeguro[] = {"Transportador", "Vazorovizi"};
// Belongs to ApoliceSeguro2.SeguradoraAverbacao, where field and type share a name.
// DadosAverbacao2 has a field of the same name that takes the IntegradoraAverbacao list instead,
// so converting between the two records needs a mapping by text and not by position.
constexpr const char* kV_SeguradoraAverbacao[] = {"NaoDefinido", "ATM", "Bradesco", "PortoSeguro", "ELT", "Senig"};
// Used by DadosAverbacao2.SituacaoFechamento. The first entry, Todas, is part of the list like the
// rest, so code that reads a record should be ready to meet it.
constexpr const char* kV_SituacaoAverbacaoFechamento[] = {"Todas", "EmAberto", "EmFechamento", "Finalizada"};
// Values of SituacaoCTe2.SituacaoDocumento, the answer VerificarSituacaoCTe gives for a document.
// NaoLocalizado comes first, so a document that was not found has a value of its own and need not
// be shown by an empty list.
constexpr const char* kV_SituacaoDocumento[] = {"NaoLocalizado", "Aprovado", "Rejeitado", "Inconsistente"};
// Used by CTeFatura2 and Faturas2, in both as fON, so an invoice state can also be nil. Handle
// that case apart from the nine named states.
constexpr const char* kV_SituacaoFatura[] = {"EmAntamento", "Fechado", "Cancelado", "Liquidado", "EmFechamento", "EmCancelamento", "SemRegraAprovacao", "AguardandoAprovacao", "AprovacaoRejeitada"};
// Values of Titulo2.StatusPagamento, where the field and the enumeration have different names. The
// member is fO and so has no nil form, unlike SituacaoFatura on the invoice records.
constexpr const char* kV_StatusTitulo[] = {"Todos", "EmAberto", "Atrazada", "Quitada", "Cancelado", "EmNegociacao", "Bloqueado"};

// Rows stand in ordinal name order, capitals before small letters, which is why RNTC comes before
// Reboques. Data contract members are expected in that sequence, so a new row belongs at its
// sorted place and not at the end. The record is recursive: Reboques is an ArrayOfVeiculo whose
// items are again Veiculo2, so code that walks or copies a vehicle must cope with nested vehicles
// and an absent or nil list.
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
    {"Transportador", "Empresa2", fON},
    {"UF", "xs:string", fON},
    {"ValorContainerAverbacao", "xs:decimal", fO},
    {"XCampo", "xs:string", fON},
    {"XTexto", "xs:string", fON},
};
// The parties are of two kinds: the supplier and the payer of the toll voucher are Pessoa2, while
// TransportadorTerceiro is an Empresa2. TipoTACVeiculo takes its values from
// TipoProprietarioVeiculo, so look up the type column, not the member name, when adding values.
constexpr ElementDecl kE_Proprietario2[] = {
    {"CIOT", "xs:string", fON},
    {"FornecedorValePedagio", "Pessoa2", fON},
    {"NumeroCompraValePedagio", "xs:string", fON},
    {"ResponsavelValePedagio", "Pessoa2", fON},
    {"TipoTACVeiculo", "TipoProprietarioVeiculo", fO},
    {"TransportadorTerceiro", "Empresa2", fON},
    {"ValorValePedagio", "xs:decimal", fO},
};
// CodigoIntegracao is an int here but a string in Motorista3 and Ocorrencia2, so helper code
// cannot treat that name alike everywhere. The two int settings differ as well:
// DiasAntesDoPodParaEnvioDaDocumentacao can be nil, whereas QuantidadeHorasFaturamentoAutomatico
// cannot, which makes 0 and unset separate only for the first.
constexpr ElementDecl kE_Porto2[] = {
    {"AtivarDespachanteComoConsignatario", "xs:boolean", fO},
    {"Atualizar", "xs:boolean", fO},
    {"Codigo", "xs:int", fO},
    {"CodigoDocumento", "xs:string", fON},
    {"CodigoIATA", "xs:string", fON},
    {"CodigoIntegracao", "xs:int", fO},
    {"CodigoMercante", "xs:string", fON},
    {"Descricao", "xs:string", fON},
    {"DiasAntesDoPodParaEnvioDaDocumentacao", "xs:int", fON},
    {"Empresa", "Empresa2", fON},
    {"InativarCadastro", "xs:boolean", fO},
    {"Localidade", "Endereco2", fON},
    {"QuantidadeHorasFaturamentoAutomatico", "xs:int", fO},
};
// Driver record of nsVazorovizi_Carga, not the Motorista2 of nsObjetosDeValor. Dates are strings,
// so the declaration does not check their format. tipoMotorista starts with a small letter and
// hence sorts after Transportador; capitalising it would change the XML name as well as its place.
// Bank details occur twice, as one DadosBancarios record and as a list of the same record.
constexpr ElementDecl kE_Motorista3[] = {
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
    {"Transportador", "Empresa2", fON},
    {"tipoMotorista", "TipoMotorista", fO},
};
// The CTe of nsVazorovizi_CTe, used where a caller sends a document and in the reply of
// BuscarCTePorChave. It is not interchangeable with CTe3, although both have the XML name CTe:
// here Protocolo and Serie are strings and DataEmissao is a dateTime, while in CTe3 the first two
// are ints and the date is a string. DataEmissao is fO and DataCancelamento fON, so only the
// cancellation date can be nil.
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
    {"Emitente", "Empresa2", fON},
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
    {"NotasFiscais", "ArrayOfNotaFiscal", fON, "NotaFiscal"},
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
// Reached from CTe2 through the NFEs list, whose items are written as NFe. CFOP is a string here
// but an int in CTe2 itself, and DataEmissao is a dateTime that can be omitted but not sent as
// nil.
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
    {"Transportador", "Empresa2", fON},
    {"Valor", "xs:decimal", fO},
    {"Volumes", "xs:decimal", fO},
};
// Middle link of the chain from DadosAverbacao2 to the policy and on to Seguradora2. The validity
// dates are fO, so an open end cannot be sent as nil, while DataUltimoAlerta can.
// ValorLimiteApolice has the same limit: an unset value is an omitted element, not a nil one.
constexpr ElementDecl kE_ApoliceSeguro2[] = {
    {"DataUltimoAlerta", "xs:dateTime", fON},
    {"Empresa", "Empresa2", fON},
    {"FimVigencia", "xs:dateTime", fO},
    {"GrupoPessoa", "GrupoPessoa2", fON},
    {"InicioVigencia", "xs:dateTime", fO},
    {"NumeroApolice", "xs:string", fON},
    {"NumeroAverbacao", "xs:string", fON},
    {"Observacao", "xs:string", fON},
    {"Pessoa", "Pessoa2", fON},
    {"Responsavel", "ResponsavelSeguro", fO},
    {"Seguradora", "Seguradora2", fON},
    {"SeguradoraAverbacao", "SeguradoraAverbacao", fO},
    {"ValorLimiteApolice", "xs:decimal", fO},
};
// Keeps the insurer's name in Nome as well as a full Pessoa2 in ClienteSeguradora. Both can be
// absent or nil, so neither may be assumed to be there when the other is.
constexpr ElementDecl kE_Seguradora2[] = {
    {"ClienteSeguradora", "Pessoa2", fON},
    {"Nome", "xs:string", fON},
    {"Observacao", "xs:string", fON},
};
// Sent by EnviarDadosAverbacao and returned in a list by BuscarDadosAverbacao. It can embed a
// whole CTe2 and a policy, yet also has ChaveCTe as plain text, so a document can be identified
// without the nested record. NummeroBooking is spelled this way on the wire and must stay so.
// tentativasIntegracao comes last because its small initial sorts after the capitals.
constexpr ElementDecl kE_DadosAverbacao2[] = {
    {"Adicional", "xs:decimal", fO},
    {"ApoliceSeguroAverbacao", "ApoliceSeguro2", fON},
    {"Averbacao", "xs:string", fON},
    {"CTe", "CTe2", fON},
    {"ChaveCTe", "xs:string", fON},
    {"ChaveNFe", "xs:string", fON},
    {"CodigoIntegracao", "xs:int", fO},
    {"CodigoRetorno", "xs:string", fON},
    {"DataRetorno", "xs:dateTime", fON},
    {"Desconto", "xs:decimal", fO},
    {"Forma", "FormaAverbacaoCTE", fO},
    {"IOF", "xs:decimal", fO},
    {"MensagemRetorno", "xs:string", fON},
    {"NumeroCarga", "xs:string", fON},
    {"NumeroOS", "xs:string", fON},
    {"NummeroBooking", "xs:string", fON},
    {"Percentual", "xs:decimal", fON},
    {"Protocolo", "xs:string", fON},
    {"SeguradoraAverbacao", "IntegradoraAverbacao", fO},
    {"SituacaoFechamento", "SituacaoAverbacaoFechamento", fO},
    {"Status", "StatusAverbacaoCTe", fO},
    {"Tipo", "TipoAverbacaoCTe", fO},
    {"tentativasIntegracao", "xs:int", fO},
};
// Wraps one string so that IntegrarCTesAnteriores can take a list of records instead of a list of
// plain strings. Sending ArrayOfstring in its place would produce items with another name and
// namespace.
constexpr ElementDecl kE_TokenCte2[] = {
    {"Token", "xs:string", fON},
};
constexpr ElementDecl kE_RetornoIntegracaoPagamento2[] = {
    {"MensagemRetorno", "xs:string", fON},
    {"ProcessadoSucesso", "xs:boolean", fO},
    {"ProtolocoIntegracao", "xs:int", fO},
};
// One corrected field. The counts of digits and characters sit next to TipoCampo and describe how
// ValorAlterado, always a string, is to be read. Because those ints are fO, an unused count is
// omitted or 0 and never nil. NumeroItemAlterado is an int too, so the same holds for a field that
// does not repeat.
constexpr ElementDecl kE_CampoCCe2[] = {
    {"Descricao", "xs:string", fON},
    {"GrupoCampo", "xs:string", fON},
    {"IndicadorRepeticao", "xs:boolean", fO},
    {"NomeCampo", "xs:string", fON},
    {"NumeroItemAlterado", "xs:int", fO},
    {"QuantidadeCaracteres", "xs:int", fO},
    {"QuantidadeDecimais", "xs:int", fO},
    {"QuantidadeInteiros", "xs:int", fO},
    {"TipoCampo", "TipoCampoCCe", fO},
    {"ValorAlterado", "xs:string", fON},
};
// A record around a list, with the list member and its items sharing a name. On the wire a
// CampoCCe element thus contains further CampoCCe elements: the outer one is the array, the inner
// ones are the CampoCCe2 records. GerarCCe takes this wrapper.
constexpr ElementDecl kE_CamposCCe2[] = {
    {"CampoCCe", "ArrayOfCampoCCe", fON, "CampoCCe"},
};
// Full record for EnviarCCe. It carries the same CampoCCe list as CamposCCe2 but adds the state,
// the protocol and ChaveCTe, so it identifies its document itself, whereas GerarCCe needs a
// separate protocoloCTe argument. Both dates are fON dateTime values and may be nil until they are
// known.
constexpr ElementDecl kE_CCe2[] = {
    {"CampoCCe", "ArrayOfCampoCCe", fON, "CampoCCe"},
    {"ChaveCTe", "xs:string", fON},
    {"CodigoErroSefaz", "xs:int", fO},
    {"CodigoIntegrador", "xs:int", fO},
    {"DataEmissao", "xs:dateTime", fON},
    {"DataRetornoSefaz", "xs:dateTime", fON},
    {"Log", "xs:string", fON},
    {"MensagemRetornoSefaz", "xs:string", fON},
    {"NumeroSequencialEvento", "xs:int", fO},
    {"Protocolo", "xs:string", fON},
    {"Status", "StatusCCe", fO},
};
// The CTe that the paged searches return, declared in nsWebService_CTe. Its dates are strings, so
// callers have to parse them and be ready for nil. Some members point to the numbered variants:
// the centres to CentroResultado3, the observations to ArrayOfObservacao2 and the drivers to
// ArrayOfMotorista2. The last string of an array row is the item element name, so
// ProtocolosDePedidos contains int elements. Protocolo is the int that the protocoloCTe parameters
// correspond to by type.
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
    {"TransportadoraEmitente", "Empresa2", fON},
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
// Item of the BuscarAverbacaoCTes pages. The provisional and the final XML are separate strings
// and each can be nil, so a record may well hold one without the other. It has no state member;
// the richer DadosAverbacao2 has Status and SituacaoFechamento.
constexpr ElementDecl kE_CTeAverbacao2[] = {
    {"Chave", "xs:string", fON},
    {"Numero", "xs:int", fO},
    {"NumeroControle", "xs:string", fON},
    {"Protocolo", "xs:int", fO},
    {"XMLAverbacaoDefinitiva", "xs:string", fON},
    {"XMLAverbacaoProvisoria", "xs:string", fON},
};
// Joins a complete CTe3 to the Ocorrencia2 behind it. ProtocoloCTeComplementado is an int for the
// document being complemented, while the protocol of the complement is inside CTe. Do not confuse
// this with CTeComplementar2, the member record of CTe2, which has the same XML name in another
// namespace.
constexpr ElementDecl kE_CTeComplementar3[] = {
    {"CTe", "CTe3", fON},
    {"Ocorrencia", "Ocorrencia2", fON},
    {"ProtocoloCTeComplementado", "xs:int", fO},
};
// Flat pairing of one document with one invoice, the item type of BuscarFaturaCTes. Of its 25
// members, six describe the grouped invoice and reappear as Faturas2; the other 19 reappear in
// FaturasCTe2. DataEmissaoFatura is a dateTime with a string twin ending in Formatado, while
// DataEmissao and DataVencimento are strings in both forms.
constexpr ElementDecl kE_CTeFatura2[] = {
    {"Banco", "xs:string", fON},
    {"Chave", "xs:string", fON},
    {"DataEmissao", "xs:string", fON},
    {"DataEmissaoFatura", "xs:dateTime", fON},
    {"DataEmissaoFaturaFormatado", "xs:string", fON},
    {"DataEmissaoFormatado", "xs:string", fON},
    {"DataVencimento", "xs:string", fON},
    {"DataVencimentoFormatado", "xs:string", fON},
    {"Desconto", "xs:decimal", fO},
    {"Empresa", "Empresa2", fON},
    {"Favorecido", "Pessoa2", fON},
    {"Numero", "xs:int", fO},
    {"NumeroBoleto", "xs:string", fON},
    {"NumeroControle", "xs:string", fON},
    {"NumeroFaturaAgrupado", "xs:int", fO},
    {"NumeroFaturaIndividual", "xs:int", fO},
    {"PDFBoleto", "xs:string", fON},
    {"PDFCTe", "xs:string", fON},
    {"PDFFatura", "xs:string", fON},
    {"Protocolo", "xs:int", fO},
    {"SituacaoFatura", "SituacaoFatura", fON},
    {"ValorAgrupado", "xs:decimal", fO},
    {"ValorIndividual", "xs:decimal", fO},
    {"ValorTotal", "xs:decimal", fO},
    {"Viagem", "Viagem2", fON},
};
// Bundles the documents and their load number for IntegrarDadosCTeAnteriores. ListaCte holds CTe2
// records, because ArrayOfCTe without a number is the array of nsVazorovizi_CTe; ArrayOfCTe2 would
// hold CTe3.
constexpr ElementDecl kE_DadosCTes2[] = {
    {"ListaCte", "ArrayOfCTe", fON, "CTe"},
    {"ProtocoloDaCarga", "xs:int", fO},
};
// All four members are strings that can be nil, so nothing in the declaration forces ChaveCte to
// be filled in. Note the spelling ChaveCte, where other records have ChaveCTe: XML names are
// case-sensitive, so the two are different elements.
constexpr ElementDecl kE_DadosDoMercante2[] = {
    {"ChaveCte", "xs:string", fON},
    {"NumeroCe", "xs:string", fON},
    {"NumeroManifesto", "xs:string", fON},
    {"NumeroManifestoTransbordo", "xs:string", fON},
};
// The six invoice members that CTeFatura2 holds inline, split off so that FaturasCTe2 can list
// several invoices for one document. A member added to one of the two layouts does not appear in
// the other by itself.
constexpr ElementDecl kE_Faturas2[] = {
    {"DataEmissaoFatura", "xs:dateTime", fON},
    {"DataEmissaoFaturaFormatado", "xs:string", fON},
    {"NumeroFaturaAgrupado", "xs:int", fO},
    {"PDFFatura", "xs:string", fON},
    {"SituacaoFatura", "SituacaoFatura", fON},
    {"ValorAgrupado", "xs:decimal", fO},
};
// The document side of CTeFatura2 with a Faturas list in place of the six inline invoice members,
// which gives 25 - 6 + 1 = 20 rows. It suits the lookup by protocol, where one document can have
// several invoices. Code written for the flat record finds ValorAgrupado and SituacaoFatura one
// level deeper here.
constexpr ElementDecl kE_FaturasCTe2[] = {
    {"Banco", "xs:string", fON},
    {"Chave", "xs:string", fON},
    {"DataEmissao", "xs:string", fON},
    {"DataEmissaoFormatado", "xs:string", fON},
    {"DataVencimento", "xs:string", fON},
    {"DataVencimentoFormatado", "xs:string", fON},
    {"Desconto", "xs:decimal", fO},
    {"Empresa", "Empresa2", fON},
    {"Faturas", "ArrayOfFaturas", fON, "Faturas"},
    {"Favorecido", "Pessoa2", fON},
    {"Numero", "xs:int", fO},
    {"NumeroBoleto", "xs:string", fON},
    {"NumeroControle", "xs:string", fON},
    {"NumeroFaturaIndividual", "xs:int", fO},
    {"PDFBoleto", "xs:string", fON},
    {"PDFCTe", "xs:string", fON},
    {"Protocolo", "xs:int", fO},
    {"ValorIndividual", "xs:decimal", fO},
    {"ValorTotal", "xs:decimal", fO},
    {"Viagem", "Viagem2", fON},
};
// Names both the document, by ChaveCte, and the load, by ProtocoloCarga. The load number is an fO
// int, so if it is not set the receiver cannot tell that from 0.
constexpr ElementDecl kE_RequestAnulacaoGerencial2[] = {
    {"ChaveCte", "xs:string", fON},
    {"Motivo", "xs:string", fON},
    {"ProtocoloCarga", "xs:int", fO},
};
// One answer of VerificarSituacaoCTe. ChaveCTe repeats the key that was asked about, so match
// answers to requests by it instead of relying on the order or the length of the list.
constexpr ElementDecl kE_SituacaoCTe2[] = {
    {"ChaveCTe", "xs:string", fON},
    {"ProtocoloCTe", "xs:int", fO},
    {"SituacaoDocumento", "SituacaoDocumento", fO},
};
// Item of BuscarTitulosPorPeriodo, with the whole CTe3 inside. It has no code member of its own,
// although QuitarTituloCTe asks for a codigoTitulo; the embedded document does have an int
// NumeroTitulo. Both dates are strings that can be nil, so an unpaid title need not carry a
// DataPagamento.
constexpr ElementDecl kE_Titulo2[] = {
    {"CTe", "CTe3", fON},
    {"DataPagamento", "xs:string", fON},
    {"DataVencimento", "xs:string", fON},
    {"StatusPagamento", "StatusTitulo", fO},
    {"ValorTitulo", "xs:decimal", fO},
};
// Occurrence attached to a CTeComplementar3. It has two ints that look alike, Protocolo for itself
// and ProtocoloCarga for the load, next to the visible NumeroOcorrencia. BuscarCTesPorOcorrencia
// takes an int named protocoloIntegracaoOcorrencia, not the string CodigoIntegracao.
constexpr ElementDecl kE_Ocorrencia2[] = {
    {"CPFResponsavel", "xs:string", fON},
    {"CodigoIntegracao", "xs:string", fON},
    {"Descricao", "xs:string", fON},
    {"NomeResponsavel", "xs:string", fON},
    {"NumeroCargaVazorovizi", "xs:string", fON},
    {"NumeroOcorrencia", "xs:int", fO},
    {"Pedidos", "ArrayOfPedido", fON, "Pedido"},
    {"Protocolo", "xs:int", fO},
    {"ProtocoloCarga", "xs:int", fO},
};
// A short reference to an order with its number and protocol, not a full order record. It is used
// only inside the Pedidos list of Ocorrencia2.
constexpr ElementDecl kE_Pedido2[] = {
    {"NumeroVazorovizi", "xs:string", fON},
    {"Protocolo", "xs:int", fO},
};
// Reply wrapper for BuscarDadosAverbacao. Such wrappers have the same five members and differ in
// the type of Objeto alone. Test Status and Mensagem before touching Objeto: it is fON, so a reply
// may arrive with no payload at all. The list here is not paged and has no total count.
constexpr ElementDecl kE_RetornoOfArrayOfDadosAverbacao_S2VakUsz2[] = {
    {"CodigoMensagem", "xs:int", fO},
    {"DataRetorno", "xs:string", fON},
    {"Mensagem", "xs:string", fON},
    {"Objeto", "ArrayOfDadosAverbacao", fON, "DadosAverbacao"},
    {"Status", "xs:boolean", fO},
};
// Wrapper for VerificarSituacaoCTe, with the plain list in Objeto. The suffix after the type name
// is part of the XML name and has to be kept exactly; it differs from that of the DadosAverbacao
// wrapper, so it cannot be carried over from there.
constexpr ElementDecl kE_RetornoOfArrayOfSituacaoCTepIzbOyUQ2[] = {
    {"CodigoMensagem", "xs:int", fO},
    {"DataRetorno", "xs:string", fON},
    {"Mensagem", "xs:string", fON},
    {"Objeto", "ArrayOfSituacaoCTe", fON, "SituacaoCTe"},
    {"Status", "xs:boolean", fO},
};
// Delivers a CTe2 and is used by BuscarCTePorChave. Its name and that of the next wrapper differ
// only in the suffix, but the payloads are different records, so picking the wrong one would read
// the document with the wrong member list.
constexpr ElementDecl kE_RetornoOfCTe_S2VakUsz2[] = {
    {"CodigoMensagem", "xs:int", fO},
    {"DataRetorno", "xs:string", fON},
    {"Mensagem", "xs:string", fON},
    {"Objeto", "CTe2", fON},
    {"Status", "xs:boolean", fO},
};
// Delivers a CTe3 and is used by the two lookups by protocol, BuscarCTePorProtocolo and
// BuscarCTeCanceladoPorProtocolo. A caller who mixes these with BuscarCTePorChave has to handle
// two document layouts.
constexpr ElementDecl kE_RetornoOfCTepIzbOyUQ2[] = {
    {"CodigoMensagem", "xs:int", fO},
    {"DataRetorno", "xs:string", fON},
    {"Mensagem", "xs:string", fON},
    {"Objeto", "CTe3", fON},
    {"Status", "xs:boolean", fO},
};
// Wrapper for BuscarNotaFiscal. Objeto is a single DocumentosCTe2, the same record that CTe3 lists
// under Documentos, and its members come from the shared tables.
constexpr ElementDecl kE_RetornoOfDocumentosCTepIzbOyUQ2[] = {
    {"CodigoMensagem", "xs:int", fO},
    {"DataRetorno", "xs:string", fON},
    {"Mensagem", "xs:string", fON},
    {"Objeto", "DocumentosCTe2", fON},
    {"Status", "xs:boolean", fO},
};
// Wrapper for BuscarFaturasCTePorProtocolo. One record comes back and the list is inside it, in
// Faturas, so there is no paging at this level.
constexpr ElementDecl kE_RetornoOfFaturasCTepIzbOyUQ2[] = {
    {"CodigoMensagem", "xs:int", fO},
    {"DataRetorno", "xs:string", fON},
    {"Mensagem", "xs:string", fON},
    {"Objeto", "FaturasCTe2", fON},
    {"Status", "xs:boolean", fO},
};
// Paged replies have two layers: this wrapper gives the outcome, and Objeto holds a Paginacao
// record with the items and the total. Objeto may be nil, so check it before reading the count, or
// a failed call looks like an access to a null page.
constexpr ElementDecl kE_RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU2[] = {
    {"CodigoMensagem", "xs:int", fO},
    {"DataRetorno", "xs:string", fON},
    {"Mensagem", "xs:string", fON},
    {"Objeto", "PaginacaoOfCTeAverbacaopIzbOyUQ2", fON},
    {"Status", "xs:boolean", fO},
};
// Wrapper for BuscarCTesComplementaresAguardandoIntegracao. The items two levels down are
// CTeComplementar3, each with a full document inside, so even a small page can be large.
constexpr ElementDecl kE_RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU2[] = {
    {"CodigoMensagem", "xs:int", fO},
    {"DataRetorno", "xs:string", fON},
    {"Mensagem", "xs:string", fON},
    {"Objeto", "PaginacaoOfCTeComplementarpIzbOyUQ2", fON},
    {"Status", "xs:boolean", fO},
};
// Wrapper for BuscarFaturaCTes, whose pages hold the flat CTeFatura2. The lookup by protocol uses
// another wrapper with the nested FaturasCTe2.
constexpr ElementDecl kE_RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU2[] = {
    {"CodigoMensagem", "xs:int", fO},
    {"DataRetorno", "xs:string", fON},
    {"Mensagem", "xs:string", fON},
    {"Objeto", "PaginacaoOfCTeFaturapIzbOyUQ2", fON},
    {"Status", "xs:boolean", fO},
};
// The most shared wrapper: the BuscarCTes searches and BuscarOutrosDocsPorPeriodo all return it.
// The path for a document is Objeto, then Itens, then a CTe element of type CTe3. A change to this
// table therefore reaches all of those operations at once.
constexpr ElementDecl kE_RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2[] = {
    {"CodigoMensagem", "xs:int", fO},
    {"DataRetorno", "xs:string", fON},
    {"Mensagem", "xs:string", fON},
    {"Objeto", "PaginacaoOfCTepIzbOyUQ2", fON},
    {"Status", "xs:boolean", fO},
};
// Wrapper for BuscarTitulosPorPeriodo. Status here is the boolean of the call, not the payment
// state, which is StatusPagamento on each title in the page.
constexpr ElementDecl kE_RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU2[] = {
    {"CodigoMensagem", "xs:int", fO},
    {"DataRetorno", "xs:string", fON},
    {"Mensagem", "xs:string", fON},
    {"Objeto", "PaginacaoOfTitulopIzbOyUQ2", fON},
    {"Status", "xs:boolean", fO},
};
// A page has the items and NumeroTotalDeRegistro. The requests send inicio and limite, so the item
// count of one reply is not the total, and a loop over the pages needs both numbers. Itens can be
// absent or nil, which a loop must take as no items.
constexpr ElementDecl kE_PaginacaoOfCTeAverbacaopIzbOyUQ2[] = {
    {"Itens", "ArrayOfCTeAverbacao", fON, "CTeAverbacao"},
    {"NumeroTotalDeRegistro", "xs:int", fO},
};
// The item name CTeComplementar is written without a number, although the item type is registered
// as CTeComplementar3. The last string of an array row is always the XML name, never the
// registered one.
constexpr ElementDecl kE_PaginacaoOfCTeComplementarpIzbOyUQ2[] = {
    {"Itens", "ArrayOfCTeComplementar", fON, "CTeComplementar"},
    {"NumeroTotalDeRegistro", "xs:int", fO},
};
constexpr ElementDecl kE_PaginacaoOfCTeFaturapIzbOyUQ2[] = {
    {"Itens", "ArrayOfCTeFatura", fON, "CTeFatura"},
    {"NumeroTotalDeRegistro", "xs:int", fO},
};
// Itens must name ArrayOfCTe2, the array of CTe3. ArrayOfCTe also exists and has the same XML
// name, but its items are CTe2, and the mistake would compile because types are linked by text.
constexpr ElementDecl kE_PaginacaoOfCTepIzbOyUQ2[] = {
    {"Itens", "ArrayOfCTe2", fON, "CTe"},
    {"NumeroTotalDeRegistro", "xs:int", fO},
};
// Same two members as the other pages. NumeroTotalDeRegistro is an fO int, so an omitted total
// reads as 0 and does not prove that Itens is empty.
constexpr ElementDecl kE_PaginacaoOfTitulopIzbOyUQ2[] = {
    {"Itens", "ArrayOfTitulo", fON, "Titulo"},
    {"NumeroTotalDeRegistro", "xs:int", fO},
};

// A row gives the kind, the registered name, the XML name if it differs, the namespace, the base
// or item type, then members or enumeration texts. Slots are positional, so an Enumeration passes
// {} for members to reach its texts. Registered names must be unique, which is why MesoRegiao2 is
// the record with XML name MesoRegiao. Tables refer to types by registered name as plain text, so
// the compiler does not catch a misspelt one. Note UnidadeMedida2: the enumeration, not the record
// UnidadeMedida3 in kTypes3.
constexpr TypeDecl kTypes1[] = {
    {TypeKind::Array, "ArrayOfstring", nullptr, nsArrays, "xs:string"},
    {TypeKind::Array, "ArrayOfint", nullptr, nsArrays, "xs:int"},
    {TypeKind::Array, "StreamBody", nullptr, nsMessage, "xs:unsignedByte"},
    {TypeKind::Complex, "MesoRegiao2", "MesoRegiao", nsWebService, nullptr, shared::kE_WebService_MesoRegiao},
    {TypeKind::ElementClass, "MesoRegiao", nullptr, nsWebService, "MesoRegiao2"},
    {TypeKind::Enumeration, "FormaAverbacaoCTE", nullptr, nsDominio_Enumeradores, nullptr, {}, shared::kV_Dominio_Enumeradores_FormaAverbacaoCTE},
    {TypeKind::Enumeration, "IntegradoraAverbacao", nullptr, nsDominio_Enumeradores, nullptr, {}, kV_IntegradoraAverbacao},
    {TypeKind::Enumeration, "OpcaoSimNao", nullptr, nsDominio_Enumeradores, nullptr, {}, shared::kV_Dominio_Enumeradores_OpcaoSimNao},
    {TypeKind::Enumeration, "StatusAverbacaoCTe", nullptr, nsDominio_Enumeradores, nullptr, {}, shared::kV_Dominio_Enumeradores_StatusAverbacaoCTe},
    {TypeKind::Enumeration, "StatusCCe", nullptr, nsDominio_Enumeradores, nullptr, {}, kV_StatusCCe},
    {TypeKind::Enumeration, "StatusMDFe", nullptr, nsDominio_Enumeradores, nullptr, {}, shared::kV_Dominio_Enumeradores_StatusMDFe},
    {TypeKind::Enumeration, "TipoAmbiente", nullptr, nsDominio_Enumeradores, nullptr, {}, shared::kV_Dominio_Enumeradores_TipoAmbiente},
    {TypeKind::Enumeration, "TipoAverbacaoCTe", nullptr, nsDominio_Enumeradores, nullptr, {}, shared::kV_Dominio_Enumeradores_TipoAverbacaoCTe},
    {TypeKind::Enumeration, "TipoCampoCCe", nullptr, nsDominio_Enumeradores, nullptr, {}, kV_TipoCampoCCe},
    {TypeKind::Enumeration, "TipoCTE", nullptr, nsDominio_Enumeradores, nullptr, {}, shared::kV_Dominio_Enumeradores_TipoCTE},
    {TypeKind::Enumeration, "TipoDocumentoAnulacao", nullptr, nsDominio_Enumeradores, nullptr, {}, shared::kV_Dominio_Enumeradores_TipoDocumentoAnulacao},
    {TypeKind::Enumeration, "TipoDocumentoCTe", nullptr, nsDominio_Enumeradores, nullptr, {}, shared::kV_Dominio_Enumeradores_TipoDocumentoCTe},
    {TypeKind::Enumeration, "TipoImpressao", nullptr, nsDominio_Enumeradores, nullptr, {}, shared::kV_Dominio_Enumeradores_TipoImpressao},
    {TypeKind::Enumeration, "TipoPagamento", nullptr, nsDominio_Enumeradores, nullptr, {}, shared::kV_Dominio_Enumeradores_TipoPagamento},
    {TypeKind::Enumeration, "TipoPessoa", nullptr, nsDominio_Enumeradores, nullptr, {}, shared::kV_Dominio_Enumeradores_TipoPessoa},
    {TypeKind::Enumeration, "TipoPropostaFeeder", nullptr, nsDominio_Enumeradores, nullptr, {}, shared::kV_Dominio_Enumeradores_TipoPropostaFeeder},
    {TypeKind::Enumeration, "TipoProprietarioVeiculo", nullptr, nsDominio_Enumeradores, nullptr, {}, shared::kV_Dominio_Enumeradores_TipoProprietarioVeiculo},
    {TypeKind::Enumeration, "TipoSeguro", nullptr, nsDominio_Enumeradores, nullptr, {}, shared::kV_Dominio_Enumeradores_TipoSeguro},
    {TypeKind::Enumeration, "TipoServico", nullptr, nsDominio_Enumeradores, nullptr, {}, shared::kV_Dominio_Enumeradores_TipoServico},
    {TypeKind::Enumeration, "TipoTomador", nullptr, nsDominio_Enumeradores, nullptr, {}, shared::kV_Dominio_Enumeradores_TipoTomador},
    {TypeKind::Enumeration, "UnidadeMedida2", "UnidadeMedida", nsDominio_Enumeradores, nullptr, {}, shared::kV_Dominio_Enumeradores_UnidadeMedida},
    {TypeKind::Enumeration, "DirecaoViagemMultimodal", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_DirecaoViagemMultimodal},
    {TypeKind::Enumeration, "Escolaridade", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_Escolaridade},
    {TypeKind::Enumeration, "EstadoCivil", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_EstadoCivil},
    {TypeKind::Enumeration, "FerroviaResponsavel", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_FerroviaResponsavel},
    {TypeKind::Enumeration, "IndicadorIE", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_IndicadorIE},
    {TypeKind::Enumeration, "InformacaoManuseio", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_InformacaoManuseio},
    {TypeKind::Enumeration, "ModalPropostaMultimodal", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_ModalPropostaMultimodal},
    {TypeKind::Enumeration, "ModeloNotaFiscal", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_ModeloNotaFiscal},
    {TypeKind::Enumeration, "ModoCompraValePedagioTarget", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_ModoCompraValePedagioTarget},
    {TypeKind::Enumeration, "ParametroRateioFormula", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_ParametroRateioFormula},
    {TypeKind::Enumeration, "RegimeTributario", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_RegimeTributario},
    {TypeKind::Enumeration, "ResponsavelSeguro", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_ResponsavelSeguro},
    {TypeKind::Enumeration, "SeguradoraAverbacao", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_SeguradoraAverbacao},
    {TypeKind::Enumeration, "SituacaoAverbacaoFechamento", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_SituacaoAverbacaoFechamento},
    {TypeKind::Enumeration, "SituacaoCTeSefaz", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_SituacaoCTeSefaz},
    {TypeKind::Enumeration, "SituacaoDocumento", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_SituacaoDocumento},
    {TypeKind::Enumeration, "SituacaoFatura", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_SituacaoFatura},
    {TypeKind::Enumeration, "StatusTitulo", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_StatusTitulo},
    {TypeKind::Enumeration, "TipoCarroceria", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_TipoCarroceria},
    {TypeKind::Enumeration, "TipoCobrancaMultimodal", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_TipoCobrancaMultimodal},
    {TypeKind::Enumeration, "TipoComponenteFrete", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_TipoComponenteFrete},
    {TypeKind::Enumeration, "TipoContaBanco", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_TipoContaBanco},
    {TypeKind::Enumeration, "TipoDocumentoRetorno", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_TipoDocumentoRetorno},
    {TypeKind::Enumeration, "TipoEmbarcacao", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_TipoEmbarcacao},
    {TypeKind::Enumeration, "TipoEmissaoCTeDocumentos", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_TipoEmissaoCTeDocumentos},
    {TypeKind::Enumeration, "TipoFavorecidoCIOT", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_TipoFavorecidoCIOT},
    {TypeKind::Enumeration, "TipoModal", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_TipoModal},
    {TypeKind::Enumeration, "TipoModeloVeicularCarga", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_TipoModeloVeicularCarga},
    {TypeKind::Enumeration, "TipoMotorista", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_TipoMotorista},
    {TypeKind::Enumeration, "TipoOutroDocumento", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_TipoOutroDocumento},
    {TypeKind::Enumeration, "TipoPagamentoCIOT", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_TipoPagamentoCIOT},
    {TypeKind::Enumeration, "TipoParentesco", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_TipoParentesco},
    {TypeKind::Enumeration, "TipoPropostaMultimodal", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_TipoPropostaMultimodal},
    {TypeKind::Enumeration, "TipoPropriedadeContainer", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_TipoPropriedadeContainer},
    {TypeKind::Enumeration, "TipoPropriedadeVeiculo", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_TipoPropriedadeVeiculo},
    {TypeKind::Enumeration, "TipoRodado", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_TipoRodado},
    {TypeKind::Enumeration, "TipoServicoMultimodal", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_TipoServicoMultimodal},
    {TypeKind::Enumeration, "TipoTrafego", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_TipoTrafego},
    {TypeKind::Enumeration, "TipoVeiculo", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_TipoVeiculo},
    {TypeKind::Enumeration, "UnidadeDeMedidaCTeAereo", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, shared::kV_Vazorovizi_Enumeradores_UnidadeDeMedidaCTeAereo},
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
    {TypeKind::Array, "ArrayOfMotorista", nullptr, nsObjetosDeValor, "Motorista2"},
    {TypeKind::Complex, "Localidade2", "Localidade", nsObjetosDeValor, nullptr, shared::kE_ObjetosDeValor_Localidade},
    {TypeKind::ElementClass, "Localidade", nullptr, nsObjetosDeValor, "Localidade2"},
    {TypeKind::Complex, "Motorista2", "Motorista", nsObjetosDeValor, nullptr, shared::kE_ObjetosDeValor_Motorista},
    {TypeKind::ElementClass, "Motorista", nullptr, nsObjetosDeValor, "Motorista2"},
    {TypeKind::Complex, "Pessoa2", "Pessoa", nsVazorovizi_Pessoas, nullptr, shared::kE_Vazorovizi_Pessoas_Pessoa},
    {TypeKind::ElementClass, "Pessoa", nullptr, nsVazorovizi_Pessoas, "Pessoa2"},
};
// Records come in pairs: the Complex row, such as Empresa2, holds the members, and the
// ElementClass row, Empresa, names it as base and lists none. Member tables refer to the Complex
// name. For drivers the plain name is already taken by kTypes1, so this pair is Motorista3 and
// Motorista4, both with Motorista as XML name, and the array is ArrayOfMotorista2. Add or rename
// both rows of a pair together, and give the XML name whenever the registered one carries a
// number.
constexpr TypeDecl kTypes2[] = {
    {TypeKind::Complex, "Empresa2", "Empresa", nsVazorovizi_Pessoas, nullptr, shared::kE_Vazorovizi_Pessoas_Empresa},
    {TypeKind::ElementClass, "Empresa", nullptr, nsVazorovizi_Pessoas, "Empresa2"},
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
    {TypeKind::Complex, "Veiculo2", "Veiculo", nsVazorovizi_Frota, nullptr, kE_Veiculo2},
    {TypeKind::ElementClass, "Veiculo", nullptr, nsVazorovizi_Frota, "Veiculo2"},
    {TypeKind::Complex, "Proprietario2", "Proprietario", nsVazorovizi_Frota, nullptr, kE_Proprietario2},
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
    {TypeKind::Complex, "Porto2", "Porto", nsVazorovizi_Carga, nullptr, kE_Porto2},
    {TypeKind::ElementClass, "Porto", nullptr, nsVazorovizi_Carga, "Porto2"},
    {TypeKind::Complex, "Schedule2", "Schedule", nsVazorovizi_Carga, nullptr, shared::kE_Vazorovizi_Carga_Schedule},
    {TypeKind::ElementClass, "Schedule", nullptr, nsVazorovizi_Carga, "Schedule2"},
    {TypeKind::Complex, "TerminalPorto2", "TerminalPorto", nsVazorovizi_Carga, nullptr, shared::kE_Vazorovizi_Carga_TerminalPorto},
    {TypeKind::ElementClass, "TerminalPorto", nullptr, nsVazorovizi_Carga, "TerminalPorto2"},
    {TypeKind::Complex, "TipoContainer2", "TipoContainer", nsVazorovizi_Carga, nullptr, shared::kE_Vazorovizi_Carga_TipoContainer},
    {TypeKind::ElementClass, "TipoContainer", nullptr, nsVazorovizi_Carga, "TipoContainer2"},
    {TypeKind::Complex, "Viagem2", "Viagem", nsVazorovizi_Carga, nullptr, shared::kE_Vazorovizi_Carga_Viagem},
    {TypeKind::ElementClass, "Viagem", nullptr, nsVazorovizi_Carga, "Viagem2"},
    {TypeKind::Array, "ArrayOfContainer", nullptr, nsVazorovizi_Carga, "Container2"},
    {TypeKind::Array, "ArrayOfSchedule", nullptr, nsVazorovizi_Carga, "Schedule2"},
    {TypeKind::Complex, "Anexo2", "Anexo", nsVazorovizi_Carga, nullptr, shared::kE_Vazorovizi_Carga_Anexo},
    {TypeKind::ElementClass, "Anexo", nullptr, nsVazorovizi_Carga, "Anexo2"},
    {TypeKind::Complex, "DivisaoCapacidadeModeloVeicular2", "DivisaoCapacidadeModeloVeicular", nsVazorovizi_Carga, nullptr, shared::kE_Vazorovizi_Carga_DivisaoCapacidadeModeloVeicular},
    {TypeKind::ElementClass, "DivisaoCapacidadeModeloVeicular", nullptr, nsVazorovizi_Carga, "DivisaoCapacidadeModeloVeicular2"},
    {TypeKind::Complex, "ModeloVeicular2", "ModeloVeicular", nsVazorovizi_Carga, nullptr, shared::kE_Vazorovizi_Carga_ModeloVeicular},
    {TypeKind::ElementClass, "ModeloVeicular", nullptr, nsVazorovizi_Carga, "ModeloVeicular2"},
    {TypeKind::Complex, "Motorista3", "Motorista", nsVazorovizi_Carga, nullptr, kE_Motorista3},
    {TypeKind::ElementClass, "Motorista4", "Motorista", nsVazorovizi_Carga, "Motorista3"},
    {TypeKind::Complex, "MotoristaContato2", "MotoristaContato", nsVazorovizi_Carga, nullptr, shared::kE_Vazorovizi_Carga_MotoristaContato},
    {TypeKind::ElementClass, "MotoristaContato", nullptr, nsVazorovizi_Carga, "MotoristaContato2"},
    {TypeKind::Complex, "TipoOperacao2", "TipoOperacao", nsVazorovizi_Carga, nullptr, shared::kE_Vazorovizi_Carga_TipoOperacao},
    {TypeKind::ElementClass, "TipoOperacao", nullptr, nsVazorovizi_Carga, "TipoOperacao2"},
    {TypeKind::Complex, "UnidadeDeMedida2", "UnidadeDeMedida", nsVazorovizi_Carga, nullptr, shared::kE_Vazorovizi_Carga_UnidadeDeMedida},
    {TypeKind::ElementClass, "UnidadeDeMedida", nullptr, nsVazorovizi_Carga, "UnidadeDeMedida2"},
    {TypeKind::Array, "ArrayOfAnexo", nullptr, nsVazorovizi_Carga, "Anexo2"},
    {TypeKind::Array, "ArrayOfDivisaoCapacidadeModeloVeicular", nullptr, nsVazorovizi_Carga, "DivisaoCapacidadeModeloVeicular2"},
    {TypeKind::Array, "ArrayOfModeloVeicular", nullptr, nsVazorovizi_Carga, "ModeloVeicular2"},
    {TypeKind::Array, "ArrayOfMotorista2", "ArrayOfMotorista", nsVazorovizi_Carga, "Motorista3"},
    {TypeKind::Array, "ArrayOfMotoristaContato", nullptr, nsVazorovizi_Carga, "MotoristaContato2"},
    {TypeKind::Array, "ArrayOfTipoOperacao", nullptr, nsVazorovizi_Carga, "TipoOperacao2"},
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
};
// Order does not stand for dependency: ArrayOfCTe2 near the end names CTe3, which is declared in
// kTypes4, so references can only be resolved with all groups at hand. Several XML names occur
// twice in the unit and are kept apart by number and namespace. Observacao2 belongs to
// nsVazorovizi_CTe and Observacao3 to nsCTe; ArrayOfObservacao holds the first and
// ArrayOfObservacao2 the second, so the number of an array need not match that of its item.
constexpr TypeDecl kTypes3[] = {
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
    {TypeKind::Complex, "NotaFiscal2", "NotaFiscal", nsVazorovizi_CTe, nullptr, shared::kE_Vazorovizi_CTe_NotaFiscal},
    {TypeKind::ElementClass, "NotaFiscal", nullptr, nsVazorovizi_CTe, "NotaFiscal2"},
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
    {TypeKind::Complex, "ApoliceSeguro2", "ApoliceSeguro", nsVazorovizi_CTe, nullptr, kE_ApoliceSeguro2},
    {TypeKind::ElementClass, "ApoliceSeguro", nullptr, nsVazorovizi_CTe, "ApoliceSeguro2"},
    {TypeKind::Complex, "Seguradora2", "Seguradora", nsVazorovizi_CTe, nullptr, kE_Seguradora2},
    {TypeKind::ElementClass, "Seguradora", nullptr, nsVazorovizi_CTe, "Seguradora2"},
    {TypeKind::Complex, "DadosAverbacao2", "DadosAverbacao", nsVazorovizi_CTe, nullptr, kE_DadosAverbacao2},
    {TypeKind::ElementClass, "DadosAverbacao", nullptr, nsVazorovizi_CTe, "DadosAverbacao2"},
    {TypeKind::Complex, "TokenCte2", "TokenCte", nsVazorovizi_CTe, nullptr, kE_TokenCte2},
    {TypeKind::ElementClass, "TokenCte", nullptr, nsVazorovizi_CTe, "TokenCte2"},
    {TypeKind::Array, "ArrayOfCTe", nullptr, nsVazorovizi_CTe, "CTe2"},
    {TypeKind::Array, "ArrayOfDocumentoAnterior", nullptr, nsVazorovizi_CTe, "DocumentoAnterior2"},
    {TypeKind::Array, "ArrayOfDocumentoAnteriorPapel", nullptr, nsVazorovizi_CTe, "DocumentoAnteriorPapel2"},
    {TypeKind::Array, "ArrayOfNFe", nullptr, nsVazorovizi_CTe, "NFe2"},
    {TypeKind::Array, "ArrayOfNotaFiscal", nullptr, nsVazorovizi_CTe, "NotaFiscal2"},
    {TypeKind::Array, "ArrayOfObservacao", nullptr, nsVazorovizi_CTe, "Observacao2"},
    {TypeKind::Array, "ArrayOfOutroDocumento", nullptr, nsVazorovizi_CTe, "OutroDocumento2"},
    {TypeKind::Array, "ArrayOfProdutoPerigoso", nullptr, nsVazorovizi_CTe, "ProdutoPerigoso2"},
    {TypeKind::Array, "ArrayOfQuantidadeCarga", nullptr, nsVazorovizi_CTe, "QuantidadeCarga2"},
    {TypeKind::Array, "ArrayOfSeguro", nullptr, nsVazorovizi_CTe, "Seguro2"},
    {TypeKind::Array, "ArrayOfDadosAverbacao", nullptr, nsVazorovizi_CTe, "DadosAverbacao2"},
    {TypeKind::Array, "ArrayOfTokenCte", nullptr, nsVazorovizi_CTe, "TokenCte2"},
    {TypeKind::Complex, "Observacao3", "Observacao", nsCTe, nullptr, shared::kE_CTe_Observacao},
    {TypeKind::ElementClass, "Observacao4", "Observacao", nsCTe, "Observacao3"},
    {TypeKind::Array, "ArrayOfObservacao2", "ArrayOfObservacao", nsCTe, "Observacao3"},
    {TypeKind::Complex, "RetornoIntegracaoPagamento2", "RetornoIntegracaoPagamento", nsVazorovizi_Escrituracao, nullptr, kE_RetornoIntegracaoPagamento2},
    {TypeKind::ElementClass, "RetornoIntegracaoPagamento", nullptr, nsVazorovizi_Escrituracao, "RetornoIntegracaoPagamento2"},
    {TypeKind::Complex, "ContaContabil2", "ContaContabil", nsVazorovizi_ConfiguracaoContabil, nullptr, shared::kE_Vazorovizi_ConfiguracaoContabil_ContaContabil},
    {TypeKind::ElementClass, "ContaContabil", nullptr, nsVazorovizi_ConfiguracaoContabil, "ContaContabil2"},
    {TypeKind::Complex, "CentroResultado3", "CentroResultado", nsVazorovizi_ConfiguracaoContabil, nullptr, shared::kE_Vazorovizi_ConfiguracaoContabil_CentroResultado},
    {TypeKind::ElementClass, "CentroResultado4", "CentroResultado", nsVazorovizi_ConfiguracaoContabil, "CentroResultado3"},
    {TypeKind::Array, "ArrayOfContaContabil", nullptr, nsVazorovizi_ConfiguracaoContabil, "ContaContabil2"},
    {TypeKind::Array, "ArrayOfCampoCCe", nullptr, nsWebService_CTe, "CampoCCe2"},
    {TypeKind::Array, "ArrayOfCTe2", "ArrayOfCTe", nsWebService_CTe, "CTe3"},
    {TypeKind::Array, "ArrayOfCTeAnterior", nullptr, nsWebService_CTe, "CTeAnterior2"},
    {TypeKind::Array, "ArrayOfCTeAnteriorNota", nullptr, nsWebService_CTe, "CTeAnteriorNota2"},
    {TypeKind::Array, "ArrayOfCTeAverbacao", nullptr, nsWebService_CTe, "CTeAverbacao2"},
};
// Holds the records of nsWebService_CTe and then the Paginacao and Retorno wrappers. For
// BuscarCTes the links run from RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2 to
// PaginacaoOfCTepIzbOyUQ2, to ArrayOfCTe2 and to CTe3; each step is a name lookup, so a rename has
// to be made in the type row, the member tables and the operation rows alike. Wrappers for
// boolean, string and int payloads take their members from the shared tables, so editing those
// affects the other units that use them.
constexpr TypeDecl kTypes4[] = {
    {TypeKind::Array, "ArrayOfCTeComplementar", nullptr, nsWebService_CTe, "CTeComplementar3"},
    {TypeKind::Array, "ArrayOfCTeFatura", nullptr, nsWebService_CTe, "CTeFatura2"},
    {TypeKind::Array, "ArrayOfDocumentosCTe", nullptr, nsWebService_CTe, "DocumentosCTe2"},
    {TypeKind::Array, "ArrayOfFaturas", nullptr, nsWebService_CTe, "Faturas2"},
    {TypeKind::Array, "ArrayOfSituacaoCTe", nullptr, nsWebService_CTe, "SituacaoCTe2"},
    {TypeKind::Array, "ArrayOfTitulo", nullptr, nsWebService_CTe, "Titulo2"},
    {TypeKind::Complex, "CampoCCe2", "CampoCCe", nsWebService_CTe, nullptr, kE_CampoCCe2},
    {TypeKind::ElementClass, "CampoCCe", nullptr, nsWebService_CTe, "CampoCCe2"},
    {TypeKind::Complex, "CamposCCe2", "CamposCCe", nsWebService_CTe, nullptr, kE_CamposCCe2},
    {TypeKind::ElementClass, "CamposCCe", nullptr, nsWebService_CTe, "CamposCCe2"},
    {TypeKind::Complex, "CCe2", "CCe", nsWebService_CTe, nullptr, kE_CCe2},
    {TypeKind::ElementClass, "CCe", nullptr, nsWebService_CTe, "CCe2"},
    {TypeKind::Complex, "CTe3", "CTe", nsWebService_CTe, nullptr, kE_CTe3},
    {TypeKind::ElementClass, "CTe4", "CTe", nsWebService_CTe, "CTe3"},
    {TypeKind::Complex, "CTeAnterior2", "CTeAnterior", nsWebService_CTe, nullptr, shared::kE_WebService_CTe_CTeAnterior},
    {TypeKind::ElementClass, "CTeAnterior", nullptr, nsWebService_CTe, "CTeAnterior2"},
    {TypeKind::Complex, "CTeAnteriorNota2", "CTeAnteriorNota", nsWebService_CTe, nullptr, shared::kE_WebService_CTe_CTeAnteriorNota},
    {TypeKind::ElementClass, "CTeAnteriorNota", nullptr, nsWebService_CTe, "CTeAnteriorNota2"},
    {TypeKind::Complex, "CTeAverbacao2", "CTeAverbacao", nsWebService_CTe, nullptr, kE_CTeAverbacao2},
    {TypeKind::ElementClass, "CTeAverbacao", nullptr, nsWebService_CTe, "CTeAverbacao2"},
    {TypeKind::Complex, "CTeComplementar3", "CTeComplementar", nsWebService_CTe, nullptr, kE_CTeComplementar3},
    {TypeKind::ElementClass, "CTeComplementar4", "CTeComplementar", nsWebService_CTe, "CTeComplementar3"},
    {TypeKind::Complex, "CTeFatura2", "CTeFatura", nsWebService_CTe, nullptr, kE_CTeFatura2},
    {TypeKind::ElementClass, "CTeFatura", nullptr, nsWebService_CTe, "CTeFatura2"},
    {TypeKind::Complex, "DadosCTes2", "DadosCTes", nsWebService_CTe, nullptr, kE_DadosCTes2},
    {TypeKind::ElementClass, "DadosCTes", nullptr, nsWebService_CTe, "DadosCTes2"},
    {TypeKind::Complex, "DadosDoMercante2", "DadosDoMercante", nsWebService_CTe, nullptr, kE_DadosDoMercante2},
    {TypeKind::ElementClass, "DadosDoMercante", nullptr, nsWebService_CTe, "DadosDoMercante2"},
    {TypeKind::Complex, "DocumentosCTe2", "DocumentosCTe", nsWebService_CTe, nullptr, shared::kE_WebService_CTe_DocumentosCTe},
    {TypeKind::ElementClass, "DocumentosCTe", nullptr, nsWebService_CTe, "DocumentosCTe2"},
    {TypeKind::Complex, "Faturas2", "Faturas", nsWebService_CTe, nullptr, kE_Faturas2},
    {TypeKind::ElementClass, "Faturas", nullptr, nsWebService_CTe, "Faturas2"},
    {TypeKind::Complex, "FaturasCTe2", "FaturasCTe", nsWebService_CTe, nullptr, kE_FaturasCTe2},
    {TypeKind::ElementClass, "FaturasCTe", nullptr, nsWebService_CTe, "FaturasCTe2"},
    {TypeKind::Complex, "RequestAnulacaoGerencial2", "RequestAnulacaoGerencial", nsWebService_CTe, nullptr, kE_RequestAnulacaoGerencial2},
    {TypeKind::ElementClass, "RequestAnulacaoGerencial", nullptr, nsWebService_CTe, "RequestAnulacaoGerencial2"},
    {TypeKind::Complex, "SituacaoCTe2", "SituacaoCTe", nsWebService_CTe, nullptr, kE_SituacaoCTe2},
    {TypeKind::ElementClass, "SituacaoCTe", nullptr, nsWebService_CTe, "SituacaoCTe2"},
    {TypeKind::Complex, "Titulo2", "Titulo", nsWebService_CTe, nullptr, kE_Titulo2},
    {TypeKind::ElementClass, "Titulo", nullptr, nsWebService_CTe, "Titulo2"},
    {TypeKind::Array, "ArrayOfPedido", nullptr, nsWebService_Ocorrencia, "Pedido2"},
    {TypeKind::Complex, "Ocorrencia2", "Ocorrencia", nsWebService_Ocorrencia, nullptr, kE_Ocorrencia2},
    {TypeKind::ElementClass, "Ocorrencia", nullptr, nsWebService_Ocorrencia, "Ocorrencia2"},
    {TypeKind::Complex, "Pedido2", "Pedido", nsWebService_Ocorrencia, nullptr, kE_Pedido2},
    {TypeKind::ElementClass, "Pedido", nullptr, nsWebService_Ocorrencia, "Pedido2"},
    {TypeKind::Complex, "Protocolos2", "Protocolos", nsWebService_Carga, nullptr, shared::kE_WebService_Carga_Protocolos},
    {TypeKind::ElementClass, "Protocolos", nullptr, nsWebService_Carga, "Protocolos2"},
    {TypeKind::Complex, "RetornoOfArrayOfDadosAverbacao_S2VakUsz2", "RetornoOfArrayOfDadosAverbacao_S2VakUsz", nsVUZ_WebService, nullptr, kE_RetornoOfArrayOfDadosAverbacao_S2VakUsz2},
    {TypeKind::ElementClass, "RetornoOfArrayOfDadosAverbacao_S2VakUsz", nullptr, nsVUZ_WebService, "RetornoOfArrayOfDadosAverbacao_S2VakUsz2"},
    {TypeKind::Complex, "RetornoOfArrayOfSituacaoCTepIzbOyUQ2", "RetornoOfArrayOfSituacaoCTepIzbOyUQ", nsVUZ_WebService, nullptr, kE_RetornoOfArrayOfSituacaoCTepIzbOyUQ2},
    {TypeKind::ElementClass, "RetornoOfArrayOfSituacaoCTepIzbOyUQ", nullptr, nsVUZ_WebService, "RetornoOfArrayOfSituacaoCTepIzbOyUQ2"},
    {TypeKind::Complex, "RetornoOfboolean2", "RetornoOfboolean", nsVUZ_WebService, nullptr, shared::kE_VUZ_WebService_RetornoOfboolean},
    {TypeKind::ElementClass, "RetornoOfboolean", nullptr, nsVUZ_WebService, "RetornoOfboolean2"},
    {TypeKind::Complex, "RetornoOfCTe_S2VakUsz2", "RetornoOfCTe_S2VakUsz", nsVUZ_WebService, nullptr, kE_RetornoOfCTe_S2VakUsz2},
    {TypeKind::ElementClass, "RetornoOfCTe_S2VakUsz", nullptr, nsVUZ_WebService, "RetornoOfCTe_S2VakUsz2"},
    {TypeKind::Complex, "RetornoOfCTepIzbOyUQ2", "RetornoOfCTepIzbOyUQ", nsVUZ_WebService, nullptr, kE_RetornoOfCTepIzbOyUQ2},
    {TypeKind::ElementClass, "RetornoOfCTepIzbOyUQ", nullptr, nsVUZ_WebService, "RetornoOfCTepIzbOyUQ2"},
    {TypeKind::Complex, "RetornoOfDocumentosCTepIzbOyUQ2", "RetornoOfDocumentosCTepIzbOyUQ", nsVUZ_WebService, nullptr, kE_RetornoOfDocumentosCTepIzbOyUQ2},
    {TypeKind::ElementClass, "RetornoOfDocumentosCTepIzbOyUQ", nullptr, nsVUZ_WebService, "RetornoOfDocumentosCTepIzbOyUQ2"},
    {TypeKind::Complex, "RetornoOfFaturasCTepIzbOyUQ2", "RetornoOfFaturasCTepIzbOyUQ", nsVUZ_WebService, nullptr, kE_RetornoOfFaturasCTepIzbOyUQ2},
    {TypeKind::ElementClass, "RetornoOfFaturasCTepIzbOyUQ", nullptr, nsVUZ_WebService, "RetornoOfFaturasCTepIzbOyUQ2"},
    {TypeKind::Complex, "RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU2", "RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU", nsVUZ_WebService, nullptr, kE_RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU2},
    {TypeKind::ElementClass, "RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU", nullptr, nsVUZ_WebService, "RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU2"},
    {TypeKind::Complex, "RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU2", "RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU", nsVUZ_WebService, nullptr, kE_RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU2},
    {TypeKind::ElementClass, "RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU", nullptr, nsVUZ_WebService, "RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU2"},
    {TypeKind::Complex, "RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU2", "RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU", nsVUZ_WebService, nullptr, kE_RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU2},
    {TypeKind::ElementClass, "RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU", nullptr, nsVUZ_WebService, "RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU2"},
    {TypeKind::Complex, "RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2", "RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU", nsVUZ_WebService, nullptr, kE_RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2},
    {TypeKind::ElementClass, "RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU", nullptr, nsVUZ_WebService, "RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2"},
    {TypeKind::Complex, "RetornoOfPaginacaoOfint51p1vPsU2", "RetornoOfPaginacaoOfint51p1vPsU", nsVUZ_WebService, nullptr, shared::kE_VUZ_WebService_RetornoOfPaginacaoOfint51p1vPsU},
    {TypeKind::ElementClass, "RetornoOfPaginacaoOfint51p1vPsU", nullptr, nsVUZ_WebService, "RetornoOfPaginacaoOfint51p1vPsU2"},
    {TypeKind::Complex, "RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU2", "RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU", nsVUZ_WebService, nullptr, kE_RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU2},
    {TypeKind::ElementClass, "RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU", nullptr, nsVUZ_WebService, "RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU2"},
    {TypeKind::Complex, "RetornoOfstring2", "RetornoOfstring", nsVUZ_WebService, nullptr, shared::kE_VUZ_WebService_RetornoOfstring},
    {TypeKind::ElementClass, "RetornoOfstring", nullptr, nsVUZ_WebService, "RetornoOfstring2"},
    {TypeKind::Complex, "PaginacaoOfCTeAverbacaopIzbOyUQ2", "PaginacaoOfCTeAverbacaopIzbOyUQ", nsVUZ_WebService, nullptr, kE_PaginacaoOfCTeAverbacaopIzbOyUQ2},
    {TypeKind::ElementClass, "PaginacaoOfCTeAverbacaopIzbOyUQ", nullptr, nsVUZ_WebService, "PaginacaoOfCTeAverbacaopIzbOyUQ2"},
    {TypeKind::Complex, "PaginacaoOfCTeComplementarpIzbOyUQ2", "PaginacaoOfCTeComplementarpIzbOyUQ", nsVUZ_WebService, nullptr, kE_PaginacaoOfCTeComplementarpIzbOyUQ2},
    {TypeKind::ElementClass, "PaginacaoOfCTeComplementarpIzbOyUQ", nullptr, nsVUZ_WebService, "PaginacaoOfCTeComplementarpIzbOyUQ2"},
    {TypeKind::Complex, "PaginacaoOfCTeFaturapIzbOyUQ2", "PaginacaoOfCTeFaturapIzbOyUQ", nsVUZ_WebService, nullptr, kE_PaginacaoOfCTeFaturapIzbOyUQ2},
    {TypeKind::ElementClass, "PaginacaoOfCTeFaturapIzbOyUQ", nullptr, nsVUZ_WebService, "PaginacaoOfCTeFaturapIzbOyUQ2"},
    {TypeKind::Complex, "PaginacaoOfCTepIzbOyUQ2", "PaginacaoOfCTepIzbOyUQ", nsVUZ_WebService, nullptr, kE_PaginacaoOfCTepIzbOyUQ2},
    {TypeKind::ElementClass, "PaginacaoOfCTepIzbOyUQ", nullptr, nsVUZ_WebService, "PaginacaoOfCTepIzbOyUQ2"},
    {TypeKind::Complex, "PaginacaoOfint2", "PaginacaoOfint", nsVUZ_WebService, nullptr, shared::kE_VUZ_WebService_PaginacaoOfint},
    {TypeKind::ElementClass, "PaginacaoOfint", nullptr, nsVUZ_WebService, "PaginacaoOfint2"},
    {TypeKind::Complex, "PaginacaoOfTitulopIzbOyUQ2", "PaginacaoOfTitulopIzbOyUQ", nsVUZ_WebService, nullptr, kE_PaginacaoOfTitulopIzbOyUQ2},
    {TypeKind::ElementClass, "PaginacaoOfTitulopIzbOyUQ", nullptr, nsVUZ_WebService, "PaginacaoOfTitulopIzbOyUQ2"},
};

// Each span takes its length from the array, so rows can be added to a group without updating a
// count. The spans only point at the arrays, which is sound because those are constants that live
// as long as the program. A new group has to be listed here, or its types stay undeclared while
// other rows still name them.
constexpr std::span<const TypeDecl> kTypeGroups[] = {kTypes1, kTypes2, kTypes3, kTypes4};

// Rows are positional: name, type, mode, a bool, flags, namespace and, for arrays, the item name.
// Plain ints stop after the type and take the defaults, while a string has to spell out everything
// up to its flags to become nillable. Row order is the argument order of the call, not the sorted
// order of the member tables. Names are XML element names and therefore case-sensitive.
constexpr ParamDecl kP_BuscarAverbacaoCTes[] = {
    {"protocolo", "Protocolos2", ParamMode::In, true, fN, nsWebService_Carga},
    {"tipoDocumentoRetorno", "TipoDocumentoRetorno", ParamMode::In, true, fNone, nsVazorovizi_Enumeradores},
    {"inicio", "xs:int"},
    {"limite", "xs:int"},
};
// Same arguments as BuscarAverbacaoCTes, but the pages hold full CTe3 documents. The
// tipoDocumentoRetorno row is fNone, so a caller always has to choose a value; there is no nil
// meaning for no preference.
constexpr ParamDecl kP_BuscarCTes[] = {
    {"protocolo", "Protocolos2", ParamMode::In, true, fN, nsWebService_Carga},
    {"tipoDocumentoRetorno", "TipoDocumentoRetorno", ParamMode::In, true, fNone, nsVazorovizi_Enumeradores},
    {"inicio", "xs:int"},
    {"limite", "xs:int"},
};
// Differs from BuscarCTes by a token, which stands third, before inicio and limite.
// BuscarCTesPorPeriodoTk puts its token last instead, so the two Tk variants do not follow one
// pattern and arguments must not be copied between them by position.
constexpr ParamDecl kP_BuscarCTesTk[] = {
    {"protocolo", "Protocolos2", ParamMode::In, true, fN, nsWebService_Carga},
    {"tipoDocumentoRetorno", "TipoDocumentoRetorno", ParamMode::In, true, fNone, nsVazorovizi_Enumeradores},
    {"token", "xs:string", ParamMode::In, true, fN, NsRef{}},
    {"inicio", "xs:int"},
    {"limite", "xs:int"},
};
// Takes the load number as a bare int in place of the Protocolos2 record that BuscarCTes expects.
// A plain int has no nil form, so a caller without a load number cannot signal that here.
constexpr ParamDecl kP_BuscarCTesPorCarga[] = {
    {"protocoloIntegracaoCarga", "xs:int"},
    {"tipoDocumentoRetorno", "TipoDocumentoRetorno", ParamMode::In, true, fNone, nsVazorovizi_Enumeradores},
    {"inicio", "xs:int"},
    {"limite", "xs:int"},
};
// Same types in the same order as BuscarCTesPorCarga, but the first int is that of an occurrence.
// Swapping the two calls would compile and send a valid request for the wrong thing; only the
// parameter name shows the difference.
constexpr ParamDecl kP_BuscarCTesPorOcorrencia[] = {
    {"protocoloIntegracaoOcorrencia", "xs:int"},
    {"tipoDocumentoRetorno", "TipoDocumentoRetorno", ParamMode::In, true, fNone, nsVazorovizi_Enumeradores},
    {"inicio", "xs:int"},
    {"limite", "xs:int"},
};
// Two strings identify the bank slip: its number and the bank. Both are nillable and have the same
// type, so nothing but the order protects a caller who exchanges them.
constexpr ParamDecl kP_BuscarCTesPorBoleto[] = {
    {"nossoNumeroBoleto", "xs:string", ParamMode::In, true, fN, NsRef{}},
    {"numeroBanco", "xs:string", ParamMode::In, true, fN, NsRef{}},
    {"tipoDocumentoRetorno", "TipoDocumentoRetorno", ParamMode::In, true, fNone, nsVazorovizi_Enumeradores},
    {"inicio", "xs:int"},
    {"limite", "xs:int"},
};
// Dates are passed as strings, so their format is not checked by the declaration. The two filters
// codigoTipoOperacao and situacao come after the paging ints and are nillable: pass nil for an
// unused one, since a parameter marked fN is not omittable. situacao is free text here, not one of
// the enumerations above.
constexpr ParamDecl kP_BuscarCTesPorPeriodo[] = {
    {"dataInicial", "xs:string", ParamMode::In, true, fN, NsRef{}},
    {"dataFinal", "xs:string", ParamMode::In, true, fN, NsRef{}},
    {"tipoDocumentoRetorno", "TipoDocumentoRetorno", ParamMode::In, true, fNone, nsVazorovizi_Enumeradores},
    {"inicio", "xs:int"},
    {"limite", "xs:int"},
    {"codigoTipoOperacao", "xs:string", ParamMode::In, true, fN, NsRef{}},
    {"situacao", "xs:string", ParamMode::In, true, fN, NsRef{}},
};
// The BuscarCTesPorPeriodo list with token added at the end. The first seven rows must keep the
// same order as there if shared calling code is to serve both.
constexpr ParamDecl kP_BuscarCTesPorPeriodoTk[] = {
    {"dataInicial", "xs:string", ParamMode::In, true, fN, NsRef{}},
    {"dataFinal", "xs:string", ParamMode::In, true, fN, NsRef{}},
    {"tipoDocumentoRetorno", "TipoDocumentoRetorno", ParamMode::In, true, fNone, nsVazorovizi_Enumeradores},
    {"inicio", "xs:int"},
    {"limite", "xs:int"},
    {"codigoTipoOperacao", "xs:string", ParamMode::In, true, fN, NsRef{}},
    {"situacao", "xs:string", ParamMode::In, true, fN, NsRef{}},
    {"token", "xs:string", ParamMode::In, true, fN, NsRef{}},
};
// Returns complements that still await confirmation, going by its name and its partner
// ConfirmarIntegracaoCTeComplementar, which takes one protocol. codificarUTF8 is declared as a
// string and not as a boolean, so a caller has to send text, or nil.
constexpr ParamDecl kP_BuscarCTesComplementaresAguardandoIntegracao[] = {
    {"tipoDocumentoRetorno", "TipoDocumentoRetorno", ParamMode::In, true, fNone, nsVazorovizi_Enumeradores},
    {"codificarUTF8", "xs:string", ParamMode::In, true, fN, NsRef{}},
    {"inicio", "xs:int"},
    {"limite", "xs:int"},
};
// Confirms one document per call, so a page of complements needs a loop. The int to pass is a
// document protocol, which CTeComplementar3 carries inside its CTe member; the outer
// ProtocoloCTeComplementado belongs to another document.
constexpr ParamDecl kP_ConfirmarIntegracaoCTeComplementar[] = {
    {"protocoloCTe", "xs:int"},
};
// Sends only the changed fields, wrapped in CamposCCe2, and names the document by its protocol.
// EnviarCCe is the variant where the document is named inside the record by ChaveCTe.
constexpr ParamDecl kP_GerarCCe[] = {
    {"camposCCe", "CamposCCe2", ParamMode::In, true, fN, nsWebService_CTe},
    {"protocoloCTe", "xs:int"},
};
// A single record holds everything, including the sequence number and the state. The record
// parameter is fN, so a null record is a well-formed request at this level, and guarding against
// it is up to the caller.
constexpr ParamDecl kP_EnviarCCe[] = {
    {"cce", "CCe2", ParamMode::In, true, fN, nsWebService_CTe},
};
// Looks just like ConfirmarIntegracaoCTeComplementar, one int protocol and a boolean wrapper in
// return, but confirms a cancellation. The two are told apart by operation name only.
constexpr ParamDecl kP_ConfirmarRecebimentoCancelamentoCTeComplementar[] = {
    {"protocoloCTe", "xs:int"},
};
// Returns one CTe3 in RetornoOfCTepIzbOyUQ2, so there is no paging. It is the only one of the
// three single-document lookups that takes tipoDocumentoRetorno; BuscarCTePorChave and
// BuscarCTeCanceladoPorProtocolo do not.
constexpr ParamDecl kP_BuscarCTePorProtocolo[] = {
    {"protocoloCTe", "xs:int"},
    {"tipoDocumentoRetorno", "TipoDocumentoRetorno", ParamMode::In, true, fNone, nsVazorovizi_Enumeradores},
};
// Has the same shape as ConfirmarPagamentoCTe: protocol, date, remark. The date is named
// dataPrevisaoPagamento here and dataPagamento there, so the XML differs even though the argument
// types agree.
constexpr ParamDecl kP_InformarPrevisaoPagamentoCTe[] = {
    {"protocoloCTe", "xs:int"},
    {"dataPrevisaoPagamento", "xs:string", ParamMode::In, true, fN, NsRef{}},
    {"observacao", "xs:string", ParamMode::In, true, fN, NsRef{}},
};
// Payment is reported by document protocol. QuitarTituloCTe reports it by title code and can also
// state an addition and a discount, which this call has no room for.
constexpr ParamDecl kP_ConfirmarPagamentoCTe[] = {
    {"protocoloCTe", "xs:int"},
    {"dataPagamento", "xs:string", ParamMode::In, true, fN, NsRef{}},
    {"observacao", "xs:string", ParamMode::In, true, fN, NsRef{}},
};
// The reply is a page of plain ints, not of documents. Those ints fit the protocoloCTe argument of
// BuscarCTeCanceladoPorProtocolo and ConfirmarConsultaCTeCancelado, so each document is fetched
// and confirmed by a call of its own.
constexpr ParamDecl kP_BuscarProtocoloCTesCanceladosAguardandoConfirmacaoConsulta[] = {
    {"inicio", "xs:int"},
    {"limite", "xs:int"},
};
// Here inicio and limite come first and the dates after them, the reverse of the other searches by
// period. Since the two pairs have different types, a swap shows up at compile time in typed code,
// but not in code that builds the request by hand.
constexpr ParamDecl kP_BuscarTitulosPorPeriodo[] = {
    {"inicio", "xs:int"},
    {"limite", "xs:int"},
    {"dataInicial", "xs:string", ParamMode::In, true, fN, NsRef{}},
    {"dataFinal", "xs:string", ParamMode::In, true, fN, NsRef{}},
};
// statusCTe is a nillable string and not an enumeration, so the declaration accepts any text. The
// document comes back as a CTe3, in the same wrapper that BuscarCTePorProtocolo uses.
constexpr ParamDecl kP_BuscarCTeCanceladoPorProtocolo[] = {
    {"protocoloCTe", "xs:int"},
    {"statusCTe", "xs:string", ParamMode::In, true, fN, NsRef{}},
};
// Takes a single document protocol, so confirm only after its data has been stored: the reply is
// just a boolean wrapper and does not return the document again.
constexpr ParamDecl kP_ConfirmarConsultaCTeCancelado[] = {
    {"protocoloCTe", "xs:int"},
};
// Shares its first five rows with BuscarCTesPorPeriodo but lacks the two filters that follow
// there. The result is again a page of CTe3, so both kinds of document can go through one reader.
constexpr ParamDecl kP_BuscarOutrosDocsPorPeriodo[] = {
    {"dataInicial", "xs:string", ParamMode::In, true, fN, NsRef{}},
    {"dataFinal", "xs:string", ParamMode::In, true, fN, NsRef{}},
    {"tipoDocumentoRetorno", "TipoDocumentoRetorno", ParamMode::In, true, fNone, nsVazorovizi_Enumeradores},
    {"inicio", "xs:int"},
    {"limite", "xs:int"},
};
// The same arguments as BuscarCTes with another result: pages of CTeFatura2, where document and
// invoice are merged in one row. A document without an invoice would show nil or omitted invoice
// members.
constexpr ParamDecl kP_BuscarFaturaCTes[] = {
    {"protocolo", "Protocolos2", ParamMode::In, true, fN, nsWebService_Carga},
    {"tipoDocumentoRetorno", "TipoDocumentoRetorno", ParamMode::In, true, fNone, nsVazorovizi_Enumeradores},
    {"inicio", "xs:int"},
    {"limite", "xs:int"},
};
// Keyed by title, not by document, so a protocoloCTe must not be passed although it is an int too.
// valorAcrescimo and valorDesconto are plain decimals without a nil form: send 0 when there is no
// addition or discount.
constexpr ParamDecl kP_QuitarTituloCTe[] = {
    {"codigoTitulo", "xs:int"},
    {"dataPagamento", "xs:string", ParamMode::In, true, fN, NsRef{}},
    {"observacao", "xs:string", ParamMode::In, true, fN, NsRef{}},
    {"valorAcrescimo", "xs:decimal"},
    {"valorDesconto", "xs:decimal"},
};
// One protocol in, one FaturasCTe2 out, with the invoices listed inside it. Use this rather than
// BuscarFaturaCTes when the protocol of the document is already known.
constexpr ParamDecl kP_BuscarFaturasCTePorProtocolo[] = {
    {"protocoloCTe", "xs:int"},
};
// The key asked for is that of the fiscal note, chaveNFe, not of the document. The reply holds one
// DocumentosCTe2 in Objeto, which may be nil.
constexpr ParamDecl kP_BuscarNotaFiscal[] = {
    {"chaveNFe", "xs:string", ParamMode::In, true, fN, NsRef{}},
};
// Works like the search for cancelled protocols: a page of ints comes back, and each one fits
// ConfirmarIntegracaoCTeFaturado. If confirmed entries leave the search, later pages shift, so do
// not assume that a fixed inicio still points at the next unread entry.
constexpr ParamDecl kP_BuscarCTesFaturadosPendenteDeIntegracao[] = {
    {"inicio", "xs:int"},
    {"limite", "xs:int"},
};
// Confirms one invoiced document. It has the same single int as the other confirmations, so
// calling the wrong one is not caught by the types.
constexpr ParamDecl kP_ConfirmarIntegracaoCTeFaturado[] = {
    {"protocoloCTe", "xs:int"},
};
// The only list of plain strings in the requests. Its items are string elements in the
// serialization namespace, so the row has to give nsArrays and the item name; with one of the
// service's own namespaces the receiver would not recognise the items.
constexpr ParamDecl kP_VerificarSituacaoCTe[] = {
    {"chavesCTe", "ArrayOfstring", ParamMode::In, true, fN, nsArrays, "string"},
};
// The upload is the sole parameter and its type is an array of unsigned bytes declared as
// StreamBody. It is fNone, so there must be a body, and no file name or load number can travel
// beside it. The reply carries a string.
constexpr ParamDecl kP_EnviarArquivoXMLCTe[] = {
    {"arquivo", "StreamBody", ParamMode::In, true, fNone, nsMessage},
};
// Four nillable strings surround the one decimal, valorCTeSustituicao, which has no nil form and
// goes out as a number even when unused. The spelling Sustituicao is part of two parameter names
// and has to stay. The remarks are separate for the annulment and the substitution, both strings,
// so keep their order.
constexpr ParamDecl kP_AnularCTe[] = {
    {"protocoloCTe", "xs:int"},
    {"dataEventoDesacordo", "xs:string", ParamMode::In, true, fN, NsRef{}},
    {"valorCTeSustituicao", "xs:decimal"},
    {"cnpjTomador", "xs:string", ParamMode::In, true, fN, NsRef{}},
    {"observacaoCTeAnulacao", "xs:string", ParamMode::In, true, fN, NsRef{}},
    {"observacaoCTeSustituicao", "xs:string", ParamMode::In, true, fN, NsRef{}},
};
// Sends full documents: Ctes is an ArrayOfCTe, so the items are CTe2, not the CTe3 that the
// searches return. A document found by BuscarCTes therefore has to be converted member by member
// first. The parameter name starts with a capital, unlike most others.
constexpr ParamDecl kP_IntegrarDadosCTesAnteriores[] = {
    {"protocolo", "Protocolos2", ParamMode::In, true, fN, nsWebService_Carga},
    {"Ctes", "ArrayOfCTe", ParamMode::In, true, fN, nsVazorovizi_CTe, "CTe"},
};
// The counterpart that sends tokens instead of documents: each TokenCte2 holds one string. The
// first argument is the same Protocolos2 record as in IntegrarDadosCTesAnteriores.
constexpr ParamDecl kP_IntegrarCTesAnteriores[] = {
    {"protocolo", "Protocolos2", ParamMode::In, true, fN, nsWebService_Carga},
    {"TokensXMLCtes", "ArrayOfTokenCte", ParamMode::In, true, fN, nsVazorovizi_CTe, "TokenCte"},
};
// Works on a whole load, since the int is protocoloCarga. The reply is one boolean wrapper for the
// request, so the outcome of each document has to be read by another call.
constexpr ParamDecl kP_ReemitirCTesRejeitados[] = {
    {"protocoloCarga", "xs:int"},
};
// Reports the result of a payment integration to the service. The record is the caller's
// statement; the service answers with a boolean wrapper of its own, so do not take the two success
// flags for the same thing.
constexpr ParamDecl kP_RetornarIntegracaoPagamento[] = {
    {"retornoIntegracaoPagamento", "RetornoIntegracaoPagamento2", ParamMode::In, true, fN, nsVazorovizi_Escrituracao},
};
// Looks up by key and returns a CTe2, unlike the lookups by protocol, which return CTe3. Of the
// document lookups it is therefore the one whose result has the same type that EnviarCTe and
// EnviarCTeAnterior accept.
constexpr ParamDecl kP_BuscarCTePorChave[] = {
    {"chaveCTe", "xs:string", ParamMode::In, true, fN, NsRef{}},
};
// One CTe2 with three strings that tie it to a load, a booking and an order. All three are
// nillable, so unused ones are sent as nil, but the declaration does not say how many must be
// filled.
constexpr ParamDecl kP_EnviarCTeAnterior[] = {
    {"cte", "CTe2", ParamMode::In, true, fN, nsVazorovizi_CTe},
    {"numeroCarga", "xs:string", ParamMode::In, true, fN, NsRef{}},
    {"numeroBooking", "xs:string", ParamMode::In, true, fN, NsRef{}},
    {"numeroOS", "xs:string", ParamMode::In, true, fN, NsRef{}},
};
// The three references are arguments here and also have places inside DadosAverbacao2. The names
// are not the same: the parameter is numeroBooking, the member NummeroBooking, so copying by name
// between them misses that one.
constexpr ParamDecl kP_EnviarDadosAverbacao[] = {
    {"dadosAverbacao", "DadosAverbacao2", ParamMode::In, true, fN, nsVazorovizi_CTe},
    {"numeroCarga", "xs:string", ParamMode::In, true, fN, NsRef{}},
    {"numeroBooking", "xs:string", ParamMode::In, true, fN, NsRef{}},
    {"numeroOS", "xs:string", ParamMode::In, true, fN, NsRef{}},
};
// One document key gives a list of DadosAverbacao2, not a single record and not a page. Several
// entries for one document have to be expected, as well as a nil list.
constexpr ParamDecl kP_BuscarDadosAverbacao[] = {
    {"chaveCTe", "xs:string", ParamMode::In, true, fN, NsRef{}},
};
// Takes its record from nsWebService_CTe. The document is named by ChaveCte inside the record, so
// no separate protocol is passed.
constexpr ParamDecl kP_SalvarDadosDoMercante[] = {
    {"dadosDoMercante", "DadosDoMercante2", ParamMode::In, true, fN, nsWebService_CTe},
};
// Easily mistaken for IntegrarDadosCTesAnteriores, whose name has one more s. This one takes a
// single DadosCTes2 that contains both the CTe2 list and the load as ProtocoloDaCarga; the other
// takes a Protocolos2 and the list as two arguments.
constexpr ParamDecl kP_IntegrarDadosCTeAnteriores[] = {
    {"dadosCtes", "DadosCTes2", ParamMode::In, true, fN, nsWebService_CTe},
};
// Passes document, reason and load in one record. AnularCTe is a separate call with the protocol
// and amounts as loose arguments, so the two requests have no part in common.
constexpr ParamDecl kP_RealizarAnulacaoGerencial[] = {
    {"requestAnulacao", "RequestAnulacaoGerencial2", ParamMode::In, true, fN, nsWebService_CTe},
};
// Sends one CTe2 and the load as an int. EnviarCTeAnterior takes the same document type but names
// the load by a string, numeroCarga, so the two load arguments are not exchangeable.
constexpr ParamDecl kP_EnviarCTe[] = {
    {"cte", "CTe2", ParamMode::In, true, fN, nsVazorovizi_CTe},
    {"protocoloCarga", "xs:int"},
};

// A row joins the operation name, its parameter table, the registered name of the reply type and
// the reply element, which is the operation name followed by Result. The reply type is text and is
// not checked by the compiler, while the parameter table is a real symbol. The result is flagged
// fON, so a caller must allow for a reply that is absent or nil before looking at Status. To add
// an operation, declare its parameter table above, because C++ needs it before this use.
constexpr OperationDecl kOperations[] = {
    {"BuscarAverbacaoCTes", kP_BuscarAverbacaoCTes, "RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU2", "BuscarAverbacaoCTesResult", fON, fN, nsVUZ_WebService},
    {"BuscarCTes", kP_BuscarCTes, "RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2", "BuscarCTesResult", fON, fN, nsVUZ_WebService},
    {"BuscarCTesTk", kP_BuscarCTesTk, "RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2", "BuscarCTesTkResult", fON, fN, nsVUZ_WebService},
    {"BuscarCTesPorCarga", kP_BuscarCTesPorCarga, "RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2", "BuscarCTesPorCargaResult", fON, fN, nsVUZ_WebService},
    {"BuscarCTesPorOcorrencia", kP_BuscarCTesPorOcorrencia, "RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2", "BuscarCTesPorOcorrenciaResult", fON, fN, nsVUZ_WebService},
    {"BuscarCTesPorBoleto", kP_BuscarCTesPorBoleto, "RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2", "BuscarCTesPorBoletoResult", fON, fN, nsVUZ_WebService},
    {"BuscarCTesPorPeriodo", kP_BuscarCTesPorPeriodo, "RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2", "BuscarCTesPorPeriodoResult", fON, fN, nsVUZ_WebService},
    {"BuscarCTesPorPeriodoTk", kP_BuscarCTesPorPeriodoTk, "RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2", "BuscarCTesPorPeriodoTkResult", fON, fN, nsVUZ_WebService},
    {"BuscarCTesComplementaresAguardandoIntegracao", kP_BuscarCTesComplementaresAguardandoIntegracao, "RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU2", "BuscarCTesComplementaresAguardandoIntegracaoResult", fON, fN, nsVUZ_WebService},
    {"ConfirmarIntegracaoCTeComplementar", kP_ConfirmarIntegracaoCTeComplementar, "RetornoOfboolean2", "ConfirmarIntegracaoCTeComplementarResult", fON, fN, nsVUZ_WebService},
    {"GerarCCe", kP_GerarCCe, "RetornoOfboolean2", "GerarCCeResult", fON, fN, nsVUZ_WebService},
    {"EnviarCCe", kP_EnviarCCe, "RetornoOfboolean2", "EnviarCCeResult", fON, fN, nsVUZ_WebService},
    {"ConfirmarRecebimentoCancelamentoCTeComplementar", kP_ConfirmarRecebimentoCancelamentoCTeComplementar, "RetornoOfboolean2", "ConfirmarRecebimentoCancelamentoCTeComplementarResult", fON, fN, nsVUZ_WebService},
    {"BuscarCTePorProtocolo", kP_BuscarCTePorProtocolo, "RetornoOfCTepIzbOyUQ2", "BuscarCTePorProtocoloResult", fON, fN, nsVUZ_WebService},
    {"InformarPrevisaoPagamentoCTe", kP_InformarPrevisaoPagamentoCTe, "RetornoOfboolean2", "InformarPrevisaoPagamentoCTeResult", fON, fN, nsVUZ_WebService},
    {"ConfirmarPagamentoCTe", kP_ConfirmarPagamentoCTe, "RetornoOfboolean2", "ConfirmarPagamentoCTeResult", fON, fN, nsVUZ_WebService},
    {"BuscarProtocoloCTesCanceladosAguardandoConfirmacaoConsulta", kP_BuscarProtocoloCTesCanceladosAguardandoConfirmacaoConsulta, "RetornoOfPaginacaoOfint51p1vPsU2", "BuscarProtocoloCTesCanceladosAguardandoConfirmacaoConsultaResult", fON, fN, nsVUZ_WebService},
    {"BuscarTitulosPorPeriodo", kP_BuscarTitulosPorPeriodo, "RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU2", "BuscarTitulosPorPeriodoResult", fON, fN, nsVUZ_WebService},
    {"BuscarCTeCanceladoPorProtocolo", kP_BuscarCTeCanceladoPorProtocolo, "RetornoOfCTepIzbOyUQ2", "BuscarCTeCanceladoPorProtocoloResult", fON, fN, nsVUZ_WebService},
    {"ConfirmarConsultaCTeCancelado", kP_ConfirmarConsultaCTeCancelado, "RetornoOfboolean2", "ConfirmarConsultaCTeCanceladoResult", fON, fN, nsVUZ_WebService},
    {"BuscarOutrosDocsPorPeriodo", kP_BuscarOutrosDocsPorPeriodo, "RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2", "BuscarOutrosDocsPorPeriodoResult", fON, fN, nsVUZ_WebService},
    {"BuscarFaturaCTes", kP_BuscarFaturaCTes, "RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU2", "BuscarFaturaCTesResult", fON, fN, nsVUZ_WebService},
    {"QuitarTituloCTe", kP_QuitarTituloCTe, "RetornoOfboolean2", "QuitarTituloCTeResult", fON, fN, nsVUZ_WebService},
    {"BuscarFaturasCTePorProtocolo", kP_BuscarFaturasCTePorProtocolo, "RetornoOfFaturasCTepIzbOyUQ2", "BuscarFaturasCTePorProtocoloResult", fON, fN, nsVUZ_WebService},
    {"BuscarNotaFiscal", kP_BuscarNotaFiscal, "RetornoOfDocumentosCTepIzbOyUQ2", "BuscarNotaFiscalResult", fON, fN, nsVUZ_WebService},
    {"BuscarCTesFaturadosPendenteDeIntegracao", kP_BuscarCTesFaturadosPendenteDeIntegracao, "RetornoOfPaginacaoOfint51p1vPsU2", "BuscarCTesFaturadosPendenteDeIntegracaoResult", fON, fN, nsVUZ_WebService},
    {"ConfirmarIntegracaoCTeFaturado", kP_ConfirmarIntegracaoCTeFaturado, "RetornoOfboolean2", "ConfirmarIntegracaoCTeFaturadoResult", fON, fN, nsVUZ_WebService},
    {"VerificarSituacaoCTe", kP_VerificarSituacaoCTe, "RetornoOfArrayOfSituacaoCTepIzbOyUQ2", "VerificarSituacaoCTeResult", fON, fN, nsVUZ_WebService},
    {"EnviarArquivoXMLCTe", kP_EnviarArquivoXMLCTe, "RetornoOfstring2", "EnviarArquivoXMLCTeResult", fON, fN, nsVUZ_WebService},
    {"AnularCTe", kP_AnularCTe, "RetornoOfboolean2", "AnularCTeResult", fON, fN, nsVUZ_WebService},
    {"IntegrarDadosCTesAnteriores", kP_IntegrarDadosCTesAnteriores, "RetornoOfboolean2", "IntegrarDadosCTesAnterioresResult", fON, fN, nsVUZ_WebService},
    {"IntegrarCTesAnteriores", kP_IntegrarCTesAnteriores, "RetornoOfboolean2", "IntegrarCTesAnterioresResult", fON, fN, nsVUZ_WebService},
    {"ReemitirCTesRejeitados", kP_ReemitirCTesRejeitados, "RetornoOfboolean2", "ReemitirCTesRejeitadosResult", fON, fN, nsVUZ_WebService},
    {"RetornarIntegracaoPagamento", kP_RetornarIntegracaoPagamento, "RetornoOfboolean2", "RetornarIntegracaoPagamentoResult", fON, fN, nsVUZ_WebService},
    {"BuscarCTePorChave", kP_BuscarCTePorChave, "RetornoOfCTe_S2VakUsz2", "BuscarCTePorChaveResult", fON, fN, nsVUZ_WebService},
    {"EnviarCTeAnterior", kP_EnviarCTeAnterior, "RetornoOfboolean2", "EnviarCTeAnteriorResult", fON, fN, nsVUZ_WebService},
    {"EnviarDadosAverbacao", kP_EnviarDadosAverbacao, "RetornoOfboolean2", "EnviarDadosAverbacaoResult", fON, fN, nsVUZ_WebService},
    {"BuscarDadosAverbacao", kP_BuscarDadosAverbacao, "RetornoOfArrayOfDadosAverbacao_S2VakUsz2", "BuscarDadosAverbacaoResult", fON, fN, nsVUZ_WebService},
    {"SalvarDadosDoMercante", kP_SalvarDadosDoMercante, "RetornoOfboolean2", "SalvarDadosDoMercanteResult", fON, fN, nsVUZ_WebService},
    {"IntegrarDadosCTeAnteriores", kP_IntegrarDadosCTeAnteriores, "RetornoOfboolean2", "IntegrarDadosCTeAnterioresResult", fON, fN, nsVUZ_WebService},
    {"RealizarAnulacaoGerencial", kP_RealizarAnulacaoGerencial, "RetornoOfboolean2", "RealizarAnulacaoGerencialResult", fON, fN, nsVUZ_WebService},
    {"EnviarCTe", kP_EnviarCTe, "RetornoOfboolean2", "EnviarCTeResult", fON, fN, nsVUZ_WebService},
};

// The braces hold the identifier under which the interface is known, so it has to stay unique and
// unchanged. The action text is one template for all operations: the placeholder stands for the
// operation name, so BuscarCTes gives ICTe/BuscarCTes, and renaming an operation changes its
// action too. The namespace has a role without text, like the message one.
constexpr InterfaceDecl kInterfaces[] = {
    {"ICTe", "{34419398-8DEB-8BCA-3692-08ABF2F5E622}", NsRef{NsRole::DotNetService, nullptr}, "utf-8", true, "ICTe/%operationName%", true, true, kOperations},
};

// Ties the interface and the four type groups together under one name. It is a compile-time
// constant that refers to the tables above, so it is ready before any dynamic initialisation runs,
// and start-up code in other units can use it whatever the order.
constexpr kv::soap::UnitDecl kUnit{"WSCTe", kInterfaces, kTypeGroups};

} // namespace

// Gives other code read access to the declarations without registering them. The tables themselves
// are in an unnamed namespace, so this and RegisterWSCTe are the only ways to reach them from
// outside.
const kv::soap::UnitDecl& WSCTeUnit()
{
    // Returning a reference is sound because the unit is a static constant, not a local; no caller
    // has to free or copy it.
    return kUnit;
}

// Nothing in this unit registers itself at start-up, so some caller has to run this before the
// engine is expected to know the ICTe types. It keeps no record of earlier calls, which leaves the
// handling of a repeated call to registerUnit.
void RegisterWSCTe()
{
    // Hands over the same object that WSCTeUnit returns. Since the unit and its tables last for
    // the whole program, the registry can go on referring to them after this call ends.
    kv::soap::registerUnit(kUnit);
}
