#pragma once
// What the benchmark programs share: their main (an offscreen Qt application
// with the stand-in's driver), the ratio of two timings, peak memory, the
// demo database with N more closed orders, and statements of the stand-in
// run raw on its own SQLite handle.
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QTemporaryDir>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct sqlite3_stmt;

namespace benchmark {
class State;
}

namespace kv {
class Database;
}

namespace bench {

using Clock = std::chrono::steady_clock;

// The main of every benchmark program: QT_QPA_PLATFORM offscreen unless set,
// the Qt application, the stand-in's driver, then Google Benchmark. Before the
// benchmarks run, `before` may take the command line (a helper mode of the
// program); a value it answers ends the program with that code. `repeticoes`
// is the number of repetitions when the command line gives none
// (--benchmark_repetitions overrides it).
int run(int argc, char **argv, const std::function<std::optional<int>(int, char **)> &before = {}, int repeticoes = 1);

// The process's CPU time, all its threads (Qt paints on worker threads of its
// own): what every ratio is taken on, so waits and other builds on the machine
// do not move it.
struct CpuClock {
    using duration = std::chrono::nanoseconds;
    using rep = duration::rep;
    using period = duration::period;
    using time_point = std::chrono::time_point<CpuClock>;
    static constexpr bool is_steady = true;
    static time_point now();
};

// The calling thread's CPU time alone, given beside the process's.
struct ThreadCpuClock {
    using duration = std::chrono::nanoseconds;
    using rep = duration::rep;
    using period = duration::period;
    using time_point = std::chrono::time_point<ThreadCpuClock>;
    static constexpr bool is_steady = true;
    static time_point now();
};

// a over b; 0 when b is empty.
double ratio(Clock::duration a, Clock::duration b);

// The CPU (process and thread) and elapsed time of one run.
struct Tempo {
    CpuClock::duration cpu{};
    ThreadCpuClock::duration cpuThread{};
    Clock::duration parede{};
};

// Times a run: started when made, read by fim().
class Cronometro {
public:
    Cronometro() : parede_(Clock::now()), cpu_(CpuClock::now()), thread_(ThreadCpuClock::now()) {}
    Tempo fim() const;

private:
    Clock::time_point parede_;
    CpuClock::time_point cpu_;
    ThreadCpuClock::time_point thread_;
};

// Runs the two sides of a benchmark's run `vez`, in turn: a first on even
// runs, b first on odd ones, so neither always finds what the other left.
template <typename A, typename B> void alterna(int vez, A &&a, B &&b)
{
    if (vez % 2 == 0) {
        a();
        b();
    } else {
        b();
        a();
    }
}

// Runs of a piece of work and of the same work raw, in pairs: each run of the
// work with its neighbouring raw run (bench::alterna), so a pair met the same
// load. The counters it gives a benchmark: "ratio", the median over the pairs
// of the work's process CPU time over the raw run's (all threads);
// "thread_ratio", the same on the benchmark thread's CPU time; "wall_ratio",
// the same on elapsed time; "ratio_min" and "ratio_max", the spread of "ratio".
class Comparacao {
public:
    void adiciona(const Tempo &trabalho, const Tempo &direto);
    void publica(benchmark::State &state) const;
    // The median of the pairs' process CPU ratios.
    double razaoCpu() const;
    double razaoThread() const;
    double razaoParede() const;
    Clock::duration trabalhoTotal() const { return trabalhoParede_; }
    CpuClock::duration trabalhoCpu() const { return trabalhoCpu_; }

private:
    std::vector<double> cpu_, thread_, parede_;
    Clock::duration trabalhoParede_{};
    CpuClock::duration trabalhoCpu_{};
};

// The median of some values; 0 when there are none.
double mediana(std::vector<double> v);

// Measures taken in a process of their own, before the process grew its heap
// with anything else (memory): a program registers them by name, and
// medeAParte runs the program again as "<program> --bench-medida <name>
// <args>", which makes the Qt application and the driver, runs the measure and
// prints each value it gives.
using Valores = std::vector<std::pair<std::string, double>>;
bool registraMedida(const std::string &nome, std::function<Valores(const std::vector<std::string> &)> medida);
// The values of the measure run in a process of its own; nullopt (and the
// child's error on stderr) when it failed.
std::optional<Valores> medeAParte(const std::string &nome, const std::vector<std::string> &args);
// Each value as a counter of the benchmark; false (the benchmark skipped with
// an error) when the measure failed.
bool publicaAParte(benchmark::State &state, const std::string &nome, const std::vector<std::string> &args);

// Aborts with the statement's error when !ok.
void exige(bool ok, const QSqlQuery &q);
// Reads every column of every row; the total length read.
qint64 leTudo(QSqlQuery &q);

// Resident memory of the process now, in MiB.
double memoriaMiB();

// The peak of the resident memory while it exists, in MiB: a thread reads it
// every few hundred microseconds. The process's own peak (VmHWM, what
// /usr/bin/time reports) is left as it is, and the heap as it is (nothing
// trimmed), so a run measured this way is a run as the program makes it.
// Measured runs are apart from timed ones (the thread takes a little CPU).
class PicoMemoria {
public:
    PicoMemoria();
    ~PicoMemoria();
    PicoMemoria(const PicoMemoria &) = delete;
    PicoMemoria &operator=(const PicoMemoria &) = delete;
    // Stops reading; the peak seen.
    double fim();

private:
    struct Estado;
    std::unique_ptr<Estado> estado_;
};

// Where a benchmark's database is: in memory, or in a file (as the demo and a
// user run it: every commit synced to the disk).
enum class Banco { Memoria, Arquivo };

// The demo database (every company, customer, product and vehicle of the
// demo), in memory or in a file of pasta(), with the demo's own orders of the
// Pathfind company replaced by n closed orders of `itens` items each, dated
// two days before hoje(), under the connection "Data_Base" of the plug-ins.
// Order numbers run from primeiroPedido().
class PedidosDemo {
public:
    PedidosDemo(int n, int itens, Banco banco = Banco::Memoria);
    ~PedidosDemo();
    PedidosDemo(const PedidosDemo &) = delete;
    PedidosDemo &operator=(const PedidosDemo &) = delete;

