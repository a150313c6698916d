/*
 * Exercises preferences, locale names, web addresses, the clock, input and resource loading
 * through their static functions. Those functions take no runtime argument, so the tests that need
 * services keep a Runtime alive around the calls. Its PlatformSettings let a test replace the data
 * folder, the address opener, the network state and the time source. Simulated input is queued and
 * becomes visible only at the next Step, which is why the input tests alternate between sending
 * events and stepping.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <tuple>
#include <vector>

#include "Engine/Core/Runtime.h"
#include "Engine/Input/Input.h"
#include "Engine/Platform/Application.h"
#include "Engine/Platform/Clock.h"
#include "Engine/Platform/PlatformSettings.h"
#include "Engine/Platform/PlayerPrefs.h"
#include "Engine/Resources/Resources.h"

namespace engine {
namespace {

// The process id keeps test runs going on at the same time apart, and the removal clears what an
// earlier run left. The folder is not created here: a caller that writes into it directly has to
// do that first.
std::filesystem::path TempFolder(const char* name) {
  auto folder = std::filesystem::temp_directory_path() / (std::string("larkmoor-platform-") + name + "-" +
                                                          std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  return folder;
}

TEST(PlayerPrefs, KeepsFloatsIntsAndStringsAcrossRuns) {
  auto folder = TempFolder("prefs");
  {
    Runtime runtime;
    // Set before the first PlayerPrefs call, so that the test works on its own folder.
    runtime.GetService<PlatformSettings>().dataFolder = folder;
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("RecordType_BGMVolume", -20.0f), -20.0f);
    PlayerPrefs::SetFloat("RecordType_BGMVolume", -35.5f);
    PlayerPrefs::SetInt("LaunchCount", 3);
    PlayerPrefs::SetString("NotPlayingGameTime", "2026/12/23 10:00:00");
  }
  Runtime runtime;
  runtime.GetService<PlatformSettings>().dataFolder = folder;
  // The default of 0 differs from the stored -35.5, so a lost value cannot pass unnoticed.
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("RecordType_BGMVolume", 0), -35.5f);
  EXPECT_EQ(PlayerPrefs::GetInt("LaunchCount"), 3);
  EXPECT_EQ(PlayerPrefs::GetString("NotPlayingGameTime"), "2026/12/23 10:00:00");
  EXPECT_EQ(PlayerPrefs::GetInt("NotPlayingGameTime", 9), 9) << "another kind reads as the default";
  PlayerPrefs::DeleteKey("LaunchCount");
  EXPECT_FALSE(PlayerPrefs::HasKey("LaunchCount"));
  // Masks out one permission bit: users other than the owner and group must not be able to read
  // the stored file.
  auto mode = std::filesystem::status(folder / "prefs.sqlite3").permissions();
  EXPECT_EQ(mode & std::filesystem::perms::others_read, std::filesystem::perms::none);
}

TEST(Application, LanguageIsTheEnglishNameOfTheLocale) {
  struct Case {
    const char* locale;
    const char* name;
  };
  // Covers a locale with an encoding, one without, and a bare language code. The unknown language
  // "xx" falls back to English.
  for (auto [locale, name] : {Case{"ja_JP.UTF-8", "Japanese"}, Case{"en_US.UTF-8", "English"},
                              Case{"fr_FR", "French"}, Case{"xx_YY", "English"}, Case{"de", "German"}}) {
    EXPECT_EQ(LanguageNameFromLocale(locale), name) << locale;
  }
}

TEST(Application, OnlyWebAddressesAreOpened) {
  Runtime runtime;
  std::vector<std::string> opened;
  // Records the address instead of opening it; returning true stands for a successful open.
  runtime.GetService<PlatformSettings>().openUrl = [&](const std::string& url) {
    opened.push_back(url);
    return true;
  };
  EXPECT_TRUE(Application::OpenURL("https://example.org/support"));
  EXPECT_TRUE(Application::OpenURL("http://example.org"));
  // Refused in turn for a local file, a script, a space in the address, a missing host, another
  // protocol and a line break.
  for (const char* refused : {"file:///etc/passwd", "javascript:alert(1)", "https://a.org/x y", "https://",
                              "ftp://example.org", "https://a.org/\n--flag"}) {
    EXPECT_FALSE(Application::OpenURL(refused)) << refused;
  }
  // Only the two accepted addresses arrived, so a refusal happens before the opener is called and
  // is not merely a false result.
  EXPECT_EQ(opened.size(), 2u);
}

TEST(Application, OfflineMeansNotReachable) {
  Runtime runtime;
  EXPECT_EQ(Application::InternetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
  // The setting is read at each call, so the change shows without a step.
  runtime.GetService<PlatformSettings>().offline = true;
  EXPECT_EQ(Application::InternetReachability(), NetworkReachability::NotReachable);
}

TEST(Clock, DateTimeTextRoundTripsAndTheClockCanBeMoved) {
  Runtime runtime;
  auto parsed = ParseDateTime("1999/01/01 12:34:56");
  ASSERT_TRUE(parsed);
  EXPECT_EQ(FormatDateTime(*parsed), "1999/01/01 12:34:56");
  // Empty text, wrong separators, a thirteenth month and text after a valid time all give no
  // value.
  for (const char* bad : {"", "1999-01-01 12:34:56", "1999/13/01 00:00:00", "1999/01/01 12:34:56 trailing"}) {
    EXPECT_FALSE(ParseDateTime(bad)) << bad;
  }
  // Refers to the parsed time above, which must stay alive while the clock is in use. 24 hours
  // after 1 January 12:34:56 is the same time on 2 January.
  runtime.GetService<PlatformSettings>().now = [&] { return *parsed + std::chrono::hours(24); };
  EXPECT_EQ(FormatDateTime(Clock::Now()), "1999/01/02 12:34:56");
}

TEST(Input, EventsTakeEffectAtTheNextFrameWithPhases) {
  Runtime runtime;
  Input::SimulatePointerDown({10, 20});
  // The press is still queued, so there is no touch before the step.
  EXPECT_EQ(Input::TouchCount(), 0);
  runtime.Step();
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  Input::SimulatePointerMove({15, 20});
  runtime.Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  // The delta runs from the previous frame's position: 15 - 10 = 5 on x.
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(5, 0));
  Input::SimulatePointerUp({15, 20});
  Input::SimulateKeyDown(Key::D);
  runtime.Step();
  // A released touch stays in the list for this one frame, so that its end can be seen, and is
  // gone after the next step.
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(Input::GetKeyDown(Key::D));
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 1.0f);
  runtime.Step();
  EXPECT_EQ(Input::TouchCount(), 0);
  // Holding lasts as long as the key is down, while GetKeyDown is true only in the frame of the
  // press.
  EXPECT_TRUE(Input::GetKey(Key::D));
  EXPECT_FALSE(Input::GetKeyDown(Key::D));
  EXPECT_EQ(KeyFromName("F12"), Key::F12);
  EXPECT_EQ(KeyFromName("space"), Key::Space);
  EXPECT_EQ(KeyFromName("nonsense"), Key::None);
}

TEST(Input, ATapShorterThanAFrameShowsItsPressThenItsRelease) {
  Runtime runtime;
  // Two taps of Space and one of the pointer between two frames; W let go and pressed again.
  Input::SimulateKeyDown(Key::W);
  runtime.Step();
  Input::SimulateKeyDown(Key::Space);
  Input::SimulateKeyUp(Key::Space);
  Input::SimulateKeyDown(Key::Space);
  Input::SimulateKeyUp(Key::Space);
  Input::SimulateKeyUp(Key::W);
  Input::SimulateKeyDown(Key::W);
  Input::SimulatePointerDown({10, 20});
  Input::SimulatePointerMove({12, 20});
  Input::SimulatePointerUp({14, 20});
  struct Seen {
    bool spaceDown, spaceUp, wDown, wUp, mouseDown, mouseUp;
  };
  std::vector<Seen> frames;
  for (int i = 0; i < 5; ++i) {
    runtime.Step();
    frames.push_back({Input::GetKeyDown(Key::Space), Input::GetKeyUp(Key::Space), Input::GetKeyDown(Key::W),
                      Input::GetKeyUp(Key::W), Input::GetMouseButtonDown(0), Input::GetMouseButtonUp(0)});
    if (i == 0) {
      EXPECT_EQ(Input::GetTouch(0).position, Vector2(12, 20)) << "moves before the release count at once";
    }
  }
  // Each key has its own queue and shows one change per frame. Space needs frames 0 to 3 for down,
  // up, down, up; W shows its release in frame 0 and its new press in frame 1, without waiting for
  // Space. Frame 4 is quiet.
  const std::vector<Seen> expected = {{true, false, false, true, true, false},
                                      {false, true, true, false, false, true},
                                      {true, false, false, false, false, false},
                                      {false, true, false, false, false, false},
                                      {false, false, false, false, false, false}};
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const Seen& a = frames[i];
    const Seen& e = expected[i];
    // Seen has no comparison of its own, so its fields are compared as tuples of references.
    EXPECT_EQ(std::tie(a.spaceDown, a.spaceUp, a.wDown, a.wUp, a.mouseDown, a.mouseUp),
              std::tie(e.spaceDown, e.spaceUp, e.wDown, e.wUp, e.mouseDown, e.mouseUp))
        << "frame " << i;
  }
  EXPECT_TRUE(Input::GetKey(Key::W));
  EXPECT_EQ(Input::TouchCount(), 0);
}

TEST(Resources, MissingPathsGiveNothingAndPathsCannotClimbOut) {
  Runtime runtime;
  auto folder = TempFolder("assets");
  std::filesystem::create_directories(folder / "MasterData");
  { std::ofstream(folder / "MasterData" / "Quest.json") << R"({"sheets":[]})"; }
  Resources::Registry().AddAssetFolder(folder, true);
  // The path is given without the ".json" ending; the lookup finds the file all the same.
  auto quest = Resources::Load<TextAsset>("MasterData/Quest");
  ASSERT_TRUE(quest);
  EXPECT_EQ(quest->text, R"({"sheets":[]})");
  EXPECT_EQ(Resources::Load<TextAsset>("MasterData/Missing"), nullptr);
  EXPECT_EQ(Resources::Load<TextAsset>("../etc/passwd"), nullptr);
  EXPECT_EQ(Resources::Load<TextAsset>("/etc/passwd"), nullptr);
  // The same path gives nothing here and a prefab further down, once a function has been
  // registered for it.
  EXPECT_EQ(Resources::Load<Prefab>("HUD/NPCHUD"), nullptr);
  Resources::Registry().RegisterPrefab("HUD/NPCHUD", [](Transform* parent) { return GameObject::Create("NPCHUD", parent); });
  // Two loaders of one type: the newer is asked first, the older when the newer has nothing.
  Resources::Registry().RegisterLoader<TextAsset>([](const std::string& path) -> std::shared_ptr<TextAsset> {
    // Returning null passes the request on to the older loader, which is how "MasterData/Quest"
    // still loads below.
    return path == "Made/InCode" ? std::make_shared<TextAsset>(TextAsset{"InCode", "made"}) : nullptr;
  });
  ASSERT_TRUE(Resources::Load<TextAsset>("Made/InCode"));
  EXPECT_EQ(Resources::Load<TextAsset>("Made/InCode")->text, "made");
  EXPECT_TRUE(Resources::Load<TextAsset>("MasterData/Quest"));
  auto prefab = Resources::Load<Prefab>("HUD/NPCHUD");
  ASSERT_TRUE(prefab);
  EXPECT_EQ(Instantiate(*prefab)->Name(), "NPCHUD");
}

}  // namespace
}  // namespace engine
