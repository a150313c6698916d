/*
 * Fills numbered placeholders and turns written line breaks into real ones, each in one pass over
 * a table text.
 */
#include "Larkmoor/Common/TextFormat.h"

namespace larkmoor {

// Inserted arguments are not scanned again. A placeholder without an argument stays as written:
// "{0} of {2}" with the single argument "3" gives "3 of {2}".
std::string FormatText(std::string_view format, const std::vector<std::string>& arguments) {
  std::string out;
  out.reserve(format.size());
  for (std::size_t i = 0; i < format.size(); ++i) {
    if (format[i] == '{') {
      const std::size_t close = format.find('}', i);
      if (close != std::string_view::npos && close > i + 1) {
        std::size_t index = 0;
        bool digits = true;
        for (std::size_t k = i + 1; k < close; ++k) {
          if (format[k] < '0' || format[k] > '9') digits = false;
          // A non-digit spoils index, but digits is false by then and index goes unused.
          index = index * 10 + static_cast<std::size_t>(format[k] - '0');
        }
        if (digits && index < arguments.size()) {
          out += arguments[index];
          i = close;
          continue;
        }
      }
    }
    // Only the brace is copied, so in "{a{0}" the inner {0} is still replaced.
    out += format[i];
  }
  return out;
}

std::string WithLineBreaks(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
      out += '\n';
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace larkmoor
