/*
 * Builds the interactive layer of the town in code, on top of a layout that supplies only named
 * spots. World objects such as gates, quests and warp places are attached to those spots, while
 * their windows are built on the canvas and joined to their presenters by plain pointers. Spots
 * are found by name, and for quests and warps also by kind, with the number in the name serving as
 * the id. Modal windows are wired first and then deactivated, so they start closed. Gate windows
 * need the loading display to be on the canvas already, since they place themselves relative to
 * it.
 */
#include "Larkmoor/Scenes/TownLife.h"

#include <cctype>
#include <string>
#include <vector>

#include "Engine/Core/Debug.h"
#include "Engine/Layout/SceneLayout.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Render/Model.h"
#include "Engine/Resources/Resources.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/PopIn.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UiBuilder.h"
#include "Engine/UI/VerticalLayoutGroup.h"
#include "Larkmoor/Common/GameLog/GameLogPresenter.h"
#include "Larkmoor/Common/Loading/LoadingPresenter.h"
#include "Larkmoor/Common/Message/MessagePresenter.h"
#include "Larkmoor/Common/Ui/UiFactory.h"
#include "Larkmoor/InGame/MiniGame/MiniGamePresenter.h"
#include "Larkmoor/InGame/NPC/NPCEventComponent.h"
#include "Larkmoor/InGame/NPC/TalkController.h"
#include "Larkmoor/InGame/Quest/QuestComponent.h"
#include "Larkmoor/InGame/Warp/WarpPoint.h"
#include "Larkmoor/InGame/Warp/WarpPresenter.h"
#include "Larkmoor/Scenes/MissionList.h"

