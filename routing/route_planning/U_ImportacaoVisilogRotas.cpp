/*
 * Turns the JSON answer of the routes service into loads, by feeding each route and its orders to
 * an ImportacaoRotas object. The checks come first: texto() and numero() read one member each and
 * throw on bad content, so nothing unreadable reaches the import. Two kinds of trouble are kept
 * apart. A refusal is recorded and the loop goes on, while an exception stops the run, calls
 * desfaz() and ends in kRetornoFalhou. The calls must keep the order inicia, novaRota,
 * vinculaPedido, then conclui or desfaz.
 */
#include "routing/route_planning/U_ImportacaoVisilogRotas.h"

#include "platform/core/Error.h"
#include "platform/net/Json.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Progress.h"
#include "routing/route_returns/ImportacaoRotas.h"
#include "routing/route_planning/U_IntegracaoPedidosRoteirizacao.h"

#include <algorithm>
#include <cmath>

QPointer<TF_ImportacaoVisilogRotas> F_ImportacaoVisilogRotas;

namespace {

const QString kFalha = QStringLiteral("Não foi possível importar o arquivo. Ocorreu o seguinte erro: ");

// A member as text: strings as they are, numbers as written; empty when it
// is missing or null. Any other value, and a text holding control characters
// (NUL included), is refused with the route's position.
QString texto(const kv::Json &objeto, const char *membro, int rota)
{
    // Missing and null both give an empty string, so the caller decides whether the member is
    // required; the plate is tested for emptiness there, the route code is not.
    const auto it = objeto.find(membro);
    if (it == objeto.end() || it->is_null())
        return QString();
    if (!it->is_string() && !it->is_number())
        throw kv::ConvertError(
            QStringLiteral("\"%1\" da rota %2 não é um texto.").arg(QLatin1String(membro)).arg(rota));
    // Trimming comes before the control character test: a line break at the end is dropped, while
    // one inside the text is refused.
    const QString valor = kv::scalarText(*it).trimmed();
    if (std::any_of(valor.begin(), valor.end(), [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F; }))
        throw kv::ConvertError(
            QStringLiteral("\"%1\" da rota %2 contém caracteres de controle.").arg(QLatin1String(membro)).arg(rota));
    return valor;
}

// A member that must hold a finite number (a JSON number or a text of one)
// whose magnitude is within the limit.
double numero(const kv::Json &objeto, const char *membro, int rota, double limite)
{
    // Unlike texto(), a missing or null member is an error here, because ok stays false. Text is
    // converted with a decimal point: "12.5" is accepted, "12,5" and "" are not.
    const auto it = objeto.find(membro);
    bool ok = false;
    double v = 0;
    if (it != objeto.end() && it->is_number())
        v = it->get<double>(), ok = true;
    else if (it != objeto.end() && it->is_string())
        v = QString::fromStdString(it->get<std::string>()).trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v))
        throw kv::ConvertError(
            QStringLiteral("\"%1\" ausente ou não numérico na rota %2.").arg(QLatin1String(membro)).arg(rota));
    if (std::fabs(v) > limite)
        throw kv::ConvertError(
            QStringLiteral("\"%1\" fora da faixa de valores aceita na rota %2.").arg(QLatin1String(membro)).arg(rota));
    return v;
}

} // namespace

TF_ImportacaoVisilogRotas::TF_ImportacaoVisilogRotas(QWidget *parent)
    : FormImportacaoRotas(QStringLiteral("F_ImportacaoVisilogRotas"), QStringLiteral("Importação de Rotas Visilog"),
                          parent)
{
    // The global pointer follows the newest form and turns null by itself when that form is
    // destroyed.
    F_ImportacaoVisilogRotas = this;
    FormCreate();
}

TF_ImportacaoVisilogRotas::~TF_ImportacaoVisilogRotas() = default;

double TF_ImportacaoVisilogRotas::processaRetorno(const QString &arquivoJSon)
{
    // Company 0 stands for no choice: the route form is not open, or its combo is empty.
    int empresa = 0;
    if (F_IntegracaoPedidosRoteirizacao) {
        const kv::Variant chave = F_IntegracaoPedidosRoteirizacao->cmbEmpresa->keyValue();
        empresa = chave.isNullOrEmpty() ? 0 : chave.toInt();
    }
    return processaRetorno(arquivoJSon, empresa);
}

