// The demo: creates the demo ERP database (the companies of every route
// planner with their customers, products and orders) and, for machines
// without a display, walks the route form of the routing plug-in as a user
// would. The plug-in is loaded like the host loads it (dlopen, hand-over rows,
// DBSync, the form shown modeless, LibExit) and driven only through the
// widgets it shows, found by their object names: for each company with route
// files of its own, "&Localizar", "Selecionar Todos" and "&Gerar", answering
// the message boxes it raises; then the files written and the orders now in
// "Enviados" are printed. For the Pathfind and Roadnet companies the walk then
// imports the route returns shipped with the demo (RETORNO_PATHFIND.txt and
// RETORNO_ROADNET.txt, the planners' answers for their sent orders) through
// "&Processar Retorno" and prints the route return and the loads created; for
// the Visilog company the routes come from the demo's Visilog routes service
// (a loopback fake answering ROTAS_VISILOG.txt), one of whose orders is
// cancelled and so refused and listed. For the Ravex company the walk sends the
// focused pending order ("Enviar") and imports the route Ravex planned for it
// ("&Processar Retorno") through the trip-monitoring form, against the demo's
// Ravex fake, and prints the call log and the load created. Then the sales
// plug-in is loaded the same way and the companies its parameter list shows are
// printed.
//   erp_demo --walk [--database FILE] [--out DIR]
// With --prepare it only creates the database (the windowed demo then runs
// erp_host on it). Either way an existing database file is created anew, so
// the orders lie in the form's default period.
#include "standin/erpdb/demo/DemoData.h"
#include "standin/host/Host.h"
#include "standin/host/demo/DemoEditorVendas.h"
#include "standin/host/demo/GerenciadorEdocDemo.h"
#include "standin/host/demo/RavexDemo.h"
#include "standin/host/demo/RotasVisilogDemo.h"
#include "standin/host/Plugin.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSqlError>
#include <QSqlQuery>
#include <QFile>
#include <QFileDialog>
#include <QPointer>
#include <QFileInfo>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QSet>
#include <QTabWidget>
#include <QTextEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <memory>
#include <stdexcept>

namespace demo = standin::erpdb::demo;

