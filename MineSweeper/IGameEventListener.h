#pragma once
/// The one operation a listener of the Minesweeper event hub has.
#include <any>

#include "MineSweeper/EventType.h"

namespace engine {
class Component;
}

namespace minesweeper {

/// A component that wants to hear about pauses, the end of the game or the explosion.
class IGameEventListener {
 public:
  virtual ~IGameEventListener() = default;
  /// `sender` is the component that posted (it may be null); `param` carries a bool for GAMEOVER.
  virtual void OnEvent(EVENT_TYPE eventType, engine::Component* sender, const std::any& param) = 0;
};

}  // namespace minesweeper
