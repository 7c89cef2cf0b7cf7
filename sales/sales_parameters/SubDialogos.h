#pragma once
// What the sales-parameter editor's small forms share, and their names: the
// room around their controls, the modal show (tests may replace how), the
// word search, F3 and the company of the editor's row. It includes none of
// the small forms; the registry that makes them is
// SubDialogosParametrosVenda.h.
#include "platform/core/Variant.h"

#include <QString>

#include <functional>

class QAbstractButton;
class QDialog;
class QWidget;

namespace sales::subdialogos {

// Kept by the editor, created with it in this order.
inline const char *const kAgente = "F_ParametrosVendaDetalheAgente";
inline const char *const kCertificadoInspecao = "F_ParametrosVendaDetalheCertificadoInspecao";
inline const char *const kHistoricoDadosAdicionais = "F_ParametrosVendaDetalheHistoricoDadosAdicionais";
inline const char *const kFornecedorUF = "F_ParametrosVendaDetalheFornecedorUF";
// Created for one use.
inline const char *const kExcecoesHorario = "F_ParametrosVendaDetalheExcecoesHorario";
inline const char *const kExcecoes = "F_ParametrosVendaDetalheExcecoes";
inline const char *const kEstacoesTrabalhoExpedicao = "F_ParametrosVendaDetalheEstacoesTrabalhoExpedicao";
inline const char *const kReprocessarMaiorAcumulo = "F_ParametrosVendaDetalheReprocessarMaiorAcumulo";
inline const char *const kReprocessarMaiorExposicao = "F_ParametrosVendaDetalheReprocessarMaiorExposicao";
inline const char *const kParticipaCreditoCobranca = "F_ParametrosVendaDetalheParticipaCreditoCobranca";
inline const char *const kModalidadeFrete = "F_ParametrosVendaDetalheModalidadeFrete";

// Narrowest width of a small form: a caption, two dates and "até" side by side.
inline constexpr int kLarguraMinima = 400;
// Room around and between the controls of a small form, and a width that
// shows them whole; every factory's dialog gets it.
void arrumaJanela(QDialog &dialog);

// Shows a dialog modally (tests may replace how) and answers its result.
std::function<int(QDialog &)> &modal();
int executa(QDialog &dialog);

// The shared search dialog in word-search style (no order field).
kv::Variant pesquisa(const QString &sql, int resultField, int defaultField, int defaultOperator);

// F3 in the edit clicks the button.
void f3(QWidget *edit, QAbstractButton *button);

// The company of the editor's parameter row (0 without an editor).
qint64 empresaDoEditor();

} // namespace sales::subdialogos
