#pragma once
// "Consulta Cadastro": asks the company's electronic-document manager (Manager
// eDoc) whether a taxpayer's state registration is enabled at SEFAZ, keeping
// every usable answer for a day in KARVO.CACHE_CADASTRO.
//
// ConsultaCNPJ answers:
//    0  registration found and enabled (cSit 1)
//    1  registration found, not enabled
//   -1  SEFAZ answered without a registration (any other status)
//    9  not consulted: no NF-e parameters, no answer, an HTTP error, the
//       manager's own failure or an answer without a SEFAZ status
// The dialog adds 3 (the CEP of the registration was not found).
#include "platform/ui/Progress.h"

#include <QDialog>
#include <QPointer>
#include <QString>

#include <functional>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TF_CEP;

enum TTipoDocumentoConsulta { tdCNPJ, tdIE, tdCPF };

// The last answer, raw and broken into its fields.
struct TXMLCadastro {
    QString XML;
    QString SituacaoRetorno;  // cStat
    QString MotivoRetorno;    // xMotivo, or why there is no answer
    QString SituacaoCadastro; // cSit ("1": enabled)
    QString Nome;
    QString Fantasia;
    QString CNPJ;
    QString IE;
    QString Endereco;
    QString Numero;
    QString Bairro;
    QString Cidade;
    QString CEP;
    QString UF;
    QString RegimeApuracao;
    QString CNAE;
};

// The address the CEP lookup gives for a CEP.
struct EnderecoCEP {
    QString Endereco;
    QString Bairro;
    QString Municipio;
    QString UF;
};

namespace sefaz {
inline constexpr int kHabilitado = 0;
inline constexpr int kNaoHabilitado = 1;
inline constexpr int kSemCadastro = -1;
inline constexpr int kCepNaoEncontrado = 3;
inline constexpr int kNaoConsultado = 9;
// Read timeout of the manager's answer.
inline constexpr int kTempoLimiteLeituraMs = 12000;
} // namespace sefaz

class TF_SEFAZ : public QDialog {
    Q_OBJECT
public:
    explicit TF_SEFAZ(QWidget *parent = nullptr);
    ~TF_SEFAZ() override;

    QLabel *LTipoDocumento;
    QLineEdit *edDocumento;
    QLabel *LUF;
    QComboBox *cmbUF;
    QLabel *LProgresso;
    QPushButton *cxButton1;
    QFrame *Panel1;
    QLabel *L_nome;
    QRadioButton *R_endereco1;
    QRadioButton *R_endereco2;
    QLabel *L_cep;
    QPushButton *b_confirmar;

    double _CodigoEmpresa = 0;
    TTipoDocumentoConsulta _TipoDocumento = tdCNPJ;
    QString _Documento;
    int _Resultado = -1;
    int v_Height = 0;
    TXMLCadastro XMLCadastro;

    // The form's own address lookup, created and freed with it.
    TF_CEP *_F_CEP;
    // The CEP lookup of the dialog's second address: its result (0 found, -1
    // not found, 9 failure) and the address; by default _F_CEP's.
    std::function<int(const QString &cep, EnderecoCEP &endereco)> consultaCEP;

    // How long the manager's answer may take (tests shorten it).
    int tempoLimiteLeituraMs = sefaz::kTempoLimiteLeituraMs;

    // Queries the registration of CNPJ in state UF (codes above). Never throws.
    int ConsultaCNPJ(double CodigoEmpresa, const QString &CNPJ, const QString &UF);
    // Shows the dialog modally for the CNPJ; the last dialog result.
    int ConsultaNovoCNPJ(double CodigoEmpresa, const QString &CNPJ);
    void Inicializa(double CodigoEmpresa);
    QString NomeDocumento() const;

    // The manager call with its cache. True when the manager answered with a
    // SEFAZ status (cStat); otherwise MotivoRetorno says why not.
    bool ConsultaCadastroEDoc(const QString &CNPJ, const QString &UF, TXMLCadastro &Cadastro);

    // Text between the first <sTag> and the first </sTag>; empty when either is missing.
    static QString GetValueTag(const QString &sTag, const QString &sXML);
    static bool FindString(const QString &sSubString, const QString &sString);
    // The registration blocks of an answer, in order: from each "<infCad>" to
    // the end of the first "</infCad>" after it, read in one pass.
    static QStringList BlocosCadastro(const QString &sXML);
    // The answer says something of the registration: a SEFAZ status and, for
    // a registration found (111, 112), its blocks with their situation (cSit).
    // Only such an answer gives a verdict and is cached.
    static bool RespostaComVeredito(const QString &sXML);
    // Named and numeric character references decoded.
    static QString DecodificaEntidades(const QString &texto);
    // The manager's address: "http://" + host + ":" + port unless the trimmed
    // host starts with "http".
    static QString EnderecoBase(const QString &host, const QString &porta);
    // The registration query's address, every value percent-encoded.
    static QString EnderecoConsulta(const QString &base, const QString &grupo, const QString &cnpjEmpresa,
                                    const QString &cnpj, const QString &uf);

    void cxButton1Click();
    void b_confirmarClick();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void progresso(const QString &texto);
    // Fields of one registration block; the address ones only when it has an
    // address (true then), except for a single registration, read whole.
    bool leBloco(const QString &bloco, TXMLCadastro &cadastro, bool cepComHifen);
    void mostraEndereco();
    QString inscricaoCliente(const QString &cnpj);
    kv::ProgressPace pace_;
    EnderecoCEP enderecoCep_; // the CEP's address offered by the dialog
};

extern QPointer<TF_SEFAZ> F_SEFAZ;
