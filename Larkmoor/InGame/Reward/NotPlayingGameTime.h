#pragma once
/// Remembers when the game was last left (sent to the background or quit) in the preference
/// store, and logs how long the player has been away when the town starts or comes back.
#include <cstdint>

#include "Engine/Core/Component.h"

namespace larkmoor {

class NotPlayingGameTime : public engine::Component {
 public:
  static constexpr const char* ResumeKey = "NotPlayingGameTime";

  /// Seconds since the stored time: 0 when "-1" is stored; with nothing stored, the local
  /// seconds since 1970.
  static std::int64_t getResumeTime();  // NOLINT(readability-identifier-naming)
  /// Stores now (local wall-clock seconds) as decimal text.
  static void Save();

 protected:
  void Start() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override { Save(); }
};

}  // namespace larkmoor
