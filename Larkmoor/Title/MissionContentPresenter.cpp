/*
 * Shows one quest as a card by joining three sources: the quest table gives the name, the reward
 * table the detail line, and the saved progress the badge. Build makes the card and links
 * presenter and view; Construct supplies the repositories, and Initialize then picks the quest and
 * fills the texts. UpdateView reads everything again on each call, so it can be repeated after
 * progress changes.
 */
#include "Larkmoor/Title/MissionContentPresenter.h"

#include <stdexcept>

#include "Engine/Core/Debug.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UiTheme.h"
#include "Larkmoor/Common/MasterData/QuestMasterDataRepository.h"
#include "Larkmoor/Common/MasterData/RewardMasterDataRepository.h"
#include "Larkmoor/Common/Ui/UiFactory.h"
#include "Shared/Localize.h"

namespace larkmoor {

using engine::UiTheme;
using QuestProgress = QuestSaveDataRepository::QuestProgress;

std::string MissionContentView::GetQuestState(QuestProgress progress) {
  // There is no default case, so a value outside the three labels leaves the switch and reaches
  // the throw.
  switch (progress) {
    case QuestProgress::None:
      return "未挑戦";
    case QuestProgress::InProgress:
      return "挑戦中";
    case QuestProgress::Clear:
      return "クリア";
  }
  throw std::out_of_range("progress");
}

void MissionContentView::SetButtonText(const std::string& text) {
  if (buttonText) buttonText->SetText(text);
  // The badge of a cleared quest is mint, the others the quiet cream of the card.
  if (!purchaseButton) return;
  if (auto* image = purchaseButton->GetGameObject().GetComponent<engine::Image>()) {
    // The colour is chosen by comparing the text with the cleared label, not by the progress
    // itself. A translated or reworded text passed in here would therefore get the cream badge
    // even for a cleared quest.
    image->SetColor(text == GetQuestState(QuestProgress::Clear) ? UiTheme::Mint : UiTheme::CreamDeep);
  }
}

void MissionContentPresenter::Construct(QuestMasterDataRepository& questMasterDataRepository,
                                        QuestSaveDataRepository& questSaveDataRepository,
                                        SaveDataManager& /*saveDataManager*/, shared::Localize* localize,
                                        RewardMasterDataRepository& rewardMasterDataRepository) {
  _questMasterDataRepository = &questMasterDataRepository;
  _questSaveDataRepository = &questSaveDataRepository;
  _localize = localize;
  _rewardMasterDataRepository = &rewardMasterDataRepository;
}

void MissionContentPresenter::Initialize(int questId) {
  // Kept so that a later UpdateView refreshes the same quest without being given the id again.
  _questId = questId;
  UpdateView();
}

void MissionContentPresenter::UpdateView() {
  // Until Construct has run the repositories are null, and the card keeps the empty texts Build
  // gave it.
  if (!_questMasterDataRepository || !_questSaveDataRepository || !_rewardMasterDataRepository) return;
  // Without a localizer the key itself is shown, so the entry still has readable content.
  const auto text = [this](const std::string& key) { return _localize ? _localize->GetText(key) : key; };
  const std::optional<Entity_Quest::Param> quest = _questMasterDataRepository->GetQuest(_questId);
  if (!quest) {
    engine::Debug::LogError("Error productId= " + std::to_string(_questId) + " is not found");
    return;
  }
  if (_view && _view->nameText) _view->nameText->SetText(text(quest->name));
  Entity_Reward::Param reward;
  // The quest names its reward by id. When that lookup fails the name above is already set, while
  // the detail line and the badge keep what they showed before.
  if (!_rewardMasterDataRepository->GetReward(quest->reward, reward)) {
    engine::Debug::LogError("UpdateView");
    return;
  }
  if (_view && _view->detailText) _view->detailText->SetText(text(reward.rewardName));
  QuestSaveDataRepository::QuestSaveData* record = nullptr;
  _questSaveDataRepository->GetQuestSaveData(_questId, record);
  // The stored progress goes through GetQuestState, so the badge receives exactly the label that
  // SetButtonText compares for its colour.
  if (_view) _view->SetButtonText(MissionContentView::GetQuestState(record->Progress()));
}

engine::GameObject* MissionContentPresenter::Build(engine::Transform* parent) {
  // The card is complete but has no quest yet: its labels stay blank until Initialize is called on
  // the presenter.
  auto* root = engine::GameObject::Create("MissionProductContent", parent);
  root->AddComponent<engine::RectTransform>()->Place({0.5f, 1}, {0, 0}, {880, 170});
  auto* card = root->AddComponent<engine::Image>(UiTheme::Cream);
  card->MakePanel(engine::Color::White(), 30);
  auto* view = root->AddComponent<MissionContentView>();

  auto* name = ui::Element(root->GetTransform(), "Name", {0, 1}, {36, -18}, {560, 80});
  view->nameText = ui::Label(name->GetTransform(), "Text", "", UiTheme::BodySize * 0.8f);
  view->nameText->SetBold(true);
  view->nameText->SetAlignment(engine::TextAnchor::MiddleLeft);
  auto* detail = ui::Element(root->GetTransform(), "Detail", {0, 0}, {36, 18}, {560, 64});
  view->detailText = ui::Label(detail->GetTransform(), "Text", "", UiTheme::CaptionSize, UiTheme::NavySoft);
  view->detailText->SetAlignment(engine::TextAnchor::MiddleLeft);
  // The progress badge; its button does nothing.
  engine::Button* badge = ui::Button(root->GetTransform(), "PurchaseButton", "-", {1, 0.5f}, {-30, 0}, {220, 120},
                                     ui::ButtonStyle::Secondary);
  // SetButtonText needs both links: the button to reach the image it tints, and the caption to
  // write the label.
  view->purchaseButton = badge;
  view->buttonText = ui::CaptionOf(*badge);
  view->buttonText->SetFontSize(UiTheme::CaptionSize);
  // Clears the "-" the button was created with, so no placeholder shows before the progress is
  // known.
  view->buttonText->SetText("");

  // UpdateView writes only through _view, so a presenter without this link would look up its quest
  // and show nothing.
  root->AddComponent<MissionContentPresenter>()->_view = view;
  return root;
}

}  // namespace larkmoor
