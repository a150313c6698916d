/*
 * Checks when the two review prompts ask for a rating and which page each answer opens. The
 * fixture points the platform at a temporary folder, replaces the URL opener with a recorder and
 * builds the review dialog in a scene. Launches are simulated by creating new review components in
 * one process; the count between them lives in the stored preferences, not in the components.
 */
#include <gtest/gtest.h>

#include "Engine/Automation/SceneDriver.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Platform/PlatformSettings.h"
#include "Engine/Platform/PlayerPrefs.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/UiBuilder.h"
#include "FennickFramework/Review/AndroidReviewDialogPresenter.h"
#include "FennickFramework/Review/Review.h"
#include "FennickFramework/Review/SimpleReview.h"
#include "tests/Support/TempFolder.h"

namespace fennick {
namespace {

struct ReviewPrompt : ::testing::Test {
  testsupport::TempFolder folder;
  engine::Runtime runtime;
  engine::SceneDriver driver{runtime};
  std::vector<std::string> opened;
  AndroidReviewDialogPresenter* dialog = nullptr;

  ReviewPrompt() {
    auto& platform = engine::PlatformSettings::Current();
    platform.dataFolder = folder.Path();
    // Must report success as a real opener would, while the test keeps the addresses in the order
    // they were requested.
    platform.openUrl = [this](const std::string& url) {
      opened.push_back(url);
      return true;
    };
    runtime.Scenes().Register("Test/Title", [this](engine::Scene&) {
      auto* canvas = engine::UiBuilder::CreateCanvas("Canvas");
      dialog = BuildReviewDialog(canvas->GetTransform(), nullptr);
      dialog->requestUrl = "https://example.com/feedback";
    });
    runtime.LoadScene("Test/Title");
    runtime.Step();
  }

  /// One launch: a new review component counts it.
  Review* Launch() {
    // The dialog pointer is filled in by the scene's builder, so a launch needs the scene to be
    // loaded first.
    auto* review = engine::GameObject::Create("Review")->AddComponent<Review>();
    review->androidURL = "https://example.com/store";
    review->_reviewDialog = dialog;
    return review;
  }
};

TEST_F(ReviewPrompt, EveryFourthLaunchAsksUntilAnswered) {
  std::vector<int> due;
  for (int launch = 1; launch <= 9; ++launch) {
    if (Launch()->ShouldRequest()) due.push_back(launch);
  }
  EXPECT_EQ(due, (std::vector<int>{4, 8}));

  // This is the tenth launch, not a multiple of four, so a yes can come from the -1 setting alone.
  Review* review = Launch();
  review->ShowReviewLaunchCount = -1;
  EXPECT_TRUE(review->ShouldRequest()) << "-1 asks on every launch";
  review->ShowReviewLaunchCount = 0;
  EXPECT_FALSE(review->ShouldRequest()) << "0 asks only at count 0";
}

TEST_F(ReviewPrompt, EachOfTheThreeAnswersOpensItsPageAndEndsThePrompt) {
  // An empty page means that the answer opens no address.
  const std::vector<std::pair<std::string, std::string>> answers = {
      {"ReviewButton", "https://example.com/store"},
      {"RequestButton", "https://example.com/feedback"},
      {"NotReviewButton", ""},
  };
  for (const auto& [button, page] : answers) {
    // Clears the launch count and the answer left by the previous button, so that four new
    // launches make the prompt due again.
    engine::PlayerPrefs::DeleteAll();
    opened.clear();
    Review* review = nullptr;
    for (int launch = 1; launch <= 4; ++launch) review = Launch();
    ASSERT_TRUE(review->ShouldRequest());
    review->Request();
    runtime.Step();
    ASSERT_TRUE(dialog->IsShown());
    driver.Click(button);
    EXPECT_FALSE(dialog->IsShown()) << button;
    EXPECT_EQ(opened, page.empty() ? std::vector<std::string>{} : std::vector<std::string>{page}) << button;
    EXPECT_TRUE(review->IsReviewCompleted());
    // Launch 8 would be due again by the rule of four, so a refusal there shows that the answer
    // was remembered.
    for (int launch = 5; launch <= 8; ++launch) review = Launch();
    EXPECT_FALSE(review->ShouldRequest()) << "answered with " << button;
  }
}

TEST_F(ReviewPrompt, TheSimplePromptOpensTheStorePageAtTheFourthCountOnly) {
  // The stored count is read before each request, giving 0 on the first pass and 6 on the last;
  // seven requests together open a single page.
  for (int count = 0; count <= 6; ++count) {
    auto* review = engine::GameObject::Create("SimpleReview")->AddComponent<simple::Review>();
    review->androidURL = "https://example.com/store";
    EXPECT_EQ(engine::PlayerPrefs::GetInt(simple::Review::key), count);
    review->Request();
  }
  EXPECT_EQ(opened, std::vector<std::string>{"https://example.com/store"});
}

}  // namespace
}  // namespace fennick
