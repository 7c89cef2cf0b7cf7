// "&Gerar" of the route form on the demo database: the generic text files,
// the Visilog workbooks, the Pathfind files, the integration records of the
// orders and customers, the resend from "Enviados", and what a failure leaves.
#include "platform/core/Settings.h"
#include "tests/support/DemoErpFixture.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/office/Spreadsheet.h"
#include "platform/ui/GridView.h"
#include "platform/ui/Progress.h"
#include "routing/route_planning/ArquivoRoteirizador.h"
#include "routing/route_planning/ConsultasRemessa.h"
#include "routing/route_planning/U_ConsultaClienteSefazMultiSelecao.h"
#include "routing/route_planning/U_IntegracaoPedidosRoteirizacao.h"
#include "standin/erpdb/Builder.h"
#include "standin/erpdb/Connection.h"
#include "standin/erpdb/ErpDb.h"
#include "standin/erpdb/demo/DemoData.h"
#include "standin/host/demo/GerenciadorEdocDemo.h"
#include "tests/support/ModalCloser.h"
#include "tests/support/PublishSeams.h"
#include "tests/support/TestPaths.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUuid>
#include <QLabel>
#include <QProgressBar>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <QXmlStreamReader>

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace demo = standin::erpdb::demo;

namespace {

// The fixed day behind the expected dates: novoPedido() dates its orders two days earlier, on 13
// March, and the Pathfind file name carries 15-03-2024.
const QDate kHoje(2024, 3, 15);
// Day, month and year, then the time 10:30:00, as it appears in the file names:
// PED15032024_103000.txt. The expected names hold only while the form's clock stands at this
// moment.
const QString kCarimbo = QStringLiteral("15032024_103000");

// The demo's document manager behind the SEFAZ check of "&Gerar", and the
// check's window closed by the operator once the check has ended.
struct SefazDaDemo {
    explicit SefazDaDemo(const QSqlDatabase &db)
    {
        edoc.aponta(db);
        fecha.setInterval(0);
        QObject::connect(&fecha, &QTimer::timeout, [] {
            // The cast gives null for any other modal window, which is then left alone.
            auto *janela = qobject_cast<TF_ConsultaClienteSefazMultiSelecao *>(QApplication::activeModalWidget());
            // Waits for the end of the check, since a close during the check cancels it and
            // nothing would be generated.
            if (janela && !janela->emConsulta())
                janela->close();
        });
        fecha.start();
    }
    // Has to outlive the generation it serves. Its consultas() count tells the tests that the
    // check really asked.
    standin::host::GerenciadorEdocDemo edoc;
    // Stops with this object, so windows opened afterwards are no longer closed for the test.
    QTimer fecha;
};

// Runs the route form against the demo database. A test opens the form for a company with
// abreForm(), ticks orders with marca(), queues the answer to the question and generates; it then
// compares the output folder, the integration records and the message texts. The layout under test
// follows from the company chosen.
class Geracao : public DemoErpFixture {
protected:
    void SetUp() override
    {
        DemoErpFixture::SetUp();
        // Fixed to a comma because the golden files and the expected lines hold numbers such as
        // 000000050,400000.
        kv::Settings::instance().set(QString::fromLatin1(kv::setting::RouteFileDecimalSeparator), QStringLiteral(","));
    }
    void liberaForms() override { form_.reset(); }

    TF_IntegracaoPedidosRoteirizacao &abreForm(int empresa)
    {
        // The company is set in the database session before the form is made, so the form opens on
        // it.
        standin::erpdb::Builder(db_).exec(QStringLiteral("BEGIN KARVO.PKG_KARVO.SET_EMPRESA(%1); END;").arg(empresa));
        // Destroys the form of an earlier call. References from that call end here, which is why
        // the tests that loop over companies take a new one in each round.
        form_ = std::make_unique<TF_IntegracaoPedidosRoteirizacao>();
        form_->FormShow();
        return *form_;
    }

    // Searches the active tab and ticks the orders given.
    static void marca(TF_IntegracaoPedidosRoteirizacao &f, kv::GridView *view, const QList<int> &pedidos)
    {
        // The search acts on the active tab, so the view passed in must be the one of that tab. It
        // also reloads the list, and earlier ticks are gone.
        f.B_LocalizarClick();
        // Goes over the rows the view shows. An order that is not among them is skipped without a
        // failure.
        for (int linha = 0; linha < view->viewRowCount(); ++linha)
            if (pedidos.contains(view->viewValue(linha, QStringLiteral("SEQUENCIAL_PEDIDO")).toInt()))
                view->setViewValue(linha, QStringLiteral("SELECIONADO"), kv::Variant(1));
    }

    // Chooses a company in the combo as a user does.
    static void escolheEmpresa(TF_IntegracaoPedidosRoteirizacao &f, int empresa)
    {
        for (int i = 0; i < f.cmbEmpresa->count(); ++i) {
            // Moves to each entry just to read its key; choose() then makes the choice in the way
            // a user does.
            f.cmbEmpresa->setCurrentIndex(i);
            if (f.cmbEmpresa->keyValue().toInt() == empresa) {
                f.cmbEmpresa->choose(i);
                return;
            }
        }
        FAIL() << "company " << empresa << " not in the list";
    }

    // Key -> SITUACAO_INTEGRACAO|NOME_ARQUIVO of the integration records of a table.
    std::map<int, QString> registros(const char *tabela, const char *chave) const
    {
        // One entry per key: a second record of the same order would overwrite the first and go
        // unnoticed, so the resend test also counts the rows in the table.
        std::map<int, QString> r;
        QSqlQuery q(db_);
        EXPECT_TRUE(q.exec(QStringLiteral("SELECT %1, SITUACAO_INTEGRACAO, NOME_ARQUIVO FROM KARVO_VEN.%2")
                               .arg(QLatin1String(chave), QLatin1String(tabela))));
        // A null file name leaves nothing after the bar, as in "E|".
        while (q.next())
            r[q.value(0).toInt()] = q.value(1).toString() + QLatin1Char('|') + q.value(2).toString();
        return r;
    }
    std::map<int, QString> registrosPedidos() const { return registros("PEDIDO_INTEGRACAO", "SEQUENCIAL_PEDIDO"); }
    std::map<int, QString> registrosClientes() const { return registros("CLIENTE_INTEGRACAO", "CODIGO_CLIENTE"); }

    // With the SEFAZ check behind "&Gerar": ticks a pending order whose customer is enabled and one whose customer
    // is not, and generates; the check ran and only the first was sent. The two orders.
    std::pair<int, int> geraComClienteBloqueado(TF_IntegracaoPedidosRoteirizacao &f, int empresa,
                                                const SefazDaDemo &sefaz)
    {
        const int liberado = demo::pedido(empresa, demo::Caso::Pendente);
        const int bloqueado = demo::pedido(empresa, demo::Caso::PendenteRemessa); // its customer is not enabled
        marca(f, f.cxGridPendentesDBTV, {liberado, bloqueado});
        // Answers the confirmation of the generation. The check's own window is closed by the
        // timer in sefaz, which must therefore exist before this call.
        dialogs_.answer(kv::DialogResult::Yes);
        f.B_Gerar->click();

        // Shows that the check asked the manager, so the missing record of the blocked order is
        // not due to some other reason.
        EXPECT_GE(sefaz.edoc.consultas(), 1u);
        const auto registros = registrosPedidos();
        EXPECT_EQ(registros.count(liberado), 1u);
        EXPECT_EQ(registros.count(bloqueado), 0u);
        return {liberado, bloqueado};
    }

