// The title: the dressed character on a round stage under the sky, the header, the game's name
// and the start button.
#include <cstdlib>

#include "Engine/Core/Scene.h"
#include "Engine/Layout/SceneLayout.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Light.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "FennickFramework/Ad/AdMobInterstitial.h"
#include "FennickFramework/OwnAd/HttpClient.h"
#include "FennickFramework/Review/AndroidReviewDialogPresenter.h"
#include "FennickFramework/Review/Review.h"
#include "Larkmoor/Common/Loading/LoadingPresenter.h"
#include "Larkmoor/Common/StoreAddresses.h"
#include "Larkmoor/Common/Ui/UiFactory.h"
#include "Larkmoor/InGame/Appearance/CharacterChanger.h"
#include "Larkmoor/InGame/Appearance/CharacterHairChanger.h"
#include "Larkmoor/InGame/Character/CharacterAnimationPlayer.h"
#include "Larkmoor/Scenes/SceneDescriptions.h"
#include "Larkmoor/Scenes/ScenePieces.h"
#include "Larkmoor/Scenes/TitleMenus.h"
#include "Larkmoor/Title/HeaderMenuPresenter.h"
#include "Larkmoor/Title/SaveErrorPresenter.h"
#include "Larkmoor/Title/StartButtonView.h"
#include "Larkmoor/Title/TitleScene.h"
#include "Larkmoor/Title/TitleSceneInstaller.h"
#include "Larkmoor/Title/TitleScenePresenter.h"
#include "Packages/Injection/SceneContext.h"
#include "Shared/Localize.h"

