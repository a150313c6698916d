#pragma once
/// A picture or a plain shape: a colour or texture, optionally a rounded panel with a soft drop
/// shadow, a vertical gradient, a ring outline, and a horizontal fill amount for bars.
#include "Engine/Render/Texture.h"
#include "Engine/UI/Graphic.h"

namespace engine {

/// A rectangle of colour or a texture.
class Image : public Graphic {
 public:
  explicit Image(Color color = Color::White()) : Graphic(color) {}

  const TexturePtr& GetTexture() const { return _texture; }
  void SetTexture(TexturePtr texture) { _texture = std::move(texture); }
  /// The part of the texture shown: (u0, v0, u1, v1) with (0, 0) its top-left (sprite sheets).
  void SetUvRect(Vector4 uv) { _uv = uv; }
  /// Corner radius in reference units; half the height gives a pill, with a square a circle.
  float CornerRadius() const { return _cornerRadius; }
  void SetCornerRadius(float radius) { _cornerRadius = radius; }
  /// A soft shadow under the shape, `offset` units down, blurred over `blur` units.
  void SetShadow(bool on, float offset = 10, float blur = 28, Color color = Color::Hex(0x1F2A44, 0.28f));
  bool HasShadow() const { return _shadow; }
  /// The colour at the bottom edge, blending up to GetColor() at the top.
  void SetGradientBottom(const Color& bottom);
  void ClearGradient() { _gradient = false; }
  /// Draws only a ring of this width (reference units); 0 fills the shape.
  void SetOutline(float width) { _outline = width; }
  float FillAmount() const { return _fillAmount; }
  /// The share of the width drawn from the left, 0..1 (progress bars).
  void SetFillAmount(float amount);

  /// The warm cream rounded panel with a soft shadow.
  void MakePanel(Color color = Color::Hex(0xFFF6E6), float radius = 44);

  void Draw(UiPainter& painter, const UiPlacement& placement, float alpha) override;

 private:
  TexturePtr _texture;
  Vector4 _uv{0, 0, 1, 1};
  float _cornerRadius = 0;
  bool _shadow = false;
  float _shadowOffset = 10;
  float _shadowBlur = 28;
  Color _shadowColor = Color::Hex(0x1F2A44, 0.28f);
  bool _gradient = false;
  Color _bottom = Color::White();
  float _outline = 0;
  float _fillAmount = 1;
};

}  // namespace engine
