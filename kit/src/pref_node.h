// The preferences document in memory: a tree of nodes shared between the document and the value
// nodes bound to its members, so a bound value outlives the document it was taken from.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "pref_members.h"

namespace hdi::core::internal {

struct PrefNode;
using PrefNodePtr = std::shared_ptr<PrefNode>;

struct PrefNode {
    enum class Kind { object, array, string, number, boolean, null };

    explicit PrefNode(Kind nodeKind) : kind(nodeKind) {}

    static PrefNodePtr makeObject() { return std::make_shared<PrefNode>(Kind::object); }
    static PrefNodePtr makeArray() { return std::make_shared<PrefNode>(Kind::array); }
    static PrefNodePtr makeNull() { return std::make_shared<PrefNode>(Kind::null); }
    static PrefNodePtr makeString(std::string text);
    static PrefNodePtr makeInteger(std::int64_t value);
    static PrefNodePtr makeReal(double value);
    static PrefNodePtr makeBoolean(bool value);

    // A number as an integer (a double rounded half away from zero, held to the 64-bit range)
    // or as a double (an integer converted).
    std::int64_t integerValue() const;
    double realValue() const;
    void setInteger(std::int64_t value);
    // A NaN is stored as 0, an infinity as the largest finite double of its sign: the file could
    // not carry them.
    void setReal(double value);

    Kind kind;
    PrefMembers members;
    std::vector<PrefNodePtr> elements;
    std::string text;
    bool isInteger = true;
    std::int64_t integer = 0;
    double real = 0;
    bool flag = false;
};

}  // namespace hdi::core::internal
