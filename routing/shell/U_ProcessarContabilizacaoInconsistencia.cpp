/*
 * Shows the recorded accounting inconsistencies in a grid and prints them as an A4 report. The
 * constructor opens one query that feeds the grid, the row count under it and the report, so what
 * is printed is what was loaded then. B_ImprimeClick picks the default printer or, without one, a
 * PDF file, and both ways end in desenhaRelatorio, which draws on whatever paged device it is
 * given. FormCreate must have filled the company and period texts before a report is drawn, since
 * its header prints them.
 */
#include "routing/shell/U_ProcessarContabilizacaoInconsistencia.h"

#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/GridView.h"
#include "routing/shell/Aplicacao.h"
#include "routing/shell/Rotinas.h"

#include <QHeaderView>
#include <QLabel>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QVBoxLayout>

QPointer<TF_ProcessarContabilizacaoInconsistencia> F_ProcessarContabilizacaoInconsistencia;

namespace {

struct Coluna {
    const char *titulo;
    const char *campo;
};
// The order matters beyond the grid: desenhaRelatorio takes its column titles from here by index
// and pairs them with its own width and field lists. A column added or moved here has to be added
// or moved there too.
constexpr Coluna kColunas[] = {
    {"Empresa", "CODIGO_EMPRESA"}, {"Data", "DATA"},           {"Chave", "CHAVE"},
    {"Espécie", "ESPECIE"},        {"Documento", "DOCUMENTO"}, {"Descrição", "DESCRICAO"},
};

} // namespace

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(QWidget *parent)
    : TF_Single_Form5(parent)
{
    setObjectName(QStringLiteral("F_ProcessarContabilizacaoInconsistencia"));
    setWindowTitle(QStringLiteral("Inconsistências Contábeis"));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
    resize(760, 420);

    ToolBar1->addSeparator(QStringLiteral("Divisor"));
    B_Imprime = ToolBar1->addButton(QStringLiteral("B_Imprime"), QStringLiteral("&Imprime"),
                                    QStringLiteral("Imprimir o relatório"));
    routing::liga(B_Imprime, &QAbstractButton::clicked, this,
                  &TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick);

    Q_Inconsistencia = new kv::Query(routing::kDataBase, this);
    Q_Inconsistencia->setObjectName(QStringLiteral("Q_Inconsistencia"));
    // DESCRICAO is the error text cut to 250 characters for the grid; the uncut DESCRICAO_ERRO
    // comes along through I.* and is what the report prints.
    Q_Inconsistencia->sql() = QStringList{
        QStringLiteral("SELECT I.*, SUBSTR(I.DESCRICAO_ERRO, 1, 250) DESCRICAO"),
        QStringLiteral("FROM KARVO_FIS.INCONSISTENCIA_CONTABILIZACAO I"),
        QStringLiteral("ORDER BY I.DATA, I.ESPECIE"),
    };
    // Both hooks refresh the count, so closing the query brings it back to zero and opening it
    // again shows the new number.
    Q_Inconsistencia->afterOpen = [this](kv::Dataset &) { atualizaRodape(); };
    Q_Inconsistencia->afterClose = [this](kv::Dataset &) { atualizaRodape(); };

    cxGrid1 = new kv::GridView(clientArea(), QStringLiteral("cxGrid1"));
    cxGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    cxGrid1->horizontalHeader()->setStretchLastSection(true);
    for (const Coluna &c : kColunas)
        cxGrid1->addColumn(QString::fromLatin1(c.campo), QString::fromUtf8(c.titulo));
    cxGrid1->setDataset(Q_Inconsistencia);
    clientLayout()->addWidget(cxGrid1, 1);
    footerTotal = new QLabel(clientArea());
    footerTotal->setObjectName(QStringLiteral("footerTotal"));
    clientLayout()->addWidget(footerTotal);

    FormCreate();
    // Opening comes last because afterOpen writes to footerTotal, which has to exist by then.
    Q_Inconsistencia->open();
}

TF_ProcessarContabilizacaoInconsistencia::~TF_ProcessarContabilizacaoInconsistencia() = default;

void TF_ProcessarContabilizacaoInconsistencia::FormCreate()
{
    TF_Single_Form5::FormCreate();
    sEmpresaContabil = RazaoSocialEmpresa(RetornaEmpresa().toDouble());
    sPeriodoContabil =
        kv::dateToStr(DataHoraServidor().date()) + QStringLiteral(" a ") + kv::dateToStr(DataHoraServidor().date());
}

void TF_ProcessarContabilizacaoInconsistencia::atualizaRodape()
{
    // A closed query counts as zero rows and is not asked for its record count.
    const int total = Q_Inconsistencia->active() ? Q_Inconsistencia->recordCount() : 0;
    footerTotal->setText(kv::formatFloat(QStringLiteral("Total:,0"), total));
}

void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick()
{
    QPrinter printer(QPrinter::HighResolution);
    if (QPrinterInfo::defaultPrinter().isNull()) {
        // No printer on this workstation: the report goes to a PDF file.
        kv::FileRequest req;
        req.title = QStringLiteral("Imprimir o relatório");
        req.filter = QStringLiteral("PDF (*.pdf)|*.pdf");
        req.defaultExt = QStringLiteral("pdf");
        req.overwritePrompt = true;
        const QString file = kv::dialogs().saveFile(req);
        // An empty name means no file was chosen and ends quietly; a chosen file that can't be
        // written raises the error.
        if (!file.isEmpty() && !gravaRelatorioPdf(file))
            throw kv::Error(QStringLiteral("Não foi possível gravar o arquivo ") + file);
        return;
    }
    printer.setPrinterName(QPrinterInfo::defaultPrinter().printerName());
    // The printer's own resolution is passed on, because the report's lengths are worked out in
    // device dots.
    if (!desenhaRelatorio(printer, printer.resolution()))
        throw kv::Error(QStringLiteral("Não foi possível imprimir o relatório."));
}

