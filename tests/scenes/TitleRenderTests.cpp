// The title drawn offscreen: the dressed character really puts pixels on the screen, the start
// button is the coral main action, the shop's entries get their pictures, a screenshot share
// writes the picture, and the graphics quality changes how the 3D view is drawn.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

#include "Engine/Automation/SceneDriver.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Platform/PlatformSettings.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/Texture.h"
#include "Engine/Render/Window.h"
#include "Engine/UI/RectTransform.h"
#include "Larkmoor/Scenes/LarkmoorScenes.h"
#include "Larkmoor/Title/ProductPortraits.h"
#include "Larkmoor/Title/ShopPresenter.h"
#include "Larkmoor/Title/ShopProductContentPresenter.h"
#include "Larkmoor/Title/ShopProductContentView.h"
#include "Packages/Share/NativeShare.h"
#include "tests/Support/TempFolder.h"

namespace larkmoor {
namespace {

// Boots the title scene into an offscreen window and judges it by its pixels, its shared files and
// the renderer's report of the last frame. SetUp prepares the runtime in a fixed order: data
// folder, renderer, scene registration, scene load, ten settling frames, and the driver last. The
// tests then press buttons through the driver, step frames so the effect is drawn, and look at the
// result. Capture goes by way of a PNG on disk, so what is compared is what was really written.
// TearDown drops the driver before the runtime it refers to, and the window outlives both.
struct TitleRender : ::testing::Test {
  static constexpr int Width = 270;
  static constexpr int Height = 480;
  testsupport::TempFolder folder;
  std::unique_ptr<engine::Window> window =
      engine::Window::Open({.title = "test", .width = Width, .height = Height, .offscreen = true, .vsync = false});
  std::unique_ptr<engine::Runtime> runtime;
  std::unique_ptr<engine::SceneDriver> driver;

  void SetUp() override {
    engine::RuntimeOptions options;
    options.screenWidth = Width;
    options.screenHeight = Height;
    runtime = std::make_unique<engine::Runtime>(options);
    // Set before anything is registered or loaded, so the files the game saves land in this test's
    // own temporary folder.
    runtime->GetService<engine::PlatformSettings>().dataFolder = folder.Path();
    engine::Renderer::Attach(*runtime, *window);
    RegisterLarkmoor(*runtime);
    runtime->LoadScene(TitleScenePath);
    runtime->StepFrames(10);
    driver = std::make_unique<engine::SceneDriver>(*runtime);
  }
  void TearDown() override {
    driver.reset();
    runtime.reset();
  }

