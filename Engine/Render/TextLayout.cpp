/*
 * Breaks UTF-8 text into lines that fit a width, and splits an anchor into its two directions.
 * BreakLines cuts at newlines and passes paragraphs to BreakParagraph, which adds one decoded
 * character at a time, measures the line so far and, on overflow, goes back to the last allowed
 * break. Positions are byte offsets that move by whole characters, so a valid sequence is not cut.
 */
#include "Engine/Render/TextLayout.h"

namespace engine {

// The values run row by row, three to a row: MiddleRight is 5, so 5 % 3 - 1 = 1 here and 1 - 5 / 3
// = 0 in VerticalOf.
int HorizontalOf(TextAnchor anchor) {
  return static_cast<int>(anchor) % 3 - 1;
}

int VerticalOf(TextAnchor anchor) {
  return 1 - static_cast<int>(anchor) / 3;
}

int TextLayout::SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead >> 5) == 0x6) return 2;
  if ((lead >> 4) == 0xE) return 3;
  if ((lead >> 3) == 0x1E) return 4;
  return 1;
}

char32_t TextLayout::Decode(std::string_view utf8, size_t& pos) {
  const auto lead = static_cast<unsigned char>(utf8[pos]);
  int length = SequenceLength(lead);
  // A sequence cut off by the end of the text is read as one stray byte, so pos advances without
  // passing the end.
  if (pos + static_cast<size_t>(length) > utf8.size()) length = 1;
  // The mask drops the length bits: E3 81 82 gives 3, then 0xC1, then 0x3042.
  char32_t c = length == 1 ? lead : (lead & (0xFF >> (length + 1)));
  for (int i = 1; i < length; ++i) c = (c << 6) | (static_cast<unsigned char>(utf8[pos + i]) & 0x3F);
  pos += static_cast<size_t>(length);
  return c;
}

bool TextLayout::CannotStartLine(char32_t c) {
  static constexpr char32_t Closing[] =
      U"ー、。，．・：；！？）」』】〉》〕ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ々ゝゞ,.!?)]:;%";
  for (char32_t k : Closing) {
    // The literal's closing zero is part of the array and must not match.
    if (k == c && k != 0) return true;
  }
  return false;
}

bool TextLayout::CannotEndLine(char32_t c) {
  static constexpr char32_t Opening[] = U"（「『【〈《〔([";
  for (char32_t k : Opening) {
    if (k == c && k != 0) return true;
  }
  return false;
}

bool TextLayout::BreaksFreely(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
         (c >= 0x20000 && c <= 0x2FFFF);
}

namespace {

// Splits one paragraph (no newlines) greedily.
void BreakParagraph(std::string_view text, int maxWidth, const TextLayout::Measure& measure,
                    std::vector<std::string>& lines) {
  size_t lineStart = 0;
  while (lineStart < text.size()) {
    // Skip the spaces a wrapped line would start with.
    if (lineStart > 0) {
      while (lineStart < text.size() && text[lineStart] == ' ') ++lineStart;
      if (lineStart >= text.size()) break;
    }
    size_t pos = lineStart;
    size_t lastBreak = std::string_view::npos;  // end of the line if broken at the last chance
    size_t fitEnd = lineStart;
    bool fitsAll = true;
    char32_t previous = 0;
    while (pos < text.size()) {
      size_t next = pos;
      const char32_t c = TextLayout::Decode(text, next);
      // A line may end before a space, or between two characters when either is CJK, unless
      // that would start a line with closing punctuation or end one with an opening bracket.
      if (c == ' ') lastBreak = pos;
      const bool cjk = TextLayout::BreaksFreely(c) || TextLayout::BreaksFreely(previous);
      if (pos > lineStart && previous != ' ' && c != ' ' && cjk && !TextLayout::CannotStartLine(c) &&
          !TextLayout::CannotEndLine(previous)) {
        lastBreak = pos;
      }
      // The first character is accepted at any width; otherwise lineStart could never move on.
      if (measure(text.substr(lineStart, next - lineStart)) > maxWidth && pos > lineStart) {
        fitsAll = false;
        break;
      }
      fitEnd = next;
      pos = next;
      previous = c;
    }
    if (fitsAll) {
      lines.emplace_back(text.substr(lineStart));
      return;
    }
    // At width 7, one unit per character, "hello world" overflows at the o of "world"; the break
    // before the space gives "hello", then "world". A break at lineStart, left by a leading space,
    // is refused because it would make no progress.
    size_t end = lastBreak != std::string_view::npos && lastBreak > lineStart ? lastBreak : fitEnd;
    std::string_view line = text.substr(lineStart, end - lineStart);
    while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
    lines.emplace_back(line);
    lineStart = end;
  }
}

}  // namespace

std::vector<std::string> TextLayout::BreakLines(std::string_view utf8, int maxWidth, const Measure& measure) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (true) {
    const size_t newline = utf8.find('\n', start);
    std::string_view paragraph =
        utf8.substr(start, newline == std::string_view::npos ? std::string_view::npos : newline - start);
    if (!paragraph.empty() && paragraph.back() == '\r') paragraph.remove_suffix(1);
    // BreakParagraph adds nothing for an empty paragraph, so it is added here: empty text gives
    // one empty line, and a final newline gives an empty last line.
    if (maxWidth <= 0 || paragraph.empty()) {
      lines.emplace_back(paragraph);
    } else {
      BreakParagraph(paragraph, maxWidth, measure, lines);
    }
    if (newline == std::string_view::npos) break;
    start = newline + 1;
  }
  return lines;
}

}  // namespace engine
