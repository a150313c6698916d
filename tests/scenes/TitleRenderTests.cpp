// The title drawn offscreen: the dressed character really puts pixels on the screen, and the
// start button is the coral main action.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "Engine/Core/Runtime.h"
#include "Engine/Platform/PlatformSettings.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/Texture.h"
#include "Engine/Render/Window.h"
#include "Engine/UI/RectTransform.h"
#include "Larkmoor/Scenes/LarkmoorScenes.h"
#include "tests/Support/TempFolder.h"

namespace larkmoor {
namespace {

struct TitleRender : ::testing::Test {
  static constexpr int Width = 270;
  static constexpr int Height = 480;
  testsupport::TempFolder folder;
  std::unique_ptr<engine::Window> window =
      engine::Window::Open({.title = "test", .width = Width, .height = Height, .offscreen = true, .vsync = false});
  std::unique_ptr<engine::Runtime> runtime;

  void SetUp() override {
    engine::RuntimeOptions options;
    options.screenWidth = Width;
    options.screenHeight = Height;
    runtime = std::make_unique<engine::Runtime>(options);
    runtime->GetService<engine::PlatformSettings>().dataFolder = folder.Path();
    engine::Renderer::Attach(*runtime, *window);
    RegisterLarkmoor(*runtime);
    runtime->LoadScene(TitleScenePath);
    runtime->StepFrames(10);
  }
  void TearDown() override { runtime.reset(); }

  std::shared_ptr<engine::Texture> Capture(const char* name) {
    auto path = folder / name;
    EXPECT_TRUE(engine::Renderer::Current()->RenderAndCapture(path.string()));
    return engine::Texture::LoadPng(path.string());
  }
};

// Pixels of a band across the middle of the screen that changed between two pictures.
int ChangedPixels(const engine::Texture& a, const engine::Texture& b, int y0, int y1) {
  int changed = 0;
  for (int y = y0; y < y1; ++y) {
    for (int x = 0; x < a.Width(); ++x) {
      engine::Color p = a.GetPixel(x, y);
      engine::Color q = b.GetPixel(x, y);
      if (std::fabs(p.r - q.r) + std::fabs(p.g - q.g) + std::fabs(p.b - q.b) > 0.15f) ++changed;
    }
  }
  return changed;
}

TEST_F(TitleRender, TheDressedCharacterIsDrawnAndTheStartButtonIsCoral) {
  auto withCharacter = Capture("with.png");
  ASSERT_TRUE(withCharacter);
  engine::GameObject* root = runtime->ActiveScene().Find("Character/CharacterRoot");
  ASSERT_NE(root, nullptr);
  root->SetActive(false);
  runtime->Step();
  auto without = Capture("without.png");
  ASSERT_TRUE(without);
  // The character stands in the middle third of the screen (rows counted from the top).
  int changed = ChangedPixels(*withCharacter, *without, Height / 3, Height * 4 / 5);
  EXPECT_GT(changed, Width * Height / 40) << "the model covers a good part of the middle";

  auto* start = runtime->ActiveScene().Find("Canvas/StartButton");
  ASSERT_NE(start, nullptr);
  engine::ScreenRect rect = start->GetComponent<engine::RectTransform>()->GetScreenRect();
  int x = static_cast<int>(rect.Center().x);
  int y = Height - 1 - static_cast<int>(rect.Center().y - rect.height * 0.3f);  // below the caption
  engine::Color button = withCharacter->GetPixel(x, y);
  EXPECT_GT(button.r, 0.8f);
  EXPECT_LT(button.g, 0.65f);
  EXPECT_LT(button.b, 0.55f);
}

}  // namespace
}  // namespace larkmoor