namespace larkmoor::scenes {

using engine::UiTheme;

namespace {

/// The preview character: a body that the appearance loader dresses.
engine::GameObject* PreviewCharacter() {
  auto* character = engine::GameObject::Create("Character");
  auto* root = engine::GameObject::Create("CharacterRoot", &character->GetTransform());
  auto* player = character->AddComponent<CharacterAnimationPlayer>();
  auto* hair = character->AddComponent<CharacterHairChanger>();
  auto* changer = character->AddComponent<CharacterChanger>();
  // The changer reaches its parts through these pointers instead of looking them up. The root is
  // an empty child here: no body model is attached in this function, so the character has nothing
  // to show until it is dressed.
  changer->_characterRoot = &root->GetTransform();
  changer->_characterAnimationPlayer = player;
  changer->_characterHairChanger = hair;
  character->AddComponent<engine::BlobShadow>(0.45f, 0.3f);
  return character;
}

/// The review prompt and the cross-promotion, on a canvas above the title's own.
void MakerServices(engine::GameObject& root, shared::Localize* localize) {
  // The sorting value 100 puts this canvas over the title's own, which is created without one.
  // Both dialogs share it.
  auto* canvas = ui::Canvas("ServicesCanvas", 100);
  auto* dialog = fennick::BuildReviewDialog(canvas->GetTransform(), localize);
  dialog->requestUrl = StoreAddresses::FeedbackFormUrl;
  auto* review = root.AddComponent<fennick::Review>();
  review->androidURL = StoreAddresses::StorePageUrl;
  // The review component and its dialog are tied together here, and the same review is handed to
  // the house ad below, so the dialogs and the review have to exist before the ad is wired.
  review->_reviewDialog = dialog;

  auto* houseAd = root.AddComponent<fennick::HttpClient>();
  fennick::BuildHouseAdDialog(canvas->GetTransform(), *houseAd);
  houseAd->BundleIdentifier = StoreAddresses::BundleIdentifier;
  houseAd->_review = review;
  // getenv returns null for an unset variable, and building a std::string from null is undefined,
  // hence the fallback to an empty string. Only the exact word "local" picks Local; an unset
  // variable and any other text both mean Production.
  const char* server = std::getenv(StoreAddresses::AppInfoServerVariable);
  const std::string address = server ? server : "";
  houseAd->_connectionMode = address == "local" ? fennick::ConnectionMode::Local : fennick::ConnectionMode::Production;
  // An empty address leaves the client's own production base as it was, and the test also keeps
  // back() off an empty string. Otherwise the base always ends in one slash: "host" becomes
  // "host/", while "host/" stays as it is.
  if (houseAd->_connectionMode == fennick::ConnectionMode::Production && !address.empty()) {
    houseAd->_productionBaseUrl = address.back() == '/' ? address : address + "/";
  }
}

}  // namespace

// Builds from the scenery up to the presenters, because each step takes pointers made by the ones
// before it: the menus need the header, camera and logo, and the presenters need the menus, the
// loading display and the error panel. The installer comes last, when the whole object tree is
// wired.
void BuildTitle(engine::Scene& scene) {
  engine::Camera* camera = MainCamera({0.0f, 1.7f, -6.2f}, {0.0f, 0.8f, 0.0f});
  camera->SetFieldOfView(38);
  // From over the viewer's shoulder, so the character's face is lit.
  Sun({45, 20, 0});
  // The stage, the lawn and the trees behind: Assets/Scenes/Title.json.
  engine::LoadSceneLayout("Scenes/Title", "Scenery");
  engine::GameObject* character = PreviewCharacter();
  shared::Localize* localize = TextLookup();
  SoundPlayer();

  auto* canvas = ui::Canvas("Canvas");
  auto& canvasTransform = canvas->GetTransform();
  auto* header = Header(canvasTransform, localize, false);

  // Title and shadow hang below this one element, so TitleMenus can move the whole logo aside
  // through a single object while the shop is open.
  auto* logo = ui::Element(canvasTransform, "Logo", {0.5f, 1}, {0, -210}, {980, 180});
  auto* name = ui::Label(logo->GetTransform(), "Title", "Larkmoor", UiTheme::TitleSize * 1.5f, UiTheme::Navy);
  name->SetBold(true);
  name->SetDropShadow(true);

  auto* start = ui::Button(canvasTransform, "StartButton", "Game Start", {0.5f, 0}, {0, 410}, {600, 150});
  ui::CaptionOf(*start)->SetFontSize(UiTheme::TitleSize * 0.8f);
  auto* startView = start->GetGameObject().AddComponent<StartButtonView>();
  // The view gets the caption and the text lookup, so the English "Game Start" is only the
  // starting text of the button.
  startView->_text = ui::CaptionOf(*start);
  startView->_localize = localize;

  const TitleHeaderTargets menus = TitleMenus(canvasTransform, *header, localize, *camera, logo);

  // Added to the canvas after the menus, which makes it a later sibling than they are. Building it
  // earlier would change which of them lies on top.
  LoadingPresenter* loading = LoadingOverlay(canvasTransform, "Off to school");

  auto* errorPanel = ui::Element(canvasTransform, "SaveErrorPanel", {0.5f, 0.5f}, {0, 60}, {960, 600});
  ui::Panel(*errorPanel);
  auto* errorTitle = ui::Element(errorPanel->GetTransform(), "Title", {0.5f, 1}, {0, -50}, {860, 110});
  ui::Label(errorTitle->GetTransform(), "Text", "Save file problem", UiTheme::TitleSize * 0.75f, UiTheme::CoralDeep)
      ->SetBold(true);
  auto* errorBody = ui::Element(errorPanel->GetTransform(), "Message", {0.5f, 0}, {0, 40}, {860, 400});
  // The body starts empty, since the message depends on the error; saveError receives this label
  // below as its _message.
  auto* errorText = ui::Label(errorBody->GetTransform(), "Text", "", UiTheme::CaptionSize);
  errorText->SetAlignment(engine::TextAnchor::UpperLeft);

  // The title's logic sits together on this one object outside the canvas, so hiding a panel or
  // menu does not deactivate the presenters.
  auto* root = engine::GameObject::Create("TitleScene");
  root->AddComponent<TitleScene>();
  auto* view = root->AddComponent<TitleSceneView>();
  view->_startButton = start;
  auto* presenter = root->AddComponent<TitleScenePresenter>();
  presenter->_view = view;
  presenter->_loadingPresenter = loading;
  presenter->_adMobInterstitial = root->AddComponent<fennick::AdMobInterstitial>();
  auto* headerPresenter = root->AddComponent<HeaderMenuPresenter>();
  headerPresenter->_headerMenuView = header;
  // Both targets come from TitleMenus and start as null in the struct, so the header opens just
  // what that call filled in.
  headerPresenter->_settingView = menus.settings;
  headerPresenter->_additionalPointPresenter = menus.bonus;
  auto* saveError = root->AddComponent<SaveErrorPresenter>();
  saveError->_panel = errorPanel;
  saveError->_message = errorText;
  // The same button is also held by the view above, so a change to its state by one is seen by the
  // other.
  saveError->_startButton = start;

  MakerServices(*root, localize);

  // ShopEntry is passed as a function and not called here: the installer gets the recipe for an
  // entry, while the character and the lookup are the finished objects.
  inject::InstallScene(scene, {TitleSceneInstaller(character, localize, ShopEntry)});
}

}  // namespace larkmoor::scenes
