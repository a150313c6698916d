/*
 * Checks how mistakes are counted against a limit set by the difficulty name, and when the miss
 * popup opens. The fixture joins a MissManager to a fake view, which keeps the last text, and to a
 * real popup manager. Mistakes go in through CountMistake or RecountMistakes and are read back as
 * text, count or popup.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Debug.h"
#include "Sudoku/Game/MissManager.h"
#include "Sudoku/SudokuGameConstants.h"
#include "tests/Sudoku/SudokuTestParts.h"

namespace sudoku {
namespace {

struct MissManagerTests : ::testing::Test {
  void SetUp() override { popups.AddPopup("miss"); }
  testing::FakeMissCountView view;
  sudokupuzzle::PopupManager popups;
  // Declared after view and popups because it takes their addresses, so it is also destroyed
  // before them.
  MissManager misses{&view, &popups, "miss"};
};

// Names must match exactly, case included: "easy" gets the fallback of 3, not the 5 of "Easy".
TEST_F(MissManagerTests, EachDifficultyHasItsLimitAndAnyOtherNameThree) {
  const std::pair<const char*, int> cases[] = {{"Easy", 5}, {"Medium", 4}, {"Hard", 3}, {"Expert", 2},
                                               {"easy", 3}, {"Normal", 3}, {"", 3}};
  for (const auto& [name, limit] : cases) {
    misses.UpdateMaxMissCount(name);
    EXPECT_EQ(misses.MAXMisCount(), limit) << name;
    EXPECT_EQ(view.text, "0/" + std::to_string(limit)) << name;
  }
}

TEST_F(MissManagerTests, TheMistakeAfterTheLimitOpensThePopupAndTheCountStaysAtTheLimit) {
  misses.UpdateMaxMissCount("Easy");
  // Five mistakes only reach the limit, and the sixth opens the popup.
  for (int i = 0; i < 5; ++i) misses.CountMistake();
  EXPECT_EQ(view.text, "5/5");
  EXPECT_FALSE(popups.AnyShowing());
  misses.CountMistake();
  EXPECT_EQ(view.text, "5/5");
  ASSERT_TRUE(popups.IsShowing("miss"));
  EXPECT_EQ(popups.Data("miss").size(), 4u) << "title, message and the two button labels";

  // A second chance takes one back: one more mistake is allowed, the next opens the popup again.
  popups.Hide("miss", false);
  misses.SetMissCount(misses.MissCount() - 1);
  misses.UpdateMistakeCount();
  EXPECT_EQ(view.text, "4/5");
  misses.CountMistake();
  EXPECT_EQ(view.text, "5/5");
  EXPECT_FALSE(popups.AnyShowing());
  misses.CountMistake();
  EXPECT_TRUE(popups.IsShowing("miss"));
}

TEST_F(MissManagerTests, RecountingPastTheLimitOpensThePopupWithoutAPopupManagerNothingOpens) {
  misses.UpdateMaxMissCount("Easy");
  // The result tells whether the given count is over the limit of 5: 7 is, 5 is not.
  EXPECT_TRUE(misses.RecountMistakes(7));
  EXPECT_TRUE(popups.IsShowing("miss"));
  EXPECT_FALSE(misses.RecountMistakes(5));

  MissManager alone(nullptr, nullptr, "miss");
  alone.UpdateMaxMissCount("Expert");
  // Four mistakes against a limit of 2 leave the count at 2, with no view or popup manager
  // attached.
  for (int i = 0; i < 4; ++i) alone.CountMistake();
  EXPECT_EQ(alone.MissCount(), 2);
}

TEST_F(MissManagerTests, TheCountIsSavedAndABadRecordIsRefused) {
  misses.SetMissCount(3);
  MissManager loaded(nullptr, nullptr, "miss");
  loaded.LoadSave(misses.Save());
  EXPECT_EQ(loaded.MissCount(), 3);
  EXPECT_EQ(misses.Save(), (nlohmann::json{{"miss_count", 3}}));
  // No record at all and a record without the key both give a count of 0.
  loaded.LoadSave(std::nullopt);
  EXPECT_EQ(loaded.MissCount(), 0);
  loaded.LoadSave(nlohmann::json::object());
  EXPECT_EQ(loaded.MissCount(), 0);
  for (const auto& bad :
       {nlohmann::json{{"miss_count", -1}}, nlohmann::json{{"miss_count", "2"}}, nlohmann::json::array()}) {
    EXPECT_THROW(loaded.LoadSave(bad), std::invalid_argument) << bad;
  }
}

}  // namespace
}  // namespace sudoku
