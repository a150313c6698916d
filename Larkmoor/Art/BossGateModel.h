#pragma once
/// The gate to the other world that stands in the school yard: two dusk-stone pillars under an
/// arch, and between them a portal of violet rings that slowly turns. It faces -Z.
#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"

namespace larkmoor {

struct BossGateModel {
  /// Distance from the middle to each pillar's centre.
  static constexpr float HalfWidth = 1.7f;
};

/// Builds the arch and its turning portal under `parent`, named "BossGateModel".
engine::GameObject* BuildBossGateModel(engine::Transform* parent);

/// Turns the portal's rings.
class PortalSwirl : public engine::Component {
 protected:
  void Update() override;
};

}  // namespace larkmoor
