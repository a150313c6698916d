#pragma once
/// The Gomocup brain protocol over the Gomoku computer player: one command line in, the reply
/// lines out. The brain's own stones are kept as black, the manager's as white; the computer
/// player's rules do not depend on the colour's name.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Gomoku/GomokuAI.h"
#include "Gomoku/Stage.h"

namespace gomoku {

/// A Gomocup brain: START, BEGIN, TURN, BOARD ... DONE, TAKEBACK, INFO, RESTART, ABOUT, END.
/// Bad input to a known command gives an "ERROR ..." line and leaves the state as it was; an
/// unknown command gives "UNKNOWN ...", as the protocol asks.
class BrainProtocol {
 public:
  /// Seeded from the system's entropy.
  BrainProtocol();
  /// Seeded, for repeatable games.
  explicit BrainProtocol(std::uint32_t seed);

  /// Handles one input line and returns the lines to send back (often none, or one).
  std::vector<std::string> HandleLine(std::string_view line);

  /// END was received.
  bool Ended() const { return _ended; }
  const NoteGrid& Board() const { return _board; }
  AIDifficulty Difficulty() const { return _ai.Difficulty(); }

 private:
  std::vector<std::string> HandleCommand(std::string_view command, std::string_view arguments);
  std::vector<std::string> HandleBoardLine(std::string_view line);
  std::vector<std::string> HandleInfo(std::string_view arguments);
  std::string Start(std::string_view arguments);
  std::string Turn(std::string_view arguments);
  std::string TakeBack(std::string_view arguments);
  /// Chooses, places and names the brain's own move.
  std::string Move();

  GomokuAI _ai;
  NoteGrid _board = EmptyStage();
  bool _started = false;
  bool _readingBoard = false;
  bool _ended = false;
};

}  // namespace gomoku
