/*
 * Connects a trigger volume to an offer of conversation and to what is shown around the person.
 * Entering calls Offer, which arms the script and listens for its start; Update offers again once
 * a talk is over; leaving withdraws both offer and listener. Aflagflag, true while the player is
 * inside, gates the repeat offers and the heart.
 */
#include "Larkmoor/InGame/NPC/NPCActorTalkOnly.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/StateWriter.h"
#include "Engine/Physics/Collider.h"
#include "Larkmoor/InGame/Character/CharacterAnimationPlayer.h"
#include "Larkmoor/InGame/NPC/TalkController.h"

namespace larkmoor {

void NPCActorTalkOnly::Start() {
  if (heart) heart->SetActive(false);
}

void NPCActorTalkOnly::OnTriggerEnter(engine::Collider& other) {
  if (!other.GetGameObject().CompareTag(playerTag)) return;
  Aflagflag = true;
  if (_talkTextWindow) _talkTextWindow->GetGameObject().SetActive(true);
  Offer();
}

void NPCActorTalkOnly::OnTriggerExit(engine::Collider& other) {
  if (!other.GetGameObject().CompareTag(playerTag)) return;
  Aflagflag = false;
  if (heart) heart->SetActive(false);
  if (_talkTextWindow) _talkTextWindow->GetGameObject().SetActive(false);
  StopListening();
  // Only an offer that is still open needs withdrawing.
  if (talkEventScript && talkEventScript->IsArmed()) talkEventScript->StartIvent(false, {});
}

void NPCActorTalkOnly::Offer() {
  // A person without scenarios offers nothing, though the text window is already showing by then.
  if (!talkEventScript || scenarios.empty()) return;
  talkEventScript->StartIvent(true, scenarios, speakerName);
  // Offer runs again after a conversation. Without this check each round would add another
  // listener, and StopListening could remove only the latest.
  if (_startedListener) return;
  _startedListener = talkEventScript->Started.Add([this] {
    if (Aflagflag && heart) heart->SetActive(true);
  });
}

void NPCActorTalkOnly::Update() {
  // Once a conversation has closed, a player who stayed may talk again.
  if (!Aflagflag || !talkEventScript || talkEventScript->IsArmed()) return;
  TalkController* controller = talkEventScript->textController.Get();
  if (controller && controller->IsTalking()) return;
  Offer();
}

void NPCActorTalkOnly::StopListening() {
  if (_startedListener && talkEventScript) talkEventScript->Started.Remove(_startedListener);
  _startedListener = 0;
}

// The listener captures this object, so it must not outlive it.
void NPCActorTalkOnly::OnDestroy() {
  StopListening();
}

void NPCActorTalkOnly::WriteState(engine::StateWriter& state) const {
  state.Bool("near", Aflagflag);
  state.Bool("heart", heart && heart->ActiveInHierarchy());
}

void NPCActor::Start() {
  if (_characterAnimationPlayer) _characterAnimationPlayer->Run();
}

void NPCActor::Update() {
  if (_characterAnimationPlayer) _characterAnimationPlayer->Run();
}

}  // namespace larkmoor
