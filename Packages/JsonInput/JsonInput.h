#pragma once
/// Reading JSON that comes from outside the program (save files, master tables, records edited
/// by hand or written by another version of the game): a nesting limit checked before anything
/// is parsed, and records read field by field, taking what can be read and saying what could not.
///
///     std::string error;
///     auto json = jsoninput::Parse(text, &error);          // nothing when not JSON or too deep
///     PlayerData data;                                        // the defaults
///     std::vector<std::string> problems;
///     jsoninput::ReadLenient(*json, data, problems);          // field "ClothesId" is a string, ...
///
/// A record type opts in with a ReadFields function found next to it:
///
///     inline void ReadFields(jsoninput::FieldReader& read, PlayerData& data) {
///       read("CharacterId", data.CharacterId);
///       ...
///     }
#include <cmath>
#include <concepts>
#include <cstdint>
#include <deque>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace jsoninput {

/// Deeper nesting is refused: none of our files comes near it, and a deeper value could exhaust
/// the stack of whatever later copies, prints or frees it.
inline constexpr int MaxDepth = 64;

/// The deepest nesting of arrays and objects in `text` (brackets inside strings do not count),
/// found by a scan that stops once it passes `stopAbove`.
int NestingDepth(std::string_view text, int stopAbove = std::numeric_limits<int>::max());

/// The value of `text`; nothing, with the reason in `error`, when it is not JSON or nests deeper
/// than `maxDepth`.
std::optional<nlohmann::json> Parse(std::string_view text, std::string* error = nullptr, int maxDepth = MaxDepth);

/// What a JSON value is, in words ("a string", "null", "a list", "a record").
std::string Describe(const nlohmann::json& value);

/// A stored record with the fields `written` does not have put back: a record written by this
/// version keeps the fields another version (or a person) added. Records inside lists are
/// matched by position. Anything but records and lists of records is `written` unchanged.
nlohmann::json KeepUnknownFields(const nlohmann::json& stored, nlohmann::json written);

class FieldReader;

template <class T>
concept Record = requires(FieldReader& reader, T& value) {
  ReadFields(reader, value);
};

/// Reads `value` from `json`, leaving it as it was (its default) when `json` is not of its type
/// and adding a line to `problems` that says why. Numbers, text, truth values, records (see
/// Record) and lists of these. A list entry that cannot be read takes its default in place, so
/// the entries keep their positions. False when `json` as a whole was not of the type.
template <class T>
bool ReadLenient(const nlohmann::json& json, T& value, std::vector<std::string>& problems);

/// The fields of one record, asked for one at a time: a missing field keeps its default, a
/// field of another type keeps it too and is noted, fields nobody asks for are left alone.
class FieldReader {
 public:
  explicit FieldReader(const nlohmann::json& record) : _record(record) {}

  template <class V>
  void operator()(std::string_view name, V& value) {
    ++_asked;
    _askedNames.push_back(name);
    const auto it = _record.find(name);
    if (it == _record.end()) return;
    ++_found;
    std::vector<std::string> inner;
    V read = value;
    ReadLenient(*it, read, inner);
    // A field read in part (a list with a bad entry) still keeps what could be read.
    value = std::move(read);
    for (std::string& problem : inner) _problems.push_back("field \"" + std::string(name) + "\" " + problem);
  }

  /// One line per field that could not be read as its type ("field \"id\" is a string, ...").
  const std::vector<std::string>& Problems() const { return _problems; }
  /// How many of the fields asked for the record holds, of whatever type.
  int Found() const { return _found; }
  int Asked() const { return _asked; }
  /// The fields of the record that nobody asked for, in the record's order.
  std::vector<std::string> UnknownFields() const;
  /// The fields asked for that the record holds.
  std::vector<std::string> FoundFields() const;

 private:
  const nlohmann::json& _record;
  std::vector<std::string_view> _askedNames;
  std::vector<std::string> _problems;
  int _asked = 0;
  int _found = 0;
};

namespace detail {

template <class T>
struct IsList : std::false_type {};
template <class E, class A>
struct IsList<std::vector<E, A>> : std::true_type {};
template <class E, class A>
struct IsList<std::deque<E, A>> : std::true_type {};

template <class T>
std::string Expected() {
  if constexpr (std::is_same_v<T, bool>)
    return "true or false";
  else if constexpr (std::is_integral_v<T>)
    return "an integer";
  else if constexpr (std::is_floating_point_v<T>)
    return "a number";
  else if constexpr (std::is_same_v<T, std::string>)
    return "a string";
  else if constexpr (IsList<T>::value)
    return "a list";
  else
    return "a record";
}

template <class T>
std::string Mismatch(const nlohmann::json& json) {
  return "is " + Describe(json) + " where " + Expected<T>() + " belongs";
}

}  // namespace detail

template <class T>
bool ReadLenient(const nlohmann::json& json, T& value, std::vector<std::string>& problems) {
  if constexpr (std::is_same_v<T, bool>) {
    if (!json.is_boolean()) {
      problems.push_back(detail::Mismatch<T>(json));
      return false;
    }
    value = json.get<bool>();
    return true;
  } else if constexpr (std::is_integral_v<T>) {
    // Whole numbers written as 3.0 by a spreadsheet are whole numbers still.
    long double number = 0;
    if (json.is_number_unsigned()) {
      number = static_cast<long double>(json.get<std::uint64_t>());
    } else if (json.is_number_integer()) {
      number = static_cast<long double>(json.get<std::int64_t>());
    } else if (json.is_number_float() && std::isfinite(json.get<double>()) &&
               std::trunc(json.get<double>()) == json.get<double>()) {
      number = static_cast<long double>(json.get<double>());
    } else {
      problems.push_back(detail::Mismatch<T>(json));
      return false;
    }
    if (number < static_cast<long double>(std::numeric_limits<T>::min()) ||
        number > static_cast<long double>(std::numeric_limits<T>::max())) {
      problems.push_back("is " + json.dump() + ", out of range");
      return false;
    }
    value = static_cast<T>(number);
    return true;
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!json.is_number()) {
      problems.push_back(detail::Mismatch<T>(json));
      return false;
    }
    const double number = json.get<double>();
    if (!std::isfinite(static_cast<T>(number))) {
      problems.push_back("is " + json.dump() + ", out of range");
      return false;
    }
    value = static_cast<T>(number);
    return true;
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!json.is_string()) {
      problems.push_back(detail::Mismatch<T>(json));
      return false;
    }
    value = json.get<std::string>();
    return true;
  } else if constexpr (detail::IsList<T>::value) {
    if (!json.is_array()) {
      problems.push_back(detail::Mismatch<T>(json));
      return false;
    }
    T list;
    std::size_t number = 0;
    for (const nlohmann::json& entry : json) {
      ++number;
      typename T::value_type item{};
      std::vector<std::string> inner;
      ReadLenient(entry, item, inner);
      for (std::string& problem : inner) problems.push_back("entry " + std::to_string(number) + " " + problem);
      list.push_back(std::move(item));
    }
    value = std::move(list);
    return true;
  } else {
    static_assert(Record<T>, "ReadLenient reads numbers, text, lists and types with ReadFields");
    if (!json.is_object()) {
      problems.push_back(detail::Mismatch<T>(json));
      return false;
    }
    FieldReader reader(json);
    ReadFields(reader, value);
    problems.insert(problems.end(), reader.Problems().begin(), reader.Problems().end());
    return true;
  }
}

}  // namespace jsoninput