    // Includes hidden files, so a temporary file left behind under a name starting with a dot is
    // noticed too. Sorted by name, which puts CLI before PED.
    QStringList arquivos() const { return QDir(saida_.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }
    QByteArray le(const QString &arquivo) const
    {
        QFile f(QDir(saida_.path()).filePath(arquivo));
        // The marker and the one in golden() differ, so two missing files do not compare as equal.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    static QByteArray golden(const QString &nome)
    {
        QFile f(testDataDir() + QStringLiteral("/route_files/") + nome);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<no golden file>");
    }
    // The texts of the message boxes in the order they were shown; the last one is usually the
    // result of the run.
    QStringList textos() const
    {
        QStringList t;
        for (const auto &m : dialogs_.messages())
            t << m.text;
        return t;
    }

    // A pending order of its own for a company (category without the SEFAZ check).
    void novoPedido(int empresa, int numero, int cliente)
    {
        standin::erpdb::Builder b(db_);
        // 13 March, two days before kHoje, for the issue, billing and delivery dates alike.
        const QDateTime dia = kHoje.addDays(-2).startOfDay();
        // Category 2 keeps the order out of the SEFAZ check, so a test can press "&Gerar" without
        // setting up a SefazDaDemo.
        b.insert(QStringLiteral("KARVO_VEN.PEDIDO"), {{"SEQUENCIAL_PEDIDO", numero},
                                                      {"NUMERO_PEDIDO", numero},
                                                      {"CODIGO_EMPRESA", empresa},
                                                      {"CODIGO_CLIENTE", cliente},
                                                      {"CODIGO_REPRESENTANTE", 1},
                                                      {"SEQUENCIAL_CATEGORIA_PEDIDO", 2},
                                                      {"FECHADO", 1},
                                                      {"SITUACAO", demo::kSituacaoRoteirizar},
                                                      {"DATA_EMISSAO", dia},
                                                      {"DATA_FATURAMENTO", dia},
                                                      {"DATA_ENTREGA", dia}});
        b.insert(QStringLiteral("KARVO_VEN.ITEM_PEDIDO"), {{"SEQUENCIAL_PEDIDO", numero},
                                                           {"SEQUENCIAL_ITEM", 1},
                                                           {"CODIGO_PRODUTO", 3},
                                                           {"QUANTIDADE", 7},
                                                           {"EXPEDIDO", 0},
                                                           {"TIPO_UNIDADE_MEDIDA", "K"},
                                                           {"VALOR_UNITARIO", 2}});
    }

    // The current form; abreForm() replaces it and liberaForms() releases it.
    std::unique_ptr<TF_IntegracaoPedidosRoteirizacao> form_;
};

// --- the workbook read back ------------------------------------------------------

QByteArray membro(const QString &zip, const QString &nome)
{
    QProcess p;
    // With -p the member goes to standard output and nothing is unpacked on disk. The callers skip
    // their test first when unzip is not installed.
    p.start(QStringLiteral("unzip"), {QStringLiteral("-p"), zip, nome});
    EXPECT_TRUE(p.waitForFinished(30000));
    // A member that is not in the archive makes unzip exit with an error, and the message names
    // it.
    EXPECT_EQ(p.exitCode(), 0) << nome.toStdString();
    return p.readAllStandardOutput();
}

// The first sheet of an .xlsx: its name, the column widths and every cell
// ("A1" -> text, or the number's text), dates with their style's format.
struct Planilha {
    QString nome;
    // One entry per column, with the ranges of the sheet already expanded, so the size is the
    // number of columns described.
    std::vector<double> larguras;
    // Holds the cells present in the sheet's XML. One that was not written is absent, and at()
    // gives an empty text for it.
    std::map<QString, QString> celulas;
    // Anything that is not a shared string counts as "n", dates included.
    std::map<QString, QString> tipos; // "s" text, "n" number

    QString at(const QString &ref) const
    {
        auto it = celulas.find(ref);
        return it == celulas.end() ? QString() : it->second;
    }
};

// Reads three members of the archive: the sheet's name from the workbook, the shared strings, then
// the cells. The strings have to come before the cells, which refer to them by position.
Planilha lePlanilha(const QString &caminho)
{
    Planilha p;
    {
        QXmlStreamReader r(membro(caminho, QStringLiteral("xl/workbook.xml")));
        while (!r.atEnd())
            if (r.readNext() == QXmlStreamReader::StartElement && r.name() == QLatin1String("sheet")
                && p.nome.isEmpty())
                p.nome = r.attributes().value(QStringLiteral("name")).toString();
    }
    // A text cell stores an index, not its text: with "ID_Entrada" as the first entry here, a cell
    // holding 0 reads as ID_Entrada.
    QStringList partilhados;
    {
        QXmlStreamReader r(membro(caminho, QStringLiteral("xl/sharedStrings.xml")));
        while (!r.atEnd()) {
            r.readNext();
            // Each si element opens one entry and the text inside it is added piece by piece, so a
            // string split into several runs still takes a single position.
            if (r.isStartElement() && r.name() == QLatin1String("si"))
                partilhados << QString();
            else if (r.isCharacters() && !partilhados.isEmpty())
                partilhados.last() += r.text();
        }
    }
    QXmlStreamReader r(membro(caminho, QStringLiteral("xl/worksheets/sheet1.xml")));
    QString ref, tipo, valor;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && r.name() == QLatin1String("col")) {
            const int min = r.attributes().value(QStringLiteral("min")).toInt();
            const int max = r.attributes().value(QStringLiteral("max")).toInt();
            // One col element may cover several columns: min 2 and max 4 add the same width three
            // times.
            for (int c = min; c <= max; ++c)
                p.larguras.push_back(r.attributes().value(QStringLiteral("width")).toDouble());
        } else if (r.isStartElement() && r.name() == QLatin1String("c")) {
            ref = r.attributes().value(QStringLiteral("r")).toString();
            tipo = r.attributes().value(QStringLiteral("t")).toString();
            // Emptied at each new cell; otherwise a cell without a v element would take over the
            // value of the one before it.
            valor.clear();
        } else if (r.isStartElement() && r.name() == QLatin1String("v")) {
            valor = r.readElementText();
        } else if (r.isEndElement() && r.name() == QLatin1String("c")) {
            // Stored when the cell closes, once its v element has been read. An index outside the
            // list gives an empty text.
            p.celulas[ref] = tipo == QLatin1String("s") ? partilhados.value(valor.toInt()) : valor;
            p.tipos[ref] = tipo == QLatin1String("s") ? QStringLiteral("s") : QStringLiteral("n");
        }
    }
    return p;
}

} // namespace

// --- records, lines and names ----------------------------------------------------

TEST(ArquivoRoteirizador, FillingNumbersAndNames)
{
    EXPECT_EQ(PreencheEsquerda(QStringLiteral("123"), 5, QStringLiteral(" ")), QStringLiteral("  123"));
    // A text longer than its field loses its end: "ABCDEF" in 3 positions becomes "ABC".
    EXPECT_EQ(PreencheDireita(QStringLiteral("ABCDEF"), 3, QStringLiteral(" ")), QStringLiteral("ABC"));
    EXPECT_EQ(PreencheDireita(QString(), 1, QStringLiteral(" ")), QStringLiteral(" "));

    struct Caso {
        double valor;
        char separador;
        const char *esperado; // nullptr: refused
    };
    // The field has 16 positions: nine digits, the separator and six decimals. A minus sign takes
    // one of the nine, so -99999999 still fits while -100000000 is refused, and so is 1000000000
    // without a sign. The sixth decimal is rounded: 0.0000005 becomes 0.000001, and
    // 999999999.9999994 goes down and keeps fitting.
    const Caso casos[] = {
        {12.5, ',', "000000012,500000"},      {12.5, '.', "000000012.500000"},
        {0, ',', "000000000,000000"},         {999999999.9999994, ',', "999999999,999999"},
        {1000000000, ',', nullptr},           {-12.5, ',', "-00000012,500000"},
        {-99999999, ',', "-99999999,000000"}, {-100000000, ',', nullptr},
        {0.0000005, ',', "000000000,000001"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.valor);
        if (c.esperado) {
            // The order and the field name are passed along with the number for the error that a
            // refused value raises.
            const QString r = routing::numeroRoteirizador(c.valor, QLatin1Char(c.separador), QStringLiteral("Pedido 1"),
                                                          QStringLiteral("TOTAL_PESO"));
            EXPECT_EQ(r, QLatin1String(c.esperado));
            // The records are lines of fixed positions, so a number of any other length would
            // shift the fields after it.
            EXPECT_EQ(r.size(), 16);
        } else {
            EXPECT_THROW(routing::numeroRoteirizador(c.valor, QLatin1Char(c.separador), QStringLiteral("Pedido 1"),
                                                     QStringLiteral("TOTAL_PESO")),
                         kv::Error);
        }
    }

    using routing::TipoArquivoRoteirizador;
    EXPECT_EQ(routing::baseArquivoRoteirizador(TipoArquivoRoteirizador::PedidosTexto,
                                               QDateTime(QDate(2026, 12, 14), QTime(17, 16, 5))),
              QStringLiteral("PED14122026_171605"));
    // At exactly midnight the expected name ends with the date, without "_000000".
    EXPECT_EQ(routing::baseArquivoRoteirizador(TipoArquivoRoteirizador::ClientesPlanilha,
                                               QDateTime(QDate(2026, 12, 14), QTime(0, 0))),
              QStringLiteral("CLI14122026"));
}

