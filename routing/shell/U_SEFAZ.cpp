/*
 * Looks up a customer's registration at SEFAZ through the eDoc manager and lets the user confirm
 * an address. cxButton1Click calls ConsultaCNPJ, which has ConsultaCadastroEDoc take the answer
 * from the cache table or the network, then turns its status and registration blocks into one of
 * the sefaz result codes. XMLCadastro carries the data on to the labels and, after
 * b_confirmarClick, holds the confirmed address, while _Resultado holds the code. A registration
 * with a postal code is followed by a consultaCEP lookup, which supplies the second address.
 * Failed calls and answers without a usable status end as kNaoConsultado, kept apart from a
 * verdict on the customer.
 */
#include "routing/shell/U_SEFAZ.h"
#include "routing/shell/Rotinas.h"

#include "platform/core/Error.h"
#include "platform/core/Settings.h"
#include "platform/db/Query.h"
#include "platform/net/HttpClient.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Progress.h"
#include "routing/shell/Aplicacao.h"
#include "routing/shell/RotinasTexto.h"
#include "routing/shell/U_CEP.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QShowEvent>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

// Becomes null when the dialog is destroyed, so it can be tested before use.
QPointer<TF_SEFAZ> F_SEFAZ;

Q_LOGGING_CATEGORY(lcSefaz, "karvo.sefaz")

