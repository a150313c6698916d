#pragma once
/// The decorators: Inverter (swaps Success and Failure), Repeater (runs its child again, a number
/// of times or for ever) and Conditional (runs its child only while a condition holds, and cuts
/// it off the tick the condition stops holding). Wait is the timed leaf beside them.
#include "Packages/BehaviorTree/Shared.h"
#include "Packages/BehaviorTree/Task.h"

namespace bt {

class NodeReader;

/// Success becomes Failure and Failure Success; Running stays Running.
class Inverter : public Decorator {
 public:
  static constexpr std::string_view Type = "Inverter";
  using Decorator::Decorator;
  std::string_view TypeName() const override { return Type; }
  static std::unique_ptr<Task> Read(NodeReader& reader);

 protected:
  TaskStatus OnTick(TaskContext& context) override;
};

/// Runs its child `count` times (0: for ever), one run at most per tick, answering Running
/// between runs and Success after the last. With `endOnFailure` a failing run ends it with
/// Failure.
class Repeater : public Decorator {
 public:
  static constexpr std::string_view Type = "Repeater";
  explicit Repeater(std::unique_ptr<Task> child, int count = 0, bool endOnFailure = false)
      : Decorator(std::move(child)), _count(count), _endOnFailure(endOnFailure) {}
  std::string_view TypeName() const override { return Type; }
  static std::unique_ptr<Task> Read(NodeReader& reader);
  void Write(NodeWriter& writer) const override;

 protected:
  void OnStart(TaskContext& /*context*/) override { _done = 0; }
  TaskStatus OnTick(TaskContext& context) override;

 private:
  int _count;
  bool _endOnFailure;
  int _done = 0;
};

/// Ticks its condition on every tick (a condition answers at once); while it answers Success
/// the child is ticked and its answer passed on. Any other answer stops a running child and
/// fails.
class Conditional : public Decorator {
 public:
  static constexpr std::string_view Type = "Conditional";
  Conditional(std::unique_ptr<Task> condition, std::unique_ptr<Task> child)
      : Decorator(std::move(child)), _condition(std::move(condition)) {}
  std::string_view TypeName() const override { return Type; }
  Task& Condition() const { return *_condition; }
  static std::unique_ptr<Task> Read(NodeReader& reader);
  void Write(NodeWriter& writer) const override;

 protected:
  TaskStatus OnTick(TaskContext& context) override;
  void OnStop(TaskContext& context) override;

 private:
  std::unique_ptr<Task> _condition;
};

/// Running until `seconds` have passed since it started, then Success.
class Wait : public Task {
 public:
  static constexpr std::string_view Type = "Wait";
  explicit Wait(Shared<float> seconds) : _seconds(std::move(seconds)) {}
  std::string_view TypeName() const override { return Type; }
  static std::unique_ptr<Task> Read(NodeReader& reader);
  void Write(NodeWriter& writer) const override;

 protected:
  void OnStart(TaskContext& context) override;
  TaskStatus OnTick(TaskContext& context) override;

 private:
  Shared<float> _seconds;
  float _duration = 0.0f;
  double _elapsed = 0.0;
};

}  // namespace bt
