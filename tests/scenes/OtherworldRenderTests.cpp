// The other world drawn offscreen: the dragon stands out of the dusk arena, a bite flashes the
// screen coral, and the game-over card is a cream panel with the coral title button. The fight
// runs headless; drawing starts at the moment worth looking at (software drawing is slow).
// LARKMOOR_SHOTS=<folder> keeps the pictures there to look at.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "Engine/Core/Runtime.h"
#include "Engine/Input/Input.h"
#include "Engine/Platform/PlatformSettings.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/Texture.h"
#include "Engine/Render/Window.h"
#include "Engine/UI/RectTransform.h"
#include "Larkmoor/Otherworld/CharacterDamageSystem.h"
#include "Larkmoor/Scenes/LarkmoorScenes.h"
#include "Larkmoor/Share/SaveDataManager.h"
#include "tests/Support/TempFolder.h"

namespace larkmoor {
namespace {

// The mean colour of a band of rows (counted from the top).
engine::Color MeanColour(const engine::Texture& picture, int y0, int y1) {
  engine::Color sum{0, 0, 0, 0};
  for (int y = y0; y < y1; ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      const engine::Color p = picture.GetPixel(x, y);
      sum = {sum.r + p.r, sum.g + p.g, sum.b + p.b, 1};
    }
  }
  const float n = static_cast<float>((y1 - y0) * picture.Width());
  return {sum.r / n, sum.g / n, sum.b / n, 1};
}

int PixelsThatDiffer(const engine::Texture& a, const engine::Texture& b, int y0, int y1) {
  int changed = 0;
  for (int y = y0; y < y1; ++y) {
    for (int x = 0; x < a.Width(); ++x) {
      const engine::Color p = a.GetPixel(x, y);
      const engine::Color q = b.GetPixel(x, y);
      if (std::fabs(p.r - q.r) + std::fabs(p.g - q.g) + std::fabs(p.b - q.b) > 0.15f) ++changed;
    }
  }
  return changed;
}

struct OtherworldRender : ::testing::Test {
  static constexpr int Width = 540;
  static constexpr int Height = 960;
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
    RegisterLarkmoor(*runtime);
    SaveDataManager::Instance();
    runtime->LoadScene(TitleScenePath);
    runtime->StepFrames(2);
    runtime->LoadScene(OtherworldScenePath);
    runtime->StepFrames(10);
  }
  void TearDown() override { runtime.reset(); }

  std::shared_ptr<engine::Texture> Capture(const char* name) {
    if (!engine::Renderer::Current()) engine::Renderer::Attach(*runtime, *window);
    auto path = folder / name;
    EXPECT_TRUE(engine::Renderer::Current()->RenderAndCapture(path.string()));
    if (const char* keep = std::getenv("LARKMOOR_SHOTS")) {
      std::filesystem::copy_file(path, std::filesystem::path(keep) / name,
                                 std::filesystem::copy_options::overwrite_existing);
    }
    return engine::Texture::LoadPng(path.string());
  }
  engine::GameObject& Find(const char* path) {
    engine::GameObject* object = runtime->ActiveScene().Find(path);
    if (!object) throw std::runtime_error(std::string("no ") + path);
    return *object;
  }
  /// A pixel by screen point (from the bottom-left, as the interface places things).
  engine::Color At(const engine::Texture& picture, engine::Vector2 point) {
    return picture.GetPixel(static_cast<int>(point.x), Height - 1 - static_cast<int>(point.y));
  }
  CharacterDamageSystem& Player() { return *Find("Player").GetComponent<CharacterDamageSystem>(); }

  /// Up to the dragon, then standing still in front of it until hp is down to `hp`.
  void BittenDownTo(int hp) {
    engine::Input::SimulateKeyDown(engine::Key::W);
    runtime->StepSeconds(2.2);
    engine::Input::SimulateKeyUp(engine::Key::W);
    for (int i = 0; i < 60 * 30 && Player().GetHp() > hp; ++i) runtime->Step();
    ASSERT_EQ(Player().GetHp(), hp);
  }
};

TEST_F(OtherworldRender, ABiteFlashesTheScreenOverTheDragon) {
  BittenDownTo(5);
  auto hit = Capture("otherworld-hit.png");
  ASSERT_TRUE(hit);
  runtime->StepSeconds(1.0);
  auto calm = Capture("otherworld-arena.png");
  const engine::Color tinted = MeanColour(*hit, 0, Height);
  const engine::Color after = MeanColour(*calm, 0, Height);
  EXPECT_GT(tinted.r - tinted.b, after.r - after.b + 0.08f) << "the frame of the bite flashes towards coral";

  // The dragon fills a good part of the upper middle.
  Find("Dragon/DragonModel").SetActive(false);
  auto empty = Capture("otherworld-empty.png");
  EXPECT_GT(PixelsThatDiffer(*calm, *empty, Height / 8, Height / 2), Width * Height / 30);
}

TEST_F(OtherworldRender, GameOverIsACreamCardWithTheCoralTitleButton) {
  BittenDownTo(0);
  runtime->StepSeconds(0.5);  // the card has popped in
  auto over = Capture("otherworld-gameover.png");
  ASSERT_TRUE(over);
  const engine::ScreenRect card = Find("Canvas/GameOver/Card").GetComponent<engine::RectTransform>()->GetScreenRect();
  const engine::Color cream = At(*over, {card.Center().x, card.y + card.height * 0.55f});
  EXPECT_GT(cream.r, 0.9f);
  EXPECT_GT(cream.g, 0.85f);
  const engine::ScreenRect button =
      Find("Canvas/GameOver/Card/TitleButton").GetComponent<engine::RectTransform>()->GetScreenRect();
  const engine::Color coral = At(*over, {button.Center().x, button.y + button.height * 0.2f});
  EXPECT_GT(coral.r, 0.8f);
  EXPECT_LT(coral.b, 0.55f);
}

}  // namespace
}  // namespace larkmoor
