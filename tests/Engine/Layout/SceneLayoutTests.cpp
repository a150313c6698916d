/*
 * Writes layout files and .glb models into a temporary folder, loads them and checks the objects,
 * solids and spots that come out. The fixture creates a fresh Runtime, registers the folder as an
 * asset source and collects error lines from the log, which Logged() searches. One test loads a
 * sound layout; the others feed in broken ones and expect an error naming the file and the fault,
 * while the remaining entries still load. After a model file is replaced, Restart() must come
 * before the next load, or the cached model would be used.
 */
#include <gtest/gtest.h>
#include <tiny_gltf.h>

#include <cstring>
#include <fstream>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Engine/Core/Debug.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Layout/SceneLayout.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Render/MeshFilter.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/PrimitiveMesh.h"
#include "Engine/Resources/Resources.h"
#include "Tools/art-bake/Bake/GlbWriter.h"
#include "Tools/art-bake/Bake/Recipe.h"
#include "tests/Support/TempFolder.h"

namespace engine {
namespace {

// Makes a 2 by 2 by 2 box as .glb bytes. With withNaN set, a single coordinate becomes NaN while
// the file's structure stays intact, so only a check of the values themselves can reject it.
std::vector<std::uint8_t> BoxModel(bool withNaN = false) {
  auto mesh = PrimitiveMesh::Box({2, 2, 2});
  if (withNaN) {
    auto vertices = mesh->Vertices();
    vertices[5].position.y = std::numeric_limits<float>::quiet_NaN();
    mesh->SetData(vertices, mesh->Indices());
  }
  return artbake::WriteGlb(*artbake::StaticModel("Box", mesh));
}

/// A model whose positions are bytes, not floats: a file of the wrong types.
std::vector<std::uint8_t> BytePositionsModel() {
  tinygltf::Model gltf;
  gltf.buffers.emplace_back();
  // Three tightly packed positions, (0, 0, 0), (1, 0, 0) and (0, 1, 0), take nine bytes; the other
  // three are filler. The triangle would be fine if its components were floats.
  gltf.buffers[0].data = {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0};
  tinygltf::BufferView view;
  view.buffer = 0;
  view.byteLength = 12;
  gltf.bufferViews.push_back(view);
  tinygltf::Accessor positions;
  positions.bufferView = 0;
  positions.componentType = TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE;
  positions.type = TINYGLTF_TYPE_VEC3;
  positions.count = 3;
  gltf.accessors.push_back(positions);
  tinygltf::Primitive primitive;
  // The value is an index into the accessors, here the one just added.
  primitive.attributes["POSITION"] = 0;
  gltf.meshes.emplace_back();
  gltf.meshes[0].primitives.push_back(primitive);
  tinygltf::Node node;
  node.mesh = 0;
  gltf.nodes.push_back(node);
  gltf.scenes.emplace_back();
  // Puts the node into the scene, so that the mesh can be reached from it.
  gltf.scenes[0].nodes = {0};
  std::ostringstream stream;
  // The last argument selects the binary .glb form, the one before it pretty printing.
  tinygltf::TinyGLTF().WriteGltfSceneToStream(&gltf, stream, false, true);
  const std::string bytes = stream.str();
  return {bytes.begin(), bytes.end()};
}

class SceneLayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Restart();
    Write("Models/Box.glb", BoxModel());
    // Only errors are kept, so warnings and plain messages can't fail a test that expects `errors`
    // to be empty. The callback captures the fixture and therefore has to be removed in TearDown.
    _listener = Debug::AddListener([this](LogLevel level, std::string_view text) {
      if (level == LogLevel::Error) errors.emplace_back(text);
    });
  }
  void TearDown() override {
    // Goes before the runtime, so that lines logged during its teardown are no longer collected.
    Debug::RemoveListener(_listener);
    runtime.reset();
  }
  /// A new runtime reading the test's folder first (models are cached per runtime).
  void Restart() {
    // The old runtime has to go first: make_unique builds the new one before the assignment would
    // destroy the old, and two would be alive at once.
    runtime.reset();
    runtime = std::make_unique<Runtime>();
    Resources::Registry().AddAssetFolder(folder.Path(), true);
  }

