/*
 * Reads, stores and applies the graphics quality and the sound switch. Each Save method writes the
 * preference and then applies it, while ApplyStored reads both back and applies them. Failures of
 * the preference store end in two local helpers as warnings, so callers need no error handling.
 */
#include "Larkmoor/Common/GameSettings.h"

#include <exception>
#include <string>

#include "Engine/Audio/AudioListener.h"
#include "Engine/Core/Debug.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Platform/PlayerPrefs.h"
#include "Engine/Render/RenderSettings.h"

namespace larkmoor {

GameSettings::QualityLook GameSettings::LookOf(GraphicsQuality quality) {
  switch (quality) {
    case GraphicsQuality::Low:
      return {0.5f, 1};
    case GraphicsQuality::Middle:
      return {1.0f, 1};
    case GraphicsQuality::High:
      break;
  }
  // High leaves the switch by break, so a value outside the enum also gets this look.
  return {1.0f, 4};
}

const char* GameSettings::NameOf(GraphicsQuality quality) {
  switch (quality) {
    case GraphicsQuality::Low:
      return "Low";
    case GraphicsQuality::Middle:
      return "Middle";
    case GraphicsQuality::High:
      break;
  }
  return "High";
}

namespace {
/// A stored setting, or `fallback` when the preference store cannot be read (a full disk): the
/// game still starts, with the defaults.
int StoredSetting(std::string_view key, int fallback) {
  try {
    return engine::PlayerPrefs::GetInt(std::string(key), fallback);
  } catch (const std::exception& e) {
    engine::Debug::LogWarning("The setting " + std::string(key) + " cannot be read: " + e.what());
    return fallback;
  }
}

// A failed write is logged and dropped: the choice holds for this run, but the next start reads
// whatever was stored before.
void StoreSetting(std::string_view key, int value) {
  try {
    engine::PlayerPrefs::SetInt(std::string(key), value);
  } catch (const std::exception& e) {
    engine::Debug::LogWarning("The setting " + std::string(key) + " cannot be kept: " + e.what());
  }
}
}  // namespace

GraphicsQuality GameSettings::LoadQuality() {
  const int stored = StoredSetting(QualityKey, static_cast<int>(GraphicsQuality::High));
  // The range is checked before the cast: a stored -1 or 3 would otherwise become a quality with
  // no name.
  if (stored < static_cast<int>(GraphicsQuality::Low) || stored > static_cast<int>(GraphicsQuality::High)) {
    return GraphicsQuality::High;
  }
  return static_cast<GraphicsQuality>(stored);
}

void GameSettings::SaveQuality(GraphicsQuality quality) {
  StoreSetting(QualityKey, static_cast<int>(quality));
  // Reached even when storing failed, since StoreSetting catches standard exceptions.
  ApplyQuality(quality);
}

void GameSettings::ApplyQuality(GraphicsQuality quality) {
  auto& settings = engine::Runtime::Current().GetService<engine::RenderSettings>();
  const QualityLook look = LookOf(quality);
  settings.SetSceneScale(look.sceneScale);
  settings.SetSceneSamples(look.samples);
}

bool GameSettings::LoadSound() {
  // Any value but 0 counts as on, and the fallback of 1 keeps sound on when nothing is stored.
  return StoredSetting(SoundKey, 1) != 0;
}

void GameSettings::SaveSound(bool on) {
  StoreSetting(SoundKey, on ? 1 : 0);
  ApplySound(on);
}

void GameSettings::ApplySound(bool on) {
  engine::AudioListener::SetVolume(on ? 1.0f : 0.0f);
}

void GameSettings::ApplyStored() {
  ApplyQuality(LoadQuality());
  ApplySound(LoadSound());
}

}  // namespace larkmoor
