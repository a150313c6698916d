/*
 * Counts mistakes against a limit, passes both numbers to the counter view and asks the popup
 * manager for the mistakes popup once the count exceeds the limit. Single mistakes and whole-board
 * recounts both run the same limit check before refreshing the text. Loading replaces the count
 * alone, so the text needs a separate refresh.
 */
#include "Sudoku/Game/MissManager.h"

#include <limits>
#include <stdexcept>

#include "Sudoku/SudokuGameConstants.h"

namespace sudoku {

MissManager::MissManager(IMissCountView* missCountView, sudokupuzzle::PopupManager* popups, std::string popupId)
    : _missCountView(missCountView), _popups(popups), _popupId(std::move(popupId)) {}

void MissManager::UpdateMaxMissCount(std::string_view difficulty) {
  _maxMissCount = SudokuGameConstants::MissLimitFor(difficulty);
  UpdateMistakeCount();
}

void MissManager::UpdateMistakeCount() {
  if (_missCountView != nullptr) _missCountView->SetMissText(_missCount, _maxMissCount);
}

void MissManager::InitializeMistakeCount() {
  _missCount = 0;
  UpdateMistakeCount();
}

// With limit 3 and count 3, the increment gives 4, the check opens the popup, and the count
// returns to 3 before it is displayed.
void MissManager::CountMistake() {
  ++_missCount;
  if (CheckOverLimitMistakeCount()) _missCount = _maxMissCount;
  UpdateMistakeCount();
}

bool MissManager::CheckOverLimitMistakeCount() {
  if (_missCount <= _maxMissCount) return false;
  if (_popups != nullptr) {
    _popups->Show(_popupId, {std::string(PopupTitle), std::string(PopupMessage), std::string(PopupRewardLabel),
                             std::string(PopupEndLabel)});
  }
  return true;
}

// Unlike CountMistake, this keeps the excess: 5 wrong cells under a limit of 3 leave the count at
// 5.
bool MissManager::RecountMistakes(int wrongCells) {
  _missCount = wrongCells;
  const bool over = CheckOverLimitMistakeCount();
  UpdateMistakeCount();
  return over;
}

nlohmann::json MissManager::Save() const {
  return nlohmann::json{{"miss_count", _missCount}};
}

void MissManager::LoadSave(const std::optional<nlohmann::json>& record) {
  if (!record) {
    _missCount = 0;
    return;
  }
  if (!record->is_object()) throw std::invalid_argument("miss record: not an object");
  const auto count = record->find("miss_count");
  if (count == record->end()) {
    _missCount = 0;
    return;
  }
  if (!count->is_number_integer() || count->get<std::int64_t>() < 0 ||
      count->get<std::int64_t>() > std::numeric_limits<int>::max()) {
    throw std::invalid_argument("miss record: \"miss_count\" is not a count");
  }
  _missCount = count->get<int>();
}

}  // namespace sudoku