double TF_ImportacaoVisilogRotas::processaRetorno(const QString &arquivoJSon, int codigo_empresa)
{
    // An answer that is not JSON is an error of the service, not an empty list.
    const std::optional<kv::Json> rotas = kv::parseJson(arquivoJSon);
    // An empty list passes this test and goes through inicia() and conclui() like any other; only
    // invalid JSON or another kind of value stops here.
    if (!rotas || !rotas->is_array()) {
        kv::dialogs().error(kFalha
                            + (rotas ? QStringLiteral("a resposta do serviço de rotas não é uma lista de rotas.")
                                     : QStringLiteral("a resposta do serviço de rotas não é um JSON válido.")));
        return routing::kRetornoFalhou;
    }

    routing::ImportacaoRotas importacao(codigo_empresa, fretePadrao(false), idTipoDespesaPedagio,
                                        routing::RegrasImportacao::visilog());
    kv::ProgressPanel *progresso =
        F_IntegracaoPedidosRoteirizacao ? F_IntegracaoPedidosRoteirizacao->pnlProgressBar : nullptr;
    // Stays false until conclui() answers, and is read only after the try block has ended
    // normally.
    bool semRecusas = false;
    try {
        importacao.inicia(QStringLiteral("WSVisilog.txt"));
        if (progresso)
            progresso->start(int(rotas->size()), QStringLiteral("Importando rotas..."));
        // Counted from 1, since n is the route position quoted in the error messages.
        int n = 0;
        for (const kv::Json &rota : *rotas) {
            ++n;
            if (progresso)
                progresso->step();
            if (!rota.is_object())
                throw kv::ConvertError(QStringLiteral("a rota %1 não é um objeto.").arg(n));
            const QString placa = texto(rota, "ROT_PLACA", n);
            // A route without a plate is refused as a whole: its orders are not read and
            // novaRota() is not called for it.
            if (placa.isEmpty()) {
                importacao.recusaRota(
                    QStringLiteral("Placa não Cadastrada para a Rota: ") + texto(rota, "ROT_CODROTA", n), placa);
                continue;
            }
            routing::DadosRota dados;
            dados.placa = placa;
            importacao.novaRota(dados);
            const auto lista = rota.find("ROT_LISTPED");
            if (lista != rota.end() && !lista->is_null()) {
                // A missing or null order list counts as a route with no orders, but any other
                // value that is not a list ends the import.
                if (!lista->is_array())
                    throw kv::ConvertError(QStringLiteral("\"ROT_LISTPED\" da rota %1 não é uma lista.").arg(n));
                const int total = int(lista->size());
                for (const kv::Json &pedido : *lista) {
                    if (!pedido.is_object())
                        throw kv::ConvertError(QStringLiteral("um pedido da rota %1 não é um objeto.").arg(n));
                    routing::DadosPedidoRota p;
                    p.pedido = numero(pedido, "PED_DOC", n, routing::kLimiteNumber10);
                    // The last stop is loaded first; the position must fit its column.
                    const double ordem =
                        double(total) - std::trunc(numero(pedido, "PED_ROTA_SEQ", n, routing::kLimiteNumber10)) + 1;
                    // With 5 orders, sequence 1 gives 5 - 1 + 1 = 5 and sequence 5 gives 1. The
                    // range is tested while the value is still a double, because converting one
                    // that does not fit an int is undefined.
                    if (std::fabs(ordem) > routing::kLimiteNumber5)
                        throw kv::ConvertError(
                            QStringLiteral("\"PED_ROTA_SEQ\" fora da faixa de valores aceita na rota %1.").arg(n));
                    p.ordem = int(ordem);
                    p.placa = placa;
                    p.codigoRotaVisilog = texto(pedido, "PED_ROTA", n);
                    importacao.vinculaPedido(p);
                }
            }
            // A route may end with no linked order, through an empty list or because its orders
            // were refused; the load begun by novaRota() is then dropped.
            if (importacao.pedidosDaRota() == 0)
                importacao.descartaRota();
        }
        semRecusas = importacao.conclui();
    } catch (const std::exception &e) {
        // This acts on the whole import, not just the current route: a malformed tenth route also
        // stops the nine before it.
        importacao.desfaz();
        if (progresso)
            progresso->finish();
        // kv::Error carries its message as a QString; other exceptions only offer what(), which is
        // read as UTF-8.
        const auto *erro = dynamic_cast<const kv::Error *>(&e);
        kv::dialogs().error(kFalha + (erro ? erro->message() : QString::fromUtf8(e.what())));
        return routing::kRetornoFalhou;
    }
    if (progresso)
        progresso->finish();
    // This is reached after conclui(), so the refusals are listed from an import that has already
    // ended and is not undone here.
    if (!semRecusas) {
        listaInconsistencias(importacao, Ordem::PorPedido);
        kv::dialogs().error(QStringLiteral(
            "Os pedidos listados não foram importados, existe(m) inconsistência(s) nos dados! Favor verique."));
        return routing::kRetornoRecusado;
    }
    kv::dialogs().information(QStringLiteral("Arquivo importado com sucesso!"));
    return importacao.idRetorno();
}
