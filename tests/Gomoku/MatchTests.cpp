/*
 * Exercises the rules of a Gomoku match without a scene: starting, placing, judging, undoing,
 * restoring a saved game and letting the computer move. The match works on recording fakes and a
 * seeded computer player, and reads its settings and any saved record when it starts. Most tests
 * therefore set the fakes up, call Started, and then either play through PersonPlays or put a
 * position straight on the board. In stack entries the third number is the colour, 0 for Black and
 * 1 for White.
 */
#include <gtest/gtest.h>

#include "Gomoku/GomokuAI.h"
#include "Gomoku/Match.h"
#include "tests/Gomoku/Boards.h"
#include "tests/Gomoku/MatchFakes.h"

namespace gomoku {
namespace {

using testing::ShownStone;
using testing::Stones;

class MatchTests : public ::testing::Test {
 protected:
  // Can be called again within a test to begin a fresh match on the same object.
  Match& Started() {
    match.Start();
    return match;
  }
  // A person's move as the match scene makes it.
  void PersonPlays(int x, int y) {
    // The turn is passed after the result is checked, because CheckResult judges the stone for the
    // side still to move. A failed assertion here leaves this helper but not the calling test.
    ASSERT_TRUE(match.TryPlayNote(x, y, match.BlackTurn()));
    board.SetStone(x, y, match.BlackTurn());
    match.CheckResult(x, y);
    match.SwitchTurn();
    match.SetFirstPlay(false);
  }

