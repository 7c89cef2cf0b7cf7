#pragma once
// What a Qt SQL driver's result may offer besides QSqlResult: the rows of a
// select handed over as Variants while they are read, without a QVariant per
// value and without the result keeping them. A Query opening on such a result
// takes its rows this way; on any other driver it reads them through QSqlQuery.
#include "platform/core/Variant.h"

#include <cstddef>
#include <functional>

namespace kv {

class DirectRows {
public:
    // One row: `count` values, which the sink may move from (the result
    // reuses the same buffer for the next row).
    using Sink = std::function<void(Variant *row, size_t count)>;

    // While a sink is set, each run gives every row of its result to the sink,
    // in order, each value as Variant::fromQVariant would give it from the
    // driver's value; the result then keeps no rows of its own (its record()
    // stays that of the statement). An empty sink puts back the usual reading.
    virtual void setRowSink(Sink sink) = 0;

protected:
    ~DirectRows() = default;
};

} // namespace kv
