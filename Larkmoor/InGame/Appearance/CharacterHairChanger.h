#pragma once
/// Swaps the hair texture of the body's model to a colour ("red", "default", ...): the first
/// material of the model's first skinned mesh whose shader is "Toon/Hair".
#include <memory>
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

namespace engine {
class SkinnedMeshRenderer;
class Texture;
}  // namespace engine

namespace larkmoor {

class CharacterHairChanger : public engine::Component {
 public:
  static constexpr const char* HairShaderName = "Toon/Hair";

  void Change(int characterId, const std::string& color);
  /// A random colour among red, yellow and green (green twice as likely); needs a Change first.
  void ChangeRandom(int characterId);
  std::shared_ptr<engine::Texture> LoadHairColor(int characterId, const std::string& color) const;

  /// "<stem>_h" for "default", else "<stem>_h_<color>".
  static std::string GetCharacterHairTexturePath(int characterId, const std::string& color);
  /// The texture stem of a character (1 to 4); another id is an error whose message is the id.
  static std::string GetTexturePath(int characterId);

  engine::SkinnedMeshRenderer* Renderer() const { return _skinnedMeshRenderer.Get(); }

 private:
  void SetHairTexture(std::shared_ptr<engine::Texture> texture, bool onlyHairShader, std::size_t index);
  engine::Ref<engine::SkinnedMeshRenderer> _skinnedMeshRenderer;
};

}  // namespace larkmoor
