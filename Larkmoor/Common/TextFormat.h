#pragma once
/// The text table's composite formats: "{0}", "{1}", ... replaced by the arguments in order.
#include <string>
#include <string_view>
#include <vector>

namespace larkmoor {

std::string FormatText(std::string_view format, const std::vector<std::string>& arguments);

/// Each two-character sequence backslash-n of a table text as a line break.
std::string WithLineBreaks(std::string_view text);

}  // namespace larkmoor
