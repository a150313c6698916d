#pragma once
/// The hair pictures: a soft vertical gradient of one colour with a glossy band near the crown,
/// one per colour word of the hair table ("black", "brown", ...) plus each character's
/// "default", under "<character texture stem>_h" and "<stem>_h_<colour>".
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Render/Texture.h"

namespace larkmoor {

/// Generates and names hair textures.
class HairTexture {
 public:
  static constexpr int Width = 16;
  static constexpr int Height = 128;

  /// The base colour a colour word stands for; none for a word the game does not know.
  static std::optional<engine::Color> ColorOf(std::string_view colorWord);
  /// Every colour word with a picture.
  static std::vector<std::string> ColorWords();
  /// The texture stems of the four characters ("Aoi/Textures/f02_face_00", ...).
  static const std::vector<std::string>& Stems();
  /// The picture of hair in `color`.
  static engine::TexturePtr Make(const engine::Color& color);
  /// The picture a texture path names ("<stem>_h" is the character's default colour,
  /// "<stem>_h_<colour>" a colour word), or nullptr.
  static engine::TexturePtr ForPath(std::string_view path);
};

}  // namespace larkmoor
