#pragma once
/// The player's two settings of the settings panel, kept in the preference store and applied to
/// the whole game: the graphics quality (how finely the 3D view is drawn) and whether the game
/// makes any sound. The boot scene applies them at every start; the settings panel changes them.
#include <cstdint>
#include <string_view>

namespace larkmoor {

/// How finely the 3D view is drawn (the interface is always sharp).
enum class GraphicsQuality : std::int32_t { Low = 0, Middle = 1, High = 2 };

class GameSettings {
 public:
  static constexpr std::string_view QualityKey = "GraphicsQuality";
  static constexpr std::string_view SoundKey = "SoundOn";

  /// What a quality draws: the share of the screen's resolution and the samples per pixel.
  struct QualityLook {
    float sceneScale;
    int samples;
  };
  /// High: the full resolution with 4 samples a pixel (smooth edges); Middle: the full resolution
  /// without them; Low: half the resolution each way (a quarter of the pixels to shade).
  static QualityLook LookOf(GraphicsQuality quality);
  /// "Low", "Middle", "High".
  static const char* NameOf(GraphicsQuality quality);

  /// High until the player chooses; a stored value outside the three reads as High.
  static GraphicsQuality LoadQuality();
  /// Stores and applies it.
  static void SaveQuality(GraphicsQuality quality);
  static void ApplyQuality(GraphicsQuality quality);

  /// On until the player turns it off.
  static bool LoadSound();
  /// Stores and applies it: off silences music and effects alike.
  static void SaveSound(bool on);
  static void ApplySound(bool on);

  /// Applies both stored settings.
  static void ApplyStored();
};

}  // namespace larkmoor