namespace {

using routing::kDataBase;
// Compared with QString::size(), so it counts characters, not bytes. A longer answer is still used
// but isn't stored, and the next query for it goes to the network again.
constexpr int kTamanhoMaximoCache = 4000;
const QString kSemParametros = QStringLiteral("Parametros NFE não configurado para a empresa");

// Named references of HTML 4 (Latin-1 set and the markup ones).
const QHash<QString, QChar> &entidades()
{
    static const QHash<QString, QChar> tabela = [] {
        QHash<QString, QChar> t{{QStringLiteral("amp"), u'&'},
                                {QStringLiteral("lt"), u'<'},
                                {QStringLiteral("gt"), u'>'},
                                {QStringLiteral("quot"), u'"'},
                                {QStringLiteral("apos"), u'\''}};
        // Position is meaning here: entry i stands for character 0xA0 + i, up to 0xFF. "ccedil" is
        // entry 71, and 160 + 71 = 231 = 0xE7, the letter ç. Inserting, dropping or reordering a
        // name shifts the letters after it.
        static const char *const latin1[] = {
            "nbsp",   "iexcl",  "cent",   "pound",  "curren", "yen",    "brvbar", "sect",   "uml",    "copy",
            "ordf",   "laquo",  "not",    "shy",    "reg",    "macr",   "deg",    "plusmn", "sup2",   "sup3",
            "acute",  "micro",  "para",   "middot", "cedil",  "sup1",   "ordm",   "raquo",  "frac14", "frac12",
            "frac34", "iquest", "Agrave", "Aacute", "Acirc",  "Atilde", "Auml",   "Aring",  "AElig",  "Ccedil",
            "Egrave", "Eacute", "Ecirc",  "Euml",   "Igrave", "Iacute", "Icirc",  "Iuml",   "ETH",    "Ntilde",
            "Ograve", "Oacute", "Ocirc",  "Otilde", "Ouml",   "times",  "Oslash", "Ugrave", "Uacute", "Ucirc",
            "Uuml",   "Yacute", "THORN",  "szlig",  "agrave", "aacute", "acirc",  "atilde", "auml",   "aring",
            "aelig",  "ccedil", "egrave", "eacute", "ecirc",  "euml",   "igrave", "iacute", "icirc",  "iuml",
            "eth",    "ntilde", "ograve", "oacute", "ocirc",  "otilde", "ouml",   "divide", "oslash", "ugrave",
            "uacute", "ucirc",  "uuml",   "yacute", "thorn",  "yuml"};
        for (int i = 0; i < int(std::size(latin1)); ++i)
            t.insert(QString::fromLatin1(latin1[i]), QChar(0xA0 + i));
        return t;
    }();
    return tabela;
}

// The manager's failure text without its markers.
QString limpaErro(QString texto)
{
    // The longer name has to go first. Matching ignores case, so removing "EXCEPTION" first would
    // cut the end off "EspdManNFeException" and leave "EspdManNFe" in the message.
    // "EXCEPTION|EspdManNFeException|timeout;" becomes "timeout".
    for (const char *marca : {"EspdManNFeException", "EXCEPTION", "|", ";"})
        texto.remove(QLatin1String(marca), Qt::CaseInsensitive);
    return texto;
}

// A status code of the answer (cStat, cSit) as XML readers take a number:
// without the blanks around it.
QString codigo(const QString &tag, const QString &texto)
{
    QStringView v(TF_SEFAZ::GetValueTag(tag, texto));
    const auto branco = [](QChar c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; };
    while (!v.isEmpty() && branco(v.front()))
        v = v.mid(1);
    while (!v.isEmpty() && branco(v.back()))
        v.chop(1);
    return v.toString();
}

// Only digits make a status; anything else gives no verdict.
bool codigoValido(const QString &codigo)
{
    // The emptiness test is needed because all_of is true for an empty text. Comparing with '0' to
    // '9' keeps out digits of other scripts, which QChar::isDigit would accept.
    return !codigo.isEmpty()
           && std::all_of(codigo.begin(), codigo.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// The manager's own failure is a text without SEFAZ's status that names its
// exception; words inside an answer of SEFAZ (a customer's name) are data.
bool respostaDeErro(const QString &resposta)
{
    // Both markers are searched with exact case, unlike in limpaErro, which removes them in
    // whatever case they appear.
    if (!TF_SEFAZ::FindString(QStringLiteral("EXCEPTION"), resposta)
        && !TF_SEFAZ::FindString(QStringLiteral("EspdManNFeException"), resposta))
        return false;
    return codigo(QStringLiteral("cStat"), resposta).isEmpty();
}

QString textoDoCorpo(const kv::HttpResponse &r)
{
    // The declared character set decides the decoding: for the Latin-1 family each byte becomes
    // the character of the same number, and other bodies are left to the response's own text().
    const QString tipo = r.header(QStringLiteral("Content-Type")).toLower();
    if (tipo.contains(QLatin1String("8859-1")) || tipo.contains(QLatin1String("latin1"))
        || tipo.contains(QLatin1String("1252")))
        return QString::fromLatin1(r.body);
    return r.text();
}

struct ParametrosNfe {
    QString cnpjEmpresa, host, porta, grupo, usuario, senha;
};

// Reads the connection data of the company that GET_EMPRESA names in the database; the company is
// not an argument. False means that no row was found, which is the case when either the parameters
// or the company record is missing. Database errors are left to the caller.
bool leParametros(ParametrosNfe &p)
{
    kv::Query q(kDataBase);
    q.sql() = QStringList{
        QStringLiteral("SELECT E.CGC, P.EDOC_HOST, P.EDOC_PORTA, P.EDOC_GRUPO, P.EDOC_USUARIO, P.EDOC_SENHA"),
        QStringLiteral("  FROM KARVO_NFE.PARAMETROS P"),
        QStringLiteral("  JOIN KARVO_FIS.EMPRESA E ON E.CODIGO_EMPRESA = P.CODIGO_EMPRESA"),
        QStringLiteral(" WHERE P.CODIGO_EMPRESA = KARVO.PKG_KARVO.GET_EMPRESA"),
    };
    q.open();
    if (q.isEmpty())
        return false;
    auto texto = [&q](const char *campo) { return q.fieldByName(QString::fromLatin1(campo))->asString(); };
    // Filled by position, so the order must follow the members of ParametrosNfe: all six are
    // strings, and a swap would compile without complaint.
    p = {texto("CGC"),        texto("EDOC_HOST"),    texto("EDOC_PORTA"),
         texto("EDOC_GRUPO"), texto("EDOC_USUARIO"), texto("EDOC_SENHA")};
    // Registered as soon as it is read, before an address or an exception text is passed through
    // kv::redactSecrets.
    kv::registerSecret(p.senha);
    return true;
}

// Returns a stored answer that is at most one day old, or an empty text, which sends the caller to
// the network. Stored answers are checked again with RespostaComVeredito, so a row without a
// verdict is passed over and the next one tried.
QString leCache(const QString &cnpj, const QString &uf)
{
    kv::Query q(kDataBase);
    q.sql() = QStringList{
        QStringLiteral("SELECT XML FROM KARVO.CACHE_CADASTRO"),
        QStringLiteral(" WHERE CNPJ = :CNPJ AND UF = :UF AND DATA >= SYSDATE - 1"),
    };
    q.paramByName(QStringLiteral("CNPJ")).setAsString(cnpj);
    q.paramByName(QStringLiteral("UF")).setAsString(uf);
    q.open();
    for (q.first(); !q.eof(); q.next()) {
        const QString xml = q.fieldByName(QStringLiteral("XML"))->asString();
        if (TF_SEFAZ::RespostaComVeredito(xml))
            return xml;
    }
    return QString();
}

// Replaces the stored answer for this CNPJ and state, and clears old rows of other customers on
// the way. The cut-off is a midnight: run at 15:00 on the 10th, it deletes what is dated up to
// 00:00 on the 8th. The INSERT gives no DATA, so the age that leCache tests has to be filled in by
// the table.
void gravaCache(const QString &cnpj, const QString &uf, const QString &xml)
{
    kv::Query q(kDataBase);
    q.sql() = QStringList{
        QStringLiteral("BEGIN"),
        QStringLiteral("  DELETE KARVO.CACHE_CADASTRO WHERE DATA <= TRUNC(SYSDATE - 2);"),
        QStringLiteral("  DELETE KARVO.CACHE_CADASTRO WHERE CNPJ = :CNPJ AND UF = :UF;"),
        QStringLiteral("  INSERT INTO KARVO.CACHE_CADASTRO (CNPJ, UF, XML) VALUES (:CNPJ, :UF, :XML);"),
        QStringLiteral("END;"),
    };
    q.paramByName(QStringLiteral("CNPJ")).setAsString(cnpj);
    q.paramByName(QStringLiteral("UF")).setAsString(uf);
    q.paramByName(QStringLiteral("XML")).setAsString(xml);
    q.execSQL();
}

// City name of an IBGE city code in a state.
QString cidadeIbge(const QString &codigo, const QString &uf)
{
    kv::Query q(kDataBase);
    q.sql() = QStringList{
        QStringLiteral("SELECT DESCRICAO FROM KARVO_FIN.CIDADE"),
        QStringLiteral(" WHERE CODIGO_MUNICIPIO_IBGE = :CODIGO AND UF = :UF"),
    };
    q.paramByName(QStringLiteral("CODIGO")).setAsString(codigo);
    q.paramByName(QStringLiteral("UF")).setAsString(uf);
    q.open();
    // No match gives an empty name, not an error.
    return q.isEmpty() ? QString() : q.field(0)->asString();
}

// The city of an answer (or of a block): xMun, or by the IBGE code when that
// is empty or "-".
QString cidade(const QString &texto, const QString &uf)
{
    QString nome;
    if (TF_SEFAZ::FindString(QStringLiteral("<xMun>"), texto))
        nome = TF_SEFAZ::DecodificaEntidades(TF_SEFAZ::GetValueTag(QStringLiteral("xMun"), texto));
    // The code lookup costs a query, so it runs only when the name is of no use. With xMun "-",
    // cMun 3550308 and state SP, the name comes from the CIDADE table; if the code isn't there
    // either, the result is empty, no longer "-".
    if ((nome.isEmpty() || nome == QLatin1String("-")) && TF_SEFAZ::FindString(QStringLiteral("<cMun>"), texto))
        nome = cidadeIbge(TF_SEFAZ::GetValueTag(QStringLiteral("cMun"), texto), uf);
    return nome;
}

const QStringList &estados()
{
    static const QStringList uf = {
        QStringLiteral("AC"), QStringLiteral("AL"), QStringLiteral("AM"), QStringLiteral("AP"), QStringLiteral("BA"),
        QStringLiteral("CE"), QStringLiteral("DF"), QStringLiteral("ES"), QStringLiteral("GO"), QStringLiteral("MA"),
        QStringLiteral("MG"), QStringLiteral("MS"), QStringLiteral("MT"), QStringLiteral("PA"), QStringLiteral("PB"),
        QStringLiteral("PE"), QStringLiteral("PI"), QStringLiteral("PR"), QStringLiteral("RJ"), QStringLiteral("RN"),
        QStringLiteral("RO"), QStringLiteral("RR"), QStringLiteral("RS"), QStringLiteral("SC"), QStringLiteral("SE"),
        QStringLiteral("SP"), QStringLiteral("TO")};
    return uf;
}

// Credentials over plain http: said once per address, never with the secret.
void avisaSemTls(const QString &base)
{
    // Lives as long as the program, so the warning isn't repeated when the dialog is opened again.
    // Another host or port counts as a new address.
    static QSet<QString> avisados;
    const QString endereco = kv::redactSecrets(base);
    if (avisados.contains(endereco))
        return;
    avisados.insert(endereco);
    qCWarning(lcSefaz).noquote()
        << QStringLiteral("Manager eDoc: autenticação Basic enviada sem TLS para %1").arg(endereco);
}

} // namespace

TF_SEFAZ::TF_SEFAZ(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("F_SEFAZ"));
    setWindowTitle(QStringLiteral("Consulta Cadastro"));

    auto *layout = new QVBoxLayout(this);
    auto *topo = new QGridLayout;
    LTipoDocumento = new QLabel(this);
    LTipoDocumento->setObjectName(QStringLiteral("LTipoDocumento"));
    edDocumento = new QLineEdit(this);
    edDocumento->setObjectName(QStringLiteral("edDocumento"));
    edDocumento->setReadOnly(true);
    LUF = new QLabel(QStringLiteral("UF"), this);
    cmbUF = new QComboBox(this);
    cmbUF->setObjectName(QStringLiteral("cmbUF"));
    cmbUF->addItems(estados());
    // Sends the combo box's key presses through eventFilter first.
    cmbUF->installEventFilter(this);
    LUF->setBuddy(cmbUF);
    cxButton1 = new QPushButton(QStringLiteral("&Prosseguir"), this);
    cxButton1->setObjectName(QStringLiteral("cxButton1"));
    topo->addWidget(LTipoDocumento, 0, 0);
    topo->addWidget(edDocumento, 0, 1);
    topo->addWidget(LUF, 1, 0);
    topo->addWidget(cmbUF, 1, 1);
    topo->addWidget(cxButton1, 1, 2);
    layout->addLayout(topo);
    LProgresso =
        new QLabel(QStringLiteral("Selecione a UF do cadastro que deseja consultar e clique em \"Prosseguir\"."), this);
    LProgresso->setObjectName(QStringLiteral("LProgresso"));
    LProgresso->setWordWrap(true);
    layout->addWidget(LProgresso);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto *painel = new QVBoxLayout(Panel1);
    L_nome = new QLabel(Panel1);
    L_nome->setObjectName(QStringLiteral("L_nome"));
    R_endereco1 = new QRadioButton(Panel1);
    R_endereco1->setObjectName(QStringLiteral("R_endereco1"));
    R_endereco1->setChecked(true);
    R_endereco2 = new QRadioButton(Panel1);
    R_endereco2->setObjectName(QStringLiteral("R_endereco2"));
    L_cep = new QLabel(Panel1);
    L_cep->setObjectName(QStringLiteral("L_cep"));
    b_confirmar = new QPushButton(QStringLiteral("C&onfirmar"), Panel1);
    b_confirmar->setObjectName(QStringLiteral("b_confirmar"));
    auto *linhaBotao = new QHBoxLayout;
    linhaBotao->addStretch(1);
    linhaBotao->addWidget(b_confirmar);
    painel->addWidget(L_nome);
    painel->addWidget(R_endereco1);
    painel->addWidget(R_endereco2);
    painel->addWidget(L_cep);
    painel->addLayout(linhaBotao);
    layout->addWidget(Panel1);
    // Hidden before the size is taken below, because a layout leaves hidden widgets out of its
    // size hint.
    Panel1->hide();

    routing::liga(cxButton1, &QPushButton::clicked, this, &TF_SEFAZ::cxButton1Click);
    routing::liga(b_confirmar, &QPushButton::clicked, this, &TF_SEFAZ::b_confirmarClick);

    _F_CEP = new TF_CEP(this);
    // The lookup sits behind a replaceable function, and cxButton1Click skips it when none is set.
    // Consulta has to run before Dados is read, as it fills the address for this postal code.
    consultaCEP = [this](const QString &cep, EnderecoCEP &endereco) {
        const int resultado = _F_CEP->Consulta(cep);
        endereco = {_F_CEP->Dados.Endereco, _F_CEP->Dados.Bairro, _F_CEP->Dados.Municipio, _F_CEP->Dados.UF};
        return resultado;
    };

    adjustSize();
    // Height with the address panel open: the hint of the dialog without it plus the panel's own.
    // cxButton1Click uses it as the minimum when it shows the panel.
    v_Height = sizeHint().height() + Panel1->sizeHint().height();
}

TF_SEFAZ::~TF_SEFAZ() = default;

// The label takes the new text each time, but events are processed only when pace_ is due, so
// steps that follow each other quickly may never appear on screen.
void TF_SEFAZ::progresso(const QString &texto)
{
    LProgresso->setText(texto);
    // Painted at most every 100 ms: a query answered from the cache is quick.
    if (pace_.due())
        kv::processMessages();
}

void TF_SEFAZ::Inicializa(double)
{
    // Drops the answer of the previous query. The -1 stands until cxButton1Click stores what
    // ConsultaCNPJ returns.
    XMLCadastro = TXMLCadastro{};
    _Resultado = -1;
}

QString TF_SEFAZ::NomeDocumento() const
{
    switch (_TipoDocumento) {
    case tdIE: return QStringLiteral("IE");
    case tdCPF: return QStringLiteral("CPF");
    case tdCNPJ: break;
    }
    return QStringLiteral("CNPJ");
}

// Returns the raw text between the first <tag> and the first </tag>, with entities still encoded.
// In "<IE>123</IE>" the content starts at 4 and the closing tag at 7, which gives three
// characters. The tag must be written exactly so: one with attributes, a prefix or other case
// isn't found. A missing tag, an empty one and a closing tag ahead of the opening one all give an
// empty text, so callers can't tell them apart.
QString TF_SEFAZ::GetValueTag(const QString &sTag, const QString &sXML)
{
    const QString abre = QLatin1Char('<') + sTag + QLatin1Char('>');
    const qsizetype inicio = sXML.indexOf(abre);
    const qsizetype fim = sXML.indexOf(QStringLiteral("</") + sTag + QLatin1Char('>'));
    if (inicio < 0 || fim < 0)
        return QString();
    const qsizetype de = inicio + abre.size();
    return fim > de ? sXML.mid(de, fim - de) : QString();
}

// The text to look for comes first and the text to search second; case counts.
bool TF_SEFAZ::FindString(const QString &sSubString, const QString &sString)
{
    return sString.contains(sSubString, Qt::CaseSensitive);
}

// Decodes in a single pass and doesn't look at its own output again, so "&amp;lt;" gives "&lt;"
// and not "<". References it doesn't know stay in the text as they are. Callers cut the tags out
// first and decode afterwards, since a decoded "<" could otherwise pass for markup.
QString TF_SEFAZ::DecodificaEntidades(const QString &texto)
{
    if (!texto.contains(QLatin1Char('&')))
        return texto;
    QString out;
    out.reserve(texto.size());
    // A reference is a few characters long: its ';' is looked for that far only.
    constexpr qsizetype maisLonga = 12;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto.at(i);
        qsizetype fim = -1;
        if (c == u'&')
            fim = QStringView(texto).mid(i + 1, maisLonga).indexOf(QLatin1Char(';'));
        // Turns the position within the window into one within the text. In "a&amp;b" the '&' is
        // at 1 and the ';' at 3 in the window, so fim is 3 + 1 + 1 = 5; the name is "amp" and the
        // loop goes on with the "b" at 6.
        if (fim >= 0)
            fim += i + 1;
        if (fim < 0) {
            out += c;
            continue;
        }
        const QString nome = texto.mid(i + 1, fim - i - 1);
        if (nome.startsWith(QLatin1Char('#'))) {
            bool ok = false;
            const bool hexa = nome.size() > 1 && (nome.at(1) == u'x' || nome.at(1) == u'X');
            const uint codigo = hexa ? nome.mid(2).toUInt(&ok, 16) : nome.mid(1).toUInt(&ok, 10);
            // Zero, surrogates and values above 0x10FFFF are no characters and leave the reference
            // undecoded. "&#231;" and "&#xE7;" both pass and give ç.
            if (ok && codigo > 0 && codigo <= 0x10FFFF && !(codigo >= 0xD800 && codigo <= 0xDFFF)) {
                const char32_t ponto = char32_t(codigo);
                // Going through UCS-4 matters above 0xFFFF, where one character takes two QChars.
                out += QString::fromUcs4(&ponto, 1);
                i = fim;
                continue;
            }
        } else if (const auto it = entidades().constFind(nome); it != entidades().constEnd()) {
            out += *it;
            i = fim;
            continue;
        }
        // Reached by unknown names and bad numbers: the '&' alone is copied and i stays put, so
        // the rest of the reference follows as ordinary text.
        out += c;
    }
    return out;
}

