#pragma once
/// One entry of the shop: the product's picture, name and price (with the coin), and the button
/// whose caption says what a tap does: "Buy", "Choose" (owned) or "Selected". The selected entry
/// carries a ring and a check mark, an owned one a tag, and a price the player cannot pay yet
/// shows in coral and shakes when tapped.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/Texture.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine
namespace shared {
class Localize;
}

namespace larkmoor {

class PriceShake;

class ShopProductContentView : public engine::Component {
 public:
  void Construct(shared::Localize& localize);

  void HidePrice();
  void HideButtonText();
  void ShowSelectedButtonText();
  void ShowChangeButtonText();
  void ShowPurchaseButtonText();
  /// The ring and check mark of the selected entry, the tag of an owned one.
  void ShowOwnership(bool owned, bool selected);
  /// Coral for a price the player cannot pay yet.
  void ShowAffordable(bool affordable);
  void ShakePrice();
  /// The product's picture (a portrait, or a swatch of hair) in place of the placeholder.
  void ShowPicture(engine::TexturePtr picture, bool swatch);
  bool ShowsPicture() const { return _showsPicture; }

  engine::Ref<engine::Text> buttonText;        // NOLINT(readability-identifier-naming)
  engine::Ref<engine::Text> nameText;          // NOLINT(readability-identifier-naming)
  engine::Ref<engine::Text> priceText;         // NOLINT(readability-identifier-naming)
  engine::Ref<engine::Text> detailText;        // NOLINT(readability-identifier-naming)
  engine::Ref<engine::Button> purchaseButton;  // NOLINT(readability-identifier-naming)
  engine::Ref<engine::GameObject> price;       // NOLINT(readability-identifier-naming)
  engine::Ref<engine::Text> changeButtonText;  // NOLINT(readability-identifier-naming)
  engine::Ref<shared::Localize> _localize;

  engine::Ref<engine::Image> _card;
  engine::Ref<engine::Image> _selectedRing;
  engine::Ref<engine::GameObject> _selectedBadge;
  engine::Ref<engine::GameObject> _ownedTag;
  engine::Ref<engine::Text> _ownedTagText;
  engine::Ref<engine::Image> _picture;
  engine::Ref<engine::GameObject> _placeholder;
  engine::Ref<engine::Text> _placeholderText;
  engine::Ref<PriceShake> _priceShake;

 protected:
  /// The tag's caption ("OwnedTag") from its key.
  void Awake() override;

 private:
  void StyleButton(int style);
  std::string Text(const char* key) const;
  bool _showsPicture = false;
};

}  // namespace larkmoor
