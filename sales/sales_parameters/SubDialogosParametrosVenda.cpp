/*
 * Supplies the factories that create the parameter editor's small forms by name, and runs a form
 * for a single use. Each factory builds its form under the given owner and lets arrumaJanela
 * adjust it; some also publish it in a global pointer. comUmaVez asks the editor for a form, lends
 * it to the caller's function and schedules its deletion, and usaUmaVez builds on it to prepare
 * the form and show it modally.
 */
#include "sales/sales_parameters/SubDialogosParametrosVenda.h"

#include "platform/core/Guard.h"
#include "platform/db/Dataset.h"
#include "sales/sales_parameters/AbasParametrosVenda.h"
#include "sales/sales_parameters/U_ParametrosVendaDetalheAgente.h"
#include "sales/sales_parameters/U_ParametrosVendaDetalheCertificadoInspecao.h"
#include "sales/sales_parameters/U_ParametrosVendaDetalheEstacoesTrabalhoExpedicao.h"
#include "sales/sales_parameters/U_ParametrosVendaDetalheExcecoes.h"
#include "sales/sales_parameters/U_ParametrosVendaDetalheExcecoesHorario.h"
#include "sales/sales_parameters/U_ParametrosVendaDetalheFornecedorUF.h"
#include "sales/sales_parameters/U_ParametrosVendaDetalheHistoricoDadosAdicionais.h"
#include "sales/sales_parameters/U_ParametrosVendaDetalheModalidadeFrete.h"
#include "sales/sales_parameters/U_ParametrosVendaDetalheParticipaCreditoCobranca.h"
#include "sales/sales_parameters/U_ParametrosVendaDetalheReprocessarMaiorAcumulo.h"
#include "sales/sales_parameters/U_ParametrosVendaDetalheReprocessarMaiorExposicao.h"

#include <QAbstractButton>
#include <QDialog>
#include <QPointer>
#include <QScopeGuard>
#include <QSpacerItem>
#include <QStyle>
#include <QVBoxLayout>

namespace sales::subdialogos {

namespace {

template <class T> TF_ParametrosVendaDetalhe::SubDialogFactory fabrica()
{
    // arrumaJanela comes after the constructor because it measures the finished form, whose
    // controls must already exist to count in its size hint.
    return [](QWidget *owner) -> QDialog * {
        auto *d = new T(owner);
        arrumaJanela(*d);
        return d;
    };
}

// A one-use dialog kept in its global while it lives.
template <class T> TF_ParametrosVendaDetalhe::SubDialogFactory fabricaGlobal(QPointer<T> &global)
{
    // The pointer is captured by reference, so it must outlive the factory. As a QPointer it turns
    // null when the form is destroyed; creating another form of the same type makes it point to
    // the newer one.
    return [&global](QWidget *owner) -> QDialog * {
        auto *d = new T(owner);
        arrumaJanela(*d);
        global = d;
        return d;
    };
}

} // namespace

// A vector keeps the creation order of the list, which a map would replace with the order of the
// names.
std::vector<std::pair<QString, TF_ParametrosVendaDetalhe::SubDialogFactory>> fabricasDoEditor()
{
    return {
        {QString::fromLatin1(kAgente), fabricaGlobal(F_ParametrosVendaDetalheAgente)},
        {QString::fromLatin1(kCertificadoInspecao), fabricaGlobal(F_ParametrosVendaDetalheCertificadoInspecao)},
        {QString::fromLatin1(kHistoricoDadosAdicionais),
         fabricaGlobal(F_ParametrosVendaDetalheHistoricoDadosAdicionais)},
        {QString::fromLatin1(kFornecedorUF), fabricaGlobal(F_ParametrosVendaDetalheFornecedorUF)},
    };
}

// These are found by name, so their order here carries no meaning. A new one-use form needs its
// entry in this map under the name its callers pass.
std::map<QString, TF_ParametrosVendaDetalhe::SubDialogFactory> fabricasDeUmUso()
{
    return {
        {QString::fromLatin1(kExcecoesHorario), fabrica<TF_ParametrosVendaDetalheExcecoesHorario>()},
        {QString::fromLatin1(kExcecoes), fabrica<TF_ParametrosVendaDetalheExcecoes>()},
        {QString::fromLatin1(kEstacoesTrabalhoExpedicao),
         fabrica<TF_ParametrosVendaDetalheEstacoesTrabalhoExpedicao>()},
        {QString::fromLatin1(kReprocessarMaiorAcumulo), fabricaGlobal(F_ParametrosVendaDetalheReprocessarMaiorAcumulo)},
        {QString::fromLatin1(kReprocessarMaiorExposicao),
         fabricaGlobal(F_ParametrosVendaDetalheReprocessarMaiorExposicao)},
        {QString::fromLatin1(kParticipaCreditoCobranca),
         fabricaGlobal(F_ParametrosVendaDetalheParticipaCreditoCobranca)},
        {QString::fromLatin1(kModalidadeFrete), fabrica<TF_ParametrosVendaDetalheModalidadeFrete>()},
    };
}

// Turns a class name into the registered form name by dropping the leading T:
// "TF_ParametrosVendaDetalheExcecoes" gives "F_ParametrosVendaDetalheExcecoes", the value of
// kExcecoes. Names without the exact prefix "TF_" pass unchanged.
QString nomeRegistrado(const QString &name)
{
    return name.startsWith(QLatin1String("TF_")) ? name.mid(1) : name;
}

// The form is valid only during the call to use, so whatever the caller needs from it, such as the
// modal result or field values, must be read there. An empty function is not accepted.
void comUmaVez(TF_ParametrosVendaDetalhe &editor, const QString &name, const std::function<void(QDialog &)> &use,
               QWidget *owner)
{
    QPointer<QDialog> d = editor.novoSubDialog(name, owner);
    if (!d)
        throw kv::Error(QStringLiteral("Formulário %1 não registrado.").arg(name));
    // Runs also when use throws. The QPointer covers a form already destroyed meanwhile, and
    // deleteLater puts the deletion off to the event loop, so events still under way in the form
    // can finish.
    const auto libera = qScopeGuard([&d] {
        if (d)
            d->deleteLater();
    });
    use(*d);
}

// The modal result is dropped here; a caller that needs it uses comUmaVez and calls executa
// itself.
void usaUmaVez(TF_ParametrosVendaDetalhe &editor, const QString &name, const std::function<void(QDialog &)> &prepare,
               QWidget *owner)
{
    comUmaVez(
        editor, name,
        [&prepare](QDialog &d) {
            // An empty prepare is allowed and means the form is shown as created; calling it
            // unchecked would throw.
            if (prepare)
                prepare(d);
            executa(d);
        },
        owner);
}

} // namespace sales::subdialogos
