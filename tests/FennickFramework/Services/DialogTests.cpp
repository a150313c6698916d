/*
 * Runs dialogs in a live engine scene and checks what a player would see, click and cause. The
 * fixture loads a one-object scene and steps it once, then each test asks the shared presenter for
 * a dialog, steps a frame, and reads or clicks the result by object name. Effects of a click or a
 * close are checked after another step.
 */
#include <gtest/gtest.h>

#include "Engine/Automation/SceneDriver.h"
#include "Engine/Core/Runtime.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Text.h"
#include "FennickFramework/FennickFramework.h"
#include "FennickFramework/UI/Dialog/DialogPresenter.h"

namespace fennick {
namespace {

struct Dialogs : ::testing::Test {
  engine::Runtime runtime;
  // Holds a reference to the runtime, so it must be declared after it.
  engine::SceneDriver driver{runtime};

  Dialogs() {
    RegisterFennickFramework(runtime);
    runtime.Scenes().Register("Test/Screen", [](engine::Scene&) { engine::GameObject::Create("Screen"); });
    runtime.LoadScene("Test/Screen");
    runtime.Step();
  }
  std::string Description() { return driver.Find("Description").GetComponent<engine::Text>()->GetText(); }
};

TEST_F(Dialogs, YesAndNoCallTheirCallbackAndCloseTheDialog) {
  // Each pass must leave no dialog behind, because the next one looks objects up by the same
  // names.
  for (const bool yes : {true, false}) {
    int yeses = 0, nos = 0, destroyed = 0;
    DialogPresenter* dialog = DialogPresenter::Instance()->ShowDialog("Watch a video?", DialogType::YesNo);
    ASSERT_NE(dialog, nullptr);
    dialog->onYes = [&] { ++yeses; };
    dialog->onNo = [&] { ++nos; };
    // The three callbacks capture counters local to this pass by reference, so the dialog has to
    // be gone before the pass ends; the count of one destruction confirms that.
    dialog->onDestroyed = [&] { ++destroyed; };
    runtime.Step();
    EXPECT_EQ(Description(), "Watch a video?");
    EXPECT_FALSE(driver.Exists("OkButton"));
    driver.Click(yes ? "YesButton" : "NoButton");
    runtime.Step();
    EXPECT_EQ(yeses, yes ? 1 : 0);
    EXPECT_EQ(nos, yes ? 0 : 1);
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(driver.Exists("DialogCanvas"));
  }
}

TEST_F(Dialogs, AnOkDialogHasOnlyOkWhichCloses) {
  int yeses = 0;
  DialogPresenter* dialog = DialogPresenter::Instance()->ShowDialog("No more videos today.", DialogType::OK);
  dialog->onYes = [&] { ++yeses; };
  runtime.Step();
  EXPECT_FALSE(driver.Exists("YesButton"));
  EXPECT_FALSE(driver.Exists("NoButton"));
  driver.Click("OkButton");
  runtime.Step();
  EXPECT_EQ(yeses, 0);
  EXPECT_FALSE(driver.Exists("DialogCanvas"));
}

TEST_F(Dialogs, CloseHidesTheLastDialogOpenedAndTheDialogCoversTheScreen) {
  auto* dialogs = DialogPresenter::Instance();
  dialogs->ShowDialog("first", DialogType::OK);
  DialogPresenter* second = dialogs->ShowDialog("second", DialogType::OK);
  // Close works on this dialog, so after it the description found is that of the first one.
  EXPECT_EQ(dialogs->LastDialog(), second);
  dialogs->Close();
  runtime.Step();
  EXPECT_EQ(Description(), "first") << "only the last one was hidden";
  EXPECT_EQ(driver.Find("DialogCanvas").GetComponent<DialogPresenter>()->Type(), DialogType::OK);
  // The backdrop takes the touches meant for what lies behind the dialog.
  EXPECT_EQ(runtime.GetService<engine::EventSystem>().Raycast({10, 10})->Name(), "Background");
}

}  // namespace
}  // namespace fennick
