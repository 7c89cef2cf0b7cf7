// The Pathfind and Roadnet outgoing files: layouts byte for byte, names,
// empty queries, refused numbers, failures that leave nothing behind.
#include "tests/routing/route_planning/RouteFilesFixture.h"
#include "tests/support/TestPaths.h"

#include "platform/core/PublishedFile.h"
#include "platform/core/Settings.h"
#include "platform/ui/Progress.h"
#include "routing/route_planning/FormataCampo.h"
#include "routing/route_planning/U_ExportacaoPathFindClientes.h"
#include "routing/route_planning/U_ExportacaoPathFindPedidos.h"
#include "routing/route_planning/U_ExportacaoPathFindProdutos.h"
#include "routing/route_planning/U_ExportacaoPathFindVeiculos.h"
#include "routing/route_planning/U_ExportacaoRoadnetClientes.h"
#include "routing/route_planning/U_ExportacaoRoadnetPedidos.h"
#include "routing/route_planning/U_ExportacaoRoadnetProdutos.h"
#include "routing/shell/RotinasTexto.h"
#include "tests/support/PublishSeams.h"

#include <QLabel>
#include <QProgressBar>
#include <QSignalSpy>

using routing::ConsultaRemessa;

namespace {

// On a difference the file actually written is kept beside the build for a look.
void expectGolden(const QByteArray &actual, const QString &goldenName, const QByteArray &expected)
{
    // The copy takes the golden file's name, so the two can be compared directly. If it cannot be
    // opened the copy is skipped, and the expectation below still reports the difference.
    if (actual != expected) {
        QDir().mkpath(testBinaryDir() + QStringLiteral("/route_files_actual"));
        QFile f(testBinaryDir() + QStringLiteral("/route_files_actual/") + goldenName);
        if (f.open(QIODevice::WriteOnly))
            f.write(actual);
    }
    EXPECT_EQ(actual.toStdString(), expected.toStdString()) << goldenName.toStdString();
}

// Splits at '\n' only, so a '\r' stays at the end of each line and counts in its size.
// "a\r\nb\r\n" gives "a\r" and "b\r".
QList<QByteArray> lines(const QByteArray &file)
{
    QList<QByteArray> out = file.split('\n');
    // The piece after the final '\n' is empty and is no line. The same test turns an empty file,
    // which splits into one empty piece, into an empty list.
    if (!out.isEmpty() && out.last().isEmpty())
        out.removeLast();
    return out;
}

} // namespace

