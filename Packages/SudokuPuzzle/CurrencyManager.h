#pragma once
/// The player's currencies (the hints among them): an amount per currency id, spent and given
/// by the game, saved under "currency_manager" as {"amounts": {id: amount}}.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "Packages/SudokuPuzzle/ISaveable.h"
#include "Packages/SudokuPuzzle/PopupManager.h"

namespace sudokupuzzle {

/// How a currency is set up in the scene.
struct CurrencyInfo {
  std::string id;
  /// The amount before anything is saved.
  int startingAmount = 0;
  /// A give that would take the amount above this is refused whole.
  std::optional<int> maxAmount;
  /// Opened when a spend fails for want of the currency; "" opens nothing.
  std::string notEnoughPopupId;
  /// Given when the player watches a rewarded video from the not-enough popup; 0 offers none.
  int rewardAmount = 0;
};

class CurrencyManager : public ISaveable {
 public:
  explicit CurrencyManager(std::vector<CurrencyInfo> currencies);

  /// The popup manager that shows the not-enough popups (none: they are not shown).
  void SetPopupManager(PopupManager* popups) { _popups = popups; }

  /// Each throws std::out_of_range for an id that is not set up, std::invalid_argument for a
  /// negative amount.
  int GetAmount(const std::string& id) const;
  /// Takes the amount if as much is held; otherwise takes nothing, raises OnNotEnoughCurrency
  /// and opens the currency's not-enough popup with the data [currency id, reward offered].
  bool TrySpend(const std::string& id, int amount);
  /// Adds the amount unless that would pass the currency's maximum, in which case nothing is
  /// added at all.
  bool Give(const std::string& id, int amount);
  const CurrencyInfo& Info(const std::string& id) const;

  std::string SaveId() const override { return "currency_manager"; }
  nlohmann::json Save() const override;
  void LoadSave(const std::optional<nlohmann::json>& record) override;

  /// (id): the amount changed.
  engine::Event<const std::string&> OnCurrencyChanged;
  /// (id): a spend failed for want of the currency.
  engine::Event<const std::string&> OnNotEnoughCurrency;

 private:
  int& Amount(const std::string& id);

  std::vector<CurrencyInfo> _currencies;
  std::map<std::string, int> _amounts;
  nlohmann::json _otherAmounts = nlohmann::json::object();
  PopupManager* _popups = nullptr;
};

}  // namespace sudokupuzzle
