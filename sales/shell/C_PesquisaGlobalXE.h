#pragma once
// The generic search dialog: shows the rows of a caller's SELECT, narrows them
// by a text on a chosen column and operator, sorts by a clicked title, and
// returns one column of the chosen row (Null when cancelled).
#include "platform/core/Variant.h"
#include "platform/ui/FormGlobal.h"

#include <QDialog>
#include <QStringList>

#include <functional>

class QComboBox;
class QLineEdit;
class QMenu;
class QAction;
class QRadioButton;

namespace kv {
class Query;
class Dataset;
class Field;
class SpeedButton;
class Panel;
class ToolBar;
class DbGrid;
} // namespace kv

enum pgStyle { pgSingle, pgWordSearch };

class TF_PesquisaGlobalXE : public QDialog {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobalXE(QWidget *parent = nullptr);
    ~TF_PesquisaGlobalXE() override;

    // Column ResultField (from 1) of the row chosen with OK, or Null.
    // DefaultField (from 1) is the column offered for the search and
    // DefaultOperator (from 1) the operator.
    kv::Variant Open(const QString &SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style,
                     const QString &OrderField = QString());

    // The comparison of one search; the value is bound, never written into the SQL.
    QString Predicado(const QString &operador, const QString &valor);

    // Data chain: the query holds the SQL and its rows.
    kv::Query *query = nullptr;
    kv::Dataset *cdsMain = nullptr;
    kv::DbGrid *DBGrid1 = nullptr;
    kv::Panel *Panel1 = nullptr;
    QLineEdit *Word_Search = nullptr;
    QComboBox *ComboBox1 = nullptr;
    QComboBox *ComboBox2 = nullptr;
    QRadioButton *RadioMaiuscula = nullptr;
    QRadioButton *RadioMinuscula = nullptr;
    QRadioButton *RadioIdentico = nullptr;
    kv::ToolBar *ToolBar2 = nullptr;
    kv::SpeedButton *B_OK = nullptr;
    kv::SpeedButton *B_Cancela = nullptr;
    kv::SpeedButton *B_Localiza = nullptr;
    kv::SpeedButton *B_Tabela = nullptr;
    QMenu *PopupMenu1 = nullptr;
    QAction *Pesquisar1 = nullptr;
    QAction *OK1 = nullptr;
    QAction *Cancela1 = nullptr;
    QMenu *PopupMenu2 = nullptr;
    QAction *Localizar1 = nullptr;
    // 1 while the search panel is in use.
    int tag = 0;

    void B_OKClick();
    void B_CancelaClick();
    void B_LocalizaClick();
    void DBGrid1DblClick();
    void DBGrid1TitleClick(kv::Field *column);
    void OK1Click();
    void Cancela1Click();
    void Pesquisar1Click();
    void Localizar1Click();
    void Word_SearchChange();
    void FormShow();
    void cdsMainAfterOpen();

    // Name of the parameter that carries the search value.
    static constexpr const char *SearchParam = "VALOR_PESQUISA";

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void reopen();
    // Runs a user action; a failure is shown and the dialog stays open.
    void guarded(const std::function<void()> &action);
    QString searchValue_;
};

// Same form and behaviour; no operation opens it.
class TF_PesquisaGlobal7 : public TF_PesquisaGlobalXE {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal7(QWidget *parent = nullptr);
};

// Made on first use while the library is started; LibExit frees them.
extern QPointer<TF_PesquisaGlobalXE> F_PesquisaGlobalXE;
extern QPointer<TF_PesquisaGlobal7> F_PesquisaGlobal7;

namespace sales {
// Index of the last line holding the text, -1 when none.
int lastLineContaining(const QStringList &lines, const QString &text);
} // namespace sales
