#pragma once
/// What the player feels of a hit: the screen flashes coral, a thud plays, and the body blinks
/// for as long as it cannot be hurt again.
#include <functional>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"

namespace engine {
class Image;
class MeshRenderer;
class SkinnedMeshRenderer;
}  // namespace engine

namespace larkmoor {

class CharacterDamageSystem;

class PlayerHitFeedback : public engine::Component {
 public:
  static constexpr float FlashTime = 0.45f;
  static constexpr float BlinkPeriod = 0.2f;

  engine::Ref<CharacterDamageSystem> _characterDamageSystem;
  /// A full-screen overlay that lets touches through.
  engine::Ref<engine::Image> _flash;
  /// The model that blinks.
  engine::Ref<engine::Transform> _characterRoot;
  std::function<void(const std::string&)> playSe;  // NOLINT(readability-identifier-naming)

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void GatherModel();
  void ShowModel(bool visible);

  engine::Event<int>::ListenerId _listener = 0;
  float _flashLeft = 0.0f;
  bool _hidden = false;
  std::vector<engine::Ref<engine::SkinnedMeshRenderer>> _skinned;
  std::vector<engine::Ref<engine::MeshRenderer>> _meshes;
};

}  // namespace larkmoor
