#pragma once
/// Every sound the tool writes, by the clip name the game plays it under.
#include <span>
#include <string_view>

#include "Tools/sound-synth/Signal.h"

namespace soundsynth {

struct SoundRecipe {
  std::string_view name;
  Signal (*make)();
};

std::span<const SoundRecipe> Catalogue();

}  // namespace soundsynth
