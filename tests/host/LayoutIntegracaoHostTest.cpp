// The route-planning layout chosen in the sales plug-in's editor is the one
// the routing plug-in's route form applies: both plug-ins loaded as the host
// loads them, driven only through the widgets they show.
#include "platform/core/Text.h"
#include "standin/erpdb/demo/DemoData.h"
#include "standin/host/Host.h"
#include "tests/support/ErpDbFile.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QMessageBox>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>
#include <QTabWidget>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using kv::S;

// A copy of a plug-in's text that outlives the plug-in (a literal of its
// own would be unloaded with it).
QString copia(const QString &t)
{
    // This constructor allocates and copies the characters; a plain QString copy would only share
    // the source's buffer.
    return QString(t.constData(), t.size());
}

// Hidden windows are passed over, so a form that exists but was not shown counts as absent.
// Callers must handle null.
QWidget *topo(const QString &name)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible())
            return w;
    return nullptr;
}

// Chooses the entry of that text as a user does (the list's activation).
bool escolhe(QWidget *form, const char *combo, const QString &texto)
{
    auto *c = form->findChild<QComboBox *>(S(combo));
    if (!c)
        return false;
    // findText matches the whole text and its case by default, so "RAVEX 1.0" and "Ravex 1.0" are
    // different entries.
    const int i = c->findText(texto);
    if (i < 0)
        return false;
    c->setCurrentIndex(i);
    // setCurrentIndex does not emit activated, which Qt keeps for a user's choice, so it is
    // invoked by name for the slots that listen to it.
    return QMetaObject::invokeMethod(c, "activated", Q_ARG(int, i));
}

