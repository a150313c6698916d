#pragma once
/// Batched 2D drawing over the 3D view: rounded rectangles with anti-aliased edges, soft drop
/// shadows, rings, pictures and text, in screen pixels with the origin at the bottom-left.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Render/GpuCache.h"
#include "Engine/Render/ScreenRect.h"
#include "Engine/Render/ShaderLibrary.h"
#include "Engine/Render/TextRasterizer.h"

namespace engine {

/// How a shape is filled.
struct ShapeStyle {
  Color top = Color::White();
  Color bottom = Color::White();
  float cornerRadius = 0;
  /// Width of the blurred edge; about one pixel gives a crisp anti-aliased edge.
  float softness = 0;
  /// A ring of this width instead of a filled shape; 0 fills.
  float border = 0;
};

/// Collects quads, breaking the batch only when the texture or clip changes.
class UiPainter {
 public:
  UiPainter(ShaderLibrary& shaders, GpuCache& cache, TextRasterizer& text);
  ~UiPainter();
  UiPainter(const UiPainter&) = delete;
  UiPainter& operator=(const UiPainter&) = delete;

  void Begin(int screenWidth, int screenHeight);
  void End();

  void Fill(const ScreenRect& rect, const ShapeStyle& style);
  void Fill(const ScreenRect& rect, const Color& color, float cornerRadius = 0);
  /// A soft shadow: the shape grown by `blur`, fading out over it.
  void Shadow(const ScreenRect& rect, float cornerRadius, float blur, const Color& color);
  /// A picture stretched over `rect`, tinted; uv (0, 0) is the picture's top-left.
  void Picture(const ScreenRect& rect, const TexturePtr& texture, const Color& tint, float cornerRadius = 0,
               Vector4 uv = {0, 0, 1, 1});
  /// Text laid into `rect` by `style.alignment` (wrapped to the rectangle when wrapWidth < 0),
  /// its picture drawn `quadScale` times its rasterised size: animations that scale text
  /// reuse one picture instead of rasterising every frame. Returns the rectangle of the lines.
  ScreenRect Text(const ScreenRect& rect, std::string_view utf8, TextStyle style, const Color& color,
                  float quadScale = 1);
  /// The pixel size `utf8` takes in `style` (cached with the drawn pictures).
  Vector2 MeasureText(std::string_view utf8, const TextStyle& style);
  /// Clips everything drawn until PopClip to `rect` (intersected with the current clip).
  void PushClip(const ScreenRect& rect);
  void PopClip();

  int DrawCalls() const { return _drawCalls; }
  int QuadCount() const { return _quadCount; }

 private:
  struct Vertex {
    float x, y;
    float localX, localY;
    float halfW, halfH;
    float radius, softness, border;
    float u, v;
    float r, g, b, a;
  };
  struct TextEntry {
    unsigned texture = 0;
    int width = 0;
    int height = 0;
    std::uint64_t lastFrame = 0;
  };
  /// What a text picture depends on: the text and its style. Pictures are looked up by a view
  /// of the text, so drawing a text that is already there copies nothing.
  struct TextKeyView {
    std::string_view text;
    TextStyle style;
  };
  struct TextKey {
    std::string text;
    TextStyle style;
  };
  struct TextKeyHash {
    using is_transparent = void;
    std::size_t operator()(const TextKeyView& key) const;
    std::size_t operator()(const TextKey& key) const { return (*this)(TextKeyView{key.text, key.style}); }
  };
  struct TextKeyEqual {
    using is_transparent = void;
    static TextKeyView View(const TextKeyView& key) { return key; }
    static TextKeyView View(const TextKey& key) { return {key.text, key.style}; }
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
      const TextKeyView x = View(a), y = View(b);
      return x.text == y.text && x.style.pixelSize == y.style.pixelSize && x.style.bold == y.style.bold &&
             x.style.wrapWidth == y.style.wrapWidth && x.style.alignment == y.style.alignment &&
             x.style.lineSpacing == y.style.lineSpacing;
    }
  };
  void Quad(const ScreenRect& shape, const ScreenRect& quad, const ShapeStyle& style, unsigned texture, Vector4 uv);
  void Flush();
  void ApplyClip();
  const TextEntry& CachedText(std::string_view utf8, const TextStyle& style);

  ShaderLibrary& _shaders;
  GpuCache& _cache;
  TextRasterizer& _text;
  std::vector<Vertex> _vertices;
  std::vector<std::uint16_t> _indices;
  unsigned _vao = 0, _vbo = 0, _ibo = 0;
  unsigned _texture = 0;
  int _width = 0, _height = 0;
  std::vector<ScreenRect> _clips;
  int _drawCalls = 0;
  int _quadCount = 0;
  std::uint64_t _frame = 0;
  std::unordered_map<TextKey, TextEntry, TextKeyHash, TextKeyEqual> _textCache;
};

}  // namespace engine
