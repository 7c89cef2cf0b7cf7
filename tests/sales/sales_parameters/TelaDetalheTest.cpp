// The sales-parameter editor on the operators' screens: the window fits the
// screen's free area and every control of every tab (and sub-tab) can be
// scrolled into it; the small forms it opens have room around and between
// their controls; the search dialog's menu names the Enter key as the users do.
#include "AbasFixture.h"

#include "sales/sales_parameters/SubDialogosParametrosVenda.h"
#include "sales/shell/C_PesquisaGlobalXE.h"
#include "standin/host/PercursoTela.h"

#include <QApplication>
#include <QFormLayout>
#include <QLabel>
#include <QLayoutItem>
#include <QScrollArea>
#include <QScrollBar>

#include <memory>

namespace {

class TelaDetalheTest : public AbasFixture {};

TEST_F(TelaDetalheTest, TheEditorFitsTheScreenAndEveryTabScrollsEachControlIntoTheWindow)
{
    const QRect telas[] = {QRect(0, 0, 1366, 768), QRect(0, 0, 1024, 600)};
    int vistas = 0;
    altera([&](TF_ParametrosVendaDetalhe &f) {
        for (const QRect &tela : telas) {
            SCOPED_TRACE(QStringLiteral("%1x%2").arg(tela.width()).arg(tela.height()).toStdString());
            ++vistas;
            f.ajustaATela(tela);
            QApplication::processEvents();
            EXPECT_TRUE(standin::host::janelaDentro(&f, tela)) << f.width() << "x" << f.height();
            // As tall as asked unless the screen (less the window's frame) is shorter; at least as wide.
            const QSize moldura = f.frameGeometry().size() - f.size();
            EXPECT_EQ(f.height(),
                      std::min(TF_ParametrosVendaDetalhe::kTamanho.height(), tela.height() - moldura.height()));
            EXPECT_GE(f.width(), std::min(TF_ParametrosVendaDetalhe::kTamanho.width(), tela.width() - moldura.width()));
            // With room on the screen no tab scrolls sideways.
            if (tela.width() >= 1366)
                for (int i = 0; i < f.PageControl1->count(); ++i)
                    if (QScrollArea *area = f.engine->scrollArea(f.PageControl1->widget(i))) {
                        f.PageControl1->setCurrentIndex(i);
                        QApplication::processEvents();
                        EXPECT_FALSE(area->horizontalScrollBar()->isVisible())
                            << f.PageControl1->tabText(i).toStdString();
                    }
            const standin::host::Percurso percurso = standin::host::percorreAbas(f.PageControl1);
            // The twelve tabs and the pages of the page controls on them.
            EXPECT_GT(percurso.paginas.size(), 12u);
            for (const standin::host::PaginaPercorrida &p : percurso.paginas) {
                EXPECT_GT(p.controles, 0) << p.caminho.toStdString();
                EXPECT_TRUE(p.ultimoDentro) << p.caminho.toStdString() << ": " << p.ultimo.toStdString();
            }
            EXPECT_TRUE(percurso.fora.isEmpty()) << percurso.fora.join(QLatin1Char('\n')).toStdString();
            // Walking the tabs did not make the window grow.
            EXPECT_TRUE(standin::host::janelaDentro(&f, tela)) << f.width() << "x" << f.height();
            // Each top page scrolls inside its own area.
            for (int i = 0; i < f.PageControl1->count(); ++i)
                EXPECT_NE(f.engine->scrollArea(f.PageControl1->widget(i)), nullptr) << i;
        }
    });
    EXPECT_EQ(vistas, 2);
}

// Opened on the administrators' screen, the window stays where and as large as it
// opened: showing each tab for the first time, "&Grava" and "Sair" (both build
// every tab first) move and resize nothing; fitting it again gives the same.
TEST_F(TelaDetalheTest, TheWindowKeepsOneGeometryThroughEveryTabASaveAndAClose)
{
    const QRect tela(0, 0, 1366, 768);
    for (const char *fim : {"B_Grava", "B_Sair"}) {
        SCOPED_TRACE(fim);
        QList<QRect> vistas;
        altera([&](TF_ParametrosVendaDetalhe &f) {
            f.ajustaATela(tela);
            QApplication::processEvents();
            vistas << f.geometry();
            if (QLatin1String(fim) == QLatin1String("B_Grava")) {
                for (int i = 0; i < f.PageControl1->count(); ++i) {
                    f.PageControl1->setCurrentIndex(i);
                    QApplication::processEvents();
                    vistas << f.geometry();
                }
                f.ajustaATela(tela);
                f.ajustaATela(tela);
                QApplication::processEvents();
                vistas << f.geometry();
            }
            clica(f, fim);
            QApplication::processEvents();
            vistas << f.geometry();
        });
        ASSERT_GT(vistas.size(), 1);
        for (const QRect &g : vistas)
            EXPECT_EQ(g, vistas.front()) << g.width() << "x" << g.height() << " at " << g.x() << "," << g.y();
        EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join(S(" | ")).toStdString();
    }
}

// The boxes that only show a value (a job's number and runs, the folders chosen
// with their button) are read only and look it: grey behind the text, not the
// white of a box the user types into.
TEST_F(TelaDetalheTest, BoxesThatOnlyShowAValueLookReadOnly)
{
    altera([&](TF_ParametrosVendaDetalhe &f) {
        auto *editavel = f.engine->find<kv::DbEdit>(S("DBEdit4"));
        ASSERT_NE(editavel, nullptr);
        const QColor branco = editavel->palette().color(QPalette::Base);
        for (const char *nome :
             {"lblJobPontualidade", "lblUltimaPontualidade", "lblProximaPontualidade", "lblJobInadimplencia",
              "lblUltimaInadimplencia", "lblProximaInadimplencia", "lblJobInatividade", "lblJobMAC", "lblProximaMEC",
              "edtCaminhoArquivoImportacao", "edtCaminhoArquivoExportacao", "edtCaminhoExportacao"}) {
            SCOPED_TRACE(nome);
            auto *e = f.engine->find<kv::DbEdit>(S(nome));
            ASSERT_NE(e, nullptr);
            EXPECT_TRUE(e->isReadOnly());
            for (auto grupo : {QPalette::Active, QPalette::Inactive})
                EXPECT_NE(e->palette().color(grupo, QPalette::Base), branco);
        }
        f.row().cancel();
    });
}

// Moves the window off the free area: fitting puts it back inside.
TEST_F(TelaDetalheTest, AWindowLyingOffTheScreenIsMovedBackOntoIt)
{
    altera([&](TF_ParametrosVendaDetalhe &f) {
        const QRect tela(0, 0, 1366, 768);
        f.move(900, 500);
        f.ajustaATela(tela);
        EXPECT_TRUE(standin::host::janelaDentro(&f, tela)) << f.x() << "," << f.y();
        const QRect deslocada(200, 100, 1366, 768);
        f.move(0, 0);
        f.ajustaATela(deslocada);
        EXPECT_TRUE(standin::host::janelaDentro(&f, deslocada)) << f.x() << "," << f.y();
    });
}

TEST_F(TelaDetalheTest, EverySubDialogHasMarginsRoomBetweenCaptionAndFieldAndAUsableWidth)
{
    QStringList nomes;
    for (const auto &[nome, fabrica] : TF_ParametrosVendaDetalhe::subDialogFactories())
        nomes << nome;
    for (const auto &[nome, fabrica] : TF_ParametrosVendaDetalhe::oneUseDialogFactories())
        nomes << nome;
    ASSERT_EQ(nomes.size(), 11);
    altera([&](TF_ParametrosVendaDetalhe &f) {
        for (const QString &nome : nomes) {
            SCOPED_TRACE(nome.toStdString());
            std::unique_ptr<QDialog> umaVez;
            QDialog *d = f.subDialog(nome);
            if (!d) {
                umaVez.reset(f.novoSubDialog(nome));
                d = umaVez.get();
            }
            ASSERT_NE(d, nullptr);
            d->ensurePolished();
            // The size it opens with: its own, or what its controls want.
            if (!d->testAttribute(Qt::WA_Resized))
                d->resize(d->sizeHint());
            d->layout()->activate();
            EXPECT_GE(d->width(), sales::subdialogos::kLarguraMinima);
            EXPECT_GE(d->width(), d->minimumSizeHint().width());
            EXPECT_GE(d->height(), d->minimumSizeHint().height());
            for (QFormLayout *form : d->findChildren<QFormLayout *>()) {
                for (int r = 0; r < form->rowCount(); ++r) {
                    QLayoutItem *rotulo = form->itemAt(r, QFormLayout::LabelRole);
                    QLayoutItem *campo = form->itemAt(r, QFormLayout::FieldRole);
                    if (!rotulo || !campo || !rotulo->widget())
                        continue;
                    const QString texto = static_cast<QLabel *>(rotulo->widget())->text();
                    // "Período" no longer touches its date.
                    EXPECT_GE(campo->geometry().left() - rotulo->geometry().right(), 5) << texto.toStdString();
                    // Room between the window's edge and the captions.
                    EXPECT_GE(rotulo->widget()->mapTo(d, QPoint(0, 0)).x(), 6) << texto.toStdString();
                }
            }
        }
    });
}

TEST_F(TelaDetalheTest, TheSearchMenuNamesTheEnterKeyAndStillAnswersToReturn)
{
    TF_PesquisaGlobalXE pesquisa;
    for (QAction *a : {pesquisa.OK1, pesquisa.Localizar1}) {
        SCOPED_TRACE(a->objectName().toStdString());
        EXPECT_EQ(a->shortcut().toString(QKeySequence::NativeText), S("Enter"));
        EXPECT_TRUE(a->shortcuts().contains(QKeySequence(Qt::Key_Return)));
    }
    EXPECT_EQ(pesquisa.Cancela1->shortcut(), QKeySequence(Qt::Key_Escape));
}

} // namespace
