#pragma once
// Small helpers shared by the monitoring form's source files.
#include "platform/core/Error.h"
#include "platform/db/Query.h"
#include "routing/shell/Rotinas.h"

#include <QApplication>
#include <QColor>
#include <QDateTime>
#include <QPalette>

#include <cmath>
#include <initializer_list>
#include <utility>

namespace routing::monitoramento::interno {

inline QString texto(kv::Query *q, const char *campo)
{
    return q->fieldByName(QString::fromLatin1(campo))->asString();
}

inline bool nulo(kv::Query *q, const char *campo)
{
    return q->isEmpty() || q->fieldByName(QString::fromLatin1(campo))->isNull();
}

// Colour of the notices of the progress box.
inline QColor destaque()
{
    return QApplication::palette().color(QPalette::Highlight);
}

// A number as the progress lines and log keys show it: the shortest
// decimal form.
inline QString numeroTexto(double v)
{
    if (std::floor(v) == v && std::fabs(v) < 1e15)
        return QString::number(qint64(v));
    return QString::number(v, 'g', 15);
}

// A number of the workstation's format written with a decimal point.
inline QString comPonto(QString texto)
{
    return texto.replace(QLatin1Char(','), QLatin1Char('.'));
}

// A date and time as Ravex reads it: as it stands, with milliseconds and the
// letter Z; empty for none.
inline QString textoDataRavex(const QDateTime &d)
{
    return d.isValid() ? d.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.zzz'Z'")) : QString();
}

// A failure that ends the step: its message is shown and logged.
class FalhaChamada : public kv::Error {
public:
    using kv::Error::Error;
};

// An id answered by Ravex; a success without one is no success.
inline QString exigeId(const QString &id)
{
    if (id.trimmed().isEmpty() || id == QLatin1String("null"))
        throw FalhaChamada(QStringLiteral("Resposta sem id"));
    return id.trimmed();
}

inline void gravaIdRavex(const char *tabela, const QString &onde,
                         std::initializer_list<std::pair<const char *, double>> chaves, const QString &id)
{
    kv::Query up(routing::kDataBase);
    up.setSql(QStringList{
        QStringLiteral("UPDATE %1 SET ID_INTEGRACAO_RAVEX = :id_integracao_ravex").arg(QLatin1String(tabela)),
        QStringLiteral(" WHERE ") + onde});
    up.paramByName(QStringLiteral("id_integracao_ravex")).setAsString(exigeId(id));
    for (const auto &[nome, valor] : chaves)
        up.paramByName(QLatin1String(nome)).setAsFloat(valor);
    up.execSQL();
}

} // namespace routing::monitoramento::interno
