/*
 * Derives the rings' angle from total elapsed time, not frame steps; at 25 degrees a second a turn
 * takes 14.4 seconds.
 */
#include "Larkmoor/Art/BossGateModel.h"

#include <cmath>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"

namespace larkmoor {

void PortalSwirl::Update() {
  auto& transform = GetTransform();
  const float turn = 25.0f * static_cast<float>(engine::Time::ElapsedTime());
  transform.SetLocalEulerAngles({0, 0, std::fmod(turn, 360.0f)});
}

}  // namespace larkmoor