namespace larkmoor::scenes {

using engine::UiTheme;
using engine::Vector2;
using engine::Vector3;

namespace {

// One row describes a whole gate, both the pad in the world and the window on the canvas. The
// pointers refer to string literals, so a row owns nothing and can be kept for the whole run.
struct Gate {
  const char* spot;   // the pad's spot in the layout
  const char* name;   // the trigger's object
  const char* title;  // the game's name over the window
  // Put into the window's label as it stands; the view also gets the text lookup.
  const char* textKey;
  const char* scenePath;
  engine::Color color;
};

// MiniGameGates walks this table, so a further game needs a row here and a spot of that name in
// the layout. The row order is also the order in which the windows are stacked.
const Gate Gates[] = {
    {"GateSpot_Reversi", "ReversiGate", "Reversi", "ReversiGateText", "Reversi/Scenes/ReversiTitle",
     engine::Color::Hex(0x3FA36B)},
    {"GateSpot_Gomoku", "GomokuGate", "Gomoku", "GomokuGateText", "Gomoku/Scenes/Title", engine::Color::Hex(0xC98B5A)},
    {"GateSpot_MineSweeper", "MineSweeperGate", "Minesweeper", "MineSweeperGateText", "MineSweeper/Scenes/Top",
     engine::Color::Hex(0x7F9CC9)},
    {"GateSpot_Sudoku", "SudokuGate", "Sudoku", "SudokuGateText", "Sudoku/Scenes/Main", engine::Color::Hex(0x9B87DA)},
};

// Gives null when the model cannot be loaded. The callers here ignore the result, so a missing
// marker model costs only its looks: the quest or warp place around it is still built.
engine::GameObject* ModelCopy(const char* path, engine::Transform& parent, const std::string& name) {
  auto model = engine::Resources::Load<engine::Model>(path);
  if (!model) return nullptr;
  return model->Instantiate(&parent, name);
}

/// The game's yes/no window over the middle of the screen, under the loading display. Inactive.
engine::GameObject* GateWindow(const Gate& gate, engine::Transform& canvas, GameScenePresenter& gameScenePresenter,
                               engine::GameObject& player, LoadingPresenter& loading, shared::Localize* localize) {
  // The gate's name keeps the windows apart on the shared canvas, for example "SudokuGateDialog".
  auto* window = ui::Element(canvas, std::string(gate.name) + "Dialog", {0.5f, 0.5f}, {0, 120}, {920, 600});
  ui::Panel(*window);
  window->AddComponent<engine::PopIn>();
  auto* band = ui::Element(window->GetTransform(), "Band", {0.5f, 1}, {0, 0}, {920, 150});
  auto* bandImage = band->AddComponent<engine::Image>(gate.color);
  bandImage->SetCornerRadius(UiTheme::PanelRadius);
  ui::Label(band->GetTransform(), "Title", gate.title, UiTheme::TitleSize * 0.8f, UiTheme::Cream)->SetBold(true);
  auto* view = window->AddComponent<MiniGameView>();
  view->_localize = localize;
  auto* message = ui::Element(window->GetTransform(), "DialogText", {0.5f, 0.5f}, {0, 50}, {760, 200});
  view->_dialogText = ui::Label(message->GetTransform(), "Text", gate.textKey, UiTheme::BodySize);
  // Yes is on the right and No on the left. Their positions are 400 apart and each is 340 wide,
  // which leaves a gap of 60 between them; a wider button has to move outwards too.
  view->_yesButton = ui::Button(window->GetTransform(), "YesButton", "Yes", {0.5f, 0}, {200, 60}, {340, 150});
  view->_noButton = ui::Button(window->GetTransform(), "NoButton", "No", {0.5f, 0}, {-200, 60}, {340, 150},
                               ui::ButtonStyle::Secondary);
  view->_yesButtonText = ui::CaptionOf(*view->_yesButton);
  view->_noButtonText = ui::CaptionOf(*view->_noButton);
  view->_loadingView = &loading.GetGameObject();
  // A loading display without a view leaves the slider at its default, while the loading object
  // itself is handed over in any case.
  if (loading._view) view->_loadingSlider = loading._view->Slider;
  auto* presenter = window->AddComponent<MiniGamePresenter>();
  presenter->_view = view;
  presenter->_scenePath = gate.scenePath;
  presenter->_gameScenePresenter = &gameScenePresenter;
  presenter->_playerCharacter = &player;
  // Taking the loading display's index puts the window just before it and pushes the display one
  // place up. With the display at 5, the first window lands at 5 and the display moves to 6, where
  // the next window then goes. This counts on both being children of the same canvas.
  window->GetTransform().SetSiblingIndex(loading.GetTransform().GetSiblingIndex());
  window->SetActive(false);
  return window;
}

/// The id in a name "Quest12" or "W12" after its prefix; 0 for another name.
int NumberAfter(const std::string& name, const std::string& prefix) {
  // A name that is only the prefix, such as "W", is rejected here, so the loop below has at least
  // one character to read.
  if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return 0;
  int number = 0;
  for (std::size_t i = prefix.size(); i < name.size(); ++i) {
    // The cast is needed because isdigit is undefined for negative char values. The limit is
    // tested before the multiplication, so the number cannot overflow: the largest result is
    // 1000009, and another digit after it gives 0. "W12" gives 12, "W007" gives 7 and "W1a" gives
    // 0.
    if (!std::isdigit(static_cast<unsigned char>(name[i])) || number > 100000) return 0;
    number = number * 10 + (name[i] - '0');
  }
  return number;
}

/// The spots of `kind` below the town whose names are `prefix` + a number, in layout order.
std::vector<engine::Transform*> NumberedSpots(engine::Transform& town, const std::string& kind,
                                              const std::string& prefix) {
  std::vector<engine::Transform*> found;
  engine::Transform* spots = town.Find("Spots");
  // A town without "Spots" yields an empty list and no warning, so there are then simply no quests
  // or warp places.
  if (!spots) return found;
  for (engine::Transform* spot : spots->Children()) {
    auto* mark = spot->GetGameObject().GetComponent<engine::SceneSpot>();
    // The number has to be above 0 because NumberAfter uses 0 for "no number"; a spot named
    // "Quest0" is therefore left out. The matches are gathered in a list of their own, which lets
    // a caller move spots to another parent while walking it.
    if (mark && mark->Kind() == kind && NumberAfter(spot->Name(), prefix) > 0) found.push_back(spot);
  }
  return found;
}

}  // namespace

void MiniGameGates(engine::Transform& town, engine::Transform& canvas, GameScenePresenter& gameScenePresenter,
                   engine::GameObject& player, LoadingPresenter& loading, shared::Localize* localize) {
  for (const Gate& gate : Gates) {
    engine::Transform* pad = town.FindDeep(gate.spot);
    // One missing pad drops only its own gate; the remaining rows are still built.
    if (!pad) {
      engine::Debug::LogWarning(std::string("The town's layout has no ") + gate.spot + ": no way to " + gate.title);
      continue;
    }
    auto* spot = engine::GameObject::Create(gate.name, pad);
    // The box is 2.5 high and its centre is raised by 1.25, so its lower face lies at the pad's
    // own height.
    spot->AddComponent<engine::BoxCollider>(Vector3{2.6f, 2.5f, 2.6f}, Vector3{0, 1.25f, 0}, true);
    spot->AddComponent<NPCEventComponent>()->yesNoWindow =
        GateWindow(gate, canvas, gameScenePresenter, player, loading, localize);
  }
}

void QuestSpots(engine::Transform& town, MessagePresenter* messages) {
  for (engine::Transform* spot : NumberedSpots(town, "quest", "Quest")) {
    auto* quest = spot->GetGameObject().AddComponent<QuestComponent>();
    // Cannot be 0 here, because NumberedSpots has already left out names without a positive
    // number.
    quest->_questId = NumberAfter(spot->Name(), "Quest");
    quest->_messagePresenter = messages;
    spot->GetGameObject().AddComponent<engine::BoxCollider>(Vector3{2.2f, 2.5f, 2.2f}, Vector3{0, 1.25f, 0}, true);
    auto* open = engine::GameObject::Create("OpenMarker", spot);
    ModelCopy("Models/Town/Markers/QuestRing", open->GetTransform(), "Ring");
    // The sign is a child of the open marker, so switching that marker off hides the ring and the
    // sign together.
    auto* sign = engine::GameObject::Create("Sign", &open->GetTransform());
    sign->GetTransform().SetLocalPosition({0, 2.6f, 0});
    sign->GetTransform().SetLocalScale(Vector3(1.5f));
    ModelCopy("Models/Town/Markers/QuestSign", sign->GetTransform(), "Mark");
    auto* cleared = engine::GameObject::Create("ClearedMarker", spot);
    ModelCopy("Models/Town/Markers/QuestFlag", cleared->GetTransform(), "Flag");
    // A quest spot starts out looking open. Both markers are handed to the component below, so it
    // can swap them.
    cleared->SetActive(false);
    quest->_openMarker = open;
    quest->_sign = &sign->GetTransform();
    quest->_clearedMarker = cleared;
  }
}

WarpPresenter* Warps(engine::Transform& town, engine::Transform& canvas, engine::GameObject& player) {
  auto* holder = engine::GameObject::Create("WarpPoints", &town);
  for (engine::Transform* spot : NumberedSpots(town, "warp", "W")) {
    // Moving the spot takes it out of the children of "Spots". The loop is not disturbed, since it
    // walks the separate list from NumberedSpots.
    spot->SetParent(&holder->GetTransform(), true);
    spot->GetGameObject().AddComponent<WarpPoint>()->note = "a place of the warp panel";
    ModelCopy("Models/Town/Markers/WarpRing", *spot, "Ring");
  }
  // Added once the places are already below the holder, so they are there to be found from its
  // first moment.
  auto* points = holder->AddComponent<WarpPointHolder>();

  engine::GameObject* panel = nullptr;
  engine::Transform* content = nullptr;
  // ListPanel fills in panel and content through its last two arguments; both are used below, so
  // this call has to come first.
  auto* root = ListPanel(canvas, "Warp", "Warp", {1000, 1500}, panel, content);
  // Two columns: every place is in sight at once, no scrolling for the one wanted.
  content->GetGameObject().GetComponent<engine::VerticalLayoutGroup>()->SetColumns(2);
  auto* view = root->AddComponent<WarpView>();
  // Relies on ListPanel giving its panel a "Band" with a "Caption" that carries a Text. Renaming
  // either one there means changing this path too.
  view->_captionText =
      panel->GetTransform().Find("Band")->Find("Caption")->GetGameObject().GetComponent<engine::Text>();
  view->CloseButton = ui::Button(panel->GetTransform(), "CloseButton", "Close", {0.5f, 0}, {0, 50}, {420, 140},
                                 ui::ButtonStyle::Secondary);
  auto* presenter = root->AddComponent<WarpPresenter>();
  presenter->_warpView = view;
  presenter->_character = &player;
  presenter->_warpPointHolder = points;
  presenter->_content = content;
  root->SetActive(false);
  return presenter;
}

engine::GameObject* GameLogWindow(engine::Transform& canvas, shared::Localize* localize) {
  // The button sits where the window does: it shows once the window is closed.
  auto* open = ui::Button(canvas, "OpenButton", "Log", {0, 1}, {20, -190}, {150, 120}, ui::ButtonStyle::Secondary);
  // Made after the button and at the same corner, the 600 by 300 window lies over the 150 by 120
  // button while it is open.
  auto* window = ui::Element(canvas, "GameLog", {0, 1}, {20, -190}, {600, 300});
  auto* panel = window->AddComponent<engine::Image>(UiTheme::Cream);
  panel->SetCornerRadius(34);
  panel->SetShadow(true, 6, 18);
  auto* view = window->AddComponent<GameLogView>();
  auto* caption = ui::Element(window->GetTransform(), "Caption", {0, 1}, {28, -8}, {300, 64});
  view->LogText = ui::Label(caption->GetTransform(), "Text", "Log", UiTheme::CaptionSize, UiTheme::NavySoft);
  view->LogText->SetBold(true);
  view->LogText->SetAlignment(engine::TextAnchor::MiddleLeft);
  view->CloseButton =
      ui::Button(window->GetTransform(), "CloseButton", "x", {1, 1}, {-6, -6}, {120, 100}, ui::ButtonStyle::Secondary);
  engine::ScrollRect* list =
      engine::UiBuilder::CreateScrollList(window->GetTransform(), "List", {0.5f, 0}, {0, 12}, {570, 176}, 4);
  // Clips the entries to the list's 570 by 176 area, so scrolled lines do not run over the caption
  // or out of the window.
  list->GetGameObject().AddComponent<engine::RectMask2D>();
  view->Content = &list->Content()->GetTransform();
  view->_scrollRect = list;
  auto* presenter = window->AddComponent<GameLogPresenter>();
  presenter->_gameLogView = view;
  presenter->_localize = localize;
  // The controller sits on the button and not on the window, so it stays active while the window
  // it opens is closed.
  auto* controller = open->GetGameObject().AddComponent<GameLogController>();
  controller->_openButton = open;
  controller->gameLogViewer = window;
  return window;
}

MessagePresenter* FloatingMessages(engine::Transform& canvas) {
  auto* area = ui::Element(canvas, "Message", {0.5f, 0.5f}, {0, 200}, {900, 120});
  auto* view = area->AddComponent<MessageView>();
  auto* presenter = area->AddComponent<MessagePresenter>();
  presenter->_view = view;
  return presenter;
}

// The window holds what is seen of a conversation, and TalkController holds the pointers into it.
// TalkEventScripts stands above both: it gets the controller and the talk button, and is what the
// caller receives.
TalkEventScripts* Conversations(engine::Transform& canvas, engine::Button* talkButton) {
  auto* window = ui::Element(canvas, "TalkWindow", {0.5f, 0}, {0, 50}, {1020, 420});
  ui::Panel(*window);
  window->AddComponent<engine::PopIn>();
  auto* area = ui::Element(window->GetTransform(), "Message", {0.5f, 0.5f}, {0, 20}, {920, 300});
  auto* message = ui::Label(area->GetTransform(), "Text", "", UiTheme::BodySize);
  message->SetAlignment(engine::TextAnchor::MiddleLeft);
  // Who speaks, on a tag over the window's top edge.
  auto* speaker = ui::Element(window->GetTransform(), "Speaker", {0, 1}, {40, 40}, {300, 84});
  auto* tag = speaker->AddComponent<engine::Image>(UiTheme::Coral);
  tag->SetCornerRadius(42);
  tag->SetShadow(true, 4, 12);
  auto* speakerText = ui::Label(speaker->GetTransform(), "Text", "", UiTheme::BodySize, UiTheme::Cream);
  speakerText->SetBold(true);
  // The tag starts hidden, so a line without a speaker need not show an empty coral label. The
  // controller gets the tag and its text separately.
  speaker->SetActive(false);
  auto* hint = ui::Element(window->GetTransform(), "Next", {1, 0}, {-40, 26}, {80, 60});
  ui::Label(hint->GetTransform(), "Text", "▼", UiTheme::CaptionSize, UiTheme::Coral);
  // The whole window is the button that goes on.
  auto* cover = ui::Fill(window->GetTransform(), "NextButton");
  cover->AddComponent<engine::Image>(engine::Color::Clear());
  auto* next = cover->AddComponent<engine::Button>();
  auto* controller = window->AddComponent<TalkController>();
  controller->message = message;
  controller->panel = window;
  controller->_nextButton = next;
  controller->_speaker = speaker;
  controller->_speakerText = speakerText;
  window->SetActive(false);
  // Lives on an object of its own, because the window has just been switched off and would take
  // the scripts with it.
  auto* scripts = engine::GameObject::Create("TalkEventScripts")->AddComponent<TalkEventScripts>();
  scripts->textController = controller;
  scripts->_talkButton = talkButton;
  return scripts;
}

}  // namespace larkmoor::scenes
