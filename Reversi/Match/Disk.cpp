/*
 * Animates a disk by one number, animDarkToLight, which Update moves towards destination and Pose
 * turns into rotation and height. TurnTo merely sets the destination, and the turn follows over
 * the next frames.
 */
#include "Reversi/Match/Disk.h"

#include <cmath>
#include <numbers>

#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Reversi/Match/Square.h"

namespace reversi {

void Disk::PlaceOn(Square& on, Player side) {
  square = &on;
  destination = side == Player::Dark ? 0.0f : 1.0f;
  animDarkToLight = destination;
  Pose();
}

void Disk::Update() {
  if (animDarkToLight == destination) return;
  // With animTime 0.5 a frame of 0.1 seconds moves 0.2, so five frames turn the disk; a time of 0
  // finishes in one.
  const float step = animTime > 0 ? engine::Time::DeltaTime() / animTime : 1.0f;
  animDarkToLight = engine::math::MoveTowards(animDarkToLight, destination, step);
  Pose();
}

void Disk::Pose() {
  if (!square) return;
  engine::Transform& transform = GetTransform();
  transform.SetRotation(
      engine::math::Slerp(engine::math::Euler(darkRotation), engine::math::Euler(lightRotation), animDarkToLight));
  // The sine is 0 at both ends and 1 at 0.5, so the disk lies flat before and after.
  const float hop = flipHeight * std::sin(animDarkToLight * std::numbers::pi_v<float>);
  transform.SetPosition(square->GetTransform().Position() + engine::math::Up * (thickness / 2 + hop));
}

}  // namespace reversi
