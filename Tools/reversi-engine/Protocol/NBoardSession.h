#pragma once
/// One conversation of the Reversi engine with an NBoard-protocol front end, a line at a time.
#include <optional>
#include <string>
#include <vector>

#include "Reversi/Board.h"
#include "Reversi/Position.h"

namespace reversi::nboard {

/// Square names: letter A.. is x = 0.., digit 1.. is z = size - 1 down to 0, so that the 8 x 8
/// start and its first moves carry their usual names (dark on D5 and E4, first moves C4, D3, E6, F5).
std::string SquareName(Position p, int size);
/// The position named by `text` ("f5", "F5"), or none when it is not a square of the board.
std::optional<Position> ParseSquare(const std::string& text, int size);

/// The engine side of the protocol: commands in, reply lines out. Bad input is answered with a
/// "status error: ..." line and leaves the game as it was.
class NBoardSession {
 public:
  /// The reply lines to one command line (often none).
  std::vector<std::string> Handle(const std::string& line);
  /// True after "quit".
  bool Finished() const { return _finished; }

  const Board& CurrentBoard() const { return _board; }
  int Level() const { return _level; }

 private:
  std::vector<std::string> SetGame(const std::string& ggf);
  std::vector<std::string> Move(const std::string& text);
  std::vector<std::string> Go() const;

  Board _board;
  int _level = 10;
  bool _finished = false;
};

/// A board with moves applied, read from a GGF game record; throws std::invalid_argument with
/// the reason when the record is malformed or a move is illegal.
Board ParseGgfGame(const std::string& ggf);
/// The board after the side to move plays `text` ("F5", "PA", optionally followed by
/// "/eval/time"); throws std::invalid_argument when the move is malformed or illegal.
Board ApplyMove(const Board& board, const std::string& text);

}  // namespace reversi::nboard
