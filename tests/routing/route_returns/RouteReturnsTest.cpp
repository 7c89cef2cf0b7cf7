// Pathfind route returns: the import of a return file (loads, order links,
// route lines, coordinates, renumbering, toll expense), the orders it refuses,
// its atomicity under a failing statement, and the route form's list, undo and
// returned-file copy.
#include "platform/core/Cp1252.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Controls.h"
#include "platform/ui/GridView.h"
#include "routing/route_returns/ImportacaoRotas.h"
#include "routing/route_planning/U_ImportacaoPathFindRotas.h"
#include "routing/route_planning/U_IntegracaoPedidosRoteirizacao.h"
#include "routing/route_planning/U_RoteirizadosDetalhes.h"
#include "standin/erpdb/Builder.h"
#include "standin/erpdb/Connection.h"
#include "standin/erpdb/ErpDb.h"
#include "standin/erpdb/demo/DemoData.h"
#include "tests/routing/route_returns/RetornoFixture.h"
#include "tests/support/ModalCloser.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QScreen>
#include <QFile>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

namespace demo = standin::erpdb::demo;

namespace {

// Drives the route return importer against a demo database and checks both what it writes and what
// it leaves alone. Small builders lay out fixed-width lines, the fixture saves them to a file and
// hands it to the importer, and SQL on the same database shows the outcome. The importer's result
// steers the checks: above zero is the id of the stored return, 0 means that lines were refused
// and listed, and -1 means that the file as a whole failed. Unwanted writes are found by comparing
// one text summary of the tables before and after. The form tests at the end go through the button
// handlers instead, with dialog answers queued before each click.
const QDate kHoje(2024, 3, 15);
constexpr int kEmpresa = demo::kEmpresaPathfind;
// The three pending orders are the ones the imports are expected to accept. An accepted order
// stays linked to its load, so a test that imports twice needs a different order for the second
// file. kCancelado and kOutraEmpresa exist to be refused.
const int kP1 = demo::pedido(kEmpresa, demo::Caso::Pendente);
const int kP2 = demo::pedido(kEmpresa, demo::Caso::PendenteRemessa);
const int kP3 = demo::pedido(kEmpresa, demo::Caso::PendenteItensMistos);
const int kCancelado = demo::pedido(kEmpresa, demo::Caso::EnviadoCancelado);
const int kOutraEmpresa = demo::pedido(demo::kEmpresaRoteirizador, demo::Caso::Pendente);

// Fixed-width lines of a return file.
QByteArray linha(int tamanho, std::initializer_list<std::pair<int, QByteArray>> campos)
{
    // Starts from blanks and overwrites as many bytes as each value has, so the line keeps its
    // length as long as the values fit within it. Positions count from 1: a value at 8 goes to
    // index 7. Nothing separates the fields, so a value that is too long runs into the next one,
    // and a later field wins over an earlier one.
    QByteArray l(tamanho, ' ');
    for (const auto &[posicao, valor] : campos)
        l.replace(posicao - 1, valor.size(), valor);
    return l;
}
// The distance starts at column 76 and the toll at 84, which leaves the distance eight characters.
// The tests pass numbers as text so that malformed ones such as "1,5" or "nan" can be written. A
// length other than 90 builds a header that the importer must refuse.
QByteArray header(const char *placa, int entregas, const char *km, const char *pedagio, int tamanho = 90)
{
    return linha(tamanho, {{1, "HEADER"}, {8, placa}, {25, QByteArray::number(entregas)}, {76, km}, {84, pedagio}});
}
// Coordinates left out stay blank in the line. The longitude starts at column 73, near the end of
// the 82 characters the importer demands of an order line, so the 90 used here leave a blank tail.
QByteArray pedido(const char *placa, int ordem, int cliente, int numero, const char *lat = "", const char *lon = "")
{
    return linha(90, {{8, placa},
                      {17, QByteArray::number(ordem)},
                      {20, QByteArray::number(cliente)},
                      {44, QByteArray::number(numero)},
                      {62, lat},
                      {73, lon}});
}
// Order line of the wide layout, read by processaRetorno14_6. It carries the route id at column 10
// and the values at columns 1 and 87 that end up in the order's route monitoring columns. Its 130
// characters exceed the 125 that this layout requires.
QByteArray pedidoLargo(const char *rota, const char *placa, int ordem, int numero)
{
    return linha(130, {{1, "C1"},
                       {10, rota},
                       {35, placa},
                       {44, QByteArray::number(ordem)},
                       {47, "101"},
                       {71, QByteArray::number(numero)},
                       {87, "POI1"}});
}
// The ending follows the last line too, so a file built here ends with a complete line. Tests that
// need a truncated last line append it afterwards, and those about line endings pass "\n" or "\r"
// as the second argument.
QByteArray junta(std::initializer_list<QByteArray> linhas, const char *fim = "\r\n")
{
    QByteArray r;
    for (const QByteArray &l : linhas)
        r += l + fim;
    return r;
}

// Fixture shared by the import and form tests. It owns the importer and the form, so a test can
// still read their grids and fields after the call that filled them.
class RouteReturns : public RetornoFixture {
public:
    // Destroys both windows. After this call recusas() and listados() must not be used until a new
    // importer or form exists, because they dereference these pointers without a check.
    void liberaForms() override
    {
        form_.reset();
        importador_.reset();
    }

    // Everything a Pathfind import writes, its tolls and coordinates too, as one text.
    QString estado() const
    {
        // Five row counts come first, each followed by a blank, then the number of orders linked
        // to a load and the two latitude sums. The undo test cuts off the first ten characters to
        // read the five counts, so their order, number and separators matter: with empty tables
        // they read "0 0 0 0 0 ".
        QString s;
        for (const char *t :
             {"KARVO_VEN.RETORNO_ROTEIRIZADOR", "KARVO_VEN.ROMANEIO", "KARVO_VEN.RETORNO_ROTEIRIZADOR_PEDIDO",
              "KARVO_FRO.LANCAMENTO_DESPESA", "KARVO_FRO.ITEM_LANCAMENTO_DESPESA"})
            s += QString::number(conta(t)) + QLatin1Char(' ');
        s += valor(QStringLiteral("SELECT COUNT(*) FROM KARVO_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO IS NOT NULL"))
             + QLatin1Char(' ');
        s += valor(QStringLiteral("SELECT SUM(LATITUDE) FROM KARVO_FIN.CLIENTE")) + QLatin1Char(' ');
        s += valor(QStringLiteral("SELECT SUM(LATITUDE) FROM KARVO_FIN.LOCAL_ENTREGA"));
        return s;
    }
    // Runs one import and returns the importer's result. The toll expense type has to be set
    // before the file is processed; the default of 0 is what the tests without toll settings use,
    // and the toll tests pass 7, the type that configuraPedagio creates.
    double importa(const QByteArray &conteudo, bool largo = false, double pedagio = 0)
    {
        // A new importer for each call, so the refusals read afterwards belong to this file and
        // not to an earlier one. It stays alive after the call because recusas() reads its grid.
        importador_ = std::make_unique<TF_ImportacaoPathFindRotas>();
        importador_->idTipoDespesaPedagio = pedagio;
        const QString caminho = grava(conteudo);
        return largo ? importador_->processaRetorno14_6(caminho, kEmpresa)
                     : importador_->processaRetorno(caminho, kEmpresa);
    }
    // One text per grid row, in the form "order|reason". A refusal about a vehicle or a toll
    // setting, which concerns no single order, has 0 as its order.
    QStringList recusas() const { return linhas(importador_->cxGridPendentes); }
    // Toll settings: expense type 7 of group 70, the company's supplier, a trip category.
    void configuraPedagio(int aprovacao, bool fornecedor = true, bool categoria = true)
    {
        // With both flags on, a toll can become an expense. Turning one off leaves out a single
        // requirement, so that the importer's refusal for it can be checked. The keys 7, 5, 900
        // and 77 are fixed: calling this twice in one database needs the earlier rows deleted
        // first.
        standin::erpdb::Builder b(db_);
        b.insert(QStringLiteral("KARVO_FRO.TIPO_DESPESA"), {{"SEQUENCIAL_TIPO_DESPESA", 7},
                                                            {"DESCRICAO", "PEDAGIO"},
                                                            {"ID_GRUPO_DESPESA", 70},
                                                            {"NECESSITA_APROVACAO", aprovacao}});
        b.insert(QStringLiteral("KARVO_FRO.CATEGORIA_VIAGEM"), {{"ID_CATEGORIA_VIAGEM", 5}, {"CODIGO", "ENT"}});
        // The category row exists either way; what the flag leaves out is the sales parameter that
        // points to it, and it is the parameter's absence that the importer reports.
        if (categoria)
            exec(QStringLiteral("UPDATE KARVO_VEN.PARAMETROS SET ID_CATEGORIA_VIAGEM = 5"));
        if (fornecedor) {
            // The supplier refers to its entity by ID_ENTIDADE, so the entity goes in first.
            b.insert(QStringLiteral("KARVO_VEN.ENTIDADE"),
                     {{"ID_ENTIDADE", 900}, {"NOME", "PROPRIA"}, {"CPF_CNPJ", "00.000.000/0003-00"}});
            b.insert(QStringLiteral("KARVO_MAT.FORNECEDOR"), {{"CODIGO_FORNECEDOR", 77}, {"ID_ENTIDADE", 900}});
        }
    }

