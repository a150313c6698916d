#include "Packages/SudokuPuzzle/PuzzleBoard.h"

#include <stdexcept>
#include <string>

#include "Engine/Core/Errors.h"

namespace sudokupuzzle {
namespace {

void CheckCell(int cell) {
  if (cell < 0 || cell >= CellCount) {
    throw std::out_of_range("cell " + std::to_string(cell) + " is outside the board");
  }
}

void CheckNumber(int number) {
  if (number < 1 || number > 9) {
    throw std::out_of_range("number " + std::to_string(number) + " is not 1..9");
  }
}

NoteMask Bit(int number) {
  return static_cast<NoteMask>(1u << number);
}

}  // namespace

void PuzzleBoard::Initialize() {
  _puzzle.reset();
  _selected.reset();
  _notesMode = false;
  _solvedRaised = false;
  OnBoardChanged.Raise();
}

void PuzzleBoard::Setup(std::shared_ptr<PuzzleData> puzzle) {
  if (!puzzle) throw std::invalid_argument("PuzzleBoard::Setup needs a puzzle");
  _puzzle = std::move(puzzle);
  _selected.reset();
  _notesMode = false;
  // A record that comes back already solved must not report its completion again.
  _solvedRaised = _puzzle->IsSolved();
  OnBoardChanged.Raise();
}

void PuzzleBoard::SetSettings(const BoardSettings& settings) {
  if (settings == _settings) return;
  _settings = settings;
  OnBoardChanged.Raise();
}

void PuzzleBoard::SelectCell(int cell) {
  CheckCell(cell);
  _selected = cell;
}

bool PuzzleBoard::NumberButtonPressed(int number) {
  if (!_selected || !_puzzle) return false;
  return _notesMode ? ToggleNote(*_selected, number) : PlaceNumber(*_selected, number);
}

bool PuzzleBoard::EraseButtonPressed() {
  if (!_selected || !_puzzle) return false;
  return Erase(*_selected);
}

bool PuzzleBoard::HintButtonPressed() {
  if (!_selected || !_puzzle) return false;
  return PlaceHint(*_selected);
}

std::shared_ptr<PuzzleData> PuzzleBoard::Require() const {
  if (!_puzzle) throw engine::InvalidOperationError("the board has no puzzle; call Setup first");
  return _puzzle;
}

bool PuzzleBoard::Playable(int cell) const {
  return !_puzzle->IsFixed(cell) && !_solvedRaised;
}

bool PuzzleBoard::PlaceNumber(int cell, int number) {
  CheckCell(cell);
  CheckNumber(number);
  // Held for the whole action: a listener may set up another puzzle meanwhile.
  const auto kept = Require();
  PuzzleData& puzzle = *kept;
  if (!Playable(cell) || puzzle.placedNumbers[cell] == number) return false;
  UndoAction undo;
  undo.before.push_back({cell, puzzle.placedNumbers[cell], puzzle.notes[cell]});
  puzzle.placedNumbers[cell] = static_cast<std::uint8_t>(number);
  puzzle.notes[cell] = 0;
  if (_settings.removeNumbersFromNotes) RemoveFromPeerNotes(puzzle, cell, number, &undo);
  Record(puzzle, std::move(undo));
  OnCellChanged.Raise(cell);
  OnNumberPlaced.Raise(cell, number, puzzle.IsCorrect(cell));
  TestSolved(kept);
  return true;
}

bool PuzzleBoard::ToggleNote(int cell, int number) {
  CheckCell(cell);
  CheckNumber(number);
  // Held for the whole action: a listener may set up another puzzle meanwhile.
  const auto kept = Require();
  PuzzleData& puzzle = *kept;
  // Notes belong to empty cells only.
  if (!Playable(cell) || puzzle.placedNumbers[cell] != 0) return false;
  Record(puzzle, {{{cell, 0, puzzle.notes[cell]}}});
  puzzle.notes[cell] ^= Bit(number);
  const bool added = (puzzle.notes[cell] & Bit(number)) != 0;
  OnCellChanged.Raise(cell);
  OnNoteChanged.Raise(cell, number, added);
  return true;
}

bool PuzzleBoard::Erase(int cell) {
  CheckCell(cell);
  // Held for the whole action: a listener may set up another puzzle meanwhile.
  const auto kept = Require();
  PuzzleData& puzzle = *kept;
  if (!Playable(cell) || (puzzle.placedNumbers[cell] == 0 && puzzle.notes[cell] == 0)) return false;
  Record(puzzle, {{{cell, puzzle.placedNumbers[cell], puzzle.notes[cell]}}});
  puzzle.placedNumbers[cell] = 0;
  puzzle.notes[cell] = 0;
  OnCellChanged.Raise(cell);
  OnCellErased.Raise(cell);
  return true;
}

bool PuzzleBoard::Undo() {
  // Held for the whole action: a listener may set up another puzzle meanwhile.
  const auto kept = Require();
  PuzzleData& puzzle = *kept;
  if (_solvedRaised || puzzle.undoHistory.empty()) return false;
  UndoAction action = std::move(puzzle.undoHistory.back());
  puzzle.undoHistory.pop_back();
  // Later states first, so a cell recorded twice ends at its oldest state.
  for (auto it = action.before.rbegin(); it != action.before.rend(); ++it) {
    // A hint placed since then is paid for and stays.
    if (puzzle.IsFixed(it->cell)) continue;
    puzzle.placedNumbers[it->cell] = it->number;
    puzzle.notes[it->cell] = it->notes;
    OnCellChanged.Raise(it->cell);
  }
  OnUndone.Raise();
  // Undoing an erase can fill the last empty cell (the others having been filled by hints).
  TestSolved(kept);
  return true;
}

bool PuzzleBoard::PlaceHint(int cell) {
  CheckCell(cell);
  // Held for the whole action: a listener may set up another puzzle meanwhile.
  const auto kept = Require();
  PuzzleData& puzzle = *kept;
  if (!Playable(cell)) return false;
  if (_hintSpender && !_hintSpender()) return false;
  const int number = puzzle.solution[cell];
  puzzle.placedNumbers[cell] = static_cast<std::uint8_t>(number);
  puzzle.placedHints[cell] = true;
  puzzle.notes[cell] = 0;
  // A paid hint is not undone, so what it takes from the notes is not recorded either.
  if (_settings.removeNumbersFromNotes) RemoveFromPeerNotes(puzzle, cell, number, nullptr);
  OnCellChanged.Raise(cell);
  OnHintPlaced.Raise(cell);
  TestSolved(kept);
  return true;
}

void PuzzleBoard::RemoveFromPeerNotes(PuzzleData& puzzle, int cell, int number, UndoAction* undo) {
  for (int peer = 0; peer < CellCount; ++peer) {
    if (!ArePeers(cell, peer) || (puzzle.notes[peer] & Bit(number)) == 0) continue;
    if (undo != nullptr) undo->before.push_back({peer, puzzle.placedNumbers[peer], puzzle.notes[peer]});
    puzzle.notes[peer] &= static_cast<NoteMask>(~Bit(number));
    OnCellChanged.Raise(peer);
  }
}

void PuzzleBoard::Record(PuzzleData& puzzle, UndoAction action) {
  auto& history = puzzle.undoHistory;
  history.push_back(std::move(action));
  if (history.size() > MaxUndoHistory) history.erase(history.begin());
}

void PuzzleBoard::TestSolved(const std::shared_ptr<PuzzleData>& played) {
  if (_puzzle != played || _solvedRaised || !_puzzle->IsSolved()) return;
  _solvedRaised = true;
  OnPuzzleSolved.Raise();
}

int PuzzleBoard::GetIncorrectNumber() const {
  if (!_puzzle) return 0;
  int count = 0;
  for (int cell = 0; cell < CellCount; ++cell) {
    if (_puzzle->placedNumbers[cell] != 0 && !_puzzle->IsCorrect(cell)) ++count;
  }
  return count;
}

bool PuzzleBoard::IsSolved() const {
  return _puzzle && _puzzle->IsSolved();
}

bool PuzzleBoard::IsMarkedIncorrect(int cell) const {
  CheckCell(cell);
  return _settings.showIncorrectNumbers && _puzzle && _puzzle->placedNumbers[cell] != 0 && !_puzzle->IsCorrect(cell);
}

int PuzzleBoard::CorrectCount(int number) const {
  CheckNumber(number);
  if (!_puzzle) return 0;
  int count = 0;
  for (int cell = 0; cell < CellCount; ++cell) {
    if (_puzzle->NumberAt(cell) == number && _puzzle->IsCorrect(cell)) ++count;
  }
  return count;
}

bool PuzzleBoard::IsNumberButtonShown(int number) const {
  return !(_settings.hideAllPlacedNumbers && CorrectCount(number) >= GridSide);
}

}  // namespace sudokupuzzle
