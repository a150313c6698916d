// The first start and shop purchases under a process killed at random instants: every save that
// is opened afterwards holds the whole change or none of it, and the next start mends nothing
// and loses nothing.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "Engine/Core/Runtime.h"
#include "Engine/Platform/PlatformSettings.h"
#include "Larkmoor/Common/PlayerData/InventoryPlayerDataRepository.h"
#include "Larkmoor/Common/PlayerData/PlayerDataRepository.h"
#include "Larkmoor/Common/PlayerData/QuestSaveDataRepository.h"
#include "Larkmoor/Common/PlayerData/ShopPlayerDataRepository.h"
#include "Larkmoor/Common/PlayerData/ShopPurchaser.h"
#include "Larkmoor/Share/PlayerDataLoader.h"
#include "Larkmoor/Share/SaveDataInitializer.h"
#include "Larkmoor/Share/SaveDataManager.h"
#include "tests/Support/TempFolder.h"

namespace larkmoor {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr int Rounds = 16;
#else
constexpr int Rounds = 50;
#endif

constexpr std::int64_t Now = 1772712000;

// A runtime of its own on the save folder: one launch of the game.
struct Launch {
  explicit Launch(const std::filesystem::path& folder) : folderSet(UseFolder(folder)) {}
  // Before any repository reads the save.
  static bool UseFolder(const std::filesystem::path& folder) {
    auto& settings = engine::PlatformSettings::Current();
    settings.dataFolder = folder;
    settings.now = [] { return std::chrono::system_clock::time_point(std::chrono::seconds(Now)); };
    return true;
  }
  engine::Runtime runtime;
  bool folderSet;
  SaveDataManager& save = *SaveDataManager::Instance();
  PlayerDataRepository playerData{save};
  ShopPlayerDataRepository shop{save};
  InventoryPlayerDataRepository inventory{save};
  QuestSaveDataRepository quests{save};
  ShopPurchaser purchaser{save, shop};
  SaveDataInitializer initializer{save, purchaser, playerData};
  PlayerDataLoader loader{playerData, shop, inventory, quests};

  // What the title does at its start.
  void StartTitle() {
    initializer.CreateInitialData();
    loader.Load();
  }
};

void Report(int fd, int value) {
  if (::write(fd, &value, sizeof value) != sizeof value) ::_exit(3);
}

// Everything the child reported before it was killed.
std::vector<int> Reports(int fd) {
  std::vector<char> bytes;
  char buffer[4096];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n <= 0) break;
    bytes.insert(bytes.end(), buffer, buffer + n);
  }
  std::vector<int> values(bytes.size() / sizeof(int));
  if (!values.empty()) std::memcpy(values.data(), bytes.data(), values.size() * sizeof(int));
  return values;
}

// Runs `work` in a child process that is killed `delay` after it was forked (or after its first
// report, with `afterFirstReport`); everything it reported.
template <class Work>
std::vector<int> RunAndKill(std::chrono::microseconds delay, bool afterFirstReport, Work work) {
  int fds[2];
  if (::pipe(fds) != 0) throw std::runtime_error("no pipe");
  const pid_t child = ::fork();
  if (child < 0) throw std::runtime_error("no fork");
  if (child == 0) {
    ::close(fds[0]);
    try {
      work(fds[1]);
    } catch (...) {
      ::_exit(2);
    }
    // Done before the kill came: wait for it, as a player's game would go on.
    for (;;) ::pause();
  }
  ::close(fds[1]);
  std::vector<int> reports;
  if (afterFirstReport) {
    int first = 0;
    if (::read(fds[0], &first, sizeof first) == sizeof first) reports.push_back(first);
  }
  std::this_thread::sleep_for(delay);
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  for (int value : Reports(fds[0])) reports.push_back(value);
  ::close(fds[0]);
  if (!WIFSIGNALED(status)) throw std::runtime_error("the child stopped by itself, status " + std::to_string(status));
  return reports;
}

constexpr int Started = 1;
constexpr int Finished = 2;

void ExpectFullDefaultState(SaveDataManager& save) {
  const savestore::SaveStore& store = save.Store();
  EXPECT_EQ(store.Load<int>("SaveDataVersion"), 1);
  EXPECT_EQ(store.Load<int>("Money"), 400);
  EXPECT_EQ(store.Load<int>("WatchPointAddedVideoTimes"), 0);
  for (const char* key : {"GameStartTime", "SaveTime", "SatietyLastRecoverTime"}) EXPECT_EQ(store.Load<int>(key), Now);
  EXPECT_EQ(store.Load<std::vector<int>>("ItemList"), (std::vector<int>{1, 1025, 5000}));
  EXPECT_EQ(store.Load<std::vector<ProductData>>("ShopPlayerDataKey"),
            (std::vector<ProductData>{{1, 1}, {1025, 1}, {5000, 1}}));
  EXPECT_EQ(store.Load<PlayerData>("PlayerData"), (PlayerData{1, 24, 1}));
}

