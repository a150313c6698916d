#include "Larkmoor/InGame/NPC/NPCEventComponent.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Physics/Collider.h"

namespace larkmoor {

void NPCEventComponent::Start() {
  _startFrame = engine::Time::FrameCount();
}

void NPCEventComponent::OnTriggerEnter(engine::Collider& other) {
  if (!other.GetGameObject().CompareTag(playerTag)) return;
  Aflagflag = true;
  // Inside from the first steps on: the player was put here, not walking in.
  if (engine::Time::FrameCount() <= _startFrame + 2) return;
  if (yesNoWindow) yesNoWindow->SetActive(true);
}

void NPCEventComponent::OnTriggerExit(engine::Collider& other) {
  if (!other.GetGameObject().CompareTag(playerTag)) return;
  Aflagflag = false;
  if (yesNoWindow) yesNoWindow->SetActive(false);
}

}  // namespace larkmoor