// Plain http is the default. A host entered with its scheme keeps it, which is how https is
// chosen, and the port is appended either way.
QString TF_SEFAZ::EnderecoBase(const QString &host, const QString &porta)
{
    if (host.trimmed().left(4) != QLatin1String("http"))
        return QStringLiteral("http://") + host + QLatin1Char(':') + porta;
    return host + QLatin1Char(':') + porta;
}

// Two CNPJs travel here: "cnpj" is the company that asks and "CNPJConsCad" the customer asked
// about. Swapping them would still build a valid address.
QString TF_SEFAZ::EnderecoConsulta(const QString &base, const QString &grupo, const QString &cnpjEmpresa,
                                   const QString &cnpj, const QString &uf)
{
    return base + QStringLiteral("/ManagerAPIWeb/nfe/conscad?")
           + kv::buildQuery({{QStringLiteral("grupo"), grupo},
                             {QStringLiteral("cnpj"), cnpjEmpresa},
                             {QStringLiteral("CNPJConsCad"), cnpj},
                             {QStringLiteral("UF"), uf}});
}

// Cuts out the registration blocks, tags included, in the order of the answer. The closing tags
// drive the scan: one without an opening tag before it adds nothing, and a last block that is
// never closed is left out. In "<infCad>A</infCad><infCad>B</infCad>" the first block covers 0 to
// 17, the scan moves to 18, and the second block starts there.
QStringList TF_SEFAZ::BlocosCadastro(const QString &sXML)
{
    static const QString abre = QStringLiteral("<infCad>");
    static const QString fecha = QStringLiteral("</infCad>");
    QStringList blocos;
    qsizetype de = 0;
    qsizetype inicio = sXML.indexOf(abre);
    for (;;) {
        const qsizetype fim = sXML.indexOf(fecha, de);
        if (fim < 0)
            break;
        // The next opening tag is searched again only once the scan has passed it.
        if (inicio >= 0 && inicio < de)
            inicio = sXML.indexOf(abre, de);
        if (inicio >= 0 && inicio < fim)
            blocos << sXML.mid(inicio, fim + fecha.size() - inicio);
        // Continuing behind the closing tag makes each round advance, which is what ends the loop.
        de = fim + fecha.size();
    }
    return blocos;
}

