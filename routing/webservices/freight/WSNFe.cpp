// Declarations of the freight platform's INFe service (WSNFe): the interface with its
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
constexpr NsRef nsVazorovizi_Filial{NsRole::DataContract, "Dominio.ObjetosDeValor.Vazorovizi.Filial"};
constexpr NsRef nsVazorovizi_Financeiro{NsRole::DataContract, "Dominio.ObjetosDeValor.Vazorovizi.Financeiro"};
constexpr NsRef nsVazorovizi_Frete{NsRole::DataContract, "Dominio.ObjetosDeValor.Vazorovizi.Frete"};
constexpr NsRef nsVazorovizi_Frota{NsRole::DataContract, "Dominio.ObjetosDeValor.Vazorovizi.Frota"};
constexpr NsRef nsVazorovizi_ICMS{NsRole::DataContract, "Dominio.ObjetosDeValor.Vazorovizi.ICMS"};
constexpr NsRef nsVazorovizi_ISS{NsRole::DataContract, "Dominio.ObjetosDeValor.Vazorovizi.ISS"};
constexpr NsRef nsVazorovizi_Localidade{NsRole::DataContract, "Dominio.ObjetosDeValor.Vazorovizi.Localidade"};
constexpr NsRef nsVazorovizi_NFe{NsRole::DataContract, "Dominio.ObjetosDeValor.Vazorovizi.NFe"};
constexpr NsRef nsVazorovizi_Pedido{NsRole::DataContract, "Dominio.ObjetosDeValor.Vazorovizi.Pedido"};
constexpr NsRef nsVazorovizi_Pessoas{NsRole::DataContract, "Dominio.ObjetosDeValor.Vazorovizi.Pessoas"};
constexpr NsRef nsVazorovizi_Produtos{NsRole::DataContract, "Dominio.ObjetosDeValor.Vazorovizi.Produtos"};
constexpr NsRef nsWebService{NsRole::DataContract, "Dominio.ObjetosDeValor.WebService"};
constexpr NsRef nsWebService_Carga{NsRole::DataContract, "Dominio.ObjetosDeValor.WebService.Carga"};
constexpr NsRef nsWebService_NFe{NsRole::DataContract, "Dominio.ObjetosDeValor.WebService.NFe"};
constexpr NsRef nsWebService_Pedido{NsRole::DataContract, "Dominio.ObjetosDeValor.WebService.Pedido"};
constexpr NsRef nsMessage{NsRole::Message, nullptr};
constexpr NsRef nsArrays{NsRole::SerializationArrays, nullptr};

