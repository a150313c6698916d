/*
 * Plays the mine board through its components: a test lays a board, touches cells as a player
 * would, and compares the pictures, sounds and end-of-game events that come out. Boards are either
 * random, from the level and the seed, or a fixed 4 by 4 field whose results can be worked out by
 * hand. Flag mode, pause and game over live in a shared manager rather than in the board, so the
 * tests also check how a board reacts to that state and what it resets. A board needs one runtime
 * step after it is created before its cells take part in the explosion.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Runtime.h"
#include "MineSweeper/MinePuzzleBoard.h"
#include "MineSweeper/MineSweeperGameManager.h"
#include "MineSweeper/MineSweeperGameSettings.h"
#include "MineSweeper/Tile.h"

namespace minesweeper {
namespace {

// Hears the end of the game the way the game screen does.
class EndListener final : public engine::Component, public IGameEventListener {
 public:
  // The parameter is read as a bool for the end of the game alone, where true means won and false
  // means lost; the cast throws if another type is posted.
  void OnEvent(EVENT_TYPE eventType, engine::Component* /*sender*/, const std::any& param) override {
    if (eventType == EVENT_TYPE::GAMEOVER) results.push_back(std::any_cast<bool>(param));
  }
  // A list rather than a flag, so that a second announcement of the same game would be noticed.
  std::vector<bool> results;
};

// Collects the sounds of all boards a test makes in one list, in the order they were requested.
struct BoardFixture : ::testing::Test {
  engine::Runtime runtime;
  std::vector<MineSound> sounds;

  // With a field the mines are where the test puts them; without one the board lays itself from
  // the current level and the random state, so both have to be set before this call.
  MinePuzzleBoard& MakeBoard(std::optional<MineField> field = {}) {
    engine::GameObject* object = engine::GameObject::Create("Board");
    MinePuzzleBoard* board =
        field ? object->AddComponent<MinePuzzleBoard>(std::move(*field)) : object->AddComponent<MinePuzzleBoard>();
    board->SoundRequested().Add([this](MineSound sound) { sounds.push_back(sound); });
    runtime.Step();  // the cells start and register for the explosion
    return *board;
  }
  EndListener& Listen() {
    auto* listener = engine::GameObject::Create("Screen")->AddComponent<EndListener>();
    MineSweeperGameManager::Instance()->AddListener(EVENT_TYPE::GAMEOVER, listener);
    return *listener;
  }
  static void Touch(MinePuzzleBoard& board, int row, int col, bool flagMode = false) {
    // Set on each touch, so that no touch inherits the mode of the one before.
    MineSweeperGameManager::Instance()->SetFlagMode(flagMode);
    board.GetTile(row, col)->OnTouchReleased();
  }
  // The board as its cells show it: '*' mine, digit for a number, '#' covered, 'F' flag shown.
  static std::vector<std::string> Shown(const MinePuzzleBoard& board) {
    std::vector<std::string> rows;
    // The first index runs to the board's width and becomes the string, the second runs to its
    // height and becomes the character, matching the (row, col) order of GetTile.
    for (int i = 0; i < board.BoardWidth(); ++i) {
      std::string row;
      for (int j = 0; j < board.BoardHeight(); ++j) {
        const Tile& tile = *board.GetTile(i, j);
        const int picture = static_cast<int>(tile.ShownPicture());
        if (tile.ShownPicture() == CellPicture::Mine) {
          row += '*';
        } else if (tile.ShownPicture() == CellPicture::Covered) {
          // A flag counts only on a covered cell; once a mine or number shows, that picture wins.
          row += tile.FlagShown() ? 'F' : '#';
        } else {
          // Relies on the number pictures following one another from Number0: two places after it
          // gives '2'. A cell has at most 8 neighbours, so one digit is enough.
          row += static_cast<char>('0' + picture - static_cast<int>(CellPicture::Number0));
        }
      }
      rows.push_back(row);
    }
    return rows;
  }
};

using Rows = std::vector<std::string>;

// Mines at (2,3) and (3,2) cut the corner (3,3) off from the rest. Both (2,2) and (3,3) touch the
// two mines and have the number 2, so a flood from (0,0) reaches neither.
MineField CornerField() {
  return MineField::FromRows({"....", "....", "...*", "..*."});
}

