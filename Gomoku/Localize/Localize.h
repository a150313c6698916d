#pragma once
/// Gomoku's own text lookup: it answers in the device's language, Japanese on a Japanese device and
/// English on every other, from its table of rows {key, Japanese, English} ("Gomoku/Localize").
#include <memory>
#include <string>
#include <string_view>

#include "Engine/Core/Component.h"

namespace shared {
class LocalizeTable;
}

namespace gomoku {

class Localize : public engine::Component {
 public:
  static constexpr std::string_view DeviceLanguageJapanese = "Japanese";
  static constexpr std::string_view DeviceLanguageEnglish = "English";
  static constexpr std::string_view TablePath = "Gomoku/Localize";

  void Awake() override { Table(); }

  /// "Japanese" or "English": the system language when it is one of them, else "English".
  static std::string GetDeviceLanguage();
  static bool IsJapaneseDevice() { return GetDeviceLanguage() == DeviceLanguageJapanese; }

  /// The first row of `key`, in the device language; "" when the table has no such row.
  std::string GetText(std::string_view key);

  /// The table; the packaged one is loaded when none is set.
  std::shared_ptr<const shared::LocalizeTable> localizeDataMaster;  // NOLINT(readability-identifier-naming)

 private:
  const shared::LocalizeTable& Table();
};

}  // namespace gomoku
