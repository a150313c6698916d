/*
 * Forwards both kinds of mine-laying draw to engine::Random and keeps no state itself.
 */
#include "MineSweeper/EngineMineRandom.h"

#include "Engine/Core/Random.h"

namespace minesweeper {

float EngineMineRandom::Value() {
  return engine::Random::Value();
}

int EngineMineRandom::Range(int min, int maxExclusive) {
  return engine::Random::Range(min, maxExclusive);
}

}  // namespace minesweeper
