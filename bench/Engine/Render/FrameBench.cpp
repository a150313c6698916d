// Frame time of whole offscreen frames (game step, 3D pass, interface, GPU finished) on the
// software GL ES of the build machines: the gallery, and a crowded scene of 500 meshes and
// 200 interface elements. "Time" is the wall time of a frame, "CPU" the main thread's share (the
// rasteriser's own threads do the rest).
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <string>

#include "Engine/Core/Runtime.h"
#include "Engine/Gallery/GalleryScene.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Light.h"
#include "Engine/Render/MeshFilter.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/PrimitiveMesh.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/Window.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UiBuilder.h"

namespace engine {
namespace {

void BuildCrowd(Scene&) {
  GameObject* eye = GameObject::Create("Main Camera");
  eye->AddComponent<Camera>();
  eye->GetTransform().SetPosition({0, 18, -30});
  eye->GetTransform().LookAt(Vector3{0, 0, 10});
  GameObject::Create("Sun")->AddComponent<Light>()->GetTransform().SetRotation(math::Euler(50, -30, 0));
  const MeshPtr shapes[] = {PrimitiveMesh::Box(), PrimitiveMesh::Sphere(), PrimitiveMesh::Cylinder(0.5f, 1),
                            PrimitiveMesh::Cone(), PrimitiveMesh::Capsule(0.4f, 1.6f)};
  for (int i = 0; i < 500; ++i) {
    GameObject* object = GameObject::Create("Mesh" + std::to_string(i));
    const int column = i % 25, row = i / 25;  // a 25 x 20 grid
    object->GetTransform().SetPosition({static_cast<float>(column - 12) * 1.6f, 0.5f, static_cast<float>(row) * 1.6f});
    object->AddComponent<MeshFilter>(shapes[i % 5]);
    object->AddComponent<MeshRenderer>(
        Material::Create(Color::Hex(0x5CC3A0 + static_cast<unsigned>(i % 7) * 0x101010)));
  }
  Canvas* canvas = UiBuilder::CreateCanvas("Canvas");
  // 200 elements: 50 rows of a panel, a label, a button and its caption.
  for (int i = 0; i < 50; ++i) {
    const int column = i % 5, row = i / 5;  // a 5 x 10 grid
    const float x = static_cast<float>(column) * 210 - 420, y = static_cast<float>(row) * 180 - 810;
    Image* panel =
        UiBuilder::CreatePanel(canvas->GetTransform(), "Panel" + std::to_string(i), {0.5f, 0.5f}, {x, y}, {200, 170});
    UiBuilder::CreateText(panel->GetTransform(), "Label", "No. " + std::to_string(i), 30, {0.5f, 1}, {0, -30},
                          {180, 50});
    UiBuilder::CreateButton(panel->GetTransform(), "Go", "Go", {0.5f, 0}, {0, 50}, {150, 70});
  }
}

// The argument is the number of samples per pixel (1: no multisampling; the game asks for 4).
void RunFrames(benchmark::State& state, const std::string& scene) {
  auto window = Window::Open(
      {.width = 540, .height = 960, .offscreen = true, .vsync = false, .samples = static_cast<int>(state.range(0))});
  {
    Runtime runtime;
    Renderer& renderer = Renderer::Attach(runtime, *window);
    GalleryScene::Register(runtime.Scenes());
    runtime.Scenes().Register("Bench/Crowd", BuildCrowd);
    runtime.LoadScene(scene);
    runtime.StepFrames(3);
    glFinish();
    for (auto _ : state) {
      runtime.Step();
      glFinish();
    }
    state.counters["meshes"] = renderer.LastFrame().meshes;
    state.counters["drawCalls"] = renderer.LastFrame().drawCalls;
    state.counters["uiQuads"] = renderer.LastFrame().uiQuads;
    state.counters["culled"] = renderer.LastFrame().culled;
    runtime.BeginQuit();
  }
}

void BM_GalleryFrame(benchmark::State& state) {
  RunFrames(state, std::string(GalleryScene::Path));
}
BENCHMARK(BM_GalleryFrame)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

void BM_CrowdFrame500Meshes200Elements(benchmark::State& state) {
  RunFrames(state, "Bench/Crowd");
}
BENCHMARK(BM_CrowdFrame500Meshes200Elements)
    ->Arg(1)
    ->Arg(4)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0)
    ->UseRealTime();

}  // namespace
}  // namespace engine
