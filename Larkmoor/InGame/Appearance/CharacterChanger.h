#pragma once
/// Builds the body's model from a template path, gives the body its animator controller and a
/// new animation component with the character's named states, and hands that component to the
/// animation player.
#include <cstdint>
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"

namespace larkmoor {

class CharacterAnimationPlayer;
class CharacterHairChanger;

class CharacterChanger : public engine::Component {
 public:
  enum class ModelQuality : std::int32_t { High = 0, Middle = 1, Low = 2 };
  static constexpr int CharacterId_Aoi = 1;     // NOLINT(readability-identifier-naming)
  static constexpr int CharacterId_Taichi = 2;  // NOLINT(readability-identifier-naming)
  static constexpr const char* AnimationTemplatePath = "Animations/Aoi/CharacterAnimation";
  /// Models go on this layer (the preview camera and the shop see it).
  static constexpr int CharacterLayer = 8;

  void Change(int characterId, const std::string& characterPath, int clothesId, const std::string& clothesPath,
              const engine::Quaternion& rotation);
  /// Test operation: one of the two test models at random.
  void Change(int characterType);
  void DestroyCharacter();
  /// The detail of the models built from now on (people of the town use the low one).
  void SetModelQuality(ModelQuality quality) { _currentModelQuality = quality; }
  void CreateCharacter(const engine::Vector3& position, const engine::Quaternion& rotation, const std::string& path);

  static std::string GetModelQualitySuffix(ModelQuality quality);
  std::string GetAnimationControllerPath() const;
  static std::string GetCharacterAnimationPath() { return AnimationTemplatePath; }
  /// The model template path Change builds: characterPath/clothesPath + the quality suffix.
  std::string ModelPath(const std::string& characterPath, const std::string& clothesPath) const;

  engine::Ref<engine::Transform> _characterRoot;
  engine::Ref<CharacterAnimationPlayer> _characterAnimationPlayer;
  engine::Ref<CharacterHairChanger> _characterHairChanger;

 private:
  void AttachSimpleAnimationComponent();

  int _currentIndex = 0;
  ModelQuality _currentModelQuality = ModelQuality::High;
};

}  // namespace larkmoor
