#pragma once
/// The match: the position, the disk pieces standing on it, whose turn it is and who plays each
/// side. People move by touching squares (PlayerClick) and by the pass button (PlayerPass); the
/// computer's turn runs as a routine: its search on a worker thread while a one-second timer
/// runs, its move played on the main thread once both have finished.
#include <array>
#include <cstdint>
#include <optional>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Runtime.h"
#include "Reversi/Board.h"
#include "Reversi/Position.h"

namespace reversi {

class Disk;
class ReversiPresenter;
class ReversiTurnUIPresenter;
class Square;

class ReversiGameManager : public engine::Component {
 public:
  static constexpr int BoardSize = 8;

  /// The manager of the running match, or nullptr.
  static ReversiGameManager* Instance();

  /// A person touched square (x, z): the move is played when a person has the turn.
  void PlayerClick(int x, int z);
  /// A person pressed pass: the side to move passes when a person plays it and it has no move.
  void PlayerPass();
  /// Plays a move for the side to move, if it is legal.
  void Place(int x, int z);
  /// Passes for the side to move, if it has no move.
  void Pass();

  /// The side to move is played by the computer.
  bool IsAITurn() const;
  /// The side to move may place on (x, z) now (false once the match has ended).
  bool CanPlaceNow(int x, int z) const;
  const Board& GetBoard() const { return board; }
  /// The piece on (x, z), or nullptr.
  Disk* DiskAt(int x, int z) const;
  Square* SquareAt(int x, int z) const;
  bool IsThinking() const { return thinking; }
  /// Counts every move and pass, so a view can tell the position changed without comparing.
  std::uint64_t Version() const { return _version; }
  /// The cell of the last disk placed, if any.
  std::optional<Position> LastMove() const { return _lastMove; }

  /// {"toMove": "dark" | "light", "computerThinking", "state": "InGame" | "Result"}.
  void WriteState(engine::StateWriter& state) const override;

  /// The squares, set by the scene; each knows its cell.
  std::array<engine::Ref<Square>, BoardSize * BoardSize> squares;  // NOLINT(readability-identifier-naming)
  /// Builds one disk piece (the scene's disk model with its Disk).
  engine::PrefabBuilder disk;  // NOLINT(readability-identifier-naming)
  /// Where new pieces go in the hierarchy.
  engine::Ref<engine::Transform> _diskParent;
  engine::Ref<ReversiTurnUIPresenter> reversiTurnUIPresenter;  // NOLINT(readability-identifier-naming)
  engine::Ref<ReversiPresenter> _presenter;
  bool useAIDark = false;   // NOLINT(readability-identifier-naming)
  bool useAILight = false;  // NOLINT(readability-identifier-naming)
  /// The shortest time before the computer's move or pass is shown.
  int minAIDelayMs = 1000;  // NOLINT(readability-identifier-naming)

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  engine::Routine ComputerTurn();
  /// Lays a new piece for `side` on (x, z), already lying the right way up.
  void PutPiece(int x, int z, Player side);
  void Moved();

  Board board;  // NOLINT(readability-identifier-naming)
  std::array<engine::Ref<Disk>, BoardSize * BoardSize> _disks;
  bool thinking = false;  // NOLINT(readability-identifier-naming)
  std::uint64_t _version = 0;
  std::optional<Position> _lastMove;
};

}  // namespace reversi
