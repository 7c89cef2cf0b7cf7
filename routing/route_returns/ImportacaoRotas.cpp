/*
 * Reads a route return file line by line and turns its routes into loads (ROMANEIO rows) with
 * their orders, vehicle, coordinates and toll expense. ArquivoRetorno hands out checked, decoded
 * lines, and the numeric helpers convert their columns. ImportacaoRotas does the database work
 * inside one transaction: inicia opens it, novaRota or recusaRota sets the current route,
 * vinculaPedido attaches orders to that route, and conclui or desfaz ends it. The current load,
 * vehicle and user are shared through members, so this order of calls matters. Problems in the
 * data are collected and counted as refusals, and that count helps conclui choose between commit
 * and rollback.
 */
#include "routing/route_returns/ImportacaoRotas.h"

#include "platform/core/Cp1252.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "routing/shell/Rotinas.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

namespace routing {

namespace {

using routing::kDataBase;

// Latitude and longitude as degrees within range; nothing when not.
std::optional<double> grau(const QString &texto, double limite)
{
    bool ok = false;
    const double v = texto.toDouble(&ok); // "C" rules: "." is the separator, no grouping
    // The finite test has to stand beside the range test: a NaN compares false with both bounds
    // and would otherwise pass as a coordinate. The bounds themselves are accepted, so with a
    // limit of 90 the text "90" passes and "90.1" gives nothing. An empty text fails the
    // conversion and gives nothing too, unlike numeroDoArquivo, which reads it as 0.
    if (!ok || !std::isfinite(v) || v < -limite || v > limite)
        return std::nullopt;
    return v;
}

} // namespace

// Converts one numeric column, ignoring blanks around it. An empty column counts as 0, while a
// text that is no number, or one whose absolute value exceeds limite, throws a ConvertError naming
// the text and the line. So " 12.5 " gives 12.5, and with a limit of 100 both "100" and "-100"
// pass but "100.5" throws.
double numeroDoArquivo(const QString &texto, int linha, double limite)
{
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return 0;
    // "." is the decimal separator and nothing groups the thousands ("1,500" is no number).
    QLocale c = QLocale::c();
    // Without this option the C locale would take the comma as a thousands separator and read
    // "1,500" as 1500 instead of refusing it.
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double v = c.toDouble(t, &ok);
    // "nan" and "inf" are no values of a column.
    if (!ok || !std::isfinite(v))
        throw kv::ConvertError(QStringLiteral("'%1' não é um valor numérico válido (linha %2).").arg(t).arg(linha));
    if (std::fabs(v) > limite)
        throw kv::ConvertError(
            QStringLiteral("'%1' está fora da faixa de valores aceita (linha %2).").arg(t).arg(linha));
    return v;
}

// Accepts decimals and cuts them toward zero: "7.9" gives 7 and "-7.9" gives -7. The limit is
// lowered to the largest int before the conversion, because casting a double outside the int range
// is undefined behaviour; a larger value throws in numeroDoArquivo and does not reach the cast.
int inteiroDoArquivo(const QString &texto, int linha, double limite)
{
    return int(std::trunc(numeroDoArquivo(texto, linha, std::min(limite, 2147483647.0))));
}

namespace {

// Formats a size with one decimal and the Brazilian comma: 1572864 bytes / 1048576 = 1.5, shown as
// "1,5 MB".
QString megabytes(qint64 bytes)
{
    return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(double(bytes) / (1024 * 1024), 'f', 1)
           + QStringLiteral(" MB");
}

QString grandeDemais()
{
    return QStringLiteral("O arquivo selecionado passa de %1, o limite de um arquivo de retorno.")
        .arg(megabytes(ArquivoRetorno::kTamanhoMaximo));
}

} // namespace

// Keeps the path and touches no file; abre must run before proxima or codificacaoInesperada have
// anything to read, and until then they answer false and an empty text.
ArquivoRetorno::ArquivoRetorno(const QString &caminho) : caminho_(caminho) {}

ArquivoRetorno::~ArquivoRetorno() = default;

// Opens the file for reading and refuses it by its reported size before a line is read. Both
// failures throw kv::Error, with the system's own text when the file cannot be opened.
void ArquivoRetorno::abre()
{
    arquivo_ = std::make_unique<QFile>(caminho_);
    if (!arquivo_->open(QIODevice::ReadOnly))
        throw kv::Error(arquivo_->errorString());
    tamanho_ = arquivo_->size();
    if (tamanho_ > kTamanhoMaximo)
        throw kv::Error(grandeDemais());
    // The raw content is collected while reading; reserving the full size once spares the array
    // from growing line after line.
    conteudo_.reserve(tamanho_);
}

// Delivers the next line without its line end, decoded from Windows-1252, and returns false at the
// end of the file. Read errors, an oversized file, a stray CR or a line that is too long throw
// instead, so false does not hide a failure. On false or an exception, linha keeps its former
// content.
bool ArquivoRetorno::proxima(QString &linha)
{
    if (!arquivo_)
        return false;
    // At most one line and its end, a byte more to tell a longer line (and the
    // terminating zero), into one buffer for the whole file: a buffer of that
    // size made for every line costs more than reading the line.
    if (leitura_.size() < kLinhaMaxima + 4)
        leitura_.resize(kLinhaMaxima + 4);
    // QIODevice::readLine stores at most one byte less than the size given, here kLinhaMaxima + 3.
    // A line one character too long still fits with its CR LF, and after both are cut its length
    // is kLinhaMaxima + 1, which the length check below catches.
    const qint64 n = arquivo_->readLine(leitura_.data(), leitura_.size());
    // Zero or less can mean the end of the file or a failed read; the device's error state tells
    // them apart, so a broken read is not taken for a complete file.
    if (n <= 0) {
        if (arquivo_->error() != QFileDevice::NoError)
            throw kv::Error(arquivo_->errorString());
        return false;
    }
    QByteArray l(leitura_.constData(), n);
    // The bytes are kept as they were read, with line ends and before decoding, so that the
    // content stays identical to the file.
    conteudo_ += l;
    // A file that grows while it is read, or a device without size.
    if (conteudo_.size() > kTamanhoMaximo)
        throw kv::Error(grandeDemais());
    // Counted before the checks below, so that their messages name the line just read.
    ++numero_;
    if (l.endsWith('\n'))
        l.chop(1);
    // LF goes first and then a single CR, so "abc\r\n", "abc\n" and a last line without any end
    // all give "abc". From "abc\r\r\n" one CR remains, and the next check refuses the line.
    if (l.endsWith('\r'))
        l.chop(1);
    // A CR left inside the line ends nothing: two lines would be read as one
    // (a file with CR alone at every line end is one line of them all).
    if (l.contains('\r'))
        throw kv::Error(QStringLiteral("A linha %1 do arquivo tem um fim de linha inesperado (CR sem LF): as linhas "
                                       "de um arquivo de retorno terminam com CR LF.")
                            .arg(numero_));
    if (l.size() > kLinhaMaxima)
        throw kv::Error(QStringLiteral("A linha %1 do arquivo tem mais de %2 caracteres.")
                            .arg(numero_)
                            .arg(QLocale(QLocale::Portuguese, QLocale::Brazil).toString(kLinhaMaxima)));
    linha = kv::cp1252::decode(l);
    return true;
}

// Returns a message for the user when the file starts with a UTF-8 or UTF-16 byte order mark, and
// an empty text when it does not. The test looks at the current read position, so it has to be
// made after abre and before the first call of proxima.
QString ArquivoRetorno::codificacaoInesperada() const
{
    if (!arquivo_)
        return QString();
    // Peeking leaves the bytes in the device, so proxima still starts at the first byte of the
    // file.
    const QByteArray inicio = arquivo_->peek(3);
    QString codificacao;
    if (inicio.startsWith("\xEF\xBB\xBF"))
        codificacao = QStringLiteral("UTF-8");
    else if (inicio.startsWith("\xFF\xFE") || inicio.startsWith("\xFE\xFF"))
        codificacao = QStringLiteral("UTF-16");
    if (codificacao.isEmpty())
        return QString();
    return QStringLiteral("O arquivo selecionado não está na codificação esperada: foi gravado em %1 e o arquivo de "
                          "retorno deve estar em ANSI (Windows-1252).")
        .arg(codificacao);
}

// Stores the settings without touching the database; inicia starts the work. An
// idTipoDespesaPedagio of 0 or less switches the toll expense off, and an empty fretePadrao is
// written as null.
ImportacaoRotas::ImportacaoRotas(int empresa, const QString &fretePadrao, double idTipoDespesaPedagio,
                                 RegrasImportacao regras)
    : empresa_(empresa), fretePadrao_(fretePadrao), idTipoDespesaPedagio_(idTipoDespesaPedagio),
      regras_(std::move(regras))
{}

// What was not finished is rolled back by the transaction's own end.
ImportacaoRotas::~ImportacaoRotas() = default;

// Returns the query kept for this exact SQL text, creating it on first use, with the new values
// bound. Each text has one query object, so a second call with the same text ends the result that
// the first caller was reading. The object lives on the heap, so the returned reference stays good
// when further statements join the map.
kv::Query &ImportacaoRotas::comando(const QString &sql, Valores valores)
{
    std::unique_ptr<kv::Query> &q = comandos_[sql];
    if (!q) {
        q = std::make_unique<kv::Query>(kDataBase);
        q->setSql(sql);
    } else if (q->active()) {
        // vinculaPedido and lancaDespesaPedagio leave their reads open when they return; the next
        // use of the same text closes them here, before new values are bound.
        q->close();
    }
    q->bind(valores);
    return *q;
}

void ImportacaoRotas::executa(const QString &sql, Valores valores)
{
    comando(sql, valores).execSQL();
}

// Returns the first column of the first row. A result without rows and a null column both come
// back as null, which is why callers test only isNullOrEmpty. The value is taken before the close,
// while the row is still there.
kv::Variant ImportacaoRotas::consulta(const QString &sql, Valores valores)
{
    kv::Query &q = comando(sql, valores);
    q.open();
    const kv::Variant v = q.isEmpty() ? kv::Variant::null() : q.field(0)->value();
    q.close();
    return v;
}

// Starts the import and returns the number of its header row. It must come before any route: the
// later methods write with the user and the return number set here and rely on the transaction
// opened here.
double ImportacaoRotas::inicia(const QString &nomeArquivo)
{
    // Key 1 collects the inconsistencies and key 2 the loads of this import; both are emptied so
    // that entries of an earlier run do not mix in.
    LimpaClausulaIn(1);
    LimpaClausulaIn(2);
    transacao_ = std::make_unique<kv::Transaction>(kv::Database::byName(kDataBase));
    usuario_ = GetDbUser();
    // The number is drawn ahead of the insert because the order rows written by vinculaPedido
    // refer to it.
    idRetorno_ = ProximoSequencial(QStringLiteral("KARVO_VEN.SQ_RETORNO_ROTEIRIZADOR"));
    executa(QStringLiteral("INSERT INTO KARVO_VEN.RETORNO_ROTEIRIZADOR\n"
                           "  (ID_RETORNO_ROTEIRIZADOR, CODIGO_EMPRESA, DATA_IMPORTACAO, NOME_ARQUIVO, SITUACAO)\n"
                           "VALUES (:ID_RETORNO_ROTEIRIZADOR, :CODIGO_EMPRESA, SYSDATE, :NOME_ARQUIVO, 'F')"),
            {{"ID_RETORNO_ROTEIRIZADOR", kv::Variant(idRetorno_)},
             {"CODIGO_EMPRESA", kv::Variant(empresa_)},
             {"NOME_ARQUIVO", kv::Variant(nomeArquivo)}});
    return idRetorno_;
}

// Makes a new load the current route: the orders passed to vinculaPedido afterwards go to it until
// the next novaRota or recusaRota. The load is inserted even when the vehicle is unknown, with a
// null vehicle, so the route's orders can still be checked and their own problems listed. Returns
// the load's number.
double ImportacaoRotas::novaRota(const DadosRota &rota)
{
    // Key 3 and the counter belong to a single route and restart with each one.
    LimpaClausulaIn(3);
    pedidosDaRota_ = 0;
    // Drawn before the vehicle lookup, since an inconsistency recorded there already carries the
    // load's number.
    romaneio_ = ProximoSequencial(QStringLiteral("KARVO_VEN.SQ_ROMANEIO"));
    veiculo_ = veiculoDaPlaca(rota.placa);
    if (veiculo_ == 0) {
        // Without the vehicle check the row only informs.
        if (regras_.exigeVeiculo)
            recusa(0, QStringLiteral("Veículo não cadastrado."), rota.placa);
        else
            registraInconsistencia(0, QStringLiteral("Veículo não cadastrado."), rota.placa);
    }
    executa(
        QStringLiteral(
            "INSERT INTO KARVO_VEN.ROMANEIO\n"
            "  (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, EXPORTACAO, EXPEDIDO, VALOR_FRETE, POSSUI_ROMANEIO_TRANSBORDO,\n"
            "   KM_INICIAL, VALE, SOBRA, EM_EXPEDICAO, IMPRESSO_FATURAMENTO, IMPRESSO_ESTOQUE, NAO_POSSUI_BO,\n"
            "   NAO_POSSUI_CHEQUE, PAGAR_DESCARGA, PAGAR_ENTREGA, DESPESA_ADICIONAL_FRETE, EXPEDICAO_PALM, LIBERADO,\n"
            "   TIPO_TRANSPORTE, LOCAL_EXPEDICAO, FRETE, CODIGO_MODALIDADE_FRETE, KM_FINAL, VALOR_PEDAGIO,\n"
            "   USUARIO_VISTO, CODIGO_VEICULO, DATA, DATA_SAIDA)\n"
            "VALUES (:SEQUENCIAL_ROMANEIO, :CODIGO_EMPRESA, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1,\n"
            "   :TIPO_TRANSPORTE, 'L', :FRETE, :CODIGO_MODALIDADE_FRETE, :KM_FINAL, :VALOR_PEDAGIO, :USUARIO_VISTO,\n"
            "   :CODIGO_VEICULO, SYSDATE, SYSDATE)"),
        {{"SEQUENCIAL_ROMANEIO", kv::Variant(romaneio_)},
         {"CODIGO_EMPRESA", kv::Variant(empresa_)},
         {"TIPO_TRANSPORTE", kv::Variant(regras_.tipoTransporte)},
         {"FRETE", regras_.frete.isEmpty() ? kv::Variant::null() : kv::Variant(regras_.frete)},
         {"CODIGO_MODALIDADE_FRETE", fretePadrao_.isEmpty() ? kv::Variant::null() : kv::Variant(fretePadrao_)},
         {"KM_FINAL", kv::Variant(rota.distancia)},
         {"VALOR_PEDAGIO", regras_.placaETransportadora ? kv::Variant::null() : kv::Variant(rota.pedagio)},
         {"USUARIO_VISTO", kv::Variant(usuario_)},
         {"CODIGO_VEICULO", veiculo_ > 0 ? kv::Variant(veiculo_) : kv::Variant::null()}});
    // Under this rule the load also keeps the plate as given in the file and the carrier found
    // through the vehicle's owner. An unknown vehicle leaves the carrier null while the plate is
    // still written.
    if (regras_.placaETransportadora)
        executa(QStringLiteral(
                    "UPDATE KARVO_VEN.ROMANEIO\n"
                    "   SET PLACA_VEICULO = :PLACA_VEICULO, SEQUENCIAL_TRANSPORTADORA = :SEQUENCIAL_TRANSPORTADORA\n"
                    " WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO"),
                {{"PLACA_VEICULO", kv::Variant(rota.placa)},
                 {"SEQUENCIAL_TRANSPORTADORA", veiculo_ > 0 ? transportadoraDoVeiculo(veiculo_) : kv::Variant::null()},
                 {"SEQUENCIAL_ROMANEIO", kv::Variant(romaneio_)}});
    // conclui walks through key 2 under the same rule to adjust the order sequence of each load.
    if (regras_.guardaArquivoEAjustaOrdem)
        GravaClausulaIn(2, kv::Variant(romaneio_));
    // Comes after the insert, because the expense is tied to the load's number. A route without
    // toll gets no expense.
    if (idTipoDespesaPedagio_ > 0 && rota.pedagio > 0)
        lancaDespesaPedagio(rota);
    return romaneio_;
}

// Records a route that cannot become a load. A number is drawn so that its inconsistencies have
// one to refer to, but no ROMANEIO row is inserted. With veiculo_ at 0 and exigeVeiculo set,
// orders of this route that pass their own checks are counted as refused by vinculaPedido without
// a further entry.
void ImportacaoRotas::recusaRota(const QString &motivo, const QString &placa)
{
    LimpaClausulaIn(3);
    pedidosDaRota_ = 0;
    romaneio_ = ProximoSequencial(QStringLiteral("KARVO_VEN.SQ_ROMANEIO"));
    veiculo_ = 0;
    recusa(0, motivo, placa);
}

// Deletes the current load's row within the open transaction; without a current route it does
// nothing.
void ImportacaoRotas::descartaRota()
{
    if (romaneio_ <= 0)
        return;
    executa(QStringLiteral("DELETE FROM KARVO_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO"),
            {{"SEQUENCIAL_ROMANEIO", kv::Variant(romaneio_)}});
}

// Goes from the vehicle to its owner, from the owner's tax number to the entity, and from there to
// the carrier. Several carriers may match; the sort order together with consulta taking the first
// row picks the lowest number. Null when the chain finds none.
kv::Variant ImportacaoRotas::transportadoraDoVeiculo(int veiculo)
{
    return consulta(QStringLiteral("SELECT T.SEQUENCIAL_TRANSPORTADORA\n"
                                   "  FROM KARVO_FRO.EQUIPAMENTO E\n"
                                   "  JOIN KARVO_FRO.PROPRIETARIO P ON P.CODIGO_PROPRIETARIO = E.CODIGO_PROPRIETARIO\n"
                                   "  JOIN KARVO_VEN.ENTIDADE EN ON EN.CPF_CNPJ = P.CNPJ_CPF\n"
                                   "  JOIN KARVO_VEN.TRANSPORTADORA T ON T.ID_ENTIDADE = EN.ID_ENTIDADE\n"
                                   " WHERE E.CODIGO_EQUIPAMENTO = :CODIGO_EQUIPAMENTO\n"
                                   " ORDER BY T.SEQUENCIAL_TRANSPORTADORA"),
                    {{"CODIGO_EQUIPAMENTO", kv::Variant(veiculo)}});
}

// Stores the route's line on the current load, so it belongs after novaRota; before any route has
// been set the call is ignored.
void ImportacaoRotas::gravaPolyline(const QString &polyline)
{
    if (romaneio_ <= 0)
        return;
    executa(QStringLiteral("UPDATE KARVO_VEN.ROMANEIO SET POLYLINE_ROTEIRIZADOR = :POLYLINE_ROTEIRIZADOR\n"
                           " WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO"),
            {{"POLYLINE_ROTEIRIZADOR", kv::Variant(polyline)}, {"SEQUENCIAL_ROMANEIO", kv::Variant(romaneio_)}});
}

// Records the problem and also counts it. The count is what conclui looks at, so a problem that
// must stop or mark the import goes through here, while registraInconsistencia alone merely
// informs.
void ImportacaoRotas::recusa(double pedido, const QString &motivo, const QString &placa)
{
    registraInconsistencia(pedido, motivo, placa);
    ++recusas_;
}

void ImportacaoRotas::registraInconsistencia(double pedido, const QString &motivo, const QString &placa)
{
    // Older entries of the same order are removed first, so the newest reason replaces them. A
    // pedido of 0 marks a problem of the whole route, for which nothing is deleted.
    if (pedido > 0)
        executa(
            QStringLiteral(
                "BEGIN\n"
                "  DELETE FROM KARVO_VEN.RETORNO_ROTEIRIZADOR_INCONSIS WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO;\n"
                "END;"),
            {{"SEQUENCIAL_PEDIDO", kv::Variant(pedido)}});
    Inconsistencia i;
    i.id = ProximoSequencial(QStringLiteral("KARVO_VEN.SQ_RETORNO_ROTEIRIZADOR_INCON"));
    i.romaneio = romaneio_;
    i.pedido = pedido;
    i.descricao = motivo;
    i.empresa = empresa_;
    i.data = DataHoraServidor();
    i.placa = placa;
    // Where conclui rolls back on a refusal, a row written here would vanish with the rest, so the
    // entry then stays in memory alone. The list in inconsistencias_ is filled in both cases and
    // outlives a rollback.
    if (regras_.confirmaComRecusas)
        gravaInconsistencia(i);
    GravaClausulaIn(1, kv::Variant(i.id));
    // Has to remain the last use of i, whose content is moved into the list.
    inconsistencias_.push_back(std::move(i));
}

void ImportacaoRotas::gravaInconsistencia(const Inconsistencia &i)
{
    executa(QStringLiteral("BEGIN\n"
                           "  INSERT INTO KARVO_VEN.RETORNO_ROTEIRIZADOR_INCONSIS\n"
                           "    (ID_INCONSISTENCIA, SEQUENCIAL_ROMANEIO, SEQUENCIAL_PEDIDO, DESCRICAO_INCONSISTENCIA,\n"
                           "     CODIGO_EMPRESA, DATA_IMPORTACAO, PLACA)\n"
                           "  VALUES (:ID_INCONSISTENCIA, :SEQUENCIAL_ROMANEIO, :SEQUENCIAL_PEDIDO,\n"
                           "     :DESCRICAO_INCONSISTENCIA, :CODIGO_EMPRESA, :DATA_IMPORTACAO, :PLACA);\n"
                           "END;"),
            {{"ID_INCONSISTENCIA", kv::Variant(i.id)},
             {"SEQUENCIAL_ROMANEIO", kv::Variant(i.romaneio)},
             {"SEQUENCIAL_PEDIDO", kv::Variant(i.pedido)},
             {"DESCRICAO_INCONSISTENCIA", kv::Variant(i.descricao)},
             {"CODIGO_EMPRESA", kv::Variant(empresa_)},
             {"DATA_IMPORTACAO", kv::Variant::fromDateTime(i.data)},
             {"PLACA", i.placa.isEmpty() ? kv::Variant::null() : kv::Variant(i.placa)}});
}

// Attaches one order to the current load. The checks come first and the order's own rows are
// written after all of them have passed, so a refused order is left unlinked. Each return of false
// has raised recusas_ by one; true means the order was linked and counted in pedidosDaRota_.
bool ImportacaoRotas::vinculaPedido(const DadosPedidoRota &p)
{
    // One read answers the three checks: the order of the company, its load
    // (when that load exists) and its situation.
    kv::Query &q =
        comando(QStringLiteral("SELECT P.SITUACAO, P.SEQUENCIAL_LOCAL_ENTREGA, R.SEQUENCIAL_ROMANEIO\n"
                               "  FROM KARVO_VEN.PEDIDO P\n"
                               "  LEFT JOIN KARVO_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO\n"
                               " WHERE P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
                               "   AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
                {{"SEQUENCIAL_PEDIDO", kv::Variant(p.pedido)}, {"CODIGO_EMPRESA", kv::Variant(empresa_)}});
    q.open();
    if (q.isEmpty()) {
        recusa(p.pedido, QStringLiteral("O pedido não é da empresa selecionada."), p.placa);
        return false;
    }
    // The load number comes from the joined ROMANEIO row, not from the order, so an order still
    // pointing to a deleted load counts as free. An order repeated in the file is refused here the
    // second time, because its first link is already visible inside the transaction.
    const kv::Variant carga = q.fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->value();
    if (!carga.isNullOrEmpty()) {
        // The cast to an integer keeps the number readable: QString::arg would print the double
        // 1234567 as 1.23457e+06.
        recusa(p.pedido, QStringLiteral("O pedido já está vinculado ao romaneio %1.").arg(qint64(carga.toDouble())),
               p.placa);
        return false;
    }
    const QString situacao = q.fieldByName(QStringLiteral("SITUACAO"))->asString();
    if (situacao == QLatin1String("C") || situacao == QLatin1String("R")) {
        recusa(p.pedido, QStringLiteral("O pedido está cancelado ou reprovado."), p.placa);
        return false;
    }
    // The route's missing vehicle is already listed.
    if (veiculo_ == 0 && regras_.exigeVeiculo) {
        // Counted without a new entry, to avoid repeating the vehicle problem for each order.
        // Since this test follows the order's own checks, an order that has a problem of its own
        // is still listed with it.
        ++recusas_;
        return false;
    }
    const double localEntrega = q.fieldByName(QStringLiteral("SEQUENCIAL_LOCAL_ENTREGA"))->asFloat();
    // Coordinates are checked only where they are written.
    std::optional<double> latitude, longitude;
    // The parameter is asked for last, so a file without coordinates does not cause that read. One
    // coordinate alone is enough to enter: latitude "-23.5" with an empty longitude fails the
    // conversion and refuses the order, so half a position is not stored.
    if ((!p.latitude.isEmpty() || !p.longitude.isEmpty()) && atualizarCoordenadas() == 1) {
        latitude = grau(p.latitude, 90);
        longitude = grau(p.longitude, 180);
        if (!latitude || !longitude) {
            recusa(p.pedido, QStringLiteral("Coordenadas inválidas: %1 %2.").arg(p.latitude, p.longitude), p.placa);
            return false;
        }
    }

    // The two inserts differ by CODIGO_ROTA_VISILOG, which is named only when the order brings a
    // code. As different texts they are kept as two separate statements by comando.
    if (p.codigoRotaVisilog)
        executa(QStringLiteral(
                    "INSERT INTO KARVO_VEN.RETORNO_ROTEIRIZADOR_PEDIDO\n"
                    "  (ID_RETORNO_ROTEIRIZADOR_PEDIDO, ID_RETORNO_ROTEIRIZADOR, CODIGO_EMPRESA, PLACA,\n"
                    "   ORDEM_CARREGAMENTO, SEQUENCIAL_PEDIDO, CODIGO_ROTA_VISILOG)\n"
                    "VALUES (KARVO_VEN.SQ_RETORNO_ROTEIRIZADOR_PEDIDO.NEXTVAL, :ID_RETORNO_ROTEIRIZADOR,\n"
                    "   :CODIGO_EMPRESA, :PLACA, :ORDEM_CARREGAMENTO, :SEQUENCIAL_PEDIDO, :CODIGO_ROTA_VISILOG)"),
                {{"ID_RETORNO_ROTEIRIZADOR", kv::Variant(idRetorno_)},
                 {"CODIGO_EMPRESA", kv::Variant(empresa_)},
                 {"PLACA", kv::Variant(p.placa)},
                 {"ORDEM_CARREGAMENTO", kv::Variant(p.ordem)},
                 {"SEQUENCIAL_PEDIDO", kv::Variant(p.pedido)},
                 {"CODIGO_ROTA_VISILOG", kv::Variant(*p.codigoRotaVisilog)}});
    else
        executa(QStringLiteral("INSERT INTO KARVO_VEN.RETORNO_ROTEIRIZADOR_PEDIDO\n"
                               "  (ID_RETORNO_ROTEIRIZADOR_PEDIDO, ID_RETORNO_ROTEIRIZADOR, CODIGO_EMPRESA, PLACA,\n"
                               "   ORDEM_CARREGAMENTO, SEQUENCIAL_PEDIDO)\n"
                               "VALUES (KARVO_VEN.SQ_RETORNO_ROTEIRIZADOR_PEDIDO.NEXTVAL, :ID_RETORNO_ROTEIRIZADOR,\n"
                               "   :CODIGO_EMPRESA, :PLACA, :ORDEM_CARREGAMENTO, :SEQUENCIAL_PEDIDO)"),
                {{"ID_RETORNO_ROTEIRIZADOR", kv::Variant(idRetorno_)},
                 {"CODIGO_EMPRESA", kv::Variant(empresa_)},
                 {"PLACA", kv::Variant(p.placa)},
                 {"ORDEM_CARREGAMENTO", kv::Variant(p.ordem)},
                 {"SEQUENCIAL_PEDIDO", kv::Variant(p.pedido)}});
    GravaClausulaIn(3, kv::Variant(p.pedido));
    // Three forms of the link, tested in this order: a monitoring route id wins over
    // ordemNoPedido, and in that case ORDEM_CARREGAMENTO of the order is left as it was. The
    // order's position is in any case part of the RETORNO_ROTEIRIZADOR_PEDIDO row written above.
    if (p.rotaId)
        executa(QStringLiteral("UPDATE KARVO_VEN.PEDIDO\n"
                               "   SET SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO,\n"
                               "       USUARIO_INCLUSAO_ROMANEIO = :USUARIO_INCLUSAO_ROMANEIO,\n"
                               "       DATA_INCLUSAO_ROMANEIO = SYSDATE,\n"
                               "       ROTA_MONITORAMENTO_ID = :ROTA_MONITORAMENTO_ID,\n"
                               "       ROTA_MONITORAMENTO_CODIGO = :ROTA_MONITORAMENTO_CODIGO,\n"
                               "       ROTA_MONITORAMENTO_POI = :ROTA_MONITORAMENTO_POI\n"
                               " WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"),
                {{"SEQUENCIAL_ROMANEIO", kv::Variant(romaneio_)},
                 {"USUARIO_INCLUSAO_ROMANEIO", kv::Variant(usuario_)},
                 {"ROTA_MONITORAMENTO_ID", kv::Variant(*p.rotaId)},
                 {"ROTA_MONITORAMENTO_CODIGO", kv::Variant(p.rotaCodigo)},
                 {"ROTA_MONITORAMENTO_POI", kv::Variant(p.rotaPoi)},
                 {"SEQUENCIAL_PEDIDO", kv::Variant(p.pedido)}});
    else if (regras_.ordemNoPedido)
        executa(QStringLiteral("UPDATE KARVO_VEN.PEDIDO\n"
                               "   SET SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO,\n"
                               "       ORDEM_CARREGAMENTO = :ORDEM_CARREGAMENTO,\n"
                               "       USUARIO_INCLUSAO_ROMANEIO = :USUARIO_INCLUSAO_ROMANEIO,\n"
                               "       DATA_INCLUSAO_ROMANEIO = SYSDATE\n"
                               " WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"),
                {{"SEQUENCIAL_ROMANEIO", kv::Variant(romaneio_)},
                 {"ORDEM_CARREGAMENTO", kv::Variant(p.ordem)},
                 {"USUARIO_INCLUSAO_ROMANEIO", kv::Variant(usuario_)},
                 {"SEQUENCIAL_PEDIDO", kv::Variant(p.pedido)}});
    else
        executa(QStringLiteral("UPDATE KARVO_VEN.PEDIDO\n"
                               "   SET SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO,\n"
                               "       USUARIO_INCLUSAO_ROMANEIO = :USUARIO_INCLUSAO_ROMANEIO,\n"
                               "       DATA_INCLUSAO_ROMANEIO = SYSDATE\n"
                               " WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"),
                {{"SEQUENCIAL_ROMANEIO", kv::Variant(romaneio_)},
                 {"USUARIO_INCLUSAO_ROMANEIO", kv::Variant(usuario_)},
                 {"SEQUENCIAL_PEDIDO", kv::Variant(p.pedido)}});
    ++pedidosDaRota_;
    // A latitude implies a longitude, because the check above returned when either was missing;
    // both can be dereferenced here.
    if (latitude) {
        // The order's delivery place receives the position when there is one; the customer's own
        // record is the fallback.
        if (localEntrega > 0) {
            executa(QStringLiteral("UPDATE KARVO_FIN.LOCAL_ENTREGA SET LATITUDE = :LATITUDE, LONGITUDE = :LONGITUDE\n"
                                   " WHERE SEQUENCIAL_LOCAL_ENTREGA = :SEQUENCIAL_LOCAL_ENTREGA"),
                    {{"LATITUDE", kv::Variant(*latitude)},
                     {"LONGITUDE", kv::Variant(*longitude)},
                     {"SEQUENCIAL_LOCAL_ENTREGA", kv::Variant(localEntrega)}});
        } else {
            bool ok = false;
            const double cliente = p.cliente.toDouble(&ok);
            // A customer code that is not a number or exceeds the limit skips the coordinates,
            // while the order stays linked and is not refused.
            if (ok && std::isfinite(cliente) && std::fabs(cliente) <= kLimiteNumber10)
                executa(QStringLiteral("UPDATE KARVO_FIN.CLIENTE SET LATITUDE = :LATITUDE, LONGITUDE = :LONGITUDE\n"
                                       " WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE"),
                        {{"LATITUDE", kv::Variant(*latitude)},
                         {"LONGITUDE", kv::Variant(*longitude)},
                         {"CODIGO_CLIENTE", kv::Variant(cliente)}});
        }
    }
    return true;
}

// Reads the company's parameter once and keeps it for the life of the object. A missing row or an
// empty value counts as 0, and vinculaPedido writes coordinates only for the value 1.
int ImportacaoRotas::atualizarCoordenadas()
{
    if (!atualizarCoordenadas_) {
        const kv::Variant v = consulta(QStringLiteral("SELECT ATUALIZAR_COORDENADAS_CLIENTE FROM KARVO_VEN.PARAMETROS\n"
                                                      " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"),
                                       {{"CODIGO_EMPRESA", kv::Variant(empresa_)}});
        atualizarCoordenadas_ = v.isNullOrEmpty() ? 0 : v.toInt();
    }
    return *atualizarCoordenadas_;
}

// Brings a plate to the form in which plates are compared; the file's plate and the fleet's must
// go through the same rule to match. With TracoComoBranco " ABC-1234 " becomes "ABC 1234";
// otherwise dashes and blanks are dropped and it becomes "ABC1234". Letter case is kept, so
// "abc1234" and "ABC1234" remain different plates.
QString ImportacaoRotas::placaNormalizada(const QString &placa, RegraPlaca regra)
{
    QString p = placa;
    if (regra == RegraPlaca::TracoComoBranco) {
        p = p.trimmed();
        p.replace(QLatin1Char('-'), QLatin1Char(' '));
    } else {
        p.remove(QLatin1Char('-'));
        p.remove(QLatin1Char(' '));
    }
    return p;
}

namespace {

// The active vehicles by plate as compared; the lowest code of a plate.
QHash<QString, int> leFrota(RegraPlaca regra)
{
    QHash<QString, int> frota;
    kv::Query q(kDataBase);
    q.setSql(QStringLiteral("SELECT E.CODIGO_EQUIPAMENTO, E.NUMERO_PLACA\n"
                            "  FROM KARVO_FRO.EQUIPAMENTO E\n"
                            " WHERE E.ATIVO_INATIVO = 'A'\n"
                            "   AND E.NUMERO_PLACA IS NOT NULL\n"
                            " ORDER BY E.CODIGO_EQUIPAMENTO"));
    q.open();
    const kv::Field *codigo = q.field(0);
    const kv::Field *placa = q.field(1);
    for (q.first(); !q.eof(); q.next()) {
        const QString chave = ImportacaoRotas::placaNormalizada(placa->asString(), regra);
        // Rows arrive by ascending code, so keeping the first entry of a plate keeps the lowest
        // code. A plate made up of separators alone becomes empty and is left out.
        if (!chave.isEmpty() && !frota.contains(chave))
            frota.insert(chave, codigo->asInteger());
    }
    return frota;
}

} // namespace

// Looks up one plate outside a running import and returns 0 when it is empty or unknown. It reads
// the whole fleet on each call; veiculoDaPlaca is the form for many plates.
int ImportacaoRotas::codigoVeiculo(const QString &placa, RegraPlaca regra)
{
    const QString normalizada = placaNormalizada(placa, regra);
    if (normalizada.isEmpty())
        return 0;
    return leFrota(regra).value(normalizada, 0);
}

int ImportacaoRotas::veiculoDaPlaca(const QString &placa)
{
    const QString normalizada = placaNormalizada(placa, regras_.regraPlaca);
    if (normalizada.isEmpty())
        return 0;
    // The fleet is read at the first plate that is not empty and then reused for all routes, so a
    // vehicle registered or changed later is not noticed by this object.
    if (!frota_)
        frota_ = leFrota(regras_.regraPlaca);
    return frota_->value(normalizada, 0);
}

// Writes the toll of the current route as a vehicle expense: one header per load and, below it,
// one item per expense type. It relies on romaneio_ and veiculo_ as set by novaRota. Missing
// settings and database errors become refusals, so the remaining routes are still processed and
// their problems listed in the same run.
void ImportacaoRotas::lancaDespesaPedagio(const DadosRota &rota)
{
    const kv::Variant categoria = consulta(QStringLiteral("SELECT ID_CATEGORIA_VIAGEM FROM KARVO_VEN.PARAMETROS\n"
                                                          " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"),
                                           {{"CODIGO_EMPRESA", kv::Variant(empresa_)}});
    // No return here: the supplier is checked as well, so that both missing settings are reported
    // in one run.
    if (categoria.isNullOrEmpty())
        recusa(0, QStringLiteral("Não foi configurado a Categoria de Viagem no Parametros de Vendas."), rota.placa);

    kv::Query &tipo =
        comando(QStringLiteral("SELECT ID_GRUPO_DESPESA, NECESSITA_APROVACAO FROM KARVO_FRO.TIPO_DESPESA\n"
                               " WHERE SEQUENCIAL_TIPO_DESPESA = :SEQUENCIAL_TIPO_DESPESA"),
                {{"SEQUENCIAL_TIPO_DESPESA", kv::Variant(idTipoDespesaPedagio_)}});
    tipo.open();
    const double grupo = tipo.isEmpty() ? 0 : tipo.fieldByName(QStringLiteral("ID_GRUPO_DESPESA"))->asFloat();
    // An unknown expense type gives group 0 and no approval. Approval needed is later written as
    // situation 'P', otherwise as 'A'.
    const bool aprovacao = !tipo.isEmpty() && tipo.fieldByName(QStringLiteral("NECESSITA_APROVACAO"))->asInteger() == 1;

    const kv::Variant fornecedor =
        consulta(QStringLiteral("SELECT F.CODIGO_FORNECEDOR\n"
                                "  FROM KARVO_MAT.FORNECEDOR F\n"
                                "  JOIN KARVO_VEN.ENTIDADE EN ON EN.ID_ENTIDADE = F.ID_ENTIDADE\n"
                                "  JOIN KARVO_FIS.EMPRESA EM ON EM.CGC = EN.CPF_CNPJ\n"
                                " WHERE EM.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
                 {{"CODIGO_EMPRESA", kv::Variant(empresa_)}});
    if (fornecedor.isNullOrEmpty())
        recusa(0, QStringLiteral("Não Existe nenhuma Fornecedor vinculados a Empresa."), rota.placa);

    // Without a vehicle (already listed), a category or a supplier the
    // expense cannot be written; the import is rolled back anyway.
    if (veiculo_ == 0 || categoria.isNullOrEmpty() || fornecedor.isNullOrEmpty())
        return;

    const kv::Variant hoje = kv::Variant::fromDate(DataHoraServidor().date());
    // Decides between a new header and an update of the one this load already has.
    kv::Variant controle = consulta(QStringLiteral("SELECT SEQUENCIAL_CONTROLE FROM KARVO_FRO.LANCAMENTO_DESPESA\n"
                                                   " WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO"),
                                    {{"SEQUENCIAL_ROMANEIO", kv::Variant(romaneio_)}});
    try {
        if (controle.isNullOrEmpty()) {
            const kv::Variant proprietario =
                BuscaValor(QStringLiteral("KARVO_FRO.EQUIPAMENTO"), QStringLiteral("CODIGO_PROPRIETARIO"),
                           QStringLiteral("CODIGO_EQUIPAMENTO"), QString(), kv::Variant(veiculo_));
            executa(
                QStringLiteral(
                    "INSERT INTO KARVO_FRO.LANCAMENTO_DESPESA\n"
                    "  (SEQUENCIAL_CONTROLE, CODIGO_EQUIPAMENTO, CODIGO_PROPRIETARIO, DATA_VIAGEM, DATA_FINAL_VIAGEM,\n"
                    "   QUANTIDADE_ENTREGA, KM_INICIAL, KM_FINAL, SEQUENCIAL_ROMANEIO, ID_CATEGORIA_VIAGEM)\n"
                    "VALUES (KARVO_FRO.SQ_LANCAMENTO_DESPESA.NEXTVAL, :CODIGO_EQUIPAMENTO, :CODIGO_PROPRIETARIO,\n"
                    "   :DATA_VIAGEM, :DATA_FINAL_VIAGEM, :QUANTIDADE_ENTREGA, :KM_INICIAL, :KM_FINAL,\n"
                    "   :SEQUENCIAL_ROMANEIO, :ID_CATEGORIA_VIAGEM)"),
                {{"CODIGO_EQUIPAMENTO", kv::Variant(veiculo_)},
                 {"CODIGO_PROPRIETARIO",
                  proprietario.isNullOrEmpty() ? kv::Variant::null() : kv::Variant(proprietario.toDouble())},
                 {"DATA_VIAGEM", hoje},
                 {"DATA_FINAL_VIAGEM", hoje},
                 {"QUANTIDADE_ENTREGA", kv::Variant(rota.entregas)},
                 {"KM_INICIAL", kv::Variant(0)},
                 {"KM_FINAL", kv::Variant(rota.distancia)},
                 {"SEQUENCIAL_ROMANEIO", kv::Variant(romaneio_)},
                 {"ID_CATEGORIA_VIAGEM", kv::Variant(categoria.toDouble())}});
            // The insert draws the header's number inside the statement, so it is read back
            // through the load; the item below needs it.
            controle = consulta(QStringLiteral("SELECT SEQUENCIAL_CONTROLE FROM KARVO_FRO.LANCAMENTO_DESPESA\n"
                                               " WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO"),
                                {{"SEQUENCIAL_ROMANEIO", kv::Variant(romaneio_)}});
        } else {
            // An existing header keeps its owner, category and start date; vehicle, distances, end
            // date and number of deliveries are refreshed.
            executa(QStringLiteral("UPDATE KARVO_FRO.LANCAMENTO_DESPESA\n"
                                   "   SET CODIGO_EQUIPAMENTO = :CODIGO_EQUIPAMENTO, KM_INICIAL = :KM_INICIAL,\n"
                                   "       KM_FINAL = :KM_FINAL, DATA_FINAL_VIAGEM = :DATA_FINAL_VIAGEM,\n"
                                   "       QUANTIDADE_ENTREGA = :QUANTIDADE_ENTREGA\n"
                                   " WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO"),
                    {{"CODIGO_EQUIPAMENTO", kv::Variant(veiculo_)},
                     {"KM_INICIAL", kv::Variant(0)},
                     {"KM_FINAL", kv::Variant(rota.distancia)},
                     {"DATA_FINAL_VIAGEM", hoje},
                     {"QUANTIDADE_ENTREGA", kv::Variant(rota.entregas)},
                     {"SEQUENCIAL_ROMANEIO", kv::Variant(romaneio_)}});
        }
    } catch (const kv::DbError &e) {
        // The database's own message becomes the reason of the refusal. Without a header there is
        // nothing to hang the item on, hence the return.
        recusa(0, e.message(), rota.placa);
        return;
    }

    try {
        // The update is tried first and the insert runs only when it touched no row, so writing
        // the same toll type twice on a header replaces the value instead of adding a second item.
        executa(
            QStringLiteral(
                "BEGIN\n"
                "  UPDATE KARVO_FRO.ITEM_LANCAMENTO_DESPESA\n"
                "     SET DATA_OCORRENCIA = :DATA_OCORRENCIA, VALOR_DESPESA = :VALOR_DESPESA,\n"
                "         ID_GRUPO_DESPESA = :ID_GRUPO_DESPESA, ORIGEM = 'A', CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR,\n"
                "         SITUACAO_APROVACAO = :SITUACAO_APROVACAO, DATA_CRIACAO = SYSDATE, USUARIO_CRIACAO = USER\n"
                "   WHERE SEQUENCIAL_CONTROLE = :SEQUENCIAL_CONTROLE\n"
                "     AND SEQUENCIAL_TIPO_DESPESA = :SEQUENCIAL_TIPO_DESPESA;\n"
                "  IF SQL%ROWCOUNT = 0 THEN\n"
                "    INSERT INTO KARVO_FRO.ITEM_LANCAMENTO_DESPESA\n"
                "      (SEQUENCIAL_ITEM_LANCAMENTO, SEQUENCIAL_CONTROLE, SEQUENCIAL_TIPO_DESPESA, DATA_OCORRENCIA,\n"
                "       VALOR_DESPESA, ID_GRUPO_DESPESA, ORIGEM, CODIGO_FORNECEDOR, SITUACAO_APROVACAO,\n"
                "       DATA_CRIACAO, USUARIO_CRIACAO)\n"
                "    VALUES (KARVO_FRO.SQ_ITEM_LANCAMENTO_DESPESA.NEXTVAL, :SEQUENCIAL_CONTROLE,\n"
                "       :SEQUENCIAL_TIPO_DESPESA, :DATA_OCORRENCIA, :VALOR_DESPESA, :ID_GRUPO_DESPESA, 'A',\n"
                "       :CODIGO_FORNECEDOR, :SITUACAO_APROVACAO, SYSDATE, USER);\n"
                "  END IF;\n"
                "END;"),
            {{"DATA_OCORRENCIA", hoje},
             {"VALOR_DESPESA", kv::Variant(rota.pedagio)},
             {"ID_GRUPO_DESPESA", grupo > 0 ? kv::Variant(grupo) : kv::Variant(0)},
             {"CODIGO_FORNECEDOR", kv::Variant(fornecedor.toDouble())},
             {"SITUACAO_APROVACAO", kv::Variant(aprovacao ? QStringLiteral("P") : QStringLiteral("A"))},
             {"SEQUENCIAL_CONTROLE", kv::Variant(controle.toDouble())},
             {"SEQUENCIAL_TIPO_DESPESA", kv::Variant(idTipoDespesaPedagio_)}});
    } catch (const kv::DbError &e) {
        recusa(0, e.message(), rota.placa);
    }
}

// Ends the import. With refusals and no confirmaComRecusas everything is rolled back and the
// result is false. Otherwise the work is committed, after storing the file and adjusting the
// loads' order sequence where the rules ask for it.
bool ImportacaoRotas::conclui(const QByteArray &arquivo)
{
    if (recusas_ > 0 && !regras_.confirmaComRecusas) {
        desfaz();
        return false;
    }
    if (!regras_.guardaArquivoEAjustaOrdem) {
        transacao_->commit();
        transacao_.reset();
        // The data is committed by now, so false here reports that some entries were refused, not
        // that the import was undone.
        return recusas_ == 0;
    }
    // The stored file and the renumbering belong to the import: a failure of
    // either leaves nothing behind.
    kv::Query q(kDataBase);
    q.setSql(QStringLiteral("UPDATE KARVO_VEN.RETORNO_ROTEIRIZADOR SET ARQUIVO = :ARQUIVO\n"
                            " WHERE ID_RETORNO_ROTEIRIZADOR = :ID_RETORNO_ROTEIRIZADOR"));
    // The file's bytes go in as a blob parameter on a query of its own, apart from the Variant
    // values that comando binds.
    q.paramByName(QStringLiteral("ARQUIVO")).setAsBlob(arquivo);
    q.paramByName(QStringLiteral("ID_RETORNO_ROTEIRIZADOR")).setAsFloat(idRetorno_);
    q.execSQL();
    // Runs after all orders have been linked, since the procedure works on the orders of each load
    // that novaRota put under key 2.
    executa(QStringLiteral("BEGIN\n"
                           "  FOR r IN (SELECT NUMERO FROM KARVO.CLAUSULA_IN WHERE CHAVE = 2) LOOP\n"
                           "    karvo_ven.pkg_romaneio.ajusta_sequencia_pedidos(r.NUMERO);\n"
                           "  END LOOP;\n"
                           "END;"),
            {});
    transacao_->commit();
    // Released only after the commit has returned: if the commit throws, transacao_ is still held
    // and desfaz can roll it back.
    transacao_.reset();
    return true;
}

// Rolls back whatever is open and does nothing when no transaction is left, so it may be called
// after conclui or twice in a row. Moving the pointer out first empties the member even if the
// rollback throws. The list and count of refusals stay available afterwards.
void ImportacaoRotas::desfaz()
{
    if (const std::unique_ptr<kv::Transaction> transacao = std::move(transacao_))
        transacao->rollback();
}

} // namespace routing
