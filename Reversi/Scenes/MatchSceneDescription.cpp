// The Reversi match: the board of 64 squares on the table, the disks, the header (menu, turn
// indicator, pass) and the two counts, the result window, the menu with its sound settings.
#include <string>

#include "Engine/Core/Scene.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/Material.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"
#include "FennickFramework/Ad/AdMobInterstitial.h"
#include "Reversi/Game/ReversiLanguage.h"
#include "Reversi/Match/BoardPointer.h"
#include "Reversi/Match/Disk.h"
#include "Reversi/Match/MatchExtras.h"
#include "Reversi/Match/ReversiGameManager.h"
#include "Reversi/Match/ReversiMenuPresenter.h"
#include "Reversi/Match/ReversiPresenter.h"
#include "Reversi/Match/ReversiResultPresenter.h"
#include "Reversi/Match/ReversiSoundSettingsPresenter.h"
#include "Reversi/Match/ReversiTurnUIPresenter.h"
#include "Reversi/Match/Square.h"
#include "Reversi/Scenes/ReversiArt.h"
#include "Reversi/Scenes/ReversiRoom.h"
#include "Reversi/Scenes/ReversiScenes.h"
#include "Reversi/Scenes/ReversiUi.h"

namespace reversi::scenes {

namespace {

using engine::ButtonStyle;
using engine::Color;
using engine::UiBuilder;
using engine::UiTheme;

// Taken from the manager's board size, so the loops and the index into its squares stay in step
// with it.
constexpr int Cells = ReversiGameManager::BoardSize;

/// One disk piece: the disk model with its turning behaviour.
engine::GameObject* BuildDisk(engine::Transform* parent) {
  engine::GameObject* disk = ModelCopy(art::Disk, parent, "Disk");
  // The height is the constant kept beside the model paths, so a disk model of another height
  // needs that constant changed too.
  disk->AddComponent<Disk>()->thickness = art::DiskThickness;
  return disk;
}

/// The board on the table, its 64 squares and the markers of the extras.
BoardPointer* BoardWithSquares(ReversiGameManager& manager) {
  auto* board = engine::GameObject::Create("Board");
  ModelCopy(art::Board, &board->GetTransform(), "BoardModel");
  auto* pointer = board->AddComponent<BoardPointer>();
  pointer->_gameManager = &manager;
  // Set before the loops below, which ask this pointer for the centre of each square.
  pointer->cellSize = art::CellSize;
  // Under the finger: sunny; a legal move for the side to move: a paler felt.
  const auto pointed = engine::Material::Create(Color::Hex(0xF4D36B));
  // All squares share these two materials. defaultMaterial is left empty on purpose: Square::Start
  // then takes the material the model came with.
  const auto highlighted = engine::Material::Create(Color::Hex(0x86D9AE));
  for (int x = 0; x < Cells; ++x) {
    for (int z = 0; z < Cells; ++z) {
      const std::string name = "Square_" + std::to_string(x) + "_" + std::to_string(z);
      engine::GameObject* object = ModelCopy(art::Square, &board->GetTransform(), name);
      // The same pointer is later handed to the last-move marker, the hint and the keyboard play,
      // so they share one board geometry with the squares.
      object->GetTransform().SetPosition(pointer->CellCentre(x, z));
      auto* square = object->AddComponent<Square>();
      square->x = x;
      square->z = z;
      square->pointedMaterial = pointed;
      square->highlightedMaterial = highlighted;
      square->_gameManager = &manager;
      // The index runs through z first and then x. With 8 squares a side, the square at x = 2, z =
      // 3 lands at 2 * 8 + 3 = 19; code that reads squares has to use the same formula.
      manager.squares[static_cast<std::size_t>(x * Cells + z)] = square;
    }
  }
  return pointer;
}

// Makes a marker without a parent and switches it off at once, so it stays hidden until something
// activates it. The component that uses it lives on another object and is not switched off with
// it.
engine::GameObject* Marker(const char* model, const std::string& name) {
  engine::GameObject* marker = ModelCopy(model, nullptr, name);
  marker->SetActive(false);
  return marker;
}

/// The header: menu, the turn indicator and pass; below it the two counts.
void Header(engine::Transform& screen, ReversiPresenter& presenter, ReversiTurnUIPresenter*& turn,
            engine::Button*& menuButton) {
  // Anchors are fractions of the parent, {0.5, 1} being the middle of its top edge, and a negative
  // y offset moves down from there. The buttons and the indicator then hang on the bar's left
  // edge, right edge and middle.
  auto* bar = UiBuilder::CreateElement(screen, "Header", {0.5f, 1}, {0, -30}, {1040, 170});
  auto& header = bar->GetTransform();
  // Returned through the reference parameter because the result window and the menu, both built
  // later, need this button.
  menuButton = TextButton(header, "MenuButton", InLanguage("Menu", "メニュー"), {0, 0.5f}, {0, 0}, {220, 130},
                          ButtonStyle::Secondary);
  presenter._passButton = TextButton(header, "PassButton", InLanguage("Pass", "パス"), {1, 0.5f}, {0, 0}, {220, 130});
  engine::Image* indicator = Picture(header, "TurnIndicator", {0.5f, 0.5f}, {0, 0}, {540, 150});
  // The presenter sits on the picture's own object, so its Show and Hide switch the picture itself
  // on and off.
  turn = indicator->GetGameObject().AddComponent<ReversiTurnUIPresenter>();
  turn->_image = indicator;

  auto* counts = UiBuilder::CreatePanel(screen, "Counts", {0.5f, 1}, {0, -230}, {640, 140});
  auto& panel = counts->GetTransform();
  DiskIcon(panel, "BlackDisk", Player::Dark, {0, 0.5f}, {40, 0}, 90);
  // Reversi starts with two disks a side, so the text is already right before any count is
  // written.
  presenter._blackCountText = Label(panel, "BlackCountText", "2", UiTheme::TitleSize * 0.8f, {0, 0.5f}, {150, 0},
                                    {150, 120}, UiTheme::Navy, true, engine::TextAnchor::MiddleLeft);
  Label(panel, "Versus", "-", UiTheme::TitleSize * 0.6f, {0.5f, 0.5f}, {0, 0}, {60, 120}, UiTheme::NavySoft, true);
  DiskIcon(panel, "WhiteDisk", Player::Light, {1, 0.5f}, {-40, 0}, 90);
  // Mirrors the black count: anchored to the right edge, offset to the left and right-aligned, so
  // more digits grow towards the middle and not into the disk icon.
  presenter._whiteCountText = Label(panel, "WhiteCountText", "2", UiTheme::TitleSize * 0.8f, {1, 0.5f}, {-150, 0},
                                    {150, 120}, UiTheme::Navy, true, engine::TextAnchor::MiddleRight);
}

// Builds two branches under the presenter's object: Result, with the touch guard and the window,
// and BoardView, a full-screen catcher with a hint. Both branches start inactive while the
// presenter's own object is left active, so hiding either one does not switch the presenter off.
ReversiResultPresenter* ResultWindow(ReversiPresenter& presenter) {
  auto* canvas = UiBuilder::CreateCanvas("ResultCanvas", 30);
  auto* object = engine::GameObject::Create("ResultPresenter", &canvas->GetTransform());
  object->AddComponent<engine::RectTransform>()->Stretch();
  auto* result = object->AddComponent<ReversiResultPresenter>();

  auto* root = engine::GameObject::Create("Result", &object->GetTransform());
  root->AddComponent<engine::RectTransform>()->Stretch();
  result->_root = root;
  // Created ahead of the window so that it lies beneath it: the guard fills the screen, and the
  // window's buttons stay on top.
  result->_touchGuard = TouchCatcher(root->GetTransform(), "TouchGuard");
  engine::Transform* panel = nullptr;
  // Popup returns the dimmed full-screen root and sets panel to the box inside it. Contents go on
  // the panel, while showing and hiding act on the returned root.
  engine::GameObject* window = Popup(root->GetTransform(), "Window", {920, 940}, panel);
  result->_window = window;
  result->_resultImage = Picture(*panel, "ResultImage", {0.5f, 1}, {0, -50}, {840, 315});
  auto* score = UiBuilder::CreateElement(*panel, "Score", {0.5f, 1}, {0, -395}, {560, 110});
  DiskIcon(score->GetTransform(), "BlackDisk", Player::Dark, {0, 0.5f}, {0, 0}, 84);
  result->_blackScoreText = Label(score->GetTransform(), "BlackScoreText", "", UiTheme::TitleSize * 0.8f, {0, 0.5f},
                                  {100, 0}, {150, 110}, UiTheme::Navy, true, engine::TextAnchor::MiddleLeft);
  Label(score->GetTransform(), "Versus", "-", UiTheme::TitleSize * 0.6f, {0.5f, 0.5f}, {0, 0}, {60, 110},
        UiTheme::NavySoft, true);
  DiskIcon(score->GetTransform(), "WhiteDisk", Player::Light, {1, 0.5f}, {0, 0}, 84);
  result->_whiteScoreText = Label(score->GetTransform(), "WhiteScoreText", "", UiTheme::TitleSize * 0.8f, {1, 0.5f},
                                  {-100, 0}, {150, 110}, UiTheme::Navy, true, engine::TextAnchor::MiddleRight);
  result->_retryButton =
      TextButton(*panel, "RetryButton", InLanguage("Play again", "もう一度"), {0.5f, 1}, {0, -550}, {700, 150});
  // This button and the next are 340 wide with offsets of -180 and 180, so their centres are 360
  // apart and 20 units stay free between them.
  result->_okButton = TextButton(*panel, "OkButton", InLanguage("Title", "タイトルへ"), {0.5f, 1}, {-180, -740},
                                 {340, 130}, ButtonStyle::Secondary);
  result->_boardButton = TextButton(*panel, "BoardButton", InLanguage("See board", "盤面を見る"), {0.5f, 1},
                                    {180, -740}, {340, 130}, ButtonStyle::Secondary);
  // The window is switched off separately from its parent. Activating root alone brings up just
  // the touch guard; the window appears once both are active.
  window->SetActive(false);
  root->SetActive(false);

  engine::GameObject* boardView = TouchCatcher(object->GetTransform(), "BoardView");
  // ResultBoardView shares the object with the catcher's transparent image, which covers the whole
  // screen, and gets the presenter it belongs to.
  boardView->AddComponent<ResultBoardView>()->_resultPresenter = result;
  auto* pill = UiBuilder::CreateElement(boardView->GetTransform(), "HintPill", {0.5f, 0}, {0, 110}, {720, 96});
  auto* pillImage = pill->GetGameObject().AddComponent<engine::Image>(UiTheme::Navy);
  // Half of the pill's height of 96, which makes both ends full half circles.
  pillImage->SetCornerRadius(48);
  pillImage->SetShadow(true, 6, 14);
  // Lets a touch on the pill through to the catcher behind it. The label on top needs no such
  // line, as Label already switches its raycasts off.
  pillImage->SetRaycastTarget(false);
  Label(pill->GetTransform(), "Hint", InLanguage("Touch to see the result again", "タッチで結果にもどる"),
        UiTheme::CaptionSize, {0.5f, 0.5f}, {0, 0}, {680, 90}, Color::White(), true);
  boardView->SetActive(false);
  result->_boardView = boardView;
  presenter._resultPresenter = result;
  return result;
}

// Builds the sound window and gives the presenter its controls. The presenter sits on the same
// root that it holds as _root, so switching the window off also deactivates the presenter's
// object.
ReversiSoundSettingsPresenter* SoundSettings(engine::Transform& canvas) {
  engine::Transform* panel = nullptr;
  engine::GameObject* root = Popup(canvas, "SoundSettings", {940, 1280}, panel);
  auto* settings = root->AddComponent<ReversiSoundSettingsPresenter>();
  settings->_root = root;
  Label(*panel, "Caption", InLanguage("Sound and play", "サウンドと遊び方"), UiTheme::TitleSize * 0.75f, {0.5f, 1},
        {0, -50}, {860, 110}, UiTheme::Navy, true);
  // Slider rows are 180 high and placed 210 apart, from -190 to -400, which leaves 30 units
  // between them.
  settings->_bgmSlider = SliderRow(*panel, "BgmSlider", InLanguage("Music", "BGM"), -190);
  settings->_seSlider = SliderRow(*panel, "SeSlider", InLanguage("Sound effects", "効果音"), -400);
  Label(*panel, "ExtrasCaption", InLanguage("Extras", "おまけ機能"), UiTheme::CaptionSize, {0.5f, 1}, {0, -620},
        {820, 60}, UiTheme::CoralDeep, true, engine::TextAnchor::MiddleLeft);
  // Toggle rows are 120 high and placed 130 apart, from -690 to -820 to -950, so a further row
  // fits the pattern at -1080 only if the OK button still has room.
  settings->_lastMoveToggle =
      ToggleRow(*panel, "LastMoveToggle", InLanguage("Mark the last move", "最後の手を表示"), -690);
  settings->_hintToggle = ToggleRow(*panel, "HintToggle", InLanguage("Show the best move", "最善手のヒント"), -820);
  settings->_keyboardToggle =
      ToggleRow(*panel, "KeyboardToggle", InLanguage("Play with the keyboard", "キーボードで遊ぶ"), -950);
  // Anchored to the panel's bottom edge, unlike the rows, so a change of panel height moves it
  // along with that edge.
  settings->_okButton = TextButton(*panel, "OkButton", "OK", {0.5f, 0}, {0, 50}, {500, 140});
  root->SetActive(false);
  return settings;
}

// Builds the menu window and its presenter. The presenter gets an object beside the popup instead
// of on it, so it stays active when the popup is switched off and can still answer the header's
// menu button.
ReversiMenuPresenter* Menu(engine::Button& menuButton, engine::Transform& canvas) {
  engine::Transform* panel = nullptr;
  engine::GameObject* root = Popup(canvas, "Menu", {800, 760}, panel);
  auto* object = engine::GameObject::Create("MenuPresenter", &canvas);
  auto* menu = object->AddComponent<ReversiMenuPresenter>();
  menu->_menuButton = &menuButton;
  menu->_menu = root;
  Label(*panel, "Caption", InLanguage("Menu", "メニュー"), UiTheme::TitleSize * 0.75f, {0.5f, 1}, {0, -50}, {720, 110},
        UiTheme::Navy, true);
  menu->_soundSettingsButton =
      TextButton(*panel, "SoundSettingsButton", InLanguage("Sound and play", "サウンドと遊び方"), {0.5f, 1}, {0, -200},
                 {640, 140}, ButtonStyle::Secondary);
  menu->_backToTitleButton = TextButton(*panel, "BackToTitleButton", InLanguage("Back to title", "タイトルにもどる"),
                                        {0.5f, 1}, {0, -370}, {640, 140}, ButtonStyle::Secondary);
  menu->_closeButton = TextButton(*panel, "CloseButton", InLanguage("Close", "とじる"), {0.5f, 0}, {0, 50}, {420, 130});
  return menu;
}

}  // namespace

// Builds the match in the order its references need: first the manager, then the board and the
// screen that point to it, then the windows, and last the extras that use all of these. Most links
// are plain assignments made after both ends exist.
void BuildMain(engine::Scene&) {
  Room(RoomView::Match);
  SoundPlayer();
  auto* interstitial = engine::GameObject::Create("Advertisements")->AddComponent<fennick::AdMobInterstitial>();

  auto* managerObject = engine::GameObject::Create("GameManager");
  auto* manager = managerObject->AddComponent<ReversiGameManager>();
  BoardPointer* board = BoardWithSquares(*manager);
  // The function itself is handed over, not a finished disk, so the manager can make disks when it
  // needs them and pass the parent they go under.
  manager->disk = BuildDisk;
  manager->_diskParent = &engine::GameObject::Create("Disks")->GetTransform();

  auto* canvas = UiBuilder::CreateCanvas("Canvas");
  auto& screen = canvas->GetTransform();
  auto* presenter = engine::GameObject::Create("ReversiPresenter", &screen)->AddComponent<ReversiPresenter>();
  // Manager and presenter point at each other, so both are created before either link is set.
  presenter->_gameManager = manager;
  manager->_presenter = presenter;
  // Header fills these two through its reference parameters. They are dereferenced right after the
  // call, so Header must set both.
  ReversiTurnUIPresenter* turn = nullptr;
  engine::Button* menuButton = nullptr;
  Header(screen, *presenter, turn, menuButton);
  turn->_gameManager = manager;
  manager->reversiTurnUIPresenter = turn;

  ReversiResultPresenter* result = ResultWindow(*presenter);
  result->_menuButton = &menuButton->GetGameObject();
  // Header has to run first, since it is what sets _passButton; before that there is no button to
  // take the object from.
  result->_passButton = &presenter->_passButton->GetGameObject();
  result->_turnIndicator = turn;
  // The result window and the menu share this one advertisement component, so the scene does not
  // create a second.
  result->_interstitial = interstitial;

  auto* menuCanvas = UiBuilder::CreateCanvas("MenuCanvas", 40);
  ReversiMenuPresenter* menu = Menu(*menuButton, menuCanvas->GetTransform());
  // Above the menu it is opened from.
  ReversiSoundSettingsPresenter* soundSettings = SoundSettings(menuCanvas->GetTransform());
  // Linked only now because the settings window is created after the menu to lie on top of it.
  menu->_soundSettings = soundSettings;
  menu->_interstitial = interstitial;

  // Each extra is a component on an object of its own, with its marker as a separate object. The
  // marker can therefore be hidden while the component's object stays active.
  auto* last = engine::GameObject::Create("LastMove")->AddComponent<LastMoveMarker>();
  last->_gameManager = manager;
  last->_boardPointer = board;
  last->_marker = Marker(art::LastMoveMarker, "LastMoveMarker");
  auto* hint = engine::GameObject::Create("BestMoveHint")->AddComponent<BestMoveHint>();
  hint->_gameManager = manager;
  hint->_presenter = presenter;
  hint->_boardPointer = board;
  hint->_marker = Marker(art::HintMarker, "HintMarker");
  auto* keyboard = engine::GameObject::Create("KeyboardPlay")->AddComponent<KeyboardPlay>();
  keyboard->_gameManager = manager;
  keyboard->_presenter = presenter;
  // The keyboard play refers to both windows as well as the board, so it comes after all of them.
  keyboard->_menu = menu;
  keyboard->_soundSettings = soundSettings;
  keyboard->_boardPointer = board;
  keyboard->_cursorMarker = Marker(art::KeyboardCursor, "KeyboardCursor");
}

}  // namespace reversi::scenes
