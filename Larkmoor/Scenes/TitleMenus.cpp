/*
 * Builds the title screen's menus: the header's extra buttons, the footer, the screenshot button,
 * the shop and the pop-up panels. Small helpers draw shapes, texts and badges, and the panel
 * builders combine them into a view, give that view to a presenter and switch the result off until
 * it is wanted. TitleMenus runs the builders in order and joins them at the end: the footer's
 * presenter receives the presenters it opens, and the caller receives the two that belong to the
 * header. The shop's list entries are built separately, one card per call, and start out visible.
 */
#include "Larkmoor/Scenes/TitleMenus.h"

#include <cmath>
#include <string>

#include "Engine/Render/Camera.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/PopIn.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"
#include "Engine/UI/UiBuilder.h"
#include "FennickFramework/Ad/AdMobRewardVideo.h"
#include "Larkmoor/Common/Ui/UiFactory.h"
#include "Larkmoor/InGame/Reward/AdditionalPointPresenter.h"
#include "Larkmoor/Scenes/MissionList.h"
#include "Larkmoor/Scenes/RewardDialogs.h"
#include "Larkmoor/Title/HeaderMenuPresenter.h"
#include "Larkmoor/Title/MissionPresenter.h"
#include "Larkmoor/Title/NameEditPresenter.h"
#include "Larkmoor/Title/PriceShake.h"
#include "Larkmoor/Title/QualitySettingsPresenter.h"
#include "Larkmoor/Title/ScreenshotButton.h"
#include "Larkmoor/Title/SettingPresenter.h"
#include "Larkmoor/Title/ShopPresenter.h"
#include "Larkmoor/Title/ShopProductContentPresenter.h"
#include "Larkmoor/Title/ShopProductContentView.h"
#include "Larkmoor/Title/StatusPresenter.h"
#include "Larkmoor/Title/TitleCameraRig.h"
#include "Larkmoor/Title/TitleFooterMenuPresenter.h"

