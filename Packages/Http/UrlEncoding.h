#pragma once
/// Writing values into addresses.
#include <string>
#include <string_view>

namespace http {

/// Percent-encodes everything but the unreserved characters (A-Z a-z 0-9 - . _ ~), so a value
/// can never add a parameter or change the path of the address it is put in.
std::string EscapeQueryValue(std::string_view value);

/// True for an http:// or https:// address.
bool IsHttpAddress(std::string_view url);

}  // namespace http
