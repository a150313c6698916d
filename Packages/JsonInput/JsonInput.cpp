/*
 * Screens and parses JSON text, and compares records by field name. Bracket depth is scanned
 * before the parser sees the text, so excessive nesting is refused without building a value, and
 * parse errors come back as text instead of exceptions. Once a record is read, the names asked of
 * its FieldReader tell known fields from unknown ones, and merging carries the stored extras into
 * what is written.
 */
#include "Packages/JsonInput/JsonInput.h"

#include <algorithm>

namespace jsoninput {

// Brackets are counted, not matched, so malformed text gets a depth too and is left for the parser
// to reject. `{"a":["]"]}` gives 2, the quoted bracket being skipped.
int NestingDepth(std::string_view text, int stopAbove) {
  int depth = 0;
  int deepest = 0;
  bool inString = false;
  bool escaped = false;
  for (const char c : text) {
    if (inString) {
      // In `"\\"` the second backslash is used up as the escaped character, so the quote after it
      // still closes the string.
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        inString = false;
      }
      continue;
    }
    switch (c) {
      case '"':
        inString = true;
        break;
      case '[':
      case '{':
        if (++depth > deepest) {
          deepest = depth;
          if (deepest > stopAbove) return deepest;
        }
        break;
      case ']':
      case '}':
        // A stray closer must not take the depth below zero, or later openers would be
        // undercounted.
        if (depth > 0) --depth;
        break;
      default:
        break;
    }
  }
  return deepest;
}

std::optional<nlohmann::json> Parse(std::string_view text, std::string* error, int maxDepth) {
  if (NestingDepth(text, maxDepth) > maxDepth) {
    if (error) *error = "nested deeper than " + std::to_string(maxDepth) + " levels";
    return std::nullopt;
  }
  try {
    return nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& e) {
    if (error) {
      // "[json.exception.parse_error.101] parse error at line 1, column 9: ..." without its tag.
      std::string what = e.what();
      const auto tagEnd = what.find("] ");
      *error = tagEnd == std::string::npos ? what : what.substr(tagEnd + 2);
    }
    return std::nullopt;
  }
}

std::string Describe(const nlohmann::json& value) {
  switch (value.type()) {
    case nlohmann::json::value_t::null:
      return "null";
    case nlohmann::json::value_t::boolean:
      return value.get<bool>() ? "true" : "false";
    case nlohmann::json::value_t::string:
      return "a string";
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned:
      return "an integer";
    case nlohmann::json::value_t::number_float:
      return "a number";
    case nlohmann::json::value_t::array:
      return "a list";
    case nlohmann::json::value_t::object:
      return "a record";
    default:
      return "not a value";
  }
}

std::vector<std::string> FieldReader::UnknownFields() const {
  std::vector<std::string> unknown;
  if (!_record.is_object()) return unknown;
  for (const auto& [key, value] : _record.items()) {
    if (std::find(_askedNames.begin(), _askedNames.end(), key) == _askedNames.end()) unknown.push_back(key);
  }
  return unknown;
}

std::vector<std::string> FieldReader::FoundFields() const {
  std::vector<std::string> found;
  for (std::string_view name : _askedNames) {
    // A name asked for twice is listed twice.
    if (_record.contains(name)) found.emplace_back(name);
  }
  return found;
}

nlohmann::json KeepUnknownFields(const nlohmann::json& stored, nlohmann::json written) {
  if (stored.is_object() && written.is_object()) {
    nlohmann::json merged = stored;
    // Fields of both are merged one level down too (a record inside a record).
    for (auto& [key, value] : written.items()) {
      const auto old = stored.find(key);
      // The written value wins unless both are records or lists: stored {"a":1,"b":2} with written
      // {"a":5} gives {"a":5,"b":2}.
      merged[key] = old == stored.end() ? std::move(value) : KeepUnknownFields(*old, std::move(value));
    }
    return merged;
  }
  if (stored.is_array() && written.is_array()) {
    // The result keeps the written length: stored entries past it are dropped, and extra written
    // ones stay as they are.
    const std::size_t shared = std::min(stored.size(), written.size());
    for (std::size_t i = 0; i < shared; ++i) {
      if (stored[i].is_object() && written[i].is_object())
        written[i] = KeepUnknownFields(stored[i], std::move(written[i]));
    }
  }
  return written;
}

}  // namespace jsoninput
