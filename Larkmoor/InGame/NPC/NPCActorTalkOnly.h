#pragma once
/// People who stand and talk. NPCActorTalkOnly: while the player stands near, the person's text
/// window shows and the talk button offers its conversation; a conversation started shows the
/// person's heart; stepping away hides both. NPCActor: a person who runs (it asks for the run
/// every frame; asking again for what plays changes nothing). TalkTextWindow: the window's text.
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Larkmoor/Common/CharacterStatus.h"

namespace engine {
class Text;
}

namespace larkmoor {

class CharacterAnimationPlayer;
class TalkController;
class TalkEventScripts;

class TalkTextWindow : public engine::Component {
 public:
  engine::Ref<engine::Text> _text;
};

class NPCActorTalkOnly : public engine::Component {
 public:
  static constexpr const char* playerTag = "Player";  // NOLINT(readability-identifier-naming): the game's own name

  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  void WriteState(engine::StateWriter& state) const override;
  bool IsPlayerInside() const { return Aflagflag; }

  engine::Ref<engine::GameObject> heart;  // NOLINT(readability-identifier-naming): set in the scene
  engine::Ref<TalkTextWindow> _talkTextWindow;
  /// The person's conversation, offered through talkEventScript while the player is near.
  std::vector<std::string> scenarios;  // NOLINT(readability-identifier-naming)
  /// The name over the conversation window.
  std::string speakerName;                        // NOLINT(readability-identifier-naming)
  engine::Ref<TalkEventScripts> talkEventScript;  // NOLINT(readability-identifier-naming)

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Offer();
  void StopListening();

  bool Aflagflag = false;  // NOLINT(readability-identifier-naming)
  engine::Event<>::ListenerId _startedListener = 0;
};

class NPCActor : public engine::Component {
 public:
  engine::Ref<CharacterAnimationPlayer> _characterAnimationPlayer;
  CharacterStatus& Status() { return _characterStatus; }

 protected:
  void Start() override;
  void Update() override;

 private:
  CharacterStatus _characterStatus;
};

}  // namespace larkmoor
