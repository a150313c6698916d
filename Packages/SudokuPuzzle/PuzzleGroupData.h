#pragma once
/// A difficulty group of puzzles ("Easy", "Medium", ...): its puzzle files, its statistics and
/// the order in which it hands out puzzles, so that a puzzle comes back only after every other
/// puzzle of the group has been given.
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "Packages/SudokuPuzzle/PuzzleData.h"
#include "Packages/SudokuPuzzle/PuzzleFile.h"

namespace sudokupuzzle {

class PuzzleGroupData {
 public:
  PuzzleGroupData(std::string id, std::string displayName, std::vector<std::string> puzzleFiles);

  const std::string& Id() const { return _id; }
  const std::string& DisplayName() const { return _displayName; }
  const std::vector<std::string>& PuzzleFiles() const { return _puzzleFiles; }

  /// Reads the puzzle files (once; unreadable lines and files are logged and skipped), then takes
  /// the statistics and play order from the saved record, or starts them afresh without one.
  /// A record of the wrong shape throws std::invalid_argument and changes nothing.
  void Load(const std::optional<nlohmann::json>& savedRecord = std::nullopt);
  nlohmann::json Save() const;

  /// The group's next puzzle as a new record, or nullptr when the group has no puzzles.
  std::shared_ptr<PuzzleData> GetPuzzle();

  /// Replaces the puzzles read from the files (tools and tests).
  void SetPuzzles(std::vector<PuzzleEntry> puzzles);
  const std::vector<PuzzleEntry>& Puzzles() const { return _puzzles; }
  /// The generator the next play orders are drawn from.
  void SeedRandom(std::uint32_t seed) { _random.seed(seed); }

  int PuzzlesCompleted() const { return _puzzlesCompleted; }
  void SetPuzzlesCompleted(int value) { _puzzlesCompleted = value; }
  /// Best time in seconds; 0 until a puzzle is completed.
  double MinTime() const { return _minTime; }
  void SetMinTime(double value) { _minTime = value; }
  double TotalTime() const { return _totalTime; }
  void SetTotalTime(double value) { _totalTime = value; }

 private:
  void StartOrder(std::optional<int> avoidFirst);
  void BuildOrder();

  std::string _id;
  std::string _displayName;
  std::vector<std::string> _puzzleFiles;
  std::vector<PuzzleEntry> _puzzles;
  bool _filesRead = false;

  int _puzzlesCompleted = 0;
  double _minTime = 0;
  double _totalTime = 0;

  // The play order is a shuffle of all puzzles, kept as the seed that made it and the position
  // reached, so that the saved record stays small.
  std::uint32_t _orderSeed = 0;
  int _orderNext = 0;
  int _orderCount = 0;
  std::vector<int> _order;
  std::mt19937 _random{std::random_device{}()};
};

}  // namespace sudokupuzzle
