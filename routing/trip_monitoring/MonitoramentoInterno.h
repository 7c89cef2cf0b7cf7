#pragma once
// Small helpers shared by the monitoring form's source files.
#include "platform/core/Error.h"
#include "platform/db/Query.h"

#include <QApplication>
#include <QColor>
#include <QPalette>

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

// A failure that ends the step: its message is shown and logged.
class FalhaChamada : public kv::Error {
public:
    using kv::Error::Error;
};

} // namespace routing::monitoramento::interno
