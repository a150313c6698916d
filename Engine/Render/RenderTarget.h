#pragma once
/// A picture of its own to draw into instead of the window: a colour texture that can be drawn
/// or read afterwards and a depth buffer, optionally multisampled (drawn into multisampled
/// buffers and resolved into the texture). Needs the renderer's GL context to be current.
namespace engine {

class RenderTarget {
 public:
  RenderTarget() = default;
  ~RenderTarget();
  RenderTarget(const RenderTarget&) = delete;
  RenderTarget& operator=(const RenderTarget&) = delete;

  /// Makes it `width` x `height` with `samples` per pixel (1 for none; more than the driver
  /// allows is cut to its most), keeping the buffers when nothing changed. False, with nothing
  /// left allocated, when the driver refuses the combination.
  bool Ensure(int width, int height, int samples);
  /// Draws go into it from now on (the viewport is not changed).
  void Bind() const;
  /// Makes what was drawn readable in Texture() (copies the multisampled buffers into it).
  void Resolve() const;
  /// Binds the texture's own framebuffer for reading (after Resolve).
  void BindForReading() const;

  unsigned Texture() const { return _texture; }
  int Width() const { return _width; }
  int Height() const { return _height; }
  int Samples() const { return _samples; }

  /// The most samples per pixel the driver offers for these buffers.
  static int MaxSamples();

 private:
  void Release();

  int _width = 0;
  int _height = 0;
  int _samples = 0;
  unsigned _framebuffer = 0;  // the texture's
  unsigned _texture = 0;
  unsigned _depth = 0;
  unsigned _multisampleFramebuffer = 0;
  unsigned _multisampleColor = 0;
  unsigned _multisampleDepth = 0;
};

}  // namespace engine
