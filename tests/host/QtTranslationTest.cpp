// Qt's own dialogs speak Portuguese once a plug-in has started up.
#include "standin/host/Host.h"
#include "tests/support/ModalCloser.h"

#include <QFile>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>

#include <gtest/gtest.h>

TEST(QtTranslation, APluginsStartUpPutsQtsStandardButtonsInPortuguese)
{
    if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_pt_BR.qm")))
        GTEST_SKIP() << "Qt's translations are not installed (scripts/install-deps.sh installs them)";
    standin::Plugin plugin;
    QString error;
    ASSERT_TRUE(plugin.load(standin::pluginPath(QStringLiteral("ModRoteirizacao")), &error)) << error.toStdString();
    {
        // The first export starts the library up; this one fails on its own.
        ModalCloser closer;
        const QByteArray unknown = "NoSuchConnection";
        plugin.function<standin::DBSyncFn>("DBSync")(0, reinterpret_cast<std::intptr_t>(unknown.constData()), 0);
    }
    plugin.function<standin::LibExitFn>("LibExit")();
    plugin.unload();

    // The translation outlives the library that installed it.
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Save | QMessageBox::Cancel);
    EXPECT_EQ(box.button(QMessageBox::Yes)->text(), QStringLiteral("&Sim"));
    EXPECT_EQ(box.button(QMessageBox::No)->text(), QStringLiteral("&Não"));
    EXPECT_EQ(box.button(QMessageBox::Save)->text(), QStringLiteral("Salvar"));
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), QStringLiteral("Cancelar"));
}
