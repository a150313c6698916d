/*
 * Keeps the quest records in memory, loaded and saved as one list. A caller looks a record up,
 * changes it through the pointer it gets, then calls Save or SaveWithMoney to store the change.
 */
#include "Larkmoor/Common/PlayerData/QuestSaveDataRepository.h"

#include "Larkmoor/Share/SaveDataManager.h"

namespace larkmoor {

void QuestSaveDataRepository::Load() {
  _questSaveDataList = _saveDataManager.Load<std::deque<QuestSaveData>>(SaveDataQuestProgressKey, {});
}

void QuestSaveDataRepository::Save() {
  _saveDataManager.Save(SaveDataQuestProgressKey, _questSaveDataList);
}

bool QuestSaveDataRepository::SaveWithMoney(int money) {
  try {
    // Ends without Commit when a write below throws, so the coins are not stored without the
    // progress.
    auto transaction = _saveDataManager.BeginTransaction();
    _saveDataManager.SaveAddMoney(money);
    Save();
    transaction.Commit();
    return true;
  } catch (const savestore::SaveFileError&) {
    return false;
  }
}

bool QuestSaveDataRepository::GetQuestSaveData(int questId, QuestSaveData*& questSaveData) {
  for (QuestSaveData& record : _questSaveDataList) {
    if (record.QuestId() == questId) {
      questSaveData = &record;
      return true;
    }
  }
  questSaveData = &_questSaveDataList.emplace_back(questId, QuestProgress::None);
  return false;
}

bool QuestSaveDataRepository::IsCleared(int questId) {
  QuestSaveData* record = nullptr;
  // The miss has just appended a None record, so asking twice about an unknown quest adds one
  // entry, not two.
  if (!GetQuestSaveData(questId, record)) return false;
  return record->Progress() == QuestProgress::Clear;
}

void QuestSaveDataRepository::Delete() {
  // A later Save puts the list in memory back under this key.
  _saveDataManager.DeleteKey(SaveDataQuestProgressKey);
}

}  // namespace larkmoor
