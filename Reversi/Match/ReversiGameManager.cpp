/*
 * Keeps the match's position as a Board value and mirrors it with disk pieces on the squares. A
 * person's click or pass and the computer's choice all end in Place or Pass, which swap in a new
 * board, raise the version and refresh the turn display. Update starts ComputerTurn when the
 * computer has the turn, and the thinking flag keeps it to one routine at a time. The worker gets
 * its own copy of the board and hands its answer back through a shared ComputerSearch, so the live
 * board and the pieces are touched outside the worker.
 */
#include "Reversi/Match/ReversiGameManager.h"

#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Engine/Core/Debug.h"
#include "Engine/Core/StateWriter.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/Worker.h"
#include "Engine/Platform/Application.h"
#include "Reversi/AI.h"
#include "Reversi/Game/ReversiGameSettings.h"
#include "Reversi/Game/SoundConstants.h"
#include "Reversi/Match/Disk.h"
#include "Reversi/Match/ReversiPresenter.h"
#include "Reversi/Match/ReversiTurnUIPresenter.h"
#include "Reversi/Match/Square.h"

namespace reversi {

namespace {

// The static lives inside the function so that it is built on first use, whichever of Instance,
// Awake or OnDestroy comes first.
engine::Ref<ReversiGameManager>& RegisteredManager() {
  static engine::Ref<ReversiGameManager> registered;
  return registered;
}

// Cells are stored column by column along z: (2, 4) gives 2 * 8 + 4 = 20. Check OnMatchBoard
// first, because (0, 8) would give 8, which is the slot of (1, 0).
std::size_t CellIndex(int x, int z) {
  return static_cast<std::size_t>(x) * ReversiGameManager::BoardSize + static_cast<std::size_t>(z);
}

bool OnMatchBoard(int x, int z) {
  return x >= 0 && x < ReversiGameManager::BoardSize && z >= 0 && z < ReversiGameManager::BoardSize;
}

/// The computer's search for one turn, run on a worker thread: the main thread keeps reading its
/// own copy of the position meanwhile (boards are values) and looks at the outcome once the
/// timer has run.
class ComputerSearch {
 public:
  // The outcome is written under the same lock as the done flag, so a reader that sees the flag
  // also sees the whole outcome. An empty move means the search failed and the error says why.
  void Finish(std::optional<Position> move, std::string error) {
    {
      std::lock_guard lock(_mutex);
      _move = move;
      _error = std::move(error);
      _done = true;
    }
    _finished.notify_all();
  }
  bool IsDone() {
    std::lock_guard lock(_mutex);
    return _done;
  }
  /// Blocks until the search has ended.
  void Wait() {
    std::unique_lock lock(_mutex);
    // The condition covers a search that finished before the wait began, as well as wake-ups that
    // come without a notification.
    _finished.wait(lock, [this] { return _done; });
  }
  std::optional<Position> Move() {
    std::lock_guard lock(_mutex);
    return _move;
  }
  std::string Error() {
    std::lock_guard lock(_mutex);
    return _error;
  }

