/*
 * Turns rows of an order list into order and customer files for route planning, in two forms:
 * fixed-width text and spreadsheet workbooks. The record builders read a row by field name through
 * LinhaPedido. Text records come out already padded, so the line functions just join them, while
 * workbook records keep numbers and dates as values until the sheet functions make cells of them.
 * The gravaArquivoRoteirizador overloads take a ListaRegistros, and its record type decides the
 * writer and the kind of file. Either writer first requires a folder, then sets up the progress
 * display, fills an ArquivoRemessa, publishes it as the last writing step and returns its name.
 */
#include "routing/route_planning/ArquivoRoteirizador.h"

#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Settings.h"
#include "platform/office/Spreadsheet.h"
#include "platform/ui/Dialogs.h"
#include "routing/shell/Rotinas.h"

#include <QFile>
#include <QTemporaryDir>

#include <cmath>

namespace {

// The filler put in front (or behind) until the text is at least `tamanho`
// long, then the text cut to its first `tamanho` characters.
QString preenche(const QString &texto, int tamanho, const QString &preenchimento, bool naFrente)
{
    QString r = texto;
    // An empty filler would never lengthen the text and the loop would not end, so the text is
    // then only cut.
    if (!preenchimento.isEmpty())
        while (r.size() < tamanho)
            naFrente ? r.prepend(preenchimento) : r.append(preenchimento);
    // The cut keeps the start of the text even when the filler went in front, so an overlong
    // "12345" at width 3 gives "123", not "345". The std::max turns a negative width into an empty
    // result, because QString::left returns the whole string for a negative count.
    return r.left(std::max(tamanho, 0));
}

} // namespace

QString PreencheEsquerda(const QString &texto, int tamanho, const QString &preenchimento)
{
    return preenche(texto, tamanho, preenchimento, true);
}

QString PreencheDireita(const QString &texto, int tamanho, const QString &preenchimento)
{
    return preenche(texto, tamanho, preenchimento, false);
}

