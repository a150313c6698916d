#pragma once
/// The game's one palette and type scale, so every screen looks like part of the same game.
#include "Engine/Core/Math.h"

namespace engine {

/// Colours, sizes and radii shared by the interface controls (reference units).
struct UiTheme {
  static constexpr Color Sky = Color::Hex(0x8FD3F4);
  static constexpr Color Cream = Color::Hex(0xFFF6E6);
  static constexpr Color CreamDeep = Color::Hex(0xF2E2C4);
  static constexpr Color Coral = Color::Hex(0xFF6F61);
  static constexpr Color CoralDeep = Color::Hex(0xE4564A);
  static constexpr Color Navy = Color::Hex(0x1F2A44);
  static constexpr Color NavySoft = Color::Hex(0x5A6684);
  static constexpr Color Mint = Color::Hex(0x5CC3A0);
  static constexpr Color Sun = Color::Hex(0xFFC857);
  static constexpr Color DuskPurple = Color::Hex(0x5B3C88);
  static constexpr Color DuskDeep = Color::Hex(0x2E1F4F);
  static constexpr Color Shadow = Color::Hex(0x1F2A44, 0.28f);
  static constexpr Color Disabled = Color::Hex(0xB9BFCC);

  static constexpr float TitleSize = 76;
  static constexpr float BodySize = 46;
  static constexpr float CaptionSize = 34;

  static constexpr float PanelRadius = 44;
  static constexpr float ButtonRadius = 34;
  /// The smallest comfortable touch target.
  static constexpr float MinTouchSize = 120;
};

}  // namespace engine
