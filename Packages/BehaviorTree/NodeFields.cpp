/*
 * Turns the JSON nodes of a tree asset into tasks, and tasks back into JSON. ReadNode wraps a node
 * in a NodeReader and hands it to the reader its "type" names; Child and Children call ReadNode
 * for nested nodes, so a tree is read depth first with a path that grows on the way down. Field
 * notes the keys asked for, and CheckAllRead compares them with the node, so it must run after the
 * task's reader. Describe goes the other way through Task::Write and a NodeWriter.
 */
#include "Packages/BehaviorTree/NodeFields.h"

#include "Packages/BehaviorTree/TaskRegistry.h"

namespace bt {

namespace {

std::string Join(const std::vector<std::string>& names) {
  std::string joined;
  for (const auto& name : names) joined += (joined.empty() ? "" : ", ") + name;
  return joined;
}

}  // namespace

// The base class is initialised before the members, so the message is built before asset and node
// are moved from.
TreeError::TreeError(std::string asset, std::string node, const std::string& problem)
    : std::runtime_error("Behaviour tree \"" + asset + "\"" + (node.empty() ? "" : ", node " + node) + ": " + problem),
      _asset(std::move(asset)),
      _node(std::move(node)) {}

// Only the path is copied; the node, asset name and registry are held by reference and must
// outlive the reader.
NodeReader::NodeReader(const nlohmann::json& node, const std::string& asset, std::string path,
                       const TaskRegistry& registry)
    : _node(node), _asset(asset), _path(std::move(path)), _registry(registry) {}

void NodeReader::Fail(const std::string& problem) const {
  std::string where = _path;
  // find gives end() on a value that is not an object, so Fail also works for a malformed node and
  // then reports the bare path. A labelled node reads like /root/children/1 (Wait "Pause").
  if (const auto type = _node.find("type"); type != _node.end() && type->is_string()) {
    where += " (" + type->get<std::string>();
    if (const auto name = _node.find("name"); name != _node.end() && name->is_string()) {
      where += " \"" + name->get<std::string>() + "\"";
    }
    where += ")";
  }
  throw TreeError(_asset, where, problem);
}

const nlohmann::json* NodeReader::Field(std::string_view key) {
  // Noted even when the field is absent, so an optional field left out still appears among the
  // known ones in CheckAllRead's message.
  _read.emplace(key);
  const auto it = _node.find(std::string(key));
  return it == _node.end() ? nullptr : &*it;
}

SharedObject NodeReader::Object(std::string_view key) {
  const nlohmann::json* value = Field(key);
  const std::string name(key);
  if (!value) Fail("field \"" + name + "\" is missing");
  // contains("var") has to come before the lookup, because operator[] on a const object requires
  // the key to exist.
  if (!value->is_object() || value->size() != 1 || !value->contains("var") || !(*value)["var"].is_string() ||
      (*value)["var"].get<std::string>().empty()) {
    Fail("field \"" + name + "\" names an object and must be {\"var\": \"name\"}");
  }
  return SharedObject((*value)["var"].get<std::string>());
}

std::unique_ptr<Task> NodeReader::Child(std::string_view key) {
  const nlohmann::json* value = Field(key);
  if (!value) Fail("\"" + std::string(key) + "\" is missing (a node)");
  return ReadNode(*value, _asset, _path + "/" + std::string(key), _registry);
}

std::vector<std::unique_ptr<Task>> NodeReader::Children(std::string_view key) {
  const nlohmann::json* value = Field(key);
  const std::string name(key);
  if (!value) Fail("\"" + name + "\" is missing (a list of nodes)");
  if (!value->is_array()) Fail("\"" + name + "\" must be a list of nodes");
  std::vector<std::unique_ptr<Task>> children;
  for (std::size_t i = 0; i < value->size(); ++i) {
    // The index becomes part of the path: the second child of /root is /root/children/1.
    children.push_back(ReadNode((*value)[i], _asset, _path + "/" + name + "/" + std::to_string(i), _registry));
  }
  return children;
}

void NodeReader::CheckAllRead() const {
  for (const auto& [key, value] : _node.items()) {
    // "type" and "name" are read by ReadNode itself and so never enter _read.
    if (key == "type" || key == "name" || _read.contains(key)) continue;
    std::vector<std::string> known(_read.begin(), _read.end());
    Fail("unknown field \"" + key + "\"" + (known.empty() ? " (this task has none)" : " (known: " + Join(known) + ")"));
  }
}

std::unique_ptr<Task> ReadNode(const nlohmann::json& node, const std::string& asset, const std::string& path,
                               const TaskRegistry& registry) {
  NodeReader reader(node, asset, path, registry);
  if (!node.is_object()) reader.Fail("a node must be an object with a \"type\"");
  const auto type = node.find("type");
  if (type == node.end() || !type->is_string()) reader.Fail("the node has no \"type\"");
  const auto name = node.find("name");
  if (name != node.end() && !name->is_string()) reader.Fail("\"name\" must be a text");
  const TaskRegistry::Reader* read = registry.Find(type->get<std::string>());
  if (!read) {
    reader.Fail("unknown task type \"" + type->get<std::string>() + "\" (known: " + Join(registry.Types()) + ")");
  }
  // Nested nodes are read in here, so a fault in a child is reported before an unknown field of
  // its parent.
  std::unique_ptr<Task> task = (*read)(reader);
  reader.CheckAllRead();
  if (name != node.end()) task->SetLabel(name->get<std::string>());
  return task;
}

void NodeWriter::Object(std::string_view key, const SharedObject& value) {
  _node[std::string(key)] = {{"var", value.VariableName()}};
}

void NodeWriter::Child(std::string_view key, const Task& child) {
  _node[std::string(key)] = Describe(child);
}

void NodeWriter::Children(std::string_view key, std::span<const std::unique_ptr<Task>> children) {
  // Starts as an array so that a task without children writes [], which NodeReader::Children
  // accepts; a default json would stay null and be refused.
  nlohmann::json list = nlohmann::json::array();
  for (const auto& child : children) list.push_back(Describe(*child));
  _node[std::string(key)] = std::move(list);
}

nlohmann::json Describe(const Task& task) {
  nlohmann::json node = nlohmann::json::object();
  node["type"] = std::string(task.TypeName());
  if (!task.Label().empty()) node["name"] = task.Label();
  NodeWriter writer(node);
  task.Write(writer);
  return node;
}

nlohmann::json ToJson(const Value& value) {
  return std::visit(
      [](const auto& v) -> nlohmann::json {
        using T = std::decay_t<decltype(v)>;
        // The branches are chosen at compile time for each type Value can hold; those without a
        // case of their own convert to JSON directly.
        if constexpr (std::is_same_v<T, engine::Vector3>) {
          return nlohmann::json::array({v.x, v.y, v.z});
        } else if constexpr (std::is_same_v<T, ObjectRef>) {
          return nullptr;  // objects are set at run time, never written in an asset
        } else {
          return v;
        }
      },
      value);
}

}  // namespace bt
