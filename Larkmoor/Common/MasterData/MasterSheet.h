#pragma once
/// One sheet of a master table: a name and its rows in the order of the asset. The tables are
/// JSON of the shape {"sheets":[{"name": ..., "list": [rows]}, ...]}, of which the game uses the
/// first sheet; ReadMasterSheet is the one reader of that shape.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace larkmoor {

template <class Row>
struct MasterSheet {
  std::string name;
  std::vector<Row> list;
};

/// The first sheet of the table `table` (its asset path, for the log) from its JSON `text`,
/// read as far as it can be: a column the rows do not know is ignored, a missing one takes its
/// default, a field of another type takes its default, and a row that is not a record at all is
/// left out; each of these is logged as a warning naming the table, the row and the field. A
/// table without sheets, or a sheet without rows, is an empty sheet. Nothing, with the reason in
/// `error`, when the text is not such a table at all (not JSON, no sheets, or the columns of
/// another table). Defined in MasterSheetReading.h; Row needs a ReadFields (Packages/JsonInput).
template <class Row>
std::shared_ptr<const MasterSheet<Row>> ReadMasterSheet(std::string_view table, std::string_view text,
                                                        std::string& error);

}  // namespace larkmoor
