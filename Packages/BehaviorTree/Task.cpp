/*
 * Drives the life of a task: Tick calls OnStart when needed, then OnTick, and OnEnd once the
 * answer is not Running, so a task that answers at once goes through all three in one tick. Write
 * passes children on to the NodeWriter.
 */
#include "Packages/BehaviorTree/Task.h"

#include "Packages/BehaviorTree/NodeFields.h"

namespace bt {

const char* ToString(TaskStatus status) {
  switch (status) {
    case TaskStatus::Success:
      return "Success";
    case TaskStatus::Failure:
      return "Failure";
    case TaskStatus::Running:
      return "Running";
  }
  return "Unknown";
}

TaskStatus Task::Tick(TaskContext& context) {
  if (!_running) {
    _running = true;
    OnStart(context);
  }
  const TaskStatus status = OnTick(context);
  if (status != TaskStatus::Running) {
    _running = false;
    OnEnd(context);
  }
  return status;
}

void Task::Stop(TaskContext& context) {
  if (!_running) return;
  // OnStop runs while the task still counts as running, and OnEnd after that.
  OnStop(context);
  _running = false;
  OnEnd(context);
}

void Task::Write(NodeWriter& /*writer*/) const {}

Composite& Composite::Add(std::unique_ptr<Task> child) {
  _children.push_back(std::move(child));
  return *this;
}

void Composite::Write(NodeWriter& writer) const {
  writer.Children("children", _children);
}

void Decorator::Write(NodeWriter& writer) const {
  writer.Child("child", *_child);
}

}  // namespace bt
