#pragma once
/// The Sudoku game's rules around the puzzle package: starting, continuing and completing
/// puzzles, the play timer, the game settings, the pacing of interstitials between puzzles, the
/// statistics of each difficulty group and the hints earned by solving. It listens to the board
/// for mistakes, sounds and completion. Saved under "game_manager".
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "Packages/SudokuPuzzle/AdvertisementManager.h"
#include "Packages/SudokuPuzzle/CurrencyManager.h"
#include "Packages/SudokuPuzzle/ISaveable.h"
#include "Packages/SudokuPuzzle/PopupManager.h"
#include "Packages/SudokuPuzzle/PuzzleBoard.h"
#include "Packages/SudokuPuzzle/PuzzleGroupData.h"
#include "Packages/SudokuPuzzle/ScreenManager.h"
#include "Sudoku/Ad/SudokuAdInterfaces.h"
#include "Sudoku/Game/MissManager.h"
#include "Sudoku/Sound/ISoundPlayer.h"

namespace sudoku {

/// What the game manager works with; it owns none of them. The interstitial, the sound player
/// and the popups may be missing.
struct SudokuGameParts {
  sudokupuzzle::PuzzleBoard& board;
  sudokupuzzle::ScreenManager& screens;
  sudokupuzzle::CurrencyManager& currencies;
  sudokupuzzle::AdvertisementManager& advertisements;
  MissManager& misses;
  sudokupuzzle::PopupManager* popups = nullptr;
  AdLink<ISudokuInterstitial> interstitial;
  ISoundPlayer* sound = nullptr;
};

/// The scene's settings of the game.
struct SudokuGameSettings {
  int hintsPerCompletedPuzzle = 2;
  /// Game starts between two interstitials.
  int numLevelsBetweenAds = 3;
};

class SudokuGameManager : public sudokupuzzle::ISaveable {
 public:
  static constexpr const char* GameScreenId = "game";
  static constexpr const char* MainScreenId = "main";
  static constexpr const char* CompletePopupId = "puzzle_complete";

  /// Sets the board up for the game (settings, hint payment, listeners) and lets every group
  /// read its puzzle files. The saved record comes later through LoadSave.
  SudokuGameManager(std::vector<sudokupuzzle::PuzzleGroupData> groups, SudokuGameParts parts,
                    SudokuGameSettings settings = {});
  ~SudokuGameManager() override;
  SudokuGameManager(const SudokuGameManager&) = delete;
  SudokuGameManager& operator=(const SudokuGameManager&) = delete;

  /// A new puzzle of the group; a bad index or id is logged and nothing starts.
  void PlayNewGame(int groupIndex);
  void PlayNewGame(const std::string& groupId);
  void PlayNewGame(sudokupuzzle::PuzzleGroupData& group);
  /// Resumes the active puzzle, through an interstitial when one is ready.
  void ContinueActiveGame();
  /// Shows the puzzle on the board and switches to the game screen.
  void PlayGame(std::shared_ptr<sudokupuzzle::PuzzleData> puzzle);

  /// "mistakes", "notes", "numbers" (and "highlight", the same-number highlight); other names
  /// change nothing. OnGameSettingChanged follows either way.
  void SetGameSetting(const std::string& setting, bool value);
  /// The board reported the puzzle solved.
  void ActivePuzzleCompleted();
  /// The count becomes the board's wrong cells, then the limit check (true: over the limit).
  bool UpdateMistakeCountWithCheckOverLimit();
  /// Refreshes the mistake text.
  void UpdateMistake();
  /// Drops the game in progress and clears the mistake count.
  void DeleteActivePuzzleData();
  /// Adds the frame's time to the active puzzle while it is played: on the game screen, not paused.
  void Tick(double deltaSeconds);

  sudokupuzzle::PuzzleGroupData* GetPuzzleGroup(const std::string& id);
  std::vector<sudokupuzzle::PuzzleGroupData>& PuzzleGroupDatas() { return _puzzleGroups; }
  const std::vector<sudokupuzzle::PuzzleGroupData>& PuzzleGroupDatas() const { return _puzzleGroups; }
  const std::shared_ptr<sudokupuzzle::PuzzleData>& ActivePuzzleData() const { return _activePuzzleData; }
  /// The timer text of the active puzzle, "00:00" without one.
  std::string ActivePuzzleTimeStr() const;
  /// The display name of the active puzzle's group, "" without one.
  std::string ActivePuzzleDifficultyStr() const;

  bool ShowIncorrectNumbers() const { return _showIncorrectNumbers; }
  bool RemoveNumbersFromNotes() const { return _removeNumbersFromNotes; }
  bool HideAllPlacedNumbers() const { return _hideAllPlacedNumbers; }
  /// Every cell holding the selected cell's number is marked (off unless the player turns it on).
  bool HighlightSameNumbers() const { return _highlightSameNumbers; }
  int HintsPerCompletedPuzzle() const { return _settings.hintsPerCompletedPuzzle; }
  int NumLevelsTillAdd() const { return _numLevelsTillAdd; }
  void SetNumLevelsTillAdd(int value) { _numLevelsTillAdd = value; }
  bool IsPaused() const { return _isPaused; }
  void SetPaused(bool paused) { _isPaused = paused; }
  /// Waiting for the interstitial shown before a continued puzzle.
  bool IsWaitingForAdvertisement() const { return _waitingForAdvertisement; }

  std::string SaveId() const override { return "game_manager"; }
  nlohmann::json Save() const override;
  void LoadSave(const std::optional<nlohmann::json>& record) override;

  /// (setting name): told after every setting change.
  engine::Event<const std::string&> OnGameSettingChanged;
  /// A puzzle was completed and its group's statistics changed (the records are worth saving).
  engine::Event<> OnPuzzleCompleted;

 private:
  void ApplyBoardSettings();
  void Play(const char* sound);
  void ListenToBoard();

  std::vector<sudokupuzzle::PuzzleGroupData> _puzzleGroups;
  SudokuGameParts _parts;
  SudokuGameSettings _settings;
  std::shared_ptr<sudokupuzzle::PuzzleData> _activePuzzleData;
  bool _showIncorrectNumbers = true;
  bool _removeNumbersFromNotes = true;
  bool _hideAllPlacedNumbers = true;
  bool _highlightSameNumbers = false;
  bool _isPaused = false;
  int _numLevelsTillAdd = 0;
  bool _waitingForAdvertisement = false;
  // Listeners left on the interstitial check it: the wrapper may outlive this object.
  std::shared_ptr<SudokuGameManager*> _alive = std::make_shared<SudokuGameManager*>(this);
  engine::Event<int, int, bool>::ListenerId _numberPlaced = 0;
  engine::Event<int, int, bool>::ListenerId _noteChanged = 0;
  engine::Event<int>::ListenerId _cellErased = 0;
  engine::Event<int>::ListenerId _hintPlaced = 0;
  engine::Event<>::ListenerId _puzzleSolved = 0;
};

}  // namespace sudoku
