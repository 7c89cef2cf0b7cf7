#pragma once
// "Pesquisa CEP": looks postal codes (CEP) up at the maker's address service
// and records each address found in KARVO_FIN.CIDADE and KARVO_FIN.CEP; also
// a search dialog by state, city, district and street.
//
// Consulta answers 0 (found, Dados filled), -1 (not found) or 9 (any failure);
// Pesquisa answers Consulta's result for the chosen row, or -2 when cancelled.
#include <QDialog>
#include <QPointer>
#include <QString>

class QLineEdit;
class QSpinBox;

namespace kv {
class Dataset;
class GridView;
class PopupMenu;
class SpeedButton;
class ToolBar;
} // namespace kv

struct TDadosCEP {
    double IDCidade = 0;
    QString CodigoMunicipio;
    QString CEP;
    QString Endereco;
    QString UF;
    QString Municipio;
    QString Bairro;
};

// MD5 of the service's token prefix + texto + token suffix (deployment
// settings), as 32 upper-case hexadecimal digits.
QString GeraHashAutenticacao(const QString &texto);
// Upper-cased database name and the digits of the current company's CNPJ
// (each cut to 100 characters); empty when the company has no row.
QString RetornaBancoCNPJ();
// "SR:<server> CL:<client> DB:<database> U:<os user> UC:<session user>".
QString RetornaInfoCliente();

class TF_CEP : public QDialog {
    Q_OBJECT
public:
    explicit TF_CEP(QWidget *parent = nullptr);
    ~TF_CEP() override;

    kv::ToolBar *ToolBar1;
    kv::SpeedButton *B_OK;
    kv::SpeedButton *B_Cancela;
    kv::SpeedButton *B_Localiza;
    QLineEdit *edtMunic;
    QLineEdit *edtUf;
    QLineEdit *edtEnd;
    QLineEdit *edtBairro;
    QSpinBox *spnLimite;
    kv::GridView *cxGrid1;
    kv::Dataset *CDS;
    kv::PopupMenu *PopupMenu1;

    TDadosCEP Dados;

    int Consulta(const QString &pCEP);
    int Pesquisa();
    void Inicializa();
    // Finds or creates the city of Dados and records its CEP (one atomic step).
    void SincronizaTabelas();

    void B_LocalizaClick();
    void B_OKClick();
    void B_CancelaClick();
    void cxGrid1DBTableView1DblClick();
    void Pesquisar1Click();
    void OK1Click();
    void Cancela1Click();
};

extern QPointer<TF_CEP> F_CEP;