namespace larkmoor::scenes {

using engine::Color;
using engine::UiTheme;
using engine::Vector2;

namespace {

engine::Image* MenuShape(engine::Transform& parent, const std::string& name, Vector2 anchor, Vector2 position,
                         Vector2 size, Color color, float radius) {
  auto* image = ui::Element(parent, name, anchor, position, size)->AddComponent<engine::Image>(color);
  image->SetCornerRadius(radius);
  // These shapes are decoration, so touches pass through to the button or panel beneath. A shape
  // that should stop touches has to turn this back on, as the footer's plate does.
  image->SetRaycastTarget(false);
  return image;
}

engine::Text* MenuText(engine::Transform& parent, const std::string& name, const std::string& text, float size,
                       Vector2 anchor, Vector2 position, Vector2 box, Color color = UiTheme::Navy) {
  auto* holder = ui::Element(parent, name, anchor, position, box);
  auto* label = holder->AddComponent<engine::Text>(text, size, color);
  label->SetRaycastTarget(false);
  return label;
}

/// A coloured round badge with a glyph (or a drawn picture added by the caller).
engine::Image* Badge(engine::Transform& parent, Vector2 anchor, Vector2 position, float size, Color color,
                     const std::string& glyph) {
  auto* badge = MenuShape(parent, "Icon", anchor, position, {size, size}, color, size / 2);
  if (!glyph.empty()) {
    auto* text = ui::Label(badge->GetTransform(), "Glyph", glyph, size * 0.55f, Color::White());
    text->SetBold(true);
  }
  return badge;
}

/// A little person: head and shoulders in white.
void PersonIcon(engine::Transform& badge, float size) {
  // Sizes are fractions of the badge: at 66 the head is about 22 across and 8 above the centre,
  // the shoulders about 37 wide and 13 below it. The header's name pill draws its person with the
  // same fractions, so change both together.
  MenuShape(badge, "Head", {0.5f, 0.5f}, {0, size * 0.12f}, {size * 0.34f, size * 0.34f}, Color::White(), size * 0.17f);
  MenuShape(badge, "Shoulders", {0.5f, 0.5f}, {0, -size * 0.2f}, {size * 0.56f, size * 0.26f}, Color::White(),
            size * 0.12f);
}

/// A little shirt: body and sleeves in white.
void ShirtIcon(engine::Transform& badge, float size) {
  MenuShape(badge, "Body", {0.5f, 0.5f}, {0, -size * 0.04f}, {size * 0.34f, size * 0.44f}, Color::White(),
            size * 0.05f);
  // The sleeves' top edge meets the body's: 0.1 + 0.08 and -0.04 + 0.22 both come to 0.18 of the
  // size. Moving one part alone breaks the shoulder line.
  MenuShape(badge, "Sleeves", {0.5f, 0.5f}, {0, size * 0.1f}, {size * 0.62f, size * 0.16f}, Color::White(),
            size * 0.06f);
}

/// A footer tile: a badge over its caption (the caption is the text table's key).
engine::Button* FooterTile(engine::Transform& parent, const std::string& name, const std::string& key, Vector2 position,
                           Vector2 size, Color accent, const std::string& glyph) {
  auto* button = ui::Button(parent, name, "", {0.5f, 0}, position, size, ui::ButtonStyle::Secondary);
  auto& t = button->GetTransform();
  engine::Image* badge = Badge(t, {0.5f, 1}, {0, -14}, 66, accent, glyph);
  // The picture is chosen by the button's object name, so renaming either button leaves its badge
  // a bare disc. A glyph, when given, takes the place of the picture.
  if (glyph.empty() && name == "CharacterButton") PersonIcon(badge->GetTransform(), 66);
  if (glyph.empty() && name == "ClothButton") ShirtIcon(badge->GetTransform(), 66);
  // Badge and caption just fit a tile 150 high: the badge ends 80 from the top and the caption
  // reaches 66 from the bottom, which leaves 4 between them.
  auto* caption = MenuText(t, "Text", key, UiTheme::CaptionSize, {0.5f, 0}, {0, 10}, {size.x - 16, 56});
  caption->SetBold(true);
  return button;
}

/// A dimmed screen that takes every touch with a cream panel in its middle (hidden until shown).
engine::GameObject* ModalPanel(engine::Transform& canvas, const std::string& name, Vector2 size,
                               engine::GameObject*& panel) {
  auto* root = ui::Fill(canvas, name);
  root->AddComponent<engine::Image>(Color::Hex(0x1F2A44, 0.5f));
  // The inner panel goes back through the reference and the dimmed root through the return value.
  // Content belongs on the panel; the view and presenter go on the root, so that switching the
  // root off hides the shade as well.
  panel = ui::Element(root->GetTransform(), "Panel", {0.5f, 0.5f}, {0, 0}, size);
  ui::Panel(*panel);
  panel->AddComponent<engine::PopIn>();
  // The root is still active here. The callers finish their wiring and then switch it off
  // themselves, and a new panel has to do the same.
  return root;
}

engine::Button* CloseButton(engine::Transform& panel) {
  auto* close = ui::Button(panel, "CloseButton", "\u00D7", {1, 1}, {-24, -24}, {120, 120}, ui::ButtonStyle::Secondary);
  ui::CaptionOf(*close)->SetFontSize(UiTheme::TitleSize);
  return close;
}

engine::Text* PanelTitle(engine::Transform& panel, const std::string& key) {
  // A width of 560 keeps the title off the close button in the narrowest panel that has one: in
  // 860 it ends at 710, and the button, 120 wide and 24 in from the edge, starts at 716.
  auto* title = MenuText(panel, "Caption", key, UiTheme::TitleSize * 0.75f, {0.5f, 1}, {0, -44}, {560, 110});
  title->SetBold(true);
  return title;
}

/// The header's two title buttons: the bonus coins beside the money, the settings at the right.
void HeaderButtons(HeaderMenuView& view) {
  auto& header = view.GetTransform();
  // Fits the gap that the title's header leaves between its pills: the money ends at 360, the
  // button covers 372 to 492, and the name starts at 508.
  auto* bonus =
      ui::Button(header, "AdditionalPointButton", "+", {0, 0.5f}, {372, 0}, {120, 120}, ui::ButtonStyle::Round);
  if (auto* image = bonus->GetComponent<engine::Image>()) {
    image->SetColor(Color::Hex(0xFFD97A));
    image->SetGradientBottom(UiTheme::Sun);
    image->SetShadow(true, 8, 18, Color::Hex(0xB8843A, 0.35f));
  }
  ui::CaptionOf(*bonus)->SetFontSize(UiTheme::TitleSize);
  ui::CaptionOf(*bonus)->SetColor(UiTheme::Navy);
  view._additionalPointButton = bonus;

  auto* setting = ui::Button(header, "SettingButton", "", {1, 0.5f}, {-20, 0}, {120, 120}, ui::ButtonStyle::Secondary);
  // A cog: a ring with eight teeth round it.
  auto& s = setting->GetTransform();
  for (int i = 0; i < 8; ++i) {
    // Steps of an eighth of a turn, in radians: i = 1 gives 45 degrees and a tooth at about (21,
    // 21). The distance of 30 is also the ring's outer radius, so the teeth sit across its edge
    // and about half of a tooth sticks out.
    const float angle = static_cast<float>(i) * 3.14159265f / 4;
    MenuShape(s, "Tooth", {0.5f, 0.5f}, {30 * std::cos(angle), 30 * std::sin(angle)}, {18, 18}, UiTheme::NavySoft, 4);
  }
  auto* ring = MenuShape(s, "Ring", {0.5f, 0.5f}, {0, 0}, {60, 60}, UiTheme::NavySoft, 30);
  ring->SetOutline(14);
  view._settingButton = setting;
}

engine::GameObject* ScreenshotControl(engine::Transform& canvas) {
  auto* button = ui::Button(canvas, "ScreenshotButton", "", {1, 0}, {-36, 420}, {140, 140}, ui::ButtonStyle::Secondary);
  if (auto* image = button->GetComponent<engine::Image>()) image->SetCornerRadius(70);
  auto& t = button->GetTransform();
  // The camera is stacked from back to front, with the lens over the body and the glass over the
  // lens, so the order of these calls matters.
  MenuShape(t, "Top", {0.5f, 0.5f}, {-10, 26}, {30, 16}, UiTheme::Navy, 5);
  MenuShape(t, "Body", {0.5f, 0.5f}, {0, -4}, {76, 52}, UiTheme::Navy, 12);
  MenuShape(t, "Lens", {0.5f, 0.5f}, {0, -4}, {34, 34}, Color::White(), 17);
  MenuShape(t, "Glass", {0.5f, 0.5f}, {0, -4}, {20, 20}, UiTheme::NavySoft, 10);
  button->GetGameObject().AddComponent<ScreenshotButton>();
  return &button->GetGameObject();
}

TitleFooterMenuView* Footer(engine::Transform& canvas, shared::Localize* localize) {
  auto* footer = ui::Element(canvas, "Footer", {0.5f, 0}, {0, 0}, {1080, 380});
  // The plate starts 60 below the screen's edge, which hides its lower corners of radius 56 and
  // leaves 380 showing, the footer's own height.
  auto* plate = MenuShape(footer->GetTransform(), "Plate", {0.5f, 0}, {0, -60}, {1080, 440}, UiTheme::Cream, 56);
  plate->SetShadow(true, -6, 26, Color::Hex(0x1F2A44, 0.18f));
  plate->SetRaycastTarget(true);  // presses between the tiles stay in the footer
  auto& f = footer->GetTransform();
  auto* view = footer->AddComponent<TitleFooterMenuView>();
  view->localize = localize;
  // Both rows keep gaps of 20: the wide tiles stand 340 apart and are 320 wide, the narrow ones
  // 260 apart and 240 wide. The rows are 170 apart for a height of 150. A new tile means working
  // out its whole row again.
  const Vector2 wide{320, 150}, narrow{240, 150};
  view->_characterButton =
      FooterTile(f, "CharacterButton", "TitleCharacterButtonKey", {-340, 200}, wide, UiTheme::Coral, "");
  view->_clothButton = FooterTile(f, "ClothButton", "Clothes", {0, 200}, wide, UiTheme::Mint, "");
  view->_hairButton = FooterTile(f, "HairButton", "Hair", {340, 200}, wide, Color::Hex(0x9C6B4E), "\u2605");
  view->_jobButton = FooterTile(f, "JobButton", "Missions", {-390, 30}, narrow, UiTheme::DuskPurple, "\u2713");
  view->_bonusButton = FooterTile(f, "BonusButton", "Bonus", {-130, 30}, narrow, UiTheme::Sun, "\u25B6");
  view->_statusButton = FooterTile(f, "StatusButton", "Status", {130, 30}, narrow, Color::Hex(0x4A90D9), "\u2665");
  view->_nameEditButton = FooterTile(f, "NameEditButton", "Name edit", {390, 30}, narrow, UiTheme::NavySoft, "Aa");
  return view;
}

ShopPresenter* Shop(engine::Transform& canvas, shared::Localize* localize, TitleCameraRig& rig,
                    engine::GameObject* logo) {
  auto* root = ui::Element(canvas, "Shop", {0.5f, 0}, {0, 0}, {1080, 1020});
  auto* plate = root->AddComponent<engine::Image>(UiTheme::Cream);
  plate->SetCornerRadius(56);
  plate->SetShadow(true, -8, 30, Color::Hex(0x1F2A44, 0.22f));
  auto& s = root->GetTransform();
  auto* view = root->AddComponent<ShopView>();
  view->_localize = localize;
  view->_titleText = MenuText(s, "Caption", "", UiTheme::TitleSize * 0.7f, {0, 1}, {48, -34}, {700, 110});
  view->_titleText->SetBold(true);
  view->_titleText->SetAlignment(engine::TextAnchor::MiddleLeft);
  auto* back = ui::Button(s, "BackButton", "\u00D7", {1, 1}, {-30, -30}, {120, 120}, ui::ButtonStyle::Secondary);
  ui::CaptionOf(*back)->SetFontSize(UiTheme::TitleSize);
  view->backButton = back;
  // The list reaches 866 above the bottom, leaving 154 of the 1020 for the title and the back
  // button, whose lower edge is 150 from the top.
  auto* list = engine::UiBuilder::CreateScrollList(s, "List", {0.5f, 0}, {0, 16}, {1040, 850}, 20);
  view->_scroll = list;
  view->Content = &list->Content()->GetTransform();
  auto* presenter = root->AddComponent<ShopPresenter>();
  presenter->_view = view;
  auto* focus = root->AddComponent<ShopFocus>();
  focus->_rig = &rig;
  // The logo is optional; without one the shop simply has nothing extra to hide while it is shown.
  if (logo) focus->_hiddenWhileShown.emplace_back(logo);
  root->SetActive(false);
  return presenter;
}

StatusPresenter* StatusPanel(engine::Transform& canvas, shared::Localize* localize) {
  engine::GameObject* panel = nullptr;
  auto* root = ModalPanel(canvas, "StatusPanel", {860, 720}, panel);
  auto& p = panel->GetTransform();
  auto* view = root->AddComponent<StatusView>();
  view->_localize = localize;
  view->_captionText = PanelTitle(p, "Status");
  view->closeButton = CloseButton(p);
  // Builds one line of the panel and gives back two texts: the label through the reference and the
  // value as the result. The Ref has to be the view's own field, since it is assigned here. Lines
  // are 120 high and placed 150 apart, which leaves 30 between them.
  auto row = [&p](const char* name, const char* key, float y, engine::Ref<engine::Text>& label, Color accent) {
    auto* line = MenuShape(p, std::string(name) + "Row", {0.5f, 1}, {0, y}, {740, 120}, Color::White(), 30);
    line->SetShadow(true, 4, 12, Color::Hex(0x1F2A44, 0.12f));
    auto& l = line->GetTransform();
    MenuShape(l, "Accent", {0, 0.5f}, {24, 0}, {20, 60}, accent, 10);
    label = MenuText(l, "Label", key, UiTheme::BodySize, {0, 0.5f}, {70, 0}, {360, 100}, UiTheme::NavySoft);
    label->SetAlignment(engine::TextAnchor::MiddleLeft);
    auto* value = MenuText(l, std::string(name) + "Text", "", UiTheme::BodySize, {1, 0.5f}, {-36, 0}, {300, 100});
    value->SetBold(true);
    value->SetAlignment(engine::TextAnchor::MiddleRight);
    return value;
  };
  view->levelText = row("Level", "Level", -200, view->_levelLabel, UiTheme::Coral);
  view->expText = row("Exp", "Exp", -350, view->_expLabel, UiTheme::Sun);
  view->healthText = row("Health", "Health", -500, view->_healthLabel, UiTheme::Mint);
  auto* presenter = root->AddComponent<StatusPresenter>();
  presenter->_view = view;
  root->SetActive(false);
  return presenter;
}

NameEditPresenter* NameEditPanel(engine::Transform& canvas, shared::Localize* localize) {
  engine::GameObject* panel = nullptr;
  auto* root = ModalPanel(canvas, "NameEditPanel", {900, 600}, panel);
  auto& p = panel->GetTransform();
  auto* view = root->AddComponent<NameEditView>();
  view->localize = localize;
  view->nameEditText = PanelTitle(p, "名前を入力してください");
  // With no close button in this panel the prompt can be wider than PanelTitle's 560; 800 leaves
  // 50 at either side of the 900.
  view->nameEditText->GetComponent<engine::RectTransform>()->SetSizeDelta({800, 110});
  view->inputField = engine::UiBuilder::CreateInputField(p, "InputField", "", {0.5f, 1}, {0, -200}, {760, 130});
  // The header's name pill has a text box 230 wide in the title and 190 in the town, so check both
  // before allowing longer names.
  view->inputField->SetCharacterLimit(10);
  view->okButton = ui::Button(p, "OkButton", "OK", {0.5f, 0}, {0, 60}, {420, 140});
  auto* presenter = root->AddComponent<NameEditPresenter>();
  presenter->_view = view;
  root->SetActive(false);
  return presenter;
}

SettingPresenter* SettingsPanel(engine::Transform& canvas, shared::Localize* localize) {
  engine::GameObject* panel = nullptr;
  auto* root = ModalPanel(canvas, "SettingPanel", {920, 1060}, panel);
  auto& p = panel->GetTransform();
  auto* view = root->AddComponent<SettingView>();
  view->_localize = localize;
  view->captionText = PanelTitle(p, "OptionCaption");
  view->closeButton = CloseButton(p);

  // The offset is the row's distance below the panel's top, so it is negative. Rows are 150 high:
  // one at -190 ends at -340, and the next at -370 leaves 30.
  auto row = [&p](const char* name, float y) {
    auto* line = MenuShape(p, name, {0.5f, 1}, {0, y}, {800, 150}, Color::White(), 34);
    line->SetShadow(true, 4, 12, Color::Hex(0x1F2A44, 0.12f));
    return &line->GetTransform();
  };
  engine::Transform* sound = row("SoundRow", -190);
  view->soundText =
      MenuText(*sound, "SoundText", "OptionSoundSettings", UiTheme::BodySize, {0, 0.5f}, {40, 0}, {360, 110});
  view->soundText->SetAlignment(engine::TextAnchor::MiddleLeft);
  view->_soundToggleLabel =
      MenuText(*sound, "SoundToggleLabel", "ON", UiTheme::BodySize, {1, 0.5f}, {-210, 0}, {120, 110});
  view->_soundToggleLabel->SetBold(true);
  view->_soundToggle = engine::UiBuilder::CreateToggle(*sound, "SoundToggle", {1, 0.5f}, {-36, 0}, {160, 90});
  view->_soundToggle->SetColor(UiTheme::Mint);

  engine::Transform* quality = row("QualityRow", -370);
  view->_qualityCaptionText =
      MenuText(*quality, "QualityCaption", "OptionQualitySettings", UiTheme::BodySize, {0, 0.5f}, {40, 0}, {300, 110});
  view->_qualityCaptionText->SetAlignment(engine::TextAnchor::MiddleLeft);
  auto* qualityView = quality->GetGameObject().AddComponent<QualitySettingsView>();
  // Measured from the right edge, the right button covers 20 to 140, the quality's name 156 to 336
  // and this button 336 to 456. That leaves 344 of the 800 for the caption, which ends at 340, so
  // there is no room to widen one part alone.
  qualityView->_leftButton =
      ui::Button(*quality, "LeftButton", "<", {1, 0.5f}, {-336, 0}, {120, 120}, ui::ButtonStyle::Secondary);
  qualityView->_qualityText =
      MenuText(*quality, "QualityText", "High", UiTheme::BodySize, {1, 0.5f}, {-156, 0}, {180, 110});
  qualityView->_qualityText->SetBold(true);
  qualityView->_rightButton =
      ui::Button(*quality, "RightButton", ">", {1, 0.5f}, {-20, 0}, {120, 120}, ui::ButtonStyle::Secondary);
  quality->GetGameObject().AddComponent<QualitySettingsPresenter>()->_view = qualityView;

  auto link = [&p](const char* name, const char* key, float y) {
    return ui::Button(p, name, key, {0.5f, 1}, {0, y}, {800, 130}, ui::ButtonStyle::Secondary);
  };
  view->privacyButton = link("PrivacyButton", "PRIVACY POLICY", -570);
  view->_privacyButtonText = ui::CaptionOf(*view->privacyButton);
  view->_licenseButton = link("LicenseButton", "LICENSE", -720);
  view->_licenseButtonText = ui::CaptionOf(*view->_licenseButton);
  view->_etcGameButton = link("EtcGameButton", "EtcGameButton", -870);
  view->etcGameButtonText = ui::CaptionOf(*view->_etcGameButton);
  auto* presenter = root->AddComponent<SettingPresenter>();
  presenter->_view = view;
  root->SetActive(false);
  return presenter;
}

}  // namespace

// Builds one card of the shop's list with blank texts and returns it active, with its selection
// marks, picture and owned tag hidden. The parent is dereferenced at once and must not be null.
engine::GameObject* ShopEntry(engine::Transform* parent) {
  auto* root = ui::Element(*parent, "ShopProductContent", {0.5f, 1}, {0, 0}, {1000, 210});
  auto* card = root->AddComponent<engine::Image>(Color::White());
  card->SetCornerRadius(40);
  card->SetGradientBottom(Color::Hex(0xFBF3E4));
  card->SetShadow(true, 6, 16, Color::Hex(0x1F2A44, 0.16f));
  auto& e = root->GetTransform();
  auto* view = root->AddComponent<ShopProductContentView>();
  view->_card = card;
  auto* ring = ui::Fill(e, "SelectedRing")->AddComponent<engine::Image>(UiTheme::Mint);
  ring->SetCornerRadius(40);
  ring->SetOutline(8);
  // The ring spans the whole card, so it must let touches through to what lies beneath it.
  ring->SetRaycastTarget(false);
  ring->GetGameObject().SetActive(false);
  view->_selectedRing = ring;

  auto* frame = MenuShape(e, "PictureFrame", {0, 0.5f}, {20, 0}, {160, 180}, Color::Hex(0xDDF1FB), 30);
  auto& fr = frame->GetTransform();
  auto* placeholder = MenuShape(fr, "Placeholder", {0.5f, 0.5f}, {0, 0}, {96, 96}, UiTheme::Sky, 48);
  view->_placeholder = &placeholder->GetGameObject();
  // Created after the placeholder so that it is drawn over it. It starts hidden because it has no
  // image yet, and the placeholder shows meanwhile.
  auto* picture = ui::Fill(fr, "Picture")->AddComponent<engine::Image>();
  picture->SetRaycastTarget(false);
  picture->GetGameObject().SetActive(false);
  view->_picture = picture;
  auto* badge = Badge(fr, {1, 1}, {18, 18}, 60, UiTheme::Mint, "\u2713");
  badge->SetShadow(true, 4, 10, Color::Hex(0x2E8C6C, 0.3f));
  // Badge names its object Icon; the new name tells this one apart from other badges.
  badge->GetGameObject().SetName("SelectedBadge");
  badge->GetGameObject().SetActive(false);
  view->_selectedBadge = &badge->GetGameObject();

  // The text column starts at 212, which is 32 past the picture frame's end at 180. It ends at
  // 672, and the purchase button begins at 722.
  view->nameText = MenuText(e, "NameText", "", UiTheme::BodySize, {0, 1}, {212, -22}, {460, 80});
  view->nameText->SetBold(true);
  view->nameText->SetAlignment(engine::TextAnchor::MiddleLeft);
  view->detailText =
      MenuText(e, "DetailText", "", UiTheme::CaptionSize, {0, 1}, {212, -96}, {460, 50}, UiTheme::NavySoft);
  view->detailText->SetAlignment(engine::TextAnchor::MiddleLeft);

  auto* price = ui::Element(e, "Price", {0, 0}, {212, 24}, {300, 76});
  view->price = price;
  // The shake sits on the group, so the coin and the number move together.
  view->_priceShake = price->AddComponent<PriceShake>();
  auto* coin = MenuShape(price->GetTransform(), "Coin", {0, 0.5f}, {0, 0}, {60, 60}, UiTheme::Sun, 30);
  coin->SetShadow(true, 3, 8, Color::Hex(0xB8843A, 0.35f));
  ui::Label(coin->GetTransform(), "Badge", "C", UiTheme::CaptionSize, UiTheme::Navy)->SetBold(true);
  view->priceText = MenuText(price->GetTransform(), "PriceText", "", UiTheme::BodySize, {0, 0.5f}, {76, 0}, {220, 76});
  view->priceText->SetBold(true);
  view->priceText->SetAlignment(engine::TextAnchor::MiddleLeft);

  // The tag takes the same corner as the price, so showing both would draw one over the other. It
  // starts hidden with the price visible; code that shows the tag should hide the price.
  auto* owned = MenuShape(e, "OwnedTag", {0, 0}, {212, 30}, {170, 60}, Color::Hex(0xE3F5EE), 30);
  view->_ownedTagText = MenuText(owned->GetTransform(), "Text", "OwnedTag", UiTheme::CaptionSize, {0.5f, 0.5f}, {0, 0},
                                 {170, 60}, Color::Hex(0x2E8C6C));
  view->_ownedTagText->SetBold(true);
  owned->GetGameObject().SetActive(false);
  view->_ownedTag = &owned->GetGameObject();

  auto* button = ui::Button(e, "PurchaseButton", "", {1, 0.5f}, {-28, 0}, {250, 124});
  view->purchaseButton = button;
  view->buttonText = MenuText(button->GetTransform(), "ButtonText", "", UiTheme::BodySize, {0.5f, 0.5f}, {0, 0},
                              {230, 110}, Color::White());
  view->buttonText->SetBold(true);
  // The second caption fills the same box as the first, so just one of them should be active at a
  // time. This one starts hidden.
  view->changeButtonText = MenuText(button->GetTransform(), "ChangeButtonText", "", UiTheme::BodySize, {0.5f, 0.5f},
                                    {0, 0}, {230, 110}, Color::White());
  view->changeButtonText->SetBold(true);
  view->changeButtonText->GetGameObject().SetActive(false);
  // Added last, when the view's fields are filled. Unlike the panels' presenters it is not handed
  // its view here; the view sits on the same object.
  root->AddComponent<ShopProductContentPresenter>();
  return root;
}

TitleHeaderTargets TitleMenus(engine::Transform& canvas, HeaderMenuView& header, shared::Localize* localize,
                              engine::Camera& camera, engine::GameObject* logo) {
  HeaderButtons(header);
  auto* rig = camera.GetGameObject().AddComponent<TitleCameraRig>();
  // The stage position is read from the camera as it stands, so the camera must be placed before
  // this function is called.
  rig->stage = {camera.GetTransform().Position(), {0, 0.8f, 0}};
  // The student raised above the shop's list, a little further away.
  rig->shop = {{0, 1.1f, -7.4f}, {0, -0.38f, 0}};

  // Later children of the canvas are drawn over earlier ones, so the order of these calls is the
  // stacking order. The shop, 1020 high, covers the footer and the screenshot button, and the
  // panels built after it cover the shop. The shop also needs the rig made above.
  TitleFooterMenuView* footerView = Footer(canvas, localize);
  ScreenshotControl(canvas);
  ShopPresenter* shop = Shop(canvas, localize, *rig, logo);
  StatusPresenter* status = StatusPanel(canvas, localize);
  NameEditPresenter* nameEdit = NameEditPanel(canvas, localize);
  SettingPresenter* settings = SettingsPanel(canvas, localize);
  MissionPresenter* missions = MissionList(canvas, localize);

  // This panel goes on the reward canvas instead of the one passed in, and so lies outside the
  // stacking order of the other menus.
  AdditionalPointPresenter* bonus = AdditionalPointPanel(RewardCanvas(), localize);
  // One ShowablePanel serves both ways in: the footer's presenter gets it below and the header's
  // gets it through the return value.
  auto* bonusPanel = bonus->GetGameObject().AddComponent<ShowablePanel>();

  // Made after the panels because it refers to their presenters. A new footer button needs a field
  // in the view, a tile in Footer and its target set here.
  auto* footer = footerView->GetGameObject().AddComponent<TitleFooterMenuPresenter>();
  footer->_view = footerView;
  footer->_settingPresenter = settings;
  footer->_adMobRewardVideo = fennick::AdMobRewardVideo::Instance();
  footer->_additionalPointPresenter = bonusPanel;
  footer->_nameEditPresenter = nameEdit;
  footer->_statusPresenter = status;
  footer->_shopPresenter = shop;
  footer->_missionPresenter = missions;

  // The header was built by the caller, so its settings and bonus buttons are connected there;
  // these are the two panels they open.
  return {settings, bonusPanel};
}

}  // namespace larkmoor::scenes
