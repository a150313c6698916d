#pragma once
/// A loaded master table as its repository holds it: the asset path, the first sheet once
/// loaded (or none), and its rows. Loading replaces the sheet as a whole.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Debug.h"
#include "Engine/Resources/Resources.h"
#include "Larkmoor/Common/MasterData/MasterSheet.h"

namespace larkmoor {

template <class Entity>
class MasterTable {
 public:
  using Row = typename Entity::Param;

  MasterTable(std::string assetPath, std::string loadErrorText)
      : _assetPath(std::move(assetPath)), _loadErrorText(std::move(loadErrorText)) {}

  /// Loads the text asset at the path (the repository's .cpp includes MasterSheetReading.h);
  /// when it is missing or not this table, logs the load error with the path and the reason,
  /// and keeps no table. Rows it could read only in part are logged and kept.
  bool Load() {
    std::shared_ptr<engine::TextAsset> asset = engine::Resources::Load<engine::TextAsset>(_assetPath);
    std::string error = "is missing";
    _sheet = asset ? ReadMasterSheet<Row>(_assetPath, asset->text, error) : nullptr;
    if (_sheet) return true;
    engine::Debug::LogError(_loadErrorText + ": " + _assetPath + " " + error);
    return false;
  }

  const std::string& AssetPath() const { return _assetPath; }
  bool IsLoaded() const { return _sheet != nullptr; }

  /// The first sheet's rows; empty without a table or without a sheet.
  const std::vector<Row>& Rows() const {
    static const std::vector<Row> none;
    return _sheet ? _sheet->list : none;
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
  std::string _assetPath;
  std::string _loadErrorText;
  std::shared_ptr<const MasterSheet<Row>> _sheet;
};

}  // namespace larkmoor
