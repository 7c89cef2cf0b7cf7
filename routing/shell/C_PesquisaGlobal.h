#pragma once
// The library's four generic search dialogs, created at start-up and freed at
// shut-down. No operation of the library opens them; they carry the common
// frame: caption "Pesquisa ", "&OK" / "&Cancela", a hidden "&Tabela" and a
// read-only result grid whose double click presses OK.
#include <QDialog>
#include "platform/core/Variant.h"

#include <QPointer>

class QComboBox;
class QLineEdit;
class QRadioButton;
class QAction;

namespace kv {
class GridView;
class PopupMenu;
class Query;
class SpeedButton;
class ToolBar;
class Panel;
} // namespace kv

enum pgStyle { pgSingle, pgWordSearch };

class PesquisaBase : public QDialog {
    Q_OBJECT
public:
    PesquisaBase(const QString &name, QWidget *parent = nullptr);

    kv::ToolBar *ToolBar1;
    kv::SpeedButton *B_OK;
    kv::SpeedButton *B_Cancela;
    kv::SpeedButton *B_Tabela;
    kv::GridView *DBGrid1;
    kv::Query *Query;

    void DBGrid3D1DblClick();

protected:
    // Shows every field of the query as a column (after each open).
    void mostraCampos(bool ocultaRowid);
};

// The word-search design: the caller's SELECT wrapped with the WHERE and
// ORDER BY places that the search and the sort rewrite; the search text is
// always a bound value.
class PesquisaPalavra : public PesquisaBase {
    Q_OBJECT
public:
    PesquisaPalavra(const QString &name, const QStringList &operadores, bool referencia, QWidget *parent = nullptr);

    kv::Panel *PanelPesquisa;
    QLineEdit *Word_Search;
    QComboBox *ComboBox1;
    QComboBox *ComboBox2;
    QRadioButton *RadioMaiuscula;
    QRadioButton *RadioMinuscula;
    QRadioButton *RadioIdentico;
    kv::SpeedButton *B_Busca; // B_Localiza or B_Pesquisa
    kv::PopupMenu *PopupMenu1;
    kv::PopupMenu *PopupMenu2;
    QAction *Pesquisar1;

    // Runs the search of the panel.
    void B_BuscaClick();
    // Sorts by the column (header click).
    void DBGrid1TitleClick(int column);
    void B_SairClick();
    void B_SairClick2();

protected:
    kv::Variant abre(const QString &sql, int resultField, int defaultField, int defaultOperator, pgStyle style,
                     const QString &orderField);
    void showEvent(QShowEvent *event) override;

private:
    void reabre();
    bool referencia_; // TF_PesquisaGlobal5's rules (ROWID hidden, one row presses OK)
};

class TF_PesquisaGlobal : public PesquisaBase {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal(QWidget *parent = nullptr) : PesquisaBase(QStringLiteral("F_PesquisaGlobal"), parent) {}
};

class TF_PesquisaGlobal2 : public PesquisaPalavra {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal2(QWidget *parent = nullptr);
    // Column resultField (from 1) of the chosen row, or Null.
    kv::Variant Open(const QString &sql, int resultField, int defaultField, int defaultOperator, pgStyle style);
};

class TF_PesquisaGlobal5 : public PesquisaPalavra {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5(QWidget *parent = nullptr);
    kv::Variant Open(const QString &sql, int resultField, int defaultField, int defaultOperator, pgStyle style,
                     const QString &orderField);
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
