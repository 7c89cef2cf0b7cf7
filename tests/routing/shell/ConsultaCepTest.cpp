// The address lookup against the fake address service: the CEP asked, the
// token and client text, what is recorded in the city and CEP tables, the
// search dialog, and the registration dialog's choice of address.
#include "platform/core/Settings.h"
#include "platform/ui/Controls.h"
#include "platform/ui/GridView.h"
#include "routing/shell/U_CEP.h"
#include "routing/shell/U_SEFAZ.h"
#include "standin/peers/FakeCepService.h"
#include "tests/routing/shell/SefazFixture.h"
#include "tests/support/ModalCloser.h"

#include <QCryptographicHash>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

using standin::peers::EnderecoCep;

namespace {

// Sends lookups through TF_CEP and TF_SEFAZ to a fake address service and checks the request, the
// returned data and the rows left in the city and CEP tables. The fixture points the settings at
// the fake's endpoint and registers this address, so that a lookup runs from the settings to the
// fake, which keeps the call, and back to the dialog's Dados and the database. The tests read the
// newest call with chamadas().back() and the rows with scalar() or contagem(). Answers must be
// registered with the fake before the lookup that needs them.
const EnderecoCep kPaulista{"3550308", "01310100", "AVENIDA PAULISTA", "SP", "SAO PAULO", "BELA VISTA"};

// cep_ is declared after fake_cep_, so it is destroyed first and the fake service outlives the
// dialog that calls it. Both are built before SetUp runs, so the lookup has to read its settings
// when called and not at construction.
class ConsultaCep : public SefazDb {
protected:
    void SetUp() override
    {
        SefazDb::SetUp();
        kv::Settings &s = kv::Settings::instance();
        s.set(QString::fromLatin1(kv::setting::CepUrl), QString::fromStdString(fake_cep_.endpoint()));
        // Prefix, suffix and service code are the outer pieces of the token expected in the first
        // test; changing one here changes that digest.
        s.set(QString::fromLatin1(kv::setting::CepTokenPrefix), QStringLiteral("P9"));
        s.set(QString::fromLatin1(kv::setting::CepTokenSuffix), QStringLiteral("Sufixo7"));
        s.set(QString::fromLatin1(kv::setting::CepServiceCode), QStringLiteral("R"));
        fake_cep_.cep("01310100", {kPaulista});
    }
    void TearDown() override
    {
        // The settings are one shared instance, so values left here would reach the next test.
        kv::Settings::instance().clear();
        SefazDb::TearDown();
    }

    // The argument is pasted right after FROM, so it may carry a WHERE clause behind the table
    // name.
    int contagem(const QString &sql) { return scalar(QStringLiteral("SELECT COUNT(*) FROM ") + sql).toInt(); }

