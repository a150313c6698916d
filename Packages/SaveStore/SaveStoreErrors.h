#pragma once
/// The errors of the save file: the file itself (names the file) and a key's value (names the key).
#include <filesystem>
#include <stdexcept>
#include <string>

namespace savestore {

/// The save file cannot be opened, read or written. The file is left as it was found.
class SaveFileError : public std::runtime_error {
 public:
  SaveFileError(std::filesystem::path path, const std::string& reason)
      : std::runtime_error("save file " + path.string() + ": " + reason), _path(std::move(path)), _reason(reason) {}
  const std::filesystem::path& Path() const { return _path; }
  /// What went wrong, without the file's name ("cannot write the change (database or disk is full)").
  const std::string& Reason() const { return _reason; }

 private:
  std::filesystem::path _path;
  std::string _reason;
};

/// Load without a default of a key that holds no value.
class KeyNotFoundError : public std::out_of_range {
 public:
  explicit KeyNotFoundError(const std::string& key)
      : std::out_of_range("save key \"" + key + "\" not found"), _key(key) {}
  const std::string& Key() const { return _key; }

 private:
  std::string _key;
};

/// The value stored under a key is not of the type it was read as.
class ValueTypeError : public std::runtime_error {
 public:
  ValueTypeError(const std::string& key, const std::string& reason)
      : std::runtime_error("save key \"" + key + "\" holds a value of another type: " + reason), _key(key) {}
  const std::string& Key() const { return _key; }

 private:
  std::string _key;
};

}  // namespace savestore
