/*
 * Builds a model off-stage, recolours its hair, fits a camera to its measured bounds and draws it
 * into a texture kept per request. Portrait is the way in: it answers from the cache first, then
 * allows one Draw per frame, and stores the result even when it is null. Failed reads that stored
 * null to tell a lost cause from a picture that is merely not drawn yet.
 */
#include "Larkmoor/Title/ProductPortraits.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "Engine/Core/Debug.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/MeshFilter.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/SkinnedMeshRenderer.h"
#include "Engine/Resources/Resources.h"
#include "Larkmoor/InGame/Appearance/CharacterChanger.h"
#include "Larkmoor/InGame/Appearance/CharacterHairChanger.h"

namespace larkmoor {
namespace {

using engine::Vector3;

/// Gives the model's hair materials the colour's texture (its own copies of them).
void ColourPortraitHair(engine::GameObject& model, const engine::TexturePtr& hair) {
  if (!hair) return;
  auto recolour = [&hair](std::vector<engine::MaterialPtr> materials) {
    for (auto& material : materials) {
      // Empty slots and those with another shader stay as they are, so the list keeps its length
      // and order.
      if (!material || material->ShaderName() != CharacterHairChanger::HairShaderName) continue;
      // Materials are held by shared pointer, so setting the texture on the original would also
      // recolour everything else that holds it.
      auto own = std::make_shared<engine::Material>(*material);
      own->SetMainTexture(hair);
      material = std::move(own);
    }
    return materials;
  };
  for (auto* renderer : model.GetComponentsInChildren<engine::SkinnedMeshRenderer>(true)) {
    renderer->SetMaterials(recolour(renderer->Materials()));
  }
  for (auto* renderer : model.GetComponentsInChildren<engine::MeshRenderer>(true)) {
    renderer->SetMaterials(recolour(renderer->Materials()));
  }
}

/// The model's bounds in the world, from its posed vertices.
bool PortraitBounds(engine::GameObject& model, Vector3& low, Vector3& high) {
  // Starts inside out, so the first point sets both ends. For float, min() would be the smallest
  // positive value, hence lowest().
  low = Vector3(std::numeric_limits<float>::max());
  high = Vector3(std::numeric_limits<float>::lowest());
  bool any = false;
  std::vector<engine::MeshVertex> vertices;
  for (auto* renderer : model.GetComponentsInChildren<engine::SkinnedMeshRenderer>(true)) {
    if (!renderer->SharedMesh()) continue;
    renderer->Skin(vertices);
    for (const auto& vertex : vertices) {
      low = glm::min(low, vertex.position);
      high = glm::max(high, vertex.position);
      any = true;
    }
  }
  for (auto* renderer : model.GetComponentsInChildren<engine::MeshRenderer>(true)) {
    auto* filter = renderer->GetComponent<engine::MeshFilter>();
    if (filter == nullptr || !filter->GetMesh()) continue;
    const engine::Matrix4x4& world = renderer->GetTransform().LocalToWorldMatrix();
    for (const Vector3& corner : {filter->GetMesh()->BoundsMin(), filter->GetMesh()->BoundsMax()}) {
      // The w of 1 makes the matrix apply its translation as well as rotation and scale.
      const Vector3 p = Vector3(world * engine::Vector4(corner, 1));
      low = glm::min(low, p);
      high = glm::max(high, p);
      any = true;
    }
  }
  // False when nothing was measured; low and high then still hold the inverted start values and
  // must not be used.
  return any;
}

}  // namespace

ProductPortraits& ProductPortraits::Current() {
  return engine::Runtime::Current().GetService<ProductPortraits>();
}

bool ProductPortraits::CanDraw() {
  return engine::Renderer::Current() != nullptr;
}

std::string ProductPortraits::KeyOf(const Request& request) {
  // Whatever changes the picture has to be in the key, or two requests would share one entry.
  // Paths "a" and "b" with id 3, default hair and the whole figure give "a/b|3|default|figure".
  return request.characterPath + "/" + request.clothesPath + "|" + std::to_string(request.characterId) + "|" +
         request.hairColor + (request.headAndShoulders ? "|head" : "|figure");
}

bool ProductPortraits::Failed(const Request& request) const {
  auto found = _pictures.find(KeyOf(request));
  // With a renderer, a missing key means not tried yet and gives false; only a stored null counts
  // as failed.
  return !CanDraw() || (found != _pictures.end() && !found->second);
}

engine::TexturePtr ProductPortraits::Portrait(const Request& request) {
  const std::string key = KeyOf(request);
  // Cached answers, null ones included, come before the frame check, so they are returned on any
  // frame and use up no turn.
  if (auto found = _pictures.find(key); found != _pictures.end()) return found->second;
  // Nothing is stored here, so a request made while there is no renderer can still succeed later.
  if (!CanDraw()) return nullptr;
  const std::uint64_t frame = engine::Runtime::Current().FrameCount();
  // _lastDrawFrame starts at the largest 64-bit value, so even frame 0 can draw.
  if (frame == _lastDrawFrame) return nullptr;
  // Claimed before drawing, so a failed attempt uses up the frame's turn too.
  _lastDrawFrame = frame;
  engine::TexturePtr picture = Draw(request);
  if (picture) ++_drawn;
  _pictures.emplace(key, picture);  // a failed one is not tried again
  return picture;
}

engine::TexturePtr ProductPortraits::Draw(const Request& request) const {
  engine::Renderer* renderer = engine::Renderer::Current();
  const std::string path = request.characterPath + "/" + request.clothesPath +
                           CharacterChanger::GetModelQualitySuffix(CharacterChanger::ModelQuality::High);
  auto prefab = engine::Resources::Load<engine::Prefab>(path);
  if (!renderer || !prefab) {
    engine::Debug::LogWarning("No picture of " + path + ": the model cannot be loaded");
    return nullptr;
  }
  // Built under an object that is never active: it joins no system and is gone before the frame
  // is drawn.
  engine::GameObject* studio = engine::GameObject::Create("PortraitStudio");
  // Has to come before Instantiate, so that the model is created under an inactive parent.
  studio->SetActive(false);
  engine::GameObject* model = engine::Instantiate(*prefab, &studio->GetTransform());
  // Turned to the viewer and a little to the side, as the title shows the student.
  model->GetTransform().SetRotation(engine::math::Euler(0.0f, 200.0f, 0.0f));
  engine::TexturePtr hair;
  try {
    hair = engine::Resources::Load<engine::Texture>(
        CharacterHairChanger::GetCharacterHairTexturePath(request.characterId, request.hairColor));
  } catch (const std::exception&) {
    // A character without hair pictures keeps the model's own.
  }
  ColourPortraitHair(*model, hair);

  engine::TexturePtr picture;
  Vector3 low, high;
  if (PortraitBounds(*model, low, high)) {
    const float height = high.y - low.y;
    engine::PictureView view;
    view.fieldOfView = 24;
    const float aspect = static_cast<float>(Width) / static_cast<float>(Height);
    // The part shown: the whole figure with a margin, or the top of it (head and shoulders).
    const float shownHeight = request.headAndShoulders ? height * 0.5f : height * 1.08f;
    // For the head view the centre lies 0.45 of the shown height below the top, which leaves 0.05
    // as headroom. A model from y = 0 to 2 shows 1 unit centred at 1.55, so from 1.05 to 2.05 when
    // the height decides the view.
    const float centreY = request.headAndShoulders ? high.y - shownHeight * 0.45f : (low.y + high.y) * 0.5f;
    // Half the height to show, raised if the width needs more. The aspect is 240 / 300 = 0.8, so a
    // whole figure 2 high and 2 wide takes max(1.08, 1.1 / 0.8) = 1.375.
    const float halfView = std::max(shownHeight * 0.5f, (high.x - low.x) * 0.55f / aspect);
    // Half the view over the tangent of half the angle: 1.08 / tan(12 degrees) is about 5.08.
    const float distance = halfView / std::tan(glm::radians(view.fieldOfView * 0.5f));
    const Vector3 centre{(low.x + high.x) * 0.5f, centreY, (low.z + high.z) * 0.5f};
    view.lookAt = centre;
    view.position = centre + Vector3(0, 0, -distance);
    // The depth range reaches two heights to either side of the centre. A large model seen from
    // close by could push the near plane to zero or behind the camera, so it is held at 0.05 or
    // more.
    view.nearPlane = std::max(0.05f, distance - height * 2);
    view.farPlane = distance + height * 2;
    picture = renderer->DrawObjectPicture(*studio, view, Width, Height);
  }
  // Reached also when nothing could be measured, so the studio and the model under it do not stay
  // behind.
  engine::Object::DestroyImmediate(studio);
  return picture;
}

}  // namespace larkmoor