    standin::peers::FakeCepService fake_cep_;
    TF_CEP cep_;
};

TEST_F(ConsultaCep, HyphenatedCepIsAskedAsDigitsAndRecordedWithItsCity)
{
    // Consulta answers 0 for success; further down, -1 stands for an unknown CEP and 9 for a
    // failure.
    ASSERT_EQ(cep_.Consulta(QStringLiteral("01310-100")), 0);
    const auto chamadas = fake_cep_.chamadas();
    ASSERT_EQ(chamadas.size(), 1u);
    EXPECT_EQ(chamadas[0].operacao, "ConsultaCep");
    // The inner quotes belong to the expected header value.
    EXPECT_EQ(chamadas[0].soapAction, "\"urn:U_VQT-IVQTCep#ConsultaCep\"");
    EXPECT_EQ(chamadas[0].argumentos.at("cep"), "01310100");
    // Token: MD5 of prefix + database name + company CNPJ digits + service code + suffix.
    const QByteArray esperado =
        QCryptographicHash::hash("P9KARVO00000000000300RSufixo7", QCryptographicHash::Md5).toHex().toUpper();
    // The hashed text splits into P9, KARVO, 00000000000300, R and Sufixo7. The hex digits are
    // compared in capitals, so a lower-case digest would not match.
    EXPECT_EQ(chamadas[0].argumentos.at("pHashAut"), esperado.toStdString());
    EXPECT_EQ(RetornaBancoCNPJ(), QStringLiteral("KARVO00000000000300"));
    // Just the start and the end are compared; the text between "U:" and " UC:" is left open.
    const QString info = QString::fromStdString(chamadas[0].argumentos.at("pInfo"));
    EXPECT_TRUE(info.startsWith(QLatin1String("SR:erpdb CL:ERPHOST DB:KARVO U:"))) << info.toStdString();
    EXPECT_TRUE(info.endsWith(QLatin1String(" UC:KARVO"))) << info.toStdString();

    // The service holds 01310100 without a hyphen; Dados and the CEP table hold it as 01310-100.
    EXPECT_EQ(cep_.Dados.CEP, QStringLiteral("01310-100"));
    EXPECT_EQ(cep_.Dados.Endereco, QStringLiteral("AVENIDA PAULISTA"));
    EXPECT_EQ(cep_.Dados.Municipio, QStringLiteral("SAO PAULO"));
    EXPECT_EQ(cep_.Dados.CodigoMunicipio, QStringLiteral("3550308"));
    // The number given to a new city is not known beforehand, so it is checked for being positive
    // and then used to build the expected rows.
    EXPECT_GT(cep_.Dados.IDCidade, 0);
    // The columns are joined with bars so that one comparison covers the whole row. %1 stands
    // twice because ID_CIDADE and CODIGO must receive the same number.
    EXPECT_EQ(scalar(QStringLiteral("SELECT ID_CIDADE || '|' || CODIGO || '|' || DESCRICAO || '|' || UF || '|' ||"
                                    "       CODIGO_MUNICIPIO_IBGE FROM KARVO_FIN.CIDADE WHERE DESCRICAO = 'SAO PAULO'"))
                  .toString(),
              QStringLiteral("%1|%1|SAO PAULO|SP|3550308").arg(qint64(cep_.Dados.IDCidade)));
    // CODIGO_CIDADE must be the number of the city just recorded, which ties the two tables
    // together.
    EXPECT_EQ(scalar(QStringLiteral("SELECT CEP || '|' || LOGRADOURO || '|' || CODIGO_CIDADE || '|' || BAIRRO"
                                    "  FROM KARVO_FIN.CEP"))
                  .toString(),
              QStringLiteral("01310-100|AVENIDA PAULISTA|%1|BELA VISTA").arg(qint64(cep_.Dados.IDCidade)));

    // Eight digits go as they are; a second lookup of a known CEP and city writes nothing.
    ASSERT_EQ(cep_.Consulta(QStringLiteral("01310100")), 0);
    EXPECT_EQ(fake_cep_.chamadas().back().argumentos.at("cep"), "01310100");
    EXPECT_EQ(contagem(QStringLiteral("KARVO_FIN.CEP")), 1);
    EXPECT_EQ(contagem(QStringLiteral("KARVO_FIN.CIDADE WHERE DESCRICAO = 'SAO PAULO'")), 1);
}

TEST_F(ConsultaCep, ExistingCityIsReusedByStateAndName)
{
    // The stored IBGE code 9999999 differs from the service's 3550308 on purpose: state and name
    // alone must be enough to find city 77.
    standin::erpdb::Builder(db_).insert(QStringLiteral("KARVO_FIN.CIDADE"), {{"ID_CIDADE", 77},
                                                                             {"CODIGO", 77},
                                                                             {"DESCRICAO", "SAO PAULO"},
                                                                             {"UF", "SP"},
                                                                             {"CODIGO_MUNICIPIO_IBGE", "9999999"}});
    ASSERT_EQ(cep_.Consulta(QStringLiteral("01310-100")), 0);
    EXPECT_EQ(cep_.Dados.IDCidade, 77);
    // Counted without a WHERE clause, so that a second city under whatever name would show.
    EXPECT_EQ(contagem(QStringLiteral("KARVO_FIN.CIDADE")), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT CODIGO_CIDADE FROM KARVO_FIN.CEP")).toInt(), 77);
}

TEST_F(ConsultaCep, NotFoundFailuresAndBadCityCodesWriteNothing)
{
    EXPECT_EQ(cep_.Consulta(QStringLiteral("99999-999")), -1);

    EnderecoCep ruim = kPaulista;
    // The letter makes the city code non-numeric. The new CEP and city name below keep this case
    // apart from the address registered in SetUp.
    ruim.cod_munic = "35A0308";
    ruim.cep = "02000000";
    ruim.nome_munic = "CIDADE NOVA";
    fake_cep_.cep("02000000", {ruim});
    EXPECT_EQ(cep_.Consulta(QStringLiteral("02000-000")), 9);
    // Dados already carries the CEP although the result is 9, so a caller must go by the result
    // and not by whether Dados is filled.
    EXPECT_EQ(cep_.Dados.CEP, QStringLiteral("02000-000"));

    fake_cep_.falha("Token inválido");
    EXPECT_EQ(cep_.Consulta(QStringLiteral("01310-100")), 9);
    // The failure text is emptied before the URL is blanked, so that each cause of a 9 is tried by
    // itself.
    fake_cep_.falha("");
    kv::Settings::instance().set(QString::fromLatin1(kv::setting::CepUrl), QString());
    EXPECT_EQ(cep_.Consulta(QStringLiteral("01310-100")), 9);

    // Counted once at the end: the test inserts no rows itself, so a row written by one of the
    // four lookups would show here.
    EXPECT_EQ(contagem(QStringLiteral("KARVO_FIN.CIDADE")), 0);
    EXPECT_EQ(contagem(QStringLiteral("KARVO_FIN.CEP")), 0);
}

TEST_F(ConsultaCep, SearchDialogListsTheServiceAnswerAndLooksTheChosenRowUp)
{
    fake_cep_.pesquisa({kPaulista, {"3509502", "13015000", "RUA SAO JOAO", "SP", "CAMPINAS", "VILA NOVA"}});
    cep_.edtEnd->setText(QStringLiteral("RUA"));
    cep_.edtUf->setText(QStringLiteral("SP"));
    // A limit of zero must reach the service as the text "0" and not be left out.
    cep_.spnLimite->setValue(0);
    cep_.B_LocalizaClick();
    const auto c = fake_cep_.chamadas().back();
    EXPECT_EQ(c.operacao, "ConsultaEndereco");
    EXPECT_EQ(c.argumentos.at("limit"), "0");
    EXPECT_EQ(c.argumentos.at("endereco"), "RUA");
    EXPECT_EQ(c.argumentos.at("uf"), "SP");
    // The assertion stops the test here if the rows are missing, since the steps below work on the
    // current row.
    ASSERT_EQ(cep_.CDS->recordCount(), 2);
    EXPECT_EQ(cep_.CDS->fieldByName(QStringLiteral("Cep"))->asString(), QStringLiteral("01310-100"));

    // Pesquisa blocks while its dialog is open, so the closer must exist before the call.
    ModalCloser closer;
    EXPECT_EQ(cep_.Pesquisa(), -2); // closed: cancelled
    // The hook presses OK while the dialog is open. The current row is still the first one found,
    // so 01310-100 is the CEP looked up next.
    closer.onModal = [this](QWidget *) { cep_.B_OK->click(); };
    EXPECT_EQ(cep_.Pesquisa(), 0);
    EXPECT_EQ(fake_cep_.chamadas().back().argumentos.at("cep"), "01310100");
}

TEST_F(ConsultaCep, RegistrationDialogOffersTheCepAddress)
{
    standin::peers::CadastroSefaz c;
    c.ie = "1";
    c.cnpj = "12345678000190";
    c.xNome = "ATACADO";
    // Street and district differ from those of the CEP service (AV PAULISTA against AVENIDA
    // PAULISTA, CENTRO against BELA VISTA), so the checks below can tell which address was taken.
    c.xLgr = "AV PAULISTA";
    c.nro = "1000";
    c.xBairro = "CENTRO";
    c.xMun = "SAO PAULO";
    c.cep = "01310100";
    fake_.registro("12345678000190", c);

    TF_SEFAZ f;
    f._Documento = QStringLiteral("12.345.678/0001-90");
    f.cmbUF->setCurrentText(QStringLiteral("SP"));
    f.cxButton1Click();
    EXPECT_EQ(f._Resultado, sefaz::kHabilitado);
    // The form is not shown in this test, so isVisible() would be false in any case; isVisibleTo()
    // tells whether the panel would appear with its form.
    EXPECT_TRUE(f.Panel1->isVisibleTo(&f));
    EXPECT_EQ(f.R_endereco2->text(), QStringLiteral("AVENIDA PAULISTA BELA VISTA SAO PAULO-SP"));
    f.R_endereco2->setChecked(true);
    f.b_confirmarClick();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(f.XMLCadastro.Endereco, QStringLiteral("AVENIDA PAULISTA"));
    EXPECT_EQ(f.XMLCadastro.Bairro, QStringLiteral("BELA VISTA"));
    // The CEP address has no house number, and the registration's 1000 must not be carried over to
    // it.
    EXPECT_TRUE(f.XMLCadastro.Numero.isEmpty());

    // A CEP the service does not know: 3, the second address disabled.
    c.cep = "99999999";
    c.cSit = "0";
    fake_.registro("98765432000110", c);
    TF_SEFAZ g;
    g._Documento = QStringLiteral("98.765.432/0001-10");
    g.cxButton1Click();
    EXPECT_EQ(g._Resultado, sefaz::kCepNaoEncontrado);
    EXPECT_FALSE(g.R_endereco2->isEnabled());
    EXPECT_EQ(g.LProgresso->text(), QStringLiteral("CEP não encontrado!"));

    // No registration: the question, and No closes the dialog.
    TF_SEFAZ h;
    h._Documento = QStringLiteral("55.555.555/0001-55");
    // The answer is queued first because the question is asked inside the click handler.
    dialogs_.answer(kv::DialogResult::No);
    h.cxButton1Click();
    EXPECT_EQ(h._Resultado, sefaz::kSemCadastro);
    ASSERT_FALSE(dialogs_.messages().empty());
    EXPECT_EQ(dialogs_.messages().back().text, QStringLiteral("Deseja efetuar nova consulta?"));
    EXPECT_EQ(h.result(), QDialog::Rejected);
    EXPECT_FALSE(h.Panel1->isVisibleTo(&h));
}

} // namespace
