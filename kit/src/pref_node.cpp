/*
 * Builds shared document nodes of each kind and holds a number either as a 64-bit integer or as a
 * double, with isInteger telling which field is current. The setters switch that flag and zero the
 * other field, and the getters convert from whichever field holds the value.
 */
#include "pref_node.h"

#include <cmath>
#include <limits>

namespace hdi::core::internal {

PrefNodePtr PrefNode::makeString(std::string text) {
    auto node = std::make_shared<PrefNode>(Kind::string);
    node->text = std::move(text);
    return node;
}

PrefNodePtr PrefNode::makeInteger(std::int64_t value) {
    auto node = std::make_shared<PrefNode>(Kind::number);
    node->setInteger(value);
    return node;
}

PrefNodePtr PrefNode::makeReal(double value) {
    auto node = std::make_shared<PrefNode>(Kind::number);
    node->setReal(value);
    return node;
}

PrefNodePtr PrefNode::makeBoolean(bool value) {
    auto node = std::make_shared<PrefNode>(Kind::boolean);
    node->flag = value;
    return node;
}

std::int64_t PrefNode::integerValue() const {
    if (isInteger) return integer;
    const double rounded = std::round(real);  // half away from zero
    // 2^63 is exact as a double; the largest integer is not.
    constexpr double limit = 9223372036854775808.0;
    // A NaN fails every comparison below, so it has to be caught before the range checks.
    if (std::isnan(rounded)) return 0;
    // Example: 1e19 rounds to itself, which is at least 2^63, so the result is the largest int64.
    if (rounded >= limit) return std::numeric_limits<std::int64_t>::max();
    // -2^63 is not below -limit, so it falls through and converts exactly to the smallest int64.
    if (rounded < -limit) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(rounded);
}

double PrefNode::realValue() const {
    return isInteger ? static_cast<double>(integer) : real;
}

void PrefNode::setInteger(std::int64_t value) {
    isInteger = true;
    integer = value;
    // The unused field is zeroed so that it never holds a stale value.
    real = 0;
}

void PrefNode::setReal(double value) {
    isInteger = false;
    integer = 0;
    if (std::isnan(value)) {
        real = 0;
    } else if (std::isinf(value)) {
        // Example: +inf becomes the largest finite double and -inf its negative.
        real = std::copysign(std::numeric_limits<double>::max(), value);
    } else {
        real = value;
    }
}

}  // namespace hdi::core::internal
