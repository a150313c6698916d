// The match scene: the header (menu, undo), the two turn panels, the wooden board with its 225
// stone buttons, the cursor and the markers, the arrow pad, and over them the menu with its
// confirmations and settings window, and the result.
#include <string>

#include "Engine/Core/Scene.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/PopIn.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"
#include "FennickFramework/Ad/AdMobInterstitial.h"
#include "Gomoku/Common/GomokuUi.h"
#include "Gomoku/Level.h"
#include "Gomoku/Localize/Localize.h"
#include "Gomoku/Match/BoardPresenter.h"
#include "Gomoku/Match/BoardView.h"
#include "Gomoku/Match/GameScene.h"
#include "Gomoku/Match/GomokuResultPresenter.h"
#include "Gomoku/Match/HeaderPresenter.h"
#include "Gomoku/Match/HintPresenter.h"
#include "Gomoku/Match/KeyboardPlay.h"
#include "Gomoku/Match/MenuPresenter.h"
#include "Gomoku/Match/SettingPresenter.h"
#include "Gomoku/Match/TitleLeaver.h"
#include "Gomoku/Match/TurnIndicatorPresenter.h"
#include "Gomoku/Match/UndoUseCase.h"
#include "Gomoku/Save/GomokuRepository.h"
#include "Gomoku/Scenes/GomokuScenes.h"
#include "Gomoku/Scenes/ScenePieces.h"
#include "Packages/Injection/SceneContext.h"

