#pragma once
// The library's four generic search dialogs, made when first used and freed at
// shut-down. No operation of the library opens them; they carry the common
// frame: caption "Pesquisa ", "&OK" / "&Cancela", a hidden "&Tabela" and a
// read-only result grid whose double click presses OK.
#include <QDialog>
#include "platform/core/Variant.h"
#include "platform/ui/FormGlobal.h"

#include <QPointer>

#include <optional>

class QComboBox;
class QLineEdit;
class QRadioButton;
class QAction;
class QCheckBox;
class QPushButton;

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

    virtual void DBGrid3D1DblClick();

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
    virtual void B_BuscaClick();
    // Sorts by the column (header click).
    void DBGrid1TitleClick(int column);
    void B_SairClick();
    void B_SairClick2();

protected:
    kv::Variant abre(const QString &sql, int resultField, int defaultField, int defaultOperator, pgStyle style,
                     const QString &orderField);
    void showEvent(QShowEvent *event) override;

    // Puts the search line (column, operator, bound text) in place of the old
    // one, between the WHERE and the ORDER BY comment lines.
    bool insereWhere();
    // After a search: one row presses OK (reference rules), more go to the first.
    void depoisDaBusca();
    virtual void reabre();

private:
    bool referencia_; // TF_PesquisaGlobal5's rules (ROWID hidden, one row presses OK)
};

// The caller writes its SELECT (filtering with the text parameter WordSearch)
// into Query, sets ResultField and WordSearch, then calls Open.
class TF_PesquisaGlobal : public PesquisaBase {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal(QWidget *parent = nullptr);

    QList<kv::Variant> Results;
    int ResultField = 1;
    bool WordSearch = false;
    QWidget *TableForm = nullptr;

    kv::Panel *PanelPesquisa;
    QLineEdit *Word_Search;
    QRadioButton *RadioButton1;
    QRadioButton *RadioButton2;
    QRadioButton *RadioButton3;
    kv::SpeedButton *B_Pesquisa;
    kv::PopupMenu *PopupMenu1;
    QAction *Pesquisar1;

    // Column ResultField of the chosen row (every column into Results), or Null.
    kv::Variant Open();
    // Column i (from 1) of the chosen row.
    kv::Variant GetResults(int i) const;
    void B_PesquisaClick();
    // Sorts by the column: ascending, descending on a second click.
    void OrdenaPorColuna(int column);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void defineParametro();
    void reabre();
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

// What the caller of TF_PesquisaGlobal5Report fills in.
struct TParametrosPesquisa {
    QString Sql;
    kv::Variant ResultField = kv::Variant(1);
    kv::Variant DefaultField = kv::Variant(2);
    kv::Variant DefaultOperator = kv::Variant(3);
    QString nomeCampoAtivo;
    pgStyle Style = pgWordSearch;
    bool utilizaMultiplasSelecao = false;
};

// The report search: single or multiple selection, optional active filter.
class TF_PesquisaGlobal5Report : public PesquisaPalavra {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5Report(QWidget *parent = nullptr);

    TParametrosPesquisa parametrosPesquisa;

    kv::Panel *pnlMultiplasSelecao;
    QPushButton *b_SelecionarTodos;
    QPushButton *b_DesmarcarTodos;
    QPushButton *b_InverterSelecao;
    kv::Panel *pnlAtivo;
    QCheckBox *chkAtivos;
    QCheckBox *chkInativos;

    // The chosen value or values; nullopt when cancelled.
    std::optional<QStringList> Open();
    void LimpaParametros();
    void MontaConsulta();
    void B_BuscaClick() override;
    // Sets ("1"), clears ("0") or flips SEL of every row.
    void marcaTodos(int modo); // 1 set, 0 clear, -1 flip

protected:
    void showEvent(QShowEvent *event) override;

private:
    void montaSql();
    void ligaColunas();
    void DBGrid3D1DblClick() override;
    void reabre() override;
};

extern QPointer<TF_PesquisaGlobal> F_PesquisaGlobal;
extern QPointer<TF_PesquisaGlobal2> F_PesquisaGlobal2;
extern QPointer<TF_PesquisaGlobal5> F_PesquisaGlobal5;
extern QPointer<TF_PesquisaGlobal5Report> F_PesquisaGlobal5Report;