// Tells whether an answer is complete enough to act on. The same test guards both ends of the
// cache and the reading in ConsultaCNPJ, so an answer that gave no verdict isn't stored and served
// again for a day.
bool TF_SEFAZ::RespostaComVeredito(const QString &sXML)
{
    const QString situacao = codigo(QStringLiteral("cStat"), sXML);
    if (!codigoValido(situacao))
        return false;
    // 111 and 112 announce registrations and need the checks below. Another numeric status is a
    // verdict by itself, which ConsultaCNPJ reports as kSemCadastro.
    if (situacao != QLatin1String("111") && situacao != QLatin1String("112"))
        return true;
    const QStringList blocos = BlocosCadastro(sXML);
    if (blocos.isEmpty())
        return false;
    // One registration is read from the first block; several from any of them.
    const qsizetype lidos = situacao == QLatin1String("111") ? 1 : blocos.size();
    for (qsizetype i = 0; i < lidos; ++i)
        if (!codigoValido(codigo(QStringLiteral("cSit"), blocos.at(i))))
            return false;
    return true;
}

// Fills c from one block. hifen says that the block is one of several: it writes the postal code
// with its hyphen and lets a block without <ender> keep the address already in c. Name, numbers
// and situation are overwritten in either case. The result tells whether the address was written.
bool TF_SEFAZ::leBloco(const QString &bloco, TXMLCadastro &c, bool hifen)
{
    c.SituacaoCadastro = codigo(QStringLiteral("cSit"), bloco);
    c.Nome = DecodificaEntidades(GetValueTag(QStringLiteral("xNome"), bloco));
    c.Fantasia = DecodificaEntidades(GetValueTag(QStringLiteral("xFant"), bloco));
    c.CNPJ = GetValueTag(QStringLiteral("CNPJ"), bloco);
    c.IE = GetValueTag(QStringLiteral("IE"), bloco);
    c.UF = GetValueTag(QStringLiteral("UF"), bloco);
    c.RegimeApuracao = GetValueTag(QStringLiteral("xRegApur"), bloco);
    c.CNAE = GetValueTag(QStringLiteral("CNAE"), bloco);
    // A block of several without an address keeps the address of the block before it.
    const bool endereco = !hifen || FindString(QStringLiteral("<ender>"), bloco);
    if (endereco) {
        c.Endereco = DecodificaEntidades(GetValueTag(QStringLiteral("xLgr"), bloco));
        const QString complemento = DecodificaEntidades(GetValueTag(QStringLiteral("xCpl"), bloco));
        // "RUA A" with complement "SALA 2" becomes "RUA A, SALA 2"; without a complement no comma
        // is added.
        if (!complemento.isEmpty())
            c.Endereco += QStringLiteral(", ") + complemento;
        c.Numero = GetValueTag(QStringLiteral("nro"), bloco);
        c.Bairro = DecodificaEntidades(GetValueTag(QStringLiteral("xBairro"), bloco));
        // Needs c.UF, which was read further up, because a city code is looked up together with
        // its state.
        c.Cidade = cidade(bloco, c.UF);
        c.CEP = hifen ? CepComHifen(GetValueTag(QStringLiteral("CEP"), bloco))
                      : SomenteNumeros(GetValueTag(QStringLiteral("CEP"), bloco));
    }
    return endereco;
}

