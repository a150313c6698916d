// The Reversi match played through its scene: moves by touching squares, the computer's turn
// behind its one-second timer, passes, the result window and the ways out of it, the menu and its
// sound settings, and the extras.
#include <cmath>
#include <string>
#include <vector>

#include "Engine/Audio/AudioMixer.h"
#include "Engine/Core/Debug.h"
#include "Engine/Platform/PlayerPrefs.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Slider.h"
#include "Reversi/AI.h"
#include "Reversi/Game/ReversiPictures.h"
#include "Reversi/Match/Disk.h"
#include "Reversi/Match/ReversiResultPresenter.h"
#include "Reversi/Match/Square.h"
#include "Shared/SaveFailureNotice.h"
#include "tests/Support/FullDisk.h"
#include "tests/scenes/ReversiFixture.h"

namespace reversi::testing {
namespace {

using Cells = std::vector<reversi::Position>;

// Move lists found ahead for these positions (the computer at level 1 answering).
/// After these moves of the person (dark), the computer (light) has no move.
const Cells ComputerMustPass = {{2, 4}, {3, 5}, {1, 3}, {2, 2}, {3, 2}, {1, 4}, {0, 3}, {0, 5}, {0, 1}};
/// After these moves of the person (dark), the person has no move.
const Cells PersonMustPass = {{2, 4}, {4, 2}, {2, 2}, {6, 2}, {3, 5}, {2, 6}, {3, 7}, {4, 6}};
/// Two people: after these, dark must pass; after the second list, light must pass.
const Cells DarkMustPass = {{2, 4}, {2, 5}, {2, 6}, {1, 6}, {4, 2}, {2, 7}, {0, 7}, {0, 5}};
// Eleven moves without a pass leave light to move, just as the eight of the list above leave dark;
// adding or dropping a move changes which side is stuck.
const Cells LightMustPass = {{2, 4}, {2, 3}, {1, 2}, {1, 5}, {1, 4}, {1, 3}, {2, 2}, {5, 4}, {0, 4}, {1, 1}, {0, 5}};
/// Two people filling the board without a pass, 32 to 32.
const Cells TieGame = {{3, 5}, {2, 5}, {1, 5}, {3, 2}, {3, 1}, {4, 5}, {5, 6}, {2, 1}, {5, 4}, {3, 0}, {1, 0}, {3, 6},
                       {2, 3}, {0, 5}, {2, 6}, {2, 7}, {1, 7}, {1, 4}, {3, 7}, {1, 1}, {1, 2}, {0, 3}, {1, 3}, {5, 5},
                       {1, 6}, {5, 7}, {6, 5}, {7, 4}, {7, 5}, {4, 7}, {7, 3}, {5, 3}, {4, 6}, {2, 4}, {5, 2}, {0, 1},
                       {6, 4}, {0, 6}, {6, 3}, {5, 1}, {2, 2}, {4, 2}, {0, 0}, {0, 7}, {6, 6}, {7, 6}, {5, 0}, {6, 0},
                       {4, 0}, {2, 0}, {0, 4}, {6, 1}, {6, 7}, {7, 2}, {0, 2}, {7, 7}, {7, 0}, {7, 1}, {4, 1}, {6, 2}};

// Both starters write the settings before they open the scene, and Open steps two frames, so the
// match is already running when they return. They may be called again within a test: opening the
// scene anew gives a fresh board.
struct ReversiMatch : ReversiRun {
  /// A match against the computer at `level`, the person playing `person`.
  void StartAgainstComputer(Player person, int level) {
    // Dark opens the game, so with a light person the computer is on turn as soon as the scene
    // runs.
    Settings().GameMode = person == Player::Dark ? GamePlayMode::PlayerVSAI : GamePlayMode::PlayerVSAI_PlayerWhite;
    Settings().Level = level;
    Open(MainScenePath);
  }
  void StartTwoPeople() {
    Settings().GameMode = GamePlayMode::PlayerVSPLayer;
    Open(MainScenePath);
  }
  /// The person's moves, each followed by the computer's answer.
  void PlayAgainstComputer(const Cells& moves) {
    // The list holds the person's moves alone, so it fits only as long as the computer gives the
    // same answers at the same level. When the computer has no move, the wait ends with its pass
    // instead.
    for (const reversi::Position& move : moves) {
      Touch(move.x, move.z);
      WaitForComputer();
    }
  }
  void PlayTwoPeople(const Cells& moves) {
    // No wait is needed between touches: the turn goes to the other side as soon as a disk is
    // placed, even while turned disks are still moving.
    for (const reversi::Position& move : moves) Touch(move.x, move.z);
  }
  bool Interactable(const std::string& name) {
    return driver->Find(name).GetComponent<engine::Button>()->IsInteractable();
  }
  ReversiResultPresenter& Result() { return *runtime->FindObjectOfType<ReversiResultPresenter>(); }
  // A running total, so a test reads it before and after a step and compares the two.
  int InterstitialsShown() { return ads::MobileAds::Current().Stats().interstitialsShown; }
};

// The person plays the last move in the list at every turn and passes when stuck, so the run is
// the same each time. Each computer move is checked against a direct call of AI::Think on the same
// position and level, which relies on the search giving equal answers for equal input.
TEST_F(ReversiMatch, AWholeGameAgainstTheComputerPlaysWhatTheComputerPlayerChoosesAtEveryTurn) {
  constexpr int Level = 6;
  StartAgainstComputer(Player::Dark, Level);
  int computerMoves = 0;
  while (!Position().IsEnd()) {
    if (!Manager().IsAITurn()) {
      if (Presenter().CanPass()) {
        driver->Click("PassButton");
      } else {
        const reversi::Position move = Position().GetMoves().back();
        Touch(move.x, move.z);
      }
      // Back to the loop's condition, since the person's move may have ended the game; the code
      // below runs only on the computer's turn.
      continue;
    }
    // A copy, because Position() refers to the manager's live board, which the computer's move is
    // about to change.
    const Board before = Position();
    const int frames = WaitForComputer();
    // One frame until the turn starts plus 30 for the second makes 31. The extra frame
    // WaitForComputer steps for the screen is not in its count.
    EXPECT_EQ(frames, 31) << "its turn starts on the frame after the move and ends a second (30 frames) later, "
                             "on the same frame in every run";
    // A stuck computer must hand over the turn and leave the disks alone; there is no square to
    // ask AI::Think for.
    if (!before.CanMove()) {
      EXPECT_EQ(Position(), before.Pass());
      continue;
    }
    const reversi::Position chosen = AI::Think(before, Level);
    // Fatal, because after one differing move the rest of the game would say nothing useful.
    ASSERT_EQ(Position(), before.Place(chosen.x, chosen.z)) << "after computer move " << computerMoves;
    ++computerMoves;
  }
  // Keeps the test from passing on a game that stops early: 60 squares are empty at the start, so
  // about 30 moves fall to each side.
  EXPECT_GE(computerMoves, 20);
  driver->StepFrames(1);
  // The person is dark here, so dark's balance is the person's own: above zero means YouWin.
  const GameResult expected = DecideResult(Position().Balance(Player::Dark), GamePlayMode::PlayerVSAI);
  EXPECT_EQ(Presenter().State(), ReversiPresenter::ReversiState::Result);
  EXPECT_EQ(Presenter().Outcome(), expected);
  EXPECT_EQ(DumpedState("GameManager")["state"], "Result");
  // Just past the two seconds the result window waits after the last move.
  driver->StepSeconds(2.1);
  EXPECT_TRUE(Result().IsWindowShown());
  EXPECT_EQ(DumpedState("ResultPresenter")["result"], ResultName(ToWindowResult(expected)));
}

TEST_F(ReversiMatch, ATouchDuringTheComputersTurnOrOnASquareWithoutAMoveChangesNothingAndIsSilent) {
  StartAgainstComputer(Player::Light, 3);
  ASSERT_TRUE(Manager().IsThinking());
  // Sent while the computer is thinking, so the board must still equal a newly made one.
  Touch(2, 4);  // a legal move for dark, but dark is the computer's
  EXPECT_EQ(Position(), Board());
  EXPECT_EQ(Sound().PlayingSECount(), 0);
  WaitForComputer();
  const Board afterComputer = Position();
  // Two dark disks at the start, one placed and one turned over make four.
  EXPECT_EQ(afterComputer.Count(Player::Dark), 4);
  // Without this wait the computer's own disk could still be sounding, and the zero below would
  // not tell whether the refused touches were silent.
  driver->StepSeconds(1);  // the placing sound has ended
  // Two empty corners too far from the disks to be a move, and (3, 3), which is taken from the
  // start.
  for (const reversi::Position cell : Cells{{0, 0}, {3, 3}, {7, 7}}) Touch(cell.x, cell.z);
  EXPECT_EQ(Position(), afterComputer);
  EXPECT_EQ(Sound().PlayingSECount(), 0);
  const reversi::Position move = Position().GetMoves().front();
  EXPECT_EQ(DumpedState(SquareName(move.x, move.z))["placeable"], true);
  Touch(move.x, move.z);
  EXPECT_EQ(Sound().PlayingSECount(), 1) << "the disk's sound";
}

TEST_F(ReversiMatch, ThePlacedDiskShowsAtOnceWhileTheTurnedOnesHopOverWithinHalfASecond) {
  StartTwoPeople();
  Touch(2, 4);  // turns over (3, 4)
  Disk* placed = Manager().DiskAt(2, 4);
  Disk* turned = Manager().DiskAt(3, 4);
  ASSERT_NE(placed, nullptr);
  ASSERT_NE(turned, nullptr);
  EXPECT_FALSE(placed->IsTurning());
  EXPECT_EQ(placed->animDarkToLight, 0.0f) << "dark face up from the start";
  EXPECT_EQ(DumpedState(SquareName(3, 4))["disk"], "dark") << "the dump shows the face it turns to";
  // The placed disk does not turn, so its height serves as the resting height for the other one.
  const float rest = placed->GetTransform().Position().y;
  // Six frames are 0.2 s, near the top of the hop; the nine further down bring it to 15 frames,
  // the full half second.
  driver->StepFrames(6);
  EXPECT_TRUE(turned->IsTurning());
  EXPECT_GT(turned->GetTransform().Position().y, rest + 0.5f) << "it hops at mid-turn";
  driver->StepFrames(9);
  EXPECT_FALSE(turned->IsTurning());
  EXPECT_NEAR(turned->GetTransform().Position().y, rest, 1e-4f);
}

TEST_F(ReversiMatch, TheComputerPassesAfterOneSecondThenThePersonMovesAndTheComputerPlaysAgain) {
  StartAgainstComputer(Player::Dark, 1);
  // All moves but the last go through the helper. The last is touched by hand, because the helper
  // would also wait out the pass this test wants to watch.
  PlayAgainstComputer(Cells(ComputerMustPass.begin(), ComputerMustPass.end() - 1));
  Touch(ComputerMustPass.back().x, ComputerMustPass.back().z);
  ASSERT_FALSE(Position().CanMove()) << "the computer has no move";
  driver->StepFrames(1);
  EXPECT_TRUE(DumpedState("GameManager")["computerThinking"]);
  // 0.9 s and then 0.2 s bracket the one-second timer: still light's turn at the first check,
  // dark's at the second.
  driver->StepSeconds(0.9);
  EXPECT_EQ(Position().Turn(), Player::Light);
  driver->StepSeconds(0.2);
  EXPECT_EQ(Position().Turn(), Player::Dark) << "passed";
  EXPECT_FALSE(Interactable("PassButton"));
  Touch(2, 1);
  driver->StepFrames(1);
  EXPECT_TRUE(Manager().IsThinking());
  const Board before = Position();
  WaitForComputer();
  // Thought out from the copy taken before the wait, at the level the match was started with.
  const reversi::Position chosen = AI::Think(before, 1);
  EXPECT_EQ(Position(), before.Place(chosen.x, chosen.z));
}

TEST_F(ReversiMatch, APersonWithoutAMoveWaitsUntilThePassButtonIsPressed) {
  StartAgainstComputer(Player::Dark, 1);
  EXPECT_FALSE(Interactable("PassButton"));
  PlayAgainstComputer(PersonMustPass);
  ASSERT_FALSE(Position().CanMove());
  EXPECT_TRUE(Interactable("PassButton"));
  // Three times the computer's delay, long enough for a pass on that timer to show if the person's
  // side had one.
  driver->StepSeconds(3);
  EXPECT_EQ(Position().Turn(), Player::Dark) << "nothing happens by itself";
  driver->Click("PassButton");
  EXPECT_EQ(Position().Turn(), Player::Light);
  driver->StepFrames(1);
  EXPECT_TRUE(Manager().IsThinking());
}

TEST_F(ReversiMatch, BetweenTwoPeopleEitherSidePassesWithThePassButton) {
  for (const Cells* moves : {&DarkMustPass, &LightMustPass}) {
    StartTwoPeople();
    PlayTwoPeople(*moves);
    // Dark after the first list and light after the second; kept because the pass changes Turn().
    const Player stuck = Position().Turn();
    ASSERT_FALSE(Position().CanMove());
    EXPECT_TRUE(Interactable("PassButton"));
    driver->Click("PassButton");
    EXPECT_EQ(Position().Turn(), Opponent(stuck));
    EXPECT_FALSE(Interactable("PassButton"));
  }
}

TEST_F(ReversiMatch, ATieShowsItsPictureTwoSecondsAfterTheLastMoveAndTheBoardButtonShowsTheFinalPosition) {
  StartTwoPeople();
  // The 60 moves and the four starting disks fill all 64 squares, so 32 dark disks also mean 32
  // light ones.
  PlayTwoPeople(TieGame);
  ASSERT_TRUE(Position().IsEnd());
  EXPECT_EQ(Position().Count(Player::Dark), 32);
  // The result is settled as soon as the board is full; only the window waits.
  EXPECT_EQ(DumpedState("ResultPresenter")["result"], "Tie");
  EXPECT_FALSE(driver->Exists("MenuButton"));
  EXPECT_FALSE(driver->Exists("PassButton"));
  EXPECT_FALSE(driver->Exists("TurnIndicator"));
  EXPECT_THROW(Touch(0, 0), engine::AutomationError) << "the touch guard covers the board";
  // 1.9 s and then 0.2 s bracket the two-second delay.
  driver->StepSeconds(1.9);
  EXPECT_FALSE(Result().IsWindowShown());
  driver->StepSeconds(0.2);
  ASSERT_TRUE(Result().IsWindowShown());
  const auto picture = driver->Find("ResultImage").GetComponent<engine::Image>()->GetTexture();
  // Checked on its own, since two pictures that both failed to load would compare equal below.
  EXPECT_NE(picture, nullptr);
  EXPECT_EQ(picture, pictures::Localized(pictures::Tie));

  driver->Click("BoardButton");
  EXPECT_FALSE(Result().IsWindowShown());
  EXPECT_EQ(DumpedState(SquareName(0, 0))["disk"], "dark") << "the final board stays";
  driver->Click("BoardView");
  EXPECT_TRUE(Result().IsWindowShown()) << "a touch brings the window back";
}

TEST_F(ReversiMatch, OkAndRetryLeaveAtOnceWithoutAnAdvertisementAndOnlyAfterItClosesWithOne) {
  struct Case {
    const char* button;
    bool loaded;
    const char* scene;
  };
  for (const Case& c : {Case{"OkButton", false, TitleScenePath}, Case{"RetryButton", false, MainScenePath},
                        Case{"OkButton", true, TitleScenePath}, Case{"RetryButton", true, MainScenePath}}) {
    SCOPED_TRACE(std::string(c.button) + (c.loaded ? " with an advertisement" : " without one"));
    // Set before the match opens, so that it holds for the whole match: 1.0 always has an
    // advertisement ready, 0.0 never.
    Ads().fillRate = c.loaded ? 1.0 : 0.0;
    StartTwoPeople();
    // The reference turns false once the manager is destroyed, which shows whether the old scene
    // is still there. A retry loads the same scene path, so the path alone could not tell the new
    // match from the finished one.
    const engine::Ref<ReversiGameManager> finished = &Manager();
    PlayTwoPeople(TieGame);
    driver->StepSeconds(2.1);
    const int shown = InterstitialsShown();
    driver->Click(c.button);
    if (c.loaded) {
      EXPECT_EQ(InterstitialsShown(), shown + 1);
      // Time enough for a scene change to happen if the button had not waited for the
      // advertisement.
      driver->StepFrames(2);
      EXPECT_TRUE(finished) << "the scene waits for the advertisement";
      CloseAdvertisement();
    } else {
      driver->StepFrames(1);
      EXPECT_EQ(InterstitialsShown(), shown);
    }
    driver->ExpectScene(c.scene);
    if (std::string(c.scene) == MainScenePath) {
      EXPECT_FALSE(finished) << "the finished match is gone";
      EXPECT_EQ(Position(), Board()) << "a new match with the same settings";
      EXPECT_EQ(Settings().GameMode, GamePlayMode::PlayerVSPLayer);
    }
  }
}

TEST_F(ReversiMatch, TheSoundSettingsSetTheMixerAsTheSlidersMoveAndOkStoresDecibels) {
  engine::LogCapture log;
  StartTwoPeople();
  driver->Click("MenuButton");
  driver->Click("SoundSettingsButton");
  // The slider runs evenly over decibels: 0.75 stands at -20 and the middle, 0.5, at -40, which
  // fits 80 * value - 80.
  EXPECT_FLOAT_EQ(driver->Find("SeSlider").GetComponent<engine::Slider>()->Value(), 0.75f) << "-20 dB at first";
  driver->Click("BgmSlider");  // its middle
  EXPECT_FLOAT_EQ(*Sound().audioMixer->GetFloat("BGMVolume"), -40.0f);
  EXPECT_TRUE(log.ContainsText("BGMVolume: 0.500000"));
  driver->Click("OkButton");
  EXPECT_FALSE(driver->Exists("SoundSettings"));
  // The fallback of 1 differs from both expected volumes, so a key that was not stored fails the
  // check.
  EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("RecordType_BGMVolume", 1), -40.0f);
  EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("RecordType_SEVolume", 1), -20.0f);

