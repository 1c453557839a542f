/*
 * Each preference value owns a node that its constructor makes with a default of an empty string,
 * 0 or false, and its getters and setters read and write that node's fields directly.
 */
#include "hdi/core/pref_values.h"

#include "pref_node.h"

namespace hdi::core {

StringPref::StringPref() : node_(internal::PrefNode::makeString({})) {}

std::string StringPref::value() const {
    return node_->text;
}

void StringPref::setValue(const std::string& value) {
    node_->text = value;
}

NumberPref::NumberPref() : node_(internal::PrefNode::makeInteger(0)) {}

// A value stored as a double is rounded: after setDoubleValue(2.5) this gives 3.
std::int64_t NumberPref::intValue() const {
    return node_->integerValue();
}

void NumberPref::setIntValue(std::int64_t value) {
    node_->setInteger(value);
}

double NumberPref::doubleValue() const {
    return node_->realValue();
}

void NumberPref::setDoubleValue(double value) {
    // The node cleans the value first, so after setDoubleValue(NaN) doubleValue gives 0.
    node_->setReal(value);
}

BoolPref::BoolPref() : node_(internal::PrefNode::makeBoolean(false)) {}

bool BoolPref::value() const {
    return node_->flag;
}

void BoolPref::setValue(bool value) {
    node_->flag = value;
}

}  // namespace hdi::core
