#include "Engine/UI/Graphic.h"

namespace engine {

Color Graphic::DrawColor(float alpha) const {
  return DrawColor(_color, alpha);
}

Color Graphic::DrawColor(const Color& base, float alpha) const {
  return {base.r * _tint.r, base.g * _tint.g, base.b * _tint.b, base.a * _tint.a * alpha};
}

}  // namespace engine
