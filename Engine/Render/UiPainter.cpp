/*
 * Turns shapes, pictures and text into textured quads and sends them to OpenGL in batches. The
 * drawing calls end in Quad, which appends four vertices and six indices; Flush draws what has
 * gathered when the texture changes, the batch is full, the clip moves or the frame ends. Drawing
 * belongs between Begin, which sets the blend state and resets the counters, and End, which draws
 * the rest and drops old text pictures. Text is rasterised once per string and style and kept as a
 * texture, stamped with the frame that last used it.
 */
#include "Engine/Render/UiPainter.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>

namespace engine {
namespace {

// Index type is 16 bits, so a batch holds at most this many quads.
constexpr size_t MaxQuads = 16000;
// Text pictures not drawn for this many frames are dropped.
constexpr std::uint64_t TextLifetimeFrames = 90;

}  // namespace

UiPainter::UiPainter(ShaderLibrary& shaders, GpuCache& cache, TextRasterizer& text)
    : _shaders(shaders), _cache(cache), _text(text) {
  glGenVertexArrays(1, &_vao);
  glGenBuffers(1, &_vbo);
  glGenBuffers(1, &_ibo);
  glBindVertexArray(_vao);
  glBindBuffer(GL_ARRAY_BUFFER, _vbo);
  // The vertex array object remembers this index buffer binding and the attribute layout, but not
  // the plain array buffer binding, which is why Flush binds _vbo again.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _ibo);
  const auto stride = static_cast<GLsizei>(sizeof(Vertex));
  auto attribute = [&](GLuint index, GLint size, size_t offset) {
    glEnableVertexAttribArray(index);
    // GL takes attribute offsets into the bound buffer as pointers.
    glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offset));  // NOLINT(performance-no-int-to-ptr)
  };
  // Indices and component counts must follow the order of Vertex and the inputs of the UI shader;
  // attribute 3 packs radius, softness and border.
  attribute(0, 2, offsetof(Vertex, x));
  attribute(1, 2, offsetof(Vertex, localX));
  attribute(2, 2, offsetof(Vertex, halfW));
  attribute(3, 3, offsetof(Vertex, radius));
  attribute(4, 2, offsetof(Vertex, u));
  attribute(5, 4, offsetof(Vertex, r));
  glBindVertexArray(0);
}

// The GL calls here need the context to be current still.
UiPainter::~UiPainter() {
  for (auto& [key, entry] : _textCache) GpuCache::DeleteTexture(entry.texture);
  glDeleteVertexArrays(1, &_vao);
  glDeleteBuffers(1, &_vbo);
  glDeleteBuffers(1, &_ibo);
}

void UiPainter::Begin(int screenWidth, int screenHeight) {
  _width = screenWidth;
  _height = screenHeight;
  _drawCalls = 0;
  _quadCount = 0;
  _clips.clear();
  // The frame number moves before any drawing, so text used in this frame is stamped with the new
  // value that End compares against.
  ++_frame;
  _texture = _cache.White();
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Alpha uses GL_ONE for the source so an opaque target stays opaque: alpha 0.5 over 1 gives 0.5
  // + 0.5 = 1, where GL_SRC_ALPHA would give 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_SCISSOR_TEST);
}

void UiPainter::End() {
  // Waiting quads are drawn before the textures they may refer to are deleted.
  Flush();
  glDisable(GL_SCISSOR_TEST);
  for (auto it = _textCache.begin(); it != _textCache.end();) {
    // A text last used in frame 10 survives the end of frame 100 and is dropped at the end of
    // frame 101.
    if (it->second.lastFrame + TextLifetimeFrames >= _frame) {
      ++it;
      continue;
    }
    GpuCache::DeleteTexture(it->second.texture);
    it = _textCache.erase(it);
  }
}

