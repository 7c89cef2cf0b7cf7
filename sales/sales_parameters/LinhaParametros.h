#pragma once
// The company's parameter row as the save rules and the server jobs read and
// write it: a column by its name, its value, number and state.
#include "platform/core/Variant.h"
#include "platform/db/Dataset.h"
#include "platform/db/Field.h"

#include <QString>

namespace sales::parametros {

class LinhaParametros {
public:
    explicit LinhaParametros(kv::Dataset &ds) : ds_(ds) {}

    kv::Field &campo(const char *coluna) const { return *ds_.fieldByName(QString::fromLatin1(coluna)); }
    kv::Variant valor(const char *coluna) const { return campo(coluna).value(); }
    bool nulo(const char *coluna) const { return campo(coluna).isNull(); }
    bool vazio(const char *coluna) const { return campo(coluna).asString().trimmed().isEmpty(); }
    double num(const char *coluna) const { return campo(coluna).asFloat(); }
    bool ligado(const char *coluna) const { return !nulo(coluna) && num(coluna) == 1; }
    void limpa(const char *coluna) const { campo(coluna).clear(); }
    void poe(const char *coluna, const kv::Variant &v) const { campo(coluna).setValue(v); }
    void zeraSeNulo(const char *coluna) const
    {
        if (vazio(coluna))
            poe(coluna, kv::Variant(0));
    }
    bool novo() const { return ds_.state() == kv::DatasetState::Insert; }
    // The column differs from its value when the edit began.
    bool mudou(const char *coluna) const { return campo(coluna).value() != campo(coluna).oldValue(); }
    double empresa() const { return num("CODIGO_EMPRESA"); }

private:
    kv::Dataset &ds_;
};

} // namespace sales::parametros
