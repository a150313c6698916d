#pragma once
/// Uniform random numbers of the current runtime; seed it for repeatable tests and replays.
namespace engine {

class Random {
 public:
  static void InitState(unsigned seed);
  /// An integer in [min, maxExclusive); min when the range is empty.
  static int Range(int min, int maxExclusive);
  /// A float in [min, max], both ends included.
  static float Range(float min, float max);
  /// A float in [0, 1], both ends included.
  static float Value();
};

}  // namespace engine
