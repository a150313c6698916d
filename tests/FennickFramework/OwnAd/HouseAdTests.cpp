// The cross-promotion against real HTTP servers on the loopback interface: the development
// server's good reply, and a server that answers badly in each way the client must survive.
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include "Engine/Automation/SceneDriver.h"
#include "Engine/Core/Debug.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Platform/Application.h"
#include "Engine/Platform/Clock.h"
#include "Engine/Platform/PlatformSettings.h"
#include "Engine/Platform/PlayerPrefs.h"
#include "Engine/Render/Texture.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UiBuilder.h"
#include "FennickFramework/OwnAd/HttpClient.h"
#include "FennickFramework/Review/AndroidReviewDialogPresenter.h"
#include "FennickFramework/Review/Review.h"
#include "Tools/appinfo-server/Server/AppInfoServer.h"
#include "tests/Support/TempFolder.h"

namespace fennick {
namespace {

using namespace std::chrono_literals;

/// A server that answers the app-information request as the test says.
class FaultyServer {
 public:
  // Binding happens here and not in the thread, so the port is known as soon as the constructor
  // returns.
  FaultyServer() {
    _server.Get("/appinfo", [this](const httplib::Request&, httplib::Response& response) {
      ++requests;
      // A copy: the slow reply may still run while the next case sets its own.
      std::function<void(httplib::Response&)> reply;
      {
        // The lock covers just the copy. Held during a slow reply, it would block SetHandler for
        // the next case.
        std::lock_guard lock(_mutex);
        reply = _handler;
      }
      reply(response);
    });
    // Each picture request fails, so a good information reply still ends without a picture.
    _server.Get(R"(/appimage/(.+))",
                [](const httplib::Request&, httplib::Response& response) { response.status = 404; });
    port = _server.bind_to_any_port("127.0.0.1");
    _thread = std::thread([this] { _server.listen_after_bind(); });
  }
  // The order matters: the flag lets a slow reply leave its loop, stop ends the listening, and
  // join waits for the thread. Destroying a thread that is still joinable would end the program.
  ~FaultyServer() {
    stopping = true;
    _server.stop();
    _thread.join();
  }
  void SetHandler(std::function<void(httplib::Response&)> handler) {
    std::lock_guard lock(_mutex);
    _handler = std::move(handler);
  }
  // Atomic because the server's threads and the test's thread both use it.
  std::atomic<bool> stopping{false};
  std::atomic<int> requests{0};
  int port = -1;

 private:
  httplib::Server _server;
  std::mutex _mutex;
  std::function<void(httplib::Response&)> _handler;
  std::thread _thread;
};

struct HouseAd : ::testing::Test {
  testsupport::TempFolder folder;
  engine::LogCapture log;
  engine::Runtime runtime;
  engine::SceneDriver driver{runtime};
  // The clock stands still unless a test moves it, so intervals are exact to the second.
  std::chrono::system_clock::time_point now = std::chrono::system_clock::time_point(std::chrono::seconds(1772712000));
  std::vector<std::string> opened;
  std::string server;
  // Set anew each time the scene is built, so a pointer taken before another OpenScreen must not
  // be kept.
  HttpClient* client = nullptr;
  Review* review = nullptr;

  HouseAd() {
    auto& platform = engine::PlatformSettings::Current();
    platform.dataFolder = folder.Path();
    platform.now = [this] { return now; };
    // Records the address instead of opening it, and reports success.
    platform.openUrl = [this](const std::string& url) {
      opened.push_back(url);
      return true;
    };
    // The scene is registered here but built on each load, so it picks up the value that server
    // has at that time.
    runtime.Scenes().Register("Test/Title", [this](engine::Scene&) {
      auto* canvas = engine::UiBuilder::CreateCanvas("Canvas");
      auto* object = engine::GameObject::Create("Promotion");
      review = object->AddComponent<Review>();
      review->_reviewDialog = BuildReviewDialog(canvas->GetTransform(), nullptr);
      client = object->AddComponent<HttpClient>();
      BuildHouseAdDialog(canvas->GetTransform(), *client);
      client->_connectionMode = ConnectionMode::Local;
      client->_localBaseUrl = server;
      // The "&" and "=" inside the identifier would split it into two query parameters if it were
      // sent unescaped.
      client->BundleIdentifier = "com.fennick.larkmoor&x=1";
      client->_review = review;
      // Well below the three seconds the slow reply can take, so that case ends in a timeout.
      client->_appInfoOptions.timeoutSeconds = 0.5;
    });
  }

