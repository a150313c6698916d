/*
 * Talks to the Gomoku brain as a controlling program would, one text line at a time, and checks
 * both the replies and the resulting board. A session needs START before moves; BEGIN or TURN then
 * makes the brain play, while BOARD opens a list of stones that DONE closes and answers. The tests
 * send lines through Send, or through One where exactly one reply is due, and END finishes the
 * session for good.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "Tools/gomoku-brain/Protocol/BrainProtocol.h"

namespace gomoku {
namespace {

using Lines = std::vector<std::string>;

class BrainProtocolTests : public ::testing::Test {
 protected:
  Lines Send(std::string_view line) { return brain.HandleLine(line); }
  // Returns an empty string when there is no reply, so a failed expectation does not go on to read
  // the front of an empty list.
  std::string One(std::string_view line) {
    const Lines reply = Send(line);
    EXPECT_EQ(reply.size(), 1u) << line;
    return reply.empty() ? std::string() : reply.front();
  }
  // Searching backwards from position 0 can match only at the start, which makes this a prefix
  // test.
  static bool IsError(const std::string& reply) { return reply.rfind("ERROR", 0) == 0; }

  // The fixed seed makes the brain's choices repeatable from run to run.
  BrainProtocol brain{77};
};

TEST_F(BrainProtocolTests, StartAcceptsOnlyFifteen) {
  EXPECT_TRUE(IsError(One("START 20")));
  EXPECT_TRUE(IsError(One("START")));
  EXPECT_TRUE(IsError(One("START x")));
  EXPECT_EQ(One("START 15"), "OK");
}

TEST_F(BrainProtocolTests, MovesNeedStartFirst) {
  for (const char* line : {"BEGIN", "TURN 7,7", "BOARD", "RESTART", "TAKEBACK 1,1"}) {
    EXPECT_TRUE(IsError(One(line))) << line;
  }
  EXPECT_EQ(brain.Board(), EmptyStage());
}

TEST_F(BrainProtocolTests, BeginOpensOnTheCentreAndTurnAnswersNearby) {
  One("START 15");
  EXPECT_EQ(One("BEGIN"), "7,7");
  EXPECT_EQ(brain.Board()[7][7], GomokuNote::Black);
  // The brain opened as Black, so the point sent here becomes a White stone before the brain adds
  // its own Black reply.
  const std::string reply = One("TURN 8,8");
  int x = -1, y = -1;
  ASSERT_EQ(std::sscanf(reply.c_str(), "%d,%d", &x, &y), 2) << reply;
  EXPECT_EQ(brain.Board()[8][8], GomokuNote::White);
  EXPECT_EQ(brain.Board()[x][y], GomokuNote::Black);
}

TEST_F(BrainProtocolTests, BadMovesAreErrorsAndChangeNothing) {
  One("START 15");
  One("BEGIN");
  const NoteGrid before = brain.Board();
  // Covers a taken point, points off both edges, too few and too many numbers, text, a number too
  // large for an int, and taking back from an empty point.
  for (const char* line : {"TURN 7,7", "TURN 15,0", "TURN -1,3", "TURN 3", "TURN a,b", "TURN 1,2,3",
                           "TURN 99999999999999,1", "TURN", "TAKEBACK 0,0", "TAKEBACK x"}) {
    EXPECT_TRUE(IsError(One(line))) << line;
    EXPECT_EQ(brain.Board(), before) << line;
  }
}

TEST_F(BrainProtocolTests, BoardSetsThePositionAndTheBrainBlocksTheFour) {
  One("START 15");
  EXPECT_TRUE(Send("BOARD").empty());
  // Field 1 is the brain's own stone, 2 the opponent's.
  for (const char* line : {"5,7,2", "6,7,2", "7,7,2", "8,7,2", "4,7,1", "0,0,1"}) {
    EXPECT_TRUE(Send(line).empty()) << line;
  }
  // The opponent holds x 5 to 8 on row 7 and the brain's stone at 4,7 closes one end, so 9,7 is
  // the one point that stops five.
  EXPECT_EQ(One("DONE"), "9,7");
  EXPECT_EQ(brain.Board()[5][7], GomokuNote::White);
  EXPECT_EQ(brain.Board()[4][7], GomokuNote::Black);
}

TEST_F(BrainProtocolTests, BadBoardLinesAreErrorsButTheListGoesOn) {
  One("START 15");
  // Leaves a stone on 0,0 so that the later check can tell whether BOARD cleared the old position.
  One("TURN 0,0");
  EXPECT_TRUE(Send("BOARD").empty());
  EXPECT_TRUE(IsError(One("7,7")));
  EXPECT_TRUE(IsError(One("7,7,3")));
  EXPECT_TRUE(IsError(One("16,7,1")));
  EXPECT_TRUE(Send("7,7,2").empty());
  // The point was filled by the line before, so even a well-formed stone is refused; the list
  // still stays open for the closing command.
  EXPECT_TRUE(IsError(One("7,7,1")));
  const std::string move = One("done");
  EXPECT_FALSE(IsError(move)) << move;
  EXPECT_EQ(brain.Board()[0][0], GomokuNote::None);  // BOARD starts from an empty board
  EXPECT_EQ(brain.Board()[7][7], GomokuNote::White);
}

TEST_F(BrainProtocolTests, EmptyBoardListIsAnsweredOnTheCentre) {
  One("START 15");
  Send("BOARD");
  EXPECT_EQ(One("DONE"), "7,7");
}

TEST_F(BrainProtocolTests, TakebackAndRestart) {
  One("START 15");
  One("BEGIN");
  EXPECT_EQ(One("TAKEBACK 7,7"), "OK");
  EXPECT_EQ(brain.Board(), EmptyStage());
  One("TURN 3,3");
  EXPECT_TRUE(IsError(One("BEGIN")));  // only on an empty board
  EXPECT_EQ(One("RESTART"), "OK");
  EXPECT_EQ(brain.Board(), EmptyStage());
  EXPECT_EQ(One("BEGIN"), "7,7");
}

TEST_F(BrainProtocolTests, InfoSetsTheDifficultyAndIgnoresOtherKeys) {
  EXPECT_EQ(brain.Difficulty(), AIDifficulty::Normal);
  EXPECT_TRUE(Send("INFO timeout_turn 5000").empty());
  EXPECT_TRUE(Send("INFO difficulty 0").empty());
  EXPECT_EQ(brain.Difficulty(), AIDifficulty::Easy);
  EXPECT_TRUE(Send("info DIFFICULTY 2").empty());
  EXPECT_EQ(brain.Difficulty(), AIDifficulty::Hard);
  // Valid values run from 0 to 2. A refused value leaves the last accepted difficulty in place.
  for (const char* line : {"INFO difficulty 3", "INFO difficulty -1", "INFO difficulty",
                           "INFO difficulty hard"}) {
    EXPECT_TRUE(IsError(One(line))) << line;
  }
  EXPECT_EQ(brain.Difficulty(), AIDifficulty::Hard);
}

TEST_F(BrainProtocolTests, FullBoardIsAnErrorNotACrash) {
  One("START 15");
  Send("BOARD");
  for (int x = 0; x < 15; ++x) {
    for (int y = 0; y < 15; ++y) {
      // Colours alternate by row and by pairs of columns: 0,0 gives 1, 1,0 gives 1 and 2,0 gives
      // 2. All 225 points are filled, so DONE has no point left to play.
      Send(std::to_string(x) + "," + std::to_string(y) + "," + std::to_string((x / 2 + y) % 2 + 1));
    }
  }
  EXPECT_TRUE(IsError(One("DONE")));
}

TEST_F(BrainProtocolTests, ToleratesLineEndsCaseAndBlankLines) {
  EXPECT_EQ(One("start 15\r"), "OK");
  EXPECT_TRUE(Send("").empty());
  EXPECT_TRUE(Send("   \r").empty());
  EXPECT_EQ(One("  BEGIN  "), "7,7");
}

TEST_F(BrainProtocolTests, AboutUnknownAndEnd) {
  EXPECT_EQ(One("ABOUT").rfind("name=\"", 0), 0u);
  EXPECT_EQ(One("PLAY 1,1").rfind("UNKNOWN", 0), 0u);
  // Bytes that are not readable text get the same answer as any unknown command.
  EXPECT_EQ(One("\x01\xff garbage").rfind("UNKNOWN", 0), 0u);
  EXPECT_FALSE(brain.Ended());
  EXPECT_TRUE(Send("END").empty());
  EXPECT_TRUE(brain.Ended());
  // After END even a valid START gets no reply, so Send is used here; One would fail for want of
  // an answer.
  EXPECT_TRUE(Send("START 15").empty());
}

TEST_F(BrainProtocolTests, EndStopsTheBrainInTheMiddleOfABoardList) {
  One("START 15");
  Send("BOARD");
  Send("7,7,1");
  EXPECT_TRUE(Send("END").empty());
  EXPECT_TRUE(brain.Ended());
}

TEST_F(BrainProtocolTests, SameSeedPlaysTheSameGame) {
  BrainProtocol other{77};
  One("START 15");
  other.HandleLine("START 15");
  // Replies may depend on the seed and on the earlier lines, so both brains receive the same lines
  // in the same order.
  for (const char* line : {"TURN 7,7", "TURN 6,6", "TURN 9,5", "TURN 2,13"}) {
    EXPECT_EQ(One(line), other.HandleLine(line).front()) << line;
  }
}

}  // namespace
}  // namespace gomoku