  driver->Click("SoundSettingsButton");
  driver->Click("LastMoveToggle");
  {
    // The block limits the full disk to this one click, so only the saving on OK meets it.
    testsupport::FullDisk full;
    driver->Click("OkButton");
  }
  EXPECT_TRUE(shared::SaveFailureNotice::Instance()->IsShowing());
  EXPECT_TRUE(Settings().Options().lastMoveMarker) << "the game goes on with what was set";
  driver->Click("CloseButton");
  Touch(2, 4);
  EXPECT_EQ(Position().Count(Player::Dark), 4) << "play goes on";
}

TEST_F(ReversiMatch, BackToTitleAsksFirstAndTheBackKeyOffersToStopTheMatch) {
  // With no advertisement to close, Yes leads straight to the title.
  Ads().fillRate = 0;
  StartTwoPeople();
  driver->Click("MenuButton");
  driver->Click("BackToTitleButton");
  EXPECT_FALSE(driver->Exists("Menu")) << "the question takes the menu's place";
  driver->Click("NoButton");
  driver->StepFrames(1);
  EXPECT_TRUE(driver->Exists("Menu")) << "No goes back to the menu";
  driver->Click("CloseButton");
  EXPECT_FALSE(driver->Exists("Menu"));

  driver->Key("escape");
  ASSERT_TRUE(driver->Exists("YesButton"));
  driver->Click("NoButton");
  driver->StepFrames(1);
  // Asked a second time, because the No above closed the question and the match went on.
  driver->Key("escape");
  driver->Click("YesButton");
  driver->StepFrames(1);
  driver->ExpectScene(TitleScenePath);
}

