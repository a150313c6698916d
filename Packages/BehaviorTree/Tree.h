#pragma once
/// A behaviour tree: its root task and the variables it starts with. Trees come from JSON
/// assets (the form is in README.md) or are built in code; two trees are equal when they
/// describe the same nodes, fields and variables.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "Packages/BehaviorTree/Blackboard.h"
#include "Packages/BehaviorTree/Task.h"

namespace bt {

class TaskRegistry;

class Tree {
 public:
  Tree() = default;
  explicit Tree(std::unique_ptr<Task> root, Blackboard variables = {}, std::string name = {})
      : _root(std::move(root)), _variables(std::move(variables)), _name(std::move(name)) {}

  /// Ticks the root once (it starts again after it has answered Success or Failure).
  TaskStatus Tick(TaskContext& context);
  /// Ends whatever is running.
  void Stop(TaskContext& context);

  Task* Root() const { return _root.get(); }
  /// The variables the asset gives the tree's blackboard.
  const Blackboard& Variables() const { return _variables; }
  /// The asset the tree came from, or the name given in code.
  const std::string& Name() const { return _name; }

  /// {"variables": {...}, "root": {...}} as an asset would hold it.
  nlohmann::json Describe() const;
  bool operator==(const Tree& other) const { return Describe() == other.Describe(); }

 private:
  std::unique_ptr<Task> _root;
  Blackboard _variables;
  std::string _name;
};

/// Builds the tree of an asset's JSON text with the task types of `registry`; throws TreeError
/// naming `asset` and the node at fault.
Tree LoadTree(std::string_view json, const std::string& asset, const TaskRegistry& registry);
/// Loads the tree asset at `path` ("BehaviorTrees/Dragon") with the current runtime's registry.
Tree LoadTreeAsset(const std::string& path);

}  // namespace bt
