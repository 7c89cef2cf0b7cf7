#pragma once
// Checks of the texts routines put into SQL statements: names and fragments
// that come from the program, never values (values are bound).
#include <QString>

namespace kv {

// A plain word: letters, digits, "_", "$" and "#", starting with a letter.
bool isPlainIdentifier(const QString &text);
// A column or object name of at most `parts` plain words joined by ".", blanks
// around it allowed: "KARVO_VEN.ENTIDADE", "E.ID_ENTIDADE", "KARVO.PKG.ROTINA".
bool isQualifiedName(const QString &text, int parts = 3);
// A FROM list of qualified names with optional aliases: "KARVO_VEN.ENTIDADE E, KARVO_VEN.TRANSPORTADORA TR".
bool isTableList(const QString &text);
// An expression or condition: no statement separator, no comment, quotes balanced.
bool isSqlFragment(const QString &text);

// Raise kv::Error naming what was refused.
void requireQualifiedName(const QString &text, const char *what);
void requireTableList(const QString &text, const char *what);
void requireSqlFragment(const QString &text, const char *what);

// A name in double quotes, inner double quotes doubled.
QString quoteName(const QString &name);

} // namespace kv
