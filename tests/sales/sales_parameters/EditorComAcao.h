#pragma once
// The detail editor the parameter list opens in a test: shown, handed to the
// case's act while it is shown (when the case has one), then hidden.
#include "sales/sales_parameters/U_ParametrosVenda.h"
#include "sales/sales_parameters/U_ParametrosVendaDetalhe.h"

#include <functional>

using AcaoNoEditor = std::function<void(TF_ParametrosVendaDetalhe &)>;

// The factory for TF_ParametrosVenda::criaDetalhe; act is read when the editor shows.
inline std::function<TCF_DetailGridXE *(QWidget *owner)> editorComAcao(const AcaoNoEditor &act)
{
    return [&act](QWidget *owner) {
        auto *d = new TF_ParametrosVendaDetalhe(owner);
        d->showModal = [&act](QDialog &dlg) {
            dlg.show();
            if (act)
                act(static_cast<TF_ParametrosVendaDetalhe &>(dlg));
            if (dlg.isVisible())
                dlg.hide();
            return 0;
        };
        return d;
    };
}
