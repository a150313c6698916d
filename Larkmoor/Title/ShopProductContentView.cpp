/*
 * Switches one entry's widgets between the buy, choose and selected looks, with the presenter
 * deciding which. Two texts share the button: buttonText for buying and changeButtonText for the
 * other two. The choose and selected looks need HidePrice and HideButtonText called as well, while
 * ShowPurchaseButtonText brings the price and its caption back by itself. Widgets are tested
 * before use, so an entry may leave some of them unset.
 */
#include "Larkmoor/Title/ShopProductContentView.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UiTheme.h"
#include "Larkmoor/Common/Ui/Captions.h"
#include "Larkmoor/Title/PriceShake.h"
#include "Shared/Localize.h"

namespace larkmoor {

using engine::Color;
using engine::UiTheme;

namespace {
enum ShopButtonStyle { BuyStyle = 0, ChooseStyle = 1, SelectedStyle = 2 };
}  // namespace

void ShopProductContentView::Construct(shared::Localize& localize) {
  _localize = &localize;
}

void ShopProductContentView::Awake() {
  ui::TranslateCaptions(_localize.Get(), {_ownedTagText});
}

std::string ShopProductContentView::Text(const char* key) const {
  // Without a localizer the key itself becomes the caption.
  return _localize ? _localize->GetText(key) : std::string(key);
}

void ShopProductContentView::HidePrice() {
  if (price) price->SetActive(false);
}

void ShopProductContentView::HideButtonText() {
  // Turns off the text alone and leaves its object active.
  if (buttonText) buttonText->SetEnabled(false);
}

void ShopProductContentView::ShowSelectedButtonText() {
  if (changeButtonText) {
    // Object and text are both switched on, because ShowPurchaseButtonText switches both off.
    changeButtonText->GetGameObject().SetActive(true);
    changeButtonText->SetEnabled(true);
    changeButtonText->SetText(Text("SelectButton"));
  }
  StyleButton(SelectedStyle);
}

void ShopProductContentView::ShowChangeButtonText() {
  if (changeButtonText) {
    changeButtonText->GetGameObject().SetActive(true);
    changeButtonText->SetEnabled(true);
    changeButtonText->SetText(Text("ChangeButton"));
  }
  StyleButton(ChooseStyle);
}

void ShopProductContentView::ShowPurchaseButtonText() {
  if (price) price->SetActive(true);
  if (buttonText) {
    buttonText->GetGameObject().SetActive(true);
    buttonText->SetEnabled(true);
    buttonText->SetText(Text("PurchaseButton"));
  }
  if (changeButtonText) {
    changeButtonText->GetGameObject().SetActive(false);
    changeButtonText->SetEnabled(false);
  }
  StyleButton(BuyStyle);
}

void ShopProductContentView::StyleButton(int style) {
  auto* image = purchaseButton ? purchaseButton->GetComponent<engine::Image>() : nullptr;
  // Without an Image on the button the captions keep their colour too, as they are coloured last.
  if (!image) return;
  Color textColor = Color::White();
  switch (style) {
    case BuyStyle:
      image->SetColor(Color::Hex(0xFF8A70));
      image->SetGradientBottom(UiTheme::CoralDeep);
      image->SetShadow(true, 10, 22, Color::Hex(0xB8443A, 0.35f));
      break;
    case ChooseStyle:
      image->SetColor(Color::White());
      image->SetGradientBottom(UiTheme::CreamDeep);
      image->SetShadow(true, 8, 18, Color::Hex(0x1F2A44, 0.18f));
      // White text would vanish on this style's white face.
      textColor = UiTheme::Navy;
      break;
    default:
      image->SetColor(Color::Hex(0x74D3B2));
      image->SetGradientBottom(UiTheme::Mint);
      image->SetShadow(true, 8, 18, Color::Hex(0x2E8C6C, 0.3f));
      break;
  }
  // Both captions take the colour, so it does not matter which one is showing.
  if (buttonText) buttonText->SetColor(textColor);
  if (changeButtonText) changeButtonText->SetColor(textColor);
}

void ShopProductContentView::ShowOwnership(bool owned, bool selected) {
  if (_selectedRing) _selectedRing->GetGameObject().SetActive(selected);
  if (_selectedBadge) _selectedBadge->SetActive(selected);
  // Selection hides the tag: owned and selected gives ring and badge, owned alone gives the tag,
  // neither gives none of them.
  if (_ownedTag) _ownedTag->SetActive(owned && !selected);
  if (_card) _card->SetColor(selected ? Color::Hex(0xF1FBF6) : Color::White());
}

void ShopProductContentView::ShowAffordable(bool affordable) {
  if (priceText) priceText->SetColor(affordable ? UiTheme::Navy : UiTheme::CoralDeep);
}

void ShopProductContentView::ShakePrice() {
  if (_priceShake) _priceShake->Play();
}

void ShopProductContentView::ShowPicture(engine::TexturePtr picture, bool swatch) {
  // A null picture leaves the placeholder up and ShowsPicture false.
  if (!_picture || !picture) return;
  _picture->SetTexture(std::move(picture));
  _picture->SetColor(Color::White());
  // A swatch shows the glossy top of the hair picture; a portrait the whole of it.
  _picture->SetUvRect(swatch ? engine::Vector4{0, 0.02f, 1, 0.62f} : engine::Vector4{0, 0, 1, 1});
  _picture->SetCornerRadius(swatch ? 64 : 0);
  _picture->GetGameObject().SetActive(true);
  if (_placeholder) _placeholder->SetActive(false);
  // Not set back anywhere in this class. The presenter tests it before each attempt, so the first
  // picture shown stays.
  _showsPicture = true;
}

}  // namespace larkmoor
