#pragma once
// The planner files the route form writes itself: the generic fixed-width text
// files ("PED" orders, "CLI" customers) and the Visilog workbooks
// ("Pedidos_xls", "Clientes_xls"), with the order and customer records built
// from the ticked rows of an order list.
#include "platform/core/Variant.h"
#include "routing/route_planning/ArquivoRemessa.h"

#include <QChar>
#include <QDateTime>
#include <QHash>
#include <QString>

#include <functional>
#include <vector>

namespace kv {
struct Sheet;
}

// The text with the filler put in front until it is at least `tamanho`
// characters long, then cut to its first `tamanho` characters.
QString PreencheEsquerda(const QString &texto, int tamanho, const QString &preenchimento);
// The same with the filler appended behind.
QString PreencheDireita(const QString &texto, int tamanho, const QString &preenchimento);

// Order of the generic files (layout 1).
struct TPedidoRoteirizador {
    QString FIdCliente;     // 15, right-aligned
    QString FNumeroPedido;  // 15, right-aligned
    QString FPedidoInativo; // "S" or a blank
    QString FPeso;          // "000000000.000000" with the files' decimal separator
    QString FVolume;        // the same
    QString FSituacaoPedido;
    QString FSituacaoIntegracao = QStringLiteral("E");
};

// Customer of the generic files (layout 1).
struct TClienteRoteirizador {
    QString FId;       // 15, right
    QString FNome;     // 60, left
    QString FEndereco; // 50, left
    QString FCidade;   // 30, left
    QString FEstado;   // 20, left (the state's name)
    QString FCep;      // 10, right
    QString FTelefone; // 20, right
    QString FFax;      // 20, right
};

// Order of the Visilog workbook (layout 2).
struct TPedidoRastreador {
    QString FDocumento;
    QString FCNPJCliente;
    QString FNome;
    QString FDTRegistro;
    double FDTPrevistaOperacao = 0; // days since 1899-12-30; 0: no date
    double FPeso = 0;
    double FVolume = 0;
    double FValor = 0;
    double FTempoServico = 0;
    double FInicioJanela = 0;
    double FFimJanela = 0;
    QString FEndereco;
    QString FNumero;
    QString FBairro;
    QString FCidade;
    QString FEstadoUF;
    QString FCEP;
    QString FComplemento;
    QString FReferencia;
    double FLongitude = 0;
    double FLatitude = 0;
    QString FObs;
    QString FTipoTrans;
    QString FTipoOperacao;
    QString FSituacaoPedido;
    QString FSituacaoIntegracao = QStringLiteral("E");
};

// Customer of the Visilog workbook (layout 2).
struct TClienteRastreador {
    QString FIDEntrada; // "I" new, "A" changed
    QString FCNPJ;
    QString FNome;
    QString FEndereco;
    QString FNumero;
    QString FReferencia;
    QString FBairro;
    QString FCidade;
    QString FEstadoUF;
    QString FCEP;
    QString FInterface;
    QString FComplemento;
    double FLatitude = 0;
    double FLongitude = 0;
    QString FTipoTransp;
    QString FDTRegistro;
    double FInicioJanela = 0;
    double FFimJanela = 0;
    double FTempoServico = 0;
    QString FCodSetor;
    QString FDescSetor;
    QString FCodSubSetor;
    QString FDescSubSetor;
    QString FCodRegiao;
    QString FDescRegiao;
    QString FObs;
    QString FEndereTransp;
    QString FNumTransp;
    QString FCepTransp;
    QString FBairroTransp;
    QString FCidadeTransp;
    QString FEstadoUFTransp;
    QString FComplemTransp;
    QString FNomeTransp;
    double FLatitudeTransp = 0;
    double FLongitudeTransp = 0;
    QString FSituacaoIntegracao = QStringLiteral("E");
};

