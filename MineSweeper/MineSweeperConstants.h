#pragma once
/// Constants of the Minesweeper game and its scenes.
#include <string_view>

namespace minesweeper {

/// The version the Minesweeper screens show.
inline constexpr std::string_view MinePuzzleVersionText = "0.9.0";

inline constexpr const char* TopScenePath = "MineSweeper/Scenes/Top";
inline constexpr const char* GameSettingsScenePath = "MineSweeper/Scenes/GameSettings";
inline constexpr const char* GameScenePath = "MineSweeper/Scenes/Game";

}  // namespace minesweeper
