// Declarations of the freight platform's ICTe service (WSCTe): the interface with its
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

constexpr NsRef nsCTe{NsRole::DataContract, "Dominio.ObjetosDeValor.CTe"};
constexpr NsRef nsDominio_Enumeradores{NsRole::DataContract, "Dominio.Enumeradores"};
constexpr NsRef nsEnumerador{NsRole::DataContract, "Dominio.ObjetosDeValor.Enumerador"};
constexpr NsRef nsObjetosDeValor{NsRole::DataContract, "Dominio.ObjetosDeValor"};
constexpr NsRef nsVUZ_WebService{NsRole::DataContract, "VUZ.WebService"};
constexpr NsRef nsVazorovizi_CTe{NsRole::DataContract, "Dominio.ObjetosDeValor.Vazorovizi.CTe"};
constexpr NsRef nsVazorovizi_Carga{NsRole::DataContract, "Dominio.ObjetosDeValor.Vazorovizi.Carga"};
constexpr NsRef nsVazorovizi_ConfiguracaoContabil{NsRole::DataContract, "Dominio.ObjetosDeValor.Vazorovizi.ConfiguracaoContabil"};
constexpr NsRef nsVazorovizi_Enumeradores{NsRole::DataContract, "Dominio.ObjetosDeValor.Vazorovizi.Enumeradores"};
constexpr NsRef nsVazorovizi_Escrituracao{NsRole::DataContract, "Dominio.ObjetosDeValor.Vazorovizi.Escrituracao"};
constexpr NsRef nsVazorovizi_Financeiro{NsRole::DataContract, "Dominio.ObjetosDeValor.Vazorovizi.Financeiro"};
constexpr NsRef nsVazorovizi_Frete{NsRole::DataContract, "Dominio.ObjetosDeValor.Vazorovizi.Frete"};
constexpr NsRef nsVazorovizi_Frota{NsRole::DataContract, "Dominio.ObjetosDeValor.Vazorovizi.Frota"};
constexpr NsRef nsVazorovizi_ICMS{NsRole::DataContract, "Dominio.ObjetosDeValor.Vazorovizi.ICMS"};
constexpr NsRef nsVazorovizi_ISS{NsRole::DataContract, "Dominio.ObjetosDeValor.Vazorovizi.ISS"};
constexpr NsRef nsVazorovizi_Localidade{NsRole::DataContract, "Dominio.ObjetosDeValor.Vazorovizi.Localidade"};
constexpr NsRef nsVazorovizi_Pessoas{NsRole::DataContract, "Dominio.ObjetosDeValor.Vazorovizi.Pessoas"};
constexpr NsRef nsWebService{NsRole::DataContract, "Dominio.ObjetosDeValor.WebService"};
constexpr NsRef nsWebService_CTe{NsRole::DataContract, "Dominio.ObjetosDeValor.WebService.CTe"};
constexpr NsRef nsWebService_Carga{NsRole::DataContract, "Dominio.ObjetosDeValor.WebService.Carga"};
constexpr NsRef nsWebService_Ocorrencia{NsRole::DataContract, "Dominio.ObjetosDeValor.WebService.Ocorrencia"};
constexpr NsRef nsMessage{NsRole::Message, nullptr};
constexpr NsRef nsArrays{NsRole::SerializationArrays, nullptr};

constexpr const char* kV_FormaAverbacaoCTE[] = {"Definitiva", "Provisoria"};
constexpr const char* kV_IntegradoraAverbacao[] = {"NaoDefinido", "ATM", "Quorum", "PortoSeguro", "ELT", "Senig"};
constexpr const char* kV_OpcaoSimNao[] = {"Nao", "Sim", "Todos"};
constexpr const char* kV_StatusAverbacaoCTe[] = {"Pendente", "Sucesso", "Cancelado", "Enviado", "AgEmissao", "AgCancelamento", "Rejeicao", "Todos"};
constexpr const char* kV_StatusCCe[] = {"EmDigitacao", "Pendente", "Enviado", "Autorizado", "Rejeicao"};
constexpr const char* kV_StatusMDFe[] = {"Todos", "EmDigitacao", "Pendente", "Enviado", "Autorizado", "EmEncerramento", "Encerrado", "EmCancelamento", "Cancelado", "Rejeicao", "EmitidoContingencia", "AguardandoCompraValePedagio", "EventoInclusaoMotoristaEnviado"};
constexpr const char* kV_TipoAmbiente[] = {"Nenhum", "Producao", "Homologacao"};
constexpr const char* kV_TipoAverbacaoCTe[] = {"Autorizacao", "Cancelamento"};
constexpr const char* kV_TipoCampoCCe[] = {"Texto", "Inteiro", "Decimal", "Selecao", "Data"};
constexpr const char* kV_TipoCTE[] = {"Todos", "Normal", "Complemento", "Anulacao", "Substituto"};
constexpr const char* kV_TipoDocumentoAnulacao[] = {"NFe", "CTe", "CTouNF"};
constexpr const char* kV_TipoDocumentoCTe[] = {"NFe", "NF", "Outros"};
constexpr const char* kV_TipoImpressao[] = {"Retrato", "Paisagem"};
constexpr const char* kV_TipoPagamento[] = {"Pago", "A_Pagar", "Outros"};
constexpr const char* kV_TipoPessoa[] = {"Fisica", "Juridica"};
constexpr const char* kV_TipoPropostaFeeder[] = {"Mercosul", "Alianca", "HSBR", "Outros"};
constexpr const char* kV_TipoProprietarioVeiculo[] = {"TACAgregado", "TACIndependente", "Outros"};
constexpr const char* kV_TipoSeguro[] = {"Remetente", "Expedidor", "Recebedor", "Destinatario", "Emitente_CTE", "Tomador_Servico"};
constexpr const char* kV_TipoServico[] = {"Normal", "SubContratacao", "Redespacho", "RedIntermediario", "ServVinculadoMultimodal", "TransporteDePessoas", "TransporteDeValores", "ExcessoDeBagagem"};
constexpr const char* kV_TipoTomador[] = {"NaoInformado", "Remetente", "Expedidor", "Recebedor", "Destinatario", "Intermediario", "Outros"};
constexpr const char* kV_UnidadeMedida2[] = {"M3", "KG", "TON", "UN", "LT", "MMBTU", "M3_ST"};
constexpr const char* kV_DirecaoViagemMultimodal[] = {"Todos", "Norte", "Sul", "Leste", "Oeste"};
constexpr const char* kV_Escolaridade[] = {"SemInstrucaoFormal", "EnsinoFundamental", "EnsinoMedio", "EnsinoSuperior", "PosGraduacao", "Mestrado", "Doutorado"};
constexpr const char* kV_EstadoCivil[] = {"Outros", "Solteiro", "Casado", "Divorciado", "Desquitado", "Viuvo"};
constexpr const char* kV_FerroviaResponsavel[] = {"FerroviaOrigem", "FerroviaDestino"};
constexpr const char* kV_IndicadorIE[] = {"ContribuinteICMS", "ContribuinteIsento", "NaoContribuinte"};
constexpr const char* kV_InformacaoManuseio[] = {"Im01", "Im02", "Im03", "Im04", "Im05", "Im06", "Im07", "Im08", "Im09", "Im10", "Im11", "Im12", "Im13", "Im14", "Im15", "Im99"};
constexpr const char* kV_ModalPropostaMultimodal[] = {"Nenhum", "PortoPorta", "PortaPorto", "PortaPorta", "PortoPorto"};
constexpr const char* kV_ModeloNotaFiscal[] = {"NFModelo01Avulsa", "Produtor"};
constexpr const char* kV_ModoCompraValePedagioTarget[] = {"CartaoTarget", "PedagioTagViaFacil", "PedagioTagVeloe", "PedagioTagMoveMais"};
constexpr const char* kV_ParametroRateioFormula[] = {"todos", "peso", "distancia", "porNotaFiscal", "ValorMercadoria", "porCTe", "porValorCTe", "MetroCubico", "porFracionadaTonelada", "porFracionadaMetroCubico", "PesoLiquido", "Volume"};
constexpr const char* kV_RegimeTributario[] = {"NaoInformado", "SimplesNacional", "LucroReal", "LucroPresumido"};
constexpr const char* kV_ResponsavelSeguro[] = {"Transportador", "Vazorovizi"};
constexpr const char* kV_SeguradoraAverbacao[] = {"NaoDefinido", "ATM", "Bradesco", "PortoSeguro", "ELT", "Senig"};
constexpr const char* kV_SituacaoAverbacaoFechamento[] = {"Todas", "EmAberto", "EmFechamento", "Finalizada"};
constexpr const char* kV_SituacaoCTeSefaz[] = {"Autorizada", "Cancelada", "Denegada", "Rejeitada", "Pendente", "Enviada", "Inutilizada", "EmDigitacao", "EmCancelamento", "EmInutilizacao", "Anulado", "AguardandoAssinatura", "AguardandoAssinaturaCancelamento", "AguardandoAssinaturaInutilizacao", "AguardandoEmissaoEmail", "AguardandoNFSe", "ContingenciaFSDA", "AnuladoGerencialmente"};
constexpr const char* kV_SituacaoDocumento[] = {"NaoLocalizado", "Aprovado", "Rejeitado", "Inconsistente"};
constexpr const char* kV_SituacaoFatura[] = {"EmAntamento", "Fechado", "Cancelado", "Liquidado", "EmFechamento", "EmCancelamento", "SemRegraAprovacao", "AguardandoAprovacao", "AprovacaoRejeitada"};
constexpr const char* kV_StatusTitulo[] = {"Todos", "EmAberto", "Atrazada", "Quitada", "Cancelado", "EmNegociacao", "Bloqueado"};
constexpr const char* kV_TipoCarroceria[] = {"NaoAplicavel", "Aberta", "FechadaBau", "Graneleira", "PortaContainer", "Utilitario", "Sider", "Todos"};
constexpr const char* kV_TipoCobrancaMultimodal[] = {"Nenhum", "BLLongoCurso", "NotaFiscalServico", "CTeRodoviario", "CTeMultimodal", "CTEAquaviario"};
constexpr const char* kV_TipoComponenteFrete[] = {"TODOS", "ICMS", "PEDAGIO", "DESCARGA", "FRETE", "ADVALOREM", "ISS", "OUTROS", "ValorKM", "ValorKMExcedente", "CLIENTE", "PISCONFIS", "INCONSISTENTE"};
constexpr const char* kV_TipoContaBanco[] = {"Nenhum", "Corrente", "Poupança", "Salario"};
constexpr const char* kV_TipoDocumentoRetorno[] = {"Nenhum", "PDF", "XML", "Todos"};
constexpr const char* kV_TipoEmbarcacao[] = {"Nenhum", "Alvarenga", "Barcaca", "BarcacaPropulsada", "Cargueiro", "CatamaraMisto", "CatamaraPassageiros", "ChataCargueira", "ChataGraneleira", "ChataMista", "ChataTanque", "Empurrador", "Estimulacao", "FerryBoat", "Flotel", "Flutuante", "CabreaGuindaste", "LanchaMista", "LanchaPassageiros", "LanchaPratico", "ManuseioDeEspias", "Pesquisa", "Rebocador", "Suprimento", "Transbordador", "CargaPesada", "Frigorifico", "Glp", "Graneleiro", "MineroPetroleiro", "MultiProposito", "NavioCisterna", "Passageiros", "Petroleiro", "PortaConteiner", "TanqueQuimico", "RoRo", "Draga", "Outros", "Balsa", "Dsv", "Swath", "Rov", "Ahts", "Ut4000", "Ut750", "Rsv", "TanqueGlp", "PatrolVessel", "TanqueGnl", "LançamentoDeLinhas", "BarcoAMotor", "BalsaMotorizada", "Mpsv", "Pesqueiro", "Psv"};
constexpr const char* kV_TipoEmissaoCTeDocumentos[] = {"NaoInformado", "EmitePorPedidoAgrupado", "EmitePorNotaFiscalAgrupada", "EmitePorNotaFiscalIndividual", "EmitePorPedidoIndividual", "EmitePorNotaFiscalAgrupadaEntrePedidos"};
constexpr const char* kV_TipoFavorecidoCIOT[] = {"Transportador", "Motorista"};
constexpr const char* kV_TipoModal[] = {"Todos", "Rodoviario", "Aereo", "Aquaviario", "Ferroviario", "Dutoviario", "Multimodal"};
constexpr const char* kV_TipoModeloVeicularCarga[] = {"SemModeloVeicular", "Todos", "Geral", "Reboque", "Tracao"};
constexpr const char* kV_TipoMotorista[] = {"Todos", "Proprio", "Terceiro"};
constexpr const char* kV_TipoOutroDocumento[] = {"Declaracao", "Dutoviario", "Outros"};
constexpr const char* kV_TipoPagamentoCIOT[] = {"SemPgto", "Cartao", "Deposito", "Transferencia"};
constexpr const char* kV_TipoParentesco[] = {"Nenhum", "Outro", "Pai", "Mae", "Filhos", "Irmao", "Avo", "Neto", "Tio", "Sobrinho", "Bisavo", "Bisneto", "Primo", "Trisavo", "Trineto", "TioAvo", "SobrinhoNeto", "Esposo"};
constexpr const char* kV_TipoPropostaMultimodal[] = {"Nenhum", "CargaFechada", "CargaFracionada", "Feeder", "VAS", "TakePayFeeder", "TAkePayCabotagem", "NoShowCabotagem", "FaturamentoContabilidade"};
constexpr const char* kV_TipoPropriedadeContainer[] = {"Nenhum", "Proprio", "Soc"};
constexpr const char* kV_TipoPropriedadeVeiculo[] = {"Proprio", "Terceiros"};
constexpr const char* kV_TipoRodado[] = {"NaoAplicavel", "Truck", "Toco", "CavaloMecanico", "VAN", "Utilitario", "Outros"};
constexpr const char* kV_TipoServicoMultimodal[] = {"Nenhum", "Normal", "Subcontratacao", "RedespachoIntermediario", "VinculadoMultimodalTerceiro", "VinculadoMultimodalProprio", "Redespacho"};
constexpr const char* kV_TipoTrafego[] = {"Proprio", "Mutuo", "Rodoferroviario", "Rodoviario"};
constexpr const char* kV_TipoVeiculo[] = {"Tracao", "Reboque"};
constexpr const char* kV_UnidadeDeMedidaCTeAereo[] = {"Quilograma", "QuilogramaBruto", "Litros", "TI", "Unidades"};
constexpr const char* kV_OrgaoEmissorRG[] = {"Nenhum", "SSP", "CNH", "MMA", "DIC", "POF", "IFP", "POM", "IPF", "SES", "MAE", "MEX", "SJS", "SJ", "SPTC", "SECC", "SEJUSP"};

