#pragma once
/// The ears of the scene. The sound players add one when a scene has none; the listener's
/// volume and pause apply to everything this runtime plays.
#include "Engine/Core/Component.h"

namespace engine {

class AudioListener : public Component {
 public:
  /// Master volume 0..1 of the current runtime.
  static float Volume();
  static void SetVolume(float volume);
  static bool Pause();
  static void SetPause(bool paused);

  /// The application going to the background pauses sound, and coming back resumes it.
  void OnApplicationPause(bool paused) override;
};

}  // namespace engine