    std::unique_ptr<TF_ImportacaoPathFindRotas> importador_;
    std::unique_ptr<TF_IntegracaoPedidosRoteirizacao> form_;
};

// Two loads in one file. In the first, the file order and the loading order differ on purpose: kP1
// comes first but has position 2, and kP2 comes second with position 1, which shows that the
// position is taken from the line's field. The route line belongs to the load of the header above
// it, and byte B4, the acute accent in Windows-1252, marks where its text starts. The second load
// has neither route line nor coordinates.
const QByteArray kDuasRotas = junta({
    header("ABC 1D23", 2, "123.5", "0"),
    pedido("ABC 1D23", 2, demo::kClienteAtacado, kP1, "-23.5", "-46.6"),
    QByteArray("POLY ") + "\xB4" + "abc~def POLY",
    pedido("ABC 1D23", 1, demo::kClienteRemessa, kP2, "-22.25", "-47.125"),
    header("XYZ 9K87", 1, "40", "0"),
    pedido("XYZ 9K87", 1, demo::kClienteVarejo, kP3),
});

TEST_F(RouteReturns, ValidFileCreatesLoadsLinksRouteLineAndRenumbers)
{
    // Without this parameter the import leaves coordinates alone, and the latitude checks at the
    // end of this test would find the old values.
    exec(QStringLiteral("UPDATE KARVO_VEN.PARAMETROS SET ATUALIZAR_COORDENADAS_CLIENTE = 1"));
    const double id = importa(kDuasRotas);
    ASSERT_GT(id, 0) << ultimaMensagem().toStdString();
    EXPECT_EQ(ultimaMensagem(), QStringLiteral("Arquivo importado com sucesso!"));
    EXPECT_EQ(conta("KARVO_VEN.ROMANEIO"), 2);
    EXPECT_EQ(
        valor(QStringLiteral(
            "SELECT NOME_ARQUIVO || '|' || SITUACAO || '|' || CODIGO_EMPRESA FROM KARVO_VEN.RETORNO_ROTEIRIZADOR")),
        QStringLiteral("retorno.txt|F|3"));
    // The stored length is compared with the size in bytes, line endings and the accent byte
    // included, so the file must be kept unconverted. A copy re-encoded as UTF-8 would be one byte
    // longer.
    EXPECT_EQ(valor(QStringLiteral("SELECT LENGTH(ARQUIVO) FROM KARVO_VEN.RETORNO_ROTEIRIZADOR")).toInt(),
              kDuasRotas.size());
    // Loads: plate's vehicle, distance, freight mode, the route line after the accent.
    EXPECT_EQ(
        valor(QStringLiteral("SELECT CODIGO_VEICULO || '|' || KM_FINAL || '|' || CODIGO_MODALIDADE_FRETE || '|' || "
                             "POLYLINE_ROTEIRIZADOR FROM KARVO_VEN.ROMANEIO ORDER BY SEQUENCIAL_ROMANEIO")),
        QStringLiteral("1|123.5|0|abc~def POLY"));
    // The second load has no POLY line, so its route must stay null and not inherit the one of the
    // load before it.
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM KARVO_VEN.ROMANEIO WHERE POLYLINE_ROTEIRIZADOR IS NULL")),
              QStringLiteral("1"));
    // Orders linked and renumbered by their loading position.
    EXPECT_EQ(
        valor(QStringLiteral("SELECT ORDEM_CARREGAMENTO FROM KARVO_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = %1").arg(kP2)),
        QStringLiteral("1"));
    EXPECT_EQ(
        valor(QStringLiteral("SELECT ORDEM_CARREGAMENTO FROM KARVO_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = %1").arg(kP1)),
        QStringLiteral("2"));
    // Two distinct loads across the linked orders, together with the three link rows below, show
    // that the orders were divided between the loads and not gathered in one.
    EXPECT_EQ(
        valor(QStringLiteral(
            "SELECT COUNT(DISTINCT SEQUENCIAL_ROMANEIO) FROM KARVO_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO IS NOT NULL")),
        QStringLiteral("2"));
    EXPECT_EQ(conta("KARVO_VEN.RETORNO_ROTEIRIZADOR_PEDIDO"), 3);
    // Coordinates as numbers: the delivery place of the remittance order, the customer of the other.
    EXPECT_EQ(valor(QStringLiteral("SELECT LATITUDE FROM KARVO_FIN.LOCAL_ENTREGA WHERE SEQUENCIAL_LOCAL_ENTREGA = %1")
                        .arg(demo::kLocalEntregaRemessa))
                  .toDouble(),
              -22.25);
    // Orders kP1 and kP2 send their coordinates to different tables. kP2 is a remittance with its
    // own delivery place, so -22.25 goes there, while the -23.5 of kP1 goes to the customer.
    EXPECT_EQ(valor(QStringLiteral("SELECT LATITUDE FROM KARVO_FIN.CLIENTE WHERE CODIGO_CLIENTE = %1")
                        .arg(demo::kClienteAtacado))
                  .toDouble(),
              -23.5);
}

// The same file as in the test above, with the parameter left as the fixture sets it up. The
// import must still succeed; just the coordinate update is skipped.
TEST_F(RouteReturns, CoordinatesUntouchedWhenTheCompanyDoesNotUpdateThem)
{
    const QString antes = valor(QStringLiteral("SELECT SUM(LATITUDE) FROM KARVO_FIN.CLIENTE"));
    ASSERT_GT(importa(kDuasRotas), 0);
    EXPECT_EQ(valor(QStringLiteral("SELECT SUM(LATITUDE) FROM KARVO_FIN.CLIENTE")), antes);
}

