#pragma once
/// The random draws that lay the mines, behind an interface so tests and replays can fix them.
#include <cstdint>
#include <random>

namespace minesweeper {

/// A source of the two kinds of draw mine laying needs.
class IMineRandom {
 public:
  virtual ~IMineRandom() = default;
  /// A uniform number in [0, 1], both ends included.
  virtual float Value() = 0;
  /// A uniform integer in [min, maxExclusive).
  virtual int Range(int min, int maxExclusive) = 0;
};

/// A repeatable random source: the same seed gives the same boards on every machine.
class SeededMineRandom final : public IMineRandom {
 public:
  explicit SeededMineRandom(std::uint32_t seed) : _engine(seed) {}
  float Value() override;
  int Range(int min, int maxExclusive) override;

 private:
  // The standard distributions differ between library vendors, so the draws are derived from the
  // raw engine output to stay the same everywhere.
  std::mt19937 _engine;
};

}  // namespace minesweeper
