#include "sales/shell/C_Print_FormXE.h"

#include "platform/core/Guard.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FormKeys.h"
#include "platform/ui/Progress.h"
#include "sales/shell/Biblioteca.h"
#include "sales/shell/ExportacaoRelatorio.h"
#include "sales/shell/U_PreviewXE.h"
#include "sales/shell/U_RelatorioExportarXE.h"

#include <QApplication>

#include <memory>

TF_Print_FormXE::TF_Print_FormXE(QWidget *parent) : TCF_Global_FormXE(parent)
{
    setWindowTitle(QStringLiteral("Relatorio"));
    formKeys()->setMemoKeepsEnter(true);
    B_Visualiza = ToolBar1->addButton(QStringLiteral("B_Visualiza"), QStringLiteral("&Visualiza"),
                                      QStringLiteral("Exibir o relatório em vídeo"));
    B_Imprime = ToolBar1->addButton(QStringLiteral("B_Imprime"), QStringLiteral("&Imprime"),
                                    QStringLiteral("Imprimir o relatório"));
    B_Exportar =
        ToolBar1->addButton(QStringLiteral("B_Exportar"), QStringLiteral("E&xportar"), QStringLiteral("Exportar"));
    B_Exportar->setVisible(false);
    B_Envia = ToolBar1->addButton(QStringLiteral("B_Envia"), QStringLiteral("&Envia"), QStringLiteral("Enviar E-mail"));
    B_Envia->setVisible(false);
    ToolButton1 = ToolBar1->addSeparator(QStringLiteral("ToolButton1"));
    B_Sair = ToolBar1->addButton(QStringLiteral("B_Sair"), QStringLiteral("&Sair"), QStringLiteral("Fechar a janela"));
    connect(B_Visualiza, &QAbstractButton::clicked, this, [this] { guarded(EventoVisualizaFilho); });
    connect(B_Imprime, &QAbstractButton::clicked, this, [this] { guarded(EventoImprimeFilho); });
    connect(B_Sair, &QAbstractButton::clicked, this, &TF_Print_FormXE::B_SairClick);
    FormCreate();
}

void TF_Print_FormXE::FormCreate()
{
    kv::processMessages();
    BotaoClicado = false;
}

void TF_Print_FormXE::guarded(const std::function<void()> &handler)
{
    // A pending field edit is completed first.
    if (QWidget *focused = QApplication::focusWidget(); focused && focused->window() == this)
        focused->clearFocus();
    if (BotaoClicado)
        return;
    BotaoClicado = true;
    kv::guard(
        [&] {
            if (handler)
                handler();
        },
        sales::showException);
    BotaoClicado = false;
}

void TF_Print_FormXE::B_SairClick()
{
    close();
}

void TF_Print_FormXE::ToolButton6Click()
{
    close();
}

void TF_Print_FormXE::Preview(QObject *, Relatorio *relatorio)
{
    const std::unique_ptr<TCF_PreviewXE> preview(new TCF_PreviewXE(this));
    CF_PreviewXE = preview.get();
    preview->Execute(relatorio);
}

void TF_Print_FormXE::exportar_excel(kv::Dataset *dataset, const QString &path, int colunas)
{
    sales::exportar_excel(dataset, path, colunas);
}

void TF_Print_FormXE::exportar_excel2(kv::Dataset *dataset, const QString &path)
{
    sales::exportar_excel2(dataset, path);
}

void TF_Print_FormXE::exportar_pdf(Relatorio *relatorio, const QString &path)
{
    sales::exportar_pdf(relatorio, path);
}

void TF_Print_FormXE::exportar_relatorio(kv::Dataset *dataset, Relatorio *relatorio, int colunas)
{
    const std::unique_ptr<TF_RelatorioExportarXE> dialogo(new TF_RelatorioExportarXE(this));
    F_RelatorioExportarXE = dialogo.get();
    dialogo->Q_Registro = dataset;
    dialogo->ppRelatorio = relatorio;
    dialogo->NumeroTotalColunas = colunas;
    dialogo->exec();
}

void TF_Print_FormXE::AbrePlanilha(const QString &arquivo)
{
    sales::AbrePlanilha(arquivo);
}

void TF_Print_FormXE::showEvent(QShowEvent *event)
{
    TCF_Global_FormXE::showEvent(event);
    if (OnShow)
        kv::guard(OnShow, sales::showException);
}
