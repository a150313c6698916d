#pragma once
/// What a component shows a player, as named values for the scene dump (`dump FILE`): a board
/// cell its coordinates and what it shows, a game manager whose turn it is. Components fill it
/// in Component::WriteState; the dump writes the values under the object's "state".
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

/// Named values of one object, in the order first written; writing a key again replaces it.
class StateWriter {
 public:
  using Value =
      std::variant<bool, std::int64_t, double, std::string, std::vector<std::int64_t>, std::vector<std::string>>;
  struct Entry {
    std::string key;
    Value value;
  };

  void Bool(std::string_view key, bool value) { Set(key, value); }
  void Int(std::string_view key, std::int64_t value) { Set(key, value); }
  void Float(std::string_view key, double value) { Set(key, value); }
  void String(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
  void IntList(std::string_view key, const std::vector<int>& values) {
    Set(key, std::vector<std::int64_t>(values.begin(), values.end()));
  }
  void StringList(std::string_view key, std::vector<std::string> values) { Set(key, std::move(values)); }

  const std::vector<Entry>& Entries() const { return _entries; }
  bool Empty() const { return _entries.empty(); }
  void Clear() { _entries.clear(); }

 private:
  void Set(std::string_view key, Value value) {
    for (Entry& entry : _entries) {
      if (entry.key == key) {
        entry.value = std::move(value);
        return;
      }
    }
    _entries.push_back({std::string(key), std::move(value)});
  }

  std::vector<Entry> _entries;
};

}  // namespace engine
