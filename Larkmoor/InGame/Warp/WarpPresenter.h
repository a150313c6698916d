#pragma once
/// The warp panel: a button for every row of the map table, in table order, rebuilt each time
/// the panel opens; choosing one puts the player at that place's marker.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Larkmoor/Title/HeaderMenuPresenter.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
namespace shared {
class Localize;
}

namespace larkmoor {

class MapMasterDataRepository;
class WarpPointHolder;

class WarpView : public engine::Component {
 public:
  void Construct(shared::Localize* localize) { _localize = localize; }
  void Awake() override;

  engine::Ref<engine::Button> CloseButton;  // NOLINT(readability-identifier-naming): the view's fields
  /// The caption; its text is the lookup key ("Warp").
  engine::Ref<engine::Text> _captionText;
  /// Two fixed buttons the panel keeps; they have no action.
  engine::Ref<engine::Button> W1Button;  // NOLINT(readability-identifier-naming)
  engine::Ref<engine::Button> W2Button;  // NOLINT(readability-identifier-naming)

 private:
  shared::Localize* _localize = nullptr;
};

class WarpPresenter : public engine::Component, public IShowable {
 public:
  static constexpr const char* ButtonPath = "Warp/WarpButton";

  void Construct(MapMasterDataRepository& mapMasterDataRepository, shared::Localize* localize);
  /// Shows the panel and rebuilds its list.
  void Show() override;
  void Initialize();
  void ClearList();
  void CreateButton(int id, const std::string& name);

  engine::Ref<WarpView> _warpView;
  engine::Ref<engine::GameObject> _character;
  engine::Ref<WarpPointHolder> _warpPointHolder;
  engine::Ref<engine::Transform> _content;

 protected:
  void Start() override;

 private:
  MapMasterDataRepository* _mapMasterDataRepository = nullptr;
  shared::Localize* _localize = nullptr;
};

}  // namespace larkmoor
