/*
 * Turns a saved JSON record into a puzzle in play and back again. The JSON constructor fills the
 * grids first, since hints and undo steps are then tested against them, and a field that breaks a
 * rule ends in Reject, which throws, so the caller never receives a half-filled record. Save
 * writes the keys the constructor reads, so the two must change together. The solved test compares
 * the shown numbers with the solution.
 */
#include "Packages/SudokuPuzzle/PuzzleData.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace sudokupuzzle {
namespace {

using nlohmann::json;

[[noreturn]] void Reject(const std::string& why) {
  throw std::invalid_argument("puzzle record: " + why);
}

// A missing optional grid comes back as zeros, meaning nothing placed. A key that is present must
// still parse, even when it is optional.
Grid GridField(const json& record, const char* key, bool required) {
  const auto it = record.find(key);
  if (it == record.end()) {
    if (required) Reject(std::string("missing \"") + key + "\"");
    return Grid{};
  }
  if (!it->is_string()) Reject(std::string("\"") + key + "\" is not a string");
  const auto grid = ParseGrid(it->get<std::string>());
  if (!grid) Reject(std::string("\"") + key + "\" is not 81 digits");
  return *grid;
}

// The value is read as 64 bits and narrowed only after the range test. Narrowing first could turn
// 4294967297 into 1 and let it pass.
int IntIn(const json& value, int low, int high, const std::string& what) {
  if (!value.is_number_integer()) Reject(what + " is not an integer");
  const auto number = value.get<std::int64_t>();
  if (number < low || number > high) Reject(what + " is out of range");
  return static_cast<int>(number);
}

NoteMask NotesValue(const json& value, const std::string& what) {
  const int mask = IntIn(value, 0, AllNotes, what);
  // The range test alone lets bit 0 through, because AllNotes is 1022 and covers bits 1 to 9. The
  // value 3 is in range, yet 3 & ~AllNotes is 1, so it is rejected here.
  if ((mask & ~AllNotes) != 0) Reject(what + " has bits outside 1..9");
  return static_cast<NoteMask>(mask);
}

// Returns nullptr for a missing key, which callers treat as nothing saved. The pointer refers into
// the record and is valid only while the record lives unchanged.
const json* ArrayField(const json& record, const char* key) {
  const auto it = record.find(key);
  if (it == record.end()) return nullptr;
  if (!it->is_array()) Reject(std::string("\"") + key + "\" is not a list");
  return &*it;
}

}  // namespace

double SavedTime(double seconds) {
  // JSON has no NaN or infinity (they would be written as null and the record then rejected).
  return std::isfinite(seconds) && seconds > 0 ? seconds : 0;
}

PuzzleData::PuzzleData(std::string groupId, const PuzzleEntry& entry)
    : groupId(std::move(groupId)), givens(entry.givens), solution(entry.solution) {}

PuzzleData::PuzzleData(const json& record) {
  if (!record.is_object()) Reject("not an object");
  const auto group = record.find("groupId");
  if (group == record.end() || !group->is_string()) Reject("\"groupId\" missing or not a string");
  groupId = group->get<std::string>();
  givens = GridField(record, "givens", true);
  solution = GridField(record, "solution", true);
  placedNumbers = GridField(record, "placedNumbers", false);
  if (!IsCompleteSolution(solution)) Reject("\"solution\" is not a complete grid");
  for (int cell = 0; cell < CellCount; ++cell) {
    const std::string at = " at cell " + std::to_string(cell);
    if (givens[cell] != 0 && givens[cell] != solution[cell]) Reject("\"givens\" differs from \"solution\"" + at);
    // NumberAt prefers the given, so a number placed beneath one would be stored but never shown.
    // Wrong numbers on other cells are accepted, as they are ordinary play.
    if (givens[cell] != 0 && placedNumbers[cell] != 0) Reject("\"placedNumbers\" has a number over a given" + at);
  }

  if (const json* list = ArrayField(record, "notes")) {
    if (list->size() != CellCount) Reject("\"notes\" does not hold 81 values");
    for (int cell = 0; cell < CellCount; ++cell) {
      // Messages count entries from 1 while cells count from 0, so "entry 1" is cell 0.
      notes[cell] = NotesValue((*list)[cell], "\"notes\" entry " + std::to_string(cell + 1));
    }
  }
  if (const json* list = ArrayField(record, "placedHints")) {
    int number = 0;
    for (const auto& value : *list) {
      const std::string entry = "\"placedHints\" entry " + std::to_string(++number);
      const int cell = IntIn(value, 0, CellCount - 1, entry);
      if (givens[cell] != 0) Reject(entry + " is on a given");
      // A hint is a fixed cell, so a wrong number under one could never be corrected by the
      // player. This test needs placedNumbers and solution to be filled already. A cell listed
      // twice just sets the same flag again.
      if (placedNumbers[cell] != solution[cell]) Reject(entry + " does not hold the solution");
      placedHints[cell] = true;
    }
  }
  if (const json* list = ArrayField(record, "undoHistory")) {
    int number = 0;
    for (const auto& action : *list) {
      const std::string entry = "\"undoHistory\" entry " + std::to_string(++number);
      if (!action.is_array()) Reject(entry + " is not a list");
      UndoAction undo;
      // Each state is a cell's content before the action. For example [40, 5, 6] says cell 40 held
      // number 5 and notes 1 and 2, since 6 has bits 1 and 2 set.
      for (const auto& state : action) {
        if (!state.is_array() || state.size() != 3) Reject(entry + " has a cell that is not [cell, number, notes]");
        CellState cellState;
        cellState.cell = IntIn(state[0], 0, CellCount - 1, entry + ", a cell");
        cellState.number = static_cast<std::uint8_t>(IntIn(state[1], 0, 9, entry + ", a number"));
        cellState.notes = NotesValue(state[2], entry + ", a notes value");
        if (givens[cellState.cell] != 0) Reject(entry + " changes a given");
        undo.before.push_back(cellState);
      }
      undoHistory.push_back(std::move(undo));
    }
  }
  if (const auto time = record.find("elapsedTime"); time != record.end()) {
    if (!time->is_number()) Reject("\"elapsedTime\" is not a number");
    elapsedTime = time->get<double>();
    if (!std::isfinite(elapsedTime) || elapsedTime < 0) Reject("\"elapsedTime\" is not a time");
  }
}

// Hints are saved as a list of cell indices in rising order, while notes keep one mask for each of
// the 81 cells. The time passes through SavedTime so that the constructor accepts it on the next
// load.
json PuzzleData::Save() const {
  json hints = json::array();
  for (int cell = 0; cell < CellCount; ++cell) {
    if (placedHints[cell]) hints.push_back(cell);
  }
  json history = json::array();
  for (const auto& action : undoHistory) {
    json entry = json::array();
    for (const auto& state : action.before) {
      entry.push_back(json::array({state.cell, state.number, state.notes}));
    }
    history.push_back(std::move(entry));
  }
  return json{
      {"groupId", groupId},
      {"givens", GridToString(givens)},
      {"solution", GridToString(solution)},
      {"placedNumbers", GridToString(placedNumbers)},
      {"notes", notes},
      {"placedHints", std::move(hints)},
      {"undoHistory", std::move(history)},
      {"elapsedTime", SavedTime(elapsedTime)},
  };
}

// An empty cell counts as 0, which matches no digit of a complete solution, so a partly filled
// board is not solved.
bool PuzzleData::IsSolved() const {
  for (int cell = 0; cell < CellCount; ++cell) {
    if (!IsCorrect(cell)) return false;
  }
  return true;
}

}  // namespace sudokupuzzle
