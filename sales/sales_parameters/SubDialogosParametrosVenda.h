#pragma once
// The small forms the sales-parameter editor opens, by name. Four live as
// long as the editor (TF_ParametrosVendaDetalhe::subDialog); the others are
// created for one use (TF_ParametrosVendaDetalhe::novoSubDialog) and released
// by their caller. A name is the dialog's global ("F_ParametrosVendaDetalheAgente");
// the class name ("TF_ParametrosVendaDetalheAgente") finds the same dialog.
#include "platform/core/Variant.h"
#include "sales/sales_parameters/U_ParametrosVendaDetalhe.h"

#include <QString>

#include <functional>
#include <map>
#include <vector>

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

// The factories of the editor's own dialogs and of the one-use dialogs.
std::vector<std::pair<QString, TF_ParametrosVendaDetalhe::SubDialogFactory>> fabricasDoEditor();
std::map<QString, TF_ParametrosVendaDetalhe::SubDialogFactory> fabricasDeUmUso();

// Narrowest width of a small form: a caption, two dates and "até" side by side.
inline constexpr int kLarguraMinima = 400;
// Room around and between the controls of a small form, and a width that
// shows them whole; every factory's dialog gets it.
void arrumaJanela(QDialog &dialog);

// The registered name of a dialog given by its global or its class name.
QString nomeRegistrado(const QString &name);

// Shows a dialog modally (tests may replace how) and answers its result.
std::function<int(QDialog &)> &modal();
int executa(QDialog &dialog);

// Creates a one-use dialog, hands it to `use` and releases it, also when it fails.
void comUmaVez(TF_ParametrosVendaDetalhe &editor, const QString &name, const std::function<void(QDialog &)> &use,
               QWidget *owner = nullptr);
// Creates a one-use dialog, lets `prepare` set it up, shows it modally and
// releases it, also when it fails.
void usaUmaVez(TF_ParametrosVendaDetalhe &editor, const QString &name,
               const std::function<void(QDialog &)> &prepare = {}, QWidget *owner = nullptr);

// The shared search dialog in word-search style (no order field).
kv::Variant pesquisa(const QString &sql, int resultField, int defaultField, int defaultOperator);

// F3 in the edit clicks the button.
void f3(QWidget *edit, QAbstractButton *button);

// The company of the editor's parameter row (0 without an editor).
qint64 empresaDoEditor();

} // namespace sales::subdialogos
