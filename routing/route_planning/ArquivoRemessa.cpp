/*
 * Builds a route file line by line and makes it visible under its final name only when it is
 * complete. Lines are encoded into a memory buffer, spill into a temporary file, and get a free
 * name on publication, at once or through the open batch. The batch is found through one
 * file-level pointer, so writers need no batch argument, and it undoes its publications unless
 * confirmed. Errors inside a writer's body become one error box and one exception, while the row
 * loops feed both the file and the progress display.
 */
#include "routing/route_planning/ArquivoRemessa.h"

#include "platform/core/Cp1252.h"
#include "platform/core/Guard.h"
#include "platform/core/PublishedFile.h"
#include "platform/core/Settings.h"
#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Progress.h"
#include "routing/shell/Rotinas.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QWidget>

#include <optional>

namespace routing {

namespace {

// A backslash anywhere or a leading drive letter is enough, so "C:/envio" and "\\srv\envio" count
// as Windows folders and "/srv/envio" does not.
bool pastaWindows(const QString &pasta)
{
    static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:"));
    return pasta.contains(QLatin1Char('\\')) || drive.match(pasta).hasMatch();
}

QString semSeparadorFinal(QString pasta)
{
    // The size test keeps a lone "/" from becoming an empty folder.
    while (pasta.size() > 1 && (pasta.endsWith(QLatin1Char('\\')) || pasta.endsWith(QLatin1Char('/'))))
        pasta.chop(1);
    return pasta;
}

// Bounds both the search for a free name at opening and the tries at publication.
constexpr int kMaxContador = 100000;

} // namespace

// --- progress ------------------------------------------------------------------

ProgressoRemessa ProgressoRemessa::daTela(QWidget *form)
{
    ProgressoRemessa p;
    p.form = form;
    if (form) {
        p.pnlProgressBar = form->findChild<QWidget *>(QStringLiteral("pnlProgressBar"));
        p.cxProgressBar = form->findChild<QProgressBar *>(QStringLiteral("cxProgressBar"));
        p.cxLblProgressBar = form->findChild<QLabel *>(QStringLiteral("cxLblProgressBar"));
    }
    return p;
}

void ProgressoRemessa::texto(const QString &texto) const
{
    if (cxLblProgressBar)
        cxLblProgressBar->setText(texto);
}

void ProgressoRemessa::maximo(int maximo) const
{
    if (cxProgressBar)
        cxProgressBar->setMaximum(maximo);
}

void ProgressoRemessa::posicao(int posicao) const
{
    // Only remembered here; the bar moves in atualiza(), so calling this for each row is cheap.
    pendente = posicao;
}

void ProgressoRemessa::repinta() const
{
    if (ritmo.due())
        atualiza();
}

void ProgressoRemessa::atualiza() const
{
    // A negative value means no position has been given yet, and the bar is left alone.
    if (cxProgressBar && pendente >= 0)
        cxProgressBar->setValue(pendente);
    if (form)
        form->update();
    // Pending events run here, so form code can execute in the middle of a writer. The pace
    // restarts afterwards, which keeps the time spent on those events out of the next interval.
    kv::processMessages();
    ritmo.restart();
}

void ProgressoRemessa::escondePainel() const
{
    if (pnlProgressBar)
        pnlProgressBar->hide();
}

// --- folders and names ---------------------------------------------------------------

QString pastaLocal(const QString &pasta)
{
    const QString limpa = pasta.trimmed();
    if (!pastaWindows(limpa))
        return limpa;
    const QString local = kv::Settings::instance().mapPath(limpa);
    // The mapped result is what gets tested: one that still starts with a drive letter or "//" has
    // no local counterpart, and raising here stops the run before a folder of that name is
    // created.
    static const QRegularExpression naoMapeada(QStringLiteral("^([A-Za-z]:|//)"));
    if (naoMapeada.match(local).hasMatch())
        throw kv::Error(
            QStringLiteral("A pasta \"%1\" não tem uma pasta local correspondente nas configurações da instalação.")
                .arg(limpa));
    return local;
}

QString nomeNaPasta(const QString &pasta, const QString &arquivo)
{
    // Trailing separators go first so that exactly one joins the parts: "C:\envio\" and "a.txt"
    // give "C:\envio\a.txt".
    const QString limpa = semSeparadorFinal(pasta.trimmed());
    const QChar separador = pastaWindows(limpa) ? QLatin1Char('\\') : QLatin1Char('/');
    return limpa + separador + arquivo;
}

// --- the batch of a run: what it holds ----------------------------------------------

namespace {
// Not owned: the outermost batch sets it when constructed and clears it when destroyed.
LoteRemessa *g_loteAberto = nullptr;
} // namespace

// caminho is fixed when the file is handed over; publicado marks the files this batch itself put
// in place, the only ones a rollback may delete.
struct LoteRemessa::Pendente {
    std::unique_ptr<kv::PublishedFile> arquivo;
    QString caminho;
    bool publicado = false;
};

// --- the file ---------------------------------------------------------------------

ArquivoRemessa::ArquivoRemessa(const QString &pasta, const QString &radical)
    // The server's date, day-month-year whatever the session's separators.
    : ArquivoRemessa(pasta,
                     radical + QLatin1Char('-') + DataHoraServidor().date().toString(QStringLiteral("dd-MM-yyyy")),
                     QStringLiteral(".txt"))
{}

ArquivoRemessa::ArquivoRemessa(const QString &pasta, const QString &base, const QString &extensao)
    : pasta_(pasta), base_(base), extensao_(extensao)
{
    pastaLocal_ = pastaLocal(pasta);
    if (pastaLocal_.isEmpty())
        throw kv::Error(QStringLiteral("Pasta de gravação não informada."));
    if (!QDir().mkpath(pastaLocal_))
        throw kv::Error(QStringLiteral("Não foi possível criar a pasta \"%1\".").arg(pastaLocal_));

    // With X.txt and X_1.txt present, n stops at 2 and the name is X_2.txt. Nothing reserves that
    // name: outside a batch publica() searches again, inside one it is the only name tried.
    int n = 0;
    while (n < kMaxContador && QFileInfo::exists(QDir(pastaLocal_).filePath(candidato(n))))
        ++n;
    nome_ = nomeNaPasta(pasta_, candidato(n));
    caminho_ = QDir(pastaLocal_).filePath(candidato(n));
    temp_ = std::make_unique<kv::PublishedFile>(pastaLocal_, base_, caminho_);
}

ArquivoRemessa::~ArquivoRemessa() = default; // an unpublished temporary file is removed

QString ArquivoRemessa::candidato(int n) const
{
    return n == 0 ? base_ + extensao_ : base_ + QLatin1Char('_') + QString::number(n) + extensao_;
}

QString ArquivoRemessa::nomeSemPasta() const
{
    return QFileInfo(caminho_).fileName();
}

void ArquivoRemessa::escreveBytes(const QByteArray &bytes)
{
    // These bytes skip the CP1252 encoding but share the buffer with escreve(), so both kinds of
    // content keep their call order.
    buffer_ += bytes;
    // The buffer goes to the temporary file once it reaches 65536 bytes.
    if (buffer_.size() >= 1 << 16)
        descarrega();
}

void ArquivoRemessa::escreve(const QString &texto)
{
    buffer_ += kv::cp1252::encode(texto);
    if (buffer_.size() >= 1 << 16)
        descarrega();
}

void ArquivoRemessa::fimDeLinha()
{
    buffer_ += "\r\n";
    if (buffer_.size() >= 1 << 16)
        descarrega();
}

void ArquivoRemessa::descarrega()
{
    if (buffer_.isEmpty())
        return;
    temp_->write(buffer_);
    buffer_.clear();
}

void ArquivoRemessa::publica()
{
    // The tail below the buffer limit exists only in memory and must reach the temporary file
    // before the name is given.
    descarrega();
    // Handing over moves temp_ away, so nothing more may be written through this object after
    // publica().
    if (LoteRemessa *lote = LoteRemessa::aberto()) {
        // The name taken when the file was opened is the one the run records.
        lote->pendentes_.push_back({std::move(temp_), caminho_});
        return;
    }
    const QDir pasta(pastaLocal_);
    // The search restarts at the plain name, and the index returned is the one taken. It can
    // differ from the one seen at opening, so both names are rebuilt from it.
    const int n = temp_->publishNew([&](int i) { return pasta.filePath(candidato(i)); }, kMaxContador);
    nome_ = nomeNaPasta(pasta_, candidato(n));
    caminho_ = pasta.filePath(candidato(n));
}

// --- the batch of a run ----------------------------------------------------------------

LoteRemessa::LoteRemessa()
{
    // A nested batch leaves dono_ false, which turns its other methods and its destructor into
    // no-ops; files and messages reach the outer batch through aberto().
    if (!g_loteAberto) {
        g_loteAberto = this;
        dono_ = true;
    }
}

LoteRemessa::~LoteRemessa()
{
    if (!dono_)
        return;
    g_loteAberto = nullptr;
    // Confirming does not publish: files still held at this point are dropped even in a confirmed
    // batch, so publica() has to come before confirma().
    if (!confirmado_)
        for (const Pendente &p : pendentes_)
            if (p.publicado)
                QFile::remove(p.caminho);
    // The files never published go with their temporary names.
}

LoteRemessa *LoteRemessa::aberto()
{
    return g_loteAberto;
}

void LoteRemessa::publica()
{
    if (!dono_)
        return;
    for (Pendente &p : pendentes_) {
        // Makes a repeated call publish only the files added since the last one.
        if (p.publicado)
            continue;
        try {
            // One try with a fixed path: falling back to the next suffix would contradict the name
            // already recorded for the run.
            p.arquivo->publishNew([&p](int) { return p.caminho; }, 1);
        } catch (...) {
            // All or nothing: one failure removes the files already placed. Clearing the flag
            // keeps the destructor from deleting the same path again, when another file might have
            // taken it.
            for (Pendente &q : pendentes_)
                if (q.publicado) {
                    QFile::remove(q.caminho);
                    q.publicado = false;
                }
            throw;
        }
        p.publicado = true;
    }
}

void LoteRemessa::confirma()
{
    if (dono_)
        confirmado_ = true;
}

void LoteRemessa::anuncia()
{
    if (!dono_ || aviso_.isEmpty())
        return;
    // The text is emptied before the box opens, so another call finds nothing to show.
    const QString texto = std::exchange(aviso_, QString());
    kv::dialogs().information(texto);
}

void avisaSucesso(const QString &texto)
{
    // Inside a batch each text replaces the previous one, so only the last is announced.
    if (LoteRemessa *lote = LoteRemessa::aberto())
        lote->aviso_ = texto;
    else
        kv::dialogs().information(texto);
}

// --- writers -------------------------------------------------------------------------

void executaEscritor(const QString &assunto, const std::function<void()> &corpo,
                     std::initializer_list<kv::Query *> consultas)
{
    QString erro;
    {
        // The queries are closed on every way out, before the message.
        const auto fecha = qScopeGuard([&consultas] {
            // Null entries are skipped, and a failing close() is swallowed because an exception
            // leaving the guard's destructor would end the program.
            for (kv::Query *q : consultas) {
                try {
                    if (q)
                        q->close();
                } catch (...) {
                }
            }
        });
        try {
            corpo();
            return;
        } catch (const std::exception &e) {
            // The text is copied out because the exception dies with this handler, and secrets are
            // removed before it reaches the box or the new exception.
            erro = kv::redactSecrets(kv::exceptionText(e));
        }
    }
    const QString mensagem = QStringLiteral("Não foi possível gerar o arquivo de remessa para ") + assunto
                             + QStringLiteral("! ") + QLatin1Char('\r') + QStringLiteral("Ocorreu o seguinte erro: ")
                             + erro;
    kv::dialogs().error(mensagem);
    // Thrown after the box is closed and carrying the same text, so the caller can stop without
    // showing it again.
    throw RemessaNaoGerada(mensagem);
}

void abreConsulta(kv::Query &consulta, bool vinculaEmpresa, int empresa)
{
    // Closed first so that open() runs with the new company. When vinculaEmpresa is false, the
    // parameters stay as the caller left them.
    consulta.close();
    if (vinculaEmpresa)
        consulta.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsInteger(empresa);
    consulta.open();
}

ProgressoRemessa::TextoAoTerminar::~TextoAoTerminar()
{
    // Holds only a reference, so the progress object must outlive this one.
    progresso.texto(QStringLiteral("..."));
}

namespace {
// What both ways of writing a file's lines do: the label, the bar's maximum,
// then each row's line and position.
class Linhas {
public:
    // All three arguments are kept by reference and must outlive the loop. The order is inicio()
    // once, linha() for each row, then fim().
    Linhas(ArquivoRemessa &arquivo, const ProgressoRemessa &progresso, const std::function<QString()> &linha)
        : arquivo_(arquivo), progresso_(progresso), linha_(linha)
    {}
    void inicio(int linhas)
    {
        progresso_.texto(QStringLiteral("..."));
        progresso_.maximo(linhas);
        progresso_.atualiza();
        progresso_.texto(QStringLiteral("Gerando arquivo ") + arquivo_.nome() + QStringLiteral("..."));
        // Written or failed, the file's name leaves the label.
        volta_.emplace(progresso_);
    }
    void linha()
    {
        // Positions count the rows already written: three rows give 0, 1 and 2.
        progresso_.posicao(escritas_);
        arquivo_.escreve(linha_());
        arquivo_.fimDeLinha();
        ++escritas_;
        progresso_.repinta();
    }
    // Forced, because the last rows may have fallen inside the pace interval and not been shown.
    void fim() { progresso_.atualiza(); }

private:
    ArquivoRemessa &arquivo_;
    const ProgressoRemessa &progresso_;
    const std::function<QString()> &linha_;
    std::optional<ProgressoRemessa::TextoAoTerminar> volta_;
    int escritas_ = 0;
};
} // namespace

void escreveLinhas(ArquivoRemessa &arquivo, kv::Query &consulta, const ProgressoRemessa &progresso,
                   const std::function<QString()> &linha)
{
    Linhas linhas(arquivo, progresso, linha);
    linhas.inicio(consulta.recordCount());
    // Rewinding first lets the caller pass a query it has already read through. An empty one
    // writes no line, and publishing remains the caller's step.
    for (consulta.first(); !consulta.eof(); consulta.next())
        linhas.linha();
    linhas.fim();
}

void escreveLinhasAoLer(ArquivoRemessa &arquivo, kv::Query &consulta, const ProgressoRemessa &progresso,
                        const std::function<QString()> &linha)
{
    Linhas linhas(arquivo, progresso, linha);
    // The total arrives before the first row, so the bar's maximum is set before any position.
    consulta.walk([&](int total) { linhas.inicio(total); }, [&] { linhas.linha(); });
    linhas.fim();
}

void abreItensDoPedido(kv::Query &qryItens, int empresa, const kv::Dataset &pedido)
{
    // The order number comes from the current row of pedido, so this has to be called again each
    // time pedido moves.
    qryItens.close();
    qryItens.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsInteger(empresa);
    qryItens.paramByName(QStringLiteral("SEQUENCIAL_PEDIDO"))
        .setAsInteger(pedido.fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->asInteger());
    qryItens.open();
}

} // namespace routing
