#pragma once
/// A label: text in the game's sans-serif family (English and Japanese) with a size, colour,
/// alignment and wrapping inside its rectangle.
#include <string>

#include "Engine/Render/TextLayout.h"
#include "Engine/UI/Graphic.h"

namespace engine {

/// Text drawn into its rectangle.
class Text : public Graphic {
 public:
  explicit Text(std::string text = {}, float fontSize = 46, Color color = Color::Hex(0x1F2A44));

  const std::string& GetText() const { return _text; }
  void SetText(std::string text) { _text = std::move(text); }
  /// Size in reference units (pixels at 1080 x 1920).
  float FontSize() const { return _fontSize; }
  void SetFontSize(float size) { _fontSize = size; }
  TextAnchor Alignment() const { return _alignment; }
  void SetAlignment(TextAnchor alignment) { _alignment = alignment; }
  bool Wrap() const { return _wrap; }
  /// Breaks lines to fit the rectangle's width (on by default).
  void SetWrap(bool wrap) { _wrap = wrap; }
  bool Bold() const { return _bold; }
  void SetBold(bool bold) { _bold = bold; }
  void SetLineSpacing(float spacing) { _lineSpacing = spacing; }
  /// A soft darker copy drawn under the text, for text over pictures or the sky.
  void SetDropShadow(bool on) { _dropShadow = on; }

  void Draw(UiPainter& painter, const UiPlacement& placement, float alpha) override;

 private:
  std::string _text;
  float _fontSize;
  TextAnchor _alignment = TextAnchor::MiddleCenter;
  bool _wrap = true;
  bool _bold = false;
  bool _dropShadow = false;
  float _lineSpacing = 1;
};

}  // namespace engine
