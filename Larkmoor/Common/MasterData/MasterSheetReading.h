/*
 * Turns the text of a table into its typed first sheet in stages: parse, check the outer shape,
 * read each row through the ReadFields overload of its type, then judge from the collected column
 * names whether this is the right table. A wrong outer shape returns null with the reason in
 * error, while a fault inside a row only warns. MasterTable::Load calls this template, so the .cpp
 * that uses a table's Load includes this header to have the body at hand.
 */
#pragma once
/// The definition of ReadMasterSheet (MasterSheet.h), for the files that read a table.
#include <algorithm>
#include <set>
#include <string>

#include "Engine/Core/Debug.h"
#include "Larkmoor/Common/MasterData/MasterSheet.h"
#include "Packages/JsonInput/JsonInput.h"

namespace larkmoor {

template <class Row>
std::shared_ptr<const MasterSheet<Row>> ReadMasterSheet(std::string_view table, std::string_view text,
                                                        std::string& error) {
  std::string parseError;
  const std::optional<nlohmann::json> json = jsoninput::Parse(text, &parseError);
  if (!json) {
    error = "is not readable JSON (" + parseError + ")";
    return nullptr;
  }
  const auto sheets = json->is_object() ? json->find("sheets") : json->end();
  if (!json->is_object() || sheets == json->end() || !sheets->is_array()) {
    error = "has no \"sheets\" list";
    return nullptr;
  }
  auto sheet = std::make_shared<MasterSheet<Row>>();
  // An empty "sheets" list still returns a non-null sheet, so MasterTable::Load counts it as
  // loaded with zero rows.
  if (sheets->empty()) return sheet;
  const nlohmann::json& first = sheets->front();
  if (!first.is_object()) {
    error = "sheet 1 is " + jsoninput::Describe(first) + " where a sheet belongs";
    return nullptr;
  }
  const std::string where(table);
  auto warn = [&](const std::string& what) { engine::Debug::LogWarning(where + " " + what); };
  if (const auto name = first.find("name"); name != first.end()) {
    std::vector<std::string> problems;
    jsoninput::ReadLenient(*name, sheet->name, problems);
    for (const std::string& problem : problems) warn("sheet 1, field \"name\" " + problem + "; it is left empty");
  }
  const auto list = first.find("list");
  if (list == first.end()) return sheet;
  if (!list->is_array()) {
    error = "sheet 1, field \"list\" is " + jsoninput::Describe(*list) + " where the list of rows belongs";
    return nullptr;
  }

  // Sets, so a column counts once however many rows carry it; the check after the loop compares
  // kinds of columns, not cells.
  std::set<std::string> knownColumns;
  std::set<std::string> otherColumns;
  int number = 0;
  for (const nlohmann::json& entry : *list) {
    // Counted before the entry is checked, so a skipped entry keeps its number: if the second
    // entry is no record, the one after it is still row 3, as in the asset.
    const std::string rowName = "row " + std::to_string(++number);
    if (!entry.is_object()) {
      warn(rowName + " is " + jsoninput::Describe(entry) + " where a row belongs; the row is left out");
      continue;
    }
    Row row{};
    jsoninput::FieldReader read(entry);
    ReadFields(read, row);
    for (const std::string& problem : read.Problems()) warn(rowName + ", " + problem + "; it takes its default");
    for (std::string& column : read.FoundFields()) knownColumns.insert(std::move(column));
    for (std::string& column : read.UnknownFields()) otherColumns.insert(std::move(column));
    sheet->list.push_back(std::move(row));
  }
  // A designer's extra column or two is fine; rows that are mostly other columns are another
  // table's asset under this path.
  if (!sheet->list.empty() && knownColumns.size() < otherColumns.size()) {
    // Hair rows read as Entity_Map get here: only id is known, against characterId, color and
    // path, so 1 < 3. A tie, such as 2 known and 2 others, is accepted.
    std::string columns;
    for (const std::string& column : otherColumns) columns += (columns.empty() ? "" : ", ") + column;
    error = "holds the columns of another table (" + columns + ")";
    return nullptr;
  }
  return sheet;
}

}  // namespace larkmoor
