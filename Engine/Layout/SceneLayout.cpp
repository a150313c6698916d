/*
 * Reads a JSON scene description and builds a tree of game objects from it. ReadSceneLayout finds
 * the file and hands its text to ParseSceneLayout, which uses a LayoutReader to fill a SceneLayout
 * with objects, solids and spots; BuildSceneLayout then creates the game objects, and
 * LoadSceneLayout does both. Problems inside single entries are logged and do not stop the load:
 * an object with a bad field is kept and shown as a placeholder, while a faulty solid or spot is
 * left out. Positions and rotations are local to the root or to the object that holds them.
 */
#include "Engine/Layout/SceneLayout.h"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <unordered_map>

#include "Engine/Core/Debug.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Render/GltfModel.h"
#include "Engine/Render/MeshFilter.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Resources/Resources.h"

namespace engine {
namespace {

using Json = nlohmann::json;

/// Reads one file's entries, logging each problem with the file and the entry it is in.
class LayoutReader {
 public:
  explicit LayoutReader(const std::string& file) : _file(file) {}

  void Problem(const std::string& entry, const std::string& message) const {
    Debug::LogError(_file + ": " + entry + ": " + message);
  }

  /// Three finite numbers at `key` (absent: `out` keeps its default). False, logged, when the
  /// value is there but is not that.
  bool Vector(const Json& entry, const char* key, const std::string& where, Vector3& out) const {
    auto it = entry.find(key);
    if (it == entry.end()) return true;
    Vector3 value;
    // Read into a local first, because ToVector may fill part of its output before it fails; out
    // then still holds its default.
    if (!ToVector(*it, value)) {
      Problem(where, std::string(key) + " must be three finite numbers, not " + Describe(*it));
      return false;
    }
    out = value;
    return true;
  }

  /// A scale: one positive number or three.
  bool Scale(const Json& entry, const std::string& where, Vector3& out) const {
    auto it = entry.find("scale");
    if (it == entry.end()) return true;
    Vector3 value;
    if (it->is_number() && std::isfinite(it->get<double>())) {
      // One number scales all axes alike: 2 becomes {2, 2, 2}.
      value = Vector3{it->get<float>()};
    } else if (!ToVector(*it, value)) {
      Problem(where, "scale must be a positive number or three, not " + Describe(*it));
      return false;
    }
    if (value.x <= 0 || value.y <= 0 || value.z <= 0) {
      Problem(where, "scale must be positive");
      return false;
    }
    out = value;
    return true;
  }

  /// A string at `key`; false, logged, when it is there but is something else.
  bool Text(const Json& entry, const char* key, const std::string& where, std::string& out) const {
    auto it = entry.find(key);
    if (it == entry.end()) return true;
    if (!it->is_string()) {
      Problem(where, std::string(key) + " must be a text, not " + Describe(*it));
      return false;
    }
    out = it->get<std::string>();
    return true;
  }

  // Only a warning: a misspelt key does not make the entry faulty, but its value is not used and
  // the default stays.
  void UnknownKeys(const Json& entry, const std::string& where, std::initializer_list<std::string_view> known) const {
    for (auto it = entry.begin(); it != entry.end(); ++it) {
      bool found = false;
      for (std::string_view k : known) found = found || it.key() == k;
      if (!found) Debug::LogWarning(_file + ": " + where + ": unknown key \"" + it.key() + "\" ignored");
    }
  }

  /// The entries of the array at `key` (absent: none).
  const Json* Array(const Json& root, const char* key) const {
    auto it = root.find(key);
    if (it == root.end()) return nullptr;
    if (!it->is_array()) {
      Problem(key, "a list expected, not " + Describe(*it));
      return nullptr;
    }
    return &*it;
  }