TEST(FormataCampoRule, FillsTrimsAndCuts)
{
    // Blanks and control characters go from both ends first; then "A" fills with blanks on the
    // right and "N" with zeros on the left. "12.00" in 7 has 5 characters and gets two zeros. With
    // corta the surplus is cut on the right, so "123456" in 5 becomes "12345"; without it the text
    // stays too long. Type "X" is not filled.
    struct Case {
        const char *texto;
        const char *tipo;
        int largura;
        bool corta;
        const char *esperado;
    } cases[] = {
        {"  abc\t", "A", 6, true, "abc   "},  {"12", "N", 5, true, "00012"},        {"123456", "N", 5, true, "12345"},
        {"123456", "N", 5, false, "123456"},  {"\r\n x \x01", "A", 3, true, "x  "}, {"", "N", 3, true, "000"},
        {"1234.50", "N", 7, true, "1234.50"}, {"12.00", "N", 7, true, "0012.00"},   {"abc", "X", 5, true, "abc"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FormataCampo(QString::fromUtf8(c.texto), QLatin1String(c.tipo), c.largura, c.corta),
                  QString::fromUtf8(c.esperado))
            << c.texto << " " << c.tipo << c.largura;
    // A field of blanks: zeros for "N", blanks for "A".
    EXPECT_EQ(FormataCampo(Espacos(4), QStringLiteral("N"), 4, true), QStringLiteral("0000"));
    // The four blanks are trimmed to nothing and then filled again, so the result comes from the
    // filling and not from the input passing through.
    EXPECT_EQ(FormataCampo(Espacos(4), QStringLiteral("A"), 4, true), QStringLiteral("    "));
}

// Numbers keep the decimals their width leaves; only an integer part (with its
// sign) that does not fit refuses the record, since cutting it would change
// the magnitude. Codes are never cut.
TEST(FormataCampoRule, NumbersLoseDecimalsNeverMagnitude)
{
    // What must fit is the integer part with its sign. "1234.50" in 5 keeps "1234." because four
    // digits and the point fit; "12345.6" in 5 loses the point as well. "-12345" has six
    // characters with its sign and is refused in 5, and so is the 16-digit code in a field of 15.
    struct Case {
        const char *valor;
        const char *tipo;
        int largura;
        const char *esperado; // nullptr: refused
    } cases[] = {
        {"12", "N", 8, "00000012"},
        {"1234.5", "N", 9, "0001234.5"},
        {"1234.50", "N", 5, "1234."},
        {"1234.50", "N", 7, "1234.50"},
        {"1234567.89", "N", 9, "1234567.8"},
        {"12345.6", "N", 5, "12345"},
        {"100.", "N", 3, "100"},
        {"-123.45", "N", 5, "-123."},
        {"123456", "N", 5, nullptr},
        {"123456.5", "N", 5, nullptr},
        {"-12345", "N", 5, nullptr},
        {"123456789", "N", 8, nullptr},
        {"1234567890123456", "A", 15, nullptr},
        {"123456789012345", "A", 15, "123456789012345"},
    };
    for (const Case &c : cases) {
        // All cases go through the same assertions, so the trace is what names the failing one,
        // for example "1234.5 N9".
        SCOPED_TRACE(std::string(c.valor) + " " + c.tipo + std::to_string(c.largura));
        if (c.esperado) {
            EXPECT_EQ(routing::campoNumerico(QLatin1String(c.valor), QLatin1String(c.tipo), c.largura,
                                             QStringLiteral("Pedido 1"), QStringLiteral("X")),
                      QLatin1String(c.esperado));
        } else {
            // Caught by hand instead of with EXPECT_THROW because the message is checked too: it
            // has to name the record, the value, the field and the width.
            try {
                routing::campoNumerico(QLatin1String(c.valor), QLatin1String(c.tipo), c.largura,
                                       QStringLiteral("Pedido 1"), QStringLiteral("VALOR_TOTAL"));
                // Reached only when no exception came; without it an accepted value would pass
                // unnoticed.
                ADD_FAILURE() << "accepted";
            } catch (const kv::Error &e) {
                EXPECT_EQ(e.message(),
                          QStringLiteral("Pedido 1: o valor \"%1\" do campo VALOR_TOTAL não cabe em %2 posições.")
                              .arg(QLatin1String(c.valor))
                              .arg(c.largura));
            }
        }
    }
}

TEST_F(RouteFiles, PathfindFilesMatchTheirLayouts)
{
    // Five orders are chosen but three are expected in the file: 500 belongs to company 2 and 600
    // has no items.
    keys(1, {100, 200, 300, 500, 600});
    keys(2, {7, 8, 9, 10});
    kv::ProgressPanel painel;
    painel.show();
    routing::ProgressoRemessa progresso{nullptr, &painel, painel.bar(), painel.label()};

    QString clientes, pedidos;
    GeraRemessaClientesPathFind(folder(), 1, consulta(ConsultaRemessa::RemessaCliente), clientes, progresso);
    EXPECT_TRUE(painel.isVisibleTo(nullptr)) << "the customer writer leaves the panel as it is";
    GeraRemessaProdutosPathFind(folder(), 1, 0, consulta(ConsultaRemessa::RemessaProduto), progresso);
    EXPECT_TRUE(dialogs_.messages().empty()) << "customers and products of the orders show nothing";
    // Shown again so that the hidden state checked below is the work of the order writer and not
    // left over from the product writer, which also hides the panel.
    painel.show();
    GeraRemessaPedidosPathFind(folder(), 1, consulta(ConsultaRemessa::RemessaPedido), pedidos,
                               consulta(ConsultaRemessa::RemessaItensPedido), progresso);
    EXPECT_FALSE(painel.isVisibleTo(nullptr));
    // One step for each order written: 100, 200 and 300.
    EXPECT_EQ(painel.maximum(), 3);
    // The file written, its name leaves the label.
    EXPECT_EQ(painel.label()->text(), QStringLiteral("..."));
    GeraRemessaVeiculosPathFind(folder(), consulta(ConsultaRemessa::RemessaVeiculo), progresso);

    EXPECT_EQ(clientes, folder() + QStringLiteral("/REMESSA_CLIENTE-05-03-2024.txt"));
    EXPECT_EQ(pedidos, folder() + QStringLiteral("/REMESSA_PEDIDO-05-03-2024.txt"));
    // files() also lists hidden entries, so a leftover temporary file would break this comparison.
    // The date in the names is the fixed server date, 5 March 2024.
    EXPECT_EQ(files(), QStringList({"REMESSA_CLIENTE-05-03-2024.txt", "REMESSA_PEDIDO-05-03-2024.txt",
                                    "REMESSA_PRODUTO-05-03-2024.txt", "REMESSA_VEICULO-05-03-2024.txt"}));
    const auto msgs = dialogs_.messages();
    // An assertion that stops the test, since the next lines index the list. Only the order writer
    // and then the vehicle writer have added a box.
    ASSERT_EQ(msgs.size(), 2u);
    EXPECT_EQ(msgs[0].text, QStringLiteral("Arquivos gerados com sucesso!"));
    EXPECT_EQ(msgs[1].text, QStringLiteral("Arquivo gerado com sucesso!"));

    const struct {
        const char *file;
        const char *golden;
    } outputs[] = {{"REMESSA_CLIENTE-05-03-2024.txt", "pathfind_clientes.txt"},
                   {"REMESSA_PRODUTO-05-03-2024.txt", "pathfind_produtos.txt"},
                   {"REMESSA_PEDIDO-05-03-2024.txt", "pathfind_pedidos.txt"},
                   {"REMESSA_VEICULO-05-03-2024.txt", "pathfind_veiculos.txt"}};
    for (const auto &o : outputs)
        expectGolden(read(QLatin1String(o.file)), QLatin1String(o.golden), golden(QLatin1String(o.golden)));

    // Line widths and ends, independent of the golden files.
    for (const QByteArray &l : lines(read(QStringLiteral("REMESSA_CLIENTE-05-03-2024.txt"))))
        EXPECT_EQ(l.size(), 237 + 1) << l.constData();
    // The + 1 in these sizes is the '\r' that lines() leaves in place. A file that was not written
    // reads as "<missing>" and fails on its length.
    for (const QByteArray &l : lines(read(QStringLiteral("REMESSA_PRODUTO-05-03-2024.txt"))))
        EXPECT_EQ(l.size(), 153 + 1) << l.constData();
    for (const QByteArray &l : lines(read(QStringLiteral("REMESSA_VEICULO-05-03-2024.txt"))))
        EXPECT_EQ(l.size(), 71 + 1) << l.constData();
    const QList<QByteArray> ped = lines(read(QStringLiteral("REMESSA_PEDIDO-05-03-2024.txt")));
    ASSERT_EQ(ped.size(), 3);
    // An order is one line: a fixed part of 118 bytes, then 68 for each item, then '\r'. Three
    // items give 118 + 204 + 1 = 323, and the single item of order 200 gives 187.
    EXPECT_EQ(ped[0].size(), 118 + 3 * 68 + 1); // order 100, three items
    EXPECT_EQ(ped[1].size(), 118 + 1 * 68 + 1);
    EXPECT_EQ(ped[2].size(), 118 + 3 * 68 + 1); // order 300: the inactive product's item is an item all the same
    for (const QByteArray &l : ped)
        EXPECT_TRUE(l.endsWith('\r'));
}

TEST_F(RouteFiles, RoadnetFilesMatchTheirLayouts)
{
    keys(1, {100, 200, 300});
    // Needed by the product writer below, which runs in mode 1 and selects by family and group
    // rather than by the orders of list 1.
    pairs({{100, 200}});
    QString clientes, pedidos;
    GeraRemessaClientesRoadnet(folder(), 1, consulta(ConsultaRemessa::RemessaCliente), clientes);
    GeraRemessaProdutosRoadnet(folder(), 1, 1, consulta(ConsultaRemessa::CargaInicialProduto));
    // One call writes two files, the orders in Pedido-... and their items in Produto-...; only the
    // name of the first comes back in pedidos.
    GeraRemessaPedidosRoadnet(folder(), 1, consulta(ConsultaRemessa::RemessaPedido), pedidos,
                              consulta(ConsultaRemessa::RemessaItensPedido));
    EXPECT_EQ(pedidos, folder() + QStringLiteral("/Pedido-05-03-2024.txt"));
    const auto msgs = dialogs_.messages();
    // One box per writer, in call order: customers, products, orders. The customer writer for
    // Roadnet announces success, while the Pathfind one stays silent.
    ASSERT_EQ(msgs.size(), 3u);
    EXPECT_EQ(msgs[0].text, QStringLiteral("Arquivo gerado com sucesso!"));
    EXPECT_EQ(msgs[2].text, QStringLiteral("Arquivos gerados com sucesso!"));

    const struct {
        const char *file;
        const char *golden;
    } outputs[] = {{"REMESSA_CLIENTE-05-03-2024.txt", "roadnet_clientes.txt"},
                   {"REMESSA_PRODUTO-05-03-2024.txt", "roadnet_produtos.txt"},
                   {"Pedido-05-03-2024.txt", "roadnet_pedidos.txt"},
                   {"Produto-05-03-2024.txt", "roadnet_itens.txt"}};
    for (const auto &o : outputs)
        expectGolden(read(QLatin1String(o.file)), QLatin1String(o.golden), golden(QLatin1String(o.golden)));
}

TEST_F(RouteFiles, TakenNamesGetACounterAndAreLeftAlone)
{
    keys(1, {100});
    QString primeiro, segundo, terceiro;
    GeraRemessaClientesPathFind(folder(), 1, consulta(ConsultaRemessa::RemessaCliente), primeiro);
    // Read before the later runs, so the comparison below can show that they left the first file
    // unchanged.
    const QByteArray original = read(QStringLiteral("REMESSA_CLIENTE-05-03-2024.txt"));
    GeraRemessaClientesPathFind(folder(), 1, consulta(ConsultaRemessa::RemessaCliente), segundo);
    GeraRemessaClientesPathFind(folder(), 1, consulta(ConsultaRemessa::RemessaCliente), terceiro);
    EXPECT_EQ(segundo, folder() + QStringLiteral("/REMESSA_CLIENTE-05-03-2024_1.txt"));
    EXPECT_EQ(terceiro, folder() + QStringLiteral("/REMESSA_CLIENTE-05-03-2024_2.txt"));
    EXPECT_EQ(read(QStringLiteral("REMESSA_CLIENTE-05-03-2024.txt")), original);
    EXPECT_EQ(read(QStringLiteral("REMESSA_CLIENTE-05-03-2024_2.txt")), original);

    // Roadnet: the order and item files count on their own.
    QFile outro(QDir(folder()).filePath(QStringLiteral("Produto-05-03-2024.txt")));
    // Occupies the item file's name while the order file's name is still free, so a counter shared
    // by both files would show up as Pedido-05-03-2024_1.txt.
    ASSERT_TRUE(outro.open(QIODevice::WriteOnly));
    outro.write("alheio");
    outro.close();
    QString pedidos;
    GeraRemessaPedidosRoadnet(folder(), 1, consulta(ConsultaRemessa::RemessaPedido), pedidos,
                              consulta(ConsultaRemessa::RemessaItensPedido));
    EXPECT_EQ(pedidos, folder() + QStringLiteral("/Pedido-05-03-2024.txt"));
    EXPECT_EQ(read(QStringLiteral("Produto-05-03-2024.txt")), QByteArray("alheio"));
    // The three lines are the three items of order 100.
    EXPECT_EQ(lines(read(QStringLiteral("Produto-05-03-2024_1.txt"))).size(), 3);
    EXPECT_EQ(files().filter(QStringLiteral(".tmp")), QStringList());
}

// Both product writers in both modes: mode 0 takes the products of the chosen
// orders of the company, mode 1 those of the chosen families and groups; the
// success box and the panel as each writer has them.
TEST_F(RouteFiles, ProductWritersByPlannerAndMode)
{
    // Order 300 holds products 2, 3 and the inactive 4, while the pair below selects 3 and 1. The
    // two modes thus expect different products, and a writer run with the wrong selection is
    // noticed.
    keys(1, {300});
    pairs({{100, 200}});
    using Escritor = void (*)(const QString &, int, int, kv::Query &, const routing::ProgressoRemessa &);
    // The expected codes follow the descriptions alphabetically: Costela (3) comes before Linguiça
    // (2) and Picanha (1). Pathfind in mode 0 is the only case without a success box.
    const struct {
        const char *planner;
        Escritor escreve;
        int modo;
        bool avisa;
        QList<QByteArray> produtos; // codes in file order
    } casos[] = {
        {"Pathfind", &GeraRemessaProdutosPathFind, 0, false, {"3", "2"}},
        {"Pathfind", &GeraRemessaProdutosPathFind, 1, true, {"3", "1"}},
        {"Roadnet", &GeraRemessaProdutosRoadnet, 0, true, {"3", "2"}},
        {"Roadnet", &GeraRemessaProdutosRoadnet, 1, true, {"3", "1"}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.planner) + " mode " + std::to_string(c.modo));
        dialogs_.clear();
        // Without this the second case would find the name taken and write
        // REMESSA_PRODUTO-05-03-2024_1.txt, and the check would read the file of the case before.
        // The folder itself is removed too, so it has to be created again.
        QDir(folder()).removeRecursively();
        QDir().mkpath(folder());
        kv::ProgressPanel painel;
        painel.show();
        routing::ProgressoRemessa progresso{nullptr, &painel, painel.bar(), painel.label()};
        // Mode and query belong together: RemessaProduto reads the chosen orders for mode 0,
        // CargaInicialProduto the families and groups for mode 1.
        c.escreve(folder(), 1, c.modo,
                  consulta(c.modo == 0 ? ConsultaRemessa::RemessaProduto : ConsultaRemessa::CargaInicialProduto),
                  progresso);
        // Holds for all four cases, with or without a success box.
        EXPECT_FALSE(painel.isVisibleTo(nullptr));
        const auto msgs = dialogs_.messages();
        ASSERT_EQ(msgs.size(), c.avisa ? 1u : 0u);
        if (c.avisa) {
            EXPECT_EQ(msgs[0].text, QStringLiteral("Arquivo gerado com sucesso!"));
        }
        QList<QByteArray> produtos;
        // The product code is the first field. A Roadnet line ends it with ';', a Pathfind line
        // fills it with blanks, so the text before the first of these is the code.
        for (const QByteArray &l : lines(read(QStringLiteral("REMESSA_PRODUTO-05-03-2024.txt"))))
            produtos << l.left(l.indexOf(c.planner[0] == 'R' ? ';' : ' '));
        EXPECT_EQ(produtos, c.produtos);
    }
}