namespace {

const QString kConexao = QStringLiteral("HostSession");
// The Pathfind and Roadnet route returns of the demo's sent orders.
const QString kRetornoPathfind = QStringLiteral(KV_DEMO_DIR "/RETORNO_PATHFIND.txt");
const QString kRetornoRoadnet = QStringLiteral(KV_DEMO_DIR "/RETORNO_ROADNET.txt");
// The routes the demo's Visilog service answers.
const QString kRotasVisilog = QStringLiteral(KV_DEMO_DIR "/ROTAS_VISILOG.txt");
// The file the next file dialog picks.
QString arquivoRetorno;
// Where the screenshots of the sales editor go (the database's folder).
QString pastaTelas;

QTextStream &out()
{
    static QTextStream s(stdout);
    return s;
}

// A new demo database in databaseFile, its output folder outputFolder emptied;
// the session's company is the generic-files one. The connection stays open.
QSqlDatabase criaBanco(const QString &databaseFile, const QString &outputFolder, standin::host::Session &session)
{
    // The file with the stand-in's side files (sequences, journal).
    for (const char *sufixo : {"", ".seq", "-journal", "-wal", "-shm"}) {
        const QString arquivo = databaseFile + QLatin1String(sufixo);
        if (QFile::exists(arquivo) && !QFile::remove(arquivo))
            throw std::runtime_error("cannot replace " + arquivo.toStdString());
    }
    // The demo's output folder starts empty: the files of an earlier run would
    // push this run's names on to "_1", "_2" and so on.
    const QDir pasta(outputFolder);
    if (pasta.exists())
        for (const QFileInfo &arquivo : pasta.entryInfoList(QDir::Files | QDir::Hidden))
            if (!QFile::remove(arquivo.absoluteFilePath()))
                throw std::runtime_error("cannot clear " + arquivo.absoluteFilePath().toStdString());
    QDir().mkpath(QFileInfo(databaseFile).absolutePath());
    session.databaseFile = databaseFile;
    session.company = demo::kEmpresaRoteirizador;
    QSqlDatabase db = standin::host::openSession(kConexao, session);
    demo::build(db, QDate::currentDate(), outputFolder);
    out() << "Banco de demonstração criado: " << databaseFile << Qt::endl;
    return db;
}

int prepare(const QString &databaseFile, const QString &outputFolder)
{
    standin::host::Session session;
    criaBanco(databaseFile, outputFolder, session);
    out() << "Arquivos de remessa em " << outputFolder << Qt::endl;
    return 0;
}

// The visible cells of a grid, one line per row.
void imprimeLinhas(const QTableView *grid)
{
    const QAbstractItemModel *m = grid->model();
    QStringList titulos;
    for (int c = 0; c < m->columnCount(); ++c)
        if (!grid->isColumnHidden(c))
            titulos << m->headerData(c, Qt::Horizontal).toString();
    out() << "    " << titulos.join(QStringLiteral("  ")) << Qt::endl;
    for (int r = 0; r < m->rowCount(); ++r) {
        QStringList celulas;
        for (int c = 0; c < m->columnCount(); ++c)
            if (!grid->isColumnHidden(c))
                celulas << m->index(r, c).data().toString().trimmed();
        out() << "    " << celulas.join(QStringLiteral("  ")) << Qt::endl;
    }
}

// Answers every modal window the plug-in opens while the walk runs: a message
// box is printed and answered Yes (or OK); any other window is printed and closed.
class Respondedor : public QObject {
public:
    Respondedor()
    {
        timer_.setInterval(10);
        connect(&timer_, &QTimer::timeout, this, [this] {
            QWidget *w = QApplication::activeModalWidget();
            if (!w)
                return;
            if (antes && antes(w))
                return;
            if (auto *box = qobject_cast<QMessageBox *>(w)) {
                out() << "  [mensagem] " << QString(box->text()).replace(QLatin1Char('\r'), QLatin1Char(' '))
                      << Qt::endl;
                QAbstractButton *b = box->button(QMessageBox::Yes);
                if (!b)
                    b = box->button(QMessageBox::Ok);
                if (b)
                    b->click();
                else
                    box->reject();
                return;
            }
            // The file dialog of "&Processar Retorno": the demo's route return.
            if (auto *arquivo = qobject_cast<QFileDialog *>(w)) {
                // The dialog reads its folder on a thread of its own and may change
                // its choice while it does: the file's whole path is typed again and
                // accepted on each tick until the dialog closes with it (for three
                // seconds, then closed as accepted).
                if (arquivo != escolhendo_) {
                    escolhendo_ = arquivo;
                    tentativas_ = 0;
                    out() << "  [arquivo] " << arquivoRetorno << Qt::endl;
                    arquivo->setDirectory(QFileInfo(arquivoRetorno).absolutePath());
                }
                if (auto *nome = arquivo->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
                    nome->setText(arquivoRetorno);
                else
                    arquivo->selectFile(arquivoRetorno);
                const QStringList escolhidos = arquivo->selectedFiles();
                if (escolhidos.size() == 1 && QFileInfo(escolhidos.first()) == QFileInfo(arquivoRetorno))
                    QMetaObject::invokeMethod(arquivo, "accept");
                else if (++tentativas_ > 300)
                    static_cast<QDialog *>(arquivo)->done(QDialog::Accepted);
                return;
            }
            // The sales editor's search: everything it offers listed, the first one chosen.
            if (w->objectName() == QLatin1String("F_PesquisaGlobalXE")) {
                auto *grade = w->findChild<QTableView *>(QStringLiteral("DBGrid1"));
                if (auto *palavra = w->findChild<QLineEdit *>(QStringLiteral("Word_Search")))
                    palavra->clear();
                if (auto *operador = w->findChild<QComboBox *>(QStringLiteral("ComboBox2")))
                    operador->setCurrentIndex(0);
                out() << "  [pesquisa] \"" << w->windowTitle() << "\"" << Qt::endl;
                if (auto *localiza = w->findChild<QAbstractButton *>(QStringLiteral("B_Localiza")))
                    localiza->click();
                if (w->isVisible() && grade) {
                    imprimeLinhas(grade);
                    grade->setCurrentIndex(grade->model()->index(0, 0));
                    if (auto *ok = w->findChild<QAbstractButton *>(QStringLiteral("B_OK")))
                        ok->click();
                }
                if (w->isVisible())
                    w->close();
                return;
            }
            // The trip-monitoring form's log (the Ravex operations).
            if (w->objectName() == QLatin1String("F_IntegracaoMonitoramentoViagens")) {
                out() << "  [janela] \"" << w->windowTitle() << "\"" << Qt::endl;
                if (auto *memo = w->findChild<QTextEdit *>(QStringLiteral("memoRetorno")))
                    for (const QString &linha : memo->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts))
                        out() << "    | " << linha << Qt::endl;
                w->close();
                return;
            }
            // The loads of a route return.
            if (auto *cargas = w->findChild<QTableView *>(QStringLiteral("cxGridRomaneios"))) {
                out() << "  [janela] \"" << w->windowTitle() << "\"" << Qt::endl;
                imprimeLinhas(cargas);
                w->close();
                return;
            }
            // An importer's refused orders.
            if (auto *recusas = w->findChild<QTableView *>(QStringLiteral("cxGridPendentes"))) {
                out() << "  [janela] \"" << w->windowTitle() << "\"" << Qt::endl;
                imprimeLinhas(recusas);
                w->close();
                return;
            }
            // The SEFAZ check's window: its result rows, once the check has ended
            // (while it runs, its cancel button shows).
            if (auto *consulta = w->findChild<QTableView *>(QStringLiteral("cxGridConsultaView"))) {
                if (auto *cancelar = w->findChild<QAbstractButton *>(QStringLiteral("btnCancelar"));
                    cancelar && cancelar->isVisible())
                    return;
                out() << "  [janela] \"" << w->windowTitle() << "\"" << Qt::endl;
                imprimeLinhas(consulta);
                w->close();
                return;
            }
            QString texto;
            if (auto *memo = w->findChild<QPlainTextEdit *>(QStringLiteral("Memo1")))
                texto = QStringLiteral(": ") + memo->toPlainText();
            out() << "  [janela] \"" << w->windowTitle() << "\"" << texto << Qt::endl;
            w->close();
        });
        timer_.start();
    }

