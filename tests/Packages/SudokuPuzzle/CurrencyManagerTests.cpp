/*
 * Checks spending, giving and loading of currency amounts, where a spend or a gift goes through in
 * full or not at all. Each test builds its own manager from a list of currency definitions, so no
 * amounts pass between tests. A spend that finds too little also raises an event and opens the
 * popup named in the definition, through a PopupManager the test creates first and hands over by
 * pointer.
 */
#include <gtest/gtest.h>

#include "Packages/SudokuPuzzle/CurrencyManager.h"

namespace sudokupuzzle {
namespace {

using nlohmann::json;

TEST(CurrencyManagerTests, SpendTakesOnlyWhatIsHeldAndOpensTheNotEnoughPopup) {
  PopupManager popups;
  popups.AddPopup("not_enough");
  CurrencyManager currencies(
      {{.id = "hints", .startingAmount = 1, .notEnoughPopupId = "not_enough", .rewardAmount = 2}});
  currencies.SetPopupManager(&popups);
  int notEnough = 0;
  currencies.OnNotEnoughCurrency.Add([&](const std::string&) { ++notEnough; });

  EXPECT_TRUE(currencies.TrySpend("hints", 1));
  EXPECT_FALSE(popups.AnyShowing());
  EXPECT_FALSE(currencies.TrySpend("hints", 1));
  EXPECT_EQ(currencies.GetAmount("hints"), 0);
  EXPECT_EQ(notEnough, 1);
  ASSERT_TRUE(popups.IsShowing("not_enough"));
  EXPECT_EQ(popups.Data("not_enough"), (PopupData{std::string("hints"), true}));
  // Too little currency is an ordinary false, but an unknown id or a negative amount throws.
  EXPECT_THROW(currencies.TrySpend("coins", 1), std::out_of_range);
  EXPECT_THROW(currencies.TrySpend("hints", -1), std::invalid_argument);
}

TEST(CurrencyManagerTests, GiveThatWouldPassTheMaximumAddsNothing) {
  CurrencyManager currencies({{.id = "hints", .startingAmount = 3, .maxAmount = 5}});
  EXPECT_TRUE(currencies.Give("hints", 2));
  EXPECT_EQ(currencies.GetAmount("hints"), 5);
  EXPECT_FALSE(currencies.Give("hints", 1));
  EXPECT_TRUE(currencies.Give("hints", 0));
  currencies.TrySpend("hints", 1);
  // From 4, adding 2 would give 6, above the maximum of 5, so the whole gift is refused instead of
  // being cut down to 1.
  EXPECT_FALSE(currencies.Give("hints", 2));
  EXPECT_EQ(currencies.GetAmount("hints"), 4);
}

TEST(CurrencyManagerTests, LoadsStartingAmountsWithoutARecordAndRejectsBadOnes) {
  CurrencyManager currencies({{.id = "hints", .startingAmount = 3}});
  currencies.LoadSave(json{{"amounts", {{"hints", 1}}}});
  EXPECT_EQ(currencies.GetAmount("hints"), 1);
  EXPECT_EQ(currencies.Save(), (json{{"amounts", {{"hints", 1}}}}));
  currencies.LoadSave(std::nullopt);
  EXPECT_EQ(currencies.GetAmount("hints"), 3);
  for (const json& bad :
       {json(1), json{{"amounts", 2}}, json{{"amounts", {{"hints", -1}}}}, json{{"amounts", {{"hints", "x"}}}}}) {
    EXPECT_THROW(currencies.LoadSave(bad), std::invalid_argument) << bad.dump();
    EXPECT_EQ(currencies.GetAmount("hints"), 3);
  }
}

}  // namespace
}  // namespace sudokupuzzle
