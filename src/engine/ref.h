#pragma once

#include <memory>
#include <stdexcept>

namespace gates {

// Ends the step, handler or routine that meets it. The engine logs it and the game goes on.
class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The base of everything that a `Ref` can point to.
class Referable {
 public:
  Referable() = default;
  Referable(const Referable&) = delete;
  Referable& operator=(const Referable&) = delete;
  virtual ~Referable() = default;

 private:
  template <class>
  friend class Ref;
  std::shared_ptr<char> lifetime_ = std::make_shared<char>();
};

// A checked reference: it is empty once its target is gone, and using an empty one throws.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T& target) : target_(&target), lifetime_(target.lifetime_) {}

  explicit operator bool() const { return !lifetime_.expired(); }
  [[nodiscard]] T* get() const { return *this ? target_ : nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!*this) throw ScriptError("missing reference");
    return *target_;
  }

 private:
  T* target_ = nullptr;
  std::weak_ptr<char> lifetime_;
};

}  // namespace gates