    // Called first with each modal window; true when it took care of it.
    std::function<bool(QWidget *)> antes;

private:
    QTimer timer_;
    QPointer<QFileDialog> escolhendo_;
    int tentativas_ = 0;
};

QWidget *topo(const QString &nome)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == nome && w->isVisible())
            return w;
    return nullptr;
}

template <typename T> T *filho(QWidget *form, const char *nome)
{
    T *w = form->findChild<T *>(QString::fromLatin1(nome));
    if (!w)
        throw std::runtime_error(std::string("the form has no ") + nome);
    return w;
}

void clica(QWidget *form, const char *botao)
{
    filho<QAbstractButton>(form, botao)->click();
    QApplication::processEvents();
}

// The column of a grid by its caption (-1 when absent).
int coluna(const QTableView *grid, const QString &titulo)
{
    const QAbstractItemModel *m = grid->model();
    for (int c = 0; c < m->columnCount(); ++c)
        if (!grid->isColumnHidden(c) && m->headerData(c, Qt::Horizontal).toString() == titulo)
            return c;
    return -1;
}

QString celula(const QTableView *grid, int linha, int col)
{
    return col < 0 ? QString() : grid->model()->index(linha, col).data().toString();
}

// Chooses the company in the combo as a user does.
bool escolheEmpresa(QWidget *form, int empresa)
{
    auto *combo = filho<QComboBox>(form, "cmbEmpresa");
    const QString prefixo = QStringLiteral(" %1 - ").arg(empresa, 2, 10, QLatin1Char('0'));
    for (int i = 0; i < combo->count(); ++i) {
        if (combo->itemText(i).startsWith(prefixo)) {
            combo->setCurrentIndex(i);
            emit combo->activated(i);
            QApplication::processEvents();
            return true;
        }
    }
    return false;
}

QSet<QString> arquivosDe(const QDir &dir)
{
    const QStringList nomes = dir.entryList(QDir::Files);
    return QSet<QString>(nomes.begin(), nomes.end());
}

