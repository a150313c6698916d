#pragma once
/// An event spot in the town (a gate, say): while the player's body stands in its trigger
/// volume its yes/no window shows; stepping out hides it.
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

namespace larkmoor {

class NPCEventComponent : public engine::Component {
 public:
  static constexpr const char* playerTag = "Player";  // NOLINT(readability-identifier-naming): the game's own name

  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  /// Whether the player is inside.
  bool IsPlayerInside() const { return Aflagflag; }

  engine::Ref<engine::GameObject> yesNoWindow;  // NOLINT(readability-identifier-naming): set in the scene

 private:
  bool Aflagflag = false;  // NOLINT(readability-identifier-naming)
};

}  // namespace larkmoor
