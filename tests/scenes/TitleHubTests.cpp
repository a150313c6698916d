// The title hub played through its buttons: the shop's purchases and choices (and what the save
// file holds after a restart), the bonus video's daily limit, the name, the status, the settings
// and the header's money.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "Engine/Audio/AudioListener.h"
#include "Engine/Automation/SceneDriver.h"
#include "Engine/Core/Debug.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Platform/PlatformSettings.h"
#include "Engine/Platform/PlayerPrefs.h"
#include "Engine/Render/RenderSettings.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Text.h"
#include "FennickFramework/Ad/AdMobRewardVideo.h"
#include "Larkmoor/Common/GameSettings.h"
#include "Larkmoor/Common/PlayerData/PlayerData.h"
#include "Larkmoor/Common/PlayerData/ProductData.h"
#include "Larkmoor/Scenes/LarkmoorScenes.h"
#include "Larkmoor/Share/SaveDataManager.h"
#include "Larkmoor/Title/PriceShake.h"
#include "Larkmoor/Title/ShopPresenter.h"
#include "Larkmoor/Title/ShopProductContentPresenter.h"
#include "Larkmoor/Title/ShopProductContentView.h"
#include "Packages/Ads/MobileAds.h"
#include "tests/Support/TempFolder.h"

namespace larkmoor {
namespace {

using namespace std::chrono_literals;

// Runs the title scene on a data folder and a clock that the test controls. Both belong to the
// fixture and not to the runtime, so Restart brings up a new game on the same save and at the same
// time. The helpers read either what the screen shows or what the save holds, and the tests
// compare the two.
struct TitleHub : ::testing::Test {
  testsupport::TempFolder folder;
  engine::LogCapture log;
  // The game's clock stands at noon of a fixed day. The game reads it through a function that
  // looks at this member, so changing it moves the time of a game already running.
  std::chrono::system_clock::time_point now = std::chrono::sys_days(std::chrono::year(2026) / 3 / 5) + 12h;
  std::unique_ptr<engine::Runtime> runtime;
  std::unique_ptr<engine::SceneDriver> driver;

  // Starting in the constructor is possible because the members are initialised first: the folder,
  // the log capture and the clock are ready when the scene loads.
  TitleHub() { Start(); }
  ~TitleHub() override { Stop(); }

  /// Starts the game in the title, as a player does after a restart.
  void Start() {
    runtime = std::make_unique<engine::Runtime>();
    driver = std::make_unique<engine::SceneDriver>(*runtime);
    // The data folder and the clock must be in place before the title loads, since the scene reads
    // its save while starting.
    auto& platform = runtime->GetService<engine::PlatformSettings>();
    platform.dataFolder = folder.Path();
    platform.now = [this] { return now; };
    // The store-review prompt, due on every fourth start, stays out of the way.
    engine::PlayerPrefs::SetInt("ReviewCompletedKey", 1);
    RegisterLarkmoor(*runtime);
    runtime->LoadScene(TitleScenePath);
    driver->StepFrames(3);
  }
  void Stop() {
    // Makes a second call harmless. Otherwise the order matters: quit while the scene still
    // exists, then the driver, then the runtime it refers to.
    if (!runtime) return;
    runtime->BeginQuit();
    driver.reset();
    runtime.reset();
  }
  // Presenters, views and fields found before this call are gone after it and must be looked up
  // again.
  void Restart() {
    Stop();
    Start();
  }

