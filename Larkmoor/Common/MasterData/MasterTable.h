#pragma once
/// A loaded master table as its repository holds it: the asset path, the table once loaded (or
/// none), and the rows of its first sheet. Loading replaces the table as a whole.
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Engine/Core/Debug.h"
#include "Engine/Resources/Resources.h"

namespace larkmoor {

template <class Entity>
class MasterTable {
 public:
  using Row = typename Entity::Param;

  MasterTable(std::string assetPath, std::string loadErrorText)
      : _assetPath(std::move(assetPath)), _loadErrorText(std::move(loadErrorText)) {}

  /// Loads the text asset at the path; when it is missing or not this table, logs the load
  /// error and keeps no table.
  bool Load() {
    std::shared_ptr<engine::TextAsset> asset = engine::Resources::Load<engine::TextAsset>(_assetPath);
    _entity = asset ? Parse(asset->text) : nullptr;
    if (!_entity) return Fail();
    return true;
  }

  const std::string& AssetPath() const { return _assetPath; }
  bool IsLoaded() const { return _entity != nullptr; }

  /// The first sheet's rows; empty without a table or without a sheet.
  const std::vector<Row>& Rows() const {
    static const std::vector<Row> none;
    if (!_entity || _entity->sheets.empty()) return none;
    return _entity->sheets.front().list;
  }

  /// The first row in table order that `matches`, or nothing.
  template <class Predicate>
  std::optional<Row> FindFirst(Predicate matches) const {
    for (const Row& row : Rows()) {
      if (matches(row)) return row;
    }
    return std::nullopt;
  }

 private:
  bool Fail() {
    engine::Debug::LogError(_loadErrorText);
    return false;
  }

  // Rows must have exactly this table's fields, so that another table's asset under this path
  // is refused rather than read as rows with blanks.
  static std::shared_ptr<const Entity> Parse(std::string_view text) {
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object() || !json.contains("sheets")) return nullptr;
    const nlohmann::json& sheets = json.at("sheets");
    if (!sheets.is_array()) return nullptr;
    const std::size_t fieldCount = nlohmann::json(Row{}).size();
    for (const nlohmann::json& sheet : sheets) {
      if (!sheet.is_object()) return nullptr;
      if (!sheet.contains("list")) continue;
      if (!sheet.at("list").is_array()) return nullptr;
      for (const nlohmann::json& row : sheet.at("list")) {
        if (!row.is_object() || row.size() != fieldCount) return nullptr;
      }
    }
    try {
      auto entity = std::make_shared<Entity>();
      entity->sheets = sheets.get<std::vector<typename Entity::Sheet>>();
      return entity;
    } catch (const nlohmann::json::exception&) {
      return nullptr;
    }
  }

  std::string _assetPath;
  std::string _loadErrorText;
  std::shared_ptr<const Entity> _entity;
};

}  // namespace larkmoor