TEST(SaveKillTest, AFirstStartKilledAnywhereLeavesAllOrNoneAndTheNextStartEndsWhole) {
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  // Learnt from the rounds that finished, so the kills fall across the whole first start.
  double firstStartMicroseconds = 3000;
  int none = 0, all = 0, inside = 0;
  for (int round = 0; round < Rounds; ++round) {
    testsupport::TempFolder folder;
    std::uniform_real_distribution<double> delay(0, 1.5 * firstStartMicroseconds);
    const auto reports = RunAndKill(std::chrono::microseconds(static_cast<long>(delay(random))), true, [&](int fd) {
      Launch launch(folder.Path());
      const auto begin = std::chrono::steady_clock::now();
      Report(fd, Started);
      launch.initializer.CreateInitialData();
      const auto took = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - begin);
      Report(fd, Finished);
      Report(fd, static_cast<int>(took.count()));
    });
    if (reports.size() == 3) {
      firstStartMicroseconds = 0.7 * firstStartMicroseconds + 0.3 * reports[2];
    } else {
      ++inside;
      firstStartMicroseconds *= 1.3;  // reach further until some finish
    }

    SCOPED_TRACE("round " + std::to_string(round));
    Launch relaunch(folder.Path());
    const std::vector<std::string> keys = relaunch.save.Keys();
    if (keys.empty()) {
      ++none;
    } else {
      ++all;
      ExpectFullDefaultState(relaunch.save);
    }
    relaunch.StartTitle();
    ExpectFullDefaultState(relaunch.save);
    if (::testing::Test::HasFailure()) return;
  }
  RecordProperty("none", none);
  RecordProperty("all", all);
  RecordProperty("killedInside", inside);
  EXPECT_EQ(none + all, Rounds);
}

constexpr int StartMoney = 1000000;
constexpr int CharacterPrice = 300;
constexpr int ClothesPrice = 10;
constexpr int FirstClothes = 2000;

// The purchases the child makes, in this order: character 2, then clothes 2000, 2001, ...
Entity_Shop::Param NextProduct(ShopPlayerDataRepository& shop) {
  if (!shop.IsPurchased(2)) return {2, "character", 2, CharacterPrice, 1, 2};
  int next = FirstClothes;
  while (shop.IsPurchased(next)) ++next;
  return {next, "clothes", next, ClothesPrice, 1, 2};
}

// How many purchases the save holds whole; fails the test when it holds part of one.
int WholePurchases(SaveDataManager& save) {
  const auto counts = save.Store().Load<std::vector<ProductData>>("ShopPlayerDataKey");
  const auto items = save.Store().Load<std::vector<int>>("ItemList");
  const auto selection = save.Store().Load<PlayerData>("PlayerData");
  const int money = save.Store().Load<int>("Money");
  std::vector<ProductData> expected{{1, 1}, {1025, 1}, {5000, 1}};
  std::vector<int> expectedItems{1, 1025, 5000};
  const bool character = counts.size() > 3;
  int clothes = 0;
  if (character) {
    expected.insert(expected.end(), {{2, 2}, {1050, 1}, {5004, 1}});
    expectedItems.insert(expectedItems.end(), {2, 1050, 5004});
    clothes = static_cast<int>(counts.size()) - 6;
    for (int i = 0; i < clothes; ++i) {
      expected.push_back({FirstClothes + i, 1});
      expectedItems.push_back(FirstClothes + i);
    }
  }
  EXPECT_EQ(counts, expected);
  EXPECT_EQ(items, expectedItems);
  EXPECT_EQ(money, StartMoney - (character ? CharacterPrice : 0) - clothes * ClothesPrice);
  const PlayerData wanted = !character     ? PlayerData{1, 24, 1}
                            : clothes == 0 ? PlayerData{2, 109, 1}
                                           : PlayerData{2, FirstClothes + clothes - 1, 1};
  EXPECT_EQ(selection, wanted);
  return character ? 1 + clothes : 0;
}

TEST(SaveKillTest, APurchaseKilledAnywhereChargesAndRecordsAllOfItOrNothing) {
  testsupport::TempFolder folder;
  {
    Launch first(folder.Path());
    first.StartTitle();
    first.save.SaveMoney(StartMoney);
  }
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> delayMicroseconds(0, 30000);
  int purchases = 0;
  for (int round = 0; round < Rounds; ++round) {
    const auto reports = RunAndKill(std::chrono::microseconds(delayMicroseconds(random)), false, [&](int fd) {
      Launch launch(folder.Path());
      launch.StartTitle();
      for (;;) {
        if (!launch.purchaser.PurchaseAndSelect(NextProduct(launch.shop), launch.playerData)) ::_exit(4);
        Report(fd, 1);
      }
    });
    SCOPED_TRACE("round " + std::to_string(round) + ", " + std::to_string(reports.size()) + " reported");
    Launch relaunch(folder.Path());
    const int whole = WholePurchases(relaunch.save);
    // Every purchase that returned is there; the one under way is there whole or not at all.
    EXPECT_GE(whole, purchases + static_cast<int>(reports.size()));
    EXPECT_LE(whole, purchases + static_cast<int>(reports.size()) + 1);
    relaunch.StartTitle();
    EXPECT_EQ(WholePurchases(relaunch.save), whole) << "the next start changed the purchases";
    if (::testing::Test::HasFailure()) return;
    purchases = whole;
  }
  RecordProperty("purchases", purchases);
  EXPECT_GT(purchases, 0);
}

}  // namespace
}  // namespace larkmoor