// Pending orders of the company ticked and sent; the files written and the
// sent list afterwards. False when the form could not be walked.
bool geraEmpresa(QWidget *form, int empresa, const QDir &pasta)
{
    if (!escolheEmpresa(form, empresa)) {
        out() << "Empresa " << empresa << " fora da lista." << Qt::endl;
        return false;
    }
    auto *pedidos = filho<QTabWidget>(form, "pgPedidos");
    auto *pendentes = filho<QTableView>(form, "cxGridPendentesDBTV");
    out() << Qt::endl
          << "== " << filho<QComboBox>(form, "cmbEmpresa")->currentText().trimmed() << ": \"" << form->windowTitle()
          << "\"" << Qt::endl;

    pedidos->setCurrentWidget(filho<QWidget>(form, "tabPedidoPendente"));
    clica(form, "B_Localizar");
    out() << "Localizar: " << pendentes->model()->rowCount() << " pedido(s) pendente(s)" << Qt::endl;
    clica(form, "b_SelecionarTodos");
    const int colPedido = coluna(pendentes, QStringLiteral("Pedido"));
    const int colCliente = coluna(pendentes, QStringLiteral("Razão Social"));
    for (int r = 0; r < pendentes->model()->rowCount(); ++r)
        out() << "  [x] pedido " << celula(pendentes, r, colPedido) << "  " << celula(pendentes, r, colCliente)
              << Qt::endl;

    const QSet<QString> antes = arquivosDe(pasta);
    out() << "Gerar:" << Qt::endl;
    clica(form, "B_Gerar");
    out() << "Arquivos gravados:" << Qt::endl;
    for (const QFileInfo &f : pasta.entryInfoList(QDir::Files, QDir::Name))
        if (!antes.contains(f.fileName()))
            out() << "  " << f.absoluteFilePath() << "  (" << f.size() << " bytes)" << Qt::endl;

    // The sent page is made when first shown.
    pedidos->setCurrentWidget(filho<QWidget>(form, "tabPedidoEnviado"));
    auto *enviados = filho<QTableView>(form, "cxGridEnviadosDBTV");
    clica(form, "B_Localizar");
    const int colEnviado = coluna(enviados, QStringLiteral("Pedido"));
    const int colArquivo = coluna(enviados, QStringLiteral("Arquivo"));
    out() << "Enviados: " << enviados->model()->rowCount() << " pedido(s)" << Qt::endl;
    for (int r = 0; r < enviados->model()->rowCount(); ++r)
        out() << "  pedido " << celula(enviados, r, colEnviado) << "  arquivo " << celula(enviados, r, colArquivo)
              << Qt::endl;
    pedidos->setCurrentWidget(filho<QWidget>(form, "tabPedidoPendente"));
    return true;
}

// Types a text into an edit as the keyboard does.
void digita(QLineEdit *edit, const QString &texto)
{
    edit->setFocus();
    edit->selectAll();
    for (const QChar c : texto) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(edit, &press);
    }
}

// The server jobs the company's row names (and the titles-due notification's
// while the company runs it), as the save left them.
void imprimeJobs(const QVariant &empresa)
{
    QSqlQuery q(QSqlDatabase::database(kConexao));
    q.prepare(QStringLiteral("SELECT J.JOB, TO_CHAR(J.NEXT_DATE, 'DD/MM/YYYY HH24:MI'), J.INTERVAL, J.WHAT "
                             "FROM SYS.DBA_JOBS J, KARVO_VEN.PARAMETROS P WHERE P.CODIGO_EMPRESA = :E "
                             "AND (J.JOB = P.NUMERO_JOB_CANCEL_PEDIDO OR J.JOB = P.NUMERO_JOB_PONTUALIDADE "
                             "OR J.JOB = P.NUMERO_JOB_INATIVIDADE OR J.JOB = P.NUMERO_JOB_INADIMPLENCIA "
                             "OR J.JOB = P.NUMERO_JOB_MAIOR_ACUMULO OR J.JOB = P.NUMERO_JOB_MAIOR_EXPOSICAO "
                             "OR (J.JOB = 200001 AND P.NOTIFICAR_TITULO_VENCENDO = 1)) ORDER BY J.JOB"));
    q.bindValue(QStringLiteral(":E"), empresa);
    if (!q.exec()) {
        out() << "Jobs: " << q.lastError().text() << Qt::endl;
        return;
    }
    out() << "== Jobs da empresa " << empresa.toString() << ":" << Qt::endl;
    int n = 0;
    while (q.next()) {
        ++n;
        out() << "  job " << q.value(0).toString() << ", próxima execução " << q.value(1).toString() << ", intervalo \""
              << q.value(2).toString() << "\", executa \"" << q.value(3).toString().simplified() << "\"" << Qt::endl;
    }
    if (n == 0)
        out() << "  nenhum" << Qt::endl;
}

// A list of the sales editor its add button adds to (the search offers what
// it may take, the first one is chosen): its rows afterwards.
void adicionaNaLista(QWidget *editor, const char *aba, const char *botao, const char *grade, const char *titulo)
{
    filho<QTabWidget>(editor, "PageControl1")->setCurrentWidget(filho<QWidget>(editor, aba));
    QApplication::processEvents();
    auto *adiciona = filho<QAbstractButton>(editor, botao);
    out() << "  \"" << titulo << "\": adiciona" << (adiciona->isEnabled() ? "" : " (botão desabilitado)") << Qt::endl;
    adiciona->click();
    QApplication::processEvents();
    auto *linhas = filho<QTableView>(editor, grade);
    out() << "  \"" << titulo << "\": " << linhas->model()->rowCount() << " linha(s)" << Qt::endl;
    imprimeLinhas(linhas);
}