TEST_F(RouteFiles, AnEmptyQueryGivesAnEmptyFile)
{
    // Key list 1 is empty.
    QString pedidos, clientes;
    GeraRemessaPedidosPathFind(folder(), 1, consulta(ConsultaRemessa::RemessaPedido), pedidos,
                               consulta(ConsultaRemessa::RemessaItensPedido));
    GeraRemessaClientesPathFind(folder(), 1, consulta(ConsultaRemessa::RemessaCliente), clientes);
    GeraRemessaVeiculosPathFind(folder(), consulta(ConsultaRemessa::RemessaVeiculo));
    // read() gives "<missing>" for a file that is not there, so comparing with an empty array
    // proves that the file exists and has no content.
    EXPECT_EQ(read(QStringLiteral("REMESSA_PEDIDO-05-03-2024.txt")), QByteArray());
    EXPECT_EQ(read(QStringLiteral("REMESSA_CLIENTE-05-03-2024.txt")), QByteArray());
    EXPECT_EQ(read(QStringLiteral("REMESSA_VEICULO-05-03-2024.txt")), QByteArray());
    const auto msgs = dialogs_.messages();
    // The boxes come from the order and vehicle writers: an empty result still counts as success,
    // and the Pathfind customer writer shows none.
    ASSERT_EQ(msgs.size(), 2u);
    EXPECT_EQ(msgs[0].text, QStringLiteral("Arquivos gerados com sucesso!"));
    EXPECT_EQ(msgs[1].text, QStringLiteral("Arquivo gerado com sucesso!"));
}

