#pragma once
// Small text routines used by the route-file writers, the route importers and
// the SEFAZ query to clean values. Pure functions: no state, no failure.
#include "platform/core/Variant.h"

#include <QString>

// The digits 0-9 of the text, in their order.
QString SomenteNumeros(const QString &texto);
// Accented letters replaced by plain ones; with removeSinais the signs of the
// route planners' forbidden list are deleted as well.
QString RemoveAcentos(const QString &texto, bool removeSinais);
// A text of `quantidade` blanks (empty for 0 or less).
QString Espacos(int quantidade);
// Every `procura` replaced by `troca`.
QString TrocaCaractere(const QString &texto, QChar procura, QChar troca);
// A CEP with "-" before its sixth character (at the end of a shorter text);
// empty stays empty.
QString CepComHifen(const QString &cep);
// The first value unless it is Null, else the second.
kv::Variant Nvl(const kv::Variant &valor, const kv::Variant &padrao);
