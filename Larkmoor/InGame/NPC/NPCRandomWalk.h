#pragma once
/// A person who wanders: heads for a point drawn at random near where they stand, and draws a
/// new one whenever they come within reach of it (sqrt(changetarget) units, height included).
/// Points lie at height 0. With a navigation mesh the steps keep to its surface, so walls and
/// buildings turn the person aside; one who is pressed against a wall draws again. The speech
/// bubble shows while the player stands near.
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "Engine/Navigation/NavMesh.h"
#include "Larkmoor/Common/CharacterStatus.h"

namespace larkmoor {

class TalkNPCHUDPresenter;

class NPCRandomWalk : public engine::Component {
 public:
  static constexpr const char* playerTag = "Player";  // NOLINT(readability-identifier-naming): the game's own name
  /// The bubble's height above the person's feet.
  static constexpr float BubbleHeight = 1.5f;

  /// A point (x', 0, z') with x' and z' drawn within `range` of `from`'s.
  static engine::Vector3 DrawTarget(const engine::Vector3& from, float range);

  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  /// One frame of walking (Update with the frame time).
  void Step(float deltaTime);
  CharacterStatus& Status() { return _characterStatus; }
  TalkNPCHUDPresenter* Bubble() const { return _talkNpchudPresenter.Get(); }
  /// How many targets have been drawn.
  int Draws() const { return _draws; }

  float speed = 1.0f;               // NOLINT(readability-identifier-naming): a designer's settings
  float rotationspeed = 1.0f;       // NOLINT(readability-identifier-naming)
  float posrange = 10.0f;           // NOLINT(readability-identifier-naming)
  float changetarget = 50.0f;       // NOLINT(readability-identifier-naming)
  engine::Vector3 targetpos{0.0f};  // NOLINT(readability-identifier-naming)
  float targetdistance = 0.0f;      // NOLINT(readability-identifier-naming)
  /// The bubble's line.
  std::string message = "こんにちは";  // NOLINT(readability-identifier-naming)

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void NewTarget();
  /// Moves to `wanted`, on the navigation mesh when there is one; where the body ended up.
  engine::Vector3 MoveTo(const engine::Vector3& from, const engine::Vector3& wanted);

  CharacterStatus _characterStatus;
  engine::Ref<engine::GameObject> _HUD;  // NOLINT(readability-identifier-naming)
  engine::Ref<TalkNPCHUDPresenter> _talkNpchudPresenter;
  engine::NavLocation _location;
  std::uint64_t _meshGeneration = ~std::uint64_t{0};
  int _draws = 0;
};

}  // namespace larkmoor