TEST(ArquivoRoteirizador, IdentifiersAreRefusedNotCutTextsAreCut)
{
    // The values of one row by column name, at the limits: a customer code of exactly 15
    // characters and a name of 70, ten more than its field takes.
    std::map<QString, kv::Variant> valores{
        {QStringLiteral("SEQUENCIAL_PEDIDO"), kv::Variant(1001.0)},
        {QStringLiteral("CODIGO_CLIENTE"), kv::Variant(QStringLiteral("123456789012345"))},
        {QStringLiteral("RAZAO_SOCIAL"), kv::Variant(QString(70, QLatin1Char('X')))},
        {QStringLiteral("TOTAL_PESO"), kv::Variant(50.4)},
    };
    // Refers to the map itself, so a value changed further down is seen by the next call. A column
    // that is not in the map reads as null.
    const routing::LinhaPedido linha = [&](const char *campo) {
        auto it = valores.find(QString::fromLatin1(campo));
        return it == valores.end() ? kv::Variant::null() : it->second;
    };
    const TPedidoRoteirizador p = routing::pedidoRoteirizador(linha, QLatin1Char(','));
    // The line is the code in 15 positions, the order number right-aligned in 15, a space, the
    // weight 50,4 in 16, and a second number in 16. That last one is null in this row and is
    // written as zero.
    EXPECT_EQ(routing::linhaPedidoRoteirizador(p),
              QStringLiteral("123456789012345           1001 000000050,400000000000000,000000"));
    const TClienteRoteirizador c = routing::clienteRoteirizador(linha);
    EXPECT_EQ(c.FNome, QString(60, QLatin1Char('X')));
    // The cut name does not change the length: the customer line has 225 positions.
    EXPECT_EQ(routing::linhaClienteRoteirizador(c).size(), 225);

    // One digit more than the field takes. A shortened code would name another customer, so the
    // record is refused instead.
    valores[QStringLiteral("CODIGO_CLIENTE")] = kv::Variant(QStringLiteral("1234567890123456"));
    try {
        routing::clienteRoteirizador(linha);
        ADD_FAILURE() << "a 16-digit customer code was accepted";
    } catch (const kv::Error &e) {
        // The message names the order, the value, the field and its width, which tells the
        // operator what to correct.
        EXPECT_EQ(e.message(), QStringLiteral("Pedido 1001: o valor \"1234567890123456\" do campo CODIGO_CLIENTE não "
                                              "cabe em 15 posições."));
    }
    // The order record applies the same limit to the customer code as the customer record.
    EXPECT_THROW(routing::pedidoRoteirizador(linha, QLatin1Char(',')), kv::Error);
}

// --- generation ---------------------------------------------------------------

TEST_F(Geracao, GenericFilesTwoOrdersOfOneCustomer)
{
    auto &f = abreForm(demo::kEmpresaRoteirizador);
    const int a = demo::pedido(demo::kEmpresaRoteirizador, demo::Caso::Pendente);
    const int b = demo::pedido(demo::kEmpresaRoteirizador, demo::Caso::PendenteItensMistos);
    // Both orders belong to one customer, so the golden customer file and the golden order file
    // cover different numbers of records.
    marca(f, f.cxGridPendentesDBTV, {a, b});
    dialogs_.answer(kv::DialogResult::Yes);
    // Called directly and not through the button, so the SEFAZ check takes no part. That is why
    // the remittance order further down goes out although its customer is not enabled.
    f.geraRemessaPendentes();

    const QString ped = QStringLiteral("PED") + kCarimbo + QStringLiteral(".txt");
    const QString cli = QStringLiteral("CLI") + kCarimbo + QStringLiteral(".txt");
    EXPECT_EQ(arquivos(), (QStringList{cli, ped}));
    EXPECT_EQ(le(cli), golden(QStringLiteral("generico_clientes.txt")));
    EXPECT_EQ(le(ped), golden(QStringLiteral("generico_pedidos.txt")));
    // The generic layout records the bare file name, without the folder, and gives both orders the
    // name of the order file.
    EXPECT_EQ(registrosPedidos()[a], QStringLiteral("E|") + ped);
    EXPECT_EQ(registrosPedidos()[b], QStringLiteral("E|") + ped);
    EXPECT_EQ(textos().last(), QStringLiteral("Arquivo gerado com sucesso!"));

    // A second generation in the same second takes a name of its own.
    f.B_LocalizarClick();
    const int c = demo::pedido(demo::kEmpresaRoteirizador, demo::Caso::PendenteRemessa);
    marca(f, f.cxGridPendentesDBTV, {c});
    dialogs_.answer(kv::DialogResult::Yes);
    f.geraRemessaPendentes();
    EXPECT_EQ(registrosPedidos()[c], QStringLiteral("E|PED") + kCarimbo + QStringLiteral("_1.txt"));
    // The first file still has its original content: the second run added a file and did not
    // overwrite this one.
    EXPECT_EQ(le(ped), golden(QStringLiteral("generico_pedidos.txt")));
}

TEST_F(Geracao, VisilogCustomersByIntegrationStateAndTheWorkbooks)
{
    // The workbooks are read back with unzip, so without it there is nothing to compare.
    if (QStandardPaths::findExecutable(QStringLiteral("unzip")).isEmpty())
        GTEST_SKIP() << "unzip not installed";
    const int empresa = demo::kEmpresaVisilog;
    // Customer 101 waits for a resend (P), 103 was sent (E), 102 never was.
    standin::erpdb::Builder bd(db_);
    // State P means the customer has to go again. He is expected with "A" in the first column, and
    // his record turns to E with the new file name.
    bd.insert(QStringLiteral("KARVO_VEN.CLIENTE_INTEGRACAO"), {{"ID_CLIENTE_INTEGRACAO", 501},
                                                               {"CODIGO_CLIENTE", 101},
                                                               {"SITUACAO_INTEGRACAO", "P"},
                                                               {"NOME_ARQUIVO", "CLI1.xls"}});
    // State E keeps the customer out of the file, and his record keeps the old name CLI2.xls.
    bd.insert(QStringLiteral("KARVO_VEN.CLIENTE_INTEGRACAO"), {{"ID_CLIENTE_INTEGRACAO", 502},
                                                               {"CODIGO_CLIENTE", 103},
                                                               {"SITUACAO_INTEGRACAO", "E"},
                                                               {"NOME_ARQUIVO", "CLI2.xls"}});
    // Brings in customer 102, who has no integration record and is therefore expected with "I" in
    // the first column.
    novoPedido(empresa, 2901, demo::kClienteVarejo);
    auto &f = abreForm(empresa);
    const int pa = demo::pedido(empresa, demo::Caso::Pendente);
    const int pb = demo::pedido(empresa, demo::Caso::PendenteRemessa);
    marca(f, f.cxGridPendentesDBTV, {pa, pb, 2901});
    dialogs_.answer(kv::DialogResult::Yes);
    f.geraRemessaPendentes();

    const QString ped = QStringLiteral("PED") + kCarimbo + QStringLiteral(".xls");
    const QString cli = QStringLiteral("CLI") + kCarimbo + QStringLiteral(".xls");
    // Stops the test here, because the workbooks opened below would otherwise be missing.
    ASSERT_EQ(arquivos(), (QStringList{cli, ped}));
    const auto clientes = registrosClientes();
    EXPECT_EQ(clientes.at(101), QStringLiteral("E|") + cli);
    EXPECT_EQ(clientes.at(102), QStringLiteral("E|") + cli);
    EXPECT_EQ(clientes.at(103), QStringLiteral("E|CLI2.xls"));
    for (int p : {pa, pb, 2901})
        EXPECT_EQ(registrosPedidos()[p], QStringLiteral("E|") + ped);

    // Customers: titles, widths, one row per customer sent, in list order.
    const Planilha c = lePlanilha(QDir(saida_.path()).filePath(cli));
    EXPECT_EQ(c.nome, QStringLiteral("Clientes_xls"));
    // 36 columns, A to AJ, which is why the last title is looked up in AJ1.
    ASSERT_EQ(c.larguras.size(), 36u);
    EXPECT_NEAR(c.larguras[0], 13, 1);
    EXPECT_NEAR(c.larguras[35], 19, 1);
    EXPECT_EQ(c.at("A1"), QStringLiteral("ID_Entrada"));
    EXPECT_EQ(c.at("AJ1"), QStringLiteral("Longitude Transp"));
    EXPECT_EQ(c.at("A2"), QStringLiteral("A"));
    EXPECT_EQ(c.at("B2"), QStringLiteral("101"));
    EXPECT_EQ(c.at("C2"), QStringLiteral("ATACADO BOM PRECO LTDA"));
    EXPECT_EQ(c.at("X2"), QStringLiteral("1"));
    EXPECT_EQ(c.at("Y2"), QStringLiteral("CAPITAL"));
    // The type is checked apart from the text, since a zero written as text would also read as
    // "0".
    EXPECT_EQ(c.tipos.at("M2"), QStringLiteral("n"));
    EXPECT_EQ(c.at("M2"), QStringLiteral("0"));
    EXPECT_EQ(c.at("A3"), QStringLiteral("I"));
    EXPECT_EQ(c.at("B3"), QStringLiteral("102"));
    // The list ends after two customers: 103 is left out of this file although his order is in the
    // other one.
    EXPECT_EQ(c.at("A4"), QString());

    // Orders: one row per ticked order, numbers as numbers, the delivery date as a date.
    const Planilha p = lePlanilha(QDir(saida_.path()).filePath(ped));
    EXPECT_EQ(p.nome, QStringLiteral("Pedidos_xls"));
    ASSERT_EQ(p.larguras.size(), 24u);
    EXPECT_EQ(p.at("E1"), QStringLiteral("Dt Prevista de Operacao"));
    EXPECT_EQ(p.at("A2"), QString::number(pa));
    EXPECT_EQ(p.at("B2"), QStringLiteral("101"));
    EXPECT_EQ(p.at("C2"), QStringLiteral("BOM PRECO"));
    EXPECT_EQ(p.tipos.at("F2"), QStringLiteral("n"));
    EXPECT_DOUBLE_EQ(p.at("F2").toDouble(), 50.4);
    EXPECT_EQ(p.tipos.at("E2"), QStringLiteral("n"));
    // A date cell holds a serial number, so the expected delivery day, 14 March, is turned into
    // the same kind of number before the comparison.
    EXPECT_DOUBLE_EQ(p.at("E2").toDouble(), kv::serialDate(kHoje.addDays(-1).startOfDay()));
    // The order of customer 103 is sent even though his customer row is not; the integration state
    // affects the customer file alone.
    EXPECT_EQ(p.at("B3"), QStringLiteral("103"));
    EXPECT_EQ(p.at("A4"), QStringLiteral("2901"));
    EXPECT_EQ(p.at("A5"), QString());
}

