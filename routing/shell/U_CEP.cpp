/*
 * Searches and validates Brazilian postal codes through a remote service and copies what it finds
 * into the local city and CEP tables. Two paths share the service: B_LocalizaClick fills the
 * in-memory dataset CDS from the typed filters, and Consulta fetches one CEP into Dados and then
 * calls SincronizaTabelas to store it. Pesquisa joins them: it runs the dialog and, once accepted,
 * passes the CEP of the current CDS row to Consulta. The requests carry a token and a client
 * description, both built from the open database session, so the library's connection must be up
 * before a search.
 */
#include "routing/shell/U_CEP.h"

#include "platform/core/Error.h"
#include "platform/core/Settings.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/GridView.h"
#include "routing/shell/Aplicacao.h"
#include "routing/shell/Rotinas.h"
#include "routing/shell/RotinasTexto.h"
#include "routing/shell/WS_CEP.h"

#include <QCryptographicHash>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

#include <limits>

QPointer<TF_CEP> F_CEP;

namespace {

using routing::kDataBase;

// The token of every request.
QString token()
{
    // The hashed text is database name, CNPJ digits and service code, in that order, and
    // GeraHashAutenticacao puts the prefix and suffix around it. With database ORCL and digits 123
    // it starts with ORCL123. It is rebuilt for each request, so a changed company or setting
    // takes effect at the next call.
    return GeraHashAutenticacao(RetornaBancoCNPJ()
                                + kv::Settings::instance().value(QString::fromLatin1(kv::setting::CepServiceCode)));
}

QLineEdit *maiusculas(QLineEdit *edit)
{
    // textEdited fires for the user's typing but not for setText, so the handler does not call
    // itself. setText moves the cursor to the end, so the position is restored: typing "a" between
    // S and O gives "SaO" with the cursor at 2, and "SAO" keeps it at 2 instead of 3.
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString &texto) {
        const QString maiusculo = texto.toUpper();
        if (maiusculo != texto) {
            const int pos = edit->cursorPosition();
            edit->setText(maiusculo);
            edit->setCursorPosition(pos);
        }
    });
    return edit;
}

} // namespace

QString GeraHashAutenticacao(const QString &texto)
{
    const kv::Settings &s = kv::Settings::instance();
    const QString dados = s.secret(QString::fromLatin1(kv::setting::CepTokenPrefix)) + texto
                          + s.secret(QString::fromLatin1(kv::setting::CepTokenSuffix));
    // The digest is taken over UTF-8 bytes, so accented letters in texto must reach this point
    // unchanged for the token to match.
    return QString::fromLatin1(QCryptographicHash::hash(dados.toUtf8(), QCryptographicHash::Md5).toHex().toUpper());
}

QString RetornaBancoCNPJ()
{
    // The company is the one KARVO.PKG_KARVO.GET_EMPRESA returns for this session, not a
    // parameter, so the result can differ between sessions on the same database.
    kv::Query q(kDataBase);
    q.sql() = QStringList{
        QStringLiteral("SELECT SUBSTR(UPPER(SYS_CONTEXT('USERENV', 'DB_NAME')), 1, 100) ||"),
        QStringLiteral("       SUBSTR(KARVO.SO_NUMERO(E.CGC), 1, 100) TEXTO"),
        QStringLiteral("  FROM KARVO_FIS.EMPRESA E"),
        QStringLiteral(" WHERE E.CODIGO_EMPRESA = KARVO.PKG_KARVO.GET_EMPRESA"),
    };
    q.open();
    return q.isEmpty() ? QString() : q.field(0)->asString();
}

QString RetornaInfoCliente()
{
    // Oracle treats a null operand of || as empty text, so an attribute the session does not have
    // leaves its label with nothing after it instead of blanking the whole line.
    kv::Query q(kDataBase);
    q.sql() = QStringList{
        QStringLiteral("SELECT 'SR:' || SYS_CONTEXT('USERENV', 'SERVER_HOST') ||"),
        QStringLiteral("       ' CL:' || SYS_CONTEXT('USERENV', 'HOST') ||"),
        QStringLiteral("       ' DB:' || SYS_CONTEXT('USERENV', 'DB_NAME') ||"),
        QStringLiteral("       ' U:' || SYS_CONTEXT('USERENV', 'OS_USER') ||"),
        QStringLiteral("       ' UC:' || SYS_CONTEXT('USERENV', 'SESSION_USER') INFO"),
        QStringLiteral("  FROM DUAL"),
    };
    q.open();
    return q.isEmpty() ? QString() : q.field(0)->asString();
}