    static QDate hoje();
    static int empresa();
    static int primeiroPedido() { return 100001; }
    int pedidos() const { return n_; }

    QSqlDatabase &db() { return db_; }
    QString pasta() const { return pasta_.path(); }
    // Runs a statement of the Oracle subset (not logged).
    void exec(const QString &sql);

private:
    int n_;
    QTemporaryDir pasta_;
    QString conexao_;
    QSqlDatabase db_;
    std::unique_ptr<kv::Database> database_;
};

// A statement of the plug-ins as the stand-in translates it, prepared once
// on the stand-in's SQLite handle and run there: the raw side of a benchmark.
class Direto {
public:
    Direto(const QSqlDatabase &db, const QString &sql);
    ~Direto();
    Direto(const Direto &) = delete;
    Direto &operator=(const Direto &) = delete;

    Direto &bind(const char *nome, double valor);
    Direto &bind(const char *nome, qint64 valor);
    Direto &bind(const char *nome, const QString &valor);
    Direto &bindNull(const char *nome);
    // A date as the stand-in stores it (days since 1899-12-30).
    Direto &bindData(const char *nome, const QDateTime &valor);

    // Runs it, reading every column of every row as its type gives
    // (porLinha sees each row); the rows read.
    int executa(const std::function<void(sqlite3_stmt *)> &porLinha = {});
    // Rows the last run wrote.
    int alteradas() const;
    // Index of a result column by name; aborts when there is none.
    int coluna(const char *nome) const;
    // A sum of what was read, so nothing is optimised away.
    double soma() const { return soma_; }
    // The bytes of the texts read by the last run (UTF-8).
    qint64 bytesTexto() const { return bytesTexto_; }

private:
    int indice(const char *nome) const;
    sqlite3_stmt *stmt_ = nullptr;
    double soma_ = 0;
    qint64 bytesTexto_ = 0;
};

// Runs a statement as it stands on the stand-in's SQLite handle (BEGIN, COMMIT).
void nativo(const QSqlDatabase &db, const char *sql);

// The statements one piece of work sends, taken from the stand-in's statement
// log with their bound values, and sent again raw: through Qt SQL on the same
// connection, each distinct text prepared once, every row read. Values the log
// does not keep whole come back alike: a byte array as as many bytes.
class Gravacao {
public:
    Gravacao() = default;
    ~Gravacao();
    Gravacao(const Gravacao &) = delete;
    Gravacao &operator=(const Gravacao &) = delete;

    // Runs trabalho with the log of db cleared and unbounded, and keeps what it sent.
    void grava(const QSqlDatabase &db, const std::function<void()> &trabalho);
    size_t comandos() const { return comandos_.size(); }
    // Sends them again on db (in one transaction when emTransacao).
    void repete(const QSqlDatabase &db, bool emTransacao);

private:
    struct Comando {
        QString sql;
        std::vector<std::pair<QString, QVariant>> binds;
    };
    std::vector<Comando> comandos_;
    QHash<QString, QSqlQuery *> preparados_;
    QString conexao_;
};

} // namespace bench