TEST_F(RouteFiles, AnOversizedNumberRefusesTheFile)
{
    standin::erpdb::Builder b(db_);
    // Nine digits, one more than the 8 positions of the representative's field in the order file.
    b.insert("KARVO_FIN.REPRESENTANTE", {{"CODIGO_REPRESENTANTE", 123456789}, {"RAZAO_SOCIAL", "Grande"}});
    b.insert("KARVO_VEN.PEDIDO", {{"SEQUENCIAL_PEDIDO", 700},
                                  {"CODIGO_EMPRESA", 1},
                                  {"CODIGO_CLIENTE", 10},
                                  {"CODIGO_REPRESENTANTE", 123456789},
                                  {"DATA_EMISSAO", QDateTime(QDate(2024, 3, 1), {})}});
    b.insert("KARVO_VEN.ITEM_PEDIDO", {{"SEQUENCIAL_PEDIDO", 700},
                                       {"SEQUENCIAL_ITEM", 1},
                                       {"CODIGO_PRODUTO", 1},
                                       {"TIPO_UNIDADE_MEDIDA", "U"},
                                       {"QUANTIDADE", 1},
                                       {"VALOR_UNITARIO", 1}});
    // Order 100 is valid on its own. Choosing it together with 700 shows that one bad record
    // refuses the whole file instead of being left out.
    keys(1, {100, 700});
    // A value other than empty, so the check after the failure proves that the writer clears the
    // name.
    QString pedidos = QStringLiteral("antes");
    // Held by reference to look at them after the exception. The fixture stores queries through
    // unique_ptr, so creating the second one does not move the first, even if the vector grows.
    kv::Query &qryPedido = consulta(ConsultaRemessa::RemessaPedido);
    kv::Query &qryItens = consulta(ConsultaRemessa::RemessaItensPedido);
    EXPECT_THROW(GeraRemessaPedidosPathFind(folder(), 1, qryPedido, pedidos, qryItens), routing::RemessaNaoGerada);
    EXPECT_EQ(pedidos, QString());
    EXPECT_EQ(files(), QStringList()) << "neither the file nor its temporary copy stays";
    // Both queries must be closed on the failure path as well, the nested item query included.
    EXPECT_FALSE(qryPedido.active());
    EXPECT_FALSE(qryItens.active());
    // The failure is reported twice: one error box for the user and the exception for the caller.
    ASSERT_EQ(dialogs_.messages().size(), 1u);
    EXPECT_EQ(dialogs_.messages()[0].messageKind, kv::MessageKind::Error);
    EXPECT_EQ(
        dialogs_.messages()[0].text,
        QStringLiteral("Não foi possível gerar o arquivo de remessa para pedidos! \rOcorreu o seguinte erro: "
                       "Pedido 700: o valor \"123456789\" do campo CODIGO_REPRESENTANTE não cabe em 8 posições."));
}

