#pragma once
/// The root of the Sudoku scene: it makes the game's rules (board, currencies, mistake limit,
/// game manager), registers their records with the Sudoku save system, connects the screens and
/// popups to them, runs the play timer each frame and saves when the main screen comes back and
/// when a puzzle is completed.
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Packages/SudokuPuzzle/AdvertisementManager.h"
#include "Packages/SudokuPuzzle/CurrencyManager.h"
#include "Packages/SudokuPuzzle/PopupSwitcher.h"
#include "Packages/SudokuPuzzle/PuzzleBoard.h"
#include "Packages/SudokuPuzzle/ScreenSwitcher.h"
#include "Sudoku/Ad/SudokuAdInterfaces.h"
#include "Sudoku/Game/MissManager.h"
#include "Sudoku/Game/SudokuGameManager.h"

namespace shared {
class Localize;
}

namespace sudoku {

class BoardView;
class GameScreenPresenter;
class KeyboardPlay;
class MainScreenPresenter;
class MissCountView;
class MissPopup;
class NotEnoughCurrencyPopup;
class PuzzleCompletePopup;
class SettingsPopup;
class SudokuSoundManager;

/// A difficulty group as the scene offers it.
struct PuzzleGroupSetup {
  std::string id;
  std::string displayName;
  /// Asset path of its puzzle file ("Sudoku/Easy").
  std::string puzzleFile;
};

class SudokuScene : public engine::Component {
 public:
  static constexpr const char* MissPopupId = "miss";

  // Set by the scene description.
  std::vector<PuzzleGroupSetup> _puzzleGroups;
  SudokuGameSettings _gameSettings;
  int _startingHints = 3;
  /// Hints a rewarded video from the not-enough popup pays.
  int _hintsPerVideo = 3;
  engine::Ref<sudokupuzzle::ScreenSwitcher> _screenSwitcher;
  engine::Ref<sudokupuzzle::PopupSwitcher> _popupSwitcher;
  engine::Ref<BoardView> _boardView;
  engine::Ref<MissCountView> _missCountView;
  engine::Ref<MainScreenPresenter> _mainScreen;
  engine::Ref<GameScreenPresenter> _gameScreen;
  engine::Ref<PuzzleCompletePopup> _completePopup;
  engine::Ref<NotEnoughCurrencyPopup> _notEnoughPopup;
  engine::Ref<MissPopup> _missPopup;
  engine::Ref<SettingsPopup> _settingsPopup;
  engine::Ref<KeyboardPlay> _keyboard;
  engine::Ref<SudokuSoundManager> _sound;
  shared::Localize* _localize = nullptr;
  AdLink<ISudokuInterstitial> _interstitial;
  AdLink<ISudokuRewardVideo> _rewardVideo;
  AdLink<ISudokuBanner> _banner;

  SudokuGameManager& Game() { return *_game; }
  sudokupuzzle::PuzzleBoard& Board() { return _board; }
  sudokupuzzle::CurrencyManager& Currencies() { return *_currencies; }
  MissManager& Misses() { return *_misses; }
  sudokupuzzle::ScreenManager& Screens() { return _screenSwitcher->Manager(); }
  sudokupuzzle::PopupManager& Popups() { return _popupSwitcher->Manager(); }

  /// Writes the Sudoku records now; a failure is told to the player (the old file stays).
  void SaveRecords();

  /// {"groupId" ("" without a puzzle), "elapsedTime", "misses", "maxMisses", "hints", "paused"}
  void WriteState(engine::StateWriter& state) const override;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void BindScreens();
  void ScreenShown(const std::string& id);

  // Declared before the game manager, which listens to them: they go after it.
  sudokupuzzle::PuzzleBoard _board;
  sudokupuzzle::AdvertisementManager _advertisements;
  std::unique_ptr<sudokupuzzle::CurrencyManager> _currencies;
  std::unique_ptr<MissManager> _misses;
  std::unique_ptr<SudokuGameManager> _game;
  bool _registered = false;
};

}  // namespace sudoku