constexpr const char* kV_FormaAverbacaoCTE[] = {"Definitiva", "Provisoria"};
constexpr const char* kV_TipoCompraValePedagio[] = {"Nenhum", "Cartao", "Tag", "Cupom"};
constexpr const char* kV_TipoDocumentoAverbacao[] = {"Conhecimento", "OrdemServico"};
constexpr const char* kV_TipoPagamento[] = {"Pago", "A_Pagar", "Outros"};
constexpr const char* kV_TipoPessoa[] = {"Fisica", "Juridica"};
constexpr const char* kV_TipoPropostaFeeder[] = {"Mercosul", "Alianca", "HSBR", "Outros"};
constexpr const char* kV_TipoProprietarioVeiculo[] = {"TACAgregado", "TACIndependente", "Outros"};
constexpr const char* kV_TipoTomador[] = {"NaoInformado", "Remetente", "Expedidor", "Recebedor", "Destinatario", "Intermediario", "Outros"};
constexpr const char* kV_UnidadeMedida[] = {"M3", "KG", "TON", "UN", "LT", "MMBTU", "M3_ST"};
constexpr const char* kV_ClassificacaoNFe[] = {"Todos", "SemClassificacao", "Revenda", "NaoRevenda", "NFEletronicos", "GrandesVolumes", "MateriaPrima", "Retira", "VM"};
constexpr const char* kV_DirecaoViagemMultimodal[] = {"Todos", "Norte", "Sul", "Leste", "Oeste"};
constexpr const char* kV_Escolaridade[] = {"SemInstrucaoFormal", "EnsinoFundamental", "EnsinoMedio", "EnsinoSuperior", "PosGraduacao", "Mestrado", "Doutorado"};
constexpr const char* kV_EstadoCivil[] = {"Outros", "Solteiro", "Casado", "Divorciado", "Desquitado", "Viuvo"};
constexpr const char* kV_IndicadorIE[] = {"ContribuinteICMS", "ContribuinteIsento", "NaoContribuinte"};
constexpr const char* kV_ModalidadePagamentoFrete[] = {"Pago", "A_Pagar", "Outros", "NaoDefinido"};
constexpr const char* kV_ModalPropostaMultimodal[] = {"Nenhum", "PortoPorta", "PortaPorto", "PortaPorta", "PortoPorto"};
constexpr const char* kV_ModoCompraValePedagioTarget[] = {"CartaoTarget", "PedagioTagViaFacil", "PedagioTagVeloe", "PedagioTagMoveMais"};
constexpr const char* kV_ParametroRateioFormula[] = {"todos", "peso", "distancia", "porNotaFiscal", "ValorMercadoria", "porCTe", "porValorCTe", "MetroCubico", "porFracionadaTonelada", "porFracionadaMetroCubico", "PesoLiquido", "Volume"};
constexpr const char* kV_RegimeTributario[] = {"NaoInformado", "SimplesNacional", "LucroReal", "LucroPresumido"};
constexpr const char* kV_RetornoSolicitacaoCancelamento[] = {"Cancelada", "EmCancelamento", "CancelamentoRejeitado", "AguardandoAprovacao"};
constexpr const char* kV_SituacaoCanhoto[] = {"Todas", "Pendente", "Justificado", "RecebidoFisicamente", "Extraviado", "EntregueMotorista", "EnviadoCliente", "RecebidoCliente", "Cancelado"};
constexpr const char* kV_SituacaoDigitalizacaoCanhoto[] = {"Todas", "PendenteDigitalizacao", "AgAprovocao", "Digitalizado", "DigitalizacaoRejeitada", "Cancelada"};
constexpr const char* kV_SituacaoFilial[] = {"SemSitaucao", "RecibidoDeMRDR", "RequisitoDeCompra", "PrecoPadraoEstimado", "ProntoTodosUsuarios", "IntencaoDescontinuar", "EmDescontinuacao", "Descontinuado", "DesativadoCriadoComErro"};
constexpr const char* kV_SituacaoNFeSefaz[] = {"Autorizada", "Cancelada", "Denegada"};
constexpr const char* kV_StatusNfe[] = {"Autorizado", "Cancelado"};
constexpr const char* kV_TipoCanhoto[] = {"Todos", "NFe", "Avulso", "CTeSubcontratacao", "CTe"};
constexpr const char* kV_TipoCarroceria[] = {"NaoAplicavel", "Aberta", "FechadaBau", "Graneleira", "PortaContainer", "Utilitario", "Sider", "Todos"};
constexpr const char* kV_TipoCobrancaMultimodal[] = {"Nenhum", "BLLongoCurso", "NotaFiscalServico", "CTeRodoviario", "CTeMultimodal", "CTEAquaviario"};
constexpr const char* kV_TipoComponenteFrete[] = {"TODOS", "ICMS", "PEDAGIO", "DESCARGA", "FRETE", "ADVALOREM", "ISS", "OUTROS", "ValorKM", "ValorKMExcedente", "CLIENTE", "PISCONFIS", "INCONSISTENTE"};
constexpr const char* kV_TipoContaBanco[] = {"Nenhum", "Corrente", "Poupança", "Salario"};
constexpr const char* kV_TipoEmbarcacao[] = {"Nenhum", "Alvarenga", "Barcaca", "BarcacaPropulsada", "Cargueiro", "CatamaraMisto", "CatamaraPassageiros", "ChataCargueira", "ChataGraneleira", "ChataMista", "ChataTanque", "Empurrador", "Estimulacao", "FerryBoat", "Flotel", "Flutuante", "CabreaGuindaste", "LanchaMista", "LanchaPassageiros", "LanchaPratico", "ManuseioDeEspias", "Pesquisa", "Rebocador", "Suprimento", "Transbordador", "CargaPesada", "Frigorifico", "Glp", "Graneleiro", "MineroPetroleiro", "MultiProposito", "NavioCisterna", "Passageiros", "Petroleiro", "PortaConteiner", "TanqueQuimico", "RoRo", "Draga", "Outros", "Balsa", "Dsv", "Swath", "Rov", "Ahts", "Ut4000", "Ut750", "Rsv", "TanqueGlp", "PatrolVessel", "TanqueGnl", "LançamentoDeLinhas", "BarcoAMotor", "BalsaMotorizada", "Mpsv", "Pesqueiro", "Psv"};
constexpr const char* kV_TipoEmissaoCTeDocumentos[] = {"NaoInformado", "EmitePorPedidoAgrupado", "EmitePorNotaFiscalAgrupada", "EmitePorNotaFiscalIndividual", "EmitePorPedidoIndividual", "EmitePorNotaFiscalAgrupadaEntrePedidos"};
constexpr const char* kV_TipoFavorecidoCIOT[] = {"Transportador", "Motorista"};
constexpr const char* kV_TipoFilial[] = {"Filial", "Matriz", "Agencia"};
constexpr const char* kV_TipoInclusaoPedagioBaseCalculoICMS[] = {"UsarPadrao", "SempreIncluir", "NuncaIncluir"};
constexpr const char* kV_TipoModeloVeicularCarga[] = {"SemModeloVeicular", "Todos", "Geral", "Reboque", "Tracao"};
constexpr const char* kV_TipoMotorista[] = {"Todos", "Proprio", "Terceiro"};
constexpr const char* kV_TipoNotaFiscalIntegrada[] = {"Faturamento", "RemessaPallet"};
constexpr const char* kV_TipoOperacaoNotaFiscal[] = {"Entrada", "Saida"};
constexpr const char* kV_TipoPagamentoCIOT[] = {"SemPgto", "Cartao", "Deposito", "Transferencia"};
constexpr const char* kV_TipoParentesco[] = {"Nenhum", "Outro", "Pai", "Mae", "Filhos", "Irmao", "Avo", "Neto", "Tio", "Sobrinho", "Bisavo", "Bisneto", "Primo", "Trisavo", "Trineto", "TioAvo", "SobrinhoNeto", "Esposo"};
constexpr const char* kV_TipoPropostaMultimodal[] = {"Nenhum", "CargaFechada", "CargaFracionada", "Feeder", "VAS", "TakePayFeeder", "TAkePayCabotagem", "NoShowCabotagem", "FaturamentoContabilidade"};
constexpr const char* kV_TipoPropriedadeContainer[] = {"Nenhum", "Proprio", "Soc"};
constexpr const char* kV_TipoPropriedadeVeiculo[] = {"Proprio", "Terceiros"};
constexpr const char* kV_TipoRodado[] = {"NaoAplicavel", "Truck", "Toco", "CavaloMecanico", "VAN", "Utilitario", "Outros"};
constexpr const char* kV_TipoServicoCarga[] = {"Normal", "SubContratada", "NormalESubContratada", "Redespacho", "RedespachoIntermediario", "SVMProprio", "SVMTerceiro", "Feeder", "NaoInformado"};
constexpr const char* kV_TipoServicoMultimodal[] = {"Nenhum", "Normal", "Subcontratacao", "RedespachoIntermediario", "VinculadoMultimodalTerceiro", "VinculadoMultimodalProprio", "Redespacho"};
constexpr const char* kV_TipoVeiculo[] = {"Tracao", "Reboque"};
constexpr const char* kV_UsoMaterial[] = {"Revenda", "ContinuacaoProcessamento", "Consumo", "Imobilizado"};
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
constexpr ElementDecl kE_PlanoDeConta2[] = {
    {"Codigo", "xs:int", fO},
    {"CodigoIntegracao", "xs:string", fON},
    {"Descricao", "xs:string", fON},
    {"Plano", "xs:string", fON},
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
constexpr ElementDecl kE_Filial2[] = {
    {"Ativo", "xs:boolean", fO},
    {"CNPJ", "xs:string", fON},
    {"CodigoAtividade", "xs:int", fO},
    {"CodigoIntegracao", "xs:string", fON},
    {"Descricao", "xs:string", fON},
    {"Endereco", "Endereco2", fON},
    {"TipoFilial", "TipoFilial", fO},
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
constexpr ElementDecl kE_Proprietario2[] = {
    {"CIOT", "xs:string", fON},
    {"FornecedorValePedagio", "Pessoa2", fON},
    {"NumeroCompraValePedagio", "xs:string", fON},
    {"ResponsavelValePedagio", "Pessoa2", fON},
    {"TipoTACVeiculo", "TipoProprietarioVeiculo", fO},
    {"TransportadorTerceiro", "Empresa3", fON},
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
    {"Empresa", "Empresa3", fON},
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
constexpr ElementDecl kE_Transbordo2[] = {
    {"CodigoIntegracao", "xs:int", fO},
    {"Navio", "Navio2", fON},
    {"Porto", "Porto2", fON},
    {"Sequencia", "xs:int", fO},
    {"Terminal", "TerminalPorto2", fON},
    {"Viagem", "Viagem2", fON},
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
constexpr ElementDecl kE_Averbacao2[] = {
    {"CNPJResponsavel", "xs:string", fON},
    {"CNPJSeguradora", "xs:string", fON},
    {"NomeSeguradora", "xs:string", fON},
    {"NumeroApolice", "xs:string", fON},
    {"NumeroAverbacao", "xs:string", fON},
};
constexpr ElementDecl kE_CargaPedidoProduto2[] = {
    {"NumeroLotePedidoProdutoLote", "xs:string", fON},
    {"PesoTotalEmbalagem", "xs:decimal", fO},
    {"PesoUnitario", "xs:decimal", fO},
    {"Produto", "xs:string", fON},
    {"Quantidade", "xs:decimal", fO},
    {"QuantidadePlanejada", "xs:decimal", fO},
    {"Valor", "xs:decimal", fO},
    {"ValorUnitario", "xs:decimal", fO},
};
constexpr ElementDecl kE_CentroCusto2[] = {
    {"CodigoIntegracao", "xs:string", fON},
    {"Descricao", "xs:string", fON},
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
constexpr ElementDecl kE_MotoristaContato2[] = {
    {"CPF", "xs:string", fON},
    {"DataNascimento", "xs:string", fON},
    {"Email", "xs:string", fON},
    {"Nome", "xs:string", fON},
    {"Telefone", "xs:string", fON},
    {"TipoParentesco", "TipoParentesco", fO},
};
constexpr ElementDecl kE_PropostaComercial2[] = {
    {"CodigoIntegracao", "xs:int", fO},
    {"Descricao", "xs:string", fON},
};
constexpr ElementDecl kE_TipoCargaVazorovizi2[] = {
    {"CNPJsDoTipoCargaNoVazorovizi", "ArrayOfstring", fON, "string"},
    {"ClasseONU", "xs:string", fON},
    {"CodigoIntegracao", "xs:string", fON},
    {"CodigoPSNONU", "xs:string", fON},
    {"Descricao", "xs:string", fON},
    {"ObservacaoONU", "xs:string", fON},
    {"SequenciaONU", "xs:string", fON},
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
    {"UnidadeMedida", "UnidadeMedida", fO},
};
constexpr ElementDecl kE_FinalidadeProduto2[] = {
    {"CodigoIntegracao", "xs:string", fON},
    {"Descricao", "xs:string", fON},
    {"PlanoContaCredito", "PlanoDeConta2", fON},
    {"PlanoContaDebito", "PlanoDeConta2", fON},
};
constexpr ElementDecl kE_LinhaSeparacao2[] = {
    {"CodigoIntegracao", "xs:string", fON},
    {"Descricao", "xs:string", fON},
    {"Filial", "Filial2", fON},
    {"NivelPrioridade", "xs:int", fO},
    {"Roteiriza", "xs:boolean", fO},
};
constexpr ElementDecl kE_MarcaProduto2[] = {
    {"CodigoIntegracao", "xs:string", fON},
    {"Descricao", "xs:string", fON},
};
constexpr ElementDecl kE_Produto2[] = {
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
constexpr ElementDecl kE_ProdutoDivisaoCapacidade2[] = {
    {"Capacidade", "xs:decimal", fO},
    {"Coluna", "xs:int", fON},
    {"Descricao", "xs:string", fON},
    {"Piso", "xs:int", fON},
    {"Quantidade", "xs:decimal", fO},
    {"QuantidadePlanejada", "xs:decimal", fO},
    {"UnidadeDeMedida", "UnidadeDeMedida2", fON},
};
constexpr ElementDecl kE_TipoEmbalagem2[] = {
    {"CodigoIntegracao", "xs:string", fON},
    {"Descricao", "xs:string", fON},
};
constexpr ElementDecl kE_Filiais2[] = {
    {"CodigoIntegracao", "xs:string", fON},
    {"NCM", "xs:string", fON},
    {"Situacao", "SituacaoFilial", fO},
    {"UsoMaterial", "UsoMaterial", fO},
};
constexpr ElementDecl kE_Organizacao2[] = {
    {"Canal", "xs:string", fON},
    {"CodigoIntegracao", "xs:string", fON},
    {"DescricaoHierarquia", "xs:string", fON},
    {"Hierarquia", "xs:string", fON},
    {"Nivel", "xs:string", fON},
    {"Setor", "xs:string", fON},
};
constexpr ElementDecl kE_EnderecoProduto2[] = {
    {"CodigoIntegracao", "xs:string", fON},
    {"Descricao", "xs:string", fON},
    {"Filial", "Filial2", fON},
    {"NivelPrioridade", "xs:int", fO},
};
constexpr ElementDecl kE_Canhoto2[] = {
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
constexpr ElementDecl kE_CanhotoAvulso2[] = {
    {"DataEmissao", "xs:string", fON},
    {"Destinatario", "Pessoa2", fON},
    {"Numero", "xs:int", fO},
    {"PDF", "xs:string", fON},
    {"SituacaoCanhoto", "SituacaoCanhoto", fO},
};
constexpr ElementDecl kE_CanhotoNotaFiscal2[] = {
    {"Arquivo", "xs:string", fON},
    {"Extensao", "xs:string", fON},
};
constexpr ElementDecl kE_Lote2[] = {
    {"DataFabricacao", "xs:dateTime", fO},
    {"DataValidade", "xs:dateTime", fO},
    {"NumeroLote", "xs:string", fON},
    {"QuantidadeLote", "xs:decimal", fO},
};
constexpr ElementDecl kE_NotaFiscal2[] = {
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
constexpr ElementDecl kE_NotaFiscalChave2[] = {
    {"ChaveNFe", "xs:string", fON},
    {"NumeroFatura", "xs:string", fON},
    {"Status", "StatusNfe", fO},
    {"TipoNotaFiscalIntegrada", "TipoNotaFiscalIntegrada", fO},
};
constexpr ElementDecl kE_NotaFiscalContabilizacao2[] = {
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
constexpr ElementDecl kE_TokenNF2[] = {
    {"AverbacaoNF", "Averbacao2", fON},
    {"TipoNotaFiscalIntegrada", "TipoNotaFiscalIntegrada", fO},
    {"Token", "xs:string", fON},
};
constexpr ElementDecl kE_Volume2[] = {
    {"Especie", "xs:string", fON},
    {"MarcaVolume", "xs:string", fON},
    {"Numeracao", "xs:string", fON},
    {"NumeroLacre", "xs:string", fON},
    {"PesoBruto", "xs:decimal", fO},
    {"PesoLiquido", "xs:decimal", fO},
    {"Quantidade", "xs:int", fO},
};
constexpr ElementDecl kE_DadosNotaFiscal2[] = {
    {"Chave", "xs:string", fON},
    {"CodigoIntegracaoDestinatario", "xs:string", fON},
    {"CodigoIntegracaoEmitente", "xs:string", fON},
    {"Numero", "xs:int", fO},
    {"NumeroCarga", "xs:string", fON},
    {"Serie", "xs:string", fON},
};
constexpr ElementDecl kE_Protocolos2[] = {
    {"Destinatario", "Pessoa2", fON},
    {"ParametroIdentificacaoCliente", "xs:string", fON},
    {"RastreamentoPedido", "xs:string", fON},
    {"Remetente", "Pessoa2", fON},
    {"protocoloIntegracaoCarga", "xs:int", fO},
    {"protocoloIntegracaoPedido", "xs:int", fO},
};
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
constexpr ElementDecl kE_NotaFiscal3[] = {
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
constexpr ElementDecl kE_ValePedagio2[] = {
    {"CNPJFornecedor", "xs:string", fON},
    {"CNPJResponsavel", "xs:string", fON},
    {"CodigoAgendamentoPorto", "xs:string", fON},
    {"NumeroComprovante", "xs:string", fON},
    {"QuantidadeEixos", "xs:int", fO},
    {"TipoCompra", "TipoCompraValePedagio", fON},
    {"ValorValePedagio", "xs:decimal", fO},
};
constexpr ElementDecl kE_RetornoOfboolean2[] = {
    {"CodigoMensagem", "xs:int", fO},
    {"DataRetorno", "xs:string", fON},
    {"Mensagem", "xs:string", fON},
    {"Objeto", "xs:boolean", fO},
    {"Status", "xs:boolean", fO},
};
constexpr ElementDecl kE_RetornoOfCanhotoNotaFiscal6G1AQy_Sx2[] = {
    {"CodigoMensagem", "xs:int", fO},
    {"DataRetorno", "xs:string", fON},
    {"Mensagem", "xs:string", fON},
    {"Objeto", "CanhotoNotaFiscal2", fON},
    {"Status", "xs:boolean", fO},
};
constexpr ElementDecl kE_RetornoOfint2[] = {
    {"CodigoMensagem", "xs:int", fO},
    {"DataRetorno", "xs:string", fON},
    {"Mensagem", "xs:string", fON},
    {"Objeto", "xs:int", fO},
    {"Status", "xs:boolean", fO},
};
constexpr ElementDecl kE_RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU2[] = {
    {"CodigoMensagem", "xs:int", fO},
    {"DataRetorno", "xs:string", fON},
    {"Mensagem", "xs:string", fON},
    {"Objeto", "PaginacaoOfCanhoto6G1AQy_Sx2", fON},
    {"Status", "xs:boolean", fO},
};
constexpr ElementDecl kE_RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU2[] = {
    {"CodigoMensagem", "xs:int", fO},
    {"DataRetorno", "xs:string", fON},
    {"Mensagem", "xs:string", fON},
    {"Objeto", "PaginacaoOfCanhotoAvulso6G1AQy_Sx2", fON},
    {"Status", "xs:boolean", fO},
};
constexpr ElementDecl kE_RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU2[] = {
    {"CodigoMensagem", "xs:int", fO},
    {"DataRetorno", "xs:string", fON},
    {"Mensagem", "xs:string", fON},
    {"Objeto", "PaginacaoOfDadosNotaFiscalgj5B5PAD2", fON},
    {"Status", "xs:boolean", fO},
};
constexpr ElementDecl kE_RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU2[] = {
    {"CodigoMensagem", "xs:int", fO},
    {"DataRetorno", "xs:string", fON},
    {"Mensagem", "xs:string", fON},
    {"Objeto", "PaginacaoOfNotaFiscal6G1AQy_Sx2", fON},
    {"Status", "xs:boolean", fO},
};
constexpr ElementDecl kE_RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2[] = {
    {"CodigoMensagem", "xs:int", fO},
    {"DataRetorno", "xs:string", fON},
    {"Mensagem", "xs:string", fON},
    {"Objeto", "PaginacaoOfProtocolosVQbIXuKl2", fON},
    {"Status", "xs:boolean", fO},
};
constexpr ElementDecl kE_RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2[] = {
    {"CodigoMensagem", "xs:int", fO},
    {"DataRetorno", "xs:string", fON},
    {"Mensagem", "xs:string", fON},
    {"Objeto", "RetornoSolicitacaoCancelamento", fO},
    {"Status", "xs:boolean", fO},
};
constexpr ElementDecl kE_RetornoOfstring2[] = {
    {"CodigoMensagem", "xs:int", fO},
    {"DataRetorno", "xs:string", fON},
    {"Mensagem", "xs:string", fON},
    {"Objeto", "xs:string", fON},
    {"Status", "xs:boolean", fO},
};
constexpr ElementDecl kE_PaginacaoOfCanhoto6G1AQy_Sx2[] = {
    {"Itens", "ArrayOfCanhoto", fON, "Canhoto"},
    {"NumeroTotalDeRegistro", "xs:int", fO},
};
constexpr ElementDecl kE_PaginacaoOfCanhotoAvulso6G1AQy_Sx2[] = {
    {"Itens", "ArrayOfCanhotoAvulso", fON, "CanhotoAvulso"},
    {"NumeroTotalDeRegistro", "xs:int", fO},
};
constexpr ElementDecl kE_PaginacaoOfDadosNotaFiscalgj5B5PAD2[] = {
    {"Itens", "ArrayOfDadosNotaFiscal", fON, "DadosNotaFiscal"},
    {"NumeroTotalDeRegistro", "xs:int", fO},
};
constexpr ElementDecl kE_PaginacaoOfNotaFiscal6G1AQy_Sx2[] = {
    {"Itens", "ArrayOfNotaFiscal", fON, "NotaFiscal"},
    {"NumeroTotalDeRegistro", "xs:int", fO},
};
constexpr ElementDecl kE_PaginacaoOfProtocolosVQbIXuKl2[] = {
    {"Itens", "ArrayOfProtocolos", fON, "Protocolos"},
    {"NumeroTotalDeRegistro", "xs:int", fO},
};

constexpr TypeDecl kTypes1[] = {
    {TypeKind::Array, "ArrayOfstring", nullptr, nsArrays, "xs:string"},
    {TypeKind::Array, "StreamBody", nullptr, nsMessage, "xs:unsignedByte"},
    {TypeKind::Complex, "MesoRegiao2", "MesoRegiao", nsWebService, nullptr, kE_MesoRegiao2},
    {TypeKind::ElementClass, "MesoRegiao", nullptr, nsWebService, "MesoRegiao2"},
    {TypeKind::Enumeration, "FormaAverbacaoCTE", nullptr, nsDominio_Enumeradores, nullptr, {}, kV_FormaAverbacaoCTE},
    {TypeKind::Enumeration, "TipoCompraValePedagio", nullptr, nsDominio_Enumeradores, nullptr, {}, kV_TipoCompraValePedagio},
    {TypeKind::Enumeration, "TipoDocumentoAverbacao", nullptr, nsDominio_Enumeradores, nullptr, {}, kV_TipoDocumentoAverbacao},
    {TypeKind::Enumeration, "TipoPagamento", nullptr, nsDominio_Enumeradores, nullptr, {}, kV_TipoPagamento},
    {TypeKind::Enumeration, "TipoPessoa", nullptr, nsDominio_Enumeradores, nullptr, {}, kV_TipoPessoa},
    {TypeKind::Enumeration, "TipoPropostaFeeder", nullptr, nsDominio_Enumeradores, nullptr, {}, kV_TipoPropostaFeeder},
    {TypeKind::Enumeration, "TipoProprietarioVeiculo", nullptr, nsDominio_Enumeradores, nullptr, {}, kV_TipoProprietarioVeiculo},
    {TypeKind::Enumeration, "TipoTomador", nullptr, nsDominio_Enumeradores, nullptr, {}, kV_TipoTomador},
    {TypeKind::Enumeration, "UnidadeMedida", nullptr, nsDominio_Enumeradores, nullptr, {}, kV_UnidadeMedida},
    {TypeKind::Enumeration, "ClassificacaoNFe", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_ClassificacaoNFe},
    {TypeKind::Enumeration, "DirecaoViagemMultimodal", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_DirecaoViagemMultimodal},
    {TypeKind::Enumeration, "Escolaridade", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_Escolaridade},
    {TypeKind::Enumeration, "EstadoCivil", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_EstadoCivil},
    {TypeKind::Enumeration, "IndicadorIE", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_IndicadorIE},
    {TypeKind::Enumeration, "ModalidadePagamentoFrete", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_ModalidadePagamentoFrete},
    {TypeKind::Enumeration, "ModalPropostaMultimodal", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_ModalPropostaMultimodal},
    {TypeKind::Enumeration, "ModoCompraValePedagioTarget", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_ModoCompraValePedagioTarget},
    {TypeKind::Enumeration, "ParametroRateioFormula", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_ParametroRateioFormula},
    {TypeKind::Enumeration, "RegimeTributario", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_RegimeTributario},
    {TypeKind::Enumeration, "RetornoSolicitacaoCancelamento", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_RetornoSolicitacaoCancelamento},
    {TypeKind::Enumeration, "SituacaoCanhoto", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_SituacaoCanhoto},
    {TypeKind::Enumeration, "SituacaoDigitalizacaoCanhoto", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_SituacaoDigitalizacaoCanhoto},
    {TypeKind::Enumeration, "SituacaoFilial", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_SituacaoFilial},
    {TypeKind::Enumeration, "SituacaoNFeSefaz", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_SituacaoNFeSefaz},
    {TypeKind::Enumeration, "StatusNfe", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_StatusNfe},
    {TypeKind::Enumeration, "TipoCanhoto", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_TipoCanhoto},
    {TypeKind::Enumeration, "TipoCarroceria", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_TipoCarroceria},
    {TypeKind::Enumeration, "TipoCobrancaMultimodal", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_TipoCobrancaMultimodal},
    {TypeKind::Enumeration, "TipoComponenteFrete", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_TipoComponenteFrete},
    {TypeKind::Enumeration, "TipoContaBanco", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_TipoContaBanco},
    {TypeKind::Enumeration, "TipoEmbarcacao", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_TipoEmbarcacao},
    {TypeKind::Enumeration, "TipoEmissaoCTeDocumentos", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_TipoEmissaoCTeDocumentos},
    {TypeKind::Enumeration, "TipoFavorecidoCIOT", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_TipoFavorecidoCIOT},
    {TypeKind::Enumeration, "TipoFilial", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_TipoFilial},
    {TypeKind::Enumeration, "TipoInclusaoPedagioBaseCalculoICMS", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_TipoInclusaoPedagioBaseCalculoICMS},
    {TypeKind::Enumeration, "TipoModeloVeicularCarga", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_TipoModeloVeicularCarga},
    {TypeKind::Enumeration, "TipoMotorista", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_TipoMotorista},
    {TypeKind::Enumeration, "TipoNotaFiscalIntegrada", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_TipoNotaFiscalIntegrada},
    {TypeKind::Enumeration, "TipoOperacaoNotaFiscal", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_TipoOperacaoNotaFiscal},
    {TypeKind::Enumeration, "TipoPagamentoCIOT", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_TipoPagamentoCIOT},
    {TypeKind::Enumeration, "TipoParentesco", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_TipoParentesco},
    {TypeKind::Enumeration, "TipoPropostaMultimodal", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_TipoPropostaMultimodal},
    {TypeKind::Enumeration, "TipoPropriedadeContainer", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_TipoPropriedadeContainer},
    {TypeKind::Enumeration, "TipoPropriedadeVeiculo", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_TipoPropriedadeVeiculo},
    {TypeKind::Enumeration, "TipoRodado", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_TipoRodado},
    {TypeKind::Enumeration, "TipoServicoCarga", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_TipoServicoCarga},
    {TypeKind::Enumeration, "TipoServicoMultimodal", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_TipoServicoMultimodal},
    {TypeKind::Enumeration, "TipoVeiculo", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_TipoVeiculo},
    {TypeKind::Enumeration, "UsoMaterial", nullptr, nsVazorovizi_Enumeradores, nullptr, {}, kV_UsoMaterial},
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
    {TypeKind::Complex, "PlanoDeConta2", "PlanoDeConta", nsVazorovizi_Financeiro, nullptr, kE_PlanoDeConta2},
    {TypeKind::ElementClass, "PlanoDeConta", nullptr, nsVazorovizi_Financeiro, "PlanoDeConta2"},
    {TypeKind::Complex, "Localidade2", "Localidade", nsObjetosDeValor, nullptr, kE_Localidade2},
    {TypeKind::ElementClass, "Localidade", nullptr, nsObjetosDeValor, "Localidade2"},
    {TypeKind::Complex, "Empresa2", "Empresa", nsObjetosDeValor, nullptr, kE_Empresa2},
    {TypeKind::ElementClass, "Empresa", nullptr, nsObjetosDeValor, "Empresa2"},
    {TypeKind::Complex, "Pessoa2", "Pessoa", nsVazorovizi_Pessoas, nullptr, kE_Pessoa2},
    {TypeKind::ElementClass, "Pessoa", nullptr, nsVazorovizi_Pessoas, "Pessoa2"},
    {TypeKind::Complex, "Empresa3", "Empresa", nsVazorovizi_Pessoas, nullptr, kE_Empresa3},
    {TypeKind::ElementClass, "Empresa4", "Empresa", nsVazorovizi_Pessoas, "Empresa3"},
    {TypeKind::Complex, "DadosBancarios2", "DadosBancarios", nsVazorovizi_Pessoas, nullptr, kE_DadosBancarios2},
    {TypeKind::ElementClass, "DadosBancarios", nullptr, nsVazorovizi_Pessoas, "DadosBancarios2"},
    {TypeKind::Complex, "Banco2", "Banco", nsVazorovizi_Pessoas, nullptr, kE_Banco2},
    {TypeKind::ElementClass, "Banco", nullptr, nsVazorovizi_Pessoas, "Banco2"},
    {TypeKind::Complex, "Certificado2", "Certificado", nsVazorovizi_Pessoas, nullptr, kE_Certificado2},
    {TypeKind::ElementClass, "Certificado", nullptr, nsVazorovizi_Pessoas, "Certificado2"},
    {TypeKind::Complex, "GrupoPessoa2", "GrupoPessoa", nsVazorovizi_Pessoas, nullptr, kE_GrupoPessoa2},
    {TypeKind::ElementClass, "GrupoPessoa", nullptr, nsVazorovizi_Pessoas, "GrupoPessoa2"},
};
constexpr TypeDecl kTypes2[] = {
    {TypeKind::Array, "ArrayOfDadosBancarios", nullptr, nsVazorovizi_Pessoas, "DadosBancarios2"},
    {TypeKind::Complex, "Endereco2", "Endereco", nsVazorovizi_Localidade, nullptr, kE_Endereco2},
    {TypeKind::ElementClass, "Endereco", nullptr, nsVazorovizi_Localidade, "Endereco2"},
    {TypeKind::Complex, "EnderecoDadosComplementares2", "EnderecoDadosComplementares", nsVazorovizi_Localidade, nullptr, kE_EnderecoDadosComplementares2},
    {TypeKind::ElementClass, "EnderecoDadosComplementares", nullptr, nsVazorovizi_Localidade, "EnderecoDadosComplementares2"},
    {TypeKind::Complex, "Pais2", "Pais", nsVazorovizi_Localidade, nullptr, kE_Pais2},
    {TypeKind::ElementClass, "Pais", nullptr, nsVazorovizi_Localidade, "Pais2"},
    {TypeKind::Complex, "Regiao2", "Regiao", nsVazorovizi_Localidade, nullptr, kE_Regiao2},
    {TypeKind::ElementClass, "Regiao", nullptr, nsVazorovizi_Localidade, "Regiao2"},
    {TypeKind::Complex, "Filial2", "Filial", nsVazorovizi_Filial, nullptr, kE_Filial2},
    {TypeKind::ElementClass, "Filial", nullptr, nsVazorovizi_Filial, "Filial2"},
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
    {TypeKind::Complex, "Transbordo2", "Transbordo", nsVazorovizi_Carga, nullptr, kE_Transbordo2},
    {TypeKind::ElementClass, "Transbordo", nullptr, nsVazorovizi_Carga, "Transbordo2"},
    {TypeKind::Complex, "Viagem2", "Viagem", nsVazorovizi_Carga, nullptr, kE_Viagem2},
    {TypeKind::ElementClass, "Viagem", nullptr, nsVazorovizi_Carga, "Viagem2"},
    {TypeKind::Array, "ArrayOfContainer", nullptr, nsVazorovizi_Carga, "Container2"},
    {TypeKind::Array, "ArrayOfSchedule", nullptr, nsVazorovizi_Carga, "Schedule2"},
    {TypeKind::Array, "ArrayOfTransbordo", nullptr, nsVazorovizi_Carga, "Transbordo2"},
    {TypeKind::Complex, "Anexo2", "Anexo", nsVazorovizi_Carga, nullptr, kE_Anexo2},
    {TypeKind::ElementClass, "Anexo", nullptr, nsVazorovizi_Carga, "Anexo2"},
    {TypeKind::Complex, "Averbacao2", "Averbacao", nsVazorovizi_Carga, nullptr, kE_Averbacao2},
    {TypeKind::ElementClass, "Averbacao", nullptr, nsVazorovizi_Carga, "Averbacao2"},
    {TypeKind::Complex, "CargaPedidoProduto2", "CargaPedidoProduto", nsVazorovizi_Carga, nullptr, kE_CargaPedidoProduto2},
    {TypeKind::ElementClass, "CargaPedidoProduto", nullptr, nsVazorovizi_Carga, "CargaPedidoProduto2"},
    {TypeKind::Complex, "CentroCusto2", "CentroCusto", nsVazorovizi_Carga, nullptr, kE_CentroCusto2},
    {TypeKind::ElementClass, "CentroCusto", nullptr, nsVazorovizi_Carga, "CentroCusto2"},
    {TypeKind::Complex, "DivisaoCapacidadeModeloVeicular2", "DivisaoCapacidadeModeloVeicular", nsVazorovizi_Carga, nullptr, kE_DivisaoCapacidadeModeloVeicular2},
    {TypeKind::ElementClass, "DivisaoCapacidadeModeloVeicular", nullptr, nsVazorovizi_Carga, "DivisaoCapacidadeModeloVeicular2"},
    {TypeKind::Complex, "ModeloVeicular2", "ModeloVeicular", nsVazorovizi_Carga, nullptr, kE_ModeloVeicular2},
    {TypeKind::ElementClass, "ModeloVeicular", nullptr, nsVazorovizi_Carga, "ModeloVeicular2"},
    {TypeKind::Complex, "Motorista2", "Motorista", nsVazorovizi_Carga, nullptr, kE_Motorista2},
    {TypeKind::ElementClass, "Motorista", nullptr, nsVazorovizi_Carga, "Motorista2"},
    {TypeKind::Complex, "MotoristaContato2", "MotoristaContato", nsVazorovizi_Carga, nullptr, kE_MotoristaContato2},
    {TypeKind::ElementClass, "MotoristaContato", nullptr, nsVazorovizi_Carga, "MotoristaContato2"},
    {TypeKind::Complex, "PropostaComercial2", "PropostaComercial", nsVazorovizi_Carga, nullptr, kE_PropostaComercial2},
    {TypeKind::ElementClass, "PropostaComercial", nullptr, nsVazorovizi_Carga, "PropostaComercial2"},
    {TypeKind::Complex, "TipoCargaVazorovizi2", "TipoCargaVazorovizi", nsVazorovizi_Carga, nullptr, kE_TipoCargaVazorovizi2},
    {TypeKind::ElementClass, "TipoCargaVazorovizi", nullptr, nsVazorovizi_Carga, "TipoCargaVazorovizi2"},
    {TypeKind::Complex, "TipoOperacao2", "TipoOperacao", nsVazorovizi_Carga, nullptr, kE_TipoOperacao2},
    {TypeKind::ElementClass, "TipoOperacao", nullptr, nsVazorovizi_Carga, "TipoOperacao2"},
    {TypeKind::Complex, "UnidadeDeMedida2", "UnidadeDeMedida", nsVazorovizi_Carga, nullptr, kE_UnidadeDeMedida2},
    {TypeKind::ElementClass, "UnidadeDeMedida", nullptr, nsVazorovizi_Carga, "UnidadeDeMedida2"},
    {TypeKind::Array, "ArrayOfAnexo", nullptr, nsVazorovizi_Carga, "Anexo2"},
    {TypeKind::Array, "ArrayOfCargaPedidoProduto", nullptr, nsVazorovizi_Carga, "CargaPedidoProduto2"},
    {TypeKind::Array, "ArrayOfDivisaoCapacidadeModeloVeicular", nullptr, nsVazorovizi_Carga, "DivisaoCapacidadeModeloVeicular2"},
    {TypeKind::Array, "ArrayOfModeloVeicular", nullptr, nsVazorovizi_Carga, "ModeloVeicular2"},
    {TypeKind::Array, "ArrayOfMotorista", nullptr, nsVazorovizi_Carga, "Motorista2"},
    {TypeKind::Array, "ArrayOfMotoristaContato", nullptr, nsVazorovizi_Carga, "MotoristaContato2"},
    {TypeKind::Array, "ArrayOfTipoOperacao", nullptr, nsVazorovizi_Carga, "TipoOperacao2"},
    {TypeKind::Complex, "FinalidadeProduto2", "FinalidadeProduto", nsVazorovizi_Pedido, nullptr, kE_FinalidadeProduto2},
    {TypeKind::ElementClass, "FinalidadeProduto", nullptr, nsVazorovizi_Pedido, "FinalidadeProduto2"},
    {TypeKind::Complex, "LinhaSeparacao2", "LinhaSeparacao", nsVazorovizi_Pedido, nullptr, kE_LinhaSeparacao2},
    {TypeKind::ElementClass, "LinhaSeparacao", nullptr, nsVazorovizi_Pedido, "LinhaSeparacao2"},
    {TypeKind::Complex, "MarcaProduto2", "MarcaProduto", nsVazorovizi_Pedido, nullptr, kE_MarcaProduto2},
};
constexpr TypeDecl kTypes3[] = {
    {TypeKind::ElementClass, "MarcaProduto", nullptr, nsVazorovizi_Pedido, "MarcaProduto2"},
    {TypeKind::Complex, "Produto2", "Produto", nsVazorovizi_Pedido, nullptr, kE_Produto2},
    {TypeKind::ElementClass, "Produto", nullptr, nsVazorovizi_Pedido, "Produto2"},
    {TypeKind::Complex, "ProdutoDivisaoCapacidade2", "ProdutoDivisaoCapacidade", nsVazorovizi_Pedido, nullptr, kE_ProdutoDivisaoCapacidade2},
    {TypeKind::ElementClass, "ProdutoDivisaoCapacidade", nullptr, nsVazorovizi_Pedido, "ProdutoDivisaoCapacidade2"},
    {TypeKind::Complex, "TipoEmbalagem2", "TipoEmbalagem", nsVazorovizi_Pedido, nullptr, kE_TipoEmbalagem2},
    {TypeKind::ElementClass, "TipoEmbalagem", nullptr, nsVazorovizi_Pedido, "TipoEmbalagem2"},
    {TypeKind::Array, "ArrayOfProduto", nullptr, nsVazorovizi_Pedido, "Produto2"},
    {TypeKind::Array, "ArrayOfProdutoDivisaoCapacidade", nullptr, nsVazorovizi_Pedido, "ProdutoDivisaoCapacidade2"},
    {TypeKind::Complex, "Filiais2", "Filiais", nsWebService_Pedido, nullptr, kE_Filiais2},
    {TypeKind::ElementClass, "Filiais", nullptr, nsWebService_Pedido, "Filiais2"},
    {TypeKind::Complex, "Organizacao2", "Organizacao", nsWebService_Pedido, nullptr, kE_Organizacao2},
    {TypeKind::ElementClass, "Organizacao", nullptr, nsWebService_Pedido, "Organizacao2"},
    {TypeKind::Array, "ArrayOfFiliais", nullptr, nsWebService_Pedido, "Filiais2"},
    {TypeKind::Array, "ArrayOfOrganizacao", nullptr, nsWebService_Pedido, "Organizacao2"},
    {TypeKind::Complex, "EnderecoProduto2", "EnderecoProduto", nsVazorovizi_Produtos, nullptr, kE_EnderecoProduto2},
    {TypeKind::ElementClass, "EnderecoProduto", nullptr, nsVazorovizi_Produtos, "EnderecoProduto2"},
    {TypeKind::Complex, "Canhoto2", "Canhoto", nsVazorovizi_NFe, nullptr, kE_Canhoto2},
    {TypeKind::ElementClass, "Canhoto", nullptr, nsVazorovizi_NFe, "Canhoto2"},
    {TypeKind::Complex, "CanhotoAvulso2", "CanhotoAvulso", nsVazorovizi_NFe, nullptr, kE_CanhotoAvulso2},
    {TypeKind::ElementClass, "CanhotoAvulso", nullptr, nsVazorovizi_NFe, "CanhotoAvulso2"},
    {TypeKind::Complex, "CanhotoNotaFiscal2", "CanhotoNotaFiscal", nsVazorovizi_NFe, nullptr, kE_CanhotoNotaFiscal2},
    {TypeKind::ElementClass, "CanhotoNotaFiscal", nullptr, nsVazorovizi_NFe, "CanhotoNotaFiscal2"},
    {TypeKind::Complex, "Lote2", "Lote", nsVazorovizi_NFe, nullptr, kE_Lote2},
    {TypeKind::ElementClass, "Lote", nullptr, nsVazorovizi_NFe, "Lote2"},
    {TypeKind::Complex, "NotaFiscal2", "NotaFiscal", nsVazorovizi_NFe, nullptr, kE_NotaFiscal2},
    {TypeKind::ElementClass, "NotaFiscal", nullptr, nsVazorovizi_NFe, "NotaFiscal2"},
    {TypeKind::Complex, "NotaFiscalChave2", "NotaFiscalChave", nsVazorovizi_NFe, nullptr, kE_NotaFiscalChave2},
    {TypeKind::ElementClass, "NotaFiscalChave", nullptr, nsVazorovizi_NFe, "NotaFiscalChave2"},
    {TypeKind::Complex, "NotaFiscalContabilizacao2", "NotaFiscalContabilizacao", nsVazorovizi_NFe, nullptr, kE_NotaFiscalContabilizacao2},
    {TypeKind::ElementClass, "NotaFiscalContabilizacao", nullptr, nsVazorovizi_NFe, "NotaFiscalContabilizacao2"},
    {TypeKind::Complex, "TokenNF2", "TokenNF", nsVazorovizi_NFe, nullptr, kE_TokenNF2},
    {TypeKind::ElementClass, "TokenNF", nullptr, nsVazorovizi_NFe, "TokenNF2"},
    {TypeKind::Complex, "Volume2", "Volume", nsVazorovizi_NFe, nullptr, kE_Volume2},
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
    {TypeKind::Complex, "Protocolos2", "Protocolos", nsWebService_Carga, nullptr, kE_Protocolos2},
    {TypeKind::ElementClass, "Protocolos", nullptr, nsWebService_Carga, "Protocolos2"},
    {TypeKind::Array, "ArrayOfProtocolos", nullptr, nsWebService_Carga, "Protocolos2"},
    {TypeKind::Complex, "Pedido2", "Pedido", nsWebService_Carga, nullptr, kE_Pedido2},
    {TypeKind::ElementClass, "Pedido", nullptr, nsWebService_Carga, "Pedido2"},
    {TypeKind::Complex, "NotaFiscal3", "NotaFiscal", nsWebService_Carga, nullptr, kE_NotaFiscal3},
    {TypeKind::ElementClass, "NotaFiscal4", "NotaFiscal", nsWebService_Carga, "NotaFiscal3"},
    {TypeKind::Array, "ArrayOfNotaFiscal2", "ArrayOfNotaFiscal", nsWebService_Carga, "NotaFiscal3"},
    {TypeKind::Complex, "ValePedagio2", "ValePedagio", nsMDFe, nullptr, kE_ValePedagio2},
    {TypeKind::ElementClass, "ValePedagio", nullptr, nsMDFe, "ValePedagio2"},
    {TypeKind::Complex, "RetornoOfboolean2", "RetornoOfboolean", nsVUZ_WebService, nullptr, kE_RetornoOfboolean2},
    {TypeKind::ElementClass, "RetornoOfboolean", nullptr, nsVUZ_WebService, "RetornoOfboolean2"},
    {TypeKind::Complex, "RetornoOfCanhotoNotaFiscal6G1AQy_Sx2", "RetornoOfCanhotoNotaFiscal6G1AQy_Sx", nsVUZ_WebService, nullptr, kE_RetornoOfCanhotoNotaFiscal6G1AQy_Sx2},
    {TypeKind::ElementClass, "RetornoOfCanhotoNotaFiscal6G1AQy_Sx", nullptr, nsVUZ_WebService, "RetornoOfCanhotoNotaFiscal6G1AQy_Sx2"},
    {TypeKind::Complex, "RetornoOfint2", "RetornoOfint", nsVUZ_WebService, nullptr, kE_RetornoOfint2},
    {TypeKind::ElementClass, "RetornoOfint", nullptr, nsVUZ_WebService, "RetornoOfint2"},
    {TypeKind::Complex, "RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU2", "RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU", nsVUZ_WebService, nullptr, kE_RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU2},
    {TypeKind::ElementClass, "RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU", nullptr, nsVUZ_WebService, "RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU2"},
    {TypeKind::Complex, "RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU2", "RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU", nsVUZ_WebService, nullptr, kE_RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU2},
    {TypeKind::ElementClass, "RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU", nullptr, nsVUZ_WebService, "RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU2"},
    {TypeKind::Complex, "RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU2", "RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU", nsVUZ_WebService, nullptr, kE_RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU2},
    {TypeKind::ElementClass, "RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU", nullptr, nsVUZ_WebService, "RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU2"},
    {TypeKind::Complex, "RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU2", "RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU", nsVUZ_WebService, nullptr, kE_RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU2},
    {TypeKind::ElementClass, "RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU", nullptr, nsVUZ_WebService, "RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU2"},
    {TypeKind::Complex, "RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2", "RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU", nsVUZ_WebService, nullptr, kE_RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2},
    {TypeKind::ElementClass, "RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU", nullptr, nsVUZ_WebService, "RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2"},
    {TypeKind::Complex, "RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2", "RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX", nsVUZ_WebService, nullptr, kE_RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2},
    {TypeKind::ElementClass, "RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX", nullptr, nsVUZ_WebService, "RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2"},
    {TypeKind::Complex, "RetornoOfstring2", "RetornoOfstring", nsVUZ_WebService, nullptr, kE_RetornoOfstring2},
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

constexpr std::span<const TypeDecl> kTypeGroups[] = {kTypes1, kTypes2, kTypes3};

constexpr ParamDecl kP_BuscarNotasFiscaisVinculadas[] = {
    {"protocoloCarga", "xs:int"},
    {"protocoloPedido", "xs:int"},
    {"chaveCTe", "xs:string", ParamMode::In, true, fN, NsRef{}},
    {"inicio", "xs:int"},
    {"limite", "xs:int"},
};
constexpr ParamDecl kP_EnviarStreamImagemCanhoto[] = {
    {"imagem", "StreamBody", ParamMode::In, true, fNone, nsMessage},
};
constexpr ParamDecl kP_EnviarImagemCanhotoLeituraOCR[] = {
    {"usuario", "xs:int"},
    {"tokenImagem", "xs:string", ParamMode::In, true, fN, NsRef{}},
};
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
constexpr ParamDecl kP_BuscarCargasAguardandoNotasFiscais[] = {
    {"inicio", "xs:int"},
    {"limite", "xs:int"},
    {"codigoTipoOperacao", "xs:string", ParamMode::In, true, fN, NsRef{}},
};
constexpr ParamDecl kP_ConfirmarRecebimentoCargaAguardandoNotasFiscais[] = {
    {"protocolo", "Protocolos2", ParamMode::In, true, fN, nsWebService_Carga},
};
constexpr ParamDecl kP_EnviarArquivoXMLNFe[] = {
    {"arquivo", "StreamBody", ParamMode::In, true, fNone, nsMessage},
};
constexpr ParamDecl kP_IntegrarNotasFiscais[] = {
    {"protocolo", "Protocolos2", ParamMode::In, true, fN, nsWebService_Carga},
    {"TokensXMLNotasFiscais", "ArrayOfTokenNF", ParamMode::In, true, fN, nsVazorovizi_NFe, "TokenNF"},
};
constexpr ParamDecl kP_IntegrarNotasFiscaisComAverbacaoeValePedagio[] = {
    {"protocolo", "Protocolos2", ParamMode::In, true, fN, nsWebService_Carga},
    {"TokensXMLNotasFiscais", "ArrayOfTokenNF", ParamMode::In, true, fN, nsVazorovizi_NFe, "TokenNF"},
    {"Averbacao", "Averbacao2", ParamMode::In, true, fN, nsVazorovizi_Carga},
    {"ValePedagio", "ValePedagio2", ParamMode::In, true, fN, nsMDFe},
};
constexpr ParamDecl kP_IntegrarNotaFiscal[] = {
    {"tokenXML", "TokenNF2", ParamMode::In, true, fN, nsVazorovizi_NFe},
};
constexpr ParamDecl kP_InformarCancelamentoNotaFiscal[] = {
    {"protocoloNFe", "xs:int"},
};
constexpr ParamDecl kP_IntegrarNotaFiscalPorPedido[] = {
    {"Pedido", "Pedido2", ParamMode::In, true, fN, nsWebService_Carga},
    {"TokenXMLNotaFiscal", "TokenNF2", ParamMode::In, true, fN, nsVazorovizi_NFe},
};
constexpr ParamDecl kP_SolicitarNotasFiscais[] = {
    {"protocoloCarga", "xs:int"},
};
constexpr ParamDecl kP_BuscarCanhotosAvulsos[] = {
    {"protocoloIntegracaoCarga", "xs:int"},
    {"inicio", "xs:int"},
    {"limite", "xs:int"},
};
constexpr ParamDecl kP_BuscarNotasFiscaisComRecebimentoConfirmadoNoDestinatario[] = {
    {"inicio", "xs:int"},
    {"limite", "xs:int"},
};
constexpr ParamDecl kP_ConfirmarRecebimentoNotaFiscalComRecebimentoConfirmadoNoDestinatario[] = {
    {"protocoloNFe", "xs:int"},
};
constexpr ParamDecl kP_ExcluirNotaFiscalPorChave[] = {
    {"protocolo", "Protocolos2", ParamMode::In, true, fN, nsWebService_Carga},
    {"chaveNFe", "xs:string", ParamMode::In, true, fN, NsRef{}},
};
constexpr ParamDecl kP_ExcluirNotaFiscal[] = {
    {"protocolo", "Protocolos2", ParamMode::In, true, fN, nsWebService_Carga},
    {"protocoloNotaFiscal", "xs:int"},
};
constexpr ParamDecl kP_RemoverNotaFiscal[] = {
    {"notaFiscal", "NotaFiscal3", ParamMode::In, true, fN, nsWebService_Carga},
};
constexpr ParamDecl kP_InformarNotasFiscaisPorNumeroControle[] = {
    {"notasFiscais", "ArrayOfNotaFiscal", ParamMode::In, true, fN, nsVazorovizi_NFe, "NotaFiscal"},
    {"NumeroControle", "xs:string", ParamMode::In, true, fN, NsRef{}},
};
constexpr ParamDecl kP_InformarDadosContabeisNotaFiscal[] = {
    {"notasFiscais", "ArrayOfNotaFiscal", ParamMode::In, true, fN, nsVazorovizi_NFe, "NotaFiscal"},
};
constexpr ParamDecl kP_IntegrarDadosNotasFiscais[] = {
    {"protocolo", "Protocolos2", ParamMode::In, true, fN, nsWebService_Carga},
    {"notasFiscais", "ArrayOfNotaFiscal", ParamMode::In, true, fN, nsVazorovizi_NFe, "NotaFiscal"},
};
constexpr ParamDecl kP_EnviarStreamImagemOcorrencia[] = {
    {"imagem", "StreamBody", ParamMode::In, true, fNone, nsMessage},
};
constexpr ParamDecl kP_EnviarDigitalizacaoCanhoto[] = {
    {"canhotoIntegracao", "Canhoto2", ParamMode::In, true, fN, nsVazorovizi_NFe},
};
constexpr ParamDecl kP_EnviarImagemOcorrencia[] = {
    {"usuario", "xs:int"},
    {"ocorrencia", "xs:int"},
    {"tokenImagem", "xs:string", ParamMode::In, true, fN, NsRef{}},
};
constexpr ParamDecl kP_BuscarCanhotosNotasFiscaisDigitalizados[] = {
    {"inicio", "xs:int"},
    {"limite", "xs:int"},
};
constexpr ParamDecl kP_ConfirmarIntegracaoDigitalizacaoCanhotoNotasFiscais[] = {
    {"protocolo", "xs:int"},
};
constexpr ParamDecl kP_BuscarCanhoto[] = {
    {"protocolo", "xs:int"},
};
constexpr ParamDecl kP_BuscarCanhotoPorChaveNFe[] = {
    {"chaveNFe", "xs:string", ParamMode::In, true, fN, NsRef{}},
};
constexpr ParamDecl kP_SolicitarCancelamentoDoPedido[] = {
    {"protocoloIntegracaoPedido", "xs:int"},
    {"motivoDoCancelamento", "xs:string", ParamMode::In, true, fN, NsRef{}},
};
constexpr ParamDecl kP_EnvioNFeColeta[] = {
    {"numeroOS", "xs:string", ParamMode::In, true, fN, NsRef{}},
    {"numeroContainer", "xs:string", ParamMode::In, true, fN, NsRef{}},
    {"taraContainer", "xs:decimal"},
    {"listaLacres", "ArrayOfstring", ParamMode::In, true, fN, nsArrays, "string"},
    {"listaChaves", "ArrayOfstring", ParamMode::In, true, fN, nsArrays, "string"},
};
constexpr ParamDecl kP_BuscarNotasPorNumeroCarga[] = {
    {"numerosCarga", "ArrayOfstring", ParamMode::In, true, fN, nsArrays, "string"},
    {"dataCriacaoCargaInicial", "xs:string", ParamMode::In, true, fN, NsRef{}},
    {"dataCriacaoCargaFinal", "xs:string", ParamMode::In, true, fN, NsRef{}},
    {"codigoIntegracaoFilial", "xs:string", ParamMode::In, true, fN, NsRef{}},
    {"destinatario", "xs:string", ParamMode::In, true, fN, NsRef{}},
    {"codigoTipoOperacao", "xs:string", ParamMode::In, true, fN, NsRef{}},
};
constexpr ParamDecl kP_EnviarXMLNotaFiscal[] = {
    {"arquivo", "StreamBody", ParamMode::In, true, fNone, nsMessage},
};
constexpr ParamDecl kP_VincularNotaFiscal[] = {
    {"protocolo", "Protocolos2", ParamMode::In, true, fN, nsWebService_Carga},
    {"listaNotasFiscaisChaves", "ArrayOfNotaFiscalChave", ParamMode::In, true, fN, nsVazorovizi_NFe, "NotaFiscalChave"},
};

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

constexpr InterfaceDecl kInterfaces[] = {
    {"INFe", "{962A44B6-80C1-3A54-84D7-09A893F36BCC}", NsRef{NsRole::DotNetService, nullptr}, "utf-8", true, "INFe/%operationName%", true, true, kOperations},
};

constexpr kv::soap::UnitDecl kUnit{"WSNFe", kInterfaces, kTypeGroups};

} // namespace

const kv::soap::UnitDecl& WSNFeUnit()
{
    return kUnit;
}

void RegisterWSNFe()
{
    kv::soap::registerUnit(kUnit);
}