TEST_F(RouteFiles, AFailingQueryCreatesNoFile)
{
    kv::Query ruim(QStringLiteral("Data_Base"));
    // The table does not exist, so the query fails when it is opened, before there is any record
    // to write.
    ruim.setSql(QStringLiteral("SELECT * FROM KARVO_VEN.TABELA_QUE_NAO_EXISTE WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"));
    QString nome;
    EXPECT_THROW(GeraRemessaClientesPathFind(folder(), 1, ruim, nome), routing::RemessaNaoGerada);
    EXPECT_EQ(nome, QString());
    EXPECT_EQ(files(), QStringList());
    ASSERT_EQ(dialogs_.messages().size(), 1u);
    EXPECT_TRUE(dialogs_.messages()[0].text.startsWith(
        QStringLiteral("Não foi possível gerar o arquivo de remessa para clientes! \rOcorreu o seguinte erro: ")));

    // The same failure through two other writers. The text changes only in the subject, which each
    // case gives in assunto.
    const struct {
        const char *assunto;
        std::function<void()> chama;
    } outros[] = {
        {"produtos", [&] { GeraRemessaProdutosRoadnet(folder(), 1, 0, ruim); }},
        {"veículos", [&] { GeraRemessaVeiculosPathFind(folder(), ruim); }},
    };
    for (const auto &o : outros) {
        // Each writer must show exactly one box, so those of the previous call have to go first.
        dialogs_.clear();
        EXPECT_THROW(o.chama(), routing::RemessaNaoGerada);
        ASSERT_EQ(dialogs_.messages().size(), 1u);
        // Only the beginning is compared, because the rest of the message depends on the error
        // that the database driver returns.
        EXPECT_TRUE(
            dialogs_.messages()[0].text.startsWith(QStringLiteral("Não foi possível gerar o arquivo de remessa para ")
                                                   + QString::fromUtf8(o.assunto) + QStringLiteral("! \r")));
    }
}

