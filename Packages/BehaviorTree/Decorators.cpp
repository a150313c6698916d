/*
 * Changes a child's answer, repeats it or guards it with a condition; Wait has no child and counts
 * time instead. Read and Write use the same field names, so a written node can be read back.
 */
#include "Packages/BehaviorTree/Decorators.h"

#include "Packages/BehaviorTree/NodeFields.h"

namespace bt {

std::unique_ptr<Task> Inverter::Read(NodeReader& reader) {
  return std::make_unique<Inverter>(reader.Child("child"));
}

TaskStatus Inverter::OnTick(TaskContext& context) {
  switch (Child().Tick(context)) {
    case TaskStatus::Success:
      return TaskStatus::Failure;
    case TaskStatus::Failure:
      return TaskStatus::Success;
    case TaskStatus::Running:
      break;
  }
  return TaskStatus::Running;
}

std::unique_ptr<Task> Repeater::Read(NodeReader& reader) {
  const int count = reader.Value<int>("count", 0);
  if (count < 0) reader.Fail("field \"count\" must be 0 (for ever) or more");
  const bool endOnFailure = reader.Value<bool>("endOnFailure", false);
  return std::make_unique<Repeater>(reader.Child("child"), count, endOnFailure);
}

void Repeater::Write(NodeWriter& writer) const {
  writer.Value("count", _count);
  writer.Value("endOnFailure", _endOnFailure);
  Decorator::Write(writer);
}

TaskStatus Repeater::OnTick(TaskContext& context) {
  const TaskStatus status = Child().Tick(context);
  if (status == TaskStatus::Running) return TaskStatus::Running;
  if (status == TaskStatus::Failure && _endOnFailure) return TaskStatus::Failure;
  // A failure counts as a round too unless endOnFailure is set. With a count of 3, two finished
  // rounds answer Running and the third Success; with 0 it never succeeds.
  ++_done;
  if (_count > 0 && _done >= _count) return TaskStatus::Success;
  return TaskStatus::Running;
}

std::unique_ptr<Task> Conditional::Read(NodeReader& reader) {
  // A separate statement fixes the reading order, which C++ leaves open between function
  // arguments.
  auto condition = reader.Child("condition");
  return std::make_unique<Conditional>(std::move(condition), reader.Child("child"));
}

void Conditional::Write(NodeWriter& writer) const {
  writer.Child("condition", *_condition);
  Decorator::Write(writer);
}

TaskStatus Conditional::OnTick(TaskContext& context) {
  // The condition is asked on every tick, so a child under way is stopped once it no longer holds.
  // A Running condition counts as not met.
  if (_condition->Tick(context) != TaskStatus::Success) {
    _condition->Stop(context);
    Child().Stop(context);
    return TaskStatus::Failure;
  }
  return Child().Tick(context);
}

void Conditional::OnStop(TaskContext& context) {
  // The condition is this class's own field, so the base class cannot stop it.
  _condition->Stop(context);
  Decorator::OnStop(context);
}

std::unique_ptr<Task> Wait::Read(NodeReader& reader) {
  return std::make_unique<Wait>(reader.SharedValue<float>("seconds", 1.0f));
}

void Wait::Write(NodeWriter& writer) const {
  writer.SharedValue("seconds", _seconds);
}

void Wait::OnStart(TaskContext& context) {
  // Read once per start, so changing the variable does not alter a wait under way.
  _duration = _seconds.Get(context.blackboard);
  _elapsed = 0.0;
}

TaskStatus Wait::OnTick(TaskContext& context) {
  // A millionth of a second of slack: thirty ticks of 1/30 s make one second, float sums or not.
  if (_elapsed + 1e-6 >= _duration) return TaskStatus::Success;
  // Time is added after the test: a 1 s wait with ticks of 0.5 s answers Running twice and Success
  // on the third.
  _elapsed += context.deltaTime;
  return TaskStatus::Running;
}

}  // namespace bt
