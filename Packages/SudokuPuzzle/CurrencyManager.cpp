/*
 * Keeps an amount for each configured currency, refusing a spend beyond what is held and a give
 * beyond the limit. The constructor loads without a record, so every configured id has an entry in
 * _amounts from the start; GetAmount and Amount rely on that once Info has accepted the id.
 * Listeners are told after the amount has changed, so they read the new value.
 */
#include "Packages/SudokuPuzzle/CurrencyManager.h"

#include <limits>
#include <stdexcept>

namespace sudokupuzzle {
namespace {

void CheckAmount(int amount) {
  if (amount < 0) throw std::invalid_argument("a currency amount cannot be negative");
}

}  // namespace

CurrencyManager::CurrencyManager(std::vector<CurrencyInfo> currencies) : _currencies(std::move(currencies)) {
  LoadSave(std::nullopt);
}

const CurrencyInfo& CurrencyManager::Info(const std::string& id) const {
  for (const auto& info : _currencies) {
    if (info.id == id) return info;
  }
  throw std::out_of_range("there is no currency with the id \"" + id + "\"");
}

int CurrencyManager::GetAmount(const std::string& id) const {
  Info(id);
  return _amounts.at(id);
}

int& CurrencyManager::Amount(const std::string& id) {
  Info(id);
  return _amounts.at(id);
}

bool CurrencyManager::TrySpend(const std::string& id, int amount) {
  CheckAmount(amount);
  int& held = Amount(id);
  // Spending exactly what is held succeeds: 5 held and 5 asked leaves 0.
  if (held >= amount) {
    held -= amount;
    OnCurrencyChanged.Raise(id);
    return true;
  }
  // A copy, so the ids used below do not depend on the caller's string while listeners run.
  const CurrencyInfo info = Info(id);
  OnNotEnoughCurrency.Raise(info.id);
  if (_popups != nullptr && !info.notEnoughPopupId.empty()) {
    _popups->Show(info.notEnoughPopupId, {info.id, info.rewardAmount > 0});
  }
  return false;
}

bool CurrencyManager::Give(const std::string& id, int amount) {
  CheckAmount(amount);
  const CurrencyInfo& info = Info(id);
  int& held = Amount(id);
  // Added in the wider type because the sum may not fit an int: 2147483647 held plus 1 gives
  // 2147483648, which is over the limit and refused.
  const long long result = static_cast<long long>(held) + amount;
  const long long limit = info.maxAmount ? *info.maxAmount : std::numeric_limits<int>::max();
  if (result > limit) return false;
  held = static_cast<int>(result);
  OnCurrencyChanged.Raise(id);
  return true;
}

nlohmann::json CurrencyManager::Save() const {
  // Starts from the amounts this scene does not set up, so saving here does not drop them.
  nlohmann::json amounts = _otherAmounts;
  for (const auto& [id, amount] : _amounts) amounts[id] = amount;
  return nlohmann::json{{"amounts", std::move(amounts)}};
}

void CurrencyManager::LoadSave(const std::optional<nlohmann::json>& record) {
  // Filled as locals and moved into the members at the end, so a record that throws leaves the
  // current amounts as they were.
  std::map<std::string, int> amounts;
  nlohmann::json others = nlohmann::json::object();
  for (const auto& info : _currencies) amounts[info.id] = info.startingAmount;
  if (record) {
    if (!record->is_object()) throw std::invalid_argument("currency record: not an object");
    const auto saved = record->find("amounts");
    if (saved == record->end() || !saved->is_object()) {
      throw std::invalid_argument("currency record: \"amounts\" missing or not an object");
    }
    // Currencies this scene does not set up are kept as they were, for the scenes that do.
    for (const auto& [id, value] : saved->items()) {
      if (amounts.count(id) == 0) others[id] = value;
    }
    for (auto& [id, amount] : amounts) {
      const auto value = saved->find(id);
      // A currency the record does not mention keeps its starting amount.
      if (value == saved->end()) continue;
      // The type is tested before the conversion, so 2.5 is refused rather than cut to 2.
      if (!value->is_number_integer() || value->get<std::int64_t>() < 0 ||
          value->get<std::int64_t>() > std::numeric_limits<int>::max()) {
        throw std::invalid_argument("currency record: the amount of \"" + id + "\" is not a count");
      }
      amount = value->get<int>();
    }
  }
  _amounts = std::move(amounts);
  _otherAmounts = std::move(others);
}

}  // namespace sudokupuzzle
