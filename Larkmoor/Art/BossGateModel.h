#pragma once
/// The gate to the other world that stands in the school yard: two dusk-stone pillars under an
/// arch, and between them a portal of violet rings ("Portal") that slowly turns. It faces -Z. Its
/// model is the baked "Models/Otherworld/BossGate"; the town's layout places it.
#include "Engine/Core/Component.h"

namespace larkmoor {

/// Turns the portal's rings.
class PortalSwirl : public engine::Component {
 protected:
  void Update() override;
};

}  // namespace larkmoor
