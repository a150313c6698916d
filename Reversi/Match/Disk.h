#pragma once
/// A disk piece on the board. It shows dark up at 0 and light up at 1; when its destination
/// changes it turns over by itself, hopping up at mid-turn and landing again.
#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "Reversi/Player.h"

namespace reversi {

class Square;

class Disk : public engine::Component {
 public:
  /// Lays the disk on `square`, already lying `side` up (no turn).
  void PlaceOn(Square& square, Player side);
  /// Turns the disk over to `side` from its current face.
  void TurnTo(Player side) { destination = side == Player::Dark ? 0.0f : 1.0f; }
  /// The side the disk shows once its turn has ended.
  Player Side() const { return destination < 0.5f ? Player::Dark : Player::Light; }
  bool IsTurning() const { return animDarkToLight != destination; }

  engine::Ref<Square> square;  // NOLINT(readability-identifier-naming)
  /// 0: dark face up, 1: light face up.
  float destination = 0;  // NOLINT(readability-identifier-naming)
  /// The turn's progress from dark up (0) to light up (1).
  float animDarkToLight = 0;  // NOLINT(readability-identifier-naming)
  /// Seconds a whole turn takes.
  float animTime = 0.5f;  // NOLINT(readability-identifier-naming)
  /// How high the disk rises at mid-turn.
  float flipHeight = 1.0f;                   // NOLINT(readability-identifier-naming)
  float thickness = 0.16f;                   // NOLINT(readability-identifier-naming)
  engine::Vector3 darkRotation{0, 0, 0};     // NOLINT(readability-identifier-naming)
  engine::Vector3 lightRotation{180, 0, 0};  // NOLINT(readability-identifier-naming)

 protected:
  void Update() override;

 private:
  /// Orientation and height for the current progress.
  void Pose();
};

}  // namespace reversi
