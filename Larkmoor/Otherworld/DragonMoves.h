#pragma once
/// The dragon's moves for its behaviour tree: WithinDistance (is the player near?),
/// TurnTowards (turn on the spot to face the player), Approach (close in on the player),
/// Prowl (pace to a random spot near home)
/// and Strike (switch a trigger volume on for a moment: the bite that hurts whoever it touches).
#include "Packages/BehaviorTree/Shared.h"
#include "Packages/BehaviorTree/Task.h"

namespace bt {
class NodeReader;
class TaskRegistry;
}  // namespace bt

namespace larkmoor {

/// Success while `otherObject` stands within `distance` of `targetObject` (on the ground plane).
class WithinDistance : public bt::Task {
 public:
  static constexpr std::string_view Type = "WithinDistance";
  WithinDistance(bt::SharedObject targetObject, bt::SharedObject otherObject, bt::Shared<float> distance)
      : _targetObject(std::move(targetObject)), _otherObject(std::move(otherObject)), _distance(std::move(distance)) {}
  std::string_view TypeName() const override { return Type; }
  static std::unique_ptr<bt::Task> Read(bt::NodeReader& reader);
  void Write(bt::NodeWriter& writer) const override;

 protected:
  bt::TaskStatus OnTick(bt::TaskContext& context) override;

 private:
  bt::SharedObject _targetObject;
  bt::SharedObject _otherObject;
  bt::Shared<float> _distance;
};

/// Turns `targetObject` about the vertical axis towards `otherObject` at `degreesPerSecond`;
/// Success once it faces it within `tolerance` degrees, Running while turning.
class TurnTowards : public bt::Task {
 public:
  static constexpr std::string_view Type = "TurnTowards";
  TurnTowards(bt::SharedObject targetObject, bt::SharedObject otherObject, bt::Shared<float> degreesPerSecond,
              float tolerance)
      : _targetObject(std::move(targetObject)),
        _otherObject(std::move(otherObject)),
        _degreesPerSecond(std::move(degreesPerSecond)),
        _tolerance(tolerance) {}
  std::string_view TypeName() const override { return Type; }
  static std::unique_ptr<bt::Task> Read(bt::NodeReader& reader);
  void Write(bt::NodeWriter& writer) const override;

 protected:
  bt::TaskStatus OnTick(bt::TaskContext& context) override;

 private:
  bt::SharedObject _targetObject;
  bt::SharedObject _otherObject;
  bt::Shared<float> _degreesPerSecond;
  float _tolerance;
};

/// Walks `targetObject` towards `otherObject`, turning to face it as it goes, until it is
/// within `stopDistance`: Success then, Running on the way.
class Approach : public bt::Task {
 public:
  static constexpr std::string_view Type = "Approach";
  Approach(bt::SharedObject targetObject, bt::SharedObject otherObject, bt::Shared<float> stopDistance, float speed,
           float degreesPerSecond)
      : _targetObject(std::move(targetObject)),
        _otherObject(std::move(otherObject)),
        _stopDistance(std::move(stopDistance)),
        _speed(speed),
        _degreesPerSecond(degreesPerSecond) {}
  std::string_view TypeName() const override { return Type; }
  static std::unique_ptr<bt::Task> Read(bt::NodeReader& reader);
  void Write(bt::NodeWriter& writer) const override;

 protected:
  bt::TaskStatus OnTick(bt::TaskContext& context) override;

 private:
  bt::SharedObject _targetObject;
  bt::SharedObject _otherObject;
  bt::Shared<float> _stopDistance;
  float _speed;
  float _degreesPerSecond;
};

/// Walks `targetObject` to a random spot between half and all of `radius` from `home`,
/// turning as it goes; Success on arrival.
class Prowl : public bt::Task {
 public:
  static constexpr std::string_view Type = "Prowl";
  Prowl(bt::SharedObject targetObject, bt::Shared<engine::Vector3> home, float radius, float speed,
        float degreesPerSecond)
      : _targetObject(std::move(targetObject)),
        _home(std::move(home)),
        _radius(radius),
        _speed(speed),
        _degreesPerSecond(degreesPerSecond) {}
  std::string_view TypeName() const override { return Type; }
  static std::unique_ptr<bt::Task> Read(bt::NodeReader& reader);
  void Write(bt::NodeWriter& writer) const override;

 protected:
  void OnStart(bt::TaskContext& context) override;
  bt::TaskStatus OnTick(bt::TaskContext& context) override;

 private:
  bt::SharedObject _targetObject;
  bt::Shared<engine::Vector3> _home;
  float _radius;
  float _speed;
  float _degreesPerSecond;
  engine::Vector3 _goal{0.0f};
  double _elapsed = 0.0;
};

/// Switches the `volume` object on when it starts and off when it ends, `seconds` later.
class Strike : public bt::Task {
 public:
  static constexpr std::string_view Type = "Strike";
  Strike(bt::SharedObject volume, bt::Shared<float> seconds)
      : _volume(std::move(volume)), _seconds(std::move(seconds)) {}
  std::string_view TypeName() const override { return Type; }
  static std::unique_ptr<bt::Task> Read(bt::NodeReader& reader);
  void Write(bt::NodeWriter& writer) const override;

 protected:
  void OnStart(bt::TaskContext& context) override;
  bt::TaskStatus OnTick(bt::TaskContext& context) override;
  void OnEnd(bt::TaskContext& context) override;

 private:
  bt::SharedObject _volume;
  bt::Shared<float> _seconds;
  float _duration = 0.0f;
  double _elapsed = 0.0;
};

void RegisterDragonMoves(bt::TaskRegistry& registry);

}  // namespace larkmoor
