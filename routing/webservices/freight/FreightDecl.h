/*
 * Supplies the short vocabulary in which the freight tables are written: aliases for the
 * declaration types, three-letter-or-shorter flag names and one constant per XML namespace. A
 * table row combines a wire name, a type name and one of the flags, while a type entry takes one
 * of the namespace constants. The constants are inline constexpr, so a unit that includes the
 * header can use them in its own constant tables and the program still holds one object for each.
 */
#pragma once
// Names the generated freight declaration units are written with: the table
// types, the flag sets and the namespaces of the freight platform.

#include "platform/soap/Declarations.h"

#include <cstdint>

namespace routing::freight::decl {

using kv::soap::ElementDecl;
using kv::soap::InterfaceDecl;
using kv::soap::NsRef;
using kv::soap::NsRole;
using kv::soap::OperationDecl;
using kv::soap::ParamDecl;
using kv::soap::ParamMode;
using kv::soap::TypeDecl;
using kv::soap::TypeKind;

// Marks an element with neither property: it has to be present and may not be nil.
inline constexpr std::uint16_t fNone = kv::soap::xfNone;
// An optional element may be left out of the message, but when present it must carry a value. This
// suits plain numbers, booleans and enumerations, where omission is the one way to say nothing.
inline constexpr std::uint16_t fO = kv::soap::xfOptional;
// Nillable without optional: the element must appear, though it may be marked nil.
inline constexpr std::uint16_t fN = kv::soap::xfNillable;
// The flags are bits joined with OR. An element with both has three states: left out, present but
// nil, and present with a value.
inline constexpr std::uint16_t fON = kv::soap::xfOptional | kv::soap::xfNillable;

// This role carries no text of its own, hence the nullptr; the data-contract constants below do
// add a name. Code that reads an NsRef must therefore allow for a null text.
inline constexpr NsRef nsArrays{NsRole::SerializationArrays, nullptr};
// For data contracts the text is a .NET namespace name, which forms the tail of the XML namespace.
// Three constants end in CTe: this one, nsVazorovizi_CTe and nsWebService_CTe. They are different
// namespaces, and a type placed in the wrong one no longer matches its counterpart in the service.
inline constexpr NsRef nsCTe{NsRole::DataContract, "Dominio.ObjetosDeValor.CTe"};
inline constexpr NsRef nsDominio_Enumeradores{NsRole::DataContract, "Dominio.Enumeradores"};
// Singular Enumerador, under Dominio.ObjetosDeValor. It is easily confused with
// nsDominio_Enumeradores and nsVazorovizi_Enumeradores, which are separate namespaces.
inline constexpr NsRef nsEnumerador{NsRole::DataContract, "Dominio.ObjetosDeValor.Enumerador"};
inline constexpr NsRef nsMDFe{NsRole::DataContract, "Dominio.ObjetosDeValor.MDFe"};
inline constexpr NsRef nsMessage{NsRole::Message, nullptr};
inline constexpr NsRef nsObjetosDeValor{NsRole::DataContract, "Dominio.ObjetosDeValor"};
inline constexpr NsRef nsVUZ_WebService{NsRole::DataContract, "VUZ.WebService"};
inline constexpr NsRef nsVazorovizi_CTe{NsRole::DataContract, "Dominio.ObjetosDeValor.Vazorovizi.CTe"};
inline constexpr NsRef nsVazorovizi_Carga{NsRole::DataContract, "Dominio.ObjetosDeValor.Vazorovizi.Carga"};
// The identifier is formed from the text by dropping Dominio.ObjetosDeValor and turning the
// remaining dots into underscores, so Vazorovizi.Carga.MontagemCarga becomes
// nsVazorovizi_Carga_MontagemCarga.
inline constexpr NsRef nsVazorovizi_Carga_MontagemCarga{NsRole::DataContract,
                                                        "Dominio.ObjetosDeValor.Vazorovizi.Carga.MontagemCarga"};
inline constexpr NsRef nsVazorovizi_ConfiguracaoContabil{NsRole::DataContract,
                                                         "Dominio.ObjetosDeValor.Vazorovizi.ConfiguracaoContabil"};
inline constexpr NsRef nsVazorovizi_Documentos{NsRole::DataContract, "Dominio.ObjetosDeValor.Vazorovizi.Documentos"};
inline constexpr NsRef nsVazorovizi_Enumeradores{NsRole::DataContract,
                                                 "Dominio.ObjetosDeValor.Vazorovizi.Enumeradores"};
inline constexpr NsRef nsVazorovizi_Escrituracao{NsRole::DataContract,
                                                 "Dominio.ObjetosDeValor.Vazorovizi.Escrituracao"};
inline constexpr NsRef nsVazorovizi_Filial{NsRole::DataContract, "Dominio.ObjetosDeValor.Vazorovizi.Filial"};
inline constexpr NsRef nsVazorovizi_Financeiro{NsRole::DataContract, "Dominio.ObjetosDeValor.Vazorovizi.Financeiro"};
inline constexpr NsRef nsVazorovizi_Frete{NsRole::DataContract, "Dominio.ObjetosDeValor.Vazorovizi.Frete"};
inline constexpr NsRef nsVazorovizi_Frota{NsRole::DataContract, "Dominio.ObjetosDeValor.Vazorovizi.Frota"};
inline constexpr NsRef nsVazorovizi_ICMS{NsRole::DataContract, "Dominio.ObjetosDeValor.Vazorovizi.ICMS"};
inline constexpr NsRef nsVazorovizi_ISS{NsRole::DataContract, "Dominio.ObjetosDeValor.Vazorovizi.ISS"};
inline constexpr NsRef nsVazorovizi_Localidade{NsRole::DataContract, "Dominio.ObjetosDeValor.Vazorovizi.Localidade"};
inline constexpr NsRef nsVazorovizi_Logistica{NsRole::DataContract, "Dominio.ObjetosDeValor.Vazorovizi.Logistica"};
inline constexpr NsRef nsVazorovizi_NFe{NsRole::DataContract, "Dominio.ObjetosDeValor.Vazorovizi.NFe"};
inline constexpr NsRef nsVazorovizi_Pedido{NsRole::DataContract, "Dominio.ObjetosDeValor.Vazorovizi.Pedido"};
inline constexpr NsRef nsVazorovizi_Pessoas{NsRole::DataContract, "Dominio.ObjetosDeValor.Vazorovizi.Pessoas"};
inline constexpr NsRef nsVazorovizi_Produtos{NsRole::DataContract, "Dominio.ObjetosDeValor.Vazorovizi.Produtos"};
inline constexpr NsRef nsVazorovizi_Usuarios{NsRole::DataContract, "Dominio.ObjetosDeValor.Vazorovizi.Usuarios"};
inline constexpr NsRef nsWebService{NsRole::DataContract, "Dominio.ObjetosDeValor.WebService"};
inline constexpr NsRef nsWebService_CTe{NsRole::DataContract, "Dominio.ObjetosDeValor.WebService.CTe"};
inline constexpr NsRef nsWebService_Carga{NsRole::DataContract, "Dominio.ObjetosDeValor.WebService.Carga"};
inline constexpr NsRef nsWebService_CargaCancelamento{NsRole::DataContract,
                                                      "Dominio.ObjetosDeValor.WebService.CargaCancelamento"};
inline constexpr NsRef nsWebService_Carga_Agrupamento{NsRole::DataContract,
                                                      "Dominio.ObjetosDeValor.WebService.Carga.Agrupamento"};
inline constexpr NsRef nsWebService_Carga_Resumo{NsRole::DataContract,
                                                 "Dominio.ObjetosDeValor.WebService.Carga.Resumo"};
inline constexpr NsRef nsWebService_Carregamento_EncaixeRetira{
    NsRole::DataContract, "Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira"};
inline constexpr NsRef nsWebService_GestaoPatio{NsRole::DataContract, "Dominio.ObjetosDeValor.WebService.GestaoPatio"};
inline constexpr NsRef nsWebService_MDFe{NsRole::DataContract, "Dominio.ObjetosDeValor.WebService.MDFe"};
inline constexpr NsRef nsWebService_NFe{NsRole::DataContract, "Dominio.ObjetosDeValor.WebService.NFe"};
inline constexpr NsRef nsWebService_Ocorrencia{NsRole::DataContract, "Dominio.ObjetosDeValor.WebService.Ocorrencia"};
inline constexpr NsRef nsWebService_Pedido{NsRole::DataContract, "Dominio.ObjetosDeValor.WebService.Pedido"};
inline constexpr NsRef nsWebService_Rest{NsRole::DataContract, "Dominio.ObjetosDeValor.WebService.Rest"};
inline constexpr NsRef nsWebService_Rest_Ondrava{NsRole::DataContract,
                                                 "Dominio.ObjetosDeValor.WebService.Rest.Ondrava"};

} // namespace routing::freight::decl
