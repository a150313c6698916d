#pragma once
/// The shared variables of one tree: named values that its tasks read and write (the body the
/// tree runs on, the player, a range). The owner of a tree sets the objects; numbers, flags and
/// texts may also come with the tree asset.
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"

namespace bt {

using ObjectRef = engine::Ref<engine::GameObject>;
/// One variable's value; an object reads as null once it is destroyed.
using Value = std::variant<bool, int, float, std::string, engine::Vector3, ObjectRef>;

/// A tree's variables by name.
class Blackboard {
 public:
  void Set(std::string name, Value value) { _values.insert_or_assign(std::move(name), std::move(value)); }
  bool Has(std::string_view name) const { return _values.find(name) != _values.end(); }
  const Value* Find(std::string_view name) const;
  /// The variable as a T, or nullptr when it is missing or of another type. An int is read as
  /// a float where a float is asked for.
  template <class T>
  std::optional<T> Get(std::string_view name) const;
  /// The object a variable names (nullptr when missing, destroyed or not an object).
  engine::GameObject* GetObject(std::string_view name) const;
  const std::map<std::string, Value, std::less<>>& Values() const { return _values; }

 private:
  std::map<std::string, Value, std::less<>> _values;
};

template <class T>
std::optional<T> Blackboard::Get(std::string_view name) const {
  const Value* value = Find(name);
  if (!value) return std::nullopt;
  if (const T* typed = std::get_if<T>(value)) return *typed;
  if constexpr (std::is_same_v<T, float>) {
    if (const int* whole = std::get_if<int>(value)) return static_cast<float>(*whole);
  }
  return std::nullopt;
}

}  // namespace bt
