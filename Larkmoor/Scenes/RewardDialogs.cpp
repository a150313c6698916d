/*
 * Builds the reward windows on a canvas of their own and the objects that bring them up: a
 * treasure box spawner with its timer, and the welcome-back trigger. The dialogs share one dimmed
 * frame, are filled with text keys, and are hidden once their view and presenter are attached.
 * TownRewards then links the treasure dialog and the spawner to each other, which is why it
 * creates both before wiring them.
 */
#include "Larkmoor/Scenes/RewardDialogs.h"

#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/PopIn.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "FennickFramework/Ad/AdMobRewardVideo.h"
#include "Larkmoor/Common/Ui/UiFactory.h"
#include "Larkmoor/InGame/Reward/AdditionalPointPresenter.h"
#include "Larkmoor/InGame/Reward/NotPlayingGameTime.h"
#include "Larkmoor/InGame/Reward/TreasureBox.h"
#include "Larkmoor/InGame/Reward/TreasureBoxDialogPresenter.h"
#include "Larkmoor/InGame/Reward/TreasureBoxSpawnTimer.h"
#include "Larkmoor/InGame/Reward/TreasureBoxSpawner.h"
#include "Larkmoor/InGame/Reward/WelcomeBackPresenter.h"

namespace larkmoor::scenes {

using engine::Color;
using engine::UiTheme;
using engine::Vector2;

namespace {

/// A dimmed screen that takes every touch, with the cream panel in its middle.
engine::GameObject* RewardDialogFrame(engine::Transform& canvas, const std::string& name, Vector2 size,
                                      engine::GameObject*& panel) {
  // The root is the full dimmed screen and is what gets shown or hidden. `panel` is an output for
  // placing the contents.
  auto* root = ui::Fill(canvas, name);
  root->AddComponent<engine::Image>(Color::Hex(0x1F2A44, 0.5f));
  panel = ui::Element(root->GetTransform(), "Panel", {0.5f, 0.5f}, {0, 0}, size);
  ui::Panel(*panel);
  panel->AddComponent<engine::PopIn>();
  return root;
}

// A rounded piece for drawing pictures. It takes no touches, and it is returned so that a caller
// can add a shadow. A radius of half the side gives a circle, as with the coin: 160 wide, radius
// 80.
engine::Image* RewardShape(engine::Transform& parent, const std::string& name, Vector2 anchor, Vector2 position,
                           Vector2 size, Color color, float radius) {
  auto* image = ui::Element(parent, name, anchor, position, size)->AddComponent<engine::Image>(color);
  image->SetCornerRadius(radius);
  image->SetRaycastTarget(false);
  return image;
}

/// A drawn chest: the dialog's picture of what was found.
void ChestPicture(engine::Transform& parent, Vector2 position) {
  // The pieces are placed inside this 300 by 230 box, most of them measured up from its bottom
  // edge. The body spans 20 to 140 and the lid 130 to 200, overlapping by 10 so no seam shows. The
  // bands run from 20 to 200 across both, and the lock, 108 to 160, sits over the join. Moving one
  // piece means checking the others.
  auto* chest = ui::Element(parent, "Chest", {0.5f, 1}, position, {300, 230});
  auto& c = chest->GetTransform();
  RewardShape(c, "Glow", {0.5f, 0.5f}, {0, 10}, {300, 230}, Color::Hex(0xFFC857, 0.28f), 115);
  RewardShape(c, "Body", {0.5f, 0}, {0, 20}, {220, 120}, Color::Hex(0xB86B3C), 18)->SetShadow(true, 8, 18);
  RewardShape(c, "Lid", {0.5f, 0}, {0, 130}, {236, 70}, Color::Hex(0x8E4F2B), 30);
  RewardShape(c, "BandLeft", {0.5f, 0}, {-62, 20}, {22, 180}, UiTheme::Sun, 6);
  RewardShape(c, "BandRight", {0.5f, 0}, {62, 20}, {22, 180}, UiTheme::Sun, 6);
  RewardShape(c, "Lock", {0.5f, 0}, {0, 108}, {44, 52}, UiTheme::Sun, 10);
}

// The holder fixes the place and the box in which the label lies. `key` is a text table key, so
// what the label shows at first is not yet the translated line.
engine::Text* RewardCaption(engine::Transform& parent, const std::string& name, const std::string& key, float size,
                            Vector2 position, Vector2 box) {
  auto* holder = ui::Element(parent, name, {0.5f, 1}, position, box);
  return ui::Label(holder->GetTransform(), "Text", key, size);
}

}  // namespace

// TownRewards asks for this once and passes the same canvas to its dialogs.
engine::Transform& RewardCanvas() {
  // Above the town's controls, below the shared dialog and the advertisements.
  return ui::Canvas("RewardCanvas", 200)->GetTransform();
}

// Returns the presenter with its spawner still unset. The caller has to assign
// `_treasureBoxSpawner`, as TownRewards does, because the spawner in turn needs this dialog.
TreasureBoxDialogPresenter* TreasureBoxDialog(engine::Transform& canvas, shared::Localize* localize) {
  engine::GameObject* panel = nullptr;
  auto* root = RewardDialogFrame(canvas, "TreasureBoxDialog", {900, 940}, panel);
  auto& p = panel->GetTransform();
  ChestPicture(p, {0, -50});
  auto* view = root->AddComponent<TreasureBoxDialogView>();
  view->_localize = localize;
  view->DialogText = RewardCaption(p, "DialogText", "TreasureBoxDialogText", UiTheme::BodySize, {0, -310}, {800, 200});
  // Buttons are measured up from the panel's bottom: discard fills 60 to 190 and this one 220 to
  // 370, a gap of 30.
  view->WatchMovieButton = ui::Button(p, "WatchMovieButton", "WatchMovieButton", {0.5f, 0}, {0, 220}, {660, 150});
  view->WatchMovieButtonText = ui::CaptionOf(*view->WatchMovieButton);
  view->DiscardButton =
      ui::Button(p, "DiscardButton", "DiscardButton", {0.5f, 0}, {0, 60}, {660, 130}, ui::ButtonStyle::Secondary);
  view->DiscardButtonText = ui::CaptionOf(*view->DiscardButton);
  auto* presenter = root->AddComponent<TreasureBoxDialogPresenter>();
  root->SetActive(false);
  return presenter;
}

// The view gets the labels and buttons, and the presenter gets the view together with the root, so
// it can show or hide the whole dimmed screen and not just the panel.
WelcomeBackPresenter* WelcomeBackDialog(engine::Transform& canvas, shared::Localize* localize) {
  engine::GameObject* panel = nullptr;
  auto* root = RewardDialogFrame(canvas, "WelcomeBackDialog", {900, 880}, panel);
  auto& p = panel->GetTransform();
  auto* view = root->AddComponent<WelcomeBackView>();
  view->_localize = localize;
  view->CaptionText = RewardCaption(p, "CaptionText", "DailyBonusDialogText", UiTheme::BodySize, {0, -50}, {800, 150});
  auto* coin = RewardShape(p, "Coin", {0.5f, 1}, {-130, -230}, {160, 160}, UiTheme::Sun, 80);
  coin->SetShadow(true, 8, 18, Color::Hex(0xB8843A, 0.35f));
  ui::Label(coin->GetTransform(), "Badge", "C", UiTheme::TitleSize, UiTheme::Navy)->SetBold(true);
  // Coin and number stand side by side around the centre: the coin covers -210 to -50, this box
  // -30 to 250. Left alignment keeps the digits next to the coin however many there are.
  auto* amount = ui::Element(p, "EarnedCoin", {0.5f, 1}, {110, -230}, {280, 160});
  view->EarnedCoinText = ui::Label(amount->GetTransform(), "EarnedCoinText", "0", UiTheme::TitleSize * 1.3f);
  view->EarnedCoinText->SetBold(true);
  view->EarnedCoinText->SetAlignment(engine::TextAnchor::MiddleLeft);
  view->CollectButton = ui::Button(p, "CollectButton", "CollectButton", {0.5f, 0}, {0, 210}, {660, 150});
  view->CollectButtonText = ui::CaptionOf(*view->CollectButton);
  view->CollectDoubleButton = ui::Button(p, "CollectDoubleButton", "CollectDoubleButton", {0.5f, 0}, {0, 60},
                                         {660, 130}, ui::ButtonStyle::Secondary);
  view->CollectDoubleButtonText = ui::CaptionOf(*view->CollectDoubleButton);
  auto* presenter = root->AddComponent<WelcomeBackPresenter>();
  presenter->welcomeBackView = view;
  presenter->welcomeBackObject = root;
  root->SetActive(false);
  return presenter;
}

// Built like the other dialogs, with the movie button above the puzzle button and a close button
// in the corner, and likewise left hidden.
AdditionalPointPresenter* AdditionalPointPanel(engine::Transform& canvas, shared::Localize* localize) {
  engine::GameObject* panel = nullptr;
  auto* root = RewardDialogFrame(canvas, "AdditionalPointPanel", {900, 860}, panel);
  auto& p = panel->GetTransform();
  auto* view = root->AddComponent<AdditionalPointView>();
  view->_localize = localize;
  view->CaptionText = RewardCaption(p, "CaptionText", "AdditionalPointDialogCaptionText", UiTheme::TitleSize * 0.8f,
                                    {0, -70}, {700, 130});
  view->CaptionText->SetBold(true);
  view->MovieButton = ui::Button(p, "MovieButton", "AdditionalPointDialogMovieButton", {0.5f, 0}, {0, 340}, {660, 150});
  view->MovieButtonText = ui::CaptionOf(*view->MovieButton);
  view->PuzzleButton = ui::Button(p, "PuzzleButton", "AdditionalPointDialogPuzzleButton", {0.5f, 0}, {0, 170},
                                  {660, 130}, ui::ButtonStyle::Secondary);
  view->PuzzleButtonText = ui::CaptionOf(*view->PuzzleButton);
  // The puzzle has no action yet: it shows as unavailable.
  view->PuzzleButton->SetInteractable(false);
  // The multiplication sign is a literal and not a text key, so this button has no caption for the
  // view to translate.
  view->CloseButton =
      ui::Button(p, "CloseButton", "\u00D7", {1, 1}, {-24, -24}, {120, 120}, ui::ButtonStyle::Secondary);
  auto* presenter = root->AddComponent<AdditionalPointPresenter>();
  presenter->_adMobRewardVideo = fennick::AdMobRewardVideo::Instance();
  root->SetActive(false);
  return presenter;
}

// Puts the rewards into the town: the dialogs, plus one "TownRewards" object that carries the
// spawner, its timer, the welcome-back trigger and the time keeper.
void TownRewards(shared::Localize* localize) {
  // The rewarded video loads as soon as the town is there, ready for the first box.
  fennick::AdMobRewardVideo::Instance();
  engine::Transform& canvas = RewardCanvas();
  TreasureBoxDialogPresenter* treasureDialog = TreasureBoxDialog(canvas, localize);
  auto* rewards = engine::GameObject::Create("TownRewards");
  auto* spawner = rewards->AddComponent<TreasureBoxSpawner>();
  // The box stands in the schoolyard, west of the clock tower.
  spawner->spawnPosition = {-15.8f, 0.04f, 16.32f};
  // The spawner keeps the function below after this one has returned, so the dialog is captured by
  // value as a Ref. Capturing the local by reference would leave it dangling.
  engine::Ref<engine::GameObject> dialog = &treasureDialog->GetGameObject();
  // Stored rather than run here. A box made through it is given the dialog straight away, before
  // the spawner receives it.
  spawner->boxTemplate = [dialog](engine::Transform* parent) {
    engine::GameObject* box = TreasureBox::Build(parent);
    box->GetComponent<TreasureBox>()->treasureBoxDialog = dialog;
    return box;
  };
  // Closes the circle: boxes lead to the dialog through the template, and the dialog reaches back
  // to the spawner.
  treasureDialog->_treasureBoxSpawner = spawner;
  rewards->AddComponent<TreasureBoxSpawnTimer>()->_treasureBoxSpawner = spawner;

  WelcomeBackPresenter* welcomeBack = WelcomeBackDialog(canvas, localize);
  // The dialog stays hidden for now. The trigger holds its presenter, and sits on the active
  // rewards object instead of the inactive dialog.
  rewards->AddComponent<WelcomeBackTrigger>()->_welcomeBackPresenter = welcomeBack;
  rewards->AddComponent<NotPlayingGameTime>();
}

}  // namespace larkmoor::scenes