  void Write(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::filesystem::create_directories((folder / path).parent_path());
    // Binary mode keeps the bytes as they are; text mode would alter newline bytes in a model on
    // Windows.
    std::ofstream out(folder / path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  void WriteText(const std::string& path, const std::string& text) { Write(path, {text.begin(), text.end()}); }

  /// The first error line holding every one of `parts`.
  bool Logged(const std::vector<std::string>& parts) const {
    for (const std::string& line : errors) {
      bool all = true;
      // The parts may come in any order, but they must share one line: two errors that hold half
      // of them each don't count.
      for (const std::string& part : parts) all = all && line.find(part) != std::string::npos;
      if (all) return true;
    }
    return false;
  }

  static bool DrawsPlaceholder(const GameObject& object) {
    for (auto* renderer : object.GetComponentsInChildren<MeshRenderer>()) {
      if (renderer->GetMaterial() && renderer->GetMaterial()->Name() == "Placeholder") return true;
    }
    return false;
  }

  testsupport::TempFolder folder;
  std::unique_ptr<Runtime> runtime;
  std::vector<std::string> errors;

 private:
  int _listener = 0;
};

TEST_F(SceneLayoutTest, PlacesModelsWithTheirSolidsAndNamesItsSpots) {
  WriteText("Scenes/Yard.json", R"({
    "objects": [
      {"name": "Crate", "model": "Models/Box", "position": [4, 0, 2]},
      {"name": "BigCrate", "model": "Models/Box", "position": [-6, 0, 0], "rotation": [0, 90, 0], "scale": 2,
       "solids": [{"name": "CrateBox", "center": [1, 1, 0], "size": [2, 2, 2]}]}
    ],
    "solids": [{"name": "Floor", "center": [0, -0.5, 0], "size": [40, 1, 40]},
               {"name": "Fence", "center": [0, 1, 19], "size": [40, 2, 0.5], "navigation": false}],
    "spots": [{"name": "Start", "kind": "spawn", "position": [0, 0, -5], "rotation": [0, 180, 0]},
              {"name": "Corner", "position": [9, 0, 9]}]
  })");
  // The path is given without ".json", and the second argument becomes the name of the root
  // object.
  GameObject* yard = LoadSceneLayout("Scenes/Yard", "Yard");
  // errors.front() is evaluated only when the check fails, which is when the list isn't empty.
  EXPECT_TRUE(errors.empty()) << errors.front();
  Transform& root = yard->GetTransform();

  Transform* crate = root.FindDeep("Crate");
  Transform* big = root.FindDeep("BigCrate");
  ASSERT_NE(crate, nullptr);
  ASSERT_NE(big, nullptr);
  EXPECT_EQ(crate->Position(), (Vector3{4, 0, 2}));
  // One model read once: both copies draw the very same mesh.
  auto* a = crate->GetGameObject().GetComponentInChildren<MeshFilter>();
  auto* b = big->GetGameObject().GetComponentInChildren<MeshFilter>();
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(a->GetMesh().get(), b->GetMesh().get());
  // Asking for the model by name also returns one shared object, so the cache works outside
  // layouts as well.
  EXPECT_EQ(Resources::Load<Model>("Models/Box").get(), Resources::Load<Model>("Models/Box").get());

  // The solid moves, turns and scales with its object: local (1, 1, 0) of an object at (-6, 0, 0)
  // turned 90 degrees and doubled is world (-6, 2, -2).
  Transform* solid = root.FindDeep("CrateBox");
  ASSERT_NE(solid, nullptr);
  EXPECT_TRUE(solid->IsChildOf(*big));
  // Step by step: doubling (1, 1, 0) gives (2, 2, 0), the quarter turn about Y sends +X to -Z and
  // gives (0, 2, -2), and adding the object's position gives (-6, 2, -2).
  const Vector3 centre = solid->Position();
  EXPECT_NEAR(centre.x, -6, 1e-4);
  EXPECT_NEAR(centre.y, 2, 1e-4);
  EXPECT_NEAR(centre.z, -2, 1e-4);
  auto* box = solid->GetGameObject().GetComponent<BoxCollider>();
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->NavigationStatic());
  runtime->Step();
  RaycastHit hit;
  // The ray runs along +Z at the height of the box's centre. The box is 4 deep after doubling and
  // centred at z = -2, so its near face lies at -4, six units from the start.
  ASSERT_TRUE(Physics::Raycast({-6, 2, -10}, {0, 0, 1}, hit, 20));
  EXPECT_EQ(hit.collider->GetGameObject().Name(), "CrateBox");
  EXPECT_NEAR(hit.point.z, -4, 1e-3) << "a box 2 wide, doubled";
  EXPECT_TRUE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, hit, 20));
  EXPECT_EQ(hit.collider->GetGameObject().Name(), "Floor");
  // A solid that only the player should meet stays out of the navigation mesh.
  EXPECT_FALSE(root.FindDeep("Fence")->GetGameObject().GetComponent<BoxCollider>()->NavigationStatic());

  Transform* start = root.FindDeep("Start");
  ASSERT_NE(start, nullptr);
  EXPECT_EQ(start->Position(), (Vector3{0, 0, -5}));
  // Half a turn about Y makes +Z, the forward axis, point along -Z.
  EXPECT_NEAR(start->Forward().z, -1, 1e-5);
  EXPECT_EQ(start->GetGameObject().GetComponent<SceneSpot>()->Kind(), "spawn");
  // Corner names no kind in the file, so it gets the default, "spot".
  EXPECT_EQ(root.FindDeep("Corner")->GetGameObject().GetComponent<SceneSpot>()->Kind(), "spot");
}

