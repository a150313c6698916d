/*
 * Checks the localized texts at three levels: the packaged table's content, the lookup rules of a
 * table built in memory, and the reading of JSON that is partly or wholly unusable. A lookup takes
 * the first row with exactly the given key and returns its English text, or returns the key itself
 * with a warning. Bad rows cost only themselves or a field, while an asset without the expected
 * list gives an empty table and one error. The tests read most of this from the captured log, so
 * the wording of the messages is part of what they fix.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "Engine/Core/Debug.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Resources/Resources.h"
#include "Shared/Localize.h"
#include "Shared/LocalizeTable.h"
#include "tests/Larkmoor/SaveFixture.h"

namespace shared {
namespace {

class LocalizeTest : public ::testing::Test {
 protected:
  // Declared before the log capture, so the runtime is there first and is destroyed last.
  engine::Runtime _runtime;
  engine::LogCapture _log;
};

TEST_F(LocalizeTest, EveryKeyTheScreensAskForHasEnglishAndJapaneseText) {
  // Keys are compared character by character, so they are listed exactly as they are asked for,
  // odd spellings such as "Misstake" included. Correcting one here without the table and its
  // caller would break the lookup.
  const std::vector<std::string> keys{
      // title footer, panels and start button
      "TitleCharacterButtonKey", "Clothes", "Hair", "Bonus", "Name edit", "名前を入力してください", "OptionCaption",
      "OptionSoundSettings", "EtcGameButton", "Game Start",
      // shop
      "SelectButton", "ChangeButton", "PurchaseButton", "defaultKey",
      // town: warp, treasure box, bonus videos, daily bonus
      "Warp", "WatchMovieButton", "DiscardButton", "TreasureBoxDialogText", "AdditionalPointDialogCaptionText",
      "AdditionalPointDialogMovieButton", "AdditionalPointDialogPuzzleButton", "PointDialogLimitText",
      "PointDialogAdditionalPointText", "PointDialogTomorrowText", "CollectDoubleButton", "DailyBonusDialogText",
      "CollectButton",
      // Sudoku
      "Misstake", "MISS POPUP CAPTION", "MISS POPUP DESCRIPTION", "MISS POPUP BUTTON", "TITLE BACK", "Easy", "Medium",
      "Hard", "Expert", "NotEnoughCurrencyPopupCaption", "NotEnoughCurrencyPopupDescription",
      "NotEnoughCurrencyPopupButton", "SETTINGS", "MUSIC", "SOUNDS", "GAME SETTINGS", "PRIVACY POLICY", "LICENSE",
      "SUPPORT"};
  const LocalizeTable table = LocalizeTable::Load();
  std::set<std::string> seen;
  for (const LocalizeData& row : table.Master().LocalizeDataList) {
    // insert reports false for a key already in the set. A second row with the same key could
    // never be reached, since a lookup stops at the first.
    EXPECT_TRUE(seen.insert(row.key).second) << "key twice: " << row.key;
    EXPECT_FALSE(row.English.empty()) << row.key;
    EXPECT_FALSE(row.Japanese.empty()) << row.key;
  }
  for (const std::string& key : keys) EXPECT_TRUE(seen.count(key)) << key;
  EXPECT_EQ(_log.Count(engine::LogLevel::Error), 0);
}

TEST_F(LocalizeTest, FormattedTextsCarryTheirPlaceholders) {
  const LocalizeTable table = LocalizeTable::Load();
  const std::string limit = table.GetText("PointDialogLimitText");
  // The placeholders are looked for literally, because a translation that drops one would lose the
  // number without any error.
  EXPECT_NE(limit.find("{0}"), std::string::npos);
  EXPECT_NE(limit.find("{1}"), std::string::npos);
  // The dialog turns the two characters backslash-n into a line break.
  EXPECT_NE(limit.find("\\n"), std::string::npos);
  EXPECT_NE(table.GetText("PointDialogAdditionalPointText").find("{0}"), std::string::npos);
}

TEST_F(LocalizeTest, AnswersInEnglishAndGivesTheKeyBackForAnUnknownOne) {
  // The fields of a row are key, Japanese and English, in that order. The second "Game Start" row
  // shows that the first match wins.
  const LocalizeTable table(LocalizeDataMaster{{
      {"Game Start", "ゲームスタート", "Start"},
      {"Only Japanese", "日本語", ""},
      {"Game Start", "二番目", "Second"},
  }});
  EXPECT_EQ(LocalizeTable::GetDeviceLanguage(), "English");
  EXPECT_EQ(table.GetText("Game Start"), "Start");
  // An empty text is still an answer: the key was found, so neither the key nor a warning comes
  // back.
  EXPECT_EQ(table.GetText("Only Japanese"), "");
  EXPECT_EQ(_log.Count(engine::LogLevel::Warning), 0);
  // Near misses count as unknown: other case, a trailing space and the empty key are neither
  // trimmed nor folded.
  for (const std::string key : {"game start", "Game Start ", "", "Nope"}) {
    // Cleared in each round, so that the count of one belongs to this key alone.
    _log.Clear();
    EXPECT_EQ(table.GetText(key), key);
    EXPECT_EQ(_log.Count(engine::LogLevel::Warning), 1);
    EXPECT_TRUE(_log.Contains(engine::LogLevel::Warning, "localize key [" + key + "] not found"));
  }
}

TEST_F(LocalizeTest, ComponentLooksUpThePackagedTable) {
  auto* localize = engine::GameObject::Create("Localize")->AddComponent<Localize>();
  EXPECT_EQ(localize->GetText("Game Start"), "Start");
  EXPECT_EQ(localize->GetText("PurchaseButton"), "Buy");
  EXPECT_EQ(Localize::GetDeviceLanguage(), Localize::DeviceLanguageEnglish);
  EXPECT_EQ(localize->GetText("NoSuchKey"), "NoSuchKey");
}

TEST_F(LocalizeTest, RowsThatCannotBeReadAreNamedAndTheOthersKept) {
  // Five entries, numbered from 1 in the messages. Rows 2 and 3 are dropped for want of a usable
  // key or row, while row 4 keeps its key with two empty texts. Row 5 simply lacks its texts,
  // which leaves 5 - 2 = 3 rows.
  const auto table = LocalizeTable::FromJson(R"({"LocalizeDataList":[
    {"key":"Game Start","Japanese":"ゲームスタート","English":"Start","note":"seen on the title"},
    {"key":7,"English":"Seven"},
    ["not", "a", "row"],
    {"key":"Buy","Japanese":null,"English":["Buy"]},
    {"key":"Back"}
  ]})",
                                             "Test/Localize");
  ASSERT_TRUE(table.has_value());
  EXPECT_EQ(table->GetText("Game Start"), "Start");
  EXPECT_EQ(table->GetText("Buy"), "");
  EXPECT_EQ(table->GetText("Back"), "");
  EXPECT_EQ(table->Master().LocalizeDataList.size(), 3u);
  for (const char* line : {
           "Test/Localize row 2, field \"key\" is an integer where a string belongs; the row is left out",
           "Test/Localize row 3 is a list where a row belongs; it is left out",
           "Test/Localize row 4, field \"Japanese\" is null where a string belongs; it is empty",
           "Test/Localize row 4, field \"English\" is a list where a string belongs; it is empty",
       }) {
    EXPECT_TRUE(_log.Contains(engine::LogLevel::Warning, line)) << line;
  }
  // The brackets balance, so this is well-formed JSON, yet the result must be no table at all
  // rather than an empty one.
  EXPECT_FALSE(LocalizeTable::FromJson(std::string(100, '[') + std::string(100, ']')).has_value());
}

TEST_F(LocalizeTest, AnUnreadableTableIsLoggedAndEveryKeyComesBack) {
  larkmoor::testing::TempFolder folder;
  engine::Resources::Registry().AddAssetFolder(folder.Path(), true);
  // The stream is a temporary that closes at the end of the statement, so the file is complete
  // before Load reads it. Its content is valid JSON, but the list of rows is not under the
  // expected name.
  std::ofstream(folder.Path() / "Broken.json") << R"({"rows": []})";
  const LocalizeTable table = LocalizeTable::Load("Broken");
  EXPECT_EQ(_log.Count(engine::LogLevel::Error), 1);
  EXPECT_EQ(table.GetText("Game Start"), "Game Start");
}

}  // namespace
}  // namespace shared
