#pragma once
// The library's four generic search dialogs, created at start-up and freed at
// shut-down. No operation of the library opens them; they carry the common
// frame: caption "Pesquisa ", "&OK" / "&Cancela", a hidden "&Tabela" and a
// read-only result grid whose double click presses OK.
#include <QDialog>
#include <QPointer>

class QTableView;

namespace kv {
class Query;
class SpeedButton;
class ToolBar;
} // namespace kv

class PesquisaBase : public QDialog {
    Q_OBJECT
public:
    PesquisaBase(const QString &name, QWidget *parent = nullptr);

    kv::ToolBar *ToolBar1;
    kv::SpeedButton *B_OK;
    kv::SpeedButton *B_Cancela;
    kv::SpeedButton *B_Tabela;
    QTableView *DBGrid1;
    kv::Query *Query;

    void DBGrid3D1DblClick();
};

class TF_PesquisaGlobal : public PesquisaBase {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal(QWidget *parent = nullptr) : PesquisaBase(QStringLiteral("F_PesquisaGlobal"), parent) {}
};

class TF_PesquisaGlobal2 : public PesquisaBase {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal2(QWidget *parent = nullptr) : PesquisaBase(QStringLiteral("F_PesquisaGlobal2"), parent) {}
};

class TF_PesquisaGlobal5 : public PesquisaBase {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5(QWidget *parent = nullptr) : PesquisaBase(QStringLiteral("F_PesquisaGlobal5"), parent) {}
};

class TF_PesquisaGlobal5Report : public PesquisaBase {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5Report(QWidget *parent = nullptr)
        : PesquisaBase(QStringLiteral("F_PesquisaGlobal5Report"), parent)
    {
    }
};

extern QPointer<TF_PesquisaGlobal> F_PesquisaGlobal;
extern QPointer<TF_PesquisaGlobal2> F_PesquisaGlobal2;
extern QPointer<TF_PesquisaGlobal5> F_PesquisaGlobal5;
extern QPointer<TF_PesquisaGlobal5Report> F_PesquisaGlobal5Report;
