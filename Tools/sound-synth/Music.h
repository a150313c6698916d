#pragma once
/// The game's music loops (seamless at the loop point) at a rate that keeps them small.
#include "Tools/sound-synth/Signal.h"

namespace soundsynth::music {

inline constexpr int SampleRate = 22050;

Signal Title();       // C major, bright and light, 112 bpm
Signal Game();        // F major, calm for thinking, 100 bpm
Signal Result();      // G major, cheerful, 120 bpm
Signal Town();        // D major, walking pace, 104 bpm
Signal Otherworld();  // A minor, dusky and slow, 80 bpm

}  // namespace soundsynth::music