TEST_F(ReversiMatch, TheExtrasAreOffUntilSwitchedOnThenMarkTheLastMoveHintTheBestMoveAndPlayByKeyboard) {
  StartAgainstComputer(Player::Dark, 2);
  driver->Key("right");
  driver->Key("return");
  EXPECT_EQ(Position(), Board()) << "no keyboard play by default";
  EXPECT_FALSE(driver->Exists("HintMarker"));
  Touch(2, 4);
  WaitForComputer();
  EXPECT_FALSE(driver->Exists("LastMoveMarker"));

  driver->Click("MenuButton");
  driver->Click("SoundSettingsButton");
  for (const char* toggle : {"LastMoveToggle", "HintToggle", "KeyboardToggle"}) driver->Click(toggle);
  driver->Click("OkButton");
  driver->Click("CloseButton");
  // The hint is searched on a worker thread, so the number of frames until it shows is not fixed.
  ASSERT_TRUE(StepUntil([this] { return driver->Exists("HintMarker"); })) << "the hint's search ends";

  // The person's move has been answered by now, so the last move is the computer's.
  const reversi::Position last = *Manager().LastMove();
  EXPECT_TRUE(driver->Exists("LastMoveMarker"));
  EXPECT_EQ(driver->Find("LastMoveMarker").GetTransform().Position().x,
            Manager().SquareAt(last.x, last.z)->GetTransform().Position().x);
  // The hint searches at level 10 whatever the match's level, which is 2 here.
  const reversi::Position best = AI::Think(Position(), 10);
  EXPECT_EQ(DumpedState("BestMoveHint")["cell"], (std::vector<int>{best.x, best.z}));

  // The cursor starts on (2, 4); walk it to the hinted square and place there.
  EXPECT_EQ(DumpedState("KeyboardPlay")["cell"], (std::vector<int>{2, 4}));
  // At most one loop of each pair runs. For a hint at (4, 2) the cursor goes right twice and down
  // twice, since up raises z.
  for (int x = 2; x < best.x; ++x) driver->Key("right");
  for (int x = 2; x > best.x; --x) driver->Key("left");
  for (int z = 4; z < best.z; ++z) driver->Key("up");
  for (int z = 4; z > best.z; --z) driver->Key("down");
  EXPECT_EQ(DumpedState("KeyboardPlay")["cell"], (std::vector<int>{best.x, best.z}));
  const Board before = Position();
  driver->Key("space");
  EXPECT_EQ(Position(), before.Place(best.x, best.z));
  EXPECT_FALSE(driver->Exists("HintMarker")) << "no hint on the computer's turn";
  WaitForComputer();
  // With keyboard play on, escape opens and closes the menu; with the extras off it asks about
  // stopping the match, as the test above shows.
  driver->Key("escape");
  EXPECT_TRUE(driver->Exists("Menu"));
  driver->Key("escape");
  EXPECT_FALSE(driver->Exists("Menu"));
}

