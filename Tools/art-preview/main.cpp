// Renders the students, their clothes, the weapon and the town offscreen into PNG sheets, so the
// art can be looked at without running the game:
//   SDL_VIDEODRIVER=offscreen art-preview <output folder> [part of a sheet name]
// and writes the game's icon in the desktop's sizes (the build does this):
//   SDL_VIDEODRIVER=offscreen art-preview --icons <hicolor folder> <icon name> <size>...
#include <cmath>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "Engine/Animation/SimpleAnimation.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Light.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Model.h"
#include "Engine/Render/MeshFilter.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/PrimitiveMesh.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/Window.h"
#include "Engine/Resources/Resources.h"
#include "Larkmoor/Art/ArtRegistry.h"
#include "Larkmoor/Art/CharacterAnimationTemplate.h"
#include "Larkmoor/Art/Town.h"
#include "Tools/art-preview/Icon.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// One picture: its file name, which is also the text the command line filters on, its size in
// pixels and the function that fills the scene. build runs later, in main's loop, once that
// picture's own runtime exists, so it has to create the camera and light itself.
struct Shot {
  std::string file;
  int width;
  int height;
  std::function<void()> build;
};

GameObject* AddCamera(const Vector3& at, const Vector3& lookAt, float fov) {
  auto* object = GameObject::Create("Camera");
  auto* camera = object->AddComponent<engine::Camera>();
  camera->SetFieldOfView(fov);
  camera->SetClipPlanes(0.1f, 300.0f);
  camera->SetBackgroundColor(engine::Color::Hex(0x8FD3F4));
  object->GetTransform().SetPosition(at);
  object->GetTransform().LookAt(lookAt);
  return object;
}

// The models face +Z, towards the cameras of the sheets: the sun shines from behind the camera.
void AddSun() {
  auto* sun = GameObject::Create("Sun");
  // The scenes' default light, turned as the title turns it towards its camera.
  sun->AddComponent<engine::Light>();
  sun->GetTransform().SetEulerAngles({45, 200, 0});
}

void AddFloor(float size) {
  auto* floor = GameObject::Create("Floor");
  floor->AddComponent<engine::MeshFilter>(engine::PrimitiveMesh::Plane(size, size, engine::Color::Hex(0x9BD67E)));
  floor->AddComponent<engine::MeshRenderer>(engine::Material::Create(engine::Color::White()));
}

// The town scene's own light.
void AddTownSun() {
  auto* sun = GameObject::Create("Directional Light");
  sun->GetTransform().SetRotation(engine::math::Euler(50, 30, 0));
  sun->AddComponent<engine::Light>();
}

// Returns null, after a message, when the prefab is missing. Row drops the result, so a missing
// model leaves a gap in the line and the rest of the sheet is still drawn. A yaw of 0 faces +Z.
GameObject* Model(const std::string& path, const Vector3& at, float yaw) {
  auto prefab = engine::Resources::Load<engine::Prefab>(path);
  if (!prefab) {
    std::cerr << "no prefab " << path << "\n";
    return nullptr;
  }
  auto* model = engine::Instantiate(*prefab);
  // The scenes' bodies cast the shadow; the sheets stand the bare models on the grass.
  model->AddComponent<engine::BlobShadow>(0.32f, 0.3f);
  model->GetTransform().SetPosition(at);
  model->GetTransform().SetEulerAngles({0, yaw, 0});
  return model;
}

/// A baked model (not a prefab) at `at`.
void StaticModel(const std::string& path, const Vector3& at, float scale = 1.0f) {
  // The marker paths are loaded as engine::Model, not as Prefab, hence the separate loader; a
  // missing one is reported and skipped. No blob shadow is added here.
  auto model = engine::Resources::Load<engine::Model>(path);
  if (!model) {
    std::cerr << "no model " << path << "\n";
    return;
  }
  GameObject* copy = model->Instantiate(nullptr, path);
  copy->GetTransform().SetPosition(at);
  copy->GetTransform().SetLocalScale(Vector3(scale));
}

/// The town, looked at from `camera` towards `place`.
void TownPlace(const Vector3& place, const Vector3& camera) {
  // The place comes first in the parameters and the camera second, the reverse of AddCamera, so
  // the two are swapped in the call below. The town is built anew for each picture, since each has
  // its own runtime.
  AddTownSun();
  larkmoor::BuildTown(nullptr);
  AddCamera(camera, place, 50);
}