  // Returns true only when the whole solid is usable. It goes on after a bad name, navigation,
  // center or rotation so that one load can report several faults. The caller must drop the solid
  // on false, since it may be half filled.
  bool Solid(const Json& entry, const std::string& where, LayoutSolid& out) const {
    if (!entry.is_object()) {
      Problem(where, "an object with center and size expected, not " + Describe(entry));
      return false;
    }
    UnknownKeys(entry, where, {"name", "center", "size", "rotation", "navigation"});
    bool good = Text(entry, "name", where, out.name);
    if (auto navigation = entry.find("navigation"); navigation != entry.end()) {
      if (navigation->is_boolean()) {
        out.navigation = navigation->get<bool>();
      } else {
        Problem(where, "navigation must be true or false, not " + Describe(*navigation));
        good = false;
      }
    }
    // The call stands left of && so that it runs, and logs, even when an earlier field was bad.
    good = Vector(entry, "center", where, out.center) && good;
    good = Vector(entry, "rotation", where, out.rotation) && good;
    // Vector accepts an absent key, so a missing size has to be caught here; a solid must state
    // its size.
    if (!entry.contains("size")) {
      Problem(where, "size is missing");
      return false;
    }
    good = Vector(entry, "size", where, out.size) && good;
    if (good && (out.size.x <= 0 || out.size.y <= 0 || out.size.z <= 0)) {
      Problem(where, "size must be positive");
      good = false;
    }
    return good;
  }

  // Shows the offending value as JSON for a log line. Text over 40 characters is cut to 37 plus
  // three dots, so the result is at most 40.
  static std::string Describe(const Json& value) {
    std::string text = value.dump();
    if (text.size() > 40) text = text.substr(0, 37) + "...";
    return text;
  }

 private:
  // Checks and copies in one pass, so [1, 2, "x"] returns false with the first two numbers already
  // written; callers pass a scratch vector.
  static bool ToVector(const Json& value, Vector3& out) {
    if (!value.is_array() || value.size() != 3) return false;
    for (std::size_t i = 0; i < 3; ++i) {
      if (!value[i].is_number()) return false;
      const double v = value[i].get<double>();
      if (!std::isfinite(v)) return false;
      out[static_cast<int>(i)] = static_cast<float>(v);
    }
    return true;
  }