TEST_F(BoardFixture, EveryLevelLaysItsCellsAsChildrenAroundTheBoardCentre) {
  for (int level = MinLevel; level <= MaxLevel; ++level) {
    MineSweeperGameSettings::Instance()->SetLevel(level);
    // Seeded by the level, so a failing board is laid the same way in the next run.
    engine::Random::InitState(static_cast<unsigned>(level));
    MinePuzzleBoard& board = MakeBoard();
    const BoardInfo size = BoardSizeForLevel(level);
    ASSERT_EQ(board.BoardWidth(), size.width);
    ASSERT_EQ(board.BoardHeight(), size.height);
    EXPECT_EQ(board.GetTransform().ChildCount(), static_cast<std::size_t>(size.width * size.height));
    int mines = 0;
    for (int i = 0; i < size.width; ++i) {
      for (int j = 0; j < size.height; ++j) {
        const Tile* tile = board.GetTile(i, j);
        ASSERT_NE(tile, nullptr);
        EXPECT_EQ(tile->Row(), i);
        EXPECT_EQ(tile->Col(), j);
        EXPECT_EQ(tile->GetTransform().Parent(), &board.GetTransform());
        const engine::Vector3 at = tile->GetTransform().LocalPosition();
        // Centres the cells on the board with a spacing of 1.1. With a width of 3 the rows lie at
        // -1.1, 0 and 1.1; with a width of 4 the first lies at (0 - 1.5) * 1.1 = -1.65.
        EXPECT_FLOAT_EQ(at.x, (static_cast<float>(i) - (size.width - 1) / 2.0f) * 1.1f);
        EXPECT_FLOAT_EQ(at.y, (static_cast<float>(j) - (size.height - 1) / 2.0f) * 1.1f);
        EXPECT_FLOAT_EQ(at.z, 0.0f);
        mines += tile->IsMine() ? 1 : 0;
        EXPECT_EQ(tile->AdjacentMine(), board.AdjacentCount(i, j));
      }
    }
    EXPECT_GE(mines, 1);
    // Counted from the cells themselves, so the pieces and the board's own total are checked
    // against each other.
    EXPECT_EQ(mines, board.MineCount());
    // Removed at once, so that the cells of this level are gone before the next board is laid.
    engine::Object::DestroyImmediate(&board.GetGameObject());
  }
}

TEST_F(BoardFixture, TheSameSeedLaysTheSameBoard) {
  const auto layout = [this](unsigned seed) {
    engine::Random::InitState(seed);
    MinePuzzleBoard& board = MakeBoard();
    std::vector<bool> mines;
    for (int i = 0; i < board.BoardWidth(); ++i) {
      for (int j = 0; j < board.BoardHeight(); ++j) mines.push_back(board.CheckMine(i, j));
    }
    engine::Object::DestroyImmediate(&board.GetGameObject());
    return mines;
  };
  // Each call seeds for itself, so the order in which the compiler evaluates the two does not
  // matter. The second check shows that the seed has an effect at all.
  EXPECT_EQ(layout(99), layout(99));
  EXPECT_NE(layout(99), layout(100));
}

TEST_F(BoardFixture, OpeningFloodsTheAreaAndPlaysTheOpeningSound) {
  MinePuzzleBoard& board = MakeBoard(CornerField());
  EndListener& screen = Listen();
  EXPECT_EQ(Shown(board), (Rows{"####", "####", "####", "####"}));
  Touch(board, 0, 0);
  // The zeros spread until they meet numbers: 12 cells open, and the two mines and the two cells
  // between them stay covered.
  EXPECT_EQ(Shown(board), (Rows{"0000", "0011", "01##", "01##"}));
  // One touch gives one sound, however many cells it opens.
  EXPECT_EQ(sounds, (std::vector<MineSound>{MineSound::Bingo}));
  EXPECT_TRUE(screen.results.empty());
  EXPECT_FALSE(MineSweeperGameManager::Instance()->IsGameOver());
}

TEST_F(BoardFixture, FlagModeShowsAndHidesTheFlagWithoutSound) {
  MinePuzzleBoard& board = MakeBoard(CornerField());
  Tile& tile = *board.GetTile(3, 3);
  engine::GameObject* flag = &tile.GetTransform().Find(Tile::FlagChildName)->GetGameObject();
  ASSERT_NE(flag, nullptr);
  EXPECT_FALSE(flag->ActiveSelf());
  Touch(board, 3, 3, true);
  // The cell's own state and the visible flag object are checked separately, as either could
  // change without the other.
  EXPECT_TRUE(tile.IsFlagged());
  EXPECT_TRUE(flag->ActiveSelf());
  Touch(board, 3, 3, false);  // a flagged cell ignores normal touches
  EXPECT_FALSE(tile.IsVisited());
  Touch(board, 3, 3, true);
  EXPECT_FALSE(flag->ActiveSelf());
  EXPECT_TRUE(sounds.empty());
}