namespace routing {

// What the integration record of an order needs.
struct PedidoIntegracao {
    qint64 pedido = 0;
    QString situacaoPedido;
    QString situacaoIntegracao = QStringLiteral("E");
};

// Records in the order they were added, each key once.
template <typename T> class ListaRegistros {
public:
    bool contem(const QString &chave) const { return indice_.contains(chave); }
    // Adds the record unless its key is already there.
    void adiciona(const QString &chave, T registro)
    {
        if (contem(chave))
            return;
        indice_.insert(chave, int(registros_.size()));
        registros_.push_back(std::move(registro));
    }
    int tamanho() const { return int(registros_.size()); }
    bool vazia() const { return registros_.empty(); }
    const T &operator[](int i) const { return registros_[size_t(i)]; }
    auto begin() const { return registros_.begin(); }
    auto end() const { return registros_.end(); }

private:
    std::vector<T> registros_;
    QHash<QString, int> indice_;
};

// A column of the row a record is built from (Null when the row lacks it).
using LinhaPedido = std::function<kv::Variant(const char *campo)>;

// The decimal separator of the generic files: the deployment setting
// "route_files/decimal_separator" (its first character), "," when not set.
QChar separadorDecimalRoteirizador();

// The records of one row. An order number or customer code longer than its
// field is refused (kv::Error naming the order), never cut; so is a weight or
// volume whose integer part does not fit nine places.
TPedidoRoteirizador pedidoRoteirizador(const LinhaPedido &linha, QChar separadorDecimal);
TClienteRoteirizador clienteRoteirizador(const LinhaPedido &linha);
TPedidoRastreador pedidoRastreador(const LinhaPedido &linha);
TClienteRastreador clienteRastreador(const LinhaPedido &linha, const QString &idEntrada);

// A number as "000000000.000000": nine integer places (eight after a minus
// sign), the separator, six decimals. kv::Error when the integer part does not
// fit (dono and campo name the value).
QString numeroRoteirizador(double valor, QChar separadorDecimal, const QString &dono, const QString &campo);

// The lines of the text files (without their end).
QString linhaPedidoRoteirizador(const TPedidoRoteirizador &pedido);
QString linhaClienteRoteirizador(const TClienteRoteirizador &cliente);

// The Visilog sheets: titles in row 1 (with the column widths), one record per
// row; aCadaRegistro (when given) is called with the index of each record before its row.
kv::Sheet planilhaPedidos(const ListaRegistros<TPedidoRastreador> &pedidos,
                          const std::function<void(int)> &aCadaRegistro = {});
kv::Sheet planilhaClientes(const ListaRegistros<TClienteRastreador> &clientes,
                           const std::function<void(int)> &aCadaRegistro = {});

// Kinds of planner file.
enum class TipoArquivoRoteirizador { PedidosTexto = 0, ClientesTexto = 1, PedidosPlanilha = 2, ClientesPlanilha = 3 };

// The file name "<PED|CLI><time stamp>" without extension: the server's date
// and time as "ddmmyyyy_hhnnss" ("ddmmyyyy" at midnight).
QString baseArquivoRoteirizador(TipoArquivoRoteirizador tipo, const QDateTime &momento);

// Where a planner file goes and what its writing shows.
struct DestinoRoteirizador {
    QString pasta;     // CAMINHO_GRAVACAO_ARQUIVO_EXP as the parameter row names it
    QDateTime momento; // the server's date and time
    ProgressoRemessa progresso;
};

// Writes one file into the folder under the first free name of its kind
// (never replacing a file) and returns that name without the folder. An empty
// folder shows the "Caminho Arquivo Exportação" box and hides the progress
// panel; a failure shows its error box and leaves no file. Both raise
// kv::Abort.
QString gravaArquivoRoteirizador(const DestinoRoteirizador &destino,
                                 const ListaRegistros<TPedidoRoteirizador> &pedidos);
QString gravaArquivoRoteirizador(const DestinoRoteirizador &destino,
                                 const ListaRegistros<TClienteRoteirizador> &clientes);
QString gravaArquivoRoteirizador(const DestinoRoteirizador &destino, const ListaRegistros<TPedidoRastreador> &pedidos);
QString gravaArquivoRoteirizador(const DestinoRoteirizador &destino,
                                 const ListaRegistros<TClienteRastreador> &clientes);

// The text of the box of a missing output folder.
QString mensagemSemPastaExportacao();

} // namespace routing
