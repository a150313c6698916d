/*
 * Fills the main screen from the game manager and starts or resumes puzzles from its buttons. Bind
 * stores the manager, popups and banner and adds the click actions; Shown then reads the current
 * state afresh each time. Scene references that are not set are skipped.
 */
#include "Sudoku/Screens/MainScreenPresenter.h"

#include "Engine/UI/Button.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Packages/SudokuPuzzle/TimeFormat.h"
#include "Sudoku/Game/SudokuGameManager.h"
#include "Sudoku/Screens/GameScreenPresenter.h"

namespace sudoku {

using sudokupuzzle::TimeFormat;

// Call it once, since each call adds the click actions again. The game and the popups are kept as
// pointers and must outlive the buttons' use of them.
void MainScreenPresenter::Bind(SudokuGameManager& game, sudokupuzzle::PopupManager& popups,
                               AdLink<ISudokuBanner> banner) {
  _game = &game;
  _popups = &popups;
  _banner = banner;
  for (std::size_t i = 0; i < _groupButtons.size(); ++i) {
    // The button's position is the group index, so the buttons must stand in the same order as the
    // manager's groups.
    if (_groupButtons[i]) _groupButtons[i]->OnClick().Add([this, i] { _game->PlayNewGame(static_cast<int>(i)); });
  }
  if (_continueButton) _continueButton->OnClick().Add([this] { _game->ContinueActiveGame(); });
  if (_settingsButton) {
    // The false tells the settings popup that it is not a pause menu, so its button reads "Close".
    _settingsButton->OnClick().Add([this] { _popups->Show(GameScreenPresenter::SettingsPopupId, {false}); });
  }
}

std::string MainScreenPresenter::StatsText(int completed, double minTime, double totalTime) {
  // Also keeps the average below from dividing by zero. Three puzzles in 990 seconds average 330.
  if (completed <= 0) return "Not solved yet";
  return "Solved " + std::to_string(completed) + "  \u00B7  Best " + TimeFormat::FormatTimer(minTime) +
         "  \u00B7  Average " + TimeFormat::FormatTimer(totalTime / completed);
}

void MainScreenPresenter::Shown() {
  if (_game == nullptr) return;
  const auto& groups = _game->PuzzleGroupDatas();
  // Stops at the shorter list, so a group without a text, or a text without a group, is passed
  // over.
  for (std::size_t i = 0; i < groups.size() && i < _groupStatsTexts.size(); ++i) {
    if (_groupStatsTexts[i]) {
      _groupStatsTexts[i]->SetText(StatsText(groups[i].PuzzlesCompleted(), groups[i].MinTime(), groups[i].TotalTime()));
    }
  }
  const bool active = _game->ActivePuzzleData() != nullptr;
  if (_continuePanel) _continuePanel->SetActive(active);
  if (active) {
    if (_continueDifficultyText) _continueDifficultyText->SetText("Difficulty: " + _game->ActivePuzzleDifficultyStr());
    if (_continueTimeText) _continueTimeText->SetText("Time: " + _game->ActivePuzzleTimeStr());
  }
  if (_groupList) {
    const engine::Vector2 at = _groupList->AnchoredPosition();
    // Only y changes: by default -760 leaves room for the continue panel and -420 closes the gap
    // when it is hidden.
    _groupList->SetAnchoredPosition({at.x, active ? _groupListTopBelowContinue : _groupListTop});
  }
  if (ISudokuBanner* banner = _banner.Get()) banner->Show();
}

}  // namespace sudoku