TEST_F(BoardFixture, AMineLosesShowsEveryBurstAndEndsTheGame) {
  MinePuzzleBoard& board = MakeBoard(CornerField());
  EndListener& screen = Listen();
  Touch(board, 2, 3, true);  // a flag on a mine is hidden when the mines show
  Touch(board, 0, 1, true);  // a wrong flag stays
  // Leaves the sound of the losing touch alone in the list.
  sounds.clear();
  Touch(board, 3, 2);
  EXPECT_EQ(sounds, (std::vector<MineSound>{MineSound::GameOver}));
  EXPECT_EQ(screen.results, (std::vector<bool>{false}));
  EXPECT_TRUE(MineSweeperGameManager::Instance()->IsGameOver());
  // The flagged mine at (2,3) now shows as a mine, the wrong flag at (0,1) is still there, and the
  // safe cells stay covered.
  EXPECT_EQ(Shown(board), (Rows{"#F##", "####", "###*", "##*#"}));
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) {
      const Tile& tile = *board.GetTile(i, j);
      // The burst appears on both mines, not just on the one that was touched.
      EXPECT_EQ(tile.BurstShown(), tile.IsMine()) << i << "," << j;
      EXPECT_EQ(tile.GetTransform().Find(Tile::BurstChildName)->GetGameObject().ActiveSelf(), tile.IsMine());
    }
  }
  // Every later touch is ignored, in both modes.
  const Rows after = Shown(board);
  // Each of the 16 cells is touched in both modes; neither a picture, a sound nor a second result
  // may come of it.
  sounds.clear();
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) {
      Touch(board, i, j, false);
      Touch(board, i, j, true);
    }
  }
  EXPECT_EQ(Shown(board), after);
  EXPECT_TRUE(sounds.empty());
  EXPECT_EQ(screen.results.size(), 1u);
}

TEST_F(BoardFixture, TheLastSafeCellWinsOnceWithTheClearSound) {
  MinePuzzleBoard& board = MakeBoard(CornerField());
  EndListener& screen = Listen();
  // Opens 12 of the 14 safe cells. The numbers (2,2) and (3,3) remain, and each opens alone, so
  // the win must wait for the third touch.
  Touch(board, 0, 0);
  Touch(board, 2, 2);
  EXPECT_TRUE(screen.results.empty());
  Touch(board, 3, 3);
  EXPECT_EQ(screen.results, (std::vector<bool>{true}));
  // The winning touch plays its opening sound first and the clear sound after it.
  EXPECT_EQ(sounds,
            (std::vector<MineSound>{MineSound::Bingo, MineSound::Bingo, MineSound::Bingo, MineSound::GameClear}));
  EXPECT_TRUE(MineSweeperGameManager::Instance()->IsGameOver());
  // A mine touched after the win must neither burst nor turn the result into a loss.
  Touch(board, 2, 3);
  EXPECT_EQ(screen.results.size(), 1u);
  EXPECT_EQ(board.GetTile(2, 3)->BurstShown(), false);
}

TEST_F(BoardFixture, LayingTheBoardAgainReplacesEveryPiece) {
  // Starts with a large board so that (6,9) exists; the 3 by 3 board of level 1 has no such place.
  MineSweeperGameSettings::Instance()->SetLevel(10);
  MinePuzzleBoard& board = MakeBoard();
  // This reference becomes empty when its tile is destroyed, which is how the test sees that the
  // old piece is really gone.
  const engine::Ref<Tile> old = board.GetTile(6, 9);
  MineSweeperGameSettings::Instance()->SetLevel(1);
  board.InitBoard();
  // The old pieces exist until the end of the frame and must stay quiet, although most of their
  // places are not on the new board.
  EXPECT_NO_THROW(MineSweeperGameManager::Instance()->PostNotification(EVENT_TYPE::EXPLODE, nullptr));
  // Finishes the frame and with it the removal of the old pieces; until then they would be counted
  // among the children.
  runtime.Step();
  EXPECT_FALSE(old);
  EXPECT_EQ(board.GetTransform().ChildCount(), 9u);
  EXPECT_EQ(Shown(board), (Rows{"###", "###", "###"}));
}

TEST_F(BoardFixture, TouchesAreIgnoredWhileTheManagerSaysTheGameIsOver) {
  MinePuzzleBoard& board = MakeBoard(CornerField());
  // Set after the board is made, because laying a new board clears the game-over state.
  MineSweeperGameManager::Instance()->SetGameOver(true);
  Touch(board, 0, 0);
  EXPECT_EQ(Shown(board), (Rows{"####", "####", "####", "####"}));
  EXPECT_TRUE(sounds.empty());
}

TEST_F(BoardFixture, ANewBoardStartsAfreshWhateverTheLastGameLeftButTheSoundSwitch) {
  MineSweeperGameManager& manager = *MineSweeperGameManager::Instance();
  // The manager outlives a single game, so this stands for what a finished, paused game in flag
  // mode leaves behind.
  manager.SetGameOver(true);
  manager.SetPause(true);
  manager.SetFlagMode(true);
  manager.SetSoundOn(false);
  MinePuzzleBoard& board = MakeBoard(CornerField());
  EXPECT_FALSE(manager.IsGameOver());
  EXPECT_FALSE(manager.IsPause());
  EXPECT_FALSE(manager.IsFlagMode());
  // Sound is the player's setting rather than part of a game, so a new board keeps it.
  EXPECT_FALSE(manager.IsSoundOn());
  // Touched directly, because the Touch helper sets flag mode itself and would hide a mode left
  // over from the last game.
  board.GetTile(0, 0)->OnTouchReleased();
  EXPECT_TRUE(board.GetTile(0, 0)->IsVisited()) << "the new board hears its touches";
}

}  // namespace
}  // namespace minesweeper
