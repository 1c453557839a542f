// Callbacks: an object pointer and one of its member functions without arguments or result.
//
// Every kit setter that takes a callback keeps its own heap copy made by clone(), so the caller's
// callback object may be a temporary that ends right after the setter returns.
#pragma once

#include <memory>

namespace hdi::core {

class Callback {
  public:
    virtual ~Callback() = default;
    virtual void execute() const = 0;
    virtual std::unique_ptr<Callback> clone() const = 0;
};

template <typename T>
class __Callback final : public Callback {
  public:
    using Action = void (T::*)();

    __Callback(T* object, Action action) : object_(object), action_(action) {}

    void execute() const override { (object_->*action_)(); }
    std::unique_ptr<Callback> clone() const override {
        return std::make_unique<__Callback<T>>(object_, action_);
    }

  private:
    T* object_;
    Action action_;
};

}  // namespace hdi::core