TEST_F(RouteFiles, WindowsFoldersGoThroughTheSettings)
{
    // The settings are one instance for the whole process, so the test starts from none and clears
    // its own mapping at the end.
    kv::Settings::instance().clear();
    kv::Settings::instance().set(QStringLiteral("paths/C:\\Rotas"), folder());
    keys(2, {7});
    // Only C:\Rotas is mapped, so the remaining Saida becomes a subfolder of the output folder.
    // Nothing here creates it beforehand; the writer has to. The trailing backslash must do no
    // harm.
    GeraRemessaVeiculosPathFind(QStringLiteral("C:\\Rotas\\Saida\\"), consulta(ConsultaRemessa::RemessaVeiculo));
    EXPECT_EQ(lines(read(QStringLiteral("Saida/REMESSA_VEICULO-05-03-2024.txt"))).size(), 1);

    keys(1, {100});
    QString nome;
    // The mapping is found although the case differs, and the name returned keeps the Windows
    // spelling of the caller instead of the real folder behind it.
    GeraRemessaClientesPathFind(QStringLiteral("c:\\rotas"), 1, consulta(ConsultaRemessa::RemessaCliente), nome);
    EXPECT_EQ(nome, QStringLiteral("c:\\rotas\\REMESSA_CLIENTE-05-03-2024.txt"));

    dialogs_.clear();
    // No mapping covers this share, so the writer must refuse it and name the folder in the
    // message.
    EXPECT_THROW(GeraRemessaClientesPathFind(QStringLiteral("\\\\servidor\\rotas"), 1,
                                             consulta(ConsultaRemessa::RemessaCliente), nome),
                 routing::RemessaNaoGerada);
    ASSERT_EQ(dialogs_.messages().size(), 1u);
    EXPECT_TRUE(dialogs_.messages()[0].text.contains(QStringLiteral("\\\\servidor\\rotas")));
    kv::Settings::instance().clear();
}

