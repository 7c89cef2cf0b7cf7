// Roadnet route returns: the ";"-separated file read into loads (a new load at
// every change of route id, the first line included), its numbers and dates,
// the plates compared without dashes and blanks, the orders refused with the
// whole file rolled back, and "&Processar Retorno" on the Roadnet layout.
#include "platform/db/Query.h"
#include "routing/route_returns/ImportacaoRotas.h"
#include "routing/route_planning/U_ImportacaoRoadnetRotas.h"
#include "routing/route_planning/U_IntegracaoPedidosRoteirizacao.h"
#include "tests/routing/route_returns/RetornoFixture.h"
#include "tests/support/ModalCloser.h"

namespace demo = standin::erpdb::demo;

namespace {

constexpr int kEmpresa = demo::kEmpresaRoadnet;
const int kP1 = demo::pedido(kEmpresa, demo::Caso::Pendente);
const int kP2 = demo::pedido(kEmpresa, demo::Caso::PendenteRemessa);
const int kP3 = demo::pedido(kEmpresa, demo::Caso::PendenteItensMistos);
const int kP5 = demo::pedido(kEmpresa, demo::Caso::Enviado);
const int kCancelado = demo::pedido(kEmpresa, demo::Caso::EnviadoCancelado);
const int kOutraEmpresa = demo::pedido(demo::kEmpresaPathfind, demo::Caso::Pendente);

QByteArray linha(const char *placa, const char *km, const char *ordem, int pedido, const char *rota,
                 const char *data = "2024-03-15")
{
    return QByteArray(placa) + ';' + km + ';' + ordem + ';' + data + ';' + QByteArray::number(pedido) + ';' + rota;
}

QByteArray junta(std::initializer_list<QByteArray> linhas)
{
    QByteArray r;
    for (const QByteArray &l : linhas)
        r += l + "\r\n";
    return r;
}

class Roadnet : public RetornoFixture {
public:
    void liberaForms() override
    {
        form_.reset();
        importador_.reset();
    }
    double importa(const QByteArray &conteudo)
    {
        importador_ = std::make_unique<TF_ImportacaoRoadnetRotas>();
        return importador_->processaRetorno(grava(conteudo), kEmpresa);
    }
    QStringList recusas() const { return linhas(importador_->cxGridPendentes); }

