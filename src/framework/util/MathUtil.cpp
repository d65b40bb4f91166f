/*
 * Does stateless arithmetic on 32- and 64-bit integers, floats, doubles and vectors. The integer
 * Lerp and Repeat overloads convert to floating point, work there and truncate only the final
 * value, so their precision is that of the type they pass through. Where signed arithmetic could
 * overflow, which C++ leaves undefined, the wrapping helpers take over. The mirrored and plain
 * Repeat forms share one double implementation, and the percent functions build on each other in
 * the same way.
 */
#include "framework/util/MathUtil.h"

#include <cmath>
#include <limits>

#include "engine/compat/Integers.h"
#include "engine/math/Mathf.h"

namespace Kavendro::Util {

using engine::compat::trunc_to_i32;
using engine::compat::trunc_to_i64;

std::int32_t MathUtil::Clamp(std::int32_t value, std::int32_t min, std::int32_t max)
{
    if (value < min) {
        return min;
    }
    if (value > max) {
        return max;
    }
    return value;
}

std::int64_t MathUtil::Clamp(std::int64_t value, std::int64_t min, std::int64_t max)
{
    if (value < min) {
        return min;
    }
    if (value > max) {
        return max;
    }
    return value;
}

double MathUtil::Clamp(double value, double min, double max)
{
    if (value < min) {
        return min;
    }
    // Written as "not at most" so that a NaN value lands on max.
    if (!(value <= max)) {
        return max;
    }
    return value;
}

namespace {

// A NaN fails both tests and comes back unchanged, whereas MathUtil::Clamp turns it into the upper
// bound.
float clamp01f(float t)
{
    if (t < 0.0f) {
        return 0.0f;
    }
    if (t > 1.0f) {
        return 1.0f;
    }
    return t;
}

double clamp01d(double t)
{
    if (t < 0.0) {
        return 0.0;
    }
    if (t > 1.0) {
        return 1.0;
    }
    return t;
}

}  // namespace

std::int32_t MathUtil::Lerp(std::int32_t a, std::int32_t b, float t)
{
    const float ratio = clamp01f(t);
    // The difference wraps in 32 bits before it becomes a float, so the ends must lie within that
    // range of each other: from -2000000000 to 2000000000 the gap is -294967296, not 4000000000.
    const float gap = static_cast<float>(engine::compat::wrap_sub_i32(b, a));
    // Truncation applies to the sum, not to the step: from -3 to 0 at 0.5 the sum is -1.5 and the
    // result -1, while truncating the step of 1.5 first would give -2.
    return trunc_to_i32(ratio * gap + static_cast<float>(a));
}

std::int32_t MathUtil::Lerp(std::int32_t a, std::int32_t b, double t)
{
    const double ratio = clamp01d(t);
    const double gap = static_cast<double>(engine::compat::wrap_sub_i32(b, a));
    return trunc_to_i32(ratio * gap + static_cast<double>(a));
}

std::int64_t MathUtil::Lerp(std::int64_t a, std::int64_t b, float t)
{
    const float ratio = clamp01f(t);
    const float gap = static_cast<float>(engine::compat::wrap_sub_i64(b, a));
    // Even at t = 0 the start passes through float, so a = b = 16777217 comes back as 16777216.
    return trunc_to_i64(ratio * gap + static_cast<float>(a));
}

std::int64_t MathUtil::Lerp(std::int64_t a, std::int64_t b, double t)
{
    const double ratio = clamp01d(t);
    const double gap = static_cast<double>(engine::compat::wrap_sub_i64(b, a));
    return trunc_to_i64(ratio * gap + static_cast<double>(a));
}

// Clamp01 maps a NaN t to 1, which lands on b.
double MathUtil::Lerp(double a, double b, double t) { return (b - a) * Clamp01(t) + a; }

double MathUtil::Repeat(double t, double length)
{
    // floor rounds toward negative infinity, so negative input wraps upward: t = -1 with length 3
    // gives -1 + 3 = 2. A zero length yields NaN, which passes both checks below.
    const double wrapped = t - std::floor(t / length) * length;
    // The two bounds only absorb rounding in the division and product when length is positive.
    if (wrapped < 0.0) {
        return 0.0;
    }
    if (wrapped > length) {
        return length;
    }
    return wrapped;
}

double MathUtil::PingPong(double t, double length)
{
    // Folds a sawtooth of twice the length into a triangle: with length 3, t = 4 gives 3 - |4 - 3|
    // = 2, on the way back down.
    return length - std::fabs(Repeat(t, 2.0 * length) - length);
}

std::int32_t MathUtil::Repeat(std::int32_t point, std::int32_t length, bool isMirror)
{
    const double p = static_cast<double>(point);
    const double l = static_cast<double>(length);
    // Point 5 with length 3 gives 2 plainly and 1 mirrored.
    return trunc_to_i32(isMirror ? PingPong(p, l) : Repeat(p, l));
}

std::int64_t MathUtil::Repeat(std::int64_t point, std::int64_t length, bool isMirror)
{
    // Doubles hold integers exactly only up to 2^53, so larger points may be rounded before they
    // wrap.
    const double p = static_cast<double>(point);
    const double l = static_cast<double>(length);
    return trunc_to_i64(isMirror ? PingPong(p, l) : Repeat(p, l));
}

std::int32_t MathUtil::DivRem(std::int32_t a, std::int32_t b, std::int32_t& result)
{
    if (b == 0) {
        result = a;
        return 0;
    }
    // Both / and % are undefined for the minimum value and -1, so this divisor never reaches them;
    // other values are simply negated.
    if (b == -1) {
        result = 0;
        return engine::compat::wrap_sub_i32(0, a);
    }
    result = a % b;
    return a / b;
}

std::int64_t MathUtil::DivRem(std::int64_t a, std::int64_t b, std::int64_t& result)
{
    if (b == 0) {
        result = a;
        return 0;
    }
    if (b == -1) {
        result = 0;
        return engine::compat::wrap_sub_i64(0, a);
    }
    result = a % b;
    return a / b;
}

std::uint32_t MathUtil::DivRem(std::uint32_t a, std::uint32_t b, std::uint32_t& result)
{
    if (b == 0) {
        result = a;
        return 0;
    }
    result = a % b;
    return a / b;
}

std::uint64_t MathUtil::DivRem(std::uint64_t a, std::uint64_t b, std::uint64_t& result)
{
    if (b == 0) {
        result = a;
        return 0;
    }
    result = a % b;
    return a / b;
}

float MathUtil::DivRem(float a, float b, float& result)
{
    // Unlike the integer overloads this floors: -7 by 3 gives quotient -3 and remainder 2, not -2
    // and -1. A zero divisor is not caught and leaves NaN in result.
    const float quotient = std::floor(a / b);
    result = a - quotient * b;
    return quotient;
}

double MathUtil::DivRem(double a, double b, double& result)
{
    const double quotient = std::floor(a / b);
    result = a - quotient * b;
    return quotient;
}

float MathUtil::SqrDistance(engine::Vector3 a, engine::Vector3 b)
{
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    const float dz = b.z - a.z;
    // No square root is taken, so compare the result with a squared radius: offsets 3, 4, 0 give
    // 25.
    return (dx * dx + dy * dy) + dz * dz;
}

engine::Vector3 MathUtil::Calc_Bezier(engine::Vector3 start, engine::Vector3 middle, engine::Vector3 end,
                                      float factor)
{
    // The three weights sum to 1; at factor 0.5 they are 0.25, 0.5 and 0.25.
    const float rest = 1.0f - factor;
    return rest * rest * start + 2.0f * rest * factor * middle + factor * factor * end;
}

float MathUtil::Calc_Percent_Between_A_and_B(float a, float b, float factor)
{
    // Keeps the division below away from a zero or tiny denominator.
    if (engine::Mathf::approximately(a, b)) {
        return factor < a ? 0.0f : 1.0f;
    }
    // Reversed bounds work because both signs flip: a = 10, b = 0, factor = 2 gives -8 / -10 =
    // 0.8.
    return engine::Mathf::clamp01((factor - a) / (b - a));
}

float MathUtil::Lerp_Percent_Between_A_and_B(float a, float b, float factor, float aValue, float bValue)
{
    const float percent = engine::Mathf::clamp01(Calc_Percent_Between_A_and_B(a, b, factor));
    // Bounds 10 and 20 with factor 15 give 0.5, so values 100 to 200 yield 150.
    return aValue + (bValue - aValue) * percent;
}

std::int32_t MathUtil::PowInt(std::int32_t value, std::int32_t pow)
{
    // By squaring: the wrapped product is the same as pow plain multiplications.
    std::int32_t product = 1;
    std::int32_t base = value;
    // Each bit of pow selects one square of value: 3 to the 5th (binary 101) multiplies 3 by 81
    // for 243. A negative pow skips the loop.
    for (std::int32_t rest = pow; rest > 0; rest >>= 1) {
        if ((rest & 1) != 0) {
            product = engine::compat::wrap_mul_i32(product, base);
        }
        base = engine::compat::wrap_mul_i32(base, base);
    }
    return product;
}

}  // namespace Kavendro::Util
