// Cost of the town game's save operations on a real save file: one money change, one money
// read, one whole purchase (money, "ItemList", "ShopPlayerDataKey", then "PlayerData", as one
// write) and one quest reward (money and the quest progress list, as one write).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Engine/Core/Runtime.h"
#include "Engine/Platform/PlatformSettings.h"
#include "Larkmoor/Common/PlayerData/PlayerDataRepository.h"
#include "Larkmoor/Common/PlayerData/QuestSaveDataRepository.h"
#include "Larkmoor/Common/PlayerData/ShopPlayerDataRepository.h"
#include "Larkmoor/Common/PlayerData/ShopPurchaser.h"
#include "Larkmoor/Share/SaveDataManager.h"

namespace larkmoor {
namespace {

// A runtime whose data folder is a temporary folder, removed at the end.
class BenchGame {
 public:
  BenchGame() {
    std::string pattern = (std::filesystem::temp_directory_path() / "larkmoor-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    _folder = pattern;
    engine::PlatformSettings::Current().dataFolder = _folder;
  }
  ~BenchGame() {
    std::error_code ec;
    std::filesystem::remove_all(_folder, ec);
  }
  SaveDataManager& Save() { return *SaveDataManager::Instance(); }

 private:
  engine::Runtime _runtime;
  std::filesystem::path _folder;
};

void BM_SaveMoney(benchmark::State& state) {
  BenchGame game;
  SaveDataManager& save = game.Save();
  int money = 400;
  for (auto _ : state) save.SaveMoney(++money);
}
BENCHMARK(BM_SaveMoney)->UseRealTime();

void BM_GetMoney(benchmark::State& state) {
  BenchGame game;
  SaveDataManager& save = game.Save();
  save.SaveMoney(400);
  for (auto _ : state) benchmark::DoNotOptimize(save.GetMoney());
}
BENCHMARK(BM_GetMoney)->UseRealTime();

void BM_PurchaseClothes(benchmark::State& state) {
  BenchGame game;
  SaveDataManager& save = game.Save();
  ShopPlayerDataRepository shop(save);
  PlayerDataRepository playerData(save);
  ShopPurchaser purchaser(save, shop);
  playerData.Load();
  const Entity_Shop::Param product{1026, "clothes", 25, 80, 1, 1};
  for (auto _ : state) {
    state.PauseTiming();
    // Back to a first-start player, so that every round buys the same thing.
    save.SaveMoney(400);
    save.Save("ItemList", std::vector<int>{1, 1025, 5000});
    save.Save("ShopPlayerDataKey", std::vector<ProductData>{{1, 1}, {1025, 1}, {5000, 1}});
    shop.Load();
    state.ResumeTiming();

    if (!purchaser.PurchaseAndSelect(product, playerData)) state.SkipWithError("not bought");
  }
}
BENCHMARK(BM_PurchaseClothes)->UseRealTime();

void BM_QuestReward(benchmark::State& state) {
  BenchGame game;
  SaveDataManager& save = game.Save();
  QuestSaveDataRepository quests(save);
  save.SaveMoney(400);
  // A player some way into the game: twenty quests looked at.
  for (int id = 1; id <= 20; ++id) {
    QuestSaveDataRepository::QuestSaveData* record = nullptr;
    quests.GetQuestSaveData(id, record);
  }
  quests.Save();
  int questId = 0;
  for (auto _ : state) {
    QuestSaveDataRepository::QuestSaveData* record = nullptr;
    quests.GetQuestSaveData(questId % 20 + 1, record);
    record->SetProgress(++questId % 2 == 0 ? QuestSaveDataRepository::QuestProgress::Clear
                                           : QuestSaveDataRepository::QuestProgress::InProgress);
    if (!quests.SaveWithMoney(15)) state.SkipWithError("not saved");
  }
}
BENCHMARK(BM_QuestReward)->UseRealTime();

}  // namespace
}  // namespace larkmoor