// `shape` is the rounded box the shader measures against, while `quad` is the area actually
// covered; they differ when an edge needs room to fade.
void UiPainter::Quad(const ScreenRect& shape, const ScreenRect& quad, const ShapeStyle& style, unsigned texture,
                     Vector4 uv) {
  if (quad.width <= 0 || quad.height <= 0) return;
  // 16000 quads make 64000 vertices, so the highest index, 63999, fits in 16 bits. The flush must
  // come before _texture changes, because Flush binds that field for the quads already waiting.
  if (texture != _texture || _vertices.size() / 4 >= MaxQuads) {
    Flush();
    _texture = texture;
  }
  const float cx = shape.x + shape.width * 0.5f, cy = shape.y + shape.height * 0.5f;
  const float hw = shape.width * 0.5f, hh = shape.height * 0.5f;
  const auto base = static_cast<std::uint16_t>(_vertices.size());
  // Corners: bottom-left, bottom-right, top-right, top-left; uv.y = 0 is the picture's top row.
  const float xs[4] = {quad.x, quad.x + quad.width, quad.x + quad.width, quad.x};
  const float ys[4] = {quad.y, quad.y, quad.y + quad.height, quad.y + quad.height};
  const float us[4] = {uv.x, uv.z, uv.z, uv.x};
  const float vs[4] = {uv.w, uv.w, uv.y, uv.y};
  for (int i = 0; i < 4; ++i) {
    // The gradient runs over the shape, not the quad, so t slightly leaves 0 to 1 in the padding:
    // a shape 100 high with 1 pixel of padding gives -0.01 to 1.01.
    const float t = quad.height > 0 ? (ys[i] - shape.y) / std::max(shape.height, 1e-3f) : 0;
    const Color c{
        style.bottom.r + (style.top.r - style.bottom.r) * t, style.bottom.g + (style.top.g - style.bottom.g) * t,
        style.bottom.b + (style.top.b - style.bottom.b) * t, style.bottom.a + (style.top.a - style.bottom.a) * t};
    _vertices.push_back({xs[i], ys[i], xs[i] - cx, ys[i] - cy, hw, hh, style.cornerRadius, style.softness, style.border,
                         us[i], vs[i], c.r, c.g, c.b, c.a});
  }
  // Two triangles share the diagonal from bottom-left to top-right.
  _indices.insert(_indices.end(), {base, static_cast<std::uint16_t>(base + 1), static_cast<std::uint16_t>(base + 2),
                                   base, static_cast<std::uint16_t>(base + 2), static_cast<std::uint16_t>(base + 3)});
  ++_quadCount;
}

void UiPainter::Fill(const ScreenRect& rect, const ShapeStyle& style) {
  // The quad reaches past the shape by the soft edge so the fade is not cut off.
  const float pad = std::max(style.softness, 1.0f);
  // Plain shapes use the white texture, so the shader's texture lookup leaves their colour alone
  // and fills in a row share one batch.
  Quad(rect, rect.Inflated(pad), style, _cache.White(), {0, 0, 1, 1});
}

void UiPainter::Fill(const ScreenRect& rect, const Color& color, float cornerRadius) {
  Fill(rect, ShapeStyle{color, color, cornerRadius, 0.75f, 0});
}

void UiPainter::Shadow(const ScreenRect& rect, float cornerRadius, float blur, const Color& color) {
  ShapeStyle style{color, color, cornerRadius + blur * 0.5f, blur, 0};
  // With a blur of 8 the shape is inflated by 2, its corner radius grows by 4, and Fill pads the
  // quad by a further 8 for the fade.
  Fill(rect.Inflated(blur * 0.25f), style);
}

void UiPainter::Picture(const ScreenRect& rect, const TexturePtr& texture, const Color& tint, float cornerRadius,
                        Vector4 uv) {
  ShapeStyle style{tint, tint, cornerRadius, 0.75f, 0};
  // The quad is not padded here, so uv spans exactly `rect`.
  Quad(rect, rect, style, _cache.Texture(texture), uv);
}

// The fields mixed in are the ones TextKeyEqual compares. A new TextStyle field that affects the
// picture must join that comparison, or different texts would share one picture.
std::size_t UiPainter::TextKeyHash::operator()(const TextKeyView& key) const {
  std::size_t hash = std::hash<std::string_view>{}(key.text);
  const auto mix = [&hash](std::size_t value) { hash ^= value + 0x9E3779B97F4A7C15ull + (hash << 6) + (hash >> 2); };
  mix(static_cast<std::size_t>(key.style.pixelSize));
  mix(static_cast<std::size_t>(key.style.wrapWidth));
  // Doubling the alignment leaves the lowest bit for bold, so the two cannot collide: alignment 3
  // in bold gives 7.
  mix(static_cast<std::size_t>(key.style.alignment) * 2 + (key.style.bold ? 1 : 0));
  mix(std::hash<float>{}(key.style.lineSpacing));
  return hash;
}

// The returned reference stays valid while other texts are added, since unordered_map does not
// move its elements; it ends when End erases the entry.
const UiPainter::TextEntry& UiPainter::CachedText(std::string_view utf8, const TextStyle& style) {
  auto found = _textCache.find(TextKeyView{utf8, style});
  if (found == _textCache.end()) found = _textCache.emplace(TextKey{std::string(utf8), style}, TextEntry{}).first;
  TextEntry& entry = found->second;
  entry.lastFrame = _frame;
  // A texture means the text is ready, a negative width that it is known to be empty; a new entry
  // has neither and is rasterised below.
  if (entry.texture != 0 || entry.width < 0) return entry;
  TextImage image = _text.Render(utf8, style);
  entry.width = image.width;
  entry.height = image.height;
  if (image.width > 0) entry.texture = GpuCache::CreateTexture(image.width, image.height, image.rgba.data(), true);
  if (image.width == 0) entry.width = -1;  // remembered as empty, so it is not rendered again
  return entry;
}

