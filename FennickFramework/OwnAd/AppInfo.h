#pragma once
/// The reply of the maker's app-information service: whether and how to advertise another of the
/// maker's apps. Every member is text in the reply; the numbers among them are read when needed.
#include <optional>
#include <string>
#include <string_view>

namespace fennick {

struct AppInfo {
  /// Where Yes goes when the reply names nothing.
  static constexpr const char* DefaultUrl = "https://fennick.example/apps";

  std::string title;
  std::string description;
  std::string imageid;
  std::string is_open;                  // NOLINT(readability-identifier-naming)
  std::string start_show_launch_count;  // NOLINT(readability-identifier-naming)
  std::string url = DefaultUrl;
  std::string is_text;                  // NOLINT(readability-identifier-naming)
  std::string display_time = "5";       // NOLINT(readability-identifier-naming)
  std::string yes_button_text = "Yes";  // NOLINT(readability-identifier-naming)
  std::string no_button_text = "No";    // NOLINT(readability-identifier-naming)

  /// The reply's JSON object; a member missing keeps its default. Nothing, with the reason in
  /// `error`, when the text is not such an object (or a member is neither text nor a number).
  static std::optional<AppInfo> Parse(std::string_view json, std::string& error);
};

/// A whole number written as text ("12", " 3"); nothing for anything else.
std::optional<long long> ParseWholeNumber(std::string_view text);
/// A decimal number written as text ("5", "2.5"); nothing for anything else.
std::optional<double> ParseDecimal(std::string_view text);
/// The dialog's form of a text of the reply: each backslash-n pair becomes a line break and each
/// space a no-break space.
std::string ForDialog(std::string_view text);

}  // namespace fennick