// Planners and shares under other accounts read the files: they get 0666 less
// the umask. Where the folder has no hard links, the final name still never
// shows an empty or partial file, and a failure leaves nothing behind.
TEST_F(RouteFiles, PublishedFilesAreWholeAndReadableByOthers)
{
    using namespace publish_seams;
    // Fixes the umask so that the expected mode does not depend on the machine: 0666 without the
    // bits of 022 is 0644.
    const Umask022 mascara;
    keys(1, {100, 200});
    QString nome;
    GeraRemessaClientesPathFind(folder(), 1, consulta(ConsultaRemessa::RemessaCliente), nome);
    const QByteArray inteiro = read(QStringLiteral("REMESSA_CLIENTE-05-03-2024.txt"));
    EXPECT_EQ(modo(QDir(folder()).filePath(QStringLiteral("REMESSA_CLIENTE-05-03-2024.txt"))), mode_t(0644));

    // Replaces the first three publishing calls and keeps the system's write, so the writer has to
    // fall back to a plain rename, which renameObservado records.
    kv::publishCalls() = {&semRenomearSemSubstituir, &semLink, &renameObservado, kv::systemPublishCalls().write};
    GeraRemessaClientesPathFind(folder(), 1, consulta(ConsultaRemessa::RemessaCliente), nome);
    EXPECT_EQ(nome, folder() + QStringLiteral("/REMESSA_CLIENTE-05-03-2024_1.txt"));
    EXPECT_EQ(read(QStringLiteral("REMESSA_CLIENTE-05-03-2024_1.txt")), inteiro);
    EXPECT_EQ(modo(QDir(folder()).filePath(QStringLiteral("REMESSA_CLIENTE-05-03-2024_1.txt"))), mode_t(0644));
    // The -1 stands for a name that did not exist at the time of the rename. A size of 0 or more
    // would mean that a placeholder or a partial file had been visible under the final name.
    EXPECT_EQ(antesDoRename(), std::vector<qint64>{-1}) << "the name did not exist before the whole file took it";

    // Now the fallback rename fails as well, so no way of publishing is left and the writer has to
    // give up and clean up.
    kv::publishCalls() = {&semRenomearSemSubstituir, &semLink, &renameFalha, kv::systemPublishCalls().write};
    EXPECT_THROW(GeraRemessaClientesPathFind(folder(), 1, consulta(ConsultaRemessa::RemessaCliente), nome),
                 routing::RemessaNaoGerada);
    // nome still held the _1 name from the run before, so an empty string shows that it was
    // cleared.
    EXPECT_EQ(nome, QString());
    EXPECT_EQ(files(), QStringList({"REMESSA_CLIENTE-05-03-2024.txt", "REMESSA_CLIENTE-05-03-2024_1.txt"}))
        << "neither an empty final name nor the hidden temporary file stays";
}

