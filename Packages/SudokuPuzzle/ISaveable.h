#pragma once
/// A component whose state the save system keeps under its save id: it hands over its record
/// when the system saves and receives the saved record (or none) once, when it registers.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace sudokupuzzle {

class ISaveable {
 public:
  virtual ~ISaveable() = default;
  virtual std::string SaveId() const = 0;
  virtual nlohmann::json Save() const = 0;
  /// Throwing std::invalid_argument (or a JSON error) says the record is not of the expected
  /// shape: the system logs it, keeps it aside and loads the component with none instead.
  virtual void LoadSave(const std::optional<nlohmann::json>& record) = 0;
};

}  // namespace sudokupuzzle
