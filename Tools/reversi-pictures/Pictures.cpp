/*
 * Draws the turn indicators, result windows, start buttons, level scale and level buttons, and
 * lists them as recipes. AllPictures only pairs a path with a drawing function, a language flag
 * and an index; nothing is painted until the caller invokes a recipe's `draw`. The drawing
 * functions share one signature so that they fit that pointer, even where a parameter goes unused.
 * Each starts a fresh Canvas and works from back to front: shadow, body, ornaments, then
 * lettering. The picture enums double as indexes into the caption tables, so their orders must
 * stay in step.
 */
#include "Tools/reversi-pictures/Pictures.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "Engine/UI/UiTheme.h"
#include "Reversi/Game/ReversiPictures.h"

namespace reversipictures {

namespace {

using engine::UiTheme;
namespace pictures = reversi::pictures;

const Color NavyDeep = Color::Hex(0x141B2E);
const Color CoralLight = Color::Hex(0xFF8A70);

std::string Say(bool english, const std::string& en, const std::string& ja) {
  return english ? en : ja;
}

/// White lettering with a rim of `rim` and a soft shadow.
Lettering Bold(int size, Color rim, float outline = 6) {
  Lettering style;
  style.pixelSize = size;
  style.outline = outline;
  style.outlineColor = rim;
  style.shadow = 5;
  return style;
}

// --- the turn indicator (540 x 150) --------------------------------------------------------------

enum TurnPicture { YourTurn, ComputerTurn, BlackTurn, WhiteTurn };

// `which` is a TurnPicture passed as int to match the recipe's pointer. It also indexes `words`
// unchecked, so a value outside the enum would read past the table.
Canvas Turn(engine::TextRasterizer& fonts, bool english, int which) {
  Canvas c(540, 150);
  // The radius is half the height, which rounds the ends into half circles. The shadow ends at 12
  // + 118 + 7 + 9 = 146, just inside the 150 rows.
  const float x = 10, y = 12, w = 520, h = 118, r = 59;
  c.RoundedShadow(x, y, w, h, r, 7, 9, Color::Hex(0x1F2A44, 0.3f));
  // This rim colour suits the coral body; the other cases replace it with one that matches theirs.
  Lettering text = Bold(58, UiTheme::CoralDeep, 4);
  switch (which) {
    case YourTurn:
      c.RoundedRect(x, y, w, h, r, CoralLight, UiTheme::CoralDeep);
      c.Circle(x + 62, y + h / 2, 38, Color::White());
      c.Sparkle(x + 62, y + h / 2, 30, UiTheme::Sun);
      break;
    case ComputerTurn:
      c.RoundedRect(x, y, w, h, r, Color::Hex(0x7A58B0), UiTheme::DuskPurple);
      text.outlineColor = UiTheme::DuskDeep;
      // The dots sit at 48, 72 and 96, centred on 72 like the badges of the other cases.
      for (int dot = 0; dot < 3; ++dot)
        c.Circle(x + 38 + 24.0f * static_cast<float>(dot), y + h / 2, 9, Color::White());
      break;
    case BlackTurn:
      c.RoundedRect(x, y, w, h, r, Color::Hex(0x34405E), UiTheme::Navy);
      text.outlineColor = NavyDeep;
      c.DiskFace(x + 62, y + h / 2, 40, true);
      break;
    case WhiteTurn:
      c.RoundedRect(x, y, w, h, r, Color::White(), UiTheme::CreamDeep);
      c.RoundedRing(x, y, w, h, r, 4, Color::Hex(0xD9C9A8));
      c.DiskFace(x + 62, y + h / 2, 40, false);
      // Dark letters on a pale body need no rim or shadow to stand out, so both are switched off.
      text.top = UiTheme::Navy;
      text.bottom = UiTheme::Navy;
      text.outline = 0;
      text.shadow = 0;
      break;
  }
  // Rows follow TurnPicture, with English first and Japanese second.
  static const std::array<std::array<std::string, 2>, 4> words = {{{"Your turn", "あなたの番"},
                                                                   {"Computer's turn", "コンピューターの番"},
                                                                   {"Black's turn", "黒の番"},
                                                                   {"White's turn", "白の番"}}};
  const std::string& caption =
      english ? words[static_cast<std::size_t>(which)][0] : words[static_cast<std::size_t>(which)][1];
  // The caption is centred at 315 and may be 380 wide, so it stays between 125 and 505. The
  // largest badge ends at 112, which keeps the two apart.
  c.Text(fonts, caption, x + 110 + (w - 130) / 2, y + h / 2, w - 140, text);
  return c;
}

// --- the result window (840 x 315) ---------------------------------------------------------------

enum ResultPicture { YouWin, CPUWin, BlackWin, WhiteWin, Tie };

// `which` is a ResultPicture and indexes the captions in the same way as in Turn.
Canvas Result(engine::TextRasterizer& fonts, bool english, int which) {
  Canvas c(840, 315);
  const float x = 20, y = 20, w = 800, h = 260, r = 70;
  c.RoundedShadow(x, y, w, h, r, 12, 14, Color::Hex(0x1F2A44, 0.3f));
  Lettering text = Bold(120, UiTheme::CoralDeep, 8);
  // Picked by the cases but used after the switch, because the sparkles must lie over the body.
  // The player's win and the draw keep this white.
  Color sparkle = Color::White();
  switch (which) {
    case YouWin:
      c.RoundedRect(x, y, w, h, r, UiTheme::Sun, UiTheme::Coral);
      text.outlineColor = Color::Hex(0xC8473C);
      break;
    case CPUWin:
      c.RoundedRect(x, y, w, h, r, Color::Hex(0x7A58B0), UiTheme::DuskDeep);
      text.outlineColor = UiTheme::DuskDeep;
      sparkle = Color::Hex(0xC9B6EE);
      break;
    case BlackWin:
      c.RoundedRect(x, y, w, h, r, Color::Hex(0x3A4768), NavyDeep);
      text.outlineColor = NavyDeep;
      sparkle = UiTheme::Sun;
      c.DiskFace(x + 74, y + h / 2, 48, true);
      c.DiskFace(x + w - 74, y + h / 2, 48, true);
      break;
    case WhiteWin:
      c.RoundedRect(x, y, w, h, r, Color::White(), UiTheme::CreamDeep);
      c.RoundedRing(x, y, w, h, r, 5, Color::Hex(0xD9C9A8));
      text.top = UiTheme::Navy;
      text.bottom = Color::Hex(0x34405E);
      text.outlineColor = Color::White();
      sparkle = UiTheme::Sun;
      c.DiskFace(x + 74, y + h / 2, 48, false);
      c.DiskFace(x + w - 74, y + h / 2, 48, false);
      break;
    case Tie:
      c.RoundedRect(x, y, w, h, r, Color::Hex(0x7FD6B6), Color::Hex(0x3FA584));
      text.outlineColor = Color::Hex(0x2C7E63);
      // A draw shows one disk of each colour, where a win for a colour shows that colour twice.
      c.DiskFace(x + 74, y + h / 2, 48, true);
      c.DiskFace(x + w - 74, y + h / 2, 48, false);
      break;
  }
  // Four fixed spots around the caption: (210, 72), (620, 80), (570, 230) and (250, 236). They are
  // painted before the text, so long lettering covers them.
  for (const auto& [sx, sy, size] :
       {std::array<float, 3>{x + 190, y + 52, 20}, std::array<float, 3>{x + w - 200, y + 60, 26},
        std::array<float, 3>{x + w - 250, y + h - 50, 16}, std::array<float, 3>{x + 230, y + h - 44, 14}}) {
    c.Sparkle(sx, sy, size, sparkle);
  }
  static const std::array<std::array<std::string, 2>, 5> words = {{{"You win!", "あなたの勝ち！"},
                                                                   {"Computer wins", "コンピューターの勝ち"},
                                                                   {"Black wins!", "黒の勝ち！"},
                                                                   {"White wins!", "白の勝ち！"},
                                                                   {"Draw", "引き分け"}}};
  const auto& pair = words[static_cast<std::size_t>(which)];
  // The disks take room at both ends, so their captions get 470 pixels instead of 720. Centred at
  // 420 that is 185 to 655, while the disks' inner edges are at 142 and 698.
  const bool disks = which == BlackWin || which == WhiteWin || which == Tie;
  c.Text(fonts, english ? pair[0] : pair[1], x + w / 2, y + h / 2 - 4, disks ? w - 330 : w - 80, text);
  return c;
}

// --- the title's start buttons (800 x 220) -------------------------------------------------------

Canvas StartButton(engine::TextRasterizer& fonts, bool english, int which) {
  // Index 0 is the game against the computer; any other value draws the two-player button.
  Canvas c(800, 220);
  const float x = 10, y = 8, w = 780, h = 188, r = 60;
  const bool computer = which == 0;
  c.RoundedShadow(x, y, w, h, r, 12, 12, computer ? Color::Hex(0xB8443A, 0.4f) : Color::Hex(0x1F5E4B, 0.4f));
  if (computer) {
    c.RoundedRect(x, y, w, h, r, CoralLight, UiTheme::CoralDeep);
  } else {
    c.RoundedRect(x, y, w, h, r, Color::Hex(0x74D3B1), Color::Hex(0x3DA583));
  }
  // Position, size and radius all shrink by the same 6 pixels, which keeps the ring's corners
  // parallel to the button's.
  c.RoundedRing(x + 6, y + 6, w - 12, h - 12, r - 6, 3, Color::Hex(0xFFFFFF, 0.35f));
  // Two disks, dark over light, as the game's mark.
  c.DiskFace(x + 100, y + h / 2 + 18, 50, false);
  c.DiskFace(x + 118, y + h / 2 - 14, 50, true);
  const Color rim = computer ? Color::Hex(0xC8473C) : Color::Hex(0x2C7E63);
  const std::string title = computer ? Say(english, "Play the computer", "コンピューターと対戦")
                                     : Say(english, "Play a friend", "ふたりで対戦");
  const std::string detail = computer ? Say(english, "Pick your side and level", "色と強さをえらぼう")
                                      : Say(english, "Two players, one screen", "1台でかわりばんこ");
  // Centred at 485 with at most 530 pixels, the title starts no further left than 220, clear of
  // the disks, which end at 178. The detail line below uses the same column.
  c.Text(fonts, title, x + 200 + (w - 230) / 2, y + 76, w - 250, Bold(66, rim, 5));
  Lettering small = Bold(36, rim, 3);
  small.shadow = 3;
  c.Text(fonts, detail, x + 200 + (w - 230) / 2, y + 142, w - 250, small);
  return c;
}

// --- the level window's scale (840 x 105) --------------------------------------------------------

Color LevelColor(int level) {
  // Mint for the gentlest, through sun and coral, to dusk purple for the strongest.
  const Color stops[] = {UiTheme::Mint, UiTheme::Sun, UiTheme::Coral, UiTheme::DuskPurple};
  // Maps levels 1 to 10 onto 0 to 3, one unit for each gap between stops. Level 5 gives about
  // 1.33, a third of the way from sun to coral.
  const float t = static_cast<float>(level - 1) / 9.0f * 3.0f;
  // Level 10 gives 3, which would make `i + 1` run past the stops. Capping at 2 leaves a fraction
  // of 1 and so lands on the last stop.
  const int i = std::min(2, static_cast<int>(t));
  const float f = t - static_cast<float>(i);
  const Color a = stops[i], b = stops[i + 1];
  return {a.r + (b.r - a.r) * f, a.g + (b.g - a.g) * f, a.b + (b.b - a.b) * f, 1};
}

Canvas LevelRange(engine::TextRasterizer& fonts, bool english, int) {
  Canvas c(840, 105);
  const float barLeft = 190, barWidth = 460, barTop = 36, barHeight = 34;
  for (int i = 0; i < 10; ++i) {
    const float segment = barWidth / 10;
    const float left = barLeft + segment * static_cast<float>(i);
    // Each segment is 46 wide and inset by 3 on both sides, giving blocks of 40 with gaps of 6.
    // The colours come from the same function as the level buttons, so the scale and the buttons
    // agree.
    c.RoundedRect(left + 3, barTop, segment - 6, barHeight, 10, LevelColor(i + 1), LevelColor(i + 1));
  }
  Lettering words;
  words.pixelSize = 44;
  words.top = words.bottom = UiTheme::Navy;
  // The words may fill 5 to 185 and 655 to 835, which leaves the bar from 190 to 650 free. Row 53
  // is the bar's middle.
  c.Text(fonts, Say(english, "Gentle", "やさしい"), 95, 53, 180, words);
  c.Text(fonts, Say(english, "Strong", "つよい"), 745, 53, 180, words);
  return c;
}

// --- a level button (150 x 150) ------------------------------------------------------------------

Canvas LevelButton(engine::TextRasterizer& fonts, bool, int level) {
  // The language is ignored because the button shows only a number, so one picture serves both.
  Canvas c(150, 150);
  const Color face = LevelColor(level);
  // A darker shade of the level's own colour, used for the bottom of the gradient and for the
  // numeral's rim.
  const Color deep{face.r * 0.78f, face.g * 0.78f, face.b * 0.78f, 1};
  c.RoundedShadow(8, 6, 134, 128, 34, 7, 8, Color::Hex(0x1F2A44, 0.3f));
  // The top of the gradient is 10% brighter than the level's colour, with each channel capped at
  // 1.
  c.RoundedRect(8, 6, 134, 128, 34,
                Color{std::min(1.0f, face.r * 1.1f), std::min(1.0f, face.g * 1.1f), std::min(1.0f, face.b * 1.1f), 1},
                deep);
  c.RoundedRing(13, 11, 124, 118, 29, 3, Color::Hex(0xFFFFFF, 0.4f));
  c.Text(fonts, std::to_string(level), 75, 60, 120, Bold(74, deep, 4));
  // One pip for every two levels.
  const int pips = (level + 1) / 2;
  for (int i = 0; i < pips; ++i) {
    // Spreads the pips 20 pixels apart around the middle: two sit at 65 and 85, five run from 35
    // to 115.
    c.Circle(75 + (static_cast<float>(i) - static_cast<float>(pips - 1) / 2) * 20, 110, 6.5f, Color::White());
  }
  return c;
}

}  // namespace

// Yields 34 recipes: twelve captioned pictures in two languages, then ten level buttons.
std::vector<PictureRecipe> AllPictures() {
  struct Captioned {
    std::string_view base;
    Canvas (*draw)(engine::TextRasterizer&, bool, int);
    int index;
  };
  // In each row the first name is the game's path for the picture, and the last is the local enum
  // value or plain index handed to the drawing function.
  const Captioned captioned[] = {
      {pictures::YourTurn, Turn, YourTurn},   {pictures::ComputerTurn, Turn, ComputerTurn},
      {pictures::BlackTurn, Turn, BlackTurn}, {pictures::WhiteTurn, Turn, WhiteTurn},
      {pictures::YouWin, Result, YouWin},     {pictures::CPUWin, Result, CPUWin},
      {pictures::BlackWin, Result, BlackWin}, {pictures::WhiteWin, Result, WhiteWin},
      {pictures::Tie, Result, Tie},           {pictures::VsComputer, StartButton, 0},
      {pictures::VsPerson, StartButton, 1},   {pictures::LevelRange, LevelRange, 0},
  };
  // Compares only the number of entries with the game's own list, at compile time. A wrong path or
  // a mismatched index would still pass.
  static_assert(std::size(captioned) == pictures::Captioned.size(), "every captioned picture has a drawing");
  std::vector<PictureRecipe> all;
  for (const Captioned& picture : captioned) {
    all.push_back({std::string(picture.base) + "_en", picture.draw, true, picture.index});
    all.push_back({std::string(picture.base) + "_ja", picture.draw, false, picture.index});
  }
  // The level itself is the index, starting at 1 as LevelColor expects. The language flag has no
  // effect here.
  for (int level = 1; level <= 10; ++level) {
    all.push_back({"Textures/UI/LevelButton/lv" + std::to_string(level) + "_1", LevelButton, true, level});
  }
  return all;
}

}  // namespace reversipictures