TF_CEP::TF_CEP(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("F_CEP"));
    setWindowTitle(QStringLiteral("Pesquisa CEP"));
    resize(720, 440);
    auto *layout = new QVBoxLayout(this);
    ToolBar1 = new kv::ToolBar(this);
    B_OK = ToolBar1->addButton(QStringLiteral("B_OK"), QStringLiteral("&OK"));
    B_Cancela = ToolBar1->addButton(QStringLiteral("B_Cancela"), QStringLiteral("&Cancela"));
    B_Localiza = ToolBar1->addButton(QStringLiteral("B_Localiza"), QStringLiteral("&Localizar"));
    ToolBar1->addStretch();
    layout->addWidget(ToolBar1);

    auto *filtros = new QFormLayout;
    auto edit = [this](const char *nome) {
        auto *e = maiusculas(new QLineEdit(this));
        e->setObjectName(QString::fromLatin1(nome));
        return e;
    };
    edtMunic = edit("edtMunic");
    edtUf = edit("edtUf");
    edtEnd = edit("edtEnd");
    edtBairro = edit("edtBairro");
    spnLimite = new QSpinBox(this);
    spnLimite->setObjectName(QStringLiteral("spnLimite"));
    // QSpinBox defaults to 0 to 99, so the range is widened to all of int. The number goes to the
    // service as entered, zero and negatives included.
    spnLimite->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    spnLimite->setValue(30);
    filtros->addRow(QStringLiteral("Município"), edtMunic);
    filtros->addRow(QStringLiteral("UF"), edtUf);
    filtros->addRow(QStringLiteral("Endereço"), edtEnd);
    filtros->addRow(QStringLiteral("Bairro"), edtBairro);
    filtros->addRow(QStringLiteral("Limitar ao máximo"), spnLimite);
    layout->addLayout(filtros);

    CDS = new kv::Dataset(this);
    CDS->setObjectName(QStringLiteral("CDS"));
    CDS->setCachedUpdates(true); // rows of memory only
    CDS->addField(QStringLiteral("Cep"), kv::FieldType::String, 20);
    CDS->addField(QStringLiteral("Endereco"), kv::FieldType::String, 100);
    CDS->addField(QStringLiteral("Bairro"), kv::FieldType::String, 100);
    CDS->addField(QStringLiteral("Municipio"), kv::FieldType::String, 100);
    CDS->addField(QStringLiteral("Uf"), kv::FieldType::String, 20);
    CDS->open();
    layout->addWidget(new QLabel(QStringLiteral("Resultados"), this));
    cxGrid1 = new kv::GridView(this, QStringLiteral("cxGrid1"));
    cxGrid1->setDataset(CDS);
    cxGrid1->addColumn(QStringLiteral("Cep"), QStringLiteral("Cep"));
    cxGrid1->addColumn(QStringLiteral("Endereco"), QStringLiteral("Endereço"));
    cxGrid1->addColumn(QStringLiteral("Bairro"), QStringLiteral("Bairro"));
    cxGrid1->addColumn(QStringLiteral("Municipio"), QStringLiteral("Município"));
    cxGrid1->addColumn(QStringLiteral("Uf"), QStringLiteral("UF"));
    cxGrid1->setReadOnly(true);
    layout->addWidget(cxGrid1, 1);

    PopupMenu1 = new kv::PopupMenu(cxGrid1, QStringLiteral("PopupMenu1"));
    PopupMenu1->addItem(QStringLiteral("Pesquisar1"), QStringLiteral("&Localizar"), QKeySequence(Qt::Key_F3),
                        [this] { routing::guarded([this] { Pesquisar1Click(); }); });
    PopupMenu1->addItem(QStringLiteral("OK1"), QStringLiteral("OK"), QKeySequence(Qt::Key_Return),
                        [this] { routing::guarded([this] { OK1Click(); }); });
    PopupMenu1->addItem(QStringLiteral("Cancela1"), QStringLiteral("Cancela"), QKeySequence(Qt::Key_Escape),
                        [this] { routing::guarded([this] { Cancela1Click(); }); });
    PopupMenu1->attachTo(cxGrid1);

    routing::liga(B_OK, &QAbstractButton::clicked, this, &TF_CEP::B_OKClick);
    routing::liga(B_Cancela, &QAbstractButton::clicked, this, &TF_CEP::B_CancelaClick);
    routing::liga(B_Localiza, &QAbstractButton::clicked, this, &TF_CEP::B_LocalizaClick);
    connect(cxGrid1, &QAbstractItemView::doubleClicked, this,
            [this] { routing::guarded([this] { cxGrid1DBTableView1DblClick(); }); });
}

