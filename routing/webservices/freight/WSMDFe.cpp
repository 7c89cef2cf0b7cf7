// Declarations of the freight platform's IMDFe service (WSMDFe): the interface with its
// operations and every type the service exchanges, in registration order.
// Generated data: plain constant tables read by the SOAP declaration engine.

#include "routing/webservices/freight/Freight.h"

#include "platform/soap/Registration.h"

namespace {

using kv::soap::ElementDecl;
using kv::soap::InterfaceDecl;
using kv::soap::NsRef;
using kv::soap::NsRole;
using kv::soap::OperationDecl;
using kv::soap::ParamDecl;
using kv::soap::ParamMode;
using kv::soap::TypeDecl;
using kv::soap::TypeKind;

constexpr std::uint16_t fNone = kv::soap::xfNone;
constexpr std::uint16_t fO = kv::soap::xfOptional;
constexpr std::uint16_t fN = kv::soap::xfNillable;
constexpr std::uint16_t fON = kv::soap::xfOptional | kv::soap::xfNillable;

constexpr NsRef nsDominio_Enumeradores{NsRole::DataContract, "Dominio.Enumeradores"};
constexpr NsRef nsEnumerador{NsRole::DataContract, "Dominio.ObjetosDeValor.Enumerador"};
constexpr NsRef nsMDFe{NsRole::DataContract, "Dominio.ObjetosDeValor.MDFe"};
constexpr NsRef nsObjetosDeValor{NsRole::DataContract, "Dominio.ObjetosDeValor"};
constexpr NsRef nsVUZ_WebService{NsRole::DataContract, "VUZ.WebService"};
constexpr NsRef nsVazorovizi_Carga{NsRole::DataContract, "Dominio.ObjetosDeValor.Vazorovizi.Carga"};
constexpr NsRef nsVazorovizi_Enumeradores{NsRole::DataContract, "Dominio.ObjetosDeValor.Vazorovizi.Enumeradores"};
constexpr NsRef nsVazorovizi_Financeiro{NsRole::DataContract, "Dominio.ObjetosDeValor.Vazorovizi.Financeiro"};
constexpr NsRef nsVazorovizi_Frota{NsRole::DataContract, "Dominio.ObjetosDeValor.Vazorovizi.Frota"};
constexpr NsRef nsVazorovizi_Localidade{NsRole::DataContract, "Dominio.ObjetosDeValor.Vazorovizi.Localidade"};
constexpr NsRef nsVazorovizi_Pessoas{NsRole::DataContract, "Dominio.ObjetosDeValor.Vazorovizi.Pessoas"};
constexpr NsRef nsWebService{NsRole::DataContract, "Dominio.ObjetosDeValor.WebService"};
constexpr NsRef nsWebService_MDFe{NsRole::DataContract, "Dominio.ObjetosDeValor.WebService.MDFe"};
constexpr NsRef nsMessage{NsRole::Message, nullptr};
constexpr NsRef nsArrays{NsRole::SerializationArrays, nullptr};

constexpr const char* kV_TipoInclusaoPedagioBaseCalculoICMS[] = {"UsarPadrao", "SempreIncluir", "NuncaIncluir"};
constexpr const char* kV_TipoModalMDFe[] = {"Todos", "Rodoviario", "Aquaviario"};
constexpr const char* kV_DirecaoViagemMultimodal[] = {"Todos", "Norte", "Sul", "Leste", "Oeste"};
constexpr const char* kV_TipoEmbarcacao[] = {"Nenhum", "Alvarenga", "Barcaca", "BarcacaPropulsada", "Cargueiro", "CatamaraMisto", "CatamaraPassageiros", "ChataCargueira", "ChataGraneleira", "ChataMista", "ChataTanque", "Empurrador", "Estimulacao", "FerryBoat", "Flotel", "Flutuante", "CabreaGuindaste", "LanchaMista", "LanchaPassageiros", "LanchaPratico", "ManuseioDeEspias", "Pesquisa", "Rebocador", "Suprimento", "Transbordador", "CargaPesada", "Frigorifico", "Glp", "Graneleiro", "MineroPetroleiro", "MultiProposito", "NavioCisterna", "Passageiros", "Petroleiro", "PortaConteiner", "TanqueQuimico", "RoRo", "Draga", "Outros", "Balsa", "Dsv", "Swath", "Rov", "Ahts", "Ut4000", "Ut750", "Rsv", "TanqueGlp", "PatrolVessel", "TanqueGnl", "LançamentoDeLinhas", "BarcoAMotor", "BalsaMotorizada", "Mpsv", "Pesqueiro", "Psv"};
constexpr const char* kV_ModoCompraValePedagioTarget[] = {"CartaoTarget", "PedagioTagViaFacil", "PedagioTagVeloe", "PedagioTagMoveMais"};
constexpr const char* kV_TipoVeiculo[] = {"Tracao", "Reboque"};
constexpr const char* kV_TipoMotorista[] = {"Todos", "Proprio", "Terceiro"};
constexpr const char* kV_TipoCarroceria[] = {"NaoAplicavel", "Aberta", "FechadaBau", "Graneleira", "PortaContainer", "Utilitario", "Sider", "Todos"};
constexpr const char* kV_TipoRodado[] = {"NaoAplicavel", "Truck", "Toco", "CavaloMecanico", "VAN", "Utilitario", "Outros"};
constexpr const char* kV_TipoPropriedadeVeiculo[] = {"Proprio", "Terceiros"};
constexpr const char* kV_TipoProprietarioVeiculo[] = {"TACAgregado", "TACIndependente", "Outros"};
constexpr const char* kV_StatusMDFe[] = {"Todos", "EmDigitacao", "Pendente", "Enviado", "Autorizado", "EmEncerramento", "Encerrado", "EmCancelamento", "Cancelado", "Rejeicao", "EmitidoContingencia", "AguardandoCompraValePedagio", "EventoInclusaoMotoristaEnviado"};
constexpr const char* kV_UnidadeMedida[] = {"M3", "KG", "TON", "UN", "LT", "MMBTU", "M3_ST"};
constexpr const char* kV_TipoCompraValePedagio[] = {"Nenhum", "Cartao", "Tag", "Cupom"};
constexpr const char* kV_TipoPessoa[] = {"Fisica", "Juridica"};
constexpr const char* kV_TipoModeloVeicularCarga[] = {"SemModeloVeicular", "Todos", "Geral", "Reboque", "Tracao"};
constexpr const char* kV_TipoDocumentoRetorno[] = {"Nenhum", "PDF", "XML", "Todos"};
constexpr const char* kV_ModalPropostaMultimodal[] = {"Nenhum", "PortoPorta", "PortaPorto", "PortaPorta", "PortoPorto"};
constexpr const char* kV_TipoPropostaMultimodal[] = {"Nenhum", "CargaFechada", "CargaFracionada", "Feeder", "VAS", "TakePayFeeder", "TAkePayCabotagem", "NoShowCabotagem", "FaturamentoContabilidade"};
constexpr const char* kV_TipoCobrancaMultimodal[] = {"Nenhum", "BLLongoCurso", "NotaFiscalServico", "CTeRodoviario", "CTeMultimodal", "CTEAquaviario"};
constexpr const char* kV_TipoContaBanco[] = {"Nenhum", "Corrente", "Poupança", "Salario"};
constexpr const char* kV_TipoPagamentoCIOT[] = {"SemPgto", "Cartao", "Deposito", "Transferencia"};
constexpr const char* kV_Escolaridade[] = {"SemInstrucaoFormal", "EnsinoFundamental", "EnsinoMedio", "EnsinoSuperior", "PosGraduacao", "Mestrado", "Doutorado"};
constexpr const char* kV_TipoParentesco[] = {"Nenhum", "Outro", "Pai", "Mae", "Filhos", "Irmao", "Avo", "Neto", "Tio", "Sobrinho", "Bisavo", "Bisneto", "Primo", "Trisavo", "Trineto", "TioAvo", "SobrinhoNeto", "Esposo"};
constexpr const char* kV_EstadoCivil[] = {"Outros", "Solteiro", "Casado", "Divorciado", "Desquitado", "Viuvo"};
constexpr const char* kV_TipoFavorecidoCIOT[] = {"Transportador", "Motorista"};
constexpr const char* kV_IndicadorIE[] = {"ContribuinteICMS", "ContribuinteIsento", "NaoContribuinte"};
constexpr const char* kV_TipoServicoMultimodal[] = {"Nenhum", "Normal", "Subcontratacao", "RedespachoIntermediario", "VinculadoMultimodalTerceiro", "VinculadoMultimodalProprio", "Redespacho"};
constexpr const char* kV_ParametroRateioFormula[] = {"todos", "peso", "distancia", "porNotaFiscal", "ValorMercadoria", "porCTe", "porValorCTe", "MetroCubico", "porFracionadaTonelada", "porFracionadaMetroCubico", "PesoLiquido", "Volume"};
constexpr const char* kV_TipoEmissaoCTeDocumentos[] = {"NaoInformado", "EmitePorPedidoAgrupado", "EmitePorNotaFiscalAgrupada", "EmitePorNotaFiscalIndividual", "EmitePorPedidoIndividual", "EmitePorNotaFiscalAgrupadaEntrePedidos"};
constexpr const char* kV_RegimeTributario[] = {"NaoInformado", "SimplesNacional", "LucroReal", "LucroPresumido"};
constexpr const char* kV_OrgaoEmissorRG[] = {"Nenhum", "SSP", "CNH", "MMA", "DIC", "POF", "IFP", "POM", "IPF", "SES", "MAE", "MEX", "SJS", "SJ", "SPTC", "SECC", "SEJUSP"};

constexpr ElementDecl kE_TipoComunicacaoRastreador2[] = {
    {"CodigoIntegracao", "xs:string", fON},
    {"Descricao", "xs:string", fON},
};
constexpr ElementDecl kE_CIOT2[] = {
    {"CNPJCPFResponsavel", "xs:string", fON},
    {"Numero", "xs:string", fON},
};
constexpr ElementDecl kE_Banco2[] = {
    {"CodigoBanco", "xs:string", fON},
    {"NomeBanco", "xs:string", fON},
};
constexpr ElementDecl kE_Proprietario2[] = {
    {"CIOT", "xs:string", fON},
    {"FornecedorValePedagio", "Pessoa2", fON},
    {"NumeroCompraValePedagio", "xs:string", fON},
    {"ResponsavelValePedagio", "Pessoa2", fON},
    {"TipoTACVeiculo", "TipoProprietarioVeiculo", fO},
    {"TransportadorTerceiro", "Empresa3", fON},
    {"ValorValePedagio", "xs:decimal", fO},
};
constexpr ElementDecl kE_Regiao2[] = {
    {"CodigoIntegracao", "xs:string", fON},
    {"CodigoIntegracaoLocalidadePolo", "xs:string", fON},
    {"Descricao", "xs:string", fON},
    {"IBGELocalidadePolo", "xs:int", fO},
};
constexpr ElementDecl kE_Pais2[] = {
    {"CodigoPais", "xs:int", fO},
    {"NomePais", "xs:string", fON},
    {"SiglaPais", "xs:string", fON},
};
constexpr ElementDecl kE_SegmentoVeiculo2[] = {
    {"Codigo", "xs:int", fO},
    {"Descricao", "xs:string", fON},
};
constexpr ElementDecl kE_TecnologiaRastreador2[] = {
    {"CodigoIntegracao", "xs:string", fON},
    {"CodigoInterno", "xs:int", fO},
    {"Descricao", "xs:string", fON},
};
constexpr ElementDecl kE_PaginacaoOfMDFeUBGeyIFJ2[] = {
    {"Itens", "ArrayOfMDFe", fON, "MDFe"},
    {"NumeroTotalDeRegistro", "xs:int", fO},
};
constexpr ElementDecl kE_ProtocoloMDFeManual2[] = {
    {"protocoloMDFeManual", "xs:int", fO},
};
constexpr ElementDecl kE_CentroResultado2[] = {
    {"Codigo", "xs:int", fO},
    {"Descricao", "xs:string", fON},
};
constexpr ElementDecl kE_ValePedagio2[] = {
    {"CNPJFornecedor", "xs:string", fON},
    {"CNPJResponsavel", "xs:string", fON},
    {"CodigoAgendamentoPorto", "xs:string", fON},
    {"NumeroComprovante", "xs:string", fON},
    {"QuantidadeEixos", "xs:int", fO},
    {"TipoCompra", "TipoCompraValePedagio", fON},
    {"ValorValePedagio", "xs:decimal", fO},
};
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
constexpr ElementDecl kE_Empresa2[] = {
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
constexpr ElementDecl kE_Localidade2[] = {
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
constexpr ElementDecl kE_Equipamento2[] = {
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
constexpr ElementDecl kE_Marca2[] = {
    {"Ativo", "xs:boolean", fO},
    {"CodigoIntegracao", "xs:string", fON},
    {"Descricao", "xs:string", fON},
    {"TipoVeiculo", "TipoVeiculo", fO},
};
constexpr ElementDecl kE_RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2[] = {
    {"CodigoMensagem", "xs:int", fO},
    {"DataRetorno", "xs:string", fON},
    {"Mensagem", "xs:string", fON},
    {"Objeto", "PaginacaoOfMDFeUBGeyIFJ2", fON},
    {"Status", "xs:boolean", fO},
};
constexpr ElementDecl kE_RetornoOfStatusMDFeCgwIm_SdB2[] = {
    {"CodigoMensagem", "xs:int", fO},
    {"DataRetorno", "xs:string", fON},
    {"Mensagem", "xs:string", fON},
    {"Objeto", "StatusMDFe", fO},
    {"Status", "xs:boolean", fO},
};
constexpr ElementDecl kE_RetornoOfboolean2[] = {
    {"CodigoMensagem", "xs:int", fO},
    {"DataRetorno", "xs:string", fON},
    {"Mensagem", "xs:string", fON},
    {"Objeto", "xs:boolean", fO},
    {"Status", "xs:boolean", fO},
};
constexpr ElementDecl kE_RetornoOfstring2[] = {
    {"CodigoMensagem", "xs:int", fO},
    {"DataRetorno", "xs:string", fON},
    {"Mensagem", "xs:string", fON},
    {"Objeto", "xs:string", fON},
    {"Status", "xs:boolean", fO},
};
constexpr ElementDecl kE_RetornoOfMDFeUBGeyIFJ2[] = {
    {"CodigoMensagem", "xs:int", fO},
    {"DataRetorno", "xs:string", fON},
    {"Mensagem", "xs:string", fON},
    {"Objeto", "MDFe2", fON},
    {"Status", "xs:boolean", fO},
};
constexpr ElementDecl kE_RetornoOfProtocoloMDFeManualUBGeyIFJ2[] = {
    {"CodigoMensagem", "xs:int", fO},
    {"DataRetorno", "xs:string", fON},
    {"Mensagem", "xs:string", fON},
    {"Objeto", "ProtocoloMDFeManual2", fON},
    {"Status", "xs:boolean", fO},
};
constexpr ElementDecl kE_Certificado2[] = {
    {"CertificadoAtivo", "xs:boolean", fO},
    {"DataFim", "xs:dateTime", fO},
    {"DataInicio", "xs:dateTime", fO},
};
constexpr ElementDecl kE_Modelo2[] = {
    {"Ativo", "xs:boolean", fO},
    {"CodigoFIPE", "xs:string", fON},
    {"CodigoIntegracao", "xs:string", fON},
    {"Descricao", "xs:string", fON},
    {"Marca", "Marca2", fON},
    {"NumeroEixos", "xs:int", fO},
    {"PossuiArla32", "xs:boolean", fO},
};
constexpr ElementDecl kE_Pessoa2[] = {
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
constexpr ElementDecl kE_Navio2[] = {
    {"Atualizar", "xs:boolean", fO},
    {"Codigo", "xs:int", fO},
    {"CodigoDocumento", "xs:string", fON},
    {"CodigoEmbarcacao", "xs:string", fON},
    {"CodigoIMO", "xs:string", fON},
    {"CodigoIRIN", "xs:string", fON},
    {"CodigoIntegracao", "xs:int", fO},
    {"Descricao", "xs:string", fON},
    {"InativarCadastro", "xs:boolean", fO},
    {"TipoEmbarcacao", "TipoEmbarcacao", fO},
};
constexpr ElementDecl kE_Schedule2[] = {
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
constexpr ElementDecl kE_Viagem2[] = {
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
constexpr ElementDecl kE_TerminalPorto2[] = {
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
constexpr ElementDecl kE_MotoristaContato2[] = {
    {"CPF", "xs:string", fON},
    {"DataNascimento", "xs:string", fON},
    {"Email", "xs:string", fON},
    {"Nome", "xs:string", fON},
    {"Telefone", "xs:string", fON},
    {"TipoParentesco", "TipoParentesco", fO},
};
constexpr ElementDecl kE_Anexo2[] = {
    {"Arquivo", "xs:string", fON},
    {"Extensao", "xs:string", fON},
    {"Nome", "xs:string", fON},
};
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
    {"Empresa", "Empresa3", fON},
    {"InativarCadastro", "xs:boolean", fO},
    {"Localidade", "Endereco2", fON},
    {"QuantidadeHorasFaturamentoAutomatico", "xs:int", fO},
};
constexpr ElementDecl kE_MesoRegiao2[] = {
    {"CodigoIntegracao", "xs:string", fON},
    {"Descricao", "xs:string", fON},
};
constexpr ElementDecl kE_EnderecoDadosComplementares2[] = {
    {"Bairro", "xs:string", fON},
    {"Complemento", "xs:string", fON},
    {"Endereco", "xs:string", fON},
    {"NumeroLote", "xs:string", fON},
};
constexpr ElementDecl kE_Endereco2[] = {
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
constexpr ElementDecl kE_DadosBancarios2[] = {
    {"Agencia", "xs:string", fON},
    {"Banco", "Banco2", fON},
    {"DigitoAgencia", "xs:string", fON},
    {"NumeroConta", "xs:string", fON},
    {"PortadorConta", "Pessoa2", fON},
    {"TipoContaBanco", "TipoContaBanco", fO},
};
constexpr ElementDecl kE_Empresa3[] = {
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
constexpr ElementDecl kE_Motorista2[] = {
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
constexpr ElementDecl kE_MDFeManual2[] = {
    {"ListaCIOT", "ArrayOfCIOT", fON, "CIOT"},
    {"ListaValePedagio", "ArrayOfValePedagio", fON, "ValePedagio"},
    {"Motoristas", "ArrayOfMotorista", fON, "Motorista"},
    {"ProtocolosDasCargas", "ArrayOfint", fON, "int"},
    {"Veiculo", "Veiculo2", fON},
};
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
constexpr ElementDecl kE_DivisaoCapacidadeModeloVeicular2[] = {
    {"Capacidade", "xs:decimal", fO},
    {"Codigo", "xs:int", fO},
    {"Coluna", "xs:int", fON},
    {"Descricao", "xs:string", fON},
    {"Piso", "xs:int", fON},
    {"UnidadeDeMedida", "UnidadeDeMedida2", fON},
};
constexpr ElementDecl kE_ModeloVeicular2[] = {
    {"CodigoAgrupamentoCarga", "xs:string", fON},
    {"CodigoIntegracao", "xs:string", fON},
    {"CodigoInterno", "xs:int", fO},
    {"Descricao", "xs:string", fON},
    {"DivisaoCapacidade", "ArrayOfDivisaoCapacidadeModeloVeicular", fON, "DivisaoCapacidadeModeloVeicular"},
    {"QuantidadeExtraExcedenteTolerado", "xs:decimal", fO},
    {"TipoModeloVeicular", "TipoModeloVeicularCarga", fO},
};
constexpr ElementDecl kE_UnidadeDeMedida2[] = {
    {"Codigo", "xs:int", fO},
    {"Descricao", "xs:string", fON},
    {"UnidadeMedida", "UnidadeMedida", fO},
};
constexpr ElementDecl kE_TipoOperacao2[] = {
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
constexpr ElementDecl kE_GrupoPessoa2[] = {
    {"CodigoIntegracao", "xs:string", fON},
    {"Descricao", "xs:string", fON},
    {"ModelosVeiculares", "ArrayOfModeloVeicular", fON, "ModeloVeicular"},
    {"TiposOperacaoes", "ArrayOfTipoOperacao", fON, "TipoOperacao"},
};

constexpr TypeDecl kTypes1[] = {
    {TypeKind::Array, "ArrayOfValePedagio", nullptr, nsMDFe, "ValePedagio2"},
    {TypeKind::Array, "ArrayOfVeiculo", nullptr, nsVazorovizi_Frota, "Veiculo2"},
    {TypeKind::Array, "ArrayOfEquipamento", nullptr, nsVazorovizi_Frota, "Equipamento2"},
    {TypeKind::Array, "ArrayOfCIOT", nullptr, nsMDFe, "CIOT2"},
    {TypeKind::Array, "ArrayOfMDFe", nullptr, nsWebService_MDFe, "MDFe2"},
    {TypeKind::Enumeration, "TipoInclusaoPedagioBaseCalculoICMS", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_TipoInclusaoPedagioBaseCalculoICMS},
    {TypeKind::Enumeration, "TipoModalMDFe", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_TipoModalMDFe},
    {TypeKind::Enumeration, "DirecaoViagemMultimodal", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_DirecaoViagemMultimodal},
    {TypeKind::Enumeration, "TipoEmbarcacao", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_TipoEmbarcacao},
    {TypeKind::Enumeration, "ModoCompraValePedagioTarget", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_ModoCompraValePedagioTarget},
    {TypeKind::Enumeration, "TipoVeiculo", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_TipoVeiculo},
    {TypeKind::Enumeration, "TipoMotorista", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_TipoMotorista},
    {TypeKind::Enumeration, "TipoCarroceria", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_TipoCarroceria},
    {TypeKind::Enumeration, "TipoRodado", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_TipoRodado},
    {TypeKind::Enumeration, "TipoPropriedadeVeiculo", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_TipoPropriedadeVeiculo},
    {TypeKind::Enumeration, "TipoProprietarioVeiculo", nullptr, nsDominio_Enumeradores, nullptr, {}, kV_TipoProprietarioVeiculo},
    {TypeKind::Enumeration, "StatusMDFe", nullptr, nsDominio_Enumeradores, nullptr, {}, kV_StatusMDFe},
    {TypeKind::Enumeration, "UnidadeMedida", nullptr, nsDominio_Enumeradores, nullptr, {}, kV_UnidadeMedida},
    {TypeKind::Enumeration, "TipoCompraValePedagio", nullptr, nsDominio_Enumeradores, nullptr, {}, kV_TipoCompraValePedagio},
    {TypeKind::Enumeration, "TipoPessoa", nullptr, nsDominio_Enumeradores, nullptr, {}, kV_TipoPessoa},
    {TypeKind::Enumeration, "TipoModeloVeicularCarga", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_TipoModeloVeicularCarga},
    {TypeKind::Enumeration, "TipoDocumentoRetorno", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_TipoDocumentoRetorno},
    {TypeKind::Enumeration, "ModalPropostaMultimodal", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_ModalPropostaMultimodal},
    {TypeKind::Enumeration, "TipoPropostaMultimodal", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_TipoPropostaMultimodal},
    {TypeKind::Enumeration, "TipoCobrancaMultimodal", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_TipoCobrancaMultimodal},
    {TypeKind::Array, "ArrayOfstring", nullptr, nsArrays, "xs:string"},
    {TypeKind::Complex, "TipoComunicacaoRastreador2", "TipoComunicacaoRastreador", nsVazorovizi_Frota, nullptr, kE_TipoComunicacaoRastreador2},
    {TypeKind::ElementClass, "TipoComunicacaoRastreador", nullptr, nsVazorovizi_Frota, "TipoComunicacaoRastreador2"},
    {TypeKind::Complex, "CIOT2", "CIOT", nsMDFe, nullptr, kE_CIOT2},
    {TypeKind::ElementClass, "CIOT", nullptr, nsMDFe, "CIOT2"},
    {TypeKind::Complex, "Banco2", "Banco", nsVazorovizi_Pessoas, nullptr, kE_Banco2},
    {TypeKind::ElementClass, "Banco", nullptr, nsVazorovizi_Pessoas, "Banco2"},
    {TypeKind::Complex, "Proprietario2", "Proprietario", nsVazorovizi_Frota, nullptr, kE_Proprietario2},
    {TypeKind::ElementClass, "Proprietario", nullptr, nsVazorovizi_Frota, "Proprietario2"},
    {TypeKind::Array, "ArrayOfint", nullptr, nsArrays, "xs:int"},
    {TypeKind::Complex, "Regiao2", "Regiao", nsVazorovizi_Localidade, nullptr, kE_Regiao2},
    {TypeKind::Complex, "Pais2", "Pais", nsVazorovizi_Localidade, nullptr, kE_Pais2},
    {TypeKind::Complex, "SegmentoVeiculo2", "SegmentoVeiculo", nsVazorovizi_Frota, nullptr, kE_SegmentoVeiculo2},
    {TypeKind::ElementClass, "SegmentoVeiculo", nullptr, nsVazorovizi_Frota, "SegmentoVeiculo2"},
    {TypeKind::Complex, "TecnologiaRastreador2", "TecnologiaRastreador", nsVazorovizi_Frota, nullptr, kE_TecnologiaRastreador2},
    {TypeKind::ElementClass, "TecnologiaRastreador", nullptr, nsVazorovizi_Frota, "TecnologiaRastreador2"},
    {TypeKind::Complex, "PaginacaoOfMDFeUBGeyIFJ2", "PaginacaoOfMDFeUBGeyIFJ", nsVUZ_WebService, nullptr, kE_PaginacaoOfMDFeUBGeyIFJ2},
    {TypeKind::ElementClass, "PaginacaoOfMDFeUBGeyIFJ", nullptr, nsVUZ_WebService, "PaginacaoOfMDFeUBGeyIFJ2"},
    {TypeKind::Complex, "ProtocoloMDFeManual2", "ProtocoloMDFeManual", nsWebService_MDFe, nullptr, kE_ProtocoloMDFeManual2},
    {TypeKind::ElementClass, "ProtocoloMDFeManual", nullptr, nsWebService_MDFe, "ProtocoloMDFeManual2"},
    {TypeKind::Complex, "CentroResultado2", "CentroResultado", nsVazorovizi_Financeiro, nullptr, kE_CentroResultado2},
    {TypeKind::ElementClass, "CentroResultado", nullptr, nsVazorovizi_Financeiro, "CentroResultado2"},
    {TypeKind::Complex, "ValePedagio2", "ValePedagio", nsMDFe, nullptr, kE_ValePedagio2},
    {TypeKind::ElementClass, "ValePedagio", nullptr, nsMDFe, "ValePedagio2"},
    {TypeKind::Array, "StreamBody", nullptr, nsMessage, "xs:unsignedByte"},
    {TypeKind::Complex, "MDFe2", "MDFe", nsWebService_MDFe, nullptr, kE_MDFe2},
    {TypeKind::ElementClass, "MDFe", nullptr, nsWebService_MDFe, "MDFe2"},
    {TypeKind::Complex, "Empresa2", "Empresa", nsObjetosDeValor, nullptr, kE_Empresa2},
    {TypeKind::Complex, "Localidade2", "Localidade", nsObjetosDeValor, nullptr, kE_Localidade2},
    {TypeKind::ElementClass, "Localidade", nullptr, nsObjetosDeValor, "Localidade2"},
    {TypeKind::Complex, "Equipamento2", "Equipamento", nsVazorovizi_Frota, nullptr, kE_Equipamento2},
    {TypeKind::ElementClass, "Equipamento", nullptr, nsVazorovizi_Frota, "Equipamento2"},
    {TypeKind::Complex, "Marca2", "Marca", nsVazorovizi_Frota, nullptr, kE_Marca2},
    {TypeKind::ElementClass, "Marca", nullptr, nsVazorovizi_Frota, "Marca2"},
    {TypeKind::Complex, "RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2", "RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU", nsVUZ_WebService, nullptr, kE_RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2},
    {TypeKind::ElementClass, "RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU", nullptr, nsVUZ_WebService, "RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2"},
    {TypeKind::Complex, "RetornoOfStatusMDFeCgwIm_SdB2", "RetornoOfStatusMDFeCgwIm_SdB", nsVUZ_WebService, nullptr, kE_RetornoOfStatusMDFeCgwIm_SdB2},
    {TypeKind::ElementClass, "RetornoOfStatusMDFeCgwIm_SdB", nullptr, nsVUZ_WebService, "RetornoOfStatusMDFeCgwIm_SdB2"},
    {TypeKind::Complex, "RetornoOfboolean2", "RetornoOfboolean", nsVUZ_WebService, nullptr, kE_RetornoOfboolean2},
    {TypeKind::ElementClass, "RetornoOfboolean", nullptr, nsVUZ_WebService, "RetornoOfboolean2"},
    {TypeKind::Complex, "RetornoOfstring2", "RetornoOfstring", nsVUZ_WebService, nullptr, kE_RetornoOfstring2},
    {TypeKind::ElementClass, "RetornoOfstring", nullptr, nsVUZ_WebService, "RetornoOfstring2"},
    {TypeKind::Complex, "RetornoOfMDFeUBGeyIFJ2", "RetornoOfMDFeUBGeyIFJ", nsVUZ_WebService, nullptr, kE_RetornoOfMDFeUBGeyIFJ2},
    {TypeKind::ElementClass, "RetornoOfMDFeUBGeyIFJ", nullptr, nsVUZ_WebService, "RetornoOfMDFeUBGeyIFJ2"},
    {TypeKind::Complex, "RetornoOfProtocoloMDFeManualUBGeyIFJ2", "RetornoOfProtocoloMDFeManualUBGeyIFJ", nsVUZ_WebService, nullptr, kE_RetornoOfProtocoloMDFeManualUBGeyIFJ2},
    {TypeKind::ElementClass, "RetornoOfProtocoloMDFeManualUBGeyIFJ", nullptr, nsVUZ_WebService, "RetornoOfProtocoloMDFeManualUBGeyIFJ2"},
    {TypeKind::Complex, "Certificado2", "Certificado", nsVazorovizi_Pessoas, nullptr, kE_Certificado2},
    {TypeKind::ElementClass, "Certificado", nullptr, nsVazorovizi_Pessoas, "Certificado2"},
    {TypeKind::Complex, "Modelo2", "Modelo", nsVazorovizi_Frota, nullptr, kE_Modelo2},
    {TypeKind::ElementClass, "Modelo", nullptr, nsVazorovizi_Frota, "Modelo2"},
    {TypeKind::Enumeration, "TipoContaBanco", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_TipoContaBanco},
    {TypeKind::Enumeration, "TipoPagamentoCIOT", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_TipoPagamentoCIOT},
    {TypeKind::Enumeration, "Escolaridade", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_Escolaridade},
    {TypeKind::Enumeration, "TipoParentesco", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_TipoParentesco},
    {TypeKind::Enumeration, "EstadoCivil", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_EstadoCivil},
    {TypeKind::Enumeration, "TipoFavorecidoCIOT", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_TipoFavorecidoCIOT},
    {TypeKind::Enumeration, "IndicadorIE", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_IndicadorIE},
    {TypeKind::Enumeration, "TipoServicoMultimodal", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_TipoServicoMultimodal},
    {TypeKind::Enumeration, "ParametroRateioFormula", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_ParametroRateioFormula},
    {TypeKind::Enumeration, "TipoEmissaoCTeDocumentos", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_TipoEmissaoCTeDocumentos},
    {TypeKind::Enumeration, "RegimeTributario", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_RegimeTributario},
    {TypeKind::ElementClass, "Empresa", nullptr, nsObjetosDeValor, "Empresa2"},
    {TypeKind::Complex, "Pessoa2", "Pessoa", nsVazorovizi_Pessoas, nullptr, kE_Pessoa2},
    {TypeKind::ElementClass, "Pessoa", nullptr, nsVazorovizi_Pessoas, "Pessoa2"},
    {TypeKind::Complex, "Navio2", "Navio", nsVazorovizi_Carga, nullptr, kE_Navio2},
    {TypeKind::Complex, "Schedule2", "Schedule", nsVazorovizi_Carga, nullptr, kE_Schedule2},
    {TypeKind::ElementClass, "Schedule", nullptr, nsVazorovizi_Carga, "Schedule2"},
    {TypeKind::Array, "ArrayOfSchedule", nullptr, nsVazorovizi_Carga, "Schedule2"},
    {TypeKind::Complex, "Viagem2", "Viagem", nsVazorovizi_Carga, nullptr, kE_Viagem2},
    {TypeKind::Complex, "TerminalPorto2", "TerminalPorto", nsVazorovizi_Carga, nullptr, kE_TerminalPorto2},
    {TypeKind::Array, "ArrayOfAnexo", nullptr, nsVazorovizi_Carga, "Anexo2"},
    {TypeKind::Complex, "MotoristaContato2", "MotoristaContato", nsVazorovizi_Carga, nullptr, kE_MotoristaContato2},
    {TypeKind::Complex, "Anexo2", "Anexo", nsVazorovizi_Carga, nullptr, kE_Anexo2},
    {TypeKind::Array, "ArrayOfTerminalPorto", nullptr, nsVazorovizi_Carga, "TerminalPorto2"},
    {TypeKind::Complex, "MDFeAquaviario2", "MDFeAquaviario", nsWebService_MDFe, nullptr, kE_MDFeAquaviario2},
    {TypeKind::ElementClass, "MDFeAquaviario", nullptr, nsWebService_MDFe, "MDFeAquaviario2"},
    {TypeKind::Complex, "Porto2", "Porto", nsVazorovizi_Carga, nullptr, kE_Porto2},
    {TypeKind::ElementClass, "Porto", nullptr, nsVazorovizi_Carga, "Porto2"},
    {TypeKind::ElementClass, "Anexo", nullptr, nsVazorovizi_Carga, "Anexo2"},
    {TypeKind::ElementClass, "TerminalPorto", nullptr, nsVazorovizi_Carga, "TerminalPorto2"},
    {TypeKind::ElementClass, "Navio", nullptr, nsVazorovizi_Carga, "Navio2"},
    {TypeKind::ElementClass, "Viagem", nullptr, nsVazorovizi_Carga, "Viagem2"},
    {TypeKind::ElementClass, "MotoristaContato", nullptr, nsVazorovizi_Carga, "MotoristaContato2"},
    {TypeKind::Complex, "MesoRegiao2", "MesoRegiao", nsWebService, nullptr, kE_MesoRegiao2},
    {TypeKind::ElementClass, "MesoRegiao", nullptr, nsWebService, "MesoRegiao2"},
    {TypeKind::Enumeration, "OrgaoEmissorRG", nullptr, nsEnumerador, nullptr, {}, kV_OrgaoEmissorRG},
    {TypeKind::Array, "ArrayOfModeloVeicular", nullptr, nsVazorovizi_Carga, "ModeloVeicular2"},
    {TypeKind::Complex, "EnderecoDadosComplementares2", "EnderecoDadosComplementares", nsVazorovizi_Localidade, nullptr, kE_EnderecoDadosComplementares2},
    {TypeKind::ElementClass, "EnderecoDadosComplementares", nullptr, nsVazorovizi_Localidade, "EnderecoDadosComplementares2"},
    {TypeKind::Complex, "Endereco2", "Endereco", nsVazorovizi_Localidade, nullptr, kE_Endereco2},
    {TypeKind::ElementClass, "Endereco", nullptr, nsVazorovizi_Localidade, "Endereco2"},
    {TypeKind::ElementClass, "Regiao", nullptr, nsVazorovizi_Localidade, "Regiao2"},
    {TypeKind::ElementClass, "Pais", nullptr, nsVazorovizi_Localidade, "Pais2"},
    {TypeKind::Complex, "DadosBancarios2", "DadosBancarios", nsVazorovizi_Pessoas, nullptr, kE_DadosBancarios2},
    {TypeKind::ElementClass, "DadosBancarios", nullptr, nsVazorovizi_Pessoas, "DadosBancarios2"},
    {TypeKind::Array, "ArrayOfMotoristaContato", nullptr, nsVazorovizi_Carga, "MotoristaContato2"},
    {TypeKind::Complex, "Empresa3", "Empresa", nsVazorovizi_Pessoas, nullptr, kE_Empresa3},
    {TypeKind::ElementClass, "Empresa4", "Empresa", nsVazorovizi_Pessoas, "Empresa3"},
    {TypeKind::Array, "ArrayOfDadosBancarios", nullptr, nsVazorovizi_Pessoas, "DadosBancarios2"},
    {TypeKind::Complex, "Motorista2", "Motorista", nsVazorovizi_Carga, nullptr, kE_Motorista2},
    {TypeKind::ElementClass, "Motorista", nullptr, nsVazorovizi_Carga, "Motorista2"},
    {TypeKind::Array, "ArrayOfMotorista", nullptr, nsVazorovizi_Carga, "Motorista2"},
    {TypeKind::Complex, "MDFeManual2", "MDFeManual", nsWebService_MDFe, nullptr, kE_MDFeManual2},
    {TypeKind::ElementClass, "MDFeManual", nullptr, nsWebService_MDFe, "MDFeManual2"},
    {TypeKind::Complex, "Veiculo2", "Veiculo", nsVazorovizi_Frota, nullptr, kE_Veiculo2},
    {TypeKind::ElementClass, "Veiculo", nullptr, nsVazorovizi_Frota, "Veiculo2"},
    {TypeKind::Complex, "DivisaoCapacidadeModeloVeicular2", "DivisaoCapacidadeModeloVeicular", nsVazorovizi_Carga, nullptr, kE_DivisaoCapacidadeModeloVeicular2},
    {TypeKind::ElementClass, "DivisaoCapacidadeModeloVeicular", nullptr, nsVazorovizi_Carga, "DivisaoCapacidadeModeloVeicular2"},
    {TypeKind::Array, "ArrayOfDivisaoCapacidadeModeloVeicular", nullptr, nsVazorovizi_Carga, "DivisaoCapacidadeModeloVeicular2"},
    {TypeKind::Complex, "ModeloVeicular2", "ModeloVeicular", nsVazorovizi_Carga, nullptr, kE_ModeloVeicular2},
    {TypeKind::ElementClass, "ModeloVeicular", nullptr, nsVazorovizi_Carga, "ModeloVeicular2"},
    {TypeKind::Complex, "UnidadeDeMedida2", "UnidadeDeMedida", nsVazorovizi_Carga, nullptr, kE_UnidadeDeMedida2},
    {TypeKind::ElementClass, "UnidadeDeMedida", nullptr, nsVazorovizi_Carga, "UnidadeDeMedida2"},
    {TypeKind::Complex, "TipoOperacao2", "TipoOperacao", nsVazorovizi_Carga, nullptr, kE_TipoOperacao2},
    {TypeKind::ElementClass, "TipoOperacao", nullptr, nsVazorovizi_Carga, "TipoOperacao2"},
    {TypeKind::Array, "ArrayOfTipoOperacao", nullptr, nsVazorovizi_Carga, "TipoOperacao2"},
    {TypeKind::Complex, "GrupoPessoa2", "GrupoPessoa", nsVazorovizi_Pessoas, nullptr, kE_GrupoPessoa2},
    {TypeKind::ElementClass, "GrupoPessoa", nullptr, nsVazorovizi_Pessoas, "GrupoPessoa2"},
};

constexpr std::span<const TypeDecl> kTypeGroups[] = {kTypes1};

constexpr ParamDecl kP_BuscarMDFes[] = {
    {"protocoloIntegracaoCarga", "xs:int"},
    {"tipoDocumentoRetorno", "TipoDocumentoRetorno", ParamMode::In, true, fNone, nsVazorovizi_Enumeradores},
    {"inicio", "xs:int"},
    {"limite", "xs:int"},
};
constexpr ParamDecl kP_BuscarMDFesPorCarga[] = {
    {"protocoloIntegracaoCarga", "xs:int"},
    {"tipoDocumentoRetorno", "TipoDocumentoRetorno", ParamMode::In, true, fNone, nsVazorovizi_Enumeradores},
    {"inicio", "xs:int"},
    {"limite", "xs:int"},
};
constexpr ParamDecl kP_BuscarMDFesPorPeriodo[] = {
    {"dataInicial", "xs:string", ParamMode::In, true, fN, NsRef{}},
    {"dataFinal", "xs:string", ParamMode::In, true, fN, NsRef{}},
    {"tipoDocumentoRetorno", "TipoDocumentoRetorno", ParamMode::In, true, fNone, nsVazorovizi_Enumeradores},
    {"inicio", "xs:int"},
    {"limite", "xs:int"},
};
constexpr ParamDecl kP_BuscarMDFePorProtocolo[] = {
    {"protocoloMDFe", "xs:int"},
    {"tipoDocumentoRetorno", "TipoDocumentoRetorno", ParamMode::In, true, fNone, nsVazorovizi_Enumeradores},
};
constexpr ParamDecl kP_SolicitarEncerramentoMDFePorChaveCTe[] = {
    {"chaveCTe", "xs:string", ParamMode::In, true, fN, NsRef{}},
};
constexpr ParamDecl kP_EnviarArquivoXMLMDFe[] = {
    {"arquivo", "StreamBody", ParamMode::In, true, fNone, nsMessage},
};
constexpr ParamDecl kP_ConsultaStatusMDFePorChaveCTe[] = {
    {"chaveCTe", "xs:string", ParamMode::In, true, fN, NsRef{}},
};
constexpr ParamDecl kP_SolicitarEmissaoMDFe[] = {
    {"mdfeManual", "MDFeManual2", ParamMode::In, true, fN, nsWebService_MDFe},
};
constexpr ParamDecl kP_BuscarMDFesPorMDFeManual[] = {
    {"protocoloIntegracaoMDFeManual", "xs:int"},
    {"tipoDocumentoRetorno", "TipoDocumentoRetorno", ParamMode::In, true, fNone, nsVazorovizi_Enumeradores},
    {"inicio", "xs:int"},
    {"limite", "xs:int"},
};
constexpr ParamDecl kP_EnviarMDFeAquaviario[] = {
    {"mdfeAquaviario", "MDFeAquaviario2", ParamMode::In, true, fN, nsWebService_MDFe},
};
constexpr ParamDecl kP_AtualizarSituacaoMDFeAquaviario[] = {
    {"chaveMDFe", "xs:string", ParamMode::In, true, fN, NsRef{}},
    {"statusMDFe", "StatusMDFe", ParamMode::In, true, fNone, nsDominio_Enumeradores},
    {"protocolo", "xs:string", ParamMode::In, true, fN, NsRef{}},
    {"dataEvento", "xs:dateTime"},
    {"mensagemRetornoSefaz", "xs:string", ParamMode::In, true, fN, NsRef{}},
    {"motivo", "xs:string", ParamMode::In, true, fN, NsRef{}},
};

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

constexpr InterfaceDecl kInterfaces[] = {
    {"IMDFe", "{5C66A51F-2581-396D-29FE-2EF0CA825275}", NsRef{NsRole::DotNetService, nullptr}, "utf-8", true, "IMDFe/%operationName%", true, true, kOperations},
};

constexpr kv::soap::UnitDecl kUnit{"WSMDFe", kInterfaces, kTypeGroups};

} // namespace

const kv::soap::UnitDecl& WSMDFeUnit()
{
    return kUnit;
}

void RegisterWSMDFe()
{
    kv::soap::registerUnit(kUnit);
}