    std::unique_ptr<TF_ImportacaoRoadnetRotas> importador_;
    std::unique_ptr<TF_IntegracaoPedidosRoteirizacao> form_;
};

TEST_F(Roadnet, RouteIdChangesOpenLoadsAndOrdersKeepTheirPositions)
{
    // Registered as "ABC 1234": written with a dash in the file.
    standin::erpdb::Builder(db_).insert(
        QStringLiteral("KARVO_FRO.EQUIPAMENTO"),
        {{"CODIGO_EQUIPAMENTO", 10}, {"NUMERO_PLACA", "ABC 1234"}, {"DESCRICAO", "VUC"}, {"ATIVO_INATIVO", "A"}});
    const QByteArray arquivo = junta({
        linha("ABC-1D23", "12,5", "2", kP1, "7"),
        linha("ABC-1D23", "12,5", "1", kP3, "7") + ";campo a mais",
        linha("XYZ 9K87", "40", "1", kP5, "9"),
        linha("ABC-1234", "8.25", "1", kP2, "7"),
    });
    const double id = importa(arquivo);
    ASSERT_GT(id, 0) << ultimaMensagem().toStdString();
    EXPECT_EQ(ultimaMensagem(), QStringLiteral("Arquivo importado com sucesso!"));
    // Ids 7, 7, 9, 7: three loads.
    EXPECT_EQ(valores(QStringLiteral("SELECT SEQUENCIAL_ROMANEIO || '|' || CODIGO_VEICULO || '|' || KM_FINAL || '|' "
                                     "|| TIPO_TRANSPORTE || '|' || FRETE || '|' || CODIGO_MODALIDADE_FRETE || '|' || "
                                     "NVL(VALOR_PEDAGIO, -1) FROM KARVO_VEN.ROMANEIO ORDER BY 1")),
              QStringLiteral("1|1|12.5|PR|E|0|0,2|2|40|PR|E|0|0,3|10|8.25|PR|E|0|0"));
    EXPECT_EQ(valores(QStringLiteral("SELECT SEQUENCIAL_PEDIDO || ':' || SEQUENCIAL_ROMANEIO || ':' || "
                                     "ORDEM_CARREGAMENTO FROM KARVO_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO IS NOT NULL "
                                     "ORDER BY 1")),
              QStringLiteral("%1:1:2,%2:3:1,%3:1:1,%4:2:1").arg(kP1).arg(kP2).arg(kP3).arg(kP5));
    EXPECT_EQ(
        valores(QStringLiteral("SELECT SEQUENCIAL_PEDIDO || '|' || PLACA || '|' || ORDEM_CARREGAMENTO FROM "
                               "KARVO_VEN.RETORNO_ROTEIRIZADOR_PEDIDO ORDER BY ID_RETORNO_ROTEIRIZADOR_PEDIDO")),
        QStringLiteral("%1|ABC-1D23|2,%2|ABC-1D23|1,%3|XYZ 9K87|1,%4|ABC-1234|1").arg(kP1).arg(kP3).arg(kP5).arg(kP2));
    EXPECT_EQ(valor(QStringLiteral("SELECT NOME_ARQUIVO || '|' || CODIGO_EMPRESA || '|' || LENGTH(ARQUIVO) FROM "
                                   "KARVO_VEN.RETORNO_ROTEIRIZADOR")),
              QStringLiteral("retorno.txt|%1|%2").arg(kEmpresa).arg(arquivo.size()));
    EXPECT_FALSE(database_->inTransaction());
}

TEST_F(Roadnet, PlatesCompareWithoutDashesAndBlanks)
{
    standin::erpdb::Builder(db_).insert(
        QStringLiteral("KARVO_FRO.EQUIPAMENTO"),
        {{"CODIGO_EQUIPAMENTO", 10}, {"NUMERO_PLACA", "QWE1234"}, {"DESCRICAO", "VUC"}, {"ATIVO_INATIVO", "A"}});
    ASSERT_GT(importa(junta({linha("QWE-1234", "5", "1", kP1, "7"), linha("XYZ 9K87", "5", "1", kP3, "8")})), 0)
        << ultimaMensagem().toStdString();
    EXPECT_EQ(valores(QStringLiteral("SELECT CODIGO_VEICULO FROM KARVO_VEN.ROMANEIO ORDER BY SEQUENCIAL_ROMANEIO")),
              QStringLiteral("10,2"));
}

TEST_F(Roadnet, FilesAndLinesBeyondTheBoundsAreRefused)
{
    const QString falha = QStringLiteral("Não foi possível importar o arquivo. Ocorreu o seguinte erro: ");
    const QString antes = estado();
    // 50 MB: refused before anything is read.
    {
        const QString caminho = grava(junta({linha("ABC 1D23", "5", "1", kP1, "7")}), QStringLiteral("grande.txt"));
        QFile f(caminho);
        ASSERT_TRUE(f.resize(50 * 1024 * 1024));
        importador_ = std::make_unique<TF_ImportacaoRoadnetRotas>();
        EXPECT_EQ(importador_->processaRetorno(caminho, kEmpresa), -1);
        EXPECT_EQ(ultimaMensagem(),
                  falha + QStringLiteral("O arquivo selecionado passa de 20,0 MB, o limite de um arquivo de retorno."));
        EXPECT_EQ(dialogs_.messages().size(), 1u);
    }
    // One byte over the bound.
    {
        const QString caminho = grava(QByteArray(), QStringLiteral("limite.txt"));
        QFile f(caminho);
        ASSERT_TRUE(f.resize(routing::ArquivoRetorno::kTamanhoMaximo + 1));
        importador_ = std::make_unique<TF_ImportacaoRoadnetRotas>();
        EXPECT_EQ(importador_->processaRetorno(caminho, kEmpresa), -1);
        EXPECT_EQ(ultimaMensagem(),
                  falha + QStringLiteral("O arquivo selecionado passa de 20,0 MB, o limite de um arquivo de retorno."));
    }
    // A line of more than a megabyte, after a good one.
    EXPECT_EQ(importa(junta(
                  {linha("ABC 1D23", "5", "1", kP1, "7"), QByteArray(routing::ArquivoRetorno::kLinhaMaxima + 1, 'x')})),
              -1);
    EXPECT_EQ(ultimaMensagem(), falha + QStringLiteral("A linha 2 do arquivo tem mais de 1.048.576 caracteres."));
    EXPECT_EQ(estado(), antes);
    EXPECT_FALSE(database_->inTransaction());
}

TEST_F(Roadnet, ARefusedLineStopsTheReading)
{
    // Refused at line 2: the lines after it are never read, so a later line
    // that cannot be read changes nothing.
    QByteArray arquivo = junta({linha("ABC 1D23", "5", "1", kP1, "7"), linha("ABC 1D23", "x", "2", kP3, "7")});
    arquivo += QByteArray(routing::ArquivoRetorno::kLinhaMaxima * 2, 'x');
    EXPECT_EQ(importa(arquivo), -1);
    EXPECT_EQ(ultimaMensagem(), QStringLiteral("Não foi possível importar o arquivo. Ocorreu o seguinte erro: 'x' não "
                                               "é um valor numérico válido (linha 2)."));
}

TEST_F(Roadnet, FirstLineOpensARouteEvenWithRouteIdZero)
{
    ASSERT_GT(importa(junta({linha("ABC 1D23", "5", "1", kP1, "0"), linha("ABC 1D23", "5", "2", kP3, "0"),
                             linha("XYZ 9K87", "5", "1", kP5, "4")})),
              0)
        << ultimaMensagem().toStdString();
    EXPECT_EQ(conta("KARVO_VEN.ROMANEIO"), 2);
    EXPECT_EQ(conta("KARVO_VEN.RETORNO_ROTEIRIZADOR_PEDIDO"), 3);
}

struct CasoRoadnet {
    const char *nome;
    QByteArray arquivo;
    double resultado;
    QString mensagem;    // the last message box
    QStringList recusas; // "order|reason", newest first
    QString aviso = {};  // the message shown before the last one, when any
};

std::vector<CasoRoadnet> casos()
{
    const QString falha = QStringLiteral("Não foi possível importar o arquivo. Ocorreu o seguinte erro: ");
    const QString recusa = QStringLiteral(
        "Os pedidos listados não foram importados, existe(m) inconsistência(s) nos dados! Favor verique.");
    const QByteArray bom = linha("ABC 1D23", "5", "1", kP1, "7");
    const QString abortado = falha + QStringLiteral("Operação abortada.");
    const auto recusaDoArquivo = [](const char *motivo) {
        return QStringLiteral("Não foi possível importar o arquivo!\r") + QString::fromUtf8(motivo);
    };
    return {
        {"Vazio", QByteArray(), -1, abortado, {}, recusaDoArquivo("O arquivo selecionado está vazio.")},
        {"SoLinhasEmBranco", "\r\n  \r\n\n", -1, abortado, {}, recusaDoArquivo("O arquivo selecionado está vazio.")},
        {"Utf8ComBom",
         "\xEF\xBB\xBF" + junta({bom}),
         -1,
         abortado,
         {},
         recusaDoArquivo("O arquivo selecionado não está na codificação esperada: foi gravado em UTF-8 e o arquivo "
                         "de retorno deve estar em ANSI (Windows-1252).")},
        // Numbers no column holds; a route id that equals nothing.
        {"RotaNan",
         junta({linha("ABC 1D23", "5", "1", kP1, "nan"), linha("ABC 1D23", "5", "2", kP3, "nan")}),
         -1,
         falha + QStringLiteral("'nan' não é um valor numérico válido (linha 1)."),
         {}},
        {"DistanciaInfinita",
         junta({bom, linha("ABC 1D23", "inf", "2", kP3, "7")}),
         -1,
         falha + QStringLiteral("'inf' não é um valor numérico válido (linha 2)."),
         {}},
        {"DistanciaEnorme",
         junta({linha("ABC 1D23", "1e300", "1", kP1, "7")}),
         -1,
         falha + QStringLiteral("'1e300' está fora da faixa de valores aceita (linha 1)."),
         {}},
        {"OrdemForaDaColuna",
         junta({linha("ABC 1D23", "5", "1e27", kP1, "7")}),
         -1,
         falha + QStringLiteral("'1e27' está fora da faixa de valores aceita (linha 1)."),
         {}},
        {"PedidoForaDaColuna",
         junta({"ABC 1D23;5;1;2024-03-15;-1e12;7"}),
         -1,
         falha + QStringLiteral("'-1e12' está fora da faixa de valores aceita (linha 1)."),
         {}},
        {"DataInexistente",
         junta({bom, linha("ABC 1D23", "5", "2", kP3, "7", "2024-02-30")}),
         -1,
         falha + QStringLiteral("'2024-02-30' não é uma data válida (linha 2)."),
         {}},
        {"DataSemDia",
         junta({linha("ABC 1D23", "5", "2", kP3, "7", "2024-02")}),
         -1,
         falha + QStringLiteral("'2024-02' não é uma data válida (linha 1)."),
         {}},
        {"CampoNumericoVazio",
         junta({bom, "ABC 1D23;;1;2024-03-15;5003;7"}),
         -1,
         falha + QStringLiteral("'' não é um valor numérico válido (linha 2)."),
         {}},
        {"LinhaSemSeparador",
         junta({"ABC 1D23 5 1 2024-03-15 5003 7"}),
         -1,
         falha + QStringLiteral("'' não é um valor numérico válido (linha 1)."),
         {}},
        {"OrdemComVirgula",
         junta({linha("ABC 1D23", "5", "3,0", kP1, "7")}),
         -1,
         falha + QStringLiteral("'3,0' não é um valor numérico válido (linha 1)."),
         {}},
        {"OrdemComMilhar",
         junta({linha("ABC 1D23", "5", "3,000", kP1, "7")}),
         -1,
         falha + QStringLiteral("'3,000' não é um valor numérico válido (linha 1)."),
         {}},
        {"PedidoCancelado",
         junta({bom, linha("ABC 1D23", "5", "2", kCancelado, "7")}),
         0,
         recusa,
         {QStringLiteral("%1|O pedido está cancelado ou reprovado.").arg(kCancelado)}},
        {"OutraEmpresa",
         junta({bom, linha("ABC 1D23", "5", "2", kOutraEmpresa, "7")}),
         0,
         recusa,
         {QStringLiteral("%1|O pedido não é da empresa selecionada.").arg(kOutraEmpresa)}},
        {"PedidoEmDuasRotas",
         junta({bom, linha("XYZ 9K87", "5", "1", kP1, "8")}),
         0,
         recusa,
         {QStringLiteral("%1|O pedido já está vinculado ao romaneio 1.").arg(kP1)}},
        // The route's orders are refused without rows of their own.
        {"PlacaNaoCadastrada",
         junta({bom, linha("ZZZ 0000", "5", "1", kP3, "8"), linha("ZZZ 0000", "5", "2", kP5, "8")}),
         0,
         recusa,
         {QStringLiteral("0|Veículo não cadastrado.")}},
    };
}

class RoadnetRecusas : public Roadnet, public ::testing::WithParamInterface<int> {};

TEST_P(RoadnetRecusas, NothingOfTheFileStays)
{
    esperaRecusa(*this, casos().at(size_t(GetParam())));
}

INSTANTIATE_TEST_SUITE_P(Arquivos, RoadnetRecusas, ::testing::Range(0, int(casos().size())),
                         [](const auto &info) { return std::string(casos().at(size_t(info.param)).nome); });

TEST_F(Roadnet, ProcessarRetornoOnTheRoadnetLayout)
{
    exec(QStringLiteral("BEGIN KARVO.PKG_KARVO.SET_EMPRESA(%1); END;").arg(kEmpresa));
    form_ = std::make_unique<TF_IntegracaoPedidosRoteirizacao>();
    form_->FormShow();
    ASSERT_EQ(form_->layoutExportacao(), routing::roteirizacao::LayoutRoteirizador::Roadnet);

    // Refused: the importer's list is shown, nothing is listed.
    ModalCloser fecha;
    dialogs_.answer(kv::DialogResult::Yes);
    dialogs_.answerFile(grava(junta({linha("ABC 1D23", "5", "1", kCancelado, "7")}), QStringLiteral("r1.txt")));
    form_->B_ProcessarRetornoClick();
    EXPECT_EQ(fecha.seen, QStringList{QStringLiteral("F_ImportacaoRoadnetRotas|")});
    EXPECT_EQ(form_->qryRetorno->recordCount(), 0);

    dialogs_.answer(kv::DialogResult::Yes);
    dialogs_.answerFile(grava(junta({linha("ABC 1D23", "5", "1", kP1, "7")}), QStringLiteral("r2.txt")));
    form_->B_ProcessarRetornoClick();
    EXPECT_EQ(ultimaMensagem(), QStringLiteral("Arquivo importado com sucesso!"));
    EXPECT_EQ(form_->qryRetorno->recordCount(), 1);
    EXPECT_EQ(fecha.seen.size(), 1);
}

} // namespace