TEST_F(Geracao, FailingWriterRecordsNothingAndLeavesNoFile)
{
    // Each layout has its own writer, so the same fault is tried on four companies.
    for (int empresa :
         {demo::kEmpresaRoteirizador, demo::kEmpresaVisilog, demo::kEmpresaPathfind, demo::kEmpresaRoadnet}) {
        SCOPED_TRACE(empresa);
        // The output folder is a file: nothing can be created in it.
        const QString bloqueio = QDir(saida_.path()).filePath(QStringLiteral("bloqueio"));
        {
            // Opened in a block of its own so that the file is closed before the form tries to
            // write.
            QFile f(bloqueio);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        // The path goes through that file, as in bloqueio/sub, so the folder cannot be made
        // either.
        standin::erpdb::Builder(db_).exec(
            QStringLiteral(
                "UPDATE KARVO_VEN.PARAMETROS SET CAMINHO_GRAVACAO_ARQUIVO_EXP = '%1/sub' WHERE CODIGO_EMPRESA = %2")
                .arg(bloqueio)
                .arg(empresa));
        const auto antes = registrosPedidos();
        auto &f = abreForm(empresa);
        marca(f, f.cxGridPendentesDBTV, {demo::pedido(empresa, demo::Caso::Pendente)});
        dialogs_.clear();
        dialogs_.answer(kv::DialogResult::Yes);
        f.B_GerarClick();
        EXPECT_EQ(registrosPedidos(), antes);
        // Only the obstacle itself is there: no output and no temporary file beside it.
        EXPECT_EQ(arquivos(), QStringList{QStringLiteral("bloqueio")});
        EXPECT_FALSE(f.pnlProgressBar->isVisibleTo(&f));
        const QStringList t = textos();
        // The question plus the message about the failure.
        ASSERT_GE(t.size(), 2);
        EXPECT_FALSE(t.contains(QStringLiteral("Arquivo gerado com sucesso!")));
        const kv::MessageKind ultima = dialogs_.messages().back().messageKind;
        EXPECT_TRUE(ultima == kv::MessageKind::Error || ultima == kv::MessageKind::Warning);
        // The order is still pending.
        EXPECT_TRUE(f.Q_Pedidos->locate(QStringLiteral("SEQUENCIAL_PEDIDO"),
                                        kv::Variant(demo::pedido(empresa, demo::Caso::Pendente))));
        // Removed so that the next company starts with an empty folder and creates its own
        // obstacle.
        QFile::remove(bloqueio);
    }
}

// A run is one unit for every layout: records that fail (a trigger on the
// integration records) or a disk that fills while the second file is written
// leave no file of the run in the folder, no order or customer recorded and
// no success shown; the retry takes the names the first try would have had.
TEST_F(Geracao, ARunThatFailsMidwayLeavesNoFileAndNoRecord)
{
    struct Layout {
        int empresa;
        // A fault on the second file is the telling one: the first has been written by then and
        // must disappear as well.
        const char *segundoArquivo; // the temporary name of the run's second file holds this
    };
    const Layout layouts[] = {{demo::kEmpresaRoteirizador, "/.PED"},
                              {demo::kEmpresaVisilog, "/.PED"},
                              {demo::kEmpresaPathfind, "/.REMESSA_PRODUTO"},
                              {demo::kEmpresaRoadnet, "/.Produto"}};
    enum class Falha { Registro, DiscoCheio };
    // The wording depends on the layout, so both texts count as success.
    const QStringList sucessos{QStringLiteral("Arquivo gerado com sucesso!"),
                               QStringLiteral("Arquivos gerados com sucesso!")};
    const auto contaSucessos = [&] {
        int n = 0;
        for (const QString &t : textos())
            n += sucessos.contains(t) ? 1 : 0;
        return n;
    };
    // The application's own SQLite connection. A TEMP trigger exists only on the connection that
    // creates it, so one made elsewhere would not touch the form's inserts.
    sqlite3 *h = standin::erpdb::connectionOf(db_)->handle();
    const publish_seams::Umask022 volta; // puts the system's calls back
    // Raised in every round, so the eight rounds use the orders 7601 to 7608 and none meets an
    // order that was already sent.
    int numero = 7600;
    for (const Layout &l : layouts) {
        for (Falha falha : {Falha::Registro, Falha::DiscoCheio}) {
            SCOPED_TRACE(l.empresa);
            SCOPED_TRACE(falha == Falha::Registro ? "failing record" : "disk full on the second file");
            // Files of the round before would push this one to names with "_1", and the check on
            // the retry's names would fail for the wrong reason.
            QDir(saida_.path()).removeRecursively();
            QDir().mkpath(saida_.path());
            // The rounds share one customer, so his record is removed to make him new to each
            // layout again.
            exec(QStringLiteral("DELETE FROM KARVO_VEN.CLIENTE_INTEGRACAO"));
            novoPedido(l.empresa, ++numero, demo::kClienteVarejo);
            auto &f = abreForm(l.empresa);
            marca(f, f.cxGridPendentesDBTV, {numero});
            if (falha == Falha::Registro) {
                // RAISE(ABORT) makes the insert of the order's record fail, after the form has
                // begun its work.
                ASSERT_EQ(sqlite3_exec(h,
                                       "CREATE TEMP TRIGGER falha BEFORE INSERT ON \"KARVO_VEN.PEDIDO_INTEGRACAO\" "
                                       "BEGIN SELECT RAISE(ABORT, 'falha injetada'); END",
                                       nullptr, nullptr, nullptr),
                          SQLITE_OK)
                    << sqlite3_errmsg(h);
            } else {
                // Only a write to a file whose name contains this text fails, so the run's first
                // file is written normally.
                publish_seams::discoCheioEm() = l.segundoArquivo;
                kv::publishCalls().write = &publish_seams::escritaDiscoCheio;
            }
            const auto pedidosAntes = registrosPedidos();
            const auto clientesAntes = registrosClientes();
            dialogs_.clear();
            dialogs_.answer(kv::DialogResult::Yes);
            f.B_Gerar->click();

            EXPECT_TRUE(arquivos().isEmpty()) << arquivos().join(QLatin1Char(' ')).toStdString();
            EXPECT_EQ(registrosPedidos(), pedidosAntes);
            EXPECT_EQ(registrosClientes(), clientesAntes);
            EXPECT_EQ(contaSucessos(), 0) << textos().join(QLatin1Char('|')).toStdString();
            // A transaction left open would hold back the writes of the retry and of the following
            // rounds.
            EXPECT_FALSE(database_->inTransaction());
            // With no message at all the kind falls back to Information, so the check below fails
            // and back() is not called on an empty list.
            const kv::MessageKind ultima =
                dialogs_.messages().empty() ? kv::MessageKind::Information : dialogs_.messages().back().messageKind;
            EXPECT_TRUE(ultima == kv::MessageKind::Error || ultima == kv::MessageKind::Warning)
                << textos().join(QLatin1Char('|')).toStdString();

            // The fault gone, the retry sends the order under the first names.
            if (falha == Falha::Registro) {
                ASSERT_EQ(sqlite3_exec(h, "DROP TRIGGER falha", nullptr, nullptr, nullptr), SQLITE_OK);
            }
            // Done for both faults; after a failing record it changes nothing, since the write
            // call was not replaced.
            kv::publishCalls() = kv::systemPublishCalls();
            // Searches again and ticks the same order, which works because the failed run left it
            // pending.
            marca(f, f.cxGridPendentesDBTV, {numero});
            dialogs_.clear();
            dialogs_.answer(kv::DialogResult::Yes);
            f.B_Gerar->click();
            const QStringList escritos = arquivos();
            EXPECT_FALSE(escritos.isEmpty());
            for (const QString &nome : escritos) {
                // A "_1" would mean that the failed run had left a file holding the first name.
                EXPECT_FALSE(nome.contains(QLatin1String("_1."))) << nome.toStdString();
                // A leading dot marks a temporary name; after a success each file must have its
                // final one.
                EXPECT_FALSE(nome.startsWith(QLatin1Char('.'))) << nome.toStdString();
            }
            ASSERT_EQ(registrosPedidos().count(numero), 1u);
            EXPECT_TRUE(registrosPedidos().at(numero).startsWith(QStringLiteral("E|")));
            EXPECT_EQ(contaSucessos(), 1) << textos().join(QLatin1Char('|')).toStdString();
        }
    }
}

// One run at a time: while "&Gerar" runs and pumps the window's events, the
// form refuses its close and takes no other action ("&Processar Retorno",
// Escape, the company combo's keys); the run completes, and afterwards the
// form acts and closes again.
TEST_F(Geracao, WhileARunGoesTheFormRefusesItsCloseAndOtherActions)
{
    const int empresa = demo::kEmpresaPathfind;
    novoPedido(empresa, 7701, demo::kClienteVarejo);
    auto &f = abreForm(empresa);
    // The form must be visible and active for the mouse and key events below to count as real
    // input.
    f.show();
    QApplication::setActiveWindow(&f);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    marca(f, f.cxGridPendentesDBTV, {7701});
    const kv::Variant empresaAntes = f.cmbEmpresa->keyValue();

    bool tentou = false;
    // Starts as true, so the test also fails if the attempt below is never made.
    bool fechou = true;
    // Queued, so it waits for the next time events are handled. Nothing handles them between here
    // and the click, which puts the attempts inside the run.
    QMetaObject::invokeMethod(
        &f,
        [&] {
            tentou = true;
            fechou = f.close();
            QTest::mouseClick(f.B_ProcessarRetorno, Qt::LeftButton);
            QTest::keyClick(f.cmbEmpresa, Qt::Key_Down);
            QTest::keyClick(&f, Qt::Key_Escape);
        },
        Qt::QueuedConnection);
    dialogs_.clear();
    dialogs_.answer(kv::DialogResult::Yes);
    f.B_Gerar->click();

    // Proves that the run did handle events; otherwise the refusals below would have been tested
    // by nothing.
    EXPECT_TRUE(tentou);
    EXPECT_FALSE(fechou);
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(f.cmbEmpresa->keyValue() == empresaAntes);
    // Processing a return would ask for a file through a dialog of another kind than a message.
    for (const auto &r : dialogs_.records())
        EXPECT_EQ(r.kind, kv::ScriptedDialogs::Kind::Message) << "a return file was asked for";
    EXPECT_EQ(registrosPedidos().count(7701), 1u);
    EXPECT_EQ(textos().count(QStringLiteral("Arquivos gerados com sucesso!")), 1);

    // The lock has to be lifted at the end of the run, or the form could not be used or closed any
    // more.
    EXPECT_TRUE(f.B_ProcessarRetorno->isEnabled());
    EXPECT_TRUE(f.cmbEmpresa->isEnabled());
    EXPECT_TRUE(f.close());
}

TEST_F(Geracao, NumberTooLongForItsFieldStopsBeforeAnyFile)
{
    // A weight of ten integer digits: its column holds it, the record's field of 16 positions does not.
    novoPedido(demo::kEmpresaRoteirizador, 1901, 101);
    standin::erpdb::Builder b(db_);
    // The weight becomes 1234567890.000000, which takes 17 positions: ten digits, the point and
    // six decimals.
    b.exec(QStringLiteral("UPDATE KARVO_VEN.ITEM_PEDIDO SET QUANTIDADE = 1234567890 WHERE SEQUENCIAL_PEDIDO = 1901"));
    auto &f = abreForm(demo::kEmpresaRoteirizador);
    // An ordinary order is ticked as well, to show that one value that does not fit stops the
    // whole run and not just its own line.
    marca(f, f.cxGridPendentesDBTV, {1901, demo::pedido(demo::kEmpresaRoteirizador, demo::Caso::Pendente)});
    ASSERT_EQ(f.Q_Pedidos->recordCount(), 4);
    const auto antes = registrosPedidos();
    dialogs_.answer(kv::DialogResult::Yes);
    f.B_GerarClick();
    EXPECT_TRUE(arquivos().isEmpty());
    EXPECT_EQ(registrosPedidos(), antes);
    ASSERT_FALSE(textos().isEmpty());
    // The message shows the value with a point, whatever separator the files use.
    EXPECT_EQ(textos().last(), QStringLiteral("Pedido 1901: o valor \"1234567890.000000\" do campo TOTAL_PESO não "
                                              "cabe em 16 posições."));
}

TEST_F(Geracao, TickedRowHiddenByTheFilterIsNeitherSentNorRecorded)
{
    const int empresa = demo::kEmpresaPathfind;
    auto &f = abreForm(empresa);
    const int a = demo::pedido(empresa, demo::Caso::Pendente);
    const int b = demo::pedido(empresa, demo::Caso::PendenteRemessa);
    const int c = demo::pedido(empresa, demo::Caso::PendenteItensMistos);
    marca(f, f.cxGridPendentesDBTV, {a, b, c});
    // Only the orders of Curitiba's customers... the remittance order is delivered elsewhere.
    kv::GridView *v = f.cxGridPendentesDBTV;
    // Hides one row after the ticks were set, so order b is still ticked in the data but no longer
    // visible. The number is captured by value, as the filter may outlive this statement.
    v->filterProxy()->setColumnFilter(v->columnOf(QStringLiteral("SEQUENCIAL_PEDIDO")),
                                      [b](const kv::Variant &x) { return x.toInt() != b; });
    // Makes sure that the filter hid exactly one row before the generation relies on it.
    ASSERT_EQ(v->viewRowCount(), f.Q_Pedidos->recordCount() - 1);
    dialogs_.answer(kv::DialogResult::Yes);
    f.geraRemessaPendentes();

    const auto registros = registrosPedidos();
    EXPECT_EQ(registros.count(a), 1u);
    EXPECT_EQ(registros.count(c), 1u);
    EXPECT_EQ(registros.count(b), 0u);
    // The order file holds the same two orders.
    const QByteArray pedidos = le(QStringLiteral("REMESSA_PEDIDO-15-03-2024.txt"));
    // One line per order, so two line ends stand for two orders.
    EXPECT_EQ(pedidos.count("\r\n"), 2);
    // The Pathfind order number is filled with zeros on the left to 15 positions: 1001 would read
    // 000000000001001.
    EXPECT_TRUE(pedidos.contains(QString::number(a).rightJustified(15, QLatin1Char('0')).toLatin1()));
    EXPECT_FALSE(pedidos.contains(QString::number(b).rightJustified(15, QLatin1Char('0')).toLatin1()));
    // Here the record holds the full path of the file, unlike the generic layout, which records
    // only its name.
    EXPECT_EQ(registros.at(a), QStringLiteral("E|") + saida_.path() + QStringLiteral("/REMESSA_PEDIDO-15-03-2024.txt"));
}

TEST_F(Geracao, ResendRenamesTheFileAndKeepsTheOrderSent)
{
    const int empresa = demo::kEmpresaRoteirizador;
    auto &f = abreForm(empresa);
    // The tab is chosen first because both the search in marca() and "&Gerar" act on the active
    // one.
    f.pgPedidos->setActivePage(f.tabPedidoEnviado);
    const int enviado = demo::pedido(empresa, demo::Caso::Enviado);
    marca(f, f.cxGridEnviadosDBTV, {enviado});
    const auto antes = registrosPedidos();
    dialogs_.answer(kv::DialogResult::Yes);
    f.B_Gerar->click();

    ASSERT_FALSE(dialogs_.messages().empty());
    EXPECT_EQ(dialogs_.messages().front().text,
              QStringLiteral("Confima a geração dos Arquivos de Remessa para os pedidos selecionados?"));
    const auto depois = registrosPedidos();
    // The resend changes the existing record and adds none.
    EXPECT_EQ(depois.size(), antes.size());
    EXPECT_EQ(depois.at(enviado), QStringLiteral("E|PED") + kCarimbo + QStringLiteral(".txt"));
    QSqlQuery q(db_);
    // Counted in the table because registrosPedidos() keeps one entry per order and would hide a
    // second record.
    ASSERT_TRUE(q.exec(
        QStringLiteral("SELECT COUNT(*) FROM KARVO_VEN.PEDIDO_INTEGRACAO WHERE SEQUENCIAL_PEDIDO = %1").arg(enviado)));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 1);
    // The sent list was searched again: the order is there with its new file.
    ASSERT_TRUE(f.Q_PedidosEnviados->locate(QStringLiteral("SEQUENCIAL_PEDIDO"), kv::Variant(enviado)));
    // The refreshed list has to show the new name, not the one read before the resend.
    EXPECT_EQ(f.Q_PedidosEnviados->fieldByName(QStringLiteral("NOME_ARQUIVO"))->asString(),
              QStringLiteral("PED") + kCarimbo + QStringLiteral(".txt"));
    EXPECT_FALSE(f.pnlProgressBar->isVisibleTo(&f));
}

