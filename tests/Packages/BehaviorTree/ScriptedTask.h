#pragma once
// A task that answers from a script and writes what happens to it into a trace: "a+" when it
// starts, "a" per tick, "a!" when it is stopped, "a-" when it ends.
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "Packages/BehaviorTree/NodeFields.h"
#include "Packages/BehaviorTree/Task.h"
#include "Packages/BehaviorTree/TaskRegistry.h"

namespace bt::testing {

struct Script {
  std::vector<std::string> trace;
  /// Answers per task id, in order; a task whose answers ran out succeeds.
  std::map<std::string, std::deque<TaskStatus>> answers;

  std::vector<std::string> TakeTrace() { return std::exchange(trace, {}); }
};

class Step : public Task {
 public:
  static constexpr std::string_view Type = "Step";
  Step(std::string id, Script& script) : _id(std::move(id)), _script(script) {}
  std::string_view TypeName() const override { return Type; }
  void Write(NodeWriter& writer) const override { writer.Value("id", _id); }

 protected:
  void OnStart(TaskContext&) override { _script.trace.push_back(_id + "+"); }
  TaskStatus OnTick(TaskContext&) override {
    _script.trace.push_back(_id);
    auto& queue = _script.answers[_id];
    if (queue.empty()) return TaskStatus::Success;
    const TaskStatus answer = queue.front();
    queue.pop_front();
    return answer;
  }
  void OnStop(TaskContext&) override { _script.trace.push_back(_id + "!"); }
  void OnEnd(TaskContext&) override { _script.trace.push_back(_id + "-"); }

 private:
  std::string _id;
  Script& _script;
};

/// Success while the blackboard flag it names is true.
class Flag : public Task {
 public:
  static constexpr std::string_view Type = "Flag";
  explicit Flag(Shared<bool> value) : _value(std::move(value)) {}
  std::string_view TypeName() const override { return Type; }
  static std::unique_ptr<Task> Read(NodeReader& reader) {
    return std::make_unique<Flag>(reader.SharedValue<bool>("value", true));
  }
  void Write(NodeWriter& writer) const override { writer.SharedValue("value", _value); }

 protected:
  TaskStatus OnTick(TaskContext& context) override {
    return _value.Get(context.blackboard) ? TaskStatus::Success : TaskStatus::Failure;
  }

 private:
  Shared<bool> _value;
};

/// Reads an object field, to show how objects are named in an asset.
class Look : public Task {
 public:
  static constexpr std::string_view Type = "Look";
  explicit Look(SharedObject target) : _target(std::move(target)) {}
  std::string_view TypeName() const override { return Type; }
  static std::unique_ptr<Task> Read(NodeReader& reader) { return std::make_unique<Look>(reader.Object("target")); }
  void Write(NodeWriter& writer) const override { writer.Object("target", _target); }

 protected:
  TaskStatus OnTick(TaskContext& context) override {
    return _target.Get(context.blackboard) ? TaskStatus::Success : TaskStatus::Failure;
  }

 private:
  SharedObject _target;
};

inline void RegisterTestTasks(TaskRegistry& registry, Script& script) {
  registry.Register(std::string(Step::Type), [&script](NodeReader& reader) -> std::unique_ptr<Task> {
    return std::make_unique<Step>(reader.Required<std::string>("id"), script);
  });
  registry.Register<Flag>();
  registry.Register<Look>();
}

template <class... Tasks>
std::vector<std::unique_ptr<Task>> List(std::unique_ptr<Tasks>... tasks) {
  std::vector<std::unique_ptr<Task>> list;
  (list.push_back(std::move(tasks)), ...);
  return list;
}

}  // namespace bt::testing
