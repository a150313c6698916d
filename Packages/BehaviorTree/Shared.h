#pragma once
/// A task's field that holds either a value written in the tree asset or the name of a
/// blackboard variable to read it from when the task runs (written {"var": "name"}).
#include <optional>
#include <string>

#include "Packages/BehaviorTree/Blackboard.h"

namespace bt {

template <class T>
class Shared {
 public:
  Shared() = default;
  Shared(T value) : _value(std::move(value)) {}  // NOLINT(google-explicit-constructor): a literal field
  static Shared Variable(std::string name) {
    Shared shared;
    shared._variable = std::move(name);
    return shared;
  }

  bool IsVariable() const { return !_variable.empty(); }
  const std::string& VariableName() const { return _variable; }
  const T& Literal() const { return _value; }

  /// The value now: the literal, or the variable (nothing when it is missing or of another type).
  std::optional<T> Find(const Blackboard& blackboard) const {
    if (!IsVariable()) return _value;
    return blackboard.Get<T>(_variable);
  }
  /// The value now, or `fallback` when the variable is missing.
  T Get(const Blackboard& blackboard, T fallback = T{}) const { return Find(blackboard).value_or(std::move(fallback)); }

  bool operator==(const Shared&) const = default;

 private:
  T _value{};
  std::string _variable;
};

/// An object field: always the name of a blackboard variable.
class SharedObject {
 public:
  SharedObject() = default;
  explicit SharedObject(std::string variable) : _variable(std::move(variable)) {}
  const std::string& VariableName() const { return _variable; }
  /// The object the variable names now (nullptr when missing or destroyed).
  engine::GameObject* Get(const Blackboard& blackboard) const { return blackboard.GetObject(_variable); }
  bool operator==(const SharedObject&) const = default;

 private:
  std::string _variable;
};

}  // namespace bt
