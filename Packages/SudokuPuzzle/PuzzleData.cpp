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

int IntIn(const json& value, int low, int high, const char* what) {
  if (!value.is_number_integer()) Reject(std::string(what) + " is not an integer");
  const auto number = value.get<std::int64_t>();
  if (number < low || number > high) Reject(std::string(what) + " is out of range");
  return static_cast<int>(number);
}

NoteMask NotesValue(const json& value) {
  const int mask = IntIn(value, 0, AllNotes, "a notes value");
  if ((mask & ~AllNotes) != 0) Reject("a notes value has bits outside 1..9");
  return static_cast<NoteMask>(mask);
}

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
  if (!IsCompleteSolution(solution)) Reject("the solution is not a complete grid");
  for (int cell = 0; cell < CellCount; ++cell) {
    if (givens[cell] != 0 && givens[cell] != solution[cell]) Reject("a given differs from the solution");
    if (givens[cell] != 0 && placedNumbers[cell] != 0) Reject("a number is placed over a given");
  }

  if (const json* list = ArrayField(record, "notes")) {
    if (list->size() != CellCount) Reject("\"notes\" does not hold 81 values");
    for (int cell = 0; cell < CellCount; ++cell) notes[cell] = NotesValue((*list)[cell]);
  }
  if (const json* list = ArrayField(record, "placedHints")) {
    for (const auto& value : *list) {
      const int cell = IntIn(value, 0, CellCount - 1, "a hint cell");
      if (givens[cell] != 0) Reject("a hint is on a given");
      if (placedNumbers[cell] != solution[cell]) Reject("a hint does not hold the solution");
      placedHints[cell] = true;
    }
  }
  if (const json* list = ArrayField(record, "undoHistory")) {
    for (const auto& action : *list) {
      if (!action.is_array()) Reject("an undo entry is not a list");
      UndoAction undo;
      for (const auto& state : action) {
        if (!state.is_array() || state.size() != 3) Reject("an undo cell is not [cell, number, notes]");
        CellState cellState;
        cellState.cell = IntIn(state[0], 0, CellCount - 1, "an undo cell");
        cellState.number = static_cast<std::uint8_t>(IntIn(state[1], 0, 9, "an undo number"));
        cellState.notes = NotesValue(state[2]);
        if (givens[cellState.cell] != 0) Reject("an undo entry changes a given");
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

bool PuzzleData::IsSolved() const {
  for (int cell = 0; cell < CellCount; ++cell) {
    if (!IsCorrect(cell)) return false;
  }
  return true;
}

}  // namespace sudokupuzzle
