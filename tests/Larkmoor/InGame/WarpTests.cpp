// The warp panel lists the map table's places in order, rebuilt on every opening; a place is
// found by its marker "W" + id, and the player is placed there at the button's next frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Resources/Resources.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Larkmoor/Common/MasterData/MapMasterDataRepository.h"
#include "Larkmoor/InGame/Warp/WarpButton.h"
#include "Larkmoor/InGame/Warp/WarpPoint.h"
#include "Larkmoor/InGame/Warp/WarpPresenter.h"
#include "Packages/Injection/SceneContext.h"
#include "tests/Larkmoor/SaveFixture.h"

namespace larkmoor::testing {
namespace {

// Builds a closed warp panel, a player and a holder with one marker per row of the map table,
// except for id 5. Each marker's position encodes its id, so a test can tell from the player's
// position which marker was used.
class WarpTest : public SaveFixture {
 protected:
  WarpTest() {
    // The buttons are made from this prefab path, so it has to be registered before a test calls
    // Show.
    engine::Resources::Registry().RegisterPrefab(WarpPresenter::ButtonPath, WarpButton::Build);
    _maps.Load();
    inject::InstallScene(_runtime.ActiveScene(),
                         {[this](inject::Container& c) { c.Bind<MapMasterDataRepository>().FromInstance(_maps); }});
    _player = engine::GameObject::Create("Player");
    auto* holder = engine::GameObject::Create("WarpPoints");
    // The holder stands away from the origin so that local and world positions differ: marker 12
    // has local x 12 but world x 112. A warp that copied the local position would be noticed.
    holder->GetTransform().SetPosition({100, 0, 0});
    _holder = holder->AddComponent<WarpPointHolder>();
    for (const auto& map : _maps.GetList()) {
      if (map.id == 5) continue;  // a place without its marker
      auto* marker = engine::GameObject::Create(WarpPointHolder::MarkerName(map.id), &holder->GetTransform());
      marker->GetTransform().SetLocalPosition({static_cast<float>(map.id), 0.5f, 0});
      marker->AddComponent<WarpPoint>();
    }
    // Deeper down, a marker of the same name is not the holder's.
    engine::GameObject::Create("W2", holder->GetTransform().Children().front());

    _panel = engine::GameObject::Create("Warp");
    _panel->AddComponent<engine::RectTransform>();
    auto* content = engine::GameObject::Create("Content", &_panel->GetTransform());
    content->AddComponent<engine::RectTransform>();
    _presenter = _panel->AddComponent<WarpPresenter>();
    _presenter->_content = &content->GetTransform();
    _presenter->_character = _player;
    _presenter->_warpPointHolder = _holder;
    // The panel is closed last, once its fields are set, so every test starts from the closed
    // state and Show has to open it.
    _panel->SetActive(false);
  }

  std::vector<std::string> Buttons() const {
    std::vector<std::string> names;
    for (engine::Transform* child : _presenter->_content->Children()) names.push_back(child->GetGameObject().Name());
    return names;
  }
  // Looks the button up by name among the content's children and dereferences without a check, so
  // call it only after Show and with an id from the map table.
  WarpButton& Button(int id) {
    return *_presenter->_content->Find("Warp_" + std::to_string(id))->GetGameObject().GetComponent<WarpButton>();
  }

  MapMasterDataRepository _maps;
  engine::GameObject* _player = nullptr;
  WarpPointHolder* _holder = nullptr;
  engine::GameObject* _panel = nullptr;
  WarpPresenter* _presenter = nullptr;
};

TEST_F(WarpTest, ThePanelListsEveryPlaceInTableOrderOnceHoweverOftenItOpens) {
  _presenter->Show();
  EXPECT_TRUE(_panel->ActiveSelf());
  std::vector<std::string> expected;
  for (const auto& map : _maps.GetList()) expected.push_back("Warp_" + std::to_string(map.id));
  // Pins the table's size as well, so that the comparison below cannot pass with two empty lists.
  ASSERT_EQ(expected.size(), 12u);
  EXPECT_EQ(Buttons(), expected);
  _presenter->Show();
  // The second opening is compared only after a frame, which leaves the buttons of the first one
  // until then to go. If they stayed, 24 names would be listed instead of 12.
  _runtime.Step();
  EXPECT_EQ(Buttons(), expected);
  // Labels come from the text table by the row's name; without one the key shows.
  EXPECT_EQ(Button(1)._buttonText->GetText(), "MapSchoolGate");
}

TEST_F(WarpTest, ThePlayerIsPlacedAtTheMarkerOfTheIdOnTheButtonsNextFrame) {
  _presenter->Show();
  _runtime.Step();
  _player->GetTransform().SetPosition({-3, 0, 7});
  // Warp only finds the marker and sets the state; the move itself happens when the button is
  // updated in the next Step. That is why the position is checked both before and after it.
  Button(12).Warp();
  EXPECT_EQ(Button(12).GetState(), WarpButton::State::UpdatePosition);
  EXPECT_EQ(_player->GetTransform().Position(), engine::Vector3(-3, 0, 7)) << "not inside the press";
  _runtime.Step();
  // The holder's 100 plus the marker's 12. A search that accepted the beginning of a name would
  // stop at W1 and give 101.
  EXPECT_EQ(_player->GetTransform().Position(), engine::Vector3(112, 0.5f, 0)) << "W12, not W1";
  EXPECT_FALSE(_panel->ActiveSelf());

  _presenter->Show();
  _runtime.Step();
  // Two objects are named W2, and the nested one sits under the holder's first marker, where a
  // depth-first search would meet it first. Only a search limited to direct children gives 102.
  Button(2).Warp();
  _runtime.Step();
  EXPECT_EQ(_player->GetTransform().Position(), engine::Vector3(102, 0.5f, 0)) << "the holder's own child";
}

TEST_F(WarpTest, APlaceWithoutItsMarkerDoesNothingAndThePanelStays) {
  _presenter->Show();
  _runtime.Step();
  _player->GetTransform().SetPosition({-3, 0, 7});
  Button(5).Warp();
  // The button exists because the list comes from the table, not from the markers. With no marker
  // found the state stays Normal, so the next frame has no move to carry out and does not close
  // the panel.
  EXPECT_EQ(Button(5).GetState(), WarpButton::State::Normal);
  _runtime.Step();
  EXPECT_EQ(_player->GetTransform().Position(), engine::Vector3(-3, 0, 7));
  EXPECT_TRUE(_panel->ActiveSelf());
}

}  // namespace
}  // namespace larkmoor::testing