  // A failed render is only an EXPECT, so loading is still tried. Callers must check the returned
  // pointer before reading pixels from it.
  std::shared_ptr<engine::Texture> Capture(const char* name) {
    auto path = folder / name;
    EXPECT_TRUE(engine::Renderer::Current()->RenderAndCapture(path.string()));
    return engine::Texture::LoadPng(path.string());
  }
};

// Pixels of a band across the middle of the screen that changed between two pictures.
int ChangedPixels(const engine::Texture& a, const engine::Texture& b, int y0, int y1) {
  int changed = 0;
  // Rows run from y0 up to but not including y1. Both pictures are read at the same coordinates,
  // so b must be at least as large as a.
  for (int y = y0; y < y1; ++y) {
    for (int x = 0; x < a.Width(); ++x) {
      engine::Color p = a.GetPixel(x, y);
      engine::Color q = b.GetPixel(x, y);
      // The three channel differences are added up, which lets small shading noise pass. A shift
      // of 0.04 in each channel makes 0.12 and is ignored, while 0.1 in red and 0.1 in green make
      // 0.2 and count.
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
  // Hiding only the character and drawing again leaves the same background in both pictures, so
  // the pixels that differ are the ones the model covered.
  root->SetActive(false);
  runtime->Step();
  auto without = Capture("without.png");
  ASSERT_TRUE(without);
  // The character stands in the middle third of the screen (rows counted from the top).
  int changed = ChangedPixels(*withCharacter, *without, Height / 3, Height * 4 / 5);
  // The band is rows 160 to 383, 224 rows of 270 pixels or 60480 in all. At least 3241 of them
  // must change, a little over a twentieth.
  EXPECT_GT(changed, Width * Height / 40) << "the model covers a good part of the middle";

  auto* start = runtime->ActiveScene().Find("Canvas/StartButton");
  ASSERT_NE(start, nullptr);
  engine::ScreenRect rect = start->GetComponent<engine::RectTransform>()->GetScreenRect();
  int x = static_cast<int>(rect.Center().x);
  // Screen rectangles count y upwards but picture rows count from the top, hence the flip. With a
  // centre at y 100 and a height of 40 the point is 100 - 12 = 88, which is row 479 - 88 = 391.
  int y = Height - 1 - static_cast<int>(rect.Center().y - rect.height * 0.3f);  // below the caption
  engine::Color button = withCharacter->GetPixel(x, y);
  // Red has to be high while green and blue stay clearly lower, so a white or grey button fails as
  // surely as a blue one.
  EXPECT_GT(button.r, 0.8f);
  EXPECT_LT(button.g, 0.65f);
  EXPECT_LT(button.b, 0.55f);
}

TEST_F(TitleRender, EveryShopEntryGetsItsPictureOneDrawnPerFrame) {
  auto& portraits = ProductPortraits::Current();
  // The counter keeps running, so the test works with differences from this value and not with
  // totals.
  const int before = portraits.DrawnCount();
  driver->Click("CharacterButton");
  auto* shop = runtime->FindObjectOfType<ShopPresenter>();
  ASSERT_NE(shop, nullptr);
  int lastCount = portraits.DrawnCount();
  // Six frames at one picture each leave room for the four that are expected, with two to spare.
  for (int frame = 0; frame < 6; ++frame) {
    driver->StepFrames(1);
    EXPECT_LE(portraits.DrawnCount() - lastCount, 1) << "no frame draws two";
    lastCount = portraits.DrawnCount();
  }
  for (const auto& entry : shop->Entries()) EXPECT_TRUE(entry->View()->ShowsPicture()) << entry->ProductId();
  // Exactly four, so a picture drawn twice would fail here even though it kept to one per frame.
  EXPECT_EQ(portraits.DrawnCount() - before, 4);
  // A category shown again draws nothing new; hair shows its swatches at once.
  driver->Click("BackButton");
  driver->Click("CharacterButton");
  EXPECT_EQ(portraits.DrawnCount() - before, 4);
  driver->Click("BackButton");
  driver->Click("HairButton");
  for (const auto& entry : shop->Entries()) EXPECT_TRUE(entry->View()->ShowsPicture()) << entry->ProductId();
}

TEST_F(TitleRender, AScreenshotShareWritesThePictureAndItsCaption) {
  // Must come before the click, so the share writes below the temporary folder, where the test
  // looks for it.
  share::ShareSettings::Current().picturesFolder = folder / "Pictures";
  driver->Click("ScreenshotButton");
  driver->StepSeconds(1.5);
  ASSERT_TRUE(driver->Exists("ShareSheet"));
  std::vector<std::filesystem::path> pictures, captions;
  // Anything that is not a .png is counted as a caption. One of each therefore also means the
  // folder holds nothing else.
  for (const auto& entry : std::filesystem::directory_iterator(folder / "Pictures" / "Larkmoor")) {
    (entry.path().extension() == ".png" ? pictures : captions).push_back(entry.path());
  }
  ASSERT_EQ(pictures.size(), 1u);
  ASSERT_EQ(captions.size(), 1u);
  auto picture = engine::Texture::LoadPng(pictures[0].string());
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->Width(), Width);
  EXPECT_EQ(picture->Height(), Height);
  std::ifstream in(captions[0]);
  std::stringstream caption;
  caption << in.rdbuf();
  EXPECT_EQ(caption.str(), "Taken with Larkmoor Games\nhttps://fennick.example/larkmoor\n");
  // The capture itself is also left directly in the data folder, apart from the copy in the
  // pictures folder.
  EXPECT_TRUE(std::filesystem::exists(folder / "screenshot2.png"));
  driver->Click("ShareCloseButton");
  driver->StepFrames(1);
  EXPECT_FALSE(driver->Exists("ShareSheet"));
}

TEST_F(TitleRender, TheGraphicsQualityChangesHowTheThreeDViewIsDrawn) {
  driver->Click("SettingButton");
  driver->StepFrames(8);
  driver->Click("LeftButton");  // Middle
  // LastFrame tells of a frame already drawn, so one has to pass after each click before the new
  // quality can be read.
  driver->StepFrames(1);
  EXPECT_EQ(engine::Renderer::Current()->LastFrame().sceneWidth, Width);
  EXPECT_EQ(engine::Renderer::Current()->LastFrame().sceneSamples, 1);
  driver->Click("LeftButton");  // Low
  driver->StepFrames(1);
  // Low halves both sides of the 3D view, here to 135 by 240. Middle kept the full width and gave
  // up only the extra samples.
  EXPECT_EQ(engine::Renderer::Current()->LastFrame().sceneWidth, Width / 2);
  EXPECT_EQ(engine::Renderer::Current()->LastFrame().sceneHeight, Height / 2);
  // Going left from the lowest step wraps round to the highest, where the view has its full width
  // and more than one sample again.
  driver->Click("LeftButton");  // High again
  driver->StepFrames(1);
  EXPECT_EQ(engine::Renderer::Current()->LastFrame().sceneWidth, Width);
  EXPECT_GT(engine::Renderer::Current()->LastFrame().sceneSamples, 1);
}

}  // namespace
}  // namespace larkmoor
