#pragma once
// A runtime with the town's art registered, and the packaged master tables as JSON.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Engine/Core/Runtime.h"
#include "Engine/Resources/Resources.h"
#include "Larkmoor/Art/ArtRegistry.h"

namespace larkmoor::testing {

class ArtTest : public ::testing::Test {
 public:
  static std::string Table(const std::string& name) {
    auto asset = engine::Resources::Load<engine::TextAsset>("MasterData/" + name);
    return asset ? asset->text : std::string();
  }
  /// Every row of every sheet of a master table.
  static std::vector<nlohmann::json> Rows(const std::string& name) {
    std::vector<nlohmann::json> rows;
    const auto table = nlohmann::json::parse(Table(name));
    for (const auto& sheet : table["sheets"]) {
      for (const auto& row : sheet["list"]) rows.push_back(row);
    }
    return rows;
  }

 protected:
  void SetUp() override {
    runtime = std::make_unique<engine::Runtime>();
    RegisterArt(*runtime);
  }
  void TearDown() override { runtime.reset(); }

  engine::GameObject* Spawn(const std::string& path) {
    auto prefab = engine::Resources::Load<engine::Prefab>(path);
    return prefab ? engine::Instantiate(*prefab) : nullptr;
  }

  std::unique_ptr<engine::Runtime> runtime;
};

}  // namespace larkmoor::testing
