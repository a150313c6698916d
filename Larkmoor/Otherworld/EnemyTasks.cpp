/*
 * Carries out the leaf tasks of an enemy's behaviour tree and converts them to and from their
 * saved fields. Read builds a task from a node, Write puts the same field names back, and OnStart
 * and OnTick do the work. The enemy tasks reach their target through FindEnemy: the conditions
 * read its status in OnTick, while the two setters act in OnStart and merely answer in OnTick.
 * DragonAttackTask instead reaches the scene's shared DamageSystem through a SingletonContainer.
 */
#include "Larkmoor/Otherworld/EnemyTasks.h"

#include "Engine/Core/Debug.h"
#include "Engine/Core/GameObject.h"
#include "Larkmoor/Common/DamageSystem.h"
#include "Larkmoor/Otherworld/DragonMoves.h"
#include "Larkmoor/Otherworld/SingletonContainer.h"
#include "Packages/BehaviorTree/NodeFields.h"
#include "Packages/BehaviorTree/TaskRegistry.h"

namespace larkmoor {

using bt::TaskStatus;

namespace {

// Gives the same two words that SetCharacterState::Read accepts; change one without the other and
// a written tree can no longer be read back.
const char* StateName(CharacterStatus::CharacterState state) {
  return state == CharacterStatus::CharacterState::Dead ? "Dead" : "Normal";
}

}  // namespace

void EnemyTask::Write(bt::NodeWriter& writer) const {
  writer.Object("targetObject", targetObject);
}

// Looks the object up anew on each call, so a target that changes on the blackboard is followed
// from the next call on. A missing object and an object without an Enemy both give nullptr, so
// callers need a single check.
Enemy* EnemyTask::FindEnemy(const bt::TaskContext& context) {
  engine::GameObject* target = targetObject.Get(context.blackboard);
  Enemy* enemy = target ? target->GetComponent<Enemy>() : nullptr;
  if (!enemy && !_reported) {
    engine::Debug::LogError(std::string(TypeName()) + ": \"" + targetObject.VariableName() +
                            "\" names no body with an Enemy");
    // The flag is never cleared, so a condition that fails tick after tick writes one error per
    // task instead of flooding the log.
    _reported = true;
  }
  return enemy;
}

std::unique_ptr<bt::Task> Alive::Read(bt::NodeReader& reader) {
  return std::make_unique<Alive>(reader.Object("targetObject"));
}

TaskStatus Alive::OnTick(bt::TaskContext& context) {
  Enemy* enemy = FindEnemy(context);
  if (!enemy) return TaskStatus::Failure;
  // This is the state kept in CharacterStatus, the one SetCharacterState sets, not the
  // Enemy::GetState value that ChangeEnemyState changes.
  return enemy->GetCharacterStatus().State() == CharacterStatus::CharacterState::Dead ? TaskStatus::Failure
                                                                                      : TaskStatus::Success;
}

std::unique_ptr<bt::Task> Dead::Read(bt::NodeReader& reader) {
  return std::make_unique<Dead>(reader.Object("targetObject"));
}

TaskStatus Dead::OnTick(bt::TaskContext& context) {
  Enemy* enemy = FindEnemy(context);
  // Without an enemy both Alive and Dead answer Failure, so a tree cannot treat one as the plain
  // opposite of the other.
  if (!enemy) return TaskStatus::Failure;
  return enemy->GetCharacterStatus().State() == CharacterStatus::CharacterState::Dead ? TaskStatus::Success
                                                                                      : TaskStatus::Failure;
}

std::unique_ptr<bt::Task> WithinHP::Read(bt::NodeReader& reader) {
  // The target is read in its own statement because C++ leaves the order of function arguments
  // unspecified; this way targetObject is read before hp.
  auto target = reader.Object("targetObject");
  return std::make_unique<WithinHP>(std::move(target), reader.Value<int>("hp", 1));
}

void WithinHP::Write(bt::NodeWriter& writer) const {
  EnemyTask::Write(writer);
  writer.Value("hp", hp);
}

TaskStatus WithinHP::OnTick(bt::TaskContext& context) {
  Enemy* enemy = FindEnemy(context);
  if (!enemy) return TaskStatus::Failure;
  return enemy->GetCharacterStatus().Hp() >= 1 ? TaskStatus::Success : TaskStatus::Failure;
}

std::unique_ptr<bt::Task> SetCharacterState::Read(bt::NodeReader& reader) {
  auto target = reader.Object("targetObject");
  const std::string state = reader.Required<std::string>("_characterState");
  // The choice below turns every word but "Dead" into Normal, so without this check a misspelt
  // "dead" would quietly become Normal.
  if (state != "Normal" && state != "Dead") reader.Fail("field \"_characterState\" must be \"Normal\" or \"Dead\"");
  return std::make_unique<SetCharacterState>(std::move(target), state == "Dead"
                                                                    ? CharacterStatus::CharacterState::Dead
                                                                    : CharacterStatus::CharacterState::Normal);
}

void SetCharacterState::Write(bt::NodeWriter& writer) const {
  EnemyTask::Write(writer);
  writer.Value<std::string>("_characterState", StateName(_characterState));
}

void SetCharacterState::OnStart(bt::TaskContext& context) {
  // Set on start rather than on a tick, so one run of the task sets the state once.
  if (Enemy* enemy = FindEnemy(context)) enemy->GetCharacterStatus().SetState(_characterState);
}

TaskStatus SetCharacterState::OnTick(bt::TaskContext&) {
  return TaskStatus::Success;
}

std::unique_ptr<bt::Task> ChangeEnemyState::Read(bt::NodeReader& reader) {
  auto target = reader.Object("targetObject");
  const std::string state = reader.Required<std::string>("state");
  // Damage and Dead are refused because ChangeState does more than store them: Damage takes a
  // point of hp and Dead removes the body. The check also guards the choice below, which takes
  // every word but "Idle" as Attack.
  if (state != "Idle" && state != "Attack") {
    reader.Fail("field \"state\" must be \"Idle\" or \"Attack\" (hits bring the others)");
  }
  return std::make_unique<ChangeEnemyState>(std::move(target),
                                            state == "Idle" ? Enemy::EnemyState::Idle : Enemy::EnemyState::Attack);
}

void ChangeEnemyState::Write(bt::NodeWriter& writer) const {
  EnemyTask::Write(writer);
  // ToString yields "Idle" or "Attack" for the states Read lets through, so the field survives
  // being written and read again.
  writer.Value<std::string>("state", ToString(_state));
}

void ChangeEnemyState::OnStart(bt::TaskContext& context) {
  if (Enemy* enemy = FindEnemy(context)) enemy->ChangeState(_state);
}

TaskStatus ChangeEnemyState::OnTick(bt::TaskContext&) {
  return TaskStatus::Success;
}

std::unique_ptr<bt::Task> DragonAttackTask::Read(bt::NodeReader& reader) {
  return std::make_unique<DragonAttackTask>(reader.Object("_singletonContainer"));
}

void DragonAttackTask::Write(bt::NodeWriter& writer) const {
  writer.Object("_singletonContainer", _singletonContainer);
}

void DragonAttackTask::OnStart(bt::TaskContext&) {
  engine::Debug::Log("DamageToPlayer 1");
}

TaskStatus DragonAttackTask::OnTick(bt::TaskContext& context) {
  engine::GameObject* object = _singletonContainer.Get(context.blackboard);
  auto* container = object ? object->GetComponent<SingletonContainer>() : nullptr;
  // Each step of the chain passes a null on, so a missing object, a missing container and a
  // container not yet given its DamageSystem by Construct all end in the same failure below.
  DamageSystem* damageSystem = container ? container->GetDamageSystem() : nullptr;
  if (!damageSystem) {
    if (!_reported) {
      engine::Debug::LogError("DragonAttackTask: \"" + _singletonContainer.VariableName() +
                              "\" names no SingletonContainer with the scene's damage queues");
    }
    _reported = true;
    return TaskStatus::Failure;
  }
  damageSystem->DamageToPlayer();
  // Success on the first tick ends the task, so one run of it asks for one hit.
  return TaskStatus::Success;
}

// A new task has to be added to this list, or the registry will not know it; the dragon's moves
// are added by a function of their own.
void RegisterEnemyTasks(bt::TaskRegistry& registry) {
  registry.Register<Alive>();
  registry.Register<Dead>();
  registry.Register<WithinHP>();
  registry.Register<SetCharacterState>();
  registry.Register<ChangeEnemyState>();
  registry.Register<DragonAttackTask>();
  RegisterDragonMoves(registry);
}

}  // namespace larkmoor
