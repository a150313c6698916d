/*
 * Adds a decaying room tail to a signal, sample by sample and in place. Four feedback delays run
 * side by side on the dry input, their average passes through two shorter delays in series that
 * thicken the echoes, and the result is added to the dry sample. The delay lines are created
 * silent on every call, so no tail carries over between signals.
 */
#include "Tools/sound-synth/Reverb.h"

#include <array>
#include <cmath>
#include <vector>

namespace soundsynth {
namespace {

class Comb {
 public:
  Comb(std::size_t length, double feedback, double damping)
      : _buffer(length, 0.0f), _feedback(static_cast<float>(feedback)), _damping(static_cast<float>(damping)) {}
  float Process(float input) {
    float output = _buffer[_index];
    // Smoothing inside the feedback path dulls the echo a little more on every trip round.
    // Feedback has to stay below 1 for the tail to die away.
    _filtered = output * (1.0f - _damping) + _filtered * _damping;
    _buffer[_index] = input + _filtered * _feedback;
    _index = (_index + 1) % _buffer.size();
    return output;
  }

 private:
  std::vector<float> _buffer;
  std::size_t _index = 0;
  float _feedback;
  float _damping;
  float _filtered = 0.0f;
};

class AllPass {
 public:
  explicit AllPass(std::size_t length) : _buffer(length, 0.0f) {}
  float Process(float input) {
    // Reading the slot before overwriting it makes the delay exactly the buffer's length.
    float delayed = _buffer[_index];
    float output = delayed - Gain * input;
    _buffer[_index] = input + delayed * Gain;
    _index = (_index + 1) % _buffer.size();
    return output;
  }

 private:
  static constexpr float Gain = 0.6f;
  std::vector<float> _buffer;
  std::size_t _index = 0;
};

std::size_t Milliseconds(double ms, int sampleRate) {
  // The minimum of one sample keeps the index modulo from dividing by zero. 29.7 ms at 44100 Hz is
  // 1309.77, rounded to 1310.
  return static_cast<std::size_t>(std::max(1.0, std::round(ms * sampleRate / 1000.0)));
}

}  // namespace

void ApplyReverb(Signal& signal, const ReverbSettings& settings) {
  int rate = signal.SampleRate();
  // Mutually prime-ish delays keep the tail from ringing at one pitch.
  std::array<Comb, 4> combs{Comb(Milliseconds(29.7, rate), settings.roomSize, settings.damping),
                            Comb(Milliseconds(37.1, rate), settings.roomSize, settings.damping),
                            Comb(Milliseconds(41.1, rate), settings.roomSize, settings.damping),
                            Comb(Milliseconds(43.7, rate), settings.roomSize, settings.damping)};
  std::array<AllPass, 2> allPasses{AllPass(Milliseconds(5.0, rate)), AllPass(Milliseconds(1.7, rate))};
  auto wet = static_cast<float>(settings.wet);
  for (float& sample : signal.Samples()) {
    float sum = 0.0f;
    for (auto& comb : combs) sum += comb.Process(sample);
    sum *= 0.25f;
    for (auto& allPass : allPasses) sum = allPass.Process(sum);
    // The signal is not lengthened, so a caller who wants the tail must leave silence at the end.
    sample += sum * wet;
  }
}

}  // namespace soundsynth
