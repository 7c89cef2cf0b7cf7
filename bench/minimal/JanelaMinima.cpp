// The yardstick of the start-up benchmark: the least a Qt program does to show
// a main window. It links Qt Widgets only, shows an empty QMainWindow, writes
// "Shown: <name>" once what the showing queued has run (as the host does with
// --until-shown) and closes it.
#include <QApplication>
#include <QMainWindow>
#include <QTimer>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow janela;
    janela.setObjectName(QStringLiteral("JanelaMinima"));
    janela.resize(800, 600);
    janela.show();
    QTimer::singleShot(0, &janela, [&janela] {
        std::printf("Shown: %s\n", qPrintable(janela.objectName()));
        std::fflush(stdout);
        janela.close();
    });
    return app.exec();
}
