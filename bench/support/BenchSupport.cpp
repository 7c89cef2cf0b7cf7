/*
 * Runs the benchmark programs and gives them their tools: timings compared in pairs, memory peaks,
 * a generated order database and raw replays of statements. run either starts Google Benchmark or,
 * when the command line names a single measure, runs just that one and prints its values, which
 * medeAParte reads back in the parent process. A Cronometro yields one Tempo per side of a pair,
 * and Comparacao turns the pairs into ratios and publishes their medians. Direto replays a
 * statement on the SQLite handle and Gravacao a recorded list through Qt SQL, so the connection
 * must outlive both.
 */
#include "bench/support/BenchSupport.h"

#include "platform/db/Database.h"
#include "standin/erpdb/Builder.h"
#include "standin/erpdb/Connection.h"
#include "standin/erpdb/ErpDb.h"
#include "standin/erpdb/Rewriter.h"
#include "standin/erpdb/demo/DemoData.h"

#include <QApplication>
#include <QProcess>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QSqlError>
#include <QSqlRecord>

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>
#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>
#include <ctime>
#include <cstdlib>
#include <limits>
#include <map>

namespace demo = standin::erpdb::demo;

namespace bench {

namespace {
using Medida = std::function<Valores(const std::vector<std::string> &)>;
// The map is a local static, built on first use, so a registration made while another file's
// static objects are initialised still finds it ready.
std::map<std::string, Medida> &medidas()
{
    static std::map<std::string, Medida> m;
    return m;
}
constexpr const char *kMedida = "--bench-medida";
constexpr const char *kValor = "bench-valor ";
} // namespace

int run(int argc, char **argv, const std::function<std::optional<int>(int, char **)> &before, int repeticoes)
{
    // Qt reads the variable while the application object is built, so it is set before either
    // QApplication below. A child started by medeAParte inherits it.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc >= 3 && std::strcmp(argv[1], kMedida) == 0) {
        // A measure in a process of its own: nothing else made before it.
        QApplication app(argc, argv);
        standin::erpdb::registerDriver();
        const auto medida = medidas().find(argv[2]);
        if (medida == medidas().end()) {
            std::fprintf(stderr, "no measure %s\n", argv[2]);
            return 2;
        }
        // What follows the name goes to the measure as it stands; with argc 3 the list is empty.
        const Valores valores = medida->second(std::vector<std::string>(argv + 3, argv + argc));
        // One line per value, marker, name and number parted by single spaces. medeAParte splits
        // on the space and wants exactly two parts after the marker, so a name with a space in it
        // would be dropped there.
        for (const auto &[chave, valor] : valores)
            std::printf("%s%s %.17g\n", kValor, chave.c_str(), valor);
        std::fflush(stdout);
        // A measure that gives no values counts as failed: the exit code 1 makes medeAParte answer
        // nullopt.
        return valores.empty() ? 1 : 0;
    }
    if (before)
        if (const std::optional<int> fim = before(argc, argv))
            return *fim;
    // The program's repetitions are a default: one given on the command line wins.
    static std::vector<char *> args(argv, argv + argc);
    // args keeps a bare pointer into this string, and Qt and the benchmark library keep pointers
    // into args, so both are static and outlive the application object.
    static std::string padrao = "--benchmark_repetitions=" + std::to_string(repeticoes);
    // Only the start of the argument is compared, so "--benchmark_repetitions=5" is found whatever
    // its number.
    const bool dadas = std::any_of(args.begin(), args.end(), [](const char *a) {
        return std::strncmp(a, "--benchmark_repetitions", std::strlen("--benchmark_repetitions")) == 0;
    });
    if (!dadas && repeticoes > 1) {
        args.push_back(padrao.data());
        argc = int(args.size());
    }
    // The closing null that argv must have is pushed after argc was taken, so it is not counted.
    // argv is read from the vector only after this last push, since a push may move the storage.
    args.push_back(nullptr);
    argv = args.data();
    QApplication app(argc, argv);
    standin::erpdb::registerDriver();
    // QApplication has already taken out the options Qt knows and Initialize takes out its own;
    // whatever is left is unknown to both and ends the program with 1.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

namespace {
// The seconds are widened to 64 bits before they are multiplied: 2 s and 5 ns give 2000000005.
std::chrono::nanoseconds relogio(clockid_t id)
{
    timespec t{};
    clock_gettime(id, &t);
    return std::chrono::nanoseconds(qint64(t.tv_sec) * 1'000'000'000 + t.tv_nsec);
}
} // namespace

CpuClock::time_point CpuClock::now()
{
    return time_point(relogio(CLOCK_PROCESS_CPUTIME_ID));
}

ThreadCpuClock::time_point ThreadCpuClock::now()
{
    return time_point(relogio(CLOCK_THREAD_CPUTIME_ID));
}

double ratio(Clock::duration a, Clock::duration b)
{
    return b.count() > 0 ? double(a.count()) / double(b.count()) : 0.0;
}

// The clocks are read in the reverse of the order the constructor read them: thread, process, then
// elapsed. The elapsed span thus encloses the process span, which encloses the thread span.
// Nothing is stopped, so a later call gives the longer time since construction.
Tempo Cronometro::fim() const
{
    const auto thread = ThreadCpuClock::now();
    const auto cpu = CpuClock::now();
    return {cpu - cpu_, thread - thread_, Clock::now() - parede_};
}

// Sorts its own copy, so the caller's order of pairs is kept. With an even count the two middle
// values are averaged: 1, 2, 3, 10 gives 2.5.
double mediana(std::vector<double> v)
{
    if (v.empty())
        return 0.0;
    std::sort(v.begin(), v.end());
    const size_t m = v.size() / 2;
    return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
}

// Keeps a ratio per pair rather than a ratio of totals, so one disturbed pair hardly moves the
// result: 20/10, 30/10 and 90/10 give 2, 3, 9 and a median of 3, where the totals would give 4.67.
// A raw time of zero enters as ratio 0 and still counts in the median.
void Comparacao::adiciona(const Tempo &trabalho, const Tempo &direto)
{
    const auto razao = [](auto a, auto b) { return b.count() > 0 ? double(a.count()) / double(b.count()) : 0.0; };
    cpu_.push_back(razao(trabalho.cpu, direto.cpu));
    thread_.push_back(razao(trabalho.cpuThread, direto.cpuThread));
    parede_.push_back(razao(trabalho.parede, direto.parede));
    trabalhoParede_ += trabalho.parede;
    trabalhoCpu_ += trabalho.cpu;
}

double Comparacao::razaoCpu() const
{
    return mediana(cpu_);
}

double Comparacao::razaoThread() const
{
    return mediana(thread_);
}

double Comparacao::razaoParede() const
{
    return mediana(parede_);
}

void Comparacao::publica(benchmark::State &state) const
{
    state.counters["ratio"] = razaoCpu();
    // Zero means no pairs or a median of nothing measured on the thread; the counter is then left
    // out.
    if (razaoThread() > 0)
        state.counters["thread_ratio"] = razaoThread();
    state.counters["wall_ratio"] = razaoParede();
    // With no pairs min_element would return the end iterator, which must not be dereferenced.
    if (!cpu_.empty()) {
        state.counters["ratio_min"] = *std::min_element(cpu_.begin(), cpu_.end());
        state.counters["ratio_max"] = *std::max_element(cpu_.begin(), cpu_.end());
    }
}

// A second registration under the same name replaces the first. The constant result lets a call
// initialise a static variable, which registers the measure before main runs.
bool registraMedida(const std::string &nome, std::function<Valores(const std::vector<std::string> &)> medida)
{
    medidas()[nome] = std::move(medida);
    return true;
}

std::optional<Valores> medeAParte(const std::string &nome, const std::vector<std::string> &args)
{
    QStringList argumentos{QString::fromLatin1(kMedida), QString::fromStdString(nome)};
    for (const std::string &a : args)
        argumentos << QString::fromStdString(a);
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QCoreApplication::applicationFilePath(), argumentos);
    // The wait has no time limit, so a measure may run as long as it needs. A program that could
    // not start, one that crashed and one that returned non-zero all end here.
    if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return std::nullopt;
    Valores valores;
    for (const QByteArray &linha : p.readAllStandardOutput().split('\n')) {
        // Lines without the marker are skipped, so a measure may print other things. "bench-valor
        // peak 12.5" loses its first 12 characters and splits into "peak" and 12.5.
        if (!linha.startsWith(kValor))
            continue;
        const QList<QByteArray> partes = linha.mid(int(std::strlen(kValor))).split(' ');
        if (partes.size() == 2)
            valores.emplace_back(partes[0].toStdString(), partes[1].toDouble());
    }
    return valores;
}

bool publicaAParte(benchmark::State &state, const std::string &nome, const std::vector<std::string> &args)
{
    const std::optional<Valores> valores = medeAParte(nome, args);
    if (!valores || valores->empty()) {
        // SkipWithError does not leave the benchmark function; the caller has to return when it
        // gets false.
        state.SkipWithError(("the measure " + nome + " failed in its own process").c_str());
        return false;
    }
    for (const auto &[chave, valor] : *valores)
        state.counters[chave] = valor;
    return true;
}

void exige(bool ok, const QSqlQuery &q)
{
    if (!ok) {
        std::fprintf(stderr, "%s\n", q.lastError().text().toUtf8().constData());
        std::abort();
    }
}

// The query must have been executed and still stand before its first row. Lengths are counted in
// UTF-16 units after conversion to text, and a NULL adds 0.
qint64 leTudo(QSqlQuery &q)
{
    qint64 soma = 0;
    const int colunas = q.record().count();
    while (q.next())
        for (int c = 0; c < colunas; ++c)
            soma += q.value(c).toString().size();
    return soma;
}

double memoriaMiB()
{
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> campos = f.readAll().split(' ');
    // The second field of statm is the resident size in pages: 25600 pages of 4096 bytes make 100
    // MiB.
    return campos.size() > 1 ? campos[1].toDouble() * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0) : 0.0;
}

