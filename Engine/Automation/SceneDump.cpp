/*
 * Describes the whole scene as one line of JSON, for comparing runs or finding things to press.
 * DumpScene visits the objects and Describe builds an entry for each, adding fields for the
 * controls it finds and, through StateOf, what the components report about themselves. The JSON
 * type keeps insertion order, so the fields come out in the order the code sets them.
 */
#include "Engine/Automation/SceneDump.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <type_traits>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/StateWriter.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"

namespace engine {
namespace {

using json = nlohmann::ordered_json;

// Positions to a thousandth: enough to find and compare things, short to read.
double Round(double value) {
  // 1.23456 becomes 1.235, and -0.0004 rounds to -0.0, which the addition turns into 0.0.
  return std::round(value * 1000.0) / 1000.0 + 0.0;  // + 0.0: never "-0.0"
}

json Numbers(std::initializer_list<float> values) {
  json list = json::array();
  for (float value : values) list.push_back(Round(value));
  return list;
}

json StateOf(const GameObject& object) {
  StateWriter state;
  for (const Component* component : object.GetComponents<Component>()) component->WriteState(state);
  if (state.Empty()) return nullptr;
  json fields = json::object();
  for (const auto& [key, value] : state.Entries()) {
    // The components share one writer, so their keys land in one flat object. `key` is captured by
    // name because C++17 does not let a lambda capture a structured binding directly.
    std::visit(
        [&, &key = key](const auto& v) {
          if constexpr (std::is_same_v<std::decay_t<decltype(v)>, double>) {
            fields[key] = std::isfinite(v) ? json(v) : json(nullptr);
          } else {
            fields[key] = v;
          }
        },
        value);
  }
  return fields;
}

// Whether the control and the groups above it take the pointer now.
template <class Control>
bool Takes(const Control& control) {
  // The dump also lists inactive objects, so being active and enabled has to be part of the
  // answer.
  return control.Interactable() && control.IsActiveAndEnabled() && GroupsAllowInteraction(control);
}

json Describe(GameObject& object, const Camera* camera) {
  Transform& transform = object.GetTransform();
  const Vector3 position = transform.Position();
  json out = {{"path", transform.Path()},
              {"name", object.Name()},
              {"active", object.ActiveInHierarchy()},
              {"tag", object.Tag()},
              {"position", Numbers({position.x, position.y, position.z})}};
  if (auto* text = object.GetComponent<Text>()) out["text"] = text->GetText();
  // Comes after Text on purpose of order: when an object has both, the field's content replaces
  // the "text" set above.
  if (auto* field = object.GetComponent<InputField>()) {
    out["text"] = field->GetText();
    out["interactable"] = Takes(*field);
  }
  if (auto* button = object.GetComponent<Button>()) out["interactable"] = button->IsInteractable();
  if (auto* slider = object.GetComponent<Slider>()) {
    out["interactable"] = Takes(*slider);
    out["value"] = Round(slider->Value());
  }
  if (auto* toggle = object.GetComponent<Toggle>()) {
    out["interactable"] = Takes(*toggle);
    out["value"] = toggle->IsOn();
  }
  if (auto* rect = object.GetComponent<RectTransform>()) {
    // This is the same point that SceneDriver::Click presses. It is not limited to the window, so
    // an element that has been moved out of view shows coordinates beyond the edges.
    const Vector2 centre = rect->GetScreenRect().Center();
    out["screen"] = Numbers({centre.x, centre.y});
  } else if (camera != nullptr && object.GetComponentInParent<RectTransform>() == nullptr) {
    // Only what lies in front of the camera has a place on the screen.
    const Vector3 screen = camera->WorldToScreenPoint(position);
    if (screen.z >= camera->NearClipPlane()) out["screen"] = Numbers({screen.x, screen.y});
  }
  if (json state = StateOf(object); !state.is_null()) out["state"] = std::move(state);
  return out;
}

}  // namespace

std::string DumpScene(Runtime& runtime) {
  const Camera* camera = Camera::Main();
  json objects = json::array();
  // The `true` includes inactive objects, which the "active" field tells apart. Without a main
  // camera, objects of the 3D view simply have no "screen".
  runtime.ForEachGameObject([&](GameObject& object) { objects.push_back(Describe(object, camera)); }, true);
  const json scene = {
      {"scene", runtime.ActiveScene().Path()}, {"frame", runtime.FrameCount()}, {"objects", std::move(objects)}};
  // Text that is not valid UTF-8 is written with replacement characters rather than failing.
  return scene.dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace engine
