/*
 * Draws one cell from the look it was last given: a shaded background, then either its number or
 * its notes. SetLook stores the look and starts the pop of a new number, Update runs that pop down
 * with frame time, and Draw reads both without changing them. A press is only reported, as an
 * event carrying the cell's index; the shade changes when a new look arrives.
 */
#include "Sudoku/Screens/CellView.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Engine/Core/StateWriter.h"
#include "Engine/Core/Time.h"
#include "Engine/Render/UiPainter.h"
#include "Engine/UI/UiTheme.h"

namespace sudoku {
namespace {

using engine::Color;
using engine::UiTheme;

// Indexed by the digit itself, so entry 0 is a filler and a number must stay within 0 to 9.
constexpr const char* Digits[] = {"", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
constexpr float DigitSize = 66;
constexpr float NoteSize = 27;
constexpr float PopSeconds = 0.18f;

// Selection beats the wrong mark, and the wrong mark beats the two weaker shades. A wrong number
// in the selected cell therefore shows only in its digit colour.
Color Background(const CellLook& look) {
  if (look.shade == CellShade::Selected) return Color::Hex(0xFFD98A);
  if (look.wrong) return Color::Hex(0xFFE3DE);
  switch (look.shade) {
    case CellShade::SameNumber:
      return Color::Hex(0xC9EEDD);
    case CellShade::Peer:
      return Color::Hex(0xDDF1FB);
    default:
      return Color::White();
  }
}

Color DigitColor(const CellLook& look) {
  if (look.wrong) return UiTheme::CoralDeep;
  if (look.given) return UiTheme::Navy;
  if (look.hint) return Color::Hex(0x2E9C7A);
  return Color::Hex(0x2F63C8);
}

}  // namespace

void CellView::SetLook(const CellLook& look) {
  // Compared before the old look is overwritten: 0 to 5 or 5 to 7 pops, while 5 to 5 with a new
  // shade does not.
  if (look.number != 0 && look.number != _look.number) _pop = 1;
  _look = look;
}

void CellView::OnPointerDown(engine::PointerEventData& eventData) {
  eventData.Use();
  OnPressed.Raise(Cell());
}

void CellView::WriteState(engine::StateWriter& state) const {
  state.Int("row", _row);
  state.Int("column", _column);
  state.Int("number", _look.number);
  state.Bool("given", _look.given);
  state.Bool("wrong", _look.wrong);
  std::vector<int> notes;
  for (int n = 1; n <= 9; ++n) {
    // Bit n stands for digit n and bit 0 is unused: a mask of 10 (binary 1010) gives notes 1 and
    // 3.
    if ((_look.notes & (1u << n)) != 0) notes.push_back(n);
  }
  state.IntList("notes", notes);
}

void CellView::Update() {
  // Falls evenly from 1 to 0 over PopSeconds, so a frame of 0.09 s takes off half. The clamp keeps
  // a long frame from going below 0, where the square in Draw would make the number grow again.
  if (_pop > 0) _pop = std::max(0.0f, _pop - engine::Time::DeltaTime() / PopSeconds);
}

void CellView::Draw(engine::UiPainter& painter, const engine::UiPlacement& placement, float alpha) {
  const engine::ScreenRect& rect = placement.rect;
  if (rect.width <= 0 || alpha <= 0) return;
  const float k = placement.scale;
  painter.Fill(rect, DrawColor(Background(_look), alpha), 4 * k);

  if (_look.number != 0) {
    engine::TextStyle style;
    style.pixelSize = std::max(4, static_cast<int>(std::lround(DigitSize * k)));
    style.bold = _look.given;
    style.alignment = engine::TextAnchor::MiddleCenter;
    // A new number grows a little past its size and settles.
    const float grow = 1 + 0.22f * _pop * _pop;
    painter.Text(rect, Digits[_look.number], style, DrawColor(DigitColor(_look), alpha), grow);
    return;
  }
  if (_look.notes == 0) return;
  engine::TextStyle style;
  style.pixelSize = std::max(4, static_cast<int>(std::lround(NoteSize * k)));
  style.alignment = engine::TextAnchor::MiddleCenter;
  const Color color = DrawColor(UiTheme::NavySoft, alpha);
  const float inset = 4 * k;
  const float w = (rect.width - 2 * inset) / 3;
  const float h = (rect.height - 2 * inset) / 3;
  for (int n = 1; n <= 9; ++n) {
    if ((_look.notes & (1u << n)) == 0) continue;
    // Digit 6 gives column 2 and row 1, the right end of the middle row.
    const int column = (n - 1) % 3;
    const int row = (n - 1) / 3;
    // Screen y grows upwards: the first row of notes is at the top.
    const engine::ScreenRect note{rect.x + inset + w * static_cast<float>(column),
                                  rect.y + rect.height - inset - h * static_cast<float>(row + 1), w, h};
    painter.Text(note, Digits[n], style, color);
  }
}

}  // namespace sudoku
