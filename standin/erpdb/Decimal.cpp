#include "standin/erpdb/Decimal.h"

// The BID headers read these settings, so they must stand before the includes. They make arguments
// go by value and have rounding mode and flags passed in the call, and must agree with how the
// library was built.
#define DECIMAL_CALL_BY_REFERENCE 0
#define DECIMAL_GLOBAL_ROUNDING 0
#define DECIMAL_GLOBAL_EXCEPTION_FLAGS 0
#include <bid_conf.h>
#include <bid_functions.h>

#include <charconv>
#include <cmath>
#include <cstring>

namespace standin::erpdb {

namespace {

constexpr unsigned kNearestEven = BID_ROUNDING_TO_NEAREST;

BID_UINT128 bid(const std::uint64_t (&w)[2])
{
    BID_UINT128 b;
    static_assert(sizeof b == sizeof w);
    std::memcpy(&b, w, sizeof b);
    return b;
}

} // namespace

// The raw-bits constructor is private; this friend opens it to the helper below.
struct DecimalBits {
    static Decimal of(const BID_UINT128 &b) { return Decimal(&b); }
};

namespace {
Decimal fromBid(const BID_UINT128 &b)
{
    return DecimalBits::of(b);
}
} // namespace

Decimal::Decimal(const void *bits)
{
    std::memcpy(w_, bits, sizeof w_);
}

Decimal::Decimal()
{
    const BID_UINT128 zero = bid128_from_int64(0);
    std::memcpy(w_, &zero, sizeof w_);
}

Decimal Decimal::fromInteger(qint64 v)
{
    return fromBid(bid128_from_int64(v));
}

// Zero, infinities and NaN all become 0. Otherwise the digits are gathered into one integer and
// the point is made up for in the exponent: 12.5 prints as 1.25e+01, so digits is 125, fraction 2
// and exponent 1, giving 125 times 10^(1-2).
Decimal Decimal::fromDouble(double v)
{
    if (v == 0 || !std::isfinite(v))
        return fromInteger(0);
    // The shortest digits that read back as v: "d.ddddde±x", at most 17 digits.
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
    qint64 digits = 0;
    int exponent = 0;
    int fraction = 0;
    bool negative = false;
    bool afterPoint = false;
    const char *p = buf;
    for (; p < r.ptr && *p != 'e'; ++p) {
        if (*p == '-')
            negative = true;
        else if (*p == '.')
            afterPoint = true;
        else {
            // Seventeen digits stay below 10^17, so qint64 cannot overflow.
            digits = digits * 10 + (*p - '0');
            if (afterPoint)
                ++fraction;
        }
    }
    // from_chars() accepts no leading plus, so it is skipped; a minus is left for it to read.
    if (p < r.ptr)
        std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), r.ptr, exponent);
    _IDEC_flags flags = 0;
    const BID_UINT128 m = bid128_from_int64(negative ? -digits : digits);
    return fromBid(bid128_scalbn(m, exponent - fraction, kNearestEven, &flags));
}

// Ties round to even at 34 digits, so 0.1 + 0.2 is exactly 0.3.
Decimal Decimal::operator+(const Decimal &o) const
{
    _IDEC_flags flags = 0;
    return fromBid(bid128_add(bid(w_), bid(o.w_), kNearestEven, &flags));
}

Decimal Decimal::operator-(const Decimal &o) const
{
    _IDEC_flags flags = 0;
    return fromBid(bid128_sub(bid(w_), bid(o.w_), kNearestEven, &flags));
}

Decimal Decimal::operator*(const Decimal &o) const
{
    _IDEC_flags flags = 0;
    return fromBid(bid128_mul(bid(w_), bid(o.w_), kNearestEven, &flags));
}

Decimal Decimal::operator/(const Decimal &o) const
{
    _IDEC_flags flags = 0;
    return fromBid(bid128_div(bid(w_), bid(o.w_), kNearestEven, &flags));
}

bool Decimal::isZero() const
{
    return bid128_isZero(bid(w_));
}

// A decimal128 zero can carry a sign, so the sign bit alone would report -0 as negative.
bool Decimal::isNegative() const
{
    return bid128_isSigned(bid(w_)) && !isZero();
}

Decimal Decimal::truncated() const
{
    _IDEC_flags flags = 0;
    return fromBid(bid128_round_integral_zero(bid(w_), &flags));
}

// For -2.5 this gives -3, while truncated() and ceil() give -2.
Decimal Decimal::floor() const
{
    _IDEC_flags flags = 0;
    return fromBid(bid128_round_integral_negative(bid(w_), &flags));
}

Decimal Decimal::ceil() const
{
    _IDEC_flags flags = 0;
    return fromBid(bid128_round_integral_positive(bid(w_), &flags));
}

double Decimal::toDouble() const
{
    _IDEC_flags flags = 0;
    return bid128_to_binary64(bid(w_), kNearestEven, &flags);
}

// out is written only on success. 2.5 fails because its whole part differs; 1e30 is whole but too
// large for the conversion.
bool Decimal::toInteger(qint64 &out) const
{
    _IDEC_flags flags = 0;
    const BID_UINT128 v = bid(w_);
    if (!bid128_isFinite(v))
        return false;
    const BID_UINT128 whole = bid128_round_integral_zero(v, &flags);
    if (!bid128_quiet_equal(whole, v, &flags))
        return false;
    // Flags accumulate over calls, so they are cleared to let the invalid flag speak for the
    // conversion alone.
    flags = 0;
    const BID_SINT64 n = bid128_to_int64_int(v, &flags);
    if (flags & BID_INVALID_EXCEPTION)
        return false;
    out = n;
    return true;
}

} // namespace standin::erpdb
