/*
 * Drives joystick, button, slider, toggle, group and input field through simulated pointer, key
 * and text input. The Simulate calls only queue input; a runtime.Step then lets the controls
 * react, which is why Press, Move and Release each end with one. Positions given to UiBuilder are
 * canvas units from the centre, while pointer positions are screen pixels from the bottom left.
 * One unit is half a pixel, and the canvas centre is (270, 480).
 */
#include <gtest/gtest.h>

#include "Engine/Core/Runtime.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/VariableJoystick.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Toggle.h"
#include "Engine/UI/UiBuilder.h"

namespace engine {
namespace {

class ControlTest : public ::testing::Test {
 protected:
  // Must stay above canvas: members are built in declaration order, so the Runtime exists before
  // CreateCanvas runs in the next initializer.
  Runtime runtime;
  Canvas* canvas = UiBuilder::CreateCanvas("Canvas");
  void Press(Vector2 p) {
    Input::SimulatePointerDown(p);
    runtime.Step();
  }
  void Move(Vector2 p) {
    Input::SimulatePointerMove(p);
    runtime.Step();
  }
  void Release(Vector2 p) {
    Input::SimulatePointerUp(p);
    runtime.Step();
  }
};

TEST_F(ControlTest, StickFollowsADragThatLeavesItsAreaAndRecentresOnRelease) {
  // 400 reference units across: a 100 pixel radius on the 540 x 960 screen.
  auto* stick = UiBuilder::CreateJoystick(canvas->GetTransform(), "Stick", {0.5f, 0.5f}, {0, 0}, 400);
  const Vector2 c{270, 480};
  Press(c);
  Move(c + Vector2{50, 0});
  EXPECT_NEAR(stick->Horizontal(), 0.5f, 1e-4);
  EXPECT_NEAR(stick->Vertical(), 0, 1e-4);
  Move(c + Vector2{0, -400});  // far outside the area: full deflection, still held
  EXPECT_TRUE(stick->IsHeld());
  EXPECT_NEAR(stick->Vertical(), -1, 1e-4);
  Move(c + Vector2{300, 300});
  // The raw offset is 300 / 100 = 3 on both axes; it is cut to length 1 with its direction kept,
  // about 0.707 each.
  EXPECT_NEAR(glm::length(stick->Direction()), 1, 1e-4);
  EXPECT_NEAR(stick->Horizontal(), stick->Vertical(), 1e-4);
  Release(c + Vector2{300, 300});
  EXPECT_EQ(stick->Direction(), Vector2(0, 0));
  EXPECT_FALSE(stick->IsHeld());
}

TEST_F(ControlTest, StickDeadZoneReadsAsZero) {
  auto* stick = UiBuilder::CreateJoystick(canvas->GetTransform(), "Stick", {0.5f, 0.5f}, {0, 0}, 400);
  stick->SetDeadZone(0.2f);
  Press({270, 480});
  // 15 / 100 = 0.15 lies inside the 0.2 dead zone.
  Move({270 + 15, 480});
  EXPECT_EQ(stick->Horizontal(), 0);
  Move({270 + 30, 480});
  // Past the zone the value is passed on as it is: 30 / 100 = 0.3, not stretched to (0.3 - 0.2) /
  // 0.8 = 0.125.
  EXPECT_NEAR(stick->Horizontal(), 0.3f, 1e-4);
}

TEST_F(ControlTest, KeysDriveTheStickUntilAFingerTakesIt) {
  auto* stick = UiBuilder::CreateJoystick(canvas->GetTransform(), "Stick", {0.5f, 0.5f}, {0, 0}, 400);
  Input::SimulateKeyDown(Key::W);
  Input::SimulateKeyDown(Key::Right);
  runtime.Step();
  // Two keys at once give a diagonal of length 1, not 1 on each axis.
  EXPECT_NEAR(stick->Horizontal(), 0.7071f, 1e-3);
  EXPECT_NEAR(stick->Vertical(), 0.7071f, 1e-3);
  Press({270, 480});
  Move({270 - 100, 480});
  EXPECT_NEAR(stick->Horizontal(), -1, 1e-4);
  Release({170, 480});
  // W and Right are still down, so it takes this switch to bring the stick to zero, and it does so
  // without another Step.
  stick->SetKeyboardEnabled(false);
  EXPECT_EQ(stick->Direction(), Vector2(0, 0));
}

TEST_F(ControlTest, HeldButtonPressesInAndComesBackOnRelease) {
  auto* button = UiBuilder::CreateButton(canvas->GetTransform(), "B", "B", {0.5f, 0.5f}, {0, 0}, {400, 200});
  button->GetTransform().SetLocalScale({1.2f, 1.2f, 1});  // set by the game after creation
  Press({270, 480});
  for (int i = 0; i < 5; ++i) runtime.Step();
  // The pressed look multiplies the game's own scale: after a few frames it is below 1.2 * 0.95 =
  // 1.14.
  EXPECT_LT(button->GetTransform().LocalScale().x, 1.2f * 0.95f);
  Release({270, 480});
  for (int i = 0; i < 5; ++i) runtime.Step();
  EXPECT_FLOAT_EQ(button->GetTransform().LocalScale().x, 1.2f);
  button->SetInteractable(false);  // the disabled look is a tint, never a scale
  EXPECT_FLOAT_EQ(button->GetTransform().LocalScale().x, 1.2f);
}

TEST_F(ControlTest, ButtonDestroyedWhileHeldIsForgottenSafely) {
  auto* button = UiBuilder::CreateButton(canvas->GetTransform(), "B", "B", {0.5f, 0.5f}, {0, 0}, {400, 200});
  int clicks = 0;
  button->OnClick().Add([&] { ++clicks; });
  Press({270, 480});
  // From here on the button pointer must not be used; only the counter is checked.
  Object::Destroy(&button->GetGameObject());
  runtime.Step();
  Release({270, 480});
  EXPECT_EQ(clicks, 0);
}

TEST_F(ControlTest, SliderFollowsThePointerWithinItsRange) {
  auto* slider = UiBuilder::CreateSlider(canvas->GetTransform(), "Volume", {0.5f, 0.5f}, {0, 0}, {880, 80});
  slider->SetRange(-80, 0);
  std::vector<float> seen;
  slider->OnValueChanged().Add([&](float v) { seen.push_back(v); });
  // Screen rect: x 50..490, knob radius 20: the knob centre travels 70..470.
  Press({270, 480});
  // (270 - 70) / 400 = 0.5 of the travel, so -80 + 0.5 * 80 = -40.
  EXPECT_NEAR(slider->Value(), -40, 0.01);
  Move({600, 480});  // past the end
  EXPECT_EQ(slider->Value(), 0);
  Release({600, 480});
  // One event for the press and one for the move; the release at the same spot adds none.
  EXPECT_EQ(seen.size(), 2u);
  // Clamped to -80, which differs from 0 and so raises the third event.
  slider->SetValue(-200);
  EXPECT_EQ(slider->Value(), -80);
  slider->SetValue(-80);  // same value again: no event
  EXPECT_EQ(seen.size(), 3u);
}

TEST_F(ControlTest, ToggleFlipsOnClickOnlyWhenInteractable) {
  auto* toggle = UiBuilder::CreateToggle(canvas->GetTransform(), "Sound", {0.5f, 0.5f}, {0, 0}, {200, 100});
  int changes = 0;
  toggle->OnValueChanged().Add([&](bool) { ++changes; });
  Press({270, 480});
  Release({270, 480});
  EXPECT_TRUE(toggle->IsOn());
  toggle->SetInteractable(false);
  Press({270, 480});
  Release({270, 480});
  EXPECT_TRUE(toggle->IsOn());
  EXPECT_EQ(changes, 1);
}

TEST_F(ControlTest, GroupThatIsNotInteractableFreezesEveryControlInIt) {
  auto* panel = UiBuilder::CreatePanel(canvas->GetTransform(), "Panel", {0.5f, 0.5f}, {0, 0}, {1000, 1000});
  auto* group = panel->GetGameObject().AddComponent<CanvasGroup>();
  group->SetInteractable(false);
  auto* toggle = UiBuilder::CreateToggle(panel->GetTransform(), "T", {0.5f, 0.5f}, {0, 300}, {200, 100});
  auto* slider = UiBuilder::CreateSlider(panel->GetTransform(), "S", {0.5f, 0.5f}, {0, 0}, {800, 80});
  auto* button = UiBuilder::CreateButton(panel->GetTransform(), "B", "B", {0.5f, 0.5f}, {0, -300}, {300, 120});
  int clicks = 0;
  button->OnClick().Add([&] { ++clicks; });
  // The toggle and button centres are at 480 + 300 / 2 = 630 and 480 - 300 / 2 = 330. On the
  // slider x is 300, well away from the left end, so a live slider would move off 0.
  for (Vector2 p : {Vector2{270, 630}, Vector2{300, 480}, Vector2{270, 330}}) {
    Press(p);
    Release(p);
  }
  EXPECT_FALSE(toggle->IsOn());
  EXPECT_EQ(slider->Value(), 0);
  EXPECT_EQ(clicks, 0);
}

TEST_F(ControlTest, InputFieldTakesTypedTextWhileFocusedAndEndsOnReturn) {
  auto* field =
      UiBuilder::CreateInputField(canvas->GetTransform(), "Name", "Your name", {0.5f, 0.5f}, {0, 0}, {800, 120});
  field->SetCharacterLimit(5);
  std::vector<std::string> ended;
  field->OnEndEdit().Add([&](const std::string& text) { ended.push_back(text); });
  Input::SimulateText("ignored");  // not focused yet
  runtime.Step();
  EXPECT_EQ(field->GetText(), "");
  Press({270, 480});
  Release({270, 480});
  EXPECT_TRUE(field->IsFocused());
  Input::SimulateText("はなこさんです");
  runtime.Step();
  // The earlier text was dropped, not kept for when the field gains focus.
  EXPECT_EQ(field->GetText(), "はなこさん");  // five characters, not five bytes
  Input::SimulateKeyDown(Key::Backspace);
  runtime.Step();
  // Released first so that the next frame carries the press of Return alone.
  Input::SimulateKeyUp(Key::Backspace);
  Input::SimulateKeyDown(Key::Return);
  runtime.Step();
  EXPECT_EQ(field->GetText(), "はなこさ");
  EXPECT_FALSE(field->IsFocused());
  EXPECT_EQ(ended, (std::vector<std::string>{"はなこさ"}));
}

TEST_F(ControlTest, PressingElsewhereEndsTheEdit) {
  auto* field = UiBuilder::CreateInputField(canvas->GetTransform(), "Name", "", {0.5f, 0.5f}, {0, 200}, {800, 120});
  // An offset of 200 puts the field's centre at 480 + 200 / 2 = 580.
  Press({270, 580});
  Release({270, 580});
  ASSERT_TRUE(field->IsFocused());
  Press({270, 100});
  Release({270, 100});
  EXPECT_FALSE(field->IsFocused());
}

}  // namespace
}  // namespace engine
