#pragma once
/// The progress of each quest the game has looked at ("QuestProgressKey"), in the order the
/// records were made. Looking a quest up makes its record; only Save writes the list.
#include <deque>
#include <nlohmann/json.hpp>
#include <string_view>

#include "Larkmoor/Share/IPlayerDataRepository.h"
#include "Packages/JsonInput/JsonInput.h"

namespace larkmoor {

class SaveDataManager;

class QuestSaveDataRepository : public IPlayerDataRepository {
 public:
  enum class QuestProgress : int { None = 0, InProgress = 1, Clear = 2 };

  class QuestSaveData {
   public:
    QuestSaveData() = default;
    QuestSaveData(int questId, QuestProgress questProgress) : _questId(questId), _questProgress(questProgress) {}

    int QuestId() const { return _questId; }
    QuestProgress Progress() const { return _questProgress; }
    void SetProgress(QuestProgress questProgress) { _questProgress = questProgress; }

    bool operator==(const QuestSaveData&) const = default;

    friend void to_json(nlohmann::json& json, const QuestSaveData& data) {  // NOLINT(readability-identifier-naming)
      json = nlohmann::json{{"_questId", data._questId}, {"_questProgress", static_cast<int>(data._questProgress)}};
    }
    friend void from_json(const nlohmann::json& json, QuestSaveData& data) {  // NOLINT(readability-identifier-naming)
      data._questId = json.at("_questId").get<int>();
      data._questProgress = static_cast<QuestProgress>(json.at("_questProgress").get<int>());
    }
    friend void ReadFields(jsoninput::FieldReader& read, QuestSaveData& data) {
      read("_questId", data._questId);
      int progress = static_cast<int>(data._questProgress);
      read("_questProgress", progress);
      data._questProgress = static_cast<QuestProgress>(progress);
    }

   private:
    int _questId = 0;
    QuestProgress _questProgress = QuestProgress::None;
  };

  static constexpr std::string_view SaveDataQuestProgressKey = "QuestProgressKey";

  explicit QuestSaveDataRepository(SaveDataManager& saveDataManager) : _saveDataManager(saveDataManager) {}

  void Load() override;
  void Save() override;
  /// A quest reward: adds `money` coins and writes the list, as one write. False when it could
  /// not be saved (the player is told): nothing was written, and the list in memory keeps the
  /// change until the next Load reads the file again.
  bool SaveWithMoney(int money);

  /// The quest's record and true; when there is none, a new {questId, None} record appended to
  /// the list in memory, and false. The record stays where it is until the next Load.
  bool GetQuestSaveData(int questId, QuestSaveData*& questSaveData);
  /// True only for a record that existed already and is cleared (a missing one is made).
  bool IsCleared(int questId);
  /// Removes the stored list; the list in memory stays.
  void Delete();

  const std::deque<QuestSaveData>& QuestSaveDataList() const { return _questSaveDataList; }

 private:
  SaveDataManager& _saveDataManager;
  // A deque: appending keeps the records handed out by GetQuestSaveData where they are.
  std::deque<QuestSaveData> _questSaveDataList;
};

}  // namespace larkmoor
