/*
 * Gives unclaimed mini-game paths a simple scene with a camera, a titled panel and the return
 * control. The registry is checked once, when RegisterMiniGamePlaceholders runs, so the real
 * scenes must be registered before it. Nothing is built at that point: BuildPlaceholder runs when
 * the registered callback is called.
 */
#include "App/MiniGamePlaceholders.h"

#include <string>

#include "Engine/Core/Runtime.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UiBuilder.h"
#include "Engine/UI/UiTheme.h"
#include "Shared/ReturnSchool/ReturnSchoolControl.h"

namespace app {
namespace {

/// "Reversi/Scenes/ReversiTitle" -> "Reversi".
std::string GameName(const std::string& path) {
  // Without a slash, find returns npos and substr gives back the whole path.
  return path.substr(0, path.find('/'));
}

void BuildPlaceholder(const std::string& name) {
  auto* cameraObject = engine::GameObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->AddComponent<engine::Camera>()->SetBackgroundColor(engine::UiTheme::Sky);
  auto* canvas = engine::UiBuilder::CreateCanvas("Canvas");
  auto* panel = engine::UiBuilder::CreatePanel(canvas->GetTransform(), "Panel", {0.5f, 0.5f}, {0, 0}, {860, 420});
  auto* title = engine::UiBuilder::CreateText(panel->GetTransform(), "Title", name, engine::UiTheme::TitleSize,
                                              {0.5f, 0.5f}, {0, 40}, {800, 120});
  title->SetBold(true);
  engine::UiBuilder::CreateText(panel->GetTransform(), "Caption", "Opening soon", engine::UiTheme::BodySize,
                                {0.5f, 0.5f}, {0, -70}, {800, 110});
  shared::AddReturnSchoolControl(canvas->GetTransform());
}

}  // namespace

void RegisterMiniGamePlaceholders(engine::Runtime& runtime) {
  for (const char* path : MiniGameEntryScenes) {
    if (runtime.Scenes().Find(path)) continue;
    // The name is worked out now and stored in the callback by value, so the callback does not
    // refer to the loop variable after this function returns.
    runtime.Scenes().Register(path, [name = GameName(path)](engine::Scene&) { BuildPlaceholder(name); });
  }
}

}  // namespace app