// Gets one answer and reads its status and first block into Cadastro. True means that a numeric
// status came back, not that the customer is enabled. On false, SituacaoRetorno is empty and
// MotivoRetorno says why.
bool TF_SEFAZ::ConsultaCadastroEDoc(const QString &CNPJ, const QString &UF, TXMLCadastro &Cadastro)
{
    ParametrosNfe p;
    if (!leParametros(p)) {
        Cadastro.SituacaoCadastro.clear();
        Cadastro.SituacaoRetorno.clear();
        Cadastro.MotivoRetorno = kSemParametros;
        return false;
    }
    const QString base = EnderecoBase(p.host, p.porta);
    // This and the parameters are read outside the try, so a database error there goes up to
    // ConsultaCNPJ, which handles it in its own catch.
    const QString cache = leCache(CNPJ, UF);

    kv::HttpRequest pedido;
    pedido.headers = {{QStringLiteral("encode"), QStringLiteral("true")},
                      {QStringLiteral("cnpj"), p.cnpjEmpresa},
                      {QStringLiteral("grupo"), p.grupo}};
    pedido.auth = kv::HttpAuth::basic(p.usuario, p.senha);
    pedido.timeoutMs = tempoLimiteLeituraMs;
    pedido.headers.emplace_back(QStringLiteral("Accept"), QStringLiteral("application/xml, text/xml, */*"));

    try {
        QString resposta;
        bool falhaHttp = false;
        // A stored answer takes the network's place and then goes through the same reading as a
        // fresh one.
        if (!cache.isEmpty()) {
            resposta = cache;
        } else {
            pedido.url = EnderecoConsulta(base, p.grupo, p.cnpjEmpresa, CNPJ, UF);
            // The scheme is compared without regard to case, and with neither user nor password
            // set there is nothing to warn about.
            if (QUrl(pedido.url).scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0
                && !(p.usuario.isEmpty() && p.senha.isEmpty()))
                avisaSemTls(base);
            const kv::HttpResponse r = kv::HttpClient().send(pedido);
            resposta = textoDoCorpo(r);
            falhaHttp = !r.isSuccess();
            // An HTTP failure whose body names the manager's exception goes on, so that the user
            // gets that text further down. Other failures, such as a proxy's 502 page, have no
            // usable text and are reported by their number.
            if (falhaHttp && !respostaDeErro(resposta)) {
                Cadastro.XML = resposta;
                Cadastro.SituacaoCadastro.clear();
                Cadastro.SituacaoRetorno.clear();
                Cadastro.MotivoRetorno = QStringLiteral("Manager eDoc respondeu HTTP %1").arg(r.status);
                return false;
            }
            // Stored only when the call succeeded, the text fits and it carries a verdict; a
            // passing failure is asked again next time.
            if (!falhaHttp && !respostaDeErro(resposta) && resposta.size() <= kTamanhoMaximoCache
                && RespostaComVeredito(resposta))
                gravaCache(CNPJ, UF, resposta);
        }
        Cadastro.XML = resposta;

        if (respostaDeErro(resposta)) {
            Cadastro.SituacaoCadastro.clear();
            Cadastro.SituacaoRetorno.clear();
            Cadastro.MotivoRetorno = limpaErro(resposta);
            return false;
        }

        Cadastro.SituacaoRetorno = codigo(QStringLiteral("cStat"), resposta);
        Cadastro.MotivoRetorno = DecodificaEntidades(GetValueTag(QStringLiteral("xMotivo"), resposta));
        const qsizetype inicio = resposta.indexOf(QLatin1String("<infCad>"));
        const qsizetype fim = resposta.indexOf(QLatin1String("</infCad>"));
        // The 9 is the length of "</infCad>", which keeps the closing tag in the block. Without a
        // complete block the text is empty, and leBloco then blanks the fields.
        const QString bloco = inicio >= 0 && fim > inicio ? resposta.mid(inicio, fim + 9 - inicio) : QString();
        // For a 112 answer this covers the first block alone. ConsultaCNPJ doesn't use these
        // fields in that case and reads the blocks again from the XML.
        leBloco(bloco, Cadastro, false);
        // Clearing a status that isn't a number makes the function return false, so ConsultaCNPJ
        // won't take it for the "no registration" case.
        if (!Cadastro.SituacaoRetorno.isEmpty() && !codigoValido(Cadastro.SituacaoRetorno)) {
            Cadastro.SituacaoRetorno.clear();
            Cadastro.MotivoRetorno = QStringLiteral("Resposta do Manager eDoc com situação da consulta inválida");
        }
        if (Cadastro.SituacaoRetorno.isEmpty() && Cadastro.MotivoRetorno.isEmpty())
            Cadastro.MotivoRetorno = QStringLiteral("Resposta do Manager eDoc sem situação da consulta");
        return !Cadastro.SituacaoRetorno.isEmpty();
    } catch (const std::exception &e) {
        Cadastro.SituacaoCadastro.clear();
        Cadastro.SituacaoRetorno.clear();
        // The exception text ends up on the progress label, so registered secrets are taken out
        // first.
        Cadastro.MotivoRetorno = kv::redactSecrets(routing::exceptionText(e));
        return false;
    }
}

