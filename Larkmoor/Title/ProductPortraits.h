#pragma once
/// The pictures of the shop's entries: each character and outfit drawn once, alone, into a
/// picture of its own (head and shoulders for a character, the whole figure for clothes), and
/// kept for the rest of the run. At most one picture is drawn per frame, so opening a category
/// never stalls; an entry asks again on its next frame. Nothing draws in a headless run, where
/// entries keep their drawn placeholder.
#include <cstdint>
#include <string>
#include <unordered_map>

#include "Engine/Core/RuntimeService.h"
#include "Engine/Render/Texture.h"

namespace larkmoor {

class ProductPortraits : public engine::RuntimeService {
 public:
  static constexpr int Width = 240;
  static constexpr int Height = 300;

  struct Request {
    /// The model: characterPath + "/" + clothesPath + the quality suffix.
    std::string characterPath;
    std::string clothesPath;
    int characterId = 0;
    /// The hair colour word ("default" for the character's own).
    std::string hairColor = "default";
    /// Head and shoulders instead of the whole figure.
    bool headAndShoulders = false;
  };

  static ProductPortraits& Current();
  /// Whether pictures can be drawn at all (a renderer is drawing).
  static bool CanDraw();

  /// The picture, drawn now unless one was drawn already this frame (then nullptr: ask on the
  /// next frame); nullptr as well when it cannot be drawn (no renderer, no such model), which
  /// Failed() tells apart.
  engine::TexturePtr Portrait(const Request& request);
  bool Failed(const Request& request) const;
  /// Pictures drawn so far in this run.
  int DrawnCount() const { return _drawn; }

 private:
  static std::string KeyOf(const Request& request);
  engine::TexturePtr Draw(const Request& request) const;

  std::unordered_map<std::string, engine::TexturePtr> _pictures;
  std::uint64_t _lastDrawFrame = ~std::uint64_t{0};
  int _drawn = 0;
};

}  // namespace larkmoor