// Each kind of broken file: an error naming the file and the entry, a placeholder where the model
// would stand, the other entries loaded, and frames that go on.
TEST_F(SceneLayoutTest, BrokenFilesAreNamedAndStoodInForByAPlaceholder) {
  struct Case {
    const char* what;
    std::string layout;  // empty: no layout file at all
    std::vector<std::pair<std::string, std::vector<std::uint8_t>>> files;
    // Parts that must all appear in one error line.
    std::vector<std::string> logged;
    const char* placeholderIn;  // the object holding the placeholder, or the root for the whole file
    // Where the holder is expected to stand. It is the entry's own position if that could be read,
    // and the origin otherwise.
    Vector3 placeholderAt;
  };
  // Puts the given entry in front of a sound one, which is why the expected errors speak of
  // objects[0] and why "Good" can be looked up afterwards.
  auto layout = [](const std::string& shed) {
    return R"({"objects": [)" + shed + R"(, {"name": "Good", "model": "Models/Box", "position": [9, 0, 9]}]})";
  };
  std::vector<std::uint8_t> truncated = BoxModel();
  // Half a file still starts with a valid header, but the length stated there is now larger than
  // what follows.
  truncated.resize(truncated.size() / 2);
  // A broken model leaves the layout entry readable, so its placeholder stands at (3, 0, 4). A
  // broken value in the entry sends it to the origin: [1e999, 0, 4] is valid JSON, but its first
  // number is too large for a double, and the usable 4 isn't kept either. If the file as a whole
  // can't be read, the root holds the placeholder.
  const std::vector<Case> cases = {
      {"no layout file", "", {}, {"Scenes/Broken.json", "no such layout file"}, "Broken", {0, 0, 0}},
      {"a layout that is not JSON",
       R"({"objects": [{"name": "Shed",)",
       {},
       {"Broken.json", "not a layout file"},
       "Broken",
       {0, 0, 0}},
      {"an unknown model name",
       layout(R"({"name": "Shed", "model": "Models/Nope", "position": [3, 0, 4]})"),
       {},
       {"Broken.json", "objects[0] \"Shed\"", "Models/Nope"},
       "Shed",
       {3, 0, 4}},
      {"a model file that is broken",
       layout(R"({"name": "Shed", "model": "Models/Bad", "position": [3, 0, 4]})"),
       {{"Models/Bad.glb", truncated}},
       {"Broken.json", "objects[0] \"Shed\"", "Models/Bad"},
       "Shed",
       {3, 0, 4}},
      {"a model with a number that is not finite",
       layout(R"({"name": "Shed", "model": "Models/Bad", "position": [3, 0, 4]})"),
       {{"Models/Bad.glb", BoxModel(true)}},
       {"Bad.glb", "not finite"},
       "Shed",
       {3, 0, 4}},
      {"a model of the wrong types",
       layout(R"({"name": "Shed", "model": "Models/Bad", "position": [3, 0, 4]})"),
       {{"Models/Bad.glb", BytePositionsModel()}},
       {"Bad.glb", "POSITION", "floats expected"},
       "Shed",
       {3, 0, 4}},
      {"a layout number that is not finite",
       layout(R"({"name": "Shed", "model": "Models/Box", "position": [1e999, 0, 4]})"),
       {},
       {"Broken.json", "objects[0] \"Shed\"", "position", "finite"},
       "Shed",
       {0, 0, 0}},
      {"a layout value of the wrong type",
       layout(R"({"name": "Shed", "model": "Models/Box", "scale": "big"})"),
       {},
       {"Broken.json", "objects[0] \"Shed\"", "scale"},
       "Shed",
       {0, 0, 0}},
      {"a model name that is not a text",
       layout(R"({"name": "Shed", "model": 42, "position": [3, 0, 4]})"),
       {},
       {"Broken.json", "objects[0] \"Shed\"", "model must be a text"},
       "Shed",
       {3, 0, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Logged() searches all lines collected so far, so those of the previous case must go.
    errors.clear();
    // Clears what the previous case wrote, so that the case without a layout file really has none.
    // Both removals accept a path that doesn't exist. Box.glb stays, since "Good" needs it.
    std::filesystem::remove_all(folder / "Scenes");
    std::filesystem::remove(folder / "Models/Bad.glb");
    for (const auto& [path, bytes] : c.files) Write(path, bytes);
    if (!c.layout.empty()) WriteText("Scenes/Broken.json", c.layout);
    // Several cases put different bytes under the same name, Models/Bad; without a new runtime, a
    // model cached by an earlier case could be served again.
    Restart();
    GameObject* root = LoadSceneLayout("Scenes/Broken", "Broken");
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(Logged(c.logged)) << (errors.empty() ? "nothing logged" : errors.front());
    // Comparing with a std::string compares the text; two plain char pointers would be compared by
    // address.
    Transform* holder = c.placeholderIn == std::string("Broken") ? &root->GetTransform()
                                                                 : root->GetTransform().FindDeep(c.placeholderIn);
    ASSERT_NE(holder, nullptr);
    EXPECT_TRUE(DrawsPlaceholder(holder->GetGameObject()));
    EXPECT_EQ(holder->Position(), c.placeholderAt);
    // The JSON that breaks off has no "Good" entry, and neither has the case without a file, so
    // there is nothing else to find in those two.
    if (!c.layout.empty() && c.layout.find("Good") != std::string::npos) {
      Transform* good = root->GetTransform().FindDeep("Good");
      ASSERT_NE(good, nullptr) << "the rest of the file loads";
      EXPECT_FALSE(DrawsPlaceholder(good->GetGameObject()));
    }
    runtime->StepFrames(3);
  }
}

TEST_F(SceneLayoutTest, ABadSolidIsLeftOutAndItsObjectStillStands) {
  // Parses text directly, without placing any objects. The second argument is only the name that
  // the errors carry; this test writes no such file.
  const auto layout = ParseSceneLayout(
      R"({"objects": [{"name": "Shed", "model": "Models/Box",
                       "solids": [{"center": [0, 1, 0], "size": [-2, 2, 2]}, {"size": [1, 1, 1]}],
                       "colour": "red"}],
          "spots": [{"position": [1, 2, 3]}, {"name": "Door", "position": [1, "up", 3]}]})",
      "Scenes/Shed.json");
  EXPECT_TRUE(Logged({"Scenes/Shed.json", "objects[0] \"Shed\" solids[0]", "size must be positive"}));
  EXPECT_TRUE(Logged({"Scenes/Shed.json", "spots[0]", "name"}));
  EXPECT_TRUE(Logged({"Scenes/Shed.json", "spots[1] \"Door\"", "position"}));
  ASSERT_EQ(layout.objects.size(), 1u);
  // Neither the dropped solid nor the unknown key "colour" marks the object itself as faulty.
  EXPECT_FALSE(layout.objects[0].faulty);
  // The solid with a size of -2 is dropped. The other one stays although it gives no centre, so a
  // centre is optional.
  EXPECT_EQ(layout.objects[0].solids.size(), 1u);
  // Both spots are left out: the first has no name, the second has a text among its coordinates.
  EXPECT_TRUE(layout.spots.empty());
}

}  // namespace
}  // namespace engine
