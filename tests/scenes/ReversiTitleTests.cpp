// The ways into a Reversi match from its title, played through the screens: against the computer
// through the side and level windows, against a person straight to the board, the support page,
// and the way back to the town.
#include <string>
#include <vector>

#include "Engine/Audio/AudioClip.h"
#include "Engine/UI/Button.h"
#include "Reversi/AI.h"
#include "Reversi/Settings/GameSettingsPresenters.h"
#include "tests/scenes/ReversiFixture.h"

namespace reversi::testing {
namespace {

using ReversiTitle = ReversiRun;

TEST_F(ReversiTitle, WhiteAtLevelSevenLetsTheComputerOpenAtLevelSevenOneSecondAfterTheBoardShows) {
  Open(TitleScenePath);
  EXPECT_TRUE(driver->Exists("ReturnSchoolButton"));
  driver->Click("VsComputerButton");
  // A click only asks for the new scene; the frame after it brings the change, so each step to
  // another screen is followed by one.
  driver->StepFrames(1);
  driver->ExpectScene(GameSettingsScenePath);
  EXPECT_FALSE(driver->Exists("LevelWindow")) << "the side comes first";
  driver->Click("WhiteButton");
  driver->StepFrames(1);
  EXPECT_FALSE(driver->Exists("SideWindow"));
  const auto levels = runtime->FindObjectOfType<LevelWindowPresenter>()->Buttons();
  ASSERT_EQ(levels.size(), 10u);
  // The buttons come in rising order, with level n at index n - 1.
  for (int n = 1; n <= 10; ++n) EXPECT_EQ(levels[static_cast<std::size_t>(n - 1)]->Level(), n);
  EXPECT_TRUE(driver->Exists("LevelButton_10"));
  driver->Click("LevelButton_7");
  driver->StepFrames(1);
  driver->ExpectScene(MainScenePath);

  EXPECT_EQ(Settings().GameMode, GamePlayMode::PlayerVSAI_PlayerWhite);
  EXPECT_EQ(AI::Level(), 7);
  // Compares the whole object, so a key added to the manager's dump has to be added here too.
  EXPECT_EQ(DumpedState("GameManager"),
            (nlohmann::json{{"toMove", "dark"}, {"computerThinking", true}, {"state", "InGame"}}));
  EXPECT_EQ(DumpedState("TurnIndicator")["picture"], "ComputerTurn");
  driver->StepSeconds(0.9);
  // Two dark disks are the starting position.
  EXPECT_EQ(Position().Count(Player::Dark), 2) << "not before a second has passed";
  WaitForComputer();
  EXPECT_EQ(DumpedState(SquareName(2, 4))["disk"], "dark");
  // Ties the square seen on the board to the chosen level: a search at level 7 from the opening
  // position picks the same one.
  EXPECT_EQ(AI::Think(Board(), 7), (reversi::Position{2, 4}));
  EXPECT_EQ(DumpedState("TurnIndicator")["picture"], "YourTurn");
}

TEST_F(ReversiTitle, AgainstAPersonTheMatchOpensWithoutTheSettingsAndBlackMovesFirst) {
  Open(TitleScenePath);
  driver->Click("VsPersonButton");
  driver->StepFrames(1);
  driver->ExpectScene(MainScenePath);
  EXPECT_EQ(Settings().GameMode, GamePlayMode::PlayerVSPLayer);
  EXPECT_EQ(DumpedState("TurnIndicator")["picture"], "BlackTurn");
  Touch(2, 4);
  EXPECT_EQ(DumpedState("TurnIndicator")["picture"], "WhiteTurn");
  // Twice the computer's delay, so a computer wrongly left in charge of light would have moved by
  // now.
  driver->StepSeconds(2);
  EXPECT_EQ(DumpedState("GameManager")["toMove"], "light") << "nobody plays for a person";
  Touch(2, 3);
  EXPECT_EQ(DumpedState("GameManager")["toMove"], "dark");
}

// Settings outlive a match, so the side chosen for the first one must not leak into the second:
// the mode, the turn and the untouched board are all checked after the second choice.
TEST_F(ReversiTitle, AfterPlayingWhiteTheNextMatchAsBlackGivesThePersonDarkAgain) {
  Open(TitleScenePath);
  driver->Click("VsComputerButton");
  driver->StepFrames(1);
  driver->Click("WhiteButton");
  driver->StepFrames(1);
  driver->Click("LevelButton_2");
  driver->StepFrames(1);
  WaitForComputer();
  driver->Click("MenuButton");
  driver->Click("BackToTitleButton");
  driver->Click("YesButton");
  // This test leaves the fill rate at its default, so an advertisement comes up on the way out and
  // has to be closed before the title loads.
  CloseAdvertisement();
  driver->ExpectScene(TitleScenePath);

  driver->Click("VsComputerButton");
  driver->StepFrames(1);
  EXPECT_EQ(Settings().Level, 1) << "the settings scene starts from level 1";
  driver->Click("BlackButton");
  driver->StepFrames(1);
  driver->Click("LevelButton_4");
  driver->StepFrames(1);
  EXPECT_EQ(Settings().GameMode, GamePlayMode::PlayerVSAI);
  EXPECT_EQ(AI::Level(), 4);
  EXPECT_FALSE(Manager().IsAITurn());
  // Longer than the one-second timer; an opening by the computer would have raised dark's count
  // from 2 to 4.
  driver->StepSeconds(1.5);
  EXPECT_EQ(Position().Count(Player::Dark), 2) << "the computer does not open";
  Touch(3, 5);
  driver->StepFrames(1);
  EXPECT_TRUE(Manager().IsThinking());
}

TEST_F(ReversiTitle, BackButtonsLeadFromTheLevelsToTheSidesAndFromTheSidesToTheTitle) {
  Open(GameSettingsScenePath);
  driver->Click("BlackButton");
  driver->StepFrames(1);
  // Both windows name their button BackButton. From the levels it swaps windows within the scene,
  // which shows at once; from the sides it loads the title, which takes a frame.
  driver->Click("BackButton");
  EXPECT_TRUE(driver->Exists("SideWindow"));
  EXPECT_FALSE(driver->Exists("LevelWindow"));
  driver->Click("BackButton");
  driver->StepFrames(1);
  driver->ExpectScene(TitleScenePath);
}

TEST_F(ReversiTitle, TheSupportPageOpensItsLinksAndItsBackButtonReachesTheReversiTitle) {
  std::vector<std::string> opened;
  // Replaces the opening of a browser with a list of the addresses. Returning true reports success
  // to the page.
  runtime->GetService<engine::PlatformSettings>().openUrl = [&](const std::string& url) {
    opened.push_back(url);
    return true;
  };
  Open(TitleScenePath);
  driver->Click("SupportButton");
  driver->StepFrames(1);
  driver->ExpectScene(SupportScenePath);
  for (const char* link : {"LicenseButton", "SupportButton", "PrivacyPolicyButton"}) driver->Click(link);
  // The comparison covers order and number too: each button opens its own address exactly once.
  EXPECT_EQ(opened, (std::vector<std::string>{"https://fennick.example/reversi/license",
                                              "https://fennick.example/reversi/support",
                                              "https://fennick.example/reversi/privacy"}));
  driver->Click("BackButton");
  driver->StepFrames(1);
  driver->ExpectScene(TitleScenePath);
}

TEST_F(ReversiTitle, TheBootLoadsTheTitleWhoseMusicStartsOnItsSecondFrameAndTheReturnControlLoadsTheTown) {
  // Loaded directly and not with Open, whose two frames would blur the frame count this test is
  // about.
  runtime->LoadScene(BootScenePath);
  driver->StepFrames(3);
  driver->ExpectScene(TitleScenePath);
  driver->StepFrames(1);
  ASSERT_NE(Sound().CurrentBGM(), nullptr);
  EXPECT_EQ(Sound().CurrentBGM()->Name(), "bgm_title");
  driver->Click("ReturnSchoolButton");
  // The town here is the small scene the fixture registers under the town's path, so only the
  // change of scene is tested.
  driver->StepFrames(10);
  driver->ExpectScene(TownPath);
}

}  // namespace
}  // namespace reversi::testing
