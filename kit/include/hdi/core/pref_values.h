// Value nodes of a preferences document: each is bound to one member of "Prefs" by
// Preferences::stringPref, integerPref, numberPref or boolPref, and reads and changes it in memory.
// Changes reach the file with the document's next save. A node keeps its value when the document
// is loaded again, but no longer belongs to the document that is saved: bind it again.
//
// A node that was never bound, or that stands for a member of another kind, holds a value of its
// own (the default it was bound with), which nothing saves.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace hdi::core {

namespace internal {
struct PrefNode;
}

class StringPref {
  public:
    StringPref();
    std::string value() const;
    void setValue(const std::string& value);

  private:
    friend class Preferences;
    std::shared_ptr<internal::PrefNode> node_;
};

class NumberPref {
  public:
    NumberPref();
    // A double is rounded half away from zero (2.5 gives 3, -2.5 gives -3).
    std::int64_t intValue() const;
    // Makes the number an integer.
    void setIntValue(std::int64_t value);
    // An integer is converted.
    double doubleValue() const;
    // Makes the number a double; a NaN is stored as 0 and an infinity as the largest finite
    // double of its sign.
    void setDoubleValue(double value);

  private:
    friend class Preferences;
    std::shared_ptr<internal::PrefNode> node_;
};

class BoolPref {
  public:
    BoolPref();
    bool value() const;
    void setValue(bool value);

  private:
    friend class Preferences;
    std::shared_ptr<internal::PrefNode> node_;
};

}  // namespace hdi::core
