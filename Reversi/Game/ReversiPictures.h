#pragma once
/// The pictures of the Reversi screens: each captioned one in English and Japanese (paths ending
/// in "_en" and "_ja"), the level buttons in one version. The build draws them into the asset
/// folder (Tools/reversi-pictures).
#include <array>
#include <string>
#include <string_view>

#include "Engine/Render/Texture.h"

namespace reversi::pictures {

// The turn indicator.
inline constexpr std::string_view YourTurn = "Textures/Reversi/Turn/YourTurn";
inline constexpr std::string_view ComputerTurn = "Textures/Reversi/Turn/ComputerTurn";
inline constexpr std::string_view BlackTurn = "Textures/Reversi/Turn/BlackTurn";
inline constexpr std::string_view WhiteTurn = "Textures/Reversi/Turn/WhiteTurn";
// The result window.
inline constexpr std::string_view YouWin = "Textures/Reversi/Result/YouWin";
inline constexpr std::string_view CPUWin = "Textures/Reversi/Result/CPUWin";
inline constexpr std::string_view BlackWin = "Textures/Reversi/Result/BlackWin";
inline constexpr std::string_view WhiteWin = "Textures/Reversi/Result/WhiteWin";
inline constexpr std::string_view Tie = "Textures/Reversi/Result/Tie";
// The title's start buttons.
inline constexpr std::string_view VsComputer = "Textures/Reversi/Title/VsComputer";
inline constexpr std::string_view VsPerson = "Textures/Reversi/Title/VsPerson";
// The level window's scale from the weakest to the strongest level.
inline constexpr std::string_view LevelRange = "Textures/Reversi/Settings/LevelRange";

/// Every picture that comes in the two languages.
inline constexpr std::array<std::string_view, 12> Captioned = {YourTurn, ComputerTurn, BlackTurn, WhiteTurn,
                                                               YouWin,   CPUWin,       BlackWin,  WhiteWin,
                                                               Tie,      VsComputer,   VsPerson,  LevelRange};

/// "Textures/UI/LevelButton/lv{level}_1": the face of level `level`'s button.
std::string LevelButton(int level);

/// The picture at `path`; a missing one is logged and gives nullptr.
engine::TexturePtr Load(const std::string& path);
/// The picture at `base` in the device's language.
engine::TexturePtr Localized(std::string_view base);

}  // namespace reversi::pictures