TEST_F(Geracao, VisilogResendSendsEveryCustomerAgainAsChanged)
{
    if (QStandardPaths::findExecutable(QStringLiteral("unzip")).isEmpty())
        GTEST_SKIP() << "unzip not installed";
    const int empresa = demo::kEmpresaVisilog;
    // In state E this customer would be left out of a first sending, as 103 is in the test above.
    // A resend takes him regardless, marked "A".
    standin::erpdb::Builder(db_).insert(QStringLiteral("KARVO_VEN.CLIENTE_INTEGRACAO"), {{"ID_CLIENTE_INTEGRACAO", 501},
                                                                                         {"CODIGO_CLIENTE", 101},
                                                                                         {"SITUACAO_INTEGRACAO", "E"},
                                                                                         {"NOME_ARQUIVO", "CLI1.xls"}});
    auto &f = abreForm(empresa);
    f.pgPedidos->setActivePage(f.tabPedidoEnviado);
    const int enviado = demo::pedido(empresa, demo::Caso::Enviado);
    marca(f, f.cxGridEnviadosDBTV, {enviado});
    dialogs_.answer(kv::DialogResult::Yes);
    f.B_GerarClick();

    const QString cli = QStringLiteral("CLI") + kCarimbo + QStringLiteral(".xls");
    // The customer record moves to the new file name along with the order's.
    EXPECT_EQ(registrosClientes().at(101), QStringLiteral("E|") + cli);
    EXPECT_EQ(registrosPedidos().at(enviado), QStringLiteral("E|PED") + kCarimbo + QStringLiteral(".xls"));
    const Planilha c = lePlanilha(QDir(saida_.path()).filePath(cli));
    EXPECT_EQ(c.at("A2"), QStringLiteral("A"));
    EXPECT_EQ(c.at("B2"), QStringLiteral("101"));
}

