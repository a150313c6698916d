/*
 * Hands out a group's puzzles in shuffled rounds and keeps its statistics. Load reads the puzzle
 * files once and then restores the counters and the play order from a saved record, or starts
 * fresh ones. The order is stored as a seed, a position and a puzzle count, and BuildOrder
 * recreates the permutation from the seed. GetPuzzle steps through it and calls StartOrder when
 * the round is used up.
 */
#include "Packages/SudokuPuzzle/PuzzleGroupData.h"

#include <cmath>
#include <limits>
#include <numeric>
#include <stdexcept>

#include "Engine/Core/Debug.h"

namespace sudokupuzzle {
namespace {

using nlohmann::json;

[[noreturn]] void Reject(const std::string& id, const std::string& why) {
  throw std::invalid_argument("puzzle group \"" + id + "\" record: " + why);
}

double TimeField(const json& record, const char* key, const std::string& id) {
  const auto it = record.find(key);
  if (it == record.end()) return 0;
  if (!it->is_number()) Reject(id, std::string("\"") + key + "\" is not a number");
  const double value = it->get<double>();
  if (!std::isfinite(value) || value < 0) Reject(id, std::string("\"") + key + "\" is not a time");
  return value;
}

// A missing key counts as 0. The limits are tested at 64 bits before the value is narrowed to int,
// so a large number is refused rather than wrapped.
int CountField(const json& record, const char* key, const std::string& id) {
  const auto it = record.find(key);
  if (it == record.end()) return 0;
  if (!it->is_number_integer() || it->get<std::int64_t>() < 0 ||
      it->get<std::int64_t>() > std::numeric_limits<int>::max()) {
    Reject(id, std::string("\"") + key + "\" is not a count");
  }
  return it->get<int>();
}

}  // namespace

PuzzleGroupData::PuzzleGroupData(std::string id, std::string displayName, std::vector<std::string> puzzleFiles)
    : _id(std::move(id)), _displayName(std::move(displayName)), _puzzleFiles(std::move(puzzleFiles)) {}

// Marking the files as read makes a later Load keep these puzzles instead of reading from disk.
// The old order indexed the old list, so a new one is started; the statistics stay as they are.
void PuzzleGroupData::SetPuzzles(std::vector<PuzzleEntry> puzzles) {
  _puzzles = std::move(puzzles);
  _filesRead = true;
  StartOrder(std::nullopt);
}

void PuzzleGroupData::Load(const std::optional<json>& savedRecord) {
  if (!_filesRead) {
    std::vector<PuzzleEntry> puzzles;
    for (const auto& path : _puzzleFiles) {
      auto contents = PuzzleFile::Read(path);
      for (const auto& problem : contents.problems) {
        engine::Debug::LogWarning("[PuzzleGroupData] " + _id + ": skipped " + problem);
      }
      puzzles.insert(puzzles.end(), contents.puzzles.begin(), contents.puzzles.end());
    }
    if (puzzles.empty()) engine::Debug::LogError("[PuzzleGroupData] " + _id + " has no puzzles");
    _puzzles = std::move(puzzles);
    // Set even when no puzzle was found, so later calls do not read the files again.
    _filesRead = true;
  }
  if (!savedRecord) {
    _puzzlesCompleted = 0;
    _minTime = 0;
    _totalTime = 0;
    StartOrder(std::nullopt);
    return;
  }

  const json& record = *savedRecord;
  if (!record.is_object()) Reject(_id, "not an object");
  // Fields are read into locals first. A Reject further down then leaves the statistics and the
  // play order as they were.
  const int completed = CountField(record, "puzzlesCompleted", _id);
  const double minTime = TimeField(record, "minTime", _id);
  const double totalTime = TimeField(record, "totalTime", _id);
  std::optional<std::uint32_t> seed;
  int next = 0;
  int count = 0;
  if (const auto order = record.find("playOrder"); order != record.end()) {
    if (!order->is_object()) Reject(_id, "\"playOrder\" is not an object");
    const auto seedValue = order->find("seed");
    // The seed must fit 32 bits, since cutting off higher bits would silently produce a different
    // order.
    if (seedValue == order->end() || !seedValue->is_number_unsigned() ||
        seedValue->get<std::uint64_t>() > 0xFFFFFFFFu) {
      Reject(_id, "\"playOrder\" has no seed");
    }
    seed = seedValue->get<std::uint32_t>();
    next = CountField(*order, "next", _id);
    count = CountField(*order, "count", _id);
  }

  _puzzlesCompleted = completed;
  _minTime = minTime;
  _totalTime = totalTime;
  // An order made for another set of puzzles (the files changed) means nothing now.
  if (seed && count == static_cast<int>(_puzzles.size()) && next <= count) {
    _orderSeed = *seed;
    _orderNext = next;
    BuildOrder();
  } else {
    StartOrder(std::nullopt);
  }
}

json PuzzleGroupData::Save() const {
  return json{
      {"puzzlesCompleted", _puzzlesCompleted},
      {"minTime", SavedTime(_minTime)},
      {"totalTime", SavedTime(_totalTime)},
      {"playOrder", {{"seed", _orderSeed}, {"next", _orderNext}, {"count", _orderCount}}},
  };
}

// The position moves on when a puzzle is handed out, not when it is completed. With 3 puzzles, the
// third call leaves _orderNext at 3, and the fourth starts a new round that avoids opening with
// the puzzle just given.
std::shared_ptr<PuzzleData> PuzzleGroupData::GetPuzzle() {
  if (!_filesRead) Load();
  if (_puzzles.empty()) return nullptr;
  if (_orderNext >= _orderCount) {
    StartOrder(_orderCount > 0 ? std::optional(_order[_orderCount - 1]) : std::nullopt);
  }
  const int index = _order[_orderNext++];
  return std::make_shared<PuzzleData>(_id, _puzzles[index]);
}

void PuzzleGroupData::StartOrder(std::optional<int> avoidFirst) {
  _orderNext = 0;
  // The puzzle that ended the last round should not open the next one; a fresh seed rather
  // than a swap keeps the order reproducible from the saved seed alone.
  do {
    _orderSeed = static_cast<std::uint32_t>(_random());
    // With a single puzzle each order opens with it, so without the _orderCount > 1 test this loop
    // would never end. Without a puzzle to avoid, it runs once.
    BuildOrder();
  } while (avoidFirst && _orderCount > 1 && _order[0] == *avoidFirst);
}

// The result depends only on _orderSeed and the number of puzzles, which is why those are what
// gets saved. Changing the starting sequence, the loop direction or the modulo would give existing
// saves a different order.
void PuzzleGroupData::BuildOrder() {
  _orderCount = static_cast<int>(_puzzles.size());
  _order.resize(_orderCount);
  std::iota(_order.begin(), _order.end(), 0);
  // Fisher-Yates over mt19937's raw output: std::shuffle and the distributions differ between
  // standard libraries, and a saved seed has to give the same order everywhere.
  std::mt19937 shuffle(_orderSeed);
  for (int i = _orderCount - 1; i > 0; --i) {
    // Picks j from 0 to i. With i = 2 and a raw output of 7, j is 7 % 3 = 1, so places 2 and 1 are
    // swapped.
    const auto j = static_cast<int>(shuffle() % static_cast<std::uint32_t>(i + 1));
    std::swap(_order[i], _order[j]);
  }
}

}  // namespace sudokupuzzle
