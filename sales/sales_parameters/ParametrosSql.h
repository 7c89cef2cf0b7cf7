#pragma once
// The parameter list's row, one column table: every column the list query
// reads (the base columns of KARVO_VEN.PARAMETROS, which are saved, and the
// columns the query adds: descriptions, codes, job dates and hour texts, never
// saved). The query text and the list of added columns are made from it.
#include "platform/ui/Descriptor.h"

#include <QStringList>

#include <optional>
#include <vector>

namespace sales::parametros {

// How the query reads a column of the row.
enum class Leitura {
    Propria,   // P.<nome>: a column of the parameter row, saved
    ComPadrao, // NVL(P.<nome>, <padrao>) <nome>: saved; the default while it is empty
    Descricao, // (SELECT L.<campo> FROM <tabela> L WHERE L.<chave> = P.<codigo>) <nome>: shown only
    Horas,     // the hour P.<codigo> as "HH:MM" text: shown only
    Expressao, // <expressao> <nome>: shown only
};

struct Coluna {
    QString nome{};
    Leitura leitura = Leitura::Propria;
    QString padrao{}; // ComPadrao: the default (SQL); Descricao: the text read when nothing is found
    QString codigo{}; // Descricao, Horas: the row's column it reads
    QString tabela{}; // Descricao: the table, its key and the column read
    QString chave{};
    QString campo{};
    QString expressao{};   // Expressao
    QStringList juncoes{}; // joins the column needs (each sent once, in the order first needed)
    // A control of the editor bound to the column, and the tab (its page's
    // name) it stands on: the tab shows it without a row of its own.
    std::optional<kv::desc::FieldRow> campoDaAba{};
    QString aba{};

    bool salva() const { return leitura == Leitura::Propria || leitura == Leitura::ComPadrao; }
};

// A saved column and the control of a tab that edits it: the one declaration
// of a plain field (the control's column names it).
Coluna campo(const QString &aba, kv::desc::FieldRow controle);

// The table, in the order the query reads the columns: the saved ones first.
std::vector<Coluna> &colunas();

// The list query made from the table: SELECT, FROM with the joins, the
// companies the session may see, ORDER BY.
QStringList sqlLista();
// The columns the query adds to the row (never saved), in the query's order.
const QStringList &colunasExibicao();
// The controls the table puts on a tab (by its page's name).
std::vector<kv::desc::FieldRow> camposDaAba(const QString &aba);

} // namespace sales::parametros