TEST_F(Geracao, SefazCheckRunsFirstAndABlockedCustomersOrderIsNotSent)
{
    // Must exist before the form generates: it connects the manager and closes the check's window,
    // which would otherwise wait for an operator.
    SefazDaDemo sefaz(db_);
    const int empresa = demo::kEmpresaRoteirizador;
    auto &f = abreForm(empresa);
    const auto [liberado, bloqueado] = geraComClienteBloqueado(f, empresa, sefaz);
    QSqlQuery q(db_);
    ASSERT_TRUE(q.exec(
        QStringLiteral("SELECT SITUACAO_SINTEGRA FROM KARVO_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = %1").arg(bloqueado)));
    ASSERT_TRUE(q.next());
    // The check leaves its verdict on the order even though the order was not sent.
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("B"));
    // One line in the order file: the enabled customer's order alone.
    EXPECT_EQ(le(QStringLiteral("PED") + kCarimbo + QStringLiteral(".txt")).count("\r\n"), 1);
    // The lists were searched again: neither order is pending any more.
    EXPECT_FALSE(f.Q_Pedidos->locate(QStringLiteral("SEQUENCIAL_PEDIDO"), kv::Variant(liberado)));
    EXPECT_FALSE(f.Q_Pedidos->locate(QStringLiteral("SEQUENCIAL_PEDIDO"), kv::Variant(bloqueado)));
}

TEST_F(Geracao, SefazCheckReadsTheTickedOrdersOfTheFormThatGenerates)
{
    SefazDaDemo sefaz(db_);
    const int empresa = demo::kEmpresaRoteirizador;
    auto &f = abreForm(empresa);
    // Another route form made after it holds the global name, with no list open.
    TF_IntegracaoPedidosRoteirizacao outra;
    // Confirms the setup: the global now points to the other form, so a check that read the ticks
    // through it would find no open list.
    ASSERT_EQ(F_IntegracaoPedidosRoteirizacao.data(), &outra);
    // The check has to work on f, the form whose button was pressed.
    geraComClienteBloqueado(f, empresa, sefaz);
}

TEST_F(Geracao, ASecondClickWhileGeneratingIsIgnored)
{
    // Message boxes that press "&Gerar" again while the first question is up.
    struct Insistente : kv::ScriptedDialogs {
        std::function<void()> aoPerguntar;
        kv::DialogResult message(const kv::MessageRequest &r) override
        {
            // Reacts to the first yes/no question only, the moment at which the run has started
            // but waits for an answer.
            if (r.buttons == kv::MessageButtons::YesNo && aoPerguntar) {
                // Taken out and cleared before the call, so a question raised by the second click
                // would not trigger another click in turn.
                auto f = std::move(aoPerguntar);
                aoPerguntar = nullptr;
                f();
            }
            return kv::ScriptedDialogs::message(r);
        }
    } insistente;
    // Puts these boxes in place of the fixture's for the length of the test, so the answers are
    // queued on insistente and not on dialogs_.
    kv::DialogsScope scope(insistente);
    auto &f = abreForm(demo::kEmpresaRoteirizador);
    const int pedido = demo::pedido(demo::kEmpresaRoteirizador, demo::Caso::Pendente);
    marca(f, f.cxGridPendentesDBTV, {pedido});
    insistente.answer(kv::DialogResult::Yes);
    // A second answer stands ready, so that a second run, if one started, would go on to its end
    // and be seen in the counts.
    insistente.answer(kv::DialogResult::Yes);
    insistente.aoPerguntar = [&f] { f.B_Gerar->click(); };
    f.B_Gerar->click();

    int perguntas = 0;
    for (const auto &m : insistente.messages())
        perguntas += m.buttons == kv::MessageButtons::YesNo ? 1 : 0;
    EXPECT_EQ(perguntas, 1);
    EXPECT_EQ(arquivos().size(), 2); // one CLI and one PED file
    EXPECT_EQ(registrosPedidos()[pedido], QStringLiteral("E|PED") + kCarimbo + QStringLiteral(".txt"));
    // The button has to work again once the run is over.
    EXPECT_TRUE(f.B_Gerar->isEnabled());
}

TEST_F(Geracao, NothingTickedAndRavexAndDeclining)
{
    // Pathfind without a ticked order: the error box, nothing written.
    auto &f = abreForm(demo::kEmpresaPathfind);
    // Searched but not ticked, so the list has rows and only the ticks are missing.
    f.B_LocalizarClick();
    dialogs_.answer(kv::DialogResult::Yes);
    f.B_GerarClick();
    EXPECT_EQ(
        textos().last(),
        QStringLiteral("OPERAÇÃO NÃO PERMITIDA! É necessário selecionar ao menos um pedido. Por favor verifique."));
    EXPECT_TRUE(arquivos().isEmpty());

    // Declining the question writes nothing.
    marca(f, f.cxGridPendentesDBTV, {demo::pedido(demo::kEmpresaPathfind, demo::Caso::Pendente)});
    dialogs_.clear();
    dialogs_.answer(kv::DialogResult::No);
    const auto antes = registrosPedidos();
    f.B_GerarClick();
    EXPECT_EQ(registrosPedidos(), antes);
    EXPECT_TRUE(arquivos().isEmpty());

    // Generic layout without ticks: nothing visible after the question.
    auto &g = abreForm(demo::kEmpresaRoteirizador);
    // f was destroyed when this form was made, and only g may be used from here on. The list is
    // again searched without ticks.
    g.B_LocalizarClick();
    dialogs_.clear();
    dialogs_.answer(kv::DialogResult::Yes);
    g.B_GerarClick();
    // The one message is the question itself: this layout ends quietly, where Pathfind shows an
    // error box.
    EXPECT_EQ(dialogs_.messages().size(), 1u);

    // Ravex: the focused order goes through the monitoring form, whose log is
    // shown (the demo's Ravex company has no Ravex monitoring, which it says).
    auto &r = abreForm(demo::kEmpresaRavex);
    // On this company the same button sends the order instead of writing files, and its text says
    // so.
    ASSERT_EQ(r.B_Gerar->text(), QStringLiteral("Enviar"));
    dialogs_.clear();
    ModalCloser fecha;
    QString log;
    // Reads the log while the window is up, since it is closed right afterwards.
    fecha.onModal = [&](QWidget *w) {
        if (auto *memo = w->findChild<QTextEdit *>(QStringLiteral("memoRetorno")))
            log = memo->toPlainText();
    };
    r.B_GerarClick();
    // This path asks no question, so no answer has been queued for it.
    EXPECT_TRUE(dialogs_.messages().empty());
    EXPECT_EQ(fecha.seen, QStringList{QStringLiteral("F_IntegracaoMonitoramentoViagens|")});
    EXPECT_TRUE(log.contains(QStringLiteral("não é Ravex"))) << log.toStdString();
}