ScreenRect UiPainter::Text(const ScreenRect& rect, std::string_view utf8, TextStyle style, const Color& color,
                           float quadScale) {
  if (utf8.empty() || color.a <= 0 || quadScale <= 0) return {rect.x, rect.y, 0, 0};
  // The wrap width is in rasterised pixels, so a rectangle 300 wide at quadScale 1.5 wraps at 200.
  // The small addition keeps a quotient such as 199.9999 from being floored to 199.
  if (style.wrapWidth < 0) style.wrapWidth = static_cast<int>(std::floor(rect.width / quadScale + 1e-3f));
  const TextEntry& entry = CachedText(utf8, style);
  if (entry.texture == 0) return {rect.x, rect.y, 0, 0};
  const float w = static_cast<float>(entry.width) * quadScale, h = static_cast<float>(entry.height) * quadScale;
  const int horizontal = HorizontalOf(style.alignment), vertical = VerticalOf(style.alignment);
  // Whole pixels keep the glyphs as sharp as they were rasterised.
  float x = horizontal < 0 ? rect.x : horizontal == 0 ? rect.x + (rect.width - w) * 0.5f : rect.x + rect.width - w;
  // y grows upwards, so text aligned to the top has its lower edge at the rectangle's top minus
  // the text height.
  float y = vertical > 0 ? rect.y + rect.height - h : vertical == 0 ? rect.y + (rect.height - h) * 0.5f : rect.y;
  // Scaled text is resampled anyway, so its position keeps its fraction.
  if (quadScale == 1) {
    x = std::round(x);
    y = std::round(y);
  }
  const ScreenRect quad{x, y, w, h};
  // A huge radius-free shape keeps the rounded-box edge far outside the text.
  ShapeStyle shape{color, color, 0, 0.75f, 0};
  Quad(quad.Inflated(4), quad, shape, entry.texture, {0, 0, 1, 1});
  return quad;
}

Vector2 UiPainter::MeasureText(std::string_view utf8, const TextStyle& style) {
  if (utf8.empty()) return {0, 0};
  // Measuring also fills the cache and renews the entry, so drawing the same text in the same
  // style afterwards rasterises nothing. A negative wrapWidth is not replaced by a rectangle's
  // width here as it is in Text.
  const TextEntry& entry = CachedText(utf8, style);
  return entry.width > 0 ? Vector2{static_cast<float>(entry.width), static_cast<float>(entry.height)} : Vector2{0, 0};
}

void UiPainter::PushClip(const ScreenRect& rect) {
  ScreenRect clip = rect;
  if (!_clips.empty()) {
    const ScreenRect& outer = _clips.back();
    const float x0 = std::max(clip.x, outer.x), y0 = std::max(clip.y, outer.y);
    const float x1 = std::min(clip.x + clip.width, outer.x + outer.width);
    const float y1 = std::min(clip.y + clip.height, outer.y + outer.height);
    // Rectangles that do not meet give a size of 0 instead of a negative one, which glScissor
    // rejects. A clip from 80 to 150 inside one from 0 to 100 becomes 80 to 100.
    clip = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
  }
  // Quads already waiting were drawn under the old clip, so they must go out before the scissor
  // changes.
  Flush();
  _clips.push_back(clip);
  ApplyClip();
}

void UiPainter::PopClip() {
  // A pop without a matching push does nothing.
  if (_clips.empty()) return;
  Flush();
  _clips.pop_back();
  // The stack holds clips already intersected, so the one now on top can be applied as it is.
  ApplyClip();
}

void UiPainter::ApplyClip() {
  if (_clips.empty()) {
    glDisable(GL_SCISSOR_TEST);
    return;
  }
  const ScreenRect& c = _clips.back();
  glEnable(GL_SCISSOR_TEST);
  // glScissor counts from the bottom-left like these rectangles, so y needs no flip.
  glScissor(static_cast<GLint>(std::floor(c.x)), static_cast<GLint>(std::floor(c.y)),
            static_cast<GLsizei>(std::ceil(c.width)), static_cast<GLsizei>(std::ceil(c.height)));
}

void UiPainter::Flush() {
  // An empty batch costs no draw call, so callers may flush freely.
  if (_indices.empty()) return;
  ShaderProgram& program = _shaders.Get("UI");
  program.Use();
  glUniform2f(program.Uniform("uScreenSize"), static_cast<float>(_width), static_cast<float>(_height));
  glUniform1i(program.Uniform("uTexture"), 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, _texture);
  glBindVertexArray(_vao);
  glBindBuffer(GL_ARRAY_BUFFER, _vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_vertices.size() * sizeof(Vertex)), _vertices.data(),
               GL_STREAM_DRAW);
  // This reaches _ibo through the vertex array bound above, so the order of the two matters.
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(_indices.size() * sizeof(std::uint16_t)),
               _indices.data(), GL_STREAM_DRAW);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(_indices.size()), GL_UNSIGNED_SHORT, nullptr);
  // Unbinding keeps index buffer bindings made elsewhere from changing this vertex array.
  glBindVertexArray(0);
  ++_drawCalls;
  // Both lists are emptied together because Quad numbers its indices from the current vertex
  // count.
  _vertices.clear();
  _indices.clear();
}

}  // namespace engine
