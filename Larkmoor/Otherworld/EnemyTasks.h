#pragma once
/// The tasks an enemy's behaviour tree is made of: conditions on the enemy's status (Alive,
/// Dead, WithinHP), SetCharacterState, DragonAttackTask (one damage request for the player per
/// tick) and ChangeEnemyState (the enemy's Idle or Attack, which its model shows). Each names
/// its body through a blackboard variable; a body without an Enemy is a mistake in the tree,
/// logged once, and the task fails.
#include "Larkmoor/Common/CharacterStatus.h"
#include "Larkmoor/Otherworld/Enemy.h"
#include "Packages/BehaviorTree/Shared.h"
#include "Packages/BehaviorTree/Task.h"

namespace bt {
class NodeReader;
class TaskRegistry;
}  // namespace bt

namespace larkmoor {

/// A task that reads the Enemy on `targetObject`.
class EnemyTask : public bt::Task {
 public:
  explicit EnemyTask(bt::SharedObject targetObject) : targetObject(std::move(targetObject)) {}
  void Write(bt::NodeWriter& writer) const override;

  bt::SharedObject targetObject;  // NOLINT(readability-identifier-naming): the tree asset's field

 protected:
  /// The enemy now, or nullptr (logged once).
  Enemy* FindEnemy(const bt::TaskContext& context);

 private:
  bool _reported = false;
};

/// Failure once the target's status is Dead, Success before.
class Alive : public EnemyTask {
 public:
  static constexpr std::string_view Type = "Alive";
  using EnemyTask::EnemyTask;
  std::string_view TypeName() const override { return Type; }
  static std::unique_ptr<bt::Task> Read(bt::NodeReader& reader);

 protected:
  bt::TaskStatus OnTick(bt::TaskContext& context) override;
};

/// Success once the target's status is Dead, Failure before.
class Dead : public EnemyTask {
 public:
  static constexpr std::string_view Type = "Dead";
  using EnemyTask::EnemyTask;
  std::string_view TypeName() const override { return Type; }
  static std::unique_ptr<bt::Task> Read(bt::NodeReader& reader);

 protected:
  bt::TaskStatus OnTick(bt::TaskContext& context) override;
};

/// Success while the target has at least 1 hp. `hp` is kept with the tree but the bound is 1.
class WithinHP : public EnemyTask {
 public:
  static constexpr std::string_view Type = "WithinHP";
  WithinHP(bt::SharedObject targetObject, int hp) : EnemyTask(std::move(targetObject)), hp(hp) {}
  std::string_view TypeName() const override { return Type; }
  static std::unique_ptr<bt::Task> Read(bt::NodeReader& reader);
  void Write(bt::NodeWriter& writer) const override;

  int hp;  // NOLINT(readability-identifier-naming)

 protected:
  bt::TaskStatus OnTick(bt::TaskContext& context) override;
};

/// Sets the target's status State when it starts; answers Success.
class SetCharacterState : public EnemyTask {
 public:
  static constexpr std::string_view Type = "SetCharacterState";
  SetCharacterState(bt::SharedObject targetObject, CharacterStatus::CharacterState state)
      : EnemyTask(std::move(targetObject)), _characterState(state) {}
  std::string_view TypeName() const override { return Type; }
  static std::unique_ptr<bt::Task> Read(bt::NodeReader& reader);
  void Write(bt::NodeWriter& writer) const override;

 protected:
  void OnStart(bt::TaskContext& context) override;
  bt::TaskStatus OnTick(bt::TaskContext& context) override;

 private:
  CharacterStatus::CharacterState _characterState;
};

/// Changes the target's Enemy state (Idle or Attack) when it starts; answers Success.
class ChangeEnemyState : public EnemyTask {
 public:
  static constexpr std::string_view Type = "ChangeEnemyState";
  ChangeEnemyState(bt::SharedObject targetObject, Enemy::EnemyState state)
      : EnemyTask(std::move(targetObject)), _state(state) {}
  std::string_view TypeName() const override { return Type; }
  static std::unique_ptr<bt::Task> Read(bt::NodeReader& reader);
  void Write(bt::NodeWriter& writer) const override;

 protected:
  void OnStart(bt::TaskContext& context) override;
  bt::TaskStatus OnTick(bt::TaskContext& context) override;

 private:
  Enemy::EnemyState _state;
};

/// Logs "DamageToPlayer 1" when it starts; each tick queues one damage request for the player
/// in the scene's damage queues and answers Success.
class DragonAttackTask : public bt::Task {
 public:
  static constexpr std::string_view Type = "DragonAttackTask";
  explicit DragonAttackTask(bt::SharedObject singletonContainer) : _singletonContainer(std::move(singletonContainer)) {}
  std::string_view TypeName() const override { return Type; }
  static std::unique_ptr<bt::Task> Read(bt::NodeReader& reader);
  void Write(bt::NodeWriter& writer) const override;

 protected:
  void OnStart(bt::TaskContext& context) override;
  bt::TaskStatus OnTick(bt::TaskContext& context) override;

 private:
  bt::SharedObject _singletonContainer;
  bool _reported = false;
};

/// Registers the tasks above (and the dragon's moves) with a runtime's task registry.
void RegisterEnemyTasks(bt::TaskRegistry& registry);

}  // namespace larkmoor