TEST_F(Geracao, ACompanyChangeEmptiesTheListsSoNothingActsOnThePreviousCompany)
{
    // Visilog's lists searched and an order ticked; then Roadnet chosen without a search.
    auto &f = abreForm(demo::kEmpresaVisilog);
    // The pending tab comes last and so stays active for the ticks set below.
    for (QWidget *aba : {f.tabPedidosInconsistente, f.tabPedidoEnviado, f.tabPedidoPendente}) {
        f.pgPedidos->setActivePage(aba);
        f.B_LocalizarClick();
    }
    const int pedido = demo::pedido(demo::kEmpresaVisilog, demo::Caso::Pendente);
    marca(f, f.cxGridPendentesDBTV, {pedido});
    // The lists must hold something first; otherwise finding them empty after the change would
    // show nothing.
    ASSERT_GT(f.Q_PedidosEnviados->recordCount(), 0);
    ASSERT_TRUE(f.qryRetorno->active());

    // Choosing the same company again keeps the lists and the tick.
    escolheEmpresa(f, demo::kEmpresaVisilog);
    ASSERT_TRUE(f.Q_Pedidos->active());
    ASSERT_TRUE(f.Q_Pedidos->locate(QStringLiteral("SEQUENCIAL_PEDIDO"), kv::Variant(pedido)));
    // The same choice made twice is not a change: the tick would be lost if the list were closed
    // or searched again.
    EXPECT_EQ(f.Q_Pedidos->fieldByName(QStringLiteral("SELECIONADO"))->asInteger(), 1);

    escolheEmpresa(f, demo::kEmpresaRoadnet);
    // The four queries must be closed, not just empty, so that no row of the earlier company can
    // be reached through any tab.
    for (kv::Query *q : {f.Q_Pedidos, f.Q_PedidosInconsistente, f.Q_PedidosEnviados, f.qryRetorno})
        EXPECT_FALSE(q->active()) << q->objectName().toStdString();
    EXPECT_EQ(f.cxGridPendentesDBTV->viewRowCount(), 0);
    EXPECT_EQ(f.cxGridEnviadosDBTV->viewRowCount(), 0);

    // "&Gerar": nothing to send, no file, no record.
    const auto antes = registrosPedidos();
    dialogs_.clear();
    dialogs_.answer(kv::DialogResult::Yes);
    // Run for the new company without a search. The tick set under the earlier one must not be
    // found.
    f.B_GerarClick();
    EXPECT_EQ(registrosPedidos(), antes);
    EXPECT_TRUE(arquivos().isEmpty()) << arquivos().join(QLatin1Char(' ')).toStdString();
    ASSERT_FALSE(textos().isEmpty());
    EXPECT_EQ(
        textos().last(),
        QStringLiteral("OPERAÇÃO NÃO PERMITIDA! É necessário selecionar ao menos um pedido. Por favor verifique."));

    // "Imprimir" and the spreadsheet copies find nothing to act on.
    dialogs_.clear();
    f.SpeedButton3Click();
    f.btnExportaExcelClick();
    f.SpeedButton1Click();
    // Three buttons, one message: the print reports that there is nothing to print, and the
    // spreadsheet copies do nothing without a word.
    ASSERT_EQ(dialogs_.records().size(), 1u);
    EXPECT_EQ(dialogs_.records().front().text,
              QStringLiteral("ATENÇÃO! Não existem dados inconsistentes visíveis para a impressão"));
}

TEST_F(Geracao, AnOrderTheFileDoesNotHoldIsNeitherSentNorRecorded)
{
    for (int empresa : {demo::kEmpresaPathfind, demo::kEmpresaRoadnet}) {
        SCOPED_TRACE(empresa);
        // Emptied for each company so that the file list belongs to this layout alone.
        QDir(saida_.path()).removeRecursively();
        QDir().mkpath(saida_.path());
        // Blocks of ten per company keep the numbers apart: company 4 would use 7140, 7141 and
        // 7142.
        const int fica = 7100 + empresa * 10;
        const int sai = fica + 1;
        novoPedido(empresa, fica, demo::kClienteVarejo);
        novoPedido(empresa, sai, demo::kClienteVarejo);
        auto &f = abreForm(empresa);
        marca(f, f.cxGridPendentesDBTV, {fica, sai});
        // One ticked order went to another company after the search.
        standin::erpdb::Builder(db_).exec(
            QStringLiteral("UPDATE KARVO_VEN.PEDIDO SET CODIGO_EMPRESA = 9 WHERE SEQUENCIAL_PEDIDO = %1").arg(sai));
        // The form's list still shows both orders ticked, while the database now gives only one of
        // them to this company. The file is made from the database, and the records must follow
        // the file.
        dialogs_.clear();
        dialogs_.answer(kv::DialogResult::Yes);
        f.B_GerarClick();
        const auto registros = registrosPedidos();
        // The order that stayed is sent as usual; the missing one does not stop the run.
        EXPECT_EQ(registros.count(fica), 1u);
        EXPECT_EQ(registros.count(sai), 0u);

        // Every ticked order in another company: no file at all, no record.
        const int outro = fica + 2;
        novoPedido(empresa, outro, demo::kClienteVarejo);
        f.B_LocalizarClick();
        // Ticked while still in this company, then moved away by the update below, so that nothing
        // ticked is left for the file.
        marca(f, f.cxGridPendentesDBTV, {outro});
        standin::erpdb::Builder(db_).exec(
            QStringLiteral("UPDATE KARVO_VEN.PEDIDO SET CODIGO_EMPRESA = 9 WHERE SEQUENCIAL_PEDIDO = %1").arg(outro));
        const QStringList antes = arquivos();
        dialogs_.clear();
        dialogs_.answer(kv::DialogResult::Yes);
        f.B_GerarClick();
        // Compared with the records after the first run, which must stay exactly as they were.
        EXPECT_EQ(registrosPedidos(), registros);
        // The files of the first run remain, and no empty file is added to them.
        EXPECT_EQ(arquivos(), antes);
        ASSERT_FALSE(textos().isEmpty());
        EXPECT_EQ(textos().last(), QStringLiteral("OPERAÇÃO NÃO PERMITIDA! É necessário selecionar ao menos um "
                                                  "pedido. Por favor verifique."));
    }
}

