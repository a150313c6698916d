#include <gtest/gtest.h>

#include "Engine/Render/TextLayout.h"

namespace engine {
namespace {

// Every character (not byte) is 10 pixels wide.
int Width(std::string_view s) {
  int count = 0;
  for (size_t pos = 0; pos < s.size();) {
    TextLayout::Decode(s, pos);
    ++count;
  }
  return count * 10;
}

TEST(TextLayout, BreaksEnglishAtSpacesJapaneseAnywhereAndHonoursPunctuation) {
  struct Case {
    const char* text;
    int width;
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases = {
      {"hello world foo", 110, {"hello world", "foo"}},
      {"hello world foo", 60, {"hello", "world", "foo"}},
      {"あいうえおかきくけこ", 50, {"あいうえお", "かきくけこ"}},
      // A line never starts with the long-vowel mark or closing punctuation.
      {"あいうえーお", 40, {"あいう", "えーお"}},
      {"ゲーム。です", 30, {"ゲー", "ム。で", "す"}},
      // A word wider than the line is split rather than overflowing.
      {"abcdefghij", 50, {"abcde", "fghij"}},
      {"Play 町を歩こう", 80, {"Play 町を歩", "こう"}},
      {"a\n\nb", 100, {"a", "", "b"}},
      {"no wrap at all here", 0, {"no wrap at all here"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TextLayout::BreakLines(c.text, c.width, Width), c.lines) << c.text << " at " << c.width;
  }
}

TEST(TextLayout, DecodesUtf8AndSurvivesTruncatedSequences) {
  const std::string text = "a\xE3\x81\x82\xE3";  // "a", "あ", then a cut-off sequence
  size_t pos = 0;
  EXPECT_EQ(TextLayout::Decode(text, pos), U'a');
  EXPECT_EQ(TextLayout::Decode(text, pos), U'あ');
  EXPECT_EQ(TextLayout::Decode(text, pos), char32_t{0xE3});
  EXPECT_EQ(pos, text.size());
}

}  // namespace
}  // namespace engine