// A value whose decimals do not all fit loses only decimals: the order stays
// in the file with the rest.
TEST_F(RouteFiles, DecimalsBeyondTheWidthAreCutAndTheOrderWritten)
{
    standin::erpdb::Builder b(db_);
    b.insert("KARVO_VEN.PEDIDO", {{"SEQUENCIAL_PEDIDO", 800},
                                  {"CODIGO_EMPRESA", 1},
                                  {"CODIGO_CLIENTE", 10},
                                  {"CODIGO_REPRESENTANTE", 12},
                                  {"DATA_EMISSAO", QDateTime(QDate(2024, 3, 1), {})}});
    // The quantity 1234567.89 has ten characters as text, one more than the nine of the field
    // checked below.
    b.insert("KARVO_VEN.ITEM_PEDIDO", {{"SEQUENCIAL_PEDIDO", 800},
                                       {"SEQUENCIAL_ITEM", 1},
                                       {"CODIGO_PRODUTO", 1},
                                       {"TIPO_UNIDADE_MEDIDA", "K"},
                                       {"QUANTIDADE", 1234567.89},
                                       {"VALOR_UNITARIO", 1}});
    keys(1, {100, 800});
    QString pedidos;
    GeraRemessaPedidosPathFind(folder(), 1, consulta(ConsultaRemessa::RemessaPedido), pedidos,
                               consulta(ConsultaRemessa::RemessaItensPedido));
    const QList<QByteArray> ped = lines(read(QStringLiteral("REMESSA_PEDIDO-05-03-2024.txt")));
    ASSERT_EQ(ped.size(), 2);
    // The order's sequence, filled with zeros to 15 digits, makes sure that the second line is
    // order 800 before its value is checked.
    EXPECT_EQ(ped[1].mid(43, 15), QByteArray("000000000000800"));
    // Positions 109 to 117 are the last nine of the 118-byte fixed part. Only the final 9 is lost:
    // 1234567.89 becomes 1234567.8.
    EXPECT_EQ(ped[1].mid(109, 9), QByteArray("1234567.8")) << ped[1].constData();
    ASSERT_EQ(dialogs_.messages().size(), 1u);
    EXPECT_EQ(dialogs_.messages()[0].text, QStringLiteral("Arquivos gerados com sucesso!"));
}

namespace {
// A clock that stands still: it returns the same value at each call, so no time ever seems to pass
// between two lines.
qint64 relogioParado()
{
    return 0;
}
} // namespace

// Writing does not wait for the screen: with no wall time passing, the bar is
// set and the form repainted only at the start and at the end.
TEST_F(RouteFiles, WritersShowProgressAtTheirPaceNotPerLine)
{
    // Set before the writer starts, so that its pacing uses the stopped clock from the first line
    // on.
    kv::ProgressPace::setClock(&relogioParado);
    keys(1, {100, 200, 300});
    kv::ProgressPanel painel;
    painel.show();
    routing::ProgressoRemessa progresso{nullptr, &painel, painel.bar(), painel.label()};
    // Has to exist before the writer runs, since a spy records only the signals sent after its
    // creation.
    QSignalSpy barra(painel.bar(), &QProgressBar::valueChanged);
    QString pedidos;
    GeraRemessaPedidosPathFind(folder(), 1, consulta(ConsultaRemessa::RemessaPedido), pedidos,
                               consulta(ConsultaRemessa::RemessaItensPedido), progresso);
    // The clock is set for the whole process, so it is put back at once, before a failing check
    // could get in between.
    kv::ProgressPace::setClock(nullptr);
    // valueChanged comes only when the value really changes. One signal for three orders means
    // that the positions in between were never set on the bar.
    EXPECT_EQ(barra.count(), 1);
    // Positions count from zero, so the third order is at 2.
    EXPECT_EQ(painel.bar()->value(), 2) << "the end shows the last position";
    // The pace concerns the screen only: all three orders are in the file.
    EXPECT_EQ(lines(read(QStringLiteral("REMESSA_PEDIDO-05-03-2024.txt"))).size(), 3);
}