// The editor's window as it is now, to a picture; its geometry printed.
void gravaJanela(QWidget *editor, const QString &nome)
{
    const QString arquivo = QDir(pastaTelas).filePath(nome);
    const QRect g = editor->geometry();
    out() << " janela " << g.width() << "x" << g.height() << " em " << g.x() << "," << g.y()
          << (editor->grab().save(arquivo) ? ", gravada em " + arquivo : QStringLiteral(", não gravada")) << Qt::endl;
}

// The detail editor of the session's company, opened from the list with
// "&Altera": one field of "Parâmetros Gerais" and one of "Pedido" changed,
// "&Grava" pressed, and the row read back from the database.
int alteraParametros(QWidget *form, QTableView *lista, int linha, Respondedor &respondedor,
                     const standin::host::Session &session)
{
    const auto le = [&] {
        QSqlQuery q(QSqlDatabase::database(kConexao));
        q.prepare(QStringLiteral("SELECT PERCENTUAL_LIMITE_TROCA, TABELA_PRECO_DESCENTRALIZADA "
                                 "FROM KARVO_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :E"));
        q.bindValue(QStringLiteral(":E"), session.company);
        if (!q.exec() || !q.next())
            return QString();
        return QStringLiteral("\"Limite Troca\" = %1, \"Filtrar Tabelas de Preço por Empresa\" = %2")
            .arg(q.value(0).toString(), q.value(1).toString());
    };
    out() << Qt::endl << "== Detalhe da empresa " << session.company << " antes: " << le() << Qt::endl;
    bool editado = false;
    respondedor.antes = [&](QWidget *w) {
        // An editor that did not save is closed without saving.
        if (auto *box = qobject_cast<QMessageBox *>(w); box && editado
                                                        && box->text().startsWith(QStringLiteral("Dados alterados"))
                                                        && box->button(QMessageBox::No)) {
            out() << "  [mensagem] " << box->text() << " Não" << Qt::endl;
            box->button(QMessageBox::No)->click();
            return true;
        }
        if (w->objectName() != QLatin1String("F_ParametrosVendaDetalhe"))
            return false;
        // The walk below acts on the editor (and closes it) while it is up.
        if (editado)
            return true;
        editado = true;
        // Acts once this answer returns, so that the windows the editor opens are answered too.
        QTimer::singleShot(0, w, [w] {
            try {
                out() << "  [janela] \"" << w->windowTitle() << "\"" << Qt::endl;
                auto *abas = filho<QTabWidget>(w, "PageControl1");
                QStringList nomes;
                for (int i = 0; i < abas->count(); ++i)
                    nomes << abas->tabText(i);
                out() << "  abas: " << nomes.join(QStringLiteral(" | ")) << Qt::endl;
                if (!standin::host::percorreEditorVendas(w, pastaTelas, out()))
                    out() << "Falha da demonstração: o editor não cabe na tela" << Qt::endl;
                // A users' list and the agents' list, each given one more row.
                adicionaNaLista(w, "TabSheet2", "B_AddUserRemovePedido", "grdRemocaoPedido",
                                "Usuários com Permissão para Remover Pedidos");
                auto *cancelar = filho<QAbstractButton>(w, "chkCancelarAutPedidos");
                if (!cancelar->isChecked())
                    cancelar->click();
                adicionaNaLista(w, "TabSheet7", "btnAdicionarExcecaoAgente", "grdExcecaoAgente",
                                "Exceção por Agente de Venda");
                cancelar->click();
                abas->setCurrentIndex(0);
                auto *limite = filho<QLineEdit>(w, "DBEdit4");
                const QString novo =
                    limite->text().startsWith(QLatin1Char('7')) ? QStringLiteral("8") : QStringLiteral("7");
                digita(limite, novo);
                out() << "  \"Parâmetros Gerais\": Limite Troca := " << novo << Qt::endl;
                abas->setCurrentWidget(filho<QWidget>(w, "TabSheet7"));
                auto *filtro = filho<QAbstractButton>(w, "chkTabelaPrecoDescentralizada");
                filtro->click();
                out() << "  \"Pedido\": Filtrar Tabelas de Preço por Empresa := " << (filtro->isChecked() ? "1" : "0")
                      << Qt::endl;
                out() << "  antes de \"&Grava\":";
                gravaJanela(w, QStringLiteral("editor-antes-da-gravacao.png"));
                // The window as the save leaves it, just before it closes.
                struct AoFechar : QObject {
                    using QObject::QObject;
                    bool eventFilter(QObject *o, QEvent *e) override
                    {
                        if (e->type() == QEvent::Close) {
                            out() << "  depois de \"&Grava\":";
                            gravaJanela(static_cast<QWidget *>(o), QStringLiteral("editor-depois-da-gravacao.png"));
                            o->removeEventFilter(this);
                        }
                        return false;
                    }
                };
                w->installEventFilter(new AoFechar(w));
                out() << "  &Grava" << Qt::endl;
                filho<QAbstractButton>(w, "B_Grava")->click();
                if (w->isVisible()) {
                    out() << "  o editor não gravou; fechado sem gravar" << Qt::endl;
                    w->close();
                }
            } catch (const std::exception &e) {
                out() << "Falha da demonstração: " << e.what() << Qt::endl;
                w->close();
            }
        });
        return true;
    };
    lista->setCurrentIndex(lista->model()->index(linha, 0));
    filho<QAbstractButton>(form, "btnAltera")->click();
    respondedor.antes = {};
    if (!editado) {
        out() << "O editor de parâmetros não abriu." << Qt::endl;
        return 1;
    }
    out() << "== Detalhe da empresa " << session.company << " lido de volta: " << le() << Qt::endl;
    imprimeJobs(session.company);
    return 0;
}

