/*
 * Turns an app-info reply into text fields and offers helpers for reading and displaying such
 * text. Parse checks only the JSON shape and keeps numbers as text, leaving their meaning to
 * whoever calls the number parsers. Failures come back as an empty optional, and Parse adds a
 * reason in `error`.
 */
#include "FennickFramework/OwnAd/AppInfo.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <utility>

namespace fennick {
namespace {

// Strips spaces and tabs only; a line break stays and makes the number parsers fail.
std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

}  // namespace

std::optional<AppInfo> AppInfo::Parse(std::string_view json, std::string& error) {
  // The false argument turns exceptions off, so malformed input yields a discarded value to test.
  nlohmann::json reply = nlohmann::json::parse(json, nullptr, false);
  if (reply.is_discarded()) {
    error = "the reply is not JSON";
    return std::nullopt;
  }
  if (!reply.is_object()) {
    error = "the reply is not a JSON object";
    return std::nullopt;
  }
  AppInfo info;
  const std::pair<const char*, std::string*> members[] = {
      {"title", &info.title},
      {"description", &info.description},
      {"imageid", &info.imageid},
      {"is_open", &info.is_open},
      {"start_show_launch_count", &info.start_show_launch_count},
      {"url", &info.url},
      {"is_text", &info.is_text},
      {"display_time", &info.display_time},
      {"yes_button_text", &info.yes_button_text},
      {"no_button_text", &info.no_button_text},
  };
  for (const auto& [name, field] : members) {
    auto found = reply.find(name);
    // A missing or null member keeps the field's default and is not an error.
    if (found == reply.end() || found->is_null()) continue;
    // Both 3 and "3" end up as the text 3, so the sender may use either form. Booleans, arrays and
    // objects are refused, and one such member rejects the whole reply.
    if (found->is_string()) {
      *field = found->get<std::string>();
    } else if (found->is_number()) {
      *field = found->dump();
    } else {
      error = std::string("\"") + name + "\" is neither text nor a number";
      return std::nullopt;
    }
  }
  return info;
}

std::optional<long long> ParseWholeNumber(std::string_view text) {
  text = Trim(text);
  // from_chars accepts a minus sign but no plus, so " +12 " needs this step to become 12.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  long long value = 0;
  auto [end, result] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be consumed: "12a" stops early and is refused, as are empty and
  // overflowing values.
  if (text.empty() || result != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<double> ParseDecimal(std::string_view text) {
  text = Trim(text);
  double value = 0;
  auto [end, result] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars also reads "inf" and "nan", which the finite check turns away.
  if (text.empty() || result != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

// Turns a written backslash and n into a line break and each space into a no-break space. Working
// byte by byte leaves UTF-8 text intact, since multi-byte characters contain no ASCII bytes.
std::string ForDialog(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The length test keeps a lone backslash at the end from reading past the text; it is copied
    // as it is.
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
      out += '\n';
      ++i;
    } else if (text[i] == ' ') {
      out += "\u00A0";
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace fennick
