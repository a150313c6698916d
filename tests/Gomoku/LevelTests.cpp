/*
 * Checks the scene component that carries a Gomoku match: that it receives its collaborators from
 * the container, starts the match on its first frame and passes calls on to it. The fixture binds
 * recording fakes and a seeded computer player, and Create instantiates the level through that
 * container. Settings or a saved match must therefore be in place before the first step.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Errors.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Gomoku/GomokuAI.h"
#include "Gomoku/Level.h"
#include "Packages/Injection/Container.h"
#include "tests/Gomoku/MatchFakes.h"

namespace gomoku {
namespace {

using testing::ShownStone;

class LevelTests : public ::testing::Test {
 protected:
  LevelTests() {
    container.Bind<IBoardView>().FromInstance(board);
    container.Bind<ITurnIndicator>().FromInstance(turns);
    container.Bind<ISoundPlayer>().FromInstance(sound);
    container.Bind<IGameSettings>().FromInstance(settings);
    container.Bind<ISuspendRepository>().FromInstance(repository);
    container.Bind<GomokuAI>().FromInstance(ai);
  }

  // Passes the container to Instantiate so that the new level gets the bound fakes. The match has
  // not begun when this returns; that takes a step of the runtime.
  Level& Create() {
    Level* created = nullptr;
    runtime.Instantiate(
        [&](engine::Transform* parent) {
          engine::GameObject* object = engine::GameObject::Create("Level", parent);
          created = object->AddComponent<Level>();
          return object;
        },
        nullptr, &container);
    return *created;
  }

  testing::FakeBoardView board;
  testing::FakeTurnIndicator turns;
  testing::FakeSoundPlayer sound;
  testing::FakeSettings settings;
  testing::FakeSuspendRepository repository;
  GomokuAI ai{8};
  inject::Container container;
  // Declared last and so destroyed first, while the container and the fakes used by the level
  // still exist.
  engine::Runtime runtime;
};

TEST_F(LevelTests, MatchBeginsOnTheFirstFrameAndTheComputerOpens) {
  // With the person playing White, the computer owns Black and has the opening move.
  settings.playerIsBlack = false;
  settings.level = 3;
  Level& level = Create();
  EXPECT_FALSE(level.IsSingle());  // not started yet
  runtime.Step();
  EXPECT_TRUE(level.IsSingle());
  EXPECT_EQ(ai.Difficulty(), AIDifficulty::Hard);
  EXPECT_TRUE(level.IsCPUTurn());
  level.UpdateCPU();
  EXPECT_EQ(level.StageNotes()[7][7], GomokuNote::Black);
  EXPECT_EQ(board.shown, (std::vector<ShownStone>{{7, 7, true}}));
  EXPECT_FALSE(level.BlackTurn());
  level.SetStageCursorX(-4);
  EXPECT_EQ(level.StageCursorX(), 0);
}

TEST_F(LevelTests, SuspendedMatchIsRestoredOnTheFirstFrame) {
  SuspendedMatch record;
  record.gameMod = GameMod::Double;
  record.blackTurn = true;
  record.stageNotes[3][3] = GomokuNote::Black;
  record.stageNotes[4][4] = GomokuNote::White;
  // The saved stack lists the newest stone first, while the level keeps the newest at the back, so
  // 4,4 moves from front to back.
  record.undoStack = {{4, 4, 1}, {3, 3, 0}};
  repository.stored = record;
  Level& level = Create();
  runtime.Step();
  EXPECT_EQ(board.shown, (std::vector<ShownStone>{{4, 4, false}, {3, 3, true}}));
  EXPECT_EQ(level.UndoStack().back(), (UndoData{4, 4, 1}));
  EXPECT_EQ(level.GetGameMod(), Level::GameMod::Double);
  runtime.Step();
  EXPECT_EQ(repository.loads, 1);  // only the first frame starts the match
}

TEST_F(LevelTests, WithoutItsCollaboratorsTheLevelRefusesToPlay) {
  // Created directly, without the container, so no collaborators are supplied and calls that need
  // the match must throw.
  engine::GameObject* object = engine::GameObject::Create("Level");
  Level* level = object->AddComponent<Level>();
  runtime.Step();
  EXPECT_THROW(level->TryPlayNote(7, 7, true), engine::InvalidOperationError);
  EXPECT_THROW(static_cast<void>(level->BlackTurn()), engine::InvalidOperationError);
}

}  // namespace
}  // namespace gomoku