// A company's route return imported through "&Processar Retorno" (the file
// dialog picks the given file; none for the Visilog service); the route
// returns listed afterwards and the loads of the new one.
bool importaRetorno(QWidget *form, int empresa, const QString &arquivo)
{
    if (!escolheEmpresa(form, empresa))
        return false;
    arquivoRetorno = arquivo;
    out() << Qt::endl
          << "== Processar Retorno (" << form->windowTitle()
          << "): " << (arquivo.isEmpty() ? QStringLiteral("serviço de rotas Visilog") : arquivo) << Qt::endl;
    auto *pedidos = filho<QTabWidget>(form, "pgPedidos");
    pedidos->setCurrentWidget(filho<QWidget>(form, "tabPedidoRoteirizado"));
    clica(form, "B_ProcessarRetorno");
    auto *retornos = filho<QTableView>(form, "cxGridRotaDBTableView1");
    out() << "Roteirizados: " << retornos->model()->rowCount() << " retorno(s)" << Qt::endl;
    imprimeLinhas(retornos);
    if (retornos->model()->rowCount() == 0)
        return false;
    clica(form, "btnDetalhesRota");
    return true;
}

// The call log of the trip-monitoring services from the given row on (its
// texts are stored with their secrets masked); the last row printed.
int imprimeLog(const QSqlDatabase &db, int depois)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT L.ID_INTEGRACAO_LOG, R.NOME_RECURSO, L.IDENTIFICADOR, L.CHAVE, L.SITUACAO,"
                             " L.JSON_ENVIO FROM KARVO_MAT.INTEGRACAO_LOG L JOIN KARVO_MAT.INTEGRACAO_RECURSO R"
                             " ON R.ID_INTEGRACAO_RECURSO = L.ID_INTEGRACAO_RECURSO"
                             " WHERE L.ID_INTEGRACAO_LOG > :D ORDER BY L.ID_INTEGRACAO_LOG"));
    q.bindValue(QStringLiteral(":D"), depois);
    if (!q.exec())
        throw std::runtime_error("cannot read karvo_mat.integracao_log");
    out() << "integracao_log:" << Qt::endl;
    int ultimo = depois;
    while (q.next()) {
        ultimo = q.value(0).toInt();
        QString envio = q.value(5).toString();
        if (envio.size() > 140)
            envio = envio.left(137) + QStringLiteral("...");
        out() << "  #" << ultimo << " " << q.value(1).toString() << "  \"" << q.value(2).toString() << "\"  chave "
              << q.value(3).toString() << "  " << q.value(4).toString() << "  envio " << envio << Qt::endl;
    }
    return ultimo;
}

