#pragma once
/// Where a line for the town's game log is written directly (the action bar's debug button).
#include <string>

namespace larkmoor {

class IGameLog {
 public:
  virtual ~IGameLog() = default;
  virtual void AddLog(const std::string& text) = 0;
};

}  // namespace larkmoor