  SaveDataManager& Save() { return *SaveDataManager::Instance(); }
  std::string TextOf(const std::string& path) { return driver->Find(path).GetComponent<engine::Text>()->GetText(); }
  std::string ShownMoney() { return TextOf("Canvas/Header/Money/MoneyText"); }
  std::string ShownName() { return TextOf("Canvas/Header/Name/NameText"); }
  ShopPresenter& Shop() { return *runtime->FindObjectOfType<ShopPresenter>(true); }
  // Gives null for a product that the open category does not list. The tests use the result
  // unchecked, so the right category has to be open first.
  ShopProductContentPresenter* Entry(int productId) {
    for (const auto& entry : Shop().Entries()) {
      if (entry && entry->ProductId() == productId) return entry.Get();
    }
    return nullptr;
  }
  // Keeps the order of the list, so a comparison checks the order of the entries as well as which
  // ones there are.
  std::vector<int> ListedProducts() {
    std::vector<int> ids;
    for (const auto& entry : Shop().Entries()) ids.push_back(entry->ProductId());
    return ids;
  }
  /// The "state" the scene dump gives the object named `name`.
  nlohmann::json DumpedState(const std::string& name) {
    // Matches by name and takes the first object that has it, so it suits names that occur once in
    // the scene.
    const nlohmann::json dump = nlohmann::json::parse(driver->Dump());
    for (const auto& object : dump["objects"]) {
      if (object["name"] == name) return object.value("state", nlohmann::json());
    }
    return nullptr;
  }
  // Read from the save data and not from the shop's entries, so it can be checked against what the
  // screen shows.
  PlayerData Selection() { return Save().Load<PlayerData>("PlayerData"); }
  std::vector<ProductData> Purchases() { return Save().Load<std::vector<ProductData>>("ShopPlayerDataKey"); }
  // A product that was not bought has no record and gives 0.
  int PurchasedNum(int id) {
    for (const ProductData& p : Purchases()) {
      if (p.id == id) return p.purchasedNum;
    }
    return 0;
  }
  /// The model the preview shows ("f02_blazer_000_h").
  std::string PreviewModel() {
    auto children = driver->Find("Character/CharacterRoot").GetTransform().Children();
    return children.empty() ? "" : children.front()->GetGameObject().Name();
  }
  /// Plays the bonus video from the header's coin button to its end and closes it.
  void WatchBonusVideo() {
    // The frames between the clicks let the panels open before their buttons are used. The wait
    // lasts the whole video, because closing it early would not show the reward being paid.
    driver->Click("AdditionalPointButton");
    driver->StepFrames(8);
    driver->Click("MovieButton");
    driver->StepFrames(2);
    driver->Click("YesButton");
    driver->StepSeconds(ads::MobileAds::Current().Settings().videoSeconds);
    driver->Click("AdCloseButton");
    driver->StepFrames(3);
  }
};

// Every record of a purchase agrees with the others: what "ItemList" names, what the purchase
// counts own, the money left, and a selection of owned products.
void ExpectConsistentSave(SaveDataManager& save, int money, const std::string& what) {
  // Two records describe what is owned: a plain list of ids, and the purchases with their counts.
  // They are stored separately, so they are compared here.
  const auto items = save.Load<std::vector<int>>("ItemList");
  const auto purchases = save.Load<std::vector<ProductData>>("ShopPlayerDataKey");
  std::set<int> owned;
  for (const ProductData& p : purchases) {
    EXPECT_GT(p.purchasedNum, 0) << what;
    // The insertion reports false for an id already in the set, which catches a product recorded
    // twice.
    EXPECT_TRUE(owned.insert(p.id).second) << what << ": one entry per product";
  }
  // Compared as sets, so neither the order of the list nor a repeated id in it makes a difference.
  EXPECT_EQ(std::set<int>(items.begin(), items.end()), owned) << what;
  EXPECT_EQ(save.GetMoney(), money) << what;
  const auto selection = save.Load<PlayerData>("PlayerData");
  EXPECT_TRUE(owned.count(selection.CharacterId)) << what << ": the selected character is owned";
  // The products of the clothes and hair these cases choose (the shop table's rows).
  const std::map<int, int> clothesProducts = {{24, 1025}, {25, 1026}, {109, 1050}};
  // Looking up an id that is missing from either table throws, so a new case that chooses other
  // clothes or another hair needs its row here. Clothes 24, for example, belong to product 1025.
  const std::map<int, int> hairProducts = {{1, 5000}, {3, 5002}};
  EXPECT_TRUE(owned.count(clothesProducts.at(selection.ClothesId))) << what << ": the selected clothes are owned";
  EXPECT_TRUE(owned.count(hairProducts.at(selection.HairId))) << what << ": the selected hair is owned";
}

TEST_F(TitleHub, TheShopBuysAndChoosesThroughItsButtonsAndTheSaveAgreesAfterARestart) {
  // The first start: the default student, owned and chosen, and nothing charged.
  EXPECT_EQ(Save().GetMoney(), 400);
  // The values are character, clothes and hair. They correspond to the three products below:
  // character 1, clothes 24 as product 1025, and hair 1 as product 5000.
  EXPECT_EQ(Selection(), (PlayerData{1, 24, 1}));
  EXPECT_EQ(Save().LoadPurchaseProduct(), (std::vector<int>{1, 1025, 5000}));
  driver->Click("CharacterButton");
  driver->StepFrames(2);
  EXPECT_EQ(ListedProducts(), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_TRUE(Entry(1)->ShowsSelected());
  EXPECT_TRUE(driver->Exists("1:ShopProductContent"));
  EXPECT_EQ(DumpedState("1:ShopProductContent"),
            (nlohmann::json{{"productId", 1}, {"owned", true}, {"selected", true}, {"price", 0}}));
  EXPECT_EQ(DumpedState("2:ShopProductContent"),
            (nlohmann::json{{"productId", 2}, {"owned", false}, {"selected", false}, {"price", 300}}));
  driver->Click("BackButton");
  // Clothes list only the chosen student's rows on sale: 1031 is not sold, 1030 (sold by
  // diamonds in the table) is sold for coins like the rest.
  driver->Click("ClothButton");
  EXPECT_EQ(ListedProducts(), (std::vector<int>{1025, 1026, 1027, 1028, 1029, 1030}));
  driver->Click("BackButton");
  ExpectConsistentSave(Save(), 400, "first start");

  // One tap in the shop from a new save with the given money, and all that must follow from it.
  // `newlyOwned` names the products that gain a record, including those that come with a
  // character. `shakes` marks a refused purchase, in which nothing may change.
  struct Case {
    const char* what;
    int money;
    const char* category;  // the footer button
    int tap;               // the product whose button is tapped
    int expectedMoney;
    PlayerData expectedSelection;
    std::vector<int> newlyOwned;
    bool shakes;
    const char* previewModel;
  };
  // The prices are tested at their edges. Character 2 costs 300: 400 leaves 100, 300 leaves 0, and
  // 299 is refused with the money untouched. The clothes cost 80 and the hair colour 60.
  const std::vector<Case> cases = {
      {"character 2 with enough coins",
       400,
       "CharacterButton",
       2,
       100,
       {2, 109, 1},
       {2, 1050, 5004},
       false,
       "m01_blazer_100_h"},
      {"character 2 for exactly its price",
       300,
       "CharacterButton",
       2,
       0,
       {2, 109, 1},
       {2, 1050, 5004},
       false,
       "m01_blazer_100_h"},
      {"character 2 one coin short", 299, "CharacterButton", 2, 299, {1, 24, 1}, {}, true, "f02_blazer_000_h"},
      {"clothes for exactly their price",
       80,
       "ClothButton",
       1026,
       0,
       {1, 25, 1},
       {1026},
       false,
       "f02_schoolwear_000_h"},
      {"a hair colour", 400, "HairButton", 5002, 340, {1, 24, 3}, {5002}, false, "f02_blazer_000_h"},
      {"the selected character again", 400, "CharacterButton", 1, 400, {1, 24, 1}, {}, false, "f02_blazer_000_h"},
  };
  for (const Case& c : cases) {
    // Deleting the save and restarting brings back the default student. The money is set only
    // after that, because a new save begins with 400 coins of its own.
    Save().Delete();
    Restart();
    Save().SaveMoney(c.money);
    driver->Click(c.category);
    driver->StepFrames(1);
    // Counted after the category opened and just before the tap, so the difference below comes
    // from this purchase alone.
    const std::vector<ProductData> before = Purchases();
    driver->Click("PurchaseButton_" + std::to_string(c.tap));
    // Checked straight after the tap, before more frames run, because the shake is an animation
    // that ends by itself.
    EXPECT_EQ(Entry(c.tap)->View()->_priceShake->IsPlaying(), c.shakes) << c.what;
    // Two frames later every entry shows the change.
    driver->StepFrames(3);
    EXPECT_EQ(Save().GetMoney(), c.expectedMoney) << c.what;
    EXPECT_EQ(ShownMoney(), std::to_string(c.expectedMoney)) << c.what;
    EXPECT_EQ(Selection(), c.expectedSelection) << c.what;
    EXPECT_EQ(PreviewModel(), c.previewModel) << c.what;
    // Character 2 adds three records, itself, its clothes 1050 and its hair 5004, so the defaults'
    // three become six. The chosen hair stays 1 all the same, as the expected selection says.
    EXPECT_EQ(Purchases().size(), before.size() + c.newlyOwned.size()) << c.what;
    // At least one and not exactly one, since a bought character is counted twice.
    for (int id : c.newlyOwned) EXPECT_GE(PurchasedNum(id), 1) << c.what << ": owns " << id;
    if (c.tap == 2 && !c.shakes) {
      EXPECT_EQ(PurchasedNum(2), 2) << "a character counts once more with its outfit";
    }
    // A refused product is left out here. The next line covers it: after a refusal the tapped
    // entry must not show as selected.
    EXPECT_TRUE(Entry(c.tap)->ShowsOwned() || c.shakes) << c.what;
    EXPECT_EQ(Entry(c.tap)->ShowsSelected(), !c.shakes) << c.what;
    // The other entries are checked for characters only, where the product id and the character id
    // are the same number. After a refusal this means that character 1 is still shown as selected.
    for (const auto& entry : Shop().Entries()) {
      if (entry->ProductId() != c.tap && std::string(c.category) == "CharacterButton") {
        EXPECT_EQ(entry->ShowsSelected(), entry->ProductId() == c.expectedSelection.CharacterId) << c.what;
      }
    }
    // After this restart the values come from the disk, so the checks below cover what was stored
    // and not what the last run held in memory.
    Restart();
    ExpectConsistentSave(Save(), c.expectedMoney, c.what);
    EXPECT_EQ(Selection(), c.expectedSelection) << c.what << " after a restart";
  }
}

TEST_F(TitleHub, ChoosingTheSelectedCharacterPutsBackItsOwnClothesAndChargesNothing) {
  // The clothes bought next cost 80, which leaves the 320 expected through the following steps.
  Save().SaveMoney(400);
  driver->Click("ClothButton");
  driver->Click("PurchaseButton_1026");
  driver->StepFrames(3);
  ASSERT_EQ(Selection(), (PlayerData{1, 25, 1}));
  driver->Click("BackButton");
  driver->Click("CharacterButton");
  // The character is owned and already selected, so the tap costs nothing, but it still puts
  // clothes 24 back in place of the 25 just bought.
  driver->Click("PurchaseButton_1");
  driver->StepFrames(3);
  EXPECT_EQ(Selection(), (PlayerData{1, 24, 1}));
  EXPECT_EQ(Save().GetMoney(), 320);
  EXPECT_EQ(PreviewModel(), "f02_blazer_000_h");
  // Choosing owned clothes again changes nothing stored.
  driver->Click("BackButton");
  driver->Click("ClothButton");
  driver->Click("PurchaseButton_1025");
  driver->StepFrames(3);
  EXPECT_EQ(Selection(), (PlayerData{1, 24, 1}));
  EXPECT_EQ(Save().GetMoney(), 320);
  // After buying another student the clothes are hers.
  driver->Click("BackButton");
  driver->Click("CharacterButton");
  // Sets exactly the price of character 2, so the purchase goes through and leaves nothing.
  Save().SaveMoney(300);
  driver->Click("PurchaseButton_2");
  driver->StepFrames(3);
  driver->Click("BackButton");
  driver->Click("ClothButton");
  EXPECT_EQ(ListedProducts(), (std::vector<int>{1050, 1051, 1052, 1053, 1054}));
  // Buying the character also chose its clothes 109, which is product 1050, the first in its list.
  EXPECT_TRUE(Entry(1050)->ShowsSelected());
}

TEST_F(TitleHub, FiveBonusVideosADayPayFiftyCoinsTheSixthNothingAndTheNextDayPaysAgain) {
  for (int view = 1; view <= 5; ++view) {
    WatchBonusVideo();
    // Ten coins a view on top of the 400 at the start: 410 after the first and 450 after the
    // fifth. The header must show the same amount as the save.
    EXPECT_EQ(Save().GetMoney(), 400 + 10 * view) << "view " << view;
    EXPECT_EQ(ShownMoney(), std::to_string(400 + 10 * view));
  }
  EXPECT_EQ(Save().LoadWatchPointAddedVideoTimes(), 5);
  // The panel offers no sixth video today...
  driver->Click("AdditionalPointButton");
  driver->StepFrames(8);
  driver->Click("MovieButton");
  driver->StepFrames(2);
  EXPECT_FALSE(driver->Exists("YesButton"));
  driver->Click("OkButton");
  driver->Click("CloseButton");
  // ... and a sixth reward reported anyway pays nothing.
  fennick::AdMobRewardVideo::Instance()->OnAdRewarded.Raise();
  driver->StepFrames(1);
  // The reward was raised past the panel, so the missing button cannot be what stops it. The
  // handler has to check the limit itself, and the money stays at 450.
  EXPECT_EQ(Save().GetMoney(), 450);
  EXPECT_TRUE(log.ContainsText("TitleFooterMenuPresenter.OnAdRewarded 視聴回数制限を超えています"));

  // The next day the town's daily reset starts the count again.
  now += 24h;
  // Moving the clock is not enough by itself: the count is reset on the way through the town, so
  // the test goes there and comes back.
  runtime->LoadScene(InGameScenePath);
  driver->StepFrames(3);
  EXPECT_EQ(Save().LoadWatchPointAddedVideoTimes(), 0);
  // Taken after the visit to the town, so any change of money there does not disturb the check of
  // the ten coins below.
  const int afterTown = Save().GetMoney();
  runtime->LoadScene(TitleScenePath);
  driver->StepFrames(3);
  WatchBonusVideo();
  EXPECT_EQ(Save().GetMoney(), afterTown + 10);
}

TEST_F(TitleHub, AnEmptyNameIsKeptAndShownAfterARestart) {
  EXPECT_EQ(ShownName(), "School");
  driver->Click("NameEditButton");
  driver->StepFrames(8);
  auto* field = driver->Find("InputField").GetComponent<engine::InputField>();
  EXPECT_EQ(field->GetText(), "School");
  driver->Click("InputField");
  // One press for each of the six letters of "School".
  for (int i = 0; i < 6; ++i) driver->Key("backspace");
  driver->Click("OkButton");
  EXPECT_EQ(ShownName(), "");
  EXPECT_FALSE(driver->Exists("NameEditPanel"));
  Restart();
  EXPECT_EQ(ShownName(), "");
  // The default given here is returned when there is no record. An empty result therefore shows
  // that the empty name was stored, and not that nothing was.
  EXPECT_EQ(Save().Load<std::string>("CharacterNameKey", "School"), "");
  // And a name typed in is shown at once.
  driver->Click("NameEditButton");
  // The panel is opened anew after the restart, and its field starts empty, so the typed letters
  // are the whole name.
  driver->StepFrames(8);
  driver->Click("InputField");
  driver->Type("Mika");
  driver->Click("OkButton");
  EXPECT_EQ(ShownName(), "Mika");
}

TEST_F(TitleHub, TheStatusPanelShowsANewPlayersStatus) {
  driver->Click("StatusButton");
  // Gives the panel time to open before its texts are read.
  driver->StepFrames(8);
  EXPECT_EQ(TextOf("LevelText"), "1");
  EXPECT_EQ(TextOf("ExpText"), "0");
  EXPECT_EQ(TextOf("HealthText"), "Normal");
  driver->Click("CloseButton");
  EXPECT_FALSE(driver->Exists("StatusPanel"));
}

TEST_F(TitleHub, TheSettingsSwitchTheSoundAndTheQualityAndKeepThemForTheNextStart) {
  std::vector<std::string> opened;
  // Replaces the opening of links, so the addresses are collected in a list and no browser starts.
  // This holds for the present runtime only, so the link buttons are pressed before the restart.
  runtime->GetService<engine::PlatformSettings>().openUrl = [&opened](const std::string& url) {
    opened.push_back(url);
    return true;
  };
  driver->Click("SettingButton");
  driver->StepFrames(8);
  EXPECT_EQ(TextOf("SoundToggleLabel"), "ON");
  EXPECT_EQ(TextOf("QualityText"), "High");
  driver->Click("SoundToggle");
  EXPECT_EQ(TextOf("SoundToggleLabel"), "OFF");
  EXPECT_EQ(engine::AudioListener::Volume(), 0.0f);
  // Two steps left lead from High to Low, where the scene is drawn at half scale.
  driver->Click("LeftButton");
  driver->Click("LeftButton");
  EXPECT_EQ(TextOf("QualityText"), "Low");
  EXPECT_EQ(runtime->GetService<engine::RenderSettings>().SceneScale(), 0.5f);
  // Three steps right go up to High in two and wrap round to Low with the third. Ending on Low
  // matters for the restart below: High is the default, and finding it again would prove nothing.
  driver->Click("RightButton");
  driver->Click("RightButton");
  driver->Click("RightButton");
  EXPECT_EQ(TextOf("QualityText"), "Low") << "round from High to Low";
  driver->Click("PrivacyButton");
  driver->Click("EtcGameButton");
  EXPECT_EQ(opened, (std::vector<std::string>{"https://fennick.example/privacy", "https://fennick.example/games"}));
  driver->Click("CloseButton");

  Restart();
  // Checked before the settings panel is opened, so the stored choices must have been applied by
  // the start itself.
  EXPECT_EQ(engine::AudioListener::Volume(), 0.0f);
  EXPECT_EQ(runtime->GetService<engine::RenderSettings>().SceneScale(), 0.5f);
  EXPECT_EQ(runtime->GetService<engine::RenderSettings>().SceneSamples(), 1);
  driver->Click("SettingButton");
  driver->StepFrames(8);
  EXPECT_EQ(TextOf("SoundToggleLabel"), "OFF");
  EXPECT_EQ(TextOf("QualityText"), "Low");
}

TEST_F(TitleHub, TheHeaderShowsEveryMoneyChangeAtOnceAndCatchesAQuietOneWithinASecond) {
  EXPECT_EQ(ShownMoney(), "400");
  Save().SaveMoney(425);  // tells the header
  // No frame is stepped in between, so the header has to change within the call that saves the
  // money.
  EXPECT_EQ(ShownMoney(), "425");
  // Written without a word to anyone: the once-a-second look finds it.
  Save().Save(SaveDataManager::RecordType_Money, 999);
  // Slightly more than the one second between two looks, so at least one of them falls inside the
  // wait.
  driver->StepSeconds(1.1);
  EXPECT_EQ(ShownMoney(), "999");
}

}  // namespace
}  // namespace larkmoor
