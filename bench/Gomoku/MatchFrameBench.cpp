// What one frame of a Gomoku match costs, headless and drawn offscreen (each frame finished
// before the next), with the board half full and the hint on; and what the computer's turn
// costs when its search runs on a worker and the frame picks the answer up. "allocs/frame"
// counts operator new calls (every thread) per frame once the match has settled.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <stdexcept>

#include "Engine/Core/Runtime.h"
#include "FennickFramework/Ad/AdMobInitializer.h"
#include "FennickFramework/FennickFramework.h"
#include "Gomoku/Common/GomokuComputer.h"
#include "Gomoku/Level.h"
#include "Gomoku/Match/ComputerTurn.h"
#include "Gomoku/Match/HintPresenter.h"
#include "Gomoku/Scenes/GomokuScenes.h"
#include "Gomoku/Settings/GomokuGameSettings.h"
#include "bench/Support/FrameBench.h"
#include "tests/Support/CountingAllocator.h"

namespace gomoku {
namespace {

struct MatchInProgress : benchsupport::BenchRuntime {
  explicit MatchInProgress(bool rendered) : BenchRuntime("gomoku", rendered) {
    fennick::RegisterFennickFramework(*runtime);
    fennick::AdMobInitializer::Initialize();
    RegisterGomokuScenes(*runtime);
    GomokuGameSettings::Instance()->SetShowHint(true);
    // The computer's search is seeded, and a seed whose game ends before forty stones gives way
    // to the next, so every run measures the same kind of position.
    bool settled = false;
    for (std::uint32_t seed = 1; seed <= 20 && !settled; ++seed) {
      GomokuComputer::Current().AI().Seed(seed);
      settled = PlayFortyStones();
    }
    if (!settled) throw std::logic_error("no seed left a match in progress after forty stones");
    // Two seconds for the first pictures of every text.
    runtime->StepFrames(60);
  }
  /// Forty stones, the person playing the hint's point and the computer answering; false when
  /// the match ended first.
  bool PlayFortyStones() {
    runtime->LoadScene(MainScenePath);
    runtime->StepFrames(3);
    Level& level = *runtime->FindObjectOfType<Level>();
    while (level.UndoStack().size() < 40 && level.GetGameResult() == GameResult::None) {
      if (level.IsCPUTurn()) {
        runtime->StepFrames(1);
        continue;
      }
      StagePoint point;
      if (!HintPresenter::BestPoint(level.StageNotes(), level.BlackTurn(), AIDifficulty::Easy, point)) break;
      level.SetStageCursorX(point.x);
      level.SetStageCursorY(point.y);
      level.TryPlayNote(point.x, point.y, level.BlackTurn());
      level.CheckResult(point.x, point.y);
      level.SwitchTurn();
      level.SetFirstPlay(false);
      runtime->StepFrames(1);
    }
    return level.UndoStack().size() >= 40 && level.GetGameResult() == GameResult::None;
  }
};

void RunMatchFrames(benchmark::State& state, bool rendered) {
  MatchInProgress game(rendered);
  benchsupport::MeasureFrames(state, game);
}

void BM_HeadlessGomokuFrame(benchmark::State& state) {
  RunMatchFrames(state, false);
}
BENCHMARK(BM_HeadlessGomokuFrame)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_RenderedGomokuFrame(benchmark::State& state) {
  RunMatchFrames(state, true);
}
BENCHMARK(BM_RenderedGomokuFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

/// The computer's turn as the match makes it: the search handed to a worker with copies of the
/// board and the player, and the answer taken back (waiting for it here).
void BM_ComputerTurnOnAWorker(benchmark::State& state) {
  NoteGrid board = EmptyStage();
  for (int x = 4; x <= 10; ++x) {
    for (int y = 4; y <= 10; ++y) {
      if ((x * 5 + y * 3) % 3 == 0) board[x][y] = (x + y) % 2 == 0 ? GomokuNote::Black : GomokuNote::White;
    }
  }
  GomokuAI ai(7);
  ai.SetDifficulty(AIDifficulty::Hard);
  ComputerTurn turn;
  for (auto _ : state) {
    turn.Begin(board, true, ai);
    benchmark::DoNotOptimize(turn.TryTake(ai, true));
  }
}
BENCHMARK(BM_ComputerTurnOnAWorker)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
}  // namespace gomoku
