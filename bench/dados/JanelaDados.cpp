// The second yardstick of the start-up benchmark: the least a Qt program does
// to show data of the database in a window. It links Qt Widgets and Qt SQL
// only, opens the database file given (Qt's own SQLite driver), reads a few
// orders of the company given into a grid in a main window, shows it, writes
// "Shown: <name>" once what the showing queued has run (as the host does with
// --until-shown) and closes it.
#include <QApplication>
#include <QMainWindow>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QTableView>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: bench_janela_dados <database file> <company>\n");
        return 2;
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    db.setDatabaseName(QString::fromLocal8Bit(argv[1]));
    if (!db.open()) {
        std::fprintf(stderr, "%s\n", qPrintable(db.lastError().text()));
        return 1;
    }
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT NUMERO_PEDIDO, CODIGO_CLIENTE, SITUACAO, DATA_EMISSAO, DATA_ENTREGA"
                             "  FROM \"KARVO_VEN.PEDIDO\" WHERE CODIGO_EMPRESA = :EMPRESA ORDER BY NUMERO_PEDIDO"));
    q.bindValue(QStringLiteral(":EMPRESA"), QString::fromLocal8Bit(argv[2]).toInt());
    if (!q.exec()) {
        std::fprintf(stderr, "%s\n", qPrintable(q.lastError().text()));
        return 1;
    }
    QSqlQueryModel modelo;
    modelo.setQuery(std::move(q));
    QMainWindow janela;
    janela.setObjectName(QStringLiteral("JanelaDados"));
    auto *grade = new QTableView(&janela);
    grade->setModel(&modelo);
    grade->resizeColumnsToContents();
    janela.setCentralWidget(grade);
    janela.resize(800, 600);
    janela.show();
    QTimer::singleShot(0, &janela, [&janela, &modelo] {
        if (modelo.rowCount() == 0) {
            std::fprintf(stderr, "no rows\n");
            std::exit(1);
        }
        std::printf("Shown: %s\n", qPrintable(janela.objectName()));
        std::fflush(stdout);
        janela.close();
    });
    return app.exec();
}
