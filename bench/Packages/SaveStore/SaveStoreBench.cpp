// Cost of one save and one load on a real file in the system's temporary folder. A save includes
// the sync of the log that makes it survive a power cut.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Packages/SaveStore/SaveStore.h"

namespace {

std::filesystem::path MakeFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "larkmoor-bench-XXXXXX").string();
  if (!mkdtemp(pattern.data())) std::abort();
  return pattern;
}

void BM_SaveInt(benchmark::State& state) {
  const std::filesystem::path folder = MakeFolder();
  {
    savestore::SaveStore store(folder / "save.sqlite");
    int money = 0;
    for (auto _ : state) store.Save("Money", ++money);
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SaveInt)->UseRealTime();

void BM_LoadInt(benchmark::State& state) {
  const std::filesystem::path folder = MakeFolder();
  {
    savestore::SaveStore store(folder / "save.sqlite");
    store.Save("Money", 400);
    for (auto _ : state) benchmark::DoNotOptimize(store.Load<int>("Money", 0));
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_LoadInt)->UseRealTime();

void BM_SaveList(benchmark::State& state) {
  const std::filesystem::path folder = MakeFolder();
  {
    savestore::SaveStore store(folder / "save.sqlite");
    std::vector<int> items(static_cast<std::size_t>(state.range(0)), 1025);
    // A changed value each time: SQLite skips writing a row whose bytes did not change.
    for (auto _ : state) {
      ++items[0];
      store.Save("ItemList", items);
    }
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SaveList)->Arg(3)->Arg(100)->UseRealTime();

// The records a shop purchase writes: money, the product list, the purchase counts and the
// appearance selection, each saved on its own (range 0) or in one transaction (range 1).
void BM_PurchaseShapedSaves(benchmark::State& state) {
  const bool oneWrite = state.range(0) == 1;
  const std::filesystem::path folder = MakeFolder();
  {
    savestore::SaveStore store(folder / "save.sqlite");
    std::vector<int> items{1, 1025, 5000};
    nlohmann::json counts = nlohmann::json::array();
    for (int id : items) counts.push_back({{"id", id}, {"purchasedNum", 1}});
    int money = 1000000;
    for (auto _ : state) {
      items.push_back(static_cast<int>(items.size()) + 2000);
      counts.push_back({{"id", items.back()}, {"purchasedNum", 1}});
      std::optional<savestore::SaveStore::Transaction> transaction;
      if (oneWrite) transaction.emplace(store.BeginTransaction());
      store.Save("Money", money -= 80);
      store.Save("ItemList", items);
      store.Save("ShopPlayerDataKey", counts);
      store.Save("PlayerData", nlohmann::json{{"CharacterId", 1}, {"ClothesId", items.back()}, {"HairId", 1}});
      if (transaction) transaction->Commit();
      if (items.size() > 40) {
        items.resize(3);
        counts.erase(counts.begin() + 3, counts.end());
      }
    }
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_PurchaseShapedSaves)->Arg(0)->Arg(1)->UseRealTime();

// The records a quest reward writes: money and the progress list of twenty quests, each saved
// on its own (range 0) or in one transaction (range 1).
void BM_RewardShapedSaves(benchmark::State& state) {
  const bool oneWrite = state.range(0) == 1;
  const std::filesystem::path folder = MakeFolder();
  {
    savestore::SaveStore store(folder / "save.sqlite");
    nlohmann::json quests = nlohmann::json::array();
    for (int id = 1; id <= 20; ++id) quests.push_back({{"_questId", id}, {"_questProgress", 1}});
    int money = 0;
    int round = 0;
    for (auto _ : state) {
      ++round;
      quests[round % 20]["_questProgress"] = round % 2 + 1;
      std::optional<savestore::SaveStore::Transaction> transaction;
      if (oneWrite) transaction.emplace(store.BeginTransaction());
      store.Save("Money", money += 15);
      store.Save("QuestProgressKey", quests);
      if (transaction) transaction->Commit();
    }
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_RewardShapedSaves)->Arg(0)->Arg(1)->UseRealTime();

}  // namespace
