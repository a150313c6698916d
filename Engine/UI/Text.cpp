#include "Engine/UI/Text.h"

#include <algorithm>
#include <cmath>

#include "Engine/Render/UiPainter.h"

namespace engine {

Text::Text(std::string text, float fontSize, Color color)
    : Graphic(color), _text(std::move(text)), _fontSize(fontSize) {
  // Labels sit on buttons and panels: they should not swallow the press meant for those.
  SetRaycastTarget(false);
}

void Text::Draw(UiPainter& painter, const UiPlacement& placement, float alpha) {
  if (_text.empty() || alpha <= 0) return;
  // Rasterised at the canvas's scale; transform scales (a pressed button, a panel popping in)
  // only stretch the picture.
  const float quadScale = placement.transformScale > 0 ? placement.transformScale : 1;
  TextStyle style;
  style.pixelSize = std::max(4, static_cast<int>(std::lround(_fontSize * placement.scale / quadScale)));
  style.bold = _bold;
  style.wrapWidth = _wrap ? -1 : 0;
  style.alignment = _alignment;
  style.lineSpacing = _lineSpacing;
  if (_dropShadow) {
    const float d = std::max(1.0f, 3 * placement.scale);
    painter.Text(placement.rect.Offset(0, -d), _text, style, Color{0.07f, 0.1f, 0.2f, 0.35f * alpha * Tint().a},
                 quadScale);
  }
  painter.Text(placement.rect, _text, style, DrawColor(alpha), quadScale);
}

}  // namespace engine
