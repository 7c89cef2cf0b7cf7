/*
 * Shows a window's tabs one after another, saves a picture of each and reports whether an operator
 * could reach the controls. The window is first compared with the free area of its screen;
 * percorreAbas then drives the tabs, calling back for the pictures, and its Percurso supplies the
 * results per page and the controls left outside.
 */
#include "standin/host/demo/DemoEditorVendas.h"

#include "standin/host/PercursoTela.h"

#include <QDir>
#include <QPixmap>
#include <QScreen>
#include <QTabWidget>
#include <QTextStream>
#include <QWidget>

namespace standin::host {

namespace {

// A tab's caption as a file name: letters and digits, the rest "_".
QString nomeDeArquivo(const QString &legenda)
{
    // Decomposition splits an accented letter into its base and a combining mark, and the mark is
    // then dropped like punctuation and other non-ASCII characters: "Preço / Frete" becomes
    // "Preco_Frete", since the second space finds a "_" already at the end.
    QString nome;
    for (const QChar c : legenda.normalized(QString::NormalizationForm_D))
        if (c.isLetterOrNumber() && c.unicode() < 128)
            nome += c;
        else if (c.isSpace() && !nome.endsWith(QLatin1Char('_')))
            nome += QLatin1Char('_');
    return nome;
}

} // namespace

bool percorreEditorVendas(QWidget *editor, const QString &pasta, QTextStream &out)
{
    auto *abas = editor->findChild<QTabWidget *>(QStringLiteral("PageControl1"));
    if (!abas) {
        out << "  o editor não tem PageControl1" << Qt::endl;
        return false;
    }
    QDir().mkpath(pasta);
    const QRect tela = editor->screen() ? editor->screen()->availableGeometry() : QRect();
    const bool cabe = janelaDentro(editor, tela);
    out << "  tela " << tela.width() << "x" << tela.height() << ", janela " << editor->width() << "x"
        << editor->height() << (cabe ? " (cabe na tela)" : " (NÃO cabe na tela)") << Qt::endl;
    QStringList gravadas;
    const Percurso percurso = percorreAbas(abas, [&](int indice, const QString &legenda) {
        const QString arquivo = QDir(pasta).filePath(
            QStringLiteral("editor-%1-%2.png").arg(indice + 1, 2, 10, QLatin1Char('0')).arg(nomeDeArquivo(legenda)));
        // A picture that cannot be saved is reported but does not change the result.
        if (editor->grab().save(arquivo))
            gravadas << arquivo;
        else
            out << "  não foi possível gravar " << arquivo << Qt::endl;
    });
    bool ultimosDentro = true;
    for (const PaginaPercorrida &p : percurso.paginas) {
        out << "  \"" << p.caminho << "\": " << p.controles << " controle(s), último " << p.ultimo
            << (p.ultimoDentro ? " alcançado" : " FORA DA JANELA") << Qt::endl;
        ultimosDentro = ultimosDentro && p.ultimoDentro;
    }
    for (const QString &f : percurso.fora)
        out << "  fora da janela: " << f << Qt::endl;
    for (const QString &g : gravadas)
        out << "  tela gravada: " << g << Qt::endl;
    return cabe && ultimosDentro && percurso.fora.isEmpty();
}

} // namespace standin::host
