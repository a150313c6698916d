#pragma once
/// Lines for the town's game log that were written where there is no log (the other world's
/// cleared quest): kept for the process, and handed once to the next game log that opens.
#include <string>
#include <utility>
#include <vector>

#include "Shared/PersistentSingleton.h"

namespace larkmoor {

class PendingGameLog : public shared::PersistentSingleton<PendingGameLog> {
 public:
  void Add(std::string line) { _lines.push_back(std::move(line)); }
  /// The lines waiting, oldest first; none wait afterwards.
  std::vector<std::string> Take() { return std::exchange(_lines, {}); }
  const std::vector<std::string>& Lines() const { return _lines; }

 private:
  std::vector<std::string> _lines;
};

}  // namespace larkmoor