// The Ravex company: the focused pending order sent with "Enviar" through the
// trip-monitoring form, then the route Ravex planned for it imported with
// "&Processar Retorno"; the call log and the load created are printed.
bool ravex(QWidget *form, standin::host::RavexDemo &servico, const QSqlDatabase &db)
{
    if (!escolheEmpresa(form, demo::kEmpresaRavex))
        return false;
    auto *pedidos = filho<QTabWidget>(form, "pgPedidos");
    auto *pendentes = filho<QTableView>(form, "cxGridPendentesDBTV");
    out() << Qt::endl
          << "== " << filho<QComboBox>(form, "cmbEmpresa")->currentText().trimmed() << ": \"" << form->windowTitle()
          << "\"" << Qt::endl;
    pedidos->setCurrentWidget(filho<QWidget>(form, "tabPedidoPendente"));
    clica(form, "B_Localizar");
    out() << "Localizar: " << pendentes->model()->rowCount() << " pedido(s) pendente(s)" << Qt::endl;
    if (pendentes->model()->rowCount() == 0)
        return false;
    const int colPedido = coluna(pendentes, QStringLiteral("Pedido"));
    pendentes->setCurrentIndex(pendentes->model()->index(0, std::max(colPedido, 0)));
    const int pedido = celula(pendentes, 0, colPedido).toInt();
    out() << "Enviar (" << filho<QAbstractButton>(form, "B_Gerar")->text() << "): pedido " << pedido << Qt::endl;
    clica(form, "B_Gerar");
    int ultimo = imprimeLog(db, 0);

    servico.rota({pedido});
    out() << Qt::endl << "== Processar Retorno (" << form->windowTitle() << ")" << Qt::endl;
    pedidos->setCurrentWidget(filho<QWidget>(form, "tabPedidoRoteirizado"));
    clica(form, "B_ProcessarRetorno");
    imprimeLog(db, ultimo);
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT R.SEQUENCIAL_ROMANEIO, R.ID_INTEGRACAO_RAVEX, R.ID_RETORNO_ROTEIRIZADOR,"
                               " E.NUMERO_PLACA, R.KM_FINAL, P.SEQUENCIAL_PEDIDO, RP.ORDEM_CARREGAMENTO"
                               " FROM KARVO_VEN.ROMANEIO R"
                               " JOIN KARVO_FRO.EQUIPAMENTO E ON E.CODIGO_EQUIPAMENTO = R.CODIGO_VEICULO"
                               " JOIN KARVO_VEN.PEDIDO P ON P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO"
                               " JOIN KARVO_VEN.RETORNO_ROTEIRIZADOR_PEDIDO RP"
                               " ON RP.ID_RETORNO_ROTEIRIZADOR = R.ID_RETORNO_ROTEIRIZADOR"
                               " AND RP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO"
                               " WHERE R.ID_INTEGRACAO_RAVEX IS NOT NULL ORDER BY R.SEQUENCIAL_ROMANEIO,"
                               " RP.ORDEM_CARREGAMENTO")))
        throw std::runtime_error("cannot read the Ravex loads");
    int cargas = 0;
    out() << "Romaneios da Ravex:" << Qt::endl;
    while (q.next()) {
        ++cargas;
        out() << "  romaneio " << q.value(0).toString() << "  rota Ravex " << q.value(1).toString() << "  retorno "
              << q.value(2).toString() << "  placa " << q.value(3).toString() << "  km " << q.value(4).toString()
              << "  pedido " << q.value(5).toString() << "  ordem " << q.value(6).toString() << Qt::endl;
    }
    out() << "Chamadas ao Ravex: " << servico.chamadas() << Qt::endl;
    return cargas > 0;
}

// The sales plug-in, loaded as the host loads it: its parameter list shown
// modeless, and the companies it lists printed from the list's grid.
int listaParametrosVenda(const standin::host::Session &session)
{
    standin::Plugin plugin;
    QString erro;
    const QString caminho = standin::pluginPath(QStringLiteral("ModParamVendas"));
    if (!plugin.load(caminho, &erro)) {
        out() << "Não foi possível carregar " << caminho << ": " << erro << Qt::endl;
        return 1;
    }
    out() << Qt::endl << "Plug-in carregado: " << caminho << Qt::endl;
    int resultado = 1;
    Respondedor respondedor;
    standin::host::runSales(plugin, session, 0, [&] {
        QApplication::processEvents();
        QWidget *form = topo(QStringLiteral("F_ParametrosVenda"));
        if (!form) {
            out() << "A lista de parâmetros de vendas não abriu." << Qt::endl;
            return;
        }
        try {
            auto *lista = filho<QTableView>(form, "cxGridParametrosDBTV");
            const int colEmpresa = coluna(lista, QStringLiteral("Empresa"));
            const int colRazao = coluna(lista, QStringLiteral("Razão Social"));
            out() << "== \"" << form->windowTitle() << "\": " << lista->model()->rowCount() << " empresa(s)"
                  << Qt::endl;
            int linha = -1;
            for (int r = 0; r < lista->model()->rowCount(); ++r) {
                out() << "  empresa " << celula(lista, r, colEmpresa) << "  " << celula(lista, r, colRazao) << Qt::endl;
                if (celula(lista, r, colEmpresa) == QString::number(session.company))
                    linha = r;
            }
            resultado = linha < 0 ? 1 : alteraParametros(form, lista, linha, respondedor, session);
        } catch (const std::exception &e) {
            out() << "Falha da demonstração: " << e.what() << Qt::endl;
        }
    });
    plugin.unload();
    return resultado;
}

