/*
 * Runs a puzzle from start to completion and keeps the state that outlasts it: group statistics,
 * settings and the interstitial counter. New and continued games meet in PlayGame, which hands the
 * puzzle to the board and shows the game screen. From there the board's events drive sounds,
 * mistake counting and completion, while Tick adds play time to the puzzle itself. Completion
 * updates the statistics, gives hints and opens a popup whose answer starts another puzzle of the
 * group or goes back. The board is borrowed, so its callbacks are attached in the constructor and
 * detached in the destructor.
 */
#include "Sudoku/Game/SudokuGameManager.h"

#include <limits>
#include <stdexcept>

#include "Engine/Core/Debug.h"
#include "Packages/SudokuPuzzle/TimeFormat.h"
#include "Sudoku/SudokuGameConstants.h"

namespace sudoku {
namespace {

using nlohmann::json;
using sudokupuzzle::PopupData;
using sudokupuzzle::PuzzleGroupData;

// An absent key takes the fallback, while a key holding anything but a boolean throws instead of
// being converted.
bool GameRecordBool(const json& record, const char* key, bool fallback) {
  const auto it = record.find(key);
  if (it == record.end()) return fallback;
  if (!it->is_boolean()) throw std::invalid_argument(std::string("game record: \"") + key + "\" is not true or false");
  return it->get<bool>();
}

}  // namespace

SudokuGameManager::SudokuGameManager(std::vector<PuzzleGroupData> groups, SudokuGameParts parts,
                                     SudokuGameSettings settings)
    : _puzzleGroups(std::move(groups)), _parts(parts), _settings(settings) {
  _parts.board.Initialize();
  for (auto& group : _puzzleGroups) group.Load();
  ApplyBoardSettings();
  // Each hint costs one unit of the hints currency; the result of TrySpend goes back to the board
  // as the answer.
  _parts.board.SetHintSpender([this] { return _parts.currencies.TrySpend(SudokuGameConstants::HintsCurrencyId, 1); });
  ListenToBoard();
}

// The board is only referenced and its callbacks capture this object, so each listener and the
// hint spender are taken off before the object goes away.
SudokuGameManager::~SudokuGameManager() {
  auto& board = _parts.board;
  board.OnNumberPlaced.Remove(_numberPlaced);
  board.OnNoteChanged.Remove(_noteChanged);
  board.OnCellErased.Remove(_cellErased);
  board.OnHintPlaced.Remove(_hintPlaced);
  board.OnPuzzleSolved.Remove(_puzzleSolved);
  board.SetHintSpender({});
}

void SudokuGameManager::ListenToBoard() {
  auto& board = _parts.board;
  _numberPlaced = board.OnNumberPlaced.Add([this](int, int, bool correct) {
    // Mistakes count only while incorrect numbers are shown. With that setting off, a wrong number
    // sounds like a right one and leaves the count alone.
    if (_showIncorrectNumbers && !correct) {
      Play(BoardSounds::NumberIncorrect);
      _parts.misses.CountMistake();
      return;
    }
    Play(BoardSounds::NumberPlaced);
  });
  _noteChanged = board.OnNoteChanged.Add(
      [this](int, int, bool added) { Play(added ? BoardSounds::NumberPlaced : BoardSounds::Erased); });
  _cellErased = board.OnCellErased.Add([this](int) { Play(BoardSounds::Erased); });
  _hintPlaced = board.OnHintPlaced.Add([this](int) { Play(BoardSounds::HintPlaced); });
  _puzzleSolved = board.OnPuzzleSolved.Add([this] {
    ActivePuzzleCompleted();
    Play(BoardSounds::PuzzleComplete);
  });
}

void SudokuGameManager::Play(const char* sound) {
  if (_parts.sound != nullptr) _parts.sound->Play(sound);
}

void SudokuGameManager::PlayNewGame(int groupIndex) {
  if (groupIndex < 0 || groupIndex >= static_cast<int>(_puzzleGroups.size())) {
    engine::Debug::LogError("[GameManager] PlayNewGame(int groupIndex) : The given groupIndex (" +
                            std::to_string(groupIndex) + ") is out of bounds for the puzzleGroups of size " +
                            std::to_string(_puzzleGroups.size()) + " \"" + std::to_string(groupIndex) + "\"");
    return;
  }
  PlayNewGame(_puzzleGroups[static_cast<std::size_t>(groupIndex)]);
}

void SudokuGameManager::PlayNewGame(const std::string& groupId) {
  PuzzleGroupData* group = GetPuzzleGroup(groupId);
  if (group == nullptr) {
    engine::Debug::LogError(
        "[GameManager] PlayNewGame(string groupId) : Could not find a PuzzleGroupData with the given id \"" + groupId +
        "\"");
    return;
  }
  PlayNewGame(*group);
}

void SudokuGameManager::PlayNewGame(PuzzleGroupData& group) {
  // The puzzle is fetched before anything is reset, so a group with none to give leaves the
  // current game and its mistake count as they were.
  auto puzzle = group.GetPuzzle();
  if (!puzzle) {
    engine::Debug::LogError("[GameManager] The group \"" + group.Id() + "\" has no puzzle to play");
    return;
  }
  // A new puzzle starts without the mistakes of the one it replaces.
  _parts.misses.InitializeMistakeCount();
  PlayGame(std::move(puzzle));
}

void SudokuGameManager::ContinueActiveGame() {
  if (!_activePuzzleData) {
    engine::Debug::LogWarning("[GameManager] ContinueActiveGame : there is no puzzle in progress");
    return;
  }
  // A repeated request while the interstitial is pending is ignored; otherwise a second close
  // listener would be added and the puzzle started twice.
  if (_waitingForAdvertisement) return;
  ISudokuInterstitial* interstitial = _parts.interstitial.Get();
  if (interstitial == nullptr || !interstitial->IsLoaded()) {
    PlayGame(_activePuzzleData);
    return;
  }
  // Set before Show, so the wait is already marked if the close event arrives during that call.
  _waitingForAdvertisement = true;
  // The listener has to remove itself, but its id is known only after Add returns. The shared
  // holder lets the lambda read the id that is filled in afterwards.
  auto listener = std::make_shared<engine::Event<>::ListenerId>();
  *listener =
      interstitial->OnAdClose().Add([interstitial, listener, alive = std::weak_ptr<SudokuGameManager*>(_alive)] {
        interstitial->OnAdClose().Remove(*listener);
        const auto self = alive.lock();
        if (!self) return;
        SudokuGameManager& manager = **self;
        manager._waitingForAdvertisement = false;
        // Checked again because the puzzle may have been dropped while the interstitial was open.
        if (manager._activePuzzleData) manager.PlayGame(manager._activePuzzleData);
      });
  // When the interstitial does not start, the listener and the waiting mark are undone and the
  // puzzle opens at once.
  if (!interstitial->Show()) {
    interstitial->OnAdClose().Remove(*listener);
    _waitingForAdvertisement = false;
    PlayGame(_activePuzzleData);
  }
}

void SudokuGameManager::PlayGame(std::shared_ptr<sudokupuzzle::PuzzleData> puzzle) {
  if (!puzzle) {
    engine::Debug::LogError("[GameManager] PlayGame : no puzzle to play");
    return;
  }
  _activePuzzleData = puzzle;
  _parts.board.Setup(puzzle);
  _parts.screens.Show(GameScreenId);
  ++_numLevelsTillAdd;
  // Continued games count as starts too. With a setting of 3, starts one to three only raise the
  // counter and the fourth asks for an ad. If none is shown the counter keeps its value, so the
  // next start asks again.
  if (_numLevelsTillAdd > _settings.numLevelsBetweenAds && _parts.advertisements.ShowInterstitialAd()) {
    _numLevelsTillAdd = 0;
  }
  // A record saved full and correct (an undo once completed grids without saying so) is
  // completed now instead of refusing every action.
  if (puzzle->IsSolved() && _activePuzzleData == puzzle) {
    ActivePuzzleCompleted();
    Play(BoardSounds::PuzzleComplete);
  }
}

void SudokuGameManager::SetGameSetting(const std::string& setting, bool value) {
  if (setting == "mistakes") {
    _showIncorrectNumbers = value;
  } else if (setting == "notes") {
    _removeNumbersFromNotes = value;
  } else if (setting == "numbers") {
    _hideAllPlacedNumbers = value;
  } else if (setting == "highlight") {
    _highlightSameNumbers = value;
  }
  ApplyBoardSettings();
  OnGameSettingChanged.Raise(setting);
}

// The board is handed values and does not read these fields, so this has to follow each change.
// The same-number highlight is not passed on; it is available through its getter.
void SudokuGameManager::ApplyBoardSettings() {
  _parts.board.SetSettings({_showIncorrectNumbers, _removeNumbersFromNotes, _hideAllPlacedNumbers});
}

void SudokuGameManager::ActivePuzzleCompleted() {
  if (!_activePuzzleData) return;
  // Group and time are read first, because the deletion below releases the puzzle they come from.
  PuzzleGroupData* group = GetPuzzleGroup(_activePuzzleData->groupId);
  const double time = sudokupuzzle::SavedTime(_activePuzzleData->elapsedTime);
  // Dropping the puzzle early means a save made by an OnPuzzleCompleted listener no longer
  // contains it, and a second call for the same puzzle returns at the top.
  DeleteActivePuzzleData();

  bool newBest = false;
  if (group != nullptr) {
    group->SetPuzzlesCompleted(group->PuzzlesCompleted() + 1);
    group->SetTotalTime(group->TotalTime() + time);
    // A minimum of 0 stands for no time yet. A first solve in 300 seconds becomes the best, 320
    // changes nothing, 280 replaces it, and another 280 is not a new best.
    if (group->MinTime() == 0 || time < group->MinTime()) {
      group->SetMinTime(time);
      newBest = true;
    }
  }
  // Refused whole when it would pass the most a player may hold.
  _parts.currencies.Give(SudokuGameConstants::HintsCurrencyId, _settings.hintsPerCompletedPuzzle);
  // Raised after the statistics and the hints, so listeners see both, and before the popup, so it
  // happens even when there is no popup manager.
  OnPuzzleCompleted.Raise();

  if (_parts.popups == nullptr) return;
  const std::string groupId = group != nullptr ? group->Id() : "";
  // The minimum is read after the update, so on a new best the popup receives the same value for
  // the time and the best time.
  PopupData data{group != nullptr ? group->DisplayName() : std::string(), time,
                 group != nullptr ? group->MinTime() : time, newBest};
  // The callback keeps the group's id and looks the group up again when the popup is answered,
  // rather than holding a pointer until then.
  _parts.popups->Show(CompletePopupId, std::move(data), [this, groupId](bool cancelled, const PopupData&) {
    PuzzleGroupData* played = GetPuzzleGroup(groupId);
    if (!cancelled && played != nullptr) {
      PlayNewGame(*played);
      return;
    }
    _parts.screens.Back();
  });
}

bool SudokuGameManager::UpdateMistakeCountWithCheckOverLimit() {
  return _parts.misses.RecountMistakes(_parts.board.GetIncorrectNumber());
}

void SudokuGameManager::UpdateMistake() {
  _parts.misses.UpdateMistakeCount();
}

// Only this object's share of the puzzle is released; the data lives on while another shared
// pointer holds it.
void SudokuGameManager::DeleteActivePuzzleData() {
  _activePuzzleData.reset();
  _parts.misses.InitializeMistakeCount();
}

void SudokuGameManager::Tick(double deltaSeconds) {
  if (_isPaused || !_activePuzzleData || _parts.screens.CurrentScreenId() != GameScreenId) return;
  _activePuzzleData->elapsedTime += deltaSeconds;
}

// The pointer leads into the vector, so adding or removing groups can invalidate it. Keep it for
// immediate use only.
PuzzleGroupData* SudokuGameManager::GetPuzzleGroup(const std::string& id) {
  for (auto& group : _puzzleGroups) {
    if (group.Id() == id) return &group;
  }
  return nullptr;
}

std::string SudokuGameManager::ActivePuzzleTimeStr() const {
  return _activePuzzleData ? sudokupuzzle::TimeFormat::FormatTimer(_activePuzzleData->elapsedTime) : "00:00";
}

std::string SudokuGameManager::ActivePuzzleDifficultyStr() const {
  if (!_activePuzzleData) return "";
  for (const auto& group : _puzzleGroups) {
    if (group.Id() == _activePuzzleData->groupId) return group.DisplayName();
  }
  return "";
}

// Without a game in progress the "activePuzzle" key is left out, which LoadSave reads as no
// puzzle. The paused and waiting states are not saved.
json SudokuGameManager::Save() const {
  json groups = json::array();
  for (const auto& group : _puzzleGroups) groups.push_back({{"id", group.Id()}, {"data", group.Save()}});
  json record{
      {"savedPuzzleGroups", std::move(groups)},
      {"showIncorrectNumbers", _showIncorrectNumbers},
      {"removeNumbersFromNotes", _removeNumbersFromNotes},
      {"hideAllPlacedNumbers", _hideAllPlacedNumbers},
      {"highlightSameNumbers", _highlightSameNumbers},
      {"NumLevelsTillAdd", _numLevelsTillAdd},
  };
  if (_activePuzzleData) record["activePuzzle"] = _activePuzzleData->Save();
  return record;
}

// Everything but the groups returns to its default first, so nothing of the previous state
// survives a record that lacks a key.
void SudokuGameManager::LoadSave(const std::optional<json>& record) {
  _activePuzzleData.reset();
  _showIncorrectNumbers = true;
  _removeNumbersFromNotes = true;
  _hideAllPlacedNumbers = true;
  _highlightSameNumbers = false;
  _numLevelsTillAdd = 0;
  if (!record) {
    for (auto& group : _puzzleGroups) group.Load();
    ApplyBoardSettings();
    return;
  }
  if (!record->is_object()) throw std::invalid_argument("game record: not an object");
  if (const auto active = record->find("activePuzzle"); active != record->end()) {
    _activePuzzleData = std::make_shared<sudokupuzzle::PuzzleData>(*active);
  }
  if (const auto groups = record->find("savedPuzzleGroups"); groups != record->end()) {
    if (!groups->is_array()) throw std::invalid_argument("game record: \"savedPuzzleGroups\" is not a list");
    // Saved groups are matched by id, so their order in the record does not matter.
    for (const auto& entry : *groups) {
      if (!entry.is_object() || !entry.contains("id") || !entry["id"].is_string()) {
        throw std::invalid_argument("game record: a saved group has no id");
      }
      // A group this scene does not offer (any more) is skipped.
      if (PuzzleGroupData* group = GetPuzzleGroup(entry["id"].get<std::string>())) {
        group->Load(entry.contains("data") ? std::optional<json>(entry["data"]) : std::nullopt);
      }
    }
  }
  _showIncorrectNumbers = GameRecordBool(*record, "showIncorrectNumbers", true);
  _removeNumbersFromNotes = GameRecordBool(*record, "removeNumbersFromNotes", true);
  _hideAllPlacedNumbers = GameRecordBool(*record, "hideAllPlacedNumbers", true);
  _highlightSameNumbers = GameRecordBool(*record, "highlightSameNumbers", false);
  if (const auto till = record->find("NumLevelsTillAdd"); till != record->end()) {
    // The range is checked in 64 bits before the value is narrowed to int, so a count too large
    // for int is rejected instead of wrapping.
    if (!till->is_number_integer() || till->get<std::int64_t>() < 0 ||
        till->get<std::int64_t>() > std::numeric_limits<int>::max()) {
      throw std::invalid_argument("game record: \"NumLevelsTillAdd\" is not a count");
    }
    _numLevelsTillAdd = till->get<int>();
  }
  // The board still holds the earlier settings until this call hands it the loaded ones.
  ApplyBoardSettings();
}

}  // namespace sudoku
