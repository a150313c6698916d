// The save file under a killed process and when its bytes were damaged outside the game.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "Packages/SaveStore/SaveStore.h"
#include "tests/Packages/SaveStore/TempFolder.h"

namespace savestore {
namespace {

// A record that spans several pages, so a torn write would show.
std::string LedgerFor(int money) {
  return std::string(static_cast<std::size_t>((money * 37) % 9000), static_cast<char>('a' + money % 26));
}

std::string IntegrityCheck(const std::filesystem::path& path) {
  sqlite3* db = nullptr;
  std::string verdict;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
    sqlite3_exec(
        db, "PRAGMA integrity_check",
        [](void* out, int, char** values, char**) {
          *static_cast<std::string*>(out) += values[0] ? values[0] : "";
          return 0;
        },
        &verdict, nullptr);
  } else {
    verdict = sqlite3_errmsg(db);
  }
  sqlite3_close(db);
  return verdict;
}

// Saves the next amount of money in a loop and reports each amount after its Save returned.
[[noreturn]] void SaveMoneyUntilKilled(const std::filesystem::path& path, int reportFd) {
  try {
    SaveStore store(path);
    int money = store.Load<int>("Money", 0);
    for (;;) {
      const int next = money + 1;
      store.Save("Ledger", LedgerFor(next));
      store.Save("Money", next);
      money = next;
      if (::write(reportFd, &money, sizeof money) != sizeof money) ::_exit(3);
    }
  } catch (...) {
    ::_exit(2);
  }
}

// The last whole report in the pipe, or `last` when there is none.
int LastReported(int readFd, int last) {
  std::vector<char> bytes;
  char buffer[4096];
  for (;;) {
    const ssize_t n = ::read(readFd, buffer, sizeof buffer);
    if (n <= 0) break;
    bytes.insert(bytes.end(), buffer, buffer + n);
  }
  // Four-byte pipe writes are atomic: only whole reports arrive.
  if (bytes.size() >= sizeof(int)) {
    std::memcpy(&last, bytes.data() + (bytes.size() / sizeof(int) - 1) * sizeof(int), sizeof(int));
  }
  return last;
}

TEST(SaveStoreCrashTest, KilledWhileSavingKeepsEveryReturnedSaveAndNoTornRecord) {
  testing::TempFolder folder;
  const std::filesystem::path path = folder / "save.sqlite";
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> delayMicroseconds(0, 20000);

  int stored = 0;
  int kills = 0;
  for (int round = 0; round < 60; ++round) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(fds[0]);
      SaveMoneyUntilKilled(path, fds[1]);
    }
    ::close(fds[1]);
    // Odd rounds are killed at any moment from the start, opening and log recovery included;
    // even rounds only once a save has returned, so that every round adds to the money.
    int reported = stored;
    if (round % 2 == 0) {
      ASSERT_EQ(::read(fds[0], &reported, sizeof reported), static_cast<ssize_t>(sizeof reported));
    }
    std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child stopped by itself, status " << status;
    ++kills;
    reported = LastReported(fds[0], reported);
    ::close(fds[0]);

    SCOPED_TRACE("round " + std::to_string(round) + ", last reported " + std::to_string(reported));
    ASSERT_EQ(IntegrityCheck(path), "ok");
    SaveStore store(path);
    const int money = store.Load<int>("Money", 0);
    ASSERT_TRUE(money == reported || money == reported + 1) << "money " << money;
    // The ledger is written before the money, so it belongs to this amount or the next one.
    if (money > 0) {
      const std::string ledger = store.Load<std::string>("Ledger");
      ASSERT_TRUE(ledger == LedgerFor(money) || ledger == LedgerFor(money + 1));
    }
    stored = money;
  }
  RecordProperty("saves", stored);
  EXPECT_EQ(kills, 60);
  EXPECT_GE(stored, 30);
}

std::vector<char> ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::filesystem::path& path, const std::vector<char>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

TEST(SaveStoreBrokenFileTest, UnreadableFileIsReportedByNameAndLeftByteForByte) {
  testing::TempFolder folder;
  const std::filesystem::path good = folder / "good.sqlite";
  {
    SaveStore store(good);
    for (int i = 0; i < 200; ++i) store.Save("Key" + std::to_string(i), LedgerFor(i + 40));
  }
  const std::vector<char> goodBytes = ReadBytes(good);
  ASSERT_GT(goodBytes.size(), 16384u);

  std::mt19937 random(7);
  std::vector<char> noise(8192);
  for (char& c : noise) c = static_cast<char>(random());
  std::vector<char> foreign;
  {
    // Somebody else's database under the save's name.
    const std::filesystem::path other = folder / "other.sqlite";
    sqlite3* db = nullptr;
    sqlite3_open(other.c_str(), &db);
    sqlite3_exec(db, "CREATE TABLE photos(id INTEGER, data BLOB)", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    foreign = ReadBytes(other);
  }

  struct Case {
    std::string name;
    std::vector<char> bytes;
  };
  const std::vector<Case> cases{
      {"truncated to half", {goodBytes.begin(), goodBytes.begin() + goodBytes.size() / 2}},
      {"truncated inside the first page", {goodBytes.begin(), goodBytes.begin() + 1500}},
      {"random bytes", noise},
      {"another program's database", foreign},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::filesystem::path path = folder / ("broken-" + std::to_string(&c - cases.data()));
    WriteBytes(path, c.bytes);
    SaveStore store(path);
    const std::vector<std::function<void()>> operations{
        [&] { store.Load<int>("Money"); },           [&] { store.Load<int>("Money", 0); },
        [&] { store.KeyExists("SaveDataVersion"); }, [&] { store.Save("Money", 400); },
        [&] { store.DeleteKey("Money"); },
    };
    for (const auto& operation : operations) {
      try {
        operation();
        ADD_FAILURE() << "no error";
      } catch (const SaveFileError& e) {
        EXPECT_EQ(e.Path(), path);
        EXPECT_NE(std::string(e.what()).find(path.string()), std::string::npos) << e.what();
      }
    }
    EXPECT_EQ(ReadBytes(path), c.bytes);
  }
}

}  // namespace
}  // namespace savestore
