#pragma once
/// The composites: Sequence (children in order until one fails), Selector (children in order
/// until one succeeds) and Parallel (every child each tick). A running child is resumed on the
/// next tick; the children before it are not ticked again.
#include <cstdint>
#include <vector>

#include "Packages/BehaviorTree/Task.h"

namespace bt {

class NodeReader;

/// Succeeds when every child has succeeded, in order; fails at the first that fails.
class Sequence : public Composite {
 public:
  static constexpr std::string_view Type = "Sequence";
  using Composite::Composite;
  std::string_view TypeName() const override { return Type; }
  static std::unique_ptr<Task> Read(NodeReader& reader);

 protected:
  void OnStart(TaskContext& context) override;
  TaskStatus OnTick(TaskContext& context) override;
  void OnStop(TaskContext& context) override;

 private:
  std::size_t _current = 0;
};

/// Succeeds at the first child that succeeds, in order; fails when every child has failed.
/// A reactive selector starts again from its first child on every tick, so a child of higher
/// priority takes over the moment it stops failing: the running child after it is stopped.
class Selector : public Composite {
 public:
  static constexpr std::string_view Type = "Selector";
  explicit Selector(std::vector<std::unique_ptr<Task>> children = {}, bool reactive = false)
      : Composite(std::move(children)), _reactive(reactive) {}
  std::string_view TypeName() const override { return Type; }
  bool IsReactive() const { return _reactive; }
  static std::unique_ptr<Task> Read(NodeReader& reader);
  void Write(NodeWriter& writer) const override;

 protected:
  void OnStart(TaskContext& context) override;
  TaskStatus OnTick(TaskContext& context) override;
  void OnStop(TaskContext& context) override;

 private:
  TaskStatus TickReactive(TaskContext& context);

  bool _reactive;
  std::size_t _current = 0;
};

/// Ticks every unfinished child on each tick, in order. With policy All it succeeds once every
/// child has succeeded and fails as soon as one fails; with policy One it succeeds as soon as
/// one succeeds and fails once every child has failed. Children still running then are stopped.
class Parallel : public Composite {
 public:
  enum class Policy : std::int32_t { All = 0, One = 1 };
  static constexpr std::string_view Type = "Parallel";

  explicit Parallel(Policy policy = Policy::All, std::vector<std::unique_ptr<Task>> children = {})
      : Composite(std::move(children)), _policy(policy) {}
  std::string_view TypeName() const override { return Type; }
  Policy GetPolicy() const { return _policy; }
  static std::unique_ptr<Task> Read(NodeReader& reader);
  void Write(NodeWriter& writer) const override;

 protected:
  void OnStart(TaskContext& context) override;
  TaskStatus OnTick(TaskContext& context) override;
  void OnStop(TaskContext& context) override;

 private:
  Policy _policy;
  std::vector<TaskStatus> _results;
};

}  // namespace bt