bool TF_ProcessarContabilizacaoInconsistencia::gravaRelatorioPdf(const QString &fileName)
{
    QPdfWriter pdf(fileName);
    // Must equal the resolution handed to desenhaRelatorio below, or the line height would no
    // longer come out at 5 mm.
    pdf.setResolution(300);
    pdf.setTitle(QStringLiteral("Relação Inconsistências Contabilização"));
    return desenhaRelatorio(pdf, 300);
}

bool TF_ProcessarContabilizacaoInconsistencia::desenhaRelatorio(QPagedPaintDevice &pdf, int resolucao)
{
    // Report "Relatorio": A4, header, one line per row, page footer.
    pdf.setPageSize(QPageSize(QPageSize::A4));
    // Size and margins are set before the painter begins, so that the viewport read afterwards
    // already describes the A4 area inside the margins.
    pdf.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    QPainter p;
    if (!p.begin(&pdf))
        return false;
    const QRect page = p.viewport();
    // Dots per millimetre: at 300 dpi this is about 11.81, which makes a line of 5 mm 59 dots
    // high.
    const double mm = resolucao / 25.4;
    QFont normal(QStringLiteral("Helvetica"), 8);
    QFont negrito = normal;
    negrito.setBold(true);
    const int linha = int(5 * mm);
    // Shares of the page width that add up to 1.00, so the six columns fill the page. Widening one
    // means narrowing another.
    const double larguras[] = {0.10, 0.12, 0.12, 0.10, 0.14, 0.42};
    const char *campos[] = {"CODIGO_EMPRESA", "DATA", "CHAVE", "ESPECIE", "DOCUMENTO", "DESCRICAO_ERRO"};
    const QString emissao = kv::dateToStr(kv::Clock::workstation().now().date());
    int pagina = 0;
    int y = 0;

    // Starts a page: counts it, draws title, company, period and column titles, and leaves y just
    // below the rule, where the first row goes. It ends on the normal font, which the row
    // measuring and the rows rely on.
    auto cabecalho = [&] {
        ++pagina;
        y = 0;
        p.setFont(negrito);
        p.drawText(QRect(0, y, page.width(), linha), Qt::AlignCenter,
                   QStringLiteral("Relação Inconsistências Contabilização"));
        y += linha;
        p.setFont(normal);
        p.drawText(QRect(0, y, page.width(), linha), Qt::AlignLeft, QStringLiteral("Empresa: ") + sEmpresaContabil);
        y += linha;
        p.drawText(QRect(0, y, page.width(), linha), Qt::AlignLeft, QStringLiteral("Período: ") + sPeriodoContabil);
        y += linha + linha / 2;
        p.setFont(negrito);
        int x = 0;
        for (int c = 0; c < 6; ++c) {
            const int w = int(page.width() * larguras[c]);
            p.drawText(QRect(x, y, w, linha), Qt::AlignLeft, QString::fromUtf8(kColunas[c].titulo));
            x += w;
        }
        y += linha;
        p.drawLine(0, y, page.width(), y);
        p.setFont(normal);
    };
    // Drawn when a page is finished, with the page number cabecalho set, so it has to run before
    // the next cabecalho raises that number.
    auto rodape = [&] {
        const int base = page.height() - linha;
        p.drawLine(0, base, page.width(), base);
        p.drawText(QRect(0, base, page.width() / 2, linha), Qt::AlignLeft,
                   QStringLiteral("Karvo - Sistemas Corporativos - RB"));
        p.drawText(QRect(page.width() / 2, base, page.width() / 2, linha), Qt::AlignRight,
                   QStringLiteral("Emissão: ") + emissao + QStringLiteral("   Pag.: ") + QString::number(pagina));
    };

    cabecalho();
    for (int r = 0; r < Q_Inconsistencia->recordCount(); ++r) {
        // The description stretches over as many lines as it needs.
        const int wDesc = int(page.width() * larguras[5]);
        const kv::Field *fd = Q_Inconsistencia->findField(QString::fromLatin1(campos[5]));
        // Rows are read by index, without moving through the query. A field that isn't in the
        // result prints as blank.
        const QString desc = fd ? fd->displayText(Q_Inconsistencia->valueAt(r, fd->index())) : QString();
        const QRect alto = p.boundingRect(QRect(0, 0, wDesc, 100000), Qt::TextWordWrap, desc);
        // The description alone sets the row height, with one line as the minimum. It is measured
        // with the same width and word wrap that it is drawn with.
        const int h = qMax(linha, alto.height());
        // Two lines stay free at the bottom, the lower one for the footer. With a page 3000 dots
        // high and lines of 59, rows may reach 2882 and the footer starts at 2941.
        if (y + h > page.height() - 2 * linha) {
            rodape();
            pdf.newPage();
            cabecalho();
        }
        int x = 0;
        for (int c = 0; c < 6; ++c) {
            const int w = int(page.width() * larguras[c]);
            const kv::Field *f = Q_Inconsistencia->findField(QString::fromLatin1(campos[c]));
            const QString texto = f ? f->displayText(Q_Inconsistencia->valueAt(r, f->index())) : QString();
            p.drawText(QRect(x, y, w, h), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, texto);
            x += w;
        }
        y += h;
    }
    // Closes the last page; with no rows at all, the report is one page with header and footer.
    rodape();
    return p.end();
}
