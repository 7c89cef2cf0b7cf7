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
    // name) it stands on: the tab shows it without a row of its own, right
    // after the tab's row of the control `apos` (one of its own rows or one
    // the table puts on it), or after all of them when none is named.
    std::optional<kv::desc::FieldRow> campoDaAba{};
    QString aba{};
    QString apos{};

    bool salva() const { return leitura == Leitura::Propria || leitura == Leitura::ComPadrao; }
};

// A saved column and the control of a tab that edits it: the one declaration
// of a plain field (the control's column names it). The control follows the
// tab's row of the control `apos` (after the tab's rows when empty).
Coluna campo(const char *aba, kv::desc::FieldRow controle, const char *apos = "");
Coluna campo(const QString &aba, kv::desc::FieldRow controle, const QString &apos = {});
// The same column read with a default while it is empty (NVL(P.<nome>, <padrao>)).
Coluna comPadrao(Coluna c, const char *padrao);

// The table, in the order the query reads the columns: the saved ones first.
std::vector<Coluna> &colunas();

// The list query made from the table: SELECT, FROM with the joins, the
// companies the session may see, ORDER BY.
QStringList sqlLista();
// The columns the query adds to the row (never saved), in the query's order.
const QStringList &colunasExibicao();
// The description column the list query reads for a code column (by its
// subquery); nullptr when it reads none or more than one.
const Coluna *descricaoDoCodigo(const QString &codigo);
// The description column of the table named so; nullptr when there is none.
const Coluna *descricao(const QString &nome);

// The tab's rows (by its page's name) with the controls the table puts on it,
// each after the row it names; a row naming a control the tab does not have
// is an error.
std::vector<kv::desc::FieldRow> camposDaAba(const QString &aba, std::vector<kv::desc::FieldRow> proprias);

} // namespace sales::parametros