// Coordinates are checked when they are going to be written, and not otherwise. Latitude 123.4 and
// longitude "nan" would be refused with the parameter at 1, as the refusal cases below show, but
// with 0 or null they must not stop the order from being linked.
TEST_F(RouteReturns, CoordinatesThatWouldNotBeWrittenRefuseNothing)
{
    for (const char *atualizar : {"0", "NULL"}) {
        SCOPED_TRACE(atualizar);
        exec(QStringLiteral("UPDATE KARVO_VEN.PARAMETROS SET ATUALIZAR_COORDENADAS_CLIENTE = %1")
                 .arg(QLatin1String(atualizar)));
        // The first pass leaves kP1 linked to a load, and a linked order is refused, so the second
        // pass needs another one.
        const int pedidoRota = QByteArray(atualizar) == "0" ? kP1 : kP3;
        const QString clientes = valor(QStringLiteral("SELECT SUM(LATITUDE) FROM KARVO_FIN.CLIENTE"));
        ASSERT_GT(importa(junta({header("ABC 1D23", 1, "10", "0"),
                                 pedido("ABC 1D23", 1, demo::kClienteAtacado, pedidoRota, "123.4", "nan")})),
                  0)
            << ultimaMensagem().toStdString();
        EXPECT_EQ(ultimaMensagem(), QStringLiteral("Arquivo importado com sucesso!"));
        EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM KARVO_VEN.PEDIDO "
                                       "WHERE SEQUENCIAL_PEDIDO = %1 AND SEQUENCIAL_ROMANEIO IS NOT NULL")
                            .arg(pedidoRota)),
                  QStringLiteral("1"));
        EXPECT_EQ(valor(QStringLiteral("SELECT SUM(LATITUDE) FROM KARVO_FIN.CLIENTE")), clientes);
    }
}

// Both sides of the comparison are normalised: the registered plate loses its outer blanks and its
// dash turns into a blank, as does the dash in the file. The second load checks that a plate
// already written with a blank still matches.
TEST_F(RouteReturns, PlateWithDashFindsTheVehicleRegisteredWithABlank)
{
    // " ABC-1D23 " in the fleet and "ABC-1D23" in the file are both "ABC 1D23".
    exec(QStringLiteral("UPDATE KARVO_FRO.EQUIPAMENTO SET NUMERO_PLACA = ' ABC-1D23 ' WHERE CODIGO_EQUIPAMENTO = 1"));
    ASSERT_GT(importa(junta({header("ABC-1D23", 1, "10", "0"), pedido("ABC-1D23", 1, 101, kP1),
                             header("XYZ 9K87", 1, "10", "0"), pedido("XYZ 9K87", 1, 101, kP3)})),
              0)
        << ultimaMensagem().toStdString();
    // Reads as count, lowest and highest vehicle: "2:1,2" means two loads, one for vehicle 1 and
    // one for vehicle 2.
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) || ':' || MIN(CODIGO_VEICULO) || ',' || MAX(CODIGO_VEICULO) "
                                   "FROM KARVO_VEN.ROMANEIO")),
              QStringLiteral("2:1,2"));
}

// The first rule trims the plate and then turns each dash into a blank; the second drops dashes
// and blanks alike. The order within the first rule shows at the edges: "-ABC1234" gives "
// ABC1234" and " - " gives a single blank, because the blank made from a dash is not trimmed
// again. Under the first rule "ABC1234" and "ABC-1234" remain different plates, under the second
// they are the same.
TEST(PlacaNormalizada, EachPlannersRule)
{
    using routing::ImportacaoRotas;
    using routing::RegraPlaca;
    const struct {
        const char *placa;
        const char *tracoComoBranco;
        const char *semTracoNemBranco;
    } casos[] = {
        {"ABC-1234", "ABC 1234", "ABC1234"},
        {"ABC 1234", "ABC 1234", "ABC1234"},
        {"ABC1234", "ABC1234", "ABC1234"},
        {"  ABC-1234  ", "ABC 1234", "ABC1234"},
        {"AB-C-12", "AB C 12", "ABC12"},
        {"-ABC1234", " ABC1234", "ABC1234"},
        {"", "", ""},
        {" - ", " ", ""},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.placa);
        EXPECT_EQ(ImportacaoRotas::placaNormalizada(QString::fromLatin1(c.placa), RegraPlaca::TracoComoBranco),
                  QString::fromLatin1(c.tracoComoBranco));
        EXPECT_EQ(ImportacaoRotas::placaNormalizada(QString::fromLatin1(c.placa), RegraPlaca::SemTracoNemBranco),
                  QString::fromLatin1(c.semTracoNemBranco));
    }
}

// The limit applies to the absolute value and depends on the column: 99999 passes the five-digit
// limit and 100000 does not. Empty text counts as 0, outer blanks are ignored, and exponents are
// read. A comma is refused whether it stands for decimals or follows a thousands point, and so are
// the spellings of infinity and NaN that a plain conversion to double may accept.
TEST(NumeroDoArquivo, FiniteNumbersWithinTheColumn)
{
    using routing::inteiroDoArquivo;
    using routing::numeroDoArquivo;
    // Marks the rows where an exception is expected. NaN compares unequal even to itself, so the
    // loop has to recognise it with std::isnan and not with ==.
    const double nada = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char *texto;
        double limite;
        double valor; // NaN: refused
    } casos[] = {
        {"12.5", routing::kLimiteNumber, 12.5},
        {" -0.25 ", routing::kLimiteNumber, -0.25},
        {"", routing::kLimiteNumber, 0},
        {"1e3", routing::kLimiteNumber, 1000},
        {"1e125", routing::kLimiteNumber, 1e125},
        {"1e126", routing::kLimiteNumber, nada},
        {"1e300", routing::kLimiteNumber, nada},
        {"-1e300", routing::kLimiteNumber, nada},
        {"nan", routing::kLimiteNumber, nada},
        {"NaN", routing::kLimiteNumber, nada},
        {"inf", routing::kLimiteNumber, nada},
        {"-inf", routing::kLimiteNumber, nada},
        {"infinity", routing::kLimiteNumber, nada},
        {"1,5", routing::kLimiteNumber, nada},
        {"1.000,5", routing::kLimiteNumber, nada},
        {"9999999999", routing::kLimiteNumber10, 9999999999.0},
        {"10000000000", routing::kLimiteNumber10, nada},
        {"1e27", routing::kLimiteNumber10, nada},
        {"99999", routing::kLimiteNumber5, 99999},
        {"-99999", routing::kLimiteNumber5, -99999},
        {"100000", routing::kLimiteNumber5, nada},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.texto);
        const QString texto = QString::fromLatin1(c.texto);
        if (std::isnan(c.valor)) {
            // The second argument is the line number in the file, which the importer's messages
            // give back to the user as "(linha 1)". The conversion reports a bad number by
            // throwing, never by returning a substitute.
            EXPECT_THROW(numeroDoArquivo(texto, 3, c.limite), kv::ConvertError);
        } else {
            EXPECT_EQ(numeroDoArquivo(texto, 3, c.limite), c.valor);
        }
    }
    // Whole numbers: the fraction dropped, within NUMBER(5) unless told otherwise.
    EXPECT_EQ(inteiroDoArquivo(QStringLiteral("2.9"), 1), 2);
    EXPECT_EQ(inteiroDoArquivo(QStringLiteral("-2.9"), 1), -2);
    for (const char *recusado : {"1e27", "nan", "inf", "100000", "2147483648"}) {
        SCOPED_TRACE(recusado);
        EXPECT_THROW(inteiroDoArquivo(QString::fromLatin1(recusado), 1), kv::ConvertError);
    }
    // Even with a limit as wide as 1e12, a value has to fit in an int. 2147483648 is one above the
    // highest 32-bit int and must throw instead of wrapping round to a negative number.
    EXPECT_THROW(inteiroDoArquivo(QStringLiteral("2147483648"), 1, 1e12), kv::ConvertError);
}

// One refused file and what is expected of it. A result of 0 goes with entries in recusas, since
// individual lines were refused; -1 goes with an empty list, since the file failed as a whole and
// the message carries the reason.
struct CasoRecusa {
    const char *nome;
    std::function<void(RouteReturns &)> prepara;
    QByteArray arquivo;
    double resultado;
    QStringList recusas; // "order|reason"
    QString mensagem;
    QString aviso = {}; // the message shown before the last one, when any
};