  testing::FakeBoardView board;
  testing::FakeTurnIndicator turns;
  testing::FakeSoundPlayer sound;
  testing::FakeSettings settings;
  testing::FakeSuspendRepository repository;
  GomokuAI ai{42};
  // Declared last because it is built from references to the members above.
  Match match{{board, turns, sound, settings, repository, ai}};
};

TEST_F(MatchTests, NewMatchStartsEmptyWithBlackToMoveEvenAfterAnEarlierOne) {
  Started();
  // These steps disturb the board, history, turn, first-move flag, cursor, result and the
  // computer's position list, so that the second start has something to reset in each.
  PersonPlays(3, 3);
  match.SetStageCursorX(1);
  match.SetGameResult(GameResult::Tie);
  ai.Init(2);

  Started();
  EXPECT_EQ(match.StageNotes(), EmptyStage());
  EXPECT_TRUE(match.UndoStack().empty());
  EXPECT_TRUE(match.BlackTurn());
  EXPECT_TRUE(match.FirstPlay());
  EXPECT_EQ(match.GetGameResult(), GameResult::None);
  EXPECT_EQ(match.StageCursorX(), 7);
  EXPECT_EQ(match.StageCursorY(), 7);
  // One entry for each point of the 15 by 15 board.
  EXPECT_EQ(ai.RandomPositionList().size(), 225u);
  EXPECT_TRUE(match.IsSingle());
  EXPECT_EQ(match.GetGameMod(), GameMod::Single);
}

TEST_F(MatchTests, PlacingRecordsTheStoneAndPlaysTheSoundOnce) {
  Started();
  // Places White although Black is to move: the colour comes from the argument, and the turn is
  // neither checked nor changed.
  EXPECT_TRUE(match.TryPlayNote(3, 4, false));
  EXPECT_EQ(match.StageNotes()[3][4], GomokuNote::White);
  EXPECT_EQ(match.UndoStack(), (std::vector<UndoData>{{3, 4, 1}}));
  EXPECT_EQ(sound.played, (std::vector<std::string>{"se_put_koma"}));
  EXPECT_FALSE(sound.looped);
  EXPECT_EQ(board.lastStoneUpdates, 1);
  EXPECT_TRUE(match.BlackTurn());  // the caller passes the turn
  // Starts with values no move could have left, so the comparison proves that they were
  // overwritten.
  UndoData last{9, 9, 9};
  ASSERT_TRUE(match.TryGetLastPosition(last));
  EXPECT_EQ(last, (UndoData{3, 4, 1}));
}

TEST_F(MatchTests, PlacingOnAnOccupiedPointChangesNothing) {
  Started();
  PersonPlays(5, 5);
  const NoteGrid before = match.StageNotes();
  EXPECT_FALSE(match.TryPlayNote(5, 5, false));
  EXPECT_EQ(match.StageNotes(), before);
  EXPECT_EQ(match.UndoStack().size(), 1u);
  EXPECT_EQ(sound.played.size(), 1u);
  EXPECT_EQ(board.lastStoneUpdates, 1);
  EXPECT_FALSE(match.BlackTurn());
  // A point off the board throws, unlike a taken point, which just returns false.
  EXPECT_THROW(match.TryPlayNote(15, 0, true), std::out_of_range);
  EXPECT_THROW(match.TryPlayNote(0, -1, true), std::out_of_range);
}

TEST_F(MatchTests, ResultAfterTheMoveOfTheSideToMove) {
  NoteGrid fullButOne = testing::FullBoardWithoutFive();
  fullButOne[7][7] = GomokuNote::None;
  NoteGrid fullButFive = testing::FullBoardWithoutFive();
  // Row 0 becomes Black from x 0 to 3, and the pattern already has Black at 5. The last stone at
  // 4,0 thus joins six and also fills the board; the win must take precedence over the tie.
  for (int x = 0; x < 4; ++x) fullButFive[x][0] = GomokuNote::Black;
  fullButFive[4][0] = GomokuNote::None;
  struct Case {
    const char* name;
    NoteGrid board;
    bool blackTurn;
    StagePoint move;
    GameResult expected;
  };
  // Together these fix the rules: more than five in a row also wins, four does not, and a gap
  // filled by the opponent completes nothing. In the tie case the pattern has Black at 7,7, so
  // Black's stone there restores the board without a five.
  const Case cases[] = {
      {"five completed by the middle stone",
       Stones({{3, 7}, {4, 7}, {6, 7}, {7, 7}}),
       true,
       {5, 7},
       GameResult::BlackWin},
      {"six for white", Stones({}, {{2, 2}, {3, 3}, {4, 4}, {6, 6}, {7, 7}}), false, {5, 5}, GameResult::WhiteWin},
      {"open four goes on", Stones({{3, 7}, {4, 7}, {5, 7}}), true, {6, 7}, GameResult::None},
      {"the other side's five is not this move's",
       Stones({{3, 7}, {4, 7}, {6, 7}, {7, 7}}),
       false,
       {5, 7},
       GameResult::None},
      {"last point without five", fullButOne, true, {7, 7}, GameResult::Tie},
      {"last point with five", fullButFive, true, {4, 0}, GameResult::BlackWin},
  };
  for (const Case& c : cases) {
    Started();
    // Puts the position on the board directly, without adding to the history.
    match.SetStageNotes(c.board);
    match.SetBlackTurn(c.blackTurn);
    ASSERT_TRUE(match.TryPlayNote(c.move.x, c.move.y, c.blackTurn)) << c.name;
    match.CheckResult(c.move.x, c.move.y);
    EXPECT_EQ(match.GetGameResult(), c.expected) << c.name;
  }
}

TEST_F(MatchTests, SwitchTurnTellsTheIndicatorTheNewSide) {
  Started();
  match.SwitchTurn();
  match.SwitchTurn();
  EXPECT_EQ(turns.turns, (std::vector<bool>{false, true}));
  EXPECT_TRUE(match.BlackTurn());
}

TEST_F(MatchTests, UndoOfTheOnlyStoneEmptiesBoardAndHistory) {
  Started();
  PersonPlays(4, 9);
  EXPECT_TRUE(match.CanUndo());
  EXPECT_TRUE(match.TryUndo());
  EXPECT_EQ(match.StageNotes(), EmptyStage());
  EXPECT_FALSE(match.CanUndo());
  EXPECT_FALSE(match.TryUndo());
  EXPECT_FALSE(match.BlackTurn());  // undo leaves the turn to its callers
  UndoData last{1, 2, 3};
  EXPECT_FALSE(match.TryGetLastPosition(last));
  // On failure the output is reset to a default entry, not left at the caller's values.
  EXPECT_EQ(last, UndoData{});
}

TEST_F(MatchTests, UndoClampsADamagedEntry) {
  Started();
  match.SetStageNotes(Stones({{0, 14}}));
  // Each coordinate is clamped to 0 to 14, so -3,20 becomes 0,14, the point where the stone
  // stands.
  match.SetUndoStack({{-3, 20, 0}});
  EXPECT_TRUE(match.TryUndo());
  EXPECT_EQ(match.StageNotes(), EmptyStage());
}

TEST_F(MatchTests, CursorWritesAreClamped) {
  Started();
  // The smallest int is written as a subtraction because 2147483648 does not fit an int literal.
  // Both extremes must clamp to an edge without overflowing.
  const std::pair<int, int> cases[] = {{-1, 0},         {15, 14}, {0, 0}, {14, 14}, {8, 8}, {-2147483647 - 1, 0},
                                       {2147483647, 14}};
  for (const auto& [written, read] : cases) {
    match.SetStageCursorX(written);
    match.SetStageCursorY(written);
    EXPECT_EQ(match.StageCursorX(), read) << written;
    EXPECT_EQ(match.StageCursorY(), read) << written;
  }
}

TEST_F(MatchTests, IsCPUTurnOnlyForTheComputersColourInSinglePlay) {
  settings.playerIsBlack = false;
  Started();
  EXPECT_TRUE(match.IsCPUTurn());
  match.SwitchTurn();
  EXPECT_FALSE(match.IsCPUTurn());
}

TEST_F(MatchTests, TwoPeopleIgnoreTheColourSettingAndNeverMeetTheComputer) {
  settings.gameMod = GameMod::Double;
  settings.playerIsBlack = false;
  settings.level = 1;
  // Level 1 would turn this into Easy, so Hard surviving the start shows that a game for two
  // leaves the computer player alone.
  ai.SetDifficulty(AIDifficulty::Hard);
  Started();
  EXPECT_TRUE(match.PlayerIsBlack());
  EXPECT_FALSE(match.IsSingle());
  EXPECT_EQ(ai.Difficulty(), AIDifficulty::Hard);
  // Six moves give both colours their turn, so a computer owning either side would add a stone and
  // break the count. The stones alternate in colour, so the row never makes a five.
  for (int i = 0; i < 6; ++i) {
    EXPECT_FALSE(match.IsCPUTurn());
    match.UpdateCPU();
    EXPECT_EQ(match.UndoStack().size(), static_cast<std::size_t>(i));
    PersonPlays(i, 0);
  }
}

TEST_F(MatchTests, NoModeIsPlayedByTwoPeople) {
  settings.gameMod = GameMod::None;
  settings.playerIsBlack = false;
  Started();
  EXPECT_TRUE(match.PlayerIsBlack());
  EXPECT_FALSE(match.IsSingle());
  match.SwitchTurn();
  EXPECT_FALSE(match.IsCPUTurn());
}

TEST_F(MatchTests, LevelSetsTheDifficultyOnlyWhenItIsOneToThree) {
  const std::pair<int, AIDifficulty> cases[] = {{1, AIDifficulty::Easy},
                                                {2, AIDifficulty::Normal},
                                                {3, AIDifficulty::Hard},
                                                {0, AIDifficulty::Hard},
                                                {4, AIDifficulty::Hard}};
  for (const auto& [level, expected] : cases) {
    // Set again on each pass, so that levels 0 and 4 can be seen to keep the earlier difficulty.
    ai.SetDifficulty(AIDifficulty::Hard);
    settings.level = level;
    Started();
    EXPECT_EQ(ai.Difficulty(), expected) << level;
  }
}

TEST_F(MatchTests, RestoredMatchShowsItsStonesAndContinuesWhereItStopped) {
  SuspendedMatch record;
  record.level = 3;
  record.playerIsBlack = true;
  record.gameMod = GameMod::Single;
  record.blackTurn = false;
  record.firstPlay = false;
  record.stageNotes = Stones({{7, 7}, {8, 8}}, {{7, 8}});
  // Saved newest first. The match turns the order round, so that its back entry is the last move
  // and undo removes 8,8 first.
  record.undoStack = {{8, 8, 0}, {7, 8, 1}, {7, 7, 0}};
  repository.stored = record;
  settings = {};
  // These values differ from the record on purpose; the start must overwrite them with the saved
  // ones.
  settings.level = 1;
  settings.playerIsBlack = false;
  settings.gameMod = GameMod::Double;

  Started();
  EXPECT_EQ(settings.level, 3);
  EXPECT_TRUE(settings.playerIsBlack);
  EXPECT_EQ(settings.gameMod, GameMod::Single);
  // Stones are shown in the order of the record, newest first, although the match's own history
  // runs the other way.
  EXPECT_EQ(board.shown, (std::vector<ShownStone>{{8, 8, true}, {7, 8, false}, {7, 7, true}}));
  EXPECT_EQ(match.StageNotes(), record.stageNotes);
  EXPECT_EQ(match.UndoStack(), (std::vector<UndoData>{{7, 7, 0}, {7, 8, 1}, {8, 8, 0}}));
  EXPECT_FALSE(match.BlackTurn());
  EXPECT_FALSE(match.FirstPlay());
  EXPECT_TRUE(match.IsSingle());
  EXPECT_TRUE(match.IsCPUTurn());
  EXPECT_EQ(ai.Difficulty(), AIDifficulty::Hard);
  EXPECT_EQ(match.StageCursorX(), 7);
  EXPECT_EQ(match.GetGameResult(), GameResult::None);

  UndoData last;
  ASSERT_TRUE(match.TryGetLastPosition(last));
  EXPECT_EQ(last, (UndoData{8, 8, 0}));
  ASSERT_TRUE(match.TryUndo());
  EXPECT_EQ(match.StageNotes()[8][8], GomokuNote::None);
  EXPECT_TRUE(repository.stored.has_value());  // continuing does not discard the record
}

TEST_F(MatchTests, RestoredMatchKeepsItsFirstMoveFlagAndSkipsStonesOffTheBoard) {
  SuspendedMatch record;
  record.gameMod = GameMod::Double;
  record.blackTurn = true;
  record.firstPlay = true;
  // The entry at 15,3 lies just off the board. It is not shown, but it stays in the history, which
  // keeps both entries.
  record.undoStack = {{15, 3, 1}, {2, 2, 0}};
  repository.stored = record;
  Started();
  EXPECT_TRUE(match.FirstPlay());
  EXPECT_EQ(board.shown, (std::vector<ShownStone>{{2, 2, true}}));
  EXPECT_EQ(match.UndoStack().size(), 2u);
}

TEST_F(MatchTests, RestoredMatchShowsTheBoardStonesItsHistoryLacks) {
  SuspendedMatch record;
  record.gameMod = GameMod::Double;
  record.blackTurn = true;
  // The White stone at 5,5 is on the board but not in the history, so it has to be shown from the
  // board, after the stones of the history.
  record.stageNotes = Stones({{2, 2}}, {{5, 5}});
  record.undoStack = {{2, 2, 0}};
  repository.stored = record;
  Started();
  EXPECT_EQ(board.shown, (std::vector<ShownStone>{{2, 2, true}, {5, 5, false}}));
  EXPECT_FALSE(match.TryPlayNote(5, 5, true)) << "the point is taken, and shows it";
}

TEST_F(MatchTests, ComputerPlayingBlackOpensOnTheCentre) {
  settings.playerIsBlack = false;
  Started();
  match.UpdateCPU();
  EXPECT_EQ(match.StageNotes()[7][7], GomokuNote::Black);
  EXPECT_EQ(board.shown, (std::vector<ShownStone>{{7, 7, true}}));
  EXPECT_EQ(turns.turns, (std::vector<bool>{false}));
  EXPECT_FALSE(match.FirstPlay());
  EXPECT_FALSE(match.BlackTurn());
  match.UpdateCPU();  // the person's turn now
  EXPECT_EQ(match.UndoStack().size(), 1u);
}

TEST_F(MatchTests, ComputerPlayingWhiteAnswersNextToThePersonsStone) {
  Started();
  // Black belongs to the person here, so this call must do nothing.
  match.UpdateCPU();
  EXPECT_TRUE(match.UndoStack().empty());
  PersonPlays(3, 11);
  match.UpdateCPU();
  ASSERT_EQ(match.UndoStack().size(), 2u);
  const UndoData reply = match.UndoStack().back();
  EXPECT_EQ(reply.z, 1);
  // Next to includes diagonals: for a stone at 3,11 the reply lies within x 2 to 4 and y 10 to 12.
  EXPECT_LE(std::abs(reply.x - 3), 1);
  EXPECT_LE(std::abs(reply.y - 11), 1);
  EXPECT_TRUE(match.BlackTurn());
  EXPECT_EQ(board.shown.back(), (ShownStone{reply.x, reply.y, false}));
}

TEST_F(MatchTests, ComputerCompletingFiveWinsAndThenStops) {
  Started();
  // White has four in a line at x 5, y 3 to 6, and both 5,2 and 5,7 are open, so either end wins.
  // The Black stones are spread out and form no rival threat.
  match.SetStageNotes(Stones({{0, 0}, {0, 2}, {0, 4}, {0, 6}, {9, 9}}, {{5, 3}, {5, 4}, {5, 5}, {5, 6}}));
  match.SetFirstPlay(false);
  match.SetBlackTurn(false);
  match.UpdateCPU();
  EXPECT_EQ(match.GetGameResult(), GameResult::WhiteWin);
  const std::size_t stones = match.UndoStack().size();
  // Gives the computer the turn again, so that only the finished result can keep it from moving.
  match.SetBlackTurn(false);
  match.UpdateCPU();
  EXPECT_EQ(match.UndoStack().size(), stones);
}

TEST_F(MatchTests, ComputerFillingTheLastPointTies) {
  Started();
  NoteGrid fullButOne = testing::FullBoardWithoutFive();
  // The pattern has White at 14,14, so the computer's stone there completes the board without
  // making a five.
  fullButOne[14][14] = GomokuNote::None;
  match.SetStageNotes(fullButOne);
  match.SetFirstPlay(false);
  match.SetBlackTurn(false);
  match.UpdateCPU();
  EXPECT_EQ(match.StageNotes()[14][14], GomokuNote::White);
  EXPECT_EQ(match.GetGameResult(), GameResult::Tie);
}

TEST_F(MatchTests, ComputerStillMovesWhenAFirstMoveFlagMeetsATakenCentre) {
  settings.playerIsBlack = false;
  Started();
  // The first-move flag is still set, but the centre point it leads to is taken, so the computer
  // has to choose another. The stone set here is not in the history, hence the single entry
  // afterwards.
  match.SetStageNotes(Stones({}, {{7, 7}}));
  match.UpdateCPU();
  EXPECT_EQ(match.UndoStack().size(), 1u);
  EXPECT_FALSE(match.BlackTurn());
}

}  // namespace
}  // namespace gomoku