  /// Opens the screen and steps until the client has finished; returns the frames stepped while
  /// it was waiting for the network.
  int OpenScreen(int port) {
    // Must come before LoadScene, because the scene builder copies it into the client.
    server = "http://127.0.0.1:" + std::to_string(port) + "/";
    runtime.LoadScene("Test/Title");
    runtime.StepFrames(2);
    int waited = 0;
    // Each round steps one frame and sleeps 2 ms of real time, so a request that runs into the 0.5
    // second timeout can span up to about 250 frames. The bound of 2000 keeps a client that stays
    // busy from hanging the test.
    for (int i = 0; i < 2000 && client->IsBusy(); ++i, ++waited) {
      runtime.Step();
      std::this_thread::sleep_for(2ms);
    }
    EXPECT_FALSE(client->IsBusy());
    return waited;
  }
  std::string TextOf(const std::string& name) { return driver.Find(name).GetComponent<engine::Text>()->GetText(); }
};

TEST_F(HouseAd, AGoodReplyShowsTheOtherAppsPictureAndYesOpensItsPage) {
  appinfo::AppInfoServer development(appinfo::SampleContent());
  std::vector<std::string> asked;
  std::mutex askedMutex;
  development.onRequest = [&](const std::string& line) {
    // The server adds to this list while the test steps frames, so both the writing and the
    // reading below take the lock.
    std::lock_guard lock(askedMutex);
    asked.push_back(line);
  };
  // Port 0 lets the system pick a free port, which Port then returns.
  ASSERT_GT(development.Start(0), 0);
  OpenScreen(development.Port());
  ASSERT_TRUE(client->IsDialogShown());
  {
    std::lock_guard lock(askedMutex);
    ASSERT_EQ(asked.size(), 2u);
    // The identifier's "&" reached the server as part of the value, not as a new parameter.
    EXPECT_EQ(asked[0], "appinfo bundle_identifier=com.fennick.larkmoor&x=1 os=Unknown lang=" +
                            engine::Application::SystemLanguage());
    EXPECT_EQ(asked[1], "appimage reversi.png");
  }
  auto* picture = driver.Find("AppImage").GetComponent<engine::Image>();
  ASSERT_NE(picture->GetTexture(), nullptr);
  EXPECT_EQ(picture->GetTexture()->Width(), 720);
  EXPECT_EQ(picture->GetTexture()->Height(), 405);
  // A backslash-n pair is a line break, and spaces do not break lines.
  EXPECT_EQ(TextOf("TitleText"), "Reversi\nfrom\u00A0the\u00A0makers\u00A0of\u00A0Larkmoor");
  EXPECT_EQ(client->_yesButtonText->GetText(), "Get it");
  // The stored time can be compared exactly because the clock is standing still.
  EXPECT_EQ(engine::PlayerPrefs::GetString(HttpClient::HouseAd_LastDisplayOwnAdTimeKey), engine::FormatDateTime(now));
  EXPECT_EQ(engine::PlayerPrefs::GetInt(HttpClient::HouseAd_LaunchAppCountKey), 1);
  EXPECT_TRUE(driver.Exists("DebugText")) << "Local mode says where it is connected";
  EXPECT_EQ(TextOf("DebugText"), "接続先:Local");

  // The click must do three things: open the page, log its address and close the dialog.
  driver.Click("YesButton");
  EXPECT_EQ(opened, std::vector<std::string>{"https://fennick.example/apps/reversi"});
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "OpenURL=https://fennick.example/apps/reversi"));
  EXPECT_FALSE(client->IsDialogShown());
}