// Prefix of the failure message. The cases append the specific reason to it, so they compare the
// complete text, the line number included.
const QString kFalhaImportacao = QStringLiteral("Não foi possível importar o arquivo. Ocorreu o seguinte erro: ");
// A file refused by its first lines: the check's reason, then the failure.
const QString kAbortado = kFalhaImportacao + QStringLiteral("Operação abortada.");
// Text of the first of the two messages shown when the opening check fails: this one gives the
// reason, and kAbortado follows as the last message. A case built with it therefore fills both
// aviso and mensagem.
QString recusaDoArquivo(const char *motivo)
{
    return QStringLiteral("Não foi possível importar o arquivo!\r") + QString::fromUtf8(motivo);
}
// The coordinate cases need this. With the parameter off, bad coordinates are ignored, the import
// succeeds and there is no refusal to check.
const auto kAtualizaCoordenadas = [](RouteReturns &t) {
    t.exec(QStringLiteral("UPDATE KARVO_VEN.PARAMETROS SET ATUALIZAR_COORDENADAS_CLIENTE = 1"));
};

// The parameter is an index into casos(). The list is built anew on each call, so it must come out
// the same each time for an index to keep meaning the same case.
class Recusas : public RouteReturns, public ::testing::WithParamInterface<int> {};

// The first group are files that can be read but hold lines that break a rule; they return 0 and
// share one closing message. The others are files that cannot be read properly, and return -1.
// Those failing the opening check (empty, wrong encoding, wrong header length or start) give two
// messages, while a fault found further on, such as a blank line between orders, gives one message
// that names the line.
std::vector<CasoRecusa> casos()
{
    // Closing message for result 0. The reasons for each order are in the grid, so this text is
    // the same for different kinds of refusal, and the entries in recusas tell the cases apart.
    const auto msgRecusa = QStringLiteral(
        "Os pedidos listados não foram importados, existe(m) inconsistência(s) nos dados! Favor verique.");
    // In PedidoDuplicado the second line is refused because the order already belongs to load 1,
    // the load created for the first header of the same file. The check therefore sees the writes
    // of the import under way, which are undone later. The size cases cut real lines: left(47)
    // leaves 47 of the 82 characters an order needs, and left(80) leaves 80 of the header's 90.
    // Text that is not a finite number and a number too large get different messages.
    return {
        {"OutraEmpresa",
         {},
         junta({header("ABC 1D23", 1, "1", "0"), pedido("ABC 1D23", 1, 101, kOutraEmpresa)}),
         0,
         {QStringLiteral("%1|O pedido não é da empresa selecionada.").arg(kOutraEmpresa)},
         msgRecusa},
        {"JaCarregado",
         [](RouteReturns &t) {
             // The load has to exist before the order can point to it. Its number, 555, comes back
             // in the refusal text, which shows that the message names the load actually found.
             standin::erpdb::Builder(t.db_).insert(QStringLiteral("KARVO_VEN.ROMANEIO"),
                                                   {{"SEQUENCIAL_ROMANEIO", 555}, {"CODIGO_EMPRESA", 3}});
             t.exec(QStringLiteral("UPDATE KARVO_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = 555 WHERE SEQUENCIAL_PEDIDO = %1")
                        .arg(kP1));
         },
         junta({header("ABC 1D23", 1, "1", "0"), pedido("ABC 1D23", 1, 101, kP1)}),
         0,
         {QStringLiteral("%1|O pedido já está vinculado ao romaneio 555.").arg(kP1)},
         msgRecusa},
        {"Cancelado",
         {},
         junta({header("ABC 1D23", 1, "1", "0"), pedido("ABC 1D23", 1, 101, kCancelado)}),
         0,
         {QStringLiteral("%1|O pedido está cancelado ou reprovado.").arg(kCancelado)},
         msgRecusa},
        {"PlacaNaoCadastrada",
         {},
         junta({header("ZZZ 0000", 1, "1", "0"), pedido("ZZZ 0000", 1, 101, kP1)}),
         0,
         {QStringLiteral("0|Veículo não cadastrado.")},
         msgRecusa},
        {"PedidoDuplicado",
         {},
         junta({header("ABC 1D23", 1, "1", "0"), pedido("ABC 1D23", 1, 101, kP1), header("XYZ 9K87", 1, "1", "0"),
                pedido("XYZ 9K87", 1, 101, kP1)}),
         0,
         {QStringLiteral("%1|O pedido já está vinculado ao romaneio 1.").arg(kP1)},
         msgRecusa},
        {"Cabecalho89",
         {},
         junta({header("ABC 1D23", 1, "1", "0", 89), pedido("ABC 1D23", 1, 101, kP1)}),
         -1,
         {},
         kAbortado,
         recusaDoArquivo("O arquivo selecionado não é válido. Cabeçalho com tamanho diferente de 90")},
        {"Cabecalho91",
         {},
         junta({header("ABC 1D23", 1, "1", "0", 91)}),
         -1,
         {},
         kAbortado,
         recusaDoArquivo("O arquivo selecionado não é válido. Cabeçalho com tamanho diferente de 90")},
        {"PrimeiraLinhaEmBranco",
         {},
         junta({"", header("ABC 1D23", 1, "1", "0"), pedido("ABC 1D23", 1, 101, kP1)}),
         -1,
         {},
         kAbortado,
         recusaDoArquivo(
             "O arquivo selecionado não é válido. A linha 1 está em branco: o cabeçalho deve ser a primeira linha "
             "do arquivo.")},
        {"LinhaEmBrancoEntrePedidos",
         {},
         junta(
             {header("ABC 1D23", 2, "1", "0"), pedido("ABC 1D23", 1, 101, kP1), "  ", pedido("ABC 1D23", 2, 101, kP2)}),
         -1,
         {},
         kFalhaImportacao
             + QStringLiteral("A linha 3 do arquivo está em branco: só o fim do arquivo pode ter linhas em branco.")},
        // A CR alone inside a line would make one line of two orders.
        {"CrSemLfEntrePedidos",
         {},
         header("ABC 1D23", 2, "1", "0") + "\r\n" + pedido("ABC 1D23", 1, 101, kP1) + "\r"
             + pedido("ABC 1D23", 2, 101, kP2) + "\r\n",
         -1,
         {},
         kFalhaImportacao
             + QStringLiteral("A linha 2 do arquivo tem um fim de linha inesperado (CR sem LF): as linhas de um "
                              "arquivo de retorno terminam com CR LF.")},
        {"SoCrNosFinsDeLinha",
         {},
         junta({header("ABC 1D23", 1, "1", "0"), pedido("ABC 1D23", 1, 101, kP1)}, "\r"),
         -1,
         {},
         kFalhaImportacao
             + QStringLiteral("A linha 1 do arquivo tem um fim de linha inesperado (CR sem LF): as linhas de um "
                              "arquivo de retorno terminam com CR LF.")},
        // A file cut short: its last order line ends before the order's fields do.
        {"UltimaLinhaCortada",
         {},
         junta({header("ABC 1D23", 2, "1", "0"), pedido("ABC 1D23", 1, 101, kP1)})
             + pedido("ABC 1D23", 2, 101, kP2).left(47),
         -1,
         {},
         kFalhaImportacao
             + QStringLiteral("A linha 3 do arquivo está incompleta: tem 47 caracteres e uma linha de pedido tem 82.")},
        {"HeaderCortado",
         {},
         junta({header("ABC 1D23", 1, "1", "0"), pedido("ABC 1D23", 1, 101, kP1),
                header("XYZ 9K87", 1, "40", "0").left(80)}),
         -1,
         {},
         kFalhaImportacao
             + QStringLiteral("A linha 3 do arquivo está incompleta: tem 80 caracteres e uma linha HEADER tem 90.")},
        {"SemHeader",
         {},
         junta({pedido("ABC 1D23", 1, 101, kP1)}),
         -1,
         {},
         kAbortado,
         recusaDoArquivo("O arquivo selecionado não é um arquivo de retorno. Cabeçalho não inicia como HEADER")},
        {"Vazio", {}, QByteArray(), -1, {}, kAbortado, recusaDoArquivo("O arquivo selecionado está vazio.")},
        {"SoLinhasEmBranco",
         {},
         junta({"", "   ", ""}),
         -1,
         {},
         kAbortado,
         recusaDoArquivo("O arquivo selecionado está vazio.")},
        // Saved as UTF-8 with its mark: the header is 93 bytes long.
        {"Utf8ComBom",
         {},
         "\xEF\xBB\xBF" + junta({header("ABC 1D23", 1, "1", "0"), pedido("ABC 1D23", 1, 101, kP1)}),
         -1,
         {},
         kAbortado,
         recusaDoArquivo("O arquivo selecionado não está na codificação esperada: foi gravado em UTF-8 e o arquivo "
                         "de retorno deve estar em ANSI (Windows-1252).")},
        {"Utf16",
         {},
         "\xFF\xFE" + junta({header("ABC 1D23", 1, "1", "0")}),
         -1,
         {},
         kAbortado,
         recusaDoArquivo("O arquivo selecionado não está na codificação esperada: foi gravado em UTF-16 e o arquivo "
                         "de retorno deve estar em ANSI (Windows-1252).")},
        {"CoordenadaForaDeFaixa",
         kAtualizaCoordenadas,
         junta({header("ABC 1D23", 1, "1", "0"), pedido("ABC 1D23", 1, 101, kP1, "123.4", "-46")}),
         0,
         {QStringLiteral("%1|Coordenadas inválidas: 123.4 -46.").arg(kP1)},
         msgRecusa},
        {"CoordenadaNaoNumerica",
         kAtualizaCoordenadas,
         junta({header("ABC 1D23", 1, "1", "0"), pedido("ABC 1D23", 1, 101, kP1, "nan", "-46")}),
         0,
         {QStringLiteral("%1|Coordenadas inválidas: nan -46.").arg(kP1)},
         msgRecusa},
        {"NumeroInvalido",
         {},
         junta({header("ABC 1D23", 1, "1,5", "0"), pedido("ABC 1D23", 1, 101, kP1)}),
         -1,
         {},
         kFalhaImportacao + QStringLiteral("'1,5' não é um valor numérico válido (linha 1).")},
        // Numbers no column holds.
        {"DistanciaInfinita",
         {},
         junta({header("ABC 1D23", 1, "inf", "0"), pedido("ABC 1D23", 1, 101, kP1)}),
         -1,
         {},
         kFalhaImportacao + QStringLiteral("'inf' não é um valor numérico válido (linha 1).")},
        {"DistanciaEnorme",
         {},
         junta({header("ABC 1D23", 1, "1e300", "0"), pedido("ABC 1D23", 1, 101, kP1)}),
         -1,
         {},
         kFalhaImportacao + QStringLiteral("'1e300' está fora da faixa de valores aceita (linha 1).")},
        {"PedagioNan",
         {},
         junta({header("ABC 1D23", 1, "10", "nan"), pedido("ABC 1D23", 1, 101, kP1)}),
         -1,
         {},
         kFalhaImportacao + QStringLiteral("'nan' não é um valor numérico válido (linha 1).")},
        {"OrdemForaDaColuna",
         {},
         junta({header("ABC 1D23", 1, "10", "0"), linha(90, {{8, "ABC 1D23"}, {17, "1e9"}, {44, "5001"}})}),
         -1,
         {},
         kFalhaImportacao + QStringLiteral("'1e9' está fora da faixa de valores aceita (linha 2).")},
        {"PedidoNan",
         {},
         junta({header("ABC 1D23", 1, "10", "0"), linha(90, {{8, "ABC 1D23"}, {17, "1"}, {44, "nan"}})}),
         -1,
         {},
         kFalhaImportacao + QStringLiteral("'nan' não é um valor numérico válido (linha 2).")},
        {"PedidoForaDaColuna",
         {},
         junta({header("ABC 1D23", 1, "10", "0"), linha(90, {{8, "ABC 1D23"}, {17, "1"}, {44, "1e27"}})}),
         -1,
         {},
         kFalhaImportacao + QStringLiteral("'1e27' está fora da faixa de valores aceita (linha 2).")},
        // Plates compare trimmed with every "-" a blank: "ABC1D23" is another plate.
        {"PlacaSemBrancoNaoEhAPlacaComTraco",
         [](RouteReturns &t) {
             // The file's "ABC-1D23" is compared as "ABC 1D23", which differs from the "ABC1D23"
             // registered here. The vehicle is therefore not found, and the refusal has order 0.
             t.exec(QStringLiteral("UPDATE KARVO_FRO.EQUIPAMENTO SET NUMERO_PLACA = 'ABC1D23' "
                                   "WHERE CODIGO_EQUIPAMENTO = 1"));
         },
         junta({header("ABC-1D23", 1, "1", "0"), pedido("ABC-1D23", 1, 101, kP1)}),
         0,
         {QStringLiteral("0|Veículo não cadastrado.")},
         msgRecusa},
    };
}