constexpr ElementDecl kE_MesoRegiao2[] = {
    {"CodigoIntegracao", "xs:string", fON},
    {"Descricao", "xs:string", fON},
};
constexpr ElementDecl kE_Componente2[] = {
    {"CodigoIntegracao", "xs:string", fON},
    {"Descricao", "xs:string", fON},
    {"TipoComponenteFrete", "TipoComponenteFrete", fO},
};
constexpr ElementDecl kE_ComponenteAdicional2[] = {
    {"Componente", "Componente2", fON},
    {"DescontarValorTotalAReceber", "xs:boolean", fO},
    {"IncluirBaseCalculoICMS", "xs:boolean", fO},
    {"ValorComponente", "xs:decimal", fO},
};
constexpr ElementDecl kE_FreteValor2[] = {
    {"ComponentesAdicionais", "ArrayOfComponenteAdicional", fON, "ComponenteAdicional"},
    {"FreteFilialEmissora", "xs:decimal", fO},
    {"FreteProprio", "xs:decimal", fO},
    {"ICMS", "ICMS2", fON},
    {"ISS", "ISS2", fON},
    {"ValorAReceberSemImpostoIncluso", "xs:decimal", fO},
    {"ValorPrestacaoServico", "xs:decimal", fO},
    {"ValorTotalAReceber", "xs:decimal", fO},
};
constexpr ElementDecl kE_ICMS2[] = {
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
constexpr ElementDecl kE_ISS2[] = {
    {"Aliquota", "xs:decimal", fO},
    {"IncluirISSBaseCalculo", "xs:boolean", fO},
    {"PercentualRetencao", "xs:decimal", fO},
    {"ValorBaseCalculoISS", "xs:decimal", fO},
    {"ValorISS", "xs:decimal", fO},
    {"ValorRetencaoISS", "xs:decimal", fO},
};
constexpr ElementDecl kE_CentroResultado2[] = {
    {"Codigo", "xs:int", fO},
    {"Descricao", "xs:string", fON},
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
constexpr ElementDecl kE_Motorista2[] = {
    {"Ativo", "xs:boolean", fO},
    {"CPF", "xs:string", fON},
    {"Codigo", "xs:int", fO},
    {"Excluir", "xs:boolean", fO},
    {"Nome", "xs:string", fON},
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
constexpr ElementDecl kE_Empresa2[] = {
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
constexpr ElementDecl kE_DadosBancarios2[] = {
    {"Agencia", "xs:string", fON},
    {"Banco", "Banco2", fON},
    {"DigitoAgencia", "xs:string", fON},
    {"NumeroConta", "xs:string", fON},
    {"PortadorConta", "Pessoa2", fON},
    {"TipoContaBanco", "TipoContaBanco", fO},
};
constexpr ElementDecl kE_Banco2[] = {
    {"CodigoBanco", "xs:string", fON},
    {"NomeBanco", "xs:string", fON},
};
constexpr ElementDecl kE_Certificado2[] = {
    {"CertificadoAtivo", "xs:boolean", fO},
    {"DataFim", "xs:dateTime", fO},
    {"DataInicio", "xs:dateTime", fO},
};
constexpr ElementDecl kE_GrupoPessoa2[] = {
    {"CodigoIntegracao", "xs:string", fON},
    {"Descricao", "xs:string", fON},
    {"ModelosVeiculares", "ArrayOfModeloVeicular", fON, "ModeloVeicular"},
    {"TiposOperacaoes", "ArrayOfTipoOperacao", fON, "TipoOperacao"},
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
constexpr ElementDecl kE_EnderecoDadosComplementares2[] = {
    {"Bairro", "xs:string", fON},
    {"Complemento", "xs:string", fON},
    {"Endereco", "xs:string", fON},
    {"NumeroLote", "xs:string", fON},
};
constexpr ElementDecl kE_Pais2[] = {
    {"CodigoPais", "xs:int", fO},
    {"NomePais", "xs:string", fON},
    {"SiglaPais", "xs:string", fON},
};
constexpr ElementDecl kE_Regiao2[] = {
    {"CodigoIntegracao", "xs:string", fON},
    {"CodigoIntegracaoLocalidadePolo", "xs:string", fON},
    {"Descricao", "xs:string", fON},
    {"IBGELocalidadePolo", "xs:int", fO},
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
constexpr ElementDecl kE_Proprietario2[] = {
    {"CIOT", "xs:string", fON},
    {"FornecedorValePedagio", "Pessoa2", fON},
    {"NumeroCompraValePedagio", "xs:string", fON},
    {"ResponsavelValePedagio", "Pessoa2", fON},
    {"TipoTACVeiculo", "TipoProprietarioVeiculo", fO},
    {"TransportadorTerceiro", "Empresa2", fON},
    {"ValorValePedagio", "xs:decimal", fO},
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
constexpr ElementDecl kE_Marca2[] = {
    {"Ativo", "xs:boolean", fO},
    {"CodigoIntegracao", "xs:string", fON},
    {"Descricao", "xs:string", fON},
    {"TipoVeiculo", "TipoVeiculo", fO},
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
constexpr ElementDecl kE_SegmentoVeiculo2[] = {
    {"Codigo", "xs:int", fO},
    {"Descricao", "xs:string", fON},
};
constexpr ElementDecl kE_TecnologiaRastreador2[] = {
    {"CodigoIntegracao", "xs:string", fON},
    {"CodigoInterno", "xs:int", fO},
    {"Descricao", "xs:string", fON},
};
constexpr ElementDecl kE_TipoComunicacaoRastreador2[] = {
    {"CodigoIntegracao", "xs:string", fON},
    {"Descricao", "xs:string", fON},
};
constexpr ElementDecl kE_Container2[] = {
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
constexpr ElementDecl kE_TipoContainer2[] = {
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
constexpr ElementDecl kE_Anexo2[] = {
    {"Arquivo", "xs:string", fON},
    {"Extensao", "xs:string", fON},
    {"Nome", "xs:string", fON},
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
constexpr ElementDecl kE_MotoristaContato2[] = {
    {"CPF", "xs:string", fON},
    {"DataNascimento", "xs:string", fON},
    {"Email", "xs:string", fON},
    {"Nome", "xs:string", fON},
    {"Telefone", "xs:string", fON},
    {"TipoParentesco", "TipoParentesco", fO},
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
constexpr ElementDecl kE_UnidadeDeMedida2[] = {
    {"Codigo", "xs:int", fO},
    {"Descricao", "xs:string", fON},
    {"UnidadeMedida", "UnidadeMedida2", fO},
};
constexpr ElementDecl kE_InformacaoModal2[] = {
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
constexpr ElementDecl kE_ModalAereo2[] = {
    {"ClasseTarifa", "xs:string", fON},
    {"CodigoTarifa", "xs:string", fON},
    {"DataPrevistaEntrega", "xs:dateTime", fO},
    {"Dimensao", "xs:string", fON},
    {"Manuseios", "ArrayOfModalAereoManuseio", fON, "ModalAereoManuseio"},
    {"NumeroMinuta", "xs:long", fON},
    {"NumeroOperacionalConhecimentoAereo", "xs:long", fON},
    {"ValorTarifa", "xs:decimal", fON},
};
constexpr ElementDecl kE_ModalAereoManuseio2[] = {
    {"InformacaoManuseio", "InformacaoManuseio", fO},
};
constexpr ElementDecl kE_ModalAquaviario2[] = {
    {"Balsas", "ArrayOfModalAquaviarioBalsa", fON, "ModalAquaviarioBalsa"},
    {"Direcao", "xs:string", fON},
    {"Navio", "xs:int", fO},
    {"NumeroViagem", "xs:string", fON},
    {"ValorAdicionalAfrmm", "xs:decimal", fON},
    {"ValorPrestacaoAfrmm", "xs:decimal", fON},
};
constexpr ElementDecl kE_ModalAquaviarioBalsa2[] = {
    {"Balsa", "xs:string", fON},
};
constexpr ElementDecl kE_ModalAquaviarioContainer2[] = {
    {"Container", "xs:int", fO},
    {"Documentos", "ArrayOfModalAquaviarioContainerDocumento", fON, "ModalAquaviarioContainerDocumento"},
    {"Lacre1", "xs:string", fON},
    {"Lacre2", "xs:string", fON},
    {"Lacre3", "xs:string", fON},
    {"NumeroContainer", "xs:string", fON},
};
constexpr ElementDecl kE_ModalAquaviarioContainerDocumento2[] = {
    {"Chave", "xs:string", fON},
    {"Numero", "xs:string", fON},
    {"Serie", "xs:string", fON},
    {"TipoDocumento", "TipoDocumentoCTe", fO},
    {"UnidadeMedidaRateada", "xs:decimal", fO},
};
constexpr ElementDecl kE_ModalDutoviario2[] = {
    {"DataFimPrestacaoServico", "xs:dateTime", fON},
    {"DataInicioPrestacaoServico", "xs:dateTime", fON},
    {"ValorTarifa", "xs:decimal", fON},
};
constexpr ElementDecl kE_ModalFerroviario2[] = {
    {"ChaveCTeFerroviaOrigem", "xs:string", fON},
    {"FerroviaEmitente", "FerroviaResponsavel", fON},
    {"Ferrovias", "ArrayOfModalFerroviarioFerrovia", fON, "ModalFerroviarioFerrovia"},
    {"NumeroFluxoFerroviario", "xs:string", fON},
    {"ResponsavelFaturamento", "FerroviaResponsavel", fON},
    {"TipoTrafego", "TipoTrafego", fO},
    {"ValorFrete", "xs:decimal", fO},
};
constexpr ElementDecl kE_ModalFerroviarioFerrovia2[] = {
    {"Ferrovia", "xs:double", fO},
};
constexpr ElementDecl kE_ModalMultimodal2[] = {
    {"Containers", "ArrayOfModalMultimodalContainer", fON, "ModalMultimodalContainer"},
    {"IndicadorNegociavel", "OpcaoSimNao", fON},
    {"NumeroCOTM", "xs:string", fON},
};
constexpr ElementDecl kE_ModalMultimodalContainer2[] = {
    {"Container", "xs:int", fO},
    {"Documentos", "ArrayOfModalMultimodalContainerDocumento", fON, "ModalMultimodalContainerDocumento"},
    {"Lacre1", "xs:string", fON},
    {"Lacre2", "xs:string", fON},
    {"Lacre3", "xs:string", fON},
};
constexpr ElementDecl kE_ModalMultimodalContainerDocumento2[] = {
    {"Chave", "xs:string", fON},
    {"Numero", "xs:string", fON},
    {"Serie", "xs:string", fON},
    {"TipoDocumento", "TipoDocumentoCTe", fO},
    {"UnidadeMedidaRateada", "xs:decimal", fO},
};
constexpr ElementDecl kE_ModalRodoviario2[] = {
    {"CIOT", "xs:string", fON},
    {"DataEntrega", "xs:string", fON},
    {"Lotacao", "xs:boolean", fO},
    {"Motoristas", "ArrayOfMotorista", fON, "Motorista"},
    {"RNTRC", "xs:string", fON},
    {"Veiculos", "ArrayOfVeiculo", fON, "Veiculo"},
};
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
constexpr ElementDecl kE_CTeAnulacao2[] = {
    {"ChaveCTeAnulado", "xs:string", fON},
    {"DataAnulacao", "xs:dateTime", fO},
};
constexpr ElementDecl kE_CTeComplementar2[] = {
    {"ChaveCTeComplementado", "xs:string", fON},
};
constexpr ElementDecl kE_CTeSubstituicao2[] = {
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
constexpr ElementDecl kE_InformacaoCarga2[] = {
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
constexpr ElementDecl kE_QuantidadeCarga2[] = {
    {"Medida", "xs:string", fON},
    {"Quantidade", "xs:decimal", fO},
    {"Unidade", "UnidadeMedida2", fO},
    {"UnidadeMedida", "UnidadeMedida3", fON},
};
constexpr ElementDecl kE_UnidadeMedida3[] = {
    {"Codigo", "xs:int", fO},
    {"Descricao", "xs:string", fON},
};
constexpr ElementDecl kE_ProdutoPerigoso2[] = {
    {"ClasseRisco", "xs:string", fON},
    {"Grupo", "xs:string", fON},
    {"NomeApropriado", "xs:string", fON},
    {"NumeroONU", "xs:int", fO},
    {"PontoFulgor", "xs:string", fON},
    {"Quantidade", "xs:string", fON},
    {"QuantidadeTotal", "xs:decimal", fON},
    {"UnidadeDeMedida", "UnidadeDeMedidaCTeAereo", fON},
    {"Volumes", "xs:string", fON},
};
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
constexpr ElementDecl kE_NotaFiscal2[] = {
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
constexpr ElementDecl kE_OutroDocumento2[] = {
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
constexpr ElementDecl kE_DocumentoAnterior2[] = {
    {"ChaveAcesso", "xs:string", fON},
    {"Emitente", "Pessoa2", fON},
};
constexpr ElementDecl kE_DocumentoAnteriorPapel2[] = {
    {"DataEmissao", "xs:dateTime", fO},
    {"Emitente", "Pessoa2", fON},
    {"Numero", "xs:string", fON},
    {"Serie", "xs:string", fON},
    {"TipoDocumentoTransportaAnteriorPapel", "xs:string", fON},
};
constexpr ElementDecl kE_Duplicata2[] = {
    {"DataDuplicata", "xs:dateTime", fO},
    {"Parcela", "xs:int", fO},
    {"ValorDuplicata", "xs:decimal", fO},
};
constexpr ElementDecl kE_Observacao2[] = {
    {"Campo", "xs:string", fON},
    {"Texto", "xs:string", fON},
};
constexpr ElementDecl kE_Seguro2[] = {
    {"Apolice", "xs:string", fON},
    {"Averbacao", "xs:string", fON},
    {"CNPJSeguradora", "xs:string", fON},
    {"ResponsavelSeguro", "TipoSeguro", fO},
    {"Seguradora", "xs:string", fON},
    {"Valor", "xs:decimal", fO},
};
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
constexpr ElementDecl kE_Seguradora2[] = {
    {"ClienteSeguradora", "Pessoa2", fON},
    {"Nome", "xs:string", fON},
    {"Observacao", "xs:string", fON},
};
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
constexpr ElementDecl kE_TokenCte2[] = {
    {"Token", "xs:string", fON},
};
constexpr ElementDecl kE_Observacao3[] = {
    {"Descricao", "xs:string", fON},
    {"Identificador", "xs:string", fON},
};
constexpr ElementDecl kE_RetornoIntegracaoPagamento2[] = {
    {"MensagemRetorno", "xs:string", fON},
    {"ProcessadoSucesso", "xs:boolean", fO},
    {"ProtolocoIntegracao", "xs:int", fO},
};
constexpr ElementDecl kE_ContaContabil2[] = {
    {"CodigoIntegracao", "xs:string", fON},
};
constexpr ElementDecl kE_CentroResultado3[] = {
    {"CodigoIntegracao", "xs:string", fON},
    {"Valor", "xs:decimal", fO},
};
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
constexpr ElementDecl kE_CamposCCe2[] = {
    {"CampoCCe", "ArrayOfCampoCCe", fON, "CampoCCe"},
};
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
constexpr ElementDecl kE_CTeAnterior2[] = {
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
constexpr ElementDecl kE_CTeAnteriorNota2[] = {
    {"ChaveNFe", "xs:string", fON},
    {"CodigoProduto", "xs:string", fON},
    {"NCMPredominante", "xs:string", fON},
    {"Numero", "xs:string", fON},
    {"PINSuframa", "xs:string", fON},
    {"ReferenciaEDI", "xs:string", fON},
    {"Serie", "xs:string", fON},
};
constexpr ElementDecl kE_CTeAverbacao2[] = {
    {"Chave", "xs:string", fON},
    {"Numero", "xs:int", fO},
    {"NumeroControle", "xs:string", fON},
    {"Protocolo", "xs:int", fO},
    {"XMLAverbacaoDefinitiva", "xs:string", fON},
    {"XMLAverbacaoProvisoria", "xs:string", fON},
};
constexpr ElementDecl kE_CTeComplementar3[] = {
    {"CTe", "CTe3", fON},
    {"Ocorrencia", "Ocorrencia2", fON},
    {"ProtocoloCTeComplementado", "xs:int", fO},
};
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
constexpr ElementDecl kE_DadosCTes2[] = {
    {"ListaCte", "ArrayOfCTe", fON, "CTe"},
    {"ProtocoloDaCarga", "xs:int", fO},
};
constexpr ElementDecl kE_DadosDoMercante2[] = {
    {"ChaveCte", "xs:string", fON},
    {"NumeroCe", "xs:string", fON},
    {"NumeroManifesto", "xs:string", fON},
    {"NumeroManifestoTransbordo", "xs:string", fON},
};
constexpr ElementDecl kE_DocumentosCTe2[] = {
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
constexpr ElementDecl kE_Faturas2[] = {
    {"DataEmissaoFatura", "xs:dateTime", fON},
    {"DataEmissaoFaturaFormatado", "xs:string", fON},
    {"NumeroFaturaAgrupado", "xs:int", fO},
    {"PDFFatura", "xs:string", fON},
    {"SituacaoFatura", "SituacaoFatura", fON},
    {"ValorAgrupado", "xs:decimal", fO},
};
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
constexpr ElementDecl kE_RequestAnulacaoGerencial2[] = {
    {"ChaveCte", "xs:string", fON},
    {"Motivo", "xs:string", fON},
    {"ProtocoloCarga", "xs:int", fO},
};
constexpr ElementDecl kE_SituacaoCTe2[] = {
    {"ChaveCTe", "xs:string", fON},
    {"ProtocoloCTe", "xs:int", fO},
    {"SituacaoDocumento", "SituacaoDocumento", fO},
};
constexpr ElementDecl kE_Titulo2[] = {
    {"CTe", "CTe3", fON},
    {"DataPagamento", "xs:string", fON},
    {"DataVencimento", "xs:string", fON},
    {"StatusPagamento", "StatusTitulo", fO},
    {"ValorTitulo", "xs:decimal", fO},
};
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
constexpr ElementDecl kE_Pedido2[] = {
    {"NumeroVazorovizi", "xs:string", fON},
    {"Protocolo", "xs:int", fO},
};
constexpr ElementDecl kE_Protocolos2[] = {
    {"Destinatario", "Pessoa2", fON},
    {"ParametroIdentificacaoCliente", "xs:string", fON},
    {"RastreamentoPedido", "xs:string", fON},
    {"Remetente", "Pessoa2", fON},
    {"protocoloIntegracaoCarga", "xs:int", fO},
    {"protocoloIntegracaoPedido", "xs:int", fO},
};
constexpr ElementDecl kE_RetornoOfArrayOfDadosAverbacao_S2VakUsz2[] = {
    {"CodigoMensagem", "xs:int", fO},
    {"DataRetorno", "xs:string", fON},
    {"Mensagem", "xs:string", fON},
    {"Objeto", "ArrayOfDadosAverbacao", fON, "DadosAverbacao"},
    {"Status", "xs:boolean", fO},
};
constexpr ElementDecl kE_RetornoOfArrayOfSituacaoCTepIzbOyUQ2[] = {
    {"CodigoMensagem", "xs:int", fO},
    {"DataRetorno", "xs:string", fON},
    {"Mensagem", "xs:string", fON},
    {"Objeto", "ArrayOfSituacaoCTe", fON, "SituacaoCTe"},
    {"Status", "xs:boolean", fO},
};
constexpr ElementDecl kE_RetornoOfboolean2[] = {
    {"CodigoMensagem", "xs:int", fO},
    {"DataRetorno", "xs:string", fON},
    {"Mensagem", "xs:string", fON},
    {"Objeto", "xs:boolean", fO},
    {"Status", "xs:boolean", fO},
};
constexpr ElementDecl kE_RetornoOfCTe_S2VakUsz2[] = {
    {"CodigoMensagem", "xs:int", fO},
    {"DataRetorno", "xs:string", fON},
    {"Mensagem", "xs:string", fON},
    {"Objeto", "CTe2", fON},
    {"Status", "xs:boolean", fO},
};
constexpr ElementDecl kE_RetornoOfCTepIzbOyUQ2[] = {
    {"CodigoMensagem", "xs:int", fO},
    {"DataRetorno", "xs:string", fON},
    {"Mensagem", "xs:string", fON},
    {"Objeto", "CTe3", fON},
    {"Status", "xs:boolean", fO},
};
constexpr ElementDecl kE_RetornoOfDocumentosCTepIzbOyUQ2[] = {
    {"CodigoMensagem", "xs:int", fO},
    {"DataRetorno", "xs:string", fON},
    {"Mensagem", "xs:string", fON},
    {"Objeto", "DocumentosCTe2", fON},
    {"Status", "xs:boolean", fO},
};
constexpr ElementDecl kE_RetornoOfFaturasCTepIzbOyUQ2[] = {
    {"CodigoMensagem", "xs:int", fO},
    {"DataRetorno", "xs:string", fON},
    {"Mensagem", "xs:string", fON},
    {"Objeto", "FaturasCTe2", fON},
    {"Status", "xs:boolean", fO},
};
constexpr ElementDecl kE_RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU2[] = {
    {"CodigoMensagem", "xs:int", fO},
    {"DataRetorno", "xs:string", fON},
    {"Mensagem", "xs:string", fON},
    {"Objeto", "PaginacaoOfCTeAverbacaopIzbOyUQ2", fON},
    {"Status", "xs:boolean", fO},
};
constexpr ElementDecl kE_RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU2[] = {
    {"CodigoMensagem", "xs:int", fO},
    {"DataRetorno", "xs:string", fON},
    {"Mensagem", "xs:string", fON},
    {"Objeto", "PaginacaoOfCTeComplementarpIzbOyUQ2", fON},
    {"Status", "xs:boolean", fO},
};
constexpr ElementDecl kE_RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU2[] = {
    {"CodigoMensagem", "xs:int", fO},
    {"DataRetorno", "xs:string", fON},
    {"Mensagem", "xs:string", fON},
    {"Objeto", "PaginacaoOfCTeFaturapIzbOyUQ2", fON},
    {"Status", "xs:boolean", fO},
};
constexpr ElementDecl kE_RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2[] = {
    {"CodigoMensagem", "xs:int", fO},
    {"DataRetorno", "xs:string", fON},
    {"Mensagem", "xs:string", fON},
    {"Objeto", "PaginacaoOfCTepIzbOyUQ2", fON},
    {"Status", "xs:boolean", fO},
};
constexpr ElementDecl kE_RetornoOfPaginacaoOfint51p1vPsU2[] = {
    {"CodigoMensagem", "xs:int", fO},
    {"DataRetorno", "xs:string", fON},
    {"Mensagem", "xs:string", fON},
    {"Objeto", "PaginacaoOfint2", fON},
    {"Status", "xs:boolean", fO},
};
constexpr ElementDecl kE_RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU2[] = {
    {"CodigoMensagem", "xs:int", fO},
    {"DataRetorno", "xs:string", fON},
    {"Mensagem", "xs:string", fON},
    {"Objeto", "PaginacaoOfTitulopIzbOyUQ2", fON},
    {"Status", "xs:boolean", fO},
};
constexpr ElementDecl kE_RetornoOfstring2[] = {
    {"CodigoMensagem", "xs:int", fO},
    {"DataRetorno", "xs:string", fON},
    {"Mensagem", "xs:string", fON},
    {"Objeto", "xs:string", fON},
    {"Status", "xs:boolean", fO},
};
constexpr ElementDecl kE_PaginacaoOfCTeAverbacaopIzbOyUQ2[] = {
    {"Itens", "ArrayOfCTeAverbacao", fON, "CTeAverbacao"},
    {"NumeroTotalDeRegistro", "xs:int", fO},
};
constexpr ElementDecl kE_PaginacaoOfCTeComplementarpIzbOyUQ2[] = {
    {"Itens", "ArrayOfCTeComplementar", fON, "CTeComplementar"},
    {"NumeroTotalDeRegistro", "xs:int", fO},
};
constexpr ElementDecl kE_PaginacaoOfCTeFaturapIzbOyUQ2[] = {
    {"Itens", "ArrayOfCTeFatura", fON, "CTeFatura"},
    {"NumeroTotalDeRegistro", "xs:int", fO},
};
constexpr ElementDecl kE_PaginacaoOfCTepIzbOyUQ2[] = {
    {"Itens", "ArrayOfCTe2", fON, "CTe"},
    {"NumeroTotalDeRegistro", "xs:int", fO},
};
constexpr ElementDecl kE_PaginacaoOfint2[] = {
    {"Itens", "ArrayOfint", fON, "int"},
    {"NumeroTotalDeRegistro", "xs:int", fO},
};
constexpr ElementDecl kE_PaginacaoOfTitulopIzbOyUQ2[] = {
    {"Itens", "ArrayOfTitulo", fON, "Titulo"},
    {"NumeroTotalDeRegistro", "xs:int", fO},
};

constexpr TypeDecl kTypes1[] = {
    {TypeKind::Array, "ArrayOfstring", nullptr, nsArrays, "xs:string"},
    {TypeKind::Array, "ArrayOfint", nullptr, nsArrays, "xs:int"},
    {TypeKind::Array, "StreamBody", nullptr, nsMessage, "xs:unsignedByte"},
    {TypeKind::Complex, "MesoRegiao2", "MesoRegiao", nsWebService, nullptr, kE_MesoRegiao2},
    {TypeKind::ElementClass, "MesoRegiao", nullptr, nsWebService, "MesoRegiao2"},
    {TypeKind::Enumeration, "FormaAverbacaoCTE", nullptr, nsDominio_Enumeradores, nullptr, {}, kV_FormaAverbacaoCTE},
    {TypeKind::Enumeration, "IntegradoraAverbacao", nullptr, nsDominio_Enumeradores, nullptr, {}, kV_IntegradoraAverbacao},
    {TypeKind::Enumeration, "OpcaoSimNao", nullptr, nsDominio_Enumeradores, nullptr, {}, kV_OpcaoSimNao},
    {TypeKind::Enumeration, "StatusAverbacaoCTe", nullptr, nsDominio_Enumeradores, nullptr, {}, kV_StatusAverbacaoCTe},
    {TypeKind::Enumeration, "StatusCCe", nullptr, nsDominio_Enumeradores, nullptr, {}, kV_StatusCCe},
    {TypeKind::Enumeration, "StatusMDFe", nullptr, nsDominio_Enumeradores, nullptr, {}, kV_StatusMDFe},
    {TypeKind::Enumeration, "TipoAmbiente", nullptr, nsDominio_Enumeradores, nullptr, {}, kV_TipoAmbiente},
    {TypeKind::Enumeration, "TipoAverbacaoCTe", nullptr, nsDominio_Enumeradores, nullptr, {}, kV_TipoAverbacaoCTe},
    {TypeKind::Enumeration, "TipoCampoCCe", nullptr, nsDominio_Enumeradores, nullptr, {}, kV_TipoCampoCCe},
    {TypeKind::Enumeration, "TipoCTE", nullptr, nsDominio_Enumeradores, nullptr, {}, kV_TipoCTE},
    {TypeKind::Enumeration, "TipoDocumentoAnulacao", nullptr, nsDominio_Enumeradores, nullptr, {}, kV_TipoDocumentoAnulacao},
    {TypeKind::Enumeration, "TipoDocumentoCTe", nullptr, nsDominio_Enumeradores, nullptr, {}, kV_TipoDocumentoCTe},
    {TypeKind::Enumeration, "TipoImpressao", nullptr, nsDominio_Enumeradores, nullptr, {}, kV_TipoImpressao},
    {TypeKind::Enumeration, "TipoPagamento", nullptr, nsDominio_Enumeradores, nullptr, {}, kV_TipoPagamento},
    {TypeKind::Enumeration, "TipoPessoa", nullptr, nsDominio_Enumeradores, nullptr, {}, kV_TipoPessoa},
    {TypeKind::Enumeration, "TipoPropostaFeeder", nullptr, nsDominio_Enumeradores, nullptr, {}, kV_TipoPropostaFeeder},
    {TypeKind::Enumeration, "TipoProprietarioVeiculo", nullptr, nsDominio_Enumeradores, nullptr, {}, kV_TipoProprietarioVeiculo},
    {TypeKind::Enumeration, "TipoSeguro", nullptr, nsDominio_Enumeradores, nullptr, {}, kV_TipoSeguro},
    {TypeKind::Enumeration, "TipoServico", nullptr, nsDominio_Enumeradores, nullptr, {}, kV_TipoServico},
    {TypeKind::Enumeration, "TipoTomador", nullptr, nsDominio_Enumeradores, nullptr, {}, kV_TipoTomador},
    {TypeKind::Enumeration, "UnidadeMedida2", "UnidadeMedida", nsDominio_Enumeradores, nullptr, {}, kV_UnidadeMedida2},
    {TypeKind::Enumeration, "DirecaoViagemMultimodal", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_DirecaoViagemMultimodal},
    {TypeKind::Enumeration, "Escolaridade", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_Escolaridade},
    {TypeKind::Enumeration, "EstadoCivil", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_EstadoCivil},
    {TypeKind::Enumeration, "FerroviaResponsavel", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_FerroviaResponsavel},
    {TypeKind::Enumeration, "IndicadorIE", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_IndicadorIE},
    {TypeKind::Enumeration, "InformacaoManuseio", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_InformacaoManuseio},
    {TypeKind::Enumeration, "ModalPropostaMultimodal", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_ModalPropostaMultimodal},
    {TypeKind::Enumeration, "ModeloNotaFiscal", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_ModeloNotaFiscal},
    {TypeKind::Enumeration, "ModoCompraValePedagioTarget", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_ModoCompraValePedagioTarget},
    {TypeKind::Enumeration, "ParametroRateioFormula", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_ParametroRateioFormula},
    {TypeKind::Enumeration, "RegimeTributario", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_RegimeTributario},
    {TypeKind::Enumeration, "ResponsavelSeguro", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_ResponsavelSeguro},
    {TypeKind::Enumeration, "SeguradoraAverbacao", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_SeguradoraAverbacao},
    {TypeKind::Enumeration, "SituacaoAverbacaoFechamento", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_SituacaoAverbacaoFechamento},
    {TypeKind::Enumeration, "SituacaoCTeSefaz", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_SituacaoCTeSefaz},
    {TypeKind::Enumeration, "SituacaoDocumento", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_SituacaoDocumento},
    {TypeKind::Enumeration, "SituacaoFatura", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_SituacaoFatura},
    {TypeKind::Enumeration, "StatusTitulo", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_StatusTitulo},
    {TypeKind::Enumeration, "TipoCarroceria", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_TipoCarroceria},
    {TypeKind::Enumeration, "TipoCobrancaMultimodal", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_TipoCobrancaMultimodal},
    {TypeKind::Enumeration, "TipoComponenteFrete", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_TipoComponenteFrete},
    {TypeKind::Enumeration, "TipoContaBanco", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_TipoContaBanco},
    {TypeKind::Enumeration, "TipoDocumentoRetorno", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_TipoDocumentoRetorno},
    {TypeKind::Enumeration, "TipoEmbarcacao", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_TipoEmbarcacao},
    {TypeKind::Enumeration, "TipoEmissaoCTeDocumentos", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_TipoEmissaoCTeDocumentos},
    {TypeKind::Enumeration, "TipoFavorecidoCIOT", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_TipoFavorecidoCIOT},
    {TypeKind::Enumeration, "TipoModal", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_TipoModal},
    {TypeKind::Enumeration, "TipoModeloVeicularCarga", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_TipoModeloVeicularCarga},
    {TypeKind::Enumeration, "TipoMotorista", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_TipoMotorista},
    {TypeKind::Enumeration, "TipoOutroDocumento", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_TipoOutroDocumento},
    {TypeKind::Enumeration, "TipoPagamentoCIOT", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_TipoPagamentoCIOT},
    {TypeKind::Enumeration, "TipoParentesco", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_TipoParentesco},
    {TypeKind::Enumeration, "TipoPropostaMultimodal", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_TipoPropostaMultimodal},
    {TypeKind::Enumeration, "TipoPropriedadeContainer", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_TipoPropriedadeContainer},
    {TypeKind::Enumeration, "TipoPropriedadeVeiculo", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_TipoPropriedadeVeiculo},
    {TypeKind::Enumeration, "TipoRodado", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_TipoRodado},
    {TypeKind::Enumeration, "TipoServicoMultimodal", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_TipoServicoMultimodal},
    {TypeKind::Enumeration, "TipoTrafego", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_TipoTrafego},
    {TypeKind::Enumeration, "TipoVeiculo", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_TipoVeiculo},
    {TypeKind::Enumeration, "UnidadeDeMedidaCTeAereo", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_UnidadeDeMedidaCTeAereo},
    {TypeKind::Enumeration, "OrgaoEmissorRG", nullptr, nsEnumerador, nullptr, {}, kV_OrgaoEmissorRG},
    {TypeKind::Complex, "Componente2", "Componente", nsVazorovizi_Frete, nullptr, kE_Componente2},
    {TypeKind::ElementClass, "Componente", nullptr, nsVazorovizi_Frete, "Componente2"},
    {TypeKind::Complex, "ComponenteAdicional2", "ComponenteAdicional", nsVazorovizi_Frete, nullptr, kE_ComponenteAdicional2},
    {TypeKind::ElementClass, "ComponenteAdicional", nullptr, nsVazorovizi_Frete, "ComponenteAdicional2"},
    {TypeKind::Complex, "FreteValor2", "FreteValor", nsVazorovizi_Frete, nullptr, kE_FreteValor2},
    {TypeKind::ElementClass, "FreteValor", nullptr, nsVazorovizi_Frete, "FreteValor2"},
    {TypeKind::Array, "ArrayOfComponenteAdicional", nullptr, nsVazorovizi_Frete, "ComponenteAdicional2"},
    {TypeKind::Complex, "ICMS2", "ICMS", nsVazorovizi_ICMS, nullptr, kE_ICMS2},
    {TypeKind::ElementClass, "ICMS", nullptr, nsVazorovizi_ICMS, "ICMS2"},
    {TypeKind::Complex, "ISS2", "ISS", nsVazorovizi_ISS, nullptr, kE_ISS2},
    {TypeKind::ElementClass, "ISS", nullptr, nsVazorovizi_ISS, "ISS2"},
    {TypeKind::Complex, "CentroResultado2", "CentroResultado", nsVazorovizi_Financeiro, nullptr, kE_CentroResultado2},
    {TypeKind::ElementClass, "CentroResultado", nullptr, nsVazorovizi_Financeiro, "CentroResultado2"},
    {TypeKind::Array, "ArrayOfMotorista", nullptr, nsObjetosDeValor, "Motorista2"},
    {TypeKind::Complex, "Localidade2", "Localidade", nsObjetosDeValor, nullptr, kE_Localidade2},
    {TypeKind::ElementClass, "Localidade", nullptr, nsObjetosDeValor, "Localidade2"},
    {TypeKind::Complex, "Motorista2", "Motorista", nsObjetosDeValor, nullptr, kE_Motorista2},
    {TypeKind::ElementClass, "Motorista", nullptr, nsObjetosDeValor, "Motorista2"},
    {TypeKind::Complex, "Pessoa2", "Pessoa", nsVazorovizi_Pessoas, nullptr, kE_Pessoa2},
    {TypeKind::ElementClass, "Pessoa", nullptr, nsVazorovizi_Pessoas, "Pessoa2"},
};
constexpr TypeDecl kTypes2[] = {
    {TypeKind::Complex, "Empresa2", "Empresa", nsVazorovizi_Pessoas, nullptr, kE_Empresa2},
    {TypeKind::ElementClass, "Empresa", nullptr, nsVazorovizi_Pessoas, "Empresa2"},
    {TypeKind::Complex, "DadosBancarios2", "DadosBancarios", nsVazorovizi_Pessoas, nullptr, kE_DadosBancarios2},
    {TypeKind::ElementClass, "DadosBancarios", nullptr, nsVazorovizi_Pessoas, "DadosBancarios2"},
    {TypeKind::Complex, "Banco2", "Banco", nsVazorovizi_Pessoas, nullptr, kE_Banco2},
    {TypeKind::ElementClass, "Banco", nullptr, nsVazorovizi_Pessoas, "Banco2"},
    {TypeKind::Complex, "Certificado2", "Certificado", nsVazorovizi_Pessoas, nullptr, kE_Certificado2},
    {TypeKind::ElementClass, "Certificado", nullptr, nsVazorovizi_Pessoas, "Certificado2"},
    {TypeKind::Complex, "GrupoPessoa2", "GrupoPessoa", nsVazorovizi_Pessoas, nullptr, kE_GrupoPessoa2},
    {TypeKind::ElementClass, "GrupoPessoa", nullptr, nsVazorovizi_Pessoas, "GrupoPessoa2"},
    {TypeKind::Array, "ArrayOfDadosBancarios", nullptr, nsVazorovizi_Pessoas, "DadosBancarios2"},
    {TypeKind::Complex, "Endereco2", "Endereco", nsVazorovizi_Localidade, nullptr, kE_Endereco2},
    {TypeKind::ElementClass, "Endereco", nullptr, nsVazorovizi_Localidade, "Endereco2"},
    {TypeKind::Complex, "EnderecoDadosComplementares2", "EnderecoDadosComplementares", nsVazorovizi_Localidade, nullptr, kE_EnderecoDadosComplementares2},
    {TypeKind::ElementClass, "EnderecoDadosComplementares", nullptr, nsVazorovizi_Localidade, "EnderecoDadosComplementares2"},
    {TypeKind::Complex, "Pais2", "Pais", nsVazorovizi_Localidade, nullptr, kE_Pais2},
    {TypeKind::ElementClass, "Pais", nullptr, nsVazorovizi_Localidade, "Pais2"},
    {TypeKind::Complex, "Regiao2", "Regiao", nsVazorovizi_Localidade, nullptr, kE_Regiao2},
    {TypeKind::ElementClass, "Regiao", nullptr, nsVazorovizi_Localidade, "Regiao2"},
    {TypeKind::Complex, "Veiculo2", "Veiculo", nsVazorovizi_Frota, nullptr, kE_Veiculo2},
    {TypeKind::ElementClass, "Veiculo", nullptr, nsVazorovizi_Frota, "Veiculo2"},
    {TypeKind::Complex, "Proprietario2", "Proprietario", nsVazorovizi_Frota, nullptr, kE_Proprietario2},
    {TypeKind::ElementClass, "Proprietario", nullptr, nsVazorovizi_Frota, "Proprietario2"},
    {TypeKind::Complex, "Modelo2", "Modelo", nsVazorovizi_Frota, nullptr, kE_Modelo2},
    {TypeKind::ElementClass, "Modelo", nullptr, nsVazorovizi_Frota, "Modelo2"},
    {TypeKind::Complex, "Marca2", "Marca", nsVazorovizi_Frota, nullptr, kE_Marca2},
    {TypeKind::ElementClass, "Marca", nullptr, nsVazorovizi_Frota, "Marca2"},
    {TypeKind::Complex, "Equipamento2", "Equipamento", nsVazorovizi_Frota, nullptr, kE_Equipamento2},
    {TypeKind::ElementClass, "Equipamento", nullptr, nsVazorovizi_Frota, "Equipamento2"},
    {TypeKind::Complex, "SegmentoVeiculo2", "SegmentoVeiculo", nsVazorovizi_Frota, nullptr, kE_SegmentoVeiculo2},
    {TypeKind::ElementClass, "SegmentoVeiculo", nullptr, nsVazorovizi_Frota, "SegmentoVeiculo2"},
    {TypeKind::Complex, "TecnologiaRastreador2", "TecnologiaRastreador", nsVazorovizi_Frota, nullptr, kE_TecnologiaRastreador2},
    {TypeKind::ElementClass, "TecnologiaRastreador", nullptr, nsVazorovizi_Frota, "TecnologiaRastreador2"},
    {TypeKind::Complex, "TipoComunicacaoRastreador2", "TipoComunicacaoRastreador", nsVazorovizi_Frota, nullptr, kE_TipoComunicacaoRastreador2},
    {TypeKind::ElementClass, "TipoComunicacaoRastreador", nullptr, nsVazorovizi_Frota, "TipoComunicacaoRastreador2"},
    {TypeKind::Array, "ArrayOfEquipamento", nullptr, nsVazorovizi_Frota, "Equipamento2"},
    {TypeKind::Array, "ArrayOfVeiculo", nullptr, nsVazorovizi_Frota, "Veiculo2"},
    {TypeKind::Complex, "Container2", "Container", nsVazorovizi_Carga, nullptr, kE_Container2},
    {TypeKind::ElementClass, "Container", nullptr, nsVazorovizi_Carga, "Container2"},
    {TypeKind::Complex, "Navio2", "Navio", nsVazorovizi_Carga, nullptr, kE_Navio2},
    {TypeKind::ElementClass, "Navio", nullptr, nsVazorovizi_Carga, "Navio2"},
    {TypeKind::Complex, "Porto2", "Porto", nsVazorovizi_Carga, nullptr, kE_Porto2},
    {TypeKind::ElementClass, "Porto", nullptr, nsVazorovizi_Carga, "Porto2"},
    {TypeKind::Complex, "Schedule2", "Schedule", nsVazorovizi_Carga, nullptr, kE_Schedule2},
    {TypeKind::ElementClass, "Schedule", nullptr, nsVazorovizi_Carga, "Schedule2"},
    {TypeKind::Complex, "TerminalPorto2", "TerminalPorto", nsVazorovizi_Carga, nullptr, kE_TerminalPorto2},
    {TypeKind::ElementClass, "TerminalPorto", nullptr, nsVazorovizi_Carga, "TerminalPorto2"},
    {TypeKind::Complex, "TipoContainer2", "TipoContainer", nsVazorovizi_Carga, nullptr, kE_TipoContainer2},
    {TypeKind::ElementClass, "TipoContainer", nullptr, nsVazorovizi_Carga, "TipoContainer2"},
    {TypeKind::Complex, "Viagem2", "Viagem", nsVazorovizi_Carga, nullptr, kE_Viagem2},
    {TypeKind::ElementClass, "Viagem", nullptr, nsVazorovizi_Carga, "Viagem2"},
    {TypeKind::Array, "ArrayOfContainer", nullptr, nsVazorovizi_Carga, "Container2"},
    {TypeKind::Array, "ArrayOfSchedule", nullptr, nsVazorovizi_Carga, "Schedule2"},
    {TypeKind::Complex, "Anexo2", "Anexo", nsVazorovizi_Carga, nullptr, kE_Anexo2},
    {TypeKind::ElementClass, "Anexo", nullptr, nsVazorovizi_Carga, "Anexo2"},
    {TypeKind::Complex, "DivisaoCapacidadeModeloVeicular2", "DivisaoCapacidadeModeloVeicular", nsVazorovizi_Carga, nullptr, kE_DivisaoCapacidadeModeloVeicular2},
    {TypeKind::ElementClass, "DivisaoCapacidadeModeloVeicular", nullptr, nsVazorovizi_Carga, "DivisaoCapacidadeModeloVeicular2"},
    {TypeKind::Complex, "ModeloVeicular2", "ModeloVeicular", nsVazorovizi_Carga, nullptr, kE_ModeloVeicular2},
    {TypeKind::ElementClass, "ModeloVeicular", nullptr, nsVazorovizi_Carga, "ModeloVeicular2"},
    {TypeKind::Complex, "Motorista3", "Motorista", nsVazorovizi_Carga, nullptr, kE_Motorista3},
    {TypeKind::ElementClass, "Motorista4", "Motorista", nsVazorovizi_Carga, "Motorista3"},
    {TypeKind::Complex, "MotoristaContato2", "MotoristaContato", nsVazorovizi_Carga, nullptr, kE_MotoristaContato2},
    {TypeKind::ElementClass, "MotoristaContato", nullptr, nsVazorovizi_Carga, "MotoristaContato2"},
    {TypeKind::Complex, "TipoOperacao2", "TipoOperacao", nsVazorovizi_Carga, nullptr, kE_TipoOperacao2},
    {TypeKind::ElementClass, "TipoOperacao", nullptr, nsVazorovizi_Carga, "TipoOperacao2"},
    {TypeKind::Complex, "UnidadeDeMedida2", "UnidadeDeMedida", nsVazorovizi_Carga, nullptr, kE_UnidadeDeMedida2},
    {TypeKind::ElementClass, "UnidadeDeMedida", nullptr, nsVazorovizi_Carga, "UnidadeDeMedida2"},
    {TypeKind::Array, "ArrayOfAnexo", nullptr, nsVazorovizi_Carga, "Anexo2"},
    {TypeKind::Array, "ArrayOfDivisaoCapacidadeModeloVeicular", nullptr, nsVazorovizi_Carga, "DivisaoCapacidadeModeloVeicular2"},
    {TypeKind::Array, "ArrayOfModeloVeicular", nullptr, nsVazorovizi_Carga, "ModeloVeicular2"},
    {TypeKind::Array, "ArrayOfMotorista2", "ArrayOfMotorista", nsVazorovizi_Carga, "Motorista3"},
    {TypeKind::Array, "ArrayOfMotoristaContato", nullptr, nsVazorovizi_Carga, "MotoristaContato2"},
    {TypeKind::Array, "ArrayOfTipoOperacao", nullptr, nsVazorovizi_Carga, "TipoOperacao2"},
    {TypeKind::Complex, "InformacaoModal2", "InformacaoModal", nsVazorovizi_CTe, nullptr, kE_InformacaoModal2},
    {TypeKind::ElementClass, "InformacaoModal", nullptr, nsVazorovizi_CTe, "InformacaoModal2"},
    {TypeKind::Complex, "ModalAereo2", "ModalAereo", nsVazorovizi_CTe, nullptr, kE_ModalAereo2},
    {TypeKind::ElementClass, "ModalAereo", nullptr, nsVazorovizi_CTe, "ModalAereo2"},
    {TypeKind::Complex, "ModalAereoManuseio2", "ModalAereoManuseio", nsVazorovizi_CTe, nullptr, kE_ModalAereoManuseio2},
    {TypeKind::ElementClass, "ModalAereoManuseio", nullptr, nsVazorovizi_CTe, "ModalAereoManuseio2"},
    {TypeKind::Complex, "ModalAquaviario2", "ModalAquaviario", nsVazorovizi_CTe, nullptr, kE_ModalAquaviario2},
    {TypeKind::ElementClass, "ModalAquaviario", nullptr, nsVazorovizi_CTe, "ModalAquaviario2"},
    {TypeKind::Complex, "ModalAquaviarioBalsa2", "ModalAquaviarioBalsa", nsVazorovizi_CTe, nullptr, kE_ModalAquaviarioBalsa2},
    {TypeKind::ElementClass, "ModalAquaviarioBalsa", nullptr, nsVazorovizi_CTe, "ModalAquaviarioBalsa2"},
    {TypeKind::Complex, "ModalAquaviarioContainer2", "ModalAquaviarioContainer", nsVazorovizi_CTe, nullptr, kE_ModalAquaviarioContainer2},
    {TypeKind::ElementClass, "ModalAquaviarioContainer", nullptr, nsVazorovizi_CTe, "ModalAquaviarioContainer2"},
    {TypeKind::Complex, "ModalAquaviarioContainerDocumento2", "ModalAquaviarioContainerDocumento", nsVazorovizi_CTe, nullptr, kE_ModalAquaviarioContainerDocumento2},
    {TypeKind::ElementClass, "ModalAquaviarioContainerDocumento", nullptr, nsVazorovizi_CTe, "ModalAquaviarioContainerDocumento2"},
};
constexpr TypeDecl kTypes3[] = {
    {TypeKind::Complex, "ModalDutoviario2", "ModalDutoviario", nsVazorovizi_CTe, nullptr, kE_ModalDutoviario2},
    {TypeKind::ElementClass, "ModalDutoviario", nullptr, nsVazorovizi_CTe, "ModalDutoviario2"},
    {TypeKind::Complex, "ModalFerroviario2", "ModalFerroviario", nsVazorovizi_CTe, nullptr, kE_ModalFerroviario2},
    {TypeKind::ElementClass, "ModalFerroviario", nullptr, nsVazorovizi_CTe, "ModalFerroviario2"},
    {TypeKind::Complex, "ModalFerroviarioFerrovia2", "ModalFerroviarioFerrovia", nsVazorovizi_CTe, nullptr, kE_ModalFerroviarioFerrovia2},
    {TypeKind::ElementClass, "ModalFerroviarioFerrovia", nullptr, nsVazorovizi_CTe, "ModalFerroviarioFerrovia2"},
    {TypeKind::Complex, "ModalMultimodal2", "ModalMultimodal", nsVazorovizi_CTe, nullptr, kE_ModalMultimodal2},
    {TypeKind::ElementClass, "ModalMultimodal", nullptr, nsVazorovizi_CTe, "ModalMultimodal2"},
    {TypeKind::Complex, "ModalMultimodalContainer2", "ModalMultimodalContainer", nsVazorovizi_CTe, nullptr, kE_ModalMultimodalContainer2},
    {TypeKind::ElementClass, "ModalMultimodalContainer", nullptr, nsVazorovizi_CTe, "ModalMultimodalContainer2"},
    {TypeKind::Complex, "ModalMultimodalContainerDocumento2", "ModalMultimodalContainerDocumento", nsVazorovizi_CTe, nullptr, kE_ModalMultimodalContainerDocumento2},
    {TypeKind::ElementClass, "ModalMultimodalContainerDocumento", nullptr, nsVazorovizi_CTe, "ModalMultimodalContainerDocumento2"},
    {TypeKind::Complex, "ModalRodoviario2", "ModalRodoviario", nsVazorovizi_CTe, nullptr, kE_ModalRodoviario2},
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
    {TypeKind::Complex, "CTeAnulacao2", "CTeAnulacao", nsVazorovizi_CTe, nullptr, kE_CTeAnulacao2},
    {TypeKind::ElementClass, "CTeAnulacao", nullptr, nsVazorovizi_CTe, "CTeAnulacao2"},
    {TypeKind::Complex, "CTeComplementar2", "CTeComplementar", nsVazorovizi_CTe, nullptr, kE_CTeComplementar2},
    {TypeKind::ElementClass, "CTeComplementar", nullptr, nsVazorovizi_CTe, "CTeComplementar2"},
    {TypeKind::Complex, "CTeSubstituicao2", "CTeSubstituicao", nsVazorovizi_CTe, nullptr, kE_CTeSubstituicao2},
    {TypeKind::ElementClass, "CTeSubstituicao", nullptr, nsVazorovizi_CTe, "CTeSubstituicao2"},
    {TypeKind::Complex, "InformacaoCarga2", "InformacaoCarga", nsVazorovizi_CTe, nullptr, kE_InformacaoCarga2},
    {TypeKind::ElementClass, "InformacaoCarga", nullptr, nsVazorovizi_CTe, "InformacaoCarga2"},
    {TypeKind::Complex, "QuantidadeCarga2", "QuantidadeCarga", nsVazorovizi_CTe, nullptr, kE_QuantidadeCarga2},
    {TypeKind::ElementClass, "QuantidadeCarga", nullptr, nsVazorovizi_CTe, "QuantidadeCarga2"},
    {TypeKind::Complex, "UnidadeMedida3", "UnidadeMedida", nsVazorovizi_CTe, nullptr, kE_UnidadeMedida3},
    {TypeKind::ElementClass, "UnidadeMedida", nullptr, nsVazorovizi_CTe, "UnidadeMedida3"},
    {TypeKind::Complex, "ProdutoPerigoso2", "ProdutoPerigoso", nsVazorovizi_CTe, nullptr, kE_ProdutoPerigoso2},
    {TypeKind::ElementClass, "ProdutoPerigoso", nullptr, nsVazorovizi_CTe, "ProdutoPerigoso2"},
    {TypeKind::Complex, "NFe2", "NFe", nsVazorovizi_CTe, nullptr, kE_NFe2},
    {TypeKind::ElementClass, "NFe", nullptr, nsVazorovizi_CTe, "NFe2"},
    {TypeKind::Complex, "NotaFiscal2", "NotaFiscal", nsVazorovizi_CTe, nullptr, kE_NotaFiscal2},
    {TypeKind::ElementClass, "NotaFiscal", nullptr, nsVazorovizi_CTe, "NotaFiscal2"},
    {TypeKind::Complex, "OutroDocumento2", "OutroDocumento", nsVazorovizi_CTe, nullptr, kE_OutroDocumento2},
    {TypeKind::ElementClass, "OutroDocumento", nullptr, nsVazorovizi_CTe, "OutroDocumento2"},
    {TypeKind::Complex, "DocumentoAnterior2", "DocumentoAnterior", nsVazorovizi_CTe, nullptr, kE_DocumentoAnterior2},
    {TypeKind::ElementClass, "DocumentoAnterior", nullptr, nsVazorovizi_CTe, "DocumentoAnterior2"},
    {TypeKind::Complex, "DocumentoAnteriorPapel2", "DocumentoAnteriorPapel", nsVazorovizi_CTe, nullptr, kE_DocumentoAnteriorPapel2},
    {TypeKind::ElementClass, "DocumentoAnteriorPapel", nullptr, nsVazorovizi_CTe, "DocumentoAnteriorPapel2"},
    {TypeKind::Complex, "Duplicata2", "Duplicata", nsVazorovizi_CTe, nullptr, kE_Duplicata2},
    {TypeKind::ElementClass, "Duplicata", nullptr, nsVazorovizi_CTe, "Duplicata2"},
    {TypeKind::Complex, "Observacao2", "Observacao", nsVazorovizi_CTe, nullptr, kE_Observacao2},
    {TypeKind::ElementClass, "Observacao", nullptr, nsVazorovizi_CTe, "Observacao2"},
    {TypeKind::Complex, "Seguro2", "Seguro", nsVazorovizi_CTe, nullptr, kE_Seguro2},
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
    {TypeKind::Complex, "Observacao3", "Observacao", nsCTe, nullptr, kE_Observacao3},
    {TypeKind::ElementClass, "Observacao4", "Observacao", nsCTe, "Observacao3"},
    {TypeKind::Array, "ArrayOfObservacao2", "ArrayOfObservacao", nsCTe, "Observacao3"},
    {TypeKind::Complex, "RetornoIntegracaoPagamento2", "RetornoIntegracaoPagamento", nsVazorovizi_Escrituracao, nullptr, kE_RetornoIntegracaoPagamento2},
    {TypeKind::ElementClass, "RetornoIntegracaoPagamento", nullptr, nsVazorovizi_Escrituracao, "RetornoIntegracaoPagamento2"},
    {TypeKind::Complex, "ContaContabil2", "ContaContabil", nsVazorovizi_ConfiguracaoContabil, nullptr, kE_ContaContabil2},
    {TypeKind::ElementClass, "ContaContabil", nullptr, nsVazorovizi_ConfiguracaoContabil, "ContaContabil2"},
    {TypeKind::Complex, "CentroResultado3", "CentroResultado", nsVazorovizi_ConfiguracaoContabil, nullptr, kE_CentroResultado3},
    {TypeKind::ElementClass, "CentroResultado4", "CentroResultado", nsVazorovizi_ConfiguracaoContabil, "CentroResultado3"},
    {TypeKind::Array, "ArrayOfContaContabil", nullptr, nsVazorovizi_ConfiguracaoContabil, "ContaContabil2"},
    {TypeKind::Array, "ArrayOfCampoCCe", nullptr, nsWebService_CTe, "CampoCCe2"},
    {TypeKind::Array, "ArrayOfCTe2", "ArrayOfCTe", nsWebService_CTe, "CTe3"},
    {TypeKind::Array, "ArrayOfCTeAnterior", nullptr, nsWebService_CTe, "CTeAnterior2"},
    {TypeKind::Array, "ArrayOfCTeAnteriorNota", nullptr, nsWebService_CTe, "CTeAnteriorNota2"},
    {TypeKind::Array, "ArrayOfCTeAverbacao", nullptr, nsWebService_CTe, "CTeAverbacao2"},
};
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
    {TypeKind::Complex, "CTeAnterior2", "CTeAnterior", nsWebService_CTe, nullptr, kE_CTeAnterior2},
    {TypeKind::ElementClass, "CTeAnterior", nullptr, nsWebService_CTe, "CTeAnterior2"},
    {TypeKind::Complex, "CTeAnteriorNota2", "CTeAnteriorNota", nsWebService_CTe, nullptr, kE_CTeAnteriorNota2},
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
    {TypeKind::Complex, "DocumentosCTe2", "DocumentosCTe", nsWebService_CTe, nullptr, kE_DocumentosCTe2},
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
    {TypeKind::Complex, "Protocolos2", "Protocolos", nsWebService_Carga, nullptr, kE_Protocolos2},
    {TypeKind::ElementClass, "Protocolos", nullptr, nsWebService_Carga, "Protocolos2"},
    {TypeKind::Complex, "RetornoOfArrayOfDadosAverbacao_S2VakUsz2", "RetornoOfArrayOfDadosAverbacao_S2VakUsz", nsVUZ_WebService, nullptr, kE_RetornoOfArrayOfDadosAverbacao_S2VakUsz2},
    {TypeKind::ElementClass, "RetornoOfArrayOfDadosAverbacao_S2VakUsz", nullptr, nsVUZ_WebService, "RetornoOfArrayOfDadosAverbacao_S2VakUsz2"},
    {TypeKind::Complex, "RetornoOfArrayOfSituacaoCTepIzbOyUQ2", "RetornoOfArrayOfSituacaoCTepIzbOyUQ", nsVUZ_WebService, nullptr, kE_RetornoOfArrayOfSituacaoCTepIzbOyUQ2},
    {TypeKind::ElementClass, "RetornoOfArrayOfSituacaoCTepIzbOyUQ", nullptr, nsVUZ_WebService, "RetornoOfArrayOfSituacaoCTepIzbOyUQ2"},
    {TypeKind::Complex, "RetornoOfboolean2", "RetornoOfboolean", nsVUZ_WebService, nullptr, kE_RetornoOfboolean2},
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
    {TypeKind::Complex, "RetornoOfPaginacaoOfint51p1vPsU2", "RetornoOfPaginacaoOfint51p1vPsU", nsVUZ_WebService, nullptr, kE_RetornoOfPaginacaoOfint51p1vPsU2},
    {TypeKind::ElementClass, "RetornoOfPaginacaoOfint51p1vPsU", nullptr, nsVUZ_WebService, "RetornoOfPaginacaoOfint51p1vPsU2"},
    {TypeKind::Complex, "RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU2", "RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU", nsVUZ_WebService, nullptr, kE_RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU2},
    {TypeKind::ElementClass, "RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU", nullptr, nsVUZ_WebService, "RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU2"},
    {TypeKind::Complex, "RetornoOfstring2", "RetornoOfstring", nsVUZ_WebService, nullptr, kE_RetornoOfstring2},
    {TypeKind::ElementClass, "RetornoOfstring", nullptr, nsVUZ_WebService, "RetornoOfstring2"},
    {TypeKind::Complex, "PaginacaoOfCTeAverbacaopIzbOyUQ2", "PaginacaoOfCTeAverbacaopIzbOyUQ", nsVUZ_WebService, nullptr, kE_PaginacaoOfCTeAverbacaopIzbOyUQ2},
    {TypeKind::ElementClass, "PaginacaoOfCTeAverbacaopIzbOyUQ", nullptr, nsVUZ_WebService, "PaginacaoOfCTeAverbacaopIzbOyUQ2"},
    {TypeKind::Complex, "PaginacaoOfCTeComplementarpIzbOyUQ2", "PaginacaoOfCTeComplementarpIzbOyUQ", nsVUZ_WebService, nullptr, kE_PaginacaoOfCTeComplementarpIzbOyUQ2},
    {TypeKind::ElementClass, "PaginacaoOfCTeComplementarpIzbOyUQ", nullptr, nsVUZ_WebService, "PaginacaoOfCTeComplementarpIzbOyUQ2"},
    {TypeKind::Complex, "PaginacaoOfCTeFaturapIzbOyUQ2", "PaginacaoOfCTeFaturapIzbOyUQ", nsVUZ_WebService, nullptr, kE_PaginacaoOfCTeFaturapIzbOyUQ2},
    {TypeKind::ElementClass, "PaginacaoOfCTeFaturapIzbOyUQ", nullptr, nsVUZ_WebService, "PaginacaoOfCTeFaturapIzbOyUQ2"},
    {TypeKind::Complex, "PaginacaoOfCTepIzbOyUQ2", "PaginacaoOfCTepIzbOyUQ", nsVUZ_WebService, nullptr, kE_PaginacaoOfCTepIzbOyUQ2},
    {TypeKind::ElementClass, "PaginacaoOfCTepIzbOyUQ", nullptr, nsVUZ_WebService, "PaginacaoOfCTepIzbOyUQ2"},
    {TypeKind::Complex, "PaginacaoOfint2", "PaginacaoOfint", nsVUZ_WebService, nullptr, kE_PaginacaoOfint2},
    {TypeKind::ElementClass, "PaginacaoOfint", nullptr, nsVUZ_WebService, "PaginacaoOfint2"},
    {TypeKind::Complex, "PaginacaoOfTitulopIzbOyUQ2", "PaginacaoOfTitulopIzbOyUQ", nsVUZ_WebService, nullptr, kE_PaginacaoOfTitulopIzbOyUQ2},
    {TypeKind::ElementClass, "PaginacaoOfTitulopIzbOyUQ", nullptr, nsVUZ_WebService, "PaginacaoOfTitulopIzbOyUQ2"},
};

constexpr std::span<const TypeDecl> kTypeGroups[] = {kTypes1, kTypes2, kTypes3, kTypes4};

constexpr ParamDecl kP_BuscarAverbacaoCTes[] = {
    {"protocolo", "Protocolos2", ParamMode::In, true, fN, nsWebService_Carga},
    {"tipoDocumentoRetorno", "TipoDocumentoRetorno", ParamMode::In, true, fNone, nsVazorovizi_Enumeradores},
    {"inicio", "xs:int"},
    {"limite", "xs:int"},
};
constexpr ParamDecl kP_BuscarCTes[] = {
    {"protocolo", "Protocolos2", ParamMode::In, true, fN, nsWebService_Carga},
    {"tipoDocumentoRetorno", "TipoDocumentoRetorno", ParamMode::In, true, fNone, nsVazorovizi_Enumeradores},
    {"inicio", "xs:int"},
    {"limite", "xs:int"},
};
constexpr ParamDecl kP_BuscarCTesTk[] = {
    {"protocolo", "Protocolos2", ParamMode::In, true, fN, nsWebService_Carga},
    {"tipoDocumentoRetorno", "TipoDocumentoRetorno", ParamMode::In, true, fNone, nsVazorovizi_Enumeradores},
    {"token", "xs:string", ParamMode::In, true, fN, NsRef{}},
    {"inicio", "xs:int"},
    {"limite", "xs:int"},
};
constexpr ParamDecl kP_BuscarCTesPorCarga[] = {
    {"protocoloIntegracaoCarga", "xs:int"},
    {"tipoDocumentoRetorno", "TipoDocumentoRetorno", ParamMode::In, true, fNone, nsVazorovizi_Enumeradores},
    {"inicio", "xs:int"},
    {"limite", "xs:int"},
};
constexpr ParamDecl kP_BuscarCTesPorOcorrencia[] = {
    {"protocoloIntegracaoOcorrencia", "xs:int"},
    {"tipoDocumentoRetorno", "TipoDocumentoRetorno", ParamMode::In, true, fNone, nsVazorovizi_Enumeradores},
    {"inicio", "xs:int"},
    {"limite", "xs:int"},
};
constexpr ParamDecl kP_BuscarCTesPorBoleto[] = {
    {"nossoNumeroBoleto", "xs:string", ParamMode::In, true, fN, NsRef{}},
    {"numeroBanco", "xs:string", ParamMode::In, true, fN, NsRef{}},
    {"tipoDocumentoRetorno", "TipoDocumentoRetorno", ParamMode::In, true, fNone, nsVazorovizi_Enumeradores},
    {"inicio", "xs:int"},
    {"limite", "xs:int"},
};
constexpr ParamDecl kP_BuscarCTesPorPeriodo[] = {
    {"dataInicial", "xs:string", ParamMode::In, true, fN, NsRef{}},
    {"dataFinal", "xs:string", ParamMode::In, true, fN, NsRef{}},
    {"tipoDocumentoRetorno", "TipoDocumentoRetorno", ParamMode::In, true, fNone, nsVazorovizi_Enumeradores},
    {"inicio", "xs:int"},
    {"limite", "xs:int"},
    {"codigoTipoOperacao", "xs:string", ParamMode::In, true, fN, NsRef{}},
    {"situacao", "xs:string", ParamMode::In, true, fN, NsRef{}},
};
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
constexpr ParamDecl kP_BuscarCTesComplementaresAguardandoIntegracao[] = {
    {"tipoDocumentoRetorno", "TipoDocumentoRetorno", ParamMode::In, true, fNone, nsVazorovizi_Enumeradores},
    {"codificarUTF8", "xs:string", ParamMode::In, true, fN, NsRef{}},
    {"inicio", "xs:int"},
    {"limite", "xs:int"},
};
constexpr ParamDecl kP_ConfirmarIntegracaoCTeComplementar[] = {
    {"protocoloCTe", "xs:int"},
};
constexpr ParamDecl kP_GerarCCe[] = {
    {"camposCCe", "CamposCCe2", ParamMode::In, true, fN, nsWebService_CTe},
    {"protocoloCTe", "xs:int"},
};
constexpr ParamDecl kP_EnviarCCe[] = {
    {"cce", "CCe2", ParamMode::In, true, fN, nsWebService_CTe},
};
constexpr ParamDecl kP_ConfirmarRecebimentoCancelamentoCTeComplementar[] = {
    {"protocoloCTe", "xs:int"},
};
constexpr ParamDecl kP_BuscarCTePorProtocolo[] = {
    {"protocoloCTe", "xs:int"},
    {"tipoDocumentoRetorno", "TipoDocumentoRetorno", ParamMode::In, true, fNone, nsVazorovizi_Enumeradores},
};
constexpr ParamDecl kP_InformarPrevisaoPagamentoCTe[] = {
    {"protocoloCTe", "xs:int"},
    {"dataPrevisaoPagamento", "xs:string", ParamMode::In, true, fN, NsRef{}},
    {"observacao", "xs:string", ParamMode::In, true, fN, NsRef{}},
};
constexpr ParamDecl kP_ConfirmarPagamentoCTe[] = {
    {"protocoloCTe", "xs:int"},
    {"dataPagamento", "xs:string", ParamMode::In, true, fN, NsRef{}},
    {"observacao", "xs:string", ParamMode::In, true, fN, NsRef{}},
};
constexpr ParamDecl kP_BuscarProtocoloCTesCanceladosAguardandoConfirmacaoConsulta[] = {
    {"inicio", "xs:int"},
    {"limite", "xs:int"},
};
constexpr ParamDecl kP_BuscarTitulosPorPeriodo[] = {
    {"inicio", "xs:int"},
    {"limite", "xs:int"},
    {"dataInicial", "xs:string", ParamMode::In, true, fN, NsRef{}},
    {"dataFinal", "xs:string", ParamMode::In, true, fN, NsRef{}},
};
constexpr ParamDecl kP_BuscarCTeCanceladoPorProtocolo[] = {
    {"protocoloCTe", "xs:int"},
    {"statusCTe", "xs:string", ParamMode::In, true, fN, NsRef{}},
};
constexpr ParamDecl kP_ConfirmarConsultaCTeCancelado[] = {
    {"protocoloCTe", "xs:int"},
};
constexpr ParamDecl kP_BuscarOutrosDocsPorPeriodo[] = {
    {"dataInicial", "xs:string", ParamMode::In, true, fN, NsRef{}},
    {"dataFinal", "xs:string", ParamMode::In, true, fN, NsRef{}},
    {"tipoDocumentoRetorno", "TipoDocumentoRetorno", ParamMode::In, true, fNone, nsVazorovizi_Enumeradores},
    {"inicio", "xs:int"},
    {"limite", "xs:int"},
};
constexpr ParamDecl kP_BuscarFaturaCTes[] = {
    {"protocolo", "Protocolos2", ParamMode::In, true, fN, nsWebService_Carga},
    {"tipoDocumentoRetorno", "TipoDocumentoRetorno", ParamMode::In, true, fNone, nsVazorovizi_Enumeradores},
    {"inicio", "xs:int"},
    {"limite", "xs:int"},
};
constexpr ParamDecl kP_QuitarTituloCTe[] = {
    {"codigoTitulo", "xs:int"},
    {"dataPagamento", "xs:string", ParamMode::In, true, fN, NsRef{}},
    {"observacao", "xs:string", ParamMode::In, true, fN, NsRef{}},
    {"valorAcrescimo", "xs:decimal"},
    {"valorDesconto", "xs:decimal"},
};
constexpr ParamDecl kP_BuscarFaturasCTePorProtocolo[] = {
    {"protocoloCTe", "xs:int"},
};
constexpr ParamDecl kP_BuscarNotaFiscal[] = {
    {"chaveNFe", "xs:string", ParamMode::In, true, fN, NsRef{}},
};
constexpr ParamDecl kP_BuscarCTesFaturadosPendenteDeIntegracao[] = {
    {"inicio", "xs:int"},
    {"limite", "xs:int"},
};
constexpr ParamDecl kP_ConfirmarIntegracaoCTeFaturado[] = {
    {"protocoloCTe", "xs:int"},
};
constexpr ParamDecl kP_VerificarSituacaoCTe[] = {
    {"chavesCTe", "ArrayOfstring", ParamMode::In, true, fN, nsArrays, "string"},
};
constexpr ParamDecl kP_EnviarArquivoXMLCTe[] = {
    {"arquivo", "StreamBody", ParamMode::In, true, fNone, nsMessage},
};
constexpr ParamDecl kP_AnularCTe[] = {
    {"protocoloCTe", "xs:int"},
    {"dataEventoDesacordo", "xs:string", ParamMode::In, true, fN, NsRef{}},
    {"valorCTeSustituicao", "xs:decimal"},
    {"cnpjTomador", "xs:string", ParamMode::In, true, fN, NsRef{}},
    {"observacaoCTeAnulacao", "xs:string", ParamMode::In, true, fN, NsRef{}},
    {"observacaoCTeSustituicao", "xs:string", ParamMode::In, true, fN, NsRef{}},
};
constexpr ParamDecl kP_IntegrarDadosCTesAnteriores[] = {
    {"protocolo", "Protocolos2", ParamMode::In, true, fN, nsWebService_Carga},
    {"Ctes", "ArrayOfCTe", ParamMode::In, true, fN, nsVazorovizi_CTe, "CTe"},
};
constexpr ParamDecl kP_IntegrarCTesAnteriores[] = {
    {"protocolo", "Protocolos2", ParamMode::In, true, fN, nsWebService_Carga},
    {"TokensXMLCtes", "ArrayOfTokenCte", ParamMode::In, true, fN, nsVazorovizi_CTe, "TokenCte"},
};
constexpr ParamDecl kP_ReemitirCTesRejeitados[] = {
    {"protocoloCarga", "xs:int"},
};
constexpr ParamDecl kP_RetornarIntegracaoPagamento[] = {
    {"retornoIntegracaoPagamento", "RetornoIntegracaoPagamento2", ParamMode::In, true, fN, nsVazorovizi_Escrituracao},
};
constexpr ParamDecl kP_BuscarCTePorChave[] = {
    {"chaveCTe", "xs:string", ParamMode::In, true, fN, NsRef{}},
};
constexpr ParamDecl kP_EnviarCTeAnterior[] = {
    {"cte", "CTe2", ParamMode::In, true, fN, nsVazorovizi_CTe},
    {"numeroCarga", "xs:string", ParamMode::In, true, fN, NsRef{}},
    {"numeroBooking", "xs:string", ParamMode::In, true, fN, NsRef{}},
    {"numeroOS", "xs:string", ParamMode::In, true, fN, NsRef{}},
};
constexpr ParamDecl kP_EnviarDadosAverbacao[] = {
    {"dadosAverbacao", "DadosAverbacao2", ParamMode::In, true, fN, nsVazorovizi_CTe},
    {"numeroCarga", "xs:string", ParamMode::In, true, fN, NsRef{}},
    {"numeroBooking", "xs:string", ParamMode::In, true, fN, NsRef{}},
    {"numeroOS", "xs:string", ParamMode::In, true, fN, NsRef{}},
};
constexpr ParamDecl kP_BuscarDadosAverbacao[] = {
    {"chaveCTe", "xs:string", ParamMode::In, true, fN, NsRef{}},
};
constexpr ParamDecl kP_SalvarDadosDoMercante[] = {
    {"dadosDoMercante", "DadosDoMercante2", ParamMode::In, true, fN, nsWebService_CTe},
};
constexpr ParamDecl kP_IntegrarDadosCTeAnteriores[] = {
    {"dadosCtes", "DadosCTes2", ParamMode::In, true, fN, nsWebService_CTe},
};
constexpr ParamDecl kP_RealizarAnulacaoGerencial[] = {
    {"requestAnulacao", "RequestAnulacaoGerencial2", ParamMode::In, true, fN, nsWebService_CTe},
};
constexpr ParamDecl kP_EnviarCTe[] = {
    {"cte", "CTe2", ParamMode::In, true, fN, nsVazorovizi_CTe},
    {"protocoloCarga", "xs:int"},
};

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

constexpr InterfaceDecl kInterfaces[] = {
    {"ICTe", "{34419398-8DEB-8BCA-3692-08ABF2F5E622}", NsRef{NsRole::DotNetService, nullptr}, "utf-8", true, "ICTe/%operationName%", true, true, kOperations},
};

constexpr kv::soap::UnitDecl kUnit{"WSCTe", kInterfaces, kTypeGroups};

} // namespace

const kv::soap::UnitDecl& WSCTeUnit()
{
    return kUnit;
}

void RegisterWSCTe()
{
    kv::soap::registerUnit(kUnit);
}
