#include "Larkmoor/InGame/NPC/NPCEventComponent.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Physics/Collider.h"

namespace larkmoor {

void NPCEventComponent::OnTriggerEnter(engine::Collider& other) {
  if (!other.GetGameObject().CompareTag(playerTag)) return;
  Aflagflag = true;
  if (yesNoWindow) yesNoWindow->SetActive(true);
}

void NPCEventComponent::OnTriggerExit(engine::Collider& other) {
  if (!other.GetGameObject().CompareTag(playerTag)) return;
  Aflagflag = false;
  if (yesNoWindow) yesNoWindow->SetActive(false);
}

}  // namespace larkmoor