// Needs no scene. The balance is dark's lead, so 6 is a win for the person playing dark, a loss
// for the person playing light, and BlackWin between two people.
TEST(ReversiResult, TheOutcomeIsToldFromThePersonsSideAgainstTheComputerAndByColourBetweenPeople) {
  struct Case {
    int balance;
    GamePlayMode mode;
    GameResult result;
  };
  for (const Case& c :
       {Case{6, GamePlayMode::PlayerVSAI, GameResult::YouWin}, Case{-6, GamePlayMode::PlayerVSAI, GameResult::CPUWin},
        Case{6, GamePlayMode::PlayerVSAI_PlayerWhite, GameResult::CPUWin},
        Case{-6, GamePlayMode::PlayerVSAI_PlayerWhite, GameResult::YouWin},
        Case{6, GamePlayMode::PlayerVSPLayer, GameResult::BlackWin},
        Case{-6, GamePlayMode::PlayerVSPLayer, GameResult::WhiteWin},
        Case{0, GamePlayMode::PlayerVSAI_PlayerWhite, GameResult::Tie}}) {
    EXPECT_EQ(DecideResult(c.balance, c.mode), c.result) << c.balance << " in mode " << static_cast<int>(c.mode);
  }
  EXPECT_EQ(ToWindowResult(GameResult::None), Result::Tie) << "nothing decided shows the tie picture";
  // 9 lies outside the enumerators, and a result without a name must throw rather than give some
  // text.
  EXPECT_THROW(ResultName(static_cast<Result>(9)), std::out_of_range);
}

}  // namespace
}  // namespace reversi::testing