// Returns the digits of the state registration on file for this CNPJ, or an empty text when there
// is no customer or no registration. Both sides of the comparison are reduced to digits, so
// punctuation in either doesn't matter.
QString TF_SEFAZ::inscricaoCliente(const QString &cnpj)
{
    const QString digitos = SomenteNumeros(cnpj);
    // Without digits there is nothing to search for, and the query is spared.
    if (digitos.isEmpty())
        return QString();
    kv::Query q(kDataBase);
    q.sql() = QStringList{
        QStringLiteral("SELECT KARVO.SO_NUMERO(INSCRICAO_ESTADUAL) IE"),
        QStringLiteral("  FROM KARVO_FIN.CLIENTE"),
        QStringLiteral(" WHERE KARVO.SO_NUMERO(CGC) = :CNPJ"),
        QStringLiteral("   AND ROWNUM <= 1"),
    };
    q.paramByName(QStringLiteral("CNPJ")).setAsString(digitos);
    q.open();
    return q.isEmpty() ? QString() : q.field(0)->asString();
}

void TF_SEFAZ::mostraEndereco()
{
    L_nome->setText(XMLCadastro.Nome);
    R_endereco1->setText(XMLCadastro.Endereco + QLatin1Char(' ') + XMLCadastro.Numero + QLatin1Char(' ')
                         + XMLCadastro.Bairro + QLatin1Char(' ') + XMLCadastro.Cidade + QLatin1Char('-')
                         + XMLCadastro.UF);
    L_cep->setText(XMLCadastro.CEP);
}

