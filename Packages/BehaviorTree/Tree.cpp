/*
 * Loads a tree from JSON text, runs it through its root and describes it as JSON again. LoadTree
 * checks the top level itself, fills a Blackboard from "variables" and leaves the nodes to
 * ReadNode; faults in the asset come out as TreeError.
 */
#include "Packages/BehaviorTree/Tree.h"

#include "Engine/Resources/Resources.h"
#include "Packages/BehaviorTree/NodeFields.h"
#include "Packages/BehaviorTree/TaskRegistry.h"

namespace bt {

namespace {

Value VariableFrom(const nlohmann::json& value, const std::string& asset, const std::string& name) {
  if (value.is_boolean()) return value.get<bool>();
  // Must come before is_number, which is true for whole numbers too: 3 is stored as an int, 3.0 as
  // a float.
  if (value.is_number_integer()) return value.get<int>();
  if (value.is_number()) return value.get<float>();
  if (value.is_string()) return value.get<std::string>();
  if (value.is_array() && value.size() == 3 && value[0].is_number() && value[1].is_number() && value[2].is_number()) {
    return engine::Vector3(value[0].get<float>(), value[1].get<float>(), value[2].get<float>());
  }
  throw TreeError(asset, "/variables/" + name, "a variable is true/false, a number, a text or [x, y, z]");
}

}  // namespace

TaskStatus Tree::Tick(TaskContext& context) {
  return _root ? _root->Tick(context) : TaskStatus::Failure;
}

void Tree::Stop(TaskContext& context) {
  if (_root) _root->Stop(context);
}

nlohmann::json Tree::Describe() const {
  nlohmann::json variables = nlohmann::json::object();
  for (const auto& [name, value] : _variables.Values()) {
    // Object references have no form in an asset; written as null they would be refused by
    // VariableFrom.
    if (!std::holds_alternative<ObjectRef>(value)) variables[name] = ToJson(value);
  }
  nlohmann::json tree = {{"variables", std::move(variables)}};
  // A tree without a root gets null here, so operator== tells it apart from a tree that has one.
  tree["root"] = _root ? bt::Describe(*_root) : nlohmann::json();
  return tree;
}

Tree LoadTree(std::string_view json, const std::string& asset, const TaskRegistry& registry) {
  nlohmann::json document;
  try {
    document = nlohmann::json::parse(json);
  } catch (const nlohmann::json::parse_error& e) {
    throw TreeError(asset, "", std::string("not valid JSON: ") + e.what());
  }
  if (!document.is_object()) throw TreeError(asset, "", "a tree asset is an object with a \"root\" node");
  for (const auto& [key, value] : document.items()) {
    if (key != "root" && key != "variables") throw TreeError(asset, "", "unknown entry \"" + key + "\"");
  }
  Blackboard variables;
  // "variables" may be left out, which gives an empty blackboard; "root" may not.
  if (const auto found = document.find("variables"); found != document.end()) {
    if (!found->is_object()) throw TreeError(asset, "/variables", "\"variables\" must be an object");
    for (const auto& [name, value] : found->items()) variables.Set(name, VariableFrom(value, asset, name));
  }
  const auto root = document.find("root");
  if (root == document.end()) throw TreeError(asset, "", "the tree has no \"root\" node");
  return Tree(ReadNode(*root, asset, "/root", registry), std::move(variables), asset);
}

// A game's own task types must be in the current runtime's registry before this call, or their
// nodes fail as unknown.
Tree LoadTreeAsset(const std::string& path) {
  auto text = engine::Resources::Load<engine::TextAsset>(path);
  if (!text) throw TreeError(path, "", "no such asset");
  return LoadTree(text->text, path, TaskRegistry::Current());
}

}  // namespace bt