namespace gomoku::scenes {
namespace {

using engine::ButtonStyle;
using engine::Color;
using engine::TextAnchor;
using engine::UiBuilder;
using engine::UiTheme;
using ui::Vector2;

// The four sizes belong together. Fifteen points at a pitch of 66 span 14 * 66 = 924, so a centred
// grid leaves (1040 - 924) / 2 = 58 on each side of the board. Stones are 60 wide, which leaves 6
// between neighbours; a diameter above the pitch would make them overlap.
constexpr float BoardSize = 1040;
constexpr float BoardTop = 400;
constexpr float Pitch = 66;
constexpr float StoneDiameter = 60;

// --- board ------------------------------------------------------------------------------------

/// The template every stone button is a copy of: a transparent target a point wide with the
/// stone (hidden while empty) inside.
engine::GameObject* BuildStoneButton(engine::Transform* parent) {
  // The target is exactly one pitch wide and high, so neighbouring targets meet without a gap and
  // without overlapping, and a press near a stone's edge still belongs to one point.
  auto* rect = UiBuilder::CreateElement(*parent, "StoneButton", {0.5f, 0.5f}, {0, 0}, {Pitch, Pitch});
  engine::GameObject& object = rect->GetGameObject();
  // The image draws nothing but gives the button an area that can be pressed, even while its stone
  // is hidden.
  object.AddComponent<engine::Image>(Color::Clear());
  auto* button = object.AddComponent<engine::Button>();
  auto* stone = object.AddComponent<StonePresenter>();
  // The presenter holds both the button and the stone image, so one component stands for the whole
  // point. The image is created as a black stone whatever the point will later hold.
  stone->_button = button;
  stone->_stone = ui::Stone(rect->GetTransform(), "Stone", true, {0.5f, 0.5f}, {0, 0}, StoneDiameter);
  return &object;
}

// Builds the wood, one button for each point, then the markers and the cursor. The markers are
// created after all the stones and so come later among the board's children. The view gets a
// pointer to each piece, and BuildMain adds the presenters to the same object.
BoardView* Board(engine::Transform& canvas) {
  engine::Image* wood = ui::WoodBoard(canvas, "Board", {0.5f, 1}, {0, -BoardTop}, BoardSize, Pitch);
  engine::Transform& board = wood->GetTransform();
  auto* view = wood->GetGameObject().AddComponent<BoardView>();
  // Set before the loop, since the loop already asks the view for point positions.
  view->_pitch = Pitch;
  for (int x = 0; x < StageSize; ++x) {
    for (int y = 0; y < StageSize; ++y) {
      engine::GameObject* button = BuildStoneButton(&board);
      // Named as the design names them: x followed by 15 - y ("715" is (7, 0)); names repeat.
      button->SetName(std::to_string(x) + std::to_string(StageSize - y));
      button->GetComponent<engine::RectTransform>()->SetAnchoredPosition(view->PointPosition(x, y));
      auto* stone = button->GetComponent<StonePresenter>();
      // The stone's own Pos and the coordinates passed to Register must name the same point, as
      // one is how a stone knows its place and the other how the view finds the stone.
      stone->Pos = {static_cast<float>(x), static_cast<float>(y)};
      view->Register(x, y, *stone);
    }
  }
  // A corner radius of half the width turns the ring into a circle, here the size of a stone. The
  // winning-line rings do the same at 68 wide, 4 beyond the stone on each side.
  view->_hintMarker = ui::Ring(board, "HintMarker", {0, 0}, {StoneDiameter, StoneDiameter}, StoneDiameter / 2, 6,
                               Color::Hex(0x2FA884, 0.95f));
  // Makes nine rings, enough for the longest row one move can complete: a stone placed between two
  // runs of four gives 4 + 1 + 4 = 9.
  for (int i = 0; i < 2 * 5 - 1; ++i) {
    view->_lineMarkers.emplace_back(ui::Ring(board, "WinningLine", {0, 0}, {StoneDiameter + 8, StoneDiameter + 8},
                                             (StoneDiameter + 8) / 2, 6, UiTheme::Sun));
  }
  view->_lastStoneMarker = ui::Ring(board, "LastStoneMarker", {0, 0}, {20, 20}, 10, 0, UiTheme::Coral);
  // The cursor is 70 wide, 2 beyond its point's target on each side. Its radius of 16 is well
  // under half of that, so it is a rounded square and stays distinct from the round markers.
  view->_cursor = ui::Ring(board, "Cursor", {0, 0}, {Pitch + 4, Pitch + 4}, 16, 5, UiTheme::CoralDeep);
  return view;
}

// --- turn panels -------------------------------------------------------------------------------

TurnUIView* TurnPanel(engine::Transform& parent, const std::string& name, bool black, Localize& localize) {
  // Black's panel is fixed to the left edge of the parent and white's to the right. At 490 each in
  // a parent 1000 wide, 20 is left between them.
  auto* rect = UiBuilder::CreateElement(parent, name, {black ? 0.0f : 1.0f, 0.5f}, {0, 0}, {490, 160});
  engine::Transform& panel = rect->GetTransform();
  // The highlight is 20 larger than the panel both ways, 10 beyond each edge, and its corner
  // radius is larger by the same 10 so that the curves stay parallel. It is an object of its own,
  // so it can be shown or hidden without touching the panel.
  auto* highlight = UiBuilder::CreateElement(panel, "Highlight", {0.5f, 0.5f}, {0, 0}, {510, 180});
  auto* ring = highlight->GetGameObject().AddComponent<engine::Image>(UiTheme::Coral);
  ring->SetCornerRadius(UiTheme::PanelRadius + 10);
  ring->SetOutline(7);
  ring->SetRaycastTarget(false);
  auto* back = rect->GetGameObject().AddComponent<engine::Image>();
  back->MakePanel(UiTheme::Cream, UiTheme::PanelRadius);
  back->SetRaycastTarget(false);
  // The group sits on the panel's root, so the view can treat the background, stone and texts as
  // one.
  auto* group = rect->GetGameObject().AddComponent<engine::CanvasGroup>();
  ui::Stone(panel, "Stone", black, {0, 0.5f}, {34, 0}, 92);
  ui::Label(panel, "Name", localize, black ? "Black" : "White", UiTheme::BodySize, {0, 0.5f}, {152, 26}, {320, 64},
            UiTheme::Navy, true, TextAnchor::MiddleLeft);
  auto* label = ui::Label(panel, "Label", localize, "", UiTheme::CaptionSize, {0, 0.5f}, {152, -32}, {320, 50},
                          UiTheme::NavySoft, false, TextAnchor::MiddleLeft);
  auto* view = rect->GetGameObject().AddComponent<TurnUIView>();
  view->_panel = group;
  view->_highlight = &highlight->GetGameObject();
  view->_label = label;
  // Only the small label starts hidden; the colour's name above it is always part of the panel.
  // The highlight is left active here.
  label->GetGameObject().SetActive(false);
  return view;
}

// --- windows ------------------------------------------------------------------------------------

ConfirmView Confirmation(engine::Transform& canvas, const std::string& name, const std::string& key,
                         Localize& localize) {
  // ui::Window returns the window's root and sets this pointer to the inner panel, so the pointer
  // may be used only after that call. Menu and Settings follow the same pattern.
  engine::Transform* panel = nullptr;
  ConfirmView view;
  view.root = ui::Window(canvas, name, {880, 560}, panel);
  auto* caption = ui::Label(*panel, "Caption", localize, key, UiTheme::BodySize, {0.5f, 1}, {0, -60}, {780, 260},
                            UiTheme::Navy, true);
  caption->SetLineSpacing(1.15f);
  // The buttons are 350 wide and centred 195 to each side, which leaves 40 between them. They get
  // no action here: the returned view carries them to MenuPresenter.
  view.yesButton = ui::Button(*panel, "YesButton", localize, "Yes", {0.5f, 0}, {-195, 60}, {350, 140});
  view.noButton =
      ui::Button(*panel, "NoButton", localize, "No", {0.5f, 0}, {195, 60}, {350, 140}, ButtonStyle::Secondary);
  return view;
}

// Builds the menu window and its three confirmations. The presenter is added to the scene's root
// object and not to the window, so hiding the window doesn't switch the presenter off. The caller
// still has to set _settingPresenter, _level and _leaver.
MenuPresenter* Menu(engine::Transform& canvas, engine::GameObject& root, Localize& localize) {
  engine::Transform* panel = nullptr;
  engine::GameObject* window = ui::Window(canvas, "Menu", {780, 1120}, panel);
  auto* menu = root.AddComponent<MenuPresenter>();
  menu->_menu = window;
  ui::Label(*panel, "Caption", localize, "MenuCaption", UiTheme::TitleSize * 0.8f, {0.5f, 1}, {0, -50}, {700, 110},
            UiTheme::Navy, true);
  // Each entry holds the address of a presenter field, so the loop can create a button and store
  // it in the right place. A new menu button needs a field in MenuPresenter and a row in this
  // table.
  struct Entry {
    const char* name;
    const char* key;
    engine::Ref<engine::Button>* field;
  };
  const Entry entries[] = {{"MenuUndoButton", "MenuUndo", &menu->_menuUndoButton},
                           {"SoundSettingButton", "MenuSettings", &menu->_soundSettingButton},
                           {"SuspendButton", "MenuSuspend", &menu->_suspendButton},
                           {"BackToTitleButton", "MenuBackToTitle", &menu->_backToTitleButton}};
  // The buttons go down from the top at -200, -370, -540 and -710. Steps of 170 with a height of
  // 140 leave 30 between them. A fifth entry would land at -880 and run into the Close button
  // unless the panel grows.
  float top = -200;
  for (const Entry& entry : entries) {
    *entry.field =
        ui::Button(*panel, entry.name, localize, entry.key, {0.5f, 1}, {0, top}, {640, 140}, ButtonStyle::Secondary);
    top -= 170;
  }
  menu->_closeButton = ui::Button(*panel, "CloseButton", localize, "Close", {0.5f, 0}, {0, 60}, {640, 140});
  // The dialogs are children of the canvas and not of the menu window, so each can stay visible
  // when the menu is hidden. They are created after it and so come later among the canvas's
  // children.
  menu->_backToTitleDialog = Confirmation(canvas, "BackToTitleDialog", "ConfirmBackToTitle", localize);
  menu->_suspendDialog = Confirmation(canvas, "SuspendDialog", "ConfirmSuspend", localize);
  menu->_undoDialog = Confirmation(canvas, "UndoDialog", "ConfirmUndo", localize);
  return menu;
}

// Builds the settings window with two sliders and two toggles. As with the menu, the presenter
// lives on the root object and outlasts the window's hiding. No stored values are put into the
// controls here.
SettingPresenter* Settings(engine::Transform& canvas, engine::GameObject& root, Localize& localize) {
  engine::Transform* panel = nullptr;
  engine::GameObject* window = ui::Window(canvas, "SoundSetting", {920, 1160}, panel);
  auto* settings = root.AddComponent<SettingPresenter>();
  settings->_window = window;
  ui::Label(*panel, "Caption", localize, "SettingCaption", UiTheme::TitleSize * 0.8f, {0.5f, 1}, {0, -50}, {820, 110},
            UiTheme::Navy, true);
  // Makes a caption with its slider 90 below and returns the slider. The rows at -190 and -380
  // therefore have sliders at -280 and -470. Both sliders run from 0 to 1.
  auto sliderRow = [&](const char* name, const char* key, float top) {
    ui::Label(*panel, std::string(name) + "Caption", localize, key, UiTheme::BodySize * 0.9f, {0.5f, 1}, {0, top},
              {760, 70}, UiTheme::Navy, true, TextAnchor::MiddleLeft);
    auto* slider = UiBuilder::CreateSlider(*panel, name, {0.5f, 1}, {0, top - 90}, {760, 70});
    slider->SetRange(0, 1);
    return slider;
  };
  settings->_bgmSlider = sliderRow("BGMSlider", "SettingMusic", -190);
  settings->_seSlider = sliderRow("SESlider", "SettingEffects", -380);
  // The caption is fixed to the row's left edge and the toggle to its right. Together they take
  // 560 + 160 of the 760, so a long caption has 40 to spare before the toggle.
  auto toggleRow = [&](const char* name, const char* key, float top) {
    auto* row = UiBuilder::CreateElement(*panel, std::string(name) + "Row", {0.5f, 1}, {0, top}, {760, 120});
    ui::Label(row->GetTransform(), "Caption", localize, key, UiTheme::BodySize * 0.85f, {0, 0.5f}, {0, 0}, {560, 110},
              UiTheme::Navy, false, TextAnchor::MiddleLeft);
    return UiBuilder::CreateToggle(row->GetTransform(), name, {1, 0.5f}, {0, 0}, {160, 86});
  };
  settings->_hintToggle = toggleRow("HintToggle", "SettingHint", -600);
  settings->_keyboardToggle = toggleRow("KeyboardToggle", "SettingKeyboard", -740);
  settings->_okButton = ui::Button(*panel, "OkButton", localize, "Close", {0.5f, 0}, {0, 60}, {600, 140});
  return settings;
}

// Builds two full-screen layers, the result window and the view of the finished board, with one
// presenter for both. The presenter sits on a holder outside the two layers, so either can be
// hidden without switching it off. The caller adds the links to the header, the arrow pad and the
// leaver.
GomokuResultPresenter* Result(engine::Transform& canvas, Localize& localize) {
  auto* holder = engine::GameObject::Create("Result", &canvas);
  holder->AddComponent<engine::RectTransform>()->Stretch();
  auto* presenter = holder->AddComponent<GomokuResultPresenter>();
  presenter->_localize = &localize;

  auto* root = engine::GameObject::Create("ResultPresenter", &holder->GetTransform());
  root->AddComponent<engine::RectTransform>()->Stretch();
  // The touch guard: clear, so the deciding stone stays in sight, but it takes every press.
  root->AddComponent<engine::Image>(Color::Clear());
  // The presenter's _root is the object with the touch guard, so showing or hiding it also turns
  // the guard on or off.
  presenter->_root = root;

  auto* view = root->AddComponent<GomokuResultView>();
  presenter->_view = view;
  auto* window = engine::GameObject::Create("ResultWindow", &root->GetTransform());
  window->AddComponent<engine::RectTransform>()->Stretch();
  // This layer only darkens the match. It takes no presses because the guard on its parent already
  // does.
  window->AddComponent<engine::Image>(Color::Hex(0x1F2A44, 0.45f))->SetRaycastTarget(false);
  view->_window = window;
  auto* panel = UiBuilder::CreatePanel(window->GetTransform(), "Panel", {0.5f, 0.5f}, {0, 0}, {880, 820});
  // The pop-in is on the panel and not on the window, so the dark layer behind isn't part of it.
  panel->GetGameObject().AddComponent<engine::PopIn>();
  engine::Transform& content = panel->GetTransform();
  // Both stones occupy the same place above the title and both start active, so the view needs
  // each object to show one and hide the other.
  view->_blackStone = &ui::Stone(content, "BlackStone", true, {0.5f, 1}, {0, -70}, 130)->GetGameObject();
  view->_whiteStone = &ui::Stone(content, "WhiteStone", false, {0.5f, 1}, {0, -70}, 130)->GetGameObject();
  view->_titleText = ui::Label(content, "Title", localize, "", UiTheme::TitleSize * 1.1f, {0.5f, 1}, {0, -225},
                               {820, 120}, UiTheme::CoralDeep, true);
  view->_subtitleText =
      ui::Label(content, "Subtitle", localize, "", UiTheme::BodySize, {0.5f, 1}, {0, -350}, {820, 70}, UiTheme::Navy);
  view->_okButton = ui::Button(content, "OkButton", localize, "OK", {0.5f, 0}, {0, 215}, {640, 150});
  view->_boardButton = ui::Button(content, "BoardButton", localize, "ResultBoard", {0.5f, 0}, {0, 60}, {640, 130},
                                  ButtonStyle::Secondary);

  // This layer is a sibling of the holder and not its child, so it can be shown while the result
  // window is hidden. Its clear image covers the whole screen, and ResultBoardView keeps a pointer
  // back to the presenter.
  auto* boardView = engine::GameObject::Create("ResultBoardView", &canvas);
  boardView->AddComponent<engine::RectTransform>()->Stretch();
  boardView->AddComponent<engine::Image>(Color::Clear());
  boardView->AddComponent<ResultBoardView>()->_presenter = presenter;
  auto* pill = UiBuilder::CreateElement(boardView->GetTransform(), "Caption", {0.5f, 0}, {0, 180}, {820, 110});
  auto* pillImage = pill->GetGameObject().AddComponent<engine::Image>(Color::Hex(0x1F2A44, 0.75f));
  // Half of the height of 110, which makes the ends fully round.
  pillImage->SetCornerRadius(55);
  // The caption's background must not take the press meant for the full-screen layer behind it.
  pillImage->SetRaycastTarget(false);
  ui::Label(pill->GetTransform(), "Text", localize, "ResultBoardHint", UiTheme::CaptionSize, {0.5f, 0.5f}, {0, 0},
            {780, 100}, Color::White(), true);
  presenter->_resultBoardView = boardView;
  return presenter;
}

}  // namespace

// Builds the match from back to front and links the parts by pointer as they appear. A part is
// created before anything that points to it, so the order of the blocks matters: the board comes
// before the arrow pad, the header and pad before the result, and the keyboard and the bindings
// come last.
void BuildMain(engine::Scene& scene) {
  SceneBase base = BeginScene();
  Localize& localize = *base.localize;
  engine::Transform& canvas = base.canvas->GetTransform();

  auto* root = engine::GameObject::Create("GameScene");
  // The scene has this one Level. The game, board, hint, turn panels and menu all get a pointer to
  // it, and the container binds the same component below, so all of them work on one state.
  auto* level = root->AddComponent<Level>();
  auto* game = root->AddComponent<GameScene>();
  game->_level = level;
  auto* leaver = root->AddComponent<TitleLeaver>();
  // The advertisement component gets an object of its own, apart from the root. The one leaver is
  // later shared by the menu and the result, so both ways out of the match go through it.
  leaver->_interstitial = engine::GameObject::Create("Advertisements")->AddComponent<fennick::AdMobInterstitial>();

  // Header.
  auto* header = UiBuilder::CreateElement(canvas, "Header", {0.5f, 1}, {0, -40}, {1000, 130});
  auto* headerPresenter = header->GetGameObject().AddComponent<HeaderPresenter>();
  engine::Transform& headerTransform = header->GetTransform();
  headerPresenter->_menuButton = ui::Button(headerTransform, "MenuButton", localize, "Menu", {0, 0.5f}, {0, 0},
                                            {250, 120}, ButtonStyle::Secondary);
  headerPresenter->_undoButton = ui::Button(headerTransform, "UndoButton", localize, "Undo", {1, 0.5f}, {0, 0},
                                            {250, 120}, ButtonStyle::Secondary);
  ui::Label(headerTransform, "Title", localize, "GameName", UiTheme::TitleSize * 0.8f, {0.5f, 0.5f}, {0, 0}, {460, 120},
            UiTheme::Navy, true);

  // Turn panels.
  auto* turns = UiBuilder::CreateElement(canvas, "TurnIndicator", {0.5f, 1}, {0, -200}, {1000, 170});
  auto* turnPresenter = turns->GetGameObject().AddComponent<TurnIndicatorPresenter>();
  turnPresenter->_blackView = TurnPanel(turns->GetTransform(), "BlackPanel", true, localize);
  turnPresenter->_whiteView = TurnPanel(turns->GetTransform(), "WhitePanel", false, localize);
  turnPresenter->_level = level;
  turnPresenter->_localize = &localize;
  game->_turnIndicator = turnPresenter;

  // Board.
  BoardView* boardView = Board(canvas);
  // The presenter and the hint are added to the object that carries BoardView. The container looks
  // up board components on that object, so moving one elsewhere means changing its binding too.
  auto* boardPresenter = boardView->GetGameObject().AddComponent<BoardPresenter>();
  boardPresenter->_boardView = boardView;
  boardPresenter->_level = level;
  game->_boardPresenter = boardPresenter;
  auto* hint = boardView->GetGameObject().AddComponent<HintPresenter>();
  hint->_level = level;
  hint->_boardView = boardView;

  // Arrow pad.
  auto* pad = UiBuilder::CreateElement(canvas, "ArrowPad", {0.5f, 0}, {0, 50}, {1000, 400});
  auto* arrows = pad->GetGameObject().AddComponent<ArrowPadPresenter>();
  engine::Transform& padTransform = pad->GetTransform();
  // The font draws the sideways triangles smaller than the upright ones.
  auto arrow = [&](const char* name, const char* glyph, Vector2 position, float size) {
    // The glyph is given directly as the caption, without a localization key, because an arrow is
    // the same in every language.
    auto* button =
        UiBuilder::CreateButton(padTransform, name, glyph, {0.5f, 0.5f}, position, {130, 130}, ButtonStyle::Secondary);
    ui::CaptionOf(*button)->SetFontSize(size);
    return button;
  };
  // The arrows form a cross around x = -250: up and down are 130 from its centre, left and right
  // 135. At 130 wide the cross covers -450 to -50, and the place button, 470 wide around 240,
  // covers 5 to 475, so the two stay apart.
  arrows->_upButton = arrow("UpButton", "▲", {-250, 130}, UiTheme::BodySize);
  arrows->_downButton = arrow("DownButton", "▼", {-250, -130}, UiTheme::BodySize);
  arrows->_leftButton = arrow("LeftButton", "◀", {-385, 0}, UiTheme::BodySize * 1.35f);
  arrows->_rightButton = arrow("RightButton", "▶", {-115, 0}, UiTheme::BodySize * 1.35f);
  arrows->_placeButton = ui::Button(padTransform, "PlaceButton", localize, "Place", {0.5f, 0.5f}, {240, 0}, {470, 190});
  arrows->_boardPresenter = boardPresenter;

  // Menu, settings and result above.
  auto* menuCanvas = UiBuilder::CreateCanvas("MenuCanvas", 40);
  MenuPresenter* menu = Menu(menuCanvas->GetTransform(), *root, localize);
  SettingPresenter* settings = Settings(menuCanvas->GetTransform(), *root, localize);
  // The menu opens the settings through this pointer, which can be set only now that both
  // presenters exist.
  menu->_settingPresenter = settings;
  menu->_level = level;
  menu->_leaver = leaver;
  headerPresenter->_menu = menu;
  game->_menu = menu;

  auto* resultCanvas = UiBuilder::CreateCanvas("ResultCanvas", 60);
  GomokuResultPresenter* result = Result(resultCanvas->GetTransform(), localize);
  // These three belong to the main canvas, outside the result's own layers, so the presenter needs
  // them as separate objects. The header's buttons must already have been created, as they are
  // dereferenced here.
  result->_menuButton = &headerPresenter->_menuButton->GetGameObject();
  result->_undoButton = &headerPresenter->_undoButton->GetGameObject();
  result->_arrowPad = &pad->GetGameObject();
  result->_leaver = leaver;
  game->_resultPresenter = result;

  // Added last of the components because it points to the game, the board presenter, the header,
  // the menu and the settings.
  auto* keyboard = root->AddComponent<KeyboardPlay>();
  keyboard->_scene = game;
  keyboard->_boardPresenter = boardPresenter;
  keyboard->_header = headerPresenter;
  keyboard->_menu = menu;
  keyboard->_settingPresenter = settings;

  engine::GameObject* boardObject = &boardView->GetGameObject();
  // The callback captures plain pointers by value, so it holds no reference to this function's
  // local variables. The objects they point to belong to the scene.
  inject::InstallScene(scene, {InstallGomokuServices, [root, boardObject, turns](inject::Container& container) {
                                 // The FromComponentOn bindings hand out components that were
                                 // attached above and create no new ones. Injected code thus
                                 // reaches the same Level and board as the code linked by pointer.
                                 container.Bind<Level>().FromComponentOn(root);
                                 container.Bind<BoardPresenter>().FromComponentOn(boardObject);
                                 container.Bind<IBoardView>().FromComponentOn(boardObject);
                                 container.Bind<ITurnIndicator>().FromComponentOn(&turns->GetGameObject());
                                 container.Bind<GomokuRepository>().AsSingle();
                                 // Code that only needs to suspend or resume a match can ask for
                                 // the interface and need not know the repository's type.
                                 container.Bind<ISuspendRepository>().To<GomokuRepository>().AsSingle();
                                 container.Bind<UndoUseCase>().AsSingle();
                               }});
}

}  // namespace gomoku::scenes