// Shared by the owner and the reading thread. Once the thread has started, only it writes paginas
// and only the owner writes parar.
struct PicoMemoria::Estado {
    std::atomic<bool> parar{false};
    std::atomic<long> paginas{0};
    std::thread leitor;
};

namespace {
// pread at offset 0 reads fresh numbers from the same descriptor without reopening or seeking, and
// the stack buffer keeps the sampling off the heap being measured. One byte is held back for the
// terminator. A failed read, also on a descriptor of -1, gives 0.
long paginasResidentes(int fd)
{
    char buf[128];
    const ssize_t n = pread(fd, buf, sizeof buf - 1, 0);
    if (n <= 0)
        return 0;
    buf[n] = 0;
    const char *espaco = std::strchr(buf, ' ');
    return espaco ? std::strtol(espaco + 1, nullptr, 10) : 0;
}
} // namespace

PicoMemoria::PicoMemoria() : estado_(std::make_unique<Estado>())
{
    Estado *e = estado_.get();
    const int fd = open("/proc/self/statm", O_RDONLY | O_CLOEXEC);
    // A first sample is taken before the thread starts, so even an immediate fim has a value. From
    // then on the thread owns the descriptor and closes it when it ends.
    e->paginas = paginasResidentes(fd);
    e->leitor = std::thread([e, fd] {
        while (!e->parar.load(std::memory_order_relaxed)) {
            const long agora = paginasResidentes(fd);
            // With a single writer, a plain load and store is enough to keep the maximum. A peak
            // shorter than the pause below can fall between two samples.
            if (agora > e->paginas.load(std::memory_order_relaxed))
                e->paginas.store(agora, std::memory_order_relaxed);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        close(fd);
    });
}

// The thread holds a bare pointer to the state, and destroying a joinable std::thread terminates
// the program, so it is joined before the members go.
PicoMemoria::~PicoMemoria()
{
    fim();
}

// Can be called again: once joined, the thread is no longer joinable and the same peak is
// returned.
double PicoMemoria::fim()
{
    if (estado_->leitor.joinable()) {
        estado_->parar = true;
        estado_->leitor.join();
    }
    return double(estado_->paginas.load()) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The connection name carries the three arguments: 500 orders of 3 items in a file give
// "bench-demo-500-3-1". Equal arguments therefore give equal names.
PedidosDemo::PedidosDemo(int n, int itens, Banco banco)
    : n_(n), conexao_(QStringLiteral("bench-demo-%1-%2-%3").arg(n).arg(itens).arg(int(banco)))
{
    db_ =
        standin::erpdb::open(conexao_, banco == Banco::Arquivo ? QDir(pasta_.path()).filePath(QStringLiteral("erp.db"))
                                                               : QStringLiteral(":memory:"));
    // The server's clock and the demo data are given the same fixed day, so the age of the orders
    // does not depend on when the benchmark runs.
    standin::erpdb::setServerTime(db_, QDateTime(hoje(), QTime(10, 30)));
    demo::build(db_, hoje(), pasta_.path());
    standin::erpdb::Builder b(db_);
    // The demo's own orders of the company are left out: only the n of the run count.
    b.exec(QStringLiteral("DELETE FROM KARVO_VEN.PEDIDO WHERE CODIGO_EMPRESA = %1").arg(empresa()));
    const QDateTime dia = hoje().addDays(-2).startOfDay();
    // One transaction around all the inserts; without it each insert would be a commit of its own,
    // and in a file each would wait for the disk.
    db_.transaction();
    // Even i gives the kClienteVarejo customer with representative 1, odd i the kClienteAtacado
    // customer with representative 2. Items 1 to 4 get products 1, 2, 3, 1, quantities 3, 4, 5, 6
    // and unit values 10.5, 21, 31.5, 42.
    for (int i = 0; i < n; ++i) {
        const int numero = primeiroPedido() + i;
        b.insert(QStringLiteral("KARVO_VEN.PEDIDO"),
                 {{"SEQUENCIAL_PEDIDO", numero},
                  {"NUMERO_PEDIDO", numero},
                  {"CODIGO_EMPRESA", empresa()},
                  {"CODIGO_CLIENTE", i % 2 ? demo::kClienteAtacado : demo::kClienteVarejo},
                  {"CODIGO_REPRESENTANTE", 1 + i % 2},
                  {"SEQUENCIAL_CATEGORIA_PEDIDO", 2},
                  {"FECHADO", 1},
                  {"SITUACAO", demo::kSituacaoRoteirizar},
                  {"DATA_EMISSAO", dia},
                  {"DATA_FATURAMENTO", dia},
                  {"DATA_ENTREGA", dia}});
        for (int item = 1; item <= itens; ++item) {
            const int produto = 1 + (item - 1) % 3; // the demo's three products
            b.insert(QStringLiteral("KARVO_VEN.ITEM_PEDIDO"), {{"SEQUENCIAL_PEDIDO", numero},
                                                               {"SEQUENCIAL_ITEM", item},
                                                               {"CODIGO_PRODUTO", produto},
                                                               {"QUANTIDADE", 2 + item},
                                                               {"EXPEDIDO", 0},
                                                               {"TIPO_UNIDADE_MEDIDA", produto == 3 ? "K" : "U"},
                                                               {"VALOR_UNITARIO", 10.5 * item}});
        }
    }
    db_.commit();
    b.exec(QStringLiteral("BEGIN KARVO.PKG_KARVO.SET_EMPRESA(%1); END;").arg(empresa()));
    database_ = std::make_unique<kv::Database>(QStringLiteral("Data_Base"));
    database_->attach(conexao_);
}

// The order matters: the attached Database goes first, then this object's own handle, because Qt
// wants no handle left in use when a connection is removed. The temporary folder goes last, as a
// member, after the file in it is released.
PedidosDemo::~PedidosDemo()
{
    database_.reset();
    db_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(conexao_);
}

QDate PedidosDemo::hoje()
{
    return QDate(2024, 3, 15);
}

int PedidosDemo::empresa()
{
    return demo::kEmpresaPathfind;
}

void PedidosDemo::exec(const QString &sql)
{
    standin::erpdb::Builder(db_).exec(sql);
}

Direto::Direto(const QSqlDatabase &db, const QString &sql)
{
    standin::erpdb::Connection *c = standin::erpdb::connectionOf(db);
    if (!c)
        std::abort();
    const QByteArray texto = standin::erpdb::rewrite(sql, *c).sql.toUtf8();
    if (sqlite3_prepare_v2(c->handle(), texto.constData(), int(texto.size()), &stmt_, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "%s\n%s\n", sqlite3_errmsg(c->handle()), texto.constData());
        std::abort();
    }
}

Direto::~Direto()
{
    sqlite3_finalize(stmt_);
}

// Callers give the name without its colon: "N" is looked up as ":N". SQLite numbers parameters
// from 1, so 0 means there is none.
int Direto::indice(const char *nome) const
{
    const int i = sqlite3_bind_parameter_index(stmt_, (QByteArray(":") + nome).constData());
    if (i == 0) {
        std::fprintf(stderr, "no parameter %s\n", nome);
        std::abort();
    }
    return i;
}

Direto &Direto::bind(const char *nome, double valor)
{
    sqlite3_bind_double(stmt_, indice(nome), valor);
    return *this;
}

// A plain int is ambiguous between this overload and the double one, so callers must pass a
// qint64.
Direto &Direto::bind(const char *nome, qint64 valor)
{
    sqlite3_bind_int64(stmt_, indice(nome), valor);
    return *this;
}

Direto &Direto::bind(const char *nome, const QString &valor)
{
    const QByteArray utf8 = valor.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed because utf8 is gone when this
    // returns.
    sqlite3_bind_text(stmt_, indice(nome), utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    return *this;
}

Direto &Direto::bindNull(const char *nome)
{
    sqlite3_bind_null(stmt_, indice(nome));
    return *this;
}

Direto &Direto::bindData(const char *nome, const QDateTime &valor)
{
    const QDateTime base(QDate(1899, 12, 30), QTime(0, 0));
    // The time of day becomes the fraction: 1899-12-31 06:00 is 108000000 ms after the base, so
    // 1.25.
    return bind(nome, double(base.msecsTo(valor)) / 86400000.0);
}

int Direto::executa(const std::function<void(sqlite3_stmt *)> &porLinha)
{
    // Starts the statement from its first row again; a reset keeps the bound values. bytesTexto_
    // restarts with each run, while soma_ goes on adding up over all of them.
    sqlite3_reset(stmt_);
    const int colunas = sqlite3_column_count(stmt_);
    int linhas = 0;
    bytesTexto_ = 0;
    for (;;) {
        const int rc = sqlite3_step(stmt_);
        if (rc == SQLITE_DONE)
            break;
        if (rc != SQLITE_ROW) {
            std::fprintf(stderr, "%s\n", sqlite3_errmsg(sqlite3_db_handle(stmt_)));
            std::abort();
        }
        ++linhas;
        for (int c = 0; c < colunas; ++c) {
            switch (sqlite3_column_type(stmt_, c)) {
            case SQLITE_INTEGER: soma_ += double(sqlite3_column_int64(stmt_, c)); break;
            case SQLITE_FLOAT: soma_ += sqlite3_column_double(stmt_, c); break;
            case SQLITE_NULL: break;
            // Texts and blobs: the text is asked for before its size, so the size is that of the
            // UTF-8 form. "abc" adds 4 to soma_, 1 for being there and 3 for its length, and 3 to
            // bytesTexto_.
            default: {
                const bool texto = sqlite3_column_text(stmt_, c) != nullptr;
                const int tamanho = sqlite3_column_bytes(stmt_, c);
                soma_ += double(texto) + tamanho;
                bytesTexto_ += tamanho;
                break;
            }
            }
        }
        // The callback sees the current row and must not step or reset the statement, as the loop
        // goes on with it.
        if (porLinha)
            porLinha(stmt_);
    }
    return linhas;
}

// SQLite keeps this count per connection, not per statement, so it must be read before anything
// else writes on the same handle.
int Direto::alteradas() const
{
    return sqlite3_changes(sqlite3_db_handle(stmt_));
}

void nativo(const QSqlDatabase &db, const char *sql)
{
    standin::erpdb::Connection *c = standin::erpdb::connectionOf(db);
    char *erro = nullptr;
    if (!c || sqlite3_exec(c->handle(), sql, nullptr, nullptr, &erro) != SQLITE_OK) {
        std::fprintf(stderr, "%s: %s\n", sql, erro ? erro : "no connection");
        std::abort();
    }
}

// Searches from the left, so the first of two equal names wins; the index counts from 0. The
// comparison is case-sensitive.
int Direto::coluna(const char *nome) const
{
    for (int i = 0; i < sqlite3_column_count(stmt_); ++i)
        if (qstrcmp(sqlite3_column_name(stmt_, i), nome) == 0)
            return i;
    std::fprintf(stderr, "no column %s\n", nome);
    std::abort();
}

Gravacao::~Gravacao()
{
    qDeleteAll(preparados_);
}

void Gravacao::grava(const QSqlDatabase &db, const std::function<void()> &trabalho)
{
    standin::erpdb::Connection *c = standin::erpdb::connectionOf(db);
    if (!c)
        std::abort();
    const int limite = c->logLimit();
    // The limit is lifted for the length of the work, and the log is copied before the old one
    // returns, so what is parsed below does not depend on it.
    c->setLogLimit(std::numeric_limits<int>::max());
    c->clearLog();
    trabalho();
    const QStringList log = c->log();
    c->setLogLimit(limite);

    comandos_.clear();
    // A text or a name sent many times is held once.
    QSet<QString> textos;
    // insert returns the element already in the set when there is an equal one, and QString shares
    // its buffer on copy, so repeated texts point to one buffer even after the set is gone.
    const auto unico = [&textos](const QString &t) { return *textos.insert(t); };
    // A quoted value may hold commas and doubled quotes; any other ends at a comma. ":A='it''s,
    // ok', :B=3" gives the text "it's, ok" and the number 3.
    static const QRegularExpression bind(QStringLiteral(":(\\w+)=('(?:[^']|'')*'|[^,]*)(?:, |$)"));
    static const QRegularExpression bytes(QStringLiteral("^<(\\d+) bytes>$"));
    for (const QString &entrada : log) {
        Comando cmd;
        // The values follow the last such mark. Adding 4 skips the space, the dashes and the
        // space, and leaves the colon for the pattern; an entry without the mark is all SQL.
        const int corte = entrada.lastIndexOf(QLatin1String(" -- :"));
        cmd.sql = unico(corte < 0 ? entrada : entrada.left(corte));
        if (corte >= 0) {
            auto it = bind.globalMatch(entrada.mid(corte + 4));
            while (it.hasNext()) {
                const auto m = it.next();
                const QString v = m.captured(2);
                QVariant valor;
                // Quotes are tested first, so the text 'NULL' or a text that looks like a date
                // stays a text. After NULL and bytes, dates are told by length and separators, and
                // the rest is read as a double, whole numbers included.
                if (v.startsWith(QLatin1Char('\''))) {
                    valor = v.mid(1, v.size() - 2).replace(QLatin1String("''"), QLatin1String("'"));
                } else if (v == QLatin1String("NULL")) {
                    valor = QVariant();
                } else if (const auto b = bytes.match(v); b.hasMatch()) {
                    valor = QByteArray(b.captured(1).toInt(), 'x');
                } else if (v.size() == 19 && v.at(4) == QLatin1Char('-') && v.at(10) == QLatin1Char(' ')) {
                    valor = QDateTime::fromString(v, QStringLiteral("yyyy-MM-dd hh:mm:ss"));
                } else if (v.size() == 10 && v.at(4) == QLatin1Char('-') && v.at(7) == QLatin1Char('-')) {
                    valor = QDate::fromString(v, QStringLiteral("yyyy-MM-dd"));
                } else {
                    valor = v.toDouble();
                }
                if (valor.typeId() == QMetaType::QString)
                    valor = unico(valor.toString());
                cmd.binds.emplace_back(unico(QLatin1Char(':') + m.captured(1)), valor);
            }
        }
        comandos_.push_back(std::move(cmd));
    }
    comandos_.shrink_to_fit();
}

void Gravacao::repete(const QSqlDatabase &db, bool emTransacao)
{
    // Prepared queries belong to one connection, so another connection name drops them all.
    if (conexao_ != db.connectionName()) {
        qDeleteAll(preparados_);
        preparados_.clear();
        conexao_ = db.connectionName();
    }
    QSqlDatabase conexao = db;
    if (emTransacao && !conexao.transaction())
        std::abort();
    for (const Comando &cmd : comandos_) {
        // A reference into the hash, so the query made below is stored at once. A text is prepared
        // the first time it is met and only bound and executed after that, in later calls too.
        QSqlQuery *&q = preparados_[cmd.sql];
        if (!q) {
            q = new QSqlQuery(db);
            q->setForwardOnly(true);
            exige(q->prepare(cmd.sql), *q);
        }
        for (const auto &[nome, valor] : cmd.binds)
            q->bindValue(nome, valor);
        exige(q->exec(), *q);
        if (q->isSelect())
            benchmark::DoNotOptimize(leTudo(*q));
        // Lets go of the result but keeps the query prepared for its next use.
        q->finish();
    }
    if (emTransacao && !conexao.commit())
        std::abort();
}

} // namespace bench
