#include "Shared/ReturnSchool/ReturnSchoolControl.h"

#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UiBuilder.h"
#include "Engine/UI/UiTheme.h"
#include "Shared/ReturnSchool/ReturnSchoolPresenter.h"

namespace shared {

using engine::UiBuilder;
using engine::UiTheme;

namespace {

// Above the screen's own canvases, below the advertisements' and the notices'.
constexpr int GuardSortOrder = 90;

/// The guard: a shade over the whole screen that takes every touch, with a cream card and its
/// progress bar in the middle, on a canvas of its own so it covers whatever the screen shows.
engine::GameObject* TouchGuard(const std::string& caption, engine::Slider*& slider) {
  auto* canvas = UiBuilder::CreateCanvas("ReturnSchoolGuard", GuardSortOrder);
  auto* guard = engine::GameObject::Create("TouchGuardLoadingUi", &canvas->GetTransform());
  guard->AddComponent<engine::RectTransform>()->Stretch();
  guard->AddComponent<engine::Image>(engine::Color::Hex(0x1F2A44, 0.55f));
  auto* card = UiBuilder::CreatePanel(guard->GetTransform(), "LoadingCard", {0.5f, 0.5f}, {0, 0}, {760, 300});
  auto* label = UiBuilder::CreateText(card->GetTransform(), "Caption", caption, UiTheme::TitleSize * 0.7f, {0.5f, 1},
                                      {0, -50}, {700, 100});
  label->SetBold(true);
  label->SetRaycastTarget(false);
  slider = UiBuilder::CreateSlider(card->GetTransform(), "Slider", {0.5f, 0}, {0, 70}, {640, 56});
  slider->SetRange(0, 1);
  slider->SetValueWithoutNotify(0);
  slider->SetInteractable(false);
  guard->SetActive(false);
  return guard;
}

}  // namespace

ReturnSchoolPresenter* AddReturnSchoolControl(engine::Transform& canvas, const ReturnSchoolPlacement& placement) {
  auto* root = engine::GameObject::Create("ReturnSchool", &canvas);
  root->AddComponent<engine::RectTransform>()->Stretch();
  auto* view = root->AddComponent<ReturnSchoolView>();
  view->_returnSchoolButton =
      UiBuilder::CreateButton(root->GetTransform(), "ReturnSchoolButton", placement.caption, placement.anchor,
                              placement.position, placement.size, engine::ButtonStyle::Secondary);
  engine::Slider* slider = nullptr;
  view->TouchGuardLoadingUi = TouchGuard(placement.loadingCaption, slider);
  view->Slider = slider;
  auto* presenter = root->AddComponent<ReturnSchoolPresenter>();
  presenter->_view = view;
  return presenter;
}

}  // namespace shared
