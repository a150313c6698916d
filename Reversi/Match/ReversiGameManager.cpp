#include "Reversi/Match/ReversiGameManager.h"

#include <exception>
#include <string>
#include <vector>

#include "Engine/Core/Debug.h"
#include "Engine/Core/StateWriter.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/Worker.h"
#include "Reversi/AI.h"
#include "Reversi/Game/ReversiGameSettings.h"
#include "Reversi/Game/SoundConstants.h"
#include "Reversi/Match/Disk.h"
#include "Reversi/Match/ReversiPresenter.h"
#include "Reversi/Match/ReversiTurnUIPresenter.h"
#include "Reversi/Match/Square.h"

namespace reversi {

namespace {

engine::Ref<ReversiGameManager>& RegisteredManager() {
  static engine::Ref<ReversiGameManager> registered;
  return registered;
}

std::size_t CellIndex(int x, int z) {
  return static_cast<std::size_t>(x) * ReversiGameManager::BoardSize + static_cast<std::size_t>(z);
}

bool OnMatchBoard(int x, int z) {
  return x >= 0 && x < ReversiGameManager::BoardSize && z >= 0 && z < ReversiGameManager::BoardSize;
}

/// The computer's choice for `position` at the level set for the match, searched on a worker
/// thread; the position is a value, so the main thread keeps reading its own copy meanwhile.
engine::Task<Position> SearchMoveOnWorker(Board position) {
  co_return co_await engine::RunOnWorker([position] { return AI::Think(position); });
}

}  // namespace

ReversiGameManager* ReversiGameManager::Instance() {
  return RegisteredManager().Get();
}

void ReversiGameManager::Awake() {
  engine::Ref<ReversiGameManager>& registered = RegisteredManager();
  if (registered && registered.Get() != this) {
    engine::Debug::LogWarning("GameManager already initialized");
    return;
  }
  registered = this;
}

void ReversiGameManager::OnDestroy() {
  if (RegisteredManager().Get() == this) RegisteredManager().Reset();
}

void ReversiGameManager::Start() {
  board = Board(BoardSize);
  for (const Player side : {Player::Dark, Player::Light}) {
    for (const Position& cell : board.DiskPositions(side)) PutPiece(cell.x, cell.z, side);
  }
  ReversiGameSettings* settings = ReversiGameSettings::Instance();
  const GamePlayMode mode = settings != nullptr ? settings->GameMode : GamePlayMode::PlayerVSAI;
  AI::SetLevel(settings != nullptr ? settings->Level : 1);
  useAIDark = mode == GamePlayMode::PlayerVSAI_PlayerWhite;
  useAILight = mode == GamePlayMode::PlayerVSAI;
  if (reversiTurnUIPresenter) reversiTurnUIPresenter->Show();
}

void ReversiGameManager::Update() {
  if (IsAITurn() && !board.IsEnd() && !thinking) {
    thinking = true;
    StartCoroutine(ComputerTurn());
  }
}

engine::Routine ReversiGameManager::ComputerTurn() {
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
  engine::Task<Position> search = SearchMoveOnWorker(position);
  co_await engine::WaitForSeconds(delay);
  Position move = position.GetMoves().front();
  try {
    move = co_await std::move(search);
  } catch (const std::exception& e) {
    engine::Debug::LogError(std::string("The Reversi computer player failed and plays its first move: ") + e.what());
  }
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
  if (IsAITurn()) return;
  Place(x, z);
}

void ReversiGameManager::PlayerPass() {
  if (IsAITurn()) return;
  Pass();
}

void ReversiGameManager::Place(int x, int z) {
  if (!board.CanPlace(x, z)) return;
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
  if (board.CanMove()) return;
  board = board.Pass();
  Moved();
}

void ReversiGameManager::Moved() {
  ++_version;
  if (reversiTurnUIPresenter) reversiTurnUIPresenter->Refresh();
}

void ReversiGameManager::PutPiece(int x, int z, Player side) {
  Square* square = SquareAt(x, z);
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
  const bool result = _presenter ? _presenter->State() == ReversiPresenter::ReversiState::Result : board.IsEnd();
  state.String("state", result ? "Result" : "InGame");
}

}  // namespace reversi
