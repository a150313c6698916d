/*
 * Implements the three ways a node runs its children. Sequence and the plain Selector share
 * RunInOrder and differ only in the answer that lets them go on; the reactive Selector and
 * Parallel have loops of their own. OnStart resets the position or the results that OnTick relies
 * on, and OnStop passes the stop down.
 */
#include "Packages/BehaviorTree/Composites.h"

#include "Packages/BehaviorTree/NodeFields.h"

namespace bt {

namespace {

/// Ticks children from `current` on while they answer `carryOn`; returns the first other answer,
/// or `carryOn` when all gave it.
TaskStatus RunInOrder(std::span<const std::unique_ptr<Task>> children, std::size_t& current, TaskStatus carryOn,
                      TaskContext& context) {
  // The caller keeps current between ticks: if child 0 succeeds and child 1 is Running in a
  // Sequence, current stays 1 and the next tick resumes there. Several children can finish in one
  // tick.
  while (current < children.size()) {
    const TaskStatus status = children[current]->Tick(context);
    if (status != carryOn) return status;
    ++current;
  }
  // With no children this is reached at once, so an empty Sequence succeeds and an empty Selector
  // fails.
  return carryOn;
}

void StopCurrent(std::span<const std::unique_ptr<Task>> children, std::size_t current, TaskContext& context) {
  // An index past the end means that every child has finished, so there is nothing to stop.
  if (current < children.size()) children[current]->Stop(context);
}

}  // namespace

std::unique_ptr<Task> Sequence::Read(NodeReader& reader) {
  return std::make_unique<Sequence>(reader.Children("children"));
}
void Sequence::OnStart(TaskContext&) {
  _current = 0;
}
TaskStatus Sequence::OnTick(TaskContext& context) {
  return RunInOrder(Children(), _current, TaskStatus::Success, context);
}
void Sequence::OnStop(TaskContext& context) {
  StopCurrent(Children(), _current, context);
}

std::unique_ptr<Task> Selector::Read(NodeReader& reader) {
  auto children = reader.Children("children");
  return std::make_unique<Selector>(std::move(children), reader.Value<bool>("reactive", false));
}

void Selector::Write(NodeWriter& writer) const {
  writer.Value("reactive", _reactive);
  Composite::Write(writer);
}

void Selector::OnStart(TaskContext&) {
  _current = 0;
}

TaskStatus Selector::OnTick(TaskContext& context) {
  if (_reactive) return TickReactive(context);
  return RunInOrder(Children(), _current, TaskStatus::Failure, context);
}

TaskStatus Selector::TickReactive(TaskContext& context) {
  const auto children = Children();
  // Last tick's position is kept, because the loop starts again from child 0 and must know whom to
  // stop.
  const std::size_t running = _current;
  for (std::size_t i = 0; i < children.size(); ++i) {
    const TaskStatus status = children[i]->Tick(context);
    if (status == TaskStatus::Failure) continue;
    // A child before the one that was running has taken over.
    if (running < children.size() && running > i) children[running]->Stop(context);
    // If child 2 was running and child 0 now answers Running, child 2 is stopped and the position
    // becomes 0. If child 2 answers again itself, no stop is sent.
    _current = i;
    return status;
  }
  _current = children.size();
  return TaskStatus::Failure;
}

void Selector::OnStop(TaskContext& context) {
  StopCurrent(Children(), _current, context);
}

std::unique_ptr<Task> Parallel::Read(NodeReader& reader) {
  const std::string policy = reader.Value<std::string>("policy", "All");
  if (policy != "All" && policy != "One") reader.Fail("field \"policy\" must be \"All\" or \"One\"");
  return std::make_unique<Parallel>(policy == "All" ? Policy::All : Policy::One, reader.Children("children"));
}

void Parallel::Write(NodeWriter& writer) const {
  writer.Value<std::string>("policy", _policy == Policy::All ? "All" : "One");
  Composite::Write(writer);
}

void Parallel::OnStart(TaskContext&) {
  // Running marks a child as unfinished, and OnTick needs one entry for each child.
  _results.assign(Children().size(), TaskStatus::Running);
}

TaskStatus Parallel::OnTick(TaskContext& context) {
  const auto children = Children();
  std::size_t succeeded = 0;
  std::size_t failed = 0;
  for (std::size_t i = 0; i < children.size(); ++i) {
    if (_results[i] == TaskStatus::Running) _results[i] = children[i]->Tick(context);
    if (_results[i] == TaskStatus::Success) ++succeeded;
    if (_results[i] == TaskStatus::Failure) ++failed;
  }
  // This answer ends the node early: one Failure under All, one Success under One. The test
  // follows the loop, so the later children still get their tick.
  const TaskStatus decided = _policy == Policy::All ? TaskStatus::Failure : TaskStatus::Success;
  if ((decided == TaskStatus::Failure ? failed : succeeded) > 0) {
    OnStop(context);
    return decided;
  }
  const std::size_t finished = _policy == Policy::All ? succeeded : failed;
  // With no children both sides are 0, so All succeeds and One fails.
  if (finished == children.size()) return _policy == Policy::All ? TaskStatus::Success : TaskStatus::Failure;
  return TaskStatus::Running;
}

void Parallel::OnStop(TaskContext& context) {
  for (const auto& child : Children()) child->Stop(context);
}

}  // namespace bt