TEST_F(HouseAd, EveryBadReplyLeavesTheDialogHiddenWithItsLogLine) {
  FaultyServer faulty;
  struct Case {
    std::string name;
    std::function<void(httplib::Response&)> reply;
    // The start of the expected error line; what follows it is not checked.
    std::string logged;
  };
  const std::string good = appinfo::SampleContent().appInfo.dump();
  // The cases fail at successive stages: the HTTP status, the JSON parse, the field types, the
  // size limit (2 MiB against 65536 bytes), the timeout, and last the picture, which is asked for
  // after a good first reply. The last message contains the port, so the server must be built
  // before this list.
  const std::vector<Case> cases = {
      {"HTTP error", [](httplib::Response& r) { r.status = 500; }, "GetAppInfo Error HTTP 500"},
      {"malformed", [](httplib::Response& r) { r.set_content("{\"title\": ", "application/json"); },
       "GetAppInfo Error the reply is not JSON"},
      {"no numbers",
       [](httplib::Response& r) {
         r.set_content(R"({"is_open": "yes", "start_show_launch_count": "one", "display_time": "soon"})",
                       "application/json");
       },
       "GetAppInfo Error is_open is not a number: \"yes\""},
      {"huge body", [](httplib::Response& r) { r.set_content(std::string(2 * 1024 * 1024, ' '), "application/json"); },
       "GetAppInfo Error the reply is larger than 65536 bytes"},
      {"slow server",
       [&faulty](httplib::Response& r) {
         // Up to 300 waits of 10 ms make three seconds, cut short once the server is being
         // destroyed.
         for (int i = 0; i < 300 && !faulty.stopping; ++i) std::this_thread::sleep_for(10ms);
         r.set_content("{}", "application/json");
       },
       "GetAppInfo Error Operation timed out"},
      {"no picture", [good](httplib::Response& r) { r.set_content(good, "application/json"); },
       "GetAppTexture Error HTTP 404, url=http://127.0.0.1:" + std::to_string(faulty.port) + "/appimage/reversi.png"},
  };
  for (const auto& c : cases) {
    log.Clear();
    // Clearing the log and the stored values keeps the cases apart: an earlier error line cannot
    // satisfy a later case, and no stored display time or launch count carries over.
    engine::PlayerPrefs::DeleteAll();
    faulty.SetHandler(c.reply);
    const int waited = OpenScreen(faulty.port);
    EXPECT_FALSE(client->IsDialogShown()) << c.name;
    EXPECT_FALSE(driver.Exists("HouseAdTouchGuard")) << c.name;
    const auto lines = log.Lines();
    const bool logged = std::any_of(lines.begin(), lines.end(), [&](const engine::LogCapture::Line& line) {
      // Searching backwards from position 0 can match just at the start, so this tests for a
      // prefix.
      return line.level == engine::LogLevel::Error && line.text.rfind(c.logged, 0) == 0;
    });
    EXPECT_TRUE(logged) << c.name << ": no error line starting \"" << c.logged << "\"";
    if (c.name == "slow server") {
      EXPECT_GT(waited, 5) << "the game kept running while the server was silent";
    }
  }
}

TEST_F(HouseAd, ThePromotionWaitsItsDisplayTimeBetweenTwoShows) {
  appinfo::AppInfoServer development(appinfo::SampleContent());
  ASSERT_GT(development.Start(0), 0);
  // The first show compares with the stored default time, long ago.
  OpenScreen(development.Port());
  EXPECT_TRUE(client->IsDialogShown());

  // Exactly five minutes is not enough, as the comparison is strict: at 5:00 the dialog stays
  // hidden, and at 5:01 it shows.
  now += std::chrono::minutes(5);
  OpenScreen(development.Port());
  EXPECT_FALSE(client->IsDialogShown());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "5分、時間が経過してないので表示しない"));

  now += std::chrono::seconds(1);
  OpenScreen(development.Port());
  EXPECT_TRUE(client->IsDialogShown()) << "more than five minutes have passed";
  // Three launches were counted though the dialog showed twice, so a launch held back by the
  // display time counts as well.
  EXPECT_EQ(engine::PlayerPrefs::GetInt(HttpClient::HouseAd_LaunchAppCountKey), 3);
}

TEST_F(HouseAd, ALaunchThatAsksForAReviewShowsThatInsteadAndIsNotCounted) {
  appinfo::AppInfoServer development(appinfo::SampleContent());
  ASSERT_GT(development.Start(0), 0);
  engine::PlayerPrefs::SetInt(Review::key, 3);  // the screen's review component makes it 4
  OpenScreen(development.Port());
  EXPECT_TRUE(driver.Exists("ReviewDialog"));
  EXPECT_FALSE(client->IsDialogShown());
  // The key is absent, not zero, and the server saw no request: the review takes precedence before
  // anything is counted or fetched.
  EXPECT_FALSE(engine::PlayerPrefs::HasKey(HttpClient::HouseAd_LaunchAppCountKey));
  EXPECT_EQ(development.RequestCount(), 0);
}

}  // namespace
}  // namespace fennick