// Runs one case from the list. The expected values travel with the case, so a new kind of refusal
// needs an entry in casos() and no change here.
TEST_P(Recusas, RefusedFileLeavesNothingAndListsWhy)
{
    const CasoRecusa c = casos().at(size_t(GetParam()));
    // Many cases need no preparation and leave the function empty. Calling an empty std::function
    // throws std::bad_function_call, hence the check.
    if (c.prepara)
        c.prepara(*this);
    esperaRecusa(*this, c);
    // A refusal is an error, whatever refused the file.
    for (const auto &m : dialogs_.messages())
        EXPECT_EQ(m.messageKind, kv::MessageKind::Error) << m.text.toStdString();
}

// The end of the range is exclusive, so the indexes run from 0 to the last case and follow the
// list as it grows. The case's name becomes part of the test name, so it must be unique and made
// of letters, digits and underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Arquivos, Recusas, ::testing::Range(0, int(casos().size())),
                         [](const auto &info) { return std::string(casos().at(size_t(info.param)).nome); });

// Blank lines are accepted at the end of the file, whether empty or holding blanks, while one
// between two orders is refused, as LinhaEmBrancoEntrePedidos shows. A bare line feed is accepted
// as a line ending, unlike a bare carriage return.
TEST_F(RouteReturns, LineFeedOnlyAndTrailingBlankLinesAreRead)
{
    const QByteArray arquivo = junta({header("ABC 1D23", 2, "10", "0"), pedido("ABC 1D23", 1, 101, kP1),
                                      pedido("ABC 1D23", 2, 101, kP3), QByteArray("   "), QByteArray()},
                                     "\n");
    ASSERT_GT(importa(arquivo), 0) << ultimaMensagem().toStdString();
    EXPECT_EQ(conta("KARVO_VEN.RETORNO_ROTEIRIZADOR_PEDIDO"), 2);
}

