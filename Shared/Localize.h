#pragma once
/// The text lookup of a scene's screens: captions, names and messages by key, in English, from
/// the packaged text table. Views hold a reference to the scene's Localize.
#include <memory>
#include <string>
#include <string_view>

#include "Engine/Core/Component.h"

namespace shared {

// The table (and the JSON reading behind it) stays out of this header, which every view includes.
class LocalizeTable;

class Localize : public engine::Component {
 public:
  static constexpr std::string_view DeviceLanguageJapanese = "Japanese";
  static constexpr std::string_view DeviceLanguageEnglish = "English";

  void Awake() override { Table(); }

  /// The English text of `key`; for an unknown key, the warning
  /// "localize key [<key>] not found" and the key itself.
  std::string GetText(std::string_view key);
  /// "English" on every device.
  static std::string GetDeviceLanguage();

  /// The text table; the packaged one is loaded when none is set.
  std::shared_ptr<const LocalizeTable> localizeDataMaster;  // NOLINT(readability-identifier-naming)

 private:
  // Loaded on first use, so a view that asks from its own Awake already gets its text.
  const LocalizeTable& Table();
};

}  // namespace shared
