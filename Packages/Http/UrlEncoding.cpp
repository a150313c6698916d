/*
 * Percent-encodes text byte by byte for use in an address, and tests an address's scheme without
 * regard to letter case.
 */
#include "Packages/Http/UrlEncoding.h"

#include <cctype>

namespace http {

std::string EscapeQueryValue(std::string_view value) {
  static constexpr char Hex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(value.size());
  for (char c : value) {
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) || c == '-' || c == '.' || c == '_' || c == '~') {
      out += c;
    } else {
      // A space, 0x20, becomes %20; a character of two UTF-8 bytes becomes two such triplets.
      out += '%';
      out += Hex[byte >> 4];
      out += Hex[byte & 0x0F];
    }
  }
  return out;
}

bool IsHttpAddress(std::string_view url) {
  auto startsWith = [&](std::string_view prefix) {
    if (url.size() <= prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
      if (std::tolower(static_cast<unsigned char>(url[i])) != prefix[i]) return false;
    }
    return true;
  };
  return startsWith("http://") || startsWith("https://");
}

}  // namespace http
