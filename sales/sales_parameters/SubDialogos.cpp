#include "sales/sales_parameters/SubDialogos.h"

#include "platform/ui/SearchKey.h"
#include "sales/sales_parameters/AbasParametrosVenda.h"
#include "sales/sales_parameters/U_ParametrosVendaDetalhe.h"
#include "sales/shell/C_Global_FormXE.h"

#include <QDialog>
#include <QSpacerItem>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace sales::subdialogos {

void arrumaJanela(QDialog &dialog)
{
    auto *form = qobject_cast<TCF_Global_FormXE *>(&dialog);
    if (!form)
        return;
    // The frame's own layout has neither margins nor spacing (the tool bar sits flush);
    // the layouts below it take their spacing from the body.
    QStyle *style = form->style();
    const int margem = style->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, form);
    const int espaco = std::max(6, style->pixelMetric(QStyle::PM_LayoutHorizontalSpacing, nullptr, form));
    form->body()->setContentsMargins(margem, margem, margem, margem);
    form->body()->setSpacing(espaco);
    form->body()->addSpacerItem(
        new QSpacerItem(kLarguraMinima - 2 * margem, 0, QSizePolicy::Minimum, QSizePolicy::Fixed));
    // A size of its own is kept unless the controls need more.
    if (form->testAttribute(Qt::WA_Resized))
        form->resize(form->size().expandedTo(form->sizeHint()));
}

std::function<int(QDialog &)> &modal()
{
    static std::function<int(QDialog &)> hook;
    return hook;
}

int executa(QDialog &dialog)
{
    return modal() ? modal()(dialog) : dialog.exec();
}

kv::Variant pesquisa(const QString &sql, int resultField, int defaultField, int defaultOperator)
{
    return sales::abas::abrePesquisa(sql, resultField, defaultField, defaultOperator);
}

void f3(QWidget *edit, QAbstractButton *button)
{
    kv::searchOnF3(edit, button);
}

qint64 empresaDoEditor()
{
    if (!F_ParametrosVendaDetalhe || !F_ParametrosVendaDetalhe->MainTable)
        return 0;
    return qint64(F_ParametrosVendaDetalhe->num(QStringLiteral("CODIGO_EMPRESA")));
}

} // namespace sales::subdialogos
