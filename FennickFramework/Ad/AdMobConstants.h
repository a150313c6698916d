#pragma once
/// The switch every advertisement wrapper reads: in test mode they ask the SDK for its published
/// test identifiers instead of the game's own.
namespace fennick {

struct AdMobConstants {
  static constexpr bool IsTestMode = true;
};

}  // namespace fennick