// Gives each test a fresh demo database and an open host session. gravaNoEditor() changes the
// company's row through the sales plug-in, coluna() reads it back over the fixture's own
// connection, and tituloDaRota() shows what the routing plug-in makes of it.
class LayoutIntegracaoHost : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        standin::host::prepareSettings(dir.path());
        session.databaseFile = erpDbFile(dir.filePath(S("erp.db")));
        session.company = standin::erpdb::demo::kEmpresaRoteirizador;
        db = standin::host::openSession(S("LayoutHost_%1").arg(quintptr(this)), session);
        standin::erpdb::demo::build(db, QDate::currentDate(), dir.path());
    }
    void TearDown() override
    {
        // The name is taken first, because the handle must be emptied before the connection can be
        // removed and would no longer know it.
        const QString name = db.connectionName();
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
    }

    QString coluna(const char *column)
    {
        QSqlQuery q(db);
        q.prepare(S("SELECT %1 FROM KARVO_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :E").arg(S(column)));
        q.bindValue(S(":E"), session.company);
        return q.exec() && q.next() ? q.value(0).toString() : S("<none>");
    }

    // The sales plug-in: the company's row altered in the editor and saved.
    void gravaNoEditor(const QString &layout, const QString &monitoramento)
    {
        standin::Plugin plugin;
        QString error;
        ASSERT_TRUE(plugin.load(standin::pluginPath(S("ModParamVendas")), &error)) << error.toStdString();
        bool editou = false;
        QStringList falhas;
        QTimer modal;
        modal.setInterval(10);
        // The editor and its message boxes are modal and run their own event loops. This timer
        // keeps firing inside those loops and plays the user, which is why it starts before the
        // button is pressed.
        QObject::connect(&modal, &QTimer::timeout, [&] {
            QWidget *w = QApplication::activeModalWidget();
            if (!w)
                return;
            if (auto *box = qobject_cast<QMessageBox *>(w)) {
                // An editor that did not save is closed without saving.
                if (box->text().startsWith(S("Dados alterados")) && box->button(QMessageBox::No)) {
                    box->button(QMessageBox::No)->click();
                    return;
                }
                // Any other box is noted as a failure and dismissed, so the run ends with its text
                // reported instead of waiting for an answer.
                falhas << copia(box->text());
                box->reject();
                return;
            }
            // The timer ticks on while the editor is open; editou lets only the first tick fill it
            // in.
            if (w->objectName() != S("F_ParametrosVendaDetalhe") || editou)
                return;
            editou = true;
            // Deferred so that this handler returns first and the timer can fire again for a box
            // raised while saving. With w as context, the call is dropped if the editor is
            // destroyed before it runs.
            QTimer::singleShot(0, w, [&, w] {
                // The user goes to "Integração" (its controls are built when it is first shown).
                if (auto *abas = w->findChild<QTabWidget *>(S("PageControl1")))
                    abas->setCurrentWidget(w->findChild<QWidget *>(S("tabRoteirizacao")));
                if (!escolhe(w, "cbxLayoutIntegracao", layout))
                    falhas << S("layout ") + layout;
                if (!escolhe(w, "cbxLayoutIntegracaoMonitoramento", monitoramento))
                    falhas << S("monitoramento ") + monitoramento;
                w->findChild<QAbstractButton *>(S("B_Grava"))->click();
                // The editor is expected to close on saving. If it is still visible, closing it
                // may raise the "Dados alterados" question, which the timer answers with No.
                if (w->isVisible()) {
                    falhas << S("o editor não gravou");
                    w->close();
                }
            });
        });
        modal.start();
        standin::host::runSales(plugin, session, 0, [&] {
            QApplication::processEvents();
            QWidget *form = topo(S("F_ParametrosVenda"));
            // A failed assertion leaves only this lambda. The run then goes on, and the check of
            // editou after it fails as well.
            ASSERT_NE(form, nullptr);
            auto *lista = form->findChild<QTableView *>(S("cxGridParametrosDBTV"));
            ASSERT_NE(lista, nullptr);
            const QAbstractItemModel *m = lista->model();
            // The column is found by its caption, so the test does not depend on the grid's column
            // order.
            int colEmpresa = -1;
            for (int c = 0; c < m->columnCount(); ++c)
                if (m->headerData(c, Qt::Horizontal).toString() == S("Empresa"))
                    colEmpresa = c;
            ASSERT_GE(colEmpresa, 0);
            for (int r = 0; r < m->rowCount(); ++r)
                if (m->index(r, colEmpresa).data().toString().trimmed() == QString::number(session.company))
                    lista->setCurrentIndex(m->index(r, 0));
            form->findChild<QAbstractButton *>(S("btnAltera"))->click();
        });
        modal.stop();
        plugin.unload();
        EXPECT_TRUE(editou);
        EXPECT_TRUE(falhas.isEmpty()) << falhas.join(S("\n")).toStdString();
    }

    // The routing plug-in's route form on the session's company: its caption.
    QString tituloDaRota()
    {
        standin::Plugin plugin;
        QString error;
        // EXPECT instead of ASSERT, since a fatal assertion cannot be used in a function that
        // returns a value. If the form never appears, the title stays empty and the caller's
        // comparison fails.
        EXPECT_TRUE(plugin.load(standin::pluginPath(S("ModRoteirizacao")), &error)) << error.toStdString();
        QString titulo;
        standin::host::runRouting(plugin, db, session, 0, [&] {
            QApplication::processEvents();
            if (QWidget *form = topo(S("F_IntegracaoPedidosRoteirizacao")))
                titulo = copia(form->windowTitle());
        });
        plugin.unload();
        return titulo;
    }

    QTemporaryDir dir;
    standin::host::Session session;
    QSqlDatabase db;
};

TEST_F(LayoutIntegracaoHost, TheLayoutSavedInTheEditorIsTheOneTheRouteFormApplies)
{
    struct Caso {
        const char *layout;
        const char *codigo;
        const char *monitoramento;
        const char *provedor;
        const char *titulo;
    };
    // The cases share one database, each starting from the row the last one saved. Neighbours
    // differ in every stored value (codes 3, 5, 4, 2, 1 and providers P, T, X, R, P), so a save
    // that changed nothing would be noticed.
    const Caso casos[] = {
        {"Pathfind", "3", "PATHFIND", "P", "Integração Pedidos Pathfind"},
        {"Roadnet", "5", "TRAFEGUS", "T", "Integração Pedidos Roadnet"},
        {"Ravex 2.0", "4", "Ravex 2.0", "X", "Integração Pedidos Ravex 2.0"},
        {"Roteirizador Visilog", "2", "RAVEX 1.0", "R", "Integração Pedidos - Visilog"},
        {"Roteirizador", "1", "PATHFIND", "P", "Integração Pedidos Roteirizador"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.layout);
        gravaNoEditor(S(c.layout), S(c.monitoramento));
        EXPECT_EQ(coluna("LAYOUT_EXPORTACAO_DADOS"), S(c.codigo));
        EXPECT_EQ(coluna("LAYOUT_INTEGRACAO"), S(c.provedor));
        EXPECT_EQ(tituloDaRota(), S(c.titulo));
    }
}

} // namespace
