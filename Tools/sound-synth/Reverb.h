#pragma once
/// A small room: four damped comb filters in parallel, then two all-passes (Schroeder's
/// design). Enough to give chimes and music air without a long wash.
#include "Tools/sound-synth/Signal.h"

namespace soundsynth {

struct ReverbSettings {
  double roomSize = 0.78;  // comb feedback
  double damping = 0.35;   // how fast highs fade in the tail, 0..1
  double wet = 0.22;
};

/// Adds the room to `signal` in place (the dry sound is kept).
void ApplyReverb(Signal& signal, const ReverbSettings& settings = {});

}  // namespace soundsynth
