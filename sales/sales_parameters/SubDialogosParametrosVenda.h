#pragma once
// The registry of the small forms the sales-parameter editor opens, by name
// (their names and shared helpers: SubDialogos.h). Four live as
// long as the editor (TF_ParametrosVendaDetalhe::subDialog); the others are
// created for one use (TF_ParametrosVendaDetalhe::novoSubDialog) and released
// by their caller. A name is the dialog's global ("F_ParametrosVendaDetalheAgente");
// the class name ("TF_ParametrosVendaDetalheAgente") finds the same dialog.
#include "sales/sales_parameters/SubDialogos.h"
#include "sales/sales_parameters/U_ParametrosVendaDetalhe.h"

#include <QString>

#include <functional>
#include <map>
#include <vector>

class QDialog;
class QWidget;

namespace sales::subdialogos {

// The factories of the editor's own dialogs and of the one-use dialogs.
std::vector<std::pair<QString, TF_ParametrosVendaDetalhe::SubDialogFactory>> fabricasDoEditor();
std::map<QString, TF_ParametrosVendaDetalhe::SubDialogFactory> fabricasDeUmUso();

// The registered name of a dialog given by its global or its class name.
QString nomeRegistrado(const QString &name);

// Creates a one-use dialog, hands it to `use` and releases it, also when it fails.
void comUmaVez(TF_ParametrosVendaDetalhe &editor, const QString &name, const std::function<void(QDialog &)> &use,
               QWidget *owner = nullptr);
// Creates a one-use dialog, lets `prepare` set it up, shows it modally and
// releases it, also when it fails.
void usaUmaVez(TF_ParametrosVendaDetalhe &editor, const QString &name,
               const std::function<void(QDialog &)> &prepare = {}, QWidget *owner = nullptr);

} // namespace sales::subdialogos
