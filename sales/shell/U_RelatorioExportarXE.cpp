/*
 * Asks for a format and a file path, then exports the current report to PDF or its records to
 * Excel. The window reuses the toolbar and body of TCF_Consult_FormXE, hiding what it does not
 * need and adding its own save button and fields. The path can be typed or picked with
 * b_arquivoClick; B_LocalizaClick checks it and hands it to the matching export routine. Both
 * handlers run under kv::guard, so their errors are shown to the user.
 */
#include "sales/shell/U_RelatorioExportarXE.h"

#include "platform/core/Guard.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "sales/shell/Biblioteca.h"
#include "sales/shell/ExportacaoRelatorio.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

QPointer<TF_RelatorioExportarXE> F_RelatorioExportarXE;

TF_RelatorioExportarXE::TF_RelatorioExportarXE(QWidget *parent) : TCF_Consult_FormXE(parent)
{
    setObjectName(QStringLiteral("F_RelatorioExportarXE"));
    setWindowTitle(QStringLiteral("Exportar"));
    resize(460, 150);
    b_imprime->setVisible(false);
    Divider->setVisible(false);
    B_Localiza = ToolBar1->addButton(QStringLiteral("B_Localiza"), QStringLiteral("&Salvar"), QStringLiteral("Salvar"));
    // "&Salvar" stands before "&Sair".
    if (auto *bar = qobject_cast<QHBoxLayout *>(ToolBar1->layout())) {
        // The new button was added at the end, so it is taken out and put back at position 0. If
        // the toolbar has another kind of layout, the button simply stays where it is.
        bar->removeWidget(B_Localiza);
        bar->insertWidget(0, B_Localiza);
    }

    auto *campos = new QFormLayout;
    cxComboFormaExportar = new QComboBox(this);
    cxComboFormaExportar->setObjectName(QStringLiteral("cxComboFormaExportar"));
    cxComboFormaExportar->addItems({QStringLiteral("Excel"), QStringLiteral("PDF")});
    campos->addRow(QStringLiteral("Formato"), cxComboFormaExportar);
    auto *linha = new QHBoxLayout;
    caminho = new QLineEdit(this);
    caminho->setObjectName(QStringLiteral("caminho"));
    b_arquivo = new QPushButton(QStringLiteral("..."), this);
    b_arquivo->setObjectName(QStringLiteral("b_arquivo"));
    linha->addWidget(caminho, 1);
    linha->addWidget(b_arquivo);
    campos->addRow(QStringLiteral("Caminho"), linha);
    body()->addLayout(campos);
    body()->addStretch(1);

    connect(B_Localiza, &QAbstractButton::clicked, this,
            [this] { kv::guard([this] { B_LocalizaClick(); }, sales::showException); });
    connect(b_arquivo, &QAbstractButton::clicked, this,
            [this] { kv::guard([this] { b_arquivoClick(); }, sales::showException); });
}

TF_RelatorioExportarXE::~TF_RelatorioExportarXE() = default;

void TF_RelatorioExportarXE::showEvent(QShowEvent *event)
{
    TCF_Consult_FormXE::showEvent(event);
    FormShow();
}

void TF_RelatorioExportarXE::FormShow()
{
    // Each show starts with Excel, the first entry, while a path entered earlier is kept.
    cxComboFormaExportar->setCurrentIndex(0);
}

void TF_RelatorioExportarXE::b_arquivoClick()
{
    kv::FileRequest req;
    req.defaultExt = QStringLiteral("xlsx");
    req.fileName = caminho->text();
    // An empty result means no file was chosen, and the path already in the field is then left
    // alone.
    const QString arquivo = kv::dialogs().saveFile(req);
    if (!arquivo.isEmpty())
        caminho->setText(arquivo);
}

void TF_RelatorioExportarXE::B_LocalizaClick()
{
    // Stops before any export and puts the cursor where the path has to be entered.
    if (caminho->text().isEmpty()) {
        kv::dialogs().information(
            QStringLiteral("Não foi informado o caminho para salvar o arquivo. Por favor, verifique!"));
        caminho->setFocus();
        return;
    }
    // The two formats draw on different sources: PDF uses the report layout in ppRelatorio, Excel
    // the records of Q_Registro. The PDF branch adds the extension itself, so "vendas" is saved as
    // vendas.pdf, while the Excel routine receives the path as entered. The compared texts must
    // match the entries added in the constructor.
    if (cxComboFormaExportar->currentText() == QLatin1String("PDF"))
        sales::exportar_pdf(ppRelatorio, caminho->text() + QStringLiteral(".pdf"));
    else if (cxComboFormaExportar->currentText() == QLatin1String("Excel"))
        sales::exportar_excel2(Q_Registro, caminho->text());
}