TEST_F(Geracao, RecordsAreWrittenInOneTransactionWithProgress)
{
    // Every progress step is due: the window is repainted after each record.
    kv::ProgressPace::setClock([]() -> qint64 {
        static qint64 agora = 0;
        return agora += 1000;
    });
    // Gives the clock back when the test ends, including an end through a failed ASSERT.
    struct Volta {
        ~Volta() { kv::ProgressPace::setClock(nullptr); }
    } volta;
    const int empresa = demo::kEmpresaRoteirizador;
    for (int p : {7301, 7302, 7303})
        novoPedido(empresa, p, demo::kClienteVarejo);
    auto &f = abreForm(empresa);
    QStringList rotulos;
    QTimer observa;
    // Fires each time the form handles events, which is how the label can be read in the middle of
    // the run.
    observa.setInterval(0);
    QObject::connect(&observa, &QTimer::timeout, [&] {
        // Joins text and bar value, as in "... 2 de 3 [2]", so a label that runs ahead of its bar
        // would be noticed.
        const QString t = f.cxLblProgressBar->text() + QStringLiteral(" [%1]").arg(f.cxProgressBar->value());
        if (f.pnlProgressBar->isVisibleTo(&f) && t.startsWith(QLatin1String("Gravando"))
            && (rotulos.isEmpty() || rotulos.last() != t))
            rotulos << t;
    });
    observa.start();

    // A record that fails: none of the three is written.
    sqlite3 *h = standin::erpdb::connectionOf(db_)->handle();
    // Fails on 7303 alone, the last of the three, so two records have been written by the time the
    // error comes.
    ASSERT_EQ(sqlite3_exec(h,
                           "CREATE TEMP TRIGGER falha BEFORE INSERT ON \"KARVO_VEN.PEDIDO_INTEGRACAO\" "
                           "WHEN NEW.SEQUENCIAL_PEDIDO = 7303 BEGIN SELECT RAISE(ABORT, 'falha injetada'); END",
                           nullptr, nullptr, nullptr),
              SQLITE_OK)
        << sqlite3_errmsg(h);
    const auto antes = registrosPedidos();
    marca(f, f.cxGridPendentesDBTV, {7301, 7302, 7303});
    dialogs_.answer(kv::DialogResult::Yes);
    f.B_Gerar->click();
    EXPECT_EQ(registrosPedidos(), antes);
    // The rollback must close the transaction too, as the second run on the same connection opens
    // its own.
    EXPECT_FALSE(database_->inTransaction());
    EXPECT_FALSE(textos().contains(QStringLiteral("Arquivo gerado com sucesso!")));
    // The database's own error text has to reach the operator.
    EXPECT_TRUE(textos().join(QLatin1Char('|')).contains(QLatin1String("falha injetada")))
        << textos().join(QLatin1Char('|')).toStdString();
    // Shows that two records had really been written before the failure, so their absence
    // afterwards comes from the rollback.
    EXPECT_TRUE(rotulos.contains(QStringLiteral("Gravando a integração dos pedidos... 2 de 3 [2]")))
        << rotulos.join(QLatin1Char('|')).toStdString();

    // Without the fault: all three, the progress from the first to the last.
    ASSERT_EQ(sqlite3_exec(h, "DROP TRIGGER falha", nullptr, nullptr, nullptr), SQLITE_OK);
    // Drops the labels of the failed run, which would otherwise mix with the sequence checked
    // below.
    rotulos.clear();
    marca(f, f.cxGridPendentesDBTV, {7301, 7302, 7303});
    dialogs_.answer(kv::DialogResult::Yes);
    f.B_GerarClick();
    for (int p : {7301, 7302, 7303})
        EXPECT_EQ(registrosPedidos().count(p), 1u) << p;
    // The records' progress from the first to the last (the panel may show other texts before).
    const QString esperado = QStringList{QStringLiteral("Gravando a integração dos pedidos... 0 de 3 [0]"),
                                         QStringLiteral("Gravando a integração dos pedidos... 1 de 3 [1]"),
                                         QStringLiteral("Gravando a integração dos pedidos... 2 de 3 [2]"),
                                         QStringLiteral("Gravando a integração dos pedidos... 3 de 3 [3]")}
                                 .join(QLatin1Char('|'));
    // Only the end is compared, so texts shown before the first record do not matter.
    EXPECT_TRUE(rotulos.join(QLatin1Char('|')).endsWith(esperado)) << rotulos.join(QLatin1Char('|')).toStdString();
}

// No text of an earlier step stays in the progress label: under every box
// of a generation, and under the question of the next one, it reads "...".
TEST_F(Geracao, TheProgressLabelKeepsNoTextOfAnEarlierStep)
{
    struct Observadora : kv::ScriptedDialogs {
        // Null while no form is being watched; the messages are then passed on without being
        // noted.
        QLabel *rotulo = nullptr;
        QStringList vistos;
        kv::DialogResult message(const kv::MessageRequest &r) override
        {
            // Notes the start of the message beside the label's text at that very moment, so a
            // failure tells which box showed the leftover.
            if (rotulo)
                vistos << r.text.left(20) + QStringLiteral(" | ") + rotulo->text();
            return kv::ScriptedDialogs::message(r);
        }
    } observadora;
    kv::DialogsScope scope(observadora);
    int numero = 7400;
    for (const int empresa : {demo::kEmpresaRoteirizador, demo::kEmpresaPathfind}) {
        SCOPED_TRACE(empresa);
        auto &f = abreForm(empresa);
        observadora.rotulo = f.cxLblProgressBar;
        observadora.vistos.clear();
        // Twice on the same form: a text left by the first run would show under the question of
        // the second.
        for (int vez = 0; vez < 2; ++vez) {
            novoPedido(empresa, ++numero, demo::kClienteVarejo);
            marca(f, f.cxGridPendentesDBTV, {numero});
            observadora.answer(kv::DialogResult::Yes);
            f.B_Gerar->click();
        }
        // At least the question of each run must have been seen; with none noted, the loop below
        // would pass without checking anything.
        ASSERT_GE(observadora.vistos.size(), 2);
        for (const QString &visto : observadora.vistos)
            EXPECT_TRUE(visto.endsWith(QStringLiteral(" | ..."))) << visto.toStdString();
        EXPECT_EQ(f.cxLblProgressBar->text(), QStringLiteral("..."));
        // The next abreForm() destroys this form and its label, so the pointer is dropped before
        // that.
        observadora.rotulo = nullptr;
    }
}

// Pathfind and Roadnet: key list 1 is filled once with the ticked orders, in
// one transaction, and the order query of the files runs once (what the file
// holds is read from the query the order writer walks); files and records as
// before.
TEST_F(Geracao, KeyListFilledOnceInOneTransactionAndTheOrderQueryRunOnce)
{
    struct Eventos {
        // The sequence of events on the connection: "I" for a row added to the key list, "C" for a
        // commit. Only the order of the two shows whether the inserts share a transaction.
        QStringList lista;
    } eventos;
    sqlite3 *h = standin::erpdb::connectionOf(db_)->handle();
    // SQLite calls this for each row changed on the connection; the filter keeps the inserts into
    // the key list's table and ignores the others.
    sqlite3_update_hook(
        h,
        [](void *p, int op, const char *, const char *tabela, sqlite3_int64) {
            if (op == SQLITE_INSERT && QByteArray(tabela) == "KARVO.CLAUSULA_IN")
                static_cast<Eventos *>(p)->lista << QStringLiteral("I");
        },
        &eventos);
    sqlite3_commit_hook(
        h,
        [](void *p) {
            static_cast<Eventos *>(p)->lista << QStringLiteral("C");
            // Zero lets the commit go through; any other value would turn it into a rollback.
            return 0;
        },
        &eventos);
    // The hooks hold a pointer to eventos, a local of this test. Declared after it, the guard runs
    // first and removes them while it still exists.
    const auto semGanchos = qScopeGuard([h] {
        sqlite3_update_hook(h, nullptr, nullptr);
        sqlite3_commit_hook(h, nullptr, nullptr);
    });
    // The first 60 characters of the order query are enough to recognise its executions in the
    // statement log.
    const QString textoPedidos =
        routing::sqlConsulta(routing::ConsultaRemessa::RemessaPedido).join(QLatin1Char('\n')).left(60);

    for (int empresa : {demo::kEmpresaPathfind, demo::kEmpresaRoadnet}) {
        SCOPED_TRACE(empresa);
        const QList<int> numeros{7400 + empresa * 10, 7401 + empresa * 10, 7402 + empresa * 10};
        for (int n : numeros)
            novoPedido(empresa, n, demo::kClienteVarejo);
        auto &f = abreForm(empresa);
        marca(f, f.cxGridPendentesDBTV, numeros);
        dialogs_.clear();
        dialogs_.answer(kv::DialogResult::Yes);
        // Cleared right before the click, after the search and the ticks, so the log and the
        // events cover the generation only.
        standin::erpdb::clearStatementLog(db_);
        eventos.lista.clear();
        f.B_GerarClick();
        const QStringList log = standin::erpdb::statementLog(db_);

        // Cleared once, the three orders added, one commit after the last.
        EXPECT_EQ(log.filter(QStringLiteral("DELETE KARVO.CLAUSULA_IN")).size(), 1)
            << log.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(log.filter(QStringLiteral("INSERT INTO KARVO.CLAUSULA_IN")).size(), 3);
        const QString sequencia = eventos.lista.join(QString());
        // A commit after each insert would begin with "IC". Only the start is compared, because
        // later commits of the same run, such as that of the records, may follow.
        EXPECT_TRUE(sequencia.startsWith(QStringLiteral("IIIC"))) << sequencia.toStdString();
        // With exactly three inserts in the whole run, the list was not filled a second time for
        // another file.
        EXPECT_EQ(sequencia.count(QLatin1Char('I')), 3) << sequencia.toStdString();
        // The order query once.
        int consultas = 0;
        for (const QString &s : log)
            consultas += s.startsWith(textoPedidos) ? 1 : 0;
        // A second execution could see other data than the first, and the records might then no
        // longer match the file.
        EXPECT_EQ(consultas, 1) << textoPedidos.toStdString();

        // The three sent and recorded under the order file.
        const auto registros = registrosPedidos();
        for (int n : numeros) {
            ASSERT_EQ(registros.count(n), 1u) << n;
            EXPECT_TRUE(registros.at(n).startsWith(QStringLiteral("E|"))) << registros.at(n).toStdString();
        }
        EXPECT_EQ(textos().count(QStringLiteral("Arquivos gerados com sucesso!")), 1);
    }
}
