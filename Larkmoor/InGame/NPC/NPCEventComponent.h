#pragma once
/// An event spot in the town (a gate, say): while the player's body stands in its trigger
/// volume its yes/no window shows; stepping out hides it. A player put down inside it when the
/// town starts (back from a mini-game, where the gate was taken) is not asked again until they
/// step out and in.
#include <cstdint>
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

namespace larkmoor {

class NPCEventComponent : public engine::Component {
 public:
  static constexpr const char* playerTag = "Player";  // NOLINT(readability-identifier-naming): the game's own name

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  /// Whether the player is inside.
  bool IsPlayerInside() const { return Aflagflag; }

  engine::Ref<engine::GameObject> yesNoWindow;  // NOLINT(readability-identifier-naming): set in the scene

 private:
  bool Aflagflag = false;  // NOLINT(readability-identifier-naming)
  std::uint64_t _startFrame = 0;
};

}  // namespace larkmoor
