#pragma once
/// One sheet of a master table: a name and its rows in the order of the asset.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace larkmoor {

template <class Row>
struct MasterSheet {
  std::string name;
  std::vector<Row> list;
};

// Both fields may be left out of an asset; rows must carry every field of their table.
template <class Row>
void from_json(const nlohmann::json& json, MasterSheet<Row>& sheet) {  // NOLINT(readability-identifier-naming)
  sheet.name = json.value("name", std::string());
  sheet.list.clear();
  if (json.contains("list")) sheet.list = json.at("list").get<std::vector<Row>>();
}

template <class Row>
void to_json(nlohmann::json& json, const MasterSheet<Row>& sheet) {  // NOLINT(readability-identifier-naming)
  json = nlohmann::json{{"name", sheet.name}, {"list", sheet.list}};
}

}  // namespace larkmoor
