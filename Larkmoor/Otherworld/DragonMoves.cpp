/*
 * Gives the behaviour tree its steps for moving and striking; Read builds each from node data and
 * Write stores it under the same keys. Objects are looked up on the blackboard at each use, and a
 * move whose object is missing fails, except Strike, which just lets its time pass. TurnTowards,
 * Approach and Prowl share TurnTowardsPoint, which turns the body by a limited angle and tells how
 * much is left. Distances are measured on the ground plane, so a difference in height never
 * counts.
 */
#include "Larkmoor/Otherworld/DragonMoves.h"

#include <cmath>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Random.h"
#include "Packages/BehaviorTree/NodeFields.h"
#include "Packages/BehaviorTree/TaskRegistry.h"

namespace larkmoor {

using bt::TaskStatus;

namespace {

engine::Vector3 Flat(const engine::Vector3& v) {
  return {v.x, 0.0f, v.z};
}

/// Turns `body` about the vertical axis towards `point` by at most `maxDegrees`; returns the
/// angle still left.
float TurnTowardsPoint(engine::Transform& body, const engine::Vector3& point, float maxDegrees) {
  const engine::Vector3 to = Flat(point - body.Position());
  // Standing on the point leaves no direction to turn to, so it counts as already facing it.
  if (glm::length(to) < 1e-4f) return 0.0f;
  const float heading = engine::math::EulerAngles(body.Rotation()).y;
  // x comes before z because heading 0 looks along +z and 90 along +x; Prowl places its goal by
  // the same rule.
  const float wanted = std::atan2(to.x, to.z) * 57.29578f;
  const float left = engine::math::DeltaAngle(heading, wanted);
  // With heading 10, wanted 40 and a limit of 6, the body turns to 16 and 24 is returned.
  const float step = std::clamp(left, -maxDegrees, maxDegrees);
  // Pitch and roll are written as 0, so any tilt the body had is lost.
  body.SetRotation(engine::math::Euler({0.0f, heading + step, 0.0f}));
  return std::abs(left - step);
}

// Timed like Wait: thirty ticks of 1/30 s make one second.
bool TimeIsUp(double elapsed, float duration) {
  // The small allowance covers rounding in the summed ticks, which could otherwise cost one tick
  // more.
  return elapsed + 1e-6 >= duration;
}

}  // namespace

std::unique_ptr<bt::Task> WithinDistance::Read(bt::NodeReader& reader) {
  auto target = reader.Object("targetObject");
  auto other = reader.Object("otherObject");
  return std::make_unique<WithinDistance>(std::move(target), std::move(other),
                                          reader.SharedValue<float>("distance", 5.0f));
}

void WithinDistance::Write(bt::NodeWriter& writer) const {
  writer.Object("targetObject", _targetObject);
  writer.Object("otherObject", _otherObject);
  writer.SharedValue("distance", _distance);
}

TaskStatus WithinDistance::OnTick(bt::TaskContext& context) {
  engine::GameObject* target = _targetObject.Get(context.blackboard);
  engine::GameObject* other = _otherObject.Get(context.blackboard);
  // A missing object gives the same answer as one too far away, so the tree cannot tell the two
  // apart.
  if (!target || !other) return TaskStatus::Failure;
  const float distance = glm::length(Flat(other->GetTransform().Position() - target->GetTransform().Position()));
  return distance <= _distance.Get(context.blackboard) ? TaskStatus::Success : TaskStatus::Failure;
}

std::unique_ptr<bt::Task> TurnTowards::Read(bt::NodeReader& reader) {
  auto target = reader.Object("targetObject");
  auto other = reader.Object("otherObject");
  auto speed = reader.SharedValue<float>("degreesPerSecond", 180.0f);
  return std::make_unique<TurnTowards>(std::move(target), std::move(other), std::move(speed),
                                       reader.Value<float>("tolerance", 5.0f));
}

void TurnTowards::Write(bt::NodeWriter& writer) const {
  writer.Object("targetObject", _targetObject);
  writer.Object("otherObject", _otherObject);
  writer.SharedValue("degreesPerSecond", _degreesPerSecond);
  writer.Value("tolerance", _tolerance);
}

TaskStatus TurnTowards::OnTick(bt::TaskContext& context) {
  engine::GameObject* target = _targetObject.Get(context.blackboard);
  engine::GameObject* other = _otherObject.Get(context.blackboard);
  if (!target || !other) return TaskStatus::Failure;
  // At 180 degrees a second, a tick of 1/30 s allows 6 degrees.
  const float maxDegrees = _degreesPerSecond.Get(context.blackboard) * context.deltaTime;
  const float left = TurnTowardsPoint(target->GetTransform(), other->GetTransform().Position(), maxDegrees);
  // Judged on what is left after this tick's turn: starting 80 degrees off, at 6 a tick and a
  // tolerance of 5, the 13th tick leaves 2 and succeeds.
  return left <= _tolerance ? TaskStatus::Success : TaskStatus::Running;
}

std::unique_ptr<bt::Task> Approach::Read(bt::NodeReader& reader) {
  auto target = reader.Object("targetObject");
  auto other = reader.Object("otherObject");
  auto stop = reader.SharedValue<float>("stopDistance", 3.0f);
  const float speed = reader.Value<float>("speed", 2.0f);
  const float turn = reader.Value<float>("degreesPerSecond", 120.0f);
  // A speed of 0 could keep the node Running without end, and a negative turn rate would give
  // std::clamp its bounds in the wrong order.
  if (speed <= 0.0f || turn <= 0.0f) reader.Fail("\"speed\" and \"degreesPerSecond\" must be above 0");
  return std::make_unique<Approach>(std::move(target), std::move(other), std::move(stop), speed, turn);
}

void Approach::Write(bt::NodeWriter& writer) const {
  writer.Object("targetObject", _targetObject);
  writer.Object("otherObject", _otherObject);
  writer.SharedValue("stopDistance", _stopDistance);
  writer.Value("speed", _speed);
  writer.Value("degreesPerSecond", _degreesPerSecond);
}

TaskStatus Approach::OnTick(bt::TaskContext& context) {
  engine::GameObject* target = _targetObject.Get(context.blackboard);
  engine::GameObject* other = _otherObject.Get(context.blackboard);
  if (!target || !other) return TaskStatus::Failure;
  engine::Transform& body = target->GetTransform();
  const engine::Vector3 goal = other->GetTransform().Position();
  const engine::Vector3 to = Flat(goal - body.Position());
  const float stop = _stopDistance.Get(context.blackboard);
  // Tested before turning, so a body already close enough keeps its heading.
  if (glm::length(to) <= stop) return TaskStatus::Success;
  const float left = TurnTowardsPoint(body, goal, _degreesPerSecond * context.deltaTime);
  // The step goes straight at the goal and not along the heading, so the body first turns on the
  // spot until less than 45 degrees are left.
  if (left < 45.0f) {
    // Capped so that it does not step inside the stop distance: 3.05 away with a stop of 3 and a
    // speed of 2, a tick of 1/30 s would allow 0.067, but the step is 0.05.
    const float step = std::min(_speed * context.deltaTime, glm::length(to) - stop);
    body.SetPosition(body.Position() + glm::normalize(to) * step);
  }
  return TaskStatus::Running;
}

std::unique_ptr<bt::Task> Prowl::Read(bt::NodeReader& reader) {
  auto target = reader.Object("targetObject");
  auto home = reader.SharedValue<engine::Vector3>("home", engine::Vector3(0.0f));
  const float radius = reader.Value<float>("radius", 3.0f);
  const float speed = reader.Value<float>("speed", 1.5f);
  const float turn = reader.Value<float>("degreesPerSecond", 90.0f);
  // Speed and turn rate are divisors in the time limit of OnTick; a 0 would make that limit
  // infinite.
  if (radius <= 0.0f || speed <= 0.0f || turn <= 0.0f) {
    reader.Fail("\"radius\", \"speed\" and \"degreesPerSecond\" must be above 0");
  }
  return std::make_unique<Prowl>(std::move(target), std::move(home), radius, speed, turn);
}

void Prowl::Write(bt::NodeWriter& writer) const {
  writer.Object("targetObject", _targetObject);
  writer.SharedValue("home", _home);
  writer.Value("radius", _radius);
  writer.Value("speed", _speed);
  writer.Value("degreesPerSecond", _degreesPerSecond);
}

void Prowl::OnStart(bt::TaskContext& context) {
  // The goal is drawn once for the whole pace, so a home changed on the blackboard counts only
  // from the next start. With a radius of 3 the goal lies 1.5 to 3 away from home.
  const float angle = engine::Random::Range(0.0f, 6.2831853f);
  const float distance = _radius * engine::Random::Range(0.5f, 1.0f);
  _goal = Flat(_home.Get(context.blackboard)) + distance * engine::Vector3(std::sin(angle), 0.0f, std::cos(angle));
  _elapsed = 0.0;
}

TaskStatus Prowl::OnTick(bt::TaskContext& context) {
  engine::GameObject* target = _targetObject.Get(context.blackboard);
  if (!target) return TaskStatus::Failure;
  engine::Transform& body = target->GetTransform();
  const engine::Vector3 position = body.Position();
  const engine::Vector3 to = Flat(_goal - position);
  // Leaving here also keeps normalize below from being given a zero vector.
  if (glm::length(to) < 0.2f) return TaskStatus::Success;
  // A pace that cannot end (a goal it keeps circling) gives up after the time it should take.
  _elapsed += context.deltaTime;
  // The time to cross the full circle plus that of one full turn, tripled. For radius 3, speed 1.5
  // and 90 degrees a second this is 3 * (4 + 4) = 24 s.
  if (_elapsed > 3.0 * (2.0 * _radius / _speed + 360.0 / _degreesPerSecond)) return TaskStatus::Failure;
  const float left = TurnTowardsPoint(body, _goal, _degreesPerSecond * context.deltaTime);
  // It walks once roughly facing the goal, so it never slides sideways.
  if (left < 45.0f) {
    const float step = std::min(_speed * context.deltaTime, glm::length(to));
    body.SetPosition(position + glm::normalize(to) * step);
  }
  return TaskStatus::Running;
}

std::unique_ptr<bt::Task> Strike::Read(bt::NodeReader& reader) {
  auto volume = reader.Object("volume");
  return std::make_unique<Strike>(std::move(volume), reader.SharedValue<float>("seconds", 0.25f));
}

void Strike::Write(bt::NodeWriter& writer) const {
  writer.Object("volume", _volume);
  writer.SharedValue("seconds", _seconds);
}

void Strike::OnStart(bt::TaskContext& context) {
  // Read once, so changing the shared value during a strike does not alter its length.
  _duration = _seconds.Get(context.blackboard);
  _elapsed = 0.0;
  if (engine::GameObject* volume = _volume.Get(context.blackboard)) volume->SetActive(true);
}

TaskStatus Strike::OnTick(bt::TaskContext& context) {
  // Tested before the tick's time is added: with 0.25 s and ticks of 1/30 s, the eighth tick
  // brings the sum to 0.267 and the ninth returns Success.
  if (TimeIsUp(_elapsed, _duration)) return TaskStatus::Success;
  _elapsed += context.deltaTime;
  return TaskStatus::Running;
}

void Strike::OnEnd(bt::TaskContext& context) {
  // This is the one place that switches the volume off; a strike that ended without this call
  // would leave it on.
  if (engine::GameObject* volume = _volume.Get(context.blackboard)) volume->SetActive(false);
}

// A new move needs its own line here to be known to the registry.
void RegisterDragonMoves(bt::TaskRegistry& registry) {
  registry.Register<WithinDistance>();
  registry.Register<TurnTowards>();
  registry.Register<Approach>();
  registry.Register<Prowl>();
  registry.Register<Strike>();
}

}  // namespace larkmoor
