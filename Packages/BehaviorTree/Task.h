#pragma once
/// A node of a behaviour tree. A task starts on the first tick after it was not running, is
/// ticked until it answers Success or Failure, and ends then; a running task that is stopped
/// (its branch was cut off, its object went away) ends without finishing.
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "Packages/BehaviorTree/Blackboard.h"
#include "Packages/BehaviorTree/TaskStatus.h"

namespace engine {
class GameObject;
}

namespace bt {

class NodeWriter;

/// What every task sees while it is ticked.
struct TaskContext {
  Blackboard& blackboard;
  /// The object whose tree this is (nullptr in a tree ticked on its own).
  engine::GameObject* owner = nullptr;
  /// Seconds since the last tick.
  float deltaTime = 0.0f;
};

class Task {
 public:
  virtual ~Task() = default;

  /// The name the task's type is registered under ("Sequence", "Wait").
  virtual std::string_view TypeName() const = 0;
  /// Starts the task when it is not running, then ticks it; ends it when it answers Success or
  /// Failure.
  TaskStatus Tick(TaskContext& context);
  /// Ends a running task (and its running children) without waiting for an answer.
  void Stop(TaskContext& context);
  bool IsRunning() const { return _running; }

  /// The designer's label of this node ("Attack"), empty when none.
  const std::string& Label() const { return _label; }
  void SetLabel(std::string label) { _label = std::move(label); }

  /// Writes the node's fields (and children) as the tree asset holds them.
  virtual void Write(NodeWriter& writer) const;
  virtual std::span<const std::unique_ptr<Task>> Children() const { return {}; }

 protected:
  virtual void OnStart(TaskContext& /*context*/) {}
  virtual TaskStatus OnTick(TaskContext& context) = 0;
  /// After the last tick, or when stopped.
  virtual void OnEnd(TaskContext& /*context*/) {}
  /// Before OnEnd when the task is stopped: a composite stops its running children here.
  virtual void OnStop(TaskContext& /*context*/) {}

 private:
  std::string _label;
  bool _running = false;
};

/// A task with children, ticked in an order of its own.
class Composite : public Task {
 public:
  Composite() = default;
  explicit Composite(std::vector<std::unique_ptr<Task>> children) : _children(std::move(children)) {}
  Composite& Add(std::unique_ptr<Task> child);
  std::span<const std::unique_ptr<Task>> Children() const override { return _children; }
  void Write(NodeWriter& writer) const override;

 protected:
  std::vector<std::unique_ptr<Task>>& MutableChildren() { return _children; }

 private:
  std::vector<std::unique_ptr<Task>> _children;
};

/// A task with one child whose answer it changes or whose runs it repeats.
class Decorator : public Task {
 public:
  explicit Decorator(std::unique_ptr<Task> child) : _child(std::move(child)) {}
  Task& Child() const { return *_child; }
  std::span<const std::unique_ptr<Task>> Children() const override { return {&_child, 1}; }
  void Write(NodeWriter& writer) const override;

 protected:
  void OnStop(TaskContext& context) override { _child->Stop(context); }

 private:
  std::unique_ptr<Task> _child;
};

}  // namespace bt
