/*
 * Draws whole scenes through a Runtime with a Renderer attached to a small offscreen window, and
 * checks the pixels read back. Draw steps the runtime once and returns that frame. Where to look
 * is mostly worked out from the camera or from an interface element's screen rectangle, so the
 * tests compare the picture with the engine's own conversions. The renderer's figures for the last
 * frame add what pixels cannot show, such as how many meshes were skipped.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "Engine/Automation/SceneDriver.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Gallery/GalleryScene.h"
#include "Engine/Gallery/GalleryStudent.h"
#include "Engine/Platform/PlatformSettings.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Light.h"
#include "Engine/Render/MeshFilter.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/PrimitiveMesh.h"
#include "Engine/Render/RenderSettings.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/ScreenCapture.h"
#include "Engine/Render/SkinnedMeshRenderer.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UiBuilder.h"
#include "Engine/UI/UiTheme.h"
#include "tests/Engine/Render/OffscreenFixture.h"

namespace engine::testing {
namespace {

const Color Sky = Color::Hex(0x8FD3F4);

// A runtime drawing into a small offscreen window, with a camera at (0, 2, -6) looking at the origin.
class SceneRenderingTest : public ::testing::Test {
 protected:
  static constexpr int Width = 270;
  static constexpr int Height = 480;
  // The order of these members matters: the renderer is attached to a runtime and a window that
  // must exist already, and on destruction the runtime goes before the window.
  std::unique_ptr<Window> window = Window::Open({.width = Width, .height = Height, .offscreen = true, .vsync = false});
  Runtime runtime;
  Renderer& renderer = Renderer::Attach(runtime, *window);
  Camera* camera = nullptr;

  void SetUp() override {
    // The pixels are read back, so there is no need to present the frame.
    renderer.SetPresentEnabled(false);
    GameObject* eye = GameObject::Create("Main Camera");
    camera = eye->AddComponent<Camera>();
    camera->SetBackgroundColor(Sky);
    eye->GetTransform().SetPosition({0, 2, -6});
    eye->GetTransform().LookAt(Vector3{0, 0, 0});
  }
  // Runs while the window and the scene still exist; the members are destroyed only afterwards.
  void TearDown() override { runtime.BeginQuit(); }

  GameObject* Box(Vector3 position, Color color, Vector3 size = {1, 1, 1}) {
    GameObject* box = GameObject::Create("Box");
    box->GetTransform().SetPosition(position);
    box->AddComponent<MeshFilter>(PrimitiveMesh::Box(size));
    // Unlit, so the colour reaches the screen unchanged and can be compared directly, without a
    // light in the scene.
    box->AddComponent<MeshRenderer>(std::make_shared<Material>("Unlit", color));
    return box;
  }
  // The step also advances the scene, so two calls give two successive frames, not the same one
  // twice.
  Frame Draw() {
    runtime.Step();
    return {Width, Height, renderer.ReadPixels()};
  }
};

TEST_F(SceneRenderingTest, BoxIsDrawnWhereTheCameraProjectsIt) {
  const Color red = Color::Hex(0xE03030);
  const Vector3 center{1.5f, 0, 0};
  Box(center, red);
  const Frame frame = Draw();
  const Vector3 screen = camera->WorldToScreenPoint(center);
  // The screen point's z is the depth along the viewing direction, not the distance. The centre is
  // 6.5 away from the eye, and the projection onto the direction (0, -2, 6) leaves about 6.32.
  EXPECT_NEAR(screen.z,
              glm::length(Vector3{1.5f, -2, 6}) *
                  glm::dot(glm::normalize(Vector3{0, -2, 6}), glm::normalize(Vector3{1.5f, -2, 6})),
              1e-3);
  EXPECT_GT(screen.x, Width / 2);  // +X is on the right
  EXPECT_TRUE(Near(frame.At(static_cast<int>(screen.x), static_cast<int>(screen.y)), red));
  // The mirrored point has to be empty, which would expose a picture flipped left to right.
  const Vector3 opposite = camera->WorldToScreenPoint({-1.5f, 0, 0});
  EXPECT_TRUE(Near(frame.At(static_cast<int>(opposite.x), static_cast<int>(opposite.y)), Sky));
  // The ray back through that pixel passes through the box's centre.
  const Ray ray = camera->ScreenPointToRay(Vector2{screen.x, screen.y});
  const Vector3 toCenter = center - ray.origin;
  // Dividing by the length leaves the sine of the angle between ray and centre, so the limit does
  // not depend on the distance.
  EXPECT_NEAR(glm::length(glm::cross(ray.direction, toCenter)) / glm::length(toCenter), 0, 1e-3);
}

TEST_F(SceneRenderingTest, SkinnedMeshIsDrawnWhereItsBoneHasMovedIt) {
  const Color red = Color::Hex(0xE03030);
  GameObject* body = GameObject::Create("Body");
  GameObject* bone = GameObject::Create("Bone", &body->GetTransform());
  auto mesh = std::make_shared<Mesh>();
  PrimitiveMesh::AddBox(*mesh, {0, 0, 0}, {1, 1, 1}, Color::White());
  // Ties every vertex to bone 0, so the whole box follows that single bone.
  mesh->SetBoneIndices(std::vector<std::uint8_t>(mesh->Vertices().size(), 0));
  auto* skin = body->AddComponent<SkinnedMeshRenderer>(mesh, std::vector<MaterialPtr>{Material::Create(red, "Unlit")});
  skin->SetBones({&bone->GetTransform()});
  bone->GetTransform().SetLocalPosition({-1.5f, 0, 0});
  const Frame frame = Draw();
  const Vector3 moved = camera->WorldToScreenPoint({-1.5f, 0, 0});
  const Vector3 bind = camera->WorldToScreenPoint({0, 0, 0});
  EXPECT_TRUE(Near(frame.At(static_cast<int>(moved.x), static_cast<int>(moved.y)), red));
  // A box left at its bind position would reach about 33 pixels to either side of this point, so
  // sky at 30 pixels proves that it really moved.
  EXPECT_TRUE(Near(frame.At(static_cast<int>(bind.x) + 30, static_cast<int>(bind.y)), Sky));
  EXPECT_EQ(renderer.LastFrame().meshes, 1);
}

TEST_F(SceneRenderingTest, MeshesNoCameraCanSeeAreSkipped) {
  Box({0, 0, 0}, Color::White());
  Box({0, 0, -20}, Color::White());                   // behind the camera
  Box({200, 0, 10}, Color::White());                  // far to the side
  GameObject* big = Box({0, 0, -9}, Color::White());  // its centre is behind, its bulk reaches into view
  // Scaled to 8 units, the box reaches from z = -13 to z = -5, past the camera at z = -6. A test
  // of its centre alone, or one that ignored the scale, would drop it.
  big->GetTransform().SetLocalScale({8, 8, 8});
  Draw();
  // Drawn are the box at the origin and the big one; skipped are those behind and far to the side.
  EXPECT_EQ(renderer.LastFrame().meshes, 2);
  EXPECT_EQ(renderer.LastFrame().culled, 2);
}

TEST_F(SceneRenderingTest, LitFacesFacingTheLightAreBrighterThanTheOthers) {
  GameObject* sun = GameObject::Create("Sun");
  sun->AddComponent<Light>();
  sun->GetTransform().SetRotation(math::Euler(90, 0, 0));  // straight down
  GameObject* box = Box({0, 0, 0}, Color::White(), {2, 2, 2});
  // Replaces the helper's unlit material, which would show the same white on every side.
  box->GetComponent<MeshRenderer>()->SetMaterial(Material::Create(Color::White()));
  const Frame frame = Draw();
  // The box is 2 units wide, so its top lies at y = 1 and its front at z = -1. The camera at y = 2
  // sees both.
  const Vector3 top = camera->WorldToScreenPoint({0, 1, 0.2f});
  const Vector3 front = camera->WorldToScreenPoint({0, 0, -1});
  const Color topColor = frame.At(static_cast<int>(top.x), static_cast<int>(top.y));
  const Color frontColor = frame.At(static_cast<int>(front.x), static_cast<int>(front.y));
  EXPECT_GT(topColor.r, frontColor.r + 0.1f);
  EXPECT_GT(frontColor.r, 0.2f);  // the side away from the light still gets ambient light
}

TEST_F(SceneRenderingTest, InterfacePanelIsDrawnOverTheThreeDimensionalView) {
  const Color red = Color::Hex(0xE03030);
  Box({0, 0, 0}, red, {3, 3, 3});
  Canvas* canvas = UiBuilder::CreateCanvas("Canvas");
  Image* panel = UiBuilder::CreatePanel(canvas->GetTransform(), "Panel", {0.5f, 0.5f}, {0, 0}, {300, 300});
  const Frame frame = Draw();
  // The panel's size is given in canvas units; the screen rectangle gives the pixels it really
  // covers.
  const ScreenRect rect = panel->GetComponent<RectTransform>()->GetScreenRect();
  const Vector2 c = rect.Center();
  EXPECT_TRUE(Near(frame.At(static_cast<int>(c.x), static_cast<int>(c.y)), UiTheme::Cream));
  // Around the panel the box still shows.
  EXPECT_TRUE(Near(frame.At(static_cast<int>(rect.x + rect.width + 12), static_cast<int>(c.y)), red, 0.15f));
}

TEST_F(SceneRenderingTest, TextElementPutsInkInsideItsRectangleOnly) {
  camera->GetGameObject().SetActive(false);  // a plain background: the renderer clears to the sky
  Canvas* canvas = UiBuilder::CreateCanvas("Canvas");
  Text* text = UiBuilder::CreateText(canvas->GetTransform(), "Caption", "ゲームスタート Start", 60, {0.5f, 0.5f},
                                     {0, 200}, {800, 200});
  const Frame frame = Draw();
  const ScreenRect r = text->GetComponent<RectTransform>()->GetScreenRect();
  const int inside = frame.CountDiffering(static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.x + r.width),
                                          static_cast<int>(r.y + r.height), Sky);
  EXPECT_GT(inside, 150);
  // The same count over the whole frame as inside the rectangle means that no ink fell outside.
  EXPECT_EQ(frame.CountDiffering(0, 0, Width, Height, Sky), inside);
}

TEST_F(SceneRenderingTest, ScreenCaptureWritesTheFinishedFrameIntoTheDataFolder) {
  Box({0, 0, 0}, Color::Hex(0x30A030), {3, 3, 3});
  // The capture is given a bare file name, which is resolved against this folder.
  runtime.GetService<PlatformSettings>().dataFolder = std::filesystem::temp_directory_path();
  const std::filesystem::path path = std::filesystem::temp_directory_path() / "larkmoor-capture-test.png";
  // A file left by an earlier run would spoil the check that nothing has been written yet.
  std::filesystem::remove(path);
  ScreenCapture::CaptureScreenshot("larkmoor-capture-test.png");
  EXPECT_FALSE(std::filesystem::exists(path));  // written once the frame is finished
  // The call above only places a request; the step made here finishes a frame and writes the file.
  const Frame frame = Draw();
  std::string error;
  auto png = Texture::LoadPng(path.string(), &error);
  ASSERT_TRUE(png) << error;
  // With equal sizes the rows can be matched: row 10 of the PNG is y = 480 - 11 = 469 in the
  // frame.
  EXPECT_EQ(png->Width(), Width);
  EXPECT_EQ(png->Height(), Height);
  // PNG rows start at the top; the frame is addressed from the bottom.
  EXPECT_TRUE(Near(png->GetPixel(Width / 2, 10), frame.At(Width / 2, Height - 11), 0.02f));
  EXPECT_TRUE(Near(png->GetPixel(Width / 2, Height / 2), Color::Hex(0x30A030), 0.1f));
  std::filesystem::remove(path);
}

TEST_F(SceneRenderingTest, GalleryDrawsItsControlsAndWorld) {
  camera->GetGameObject().SetActive(false);
  GalleryScene::Register(runtime.Scenes());
  runtime.LoadScene(std::string(GalleryScene::Path));
  // This step comes before the one that Draw reads back, which gives the loaded scene a frame to
  // set itself up.
  runtime.Step();
  const Frame frame = Draw();
  GameObject* start = runtime.ActiveScene().Find("Canvas/WelcomePanel/StartButton");
  ASSERT_NE(start, nullptr);
  const Vector2 c = start->GetComponent<RectTransform>()->GetScreenRect().Center();
  // y grows upwards, so this looks 12 pixels below the button's centre.
  const Color pressHere = frame.At(static_cast<int>(c.x), static_cast<int>(c.y) - 12);
  EXPECT_GT(pressHere.r, 0.8f);  // coral
  EXPECT_LT(pressHere.b, 0.55f);
  EXPECT_GT(renderer.LastFrame().meshes, 10);
  EXPECT_GT(renderer.LastFrame().uiQuads, 30);

  // Trying it out: the stick walks the student, the start button opens the dialog, OK closes it.
  SceneDriver driver(runtime);
  auto* student = runtime.FindObjectOfType<GalleryStudent>();
  ASSERT_NE(student, nullptr);
  const Vector3 before = student->GetTransform().Position();
  driver.Stick(1, 0, 0.5);
  // Half a second with the stick held to the right must carry the student more than one unit along
  // x.
  EXPECT_GT(student->GetTransform().Position().x, before.x + 1);
  driver.Click("StartButton");
  driver.StepSeconds(0.5);
  EXPECT_TRUE(driver.Exists("Canvas/Dialog"));
  // Saves a picture only when the environment variable names a file; otherwise the test goes on
  // without one.
  if (const char* shot = std::getenv("LARKMOOR_GALLERY_SCREENSHOT")) driver.Screenshot(shot);
  driver.Click("OkButton");
  EXPECT_FALSE(driver.Exists("Canvas/Dialog"));
}

// Pixels on the box's outline that are neither the box's colour nor the sky: smoothed edges.
int BlendedEdgePixels(const Frame& frame, const Color& box) {
  int blended = 0;
  for (int y = 0; y < frame.height; ++y) {
    for (int x = 0; x < frame.width; ++x) {
      const Color c = frame.At(x, y);
      // Uses a tighter tolerance than Near's default, so that faint blends count too. Anything
      // else that is neither box nor sky is counted as well, so only the difference between two
      // counts of the same scene says something about edges.
      if (!Near(c, box, 0.05f) && !Near(c, Sky, 0.05f)) ++blended;
    }
  }
  return blended;
}

TEST_F(SceneRenderingTest, TheThreeDViewFollowsTheRenderSettingsAndTheInterfaceStaysSharp) {
  const Color red = Color::Hex(0xE03030);
  // The tilt of 17 degrees makes the edges cut across pixels; upright edges would leave
  // multisampling little to smooth.
  Box({0.3f, 0, 0}, red, {2.0f, 1.2f, 1.0f})->GetTransform().SetRotation(math::Euler({0, 0, 17}));
  auto* canvas = UiBuilder::CreateCanvas("Canvas");
  auto* panel = UiBuilder::CreateElement(canvas->GetTransform(), "Panel", {0, 0}, {0, 0}, {540, 300});
  panel->GetGameObject().AddComponent<Image>(Color::Hex(0x1F2A44));
  auto& settings = runtime.GetService<RenderSettings>();

  const Frame full = Draw();
  EXPECT_EQ(renderer.LastFrame().sceneWidth, Width);
  EXPECT_EQ(renderer.LastFrame().sceneSamples, 1);
  // The dark panel is part of this number and of the next one, so it cancels out in the
  // comparison.
  const int jaggedEdges = BlendedEdgePixels(full, red);

  settings.SetSceneSamples(4);
  const Frame smooth = Draw();
  EXPECT_EQ(renderer.LastFrame().sceneWidth, Width);
  EXPECT_EQ(renderer.LastFrame().sceneSamples, 4);
  EXPECT_GT(BlendedEdgePixels(smooth, red), jaggedEdges + 40) << "multisampling smooths the slanted edges";

  // Back to one sample, so that the next frame shows the effect of the scale alone.
  settings.SetSceneSamples(1);
  settings.SetSceneScale(0.5f);
  const Frame half = Draw();
  // Half of 270 x 480, so the view is drawn at 135 x 240.
  EXPECT_EQ(renderer.LastFrame().sceneWidth, Width / 2);
  EXPECT_EQ(renderer.LastFrame().sceneHeight, Height / 2);
  // The box is where it was, stretched back over the screen; the panel keeps its sharp edge.
  const Vector3 center = camera->WorldToScreenPoint({0.3f, 0, 0});
  EXPECT_TRUE(Near(half.At(static_cast<int>(center.x), static_cast<int>(center.y)), red));
  // The pixels two rows below and above the panel's top edge must be almost pure. Drawn at half
  // size and stretched with the scene, the edge would be blurred there.
  const int panelTop = static_cast<int>(panel->GetScreenRect().y + panel->GetScreenRect().height);
  EXPECT_TRUE(Near(half.At(40, panelTop - 2), Color::Hex(0x1F2A44), 0.02f));
  EXPECT_TRUE(Near(half.At(40, panelTop + 2), Sky, 0.02f));
}

TEST_F(SceneRenderingTest, APictureOfOneObjectShowsItAloneOnATransparentBackground) {
  const Color red = Color::Hex(0xE03030);
  GameObject* holder = GameObject::Create("Studio");
  holder->SetActive(false);  // never part of a frame
  GameObject* subject = Box({0, 0, 0}, red);
  // The holder stays at the origin, so the new parent does not move the subject, but its inactive
  // state keeps the subject out of normal frames.
  subject->GetTransform().SetParent(&holder->GetTransform());
  Box({0, 0, 3}, Color::Hex(0x30E030), {8, 8, 0.5f});  // behind it, in the scene

  // The picture has a camera position of its own and draws the subject although its holder is
  // inactive.
  TexturePtr picture = renderer.DrawObjectPicture(*holder, {.position = {0, 0, -4}, .lookAt = {0, 0, 0}}, 64, 80);
  ASSERT_TRUE(picture);
  ASSERT_EQ(picture->Width(), 64);
  ASSERT_EQ(picture->Height(), 80);
  // The green wall is 8 units wide and would fill this corner if the scene were drawn too.
  EXPECT_EQ(picture->GetPixel(2, 2).a, 0) << "the scene behind is not in the picture";
  const Color middle = picture->GetPixel(32, 40);
  EXPECT_FLOAT_EQ(middle.a, 1);
  EXPECT_TRUE(Near(middle, red, 0.2f));
  // Along the box's side the edge is partly covered, not cut.
  int soft = 0;
  for (int y = 0; y < 80; ++y) {
    for (int x = 0; x < 64; ++x) {
      const float a = picture->GetPixel(x, y).a;
      // Counts partly transparent pixels only, leaving out the clear background and the solid
      // inside.
      if (a > 0.05f && a < 0.95f) ++soft;
    }
  }
  EXPECT_GT(soft, 20);
  // The frame itself is unchanged by it.
  const Frame frame = Draw();
  // The red subject would hide the middle of the wall here, so green shows that it did not slip
  // into the normal frame.
  EXPECT_TRUE(Near(frame.At(Width / 2, Height / 2), Color::Hex(0x30E030)));
}

}  // namespace
}  // namespace engine::testing