TF_CEP::~TF_CEP() = default;

void TF_CEP::Inicializa()
{
    Dados = TDadosCEP{};
}

int TF_CEP::Consulta(const QString &pCEP)
{
    // Dados is cleared first, so a CEP that is not found leaves no address from an earlier call.
    // It is filled before SincronizaTabelas runs, so a failure there returns 9 with the fields
    // already set: read Dados as a result only when the answer is 0.
    Inicializa();
    try {
        QString cep = pCEP;
        // Only a hyphen at index 5 of a nine-character text is dropped: "01001-000" becomes
        // "01001000". Any other form goes to the service unchanged.
        if (cep.size() == 9 && cep.at(5) == u'-')
            cep.remove(5, 1);
        const std::unique_ptr<IVQTCep> servico = GetIVQTCep(false, QString());
        const CepStructArray enderecos = servico->ConsultaCep(token(), cep, RetornaInfoCliente());
        if (enderecos.isEmpty())
            return -1;
        // Only the first address is used when the service returns several.
        const CepStruct &e = enderecos.first();
        Dados.CodigoMunicipio = e.cod_munic;
        Dados.CEP = CepComHifen(e.cep);
        Dados.Endereco = e.endereco;
        Dados.UF = e.uf;
        Dados.Municipio = e.nome_munic;
        Dados.Bairro = e.bairro;
        SincronizaTabelas();
        return 0;
    } catch (const std::exception &) {
        return 9;
    }
}

void TF_CEP::SincronizaTabelas()
{
    // Both lookups run before anything is written, because their two answers decide which inserts
    // the block below contains. A city matches on the exact state and name, and its
    // CODIGO_MUNICIPIO_IBGE is not compared.
    kv::Query Q_Cidade(kDataBase);
    Q_Cidade.sql() = QStringList{
        QStringLiteral("SELECT ID_CIDADE FROM KARVO_FIN.CIDADE"),
        QStringLiteral(" WHERE UF = :UF AND DESCRICAO = :DESCRICAO"),
    };
    Q_Cidade.paramByName(QStringLiteral("UF")).setAsString(Dados.UF);
    Q_Cidade.paramByName(QStringLiteral("DESCRICAO")).setAsString(Dados.Municipio);
    Q_Cidade.open();
    const bool cidadeNova = Q_Cidade.isEmpty();

    kv::Query Q_CEP(kDataBase);
    Q_CEP.sql() = QStringList{QStringLiteral("SELECT CEP FROM KARVO_FIN.CEP WHERE CEP = :CEP")};
    Q_CEP.paramByName(QStringLiteral("CEP")).setAsString(Dados.CEP);
    Q_CEP.open();
    const bool cepNovo = Q_CEP.isEmpty();

    if (!cidadeNova) {
        Dados.IDCidade = Q_Cidade.field(0)->asFloat();
    } else {
        // A city is written only with a whole IBGE code.
        const QString ibge = Dados.CodigoMunicipio.trimmed();
        // Accepts one to seven characters that SomenteNumeros leaves unchanged: "3550308" passes,
        // while "35503-08" fails on its length of eight. The check comes before the sequence is
        // read, so a rejected code uses up no ID, and inside Consulta the throw is meant to end as
        // result 9.
        if (ibge.isEmpty() || ibge.size() > 7 || SomenteNumeros(ibge) != ibge)
            throw kv::Error(QStringLiteral("Código IBGE inválido: \"%1\"").arg(Dados.CodigoMunicipio));
        Dados.IDCidade = ProximoSequencial(QStringLiteral("KARVO_FIN.SQ_CIDADE"));
    }
    // With both rows present there is nothing to write, and an existing CEP row is not updated
    // even if the service now gives another street or district.
    if (!cidadeNova && !cepNovo)
        return;

    // The city and its CEP go in together or not at all.
    kv::Query grava(kDataBase);
    QStringList &sql = grava.sql();
    // The block holds one or two inserts. A new CEP in a known city gives only the CEP insert, and
    // a new city with a known CEP gives only the city insert.
    sql << QStringLiteral("BEGIN");
    if (cidadeNova)
        sql << QStringLiteral(
            "  INSERT INTO KARVO_FIN.CIDADE (ID_CIDADE, CODIGO, DESCRICAO, UF, CODIGO_MUNICIPIO_IBGE)")
            << QStringLiteral("  VALUES (:ID_CIDADE, :ID_CIDADE, :DESCRICAO, :UF, :CODIGO_MUNICIPIO_IBGE);");
    if (cepNovo)
        sql << QStringLiteral("  INSERT INTO KARVO_FIN.CEP (CEP, LOGRADOURO, CODIGO_CIDADE, BAIRRO)")
            << QStringLiteral("  VALUES (:CEP, :LOGRADOURO, :ID_CIDADE, :BAIRRO);");
    sql << QStringLiteral("END;");
    // ID_CIDADE is bound outside the conditions because both inserts use it. The other parameters
    // are bound under the same condition that put their names into the text, so a column added to
    // an insert needs its binding in the matching branch.
    grava.paramByName(QStringLiteral("ID_CIDADE")).setAsFloat(Dados.IDCidade);
    if (cidadeNova) {
        grava.paramByName(QStringLiteral("DESCRICAO")).setAsString(Dados.Municipio);
        grava.paramByName(QStringLiteral("UF")).setAsString(Dados.UF);
        // The code as a whole number (checked above).
        grava.paramByName(QStringLiteral("CODIGO_MUNICIPIO_IBGE"))
            .setAsString(QString::number(Dados.CodigoMunicipio.trimmed().toLongLong()));
    }
    if (cepNovo) {
        grava.paramByName(QStringLiteral("CEP")).setAsString(Dados.CEP);
        grava.paramByName(QStringLiteral("LOGRADOURO")).setAsString(Dados.Endereco);
        grava.paramByName(QStringLiteral("BAIRRO")).setAsString(Dados.Bairro);
    }
    grava.execSQL();
}