// Another company's return: every line refused. The refusals list is filled
// whole and the grid rebuilt once, not once per row.
TEST_F(RouteReturns, ManyRefusedLinesFillTheListInOneGo)
{
    // The same foreign order is repeated on each line, and each repetition must get its own row:
    // 5000 lines give 5000 rows, with no merging of equal refusals.
    constexpr int kLinhas = 5000;
    QByteArray arquivo = header("ABC 1D23", 1, "1", "0") + "\r\n";
    for (int i = 0; i < kLinhas; ++i)
        arquivo += pedido("ABC 1D23", 1, 101, kOutraEmpresa) + "\r\n";
    // Built here and not through importa(), because the spy must be attached to the grid's model
    // before the file is processed. importa() would replace the importer and its grid.
    importador_ = std::make_unique<TF_ImportacaoPathFindRotas>();
    QSignalSpy recriada(importador_->cxGridPendentes->model(), &QAbstractItemModel::modelReset);
    EXPECT_EQ(importador_->processaRetorno(grava(arquivo), kEmpresa), 0);
    EXPECT_EQ(importador_->cxGridPendentes->viewRowCount(), kLinhas);
    // Leaves room for a few resets around the import, while a rebuild for each row would give
    // about 5000.
    EXPECT_LE(recriada.count(), 3);
    EXPECT_EQ(recusas().front(), QStringLiteral("%1|O pedido não é da empresa selecionada.").arg(kOutraEmpresa));
}

// The length check of the wide layout has its own minimum: 110 characters would be enough for a
// narrow order line, which needs 82, but not for this one, which needs 125. The first order line
// is complete, and it must not be left linked when the second one fails.
TEST_F(RouteReturns, WideLayoutRefusesAnOrderLineCutShort)
{
    const QString antes = estado();
    const QByteArray arquivo = junta({header("ABC 1D23", 2, "10", "0"), pedidoLargo("R1", "ABC 1D23", 1, kP1),
                                      pedidoLargo("R1", "ABC 1D23", 2, kP3).left(110)});
    EXPECT_EQ(importa(arquivo, true), -1);
    EXPECT_EQ(ultimaMensagem(),
              kFalhaImportacao
                  + QStringLiteral("A linha 3 do arquivo está incompleta: tem 110 caracteres e uma linha de pedido "
                                   "tem 125."));
    EXPECT_EQ(estado(), antes);
}

// The first file shows where the monitoring values come from: the id "R-1" from column 10, the
// code "C1" from column 1 and the point "POI1" from column 87. The second file changes the route
// id from "R-1" to "R-2" under one header.
TEST_F(RouteReturns, WideLayoutKeepsRouteMonitoringAndRefusesMixedRouteIds)
{
    const QByteArray bom = junta({header("ABC 1D23", 2, "10", "0"), pedidoLargo("R-1", "ABC 1D23", 1, kP1),
                                  pedidoLargo("R-1", "ABC 1D23", 2, kP3)});
    ASSERT_GT(importa(bom, true), 0) << ultimaMensagem().toStdString();
    EXPECT_EQ(
        valor(QStringLiteral(
                  "SELECT ROTA_MONITORAMENTO_ID || '|' || ROTA_MONITORAMENTO_CODIGO || '|' || ROTA_MONITORAMENTO_POI "
                  "FROM KARVO_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = %1")
                  .arg(kP1)),
        QStringLiteral("R-1|C1|POI1"));

    // Taken after the first import, so the comparison covers just the second file. The line of kP2
    // has no fault of its own and is not listed as refused, yet it must not stay linked: one
    // refused line undoes the whole file.
    const QString antes = estado();
    const QByteArray misto = junta({header("XYZ 9K87", 1, "10", "0"), pedidoLargo("R-1", "XYZ 9K87", 1, kP2),
                                    pedidoLargo("R-2", "XYZ 9K87", 2, kCancelado + 100)});
    EXPECT_EQ(importa(misto, true), 0);
    EXPECT_EQ(
        recusas(),
        QStringList{QStringLiteral("%1|Atenção, todos os pedidos devem ter o mesmo idRoute.").arg(kCancelado + 100)});
    EXPECT_EQ(estado(), antes);
}

// With an expense type given and a toll above zero, the load produces an expense with one item.
// The type's approval flag decides the item's state: 1 gives "P" and 0 gives "A".
TEST_F(RouteReturns, TollBecomesAnExpenseInTheApprovalStateOfItsType)
{
    for (int aprovacao : {1, 0}) {
        SCOPED_TRACE(aprovacao);
        // The second pass runs in the same database, and configuraPedagio inserts the same keys
        // again, so its rows are removed first. The supplier goes before the entity it refers to.
        exec(QStringLiteral("DELETE FROM KARVO_FRO.TIPO_DESPESA"));
        exec(QStringLiteral("DELETE FROM KARVO_FRO.CATEGORIA_VIAGEM"));
        exec(QStringLiteral("DELETE FROM KARVO_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = 77"));
        exec(QStringLiteral("DELETE FROM KARVO_VEN.ENTIDADE WHERE ID_ENTIDADE = 900"));
        configuraPedagio(aprovacao);
        // The order used in the first pass is linked to a load by the time of the second, so each
        // pass takes its own.
        const int pedidoRota = aprovacao ? kP1 : kP3;
        ASSERT_GT(
            importa(junta({header("ABC 1D23", 1, "80", "12.4"), pedido("ABC 1D23", 1, 101, pedidoRota)}), false, 7), 0)
            << ultimaMensagem().toStdString();
        // The newest item comes first, because on the second pass the item of the first one is
        // still there. For flag 1 the expected text is "12.4|P|77|70|80|5|1": toll, state,
        // supplier, expense group, the load's distance, trip category and vehicle.
        EXPECT_EQ(valor(QStringLiteral(
                      "SELECT I.VALOR_DESPESA || '|' || I.SITUACAO_APROVACAO || '|' || I.CODIGO_FORNECEDOR || '|' || "
                      "I.ID_GRUPO_DESPESA || '|' || L.KM_FINAL || '|' || L.ID_CATEGORIA_VIAGEM || '|' || "
                      "L.CODIGO_EQUIPAMENTO "
                      "FROM KARVO_FRO.ITEM_LANCAMENTO_DESPESA I JOIN KARVO_FRO.LANCAMENTO_DESPESA L "
                      "ON L.SEQUENCIAL_CONTROLE = I.SEQUENCIAL_CONTROLE ORDER BY I.SEQUENCIAL_ITEM_LANCAMENTO DESC")),
                  QStringLiteral("12.4|%1|77|70|80|5|1").arg(aprovacao ? QStringLiteral("P") : QStringLiteral("A")));
    }
}

// Problems are gathered and not cut short at the first one. The first load lacks a supplier and a
// category, which gives two entries; the second has an unknown plate as well, which gives three,
// five in all and in the order in which the file is read. Order kP1 is itself acceptable, but is
// undone with the rest.
TEST_F(RouteReturns, TollProblemsAreRefusalsAndRollEverythingBack)
{
    configuraPedagio(0, /*fornecedor*/ false, /*categoria*/ false);
    const QString antes = estado();
    EXPECT_EQ(importa(junta({header("ABC 1D23", 1, "80", "12.4"), pedido("ABC 1D23", 1, 101, kP1),
                             header("ZZZ 0000", 1, "80", "3")}),
                      false, 7),
              0);
    EXPECT_EQ(recusas(),
              (QStringList{QStringLiteral("0|Não Existe nenhuma Fornecedor vinculados a Empresa."),
                           QStringLiteral("0|Não foi configurado a Categoria de Viagem no Parametros de Vendas."),
                           QStringLiteral("0|Veículo não cadastrado."),
                           QStringLiteral("0|Não Existe nenhuma Fornecedor vinculados a Empresa."),
                           QStringLiteral("0|Não foi configurado a Categoria de Viagem no Parametros de Vendas.")}));
    EXPECT_EQ(estado(), antes);
}

