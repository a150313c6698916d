#pragma once
/// A scene's layout as a data file: which model stands where and turned how, which solid boxes
/// block the way, and which named spots (spawn points, gates, warps ...) there are. The town is
/// built from "Assets/Scenes/Town.json"; any scene can build its own the same way:
///
///   {"objects": [{"name": "House01", "model": "Models/Town/Houses/House01",
///                 "position": [-41.5, 0, -41], "rotation": [0, 90, 0], "scale": 1,
///                 "solids": [{"name": "House", "center": [0, 2.1, 0], "size": [7, 4.2, 6.5]}]}],
///    "solids": [{"name": "Ground", "center": [0, -0.5, 0], "size": [104, 1, 104]}],
///    "spots": [{"name": "PlayerStart", "kind": "spawn", "position": [0, 0.12, -10.4]}]}
///
/// Rotations are Euler angles in degrees (about Z, then X, then Y); a scale is a number or three.
/// An object's solids are boxes in the object's own space (they move, turn and scale with it);
/// the top-level solids are in the scene's space. Solids are navigation-static unless they say
/// "navigation": false, so the navigation mesh of a scene is built from exactly these boxes (and
/// a tool can read them here).
///
/// A bad file never stops the game: every problem is logged as an error naming the file and the
/// entry, a magenta placeholder box stands where a model could not be drawn, and the rest loads.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"

namespace engine {

class GameObject;
class Transform;

/// A box that blocks the way.
struct LayoutSolid {
  std::string name = "Solid";
  Vector3 center{0, 0, 0};
  Vector3 size{1, 1, 1};
  Vector3 rotation{0, 0, 0};
  /// Whether the navigation mesh is cut by it ("navigation": false for a wall only the player
  /// should meet).
  bool navigation = true;
};

/// A model placed in the scene, with the solids that go with it.
struct LayoutObject {
  std::string name;
  /// The model's resource path ("Models/Town/Bench"); empty for an object of solids only.
  std::string model;
  Vector3 position{0, 0, 0};
  Vector3 rotation{0, 0, 0};
  Vector3 scale{1, 1, 1};
  std::vector<LayoutSolid> solids;
  /// The entry had a fault: a placeholder stands in for its model, so the fault shows.
  bool faulty = false;
};

/// A named place for the scene's own content.
struct LayoutSpot {
  std::string name;
  /// "spawn", "gate", "warp", "quest" or any word a scene looks for; "spot" when not given.
  std::string kind = "spot";
  Vector3 position{0, 0, 0};
  Vector3 rotation{0, 0, 0};
};

/// A whole layout file.
struct SceneLayout {
  /// The file it came from, as the log names it.
  std::string file;
  /// False when the file was missing or was no layout at all.
  bool readable = false;
  std::vector<LayoutObject> objects;
  std::vector<LayoutSolid> solids;
  std::vector<LayoutSpot> spots;

  const LayoutObject* FindObject(std::string_view objectName) const;
};

/// The layout in `text`; problems are logged naming `file` and the entry, and the layout keeps
/// what could be read.
SceneLayout ParseSceneLayout(std::string_view text, const std::string& file);
/// Reads "<path>.json" from the asset folders, afresh each time (an edited file shows at the next
/// scene load).
SceneLayout ReadSceneLayout(const std::string& path);

/// Builds a layout under a new object `rootName` and returns it: one child per object (its model's
/// copy and its solids below it), then "Solids" and "Spots" holding the top-level solids and the
/// spots. Models are loaded through Resources, so each is read once and all copies share its
/// meshes.
GameObject* BuildSceneLayout(const SceneLayout& layout, const std::string& rootName, Transform* parent = nullptr);
/// ReadSceneLayout, then BuildSceneLayout.
GameObject* LoadSceneLayout(const std::string& path, const std::string& rootName, Transform* parent = nullptr);

/// On each spot object: the kind its layout gave it.
class SceneSpot : public Component {
 public:
  explicit SceneSpot(std::string kind = "spot") : _kind(std::move(kind)) {}
  const std::string& Kind() const { return _kind; }

 private:
  std::string _kind;
};

}  // namespace engine
