#pragma once
/// How a task type reads its node from a tree asset and writes it back: typed fields (a value,
/// or {"var": "name"} for a blackboard variable), a child node and a list of children. Reading
/// checks everything and reports a problem as a TreeError naming the asset and the node.
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Packages/BehaviorTree/Shared.h"
#include "Packages/BehaviorTree/Task.h"
#include "Packages/BehaviorTree/TreeError.h"

namespace bt {

class TaskRegistry;

/// One node of an asset being read.
class NodeReader {
 public:
  NodeReader(const nlohmann::json& node, const std::string& asset, std::string path, const TaskRegistry& registry);

  /// A field written as a plain value; `fallback` when absent.
  template <class T>
  T Value(std::string_view key, T fallback);
  /// A field that must be there.
  template <class T>
  T Required(std::string_view key);
  /// A value or a variable; `fallback` when absent.
  template <class T>
  Shared<T> SharedValue(std::string_view key, T fallback);
  /// An object field (a variable), which must be there.
  SharedObject Object(std::string_view key);
  /// A child node, which must be there.
  std::unique_ptr<Task> Child(std::string_view key);
  /// A list of child nodes (may be empty), which must be there.
  std::vector<std::unique_ptr<Task>> Children(std::string_view key);

  const std::string& Path() const { return _path; }
  [[noreturn]] void Fail(const std::string& problem) const;
  /// Fails on a field the task did not read (a misspelt name would otherwise be ignored).
  void CheckAllRead() const;

 private:
  const nlohmann::json* Field(std::string_view key);
  template <class T>
  T Convert(std::string_view key, const nlohmann::json& value) const;

  const nlohmann::json& _node;
  const std::string& _asset;
  std::string _path;
  const TaskRegistry& _registry;
  std::set<std::string, std::less<>> _read;
};

/// Reads the node at `path` of `asset` with the reader its "type" names.
std::unique_ptr<Task> ReadNode(const nlohmann::json& node, const std::string& asset, const std::string& path,
                               const TaskRegistry& registry);

/// One node being written.
class NodeWriter {
 public:
  explicit NodeWriter(nlohmann::json& node) : _node(node) {}
  template <class T>
  void Value(std::string_view key, const T& value);
  template <class T>
  void SharedValue(std::string_view key, const Shared<T>& value);
  void Object(std::string_view key, const SharedObject& value);
  void Child(std::string_view key, const Task& child);
  void Children(std::string_view key, std::span<const std::unique_ptr<Task>> children);

 private:
  nlohmann::json& _node;
};

/// The node as a tree asset holds it: {"type", "name" when labelled, fields, children}.
nlohmann::json Describe(const Task& task);

// ---------------------------------------------------------------------------------------------

/// Plain values as JSON (a vector is [x, y, z]).
nlohmann::json ToJson(const Value& value);

template <class T>
T NodeReader::Convert(std::string_view key, const nlohmann::json& value) const {
  const std::string name(key);
  if constexpr (std::is_same_v<T, bool>) {
    if (!value.is_boolean()) Fail("field \"" + name + "\" must be true or false");
    return value.get<bool>();
  } else if constexpr (std::is_same_v<T, int>) {
    if (!value.is_number_integer()) Fail("field \"" + name + "\" must be a whole number");
    return value.get<int>();
  } else if constexpr (std::is_same_v<T, float>) {
    if (!value.is_number()) Fail("field \"" + name + "\" must be a number");
    return value.get<float>();
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!value.is_string()) Fail("field \"" + name + "\" must be a text");
    return value.get<std::string>();
  } else if constexpr (std::is_same_v<T, engine::Vector3>) {
    if (!value.is_array() || value.size() != 3 || !value[0].is_number() || !value[1].is_number() ||
        !value[2].is_number()) {
      Fail("field \"" + name + "\" must be [x, y, z]");
    }
    return engine::Vector3(value[0].get<float>(), value[1].get<float>(), value[2].get<float>());
  } else {
    static_assert(sizeof(T) == 0, "fields are bool, int, float, text or vector");
  }
}

template <class T>
T NodeReader::Value(std::string_view key, T fallback) {
  const nlohmann::json* value = Field(key);
  return value ? Convert<T>(key, *value) : fallback;
}

template <class T>
T NodeReader::Required(std::string_view key) {
  const nlohmann::json* value = Field(key);
  if (!value) Fail("field \"" + std::string(key) + "\" is missing");
  return Convert<T>(key, *value);
}

template <class T>
Shared<T> NodeReader::SharedValue(std::string_view key, T fallback) {
  const nlohmann::json* value = Field(key);
  if (!value) return Shared<T>(std::move(fallback));
  if (value->is_object()) {
    if (value->size() != 1 || !value->contains("var") || !(*value)["var"].is_string() ||
        (*value)["var"].get<std::string>().empty()) {
      Fail("field \"" + std::string(key) + "\" must be a value or {\"var\": \"name\"}");
    }
    return Shared<T>::Variable((*value)["var"].get<std::string>());
  }
  return Shared<T>(Convert<T>(key, *value));
}

template <class T>
void NodeWriter::Value(std::string_view key, const T& value) {
  _node[std::string(key)] = ToJson(bt::Value(value));
}

template <class T>
void NodeWriter::SharedValue(std::string_view key, const Shared<T>& value) {
  if (value.IsVariable()) {
    _node[std::string(key)] = {{"var", value.VariableName()}};
  } else {
    Value(key, value.Literal());
  }
}

}  // namespace bt