int walk(const QString &databaseFile, const QString &outputFolder)
{
    QFile rotas(kRotasVisilog);
    if (!rotas.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + kRotasVisilog.toStdString());
    standin::host::RotasVisilogDemo visilog(rotas.readAll());
    QTemporaryDir settings;
    standin::host::prepareSettings(settings.path(), visilog.configuracao() + standin::host::RavexDemo::configuracao());
    standin::host::Session session;
    QSqlDatabase db = criaBanco(databaseFile, outputFolder, session);
    pastaTelas = QFileInfo(databaseFile).absolutePath();
    standin::host::GerenciadorEdocDemo edoc;
    edoc.aponta(db);
    standin::host::RavexDemo servicoRavex;
    servicoRavex.aponta(db);
    QDir().mkpath(outputFolder);
    const QDir pasta(outputFolder);

    standin::Plugin plugin;
    QString erro;
    const QString caminho = standin::pluginPath(QStringLiteral("ModRoteirizacao"));
    if (!plugin.load(caminho, &erro)) {
        out() << "Não foi possível carregar " << caminho << ": " << erro << Qt::endl;
        return 1;
    }
    out() << "Plug-in carregado: " << caminho << Qt::endl;

    int resultado = 1;
    auto respondedor = std::make_unique<Respondedor>();
    standin::host::runRouting(plugin, db, session, 0, [&] {
        QApplication::processEvents();
        QWidget *form = topo(QStringLiteral("F_IntegracaoPedidosRoteirizacao"));
        if (!form) {
            out() << "O formulário de roteirização não abriu." << Qt::endl;
            return;
        }
        resultado = 0;
        try {
            for (int empresa :
                 {demo::kEmpresaRoteirizador, demo::kEmpresaVisilog, demo::kEmpresaPathfind, demo::kEmpresaRoadnet})
                if (!geraEmpresa(form, empresa, pasta))
                    resultado = 1;
            if (!importaRetorno(form, demo::kEmpresaPathfind, kRetornoPathfind))
                resultado = 1;
            if (!importaRetorno(form, demo::kEmpresaRoadnet, kRetornoRoadnet))
                resultado = 1;
            if (!importaRetorno(form, demo::kEmpresaVisilog, QString()))
                resultado = 1;
            if (!ravex(form, servicoRavex, db))
                resultado = 1;
        } catch (const std::exception &e) {
            out() << "Falha da demonstração: " << e.what() << Qt::endl;
            resultado = 1;
        }
    });
    plugin.unload();
    respondedor.reset(); // the sales walk answers its own windows
    if (listaParametrosVenda(session) != 0)
        resultado = 1;
    return resultado;
}

} // namespace

int main(int argc, char **argv)
{
    // Without a display the walk runs on a screen of the operators' size.
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen")
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" KV_DEMO_DIR "/tela-1366x768.json");
    QApplication app(argc, argv);
    QStringList args = app.arguments();
    args.removeFirst();
    // The database in a folder of its own, where no file dialog (they start in the working folder) looks.
    QString databaseFile = QDir::current().filePath(QStringLiteral("db/demo-erp.db"));
    QString outputFolder = QDir::current().filePath(QStringLiteral("demo-rotas"));
    bool onlyPrepare = false;
    for (int i = 0; i < args.size(); ++i) {
        const QString &a = args.at(i);
        if (a == QLatin1String("--database") && i + 1 < args.size())
            databaseFile = QFileInfo(args.at(++i)).absoluteFilePath();
        else if (a == QLatin1String("--out") && i + 1 < args.size())
            outputFolder = QFileInfo(args.at(++i)).absoluteFilePath();
        else if (a == QLatin1String("--prepare"))
            onlyPrepare = true;
        else if (a != QLatin1String("--walk")) {
            out() << "usage: erp_demo --walk|--prepare [--database FILE] [--out DIR]" << Qt::endl;
            return 2;
        }
    }
    try {
        return onlyPrepare ? prepare(databaseFile, outputFolder) : walk(databaseFile, outputFolder);
    } catch (const std::exception &e) {
        out() << "Falha da demonstração: " << e.what() << Qt::endl;
        return 1;
    }
}
