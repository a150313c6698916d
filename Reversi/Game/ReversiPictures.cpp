/*
 * Builds picture paths and loads them, logging a warning for a missing picture instead of
 * throwing.
 */
#include "Reversi/Game/ReversiPictures.h"

#include "Engine/Core/Debug.h"
#include "Engine/Resources/Resources.h"
#include "Reversi/Game/ReversiLanguage.h"

namespace reversi::pictures {

std::string LevelButton(int level) {
  return "Textures/UI/LevelButton/lv" + std::to_string(level) + "_1";
}

engine::TexturePtr Load(const std::string& path) {
  engine::TexturePtr texture = engine::Resources::Load<engine::Texture>(path);
  if (!texture) engine::Debug::LogWarning("Reversi has no picture " + path);
  return texture;
}

engine::TexturePtr Localized(std::string_view base) {
  // On a Japanese device the base "Textures/Reversi/Result/Tie" is loaded as
  // "Textures/Reversi/Result/Tie_ja".
  return Load(std::string(base) + LanguageSuffix());
}

}  // namespace reversi::pictures
