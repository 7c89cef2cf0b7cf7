#pragma once
// What the outgoing route-file writers share: the progress parts of the route
// form they drive, the file they write (CP1252, CR LF, first free name of its
// stem, never overwriting, never left half-written) and the way they fail.
#include "platform/core/Error.h"
#include "platform/ui/Progress.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

class QLabel;
class QProgressBar;
class QWidget;

namespace kv {
class Dataset;
class PublishedFile;
class Query;
} // namespace kv

namespace routing {

// The parts of the route form a writer drives: the form (repainted), the
// panel pnlProgressBar, the bar cxProgressBar and the label cxLblProgressBar.
// Any of them may be missing. The bar and the repaint follow the progress
// pace: at most every 100 ms of wall time, and when forced (start and end).
struct ProgressoRemessa {
    ProgressoRemessa() = default;
    ProgressoRemessa(QWidget *form, QWidget *painel, QProgressBar *barra, QLabel *rotulo)
        : form(form), pnlProgressBar(painel), cxProgressBar(barra), cxLblProgressBar(rotulo)
    {}

    QWidget *form = nullptr;
    QWidget *pnlProgressBar = nullptr;
    QProgressBar *cxProgressBar = nullptr;
    QLabel *cxLblProgressBar = nullptr;

    // The parts found by their names among the form's children.
    static ProgressoRemessa daTela(QWidget *form);

    void texto(const QString &texto) const;
    void maximo(int maximo) const;
    // The position of the work; the bar shows it at the next repaint.
    void posicao(int posicao) const;
    // When the pace allows: the bar shows the position, the form is repainted
    // and the application handles its pending events.
    void repinta() const;
    // The same now, whatever the pace.
    void atualiza() const;
    void escondePainel() const;
    // Puts the label back to "..." when the work it names ends, however it ends.
    struct TextoAoTerminar {
        const ProgressoRemessa &progresso;
        ~TextoAoTerminar();
    };

    mutable int pendente = -1;
    mutable kv::ProgressPace ritmo;
};

// A writer that failed: its error box has been shown and no file is left. It
// stops the caller's operation as a silent abort.
class RemessaNaoGerada : public kv::Abort {
public:
    explicit RemessaNaoGerada(QString mensagem) : mensagem_(std::move(mensagem)) {}
    // The text of the error box.
    const QString &mensagem() const { return mensagem_; }

private:
    QString mensagem_;
};

// The local folder of a folder as the parameter row names it: Windows folders
// (drive letter, UNC) go through the deployment settings' folder mapping; an
// unmapped Windows folder raises kv::Error.
QString pastaLocal(const QString &pasta);
// The file's full name as the system records it: the folder as given, its own
// separator ("\" for a Windows folder, else "/"), the file name.
QString nomeNaPasta(const QString &pasta, const QString &arquivo);

class ArquivoRemessa;

// The files of one run that are published together. While a batch is open,
// a file published by any writer stays whole under its temporary name; the
// batch gives each the name it was opened with (publica) once the run's
// records are written, and takes them all back when the run fails: a batch
// destroyed before confirma() removes what it published and what it held. A
// batch opened while another is open joins it: its publica(), confirma() and
// anuncia() are the outer batch's business.
class LoteRemessa {
public:
    LoteRemessa();
    ~LoteRemessa();
    LoteRemessa(const LoteRemessa &) = delete;
    LoteRemessa &operator=(const LoteRemessa &) = delete;

    // The batch open now (the outermost), or none.
    static LoteRemessa *aberto();

    // Every file held takes its name; kv::Error when one cannot (a name
    // taken meanwhile), after the files already published are removed.
    void publica();
    // The run is done: what was published stays.
    void confirma();
    // Shows the last success text the writers left (see avisaSucesso), once.
    void anuncia();

private:
    friend class ArquivoRemessa;
    friend void avisaSucesso(const QString &texto);
    struct Pendente;

    bool dono_ = false;
    bool confirmado_ = false;
    std::vector<Pendente> pendentes_;
    QString aviso_;
};

// The information box of a writer that succeeded: shown now, or, inside a
// batch, kept for the batch to show once its files are published.
void avisaSucesso(const QString &texto);

// One outgoing file. The lines go to a hidden temporary file of the folder;
// publica() gives the complete file the first free name "<base>[_n]<extension>"
// without ever replacing a file, so two writers never share a name and no
// reader finds it half written. Inside a batch, publica() hands the complete
// file to the batch, which publishes it under the name it has now. A file not
// published leaves nothing behind.
class ArquivoRemessa {
public:
    // pasta: as the parameter row names it; radical: the stem without the
    // leading separator ("REMESSA_CLIENTE"); the name is
    // "<stem>-dd-mm-yyyy[_n].txt" (server date). Creates the folder.
    ArquivoRemessa(const QString &pasta, const QString &radical);
    // The name "<base>[_n]<extensao>" ("PED14122026_171605", ".txt").
    ArquivoRemessa(const QString &pasta, const QString &base, const QString &extensao);
    ~ArquivoRemessa();
    ArquivoRemessa(const ArquivoRemessa &) = delete;
    ArquivoRemessa &operator=(const ArquivoRemessa &) = delete;

    // The full name (see nomeNaPasta): the first free one when the file was
    // opened, the one taken once published.
    const QString &nome() const { return nome_; }
    // The local path of that name.
    const QString &caminho() const { return caminho_; }
    // The name without the folder.
    QString nomeSemPasta() const;

    void escreve(const QString &texto);
    // Bytes written as they are (a file built elsewhere).
    void escreveBytes(const QByteArray &bytes);
    void fimDeLinha();
    void publica();

private:
    QString candidato(int n) const;
    void descarrega();

    QString pasta_;
    QString pastaLocal_;
    QString base_;
    QString extensao_;
    QString nome_;
    QString caminho_;
    std::unique_ptr<kv::PublishedFile> temp_;
    QByteArray buffer_;
};

// Runs the body of a writer. Any failure shows the error box
// "Não foi possível gerar o arquivo de remessa para <assunto>! " CR
// "Ocorreu o seguinte erro: <message>" and raises RemessaNaoGerada. The
// queries are closed in every case.
void executaEscritor(const QString &assunto, const std::function<void()> &corpo,
                     std::initializer_list<kv::Query *> consultas);

// How an order writer takes its order query: opened by it for the company, or
// already open for the company (the caller read it to learn the orders the
// file holds) and walked from its first row.
enum class ConsultaPedidos { Abre, JaAberta };

// The query closed, CODIGO_EMPRESA bound (when vinculaEmpresa) and opened.
void abreConsulta(kv::Query &consulta, bool vinculaEmpresa, int empresa);

// One line per row of the open query: linha() gives the current row's text
// (without its end), written and ended. Drives the progress: "...", the row
// count as maximum, "Gerando arquivo <nome>...", each row's position and a
// repaint after it.
void escreveLinhas(ArquivoRemessa &arquivo, kv::Query &consulta, const ProgressoRemessa &progresso,
                   const std::function<QString()> &linha);

// The same, the rows read as they come and never held (kv::Query::walk): the
// query, its parameters bound, runs once to count its rows and again to write
// them; it is closed at the end.
void escreveLinhasAoLer(ArquivoRemessa &arquivo, kv::Query &consulta, const ProgressoRemessa &progresso,
                        const std::function<QString()> &linha);

// The items of the order on the current row of pedido: qryItens closed,
// CODIGO_EMPRESA and the order's SEQUENCIAL_PEDIDO bound, opened.
void abreItensDoPedido(kv::Query &qryItens, int empresa, const kv::Dataset &pedido);

} // namespace routing
