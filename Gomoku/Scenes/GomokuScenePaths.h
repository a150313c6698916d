#pragma once
/// The Gomoku scenes by path.
namespace gomoku {

/// Shows the loading display and opens the title.
inline constexpr const char* BootScenePath = "Gomoku/Scenes/Boot";
/// The title: start, continue a suspended match, back to the town.
inline constexpr const char* TitleScenePath = "Gomoku/Scenes/Title";
/// One or two players, the person's colour and the computer's level.
inline constexpr const char* GameSettingsScenePath = "Gomoku/Scenes/GameSettings";
/// The match.
inline constexpr const char* MainScenePath = "Gomoku/Scenes/Main";

}  // namespace gomoku
