#pragma once
/// A state of a StateMachine: entered, stepped once per frame while current, left.
namespace fennick {

class IBaseState {
 public:
  virtual ~IBaseState() = default;
  virtual void OnEnter() = 0;
  virtual void OnUpdate() = 0;
  virtual void OnLeave() = 0;
};

/// A state that does nothing unless told to.
class BaseState : public IBaseState {
 public:
  void OnEnter() override {}
  void OnUpdate() override {}
  void OnLeave() override {}
};

}  // namespace fennick
