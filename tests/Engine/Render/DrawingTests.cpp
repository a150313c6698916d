/*
 * Draws with the mesh pass, the interface painter and the text rasterizer directly, without a
 * scene, and checks the pixels read back. The mesh pass comes first because it clears the frame;
 * the painter then draws on top, and Read fetches the result. Coordinates start at the bottom-left
 * corner.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "Engine/Render/PrimitiveMesh.h"
#include "tests/Engine/Render/OffscreenFixture.h"

namespace engine::testing {
namespace {

using DrawingTest = OffscreenTest;

TEST_F(DrawingTest, OffscreenDriverGivesGlEs3Context) {
  EXPECT_EQ(window->DriverName(), "offscreen");
  EXPECT_NE(window->GlVersion().find("OpenGL ES 3"), std::string::npos) << window->GlVersion();
  EXPECT_EQ(window->Width(), Width);
  EXPECT_EQ(window->Height(), Height);
}

TEST_F(DrawingTest, EveryBuiltInShaderCompiles) {
  EXPECT_NO_THROW(shaders->CompileAll());
}

TEST_F(DrawingTest, BrokenShaderReportsItsNameAndLog) {
  // Caught by hand, not with a throw check, because the message itself has to name the shader. The
  // fragment source uses an undeclared name, so it cannot compile.
  try {
    ShaderProgram broken("Broken", "#version 300 es\nvoid main() { gl_Position = vec4(1); }\n",
                         "#version 300 es\nvoid main() { nope; }\n");
    FAIL() << "compiled";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("Broken"), std::string::npos);
  }
}

TEST_F(DrawingTest, PanelCoversItsRectangleWithRoundedCorners) {
  const Color sky = Color::Hex(0x8FD3F4), cream = Color::Hex(0xFFF4E0);
  // A pass without any draws is used only to fill the frame with the clear colour.
  meshes->Begin({.width = Width, .height = Height, .clearColor = sky}, {});
  meshes->End();
  painter->Begin(Width, Height);
  // Covers x 50 to 200 and y 100 to 220. The corner circle of radius 30 is centred at (80, 130),
  // about 41 pixels from (51, 101), so that pixel stays sky.
  painter->Fill({50, 100, 150, 120}, cream, 30);
  painter->End();
  const Frame frame = Read();
  EXPECT_TRUE(Near(frame.At(125, 160), cream));
  EXPECT_TRUE(Near(frame.At(52, 160), cream));  // left edge, middle height
  EXPECT_TRUE(Near(frame.At(51, 101), sky));    // the rounded corner leaves the sky
  EXPECT_TRUE(Near(frame.At(40, 160), sky));    // outside
  EXPECT_TRUE(Near(frame.At(125, 225), sky));
}

TEST_F(DrawingTest, TextPutsInkInsideItsRectangleOnly) {
  const Color white = Color::White();
  meshes->Begin({.width = Width, .height = Height, .clearColor = white}, {});
  meshes->End();
  painter->Begin(Width, Height);
  const ScreenRect box{20, 300, 230, 100};
  const ScreenRect ink =
      painter->Text(box, "Larkmoor 町へようこそ",
                    {.pixelSize = 28, .wrapWidth = -1, .alignment = TextAnchor::MiddleCenter}, Color::Hex(0x1F2A44));
  painter->End();
  const Frame frame = Read();
  const int inside = frame.CountDiffering(20, 300, 250, 400, white);
  const int total = frame.CountDiffering(0, 0, Width, Height, white);
  EXPECT_GT(inside, 200);
  // Equal counts mean that no ink landed outside the box, which spans x 20 to 250 and y 300 to
  // 400.
  EXPECT_EQ(total, inside);
  EXPECT_GT(ink.width, 100);
  EXPECT_LE(ink.width, box.width);
}

TEST_F(DrawingTest, TheLastLineOfTextKeepsItsDescenders) {
  // The font's pictures reach below its stated height; the last line must not lose that part.
  auto ink = [](const TextImage& image) {
    int count = 0;
    // Starts at byte 3 and goes in steps of 4, so it looks only at each pixel's alpha.
    for (std::size_t i = 3; i < image.rgba.size(); i += 4) count += image.rgba[i] > 0 ? 1 : 0;
    return count;
  };
  const TextStyle style{.pixelSize = 39, .lineSpacing = 2};
  const int one = ink(text->Render("gjpqy", style));
  EXPECT_GT(one, 100);
  // Two equal lines hold exactly twice the ink only if the last keeps its lower parts and the
  // lines do not overlap; the wide line spacing keeps them apart.
  EXPECT_EQ(ink(text->Render("gjpqy\ngjpqy", style)), 2 * one);
}

TEST_F(DrawingTest, BoxAppearsWhereTheProjectionPutsIt) {
  const Color sky = Color::Hex(0x8FD3F4);
  const Vector3 eye{0, 2, -6};
  const Matrix4x4 view = glm::lookAtLH(eye, Vector3{0, 0, 0}, Vector3{0, 1, 0});
  const Matrix4x4 projection = glm::perspectiveLH_NO(glm::radians(60.0f), float(Width) / Height, 0.1f, 100.0f);
  meshes->Begin({.view = view,
                 .projection = projection,
                 .cameraPosition = eye,
                 .width = Width,
                 .height = Height,
                 .clearColor = sky},
                {});
  const Vector3 center{1.5f, 0, 0};
  auto material = Material::Create(Color::Hex(0xFF6F61));
  std::vector<MaterialPtr> materials{material};
  meshes->Draw(PrimitiveMesh::Box(), glm::translate(Matrix4x4(1), center), materials);
  meshes->End();
  const Frame frame = Read();
  // Dividing by w gives -1 to 1, which is then mapped to pixels. The centre at x = 1.5 comes to
  // about 0.73, so sx is (0.73 * 0.5 + 0.5) * 270, about 233, and sy is about the middle, 240.
  Vector4 clip = projection * view * Vector4(center, 1);
  const int sx = static_cast<int>((clip.x / clip.w * 0.5f + 0.5f) * Width);
  const int sy = static_cast<int>((clip.y / clip.w * 0.5f + 0.5f) * Height);
  const Color c = frame.At(sx, sy);
  EXPECT_GT(c.r, 0.5f);
  EXPECT_LT(c.b, 0.6f);
  EXPECT_GT(sx, Width / 2);  // +X is to the right in a left-handed view
  EXPECT_TRUE(Near(frame.At(Width / 2 - 60, sy), sky));
}

}  // namespace
}  // namespace engine::testing