// Fills the list with refusals of different lengths, for orders as well as for vehicles and toll
// settings, so that the column widths are measured against real texts and not against an empty
// grid.
TEST_F(RouteReturns, RefusedOrdersWindowShowsItsColumnsAndTitle)
{
    configuraPedagio(0, /*fornecedor*/ false, /*categoria*/ false);
    ASSERT_EQ(importa(junta({header("ABC 1D23", 1, "80", "12.4"), pedido("ABC 1D23", 1, 101, kCancelado),
                             pedido("ABC 1D23", 2, 101, kOutraEmpresa), header("ZZZ-0000", 1, "80", "3")}),
                      false, 7),
              0);
    TF_ImportacaoPathFindRotas &f = *importador_;
    // Sizes are final once the window has been shown and its pending layout events have run.
    // Measured earlier, the columns and the viewport could still have their initial sizes.
    f.show();
    QApplication::processEvents();
    kv::GridView *g = f.cxGridPendentes;
    const QFontMetrics fm(g->font());
    // Every cell's text fits its column, and every column the window.
    int colunas = 0;
    for (int c : g->visibleColumns()) {
        SCOPED_TRACE(g->column(c).caption.toStdString());
        const QString campo = g->column(c).fieldName;
        // The widest text of a column may be its caption or any of its cells, so the search starts
        // from the caption and goes through the rows. The column must then be strictly wider, as a
        // cell also needs some margin around its text.
        int texto = fm.horizontalAdvance(g->column(c).caption);
        for (int r = 0; r < g->viewRowCount(); ++r)
            texto = std::max(texto, fm.horizontalAdvance(g->viewValue(r, campo).toString()));
        EXPECT_GT(g->columnWidth(c), texto);
        colunas += g->columnWidth(c);
    }
    EXPECT_LE(colunas, g->viewport()->width());
    // The rows are seen without scrolling and the title is not cut.
    EXPECT_GE(g->viewport()->height(), g->viewRowCount() * g->verticalHeader()->defaultSectionSize());
    // The title is measured in the form's own font, with 100 pixels to spare for the rest of the
    // title bar.
    EXPECT_GT(f.width(), f.fontMetrics().horizontalAdvance(f.windowTitle()) + 100);
    // Within the screen.
    const QRect tela = f.screen()->availableGeometry();
    EXPECT_LE(f.width(), tela.width());
    EXPECT_LE(f.height(), tela.height());
}

// A statement that fails: every write of one kind on one table.
struct Falha {
    // Full table name, schema included. In this database the dot is part of a single table name,
    // so the trigger below quotes it as one identifier.
    const char *tabela;
    const char *operacao;
};

class FalhaInjetada : public RouteReturns, public ::testing::WithParamInterface<Falha> {};