void Row(const std::vector<std::string>& paths, float spacing, float yaw) {
  // Centres the line on x = 0: four models 0.9 apart give start = -1.35, so they stand at 1.35,
  // 0.45, -0.45 and -1.35. With no paths the unsigned size() - 1 wraps, but the loop never runs
  // and start goes unused.
  const float start = -spacing * static_cast<float>(paths.size() - 1) * 0.5f;
  // Facing the camera, the first model stands on the viewer's left (at +X).
  for (std::size_t i = 0; i < paths.size(); ++i) Model(paths[i], {-start - spacing * static_cast<float>(i), 0, 0}, yaw);
}

}  // namespace

int main(int argc, char** argv) {
  // Five arguments are the least that fit: the program, --icons, the folder, the name and one
  // size. The icon branch returns before any sheet folder is made.
  if (argc > 4 && std::string(argv[1]) == "--icons") {
    std::vector<int> sizes;
    for (int i = 4; i < argc; ++i) sizes.push_back(std::stoi(argv[i]));
    return artpreview::WriteIcons(argv[2], argv[3], sizes);
  }
  const std::filesystem::path out = argc > 1 ? argv[1] : "art-preview";
  std::filesystem::create_directories(out);
  // These strings go into the paths given to Resources::Load as they stand, so the folder stays
  // Honoko although the variable is honoka.
  const std::string aoi = "Aoi/Models Mecanim/", taichi = "Taichi/Models Mecanim/", satomi = "Satomi/Models Mecanim/",
                    honoka = "Honoko/Models Mecanim/";
  // The four characters in the clothes they start in.
  const std::vector<std::string> defaultClothes = {aoi + "f02_blazer_000_h", taichi + "m01_blazer_100_h",
                                                   satomi + "f05_blazer_300_h", honoka + "f01_blazer_200_h"};
  // The lambdas capture by reference, so the path strings and defaultClothes must outlive the loop
  // that calls them; here they live until main returns. The order of entries is the order of
  // drawing.
  std::vector<Shot> shots = {
      {"characters.png", 1280, 720,
       [&] {
         AddSun();
         AddFloor(40);
         Row(defaultClothes, 0.9f, 0);
         AddCamera({0, 1.0f, 3.6f}, {0, 0.78f, 0}, 40);
       }},
      {"characters_back.png", 1280, 720,
       [&] {
         AddSun();
         AddFloor(40);
         Row(defaultClothes, 0.9f, 150);
         AddCamera({0, 1.1f, 3.6f}, {0, 0.78f, 0}, 40);
       }},
      {"faces.png", 1280, 720,
       [&] {
         AddSun();
         AddFloor(40);
         Row(defaultClothes, 0.7f, 0);
         AddCamera({0, 1.3f, 2.0f}, {0, 1.2f, 0}, 40);
       }},
      {"clothes_aoi.png", 1600, 600,
       [&] {
         AddSun();
         AddFloor(40);
         // Seven outfits 0.75 apart fill 4.5 units, from x = 2.25 to -2.25, which is why the
         // camera stands further back than for the four characters.
         Row({aoi + "f02_blazer_000_h", aoi + "f02_schoolwear_000_h", aoi + "f02_sailor_000_h",
              aoi + "f02_tracksuit_000_h", aoi + "f02_casual_000_h", aoi + "f02_yukata_000_h",
              aoi + "f02_swimwear_000_h"},
             0.75f, 0);
         AddCamera({0, 0.95f, 4.6f}, {0, 0.75f, 0}, 36);
       }},
      {"clothes_others.png", 1600, 900,
       [&] {
         AddSun();
         AddFloor(60);
         const std::vector<std::string> rows[3] = {
             {taichi + "m01_blazer_100_h", taichi + "m01_gakuran_100_h", taichi + "m01_tracksuit_100_h",
              taichi + "m01_casual_100_h", taichi + "m01_jinbei_100_h"},
             {satomi + "f05_blazer_300_h", satomi + "f05_sailor_300_h", satomi + "f05_tracksuit_300_h",
              satomi + "f05_casual_300_h", satomi + "f05_yukata_300_h"},
             {honoka + "f01_blazer_200_h", honoka + "f01_sailor_200_h", honoka + "f01_tracksuit_200_h",
              honoka + "f01_casual_200_h", honoka + "f01_yukata_200_h"}};
         for (int r = 0; r < 3; ++r) {
           for (std::size_t i = 0; i < rows[r].size(); ++i) {
             // Unlike in Row, x grows with i, so the first outfit stands on the viewer's right.
             // Later rows go 1.8 further back and 0.25 aside: the last runs from x = -2.7 to 3.7
             // at z = -3.6.
             Model(rows[r][i],
                   {-3.2f + 1.6f * static_cast<float>(i) + static_cast<float>(r) * 0.25f, 0,
                    -1.8f * static_cast<float>(r)},
                   0);
           }
         }
         AddCamera({0.2f, 3.0f, 5.5f}, {0.2f, 0.5f, -1.8f}, 45);
       }},
      {"detail_levels.png", 1280, 720,
       [&] {
         AddSun();
         AddFloor(40);
         Row({honoka + "f01_casual_200_h", honoka + "f01_casual_200_m", honoka + "f01_casual_200_l"}, 0.9f, 20);
         AddCamera({0, 1.0f, 3.0f}, {0, 0.78f, 0}, 40);
       }},
      {"poses.png", 1600, 600,
       [&] {
         AddSun();
         AddFloor(40);
         using T = larkmoor::CharacterAnimationTemplate;
         // Idle, the two walk extremes, a run stride, then the punch winding up, striking and
         // recovering.
         const std::vector<std::pair<const char*, float>> poses = {
             {T::Idle, 0.5f},   {T::Walk, 0.225f}, {T::Walk, 0.675f}, {T::Run, 0.14f},
             {T::Punch, 0.19f}, {T::Punch, 0.34f}, {T::Punch, 0.6f}};
         for (std::size_t i = 0; i < poses.size(); ++i) {
           // Seven poses run from x = 2.7 to -2.7; the yaw of 60 turns the body mostly side on, so
           // the strides and the reach of the punch can be seen.
           auto* model = Model(aoi + "f02_blazer_000_h", {2.7f - 0.9f * static_cast<float>(i), 0, 0}, 60);
           auto* animation = model->AddComponent<engine::SimpleAnimation>();
           for (const auto& clip : T::Clips()) animation->AddClip(clip, clip->Name());
           animation->Play(poses[i].first);
           // Sample puts the body at a fixed moment of the clip chosen by Play, so Play must come
           // first. Disabling the component afterwards keeps the runtime's two steps from moving
           // the pose on.
           animation->Sample(poses[i].second);
           animation->SetEnabled(false);
           if (auto prefab = engine::Resources::Load<engine::Prefab>("Equipment/Weapon/WeaponKnuckle")) {
             auto* weapon = engine::Instantiate(*prefab);
             // Parented to the hand node, the weapon follows the sampled pose. The scale is set
             // after that, relative to the hand; the weapon's own sheet shows it without this
             // scaling.
             weapon->GetTransform().SetParent(model->GetTransform().FindDeep("LeftHanditem_Null"), false);
             weapon->GetTransform().SetLocalScale(Vector3{0.3f});
           }
         }
         AddCamera({0, 1.1f, 5.4f}, {0, 0.75f, 0}, 36);
       }},
      {"weapon.png", 800, 800,
       [&] {
         AddSun();
         AddFloor(40);
         auto prefab = engine::Resources::Load<engine::Prefab>("Equipment/Weapon/WeaponKnuckle");
         auto* weapon = engine::Instantiate(*prefab);
         weapon->GetTransform().SetPosition({0, 0.5f, 0});
         weapon->GetTransform().SetEulerAngles({0, 20, 0});
         AddCamera({0, 0.6f, 0.9f}, {0, 0.5f, 0}, 40);
       }},
      {"town_start.png", 1080, 1920,
       [&] {
         AddTownSun();
         auto* town = larkmoor::BuildTown(nullptr);
         // The player's place and heading are read from the built town, so this picture follows
         // the start if it is moved.
         auto* start = town->GetTransform().FindDeep("PlayerStart");
         const Vector3 p = start->Position();
         const Vector3 forward = start->Forward();
         Model(aoi + "f02_blazer_000_h", p, start->EulerAngles().y);
         // The town's orbit camera: 5.5 units from a point 1.1 above the player, 62 degrees
         // from straight up, behind the player.
         const Vector3 target = p + Vector3{0, 1.1f, 0};
         // That is 5.5 * sin 62 = 4.86 units back and 5.5 * cos 62 = 2.58 up from the target,
         // which puts the camera about 3.68 above the player's position.
         const float polar = 62.0f * 3.14159265f / 180.0f;
         AddCamera(target - forward * 5.5f * std::sin(polar) + Vector3{0, 5.5f * std::cos(polar), 0}, target, 55);
       }},
      {"town_start_wide.png", 1920, 1080,
       [&] {
         AddTownSun();
         auto* town = larkmoor::BuildTown(nullptr);
         auto* start = town->GetTransform().FindDeep("PlayerStart");
         const Vector3 p = start->Position();
         const Vector3 forward = start->Forward();
         Model(aoi + "f02_blazer_000_h", p, start->EulerAngles().y);
         // A quarter turn of forward about the vertical: (0, 0, 1) gives (1, 0, 0). With the
         // player at the origin facing +Z, the camera stands at (5, 5, -9) and looks at (0, 2, 6).
         const Vector3 side = Vector3{forward.z, 0, -forward.x};
         AddCamera(p - forward * 9.0f + side * 5.0f + Vector3{0, 5.0f, 0}, p + forward * 6.0f + Vector3{0, 2.0f, 0},
                   50);
       }},
      // The places past the school, one picture each, seen from the street.
      {"place_library.png", 1280, 720, [&] { TownPlace({-41.5f, 3, 22}, {-28, 6, 13}); }},
      {"place_station.png", 1280, 720, [&] { TownPlace({-4, 2.0f, -42}, {3, 4.5f, -31}); }},
      {"place_shrine.png", 1280, 720, [&] { TownPlace({-41, 2, 36}, {-30, 5, 27}); }},
      {"place_lighthouse.png", 1280, 720, [&] { TownPlace({43.5f, 6, -27}, {28, 8, -19}); }},
      {"place_harbour.png", 1280, 720, [&] { TownPlace({42, 0.5f, -41}, {31, 9, -29}); }},
      {"markers.png", 1280, 720,
       [&] {
         AddSun();
         AddFloor(30);
         const char* markers[] = {"Models/Town/Markers/QuestRing", "Models/Town/Markers/QuestFlag",
                                  "Models/Town/Markers/WarpRing"};
         // Quest ring, flag and warp ring land at x = 3, 0 and -3. The sign and the heart below
         // reuse 3 and -3 to float over the two rings, so a change of spacing has to be made in
         // both places.
         for (int i = 0; i < 3; ++i) StaticModel(markers[i], {3.0f - 3.0f * static_cast<float>(i), 0, 0});
         StaticModel("Models/Town/Markers/QuestSign", {3, 2.2f, 0}, 1.5f);
         StaticModel("Models/Town/Markers/Heart", {-3, 1.6f, 0}, 1.6f);
         AddCamera({0, 4, 8}, {0, 1, 0}, 45);
       }},
      {"town_overview.png", 1920, 1080,
       [&] {
         AddTownSun();
         larkmoor::BuildTown(nullptr);
         AddCamera({0, 70, -75}, {0, 0, 0}, 50);
       }},
  };

  for (const Shot& shot : shots) {
    // A plain, case-sensitive substring: "clothes" draws two sheets, "place_" five. With no match
    // nothing is drawn and the program still returns 0.
    if (argc > 2 && shot.file.find(argv[2]) == std::string::npos) continue;
    // One runtime per picture: a runtime draws into one window for its whole life.
    auto window = engine::Window::Open({.title = "art-preview",
                                        .width = shot.width,
                                        .height = shot.height,
                                        .resizable = false,
                                        .offscreen = true,
                                        .vsync = false});
    // Declared after the window, so it is destroyed first at the end of the pass, while the window
    // its renderer was attached to still exists.
    engine::Runtime runtime;
    larkmoor::RegisterArt(runtime);
    auto& renderer = engine::Renderer::Attach(runtime, *window);
    renderer.SetPresentEnabled(false);
    shot.build();
    runtime.Step();
    const std::string file = (out / shot.file).string();
    // The capture is asked for after one step and taken by the next, so the second Step must
    // follow the request and come before the runtime goes away.
    renderer.RequestCapture(file);
    runtime.Step();
    std::cout << file << "\n";
  }
  return 0;
}