void TF_CEP::B_LocalizaClick()
{
    // The service answers before CDS is touched, so if the request throws, the earlier results
    // stay in the grid. Unlike Consulta, this method does not turn exceptions into a code; they go
    // to the caller.
    const std::unique_ptr<IVQTCep> servico = GetIVQTCep(false, QString());
    const CepStructArray enderecos =
        servico->ConsultaEndereco(token(), edtEnd->text(), edtBairro->text(), edtMunic->text(), edtUf->text(),
                                  spnLimite->value(), RetornaInfoCliente());
    CDS->close();
    CDS->open();
    for (const CepStruct &e : enderecos) {
        CDS->append();
        CDS->fieldByName(QStringLiteral("Cep"))->setAsString(CepComHifen(e.cep));
        CDS->fieldByName(QStringLiteral("Endereco"))->setAsString(e.endereco);
        CDS->fieldByName(QStringLiteral("Bairro"))->setAsString(e.bairro);
        CDS->fieldByName(QStringLiteral("Municipio"))->setAsString(e.nome_munic);
        CDS->fieldByName(QStringLiteral("Uf"))->setAsString(e.uf);
        CDS->post();
    }
    // After the appends the last row is current. Going back to the first makes a plain OK choose
    // the first result, since Pesquisa reads the current row.
    CDS->first();
    cxGrid1->setFocus();
}

void TF_CEP::B_OKClick()
{
    // Accepting stores no choice of its own: it ends exec in Pesquisa, which then reads the
    // current row of CDS. The double click and the menu's OK take the same route.
    accept();
}
void TF_CEP::B_CancelaClick()
{
    reject();
}
void TF_CEP::cxGrid1DBTableView1DblClick()
{
    accept();
}
void TF_CEP::Pesquisar1Click()
{
    B_LocalizaClick();
}
void TF_CEP::OK1Click()
{
    accept();
}
void TF_CEP::Cancela1Click()
{
    reject();
}

int TF_CEP::Pesquisa()
{
    // A cancel returns before Consulta, so Dados keeps what it held from an earlier lookup.
    if (exec() != QDialog::Accepted)
        return -2;
    // The chosen row is looked up again rather than copied, because CDS lacks the municipality
    // code that SincronizaTabelas needs for a new city. Accepting with no rows sends an empty CEP,
    // and the result is whatever Consulta makes of it.
    return Consulta(CDS->isEmpty() ? QString() : CDS->fieldByName(QStringLiteral("Cep"))->asString());
}
