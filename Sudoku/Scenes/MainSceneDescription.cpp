// The Sudoku scene: the main screen (the puzzle in progress, the four difficulty groups, the way
// back to the town), the game screen (board, number buttons and tools) and the popups (puzzle
// solved, out of hints, too many mistakes, settings), over a sky-blue backdrop.
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Core/Scene.h"
#include "Engine/Render/Camera.h"
#include "Engine/Resources/Resources.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"
#include "Packages/SudokuPuzzle/PopupSwitcher.h"
#include "Packages/SudokuPuzzle/SaveSystemHook.h"
#include "Packages/SudokuPuzzle/ScreenSwitcher.h"
#include "Shared/Localize.h"
#include "Shared/ReturnSchool/ReturnSchoolControl.h"
#include "Sudoku/Ad/SudokuAdMobBanner.h"
#include "Sudoku/Ad/SudokuAdMobInterstitial.h"
#include "Sudoku/Ad/SudokuAdMobRewardVideo.h"
#include "Sudoku/Game/MissCountView.h"
#include "Sudoku/Game/MissPopup.h"
#include "Sudoku/Game/VersionTextView.h"
#include "Sudoku/Scenes/SudokuScenes.h"
#include "Sudoku/Scenes/SudokuUi.h"
#include "Sudoku/Screens/BoardView.h"
#include "Sudoku/Screens/GameScreenPresenter.h"
#include "Sudoku/Screens/KeyboardPlay.h"
#include "Sudoku/Screens/MainScreenPresenter.h"
#include "Sudoku/Screens/NotEnoughCurrencyPopup.h"
#include "Sudoku/Screens/PuzzleCompletePopup.h"
#include "Sudoku/Screens/SettingsPopup.h"
#include "Sudoku/Screens/SudokuScene.h"
#include "Sudoku/Sound/ButtonSound.h"
#include "Sudoku/Sound/SudokuSoundManager.h"

