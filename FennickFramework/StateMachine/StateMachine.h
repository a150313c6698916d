#pragma once
/// A state machine over an enumeration: states registered by key, the current and the previous
/// state, a per-frame step of the current state. Re-entering the current state is not guarded:
/// callers test first.
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "FennickFramework/StateMachine/IBaseState.h"

namespace fennick {

template <class Key>
class StateMachine {
 public:
  virtual ~StateMachine() = default;

  /// Registers `state` under `key`; a key may be added once.
  void Add(Key key, std::unique_ptr<IBaseState> state) {
    if (_stateList.count(key)) {
      throw std::invalid_argument("A state is already registered under key " +
                                  std::to_string(static_cast<int>(key)));
    }
    _stateList.emplace(key, std::move(state));
  }

  /// Leaves the current state and enters `key`'s (both are registered, else std::out_of_range).
  void ChangeState(Key key) {
    IBaseState& next = Find(key);
    _beforeState = _currentState;
    Find(_currentState).OnLeave();
    _currentState = key;
    next.OnEnter();
  }

  /// Steps the current state, once states exist.
  void Update() {
    if (_stateList.empty()) return;
    Find(_currentState).OnUpdate();
  }

  Key GetCurrentState() const { return _currentState; }
  Key BeforeState() const { return _beforeState; }
  /// Kept for callers that clear between uses: there is nothing to clear.
  void Clear() {}
  bool HasState(Key key) const { return _stateList.count(key) != 0; }

 private:
  IBaseState& Find(Key key) {
    auto it = _stateList.find(key);
    if (it == _stateList.end()) {
      throw std::out_of_range("No state is registered under key " + std::to_string(static_cast<int>(key)));
    }
    return *it->second;
  }

  Key _currentState{};
  Key _beforeState{};
  std::map<Key, std::unique_ptr<IBaseState>> _stateList;
};

}  // namespace fennick
