// Cost of one save and one load on a real file in the system's temporary folder. A save includes
// the sync of the log that makes it survive a power cut.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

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

}  // namespace
