/*
 * Turns one student model into a set of desktop icons. WriteIcons opens an offscreen window,
 * attaches a renderer to a fresh runtime, lets BuildPortrait fill the scene and steps once, which
 * draws the frame that ReadPixels then fetches. CutRoundedSquare edits that RGBA buffer in place,
 * and the icon sizes are all resampled from it, not from one another. The art must be registered
 * before the portrait loads its prefab.
 */
#include "Tools/art-preview/Icon.h"

#include <stb/stb_image_resize.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iostream>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Light.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/Texture.h"
#include "Engine/Render/Window.h"
#include "Engine/Resources/Resources.h"
#include "Larkmoor/Art/ArtRegistry.h"

namespace artpreview {
namespace {

constexpr int RenderSize = 1024;
constexpr const char* Student = "Aoi/Models Mecanim/f02_blazer_000_h";

// The student facing the camera, lit from behind it, framed from the chest up.
bool BuildPortrait() {
  auto prefab = engine::Resources::Load<engine::Prefab>(Student);
  if (!prefab) return false;
  auto* model = engine::Instantiate(*prefab);
  model->GetTransform().SetEulerAngles({0, -12, 0});

  auto* sun = engine::GameObject::Create("Sun");
  sun->AddComponent<engine::Light>();
  sun->GetTransform().SetEulerAngles({35, 195, 0});

  auto* eye = engine::GameObject::Create("Camera");
  auto* camera = eye->AddComponent<engine::Camera>();
  camera->SetFieldOfView(30);
  camera->SetClipPlanes(0.05f, 50.0f);
  camera->SetBackgroundColor(engine::Color::Hex(0x8FD3F4));  // the sky
  // The lens sees about 1 unit of height at this distance (2 * 1.855 * tan 15 = 0.99), so with the
  // aim at 1.16 the picture runs from roughly 0.66 to 1.66.
  eye->GetTransform().SetPosition({0, 1.3f, 1.85f});
  eye->GetTransform().LookAt({0, 1.16f, 0});
  return true;
}

// Clears everything outside a rounded square (with a one-pixel soft edge) and darkens a thin
// rim inside it, so the icon keeps its shape on light and dark menus alike.
void CutRoundedSquare(std::vector<std::uint8_t>& rgba, int size) {
  const float margin = size * 0.03f;
  const float radius = size * 0.2f;
  const float half = size * 0.5f - margin;
  const float rim = size * 0.012f;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // Signed distance from the square's edge, negative inside.
      const float px = std::abs(x + 0.5f - size * 0.5f) - (half - radius);
      const float py = std::abs(y + 0.5f - size * 0.5f) - (half - radius);
      // For 1024 pixels half is 481.28 and radius 204.8. On the middle row, x = 30 gives px =
      // 205.02 and distance 0.22, hence coverage 0.28 and alpha 71; x = 31 lies 0.78 inside and
      // stays opaque.
      const float outside = std::hypot(std::max(px, 0.0f), std::max(py, 0.0f)) + std::min(std::max(px, py), 0.0f);
      const float distance = outside - radius;
      std::uint8_t* pixel = &rgba[(static_cast<std::size_t>(y) * size + x) * 4];
      const float coverage = std::clamp(0.5f - distance, 0.0f, 1.0f);
      // Pixels beyond the edge pass this test too, but their alpha ends at 0 once past the
      // half-pixel band.
      if (distance > -rim) {
        for (int c = 0; c < 3; ++c) pixel[c] = static_cast<std::uint8_t>(pixel[c] * 0.72f);
      }
      pixel[3] = static_cast<std::uint8_t>(std::lround(255.0f * coverage));
    }
  }
}

}  // namespace

int WriteIcons(const std::filesystem::path& folder, const std::string& name, const std::vector<int>& sizes) {
  auto window = engine::Window::Open({.title = "art-preview",
                                      .width = RenderSize,
                                      .height = RenderSize,
                                      .resizable = false,
                                      .offscreen = true,
                                      .vsync = false,
                                      .samples = 4});
  engine::Runtime runtime;
  larkmoor::RegisterArt(runtime);
  auto& renderer = engine::Renderer::Attach(runtime, *window);
  renderer.SetPresentEnabled(false);
  if (!BuildPortrait()) {
    std::cerr << "art-preview: no model " << Student << "\n";
    return 1;
  }
  runtime.Step();
  std::vector<std::uint8_t> pixels = renderer.ReadPixels();
  // CutRoundedSquare indexes the buffer by RenderSize, so a frame of another size would be read
  // askew or past its end.
  if (renderer.Width() != RenderSize || renderer.Height() != RenderSize) {
    std::cerr << "art-preview: the icon rendered at " << renderer.Width() << " x " << renderer.Height() << "\n";
    return 1;
  }
  CutRoundedSquare(pixels, RenderSize);

  for (int size : sizes) {
    std::vector<std::uint8_t> icon(static_cast<std::size_t>(size) * size * 4);
    // Strides of 0 mean tightly packed rows; 4 channels with alpha at index 3 and no flags make
    // the filter weight colour by alpha, so the cut-away corners don't bleed into the edge.
    stbir_resize_uint8_srgb(pixels.data(), RenderSize, RenderSize, 0, icon.data(), size, size, 0, 4, 3, 0);
    const std::filesystem::path file =
        folder / (std::to_string(size) + "x" + std::to_string(size)) / "apps" / (name + ".png");
    std::filesystem::create_directories(file.parent_path());
    if (!engine::WritePng(file.string(), size, size, icon)) {
      std::cerr << "art-preview: could not write " << file << "\n";
      return 1;
    }
  }
  return 0;
}

}  // namespace artpreview
