#pragma once
// NUMBER arithmetic in decimal: IEEE 754 decimal128 (34 significant digits) of Intel's decimal floating-point
// library. A stored NUMBER is a double that stands for its shortest decimal (0.1 is 0.1, not
// 0.1000000000000000055...); a result goes back as the double nearest to the exact decimal result, so that
// equal decimals are equal doubles and compare, group and index as such.
#include <QtGlobal>

#include <cstdint>

namespace standin::erpdb {

class Decimal {
public:
    Decimal(); // zero
    static Decimal fromInteger(qint64 v);
    // The shortest decimal that reads back as v (v finite).
    static Decimal fromDouble(double v);

    Decimal operator+(const Decimal &o) const;
    Decimal operator-(const Decimal &o) const;
    Decimal operator*(const Decimal &o) const;
    // Rounded to 34 significant digits; the caller refuses a zero divisor.
    Decimal operator/(const Decimal &o) const;
    bool isZero() const;
    bool isNegative() const;
    // Toward zero, toward minus infinity, toward plus infinity.
    Decimal truncated() const;
    Decimal floor() const;
    Decimal ceil() const;

    // The nearest double.
    double toDouble() const;
    // The value as a 64-bit integer when it is a whole number within its range.
    bool toInteger(qint64 &out) const;

private:
    explicit Decimal(const void *bits);
    friend struct DecimalBits;
    std::uint64_t w_[2];
};

} // namespace standin::erpdb
