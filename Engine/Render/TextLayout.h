#pragma once
/// Breaking text into lines that fit a width: at spaces for English, between any two
/// characters for Japanese, always at a newline.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Where text sits inside its rectangle.
enum class TextAnchor : std::int32_t {
  UpperLeft = 0,
  UpperCenter = 1,
  UpperRight = 2,
  MiddleLeft = 3,
  MiddleCenter = 4,
  MiddleRight = 5,
  LowerLeft = 6,
  LowerCenter = 7,
  LowerRight = 8,
};

/// -1 left, 0 centre, 1 right.
int HorizontalOf(TextAnchor anchor);
/// 1 upper, 0 middle, -1 lower.
int VerticalOf(TextAnchor anchor);

/// Pure line breaking over a width measure, so that it can be tested without a font.
class TextLayout {
 public:
  using Measure = std::function<int(std::string_view)>;
  /// The lines of `utf8`; `maxWidth` <= 0 breaks at newlines only. A word wider than the width
  /// is split between characters rather than overflowing.
  static std::vector<std::string> BreakLines(std::string_view utf8, int maxWidth, const Measure& measure);
  /// Byte length of the UTF-8 sequence starting with `lead` (1 for stray bytes).
  static int SequenceLength(unsigned char lead);
  /// The code point at `pos`, advancing `pos` past it.
  static char32_t Decode(std::string_view utf8, size_t& pos);
  /// Whether a line may break before or after this character without a space (CJK scripts).
  static bool BreaksFreely(char32_t c);
  /// Closing punctuation and small kana, which a line must not start with.
  static bool CannotStartLine(char32_t c);
  /// Opening brackets, which a line must not end with.
  static bool CannotEndLine(char32_t c);
};

}  // namespace engine