// Runs one query and returns a sefaz code. kNaoConsultado means that nothing is known,
// kSemCadastro that SEFAZ gave a status other than 111 or 112, and the remaining two depend on
// whether the chosen registration's situation is "1". It works without the dialog being shown; the
// labels are filled all the same.
int TF_SEFAZ::ConsultaCNPJ(double CodigoEmpresa, const QString &CNPJ, const QString &UF)
{
    progresso(QStringLiteral("Incializando variáveis de ambiente"));
    Inicializa(CodigoEmpresa);
    // No address of an earlier query stays on the labels.
    L_nome->clear();
    R_endereco1->setText(QString());
    L_cep->clear();
    _TipoDocumento = tdCNPJ;
    _Documento = CNPJ;
    progresso(QStringLiteral("Manager eDoc Consultando Sefaz"));

    // The answer is collected apart from XMLCadastro, which gets just the text, status and reason
    // at first. Customer data moves over once the answer has proved complete, so a failed query
    // leaves no half-read address.
    TXMLCadastro local;
    bool respondeu = false;
    try {
        respondeu = ConsultaCadastroEDoc(CNPJ, UF, local);
        XMLCadastro.XML = local.XML;
        XMLCadastro.SituacaoRetorno = local.SituacaoRetorno;
        XMLCadastro.MotivoRetorno = local.MotivoRetorno;
        progresso(QStringLiteral("Analisando retorno"));
        progresso(QStringLiteral("Retorno: ") + XMLCadastro.SituacaoRetorno + QStringLiteral(" - ")
                  + XMLCadastro.MotivoRetorno);
    } catch (const std::exception &e) {
        XMLCadastro.SituacaoRetorno.clear();
        XMLCadastro.MotivoRetorno = kv::redactSecrets(routing::exceptionText(e));
        progresso(QStringLiteral("Conexão com eDoc falhou"));
        return sefaz::kNaoConsultado;
    }
    // No answer of SEFAZ is no verdict on the customer.
    if (!respondeu || XMLCadastro.SituacaoRetorno.isEmpty())
        return sefaz::kNaoConsultado;

    // A registration status without the registration's situation is no verdict.
    const bool registro =
        XMLCadastro.SituacaoRetorno == QLatin1String("111") || XMLCadastro.SituacaoRetorno == QLatin1String("112");
    // Guards the branches below: past this point a 111 has a first block with a numeric situation,
    // and a 112 has at least one block, each with such a situation.
    if (registro && !RespostaComVeredito(XMLCadastro.XML)) {
        XMLCadastro.MotivoRetorno = QStringLiteral("Resposta sem cadastro: ") + XMLCadastro.MotivoRetorno;
        progresso(QStringLiteral("Retorno sem situação do cadastro"));
        return sefaz::kNaoConsultado;
    }
    try {
        if (XMLCadastro.SituacaoRetorno == QLatin1String("111")) {
            const QString xml = XMLCadastro.XML, situacao = XMLCadastro.SituacaoRetorno,
                          motivo = XMLCadastro.MotivoRetorno;
            XMLCadastro = local;
            XMLCadastro.XML = xml;
            XMLCadastro.SituacaoRetorno = situacao;
            XMLCadastro.MotivoRetorno = motivo;
            // leBloco left bare digits here because it was called for a single registration; with
            // the hyphen added, both branches hand on the same form.
            XMLCadastro.CEP = CepComHifen(XMLCadastro.CEP);
            mostraEndereco();
            return XMLCadastro.SituacaoCadastro == QLatin1String("1") ? sefaz::kHabilitado : sefaz::kNaoHabilitado;
        }
        if (XMLCadastro.SituacaoRetorno == QLatin1String("112")) {
            // Several registrations: the one of the customer's state registration
            // wins; without it, the first enabled one, else the last.
            const QString ie = inscricaoCliente(CNPJ);
            const QStringList blocos = BlocosCadastro(XMLCadastro.XML);
            // -1 means not chosen yet, and each later rule runs only while it stands. With 123 on
            // file and blocks 999 (situation 0), 555 (1) and 123 (0), the third is taken and the
            // result is kNaoHabilitado, although the second is enabled. With nothing on file, the
            // second would win.
            qsizetype escolhido = -1;
            if (!ie.isEmpty())
                for (qsizetype i = 0; i < blocos.size() && escolhido < 0; ++i)
                    if (SomenteNumeros(GetValueTag(QStringLiteral("IE"), blocos.at(i))) == ie)
                        escolhido = i;
            for (qsizetype i = 0; i < blocos.size() && escolhido < 0; ++i)
                if (codigo(QStringLiteral("cSit"), blocos.at(i)) == QLatin1String("1"))
                    escolhido = i;
            if (escolhido < 0)
                escolhido = blocos.size() - 1;
            // The blocks are read in order up to the chosen one: a block without
            // an address keeps the one before it, and only a block with an
            // address writes the labels.
            for (qsizetype i = 0; i <= escolhido; ++i)
                if (leBloco(blocos.at(i), XMLCadastro, true))
                    mostraEndereco();
            return XMLCadastro.SituacaoCadastro == QLatin1String("1") ? sefaz::kHabilitado : sefaz::kNaoHabilitado;
        }
    } catch (const std::exception &e) {
        XMLCadastro.SituacaoRetorno.clear();
        XMLCadastro.MotivoRetorno = kv::redactSecrets(routing::exceptionText(e));
        progresso(QStringLiteral("Conexão com eDoc falhou"));
        return sefaz::kNaoConsultado;
    }
    return sefaz::kSemCadastro;
}