  std::string _file;
};

std::string EntryName(const char* list, std::size_t index, const std::string& name) {
  std::string where = std::string(list) + "[" + std::to_string(index) + "]";
  if (!name.empty()) where += " \"" + name + "\"";
  return where;
}

// Each solid gets a child object of its own, so its center and rotation are local to the parent
// and follow it when the parent moves.
void AddSolid(const LayoutSolid& solid, Transform& parent) {
  auto* object = GameObject::Create(solid.name, &parent);
  object->GetTransform().SetLocalPosition(solid.center);
  if (solid.rotation != Vector3{0, 0, 0}) object->GetTransform().SetLocalEulerAngles(solid.rotation);
  object->AddComponent<BoxCollider>(solid.size)->SetNavigationStatic(solid.navigation);
}

/// Parses `text`; a number too large for a double (1e999: JSON's only way to write an endless
/// one) is kept as text in its place, so the entry holding it is reported by name and the rest
/// of the file still loads.
bool ParseKeepingHugeNumbers(std::string text, Json& out, const std::string& file) {
  // Each pass turns at most one number into text and parses again from the start, so the cap
  // bounds the work on a bad file; a file without huge numbers is done in the first pass.
  for (int attempt = 0; attempt < 64; ++attempt) {
    try {
      out = Json::parse(text);
      return true;
    } catch (const Json::out_of_range& e) {
      // "number overflow parsing '<token>'"
      const std::string message = e.what();
      const std::size_t open = message.find('\''), close = message.rfind('\'');
      const std::string token =
          open != std::string::npos && close > open ? message.substr(open + 1, close - open - 1) : std::string();
      const std::size_t at = token.empty() ? std::string::npos : text.find(token);
      if (at == std::string::npos) {
        Debug::LogError(file + ": not a layout file: " + message);
        return false;
      }
      text.replace(at, token.size(), "\"" + token + "\"");
    } catch (const Json::exception& e) {
      // out_of_range is also a Json::exception, so this wider handler has to come second. A syntax
      // error cannot be mended by parsing again.
      Debug::LogError(file + ": not a layout file: " + e.what());
      return false;
    }
  }
  Debug::LogError(file + ": not a layout file: too many numbers out of range");
  return false;
}

// True when the placed object alone can draw the model: one node with a valid mesh index, no skin
// and no transform of its own. A node that is moved, turned or scaled must go the other way in
// BuildSceneLayout, or that offset would be lost.
bool OneMeshAtOrigin(const Model& model) {
  if (model.nodes.size() != 1) return false;
  const ModelNode& node = model.nodes.front();
  return node.mesh >= 0 && node.mesh < static_cast<int>(model.meshes.size()) && node.skin < 0 &&
         node.position == Vector3{0, 0, 0} && node.rotation == Quaternion{1, 0, 0, 0} && node.scale == Vector3{1, 1, 1};
}

}  // namespace

// Returns the first match when names repeat, or null. The pointer leads into objects, so it is
// valid only while that list is unchanged.
const LayoutObject* SceneLayout::FindObject(std::string_view objectName) const {
  for (const LayoutObject& object : objects) {
    if (object.name == objectName) return &object;
  }
  return nullptr;
}

// A failure before readable is set returns a layout with only its file name. After that point
// single bad entries are skipped or marked, but the layout stays readable, so an empty object {}
// is a readable layout with nothing in it.
SceneLayout ParseSceneLayout(std::string_view text, const std::string& file) {
  SceneLayout layout;
  layout.file = file;
  const LayoutReader read(file);
  Json root;
  if (!ParseKeepingHugeNumbers(std::string(text), root, file)) return layout;
  if (!root.is_object()) {
    Debug::LogError(file + ": not a layout file: an object with objects, solids and spots expected");
    return layout;
  }
  layout.readable = true;
  read.UnknownKeys(root, "the file", {"objects", "solids", "spots"});

  if (const Json* objects = read.Array(root, "objects")) {
    for (std::size_t i = 0; i < objects->size(); ++i) {
      const Json& entry = (*objects)[i];
      LayoutObject object;
      if (!entry.is_object()) {
        read.Problem(EntryName("objects", i, ""), "an object expected, not " + LayoutReader::Describe(entry));
        continue;
      }
      if (!read.Text(entry, "name", EntryName("objects", i, ""), object.name)) object.faulty = true;
      // i is the place in the file and also counts skipped entries, so an unnamed third entry
      // becomes "Object2".
      if (object.name.empty()) object.name = "Object" + std::to_string(i);
      const std::string where = EntryName("objects", i, object.name);
      read.UnknownKeys(entry, where, {"name", "model", "position", "rotation", "scale", "solids"});
      if (!read.Text(entry, "model", where, object.model)) object.faulty = true;
      if (!read.Vector(entry, "position", where, object.position)) object.faulty = true;
      if (!read.Vector(entry, "rotation", where, object.rotation)) object.faulty = true;
      if (!read.Scale(entry, where, object.scale)) object.faulty = true;
      if (auto solids = entry.find("solids"); solids != entry.end()) {
        if (!solids->is_array()) {
          // This does not mark the object faulty: it keeps its model and just has no solids.
          read.Problem(where, "solids must be a list, not " + LayoutReader::Describe(*solids));
        } else {
          for (std::size_t s = 0; s < solids->size(); ++s) {
            LayoutSolid solid;
            if (read.Solid((*solids)[s], where + " solids[" + std::to_string(s) + "]", solid)) {
              object.solids.push_back(solid);
            }
          }
        }
      }
      layout.objects.push_back(std::move(object));
    }
  }
  if (const Json* solids = read.Array(root, "solids")) {
    for (std::size_t i = 0; i < solids->size(); ++i) {
      LayoutSolid solid;
      if (read.Solid((*solids)[i], EntryName("solids", i, ""), solid)) layout.solids.push_back(solid);
    }
  }
  if (const Json* spots = read.Array(root, "spots")) {
    for (std::size_t i = 0; i < spots->size(); ++i) {
      const Json& entry = (*spots)[i];
      LayoutSpot spot;
      // contains comes before entry["name"], because operator[] on a const Json requires the key
      // to exist.
      if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string()) {
        read.Problem(EntryName("spots", i, ""), "a spot needs a name");
        continue;
      }
      spot.name = entry["name"].get<std::string>();
      const std::string where = EntryName("spots", i, spot.name);
      read.UnknownKeys(entry, where, {"name", "kind", "position", "rotation"});
      bool good = read.Text(entry, "kind", where, spot.kind);
      good = read.Vector(entry, "position", where, spot.position) && good;
      good = read.Vector(entry, "rotation", where, spot.rotation) && good;
      // A spot in the wrong place would send the player somewhere odd: it is left out.
      if (good) layout.spots.push_back(std::move(spot));
    }
  }
  return layout;
}

