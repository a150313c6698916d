#include "Larkmoor/Common/DoubleExtension.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace larkmoor {

std::string DoubleExtension::Suffix(int index) {
  static constexpr const char* Named[] = {"", "k", "m", "b", "t"};
  if (index < 0) return "";
  if (index < 5) return Named[index];
  index -= 5;
  if (index < 26) return std::string(1, static_cast<char>('A' + index));
  index -= 26;
  // 308 suffixes in all: the pairs end at "KQ".
  if (index >= 308 - 31) return "";
  return std::string{static_cast<char>('A' + index / 26), static_cast<char>('A' + index % 26)};
}

std::string DoubleExtension::ToHumanReadableString(double d) {
  if (!(d > 0)) return "0";
  if (d <= 1000) return std::to_string(static_cast<long long>(d));
  // Scientific form with three significant digits, "1.23e+04": the mantissa's four characters
  // and the exponent.
  char scientific[32];
  std::snprintf(scientific, sizeof scientific, "%.2e", d);
  float mantissa = std::strtof(std::string(scientific, 4).c_str(), nullptr);
  const char* e = std::strchr(scientific, 'e');
  const int exponent = e ? std::atoi(e + 1) : 0;
  for (int i = 0; i < exponent % 3; ++i) mantissa *= 10;
  // "###.##": at most two decimals, none when they are zero.
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", static_cast<double>(mantissa));
  std::string number = text;
  while (number.back() == '0') number.pop_back();
  if (number.back() == '.') number.pop_back();
  return number + Suffix(exponent / 3);
}

}  // namespace larkmoor
