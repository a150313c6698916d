#pragma once
/// Readable, namespace-qualified type names ("larkmoor::GameData") without RTTI demangling.
#include <string>
#include <string_view>

// At global scope on purpose: GCC shortens names relative to the function's own namespace.
template <class T>
constexpr std::string_view LarkmoorRawTypeName() {
  std::string_view name = __PRETTY_FUNCTION__;
  // GCC and Clang: "... [with T = ns::Type; ...]" or "... [T = ns::Type]".
  auto start = name.find("T = ") + 4;
  auto end = name.find_first_of(";]", start);
  return name.substr(start, end - start);
}

namespace engine {

template <class T>
constexpr std::string_view TypeName() {
  return LarkmoorRawTypeName<T>();
}

/// The name as a std::string, for messages.
template <class T>
std::string TypeNameString() {
  return std::string(TypeName<T>());
}

}  // namespace engine