SceneLayout ReadSceneLayout(const std::string& path) {
  auto file = Resources::Registry().FindFile(path, {".json"});
  if (!file) {
    Debug::LogError(path + ".json: no such layout file in the asset folders");
    SceneLayout missing;
    missing.file = path + ".json";
    return missing;
  }
  std::ifstream in(*file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return ParseSceneLayout(text.str(), file->string());
}

// Builds the tree under parent and returns its root, also for an unreadable layout, so the caller
// gets an object to work with either way.
GameObject* BuildSceneLayout(const SceneLayout& layout, const std::string& rootName, Transform* parent) {
  auto* root = GameObject::Create(rootName, parent);
  Transform& rootTransform = root->GetTransform();
  if (!layout.readable) {
    // Nothing to build: a placeholder says so where the scene's middle would be.
    Model::Placeholder()->Instantiate(&rootTransform);
    return root;
  }
  std::unordered_map<std::string, ModelPtr> models;
  for (std::size_t i = 0; i < layout.objects.size(); ++i) {
    const LayoutObject& entry = layout.objects[i];
    auto* object = GameObject::Create(entry.name, &rootTransform);
    Transform& t = object->GetTransform();
    t.SetLocalPosition(entry.position);
    if (entry.rotation != Vector3{0, 0, 0}) t.SetLocalEulerAngles(entry.rotation);
    if (entry.scale != Vector3{1, 1, 1}) t.SetLocalScale(entry.scale);

    ModelPtr model;
    if (!entry.model.empty()) {
      auto [it, added] = models.try_emplace(entry.model);
      // Objects that name the same model share one load. A failed load is kept as null too, so it
      // is tried once, though the error is logged for each object that names it.
      if (added) it->second = LoadModel(entry.model);
      model = it->second;
      if (!model) {
        Debug::LogError(layout.file + ": " + EntryName("objects", i, entry.name) + ": model " + entry.model +
                        " could not be loaded; a placeholder stands in its place");
      }
    }
    // A faulty entry gets the placeholder even if its model loaded. The first solid, if there is
    // one, gives the placeholder its size and center. An object with no model and no fault stays
    // undrawn and may just carry solids.
    if (entry.faulty || (!model && !entry.model.empty())) {
      const LayoutSolid* first = entry.solids.empty() ? nullptr : &entry.solids.front();
      model = first != nullptr ? Model::Placeholder(first->size, first->center) : Model::Placeholder();
    }
    if (model && OneMeshAtOrigin(*model)) {
      // A plain one-mesh model is drawn by the placed object itself.
      const ModelMesh& mesh = model->meshes[static_cast<std::size_t>(model->nodes.front().mesh)];
      object->AddComponent<MeshFilter>(mesh.mesh);
      object->AddComponent<MeshRenderer>(mesh.materials);
    } else if (model) {
      model->Instantiate(&t);
    }
    // Added under the object's own transform, so they turn and scale with it, unlike the layout's
    // own solids below.
    for (const LayoutSolid& solid : entry.solids) AddSolid(solid, t);
  }
  // Solids and Spots are created even when their lists are empty, so the root has these two
  // holders for every readable layout.
  auto* solids = GameObject::Create("Solids", &rootTransform);
  for (const LayoutSolid& solid : layout.solids) AddSolid(solid, solids->GetTransform());
  auto* spots = GameObject::Create("Spots", &rootTransform);
  for (const LayoutSpot& spot : layout.spots) {
    auto* object = GameObject::Create(spot.name, &spots->GetTransform());
    object->GetTransform().SetLocalPosition(spot.position);
    if (spot.rotation != Vector3{0, 0, 0}) object->GetTransform().SetLocalEulerAngles(spot.rotation);
    object->AddComponent<SceneSpot>(spot.kind);
  }
  return root;
}

GameObject* LoadSceneLayout(const std::string& path, const std::string& rootName, Transform* parent) {
  return BuildSceneLayout(ReadSceneLayout(path), rootName, parent);
}

}  // namespace engine