// --- dialog ------------------------------------------------------------------

int TF_SEFAZ::ConsultaNovoCNPJ(double CodigoEmpresa, const QString &CNPJ)
{
    // These have to be set before exec, because showEvent copies the document into the widgets and
    // the button handler queries with them. exec returns when the dialog is accepted or rejected.
    _CodigoEmpresa = CodigoEmpresa;
    _TipoDocumento = tdCNPJ;
    _Documento = CNPJ;
    exec();
    return _Resultado;
}

void TF_SEFAZ::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A spontaneous event comes from the window system, such as restoring a minimized window.
    // Returning here keeps an open address panel and its choice in place.
    if (event->spontaneous())
        return;
    LTipoDocumento->setText(NomeDocumento());
    edDocumento->setText(_Documento);
    Panel1->hide();
    adjustSize();
}

bool TF_SEFAZ::eventFilter(QObject *watched, QEvent *event)
{
    // The state is picked from the list; typed characters are discarded.
    if (watched == cmbUF && event->type() == QEvent::KeyPress) {
        const auto *tecla = static_cast<QKeyEvent *>(event);
        // Arrow keys, Tab and Enter carry no printable text and still reach the combo box.
        if (!tecla->text().isEmpty() && tecla->text().at(0).isPrint())
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TF_SEFAZ::cxButton1Click()
{
    _Resultado = ConsultaCNPJ(_CodigoEmpresa, _Documento, cmbUF->currentText());
    if (_Resultado == sefaz::kHabilitado || _Resultado == sefaz::kNaoHabilitado) {
        progresso(QStringLiteral("Validando CEP..."));
        // Without a postal code, or without a lookup function, the result of the query stands as
        // it is.
        if (!XMLCadastro.CEP.isEmpty() && consultaCEP) {
            EnderecoCEP endereco;
            // The lookup answers 0 for found and -1 for not found; other values are treated as a
            // failed connection.
            switch (consultaCEP(XMLCadastro.CEP, endereco)) {
            case -1:
                LProgresso->setText(QStringLiteral("CEP não encontrado!"));
                R_endereco2->setText(QStringLiteral("CEP não encontrado!"));
                R_endereco2->setEnabled(false);
                _Resultado = sefaz::kCepNaoEncontrado;
                break;
            case 0:
                LProgresso->setText(QStringLiteral("Escolha o endereço e clique em \"Confirmar\"."));
                R_endereco2->setText(endereco.Endereco + QLatin1Char(' ') + endereco.Bairro + QLatin1Char(' ')
                                     + endereco.Municipio + QLatin1Char('-') + endereco.UF);
                R_endereco2->setEnabled(true);
                // Kept apart from XMLCadastro, which takes it over in b_confirmarClick if the
                // second address is chosen.
                enderecoCep_ = endereco;
                _Resultado = sefaz::kHabilitado;
                break;
            default:
                LProgresso->setText(QStringLiteral("Problema de comunicação com WebService CEP. Verifique sua "
                                                   "conexão com a Internet e tente consultar novamente."));
                // Sends the flow to the question about a new query below, although the
                // registration itself was read.
                _Resultado = sefaz::kNaoConsultado;
                break;
            }
        }
    }
    // An unknown postal code still opens the panel, since the registered address can be confirmed
    // without it.
    if (_Resultado == sefaz::kHabilitado || _Resultado == sefaz::kNaoHabilitado
        || _Resultado == sefaz::kCepNaoEncontrado) {
        Panel1->show();
        // The width stays as the user left it. The larger of the two heights is used, so long
        // texts aren't cut off.
        resize(width(), std::max(v_Height, sizeHint().height()));
        b_confirmar->setEnabled(true);
        return;
    }
    // Left for kNaoConsultado and kSemCadastro. Yes keeps the dialog open with the focus on the
    // state, and no closes it as rejected.
    if (kv::dialogs().yesNo(QStringLiteral("Deseja efetuar nova consulta?"))) {
        cmbUF->setFocus();
        return;
    }
    reject();
}

void TF_SEFAZ::b_confirmarClick()
{
    // The second address replaces street, district, city and state. The house number is cleared
    // because it belonged to the other address and the lookup supplies none; name and postal code
    // stay as registered.
    if (R_endereco2->isChecked()) {
        XMLCadastro.Endereco = enderecoCep_.Endereco;
        XMLCadastro.Bairro = enderecoCep_.Bairro;
        XMLCadastro.Cidade = enderecoCep_.Municipio;
        XMLCadastro.UF = enderecoCep_.UF;
        XMLCadastro.Numero.clear();
    }
    accept();
}