 private:
  std::mutex _mutex;
  std::condition_variable _finished;
  bool _done = false;
  std::optional<Position> _move;
  std::string _error;
};

// The work holds its own share of the search, so the outcome still has a place to go if the
// waiting routine is dropped first.
engine::Task<> SearchMoveOnWorker(std::shared_ptr<ComputerSearch> search, Board position) {
  // A named local, not a lambda written inside the co_await: built with GCC 12, that temporary's
  // captures were released once too often, freeing the search while the match still read it.
  auto work = [search = std::move(search), position] {
    // A failed search must call Finish too: without it the done flag would stay down and
    // ComputerTurn would never get past its wait.
    try {
      search->Finish(AI::Think(position), {});
    } catch (const std::exception& e) {
      search->Finish(std::nullopt, e.what());
    }
  };
  co_await engine::RunOnWorker(std::move(work));
}

}  // namespace

ReversiGameManager* ReversiGameManager::Instance() {
  return RegisteredManager().Get();
}

void ReversiGameManager::Awake() {
  engine::Ref<ReversiGameManager>& registered = RegisteredManager();
  // The first manager stays registered; a later one only logs a warning and is not returned by
  // Instance.
  if (registered && registered.Get() != this) {
    engine::Debug::LogWarning("GameManager already initialized");
    return;
  }
  registered = this;
}

void ReversiGameManager::OnDestroy() {
  // Just the registered manager clears the entry, so destroying a duplicate leaves the running
  // match reachable.
  if (RegisteredManager().Get() == this) RegisteredManager().Reset();
}

void ReversiGameManager::Start() {
  board = Board(BoardSize);
  // The opening disks get pieces without going through Place, so the match begins at version 0
  // with no last move.
  for (const Player side : {Player::Dark, Player::Light}) {
    for (const Position& cell : board.DiskPositions(side)) PutPiece(cell.x, cell.z, side);
  }
  ReversiGameSettings* settings = ReversiGameSettings::Instance();
  // Without settings the match is a person on dark against a level 1 computer on light. A mode
  // that matches neither test below leaves both flags false, and people play both sides.
  const GamePlayMode mode = settings != nullptr ? settings->GameMode : GamePlayMode::PlayerVSAI;
  AI::SetLevel(settings != nullptr ? settings->Level : 1);
  useAIDark = mode == GamePlayMode::PlayerVSAI_PlayerWhite;
  useAILight = mode == GamePlayMode::PlayerVSAI;
  if (reversiTurnUIPresenter) reversiTurnUIPresenter->Show();
}

void ReversiGameManager::Update() {
  // The flag goes up before the routine starts and comes down at each of its exits, so the frames
  // in between start no second turn.
  if (IsAITurn() && !board.IsEnd() && !thinking) {
    thinking = true;
    StartCoroutine(ComputerTurn());
  }
}

engine::Routine ReversiGameManager::ComputerTurn() {
  // The search and the fallback move both read this copy, so they judge the same position.
  // Dividing by 1000.0 keeps fractions: 250 ms becomes 0.25 s.
  const Board position = board;
  const double delay = static_cast<double>(minAIDelayMs) / 1000.0;
  if (position.IsEnd()) {
    thinking = false;
    co_return;
  }
  if (!position.CanMove()) {
    co_await engine::WaitForSeconds(delay);
    Pass();
    thinking = false;
    co_return;
  }
  // The search and the timer run side by side; the move waits for both.
  auto search = std::make_shared<ComputerSearch>();
  SearchMoveOnWorker(search, position).Forget(this);
  co_await engine::WaitForSeconds(delay);
  if (engine::Application::IsHeadless()) {
    // Headless frames pass far faster than the clock: waiting here keeps the move on the
    // timer's frame, so a scripted run is the same every time.
    search->Wait();
  } else {
    while (!search->IsDone()) co_await engine::NextFrame();
  }
  // CanMove held for this position, so there is a first move to fall back on when the search
  // brings none.
  Position move = position.GetMoves().front();
  if (const std::optional<Position> chosen = search->Move()) {
    move = *chosen;
  } else {
    engine::Debug::LogError("The Reversi computer player failed and plays its first move: " + search->Error());
  }
  // Place checks the move against the live board again. The flag falls after it, when the turn has
  // already changed; if the computer plays the next side too, Update starts another routine.
  Place(move.x, move.z);
  thinking = false;
}

bool ReversiGameManager::IsAITurn() const {
  return board.Turn() == Player::Dark ? useAIDark : useAILight;
}

bool ReversiGameManager::CanPlaceNow(int x, int z) const {
  return board.CanPlace(x, z);
}

Disk* ReversiGameManager::DiskAt(int x, int z) const {
  return OnMatchBoard(x, z) ? _disks[CellIndex(x, z)].Get() : nullptr;
}

Square* ReversiGameManager::SquareAt(int x, int z) const {
  return OnMatchBoard(x, z) ? squares[CellIndex(x, z)].Get() : nullptr;
}

void ReversiGameManager::PlayerClick(int x, int z) {
  // Place does not ask who plays the side to move, so this check is what keeps a touch from moving
  // for the computer.
  if (IsAITurn()) return;
  Place(x, z);
}

void ReversiGameManager::PlayerPass() {
  if (IsAITurn()) return;
  Pass();
}

void ReversiGameManager::Place(int x, int z) {
  if (!board.CanPlace(x, z)) return;
  // The mover and the disks to turn must be read before the board is replaced, since the new board
  // no longer describes the position before the move.
  const Player mover = board.Turn();
  const std::vector<Position> turnovers = board.GetTurnovers(x, z);
  board = board.Place(x, z);
  PutPiece(x, z, mover);
  for (const Position& cell : turnovers) {
    if (Disk* piece = DiskAt(cell.x, cell.z)) piece->TurnTo(mover);
  }
  _lastMove = Position{x, z};
  PlaySE(SoundConstants::SEName_PutStone);
  Moved();
}

void ReversiGameManager::Pass() {
  // Passing is refused while a move exists, whoever asks for it.
  if (board.CanMove()) return;
  board = board.Pass();
  Moved();
}

void ReversiGameManager::Moved() {
  // The version rises before the refresh, so a view that reads it while refreshing already sees
  // the new number.
  ++_version;
  if (reversiTurnUIPresenter) reversiTurnUIPresenter->Refresh();
}

void ReversiGameManager::PutPiece(int x, int z, Player side) {
  Square* square = SquareAt(x, z);
  // Without a square or a builder no piece appears, yet the match goes on, because the rules read
  // the board and not the pieces.
  if (square == nullptr || !disk) return;
  engine::GameObject* piece = engine::Runtime::Current().Instantiate(disk, _diskParent.Get());
  piece->GetTransform().SetPositionAndRotation(square->GetTransform().Position(), engine::math::Identity());
  Disk* component = piece->GetComponent<Disk>();
  if (component == nullptr) component = piece->AddComponent<Disk>();
  component->PlaceOn(*square, side);
  _disks[CellIndex(x, z)] = component;
}

void ReversiGameManager::WriteState(engine::StateWriter& state) const {
  state.String("toMove", board.Turn() == Player::Dark ? "dark" : "light");
  state.Bool("computerThinking", thinking);
  // With a presenter, the result is reported once its Update has noticed the end, which can be
  // later than the board's own end.
  const bool result = _presenter ? _presenter->State() == ReversiPresenter::ReversiState::Result : board.IsEnd();
  state.String("state", result ? "Result" : "InGame");
}

}  // namespace reversi
