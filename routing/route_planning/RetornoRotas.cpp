// The route form's "Roteirizados" tab and "&Processar Retorno": the import of
// the planner's answer, the route returns of the period, their loads and
// orders, the returned file and the undo.
#include "routing/route_planning/RetornoRotas.h"

#include "platform/core/Cp1252.h"
#include "platform/core/Error.h"
#include "platform/core/Settings.h"
#include "platform/net/Json.h"
#include "platform/db/Query.h"
#include "platform/ui/Busy.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/GridView.h"
#include "routing/route_returns/ImportacaoRotas.h"
#include "routing/route_planning/U_ImportacaoPathFindRotas.h"
#include "routing/route_planning/U_ImportacaoRoadnetRotas.h"
#include "routing/route_planning/U_ImportacaoVisilogRotas.h"
#include "routing/route_planning/ContextoRota.h"
#include "routing/route_planning/MontagemRota.h"
#include "routing/route_planning/U_RoteirizadosDetalhes.h"
#include "routing/route_planning/U_RoterizacaoVisilogWS.h"
#include "routing/shell/Aplicacao.h"
#include "routing/trip_monitoring/U_IntegracaoMonitoramentoViagens.h"

#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFrame>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QVBoxLayout>

#include <memory>

namespace routing::roteirizacao {

namespace {

// The returned file's copy: the stored name's last element only, always ".txt",
// in a new file of the temporary folder (never one the name could point at).
QString salvaCopiaTemporaria(const QString &nomeArquivo, const QByteArray &conteudo)
{
    // Example: C:\rotas\retorno 01.txt becomes C:/rotas/retorno 01.txt, then retorno 01, then
    // retorno01, and the file is created as retorno01_ plus six generated characters and .txt.
    // Backslashes are turned first because QFileInfo does not treat them as separators on every
    // platform.
    QString base = nomeArquivo;
    base.replace(QLatin1Char('\\'), QLatin1Char('/'));
    base = QFileInfo(base).completeBaseName();
    base.remove(QRegularExpression(QStringLiteral("[^A-Za-z0-9_\\-]")));
    // A name that is empty, or made only of characters removed above, still needs a readable
    // start.
    if (base.isEmpty())
        base = QStringLiteral("retorno");
    // The name is cut to 100 characters to keep the path short; the XXXXXX part is what
    // QTemporaryFile replaces to get a name not yet in use.
    QTemporaryFile arquivo(QDir(QDir::tempPath()).filePath(base.left(100) + QStringLiteral("_XXXXXX.txt")));
    // The file has to outlive this object, since the caller receives only its path.
    arquivo.setAutoRemove(false);
    // A short write counts as a failure too, so a truncated copy is never returned as good.
    if (!arquivo.open() || arquivo.write(conteudo) != conteudo.size())
        throw kv::Error(QStringLiteral("Não foi possível gravar o arquivo de retorno: ") + arquivo.errorString());
    return arquivo.fileName();
}

} // namespace

RetornoRotas::RetornoRotas(const ContextoRota &contexto) : c_(contexto)
{
    retorno_ = novaQuery(c_.form, QStringLiteral("qryRetorno"));
    // TRUNC on both sides compares whole days, so an import late on the last day of the period is
    // still listed. DECODE has no default: a status other than P or F gives a null description,
    // while the raw SITUACAO stays available.
    retorno_->sql() = QStringList{
        QStringLiteral("SELECT R.CODIGO_EMPRESA, R.ID_RETORNO_ROTEIRIZADOR, R.DATA_IMPORTACAO,"),
        QStringLiteral("       DECODE(R.SITUACAO, 'P', 'Pendente', 'F', 'Finalizado') SITUACAODESC,"),
        QStringLiteral("       R.SITUACAO, R.ARQUIVO, R.NOME_ARQUIVO, R.INCONSISTENCIAS"),
        QStringLiteral("  FROM KARVO_VEN.RETORNO_ROTEIRIZADOR R"),
        QStringLiteral(" WHERE R.CODIGO_EMPRESA = :codigo_empresa"),
        QStringLiteral("   AND TRUNC(R.DATA_IMPORTACAO) BETWEEN TRUNC(:data_inicial) AND TRUNC(:data_final)"),
        QStringLiteral(" ORDER BY R.ID_RETORNO_ROTEIRIZADOR"),
    };
    // Binding in the hook means that every open, from whichever place, uses the company and period
    // on screen at that moment.
    retorno_->beforeOpen = [this](kv::Dataset &) { ligaEmpresaPeriodo(); };
    // Prepared once here; excluiRota supplies the id and runs it.
    desfazer_ = novaQuery(c_.form, QStringLiteral("qryDesfazerRoteirizador"));
    desfazer_->sql() = QStringList{
        QStringLiteral("BEGIN"),
        QStringLiteral(
            "  KARVO_VEN.pkg_romaneio.desfazer_roteirizados(p_id_retorno_roteirizador => :p_id_retorno_roteirizador);"),
        QStringLiteral("END;"),
    };
    // The file button follows the focused route return.
    retorno_->afterScroll = [this](kv::Dataset &) { habilitaArquivo(); };
    // The same handler serves the open, so the button is also settled for the first row or for an
    // empty result.
    retorno_->afterOpen = retorno_->afterScroll;
}

void RetornoRotas::habilitaArquivo()
{
    // The query can be opened before the tab exists, and criada_ is already true while aba is
    // still making the button, hence both tests.
    if (!criada_ || !aba_.arquivo)
        return;
    const kv::Field *f =
        retorno_->active() && !retorno_->isEmpty() ? retorno_->findField(QStringLiteral("ARQUIVO")) : nullptr;
    // Enabled only for a row with content; a closed or empty list leaves f null and disables the
    // button.
    aba_.arquivo->setEnabled(f && !f->value().isNullOrEmpty() && !f->asString().isEmpty());
}

void RetornoRotas::defineAba(QWidget *pagina, std::function<void(const AbaRoteirizados &)> liga)
{
    pagina_ = pagina;
    liga_ = std::move(liga);
    // The tab is built on its first show or on the first call of aba, whichever comes first; the
    // later one finds it made.
    criaAoMostrar(pagina, [this] { aba(); });
}

const RetornoRotas::AbaRoteirizados &RetornoRotas::aba()
{
    if (criada_)
        return aba_;
    // Set before any control is made, so a call that returns here during the building does not lay
    // out the page a second time.
    criada_ = true;
    QWidget *pagina = pagina_;
    auto *l = new QHBoxLayout(pagina);
    auto *frame = new QFrame(pagina);
    frame->setObjectName(QStringLiteral("cxGridRota"));
    auto *gl = new QVBoxLayout(frame);
    gl->setContentsMargins(0, 0, 0, 0);
    auto *v = new kv::GridView(frame, QStringLiteral("cxGridRotaDBTableView1"));
    gl->addWidget(v);
    l->addWidget(frame, 1);
    v->setDataset(retorno_);
    v->addColumn(QStringLiteral("ID_RETORNO_ROTEIRIZADOR"), QStringLiteral("Código"));
    v->addColumn(QStringLiteral("DATA_IMPORTACAO"), QStringLiteral("Data Importação"));
    v->addColumn(QStringLiteral("INCONSISTENCIAS"), QStringLiteral("Inconsistências"));
    v->addColumn(QStringLiteral("SITUACAODESC"), QStringLiteral("Situação"), false);
    v->addColumn(QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("Empresa"), false);
    v->addColumn(QStringLiteral("SITUACAO"), QStringLiteral("SITUACAO"), false);
    v->addColumn(QStringLiteral("ARQUIVO"), QStringLiteral("ARQUIVO"), false);
    v->setReadOnly(true);
    v->setUserSorting(true);

    auto *painel = new QVBoxLayout;
    auto *detalhes = new kv::SpeedButton(QStringLiteral("btnDetalhesRota"), QStringLiteral("Detalhes"),
                                         QStringLiteral("Visualizar Detalhes"), pagina);
    auto *excluir = new kv::SpeedButton(QStringLiteral("btnExcluirRota"), QStringLiteral("Excluir"),
                                        QStringLiteral("Excluir Rota"), pagina);
    auto *arquivo = new kv::SpeedButton(QStringLiteral("btnVisualizarArq"), QStringLiteral("Arquivo"),
                                        QStringLiteral("Visualizar Arquivo de Retorno"), pagina);
    for (kv::SpeedButton *b : {detalhes, excluir, arquivo})
        painel->addWidget(b);
    painel->addStretch(1);
    l->addLayout(painel);
    // aba_ must be complete before habilitaArquivo, which reads aba_.arquivo, and before the
    // form's callback, which receives all the controls.
    aba_.grade = frame;
    aba_.view = v;
    aba_.detalhes = detalhes;
    aba_.excluir = excluir;
    aba_.arquivo = arquivo;
    // Starts disabled and is then set from the focused row, because the query may have been opened
    // before this button existed, when its events had no button to act on.
    arquivo->setEnabled(false);
    habilitaArquivo();
    if (liga_)
        liga_(aba_);
    // Made on a page already on screen: shown with it.
    if (pagina->isVisible())
        for (QWidget *w : std::initializer_list<QWidget *>{frame, detalhes, excluir, arquivo})
            w->show();
    // The details viewer is made when first asked for.
    return aba_;
}

void RetornoRotas::ligaEmpresaPeriodo()
{
    c_.ligaEmpresaPeriodo(*retorno_);
}

void RetornoRotas::reabre()
{
    // Closing first forces a fresh read, and the open binds the current filters through
    // beforeOpen. The cursor's former row is not kept; a caller that needs it has to locate it
    // again.
    retorno_->close();
    retorno_->open();
}

void RetornoRotas::fecha()
{
    retorno_->close();
}

// Returns true only after the Ravex path. The Visilog and file paths return false even after a
// successful import, having reopened the list themselves, so false does not mean failure.
bool RetornoRotas::processaRetorno()
{
    if (!kv::dialogs().yesNo(QStringLiteral("Deseja Confirmar o Processo de Retorno?")))
        return false;
    const LayoutRoteirizador layout = c_.layoutExportacao();
    // The layout is tested before the company, so a layout refused here ends the process without
    // asking for one.
    if (!retornaRotas(layout))
        return false;
    const int empresa = c_.empresa();
    // Zero stands for no company chosen; the focus goes to the combo so that the user can pick
    // one.
    if (empresa == 0) {
        kv::dialogs().information(QStringLiteral("Atenção! Selecione a empresa que deseja fazer a importação."));
        kv::BusyScope::focusWhenFree(c_.cmbEmpresa);
        return false;
    }
    if (layout == LayoutRoteirizador::Ravex) {
        // Ravex: the routes come from the trip-monitoring form, its log shown.
        routing::monitoramento::executaAcaoRavex(
            c_.form, empresa, [](TF_IntegracaoMonitoramentoViagens &f) { f.btnProcessaRetornoClick(); });
        // The list is not reopened on this path; true is what tells the caller that it was taken.
        return true;
    }
    if (layout == LayoutRoteirizador::Visilog) {
        // Checked only here because this is the one path that sends the two dates with its
        // request; the file imports do not use them.
        if (!periodoValido(c_.edtDataInicial, c_.edtDataFinal))
            return false;
        std::unique_ptr<TF_ImportacaoVisilogRotas> importador(new TF_ImportacaoVisilogRotas(c_.form));
        QString resposta;
        consultaRotasVisilog(resposta);
        // An empty JSON array means no routes, so the importer is not run. The comparison is exact
        // and relies on consultaRotasVisilog having taken off the answer's prefix.
        if (resposta == QLatin1String("[]")) {
            kv::dialogs().warning(QStringLiteral("Não foi Encontrada rotas Ativas nesse Período!"));
            return false;
        }
        // The importer's form opens only when the return was refused. Any other result, a failure
        // included, goes straight to reopening the list.
        if (importador->processaRetorno(resposta, empresa) == routing::kRetornoRecusado)
            importador->exec();
        reabre();
        return false;
    }
    kv::FileRequest pedido;
    pedido.filter = QStringLiteral("Arquivos de Texto (*.txt)|*.TXT");
    pedido.mustExist = true;
    const QString arquivo = kv::dialogs().openFile(pedido);
    // An empty path means the dialog was cancelled, and nothing has been changed so far.
    if (arquivo.isEmpty())
        return false;
    kv::Query *Q_Parametros = c_.Q_Parametros;
    const kv::Field *pedagio = Q_Parametros->findField(QStringLiteral("ID_TIPO_DESPESA_PEDAGIO"));
    // Falls back to 0 when the parameter column does not exist.
    const double idTipoDespesaPedagio = pedagio ? pedagio->asFloat() : 0;
    std::unique_ptr<FormImportacaoRotas> importador;
    double resultado = routing::kRetornoFalhou;
    if (layout == LayoutRoteirizador::Pathfind) {
        auto *pathfind = new TF_ImportacaoPathFindRotas(c_.form);
        // Ownership passes to importador at once, so an error during the import still frees the
        // form. The typed pointer is kept for the members set and called below.
        importador.reset(pathfind);
        pathfind->idTipoDespesaPedagio = idTipoDespesaPedagio;
        const kv::Field *monitoramento = Q_Parametros->findField(QStringLiteral("UTILIZA_MONITORAMENTO_VIAGEM"));
        const kv::Field *integracao = Q_Parametros->findField(QStringLiteral("LAYOUT_INTEGRACAO"));
        // Both parameters are needed: UTILIZA_MONITORAMENTO_VIAGEM equal to 1 and
        // LAYOUT_INTEGRACAO equal to P. With 1 and another letter, or with either column absent,
        // the plain processaRetorno reads the file.
        const bool largo = monitoramento && monitoramento->asInteger() == 1 && integracao
                           && integracao->asString() == QLatin1String("P");
        resultado =
            largo ? pathfind->processaRetorno14_6(arquivo, empresa) : pathfind->processaRetorno(arquivo, empresa);
    } else {
        // Every layout that is not Ravex, Visilog or Pathfind and got past retornaRotas is read as
        // Roadnet; a new layout needs a branch of its own before this one.
        auto *roadnet = new TF_ImportacaoRoadnetRotas(c_.form);
        importador.reset(roadnet);
        roadnet->idTipoDespesaPedagio = idTipoDespesaPedagio;
        resultado = roadnet->processaRetorno(arquivo, empresa);
    }
    if (resultado == routing::kRetornoRecusado)
        importador->exec();
    // Reopened whatever the result, so the grid shows what the database now holds.
    reabre();
    return false;
}

void RetornoRotas::consultaRotasVisilog(QString &resposta)
{
    std::unique_ptr<VisiLog_Rotas_PRO_WSSoap> servico = GetVisiLog_Rotas_PRO_WSSoap(false, QString());
    const kv::Settings &settings = kv::Settings::instance();
    // toLongLong reports through this flag, which tells an account that is empty or not a number
    // from a real value of 0.
    bool contaValida = false;
    const qint64 conta =
        settings.value(QString::fromLatin1(kv::setting::VisilogAccount)).trimmed().toLongLong(&contaValida);
    const QString local = settings.value(QString::fromLatin1(kv::setting::VisilogLocation)).trimmed();
    // Stops before any request is made; the caller does not catch this error, so the import ends
    // here.
    if (!contaValida || local.isEmpty())
        throw kv::Error(QStringLiteral("Conta e local do serviço de rotas Visilog não configurados."));
    // Gives an empty text when the parameter query is closed, has no row or lacks the column, so
    // the caller needs no tests of its own.
    const auto parametro = [this](const char *coluna) {
        const kv::Query *Q_Parametros = c_.Q_Parametros;
        const kv::Field *f = Q_Parametros->active() && !Q_Parametros->isEmpty()
                                 ? Q_Parametros->findField(QString::fromLatin1(coluna))
                                 : nullptr;
        return f ? f->asString() : QString();
    };
    const QString senha = parametro("SENHA_WS_VISILOG");
    // Registered before the password is placed in any text that is built or sent.
    kv::registerSecret(senha);
    // Written by the JSON encoder: quotes and backslashes in the user or the
    // password cannot change the text's shape.
    kv::Json autenticacao = kv::Json::object();
    autenticacao["AUT_CONTA"] = conta;
    autenticacao["AUT_LOCAL"] = kv::utf8(local);
    autenticacao["AUT_SENHA"] = kv::utf8(senha);
    autenticacao["AUT_USUARIO"] = kv::utf8(parametro("USUARIO_WS_VISILOG"));
    // The service gets an array holding this single object, in the shape [{"AUT_CONTA":123, ...}],
    // with the account as a number and the other three values as text.
    const QString SeacAut = kv::jsonText(kv::Json::array({autenticacao}));
    const QString formato = QStringLiteral("dd/MM/yyyy");
    // Three arguments go empty, so the search is given only the period, as day, month and
    // four-digit year.
    resposta =
        servico->getRotasPer(SeacAut, QString(), QString(), QString(), c_.edtDataInicial->date().toString(formato),
                             c_.edtDataFinal->date().toString(formato));
    // An answer beginning with T loses its first two characters, which leaves the JSON text that
    // the caller compares and imports; any other answer is passed on whole.
    if (resposta.startsWith(QLatin1Char('T')))
        resposta = resposta.mid(2);
}

void RetornoRotas::mostraDetalhes()
{
    // The new object is not stored here: the constructor has to set F_RoteirizadosDetalhes, which
    // the next statements use. Later calls reuse the same form.
    if (!F_RoteirizadosDetalhes)
        new TF_RoteirizadosDetalhes(c_.form);
    // Set before exec, so the form works on this same query and on the row focused in the grid.
    F_RoteirizadosDetalhes->dsrRetorno = retorno_;
    F_RoteirizadosDetalhes->exec();
}

// Returns the path of the temporary copy, or an empty text when there is no focused row or the row
// has no file.
QString RetornoRotas::visualizaArquivo()
{
    if (!retorno_->active() || retorno_->isEmpty())
        return {};
    const kv::Field *conteudo = retorno_->fieldByName(QStringLiteral("ARQUIVO"));
    if (conteudo->value().isNullOrEmpty())
        return {};
    // A large object reads back as 8-bit text: one character per byte.
    const QByteArray bytes = conteudo->asString().toLatin1();
    const QString nome = retorno_->fieldByName(QStringLiteral("NOME_ARQUIVO"))->asString();
    const QString copia = salvaCopiaTemporaria(nome, bytes);
    // Shown in a text view of our own, never handed to another program, under
    // the name the file was imported with; its columns line up as written.
    auto *janela = new QDialog(c_.form);
    janela->setObjectName(QStringLiteral("frmArquivoRetorno"));
    // The window is not modal and several may be open at once; each one frees itself when closed.
    janela->setAttribute(Qt::WA_DeleteOnClose);
    // A record without a stored name takes the name of the copy as its title.
    janela->setWindowTitle(nome.trimmed().isEmpty() ? QFileInfo(copia).fileName() : nome.trimmed());
    auto *l = new QVBoxLayout(janela);
    auto *texto = new QPlainTextEdit(janela);
    texto->setObjectName(QStringLiteral("txtArquivoRetorno"));
    texto->setReadOnly(true);
    texto->setLineWrapMode(QPlainTextEdit::NoWrap);
    texto->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Decoded as Windows-1252 and not as Latin-1, because the two differ in the bytes 0x80 to
    // 0x9F: 0x80, for example, is the euro sign only in the former.
    texto->setPlainText(kv::cp1252::decode(bytes));
    l->addWidget(texto);
    janela->resize(900, 600);
    janela->show();
    return copia;
}

void RetornoRotas::excluiRota()
{
    if (!retorno_->active() || retorno_->isEmpty())
        return;
    if (!kv::dialogs().yesNo(QStringLiteral("Deseja desfazer a rota importada pelo sistema?"), c_.titulo()))
        return;
    // Read before the list is reopened, as the focused row is lost then and the id is needed again
    // to look for it.
    const double id = retorno_->fieldByName(QStringLiteral("ID_RETORNO_ROTEIRIZADOR"))->asFloat();
    QString erro;
    // Returns such as these cannot be undone here, so this branch leaves before the database
    // procedure is called.
    if (c_.layoutExportacao() == LayoutRoteirizador::Ravex) {
        kv::dialogs().information(QStringLiteral("Processo desfazer rota Ravex não permitido."), c_.titulo());
        reabre();
        return;
    }
    try {
        desfazer_->paramByName(QStringLiteral("p_id_retorno_roteirizador")).setAsFloat(id);
        desfazer_->execSQL();
    } catch (const kv::Error &e) {
        // Kept rather than shown at once, so the list is already up to date behind the message.
        // Other kinds of exception are not caught here.
        erro = e.message();
    }
    reabre();
    // The row's presence after the reopening is the test of success: an undone return is gone from
    // the list. If it is still there, locate also puts the cursor back on it, where the
    // Inconsistências column gives the reason.
    const bool listado = retorno_->locate(QStringLiteral("ID_RETORNO_ROTEIRIZADOR"), kv::Variant(id));
    // A database error comes first, since in that case the row is normally still listed and the
    // second message would hide the real cause.
    if (!erro.isEmpty())
        kv::dialogs().error(QStringLiteral("A rota não pode ser desfeita: ") + erro, c_.titulo());
    else if (listado)
        kv::dialogs().information(
            QStringLiteral("A rota não pode ser desfeita, verifique o motivo no campo inconsistências."), c_.titulo());
    else
        kv::dialogs().information(QStringLiteral("Processo desfazer rota concluído."), c_.titulo());
}

} // namespace routing::roteirizacao
