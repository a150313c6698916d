#pragma once
/// The main screen ("main"): the puzzle in progress with its difficulty and time and the
/// continue button, and one button per difficulty group with the group's statistics (puzzles
/// solved, best and average time). The banner shows here.
#include <memory>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Packages/SudokuPuzzle/PopupManager.h"
#include "Sudoku/Ad/SudokuAdInterfaces.h"

namespace engine {
class Button;
class RectTransform;
class Text;
}  // namespace engine

namespace sudoku {

class SudokuGameManager;

class MainScreenPresenter : public engine::Component {
 public:
  /// One per group, in the game manager's order: Group_Easy, Group_Medium, ...
  std::vector<engine::Ref<engine::Button>> _groupButtons;
  std::vector<engine::Ref<engine::Text>> _groupStatsTexts;
  /// Moved down under the continue panel while a puzzle is in progress.
  engine::Ref<engine::RectTransform> _groupList;
  engine::Ref<engine::GameObject> _continuePanel;
  engine::Ref<engine::Text> _continueDifficultyText;
  engine::Ref<engine::Text> _continueTimeText;
  engine::Ref<engine::Button> _continueButton;
  engine::Ref<engine::Button> _settingsButton;

  /// Where the group list sits with and without the continue panel (reference units from the top).
  float _groupListTop = -420;
  float _groupListTopBelowContinue = -760;

  void Bind(SudokuGameManager& game, sudokupuzzle::PopupManager& popups, AdLink<ISudokuBanner> banner);
  /// What the screen does each time it is shown.
  void Shown();
  /// "Solved 3 · Best 04:12 · Average 05:30", or an invitation before the first.
  static std::string StatsText(int completed, double minTime, double totalTime);

 private:
  SudokuGameManager* _game = nullptr;
  sudokupuzzle::PopupManager* _popups = nullptr;
  AdLink<ISudokuBanner> _banner;
};

}  // namespace sudoku