namespace sudoku::scenes {
namespace {

using engine::ButtonStyle;
using engine::Color;
using engine::TextAnchor;
using engine::UiBuilder;
using engine::UiTheme;

// The board: 9 cells of CellSize with CellGap between them and BoxGap between boxes, inside a
// navy frame of FramePadding.
constexpr float BoardSize = 1000;
/// From the top of the game screen.
constexpr float BoardTop = 320;
constexpr float FramePadding = 12;
constexpr float BoxGap = 9;
constexpr float CellGap = 3;
// Nine cells have eight gaps between them: two at box borders and six inside boxes. That leaves
// 1000 - 24 - 18 - 18 = 940 for the cells, about 104.4 each, so wider gaps shrink the cells and
// not the board.
constexpr float CellSize = (BoardSize - 2 * FramePadding - 2 * BoxGap - 6 * CellGap) / 9;

// An entry's index also picks its dot color in GroupColors, its button and its stats text, so the
// order matters. MainScreen loops over exactly four entries; a fifth would need that loop, the
// list height and GroupColors changed as well.
const PuzzleGroupSetup Groups[] = {
    {"easy", "Easy", "Sudoku/Easy"},
    {"medium", "Medium", "Sudoku/Medium"},
    {"hard", "Hard", "Sudoku/Hard"},
    {"expert", "Expert", "Sudoku/Expert"},
};
const Color GroupColors[] = {UiTheme::Mint, UiTheme::Sun, UiTheme::Coral, UiTheme::DuskPurple};

// Distance of a cell from the frame's edge, for columns as well as rows. Each box border passed
// swaps a CellGap for a BoxGap, so only the difference of 6 is added. Column 3 starts at 12 + 3 *
// 107.44 + 6 = 340.3; column 8 starts at 883.6 and ends at 988, 12 short of the far side. index /
// 3 must stay an integer division, or the box gaps would spread over all cells.
float CellOffset(int index) {
  return FramePadding + static_cast<float>(index) * (CellSize + CellGap) +
         static_cast<float>(index / 3) * (BoxGap - CellGap);
}

engine::Transform& Screen(engine::Transform& canvas, const std::string& name) {
  auto* screen = engine::GameObject::Create(name, &canvas);
  screen->AddComponent<engine::RectTransform>()->Stretch();
  return screen->GetTransform();
}

// Creates the sound manager on an object of its own and registers the clips by id. The audio
// system has to be up before the first clip is loaded.
SudokuSoundManager* Sounds() {
  engine::AudioSystem::Current();  // makes Resources load clips
  auto* object = engine::GameObject::Create("SoundManager");
  auto* sound = object->AddComponent<SudokuSoundManager>();
  auto clip = [](const char* name) {
    return engine::Resources::Load<engine::AudioClip>(std::string("Sounds/") + name);
  };
  // For the board sounds the id doubles as the file name under Sounds/, so changing a BoardSounds
  // constant also changes which clip is loaded.
  for (const char* id : {BoardSounds::NumberPlaced, BoardSounds::NumberIncorrect, BoardSounds::Erased,
                         BoardSounds::HintPlaced, BoardSounds::PuzzleComplete}) {
    sound->soundInfos.push_back({id, clip(id), SoundType::SoundEffect, false, 1});
  }
  sound->soundInfos.push_back({"button", clip("click"), SoundType::SoundEffect, false, 0.6f});
  sound->soundInfos.push_back({"music", clip("bgm_title"), SoundType::Music, true, 0.45f});
  return sound;
}

/// Every button below `root` taps when pressed, but those whose action has a sound of its own
/// (the number buttons, erase and hint).
void AddTapSounds(engine::Transform& root, SudokuSoundManager* sound) {
  // Tests the descendants of root, not root itself. Buttons created after this walk get no tap
  // sound, so it has to follow the building of the screens and popups.
  for (engine::Transform* child : root.Children()) {
    engine::GameObject& object = child->GetGameObject();
    const std::string& name = object.Name();
    // rfind with start position 0 can match only at the beginning, which makes this a prefix test:
    // "Number_5" matches, "NumbersToggle" does not. The names are those given in GameScreen; a
    // button renamed only there would get a tap on top of its own sound.
    const bool ownSound = name.rfind("Number_", 0) == 0 || name == "EraseButton" || name == "HintButton";
    if (object.GetComponent<engine::Button>() != nullptr && !ownSound) {
      object.AddComponent<ButtonSound>()->soundManager = sound;
    }
    AddTapSounds(*child, sound);
  }
}

// --- main screen -------------------------------------------------------------------------------

MainScreenPresenter* MainScreen(engine::Transform& screen, shared::Localize* localize) {
  // The presenter sits on the screen's own object and receives pointers to the widgets it works
  // with. Fixed texts such as the title are not handed over, and the texts it does get start out
  // empty.
  auto* presenter = screen.GetGameObject().AddComponent<MainScreenPresenter>();
  shared::AddReturnSchoolControl(screen);
  presenter->_settingsButton =
      MakeButton(screen, "SettingsButton", "Settings", {1, 1}, {-40, -40}, {260, 120}, ButtonStyle::Secondary);

  auto* title = Label(screen, "Title", "Sudoku", UiTheme::TitleSize * 1.5f, {0.5f, 1}, {0, -200}, {1000, 160},
                      UiTheme::Navy, true);
  title->SetDropShadow(true);
  Label(screen, "Subtitle", "Pick a difficulty and fill the grid", UiTheme::CaptionSize, {0.5f, 1}, {0, -350},
        {1000, 60}, UiTheme::NavySoft);

  auto* panel = UiBuilder::CreatePanel(screen, "ContinuePanel", {0.5f, 1}, {0, -440}, {1000, 280});
  auto& continuePanel = panel->GetTransform();
  Label(continuePanel, "Caption", "Puzzle in progress", UiTheme::CaptionSize, {0, 1}, {50, -34}, {560, 60},
        UiTheme::CoralDeep, true, TextAnchor::MiddleLeft);
  presenter->_continueDifficultyText = Label(continuePanel, "DifficultyText", "", UiTheme::BodySize, {0, 1}, {50, -104},
                                             {560, 70}, UiTheme::Navy, true, TextAnchor::MiddleLeft);
  presenter->_continueTimeText = Label(continuePanel, "TimeText", "", UiTheme::BodySize * 0.9f, {0, 1}, {50, -174},
                                       {560, 70}, UiTheme::NavySoft, false, TextAnchor::MiddleLeft);
  presenter->_continueButton = MakeButton(continuePanel, "ContinueButton", "Continue", {1, 0.5f}, {-40, 0}, {330, 160});
  presenter->_continuePanel = &panel->GetGameObject();

  constexpr float GroupHeight = 200;
  constexpr float GroupSpacing = 28;
  auto* list =
      UiBuilder::CreateElement(screen, "GroupList", {0.5f, 1}, {0, -440}, {1000, 4 * GroupHeight + 3 * GroupSpacing});
  presenter->_groupList = list;
  // The two tops the presenter can give the list. The continue panel ends at -440 - 280 = -720, so
  // -770 leaves 50 units below it.
  presenter->_groupListTop = -460;
  presenter->_groupListTopBelowContinue = -770;
  for (int i = 0; i < 4; ++i) {
    const PuzzleGroupSetup& group = Groups[i];
    // Tops are relative to the list, not the screen: 0, -228, -456 and -684. The last button ends
    // at -884, the list's lower edge, and moving the list moves all four together.
    const float top = -static_cast<float>(i) * (GroupHeight + GroupSpacing);
    auto* button = MakeButton(list->GetTransform(), "Group_" + group.displayName, "", {0.5f, 1}, {0, top},
                              {1000, GroupHeight}, ButtonStyle::Secondary);
    auto& face = button->GetTransform();
    auto* dot = UiBuilder::CreateElement(face, "Dot", {0, 0.5f}, {40, 0}, {110, 110});
    auto* dotImage = dot->GetGameObject().AddComponent<engine::Image>(GroupColors[i]);
    dotImage->SetCornerRadius(55);
    // The dot lies on top of the button, so it must not catch touches meant for the button.
    dotImage->SetRaycastTarget(false);
    // The letter comes from the untranslated name and stays the same in every language. Easy and
    // Expert both show E, so only the color tells their dots apart.
    Label(dot->GetTransform(), "Letter", group.displayName.substr(0, 1), UiTheme::BodySize * 1.1f, {0.5f, 0.5f}, {0, 0},
          {110, 110}, Color::White(), true);
    // Looked up once, while the scene is built, so localize must already exist; a null localize
    // gives the name from Groups.
    const std::string name = localize != nullptr ? localize->GetText(group.displayName) : group.displayName;
    Label(face, "Name", name, UiTheme::TitleSize * 0.62f, {0, 1}, {190, -30}, {680, 80}, UiTheme::Navy, true,
          TextAnchor::MiddleLeft);
    // Pushed in loop order, as are the buttons below, so index i in both lists belongs to
    // Groups[i].
    presenter->_groupStatsTexts.push_back(Label(face, "Stats", "", UiTheme::CaptionSize, {0, 0}, {190, 36}, {720, 64},
                                                UiTheme::NavySoft, false, TextAnchor::MiddleLeft));
    Label(face, "Chevron", ">", UiTheme::TitleSize * 0.7f, {1, 0.5f}, {-40, 0}, {60, 100}, UiTheme::NavySoft, true);
    presenter->_groupButtons.push_back(button);
  }

  auto* version =
      Label(screen, "VersionText", "", UiTheme::CaptionSize * 0.8f, {0.5f, 0}, {0, 190}, {600, 50}, UiTheme::NavySoft);
  version->GetGameObject().AddComponent<VersionTextView>()->_text = version;
  return presenter;
}

// --- game screen -------------------------------------------------------------------------------

BoardView* Board(engine::Transform& screen) {
  auto* frame = UiBuilder::CreateElement(screen, "Board", {0.5f, 1}, {0, -BoardTop}, {BoardSize, BoardSize});
  auto* frameImage = frame->GetGameObject().AddComponent<engine::Image>(UiTheme::Navy);
  frameImage->SetCornerRadius(30);
  frameImage->SetShadow(true, 12, 30);
  auto* view = frame->GetGameObject().AddComponent<BoardView>();
  // Rows outside and columns inside give index = row * 9 + column, the numbering BoardView uses to
  // turn a list position into a cell. Row 2, column 5 becomes index 23 and lies at x 555.2, y
  // -226.9. Swapping the loops would break that match between index and place.
  for (int row = 0; row < 9; ++row) {
    for (int column = 0; column < 9; ++column) {
      auto* cell =
          UiBuilder::CreateElement(frame->GetTransform(), "Cell_" + std::to_string(row) + "_" + std::to_string(column),
                                   {0, 1}, {CellOffset(column), -CellOffset(row)}, {CellSize, CellSize});
      auto* cellView = cell->GetGameObject().AddComponent<CellView>();
      cellView->_row = row;
      cellView->_column = column;
      view->_cells.push_back(cellView);
    }
  }
  return view;
}

GameScreenPresenter* GameScreen(engine::Transform& screen, shared::Localize* localize) {
  // Lays the screen out from the top down: header, misses and time, board, tools, number buttons.
  // The tools are placed from the board and the numbers from the tools, so a change to BoardTop or
  // BoardSize moves both rows along.
  auto* presenter = screen.GetGameObject().AddComponent<GameScreenPresenter>();
  presenter->_backButton =
      MakeButton(screen, "BackButton", "Back", {0, 1}, {40, -40}, {220, 120}, ButtonStyle::Secondary);
  presenter->_pauseButton =
      MakeButton(screen, "PauseButton", "Pause", {1, 1}, {-40, -40}, {220, 120}, ButtonStyle::Secondary);
  presenter->_difficultyText = Label(screen, "DifficultyText", "", UiTheme::TitleSize * 0.75f, {0.5f, 1}, {0, -40},
                                     {520, 120}, UiTheme::Navy, true);

  auto* misses = Label(screen, "MissCountView", "", UiTheme::BodySize * 0.85f, {0, 1}, {50, -212}, {560, 80},
                       UiTheme::Navy, true, TextAnchor::MiddleLeft);
  auto* missView = misses->GetGameObject().AddComponent<MissCountView>();
  missView->_text = misses;
  missView->_localize = localize;
  presenter->_missCountView = missView;
  presenter->_timeText = Label(screen, "TimeText", "00:00", UiTheme::BodySize * 0.85f, {1, 1}, {-50, -212}, {320, 80},
                               UiTheme::Navy, true, TextAnchor::MiddleRight);

  presenter->_boardView = Board(screen);

  // Tools under the board.
  constexpr float ToolWidth = 232;
  constexpr float ToolGap = 24;
  const float toolsTop = -BoardTop - BoardSize - 44;
  struct Tool {
    const char* name;
    const char* caption;
  };
  // AddTapSounds looks for EraseButton and HintButton, so these names matter beyond this function.
  // The order matters too, since the presenter's fields are filled from made[0] to made[3] below.
  const Tool tools[] = {
      {"UndoButton", "Undo"}, {"EraseButton", "Erase"}, {"NotesButton", "Notes"}, {"HintButton", "Hint"}};
  engine::Button* made[4] = {};
  for (int i = 0; i < 4; ++i) {
    // x is the button's center, measured from the middle of the screen. Four widths of 232 and
    // three gaps of 24 add up to 1000, so the centers run from -384 to 384 and the row is flush
    // with the board.
    const float x = -BoardSize / 2 + ToolWidth / 2 + static_cast<float>(i) * (ToolWidth + ToolGap);
    made[i] = MakeButton(screen, tools[i].name, tools[i].caption, {0.5f, 1}, {x, toolsTop}, {ToolWidth, 140},
                         ButtonStyle::Secondary);
  }
  presenter->_undoButton = made[0];
  presenter->_eraseButton = made[1];
  presenter->_notesButton = made[2];
  presenter->_hintButton = made[3];
  // The notes badge hands back its image besides its text, so the presenter can reach the
  // background too; for the hint badge the text is enough.
  engine::Image* notesBadge = nullptr;
  presenter->_notesStateText =
      Badge(made[2]->GetTransform(), "NotesState", {1, 1}, {14, 22}, {96, 52}, UiTheme::Disabled, &notesBadge);
  presenter->_notesStateBadge = notesBadge;
  presenter->_hintCountText = Badge(made[3]->GetTransform(), "HintCount", {1, 1}, {14, 22}, {60, 60}, UiTheme::Coral);

  // The number buttons, a row across the bottom.
  constexpr float NumberWidth = 103;
  // What the nine buttons leave of the board's width is shared by eight gaps: (1000 - 927) / 8 =
  // 9.125.
  constexpr float NumberGap = (BoardSize - 9 * NumberWidth) / 8;
  // 140 is the height of the tool buttons and 40 the space under them, so the row starts at -1364
  // - 180 = -1544. A new tool height above needs the same change here.
  const float numbersTop = toolsTop - 140 - 40;
  for (int n = 1; n <= 9; ++n) {
    // n counts from 1 like the digits, so n - 1 gives the position. The centers run from -448.5
    // for 1 to 448.5 for 9.
    const float x = -BoardSize / 2 + NumberWidth / 2 + static_cast<float>(n - 1) * (NumberWidth + NumberGap);
    auto* button = MakeButton(screen, "Number_" + std::to_string(n), "", {0.5f, 1}, {x, numbersTop}, {NumberWidth, 180},
                              ButtonStyle::Secondary);
    Label(button->GetTransform(), "Digit", std::to_string(n), UiTheme::TitleSize * 0.85f, {0.5f, 1}, {0, -18},
          {NumberWidth, 110}, Color::Hex(0x2F63C8), true);
    presenter->_numberLeftTexts.push_back(Label(button->GetTransform(), "Left", "", UiTheme::CaptionSize * 0.75f,
                                                {0.5f, 0}, {0, 14}, {NumberWidth, 40}, UiTheme::NavySoft));
    presenter->_numberButtons.push_back(button);
  }
  return presenter;
}

// --- popups ------------------------------------------------------------------------------------

PuzzleCompletePopup* CompletePopup(engine::Transform& canvas, sudokupuzzle::PopupSwitcher& switcher) {
  // Popup sets panel through its reference parameter, so it is null only until the next line.
  // Content goes on the panel, while the popup component goes on the root, which is what the
  // switcher gets.
  engine::Transform* panel = nullptr;
  auto* root = Popup(canvas, "PuzzleCompletePopup", {900, 940}, panel);
  switcher._popups.push_back({SudokuGameManager::CompletePopupId, root});
  auto* popup = root->AddComponent<PuzzleCompletePopup>();
  Label(*panel, "Caption", "Puzzle solved!", UiTheme::TitleSize * 0.85f, {0.5f, 1}, {0, -60}, {820, 110},
        UiTheme::CoralDeep, true);
  popup->_groupText =
      Label(*panel, "GroupText", "", UiTheme::BodySize, {0.5f, 1}, {0, -180}, {820, 70}, UiTheme::NavySoft, true);
  popup->_timeText =
      Label(*panel, "TimeText", "", UiTheme::TitleSize * 1.2f, {0.5f, 1}, {0, -260}, {820, 130}, UiTheme::Navy, true);
  popup->_bestTimeText =
      Label(*panel, "BestTimeText", "", UiTheme::BodySize * 0.85f, {0.5f, 1}, {0, -400}, {820, 60}, UiTheme::NavySoft);
  auto* badge = UiBuilder::CreateElement(*panel, "NewBestBadge", {0.5f, 1}, {0, -480}, {440, 76});
  auto* badgeImage = badge->GetGameObject().AddComponent<engine::Image>(UiTheme::Sun);
  badgeImage->SetCornerRadius(38);
  Label(badge->GetTransform(), "Text", "New best time!", UiTheme::CaptionSize, {0.5f, 0.5f}, {0, 0}, {440, 76},
        UiTheme::Navy, true);
  popup->_newBestBadge = &badge->GetGameObject();
  // Both buttons are placed from the panel's bottom edge. The lower one fills 60 to 180 and the
  // upper one 210 to 360, which leaves 24 units to the badge above.
  popup->_yesButton = MakeButton(*panel, "YesButton", "Next puzzle", {0.5f, 0}, {0, 210}, {700, 150});
  popup->_noButton =
      MakeButton(*panel, "NoButton", "Main menu", {0.5f, 0}, {0, 60}, {700, 120}, ButtonStyle::Secondary);
  return popup;
}

NotEnoughCurrencyPopup* HintsPopup(engine::Transform& canvas, sudokupuzzle::PopupSwitcher& switcher) {
  engine::Transform* panel = nullptr;
  auto* root = Popup(canvas, "NotEnoughCurrencyPopup", {900, 760}, panel);
  switcher._popups.push_back({NotEnoughCurrencyPopup::PopupId, root});
  auto* popup = root->AddComponent<NotEnoughCurrencyPopup>();
  popup->_panel = panel->GetGameObject().GetComponent<engine::RectTransform>();
  popup->_captionText =
      Label(*panel, "Caption", "", UiTheme::TitleSize * 0.75f, {0.5f, 1}, {0, -60}, {820, 110}, UiTheme::Navy, true);
  popup->_descriptionText =
      Label(*panel, "Description", "", UiTheme::BodySize * 0.85f, {0.5f, 1}, {0, -180}, {780, 190}, UiTheme::NavySoft);
  popup->_descriptionText->SetLineSpacing(1.2f);
  auto* watch = MakeButton(*panel, "WatchVideoButton", "NotEnoughCurrencyPopupButton", {0.5f, 0}, {0, 210}, {700, 150});
  popup->_watchVideoButton = watch;
  // CaptionOf finds the text inside the button, so the popup can replace the caption set at
  // creation.
  popup->_rewardButtonText = CaptionOf(*watch);
  popup->_okButton = MakeButton(*panel, "OkButton", "Close", {0.5f, 0}, {0, 60}, {700, 120}, ButtonStyle::Secondary);
  return popup;
}

MissPopup* MistakesPopup(engine::Transform& canvas, sudokupuzzle::PopupSwitcher& switcher) {
  engine::Transform* panel = nullptr;
  auto* root = Popup(canvas, "MissPopup", {900, 780}, panel);
  switcher._popups.push_back({SudokuScene::MissPopupId, root});
  auto* popup = root->AddComponent<MissPopup>();
  popup->_panel = panel->GetGameObject().GetComponent<engine::RectTransform>();
  popup->_captionText = Label(*panel, "Caption", "", UiTheme::TitleSize * 0.75f, {0.5f, 1}, {0, -60}, {820, 110},
                              UiTheme::CoralDeep, true);
  popup->_descriptionText =
      Label(*panel, "Description", "", UiTheme::BodySize * 0.85f, {0.5f, 1}, {0, -180}, {780, 190}, UiTheme::NavySoft);
  popup->_descriptionText->SetLineSpacing(1.2f);
  auto* watch = MakeButton(*panel, "WatchVideoButton", "MISS POPUP BUTTON", {0.5f, 0}, {0, 210}, {740, 150});
  popup->_watchVideoButton = watch;
  popup->_rewardButtonText = CaptionOf(*watch);
  auto* end = MakeButton(*panel, "NoButton", "TITLE BACK", {0.5f, 0}, {0, 60}, {740, 120}, ButtonStyle::Secondary);
  popup->_noButton = end;
  // Unlike in HintsPopup, the lower button's text is handed over as well, so both captions can be
  // replaced.
  popup->_endButtonText = CaptionOf(*end);
  return popup;
}

SettingsPopup* SettingsPanel(engine::Transform& canvas, sudokupuzzle::PopupSwitcher& switcher) {
  engine::Transform* panel = nullptr;
  auto* root = Popup(canvas, "SettingsPopup", {960, 1400}, panel);
  switcher._popups.push_back({GameScreenPresenter::SettingsPopupId, root});
  auto* popup = root->AddComponent<SettingsPopup>();
  // Pairs a text with its key in the popup's list. The four game setting rows below are not in it:
  // their captions are given as plain text and no pointer to them is kept.
  auto caption = [&](engine::Text* text, const char* key) { popup->_captions.push_back({text, key}); };
  caption(Label(*panel, "Caption", "", UiTheme::TitleSize * 0.8f, {0.5f, 1}, {0, -50}, {860, 110}, UiTheme::Navy, true),
          "SETTINGS");
  // One variable serves both rows, since ToggleRow overwrites it on each call. Its caption must be
  // stored before the next ToggleRow, or both keys would land on the sounds row.
  engine::Text* label = nullptr;
  popup->_musicToggle = ToggleRow(*panel, "MusicToggle", "", -180, &label);
  caption(label, "MUSIC");
  popup->_soundsToggle = ToggleRow(*panel, "SoundsToggle", "", -300, &label);
  caption(label, "SOUNDS");
  caption(Label(*panel, "GameSettingsCaption", "", UiTheme::CaptionSize, {0.5f, 1}, {0, -440}, {820, 60},
                UiTheme::CoralDeep, true, TextAnchor::MiddleLeft),
          "GAME SETTINGS");
  // Rows are 110 high and 120 apart, which leaves 10 units between them. The last one ends at
  // -980, 30 above the link buttons.
  popup->_mistakesToggle = ToggleRow(*panel, "MistakesToggle", "Mark wrong numbers", -510);
  popup->_notesToggle = ToggleRow(*panel, "NotesToggle", "Clear notes when placing", -630);
  popup->_numbersToggle = ToggleRow(*panel, "NumbersToggle", "Hide finished numbers", -750);
  popup->_highlightToggle = ToggleRow(*panel, "HighlightToggle", "Highlight same numbers", -870);

  struct Link {
    const char* name;
    const char* key;
  };
  const Link links[] = {
      {"PrivacyPolicyButton", "PRIVACY POLICY"}, {"LicenseButton", "LICENSE"}, {"SupportButton", "SUPPORT"}};
  engine::Button* made[3] = {};
  for (int i = 0; i < 3; ++i) {
    made[i] = MakeButton(*panel, links[i].name, links[i].key, {0.5f, 1}, {-290 + 290 * static_cast<float>(i), -1010},
                         {270, 110}, ButtonStyle::Secondary);
    // CaptionOf returns null when the button has no child named "Text", and the result is used at
    // once, so this relies on CreateButton naming its text that way.
    CaptionOf(*made[i])->SetFontSize(UiTheme::CaptionSize);
    caption(CaptionOf(*made[i]), links[i].key);
  }
  popup->_privacyPolicyButton = made[0];
  popup->_licenseButton = made[1];
  popup->_supportButton = made[2];
  auto* version = Label(*panel, "VersionText", "", UiTheme::CaptionSize * 0.8f, {0.5f, 1}, {0, -1140}, {600, 50},
                        UiTheme::NavySoft);
  version->GetGameObject().AddComponent<VersionTextView>()->_text = version;
  // Fills 50 to 200 above the panel's bottom. In a panel 1400 high the version label ends at
  // -1190, so 10 units stay free between them.
  auto* ok = MakeButton(*panel, "OkButton", "Close", {0.5f, 0}, {0, 50}, {600, 150});
  popup->_okButton = ok;
  popup->_okButtonText = CaptionOf(*ok);
  return popup;
}

}  // namespace

// Builds the whole scene in code. The order follows the pointers: helpers first, then screens,
// switchers and popups, and the scene component once the views it links to exist. The scene
// argument is not used.
void BuildMain(engine::Scene&) {
  auto* camera = engine::GameObject::Create("Main Camera");
  camera->SetTag("MainCamera");
  camera->AddComponent<engine::Camera>()->SetBackgroundColor(UiTheme::Sky);
  // Must come before MainScreen, which asks it for the group names while building.
  auto* localize = engine::GameObject::Create("Localize")->AddComponent<shared::Localize>();
  SudokuSoundManager* sound = Sounds();
  engine::GameObject::Create("SaveSystemHook")->AddComponent<sudokupuzzle::SaveSystemHook>();

  auto* canvas = UiBuilder::CreateCanvas("Canvas");
  auto& canvasTransform = canvas->GetTransform();
  auto* backdrop = engine::GameObject::Create("Backdrop", &canvasTransform);
  backdrop->AddComponent<engine::RectTransform>()->Stretch();
  auto* backdropImage = backdrop->AddComponent<engine::Image>(Color::Hex(0xBFE6FA));
  backdropImage->SetGradientBottom(Color::Hex(0xFFF3DF));
  backdropImage->SetRaycastTarget(false);
  engine::Transform& mainScreen = Screen(canvasTransform, "MainScreen");
  engine::Transform& gameScreen = Screen(canvasTransform, "GameScreen");
  MainScreenPresenter* main = MainScreen(mainScreen, localize);
  GameScreenPresenter* game = GameScreen(gameScreen, localize);

  auto* root = engine::GameObject::Create("GameManager");
  auto* screens = root->AddComponent<sudokupuzzle::ScreenSwitcher>();
  screens->_screens = {{SudokuGameManager::MainScreenId, &mainScreen.GetGameObject()},
                       {SudokuGameManager::GameScreenId, &gameScreen.GetGameObject()}};
  // Needed before the popups, as each popup builder adds its root to this switcher's list.
  auto* popups = root->AddComponent<sudokupuzzle::PopupSwitcher>();

  // Popups live on a canvas of their own and not under a screen, so switching screens does not
  // touch them.
  auto* popupCanvas = UiBuilder::CreateCanvas("PopupCanvas", 50);
  auto& popupTransform = popupCanvas->GetTransform();
  PuzzleCompletePopup* complete = CompletePopup(popupTransform, *popups);
  NotEnoughCurrencyPopup* hints = HintsPopup(popupTransform, *popups);
  MissPopup* mistakes = MistakesPopup(popupTransform, *popups);
  SettingsPopup* settings = SettingsPanel(popupTransform, *popups);

  auto* scene = root->AddComponent<SudokuScene>();
  // Copies the table in the order in which MainScreen made the buttons, so a button's index fits
  // the scene's group index.
  scene->_puzzleGroups.assign(std::begin(Groups), std::end(Groups));
  scene->_screenSwitcher = screens;
  scene->_popupSwitcher = popups;
  scene->_boardView = game->_boardView;
  scene->_missCountView = game->_missCountView;
  scene->_mainScreen = main;
  scene->_gameScreen = game;
  scene->_completePopup = complete;
  scene->_notEnoughPopup = hints;
  scene->_missPopup = mistakes;
  scene->_settingsPopup = settings;
  scene->_sound = sound;
  scene->_localize = localize;
  // The interstitial and the banner are components of this object, whereas the reward video comes
  // from its own Instance() and is not attached here.
  auto* advertisements = engine::GameObject::Create("Advertisements");
  scene->_interstitial = AdLink<ISudokuInterstitial>(advertisements->AddComponent<SudokuAdMobInterstitial>());
  scene->_banner = AdLink<ISudokuBanner>(advertisements->AddComponent<SudokuAdMobBanner>());
  scene->_rewardVideo = AdLink<ISudokuRewardVideo>(SudokuAdMobRewardVideo::Instance());
  // Runs once the screens and popups have their buttons. The popup canvas goes in as one root, and
  // the recursion reaches the buttons of all four popups below it.
  for (engine::Transform* screen : {&mainScreen, &gameScreen, &popupTransform}) AddTapSounds(*screen, sound);
  auto* keyboard = root->AddComponent<KeyboardPlay>();
  keyboard->_gameScreen = game;
  keyboard->_boardView = game->_boardView;
  scene->_keyboard = keyboard;
}

}  // namespace sudoku::scenes
