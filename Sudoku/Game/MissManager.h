#pragma once
/// The mistake limit of the puzzle being played: mistakes counted from wrong numbers, the limit of
/// the puzzle's difficulty, and the mistakes popup that opens when the player goes past it. With
/// a limit of L the player may make L mistakes; the next opens the popup and the count stays at L.
/// Saved under "miss_manager" as {"miss_count": n}.
#include <optional>
#include <string>
#include <string_view>

#include "Packages/SudokuPuzzle/ISaveable.h"
#include "Packages/SudokuPuzzle/PopupManager.h"
#include "Sudoku/Game/IMissCountView.h"

namespace sudoku {

class MissManager : public sudokupuzzle::ISaveable {
 public:
  /// The texts handed to the mistakes popup (it shows its own captions; these carry its wording).
  static constexpr const char* PopupTitle = "ミス回数が上限に達しました";
  static constexpr const char* PopupMessage = "ゲームを終わりますか？";
  static constexpr const char* PopupRewardLabel = "広告動画で回復する";
  static constexpr const char* PopupEndLabel = "ゲーム終了する";

  /// Either pointer may be null: no counter to refresh, no popup to open.
  MissManager(IMissCountView* missCountView, sudokupuzzle::PopupManager* popups, std::string popupId);

  int MissCount() const { return _missCount; }
  void SetMissCount(int count) { _missCount = count; }
  // NOLINTNEXTLINE(readability-identifier-naming): the game's own name for the limit
  int MAXMisCount() const { return _maxMissCount; }
  // NOLINTNEXTLINE(readability-identifier-naming)
  void SetMAXMisCount(int limit) { _maxMissCount = limit; }
  const std::string& PopupId() const { return _popupId; }

  /// The limit of a difficulty (3 for a name that is none of the four), then the text.
  void UpdateMaxMissCount(std::string_view difficulty);
  /// Shows the count and the limit.
  void UpdateMistakeCount();
  /// Count 0, and the text.
  void InitializeMistakeCount();
  /// One more mistake: past the limit the popup opens and the count stays at the limit.
  void CountMistake();
  /// Over the limit (strictly): opens the mistakes popup when there is a popup manager and
  /// answers true.
  bool CheckOverLimitMistakeCount();
  /// The count becomes the board's number of wrong cells; then the limit check and the text.
  bool RecountMistakes(int wrongCells);

  std::string SaveId() const override { return "miss_manager"; }
  nlohmann::json Save() const override;
  void LoadSave(const std::optional<nlohmann::json>& record) override;

 private:
  IMissCountView* _missCountView;
  sudokupuzzle::PopupManager* _popups;
  std::string _popupId;
  int _missCount = 0;
  int _maxMissCount = 3;
};

}  // namespace sudoku
