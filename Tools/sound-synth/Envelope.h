#pragma once
/// Attack-decay-sustain-release amplitude shape of one note.
namespace soundsynth {

struct Envelope {
  double attack = 0.005;
  double decay = 0.1;
  double sustain = 0.7;  // level, 0..1
  double release = 0.2;

  /// Level at `t` seconds into a note whose key is held for `gate` seconds. The attack rises
  /// along a sine quarter and decay and release fall exponentially-shaped, which sounds softer
  /// than straight lines.
  double At(double t, double gate) const;
  /// How long a note held for `gate` seconds sounds, release included.
  double Length(double gate) const { return gate + release; }
};

}  // namespace soundsynth
