/*
 * Checks which object a press, release, drag or wheel turn reaches: sibling order, canvas sort
 * order, active state, groups and clipping all have a say. Input is queued by the Simulate calls
 * or QueueScroll and handled in a following runtime.Step, whereas EventSystem::Raycast is asked
 * directly and answers from the current hierarchy. Clicks are counted through Counter, and the
 * list tests run one Step before reading rectangles so that the layout has placed the rows.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Runtime.h"
#include "Engine/Input/Input.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/PointOverUGUIChecker.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/UiBuilder.h"
#include "Engine/UI/VerticalLayoutGroup.h"

namespace engine {
namespace {

// A 540 x 960 screen: the canvas scale is 0.5, so reference (x, y) from the centre lands at
// screen (270 + x / 2, 480 + y / 2).
class EventRoutingTest : public ::testing::Test {
 protected:
  Runtime runtime;
  Canvas* canvas = UiBuilder::CreateCanvas("Canvas");

  Button* MakeButton(const std::string& name, Vector2 position, Vector2 size, Transform* parent = nullptr) {
    return UiBuilder::CreateButton(parent != nullptr ? *parent : canvas->GetTransform(), name, name, {0.5f, 0.5f},
                                   position, size);
  }
  // The caller owns the returned int and wraps it in a unique_ptr. The listener keeps the raw
  // pointer and can outlive the test body, so no click may be raised once that unique_ptr is gone.
  static int* Counter(Button* button) {
    auto* count = new int(0);
    button->OnClick().Add([count] { ++*count; });
    return count;
  }
  void Tap(Vector2 screen) {
    Input::SimulatePointerDown(screen);
    runtime.Step();
    Input::SimulatePointerUp(screen);
    runtime.Step();
  }
};

TEST_F(EventRoutingTest, CanvasScalesReferenceUnitsToTheScreen) {
  EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 0.5f);
  auto* button = MakeButton("B", {100, -200}, {300, 120});
  const ScreenRect rect = button->GetComponent<RectTransform>()->GetScreenRect();
  // x and y are the lower left corner: 270 + 100 / 2 - 150 / 2 = 245 and 480 - 200 / 2 - 60 / 2 =
  // 350.
  EXPECT_FLOAT_EQ(rect.x, 270 + 50 - 75);
  EXPECT_FLOAT_EQ(rect.y, 480 - 100 - 30);
  EXPECT_FLOAT_EQ(rect.width, 150);
  EXPECT_FLOAT_EQ(rect.height, 60);
}

TEST_F(EventRoutingTest, OnlyTheTopMostOfOverlappingButtonsIsClicked) {
  auto* below = MakeButton("Below", {0, 0}, {400, 200});
  // Created later, so it lies on top. On screen Below spans x 170 to 370 and Above 220 to 420, so
  // x = 320 hits both and x = 180 only Below.
  auto* above = MakeButton("Above", {100, 0}, {400, 200});
  std::unique_ptr<int> belowClicks(Counter(below)), aboveClicks(Counter(above));
  Tap({270 + 50, 480});  // inside both
  EXPECT_EQ(*aboveClicks, 1);
  EXPECT_EQ(*belowClicks, 0);
  Tap({270 - 90, 480});  // only inside the lower one
  EXPECT_EQ(*belowClicks, 1);
  EXPECT_EQ(*aboveClicks, 1);
}

TEST_F(EventRoutingTest, HigherSortOrderCanvasIsHitFirstWhateverTheCreationOrder) {
  Canvas* dialog = UiBuilder::CreateCanvas("Dialog", 10);
  auto* onDialog = UiBuilder::CreateButton(dialog->GetTransform(), "Ok", "OK", {0.5f, 0.5f}, {0, 0}, {300, 150});
  auto* lateBackground = MakeButton("Late", {0, 0}, {600, 600});
  std::unique_ptr<int> dialogClicks(Counter(onDialog)), backgroundClicks(Counter(lateBackground));
  Tap({270, 480});
  EXPECT_EQ(*dialogClicks, 1);
  EXPECT_EQ(*backgroundClicks, 0);
}

TEST_F(EventRoutingTest, ButtonUnderHiddenParentGetsNothingAndTheOneBelowDoes) {
  auto* below = MakeButton("Below", {0, 0}, {400, 200});
  auto* panel = UiBuilder::CreatePanel(canvas->GetTransform(), "Panel", {0.5f, 0.5f}, {0, 0}, {600, 600});
  auto* hidden = MakeButton("Hidden", {0, 0}, {400, 200}, &panel->GetTransform());
  std::unique_ptr<int> belowClicks(Counter(below)), hiddenClicks(Counter(hidden));
  // Takes the panel's own image out of the hit test along with its child button; otherwise the
  // panel would cover Below.
  panel->GetGameObject().SetActive(false);
  Tap({270, 480});
  EXPECT_EQ(*hiddenClicks, 0);
  EXPECT_EQ(*belowClicks, 1);
  panel->GetGameObject().SetActive(true);
  Tap({270, 480});
  EXPECT_EQ(*hiddenClicks, 1);
  EXPECT_EQ(*belowClicks, 1);
}

TEST_F(EventRoutingTest, HitTestsFollowTheHierarchyAsItChanges) {
  auto* below = MakeButton("Below", {0, 0}, {400, 200});
  auto* above = MakeButton("Above", {0, 0}, {400, 200});
  const Vector2 middle{270, 480};
  EventSystem& events = *EventSystem::Current();
  // The only Step in this test: each change below must show in the next Raycast without a frame in
  // between.
  runtime.Step();
  EXPECT_EQ(events.Raycast(middle), &above->GetGameObject());

  below->GetTransform().SetAsLastSibling();
  EXPECT_EQ(events.Raycast(middle), &below->GetGameObject()) << "a later sibling is drawn and hit above";
  below->GetComponent<Image>()->SetEnabled(false);
  EXPECT_EQ(events.Raycast(middle), &above->GetGameObject()) << "a disabled graphic is not hit";

  Canvas* front = UiBuilder::CreateCanvas("Front");
  front->SetSortOrder(5);
  auto* moved = MakeButton("Moved", {0, 0}, {400, 200});
  // Front is still empty, so despite its order of 5 the hit falls to the last sibling on the first
  // canvas.
  EXPECT_EQ(events.Raycast(middle), &moved->GetGameObject());
  moved->GetTransform().SetParent(&front->GetTransform(), false);
  // Above joins the canvas after this and becomes the later sibling, which puts it on top.
  moved->GetTransform().SetAsFirstSibling();
  above->GetTransform().SetParent(&front->GetTransform(), false);
  EXPECT_EQ(events.Raycast(middle), &above->GetGameObject()) << "moved into the front canvas, after Moved";

  // Takes effect at once, so above must not be used after this line.
  Object::DestroyImmediate(&above->GetGameObject());
  EXPECT_EQ(events.Raycast(middle), &moved->GetGameObject());
}

TEST_F(EventRoutingTest, DisabledButtonNeverClicksButStillCoversWhatIsBelow) {
  auto* below = MakeButton("Below", {0, 0}, {400, 200});
  auto* disabled = MakeButton("Disabled", {0, 0}, {400, 200});
  std::unique_ptr<int> belowClicks(Counter(below)), disabledClicks(Counter(disabled));
  disabled->SetInteractable(false);
  Tap({270, 480});
  EXPECT_EQ(*disabledClicks, 0);
  EXPECT_EQ(*belowClicks, 0);
  EXPECT_FALSE(disabled->IsPressed());
}

TEST_F(EventRoutingTest, GroupThatBlocksNoRaycastsLetsPressesThrough) {
  auto* below = MakeButton("Below", {0, 0}, {400, 200});
  auto* panel = UiBuilder::CreatePanel(canvas->GetTransform(), "Fading", {0.5f, 0.5f}, {0, 0}, {600, 600});
  auto* group = panel->GetGameObject().AddComponent<CanvasGroup>();
  std::unique_ptr<int> belowClicks(Counter(below));
  // The panel was created after Below and covers it, so it would take the tap if the group still
  // blocked raycasts.
  group->SetBlocksRaycasts(false);
  Tap({270, 480});
  EXPECT_EQ(*belowClicks, 1);
}

TEST_F(EventRoutingTest, ReleaseAwayFromThePressedButtonIsNoClick) {
  auto* button = MakeButton("B", {0, 0}, {400, 200});
  std::unique_ptr<int> clicks(Counter(button));
  Input::SimulatePointerDown({270, 480});
  runtime.Step();
  EXPECT_TRUE(button->IsPressed());
  // Move and release are queued for the same Step. The button spans y 430 to 530, so 800 is well
  // outside it.
  Input::SimulatePointerMove({270, 800});
  Input::SimulatePointerUp({270, 800});
  runtime.Step();
  EXPECT_EQ(*clicks, 0);
  EXPECT_FALSE(button->IsPressed());
}

TEST_F(EventRoutingTest, PressAndReleaseWithinOneFrameStillClicks) {
  auto* button = MakeButton("B", {0, 0}, {400, 200});
  std::unique_ptr<int> clicks(Counter(button));
  Input::SimulatePointerDown({270, 480});
  Input::SimulatePointerUp({270, 480});
  // The input shows the press on the next frame and the release on the one after.
  runtime.Step();
  EXPECT_TRUE(button->IsPressed());
  runtime.Step();
  EXPECT_EQ(*clicks, 1);
  runtime.Step();
  EXPECT_EQ(*clicks, 1);
}

TEST_F(EventRoutingTest, DraggingAListFromOneOfItsButtonsScrollsInsteadOfClicking) {
  ScrollRect* list = UiBuilder::CreateScrollList(canvas->GetTransform(), "List", {0.5f, 0.5f}, {0, 0}, {800, 400});
  Button* first = nullptr;
  // Six rows of 150 are at least 900 high in a view of 400, so there is something to scroll.
  for (int i = 0; i < 6; ++i) {
    auto* row = UiBuilder::CreateButton(list->Content()->GetTransform(), "Row" + std::to_string(i), "Row", {0.5f, 1},
                                        {0, 0}, {800, 150});
    if (i == 0) first = row;
  }
  std::unique_ptr<int> clicks(Counter(first));
  // Lays out the rows; the first row's screen rectangle is only worth reading after this.
  runtime.Step();
  EXPECT_GT(list->MaxScroll(), 0);
  const Vector2 onFirstRow = first->GetComponent<RectTransform>()->GetScreenRect().Center();
  Input::SimulatePointerDown(onFirstRow);
  runtime.Step();
  Input::SimulatePointerMove(onFirstRow + Vector2{0, 60});
  runtime.Step();
  EXPECT_NEAR(list->ScrollOffset(), 120, 1);  // 60 screen pixels at scale 0.5
  Input::SimulatePointerUp(onFirstRow + Vector2{0, 60});
  runtime.Step();
  EXPECT_EQ(*clicks, 0);
  // A row scrolled out of the view is clipped away: pressing where it was hits nothing of it.
  list->SetScrollOffset(list->MaxScroll());
  runtime.Step();
  // The point is at about y = 690, above the list's top edge at 580. Scrolled to the end, the
  // content has moved up by at least 250 pixels and rows do lie there, so nullptr shows that
  // clipping hides them from the hit test.
  EXPECT_EQ(EventSystem::Current()->Raycast(onFirstRow + Vector2{0, 150}), nullptr);
}

TEST_F(EventRoutingTest, AListOfTwoColumnsFillsRowsLeftToRight) {
  ScrollRect* list = UiBuilder::CreateScrollList(canvas->GetTransform(), "List", {0.5f, 0.5f}, {0, 0}, {820, 800}, 20);
  auto* layout = list->Content()->GetGameObject().GetComponent<VerticalLayoutGroup>();
  // The width of 100 given to the cells below is replaced by the column width, while their heights
  // are kept.
  layout->SetColumns(2);
  std::vector<RectTransform*> cells;
  for (int i = 0; i < 5; ++i) {
    cells.push_back(UiBuilder::CreatePanel(list->Content()->GetTransform(), "Cell" + std::to_string(i), {0.5f, 1},
                                           {0, 0}, {100, i == 1 ? 160.0f : 120.0f})
                        ->GetComponent<RectTransform>());
  }
  runtime.Step();
  // 820 wide less 8 + 8 padding and a 20 gap: two cells of 392 (196 on screen).
  const ScreenRect first = cells[0]->GetScreenRect(), second = cells[1]->GetScreenRect(),
                   third = cells[2]->GetScreenRect(), last = cells[4]->GetScreenRect();
  EXPECT_NEAR(first.width, 196, 0.01f);
  EXPECT_NEAR(second.x - (first.x + first.width), 10, 0.01f);
  // The list is 410 pixels wide, so it starts at 270 - 205; 4 is the left padding of 8 at scale
  // 0.5.
  EXPECT_NEAR(first.x, 270 - 205 + 4, 0.01f);
  EXPECT_NEAR(first.y + first.height, second.y + second.height, 0.01f) << "one row, tops aligned";
  // The next row starts under the taller cell of the first.
  EXPECT_NEAR((second.y) - (third.y + third.height), 10, 0.01f);
  EXPECT_NEAR(third.x, first.x, 0.01f);
  EXPECT_NEAR(last.x, first.x, 0.01f) << "an odd one out starts a row of its own";
  // Each row counts with its tallest cell: 160, 120 and 120, with two gaps and the padding at both
  // ends, 456 in all.
  EXPECT_NEAR(layout->PreferredHeight(), 8 + 160 + 20 + 120 + 20 + 120 + 8, 0.01f);
}

TEST_F(EventRoutingTest, WheelScrollsTheListUnderThePointer) {
  ScrollRect* list = UiBuilder::CreateScrollList(canvas->GetTransform(), "List", {0.5f, 0.5f}, {0, 0}, {800, 400});
  for (int i = 0; i < 8; ++i) {
    UiBuilder::CreatePanel(list->Content()->GetTransform(), "Row" + std::to_string(i), {0.5f, 1}, {0, 0}, {800, 150});
  }
  runtime.Step();
  EventSystem& events = *EventSystem::Current();
  // One notch moves 120 units, so two give 240. Eight rows of 150 less the view of 400 leave at
  // least 800 to scroll, so the end does not limit it.
  events.QueueScroll({270, 480}, {0, -2});  // two notches towards the user: further down the list
  runtime.Step();
  EXPECT_FLOAT_EQ(list->ScrollOffset(), 240);
  events.QueueScroll({20, 20}, {0, -2});  // not over the list
  runtime.Step();
  EXPECT_FLOAT_EQ(list->ScrollOffset(), 240);
  events.QueueScroll({270, 480}, {0, 10});
  runtime.Step();
  EXPECT_FLOAT_EQ(list->ScrollOffset(), 0);  // clamped at the top
}

TEST_F(EventRoutingTest, PointerOverInterfaceIsAnsweredPerTouch) {
  MakeButton("B", {0, 0}, {400, 200});
  // The checker looks at touch index 0, while the event system is asked by finger id. The ids 3
  // and 4 keep the two apart.
  PointOverUGUIChecker checker;
  EventSystem& events = *EventSystem::Current();
  // No touch at all counts as over the interface (the town relies on that).
  EXPECT_TRUE(checker.IsPointerOverUGUI());
  Input::SimulatePointerDown({20, 20}, 3);  // empty corner
  runtime.Step();
  EXPECT_FALSE(checker.IsPointerOverUGUI());
  EXPECT_FALSE(events.IsPointerOverGameObject(3));
  Input::SimulatePointerDown({270, 480}, 4);  // on the button
  runtime.Step();
  EXPECT_TRUE(events.IsPointerOverGameObject(4));
  EXPECT_FALSE(events.IsPointerOverGameObject(3));
  EXPECT_FALSE(checker.IsPointerOverUGUI());  // touch 0 is still the one in the corner
  Input::SimulatePointerUp({20, 20}, 3);
  // Finger 3 has to leave the touch list before finger 4 moves up to index 0; the test gives this
  // two frames.
  runtime.Step();
  runtime.Step();
  EXPECT_TRUE(checker.IsPointerOverUGUI());  // now touch 0 is the one on the button
}

}  // namespace
}  // namespace engine