// For each kind of write the import makes, forces that write to fail and checks that the ones
// before it are undone. The result may be 0 or -1 depending on where the failure strikes, so the
// test asks for no more than a value that is not an id.
TEST_P(FalhaInjetada, LeavesNoRowBehind)
{
    // Tolls and coordinates are both switched on so that the import reaches the expense, customer
    // and delivery place tables. Without them the triggers on those tables would never fire, and
    // the import would succeed.
    configuraPedagio(1);
    exec(QStringLiteral("UPDATE KARVO_VEN.PARAMETROS SET ATUALIZAR_COORDENADAS_CLIENTE = 1"));
    const Falha f = GetParam();
    // The trigger is temporary, so it exists on this connection alone and has to be created
    // through the handle the test database itself uses.
    sqlite3 *h = standin::erpdb::connectionOf(db_)->handle();
    // RAISE(ABORT) cancels the failing statement but keeps the transaction open with its earlier
    // changes. Those disappear only if the importer rolls back, which is exactly what the
    // comparison of states tests.
    const QByteArray gatilho = QByteArray("CREATE TEMP TRIGGER falha BEFORE ") + f.operacao + " ON \"" + f.tabela
                               + "\" BEGIN SELECT RAISE(ABORT, 'falha injetada'); END";
    ASSERT_EQ(sqlite3_exec(h, gatilho.constData(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(h);
    const QString antes = estado();
    // Holds one of each thing the import writes: a toll of 9.9, a route line, an order whose
    // coordinates go to the customer and another whose coordinates go to a delivery place.
    // Removing one of them would leave some of the triggers without a statement to stop.
    const QByteArray arquivo = junta(
        {header("ABC 1D23", 2, "123.5", "9.9"), pedido("ABC 1D23", 1, demo::kClienteAtacado, kP1, "-23.5", "-46.6"),
         QByteArray("POLY ") + "\xB4" + "xyz", pedido("ABC 1D23", 2, demo::kClienteRemessa, kP2, "-22.25", "-47.125")});
    EXPECT_LE(importa(arquivo, false, 7), 0);
    EXPECT_EQ(estado(), antes);
    // Unchanged tables are not enough: a transaction left open would take in whatever the
    // connection does next.
    EXPECT_FALSE(database_->inTransaction());
}

// A table appears twice where the import both inserts and later updates it. KARVO.CLAUSULA_IN is
// not among the tables that estado() looks at; its case shows that a failure there also undoes the
// writes to the others.
INSTANTIATE_TEST_SUITE_P(
    Comandos, FalhaInjetada,
    ::testing::Values(Falha{"KARVO_VEN.RETORNO_ROTEIRIZADOR", "INSERT"},
                      Falha{"KARVO_VEN.RETORNO_ROTEIRIZADOR", "UPDATE"}, Falha{"KARVO_VEN.ROMANEIO", "INSERT"},
                      Falha{"KARVO_VEN.ROMANEIO", "UPDATE"}, Falha{"KARVO_VEN.RETORNO_ROTEIRIZADOR_PEDIDO", "INSERT"},
                      Falha{"KARVO_VEN.PEDIDO", "UPDATE"}, Falha{"KARVO_FIN.CLIENTE", "UPDATE"},
                      Falha{"KARVO_FIN.LOCAL_ENTREGA", "UPDATE"}, Falha{"KARVO_FRO.LANCAMENTO_DESPESA", "INSERT"},
                      Falha{"KARVO_FRO.ITEM_LANCAMENTO_DESPESA", "INSERT"}, Falha{"KARVO.CLAUSULA_IN", "INSERT"}),
    [](const auto &info) {
        // Test names may not contain dots, so "KARVO_VEN.ROMANEIO" with "INSERT" becomes
        // "KARVO_VEN_ROMANEIO_INSERT". The operation is part of the name because one table can
        // have two cases.
        QString n = QString::fromLatin1(info.param.tabela) + QLatin1Char('_') + QLatin1String(info.param.operacao);
        return n.replace(QLatin1Char('.'), QLatin1Char('_')).toStdString();
    });

// --- the route form -----------------------------------------------------------

class RouteForm : public RouteReturns {
protected:
    // Sets the session's company first, so that it is already in place when the form is built and
    // loads its data. FormShow is called directly, which runs the form's opening code without
    // putting a window on the screen.
    TF_IntegracaoPedidosRoteirizacao &abreForm()
    {
        exec(QStringLiteral("BEGIN KARVO.PKG_KARVO.SET_EMPRESA(%1); END;").arg(kEmpresa));
        form_ = std::make_unique<TF_IntegracaoPedidosRoteirizacao>();
        form_->FormShow();
        return *form_;
    }
    // Ids of the returns in the form's grid, in the order shown. It reads the view and not the
    // table, so it also shows whether the form refreshed itself after an import or an undo.
    QStringList listados() const
    {
        QStringList r;
        kv::GridView *g = form_->cxGridRotaDBTableView1;
        for (int i = 0; i < g->viewRowCount(); ++i)
            r << g->viewValue(i, QStringLiteral("ID_RETORNO_ROTEIRIZADOR")).toString();
        return r;
    }
};

// Follows one return through its life on the form: a cancelled choice of file, the import, the
// details, two undos that fail for different reasons, and one that succeeds. The steps build on
// each other, and the answer to each confirmation is queued before the click that asks for it.
TEST_F(RouteForm, ProcessarRetornoImportsListsAndUndoes)
{
    TF_IntegracaoPedidosRoteirizacao &f = abreForm();
    ASSERT_EQ(f.layoutExportacao(), routing::roteirizacao::LayoutRoteirizador::Pathfind);
    // Cancelling the file dialog imports nothing.
    dialogs_.answer(kv::DialogResult::Yes);
    // The confirmation is answered with Yes here as well, so what stops the import is the file
    // dialog and not the question before it.
    dialogs_.answerFile(QString());
    f.B_ProcessarRetornoClick();
    EXPECT_EQ(conta("KARVO_VEN.RETORNO_ROTEIRIZADOR"), 0);

    dialogs_.answer(kv::DialogResult::Yes);
    dialogs_.answerFile(grava(kDuasRotas));
    f.B_ProcessarRetornoClick();
    ASSERT_EQ(listados(), QStringList{QStringLiteral("1")}) << ultimaMensagem().toStdString();
    EXPECT_TRUE(f.btnVisualizarArq->isEnabled());

    // The loads and their orders.
    {
        ModalCloser fecha;
        // Starts at -1 so that a details window that never opened is told apart from one that
        // opened with no loads. The callback has to be in place before the click, because a modal
        // window holds the handler until it is closed.
        int cargas = -1;
        fecha.onModal = [&](QWidget *w) {
            if (auto *d = qobject_cast<TF_RoteirizadosDetalhes *>(w))
                cargas = d->qryRomaneios->recordCount();
        };
        f.btnDetalhesRotaClick();
        EXPECT_EQ(cargas, 2);
    }

    // A shipped load: the package refuses and says why.
    exec(QStringLiteral("UPDATE KARVO_VEN.ROMANEIO SET EXPEDIDO = 1 WHERE SEQUENCIAL_ROMANEIO = 1"));
    dialogs_.answer(kv::DialogResult::Yes);
    f.btnExcluirRotaClick();
    EXPECT_EQ(ultimaMensagem(),
              QStringLiteral("A rota não pode ser desfeita, verifique o motivo no campo inconsistências."));
    // The message just points to this field; the actual reason is stored with the return. Reading
    // it through the form's query shows that the form holds the value written by the refused undo.
    EXPECT_EQ(f.qryRetorno->fieldByName(QStringLiteral("INCONSISTENCIAS"))->asString(),
              QStringLiteral("Romaneio 1 já expedido."));

    // A failing package: its error is shown.
    sqlite3 *h = standin::erpdb::connectionOf(db_)->handle();
    // Load 1 is still marked as shipped here, but the answer must differ from the previous one:
    // the database error itself has to reach the user, after the prefix checked below, instead of
    // the text about inconsistencies.
    ASSERT_EQ(sqlite3_exec(h,
                           "CREATE TEMP TRIGGER falha BEFORE UPDATE ON \"KARVO_VEN.RETORNO_ROTEIRIZADOR\" "
                           "BEGIN SELECT RAISE(ABORT, 'falha no pacote'); END",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    dialogs_.answer(kv::DialogResult::Yes);
    f.btnExcluirRotaClick();
    EXPECT_TRUE(ultimaMensagem().startsWith(QStringLiteral("A rota não pode ser desfeita: ")))
        << ultimaMensagem().toStdString();
    EXPECT_TRUE(ultimaMensagem().contains(QStringLiteral("falha no pacote")));
    // The undo updates this table, so the trigger has to go before the last attempt can succeed.
    // The shipped mark is cleared next for the same reason.
    ASSERT_EQ(sqlite3_exec(h, "DROP TRIGGER falha", nullptr, nullptr, nullptr), SQLITE_OK);

    // Undone: loads, links and the route return are gone.
    exec(QStringLiteral("UPDATE KARVO_VEN.ROMANEIO SET EXPEDIDO = 0"));
    dialogs_.answer(kv::DialogResult::Yes);
    f.btnExcluirRotaClick();
    EXPECT_EQ(ultimaMensagem(), QStringLiteral("Processo desfazer rota concluído."));
    EXPECT_TRUE(listados().isEmpty());
    // Compares the five row counts and stops there, because the rest of the text holds coordinate
    // sums, which do not become zero when a route is undone.
    EXPECT_EQ(estado().left(10), QStringLiteral("0 0 0 0 0 "));
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM KARVO_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO IS NOT NULL")),
              QStringLiteral("0"));
}

// The stored name is free text and may contain folders of either style, another extension or
// nothing at all. Whatever it holds, the copy must land directly in the temporary folder, end in
// "txt" and have the same bytes as the imported file.
TEST_F(RouteForm, ReturnedFileIsCopiedUnderItsBaseNameIntoTheTemporaryFolder)
{
    TF_IntegracaoPedidosRoteirizacao &f = abreForm();
    dialogs_.answer(kv::DialogResult::Yes);
    dialogs_.answerFile(grava(kDuasRotas));
    f.B_ProcessarRetornoClick();
    ASSERT_EQ(listados().size(), 1);
    for (const char *hostil : {"..\\..\\Windows\\system32\\cmd.exe", "../../etc/cron.d/x.sh", "/tmp/abs.bat", ""}) {
        SCOPED_TRACE(hostil);
        exec(
            QStringLiteral("UPDATE KARVO_VEN.RETORNO_ROTEIRIZADOR SET NOME_ARQUIVO = '%1'").arg(QLatin1String(hostil)));
        // The name was changed behind the form's back by SQL, so the query is reopened to make the
        // form see the new value before the click.
        f.qryRetorno->close();
        f.qryRetorno->open();
        f.btnVisualizarArqClick();
        const QFileInfo copia(f.arquivoRetornoExibido);
        // Compares the folder that holds the copy, so a name that led into a subfolder or out of
        // the temporary folder would fail here.
        EXPECT_EQ(copia.absolutePath(), QFileInfo(QDir::tempPath()).absoluteFilePath());
        EXPECT_EQ(copia.suffix(), QStringLiteral("txt"));
        QFile arquivo(copia.filePath());
        ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
        EXPECT_EQ(arquivo.readAll(), kDuasRotas);
        // Removes the copy so that the next name has to produce its own file, and a leftover
        // cannot pass for it.
        arquivo.remove();
    }
}

} // namespace

namespace {

// The returned file shown under the name it was imported with, its fixed-width
// columns lined up.
TEST_F(RouteForm, ReturnedFileViewerIsTitledWithTheStoredNameInAFixedPitchFont)
{
    TF_IntegracaoPedidosRoteirizacao &f = abreForm();
    dialogs_.answer(kv::DialogResult::Yes);
    // Saved under a name different from the fixture's usual "retorno.txt", so the title check
    // cannot pass with a fixed text.
    dialogs_.answerFile(grava(kDuasRotas, QStringLiteral("RETORNO_PATHFIND.txt")));
    f.B_ProcessarRetornoClick();
    ASSERT_EQ(listados().size(), 1);
    f.btnVisualizarArqClick();
    // Found by object name among the form's children. The click returns with the viewer still in
    // existence, so it can be examined without a callback for modal windows.
    const auto *janela = f.findChild<QDialog *>(QStringLiteral("frmArquivoRetorno"));
    ASSERT_NE(janela, nullptr);
    EXPECT_EQ(janela->windowTitle(), QStringLiteral("RETORNO_PATHFIND.txt"));
    const auto *texto = janela->findChild<QPlainTextEdit *>(QStringLiteral("txtArquivoRetorno"));
    ASSERT_NE(texto, nullptr);
    // QFontInfo describes the font that was really chosen, whereas the QFont merely holds what was
    // asked for. A missing family replaced by a proportional one is therefore noticed, and in such
    // a font the columns would not line up.
    EXPECT_TRUE(QFontInfo(texto->font()).fixedPitch()) << texto->font().family().toStdString();
    // Showing the file leaves a copy on disk under the path the form keeps, so the test deletes it
    // itself.
    QFile::remove(f.arquivoRetornoExibido);
}

} // namespace
