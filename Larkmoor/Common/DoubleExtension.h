#pragma once
/// Large coin amounts as short text: three significant digits and a suffix per thousand
/// ("12.3k", "2b"), then capital letters and pairs of them.
#include <string>

namespace larkmoor {

struct DoubleExtension {
  /// "0" at or below 0; the whole part up to 1000 ("999", "1000"); then three significant digits
  /// without trailing zeros and the suffix of the thousands: "", "k", "m", "b", "t", "A".."Z",
  /// "AA".."KQ" (308 suffixes in all).
  static std::string ToHumanReadableString(double d);
  /// The suffix of 1000^index; empty past the last.
  static std::string Suffix(int index);
};

}  // namespace larkmoor