namespace routing {

namespace {

const QString kBranco = QStringLiteral(" ");

// A value as plain text: empty for Null, numbers without grouping and with
// a point, whatever the process's settings.
QString texto(const kv::Variant &v)
{
    if (v.isNullOrEmpty())
        return QString();
    if (v.isNumeric()) {
        // Below 2^53 a double holds whole numbers exactly, so the cast to qint64 loses nothing and
        // 123456 gives "123456" with no exponent or decimals. Larger values, infinities and NaN
        // fail the test and take the floating-point path below.
        const double d = v.toDouble();
        // Codes and order numbers whole, however many digits they have.
        if (std::trunc(d) == d && std::fabs(d) < 9007199254740992.0)
            return QString::number(qint64(d));
        kv::FormatSettings fs;
        fs.decimalSeparator = QLatin1Char('.');
        return kv::floatToStr(d, fs);
    }
    return v.toString();
}

QString campoTexto(const LinhaPedido &linha, const char *campo)
{
    return texto(linha(campo));
}
// A Null or empty field counts as 0, so a missing weight or volume becomes a column of zeros in
// the text files rather than an error.
double campoNumero(const LinhaPedido &linha, const char *campo)
{
    const kv::Variant v = linha(campo);
    return v.isNullOrEmpty() ? 0.0 : v.toDouble();
}

// An identifier filled on the left to its width, refused when it is longer.
QString identificador(const LinhaPedido &linha, const char *campo, int largura, const QString &dono)
{
    // Outer blanks are removed before measuring, so they neither cause a refusal nor shift the
    // right alignment.
    const QString valor = campoTexto(linha, campo).trimmed();
    // The length has to be tested before padding: PreencheEsquerda would cut a 16-character code
    // to its first 15, which could be the code of another customer or order.
    if (valor.size() > largura)
        throw kv::Error(QStringLiteral("%1: o valor \"%2\" do campo %3 não cabe em %4 posições.")
                            .arg(dono, valor, QLatin1String(campo))
                            .arg(largura));
    return PreencheEsquerda(valor, largura, kBranco);
}

// Names the order in error messages. The customer builder uses it too, so a customer code that is
// too long is reported under the order whose row supplied it.
QString donoDoPedido(const LinhaPedido &linha)
{
    return QStringLiteral("Pedido ") + campoTexto(linha, "SEQUENCIAL_PEDIDO").trimmed();
}

} // namespace

QChar separadorDecimalRoteirizador()
{
    // Only the first character of the setting is used, because a longer separator would widen the
    // weight and volume fields and shift what follows them in the line.
    const QString valor = kv::Settings::instance().value(QString::fromLatin1(kv::setting::RouteFileDecimalSeparator));
    return valor.isEmpty() ? QLatin1Char(',') : valor.at(0);
}

// Builds a field of 16 characters. For 1234.5 the digits are "1234.500000" with the point at index
// 4, so 9 - 4 = 5 zeros go in front and a comma separator gives "000001234,500000". For -2.5 the
// minus takes one place and 8 - 1 = 7 zeros follow it: "-00000002,500000".
QString numeroRoteirizador(double valor, QChar separadorDecimal, const QString &dono, const QString &campo)
{
    // Six decimals, rounded half away from zero.
    const double absoluto = std::round(std::fabs(valor) * 1e6) / 1e6;
    // The sign is decided after rounding, so a tiny negative such as -0.0000001, which rounds to
    // zero, is written without a minus.
    const bool negativo = valor < 0 && absoluto != 0;
    // QString::number ignores the locale and writes a point, which is why the search for '.' works
    // whatever separator the file uses.
    const QString digitos = QString::number(absoluto, 'f', 6);
    const qsizetype ponto = digitos.indexOf(QLatin1Char('.'));
    const int lugares = negativo ? 8 : 9;
    // Digits are counted after rounding, so 999999999.9999999 becomes ten integer digits and is
    // refused. A missing point covers finite values so large that the scaling by 1e6 overflows to
    // infinity. Passing this test also guarantees that the count of leading zeros below is not
    // negative.
    if (!std::isfinite(valor) || ponto < 0 || ponto > lugares)
        throw kv::Error(QStringLiteral("%1: o valor \"%2\" do campo %3 não cabe em 16 posições.")
                            .arg(dono, QString::number(valor, 'f', 6), campo));
    QString r = negativo ? QStringLiteral("-") : QString();
    r += QString(lugares - ponto, QLatin1Char('0'));
    r += digitos.left(ponto);
    r += separadorDecimal;
    r += digitos.mid(ponto + 1);
    return r;
}

// Each field is brought to its final width here, since linhaPedidoRoteirizador joins them
// unchecked. An identifier or number that does not fit throws kv::Error, so no partly filled
// record is returned.
TPedidoRoteirizador pedidoRoteirizador(const LinhaPedido &linha, QChar separadorDecimal)
{
    const QString dono = donoDoPedido(linha);
    TPedidoRoteirizador p;
    p.FIdCliente = identificador(linha, "CODIGO_CLIENTE", 15, dono);
    p.FNumeroPedido = identificador(linha, "SEQUENCIAL_PEDIDO", 15, dono);
    // Cut or filled to exactly one character; an empty flag becomes a blank, so the weight still
    // starts at the same position.
    p.FPedidoInativo = PreencheDireita(campoTexto(linha, "PEDIDO_INATIVO"), 1, kBranco);
    p.FPeso =
        numeroRoteirizador(campoNumero(linha, "TOTAL_PESO"), separadorDecimal, dono, QStringLiteral("TOTAL_PESO"));
    p.FVolume =
        numeroRoteirizador(campoNumero(linha, "TOTAL_QTDE"), separadorDecimal, dono, QStringLiteral("TOTAL_QTDE"));
    // Kept as read, without padding, because it is not part of the text line.
    p.FSituacaoPedido = campoTexto(linha, "SITUACAO");
    return p;
}

// Only the customer code is refused when too long. The other fields are cut without notice to
// their first characters, those aligned to the right included: a postal code of 12 characters
// keeps its first 10.
TClienteRoteirizador clienteRoteirizador(const LinhaPedido &linha)
{
    TClienteRoteirizador c;
    c.FId = identificador(linha, "CODIGO_CLIENTE", 15, donoDoPedido(linha));
    c.FNome = PreencheDireita(campoTexto(linha, "RAZAO_SOCIAL"), 60, kBranco);
    c.FEndereco = PreencheDireita(campoTexto(linha, "ENDERECO"), 50, kBranco);
    c.FCidade = PreencheDireita(campoTexto(linha, "CIDADE"), 30, kBranco);
    c.FEstado = PreencheDireita(campoTexto(linha, "ESTADO"), 20, kBranco);
    c.FCep = PreencheEsquerda(campoTexto(linha, "CEP"), 10, kBranco);
    c.FTelefone = PreencheEsquerda(campoTexto(linha, "TELEFONE"), 20, kBranco);
    c.FFax = PreencheEsquerda(campoTexto(linha, "FAX"), 20, kBranco);
    return c;
}

// Workbook cells have no fixed width, so nothing is padded or refused here; only the name and some
// address fields are cut to a maximum length. Fields not assigned, such as the time window, the
// coordinates and the registration date, keep their defaults and reach the sheet as zeros or empty
// text.
TPedidoRastreador pedidoRastreador(const LinhaPedido &linha)
{
    TPedidoRastreador p;
    p.FDocumento = campoTexto(linha, "SEQUENCIAL_PEDIDO");
    p.FCNPJCliente = campoTexto(linha, "CODIGO_CLIENTE");
    p.FNome = campoTexto(linha, "NOME_FANTAZIA").left(50);
    const kv::Variant entrega = linha("DATA_ENTREGA");
    // Zero stands for "no date", and planilhaPedidos turns it into a blank cell.
    p.FDTPrevistaOperacao = entrega.isNullOrEmpty() ? 0.0 : kv::serialDate(entrega.toDateTime());
    p.FPeso = campoNumero(linha, "TOTAL_PESO");
    p.FVolume = campoNumero(linha, "TOTAL_QTDE");
    p.FValor = campoNumero(linha, "VALOR_TOTAL");
    p.FTempoServico = campoNumero(linha, "TEMPO_SERVICO");
    p.FEndereco = campoTexto(linha, "ENDERECO").left(50);
    p.FNumero = campoTexto(linha, "NUMERO");
    p.FBairro = campoTexto(linha, "BAIRRO").left(30);
    p.FCidade = campoTexto(linha, "CIDADE").left(30);
    p.FEstadoUF = campoTexto(linha, "UF");
    p.FCEP = campoTexto(linha, "CEP");
    p.FSituacaoPedido = campoTexto(linha, "SITUACAO");
    return p;
}

// The caller decides idEntrada, as the row itself does not supply it. The name comes from
// RAZAO_SOCIAL, whereas pedidoRastreador takes NOME_FANTAZIA, so the two sheets can show different
// names for one customer.
TClienteRastreador clienteRastreador(const LinhaPedido &linha, const QString &idEntrada)
{
    TClienteRastreador c;
    c.FIDEntrada = idEntrada;
    c.FCNPJ = campoTexto(linha, "CODIGO_CLIENTE");
    c.FNome = campoTexto(linha, "RAZAO_SOCIAL").left(50);
    c.FEndereco = campoTexto(linha, "ENDERECO").left(50);
    c.FNumero = campoTexto(linha, "NUMERO");
    c.FBairro = campoTexto(linha, "BAIRRO").left(30);
    c.FCidade = campoTexto(linha, "CIDADE").left(30);
    c.FEstadoUF = campoTexto(linha, "UF");
    c.FCEP = campoTexto(linha, "CEP");
    c.FCodRegiao = campoTexto(linha, "SEQUENCIAL_REGIAO_VENDA");
    // In these rows NOME is used as the description of the sales region, not as the customer's
    // name.
    c.FDescRegiao = campoTexto(linha, "NOME").left(30);
    return c;
}

// The order of joining is the layout: customer 1-15, order number 16-30, inactive flag 31, weight
// 32-47, volume 48-63. A record filled by hand must respect these widths, or the later fields
// shift.
QString linhaPedidoRoteirizador(const TPedidoRoteirizador &p)
{
    return p.FIdCliente + p.FNumeroPedido + p.FPedidoInativo + p.FPeso + p.FVolume;
}

// The widths 15 + 60 + 50 + 30 + 20 + 10 + 20 + 20 make a line of 225 characters. The name starts
// at position 16, the address at 76, the city at 126, the state at 156, the postal code at 176,
// the telephone at 186 and the fax at 206.
QString linhaClienteRoteirizador(const TClienteRoteirizador &c)
{
    return c.FId + c.FNome + c.FEndereco + c.FCidade + c.FEstado + c.FCep + c.FTelefone + c.FFax;
}

// --- the Visilog sheets ---------------------------------------------------------

namespace {

using Celula = kv::SheetCell;

Celula txt(const QString &t)
{
    return Celula::fromText(t);
}
Celula num(double v)
{
    return Celula::fromNumber(v);
}

// Title and width stay together in one entry, so folha cannot pair a width with the wrong column.
struct Coluna {
    const char *titulo;
    int largura;
};

// Starts a sheet with its title row already in place, so the record with index 0 lands in the
// second row.
kv::Sheet folha(const QString &nome, std::initializer_list<Coluna> colunas)
{
    kv::Sheet s;
    s.name = nome;
    std::vector<Celula> titulos;
    for (const Coluna &c : colunas) {
        s.columnWidths.push_back(c.largura);
        titulos.push_back(txt(QString::fromUtf8(c.titulo)));
    }
    s.rows.push_back(std::move(titulos));
    return s;
}

} // namespace

// Titles and cells match by position alone: 24 titles here and 24 cells in each row below. Adding,
// removing or moving a column means changing both lists at the same place, since nothing checks
// that they agree.
kv::Sheet planilhaPedidos(const ListaRegistros<TPedidoRastreador> &pedidos,
                          const std::function<void(int)> &aCadaRegistro)
{
    kv::Sheet s = folha(QStringLiteral("Pedidos_xls"), {{"Documento", 12},
                                                        {"CNPJ Cliente", 15},
                                                        {"Nome", 7},
                                                        {"Dt. Registro", 15},
                                                        {"Dt Prevista de Operacao", 26},
                                                        {"Peso", 7},
                                                        {"Volume", 9},
                                                        {"Valor", 8},
                                                        {"Tempo Servico", 16},
                                                        {"Inicio Janela", 16},
                                                        {"Fim Janela", 13},
                                                        {"Endereco", 11},
                                                        {"Numero", 9},
                                                        {"Bairro", 9},
                                                        {"Cidade", 9},
                                                        {"Estado (UF)", 14},
                                                        {"CEP", 6},
                                                        {"Complemento", 14},
                                                        {"Referencia", 13},
                                                        {"Longitude", 12},
                                                        {"Latitude", 11},
                                                        {"Obs.", 7},
                                                        {"Tipo Trans (D,I)", 19},
                                                        {"Tipo Operacao", 16}});
    for (int i = 0; i < pedidos.tamanho(); ++i) {
        const TPedidoRastreador &p = pedidos[i];
        if (aCadaRegistro)
            aCadaRegistro(i);
        // Without this case a missing date would be shown as serial day 0, which is 30/12/1899.
        const Celula previsao = p.FDTPrevistaOperacao == 0
                                    ? Celula::blank()
                                    : Celula::fromSerialDate(p.FDTPrevistaOperacao, QStringLiteral("dd/mm/yyyy"));
        s.rows.push_back(
            {txt(p.FDocumento), txt(p.FCNPJCliente), txt(p.FNome),        txt(p.FDTRegistro),   previsao,
             num(p.FPeso),      num(p.FVolume),      num(p.FValor),       num(p.FTempoServico), num(p.FInicioJanela),
             num(p.FFimJanela), txt(p.FEndereco),    txt(p.FNumero),      txt(p.FBairro),       txt(p.FCidade),
             txt(p.FEstadoUF),  txt(p.FCEP),         txt(p.FComplemento), txt(p.FReferencia),   num(p.FLongitude),
             num(p.FLatitude),  txt(p.FObs),         txt(p.FTipoTrans),   txt(p.FTipoOperacao)});
    }
    return s;
}

// Works like planilhaPedidos with 36 columns, again matched by position. Latitude comes before
// longitude here, the reverse of the order sheet, so cells must not be copied from one function to
// the other unchanged.
kv::Sheet planilhaClientes(const ListaRegistros<TClienteRastreador> &clientes,
                           const std::function<void(int)> &aCadaRegistro)
{
    kv::Sheet s = folha(QStringLiteral("Clientes_xls"), {{"ID_Entrada", 13},
                                                         {"CNPJ", 7},
                                                         {"Nome", 7},
                                                         {"Endereco", 11},
                                                         {"Numero", 9},
                                                         {"Referencia", 13},
                                                         {"Bairro", 9},
                                                         {"Cidade", 9},
                                                         {"Estado (UF)", 14},
                                                         {"CEP", 6},
                                                         {"Interface", 12},
                                                         {"Complemento", 14},
                                                         {"Latitude", 11},
                                                         {"Longitude", 12},
                                                         {"Tipo Transp (D,I)", 20},
                                                         {"Dt. Registro", 15},
                                                         {"Inicio Janela", 16},
                                                         {"Fim Janela", 13},
                                                         {"Tempo Servico", 16},
                                                         {"Cod. Setor", 13},
                                                         {"Descr. Setor", 15},
                                                         {"Cod. SubSetor", 16},
                                                         {"Descr. SubSetor", 18},
                                                         {"Cod Regiao", 13},
                                                         {"Descr. Regiao", 16},
                                                         {"Obs.", 7},
                                                         {"Endere. Transp", 17},
                                                         {"Num. Transp", 14},
                                                         {"CEP Transp", 13},
                                                         {"Bairro Transp", 16},
                                                         {"Cidade Transp", 16},
                                                         {"Estado (UF) Transp", 21},
                                                         {"Complemento Transp", 21},
                                                         {"Nome Transp", 14},
                                                         {"Latitude Transp", 18},
                                                         {"Longitude Transp", 19}});
    for (int i = 0; i < clientes.tamanho(); ++i) {
        const TClienteRastreador &c = clientes[i];
        if (aCadaRegistro)
            aCadaRegistro(i);
        s.rows.push_back(
            {txt(c.FIDEntrada),     txt(c.FCNPJ),         txt(c.FNome),           txt(c.FEndereco),
             txt(c.FNumero),        txt(c.FReferencia),   txt(c.FBairro),         txt(c.FCidade),
             txt(c.FEstadoUF),      txt(c.FCEP),          txt(c.FInterface),      txt(c.FComplemento),
             num(c.FLatitude),      num(c.FLongitude),    txt(c.FTipoTransp),     txt(c.FDTRegistro),
             num(c.FInicioJanela),  num(c.FFimJanela),    num(c.FTempoServico),   txt(c.FCodSetor),
             txt(c.FDescSetor),     txt(c.FCodSubSetor),  txt(c.FDescSubSetor),   txt(c.FCodRegiao),
             txt(c.FDescRegiao),    txt(c.FObs),          txt(c.FEndereTransp),   txt(c.FNumTransp),
             txt(c.FCepTransp),     txt(c.FBairroTransp), txt(c.FCidadeTransp),   txt(c.FEstadoUFTransp),
             txt(c.FComplemTransp), txt(c.FNomeTransp),   num(c.FLatitudeTransp), num(c.FLongitudeTransp)});
    }
    return s;
}

// --- the files -----------------------------------------------------------------------

QString mensagemSemPastaExportacao()
{
    return QStringLiteral("OPERAÇÃO NÃO PERMITIDA! É necessário configurar o \"Caminho Arquivo Exportação\" nos "
                          "Parâmetros Venda aba \"Roteirização\". Por favor verifique.");
}

// Orders at 14/12/2026 17:16:05 give "PED14122026_171605", and at midnight "PED14122026". The
// stamp goes no finer than a second, so two files of one kind in the same second share the base
// name.
QString baseArquivoRoteirizador(TipoArquivoRoteirizador tipo, const QDateTime &momento)
{
    const bool pedidos =
        tipo == TipoArquivoRoteirizador::PedidosTexto || tipo == TipoArquivoRoteirizador::PedidosPlanilha;
    // The date and time as the system writes them ("14/12/2026 17:16:05",
    // the time left out at midnight), without separators.
    QString carimbo = kv::dateTimeToStr(momento, kv::FormatSettings::brazil());
    // Slashes and colons must go because the stamp becomes part of a file name, where a slash
    // would separate folders.
    carimbo = SubstituiTexto(carimbo, QStringLiteral("/"), QString());
    carimbo = SubstituiTexto(carimbo, QStringLiteral(":"), QString());
    carimbo = SubstituiTexto(carimbo, QStringLiteral(" "), QStringLiteral("_"));
    return (pedidos ? QStringLiteral("PED") : QStringLiteral("CLI")) + carimbo;
}

namespace {

// Must run before anything is created. A folder made only of blanks counts as missing; the user
// sees the message, the progress panel is hidden and kv::Abort ends the operation.
void exigePasta(const DestinoRoteirizador &destino)
{
    if (!destino.pasta.trimmed().isEmpty())
        return;
    kv::dialogs().error(mensagemSemPastaExportacao());
    destino.progresso.escondePainel();
    throw kv::Abort();
}

void iniciaProgresso(const DestinoRoteirizador &destino, int registros)
{
    destino.progresso.texto(QStringLiteral("..."));
    destino.progresso.maximo(registros);
    destino.progresso.atualiza();
}

// Writes one text file, asking the linha callback for each record's text by index, so the same
// loop serves orders and customers.
QString gravaTexto(const DestinoRoteirizador &destino, TipoArquivoRoteirizador tipo, int registros,
                   const std::function<QString(int)> &linha)
{
    exigePasta(destino);
    iniciaProgresso(destino, registros);
    const bool pedidos = tipo == TipoArquivoRoteirizador::PedidosTexto;
    // Declared outside the lambda and filled through the reference capture, so the name is still
    // there once the file object is gone.
    QString nome;
    executaEscritor(pedidos ? QStringLiteral("pedidos") : QStringLiteral("clientes"),
                    [&] {
                        ArquivoRemessa arquivo(destino.pasta, baseArquivoRoteirizador(tipo, destino.momento),
                                               QStringLiteral(".txt"));
                        destino.progresso.texto(QStringLiteral("Gerando Arquivo ") + arquivo.nomeSemPasta()
                                                + QStringLiteral("..."));
                        // Must remain a named variable: it then lasts until the lambda ends, by
                        // return or by exception, whereas an unnamed temporary would be destroyed
                        // at once.
                        const ProgressoRemessa::TextoAoTerminar volta{destino.progresso};
                        for (int i = 0; i < registros; ++i) {
                            destino.progresso.posicao(i);
                            // The line builders leave out the line end, so it has to be added
                            // after each record.
                            arquivo.escreve(linha(i));
                            arquivo.fimDeLinha();
                            destino.progresso.repinta();
                        }
                        destino.progresso.atualiza();
                        // Publishing comes after the last line, so an error while a record is
                        // being written skips it.
                        arquivo.publica();
                        nome = arquivo.nomeSemPasta();
                    },
                    {});
    return nome;
}

// Counterpart of gravaTexto for workbooks. The monta callback builds the whole sheet and receives
// a step function, which it calls with each record's index to move the progress display.
QString gravaPlanilha(const DestinoRoteirizador &destino, TipoArquivoRoteirizador tipo, int registros,
                      const std::function<kv::Sheet(const std::function<void(int)> &)> &monta)
{
    // Stays outside the try block, so a missing folder shows its own message and does not reach
    // the save warning below.
    exigePasta(destino);
    iniciaProgresso(destino, registros);
    const QString base = baseArquivoRoteirizador(tipo, destino.momento);
    // Given a provisional value before the try, so the warning can name a file even when creating
    // the ArquivoRemessa fails; after that it holds the name actually chosen.
    QString nome = base + QStringLiteral(".xls");
    try {
        ArquivoRemessa arquivo(destino.pasta, base, QStringLiteral(".xls"));
        nome = arquivo.nomeSemPasta();
        destino.progresso.texto(QStringLiteral("Gerando Arquivo ") + nome + QStringLiteral("..."));
        const ProgressoRemessa::TextoAoTerminar volta{destino.progresso};
        const kv::Sheet folha = monta([&destino](int i) {
            destino.progresso.posicao(i);
            destino.progresso.repinta();
        });
        destino.progresso.atualiza();
        kv::Workbook livro;
        livro.sheets.push_back(folha);
        // The workbook is built beside, then published whole under its name.
        QTemporaryDir temporaria;
        // Qt reports a failed temporary folder through isValid rather than by an exception, so it
        // is turned into one here and ends in the common catch below.
        if (!temporaria.isValid())
            throw kv::Error(temporaria.errorString());
        const QString caminho = temporaria.filePath(QStringLiteral("planilha.xlsx"));
        kv::writeXlsx(livro, caminho);
        // Declared after the temporary folder and therefore destroyed before it: the file is
        // closed by the time the folder is deleted with its contents.
        QFile f(caminho);
        if (!f.open(QIODevice::ReadOnly))
            throw kv::Error(f.errorString());
        // The finished workbook is copied whole through memory into the destination file, so a
        // failure while building it happens before any of its bytes are written there.
        arquivo.escreveBytes(f.readAll());
        arquivo.publica();
        return arquivo.nomeSemPasta();
    } catch (const std::exception &) {
        // Any standard exception from the block, whether from building the sheet, the temporary
        // file or publishing, ends in this one message with the folder and file name. The same
        // text goes to the warning box and into the exception raised next.
        const QString mensagem =
            QStringLiteral("Erro ao Salvar o arquivo no caminho ") + nomeNaPasta(destino.pasta, nome);
        kv::dialogs().warning(mensagem);
        throw RemessaNaoGerada(mensagem);
    }
}

} // namespace

// The four overloads differ only in the file kind and in how a record becomes output. Their
// lambdas capture the list by reference, so the list must stay unchanged while the file is being
// written.
QString gravaArquivoRoteirizador(const DestinoRoteirizador &destino, const ListaRegistros<TPedidoRoteirizador> &pedidos)
{
    return gravaTexto(destino, TipoArquivoRoteirizador::PedidosTexto, pedidos.tamanho(),
                      [&](int i) { return linhaPedidoRoteirizador(pedidos[i]); });
}

QString gravaArquivoRoteirizador(const DestinoRoteirizador &destino,
                                 const ListaRegistros<TClienteRoteirizador> &clientes)
{
    return gravaTexto(destino, TipoArquivoRoteirizador::ClientesTexto, clientes.tamanho(),
                      [&](int i) { return linhaClienteRoteirizador(clientes[i]); });
}

// Passes the step function on to planilhaPedidos as its per-record callback, which is how building
// the sheet drives the progress display.
QString gravaArquivoRoteirizador(const DestinoRoteirizador &destino, const ListaRegistros<TPedidoRastreador> &pedidos)
{
    return gravaPlanilha(destino, TipoArquivoRoteirizador::PedidosPlanilha, pedidos.tamanho(),
                         [&](const std::function<void(int)> &passo) { return planilhaPedidos(pedidos, passo); });
}

QString gravaArquivoRoteirizador(const DestinoRoteirizador &destino, const ListaRegistros<TClienteRastreador> &clientes)
{
    return gravaPlanilha(destino, TipoArquivoRoteirizador::ClientesPlanilha, clientes.tamanho(),
                         [&](const std::function<void(int)> &passo) { return planilhaClientes(clientes, passo); });
}

} // namespace routing
