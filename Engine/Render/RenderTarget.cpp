/*
 * Owns a colour texture with its framebuffer and, depending on the sample count, either a depth
 * buffer beside it or a second, multisampled framebuffer that is drawn into instead. The calls go
 * Ensure, Bind, the draws, then Resolve before the texture is used. An id of 0 means not made, and
 * Bind and Resolve choose their path by whether the multisampled framebuffer exists.
 */
#include "Engine/Render/RenderTarget.h"

#include <epoxy/gl.h>

#include <algorithm>

namespace engine {

RenderTarget::~RenderTarget() {
  Release();
}

int RenderTarget::MaxSamples() {
  GLint most = 1;
  glGetIntegerv(GL_MAX_SAMPLES, &most);
  return std::max(1, static_cast<int>(most));
}

// Works on a half-built target and can be repeated: ids of 0 are skipped, and the cleared ids and
// size make the next Ensure build afresh.
void RenderTarget::Release() {
  if (_framebuffer != 0) glDeleteFramebuffers(1, &_framebuffer);
  if (_multisampleFramebuffer != 0) glDeleteFramebuffers(1, &_multisampleFramebuffer);
  if (_texture != 0) glDeleteTextures(1, &_texture);
  const GLuint buffers[] = {_depth, _multisampleColor, _multisampleDepth};
  for (GLuint buffer : buffers) {
    if (buffer != 0) glDeleteRenderbuffers(1, &buffer);
  }
  _framebuffer = _multisampleFramebuffer = _texture = _depth = _multisampleColor = _multisampleDepth = 0;
  _width = _height = _samples = 0;
}

bool RenderTarget::Ensure(int width, int height, int samples) {
  width = std::max(1, width);
  height = std::max(1, height);
  // Clamped before the comparison, so that a request for 16 where the driver offers 8 is stored as
  // 8 and matches next time instead of rebuilding every frame.
  samples = std::clamp(samples, 1, MaxSamples());
  if (width == _width && height == _height && samples == _samples && _framebuffer != 0) return true;
  Release();

  glGenTextures(1, &_texture);
  glBindTexture(GL_TEXTURE_2D, _texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  // The texture has one level only, while OpenGL's default minifying filter expects mipmaps and
  // would leave it incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glGenFramebuffers(1, &_framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture, 0);
  bool complete = true;
  if (samples == 1) {
    glGenRenderbuffers(1, &_depth);
    glBindRenderbuffer(GL_RENDERBUFFER, _depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depth);
    complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  } else {
    // The texture's framebuffer needs no depth here, as it only receives the resolve. It is
    // checked now, while it is still the bound one.
    complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glGenRenderbuffers(1, &_multisampleColor);
    glBindRenderbuffer(GL_RENDERBUFFER, _multisampleColor);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
    glGenRenderbuffers(1, &_multisampleDepth);
    glBindRenderbuffer(GL_RENDERBUFFER, _multisampleDepth);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width, height);
    glGenFramebuffers(1, &_multisampleFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _multisampleFramebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _multisampleColor);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _multisampleDepth);
    complete = complete && glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glBindRenderbuffer(GL_RENDERBUFFER, 0);
  if (!complete) {
    Release();
    return false;
  }
  _width = width;
  _height = height;
  _samples = samples;
  return true;
}

void RenderTarget::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, _multisampleFramebuffer != 0 ? _multisampleFramebuffer : _framebuffer);
}

// With one sample the draws already went into the texture, so the binding stays as it is;
// otherwise the window's framebuffer is left bound.
void RenderTarget::Resolve() const {
  if (_multisampleFramebuffer == 0) return;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _multisampleFramebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _framebuffer);
  glBlitFramebuffer(0, 0, _width, _height, 0, 0, _width, _height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void RenderTarget::BindForReading() const {
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
}

}  // namespace engine
